/*
 * Has a club write its roster page as HTML into a temporary folder and checks the text and the
 * file that result. The fixture builds one league with one club, and its helpers add players,
 * contracts and season lines directly to the records. One test compares the whole page with a
 * stored golden file, the others look at single rules: the contract column with and without a cap,
 * an empty goalie table and file names made from awkward club names.
 */
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// The world's season and the season lines both use this year, so the lines belong to the current
// season.
constexpr int kSeason = 2013;
// The path comes from the source directory given at compile time, so the test finds the file from
// whatever folder it is run in.
const QString kGoldenFolder = QStringLiteral(RIMEHOLT_SOURCE_DIR "/tests/core/team/golden/");

class RosterPageTest : public ::testing::Test
{
protected:
    RosterPageTest()
    {
        date.World().m_iSeasonYear = kSeason;
        league = world.AddLeague();
        // The names carry characters that HTML must escape, and the club's name a letter outside
        // ASCII, which tests the encoding of both page and file name.
        league->SetName(QStringLiteral("Nordic <Hockey> League"));
        league->SetAbbreviation(QStringLiteral("NOHL"));
        rules = world.AddRules(league);
        club = world.AddTeam(league);
        club->m_sName = QStringLiteral("Tromsø");
        club->m_sNickname = QStringLiteral("Ravens & Co");
        world.AddContinent(QStringLiteral("Europe"));
        world.AddNation(QStringLiteral("Norway"), QStringLiteral("NOR"), 0, 5000000);
    }

    // Sets the club on the player's own fields and does not append him to the club's m_lPlayers.
    // The text id is his last name in lower case.
    CPlayer* Add(const char* first, const char* last, int position, int number)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QString::fromUtf8(first), QString::fromUtf8(last));
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 20);
        p->m_dBirthDate = QDate(1990, 5, 17);
        p->m_iTeamId = club->m_iId;
        p->m_iFranchiseTeamId = club->m_iId;
        p->m_iJerseyNumber = static_cast<uint16_t>(number);
        p->m_sTextId = QString::fromUtf8(last).toLower();
        p->m_dAbility = 12.5;
        p->m_dPotential = 15;
        return p;
    }

    // Gives one year for each salary, with the same amount in both columns of the year. The list
    // {500000, 550000, 600000} fills slots 0 to 2; the slot moves on only after the second column
    // is written. Call it after Add, since the contract takes the player's organisation.
    static void Contract(CPlayer* p, std::initializer_list<int> salaries)
    {
        CContract* c = p->AppendContract();
        c->m_iContractTeamId = p->m_iFranchiseTeamId;
        int slot = 0;
        for (int salary : salaries)
        {
            c->SetYearSalary(slot, 0, salary);
            c->SetYearSalary(slot++, 1, salary);
        }
    }

    static void Season(CPlayer* p, int games, int goals, int assists, int16_t plusMinus, int pim)
    {
        CSkaterSeasonLine line;
        line.m_iSeason = kSeason;
        line.m_iLeagueId = 0;
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        line.m_iGoals = static_cast<uint16_t>(goals);
        line.m_iAssists = static_cast<uint16_t>(assists);
        line.m_iPlusMinus = plusMinus;
        line.m_iPenaltyMinutes = static_cast<uint16_t>(pim);
        p->m_lSkaterSeasonLines.push_back(line);
        // Another league's season is not this page's.
        line.m_iLeagueId = 7;
        // The copy differs only in league and goals, so a page that mixed the leagues would show
        // 99 or 111 goals for a man with 12.
        line.m_iGoals = 99;
        p->m_lSkaterSeasonLines.push_back(line);
    }

    QString Write(const QString& folder)
    {
        club->WriteRosterPage(folder, league, nullptr);
        QFile file(QDir(folder).filePath(PageName()));
        // A page that was not written gives an empty string, and the caller's comparison fails.
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    static QString PageName() { return QStringLiteral("Tromsø_Ravens & Co_NOHL_roster.html"); }

    // Members are built in this order before the constructor's body uses them, and destroyed in
    // reverse: the folder goes first, the date last.
    GameDate date{QDate(2014, 1, 15)};
    TestWorld world;
    CLeague* league = nullptr;
    CRules* rules = nullptr;
    CTeam* club = nullptr;
    QTemporaryDir dir;
};
} // namespace

using CTeamRosterPage = RosterPageTest;

