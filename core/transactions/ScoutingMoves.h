#pragma once

class CPersonnel;
class CTeam;

// A manager's orders to his club's scouts: one scout sent on an assignment or
// called back, and all of them assigned the computer's way or called back at
// once. The scouting page, its assignment dialog and the tests give them the
// same way; each order given is reported as WorldChange::Scouting.
namespace ScoutingMoves
{
// Where and whom the scout looks at, and for how long; -1 leaves a choice
// open (any region, league, club, draft, birth year or position).
struct Job
{
    int region = -1;
    int league = -1;
    int team = -1;
    int draft = -1;
    int minBirthYear = -1;
    int maxBirthYear = -1;
    int position = -1;
    bool rightsOnly = false;
    bool focusAbility = true;
    double minAbility = 0;
    double maxAbility = 0;
    double minPotential = 0;
    double maxPotential = 0;
    int days = 7;
    bool rescanWeekly = true;
    bool noForeigners = false;
    bool shortlist = false;
    int interval = 0; // how often he reports
    bool freeAgents = false;
};

// Whether the manager directs the club's scouts: it is his own club.
bool MayDirect(const CTeam* club, const CPersonnel* manager);

// The scout, a scout of a club, takes the assignment (in place of the one he
// had). False, with nothing changed, for a missing man or one who is no scout
// of any club.
bool Assign(CPersonnel* scout, const Job& job);
// The scout drops his assignment.
bool Recall(CPersonnel* scout);

// Every scout of the club assigned as the computer manager assigns them, or
// every one called back; false, with nothing changed, when the manager does
// not direct the club's scouts.
bool AssignAll(CTeam* club, const CPersonnel* manager);
bool RecallAll(CTeam* club, const CPersonnel* manager);
} // namespace ScoutingMoves
