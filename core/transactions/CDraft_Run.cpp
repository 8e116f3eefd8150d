// A draft on its day: the clock moving from pick to pick (with the clubs of
// the 1967 expansion re-protecting after the early rounds), whether a club's
// pick is already in, and what the draft hands on when it is over.
#include "core/transactions/CDraft.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/development/ScoutReports.h"
#include "core/league/CLeague.h"
#include "core/news/RosterNews.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPersonnelHooks.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "core/team/TeamDraftPicks.h"
#include "core/transactions/CTradeOffer.h"
#include "core/world/CWorld.h"

#include <algorithm>

namespace DraftRunLocal
{
// The new round (counted from 0) after which the 1967 expansion clubs fill
// their protected lists again: after rounds 1, 2 and 6 to 19.
bool IsReprotectionRound(int round)
{
    return round == 1 || round == 2 || (round >= 6 && round <= 19);
}

// The active leagues that draft in this draft, in list order.
QList<CLeague*> DraftingLeagues(int draft)
{
    QList<CLeague*> out;
    for (CLeague* l : g_Leagues)
        if (l && l->IsActive() && (l->GetDraftOneId() == draft || l->GetDraftTwoId() == draft))
            out.append(l);
    return out;
}

// Whether a pick list ((row, issuing club) pairs) names a pick of a club
// whose league holds this draft in that slot.
bool ListsPickOfDraft(const QVector<int>& picks, int draft, bool firstDraft)
{
    for (int at = 0; at + 1 < picks.size(); at += 2)
        if (const CTeam* issuer = DATABASE::GetTeam(picks.at(at + 1)))
            if (const CLeague* league = issuer->GetLeague())
                if ((firstDraft ? league->GetDraftOneId() : league->GetDraftTwoId()) == draft)
                    return true;
    return false;
}

// A pick is named by its row in the issuing club's table, and the rows move
// on when the draft is over: an offer still waiting would then trade another
// season's pick, so it is called off.
void VoidOffersListingPicksOf(int draft)
{
    for (CTradeOffer* offer : g_TradeOffers)
    {
        if (!offer || offer->GetState() == CTradeOffer::StateFree)
            continue;
        if (ListsPickOfDraft(offer->m_vecProposerPicks, draft, true) ||
            ListsPickOfDraft(offer->m_vecPartnerPicks, draft, true) ||
            ListsPickOfDraft(offer->m_vecProposerPicksTwo, draft, false) ||
            ListsPickOfDraft(offer->m_vecPartnerPicksTwo, draft, false))
            offer->SetState(CTradeOffer::StateFree);
    }
}
void CheckRoster(CTeam* team)
{
    if (PersonnelHooks().checkRoster)
        PersonnelHooks().checkRoster(team);
}

// The days of the season already gone: from the day the season began (a year
// before it ends) to today; none when today lies before it.
int DaysOfSeasonGone(const CLeague& league, const QDate& today)
{
    const QDate start = league.GetSeasonEndDate().addYears(-1);
    if (!start.isValid() || !today.isValid())
        return 0;
    return static_cast<int>(std::max<qint64>(0, start.daysTo(today)));
}

// The first days of a month from the season's start up to yesterday.
int MonthStartsGone(const CLeague& league, const QDate& today)
{
    const QDate start = league.GetSeasonEndDate().addYears(-1);
    int count = 0;
    for (QDate d = start; d.isValid() && d < today; d = d.addDays(1))
        if (d.day() == 1)
            ++count;
    return count;
}

bool IsFictionalGame()
{
    return CurrentWorld() && CurrentWorld()->m_iWorldKind == CWorld::kFictionalWorld;
}
// A human-managed new club of a finished expansion draft scouts the players of
// the league's human-managed clubs (of every league in a fictional world).
void ScoutTheLeagueForNewClub(CTeam& club)
{
    const bool fictional = IsFictionalGame();
    for (CPlayer* p : g_Players)
    {
        if (!p || p->m_bRetired || p->m_bInactive)
            continue;
        const CTeam* owner = DATABASE::GetTeam(p->GetFranchiseTeamId());
        if (!owner || !owner->m_bHumanManaged || (!fictional && owner->m_iLeagueId != club.m_iLeagueId))
            continue;
        const int passes = ScoutReports::PassCount(*p, club);
        bool created = false;
        CScoutReport* report = CScoutReport::FindOrCreate(*p, club, &created);
        const CPersonnel* scout = DATABASE::GetPersonnel(club.GetBestScoutIndex(true));
        for (int pass = 0; report && scout && pass < passes; ++pass)
            report->Generate(p, &club, scout, created && pass == 0, true);
    }
}

// A club put together by the initial draft, or stocked by its parent's picks,
// signs free agents of its own for the places of its lineup still open: the
// league is in its offseason, when the roster check signs nobody, and the
// club must dress a team on its first game day.
void SignForOpenPlaces(CTeam& team, const CPersonnel* manager)
{
    const CLeague* league = team.GetLeague();
    if (!league)
        return;
    team.UpdateRosterCounts(false);
    const auto fit = [](const QList<CPlayer*>& list)
    { return int(std::count_if(list.begin(), list.end(), [](const CPlayer* p) { return p->IsFitToPlay(); })); };
    int goalies = league->m_aiMinRoster[0] - fit(team.m_lGoalieRoster);
    int defence = league->m_aiMinRoster[1] - fit(team.m_lDefenceRoster);
    int forwards = league->m_aiMinRoster[2] - fit(team.m_lForwardRoster);
    int prospects = 0;
    if (goalies <= 0 && defence <= 0 && forwards <= 0)
        return;
    team.KiCallUpPlayers(goalies, defence, forwards, prospects, CTeam::kNoCapRoom, 0, 0, false, true, false,
                         true, manager);
}

// A finished initial draft sets its leagues up for the season under way: back
// pay, ice times, rosters, expenses, captains, the rules news and the amateur
// drafts' classes.
void SettleInitialDraftLeagues(const CDraft& initial, const CPersonnel* manager)
{
    const QDate today = CPerson::Today();
    QList<CLeague*> leagues;
    for (CLeague* league : g_Leagues)
        if (league && league->m_iCurrentDraftId == initial.GetId())
            leagues.append(league);

    // The players are paid for the days of the season the draft came after.
    for (const CLeague* league : std::as_const(leagues))
    {
        const int days = DaysOfSeasonGone(*league, today);
        for (CPlayer* p : g_Players)
        {
            const CTeam* owner = p ? DATABASE::GetTeam(p->GetFranchiseTeamId()) : nullptr;
            if (!owner || !owner->IsActive() || owner->m_iLeagueId != league->GetId())
                continue;
            for (int day = 0; day < days; ++day)
                p->PayDailySalary();
        }
    }
    for (const CLeague* league : std::as_const(leagues))
    {
        const int monthStarts = MonthStartsGone(*league, today);
        for (CTeam* team : g_Teams)
        {
            if (!team || !team->IsActive() || team->m_iLeagueId != league->GetId())
                continue;
            CheckRoster(team);
            SignForOpenPlaces(*team, manager);
            // The club was put together today: it dresses its team and sets
            // its lines before its first game, then plays the league's ice
            // times whatever lines it could fill.
            team->AutoLineup();
            team->m_Tactics.IcetimeForwards = {22, 19, 14, 5};
            team->m_Tactics.IcetimeDefender = {25, 20, 15, 0};
            for (int month = 0; month < monthStarts; ++month)
                team->CommitAccumulatedExpenses();
            team->ChooseCaptains();
            team->m_lDraftList.clear();
        }
    }
    // Their farm clubs play with the players sent down to them: they dress
    // their team and set their lines too.
    for (CTeam* team : g_Teams)
    {
        const CTeam* parent = team && team->IsActive() ? DATABASE::GetTeam(team->m_aiAffiliates[0]) : nullptr;
        if (parent && !leagues.contains(team->GetLeague()) && leagues.contains(parent->GetLeague()))
        {
            CheckRoster(team);
            SignForOpenPlaces(*team, manager);
            team->AutoLineup();
        }
    }
    // Every manager reads the rules of the league he starts in.
    for (CTeam* team : g_Teams)
        if (team && team->m_bHumanManaged)
            if (CPersonnel* manager = DATABASE::GetPersonnel(team->GetManagerIndex()))
                PostLeagueRulesNews(team, manager, team->GetLeague());
    if (IsHistoricalGame())
        return;

    // The seasons' amateur drafts get their classes; whoever is too old for
    // the league's first draft may sign with its clubs at once.
    for (int index = 0; index < g_Leagues.size(); ++index)
    {
        CLeague* league = g_Leagues.at(index);
        if (!league || !league->IsActive())
            continue;
        CDraft* first = DATABASE::GetDraft(league->GetDraftOneId());
        QList<CDraft*> drafts;
        if (first)
            drafts = {first, DATABASE::GetDraft(league->GetDraftTwoId())};
        for (CDraft* draft : std::as_const(drafts))
        {
            if (!draft || !draft->m_lstClass.isEmpty())
                continue;
            const QList<CLeague*> sharing = draft->GetSharingLeagues(league);
            const int second = sharing.size() > 0 ? sharing.at(0)->GetId() : -1;
            const int third = sharing.size() > 1 ? sharing.at(1)->GetId() : -1;
            draft->PrepareDraftClass(league->GetId(), second, third);
        }
        if (!first)
            continue;
        for (CPlayer* p : g_Players)
        {
            if (!p || p->GetRightsHolder(league->GetId()) >= 0 || p->GetFranchiseTeamId() >= 0 ||
                p->GetTeamId() >= 0)
                continue;
            const int age = p->GetAge();
            if (age > first->GetMaxAgeOne() && (!first->UsesSecondGroup() || age > first->GetMaxAgeTwo()))
                p->SetRightsHolder(league->GetId(), -2);
        }
    }
}

} // namespace DraftRunLocal

