// The club the top bar's menus have in view, as a menu or a move of the
// manager's chooses it.
#include "app/BaseScreen.h"
#include "app/Navigator.h"

void BaseScreen::showClub(ClubRef club)
{
    Navigator::PutInView(QVariant::fromValue(club));
}
