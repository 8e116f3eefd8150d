#pragma once

#include "core/transactions/CTradeSearch.h"

// The computer's daily search for transfers: a computer club with a weak
// goalie, defence or forward position buys a player for a fee from a club of
// its own or another league (a human club's assistant gets a proposal
// instead), and in a second pass computer clubs bid for players that human
// managers put on the trading block. Lives for one league on one day.
class CTransferSearch : public CTradeSearch
{
public:
    // Both passes of the league's transfer search, when its window is open.
    static void RunTransferSearch(CLeague* league, const CPersonnel* manager);

    bool Prepare(CLeague* league, bool pass);
    // A league whose clubs sell to the league's clubs; none when none is left.
    CLeague* PickMarketLeague(const CLeague* league);
    // A club to sell to X (or, with a player, to buy him from X).
    CTeam* PickCounterpartTeam(const CTeam* x, const CLeague* market, bool sameLeague, const CPlayer* p);

    bool KiBuyGoalie(CLeague* league);
    bool KiBuyDefenceman(CLeague* league);
    bool KiBuyForward(CLeague* league, int position);
    // Pass 1: true when a bid was proposed to a human club.
    bool KiBidForTradingBlockPlayer(CLeague* league);
    // Writes the offer; carried out at once unless the seller is human-managed,
    // who gets a proposal.
    void MakeTransfer(CPlayer* p, int fee, CTeam* x, CTeam* y);

    // The salary a buyer can still take on: the money, the league's maximum
    // contract basis and (with a cap) the cap room now and next season.
    static bool CanPaySalary(const CTeam& buyer, const CLeague& league, int salary, bool testMax);

private:
    // The buying builders share everything but the need and the target's group.
    enum class Group
    {
        Goalie,
        Defence,
        Forward
    };
    bool KiBuy(CLeague* league, Group group, int position);
    QHash<const CLeague*, double> m_hMarketMark;
};
