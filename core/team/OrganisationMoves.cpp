/*
 * Compares where a club's players stood before a set-up with where they stand after it, and words
 * the differences for the manager. Snapshot has to run before the players move and Describe after,
 * since Describe reads the current records against the stored places. MessageText then turns those
 * lines into one message. Nothing here changes a player or a club.
 */
#include "core/team/OrganisationMoves.h"

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>
#include <algorithm>

namespace
{
// Gives the free functions below a tr() with its own translation context.
struct OrganisationMovesText
{
    Q_DECLARE_TR_FUNCTIONS(OrganisationMoves)
};
} // namespace

OrganisationMoves::Places OrganisationMoves::Snapshot(const CTeam& club)
{
    Places places;
    // A player on both lists is stored twice under the same key, which leaves one entry.
    for (const QVector<int>* ids : {&club.m_vOrganisationIds, &club.m_vPlayingIds})
        for (int id : *ids)
            if (const CPlayer* p = DATABASE::GetPlayer(id))
                places.insert(id, {p->GetTeamId(), p->GetRosterStatus()});
    return places;
}

QStringList OrganisationMoves::Describe(const Places& before)
{
    QList<int> ids = before.keys();
    // A hash returns its keys in no fixed order.
    std::sort(ids.begin(), ids.end());
    QStringList lines;
    for (int id : std::as_const(ids))
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p)
            continue;
        const QPair<int, int> was = before.value(id);
        const int team = p->GetTeamId();
        const int status = p->GetRosterStatus();
        if (team == was.first && status == was.second)
            continue;
        QString where;
        // A change of club hides a change of status: he gets one line, about the club.
        if (team != was.first)
        {
            const CTeam* now = DATABASE::GetTeam(team);
            where = now ? OrganisationMovesText::tr("to the %1").arg(now->GetFullName(-1))
                        : OrganisationMovesText::tr("off the roster");
        }
        else if (status == 1)
            where = OrganisationMovesText::tr("to the injury list");
        else if (status == 0)
            where = OrganisationMovesText::tr("back on the active roster");
        else if (status == 3)
            where = OrganisationMovesText::tr("to the reserve list");
        else
            where = OrganisationMovesText::tr("on waivers");
        lines << QStringLiteral("%1: %2").arg(p->GetShortName(), where);
    }
    return lines;
}

QString OrganisationMoves::MessageText(const QStringList& moves)
{
    if (moves.isEmpty())
        return OrganisationMovesText::tr(
            "Your organization is set up as it should be: no player had to move.");
    return OrganisationMovesText::tr("Your organization has been set up:") + QLatin1Char('\n') +
           moves.join(QLatin1Char('\n'));
}
