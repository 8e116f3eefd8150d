#pragma once

class CPlayer;

// A player with offers from clubs chooses among them.
namespace OfferDecision
{
// The day's look at his agreed offers: he prefers one, turns the others down,
// counts down and signs on the day he decides; a restricted free agent's
// chosen offer sheet goes to his rights holder to match.
void DecideOnContractOffers(CPlayer& player);
} // namespace OfferDecision
