#pragma once

#include "core/league/CGameEvent.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/sim/FixedList.h"

#include <QList>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

class CGame;
class CLeague;
class CPlayer;
class CRules;
class CTeam;
class CTournament;

// Whether the index is an entry of a list of the count given (a count is
// never negative): a negative index, seen unsigned, lies past any end, so one
// look sees both ends. The engine asks it of a man's game index many times a
// step.
[[gnu::always_inline]] inline bool IndexWithin(qsizetype index, qsizetype count)
{
    return static_cast<size_t>(index) < static_cast<size_t>(count);
}

// The state of the one game the match engine is playing. The controller holds a
// single copy: a game runs from its first step to the final horn before the
// next one starts, and the post-game processing and the live view's statistics
// read what the last game left behind. Per-side arrays are indexed by side: 0 the
// away side, 1 the home side.
struct CGameInPlay
{
    enum Side
    {
        Away = 0,
        Home = 1
    };
    // Manpower on the ice.
    enum Situation
    {
        EvenStrength = 0,
        FourOnFour = 1,
        ThreeOnThree = 2,
        HomePowerPlay54 = 3,
        HomePowerPlay53 = 4,
        AwayPowerPlay54 = 5,
        AwayPowerPlay53 = 6
    };
    // Where the step machine stands.
    enum Phase
    {
        PhasePeriodStart = 1,
        PhaseSuddenDeathGoal = 6,
        PhaseShootoutDue = 7,
        PhaseShootout = 8,
        PhaseShootoutDecided = 9,
        PhaseFaceoff = 10,
        PhasePuckInPlay = 11
    };
    // 0..2 regulation, then overtime and shootout.
    enum Period
    {
        PeriodOvertime = 3,
        PeriodShootout = 4
    };
    // The five goalies of record.
    enum Record
    {
        RecordWinner = 0, // the goalie of the side in front
        RecordLoser,      // the goalie of the side behind, charged with a regulation loss
        RecordHomeLevel,  // the home goalie while the score is level
        RecordAwayLevel,  // the away goalie while the score is level
        RecordLateLoser,  // the goalie who lost in overtime or the shootout
        RecordCount
    };
    // The goals a side's goalie has let in that the coach weighs: index 3 x side + counter.
    enum GoalieCounter
    {
        CounterRegulation = 0, // goals against in regulation
        CounterEarly,          // in the first period with more than ten minutes left
        CounterLate,           // in the third period with less than ten minutes left
        GoalieCounterKinds
    };
    // What the side with the puck does in a step, as the action draw gives it.
    enum Action
    {
        ActionShot = 0,
        ActionPenalty = 1,
        ActionFight = 2,
        ActionGiveaway = 3,
        ActionTakeaway = 4,
        ActionHit = 5,
        ActionNone = 6, // no event: a restart, or a stoppage draw that found none
        ActionOffside = 7,
        ActionFrozenPuck = 8,
        ActionPuckOverGlass = 9,
        ActionPass = 10,
        ActionMove = 11,
        ActionDumpIn = 12,
        ActionClear = 13,
        ActionIcing = 14,
        ActionNoMovement = 15 // the draw of how the puck moves found no weight
    };
    // What the step's last shot came to.
    enum ShotResult
    {
        ShotScored = 0,
        ShotSaved = 1,
        ShotMissed = 2,
        ShotBlocked = 3,
        ShotReboundWon = 4
    };
    // Goalie slots: the two on the ice, then the two backups.
    enum GoalieSlot
    {
        HomeGoalie = 0,
        AwayGoalie = 1,
        HomeBackup = 2,
        AwayBackup = 3
    };
    // The line lists copied from the clubs, in the order the clubs keep them.
    enum GameLine
    {
        LineForwards = 0,
        LineDefence,
        LinePowerPlay54,
        LinePowerPlay53,
        LinePenaltyKill45,
        LinePenaltyKill35,
        LineFourOnFour,
        LineExtraAttackers,
        GameLineCount
    };
    // How many men a unit of each line list holds (forwards, defence, 5-on-4,
    // 5-on-3, 4-on-5, 3-on-5, 4-on-4).
    static constexpr int kUnitSize[] = {3, 2, 5, 5, 4, 3, 4};
    static constexpr int kSlots = 6; // LW, C, RW, LD, RD, extra attacker
    // The position code each of slots 0-4 calls for (left wing, centre, right
    // wing, left defence, right defence).
    static constexpr int kSlotPositions[5] = {3, 4, 5, 1, 2};
    static constexpr int kRatings = 32;
    static constexpr int kStartZone = 11;
    static constexpr int kFirstDefencePair = 15; // pair code p: defence slots 2p-30 and 2p-29

    // One snapshot entry: the player and his 32 game ratings as the set-up left them.
    struct RatingsSnapshot
    {
        int player = -1;
        std::array<uint16_t, kRatings> ratings;
    };

    // --- Set by the caller before the set-up ---
    CGame* game = nullptr;
    CLeague* league = nullptr;
    CRules* rules = nullptr;
    CTournament* competition = nullptr;
    bool commentary = true; // the handlers and the step build commentary phrases
    // Somebody reads the step lines (the live game, game.txt): off, a step
    // builds no lines that are only words, and plays the same all the same.
    bool stepText = true;

