// The club's season and competition records and its archived seasons.
#include "core/team/CTeam.h"

#include "core/league/CGame.h"

// A competition of -1 or a kind of 0 matches any record, and the first match in list order wins.
// The pointer reaches into m_vCompetitionRecords, so don't hold it across AddCompetitionGame,
// whose append may move the records.
CStandingRecord* CTeam::FindCompetitionRecord(int competition, uint16_t kind)
{
    for (CStandingRecord& r : m_vCompetitionRecords)
        if ((competition == -1 || r.m_iCompetition == competition) && (kind == 0 || r.m_iKind == kind))
            return &r;
    return nullptr;
}

// Appends one record per call without merging, so several can share a competition and kind;
// SumStandingRecords adds them up.
void CTeam::AddCompetitionGame(const CStandingRecord& gameRecord, const CGame& game)
{
    CStandingRecord r;
    r.m_iKind = game.m_iType == CGame::TypeRelegation ? 8 : 9;
    r.m_iCompetition = game.m_iCompetitionId;
    r.Accumulate(gameRecord);
    m_vCompetitionRecords.append(r);
}

void CTeam::SumStandingRecords(int competition, uint16_t kind)
{
    // The total is a shared member that the next call overwrites; without clearing, earlier sums
    // would carry over.
    m_CompetitionTotal.ClearCounters();
    for (const CStandingRecord& r : m_vCompetitionRecords)
        if ((competition == -1 || r.m_iCompetition == competition) && (kind == 0 || r.m_iKind == kind))
            m_CompetitionTotal.Accumulate(r);
}

const CTeamHistoryEntry* CTeam::FindHistoryEntry(int season) const
{
    // Both sides are cut to 16 bits, so -1 and 65535 match.
    for (const CTeamHistoryEntry& e : m_vHistory)
        if (static_cast<uint16_t>(e.m_iSeason) == static_cast<uint16_t>(season))
            return &e;
    return nullptr;
}

uint16_t CTeam::GetSeasonLeagueId(int season) const
{
    const CTeamHistoryEntry* e = FindHistoryEntry(season);
    return e ? static_cast<uint16_t>(e->m_iLeagueId) : 9999;
}

uint16_t CTeam::CountChampionships() const
{
    // A negative league id would otherwise match entries that store the same negative id.
    if (m_iLeagueId < 0)
        return 0;
    uint16_t titles = 0;
    for (const CTeamHistoryEntry& e : m_vHistory)
        if (e.m_iLeagueId == m_iLeagueId && e.m_bChampion)
            ++titles;
    return titles;
}

const CTeamHistoryEntry* CTeam::GetLastHistoryEntry() const
{
    return m_vHistory.isEmpty() ? nullptr : &m_vHistory.last();
}

void CTeam::AddLastResult(uint16_t result)
{
    m_viLastResults.append(result);
    while (m_viLastResults.size() > kLastResults)
        m_viLastResults.removeFirst();
}
