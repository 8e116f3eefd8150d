#pragma once

#include <QList>

class CPlayer;
class CTeam;

// What a manager does with his club's contract offers from the lists of
// players (the home page, the free agents centre).
namespace TeamOffers
{
// The manager takes his open offer to the player back: the money it held is
// free again and the talks are closed as ended by the club, so the day's
// contract work drops the entry instead of reopening it. False when the club
// had no open offer to him.
bool RemoveContractOffer(CTeam& club, CPlayer& player);

// The free agents in the game who may hold an offer of a club, in the order of
// the world's player list: the free agents whose offers a club reviews come
// from the world's index of offer holders, not from every free agent.
QList<CPlayer*> FreeAgentsHoldingOffers();
} // namespace TeamOffers
