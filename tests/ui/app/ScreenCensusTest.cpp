// Every screen and dialog the program opens, as a player meets it in the
// shipped world: each text readable against what is drawn behind it, whole
// in its room (or cut on purpose with the whole text in the tool tip), and
// nothing outside the window. One table, every screen; a finding names the
// screen, the widget and its text.
#include "ui/app/CensusMenus.h"
#include "ui/app/CensusShell.h"

#include "app/Navigator.h"
#include "app/UpperArea.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNamePoolEntry.h"
#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/news/RankingNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/WindowView.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/game/ComplexMenuDialog.h"
#include "ui/game/SimMenuDialog.h"
#include "ui/game/TacticsPage.h"
#include "ui/game/live/GameMenuBox.h"
#include "ui/game/live/GameScreen.h"
#include "ui/newgame/StartGameDialog.h"
#include "ui/screens/DraftRooms.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/SimScreen.h"
#include "ui/screens/history/HistoryLeagueScreen.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/Table.h"
#include "ui/widgets/GameFlagLabel.h"
#include "ui/widgets/GroupRatingsLine.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

namespace screen_census
{
struct Visit
{
    const char* name;
    std::function<void(BaseScreen*)> open;
};
void PrintTo(const Visit& v, std::ostream* os)
{
    *os << v.name;
}

// The staff member and the player of the manager's club whose pages the
// census opens.
int s_iCensusStaff = -1;
int s_iCensusPlayer = -1;

#define SCREEN(slot)                                                                                         \
    Visit                                                                                                    \
    {                                                                                                        \
#slot, [](BaseScreen * s) { s->open##slot(false); }                                                  \
    }
// A player page, opened for the census's player.
#define PLAYER_SCREEN(slot)                                                                                  \
    Visit                                                                                                    \
    {                                                                                                        \
#slot, [](BaseScreen * s) { s->open##slot({s_iCensusPlayer}); }                                      \
    }

// The screens of the screen manager's table, each opened by its slot.
const Visit kCensusScreens[] = {
    SCREEN(HomeScreen),
    SCREEN(RosterScreen),
    SCREEN(TacticScreen),
    SCREEN(FinanceScreen),
    SCREEN(LineupScreen),
    SCREEN(StandingsScreen),
    SCREEN(ScheduleScreen),
    SCREEN(ManagerNewsScreen),
    PLAYER_SCREEN(PlayerInfoScreen),
    PLAYER_SCREEN(PlayerSeasonstatsScreen),
    PLAYER_SCREEN(PlayerCareerstatsScreen),
    PLAYER_SCREEN(PlayerScoutingScreen),
    PLAYER_SCREEN(PlayerRatingsScreen),
    PLAYER_SCREEN(PlayerContractScreen),
    Visit{"PlayerEditScreen", [](BaseScreen* s) { s->openPlayerEditScreen({s_iCensusPlayer}); }},
    PLAYER_SCREEN(PlayerHistoryScreen),
    Visit{"PersonalEditScreen", [](BaseScreen* s) { s->openPersonalEditScreen(s_iCensusStaff); }},
    SCREEN(LeagueEditScreen),
    SCREEN(TeamEditScreen),
    // A new offer.
    {"TradeOfferScreen", [](BaseScreen* s) { s->openTradeOfferScreen(TradeOfferRef{}); }},
    SCREEN(SearchScreen),
    SCREEN(TeamStaffScreen),
    SCREEN(TrainingScreen),
    SCREEN(ScoutingScreen),
    SCREEN(LeagueInfoScreen),
    // The room of the selected league's draft.
    {"DraftScreen",
     [](BaseScreen* s) { s->openDraftScreen(DraftRooms::RoomOf(-1, LeagueInView().league)); }},
    Visit{"StaffInfoScreen", [](BaseScreen* s) { s->openStaffInfoScreen(s_iCensusStaff); }},
    SCREEN(NextSeasonScreen),
    SCREEN(ManagerOptionsScreen),
    Visit{"ContractOfferScreen", [](BaseScreen* s) { s->openContractOfferScreen(s_iCensusPlayer); }},
    SCREEN(LeagueNewsScreen),
    SCREEN(LeagueZevScreen),
    SCREEN(TeamNewsScreen),
    SCREEN(LeagueRosterScreen),
    SCREEN(ProtectPlayersScreen),
    SCREEN(RemovePlayersScreen),
    SCREEN(LeagueHomeScreen),
    SCREEN(TeamHomeScreen),
    SCREEN(SalaryObligationsScreen),
    SCREEN(TeamScheduleScreen),
    SCREEN(PossibleFreeAgentsScreen),
    SCREEN(LeagueEventsScreen),
    SCREEN(LeagueStatsScreen),
    SCREEN(UnsignedDrafteesScreen),
    {"DraftLogScreen",
     [](BaseScreen* s) { s->openDraftLogScreen(DraftRooms::RoomOf(-1, LeagueInView().league)); }},
    Visit{"BoxscoreScreen", [](BaseScreen* s) { s->openBoxscoreScreen(); }},
    SCREEN(LeagueSettingsScreen),
    SCREEN(WorldScreen),
    SCREEN(TransferSummaryScreen),
    SCREEN(JobOffersScreen),
    SCREEN(ApplyForJobScreen),
    SCREEN(TeamTransactionsScreen),
    SCREEN(GameSettingsScreen),
    SCREEN(HistoryPlayerScreen),
    SCREEN(HistoryStaffScreen),
    SCREEN(HistoryTeamScreen),
    SCREEN(HistoryLeagueScreen),
    // The league's drafts side by side, each list headed by its draft's name.
    {"HistoryLeagueScreenDraft",
     [](BaseScreen* s)
     {
         s->openHistoryLeagueScreen(false);
         if (auto* page = qobject_cast<HistoryLeagueScreen*>(s->CurrentScreen()))
             page->setDraft();
     }},
    SCREEN(HistoryLeaderboardsScreen),
    SCREEN(HistoryAwardsScreen),
    SCREEN(MilestoneWatchScreen),
    SCREEN(HofScreen),
    SCREEN(BoardConfidenceScreen),
    SCREEN(TransferCenterScreen),
    Visit{"SimScreen", [](BaseScreen* s) { s->openSimScreen(); }},
    Visit{"TeamInfoScreen", [](BaseScreen* s) { s->openTeamInfoScreen(); }},
};
#undef SCREEN

// A text of the game's as the game shows it, in the language it is played in.
QString Shown(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The dialogs a game in progress opens, with texts the game gives them.
const Visit kCensusGameDialogs[] = {
    {"MessageDialog",
     [](BaseScreen* s)
     {
         s->openMessageDialog(Shown("SimMenuDialog", "Attention!"),
                              Shown("SimMenuDialog", "Please check your lineup."), "OK", "CANCEL", "");
     }},
    {"MessageDialogLong",
     [](BaseScreen* s)
     {
         s->openMessageDialogLong(Shown("CloseGameDialog", "Error!"),
                                  Shown("CloseGameDialog", "Press Yes again to quit without saving."), "OK",
                                  "", "");
     }},
    {"EnterTextDialog",
     [](BaseScreen* s)
     {
         s->openEnterTextDialog(Shown("StartScreen", "Enter a name for the game ..."),
                                Shown("StartScreen", "Name:"), "OK", "CANCEL", "");
     }},
    {"EnterGameNameDialog",
     [](BaseScreen* s)
     {
         s->openEnterGameNameDialog(Shown("StartScreen", "Enter a name for the game ..."),
                                    Shown("StartScreen", "Name:"), "OK", "CANCEL", "");
     }},
    {"LoadGameDialog",
     [](BaseScreen* s) { s->openLoadGameDialog(Shown("StartScreen", "Load Game"), "", "OK", "CANCEL", ""); }},
    {"CloseGameDialog", [](BaseScreen* s) { s->openCloseGameDialog(); }},
    {"RosterLimitDialog",
     [](BaseScreen* s) { s->openRosterLimitDialog(1, ClubInView().club, s_iCensusPlayer); }},
    {"DoneDialog", [](BaseScreen* s) { s->openDoneDialog(0); }},
    {"AddScoutJobDialog",
     [](BaseScreen* s)
     {
         for (const CPersonnel* staff : g_Personnel)
             if (staff->GetTeamId() == ClubInView().club &&
                 staff->GetRole() == CPersonnel::RoleScout)
             {
                 s->openAddScoutJobDialog(staff->m_iId);
                 return;
             }
     }},
    {"ExpandLeagueDialog",
     [](BaseScreen* s) { s->openExpandLeagueDialog(LeagueInView().league); }},
    {"SelectGmDialog", [](BaseScreen* s) { s->openSelectGmDialog(false); }},
    {"AddRemoveGmDialog", [](BaseScreen* s) { s->openAddRemoveGmDialog(); }},
    {"CreateTeamFileDialog", [](BaseScreen* s) { s->openCreateTeamFileDialog(); }},
    {"Preferences", [](BaseScreen* s) { s->openSettingsScreen(); }},
    {"SimToDateDialog", [](BaseScreen* s) { s->openSimToDateDialog(); }},
    {"QuestionDialog", [](BaseScreen* s) { s->openQuestionDialog(0); }},
    {"SaveAsDialog", [](BaseScreen* s) { s->openSaveAsDialog(); }},
    {"FilterDialog", [](BaseScreen* s) { s->openFilterDialog(); }},
    {"HelpDialog", [](BaseScreen* s) { s->openHelpDialog(0); }},
    {"LeagueMenu", [](BaseScreen* s) { s->openComplexMenuDialog(ComplexMenuDialog::LeagueMenu); }},
    {"TeamMenu", [](BaseScreen* s) { s->openComplexMenuDialog(ComplexMenuDialog::TeamMenu); }},
    {"GameMenu", [](BaseScreen* s) { s->openComplexMenuDialog(ComplexMenuDialog::GameMenu); }},
    {"ManagerMenu", [](BaseScreen* s) { s->openComplexMenuDialog(ComplexMenuDialog::ManagerMenu); }},
    {"PlayMenu", [](BaseScreen* s) { s->openComplexMenuDialog(ComplexMenuDialog::PlayMenu); }},
    {"ProgressDialog",
     [](BaseScreen* s)
     {
         s->openProgressDialog(10);
         s->updateProgressDialog(4, Shown("BaseScreen", "Create Database"));
     }},
};

// The screens and dialogs before a game: the start screen and the ways into a game.
const Visit kCensusStartVisits[] = {
    {"StartScreen", [](BaseScreen* s) { s->openStartScreen(); }},
    {"CreditsScreen", [](BaseScreen* s) { s->openCreditsScreen(); }},
    {"Preferences", [](BaseScreen* s) { s->openSettingsScreen(); }},
    {"NewGameDialog", [](BaseScreen* s) { s->openNewGameDialog(false); }},
    {"HistoricalSeasonDialog", [](BaseScreen* s) { s->openStartHistoricalDialog(); }},
    {"CustomLeagueDialog", [](BaseScreen* s) { s->openStartFictionalDialog(); }},
    {"LoadGameDialog",
     [](BaseScreen* s) { s->openLoadGameDialog(Shown("StartScreen", "Load Game"), "", "OK", "CANCEL", ""); }},
    {"QuickStartSetDialog", [](BaseScreen* s) { s->openLoadQuickstartDialog(); }},
};

// The pop-up menus a player opens on the screens and dialogs: each visit
// opens its screen and then the menu the way a player does, a click on a
// list's row or on the button that carries the menu.
struct MenuVisit
{
    const char* name;
    std::function<void(BaseScreen*)> open;
    std::function<void(BaseScreen*, const census::MenuCatcher&)> pop;
};
void PrintTo(const MenuVisit& v, std::ostream* os)
{
    *os << v.name;
}

// What the player looks at: the open dialog, else the screen.
QWidget* InFront(BaseScreen* s)
{
    return s->CurrentDialog() ? static_cast<QWidget*>(s->CurrentDialog()) : s->CurrentScreen();
}

// The slot that opens a menu, called on the screen or the part of it that
// declares it (the player page's frame), as its button's click calls it.
std::function<void(BaseScreen*, const census::MenuCatcher&)> Press(const char* slot)
{
    return [slot](BaseScreen* s, const census::MenuCatcher&)
    {
        QWidget* front = InFront(s);
        ASSERT_NE(front, nullptr);
        const QByteArray signature = QByteArray(slot) + "()";
        QList<QObject*> owners{front};
        owners += front->findChildren<QObject*>();
        for (QObject* owner : owners)
            if (owner->metaObject()->indexOfSlot(signature.constData()) >= 0)
            {
                QMetaObject::invokeMethod(owner, slot, Qt::DirectConnection);
                return;
            }
        ADD_FAILURE() << "no " << signature.toStdString() << " on " << front->metaObject()->className();
    };
}

// A click in `column` (the first column opens the row's page, the others
// its menu) on the first rows of the lists that show rows, as the list
// reports it to its screen, until a menu opens: a heading row or a row of
// nobody opens none.
std::function<void(BaseScreen*, const census::MenuCatcher&)> ClickRow(int column)
{
    return [column](BaseScreen* s, const census::MenuCatcher& catcher)
    {
        QWidget* front = InFront(s);
        ASSERT_NE(front, nullptr);
        QList<QPointer<QTreeWidget>> lists;
        for (QTreeWidget* list : front->findChildren<QTreeWidget*>())
            lists << list;
        for (const QPointer<QTreeWidget>& list : lists)
        {
            for (int r = 0; r < 4 && list && catcher.Caught() == 0; ++r)
            {
                if (!list->isVisible() || r >= list->topLevelItemCount() || list->columnCount() <= column ||
                    list->header()->isSectionHidden(column))
                    break;
                QTreeWidgetItem* row = list->topLevelItem(r);
                list->scrollToItem(row);
                list->setCurrentItem(row, column);
                emit list->itemClicked(row, column);
                census::Shell::Settle();
            }
            if (catcher.Caught() > 0)
                return;
        }
    };
}

// The button of that name, clicked.
std::function<void(BaseScreen*, const census::MenuCatcher&)> ClickButton(const char* name)
{
    return [name](BaseScreen* s, const census::MenuCatcher&)
    {
        QWidget* front = InFront(s);
        ASSERT_NE(front, nullptr);
        auto* button = front->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        if (button->menu())
            button->showMenu();
        else
            button->click();
    };
}

#define ON_SCREEN(slot) [](BaseScreen* s) { s->open##slot(false); }
#define ON_PLAYER_SCREEN(slot) [](BaseScreen* s) { s->open##slot({s_iCensusPlayer}); }

const MenuVisit kCensusMenus[] = {
    {"PlayerInfoAction", ON_PLAYER_SCREEN(PlayerInfoScreen), Press("openActionMenu")},
    {"PlayerInfoPosition", ON_PLAYER_SCREEN(PlayerInfoScreen), Press("openSetPositionMenu")},
    {"PlayerRatingsAction", ON_PLAYER_SCREEN(PlayerRatingsScreen), Press("openActionMenu")},
    {"RosterRow", ON_SCREEN(RosterScreen), ClickRow(1)},
    {"PossibleFreeAgentsRow", ON_SCREEN(PossibleFreeAgentsScreen), ClickRow(1)},
    {"LeagueRosterRow", ON_SCREEN(LeagueRosterScreen), Press("openContextMenu")},
    {"LeagueStatsRow", ON_SCREEN(LeagueStatsScreen), Press("openContextMenu")},
    {"ProtectPlayersRow", ON_SCREEN(ProtectPlayersScreen), Press("openContextMenu")},
    {"TeamStaffRow", ON_SCREEN(TeamStaffScreen), ClickRow(1)},
    {"ScoutingScout", ON_SCREEN(ScoutingScreen), Press("OpenScoutContextMenu")},
    {"DraftRow",
     [](BaseScreen* s) { s->openDraftScreen(DraftRooms::RoomOf(-1, LeagueInView().league)); },
     Press("openContextMenu")},
    {"SearchRow", ON_SCREEN(SearchScreen), Press("openContextMenu")},
    {"TransferCenterRow", ON_SCREEN(TransferCenterScreen), ClickRow(1)},
    {"HomePlayer", ON_SCREEN(HomeScreen), Press("openContextMenu")},
    {"TradeOfferAdd", [](BaseScreen* s) { s->openTradeOfferScreen(TradeOfferRef{}); },
     Press("OpenContextMenu")},
    {"LineupAction", ON_SCREEN(LineupScreen), Press("openActionMenu")},
    {"TrainingCoach", ON_SCREEN(TrainingScreen), Press("openContextMenuCoach")},
    {"PersonalEditTeam", ON_SCREEN(PersonalEditScreen), ClickButton("LeagueCombo")},
    {"PlayerEditTeam", [](BaseScreen* s) { s->openPlayerEditScreen({s_iCensusPlayer}); },
     ClickButton("LeagueCombo")},
    {"SetUpYourManagerTeam", [](BaseScreen* s) { s->openAddManagerDialog(); }, ClickButton("LeagueCombo")},
    {"LeagueMenuChooser", [](BaseScreen* s) { s->openComplexMenuDialog(ComplexMenuDialog::LeagueMenu); },
     ClickButton("LeagueCombo")},
};
#undef ON_SCREEN

// The shipped world's current season with the manager at the major league's
// club of the longest name, so that names meet the fixed rooms at their worst.
class ScreenCensusGame : public census::Shell
{
protected:
    static void SetUpTestSuite()
    {
        OpenShell();
        Screens()->openNewGameDialog(false);
        auto* dialog = qobject_cast<StartGameDialog*>(Screens()->CurrentDialog());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>(QLatin1String(StartGameDialog::kContinueButton))->click();
        ASSERT_EQ(dialog->GetPage(), StartGameDialog::PageCreateUser);
        dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kGameName))->setText("Census");
        dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kFirstName))->setText("Tove");
        dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kLastName))->setText("Lindqvist");
        dialog->ContinueSlot();
        ASSERT_EQ(dialog->GetPage(), StartGameDialog::PageSelectTeam);
        const CTeam* club = nullptr;
        for (const CTeam* team : g_Teams)
            if (team->GetLeagueId() == 0 && team->m_bActive &&
                (!club || team->GetFullName(-1).size() > club->GetFullName(-1).size()))
                club = team;
        ASSERT_NE(club, nullptr);
        s_iClub = club->m_iId;
        dialog->SelectTeam(s_iClub);
        dialog->ContinueSlot();
        Settle();
        ASSERT_NE(g_pDatabase, nullptr);
    }
    static void TearDownTestSuite() { CloseShell(); }

    // Every visit starts at the manager's club, one of its players and staff
    // selected, and no dialog open.
    void SetUp() override
    {
        ASSERT_NE(g_pDatabase, nullptr) << "the game did not start";
        ViewClub(s_iClub);
        const CTeam* club = DATABASE::GetTeam(s_iClub);
        ViewLeague(static_cast<uint16_t>(club->GetLeagueId()));
        for (const CPlayer* player : g_Players)
            if (player->GetTeamId() == s_iClub)
            {
                s_iCensusPlayer = player->m_iId;
                break;
            }
        for (const CPersonnel* staff : g_Personnel)
            if (staff->GetTeamId() == s_iClub && !staff->m_bHumanManager)
            {
                s_iCensusStaff = staff->m_iId;
                break;
            }
    }

    static inline int s_iClub = -1;
};