    // --- Who plays ---
    CTeam* homeTeam = nullptr;
    CTeam* awayTeam = nullptr;
    std::array<CPlayer*, 4> goalies = {}; // GoalieSlot order
    // The men in the slots, by side. Every writer reaches a side's slots
    // through Write, which moves the mark of changes: a copy of the slots
    // taken while the mark stood holds the same men until it moves, so the
    // steps that change nobody need not compare the men again. Readers take
    // the const look-up, which leaves the mark alone.
    class IceSlots
    {
    public:
        using SideSlots = std::array<CPlayer*, kSlots>;
        using Slots = std::array<SideSlots, 2>;
        const SideSlots& operator[](int side) const { return m_slots[side]; }
        SideSlots& Write(int side)
        {
            ++m_changes;
            return m_slots[side];
        }
        Slots& WriteAll()
        {
            ++m_changes;
            return m_slots;
        }
        const Slots& All() const { return m_slots; }
        const SideSlots* begin() const { return m_slots.data(); }
        const SideSlots* end() const { return m_slots.data() + m_slots.size(); }
        // Counts the look-ups that may have written the slots.
        uint32_t Changes() const { return m_changes; }
        // The copy holds the men in the slots now: the mark it was taken at
        // still stands, or its men are the same (and the mark is brought up).
        bool Same(const Slots& copy, uint32_t& mark) const
        {
            return mark == m_changes || SameSinceChanges(copy, mark);
        }

    private:
        // The slots were written since the mark: the men compared.
        bool SameSinceChanges(const Slots& copy, uint32_t& mark) const;
        Slots m_slots = {};
        uint32_t m_changes = 0;
    };
    IceSlots onIce;
    // The units of both sides, by side and line list. Every writer of a
    // side's lists reaches them through the side's non-const look-up, which
    // moves the side's mark of changes: what was read from the lists (the
    // line changes' table of units) holds while the mark stands. Readers that
    // only read take the const look-up, which leaves the mark alone.
    class LineLists
    {
    public:
        using SideLists = std::array<QVector<CPlayer*>, GameLineCount>;
        SideLists& operator[](int side)
        {
            ++m_changes[side];
            return m_lists[side];
        }
        const SideLists& operator[](int side) const { return m_lists[side]; }
        // Counts the side's look-ups that may have written its lists.
        uint32_t Changes(int side) const { return m_changes[side]; }

    private:
        std::array<SideLists, 2> m_lists;
        std::array<uint32_t, 2> m_changes = {};
    };
    LineLists lines;
    std::array<CPlayer*, 5> shootoutShooters[2] = {};
    // One entry a dressed player, in the game's dressed order: the player's
    // game index (GameIndexOf) is his entry.
    QList<RatingsSnapshot> snapshot;
    FixedList<CPlayer*, 2 * kSlots> playersOnIce;
    // The slots as they stood when playersOnIce was taken.
    std::array<std::array<CPlayer*, kSlots>, 2> ratedIce = {};
    uint32_t ratedIceMark = ~uint32_t(0); // the slots' mark of changes as ratedIce was taken
    // Players off the ice whose game ratings a step changed for the moment:
    // the step's restore puts them back along with the players on the ice.
    FixedList<CPlayer*, 8> ratingsTouched;
    QList<CPlayer*> misconducts;
    QList<CPlayer*> ejections;

    // By side: the units the coach built last and what he built them from.
    // Asked again with the same men in the same state (between periods most
    // of all), he builds the same units with the same look down the bench, so
    // they are handed out again instead of picked anew.
    struct UnitsMan
    {
        CPlayer* player = nullptr;
        double projected = 0;
        int position = -1;
        bool spent = false;
        std::array<uint16_t, 3> ratings = {}; // offensive read, positioning, faceoffs
        bool operator==(const UnitsMan&) const = default;
    };
    struct UnitsBuilt
    {
        bool valid = false;
        int type = -1;
        bool coachCares = false;
        QVector<UnitsMan> men;
        std::array<QVector<CPlayer*>, GameLineCount> lines;
        QVector<double> rankingScores;                     // by man, as the build left them
        QVector<std::pair<CPlayer*, double>> secondScores; // the second scores the build wrote
        int draws = 0;
        // Nothing built any more; the lists keep their room for the next game.
        void Forget()
        {
            valid = false;
            type = -1;
            coachCares = false;
            draws = 0;
            men.clear();
            for (QVector<CPlayer*>& list : lines)
                list.clear();
            rankingScores.clear();
            secondScores.clear();
        }
    };
    std::array<UnitsBuilt, 2> unitsBuilt;
    bool reuseUnits = true; // off: every rebuild picks anew
    int unitsReused = 0;    // rebuilds of the game that handed the units out again

