#pragma once

#include <QWidget>

// The game menu: saving, the human GMs, the start screen and leaving the
// game, the game's settings and the news network. A pop-up of the menu host
// (ComplexMenuDialog); its entries only emit signals.
class GameMenuDialog : public QWidget
{
    Q_OBJECT
public:
    explicit GameMenuDialog(QWidget* parent);

signals:
    void ReloadUpperArea();
    void closeComplexMenu();
    void openProgressDialog(int max);
    void closeProgressDialog();
    void openCloseGameDialog();
    void openGameSettingsScreen(bool hist);
    void openLeagueZevScreen(bool hist = false);
    void openSaveQuickstartDialog();
    void openSaveAsDialog();
    void openCreateTeamFileDialog();
    void openSelectGmDialog(bool start);
    void openAddRemoveGmDialog();
    void openStartScreenFromGame();
    // A save that failed says why.
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void createDialog();
    void SaveGame();
    void SaveAs();
    void CreateTeamFile();
    void SelectGm();
    void AddRemoveGms();
    void SaveQuickstart();
    void openGameSettingsSlot();
    void openLeagueZevSlot();
    void openStartScreenSlot();

private:
    // A save in progress: a second click waits for it rather than nesting.
    bool m_bSaving = false;
};
