#pragma once

#include "ui/screens/manager/ManagerScreenFrame.h"

#include <functional>

namespace ManagerSettings
{
struct Options;
struct PasswordForm;
} // namespace ManagerSettings

class CPersonnel;
class HistoryEntry;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The MANAGER OPTIONS page: the active manager's profile, his login password,
// his play mode, which areas of his club he leaves to his assistant, his news
// subscription and the events that stop a run of days. Every setting goes into
// his staff record the moment it changes; the password is handed over when the
// page closes.
class ManagerOptionsScreen : public ManagerTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 33;

    explicit ManagerOptionsScreen(QWidget* parent);
    ManagerOptionsScreen(const HistoryEntry& entry, QWidget* parent);
    ~ManagerOptionsScreen() override;

    void SaveHistoryEntry() override;

    // The team control combos in the record's order of areas: lineup, roster
    // moves, transactions, trades, tactics, draft, scouting, training.
    static constexpr int kAreaCount = 8;
    QComboBox* AreaBox(int area) const { return m_apAreaBoxes[area]; }
    QComboBox* InjuryFilterBox() const { return m_pInjuryFilterBox; }
    QComboBox* DtdFilterBox() const { return m_pDtdFilterBox; }
    QPushButton* HumanButton() const { return m_pHumanButton; }
    QPushButton* AssistantButton() const { return m_pAssistantButton; }
    // The line under the password that says why leaving now keeps the old one.
    QLabel* PasswordWarning() const { return m_pPasswordWarning; }
    bool AssignsScoutsOnClose() const { return m_bAssignScoutsOnClose; }

public slots:
    void updateScreen() override;
    void changeLineupSetting(int index);
    void changeTacticsSetting(int index);
    void changeRosterMovesSetting(int index);
    void changeTransactionSetting(int index);
    void changeTradeSetting(int index);
    void changeDraftSetting(int index);
    void changeScoutingSetting(int index);
    void changeTrainingSetting(int index);
    void setTeamControlToHuman();
    void setTeamControlToAi();
    void setTeamControl(bool human);
    void changeNewsSubsription(int level);
    void changeSubsciptions(int id);
    void changeInjuryFilter(int index);
    void changeDtdFilter(int index);
    void changeCommishState(int state);
    void changeKeepTradingBlock(int state);
    void changeKeepProtectedList(int state);

private:
    void BuildLayout();
    void BuildProfileBox(const QRect& box);
    void BuildNewsBox(const QRect& box);
    void BuildStopsBox(const QRect& box);
    void BuildTeamControlBox(const QRect& box);
    void BuildSeasonChangeBox(const QRect& box);
    void ShowPasswordWarning();
    // The manager at the keys has his settings saved with one edit.
    void Save(const std::function<void(ManagerSettings::Options&)>& edit);
    ManagerSettings::PasswordForm PasswordTyped() const;
    // The steps of leaving the page: the scouts, then the password.
    void AssignScoutsIfHandedOver();
    void HandOverPassword();

    CPersonnel* m_pManager = nullptr;
    bool m_bAssignScoutsOnClose = false;
    QComboBox* m_apAreaBoxes[kAreaCount] = {};
    QComboBox* m_pInjuryFilterBox = nullptr;
    QComboBox* m_pDtdFilterBox = nullptr;
    QComboBox* m_pSubscriptionBox = nullptr;
    QButtonGroup* m_pBoxes = nullptr;
    QCheckBox* m_pUsePassword = nullptr;
    QLineEdit* m_pPasswordOne = nullptr;
    QLineEdit* m_pPasswordTwo = nullptr;
    QLabel* m_pPasswordWarning = nullptr;
    QPushButton* m_pHumanButton = nullptr;
    QPushButton* m_pAssistantButton = nullptr;
};
