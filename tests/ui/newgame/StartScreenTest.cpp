// The main menu: where its box and buttons stand, what each button asks for,
// the way back to an open game, the starts that close it, the language
// rebuild and the web links.
#include "ui/newgame/StartScreen.h"

#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/PlatformFolders.h"
#include "core/database/ShellServices.h"
#include "core/database/SystemBrowser.h"
#include "core/sim/HistoricalGame.h"
#include "support/TestFolders.h"
#include "ui/screens/ShellState.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// Runs each test against its own folders, settings and screen size by swapping the program's
// globals in SetUp and putting them back in TearDown. The members outlive TearDown, so the last
// screen is destroyed only after the globals have been restored. m_pParent is declared after
// m_Settings, so that screen still goes before the settings object does.
class StartScreenMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Folders.Root();
        // Entries are looked up by position through the DMPT_ constants, so their order matters.
        // SetUp creates just the saves folder; the install helpers make the others they need.
        g_FolderList =
            QStringList{root, root, root + "/config", root + "/user", root + "/cust", root + "/saves"};
        QDir(root).mkpath("saves");
        // TearDown reads these back by index, so the order left, top, width, height must stay the
        // same in both places.
        m_Old = {g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight};
        // The exact rectangles in the tests hold for this screen size at the origin only.
        g_iScreenLeft = g_iScreenTop = 0;
        g_iScreenWidth = 1024;
        g_iScreenHeight = 768;
        m_pOldSettings = g_pSettings;
        // The global points at a member of the fixture, so it must be set back before the fixture
        // dies. Tests change m_Settings directly, and the menu sees it through this pointer.
        g_pSettings = &m_Settings;
        m_pOldStore = g_pDatabase;
        // A test starts with no open game. One that needs a game assigns a new DATABASE here, and
        // either the menu closes it or TearDown deletes it.
        g_pDatabase = nullptr;
        // Addresses are recorded in click order instead of reaching a real browser. The lambda
        // captures the fixture, which is why TearDown has to remove it.
        SystemBrowser::SetOpener(
            [this](const QUrl& url)
            {
                m_Opened.append(url);
                return true;
            });
    }
    void TearDown() override
    {
        SystemBrowser::SetOpener({});
        // This must come before the old pointer is put back, or the delete would hit the database
        // that was there before the test. If the menu has already closed the game the pointer is
        // null and the delete does nothing.
        delete g_pDatabase;
        g_pDatabase = m_pOldStore;
        g_pSettings = m_pOldSettings;
        g_iScreenLeft = m_Old[0];
        g_iScreenTop = m_Old[1];
        g_iScreenWidth = m_Old[2];
        g_iScreenHeight = m_Old[3];
        g_FolderList = m_OldFolders;
        // The close tests set this height to 0, so it is reset for whatever runs next.
        g_usUpperAreaHeight = kUpperAreaFullHeight;
    }

    // The parent owns the screen, so callers must not delete it. A second call replaces the parent
    // and destroys the earlier screen with it, which leaves old screen, box and button pointers
    // dangling. Settings, folders and installed sets that a test wants reflected at construction
    // have to be in place before the call.
    StartScreen* Make()
    {
        m_pParent = std::make_unique<QWidget>();
        return new StartScreen(m_pParent.get());
    }
    // The search goes through all descendants, so it finds buttons inside the box as well as those
    // directly on the screen. It returns null for an unknown name, and many callers use the result
    // unchecked.
    static QPushButton* Button(const StartScreen* screen, const char* name)
    {
        return screen->findChild<QPushButton*>(QLatin1String(name));
    }
    // Ask again after UpdateScreen, since the rebuild puts a different label in place of the
    // earlier one.
    static QLabel* Box(const StartScreen* screen)
    {
        return screen->findChild<QLabel*>(QLatin1String(StartScreen::kBox));
    }
    // "Historical.quick" with a continents file of this program.
    void InstallHistoricalSet()
    {
        QDir().mkpath(g_FolderList.at(DMPT_USER) + "/quickstart_games/Historical.quick");
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on and then
        // fails on its own expectations.
        ASSERT_TRUE(
            SaveGameFile(g_FolderList.at(DMPT_USER) + "/quickstart_games/Historical.quick/continents.dat",
                         [](QDataStream& out)
                         {
                             // The stream is read back in the order written: the version text
                             // first, then two numbers whose qint32 type fixes their width at four
                             // bytes.
                             out << DATABASE::DatabaseVersionText() << qint32(2) << qint32(0);
                             return true;
                         }));
    }

    // A database folder as the installation holds it: its description file is
    // what the listing looks for.
    void InstallDatabase()
    {
        QDir(g_FolderList.at(DMPT_DATA)).mkpath("database/World");
        ASSERT_TRUE(SaveGameFile(g_FolderList.at(DMPT_DATA) + "/database/World/master_info.dat",
                                 [](QDataStream& out)
                                 {
                                     out << QStringLiteral("World") << QStringLiteral("Us") << QStringLiteral("A world");
                                     return true;
                                 }));
    }

    TestFolders m_Folders;
    QStringList m_OldFolders;
    std::array<int, 4> m_Old{};
    CSettings m_Settings;
    CSettings* m_pOldSettings = nullptr;
    DATABASE* m_pOldStore = nullptr;
    std::unique_ptr<QWidget> m_pParent;
    QList<QUrl> m_Opened;
};

