/*
 * Checks the screen shown before a game: the texts of its labels, its two tables, its colour
 * effects, its layout and its way on into the game. RankText and ColumnWidth are called as plain
 * functions without a world; the other tests run on a fixture that builds two clubs with full
 * rosters. There the order counts: past games and abilities first, then Begin(), then edits to the
 * line slots, then Open(), after which the test looks widgets up by object name. Window size, live
 * view settings and navigation entries are globals that outlast a single test.
 */
#include "support/WindowView.h"
#include "ui/game/preview/GamePreviewScreen.h"

#include "core/database/GlobalState.h"
#include "core/sim/GameInPlayFixture.h"
#include "core/text/GameFacts.h"
#include "support/NavigationSupport.h"
#include "ui/game/ClubScreenTestSupport.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>
#include <ostream>

namespace
{
using G = CGameInPlay;

struct RankCase
{
    const char* name;
    double value;
    int rank;
    bool tied;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RankCase. A failing case then prints its name instead of the raw bytes of the struct.
void PrintTo(const RankCase& c, std::ostream* os)
{
    *os << c.name;
}

class GamePreviewScreenRank : public ::testing::TestWithParam<RankCase>
{
};

TEST_P(GamePreviewScreenRank, ValueAndPlace)
{
    const RankCase& c = GetParam();
    EXPECT_EQ(GamePreviewScreen::RankText(c.value, c.rank, c.tied), QString::fromLatin1(c.text));
}

// The value is shown without decimals, 23.33 as "23", and the place follows in brackets. A shared
// place gets "t-" before the number, so 215 in a tie for second reads "215 (t-2)".
const RankCase kRanks[] = {
    {"LastOfFive", 198, 5, false, "198 (5)"},
    {"SharedSecond", 215, 2, true, "215 (t-2)"},
    {"FewestAgainst", 150, 1, false, "150 (1)"},
    {"PercentageWhole", 23.33, 3, false, "23 (3)"},
};
// The name becomes part of the test's name, so each one must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, GamePreviewScreenRank, ::testing::ValuesIn(kRanks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GamePreviewScreenColumns, WidthOfTheTwoLeftColumns)
{
    EXPECT_EQ(GamePreviewScreen::ColumnWidth(1024), 361);
    EXPECT_EQ(GamePreviewScreen::ColumnWidth(1280), 453);
    EXPECT_EQ(GamePreviewScreen::ColumnWidth(1920), 681);
}

// The preview of the fixture's game, the window 1024 x 768 without the top bar.
class GamePreviewScreenView : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        ClubScreenTest::SetScreenArea();
        SetArea(1024, 768);
        m_OldSettings = LiveViewStyle::Settings();
        // The expected texts below are built from these names: "HOM" and "AWY" in the records and
        // facts, "Wolves" in capitals in the line titles.
        m_pHome->SetAbbreviation(QStringLiteral("HOM"));
        m_pAway->SetAbbreviation(QStringLiteral("AWY"));
        m_pHome->m_sNickname = QStringLiteral("Wolves");
        FillRoster(m_pHome);
        FillRoster(m_pAway);
    }
    // The game set up as the play menu prepares it; tests change the rosters before.
    void Begin()
    {
        // The line slots are read and overwritten by tests only after this has run. Roster changes
        // made later would come too late for the set-up of the game.
        SetUpGame();
        Sim().InitGame();
        Play().homeTeam = m_pHome;
        Play().awayTeam = m_pAway;
    }
    void TearDown() override
    {
        // The screen goes first. Left to the member's destructor it would outlive
        // GameInPlayFixture::TearDown(), which runs at the end of this method.
        m_pScreen.reset();
        Nav().m_vEntries.clear();
        LiveViewStyle::Settings() = m_OldSettings;
        GameInPlayFixture::TearDown();
    }
    static void SetArea(int w, int h)
    {
        g_usWindowWidth = static_cast<uint16_t>(w);
        g_iScreenWidth = w;
        g_iScreenHeight = h;
    }
    GamePreviewScreen* Open()
    {
        // Assigning alone would build the new screen while the old one still lives. The reset ends
        // the old one first, so a pointer returned by an earlier call is dead from here on.
        m_pScreen.reset();
        m_pScreen = std::make_unique<GamePreviewScreen>(nullptr, ClubInView());
        return m_pScreen.get();
    }
    QString Text(const char* name) const
    {
        const QLabel* label = m_pScreen->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    // Earlier regular-season games of the league the player dressed and played in.
    void EarlierGames(CPlayer* p, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // Generic because skater and goalie entries are separate types with the same field
            // names. Game ids count up from 100, so forty games take 100 to 139 and no two entries
            // of one call share an id.
            const auto key = [&](auto& e)
            {
                e.m_iSeason = static_cast<uint16_t>(CPlayer::CurrentSeason());
                e.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
                e.m_iCompetitionId = -1;
                e.m_iTeamId = static_cast<uint16_t>(p->GetTeamId());
                e.m_iKind = 1;
                e.m_iGameId = static_cast<uint16_t>(100 + i);
                e.m_iGamesPlayed = 1;
            };
            if (p->IsSkater())
                key(p->m_lSkaterGameEntries.emplace_back());
            else
            {
                CGoalieGameEntry& e = p->m_lGoalieGameEntries.emplace_back();
                key(e);
                // Dressed and played are counted apart for goalies; a test can later clear the
                // games played and leave a game spent on the bench.
                e.m_iGamesDressed = 1;
            }
        }
    }

