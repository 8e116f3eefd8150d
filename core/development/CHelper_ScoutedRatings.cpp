// The display helper's rating texts that tell how well the manager's scouts
// know a player.
#include "core/development/ScoutedRating.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"

#include <cmath>
#include <iterator>

QString CHelper::GetScoutedRatingText(double rating, const CPlayer* player, const CTeam* viewerClub) const
{
    return ScoutedRatingText(rating, player, viewerClub);
}

QString ScoutedRatingText(double rating, const CPlayer* player, const CTeam* team)
{
    const QString value = QString::number(std::floor(rating * 2.0 + 0.5) / 2.0, 'f', 1);
    if (!team || !player)
        return value;
    // The letter tells how well the manager's scouts know the player.
    const CScoutReport* report = team->GetScoutReport(player);
    if (!report)
        return value + QLatin1Char('e');
    static const char letters[] = {'d', 'd', 'c', 'b', 'a'};
    if (report->m_usLevel < std::size(letters))
        return value + QLatin1Char(letters[report->m_usLevel]);
    return value;
}
