#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/Log.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/text/PbpPhrases.h"

namespace CSimShootoutLocal
{
// An empty net has no ratings to beat.
int GoalieRating(const CPlayer* goalie, int attribute)
{
    return goalie ? goalie->GetGameAttribute(attribute) : 0;
}

int Rounds(const CGame* game, const CRules* rules)
{
    if (!game || !rules)
        return 0;
    switch (game->GetGameType())
    {
    case 0:
    case 1:
    case 5:
        return rules->m_iPenaltyShots;
    case 3:
        return rules->m_iPenaltyShotsPlayoffs;
    default:
        return 0;
    }
}

// The part of the goalie the puck is aimed at: blocker up to a, glove up to a + b, low shots above.
int AimedRating(const CPlayer* goalie, int a, int b)
{
    const int r = static_cast<int>(g_Random.NextReal() * 100 + 1);
    if (r <= a)
        return GoalieRating(goalie, CPlayer::AttrBlocker);
    if (r <= a + b)
        return GoalieRating(goalie, CPlayer::AttrGlove);
    return GoalieRating(goalie, CPlayer::AttrLowShots);
}

// Whether the side has dressed a skater at all: one who has shot may shoot
// again once his bench has gone round.
bool HasSkater(const CGameInPlay& g, int side)
{
    if (!g.game)
        return false;
    for (const CPlayer* p : g.game->m_lDressedPlayers)
        if (p && p->IsSkater() && p->m_Game.m_bGameHome == (side == CGameInPlay::Home))
            return true;
    return false;
}

// The shootout is over: the winner is credited the deciding goal and his
// goalie the win.
void EndShootout(CGameInPlay& g, int winner)
{
    if (g.game)
    {
        if (winner == CGameInPlay::Home)
            ++g.game->m_iHomeGoals;
        else
            ++g.game->m_iAwayGoals;
    }
    g.goaliesOfRecord = {};
    g.goaliesOfRecord[CGameInPlay::RecordWinner] = g.GoalieOnIce(winner);
    g.goaliesOfRecord[CGameInPlay::RecordLateLoser] = g.GoalieOnIce(1 - winner);
    g.gameClock = 0;
    g.phase = CGameInPlay::PhaseShootoutDecided;
}
} // namespace CSimShootoutLocal

using namespace CSimShootoutLocal;

bool CSim::IsShootoutDecided(int& winner) const
{
    const CGameInPlay& g = m_Play;
    const int rounds = Rounds(g.game, g.rules);
    const int hg = g.shootoutGoals[CGameInPlay::Home];
    const int ag = g.shootoutGoals[CGameInPlay::Away];
    const int hn = g.shootoutShootersUsed[CGameInPlay::Home];
    const int an = g.shootoutShootersUsed[CGameInPlay::Away];
    if (an < rounds || hn < rounds)
    {
        // Decided once the side behind cannot catch up with the shooters it has left.
        if (hg > ag && rounds + ag - an < hg)
            return winner = CGameInPlay::Home, true;
        if (ag > hg && rounds + hg - hn < ag)
            return winner = CGameInPlay::Away, true;
        return false;
    }
    // Sudden death: only a complete pair can decide it.
    if (g.homeShootsNext && hg != ag)
        return winner = hg > ag ? CGameInPlay::Home : CGameInPlay::Away, true;
    return false;
}

