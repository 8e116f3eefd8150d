#include "core/database/CRandom.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/sim/ZoneGrid.h"
#include "core/text/PbpPhrases.h"

#include <algorithm>

// A pass to a team-mate: a short one to somebody near, or a long one to
// anybody; it arrives, or the puck is loose where it was aimed. Now and then a
// pass out of the own half sends the receiver in alone on the goalie.

namespace CSimPassLocal
{
inline int PassRoll()
{
    return static_cast<int>(g_Random.NextReal() * 100 + 1);
}

inline int PassRating(const CPlayer* p, int attribute)
{
    return p ? p->GetGameAttribute(attribute) : 0;
}

// The chance of a breakaway out of a completed pass below the attacking zone.
constexpr double kBreakawayChance = 1 / 119.5;

// The lines of the two kinds of pass: short, then long.
struct PassLines
{
    CSim::PairPhrase closeRange, midRangeCentre, backToPoint, row8Side, zone23, general, failed, breakaway;
};
const PassLines kPassLines[2] = {
    {PbpPassBToSlotPhrase, PbpPassBToSlotShooterPhrase, PbpPassBToPointPhrase, PbpPassBToGoalLinePhrase,
     PbpPassBToCreasePhrase, PbpPassBPhrase, PbpPassBMissedPhrase, PbpPassBBreakawayPhrase},
    {PbpPassAToSlotPhrase, PbpPassAToSlotShooterPhrase, PbpPassAToPointPhrase, PbpPassAToGoalLinePhrase,
     PbpPassAToCreasePhrase, PbpPassAPhrase, PbpPassAMissedPhrase, PbpPassABreakawayPhrase},
};

} // namespace CSimPassLocal

using namespace CSimPassLocal;

