// The ten CSV files of a tiny world against files written by hand.
#include "ExportWorld.h"
#include "core/helper/CHelper.h"
#include "export/LeagueExport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Ties a CHelper writer to the file name it must use and the complete text it must produce, so a
// changed column, rounding or row order fails the test.
struct Golden
{
    const char* name;
    // A pointer to a const member function lets one test body call each writer in the table.
    void (CHelper::*writer)(QDir) const;
    const char* file;
    const char* text;
};

void PrintTo(const Golden& c, std::ostream* os)
{
    *os << c.name;
}

// The texts also pin what is left out: player 2 is retired and club 2 inactive, so neither has a
// row, yet the inactive league's game is still in schedules.csv. Values containing a comma, such
// as $1,250,000, stand in quotes. A player without a contract gets an empty length and salary, and
// an unplayed game a hyphen for each score. The plus-minus heading is spelled as its two UTF-8
// bytes.
const Golden kGolden[] = {
    {"PlayerBio", &CHelper::WritePlayerBioCsv, "player_bio.csv",
     "Player Id,Team Id,Franchise Id,Name,Height,Weight,Age,Date Of Birth,Number,Contract "
     "Length,Salary,Ability,"
     "Potential\n"
     "0,0,0,Anna Berg,70,150,24,1990-3-5,19,2,\"$1,250,000\",55.50,60.25\n"
     "1,1,1,Bo Lind,0,0,28,1985-12-24,0,,,0.00,0.00\n"
     "3,-1,-1,Cy Moe,0,0,19,1995-6-30,0,,,0.00,0.00\n"},
    {"PlayerInjuries", &CHelper::WritePlayerInjuriesCsv, "player_injuries.csv",
     "Player Id,Team Id,Franchise Id,Injury Id,Recovery Time\n"
     "3,-1,-1,0,5\n"},
    {"SkaterStats", &CHelper::WriteSkaterStatsCsv, "player_skater_stats.csv",
     "Player Id,Team Id,Franchise Id,Games "
     "Played,Goals,Assists,Points,\xC2\xB1,PIM,PPG,SHG,Fights,Hits,Giveaways,"
     "Takeaways,Shots Blocked,PDO,Corsi Relative\n"
     "0,0,0,10,3,4,7,-2,6,1,0,1,12,2,5,3,0,0.00\n"},
    {"GoalieStats", &CHelper::WriteGoalieStatsCsv, "player_goalie_stats.csv",
     "Player Id,Team Id,Franchise Id,Games Played,Minuted Played,Wins,Loses,OT,Shots Against,Saves,Goals "
     "Against,"
     "Goals Against Average,Shutouts,Save Percentage\n"
     "1,1,1,2,120,1,1,0,50,46,4,1.99,0,.920\n"},
    {"Personnel", &CHelper::WritePersonnelCsv, "personnel_data.csv",
     "Personnel Id,Team Id,Job,Name,Age,Date of Birth,Reputation\n"
     "0,0,General Manager,Carl Dahl,54,1960-1-2,70\n"},
    {"Teams", &CHelper::WriteTeamsCsv, "team_data.csv",
     "Team Id,League Id,Name,Nickname,Abbr,Parent Team 1,Parent Team 2,Parent Team 3,Parent Team 4,Parent "
     "Team 5,"
     "Parent Team 6,Parent Team 7,Parent Team 8,Primary Color,Secondary Color,Text Color\n"
     "0,0,Harbour,\"Gulls, Ltd\",HAR,-1,-1,-1,-1,-1,-1,-1,-1,#12abef,#ffffff,#000000\n"
     "1,0,Ridge,Owls,RID,-1,-1,-1,0,-1,-1,-1,-1,#000000,#ffffff,#000000\n"},
    {"Leagues", &CHelper::WriteLeaguesCsv, "league_data.csv",
     "League Id,Name,Abbr,Value\n"
     "0,Test League,TST,3.50\n"},
    {"Schedules", &CHelper::WriteSchedulesCsv, "schedules.csv",
     "League Id,Game Id,Day,Month,Year,Home,Score Home,Away,Score Away\n"
     "0,0,10,10,2014,0,3,1,2\n"
     "0,1,12,10,2014,1,-,0,-\n"
     "1,0,5,1,2001,2,-,0,-\n"},
    {"InjuryTypes", &CHelper::WriteInjuryTypesCsv, "injuries_data.csv",
     "Injury Id,Name,Min Days,Max Days\n"
     "0,Broken Arm,10,20\n"
     "1,Concussion,5,7\n"},
};

