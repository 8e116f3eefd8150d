/*
 * Checks how a league fills its season from schedule XML files, and when it passes a file over and
 * makes the games itself. The fixture points one entry of the global folder list at a temporary
 * directory; tests write small files there before calling BuildSchedule, which picks files by
 * abbreviation and year, or ReadScheduleXml, which takes a path. This year's file is read as
 * written, while last year's has clubs swapped with a partner from their division. A rejected file
 * must leave the existing schedule alone. The folder list and the scripted random words are
 * globals, so SetUp and TearDown reset them around a test.
 */
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Four clubs of a league "RHL" in two divisions of two, six games a season,
// on 15 August 2014, with a schedules folder of their own.
class CLeagueScheduleFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder list outlives this fixture, so it is kept here and put back in TearDown.
        m_OldFolders = g_FolderList;
        // Assigning by index past the end of a Qt list is not allowed, so the list is padded with
        // empty strings until DMPT_CUST is a valid index.
        while (g_FolderList.size() <= DMPT_CUST)
            g_FolderList.append(QString());
        g_FolderList[DMPT_CUST] = m_Dir.path();
        // QFile does not create missing directories, so WriteFile depends on this folder being
        // there.
        QDir(m_Dir.path()).mkpath(QStringLiteral("schedules"));
        m_pLeague = m_World.AddLeague();
        m_pLeague->SetAbbreviation(QStringLiteral("RHL"));
        // This gives the G6 of the league's type code, and 4 x 6 / 2 = 12 games when the season is
        // made instead of read.
        m_World.AddRules(m_pLeague)->m_iRegularSeasonGames = 6;
        m_pLeague->SetDivisionName(0, QStringLiteral("East"));
        m_pLeague->SetDivisionName(1, QStringLiteral("West"));
        for (int i = 0; i < 4; ++i)
        {
            CTeam* team = m_World.AddTeam(m_pLeague);
            // Integer division puts clubs 0 and 1 in division 0 and clubs 2 and 3 in division 1.
            // With two clubs to a division there is only one possible partner, so the swap tests
            // do not depend on random draws.
            team->m_iDivisionId = i / 2;
            // Arenas 10 to 13 follow the club's position, so a game's arena id tells which club's
            // arena was used.
            team->m_iArenaId = 10 + i;
            m_Teams.append(team);
        }
        g_Random.ClearScript();
    }
    void TearDown() override
    {
        g_Random.ClearScript();
        g_FolderList = m_OldFolders;
    }

    // The body is written as Latin-1 to match the encoding Schedule declares. Truncate lets a
    // later call with the same name replace the old content, as the loop over bad.xml needs. The
    // file closes when the local QFile goes out of scope, so its content is on disk before the
    // caller reads the returned path.
    QString WriteFile(const QString& name, const QString& body)
    {
        const QString path = m_Dir.path() + QStringLiteral("/schedules/") + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body.toLatin1());
        return path;
    }
    // The default type is the code of the fixture's own league: six games, two divisions of two
    // clubs. A start year of -1 leaves the year open, and the reader then takes 2014 from the
    // current date.
    static QString Schedule(const QString& games, const QString& type = QStringLiteral("G6_D1_T2_D2_T2"),
                            const QString& year = QStringLiteral("-1"))
    {
        // The three-string form of arg fills its markers in one pass, so text put in for one
        // marker is not searched for the next.
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n"
                   "<SCHEDULE type=\"%1\" games_per_team=\"6\" start_day_of_week=\"3\" start_month=\"10\" "
                   "start_day=\"1\" start_year=\"%2\" allstar_game_day=\"\">\n\n<GAMES>\n%3</GAMES>\n"
                   "</SCHEDULE>\n")
            .arg(type, year, games);
    }
    // Away and home are positions in the league's club list, counted from 0, not club ids. Day 1
    // is the start date itself, so day 10 of a season starting on 1 October is 10 October. An
    // arena of -1 means the home club's own.
    static QString Game(int day, int away, int home, int arena = -1)
    {
        return QStringLiteral("<GAME day=\"%1\" time=\"2005\" away=\"%2\" home=\"%3\" arena=\"%4\"/>\n")
            .arg(day)
            .arg(away)
            .arg(home)
            .arg(arena);
    }

    QStringList m_OldFolders;
    QTemporaryDir m_Dir;
    TestWorld m_World;
    // The current date decides which names are looked for: RHL_2014.xml is this year's file and
    // RHL_2013.xml last year's.
    GameDate m_Date{QDate(2014, 8, 15)};
    CLeague* m_pLeague = nullptr;
    QVector<CTeam*> m_Teams;
};