    // --- The step's scratch of the play ---
    // The step's tactic factors: the whole ones and the real ones, by the index below.
    enum TacticInt
    {
        PassWeightBonus = 0, // zone entry of the side with the puck
        CarryWeightBonus,    // zone entry of the side with the puck
        ShotPassPreference,  // -1 shoot, 0, +1 pass
        TacticIntCount
    };
    enum TacticReal
    {
        TempoFactor = 0,
        CheckGiveaway, // checking effort of the side without the puck
        CheckTakeaway,
        CheckShot,
        RiskGiveaway, // risk-taking of the side with the puck
        RiskTakeaway,
        RiskShot,
        TacticRealCount
    };
    // The six line tactics, each a block of kTacticUnits values in unitSettings.
    enum TacticSetting
    {
        SettingZoneEntry = 0,
        SettingCheckingEffort,
        SettingShotPass,
        SettingPhysical,
        SettingRiskTaking,
        SettingTempo
    };
    static constexpr int kTacticUnits = 15;
    static constexpr int kDefenderRaffle = 20;
    std::array<int, TacticIntCount> tacticInts = {};
    std::array<double, TacticRealCount> tacticReals = {1.0, 0, 0, 0, 0, 0, 0};
    CSkaterGameEntry eventState;
    CGoalieGameEntry goalieEvent;
    CGameEvent gameEvent;
    // --- The matched defender's raffle: runs of tickets of one man each (nobody
    // for an empty place), so a draw needs no table of twenty tickets ---
    struct DefenderRaffle
    {
        std::array<CPlayer*, 4> men = {};
        std::array<int, 4> ends = {}; // by run: the ticket after its last
        int runs = 0;
        // The man holding a ticket; nobody past the last run. The runs are
        // counted rather than searched: the draw falls anywhere, and a search
        // would leave the machine guessing where it stops.
        CPlayer* operator[](int ticket) const
        {
            int run = 0;
            for (int i = 0; i < static_cast<int>(ends.size()); ++i)
                run += (i < runs) & (ends[i] <= ticket);
            return run < runs ? men[run] : nullptr;
        }
    };
    // The tickets of the matched-defender draw and the weight of the defender it gave.
    DefenderRaffle defenderRaffle;
    double defenderWeight = 1.0;
    // --- The matched defender's kept order of the defending side ---
    // By side: the men of the pick list with their Defensive Reads as the
    // last sort by read found them, and the order it gave. The same men
    // with the same reads in the same places sort the same way, so the order
    // is handed out again while the men and their reads hold.
    struct ReadOrder
    {
        int count = -1;
        std::array<CPlayer*, kSlots> men = {};
        std::array<uint16_t, kSlots> reads = {}; // by place
        std::array<CPlayer*, kSlots> sorted = {};
    };
    std::array<ReadOrder, 2> readOrders;
    bool readOrderKept = true; // off: the defending side is sorted by read at every pick
    // Where each slot stands on the zone grid, seen like the puck's zone (0 = nowhere).
    std::array<std::array<int, kSlots>, 2> slotZones = {};
    // --- The zone map of each side as last placed ---
    // By side: what the map was placed for, in one number (the puck's zone,
    // the manpower, the line and pair out by a byte each, then possession and
    // a mark of a map placed); 0 when nothing is kept. The same again places
    // the same map, so it stands; whoever writes a side's zone tables marks
    // them changed.
    std::array<uint64_t, 2> zoneMapKeys = {};
    bool zoneMapKept = true; // off: the map is placed anew at every call
    bool zoneMapByPlayStep = true; // off: the line change places the map before a play step too
    void ZoneTablesChanged(int side) { zoneMapKeys[side & 1] = 0; }
    // What a side's map is placed for, in the one number above; 0 for what
    // does not fit it.
    uint64_t ZoneMapKey(int side, bool hasPuck, int puckZone) const
    {
        // Each part below 256 is one byte of the number: packed in 32 bits,
        // with nothing of the parts' signs to carry into the whole.
        const auto zone = static_cast<uint32_t>(puckZone);
        const auto manpower = static_cast<uint32_t>(situation);
        const auto line = static_cast<uint32_t>(forwardLine[side]);
        const auto pair = static_cast<uint32_t>(defencePair[side]);
        if ((zone | manpower | line | pair) >= 256u)
            return 0;
        const uint32_t parts = zone | manpower << 8 | line << 16 | pair << 24;
        return uint64_t(parts) | uint64_t(hasPuck) << 32 | uint64_t(1) << 33;
    }
    // The side's map stands as placed for the same again.
    bool ZoneMapStands(int side, uint64_t key) const
    {
        return key != 0 && key == zoneMapKeys[side] && zoneMapKept;
    }
    // The league's event rates of the action choice as chances per step, worked
    // out once for the league they were taken from.
    const CLeague* ratesLeague = nullptr;
    std::array<double, 7> stepRates =
        {};                    // shot attempts, penalties, fights, giveaways, takeaways, hits, stoppages
    double fightRateShift = 0; // how far the league's fight rate lowers the fighting bar
    // --- The play's shortcuts: what a step keeps or skips of the play's looks ---
    // The action's main draw against the most its weights could come to: the
    // weights of the two men who meet are worked out only when the draw falls
    // within it. That holds while a larger factor gives a larger weight: the
    // league's rates above of the events the men shape are not below 0.
    bool actionByBound = true; // off: the men's weights are worked out at every action
    bool stepRatesGrow = true;
    int actionsPastBound = 0; // actions whose draw fell past the most
    // The players a pick scores and sorts: the occupied slots, rebuilt every step.
    std::array<std::array<CPlayer*, kSlots>, 2> pickList = {};
    std::array<int, 2> pickCount = {};
    std::array<std::array<uint8_t, kSlots>, 2> positionCodes = {};

    // --- The men the step rated, as the step's restore finds them ---
    // By entry of playersOnIce: his game index, the entry of his snapshot,
    // read off the clock's reading of the slots when the ratings were given
    // in one pass; ratedIndexed says they were (the restore checks that each
    // entry is his before it puts him back from it).
    std::array<int, 2 * kSlots> ratedIndex = {};
    bool ratedIndexed = false;

    // --- The toughest fighter of each side on the ice, for the step's action ---
    // When the ratings of the moment came in one pass: each side's top
    // fighting rating as they left it, and the push its line's physical play
    // gave the side's fighting after (once at most: a second push leaves the
    // top unknown). Known only until the step's restore.
    bool toughestKnown = false;
    std::array<int, 2> toughestBeforePush = {};
    std::array<int, 2> fightingPush = {};
    std::array<bool, 2> fightingPushed = {};
    // The league's average offence, defence and physical levels on the 1..20
    // scale, as the action reads them, for the stored levels they came from;
    // worked out again only when a stored level changes.
    std::array<uint16_t, 3> actionLevelsStored = {};
    std::array<uint16_t, 3> actionLevels = {};
    bool actionLevelsKept = true; // off: the action works the levels out every step

