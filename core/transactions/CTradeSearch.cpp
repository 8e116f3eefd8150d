// The day's trade search of a league: when it runs, how many deals it may
// make, which builder it tries, the random choices the builders share and
// the indexes that keep the search from walking the whole world.
#include "core/transactions/CTradeSearch.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "core/team/ClubRightsList.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/CTransferSearch.h"
#include "core/world/CWorld.h"

#include <algorithm>
#include <cmath>

namespace TradeSearchLocal
{
// Halves go up, so 2.5 gives 3 and -2.5 gives -2. The result stays a real, and the caller compares
// its integer draw with it directly.
double RoundHalfUpReal(double x)
{
    return std::floor(x + 0.5);
}

// One attempt when the draw (0..scale-1, by one real) is below the rounded bound.
int OneAttemptIf(int scale, double bound)
{
    // The chance is the rounded bound over the scale. With scale 1000 and bound 160.4 the bound
    // becomes 160, draws 0 to 159 succeed and the chance is 16 percent. A bound at or above the
    // scale succeeds on every draw below the scale, but still gives just one attempt.
    const int draw = static_cast<uint16_t>(static_cast<int>(scale * g_Random.NextReal()));
    return draw < RoundHalfUpReal(bound) ? 1 : 0;
}

// The deal count of a deadline or draft day: the integer part of F n (base + spread u).
int DayCount(double fn, double base, double spread)
{
    // The cast drops the fraction. With fn 30, base 0.7 and spread 0.7 the count runs from 21 at a
    // draw of 0 up to about 42, so these days may bring many deals where the other rows give one
    // at most.
    return static_cast<int>(fn * (base + spread * g_Random.NextReal()));
}

// The rows shared by the trade search and the second pass of the transfer search.
int TradeRows(bool pass, CTradeSearch::Window window, int d, double f, int n, bool firstOfJuly)
{
    // The second pass gets a quarter of the first pass's expected activity. The 1 July extra keeps
    // the same ratio, 2 against 8.
    const double q = pass ? 4.0 : 1.0;
    const double fn = f * n;
    int attempts = 0;
    switch (window)
    {
    // d plays no part in this row. With fn 30 the bound is 300 of 1000 in the first pass and 75 of
    // 1000 in the second.
    case CTradeSearch::Window::NoDeadline:
        return OneAttemptIf(1000, fn / 0.1 / q);
    // Activity climbs as the deadline nears. With fn 30 in the first pass, 22 or more days out
    // gives 16 percent, 12 to 21 days gives 60 percent, and 1 to 11 days has a bound of 117 of
    // 100, a sure attempt. Day 0 switches to a count. The tests run from far to near, so their
    // order matters.
    case CTradeSearch::Window::InSeason:
        if (d >= 22)
            attempts = OneAttemptIf(1000, fn / 0.187 / q);
        else if (d >= 12)
            attempts = OneAttemptIf(100, 2 * fn / q);
        else if (d >= 1)
            attempts = OneAttemptIf(100, 3.9 * fn / q);
        else if (d == 0)
            attempts = DayCount(fn / q, 0.7, 0.7);
        // The extra is added on top of the row's own result, which is why the in-season rows
        // collect into attempts instead of returning at once. The other two windows return without
        // it.
        if (firstOfJuly)
            attempts += pass ? 2 : 8;
        return attempts;
    case CTradeSearch::Window::OffSeason:
        // Here d counts down to the draft, and there is no separate row for the last days before
        // it as there is in season. With fn 30 in the first pass, draft day gives 9 to about 18
        // deals.
        if (d >= 8)
            return OneAttemptIf(1000, fn / 0.187 / q);
        if (d >= 1)
            return OneAttemptIf(100, 2 * fn / q);
        if (d == 0)
            return DayCount(fn / q, 0.3, 0.3);
        return 0;
    }
    return 0;
}

// The window of a league's deadline today, and the days left in it.
CTradeSearch::Window WindowOf(const CLeague& league, bool hasDeadline, const QDate& deadline, int& d)
{
    const QDate today = CPerson::Today();
    // Without a deadline the season and the draft are not looked at, and d is set to 0 as a mere
    // filler.
    if (!hasDeadline)
    {
        d = 0;
        return CTradeSearch::Window::NoDeadline;
    }
    // Until the last game date the window stays in season even when the deadline has passed. d is
    // then negative, which the attempt functions turn into no attempts.
    if (today < league.GetLastGameDate())
    {
        d = static_cast<int>(today.daysTo(deadline));
        return CTradeSearch::Window::InSeason;
    }
    // A league whose draft is not found uses 30 June of the current year as its end date. From the
    // day after the end date d is negative and the off-season gives no attempts.
    const CDraft* draft = DATABASE::GetDraft(league.GetDraftOneId());
    const QDate end = draft ? draft->GetDate() : QDate(today.year(), 6, 30);
    d = static_cast<int>(today.daysTo(end));
    return CTradeSearch::Window::OffSeason;
}

bool IsFirstOfJuly()
{
    const QDate today = CPerson::Today();
    return today.month() == 7 && today.day() == 1;
}

// False as well when there is no current world.
bool OnlineWorld()
{
    return CurrentWorld() && CurrentWorld()->m_bOnlineLeague;
}
} // namespace TradeSearchLocal

