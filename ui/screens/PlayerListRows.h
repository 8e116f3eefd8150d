#pragma once

#include "ui/screens/PlayerRef.h"

#include <QList>
#include <functional>

class CPlayer;
class PlayerTable;

// The part every screen with player lists shares: a click on a row's first
// cell opens the player's profile (stepping through the list's players when
// the list is given), a click on another cell opens the screen's menu about
// him. The menu's entries act on the player of the row clicked last, kept
// here; no other screen sees him.
class PlayerListRows
{
public:
    // The player the screen's menus act on; -1 (null) before a row was clicked.
    int MenuPlayerId() const { return m_iMenuPlayerId; }
    CPlayer* MenuPlayer() const;
    // The menus act on that player (a menu opened by other means than a row).
    void SetMenuPlayer(int playerId) { m_iMenuPlayerId = playerId; }

protected:
    virtual ~PlayerListRows() = default;

    // A click on a row naming the player (an id below 0 names none and does
    // nothing): his profile for the first column, else the menu given (none:
    // nothing). The profile steps through the list given, in its order (none:
    // it has no steps).
    void ClickRow(PlayerRef player, int column, const QList<CPlayer*>* browse,
                  const std::function<void()>& menu = {});
    // The same click on a row of a player table: the profile steps through
    // the table's players as it shows them (null: no steps).
    void ClickRow(PlayerRef player, int column, const PlayerTable* browse,
                  const std::function<void()>& menu = {});
    // The screen's request for the player's profile.
    virtual void OpenProfile(PlayerRef player) = 0;

private:
    int m_iMenuPlayerId = -1;
};
