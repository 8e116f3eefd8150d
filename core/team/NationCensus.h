#pragma once

#include <vector>

// How many of the world's active leagues, active clubs and active players
// belong to each nation: a league to its own nation and to the nation of
// each of its active clubs, a club by the nation of its city, a player by the
// nation of his city of birth. A record whose city or state is missing
// belongs to no nation.
struct NationFigures
{
    int m_iLeagues = 0;
    int m_iClubs = 0;
    int m_iPlayers = 0;
};

// The figures of every nation, indexed as the nations' list (one walk of each
// list); the records are only read.
std::vector<NationFigures> CountNationFigures();
