// A league's turn of the season: the season that ends is archived (the
// league's structure row, one history entry a club), the new one is set up
// (staff contracts, the clubs' set-up, board goals, the schedule and the
// season's dates, the national TV deal) and the competitions are placed after
// the regular season.
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/RosterNews.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>
#include <algorithm>

namespace CLeagueSeasonLocal
{
constexpr uint16_t kNoEntry = 9999;

// How the world was started; a historical world keeps its own structure rows
// and yearly dates.
int WorldKind()
{
    return CurrentWorld() ? CurrentWorld()->m_iWorldKind : 0;
}

bool IsHistorical()
{
    return WorldKind() == 2;
}

// The entry of the name in a name table of two texts an entry; a new name is
// appended and counted.
uint16_t NameEntry(QStringList& table, uint16_t& count, const QString& name)
{
    for (int i = 0; i * 2 < table.size(); ++i)
        if (table.at(i * 2) == name)
            return static_cast<uint16_t>(i);
    table << name << QString();
    ++count;
    return static_cast<uint16_t>(table.size() / 2 - 1);
}

// The entry of the newest structure row, in columns [from, to), whose name in
// the table equals the name; -1 when none does.
int PastNameEntry(const QVector<uint16_t>& row, int from, int to, const QStringList& table,
                  const QString& name)
{
    for (int c = from; c < to && c < row.size(); ++c)
        if (row.at(c) < kNoEntry && table.value(row.at(c) * 2) == name)
            return row.at(c);
    return -1;
}

// The league's last event of the kind moves to the date; none is made.
void MoveLastEvent(int kind, int league, const QDate& date)
{
    if (!g_pDatabase)
        return;
    if (CLeagueEvent* event = g_pDatabase->FindLastEvent(kind, league))
        event->m_Date = date;
}

// The same, adding the event with the text when the league has none.
void MoveOrAddEvent(int kind, int league, const QDate& date, const QString& text)
{
    if (!g_pDatabase)
        return;
    if (CLeagueEvent* event = g_pDatabase->FindLastEvent(kind, league))
        event->m_Date = date;
    else
        g_pDatabase->AddEvent(date, kind, league, text);
}
// The league's log was cleared for a new season: a manager's copies of moves
// of its clubs go with it, so his own log holds the season's moves only.
void DropTransactionCopies(CPersonnel& manager, int league)
{
    const auto inLeague = [league](int teamId)
    {
        const CTeam* team = DATABASE::GetTeam(teamId);
        return team && team->GetLeagueId() == league;
    };
    QList<CTransaction*>& copies = manager.m_lTransactions;
    for (qsizetype i = copies.size(); i-- > 0;)
        if (inLeague(copies.at(i)->m_iTeamFrom) || inLeague(copies.at(i)->m_iTeamTo))
            delete copies.takeAt(i);
}
} // namespace CLeagueSeasonLocal

