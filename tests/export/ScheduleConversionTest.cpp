// Converting a league's semicolon-separated schedule into the schedule file the
// league's schedule reader takes.
#include "ExportWorld.h"
#include "core/database/CRules.h"
#include "support/LogCapture.h"
#include "support/TestFolders.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
class ScheduleConversion : public ::testing::Test
{
protected:
    // The paths in this fixture are relative, so the list and the result are looked for below the
    // current working directory.
    void SetUp() override { QDir().mkpath(QStringLiteral("data")); }

    // The file is closed on return, so the text is on disk before the conversion reads it.
    static void WriteList(const char* text)
    {
        QFile f(QStringLiteral("data/schedule_TST.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    static QByteArray Xml() { return ExportWorld::Read(QStringLiteral("data/TST_2013.xml")); }

    // Declared before the world, so it is set up first and taken down last.
    TestFolders m_Folders{true};
    ExportWorld m_W;
};

TEST_F(ScheduleConversion, AListOutOfDateOrderCountsFromItsEarliestGame)
{
    // The world starts with two games of its own, which would otherwise be written and counted
    // along with those of the list.
    m_W.league->ClearSchedule();
    WriteList("12;10;2014;1;0\n"
              "10;10;2014;0;1\n"
              "11;10;2014;2;0\n"
              "14;10;2014;3;7\n");
    m_W.league->ExportScheduleXml();
    // 4 games of 2 active clubs: 4 a club; 10 October 2014 is a Friday.
    EXPECT_EQ(Xml().toStdString(),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n"
              "<SCHEDULE type=\"G4_T2\" games_per_team=\"4\" start_day_of_week=\"5\" start_month=\"10\" "
              "start_day=\"10\" start_year=\"-1\" allstar_game_day=\"\">\n\n"
              "<GAMES>\n"
              "<GAME day=\"3\" time=\"2005\" away=\"1\" home=\"0\" arena=\"-1\" />\n"
              "<GAME day=\"1\" time=\"2005\" away=\"0\" home=\"1\" arena=\"-1\" />\n"
              "<GAME day=\"2\" time=\"2005\" away=\"2\" home=\"0\" arena=\"??\" />\n"
              "<GAME day=\"5\" time=\"2005\" away=\"3\" home=\"7\" arena=\"??\" />\n"
              "</GAMES>\n</SCHEDULE>");
    // The conversion also adds the games to the league itself, with their real dates.
    ASSERT_EQ(m_W.league->GetGameCount(), 4);
    EXPECT_EQ(m_W.league->GetGame(0)->m_dDate, QDate(2014, 10, 12));
    EXPECT_EQ(m_W.league->GetGame(0)->m_iHomeTeam, 0);
    EXPECT_EQ(m_W.league->GetGame(0)->m_iAwayTeam, 1);
    EXPECT_EQ(m_W.club[1]->m_iSortValue, 1);
}

TEST_F(ScheduleConversion, TheReaderTakesTheFileBack)
{
    m_W.league->ClearSchedule();
    m_W.world.AddRules(m_W.league)->m_iRegularSeasonGames = 2;
    WriteList("5;10;2014;1;0\n7;10;2014;0;1\n");
    m_W.league->ExportScheduleXml();
    // The export has just put the list's games into the league. They are cleared again so that the
    // ones checked below can have come from the file alone.
    m_W.league->ClearSchedule();
    ASSERT_TRUE(m_W.league->ReadScheduleXml(QStringLiteral("data/TST_2013.xml"), false, true));
    ASSERT_EQ(m_W.league->GetGameCount(), 2);
    EXPECT_EQ(m_W.league->GetGame(0)->m_dDate, QDate(2014, 10, 5));
    EXPECT_EQ(m_W.league->GetGame(0)->m_iAwayTeam, 1);
    EXPECT_EQ(m_W.league->GetGame(0)->m_iHomeTeam, 0);
    // Day 3 of a schedule that starts on 5 October is the 7th again.
    EXPECT_EQ(m_W.league->GetGame(1)->m_dDate, QDate(2014, 10, 7));
}

TEST_F(ScheduleConversion, TheListsGamesGoAfterThoseTheScheduleHolds)
{
    WriteList("5;10;2014;1;0\n");
    m_W.league->ExportScheduleXml();
    ASSERT_EQ(m_W.league->GetGameCount(), 3);
    EXPECT_EQ(m_W.league->GetGame(0)->m_dDate, QDate(2014, 10, 10)); // untouched
    // The new game goes to index 2 although its date, 5 October, lies before that of game 0.
    // Nothing is sorted, and the game number follows the position.
    const CGame& added = *m_W.league->GetGame(2);
    EXPECT_EQ(added.m_iGameNumber, 2);
    EXPECT_EQ(added.m_dDate, QDate(2014, 10, 5));
    EXPECT_EQ(added.m_iLeagueId, m_W.league->m_iId);
}

TEST_F(ScheduleConversion, WithoutAListTheScheduleItHoldsIsWritten)
{
    m_W.league->ExportScheduleXml();
    // Two games and two active clubs give G2_T2. Writing the file must not add those games a
    // second time.
    EXPECT_TRUE(Xml().contains("type=\"G2_T2\""));
    EXPECT_EQ(m_W.league->GetGameCount(), 2);
}

TEST_F(ScheduleConversion, NoActiveClubWritesNothingAndSaysWhy)
{
    m_W.club[0]->m_bActive = false;
    m_W.club[1]->m_bActive = false;
    // The capture starts right before the export, so the one line expected comes from it. With no
    // active club there is no number of games per club to write.
    LogCapture log;
    m_W.league->ExportScheduleXml();
    EXPECT_FALSE(QFile::exists(QStringLiteral("data/TST_2013.xml")));
    EXPECT_EQ(log.Lines().size(), 1);
}
} // namespace