TEST_F(CLeagueScheduleFile, TypeCodeDescribesTheLeaguesShape)
{
    // One league shape and the code expected for it; an empty slot list leaves the league without
    // named conferences or divisions.
    struct Case
    {
        const char* name;
        int games;
        QVector<int> conferences;       // named conference slots
        QVector<int> divisions;         // named division slots
        QVector<QPair<int, int>> clubs; // conference, division of each club
        const char* code;
    };
    // Divisions 0 and 1 go to conference 0, while d = 2 and d = 3 become slots 4 and 5 of
    // conference 1. The code does not show slot numbers: slots 4 and 5 come out as D1 and D2,
    // counted afresh within C2.
    QVector<QPair<int, int>> twoByTwoByFive;
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i < 5; ++i)
            twoByTwoByFive.append({d < 2 ? 0 : 1, d < 2 ? d : d + 2});
    QVector<QPair<int, int>> threeDivisionsOfEight;
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 8; ++i)
            threeDivisionsOfEight.append({-1, d});
    // A -1 stands for no conference or no division. The parentheses make 14 copies of the pair;
    // the result is a single group, T14.
    const QVector<QPair<int, int>> fourteen(14, {-1, -1});
    const QVector<QPair<int, int>> conferencesOnly = {{0, -1}, {0, -1}, {0, -1}, {1, -1}, {1, -1}};
    const Case cases[] = {
        {"two conferences of two divisions",
         82,
         {0, 1},
         {0, 1, 4, 5},
         twoByTwoByFive,
         "G82_C1_D1_T5_D2_T5_C2_D1_T5_D2_T5"},
        {"three divisions", 60, {}, {0, 1, 2}, threeDivisionsOfEight, "G60_D1_T8_D2_T8_D3_T8"},
        {"one group", 52, {}, {}, fourteen, "G52_T14"},
        {"conferences without divisions", 40, {0, 1}, {}, conferencesOnly, "G40_C1_T3_C2_T2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fixture has already filled the global lists with its own league and clubs, so they
        // are emptied before a world is built for this case.
        TestWorld::Clear();
        TestWorld world;
        CLeague* league = world.AddLeague();
        world.AddRules(league)->m_iRegularSeasonGames = static_cast<uint16_t>(c.games);
        for (int k : c.conferences)
            league->SetConferenceName(static_cast<uint16_t>(k), QStringLiteral("C%1").arg(k));
        for (int d : c.divisions)
            league->SetDivisionName(static_cast<uint16_t>(d), QStringLiteral("D%1").arg(d));
        for (const auto& club : c.clubs)
        {
            CTeam* team = world.AddTeam(league);
            team->m_iConferenceId = club.first;
            team->m_iDivisionId = club.second;
        }
        world.AddTeam(league)->m_bActive = false; // an inactive club counts nowhere
        EXPECT_EQ(league->GetScheduleTypeCode(), QString::fromLatin1(c.code));
        EXPECT_TRUE(league->MatchesScheduleType(QString::fromLatin1(c.code)));
        // The comparison is case-sensitive: "g52_t14" does not fit a league whose code is
        // "G52_T14".
        EXPECT_FALSE(league->MatchesScheduleType(QString::fromLatin1(c.code).toLower()));
    }
}

TEST_F(CLeagueScheduleFile, ThisYearsFileIsReadAsItStands)
{
    // Between them the three games use clubs 0 to 3, because a file that leaves a club without a
    // game is turned down.
    WriteFile(QStringLiteral("RHL_2014.xml"), Schedule(Game(1, 0, 1) + Game(10, 2, 3, 7) + Game(12, 3, 0)));
    ASSERT_TRUE(m_pLeague->BuildSchedule(false, false));
    ASSERT_EQ(m_pLeague->GetGameCount(), 3);
    const CGame& first = m_pLeague->m_vSchedule[0];
    EXPECT_EQ(first.m_dDate, QDate(2014, 10, 1));
    EXPECT_EQ(first.m_iAwayTeam, m_Teams[0]->m_iId);
    EXPECT_EQ(first.m_iHomeTeam, m_Teams[1]->m_iId);
    EXPECT_EQ(first.m_iArenaId, 11); // -1: the home club's arena
    EXPECT_EQ(first.m_iLeagueId, m_pLeague->m_iId);
    const CGame& second = m_pLeague->m_vSchedule[1];
    EXPECT_EQ(second.m_dDate, QDate(2014, 10, 10));
    EXPECT_EQ(second.m_iArenaId, 7);
    // Game numbers follow the order in the file and start at 0, so the second game is number 1.
    EXPECT_EQ(second.m_iGameNumber, 1);
}

