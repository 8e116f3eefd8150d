#pragma once

#include "ui/screens/ScreenBase.h"

#include <QDate>

class CPersonnel;
class HistoryEntry;
class MoneySpinBox;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;

// The staff editor (commissioner mode): a staff member's names, birth, nation,
// mood, style, club, contract and ratings. The changes wait in the form until
// SAVE CHANGES writes them into his record; leaving drops them.
class PersonalEditScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 19;
    static constexpr int kYears = 70;
    static constexpr int kMaxSalary = 3000000;

    PersonalEditScreen(QWidget* parent, int staffId);
    PersonalEditScreen(const HistoryEntry& entry, QWidget* parent);
    ~PersonalEditScreen() override;

    void SaveHistoryEntry() override;
    int ShownRecord() const override { return m_iPersonalId; }

    const QDate& BirthDate() const { return m_BirthDate; }
    int FirstYear() const { return m_iFirstYear; }
    int SelectedTeam() const { return m_iSelectedTeamId; }
    QComboBox* DayBox() const { return m_pDayBox; }
    QComboBox* MonthBox() const { return m_pMonthBox; }
    QComboBox* YearBox() const { return m_pYearBox; }
    QPushButton* TeamButton() const { return m_pTeamButton; }
    QMenu* TeamMenu() const { return m_pTeamMenu; }

    // A staff member who holds his club's one post of his role: a general
    // manager, a head coach or an owner.
    static bool HoldsSinglePost(int role);

signals:
    void openStaffInfoScreen(int staffId);

public slots:
    void updateScreen() override;
    void EditBirthdayYear(int index);
    void EditBirthdayMonth(int index);
    void EditBirthdayDay(int index);
    void updateBirthdayCombos();
    void saveSlot();
    void SelectTeam(QAction* action);

private:
    void BuildLayout();
    void BuildPersonalBox(const QRect& box);
    void BuildContractBox(const QRect& box);
    void BuildAttributesBox(const QRect& box);
    void BuildTeamMenu();
    // The date of birth being edited with one part changed; the day keeps
    // within the month.
    void SetBirthDate(int year, int month, int day);
    // He moves to the chosen club: the other holder of his post there goes,
    // and the clubs' posts follow.
    void MoveToSelectedTeam(CPersonnel& staff);

    int m_iPersonalId;
    int m_iFirstYear = 0;
    int m_iSelectedTeamId = -1;
    // He had a club at the last fill: the contract rows are his.
    bool m_bHadClub = false;
    QDate m_BirthDate;
    QLineEdit* m_pFirstName = nullptr;
    QLineEdit* m_pLastName = nullptr;
    QLineEdit* m_pNickName = nullptr;
    QLineEdit* m_pCity = nullptr;
    QComboBox* m_pDayBox = nullptr;
    QComboBox* m_pMonthBox = nullptr;
    QComboBox* m_pYearBox = nullptr;
    QComboBox* m_pNationBox = nullptr;
    QComboBox* m_pTacticBox = nullptr;
    QComboBox* m_pPreferenceBox = nullptr;
    QSpinBox* m_pContentment = nullptr;
    QSpinBox* m_pReputation = nullptr;
    QPushButton* m_pTeamButton = nullptr;
    QMenu* m_pTeamMenu = nullptr;
    MoneySpinBox* m_pSalary = nullptr;
    QSpinBox* m_pContractLength = nullptr;
};
