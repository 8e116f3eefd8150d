#pragma once

#include "core/transactions/TradeMoves.h"
#include "ui/screens/PlayerListRows.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/TradeOfferRef.h"

#include <QList>
#include <QString>
#include <cstdint>

class CPlayer;
class CTeam;
class CTradeOffer;
class HistoryEntry;
class MoneySpinBox;
class PlayerTable;
class QComboBox;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class Table;
class TextEdit;

// TRADE OFFER: the manager puts together a trade (players, rights, draft picks
// and money both ways) or a transfer (one player for a fee) with another club,
// offers it and, once accepted, carries it out. The screen is opened for its
// offer (or for a new one, which it makes) and changes it in place.
class TradeOfferScreen : public ScreenBase, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    static constexpr int kScreenType = 22;

    // What the lower list shows of the shown club.
    enum ItemKind : uint16_t
    {
        KindPlayers = 0,
        KindRights = 1,
        KindFirstPicks = 2,
        KindSecondPicks = 3,
    };

    using Ref = TradeOfferRef;

    TradeOfferScreen(QWidget* parent, TradeOfferRef offer);
    TradeOfferScreen(const HistoryEntry& entry, QWidget* parent);
    ~TradeOfferScreen() override;

    void SaveHistoryEntry() override;

    // "%1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5" of a side's row.
    static QString TradeLine(const CPlayer& player);
    // What the manager is told once the offer is carried out: the players
    // each club received, the transfer's next step, or that it failed.
    static QString CompletedText(const CTradeOffer& offer);
    // The answer's words for a valuation code.
    static QString AnswerText(uint16_t code, const CTradeOffer& offer);
    // The lower list's club and item kind for an entry of the list box.
    static bool MapListEntry(int index, int firstDraft, int secondDraft, bool& second, uint16_t& kind);

    CTradeOffer* Offer() const;
    QVariant ShownRef() const override { return QVariant::fromValue(TradeOfferRef{m_iOfferId, m_iClub}); }
    PlayerTable* List() const { return m_pTable; }
    Table* PickList() const { return m_pPickTable; }
    Table* SideTable(int side) const { return side == 0 ? m_pOneTable : m_pTwoTable; }
    TextEdit* InfoBox() const { return m_pTradeText; }
    QComboBox* PartnerBox() const { return m_pTeamCombo; }
    QComboBox* ListBox() const { return m_pListCombo; }
    QPushButton* OfferButton() const { return m_pOfferButton; }
    QPushButton* FinalizeButton() const { return m_pFinalizeButton; }
    QPushButton* ForceButton() const { return m_pForceButton; }
    MoneySpinBox* MoneyBox(int side) const { return side == 0 ? m_pMoneyOne : m_pMoneyTwo; }
    bool TransferOnly() const { return m_bTransferOnly; }
    bool ImmediateAnswer() const { return m_bImmediate; }
    int ShownTeam() const { return m_iShownTeam; }
    // The list is of the club whose players are shown.
    ListScope ShownScope() const override { return {m_iShownTeam, -1}; }
    uint16_t ShownKind() const { return m_usKind; }
    // The menus, filled for the clicked row but not shown.
    QMenu* BuildAddMenu();
    QMenu* BuildRemoveMenu(int side);
    // Selects a lower-list row as a click would (player id or pick row and club).
    void SelectItem(int id, int pickTeam);
    // Selects a side's row as a click would (the row's player, pick and draft).
    void SelectSideItem(int side, int row);

signals:
    void openMessageDialog(QString title, QString display_text, QString ok_button, QString cancel_button,
                           QString help_button);
    void openPlayerInfoScreen(PlayerRef player);
    void openHomeScreen(bool hist);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerOneSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerTwoSlot(QTreeWidgetItem* item, int column);
    void OfferTradeSlot();
    void FinalizeTradeSlot();
    void CancelTradeSlot();
    void OpenContextMenu();
    void OpenContextOneMenu();
    void OpenContextTwoMenu();
    void RemoveOneSlot();
    void RemoveTwoSlot();
    void ShowTable();
    void TableContentSlot(int index);
    void TableSetSlot(int index);
    void TableSplitSlot(int index);
    void AddPlayerSlot();
    void AddRightsSlot();
    void AddPickSlot();
    void AddPickTwoSlot();
    void SelectTeamSlot(int index);
    void SelectTeamTwoSlot(int index);
    void IniNewTrade();
    void UpdateCombos();
    void GenerateEvenNumber();
    void AddMoneyOneToTrade();
    void AddMoneyTwoToTrade();
    bool CheckContractMax();

private:
    void BuildForm();
    void FillTeamCombos();
    void FillSide(Table* table, int side);
    void ShowInfoText();
    // The clicked item put into the offer or taken out of it: the shown
    // club's side (side -1), or the proposer's (0) or partner's (1).
    void Change(bool add, TradeMoves::Item item, int side);
    void Remove(int side);
    void Refuse(const QString& text);
    // Whether the club whose list is shown is a side of the offer; one looked
    // at before a partner is chosen becomes the partner, otherwise the
    // manager is told to choose the club first.
    bool ShownClubInTrade(CTradeOffer& offer);
    bool CommissionerMode() const;

    // The offer shown; -1 until a new one is made.
    int m_iOfferId = -1;
    // The club the page was opened from.
    int m_iClub = -1;
    int m_iShownTeam = -1;
    uint16_t m_usContent = 0;
    uint16_t m_usIdColumn = 17;
    uint16_t m_usKind = KindPlayers;
    uint16_t m_usListIndex = 0;
    uint16_t m_usStatKind = 1;
    bool m_bImmediate = false;
    bool m_bTransferOnly = false;
    int m_iLastRow = 0;
    int m_iPartnerId = -1;
    int m_iRememberedPartner = -1; // of the history entry
    CTeam* m_pOwnTeam = nullptr;
    // The selection of the clicked row.
    int m_iPickRow = -1;
    int m_iPickTeam = -1;
    int m_iDraftNumber = -1;
    int m_iPreviousAmount[2] = {0, 0};
    QList<CTeam*> m_LeagueTeams;
    // The scout's word on the offer as it last stood.
    QString m_sAppraisalKey;
    QString m_sAppraisal;

    Table* m_pOneTable = nullptr;
    Table* m_pTwoTable = nullptr;
    PlayerTable* m_pTable = nullptr;
    Table* m_pPickTable = nullptr;
    TextEdit* m_pTradeText = nullptr;
    QComboBox* m_pTeamCombo = nullptr;
    QComboBox* m_pOwnCombo = nullptr;
    QComboBox* m_pSplitCombo = nullptr;
    QComboBox* m_pContentCombo = nullptr;
    QComboBox* m_pListCombo = nullptr;
    MoneySpinBox* m_pMoneyOne = nullptr;
    MoneySpinBox* m_pMoneyTwo = nullptr;
    QPushButton* m_pConfirmOne = nullptr;
    QPushButton* m_pConfirmTwo = nullptr;
    QPushButton* m_pOfferButton = nullptr;
    QPushButton* m_pFinalizeButton = nullptr;
    QPushButton* m_pForceButton = nullptr;
    QMenu* m_pAddMenu = nullptr;
    QMenu* m_pOneMenu = nullptr;
    QMenu* m_pTwoMenu = nullptr;
};