void CLeague::ArchiveSeason()
{
    using namespace CLeagueSeasonLocal;
    const int seasonYear = CPerson::CurrentSeason();
    const int entryYear = CPerson::Today().year() - 1;

    // A season is archived once: a second call on the same day adds nothing.
    const bool rowDone =
        m_iArchivedSeasons > 0 && m_viStructureHistory.size() >= kStructureColumns &&
        m_viStructureHistory.at(m_viStructureHistory.size() - kStructureColumns) == seasonYear;
    if (!IsHistorical() && !rowDone)
    {
        QVector<uint16_t> row;
        row.append(static_cast<uint16_t>(seasonYear));
        for (const QString& name : std::as_const(m_vConferenceNames))
            if (!name.isEmpty())
                row.append(NameEntry(m_lConferenceNameTable, m_iConferenceNameEntries, name));
        while (row.size() < 1 + kConferenceSlots)
            row.append(kNoEntry);
        for (const QString& name : std::as_const(m_vDivisionNames))
            row.append(name.isEmpty() ? kNoEntry
                                      : NameEntry(m_lDivisionNameTable, m_iDivisionNameEntries, name));
        int position = m_lNameHistory.indexOf(m_sName);
        if (position < 0)
        {
            m_lNameHistory.append(m_sName);
            position = m_lNameHistory.size() - 1;
        }
        row.append(static_cast<uint16_t>(position));
        m_viStructureHistory += row;
        m_viStructureHistory.squeeze();
        ++m_iArchivedSeasons;
    }

    const CTournament* playoffs = GetPlayoffs(false);
    const QVector<uint16_t> newest =
        m_iArchivedSeasons > 0 && m_viStructureHistory.size() >= kStructureColumns
            ? m_viStructureHistory.mid(m_viStructureHistory.size() - kStructureColumns)
            : QVector<uint16_t>();
    for (CTeam* team : g_Teams)
    {
        if (!team || !team->m_bActive || team->m_iLeagueId != m_iId)
            continue;
        const CTeamHistoryEntry* last = team->GetLastHistoryEntry();
        if (last && last->m_iSeason == entryYear && last->m_iLeagueId == m_iId)
            continue;
        CTeamHistoryEntry entry(team->m_iId);
        entry.m_iSeason = entryYear;
        entry.m_iLeagueId = m_iId;
        if (!newest.isEmpty())
        {
            const QString conference = GetConferenceName(std::max(0, team->m_iConferenceId));
            const QString division = GetDivisionName(std::max(0, team->m_iDivisionId));
            entry.m_iConferenceId =
                PastNameEntry(newest, 1, 1 + kConferenceSlots, m_lConferenceNameTable, conference);
            entry.m_iDivisionId =
                PastNameEntry(newest, 1 + kConferenceSlots, 1 + kConferenceSlots + kDivisionSlots,
                              m_lDivisionNameTable, division);
        }
        const CStandingRecord& season = team->m_currentSeason;
        entry.m_sName = team->GetDisplayName();
        entry.m_sNickname = team->m_sNickname;
        entry.m_sAbbreviation = team->m_sSeasonAbbreviation;
        entry.m_iCityId = team->m_iCityId;
        entry.m_iArenaId = team->m_iArenaId;
        entry.m_iBasisAttendance = team->m_iBasisAttendance;
        entry.m_iReserved2 = season.m_iStandingPosition;
        entry.m_iRegulationWins = season.m_iRegulationWins;
        entry.m_iRegulationLosses = season.m_iRegulationLosses;
        entry.m_iTies = season.m_iTies;
        entry.m_iOvertimeWins = season.m_iOvertimeWins;
        entry.m_iOvertimeLosses = season.m_iOvertimeLosses;
        entry.m_iShootoutWins = season.m_iShootoutWins;
        entry.m_iShootoutLosses = season.m_iShootoutLosses;
        entry.m_iPoints = season.m_iPoints;
        entry.m_Record.m_iKind = season.m_iKind;
        entry.m_Record.m_iCompetition = season.m_iCompetition;
        // Goals and special teams; the engine's further counters are not archived.
        for (int i = 0; i < 9; ++i)
            entry.m_Record.m_iCount[i] = season.m_iCount[i];
        if (playoffs)
        {
            entry.m_bChampion = playoffs->GetWinnerId(false) == team->m_iId;
            entry.m_bMadePlayoffs = playoffs->IsParticipant(team->m_iId);
        }
        // A club's history grows by one entry a season: it keeps no room for
        // entries to come, nor the room of a season's competition games.
        team->m_vHistory.append(entry);
        team->m_vHistory.squeeze();
        team->m_currentSeason.ClearCounters();
        QVector<CStandingRecord>().swap(team->m_vCompetitionRecords);
    }
}

void CLeague::CleanTradingBlock()
{
    for (int i = m_lTradingBlock.size() - 1; i >= 0; --i)
    {
        const CPlayer* player = m_lTradingBlock.at(i);
        const CTeam* team = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
        if (!team)
            continue;
        bool leaves = true;
        if (team->m_bHumanManaged)
        {
            const CPersonnel* manager = DATABASE::GetPersonnel(team->GetManagerIndex());
            leaves = manager && !manager->m_bKeepTradingBlock;
        }
        if (leaves)
            m_lTradingBlock.removeAt(i);
    }
}

