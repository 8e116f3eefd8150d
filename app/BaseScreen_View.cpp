// The club and the league the top bar's menus have in view, as a menu, a move
// of the manager's or the choice of the manager at the keys puts them there.
#include "app/BaseScreen.h"
#include "app/Navigator.h"
#include "ui/dialogs/SelectGmDialog.h"

void BaseScreen::showClub(ClubRef club)
{
    Navigator::PutInView(QVariant::fromValue(club));
}

void BaseScreen::showLeague(LeagueRef league)
{
    Navigator::PutInView(QVariant::fromValue(league));
}

void BaseScreen::openSelectGmDialog(bool start)
{
    // From the home screen with no manager active the user must choose.
    auto* dialog =
        new SelectGmDialog(this, 600, 510, tr("Select General Manager"), QString(), QStringLiteral("OK"),
                           start ? QString() : QStringLiteral("CANCEL"), QString());
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    connect(dialog, &SelectGmDialog::showClub, this, &BaseScreen::showClub);
    connect(dialog, &SelectGmDialog::showLeague, this, &BaseScreen::showLeague);
    connect(dialog, &SelectGmDialog::updateMainScreen, this, &BaseScreen::updateMainScreen);
    connect(dialog, &SelectGmDialog::UpdateUpperAreaInfo, this, &BaseScreen::updateUpperArea);
    connect(dialog, &SelectGmDialog::updateUpperAreaButtons, this, &BaseScreen::updateUpperAreaButtons);
    ShowDialog(dialog);
}
