/*
 * Runs the same checks over the four post-game popups, which differ only in the kind given to the
 * fixture's Make. Tables of cases feed the parameterized tests: one row per popup and tab, per
 * unusable game reference, and per way of closing. Signals are watched with spies, both the one
 * that is expected and those that must stay silent. Tests that close a popup let it delete itself
 * and must deliver the deferred deletion by hand; the others own the popup and delete it.
 */
#include "PostGamePopupFixture.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <ostream>

// The frame the four post-game popups share: the header line, the tab strip
// and what a tab does, and a selection that names no league game.

// The requests for the pages of the game, by the tabs.
const char* const kReport = SIGNAL(openGameReportScreen(GameRef));
// Kept as SIGNAL texts, so that a table row can hold one, a spy can be built from it and two can
// be compared with qstrcmp.
const char* const kPlayerStats = SIGNAL(openGameReportPlayerstatsScreen(GameRef));
const char* const kGameStats = SIGNAL(openGameReportGamestatsScreen(GameRef));
const char* const kPlayByPlay = SIGNAL(openGameReportPbPScreen(GameRef));
const char* const kFinal = SIGNAL(openGameFinalScreen(GameRef));

// One tab of one popup. The tab number is used as the index into Tabs(), as the index of the label
// and as the factor of the tab's x position, so the three orders must agree.
struct TabCase
{
    const char* name;
    PostGamePopupFixture::Kind kind;
    int tab; // 0 Game Report, 1 Player Stats, 2 Game Stats, 3 Play by Play
    // The signal the tab sends (as SIGNAL names it); null for the popup's own tab.
    const char* signal;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TabCase. Without it a failure would print the bytes of the struct.
void PrintTo(const TabCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostGamePopupTabs : public PostGamePopupFixture, public ::testing::WithParamInterface<TabCase>
{
};

TEST_P(PostGamePopupTabs, OwnTabIsPressedEveryOtherClosesThePopupAndAsksForItsPage)
{
    const TabCase& c = GetParam();
    // A QPointer turns null when the popup is deleted, which the last check relies on. An owning
    // pointer would delete the popup a second time.
    QPointer<PostGamePopup> popup = Make(c.kind);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->show();
    ASSERT_EQ(popup->Tabs().size(), 4);
    QPushButton* tab = popup->Tabs()[c.tab];
    const char* labels[] = {"Game Report", "Player Stats", "Game Stats", "Play by Play"};
    EXPECT_EQ(tab->text(), QLatin1String(labels[c.tab]));
    // Tabs are 100 wide and start at x 25, so Game Stats, tab 2, stands at 25 + 200 = 225.
    EXPECT_EQ(tab->geometry(), QRect(25 + 100 * c.tab, 65, 100, 30));
    if (!c.signal)
    {
        EXPECT_EQ(tab->objectName(), QLatin1String(PostGamePopup::kTabDown));
        EXPECT_FALSE(tab->isEnabled());
        // The popup's own tab is disabled and closes nothing, so WA_DeleteOnClose never takes
        // effect and the popup is deleted here.
        delete popup.data();
        return;
    }
    EXPECT_EQ(tab->objectName(), QLatin1String(PostGamePopup::kTab));
    EXPECT_TRUE(tab->isEnabled());
    QSignalSpy asked(popup.data(), c.signal);
    // Holds a spy for each of the six page signals but the expected one, so five. openGameScreen
    // and kFinal are in no row of the table and must stay silent for every tab.
    std::vector<std::unique_ptr<QSignalSpy>> others;
    for (const char* signal :
         {kReport, kPlayerStats, kGameStats, kPlayByPlay, kFinal, SIGNAL(openGameScreen())})
        if (qstrcmp(signal, c.signal) != 0)
            others.push_back(std::make_unique<QSignalSpy>(popup.data(), signal));
    // Closing only posts the deletion, so the popup and its spies can still be read until the
    // posted events are sent below.
    tab->click();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).value<GameRef>(), Played()) << "the next page is of the same game";
    for (const auto& other : others)
        EXPECT_EQ(other->count(), 0);
    EXPECT_FALSE(popup->isVisible());
    // No event loop runs in the test, so a deferred deletion would stay in the queue; this
    // delivers it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull()) << "a closed popup is deleted";
}

