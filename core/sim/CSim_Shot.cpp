/*
 * Plays out one shot by the puck carrier as a chain of weighted random draws. HandleShot works on
 * the shared game state in m_Play: it settles the range, adjusts the base weights for the defender
 * and the zone, draws on or off net, and then draws miss against block or goal against save.
 * Shooter, goalie and shooting range touch only that last draw. The helpers supply numbers and
 * phrases, while the outcome goes back into m_Play as stepResult, passers and puck carrier, and
 * the commentary is returned as text.
 */
#include "core/database/CRandom.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/text/PbpPhrases.h"

#include <algorithm>

// A shot: its range, the four weights of a goal, a save, a miss and a block,
// the opening line, and the outcome handed to its own routine.

namespace CSimShotLocal
{
// A part of the shot's text on a line of its own; a part without words (a
// headless game's) adds no empty line, and no string is made for it.
inline void AddStepPart(QString& text, const QString& part)
{
    if (!part.isEmpty())
        text += QLatin1Char('#') + part;
}

// A new league's weights stand in for a game played without one.
const CLeague& ShotLeague(const CLeague* league)
{
    // Built once, on the first call without a league, and kept from then on, so the returned
    // reference stays valid.
    static const CLeague kNewLeague;
    return league ? *league : kNewLeague;
}

int ShotRating(const CPlayer* p, int attribute)
{
    return p ? p->GetGameAttribute(attribute) : 0;
}

struct ShotWeights
{
    // Only the proportions matter, as each draw is scaled by a sum of weights. The brace lists
    // below rely on this order: goal, save, miss, block.
    double goal = 0, save = 0, miss = 0, block = 0;
};

// The league's weights of the range; a long-range shot and a follow-up have their own.
ShotWeights BaseShotWeights(const CLeague& league, int range, bool followUp)
{
    const double* a = league.m_adEngineAverages;
    // Tested before the range, so a follow-up takes these weights from anywhere. Its block weight
    // of 0 survives every later factor, which means a follow-up can miss but is not blocked.
    if (followUp)
        return {a[CLeague::EngineGoals4], a[CLeague::EngineShots4], a[CLeague::EngineMisses4], 0};
    // The league's averages cover ranges 0 to 2 only; this guard keeps the index arithmetic below
    // inside each group of three.
    if (range < 0 || range > 2)
        return {0.002, 5.5, 2.5, 0.01};
    return {a[CLeague::EngineGoals1 + range], a[CLeague::EngineShots1 + range],
            a[CLeague::EngineMisses1 + range], a[CLeague::EngineBlocks1 + range]};
}

// Returns the phrase function rather than its text, so that HandleShot can still swap it for a
// more fitting one before any words are made.
CSim::PairPhrase RangeLine(int range, int zone)
{
    switch (range)
    {
    case 0:
        return zone == RinkZones::kSlot ? PbpShotClass0SlotPhrase : PbpShotClass0Phrase;
    case 1:
        return zone == RinkZones::kHighSlot || zone == RinkZones::kSlot ? PbpShotClass1SlotPhrase : PbpShotClass1Phrase;
    case 2:
        return zone == RinkZones::kHighSlot ? PbpShotClass2SlotPhrase : PbpShotClass2Phrase;
    default:
        return PbpShotClass3Phrase;
    }
}

// The chance that a shot on net is tipped on its way.
double DeflectionChance(int zone, int shooterSlot)
{
    if (RinkZones::InRow(zone, 6))
        return 0.4;
    if (zone == RinkZones::kCrease)
        return 0.3;
    return shooterSlot == 3 || shooterSlot == 4 ? 0.4 : 0.18;
}
} // namespace CSimShotLocal

using namespace CSimShotLocal;

// A lower number is a range that asks less of the shooter's shooting range in HandleShot. Zones 16
// to 21 lie between two ranges and draw for it: zone 19 gives range 0 in about 24 of 100 shots,
// else range 1.
int CSim::DrawShotRange(int zone)
{
    switch (zone)
    {
    case 22:
    case 23:
    case 24:
        return 1;
    case 20:
        return g_Random.NextReal() <= 0.5 ? 0 : 1;
    case 19:
    case 21:
        return g_Random.NextReal() <= 0.24 ? 0 : 1;
    case 17:
        return g_Random.NextReal() <= 0.5 ? 1 : 2;
    case 16:
    case 18:
        return g_Random.NextReal() <= 0.24 ? 1 : 2;
    default:
        return 3;
    }
}

