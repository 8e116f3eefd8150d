/*
 * Builds players with known game entries, opens the season statistics page on them and reads the
 * table texts back from the widgets. The fixture lays down a small schedule and a cup, and its
 * helpers append entries tied to a club, a kind of game and a game number. Tests fill the entries
 * first and construct the page afterwards, so its tables are read just as they were built. A
 * parameterised suite sends one game through that path for each formatted value. The other tests
 * cover which games count, the form for skaters and goalies, the history entry left behind, and
 * drawing.
 */
#include "ui/screens/player/PlayerSeasonstatsScreen.h"
#include "support/NavigationSupport.h"

#include "core/league/CGame.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerScreenWorld.h"
#include "ui/tables/Table.h"

#include <QSignalSpy>
#include <functional>

namespace player_seasonstats_screen_test
{
// This season's games of the Major League (league 0): games 0 and 1 at
// Alpha's rink against Beta, game 2 at Beta's, game 3 at Gamma's against
// Beta. The league's playoffs are the "ML Cup" (competition 0), with one game.
class SeasonPage : public PlayerScreenWorld
{
public:
    // The fixture is complete once constructed. A test only adds players and their game entries,
    // and decides home or away by picking a club and a game number.
    SeasonPage()
    {
        // Read the two arrays together by index: game 2 has Beta at home and Alpha away, so an
        // entry of Alpha for game 2 is an away game, while one for game 0 or 1 is a home game.
        const int homes[] = {alpha->GetId(), alpha->GetId(), beta->GetId(), gamma->GetId()};
        const int aways[] = {beta->GetId(), beta->GetId(), alpha->GetId(), beta->GetId()};
        for (int i = 0; i < 4; ++i)
        {
            // The loop fetches each new game by its own counter, so the league must have no games
            // before this point; otherwise GetGame(i) would return an older one.
            major->AddGame();
            CGame* game = major->GetGame(i);
            game->m_iLeagueId = major->GetId();
            // The number equals the index, and it is the same number the tests hand to Key as the
            // entry's game id.
            game->m_iGameNumber = i;
            game->m_iHomeTeam = homes[i];
            game->m_iAwayTeam = aways[i];
        }
        cup = world.AddTournament(1);
        cup->SetName(QStringLiteral("ML Cup"));
        // Marks the cup's game as a competition game, to set it apart from the league games above.
        cup->GetGame(0)->m_iType = CGame::TypeCompetition;
    }

    // A game entry of the club: a league game (competition -1), a cup game
    // (league 9999) or a pre-season game (league 0, competition 0).
    enum Where
    {
        League,
        Cup,
        PreSeason
    };
    // A template because both kinds of entry have the same key fields. It sets who, when and where
    // plus one game played, and leaves goals, shots and the other counters to the caller.
    template <class Entry> static void Key(Entry& e, const CTeam* club, Where where, int game)
    {
        e.m_iSeason = static_cast<uint16_t>(CPlayer::CurrentSeason());
        e.m_iTeamId = static_cast<uint16_t>(club->GetId());
        e.m_iGameId = static_cast<uint16_t>(game);
        e.m_iGamesPlayed = 1;
        // The league comes from the club passed in, not from the Major League, so a farm club's
        // entry lands in the farm league. A pre-season entry gets 0, which is also the Major
        // League's id, so the league id alone cannot keep it out of the sums.
        e.m_iLeagueId = static_cast<uint16_t>(where == League ? club->GetLeagueId()
                                              : where == Cup  ? 9999
                                                              : 0);
        // Cup and pre-season entries share competition 0 and differ in league id and kind. Only a
        // regular league entry has -1.
        e.m_iCompetitionId = where == League ? -1 : 0;
        e.m_iKind = where == League ? 1 : where == Cup ? 5 : 0;
    }
    // Returns the entry stored in the player, not the local copy, so a test can set a counter in
    // the same statement. Use the reference before appending another skater entry, as growing the
    // list may move the stored ones.
    CSkaterGameEntry& SkaterGame(CPlayer* p, const CTeam* club, Where where, int game)
    {
        CSkaterGameEntry e;
        Key(e, club, where, game);
        p->m_lSkaterGameEntries.push_back(e);
        return p->m_lSkaterGameEntries.back();
    }
    // The goalie counterpart, with the same rule for the returned reference. It fills a separate
    // list, so adding a goalie entry leaves a reference to a skater entry alone.
    CGoalieGameEntry& GoalieGame(CPlayer* p, const CTeam* club, Where where, int game)
    {
        CGoalieGameEntry e;
        Key(e, club, where, game);
        p->m_lGoalieGameEntries.push_back(e);
        return p->m_lGoalieGameEntries.back();
    }

