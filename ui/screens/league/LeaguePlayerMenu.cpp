/*
 * Finds the club the user acts for and hands it to PlayerMoves, which prepares the offers. Both
 * offer functions look the club up anew on each call, so a change of manager takes effect at once.
 */
#include "ui/screens/league/LeaguePlayerMenu.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/PlayerMoves.h"
#include "ui/screens/ShellState.h"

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

int TradeOfferFor(const CPlayer* player)
{
    // Only an offer of the manager's own club, and a trade, is taken up again.
    return PlayerMoves::PrepareTradeOffer(player, ManagersClub(ActiveManager()));
}

int TransferOfferFor(const CPlayer* player, bool* foreigner)
{
    *foreigner = false;
    const CTeam* club = ManagersClub(ActiveManager());
    if (!club || !player)
        return -1;
    // Tested before anything is prepared, so a refusal here leaves no offer behind; the flag tells
    // this -1 from the other ones.
    if (PlayerMoves::ForeignerLimitReached(player, club))
    {
        *foreigner = true;
        return -1;
    }
    return PlayerMoves::PrepareTransferOffer(player, club);
}
} // namespace LeaguePlayerMenu
