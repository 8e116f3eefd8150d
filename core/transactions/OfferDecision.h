#pragma once

class CPersonnel;
class CPlayer;

// A player with offers from clubs chooses among them.
namespace OfferDecision
{
// The day's look at his agreed offers: he prefers one, turns the others down,
// counts down and signs on the day he decides; a restricted free agent's
// chosen offer sheet goes to his rights holder to match. `manager` is the human
// manager at the keys (null for none): his club's offers are told to him.
void DecideOnContractOffers(CPlayer& player, const CPersonnel* manager);
} // namespace OfferDecision