TEST_F(CTeamRosterPage, PageMatchesTheGoldenFile)
{
    CPlayer* berg = Add("Ola", "Berg", CPlayer::PosLeftWing, 21);
    berg->m_iNationId = 0;
    Contract(berg, {900000});
    Season(berg, 40, 12, 18, -4, 22);
    // Added after Berg but expected before him below, so the page cannot simply keep the order of
    // the records.
    Add("Jon", "Adams", CPlayer::PosLeftWing, 9);
    CPlayer* olsen = Add("Per", "Olsen", CPlayer::PosRightDefence, 4);
    Contract(olsen, {500000, 550000, 600000});
    Add("Sean", "O'Neil <Jr>", CPlayer::PosCentre, 88);
    CPlayer* keeper = Add("Kari", "Vik", CPlayer::PosGoalie, 30);
    CGoalieSeasonLine g;
    g.m_iSeason = kSeason;
    g.m_iLeagueId = 0;
    g.m_iKind = 1;
    g.m_iCompetitionId = -1;
    g.m_iGamesPlayed = 20;
    // Twenty full games of 3,600 seconds and 59 more, 72,059 in all: the odd seconds do not fill a
    // minute.
    g.m_iTimeOnIce = 20 * 3600 + 59;
    g.m_iWins = 12;
    g.m_iLosses = 6;
    g.m_iOvertimeLosses = 2;
    g.m_iGoalsAgainst = 50;
    g.m_iShotsAgainst = 600;
    keeper->m_lGoalieSeasonLines.push_back(g);
    // Neither a retired player nor one of another club is on the page.
    Add("Old", "Timer", CPlayer::PosCentre, 1)->m_bRetired = true;
    // His organisation is still this club; only the club he plays for differs, and that decides.
    Add("Other", "Club", CPlayer::PosCentre, 2)->m_iTeamId = -1;

    const QString page = Write(dir.path());
    // With the variable set the golden file is replaced first, so the comparison below then reads
    // back the page just written.
    if (qEnvironmentVariableIsSet("RIMEHOLT_WRITE_GOLDEN"))
    {
        QFile out(kGoldenFolder + QStringLiteral("roster.html"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(page.toUtf8());
    }
    QFile golden(kGoldenFolder + QStringLiteral("roster.html"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(page, QString::fromUtf8(golden.readAll()));

    // The shape the export relies on.
    EXPECT_TRUE(page.endsWith(QStringLiteral("</HTML>")));
    EXPECT_TRUE(page.contains(QStringLiteral("charset=utf-8")));
    EXPECT_TRUE(page.contains(QStringLiteral("Schedule</A>\n\n<BR><BR><H3>")));
    EXPECT_LT(page.indexOf(QStringLiteral(">Per Olsen")), page.indexOf(QStringLiteral(">Jon Adams")));
    EXPECT_LT(page.indexOf(QStringLiteral("Adams")), page.indexOf(QStringLiteral("Berg")));
    EXPECT_FALSE(page.contains(QStringLiteral("<Jr>")));
    EXPECT_FALSE(page.contains(QStringLiteral("Timer")));
    EXPECT_FALSE(page.contains(QStringLiteral("Other Club")));
}

TEST_F(CTeamRosterPage, CapHitFollowsTheLeaguesCapAndAGoalieTableMayBeEmpty)
{
    CPlayer* p = Add("Ola", "Berg", CPlayer::PosLeftWing, 21);
    Contract(p, {900000, 900000});
    rules->SetSalaryCap(0);
    const QString noCap = Write(dir.path());
    // Without a cap the contract column gives the length of the contract: two salaries, two years.
    EXPECT_TRUE(noCap.contains(QStringLiteral(">2 years\n")));
    rules->SetSalaryCap(60000000);
    // The page is written again in place of the first.
    const QString withCap = Write(dir.path());
    EXPECT_NE(withCap.indexOf(QStringLiteral("Goalies</H3>")), -1);
    const QString goalieTable = withCap.mid(withCap.indexOf(QStringLiteral("Goalies</H3>")));
    // The club has no goalie, so the one row left is the heading.
    EXPECT_EQ(goalieTable.count(QStringLiteral("<TR>")), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(CTeamRosterPage, NamesFromTheWorldStayInsideTheFolder)
{
    club->m_sName = QStringLiteral("../../evil");
    club->m_sNickname = QStringLiteral("a/b");
    club->WriteRosterPage(dir.path(), league, nullptr);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_FALSE(files.first().contains(QLatin1Char('/')));

    // A folder that cannot be written leaves no page and no crash.
    club->WriteRosterPage(dir.filePath(QStringLiteral("missing/deeper")), league, nullptr);
    // A missing league writes nothing either: the count stays at the one page from above.
    club->WriteRosterPage(dir.path(), nullptr, nullptr);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}