void CLeague::StartNewSeason(const CPersonnel* activeManager)
{
    using namespace CLeagueSeasonLocal;
    CleanTradingBlock();
    ClearTransactions();
    for (CPersonnel* person : g_Personnel)
        if (person && !person->m_lTransactions.isEmpty())
            DropTransactionCopies(*person, m_iId);

    for (CPersonnel* person : g_Personnel)
    {
        if (!person || person->GetTeamId() < 0 || person->m_bRetired)
            continue;
        CTeam* team = DATABASE::GetTeam(person->GetTeamId());
        if (!team || team->m_iLeagueId != m_iId)
            continue;
        const int role = person->GetRole();
        if (role == CPersonnel::RoleOwner)
            person->UpdateOwnerConfidence(true, activeManager);
        if (!IsHistorical() && m_bFullyManaged &&
            (role == CPersonnel::RoleManagerCoach || role == CPersonnel::RoleGeneralManager))
        {
            if (person->m_iContractYears > 0)
                --person->m_iContractYears;
            if (person->m_iContractYears == 0)
            {
                person->m_iContractYears = static_cast<uint16_t>(g_Random.NextReal() * 3 + 1);
                PostManagerContractNews(team, person);
            }
        }
    }

    m_iSeasonPhase = CLeague::PhaseOffSeason;

    CRules* rules = DATABASE::GetLeagueRules(this);
    // The cap of the 2013 lockout season rose for the next.
    if (m_sAbbreviation == QLatin1String("NHL") && CPerson::CurrentSeason() == 2013 && rules &&
        rules->GetSalaryCap() == 64300000)
        rules->SetSalaryCap(69000000);

    for (CTeam* team : g_Teams)
    {
        if (!team || !team->m_bActive || team->m_iLeagueId != m_iId)
            continue;
        team->SetupNewSeason(activeManager);
        if (!m_bFullyManaged)
            continue;
        team->RemoveRightsMaxAge(false, true);
        const bool keepsList =
            activeManager && activeManager->GetTeamId() == team->m_iId && activeManager->m_bKeepProtectedList;
        if (!keepsList)
            team->KiClearPlayerProtectedList();
    }

    if (m_bFullyManaged)
        SetBoardGoals();
    else if (rules)
    {
        rules->SetTradingDeadlineDate(rules->GetTradingDeadlineDate().addYears(1));
        rules->m_dTransferDeadline = rules->m_dTransferDeadline.addYears(1);
    }

    ClearSchedule();
    SetupSeasonSchedule();

    // The national TV deal runs out, or is renewed for more or less money.
    if (m_iNationalTvYears >= 2)
        --m_iNationalTvYears;
    else if (m_iNationalTvMoney > 0)
    {
        m_iNationalTvYears = static_cast<uint16_t>(g_Random.NextReal() * 5 + 1);
        const int share = static_cast<int>(g_Random.NextReal() * 15 + 1);
        const int change = m_iNationalTvMoney / 100 * share;
        m_iNationalTvMoney += g_Random.NextReal() >= 0.5 ? change : -change;
        PostNationalTvDealNews(this);
    }
}

