// The board's goal for the club.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"

#include <QCoreApplication>

// Turns the board goal number, from 0 for the highest aim to 4 for the lowest, into a translated
// text. The league and its rules choose the wording: goal 1 reads Playoffs where there are
// playoffs and Upper Third elsewhere. Each literal is marked for the translation tools in the
// switch and looked up once at the end, so a new wording needs its mark too. An unknown goal
// returns an empty string before that lookup.
QString CTeam::GetBoardGoalText() const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const bool grouped = league && league->HasConferencesOrDivisions();
    const bool playoffs = rules && rules->HasPlayoffs();
    const char* text = nullptr;
    switch (m_iBoardGoal)
    {
    case 0:
        text = QT_TRANSLATE_NOOP("CTeam", "Championship");
        break;
    case 1:
        text = playoffs ? QT_TRANSLATE_NOOP("CTeam", "Playoffs") : QT_TRANSLATE_NOOP("CTeam", "Upper Third");
        break;
    case 2:
        text =
            playoffs ? QT_TRANSLATE_NOOP("CTeam", "Playoff Race") : QT_TRANSLATE_NOOP("CTeam", "Upper Half");
        break;
    case 3:
        text = grouped ? QT_TRANSLATE_NOOP("CTeam", "Rebuild")
                       : QT_TRANSLATE_NOOP("CTeam", "Avoid The Bottom Quarter");
        break;
    case 4:
        if (rules && rules->GetRelegationLeagueId() >= 0)
            text = QT_TRANSLATE_NOOP("CTeam", "Stay In The League");
        else
            text = grouped ? QT_TRANSLATE_NOOP("CTeam", "Rebuild")
                           : QT_TRANSLATE_NOOP("CTeam", "Avoid The Bottom Quarter");
        break;
    default:
        return QString();
    }
    return QCoreApplication::translate("CTeam", text);
}
