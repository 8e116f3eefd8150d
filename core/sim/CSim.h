#pragma once

#include "core/sim/CGameInPlay.h"
#include "core/world/CWorld.h"
#include "core/world/WorldChange.h"
#include "core/sim/FixedList.h"
#include "core/sim/RinkZones.h"
#include "core/text/LiveGameContext.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class CDraft;
class DayGameWorkers;
class CGame;
class CLeague;
class CPenaltyType;
class CPersonnel;
class CPlayer;
class CRules;
class CTeam;
class CTournament;
struct TacticBlock;

// The simulation controller. One instance lives for the program's whole run
// (reached through g_pSim); it holds the world state and the state of the game
// being played, and reports to the interface only through its signals. While a
// game is played it is also what the commentary reads of that game.
class CSim : public QObject, public LiveGameContext
{
    Q_OBJECT
public:
    explicit CSim(QObject* parent = nullptr);
    ~CSim() override;

    CWorld& World() { return m_World; }
    const CWorld& World() const { return m_World; }

    // --- World state ---
    // A closed game leaves the world as a freshly started program holds it.
    void ResetWorld();
    // Fills the three preferred jersey-number lists of a new world.
    void InitJerseyNumberLists();
    // --- end of the world state ---

    // --- What the commentary reads of the game being played (CSim_LiveGame.cpp) ---
    bool HomeWonFaceoff() const override;
    bool BothFaceoffCentresReplaced() const override;
    int CurrentZone() const override;
    int PreviousZone() const override;
    bool FaceoffAfterFreeze() const override;
    std::optional<GoalieLine> CurrentGoalieLine(const CPlayer& goalie) const override;
    bool SurnameSharedOnIce(const CPlayer& player) const override;
    // The commentary reads this game from now on, or no game any more.
    void AttachLiveGame();
    void DetachLiveGame();

