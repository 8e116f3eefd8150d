// A game in a past season, made from a small historical start set that the
// set's own generator writes for the test.
#include "core/sim/HistoricalGame.h"
#include "core/database/ActingManager.h"

#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "core/tournament/CTournament.h"
#include "support/DailyAudit.h"
#include "support/GameDate.h"
#include "support/ScriptedDraws.h"
#include "support/TestWorld.h"
#include "tools/world/HistoricalWorld.h"
#include "tools/world/ShippedWorld.h"

#include <QDir>
#include <QFileInfo>
#include <QHashSeed>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
QString NameFolder()
{
    return QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database");
}

constexpr int kLastSeason = 1985;

class HistoricalGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Dir.path();
        g_FolderList = QStringList{root, root, QString(), root, root, root + QStringLiteral("/saves")};
        QDir().mkpath(root + QStringLiteral("/saves"));
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        m_pOldStore = g_pDatabase;
        // The worlds these tests make and play are drawn from one seed, so a
        // week that fails fails every run.
        g_Random.InitGenrand(2014);
    }
    void TearDown() override
    {
        if (g_pDatabase && g_pDatabase != &m_Maker)
            delete g_pDatabase;
        g_pDatabase = nullptr;
        delete g_pTextEngine;
        g_pTextEngine = nullptr;
        TestWorld::Clear();
        g_pDatabase = m_pOldStore;
        g_pHallOfFame = m_pOldHall;
        g_FolderList = m_OldFolders;
        SetActingManager(0);
        g_Random.ClearScript();
    }

    // Generates the set into the user's quick-start folder and reads it as the
    // historical start does.
    void ImportSet(int lastSeason = kLastSeason)
    {
        if (!QFileInfo::exists(HistoricalSetFolder() + QStringLiteral("/continents.dat")))
        {
            HistoricalWorldOptions options;
            options.nameFolder = NameFolder();
            options.lastSeason = lastSeason;
            g_pDatabase = &m_Maker;
            ASSERT_TRUE(BuildHistoricalWorld(options));
            const QMap<QString, QByteArray> files = HistoricalSetFiles();
            ASSERT_FALSE(files.isEmpty());
            ASSERT_TRUE(WriteShippedSet(HistoricalSetFolder(), files));
            TestWorld::Clear();
            g_pDatabase = nullptr;
        }
        m_Date.World().m_iSeasonYear = lastSeason + 1;
        ASSERT_EQ(ImportHistoricalSet(HistoricalSetFolder(), m_Set), HistoricalImportResult::Loaded);
    }

    HistoricalGameResult Create(int season, const QString& name = QStringLiteral("Past"))
    {
        HistoricalGameOptions options;
        options.season = season;
        options.name = name;
        return CreateHistoricalGame(options, m_Set);
    }

    // Seven days of the started season, the world's audit after each; then
    // every club of a managed league has its lines and a complete roster.
    static void PlayAWeekWithCompleteClubs()
    {
        DailyAudit audit;
        audit.Check("start");
        for (int day = 0; day < 7; ++day)
        {
            g_pSim->SimDay(ActingManager());
            g_pSim->AdvanceWorldDate(ActingManager());
            audit.Check();
        }
        audit.ExpectNoFinding();
        int clubs = 0;
        for (CTeam* club : g_Teams)
        {
            const CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
            if (!league || !league->IsActive() || !league->IsFullyManaged())
                continue;
            ++clubs;
            const std::string name = club->GetFullName().toStdString();
            club->UpdateRosterCounts(false);
            EXPECT_FALSE(club->HasIncompleteLines(false)) << name;
            EXPECT_TRUE(club->IsRosterComplete()) << name;
        }
        EXPECT_GT(clubs, 0);
    }

    static int ClubsOfLeague(int league)
    {
        int n = 0;
        for (const CTeam* club : g_Teams)
            n += club->GetLeagueId() == league ? 1 : 0;
        return n;
    }

    QTemporaryDir m_Dir;
    QStringList m_OldFolders;
    GameDate m_Date{QDate(2013, 10, 1)};
    CHallOfFame m_Hall;
    CHallOfFame* m_pOldHall = nullptr;
    DATABASE m_Maker{QStringLiteral("maker")};
    DATABASE* m_pOldStore = nullptr;
    HistoricalSet m_Set;
};

