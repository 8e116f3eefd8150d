#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/league/CGame.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sim/CSim.h"
#include "core/sim/GameOptions.h"
#include "core/sim/RinkZones.h"
#include "core/sortkeys/PlayerSortKeys.h"

#include <algorithm>

namespace CSimGameTextsLocal
{
int Goals(const CPlayer* p)
{
    return p->m_pGameSkaterEntry ? p->m_pGameSkaterEntry->m_iGoals : 0;
}

int Points(const CPlayer* p)
{
    return p->m_pGameSkaterEntry ? p->m_pGameSkaterEntry->m_iGoals + p->m_pGameSkaterEntry->m_iAssists : 0;
}

int PlusMinus(const CPlayer* p)
{
    return p->m_pGameSkaterEntry ? p->m_pGameSkaterEntry->m_iPlusMinus : 0;
}

int IceMinutes(const CPlayer* p)
{
    const CSkaterGameEntry* e = p->m_pGameSkaterEntry;
    return e ? (e->m_iTimeEven + e->m_iTimePowerPlay + e->m_iTimeShortHanded) / 60 : 0;
}

int GoalsAgainst(const CPlayer* goalie)
{
    return goalie && goalie->m_pGameGoalieEntry ? goalie->m_pGameGoalieEntry->m_iGoalsAgainst : 0;
}

int Saves(const CPlayer* goalie)
{
    const CGoalieGameEntry* e = goalie ? goalie->m_pGameGoalieEntry : nullptr;
    return e ? e->m_iShotsAgainst - e->m_iGoalsAgainst : 0;
}

int SecondsPlayed(const CPlayer* goalie)
{
    return goalie && goalie->m_pGameGoalieEntry ? goalie->m_pGameGoalieEntry->m_iTimeOnIce : 0;
}

int SideOf(const CPlayer* p)
{
    return p->m_Game.m_bGameHome ? CGameInPlay::Home : CGameInPlay::Away;
}

// The candidates sorted by a key (and a second key), highest first.
template <typename Key, typename Second>
QList<CPlayer*> SortedBy(QList<CPlayer*> list, Key key, Second second)
{
    for (CPlayer* p : list)
    {
        p->m_iSortValue = key(p);
        p->m_iSecondSortValue = second(p);
    }
    std::stable_sort(list.begin(), list.end(), ComparePlayerSortValueDesc);
    return list;
}

// The first candidate of the side in the sorted list whose key passes the test.
template <typename Test> CPlayer* FirstOfSide(const QList<CPlayer*>& sorted, int side, Test test)
{
    for (CPlayer* p : sorted)
        if (SideOf(p) == side && test(p))
            return p;
    return nullptr;
}

// The side's best candidate by one key, the first in the dressed order among
// equals: the side's first in the candidates sorted by that key, found in one
// pass. Every candidate carries the key as the sort would have given it.
CPlayer* BestOfSide(const QList<CPlayer*>& candidates, int side, int (*key)(const CPlayer*))
{
    CPlayer* best = nullptr;
    for (CPlayer* p : candidates)
    {
        p->m_iSortValue = key(p);
        p->m_iSecondSortValue = 0;
        if (SideOf(p) == side && (!best || p->m_iSortValue > best->m_iSortValue))
            best = p;
    }
    return best;
}

// A star among the scorers: more than 2 goals, else more than 3 points (the
// first star of the losing side needs one more of each).
CPlayer* StarScorer(const QList<CPlayer*>& candidates, int side, int goalsAbove, int pointsAbove)
{
    if (CPlayer* p = BestOfSide(candidates, side, Goals); p && Goals(p) > goalsAbove)
        return p;
    CPlayer* p = BestOfSide(candidates, side, Points);
    return p && Points(p) > pointsAbove ? p : nullptr;
}

// The all-round pick of the second and third star: a side's best by points and
// plus-minus who scored or played a full shift load, else the best of the game.
template <typename Second> CPlayer* AllRoundStar(const QList<CPlayer*>& candidates, int side, Second second)
{
    const QList<CPlayer*> sorted = SortedBy(
        candidates, [](const CPlayer* p) { return Points(p) + PlusMinus(p); }, second);
    if (CPlayer* p = FirstOfSide(
            sorted, side, [](const CPlayer* c) { return c->m_iSecondSortValue > 0 || IceMinutes(c) > 18; }))
        return p;
    return sorted.value(0);
}

struct ShotArea
{
    int zone;
    int side; // -1 both, 0 away, 1 home
    int x, xr, y, yr;
    // Coin tosses that narrow the area: +Y, -YR, +X, -XR amounts (0 none).
    int yUp, yrDown, xUp, xrDown;
};

constexpr ShotArea kShotAreas[] = {
    {1, -1, 31, 28, 44, 66, 0, 0, 0, 0},      {2, -1, 15, 44, 112, 92, 0, 0, 20, 0},
    {3, -1, 31, 28, 203, 71, 0, 0, 0, 0},     {4, 0, 63, 50, 15, 97, 50, 0, 30, 0},
    {4, 1, 113, 42, 7, 105, 50, 0, 30, 0},    {5, 0, 61, 52, 112, 92, 0, 0, 30, 0},
    {5, 1, 113, 42, 112, 92, 0, 0, 30, 0},    {6, 0, 63, 50, 205, 96, 0, 50, 30, 0},
    {6, 1, 113, 42, 205, 105, 0, 50, 30, 0},  {7, 0, 192, 43, 7, 105, 50, 0, 0, 0},
    {7, 1, 157, 35, 7, 105, 50, 0, 0, 0},     {8, 0, 192, 43, 112, 92, 0, 0, 0, 0},
    {8, 1, 157, 35, 112, 92, 0, 0, 0, 0},     {9, 0, 192, 43, 204, 106, 0, 50, 0, 0},
    {9, 1, 157, 35, 204, 106, 0, 50, 0, 0},   {10, -1, 237, 83, 7, 103, 50, 0, 0, 0},
    {11, -1, 237, 83, 110, 92, 0, 0, 0, 0},   {12, -1, 237, 83, 204, 106, 0, 50, 0, 0},
    {13, -1, 323, 85, 7, 103, 50, 0, 0, 0},   {14, -1, 323, 85, 110, 92, 0, 0, 0, 0},
    {15, -1, 323, 85, 204, 106, 0, 50, 0, 0}, {16, 0, 409, 39, 7, 104, 50, 0, 0, 0},
    {16, 1, 448, 36, 7, 104, 50, 0, 0, 0},    {17, 0, 409, 39, 110, 92, 0, 0, 0, 0},
    {17, 1, 448, 36, 110, 92, 0, 0, 0, 0},    {18, 0, 409, 39, 204, 106, 0, 50, 0, 0},
    {18, 1, 448, 36, 204, 106, 0, 50, 0, 0},  {19, 0, 529, 53, 16, 95, 50, 0, 0, 30},
    {19, 1, 484, 45, 7, 104, 50, 0, 0, 30},   {20, 0, 529, 53, 112, 91, 0, 0, 0, 30},
    {20, 1, 484, 45, 112, 91, 0, 0, 0, 30},   {21, 0, 529, 53, 205, 94, 0, 50, 0, 30},
    {21, 1, 484, 45, 205, 105, 0, 50, 0, 30}, {22, -1, 584, 27, 41, 70, 0, 0, 0, 0},
    {23, -1, 584, 44, 113, 90, 0, 0, 0, 20},  {24, -1, 584, 27, 206, 69, 0, 0, 0, 0},
};

bool CoinToss()
{
    return g_Random.NextReal() < 0.5;
}
} // namespace CSimGameTextsLocal

