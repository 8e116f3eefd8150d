#pragma once

#include "ui/screens/LeagueRef.h"
#include "ui/screens/PlayerListRows.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/TradeOfferRef.h"

#include <cstdint>

class CLeague;
class CPersonnel;
class CTeam;
class HistoryEntry;
class PlayerTable;
class QComboBox;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

// What the protection list and the release page share: one club of the
// selected league (the manager's own when it plays there, else the league's
// first active club), its players in the lists' column sets, "ASK ASSISTANT"
// in the bottom bar and a right-click menu of the page's one action. Both keep
// the same nine history values; the fifth is the protection page's position
// filter and stays 0 on the release page.
class LeagueClubListScreen : public ScreenBase, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    using Ref = LeagueRef;

    int ActiveClub() const { return m_iActiveClub; }
    int Content() const { return m_usContent; }
    QPushButton* AskButton() const { return m_pAskButton; }
    QComboBox* ContentBox() const { return m_pContentBox; }
    QComboBox* SplitBox() const { return m_pSplitBox; }
    // Fills the menu for the selected player without showing it.
    virtual QMenu* BuildContextMenu() = 0;
    void SaveHistoryEntry() override;
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeagueId}); }
    // The lists are of the club shown, in the page's league.
    ListScope ShownScope() const override { return {m_iActiveClub, m_iLeagueId}; }

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openTradeOfferScreen(TradeOfferRef offer);
    void openDoneDialog(int reason);
    // A question about the player (the protection question).
    void openQuestionDialog(int question, int playerId);
    void openOfferContractDialog();
    void openContractOfferScreen(int playerId);
    void openHelpDialog(int id);
    void openRosterLimitDialog(int answer, int team, int player);
    void BackSlotClicked();
    void NextSlotClicked();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void TableContentSlot(int number);
    void openContextMenu();

protected:
    LeagueClubListScreen(QWidget* parent, int screenType, LeagueRef league, int argument);
    LeagueClubListScreen(const HistoryEntry& entry, QWidget* parent, int screenType);

    // The bars, the "ASK ASSISTANT" button (to the page's AskAssistant slot)
    // and the menu.
    void BuildFrame();
    // A list with its own "Header", as the page's lists are wired.
    PlayerTable* BuildTable(const QRect& rect, const char* name, bool history);
    // The content box at x with the season-type box 133 pixels left of it.
    void BuildContentBoxes(int x);
    // Without a club from the history: the manager's club when it plays in
    // the page's league, else the league's first active club.
    void ChooseDefaultClub();
    // The start of every refresh: league and club looked up again.
    void StartRefresh();
    // The active manager runs the club shown, or may act for any club.
    bool MayAct() const;
    static CPersonnel* ActiveManager();
    // The organisation's list below the protected ones, as both pages fill it.
    void FillClubList(PlayerTable* table, int code, int filter);
    void ShowContentBoxes();
    // A click on a row: the selected player; the left button opens his page
    // (with the list as browse list when copyList), any other the menu.
    void OpenRow(PlayerTable* table, QTreeWidgetItem* item, int column, bool copyList);
    void SetSplit(int number, PlayerTable* table);

    CLeague* m_pLeague = nullptr;
    CTeam* m_pClub = nullptr;
    QPushButton* m_pAskButton = nullptr;
    QComboBox* m_pContentBox = nullptr;
    QComboBox* m_pSplitBox = nullptr;
    QMenu* m_pMenu = nullptr;
    int m_iLeagueId = 0;
    int m_iActiveClub = -1;
    int m_iArgument = -1;
    int m_iFilter = 0;
    uint16_t m_usContent = 0;
    uint16_t m_usSplit = 1;
    uint16_t m_usIdColumn = 17;
    uint16_t m_usReserved = 0;
};
