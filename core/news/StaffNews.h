#pragma once

class CLeague;
class CPersonnel;
class CTeam;

// The comings and goings of managers and head coaches. All are league news of
// the club's league ("General News") but the rules summary and the job offer,
// which are personal messages to the manager.

// To a manager who has just taken over the club: the league's deadlines,
// salary cap and floor.
void PostLeagueRulesNews(CTeam* team, CPersonnel* person, CLeague* league);
// The board's patience runs out: the general manager's (manager set) or the
// head coach's job is in danger.
void PostJobSecurityNews(CTeam* team, CPersonnel* person, bool manager);
// A human manager left the club.
void PostManagerLeftNews(CTeam* team, CPersonnel* person);
// The club fired its general manager (manager set) or its head coach.
void PostStaffFiredNews(CTeam* team, CPersonnel* person, bool manager);
void PostManagerRetiredNews(CTeam* team, CPersonnel* person);
void PostHeadCoachRetiredNews(CTeam* team, CPersonnel* person);
// The club offers a human manager its general manager's job; he has to answer.
void PostJobOfferNews(CTeam* team, CPersonnel* person);
// The general manager signed a new contract with the club.
void PostManagerContractNews(CTeam* team, CPersonnel* person);
// The club appointed a new general manager (manager set) or head coach.
void PostStaffAppointedNews(CTeam* team, CPersonnel* person, bool manager);
// The club fired its human manager.
void PostHumanManagerFiredNews(CTeam* team, CPersonnel* person);
