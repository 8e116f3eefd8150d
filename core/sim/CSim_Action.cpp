#include "core/database/CRandom.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/PhysicalPush.h"
#include "core/sim/RinkZones.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

// The action of a step: the league's event rates per game become chances per
// step, shaped by the puck's zone, the manpower, the two players who meet and
// the teams' tactics.

namespace CSimActionLocal
{
// Steps in a game: an hour of play at 3.3 seconds a step.
constexpr double kStepsPerGame = 3600 / 3.3;
// Stoppages give fights up to this many a game whatever a league's figure;
// the rest comes from hits that boil over.
constexpr double kFightRateCap = 0.35;
// A league stores its levels at 50 a point of the 1..20 scale.
constexpr double kStoredPerLevel = 50.0;

enum Rate
{
    RateShot = 0,
    RatePenalty,
    RateFight,
    RateGiveaway,
    RateTakeaway,
    RateHit,
    RateStoppage
};
// The first six rates are the first six actions.
static_assert(int{RateShot} == int{CGameInPlay::ActionShot} &&
              int{RatePenalty} == int{CGameInPlay::ActionPenalty} &&
              int{RateFight} == int{CGameInPlay::ActionFight} &&
              int{RateGiveaway} == int{CGameInPlay::ActionGiveaway} &&
              int{RateTakeaway} == int{CGameInPlay::ActionTakeaway} &&
              int{RateHit} == int{CGameInPlay::ActionHit});

// The manpower of the side with the puck.
enum Manpower
{
    ManpowerEven = 0,
    ManpowerFiveOnFour,
    ManpowerFiveOnThree,
    ManpowerFourOnFive,
    ManpowerThreeOnFive
};

// Multipliers of shot, penalty, fight, giveaway, takeaway, hit, pass and move by manpower.
constexpr double kManpowerFactors[5][8] = {{1.03, 1, 1, 1, 1, 1, 1, 1},
                                           {1.63, 0.8, 0.5, 0.8, 1.2, 0.8, 1.2, 1.2},
                                           {2.93, 0.8, 0.5, 0.6, 1.2, 0.7, 1.4, 1.4},
                                           {0.33, 1.2, 0.5, 1.3, 1.1, 1.1, 0.5, 0.7},
                                           {0.23, 1.4, 0.5, 1.5, 1.3, 1.1, 0.3, 0.5}};

// What a zone makes likely. The shot number's meaning depends on the zone (see ShotBase).
struct ZoneWeights
{
    double shot, penalty, giveaway, takeaway, hit, stoppage;
    int offside, overGlass, frozen, icing, pass, move, dumpIn, clear;
};

constexpr ZoneWeights kZoneWeights[24] = {{0.01, 0.95, 0.75, 1, 1.45, 1, 0, 20, 20, 60, 43, 32, 0, 25},
                                          {0.01, 0.95, 0.75, 1, 1.45, 0.7, 0, 20, 20, 60, 50, 40, 0, 10},
                                          {0.01, 0.95, 0.75, 1, 1.45, 1, 0, 20, 20, 60, 43, 32, 0, 25},
                                          {0.01, 0.95, 0.85, 0.95, 1.45, 1, 0, 25, 10, 65, 43, 32, 0, 25},
                                          {0.01, 0.95, 0.85, 0.95, 1.15, 0.7, 0, 30, 1, 69, 50, 40, 0, 10},
                                          {0.01, 0.95, 0.85, 0.95, 1.45, 1, 0, 25, 10, 65, 43, 32, 0, 25},
                                          {0.01, 0.95, 0.95, 0.9, 1.35, 1, 1, 25, 4, 70, 55, 30, 0, 15},
                                          {0.01, 0.95, 0.95, 0.9, 1.05, 1, 2, 20, 0, 78, 55, 30, 0, 15},
                                          {0.01, 0.95, 0.95, 0.9, 1.35, 1, 1, 25, 4, 70, 55, 30, 0, 15},
                                          {0.02, 0.95, 1.05, 1.1, 1.25, 1.2, 40, 15, 2, 43, 55, 25, 20, 0},
                                          {0.02, 0.95, 1.05, 1.1, 0.95, 1.2, 40, 10, 0, 50, 55, 25, 20, 0},
                                          {0.02, 0.95, 1.05, 1.1, 1.25, 1.2, 40, 15, 2, 43, 55, 25, 20, 0},
                                          {0.25, 0.85, 1.05, 1.1, 1.25, 1.2, 80, 19, 1, 0, 40, 20, 40, 0},
                                          {0.25, 0.85, 1.05, 1.1, 0.95, 1.2, 85, 15, 0, 0, 55, 20, 25, 0},
                                          {0.25, 0.85, 1.05, 1.1, 1.25, 1.2, 80, 19, 1, 0, 40, 20, 40, 0},
                                          {4.3, 0.95, 1.2, 1.05, 0.85, 1, 20, 75, 5, 0, 72, 15, 13, 0},
                                          {4.5, 0.95, 1.2, 1.05, 0.55, 1, 35, 65, 0, 0, 80, 15, 5, 0},
                                          {4.3, 0.95, 1.2, 1.05, 0.85, 1, 20, 75, 5, 0, 72, 15, 13, 0},
                                          {4.1, 0.95, 1.3, 1.1, 0.75, 1, 0, 75, 25, 0, 75, 25, 0, 0},
                                          {6.15, 0.95, 1.3, 1.1, 0.45, 0.7, 0, 99, 1, 0, 90, 10, 0, 0},
                                          {4.1, 0.95, 1.3, 1.1, 0.75, 1, 0, 75, 25, 0, 75, 25, 0, 0},
                                          {0, 0.95, 1.35, 1.1, 0.95, 1, 0, 40, 60, 0, 85, 15, 0, 0},
                                          {1.45, 0.95, 1.35, 1.1, 0.65, 0.7, 0, 35, 65, 0, 85, 15, 0, 0},
                                          {0, 0.95, 1.35, 1.1, 0.95, 1, 0, 40, 60, 0, 85, 15, 0, 0}};

inline int ActionAttr(const CPlayer* p, int attribute)
{
    return p ? p->GetGameAttribute(attribute) : 0;
}

// A man's game ratings, read straight off; nobody's are all 0.
inline const uint16_t* ActionRatings(const CPlayer* p)
{
    static constexpr uint16_t kNobody[CGameDayCopy::kAttributes] = {};
    return p ? p->m_Game.m_aAttributes : kNobody;
}

Manpower ManpowerOf(int situation, int team)
{
    // By situation: the manpower of the away side, then of the home side.
    static constexpr Manpower kBySituation[][2] = {{ManpowerEven, ManpowerEven},
                                                   {ManpowerEven, ManpowerEven},
                                                   {ManpowerEven, ManpowerEven},
                                                   {ManpowerFourOnFive, ManpowerFiveOnFour},
                                                   {ManpowerThreeOnFive, ManpowerFiveOnThree},
                                                   {ManpowerFiveOnFour, ManpowerFourOnFive},
                                                   {ManpowerFiveOnThree, ManpowerThreeOnFive}};
    static_assert(CGameInPlay::HomePowerPlay54 == 3 && CGameInPlay::AwayPowerPlay53 == 6);
    if (static_cast<unsigned>(situation) >= std::size(kBySituation))
        return ManpowerEven;
    return kBySituation[situation][team == CGameInPlay::Home];
}

// The tactics' factors of the events the men shape are none of them below 0
// (and none is not a number), looked at two by two.
inline bool TacticFactorsNotBelowZero(const std::array<double, CGameInPlay::TacticRealCount>& t)
{
    static_assert(CGameInPlay::CheckGiveaway == 1 && CGameInPlay::CheckTakeaway == 2 &&
                  CGameInPlay::CheckShot == 3 && CGameInPlay::RiskGiveaway == 4 &&
                  CGameInPlay::RiskTakeaway == 5 && CGameInPlay::RiskShot == 6 &&
                  CGameInPlay::TacticRealCount == 7);
    using Pair = double __attribute__((vector_size(16)));
    Pair checks, risks, shots;
    std::memcpy(&checks, &t[CGameInPlay::CheckGiveaway], sizeof checks);
    std::memcpy(&risks, &t[CGameInPlay::CheckShot], sizeof risks);
    std::memcpy(&shots, &t[CGameInPlay::RiskTakeaway], sizeof shots);
    const auto notBelow = (checks >= 0) & (risks >= 0) & (shots >= 0);
    return (notBelow[0] & notBelow[1]) != 0;
}

// A rating sum held within the 1..20 scale and set against the league's
// average; a league whose average is not yet known gives the event no chance.
inline double RelativeToAverage(double x, double average)
{
    if (average <= 0)
        return 0;
    return std::clamp(x, 1.0, 20.0) / average;
}

// The giveaway's and the takeaway's factor: never below a quarter and a bit,
// so that even a mismatch loses or wins the puck now and then.
inline double CheckFactor(double x, double average)
{
    const double f = RelativeToAverage(x, average);
    return average > 0 ? std::max(f, 0.26) : f;
}

// The hit's factor: a strong man hits a little more often, not without end.
inline double HitFactor(double x, double average)
{
    return std::min(RelativeToAverage(x, average), 1.15);
}

// A shooting line shoots a little more from the slot, a passing one less.
inline double ShotLeaning(int tendency)
{
    return tendency == -1 ? 1.05 : tendency == 1 ? 0.95 : 1;
}

// Two factors of a step read off tables rather than divided out: a division
// keeps the machine waiting at nearly every step. Each entry is made by the
// same sum a man off the tables is reckoned by, so that the weights come to
// the same to the bit.
//
// The carrier's leaning to shoot, by his tendency on the 0..20 scale.
constexpr double ShotLeaningOf(int tendency)
{
    return (20 - tendency) / 85.0 + 0.38;
}
// The most it brings: a tendency of 0.
constexpr double kMostShotLeaning = ShotLeaningOf(0);
constexpr int kLeanings = 64;
constexpr std::array<double, kLeanings> kShotLeanings = []
{
    std::array<double, kLeanings> t = {};
    for (int tendency = 0; tendency < kLeanings; ++tendency)
        t[tendency] = ShotLeaningOf(tendency);
    return t;
}();
inline double CarrierShotLeaning(uint16_t tendency)
{
    return tendency < kLeanings ? kShotLeanings[tendency] : ShotLeaningOf(tendency);
}
// The defender's temper, 1 + (aggression + (20 - temperament) / 2 - 15) / 100,
// by twice the sum before the hundredth, 2 x aggression - temperament - 10: a
// whole number, whose half is the sum to the bit.
constexpr double TemperOf(int twice)
{
    return 1 + twice / 2.0 / 100;
}
constexpr int kTempersBelow = 64, kTempersAbove = 64;
constexpr std::array<double, kTempersBelow + kTempersAbove + 1> kTempers = []
{
    std::array<double, kTempersBelow + kTempersAbove + 1> t = {};
    for (int twice = -kTempersBelow; twice <= kTempersAbove; ++twice)
        t[twice + kTempersBelow] = TemperOf(twice);
    return t;
}();
inline double DefenderTemper(uint16_t aggression, uint16_t temperament)
{
    const int twice = 2 * aggression - temperament - 10;
    return twice >= -kTempersBelow && twice <= kTempersAbove ? kTempers[twice + kTempersBelow]
                                                             : TemperOf(twice);
}

inline double FightFactor(double q0, double q1)
{
    return (q0 - 1) * 30 + 0.35 + (q1 - 1) * 30;
}

// What the manpower and the zone make of the league's rates: the first
// factors of each weight, to be multiplied on by what the men and the
// tactics bring, in that order.
struct WeightShape
{
    const ZoneWeights& zw;
    int z;
    const double* mult;
    double addition, shotCut, neutralCut;