QString CSim::HandleShot(int s, bool followUp)
{
    CGameInPlay& g = m_Play;
    const int o = 1 - s;
    g.shotTipped = false;
    if (g.shotSequence == 1)
        g.shotSequence = 2;
    const CLeague& league = ShotLeague(g.league);
    CPlayer* shooter = g.puckCarrier;
    // -1 means that no range is chosen yet. A range set beforehand is kept, and both ways out of
    // this method restore -1 so that the next shot does not inherit this one.
    if (g.shotKind == -1)
        g.shotKind = DrawShotRange(g.zone);
    const int range = g.shotKind;

    ShotWeights w = BaseShotWeights(league, range, followUp);
    // The opponent presses the shot: a hard checker makes it miss, a good
    // blocker gets in its way.
    const int defenseAverage = league.GetDefenseAverage();
    // With weight 1 and a league average of 60, a checking rating of 80 multiplies the miss weight
    // by (80 - 60) / 100 + 1 = 1.2. For the block, half the defender's balance lead over the
    // shooter's accuracy is added to his blocking lead.
    if (const CPlayer* d = g.defender)
    {
        const double f = g.defenderWeight;
        w.miss *= (ShotRating(d, CPlayer::AttrChecking) * f - defenseAverage) / 100 + 1;
        if (!followUp)
            w.block *= (ShotRating(d, CPlayer::AttrShotBlocking) * f - defenseAverage +
                        (ShotRating(d, CPlayer::AttrBalance) * f -
                         ShotRating(shooter, CPlayer::AttrShootingAccuracy)) /
                            2) /
                           100 +
                       1;
    }
    if (RinkZones::InRow(g.zone, 6))
        w.block *= 1.3;
    // A poor defender can turn a factor negative: blocking 0 and balance 0 against average 60 and
    // accuracy 100 give -0.1. A negative weight would spoil the sums that scale the draws.
    for (double* v : {&w.block, &w.miss, &w.goal, &w.save})
        *v = std::max(0.0, *v);

    // An empty net discards all the weights worked out so far: 15 shots in 100 miss, and each one
    // on net scores, since goal then equals onNet.
    const bool emptyNet = g.goaliePulled[o];
    if (emptyNet)
        w = {85, 0, 15, 0};
    const double onNet = w.goal + w.save;
    const double offNet = w.block + w.miss;
    CPlayer* goalie = g.GoalieInNet(o);
    const CPlayer* goalieShown = goalie;

    QString text;
    if (followUp)
    {
        if (g.commentary)
            text += QLatin1Char('#') + PbpReboundShotPhrase(g.game, shooter, goalieShown);
    }
    else if (g.commentary)
    {
        CSim::PairPhrase line = RangeLine(range, g.zone);
        if (g.zone == RinkZones::kCrease)
            line = PbpShotFromCreasePhrase;
        else if (g.lastAction == CGameInPlay::ActionPass)
        {
            double chance = 0;
            if (RinkZones::InRow(g.zone, 6))
                chance = range == 2 ? 0.4 : range == 1 ? 0.2 : 0;
            else if (RinkZones::InRow(g.zone, 7) && range == 1)
                chance = 0.1;
            if (g_Random.NextReal() <= chance)
                line = PbpShotOffPassPhrase;
        }
        else if (g.lastAction == CGameInPlay::ActionMove && g.zone == RinkZones::kSlot)
            line = PbpShotOffMovePhrase;
        text += line(g.game, shooter, goalieShown);
    }

    // With goal 5, save 25, miss 15 and block 5, the shot goes off net in 20 of 50 cases, and
    // three quarters of those are misses.
    if (offNet >= g_Random.NextReal() * (onNet + offNet))
    {
        if (w.miss >= g_Random.NextReal() * offNet)
        {
            AddStepPart(text, ResolveMissedShot(s));
            g.stepResult = CGameInPlay::ShotMissed;
        }
        else
        {
            // The blocker is stored first because ResolveBlockedShot is given only the side.
            g.defender = PickShotBlocker(o, g.defender);
            AddStepPart(text, ResolveBlockedShot(s));
            g.stepResult = CGameInPlay::ShotBlocked;
        }
        g.shotKind = -1;
        ++g.stepSeconds;
        return text;
    }

    // From here only the goal weight changes, while onNet keeps its value: skill shifts shots
    // between goals and saves, not how many reach the net.
    double goal = w.goal;
    if (!emptyNet)
    {
        if (g.OnPowerPlay(s))
            goal *= 1.02;
        else if ((s == CGameInPlay::Home && g.situation == CGameInPlay::AwayPowerPlay53) ||
                 (s == CGameInPlay::Away && g.situation == CGameInPlay::HomePowerPlay53))
            goal *= 0.99;
        const double shotValue = shooter ? shooter->GetShotValue(range != 0) : 0;
        const int open = ShotRating(shooter, CPlayer::AttrGettingOpen);

        // These are cumulative bounds for targets 0, 1 and 2. Targeting 0 aims at them in 50, 25
        // and 25 of 100 shots; an unlisted value spreads the shots about evenly.
        double blockerSide = 0.33, low = 0.66;
        switch (g.shotTargeting[s])
        {
        case 0:
            blockerSide = 0.5, low = 0.75;
            break;
        case 1:
            blockerSide = 0.25, low = 0.5;
            break;
        case 2:
            blockerSide = 0.25, low = 0.75;
            break;
        default:
            break;
        }
        const double aim = g_Random.NextReal();
        const int target = aim <= blockerSide ? 0 : aim <= low ? 1 : 2;

        // Stands when no goalie is found although the net does not count as empty: he is rated
        // three below the league average, but not under 0.
        double goalieValue = std::max(0, league.GetGoalieAverage() - 3);
        if (goalie)
        {
            bool notSet = false;
            // Only a follow-up can catch the goalie out of position. The draw runs from 1 to 21,
            // so a recovery of 11 fails about half the time.
            if (followUp)
                notSet = g_Random.NextReal() * 20 + 1 > goalie->GetGameAttribute(CPlayer::AttrRecovery);
            goalieValue = goalie->GetGoalieValueVsShot(target, notSet);
        }
        // Both sides are measured against their league averages. A shot value of 72 and getting
        // open of 60 make 68, 8 above an average of 60; a goalie 3 above his average leaves a
        // skill of 5, and the goal weight grows by 5 percent.
        const int skill = RoundHalfUp((2 * shotValue + open) / 3 - league.GetOffenseAverage()) -
                          RoundHalfUp(goalieValue - league.GetGoalieAverage());
        goal = goal / 100 * (100 + skill);

        // A shot from beyond the shooter's range loses its sting.
        const int allowance = IsNotInDefenceSlot(shooter) ? 6 - league.m_iForwardShootingRange
                                                          : 14 - league.m_iDefenceShootingRange;
        const int shootingRange = ShotRating(shooter, CPlayer::AttrShootingRange);
        // The range asks for a drawn distance: 1 to 7, 8 to 14, 15 to 20, or a fixed 20. Shooting
        // range 12 with allowance 0 against a drawn 18 gives (12 - 18 - 1) * 2.6 = -18.2, so about
        // 82 percent of the goal weight remains. A surplus earns nothing, as q is capped at 0.
        double q = 0;
        switch (range)
        {
        case 0:
            q = (shootingRange + allowance - static_cast<int>(g_Random.NextReal() * 7 + 1) - 1) * 1.5;
            break;
        case 1:
            q = (shootingRange + allowance - static_cast<int>(g_Random.NextReal() * 7 + 8) - 1) * 2;
            break;
        case 2:
            q = (shootingRange + allowance - static_cast<int>(g_Random.NextReal() * 6 + 15) - 1) * 2.6;
            break;
        default:
            q = (shootingRange + allowance - 20 - 1) * 2.6;
            break;
        }
        goal = goal / 100 * (100 + std::min(0.0, q));
        // The home crowd is worth something.
        if (s == CGameInPlay::Away)
            goal *= 0.92;
    }

    const bool scored = goal >= g_Random.NextReal() * onNet;
    // A first shot on a goalie may be tipped on its way by a team-mate; a
    // deflection nobody could have made is no deflection.
    auto deflected = [&]() -> CPlayer*
    {
        if (followUp || emptyNet)
            return nullptr;
        if (g_Random.NextReal() > DeflectionChance(g.zone, GetSlotOf(shooter, s)))
            return nullptr;
        CPlayer* d = PickDeflectionPlayer(s);
        if (!d)
            LogLine(QStringLiteral("Match Engine - No deflection player available!"));
        if (!d || d == shooter)
            return nullptr;
        if (g.commentary)
            text += QLatin1Char('#') + PbpDeflectionPhrase(g.game, d);
        g.shotTipped = true;
        return d;
    };
    if (scored)
    {
        if (CPlayer* d = deflected())
        {
            // The tipper becomes the scorer and must not also be credited with a pass. If passers
            // A and B set up C and A tips the shot in, A is removed, B moves up, and the passers
            // become C and B.
            if (g.passers[1] == d)
                g.passers[1] = nullptr;
            if (g.passers[0] == d)
                g.passers[0] = nullptr;
            if (!g.passers[0] && g.passers[1])
                g.passers = {g.passers[1], nullptr};
            g.passers = {shooter, g.passers[0]};
            g.puckCarrier = d;
            g.zone = RinkZones::kSlot;
            g.shotKind = 0;
        }
        // A goal with a free passer's place gets one more credit in 40 of 100 cases, filling the
        // first place before the second.
        if (!emptyNet && !g.passers[1] && g_Random.NextReal() <= 0.4)
            if (CPlayer* extra = PickPassingCredit(s))
            {
                if (!g.passers[0])
                    g.passers[0] = extra;
                else
                    g.passers[1] = extra;
            }
        // Passes shotKind and not range, because a tip has just reset it to 0.
        text += ScoreGoal(s, g.shotKind, false, false);
        g.stepResult = CGameInPlay::ShotScored;
    }
    else
    {
        // The tipper himself does not matter on a save; the call is made for its commentary line
        // and shotTipped, both of which must be in place before ShotFollowUp runs.
        deflected();
        g.stepResult = CGameInPlay::ShotSaved;
        text += ShotFollowUp(s, g.shotKind, false, false);
    }
    g.shotKind = -1;
    ++g.stepSeconds;
    return text;
}