    // Rows are 0 for Total, 1 for Home and 2 for Away. The row must exist, because the item is
    // used without a null check.
    static QString Cell(const PlayerSeasonstatsScreen& screen, int table, int row, int column)
    {
        return screen.StatsTable(table)->topLevelItem(row)->text(column);
    }
    // Gives one string per row from top to bottom, so comparing with a list of three also checks
    // the number of rows.
    static QStringList Column(const Table* table, int column)
    {
        QStringList cells;
        for (int r = 0; r < table->topLevelItemCount(); ++r)
            cells.append(table->topLevelItem(r)->text(column));
        return cells;
    }

    CTournament* cup = nullptr;
};

using PlayerSeasonstatsScreen = SeasonPage;

// Total, Home and Away count this season's regular season in the league of
// his club, for every club of that league he played for: neither the cup's
// games nor a pre-season game count, not even under Home or Away.
TEST_F(PlayerSeasonstatsScreen, SplitsCountTheLeaguesRegularSeason)
{
    // The goals are powers of two, so a sum shows exactly which games went into it: 7 is 1 + 2 +
    // 4, and a stray cup, pre-season or farm game would add 8, 16 or 32. The suite's alias hides
    // the page's class inside this namespace, which is why the page is written with a leading ::.
    CPlayer* p = AddSkater(alpha);
    SkaterGame(p, alpha, League, 0).m_iGoals = 1;
    SkaterGame(p, alpha, League, 2).m_iGoals = 2;
    SkaterGame(p, beta, League, 3).m_iGoals = 4; // before a trade, away at Gamma
    SkaterGame(p, alpha, Cup, 0).m_iGoals = 8;
    SkaterGame(p, alpha, PreSeason, 1).m_iGoals = 16;
    // Names game 0 as the first entry does, but under the farm club's league, so matching by game
    // number alone would count it wrongly.
    SkaterGame(p, farmOne, League, 0).m_iGoals = 32; // another league
    ::PlayerSeasonstatsScreen screen(nullptr, {p->GetId()});
    const Table* scoring = screen.StatsTable(0);
    EXPECT_EQ(Column(scoring, 0), QStringList({"Total", "Home", "Away"}));
    // Games played: three entries count one each, game 0 at home and games 2 and 3 away.
    EXPECT_EQ(Column(scoring, 1), QStringList({"3", "1", "2"}));
    // Goals: 1 at home in game 0, and 2 + 4 = 6 away. The 4 scored for Beta counts as away because
    // Beta is the visitor in game 3, whatever club he plays for now.
    EXPECT_EQ(Column(scoring, 2), QStringList({"7", "1", "6"}));
    for (int t = 0; t < 4; ++t)
    {
        EXPECT_FALSE(screen.StatsTable(t)->isHidden()) << t;
        EXPECT_EQ(screen.StatsTable(t)->topLevelItemCount(), 3) << t;
        EXPECT_EQ(screen.StatsTable(t)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << t;
    }
    // The counts include columns without a header, such as column 10 of the second table.
    EXPECT_EQ(scoring->columnCount(), 13);
    EXPECT_EQ(screen.StatsTable(1)->columnCount(), 12);
    EXPECT_EQ(screen.StatsTable(2)->columnCount(), 12);
    EXPECT_EQ(screen.StatsTable(3)->columnCount(), 13);
    EXPECT_EQ(scoring->headerItem()->text(0), QStringLiteral("SPLIT"));
    // The mask drops the vertical bits, so only left or right is compared. The cell check further
    // down compares the whole value, vertical centring included.
    EXPECT_EQ(scoring->headerItem()->textAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(scoring->headerItem()->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(scoring->topLevelItem(0)->textAlignment(1), int(Qt::AlignRight | Qt::AlignVCenter));
    // Columns without a header stay empty.
    EXPECT_TRUE(screen.StatsTable(1)->headerItem()->text(10).isEmpty());
    EXPECT_TRUE(Cell(screen, 1, 0, 10).isEmpty());
    EXPECT_TRUE(Cell(screen, 2, 0, 8).isEmpty());
}

// One value to check: how to fill a game, and where on the page its text must appear.
struct ValueCase
{
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // characters GoogleTest accepts in a name, which excludes spaces and dashes.
    const char* name;
    // Chooses the position the player is listed at, and with it the skater or the goalie form of
    // the page.
    bool goalie;
    // Receives both a skater and a goalie entry and fills the one it needs; the other stays at its
    // defaults.
    std::function<void(CSkaterGameEntry&, CGoalieGameEntry&)> game;
    int table, column;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class PlayerSeasonstatsScreenValues : public SeasonPage, public ::testing::WithParamInterface<ValueCase>
{
};

// One home game with the given numbers; the value stands in the Total row.
TEST_P(PlayerSeasonstatsScreenValues, ShowTheSumsAsTheDisplayHelperWritesThem)
{
    const ValueCase& c = GetParam();
    CPlayer* p = c.goalie ? AddSkater(alpha, "Keeper", CPlayer::PosGoalie) : AddSkater(alpha);
    // The case writes into loose entries first, so it needs to know nothing of clubs, leagues or
    // game numbers.
    CSkaterGameEntry skater;
    CGoalieGameEntry goalie;
    c.game(skater, goalie);
    CSkaterGameEntry& s = SkaterGame(p, alpha, League, 0);
    // Kept aside because the counters are overwritten as a block in the next step.
    const uint16_t games = s.m_iGamesPlayed;
    // Assigning through the base class copies only the counters, so the season, club and game that
    // Key wrote stay in place. The on-ice counts are copied separately on the following line.
    static_cast<CSkaterCounters&>(s) = skater;
    s.m_OnIce = skater.m_OnIce;
    // A case that leaves the number of games at 0 gets the one game from Key; a case that sets it,
    // such as AverageIceTime with 10, keeps its own.
    s.m_iGamesPlayed = skater.m_iGamesPlayed ? skater.m_iGamesPlayed : games;
    CGoalieGameEntry& g = GoalieGame(p, alpha, League, 0);
    static_cast<CGoalieCounters&>(g) = goalie;
    // Set again after the block copy, because the goalie cases do not fill it in.
    g.m_iGamesPlayed = 1;
    ::PlayerSeasonstatsScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(Cell(screen, c.table, 0, c.column).toStdString(), c.text);
}

using C = CSkaterIceCounts;
// Cases with nothing to divide by pin the text shown instead: 0.0 for shooting, 0 for m_OnIce
// without shots for, although ten saves out of ten are there, and .000 for saves. Minutes never
// turn into hours: 100000 seconds read 1666:40 and 3725 seconds read 62:05. The first of these is
// also too large for a 16-bit sum.
INSTANTIATE_TEST_SUITE_P(
    PlayerSeasonstatsScreen, PlayerSeasonstatsScreenValues,
    ::testing::Values(
        ValueCase{"ShootingPercentage", false,
                  [](CSkaterGameEntry& s, CGoalieGameEntry&)
                  {
                      // 5 goals on 40 shots is 12.5 percent, written with one decimal and no
                      // percent sign.
                      s.m_iGoals = 5;
                      s.m_iShots = 40;
                  },
                  1, 4, "12.5"},
        ValueCase{"NoShotsNoPercentage", false, [](CSkaterGameEntry&, CGoalieGameEntry&) {}, 1, 4, "0.0"},
        ValueCase{"PlusMinus", false, [](CSkaterGameEntry& s, CGoalieGameEntry&) { s.m_iPlusMinus = -3; }, 0,
                  5, "-3"},
        ValueCase{"Pdo", false,
                  [](CSkaterGameEntry& s, CGoalieGameEntry&)
                  {
                      // Shooting is 10 / 100 = 0.100 and saves are 92 / 100 = 0.920; the sum 1.020
                      // is shown times 1000.
                      s.m_OnIce[C::GoalsFor] = 10;
                      s.m_OnIce[C::ShotsFor] = 100;
                      s.m_OnIce[C::GoalsAgainst] = 8;
                      s.m_OnIce[C::ShotsAgainst] = 100;
                  },
                  3, 1, "1020"},
        ValueCase{"PdoWithoutShotsFor", false,
                  [](CSkaterGameEntry& s, CGoalieGameEntry&) { s.m_OnIce[C::ShotsAgainst] = 10; }, 3, 1, "0"},
        ValueCase{"CorsiOn", false,
                  [](CSkaterGameEntry& s, CGoalieGameEntry&)
                  {
                      // Attempts for are 50 + 6 + 4 = 60 against 40, a difference of 20. Over 3600
                      // seconds, which is 60 minutes, that gives 20.00 per hour.
                      s.m_OnIce[C::ShotsFor] = 50;
                      s.m_OnIce[C::MissedFor] = 6;
                      s.m_OnIce[C::BlockedFor] = 4;
                      s.m_OnIce[C::ShotsAgainst] = 40;
                      s.m_iTimeEven = 3600;
                  },
                  3, 2, "20.00"},
        ValueCase{"AverageIceTime", false,
                  [](CSkaterGameEntry& s, CGoalieGameEntry&)
                  {
                      // 7000 + 549 = 7549 seconds over 10 games is 754.9 a game. The fraction is
                      // cut, not rounded: 754 seconds are 12:34, while 755 would read 12:35.
                      s.m_iGamesPlayed = 10;
                      s.m_iTimeEven = 7000;
                      s.m_iTimePowerPlay = 549;
                  },
                  2, 7, "12:34"},
        ValueCase{"EvenStrengthTimeInMinutes", false,
                  [](CSkaterGameEntry& s, CGoalieGameEntry&) { s.m_iTimeEven = 100000; }, 2, 4, "1666:40"},
        ValueCase{"SavePercentage", true,
                  [](CSkaterGameEntry&, CGoalieGameEntry& g)
                  {
                      // 915 saves on 1000 shots. The leading zero is dropped below one, while a
                      // goalie who stops everything reads 1.000.
                      g.m_iShotsAgainst = 1000;
                      g.m_iGoalsAgainst = 85;
                  },
                  1, 2, ".915"},
        ValueCase{"EverySave", true, [](CSkaterGameEntry&, CGoalieGameEntry& g) { g.m_iShotsAgainst = 12; },
                  1, 2, "1.000"},
        ValueCase{"NoShotsAgainst", true, [](CSkaterGameEntry&, CGoalieGameEntry&) {}, 1, 2, ".000"},
        ValueCase{"GoalsAgainstAverage", true,
                  [](CSkaterGameEntry&, CGoalieGameEntry& g)
                  {
                      // 3 goals in 3600 seconds are 3.00 per 60 minutes.
                      g.m_iGoalsAgainst = 3;
                      g.m_iShotsAgainst = 30;
                      g.m_iTimeOnIce = 3600;
                  },
                  0, 7, "3.00"},
        ValueCase{"GoalieMinutes", true,
                  [](CSkaterGameEntry&, CGoalieGameEntry& g) { g.m_iTimeOnIce = 3725; }, 1, 6, "62:05"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// A goalie gets two tables; the third and fourth go, also after a skater.
TEST_F(PlayerSeasonstatsScreen, AGoalieAfterASkaterHidesTheLastTwoTables)
{
    CPlayer* skater = AddSkater(alpha);
    CPlayer* keeper = AddSkater(alpha, "Keeper", CPlayer::PosGoalie);
    // Game 2 is played at Beta's rink, so the 20 shots belong under Total and Away, and Home stays
    // 0.
    GoalieGame(keeper, alpha, League, 2).m_iShotsAgainst = 20;
    ::PlayerSeasonstatsScreen screen(nullptr, {skater->GetId()});
    EXPECT_FALSE(screen.StatsTable(3)->isHidden());
    // The same page object is reused, so the tables left over from the skater have to be hidden,
    // not merely never shown.
    screen.ShowPlayer(keeper->GetId(), false);
    EXPECT_FALSE(screen.StatsTable(0)->isHidden());
    EXPECT_FALSE(screen.StatsTable(1)->isHidden());
    EXPECT_TRUE(screen.StatsTable(2)->isHidden());
    EXPECT_TRUE(screen.StatsTable(3)->isHidden());
    // The first table itself changes form, from the skater's 13 columns to 9.
    EXPECT_EQ(screen.StatsTable(0)->columnCount(), 9);
    EXPECT_EQ(Column(screen.StatsTable(0), 5), QStringList({"20", "0", "20"}));
}

// The page goes by the position he is listed at, as the career page does.
TEST_F(PlayerSeasonstatsScreen, ThePositionCodeDecidesTheForm)
{
    CPlayer* p = AddSkater(alpha);
    // Makes goalie his best position while he stays listed as a skater, so the two ways of
    // deciding give different answers.
    p->SetPositionValue(CPlayer::PosGoalie, 0, 15);
    // Guards the premise: if goalie were not his best position, the checks below would pass
    // without proving anything.
    ASSERT_EQ(p->GetBestPosition(0), CPlayer::PosGoalie);
    ::PlayerSeasonstatsScreen screen(nullptr, {p->GetId()});
    EXPECT_FALSE(screen.StatsTable(3)->isHidden());
    EXPECT_EQ(screen.StatsTable(0)->columnCount(), 13);
}

// Without a club there is nothing to sum: each row reads 0 in every value
// column, the formatted ones included.
TEST_F(PlayerSeasonstatsScreen, AFreeAgentShowsZeros)
{
    // With no club there is no league whose games could be picked.
    CPlayer* p = AddSkater(nullptr, "Free");
    ::PlayerSeasonstatsScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(Column(screen.StatsTable(3), 1), QStringList({"0", "0", "0"}));
    // This column holds the average ice time, normally written as minutes and seconds; here it is
    // a plain 0 and not 0:00.
    EXPECT_EQ(Column(screen.StatsTable(2), 7), QStringList({"0", "0", "0"}));
    // The last column of the fourth table has no value to show, so it stays blank and gets no 0.
    EXPECT_TRUE(Cell(screen, 3, 0, 12).isEmpty());
}

// Leaving records [player, 0, retired]; the tabs record nothing; only the top
// table steps the history with the mouse's side buttons.
TEST_F(PlayerSeasonstatsScreen, HistoryAndTheTablesMouseButtons)
{
    CPlayer* p = AddSkater(alpha);
    {
        ::PlayerSeasonstatsScreen screen(nullptr, {p->GetId()});
        QSignalSpy back(&screen, &::PlayerFrame::BackSlotClicked);
        // Four tables emit the signal but the page passes on one, so only one of them is
        // connected.
        for (int t = 0; t < 4; ++t)
            emit screen.StatsTable(t)->BackSlotClicked();
        EXPECT_EQ(back.size(), 1);
    }
    // Read after the block has destroyed the page, when its entry is in the history. This is an
    // ASSERT because the values below mean nothing if the entry belongs to another screen.
    ASSERT_EQ(Nav().m_vEntries[0].m_iScreenType, 12);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), p->GetId());
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(1).toInt(), 0);
    EXPECT_FALSE(Nav().m_vEntries[0].GetValue(2).toBool());

    ::PlayerSeasonstatsScreen restored(Nav().m_vEntries[0], nullptr);
    // The entry alone must be enough to rebuild the page: player and column set come from it, with
    // no other argument.
    EXPECT_EQ(restored.GetPlayerId(), p->GetId());
    EXPECT_EQ(restored.GetColumnSet(), 0);
    // The button of the page already on view is disabled.
    EXPECT_FALSE(restored.findChild<QPushButton*>(QStringLiteral("season_stats"))->isEnabled());

    // Clears the entry from the first half, so that index 0 below speaks for the second page
    // alone.
    Nav().Reset();
    {
        ::PlayerSeasonstatsScreen screen(nullptr, {p->GetId()});
        screen.findChild<QPushButton*>(QStringLiteral("career_stats"))->click();
    }
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, -1);
}

// The page draws for a skater, a goalie, a retired player and a missing one
// (empty and without actions).
TEST_F(PlayerSeasonstatsScreen, RendersForEveryKindOfPlayer)
{
    CPlayer* skater = AddSkater(alpha);
    SkaterGame(skater, alpha, League, 0).m_iGoals = 2;
    CPlayer* keeper = AddSkater(beta, "Keeper", CPlayer::PosGoalie);
    GoalieGame(keeper, beta, League, 0).m_iShotsAgainst = 30;
    auto* retired = new CPlayer();
    // The id is the one append returns, so the page can find him in the list of retired players.
    retired->m_iId = g_RetiredPlayers.append(retired);
    retired->m_bRetired = true;
    retired->m_vPositionTable.fill(0);
    // The flag goes along with the id, since the id alone does not say which list to look in.
    const std::pair<CPlayer*, bool> players[] = {{skater, false}, {keeper, false}, {retired, true}};
    for (const auto& [player, isRetired] : players)
    {
        ::PlayerSeasonstatsScreen screen(nullptr, {player->GetId(), isRetired});
        // Grabbing lays out and paints the page into a pixmap without putting a window on the
        // display, so a failure while drawing shows up here.
        EXPECT_FALSE(screen.grab().isNull());
        EXPECT_FALSE(screen.StatsTable(0)->isHidden());
    }
    ::PlayerSeasonstatsScreen missing(nullptr, {-1});
    EXPECT_FALSE(missing.grab().isNull());
    for (int t = 0; t < 4; ++t)
        EXPECT_TRUE(missing.StatsTable(t)->isHidden()) << t;
    // Two or more buttons share this name and the second is meant, so the index depends on the
    // order in which the page creates them.
    EXPECT_FALSE(missing.findChildren<QPushButton*>(QStringLiteral("action_menu"))[1]->isEnabled());
}
} // namespace player_seasonstats_screen_test
