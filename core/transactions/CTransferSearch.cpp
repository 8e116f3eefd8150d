// The computer clubs' transfers of the day: buying a player for a fee, and
// bidding for human clubs' trading-block players.
#include "core/transactions/CTransferSearch.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/TradeNews.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"

#include <algorithm>

namespace TransferSearchLocal
{
// The fee the buyer pays: the player's value to it, or 10 % more when the
// market league rates the money below the player; 0 when it cannot pay.
int AgreedFee(const CPlayer& p, const CTeam& valuer, const CTeam& payer, const CLeague& market,
              double ability)
{
    // For a fee of 1,000,000 and an ability of 7.4, a money rating of 8.9 is cut to 8 and the fee
    // stands. A rating of 7.9 is cut to 7, which is not above 7.4, so 1,100,000 is asked and the
    // money is tested again.
    int fee = p.GetTransferValue(&valuer, 0.0);
    const int money = payer.GetAvailableMoney(true);
    if (money < fee)
        return 0;
    if (static_cast<int>(market.GetMoneyRating(fee)) > ability)
        return fee;
    fee = static_cast<int>(1.1 * fee);
    return money >= fee ? fee : 0;
}
} // namespace TransferSearchLocal

bool CTransferSearch::CanPaySalary(const CTeam& buyer, const CLeague& league, int salary, bool testMax)
{
    if (testMax && salary > league.m_aiContractBasis[0])
        return false;
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    if (rules && rules->GetSalaryCap() > 0)
    {
        // The sums are done in 64 bits, as payroll and compensation together could overflow an
        // int.
        const qint64 now = qint64(buyer.GetSalaryCeiling(false)) -
                           (qint64(buyer.GetPayroll(true, true)) + buyer.GetPlayerCompensation());
        const qint64 next = static_cast<qint64>(0.95 * buyer.GetCapSpaceNextSeason());
        // The tighter of the two seasons decides. With 5 million free now and 4 million next
        // season, of which 95 % or 3.8 million counts, a salary of 4 million is refused.
        if (std::min(now, next) < salary)
            return false;
    }
    // The cash must be there as well; in a league without a salary cap this is the one test
    // besides the optional maximum.
    return buyer.GetAvailableMoney(true) >= salary;
}

bool CTransferSearch::KiBuyGoalie(CLeague* league)
{
    return KiBuy(league, Group::Goalie, 0);
}

bool CTransferSearch::KiBuyDefenceman(CLeague* league)
{
    return KiBuy(league, Group::Defence, 0);
}

bool CTransferSearch::KiBuyForward(CLeague* league, int position)
{
    return KiBuy(league, Group::Forward, position);
}

// Serves the first drawn club with a need: up to five markets, with up to five draws of a seller
// in each. Returns true after the first transfer has been made or proposed.
bool CTransferSearch::KiBuy(CLeague* league, Group group, int position)
{
    RefreshOfferedPlayers();
    MarkCandidates(false);
    const auto inGroup = [&](const CPlayer& p)
    {
        if (group == Group::Goalie)
            return !p.IsSkater();
        if (group == Group::Defence)
            return p.IsDefenceman();
        return p.GetBestPosition() == position;
    };
    const double needBar = group == Group::Goalie ? 7.5 : group == Group::Defence ? 8.5 : 8.0;
    const double spareBar = 7.5;
    const double targetBar = group == Group::Goalie ? 7.5 : 7.0;

    CTeam* a = nullptr;
    // Clubs without a need are struck off on the way. The loop leaves a set at the first club that
    // has one, or null when the candidates run out.
    while ((a = PickCandidateTeam(false)))
    {
        const CPlayer* best = group == Group::Goalie    ? a->GetBestOrganisationGoalie()
                              : group == Group::Defence ? a->GetBestOrganisationDefenceman()
                                                        : a->GetBestPlayer(position);
        if (best && m_setOfferedPlayers.contains(best->m_iId))
            best = nullptr;
        const double need = best ? best->GetAbilityAsSeenBy(a, nullptr) : 99.0;
        if (need < needBar)
            break;
        ClearCandidate(a);
    }
    if (!a)
        return false;

    // This club alone is served on this call.
    m_hMarketMark.clear();
    // Ends early when PickMarketLeague has no league to offer. About three rounds in ten stay in
    // the buyer's own league.
    for (int market = 0; market < 5; ++market)
    {
        const bool sameLeague = g_Random.NextReal() < 0.3;
        CLeague* m = sameLeague ? league : PickMarketLeague(league);
        if (!m)
            break;
        // The list of tried sellers belongs to one market and starts empty for the next.
        m_Tried.Clear();
        for (int draw = 0; draw < 5; ++draw)
        {
            CTeam* b = PickCounterpartTeam(a, m, sameLeague, nullptr);
            if (!b)
                continue;
            // Can the seller spare one, as the buyer sees his players?
            SortPlayers(b->m_lPlayers, ComparePlayerAbilityDesc);
            const CPlayer* first[2] = {nullptr, nullptr};
            int found = 0;
            for (const CPlayer* p : b->m_lPlayers)
                if (p && found < 2 && inGroup(*p) && IsAvailable(p))
                    first[found++] = p;
            // The buyer's view is used here, unlike in KiTradeForNeed, where the partner rates its
            // own players.
            const double a1 = first[0] ? first[0]->GetAbilityAsSeenBy(a, nullptr) : 0;
            const double a2 = first[1] ? first[1]->GetAbilityAsSeenBy(a, nullptr) : 0;
            const bool spare = (a1 > spareBar && a2 > spareBar) ||
                               (b->m_iStrategy == 0 && a1 > spareBar && first[0] && first[0]->GetAge() > 30);
            CPlayer* t = nullptr;
            double tValue = 0;
            if (spare)
                for (CPlayer* p : b->m_lPlayers)
                {
                    if (!p || !inGroup(*p) || !IsAvailable(p))
                        continue;
                    const CContract* c = p->GetContract();
                    // A player without a contract cannot be bought, nor one protected by a clause,
                    // already traded, at his favourite club, or with a dislike of the buyer.
                    if (!c || c->m_bNoTradeClause || c->m_bNoMovementClause ||
                        p->GetFavouriteTeamId() == p->GetFranchiseTeamId() ||
                        p->GetDislikedTeamId() == a->m_iId || p->m_bTraded)
                        continue;
                    const double v = p->GetAbilityAsSeenBy(a, nullptr);
                    // Takes the weakest above the bar. For skaters seen at 8.1, 7.7 and 7.2, the
                    // first two show that the seller can spare one, and the one at 7.2 is bought,
                    // as the target bar is 7.0.
                    if (v > targetBar && (!t || v < tValue))
                    {
                        t = p;
                        tValue = v;
                    }
                }
            if (t && a->CanAddPlayer(t))
            {
                // The buyer both values the player and pays; in KiBidForTradingBlockPlayer the
                // selling club sets the value.
                const int fee = TransferSearchLocal::AgreedFee(*t, *a, *a, *m, tValue);
                const int salary = t->GetMarketSalary(league, a, false, false, false);
                if (fee > 0 && CanPaySalary(*a, *league, salary, true))
                {
                    MakeTransfer(t, fee, a, b);
                    return true;
                }
            }
            SetTried(b);
        }
        // Marks the market once its draws are used up. The marks were emptied before the first
        // market, so they hold for this buyer alone.
        m_hMarketMark.insert(m, -1.0);
    }
    ClearCandidate(a);
    return false;
}

