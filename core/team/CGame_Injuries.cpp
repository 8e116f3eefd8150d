// Injuries during a game: whether an exposed player is hurt, for how long and
// with what, and the news of a notable one.
#include "core/league/CGame.h"

#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GameThreadWork.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/news/InjuryNews.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

namespace GameInjuriesLocal
{
// In-game injuries: none on about three draws in four; the long band starts
// at its lower edge.
constexpr CHelper::InjuryBands kGameBands{0.77, 0.875, 0.993, true};
constexpr int kMaxWeight = 10000;

const CWorld& World()
{
    static const CWorld defaults;
    return CurrentWorld() ? *CurrentWorld() : defaults;
}
} // namespace GameInjuriesLocal

int CGame::InjuryWeightInGame(const CPlayer& player) const
{
    using namespace GameInjuriesLocal;
    int weight = CHelper::GetInjuryBaseWeight(player);
    if (m_iType == TypePreSeason)
        weight = RoundHalfUp(weight * 1.1);
    if (player.m_iInjuryId >= 0)
        weight *= 3;
    weight = std::min(kMaxWeight, weight + CHelper::GetInjuryAgeWeight(player.GetAge()));
    return CHelper::DampInjuryWeight(weight, player.m_iInjuryProneness);
}

bool CGame::InjurePlayerInGame(int kind, CPlayer* player)
{
    return InjurePlayerInGame(kind, player, player ? InjuryWeightInGame(*player) : 0);
}

bool CGame::InjurePlayerInGame(int kind, CPlayer* player, int weight)
{
    using namespace GameInjuriesLocal;
    const CWorld& world = World();
    if (!world.m_bInjuriesEnabled || !LogIfNull(player, "InjurePlayerInGame", "Player"))
        return false;
    const int percent = RoundHalfUp(world.m_dInjuryFrequency * 100);
    if (!HelperOrDefault().RollChance(12000, weight, percent))
        return false;
    // Nearly every exposed man comes through unhurt: what only the hurt one
    // needs is read past the roll.
    const bool skater = player->GetBestPosition() > 0;
    const CTeam* home = DATABASE::GetTeam(m_iHomeTeam);
    CLeague* league = home ? home->GetLeague() : nullptr;

    int length = HelperOrDefault().DrawInjuryLength(kGameBands);
    bool severe = false;
    if (length > 200 && !world.IsHistorical())
        severe = g_Random.NextReal() > 0.95;
    if (length <= 0)
        return false;
    const CInjuryType* type =
        HelperOrDefault().PickInjuryType(false, kind == 0, kind == 1, skater, !skater, length, severe, false);
    if (!type)
    {
        LogLine(QStringLiteral("INJURY - No injury available!"));
        return false;
    }
    length = player->SufferInjury(*type, length, severe);

    if (CTeam* club = DATABASE::GetTeam(player->GetTeamId()))
    {
        club->AddSeasonInjuryDays(length, league);
        club->NoteInjuredPlayer(*player);
    }
    // The league's count and the news belong to the whole world.
    DoOnGameThread(
        [this, league, player]
        {
            if (league)
                ++league->m_iInjuryCount;
            PostInjuryNewsIfNotable(player);
        });

    if (length > 90)
        player->DrawInjuryAging(25);
    else if (length >= 32)
        player->DrawInjuryAging(10);
    return true;
}

void CGame::PostInjuryNewsIfNotable(const CPlayer* player)
{
    if (!player)
        return;
    const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
    const CLeague* league = club ? club->GetLeague() : nullptr;
    const CInjuryType* type = DATABASE::GetInjuryType(player->m_iInjuryId);
    const int value = player->m_iOverall;
    // A manager hears of every man of his club who is out for more than a few
    // days; the league hears of the good ones only.
    const bool ownClub = club && club->m_bHumanManaged && player->m_iInjuryDays > 3;
    const bool notable =
        ownClub || (type && type->m_bCareerEnding) ||
        (league && player->m_iInjuryDays > 7 && value > league->m_aiValueLevels[CLeague::LevelGood]) ||
        (league && player->m_iInjuryDays > 30 && value > league->m_aiValueLevels[CLeague::LevelAverage]);
    if (!notable)
        return;
    const int opponent = m_iAwayTeam == player->GetTeamId() ? m_iHomeTeam : m_iAwayTeam;
    PostInjuryNews(player, club, DATABASE::GetTeam(opponent), this);
}
