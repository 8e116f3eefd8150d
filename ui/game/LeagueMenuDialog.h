#pragma once

#include "ui/screens/DraftRef.h"
#include "ui/screens/LeagueRef.h"

#include <QWidget>

class ComplexMenuHeaderLabel;
class QAction;
class QMenu;
class QPushButton;

// The league menu: a chooser of the selected league (its drop-down groups the
// active leagues by nation) and three columns of the league's screens. Its
// events row follows the league's calendar (draft, protection-list, expansion
// draft and release days) and its logs list the league's drafts. A pop-up of
// the menu host (ComplexMenuDialog); its entries only emit signals.
class LeagueMenuDialog : public QWidget
{
    Q_OBJECT
public:
    // The menu on the league given (the one in view when the top bar opens it).
    LeagueMenuDialog(QWidget* parent, LeagueRef league);
    // The league whose pages the menu opens.
    LeagueRef League() const { return {m_iLeague}; }

    QMenu* Chooser() const { return m_pMenu; }
    QPushButton* ChooserButton() const { return m_pChooser; }
    QPushButton* LogEntry(int i) const { return m_apLog[i]; }
    QPushButton* DraftEntry() const { return m_pDraft; }
    QPushButton* ProtectionEntry() const { return m_pProtection; }
    QPushButton* ReleaseEntry() const { return m_pRelease; }
    QPushButton* TradingBlockEntry() const { return m_pTradingBlock; }
    QPushButton* EditLeagueEntry() const { return m_pEditLeague; }
    ComplexMenuHeaderLabel* EventsHeader() const { return m_pEventsHeader; }

signals:
    void ReloadUpperArea();
    void openLeagueRosterScreen(bool hist = false, int roster = -1, LeagueRef league = kLeagueInView);
    // The league chosen comes into view.
    void showLeague(LeagueRef league);
    void openLeagueInfoScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openLeagueSettingsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openLeagueEventsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openLeagueStatsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openLeagueHomeScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openStandingsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openScheduleScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openNextSeasonScreen(bool hist = false);
    void openDraftScreen(DraftRef draft);
    void openLeagueNewsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openLeagueZevScreen(bool hist = false);
    void openDraftLogScreen(DraftRef draft);
    void updateUpperArea(int nation, int league, int team, int player, int personal);
    void updateMainScreen();
    void closeComplexMenu();
    void updateUpperAreaButtons();
    void openLeagueEditScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openHistoryLeagueScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openMilestoneWatchScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openProtectPlayersScreen(bool hist = false);
    void openRemovePlayersScreen(bool hist = false);

public slots:
    void createDialog();
    void updateDialog();
    void openInfoSlot();
    void openSettingsSlot();
    void openHomeSlot();
    void openStandingsSlot();
    void openScheduleSlot();
    void openDraftProtectionSlot();
    void openEditReleasePlayersSlot();
    void openLeagueNewsSlot();
    void openLeagueEventsSlot();
    void openLeagueStatsSlot();
    void openFreeAgentsSlot();
    void openWaiverSlot();
    void openOfferSheetsSlot();
    void openTradeListSlot();
    void openDraftLogSlot();
    void openDraftLogTwoSlot();
    void openDraftLogThreeSlot();
    void openDraftScreen();
    void openLeagueEditSlot();
    void openHistoryLeagueSlot();
    void openMilestoneWatchSlot();
    void SelectLeague(QAction* action);

private:
    void FillChooser();
    // Selects the draft of a log entry and opens its log.
    void OpenLog(int entry);
    void Leave();

    QMenu* m_pMenu = nullptr;
    QPushButton* m_pChooser = nullptr;
    QPushButton* m_apLog[3] = {};
    QPushButton* m_pDraft = nullptr;
    QPushButton* m_pProtection = nullptr;
    QPushButton* m_pRelease = nullptr;
    QPushButton* m_pTradingBlock = nullptr;
    QPushButton* m_pEditLeague = nullptr;
    QPushButton* m_pSettings = nullptr;
    ComplexMenuHeaderLabel* m_pEventsHeader = nullptr;
    // The draft each log entry shows (its index in the draft list), -1 none.
    int m_aiLogDraft[3] = {-1, -1, -1};
    // The league whose pages the menu opens: the league in view when it
    // opened (else the first active one), then the one chosen.
    int m_iLeague = -1;
};