class CsvExport : public ::testing::TestWithParam<Golden>
{
protected:
    // World and directory are new for each test, and QTemporaryDir removes its files when the test
    // ends.
    ExportWorld m_W;
    QTemporaryDir m_Dir;
    CHelper m_Helper;
};

// Anna's summed goals are set to 99 before writing, while the expected row has 3, so the writer
// must take its numbers from her season line.
TEST_P(CsvExport, WritesTheFileAsWrittenByHand)
{
    const Golden& g = GetParam();
    // Whatever a screen summed last does not reach the file.
    m_W.anna->SkaterTotals().m_iGoals = 99;
    (m_Helper.*g.writer)(QDir(m_Dir.path()));
    // A file that wasn't written reads as "(missing)" and fails here as a plain difference in
    // text.
    EXPECT_EQ(ExportWorld::Read(QDir(m_Dir.path()).filePath(QString::fromLatin1(g.file))).toStdString(),
              std::string(g.text));
}

INSTANTIATE_TEST_SUITE_P(Files, CsvExport, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<Golden>& info) { return info.param.name; });

class CsvExportRatings : public ::testing::Test
{
protected:
    ExportWorld m_W;
    QTemporaryDir m_Dir;
};

TEST_F(CsvExportRatings, FiftyFieldsARowTheRatingsCappedAndThePositionsNot)
{
    CHelper().WritePlayerRatingsCsv(QDir(m_Dir.path()));
    const QList<QByteArray> lines =
        ExportWorld::Read(QDir(m_Dir.path()).filePath(QStringLiteral("player_ratings.csv"))).split('\n');
    // Stops the test on a wrong count, because lines[4] and the loop below index into the list.
    ASSERT_EQ(lines.size(), 5); // header, three players, and the empty rest after the last line feed
    EXPECT_TRUE(lines[4].isEmpty());
    // Covers the header and the three players. Splitting at commas counts fields correctly only
    // while no field holds a comma itself, as the quoted salary in player_bio.csv does.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i].split(',').size(), 50) << i;
    EXPECT_TRUE(lines[0].startsWith("Player Id,Team Id,Franchise Id,G,LD,RD,LW,C,RW,Aggression,Bravery,"));
    EXPECT_TRUE(lines[0].endsWith(",Low Shots,G Skating,Reflexes"));
    // Anna has id 0 and so the first row after the header. Counting from 0, three ids and then G,
    // LD, RD and LW put C at 7; RW follows at 8 and Aggression at 9. Both values checked here were
    // set to 25.
    const QList<QByteArray> anna = lines[1].split(',');
    EXPECT_EQ(anna[7], "25"); // C: a position rating keeps its value
    EXPECT_EQ(anna[9], "21"); // Aggression: a rating above 21 is written as 21
}

class CsvExportDriver : public ::testing::Test
{
protected:
    ExportWorld m_W;
    QTemporaryDir m_Dir;
};

TEST_F(CsvExportDriver, OnePlayableLeagueGivesMaximumTenAndStepsFourToThirteen)
{
    // Starting values that a correct run can't leave behind, so a callback that is never called
    // fails the test.
    int maximum = -1;
    QList<int> steps;
    QStringList texts;
    bool closed = false;
    // The three callbacks receive the maximum, each step with its text, and the close. They
    // capture locals by reference, so the expectations can follow directly after the call.
    LeagueExport::WriteCsv(QDir(m_Dir.path()), {[&](int m) { maximum = m; },
                                                [&](int s, const QString& t)
                                                {
                                                    steps << s;
                                                    texts << t;
                                                },
                                                [&] { closed = true; }});
    EXPECT_EQ(maximum, 10);
    // The numbering begins at 4, so ten steps end at 13; the list checks their order as well as
    // their count.
    EXPECT_EQ(steps, (QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(texts.first(), QStringLiteral("Create Player Bios"));
    EXPECT_EQ(texts.last(), QStringLiteral("Create Injuries"));
    EXPECT_TRUE(closed);
    // Nine files from kGolden and the ratings file make ten.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files).size(), 10);
    // Lines must end in a bare line feed on Windows too, where a file opened in text mode would
    // get carriage returns.
    for (const QString& name : QDir(m_Dir.path()).entryList(QDir::Files))
        EXPECT_FALSE(ExportWorld::Read(QDir(m_Dir.path()).filePath(name)).contains('\r'))
            << name.toStdString();
}
} // namespace
