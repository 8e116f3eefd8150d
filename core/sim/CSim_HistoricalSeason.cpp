// The rollover of a historical world: the second major league starts and
// folds in its real years, the leagues take the conference and division names
// of the coming season, the real rookies join (or make up the draft classes),
// the players take the real ratings of the coming season and the real
// expansion drafts are put on the calendar.
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/HistoricalStartSet.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/development/CScoutReport.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/CompetitionNews.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>

namespace CSimHistoricalLocal
{
constexpr int kSecondLeague = 1;
constexpr int kSecondLeagueStarts = 1972;
constexpr int kSecondLeagueFolds = 1979;
constexpr uint16_t kEmptySlot = 9999;
constexpr int kRenounced = -2;
constexpr uint16_t kReserveList = 3;
// The seasons in which the real major leagues expanded.
constexpr std::array<int, 12> kExpansionYears = {1967, 1970, 1972, 1974, 1978, 1979,
                                                 1991, 1992, 1993, 1998, 1999, 2000};
constexpr int kSecondLeagueExpansion = 1974;

// The first row of the league's structure history for the season; -1 none.
int StructureRow(const CLeague& league, int season)
{
    const int rows = league.m_viStructureHistory.size() / CLeague::kStructureColumns;
    for (int row = 0; row < rows; ++row)
        if (league.GetStructureHistory(row, 0) == season)
            return row;
    return -1;
}

// The staff member leaves a club of a folded league or of a club that is gone;
// a human manager hears that he has lost his job.
void LetStaffGo(CPersonnel& person, CTeam& club)
{
    const int role = person.GetRole();
    if (club.m_bHumanManaged &&
        (role == CPersonnel::RoleManagerCoach || role == CPersonnel::RoleGeneralManager))
    {
        PostHumanManagerFiredNews(&club, &person);
        club.m_bHumanManaged = false;
    }
    person.SetTeamId(-1);
    person.m_iSalary = 0;
    person.m_iContractYears = 0;
}

// The club of a set player's first qualifying line of the coming season: a
// regular-season line (kind 1, first entry) with a club of league 0 or 1.
CTeam* ClubOfComingSeason(const CPlayer& p, int coming)
{
    for (const CSkaterSeasonLine& line : p.m_lSkaterSeasonLines)
    {
        if (line.m_iSeason != coming || line.m_iTeamId >= g_Teams.size())
            continue;
        CTeam* club = DATABASE::GetTeam(line.m_iTeamId);
        if (!club || (club->GetLeagueId() != 0 && club->GetLeagueId() != kSecondLeague))
            continue;
        if (line.m_iKind == 1 && line.m_iSequence == 1)
            return club;
    }
    return nullptr;
}

// The set's club numbers are the clubs' ids in the database the world was made
// from: each becomes the id of the first club of the world with that number.
void TranslateClubNumbers(RecordList<CPlayer>& set)
{
    QHash<int, int> byDatabaseId;
    for (const CTeam* club : g_Teams)
        if (club && !byDatabaseId.contains(club->m_iSourceDatabaseId))
            byDatabaseId.insert(club->m_iSourceDatabaseId, club->GetId());
    const auto translate = [&byDatabaseId](auto& lines)
    {
        for (auto& line : lines)
            if (const auto it = byDatabaseId.constFind(line.m_iTeamId); it != byDatabaseId.constEnd())
                line.m_iTeamId = static_cast<uint16_t>(it.value());
    };
    for (CPlayer* p : set)
    {
        translate(p->m_lSkaterSeasonLines);
        translate(p->m_lGoalieSeasonLines);
    }
}

QSet<QString> WorldTextIds()
{
    QSet<QString> ids;
    for (const CPlayer* p : g_Players)
        if (p)
            ids.insert(p->GetTextId());
    return ids;
}
} // namespace CSimHistoricalLocal

using namespace CSimHistoricalLocal;

