#include "core/database/CRandom.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"

#include <algorithm>
#include <utility>

// The fights for the puck after a shot that did not reach the goalie, and the
// shot counts of the skaters on and off the ice.

namespace CSimShotContestLocal
{
int ContestRoll()
{
    return static_cast<int>(g_Random.NextRealUpTo(100) + 1);
}

double MixOf(const CPlayer* p, const CSim::RatingMix& mix)
{
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        if (mix.attribute[i] >= 0)
            sum += mix.weight[i] * p->GetGameAttribute(mix.attribute[i]);
    return sum;
}
} // namespace CSimShotContestLocal

using namespace CSimShotContestLocal;

void CSim::GatherPuckContest(PuckContestField& field, int shootingSide, int zone) const
{
    for (int side : {shootingSide, 1 - shootingSide})
    {
        CollectPlayersAround(field.near[side], field.support[side], side, zone);
        if (field.near[side].IsEmpty() && field.support[side].IsEmpty())
            field.nearest[side] = FindNearestPlayer(side, zone);
    }
}

double CSim::PuckContestPull(const PuckContestField& field, int side, const RatingMix& mix)
{
    double near = 0, support = 0;
    for (const CPlayer* p : field.near[side])
        near += MixOf(p, mix);
    for (const CPlayer* p : field.support[side])
        support += MixOf(p, mix);
    return near + 0.5 * support;
}

CSim::PuckContestOutcome CSim::RunThreeWayContest(double turnover, double keep, const QString& zoneLine,
                                                  QString& text)
{
    const int b = std::clamp(static_cast<int>(turnover), 15, 80);
    const int s = std::clamp(static_cast<int>(keep), 15, 80);
    if (m_Play.commentary)
        text += QLatin1Char('#') + CGameInPlay::HighlightMark() + zoneLine;
    const int roll = ContestRoll();
    if (roll <= b)
        return PuckContestOutcome::Turnover;
    return roll <= b + s ? PuckContestOutcome::Keep : PuckContestOutcome::Loose;
}

CSim::PuckContestOutcome CSim::RunRace(double keep, const QString& zoneLine, QString& text)
{
    const int s = std::clamp(static_cast<int>(keep), 50, 99);
    if (m_Play.commentary)
        text += QLatin1Char('#') + CGameInPlay::HighlightMark() + zoneLine;
    return ContestRoll() <= s ? PuckContestOutcome::Keep : PuckContestOutcome::Turnover;
}

void CSim::ApplyPuckContestOutcome(PuckContestOutcome outcome, const PuckContestField& field,
                                   int shootingSide, const PuckContestLines& lines, QString& text)
{
    CGameInPlay& g = m_Play;
    const int other = 1 - shootingSide;
    auto leaveLoose = [this, &g] { LeavePuckLoose(g.zone); };
    switch (outcome)
    {
    case PuckContestOutcome::Turnover:
    {
        g.passers = {};
        MirrorZone();
        g.puckSide = g.puckSide == CGameInPlay::Home ? CGameInPlay::Away : CGameInPlay::Home;
        g.puckCarrier = field.nearest[other]
                            ? field.nearest[other]
                            : PickWeightedFromTwoGroups(field.near[other], field.support[other], false);
        // A lottery without tickets finds nobody: the puck stays loose for the next step.
        if (!g.puckCarrier)
        {
            leaveLoose();
            return;
        }
        g.passers[0] = PickAssistCandidate(g.puckSide);
        if (g.commentary && lines.turnover)
            text += QLatin1Char('#') + CGameInPlay::PossessionMark() +
                    lines.turnover(g.game, g.puckCarrier, g.defender);
        return;
    }
    case PuckContestOutcome::Keep:
    {
        CPlayer* r =
            field.nearest[shootingSide]
                ? field.nearest[shootingSide]
                : PickWeightedFromTwoGroups(field.near[shootingSide], field.support[shootingSide], true);
        if (!r)
        {
            leaveLoose();
            return;
        }
        if (r != g.puckCarrier)
        {
            TakeOverPuck(r);
            if (!g.passers[0])
                g.passers[0] = PickAssistCandidate(g.puckSide);
        }
        if (g.commentary && lines.keep)
            text += QLatin1Char('#') + CGameInPlay::PossessionMark() +
                    lines.keep(g.game, g.puckCarrier, g.defender);
        return;
    }
    case PuckContestOutcome::Loose:
        leaveLoose();
        if (g.commentary && lines.loose)
            text += QLatin1Char('#') + lines.loose(g.game, nullptr, g.defender);
        return;
    }
}