    // --- The game in play (CSim_Game*.cpp) ---
    CGameInPlay& Play() { return m_Play; }
    const CGameInPlay& Play() const { return m_Play; }
    // Sets the game up; the game, league, rules and competition of the game in
    // play must be set.
    void InitGame();
    // A game to be played live: the game, its league and competition (null
    // for a league game) become the ones in play, the rules in play those of
    // the league, and the game is set up. Lines are the caller's business.
    void PrepareGame(CLeague* league, CGame* game, CTournament* competition);
    // The league whose rules a competition's games are played under: its
    // owner, else the league of its first member competition; null for none.
    static CLeague* LeagueOfCompetition(const CTournament* competition);
    // Before a game: a club whose lines cannot be played has them rebuilt, or
    // the computer's roster check runs when its dressed players do not make
    // up a lineup. Human managers' clubs too; a club whose manager leaves the
    // lineup to his assistant has any fault of its lineup mended. `manager` is
    // the human manager at the keys, handed on to the roster check.
    static void RepairLinesForGame(CTeam* team, const CPersonnel* manager);
    // One step of the game in play: its play-by-play lines. Lines starting with
    // "**" are the step's own announcements. Into: added to the lines given
    // (the game run to its final horn keeps one list for all its steps).
    QStringList SimStep()
    {
        QStringList lines;
        SimStepInto(lines);
        return lines;
    }
    // Made in place where the game is run to its final horn, every step of it.
    void SimStepInto(QStringList& lines)
    {
        CGameInPlay& g = m_Play;
        g.stepResult = -1;
        if (!g.game)
            return;
        // Only a play step takes over the ratings of the moment the last one
        // held: every other step puts them back first. The play step, nearly
        // every step of a game, goes first.
        if (g.gameClock > 0)
        {
            if (g.phase == CGameInPlay::PhasePuckInPlay) [[likely]]
                RunPlayStep(lines);
            else
            {
                if (g.ratingsHeld)
                    PutBackHeldRatings();
                switch (g.phase)
                {
                case CGameInPlay::PhasePeriodStart:
                    StartPeriod(lines);
                    break;
                case CGameInPlay::PhaseShootout:
                    RunShootoutAttempt(lines);
                    break;
                case CGameInPlay::PhaseFaceoff:
                    RunFaceoff(lines);
                    break;
                default:
                    break;
                }
            }
            UpdateStepClock();
            return;
        }
        if (g.ratingsHeld)
            PutBackHeldRatings();
        // The step that runs the clock down plays its last second; only the next
        // step, finding the clock at 0, ends the period.
        if (g.gameClock == 0)
            EndPeriod(lines);
    }
    // The side of the rink of the next faceoff: true for the third column.
    bool ChooseFaceoffSide();
    // Who takes the draw for a side whose lined-up centre cannot; none when the
    // side has no winger or defenceman on the ice.
    CPlayer* ChooseFaceoffReplacement(int side);
    // Who gets the puck from the draw; none when the side has nobody on the ice.
    CPlayer* ChoosePuckReceiver(int side);
    // A player alone in front of the goalie shoots (true) or dekes (false); an
    // empty net has no ratings to beat.
    bool ChooseBreakawayShot(const CPlayer* shooter, const CPlayer* goalie);
    // The shootout is over: winner is the side that has won it.
    bool IsShootoutDecided(int& winner) const;
    // The next shootout shooter of the side who has not shot yet; none when no one is left.
    CPlayer* PickShootoutShooter(int side);
    // The game's three stars, written into the game record.
    void SelectThreeStars();
    QString GetClockText() const;
    QString GetPeriodText() const;
    // Seconds played in the period (1 to 3 regulation, 4 overtime) when the clock shows secondsLeft.
    int GetElapsedSeconds(int secondsLeft, int period) const;
    // The event's time, period and overtime number from the clock of the game in play.
    void StampEventTime(CGameEvent& e) const;
    // The place of a shot on the rink drawing; all 0 outside the rink's zones.
    void GetShotPosition(int& x, int& y, int side, bool breakaway);
    // The slot (0 to 5) the player fills on the side's ice, 0 when he is not on it.
    int GetSlotOf(const CPlayer* player, int side) const;
    void SetInjuryFrequency(int level);
    void SetAgingSpeed(int level);
    int GetAgingSpeedLevel() const;
    // The form of the day of a dressed player: an off day lowers his game ratings.
    void ApplyGameDayForm(CPlayer* player);
    // The in-game coach and the lines of the game.
    void RebuildConfiguredUnits(CTeam* team);
    void ChooseTacticTemplateByScore(CTeam* team);
    // The line changes between steps (CSim_Lines.cpp), the first call of every
    // step: penalties go into the box, the manpower is set at a faceoff, the
    // sides are asked whether their players on the ice stay, and a trailing
    // side pulls its goalie. The line "EXTRAATTACKER" when a goalie came off.
    QStringList ChangeLines()
    {
        QStringList lines;
        ChangeLinesInto(lines);
        return lines;
    }
    void ChangeLinesInto(QStringList& lines);
    // The step's seconds on everything that runs on time (CSim_Clock.cpp), the
    // third call of every step: penalty and misconduct timers, ice time,
    // energy, releases from the box, in-game injuries and goalie changes. The
    // injury lines.
    QStringList AdvanceClock()
    {
        QStringList lines;
        AdvanceClockInto(lines);
        return lines;
    }
    void AdvanceClockInto(QStringList& lines);
    // Each slot's game index and a bit for each man on the ice, kept until
    // the slots change.
    const CGameInPlay::ClockIce& ReadSlots();
    // The player into the first empty slot 0-4 of the side; nothing when none is empty.
    void ReturnToIce(CPlayer* player, int side);
    // The bench time of every dressed skater, booked once the game is over.
    void BookBenchTime();
    // The time of the shifts under way into the stat lines: every dressed
    // player's, or one player's by his game index.
    void BookShiftTime();
    void BookShiftTime(int index);
    // The off-ice shot counts a headless game kept back, into every dressed
    // skater's game entry.
    void BookOffIceCounts();
    // The man's box or misconduct clock has started: the clock counts it down.
    void MarkClockTimer(const CPlayer* player);
    // The man's legs or what their top hangs on (his time budget, his
    // stamina) moved outside the clock: his next rest works the top out
    // again, and the held ratings look at the legs on the ice again.
    void MarkLegsMoved(const CPlayer* player);
    // His even-strength seconds of the game, the shift under way included.
    // (A template only so that it is read where CPlayer is known, and inlined:
    // the line change asks it for every man of every unit it weighs.)
    template <class Player> int GameEvenSeconds(const Player* player) const
    {
        const CGameInPlay& g = m_Play;
        if (!player)
            return 0;
        const int index = g.GameIndexOf(player);
        int running =
            IndexWithin(index, g.shiftSeconds.size()) ? g.shiftSeconds[index][CGameInPlay::ShiftEven] : 0;
        if (index >= 0 && index < 64 && (g.stint.evenBits >> index & 1))
            running += g.stint.seconds;
        return (player->m_pGameSkaterEntry ? player->m_pGameSkaterEntry->m_iTimeEven : 0) + running;
    }
    // The clock's ice time by game index as it stands, the stint under way
    // included: seconds on the ice, the shift's seconds by ShiftTime and the
    // seconds out of position by position code.
    int IceSecondsOf(int index) const;
    std::array<int, CGameInPlay::ShiftTimeKinds> ShiftSecondsOf(int index) const;
    std::array<uint16_t, 6> OutOfPositionSecondsOf(int index) const;
    // The seconds of the stint under way into the men's ice time.
    void SettleStint();
    // --- The bench's rest on its clock (CGameInPlay::benchRestsOnClock) ---
    // On: the bench of a headless game rests on its clock; off: every man is
    // brought up to it and rests step by step again.
    void RestBenchOnClock(bool on);
    // The legs of the side's men who rest on the clock brought up to it, as
    // the line change is about to look at its bench.
    void RestBenchUpToClock(int side)
    {
        if (m_Play.restingOnClock & m_Play.sideBits[side & 1])
            m_Play.RestUpToClock(m_Play.sideBits[side & 1], false);
    }
    // A man's legs as the clock has them, his rest on the bench's clock included.
    int ShiftEnergyOf(const CPlayer* player) const;
    // Whether the side's forwards and defence stay on the ice, gather around
    // their freshest man (only into the allowed slots) or make way for a new unit.
    void DecideLineChange(int side, bool force, bool allow0, bool allow1, bool allow2, bool allow3,
                          bool allow4, bool penaltyStoppage);
    // Sends a configured unit of the side out, drawn by how far it is behind its ice time.
    void BuildLines(int side, bool forwards, bool penaltyStoppage);
    // The bench player who stands in for a missing or penalised member of a unit; none when nobody can.
    CPlayer* FindReplacementPlayer(int side, int position, const CPlayer* exclude1, const CPlayer* exclude2,
                                   const CPlayer* exclude3, const CPlayer* exclude4);
    // Slot 5 takes the side's extra attacker: a listed one who is free, else
    // the best rested forward on the bench; empty when nobody can go.
    void InsertExtraAttacker(int side);
    void RemoveExtraAttacker(int side);
    // What a penalty type is on the ice, from its class and length.
    enum PenaltyKind
    {
        PenaltyMinor = 0,
        PenaltyMajor = 1,
        PenaltyMisconduct = 2,
        PenaltyGameMisconduct = 3,
        PenaltyFightingMajor = 4,
        PenaltyDoubleMinor = 5
    };
    static constexpr uint16_t kFightingClass = 4;
    static int GetPenaltyKind(const CPenaltyType& type);
    // Penalties of these kinds leave their side a man short.
    static bool IsShortHandedKind(int kind);
    // Today's unplayed games of the active leagues (competition games not counted).
    static uint16_t CountTodaysGames();
    // The player at the index of one of the side's unit lists of the game; none past its end.
    CPlayer* GetUnitMember(int side, int list, int index) const;

    // --- The play step's core (CSim_Zones, CSim_Slots, CSim_Picks, CSim_Tactics, CSim_Action) ---
    using SlotList = FixedList<int, CGameInPlay::kSlots>;
    using ZoneList = FixedList<int, CGameInPlay::kSlots>;
    using PlayerList = FixedList<CPlayer*, CGameInPlay::kSlots>;
    using ReceiverRaffle = FixedList<CPlayer*, 256>;

    // The zone grid. Distance in rows or columns, whichever is more; -1 for two
    // different numbers of which one is no zone.
    static int ZoneDistance(int a, int b);
    static bool IsAdjacentZone(int a, int b);
    // Bit j - 1 is set for every zone j next to the zone.
    static uint32_t NeighbourMask(int zone);
    // Column 0, 1 or 2 across the rink; 1 for anything that is no zone.
    static int GetZoneColumn(int zone);
    // The moves of the puck's zone, in place.
    void MirrorZone();
    void MoveZoneForward();
    void MoveZoneBack();
    void MoveZoneForwardDiagonal();
    void MoveZoneBackDiagonal();
    void MoveZoneSideways(uint8_t side);
    // The puck came into a column from one of the other two during the step.
    bool PuckMovedToThirdColumn() const;
    bool PuckMovedToFirstColumn() const;
    bool PuckMovedToMiddleColumn() const;

