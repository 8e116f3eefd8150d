#pragma once

#include "core/sim/HistoricalGame.h"
#include "ui/dialogs/BaseDialog.h"

#include <QStringList>

class QLabel;
class QLineEdit;

// The start of a game in a past season: the historical start set is read as
// soon as the dialog opens, then one page asks for the season, five options
// and the game's name. OK makes the season's world and hands over to the
// manager creation. CANCEL (or Escape) leaves before the world is made: the
// set read goes again and nothing is left in the saved games.
class StartHistoricalDialog : public BaseDialog
{
    Q_OBJECT
public:
    static constexpr auto kSeasonCombo = "_SeasonCombo";
    static constexpr auto kDevelopmentCombo = "_DevelopmentCombo";
    static constexpr auto kNoSeasonLabel = "no_season_label";

    StartHistoricalDialog(QWidget* parent, int width, int height, const QString& title,
                          const QString& displayText, const QString& okButton, const QString& cancelButton,
                          const QString& helpButton);
    ~StartHistoricalDialog() override;

    // The page's choices as the creation takes them.
    HistoricalGameOptions ReadOptions() const;
    int BuildCounter() const { return m_iBuildCounter; }
    HistoricalSet& Set() { return m_Set; }
    QLineEdit* NameField() const { return m_pNameField; }

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void openAddManagerDialog();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void updateDialog();
    // Builds the page once the set is read.
    void createDialog();
    // Database folders are not offered by this start; kept for the screen
    // manager's generic wiring.
    void selectDatabase(int iNumber);
    // Reads the historical start set.
    void import();
    // The first call reads the set; every later one makes the chosen season's world.
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    HistoricalProgress Progress();
    void ShowError(const QString& title, const QString& text);

    HistoricalSet m_Set;
    QStringList m_lDatabaseFolders;
    QString m_sChosenDatabase;
    int m_iBuildCounter = 0;
    QLineEdit* m_pNameField = nullptr;
    QLabel* m_pNameTitle = nullptr;
    bool m_bRetire = true;
    int m_iSeason = 0;
    bool m_bImported = false;
    bool m_bCreated = false;
    bool m_bBusy = false;
};