void CSim::TakeOverPuck(CPlayer* newCarrier)
{
    CGameInPlay& g = m_Play;
    if (newCarrier == g.puckCarrier)
        return;
    if (g.passers[1] == newCarrier)
        g.passers[1] = nullptr;
    if (g.passers[0] == newCarrier)
        g.passers[0] = nullptr;
    g.passers = {g.puckCarrier, g.passers[0]};
    g.puckCarrier = newCarrier;
}

void CSim::LeavePuckLoose(int zone)
{
    CGameInPlay& g = m_Play;
    g.zone = zone;
    g.passers = {};
    g.puckCarrier = nullptr;
    g.loosePuck = true;
    g.shotKind = -1;
}

void CSim::CreditIceCounts(int shootingSide, std::initializer_list<int> forCounts)
{
    CGameInPlay& g = m_Play;
    if (!g.game)
        return;
    const QList<CPlayer*>& dressed = g.game->m_lDressedPlayers;
    const int count = static_cast<int>(dressed.size());
    for (int side : {shootingSide, 1 - shootingSide})
    {
        const int shift = side == shootingSide ? 0 : 1; // the "against" count follows each "for" count
        const auto& ice = g.onIce[side];
        CSkaterIceCounts counts;
        for (int count : forCounts)
            counts[count + shift] = 1;
        const CSkaterIceCounts none;
        for (CPlayer* p : ice)
            if (p)
                p->AddGameIceCounts(counts, none, g.game);
        const bool home = side == CGameInPlay::Home;
        const auto onTheBench = [&](const CPlayer* p)
        {
            return p && p->m_Game.m_bGameHome == home && p->IsSkater() &&
                   std::none_of(ice.begin(), ice.end(),
                                [p](const CPlayer* q) { return q && q->GetId() == p->GetId(); });
        };
        // The bench's share waits for the end of the game when every man on
        // the ice is known by his game index.
        bool known = g.offIceAfterGame && g.onIceAtCredits.size() == count;
        for (const CPlayer* p : ice)
            if (const int index = g.GameIndexOf(p); p && (index < 0 || index >= count || dressed.at(index) != p))
                known = false;
        if (!known)
        {
            for (CPlayer* p : dressed)
                if (onTheBench(p))
                    p->AddGameIceCounts(none, counts, g.game);
            continue;
        }
        g.sideIceCounts[side].Add(counts);
        for (auto it = ice.begin(); it != ice.end(); ++it)
        {
            const CPlayer* p = *it;
            // A man in two slots is on the ice once.
            if (p && p->m_Game.m_bGameHome == home && p->IsSkater() && std::find(ice.begin(), it, p) == it)
                g.onIceAtCredits[g.GameIndexOf(p)].Add(counts);
        }
    }
}

void CSim::BookOffIceCounts()
{
    CGameInPlay& g = m_Play;
    if (!g.game || g.onIceAtCredits.size() != g.game->m_lDressedPlayers.size())
        return;
    const QList<CPlayer*>& dressed = g.game->m_lDressedPlayers;
    const CSkaterIceCounts none;
    for (int i = 0; i < dressed.size(); ++i)
    {
        CPlayer* p = dressed.at(i);
        if (!p || !p->IsSkater())
            continue;
        const CSkaterIceCounts& side = g.sideIceCounts[p->m_Game.m_bGameHome ? CGameInPlay::Home : CGameInPlay::Away];
        CSkaterIceCounts off;
        bool any = false;
        for (int c = 0; c < CSkaterIceCounts::CountTotal; ++c)
        {
            off[c] = static_cast<uint16_t>(side[c] - g.onIceAtCredits[i][c]);
            any = any || off[c] != 0;
        }
        if (any)
            p->AddGameIceCounts(none, off, g.game);
    }
    g.sideIceCounts = {};
    g.onIceAtCredits.fill({});
}