TEST_F(StartScreenMenu, OnA1024By768ScreenTheBoxAndTheExitStandWhereTheSkinExpectsThem)
{
    StartScreen* screen = Make();
    EXPECT_EQ(screen->objectName(), "StartScreen");
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 1024, 768));
    ASSERT_NE(Box(screen), nullptr);
    // The box is centred across the screen: (1024 - 367) / 2 gives 328 after rounding down.
    EXPECT_EQ(Box(screen)->geometry(), QRect(328, 41, 367, 585));
    // The exit touches the right edge, as 927 + 97 = 1024.
    EXPECT_EQ(Button(screen, StartScreen::kExit)->geometry(), QRect(927, 0, 97, 33));
    // Main buttons are placed relative to the box, so x = 0 with width 367 spans it fully. The
    // link row below uses screen coordinates: its y of 626 is the box's 41 + 585.
    EXPECT_EQ(Button(screen, StartScreen::kContinue)->geometry(), QRect(0, 200, 367, 43));
    EXPECT_EQ(Button(screen, StartScreen::kPreferences)->geometry(), QRect(0, 508, 367, 43));
    EXPECT_EQ(Button(screen, "button_website")->geometry(), QRect(303, 626, 106, 31));
    EXPECT_EQ(Button(screen, "button_manual")->geometry(), QRect(621, 626, 106, 31));
    EXPECT_EQ(Button(screen, "start_screen_manual_button")->geometry(), QRect(621, 626, 32, 31));
    // Centred and resting on the lower edge: (1024 - 600) / 2 = 212 and 752 + 16 = 768.
    EXPECT_EQ(screen->VersionLabel()->geometry(), QRect(212, 752, 600, 16));
    EXPECT_TRUE(screen->VersionLabel()->text().startsWith("Version 1.7 Build 36, "));
    for (const char* name : {StartScreen::kContinue, StartScreen::kLoad, StartScreen::kModern,
                             StartScreen::kCustom, StartScreen::kQuickstart, StartScreen::kPreferences})
        EXPECT_TRUE(Button(screen, name)->text().isEmpty()) << name << ": the skin names the main buttons";
    EXPECT_EQ(Button(screen, "button_forum")->text(), "FORUMS");
    // isHidden is used because the parent is never shown, so isVisible would be false for every
    // button and tell nothing.
    EXPECT_TRUE(Button(screen, StartScreen::kDatabase)->isHidden());
    EXPECT_FALSE(screen->grab().isNull());
}

// After Preferences (a language change rebuilds the box) nothing moves: the
// main buttons stay where the player saw them and the link row stays at the
// box's lower edge.
TEST_F(StartScreenMenu, ARebuildKeepsTheBoxAndTheLinkRowWhereTheyStood)
{
    // With a last game recorded, Continue starts out enabled, so the check after the rebuild can
    // notice if that state is lost.
    m_Settings.m_sLastGameName = "Saved.lg";
    StartScreen* screen = Make();
    QLabel* first = Box(screen);
    // Positions are copied as values before UpdateScreen, because the widgets they come from may
    // not survive it.
    const QRect box = first->geometry();
    const QPoint website = Button(screen, "button_website")->pos();
    const QPoint credits = Button(screen, "start_screen_credits_button")->pos();
    const QRect preferences = Button(screen, StartScreen::kPreferences)->geometry();
    screen->UpdateScreen();
    QLabel* rebuilt = Box(screen);
    ASSERT_NE(rebuilt, nullptr);
    // Only the addresses are compared here; the old label must not be dereferenced after the
    // rebuild.
    EXPECT_NE(rebuilt, first);
    EXPECT_EQ(rebuilt->geometry(), box);
    EXPECT_EQ(rebuilt->geometry(), QRect(328, 41, 367, 585));
    EXPECT_FALSE(rebuilt->isHidden());
    EXPECT_EQ(Button(screen, "button_website")->pos(), website);
    // QRect::bottom() is the last row inside the rectangle, 41 + 585 - 1 = 625, so the row starts
    // one below it at 626.
    EXPECT_EQ(Button(screen, "button_website")->y(), rebuilt->geometry().bottom() + 1);
    EXPECT_EQ(Button(screen, "start_screen_credits_button")->pos(), credits);
    EXPECT_EQ(Button(screen, StartScreen::kPreferences)->geometry(), preferences);
    EXPECT_TRUE(Button(screen, StartScreen::kContinue)->isEnabled()) << "the same rule as at construction";
    // The logo must be replaced or kept, not added again; a second one would make this 2.
    EXPECT_EQ(screen->findChildren<QLabel*>(QLatin1String(StartScreen::kMakerLogo)).size(), 1);
    EXPECT_EQ(Button(screen, "button_website")->text(), "WEBSITE");
}