CTradeSearch::CTradeSearch() = default;
CTradeSearch::~CTradeSearch() = default;

// A passed deadline or draft stops everything, the 1 July extra included, because the test comes
// before the table. NoDeadline is exempt since its d has no meaning.
int CTradeSearch::TradeAttempts(bool pass, Window window, int d, double f, int n, bool firstOfJuly)
{
    if (window != Window::NoDeadline && d < 0)
        return 0;
    return TradeSearchLocal::TradeRows(pass, window, d, f, n, firstOfJuly);
}

int CTradeSearch::TransferAttempts(bool pass, Window window, int d, double f, int n, bool firstOfJuly)
{
    using namespace TradeSearchLocal;
    if (window != Window::NoDeadline && d < 0)
        return 0;
    // Bids for trading-block players follow the trade table, already divided by four there. The
    // rows below serve the first pass alone.
    if (pass)
        return TradeRows(pass, window, d, f, n, firstOfJuly);
    const double fn = f * n;
    int attempts = 0;
    switch (window)
    {
    case Window::NoDeadline:
        return OneAttemptIf(1000, fn / 0.2);
    // The one-attempt rows use half the trade search's bounds: 0.374 is twice 0.187, and 1.95 is
    // half of 3.9. The last branch means day 0, as negative values have already returned. With fn
    // 30 it gives 10 to about 19 deals.
    case Window::InSeason:
        if (d >= 22)
            attempts = OneAttemptIf(1000, fn / 0.374);
        else if (d >= 12)
            attempts = OneAttemptIf(100, fn);
        else if (d >= 1)
            attempts = OneAttemptIf(100, 1.95 * fn);
        else
            attempts = DayCount(fn, 0.35, 0.3);
        if (firstOfJuly)
            attempts += 8;
        return attempts;
    case Window::OffSeason:
        // Buying stops for the off-season once the draft is fewer than 22 days away, whereas the
        // trade table runs on to draft day.
        return d >= 22 ? OneAttemptIf(1000, fn / 0.374) : 0;
    }
    return 0;
}

bool CTradeSearch::Prepare(CLeague* league, bool pass)
{
    return PrepareSearch(league, pass, false);
}

// Same preparation, but with the transfer deadline and the transfer table. CTradeSearch::Prepare
// is not virtual, so the type of the variable decides which one runs.
bool CTransferSearch::Prepare(CLeague* league, bool pass)
{
    return PrepareSearch(league, pass, true);
}

