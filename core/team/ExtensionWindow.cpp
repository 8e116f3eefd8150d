/*
 * Picks the later of the club's offset season-end date and the season's first day, and an invalid
 * date when either end date is missing.
 */
#include "core/team/ExtensionWindow.h"

#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

#include <algorithm>

namespace ExtensionWindow
{
QDate AnnouncedOn(const CTeam& club)
{
    const CLeague* league = club.GetLeague();
    const QDate opens = club.GetOffsetSeasonEndDate();
    if (!league || !opens.isValid() || !league->GetSeasonEndDate().isValid())
        return QDate();
    // A season ending on 30 June 2025 gives 1 July 2024.
    const QDate seasonStart = league->GetSeasonEndDate().addYears(-1).addDays(1);
    return std::max(opens, seasonStart);
}
} // namespace ExtensionWindow
