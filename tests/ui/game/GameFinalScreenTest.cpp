/*
 * Popups are built over games put together in memory, and the label texts are read back by
 * position, so most expectations depend on the popup's pixel layout. The first fixture creates the
 * popup directly, without a screen manager, and checks the goal list, the star panels and the team
 * line. The second fixture plays or opens games through the screen manager and follows the popup's
 * tabs to the next page. There Settle() has to run after a click before the test looks at what was
 * opened or removed.
 */
#include "PostGamePopupFixture.h"
#include "app/UpperArea.h"
#include "core/database/CArena.h"
#include "core/tournament/CTournament.h"
#include "support/ScreenShell.h"
#include "support/TestFolders.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/game/BoxscoreScreen.h"
#include "ui/game/GameReportScreen.h"
#include "ui/game/live/GameMenuBox.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/LiveGameFixture.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"

#include <QDir>
#include <QTemporaryDir>

// The final result popup: the clubs and the gate, the scoreboard, the goals
// with the running score and the game minute, and the three stars.
class GameFinalScreenContent : public PostGamePopupFixture
{
protected:
    // The texts of the scoring rows, top to bottom: running score and scorer.
    static QStringList ScoringRows(const QWidget* popup)
    {
        QStringList rows;
        // Reads at most 20 rows, 25 pixels apart, and stops at the first row without text. A gap
        // in the list would therefore cut off the goals below it and fail the comparison.
        for (int y = 310; y < 310 + 25 * 20; y += 25)
        {
            const QStringList row = RowTexts(popup, "headerBlack", y, 200, 500);
            if (row.isEmpty())
                break;
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Name, goals, assists, points and plus-minus of the star panel at y0.
    static QStringList Star(const QWidget* popup, int y0)
    {
        QStringList values;
        // The offsets are the five lines of one panel, counted from its top. value(0) yields an
        // empty string where no label stands, so the list keeps five entries and a missing label
        // shows up as a mismatch.
        for (int dy : {12, 32, 54, 74, 96})
            values << RowTexts(popup, "starValue", y0 + dy, 832).value(0);
        return values;
    }
};

TEST_F(GameFinalScreenContent, GoalsShowTheRunningScoreAndTheGameMinute)
{
    CPlayer* a = AddSkater(m_pAway, 1, "Aho");
    CPlayer* h = AddSkater(m_pHome, 1, "Holm");
    // The last argument counts seconds within the period, and the popup prints whole minutes
    // played. 1020 / 60 gives 17, the second period starts at 20, and 60:59 still reads 60. The
    // away club's goals stand first in the running score.
    AddGoal(m_pAway, a, 1, 1020); // 17:00 of the first
    AddGoal(m_pHome, h, 2, 5);    // 20:05
    AddGoal(m_pHome, h, 3, 0);    // 40:00
    AddGoal(m_pAway, a, 4, 59);   // overtime, 60:59
    // A shot and a shootout goal are no goals of the list.
    AddEvent(CGameEvent::ShotOnGoal, 1, m_pAway, a);
    // Period 5 is the shootout. If this goal were counted, a fifth row would follow and the score
    // would not end at 2 - 2.
    AddEvent(CGameEvent::Goal, 5, m_pHome, h);
    GameFinalScreen popup(nullptr, Played());
    EXPECT_EQ(
        ScoringRows(&popup),
        (QStringList{QStringLiteral("1 - 0|Jon Aho     (17.)"), QStringLiteral("1 - 1|Jon Holm     (20.)"),
                     QStringLiteral("1 - 2|Jon Holm     (40.)"), QStringLiteral("2 - 2|Jon Aho     (60.)")}));
}

TEST_F(GameFinalScreenContent, AnOldGameReadsItsGoalTableWhenItHasNoGoalEvents)
{
    CPlayer* a = AddSkater(m_pAway, 1, "Aho");
    CGame::Table& table = Game().m_aTables[CGame::GoalTable];
    table.rows = 2;
    // Cells that are not set below stay -1. The second row is written from index 10, so these
    // indexes hold only while kGoalRowWidth is 10.
    table.values = QVector<int32_t>(2 * CGame::kGoalRowWidth, -1);
    // The away club at 2530 seconds left, then the home club with 3600 left.
    table.values[0] = 1;
    // The table holds the time left in regulation, not the time played: 3600 - 2530 = 1070
    // seconds, which is minute 17. In the second row 3600 - 3600 gives minute 0.
    table.values[1] = 2530;
    table.values[2] = a->m_iId;
    table.values[10] = 0;
    table.values[11] = 3600;
    // Both rows name the same away player. The second goal still counts for the home club, because
    // the side comes from the row's first cell and not from the scorer's club.
    table.values[12] = a->m_iId;
    GameFinalScreen popup(nullptr, Played());
    EXPECT_EQ(ScoringRows(&popup), (QStringList{QStringLiteral("1 - 0|Jon Aho     (17.)"),
                                                QStringLiteral("1 - 1|Jon Aho     (0.)")}));
}

TEST_F(GameFinalScreenContent, StarsCountTheirGoalsAndEveryAssistTheyMade)
{
    CPlayer* first = AddSkater(m_pHome, 1, "First");
    CPlayer* second = AddSkater(m_pHome, 2, "Second");
    CPlayer* scorer = AddSkater(m_pHome, 3, "Scorer");
    Game().m_iFirstStar = first->m_iId;
    Game().m_iSecondStar = second->m_iId;
    Game().m_iThirdStar = scorer->m_iId;
    // Plus-minus is read from the player's entry for this game, which AddSkater must already have
    // added for back() to be valid. The third star's entry is left alone and shows 0.
    first->m_lSkaterGameEntries.back().m_iPlusMinus = 2;
    second->m_lSkaterGameEntries.back().m_iPlusMinus = -1;
    // Both stars assisted the first goal; the second goal had one assistant.
    AddGoal(m_pHome, scorer, 1, 100, first, second);
    AddGoal(m_pHome, first, 2, 100, scorer);
    GameFinalScreen popup(nullptr, Played());
    // The panels lie 146 pixels apart. First has one goal and one assist, so 2 points; Second has
    // one assist; Scorer has one goal and the assist on First's goal, so 2 points.
    EXPECT_EQ(Star(&popup, 107), (QStringList{first->GetShortName(), "1", "1", "2", "2"}));
    EXPECT_EQ(Star(&popup, 253), (QStringList{second->GetShortName(), "0", "1", "1", "-1"}));
    EXPECT_EQ(Star(&popup, 399), (QStringList{scorer->GetShortName(), "1", "1", "2", "0"}));
}

TEST_F(GameFinalScreenContent, AMissingStarShowsDashesAndCollectsNoAssistOfAnEmptySlot)
{
    CPlayer* scorer = AddSkater(m_pHome, 1, "Scorer");
    Game().m_iFirstStar = scorer->m_iId;
    Game().m_iSecondStar = -1;
    Game().m_iThirdStar = 4242;       // nobody
    AddGoal(m_pHome, scorer, 1, 100); // no assistant: both assist slots -1
    GameFinalScreen popup(nullptr, Played());
    EXPECT_EQ(Star(&popup, 107), (QStringList{scorer->GetShortName(), "1", "0", "1", "0"}));
    EXPECT_EQ(Star(&popup, 253), (QStringList{"-", "0", "0", "0", "-"}));
    EXPECT_EQ(Star(&popup, 399), (QStringList{"-", "0", "0", "0", "-"}));
    // An empty assist slot also holds -1, so a plain comparison of ids would credit the absent
    // star with both empty slots of this goal, 2 assists instead of 0.
    const GameFinalScreen::StarFigures nobody =
        GameFinalScreen::FiguresOf(GameFinalScreen::Goals(Game()), -1);
    EXPECT_EQ(nobody.assists, 0);
}

TEST_F(GameFinalScreenContent, AStarWithoutAPictureShowsTheDefaultOne)
{
    QTemporaryDir folder;
    QImage picture(8, 12, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QDir(folder.path()).filePath(QStringLiteral("default_player_skater.png"))));
    const QDir dir(folder.path());
    // The default picture has to be loaded before the popup is built. Two of the three stars are
    // not set at all, and they must show it as well.
    m_Helper.LoadDefaultPictures(&dir, nullptr);
    CPlayer* star = AddSkater(m_pHome, 1, "Star");
    Game().m_iFirstStar = star->m_iId;
    GameFinalScreen popup(nullptr, Played());
    QList<QLabel*> photos = Labels(&popup, "starPhoto");
    ASSERT_EQ(photos.size(), 3);
    for (QLabel* photo : photos)
    {
        ASSERT_FALSE(photo->pixmap().isNull());
        // QImage's comparison also takes the format into account, so both sides are brought to the
        // same one. PNG is lossless, so the pixels can be compared exactly.
        EXPECT_EQ(photo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  picture.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(GameFinalScreenContent, TeamLineShowsTheArenaAndTheGroupedAttendance)
{
    CArena* arena = m_World.AddArena(QStringLiteral("Ice <i>Hall</i>"));
    m_pHome->m_iArenaId = arena->m_iId;
    Game().m_iAttendance = 18532;
    Game().m_iAwayGoals = 2;
    Game().m_iHomeGoals = 4;
    GameFinalScreen popup(nullptr, Played());
    EXPECT_EQ(
        RowTexts(&popup, "headerBlack", 110, 0),
        (QStringList{QStringLiteral("Away <b>Town</b>"),
                     QStringLiteral("Ice <i>Hall</i> - Attendance: 18,532"), QStringLiteral("Home City")}));
    // simplified() collapses the white space, so the check covers the figures and their order but
    // not the spacing around the colon.
    const QString board = RowTexts(&popup, "scoreboardBig", 195, 0).value(0);
    EXPECT_EQ(board.simplified(), QStringLiteral("2 : 4")) << "the away club's goals stand left";
    EXPECT_FALSE(popup.grab().isNull());
}

// END GAME in the screen manager: a league game ends on its final result
// over the home page, a competition game on the home page alone; the final
// result's Game Report leads to the live game's report while the game is
// on, and to the same game's box score after it.

namespace
{
class GameFinalScreenShell : public ScreenShell<LiveGameFixture>
{
protected:
    void SetUp() override
    {
        LiveGameFixture::SetUp();
        BaseScreen::SetScreenFactory(BaseScreen::kGamePreviewScreen, {});
        // The game's number equals its index in the schedule, so a GameRef with game number 1
        // leads to this entry.
        m_pLeague->m_vSchedule[1].m_iGameNumber = 1;
        m_pLeague->m_vSchedule[1].m_iLeagueId = m_pLeague->m_iId;
        m_pLeague->m_vSchedule[1].m_iHomeTeam = m_pHome->m_iId;
        m_pLeague->m_vSchedule[1].m_iAwayTeam = m_pAway->m_iId;
        ViewLeague(0);
    }
    void TearDown() override
    {
        // Popups() returns its own list, so deleting the popups does not disturb the loop while
        // they drop out of the manager's children. They go before the fixture takes down the game
        // data they were opened for.
        qDeleteAll(Popups());
        BackToStart(true);
        LiveGameFixture::TearDown();
    }
    static QList<GameFinalScreen*> Popups()
    {
        return Screens()->findChildren<GameFinalScreen*>(Qt::FindDirectChildrenOnly);
    }
    // Plays the game to its end and presses END GAME.
    void PlayAndEnd()
    {
        // The scripted last step is queued before the screen opens, so that it is there when
        // simToEnd plays the game out. It sets the clock to -1 along with the closing text.
        m_Engine.Add(
            {{}, {QStringLiteral("The game is over")}, {}, [](CGameInPlay& g) { g.gameClock = -1; }});
        Screens()->openGamePreviewScreen();
        Settle();
        auto* screen = qobject_cast<GameScreen*>(Screens()->GameScreen());
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_NE(screen, nullptr);
        emit Screens()->simToEnd();
        screen->MenuBox()->EndGameButton()->click();
        Settle();
    }

    CLeague* m_pLeague = m_World.AddLeague(3);
};

TEST_F(GameFinalScreenShell, ALeagueGameEndsOnItsFinalResultAndItsReportIsTheBoxScore)
{
    State().game = &m_pLeague->m_vSchedule[1];
    PlayAndEnd();
    EXPECT_EQ(Screens()->GameScreen(), nullptr);
    ASSERT_EQ(Popups().size(), 1) << "the final result lies over the home page";
    EXPECT_EQ(LeagueInView().league, m_pLeague->m_iId);
    GameFinalScreen* popup = Popups().first();
    // The -1 stands for no competition: the game is named by its league and its number.
    EXPECT_EQ(popup->Shown(), (GameRef{m_pLeague->m_iId, -1, 1}));
    EXPECT_TRUE(popup->HasGame());
    EXPECT_TRUE(popup->isVisible());

    // The click replaces the popup and deletes it, so a plain pointer would dangle. The QPointer
    // turns null and can be checked afterwards.
    QPointer<GameFinalScreen> watched = popup;
    popup->Tabs()[PostGamePopup::TabGameReport]->click();
    Settle();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(Screens()->CurrentScreenType(), BoxscoreScreen::kScreenType)
        << "without the live game its box score stands in";
}

TEST_F(GameFinalScreenShell, ACompetitionGameEndsOnTheHomePageAlone)
{
    // Without a league but with competition 0, the same ending must open no final result.
    m_Game.m_iLeagueId = -1;
    m_Game.m_iCompetitionId = 0;
    PlayAndEnd();
    EXPECT_EQ(Screens()->GameScreen(), nullptr);
    EXPECT_TRUE(Popups().isEmpty());
}

TEST_F(GameFinalScreenShell, DuringTheGameGameReportOpensTheLiveGamesReport)
{
    State().game = &m_pLeague->m_vSchedule[1];
    ViewLeague(static_cast<uint16_t>(m_pLeague->m_iId));
    Screens()->openGamePreviewScreen();
    Settle();
    ASSERT_NE(Screens()->GameScreen(), nullptr);
    // The live game's final result, asked for without a game.
    Screens()->openGameFinalScreen();
    ASSERT_EQ(Popups().size(), 1);
    EXPECT_EQ(Popups().first()->Shown(), (GameRef{m_pLeague->m_iId, -1, 1}));
    Popups().first()->Tabs()[PostGamePopup::TabGameReport]->click();
    Settle();
    EXPECT_TRUE(Popups().isEmpty());
    EXPECT_NE(qobject_cast<GameReportScreen*>(Screens()->CurrentScreen()), nullptr);
    // The live game is hidden and not closed, so GameScreen() still returns it here. That is why
    // the test has to leave it through the home page below.
    EXPECT_FALSE(Screens()->GameScreen()->isVisible()) << "the report hides the live game";
    // Leave the live game, which would otherwise outlive the test.
    Screens()->openHomeScreen(false);
    Settle();
    EXPECT_EQ(Screens()->GameScreen(), nullptr);
}

TEST_F(GameFinalScreenShell, EveryPopupOpensFromTheScreenManagerOverTheShownScreen)
{
    ViewLeague(static_cast<uint16_t>(m_pLeague->m_iId));
    // No live game is running here, so the popup has to find its game from the reference alone.
    Screens()->openGameFinalScreen({m_pLeague->m_iId, -1, 1});
    ASSERT_EQ(Popups().size(), 1);
    // Each tab replaces the popup by the next one.
    Popups().first()->Tabs()[PostGamePopup::TabPlayByPlay]->click();
    Settle();
    EXPECT_TRUE(Popups().isEmpty());
    // Popups() looks for the final result alone, so the other kinds are searched for by their own
    // type among the manager's direct children.
    auto* pbp = Screens()->findChild<GameReportPbPScreen*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(pbp, nullptr);
    pbp->Tabs()[PostGamePopup::TabGameStats]->click();
    Settle();
    auto* stats = Screens()->findChild<GameReportGamestatsScreen*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(Screens()->findChild<GameReportPbPScreen*>(QString(), Qt::FindDirectChildrenOnly), nullptr);
    stats->Tabs()[PostGamePopup::TabPlayerStats]->click();
    Settle();
    auto* players = Screens()->findChild<GameReportPlayerstatsScreen*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(players, nullptr);
    EXPECT_TRUE(players->testAttribute(Qt::WA_DeleteOnClose));
    // TearDown clears away only what Popups() finds, so the last popup of the chain is deleted
    // here.
    delete players;
}
} // namespace