// Resets what an earlier pass left behind, so one object can serve both passes. m_pManager is left
// as it is. A null league ends with no clubs and no attempts, and the result is still true.
bool CTradeSearch::PrepareSearch(CLeague* league, bool pass, bool transfers)
{
    using namespace TradeSearchLocal;
    m_pLeague = league;
    m_lTeams.clear();
    m_vContractRoom.clear();
    m_iAttempts = 0;
    // Dropping the flag is enough for m_hRightsPlayers, which is cleared and refilled on the next
    // use.
    m_bRightsIndexed = false;
    m_hContractOrRights.clear();
    m_hSortedRosters.clear();
    m_vBestPositions.clear();
    if (!league)
        return true;
    league->GetTeams(m_lTeams);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    int d = 0;
    // A league without rules counts as one without a deadline.
    const bool hasDeadline =
        rules && (transfers ? rules->HasTransferDeadline() : rules->HasTradingDeadline());
    const QDate deadline =
        rules ? (transfers ? rules->GetTransferDeadlineDate() : rules->GetTradingDeadlineDate()) : QDate();
    const Window window = WindowOf(*league, hasDeadline, deadline, d);
    // Divided as a real, so low frequencies are not lost: a frequency of 15 gives 0.5, and with 30
    // clubs fn is 15.
    const double f = league->m_iTradeFrequency / 30.0;
    m_iAttempts = transfers ? TransferAttempts(pass, window, d, f, m_lTeams.size(), IsFirstOfJuly())
                            : TradeAttempts(pass, window, d, f, m_lTeams.size(), IsFirstOfJuly());
    // The first pass may have changed the offers, so the set is read anew for each pass. The
    // rosters and rights were already forgotten above, hence no afterDeal.
    RefreshOfferedPlayers();
    return true;
}

void CTradeSearch::RunLeagueDay(CLeague* league, const CPersonnel* manager)
{
    if (!league || !league->IsActive() || !league->IsFullyManaged() ||
        league->m_iSeasonPhase == CLeague::PhasePlayoffs)
        return;
    // Transfers are prepared after the trades are done, with a search object of their own, and so
    // work on the rosters and offers the trades left.
    RunTradeSearch(league, manager);
    CTransferSearch::RunTransferSearch(league, manager);
}

void CTradeSearch::RunTradeSearch(CLeague* league, const CPersonnel* manager)
{
    using namespace TradeSearchLocal;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules || !rules->m_bTrading)
        return;
    // Deadline day itself is still open for the first pass.
    const QDate today = CPerson::Today();
    if (rules->HasTradingDeadline() && today > rules->GetTradingDeadlineDate())
        return;

    CTradeSearch search;
    search.m_pManager = manager;
    search.Prepare(league, false);
    // One flag per builder. A builder that fails is switched off for the rest of the pass; one
    // that succeeds stays on and may be drawn again.
    bool on[11];
    std::fill(std::begin(on), std::end(on), true);
    uint16_t i = 0;
    // Ends when the deals are made or no builder is left. A draw that hits a switched-off builder,
    // or loses the half chance below, costs no attempt and switches nothing off.
    while (i < search.m_iAttempts && std::any_of(std::begin(on), std::end(on), [](bool b) { return b; }))
    {
        // The draw may reach the upper end, so k can be 11; the test below keeps it from indexing
        // past the flags.
        const int k = static_cast<int>(g_Random.NextRealUpTo(11.0));
        if (k > 10 || !on[k])
            continue;
        // The top-player builders are tried only half as often.
        if ((k == 1 || k == 3 || k == 5 || k == 7 || k == 9) && g_Random.NextReal() >= 0.5)
            continue;
        bool made = false;
        // The forward cases turn k into a position: 5, 7 and 9 give 3, 4 and 5 for top forwards,
        // and 6, 8 and 10 give the same three for depth.
        switch (k)
        {
        case 0:
            made = search.KiTradeFromTradingBlock(league);
            break;
        case 1:
            made = search.KiTradeForGoalie(league);
            break;
        case 2:
            made = search.KiTradeForBackupGoalie(league);
            break;
        case 3:
            made = search.KiTradeForTopDefenceman(league);
            break;
        case 4:
            made = search.KiTradeForDefenceDepth(league);
            break;
        case 5:
        case 7:
        case 9:
            made = search.KiTradeForTopForward(league, 3 + (k - 5) / 2);
            break;
        default:
            made = search.KiTradeForForwardDepth(league, 3 + (k - 6) / 2);
            break;
        }
        if (made)
            ++i;
        else
            on[k] = false;
    }

    // Proposals to human clubs are not made in an online world.
    if (OnlineWorld())
        return;
    // Stricter than the first pass: on deadline day computer clubs may still trade, but no
    // proposal goes out to a human club.
    if (rules->HasTradingDeadline() && !(today < rules->GetTradingDeadlineDate()))
        return;
    // Prepared again because this pass has its own attempt count and the deals above changed the
    // clubs. Each attempt is used up whether or not a proposal comes of it.
    search.Prepare(league, true);
    for (int n = 0; n < search.m_iAttempts; ++n)
        search.KiProposeTradeToHuman(league);
}

