#pragma once

#include "core/people/CGameDayCopy.h"
#include "core/people/CGoalieTotals.h"
#include "core/people/CSkaterTotals.h"

#include <QString>

class CSkaterGameEntry;
class CSkaterSeasonLine;
class CGoalieGameEntry;
class CGoalieSeasonLine;

// What a player of the world uses while he takes part in games: the match
// engine's game copies and fatigue meters, and where the game in play puts his
// numbers. Never saved; a retired player's record holds none of it.
struct CPlayerInPlay
{
    CGameDayCopy m_Game;
    CSkaterGameEntry* m_pSkaterEntry = nullptr;
    CSkaterSeasonLine* m_pSkaterLine = nullptr;
    CGoalieGameEntry* m_pGoalieEntry = nullptr;
    CGoalieSeasonLine* m_pGoalieLine = nullptr;
};

// The result blocks of the player's last skater and goalie sum; never saved.
// A retired player's record gets them again only when a page or a board sums
// his career.
struct CPlayerSums
{
    CSkaterTotals m_Skater;
    CGoalieTotals m_Goalie;
};

// The texts a database record may carry beyond the text id; most players carry
// none, so the record holds them only when one was set.
struct CPlayerExtraTexts
{
    static constexpr int kCount = 5;
    QString m_a[kCount];
};