void CSim::SetUpHistoricalLeagueStructure()
{
    const int coming = m_World.m_iSeasonYear + 1;
    CLeague* second = DATABASE::GetLeague(kSecondLeague);
    bool joined = false;
    if (coming == kSecondLeagueStarts && second)
    {
        second->m_bActive = true;
        second->m_bFullyManaged = true;
        const QDate end = second->GetSeasonEndDate();
        if (g_pDatabase)
            g_pDatabase->AddEvent(QDate(m_World.GetCurrentYear() + 1, end.month(), end.day()),
                                  CLeagueEvent::TypeFreeAgentsFile, second->GetId(),
                                  QStringLiteral("Free Agents Filet"));
        second->CalculateValueLevels();
        second->UpdateDraftEligibility(false);
        joined = true;
    }
    else if (coming == kSecondLeagueFolds && second)
        FoldSecondLeague(*second);

    for (CLeague* league : g_Leagues)
        if (league)
            league->UpdateDraftEligibility(false);

    for (CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive())
            continue;
        for (int k = 0; k < CLeague::GetDivisionSlotCount(); ++k)
            league->SetDivisionName(static_cast<uint16_t>(k), QString());
        for (int k = 0; k < CLeague::GetConferenceSlotCount(); ++k)
            league->SetConferenceName(static_cast<uint16_t>(k), QString());
        const int row = StructureRow(*league, coming);
        if (row >= 0)
        {
            for (int k = 1; k <= 8; ++k)
                if (const uint16_t v = league->GetStructureHistory(row, k); v != kEmptySlot)
                    league->SetConferenceName(static_cast<uint16_t>(k - 1),
                                              league->GetPastConferenceName(v, 0));
            for (int k = 9; k <= 40; ++k)
                if (const uint16_t v = league->GetStructureHistory(row, k); v != kEmptySlot)
                    league->SetDivisionName(static_cast<uint16_t>(k - 9), league->GetPastDivisionName(v, 0));
        }
        league->ReloadSeasonLogo();
    }
    if (joined)
        PostLeagueCompositionNews(second);
}

void CSim::FoldSecondLeague(CLeague& second)
{
    PostHistoricalLeagueNews(&second);
    second.m_bActive = false;
    second.m_bFullyManaged = false;
    for (CTeam* club : g_Teams)
        if (club && club->GetLeagueId() == second.GetId())
            club->m_bActive = false;
    for (CPlayer* p : g_Players)
    {
        CTeam* club = p ? DATABASE::GetTeam(p->GetTeamId()) : nullptr;
        if (club && club->IsActive() == false && club->GetLeagueId() == second.GetId())
            club->ReleasePlayer(p, false);
    }
    for (CPersonnel* person : g_Personnel)
    {
        CTeam* club = person ? DATABASE::GetTeam(person->GetTeamId()) : nullptr;
        if (club && club->GetLeagueId() == second.GetId())
            LetStaffGo(*person, *club);
    }
    g_usSelectedLeagueId = 0;
    emit UpdateUpperArea();
    emit UpdateUpperAreaInfo(-1, -1, -1, -1, g_usCurrentManagerId);
}

void CSim::AddHistoricalDraftClassOrRookies(int index)
{
    CLeague* league = g_Leagues.at(index);
    if (m_World.m_bDraftRookies)
    {
        for (CDraft* draft : DraftsWithoutClass(*league))
        {
            const QList<int> partners = FindDraftPartners(draft->GetId(), index);
            draft->LoadHistoricalDraftClass(index);
            draft->SetDraftOrder(index, partners.value(0, -1), partners.value(1, -1), false);
        }
        return;
    }
    AddHistoricalRookies();
}

void CSim::AddHistoricalRookies()
{
    RecordList<CPlayer> set;
    if (!ReadHistoricalStartSetPlayers(set))
        return;
    TranslateClubNumbers(set);
    const int coming = m_World.m_iSeasonYear + 1;
    QSet<QString> known = WorldTextIds();
    for (int i = 0; i < set.size(); ++i)
    {
        const CPlayer* candidate = set.at(i);
        if (known.contains(candidate->GetTextId()))
            continue;
        CTeam* club = ClubOfComingSeason(*candidate, coming);
        const bool joins = m_World.m_bRookiesAt17 ? candidate->m_aCareerYears[0] == coming : club != nullptr;
        if (!joins)
            continue;
        std::unique_ptr<CPlayer> owned = set.exchange(i, nullptr);
        CPlayer* p = owned.get();
        p->m_iId = g_Players.append(std::move(owned));
        known.insert(p->GetTextId());
        DATABASE::RepairPersonNames(p);
        // The set's career lines hold the seasons still to be played.
        p->m_lSkaterSeasonLines.clear();
        p->m_lGoalieSeasonLines.clear();
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
        if (!club)
            continue;
        p->SetTeamId(club->GetId());
        p->SetFranchiseTeamId(club->GetId());
        p->m_iRosterStatus = kReserveList;
        p->CreateNewContract(true, 0, false, false, false);
        club->AddToFranchiseRoster(p);
        for (const CLeague* league : g_Leagues)
            if (league && league->IsActive() && league->GetId() != club->GetLeagueId())
                p->SetRightsHolder(league->GetId(), kRenounced);
    }
}