using namespace CSimGameTextsLocal;

void CSim::SelectThreeStars()
{
    CGameInPlay& g = m_Play;
    CGame* game = g.game;
    if (!game)
        return;
    const int home = game->GetHomeScore();
    const int away = game->GetAwayScore();
    const int w = away > home ? CGameInPlay::Away : CGameInPlay::Home;
    const int l = 1 - w;
    const int margin = std::abs(home - away);
    CPlayer* winningGoalie = g.goaliesOfRecord[CGameInPlay::RecordWinner];
    CPlayer* losingGoalie = g.goaliesOfRecord[CGameInPlay::RecordLoser];

    QList<CPlayer*> candidates;
    for (CPlayer* p : game->m_lDressedPlayers)
        if (p && p->IsSkater() && p->m_pGameSkaterEntry)
            candidates.append(p);
    auto choose = [&](CPlayer* p)
    {
        candidates.removeAll(p);
        return p;
    };

    // First star: a shutout, a hat trick or a big night of the winners, a
    // losing goalie who stood on his head, a losing scorer's big night, or the
    // winners' best all-rounder.
    CPlayer* first = nullptr;
    if (winningGoalie && GoalsAgainst(winningGoalie) == 0 && SecondsPlayed(winningGoalie) > 3000 &&
        winningGoalie->m_pGameGoalieEntry && winningGoalie->m_pGameGoalieEntry->m_iShotsAgainst > 25)
        first = winningGoalie;
    if (!first)
        first = StarScorer(candidates, w, 2, 3);
    if (!first && losingGoalie && GoalsAgainst(losingGoalie) < 3 && Saves(losingGoalie) > 40)
        first = losingGoalie;
    if (!first)
        first = StarScorer(candidates, l, 3, 4);
    if (!first)
    {
        const QList<CPlayer*> sorted = SortedBy(
            candidates, [](const CPlayer* p) { return Points(p) + PlusMinus(p); },
            [](const CPlayer* p) { return 2 * Goals(p); });
        first = FirstOfSide(sorted, w, [](const CPlayer*) { return true; });
        // A winning side with nobody dressed: the game's best all-rounder.
        if (!first)
            first = sorted.value(0);
    }
    if (first)
        choose(first);

    // Second star.
    const int t2 = (first && SideOf(first) == l) || margin > 2 ? w : l;
    CPlayer* second = nullptr;
    if (t2 == w && winningGoalie && winningGoalie != first && GoalsAgainst(winningGoalie) < 2 &&
        Saves(winningGoalie) > 30)
        second = winningGoalie;
    else if (t2 == l && losingGoalie && losingGoalie != first && GoalsAgainst(losingGoalie) < 3 &&
             Saves(losingGoalie) > 35)
        second = losingGoalie;
    if (!second)
        second = StarScorer(candidates, t2, 2, 3);
    if (!second)
        second = AllRoundStar(candidates, t2, Points);
    if (second)
        choose(second);

    // Third star.
    const int t3 = (second && SideOf(second) == l) || margin > 2 ? w : l;
    CPlayer* third = nullptr;
    if (t3 == w && winningGoalie && winningGoalie != first && winningGoalie != second &&
        GoalsAgainst(winningGoalie) < 2 && Saves(winningGoalie) > 25)
        third = winningGoalie;
    else if (t3 == l && losingGoalie && losingGoalie != first && losingGoalie != second &&
             GoalsAgainst(losingGoalie) < 4 && Saves(losingGoalie) > 40)
        third = losingGoalie;
    if (!third)
        third = StarScorer(candidates, t3, 2, 3);
    if (!third)
        third = AllRoundStar(candidates, t3, [](const CPlayer* p) { return 2 * Goals(p); });

    game->m_iFirstStar = first ? first->GetId() : -1;
    game->m_iSecondStar = second ? second->GetId() : -1;
    game->m_iThirdStar = third ? third->GetId() : -1;
}