    // --- The ratings of the moment held on the ice from one play step to the next ---
    // In a headless game the men on the ice keep the ratings of the moment
    // after a play step while the puck stays in play, instead of having them
    // put back and given again: the next play step keeps a man's as they are
    // while he stands in the same slot with the same legs (fresh, or the same
    // band of tiredness with his time spent or not), his line's physical play
    // pushes him as far and no rating of the set-up's snapshot moved (his
    // position, his ratings for the positions and his own teamwork and
    // aggression hold for the game). Anything else puts him back from the
    // snapshot and rates him anew; any step but a play step, and a handler
    // that marks a man on the ice as touched, put every held man back.
    struct HeldRatings
    {
        int legs = -1;         // 0 fresh; else the band of tiredness, +1000 with his time spent; -1 not held
        uint16_t fighting = 0; // before his line's push
        // His other pushed ratings before his line's push: a new push of the
        // line starts from them again.
        uint16_t aggression = 0;
        uint16_t hitting = 0;
    };
    bool holdRatings = false; // on: the ratings are held between play steps as above
    bool ratingsHeld = false; // the men of ratedIce hold their ratings of the moment now
    std::array<std::array<HeldRatings, kSlots>, 2> heldRatings = {};
    // By side: the push of the line's physical play the held men carry
    // (aggression, hitting, fighting), and whether every man of the side on
    // the ice carries his line's push of this step already.
    std::array<std::array<int, 3>, 2> heldPush = {};
    std::array<bool, 2> pushCarried = {};
    // By side, as the held men were rated: the pick list, its length and the
    // toughest fighter before the push.
    std::array<std::array<CPlayer*, kSlots>, 2> heldPickList = {};
    std::array<int, 2> heldPickCount = {};
    std::array<int, 2> heldToughest = {};
    // Counts the changes of the ratings the held ones come from: of a rating
    // in the snapshot, or of a man on the ice a handler marked as touched.
    int ratingChanges = 0;
    int heldRatingChanges = 0;
    int heldRatingSteps = 0; // men whose ratings a play step found held
    // On: with the same reading of the slots, a play step rates anew only the
    // held men whose legs moved and pushes again only a side whose push
    // moved; off: every man goes through the pass over the slots again.
    bool sameIceRerated = true;
    // --- The step's tactic factors, kept while what they come from holds ---
    // What the factors come from: the side with the puck, each side's forward
    // line and the line tactics (as the settings' mark of changes says they
    // stood); and the factors they gave, handed out again while they hold.
    // Kept once for each side with the puck: the puck changes hands between
    // the same lines again and again, and each hand has its factors ready.
    struct KeptTactics
    {
        std::array<int, 2> lines = {}; // by side: the forward line out
        uint32_t settingsChanges = 0;  // the settings' mark of changes as they were read
        bool known = false;
        std::array<int, TacticIntCount> ints = {};
        std::array<double, TacticRealCount> reals = {};
        // By side: the push of the line's physical play the factors came with.
        std::array<std::array<int, 3>, 2> push = {};
    };
    // By the side with the puck.
    std::array<KeptTactics, 2> keptTactics;
    bool tacticsKept = true; // off: the factors are worked out every step
    int tacticsReused = 0;   // steps that were handed the kept factors
    // By side: the push of the line's physical play of the play step under
    // way once its factors are read.
    std::array<std::array<int, 3>, 2> stepPush = {};
    bool stepPushKnown = false;