    // On-ice slots: slot 0-5 of the player, home side searched first; -1 off the ice.
    int GetSlotIndex(const CPlayer* player) const;
    // The same for a man who plays for the side: its slots are looked at first.
    int GetSlotIndexOfSide(const CPlayer* player, int side) const;
    bool IsOnIce(const CPlayer* player) const;
    CPlayer* GetSlotPlayer(int team, int slot) const;
    bool IsNotInDefenceSlot(const CPlayer* player) const;
    int GetSlotZone(int team, int slot) const;
    int GetSlotForZone(int team, int zone) const;
    void CollectOccupiedSlotZones(ZoneList& out, int team) const;
    void CollectSlotsInZone(SlotList& out, int team, int zone) const;
    void CollectPlayersAround(PlayerList& inZone, PlayerList& nearby, int team, int zone) const;
    CPlayer* FindNearestPlayer(int team, int zone) const;
    // The side's man a loose puck in the zone goes to the race for: the
    // fastest (acceleration and speed) of the men in it, else of those next
    // to it, each the first among equals in the order CollectPlayersAround
    // gives them, else the nearest; with the weight his effort counts with
    // (1, 0.75, 0.5).
    CPlayer* FastestAround(int team, int zone, double& weight) const;
    // Who meets the puck carrier this step; sets the defender weight.
    CPlayer* PickMatchedDefender(int possessionTeam);
    // The pick lists: the occupied slots of each side, in slot order.
    void RebuildPickLists();
    // The side's pick list in the order of the Defensive Reads the matched
    // defender's pick of the step left on its men, as every pick that reads
    // the list's order finds it; its first man. Nothing, and none, when the
    // list waits for no such order.
    CPlayer* PutPickListInReadOrder(int side);
    // The configured units of the game and the slots.
    int GetUnitIndex(int side, int situation, const CPlayer* player) const;
    bool PutPlayerInSlot(int side, int slot, CPlayer* player);
    void RemoveFromSlots(const CPlayer* player);
    // Sets the team's six slot zones from its zone tables. Four placements a
    // step, most of them for what the map stands placed for already: that
    // look is made in line.
    void PlaceTeamOnZoneMap(int team, bool hasPuck, int puckZone)
    {
        if (team < 0 || team > 1)
            return;
        // A new step: the side's pick list is built afresh, in slot order.
        m_Play.readOrderPending[team] = false;
        const uint64_t key = m_Play.ZoneMapKey(team, hasPuck, puckZone);
        if (!m_Play.ZoneMapStands(team, key))
            PlaceTeamOnZoneMapAnew(team, hasPuck, puckZone, key);
    }
    // Made in place too: most steps the puck moves to another zone and the
    // map is placed again.
    void PlaceTeamOnZoneMapAnew(int team, bool hasPuck, int puckZone, uint64_t key)
    {
        // The zone table (with the puck; the next one without it) of a side in each
        // manpower other than even strength, by situation and side (away, home):
        // four on four, three on three, then the power plays and penalty kills.
        static constexpr int kSpecialTeamTables[7][2] = {
            {-1, -1}, {8, 8}, {12, 12}, {22, 14}, {28, 18}, {14, 22}, {18, 28}};
        CGameInPlay& g = m_Play;
        // The map moves only with the puck's zone, possession, the manpower, the
        // line and pair out and the tables: the key says for what it is placed.
        g.zoneMapKeys[team] = key;
        const int s = g.situation;
        auto& zones = g.slotZones[team];
        const auto& tables = g.zoneTables[team];
        const int row = puckZone - 1;
        // A special unit's forwards and defence stand by one table.
        int forwardTable = -1;
        int defenceTable = -1;
        if (s == CGameInPlay::EvenStrength)
        {
            // A special unit still out when the manpower came back to even during
            // play (a man back from the box) takes the places of the first line
            // and pair until its change: without them nobody of it could take a pass.
            // The forwards and the extra attacker stand by the line's table, the
            // defence by the pair's.
            const int line = g.forwardLine[team];
            const int pair = g.defencePair[team];
            const int lineTable = line >= 0 && line <= 3 ? line : 0;
            const int pairTable = pair >= 15 && pair <= 18 ? pair - 15 : 0;
            forwardTable = hasPuck ? lineTable : lineTable + 4;
            defenceTable = hasPuck ? pairTable : pairTable + 4;
        }
        else if (s > 0 && s < 7)
        {
            const int table = kSpecialTeamTables[s][team == CGameInPlay::Home ? 1 : 0];
            forwardTable = defenceTable = hasPuck ? table : table + 1;
        }
        if (forwardTable < 0 || !RinkZones::IsZone(puckZone))
        {
            zones.fill(0);
            return;
        }
        const auto& forwards = tables[forwardTable][row];
        const auto& defence = tables[defenceTable][row];
        // Stored one slot at a time, as the looks of the step read them
        // straight after: gathered into vector stores by the compiler, the
        // game came out some 2 % slower.
        volatile int* const placed = zones.data();
        for (int slot : {0, 1, 2, 5})
            placed[slot] = forwards[slot];
        for (int slot : {3, 4})
            placed[slot] = defence[slot];
    }

    // Player picks: the first of the team's pick list after scoring and sorting it.
    CPlayer* PickDeflectionPlayer(int team);
    CPlayer* PickAssistCandidate(int team);
    // The same man for a pick after which nothing reads the side's pick list
    // before the next step builds it anew: the list is not put in his order.
    CPlayer* PickLastAssistCandidate(int team);
    CPlayer* PickPassingCredit(int team);
    CPlayer* PickHitter(int team, const CPlayer* favoured);
    CPlayer* PickTakeawayPlayer(int team, const CPlayer* favoured);
    CPlayer* PickShotBlocker(int team, const CPlayer* favoured);
    CPlayer* PickPenalizedPlayer(int team, const CPlayer* favoured);
    CPlayer* PickLowestTemperamentPlayer(int team);
    CPlayer* PickHotheadPlayer(int team);
    CPlayer* PickWeakestForward(int team, const CPlayer* excluded);
    // Sorts the side's pick list by the players' sort values, greatest first, and returns its first.
    CPlayer* SortPickListBySortValue(int team);
    double GetBestAcceleration(int team);
    CPlayer* PickWeightedFromTwoGroups(const PlayerList& groupA, const PlayerList& groupB, bool offensive);
    void BuildReceiverRaffle(ReceiverRaffle& out, int team, bool withDistance) const;
    // The man the raffle's draw gives (one real drawn), without writing the
    // raffle out: the same tickets in the same order, as many as it holds.
    // None, and no draw, when the raffle would be empty.
    CPlayer* PickReceiver(int team, bool withDistance) const;
    // The slot the receiver raffle falls on; -1 for nobody.
    int PickReceiverSlot(int team, bool withDistance) const;
    // The raffle tickets of the man in the slot; 0 for an empty slot or the carrier.
    int ReceiverTickets(int team, int slot, bool withDistance) const;
    int PickPassTargetZone(const CPlayer* player, int team, int currentZone);
    // The same for a receiver standing in zone z.
    int PickPassTargetZoneAround(int z, int currentZone);