void CLeague::SetBoardGoals()
{
    QList<CTeam*> teams;
    GetActiveTeams(teams);
    for (CTeam* team : std::as_const(teams))
        team->m_dStatValue = team->GetStrength();
    std::stable_sort(teams.begin(), teams.end(), CompareTeamStatValueDesc);
    for (int i = 0; i < teams.size(); ++i)
        teams[i]->m_iSortValue = i;
    // Last season's table weighs as much as this summer's strength.
    const CTeamHistoryEntry* last = teams.isEmpty() ? nullptr : teams.first()->GetLastHistoryEntry();
    if (last && last->m_iSeason == CPerson::Today().year() - 1)
    {
        std::stable_sort(teams.begin(), teams.end(), CompareTeamLastSeasonStandings);
        for (int i = 0; i < teams.size(); ++i)
            teams[i]->m_iSortValue += i;
        std::stable_sort(teams.begin(), teams.end(), CompareTeamSortValueAsc);
    }

    const CRules* rules = DATABASE::GetLeagueRules(this);
    const CTournament* playoffs = GetPlayoffs(false);
    const bool withPlayoffs = rules && rules->HasPlayoffs() && playoffs;
    const int places = playoffs ? playoffs->GetFirstRoundSize(false) : 0;
    const double n = teams.size();
    for (int i = 0; i < teams.size(); ++i)
    {
        CTeam* team = teams[i];
        const int p = i + 1;
        const CPersonnel* owner = DATABASE::GetPersonnel(team->GetOwnerIndex());
        // A patient owner asks for less; the draw is made for every club.
        const int o = (owner ? owner->m_iPatience : 0) + static_cast<int>(g_Random.NextReal() * 7 - 3);
        const bool hasOwner = owner != nullptr;
        auto below = [&](int limit) { return hasOwner && o < limit; };
        uint16_t goal = 4;
        if (withPlayoffs)
        {
            const int e = p - places;
            if (n * 0.2 > p)
                goal = below(6) ? 0 : 1;
            else if (n * 0.5 > p && e < -1)
                goal = hasOwner && o <= 4 ? 0 : (below(12) ? 1 : 2);
            else if (n * 0.75 > p || e < 4)
                goal = below(6) ? 1 : ((below(12) || e < 2) ? 2 : 3);
            else
                goal = below(8) ? 3 : 4;
        }
        else
        {
            if (n * 0.25 > p)
                goal = below(8) ? 0 : 1;
            else if (n * 0.5 > p)
                goal = below(6) ? 0 : (below(12) ? 1 : 2);
            else if (n * 0.75 > p)
                goal = below(6) ? 1 : (below(12) ? 2 : 3);
            else
                goal = below(8) ? 3 : 4;
        }
        team->m_iBoardGoal = goal;
    }
}

void CLeague::SetupSeasonSchedule()
{
    using namespace CLeagueSeasonLocal;
    if (m_bFullyManaged)
        BuildSchedule(false, false);
    m_dBackgroundMatchdays = 0;
    m_iBackgroundMatchdaysPlayed = 0;
    for (CDraft* draft : g_Drafts)
        if (draft)
            draft->m_bFinished = false;

    CRules* rules = DATABASE::GetLeagueRules(this);
    if (m_bFullyManaged && !m_vSchedule.isEmpty())
    {
        const QDate first = m_vSchedule.first().m_dDate;
        MoveOrAddEvent(CLeagueEvent::TypeRegularSeasonStart, m_iId, first,
                       QCoreApplication::translate("CLeague", "Regular Season Start"));
        MoveOrAddEvent(CLeagueEvent::TypePreseasonStart, m_iId, first.addDays(-14),
                       QCoreApplication::translate("CLeague", "Preseason Start"));
        if (rules)
            rules->SetPreseasonDate(first.addDays(-12));
    }

    // A season that ended on 29 February ends on the 28th in a common year.
    m_dSeasonEnd = CRules::SameDayInYear(m_dSeasonEnd, CPerson::Today().year() + 1);

    if (rules && rules->HasFreeAgency())
        rules->m_dOfferSheetsDate = QDate(); // the new season's window
    SetOfferSheetWindow();
    if (!IsHistorical())
        for (int kind : {CLeagueEvent::TypeTradingDeadline, CLeagueEvent::TypeTransferDeadline})
            if (CLeagueEvent* event = g_pDatabase ? g_pDatabase->FindLastEvent(kind, m_iId) : nullptr)
                event->m_Date = event->m_Date.addYears(1);
}