TEST_F(HistoricalGame, TheSameSeedWritesTheSameSet)
{
    const auto build = [](uint32_t seed)
    {
        HistoricalWorldOptions options;
        options.seed = seed;
        options.nameFolder = NameFolder();
        options.lastSeason = 1930;
        EXPECT_TRUE(BuildHistoricalWorld(options));
        return ShippedSetChecksum(HistoricalSetFiles());
    };
    g_pDatabase = &m_Maker;
    const QString first = build(7);
    EXPECT_EQ(build(7), first);
    EXPECT_NE(build(8), first);
}

// The set is the same whatever order the builder's hash tables keep: built
// again with tables seeded afresh, as a run without the fixed hash seed makes
// them, it is byte for byte the set of the fixed seed. The rival league's clubs
// fold by twos from 1973, so its players go back to the pool in a walk over
// several clubs.
TEST_F(HistoricalGame, TheSetIsTheSameWhateverOrderItsHashTablesKeep)
{
    struct SteadyAgain
    {
        ~SteadyAgain() { QHashSeed::setDeterministicGlobalSeed(); }
    } steadyAgain;
    const auto build = []
    {
        HistoricalWorldOptions options;
        options.seed = 7;
        options.nameFolder = NameFolder();
        options.lastSeason = 1976;
        EXPECT_TRUE(BuildHistoricalWorld(options));
        return ShippedSetChecksum(HistoricalSetFiles());
    };
    g_pDatabase = &m_Maker;
    QHashSeed::setDeterministicGlobalSeed();
    const QString steady = build();
    for (int run = 0; run < 3; ++run)
    {
        QHashSeed::resetRandomGlobalSeed();
        EXPECT_EQ(build(), steady) << "hash seed " << QHashSeed::globalSeed();
    }
}

TEST_F(HistoricalGame, TheSetOffersTheSeasonsFrom1947ToTheOneBeforeTheWorlds)
{
    ImportSet();
    QList<int> expected;
    for (int season = 1947; season <= kLastSeason; ++season)
        expected.append(season);
    EXPECT_EQ(HistoricalSeasons(m_Set, kLastSeason + 1), expected);
    expected.removeLast();
    EXPECT_EQ(HistoricalSeasons(m_Set, kLastSeason), expected);
    // The import keeps the set's records aside and the shared ones in the world.
    EXPECT_EQ(g_Leagues.size(), 0);
    EXPECT_EQ(g_Teams.size(), 0);
    EXPECT_GT(m_Set.players.size(), 0);
    EXPECT_GT(g_Nations.size(), 0);
    EXPECT_FALSE(m_Set.rules.isEmpty());
}

TEST_F(HistoricalGame, AMissingSetIsRefusedWithNothingRead)
{
    EXPECT_EQ(ImportHistoricalSet(HistoricalSetFolder(), m_Set), HistoricalImportResult::WrongVersion);
    EXPECT_EQ(g_Nations.size(), 0);
    EXPECT_EQ(m_Set.players.size(), 0);
    EXPECT_FALSE(HistoricalSetAvailable());
}

TEST_F(HistoricalGame, TheRivalLeaguePlaysOnlyInItsOwnSeasons)
{
    struct Row
    {
        int season;
        bool rivalPlays;
    };
    for (const Row row : {Row{1975, true}, Row{1971, false}, Row{1979, false}})
    {
        SCOPED_TRACE(row.season);
        ImportSet();
        ASSERT_EQ(Create(row.season, QStringLiteral("Past %1").arg(row.season)),
                  HistoricalGameResult::Created);
        ASSERT_EQ(g_Leagues.size(), 2);
        const CLeague* rival = g_Leagues.at(1);
        EXPECT_EQ(rival->IsActive(), row.rivalPlays);
        EXPECT_EQ(rival->IsFullyManaged(), row.rivalPlays);
        EXPECT_EQ(ClubsOfLeague(1) > 0, row.rivalPlays);
        EXPECT_GT(ClubsOfLeague(0), 0);
        EXPECT_GT(g_Leagues.at(0)->GetGameCount(), 0);
        EXPECT_EQ(rival->GetGameCount() > 0, row.rivalPlays);
        delete g_pDatabase;
        g_pDatabase = nullptr;
        TestWorld::Clear();
    }
}

