// Writing a computer trade, evening out its two sides with players and picks,
// checking both clubs' depth at each position and their cap room, and carrying
// it out.
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/RosterPlaces.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/CTradeSearch.h"

#include <algorithm>

namespace TradeSearchComposeLocal
{
void AddPick(CTradeOffer* offer, const CTeam* giver, int row)
{
    if (giver->m_iId == offer->m_iProposerId)
        offer->AddProposerPick(row, giver->m_iId);
    else
        offer->AddPartnerPick(row, giver->m_iId);
}

double Share(uint16_t strategy)
{
    return strategy == 0 ? 0.25 : strategy == 1 ? 0.5 : strategy == 2 ? 0.75 : 0.0;
}

// Whether the trade takes the club's organisation (the players under its
// contract, on its roster or sent down) below the fewest men of a group the
// league dresses, giving more of them than it gets: a club that traded its
// second goalie for a forward had nobody to call up in goal, and on the eve of
// the season signed whoever was left at the league's minimum.
bool LeavesGroupShort(const CTeam& club, const CLeague& league, const QVector<int>& given,
                      const QVector<int>& taken)
{
    int change[3] = {};
    for (const int id : given)
        if (const CPlayer* p = DATABASE::GetPlayer(id))
            --change[RosterPlaces::GroupOf(*p)];
    for (const int id : taken)
        if (const CPlayer* p = DATABASE::GetPlayer(id))
            ++change[RosterPlaces::GroupOf(*p)];
    if (change[0] >= 0 && change[1] >= 0 && change[2] >= 0)
        return false;
    int held[3] = {};
    for (const int id : club.m_vOrganisationIds)
        if (const CPlayer* p = DATABASE::GetPlayer(id);
            p && !p->m_bRetired && p->GetFranchiseTeamId() == club.m_iId)
            ++held[RosterPlaces::GroupOf(*p)];
    for (int g = 0; g < 3; ++g)
        if (change[g] < 0 && held[g] >= league.m_aiMinRoster[g] &&
            held[g] + change[g] < league.m_aiMinRoster[g])
            return true;
    return false;
}
} // namespace TradeSearchComposeLocal

QVector<QPair<int, double>> CTradeSearch::OwnedPicks(const CTradeOffer& offer, CTeam* giver)
{
    QVector<QPair<int, double>> picks;
    CLeague* league = m_pLeague ? m_pLeague : (giver ? giver->GetLeague() : nullptr);
    CDraft* draft = league ? DATABASE::GetDraft(league->GetDraftOneId()) : nullptr;
    if (!draft || !giver)
        return picks;
    for (int row = 0; row < giver->GetDraftPickTableSize(); ++row)
        if (giver->GetDraftPicks(row, 2) == giver->m_iId && !offer.IsPickListed(row, giver->m_iId, true))
            picks.append({row, league->GetPickValue(giver->GetDraftPicks(row, 1), giver, draft)});
    return picks;
}

double CTradeSearch::AddPickToOffer(CTradeOffer* offer, CTeam* giver, double v)
{
    using namespace TradeSearchComposeLocal;
    if (!offer || !giver)
        return v;
    int bestRow = -1;
    double bestValue = 0;
    for (const auto& [row, value] : OwnedPicks(*offer, giver))
        if (value > 0 && value < v && value > bestValue)
        {
            bestRow = row;
            bestValue = value;
        }
    if (bestRow < 0)
        return v;
    AddPick(offer, giver, bestRow);
    return v - bestValue;
}

