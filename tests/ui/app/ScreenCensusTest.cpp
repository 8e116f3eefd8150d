// Every screen and dialog the program opens, as a player meets it in the
// shipped world: each text readable against what is drawn behind it, whole
// in its room (or cut on purpose with the whole text in the tool tip), and
// nothing outside the window. One table, every screen; a finding names the
// screen, the widget and its text.
#include "ui/app/CensusShell.h"

#include "app/Navigator.h"
#include "app/UpperArea.h"
#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/game/ComplexMenuDialog.h"
#include "ui/game/SimMenuDialog.h"
#include "ui/game/live/GameMenuBox.h"
#include "ui/game/live/GameScreen.h"
#include "ui/widgets/GameFlagLabel.h"
#include "ui/newgame/StartGameDialog.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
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

#define SCREEN(slot)                                                                                         \
    Visit                                                                                                    \
    {                                                                                                        \
#slot, [](BaseScreen * s) { s->open##slot(false); }                                                  \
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
    SCREEN(PlayerInfoScreen),
    SCREEN(PlayerSeasonstatsScreen),
    SCREEN(PlayerCareerstatsScreen),
    SCREEN(PlayerScoutingScreen),
    SCREEN(PlayerRatingsScreen),
    SCREEN(PlayerContractScreen),
    SCREEN(PlayerEditScreen),
    SCREEN(PlayerHistoryScreen),
    SCREEN(PersonalEditScreen),
    SCREEN(LeagueEditScreen),
    SCREEN(TeamEditScreen),
    SCREEN(TradeOfferScreen),
    SCREEN(SearchScreen),
    SCREEN(TeamStaffScreen),
    SCREEN(TrainingScreen),
    SCREEN(ScoutingScreen),
    SCREEN(LeagueInfoScreen),
    SCREEN(DraftScreen),
    SCREEN(StaffInfoScreen),
    SCREEN(NextSeasonScreen),
    SCREEN(ManagerOptionsScreen),
    SCREEN(ContractOfferScreen),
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
    SCREEN(DraftLogScreen),
    SCREEN(BoxscoreScreen),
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
    {"RosterLimitDialog", [](BaseScreen* s) { s->openRosterLimitDialog(1, g_iCurrentTeamId); }},
    {"DoneDialog", [](BaseScreen* s) { s->openDoneDialog(0); }},
    {"AddScoutJobDialog",
     [](BaseScreen* s)
     {
         for (const CPersonnel* staff : g_Personnel)
             if (staff->GetTeamId() == g_iCurrentTeamId && staff->GetRole() == CPersonnel::RoleScout)
             {
                 s->openAddScoutJobDialog(staff->m_iId);
                 return;
             }
     }},
    {"ExpandLeagueDialog", [](BaseScreen* s) { s->openExpandLeagueDialog(g_usSelectedLeagueId); }},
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

// The shipped world's current season with the manager at the major league's
// club of the longest name, so that names meet the fixed rooms at their worst.
class ScreenCensus : public census::Shell, public ::testing::WithParamInterface<Visit>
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
        g_iCurrentTeamId = s_iClub;
        const CTeam* club = DATABASE::GetTeam(s_iClub);
        g_usSelectedLeagueId = static_cast<uint16_t>(club->GetLeagueId());
        for (const CPlayer* player : g_Players)
            if (player->GetTeamId() == s_iClub)
            {
                g_iSelectedPlayer = player->m_iId;
                break;
            }
        for (const CPersonnel* staff : g_Personnel)
            if (staff->GetTeamId() == s_iClub && !staff->m_bHumanManager)
            {
                g_iSelectedPersonnel = staff->m_iId;
                break;
            }
    }

    static inline int s_iClub = -1;
};

using ScreenCensusDialogs = ScreenCensus;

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

// Whether anything listens to a signal of an object.
class CensusSignalPeek : public QObject
{
public:
    bool IsConnected(const QMetaMethod& signal) const { return isSignalConnected(signal); }
};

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
};

// Every signal a screen declares reaches the screen manager, the top bar or
// a widget of its own: a request that reaches nothing is a click the player
// makes in vain.
TEST_P(ScreenCensus, ConnectsEverySignal)
{
    GetParam().open(Screens());
    Settle();
    QWidget* screen = Screens()->CurrentScreen();
    ASSERT_NE(screen, nullptr);
    const QMetaObject* meta = screen->metaObject();
    QStringList loose;
    QStringList mended;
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
        const bool connected =
            static_cast<const CensusSignalPeek*>(static_cast<QObject*>(screen))->IsConnected(method);
        if (!connected && !known)
            loose << name;
        else if (connected && known)
            mended << name;
    }
    EXPECT_TRUE(loose.isEmpty()) << "reaches nothing: " << loose.join(", ").toStdString();
    EXPECT_TRUE(mended.isEmpty()) << "connected now, remove from kLooseSignals: "
                                  << mended.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCensus, ::testing::ValuesIn(kCensusScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ScreenCensusDialogs, ReadsWhole)
{
    Screens()->openHomeScreen(false);
    Tour(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Dialogs, ScreenCensusDialogs, ::testing::ValuesIn(kCensusGameDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ScreenCensusBeforeAGame, ReadsWhole)
{
    Tour(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Start, ScreenCensusBeforeAGame, ::testing::ValuesIn(kCensusStartVisits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ScreenCensusNewGame, ReadsWhole)
{
    Tour(GetParam());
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
    EXPECT_GE(live->findChildren<GameFlagLabel*>().size(), 10) << "a period's markers are on the rink";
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
    EXPECT_TRUE(findings.contains(QStringLiteral("\"WILLOW HEIGHTS ICE DOGS\": cut off"))) << findings.toStdString();
    EXPECT_TRUE(table->headerItem()->text(0).endsWith(QChar(0x2026))) << table->headerItem()->text(0).toStdString();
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