// The roles are reversed against KiBuy: the drawn club a is the seller, and the loop looks for a
// buyer b for one player of its trading block.
bool CTransferSearch::KiBidForTradingBlockPlayer(CLeague* league)
{
    RefreshOfferedPlayers();
    MarkCandidates(false);
    while (CTeam* a = PickCandidateTeam(true))
    {
        CPlayer* p = PickTradingBlockPlayer(a);
        if (!p)
        {
            ClearCandidate(a);
            continue;
        }
        // From 24 on the player is judged by ability, up to 23 by potential.
        const double ability =
            p->GetAge() > 23 ? p->GetAbilityAsSeenBy(a, nullptr) : p->GetPotentialAsSeenBy(a, nullptr);
        m_hMarketMark.clear();
        while (true)
        {
            const bool sameLeague = g_Random.NextReal() < 0.3;
            CLeague* m = sameLeague ? league : PickMarketLeague(league);
            if (!m)
                break;
            CTeam* b = PickCounterpartTeam(a, m, sameLeague, p);
            // Having no buyer left ends the search for this player altogether, not just in this
            // market.
            if (!b)
                break;
            const int fee = TransferSearchLocal::AgreedFee(*p, *a, *b, *m, ability);
            bool ok = fee > 0;
            if (ok)
            {
                // The buyer must afford what he earns now and what he would ask of it.
                const int salary = p->GetMarketSalary(league, b, false, false, false);
                // The maximum salary is checked against the seller's league here, so CanPaySalary
                // is told to leave it out and tests cap and cash in the buyer's market.
                ok = salary <= league->m_aiContractBasis[0] && CanPaySalary(*b, *m, salary, false) &&
                     CanPaySalary(*b, *m, p->GetMarketSalary(league, a, false, false, false), false);
            }
            if (ok)
            {
                MakeTransfer(p, fee, b, a);
                return true;
            }
            SetTried(b);
        }
        ClearCandidate(a);
    }
    return false;
}

// x buys and y sells, so the fee goes on the proposer's side and the player on the partner's.
// KiBuy passes its club a as x, while the trading-block search passes it as y.
void CTransferSearch::MakeTransfer(CPlayer* p, int fee, CTeam* x, CTeam* y)
{
    if (!p || !x || !y)
        return;
    CTradeOffer* offer = DATABASE::NewTradeOffer();
    offer->m_dateMade = CPerson::Today();
    offer->m_iProposerId = x->m_iId;
    offer->m_iProposerMoney = fee;
    offer->m_iPartnerId = y->m_iId;
    offer->m_vecPartnerPlayers.append(p->m_iId);
    offer->m_iKeyPlayerId = p->m_iId;
    offer->m_bTrade = false;
    // A computer seller agrees at once and the transfer is carried out here. A human seller gets a
    // proposal and the news of it, and nothing moves yet.
    if (!y->m_bHumanManaged)
    {
        offer->SetState(CTradeOffer::StateAccepted);
        offer->Execute(m_pManager, false);
        RefreshOfferedPlayers(true);
        return;
    }
    else
    {
        offer->SetState(CTradeOffer::StateComputerProposal);
        PostTransferOfferNews(x, y, offer);
    }
    // Comes after the state is set, so that the refresh sees the offer as a proposal.
    RefreshOfferedPlayers();
}
