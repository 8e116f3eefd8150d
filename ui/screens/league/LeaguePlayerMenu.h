#pragma once

class CPersonnel;
class CPlayer;
class CTeam;

// What the two player menus of the league pages (statistics and market
// lists) share: whom they act for and the offers they prepare for the
// player of the menu.
namespace LeaguePlayerMenu
{
// The active manager; null when none is chosen (several human managers).
CPersonnel* ActiveManager();
// His club; null without a manager or a club.
CTeam* ManagersClub(const CPersonnel* manager);
// The trade offer about the player that the manager's club has open, or a
// new one, for the trade offer screen to show. -1 when there is no club or
// nobody to offer to.
int TradeOfferFor(const CPlayer* player);
// The same for buying him. -1, and nothing made, when there is no club,
// nobody sells him, or he would be one foreigner too many (foreigner set).
int TransferOfferFor(const CPlayer* player, bool* foreigner);
} // namespace LeaguePlayerMenu
