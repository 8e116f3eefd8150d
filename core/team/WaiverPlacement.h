#pragma once

class CLeague;
class CPlayer;
class CRules;
class CTeam;

// A player put on his league's waiver wire, by a human manager's roster move
// or by a computer club's roster work alike: one rule for both.
namespace WaiverPlacement
{
// The waiving team of a release on unconditional waivers.
constexpr int kUnconditional = -2;

// A release goes onto unconditional waivers first where the rules have them
// and give the wire days to run.
bool ReleaseGoesOnWaivers(const CRules& rules);

// Out of the lines of the club he plays for (when he has one) and onto the
// league's wire for the rules' waiver days, placed there by `waiverTeam`
// (the club he goes to when nobody claims him, or kUnconditional).
void Place(CPlayer& player, CTeam* playsFor, CLeague& league, const CRules& rules, int waiverTeam);
} // namespace WaiverPlacement
