// The club and the league the top bar's menus have in view, as a menu, a move
// of the manager's or the choice of the manager at the keys puts them there,
// and the window following the engine's changes of the world.
#include "app/BaseScreen.h"
#include "app/Navigator.h"
#include "app/UpperArea.h"
#include "core/sim/CSim.h"
#include "ui/dialogs/SelectGmDialog.h"

void BaseScreen::showClub(ClubRef club)
{
    Navigator::PutInView(QVariant::fromValue(club));
    // The top bar's buttons name what is in view.
    UpdateUpperArea();
}

void BaseScreen::showLeague(LeagueRef league)
{
    Navigator::PutInView(QVariant::fromValue(league));
    UpdateUpperArea();
}

void BaseScreen::updateAfterNewLeagueSelected()
{
    // A page of a league turns to the league chosen.
    Navigator(*this).FollowSelection();
}

void BaseScreen::updateAfterNewTeamSelected()
{
    const int type = m_pCurrentScreen ? CurrentScreenType() : -1;
    if (type != kRosterScreen && type != kLineupScreen && type != kTeamStaffScreen)
        return;
    updateMainScreen();
}

void BaseScreen::FollowWorld(WorldChange change)
{
    Navigator::FollowWorld(change);
    if (!m_pUpperArea)
        return;
    const UpperArea::Info shown = m_pUpperArea->GetInfo();
    m_pUpperArea->UpdateUpperAreaInfo(shown.nation, shown.league, shown.team, shown.player, shown.personal,
                                      shown.gameMenu, shown.retired, shown.zev);
}

void BaseScreen::TakeNewWorld()
{
    ConnectDatabase();
    Navigator::ClearView();
}

void BaseScreen::FollowEngine(CSim& sim)
{
    // A manager's move shows anew on the screen shown too (ScreenBase).
    connect(&sim, &CSim::WorldChanged, this, &BaseScreen::FollowWorld);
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