void CTransferSearch::RunTransferSearch(CLeague* league, const CPersonnel* manager)
{
    using namespace TradeSearchLocal;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules || !rules->m_bBuyPlayers)
        return;
    if (IsHistoricalGame())
        return;
    const QDate today = CPerson::Today();
    if (rules->HasTransferDeadline() && today > rules->GetTransferDeadlineDate())
        return;

    CTransferSearch search;
    search.m_pManager = manager;
    search.Prepare(league, false);
    // Flags as in the trade search, for goalie, defenceman and three forward positions. k of 2, 3
    // and 4 becomes position 3, 4 and 5.
    bool on[5] = {true, true, true, true, true};
    uint16_t i = 0;
    while (i < search.m_iAttempts && std::any_of(std::begin(on), std::end(on), [](bool b) { return b; }))
    {
        const int k = static_cast<int>(g_Random.NextRealUpTo(5.0));
        if (k > 4 || !on[k])
            continue;
        bool made = false;
        if (k == 0)
            made = search.KiBuyGoalie(league);
        else if (k == 1)
            made = search.KiBuyDefenceman(league);
        else
            made = search.KiBuyForward(league, k + 1);
        if (made)
            ++i;
        else
            on[k] = false;
    }

    if (OnlineWorld())
        return;
    // As with trades, the pass that bids for trading-block players ends a day earlier than the
    // first.
    if (rules->HasTransferDeadline() && !(today < rules->GetTransferDeadlineDate()))
        return;
    if (!league->CheckTradingBlock())
        return;
    search.Prepare(league, true);
    for (int n = 0; n < search.m_iAttempts; ++n)
        search.KiBidForTradingBlockPlayer(league);
}

// --- Random choices ---

template <class T> T* CTradeSearch::PickOne(const QList<T*>& eligible)
{
    // With 4 items and a draw of 0.6 the index is 2, the third item. An empty list still uses up a
    // draw, and gives null.
    const int j = static_cast<uint16_t>(static_cast<int>(g_Random.NextReal() * eligible.size()));
    return j < eligible.size() ? eligible.at(j) : nullptr;
}

// A human club counts as well once its trades are handed to the AI.
bool CTradeSearch::ComputerTrades(const CTeam* t)
{
    return t && (!t->m_bHumanManaged || t->IsAiInCharge(CTeam::AiTrades));
}

template <class Eligible> CTeam* CTradeSearch::PickOneTeam(Eligible eligible)
{
    // The eligible clubs marked and counted, the chosen one found again in the
    // list's order: the choice PickOne makes of the same list, without
    // building it.
    m_vEligible.resize(static_cast<size_t>(m_lTeams.size()));
    int n = 0;
    for (qsizetype i = 0; i < m_lTeams.size(); ++i)
    {
        // The test runs once per club, and every mark is overwritten here, so nothing from an
        // earlier choice survives the resize.
        const bool in = eligible(m_lTeams.at(i));
        m_vEligible[static_cast<size_t>(i)] = in ? 1 : 0;
        n += in ? 1 : 0;
    }
    int j = static_cast<uint16_t>(static_cast<int>(g_Random.NextReal() * n));
    if (j >= n)
        return nullptr;
    // j counts down at marked clubs only, because the mark is tested first. With marks 1, 0, 1, 1
    // and a draw of 0.5, n is 3 and j starts at 1: the first club lowers it to 0, the second is
    // passed over and the third is chosen.
    for (qsizetype i = 0; i < m_lTeams.size(); ++i)
        if (m_vEligible[static_cast<size_t>(i)] && j-- == 0)
            return m_lTeams.at(i);
    return nullptr;
}

