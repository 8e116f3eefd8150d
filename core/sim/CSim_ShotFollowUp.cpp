/*
 * Books a shot on goal for shooter, goalie and event list, then decides what becomes of the puck
 * after the save. One roll either freezes it for a faceoff or lets it rebound; a rebound gets a
 * zone, the players around it are gathered, and a second roll gives it to the defenders, the
 * shooting side or nobody. When the shooting side wins it, a further draw may set up an immediate
 * second shot through shotSequence. The results go into m_Play, and the returned text holds the
 * commentary.
 */
#include "core/database/CRandom.h"
#include "core/database/Log.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/PuckContestMixes.h"
#include "core/sim/RinkZones.h"
#include "core/team/CTeam.h"
#include "core/text/PbpPhrases.h"

#include <algorithm>

// A save: the shot on goal goes into the statistics, then the goalie covers the
// puck or it rebounds, and the sides fight for the rebound.

namespace CSimShotFollowUpLocal
{
int FollowUpRoll()
{
    return static_cast<int>(g_Random.NextReal() * 100 + 1);
}

// An attribute of -1 marks an empty place that the sum skips. A defender with 10 and 8 in these
// two ratings adds 14 when near the puck and, as support counts half, 7 when further off.
const CSim::RatingMix kReboundClearFor{{CPlayer::AttrDefensiveRead, CPlayer::AttrPuckhandling, -1},
                                       {1, 0.5, 0}};
// Taken from the shooting side and subtracted from the defenders' chance.
const CSim::RatingMix kReboundClearAgainst{{CPlayer::AttrPuckhandling, CPlayer::AttrBravery, -1},
                                           {1, 0.5, 0}};
const CSim::RatingMix kReboundKeepFor{{CPlayer::AttrGettingOpen, CPlayer::AttrOffensiveRead, -1},
                                      {1, 0.5, 0}};
} // namespace CSimShotFollowUpLocal

using namespace CSimShotFollowUpLocal;

