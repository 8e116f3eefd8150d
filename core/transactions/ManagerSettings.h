#pragma once

class CPersonnel;

// The areas of his club a human manager runs himself or leaves to his
// assistants (CTeam::AiLineups to CTeam::AiTraining), and what an assistant
// does at once when an area becomes his. The manager's options page and the
// tests change them the same way; a change is reported as
// WorldChange::Areas.
//
// His other settings (the news he reads, the stops of a run of days, the
// commissioner's mode, the lists kept through the summer, his password) are
// his own record, written as he edits them on his options page: they move
// nothing in the world.
namespace ManagerSettings
{
constexpr int kAreaCount = 8;

// Whether he runs the area himself; false for an area that is not one.
bool RunsArea(const CPersonnel& manager, int area);

// The area taken back (`own`) or handed over. Handed over, the transactions
// assistant withdraws the club's offers its players have not agreed to, and
// the training assistant picks every player's focus. False for an area that
// is not one.
bool SetArea(CPersonnel& manager, int area, bool own);
// Every area at once, whatever his role (a head coach's greyed areas too).
void SetAllAreas(CPersonnel& manager, bool own);

// The scouting assistant hands out the scouts' assignments, once scouting is
// his (the options page does it when the manager leaves it, so that he can
// change his mind first). False when scouting is still the manager's.
bool AssignScouts(CPersonnel& manager);
} // namespace ManagerSettings
