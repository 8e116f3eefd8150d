// The league day of the day's work: the computer's trade search, the season
// phases from the calendar, previews, the drafts of the day, the waiver wire,
// the deadlines of leagues without playoffs, the yearly events and awards.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/PreviewNews.h"
#include "core/news/RankingNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeSearch.h"
#include "core/transactions/LeagueWaivers.h"

namespace CSimLeagueDayWorkLocal
{
// Without a database no event is ever on. The flag moves the question from today to the day after,
// which lets a caller act on the eve of an event.
bool IsEventOn(int type, int league, bool tomorrow)
{
    return g_pDatabase && g_pDatabase->HasEventToday(type, league, false, tomorrow);
}

// Judges only the event that FindLastEvent returns: another event of the same type on that date
// goes unnoticed when a different one comes back.
bool LastEventOn(int type, int league, const QDate& date)
{
    const CLeagueEvent* event = g_pDatabase ? g_pDatabase->FindLastEvent(type, league) : nullptr;
    return event && event->m_Date == date;
}

void PostponeYear(const QDate& date, int type, int league)
{
    if (g_pDatabase)
        g_pDatabase->PostponeEvent(date, type, league, true, 2);
}

// The first draft of the list with the flag, of the league, dated on the day.
CDraft* FindDraftOn(bool expansion, int league, const QDate& date)
{
    // The league is compared for expansion drafts only; for an initial draft the flag and the date
    // decide, and the first match in the list wins.
    for (CDraft* draft : g_Drafts)
        if (draft && (expansion ? draft->m_bExpansionDraft : draft->m_bInitialDraft) &&
            draft->GetDate() == date && (!expansion || draft->m_iExpansionLeagueId == league))
            return draft;
    return nullptr;
}
} // namespace CSimLeagueDayWorkLocal

using namespace CSimLeagueDayWorkLocal;

// The background matchdays come first, once for all leagues and only from October to April. Then
// each active league gets its day, while the progress display also counts entries that are
// skipped.
void CSim::RunLeagueDays()
{
    // The background leagues play the statistical matchdays that are due.
    if (m_Day.today.month() >= 10 || m_Day.today.month() < 5)
        PlayBackgroundMatchdays();
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        CLeague* league = g_Leagues.at(i);
        // With the simulation page open, only fully managed leagues refresh it; a background
        // league then takes neither branch. Without the page, the bar moves on for every entry,
        // even an empty one.
        if (league && league->IsFullyManaged() && m_bSimPageShown)
        {
            emit UpdateSimScreen(QStringLiteral("Processing"), m_Day.managerLeague);
            Breathe();
        }
        else if (!m_bSimPageShown)
        {
            emit UpdateProgressBar(i, m_Day.status);
            Breathe();
        }
        if (league && league->IsActive())
            RunLeagueDay(*league);
    }
}

