/*
 * Resolves one skating step of the puck carrier on the shared play state in m_Play. A first
 * percent roll picks the direction and a second settles the duel, both with odds built from the
 * two men's ratings. A failed duel returns early with the zone untouched; a won one changes the
 * zone, then draws a new shot range from it. The returned text is commentary only and stays empty
 * when commentary is off, while the state changes either way.
 */
#include "core/database/CRandom.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/text/PbpPhrases.h"

#include <algorithm>

// The carrier skates with the puck: forward, across or back, unless the man
// in front of him takes it off him or stops him.

namespace CSimMoveLocal
{
inline int MoveRoll()
{
    // The cast drops the fraction, so a draw of 0.375 gives 38; the lowest roll is 1, which lets a
    // chance of 0 never succeed.
    return static_cast<int>(g_Random.NextReal() * 100 + 1);
}

inline int MoveRating(const CPlayer* p, int attribute)
{
    // A missing man rates 0, so the formulas below need no null checks of their own.
    return p ? p->GetGameAttribute(attribute) : 0;
}

// Remembers which step was taken, for the fallback phrase at the end of HandleMove.
enum class MoveKind
{
    Forward,
    ForwardDiagonal,
    Across,
    BackAcross,
    Back,
    BackDiagonal
};

} // namespace CSimMoveLocal

using namespace CSimMoveLocal;

QString CSim::HandleMove(int side)
{
    CGameInPlay& g = m_Play;
    const CPlayer* p = g.puckCarrier;
    const CPlayer* d = g.defender;
    const double f = g.defenderWeight;
    // The defender's ratings count only by his weight, while the carrier's count in full.
    auto dr = [&](int attribute) { return f * MoveRating(d, attribute); };
    auto pr = [&](int attribute) { return MoveRating(p, attribute); };

    // With no defender these values stand, and the whole roll goes to skating forward.
    int forward = 100, across = 0;
    if (d)
    {
        // With every rating at 10 and a weight of 1 this gives 55, and the across sum is also 55
        // but is capped at 30. Rolls 1 to 55 then go forward, 56 to 85 across and 86 to 100 back.
        // At both caps, 80 and 30, nothing is left for going back.
        forward =
            std::clamp(RoundHalfUp(pr(CPlayer::AttrPuckhandling) + 50 + 0.5 * pr(CPlayer::AttrAgility) +
                                   pr(CPlayer::AttrAcceleration) - dr(CPlayer::AttrChecking) -
                                   0.5 * dr(CPlayer::AttrPositioning) - 0.5 * dr(CPlayer::AttrAcceleration)),
                       10, 80);
        across = std::clamp(RoundHalfUp(pr(CPlayer::AttrPuckhandling) + 50 + pr(CPlayer::AttrAgility) +
                                        0.5 * pr(CPlayer::AttrAcceleration) - dr(CPlayer::AttrChecking) -
                                        0.5 * dr(CPlayer::AttrPositioning) - 0.5 * dr(CPlayer::AttrAgility)),
                            10, 30);
    }
    const int direction = MoveRoll();
    const int way = direction <= forward ? 0 : direction <= forward + across ? 1 : 2; // forward, across, back

    int lose = 0, stop = 0;
    if (way == 2)
    {
        // Skating back sets speed against speed, where the other directions use balance and
        // agility.
        lose = std::clamp(RoundHalfUp(2 * dr(CPlayer::AttrChecking) + 2 * dr(CPlayer::AttrPokechecking) +
                                      dr(CPlayer::AttrSpeed) - 2 * pr(CPlayer::AttrPuckhandling) -
                                      pr(CPlayer::AttrSpeed)),
                          1, 25);
        stop = std::clamp(RoundHalfUp(2 * dr(CPlayer::AttrDefensiveRead) + 2 * dr(CPlayer::AttrPositioning) +
                                      dr(CPlayer::AttrSpeed) - 2 * pr(CPlayer::AttrAgility) -
                                      pr(CPlayer::AttrBalance)),
                          1, 25);
        if (!p || !d)
            lose = stop = 1;
    }
    else if (d)
    {
        // Undefended, this is skipped and both chances stay 0, so the step cannot fail.
        lose = std::clamp(RoundHalfUp(2 * dr(CPlayer::AttrChecking) + 2 * dr(CPlayer::AttrPokechecking) +
                                      dr(CPlayer::AttrBalance) - 2 * pr(CPlayer::AttrPuckhandling) -
                                      pr(CPlayer::AttrBalance)),
                          1, 25);
        stop = std::clamp(RoundHalfUp(2 * dr(CPlayer::AttrDefensiveRead) + 2 * dr(CPlayer::AttrPositioning) +
                                      dr(CPlayer::AttrAgility) - 2 * pr(CPlayer::AttrAgility) -
                                      pr(CPlayer::AttrBalance)),
                          1, 25);
    }
    const int contest = MoveRoll();
    QString text;
    // One roll covers both failures: with lose and stop at 20 each, 1 to 20 loses the puck, 21 to
    // 40 holds him up and 41 upward gets through. The caps of 25 keep failure to half the rolls.
    if (contest <= lose + stop)
    {
        const bool lost = contest <= lose;
        g.stepSeconds += way == 2 ? 3 : 2;
        if (g.commentary)
        {
            // The phrases need the carrier, so they are built before a lost puck clears him.
            if (lost)
                text = way == 0   ? PbpSkateForwardLostPhrase(g.game, g.puckCarrier)
                       : way == 1 ? PbpSkateAcrossLostPhrase(g.game, g.puckCarrier)
                                  : PbpSkateBackLostPhrase(g.game, g.puckCarrier);
            else
                text = way == 0   ? PbpSkateForwardHeldPhrase(g.game, g.puckCarrier, g.defender)
                       : way == 1 ? PbpSkateAcrossHeldPhrase(g.game, g.puckCarrier, g.defender)
                                  : PbpSkateBackHeldPhrase(g.game, g.puckCarrier, g.defender);
        }
        if (lost)
        {
            // The passing chain ends with possession. A carrier who is merely held up keeps the
            // puck, his passers and the shot range.
            g.passers = {};
            g.puckCarrier = nullptr;
            g.loosePuck = true;
            g.shotKind = -1;
        }
        return text;
    }

    g.stepSeconds += way == 2 ? 2 : 1;
    // A reference, so the tests after the MoveZone calls see the new zone.
    int& z = g.zone;
    MoveKind kind = MoveKind::Forward;
    if (way == 0)
    {
        // From row 8 on, a forward step turns into a sideways one: inward from either goal line
        // corner, otherwise by an even draw.
        if (RinkZones::FromRow(z, 8))
        {
            MoveZoneSideways(z == RinkZones::kGoalLineLeft    ? 1
                             : z == RinkZones::kGoalLineRight ? 0
                             : g_Random.NextReal() <= 0.5     ? 1
                                                              : 0);
            kind = MoveKind::Across;
        }
        else
        {
            if (g_Random.NextReal() <= 0.75)
                MoveZoneForward();
            else
            {
                MoveZoneForwardDiagonal();
                kind = MoveKind::ForwardDiagonal;
            }
            // Tests the row reached, not a crossing, so further forward steps beyond row 4 set it
            // again.
            if (RinkZones::FromRow(z, 4))
                g.changeOpportunity[side == CGameInPlay::Home ? 1 : 3] = true;
        }
    }
    else if (way == 1)
    {
        MoveZoneSideways(g_Random.NextReal() <= 0.5 ? 1 : 0);
        kind = MoveKind::Across;
    }
    else if (RinkZones::UpToRow(z, 1))
    {
        // In row 1 the retreat becomes a sideways step, with a kind of its own so that the phrase
        // differs from a chosen move across.
        MoveZoneSideways(z == RinkZones::kOwnEndLeft    ? 1
                         : z == RinkZones::kOwnEndRight ? 0
                         : g_Random.NextReal() <= 0.5   ? 1
                                                        : 0);
        kind = MoveKind::BackAcross;
    }
    else if (g_Random.NextReal() <= 0.75)
    {
        MoveZoneBack();
        kind = MoveKind::Back;
    }
    else
    {
        MoveZoneBackDiagonal();
        kind = MoveKind::BackDiagonal;
    }
    // Comes after the zone change because the range depends on the new zone, and before the
    // commentary check so that silent games get it too.
    g.shotKind = DrawShotRange(z);
    if (!g.commentary)
        return text;

    const int before = g.zoneBeforeStep;
    // From here the first match wins, so notable arrivals go before the plain direction phrases.
    // Comparing with the zone before the step announces a line only when it is crossed, not on a
    // move within the row.
    if (RinkZones::InRow(z, 5) && RinkZones::UpToRow(before, 4))
        return PbpSkateIntoNeutralZonePhrase(g.game, g.puckCarrier);
    if (RinkZones::InRow(z, 6) && RinkZones::UpToRow(before, 5))
        return PbpSkateOverBlueLinePhrase(g.game, g.puckCarrier);
    if ((z == RinkZones::kHighSlot || z == RinkZones::kSlot) && g.shotKind == 1)
        return PbpSkateToShotSpotPhrase(g.game, g.puckCarrier);
    if (z == RinkZones::kSlot && g.shotKind == 0)
        return PbpSkateToSlotPhrase(g.game, g.puckCarrier);
    if (z == RinkZones::kCrease)
        return PbpSkateToCreasePhrase(g.game, g.puckCarrier);
    if (RinkZones::IsGoalLineSide(z))
        return PbpSkateToGoalLinePhrase(g.game, g.puckCarrier);
    switch (kind)
    {
    case MoveKind::Forward:
        return PbpSkateForwardPhrase(g.game, g.puckCarrier);
    case MoveKind::ForwardDiagonal:
        return PbpSkateForwardDiagonalPhrase(g.game, g.puckCarrier);
    case MoveKind::Across:
        return PbpSkateAcrossPhrase(g.game, g.puckCarrier);
    case MoveKind::BackAcross:
        return PbpSkateBackAcrossPhrase(g.game, g.puckCarrier);
    case MoveKind::Back:
        return PbpSkateBackPhrase(g.game, g.puckCarrier);
    case MoveKind::BackDiagonal:
        return PbpSkateBackDiagonalPhrase(g.game, g.puckCarrier);
    }
    return text;
}