void CDraft::NextPick(bool includeHumanTeams)
{
    using namespace DraftRunLocal;
    // Once the last pick is made the clock stands still.
    if (m_usRound >= m_usRounds)
        return;
    if (m_usPick + 1 < m_usPicksPerRound)
    {
        ++m_usPick;
        return;
    }
    m_usPick = 0;
    ++m_usRound;
    if (!m_bExpansionDraft || CPerson::CurrentSeason() != kReprotectionYear ||
        !IsReprotectionRound(m_usRound))
        return;
    for (CTeam* team : g_Teams)
        if (team && team->m_bExpansionLoss && (includeHumanTeams || !team->m_bHumanManaged))
            team->KiSetProtectedList(this, true);
    for (CTeam* team : g_Teams)
        if (team && (includeHumanTeams || !team->m_bHumanManaged))
            team->m_bExpansionLoss = false;
}

void CDraft::DropClosedFromClass()
{
    if (m_bInitialDraft || m_bExpansionDraft || m_lstClass.isEmpty())
        return;
    const QList<CLeague*> leagues = DraftRunLocal::DraftingLeagues(m_iId);
    m_lstClass.removeIf([&leagues](const CPlayer* p) { return !p || !IsOpenToLeagues(*p, leagues); });
}

void CDraft::FinishDraft(const CPersonnel* manager)
{
    using namespace DraftRunLocal;
    const bool amateur = !m_bInitialDraft && !m_bExpansionDraft;
    const QList<CLeague*> leagues = DraftingLeagues(m_iId);
    if (amateur)
        VoidOffersListingPicksOf(m_iId);
    if (amateur)
        for (CLeague* league : leagues)
            for (CTeam* team : g_Teams)
            {
                if (!team || !team->IsActive() || team->m_iLeagueId != league->GetId())
                    continue;
                if (league->GetDraftOneId() == m_iId)
                    TeamDraftPicks::AdvanceDraftPicks(*team);
                else
                    TeamDraftPicks::AdvanceDraftTwoPicks(*team);
            }
    m_bFinished = true;

    if (amateur)
    {
        if (m_bUndraftedEligible)
        {
            // Free for every club of the drafting leagues, but only where he
            // was open to the draft in each of them.
            const QList<CLeague*> drafting = leagues.mid(0, 3);
            for (CPlayer* p : std::as_const(m_lstClass))
            {
                bool open = !drafting.isEmpty();
                for (const CLeague* l : drafting)
                    open = open && p->GetRightsHolder(l->GetId()) == -1;
                if (open)
                    for (const CLeague* l : drafting)
                        p->SetRightsHolder(l->GetId(), -2);
            }
        }
        for (const CLeague* league : leagues)
            for (CTeam* team : g_Teams)
                if (team && team->m_iLeagueId == league->GetId())
                    team->m_lDraftList.clear();
        return;
    }

    if (m_bExpansionDraft)
    {
        QList<CTeam*> clubs;
        for (CTeam* team : g_Teams)
            if (team && team->IsActive() && team->m_iLeagueId == m_iExpansionLeagueId)
                clubs.append(team);
        for (CTeam* team : std::as_const(clubs))
            if (team->m_bExpansionClub && team->m_bHumanManaged)
                ScoutTheLeagueForNewClub(*team);
        for (CTeam* team : std::as_const(clubs))
        {
            team->m_lProtectedList.clear();
            team->m_bExpansionClub = false;
            CheckRoster(team);
            if (const CLeague* league = team->GetLeague(); league && league->IsFullyManaged())
                team->KiBuildRosterNeeds();
            team->m_lDraftList.clear();
        }
    }
    if (m_bInitialDraft)
        SettleInitialDraftLeagues(*this, manager);
}