void CSim::ReloadHistoricalRatings()
{
    if (m_World.m_iHistoricalDevelopmentMode != 0)
        return;
    RecordList<CPlayer> set;
    if (!ReadHistoricalStartSetPlayers(set))
        return;
    // The first set player of each text id, as a walk in list order finds it.
    QHash<QString, const CPlayer*> byTextId;
    for (const CPlayer* s : set)
        if (!byTextId.contains(s->GetTextId()))
            byTextId.insert(s->GetTextId(), s);
    const int coming = m_World.m_iSeasonYear + 1;
    const int players = g_Players.size();
    for (int i = 0; i < players; ++i)
    {
        CPlayer* w = g_Players.at(i);
        if (!w || w->m_bRetired || w->m_bInactive)
            continue;
        const CPlayer* s = byTextId.value(w->GetTextId(), nullptr);
        if (!s)
        {
            LogLine(QStringLiteral("Hist - no matching player found in DB!"));
            continue;
        }
        const uint16_t lastYear = w->m_aCareerYears[4];
        if (lastYear > 0 && lastYear < coming)
        {
            w->Retire();
            continue;
        }
        std::copy(std::begin(s->m_aAttributes), std::end(s->m_aAttributes), std::begin(w->m_aAttributes));
        w->DevelopByAge(false);
        w->CalcOverallRating(true);
        w->CalcAbilityOrPotential(true, false);
        for (CTeam* club : g_Teams)
        {
            if (!club || !club->m_bHumanManaged)
                continue;
            CScoutReport* report = club->GetScoutReport(w);
            if (!report)
                continue;
            const CPersonnel* scout = DATABASE::GetPersonnel(club->GetBestScoutIndex(true));
            report->Generate(w, club, scout, false, true);
        }
    }
}

void CSim::ScheduleHistoricalExpansionDrafts()
{
    if (!m_World.m_bHoldExpansionDraft)
        return;
    const int coming = m_World.m_iSeasonYear + 1;
    if (std::find(kExpansionYears.begin(), kExpansionYears.end(), coming) != kExpansionYears.end())
        ScheduleExpansionDraft(0, coming);
    if (coming == kSecondLeagueExpansion)
        ScheduleExpansionDraft(kSecondLeague, coming);
}

void CSim::ScheduleExpansionDraft(int leagueIndex, int year)
{
    const CLeague* league = DATABASE::GetLeague(leagueIndex);
    CDraft* draft = nullptr;
    for (CDraft* d : g_Drafts)
        if (d && league && d->m_bExpansionDraft && d->m_iExpansionLeagueId == league->GetId() &&
            d->m_usYear == year)
        {
            draft = d;
            break;
        }
    if (!draft)
    {
        LogLine(QStringLiteral("Expansion Draft - no draft found!"));
        return;
    }
    draft->SetDateYMD(year, 7, 2);
    const int picks = draft->m_usGoalieRounds + draft->m_usSkaterRounds + draft->m_usForwardRounds +
                      draft->m_usDefenceRounds;
    if (draft->GetRounds() < picks)
        draft->SetRounds(static_cast<uint16_t>(picks));
    draft->SetDraftOrder(leagueIndex, -1, -1, false);
    if (!g_pDatabase)
        return;
    g_pDatabase->AddEvent(draft->GetDate(), CLeagueEvent::TypeExpansionDraft, league->GetId(),
                          draft->GetName());
    g_pDatabase->AddEvent(draft->GetDate().addDays(-1), CLeagueEvent::TypeProtectionLists, league->GetId(),
                          tr("Submit Protection Lists"));
}
