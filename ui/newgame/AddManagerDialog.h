#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QDate>
#include <QHash>

class CPersonnel;
class Header;
class QAction;
class QCheckBox;
class QLabel;
class QComboBox;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class Table;

// The last page of a new game: the user's manager (name, nation, birthday),
// his start club or an unemployed start with a reputation, the play options
// and a login password. OK finishes the new game and starts it; CANCEL (or
// Escape) turns back to the start screen and leaves no game behind. A login password must be typed twice alike: OK refuses, and the
// dialog says why, while a manager's two entries differ or are empty.
class AddManagerDialog : public BaseDialog
{
    Q_OBJECT
public:
    AddManagerDialog(QWidget* parent, int width, int height, QString title, QString displayText,
                     QString ok_button, QString cancel_button, QString help_button);

    CPersonnel* CurrentManager() const { return currentManager; }
    int CurrentManagerIndex() const { return currentManagerIndex; }
    int SelectedTeam() const { return selectedTeam; }
    const QDate& Birthday() const { return birthday; }
    QMenu* TeamMenu() const { return m_pTeamMenu; }
    QMenu* ManagerContextMenu() const { return m_pContextMenu; }
    Table* ManagerList() const { return m_pManagerList; }
    QPushButton* TeamButton() const { return m_pTeamButton; }
    QComboBox* ReputationList() const { return m_pReputationList; }
    QComboBox* YearList() const { return m_pYearList; }
    QComboBox* MonthList() const { return m_pMonthList; }
    QComboBox* DayList() const { return m_pDayList; }
    QCheckBox* UsePasswordBox() const { return m_pUsePasswordBox; }
    QCheckBox* ExpansionBox() const { return m_pExpansionBox; }
    QLabel* PasswordRefusal() const { return m_pPasswordRefusal; }

signals:
    void StartGame();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void EditBirthdayYear(int index);
    void EditBirthdayMonth(int index);
    void EditBirthdayDay(int index);
    void SelectTeam(QAction* action);
    void change_rep_combo();
    void updateDialog();
    void OpenManagerSlot(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void removeManagerSlot();
    void addManagerSlot();
    void updateTeamMenu();
    void saveChanges(bool updateDialog);
    void saveChanges() { saveChanges(true); }
    void okReactionSlot() override;
    // The player turns back: the game is not started and nothing of it
    // stays on disk.
    void cancelReactionSlot() override;

private:
    void BuildTeamMenu(bool leaveOutChosen);
    void FillBirthdayLists();
    // The birthday with the day kept inside the month.
    static QDate ClampedDate(int year, int month, int day);
    // True for a staff record this dialog made (only those may be removed).
    bool IsOwnRecord(int index) const;

    CPersonnel* currentManager = nullptr;
    int selectedTeam = -1;
    int currentManagerIndex = -1;
    QDate birthday;
    QComboBox* m_pYearList = nullptr;
    QComboBox* m_pMonthList = nullptr;
    QComboBox* m_pDayList = nullptr;
    QComboBox* m_pReputationList = nullptr;
    QCheckBox* m_pCommissionerBox = nullptr;
    QCheckBox* m_pBlindModeBox = nullptr;
    QCheckBox* m_pCannotBeFiredBox = nullptr;
    QCheckBox* m_pUsePasswordBox = nullptr;
    QCheckBox* m_pExpansionBox = nullptr;
    QMenu* m_pTeamMenu = nullptr;
    int birthYearBase = 0;
    QMenu* m_pContextMenu = nullptr;
    Table* m_pManagerList = nullptr;
    Header* m_pListHeader = nullptr;
    QPushButton* m_pTeamButton = nullptr;
    QPushButton* m_pAddButton = nullptr;
    // Staff records from this index on were made by this dialog.
    int m_iFirstOwnRecord = -1;
    // What the password rows hold for each manager while the dialog is open,
    // by staff index: the record keeps only the protected form of a password
    // typed twice alike.
    struct PasswordForm
    {
        bool use = false;
        QString first;
        QString second;
        bool kept = false; // both rows empty: the record's own password stays
    };
    QHash<int, PasswordForm> m_hPasswordForms;
    QLabel* m_pPasswordRefusal = nullptr;
    // Why the manager's password rows cannot be taken; empty when they can.
    static QString PasswordProblem(const PasswordForm& form);
};