    CSettings m_OldSettings;
    std::unique_ptr<GamePreviewScreen> m_pScreen;
};

TEST_F(GamePreviewScreenView, GameBoxAndFirstMeeting)
{
    Begin();
    Open();
    EXPECT_EQ(Text("at"), QStringLiteral("AT"));
    EXPECT_TRUE(Text("record_between_away").startsWith(QStringLiteral("0-0-0 vs. HOM")));
    EXPECT_TRUE(Text("record_between_home").startsWith(QStringLiteral("0-0-0 vs. AWY")));
    // No arena record: the label still says something.
    EXPECT_FALSE(Text("arena").isEmpty());
    EXPECT_EQ(Text("title_label"), QStringLiteral("GAME PREVIEW"));
    EXPECT_EQ(m_pScreen->findChild<QLabel*>(QStringLiteral("homeLineOneLW")) != nullptr, true);
}

TEST_F(GamePreviewScreenView, GamesStartedAndPlayedLeaveTodayOut)
{
    // Whichever goalie starts has started ten earlier games.
    EarlierGames(Goalie(m_pHome, 0), 10);
    EarlierGames(Goalie(m_pHome, 1), 10);
    CPlayer* star = Forward(m_pAway, 4);
    // The raised ability is meant to make this forward the one shown under "captain_away", whose
    // name and games are read below.
    star->m_dAbility = 90;
    EarlierGames(star, 40);
    Begin();
    Open();
    EXPECT_EQ(Text("goalie_home_gp"), QStringLiteral("GS"));
    EXPECT_EQ(Text("goalie_home_gp_val"), QStringLiteral("10"));
    EXPECT_EQ(Text("captain_away"),
              QStringLiteral("%1 #%2").arg(star->GetFullName()).arg(star->m_iJerseyNumber));
    EXPECT_EQ(Text("captain_away_gp_val"), QStringLiteral("40"));
}

// A goalie who sat on the bench as the backup in most of his games shows his
// starts beside "GS", the games his wins and losses come from.
TEST_F(GamePreviewScreenView, TheBackupsGamesOnTheBenchAreNoStarts)
{
    for (int i : {0, 1})
    {
        CPlayer* goalie = Goalie(m_pHome, i);
        EarlierGames(goalie, 10);
        // Seven of the ten entries keep their dressed mark but lose the game played, which leaves
        // 10 - 7 = 3 starts. Both goalies get the same history, so the result does not depend on
        // who starts.
        for (int k = 0; k < 7; ++k)
            goalie->m_lGoalieGameEntries[k].m_iGamesPlayed = 0;
    }
    Begin();
    Open();
    EXPECT_EQ(Text("goalie_home_gp_val"), QStringLiteral("3"));
}

TEST_F(GamePreviewScreenView, LinesShowTheGamesSlots)
{
    Begin();
    // Forwards lie three to a line, so slot 4 is 1 * 3 + 1, the centre of the second line. An
    // empty slot has to show "-". Defenders lie two to a pair: slot 5 is 2 * 2 + 1, the right side
    // of the third.
    Play().lines[G::Home][G::LineForwards][4] = nullptr;
    Open();
    EXPECT_EQ(Text("homeLineTwoC"), QStringLiteral("-"));
    EXPECT_EQ(Text("awayLineThreeRD"), Play().lines[G::Away][G::LineDefence][5]->GetShortName());
    const QList<QLabel*> titles = m_pScreen->findChildren<QLabel*>(QStringLiteral("title_label"));
    QStringList texts;
    for (const QLabel* t : titles)
        texts << t->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("WOLVES FORWARDS")));
    EXPECT_TRUE(texts.contains(QStringLiteral("WOLVES DEFENDER")));
}