TEST_F(StartScreenMenu, ContinueIsOffWithoutALastGameAndLoadsItWithOne)
{
    StartScreen* screen = Make();
    EXPECT_FALSE(Button(screen, StartScreen::kContinue)->isEnabled());

    m_Settings.m_sLastGameName = "Saved.lg";
    // The screen is made anew after the setting changes, as the test is about the state a fresh
    // menu starts in. The pointer from the first Make is dead from here on.
    screen = Make();
    QSignalSpy resume(screen, &StartScreen::loadGame);
    QSignalSpy back(screen, &StartScreen::closeStartScreenFromGamme);
    Button(screen, StartScreen::kContinue)->click();
    ASSERT_EQ(resume.count(), 1);
    EXPECT_EQ(resume.at(0).at(0).toString(), "Saved.lg");
    // Loading and going back exclude each other, so both Continue tests watch both signals.
    EXPECT_EQ(back.count(), 0);
}

TEST_F(StartScreenMenu, ContinueGoesBackToAnOpenGameInsteadOfLoading)
{
    m_Settings.m_sLastGameName = "Saved.lg";
    // Both conditions hold at once, a recorded last game and an open one, and the open one has to
    // win.
    g_pDatabase = new DATABASE("Open");
    StartScreen* screen = Make();
    QSignalSpy resume(screen, &StartScreen::loadGame);
    QSignalSpy back(screen, &StartScreen::closeStartScreenFromGamme);
    Button(screen, StartScreen::kContinue)->click();
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(resume.count(), 0);
    EXPECT_NE(g_pDatabase, nullptr) << "the game stays open";
}

// One way to start a game that must close the open one. The button is given by object name,
// rebuilt chooses whether UpdateScreen runs before the click, and historical decides which of the
// two dialog signals is expected.
struct CloseCase
{
    const char* name;
    const char* button;
    bool rebuilt;
    bool historical;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of CloseCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}
class StartScreenCloses : public StartScreenMenu, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(StartScreenCloses, TheOpenGameBeforeItsDialogOpens)
{
    const CloseCase& c = GetParam();
    // Needed for the historical button to be offered, and done before Make because the menu
    // decides that when it is built. The custom cases do not depend on it.
    InstallHistoricalSet();
    StartScreen* screen = Make();
    // The rebuilt cases click a button that UpdateScreen created, which checks that the rebuild
    // connects its buttons as construction does.
    if (c.rebuilt)
        screen->UpdateScreen();
    g_pDatabase = new DATABASE("Open");
    // A value other than the full height, so that the reset made while closing can be observed.
    g_usUpperAreaHeight = 0;
    QSignalSpy historical(screen, &StartScreen::openStartHistoricalDialog);
    QSignalSpy fictional(screen, &StartScreen::openStartFictionalDialog);
    // Starting from true makes the check strict: it turns false only if a dialog signal arrives
    // and the database is already gone at that moment. No signal, or one sent before the close,
    // leaves it true and fails the test.
    bool openWhenAsked = true;
    QObject::connect(screen, &StartScreen::openStartHistoricalDialog,
                     [&] { openWhenAsked = g_pDatabase != nullptr; });
    QObject::connect(screen, &StartScreen::openStartFictionalDialog,
                     [&] { openWhenAsked = g_pDatabase != nullptr; });
    Button(screen, c.button)->click();
    EXPECT_EQ(g_pDatabase, nullptr);
    EXPECT_FALSE(openWhenAsked);
    EXPECT_EQ(g_usUpperAreaHeight, kUpperAreaFullHeight);
    // Both counts are checked in every case, so a button that opened the wrong dialog, or both,
    // would fail.
    EXPECT_EQ(historical.count(), c.historical ? 1 : 0);
    EXPECT_EQ(fictional.count(), c.historical ? 0 : 1);
}