class ScreenCensus : public ScreenCensusGame, public ::testing::WithParamInterface<Visit>
{
};

using ScreenCensusDialogs = ScreenCensus;

// The pop-up menus, each opened on its screen in the game of the census.
class ScreenCensusMenus : public ScreenCensusGame, public ::testing::WithParamInterface<MenuVisit>
{
};

// The two steps of a new game between the choice of a world and the first
// day: the playable leagues and the manager's form, on a world of their own
// (the form makes its first manager as it opens).
class ScreenCensusNewGame : public ScreenCensus
{
};

const Visit kCensusNewGameDialogs[] = {
    {"SelectPlayableLeagues", [](BaseScreen* s) { s->openSelectLeaguesDialog(); }},
    {"SetUpYourManager", [](BaseScreen* s) { s->openAddManagerDialog(); }},
};

// The manager's club's next game watched live, from its preview to the
// popups of its final result, with a seeded generator: each stage is looked
// at as the player meets it.
class ScreenCensusLiveGame : public ScreenCensus
{
protected:
    // The findings of the window as it stands, headed by the stage.
    static QString Stage(const char* name)
    {
        Settle();
        return Findings(QLatin1String(name));
    }
};

// The census's game with a record set the way another world may bring it:
// each page is looked at as the player meets it, and the records are given
// back afterwards.
class ScreenCensusRecords : public ScreenCensusGame
{
protected:
    // The findings on a page opened anew in the language the program has now.
    static QString PlainFindings(const Visit& visit)
    {
        Screens()->openRosterScreen(false);
        Settle();
        visit.open(Screens());
        Settle();
        return census::Survey(Screens(), QLatin1String(visit.name)).join(QLatin1Char('\n'));
    }
    // Looks at the game in English and in every language the build ships,
    // each put in front of the program's own ("en", "de", ...); the census's
    // own language comes back whatever the look found.
    static void InEveryLanguage(const std::function<void(const QString&)>& look)
    {
        QStringList languages{QStringLiteral("en")};
        for (const QString& file : QDir(census::BuildFolder() + QStringLiteral("/data/languages"))
                                       .entryList({QStringLiteral("rimeholt_*.qm")}, QDir::Files))
            languages << QFileInfo(file).completeBaseName().mid(QStringLiteral("rimeholt_").size());
        ASSERT_GE(languages.size(), 3) << "the built translations are missing";
        struct Own
        {
            QTranslator* translator = s_pTranslator;
            Own()
            {
                if (translator)
                    QCoreApplication::removeTranslator(translator);
            }
            ~Own()
            {
                if (translator)
                    QCoreApplication::installTranslator(translator);
            }
        } own;
        for (const QString& language : std::as_const(languages))
        {
            QTranslator translator;
            if (language != QLatin1String("en"))
            {
                ASSERT_TRUE(translator.load(census::BuildFolder() + QStringLiteral("/data/languages/rimeholt_") +
                                            language));
                QCoreApplication::installTranslator(&translator);
            }
            look(language);
            QCoreApplication::removeTranslator(&translator);
        }
    }
};