TEST_F(HistoricalGame, AWorldOf1975StartsWithItsPeopleAndCalendar)
{
    ImportSet();
    const int setClubs = m_Set.clubs.size();
    ASSERT_EQ(Create(1975), HistoricalGameResult::Created);
    EXPECT_EQ(m_Set.players.size(), 0);
    EXPECT_LT(g_Teams.size(), setClubs);
    ASSERT_NE(g_pDatabase, nullptr);
    EXPECT_TRUE(g_pDatabase->IsGameOpen());
    EXPECT_TRUE(g_pSim->World().IsHistorical());
    EXPECT_EQ(g_pSim->World().m_iSeasonYear, 1975);

    // Careers end before the season, oldest first; histories too.
    for (const CPlayer* p : g_Players)
    {
        int previous = 0;
        for (const CSkaterSeasonLine& line : p->m_lSkaterSeasonLines)
        {
            EXPECT_LT(line.m_iSeason, 1975);
            EXPECT_GE(line.m_iSeason, previous);
            EXPECT_EQ(line.m_iSequence, 1);
            EXPECT_GT(line.m_iGamesPlayed, 0);
            previous = line.m_iSeason;
        }
    }
    for (const CTeam* club : g_Teams)
        for (const CTeamHistoryEntry& entry : club->m_vHistory)
            EXPECT_LT(entry.m_iSeason, 1975);

    // Eight staff members a club (manager, coach, owner, four scouts, an
    // assistant), ninety looking for work.
    int unattached = 0;
    QHash<int, int> perClub;
    for (const CPersonnel* staff : g_Personnel)
    {
        if (staff->GetTeamId() < 0)
            ++unattached;
        else
            ++perClub[staff->GetTeamId()];
    }
    EXPECT_EQ(unattached, 90);
    for (const CTeam* club : g_Teams)
    {
        EXPECT_EQ(perClub.value(club->m_iId), 8) << club->GetFullName().toStdString();
        EXPECT_GE(club->m_iHeadCoachId, 0);
        EXPECT_GE(club->m_iGeneralManagerId, 0);
    }
    EXPECT_EQ(g_pSim->World().m_usKeysManager, g_Personnel.size() - 1);

    // Jersey numbers are unique within a club, and everyone on a roster has one.
    for (const CTeam* club : g_Teams)
    {
        QSet<int> numbers;
        for (const CPlayer* p : g_Players)
            if (p->GetTeamId() == club->m_iId)
            {
                EXPECT_GT(p->GetJerseyNumber(), 0);
                EXPECT_FALSE(numbers.contains(p->GetJerseyNumber()));
                numbers.insert(p->GetJerseyNumber());
            }
    }

    // The calendar: the season starts, and today is three days before the preseason.
    const CLeague* major = g_Leagues.at(0);
    ASSERT_GT(major->GetGameCount(), 0);
    const QDate first = major->GetGameDate(0);
    EXPECT_EQ(g_pSim->World().GetDate(), first.addDays(-17));
    EXPECT_TRUE(g_pDatabase->HasEventOnDate(CLeagueEvent::TypeRegularSeasonStart, 0, first));
    EXPECT_TRUE(g_pDatabase->HasEventOnDate(CLeagueEvent::TypeFreeAgentsFile, 0, QDate(1976, 6, 30)));
    EXPECT_TRUE(g_pDatabase->HasEventOnDate(CLeagueEvent::TypeFreeAgentsFile, 1, QDate(1976, 6, 30)));
    const CRules* rules = DATABASE::GetLeagueRules(major);
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->m_bSuddenDeath);
    EXPECT_GT(rules->GetRegularSeasonGames(), 0);
}