void CDraft::ResetDraft()
{
    m_lstClass.clear();
    m_usPick = 0;
    m_usRound = 0;
}

void CDraft::SortDraftClass(bool byPotential)
{
    SortPlayers(m_lstClass, byPotential ? ComparePlayerPotentialDesc : ComparePlayerAbilityDesc);
}

bool CDraft::IsPickUsed(uint16_t round, int team) const
{
    if (CPerson::Today() != m_dateDraft)
        return false;
    if (round != m_usRound)
        return round < m_usRound;
    // A club without a place in the round's order has nothing left to pick.
    const int place = m_vecOrder.mid(0, m_usPicksPerRound).indexOf(team);
    return place < m_usPick;
}

int CDraft::GetClockSlotTeam() const
{
    return m_vecOrder.value(m_usRound * m_usPicksPerRound + m_usPick, -1);
}

CDraft::RoundPosition CDraft::GetRoundPosition() const
{
    const int n = m_usRound + 1;
    const int goalies = m_usGoalieRounds;
    const int defence = m_usDefenceRounds;
    const int forwards = m_usForwardRounds;
    const int skaters = m_usSkaterRounds;
    if (goalies > 0 && n <= goalies)
        return RoundPosition::Goalie;
    if (defence > 0 && n <= goalies + defence)
        return RoundPosition::Defender;
    if (forwards > 0 && n <= goalies + defence + forwards)
        return RoundPosition::Forward;
    if (skaters > 0 && n <= goalies + skaters)
        return RoundPosition::Skater;
    return RoundPosition::Any;
}

