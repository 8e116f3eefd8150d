// The player key of the scout report's level.
#include "core/sortkeys/PlayerSortKeys.h"

#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sortkeys/SortKeyDefinitions.h"
#include "core/team/CTeam.h"

namespace PlayerRatingKeys
{
// Scouts go first to the players they know least; among those, the best first.
void ReportLevel(const CPlayer* p, const SortContext& c, SortKey& k)
{
    const CScoutReport* report = c.m_pManagerTeam ? c.m_pManagerTeam->GetScoutReport(p) : nullptr;
    k.Set(0, report ? report->m_usLevel : 0);
    k.Set(1, -p->m_dAbility);
}
} // namespace PlayerRatingKeys

PLAYER_KEY(ComparePlayerReportLevel, PlayerRatingKeys::ReportLevel, Asc, None)
