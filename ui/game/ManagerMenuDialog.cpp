/*
 * Builds a panel with two columns of entries from the acting manager's state and turns each click
 * into signals. Every entry leads to a slot that first emits closeComplexMenu and then the signal
 * asking for a page or a question; the slots alter no game data themselves. Which entries appear
 * is settled once, in createDialog, so a later change of manager or club does not show in a menu
 * already built.
 */
#include "ui/game/ManagerMenuDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/game/ComplexMenuPanel.h"

namespace MenuPanel = ComplexMenuPanel;

ManagerMenuDialog::ManagerMenuDialog(QWidget* parent) : QWidget(parent)
{
    MenuPanel::SetUpPanel(this, 596, 460, 292);
    createDialog();
}

void ManagerMenuDialog::createDialog()
{
    MenuPanel::AddTitle(this, tr("MANAGER MENU"));
    MenuPanel::AddRule(this, 20, 45, 420, 1);
    // The 292 repeats the number the constructor gives to SetUpPanel, so the two have to change
    // together.
    MenuPanel::AddRule(this, 230, 55, 1, 292 - 90);

    // No active manager (a game of several managers right after loading):
    // only the pages that need none. The home page asks who plays.
    const CPersonnel* manager = ActingManager();
    // A negative team id means a manager without a club. The club then stays null, as it does
    // without a manager, and the entries that need one test for that.
    const CTeam* club =
        manager && manager->GetTeamId() >= 0 ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
    const bool hasManager = manager != nullptr;

    MenuPanel::Column left(this, 20, 209, 55);
    left.Header(MenuPanel::kIconBasic, tr("BASICS"));
    left.Entry(tr("Manager Home Screen"), this, &ManagerMenuDialog::openManagerHomeSlot);
    left.Entry(tr("Manager Options"), this, &ManagerMenuDialog::openManagerOptionsSlot, hasManager);
    left.Entry(tr("News / Mail"), this, &ManagerMenuDialog::openManagerNewsSlot, hasManager);
    left.Gap(3);
    // Without a manager the whole section is left out, header included. A manager without a club
    // still gets it, but the club's home page and resigning are tied to having a club.
    if (hasManager)
    {
        left.Header(MenuPanel::kIconJob, tr("YOUR JOB"));
        left.Entry(tr("Owner Confidence"), this, &ManagerMenuDialog::openBoardConfidenceSlot);
        // The name is read only when there is a club, since the text is built even for an entry
        // that has none.
        left.Entry(tr("%1 Home Screen").arg(club ? MenuPanel::MenuText(club->GetDisplayName()) : QString()),
                   this, &ManagerMenuDialog::openHomeScreenSlot, club != nullptr);
        left.Entry(tr("Available Jobs"), this, &ManagerMenuDialog::openJobOffersSlot);
        left.Entry(tr("Resign from Team"), this, &ManagerMenuDialog::resignSlot, club != nullptr);
    }

    // Starts at 241, just past the upright rule at 230. Nothing in this column depends on a
    // manager.
    MenuPanel::Column right(this, 241, 214, 55);
    right.Header(MenuPanel::kIconInfo, tr("INFO & TOOLS"));
    right.Entry(tr("Hall Of Fame"), this, &ManagerMenuDialog::openHofScreenSlot);
    right.Entry(tr("Explore Game World"), this, &ManagerMenuDialog::openWorldScreenSlot);
}

void ManagerMenuDialog::openManagerNewsSlot()
{
    emit closeComplexMenu();
    emit openManagerNewsScreen(false, -1);
}

void ManagerMenuDialog::openManagerHomeSlot()
{
    emit closeComplexMenu();
    emit openHomeScreen(false);
}

void ManagerMenuDialog::openBoardConfidenceSlot()
{
    emit closeComplexMenu();
    emit openBoardConfidenceScreen(false);
}

void ManagerMenuDialog::openManagerOptionsSlot()
{
    emit closeComplexMenu();
    emit openManagerOptionsScreen(false);
}

// Asks for the manager again at the click and does not rely on the club seen when the menu was
// built; -1 is passed when there is no manager.
void ManagerMenuDialog::openHomeScreenSlot()
{
    // His club's home page; without a club the home page of the club in view.
    const CPersonnel* manager = ActingManager();
    emit closeComplexMenu();
    emit openTeamHomeScreen(false, {manager ? manager->GetTeamId() : -1});
}

void ManagerMenuDialog::openWorldScreenSlot()
{
    emit closeComplexMenu();
    emit openWorldScreen(false);
}

void ManagerMenuDialog::openHofScreenSlot()
{
    emit closeComplexMenu();
    emit openHofScreen(false);
}

void ManagerMenuDialog::openJobOffersSlot()
{
    emit closeComplexMenu();
    emit openJobOffersScreen(false);
}

void ManagerMenuDialog::resignSlot()
{
    emit closeComplexMenu();
    emit openQuestionDialog(7);
}
