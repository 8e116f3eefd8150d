#include "ui/screens/player/PlayerCareerstatsScreen.h"
#include "support/NavigationSupport.h"
#include "support/WindowView.h"

#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerScreenWorld.h"
#include "ui/tables/Table.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace player_careerstats_screen_test
{
// Career lines of players built in code: the Major League (ML) with Alpha,
// Beta and Gamma, the Farm League (FL) with Farm One and Farm Two (the last
// club of the list), and the "ML Cup", the Major League's playoffs.
class CareerPage : public PlayerScreenWorld
{
public:
    CareerPage()
    {
        cup = world.AddTournament();
        cup->SetName(QStringLiteral("ML Cup"));
    }

    // A regular-season line (or, with kind 5, a playoff line of the cup) of
    // the club in that season.
    CSkaterSeasonLine& Skater(CPlayer* p, int season, const CTeam* club, int goals, int assists, int kind = 1)
    {
        CSkaterSeasonLine line;
        Key(line, p->m_lSkaterSeasonLines, season, club, kind);
        line.m_iGamesPlayed = 10;
        line.m_iGoals = static_cast<uint16_t>(goals);
        line.m_iAssists = static_cast<uint16_t>(assists);
        p->m_lSkaterSeasonLines.push_back(line);
        return p->m_lSkaterSeasonLines.back();
    }

    CGoalieSeasonLine& Goalie(CPlayer* p, int season, const CTeam* club, int shots, int against, int seconds)
    {
        CGoalieSeasonLine line;
        Key(line, p->m_lGoalieSeasonLines, season, club, 1);
        line.m_iGamesPlayed = 1;
        line.m_iShotsAgainst = static_cast<uint16_t>(shots);
        line.m_iGoalsAgainst = static_cast<uint16_t>(against);
        line.m_iTimeOnIce = seconds;
        p->m_lGoalieSeasonLines.push_back(line);
        return p->m_lGoalieSeasonLines.back();
    }

    CPlayer* AddGoalie(CTeam* club)
    {
        CPlayer* p = AddSkater(club, "Keeper", CPlayer::PosGoalie);
        return p;
    }

    // Cells 0 to last of every row, "|"-joined.
    static QStringList Rows(const Table* table, int last)
    {
        QStringList rows;
        for (int r = 0; r < table->topLevelItemCount(); ++r)
        {
            QStringList cells;
            for (int c = 0; c <= last; ++c)
                cells.append(table->topLevelItem(r)->text(c));
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }

    static std::string Joined(const QStringList& rows)
    {
        return rows.join(QStringLiteral("\n")).toStdString();
    }

    CTournament* cup = nullptr;

private:
    template <class Line>
    void Key(Line& line, const CSeasonLineList<Line>& lines, int season, const CTeam* club, int kind)
    {
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iTeamId = static_cast<uint16_t>(club->GetId());
        line.m_iKind = static_cast<uint16_t>(kind);
        line.m_iLeagueId = static_cast<uint16_t>(kind == 1 ? club->GetLeagueId() : 9999);
        line.m_iCompetitionId = kind == 1 ? -1 : cup->GetId();
        int sequence = 0;
        for (const Line& other : lines)
            if (other.m_iSeason == line.m_iSeason && other.m_iLeagueId == line.m_iLeagueId &&
                other.m_iKind == line.m_iKind)
                ++sequence;
        line.m_iSequence = static_cast<uint16_t>(sequence);
    }
};

using PlayerCareerstatsScreen = CareerPage;

// BASIC: a season of two clubs in one league gets a "Total " row right after
// its two season rows, naming the league (the last season's too); the league
// row and TOTAL follow after a spacer.
TEST_F(PlayerCareerstatsScreen, TwoClubsOfOneLeagueInOneSeasonAddUp)
{
    CPlayer* p = AddSkater(alpha);
    Skater(p, 2012, alpha, 5, 3);
    Skater(p, 2012, beta, 2, 1);
    Skater(p, 2013, beta, 7, 7);
    Skater(p, 2013, gamma, 1, 0);
    ::PlayerCareerstatsScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(Joined(Rows(screen.CareerTable(), 7)), Joined({
                                                         "2012/2013|Alpha|ML|23|10|5|3|8",
                                                         "2012/2013|Beta|ML|23|10|2|1|3",
                                                         "2012/2013|Total |ML|-|20|7|4|11",
                                                         "2013/2014|Beta|ML|24|10|7|7|14",
                                                         "2013/2014|Gamma|ML|24|10|1|0|1",
                                                         "2013/2014|Total |ML|-|20|8|7|15",
                                                         "|||||||",
                                                         "ML|-|-|-|40|15|11|26",
                                                         "TOTAL|-|-|-|40|15|11|26",
                                                     }));
    EXPECT_TRUE(screen.SetButton(0)->isDown());
    // The other sets group by season alone, with "-" for the league.
    screen.openSetTwo();
    EXPECT_TRUE(screen.SetButton(1)->isDown());
    EXPECT_FALSE(screen.SetButton(0)->isDown());
    EXPECT_EQ(screen.CareerTable()->topLevelItem(2)->text(1), QStringLiteral("Total "));
    EXPECT_EQ(screen.CareerTable()->topLevelItem(2)->text(2), QStringLiteral("-"));
    EXPECT_EQ(screen.CareerTable()->headerItem()->text(2), QStringLiteral("LG"));
}

// The finished seasons of a career rest packed from the turn of the season
// on: the page shows the same rows from them.
TEST_F(PlayerCareerstatsScreen, PackedSeasonsShowTheSameRows)
{
    CPlayer* p = AddSkater(alpha);
    Skater(p, 2011, farmOne, 9, 9);
    Skater(p, 2012, alpha, 5, 3);
    Skater(p, 2012, alpha, 1, 1, 5);
    Skater(p, 2012, beta, 2, 1);
    Skater(p, 2013, beta, 7, 7);
    const auto shown = [p]
    {
        ::PlayerCareerstatsScreen screen(nullptr, {p->GetId()});
        std::vector<std::string> sets{Joined(Rows(screen.CareerTable(), 14))};
        screen.openSetTwo();
        sets.push_back(Joined(Rows(screen.CareerTable(), 14)));
        return sets;
    };
    const std::vector<std::string> open = shown();
    p->PackSeasonLinesBefore(2013);
    ASSERT_EQ(p->m_lSkaterSeasonLines.PackedCount(), 4);
    EXPECT_EQ(shown(), open);
}

// A season in two leagues gives "Total " in EXPANDED 1, EXPANDED 2 and the
// goalie set, but not in BASIC; each league gets its row in order of its
// first season.
TEST_F(PlayerCareerstatsScreen, TwoLeaguesInOneSeasonTotalOnlyOutsideBasic)
{
    CPlayer* p = AddSkater(alpha);
    Skater(p, 2011, farmOne, 4, 4);
    Skater(p, 2011, alpha, 1, 1);
    ::PlayerCareerstatsScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(Joined(Rows(screen.CareerTable(), 5)), Joined({
                                                         "2011/2012|Farm One|FL|22|10|4",
                                                         "2011/2012|Alpha|ML|22|10|1",
                                                         "|||||",
                                                         "FL|-|-|-|10|4",
                                                         "ML|-|-|-|10|1",
                                                         "TOTAL|-|-|-|20|5",
                                                     }));
    for (int set : {1, 2})
    {
        set == 1 ? screen.openSetTwo() : screen.openSetThree();
        EXPECT_EQ(screen.CareerTable()->topLevelItem(2)->text(1), QStringLiteral("Total ")) << set;
        EXPECT_EQ(screen.CareerTable()->topLevelItemCount(), 7) << set;
    }

    CPlayer* keeper = AddGoalie(alpha);
    Goalie(keeper, 2011, farmOne, 30, 3, 3600);
    Goalie(keeper, 2011, alpha, 20, 2, 3600);
    screen.ShowPlayer(keeper->GetId(), false);
    screen.openSetOne();
    EXPECT_EQ(Joined(Rows(screen.CareerTable(), 2)), Joined({
                                                         "2011/2012|Farm One|FL",
                                                         "2011/2012|Alpha|ML",
                                                         "2011/2012|Total |-",
                                                         "||",
                                                         "FL|-|-",
                                                         "ML|-|-",
                                                         "TOTAL|-|-",
                                                     }));
}

// The playoffs name the competition, form no "Total " in BASIC and have no
// spacer or league rows.
TEST_F(PlayerCareerstatsScreen, PlayoffsNameTheCompetition)
{
    CPlayer* p = AddSkater(alpha);
    Skater(p, 2012, alpha, 9, 9);
    Skater(p, 2012, alpha, 2, 1, 5);
    Skater(p, 2012, beta, 1, 1, 5);
    ::PlayerCareerstatsScreen screen(nullptr, {p->GetId()});
    screen.TableSplitSlot(1);
    EXPECT_EQ(screen.GetSplit(), 5);
    EXPECT_EQ(Joined(Rows(screen.CareerTable(), 5)), Joined({
                                                         "2012/2013|Alpha|ML Cup|23|10|2",
                                                         "2012/2013|Beta|ML Cup|23|10|1",
                                                         "TOTAL|-|-|-|20|3",
                                                     }));
    screen.openSetTwo();
    EXPECT_EQ(Joined(Rows(screen.CareerTable(), 2)), Joined({
                                                         "2012/2013|Alpha|ML Cup",
                                                         "2012/2013|Beta|ML Cup",
                                                         "2012/2013|Total |-",
                                                         "TOTAL|-|-",
                                                     }));
}

// A goalie's league row shows "-" for an average without minutes and a
// percentage without saves; his season row and TOTAL show the block's zeros.
TEST_F(PlayerCareerstatsScreen, GoalieRatiosWithoutMinutesOrSaves)
{
    CPlayer* keeper = AddGoalie(alpha);
    Goalie(keeper, 2013, alpha, 5, 5, 0);
    ::PlayerCareerstatsScreen screen(nullptr, {keeper->GetId()});
    const Table* table = screen.CareerTable();
    ASSERT_EQ(table->topLevelItemCount(), 4);
    EXPECT_EQ(table->columnCount(), 15);
    auto ratios = [table](int row)
    {
        return (table->topLevelItem(row)->text(5) + QLatin1Char('|') + table->topLevelItem(row)->text(13) +
                QLatin1Char('|') + table->topLevelItem(row)->text(14))
            .toStdString();
    };
    EXPECT_EQ(ratios(0), "0|0.00|.000");
    EXPECT_EQ(ratios(2), "0|-|-");
    EXPECT_EQ(ratios(3), "0|0.00|.000");

    keeper->m_lGoalieSeasonLines.clear();
    Goalie(keeper, 2013, alpha, 40, 4, 7200);
    screen.updateScreen();
    EXPECT_EQ(ratios(2), "120|2.00|.900");
    EXPECT_EQ(ratios(3), "120|2.00|.900");

    // A goalie has one set: the expanded ones leave the table empty and the
    // header as it was.
    screen.openSetTwo();
    EXPECT_EQ(table->topLevelItemCount(), 0);
    EXPECT_EQ(table->headerItem()->text(14), QStringLiteral("SV%"));
    EXPECT_TRUE(screen.SetButton(0)->isDown());
}

// Ice times count a started minute in full.
TEST_F(PlayerCareerstatsScreen, IceTimesRoundUpToWholeMinutes)
{
    CPlayer* p = AddSkater(alpha);
    const int seconds[] = {0, 59, 60, 61};
    for (int i = 0; i < 4; ++i)
    {
        CSkaterSeasonLine& line = Skater(p, 2010 + i, alpha, 0, 0);
        line.m_iTimeEven = seconds[i];
        line.m_iTimePowerPlay = seconds[i];
        line.m_iTimeShortHanded = seconds[i];
    }
    ::PlayerCareerstatsScreen screen(nullptr, {p->GetId()});
    screen.openSetThree();
    const Table* table = screen.CareerTable();
    ASSERT_EQ(table->columnCount(), 10);
    QStringList times;
    for (int r = 0; r < 4; ++r)
        times.append(table->topLevelItem(r)->text(4) + table->topLevelItem(r)->text(5) +
                     table->topLevelItem(r)->text(6));
    EXPECT_EQ(times, QStringList({"000", "111", "111", "222"}));
    // The league row rounds its sum (180 s), TOTAL the sum of the rows' seconds.
    EXPECT_EQ(table->topLevelItem(5)->text(4), QStringLiteral("3"));
    EXPECT_EQ(table->topLevelItem(6)->text(4), QStringLiteral("3"));
    for (int r = 0; r < table->topLevelItemCount(); ++r)
        EXPECT_TRUE(table->topLevelItem(r)->text(9).isEmpty()) << r;
}

// Lines that share season and sequence (two leagues' first lines of one
// season) come in the order they were played.
TEST_F(PlayerCareerstatsScreen, LinesOfOneSeasonKeepTheOrderTheyWerePlayed)
{
    CPlayer* p = AddSkater(alpha);
    Skater(p, 2014, farmOne, 1, 0);
    Skater(p, 2013, alpha, 2, 0);
    Skater(p, 2014, alpha, 3, 0);
    ASSERT_EQ(p->m_lSkaterSeasonLines[0].m_iSequence, p->m_lSkaterSeasonLines[2].m_iSequence);
    ::PlayerCareerstatsScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(Joined(Rows(screen.CareerTable(), 1).mid(0, 3)), Joined({
                                                                   "2013/2014|Alpha",
                                                                   "2014/2015|Farm One",
                                                                   "2014/2015|Alpha",
                                                               }));
}

// A left click on a season row opens that club's roster, the last club of the
// list included; right clicks and the rows of no club open nothing.
TEST_F(PlayerCareerstatsScreen, SeasonRowsOpenTheirClubsRoster)
{
    CPlayer* p = AddSkater(alpha);
    Skater(p, 2012, farmTwo, 1, 1);
    Skater(p, 2012, farmOne, 1, 1);
    ASSERT_EQ(farmTwo->GetId(), g_Teams.size() - 1);
    ::PlayerCareerstatsScreen screen(nullptr, {p->GetId()});
    screen.show();
    Table* table = screen.CareerTable();
    ASSERT_EQ(table->topLevelItemCount(), 6); // 2 seasons, Total, spacer, FL, TOTAL
    QSignalSpy roster(&screen, &::PlayerFrame::openRosterScreen);
    auto click = [table](int row, Qt::MouseButton button)
    {
        const QRect rect = table->visualItemRect(table->topLevelItem(row));
        QTest::mouseClick(table->viewport(), button, {}, rect.center());
    };
    click(0, Qt::RightButton);
    EXPECT_EQ(roster.size(), 0);
    click(0, Qt::LeftButton);
    ASSERT_EQ(roster.size(), 1);
    EXPECT_EQ(roster.at(0).at(2).value<ClubRef>().club, farmTwo->GetId());
    click(1, Qt::LeftButton);
    ASSERT_EQ(roster.size(), 2);
    EXPECT_EQ(roster.at(1).at(2).value<ClubRef>().club, farmOne->GetId());
    for (int row = 2; row < 6; ++row)
        click(row, Qt::LeftButton);
    EXPECT_EQ(roster.size(), 2);
}

// Leaving the page records [player, set, split, retired]; coming back shows
// the same set and split, the split box included, and selects the player;
// the tabs record nothing.
TEST_F(PlayerCareerstatsScreen, HistoryKeepsSetSplitAndRetiredFlag)
{
    auto* retired = new CPlayer();
    retired->m_iId = g_RetiredPlayers.append(retired);
    world.SetName(retired, QStringLiteral("Old"), QStringLiteral("Timer"));
    retired->m_bRetired = true;
    retired->m_iPosition = CPlayer::PosLeftWing;
    retired->m_vPositionTable.fill(0);
    Skater(retired, 2000, alpha, 3, 3, 5);
    {
        ::PlayerCareerstatsScreen screen(nullptr, {retired->GetId(), true});
        screen.SetButton(2)->click();
        screen.SplitBox()->setCurrentIndex(1);
        emit screen.SplitBox()->activated(1);
        EXPECT_EQ(screen.CareerTable()->topLevelItemCount(), 2);
    }
    ASSERT_EQ(Nav().m_vEntries[0].m_iScreenType, 13);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), retired->GetId());
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(1).toInt(), 2);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(2).toInt(), 5);
    EXPECT_TRUE(Nav().m_vEntries[0].GetValue(3).toBool());

    ::PlayerCareerstatsScreen restored(Nav().m_vEntries[0], nullptr);
    EXPECT_EQ(restored.GetPlayerId(), retired->GetId());
    EXPECT_TRUE(restored.property("retired").toBool());
    EXPECT_EQ(restored.GetColumnSet(), 2);
    EXPECT_EQ(restored.GetSplit(), 5);
    EXPECT_EQ(restored.SplitBox()->currentText(), QStringLiteral("Playoffs"));
    EXPECT_TRUE(restored.SetButton(2)->isDown());
    EXPECT_EQ(restored.CareerTable()->topLevelItem(0)->text(2), QStringLiteral("ML Cup"));
    // A retired player's ratings, season and contract pages are closed to him.
    for (const char* tab : {"ratings", "season_stats", "contract", "career_stats"})
        EXPECT_FALSE(restored.findChild<QPushButton*>(QLatin1String(tab))->isEnabled()) << tab;

    Nav().Reset();
    {
        ::PlayerCareerstatsScreen screen(nullptr, {retired->GetId(), true});
        screen.findChild<QPushButton*>(QStringLiteral("profile"))->click();
    }
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, -1);
}

