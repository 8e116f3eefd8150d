// After a change of his ratings a player's overall and ability are worked out
// again and the human clubs' reports of him follow.

#include "core/development/ScoutReports.h"
#include "core/people/CPlayer.h"

void CPlayer::RefreshAfterRatingChange()
{
    CalcOverallRating(false);
    CalcAbilityOrPotential(false, false);
    ScoutReports::RefreshHumanReports(*this);
}