    WeightShape(int zone, Manpower manpower)
        : zw(kZoneWeights[RinkZones::IsZone(zone) ? zone - 1 : 0]), z(zone), mult(kManpowerFactors[manpower]),
          addition(manpower == ManpowerFourOnFive    ? 0.1
                   : manpower == ManpowerThreeOnFive ? 0.6
                                                     : 0),
          shotCut(manpower == ManpowerFourOnFive    ? 1
                  : manpower == ManpowerThreeOnFive ? 0.9
                                                    : 0),
          neutralCut(manpower == ManpowerFourOnFive    ? 1
                     : manpower == ManpowerThreeOnFive ? 0.5
                                                       : 0)
    {
    }
    double ShotBase(double k, double m) const
    {
        if (RinkZones::InRow(z, 5))
            return (zw.shot - neutralCut) * k;
        if (RinkZones::InRow(z, 6) || z == RinkZones::kCrease)
            return (zw.shot - shotCut) * k;
        if (RinkZones::InRow(z, 7))
            return (zw.shot - shotCut) * k * m;
        if (RinkZones::IsGoalLineSide(z))
            return 0;
        return zw.shot;
    }
    double Shot(const std::array<double, 7>& R, double shotBase) const
    {
        return R[RateShot] * mult[0] * shotBase;
    }
    double Fight(const std::array<double, 7>& R, double F) const { return R[RateFight] * mult[2] * F; }
    double Giveaway(const std::array<double, 7>& R) const
    {
        return R[RateGiveaway] * mult[3] * (zw.giveaway + addition);
    }
    double Takeaway(const std::array<double, 7>& R) const
    {
        return R[RateTakeaway] * mult[4] * (zw.takeaway + addition);
    }
    double Hit(const std::array<double, 7>& R) const { return R[RateHit] * mult[5] * (zw.hit + addition); }
};

// How often the puck is passed and carried in the zone by the manpower, the
// zone entry's bonuses to each in the neutral zone.
std::array<uint16_t, 2> PuckMoves(const WeightShape& shape,
                                  const std::array<int, CGameInPlay::TacticIntCount>& ints)
{
    const bool neutral = RinkZones::InRows(shape.z, 4, 5);
    const int passBase = shape.zw.pass + (neutral ? ints[CGameInPlay::PassWeightBonus] : 0);
    const int moveBase = shape.zw.move + (neutral ? ints[CGameInPlay::CarryWeightBonus] : 0);
    return {static_cast<uint16_t>(std::max(0, static_cast<int>(passBase * shape.mult[6]))),
            static_cast<uint16_t>(std::max(0, static_cast<int>(moveBase * shape.mult[7])))};
}

// The most the weights of the manpower could come to in every zone with
// any two men, before the tactics, for the league's rates and levels.
void FillActionMost(CGameInPlay& g, Manpower manpower, double offense, double defense, double fightBar)
{
    const auto& R = g.stepRates;
    // The factors of the scale's best man: what any two men could come to.
    const double giveMost = CheckFactor(20.0, offense);
    const double takeMost = CheckFactor(20.0, defense);
    const double hitMost = HitFactor(20.0, defense);
    const WeightShape anywhere(RinkZones::kFirstZone, manpower);
    g.fightMost[manpower] = fightBar > 0 ? std::max(anywhere.Fight(R, FightFactor(1.67, 1.67)), 0.0) : 0.0;
    for (int z = RinkZones::kFirstZone; z <= RinkZones::kLastZone; ++z)
    {
        const WeightShape shape(z, manpower);
        CGameInPlay::ActionMost& most = g.actionMost[manpower][z - 1];
        for (int tendency = -1; tendency <= 1; ++tendency)
            most.shot[tendency + 1] =
                shape.Shot(R, std::max(shape.ShotBase(kMostShotLeaning, ShotLeaning(tendency)), 0.0));
        most.giveaway = shape.Giveaway(R) * giveMost;
        most.takeaway = shape.Takeaway(R) * takeMost;
        most.hit = std::max(shape.Hit(R) * hitMost, 0.0);
        most.stoppage = std::max(R[RateStoppage] * shape.zw.stoppage, 0.0);
        const auto [pass, move] = PuckMoves(shape, {});
        most.pass = pass;
        most.move = move;
    }
    g.actionMostKnown |= 1u << manpower;
}

// The weights of the two men who meet, once the main draw u fell within the
// most they could come to: the action they give, or none when the draw
// falls past them all and the puck moves. Apart from the step's common path,
// which moves the puck without them. Each weight is worked out only once the
// weights before it fell short of the draw: none of them draws or changes
// anything, and each comes to what it would have come to with the rest.
[[gnu::noinline]] int WeighTheMen(const CSim& sim, const CGameInPlay& g, const uint16_t* a, const uint16_t* d,
                                  Manpower manpower, double offense, double defense, double fightBar,
                                  double penaltyWeight, double u)
{
    const WeightShape shape(g.zone, manpower);
    // Outside the grid every weight is 0: only a draw of 0 reaches the first.
    if (!RinkZones::IsZone(shape.z))
        return u > 0 ? -1 : CGameInPlay::ActionShot;
    const double w = g.defenderWeight;
    const int tendency = g.tacticInts[CGameInPlay::ShotPassPreference];
    const ZoneWeights& zw = shape.zw;
    const auto& t = g.tacticReals;
    const auto& R = g.stepRates;
    double sum = 0;
    // The weights in the order of the rates, summed up to the draw.
    auto reaches = [&](double weight)
    {
        sum += std::max(weight, 0.0);
        return !(sum < u);
    };

    const double k = CarrierShotLeaning(a[CPlayer::AttrPassShootTendency]);
    if (reaches(shape.Shot(R, shape.ShotBase(k, ShotLeaning(tendency))) * t[CGameInPlay::CheckShot] *
                t[CGameInPlay::RiskShot]))
        return CGameInPlay::ActionShot;
    if (reaches(penaltyWeight))
        return CGameInPlay::ActionPenalty;

    double F = 0;
    if (fightBar > 0)
    {
        double q[2];
        for (int side : {CGameInPlay::Away, CGameInPlay::Home})
        {
            const int toughest = sim.ToughestOnIce(side);
            q[side] = std::min(toughest / fightBar, 1.67);
        }
        F = FightFactor(q[0], q[1]);
    }
    if (reaches(shape.Fight(R, F)))
        return CGameInPlay::ActionFight;

    const double giveX =
        offense -
        (a[CPlayer::AttrPuckhandling] + 0.5 * a[CPlayer::AttrPassing] + 0.25 * a[CPlayer::AttrOffensiveRead] +
         0.5 * a[CPlayer::AttrDefensiveRead] - w * d[CPlayer::AttrChecking] -
         0.75 * w * d[CPlayer::AttrPokechecking] - 0.5 * w * d[CPlayer::AttrChecking]);
    const double giveF = CheckFactor(giveX, offense);
    if (reaches(shape.Giveaway(R) * giveF * t[CGameInPlay::CheckGiveaway] * t[CGameInPlay::RiskGiveaway]))
        return CGameInPlay::ActionGiveaway;

    const double takeX = w * d[CPlayer::AttrPokechecking] + 0.5 * w * d[CPlayer::AttrStrength] +
                         0.25 * w * d[CPlayer::AttrChecking] - a[CPlayer::AttrPuckhandling] -
                         0.5 * a[CPlayer::AttrStrength] - 0.25 * a[CPlayer::AttrOffensiveRead] + defense;
    const double takeF = CheckFactor(takeX, defense);
    if (reaches(shape.Takeaway(R) * takeF * t[CGameInPlay::CheckTakeaway] * t[CGameInPlay::RiskTakeaway]))
        return CGameInPlay::ActionTakeaway;

    const double hitX = w * d[CPlayer::AttrHitting] + 0.5 * w * d[CPlayer::AttrBalance] +
                        0.25 * w * d[CPlayer::AttrStrength] - a[CPlayer::AttrHitting] -
                        0.5 * a[CPlayer::AttrBalance] - 0.25 * a[CPlayer::AttrStrength] + defense;
    const double hitF = HitFactor(hitX, defense);
    if (reaches(shape.Hit(R) * hitF))
        return CGameInPlay::ActionHit;

    if (!reaches(R[RateStoppage] * zw.stoppage))
        return -1;
    // 7. Which stoppage.
    const int n = static_cast<int>(g_Random.NextReal() * 100 + 1);
    if (n <= zw.offside)
        return CGameInPlay::ActionOffside;
    if (n <= zw.offside + zw.overGlass)
        return CGameInPlay::ActionPuckOverGlass;
    if (n <= zw.offside + zw.overGlass + zw.frozen)
        return CGameInPlay::ActionFrozenPuck;
    if (n <= zw.offside + zw.overGlass + zw.frozen + zw.icing)
        return CGameInPlay::ActionIcing;
    return CGameInPlay::ActionNone;
}
} // namespace CSimActionLocal

