#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QStringList>
#include <cstdint>

class QLabel;
class Table;

// Adds new clubs to a league: one row per club with its name, nickname,
// abbreviation, fan loyalty, market size, city, arena and whether the active
// manager takes it over. OK hands the rows to the league expansion, which
// creates the clubs, schedules the expansion draft and makes the schedule
// again; CANCEL changes nothing.
class ExpandLeagueDialog : public BaseDialog
{
    Q_OBJECT
public:
    ExpandLeagueDialog(QWidget* parent, int league, int width, int height, const QString& title,
                       const QString& displayText, const QString& okButton, const QString& cancelButton,
                       const QString& helpButton);

    int NumberOfTeams() const { return m_usNumberOfTeams; }
    Table* TeamTable() const { return m_pTable; }

signals:
    void updateMainScreen();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void UpdateTeamTable();
    void SelectNumberOfTeams(int iNumber);
    void SelectTeamOne();
    void SelectTeamTwo();
    void okReactionSlot() override;

private:
    // Checks the take-over box of the row and clears the other one of the
    // first two rows.
    void TakeOver(int row);

    int m_iLeagueId = -1;
    Table* m_pTable = nullptr;
    uint16_t m_usNumberOfTeams = 2;
    QStringList m_lPlaceNames;
    QLabel* m_pDraftRounds = nullptr;
    QLabel* m_pDraftMode = nullptr;
};
