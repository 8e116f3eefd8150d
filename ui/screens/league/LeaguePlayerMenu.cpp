#include "ui/screens/league/LeaguePlayerMenu.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerMoves.h"

namespace LeaguePlayerMenu
{
CPersonnel* ActiveManager()
{
    return ActingManager();
}

CTeam* ManagersClub(const CPersonnel* manager)
{
    return manager && manager->GetTeamId() >= 0 ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
}

bool ShowTradeOffer(const CPlayer* player)
{
    // Only an offer of the manager's own club, and a trade, is taken up again.
    const int offer = PlayerMoves::PrepareTradeOffer(player, ManagersClub(ActiveManager()));
    if (offer < 0)
        return false;
    g_iCurrentTradeOfferId = offer;
    return true;
}

bool ShowTransferOffer(const CPlayer* player, bool* foreigner)
{
    *foreigner = false;
    const CTeam* club = ManagersClub(ActiveManager());
    if (!club || !player)
        return false;
    if (PlayerMoves::ForeignerLimitReached(player, club))
    {
        *foreigner = true;
        return false;
    }
    const int offer = PlayerMoves::PrepareTransferOffer(player, club);
    if (offer < 0)
        return false;
    g_iCurrentTradeOfferId = offer;
    return true;
}
} // namespace LeaguePlayerMenu
