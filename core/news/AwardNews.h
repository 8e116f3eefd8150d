#pragma once

class CAward;
class CLeague;
class CPersonnel;
class CPlayer;
class CTeam;

// Honours: a league's season awards and the Hall of Fame.

// The winner of the league's award: a player, or for the executive's award the
// staff member; the club he won it with. The body speaks of the award's kind.
void PostAwardWinnerNews(const CAward* award, const CPlayer* player, const CTeam* club, const CLeague* league,
                         const CPersonnel* staff = nullptr);
// The year's nominees for the Hall of Fame vote.
void PostHallOfFameNomineesNews();
// A retired player's induction into the Hall of Fame.
void PostHallOfFameInductionNews(const CPlayer* player);
