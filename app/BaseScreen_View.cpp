// The club and the league the top bar's menus have in view, as a menu or a
// move of the manager's chooses them.
#include "app/BaseScreen.h"
#include "app/Navigator.h"

void BaseScreen::showClub(ClubRef club)
{
    Navigator::PutInView(QVariant::fromValue(club));
}

void BaseScreen::showLeague(LeagueRef league)
{
    Navigator::PutInView(QVariant::fromValue(league));
}