// Whether anything listens to a signal of an object.
class CensusSignalPeek : public QObject
{
public:
    bool IsConnected(const QMetaMethod& signal) const { return isSignalConnected(signal); }
};

// The findings on a page made anew, with what the test changed in the world:
// another page is opened first, as a page asked for again keeps its rows.
QString FindingsAnew(const Visit& visit)
{
    census::Shell::Screens()->openRosterScreen(false);
    census::Shell::Settle();
    visit.open(census::Shell::Screens());
    census::Shell::Settle();
    return census::Shell::Findings(QLatin1String(visit.name));
}

// Opens the screen or dialog and expects no finding.
void Tour(const Visit& visit)
{
    visit.open(census::Shell::Screens());
    census::Shell::Settle();
    const QString findings = census::Shell::Findings(QLatin1String(visit.name));
    EXPECT_TRUE(findings.isEmpty()) << findings.toStdString();
}

class ScreenCensusBeforeAGame : public census::Shell, public ::testing::WithParamInterface<Visit>
{
protected:
    static void SetUpTestSuite() { OpenShell(); }
    static void TearDownTestSuite() { CloseShell(); }
    void TearDown() override
    {
        census::Shell::TearDown();
        Screens()->openStartScreen();
        Settle();
    }
};
} // namespace screen_census

using namespace screen_census;

TEST_P(ScreenCensus, ReadsWhole)
{
    Tour(GetParam());
}
// The signals that reached nothing when this check was set down, each a
// request to be wired to what it asks for or to be removed with the code that
// emits it: none may be added, and one that is connected now must leave the
// list, so that it only shrinks.
const char* const kLooseSignals[] = {
    "RosterScreen::openOfferContractDialog()",
    "TacticsScreen::ClosePlayerPopup()",
    "TacticsScreen::enableTacticTemplateMenu()",
    "TacticsScreen::disableTacticTemplateMenu()",
    "LineupScreen::OpenPlayerPopup(int,bool)",
    "LineupScreen::OpenPlayerPopup(int)",
    "LineupScreen::ClosePlayerPopup()",
    "LineupScreen::updateActionMenu(USHORT,int)",
    "LineupScreen::updateActionMenu(USHORT)",
    "ManagerNewsScreen::updateOfficeScreen()",
    "LeagueEditScreen::selectInterleagueTournament()",
    "LeagueNewsScreen::updateOfficeScreen()",
    "TeamNewsScreen::updateOfficeScreen()",
    "ProtectPlayersScreen::openOfferContractDialog()",
    "RemovePlayersScreen::openOfferContractDialog()",
    "HistoryTeamScreen::openTeamInfoScreen(bool)",
    "EnterTextDialog::okReaction(QString,QString)",
    "ProgressDialog::closeDialog()",
    "ComplexMenuDialog::openNewsScreen(bool)",
    "ComplexMenuDialog::openGmRankingsScreen(bool)",
    // A menu's pop-up restyles the top bar through its host, which does it
    // when the menu closes.
    "LeagueMenuDialog::ReloadUpperArea()",
    "TeamMenuDialog::ReloadUpperArea()",
    "GameMenuDialog::ReloadUpperArea()",
    "SimMenuDialog::ReloadUpperArea()",
};