// s is the shooting side. breakaway and deke choose the save phrase, and a breakaway also rules
// out the immediate second shot.
QString CSim::ShotFollowUp(int s, int range, bool breakaway, bool deke)
{
    Q_UNUSED(range);
    CGameInPlay& g = m_Play;
    const int o = 1 - s;
    // Null with an empty net; the ratings and goalie statistics below check for that.
    CPlayer* goalie = g.GoalieInNet(o);
    g.shotFlag = true;

    // Without a carrier or a game only the statistics are skipped; the rebound is still played
    // out.
    if (!g.puckCarrier)
        LogLine(QStringLiteral("GAME - Action Player not set!"));
    else if (g.game)
    {
        // gameEvent is shared between steps, so it is reset first, and AddEvent is called only
        // after the last field is filled.
        CGameEvent& e = g.gameEvent;
        e = CGameEvent();
        e.m_iKind = CGameEvent::ShotOnGoal;
        StampEventTime(e);
        e.m_iDetail = 1;
        if (const CTeam* team = g.TeamOf(s))
            e.m_iTeam = static_cast<uint16_t>(team->GetId());
        // -1 stands for no player; the fourth becomes the goalie when there is one.
        e.m_iPlayer2 = e.m_iPlayer3 = e.m_iPlayer4 = -1;
        g.eventState = CSkaterGameEntry();
        g.eventState.m_iShots = 1;
        g.puckCarrier->AddGameToSkaterStats(g.eventState, g.game);
        g.eventState = CSkaterGameEntry();
        // Only even-strength shots count here. CreditIceCounts also books the matching "against"
        // count for the other side.
        if (g.EvenStrengthPlay())
            CreditIceCounts(s, {CSkaterIceCounts::ShotsFor});
        // 2 on the power play, 3 short-handed, otherwise 1.
        e.m_iDetail = g.OnPowerPlay(s) ? 2 : g.ShortHanded(s) ? 3 : 1;
        e.m_iPlayer1 = g.puckCarrier->GetId();
        if (goalie)
        {
            g.goalieEvent = CGoalieGameEntry();
            g.goalieEvent.m_iShotsAgainst = 1;
            goalie->AddGameToGoalieStats(g.goalieEvent, g.game);
            g.goalieEvent = CGoalieGameEntry();
            e.m_iPlayer4 = goalie->GetId();
        }
        int x = 0, y = 0;
        GetShotPosition(x, y, s, breakaway);
        e.m_iX = static_cast<uint16_t>(x);
        e.m_iY = static_cast<uint16_t>(y);
        g.game->AddEvent(e);
    }

    QString text;
    auto saveLine = [&]
    {
        if (!g.commentary)
            return;
        const CPlayer* shooter = g.puckCarrier;
        // deke matters only on a breakaway; any other shot gets the plain save phrase.
        const QString line = !breakaway ? PbpSavePhrase(g.game, shooter, goalie)
                             : deke     ? PbpShotFollowUpPhrase(g.game, shooter, goalie)
                                        : PbpShotFollowUpAltPhrase(g.game, shooter, goalie);
        text += QLatin1Char('#') + line;
    };

    // An empty net has nobody to control the rebound: it is always free.
    const int controlled = goalie ? 45 + goalie->GetGameAttribute(CPlayer::AttrRebound) : 20;
    // Reset at every save, so a value left by an earlier freeze does not carry over.
    g.scrambleFreeze = false;
    const int u1 = FollowUpRoll();
    if (u1 <= 20)
    {
        PairPhrase cover = PbpSaveFreezePhrase;
        // Half of the freezes, rolls 51 to 100, cost two more seconds, set scrambleFreeze and use
        // the other phrase.
        if (FollowUpRoll() > 50)
        {
            g.stepSeconds += 2;
            g.scrambleFreeze = true;
            cover = PbpSaveFreezeAltPhrase;
            if (FollowUpRoll() > 100)
            {
                g.stepSeconds += 2;
                return text;
            }
        }
        g.zone = ChooseFaceoffSide() ? 21 : 19;
        g.passers = {};
        g.puckCarrier = nullptr;
        g.phase = CGameInPlay::PhaseFaceoff;
        if (g.commentary)
        {
            saveLine();
            text += QLatin1Char('#') + cover(g.game, nullptr, goalie);
            text += QLatin1Char('#') + CGameInPlay::HighlightMark() + tr("And we'll have a faceoff.");
        }
        return text;
    }
    // u1 is used again and is above 20 here. A rebound rating of 10 gives controlled 55, so rolls
    // 21 to 55 help the defence; the empty net's 20 can never be met.
    const bool helped = u1 <= controlled;
    const double defendingBase =
        helped ? 50 + (goalie ? goalie->GetGameAttribute(CPlayer::AttrTeamplayer) : 0) : 40;
    const double shootingBase = helped ? 50 : 60;

    // The slot comes up 50 times in 100, the zones on either side of it 20 each and the goal-line
    // zones 5 each.
    const int z = FollowUpRoll();
    const int zone = z <= 50   ? RinkZones::kSlot
                     : z <= 70 ? RinkZones::kSlot - 1
                     : z <= 90 ? RinkZones::kSlot + 1
                     : z <= 95 ? RinkZones::kGoalLineLeft
                               : RinkZones::kGoalLineRight;
    g.zone = zone;
    PuckContestField field;
    GatherPuckContest(field, s, zone);
    const double bestShooting = GetBestAcceleration(s);
    const double bestDefending = GetBestAcceleration(o);
    // Controlled rebound, teamplay 12, equal pulls, defenders faster by 3: clear is 50 + 12 + 3 =
    // 65 and keep is 50 - 3 = 47. The clamp leaves the defenders at least 15 in 100 however weak
    // they are.
    const int clear = std::clamp(
        static_cast<int>(defendingBase + PuckContestPull(field, o, kReboundClearFor) -
                         PuckContestPull(field, s, kReboundClearAgainst) + bestDefending - bestShooting),
        15, 80);
    const int keep =
        std::clamp(static_cast<int>(shootingBase + PuckContestPull(field, s, kReboundKeepFor) -
                                    PuckContestPull(field, o, PuckContestMixes::kRows67KeepAgainst) +
                                    bestShooting - bestDefending),
                   15, 80);
    saveLine();
    const int u4 = FollowUpRoll();
    ++g.stepSeconds;
    // clear is tested first, so keep gets only what remains: with 65 and 47, rolls 66 to 100. A
    // loose puck needs the two to add up to less than 100.
    if (u4 <= clear)
    {
        g.stepResult = CGameInPlay::ShotReboundWon;
        g.passers = {};
        // nearest is filled only when nobody of that side is near or in support; otherwise a
        // weighted pick decides.
        CPlayer* carrier = field.nearest[o]
                               ? field.nearest[o]
                               : PickWeightedFromTwoGroups(field.near[o], field.support[o], false);
        // Zone and puckSide turn over together, and before LeavePuckLoose, so that a puck nobody
        // picks up keeps the mirrored zone.
        MirrorZone();
        g.puckSide = g.puckSide == CGameInPlay::Home ? CGameInPlay::Away : CGameInPlay::Home;
        g.puckCarrier = carrier;
        // Nobody to pick it up: the puck lies loose for the next step.
        if (!carrier)
            LeavePuckLoose(g.zone);
        else if (g.commentary)
            text += QLatin1Char('#') + PbpReboundToDefencePhrase(g.game, carrier, goalie);
        return text;
    }
    if (u4 <= clear + keep)
    {
        g.stepResult = CGameInPlay::ShotReboundWon;
        CPlayer* c = field.nearest[s] ? field.nearest[s]
                                      : PickWeightedFromTwoGroups(field.near[s], field.support[s], true);
        const CLeague* league = g.league;
        const double saves = league ? league->m_adEngineAverages[CLeague::EngineShots1] +
                                          league->m_adEngineAverages[CLeague::EngineShots2] +
                                          league->m_adEngineAverages[CLeague::EngineShots3]
                                    : 0;
        const double followUps = league ? league->m_adEngineAverages[CLeague::EngineGoals4] +
                                              league->m_adEngineAverages[CLeague::EngineShots4] +
                                              league->m_adEngineAverages[CLeague::EngineMisses4]
                                        : 0;
        const int goalieAverage = league ? league->GetGoalieAverage() : 0;
        // An empty net counts as rating 0, which raises the chance below. With a league average of
        // 50, a rating of 60 and followUps / saves of 0.05, the chance is 0.9 * 5 * 0.05 = 0.225.
        const int rebound = goalie ? goalie->GetGameAttribute(CPlayer::AttrRebound) : 0;
        // A league that saves no shots has no rebounds to shoot at.
        double chance = saves > 0 ? ((goalieAverage - rebound) / 100.0 + 1) * 5 * followUps / saves : -1;
        const double u5 = g_Random.NextReal();
        // -1 lies below any draw, so no second shot follows. This test must see shotSequence 2
        // before the next step turns it into 3.
        if (breakaway || g.shotSequence == 2)
            chance = -1;
        if (g.shotSequence == 2)
            g.shotSequence = 3;
        // Built before TakeOverPuck, while the carrier is still the shooter.
        if (g.commentary)
            text += QLatin1Char('#') + PbpReboundToShooterSidePhrase(g.game, g.puckCarrier, goalie);
        if (!c)
        {
            // Nobody of the shooting side reaches it after all: it lies loose.
            LeavePuckLoose(g.zone);
            return text;
        }
        // The shooter becomes the latest passer: if his passer P gets the rebound, P leaves the
        // list and it holds only the shooter. If the shooter gets it himself, nothing changes.
        TakeOverPuck(c);
        if (u5 <= chance)
        {
            ++g.stepSeconds;
            g.shotSequence = 1;
        }
        return text;
    }
    // Neither side won the roll: carrier and passers are cleared, and stepResult is not touched
    // here.
    LeavePuckLoose(g.zone);
    if (g.commentary)
        text +=
            QLatin1Char('#') + CGameInPlay::HighlightMark() + PbpReboundLoosePhrase(g.game, nullptr, goalie);
    return text;
}
