#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/PlayerListRows.h"
#include "ui/screens/TradeOfferRef.h"
#include "ui/screens/manager/ManagerScreenFrame.h"

#include <QList>
#include <QString>

class CLeague;
class CPersonnel;
class CPlayer;
class CRules;
class CTeam;
class HistoryEntry;
class QLabel;
class QMenu;
class QScrollArea;
class QTreeWidgetItem;
class Table;

// Where the home page's boxes stand for a screen width: three standard
// columns on every screen, the scoring leaders and the shortlist from 1280
// pixels, the league rankings and the next games from 1600.
struct HomeLayout
{
    int width = 0;
    int height = 0;
    int base = 0; // the width the three standard columns share
    int column1 = 0;
    int column2 = 0;
    int column3 = 0;
    int x2 = 0;
    int x3 = 0;
    bool leaders = false; // the fourth column
    int x4 = 0;
    int column4 = 0;
    bool rankings = false; // the fifth column
    int x5 = 0;
    int column5 = 0;

    static HomeLayout For(int width, int height);
};

// The TASKS box's text for the manager and his club (null without one): the
// reminders of the day as rich text and the number of lines it takes. It may
// make one of the league's drafts the selected draft.
struct HomeTasks
{
    QString text;
    int lines = 0;

    static HomeTasks Build(const CPersonnel* manager, CTeam* club, CLeague* league, const CRules* rules,
                           const QList<CPlayer*>& clubPlayers);
};

// The human manager's home page: his club's next game, the conference
// standings, the finances, injuries, affiliations and the day's tasks, his
// news, his contract offers (the open jobs when he has no club), the waiver
// wire, and on wide screens the club's scoring leaders, his shortlist, the
// club's league rankings and its next games.
//
// Sources: HomeScreen (layout and history), HomeScreen_Fill (the page's
// boxes), HomeScreen_Tasks (the TASKS box), HomeScreen_Actions (clicks, menus
// and the manager's decisions).
class HomeScreen : public ManagerTabScreen, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    static constexpr int kScreenType = 0;
    // The message filter that admits all of the manager's messages.
    static constexpr int kAllMessages = 2010;
    // Hidden cells: the player (or club) of a row, the club of a standings or
    // next-games row, and the message number of a news row.
    static constexpr int kIdColumn = 9;
    static constexpr int kTeamColumn = 5;
    static constexpr int kMessageColumn = 23;

    explicit HomeScreen(QWidget* parent);
    HomeScreen(const HistoryEntry& entry, QWidget* parent);
    ~HomeScreen() override;

    void SaveHistoryEntry() override;

    const HomeLayout& Layout() const { return m_Layout; }
    Table* StandingsTable() const { return m_pStandingsTable; }
    Table* OffersTable() const { return m_pOffersTable; }
    Table* WaiverTable() const { return m_pWaiverTable; }
    Table* NewsTable() const { return m_pNewsTable; }
    Table* InjuryTable() const { return m_pInjuryTable; }
    Table* ShortlistTable() const { return m_pShortlistTable; }
    Table* NextGamesTable() const { return m_pNextGamesTable; }
    QLabel* TasksLabel() const { return m_pTasksLabel; }
    QMenu* OffersMenu() const { return m_pOffersMenu; }
    QMenu* WaiverMenu() const { return m_pWaiverMenu; }
    QMenu* PlayerMenu() const { return m_pPlayerMenu; }
    int SelectedMessage() const { return m_iSelectedMessageId; }
    int NewsRow() const { return m_iNewsRow; }
    int WaiverRow() const { return m_iWaiverRow; }
    // Tests look at a menu as it would be shown without running it.
    void SetMenusShown(bool shown) { m_bShowMenus = shown; }

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openRosterScreen(bool hist, int roster, ClubRef club = {});
    void showClub(ClubRef club);
    void openContractOfferScreen(int playerId);
    void openTradeOfferScreen(TradeOfferRef offer);

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int button);
    void OpenPlayerOfferSlot(QTreeWidgetItem* item, int button);
    void OpenPlayerWaiverSlot(QTreeWidgetItem* item, int button);
    void OpenTeamSlot(QTreeWidgetItem* item, int button);
    void changeNewsItem(QTreeWidgetItem* item, int button);
    void openContextMenuOffers();
    void openContextMenuWaiver();
    void openContextMenu();
    void OpenWaiverPickSlot();
    void RemoveWaiverPickSlot();
    void RemoveOfferSlot();
    void addToShortListSlot();
    void removeFromShortListSlot();
    void openTradeOfferSlot();
    void openTransferSlot();
    void offerContractSlot();
    void apply_slot();
    void take_over_slot();
    // A commissioner takes the club over; it comes into view.
    void TakeOver(ClubRef club);