// The signals of a screen, dialog or menu that reach nothing and are not
// listed as loose, and those listed that are connected now.
struct SignalFindings
{
    QStringList loose;
    QStringList mended;
};
void FindLooseSignals(const QObject* sender, SignalFindings& findings)
{
    const QMetaObject* meta = sender->metaObject();
    for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
    {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        const QString name = QLatin1String(meta->className()) + QStringLiteral("::") +
                             QString::fromLatin1(method.methodSignature());
        const bool known = std::find_if(std::begin(kLooseSignals), std::end(kLooseSignals),
                                        [&](const char* entry)
                                        { return name == QLatin1String(entry); }) != std::end(kLooseSignals);
        const bool connected = static_cast<const CensusSignalPeek*>(sender)->IsConnected(method);
        if (!connected && !known)
            findings.loose << name;
        else if (connected && known)
            findings.mended << name;
    }
}
void ExpectEverySignalConnected(const QObject* sender)
{
    SignalFindings findings;
    FindLooseSignals(sender, findings);
    // A menu's entries sit on a pop-up inside its host: the pop-up's signals
    // reach the host's of the same name.
    if (const auto* host = qobject_cast<const ComplexMenuDialog*>(sender); host && host->Popup())
        FindLooseSignals(host->Popup(), findings);
    EXPECT_TRUE(findings.loose.isEmpty()) << "reaches nothing: " << findings.loose.join(", ").toStdString();
    EXPECT_TRUE(findings.mended.isEmpty())
        << "connected now, remove from kLooseSignals: " << findings.mended.join(", ").toStdString();
}

// Opens the visit and checks the screen or dialog it brings up.
void ExpectVisitConnected(const Visit& visit, const std::function<QWidget*(BaseScreen*)>& shown)
{
    visit.open(census::Shell::Screens());
    census::Shell::Settle();
    QWidget* front = shown(census::Shell::Screens());
    ASSERT_NE(front, nullptr);
    ExpectEverySignalConnected(front);
}

