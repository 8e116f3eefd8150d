#pragma once

class CPersonnel;
class CTeam;

// The staff member leaves the club: its staff slots, his salary and contract,
// his season line marked as a dismissal, his career entry closed; with
// severance the club pays him a quarter of his salary.
void DismissStaff(CTeam& team, CPersonnel& person, bool severance);
