/*
 * Resolves one hit for side s, whose player has the puck, working on the shared game-in-play
 * state. The carrier first pays for the contact out of his time budget, then the aggression of his
 * side and a roll against the league's fight rate choose the path. On the usual path a man of side
 * 1 - s is credited with the hit and the puck is left without a carrier. On the other, two chosen
 * fighters get majors, get roughing calls or are separated. The returned text may be empty, so
 * state changes must not depend on it.
 */
#include "core/database/CRandom.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/text/PbpPhrases.h"

#include <algorithm>

// A check on the puck carrier. Most knock the puck loose; when the carrier's
// side has a hot-head on the ice, a hit now and then starts a fight.

namespace CSimHitLocal
{
constexpr int kHitFightingMajor = 4;
constexpr int kHitRoughing = 100;
constexpr int kHitNoType = 9999;
// Per-game rates used when the game in play has no league.
constexpr double kHitDefaultFights = 0.4;
constexpr double kHitDefaultHits = 45.5;

int HitAttr(const CPlayer* p, int attribute)
{
    return p->GetGameAttribute(attribute);
}

CSim::PairPhrase HitPhraseFor(int zone)
{
    // The first match wins, so the column test further down sees only zones that neither the
    // goal-line nor the corner test has claimed.
    if (zone == RinkZones::kOwnEndCentre || zone == RinkZones::kCrease)
        return PbpHitAtGoalLinePhrase;
    if (zone == RinkZones::kOwnEndLeft || zone == RinkZones::kOwnEndRight || RinkZones::IsGoalLineSide(zone))
        return PbpHitInCornerPhrase;
    if (CSim::GetZoneColumn(zone) == 1)
        return PbpHitPhrase;
    return PbpHitAlongBoardsPhrase;
}
} // namespace CSimHitLocal

using namespace CSimHitLocal;

QString CSim::HandleHit(int s)
{
    CGameInPlay& g = m_Play;
    QString text;
    CPlayer* carrier = g.puckCarrier;
    if (!carrier || !g.defender)
    {
        ++g.stepSeconds;
        return carrier ? tr("The player keeps the puck (HIT)!") : QString();
    }
    uint16_t& reserve = carrier->m_Game.m_iGameTimeBudget;
    // The reserve is unsigned, so a plain subtraction below 10 would wrap to a huge value: 25
    // becomes 15, but 7 becomes 0.
    reserve = reserve < 10 ? 0 : static_cast<uint16_t>(reserve - 10);
    MarkLegsMoved(carrier);

    const int mentalAverage = g.league ? g.league->GetMentalAverage() : 10;
    bool hot = false;
    // One man is enough, and the limit is strict: with an average of 10 he needs an aggression of
    // at least 14.
    for (int i = 0; i < g.pickCount[s]; ++i)
        hot = hot || HitAttr(g.pickList[s][i], CPlayer::AttrAggression) > mentalAverage + 3;
    const int r = static_cast<int>(g_Random.NextReal() * 100 + 1);
    const double* rates = g.league ? g.league->m_adEngineAverages : nullptr;
    const double fights = rates ? rates[CLeague::EngineFightsPerGame] : kHitDefaultFights;
    // A league that records (almost) no hits still has no hit end in a fight every time.
    const double hits = std::max(1.0, rates ? rates[CLeague::EngineHitsPerGame] : kHitDefaultHits);
    // A percentage per hit: 4 fights and 20 hits a game give 4 / 4 / 20 * 100 = 5, so rolls of 1
    // to 5 pass.
    const double fightChance = fights / 4 / hits * 100;

    if (!(hot && fightChance >= r))
    {
        CPlayer* hitter = PickHitter(1 - s, g.defender);
        if (!hitter)
            hitter = g.defender;
        g.defender = hitter;
        // Starting from an empty entry keeps counts of an earlier event from being added to the
        // hitter's statistics again.
        g.eventState = CSkaterGameEntry();
        g.eventState.m_iHits = 1;
        if (g.game)
            hitter->AddGameToSkaterStats(g.eventState, g.game);
        if (g.commentary)
            text = HitPhraseFor(g.zone)(g.game, carrier, hitter);
        g.passers = {};
        g.puckCarrier = nullptr;
        g.loosePuck = true;
        g.shotKind = -1;
        ++g.stepSeconds;
        return text;
    }

    // The hit starts a fight between the most willing of each side.
    std::array<CPlayer*, 2> fighter;
    // Without a pair of fighters only the clock moves on; the carrier keeps the puck.
    if (ChooseFighters(fighter))
    {
        CPlayer* home = fighter[CGameInPlay::Home];
        CPlayer* away = fighter[CGameInPlay::Away];
        const int homeScore =
            static_cast<int>(g_Random.NextReal() * 10 + HitAttr(home, CPlayer::AttrFighting) + 2);
        const int awayScore =
            static_cast<int>(g_Random.NextReal() * 10 + HitAttr(away, CPlayer::AttrFighting) + 1);
        const int minSum =
            std::min(HitAttr(home, CPlayer::AttrAggression) + HitAttr(home, CPlayer::AttrFighting),
                     HitAttr(away, CPlayer::AttrAggression) + HitAttr(away, CPlayer::AttrFighting));
        const bool fight = minSum >= 30 || g_Random.NextReal() > 0.4;
        bool called = true;
        if (fight)
        {
            const int typeId = g.league ? g.league->ChoosePenaltyType(kHitFightingMajor, 0) : kHitNoType;
            // Home wins with a lead of 5, away needs 6: 20 to 15 is a home win, 15 to 20 is even.
            const bool homeWins = homeScore >= awayScore + 5;
            const bool awayWins = awayScore > homeScore + 5;
            CallFightingMajor(home, CGameInPlay::Home, typeId, homeWins);
            CallFightingMajor(away, CGameInPlay::Away, typeId, awayWins);
            // The two men and how it ended, as the box score will have them.
            if (g.commentary)
            {
                text = PbpFightStartPhrase(g.game, home, away);
                text += QLatin1Char('#') + (homeWins ? PbpFightWonPhrase : PbpFightEvenPhrase)(g.game, home, away);
                text += QLatin1Char('#') + (awayWins ? PbpFightWonPhrase : PbpFightEvenPhrase)(g.game, away, home);
            }
        }
        else
        {
            const int minAggression =
                std::min(HitAttr(home, CPlayer::AttrAggression), HitAttr(away, CPlayer::AttrAggression));
            // The calmer man decides: with an aggression of 17, a draw of 0.6 gives 18 and they
            // are separated, while 0.3 gives 15 and both are called for roughing.
            if (g_Random.NextReal() * 10 + 12 > minAggression)
            {
                // They are pulled apart before anything happens.
                called = false;
                text = GetZoneColumn(g.zone) == 1 ? HandlePuckOverGlass(s) : HandleFrozenPuck();
            }
            else
            {
                const int typeId = g.league ? g.league->ChoosePenaltyType(kHitRoughing, 0) : kHitNoType;
                CallRoughing(home, CGameInPlay::Home, typeId);
                CallRoughing(away, CGameInPlay::Away, typeId);
            }
        }
        if (called)
        {
            // Skipped when they were separated, so the phase and puck stay as the handler called
            // above left them.
            g.penaltyStoppage = true;
            g.phase = CGameInPlay::PhaseFaceoff;
            g.passers = {};
            g.puckCarrier = nullptr;
        }
    }
    ++g.stepSeconds;
    return text;
}
