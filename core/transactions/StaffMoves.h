#pragma once

#include <QString>

class CLeague;
class CPersonnel;
class CTeam;

// A manager's moves on his club's staff: a head coach, a scout or an assistant
// coach hired, or one of them released. The staff question asks them and the
// tests make them the same way: the terms shown, the refusal and the move come
// from here.
namespace StaffMoves
{
enum class Kind
{
    HireHeadCoach,
    HireScout,
    HireAssistant,
    ReleaseHeadCoach,
    ReleaseScout,
    ReleaseAssistant,
};

// The records of one move; the club, its league and head coach are missing
// when the manager has no club.
struct Move
{
    Kind kind = Kind::HireScout;
    CPersonnel* manager = nullptr;   // the manager making the move
    CTeam* club = nullptr;           // his club
    CLeague* league = nullptr;       // its league
    CPersonnel* headCoach = nullptr; // the club's head coach before the move
    CPersonnel* staff = nullptr;     // the staff member hired or released

    // The records as the manager's move on the staff member names them.
    static Move Of(Kind kind, CPersonnel* manager, int staffId);
    bool IsHire() const;
    // The manager coaches his club himself.
    bool ManagerCoaches() const;
};

// What the move costs the club. A hire pays the staff member's yearly salary
// demand in the club's league (drawn anew at each call: the terms shown are
// the terms checked and paid); a head coach hired while another coaches the
// club releases that one (`replaced`), who is owed his compensation; a release
// owes the released man his.
struct Terms
{
    int salary = 0;
    int compensation = 0;
    CPersonnel* replaced = nullptr;
};
Terms TermsOf(const Move& m);

// Why the move on these terms cannot be made: "Not enough money!" when the
// club's staff budget left does not cover a hire (a head coach's salary and
// the compensation, less the salary his place frees). Empty when it can be
// made, and for a move without its club or staff member (which changes nothing).
QString Check(const Move& m, const Terms& terms);

// The whole move at the salary the manager was shown; false (nothing changed)
// without the club or the staff member. A head coach hired takes the club's
// bench (the manager who coached hands it over and is its general manager
// only); a head coach released leaves the bench to the general manager, who
// coaches the club himself. A released man is owed a quarter of his salary.
bool Execute(const Move& m, int salary);
} // namespace StaffMoves
