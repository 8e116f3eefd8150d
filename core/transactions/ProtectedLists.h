#pragma once

#include <QString>

class CDraft;
class CPlayer;
class CTeam;

// A club's protected list before an expansion draft: the players the new
// clubs may not pick, up to the draft's limits. Once the draft has begun a
// club that lost a player may protect one more (the second set of limits),
// each after a question. The protection page and the tests make these moves
// the same way; a list changed is reported as WorldChange::Draft.
namespace ProtectedLists
{
// The draft's protection schemes, chosen by its first set of limits.
enum class Scheme
{
    Total,          // one limit for all players
    GoaliesSkaters, // goalies and skaters apart
    GoaliesDefenceForwards,
};
struct Limits
{
    int goalies = 0;
    int skaters = 0;
    int defence = 0;
    int forwards = 0;
};
struct Counts
{
    int goalies = 0;
    int defence = 0;
    int forwards = 0;
};

Scheme SchemeOf(const CDraft& draft);
Limits FirstSet(const CDraft& draft);
Limits SecondSet(const CDraft& draft);
// The club's protected players by best position.
Counts Count(const CTeam& club);

struct Move
{
    CTeam* club = nullptr;
    CDraft* draft = nullptr;
    CPlayer* player = nullptr;
    // The draft has begun: the club protects one more after a loss.
    bool reprotect = false;
};

// Why the player cannot be protected: the limit of his group reached ("Already
// %1 Goalie(s) protected!" and the like, with the limit of the set in force).
// Empty when he can be, and for a move without its records.
QString Check(const Move& m);

// The player protected; a protection after a loss also spends the club's
// right to it. False (nothing changed) without the records or when he is
// protected already; the limits are Check's.
bool Execute(const Move& m);

// The player taken off the list; false when he was not on it.
bool Unprotect(const Move& m);

// The assistant draws up the club's list for the draft.
void AskAssistant(CTeam& club, CDraft& draft);
} // namespace ProtectedLists
