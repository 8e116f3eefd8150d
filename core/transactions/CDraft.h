#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

class CLeague;
class CPersonnel;
class CPlayer;
class CTeam;
class QDataStream;

// One player draft of the world: an amateur draft (a league's first or second
// draft, held every season), an initial draft (once, on the first day of a new
// fictional league) or an expansion draft. Its rules (rounds, order type, who
// may be drafted), its date and its working state (class, order, the pick on
// the clock). Leagues refer to drafts by index; several may share one.
//
// Sources: CDraft (accessors and the eligibility tests), CDraft_File (the
// "draft.dat" entry).
class CDraft
{
public:
    // Format version of "draft.dat"; its entries carry none of their own.
    static constexpr int kFileVersion = 0;
    // Nation of a group that admits every nation.
    static constexpr uint16_t kAnyNation = 9999;
    // The expansion year that switches on re-protection after early rounds.
    static constexpr uint16_t kReprotectionYear = 1967;

    CDraft() = default;

    // --- Kept in the record and its file, with no further use ---
    int m_iReservedA = -1;
    uint16_t m_usReservedB = 0;
    QList<int> m_lstReserved;

    // "Undrafted League Eligible": when the draft is finished, the players left
    // in the class may sign with the drafting leagues' clubs (rights -2).
    bool m_bUndraftedEligible = true;
    bool m_bInitialDraft = false;
    bool m_bExpansionDraft = false;

    // --- Expansion draft ---
    int m_iExpansionLeagueId = -1; // the league whose clubs take part
    uint16_t m_usProtectGoalies = 2;
    // Skaters a club may protect; 0 counts forwards and defencemen apart.
    uint16_t m_usProtectSkaters = 18;
    uint16_t m_usProtectForwards = 0;
    uint16_t m_usProtectDefence = 0;
    // What a club fills its protected list up to after the early rounds of the
    // 1967 expansion.
    uint16_t m_usReprotectGoalies = 2;
    uint16_t m_usReprotectSkaters = 18;
    uint16_t m_usReprotectForwards = 0;
    uint16_t m_usReprotectDefence = 0;
    int m_iReservedC = -1;
    uint16_t m_usReservedD = 0;
    // The first rounds take goalies, then defencemen, then forwards.
    uint16_t m_usGoalieRounds = 2;
    uint16_t m_usSkaterRounds = 20;
    uint16_t m_usForwardRounds = 0;
    uint16_t m_usDefenceRounds = 0;

    // Initial and expansion drafts: every second round runs in reverse order.
    bool m_bAlternateOrder = false;
    // Held this season; every league's new season clears it.
    bool m_bFinished = false;
    // Amateur draft: only players of this junior path (0 any, 1 college, 2
    // junior, 3 European junior).
    uint16_t m_usJuniorPath = 0;
    uint16_t m_usYear = 0; // expansion draft: the year of the expansion
    int m_iReservedE = -1;

    // --- Working state ---
    // The players that may still be drafted, best first once prepared; not owned.
    QList<CPlayer*> m_lstClass;
    QList<double> m_lstPickValues; // one value per pick, derived from the class
    int m_iId = -1;                // index in the world's draft list
    QString m_strName;

    // --- Rules and schedule ---
    uint16_t m_usRounds = 1;
    uint16_t m_usOrderType = 0; // 0 "Standings", 1 "Lottery"
    // Group one and group two: nation (9999 any), region id (-1 any), ages at
    // the cut-off day (negative: no bound).
    uint16_t m_usNationOne = kAnyNation;
    int m_iRegionOne = -1;
    uint16_t m_usNationTwo = kAnyNation;
    int m_iRegionTwo = -1;
    int m_iMinAgeOne = 0;
    int m_iMaxAgeOne = 99;
    int m_iMinAgeTwo = 0;
    int m_iMaxAgeTwo = 99;
    bool m_bUseGroupTwo = false; // "Use second Nation/Region"
    QDate m_dateDraft;
    uint16_t m_usCutOffMonth = 12;
    uint16_t m_usCutOffDay = 31;

    // --- The pick on the clock ---
    uint16_t m_usPick = 0;  // within the round, from 0
    uint16_t m_usRound = 0; // from 0; equal to the rounds once the last pick is made
    // Picks in each round; 0 until the class or the order is first prepared.
    uint16_t m_usPicksPerRound = 0;
    // Club ids of every pick, round by round: pick p of round r is entry
    // r x picks per round + p.
    QVector<int> m_vecOrder;

    // --- Accessors ---
    int GetId() const { return m_iId; }
    const QString& GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    uint16_t GetRounds() const { return m_usRounds; }
    void SetRounds(uint16_t rounds) { m_usRounds = rounds; }
    const QDate& GetDate() const { return m_dateDraft; }
    void SetDate(const QDate& date) { m_dateDraft = date; }
    void SetDateYMD(int year, int month, int day) { m_dateDraft = QDate(year, month, day); }
    void AddYearsToDate(int years) { m_dateDraft = m_dateDraft.addYears(years); }
    uint16_t GetCurrentPick() const { return m_usPick; }
    uint16_t GetCurrentRound() const { return m_usRound; }
    uint16_t GetOrderCount() const { return m_usPicksPerRound; }
    int GetOrderSize() const { return m_vecOrder.size(); }
    // The club of an order position; 65535 (no club) outside the order.
    uint16_t GetOrderTeam(int position) const
    {
        return static_cast<uint16_t>(m_vecOrder.value(position, -1));
    }
    void SetOrderType(uint16_t type) { m_usOrderType = type; }
    void SetMinAgeOne(int age) { m_iMinAgeOne = age; }
    void SetMaxAgeOne(int age) { m_iMaxAgeOne = age; }
    int GetMaxAgeOne() const { return m_iMaxAgeOne; }
    int GetMaxAgeTwo() const { return m_iMaxAgeTwo; }
    bool UsesSecondGroup() const { return m_bUseGroupTwo; }

