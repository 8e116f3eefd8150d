#include "core/league/CGame.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/text/TextEngine.h"

#include <algorithm>

// The commentary's view of the game in play: who won the draw, where the puck
// is and was, and the season line a goalie's game is being added to.

bool CSim::HomeWonFaceoff() const
{
    return m_Play.faceoffWinnerSide == CGameInPlay::Home;
}

bool CSim::BothFaceoffCentresReplaced() const
{
    return m_Play.centreWavedOut[CGameInPlay::Home] && m_Play.centreWavedOut[CGameInPlay::Away];
}

bool CSim::SurnameSharedOnIce(const CPlayer& player) const
{
    const QString& surname = player.GetLastName();
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        for (const CPlayer* p : m_Play.onIce[side])
            if (p && p != &player && p->GetLastName() == surname)
                return true;
        if (const CPlayer* goalie = m_Play.GoalieOnIce(side); goalie && goalie != &player &&
                                                              goalie->GetLastName() == surname)
            return true;
    }
    return false;
}

int CSim::CurrentZone() const
{
    return m_Play.zone;
}

int CSim::PreviousZone() const
{
    return m_Play.zoneBeforeStep;
}

bool CSim::FaceoffAfterFreeze() const
{
    return m_Play.scrambleFreeze;
}

std::optional<LiveGameContext::GoalieLine> CSim::CurrentGoalieLine(const CPlayer& goalie) const
{
    // Only a goalie dressed for this game has a line being booked by it.
    const CGame* game = m_Play.game;
    if (!game || !goalie.m_pGameGoalieLine ||
        !std::count(game->m_lDressedPlayers.begin(), game->m_lDressedPlayers.end(), &goalie))
        return std::nullopt;
    const CGoalieSeasonLine& s = *goalie.m_pGameGoalieLine;
    return GoalieLine{s.m_iWins, s.m_iLosses, s.m_iOvertimeLosses, s.m_iGoalsAgainst, s.m_iTimeOnIce};
}

void CSim::AttachLiveGame()
{
    if (g_pTextEngine)
        g_pTextEngine->SetLiveGame(this);
}

void CSim::DetachLiveGame()
{
    if (m_bDayEngine)
        return;
    if (g_pTextEngine && g_pTextEngine->GetLiveGame() == this)
        g_pTextEngine->SetLiveGame(nullptr);
}
