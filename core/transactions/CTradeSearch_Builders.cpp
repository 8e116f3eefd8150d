// The computer clubs' trades of the day: a club with a need finds a partner
// who can spare a player, and the player it gives in return.
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/news/TradeNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/CTradeSearch.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace TradeSearchBuildersLocal
{
// Finds the two players for a computer trade and hands them to ComposeTrade, or writes a bid to a
// human club itself. The six need searches all run through KiTradeForNeed, where a NeedRule built
// from this enum settles which players count and how good they must be. In trades between computer
// clubs an outer loop draws the club and an inner one its partner, and the first pair found ends
// the call. Offered players and candidate marks are state of the search object, so the searches
// renew them before drawing a club. RosterPlayerInReturn re-sorts the club's roster in place, so
// no caller may rely on its order afterwards.
enum class Need
{
    Goalie,
    BackupGoalie,
    TopDefence,
    DefenceDepth,
    TopForward,
    ForwardDepth
};

// Built anew for each search, but bestPositions refers to a vector of the search object, so
// positions read in one search serve the next. The rule must not outlive that object.
struct NeedRule
{
    Need need;
    int position; // forwards: 3 left wing, 4 centre, 5 right wing
    bool Goalies() const { return need == Need::Goalie || need == Need::BackupGoalie; }
    bool Depth() const { return need == Need::DefenceDepth || need == Need::ForwardDepth; }
    // The player group the club is short of.
    bool InGroup(const CPlayer& p) const
    {
        // The goalie and defence tests come first, so position is read for the two forward needs
        // alone; the other searches pass 0 for it.
        if (Goalies())
            return !p.IsSkater();
        if (need == Need::TopDefence || need == Need::DefenceDepth)
            return p.IsDefenceman();
        return BestPosition(p) == position;
    }
    // A forward's best position, read once per player for the search: the
    // walk asks for it again with every partner club it weighs, and the
    // forward builders after it ask again until a deal is made.
    int BestPosition(const CPlayer& p) const
    {
        // A negative id cannot be an index: cast to size_t, -1 would become a huge number. Such a
        // player is read afresh without being stored.
        if (p.m_iId < 0)
            return p.GetBestPosition();
        const auto at = static_cast<size_t>(p.m_iId);
        // Grows to the size of the player list at once, so that later ids rarely force another
        // resize. With 5000 players, id 120 gives 5000 entries and id 6000 gives 6001.
        if (at >= bestPositions.size())
            bestPositions.resize(std::max(at + 1, static_cast<size_t>(g_Players.size())), kNotRead);
        if (bestPositions[at] == kNotRead)
            bestPositions[at] = static_cast<signed char>(p.GetBestPosition());
        return bestPositions[at];
    }
    // Fills the entries whose player has not been read yet. Positions are stored as signed char,
    // so they must fit that range and differ from this mark.
    static constexpr signed char kNotRead = -2;
    std::vector<signed char>& bestPositions;
    // The level a spare or wanted player must be above.
    double Level() const
    {
        switch (need)
        {
        case Need::Goalie:
        case Need::TopForward:
            return 7.5;
        case Need::BackupGoalie:
            return 6.0;
        case Need::TopDefence:
            return 8.0;
        // Both depth needs land here, with the same 6.5 that KiTradeForNeed uses when it counts a
        // club's good players.
        default:
            return 6.5;
        }
    }
    // How far from the end the walk for a returning player stops.
    int KeepAtEnd() const { return Depth() || need == Need::BackupGoalie ? 10 : 3; }
    // The goalie builder gives any skater, whatever the ages allow.
    bool AgeTestForGiven() const { return need != Need::Goalie; }
};

// The figure depends on the viewer, so two clubs may rate one player differently. Pass the club
// whose judgement counts at that step.
double Ability(const CPlayer* p, const CTeam* viewer)
{
    return p->GetAbilityAsSeenBy(viewer, nullptr);
}

double Potential(const CPlayer* p, const CTeam* viewer)
{
    return p->GetPotentialAsSeenBy(viewer, nullptr);
}

// The club's three best prospects by potential stay whatever happens.
QList<CPlayer*> KeptProspects(CTradeSearch& search, CTeam* club)
{
    // Leaves the roster sorted by potential; a caller that needs another order must sort again.
    // The list returned is a copy and outlasts that sort, and a roster of fewer than three gives
    // what it has.
    search.SortRoster(club, ComparePlayerPotentialDesc);
    return club->m_lPlayers.mid(0, 3);
}

int StrategyShare(uint16_t strategy, double draw)
{
    // Strategy 1 with a draw of 0.4 gives 1, since 0.4 is below 0.5; a draw of 0.6 gives 0. A
    // strategy above 2 has share 0, so no draw from 0 up succeeds.
    const double share = strategy == 0 ? 0.25 : strategy == 1 ? 0.5 : strategy == 2 ? 0.75 : 0.0;
    return draw < share ? 1 : 0;
}
} // namespace TradeSearchBuildersLocal

