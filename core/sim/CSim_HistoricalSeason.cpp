// The rollover of a historical world: the second major league starts and
// folds in its real years, the leagues take the conference and division names
// of the coming season, the real rookies join (or make up the draft classes),
// the players take the real ratings of the coming season and the real
// expansion drafts are put on the calendar.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/HistoricalStartSet.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/CompetitionNews.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sim/CSim.h"
#include "core/sim/FictionalWorld.h"
#include "core/sim/HistoricalGame.h"
#include "core/team/CTeam.h"
#include "core/team/TeamDraftPicks.h"
#include "core/tournament/CTournament.h"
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
        club.RebookOfferMoney();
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
        translate(p->m_lSkaterSeasonLines.Edit());
        translate(p->m_lGoalieSeasonLines.Edit());
    }
}

// The season entry of the coming season when the club plays it in one of the
// two major leagues; null otherwise.
const CTeamHistoryEntry* MajorLeagueEntry(const CTeam& club, int coming)
{
    const CTeamHistoryEntry* entry = club.FindHistoryEntry(coming);
    if (!entry || entry->m_iSeason != coming || (entry->m_iLeagueId != 0 && entry->m_iLeagueId != kSecondLeague))
        return nullptr;
    return entry;
}

// A club the coming season no longer knows: it stops existing, its players go
// free with their rights in its league renounced, its staff are let go.
void RetireClub(CTeam& club)
{
    club.m_bActive = false;
    for (CPlayer* p : g_Players)
    {
        if (!p || p->GetFranchiseTeamId() != club.GetId())
            continue;
        club.ReleasePlayer(p, false);
        p->SetRightsHolder(club.GetLeagueId(), kRenounced);
    }
    for (CPersonnel* person : g_Personnel)
        if (person && person->GetTeamId() == club.GetId())
            LetStaffGo(*person, club);
}

// An existing club takes the names, home and place of its coming season.
void RenewClub(CTeam& club, const CTeamHistoryEntry& entry)
{
    if (entry.m_sName != club.GetDisplayName(true))
        club.m_sName = entry.m_sName;
    if (entry.m_sNickname != club.m_sNickname)
        club.m_sNickname = entry.m_sNickname;
    if (entry.m_sAbbreviation != club.m_sSeasonAbbreviation)
    {
        club.SetAbbreviation(entry.m_sAbbreviation);
        club.m_sSeasonAbbreviation = entry.m_sAbbreviation;
    }
    if (entry.m_iCityId >= 0)
        club.m_iCityId = entry.m_iCityId;
    if (entry.m_iArenaId >= 0)
        club.m_iArenaId = entry.m_iArenaId;
    if (entry.m_iBasisAttendance > 0)
        club.m_iBasisAttendance = entry.m_iBasisAttendance;
    PlaceHistoricalClub(club, entry);
    club.ReloadSeasonLogo();
}

// A staff member made for a new club; the club's heads come from its home nation.
CPersonnel* StaffNewClub(int role, const CTeam& club, bool fromHome)
{
    CPersonnel* person = AppendNewStaff(role, club.GetId());
    const int nation = fromHome ? ClubHomeNation(club) : CPerson::kNoNation;
    if (nation == CPerson::kNoNation)
        return person;
    person->SetNationality(static_cast<uint16_t>(nation));
    if (g_pHelper)
        if (const int state = g_pHelper->PickRandomStateOfNation(nation); state >= 0)
            person->SetBirthCityId(g_pHelper->PickRandomCityOfState(state));
    return person;
}

