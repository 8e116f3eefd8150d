// The day's work: after today's games the world walks its staff, players,
// clubs and leagues in a fixed order, closes the day with its sweeps, turns
// the season on the first league's season end, moves the date on and saves
// the game when the autosave option asks for it.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/development/DevelopmentPasses.h"
#include "core/helper/CHelper.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/HallOfFameVote.h"
#include "core/sim/MorningChecks.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/team/CTeam.h"
#include "core/team/MarketSalaryDay.h"
#include "core/team/RosterCheck.h"
#include "core/team/TeamTrades.h"
#include "core/transactions/CTradeOffer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

namespace CSimAdvanceWorldDateLocal
{
// The sim page's animation, one text per stage of the day.
const QString& Animation(int i)
{
    static const QString texts[4] = {QStringLiteral("Processing"), QStringLiteral(".Processing."),
                                     QStringLiteral("..Processing.."), QStringLiteral("...Processing...")};
    return texts[i & 3];
}
// The interface is given a moment at most this often.
constexpr qint64 kBreathMs = 30;
} // namespace CSimAdvanceWorldDateLocal

using namespace CSimAdvanceWorldDateLocal;

bool CSim::ManagerHandles(int area) const
{
    return !m_Day.manager || m_Day.manager->HandlesArea(static_cast<uint16_t>(area));
}

bool CSim::IsManagerTeam(const CTeam* team) const
{
    return team && team == m_Day.managerTeam;
}

void CSim::Breathe()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_iLastBreath >= 0 && now - m_iLastBreath < kBreathMs && now >= m_iLastBreath)
        return;
    m_iLastBreath = now;
    RunProgressHook();
}

void CSim::ReportStage(int animation, int nextBar)
{
    if (m_bSimPageShown)
        emit UpdateSimScreen(Animation(animation), m_Day.managerLeague);
    else if (nextBar >= 0)
    {
        emit CloseProgressBar();
        emit OpenProgressBar(nextBar);
    }
    else
        return;
    Breathe();
}

void CSim::StartDay(CPersonnel* manager)
{
    m_Day = DayWork();
    m_Day.today = m_World.GetDate();
    m_Day.manager = manager;
    if (!m_Day.manager)
        LogLine(QStringLiteral("Advance World Date - Human Manager -> NULL "));
    // Only a human manager runs his club by hand: a staff member who stands
    // in at the keys (a game with nobody at them names one) and works for a
    // club the computer runs leaves it to the computer, or the day's work
    // would wait for roster moves and signings nobody makes.
    else if (m_Day.manager->GetTeamId() >= 0 && m_Day.manager->m_bHumanManager)
        m_Day.managerTeam = DATABASE::GetTeam(m_Day.manager->GetTeamId());
    m_Day.managerLeague = m_Day.managerTeam ? m_Day.managerTeam->GetLeagueId() : -1;
    m_World.SetNewGameFlag(false);
    if (CTeam* own = m_Day.managerTeam)
    {
        own->m_iHealthyOnInjuryListId = -1;
        own->m_bNewsArrived = false;
        own->m_bInboxMessageArrived = false;
    }
    m_Day.status = tr("Sim (%1)").arg(HelperOrDefault().GetDateTextNumeric(m_Day.today));
    if (m_bSimPageShown)
        emit UpdateSimScreen(Animation(0), m_Day.managerLeague, true, true);
    else
        emit OpenProgressBar(static_cast<int>(g_Players.size()));
    Breathe();
}

bool CSim::AdvanceWorldDate(CPersonnel* manager)
{
    StartDay(manager);
    {
        // Until the turn of the season no game moves.
        const CLeague::ScheduleDatesHeld held;
        // No game is played while the day's work runs: what a player's past
        // seasons add to his market value is weighed once for every club.
        const MarketSalaryDay::Scope weighedOnce;
        // The clubs start the day's work from the money their open offers
        // hold, counted afresh: a total kept up offer by offer alone would
        // carry any slip of a day (or of a game saved before) for good.
        for (CTeam* team : g_Teams)
            if (team)
                team->m_iOfferedSalaryTotal = 0;
        HelperOrDefault().RebuildOfferedSalaryTotalsOfOfferHolders();

        RunStaffDay();
        HireVacantGeneralManagers();
        ReportStage(1, -1);

        RunPlayerDay();
        ReportStage(3, static_cast<int>(g_Teams.size()));

        // The background leagues keep their clock; their players and the clubs
        // without a game today practise.
        AccrueBackgroundMatchdays();
        DevelopmentPasses::RunDailyPractice();

        RunClubDay();
        ReportStage(1, static_cast<int>(g_Leagues.size()));

        RunLeagueDays();

        {
            DevelopmentPasses::MonthEndLines lines;
            lines.decline = m_Day.ageingLines;
            DevelopmentPasses::RunTrainingPass(lines, m_Day.manager);
            DevelopmentPasses::PostMonthEndReport(lines, m_Day.manager);
        }
        ReportStage(2, -1);

        RunClosingSweeps();
    }

    // The world turns its season on the first league's season end.
    const CLeague* first = DATABASE::GetLeague(0);
    if (first && m_Day.today == first->GetSeasonEndDate())
    {
        RollOverSeason();
        if (g_bDebugMode)
            LogConsistencyCounts();
    }
    return FinishDay();
}

