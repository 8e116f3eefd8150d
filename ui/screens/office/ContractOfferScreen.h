#pragma once

#include "core/transactions/ContractOfferAction.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"

#include <cstdint>

class CContract;
class CLeague;
class CPersonnel;
class CPlayer;
class CRules;
class CTeam;
class HistoryEntry;
class MoneySpinBox;
class QCheckBox;
class QComboBox;
class QPushButton;

// The page on which the active manager negotiates a contract between his club
// and one player: the player's details, the club's money, the player's latest
// answer with his negotiation mood, and the offer (length, two-way terms, a
// salary for each year, clauses and the promised role). The offer is an entry
// of the player's contract list, found or started when the page opens
// (ContractOfferScreen_Open.cpp); every rule of the talks is the core's.
class ContractOfferScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 34;

    // The talks with the player it is opened for.
    ContractOfferScreen(QWidget* parent, int playerId);
    ContractOfferScreen(const HistoryEntry& entry, QWidget* parent);
    ~ContractOfferScreen() override;

    void SaveHistoryEntry() override;

    int GetPlayerId() const { return m_iPlayerId; }
    int ShownRecord() const override { return m_iPlayerId; }
    // The offer the page edits; null when there is none (a missing player or club).
    CContract* Offer() const;
    int GetMinLength() const { return m_iMinLength; }
    int GetMaxLength() const { return m_iMaxLength; }
    uint16_t GetLength() const { return m_usLength; }
    bool IsMatchMode() const { return m_bMatchMode; }

signals:
    void openHelpDialog(int id);
    void ReloadUpperArea();
    void openHomeScreen(bool hist = false);
    void openPlayerInfoScreen(PlayerRef player);
    void openRosterScreen(bool hist = false, int roster = -1);
    void BackSlot();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void updateScreen() override;
    void SelectLength(int iNumber);
    void ContinueSlot();
    void CancelSlot();
    void SelectTerminationClause(int iNumber);
    void AskForRespond();
    void MeetDemand();
    void ResetChanges();
    void UpdateContinueButton();
    void SetTwoWay();
    void SetMinorOption();
    void GenerateEvenNumber();
    void MatchOfferSheetSlot();

protected:
    // The page that opens next reads the club's offers at once: what never
    // became an offer goes when the page closes, not when it is deleted later.
    void closeEvent(QCloseEvent* event) override;

private:
    // --- Building the page (ContractOfferScreen.cpp) ---
    void BuildPage();
    void LookUpRecords();
    void BuildPersonalPanel();
    void BuildMoneyPanel();
    void BuildCommentBox();
    void BuildContractPanel();
    void BuildYearRows(int& y);
    void BuildClauseRows(int& y);
    void LoadSalaryBoxes();
    // The money the first year may cost: next season's room for a player of
    // the club's own organisation, else the money available now.
    int FirstYearMoney() const;
    bool IsOwnPlayer() const;

    // --- Finding or starting the offer (ContractOfferScreen_Open.cpp) ---
    void SetUpOffer();
    void TakeOfferIntoScreen();
    void WithdrawUnwrittenOffer();

    // --- The refresh (ContractOfferScreen_Refresh.cpp) ---
    void ShowButtonsFromOffer();
    void ShowPersonalDetails();
    void ShowTeamMoney();
    void FindOfferSheet();
    void ShowMatchView();
    void ShowComment();
    void ShowTwoWayBox();
    void ShowSalaryBoxes();
    void LayOutClauseRows(int shownYears);
    void Refuse();

    // --- The slots' shared steps (ContractOfferScreen_Slots.cpp) ---
    // The terms as the page shows them.
    ContractTerms PageTerms() const;
    bool IsOwnRestrictedFreeAgent() const;
    // The page's length has a salary box for every year.
    bool HasBoxesForLength() const;
    // What became of the offer just submitted, told to the manager
    // (ContractOfferScreen_Outcome.cpp).
    QString SubmitOutcomeText() const;

    MoneySpinBox* MajorBox(int year) const;
    MoneySpinBox* MinorBox(int year) const;
    QComboBox* Combo(const char* name) const;
    QCheckBox* Box(const char* name) const;

    int m_iPlayerId;
    bool m_bAnswerShown = false;
    bool m_bTwoWayForced = false;
    QPushButton* m_pSubmitButton = nullptr;
    QPushButton* m_pAskButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pMeetDemandButton = nullptr;
    QPushButton* m_pMatchButton = nullptr;
    QCheckBox* m_pTwoWayBox = nullptr;
    QCheckBox* m_pMinorOptionBox = nullptr;
    uint16_t m_usLength = 0;
    int m_iMaxLength = 0;
    int m_iMinLength = 1;
    bool m_bOfferExists = false;
    bool m_bOfferBlocked = false;
    int m_iTerminationLeague = -1;
    bool m_bLengthChanged = false;
    int m_iCommentX = 0;
    int m_iCommentY = 0;
    int m_iCommentWidth = 0;
    int m_iCommentHeight = 0;
    bool m_bMatchMode = false;
    CLeague* m_pLeague = nullptr;
    CPlayer* m_pPlayer = nullptr;
    CPersonnel* m_pManager = nullptr;
    CTeam* m_pTeam = nullptr;
    // The offer is named by its place in the player's contract list: a signing
    // may grow the list, which would leave a pointer behind.
    int m_iOfferIndex = -1;
    const CRules* m_pRules = nullptr;
    const CRules* m_pAffiliateRules = nullptr;
    CLeague* m_pAffiliateLeague = nullptr;
    int m_iOfferSheetIndex = -1;
    int m_iClauseTop = 0;
};