private:
    // What one fill works on, looked up afresh each time.
    struct Context
    {
        CPersonnel* manager = nullptr;
        CTeam* club = nullptr;
        CLeague* league = nullptr;
        const CRules* rules = nullptr;
        bool capped = false;
        // The players who play for the club, gathered once per fill.
        QList<CPlayer*> clubPlayers;
    };

    void BuildLayout();
    void BuildNextGameBox();
    void BuildFinanceBox();
    void BuildAffiliations();
    void BuildTasksBox();
    void BuildLeadersBox();
    void BuildRankingsBox();
    Table* AddTable(const QRect& rect, const QString& name, const QSize& iconSize, bool sorted);

    Context MakeContext() const;
    void FillNextGame(const Context& c);
    void FillStandings(const Context& c);
    void FillFinances(const Context& c);
    void FillOffers(const Context& c);
    void FillOpenJobs(const Context& c);
    void FillWaivers(const Context& c);
    void FillNews(const Context& c);
    // News subjects are read from their files only for the rows in view.
    void FillVisibleNewsSubjects();
    void FillTasks(const Context& c);
    void FillAffiliations(const Context& c);
    void FillInjuries(const Context& c);
    void FillLeaders(const Context& c);
    void FillShortlist();
    void FillRankings(const Context& c);
    void FillNextGames(const Context& c);

    // The shortlist entry every menu starts with.
    void AddShortlistEntry(QMenu* menu, const CPersonnel* manager);
    void ShowMenu(QMenu* menu);
    CTeam* ManagersClub() const;
    // The selected player when the manager's club may sign him: with the
    // club's foreigner places all taken the manager hears so and gets null.
    const CPlayer* SignablePlayer();
    void Message(const QString& title, const QString& text, const QString& ok, const QString& cancel);

    HomeLayout m_Layout;
    QWidget* m_pNextGameBox = nullptr;
    QWidget* m_pFinanceBox = nullptr;
    QWidget* m_pLeadersBox = nullptr;
    QWidget* m_pRankingsBox = nullptr;
    QLabel* m_pTasksLabel = nullptr;
    Table* m_pStandingsTable = nullptr;
    Table* m_pOffersTable = nullptr;
    Table* m_pWaiverTable = nullptr;
    Table* m_pNewsTable = nullptr;
    Table* m_pInjuryTable = nullptr;
    Table* m_pShortlistTable = nullptr;
    Table* m_pNextGamesTable = nullptr;
    QMenu* m_pOffersMenu = nullptr;
    QMenu* m_pWaiverMenu = nullptr;
    QMenu* m_pPlayerMenu = nullptr;
    QList<int> m_Messages; // message numbers, newest first
    int m_iSelectedMessageId = -1;
    int m_iNewsFilter = kAllMessages;
    QScrollArea* m_pAffiliationsArea = nullptr;
    QScrollArea* m_pTasksArea = nullptr;
    QLabel* m_pAffiliationsLabel = nullptr;
    int m_iSideColumnWidth = 0;
    int m_iTasksHeight = 0;
    int m_iNewsRow = 0;
    int m_iWaiverRow = 0;
    // The club of the open job last clicked, which the job's menu is for.
    int m_iJobClub = -1;
    bool m_bShowMenus = true;
};