TEST_F(HistoricalGame, ThePlayersAreThoseWhoseCareersSpanTheSeason)
{
    int kept[2] = {0, 0};
    for (const bool rookiesAt17 : {false, true})
    {
        SCOPED_TRACE(rookiesAt17);
        ImportSet();
        HistoricalGameOptions options;
        options.season = 1975;
        options.rookiesAt17 = rookiesAt17;
        options.name = QStringLiteral("Rookies %1").arg(rookiesAt17);
        ASSERT_EQ(CreateHistoricalGame(options, m_Set), HistoricalGameResult::Created);
        kept[rookiesAt17] = g_Players.size();
        for (const CPlayer* p : g_Players)
        {
            EXPECT_GE(p->m_aCareerYears[4], 1975);
            if (rookiesAt17)
            {
                EXPECT_LE(p->m_aCareerYears[0], 1975);
            }
            // Every club a player names is a club of the world, or none.
            for (const int club : {p->GetTeamId(), p->GetFranchiseTeamId(), p->GetFavouriteTeamId()})
                EXPECT_TRUE(club == -1 || DATABASE::GetTeam(club)) << club;
            for (const CSkaterSeasonLine& line : p->m_lSkaterSeasonLines)
                EXPECT_TRUE(line.m_iTeamId == 0xFFFF || DATABASE::GetTeam(line.m_iTeamId)) << line.m_iTeamId;
        }
        delete g_pDatabase;
        g_pDatabase = nullptr;
        TestWorld::Clear();
    }
    // Youngsters who have not yet played a season in the leagues come along
    // only with the rookies at 17.
    EXPECT_GT(kept[1], kept[0]);
}

TEST_F(HistoricalGame, ASmallLeaguePlaysShorterPlayoffs)
{
    // The rival league is down to six clubs in 1977; its playoffs want eight.
    ImportSet();
    ASSERT_EQ(Create(1977), HistoricalGameResult::Created);
    const CLeague* rival = g_Leagues.at(1);
    ASSERT_TRUE(rival->IsActive());
    ASSERT_EQ(rival->CountTeams(-1, -1), 6);
    const CTournament* playoffs = rival->GetPlayoffs(false);
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(playoffs->m_iFirstRoundTeams, 4);
    EXPECT_EQ(playoffs->GetRounds(), CTournament::RoundSemifinals);
}

TEST_F(HistoricalGame, ARefusedNameKeepsTheSetAndTheChosenSeason)
{
    ImportSet();
    const int players = m_Set.players.size();
    EXPECT_EQ(Create(1960, QStringLiteral("   ")), HistoricalGameResult::InvalidName);
    EXPECT_EQ(m_Set.players.size(), players);
    EXPECT_EQ(g_pSim->World().GetDate(), QDate(1960, 10, 7));
    EXPECT_EQ(g_pSim->World().m_iSeasonYear, 1960);
    QDir(g_FolderList.at(DMPT_SAVES)).mkdir(QStringLiteral("Taken.lg"));
    EXPECT_EQ(Create(1960, QStringLiteral(" Taken ")), HistoricalGameResult::NameExists);
    EXPECT_EQ(m_Set.players.size(), players);
    EXPECT_EQ(Create(1960, QStringLiteral("  My   Game ")), HistoricalGameResult::Created);
    EXPECT_TRUE(QDir(g_FolderList.at(DMPT_SAVES)).exists(QStringLiteral("My Game.lg/graphics/logo_teams")));
}

// Every club takes the ice complete: the set's players are of the positions
// their clubs need, so no club starts without goalies.
TEST_F(HistoricalGame, AStartedSeasonPlaysAWeek)
{
    for (const int season : {1947, 1975, kLastSeason})
    {
        SCOPED_TRACE(season);
        ImportSet();
        ASSERT_EQ(Create(season, QStringLiteral("Week %1").arg(season)), HistoricalGameResult::Created);
        PlayAWeekWithCompleteClubs();
        delete g_pDatabase;
        g_pDatabase = nullptr;
        TestWorld::Clear();
    }
}

