#pragma once

#include <QList>
#include <cstdint>

class CLeague;
class CPersonnel;
class CPlayer;
class CRules;
class CTeam;

// The computer's roster check of one club, step by step: its needs counted,
// foreigners beyond the dressing limit and surplus goalies off the active
// roster, the cap relieved, short groups filled by call-ups, signings and
// tryouts, a roster over its maximum sent down and a small one filled to the
// target size, the cap and the floor again, a second pass after those moves;
// then training, the franchise roster of a club not fully managed, the lineup
// and, when anything changed, the checks of its affiliates in fully managed
// leagues. Every count and money value comes from the club's own indexes.
class RosterCheck
{
public:
    // `manager` is the manager at the keys (null for none): when he is the
    // club's human manager, his club keeps its lineup when he sets lines
    // himself, and the roster moves he makes himself are not made for him.
    RosterCheck(CTeam& club, const CPersonnel* manager);
    RosterCheck(const RosterCheck&) = delete;
    RosterCheck& operator=(const RosterCheck&) = delete;

    void Run();

    // The caller builds the club's lineup itself once the check and the
    // checks of its affiliates are done, so the check leaves it alone: a
    // lineup built before the affiliates move would only be built again.
    void LeaveLineupToCaller() { m_bLineupByCaller = true; }

    // A computer club that ends its check with a tryout in goal checks again
    // the next day, until it has signed or called up a goalie of its own.
    bool DueAgain() const { return m_bDueAgain; }

private:
    // The needs of each group (above 0 short, below 0 a surplus) and the money values.
    struct Needs
    {
        int unfit[3] = {};
        int foreignDefence = 0;
        int foreignForward = 0;
        int goalies = 0;
        int defence = 0;
        int forwards = 0;
        int prospects = 0;
        int capRoom = 0;
        int floorGap = 0;
        bool AnyShort() const { return goalies > 0 || defence > 0 || forwards > 0 || prospects > 0; }
    };

    // The counts.
    void CountUnfit();
    void CountForeigners();
    void ComputeNeeds(bool withForeigners);
    void ComputeMoney();
    void StorePayroll();

    // Off the active roster: to the reserve list without an affiliate, down
    // to the first affiliate when he may go, else released when releases are
    // the computer's to make now. True when he left.
    bool DownOrOut(CPlayer* p, bool mayGoDown);

    // The steps, in the order the check takes them.
    void MoveForeignersOff();
    void MoveSurplusGoaliesOff();
    void ReleaseTryoutGoalies();
    int TryoutGoalies() const;
    void RelieveCap();
    void CallUpForNeeds(bool waiverCheck, bool fallbackCheap, bool cheapFirst);
    bool MakeContractRoom();
    void KeepRosterMaximum();
    void FillWith(int count, bool waiverCheck, bool sign, int capRoom);
    void FillSmallRoster();
    void SettleMoney();
    void SendDownOverCap();
    void FillBelowFloor();
    void SecondPass();
    void LogShortGroups();
    void SetFranchiseRosterAndLineup();
    void CheckAffiliates();

    CTeam& m_club;
    const CPersonnel* m_pManager;
    CLeague* m_pLeague = nullptr;
    const CRules* m_pRules = nullptr;
    bool m_bOwnLines = false;
    bool m_bLineupByCaller = false;
    bool m_bHumanTransactions = false;
    QList<CPlayer*>* m_aLists[3] = {};
    int m_aiRequired[3] = {};
    uint16_t m_iPhase = 0;
    int m_iMaximum = 0;
    uint16_t m_iMaxForeign = 0;
    CTeam* m_pAffiliate = nullptr;
    bool m_bMaySign = false;
    bool m_bTwoWayRule = false;

    Needs m_Needs;
    // Foreigners of the three lists (fit or not), and how many are fit.
    QList<CPlayer*> m_lForeigners;
    int m_iFitForeigners = 0;
    bool m_bChanged = false;
    bool m_bDueAgain = false;
    bool m_bRecheck = false;
    bool m_bCapSent = false;
    bool m_bCapStep = false;
};