    // The step's tactic factors from one side's line tactics.
    void ComputeTacticFactors(bool home);
    // The factors of both sides for a play step, kept while what they come
    // from holds, and how far each side's physical play pushes its men (given
    // them once they are rated, by PushLinePhysicalPlay).
    void ReadStepTactics()
    {
        // Most steps the same lines meet with the same tactics: the factors
        // kept for the side with the puck are handed out again, looked at in line.
        CGameInPlay& g = m_Play;
        const bool puckSideKnown = g.puckSide == CGameInPlay::Home || g.puckSide == CGameInPlay::Away;
        const CGameInPlay::KeptTactics* kept = puckSideKnown ? &g.keptTactics[g.puckSide] : nullptr;
        if (g.tacticsKept && kept && kept->known && kept->lines[0] == g.forwardLine[0] &&
            kept->lines[1] == g.forwardLine[1] && kept->settingsChanges == g.unitSettings.Changes())
        {
            g.tacticInts = kept->ints;
            g.tacticReals = kept->reals;
            g.stepPush = kept->push;
            ++g.tacticsReused;
        }
        else
            ReadStepTacticsAnew(kept ? &g.keptTactics[g.puckSide] : nullptr);
        g.stepPushKnown = true;
    }
    // The factors worked out from the lines and their tactics, kept for the side with the puck.
    void ReadStepTacticsAnew(CGameInPlay::KeptTactics* kept);
    // ComputeTacticFactors in two: the side's factors, and the push of its physical play.
    void ComputeLineFactors(int side);
    void PushLinePhysicalPlay(int side);
    // How far the physical play of the side's line on the ice pushes its men's
    // aggression, hitting and fighting in the step.
    std::array<int, 3> LinePhysicalPush(int side) const;
    // The top fighting rating of the side's men on the ice as the step rates them.
    int ToughestOnIce(int side) const;
    // The action of the step, a CGameInPlay::Action.
    int ChooseAction(int possessionTeam, const CPlayer* carrier, const CPlayer* defender);
    // How often the action choice of this engine ran with the puck in each
    // zone, games of the first league only, the day engines' games added in
    // once they are booked.
    int GetZoneChoiceCount(int zone) const;
    // A day engine's zone choices into the counts of GetZoneChoiceCount; the
    // day engine starts counting again from none.
    void AddZoneChoiceCounts(CSim& dayEngine);
    // --- Shots (CSim_Shot*.cpp, CSim_Goal.cpp) ---
    // The carrier of the side shoots: the step's text of the shot and what came of it.
    QString HandleShot(int side, bool followUp);
    // The range class of a shot from the zone (0 close .. 3 long range); the slot and the zones
    // around it are drawn.
    static int DrawShotRange(int zone);
    // A shot of the side went wide: who gets the puck where it ends up.
    QString ResolveMissedShot(int side);
    // A shot of the side was blocked by the opponent of the action.
    QString ResolveBlockedShot(int side);
    // The goalie stopped the side's shot: a covered puck, or a rebound the sides fight for.
    QString ShotFollowUp(int side, int range, bool breakaway, bool deke);
    // The side scored: credits, the game event, the score and the goalies of record.
    QString ScoreGoal(int side, int range, bool breakaway, bool deke);
    // The lines that tell a goal: the scorer's counts and assistants, then the score and the faceoff.
    QString DescribeGoal(int side, bool breakaway, bool deke);
    // The conceding side's goalie and coach take in a goal against.
    QString ReactToGoalAgainst(int side);
    // The ratings of the moment of the players on the ice for a play step:
    // out of position, shooting from another place, tired legs. The step puts
    // back what it changed; a handler that changes the ratings of a man off the
    // ice for the step marks him so that he is put back too.
    void ApplyRatingsOfTheMoment();
    void MarkRatingsTouched(CPlayer* player);
    void RestoreRatings(CPlayer* player);
    void RestoreStepRatings();
    // The two above as the play step makes them, in place (CSim_Play.cpp):
    // most steps they find the men holding their ratings and do next to nothing.
    inline void ApplyRatingsInPlace();
    inline void RestoreStepRatingsInPlace();
    // The men the step may have touched put back, nobody held.
    void PutBackStepRatings();
    // Puts back every man who holds his ratings of the moment from the last play step.
    void PutBackHeldRatings();
    // The ratings of the moment in one pass over the slots, held from the
    // last play step where nothing they come from changed; and a held man put back.
    void HoldRatingsOfTheMoment(const CGameInPlay::ClockIce& reading);
    // The ratings of the moment given with nothing held (one pass with a reading that allows it).
    void RateTheMomentAnew(const CGameInPlay::ClockIce* reading, bool onePass);
    void PutBackHeldMan(CPlayer* player);
    // A step that opens with the puck loose: the two sides' nearest men fight for it.
    QString ResolveLoosePuck(int possessionSide);
    // Where a loose puck lands: the candidates of both sides around the zone.
    struct PuckContestField
    {
        PlayerList near[2];
        PlayerList support[2];
        CPlayer* nearest[2] = {};
    };
    // A rating formula of a contest: up to three game ratings with their weights.
    struct RatingMix
    {
        int attribute[3] = {-1, -1, -1};
        double weight[3] = {};
    };
    using PairPhrase = QString (*)(const CGame*, const CPlayer*, const CPlayer*);
    // The lines of the three outcomes of a contest for the puck.
    struct PuckContestLines
    {
        PairPhrase turnover = nullptr;
        PairPhrase keep = nullptr;
        PairPhrase loose = nullptr;
    };
    enum class PuckContestOutcome
    {
        Turnover,
        Keep,
        Loose
    };
    void GatherPuckContest(PuckContestField& field, int shootingSide, int zone) const;
    // The pull of a side: the formula summed over its near list plus half of it over its support list.
    static double PuckContestPull(const PuckContestField& field, int side, const RatingMix& mix);
    // The three-way contest (turnover, keep or loose) and the race (turnover or keep) after a shot;
    // the zone line goes in between the values and the roll.
    PuckContestOutcome RunThreeWayContest(double turnover, double keep, const QString& zoneLine,
                                          QString& text);
    PuckContestOutcome RunRace(double keep, const QString& zoneLine, QString& text);
    // Hands the puck over as the contest ended; a side that finds nobody leaves the puck loose.
    void ApplyPuckContestOutcome(PuckContestOutcome outcome, const PuckContestField& field, int shootingSide,
                                 const PuckContestLines& lines, QString& text);
    // A team-mate of the carrier takes the puck over: the carrier becomes the last passer, and a new
    // carrier who was one of the passers leaves that place first. Nothing changes for the carrier himself.
    void TakeOverPuck(CPlayer* newCarrier);
    // Nobody has the puck in the zone: the next step opens with the fight for it.
    void LeavePuckLoose(int zone);
    // Credits one counter pair to the shooting side's and the other side's skaters on and off the ice.
    void CreditIceCounts(int shootingSide, std::initializer_list<int> forCounts);