namespace TradeSearchBuildersLocal
{
// The rebuilding partner asks for a prospect: the one of lowest potential above
// the bar, never one of the club's two best.
CPlayer* ProspectInReturn(CTradeSearch& search, CTeam* club, const CTeam* viewer, double bar,
                          const std::function<bool(const CPlayer&)>& fits)
{
    // The two highest potentials among the fitting prospects, whether or not they pass the bar.
    // They are needed after the loop to tell whether the chosen one is among the best two.
    double p1 = 0, p2 = 0;
    CPlayer* chosen = nullptr;
    double chosenPotential = 0;
    for (CPlayer* p : search.RightsPlayers(club))
    {
        if (!search.IsProspectOf(p, club) || !fits(*p))
            continue;
        const double pot = Potential(p, viewer);
        if (pot > p1)
        {
            p2 = p1;
            p1 = pot;
        }
        else if (pot > p2)
            p2 = pot;
        // Keeps the lowest potential that still lies above the bar, so the club parts with as
        // little as the deal allows.
        if (pot > bar && (!chosen || pot < chosenPotential))
        {
            chosen = p;
            chosenPotential = pot;
        }
    }
    // With potentials 8.5, 8.0 and 7.6 and a bar of 7.5, the choice is 7.6, below the second best,
    // and he may go. With 8.5 and 8.0 alone the choice equals the second best and nobody is given.
    // A single prospect is refused too, as p2 is then still 0.
    if (chosen && chosenPotential >= p2)
        return nullptr;
    return chosen;
}

// A player of the club's roster it can give: from its weakest up, not one of
// its kept prospects, better than the bar as the viewer sees him.
CPlayer* RosterPlayerInReturn(CTradeSearch& search, CTeam* club, const CTeam* viewer, double bar,
                              int keepAtEnd, const std::function<bool(const CPlayer&)>& fits)
{
    // Must be taken before the next sort, because it sorts the same roster by potential.
    const QList<CPlayer*> kept = KeptProspects(search, club);
    search.SortRoster(club, ComparePlayerAbilityAsc);
    const QList<CPlayer*> roster = club->m_lPlayers;
    // A roster no longer than keepAtEnd gives a limit of zero or less, so the loop does not run
    // and the result is null.
    for (int i = 0; i < roster.size() - keepAtEnd; ++i)
    {
        CPlayer* p = roster.at(i);
        if (kept.contains(p) || Ability(p, viewer) <= bar || !search.IsAvailable(p) || !fits(*p))
            continue;
        return p;
    }
    return nullptr;
}
} // namespace TradeSearchBuildersLocal

// The need travels as an int and is cast back to the enum in KiTradeForNeed, so a caller must pass
// a value of that enum.
bool CTradeSearch::KiTradeForGoalie(CLeague* league)
{
    return KiTradeForNeed(league, int(TradeSearchBuildersLocal::Need::Goalie), 0);
}

bool CTradeSearch::KiTradeForBackupGoalie(CLeague* league)
{
    return KiTradeForNeed(league, int(TradeSearchBuildersLocal::Need::BackupGoalie), 0);
}

bool CTradeSearch::KiTradeForTopDefenceman(CLeague* league)
{
    return KiTradeForNeed(league, int(TradeSearchBuildersLocal::Need::TopDefence), 0);
}