// Four popups by four tabs give 16 rows. Three of them have a null signal; the final screen has no
// tab of its own, so all four of its tabs lead elsewhere.
const TabCase kTabCases[] = {
    {"FinalGameReport", PostGamePopupFixture::Final, 0, kReport},
    {"FinalPlayerStats", PostGamePopupFixture::Final, 1, kPlayerStats},
    {"FinalGameStats", PostGamePopupFixture::Final, 2, kGameStats},
    {"FinalPlayByPlay", PostGamePopupFixture::Final, 3, kPlayByPlay},
    {"PlayerstatsGameReport", PostGamePopupFixture::Playerstats, 0, kReport},
    {"PlayerstatsOwn", PostGamePopupFixture::Playerstats, 1, nullptr},
    {"PlayerstatsGameStats", PostGamePopupFixture::Playerstats, 2, kGameStats},
    {"PlayerstatsPlayByPlay", PostGamePopupFixture::Playerstats, 3, kPlayByPlay},
    {"GamestatsGameReport", PostGamePopupFixture::Gamestats, 0, kReport},
    {"GamestatsPlayerStats", PostGamePopupFixture::Gamestats, 1, kPlayerStats},
    {"GamestatsOwn", PostGamePopupFixture::Gamestats, 2, nullptr},
    {"GamestatsPlayByPlay", PostGamePopupFixture::Gamestats, 3, kPlayByPlay},
    {"PlayByPlayGameReport", PostGamePopupFixture::PlayByPlay, 0, kReport},
    {"PlayByPlayPlayerStats", PostGamePopupFixture::PlayByPlay, 1, kPlayerStats},
    {"PlayByPlayGameStats", PostGamePopupFixture::PlayByPlay, 2, kGameStats},
    {"PlayByPlayOwn", PostGamePopupFixture::PlayByPlay, 3, nullptr},
};
// The row's name becomes the end of the test's name, so it must be unique in the table and free of
// spaces and dashes.
INSTANTIATE_TEST_SUITE_P(Strip, PostGamePopupTabs, ::testing::ValuesIn(kTabCases),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return info.param.name; });

class PostGamePopupFrame : public PostGamePopupFixture
{
};

TEST_F(PostGamePopupFrame, HeaderNamesTheAwayClubFirstWithTheFinalAsPlainText)
{
    // Different numbers for the two sides, so that a swapped score would show: away first gives "2
    // : 4".
    Game().m_iAwayGoals = 2;
    Game().m_iHomeGoals = 4;
    for (Kind kind : {Final, Playerstats, Gamestats, PlayByPlay})
    {
        std::unique_ptr<PostGamePopup> popup(Make(kind));
        ASSERT_TRUE(popup->HasGame());
        QLabel* header = popup->HeaderLabel();
        const QString full = QStringLiteral("Away <b>Town</b> - Home City  2 : 4");
        // The header may be shortened to fit, in which case the whole line is in the tooltip, so
        // either place will do. The away club's name carries <b> tags to prove that they appear as
        // typed.
        EXPECT_TRUE(header->text() == full || header->toolTip() == full) << header->text().toStdString();
        EXPECT_EQ(header->textFormat(), Qt::PlainText) << "a club's name never reads as markup";
        EXPECT_EQ(header->objectName(), QStringLiteral("header"));
        EXPECT_EQ(popup->objectName(), QStringLiteral("StandingsScreen"));
        EXPECT_EQ(popup->geometry(), QRect(0, 154, 1280, 614)) << "the screen area";
        // Grabbing renders the popup without showing it, so its painting is exercised as well.
        EXPECT_FALSE(popup->grab().isNull());
    }
}

TEST_F(PostGamePopupFrame, AGameWithoutGoalsShowsNoughtToNought)
{
    // One-letter names fit the header, so the label itself can be compared, with no shortening to
    // allow for.
    m_pAway->m_sName = QStringLiteral("A");
    m_pHome->m_sName = QStringLiteral("H");
    std::unique_ptr<PostGamePopup> popup(Make(Final));
    EXPECT_EQ(popup->HeaderLabel()->text(), QStringLiteral("A - H  0 : 0"));
}

// The header line stands beside the tab strip, never under it; long club names
// give way to the abbreviations there, the whole line kept as the tooltip.
TEST_F(PostGamePopupFrame, HeaderStandsBesideTheTabsAndShortensLongNames)
{
    // Only the away club's name is too long, yet both clubs change to abbreviations: the header
    // reads "AWY - HOM", not a mix of the two forms.
    m_pAway->m_sName = QStringLiteral("Lantern Rapids Penguins of the Northern Shore");
    Game().m_iAwayGoals = 3;
    for (Kind kind : {Final, Playerstats, Gamestats, PlayByPlay})
    {
        std::unique_ptr<PostGamePopup> popup(Make(kind));
        QLabel* header = popup->HeaderLabel();
        for (const QPushButton* tab : popup->Tabs())
            EXPECT_FALSE(header->geometry().intersects(tab->geometry())) << tab->text().toStdString();
        EXPECT_EQ(header->text(), QStringLiteral("AWY - HOM  3 : 0"));
        EXPECT_EQ(header->toolTip(),
                  QStringLiteral("Lantern Rapids Penguins of the Northern Shore - Home City  3 : 0"));
    }
}