    // --- Stoppages, skating, dump-ins (CSim_Stoppages.cpp, CSim_Move.cpp, CSim_DumpClear.cpp) ---
    QString HandleGiveaway();
    QString HandleTakeaway();
    QString HandleOffside();
    QString HandleFrozenPuck();
    QString HandlePuckOverGlass(int side);
    QString HandleIcing(int side);
    // The carrier skates forward, across or back, unless his opponent takes the puck or stops him.
    QString HandleMove(int side);
    // The carrier sends the puck into the other end, or out of his own.
    QString HandleDumpIn(int side);
    QString HandleClear(int side);
    // The carrier passes to a team-mate; a pass out of the own half may send the receiver in alone.
    QString HandlePass(int side);
    // The faceoff spot nearest to where play stopped (a middle-column zone draws its side).
    int StoppageFaceoffZone();
    // Play stops: nobody has the puck and the next step is a faceoff in the zone.
    void StopPlayForFaceoff(int zone);
    // The other side takes the puck, with the new carrier.
    void HandOverPuck(CPlayer* newCarrier);
    // How easily a puck sent from the own half ices: never for a side short-handed or past the red line.
    int IcingAllowance(int side, int attribute) const;

    // --- Penalties, hits and fights (CSim_Penalty.cpp, CSim_Hit.cpp, CSim_Fight.cpp) ---
    // A referee's call against a player of either side: the announcement, the faceoff, the
    // penalty's events and credits, and the box.
    QString HandlePenalty(int side);
    // A check on the puck carrier: usually a loose puck, with a hot-head on the ice sometimes a fight.
    QString HandleHit(int side);
    // Play stops and one player of each side squares off: fighting majors, roughing or nothing.
    QString HandleFight(int side);
    // The two players who square off, one of each side, from the most willing two of each;
    // false when a side has nobody on the ice. Sorts both sides' pick lists.
    bool ChooseFighters(std::array<CPlayer*, 2>& fighters);
    // The penalty event of the player of the side, credited with the game's event state.
    void WritePenaltyEvent(CPlayer* player, int side, int typeId, int serverId);
    // The fighting major of a fighter of the side (a winner is credited with the fight won), with
    // his box time and the toll on his fighting.
    void CallFightingMajor(CPlayer* fighter, int side, int typeId, bool won);
    // A roughing minor of the player of the side.
    void CallRoughing(CPlayer* player, int side, int typeId);
    // A fight costs a fighter four points of his game fighting, never below 1.
    void LowerFightingAfterFight(CPlayer* fighter);
    // What a penalty of the kind puts on the offender's sheet; minutes of 9999 (or no type at
    // all) stand for the kind's usual length. Roughing counts as a minor, a fighting major as
    // kind 4.
    static CSkaterGameEntry PenaltyCredit(int kind, int minutes);
    // "We have a two minute minor penalty to ..." for a call of the type against the player.
    static QString PenaltyAnnouncement(const CPenaltyType& type, const CPlayer* player);
    // The league's penalty type of the id; none for an unknown id (9999 and the like).
    const CPenaltyType* GetPenaltyType(int typeId) const;

    // --- The penalty box's queue (CSim_PenaltyRecords.cpp) ---
    // Queues a penalty of the type for the side: the serving player and, when another player
    // serves it for him, the offender whose misconduct follows it (-1 none). Without a type
    // nobody goes to the box.
    void AddPenaltyRecord(int side, int flag, int playerId, const CPenaltyType* type, int committerId);
    // Takes exactly one queued penalty of the player off the side's queue: the one he serves,
    // else his first one. False when he has none.
    bool RemovePenaltyRecords(int side, int playerId);
    // The type of the player's last queued penalty on the side; none without one.
    const CPenaltyType* FindPenaltyType(int side, int playerId) const;
    // The player goes to the box for the type's length; whether a goal against frees him early.
    void SetPenaltyTime(CPlayer* player, int typeId);

    // --- After the final horn (CSim_AfterGame.cpp) ---
    // The goalies' decisions and shutouts, the game-winning goal and the three stars, then every
    // dressed player's scouting, wear, books and development; the box is emptied.
    void ApplyGameDevelopment();
    // --- end of the game in play ---

    // --- The manager's edits of the lines of the game in play (CSim_InGameLineup.cpp) ---
    // A player dressed for the side goes into slot `slot` of one of its units;
    // the one who stood there takes the player's old places in that unit, so a
    // man dragged from line 2 onto line 1 changes places with the man he lands
    // on and nobody ends up on two lines or on none; a player put among the
    // forwards leaves the pairs and a defenceman leaves the forward lines. Every placement takes
    // the player out of goal. Anyone not dressed for the side, or a slot the
    // unit does not have, changes nothing.
    void PlaceForward(int playerId, int slot, bool homeSide);
    void PlaceDefenseman(int playerId, int slot, bool homeSide);
    void PlacePowerPlay54(int playerId, int slot, bool homeSide);
    void PlacePowerPlay53(int playerId, int slot, bool homeSide);
    void PlacePenaltyKill45(int playerId, int slot, bool homeSide);
    void PlacePenaltyKill35(int playerId, int slot, bool homeSide);
    void PlaceFourOnFour(int playerId, int slot, bool homeSide);
    void PlaceExtraAttacker(int playerId, int slot, bool homeSide);
    // Slot 0 the goalie in net, 1 the second goalie; one goalie dropped on the
    // other's place swaps them. Skater slots are not changed.
    void PlaceGoalie(int playerId, int slot, bool homeSide);
    // Empties slot `slot` of a unit (a GameLine) of the side; nothing for a slot it does not have.
    void ClearLineupSlot(int list, int slot, bool homeSide);
    // Empties the side's goalie in net (slot 0) or second goalie (any other slot).
    void ClearGoalieSlot(int slot, bool homeSide);
    // The side's lineup has a place the game needs and nobody fills: a slot of
    // the first forward lines and pairs with ice time (as many as have it), a
    // slot of a special unit with a share, the net (not while the goalie is
    // pulled for an extra attacker), or the second goalie's place while a second
    // goalie is dressed and fit. A net that no fit dressed goalie could take never counts.
    bool HasOpenLineupSpots(bool homeSide) const;
    // --- end of the manager's edits ---