namespace TradeSearchLocal
{
// A club's mark as TeamMarks::Value gives it, read in place for a numbered club.
int MarkOf(const TeamMarks& marks, const CTeam* t)
{
    return t->m_iId >= 0 ? marks.ValueOfNumber(t->m_iId, 0) : marks.Value(t, 0);
}
} // namespace TradeSearchLocal

// Needs the marks set by MarkClubs. The human test looks at the manager alone, so a human club
// that leaves its trades to the AI is not found with human false.
CTeam* CTradeSearch::PickCandidateTeam(bool human)
{
    using TradeSearchLocal::MarkOf;
    return PickOneTeam([&](const CTeam* t)
                       { return MarkOf(m_Candidates, t) != 0 && t->m_bHumanManaged == human; });
}

// MarkClubs starts clubs without contract room as tried, so they are no partners either. Each
// SetTried narrows the next pick until nothing is left and the result is null.
CTeam* CTradeSearch::PickPartnerTeam(const CTeam* x)
{
    using TradeSearchLocal::MarkOf;
    return PickOneTeam([&](const CTeam* t)
                       { return MarkOf(m_Tried, t) == 0 && t != x && ComputerTrades(t); });
}

CPlayer* CTradeSearch::PickTradingBlockPlayer(const CTeam* t)
{
    const CLeague* league = t ? t->GetLeague() : nullptr;
    if (!league)
        return nullptr;
    QList<CPlayer*> eligible;
    // The club's own league supplies the block. A player already named in a live offer is passed
    // over, so two offers do not compete for him.
    for (CPlayer* p : league->m_lTradingBlock)
        if (p && p->GetFranchiseTeamId() == t->m_iId && !m_setOfferedPlayers.contains(p->m_iId))
            eligible.append(p);
    return PickOne(eligible);
}

// The buyer's own league is not ruled out and may be picked like any other. A league missing from
// m_hMarketMark reads as unmarked.
CLeague* CTransferSearch::PickMarketLeague(const CLeague* league)
{
    if (!league)
        return nullptr;
    const QDate today = CPerson::Today();
    QList<CLeague*> eligible;
    for (CLeague* m : g_Leagues)
    {
        if (!m || !m->IsActive() || !m->IsFullyManaged() || m->m_bMarketExcluded ||
            m_hMarketMark.value(m, 0.0) != 0.0)
            continue;
        const CRules* rules = DATABASE::GetLeagueRules(m);
        if (!rules || !rules->m_bBuyPlayers)
            continue;
        // On its deadline day a foreign market is already closed.
        if (rules->HasTransferDeadline() && !(today < rules->GetTransferDeadlineDate()))
            continue;
        // A market whose good players earn more than this league's best, or
        // whose best players are below this league's weakest, is no market.
        if (m->m_aiContractBasis[1] > league->m_aiContractBasis[0])
            continue;
        if (m->m_iUpperValueThreshold < league->m_iLowerValueThreshold)
            continue;
        eligible.append(m);
    }
    return PickOne(eligible);
}

CTeam* CTransferSearch::PickCounterpartTeam(const CTeam* x, const CLeague* market, bool sameLeague,
                                            const CPlayer* p)
{
    QList<CTeam*> candidates;
    // Inside the league the prepared club list serves; otherwise all clubs are filtered by the
    // market's id, and a null market leaves no candidates.
    if (sameLeague)
        candidates = m_lTeams;
    else
        for (CTeam* t : g_Teams)
            if (t && market && t->m_iLeagueId == market->GetId())
                candidates.append(t);
    QList<CTeam*> eligible;
    // With p null the test for room to add a player is left out.
    for (CTeam* t : std::as_const(candidates))
        if (t->IsActive() && !IsTried(t) && t != x && ComputerTrades(t) && (!p || t->CanAddPlayer(p)))
            eligible.append(t);
    return PickOne(eligible);
}

// --- Marks and indexes ---

void CTradeSearch::MarkCandidates(bool humanTraders)
{
    // Cleared before to force a fresh count, and after so that a later MarkTradeCandidates does
    // not reuse it.
    m_vContractRoom.clear();
    MarkClubs(humanTraders);
    m_vContractRoom.clear();
}