// The last argument turns each name into the test's suffix, such as "CustomRebuilt". Names must
// therefore be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Starts, StartScreenCloses,
                         ::testing::Values(CloseCase{"Historical", StartScreen::kHistorical, false, true},
                                           CloseCase{"Custom", StartScreen::kCustom, false, false},
                                           CloseCase{"HistoricalRebuilt", StartScreen::kHistorical, true,
                                                     true},
                                           CloseCase{"CustomRebuilt", StartScreen::kCustom, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartScreenMenu, TheOtherButtonsAskTheScreenManagerAndLeaveAnOpenGameOpen)
{
    // These buttons ask for a dialog or screen and close nothing themselves, so the game opened
    // here must still be there after all six clicks.
    g_pDatabase = new DATABASE("Open");
    StartScreen* screen = Make();
    QSignalSpy name(screen, &StartScreen::openEnterGameNameDialog);
    QSignalSpy load(screen, &StartScreen::openLoadGameDialog);
    QSignalSpy sets(screen, &StartScreen::openLoadQuickstartDialog);
    QSignalSpy preferences(screen, &StartScreen::openSettingsScreen);
    QSignalSpy quit(screen, &StartScreen::openCloseGameDialog);
    QSignalSpy credits(screen, &StartScreen::openCreditsScreen);
    Button(screen, StartScreen::kModern)->click();
    Button(screen, StartScreen::kLoad)->click();
    Button(screen, StartScreen::kQuickstart)->click();
    Button(screen, StartScreen::kPreferences)->click();
    Button(screen, StartScreen::kExit)->click();
    Button(screen, "button_credits")->click();
    ASSERT_EQ(name.count(), 1);
    EXPECT_EQ(name.at(0).at(0).toString(), "Enter a name for the game ...");
    EXPECT_EQ(name.at(0).at(2).toString(), "OK");
    EXPECT_EQ(name.at(0).at(3).toString(), "CANCEL");
    ASSERT_EQ(load.count(), 1);
    EXPECT_EQ(load.at(0).at(0).toString(), "Load Game");
    EXPECT_EQ(sets.count(), 1);
    EXPECT_EQ(preferences.count(), 1);
    EXPECT_EQ(quit.count(), 1);
    EXPECT_EQ(credits.count(), 1);
    EXPECT_NE(g_pDatabase, nullptr);
}

TEST_F(StartScreenMenu, EachLinkReachesTheBrowserWithItsAddress)
{
    {
        // The inner block destroys the settings object before the screen is made, and its
        // destructor writes any pending values, so the links find them.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, PlatformFolders::OrganisationName(),
                           PlatformFolders::ApplicationName());
        settings.setValue("Links/Manual", "https://mirror.example/manual");
        settings.setValue("Links/Forum", "http://plain.example/forum");
    }
    StartScreen* screen = Make();
    Button(screen, "button_website")->click();
    Button(screen, "button_forum")->click();
    Button(screen, "button_manual")->click();
    ASSERT_EQ(m_Opened.size(), 3);
    // The entries follow the click order: website, forum, manual. The website has no setting of
    // its own here and falls back to its built-in page.
    EXPECT_EQ(m_Opened.at(0), SystemBrowser::PageUrl(SystemBrowser::Page::Website));
    EXPECT_EQ(m_Opened.at(0).scheme(), "https");
    EXPECT_EQ(m_Opened.at(1).scheme(), "https") << "a setting that is not a secure address is not taken";
    // The http setting is dropped as a whole rather than upgraded: the scheme is https, but the
    // host is not the configured one. The manual's https setting is taken unchanged.
    EXPECT_NE(m_Opened.at(1).host(), "plain.example");
    EXPECT_EQ(m_Opened.at(2), QUrl("https://mirror.example/manual"));
}