    // --- Today's games (CSim_TodaysGames.cpp) and a game's books (CSim_GameResults.cpp) ---
    // Plays every unplayed game of today, the leagues' first, then the
    // competitions' (starting those that open today and moving a decided
    // round on). Always -1: no game is held back for live play. `manager` is
    // the human manager at the keys (null for none): the sim page follows his
    // league.
    int SimDay(const CPersonnel* manager);
    // Plays the game from set-up to the post-game books, writing its step text
    // to "game.txt". False, with the game left unplayed, when no league and so
    // no rules can be found for it. `manager` is the human manager at the keys.
    bool SimGame(CLeague* league, CGame* game, CTournament* competition, const CPersonnel* manager);
    // The run of days shows the sim page (a run of several days).
    void SetSimPageShown(bool shown) { m_bSimPageShown = shown; }
    enum class GameResult
    {
        Regulation = 0,
        Overtime = 1,
        Shootout = 2,
        Tie = 3
    };
    GameResult ClassifyResult() const;
    // Once the game is over: the bench time, the result into the books, the
    // board's reaction and the players' game. live: called by the live view.
    void FinishGame(bool live);
    // The game the manager watched, once it is over: booked as FinishGame has
    // it, and it keeps the play-by-play he was shown for its report.
    void FinishLiveGame(const QStringList& report);
    // The player whose goal put the winner one past the loser's final total; none for a tie or a shootout.
    CPlayer* FindGameWinningScorer() const;
    CPlayer* FindGameTyingScorer() const;

    // --- The board after a game (CSim_BoardReaction.cpp) ---
    // The owners' confidence moves with the result and each club's board
    // goal, then both clubs' coaches' job security is judged (not after a
    // tie). Runs once a game's result is written, before the development hook.
    void ApplyBoardReaction(const CGame& game);
    // --- end of the board after a game ---

    // --- The staff day (CSim_StaffDay.cpp) ---
    // Every staff member's day: the scouts of human-run clubs report weekly,
    // everybody employed draws a day's salary, and on the first of a month of
    // the regular season the owners judge their managers.
    void RunStaffDay();
    // Every active club of a fully simulated league without a general
    // manager hires one (computer candidates only), down the hiring chain.
    void HireVacantGeneralManagers();
    // --- end of the staff day ---

    // --- The day's work (CSim_AdvanceWorldDate.cpp, CSim_PlayerDay.cpp, CSim_ClubDay.cpp,
    // CSim_LeagueDayWork.cpp) ---
    // The world's work of one day, after today's games: staff, players, clubs,
    // leagues, the month end, the closing sweeps and, on the first league's
    // season end, the rollover; then the date moves on and the game is saved
    // when the autosave option asks for it (its files reach the disk in the
    // background). False only when a save failed (this one, or the last one on
    // its way to the disk): AutosaveFailed has said why, and the run of days stops. `manager` is the
    // human manager at the keys (null for none), handed on to the day's rules.
    bool AdvanceWorldDate(CPersonnel* manager);
    // Runs up to `days` whole days headless (the human managers' morning
    // checks with the computer answering their stops, today's games, then
    // the day's work); stops after a day whose autosave failed. The days
    // completed. `manager` is the human manager at the keys (null for none),
    // handed to each day.
    int RunDays(int days, CPersonnel* manager);
    // The autosave option saves after the day just worked: 0 every day, 1
    // after a Sunday, 2 after the 1st of a month, 3 after 1 August.
    static bool IsAutosaveDay(uint16_t option, const QDate& dayWorked);
    // 1 August: a contract signed less than 90 days ago, or an open offer
    // without a contract, keeps a player from retiring this year.
    static bool IsRetirementProtected(const CPlayer& player, const QDate& today);
    // The retirement draws of 1 August for an unprotected player: by age,
    // contract years and ageing offset, then (30 and over) by how far he has
    // fallen from his peak. One or two draws.
    static bool DrawsRetirement(const CPlayer& player);
    // 1 August: a man of 22 or more without a club, an organisation, a
    // contract, an open offer or a club holding his rights, who played no game
    // in the season just ended nor in the new one, has left the game.
    static bool SatOutTheSeason(const CPlayer& player);
    // Whether the world saw the whole season before this year's retirement
    // day: it played last year's. A world begun during the season has not.
    bool SawTheSeasonBeforeRetirementDay() const;
    // What 1 August decides for an unprotected player: he sat out the season
    // (counted only in a world that saw all of it), else the draws.
    static bool RetiresOnRetirementDay(const CPlayer& player, bool sawTheSeason);
    // The chance the retirement day retires him, from 0 to 1.
    static double RetirementChance(const CPlayer& player, bool sawTheSeason);
    // How many of the players in the game the retirement day given would
    // retire, as the draws' chances add up (the protection of that day taken
    // into account).
    static int ExpectedRetirements(const QDate& retirementDay, bool sawTheSeason);
    // The three consistency counts of the rollover day (debug mode).
    static void LogConsistencyCounts();
    // --- end of the day's work ---


    // --- The season rollover (CSim_Rollover.cpp) ---
    // Today is the season end of the first league of the list: the one day of
    // the year on which the world rolls into the next season.
    bool IsSeasonRolloverDay() const;
    // The day's work calls it after its daily phases and before the date
    // step; it does nothing on any other day than the rollover day. Every
    // league's season is closed, the clubs end tryouts and loans, players
    // pass into their next season, drafts and competitions move on a year,
    // promotion and relegation are applied, the season year advances, youth
    // leagues and draft classes are filled, free agents priced, computer
    // clubs plan their rosters, old staff retire and the staff pool is
    // refilled.
    void RollOverSeason();
    // Every league, whether it exists or not, archives its season and goes
    // into the off-season; background leagues drop their matchday entries.
    void CloseAllSeasons();
    // The league's first and second drafts move a year on (a shared draft
    // with the first league using it) and its calendar shows their dates.
    void MoveDraftsOfLeague(int index);
    // Youth leagues of 14-year-olds refill their clubs with new prospects.
    void FillYouthLeagues(int prospectDivisor);
    // Every existing league's drafts get a class when they have none.
    void PrepareDraftClasses();
    // The league's first draft, and its second beside a first, that have no class yet.
    static QList<CDraft*> DraftsWithoutClass(const CLeague& league);
    // The first two other existing leagues (indexes) that share the draft.
    static QList<int> FindDraftPartners(int draft, int league);
    // Every free agent's salary demand in every league, entry k for league k.
    void PriceFreeAgents();
    // The computer's professional clubs rebuild their roster needs.
    void RebuildRosterNeeds();
    // The free agents priced, then the clubs' roster needs, with each
    // player's past seasons weighed once per league for both.
    void PlanFreeAgentMarket();
    // Old staff may retire; a retired man's club fills his job.
    void RetireOldStaff();
    // --- The rollover of a historical world (CSim_HistoricalSeason.cpp) ---
    // The second major league starts for 1972 and folds for 1979, every
    // league's draft eligibility is renewed and the existing leagues take the
    // conference and division names of the coming season.
    void SetUpHistoricalLeagueStructure();
    // The second major league stops: its clubs, players and staff leave it.
    void FoldSecondLeague(CLeague& second);
    // The league pass: with "Draft Rookies" the league's empty draft classes
    // come from the historical start set, otherwise the real rookies of the
    // coming season join their clubs.
    void AddHistoricalDraftClassOrRookies(int index);
    void AddHistoricalRookies();
    // With the ratings recalculated before each season, every player takes
    // the real ratings of the coming season (or retires when his career
    // ended); the human clubs' reports on him are written again.
    void ReloadHistoricalRatings();
    // With "Hold expansion draft", the real expansion drafts of the coming
    // season are put on the calendar with their protection-list day.
    void ScheduleHistoricalExpansionDrafts();
    void ScheduleExpansionDraft(int leagueIndex, int year);
    // --- end of the season rollover ---