// A club of the set that is new to the world: it joins for the coming season
// as an expansion club, staffed, with its picks and budget, and keeps only the
// seasons already played.
void AddNewClub(std::unique_ptr<CTeam> owned, const CTeamHistoryEntry& entry, int seasonYear)
{
    CTeam* club = owned.get();
    club->m_iId = g_Teams.append(std::move(owned));
    DetachHistoricalSetClub(*club);
    club->m_sName = entry.m_sName;
    club->m_sNickname = entry.m_sNickname;
    club->SetAbbreviation(entry.m_sAbbreviation);
    club->m_sSeasonAbbreviation = entry.m_sAbbreviation;
    club->m_bActive = true;
    club->m_iLeagueId = entry.m_iLeagueId;
    if (entry.m_iCityId >= 0)
        club->m_iCityId = entry.m_iCityId;
    if (entry.m_iArenaId >= 0)
        club->m_iArenaId = entry.m_iArenaId;
    if (entry.m_iBasisAttendance > 0)
        club->m_iBasisAttendance = entry.m_iBasisAttendance;
    club->m_bExpansionClub = true;
    club->ReloadSeasonLogo();
    PlaceHistoricalClub(*club, entry);

    if (club->GetManagerIndex() < 0)
        club->m_iGeneralManagerId = StaffNewClub(CPersonnel::RoleGeneralManager, *club, true)->GetId();
    if (club->GetOwnerIndex() < 0)
        StaffNewClub(CPersonnel::RoleOwner, *club, true);
    if (club->m_iHeadCoachId < 0)
        club->m_iHeadCoachId = StaffNewClub(CPersonnel::RoleHeadCoach, *club, true)->GetId();
    if (club->GetAssistantCoachIndex() < 0)
        StaffNewClub(CPersonnel::RoleAssistantCoach, *club, true);
    for (int scout = 0; scout < 4; ++scout)
        StaffNewClub(CPersonnel::RoleScout, *club, false);
    StaffNewClub(CPersonnel::RoleAssistantCoach, *club, false);
    club->ResetDraftPicks(true);
    club->SetupPayrollBudget();
    club->m_vHistory.erase(std::remove_if(club->m_vHistory.begin(), club->m_vHistory.end(),
                                          [seasonYear](const CTeamHistoryEntry& e)
                                          { return e.m_iSeason >= seasonYear; }),
                           club->m_vHistory.end());
}

// Files a calendar event of the league, or moves the league's last one of that kind.
void FileOrMoveEvent(int type, const CLeague& league, const QDate& date, const QString& text)
{
    if (!g_pDatabase)
        return;
    if (CLeagueEvent* event = g_pDatabase->FindLastEvent(type, league.GetId()))
    {
        event->m_sText = text;
        event->m_Date = date;
    }
    else
        g_pDatabase->AddEvent(date, type, league.GetId(), text);
}

// The league's playoffs (and their preliminary stage) of the coming season
// start three days after its last game, in the next calendar year.
void ScheduleSeasonPlayoffs(CLeague& league, const CRules& rules, int nextYear)
{
    CTournament* playoffs = DATABASE::GetTournament(rules.m_iPlayoffs);
    if (!playoffs)
        return;
    playoffs->SetLeagueId(league.GetId());
    const QDate after = league.GetLastGameDate().addDays(3);
    QDate start(nextYear, after.month(), after.day());
    if (!start.isValid())
        return;
    if (CTournament* pre = DATABASE::GetTournament(playoffs->m_iPrePlayoffsId))
    {
        pre->SetStartDate(start);
        pre->SetLeagueId(league.GetId());
        FileOrMoveEvent(CLeagueEvent::TypePrePlayoffsStart, league, start, pre->GetName());
        start = start.addDays(pre->GetLengthInDays());
    }
    playoffs->SetStartDate(start);
    FileOrMoveEvent(CLeagueEvent::TypePlayoffsStart, league, start, playoffs->GetName());
}

// The draft and the rules of the league's coming season, from the set's table.
void TakeSeasonRecords(CLeague& league, const QVector<HistoricalSet::SeasonRecord>& rules,
                       const QVector<HistoricalSet::SeasonRecord>& drafts, int coming, int seasonYear,
                       int nextYear)
{
    // The first draft of the list that is the league's amateur draft of the season.
    CDraft* draft = nullptr;
    for (const HistoricalSet::SeasonRecord& row : drafts)
        if (!row.expansion && row.league == league.GetId() && row.season == coming)
            if (CDraft* d = DATABASE::GetDraft(row.index);
                d && !d->m_bExpansionDraft && (!draft || d->GetId() < draft->GetId()))
                draft = d;
    if (draft)
    {
        if (draft->GetDate().isValid())
            draft->SetDateYMD(seasonYear, draft->GetDate().month(), draft->GetDate().day());
        league.m_iDraftOneId = draft->GetId();
        for (CTeam* club : g_Teams)
            if (club && club->IsActive() && club->GetLeagueId() == league.GetId())
                TeamDraftPicks::FitDraftPicksToRounds(*club);
    }
    for (const HistoricalSet::SeasonRecord& row : rules)
    {
        CRules* season = row.league == league.GetId() && row.season == coming ? DATABASE::GetRules(row.index)
                                                                              : nullptr;
        if (!season)
            continue;
        league.m_iRulesId = static_cast<uint16_t>(row.index);
        for (const bool pre : {false, true})
            if (CTournament* current = league.GetPlayoffs(pre))
                current->SetLeagueId(-1);
        ScheduleSeasonPlayoffs(league, *season, nextYear);
    }
}