// Every signal a screen declares reaches the screen manager, the top bar or
// a widget of its own: a request that reaches nothing is a click the player
// makes in vain.
TEST_P(ScreenCensus, ConnectsEverySignal)
{
    ExpectVisitConnected(GetParam(), [](BaseScreen* s) { return s->CurrentScreen(); });
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCensus, ::testing::ValuesIn(kCensusScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ScreenCensusDialogs, ReadsWhole)
{
    Screens()->openHomeScreen(false);
    Tour(GetParam());
}
// The same for every dialog and menu a game in progress opens.
TEST_P(ScreenCensusDialogs, ConnectsEverySignal)
{
    Screens()->openHomeScreen(false);
    // The progress bar stands beside the dialog in front.
    ExpectVisitConnected(GetParam(),
                         [](BaseScreen* s)
                         {
                             QWidget* dialog = s->CurrentDialog();
                             return dialog ? dialog : s->findChild<ProgressDialog*>();
                         });
}
INSTANTIATE_TEST_SUITE_P(Dialogs, ScreenCensusDialogs, ::testing::ValuesIn(kCensusGameDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ScreenCensusMenus, ReadsWhole)
{
    const MenuVisit& visit = GetParam();
    visit.open(Screens());
    Settle();
    // A list's menu is about the census's player, as after a click on his row.
    if (auto* rows = dynamic_cast<PlayerListRows*>(Screens()->CurrentScreen()))
        rows->SetMenuPlayer(s_iCensusPlayer);
    census::MenuCatcher catcher(QLatin1String(visit.name));
    visit.pop(Screens(), catcher);
    Settle();
    ASSERT_GT(catcher.Caught(), 0) << "no menu opened";
    EXPECT_FALSE(catcher.Entries().isEmpty()) << "the menu opened empty";
    EXPECT_TRUE(catcher.Findings().isEmpty()) << catcher.Findings().join(QLatin1Char('\n')).toStdString();
}
INSTANTIATE_TEST_SUITE_P(Menus, ScreenCensusMenus, ::testing::ValuesIn(kCensusMenus),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ScreenCensusBeforeAGame, ReadsWhole)
{
    Tour(GetParam());
}
// The same for the start screen and the dialogs on the way into a game.
TEST_P(ScreenCensusBeforeAGame, ConnectsEverySignal)
{
    ExpectVisitConnected(GetParam(), InFront);
}
INSTANTIATE_TEST_SUITE_P(Start, ScreenCensusBeforeAGame, ::testing::ValuesIn(kCensusStartVisits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ScreenCensusNewGame, ReadsWhole)
{
    Tour(GetParam());
}
TEST_P(ScreenCensusNewGame, ConnectsEverySignal)
{
    ExpectVisitConnected(GetParam(), [](BaseScreen* s) { return s->CurrentDialog(); });
}
INSTANTIATE_TEST_SUITE_P(NewGame, ScreenCensusNewGame, ::testing::ValuesIn(kCensusNewGameDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenCensusLiveGame, ReadsWholeFromThePreviewToTheFinalResult)
{
    g_Random.InitGenrand(20141004);
    CTeam* club = DATABASE::GetTeam(s_iClub);
    CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
    ASSERT_NE(league, nullptr);
    CGame* game = nullptr;
    if (const CGame* next = club->GetNextGame())
        game = league->GetGame(next->m_iGameNumber);
    ASSERT_NE(game, nullptr) << "the club has no game ahead";
    g_pSim->PrepareGame(league, game, nullptr);
    BaseScreen* screens = Screens();
    QStringList findings;
    auto look = [&findings](const char* stage)
    {
        const QString found = Stage(stage);
        if (!found.isEmpty())
            findings << found;
    };

    screens->openGamePreviewScreen();
    look("GamePreviewScreen");
    screens->openGameScreen();
    auto* live = qobject_cast<GameScreen*>(screens->GameScreen());
    ASSERT_NE(live, nullptr);
    look("GameScreen at the opening faceoff");
    // Pressed before the opening faceoff, SIM PERIOD END plays the first
    // period through: the rink then holds a period's shot and goal markers.
    live->simToPeriodEnd();
    QElapsedTimer waited;
    waited.start();
    while (!(live->IsBreakPending() && !live->IsRunning()) && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(live->IsBreakPending()) << "the first period did not end";
    // How many shots a period brings depends on the rosters the world's
    // earlier days left; even a quiet period puts a handful of markers there.
    EXPECT_GE(live->findChildren<GameFlagLabel*>().size(), 5) << "a period's markers are on the rink";
    look("GameScreen after a period");
    for (const Visit& inGame : {Visit{"GameLineupScreen", [](BaseScreen* b) { b->openGameLineupScreen(); }},
                                Visit{"GameTacticScreen", [](BaseScreen* b) { b->openGameTacticScreen(); }},
                                Visit{"GameStatsScreen", [](BaseScreen* b) { b->openGameStatsScreen(); }},
                                Visit{"GameReportScreen", [](BaseScreen* b) { b->openGameReportScreen(); }}})
    {
        inGame.open(screens);
        look(inGame.name);
        screens->openGameScreen();
        Settle();
    }
    live->simToEnd();
    look("GameScreen at the final horn");
    ASSERT_FALSE(live->MenuBox()->EndGameButton()->isHidden());
    live->MenuBox()->EndGameButton()->click();
    look("GameFinalScreen");
    for (const Visit& popup :
         {Visit{"GameReportGamestatsScreen", [](BaseScreen* b) { b->openGameReportGamestatsScreen(); }},
          Visit{"GameReportPlayerstatsScreen", [](BaseScreen* b) { b->openGameReportPlayerstatsScreen(); }},
          Visit{"GameReportPbPScreen", [](BaseScreen* b) { b->openGameReportPbPScreen(); }}})
    {
        popup.open(screens);
        look(popup.name);
    }
    EXPECT_TRUE(game->IsPlayed());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// A screen the manager's table gains is a screen the census must visit.
TEST(ScreenCensusTable, HoldsEveryScreenTheManagerOpens)
{
    QStringList visited;
    for (const Visit& v : kCensusScreens)
        visited << QStringLiteral("open") + QLatin1String(v.name);
    for (int type = 0; type < 1000; ++type)
    {
        const QString name = Navigator::Name(type);
        if (!name.isEmpty())
        {
            EXPECT_TRUE(visited.contains(QStringLiteral("open") + name)) << name.toStdString();
        }
    }
}

// A ticked box must read as ticked at a glance: its mark differs from an
// empty box's in much of the box, switched on and switched off alike.
TEST_F(ScreenCensusBeforeAGame, ATickedBoxLooksUnlikeAnEmptyOne)
{
    for (const bool enabled : {true, false})
    {
        QWidget page;
        page.setGeometry(0, 0, 200, 60);
        auto* off = new QCheckBox(QStringLiteral("Use Team Colors"), &page);
        auto* on = new QCheckBox(QStringLiteral("Use Team Colors"), &page);
        off->setGeometry(0, 0, 200, 24);
        on->setGeometry(0, 30, 200, 24);
        on->setChecked(true);
        page.setEnabled(enabled);
        page.show();
        Settle();
        QStyleOptionButton option;
        option.initFrom(off);
        const QRect mark = off->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, off);
        ASSERT_FALSE(mark.isEmpty());
        const QImage a = off->grab(mark).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage b = on->grab(mark).toImage().convertToFormat(QImage::Format_RGB32);
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differ += census::Contrast(QColor(a.pixel(x, y)), QColor(b.pixel(x, y))) > 1.5;
        EXPECT_GT(differ, a.width() * a.height() / 4) << (enabled ? "switched on" : "switched off");
    }
}

// A line whose letters stand taller than the widget that holds it loses their
// tops or tails: the census names it, a label and a button alike.
TEST_F(ScreenCensusBeforeAGame, ALineLowerThanItsLettersIsCutOff)
{
    QWidget page;
    page.setGeometry(0, 0, 300, 80);
    auto* low = new QLabel(QStringLiteral("Import Teamfiles"), &page);
    low->setObjectName(QStringLiteral("low_label"));
    low->setStyleSheet(QStringLiteral("font-size: 28px;"));
    low->setGeometry(0, 0, 290, 10);
    auto* button = new QPushButton(QStringLiteral("Upload"), &page);
    button->setObjectName(QStringLiteral("low_button"));
    button->setStyleSheet(QStringLiteral("font-size: 28px;"));
    button->setGeometry(0, 40, 290, 12);
    page.show();
    Settle();
    const QString findings = census::Survey(&page, QStringLiteral("Fixture")).join(QLatin1Char('\n'));
    EXPECT_TRUE(findings.contains(QStringLiteral("low_label"))) << findings.toStdString();
    EXPECT_TRUE(findings.contains(QStringLiteral("low_button"))) << findings.toStdString();
    EXPECT_TRUE(findings.contains(QStringLiteral("letters run"))) << findings.toStdString();
}

// A goal's number stands white on the scoring club's dark marker, which the
// skin frames in a white ring on the ice: the census reads the number on the
// marker, not on the ring and the ice in the corners of its square. A white
// text on the ice itself stays a finding.
TEST_F(ScreenCensusBeforeAGame, AGoalNumberReadsOnItsRoundMarker)
{
    QWidget page;
    page.setGeometry(0, 0, 120, 60);
    page.setStyleSheet(QStringLiteral("QWidget#Rink { background-color: #fdfdfd; }"));
    page.setObjectName(QStringLiteral("Rink"));
    page.setAttribute(Qt::WA_StyledBackground);
    const auto fill = [](CSettings::SkinStyle style)
    {
        return LiveViewStyle::FillPlaceholders(
            LiveViewStyle::SkinStyle(style),
            {{"[PRIMARY_COLOR]", QStringLiteral("#101010")}, {"[TEXTCOLOR]", QStringLiteral("#ffffff")}});
    };
    auto* marker = new QLabel(&page);
    marker->setGeometry(20, 20, 20, 20);
    marker->setStyleSheet(fill(CSettings::kStyleGoalMarker));
    auto* number = new QLabel(QStringLiteral("24"), marker);
    number->setObjectName(QStringLiteral("goal_number"));
    number->setGeometry(0, 0, 20, 20);
    number->setAlignment(Qt::AlignCenter);
    number->setStyleSheet(fill(CSettings::kStyleGoalMarkerText));
    auto* onIce = new QLabel(QStringLiteral("24"), &page);
    onIce->setObjectName(QStringLiteral("white_on_ice"));
    onIce->setGeometry(70, 20, 20, 20);
    onIce->setAlignment(Qt::AlignCenter);
    onIce->setStyleSheet(fill(CSettings::kStyleGoalMarkerText));
    ASSERT_FALSE(LiveViewStyle::SkinStyle(CSettings::kStyleGoalMarker).isEmpty());
    page.show();
    Settle();
    const QString findings = census::Survey(&page, QStringLiteral("Fixture")).join(QLatin1Char('\n'));
    EXPECT_FALSE(findings.contains(QStringLiteral("goal_number"))) << findings.toStdString();
    EXPECT_TRUE(findings.contains(QStringLiteral("white_on_ice"))) << findings.toStdString();
}

// A list on a small page, named as the skin names the game's lists.
template <class List> List* PlaceList(QWidget& page, List* table)
{
    page.setGeometry(0, 0, 300, 120);
    table->setObjectName(QStringLiteral("DBTable"));
    table->header()->setObjectName(QStringLiteral("Header"));
    table->setGeometry(0, 0, 290, 110);
    return table;
}

// A table heading is set in the skin's bold section font after the section's
// padding: a heading that fits in the plain font of the header widget can
// still lose its first letters there, and the census names it.
TEST_F(ScreenCensusBeforeAGame, AHeadingCutByItsBoldSectionIsNamed)
{
    QWidget page;
    auto* table = PlaceList(page, new QTreeWidget(&page));
    table->setHeaderLabels({QStringLiteral("ALTER"), QStringLiteral("NAME")});
    const int plain = QFontMetrics(table->header()->font()).horizontalAdvance(QStringLiteral("ALTER"));
    table->header()->setMinimumSectionSize(1);
    table->setColumnWidth(0, plain + 3);
    page.show();
    Settle();
    const QString findings = census::Survey(&page, QStringLiteral("Fixture")).join(QLatin1Char('\n'));
    EXPECT_TRUE(findings.contains(QStringLiteral("\"ALTER\": cut off"))) << findings.toStdString();
    EXPECT_FALSE(findings.contains(QStringLiteral("\"NAME\": cut off"))) << findings.toStdString();
}

// A club's name in a narrow heading is ended with an ellipsis on purpose and
// whole in the heading's tool tip, so it reads whole to the census, while a
// heading left as long as it is in the same room is still named.
TEST_F(ScreenCensusBeforeAGame, AHeadingEndedOnPurposeKeepsItsWholeNameInTheTip)
{
    QWidget page;
    auto* table = PlaceList(page, new Table(&page));
    table->SetColumns({90, 90, -1}, {QStringLiteral("MAPLE HARBOUR YELLOWJACKETS"),
                                     QStringLiteral("WILLOW HEIGHTS ICE DOGS"), QStringLiteral("GP")});
    TableWidgets::TipWholeHeading(table, 0);
    page.show();
    Settle();
    const QString findings = census::Survey(&page, QStringLiteral("Fixture")).join(QLatin1Char('\n'));
    EXPECT_FALSE(findings.contains(QStringLiteral("YELLOWJACKETS"))) << findings.toStdString();
    EXPECT_TRUE(findings.contains(QStringLiteral("\"WILLOW HEIGHTS ICE DOGS\": cut off")))
        << findings.toStdString();
    EXPECT_TRUE(table->headerItem()->text(0).endsWith(QChar(0x2026)))
        << table->headerItem()->text(0).toStdString();
    EXPECT_EQ(table->headerItem()->data(0, Qt::ToolTipRole).toString(),
              QStringLiteral("MAPLE HARBOUR YELLOWJACKETS"));
}

// A German screen that still shows an interface text in English is named
// with the English words; the German text, a name of the world and a shared
// abbreviation on the same page are not.
TEST_F(ScreenCensusBeforeAGame, EnglishLeftOnAGermanScreenIsNamed)
{
    QWidget page;
    page.setGeometry(0, 0, 400, 200);
    auto* english = new QLabel(QStringLiteral("SET LINEUP"), &page);
    english->setObjectName(QStringLiteral("english_label"));
    english->setGeometry(0, 0, 390, 20);
    auto* german = new QLabel(QStringLiteral("AUFSTELLUNG"), &page);
    german->setObjectName(QStringLiteral("german_label"));
    german->setGeometry(0, 30, 390, 20);
    auto* shared = new QPushButton(QStringLiteral("OK"), &page);
    shared->setObjectName(QStringLiteral("shared_button"));
    shared->setGeometry(0, 60, 100, 24);
    auto* tip = new QPushButton(QStringLiteral("NHL"), &page);
    tip->setObjectName(QStringLiteral("tip_button"));
    tip->setToolTip(QStringLiteral("Show the lineup"));
    tip->setGeometry(0, 90, 100, 24);
    auto* list = new QTreeWidget(&page);
    list->setObjectName(QStringLiteral("list"));
    list->setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("SALARY")});
    list->setGeometry(0, 120, 390, 70);
    page.show();
    Settle();
    const QString findings =
        census::EnglishLeft(&page, QStringLiteral("Fixture"), QStringLiteral("de")).join(QLatin1Char('\n'));
    EXPECT_TRUE(findings.contains(QStringLiteral("english_label \"SET LINEUP\""))) << findings.toStdString();
    EXPECT_TRUE(findings.contains(QStringLiteral("tip_button \"Show the lineup\"")))
        << findings.toStdString();
    EXPECT_TRUE(findings.contains(QStringLiteral("\"SALARY\""))) << findings.toStdString();
    EXPECT_FALSE(findings.contains(QStringLiteral("german_label"))) << findings.toStdString();
    EXPECT_FALSE(findings.contains(QStringLiteral("shared_button"))) << findings.toStdString();
    EXPECT_FALSE(findings.contains(QStringLiteral("\"NAME\""))) << findings.toStdString();
}

// A list of pale rows holding a label that mixes dark text with a link in the
// skin's light link colour, as the history pages' award and leader lists do,
// and a line in a club's own text colour on its own ground: the census names
// the link and the club line, and leaves the dark text alone.
TEST_F(ScreenCensusBeforeAGame, ALightLinkOnAPaleRowAndAClubColourOnItsGroundAreNamed)
{
    QWidget page;
    page.setGeometry(0, 0, 400, 200);
    auto* list = new QTreeWidget(&page);
    list->setObjectName(QStringLiteral("pale_list"));
    list->setStyleSheet(QStringLiteral("QTreeWidget { background-color: #eef3f7; alternate-background-color: "
                                       "#dde7ef; color: #000000; }"));
    list->setColumnCount(1);
    list->setHeaderHidden(true);
    list->setGeometry(0, 0, 390, 90);
    auto* row = new QTreeWidgetItem(list);
    auto* winner = new QLabel(QStringLiteral("<a href=player#1 style=\"color: #8fd3ff;text-decoration:none\">"
                                             "Scott Moore</a><br>GP: 82 Points: 101"));
    winner->setObjectName(QStringLiteral("award_winner"));
    winner->setStyleSheet(QStringLiteral("color: #1b2a38;"));
    list->setItemWidget(row, 0, winner);
    row->setSizeHint(0, QSize(380, 40));
    auto* strip = new QLabel(QStringLiteral("Holowaty dumps it deep into the corner."), &page);
    strip->setObjectName(QStringLiteral("club_strip"));
    strip->setStyleSheet(QStringLiteral("background-color: #14213d; color: #0b0b12;"));
    strip->setGeometry(0, 120, 390, 24);
    auto* plain = new QLabel(QStringLiteral("Ready to drop the puck."), &page);
    plain->setObjectName(QStringLiteral("plain_strip"));
    plain->setStyleSheet(QStringLiteral("background-color: #14213d; color: #ffffff;"));
    plain->setGeometry(0, 150, 390, 24);
    page.show();
    Settle();
    const QString findings = census::Survey(&page, QStringLiteral("Fixture")).join(QLatin1Char('\n'));
    EXPECT_TRUE(findings.contains(QStringLiteral("award_winner"))) << findings.toStdString();
    EXPECT_TRUE(findings.contains(QStringLiteral("club_strip"))) << findings.toStdString();
    EXPECT_FALSE(findings.contains(QStringLiteral("plain_strip"))) << findings.toStdString();
}

// A list cell too narrow for its text is named: a figure always (cut short it
// reads as another figure), a name unless its tip holds the whole of it.
TEST_F(ScreenCensusBeforeAGame, AFigureOrANameCutInItsCellIsNamed)
{
    QWidget page;
    page.setGeometry(0, 0, 400, 200);
    auto* list = new QTreeWidget(&page);
    list->setColumnCount(3);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setGeometry(0, 0, 390, 150);
    list->setColumnWidth(0, 60);
    list->setColumnWidth(1, 22);
    list->setColumnWidth(2, 60);
    struct Case
    {
        const char* name;
        const char* figure;
        const char* tip;
    };
    const Case cases[] = {{"Maple Harbour Yellowjackets", "100.0", ""},
                          {"Granite Heights Badgers", "50", "Granite Heights Badgers"},
                          {"Oak", "7", ""}};
    for (const Case& c : cases)
    {
        auto* row = new QTreeWidgetItem(list);
        row->setText(0, QString::fromLatin1(c.name));
        row->setToolTip(0, QString::fromLatin1(c.tip));
        row->setText(1, QString::fromLatin1(c.figure));
        row->setToolTip(1, QString::fromLatin1(c.figure));
        row->setText(2, QStringLiteral("x"));
    }
    page.show();
    Settle();
    const QString findings = census::Survey(&page, QStringLiteral("Fixture")).join(QLatin1Char('\n'));
    EXPECT_TRUE(findings.contains(QStringLiteral("\"Maple Harbour Yellowjackets\": cut off in its cell")))
        << findings.toStdString();
    EXPECT_TRUE(findings.contains(QStringLiteral("\"100.0\": cut off in its cell")))
        << findings.toStdString();
    EXPECT_FALSE(findings.contains(QStringLiteral("Granite Heights"))) << findings.toStdString();
    EXPECT_FALSE(findings.contains(QStringLiteral("\"Oak\""))) << findings.toStdString();
    EXPECT_FALSE(findings.contains(QStringLiteral("\"7\""))) << findings.toStdString();
}

// The menu census names an entry drawn too faint on its menu's ground, an
// entry cut by a menu narrower than it, and a submenu's arrow drawn over its
// entry's text, while a menu in the skin's colours reads whole.
TEST_F(ScreenCensusBeforeAGame, AFaintCutOrCrowdedMenuEntryIsNamed)
{
    struct Case
    {
        const char* sheet;
        int width;
        bool submenu;
        const char* expected;
    };
    const Case cases[] = {
        {"QMenu { background-color: #14283a; color: #2c4458; }", 0, false, "contrast"},
        {"", 70, false, "cut off"},
        {"QMenu::item { padding: 4px 0px 4px 6px; }", 0, true, "arrow"},
        {"", 0, true, nullptr},
    };
    for (const Case& c : cases)
    {
        QMenu menu;
        menu.setStyleSheet(QLatin1String(c.sheet));
        menu.addAction(QStringLiteral("Change Jersey Number"));
        QMenu* sub = c.submenu ? menu.addMenu(QStringLiteral("Assign Scout To The Player")) : nullptr;
        if (sub)
            sub->addAction(QStringLiteral("Britta Nyqvist"));
        if (c.width > 0)
            menu.setFixedWidth(c.width);
        census::MenuCatcher catcher(QStringLiteral("Fixture"));
        QTimer::singleShot(0, &menu, [] {});
        menu.exec(QPoint(10, 10));
        Settle();
        ASSERT_EQ(catcher.Caught(), 1) << c.sheet;
        const QString findings = catcher.Findings().join(QLatin1Char('\n'));
        if (c.expected)
        {
            EXPECT_TRUE(findings.contains(QLatin1String(c.expected))) << c.sheet << "\n"
                                                                      << findings.toStdString();
        }
        else
        {
            EXPECT_TRUE(findings.isEmpty()) << findings.toStdString();
        }
        if (sub)
        {
            EXPECT_TRUE(catcher.Entries().contains(QStringLiteral("Britta Nyqvist")));
        }
    }
}

// The offer lists of the manager's club show an offer the player has agreed
// to and one he no longer negotiates on, whose row the rules grey: both read
// on the list's dark rows, on the home page and in the transfer centre.
TEST_F(ScreenCensusMenus, TheOfferListsReadInEveryState)
{
    QList<CPlayer*> free;
    for (CPlayer* player : g_Players)
        if (player && player->GetTeamId() < 0 && !player->m_bRetired && free.size() < 2)
            free << player;
    ASSERT_EQ(free.size(), 2) << "the world has no free agents";
    QList<CContract*> offers;
    for (int i = 0; i < free.size(); ++i)
    {
        CContract* offer = free[i]->AppendContract();
        offer->m_iStatus = CContract::StatusOffer;
        offer->m_iContractTeamId = s_iClub;
        offer->m_vSalaries = CContract::SalaryTable(CContract::kYearSlots, 650000);
        offer->m_iSlotCount = 2;
        offer->m_bAgreed = i == 0;
        offer->m_iRoundsLeft = i == 0 ? 3 : 0;
        offers << offer;
    }
    QStringList findings;
    for (const Visit& visit :
         {Visit{"HomeScreen", [](BaseScreen* s) { s->openHomeScreen(false); }},
          Visit{"TransferCenterScreen", [](BaseScreen* s) { s->openTransferCenterScreen(false); }}})
    {
        if (const QString found = FindingsAnew(visit); !found.isEmpty())
            findings << found;
        // The offers are on the page the player looks at.
        bool shown = false;
        for (const QTreeWidget* list : Screens()->CurrentScreen()->findChildren<QTreeWidget*>())
            shown = shown || !list->findItems(free[1]->GetFullName(), Qt::MatchExactly, 1).isEmpty();
        EXPECT_TRUE(shown) << visit.name;
    }
    for (CPlayer* player : free)
        player->RemoveContract(&player->m_vContracts.last());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// The figures under the names of the selected line take the colours the
// rules give their bands (the dark red of a weak group, the orange of a
// poor one, the blue and the green of the good ones): each reads on the card
// it stands on, in a line of one band and in lines that mix them.
TEST_F(ScreenCensusRecords, EveryRatingBandReadsOnTheSelectedLine)
{
    Screens()->openTacticScreen(false);
    Settle();
    auto* page = qobject_cast<TacticsPage*>(Screens()->CurrentScreen());
    ASSERT_NE(page, nullptr);
    QList<CPlayer*> line;
    for (int place = 0; place < TacticsPage::PlaceCount; ++place)
    {
        CTeam::LineUnit unit = CTeam::LinesForwards;
        int index = 0;
        const int slot = TacticsPage::PlaceSlot(0, place);
        if (slot >= 0 && TacticsPage::SlotSource(0, slot, unit, index))
            if (CPlayer* player = page->Target()->LinePlayer(unit, index); player && player->IsSkater())
                line << player;
    }
    ASSERT_EQ(line.size(), int(TacticsPage::PlaceCount)) << "the first line is not full";
    QList<std::array<uint16_t, CPlayer::AttrCount>> kept;
    for (const CPlayer* player : line)
    {
        std::array<uint16_t, CPlayer::AttrCount> attributes{};
        std::copy(std::begin(player->m_aAttributes), std::end(player->m_aAttributes), attributes.begin());
        kept << attributes;
    }
    // Every attribute at `rest`, the seven of the offence and of the defence
    // at their own values: a group's figure is then its attributes' value.
    struct Case
    {
        const char* name;
        uint16_t rest;
        uint16_t offence;
        uint16_t defence;
    };
    const Case cases[] = {{"weak", 3, 3, 3},
                          {"poor", 6, 6, 6},
                          {"middling", 10, 10, 10},
                          {"good", 13, 13, 13},
                          {"great", 18, 18, 18},
                          {"weak, poor, great", 3, 6, 18},
                          {"good, great, poor", 13, 18, 6}};
    QStringList findings;
    for (const Case& c : cases)
    {
        for (CPlayer* player : line)
        {
            std::fill(std::begin(player->m_aAttributes), std::end(player->m_aAttributes), c.rest);
            std::fill_n(&player->m_aAttributes[CPlayer::AttrScreening], 7, c.offence);
            std::fill_n(&player->m_aAttributes[CPlayer::AttrChecking], 7, c.defence);
        }
        const QString found =
            PlainFindings(Visit{"TacticScreen", [](BaseScreen* b) { b->openTacticScreen(false); }});
        if (!found.isEmpty())
            findings << QLatin1String(c.name) + QStringLiteral(": ") + found;
        // The figures are on the card, the census read them.
        if (auto* shown = qobject_cast<TacticsPage*>(Screens()->CurrentScreen()))
        {
            QStringList figures;
            for (int group = 0; group < GroupRatings::kGroups; ++group)
                figures << shown->PlaceRatings(TacticsPage::PlaceLW)->Figure(group)->text();
            EXPECT_EQ(figures.join(QLatin1Char(' ')),
                      QStringLiteral("%1 %2 %3 %3").arg(c.offence).arg(c.defence).arg(c.rest))
                << c.name;
        }
    }
    for (int i = 0; i < line.size(); ++i)
        std::copy(kept[i].begin(), kept[i].end(), std::begin(line[i]->m_aAttributes));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// Every team role the rules give a player, in every language the game ships,
// stands whole on each of his pages: the one of the widest words, in his
// status and as the role his contract promises.
TEST_F(ScreenCensusRecords, EveryTeamRoleReadsWholeInEveryLanguage)
{
    const Visit pages[] = {PLAYER_SCREEN(PlayerInfoScreen),        PLAYER_SCREEN(PlayerSeasonstatsScreen),
                           PLAYER_SCREEN(PlayerCareerstatsScreen), PLAYER_SCREEN(PlayerScoutingScreen),
                           PLAYER_SCREEN(PlayerRatingsScreen),     PLAYER_SCREEN(PlayerContractScreen),
                           PLAYER_SCREEN(PlayerHistoryScreen)};
    CPlayer* player = DATABASE::GetPlayer(s_iCensusPlayer);
    ASSERT_NE(player, nullptr);
    CContract* contract = player->GetContract(false, true);
    ASSERT_NE(contract, nullptr) << "the census's player has no contract";
    // The roles come back whatever fails.
    struct Kept
    {
        CPlayer* player;
        CContract* contract;
        uint16_t role = player->m_iTeamRole;
        uint16_t promise = contract->m_iTeamRole;
        ~Kept()
        {
            player->m_iTeamRole = role;
            contract->m_iTeamRole = promise;
        }
    } kept{player, contract};
    QStringList findings;
    InEveryLanguage(
        [&](const QString& language)
        {
            pages[0].open(Screens());
            Settle();
            const QLabel* status = Screens()->CurrentScreen()->findChild<QLabel*>(QStringLiteral("_Status"));
            ASSERT_NE(status, nullptr);
            const auto width = [&](int role)
            { return status->fontMetrics().horizontalAdvance(g_pHelper->GetPlayerRoleText(role)); };
            int widest = 0;
            for (int role = 1; role < 8; ++role)
                if (width(role) > width(widest))
                    widest = role;
            player->m_iTeamRole = static_cast<uint16_t>(widest);
            contract->m_iTeamRole = static_cast<uint16_t>(widest);
            for (const Visit& page : pages)
                if (const QString found = PlainFindings(page); !found.isEmpty())
                    findings << language + QStringLiteral(" ") + g_pHelper->GetPlayerRoleText(widest) +
                                    QStringLiteral(": ") + found;
        });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// An injured player's status, in every language the game ships and at the
// smallest window the preferences offer, reads whole inside its panel: each
// bold caption ends before its value, and the five rows (health, the date,
// the diagnosis of the widest name, the recovery time, the fitness) all stand
// within the STATUS panel, a lasting injury and a career-ending one alike.
TEST_F(ScreenCensusRecords, AnInjuredPlayersStatusReadsWholeInsideItsPanel)
{
    CPlayer* player = DATABASE::GetPlayer(s_iCensusPlayer);
    ASSERT_NE(player, nullptr);
    // The census's world reads its injuries when it plays a day; the test
    // reads the shipped ones and leaves the list as it found it.
    struct Injuries
    {
        bool read = g_InjuryTypes.size() == 0;
        Injuries()
        {
            if (read)
                CInjuryType::LoadInjuryTypes(census::BuildFolder() + QStringLiteral("/default_data/database"));
        }
        ~Injuries()
        {
            if (read)
                g_InjuryTypes.clear();
        }
    } injuries;
    ASSERT_GT(g_InjuryTypes.size(), 0) << "the shipped injuries are missing";
    // The player comes back healthy whatever fails.
    struct Kept
    {
        CPlayer* player;
        int injury = player->m_iInjuryId;
        uint16_t days = player->m_iInjuryDays;
        QDate date = player->m_dInjuryDate;
        bool severe = player->m_bSevereInjury;
        ~Kept()
        {
            player->m_iInjuryId = injury;
            player->m_iInjuryDays = days;
            player->m_dInjuryDate = date;
            player->m_bSevereInjury = severe;
        }
    } kept{player};
    const char* const rows[][2] = {{"Health", "_Health"},
                                   {"DateOfInjury", "_DateOfInjury"},
                                   {"Diagnosis", "_Diagnosis"},
                                   {"RecoveryTime", "_RecoveryTime"},
                                   {"FitnessInjured", "_FitnessInjured"}};
    const Visit page = PLAYER_SCREEN(PlayerInfoScreen);
    QStringList findings;
    InEveryLanguage(
        [&](const QString& language)
        {
            for (const bool severe : {false, true})
            {
                page.open(Screens());
                Settle();
                const QWidget* screen = Screens()->CurrentScreen();
                const QLabel* diagnosis = screen->findChild<QLabel*>(QStringLiteral("_Diagnosis"));
                ASSERT_NE(diagnosis, nullptr);
                int widest = 0;
                for (int i = 1; i < g_InjuryTypes.size(); ++i)
                    if (diagnosis->fontMetrics().horizontalAdvance(
                            g_pHelper->GetInjuryNameText(*DATABASE::GetInjuryType(i))) >
                        diagnosis->fontMetrics().horizontalAdvance(
                            g_pHelper->GetInjuryNameText(*DATABASE::GetInjuryType(widest))))
                        widest = i;
                player->m_iInjuryId = widest;
                player->m_iInjuryDays = 150;
                player->m_dInjuryDate = QDate(2013, 11, 28);
                player->m_bSevereInjury = severe;
                const QString found = PlainFindings(page);
                const QString state = language + (severe ? QStringLiteral(" career-ending ") : QStringLiteral(" "));
                if (!found.isEmpty())
                    findings << state + found;
                screen = Screens()->CurrentScreen();
                const QLabel* health = screen->findChild<QLabel*>(QStringLiteral("Health"));
                ASSERT_NE(health, nullptr);
                const QLabel* panel = nullptr;
                for (const QLabel* info : screen->findChildren<QLabel*>(QStringLiteral("info")))
                    if (info->geometry().contains(health->geometry().topLeft()))
                        panel = info;
                ASSERT_NE(panel, nullptr) << "no panel holds the health caption";
                for (const auto& [captionName, valueName] : rows)
                {
                    const QLabel* caption = screen->findChild<QLabel*>(QLatin1String(captionName));
                    const QLabel* value = screen->findChild<QLabel*>(QLatin1String(valueName));
                    ASSERT_TRUE(caption && value) << captionName;
                    if (!caption->isVisible() || !value->isVisible())
                    {
                        findings << state + QLatin1String(captionName) + QStringLiteral(" is not shown");
                        continue;
                    }
                    const int ends = caption->x() + caption->contentsRect().left() + caption->margin() +
                                     std::max(0, census::LetterIndent(*caption)) +
                                     caption->fontMetrics().horizontalAdvance(caption->text());
                    if (ends + 4 > value->x())
                        findings << state + QStringLiteral("\"%1\" ends at %2, its value \"%3\" starts at %4")
                                                .arg(caption->text())
                                                .arg(ends)
                                                .arg(value->text())
                                                .arg(value->x());
                    for (const QLabel* label : {caption, value})
                    {
                        // The letters' ink, set in the middle of the label's room
                        // as the label sets them, within that room.
                        const QRect room = label->contentsRect();
                        const QFontMetrics metrics = label->fontMetrics();
                        const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
                        const QRect ink = metrics.tightBoundingRect(label->text()).translated(0, baseline);
                        if (ink.top() < room.top() || ink.bottom() > room.bottom())
                            findings << state + QStringLiteral("%1's letters run from y %2 to %3 in a room of %4 to %5")
                                                    .arg(label->objectName())
                                                    .arg(ink.top())
                                                    .arg(ink.bottom())
                                                    .arg(room.top())
                                                    .arg(room.bottom());
                    }
                    for (const QLabel* label : {caption, value})
                        if (!panel->geometry().contains(label->geometry()))
                            findings << state + QStringLiteral("%1 (%2,%3 %4x%5) leaves the panel (bottom %6)")
                                                    .arg(label->objectName())
                                                    .arg(label->x())
                                                    .arg(label->y())
                                                    .arg(label->width())
                                                    .arg(label->height())
                                                    .arg(panel->geometry().bottom());
                }
                player->m_iInjuryId = kept.injury;
            }
        });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// A club's scout ranks the coming draft under a title that names him
// ("Rimeholt Entry Draft 2015: Einschätzung von Cole Richardson"): the title
// of a name like his stands whole in the league's news, and one of a long
// name still reads whole, in its row's tip where the list ends it short, on
// the league's home page and in the news lists.
TEST_F(ScreenCensusRecords, ADraftRankingOfAScoutWithALongNameReadsWhole)
{
    const CTeam* club = DATABASE::GetTeam(s_iClub);
    const CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
    CPersonnel* scout = nullptr;
    for (CPersonnel* staff : g_Personnel)
        if (staff->GetTeamId() == s_iClub && staff->GetRole() == CPersonnel::RoleScout)
            scout = staff;
    ASSERT_NE(scout, nullptr) << "the club has no scout";
    // The rankings leave the lists again for the visits that follow.
    struct Filed
    {
        QList<CMessage*> rankings;
        ~Filed()
        {
            for (CMessage* ranking : rankings)
                ranking->m_bDeleted = true;
        }
    } filed;
    const auto rank = [&](const char* firstName, const char* lastName) -> CMessage*
    {
        CNamePoolEntry first;
        first.m_sName = QLatin1String(firstName);
        CNamePoolEntry last;
        last.m_sName = QLatin1String(lastName);
        const auto keptFirst = scout->m_pFirstName;
        const auto keptLast = scout->m_pLastName;
        scout->m_pFirstName = &first;
        scout->m_pLastName = &last;
        const qsizetype before = g_pDatabase->Messages().size();
        PostProspectRankingNews(league, club, scout, QStringLiteral("Rimeholt Entry Draft"), {});
        scout->m_pFirstName = keptFirst;
        scout->m_pLastName = keptLast;
        if (g_pDatabase->Messages().size() == before)
            return nullptr;
        CMessage* ranking = g_pDatabase->Messages().at(g_pDatabase->Messages().size() - 1);
        if (ranking)
            filed.rankings << ranking;
        return ranking;
    };
    CMessage* usual = rank("Cole", "Richardson");
    CMessage* ranking = rank("Maximilian-Alexander", "Vandenberghe-Christiansen");
    ASSERT_NE(usual, nullptr) << "no ranking was filed";
    ASSERT_NE(ranking, nullptr) << "no ranking was filed";
    // Both are in the league's news, where the census reads them; the usual
    // one whole, without an ellipsis.
    Screens()->openRosterScreen(false);
    Screens()->openLeagueHomeScreen(false);
    Settle();
    QMap<QString, const TableItem*> rows;
    for (const QTreeWidget* list : Screens()->CurrentScreen()->findChildren<QTreeWidget*>())
        for (CMessage* message : {usual, ranking})
            for (const QTreeWidgetItem* row : list->findItems(message->GetSubject(), Qt::MatchExactly, 1))
                rows.insert(message->GetSubject(), dynamic_cast<const TableItem*>(row));
    ASSERT_TRUE(rows.contains(ranking->GetSubject())) << ranking->GetSubject().toStdString();
    ASSERT_TRUE(rows.value(usual->GetSubject())) << usual->GetSubject().toStdString();
    EXPECT_TRUE(rows.value(usual->GetSubject())->FitsItsColumn(1)) << usual->GetSubject().toStdString();
    QStringList findings;
    for (const Visit& visit :
         {Visit{"LeagueHomeScreen", [](BaseScreen* s) { s->openLeagueHomeScreen(false); }},
          Visit{"HomeScreen", [](BaseScreen* s) { s->openHomeScreen(false); }},
          Visit{"LeagueNewsScreen", [](BaseScreen* s) { s->openLeagueNewsScreen(false); }},
          Visit{"TeamNewsScreen", [](BaseScreen* s) { s->openTeamNewsScreen(false); }}})
    {
        if (const QString found = PlainFindings(visit); !found.isEmpty())
            findings << found;
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// A day of a run in the season reaches the sim page shown: its animation
// moves on a frame.
TEST_F(ScreenCensusMenus, ADayOfTheRunMovesTheSimPageOn)
{
    CLeague* league = DATABASE::GetLeague(DATABASE::GetTeam(s_iClub)->GetLeagueId());
    ASSERT_NE(league, nullptr);
    // The world's phase comes back for the visits that follow, whatever fails.
    struct Phase
    {
        CLeague* league;
        uint16_t kept;
        ~Phase() { league->SetSeasonPhase(kept); }
    } kept{league, league->GetSeasonPhase()};
    league->SetSeasonPhase(0);
    Screens()->openSimScreen();
    auto* page = qobject_cast<SimScreen*>(Screens()->CurrentScreen());
    ASSERT_NE(page, nullptr);
    const uint16_t frame = page->NextFrame();
    Screens()->updateSimScreen(QString(), league->GetId(), false);
    EXPECT_EQ(Screens()->CurrentScreen(), page);
    EXPECT_EQ(page->NextFrame(), frame % 15 + 1);
}

// The news lists set a message the manager has read apart from one still
// unread: both read on the lists' rows, on the home pages and in the news.
TEST_F(ScreenCensusMenus, TheNewsListsReadWhetherReadOrNot)
{
    QList<CMessageLink*> marked;
    bool first = true;
    for (CMessageLink* link : g_pDatabase->Links())
        if (link && !link->m_bRead)
        {
            if (!first)
            {
                link->m_bRead = true;
                marked << link;
            }
            first = false;
        }
    ASSERT_FALSE(marked.isEmpty()) << "the new game brought no news";
    QStringList findings;
    for (const Visit& visit :
         {Visit{"HomeScreen", [](BaseScreen* s) { s->openHomeScreen(false); }},
          Visit{"LeagueHomeScreen", [](BaseScreen* s) { s->openLeagueHomeScreen(false); }},
          Visit{"ManagerNewsScreen", [](BaseScreen* s) { s->openManagerNewsScreen(false); }},
          Visit{"LeagueNewsScreen", [](BaseScreen* s) { s->openLeagueNewsScreen(false); }},
          Visit{"TeamNewsScreen", [](BaseScreen* s) { s->openTeamNewsScreen(false); }}})
    {
        if (const QString found = FindingsAnew(visit); !found.isEmpty())
            findings << found;
    }
    for (CMessageLink* link : marked)
        link->m_bRead = false;
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}