void CTradeSearch::MarkTradeCandidates()
{
    MarkClubs(false);
}

void CTradeSearch::MarkClubs(bool humanTraders)
{
    // A size that differs from the club list means not counted; that is the state after a clear.
    // Otherwise the earlier answers are reused. RefreshOfferedPlayers does not drop them.
    if (m_vContractRoom.size() != static_cast<size_t>(m_lTeams.size()))
    {
        m_vContractRoom.clear();
        for (const CTeam* t : std::as_const(m_lTeams))
            m_vContractRoom.push_back(t->HasContractSlots(1) ? 1 : 0);
    }
    // Both marks start afresh as exact opposites. A club without room is neither a candidate nor
    // an untried partner. During the walk they part ways, as ClearCandidate and SetTried each
    // change one alone.
    m_Candidates.Clear();
    m_Tried.Clear();
    for (qsizetype i = 0; i < m_lTeams.size(); ++i)
    {
        const CTeam* t = m_lTeams.at(i);
        bool candidate = m_vContractRoom[static_cast<size_t>(i)] != 0;
        // These clubs become candidates even with no contract slot free.
        if (humanTraders && t->m_bHumanManaged && !t->IsAiInCharge(CTeam::AiTrades))
            candidate = true;
        m_Candidates.Insert(t, candidate ? 1 : 0);
        m_Tried.Insert(t, candidate ? 0 : 1);
    }
}

void CTradeSearch::RefreshOfferedPlayers(bool afterDeal)
{
    if (afterDeal)
    {
        // A deal moves players, rights and ratings, so everything derived from them is forgotten
        // here and built again when next asked for.
        m_bRightsIndexed = false;
        m_hContractOrRights.clear();
        m_hSortedRosters.clear();
        m_vBestPositions.clear();
    }
    // Rebuilt from nothing, so players of offers since freed or rejected become available again.
    m_setOfferedPlayers.clear();
    for (const CTradeOffer* offer : g_TradeOffers)
    {
        // Every state but free and rejected keeps its players tied up. Players and rights of both
        // sides count; picks do not.
        if (!offer || offer->GetState() == CTradeOffer::StateFree ||
            offer->GetState() == CTradeOffer::StateRejected)
            continue;
        for (const QVector<int>* list : {&offer->m_vecProposerPlayers, &offer->m_vecPartnerPlayers,
                                         &offer->m_vecProposerRights, &offer->m_vecPartnerRights})
            for (int id : *list)
                m_setOfferedPlayers.insert(id);
    }
}

void CTradeSearch::SortRoster(CTeam* club, bool (*compare)(const CPlayer*, const CPlayer*))
{
    if (!club)
        return;
    const QList<CPlayer*>& roster = club->m_lPlayers;
    // One sort is remembered per club. Asking for another comparator sorts again and replaces it,
    // so switching back costs a further sort.
    const auto it = m_hSortedRosters.constFind(club->m_iId);
    // The same players in the same places: nothing was added, removed or
    // moved since this search's sort, and the ratings do not move within a
    // search but by a deal, which forgets the sorts.
    if (it != m_hSortedRosters.constEnd() && it->compare == compare &&
        std::equal(it->players.begin(), it->players.end(), roster.cbegin(), roster.cend()))
        return;
    // Null entries go first, so the comparator is not handed one. The roster reference still names
    // the live list, and the copy stored below holds the sorted order.
    club->m_lPlayers.removeAll(nullptr);
    SortPlayers(club->m_lPlayers, compare);
    m_hSortedRosters.insert(club->m_iId, {compare, std::vector<CPlayer*>(roster.cbegin(), roster.cend())});
}

bool CTradeSearch::IsAvailable(const CPlayer* p) const
{
    return p && !p->HasTryoutContract() && !m_setOfferedPlayers.contains(p->m_iId);
}

