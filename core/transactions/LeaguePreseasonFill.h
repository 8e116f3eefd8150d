#pragma once

class CLeague;
class CPersonnel;

// The last day of August: the clubs of a fully managed league fill their
// rosters before the season opens.
namespace LeaguePreseasonFill
{
// Each computer-run club of the fully managed league without a farm club
// releases players with no future here, then signs the players whose rights
// it holds, the best now first, then the best prospects. `manager` is the
// human manager at the keys.
void FillRostersBeforeSeason(CLeague& league, const CPersonnel* manager);
} // namespace LeaguePreseasonFill
