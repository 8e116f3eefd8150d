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
        auto screen = std::make_unique<BoxscoreScreen>(nullptr);
        screen->show();
        EXPECT_EQ(screen->ScrollArea()->verticalScrollBar()->value(), 0) << "a fresh screen opens at the top";
        EXPECT_EQ(FinalScore(screen->Page(), false), QStringLiteral("3"));
        screen->ScrollArea()->verticalScrollBar()->setValue(900);
    }
    ASSERT_EQ(Nav().m_vEntries.at(0).m_iScreenType, BoxscoreScreen::kScreenType);
    EXPECT_EQ(Nav().m_vEntries.at(0).GetIntValue(2, -9), kGameIndex);
    EXPECT_EQ(Nav().m_vEntries.at(0).GetIntValue(3, -9), 900);

    // Another game is selected since; the entry still holds the first.
    g_iSelectedGame = kOtherGame;
    BoxscoreScreen restored(Nav().m_vEntries.at(0), nullptr);
    restored.show();
    EXPECT_EQ(restored.GameIndex(), kGameIndex);
    EXPECT_EQ(FinalScore(restored.Page(), true), QStringLiteral("2"));
    EXPECT_GT(restored.ScrollArea()->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(restored.grab().isNull());

    // A rebuild asked for while shown takes the selection.
    restored.updateScreen();
    EXPECT_EQ(restored.GameIndex(), kOtherGame);
    EXPECT_EQ(FinalScore(restored.Page(), true), QStringLiteral("4"));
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
    BoxscoreScreen screen(nullptr);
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

TEST_F(BoxscoreScreenShell, AGameLinkWhileShownRebuildsThePage)
{
    Screens()->openBoxscoreScreen(false);
    auto* screen = qobject_cast<BoxscoreScreen*>(Screens()->CurrentScreen());
    ASSERT_NE(screen, nullptr);
    const int entries = Nav().m_iCount;
    g_iSelectedGame = kOtherGame;
    Screens()->openBoxscoreScreen(false);
    EXPECT_EQ(Screens()->CurrentScreen(), screen) << "the screen stays";
    EXPECT_EQ(screen->GameIndex(), kOtherGame);
    EXPECT_EQ(FinalScore(screen->Page(), true), QStringLiteral("4"));
    EXPECT_EQ(Nav().m_iCount, entries) << "no entry is added";
}