    // --- Clock, periods and phases ---
    int period = 0;
    int phase = PhasePeriodStart;
    int gameClock = 0;  // seconds left in the period; -1 once the game is over
    int shownClock = 0; // what the live view counts down towards the game clock
    int stepSeconds = 0;
    int overtimePeriods = 0;
    int overtimeSkaters = 0;
    int situation = EvenStrength;
    // Seconds the clock ran in the game, and each dressed player's seconds on
    // the ice by game index: the bench time is booked once after the game.
    int clockSeconds = 0;
    QVector<int> iceSeconds;
    // By game index: his seconds in a slot of another position, by position code.
    QVector<std::array<uint16_t, 6>> outOfPositionSeconds;
    // By game index: the seconds of the shift under way that are not in his
    // stat lines yet, by ShiftTime. A shift's time is booked when he leaves
    // the ice (a goalie his net) and at the end of every period.
    enum ShiftTime
    {
        ShiftEven = 0,
        ShiftPowerPlay,
        ShiftShortHanded,
        ShiftInNet,
        ShiftTimeKinds
    };
    QVector<std::array<int, ShiftTimeKinds>> shiftSeconds;
    // By game index: the legs a man's rest last filled to the top, with what
    // the top hangs on (stamina, time budget spent or not, position). While they still
    // hold, more rest changes nothing and the clock skips it. The top itself
    // is kept too, and worked out again only when what it hangs on changed.
    struct FullLegs
    {
        int energy = 0;
        int position = -1;
        uint16_t stamina = 0;
        uint16_t budget = 0;
        bool valid = false;
        bool topKnown = false;
        int top = 0;
    };
    QVector<FullLegs> fullLegs;
    bool legsTopKept = true; // off: the top of a man's legs is worked out at every rest
    // A bit for each game index whose entry above still holds: the man has
    // not been on the ice, nor had his ratings put back, since his legs filled.
    uint64_t fullLegsBits = 0;
    // A bit for each game index that holds a skater.
    uint64_t skaterBits = 0;
    // A bit for each game index whose box or misconduct clock may be running;
    // with the men in the penalty queues, the clock looks at no one else.
    // Only while each dressed man's game index is his place in the dressed list.
    uint64_t timerBits = 0;
    bool timersIndexed = false;
    // A headless game books the bench's off-ice shot counts once, after the
    // game: by side, the counts of every credit the side's skaters shared; by
    // game index, those of the credits a skater was on the ice for. His
    // off-ice counts are the difference.
    bool offIceAfterGame = false;
    std::array<CSkaterIceCounts, 2> sideIceCounts = {};
    QVector<CSkaterIceCounts> onIceAtCredits;
    // The clock's reading of the slots: each slot's game index and a bit for
    // each man on the ice, worked out again only when the slots change.
    struct ClockIce
    {
        bool valid = false;
        std::array<std::array<CPlayer*, kSlots>, 2> ice = {};
        uint32_t iceMark = ~uint32_t(0); // the slots' mark of changes as ice was read
        CPlayer* const* men = nullptr;
        int count = 0;
        qsizetype legs = 0;
        std::array<std::array<int, kSlots>, 2> index = {};
        uint64_t bits = 0;
        bool bitsHold = false; // every man in the slots is a dressed man of his own side
        bool distinct = false; // and no man stands in two slots
        // By side, what its slots gave: the bits of its listed men, its
        // entries of the clock's list and those of them out of their
        // position (a bit by entry, from the side's first), whether every
        // man in its slots was listed and none twice.
        struct SideReading
        {
            uint64_t bits = 0;
            uint32_t away = 0;
            int entries = 0;
            bool holds = false;
            bool distinct = false;
        };
        std::array<SideReading, 2> sides = {};
    };
    ClockIce clockIce;
    bool clockIceKept = true; // off: the clock reads the slots afresh every step
    // Off: a new reading of the slots reads both sides afresh, also a side
    // whose men stand where they stood.
    bool clockSidesKept = true;
    int clockSidesReused = 0; // the sides a new reading took over as they stood
    // --- The clock's list of the men on the ice ---
    // Taken with the reading of the slots when every man in them is a dressed
    // man of his own side and stands in one slot only: each man with his game
    // index, his side and the position his slot calls for (0 for the extra
    // attacker's slot). The clock runs the ice time down this list instead of
    // over the slots.
    struct ClockMan
    {
        CPlayer* player = nullptr;
        int index = -1;
        int side = Away;
        int slotPosition = 0;
    };
    FixedList<ClockMan, 2 * kSlots> clockMen;
    // Taken with the list: by side, a bit for the game index of each of its
    // men; a bit for each entry whose man stands in a slot of another
    // position than his own.
    std::array<uint64_t, 2> clockMenSides = {};
    uint16_t clockMenAway = 0;
    bool clockMenKept = false; // the list above belongs to the reading of the slots
    bool clockByMen = true;    // off: the clock's ice time goes slot by slot
    // --- The stint under way: the ice time of the men on the ice, kept back ---
    // While the men of clockMen stay on at the same manpower, the clock only
    // counts the stint's seconds; they go into iceSeconds, shiftSeconds and
    // outOfPositionSeconds when the men or the manpower change or the ice
    // time is booked (CSim::SettleStint). Each man's position is the one he
    // had when the stint began: a man's position holds for the whole game.
    struct Stint
    {
        bool open = false;
        bool even = false;
        std::array<int, 2> kinds = {}; // the ShiftTime of each side's men
        int seconds = 0;               // the seconds not yet in the men's ice time
        uint64_t evenBits = 0;         // by game index: the men whose stint is even-strength time
        uint16_t awayEntries = 0;      // by entry of clockMen: the men out of their position
    };
    Stint stint;
    bool iceByStint = true; // off: the men's ice time is written at every step
    // --- The line changes' table of the units of the dressed men ---
    // By side: for the manpower it was made for, the unit each dressed man is
    // counted in (the last unit of the manpower's list he is listed in, as
    // GetUnitIndex finds it) by game index, and that of an empty place; with
    // the side's mark of changes of its lists (LineLists::Changes) as it was
    // read. Made again when the manpower, the dressed list or the mark moved.
    static constexpr int kUnitTableEntries = 16;
    struct UnitTable
    {
        bool valid = false;
        int situation = -1;
        CPlayer* const* men = nullptr;
        int count = 0;
        uint32_t listChanges = 0;
        std::array<int, 2> lists = {-1, -1}; // the second only at even strength (the defence)
        int emptyUnit = -1;
        std::array<int8_t, 64> unitByIndex = {};
    };
    std::array<UnitTable, 2> unitTables;
    // By side and manpower (the seven, then any other), the table last made
    // for it: a side back at a manpower it played takes it up again while
    // the dressed list and the side's mark stand, instead of making it anew.
    static constexpr int kUnitTableSituations = 8;
    std::array<std::array<UnitTable, kUnitTableSituations>, 2> unitTablesByManpower;
    bool unitsByTable = true; // off: every look-up of a man's unit scans the unit lists
    // --- The line changes' kept look at the groups on the ice ---
    // By side: whether a group on the ice was mixed from several units, for
    // the men in slots 0-4, the manpower and the making of the side's unit
    // table it was read from (counted in unitTableMakes). While they hold, a
    // look at a bench whose groups all pass their test finds nothing to
    // change without going through the groups.
    struct IceGroups
    {
        bool valid = false;
        int situation = -1;
        uint32_t tableMake = 0;
        std::array<CPlayer*, 5> ice = {};
        bool mixed = false;
    };
    std::array<IceGroups, 2> iceGroups;
    std::array<uint32_t, 2> unitTableMakes = {};
    bool idleLookShort = true; // off: every look at a bench goes through the groups in full
    // --- The coach's rankings when he rebuilds his units ---
    // Off: his men are ranked by the players' sort by work score instead of in place.
    bool ranksInPlace = true;
    // The lists the coach works with while he rebuilds: emptied at every
    // rebuild and filled anew, the room they took kept from rebuild to
    // rebuild and from game to game, so that a rebuild takes nothing from the heap.
    struct UnitsScratch
    {
        QVector<CPlayer*> forwards, defence, work, points, killers;
        QVector<UnitsMan> men;
        QVector<std::pair<CPlayer*, double>> secondScores;
    };
    UnitsScratch unitsScratch;
    // --- The coach's projection of his men, kept for the game ---
    // By game index: a man's projected ability as the coach who rebuilds his
    // units reads it, with what it was read from that could move (the day, for
    // his age; his ability, potential and club; the game type); the rest it
    // hangs on (the club's league, the scouting) holds for the day. Read again
    // when any of those moved.
    struct KeptProjection
    {
        bool valid = false;
        qint64 day = 0;
        int type = -1;
        int team = -1;
        double ability = 0;
        double potential = 0;
        double value = 0;
    };
    QVector<KeptProjection> projections;
    bool projectionsKept = true; // off: the coach projects his men afresh at every rebuild
    // --- The on-ice counts of a headless game, booked after it ---
    // By game index: the counts credited to a man's own game line while he
    // stood on the ice, once for every slot he stood in, booked with the
    // bench's counts once the game is over.
    QVector<CSkaterIceCounts> iceCreditsToBook;
    // --- The coach's reading of his men's player types, kept for the game ---
    // By game index, what a man's player type says to the coach who rebuilds
    // the units (bits of CSim's template kinds; 0 not read yet), read the first
    // time he asks, for the dressed list it was read for.
    std::array<uint8_t, 64> templateKinds = {};
    CPlayer* const* templateKindsMen = nullptr;
    bool templateKindsKept = true; // off: the coach reads a man's player type whenever he asks
    // By player type id, what the type says (as above) and the type's name it
    // was read from: men of one type share it. What a type says hangs on its
    // name alone, so it is kept from game to game (the set-up carries it over)
    // and read again only when the type's name is no longer the one it was
    // read from.
    QVector<uint8_t> templateKindsByType;
    QVector<QString> templateKindsNames;
    // Off: the ratings of the moment are given out pass by pass over the slots
    // (as they must be when a man stands in two slots).
    bool ratingsInOnePass = true;
    // --- The line changes on the fly ---
    // Off: after a look at a bench that changed nothing, the other group's
    // look is taken all the same.
    bool idleBenchSkipped = true;
    // Who was on the ice and in the nets when the clock last ran (by side).
    std::array<std::array<CPlayer*, kSlots>, 2> shiftIce = {};
    uint32_t shiftIceMark = ~uint32_t(0); // the slots' mark of changes as shiftIce was taken
    std::array<CPlayer*, 2> shiftNets = {};
    // Off: a man's shift goes into his books as he comes off, not at the horn.
    bool shiftsBookedAtHorn = true;
    // By game index: the weight of a man's exposure to a knock, kept with
    // the injury it was worked out with (CGame::InjuryWeightInGame); a game's
    // day and kind are his game's, so only a new injury moves it.
    struct InjuryWeight
    {
        const CPlayer* player = nullptr;
        int injuryId = -1;
        int weight = 0;
    };
    std::array<InjuryWeight, 64> injuryWeights = {};
    bool injuryWeightsKept = true; // off: every knock works the weight out again
    // A dressed player's game index (his entry in the dressed list, the
    // snapshot and the lists above) by player id; -1 for everybody else.
    QVector<int> gameIndex;
    // The set-up's list of the two clubs' player ids, emptied for every
    // game with the room it took kept.
    QVector<int> setupIds;
    // (A template only so that it is read where CPlayer is known, and inlined.)
    template <class Player> int GameIndexOf(const Player* p) const
    {
        const int id = p ? p->GetId() : -1;
        return IndexWithin(id, gameIndex.size()) ? gameIndex[id] : -1;
    }