TEST_F(StartScreenMenu, TheHistoricalStartShowsOnlyWithItsSetInstalled)
{
    StartScreen* screen = Make();
    EXPECT_TRUE(Button(screen, StartScreen::kHistorical)->isHidden());
    QDir().mkpath(g_FolderList.at(DMPT_USER) + "/quickstart_games/Historical.quick");
    // The file exists but has no bytes, so the next check shows that its presence alone does not
    // make the set available.
    QFile empty(g_FolderList.at(DMPT_USER) + "/quickstart_games/Historical.quick/continents.dat");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_FALSE(HistoricalSetAvailable()) << "an empty continents file is not readable";
    // Writes real content over the empty file. The menu is then made again, since the first one
    // was built without the set.
    InstallHistoricalSet();
    screen = Make();
    EXPECT_FALSE(Button(screen, StartScreen::kHistorical)->isHidden());
}

TEST_F(StartScreenMenu, AStartUnderABlankNameClosesTheOpenGameAndSaysWhy)
{
    g_pDatabase = new DATABASE("Open");
    StartScreen* screen = Make();
    // Both signals write to one list, so the comparison checks their order as well as their
    // content. The dialog must close before the message opens.
    QStringList order;
    QObject::connect(screen, &StartScreen::closeDialog, [&] { order << "close"; });
    QObject::connect(screen, &StartScreen::openMessageDialog,
                     [&](QString title, QString text, QString ok, QString cancel, QString help)
                     { order << title + "|" + text + "|" + ok + "|" + cancel + "|" + help; });
    QSignalSpy leagues(screen, &StartScreen::openSelectLeaguesDialog);
    // Three spaces count as no name. The open game is closed even though the new one is refused,
    // no league selection follows and nothing is left in the saves folder.
    screen->LoadModernGame("   ", QString(), 0);
    EXPECT_EQ(order, (QStringList{"close", "Error!|Invalid Game Name! A game needs a name: its folder and its place "
                                           "in the list of saved games take it.|OK||"}));
    EXPECT_EQ(g_pDatabase, nullptr);
    EXPECT_EQ(leagues.count(), 0);
    EXPECT_TRUE(
        QDir(g_FolderList.at(DMPT_SAVES)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
TEST_F(StartScreenMenu, WithoutADatabaseTheDatabaseStartStaysHidden)
{
    StartScreen* screen = Make();
    ASSERT_NE(Button(screen, StartScreen::kDatabase), nullptr);
    EXPECT_TRUE(Button(screen, StartScreen::kDatabase)->isHidden());
    // The hidden button takes no room: the box keeps the size it has with the preferences as its
    // last button.
    EXPECT_EQ(Box(screen)->geometry(), QRect(328, 41, 367, 585));
}

// The start from a database is offered once the installation holds one: its
// button below the preferences, the box grown to hold it whole and the link
// row at the box's lower edge, at construction and after a rebuild.
TEST_F(StartScreenMenu, AnInstalledDatabaseShowsItsStartBelowThePreferences)
{
    InstallDatabase();
    StartScreen* screen = Make();
    QPushButton* button = Button(screen, StartScreen::kDatabase);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isHidden());
    // The preferences end at 508 + 43 = 551, and a gap of 7 puts this button at 558.
    EXPECT_EQ(button->geometry(), QRect(0, 558, 367, 43));
    // The box grows by the button and its gap, 43 + 7 = 50, from 585 to 635. It moves up by half
    // of that, from 41 to 16, so its middle stays put. Its lower edge is then 16 + 635 = 651,
    // where the link row begins.
    EXPECT_EQ(Box(screen)->geometry(), QRect(328, 16, 367, 635));
    EXPECT_EQ(Button(screen, "button_website")->geometry(), QRect(303, 651, 106, 31));
    QSignalSpy opened(screen, &StartScreen::openNewGameDialog);
    button->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_FALSE(opened.at(0).at(0).toBool());
    EXPECT_FALSE(screen->grab().isNull());
}

TEST_F(StartScreenMenu, ARebuiltBoxKeepsTheDatabaseStart)
{
    InstallDatabase();
    StartScreen* screen = Make();
    screen->UpdateScreen();
    QLabel* rebuilt = Box(screen);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->geometry(), QRect(328, 16, 367, 635)) << "where the box stood before";
    // The search starts at the rebuilt box and not at the screen, so a button left over from the
    // old box cannot satisfy it.
    auto* button = rebuilt->findChild<QPushButton*>(QLatin1String(StartScreen::kDatabase));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(Button(screen, "button_website")->pos(), QPoint(303, 651));
    QSignalSpy opened(screen, &StartScreen::openNewGameDialog);
    button->click();
    // Exactly one signal shows that the new button is connected, and connected only once.
    EXPECT_EQ(opened.size(), 1);
}
} // namespace
