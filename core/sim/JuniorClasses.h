#pragma once
// The juniors a world brings up for its amateur drafts. A world whose leagues
// raise their own youth (youth leagues the turn of the season fills) sends its
// juniors through them; a world without them, as the shipped world and the
// custom leagues built on it, gets a new class of sixteen-year-olds every
// season instead, so that the drafts two years on have a class to choose from
// and the world keeps its number of players.
#include <QDate>
#include <cstdint>

class CPlayer;
class CTeam;

namespace JuniorClasses
{
// The age of the juniors of a new class: two drafts from their first.
constexpr uint16_t kNewClassAge = 16;
// In a world without an amateur draft the class comes of age for a first
// contract, free agents for any club to sign.
constexpr uint16_t kFreeAgentClassAge = 18;
// A class brings at least three boys for every club of the world: a club
// renews a roster of some twenty-three over careers of seven or eight years,
// and the hockey countries bring their boys up whether or not men retired
// that year. It is at most as large as the wizard's usual draft of seven
// rounds would make it for every club of the world.
constexpr int kClassBoysPerClub = 3;
constexpr int kClassRoundsAtMost = 7;

// A junior of the given age who grows up in the country of the club: no club
// of the world holds him and no league holds his rights until he is drafted.
// He is made in the record given (one of the player list, emptied for him),
// or in a new record appended to the list.
CPlayer* AddUnattachedJunior(const CTeam& homeClub, uint16_t age, CPlayer* record = nullptr);

// Whether the world raises its youth in youth leagues of its own.
bool HasYouthLeagues();

// The players in the game: neither retired nor gone.
int CountPool();
// The players who retired during the season and wait for the turn of the
// season to leave the player list.
int CountRetiredInSeason();

// A new class for the amateur drafts of the leagues played game by game: a
// junior for every player who left the game this year, as a staff member who
// retires is followed by a successor, but never fewer than the clubs of the
// world need nor more than a usual draft's class for each of them; their
// homes are passed round the world's clubs so that every hockey nation sends
// its share. A world without an amateur draft, as a custom league built
// without one, gets a class of free agents instead. Nothing in a world with
// youth leagues. The juniors take the records of players who left the game
// before `freedBefore` first (no news names them any more; see
// CPlayer::FreeRecords), then new ones. Returns how many juniors were added.
int AddNewClasses(int leavers, const QDate& freedBefore = QDate());
} // namespace JuniorClasses