QString CSim::HandlePass(int s)
{
    CGameInPlay& g = m_Play;
    CPlayer* passer = g.puckCarrier;
    const CPlayer* o = g.defender;
    const double f = g.defenderWeight;
    const int threshold = RinkZones::UpToRow(g.zone, 3)   ? 90
                          : RinkZones::UpToRow(g.zone, 5) ? 80
                          : RinkZones::UpToRow(g.zone, 7) ? 70
                                                          : 60;
    const bool longPass = PassRoll() > threshold;
    ++g.stepSeconds;

    const int pick = PickReceiverSlot(s, !longPass);
    // Nobody to pass to: the carrier keeps the puck.
    if (pick < 0)
        return QString();
    CPlayer* receiver = g.onIce[s][pick];
    // He stands where the first of his side's slots holding him stands.
    int receiverSlot = 0;
    while (g.onIce[s][receiverSlot] != receiver)
        ++receiverSlot;
    const int receiverZone = g.slotZones[s][receiverSlot];
    const int distance = std::max(0, ZoneGrid::Distance(g.zone, receiverZone));

    auto pr = [](const CPlayer* p, int a) { return PassRating(p, a); };
    auto orr = [&](int a) { return f * PassRating(o, a); };
    double value = 100;
    if (o)
    {
        if (!longPass)
            value = 90 + 2 * pr(passer, CPlayer::AttrPassing) + 2 * pr(receiver, CPlayer::AttrGettingOpen) +
                    pr(passer, CPlayer::AttrOffensiveRead) + pr(passer, CPlayer::AttrBalance) -
                    (2 * orr(CPlayer::AttrChecking) + 2 * orr(CPlayer::AttrDefensiveRead) +
                     orr(CPlayer::AttrPokechecking) + orr(CPlayer::AttrBalance)) -
                    2 * distance;
        else
        {
            double base = 80;
            if (g.OnPowerPlay(s))
                base = (s == CGameInPlay::Home ? g.situation == CGameInPlay::HomePowerPlay54
                                               : g.situation == CGameInPlay::AwayPowerPlay54)
                           ? 85
                           : 80;
            else if (g.ShortHanded(s))
                base = (s == CGameInPlay::Home ? g.situation == CGameInPlay::AwayPowerPlay54
                                               : g.situation == CGameInPlay::HomePowerPlay54)
                           ? 95
                           : 99;
            value = base + 2 * pr(passer, CPlayer::AttrPassing) + 2 * pr(receiver, CPlayer::AttrGettingOpen) +
                    pr(passer, CPlayer::AttrOffensiveRead) + pr(passer, CPlayer::AttrSpeed) -
                    (2 * orr(CPlayer::AttrPositioning) + 2 * orr(CPlayer::AttrDefensiveRead) +
                     orr(CPlayer::AttrPokechecking) + orr(CPlayer::AttrSpeed)) -
                    3 * distance;
        }
    }
    // Rounded with halves upward: a value whose half up falls below zero is
    // held at 25 either way, so the whole part of the value and a half does.
    const int success = std::max(25, static_cast<int>(value + 0.5));
    const PassLines& lines = kPassLines[longPass ? 1 : 0];
    auto passLine = [&]
    {
        const int z = g.zone;
        const int c = g.shotKind;
        PairPhrase line = lines.general;
        if (z == RinkZones::kSlot && c == 0)
            line = lines.closeRange;
        else if (c == 1 && (z == RinkZones::kHighSlot || z == RinkZones::kSlot))
            line = lines.midRangeCentre;
        else if (RinkZones::InRow(z, 6) && c == 2 && g.zoneBeforeStep >= RinkZones::kSlot &&
                 (GetSlotOf(receiver, s) == 3 || GetSlotOf(receiver, s) == 4))
            line = lines.backToPoint;
        else if (RinkZones::IsGoalLineSide(z))
            line = lines.row8Side;
        else if (z == RinkZones::kCrease)
            line = lines.zone23;
        return line(g.game, passer, receiver);
    };

    QString text;
    if (PassRoll() > success)
    {
        if (longPass)
            g_Random.NextReal(); // the long pass takes one more draw that decides nothing
        g.stepSeconds += 2;
        g.zone = PickPassTargetZoneAround(receiverZone, g.zone);
        g.shotKind = DrawShotRange(g.zone);
        if (g.commentary)
            text = passLine() + QLatin1Char('#') + CGameInPlay::HighlightMark() +
                   lines.failed(g.game, passer, receiver);
        LeavePuckLoose(g.zone);
        return text;
    }

    ++g.stepSeconds;
    const bool breakaway = g_Random.NextReal() <= (RinkZones::UpToRow(g.zone, 5) ? kBreakawayChance : -1.0);
    if (!breakaway)
    {
        g.zone = PickPassTargetZoneAround(receiverZone, g.zone);
        g.shotKind = DrawShotRange(g.zone);
        if (g.commentary)
            text = passLine();
        TakeOverPuck(receiver);
        ++g.stepSeconds;
        return text;
    }

    g.stepSeconds += 2;
    if (g.commentary)
        text = lines.general(g.game, passer, receiver) + QStringLiteral("#??") +
               lines.breakaway(g.game, passer, receiver);
    TakeOverPuck(receiver);
    g.zone = RinkZones::kSlot;
    CPlayer* goalie = g.GoalieInNet(1 - s);
    bool deke = false;
    int chance = 100;
    if (goalie)
    {
        const bool shoots = ChooseBreakawayShot(receiver, goalie);
        deke = !shoots;
        // A shot goes to the glove more often, or to the blocker when the shooter's hand
        // differs from the goalie's; a deke finds either side alike.
        int a = 20, b = 20;
        if (shoots)
        {
            const bool sameHand = receiver->m_iShoots == goalie->m_iShoots;
            a = sameHand ? 20 : 40;
            b = sameHand ? 40 : 20;
        }
        const int t = PassRoll();
        const int g1 = t <= a       ? goalie->GetGameAttribute(CPlayer::AttrBlocker)
                       : t <= a + b ? goalie->GetGameAttribute(CPlayer::AttrGlove)
                                    : goalie->GetGameAttribute(CPlayer::AttrLowShots);
        if (shoots)
        {
            chance = std::max(3, 2 * receiver->GetGameAttribute(CPlayer::AttrShootingAccuracy) + 31 -
                                     goalie->GetGameAttribute(CPlayer::AttrAgility) - g1);
            if (g.commentary)
                text += QLatin1Char('#') + PbpBreakawayPhrase(g.game, receiver, goalie);
        }
        else
        {
            chance = std::max(3, receiver->GetGameAttribute(CPlayer::AttrAgility) +
                                     receiver->GetGameAttribute(CPlayer::AttrPuckhandling) + 31 -
                                     goalie->GetGameAttribute(CPlayer::AttrGPositioning) - g1);
            if (g.commentary)
                text += QLatin1Char('#') + PbpBreakawayAltPhrase(g.game, receiver, goalie);
        }
    }
    if (PassRoll() > chance)
    {
        if (!goalie)
            LogLine(QStringLiteral("Breakaway Save without Goalie!"));
        text += ShotFollowUp(s, 0, true, deke);
        g.stepResult = CGameInPlay::ShotSaved;
    }
    else
    {
        text += ScoreGoal(s, 0, true, deke);
        g.stepResult = CGameInPlay::ShotScored;
    }
    ++g.stepSeconds;
    return text;
}