TEST_F(CLeagueScheduleFile, AFixedStartYearIsKept)
{
    const QString path =
        WriteFile(QStringLiteral("x.xml"),
                  Schedule(Game(1, 0, 1) + Game(1, 2, 3), QStringLiteral("G6_D1_T2_D2_T2"), QStringLiteral("2011")));
    // The second argument asks for the partner swap and the third for a matching type code. The
    // year written in the file, 2011, wins over the current 2014.
    ASSERT_TRUE(m_pLeague->ReadScheduleXml(path, false, true));
    EXPECT_EQ(m_pLeague->m_vSchedule[0].m_dDate, QDate(2011, 10, 1));
}

TEST_F(CLeagueScheduleFile, LastYearsFileSwapsDivisionRivalsAndTheirArenas)
{
    // With no 2014 file in the folder, last year's is used and swapped. In the first game away 0
    // becomes 1 and home 2 becomes 3, and the written arena 5 gives way to 10 + 3 = 13.
    WriteFile(QStringLiteral("RHL_2013.xml"), Schedule(Game(1, 0, 2, 5) + Game(2, 3, 1)));
    ASSERT_TRUE(m_pLeague->BuildSchedule(false, false));
    ASSERT_EQ(m_pLeague->GetGameCount(), 2);
    // Rivals 0-1 and 2-3 take over each other's games, in the new home arena.
    EXPECT_EQ(m_pLeague->m_vSchedule[0].m_iAwayTeam, m_Teams[1]->m_iId);
    EXPECT_EQ(m_pLeague->m_vSchedule[0].m_iHomeTeam, m_Teams[3]->m_iId);
    EXPECT_EQ(m_pLeague->m_vSchedule[0].m_iArenaId, 13);
    EXPECT_EQ(m_pLeague->m_vSchedule[1].m_iAwayTeam, m_Teams[2]->m_iId);
    EXPECT_EQ(m_pLeague->m_vSchedule[1].m_iHomeTeam, m_Teams[0]->m_iId);
}

TEST_F(CLeagueScheduleFile, AnyTypeTakesThisYearsFileOfAnotherShape)
{
    // G99_T4 is not the league's code, but the second argument of BuildSchedule lifts that check.
    // The file still has to give all four clubs a game, which these two games do.
    WriteFile(QStringLiteral("RHL_2014.xml"), Schedule(Game(1, 0, 1) + Game(1, 2, 3), QStringLiteral("G99_T4")));
    EXPECT_TRUE(m_pLeague->BuildSchedule(false, true));
    ASSERT_EQ(m_pLeague->GetGameCount(), 2);
    EXPECT_EQ(m_pLeague->m_vSchedule[0].m_iHomeTeam, m_Teams[1]->m_iId);
}

// A file made for fewer clubs than the league has, even one under the league's
// own name that any type may fill, would leave the other clubs without a game
// all season: it is passed over with a line in the log, and the season is made.
TEST_F(CLeagueScheduleFile, AFileForFewerClubsIsPassedOverAndTheSeasonIsMade)
{
    // The capture has to exist before BuildSchedule runs, or the line about the rejected file
    // would be missed.
    LogCapture log;
    WriteFile(QStringLiteral("RHL_2014.xml"), Schedule(Game(1, 0, 1) + Game(2, 1, 0), QStringLiteral("G99_T2")));
    m_pLeague->BuildSchedule(false, true);
    EXPECT_EQ(m_pLeague->GetGameCount(), 12); // made: 4 clubs x 6 games / 2
    // Collects clubs from both sides of the games, so a club left out of the made season shows up
    // even if the total of 12 is right.
    QSet<int> playing;
    for (const CGame& game : m_pLeague->m_vSchedule)
        playing << game.m_iHomeTeam << game.m_iAwayTeam;
    for (const CTeam* team : m_Teams)
        EXPECT_TRUE(playing.contains(team->m_iId)) << team->m_iId;
    const QString lines = log.Lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("gives 2 of the league's 4 clubs no game"))) << lines.toStdString();
}

