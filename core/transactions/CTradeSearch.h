#pragma once

#include "core/transactions/TeamMarks.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QVector>
#include <cstdint>
#include <vector>

class CLeague;
class CPersonnel;
class CPlayer;
class CTeam;
class CTradeOffer;

// The computer's daily search for trades within one league: clubs with a need
// (a weak goalie, defence or forward position, a player to move from the
// trading block) find a partner who can spare a player, the two sides are
// evened out with further players and picks and the trade is carried out at
// once; in a second pass computer clubs bid for players that human managers
// put on the trading block. A search lives for one league on one day.
//
// Sources: CTradeSearch (the day's run, attempts, random choices, the indexes),
// CTradeSearch_Builders (the need builders and the bid to a human club),
// CTradeSearch_Compose (writing and balancing the trade).
class CTradeSearch
{
public:
    CTradeSearch();
    virtual ~CTradeSearch();

    // The day's trade and transfer searches of the league: both are skipped in
    // the playoffs and outside their windows; the trade search runs first.
    // The day's work calls this once for every active, fully managed league;
    // `manager` is the human manager at the keys, for whom the deals are
    // carried out.
    static void RunLeagueDay(CLeague* league, const CPersonnel* manager);
    // The trade search alone (both passes).
    static void RunTradeSearch(CLeague* league, const CPersonnel* manager);

    // Fills the team list with the league's active clubs and sets the attempts
    // of the pass (false: the clubs' own needs, true: bids to human clubs).
    bool Prepare(CLeague* league, bool pass);
    // Attempts a pass gets: F the trade frequency / 30, n the clubs, d the
    // days to the deadline (in season) or to the draft (off-season). One real
    // draw, and the 1 July extra. Exposed for the tests of the table.
    enum class Window
    {
        NoDeadline,
        InSeason,
        OffSeason
    };
    static int TradeAttempts(bool pass, Window window, int d, double f, int n, bool firstOfJuly);
    static int TransferAttempts(bool pass, Window window, int d, double f, int n, bool firstOfJuly);

    // Random choices; none when nothing is eligible or the draw is exactly 1.
    CTeam* PickCandidateTeam(bool human);
    CTeam* PickPartnerTeam(const CTeam* x);
    CPlayer* PickTradingBlockPlayer(const CTeam* t);

    // --- The builders of pass 0; true when a trade was composed ---
    bool KiTradeFromTradingBlock(CLeague* league);
    bool KiTradeForGoalie(CLeague* league);
    bool KiTradeForBackupGoalie(CLeague* league);
    bool KiTradeForTopDefenceman(CLeague* league);
    bool KiTradeForDefenceDepth(CLeague* league);
    bool KiTradeForTopForward(CLeague* league, int position);
    bool KiTradeForForwardDepth(CLeague* league, int position);
    // Pass 1: at most one proposal to a human club for its trading-block player.
    void KiProposeTradeToHuman(CLeague* league);

    // A gets W from B and gives G: the offer is written, evened out, checked
    // against both caps and carried out (or dropped).
    void ComposeTrade(CPlayer* w, CPlayer* g, CTeam* a, CTeam* b, CLeague* league);
    // The value still open after the giver adds one pick (v when none fits).
    double AddPickToOffer(CTradeOffer* offer, CTeam* giver, double v);
    // The value still open after the giver adds one player, or a pick in the
    // place of a reluctant one (v when none fits).
    double AddPlayerToOffer(CTradeOffer* offer, CTeam* giver, CTeam* receiver, double v, double limit);