TEST_F(GamePreviewScreenView, FactsListTheMilestones)
{
    Begin();
    CPlayer* veteran = Play().lines[G::Home][G::LineForwards][0];
    // Added before Open(), so the facts are collected with it. With 95 goals the veteran is five
    // short of 100, near enough for the milestone to be listed.
    CSkaterSeasonLine& l = veteran->m_lSkaterSeasonLines.emplace_back();
    l.m_iSeason = 2012;
    l.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
    l.m_iKind = 1;
    l.m_iGamesPlayed = 300;
    l.m_iGoals = 95;
    Open();
    const Table* facts = m_pScreen->GameFactsTable();
    QStringList rows;
    for (int i = 0; i < facts->topLevelItemCount(); ++i)
        rows << facts->topLevelItem(i)->text(0);
    EXPECT_TRUE(rows.contains(
        QStringLiteral("%1 (HOM) could reach 100 goals (currently 95).").arg(veteran->GetFullName())))
        << rows.join(QLatin1Char('\n')).toStdString();
}

// The opening day's debut fact names every dressed skater: it runs on over
// as many rows as it needs, each row whole in the list's width.
TEST_F(GamePreviewScreenView, ALongFactRunsOnOverRowsThatFitTheList)
{
    Begin();
    Open();
    const QStringList whole =
        GameFacts::Collect(Play().game->m_lDressedPlayers, m_pLeague->m_iId);
    ASSERT_FALSE(whole.isEmpty());
    // The list's one column takes the list's width once the screen shows.
    m_pScreen->show();
    QCoreApplication::processEvents();
    const Table* facts = m_pScreen->GameFactsTable();
    ASSERT_GT(facts->topLevelItemCount(), whole.size()) << "the debut fact takes more than one row";
    QStringList rows;
    for (int i = 0; i < facts->topLevelItemCount(); ++i)
    {
        // The cast is unchecked and relies on the facts table holding TableItem rows only.
        const auto* row = static_cast<const TableItem*>(facts->topLevelItem(i));
        EXPECT_TRUE(row->FitsItsColumn(0)) << row->text(0).toStdString() << " in " << facts->columnWidth(0);
        EXPECT_TRUE(whole.contains(row->toolTip(0))) << "each row tips its whole fact";
        rows << row->text(0);
    }
    // Joined with single spaces the rows must give back the facts in their order: a fact "A B C"
    // split into "A B" and "C" loses no word and repeats none.
    EXPECT_EQ(rows.join(QLatin1Char(' ')), whole.join(QLatin1Char(' ')));
}

TEST_F(GamePreviewScreenView, OneColourEffectPerBandAfterTwoRuns)
{
    Begin();
    LiveViewStyle::Settings().m_bTeamColors = true;
    GamePreviewScreen* screen = Open();
    // Opening the screen is the first run and this call the second. Effects that piled up would
    // make the count below four instead of two.
    screen->updateScreen();
    for (const char* band : {"background_sub", "bottom_bar_bg"})
    {
        const QLabel* label = screen->findChild<QLabel*>(QString::fromLatin1(band));
        ASSERT_NE(label, nullptr);
        EXPECT_NE(qobject_cast<QGraphicsColorizeEffect*>(label->graphicsEffect()), nullptr);
    }
    // Each run's effects replace the last: two bands, two effects alive.
    EXPECT_EQ(screen->findChildren<QGraphicsColorizeEffect*>().size(), 2);
}

TEST_F(GamePreviewScreenView, ContinueLeadsIntoTheGame)
{
    Begin();
    GamePreviewScreen* screen = Open();
    // The spy has to be connected before the click, since it records only signals sent after its
    // creation.
    QSignalSpy next(screen, &GamePreviewScreen::openGameScreen);
    screen->findChild<QPushButton*>(QStringLiteral("tab_first"))->click();
    EXPECT_EQ(next.size(), 1);
}

TEST_F(GamePreviewScreenView, LayoutAtBothSizes)
{
    Begin();
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)})
    {
        // The size is set before the screen is built, and each size gets a screen of its own.
        SetArea(size.width(), size.height());
        GamePreviewScreen* screen = Open();
        EXPECT_FALSE(screen->grab().isNull());
        const int E = GamePreviewScreen::ColumnWidth(size.width());
        // The right column runs from 2E + 6 to 2E + 300 (728 to 1022 at 1024).
        for (const QLabel* title : screen->findChildren<QLabel*>(QStringLiteral("title_label")))
            if (title->text().endsWith(QStringLiteral("FORWARDS")))
            {
                // QRect's right() and bottom() name the last pixel inside, so the title is 1022 -
                // 728 + 1 = 295 wide at 1024. At 1920, with E = 681, it runs from 1368 to 1662.
                EXPECT_EQ(title->geometry().left(), 2 * E + 6);
                EXPECT_EQ(title->geometry().right(), 2 * E + 300);
            }
        // Both tables end on the same line above the lower edge: 739 at a height of 768, 1051 at
        // 1080.
        EXPECT_EQ(screen->LastGamesTable()->geometry().bottom(), size.height() - 29);
        EXPECT_EQ(screen->GameFactsTable()->geometry().bottom(), size.height() - 29);
    }
}
} // namespace