    // The first league (in list order) whose first or second draft this is; -1 none.
    int FindLeagueIndex() const;
    // Whether an amateur draft of these leagues may still choose him: nobody
    // holds his rights in any of them and no club of theirs has him under
    // contract (a club of another league may).
    static bool IsOpenToLeagues(const CPlayer& player, const QList<CLeague*>& leagues);
    // An amateur class is drawn up at the turn of the season, a year before
    // its draft: the men who have signed with a club of a drafting league or
    // whose rights a club of one took since leave it before a pick is made.
    void DropClosedFromClass();
    // Is his age on the cut-off day of the draft's year within the group's ages
    // (group 1 or 2).
    bool IsAgeEligible(const CPlayer* player, int group) const;
    // Does he belong to the group's nation or region.
    bool IsNationRegionEligible(const CPlayer* player, int group) const;

    // --- Preparing a draft (CDraft_Prepare.cpp) ---
    // The players who may be chosen, for the league and the up to two other
    // leagues sharing the draft (-1 none): the free players of the league's
    // ages for an initial draft, the unprotected players of the established
    // clubs for an expansion draft, the eligible amateurs (at most 300 beyond
    // the picks, best first) for an amateur draft.
    void PrepareDraftClass(int league, int secondLeague, int thirdLeague);
    // A historical world's class for the league (CDraft_Historical.cpp): the
    // real rookies of the coming season join the world from the historical
    // start set, then every player the league may still draft makes the
    // class. An unreadable start set leaves the class empty (logged).
    void LoadHistoricalDraftClass(int league);
    // The class's ranking scores as prospects, the class by them and the value
    // of every pick.
    void SetPickValues();
    // Who picks when, round by round, and the draft-order news: an initial
    // draft in a drawn order, an expansion draft among the new clubs, an
    // amateur draft from the worst club up (with a lottery among the clubs
    // outside the playoffs when the order type says so).
    void SetDraftOrder(int league, int secondLeague, int thirdLeague, bool useLastSeason);
    // The lottery's winner among n clubs outside the playoffs (worst first) for
    // a draw of 0 .. 1000: his place in that list, -1 when nobody wins. The
    // worst club keeps the first pick about one time in four.
    static int LotteryPosition(int draw, int nonPlayoffTeams);

    // --- Running a draft (CDraft_Run.cpp) ---
    // Moves the clock to the next pick; past the last pick nothing changes. In
    // the 1967 expansion clubs that lost a player re-protect after early rounds.
    void NextPick(bool includeHumanTeams);
    // Concludes the draft: pick tables roll on, undrafted players go free where
    // the rules say so, expansion clubs settle in, an initial draft's clubs are
    // paid up and set up for the season, their rosters checked for `manager`,
    // the human manager at the keys.
    void FinishDraft(const CPersonnel* manager);
    // Empties the class and puts the clock back to the first pick.
    void ResetDraft();
    // The class by the ability (or potential) seen without a club, best first.
    void SortDraftClass(bool byPotential);
    // On the draft day: the team's pick of the round has been made.
    bool IsPickUsed(uint16_t round, int team) const;
    // The club whose place in the order is on the clock: entry round x picks
    // per round + pick, every round in its own order; -1 outside the order.
    int GetClockSlotTeam() const;

    // --- The draft room's rules (CDraft_Run.cpp) ---
    // What a positional round takes: the first rounds goalies, then
    // defencemen, then forwards, then skaters; a round past them takes anyone.
    enum class RoundPosition
    {
        Any,
        Goalie,
        Defender,
        Forward,
        Skater
    };
    RoundPosition GetRoundPosition() const;
    static bool FitsRoundPosition(RoundPosition position, const CPlayer* player);
    // The club that makes the pick at the order position, as the league whose
    // room shows the draft sees it: the club the order names, or in an amateur
    // draft the owner of that club's pick of the round (the league's first or
    // second pick table, by which of its drafts this is) when the owner is
    // active and plays in the same league. -1 when the position names no club.
    int GetPickOwner(int position, const CLeague* league) const;
    // The club on the clock: the owner of the current pick; -1 when none or
    // when the draft does not run today.
    int GetClockOwner(const CLeague* league) const;
    // Today is the draft's day and rounds remain.
    bool IsRunningToday() const;
    // Every pick is made.
    bool IsThrough() const { return m_usRound >= m_usRounds; }
    // The active leagues other than this one that hold this draft, in list
    // order, at most two.
    QList<CLeague*> GetSharingLeagues(const CLeague* league) const;
    // Ends a draft run from the room, whichever way its last pick went: the
    // news for the manager's club (none without one), the calendar events of
    // an amateur draft dated today a year on in the league and the leagues
    // that share it, then FinishDraft for `manager`, the human manager at the keys.
    void Conclude(const CTeam* managerClub, const CLeague* league, const CPersonnel* manager);

    // --- The "draft.dat" entry (CDraft_File.cpp) ---
    bool Save(QDataStream& out) const;
    // Reads an entry into this draft, all or nothing: a damaged entry leaves the
    // draft as it was and gives false. The class is rebuilt from the loaded
    // player list; an index that names no player is left out (logged).
    bool Load(QDataStream& in);
};