    // --- The leagues' daily work (CSim_LeagueDay.cpp) ---
    // Every active club of a fully managed league in its season (not the
    // off-season, games still to come) has its training injury draw.
    void RunDailyInjuries();
    // The background leagues' clock: early in the day they accrue matchdays,
    // later each plays the one that is due.
    void AccrueBackgroundMatchdays();
    void PlayBackgroundMatchdays();
    // At the season rollover the background leagues among the leagues move
    // their players, highest league first, then their clubs trim their
    // rosters, lowest first.
    void MoveBackgroundPlayers(QList<CLeague*> leagues);
    // 31 August: the fully managed leagues fill their clubs' rosters before
    // the season, the most valued league first (it gets first pick of the
    // players who could go either way); the progress bar moves once a league.
    void FillRostersBeforeSeason();
    // The game entries of background matchdays of the leagues whose season
    // ended are dropped; their season lines stay.
    void PruneBackgroundMatchdays(const QList<CLeague*>& ending);
    // --- end of the leagues' daily work ---

signals:
    // The progress of a one-day run and of the day's work.
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    // A run of several days shows the sim page and feeds it. Without the flags
    // the page only shows the text: no standings, no new start.
    void UpdateSimScreen(QString info, int league, bool standings = false, bool start = false);
    void openSimScreen();
    // The engine changed the world beyond a day's work (WorldChange says what).
    void WorldChanged(WorldChange what);
    // The autosave of the day's work could not be written: the run of days stops.
    void AutosaveFailed(QString message);

private:
    // --- The game in play: the steps of the set-up and of the step machine ---
    void ChooseGoalies(int side);
    void AddDressedPlayer(CPlayer* player, int side);
    void TestCaptains(int side);
    void ApplyIntimidation();
    void ApplyFightingCaps();
    void LearnPositions();
    void CopyClubLinesAndTactics();
    void PutFirstLinesOnIce();
    void StartPeriod(QStringList& lines);
    void EndPeriod(QStringList& lines);
    void EndGame(QStringList& lines);
    void StartOvertimePeriod(uint16_t lengthMinutes);
    void StartShootout();
    void UpdateStepClock()
    {
        CGameInPlay& g = m_Play;
        const int remainder = g.gameClock - g.stepSeconds;
        if (remainder < 0)
        {
            g.stepSeconds = g.gameClock;
            g.gameClock = 0;
            return;
        }
        if (remainder <= 600 && g.gameClock > 600 && g.period == 2) [[unlikely]]
            LookAtTheScoreAgain();
        g.gameClock = remainder;
    }
    void LookAtTheScoreAgain();
    void RunFaceoff(QStringList& lines);
    void RunPlayStep(QStringList& lines);
    void RunShootoutAttempt(QStringList& lines);
    QList<CPlayer*> DressedSide(int side) const;
    void RecordUnit(int side, int role, bool forwards, int unit);
    // --- The clock's and the line change's own steps (CSim_Clock.cpp, CSim_Lines.cpp) ---
    // DecideLineChange, saying whether it changed anything (a unit gathered
    // or recorded, a unit sent out).
    bool WeighLineChange(int side, bool force, const std::array<bool, 5>& allow, bool penaltyStoppage);
    // --- The line changes of one manpower, laid out for its groups (CSim_Lines.cpp) ---
    // WeighLineChange and BuildLines for the role (and the group) of the side
    // as the manpower gives it: the loops over a group's slots and a unit's
    // members run for counts known beforehand. With changeKnown the look is
    // known to find something to change: the short look at the bench, which
    // found that already, is not taken again.
    template <int Role>
    bool WeighLineChangeAs(int side, bool force, const std::array<bool, 5>& allow, bool penaltyStoppage,
                           bool changeKnown);
    template <int Role, bool Forwards> void BuildLinesOf(int side, bool penaltyStoppage);
    // ReadSlots' reading taken afresh, once the slots or the dressed list changed.
    const CGameInPlay::ClockIce& RereadSlots();
    // AdvanceClock's step when nothing but time runs; false when it does not hold.
    bool RunQuietClock(int seconds);
    // AdvanceClock's step the long way, for every step that is not quiet.
    void RunLongClock(int seconds, QStringList& lines);
    // The men of the penalty queues into the bits of the men whose box or
    // misconduct clocks may run, by game index in the dressed men given;
    // false when a queued man is not the dressed man of his game index.
    bool AddQueuedMen(CPlayer* const* men, int count, uint64_t& timed) const;
    // A new stint of the men of the clock's list at the manpower given, the last one settled.
    void OpenStint(bool even, const std::array<int, 2>& kinds);
    // DrawInGameInjury once its first draw says somebody is knocked: who, and how badly.
    void DrawInjuredMan(QStringList& lines);
    // The parts of the line change and of the clock.
    void EnterPenaltyBox();
    bool SetManpowerAtFaceoff();
    void ChangeLinesOnTheFly();
    void DecideGoaliePull();
    // A pending pull goes ahead or a pulled goalie comes back, each told in one line.
    // Every step asks; outside the third period with no pull pending and no
    // goalie coming back there is nothing to do, and that look is made in line.
    void PullOrReturnGoalie(bool goalieReturns, QStringList& lines)
    {
        // In the third period a trailing side decides on a pull only once
        // the clock is down to its pull times: before, nothing is asked.
        // The pull times are only read in the third period.
        const auto latest = [&times = m_Play.pullTimes]
        { return std::max({times[0][0], times[0][1], times[1][0], times[1][1]}); };
        if (goalieReturns || m_Play.pullPending[0] || m_Play.pullPending[1] ||
            (m_Play.period == 2 && m_Play.gameClock <= latest()))
            PullOrReturnGoalieAnew(goalieReturns, lines);
    }
    void PullOrReturnGoalieAnew(bool goalieReturns, QStringList& lines);
    static bool WasPowerPlay(int situation, int side);
    void CountPowerPlay(int side);
    void ReleaseOnPowerPlayGoal(int side);
    // Releases the side's men whose time ran out; true when a release at four
    // on four put the side on a power play (counted once both sides are done).
    bool ReleaseServedPenalties(int side);
    // Ends the serving entry; true when the man stays in the box to serve the
    // next penalty of his that waited behind it.
    bool FreeFromBox(int side, int entry);
    // Starts the man's next waiting penalty that takes a man off the side's
    // strength at once, behind the one he just served; true when there was one.
    bool ServeNextPenalty(int side, int playerId);
    // A penalty of the type sends its man to the box (a fighting major, or
    // one that puts his side a man short, then shortHanded).
    bool SentToBox(int typeId, bool& shortHanded) const;
    // The man has a penalty of the side's queue running.
    bool IsServing(int side, int playerId) const;
    void DrawInGameInjury(QStringList& lines);
    // The club's match settings (or a tactic template's) become the side's for the game.
    void ApplyMatchSettings(int side, const TacticBlock& tactics);
    void RecordGameResult();
    void RecordStaffGames(GameResult result, bool homeWon, bool series);
    CGameInPlay m_Play;
    bool m_bSimPageShown = false;