// A game reference with one part that does not fit a league game. The order of the fields here is
// league, game, competition, which is not the order in which GameRef takes them.
struct SelectionCase
{
    const char* name;
    int league; // -1 the fixture's league
    int game;
    int competition;
};
void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostGamePopupSelection : public PostGamePopupFixture,
                               public ::testing::WithParamInterface<SelectionCase>
{
};

TEST_P(PostGamePopupSelection, AReferenceThatNamesNoLeagueGameShowsDashes)
{
    const SelectionCase& c = GetParam();
    // The league's id is known only once the fixture exists, so the table writes -1 for it and it
    // is filled in here. Competition comes before game in GameRef: the first row becomes {league,
    // 0, kGameIndex}.
    const GameRef asked{c.league < 0 ? m_pLeague->m_iId : c.league, c.competition, c.game};
    for (Kind kind : {Final, Playerstats, Gamestats, PlayByPlay})
    {
        std::unique_ptr<PostGamePopup> popup(Make(kind, asked));
        EXPECT_FALSE(popup->HasGame());
        EXPECT_EQ(popup->HeaderLabel()->text(), QStringLiteral("-"));
        // Rendering must also cope with a popup that has no game behind it.
        EXPECT_FALSE(popup->grab().isNull());
        EXPECT_EQ(popup->Tabs().size(), 4);
    }
    GameFinalScreen final(nullptr, asked);
    // value(0) yields an empty string when no text is found, so a missing score fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(RowTexts(&final, "scoreboardBig", 195, 0).value(0).simplified(), QStringLiteral("- : -"));
}

// Each row spoils one part and keeps the others usable: a competition of 0 instead of -1, an index
// beyond either end of the schedule, or a league id the world does not have.
const SelectionCase kSelections[] = {
    {"CompetitionGame", -1, BoxscoreFixture::kGameIndex, 0},
    {"IndexPastTheSchedule", -1, 5, -1},
    {"NegativeIndex", -1, -1, -1},
    {"NoSuchLeague", 77, BoxscoreFixture::kGameIndex, -1},
};
INSTANTIATE_TEST_SUITE_P(Invalid, PostGamePopupSelection, ::testing::ValuesIn(kSelections),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// Every report page can be left where it stands: its close button, Escape and
// Enter close it and ask for no other page.
struct CloseCase
{
    const char* name;
    int key; // 0 the close button
};
void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostGamePopupClose : public PostGamePopupFixture, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(PostGamePopupClose, TheReportClosesWithoutAskingForAnotherPage)
{
    for (Kind kind : {Final, Playerstats, Gamestats, PlayByPlay})
    {
        // A new popup for each kind, held by QPointer because closing it has to delete it.
        QPointer<PostGamePopup> popup = Make(kind);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->show();
        ASSERT_NE(popup->CloseButton(), nullptr);
        // The button's whole rectangle must lie in the popup; one that is cut off at an edge
        // fails.
        EXPECT_TRUE(popup->rect().contains(popup->CloseButton()->geometry())) << kind;
        EXPECT_FALSE(popup->CloseButton()->toolTip().isEmpty());
        std::vector<std::unique_ptr<QSignalSpy>> pages;
        // All six page signals are watched, since closing must ask for none of them.
        for (const char* signal :
             {kReport, kPlayerStats, kGameStats, kPlayByPlay, kFinal, SIGNAL(openGameScreen())})
            pages.push_back(std::make_unique<QSignalSpy>(popup.data(), signal));
        if (GetParam().key == 0)
            popup->CloseButton()->click();
        else
        {
            // The key reaches the page from the widget of it that has the focus.
            QKeyEvent press(QEvent::KeyPress, GetParam().key, Qt::NoModifier);
            // For the play-by-play page the last tab is its own, disabled one, so the key has to
            // reach the page from there too. sendEvent returns after delivery, so the checks can
            // follow directly.
            QApplication::sendEvent(popup->Tabs().constLast(), &press);
        }
        EXPECT_FALSE(popup->isVisible()) << kind;
        for (const auto& page : pages)
            EXPECT_EQ(page->count(), 0) << kind;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(popup.isNull()) << kind;
    }
}

// Qt reports the main Return key and the keypad's Enter as two different keys, so both need a row.
const CloseCase kCloseCases[] = {
    {"CloseButton", 0},
    {"Escape", Qt::Key_Escape},
    {"Return", Qt::Key_Return},
    {"Enter", Qt::Key_Enter},
};
INSTANTIATE_TEST_SUITE_P(Keys, PostGamePopupClose, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });
