/*
 * Ends a spell of possession in one of two ways. Giveaways and takeaways go through HandOverPuck,
 * which gives the puck to the other side and lets play run on; offside, frozen puck, puck over the
 * glass and icing go through StopPlayForFaceoff, which clears the carrier. The handlers therefore
 * build their text first, while m_Play still names the old carrier. They also add the time taken
 * to stepSeconds.
 */
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/text/PbpPhrases.h"

// The puck changes hands in open play, or the whistle goes and a faceoff
// follows.

namespace CSimStoppagesLocal
{
QString ContinueWithFaceoff()
{
    return QLatin1Char('#') + CSim::tr("The game will continue with a faceoff.");
}
} // namespace CSimStoppagesLocal

using namespace CSimStoppagesLocal;

// Gives the faceoff spot for the zone where play stopped: side columns keep their side, the middle
// column takes the side drawn. Zone 7 gives 4, while zone 17 gives 19 or 21. Zones not listed come
// back unchanged.
int CSim::StoppageFaceoffZone()
{
    const int zone = m_Play.zone;
    const bool second = ChooseFaceoffSide();
    switch (zone)
    {
    case 1:
    case 4:
    case 7:
        return 4;
    case 3:
    case 6:
    case 9:
        return 6;
    case 2:
    case 5:
    case 8:
        return second ? 6 : 4;
    case 11:
        return second ? 12 : 10;
    case 14:
        return second ? 15 : 13;
    case 16:
    case 19:
    case 22:
        return 19;
    case 18:
    case 21:
    case 24:
        return 21;
    case 17:
    case 20:
    case 23:
        return second ? 21 : 19;
    default:
        return zone; // the neutral-zone spots themselves
    }
}

// Only zone, passers, carrier and phase change here; puckSide, defender and shotKind stay as they
// were.
void CSim::StopPlayForFaceoff(int zone)
{
    CGameInPlay& g = m_Play;
    g.zone = zone;
    g.passers = {};
    g.puckCarrier = nullptr;
    g.phase = CGameInPlay::PhaseFaceoff;
}

// newCarrier should come from the side without the puck, because puckSide is flipped here whoever
// he is. The zone is mirrored along with it, and the passers of the old possession are dropped.
void CSim::HandOverPuck(CPlayer* newCarrier)
{
    CGameInPlay& g = m_Play;
    g.puckCarrier = newCarrier;
    g.passers = {};
    g.puckSide = g.puckSide == CGameInPlay::Home ? CGameInPlay::Away : CGameInPlay::Home;
    MirrorZone();
    g.shotKind = -1;
}

QString CSim::HandleGiveaway()
{
    CGameInPlay& g = m_Play;
    ++g.stepSeconds;
    if (!g.puckCarrier || !g.defender)
        return tr("The offense player keeps the puck (GA)!");
    if (g.game)
    {
        CSkaterGameEntry giveaway;
        giveaway.m_iGiveaways = 1;
        g.puckCarrier->AddGameToSkaterStats(giveaway, g.game);
    }
    const QString text = g.commentary ? PbpGiveawayPhrase(g.game, g.puckCarrier, g.defender) : QString();
    HandOverPuck(g.defender);
    return text;
}

QString CSim::HandleTakeaway()
{
    CGameInPlay& g = m_Play;
    ++g.stepSeconds;
    // A null pick leaves the puck with the carrier, though the second has already been counted.
    CPlayer* taker =
        g.puckCarrier && g.defender
            ? PickTakeawayPlayer(g.puckSide == CGameInPlay::Home ? CGameInPlay::Away : CGameInPlay::Home,
                                 g.defender)
            : nullptr;
    if (!taker)
        return tr("The player keeps the puck (TA)!");
    g.defender = taker;
    if (g.game)
    {
        CSkaterGameEntry takeaway;
        takeaway.m_iTakeaways = 1;
        taker->AddGameToSkaterStats(takeaway, g.game);
    }
    const QString text = g.commentary ? PbpTakeawayPhrase(g.game, g.puckCarrier, taker) : QString();
    HandOverPuck(taker);
    return text;
}

QString CSim::HandleOffside()
{
    CGameInPlay& g = m_Play;
    QString text;
    if (g.commentary)
        text = (g.puckCarrier ? PbpOffsidePhrase(g.game, g.puckCarrier) : tr("Offside!")) +
               ContinueWithFaceoff();
    StopPlayForFaceoff(ChooseFaceoffSide() ? 15 : 13);
    ++g.stepSeconds;
    return text;
}

QString CSim::HandleFrozenPuck()
{
    CGameInPlay& g = m_Play;
    // With no carrier nothing changes, not even the clock. With a carrier but no defender one
    // second passes and play goes on.
    if (!g.puckCarrier)
        return QString();
    if (!g.defender)
    {
        ++g.stepSeconds;
        return tr("The player keeps the puck (FP)!");
    }
    QString text;
    if (g.commentary)
        text = PbpFrozenPuckPhrase(g.game, g.puckCarrier, g.defender) + ContinueWithFaceoff();
    // The spot is worked out from the old zone before StopPlayForFaceoff overwrites it.
    StopPlayForFaceoff(StoppageFaceoffZone());
    g.stepSeconds += 4;
    return text;
}

QString CSim::HandlePuckOverGlass(int side)
{
    Q_UNUSED(side);
    CGameInPlay& g = m_Play;
    QString text;
    if (g.commentary)
        text = (g.puckCarrier ? PbpPuckOverGlassPhrase(g.game, g.puckCarrier, g.defender)
                              : tr("Puck goes over the glass!")) +
               ContinueWithFaceoff();
    StopPlayForFaceoff(StoppageFaceoffZone());
    ++g.stepSeconds;
    return text;
}

QString CSim::HandleIcing(int side)
{
    Q_UNUSED(side);
    CGameInPlay& g = m_Play;
    QString text;
    if (g.commentary)
        text = PbpIcingPhrase(g.game, g.puckCarrier) + ContinueWithFaceoff();
    StopPlayForFaceoff(ChooseFaceoffSide() ? 6 : 4);
    g.stepSeconds += 5;
    return text;
}