// The order matters: the phases are set on the eve of their events, and the events themselves are
// put off near the end, once the day's work has read them. The rules may be null, so each use
// tests them first.
void CSim::RunLeagueDay(CLeague& league)
{
    const QDate& today = m_Day.today;
    const int id = league.GetId();
    CRules* rules = DATABASE::GetLeagueRules(&league);
    const bool fully = league.IsFullyManaged();

    if (fully)
    {
        if (today.month() == 1 && today.day() == 1)
            league.CalculateAbilityAverages();
        if (today.month() == 6 && today.day() == 30)
            league.UpdateAverageAttendance();
        // The search runs before the deadline check below, so on deadline day it still sees the
        // full trading block.
        CTradeSearch::RunLeagueDay(&league, m_Day.manager);
        if (rules && rules->m_bTrading && rules->HasTradingDeadline() &&
            today == rules->GetTradingDeadlineDate())
        {
            // Only a human manager who trades himself keeps his players on the block.
            const QList<CPlayer*> block = league.m_lTradingBlock;
            // The loop walks a copy of the block, because the men are taken off the league's own
            // list meanwhile.
            for (CPlayer* p : block)
            {
                const CTeam* club = p ? DATABASE::GetTeam(p->GetFranchiseTeamId()) : nullptr;
                // A man whose club is not found comes off the block as well.
                if (!club || !club->m_bHumanManaged || club->IsAiInCharge(CTeam::AiTrades))
                    league.RemoveFromTradingBlock(p);
            }
        }
    }

    // An event on 10 September changes the phase on 9 September. If both events fall on the same
    // day, the preseason wins.
    if (IsEventOn(12, id, true))
        league.SetSeasonPhase(CLeague::PhasePreseason);
    else if (IsEventOn(14, id, true))
    {
        league.SetSeasonPhase(CLeague::PhaseRegularSeason);
        if (fully)
            league.CalculateAbilityAverages();
        // Only competitions whose host is still open (-1) get one here, so a host already chosen
        // stays.
        for (CTournament* competition : g_Tournaments)
            if (competition && competition->m_iKind == CTournament::KindRelegation &&
                competition->m_bHostMode && competition->m_iHostTeam == -1 && competition->IncludesLeague(id))
                competition->CalculateHostTeam();
    }

    // A first game on 8 October brings the preview on 6 October; the empty schedule is ruled out
    // before its date is asked for.
    if (!league.m_vSchedule.isEmpty() && today == league.GetFirstGameDate().addDays(-2))
        PostSeasonPreview(&league);
    if (rules && rules->HasFreeAgency() && today.month() == 6 && today.day() == 23)
        PostFreeAgencyPreview(&league);
    if (today.month() == 12 && today.day() == 30)
        PostPlayerPollNews(&league);

    RunLeagueDrafts(league);

    if (fully && rules && rules->HasWaivers())
        LeagueWaivers::CountDownWaivers(league, m_Day.manager);

    if (fully && rules)
    {
        // Either kind of playoffs keeps the deadlines from moving here. Without any, they move on
        // the last game day, after the trading deadline check above has already compared the old
        // date.
        const CTournament* pre = league.GetPlayoffs(true);
        const CTournament* playoffs = pre ? pre : league.GetPlayoffs(false);
        if (!playoffs && !league.m_vSchedule.isEmpty() && today == league.GetLastGameDate())
        {
            rules->m_dTradingDeadline = rules->m_dTradingDeadline.addYears(1);
            rules->m_dTransferDeadline = rules->m_dTransferDeadline.addYears(1);
        }
    }

    // This runs for background leagues too. The phase changes above looked at types 12 and 14 a
    // day earlier, so moving them now loses nothing.
    for (int type : {12, 14, 25, 10})
        if (IsEventOn(type, id, false))
            PostponeYear(today, type, id);

    if (!league.m_vSchedule.isEmpty() && today == league.GetLastGameDate().addDays(2))
        league.DecideAwards(true);
}

// Plays the whole draft in one go. The loops only count the steps; who picks comes from the
// draft's own clock. pickTable 1 or 2 names the table of traded picks to look in, and 0 leaves
// every pick with the team on the clock.
void CSim::RunDraftPicks(CDraft& draft, int pickTable, bool includeHumanTeams, int leagueIndex)
{
    if (!m_bSimPageShown)
    {
        emit CloseProgressBar();
        emit OpenProgressBar(draft.GetRounds());
    }
    Breathe();
    const int picks = draft.GetOrderCount();
    for (int round = 0; round < draft.GetRounds(); ++round)
    {
        if (draft.m_bInitialDraft && draft.GetCurrentRound() == 19 && draft.GetCurrentPick() == 0)
            draft.SortDraftClass(true);
        for (int pick = 0; pick < picks; ++pick)
        {
            CTeam* picker = DATABASE::GetTeam(draft.GetClockSlotTeam());
            // No team on the clock gives 0 rows, which also keeps the lookup below from touching a
            // null team. With 7 rows, rounds 0 to 6 are looked up and later ones stay with the
            // slot's team.
            const uint16_t rows = !picker          ? 0
                                  : pickTable == 1 ? picker->GetDraftPickTableSize()
                                                   : picker->GetDraftTwoPickTableSize();
            if (pickTable != 0 && draft.GetCurrentRound() < rows)
            {
                // A traded pick is made by its owner when he plays in the same league.
                const int round = draft.GetCurrentRound();
                CTeam* owner = DATABASE::GetTeam(pickTable == 1 ? picker->GetDraftPicks(round, 2)
                                                                : picker->GetDaftPicks(round, 2));
                if (owner && owner != picker && owner->IsActive() &&
                    owner->GetLeagueId() == picker->GetLeagueId())
                    picker = owner;
            }
            if (picker)
                picker->KiMakeDraftPick(draft.GetId());
            // The clock moves on even when no team was found for the slot; otherwise the same
            // empty slot would come up again.
            draft.NextPick(includeHumanTeams);
        }
        if (m_bSimPageShown)
            emit UpdateSimScreen(QStringLiteral("Processing"), m_Day.managerLeague);
        else
            emit UpdateProgressBar(round, tr("Process Draft..."));
        Breathe();
    }
    draft.FinishDraft(m_Day.manager);
    if (!m_bSimPageShown)
    {
        emit CloseProgressBar();
        // The draft borrowed the progress bar for its rounds, so the bar over the leagues is
        // opened again at this league's place.
        emit OpenProgressBar(static_cast<int>(g_Leagues.size()));
        emit UpdateProgressBar(leagueIndex, m_Day.status);
    }
    Breathe();
}

