#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CPlayer.h"
#include "core/people/PlayerGameLines.h"
#include "core/sim/CSim.h"
#include "core/sim/GameStatSums.h"
#include "core/sim/WorldAudit.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <memory>

// Games of the shipped world played the way a game day plays them: one game's
// whole box score and play-by-play kept as a text file beside the tests, so a
// change to the engine shows as a diff to review, and a few hundred games
// checked for the books every box score and scoreboard reads.
//
// To write the kept box score again after a change that is meant to alter it:
//   RIMEHOLT_WRITE_GOLDEN=1 ./rimeholt_core_tests --gtest_filter='ShippedGames.TheKept*'
// and review the diff of tests/data/golden_box_score.txt.
namespace
{
const char* const kGoldenFile = RIMEHOLT_SOURCE_DIR "/tests/data/golden_box_score.txt";
const char* const kSet = RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games/OpeningDay.quick";

class ShippedGames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        m_pOldSim = g_pSim;
        m_pOldHall = g_pHallOfFame;
        m_pOldStore = g_pDatabase;
        g_pHallOfFame = &m_Hall;
    }
    void TearDown() override
    {
        Close();
        g_FolderList = m_OldFolders;
        g_pSim = m_pOldSim;
        g_pHallOfFame = m_pOldHall;
        g_pDatabase = m_pOldStore;
    }

    // The set's files go into a game folder of their own, as a new game copies them.
    bool Load()
    {
        Close();
        m_pDir = std::make_unique<QTemporaryDir>();
        const QString saves = m_pDir->path() + QStringLiteral("/saves");
        QDir().mkpath(saves + QStringLiteral("/Shipped.lg"));
        QDir().mkpath(m_pDir->path() + QStringLiteral("/data"));
        const QDir set(QString::fromLatin1(kSet));
        for (const QString& name : set.entryList(QDir::Files, QDir::Name))
            QFile::copy(set.filePath(name), saves + QStringLiteral("/Shipped.lg/") + name);
        // The data folder's parent receives "game.txt", the step lines of the last game.
        g_FolderList = QStringList{QString(), m_pDir->path() + QStringLiteral("/data"), QString(),
                                   QString(), QString(), saves};
        m_pSim = std::make_unique<CSim>();
        g_pSim = m_pSim.get();
        m_pStore = std::make_unique<DATABASE>(QStringLiteral("Shipped"));
        g_pDatabase = m_pStore.get();
        m_pStore->SetupGameFolder();
        const bool loaded = m_pStore->LoadGame();
        TakeActingManagerFromWorld();
        EXPECT_TRUE(loaded) << "build the target shipped_world first: " << m_pStore->LoadErrorText().toStdString();
        return loaded;
    }

    void Close()
    {
        if (m_pStore)
            m_pStore->CloseGame();
        TestWorld::Clear();
        m_pStore.reset();
        m_pSim.reset();
        g_pSim = m_pOldSim;
    }

    QStringList StepLines() const
    {
        QFile file(m_pDir->path() + QStringLiteral("/game.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // One game of the league played as a game day plays it, on its own date.
    bool PlayGame(CLeague* league, int index)
    {
        CGame* game = &league->m_vSchedule[index];
        m_pSim->World().SetCurrentDate(game->m_dDate);
        CSim::RepairLinesForGame(DATABASE::GetTeam(game->GetHomeTeamId()), ActingManager());
        CSim::RepairLinesForGame(DATABASE::GetTeam(game->GetAwayTeamId()), ActingManager());
        game = &league->m_vSchedule[index];
        if (!m_pSim->SimGame(league, game, nullptr, ActingManager()))
            return false;
        game->m_bPlayed = true;
        return true;
    }

    CSim& Sim() { return *m_pSim; }

    std::unique_ptr<QTemporaryDir> m_pDir;
    std::unique_ptr<CSim> m_pSim;
    std::unique_ptr<DATABASE> m_pStore;
    CHallOfFame m_Hall;
    QStringList m_OldFolders;
    CSim* m_pOldSim = nullptr;
    CHallOfFame* m_pOldHall = nullptr;
    DATABASE* m_pOldStore = nullptr;
};

QString Name(int playerId)
{
    const CPlayer* p = DATABASE::GetPlayer(playerId);
    return p ? p->GetFullName() : QStringLiteral("-");
}

QString Clock(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10,
                                                                                  QLatin1Char('0'));
}

QString Abbreviation(int team)
{
    const CTeam* t = DATABASE::GetTeam(team);
    return t ? t->GetAbbreviation() : QStringLiteral("?");
}

// The whole box score of a played game as plain text, a line for each fact.
QStringList BoxScoreText(const CGame& game, const CLeague& league)
{
    QStringList out;
    const CTeam* home = DATABASE::GetTeam(game.GetHomeTeamId());
    const CTeam* away = DATABASE::GetTeam(game.GetAwayTeamId());
    out << QStringLiteral("game %1, %2: %3 at %4")
               .arg(game.m_iGameNumber)
               .arg(game.m_dDate.toString(Qt::ISODate), away ? away->GetFullName(-1) : QString(),
                    home ? home->GetFullName(-1) : QString());
    out << QStringLiteral("final %1 %2 - %3 %4, last period %5, attendance %6")
               .arg(Abbreviation(game.GetAwayTeamId()))
               .arg(game.GetAwayScore())
               .arg(game.GetHomeScore())
               .arg(Abbreviation(game.GetHomeTeamId()))
               .arg(game.m_iLastPeriod)
               .arg(game.m_iAttendance);
    for (int side : {1, 0})
    {
        const TeamGameSums s = GetTeamGameSums(game, side);
        out << QStringLiteral("team %1: shots %2 goals %3 pp %4/%5 pim %6 hits %7 faceoffs %8/%9 "
                              "giveaways %10 takeaways %11")
                   .arg(Abbreviation(side == 0 ? game.GetHomeTeamId() : game.GetAwayTeamId()))
                   .arg(s.shots)
                   .arg(s.goals)
                   .arg(s.ppGoals)
                   .arg(s.ppChances)
                   .arg(s.pim)
                   .arg(s.hits)
                   .arg(s.faceoffsWon)
                   .arg(s.faceoffsTaken)
                   .arg(s.giveaways)
                   .arg(s.takeaways);
    }
    out << QStringLiteral("stars %1, %2, %3")
               .arg(Name(game.m_iFirstStar), Name(game.m_iSecondStar), Name(game.m_iThirdStar));
    static const char* const kinds[] = {"?", "shot", "GOAL", "penalty"};
    for (const CGameEvent& e : game.m_vEvents)
    {
        QString line = QStringLiteral("%1 P%2").arg(QLatin1String(kinds[e.m_iKind <= 3 ? e.m_iKind : 0])).arg(e.m_iPeriod);
        if (e.m_iOvertimeNumber > 0)
            line += QStringLiteral(" OT%1").arg(e.m_iOvertimeNumber);
        line += QStringLiteral(" %1 %2 %3").arg(Clock(e.m_iTime), Abbreviation(e.m_iTeam), Name(e.m_iPlayer1));
        if (e.m_iKind == CGameEvent::Penalty)
        {
            const CPenaltyType* type = nullptr;
            for (const CPenaltyType& t : league.m_vPenaltyTypes)
                if (t.m_iId == e.m_iDetail)
                    type = &t;
            line += QStringLiteral(" %1 (%2 min), drawn by %3")
                        .arg(type ? type->m_sName : QStringLiteral("type %1").arg(e.m_iDetail))
                        .arg(type ? type->m_iCode : 0)
                        .arg(Name(e.m_iPlayer2));
        }
        else
        {
            line += QStringLiteral(" detail %1 at %2,%3 on %4").arg(e.m_iDetail).arg(e.m_iX).arg(e.m_iY).arg(Name(e.m_iPlayer4));
            if (e.m_iKind == CGameEvent::Goal)
                line += QStringLiteral(", assists %1, %2").arg(Name(e.m_iPlayer2), Name(e.m_iPlayer3));
        }
        out << line;
    }
    for (const CPlayer* p : game.m_lDressedPlayers)
    {
        const QString who = QStringLiteral("%1 #%2 %3").arg(Abbreviation(p->GetTeamId())).arg(p->GetJerseyNumber()).arg(p->GetFullName());
        if (const CSkaterGameEntry* l = PlayerGameLines::FindSkaterLine(*p, game.m_iLeagueId, game.m_iCompetitionId, game.m_iGameNumber))
            out << QStringLiteral("skater %1: g %2 a %3 pm %4 pim %5 s %6 ms %7 bs %8 hits %9 gv %10 tk %11 "
                                  "fo %12/%13 fights %14 toi %15/%16/%17 shifts %18")
                       .arg(who)
                       .arg(l->m_iGoals)
                       .arg(l->m_iAssists)
                       .arg(l->m_iPlusMinus)
                       .arg(l->m_iPenaltyMinutes)
                       .arg(l->m_iShots)
                       .arg(l->m_iMissedShots)
                       .arg(l->m_iShotsBlocked)
                       .arg(l->m_iHits)
                       .arg(l->m_iGiveaways)
                       .arg(l->m_iTakeaways)
                       .arg(l->m_iFaceoffsWon)
                       .arg(l->m_iFaceoffsTaken)
                       .arg(l->m_iFights)
                       .arg(l->m_iTimeEven)
                       .arg(l->m_iTimePowerPlay)
                       .arg(l->m_iTimeShortHanded)
                       .arg(l->m_iShifts);
        if (const CGoalieGameEntry* l = PlayerGameLines::FindGoalieLine(*p, game.m_iLeagueId, game.m_iCompetitionId, game.m_iGameNumber))
            out << QStringLiteral("goalie %1: sa %2 ga %3 toi %4 w %5 l %6 otl %7 so %8 pim %9")
                       .arg(who)
                       .arg(l->m_iShotsAgainst)
                       .arg(l->m_iGoalsAgainst)
                       .arg(l->m_iTimeOnIce)
                       .arg(l->m_iWins)
                       .arg(l->m_iLosses)
                       .arg(l->m_iOvertimeLosses)
                       .arg(l->m_iShutouts)
                       .arg(l->m_iPenaltyMinutes);
    }
    return out;
}

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

TEST_F(ShippedGames, TheKeptBoxScoreOfOneSeededGameStaysAsItWas)
{
    ASSERT_TRUE(Load());
    CLeague* league = g_Leagues.at(0);
    ASSERT_FALSE(league->m_vSchedule.isEmpty());
    g_Random.InitGenrand(2014);
    ASSERT_TRUE(PlayGame(league, 0));
    QStringList text = BoxScoreText(league->m_vSchedule[0], *league);
    text << QStringLiteral("--- play-by-play ---");
    text << StepLines();

    if (qEnvironmentVariableIsSet("RIMEHOLT_WRITE_GOLDEN"))
    {
        QFile file(QString::fromLatin1(kGoldenFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream(&file) << text.join(QLatin1Char('\n')) << '\n';
    }
    const QStringList kept = ReadLines(QString::fromLatin1(kGoldenFile));
    ASSERT_FALSE(kept.isEmpty()) << kGoldenFile << " is missing";
    for (int i = 0; i < std::min(kept.size(), text.size()); ++i)
        ASSERT_EQ(text.at(i).toStdString(), kept.at(i).toStdString()) << "line " << i + 1;
    EXPECT_EQ(text.size(), kept.size());
}

namespace
{
// What every box score and scoreboard of one played game must agree on; empty when it does.
QStringList BookFaults(const CGame& game, const CGameInPlay& play)
{
    QStringList faults;
    const QString at = QStringLiteral("game %1: ").arg(game.m_iGameNumber);
    int shootoutGoals[2] = {};
    for (const CGameEvent& e : game.m_vEvents)
        if (e.m_iPeriod == 5 && e.m_iKind == CGameEvent::Goal)
            ++shootoutGoals[e.m_iTeam == game.GetHomeTeamId() ? 0 : 1];
    const bool shootout = shootoutGoals[0] != shootoutGoals[1];
    for (const CGameEvent& e : game.m_vEvents)
        if ((e.m_iPeriod == 4) != (e.m_iOvertimeNumber > 0))
            faults << at + QStringLiteral("an event of period %1 with overtime number %2").arg(e.m_iPeriod).arg(e.m_iOvertimeNumber);
    for (int side : {0, 1})
    {
        const bool home = side == 0;
        const TeamGameSums sums = GetTeamGameSums(game, side);
        const int won = shootout && shootoutGoals[side] > shootoutGoals[1 - side];
        const int score = home ? game.GetHomeScore() : game.GetAwayScore();
        if (sums.goals + won != score)
            faults << at + QStringLiteral("side %1 scored %2 with %3 goal events").arg(side).arg(score).arg(sums.goals);
        if (game.CountShots(home) != sums.shots)
            faults << at + QStringLiteral("side %1: the scoreboard shows %2 shots, the box score %3")
                               .arg(side)
                               .arg(game.CountShots(home))
                               .arg(sums.shots);
        const int team = home ? game.GetHomeTeamId() : game.GetAwayTeamId();
        int skaterShots = 0, skaterGoals = 0;
        for (const CPlayer* p : game.m_lDressedPlayers)
            if (p->GetTeamId() == team)
                if (const CSkaterGameEntry* l = PlayerGameLines::FindSkaterLine(
                        *p, game.m_iLeagueId, game.m_iCompetitionId, game.m_iGameNumber))
                    skaterShots += l->m_iShots, skaterGoals += l->m_iGoals;
        if (skaterShots != sums.shots || skaterGoals != sums.goals)
            faults << at + QStringLiteral("side %1: the players' lines hold %2 shots and %3 goals, the events %4 and %5")
                               .arg(side)
                               .arg(skaterShots)
                               .arg(skaterGoals)
                               .arg(sums.shots)
                               .arg(sums.goals);
    }
    // Nobody is left serving a penalty whose time has gone.
    for (const auto& queue : play.penaltyQueues)
        for (const auto& entry : queue)
            if (const CPlayer* p = DATABASE::GetPlayer(entry[1]); entry[0] == 1 && p && p->m_Game.m_iPenaltyTimeLeft < 0)
                faults << at + QStringLiteral("%1 still serves a penalty without time left").arg(p->GetFullName());
    return faults;
}

// Every played game of the world, and each club's roster, in a defined order.
QStringList WorldDigest()
{
    QStringList out;
    auto add = [&out](const CGame& game)
    {
        if (!game.m_bPlayed)
            return;
        QString line = QStringLiteral("%1 %2 %3-%4 %5:%6")
                           .arg(game.m_dDate.toString(Qt::ISODate))
                           .arg(game.m_iGameNumber)
                           .arg(game.GetHomeTeamId())
                           .arg(game.GetAwayTeamId())
                           .arg(game.GetHomeScore())
                           .arg(game.GetAwayScore());
        for (const CGameEvent& e : game.m_vEvents)
            line += QStringLiteral(" %1/%2/%3/%4").arg(e.m_iKind).arg(e.m_iPeriod).arg(e.m_iTime).arg(e.m_iPlayer1);
        out << line;
    };
    for (const CLeague* league : g_Leagues)
        for (const CGame& game : league->m_vSchedule)
            add(game);
    for (const CTournament* competition : g_Tournaments)
        for (const CGame& game : competition->m_vGames)
            add(game);
    for (const CPlayer* p : g_Players)
        out << QStringLiteral("player %1 team %2 contracts %3")
                   .arg(p->GetId())
                   .arg(p->GetTeamId())
                   .arg(p->m_vContracts.size());
    return out;
}
} // namespace

TEST_F(ShippedGames, AFewHundredGamesKeepTheirBooksInOrder)
{
    LogCapture log;
    ASSERT_TRUE(Load());
    CLeague* league = g_Leagues.at(0);
    g_Random.InitGenrand(4107);
    const int games = std::min<int>(300, league->m_vSchedule.size());
    QStringList faults;
    int penalties = 0;
    for (int i = 0; i < games; ++i)
    {
        const CGame& game = league->m_vSchedule[i];
        // The season's power plays grow by what the box score shows.
        auto seasonPowerPlays = [&game](int side)
        {
            const CTeam* team = DATABASE::GetTeam(side == 0 ? game.GetHomeTeamId() : game.GetAwayTeamId());
            return team ? int(team->m_currentSeason.m_iCount[CStandingRecord::PowerPlayChances]) : 0;
        };
        const int before[2] = {seasonPowerPlays(0), seasonPowerPlays(1)};
        ASSERT_TRUE(PlayGame(league, i)) << "game " << i << ": " << log.Lines().mid(log.Lines().size() - 3).join(QLatin1Char('\n')).toStdString();
        faults << BookFaults(game, Sim().Play());
        for (int side : {0, 1})
            if (game.GetGameType() == CGame::TypeRegularSeason &&
                seasonPowerPlays(side) - before[side] != GetTeamGameSums(game, side).ppChances)
                faults << QStringLiteral("game %1: side %2 has %3 power plays on the box score, %4 in the season")
                              .arg(i)
                              .arg(side)
                              .arg(GetTeamGameSums(game, side).ppChances)
                              .arg(seasonPowerPlays(side) - before[side]);
        for (const CGameEvent& e : game.m_vEvents)
            penalties += e.m_iKind == CGameEvent::Penalty;
    }
    EXPECT_GT(penalties, games);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, the first: " << faults.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    QStringList zoneLines;
    for (const QString& line : log.Lines())
        if (line.contains(QLatin1String("Puck out of zone index")) || line.contains(QLatin1String("Zone is Null")))
            zoneLines << line;
    EXPECT_TRUE(zoneLines.isEmpty()) << zoneLines.size() << " zone messages, the first: "
                                     << zoneLines.mid(0, 5).join(QLatin1Char('\n')).toStdString();
}

TEST_F(ShippedGames, TwoRunsOfOneSeedPlayTheSameDays)
{
    auto run = [this]
    {
        if (!Load())
            return QStringList();
        g_Random.InitGenrand(4108);
        for (int day = 0; day < 5; ++day)
        {
            Sim().SimDay(ActingManager());
            Sim().AdvanceWorldDate(ActingManager());
        }
        return WorldDigest();
    };
    const QStringList first = run();
    const QStringList second = run();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_EQ(first.size(), second.size());
    for (int i = 0; i < first.size(); ++i)
        ASSERT_EQ(first.at(i).toStdString(), second.at(i).toStdString()) << "line " << i;
}

// The world's audit reads the world and draws no number: days played with it
// after each are the days played without it, to the next draw of the dice.
TEST_F(ShippedGames, TheWorldsAuditChangesNeitherTheDaysNorTheDice)
{
    auto run = [this](bool audit)
    {
        LogCapture log;
        if (!Load())
            return QStringList();
        g_Random.InitGenrand(4109);
        WorldAudit::Auditor auditor;
        for (int day = 0; day < 6; ++day)
        {
            Sim().SimDay(ActingManager());
            Sim().AdvanceWorldDate(ActingManager());
            if (audit)
                auditor.Check();
        }
        return WorldDigest() + log.Lines() + QStringList{QString::number(g_Random.NextInt32())};
    };
    const QStringList without = run(false);
    const QStringList with = run(true);
    ASSERT_FALSE(without.isEmpty());
    ASSERT_EQ(without.size(), with.size());
    for (int i = 0; i < without.size(); ++i)
        ASSERT_EQ(without.at(i).toStdString(), with.at(i).toStdString()) << "line " << i;
}

// The shipped world keeps the world's rules on its opening day and the days
// after it, as the run of days plays them.
TEST_F(ShippedGames, TheShippedWorldKeepsTheWorldsRulesFromItsFirstDay)
{
    ASSERT_TRUE(Load());
    g_Random.InitGenrand(4111);
    WorldAudit::Auditor auditor;
    QStringList faults = auditor.Check().FirstLines(20);
    for (int day = 0; day < 8 && faults.isEmpty(); ++day)
    {
        Sim().SimDay(ActingManager());
        Sim().AdvanceWorldDate(ActingManager());
        faults = auditor.Check().FirstLines(20);
        if (!faults.isEmpty())
            faults.prepend(CPerson::Today().toString(Qt::ISODate));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The day's games played at once on four threads leave the world as one
// thread playing them one after the other does, byte for byte: every box
// score, the last game's step text, the log and the saved game.
TEST_F(ShippedGames, FourThreadsPlayTheDaysAsOneThreadDoes)
{
    auto run = [this](int threads)
    {
        LogCapture log;
        QStringList out;
        if (!Load())
            return out;
        // As the window starts a game: with the injury types, so men are hurt in games.
        EXPECT_GT(CInjuryType::LoadInjuryTypes(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database")),
                  0);
        Sim().SetDayGameThreads(threads);
        g_Random.InitGenrand(4110);
        for (int day = 0; day < 20; ++day)
        {
            Sim().SimDay(ActingManager());
            Sim().AdvanceWorldDate(ActingManager());
        }
        out = WorldDigest() + StepLines() + log.Lines();
        EXPECT_TRUE(m_pStore->SaveGame());
        const QDir folder(m_pStore->GameFolderPath());
        QStringList files;
        for (QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << folder.relativeFilePath(it.next());
        files.sort();
        for (const QString& name : files)
        {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            out << name + QLatin1Char(' ') +
                       QString::fromLatin1(
                           QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
        }
        return out;
    };
    const QStringList alone = run(1);
    const QStringList atOnce = run(4);
    g_InjuryTypes.clear();
    ASSERT_GT(alone.size(), 100);
    ASSERT_EQ(alone.size(), atOnce.size());
    for (int i = 0; i < alone.size(); ++i)
        ASSERT_EQ(alone.at(i).toStdString(), atOnce.at(i).toStdString()) << "line " << i;
}

namespace
{
// The fights of a run of the league's games, and the share of their games in
// which the league's most aggressive skaters fought.
struct FightCount
{
    int games = 0;
    int fights = 0;
    int toughGames = 0;
    int toughest = 0;
    double toughShare = 0;
    // Over the clubs with a handful of fights or more, the mean share of a
    // club's men's fights its busiest fighter had.
    double busiestShare = 0;
    int fightingClubs = 0;
};
} // namespace

// The league's fighting level decides who may fight at more than a fraction
// of his fists: the level is read, and with the level the major league ships
// it fights about as often as the game of the day, its fights spread over the
// hard men of every line instead of falling to the same two men a club.
TEST_F(ShippedGames, TheFightingLevelKeepsEnforcersToAFightNowAndThen)
{
    auto run = [this](uint16_t level)
    {
        FightCount count;
        if (!Load())
            return count;
        CLeague* league = g_Leagues.at(0);
        league->m_iFightingLevel = level;
        // The most aggressive are the league's handful of hottest tempers:
        // those at least as aggressive as its tenth, whatever the scale's
        // top the world's generation reaches.
        QList<int> tempers;
        for (const CPlayer* p : g_Players)
            if (const CTeam* club = p && p->IsSkater() ? DATABASE::GetTeam(p->GetTeamId()) : nullptr;
                club && club->GetLeagueId() == league->GetId())
                tempers.append(p->GetAttribute(CPlayer::AttrAggression));
        std::sort(tempers.begin(), tempers.end(), std::greater<int>());
        const int tough = tempers.size() >= 10 ? tempers.at(9) : 21;
        g_Random.InitGenrand(4109);
        int toughGames = 0, toughFights = 0;
        QHash<int, int> fightsOfMan, fightsOfClub;
        const int games = std::min<int>(400, league->m_vSchedule.size());
        count.games = games;
        for (int i = 0; i < games; ++i)
        {
            if (!PlayGame(league, i))
                return FightCount();
            const CGame& game = league->m_vSchedule[i];
            for (const CPlayer* p : game.m_lDressedPlayers)
                if (const CSkaterGameEntry* l = PlayerGameLines::FindSkaterLine(
                        *p, game.m_iLeagueId, game.m_iCompetitionId, game.m_iGameNumber))
                {
                    count.fights += l->m_iFights;
                    fightsOfMan[p->GetId()] += l->m_iFights;
                    fightsOfClub[p->GetTeamId()] += l->m_iFights;
                    if (p->GetAttribute(CPlayer::AttrAggression) < tough)
                        continue;
                    ++toughGames;
                    toughFights += l->m_iFights > 0;
                }
        }
        count.fights /= 2;
        QHash<int, int> busiestOfClub;
        for (auto man = fightsOfMan.cbegin(); man != fightsOfMan.cend(); ++man)
            if (const CPlayer* p = DATABASE::GetPlayer(man.key()))
                busiestOfClub[p->GetTeamId()] = std::max(busiestOfClub.value(p->GetTeamId()), man.value());
        for (auto club = fightsOfClub.cbegin(); club != fightsOfClub.cend(); ++club)
            if (club.value() >= 5)
            {
                count.busiestShare += double(busiestOfClub.value(club.key())) / club.value();
                ++count.fightingClubs;
            }
        if (count.fightingClubs > 0)
            count.busiestShare /= count.fightingClubs;
        count.toughShare = toughGames > 0 ? double(toughFights) / toughGames : 1.0;
        count.toughGames = toughGames;
        count.toughest = tough;
        return count;
    };
    ASSERT_TRUE(Load());
    const uint16_t shippedLevel = g_Leagues.at(0)->m_iFightingLevel;
    const FightCount shipped = run(shippedLevel);
    const FightCount usual = run(CLeague::kUsualFightingLevel);
    EXPECT_GT(shipped.fights, usual.fights);
    // The major league fights about every third night, as the North American
    // game of the day did: a third of its first 400 games or nearly that.
    EXPECT_GT(shipped.fights, shipped.games * 3 / 10)
        << "the league's fights in " << shipped.games << " games";
    // Its most aggressive skaters never fight in every other game as they
    // once did. They are a dozen or two men with the tenth's temper or a
    // hotter one, some three to six hundred games of theirs in the run; with
    // the fights spread over every line's hard men they fight in one game of
    // twelve to twenty (.05 in this run), where they fought in one of five
    // when the league's fights fell to each club's two toughest of the night.
    EXPECT_LT(shipped.toughShare, 0.4)
        << shipped.toughShare << " of " << shipped.toughGames << " games of the skaters of aggression "
        << shipped.toughest << " or more with a fight";
    // A club's fights do not all fall to one man: the busiest fighter has about
    // a third of his club's fights (.32 in this run), not the two in five at
    // the usual level, where he was a defenceman of twenty minutes a night who
    // fought a dozen times a season and ended it above 100 penalty minutes.
    ASSERT_GE(shipped.fightingClubs, 20);
    EXPECT_LT(shipped.busiestShare, 0.4) << "over " << shipped.fightingClubs << " clubs";
}

namespace
{
// Each player whose profile's games in total are not its home games and its
// away games, with the three figures.
QStringList SplitFaults(int& played)
{
    QStringList faults;
    played = 0;
    for (CPlayer* p : g_Players)
    {
        const CTeam* club = p ? DATABASE::GetTeam(p->GetTeamId()) : nullptr;
        if (!club)
            continue;
        int games[3] = {};
        const int splits[3] = {1, 6, 7};
        for (int k = 0; k < 3; ++k)
        {
            if (p->IsSkater())
            {
                p->SumSkaterGameStats(club->GetLeagueId(), -1, -1, splits[k]);
                games[k] = p->SkaterTotals().m_iGamesPlayed;
            }
            else
            {
                p->SumGoalieGameStats(club->GetLeagueId(), -1, -1, splits[k]);
                games[k] = p->GoalieTotals().m_iGamesPlayed;
            }
        }
        played += games[0];
        if (games[0] != games[1] + games[2])
            faults << QStringLiteral("%1: %2 games, %3 home, %4 away")
                          .arg(p->GetFullName())
                          .arg(games[0])
                          .arg(games[1])
                          .arg(games[2]);
    }
    return faults;
}

// The first skater of the league's first club who has played a game.
CPlayer* SkaterWithGames(int league)
{
    for (CPlayer* p : g_Players)
    {
        const CTeam* club = p ? DATABASE::GetTeam(p->GetTeamId()) : nullptr;
        if (club && club->GetLeagueId() == league && p->IsSkater() && !p->m_lSkaterGameEntries.empty())
            return p;
    }
    return nullptr;
}

CTeam* OtherClub(int league, int notThis)
{
    for (CTeam* team : g_Teams)
        if (team && team->GetLeagueId() == league && team->GetId() != notThis)
            return team;
    return nullptr;
}
} // namespace

// A profile's season splits: the games in total are the home games and the
// away games for every player, also for men moved to another club of the
// league or to another league during the week, and after the game is saved
// and loaded again.
TEST_F(ShippedGames, AWeekOfGamesSplitsIntoHomeAndAway)
{
    ASSERT_TRUE(Load());
    g_Random.InitGenrand(4109);
    auto playDays = [this](int days)
    {
        for (int day = 0; day < days; ++day)
        {
            Sim().SimDay(ActingManager());
            Sim().AdvanceWorldDate(ActingManager());
        }
    };
    playDays(4);
    CPlayer* inLeague = SkaterWithGames(0);
    ASSERT_TRUE(inLeague);
    g_Leagues.at(0)->MovePlayerToTeam(inLeague, OtherClub(0, inLeague->GetTeamId()));
    CPlayer* toOtherLeague = SkaterWithGames(0);
    ASSERT_TRUE(toOtherLeague);
    g_Leagues.at(0)->MovePlayerToTeam(toOtherLeague, OtherClub(1, -1));
    playDays(4);
    int played = 0;
    QStringList faults = SplitFaults(played);
    EXPECT_GT(played, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " players, the first: "
                                  << faults.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(m_pStore->SaveGame());
    m_pStore->CloseGame();
    TestWorld::Clear();
    ASSERT_TRUE(m_pStore->LoadGame());
    TakeActingManagerFromWorld();
    int loadedPlayed = 0;
    faults = SplitFaults(loadedPlayed);
    EXPECT_EQ(loadedPlayed, played);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " players after loading, the first: "
                                  << faults.mid(0, 5).join(QLatin1Char('\n')).toStdString();
}
