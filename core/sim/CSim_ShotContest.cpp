#include "core/database/CRandom.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/SameBytes.h"

#include <algorithm>
#include <bit>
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
    // The bench's share waits for the end of the game when every man on the
    // ice is known by his game index. The clock's reading of the slots, when
    // it still holds, knows every man on the ice as a dressed man of his own
    // side, each in one slot: it holds for both sides or for neither.
    CGameInPlay::ClockIce& reading = g.clockIce;
    const bool readingHolds = g.clockIceKept && reading.valid && reading.bitsHold && reading.distinct &&
                              reading.men == dressed.constData() && reading.count == count &&
                              g.onIce.Same(reading.ice, reading.iceMark);
    const bool waits = g.offIceAfterGame && g.onIceAtCredits.size() == count;
    // The lists of the credits waiting, each taken once for the slots.
    CSkaterIceCounts* const toBook = g.iceCreditsToBook.size() == count ? g.iceCreditsToBook.data() : nullptr;
    CSkaterIceCounts* const atCredits = g.onIceAtCredits.data();
    // The counts credited, one bit a count, each once: the shooting side's
    // "for" counts; the "against" count follows each "for" count.
    uint32_t forBits = 0;
    for (int c : forCounts)
        forBits |= uint32_t(1) << c;
    const auto add = [](CSkaterIceCounts& into, uint32_t bits)
    {
        for (; bits != 0; bits &= bits - 1)
            AddOne(into.m_a[std::countr_zero(bits)]);
    };
    for (int side : {shootingSide, 1 - shootingSide})
    {
        const uint32_t bits = side == shootingSide ? forBits : forBits << 1;
        const auto& ice = g.onIce[side];
        // The counts as a record, for the men whose credits go straight into their lines.
        const auto countsOf = [&add, bits]
        {
            CSkaterIceCounts counts;
            add(counts, bits);
            return counts;
        };
        const bool home = side == CGameInPlay::Home;
        bool known = waits;
        if (!readingHolds)
            for (const CPlayer* p : ice)
                if (const int index = g.GameIndexOf(p);
                    p && (!IndexWithin(index, count) || dressed.at(index) != p))
                    known = false;
        if (!known)
        {
            const CSkaterIceCounts counts = countsOf();
            const CSkaterIceCounts none;
            const auto onTheBench = [&](const CPlayer* p)
            {
                return p && p->m_Game.m_bGameHome == home && p->IsSkater() &&
                       std::none_of(ice.begin(), ice.end(),
                                    [p](const CPlayer* q) { return q && q->GetId() == p->GetId(); });
            };
            for (CPlayer* p : ice)
                if (p)
                    p->AddGameIceCounts(counts, none, g.game);
            for (CPlayer* p : dressed)
                if (onTheBench(p))
                    p->AddGameIceCounts(none, counts, g.game);
            continue;
        }
        // The counts credited wait for the end of the game too, by game
        // index: a man's own line once for every slot he stands in, the bench's
        // share once for every man of the side on the ice.
        add(g.sideIceCounts[side], bits);
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        {
            CPlayer* p = ice[slot];
            if (!p)
                continue;
            const int index = readingHolds ? reading.index[side][slot] : g.GameIndexOf(p);
            if (toBook)
                add(toBook[index], bits);
            else
                p->AddGameIceCounts(countsOf(), CSkaterIceCounts(), g.game);
            // A man in two slots is on the ice once.
            if (readingHolds ? p->IsSkater()
                             : p->m_Game.m_bGameHome == home && p->IsSkater() &&
                                   std::find(ice.begin(), ice.begin() + slot, p) == ice.begin() + slot)
                add(atCredits[index], bits);
        }
    }
}

void CSim::BookOffIceCounts()
{
    CGameInPlay& g = m_Play;
    if (!g.game || g.onIceAtCredits.size() != g.game->m_lDressedPlayers.size())
        return;
    const QList<CPlayer*>& dressed = g.game->m_lDressedPlayers;
    const bool creditsWaited = g.iceCreditsToBook.size() == dressed.size();
    for (int i = 0; i < dressed.size(); ++i)
    {
        CPlayer* p = dressed.at(i);
        if (!p)
            continue;
        // What he was credited with on the ice, and for a skater what his side
        // was credited with while he sat on the bench.
        const CSkaterIceCounts on = creditsWaited ? g.iceCreditsToBook[i] : CSkaterIceCounts();
        CSkaterIceCounts off;
        bool any = false;
        for (int c = 0; c < CSkaterIceCounts::CountTotal; ++c)
            any = any || on[c] != 0;
        if (p->IsSkater())
        {
            const CSkaterIceCounts& side =
                g.sideIceCounts[p->m_Game.m_bGameHome ? CGameInPlay::Home : CGameInPlay::Away];
            for (int c = 0; c < CSkaterIceCounts::CountTotal; ++c)
            {
                off[c] = static_cast<uint16_t>(side[c] - g.onIceAtCredits[i][c]);
                any = any || off[c] != 0;
            }
        }
        if (any)
            p->AddGameIceCounts(on, off, g.game);
    }
    g.sideIceCounts = {};
    g.onIceAtCredits.fill({});
    g.iceCreditsToBook.fill({});
}
