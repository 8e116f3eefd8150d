/*
 * Turns a player's rating, as the acting manager's club and league see it, into a row of child
 * labels holding star pictures. SetPlayer does the work for the constructor too, and each later
 * call replaces the row; the two static methods split the rating into full stars and a possible
 * half.
 */
#include "ui/widgets/StarLabel.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QPixmap>

namespace StarLabelFileLocal
{
// Halves go up for negatives too: -1.5 gives h = -2, then -2 + 1 = -1.
int RoundHalfUp(double v)
{
    if (v >= 0.0)
        return static_cast<int>(v + 0.5);
    const int h = static_cast<int>(v - 1.0);
    return h + static_cast<int>(v - h + 0.5);
}
} // namespace StarLabelFileLocal

StarLabel::StarLabel(QWidget* parent, CPlayer* player, bool potential, bool small) : QLabel(parent)
{
    SetPlayer(player, potential, small);
}

int StarLabel::FullStars(double rating)
{
    return static_cast<int>(rating / 2.0);
}

// The half star stands for a remainder of one point or more: 7.0 gives 3.5, rounded to 4 against
// 3, so true; 6.8 gives 3.4, so false.
bool StarLabel::HasHalfStar(double rating)
{
    const double v = rating / 2.0;
    return StarLabelFileLocal::RoundHalfUp(v) > static_cast<int>(v);
}

void StarLabel::SetPlayer(CPlayer* player, bool potential, bool small)
{
    // Without a player the stars already shown stay.
    if (!player)
    {
        LogLine(QStringLiteral("StarLabel - Player -> NULL "));
        return;
    }
    const CPersonnel* manager = ActingManager();
    const CTeam* club = manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
    const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
    const double rating =
        potential ? player->GetPotentialAsSeenBy(club, league) : player->GetAbilityAsSeenBy(club, league);
    const int full = FullStars(rating);
    const bool half = HasHalfStar(rating);
    const int size = small ? 13 : 20;

    const QString icons = HelperOrDefault().GetSkinPath() + QStringLiteral("icons/");
    // The loader finds the half star under any picture ending the skin uses.
    const QPixmap fullStar(icons +
                           (potential ? QStringLiteral("star_silver.png") : QStringLiteral("star_gold.png")));
    const QPixmap halfStar(
        icons + (potential ? QStringLiteral("star_half_silver") : QStringLiteral("star_half_gold")));

    // deleteLater waits for the event loop, so the old stars are hidden at once to keep them from
    // showing among the new.
    for (QLabel* old : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    {
        old->hide();
        old->deleteLater();
    }
    auto addStar = [&](int i, const QPixmap& picture)
    {
        auto* star = new QLabel(this);
        star->setGeometry(i * size, 0, size, size);
        star->setScaledContents(true);
        star->setPixmap(picture);
        // A child added to a parent already visible stays hidden until shown.
        star->show();
    };
    for (int i = 0; i < full; ++i)
        addStar(i, fullStar);
    if (half)
        addStar(full, halfStar);
}