// Stored values this page does not know open it as a new page would.
TEST_F(PlayerCareerstatsScreen, UnknownStoredSetOrSplitOpensBasicRegularSeason)
{
    CPlayer* p = AddSkater(alpha);
    HistoryEntry entry;
    entry.m_iScreenType = 13;
    entry.SetValues({QVariant(p->GetId()), QVariant(7), QVariant(3), QVariant(false)});
    ::PlayerCareerstatsScreen screen(entry, nullptr);
    EXPECT_EQ(screen.GetColumnSet(), 0);
    EXPECT_EQ(screen.GetSplit(), 1);
    EXPECT_EQ(screen.SplitBox()->currentIndex(), 0);
}

// The page goes by the position he is listed at: a centre whose best
// position rating is the goalie's still gets the skater sets.
TEST_F(PlayerCareerstatsScreen, ThePositionCodeDecidesTheForm)
{
    CPlayer* p = AddSkater(alpha);
    p->SetPositionValue(CPlayer::PosGoalie, 0, 15);
    ASSERT_EQ(p->GetBestPosition(0), CPlayer::PosGoalie);
    Skater(p, 2012, alpha, 1, 1);
    ::PlayerCareerstatsScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(screen.CareerTable()->columnCount(), 14);
    EXPECT_EQ(screen.CareerTable()->topLevelItemCount(), 4);
}