double CTradeSearch::AddPlayerToOffer(CTradeOffer* offer, CTeam* giver, CTeam* receiver, double v,
                                      double limit)
{
    using namespace TradeSearchComposeLocal;
    if (!offer || !giver || !receiver)
        return v;
    const bool proposerGives = giver->m_iId == offer->m_iProposerId;
    const QVector<int>& listed = proposerGives ? offer->m_vecProposerPlayers : offer->m_vecPartnerPlayers;
    const QVector<int>& listedRights = proposerGives ? offer->m_vecProposerRights : offer->m_vecPartnerRights;
    CPlayer* chosen = nullptr;
    double chosenValue = 0;
    for (CPlayer* p : ContractOrRightsPlayers(giver))
    {
        if (!IsAvailable(p) || !giver->KiCheckPlayerMinMaxAge(p, false) || listed.contains(p->m_iId) ||
            listedRights.contains(p->m_iId))
            continue;
        const double w = p->GetTradeValue(giver, receiver);
        if (w > 0 && w <= limit && (!chosen || w > chosenValue))
        {
            chosen = p;
            chosenValue = w;
        }
    }
    if (!chosen)
        return v;
    const CContract* c = chosen->GetContract();
    const bool reluctant =
        chosen->GetRosterStatus() == RosterInjuredReserve ||
        chosen->GetFavouriteTeamId() == chosen->GetFranchiseTeamId() ||
        (c && (c->m_bNoTradeClause || c->m_bNoMovementClause || c->GetKind() == CContract::KindEntryLevel)) ||
        chosen->m_bTraded;
    CLeague* league = m_pLeague ? m_pLeague : giver->GetLeague();
    if (reluctant && league && DATABASE::GetDraft(league->GetDraftOneId()))
    {
        // A pick worth nearly as much goes in the place of a player who would rather stay.
        for (const auto& [row, value] : OwnedPicks(*offer, giver))
            if (value > 0.8 * chosenValue && value < chosenValue)
            {
                AddPick(offer, giver, row);
                return v - value;
            }
    }
    const bool underContract = chosen->GetFranchiseTeamId() == giver->m_iId;
    if (proposerGives)
        (underContract ? offer->m_vecProposerPlayers : offer->m_vecProposerRights).append(chosen->m_iId);
    else
        (underContract ? offer->m_vecPartnerPlayers : offer->m_vecPartnerRights).append(chosen->m_iId);
    m_setOfferedPlayers.insert(chosen->m_iId);
    return v - chosenValue;
}