// A null player counts as reluctant. A null club skips just the dislike test, and a player without
// a contract skips the clause tests.
bool CTradeSearch::IsReluctant(const CPlayer* p, const CTeam* club)
{
    if (!p)
        return true;
    const CContract* c = p->GetContract();
    return p->GetRosterStatus() == RosterInjuredReserve ||
           p->GetFavouriteTeamId() == p->GetFranchiseTeamId() ||
           (club && p->GetDislikedTeamId() == club->m_iId) ||
           (c &&
            (c->m_bNoTradeClause || c->m_bNoMovementClause || c->GetKind() == CContract::KindEntryLevel)) ||
           p->m_bTraded;
}

bool CTradeSearch::IsProspectOf(const CPlayer* p, const CTeam* club) const
{
    // The age limit is strict: 24 passes, 25 does not.
    if (!p || !club || !m_pLeague || p->GetRightsHolder(m_pLeague->GetId()) != club->m_iId ||
        p->GetAge() >= 25 || !IsAvailable(p))
        return false;
    // A player already with the club, or a league with junior type -1, needs no look at other
    // leagues.
    if (p->GetFranchiseTeamId() == club->m_iId || m_pLeague->GetJuniorType() == -1)
        return true;
    // A junior club's claim on a player only counts when no stronger league holds one.
    for (int l = 0; l < p->GetRightsCount(); ++l)
    {
        // The rights slots are numbered by league. The comparison is strict, so this league itself
        // and others of equal value do not block the claim.
        const CLeague* other = DATABASE::GetLeague(l);
        if (other && p->GetRightsHolder(l) >= 0 && other->m_dLeagueValue > m_pLeague->m_dLeagueValue)
            return false;
    }
    return true;
}

void CTradeSearch::BuildRightsIndex()
{
    m_hRightsPlayers.clear();
    // These lists contain rights players, so they go together with the index they were merged
    // from.
    m_hContractOrRights.clear();
    // Set before the league test: without a league the index counts as built and stays empty.
    m_bRightsIndexed = true;
    if (!m_pLeague)
        return;
    const int league = m_pLeague->GetId();
    // Each club's own index of rights names them: the search reads those
    // instead of every record a long career has made.
    for (const CTeam* club : g_Teams)
    {
        if (!club || club->m_vRightsIds.isEmpty())
            continue;
        const QList<CPlayer*> held = ClubRightsList(*club, league, true);
        // Clubs holding nothing get no entry; RightsPlayers answers for them with its shared empty
        // list.
        if (!held.isEmpty())
            m_hRightsPlayers[club->m_iId] = held;
    }
}

const QVector<CPlayer*>& CTradeSearch::RightsPlayers(const CTeam* club)
{
    if (!m_bRightsIndexed)
        BuildRightsIndex();
    static const QVector<CPlayer*> none;
    const auto it = m_hRightsPlayers.constFind(club ? club->m_iId : -1);
    return it == m_hRightsPlayers.constEnd() ? none : *it;
}

// The reference points into the hash. A call for another club may insert and rehash, and
// RefreshOfferedPlayers(true) clears the table, so do not keep it past either.
const QVector<CPlayer*>& CTradeSearch::ContractOrRightsPlayers(const CTeam* club)
{
    static const QVector<CPlayer*> none;
    if (!club || !m_pLeague)
        return none;
    if (!m_bRightsIndexed)
        BuildRightsIndex();
    auto it = m_hContractOrRights.find(club->m_iId);
    if (it != m_hContractOrRights.end())
        return *it;
    // The club's organisation and, where the league uses rights, its rights
    // players: merged in player-list order, each once.
    QVector<CPlayer*> players;
    for (int id : club->m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bRetired && p->GetContract())
            players.append(p);
    }
    const CRules* rules = DATABASE::GetLeagueRules(m_pLeague);
    // A player can be under contract and on the rights list at once, hence the test for
    // duplicates.
    if (rules && rules->HasLeagueRights())
        for (CPlayer* p : RightsPlayers(club))
            if (!players.contains(p))
                players.append(p);
    // Organisation ids 40 and 12 with rights players 25 and 12 come out as 12, 25, 40, whatever
    // order the sources had.
    std::stable_sort(players.begin(), players.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->m_iId < b->m_iId; });
    return *m_hContractOrRights.insert(club->m_iId, players);
}
