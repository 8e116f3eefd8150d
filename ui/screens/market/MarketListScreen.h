#pragma once

#include "ui/screens/PlayerListRows.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/TradeOfferRef.h"

#include <QList>
#include <QRect>
#include <cstdint>
#include <utility>

class CPersonnel;
class CPlayer;
class CTeam;
class PlayerTable;
class QComboBox;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

// The player list of the market pages (the search, the unsigned draftees, the
// free agents centre): the content box with its column sets, the season-type
// box of the statistics sets, the hidden column with each row's player, and
// the row menu with the contract, trade, transfer and shortlist actions and
// the checks every contract action passes.
class MarketListScreen : public ScreenBase, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    // The search page's column sets; the draftees page adds "Draft Info".
    enum class Layout
    {
        Search,
        Draftees,
    };
    enum Action
    {
        ActionOfferContract,
        ActionTradeOffer,
        ActionTransferOffer,
        ActionAddToShortlist,
        ActionRemoveFromShortlist,
    };
    static constexpr int kDraftInfo = 16;

    // A market list without a club of its own is the manager's look at the
    // market: sorted and filled for his club.
    ListScope ShownScope() const override;

    // The content code of a place in the box; -1 for a separator or a place
    // past the end.
    static int ContentAt(Layout layout, int position, bool blind);
    // The place of a content code in the box; 0 when the box has none.
    static int PositionOf(Layout layout, int content, bool blind);
    static bool HasEntry(Layout layout, int content, bool blind);
    static uint16_t IdColumnOf(int content);
    static void FillContentBox(QComboBox* box, Layout layout, int content, bool blind);
    // The row menu's entries for the player, in order: at most one contract,
    // trade or transfer entry (only for a general manager of a club, and never
    // for a player on a tryout), then the shortlist entry.
    static QList<Action> MenuActions(CPlayer* player, const CPersonnel* manager);
    static CPersonnel* ActiveManager();
    static CTeam* ClubOf(const CPersonnel* manager);
    // The market pages' frame: the screen's place and name, the top band, the
    // sub bar and the bottom bar.
    static void BuildBands(QWidget* screen);
    // The tab row of the free agents centre and its signings page: the title
    // tab and the two sub-tabs, the shown page's disabled; the other page's
    // button is returned (first) with the shown page's (second).
    static std::pair<QPushButton*, QPushButton*> BuildFreeAgencyTabs(QWidget* screen, bool signingsShown);

    PlayerTable* List() const { return m_pTable; }
    QComboBox* ContentBox() const { return m_pContentBox; }
    QComboBox* SplitBox() const { return m_pSplitBox; }
    int Content() const { return m_sContent; }
    int Split() const { return m_sStatKind; }
    int IdColumn() const { return m_sIdColumn; }
    // Fills the row menu for the current player; it is not shown.
    virtual QMenu* BuildContextMenu();

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openContractOfferScreen(int playerId);
    void openTradeOfferScreen(TradeOfferRef offer);
    void openMessageDialog(QString title, QString display_text, QString ok_button, QString cancel_button,
                           QString help_button);
    void BackSlotClicked();
    void NextSlotClicked();
    void openFilterDialog();

public slots:
    void TableContentSlot(int number);
    void TableSplitSlot(int number);
    void openContextMenu();
    virtual void openOfferContractSlot();
    void openTradeOfferSlot();
    void openTransferSlot();
    void addToShortListSlot();
    void removeFromShortListSlot();

protected:
    MarketListScreen(QWidget* parent, int screenType, Layout layout);

    // The list with its header, wired to the page; its split from the page's.
    PlayerTable* BuildList(const QRect& rect);
    QComboBox* BuildContentBox(const QRect& rect, int listHeight);
    QComboBox* BuildSplitBox(const QRect& rect, int listHeight);
    // The column set on the list's players: view, id column, league of the
    // statistics, the sort (ownDefaults: "Info" by column 1 and "Skater
    // Stats 1" by column 6, else only ascending for those two), then the box.
    void ApplyContent(int statsLeague, bool ownDefaults, int tableType = 0);
    // A refusal under "Attention!" with only the cancel button.
    void Refuse(const QString& text);

    Layout m_Layout;
    PlayerTable* m_pTable = nullptr;
    QComboBox* m_pContentBox = nullptr;
    QComboBox* m_pSplitBox = nullptr;
    QMenu* m_pMenu = nullptr;
    uint16_t m_sContent = 0;
    uint16_t m_sIdColumn = 17;
    uint16_t m_sStatKind = 1;
    // The shortlist actions refresh the page (they only change the list on
    // the search page).
    bool m_bShortlistRefreshes = false;
};