// What the days played leave: every game's result, and every club's players
// and lines.
QStringList PlayedDays()
{
    QStringList week;
    for (const CLeague* league : g_Leagues)
        for (const CGame& game : league->m_vSchedule)
            if (game.m_bPlayed)
                week << QStringLiteral("%1 %2 %3-%4 %5:%6")
                            .arg(league->GetId())
                            .arg(game.m_dDate.toString(Qt::ISODate))
                            .arg(game.GetHomeTeamId())
                            .arg(game.GetAwayTeamId())
                            .arg(game.GetHomeScore())
                            .arg(game.GetAwayScore());
    for (const CTeam* club : g_Teams)
    {
        QList<int> players;
        for (const CPlayer* p : g_Players)
            if (p->GetTeamId() == club->m_iId)
                players << p->m_iId;
        QString line = club->GetFullName() + QLatin1Char(':');
        for (int id : std::as_const(players))
            line += QLatin1Char(' ') + QString::number(id);
        for (const QVector<int32_t>& unit : club->m_aLines)
        {
            line += QStringLiteral(" |");
            for (int32_t id : unit)
                line += QLatin1Char(' ') + QString::number(id);
        }
        week << line;
    }
    return week;
}

// The first weeks play the same whatever order the game's hash tables keep:
// the same set and seed, played with Qt's fixed hash seed and again with
// tables seeded afresh, end with the same results, rosters and lines.
TEST_F(HistoricalGame, TheFirstWeeksPlayTheSameWhateverOrderItsHashTablesKeep)
{
    struct SteadyAgain
    {
        ~SteadyAgain() { QHashSeed::setDeterministicGlobalSeed(); }
    } steadyAgain;
    const auto play = [this](int run)
    {
        ImportSet();
        g_Random.InitGenrand(1975);
        EXPECT_EQ(Create(1975, QStringLiteral("Week %1").arg(run)), HistoricalGameResult::Created);
        PlayAWeekWithCompleteClubs();
        // On into the first games of the season.
        for (int day = 0; day < 14; ++day)
        {
            g_pSim->SimDay(ActingManager());
            g_pSim->AdvanceWorldDate(ActingManager());
        }
        const QStringList days = PlayedDays();
        delete g_pDatabase;
        g_pDatabase = nullptr;
        TestWorld::Clear();
        return days;
    };
    QHashSeed::setDeterministicGlobalSeed();
    const QStringList steady = play(0);
    ASSERT_FALSE(steady.isEmpty());
    QHashSeed::resetRandomGlobalSeed();
    const QStringList again = play(1);
    ASSERT_EQ(again.size(), steady.size());
    for (int i = 0; i < steady.size(); ++i)
        ASSERT_EQ(again.at(i).toStdString(), steady.at(i).toStdString())
            << "hash seed " << QHashSeed::globalSeed();
}

// The set the build ships reaches 2013, the season before the modern world's.
TEST_F(HistoricalGame, TheShippedSetStartsTheSeasonBeforeTheModernWorld)
{
    const QString shipped =
        QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games/Historical.quick");
    ASSERT_TRUE(QFileInfo::exists(shipped + QStringLiteral("/continents.dat")))
        << "build the target shipped_world first";
    const QDir from(shipped);
    QDir().mkpath(HistoricalSetFolder());
    for (const QString& file : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(file), QDir(HistoricalSetFolder()).filePath(file)))
            << file.toStdString();
    ImportSet(2013);
    ASSERT_EQ(Create(2013, QStringLiteral("Last Season")), HistoricalGameResult::Created);
    PlayAWeekWithCompleteClubs();
}

// A first round of sixteen clubs: what a bracket the league fills keeps.
constexpr int kRoundOf16 = 3;

struct PlayoffsCase
{
    const char* name;
    int clubs;
    int wanted;
    int expectedTeams;
    int expectedRound;
};
void PrintTo(const PlayoffsCase& c, std::ostream* os)
{
    *os << c.name;
}

class HistoricalGamePlayoffs : public ::testing::TestWithParam<PlayoffsCase>
{
};