TEST_F(CLeagueScheduleFile, GenerateOnlyOpensNoFile)
{
    WriteFile(QStringLiteral("RHL_2014.xml"), Schedule(Game(1, 0, 1)));
    m_pLeague->BuildSchedule(true, false);
    EXPECT_EQ(m_pLeague->GetGameCount(), 12); // 4 clubs x 6 games / 2
}

TEST_F(CLeagueScheduleFile, AFaultyFileChangesNothing)
{
    struct Case
    {
        const char* name;
        QString body;
        bool logged; // a damaged file says why; another league's file is passed over quietly
    };
    // Cutting at 300 characters lands inside the second GAME element, so a complete first game has
    // already been seen when the error appears. Team number 4 is one past the last position, 3.
    // The replaced start date is 31 November.
    const Case cases[] = {
        {"cut off mid-file", Schedule(Game(1, 0, 1) + Game(2, 2, 3)).left(300), true},
        {"team number beyond the league", Schedule(Game(1, 0, 1) + Game(2, 4, 3)), true},
        {"negative team number", Schedule(Game(1, -1, 1)), true},
        {"club against itself", Schedule(Game(1, 2, 2)), true},
        {"no games", Schedule(QString()), true},
        {"day 0", Schedule(Game(0, 0, 1)), true},
        {"game before the header", QStringLiteral("<X>") + Game(1, 0, 1) + QStringLiteral("</X>"), true},
        {"start date not in the calendar",
         Schedule(Game(1, 0, 1))
             .replace(QStringLiteral("start_day=\"1\""), QStringLiteral("start_day=\"31\""))
             .replace(QStringLiteral("start_month=\"10\""), QStringLiteral("start_month=\"11\"")),
         true},
        {"another shape", Schedule(Game(1, 0, 1), QStringLiteral("G6_T4")), false},
        {"not XML at all", QStringLiteral("\x01\x02 not a schedule"), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A single game with home club 77 marks the old schedule. It must survive a failed read,
        // so the reader may not clear or fill the league's schedule before the whole file has been
        // accepted.
        m_pLeague->m_vSchedule = QVector<CGame>(1);
        m_pLeague->m_vSchedule[0].m_iHomeTeam = 77;
        const QString path = WriteFile(QStringLiteral("bad.xml"), c.body);
        // A fresh capture for each case keeps a line logged by an earlier one from satisfying the
        // check below.
        LogCapture log;
        EXPECT_FALSE(m_pLeague->ReadScheduleXml(path, false, true));
        ASSERT_EQ(m_pLeague->GetGameCount(), 1);
        EXPECT_EQ(m_pLeague->m_vSchedule[0].m_iHomeTeam, 77);
        if (c.logged)
        {
            EXPECT_TRUE(log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("bad.xml not used")));
        }
    }
    // A path with no file behind it is a plain failure as well.
    EXPECT_FALSE(m_pLeague->ReadScheduleXml(m_Dir.path() + QStringLiteral("/missing.xml"), false, true));
}

TEST_F(CLeagueScheduleFile, ADamagedFileFallsBackToTheNextCandidate)
{
    // The first game is valid and only the second names a club, 9, that the league lacks. If the
    // valid one were kept, the total below would be 3 instead of 2.
    WriteFile(QStringLiteral("RHL_2014.xml"), Schedule(Game(1, 0, 1) + Game(2, 9, 3)));
    WriteFile(QStringLiteral("RHL_2013.xml"), Schedule(Game(1, 0, 2) + Game(1, 1, 3)));
    ASSERT_TRUE(m_pLeague->BuildSchedule(false, false));
    EXPECT_EQ(m_pLeague->GetGameCount(), 2); // only last year's games, none of the damaged file
}