bool CDraft::FitsRoundPosition(RoundPosition position, const CPlayer* player)
{
    if (!player)
        return false;
    switch (position)
    {
    case RoundPosition::Goalie:
        return !player->IsSkater();
    case RoundPosition::Defender:
        return player->IsDefenceman();
    case RoundPosition::Forward:
        return player->IsForward();
    case RoundPosition::Skater:
        return player->IsSkater();
    case RoundPosition::Any:
        break;
    }
    return true;
}

int CDraft::GetPickOwner(int position, const CLeague* league) const
{
    const int named = m_vecOrder.value(position, -1);
    if (named < 0 || m_bExpansionDraft || m_bInitialDraft || m_usPicksPerRound == 0)
        return named;
    const CTeam* holder = DATABASE::GetTeam(named);
    if (!holder)
        return named;
    const int round = position / m_usPicksPerRound;
    const bool firstDraft = league && league->GetDraftOneId() == m_iId;
    const int rows = firstDraft ? holder->GetDraftPickTableSize() : holder->GetDraftTwoPickTableSize();
    if (round >= rows)
        return named;
    const int owner = firstDraft ? holder->GetDraftPicks(round, 2) : holder->GetDaftPicks(round, 2);
    // A pick traded out of the league, or to a club that no longer plays,
    // stays with the club the order names.
    const CTeam* club = DATABASE::GetTeam(owner);
    if (club && club->IsActive() && club->GetLeagueId() == holder->GetLeagueId())
        return owner;
    return named;
}

int CDraft::GetClockOwner(const CLeague* league) const
{
    if (!IsRunningToday())
        return -1;
    return GetPickOwner(m_usRound * m_usPicksPerRound + m_usPick, league);
}

bool CDraft::IsRunningToday() const
{
    return !IsThrough() && m_dateDraft.isValid() && m_dateDraft == CPerson::Today();
}

QList<CLeague*> CDraft::GetSharingLeagues(const CLeague* league) const
{
    QList<CLeague*> out;
    for (CLeague* l : g_Leagues)
        if (out.size() < 2 && l && l != league && l->IsActive() &&
            (l->GetDraftOneId() == m_iId || l->GetDraftTwoId() == m_iId))
            out.append(l);
    return out;
}

void CDraft::Conclude(const CTeam* managerClub, const CLeague* league, const CPersonnel* manager)
{
    if (managerClub)
        PostDraftConcludedNews(managerClub, GetName());
    if (!m_bInitialDraft && !m_bExpansionDraft && g_pDatabase)
    {
        QList<const CLeague*> leagues;
        if (league)
            leagues.append(league);
        for (const CLeague* l : GetSharingLeagues(league))
            leagues.append(l);
        const QDate today = CPerson::Today();
        for (const CLeague* l : leagues)
            g_pDatabase->PostponeEvent(today, l->GetDraftTwoId() == m_iId ? 23 : 2, l->GetId(), true, 2);
    }
    FinishDraft(manager);
}