    // --- The day's work: its working set and phases ---
    struct DayWork
    {
        QDate today;
        // Today split once for the walk over the players, and whether the
        // players age today.
        int month = 0, dayOfMonth = 0, weekday = 0;
        bool ageingDay = false;
        // 1 August: the world played last year's retirement day, so it has
        // seen the whole season just ended.
        bool sawTheSeason = false;
        CPersonnel* manager = nullptr;
        CTeam* managerTeam = nullptr;
        int managerLeague = -1;
        QString status;
        QStringList ageingLines;
        QStringList developmentLines;
    };
    // The active manager decides the area himself; without a manager every
    // area counts as his.
    bool ManagerHandles(int area) const;
    bool IsManagerTeam(const CTeam* team) const;
    // Lets the interface breathe, at most every 30 ms.
    void Breathe();
    // A stage of the day is done: the sim page's animation moves on, or the
    // progress dialog gets a new bar of nextBar steps (none when negative).
    void ReportStage(int animation, int nextBar);
    void StartDay(CPersonnel* manager);
    void RunPlayerDay();
    void RunPlayerDayFor(CPlayer& player);
    void RunClubDay();
    void RunClubContracts(CTeam& team, CLeague& league, const CRules* rules);
    void RunClubRosterWork(CTeam& team, CLeague& league, const CRules* rules);
    void RunLeagueDays();
    void RunLeagueDay(CLeague& league);
    void RunLeagueDrafts(CLeague& league);
    // The computer makes every pick of the draft; pickTable 1 or 2 lets the
    // owner of a traded pick of the first or second draft make it.
    void RunDraftPicks(CDraft& draft, int pickTable, bool includeHumanTeams, int leagueIndex);
    void RunClosingSweeps();
    bool FinishDay();
    DayWork m_Day;
    // The players of the manager's club he was told may come back, while
    // they stay on the injury list: a knock in practice there and its end do
    // not tell him again.
    QSet<int> m_ToldReadyToReturn;
    qint64 m_iLastBreath = -1;
    // The rollover's progress reports (CSim_Rollover.cpp).
    class RolloverProgress;
    // --- end of the game in play ---

    // --- Today's games played at once (CSim_DayGames.cpp) ---
public:
    // How many threads play the day's games: RIMEHOLT_GAME_THREADS when it
    // names a number of 1 or more, else one a core. With 1 the games are
    // played on the game thread one after the other; the results are the
    // same for any number.
    static int DefaultDayGameThreads();
    int DayGameThreads() const { return m_iDayGameThreads; }
    void SetDayGameThreads(int threads);
    // The thread CPU time of the day's games from the opening faceoff to the
    // final horn, summed over the threads that played them, since the start.
    qint64 DayGamesCpuNs() const { return m_iDayGamesCpuNs; }
    // The threads that play the day's games are up: the first day with two games
    // or more starts them, the turn of the season ends them.
    bool HoldsDayGameThreads() const { return m_pDayWorkers != nullptr; }

private:
    struct DayGame;
    // The day's games of one schedule, or of one competition: each game's
    // lines mended and its seed drawn on the game thread in schedule order,
    // the games played at once, then their books written in schedule order.
    // A club (or a man) in two of them plays them one after the other.
    // countsForProgress: the games move the progress bar.
    void PlayDayGames(std::vector<DayGame>& games, const CPersonnel* manager, bool countsForProgress);
    // The part of SimGame before the opening faceoff on the game thread: the
    // league whose rules the game is played by, and the lineups of the two
    // clubs with open spots filled. Null, with the game left unplayed, when
    // there are no rules to play by.
    CRules* PrepareSimGame(CLeague*& league, CGame* game, CTournament* competition,
                           const CPersonnel* manager);
    // The game in play from the opening faceoff to the final horn, its step
    // text gathered into text unless null; false when the game did not end.
    bool PlayToFinalHorn(QByteArray* text);
    // The in-play part of one of the day's games, on whatever thread runs it.
    void PlayDayGame(DayGame& game);
    // "game.txt" holds the step text of the last game simulated, when the
    // installation has a data folder.
    static bool WantsGameText();
    static void WriteGameText(const QByteArray& text);
    int m_iDayGameThreads = DefaultDayGameThreads();
    qint64 m_iDayGamesCpuNs = 0;
    // Progress of the day's games: league games seen and the bar's step.
    uint16_t m_iDayGamesSeen = 0;
    uint16_t m_iDayProgressStep = 0;
    QString m_sDayProgressText;
    // This engine plays one of the day's games, maybe on a worker: it leaves
    // the commentary and the shared play-by-play alone, and its zone choices
    // are added up on the game thread.
    bool m_bDayEngine = false;
    // One engine a game of a batch, kept from day to day.
    std::vector<std::unique_ptr<CSim>> m_vDayEngines;
    std::unique_ptr<DayGameWorkers> m_pDayWorkers;
    // --- end of today's games played at once ---

    CWorld m_World;

    // --- The play step's own counts ---
    // By zone: the action choices of this engine's games (GetZoneChoiceCount).
    std::array<int, 24> m_aZoneChoiceCounts = {};
};

// The one controller of the program; null while none exists.
extern CSim* g_pSim;
