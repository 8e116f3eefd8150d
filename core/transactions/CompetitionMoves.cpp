#include "core/transactions/CompetitionMoves.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/tournament/CTournament.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>

namespace CompetitionMoves
{
QString RemoveRefusal(const CPersonnel* manager, const CTournament* competition)
{
    if (!competition || competition->m_bRemoved)
        return QCoreApplication::translate("CompetitionMoves", "There is no such competition to delete.");
    if (!manager || !manager->IsCommissionerMode())
        return QCoreApplication::translate(
            "CompetitionMoves", "Only a manager in commissioner mode can change the league: switch it on in "
                                "the manager options.");
    const CLeague* league = DATABASE::GetLeague(competition->GetLeagueId());
    if (league && league->GetSeasonPhase() != CLeague::PhaseOffSeason)
        return QCoreApplication::translate(
            "CompetitionMoves", "Competitions can be deleted only in the off-season, after the playoffs.");
    return QString();
}

bool Remove(const CPersonnel* manager, CTournament* competition)
{
    if (!RemoveRefusal(manager, competition).isEmpty())
        return false;
    competition->m_bRemoved = true;
    ReportWorldChange(WorldChange::Competitions);
    return true;
}
} // namespace CompetitionMoves
