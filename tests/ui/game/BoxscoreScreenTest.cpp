#include "ui/game/BoxscoreScreen.h"
#include "app/BaseScreen.h"
#include "app/UpperArea.h"
#include "core/database/GlobalState.h"
#include "support/NavigationSupport.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/game/BoxscoreFixture.h"
#include "ui/screens/ShellState.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <memory>

namespace
{
// The page's final line of the away club, which names the game's score.
QString FinalScore(const BoxscorePage* page, bool home)
{
    QStringList scores;
    for (QLabel* label : BoxscoreFixture::Labels(page, BoxscorePage::kFinalLine))
        if (label->width() == 20)
            scores << label->text();
    return scores.value(home ? 1 : 0);
}
} // namespace

class BoxscoreScreenFixture : public BoxscoreFixture
{
public:
    void SetUp() override
    {
        BoxscoreFixture::SetUp();
        Nav().Reset();
        // A second played game of the league, 4 : 1.
        CGame& other = m_pLeague->m_vSchedule[kOtherGame];
        other.m_iGameNumber = kOtherGame;
        other.m_iLeagueId = m_pLeague->m_iId;
        other.m_iHomeTeam = m_pHome->m_iId;
        other.m_iAwayTeam = m_pAway->m_iId;
        other.m_iHomeGoals = 4;
        other.m_iAwayGoals = 1;
        Game().m_iHomeGoals = 2;
        Game().m_iAwayGoals = 3;
        for (int i = 0; i < 30; ++i)
            AddSkater(m_pHome, CPlayer::PosLeftWing, "Wing");
    }
    static constexpr int kOtherGame = 4;
};

class BoxscoreScreenFrame : public BoxscoreScreenFixture
{
};

TEST_F(BoxscoreScreenFrame, HistoryBringsBackItsOwnGameScrolledWhereItWasLeft)
{
    {
        auto screen = std::make_unique<BoxscoreScreen>(nullptr, Played());
        screen->show();
        EXPECT_EQ(screen->ScrollArea()->verticalScrollBar()->value(), 0) << "a fresh screen opens at the top";
        EXPECT_EQ(FinalScore(screen->Page(), false), QStringLiteral("3"));
        screen->ScrollArea()->verticalScrollBar()->setValue(900);
    }
    ASSERT_EQ(Nav().m_vEntries.at(0).m_iScreenType, BoxscoreScreen::kScreenType);
    EXPECT_EQ(Nav().m_vEntries.at(0).GetIntValue(2, -9), kGameIndex);
    EXPECT_EQ(Nav().m_vEntries.at(0).GetIntValue(3, -9), 900);

    BoxscoreScreen restored(Nav().m_vEntries.at(0), nullptr);
    restored.show();
    EXPECT_EQ(restored.GameIndex(), kGameIndex);
    EXPECT_EQ(FinalScore(restored.Page(), true), QStringLiteral("2"));
    EXPECT_GT(restored.ScrollArea()->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(restored.grab().isNull());

    // A rebuild asked for while shown keeps the page's own game.
    restored.updateScreen();
    EXPECT_EQ(restored.GameIndex(), kGameIndex);
    EXPECT_EQ(FinalScore(restored.Page(), true), QStringLiteral("2"));
}

TEST_F(BoxscoreScreenFrame, AnEntryWithoutItsValuesShowsNoGame)
{
    HistoryEntry entry;
    entry.m_iScreenType = BoxscoreScreen::kScreenType;
    entry.SetValues({QVariant(QStringLiteral("x"))});
    BoxscoreScreen screen(entry, nullptr);
    EXPECT_EQ(screen.GameIndex(), -1);
    EXPECT_TRUE(BoxscoreFixture::Labels(screen.Page(), BoxscorePage::kFinalLine).isEmpty());
    EXPECT_FALSE(screen.grab().isNull());
}

TEST_F(BoxscoreScreenFrame, ThePageSignalsLeaveThroughTheScreen)
{
    CPlayer* scorer = AddSkater(m_pAway, CPlayer::PosCentre, "Aho");
    AddEvent(CGameEvent::Goal, 1, m_pAway, scorer);
    BoxscoreScreen screen(nullptr, Played());
    QSignalSpy players(&screen, &BoxscoreScreen::openPlayerInfoScreen);
    QSignalSpy links(&screen, &BoxscoreScreen::openLabelLink);
    const QList<Table*> goals = TablesWithCaption(screen.Page(), 2, QStringLiteral("SCORER"));
    ASSERT_FALSE(goals.isEmpty());
    emit goals[0]->itemClicked(goals[0]->topLevelItem(0), 0);
    ASSERT_EQ(players.count(), 1);
    EXPECT_EQ(players.at(0).at(0).value<PlayerRef>().id, scorer->m_iId);
    emit BoxscoreFixture::Labels(screen.Page(), BoxscorePage::kFinalLine)
        .at(0)
        ->linkActivated(QStringLiteral("team#0"));
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("team#0"));
}

// --- In the screen manager ---

class BoxscoreScreenShell : public ScreenShell<BoxscoreScreenFixture>
{
public:
    void SetUp() override
    {
        BoxscoreScreenFixture::SetUp();
        SetRow<BoxscoreScreen>();
        Screens()->openStartScreen();
        Settle();
        Nav().Reset();
    }
    void TearDown() override
    {
        Screens()->openStartScreen();
        Settle();
        BoxscoreScreenFixture::TearDown();
    }
};

// Another game's box score asked for while one is shown gets a page of its
// own: the way back shows the first game again, and a refresh of a page
// brought back keeps its game (it used to switch the page over to the game
// asked for last, and the first game was lost from the history).
TEST_F(BoxscoreScreenShell, AnotherGamesBoxScoreIsAPageOfItsOwnAndBackShowsTheFirst)
{
    Screens()->openBoxscoreScreen(Played());
    auto* first = qobject_cast<BoxscoreScreen*>(Screens()->CurrentScreen());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FinalScore(first->Page(), true), QStringLiteral("2"));
    // Asked for again while shown, the same game's page is only redrawn.
    Screens()->openBoxscoreScreen(Played());
    EXPECT_EQ(Screens()->CurrentScreen(), first);

    Screens()->openLabelLink(QStringLiteral("game_result#%1").arg(kOtherGame));
    Settle();
    auto* other = qobject_cast<BoxscoreScreen*>(Screens()->CurrentScreen());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GameIndex(), kOtherGame);
    EXPECT_EQ(FinalScore(other->Page(), true), QStringLiteral("4"));

    Step(true);
    auto* back = qobject_cast<BoxscoreScreen*>(Screens()->CurrentScreen());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Shown(), Played());
    Screens()->updateMainScreen();
    EXPECT_EQ(back->GameIndex(), kGameIndex);
    EXPECT_EQ(FinalScore(back->Page(), true), QStringLiteral("2"));
}