    // --- The puck ---
    int puckSide = Home;
    bool loosePuck = false;
    int zone = kStartZone;
    int zoneBeforeStep = kStartZone;
    int puckSideBeforeStep = Home;
    int faceoffWinnerSide = Home;
    CPlayer* puckCarrier = nullptr;
    CPlayer* defender = nullptr;
    std::array<CPlayer*, 2> passers = {}; // the last and the second-to-last touch of the side in possession
    std::array<CPlayer*, 2> faceoffCentres = {}; // by side
    std::array<bool, 2> centreWavedOut = {};     // by side
    // The men of each side waved out since the last draw was won: none of
    // them takes the draw again until one is won.
    std::array<std::array<CPlayer*, kSlots>, 2> wavedOutMen = {};
    int faceoffViolations = 0; // of the faceoff being taken
    int lastAction = -1;            // Action of the last step with a puck carrier; -1 before the first
    bool scrambleFreeze = false;    // the goalie covered the puck after a scramble; a faceoff follows
    bool shotTipped = false;        // the shot of the step was tipped in front of the net
    int currentAction = ActionNone; // the Action of the step under way
    int shotKind = -1;              // the range class of the shot about to be taken: 0 close .. 3 long range
    int stepResult = -1;            // ShotResult of the step's last shot
    // 0 no follow-up shot asked for, 1 a follow-up shot comes next, 2 or more the step's shots are over.
    uint16_t shotSequence = 0;