void CLeague::ScheduleCompetitionEvents()
{
    using namespace CLeagueSeasonLocal;
    QList<CTournament*> competitions;
    bool hasPrePlayoffs = false;
    for (CTournament* t : g_Tournaments)
    {
        if (!t || t->m_bRemoved || t->m_iLeagueId != m_iId)
            continue;
        competitions.append(t);
        if (t->m_iKind == CTournament::KindPlayoffs && t->m_bPrePlayoffs)
            hasPrePlayoffs = true;
    }
    if (!m_bFullyManaged)
        return;

    const QDate last = GetLastGameDate();
    auto start = [this](CTournament* t, const QDate& date, int kind)
    {
        t->m_dStartDate = date;
        MoveLastEvent(kind, m_iId, date);
    };
    for (CTournament* t : std::as_const(competitions))
    {
        // An interleague tournament keeps its own date, which moves on a year
        // at each season end; a pre-relegation is dated with the relegation
        // it feeds.
        if (t->m_iKind == CTournament::KindInterleague)
            continue;
        if (t->m_iKind == CTournament::KindRelegation)
        {
            if (!t->m_bQualifyingStage)
                ScheduleRelegationEvents(t);
            continue;
        }
        if (IsHistorical() && !t->m_bPrePlayoffs)
        {
            QDate date = last.addDays(3);
            if (CTournament* pre = DATABASE::GetTournament(t->m_iPrePlayoffsId); pre && pre != t)
            {
                pre->m_dStartDate = date;
                MoveOrAddEvent(CLeagueEvent::TypePrePlayoffsStart, m_iId, date, pre->m_sName);
                date = date.addDays(pre->GetLengthInDays());
            }
            start(t, date, CLeagueEvent::TypePlayoffsStart);
        }
        else if (!hasPrePlayoffs)
            start(t, last.addDays(3), CLeagueEvent::TypePlayoffsStart);
        else if (t->m_bPrePlayoffs)
            start(t, last.addDays(3), CLeagueEvent::TypePrePlayoffsStart);
        else
            start(t, last.addDays(14), CLeagueEvent::TypePlayoffsStart);
    }
}

CTournament* CLeague::GetPreRelegationFeeding(const CTournament* relegation) const
{
    if (!relegation)
        return nullptr;
    CTournament* feeder = DATABASE::GetTournament(relegation->m_iFeederId);
    if (feeder && feeder != relegation && !feeder->m_bRemoved && feeder->m_bQualifyingStage)
        return feeder;
    // Without a named feeder, the pre-relegation of either league it joins.
    if (CTournament* own = GetPreRelegation(); own && own != relegation)
        return own;
    if (const CLeague* partner = DATABASE::GetLeague(relegation->m_iOtherLeagueId); partner && partner != this)
        if (CTournament* other = partner->GetPreRelegation(); other && other != relegation)
            return other;
    return nullptr;
}

void CLeague::ScheduleRelegationEvents(CTournament* relegation)
{
    using namespace CLeagueSeasonLocal;
    const QDate last = GetLastGameDate();
    CLeague* partner = DATABASE::GetLeague(relegation->m_iOtherLeagueId);
    if (partner == this || (partner && !partner->m_bFullyManaged))
        partner = nullptr;

    // The promotion league's best clubs come from its playoffs, so the
    // relegation waits until those are over as well as its own season.
    QDate date = last;
    if (IsHistorical())
        date = last.addDays(3);
    else
    {
        if (partner)
        {
            QDate partnerEnd = partner->GetLastGameDate();
            if (const CTournament* playoffs = partner->GetPlayoffs(false))
                partnerEnd = partnerEnd.addDays(3 + playoffs->GetLengthInDays());
            if (partnerEnd.isValid() && (!date.isValid() || partnerEnd > date))
                date = partnerEnd;
        }
        date = date.addDays(3);
    }

    // A pre-relegation plays first, from three days after its own league's
    // last game, and the relegation begins once it is over.
    if (CTournament* stage = GetPreRelegationFeeding(relegation))
    {
        const CLeague* stageLeague = DATABASE::GetLeague(stage->m_iLeagueId);
        const QDate stageStart = (stageLeague ? stageLeague->GetLastGameDate() : last).addDays(3);
        stage->m_dStartDate = stageStart;
        MoveLastEvent(CLeagueEvent::TypePreRelegationStart, m_iId, stageStart);
        if (stage->m_iLeagueId != m_iId)
            MoveLastEvent(CLeagueEvent::TypePreRelegationStart, stage->m_iLeagueId, stageStart);
        const QDate stageEnd = stageStart.addDays(stage->GetLengthInDays());
        if (stageEnd > date)
            date = stageEnd;
    }

    relegation->m_dStartDate = date;
    MoveLastEvent(CLeagueEvent::TypeRelegationStart, m_iId, date);
    if (partner)
        MoveLastEvent(CLeagueEvent::TypeRelegationUpStart, partner->m_iId, date);
}

void CLeague::GenerateScoutReportsForPlayer(CPlayer* player)
{
    if (!player)
        return;
    for (CTeam* team : g_Teams)
        if (team && team->m_bActive && team->m_bHumanManaged && team->m_iLeagueId == m_iId)
            team->GenerateScoutReport(player, true);
}