using namespace CSimActionLocal;

int CSim::GetZoneChoiceCount(int zone) const
{
    return RinkZones::IsZone(zone) ? m_aZoneChoiceCounts[zone - 1] : 0;
}

void CSim::AddZoneChoiceCounts(CSim& dayEngine)
{
    for (size_t i = 0; i < m_aZoneChoiceCounts.size(); ++i)
        m_aZoneChoiceCounts[i] += dayEngine.m_aZoneChoiceCounts[i];
    dayEngine.m_aZoneChoiceCounts = {};
}

int CSim::ToughestOnIce(int side) const
{
    const CGameInPlay& g = m_Play;
    // The ratings of the moment found him on the way.
    if (g.toughestKnown)
        return static_cast<uint16_t>(PushedRating(g.toughestBeforePush[side], g.fightingPush[side]));
    int toughest = 0;
    for (const CPlayer* pl : g.onIce[side])
        toughest = std::max(toughest, ActionAttr(pl, CPlayer::AttrFighting));
    return toughest;
}

int CSim::ChooseAction(int possessionTeam, const CPlayer* carrier, const CPlayer* defender)
{
    CGameInPlay& g = m_Play;
    const CLeague* league = g.league;
    if (g.ratesLeague != league || !league)
    {
        g.ratesLeague = league;
        g.stepRates = {};
        g.stepRatesGrow = true;
        g.fightRateShift = 0;
        g.actionMostKnown = 0;
        if (league)
        {
            const double* a = league->m_adEngineAverages;
            const double perGame[7] = {a[CLeague::EngineShotAttemptsPerGame],
                                       a[CLeague::EnginePenaltiesPerGame],
                                       std::min(a[CLeague::EngineFightsPerGame], kFightRateCap),
                                       a[CLeague::EngineGiveawaysPerGame],
                                       a[CLeague::EngineTakeawaysPerGame],
                                       a[CLeague::EngineHitsPerGame],
                                       a[CLeague::EngineStoppagesPerGame]};
            for (int i = 0; i < 7; ++i)
                g.stepRates[i] = perGame[i] / kStepsPerGame * 100;
            const auto& R = g.stepRates;
            g.stepRatesGrow =
                std::min({R[RateShot], R[RateFight], R[RateGiveaway], R[RateTakeaway], R[RateHit]}) >= 0;
            g.fightRateShift = std::clamp((a[CLeague::EngineFightsPerGame] - 0.32) * 7, 0.0, 0.25);
        }
    }
    const uint16_t* a = ActionRatings(carrier);
    const uint16_t* d = ActionRatings(defender);

    // 1. Manpower.
    const Manpower manpower = ManpowerOf(g.situation, possessionTeam);
    const int tendency = g.tacticInts[CGameInPlay::ShotPassPreference];

    // 2. The players.
    if (league)
    {
        const uint16_t offence = league->GetAbilityLevel(CLeague::AreaOffence, CLeague::LevelAverage);
        const uint16_t defence = league->GetAbilityLevel(CLeague::AreaDefence, CLeague::LevelAverage);
        const uint16_t physical = league->GetAbilityLevel(CLeague::AreaPhysical, CLeague::LevelAverage);
        if (offence != g.actionLevelsStored[0] || defence != g.actionLevelsStored[1] ||
            physical != g.actionLevelsStored[2] || !g.actionLevelsKept)
        {
            // The fight weight reads the stored physical level itself.
            const bool physicalMoved = physical != g.actionLevelsStored[2];
            g.actionLevelsStored = {offence, defence, physical};
            const std::array<uint16_t, 3> levels = {league->GetOffenseAverage(), league->GetDefenseAverage(),
                                                    league->GetPhysicalAverage()};
            if (levels != g.actionLevels || physicalMoved)
                g.actionMostKnown = 0;
            g.actionLevels = levels;
        }
    }
    // The levels as the weights read them: the men's weights and the most.
    auto offense = [&] { return league ? double(g.actionLevels[0]) : 0.0; };
    auto defense = [&] { return league ? double(g.actionLevels[1]) : 0.0; };
    // The fights weigh the toughest men against the league's physical level
    // with its fraction: read by its whole step, a league whose level slipped
    // from 9.5 to 9.4 fought some sixty per cent more from one day to the next, as
    // if its men had changed overnight. At a whole level the weight is the same.
    auto fightBar = [&]
    { return (league ? g.actionLevelsStored[2] / kStoredPerLevel : 0.0) - (2 + g.fightRateShift); };
    const double p = DefenderTemper(d[CPlayer::AttrAggression], d[CPlayer::AttrTemperament]);

    // 4. The weights of the zone, each the product of the league's rate, the
    // manpower, the zone and the tactics with what the two men bring; what
    // they take of the league and the manpower alone is worked out once for
    // the league's rates and levels.
    const int z = g.zone;
    const bool valid = RinkZones::IsZone(z);
    const auto& t = g.tacticReals;
    const double checkShot = t[CGameInPlay::CheckShot];
    const double riskShot = t[CGameInPlay::RiskShot];
    // The weights that need nothing of the two men but the defender's temper.
    double penaltyWeight = 0;
    uint16_t pass = 0, move = 0, dumpIn = 0, clear = 0;
    const CGameInPlay::ActionMost* m = nullptr;
    if (valid)
    {
        if (!(g.actionMostKnown >> manpower & 1u))
            FillActionMost(g, manpower, offense(), defense(), fightBar());
        m = &g.actionMost[manpower][z - 1];
        const ZoneWeights& zw = kZoneWeights[z - 1];
        penaltyWeight = g.stepRates[RatePenalty] * kManpowerFactors[manpower][1] * p * zw.penalty;
        if (RinkZones::IsGoalLineSide(z))
            penaltyWeight *= checkShot * riskShot;
        if (RinkZones::InRows(z, 4, 5))
        {
            const auto moves = PuckMoves(WeightShape(z, manpower), g.tacticInts);
            pass = moves[0];
            move = moves[1];
        }
        else
        {
            pass = m->pass;
            move = m->move;
        }
        dumpIn = static_cast<uint16_t>(zw.dumpIn);
        clear = static_cast<uint16_t>(zw.clear);
        if (league && league->GetId() == 0)
            ++m_aZoneChoiceCounts[z - 1];
    }

    // 6. The main draw. Nothing between the weights and the draw draws, so
    // the draw comes first: past the most the seven weights could come to
    // with any two men, the puck moves without working out what these two
    // bring. Every factor but the men's grows a weight the same way then,
    // and a sum of larger numbers is never smaller, in the machine's
    // rounding too; the men's factors are held to a range (a rating sum
    // within 1..20, fighters of at most 1.67 of the bar, and a carrier who
    // shoots more the more he tends to: a tendency on the 0..20 scale).
    // What the most needs of the league, the manpower and the zone is
    // worked out once for the league's rates and levels; each weight's
    // factors are multiplied in the same order either way.
    const double u = g_Random.NextReal() * 100;
    bool movesOn = false;
    if (g.actionByBound && g.stepRatesGrow && a[CPlayer::AttrPassShootTendency] <= 20 &&
        TacticFactorsNotBelowZero(t))
    {
        double most = 0;
        if (m)
        {
            const int leaning = tendency == -1 ? 0 : tendency == 1 ? 2 : 1;
            most = std::max(m->shot[leaning] * checkShot * riskShot, 0.0);
            most += std::max(penaltyWeight, 0.0);
            most += g.fightMost[manpower];
            most += std::max(m->giveaway * t[CGameInPlay::CheckGiveaway] * t[CGameInPlay::RiskGiveaway], 0.0);
            most += std::max(m->takeaway * t[CGameInPlay::CheckTakeaway] * t[CGameInPlay::RiskTakeaway], 0.0);
            most += m->hit;
            most += m->stoppage;
        }
        movesOn = u > most;
        g.actionsPastBound += movesOn;
    }
    if (!movesOn)
        if (const int action =
                WeighTheMen(*this, g, a, d, manpower, offense(), defense(), fightBar(), penaltyWeight, u);
            action >= 0)
            return action;
    // 8. How the puck moves.
    const int S = pass + move + dumpIn + clear;
    const int n = static_cast<int>(g_Random.NextReal() * (S < 100 ? S : 100) + 1);
    if (n <= pass)
        return CGameInPlay::ActionPass;
    if (n <= pass + move)
        return CGameInPlay::ActionMove;
    if (n <= pass + move + dumpIn)
        return CGameInPlay::ActionDumpIn;
    if (n <= S)
        return CGameInPlay::ActionClear;
    return CGameInPlay::ActionNoMovement;
}
