#pragma once

class CPersonnel;
class CTeam;

// A club owner's offer of the general manager's job, to the club's own manager
// (a new contract) or to one who applies.
namespace JobOffer
{
// The owner's terms: the salary (his own manager's salary raised by the
// owner's confidence in him, an applicant's demand in the club's league by his
// reputation against the league's prestige and held within the staff budget),
// 2 to 4 years and 3 to 8 rounds of talks, the last two drawn and raised by
// the manager's reputation. The owner's talks start afresh: no deal yet.
void Make(CPersonnel& owner, const CPersonnel& manager, const CTeam& team);

// The club's own manager signs the owner's new contract: his years and
// salary, the contract news, the owner's and the manager's talks cleared, and
// the staff budget raised when the new salary leaves it short.
void AcceptRenewal(CPersonnel& owner, CPersonnel& manager, CTeam& team);

// How often the best scout of a manager's new club looks at a player of its
// league when the manager takes the job: four times at a player of the
// manager's own club, one to three times, drawn, at any other.
int ScoutingPasses(bool ownPlayer);
} // namespace JobOffer