// The trading deadline of the league's rules falls in the coming season: in
// the next calendar year when its month is already past. A new calendar event
// takes that same date, so the deadline is never filed in the season gone.
void ScheduleTradingDeadline(const CLeague& league, const QDate& today)
{
    CRules* rules = DATABASE::GetLeagueRules(&league);
    if (!rules)
        return;
    const QDate deadline = rules->GetTradingDeadlineDate();
    if (deadline.isValid())
        rules->SetTradingDeadlineDate(
            QDate(deadline.month() < today.month() ? today.year() + 1 : today.year(), deadline.month(),
                  deadline.day()));
    if (!g_pDatabase)
        return;
    if (CLeagueEvent* event = g_pDatabase->FindLastEvent(CLeagueEvent::TypeTradingDeadline, league.GetId()))
        event->m_Date = rules->GetTradingDeadlineDate();
    else if (rules->HasTradingDeadline() && deadline.isValid())
        g_pDatabase->AddEvent(rules->GetTradingDeadlineDate(), CLeagueEvent::TypeTradingDeadline, league.GetId(),
                              QCoreApplication::translate("CSim", "Trading Deadline"));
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
    ReplaceHistoricalClubs(coming, m_World.m_iSeasonYear);
    if (joined)
        PostLeagueCompositionNews(second);
    SetUpHistoricalSeasonRecords(coming, m_World.m_iSeasonYear, m_World.GetDate());
}

void ReplaceHistoricalClubs(int coming, int seasonYear)
{
    RecordList<CTeam> set;
    // Without the set every club would seem gone: the step is skipped (logged).
    if (!ReadHistoricalStartSetClubs(set))
        return;
    QSet<QString> playing;
    for (const CTeam* s : set)
        if (s && MajorLeagueEntry(*s, coming))
            playing.insert(s->m_sAbbreviationKey);
    const int clubs = g_Teams.size();
    for (int i = 0; i < clubs; ++i)
        if (CTeam* club = g_Teams.at(i); club && !playing.contains(club->m_sAbbreviationKey))
            RetireClub(*club);

    for (int i = 0; i < set.size(); ++i)
    {
        const CTeam* s = set.at(i);
        const CTeamHistoryEntry* entry = s ? MajorLeagueEntry(*s, coming) : nullptr;
        if (!entry)
            continue;
        const CTeamHistoryEntry season = *entry;
        CTeam* existing = nullptr;
        for (CTeam* club : g_Teams)
            if (club && club->IsActive() && club->m_sAbbreviationKey == s->m_sAbbreviationKey)
            {
                existing = club;
                break;
            }
        if (existing)
            RenewClub(*existing, season);
        else
            AddNewClub(set.exchange(i, nullptr), season, seasonYear);
    }
    CPersonnel::RebuildStaffIndex();
}

void SetUpHistoricalSeasonRecords(int coming, int seasonYear, const QDate& today)
{
    QVector<HistoricalSet::SeasonRecord> rules;
    QVector<HistoricalSet::SeasonRecord> drafts;
    const QString path = HistoricalStartSetFile(QStringLiteral("season_records.dat"));
    const bool read = !path.isEmpty() && ReadHistoricalSeasonRecords(path, rules, drafts);
    if (!read)
        LogLine(QStringLiteral("Historical start set - %1 cannot be read; the leagues keep their drafts "
                               "and rules ")
                    .arg(path.isEmpty() ? QStringLiteral("season_records.dat") : path));
    for (CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive())
            continue;
        if (read)
            TakeSeasonRecords(*league, rules, drafts, coming, seasonYear, today.year() + 1);
        ScheduleTradingDeadline(*league, today);
    }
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
    emit WorldChanged(WorldChange::Leagues);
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