void CTradeSearch::ComposeTrade(CPlayer* w, CPlayer* g, CTeam* a, CTeam* b, CLeague* league)
{
    using namespace TradeSearchComposeLocal;
    if (!w || !g || !a || !b || !league)
        return;
    // The clubs' contract counts change with the trade.
    m_vContractRoom.clear();
    m_pLeague = league;
    const double vW = w->GetTradeValue(b, a);
    const double vG = g->GetTradeValue(a, b);
    double diff = vW - vG;

    CTradeOffer* offer = DATABASE::NewTradeOffer();
    offer->m_dateMade = CPerson::Today();
    offer->m_iProposerId = a->m_iId;
    offer->m_iPartnerId = b->m_iId;
    (g->GetFranchiseTeamId() == a->m_iId ? offer->m_vecProposerPlayers : offer->m_vecProposerRights)
        .append(g->m_iId);
    if (w->GetFranchiseTeamId() == b->m_iId)
    {
        offer->m_vecPartnerPlayers.append(w->m_iId);
        offer->m_iKeyPlayerId = w->m_iId;
    }
    else
        offer->m_vecPartnerRights.append(w->m_iId);
    offer->SetState(CTradeOffer::StateComputerProposal);
    m_setOfferedPlayers.insert(w->m_iId);
    m_setOfferedPlayers.insert(g->m_iId);

    int slotsA = a->GetFreeContractSlots();
    int slotsB = b->GetFreeContractSlots();
    const bool hasDraft = DATABASE::GetDraft(league->GetDraftOneId()) != nullptr;
    if (diff < -0.3 || diff > 0.3)
    {
        // The side that gets more adds a player or a pick, round by round, until
        // the open value lies within a tolerance that grows each round.
        double t = 0.2;
        do
        {
            CTeam* giver = a;
            CTeam* receiver = b;
            if (diff < 0)
            {
                diff = -diff;
                giver = b;
                receiver = a;
            }
            int& receiverSlots = receiver == a ? slotsA : slotsB;
            const bool mayAddPlayer = receiverSlots > 0;
            bool player = true;
            if (hasDraft)
                player = mayAddPlayer && g_Random.NextReal() < Share(giver->m_iStrategy);
            double rest;
            if (!player)
                rest = AddPickToOffer(offer, giver, diff);
            else if (mayAddPlayer)
            {
                rest = AddPlayerToOffer(offer, giver, receiver, diff, giver == a ? vW - 2.0 : vG - 2.0);
                --receiverSlots;
            }
            else
            {
                // No room for another contract and no draft to pay with a pick.
                offer->SetState(CTradeOffer::StateFree);
                RefreshOfferedPlayers();
                return;
            }
            t += 0.3;
            // The open value stays with the side it was measured for.
            diff = giver == a ? rest : -rest;
        } while (diff < -t || diff > t);
    }

    if (LeavesGroupShort(*a, *league, offer->m_vecProposerPlayers, offer->m_vecPartnerPlayers) ||
        LeavesGroupShort(*b, *league, offer->m_vecPartnerPlayers, offer->m_vecProposerPlayers))
    {
        offer->SetState(CTradeOffer::StateRejected);
        RefreshOfferedPlayers();
        return;
    }

    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (rules && rules->GetSalaryCap() > 0)
    {
        const auto room = [](const CTeam* club)
        {
            return static_cast<qint64>(0.95 *
                                       (club->GetSalaryCeiling(false) -
                                        (club->GetPayroll(true, true) + club->GetPlayerCompensation())));
        };
        qint64 roomA = room(a), roomB = room(b);
        qint64 nextA = static_cast<qint64>(0.95 * a->GetCapSpaceNextSeason());
        qint64 nextB = static_cast<qint64>(0.95 * b->GetCapSpaceNextSeason());
        const auto salaries = [](int id, qint64& s0, qint64& s1)
        {
            s0 = s1 = 0;
            const CPlayer* p = DATABASE::GetPlayer(id);
            const CContract* c = p ? p->GetContract() : nullptr;
            if (!c)
                return;
            s0 = std::max(0, c->GetYearSalary(c->m_iCurrentYear, 0));
            s1 = std::max(0, c->GetYearSalary(c->m_iCurrentYear + 1, 0));
        };
        for (int id : std::as_const(offer->m_vecPartnerPlayers))
        {
            qint64 s0, s1;
            salaries(id, s0, s1);
            roomA -= s0;
            roomB += s0;
            nextA -= s1;
            nextB += s1;
        }
        for (int id : std::as_const(offer->m_vecProposerPlayers))
        {
            qint64 s0, s1;
            salaries(id, s0, s1);
            roomA += s0;
            roomB -= s0;
            nextA += s1;
            nextB -= s1;
        }
        if ((roomA < 0 && roomB < 0) || nextA < 0 || nextB < 0)
        {
            offer->SetState(CTradeOffer::StateRejected);
            RefreshOfferedPlayers();
            return;
        }
        // The club that sends the key player away may keep the part of his cap
        // hit the other club has no room for; a player who holds only rights
        // has no contract to carry it, and the trade is dropped.
        const auto retain = [&](CPlayer* carrier, CTeam* keeper, qint64 over)
        {
            CContract* c = carrier->GetFranchiseTeamId() == keeper->m_iId ? carrier->GetContract() : nullptr;
            if (!c)
                return false;
            c->m_iFixedCapHit = static_cast<int>(c->GetCapHit(carrier, true) - over);
            const int years = c->GetRemainingYears();
            for (int i = 0; i < years && i < keeper->m_viCompensation.size(); ++i)
                keeper->m_viCompensation[i] += static_cast<int32_t>(over);
            return true;
        };
        bool kept = true;
        if (roomA < 0)
            kept = retain(w, b, -roomA);
        else if (roomB < 0)
            kept = retain(g, a, -roomB);
        if (!kept)
        {
            offer->SetState(CTradeOffer::StateRejected);
            RefreshOfferedPlayers();
            return;
        }
    }

    offer->SetState(CTradeOffer::StateAccepted);
    offer->Execute(m_pManager, false);
    RefreshOfferedPlayers(true);
}