bool CTradeSearch::KiTradeForDefenceDepth(CLeague* league)
{
    return KiTradeForNeed(league, int(TradeSearchBuildersLocal::Need::DefenceDepth), 0);
}

bool CTradeSearch::KiTradeForTopForward(CLeague* league, int position)
{
    return KiTradeForNeed(league, int(TradeSearchBuildersLocal::Need::TopForward), position);
}

bool CTradeSearch::KiTradeForForwardDepth(CLeague* league, int position)
{
    return KiTradeForNeed(league, int(TradeSearchBuildersLocal::Need::ForwardDepth), position);
}

// Returns true once a pair has gone to ComposeTrade, which reports nothing back: it may still
// reject or free the offer. False means that no candidate club found a deal.
bool CTradeSearch::KiTradeForNeed(CLeague* league, int need, int position)
{
    using namespace TradeSearchBuildersLocal;
    CTradeSearch& search = *this;
    const NeedRule rule{Need(need), position, m_vBestPositions};
    // The offered players must be current before a club is judged, since a best player found in
    // that set is disregarded below.
    RefreshOfferedPlayers();
    MarkTradeCandidates();
    const double level = rule.Level();
    while (CTeam* a = PickCandidateTeam(false))
    {
        // The need, as the club sees its own players.
        bool needs = false;
        if (rule.Depth())
        {
            int good = 0;
            for (const CPlayer* p : a->m_lPlayers)
                if (p && rule.InGroup(*p) && search.IsAvailable(p) && Ability(p, a) > 6.5)
                    ++good;
            // A club is short with four good defencemen or fewer, or with two good forwards or
            // fewer at the position.
            needs = good < (rule.need == Need::DefenceDepth ? 5 : 3);
        }
        else
        {
            const CPlayer* best = rule.need == Need::Goalie         ? a->GetBestOrganisationGoalie()
                                  : rule.need == Need::BackupGoalie ? a->GetSecondOrganisationGoalie()
                                  : rule.need == Need::TopDefence   ? a->GetBestOrganisationDefenceman()
                                                                    : a->GetBestPlayer(rule.position);
            if (best && m_setOfferedPlayers.contains(best->m_iId))
                best = nullptr; // a player already offered elsewhere is as good as gone
            const double value = best ? Ability(best, a) : 99.0;
            double bar = 8.0;
            // A club of strategy 2 looks for a goalie sooner: with a best of 7.2 it has a need,
            // while the others are content from 7.0 up.
            if (rule.need == Need::Goalie)
                bar = a->m_iStrategy == 2 ? 7.5 : 7.0;
            else if (rule.need == Need::BackupGoalie)
                bar = 6.0;
            else if (rule.need == Need::TopForward)
                bar = 7.5;
            // None of these bars exceeds the rule's level, so the player looked for, who must be
            // above the level in the same club's eyes, betters the one it has.
            needs = value < bar;
        }
        if (!needs)
        {
            ClearCandidate(a);
            continue;
        }

        while (CTeam* b = PickPartnerTeam(a))
        {
            // Can the partner spare one?
            bool spare = false;
            if (rule.Depth())
            {
                int good = 0;
                for (const CPlayer* p : b->m_lPlayers)
                    if (p && rule.InGroup(*p) && search.IsAvailable(p) && Ability(p, b) > 6.5)
                        ++good;
                // The partner needs at least seven good defencemen or five good forwards. After
                // giving one it keeps six or four, still clear of the limits of five and three
                // below which a club is itself short.
                spare = good > (rule.need == Need::DefenceDepth ? 6 : 4);
            }
            else
            {
                // Sorted best first, so the first two of the group met in the walk are the
                // partner's two best.
                search.SortRoster(b, ComparePlayerAbilityDesc);
                const CPlayer* first[2] = {nullptr, nullptr};
                int found = 0;
                for (const CPlayer* p : b->m_lPlayers)
                    if (found < 2 && rule.InGroup(*p) && search.IsAvailable(p))
                        first[found++] = p;
                // A missing player counts as 0, which is below every level, so a partner without a
                // second man fails the first test.
                const double a1 = first[0] ? Ability(first[0], b) : 0;
                const double a2 = first[1] ? Ability(first[1], b) : 0;
                // Two men above the level, or for a club of strategy 0 one who is over 30, which
                // lets it sell an ageing star without a replacement. The backup goalie search does
                // not allow this second way.
                spare =
                    (a1 > level && a2 > level) || (rule.need != Need::BackupGoalie && b->m_iStrategy == 0 &&
                                                   a1 > level && first[0] && first[0]->GetAge() > 30);
            }
            if (!spare)
            {
                SetTried(b);
                continue;
            }
            // The player wanted: the weakest above the level, as the club sees him.
            CPlayer* w = nullptr;
            double wValue = 0;
            for (CPlayer* p : b->m_lPlayers)
            {
                if (!p || !rule.InGroup(*p) || !search.IsAvailable(p) || !a->KiCheckPlayerMinMaxAge(p, false))
                    continue;
                const double v = Ability(p, a);
                if (v > level && (!w || v < wValue))
                {
                    w = p;
                    wValue = v;
                }
            }
            // A reluctant player is let go in about one draw of ten. The draw is made just for
            // such a player, because the test stops early for the rest.
            if (!w || (CTradeSearch::IsReluctant(w, a) && g_Random.NextReal() < 0.9))
            {
                SetTried(b);
                continue;
            }
            // The player given in return: not of the group the club is short of.
            const auto fits = [&](const CPlayer& p)
            { return !rule.InGroup(p) && (!rule.AgeTestForGiven() || a->KiCheckPlayerMinMaxAge(&p, false)); };
            // The given player must be worth more than the wanted one in the club's own eyes: for
            // a wanted 7.6, a roster player above 7.85. A partner of strategy 0 gets a prospect
            // instead, whose potential, not his ability, must be above 7.6.
            CPlayer* g = b->m_iStrategy != 0
                             ? RosterPlayerInReturn(search, a, a, wValue + 0.25, rule.KeepAtEnd(), fits)
                             : ProspectInReturn(search, a, a, wValue, fits);
            if (!g)
            {
                SetTried(b);
                continue;
            }
            search.ComposeTrade(w, g, a, b, league);
            return true;
        }
        ClearCandidate(a);
    }
    return false;
}