    // --- Goals and goalies ---
    std::array<CPlayer*, RecordCount> goaliesOfRecord = {};
    CPlayer* decidingScorer = nullptr;
    std::array<int, 6> goalieCounters = {}; // GoalieCounter, by side
    std::array<bool, 2> goalieRelief = {};  // by side: the coach sends the backup goalie in after the step

    // --- Shootout (by side) ---
    std::array<int, 2> shootoutGoals = {};
    std::array<int, 2> shootoutShootersUsed = {};
    bool homeShootsNext = true;
    bool shootoutPlayed = false;

    // --- Lines, penalties and the extra attacker ---
    bool linesChanged = false;             // both sides send out new units at the next faceoff
    bool penaltyStoppage = false;          // play stopped for a penalty or a fight
    int lineSituation = EvenStrength;      // the manpower the units on the ice were sent out for
    std::array<int, 4> penaltyCounts = {}; // strength penalties (home, away), other penalties (home, away)
    QList<std::array<int, 5>> penaltyQueues[2];
    std::array<bool, 2> penaltyRelease = {}; // by side: a power-play goal ends one of its penalties
    std::array<bool, 2> extraAttacker = {};  // by side: slot 5 holds the extra attacker
    std::array<bool, 2> goaliePulled = {};   // by side: the net is empty for an extra attacker
    std::array<bool, 2> pullPending = {}; // by side: the goalie comes off at the next call if it has the puck
    CPlayer* pulledGoalieHolder = nullptr;
    std::array<bool, 4> changeOpportunity = {}; // home forwards, home defence, away forwards, away defence
    bool shotFlag = false;                      // a shot or goal changed the statistics the live view shows
    std::array<int, 2> forwardLine = {};        // by side
    std::array<int, 2> defencePair = {kFirstDefencePair, kFirstDefencePair}; // by side
    std::array<int, 2> furtherLineCodes = {-1, -1};                          // by side

    // --- Tactics of the game, copied from the clubs (by side) ---
    std::array<int16_t, 2> shotTargeting = {};
    std::array<std::array<uint16_t, 2>, 2> pullTimes = {{{60, 90}, {60, 90}}}; // one, two goals behind
    // Minutes of forward lines 1-4 and defence pairs 1-4, then the shares in
    // percent of the special-teams and four-on-four units, in the clubs' order.
    static constexpr int kIcetimeTargets = 28;
    std::array<std::array<uint16_t, kIcetimeTargets>, 2> icetimeTargets = {};
    // The six line tactics of each side (TacticSetting blocks). Every writer
    // reaches a side's settings through the non-const look-up, which moves
    // the mark of changes: the step's tactic factors read from them hold
    // while the mark stands. Readers that only read take the const look-up.
    class UnitSettings
    {
    public:
        using SideSettings = std::array<uint16_t, 6 * kTacticUnits>;
        SideSettings& operator[](int side)
        {
            ++m_changes;
            return m_sides[side];
        }
        const SideSettings& operator[](int side) const { return m_sides[side]; }
        // Counts the look-ups that may have written the settings.
        uint32_t Changes() const { return m_changes; }
        bool operator==(const UnitSettings& other) const { return m_sides == other.m_sides; }

    private:
        std::array<SideSettings, 2> m_sides = {};
        uint32_t m_changes = 0;
    };
    UnitSettings unitSettings;
    std::array<int, 2> tacticTemplate = {-1, -1};
    // By the score's state and the coach's leaning (state x 4 + leaning + 1):
    // a bit for each tactic template that suits them, from the first time the
    // coach asked in the game, while as many templates stand. Off: he looks
    // through the templates every time.
    static constexpr int kTemplateFitKeys = 20;
    std::array<uint64_t, kTemplateFitKeys> templateFits = {};
    uint32_t templateFitsKnown = 0;
    int templateFitsCount = -1; // the number of templates the bits were read from
    bool templateFitsKept = true;
    std::array<std::array<std::array<std::array<uint8_t, kSlots>, 24>, 32>, 2> zoneTables = {};

    // --- The clock's kept look at the legs of the bench ---
    // A bit for each game index whose FullLegs top still holds: the position,
    // stamina and time budget it was worked out from are his now. A man's
    // top moves only when he is on the ice (his time budget goes down), has
    // his ratings put back or a hit costs him time on the puck; each clears
    // his bit along with his full legs (LegsMoved).
    uint64_t legsTopBits = 0;
    // The legs of the men of the bits may have changed: the clock looks at
    // them again, and works out their tops again if what those hang on moved.
    // A man resting on the bench's clock (below) has his legs brought up to
    // it first, with the top they rested to so far.
    [[gnu::always_inline]] void LegsMoved(uint64_t bits)
    {
        if (bits & restingOnClock)
            RestUpToClock(bits, true);
        fullLegsBits &= ~bits;
        legsTopBits &= ~bits;
    }

    // The live view's marks, read right after a line's "#": a line it highlights
    // ("§§", two section signs) and the line of a side winning the puck.
    static QString HighlightMark() { return QString(2, QChar(0xA7)); }
    static QString PossessionMark() { return QStringLiteral("$$"); }