// DrawDivisionPartners returns a list indexed by club id that holds the partner's id. A club left
// over in a group of odd size is its own partner, so reading a file with the swap leaves that
// club's games with it.
TEST_F(CLeagueScheduleFile, PartnerDrawPairsEveryClubOnceWithinItsGroup)
{
    // Five clubs of one division and three without: each group is drawn on its own.
    TestWorld::Clear();
    TestWorld world;
    CLeague* league = world.AddLeague();
    league->SetDivisionName(3, QStringLiteral("North"));
    QVector<CTeam*> teams;
    for (int i = 0; i < 8; ++i)
    {
        CTeam* team = world.AddTeam(league);
        team->m_iDivisionId = i < 5 ? 3 : -1;
        teams.append(team);
    }
    CTeam* outsider = world.AddTeam(); // another league's club keeps itself
    // The lowest word, the largest and one in the middle drive the draw to the ends of its range,
    // where an index just outside the group would show.
    for (uint32_t word : {0u, CRandom::kLargestWord, 1u << 31})
    {
        g_Random.ScriptWords({word, word, word, word});
        const QVector<int> partners = league->DrawDivisionPartners();
        for (const CTeam* team : teams)
        {
            const int partner = partners[team->m_iId];
            EXPECT_EQ(g_Teams.at(partner)->m_iDivisionId, team->m_iDivisionId);
            const bool alone = partner == team->m_iId;
            if (!alone)
            {
                // Pairing must work both ways: if A takes over B's games, B takes over A's.
                // Otherwise two clubs could end up with the same games.
                EXPECT_EQ(partners[partner], team->m_iId) << "club " << team->m_iId;
            }
        }
        int alone = 0;
        for (const CTeam* team : teams)
            alone += partners[team->m_iId] == team->m_iId;
        EXPECT_EQ(alone, 2); // one of the five, one of the three
        EXPECT_EQ(partners[outsider->m_iId], outsider->m_iId);
    }
    g_Random.ClearScript();
}

TEST_F(CLeagueScheduleFile, TheShippedFilesGiveEveryClubABalancedSeason)
{
    struct Case
    {
        const char* file;
        int clubs;
        int games;
        QDate start;
    };
    const Case cases[] = {
        {"FourteenClubs_52Games.xml", 14, 52, QDate(2014, 10, 1)},
        {"TenClubs_36Games.xml", 10, 36, QDate(2014, 9, 24)},
    };
    for (CTeam* team : m_Teams)
        team->m_bActive = false;
    for (const Case& c : cases)
    {
        CLeague* league = m_World.AddLeague();
        // These leagues have no named divisions, so the game count and the number of clubs alone
        // make the code, such as G52_T14, that the file's type has to match.
        m_World.AddRules(league)->m_iRegularSeasonGames = static_cast<uint16_t>(c.games);
        QVector<CTeam*> clubs;
        for (int i = 0; i < c.clubs; ++i)
            clubs.append(m_World.AddTeam(league));
        // The files come from the source tree, not from the fixture's temporary folder.
        const QString path = QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/schedules/") + c.file;
        ASSERT_TRUE(league->ReadScheduleXml(path, false, true)) << c.file;
        // A game serves two clubs, so 14 clubs with 52 games need 14 x 52 / 2 = 364 entries, and
        // 10 clubs with 36 need 180.
        ASSERT_EQ(league->GetGameCount(), c.clubs * c.games / 2) << c.file;
        EXPECT_EQ(league->GetFirstGameDate(), c.start) << c.file;
        for (const CTeam* club : clubs)
        {
            int home = 0, away = 0;
            QSet<QDate> days;
            for (const CGame& game : league->m_vSchedule)
            {
                if (game.m_iHomeTeam != club->m_iId && game.m_iAwayTeam != club->m_iId)
                    continue;
                game.m_iHomeTeam == club->m_iId ? ++home : ++away;
                EXPECT_FALSE(days.contains(game.m_dDate)) << c.file << ": twice a day";
                days.insert(game.m_dDate);
            }
            EXPECT_EQ(home, c.games / 2) << c.file;
            EXPECT_EQ(away, c.games / 2) << c.file;
            // Two days in a row are allowed; only a day followed by both of the next two fails.
            // The as_const keeps the loop from detaching the set.
            for (const QDate& day : std::as_const(days))
                EXPECT_FALSE(days.contains(day.addDays(1)) && days.contains(day.addDays(2)))
                    << c.file << ": three days running";
        }
        // Swapped with the partner draw, the file still fits the league.
        league->ClearSchedule();
        EXPECT_TRUE(league->ReadScheduleXml(path, true, true)) << c.file;
        for (CTeam* club : clubs)
            club->m_bActive = false;
    }
}
} // namespace