// Here the club starts from a player it wants to be rid of and looks for what a partner would
// give. Otherwise the loops run as in KiTradeForNeed.
bool CTradeSearch::KiTradeFromTradingBlock(CLeague* league)
{
    using namespace TradeSearchBuildersLocal;
    RefreshOfferedPlayers();
    MarkTradeCandidates();
    while (CTeam* a = PickCandidateTeam(false))
    {
        CPlayer* x = nullptr;
        double bar = 0;
        for (CPlayer* p : league->m_lTradingBlock)
        {
            if (!p || p->GetFranchiseTeamId() != a->m_iId || !IsAvailable(p) ||
                !a->KiCheckPlayerMinMaxAge(p, false))
                continue;
            const double v = Ability(p, a);
            // Keeps the strongest of the club's players on the block; his ability then is the bar
            // for the return.
            if (!x || v > bar)
            {
                x = p;
                bar = v;
            }
        }
        if (!x)
        {
            ClearCandidate(a);
            continue;
        }
        while (CTeam* b = PickPartnerTeam(a))
        {
            // The age limits are those of the receiving club, although the player comes from the
            // partner's roster.
            const auto fits = [&](const CPlayer& p) { return a->KiCheckPlayerMinMaxAge(&p, false); };
            CPlayer* y = b->m_iStrategy != 0 ? RosterPlayerInReturn(*this, b, b, bar + 0.25, 8, fits)
                                             : ProspectInReturn(*this, b, b, bar, fits);
            if (!y || (IsReluctant(y, a) && g_Random.NextReal() < 0.9))
            {
                SetTried(b);
                continue;
            }
            // The partner's player is the wanted one and the block player the one given, so the
            // arguments must stay in this order.
            ComposeTrade(y, x, a, b, league);
            return true;
        }
        ClearCandidate(a);
    }
    return false;
}

