/*
 * Turns a click on a player row into a profile or a menu; the table overload only picks the
 * table's list and passes on to the list overload.
 */
#include "ui/screens/PlayerListRows.h"

#include "core/database/DATABASE.h"
#include "ui/screens/BrowseList.h"
#include "ui/tables/PlayerTable.h"

CPlayer* PlayerListRows::MenuPlayer() const
{
    return DATABASE::GetPlayer(m_iMenuPlayerId);
}

void PlayerListRows::ClickRow(PlayerRef player, int column, const PlayerTable* browse,
                              const std::function<void()>& menu)
{
    ClickRow(player, column, browse ? &browse->m_PlayerList : nullptr, menu);
}

void PlayerListRows::ClickRow(PlayerRef player, int column, const QList<CPlayer*>* browse,
                              const std::function<void()>& menu)
{
    if (player.id < 0)
        return;
    // Kept before the menu opens, since the menu's entries ask for the player through it.
    m_iMenuPlayerId = player.id;
    if (column != 0)
    {
        if (menu)
            menu();
        return;
    }
    OpenProfile(browse ? BrowseList::FromList(player, *browse) : player);
}