QString CSim::GetClockText() const
{
    const int seconds = std::max(m_Play.gameClock, 0);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString CSim::GetPeriodText() const
{
    switch (m_Play.period)
    {
    case 0:
        return QStringLiteral("1");
    case 1:
        return QStringLiteral("2");
    case 2:
        return QStringLiteral("3");
    case CGameInPlay::PeriodOvertime:
        return tr("OT");
    default:
        return QString();
    }
}

CPlayer* CSim::PickShootoutShooter(int side)
{
    const CGame* game = m_Play.game;
    if (!game)
        return nullptr;
    // The side's most prolific shooter who has not tried yet.
    CPlayer* best = nullptr;
    int bestShots = -1;
    for (CPlayer* p : game->m_lDressedPlayers)
    {
        if (!p || !p->IsSkater() || SideOf(p) != side || p->m_Game.m_bShotInShootout)
            continue;
        const int shots = p->m_pGameSkaterLine ? p->m_pGameSkaterLine->m_iShots : 0;
        if (shots > bestShots || (shots == bestShots && p->GetLastName() < best->GetLastName()))
        {
            best = p;
            bestShots = shots;
        }
    }
    return best;
}

void CSim::StampEventTime(CGameEvent& e) const
{
    const CGameInPlay& g = m_Play;
    e.m_iTime = static_cast<uint16_t>(GetElapsedSeconds(g.gameClock, g.period + 1));
    e.m_iPeriod = static_cast<uint16_t>(g.period + 1);
    // Each overtime keeps its number, so the box score lists its goals under it.
    e.m_iOvertimeNumber =
        static_cast<uint16_t>(g.period == CGameInPlay::PeriodOvertime ? std::max(1, g.overtimePeriods) : 0);
}

int CSim::GetElapsedSeconds(int secondsLeft, int period) const
{
    const CRules* rules = m_Play.rules;
    const int type = m_Play.game ? m_Play.game->GetGameType() : 0;
    if (!rules)
        return 0;
    // The length of the period the clock ran in: every regulation period runs
    // on the regular length; overtime on the length of the game's rules.
    int minutes = rules->GetPeriodLength();
    if (period >= 4)
        minutes = type == 3 || type == 5 ? rules->m_iLengthOvertimePlayoffs : rules->GetOvertimeLength();
    return std::max(0, minutes * 60 - secondsLeft);
}

void CSim::GetShotPosition(int& x, int& y, int side, bool breakaway)
{
    int zone = m_Play.zoneBeforeStep;
    // A tipped shot is marked where it was tipped, in front of the net.
    if (m_Play.shotTipped)
        zone = RinkZones::kSlot;
    if (breakaway)
    {
        zone = RinkZones::kSlot;
        side = CGameInPlay::Away;
    }
    if (m_Play.puckSide == CGameInPlay::Home)
        zone = RinkZones::Mirrored(zone);
    x = y = 0;
    if (!RinkZones::IsZone(zone))
        return;
    const ShotArea* area = nullptr;
    for (const ShotArea& a : kShotAreas)
        if (a.zone == zone && (a.side < 0 || a.side == side))
            area = &a;
    if (!area)
        return;
    int bx = area->x, bxr = area->xr, by = area->y, byr = area->yr;
    if (breakaway && (zone == RinkZones::kOwnSlot || zone == RinkZones::kSlot))
    {
        bx = zone == RinkZones::kOwnSlot ? 60 : 540;
        bxr = 5;
    }
    else
    {
        if (area->yUp && CoinToss())
            by += area->yUp, byr -= area->yUp;
        if (area->yrDown && CoinToss())
            byr -= area->yrDown;
        if (area->xUp && CoinToss())
            bx += area->xUp, bxr -= area->xUp;
        if (area->xrDown && CoinToss())
            bxr -= area->xrDown;
    }
    x = static_cast<int>(bx + g_Random.NextReal() * bxr);
    y = std::clamp(static_cast<int>(by + g_Random.NextReal() * byr) - 10, 8, 290);
}

int CSim::GetSlotOf(const CPlayer* player, int side) const
{
    if (!player || side < 0 || side > 1)
        return 0;
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        if (const CPlayer* p = m_Play.onIce[side][slot]; p && p->GetId() == player->GetId())
            return slot;
    return 0;
}

void CSim::SetInjuryFrequency(int level)
{
    static constexpr double kFrequency[] = {0.5, 1.0, 1.5, 1.75, 2.0};
    m_World.m_dInjuryFrequency = level >= 0 && level < 4 ? kFrequency[level] : kFrequency[4];
}

void CSim::SetAgingSpeed(int level)
{
    m_World.m_iAgingSpeed = GameOptions::AgingSpeedForIndex(level);
}

int CSim::GetAgingSpeedLevel() const
{
    return GameOptions::AgingSpeedIndex(m_World.m_iAgingSpeed);
}