TEST_P(HistoricalGamePlayoffs, ASmallLeagueGetsTheBracketItsClubsFill)
{
    const PlayoffsCase& c = GetParam();
    TestWorld world;
    CLeague* league = world.AddLeague();
    league->m_bActive = true;
    for (int i = 0; i < c.clubs; ++i)
        world.AddTeam(league);
    CTournament* playoffs = world.AddTournament();
    playoffs->m_iKind = CTournament::KindPlayoffs;
    playoffs->m_iLeagueId = league->m_iId;
    playoffs->m_bActive = true;
    playoffs->m_iFirstRoundTeams = static_cast<uint16_t>(c.wanted);
    playoffs->SetRounds(kRoundOf16);
    playoffs->m_iFixturesDivisionSeeding = 2;
    FitHistoricalPlayoffs(*league);
    EXPECT_EQ(playoffs->m_iFirstRoundTeams, c.expectedTeams);
    EXPECT_EQ(playoffs->GetRounds(), c.expectedRound);
    EXPECT_EQ(playoffs->m_iFixturesDivisionSeeding, 0) << "a league without divisions seeds nobody by them";
}

INSTANTIATE_TEST_SUITE_P(
    Brackets, HistoricalGamePlayoffs,
    ::testing::Values(PlayoffsCase{"ThreeClubsPlayAFinal", 3, 8, 2, CTournament::RoundFinal},
                      PlayoffsCase{"SixClubsPlaySemifinals", 6, 8, 4, CTournament::RoundSemifinals},
                      PlayoffsCase{"TwelveClubsPlayQuarterfinals", 12, 16, 8,
                                   CTournament::RoundQuarterfinals},
                      PlayoffsCase{"EightClubsKeepEight", 8, 8, 8, kRoundOf16},
                      PlayoffsCase{"ThreeClubsKeepAFinalOfTwo", 3, 2, 2, kRoundOf16}),
    [](const auto& info) { return std::string(info.param.name); });

struct OriginCase
{
    double draw;
    const char* nation;
};
void PrintTo(const OriginCase& c, std::ostream* os)
{
    *os << c.draw << " gives " << c.nation;
}

class HistoricalGameOrigin : public ::testing::TestWithParam<OriginCase>
{
};

TEST_P(HistoricalGameOrigin, APlayerWithoutNationOrClubDrawsOne)
{
    TestWorld world;
    for (const char* name : {"Canada", "The United States", "Russia", "Sweden", "Finland", "Germany"})
        world.AddNation(QString::fromLatin1(name), QString::fromLatin1(name).left(3), 0, 1000);
    CPlayer* p = world.AddPlayer();
    p->SetNationality(CPerson::kNoNation);
    g_Random.ScriptReals({GetParam().draw});
    CompleteHistoricalOrigin(*p);
    g_Random.ClearScript();
    const CNation* nation = DATABASE::GetNation(p->m_iNationId);
    ASSERT_NE(nation, nullptr);
    EXPECT_EQ(nation->m_sName, QLatin1String(GetParam().nation));
}

INSTANTIATE_TEST_SUITE_P(Draws, HistoricalGameOrigin,
                         ::testing::Values(OriginCase{0.0, "Canada"}, OriginCase{0.4, "The United States"},
                                           OriginCase{0.6, "Russia"}, OriginCase{0.75, "Sweden"},
                                           OriginCase{0.85, "Finland"}, OriginCase{0.9, "Germany"}),
                         [](const auto& info)
                         { return "Draw" + std::to_string(int(info.param.draw * 100)); });
} // namespace

// The new world has no manager of the player's until one is added after it is
// made, whoever held the keys in the game before (an index that now names some
// staff member of the new world): the world is made all the same, and the club
// in view is the window's to clear (the start dialog does).
TEST_F(HistoricalGame, TheClubInViewDoesNotComeFromTheLastGamesManager)
{
    for (const uint16_t before : {uint16_t(0), uint16_t(37)})
    {
        SCOPED_TRACE(before);
        ImportSet();
        SetActingManager(before);
        ASSERT_EQ(Create(1975, QStringLiteral("Keys %1").arg(before)), HistoricalGameResult::Created);
        ASSERT_GT(g_Personnel.size(), before);
        ASSERT_GE(g_Personnel.at(before)->GetTeamId(), 0) << "the old index names a club's man";
    }
}