void CSim::RunClosingSweeps()
{
    const QDate& today = m_Day.today;

    // Computer clubs answer the trade offers addressed to them.
    for (int i = 0; i < g_TradeOffers.size(); ++i)
    {
        CTradeOffer* offer = g_TradeOffers.at(i);
        if (!offer)
            continue;
        CTeam* from = DATABASE::GetTeam(offer->m_iProposerId);
        CTeam* to = DATABASE::GetTeam(offer->m_iPartnerId);
        if (from && from->m_bHumanManaged && ManagerHandles(CTeam::AiTrades))
        {
            if (offer->m_usReplyDelay > 0)
                --offer->m_usReplyDelay;
            else if (offer->GetState() == CTradeOffer::StateHumanProposal && to)
                TeamTrades::ProcessTradeOffer(*to, offer->m_iId, m_Day.manager);
        }
        else if (offer->GetState() == CTradeOffer::StateComputerProposal && to &&
                 !(IsManagerTeam(to) && ManagerHandles(CTeam::AiTrades)))
            TeamTrades::ProcessTradeOffer(*to, offer->m_iId, m_Day.manager);
    }

    if (today.month() == 11 && today.day() == 1)
        HelperOrDefault().KiPlaceUnemployedPlayers();

    if (today.month() == 8 && today.day() == 31)
    {
        int fullyManaged = 0;
        for (const CLeague* league : g_Leagues)
            fullyManaged += league && league->IsFullyManaged();
        ReportStage(3, fullyManaged);
        FillRostersBeforeSeason();
    }

    if (today.month() != 7 && today.month() != 8)
    {
        if (today.day() == 1)
            HelperOrDefault().KiPrepareFreeAgentRounds();
        HelperOrDefault().KiSignFreeAgents(m_Day.manager);
    }

    m_Day.status = tr("Sim (%1)").arg(HelperOrDefault().GetDateTextNumeric(today));
    ReportStage(3, static_cast<int>(g_Teams.size()));

    // The roster sweep: due roster checks, and the lines of clubs that lost
    // players to injury.
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        CTeam* team = g_Teams.at(i);
        if (!m_bSimPageShown)
        {
            emit UpdateProgressBar(i, m_Day.status);
            Breathe();
        }
        if (!team)
            continue;
        if (team->IsActive())
        {
            team->m_iSalaryPaidToday = 0;
            team->m_iDailyMarker = -999999999;
        }
        const CLeague* league = team->GetLeague();
        if (!league || !league->IsFullyManaged() ||
            (IsManagerTeam(team) && ManagerHandles(CTeam::AiRosterMoves)) || !team->m_iRosterChanged)
            continue;
        if (m_bSimPageShown)
        {
            emit UpdateSimScreen(Animation(0), m_Day.managerLeague);
            Breathe();
        }
        // A club that lost players rebuilds its lines after its check (and
        // its affiliates' checks) in any case, so the check builds none.
        RosterCheck check(*team, m_Day.manager);
        if (team->m_bLineupRebuildPending && league->GetSeasonPhase() != CLeague::PhaseOffSeason)
            check.LeaveLineupToCaller();
        check.Run();
        if (team->m_bLineupRebuildPending && league->GetSeasonPhase() != CLeague::PhaseOffSeason)
        {
            team->AutoLineup();
            team->m_bLineupRebuildPending = false;
        }
        team->m_iRosterChanged = check.DueAgain() ? 1 : 0;
    }

    // Offers waiting for a reply run out.
    for (CTradeOffer* offer : g_TradeOffers)
    {
        if (!offer || offer->GetState() != CTradeOffer::StateAccepted)
            continue;
        if (offer->m_usAnswerDays > 0)
            --offer->m_usAnswerDays;
        if (offer->m_usAnswerDays == 0)
            offer->SetState(CTradeOffer::StateRejected);
    }

    if (g_pHallOfFame)
        HallOfFameVote::RunDay(*g_pHallOfFame, today);

    if (m_bSimPageShown)
        emit UpdateSimScreen(Animation(0), m_Day.managerLeague);
    else
        emit CloseProgressBar();
    Breathe();

    if (g_bDebugMode && today.day() == 1)
        for (const CTeam* team : g_Teams)
        {
            const CLeague* league = team ? team->GetLeague() : nullptr;
            if (!team || !team->IsActive() || !league || !league->IsFullyManaged())
                continue;
            static const struct
            {
                CTeam::LineUnit unit;
                const char* tag;
            } units[] = {{CTeam::LinesForwards, "off"},      {CTeam::LinesDefence, "def"},
                         {CTeam::LinesPowerPlay54, "pp5"},   {CTeam::LinesPowerPlay53, "pp4"},
                         {CTeam::LinesPenaltyKill45, "pk4"}, {CTeam::LinesPenaltyKill35, "pk3"},
                         {CTeam::LinesFourOnFour, "ev"},     {CTeam::LinesGoalies, "g"}};
            for (const auto& u : units)
                for (int id : team->m_aLines[u.unit])
                {
                    const CPlayer* p = DATABASE::GetPlayer(id);
                    if (!p || p->GetTeamId() == team->m_iId)
                        continue;
                    DebugLogLine(QStringLiteral("%1 - %2 wrong lineup (%3) (%4 - %5)")
                                     .arg(HelperOrDefault().GetDateTextShort(today), p->GetFullName(),
                                          QLatin1String(u.tag), team->GetFullName(-1),
                                          league->GetAbbreviation()));
                }
        }
}