void CSim::RunLeagueDrafts(CLeague& league)
{
    const QDate& today = m_Day.today;
    const QDate tomorrow = today.addDays(1);
    const int id = league.GetId();
    // The manager's own league is held back from the automatic drafts only when there is a manager
    // and he handles the draft himself.
    const bool ownDraft = m_Day.manager && ManagerHandles(CTeam::AiDraft);
    const auto isOwnLeague = [this, ownDraft](int leagueId)
    { return ownDraft && m_Day.managerLeague == leagueId; };

    if (league.IsFullyManaged() && league.GetDraftOneId() >= 0)
    {
        const int draftIds[2] = {league.GetDraftOneId(), league.GetDraftTwoId()};
        for (int k = 0; k < 2; ++k)
        {
            CDraft* draft = DATABASE::GetDraft(draftIds[k]);
            if (!draft)
                continue;
            int sharing[2] = {-1, -1};
            int found = 0;
            // A shared draft gets its order from the league with the lowest id: if leagues 3, 5
            // and 8 share one, only league 3 sets it, passing the other two along.
            bool lowerShares = false;
            for (const CLeague* other : g_Leagues)
                if (other && other != &league && other->IsActive() && found < 2 &&
                    (other->GetDraftOneId() == draft->GetId() || other->GetDraftTwoId() == draft->GetId()))
                {
                    sharing[found++] = other->GetId();
                    lowerShares = lowerShares || other->GetId() < id;
                }
            if (!m_World.IsHistorical() && tomorrow == draft->GetDate() && !lowerShares)
                draft->SetDraftOrder(id, sharing[0], sharing[1], false);
            // The draft waits if any league sharing it is the manager's own, and one already
            // finished is not run again when the next sharing league has its turn.
            if (today == draft->GetDate() && !draft->m_bFinished &&
                !(isOwnLeague(id) || isOwnLeague(sharing[0]) || isOwnLeague(sharing[1])) &&
                draft->GetOrderSize() > 0)
            {
                const int type = k == 0 ? 2 : 23;
                RunDraftPicks(*draft, k + 1, false, league.GetId());
                // The event is put off for every league in the draft; unused places hold -1 and
                // are skipped.
                for (int leagueId : {id, sharing[0], sharing[1]})
                    if (leagueId >= 0)
                        PostponeYear(today, type, leagueId);
            }
        }
    }

    if (const CLeagueEvent* event = g_pDatabase ? g_pDatabase->FindLastEvent(8, id) : nullptr)
    {
        // The class is prepared on the eve and the picks are made on the day, so the eve must be
        // simulated first.
        if (event->m_Date == tomorrow)
        {
            if (CDraft* draft = FindDraftOn(true, id, tomorrow))
                draft->PrepareDraftClass(id, -1, -1);
        }
        else if (event->m_Date == today && !isOwnLeague(id))
        {
            CDraft* draft = FindDraftOn(true, id, today);
            if (draft && draft->GetOrderSize() > 0)
                RunDraftPicks(*draft, 0, true, league.GetId());
        }
    }

    if (league.IsFullyManaged() && LastEventOn(9, id, today) && !isOwnLeague(id))
    {
        CDraft* draft = DATABASE::GetDraft(league.m_iCurrentDraftId);
        // The league's current draft counts only if it is an initial draft dated today; otherwise
        // the list is searched.
        if (!draft || !draft->m_bInitialDraft || draft->GetDate() != today)
            draft = FindDraftOn(false, id, today);
        if (draft && draft->GetOrderSize() > 0)
        {
            // This sets the class's first order; RunDraftPicks sorts it again, with the other
            // flag, when the draft's counter stands at round 19.
            draft->SortDraftClass(false);
            RunDraftPicks(*draft, 0, false, league.GetId());
        }
    }
}
