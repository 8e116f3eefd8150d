#pragma once

class CPersonnel;
class CPlayer;

// A scout's work on his assignment (CPersonnel's scout job).
namespace ScoutWeek
{
// The scout is sent to watch one player: the player first, then his team-mates
// by ability (by potential when the job focuses on it).
void ScoutPlayerAndTeamMates(CPersonnel& scout, CPlayer* player);
// A week of his assignment, from its fifth day on: the players it covers,
// found once and ordered, then as many reports as his week allows; the news of
// his findings at the job's intervals and at its end, when his club's computer
// manager gives him his next job.
void Do(CPersonnel& scout);
} // namespace ScoutWeek