    // --- Player tests shared by the builders ---
    // No tryout contract and in no live offer.
    bool IsAvailable(const CPlayer* p) const;
    // Would rather not move to the club.
    static bool IsReluctant(const CPlayer* p, const CTeam* club);
    // Under 25, available, with the club holding his rights in the league (a
    // rights-only junior is no prospect when a stronger league holds a claim).
    bool IsProspectOf(const CPlayer* p, const CTeam* club) const;
    // The players under contract with the club or (when the league uses rights)
    // whose rights it holds, in player-list order; served from an index.
    const QVector<CPlayer*>& ContractOrRightsPlayers(const CTeam* club);
    // The players whose rights in the search's league the club holds, in
    // player-list order.
    const QVector<CPlayer*>& RightsPlayers(const CTeam* club);
    // The players of live offers again, after an offer was made or carried out;
    // after a deal was carried out (afterDeal) the rights and roster indexes
    // are rebuilt on their next use as well.
    void RefreshOfferedPlayers(bool afterDeal = false);
    // The giver's own picks of the league's first draft that it still owns and
    // has not put into the offer: (row, expected value), in table order.
    QVector<QPair<int, double>> OwnedPicks(const CTradeOffer& offer, CTeam* giver);
    // Sorts the club's roster by the comparator, as the builders read it. A
    // roster this search sorted so before and nobody changed since is already
    // in that order and is left as it is: the builders sort the same partner
    // clubs again with every need they try.
    void SortRoster(CTeam* club, bool (*compare)(const CPlayer*, const CPlayer*));

    QList<CTeam*> m_lTeams;
    int m_iAttempts = 0;
    // The human manager at the keys, for whom the search's deals are carried out.
    const CPersonnel* m_pManager = nullptr;

protected:
    // Fills the list and the attempts by the trading (or transfer) window.
    bool PrepareSearch(CLeague* league, bool pass, bool transfers);
    // Every builder starts here: clubs that may add a contract are candidates;
    // with humanTraders also the human clubs whose managers trade themselves.
    void MarkCandidates(bool humanTraders);
    // The same marks for the computer's trade builders, which try one after
    // another until a trade is made: the clubs' contract counts are taken
    // once and kept until a trade changes them.
    void MarkTradeCandidates();
    void MarkClubs(bool humanTraders);
    bool IsCandidate(const CTeam* t) const { return m_Candidates.Value(t, 0) != 0; }
    void ClearCandidate(const CTeam* t) { m_Candidates.Insert(t, 0); }
    bool IsTried(const CTeam* t) const { return m_Tried.Value(t, 0) != 0; }
    void SetTried(const CTeam* t) { m_Tried.Insert(t, 1); }
    // The computer handles the club's trades.
    static bool ComputerTrades(const CTeam* t);
    // Picks the (j+1)-th of the eligible items by one draw.
    template <class T> static T* PickOne(const QList<T*>& eligible);
    // The same choice among the search's clubs that pass the test.
    template <class Eligible> CTeam* PickOneTeam(Eligible eligible);

    CLeague* m_pLeague = nullptr;
    TeamMarks m_Candidates;
    TeamMarks m_Tried;
    // Whether each club of m_lTeams may add a contract, while no trade was
    // made; empty when not counted.
    std::vector<char> m_vContractRoom;
    QSet<int> m_setOfferedPlayers;

private:
    // The six need builders share one walk: need is the builder's code in
    // CTradeSearch_Builders.cpp, position the forwards' position.
    bool KiTradeForNeed(CLeague* league, int need, int position);
    void BuildRightsIndex();
    bool m_bRightsIndexed = false;
    QHash<int, QVector<CPlayer*>> m_hRightsPlayers;
    QHash<int, QVector<CPlayer*>> m_hContractOrRights;
    // The rosters this search sorted, by club: the comparator and the roster
    // as the sort left it.
    struct SortedRoster
    {
        bool (*compare)(const CPlayer*, const CPlayer*) = nullptr;
        std::vector<CPlayer*> players;
    };
    QHash<int, SortedRoster> m_hSortedRosters;
    // PickOneTeam's marks of the clubs of m_lTeams that passed its test.
    std::vector<char> m_vEligible;
    // The forward builders' best positions by player id, read while no deal
    // was made (a deal and a new preparation forget them).
    std::vector<signed char> m_vBestPositions;
};