    // Per side list helpers.
    CTeam* TeamOf(int side) const { return side == Home ? homeTeam : awayTeam; }
    CPlayer* GoalieOnIce(int side) const { return goalies[side == Home ? HomeGoalie : AwayGoalie]; }
    // The goalie the side's shots face; none while its net is empty for an extra attacker.
    CPlayer* GoalieInNet(int side) const { return goaliePulled[side] ? nullptr : GoalieOnIce(side); }
    CPlayer* BackupGoalie(int side) const { return goalies[side == Home ? HomeBackup : AwayBackup]; }
    // The penalties the side serves that put it short-handed.
    int StrengthPenalties(int side) const { return penaltyCounts[side == Home ? 0 : 1]; }
    // The side has the man advantage, or plays a man or two short.
    bool OnPowerPlay(int side) const
    {
        return side == Home ? situation == HomePowerPlay54 || situation == HomePowerPlay53
                            : situation == AwayPowerPlay54 || situation == AwayPowerPlay53;
    }
    bool ShortHanded(int side) const { return OnPowerPlay(1 - side); }
    bool EvenStrengthPlay() const { return situation >= EvenStrength && situation <= ThreeOnThree; }

    // --- The bench's rest on a clock of its own ---
    // While a headless game runs, nobody but the line changes, the ratings of
    // the moment and the clock looks at a man's legs. A man resting off the
    // ice whose legs still fill and whose top is kept then rests on the
    // bench's clock: each step's rest of the bench goes onto the clock, and
    // onto his legs (up to their top, as a rest step by step fills them) only
    // when the line change looks at his side's bench, when he comes back on
    // the ice, when what his top hangs on may move (LegsMoved) and when the
    // clock stops at the end of a period and of the game.
    bool benchRestsOnClock = false;
    uint32_t benchClock = 0;                  // the bench's rest of every step, added up
    uint64_t restingOnClock = 0;              // by game index: the men resting on the clock
    std::array<uint32_t, 64> restedUpTo = {}; // by game index: the clock his legs were brought up to
    CPlayer* const* restingMen = nullptr;     // the dressed men the bits above stand for
    std::array<uint64_t, 2> sideBits = {};    // by side: the game indexes of the side's dressed men
    bool sideBitsKnown = false;
    // --- The clock's quiet steps ---
    // The clock's long way left nothing but time to run (CSim::RunQuietClock):
    // the men of the reading of the slots it found (counted in slotReadings)
    // in their own slots, the stint open at the manpower it found, the box
    // and misconduct clocks indexed, and the goalies it found in the nets
    // with their game indexes.
    uint32_t slotReadings = 0;
    bool quietStepsKept = true; // off: every step goes the long way
    int quietSteps = 0;         // the steps that went the quiet way
    // A step of play after a line change, with nothing else to do but what
    // comes with the new men (their stint opened, the men who came off put
    // on the bench's clock), runs the quiet way too; off, it goes the long way.
    bool quietAfterChange = true;
    int quietAfterChanges = 0; // the quiet steps that took up a new reading of the slots
    bool quietClock = false;
    uint32_t quietReading = 0;
    int quietSituation = -1;
    std::array<CPlayer*, 2> quietNets = {};
    std::array<int, 2> quietNetIndex = {-1, -1};
    // The seconds every man of the clock's list may still skate before his
    // legs reach their floor or his time runs out, as the last quiet step
    // left them: while the next quiet step stays within it, his meters go
    // straight down. Any other step, or a move of the legs (legsJolts), ends it.
    int skateMargin = 0;
    uint32_t skateMarginJolts = 0;
    bool skateMarginKept = true; // off: every skate holds the meters to their floors
    // --- The held ratings' kept look at the legs on the ice ---
    // The seconds the men on the ice skated (every step of the clock), and
    // the moves of their legs outside it (a hit's cost in time, a stoppage's
    // rest). While the same reading of the slots holds with no move since,
    // no held man's legs sink into another band before the men skated
    // legsMargin more seconds than legsMarginSkated.
    uint32_t iceSkated = 0;
    uint32_t legsJolts = 0;
    uint32_t legsMarginSkated = 0;
    uint32_t legsMarginJolts = 0;
    uint32_t legsMarginReading = 0;
    int legsMargin = 0;
    uint32_t heldReading = 0; // the reading of the slots the held men were rated in
    bool legsMarginKept = true; // off: the held men's legs are looked at every play step
    // Brings the legs of the men of the bits who rest on the clock up to it.
    // With leave they rest step by step again; otherwise only men whose legs
    // filled up leave the clock.
    void RestUpToClock(uint64_t bits, bool leave);
    // --- The play step's kept looks at what holds for the game ---
    // The most the action's weights could come to with any two men, by the
    // manpower of the side with the puck (even, five on four, five on three,
    // four on five, three on five) and the zone, worked out for the league's
    // rates and levels above: each weight's first factors, the tactics' yet
    // to come (the shot's by the line's shot preference: shoot, neither,
    // pass). A bit of actionMostKnown for each manpower worked out; none
    // once the rates or the levels move.
    struct ActionMost
    {
        std::array<double, 3> shot = {};
        double giveaway = 0, takeaway = 0, hit = 0, stoppage = 0;
        // The puck's moves by the manpower where no zone entry moves them.
        uint16_t pass = 0, move = 0;
    };
    std::array<std::array<ActionMost, 24>, 5> actionMost = {};
    std::array<double, 5> fightMost = {};
    uint32_t actionMostKnown = 0;
    // By side: the pick list waits to be put in the order of the Defensive
    // Reads the matched defender's pick left on its men (by place, as the
    // list stood), until a pick reads the list's order or sorts it anew; a
    // new step's placement of the side lets it go.
    std::array<bool, 2> readOrderPending = {};
    std::array<std::array<uint16_t, kSlots>, 2> pendingReads = {};
};
