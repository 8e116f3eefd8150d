#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/LeagueRef.h"
#include "ui/dialogs/BaseDialog.h"

class CPersonnel;
class Header;
class QLabel;
class QLineEdit;
class QTreeWidgetItem;
class Table;

// Makes one of the game's human managers the active one, after his password
// when he has one. Opened from the home screen without CANCEL while no
// manager is active, so that the user must choose.
class SelectGmDialog : public BaseDialog
{
    Q_OBJECT
public:
    SelectGmDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                   const QString& okButton, const QString& cancelButton, const QString& helpButton);

    // The list of both manager dialogs: its header, columns and one row per
    // human manager (name, club or "-", his staff index hidden).
    static void SetUpManagerList(Table* list, Header* header);
    static void FillManagerList(Table* list);

    Table* List() const { return m_pList; }
    CPersonnel* SelectedManager() const { return m_pSelected; }
    QLineEdit* PasswordField() const { return m_pPassword; }
    QLabel* PasswordLabel() const { return m_pPasswordLabel; }
    // Red below the field: why OK stays disabled after a password was typed.
    QLabel* PasswordRefusal() const { return m_pPasswordRefusal; }

signals:
    void showClub(ClubRef club);
    void showLeague(LeagueRef league);
    void updateMainScreen();
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void updateUpperAreaButtons();

public slots:
    void OpenManagerSlot(QTreeWidgetItem* item, int column);
    void updateDialog();
    void okReactionSlot() override;
    void ShowPasswordRefusal();

private:
    Table* m_pList = nullptr;
    CPersonnel* m_pSelected = nullptr;
    bool m_bOkAllowed = false;
    QLabel* m_pPasswordLabel = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QLabel* m_pPasswordRefusal = nullptr;
};
