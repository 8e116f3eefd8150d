#pragma once

class CPersonnel;
class CTeam;

// A manager's moves between clubs.
namespace StaffJobs
{
// He takes over a club without a manager (a new game, an expansion club): its
// general manager and head coach, a contract at his demand in its league for 2
// or 3 years, the new-job news and, where the club has players, the league's
// rules.
void TakeOverTeam(CPersonnel& manager, CTeam* team);
// He takes over a club that has a manager and a head coach: they lose their
// jobs, his old club hires in his place, and he signs for 5 years at 100,000.
void TakeOverRunningTeam(CPersonnel& manager, CTeam* team);
// He leaves his club, which hires a general manager (and a head coach if he
// coached it too). Returns 0 without a club or league, 2 in the playoffs,
// else what the club's new lineup (CTeam::AutoLineup) returns.
int LeaveTeam(CPersonnel& manager);
} // namespace StaffJobs