// No player behind the index: an empty page without actions.
TEST_F(PlayerCareerstatsScreen, AMissingPlayerGetsAnEmptyPage)
{
    for (int id : {-1, 40})
    {
        ::PlayerCareerstatsScreen screen(nullptr, {id});
        EXPECT_EQ(screen.CareerTable()->topLevelItemCount(), 0) << id;
        EXPECT_FALSE(screen.findChildren<QPushButton*>(QStringLiteral("action_menu"))[0]->isEnabled());
        EXPECT_FALSE(screen.findChildren<QPushButton*>(QStringLiteral("action_menu"))[1]->isEnabled());
    }
}

// The page draws for a skater, a goalie, a retired player and one without
// lines (a TOTAL row of zeros).
TEST_F(PlayerCareerstatsScreen, RendersForEveryKindOfPlayer)
{
    CPlayer* skater = AddSkater(alpha);
    Skater(skater, 2012, alpha, 5, 5);
    CPlayer* keeper = AddGoalie(beta);
    Goalie(keeper, 2012, beta, 30, 2, 3600);
    CPlayer* rookie = AddSkater(gamma, "Rookie");
    auto* retired = new CPlayer();
    retired->m_iId = g_RetiredPlayers.append(retired);
    retired->m_bRetired = true;
    retired->m_vPositionTable.fill(0);
    Skater(retired, 1999, alpha, 1, 1);
    const std::pair<CPlayer*, bool> players[] = {
        {skater, false}, {keeper, false}, {rookie, false}, {retired, true}};
    for (const auto& [player, isRetired] : players)
    {
        ::PlayerCareerstatsScreen screen(nullptr, {player->GetId(), isRetired});
        EXPECT_FALSE(screen.grab().isNull());
        const Table* table = screen.CareerTable();
        ASSERT_GT(table->topLevelItemCount(), 0);
        EXPECT_EQ(table->topLevelItem(table->topLevelItemCount() - 1)->text(0), QStringLiteral("TOTAL"));
    }
    ::PlayerCareerstatsScreen empty(nullptr, {rookie->GetId()});
    EXPECT_EQ(Joined(Rows(empty.CareerTable(), 5)), Joined({"TOTAL|-|-|-|0|0"}));
    EXPECT_EQ(empty.CareerTable()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}
} // namespace player_careerstats_screen_test
