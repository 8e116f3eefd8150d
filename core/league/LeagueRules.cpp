/*
 * Brings edited engine averages into range and writes them to the league's rules first, then to
 * the league itself.
 */
#include "core/league/LeagueRules.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"

#include <algorithm>

namespace LeagueRules
{
bool Apply(CLeague& league, const EngineAverages& averages)
{
    CRules* rules = DATABASE::GetRules(league.GetRulesId());
    if (!rules)
    {
        LogLine(QStringLiteral("LeagueRules::Apply - Rules -> NULL "));
        return false;
    }
    // An average of 20 goals is stored as 15, one of 0.4 as 1.
    rules->SetGoalsPerGame(std::clamp(averages.goalsPerGame, kGoalsPerGameMin, kGoalsPerGameMax));
    rules->SetAssistsPerGoal(std::clamp(averages.assistsPerGoal, 0.0, kAssistsPerGoalMax));
    rules->SetPenaltiesPerGame(std::clamp(averages.penaltiesPerGame, 0.0, kPenaltiesPerGameMax));
    // Read back from the rules, so the league takes the values the rules now report.
    league.SetGoalsPerGame(rules->GetGoalsPerGame());
    league.SetAssistsPerGoal(rules->GetAssistsPerGoal());
    league.SetPenaltiesPerGame(rules->GetPenaltiesPerGame());
    return true;
}
} // namespace LeagueRules
