// The league's clubs: listing and counting them (now and in a past season),
// their average budget, the leagues their affiliates play in, the league
// editor's removal of a conference or a division, which withdraws its clubs,
// the transaction log with the copies for the manager of a human club, and
// whether a human club has a player on the trading block.
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QSet>
#include <algorithm>

namespace
{
// The manager of a club a human manages; null for a computer club or none.
CPersonnel* HumanManagerOf(int team)
{
    const CTeam* club = DATABASE::GetTeam(team);
    return club && club->m_bHumanManaged ? DATABASE::GetPersonnel(club->GetManagerIndex()) : nullptr;
}
} // namespace

uint16_t CLeague::CountTeams(int conference, int division) const
{
    uint16_t count = 0;
    for (const CTeam* team : g_Teams)
        if (team && team->m_bActive && team->m_iLeagueId == m_iId &&
            (conference == -1 || team->m_iConferenceId == conference) &&
            (division == -1 || team->m_iDivisionId == division))
            ++count;
    return count;
}

uint16_t CLeague::CountHistoricalTeams(uint16_t season, int conference, int division) const
{
    // The archive counts where a club played that season, so a club that has
    // changed leagues since is counted in its old league.
    uint16_t count = 0;
    for (const CTeam* team : g_Teams)
    {
        if (!team)
            continue;
        for (const CTeamHistoryEntry& e : team->m_vHistory)
        {
            if (e.m_iLeagueId != m_iId || e.m_iSeason + 1 != season ||
                (conference != -1 && e.m_iConferenceId != conference) ||
                (division != -1 && e.m_iDivisionId != division))
                continue;
            ++count;
            LogLine(team->GetFullName());
        }
    }
    return count;
}

void CLeague::GetActiveTeams(QList<CTeam*>& out) const
{
    out.clear();
    for (CTeam* team : g_Teams)
        if (team && team->m_bActive && team->m_iLeagueId == m_iId)
            out.append(team);
}

int CLeague::GetAverageTeamBudget() const
{
    qint64 sum = 0;
    int count = 0;
    for (const CTeam* team : g_Teams)
    {
        if (team->m_iLeagueId != m_iId || !team->IsActive() || team->m_iBudget <= 0)
            continue;
        sum += team->m_iBudget;
        ++count;
    }
    return count ? static_cast<int>(sum / count) : 0;
}

int CLeague::GetAffiliatedLeagueId(uint16_t n) const
{
    if (n == 0)
        return -1;
    int found = 0;
    for (const CLeague* league : g_Leagues)
        if (league && league->m_bActive && league != this && league->m_iAffiliatedLeagueOne == m_iId &&
            ++found == n)
            return league->m_iId;
    if (found > 0)
        return -1;
    // No league names this one as its parent: the leagues of its clubs' affiliates.
    QSet<int> farms;
    for (const CTeam* club : g_Teams)
    {
        if (!club || !club->m_bActive || club->m_iLeagueId != m_iId)
            continue;
        for (int slot = 1; slot <= 2; ++slot)
            if (const CTeam* farm = DATABASE::GetTeam(club->GetAffiliate(slot)); farm && farm->m_iLeagueId != m_iId)
                farms.insert(farm->m_iLeagueId);
    }
    for (const CLeague* league : g_Leagues)
        if (league && league->m_bActive && farms.contains(league->m_iId) && ++found == n)
            return league->m_iId;
    return -1;
}

void CLeague::DeleteConference(int conference)
{
    if (conference < 0 || conference >= kConferenceSlots)
    {
        LogLine(QStringLiteral("CLeague::DeleteConference - no conference slot %1 ").arg(conference));
        return;
    }
    // The conference's divisions go; the later conferences' divisions move
    // four slots down with them.
    for (int i = conference * 4; i < kDivisionSlots; ++i)
        m_vDivisionNames[i] = i + 4 < kDivisionSlots ? m_vDivisionNames[i + 4] : QString();

    for (CTeam* team : g_Teams)
    {
        if (!team || team->m_iLeagueId != m_iId)
            continue;
        if (team->m_iConferenceId == conference)
            team->WithdrawFromLeague();
        else if (team->m_iConferenceId > conference)
        {
            --team->m_iConferenceId;
            // A club without a division stays without one.
            if (team->m_iDivisionId >= 0)
                team->m_iDivisionId = std::max(team->m_iDivisionId - 4, 0);
        }
    }

    for (int i = conference; i < kConferenceSlots; ++i)
        m_vConferenceNames[i] = i + 1 < kConferenceSlots ? m_vConferenceNames[i + 1] : QString();
}

void CLeague::DeleteDivision(int conference, int division)
{
    const int first = conference * 4;
    const int last = first + 3;
    if (conference < 0 || conference >= kConferenceSlots || division < first || division > last)
    {
        LogLine(QStringLiteral("CLeague::DeleteDivision - division %1 is not a slot of conference %2 ")
                    .arg(division)
                    .arg(conference));
        return;
    }
    for (int i = division; i < last; ++i)
        m_vDivisionNames[i] = m_vDivisionNames[i + 1];
    m_vDivisionNames[last] = QString();

    // In a league without conferences every club plays in the first
    // conference's divisions, whatever conference number it carries.
    const bool noConferences = GetConferenceCount() == 0;
    for (CTeam* team : g_Teams)
    {
        if (!team || team->m_iLeagueId != m_iId)
            continue;
        if (team->m_iDivisionId == division)
            team->WithdrawFromLeague();
        else if ((noConferences || team->m_iConferenceId == conference) && team->m_iDivisionId > division)
            --team->m_iDivisionId;
    }
}

void CLeague::AddTransaction(int player, int teamFrom, uint8_t kind, int teamTo, const QString& text)
{
    CTransaction t;
    t.m_dDate = CPerson::Today();
    t.m_iKind = kind;
    t.m_iPlayerId = player;
    t.m_iTeamFrom = teamFrom;
    t.m_iTeamTo = teamTo;
    t.m_sText = text;
    m_vTransactions.append(t);

    // Each side's copy goes to the manager of that club, when a human manages it.
    if (CPersonnel* manager = HumanManagerOf(teamFrom))
        manager->AddTransactionCopy(kind, player, teamFrom, teamTo, text, false);
    if (!t.ShowsReceivingSide())
        return;
    if (CPersonnel* manager = HumanManagerOf(teamTo))
        manager->AddTransactionCopy(kind, player, teamFrom, teamTo, text, true);
}

bool CLeague::CheckTradingBlock() const
{
    for (const CPlayer* listed : m_lTradingBlock)
    {
        const CTeam* team = DATABASE::GetTeam(listed->m_iTeamId);
        if (!team)
            LogLine(QStringLiteral("Check Trading Block - Player: Team -> NULL "));
        else if (team->m_bHumanManaged)
            return true;
    }
    return false;
}

void CLeague::GetTeams(QList<CTeam*>& out) const
{
    GetActiveTeams(out);
}