void CSim::RunShootoutAttempt(QStringList& lines)
{
    CGameInPlay& g = m_Play;
    g.zone = CGameInPlay::kStartZone;
    g.zoneBeforeStep = CGameInPlay::kStartZone;
    const int side = g.homeShootsNext ? CGameInPlay::Home : CGameInPlay::Away;
    const int n = ++g.shootoutShootersUsed[side];
    g.puckSideBeforeStep = side;
    g.puckSide = side;

    CPlayer* shooter = n <= 5 ? g.shootoutShooters[side][n - 1] : nullptr;
    if (!shooter)
        shooter = PickShootoutShooter(side);
    if (!shooter && g.game)
    {
        // Every skater of the side has shot: a long shootout goes round the bench again.
        for (CPlayer* p : g.game->m_lDressedPlayers)
            if (p && p->IsSkater() && p->m_Game.m_bGameHome == (side == CGameInPlay::Home))
                p->m_Game.m_bShotInShootout = false;
        shooter = PickShootoutShooter(side);
    }
    CPlayer* goalie = g.GoalieOnIce(1 - side);

    if (!shooter)
    {
        // A side out of skaters loses its attempt.
        LogLine(QStringLiteral("Sim Game - missing SO player"));
        if (!HasSkater(g, 1 - side))
        {
            // Neither side can send a shooter, so no attempt can ever decide
            // it: the side ahead wins, a level shootout goes to the toss of a coin.
            const int hg = g.shootoutGoals[CGameInPlay::Home];
            const int ag = g.shootoutGoals[CGameInPlay::Away];
            const int winner = hg != ag                    ? (hg > ag ? CGameInPlay::Home : CGameInPlay::Away)
                               : g_Random.NextReal() < 0.5 ? CGameInPlay::Home
                                                           : CGameInPlay::Away;
            LogLine(QStringLiteral("Sim Game - no shooter on either side, the shootout is called"));
            EndShootout(g, winner);
            return;
        }
    }
    else
    {
        lines << PbpShootoutAttemptPhrase(g.game, shooter, g.TeamOf(side));
        const bool shot = ChooseBreakawayShot(shooter, goalie);
        int chance = 0;
        if (shot)
        {
            const bool sameHand = goalie && shooter->m_iShoots == goalie->m_iShoots;
            const int aimed = sameHand ? AimedRating(goalie, 20, 40) : AimedRating(goalie, 40, 20);
            chance = 2 * shooter->GetGameAttribute(CPlayer::AttrShootingAccuracy) -
                     GoalieRating(goalie, CPlayer::AttrAgility) - aimed + 31;
            if (g.commentary)
                lines << PbpBreakawayPhrase(g.game, shooter, goalie);
        }
        else
        {
            const int aimed = AimedRating(goalie, 20, 20);
            chance = shooter->GetGameAttribute(CPlayer::AttrAgility) +
                     shooter->GetGameAttribute(CPlayer::AttrPuckhandling) -
                     GoalieRating(goalie, CPlayer::AttrGPositioning) - aimed + 31;
            if (g.commentary)
                lines << PbpBreakawayAltPhrase(g.game, shooter, goalie);
        }
        chance = std::max(chance, 3);
        const bool scored = chance >= static_cast<int>(g_Random.NextReal() * 100 + 1);

        g.gameEvent = CGameEvent();
        g.gameEvent.m_iKind = scored ? CGameEvent::Goal : CGameEvent::ShotOnGoal;
        g.gameEvent.m_iPeriod = CGameInPlay::PeriodShootout + 1;
        g.gameEvent.m_iTeam = static_cast<uint16_t>(std::max(shooter->GetTeamId(), 0));
        g.gameEvent.m_iPlayer1 = shooter->GetId();
        g.gameEvent.m_iPlayer2 = -1;
        g.gameEvent.m_iPlayer3 = -1;
        g.gameEvent.m_iPlayer4 = goalie ? goalie->GetId() : -1;
        if (g.game)
            g.game->AddEvent(g.gameEvent);

        if (scored)
            ++g.shootoutGoals[side];
        g.eventState = CSkaterGameEntry();
        g.eventState.m_iShootoutAttempts = 1;
        g.eventState.m_iShootoutGoals = scored ? 1 : 0;
        shooter->AddGameToSkaterStats(g.eventState, g.game);
        g.eventState = CSkaterGameEntry();
        if (goalie)
        {
            g.goalieEvent = CGoalieGameEntry();
            g.goalieEvent.m_iShootoutShotsAgainst = 1;
            g.goalieEvent.m_iShootoutGoalsAgainst = scored ? 1 : 0;
            goalie->AddGameToGoalieStats(g.goalieEvent, g.game);
        }
        if (g.commentary && goalie)
        {
            if (scored)
                lines << (shot ? PbpGoalAltPhrase(g.game, shooter, goalie)
                               : PbpGoalPhrase(g.game, shooter, goalie));
            else
                lines << (shot ? PbpShotFollowUpAltPhrase(g.game, shooter, goalie)
                               : PbpShotFollowUpPhrase(g.game, shooter, goalie));
        }
        shooter->m_Game.m_bShotInShootout = true;
    }
    g.homeShootsNext = side == CGameInPlay::Away;

    int winner = CGameInPlay::Home;
    if (IsShootoutDecided(winner))
        EndShootout(g, winner);
}
