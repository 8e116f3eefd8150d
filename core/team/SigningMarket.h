#pragma once

#include <QList>

#include <memory>
#include <vector>

class CLeague;
class CPlayer;
class CTeam;

// The players each computer club may sign, asked for club after club while the
// clubs plan their rosters at the turn of the season. A signing check reads
// most of what it weighs from the player and the club's league alone (his
// organisation and its league's transfer rule, his contract, his age against
// the league's ages, the rights the league keeps, the leagues that bar him,
// the junior route): that part is read once per league and player, and each
// club adds only what is its own (its id against the rights, its transfer
// agreements, its offer sheets, its continent). A club whose check has more
// of its own (a human's club, a farm club, a club without a city) is asked
// player by player as before.
//
// The lists are the ones CHelper::BuildPlayerList(-18) makes, with the same
// questions put to the same players in the same order (a player from another
// continent decides once whether he would move, as the check has him do). They
// hold while no contract, right, organisation, retirement or league rule
// changes and the day stands, as over the roster plans of all clubs.
class SigningMarket
{
public:
    SigningMarket();
    ~SigningMarket();
    SigningMarket(const SigningMarket&) = delete;
    SigningMarket& operator=(const SigningMarket&) = delete;

    // The players the club may sign now, in the order of the world's player list.
    QList<CPlayer*> SignableBy(const CTeam& club);

private:
    struct Entry;
    struct LeagueView;

    const LeagueView& ViewOf(const CTeam& club, const CLeague& league);

    // By league id; made when a club of that league first asks.
    std::vector<std::unique_ptr<LeagueView>> m_vLeagues;
    bool m_bWindow = false;
};
