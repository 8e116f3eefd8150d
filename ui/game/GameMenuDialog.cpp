/*
 * Builds the game menu and turns its entries into signals for the menu host. Saving and the exit
 * question leave the menu open; the other entries emit closeComplexMenu first and then the signal
 * for their screen or dialog. Which entries show is settled from the world and the acting manager
 * while the menu is built, so a later change appears only in a menu built anew. SaveGame does its
 * work here, between opening and closing the progress dialog.
 */
#include "ui/game/GameMenuDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "ui/game/ComplexMenuPanel.h"

#include <QLabel>
#include <QPushButton>

namespace MenuPanel = ComplexMenuPanel;

GameMenuDialog::GameMenuDialog(QWidget* parent) : QWidget(parent)
{
    MenuPanel::SetUpPanel(this, 703, 460, 330);
    createDialog();
}

// Each call adds a full set of widgets and connections, so calling it again on the same menu would
// stack a second set over the first.
void GameMenuDialog::createDialog()
{
    MenuPanel::AddTitle(this, tr("GAME MENU"));
    MenuPanel::AddRule(this, 20, 45, 420, 1);
    MenuPanel::AddRule(this, 230, 55, 1, 330 - 90);

    const bool several = g_pSim && g_pSim->World().m_bSeveralHumanManagers;
    const bool newGame = g_pSim && g_pSim->World().m_bNewGame;
    const CPersonnel* manager = ActingManager();
    // With a single human manager this is false even if that manager has the commissioner mode
    // set.
    const bool commissioner = several && manager && manager->IsCommissionerMode();

    MenuPanel::Column left(this, 20, 209, 55);
    left.Header(MenuPanel::kIconBasic, tr("BASICS"));
    left.Entry(tr("Save Current Game"), this, &GameMenuDialog::SaveGame);
    left.Entry(tr("Save Game As..."), this, &GameMenuDialog::SaveAs);
    left.Entry(tr("Select Human GM"), this, &GameMenuDialog::SelectGm);
    // This entry and the next give up their rows when hidden: the header after them stands at y
    // 175 with both shown and at 135 with neither.
    left.Entry(tr("Manage Human GMs"), this, &GameMenuDialog::AddRemoveGms, commissioner);
    left.Entry(tr("Manage Online Leagues"), this, &GameMenuDialog::CreateTeamFile, several);
    left.Header(MenuPanel::kIconBasic, tr("Rimeholt"));
    left.Entry(tr("Start Screen"), this, &GameMenuDialog::openStartScreenSlot);
    // The quit question opens above the menu, which stays open beneath it.
    connect(left.Entry(tr("Exit Rimeholt")), &QPushButton::clicked, this,
            &GameMenuDialog::openCloseGameDialog);

    MenuPanel::Column right(this, 241, 214, 55);
    right.Header(MenuPanel::kIconAdvanced, tr("ADVANCED"));
    right.Entry(tr("Setup / Options"), this, &GameMenuDialog::openGameSettingsSlot);
    // The row is kept when the entry is hidden, so the reports header stays at y 115 in either
    // case.
    right.Entry(tr("Save as Quickstart"), this, &GameMenuDialog::SaveQuickstart, newGame, true);
    right.Header(MenuPanel::kIconInfo, tr("REPORTS"));
    right.Entry(tr("Hockey News Network"), this, &GameMenuDialog::openLeagueZevSlot);
}

void GameMenuDialog::SaveGame()
{
    if (m_bSaving || !g_pDatabase)
        return;
    m_bSaving = true;
    emit openProgressDialog(15);
    const bool saved = g_pDatabase->SaveGame();
    // Progress dialog and flag are both reset before the result is looked at, so a failed save
    // leaves the menu ready for another one.
    emit closeProgressDialog();
    m_bSaving = false;
    if (!saved)
    {
        // The menu stays for another try.
        emit openMessageDialog(tr("Error!"), g_pDatabase->SaveError(), QStringLiteral("OK"), QString(),
                               QString());
        return;
    }
    // The menu stays open for the next entry; the confirmation stands above it.
    emit openMessageDialog(tr("Game Saved"),
                           tr("The game \"%1\" is saved.").arg(g_pDatabase->GetGameName().toHtmlEscaped()),
                           QStringLiteral("OK"), QString(), QString());
}

void GameMenuDialog::SaveAs()
{
    // Here and in the slots below this object emits again after the close signal, so a handler
    // that deleted the menu at once, rather than through deleteLater, would break the second emit.
    emit closeComplexMenu();
    emit openSaveAsDialog();
}

void GameMenuDialog::CreateTeamFile()
{
    emit closeComplexMenu();
    emit openCreateTeamFileDialog();
}

void GameMenuDialog::SelectGm()
{
    emit closeComplexMenu();
    emit openSelectGmDialog(false);
}

void GameMenuDialog::AddRemoveGms()
{
    emit closeComplexMenu();
    emit openAddRemoveGmDialog();
}

void GameMenuDialog::SaveQuickstart()
{
    emit closeComplexMenu();
    emit openSaveQuickstartDialog();
}

void GameMenuDialog::openGameSettingsSlot()
{
    emit closeComplexMenu();
    emit openGameSettingsScreen(false);
}

void GameMenuDialog::openLeagueZevSlot()
{
    emit closeComplexMenu();
    emit openLeagueZevScreen(false);
}

// Nothing is saved or asked in this slot before the signal goes out.
void GameMenuDialog::openStartScreenSlot()
{
    emit closeComplexMenu();
    emit openStartScreenFromGame();
}