void CTradeSearch::KiProposeTradeToHuman(CLeague* league)
{
    using namespace TradeSearchBuildersLocal;
    if (!league)
        return;
    RefreshOfferedPlayers();
    MarkCandidates(true);
    while (CTeam* a = PickCandidateTeam(true))
    {
        CPlayer* p = PickTradingBlockPlayer(a);
        if (!p)
        {
            ClearCandidate(a);
            continue;
        }
        // Decides for the whole bid whether potential or ability counts, for the player asked for
        // as well as for those offered in return.
        const bool young = p->GetAge() < 24;
        double val = young ? Potential(p, a) : Ability(p, a);
        CTeam* b = PickPartnerTeam(a);
        if (!b)
        {
            ClearCandidate(a);
            continue;
        }
        const bool usePick = StrategyShare(b->m_iStrategy, g_Random.NextReal()) != 0;
        CTradeOffer* offer = DATABASE::NewTradeOffer();
        offer->m_dateMade = CPerson::Today();
        offer->m_iProposerId = b->m_iId;
        // The computer club is the proposer and the human club the partner, so what the buyer pays
        // goes on the proposer's side.
        offer->m_iPartnerId = a->m_iId;
        // A buyer without a manager bargains no further.
        if (const CPersonnel* manager = DATABASE::GetPersonnel(b->GetManagerIndex()))
            val -= manager->m_iNegotiating / 40.0;
        double rest = 0;
        // Shared end of both kinds of bid. It posts the news, so the pick or the player in return
        // must be on the offer before it runs.
        const auto propose = [&]()
        {
            offer->m_vecPartnerPlayers.append(p->m_iId);
            offer->m_iKeyPlayerId = p->m_iId;
            offer->SetState(CTradeOffer::StateAccepted);
            PostTradeOfferNews(b, a, offer);
            RefreshOfferedPlayers();
        };
        if (usePick)
        {
            rest = AddPickToOffer(offer, b, val);
            // AddPickToOffer hands back the same number when it found no pick, so a changed value
            // means that one was added.
            if (rest != val)
            {
                // A pick worth less than the player: the bid is the pick alone.
                propose();
                return;
            }
        }
        // A player of the buyer's roster in return.
        const bool goalieOk = !p->IsSkater();
        SortRoster(b, young ? ComparePlayerPotentialDesc : ComparePlayerAbilityDesc);
        const auto value = [&](const CPlayer* q) { return young ? Potential(q, b) : Ability(q, b); };
        const auto eligible = [&](const CPlayer* q)
        { return q && value(q) <= 7.0 && value(q) < val && (goalieOk || q->IsSkater()) && IsAvailable(q); };
        int n = 0;
        for (const CPlayer* q : b->m_lPlayers)
            if (eligible(q))
                ++n;
        CPlayer* y = nullptr;
        if (n > 0)
        {
            // With five eligible players a draw of 0.5 gives 2.5, cut to 2, so the walk takes the
            // third one that also passes the seller's age check.
            const int j = static_cast<uint16_t>(static_cast<int>(g_Random.NextReal() * n));
            int count = 0;
            for (CPlayer* q : b->m_lPlayers)
                if (eligible(q) && a->KiCheckPlayerMinMaxAge(q, false) && ++count == j + 1)
                {
                    y = q;
                    break;
                }
        }
        if (!y)
        {
            // The offer was created before a return player was known, so it has to be released
            // here before the next club is tried.
            offer->SetState(CTradeOffer::StateFree);
            ClearCandidate(a);
            continue;
        }
        rest -= value(y);
        offer->m_vecProposerPlayers.append(y->m_iId);
        // Topped up with the buyer's cheapest pick that covers at least half of what is open.
        int bestRow = -1;
        double bestValue = 0;
        for (const auto& [row, v] : OwnedPicks(*offer, b))
            if (v > 0.5 * rest && v < rest && v < 99 && (bestRow < 0 || v < bestValue))
            {
                bestRow = row;
                bestValue = v;
            }
        if (bestRow >= 0)
            offer->AddProposerPick(bestRow, b->m_iId);
        propose();
        return;
    }
}
