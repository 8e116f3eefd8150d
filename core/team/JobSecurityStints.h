#pragma once

// Whether a general manager and a head coach now in the job ended a stint with
// a club this calendar year or this season: the two answers the board's
// judgement after a loss needs, from one walk over the staff. Each is the one
// CTeam::HasRecentStintEnded gives for its role.
struct EndedStints
{
    bool m_bManager = false;
    bool m_bCoach = false;
};

EndedStints RecentStintsEnded(int team);