bool CSim::IsAutosaveDay(uint16_t option, const QDate& dayWorked)
{
    switch (option)
    {
    case 0:
        return true;
    case 1:
        return dayWorked.dayOfWeek() == 7;
    case 2:
        return dayWorked.day() == 1;
    case 3:
        return dayWorked.month() == 8 && dayWorked.day() == 1;
    default:
        return false;
    }
}

bool CSim::FinishDay()
{
    m_World.SetCurrentDate(m_World.GetDate().addDays(1));
    if (!g_pDatabase)
        return true;
    // The autosave goes to the disk while the days go on; a disk that failed
    // it is told the next day, as a failed save.
    bool saved = g_pDatabase->CheckSaving();
    if (saved && IsAutosaveDay(m_World.m_iAutosave, m_Day.today))
    {
        emit OpenProgressBar(15);
        Breathe();
        saved = g_pDatabase->AutosaveGame();
        emit CloseProgressBar();
        Breathe();
    }
    if (saved)
        return true;
    // The last good save stays as it was; the run of days must not go on
    // as though the game were safe.
    const QString message = tr("The game could not be saved: %1").arg(g_pDatabase->SaveError());
    LogLine(QStringLiteral("Advance World Date - autosave failed: %1 ").arg(g_pDatabase->SaveError()));
    emit AutosaveFailed(message);
    return false;
}

int CSim::RunDays(int days, CPersonnel* manager)
{
    int done = 0;
    while (done < days)
    {
        // The human managers' morning, the computer answering for them.
        MorningChecks::RunAnswered(manager);
        SimDay(manager);
        ++done;
        if (!AdvanceWorldDate(manager))
            break;
    }
    return done;
}

void CSim::LogConsistencyCounts()
{
    const auto fullyManaged = [](const CTeam* t)
    {
        const CLeague* league = t ? t->GetLeague() : nullptr;
        return league && league->IsFullyManaged();
    };
    const auto line = [](const char* text, int count)
    { LogLine(QString::fromLatin1(text).arg(count, 0, 10, QLatin1Char(' '))); };

    DebugLogLine(QString(67, QLatin1Char('-')));
    int duplicates = 0;
    for (const CTeam* t : g_Teams)
    {
        if (!fullyManaged(t))
            continue;
        for (const CPlayer* p : t->m_lPlayers)
            for (const CTeam* u : g_Teams)
                if (u != t && fullyManaged(u) && u->m_lPlayers.contains(p))
                    ++duplicates;
    }
    line("Franchise Roster Duplicate Players: %1 ", duplicates);

    int freeAgents = 0;
    for (const CPlayer* p : g_Players)
    {
        if (!p || p->m_bRetired || p->GetFranchiseTeamId() >= 0)
            continue;
        for (const CTeam* t : g_Teams)
            if (fullyManaged(t) && t->m_lPlayers.contains(p))
                ++freeAgents;
    }
    line("FAs on Franchise Roster: %1 ", freeAgents);

    int lineups = 0;
    for (const CPlayer* p : g_Players)
    {
        if (!p || p->m_bRetired)
            continue;
        int holders = 0;
        for (const CTeam* t : g_Teams)
        {
            if (!fullyManaged(t))
                continue;
            bool holds = false;
            for (CTeam::LineUnit unit :
                 {CTeam::LinesForwards, CTeam::LinesDefence, CTeam::LinesPowerPlay54, CTeam::LinesPowerPlay53,
                  CTeam::LinesPenaltyKill45, CTeam::LinesPenaltyKill35, CTeam::LinesExtraAttackers,
                  CTeam::LinesGoalies})
                holds = holds || t->m_aLines[unit].contains(p->m_iId);
            if (holds && ++holders == 2)
            {
                ++lineups;
                break;
            }
        }
    }
    line("Lineup Duplicate Players: %1 ", lineups);
}
