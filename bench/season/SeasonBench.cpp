// Seasons of the shipped world, headless, played as the window plays them: the
// set loaded with the injury types, today's games and the day's work from
// opening day through the playoffs and the turn of the season, with the
// autosave the set stores (weekly for the shipped sets), timed. After the last
// season the game is saved and loaded once more, as a player who quits and comes
// back. A line for the opening world and one per season with the world's health
// as the season's last day leaves it (the pool of players, those on clubs and
// the free agents, staff, the major league's scoring, the best player and the
// world's best hundred, unplayed games, log lines and the engine's warnings
// among them, files of the save, memory resident and in use), each followed
// by a line per league, the spread of ability (the best, 10th and 100th
// skater and goalie, the mean of the best, the pool's mean age, the major
// league's save percentage, the players who came and went and how good they
// were), the group ratings behind it, the pool by age, and one of the season's
// costs; after the seasons a line of how fast memory grew a season (from the
// first season's end, and over the later half); then a last line of
// key=value pairs so that a change that slows the season or bends its figures
// shows at once: day_ms is the mean day's work outside the
// games on the days without an autosave or the turn of the season;
// regular_day_ms the same over the major league's regular season alone (its
// first game's day to its last's), a span every season has, so that its ratio
// of the last season to the first (regular_day_ms_last_to_first) shows how the
// day's work grows with history, summer or not; after_save_day_ms the same
// over the ordinary days that follow an autosave, whose work finds less of
// what the day before left in the processor's cache, the save having read the
// whole world since: in a long career's later seasons such a day takes a fifth
// to a third longer than the others; serial_s
// the game's thread's whole time outside the games in a season (the days'
// work, the autosaves with their waits and the turn of the season), the part
// of a season more threads for the games cannot shorten. The
// autosave's figures: save_ms (mean) and save_ms_max (largest) are the wall
// time the game's thread spends on an autosave: from its first step to the
// closing of its progress (making every file's bytes), with the wait before it
// for the last save's writer still at work; save_cpu_ms and save_cpu_ms_max the game
// thread's CPU time from the first step to the closing; save_write_ms and
// save_write_ms_max the background writer's wall time per autosave (comparing,
// writing, waiting for the disk and the swap of the folders), which the game
// does not wait for; save_wait_ms every wait of the game's thread for a writer
// still at work (the next save, a look into the game's folder), a mean per
// autosave. A day's work counts none of a save's time, nor of its waits.
// Before each day the human managers' morning checks run as in the window,
// the computer answering every stop for the manager (--no-morning-checks
// leaves them out): morning_ms is their mean time a day, morning_stops the
// stops answered over the run. The shipped sets' manager has no club; --club N
// makes him the human manager of club N who keeps his lines, roster moves and
// deals himself, so that his mornings stop as a player's do.
// No game texts and no event pumping. The day's games are played at once on
// --threads threads (as the window plays them: RIMEHOLT_GAME_THREADS, else one
// a core); ms_per_game is the wall time of the day's games per game, which the
// player waits for, cpu_ms_per_game their thread CPU time from the opening
// faceoff to the final horn summed over the threads, per game.
//
//   rimeholt_season_bench [--set FOLDER] [--days N] [--seasons N] [--seed N] [--threads N]
//                         [--engine SLOT=VALUE] [--fighting-level N] [--keep-save FOLDER]
//                         [--memory] [--no-morning-checks] [--club N]
#include "CohortCensus.h"
#include "InstructionCounter.h"
#include "LeagueRealism.h"
#include "MemoryCensus.h"
#include "PoolCensus.h"
#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/FreedMemory.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/SteadyHashing.h"
#include "core/league/CGame.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/PlayerGameLines.h"
#include "core/sim/CSim.h"
#include "core/sim/MorningChecks.h"
#include "core/sim/NewGameFolder.h"
#include "core/sim/SummerMarket.h"
#include "core/sim/WorldAudit.h"
#include "core/sim/WorldCensus.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/store/GameSaveWriter.h"
#include "core/team/CTeam.h"
#include "core/team/CTeamSeason.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/StaffJobs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace
{
struct SeasonFigures
{
    int games = 0;
    long goals = 0;
    long shots = 0;
    long powerPlayGoals = 0;
    long penalties = 0;
    long fights = 0;
    long powerPlays = 0;
    long powerPlayGoalsFor = 0;
    QMap<int, std::pair<int, int>> fighters; // player id: fights, games
    long homePoints = 0;
    long points = 0;
};

// Two points to the winner, one to a loser after overtime or the shootout.
void AddGame(SeasonFigures& f, const CGame& game)
{
    if (!game.m_bPlayed)
        return;
    ++f.games;
    f.goals += game.m_iHomeGoals + game.m_iAwayGoals;
    f.shots += game.CountShots(true) + game.CountShots(false);
    for (const CPlayer* p : game.m_lDressedPlayers)
        if (const CSkaterGameEntry* line = PlayerGameLines::FindSkaterLine(
                *p, game.m_iLeagueId, game.m_iCompetitionId, game.m_iGameNumber))
        {
            f.fights += line->m_iFights;
            auto& fighter = f.fighters[p->GetId()];
            fighter.first += line->m_iFights;
            ++fighter.second;
        }
    for (const CGameEvent& event : game.m_vEvents)
    {
        if (event.m_iKind == CGameEvent::Goal && event.m_iDetail == 2)
            ++f.powerPlayGoals;
        if (event.m_iKind == CGameEvent::Penalty)
            ++f.penalties;
    }
    const bool overtime = game.HasOvertimeEvent();
    const bool homeWon = game.m_iHomeGoals > game.m_iAwayGoals;
    if (game.m_iHomeGoals == game.m_iAwayGoals)
    {
        f.homePoints += 1;
        f.points += 2;
        return;
    }
    f.homePoints += homeWon ? 2 : (overtime ? 1 : 0);
    f.points += overtime ? 3 : 2;
}

// A figure over a count that may be none.
double Ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

// The season's play in the major league as the real game's tables give it:
// shots a side a game, the power plays turned into goals, the home clubs'
// share of the points.
QByteArray PlayLine(const SeasonFigures& f)
{
    return QString::asprintf("  play shots_per_team_game=%.2f pp_conversion=%.4f home_points_share=%.4f\n",
                             Ratio(f.shots, 2.0 * f.games), Ratio(f.powerPlayGoalsFor, f.powerPlays),
                             Ratio(f.homePoints, f.points))
        .toUtf8();
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// CPU time of the game's thread: the save's writer works on a thread of its own.
qint64 CpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double ResidentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0 : 0;
}

// Megabytes of the heap the game holds now, without the room the allocator
// keeps for later: a figure that shows what a long career keeps, where the
// resident size also shows how the allocator lays out what it was handed.
double HeapMegabytes()
{
    return HeapBytesInUse() / 1048576.0;
}

// What the resident memory is made of: the process's own pages (the heap
// and the threads' stacks), the pages of files (the program, its libraries
// and the last save's files the next save copies history from) and shared
// ones, as the system counts them, then the allocator's side: which allocator
// serves the game (the slab allocator or the system's), the pools the threads
// share, the bytes the pools hold from the system, those of them free for
// later, and the large blocks it maps apart.
void PrintResidentLine()
{
    QFile status(QStringLiteral("/proc/self/status"));
    double anon = 0, file = 0, shmem = 0;
    if (status.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray& line : status.readAll().split('\n'))
        {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 2)
                continue;
            const double mb = fields.at(1).toDouble() / 1024.0;
            if (fields.at(0) == "RssAnon:")
                anon = mb;
            else if (fields.at(0) == "RssFile:")
                file = mb;
            else if (fields.at(0) == "RssShmem:")
                shmem = mb;
        }
    const PoolFigures pools = TakePoolFigures();
    std::printf("  resident anon_mb=%.1f file_mb=%.1f shmem_mb=%.1f allocator=%s pools=%d pool_mb=%.1f "
                "pool_free_mb=%.1f mapped_mb=%.1f\n",
                anon, file, shmem, UsesSlabAllocator() ? "slab" : "system", pools.pools,
                pools.held / 1048576.0, pools.spare / 1048576.0, pools.mapped / 1048576.0);
}

int CountFiles(const QString& folder)
{
    int count = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++count;
    return count;
}

// The memory a season ended with, resident and in use, in megabytes.
struct SeasonMemory
{
    double resident = 0;
    double heap = 0;
};

// One line of the world's health: the people in the game (the pool of players
// neither retired nor gone, those on clubs, the free agents, the records kept),
// the scoring of the major league's season, the best player's overall and the
// mean of the world's best hundred, then the faults and the memory the season
// ended with, which it returns.
SeasonMemory PrintHealthLine(int season, const WorldCensus& census, double goalsPerGame, int unplayed,
                             int logLines, int engineWarnings, int saveFiles)
{
    const SeasonMemory memory{ResidentMegabytes(), HeapMegabytes()};
    std::printf("%d %d %d %d %d %d %.3f %d %.1f %d %d %d %d %.1f %.1f\n", season, census.players,
                census.onClubs, census.freeAgents, census.records, census.staff, goalsPerGame, census.best,
                census.topMean, unplayed, logLines, engineWarnings, saveFiles, memory.resident, memory.heap);
    return memory;
}

// How fast a long career's memory grows: a season on average from the end of
// the first to the end of the last, and over the later half alone. The first
// seasons fill what a career keeps a year of (the news, the pools' first
// blocks of each size) and grow faster than the later ones.
void PrintGrowthLine(const std::vector<SeasonMemory>& bySeason)
{
    const int last = static_cast<int>(bySeason.size()) - 1;
    if (last < 2)
        return;
    const int later = (last + 1) / 2;
    const auto perSeason = [&bySeason, last](int from, double SeasonMemory::*figure)
    {
        return (bySeason[static_cast<size_t>(last)].*figure - bySeason[static_cast<size_t>(from)].*figure) /
               (last - from);
    };
    std::printf("  growth seasons=1-%d rss_mb_per_season=%.2f heap_mb_per_season=%.2f later_seasons=%d-%d "
                "later_rss_mb_per_season=%.2f later_heap_mb_per_season=%.2f\n",
                last, perSeason(1, &SeasonMemory::resident), perSeason(1, &SeasonMemory::heap), later, last,
                perSeason(later, &SeasonMemory::resident), perSeason(later, &SeasonMemory::heap));
}

// Every league's own figures: players per club, scoring, its best player, the
// mean of its best two a club and of its clubs' first goalies.
void PrintLeagueLines(const WorldCensus& census, const QVector<LeagueCensus>& games)
{
    for (const LeagueCensus& league : census.leagues)
    {
        double goalsPerGame = 0;
        for (const LeagueCensus& played : games)
            if (played.leagueId == league.leagueId)
                goalsPerGame = played.GoalsPerGame();
        std::printf(
            "  %s clubs=%d per_club=%.1f goals_per_game=%.2f best=%d top_mean=%.1f goalie_mean=%.1f\n",
            qPrintable(league.abbreviation), league.clubs, league.PlayersPerClub(), goalsPerGame, league.best,
            league.topMean, league.goalieMean);
    }
}

// Every managed league's fights a game in the season's regular games, side by
// side: the major league's as its realism figures already hold them, the
// others' read from their own.
QByteArray LeagueFightsLine(int season, const CLeague& major, const LeagueRealism& majorRealism)
{
    QByteArray line = "  fights";
    for (const CLeague* league : g_Leagues)
        if (league && league->m_bFullyManaged)
            line += QString::asprintf(" %s=%.3f", qPrintable(league->m_sAbbreviation),
                                      league == &major ? majorRealism.fightsPerGame
                                                       : LeagueRealism::Take(*league, season).fightsPerGame)
                        .toUtf8();
    return line + '\n';
}

// The spread of ability of the players on the leagues' clubs, skaters and
// goalies apart, with the pool's mean age, and the flows of the season: how
// many came into the pool and how good they are, how many left it and how good
// they were when last seen. A world that grows stronger or weaker over a long
// career shows here first, and which flow carries it.
class AbilitySpread
{
public:
    QByteArray Take(double savePercentage)
    {
        QHash<int, int> leagueOfClub;
        for (const CTeam* team : g_Teams)
            if (team && team->IsActive() && team->GetLeagueId() >= 0)
                leagueOfClub.insert(team->m_iId, team->GetLeagueId());
        QVector<int> skaters, goalies;
        QHash<int, Seen> now;
        double ages = 0;
        long incomingSum = 0, outgoingSum = 0;
        int incoming = 0, outgoing = 0;
        int ageBands[kBands] = {};
        long ageBandSums[kBands] = {};
        int ageBandFree[kBands] = {};
        for (const CPlayer* player : g_Players)
        {
            if (!player || player->m_bRetired || player->m_bInactive)
                continue;
            const int overall = player->m_iOverall;
            now.insert(player->GetId(), {player->GetBirthDate(), overall});
            ages += player->GetAge();
            const int band = std::clamp((player->GetAge() - 16) / 3, 0, kBands - 1);
            ++ageBands[band];
            ageBandSums[band] += overall;
            ageBandFree[band] += player->GetTeamId() < 0;
            if (leagueOfClub.contains(player->GetTeamId()))
                (player->IsSkater() ? skaters : goalies).append(overall);
            const auto before = m_seen.constFind(player->GetId());
            if (m_started && (before == m_seen.cend() || before->born != player->GetBirthDate()))
            {
                ++incoming;
                incomingSum += overall;
            }
        }
        for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
            if (const auto after = now.constFind(it.key()); after == now.cend() || after->born != it->born)
            {
                ++outgoing;
                outgoingSum += it->overall;
            }
        QString text = QString::asprintf(
            "  spread skaters best=%d 10th=%d 100th=%d top500_mean=%.1f goalies best=%d 10th=%d "
            "100th=%d top100_mean=%.1f mean_age=%.2f save_pct=%.4f in=%d in_mean=%.1f out=%d "
            "out_mean=%.1f\n",
            Rank(skaters, 1), Rank(skaters, 10), Rank(skaters, 100), MeanOfBest(skaters, 500),
            Rank(goalies, 1), Rank(goalies, 10), Rank(goalies, 100), MeanOfBest(goalies, 100),
            now.isEmpty() ? 0.0 : ages / now.size(), savePercentage, incoming,
            incoming ? double(incomingSum) / incoming : 0.0, outgoing,
            outgoing ? double(outgoingSum) / outgoing : 0.0);
        text += GroupLine(leagueOfClub);
        text += MajorShareLine(leagueOfClub);
        text += QStringLiteral("  ages");
        for (int band = 0; band < kBands; ++band)
            text += QString::asprintf(
                " %d%s=%d@%.1f/%d", 16 + 3 * band, band + 1 < kBands ? "" : "+", ageBands[band],
                ageBands[band] ? double(ageBandSums[band]) / ageBands[band] : 0.0, ageBandFree[band]);
        text += QLatin1Char('\n');
        text += YoungLine(leagueOfClub);
        m_seen = now;
        m_started = true;
        return text.toUtf8();
    }

private:
    static constexpr int kBands = 7;
    struct Seen
    {
        QDate born;
        int overall = 0;
    };
    QHash<int, Seen> m_seen;
    bool m_started = false;

    // The group ratings behind the overalls: of the world's best goalies and
    // skaters, and of everyone on the major league's clubs, whose games the
    // scoring is read from. A goalie's overall counts his goaltending and his
    // mind; a skater's his offence, defence, body and mind.
    static QString GroupLine(const QHash<int, int>& leagueOfClub)
    {
        QList<const CPlayer*> goalies, skaters;
        for (const CPlayer* player : g_Players)
            if (player && !player->m_bRetired && !player->m_bInactive &&
                leagueOfClub.contains(player->GetTeamId()))
                (player->IsSkater() ? skaters : goalies).append(player);
        std::stable_sort(goalies.begin(), goalies.end(), ComparePlayerOverallDesc);
        std::stable_sort(skaters.begin(), skaters.end(), ComparePlayerOverallDesc);
        struct Means
        {
            double g = 0, gm = 0, o = 0, d = 0, p = 0, m = 0, age = 0;
            int n = 0;
            void Add(const CPlayer& player)
            {
                ++n;
                age += player.GetAge();
                if (player.IsSkater())
                {
                    o += player.GetOffensiveRating();
                    d += player.GetDefensiveRating();
                    p += player.GetPhysicalRating();
                    m += player.GetMentalRating();
                }
                else
                {
                    g += player.GetGoalieRating();
                    gm += player.GetMentalRating();
                }
            }
            double Of(double sum) const { return n ? sum / n : 0.0; }
        };
        Means topGoalies, topSkaters, majorGoalies, majorSkaters;
        for (int i = 0; i < std::min<int>(20, goalies.size()); ++i)
            topGoalies.Add(*goalies.at(i));
        for (int i = 0; i < std::min<int>(100, skaters.size()); ++i)
            topSkaters.Add(*skaters.at(i));
        for (const CPlayer* player : goalies + skaters)
            if (leagueOfClub.value(player->GetTeamId()) == 0)
                (player->IsSkater() ? majorSkaters : majorGoalies).Add(*player);
        return QString::asprintf(
            "  groups top20_goalies g=%.0f mental=%.0f age=%.1f top100_skaters o=%.0f d=%.0f "
            "p=%.0f m=%.0f age=%.1f major_goalies g=%.0f mental=%.0f age=%.1f "
            "major_skaters o=%.0f d=%.0f p=%.0f m=%.0f age=%.1f\n",
            topGoalies.Of(topGoalies.g), topGoalies.Of(topGoalies.gm), topGoalies.Of(topGoalies.age),
            topSkaters.Of(topSkaters.o), topSkaters.Of(topSkaters.d), topSkaters.Of(topSkaters.p),
            topSkaters.Of(topSkaters.m), topSkaters.Of(topSkaters.age), majorGoalies.Of(majorGoalies.g),
            majorGoalies.Of(majorGoalies.gm), majorGoalies.Of(majorGoalies.age),
            majorSkaters.Of(majorSkaters.o), majorSkaters.Of(majorSkaters.d), majorSkaters.Of(majorSkaters.p),
            majorSkaters.Of(majorSkaters.m), majorSkaters.Of(majorSkaters.age));
    }

    // How the best young skaters of each age grow: the mean overall and the
    // mean potential of the fifty best of an age, 18 to 26; and the major
    // league's skaters by their rank in it (1st, 100th, 300th, 500th), which
    // tells whether its stars or its depth move when its averages do, with the
    // mean age of its best hundred and of its depth.
    static QString YoungLine(const QHash<int, int>& leagueOfClub)
    {
        constexpr int kYoungest = 18, kOldest = 26, kBest = 50;
        QVector<int> overall[kOldest - kYoungest + 1], potential[kOldest - kYoungest + 1];
        QVector<int> major;
        QList<const CPlayer*> majorMen;
        for (const CPlayer* player : g_Players)
        {
            if (!player || player->m_bRetired || player->m_bInactive || !player->IsSkater())
                continue;
            if (leagueOfClub.value(player->GetTeamId(), -1) == 0)
            {
                major.append(player->m_iOverall);
                majorMen.append(player);
            }
            const int age = player->GetAge();
            if (age < kYoungest || age > kOldest)
                continue;
            overall[age - kYoungest].append(player->m_iOverall);
            potential[age - kYoungest].append(player->m_iPotentialOverall);
        }
        QString text = QStringLiteral("  young top50");
        for (int age = kYoungest; age <= kOldest; ++age)
            text += QString::asprintf(" %d=%.0f/%.0f", age, MeanOfBest(overall[age - kYoungest], kBest),
                                      MeanOfBest(potential[age - kYoungest], kBest));
        text += QString::asprintf(" major_ranks=%d/%d/%d/%d", Rank(major, 1), Rank(major, 100), Rank(major, 300),
                                  Rank(major, 500));
        // The mean age of the league's best hundred and of its depth (from the
        // 301st man down): who holds the places its averages fall with.
        std::stable_sort(majorMen.begin(), majorMen.end(), ComparePlayerOverallDesc);
        const auto meanAge = [&majorMen](qsizetype from, qsizetype to)
        {
            to = std::min(to, majorMen.size());
            double sum = 0;
            for (qsizetype i = from; i < to; ++i)
                sum += majorMen.at(i)->GetAge();
            return to > from ? sum / (to - from) : 0.0;
        };
        text += QString::asprintf(" major_age_top100/depth=%.1f/%.1f\n", meanAge(0, 100),
                                  meanAge(300, majorMen.size()));
        return text;
    }

    // How many of the world's best men play on the major league's clubs: a
    // league that lets its draft picks sign and stay abroad keeps its stars
    // but loses the depth around them, and its points go to fewer men.
    static QString MajorShareLine(const QHash<int, int>& leagueOfClub)
    {
        QVector<QPair<int, bool>> skaters, goalies; // overall, on a major club
        for (const CPlayer* player : g_Players)
            if (player && !player->m_bRetired && !player->m_bInactive)
                (player->IsSkater() ? skaters : goalies)
                    .append({player->m_iOverall, leagueOfClub.value(player->GetTeamId(), -1) == 0});
        const auto onMajorClubs = [](QVector<QPair<int, bool>>& men, int best)
        {
            std::stable_sort(men.begin(), men.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            int count = 0;
            for (int i = 0; i < std::min<int>(best, men.size()); ++i)
                count += men.at(i).second;
            return count;
        };
        return QString::asprintf("  major_share skaters_top100=%d skaters_top600=%d goalies_top60=%d\n",
                                 onMajorClubs(skaters, 100), onMajorClubs(skaters, 600),
                                 onMajorClubs(goalies, 60));
    }

    static int Rank(QVector<int>& overalls, int n)
    {
        std::sort(overalls.begin(), overalls.end(), std::greater<int>());
        return overalls.size() >= n ? overalls.at(n - 1) : 0;
    }
    static double MeanOfBest(QVector<int>& overalls, int n)
    {
        std::sort(overalls.begin(), overalls.end(), std::greater<int>());
        n = std::min<int>(n, overalls.size());
        double sum = 0;
        for (int i = 0; i < n; ++i)
            sum += overalls.at(i);
        return n > 0 ? sum / n : 0.0;
    }
};

// Lines of the log so far, and those of them that speak of a fault of the
// match engine.
struct LogCounts
{
    int lines = 0;
    int engine = 0;
};

LogCounts CountLog(const QString& path)
{
    LogCounts counts;
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return counts;
    while (!log.atEnd())
    {
        const QByteArray line = log.readLine();
        ++counts.lines;
        if (WorldCensus::IsEngineWarning(line))
            ++counts.engine;
    }
    return counts;
}

// The games of the world's playoffs and the picks of its drafts, counted as
// they are made: the rollover empties both.
int CountPlayoffGames()
{
    int count = 0;
    for (const CTournament* competition : g_Tournaments)
        if (competition->m_iKind == CTournament::KindPlayoffs)
            for (const CGame& game : competition->m_vGames)
                count += game.m_bPlayed;
    return count;
}

int CountDraftPicks()
{
    int count = 0;
    for (const CDraft* draft : g_Drafts)
        count += draft->GetCurrentRound() * draft->GetOrderCount() + draft->GetCurrentPick();
    return count;
}

// The world's audit after the opening and after every day: the findings
// counted by rule, the first few of each kept for the report, every one
// written to the audit log when one is asked for. The audit reads the world
// only; it runs outside every timed part of the day.
class AuditTally
{
public:
    AuditTally(bool on, const QString& logPath) : m_on(on)
    {
        if (on && !logPath.isEmpty())
        {
            m_log.setFileName(logPath);
            if (!m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
                std::fprintf(stderr, "The audit log %s cannot be written\n", qPrintable(logPath));
        }
    }

    void AfterDay()
    {
        if (!m_on)
            return;
        const WorldAudit::Report report = m_auditor.Check();
        const QString day = CPerson::Today().toString(Qt::ISODate);
        for (const WorldAudit::Finding& f : report.findings)
        {
            const int rule = static_cast<int>(f.rule);
            ++m_counts[rule];
            if (m_first[rule].size() < kKept)
                m_first[rule] << day + QLatin1Char(' ') + f.seen;
            if (m_log.isOpen())
                m_log.write((day + QLatin1Char(' ') + f.Text() + QLatin1Char('\n')).toUtf8());
        }
        // The excused findings too, marked, so that a temporary entry's
        // days can be read off the log.
        if (m_log.isOpen())
            for (const WorldAudit::Finding& f : report.excused)
                m_log.write((day + QStringLiteral(" excused ") + f.Text() + QLatin1Char('\n')).toUtf8());
        m_excused += report.excused.size();
    }

    int Violations() const
    {
        int total = 0;
        for (int count : m_counts)
            total += count;
        return total;
    }

    // A line per broken rule with its count and its first findings.
    void PrintRules() const
    {
        if (!m_on)
            return;
        std::printf("audit violations=%d excused=%d\n", Violations(), m_excused);
        for (int rule = 0; rule < WorldAudit::kRuleCount; ++rule)
        {
            if (m_counts[rule] == 0)
                continue;
            std::printf("  audit %s=%d\n", qPrintable(WorldAudit::RuleName(static_cast<WorldAudit::Rule>(rule))),
                        m_counts[rule]);
            for (const QString& line : m_first[rule])
                std::printf("    %s\n", qPrintable(line));
        }
    }

private:
    static constexpr int kKept = 3;
    bool m_on = true;
    WorldAudit::Auditor m_auditor;
    std::array<int, WorldAudit::kRuleCount> m_counts{};
    std::array<QStringList, WorldAudit::kRuleCount> m_first;
    int m_excused = 0;
    QFile m_log;
};

int CountGames()
{
    int count = 0;
    for (const CLeague* league : g_Leagues)
        for (const CGame& game : league->m_vSchedule)
            count += game.m_bPlayed;
    for (const CTournament* competition : g_Tournaments)
        for (const CGame& game : competition->m_vGames)
            count += game.m_bPlayed;
    return count;
}
// The figures of the cost that only some runs have: the instructions per game
// where the processor counts them and the games ran on the bench's own thread,
// and over several seasons the last season's day's work against the first's.
QByteArray CostPairs(const InstructionCounter& instructions, int threads, int games, int seasons,
                     double firstDayMs, double lastDayMs, double firstRegularDayMs, double lastRegularDayMs)
{
    QByteArray pairs;
    if (instructions.Available() && threads == 1 && games > 0)
        pairs += QByteArray(" instructions_per_game=") +
                 QByteArray::number(static_cast<qulonglong>(instructions.Total() / static_cast<uint64_t>(games)));
    if (seasons > 1 && firstDayMs > 0)
        pairs += QByteArray(" day_ms_last_to_first=") + QByteArray::number(lastDayMs / firstDayMs, 'f', 3);
    if (seasons > 1 && firstRegularDayMs > 0)
        pairs += QByteArray(" regular_day_ms_last_to_first=") +
                 QByteArray::number(lastRegularDayMs / firstRegularDayMs, 'f', 3);
    return pairs;
}
} // namespace

int main(int argc, char** argv)
{
    UseSteadyHashing();
    LimitMemoryPools();
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("set"),
                      QStringLiteral("The quick-start set to play, or a game kept by --keep-save: a late "
                                     "season of a long career is played again without the seasons before."),
                      QStringLiteral("folder"),
                      QStringLiteral("default_data/quickstart_games/OpeningDay.quick")});
    parser.addOption({QStringLiteral("days"), QStringLiteral("Most days to play in a season."),
                      QStringLiteral("days"), QStringLiteral("400")});
    parser.addOption({QStringLiteral("seasons"), QStringLiteral("Seasons to play in a row."),
                      QStringLiteral("seasons"), QStringLiteral("1")});
    parser.addOption(
        {QStringLiteral("seed"),
         QStringLiteral("Seed of the world's dice, so that two runs play the same season; 0 rolls "
                        "a fresh one."),
         QStringLiteral("seed"), QStringLiteral("2014")});
    parser.addOption({QStringLiteral("threads"),
                      QStringLiteral("Threads that play the day's games; 1 plays them one after the other. "
                                     "The results are the same for any number."),
                      QStringLiteral("threads"), QString::number(CSim::DefaultDayGameThreads())});
    parser.addOption({QStringLiteral("engine"),
                      QStringLiteral("Tries an engine setting on every league: slot=value (the league's "
                                     "engine figures by their index); may be given several times."),
                      QStringLiteral("slot=value")});
    parser.addOption({QStringLiteral("fighting-level"),
                      QStringLiteral("Tries a fighting level on every league."), QStringLiteral("level")});
    parser.addOption({QStringLiteral("keep-save"),
                      QStringLiteral("Copies the game's folder here after the last save, so that two "
                                     "builds' saves of one seeded season can be compared byte by byte."),
                      QStringLiteral("folder")});
    parser.addOption(
        {QStringLiteral("memory"),
         QStringLiteral("Prints after each season line the bytes the game holds by kind of record.")});
    parser.addOption({QStringLiteral("club"),
                      QStringLiteral("The manager takes over this club (its index) and keeps his lines, "
                                     "roster moves and deals himself."),
                      QStringLiteral("index"), QStringLiteral("-1")});
    parser.addOption({QStringLiteral("clubs"),
                      QStringLiteral("Prints after each season's realism line a line for each club of the "
                                     "top league (points, roster strength, stars, age, cap hit, budget, "
                                     "fighters) and what the world's retirement day weighed.")});
    parser.addOption({QStringLiteral("pool"),
                      QStringLiteral("Prints after each season's spread the pool's flows (who came into the world "
                                     "and how, who left it at what age) and its free agents by age, and the "
                                     "cohorts: the boys of the new classes against the opening world's men of "
                                     "their age, the men good enough for the major league's depth and who of "
                                     "them left.")});
    parser.addOption({QStringLiteral("no-morning-checks"),
                      QStringLiteral("Plays the days without the human managers' morning checks.")});
    parser.addOption({QStringLiteral("no-audit"),
                      QStringLiteral("Plays without the world's audit after every day; the season is the "
                                     "same with it.")});
    parser.addOption({QStringLiteral("audit-log"),
                      QStringLiteral("Writes every finding of the world's audit here, a line each with its day, "
                                     "the excused ones marked so."),
                      QStringLiteral("file")});
    parser.process(app);
    const bool morningChecks = !parser.isSet(QStringLiteral("no-morning-checks"));
    const bool memory = parser.isSet(QStringLiteral("memory"));
    const bool clubLines = parser.isSet(QStringLiteral("clubs"));
    const bool poolLines = parser.isSet(QStringLiteral("pool"));
    PoolCensus pool;
    CohortCensus cohorts;
    const auto printMemory = [memory]
    {
        if (memory)
            std::printf("%s\n", qPrintable(MemoryCensus::Take().Line()));
    };

    // The set's files go into a game folder of their own, as a new game copies them.
    QTemporaryDir root;
    const QString saves = root.path() + QStringLiteral("/saves");
    const QString gameFolder = saves + QStringLiteral("/Bench.lg");
    QDir().mkpath(gameFolder);
    const QDir set(parser.value(QStringLiteral("set")));
    for (const QString& name : set.entryList(QDir::Files, QDir::Name))
        QFile::copy(set.filePath(name), gameFolder + QStringLiteral("/") + name);
    // No folder table: the games write no texts, and the store saves into the
    // game folder it is given.
    const QString logPath = root.path() + QStringLiteral("/crash_report.txt");
    OpenLogFile(logPath);

    // As the window opens a game: the injury types first, then the records,
    // timed as the load after the last season is.
    QElapsedTimer openTimer;
    openTimer.start();
    CInjuryType::LoadInjuryTypes(QStringLiteral("default_data/database"));
    const int injuryTypes = g_InjuryTypes.size();

    CSim sim;
    g_pSim = &sim;
    sim.SetDayGameThreads(parser.value(QStringLiteral("threads")).toInt());
    CHallOfFame hall;
    g_pHallOfFame = &hall;
    auto store = std::make_unique<DATABASE>(QStringLiteral("Bench"));
    g_pDatabase = store.get();
    store->UseGameFolder(gameFolder);
    store->SetupGameFolder();
    if (!store->LoadGame())
    {
        std::fprintf(stderr, "The set %s could not be loaded: %s\n", qPrintable(set.path()),
                     qPrintable(store->LoadErrorText()));
        return 1;
    }
    const qint64 openLoadNs = openTimer.nsecsElapsed();
    TakeActingManagerFromWorld();

    // Settings tried without writing the world again; the figures show what they do.
    for (const QString& setting : parser.values(QStringLiteral("engine")))
    {
        const int slot = setting.section(QLatin1Char('='), 0, 0).toInt();
        const double value = setting.section(QLatin1Char('='), 1).toDouble();
        if (slot < 0 || slot >= CLeague::EngineAverageCount)
            continue;
        for (CLeague* league : g_Leagues)
            league->m_adEngineAverages[slot] = value;
    }
    if (parser.isSet(QStringLiteral("fighting-level")))
        for (CLeague* league : g_Leagues)
            league->m_iFightingLevel =
                static_cast<uint16_t>(parser.value(QStringLiteral("fighting-level")).toUInt());

    // The staff member the set names as its manager stands in for a player
    // who leaves the draft to his assistant: the computer makes every pick.
    if (CPersonnel* manager = ActingManager())
        manager->m_bOwnDraft = false;
    if (CTeam* club = DATABASE::GetTeam(parser.value(QStringLiteral("club")).toInt()); club && ActingManager())
    {
        CPersonnel& manager = *ActingManager();
        StaffJobs::TakeOverRunningTeam(manager, club);
        manager.m_bHumanManager = true;
        manager.m_bOwnLineups = manager.m_bOwnRosterMoves = manager.m_bOwnTransactions = true;
        manager.m_bOwnTrades = true;
        if (!g_HumanManagers.contains(&manager))
            g_HumanManagers.append(&manager);
    }
    if (const uint seed = parser.value(QStringLiteral("seed")).toUInt(); seed != 0)
        g_Random.InitGenrand(seed);

    // The autosave is timed from its first step, which the store reports, to
    // the progress bar the day closes after it.
    QElapsedTimer saveTimer;
    bool saving = false;
    qint64 saveNs = 0, saveMaxNs = 0, dayWithSaveNs = 0, saveCpuStart = 0, saveCpuNs = 0, saveCpuMaxNs = 0;
    int saveCount = 0;
    // The largest autosave of the season being played.
    qint64 seasonSaveMaxNs = 0, seasonSaveCpuMaxNs = 0;
    QObject::connect(store.get(), &DATABASE::UpdateProgressBar,
                     [&](int step, const QString& text)
                     {
                         if (step == 1 && text.startsWith(QLatin1String("Save")))
                         {
                             saving = true;
                             saveTimer.start();
                             saveCpuStart = CpuNanoseconds();
                         }
                     });
    QObject::connect(&sim, &CSim::CloseProgressBar,
                     [&]
                     {
                         if (!saving)
                             return;
                         saving = false;
                         const qint64 cpu = CpuNanoseconds() - saveCpuStart;
                         saveCpuNs += cpu;
                         saveCpuMaxNs = std::max(saveCpuMaxNs, cpu);
                         seasonSaveCpuMaxNs = std::max(seasonSaveCpuMaxNs, cpu);
                         // The day adds the wait for the last save's writer that came before.
                         dayWithSaveNs += saveTimer.nsecsElapsed();
                         ++saveCount;
                     });
    // The game's thread's waits for a save's writer are the saves' cost,
    // never a day's work: the wait of an autosave day goes with its save.
    const auto countSave = [&](qint64 ns)
    {
        seasonSaveMaxNs = std::max(seasonSaveMaxNs, ns);
        saveNs += ns;
        saveMaxNs = std::max(saveMaxNs, ns);
    };

    // The benchmark's own waits for the writer (before it counts the files of
    // the folder) are none of the game's.
    qint64 benchWaitNs = 0;
    const auto settle = [&]
    {
        const qint64 before = GameSaveWriter::TotalFigures().waitedNs;
        store->SettleSaving();
        benchWaitNs += GameSaveWriter::TotalFigures().waitedNs - before;
    };
    const int seasons = std::max(1, parser.value(QStringLiteral("seasons")).toInt());
    const int maxDays = parser.value(QStringLiteral("days")).toInt();
    int days = 0;
    int games = 0;
    qint64 gameNs = 0, dayNs = 0, seasonNs = 0, rolloverNs = 0, morningNs = 0;
    int morningStops = 0;
    // The day's work of the ordinary days: no autosave, no turn of the season.
    qint64 plainDayNs = 0;
    int plainDays = 0;
    // The same for the ordinary days of the major league's regular season
    // alone, from its first game to its last: every season has that span, the
    // opening world's first season too, which starts after its summer, so the
    // seasons' figures compare like with like.
    qint64 regularDayNs = 0;
    int regularDays = 0;
    // The same for the ordinary days right after an autosave.
    qint64 afterSaveDayNs = 0;
    int afterSaveDays = 0;
    bool savedYesterday = false;
    long injuries = 0;
    // Man-games lost: on each game day of a major-league club, its players
    // out injured; per club and season, the figure hockey counts its
    // injuries in.
    long manGamesLost = 0;
    long majorClubSeasons = 0;
    int playoffGames = 0, draftPicks = 0;
    SeasonFigures figures;
    SummerMarket lastSummer;
    LogCounts logBefore;
    AbilitySpread spread;
    // The major league's last season read as a reader of its leaderboards would.
    LeagueRealism realism;
    // The instructions of the day's games, where the processor counts them and
    // the games are played on this thread.
    InstructionCounter instructions;
    // The day's work of the first and the last season, for how it grows with history.
    double firstSeasonDayMs = 0, lastSeasonDayMs = 0;
    double firstSeasonRegularDayMs = 0, lastSeasonRegularDayMs = 0;
    std::vector<SeasonMemory> memoryBySeason;
    AuditTally audit(!parser.isSet(QStringLiteral("no-audit")), parser.value(QStringLiteral("audit-log")));
    audit.AfterDay();
    std::printf("season players on_clubs free_agents records staff goals_per_game best_overall top100_mean "
                "unplayed log_lines engine_warnings save_files rss_mb heap_mb\n");
    {
        const WorldCensus opening = WorldCensus::Take();
        memoryBySeason.push_back(PrintHealthLine(0, opening, 0.0, 0, 0, 0, CountFiles(gameFolder)));
        PrintResidentLine();
        PrintLeagueLines(opening, {});
        std::fputs(spread.Take(0.0).constData(), stdout);
        if (poolLines)
        {
            cohorts.Open();
            std::fputs(cohorts.Lines().constData(), stdout);
        }
        printMemory();
    }
    for (int s = 0; s < seasons; ++s)
    {
        const CLeague* major = DATABASE::GetLeague(0);
        const QDate seasonEnd = major ? major->m_dSeasonEnd : CPerson::Today().addYears(1);
        if (major)
            for (const CTeam* club : g_Teams)
                majorClubSeasons += club && club->m_bActive && club->m_iLeagueId == major->m_iId;
        // The rollover replaces the schedules, so the games are counted day by day
        // and the league's figures read on the season's last day, before its work.
        SeasonFigures seasonFigures;
        QVector<LeagueCensus> leagueGames;
        WorldCensus census;
        QByteArray spreadLine;
        QByteArray clubTable;
        QByteArray leagueFights;
        QByteArray retirementLine;
        QByteArray poolLine;
        bool figuresRead = false;
        bool summerRead = false;
        int unplayed = 0;
        const auto readFigures = [&]
        {
            if (figuresRead || !major)
                return;
            for (const CGame& game : major->m_vSchedule)
                AddGame(seasonFigures, game);
            // The power plays that really began, as the clubs' books count them.
            for (const CTeam* team : g_Teams)
                if (team->m_iLeagueId == major->m_iId)
                {
                    seasonFigures.powerPlays +=
                        team->m_currentSeason.m_iCount[CStandingRecord::PowerPlayChances];
                    seasonFigures.powerPlayGoalsFor +=
                        team->m_currentSeason.m_iCount[CStandingRecord::PowerPlayGoalsFor];
                }
            unplayed = WorldCensus::CountUnplayedGames(CPerson::Today());
            // The world as its season leaves it, before the turn of the season
            // ends the contracts and empties the schedules.
            census = WorldCensus::Take();
            spreadLine = spread.Take(1.0 - Ratio(seasonFigures.goals, seasonFigures.shots));
            if (poolLines)
                poolLine = pool.Line(CPerson::CurrentSeason()) + cohorts.Lines();
            leagueGames = census.leagues;
            realism = LeagueRealism::Take(*major, CPerson::CurrentSeason());
            if (clubLines)
                clubTable = LeagueRealism::ClubLines(*major);
            leagueFights = LeagueFightsLine(CPerson::CurrentSeason(), *major, realism);
            figuresRead = true;
            // The summer market that opened the season, read before the turn of
            // the season empties the league's log: the free agents the major
            // league's clubs signed from 1 July to 30 September.
            // The first season starts after its summer.
            const int summer = seasonEnd.year() - 1;
            if (s > 0)
            {
                lastSummer = SummerMarket::Take(*major, QDate(summer, 7, 1), QDate(summer, 9, 30));
                summerRead = true;
            }
        };
        // New injuries: a player who was fit yesterday and is injured today.
        QHash<const CPlayer*, bool> injured;
        for (const CPlayer* player : g_Players)
            injured.insert(player, player->m_iInjuryDays > 0);
        int seasonDays = 0;
        const qint64 plainDayNsBefore = plainDayNs, rolloverNsBefore = rolloverNs;
        const qint64 regularDayNsBefore = regularDayNs;
        const int regularDaysBefore = regularDays;
        const qint64 afterSaveDayNsBefore = afterSaveDayNs;
        const int afterSaveDaysBefore = afterSaveDays;
        const qint64 gameNsBefore = gameNs, seasonNsBefore = seasonNs, gameCpuNsBefore = sim.DayGamesCpuNs();
        const qint64 dayNsBefore = dayNs;
        const int plainDaysBefore = plainDays, gamesBefore = games;
        seasonSaveMaxNs = seasonSaveCpuMaxNs = 0;
        while (CPerson::Today() <= seasonEnd && seasonDays < maxDays)
        {
            const bool lastDay = CPerson::Today() == seasonEnd;
            const bool regularSeasonDay = major && major->m_iSeasonPhase == CLeague::PhaseRegularSeason &&
                                          !major->m_vSchedule.isEmpty() &&
                                          CPerson::Today() >= major->GetFirstGameDate() &&
                                          CPerson::Today() <= major->GetLastGameDate();
            QElapsedTimer t;
            t.start();
            const int playedBefore = CountGames();
            const int playoffsBefore = CountPlayoffGames();
            const qint64 countNs = t.nsecsElapsed();
            if (morningChecks)
                morningStops += MorningChecks::RunAnswered(ActingManager());
            const qint64 checksNs = t.nsecsElapsed() - countNs;
            morningNs += checksNs;
            seasonNs += checksNs;
            if (major)
            {
                QSet<int> playing;
                for (const CTeam* club : g_Teams)
                    if (club && club->m_bActive && club->m_iLeagueId == major->m_iId && club->HasGameToday(false))
                        playing.insert(club->m_iId);
                if (!playing.isEmpty())
                    for (const CPlayer* p : g_Players)
                        manGamesLost +=
                            p && !p->m_bRetired && p->m_iInjuryDays > 0 && playing.contains(p->GetTeamId());
            }
            if (clubLines && CPerson::Today().month() == 8 && CPerson::Today().day() == 1)
                retirementLine = LeagueRealism::RetirementLine(CPerson::Today());
            instructions.Start();
            sim.SimDay(ActingManager());
            instructions.Stop();
            const qint64 simNs = t.nsecsElapsed() - countNs - checksNs;
            gameNs += simNs;
            games += CountGames() - playedBefore;
            playoffGames += CountPlayoffGames() - playoffsBefore;
            const int picksBefore = CountDraftPicks();
            if (lastDay)
                readFigures();
            dayWithSaveNs = 0;
            const qint64 waitedBefore = GameSaveWriter::TotalFigures().waitedNs;
            t.restart();
            if (!sim.AdvanceWorldDate(ActingManager()))
                break;
            const qint64 workNs = t.nsecsElapsed();
            const bool savedToday = dayWithSaveNs > 0;
            const qint64 waited = GameSaveWriter::TotalFigures().waitedNs - waitedBefore;
            if (savedToday)
                countSave(dayWithSaveNs += waited);
            else
                dayWithSaveNs = waited;
            draftPicks += std::max(0, CountDraftPicks() - picksBefore);
            dayNs += workNs;
            seasonNs += simNs + workNs;
            if (lastDay)
                rolloverNs += workNs - dayWithSaveNs;
            else
            {
                plainDayNs += workNs - dayWithSaveNs;
                ++plainDays;
                if (regularSeasonDay)
                {
                    regularDayNs += workNs - dayWithSaveNs;
                    ++regularDays;
                }
                if (savedYesterday && !savedToday)
                {
                    afterSaveDayNs += workNs - dayWithSaveNs;
                    ++afterSaveDays;
                }
            }
            savedYesterday = savedToday;
            for (const CPlayer* player : g_Players)
            {
                const bool now = player->m_iInjuryDays > 0;
                bool& before = injured[player];
                injuries += now && !before;
                before = now;
            }
            ++days;
            ++seasonDays;
            audit.AfterDay();
            if (poolLines)
                pool.Day();
        }
        readFigures();
        figures.games += seasonFigures.games;
        figures.goals += seasonFigures.goals;
        figures.shots += seasonFigures.shots;
        figures.powerPlayGoals += seasonFigures.powerPlayGoals;
        figures.penalties += seasonFigures.penalties;
        figures.fights += seasonFigures.fights;
        figures.powerPlays += seasonFigures.powerPlays;
        figures.powerPlayGoalsFor += seasonFigures.powerPlayGoalsFor;
        for (auto it = seasonFigures.fighters.cbegin(); it != seasonFigures.fighters.cend(); ++it)
        {
            auto& fighter = figures.fighters[it.key()];
            fighter.first += it->first;
            fighter.second += it->second;
        }
        figures.homePoints += seasonFigures.homePoints;
        figures.points += seasonFigures.points;
        const LogCounts log = CountLog(logPath);
        // The files of the folder once the last autosave is in place.
        settle();
        memoryBySeason.push_back(PrintHealthLine(
            s + 1, census, Ratio(seasonFigures.goals, seasonFigures.games), unplayed,
            log.lines - logBefore.lines, log.engine - logBefore.engine, CountFiles(gameFolder)));
        PrintResidentLine();
        PrintLeagueLines(census, leagueGames);
        std::fputs(spreadLine.constData(), stdout);
        std::fputs(poolLine.constData(), stdout);
        std::fputs(realism.Line().constData(), stdout);
        std::fputs(PlayLine(seasonFigures).constData(), stdout);
        std::fputs(realism.DefenceLine().constData(), stdout);
        std::fputs(leagueFights.constData(), stdout);
        std::fputs(clubTable.constData(), stdout);
        std::fputs(retirementLine.constData(), stdout);
        printMemory();
        // What the player waited for in this season: a long career must stay
        // as quick in its tenth season as in its first.
        lastSeasonDayMs = Ratio((plainDayNs - plainDayNsBefore) / 1e6, plainDays - plainDaysBefore);
        lastSeasonRegularDayMs =
            Ratio((regularDayNs - regularDayNsBefore) / 1e6, regularDays - regularDaysBefore);
        if (s == 0)
        {
            firstSeasonDayMs = lastSeasonDayMs;
            firstSeasonRegularDayMs = lastSeasonRegularDayMs;
        }
        std::printf("  costs season_s=%.2f threads=%d ms_per_game=%.3f cpu_ms_per_game=%.3f day_ms=%.2f "
                    "regular_day_ms=%.2f after_save_day_ms=%.2f save_ms_max=%.1f save_cpu_ms_max=%.1f "
                    "rollover_ms=%.1f serial_s=%.3f\n",
                    (seasonNs - seasonNsBefore) / 1e9, sim.DayGameThreads(),
                    Ratio((gameNs - gameNsBefore) / 1e6, games - gamesBefore),
                    Ratio((sim.DayGamesCpuNs() - gameCpuNsBefore) / 1e6, games - gamesBefore),
                    Ratio((plainDayNs - plainDayNsBefore) / 1e6, plainDays - plainDaysBefore),
                    lastSeasonRegularDayMs,
                    Ratio((afterSaveDayNs - afterSaveDayNsBefore) / 1e6, afterSaveDays - afterSaveDaysBefore),
                    seasonSaveMaxNs / 1e6, seasonSaveCpuMaxNs / 1e6, (rolloverNs - rolloverNsBefore) / 1e6,
                    (dayNs - dayNsBefore) / 1e9);
        if (summerRead)
        {
            std::printf("  summer signings=%d median=%d p90=%d at_floor=%.3f best_fifth_mean=%.0f "
                        "minimum=%d floor=%d own_picks=%d from_other_leagues=%d\n",
                        lastSummer.signings, lastSummer.median, lastSummer.percentile90,
                        lastSummer.minimumShare, lastSummer.bestFifthMean, lastSummer.minimumSalary,
                        lastSummer.floorSalary, lastSummer.draftPicks, lastSummer.fromOtherLeagues);
        }
        std::fflush(stdout);
        logBefore = log;
    }
    PrintGrowthLine(memoryBySeason);

    // A player who quits and comes back: the game saved, closed and loaded.
    qint64 loadNs = 0;
    settle();
    GameSaveWriter::Figures writes = GameSaveWriter::TotalFigures();
    writes.waitedNs -= benchWaitNs;
    {
        const bool saved = store->SaveGame();
        if (saved && parser.isSet(QStringLiteral("keep-save")))
        {
            const QDir from(gameFolder);
            const QDir kept(parser.value(QStringLiteral("keep-save")));
            // The folders too, empty ones (a game's picture folders) included.
            for (QDirIterator it(gameFolder, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                 QDirIterator::Subdirectories);
                 it.hasNext();)
            {
                const QString target = kept.filePath(from.relativeFilePath(it.next()));
                if (it.fileInfo().isDir())
                {
                    QDir().mkpath(target);
                    continue;
                }
                QDir().mkpath(QFileInfo(target).path());
                QFile::remove(target);
                QFile::copy(it.filePath(), target);
            }
            // The season is played without the set's pictures, which no game
            // step reads; the kept game takes them, as a game the window
            // starts from the set has them, so the window shows its crests.
            NewGameFolder keptGame;
            keptGame.UseFolder(kept.path());
            if (keptGame.MakePictureFolders())
                keptGame.CopySetPictures(set.path(), NewGameProgress());
            else
                std::fprintf(stderr, "%s\n", qPrintable(keptGame.Error()));
        }
        store->CloseGame();
        store.reset();
        g_pDatabase = nullptr;
        g_InjuryTypes.clear();
        QElapsedTimer t;
        t.start();
        CInjuryType::LoadInjuryTypes(QStringLiteral("default_data/database"));
        store = std::make_unique<DATABASE>(QStringLiteral("Bench"));
        g_pDatabase = store.get();
        store->UseGameFolder(gameFolder);
        const bool loaded = saved && store->SetupGameFolder() && store->LoadGame();
        loadNs = t.nsecsElapsed();
        TakeActingManagerFromWorld();
        if (!loaded)
            std::fprintf(stderr, "The game could not be saved and loaded again: %s\n",
                         qPrintable(saved ? store->LoadErrorText() : QStringLiteral("save failed")));
    }

    audit.PrintRules();

    // The busiest fighter among the men who played a quarter of a season.
    double topFighter = 0;
    for (const auto& [fights, played] : figures.fighters)
        if (played >= 20 * seasons)
            topFighter = std::max(topFighter, Ratio(fights, played));
    long teams = 0;
    for (const CTeam* team : g_Teams)
        teams += team && team->m_iLeagueId >= 0;
    std::printf(
        "days=%d games=%d season_s=%.2f threads=%d ms_per_game=%.3f cpu_ms_per_game=%.3f "
        "ms_per_day=%.3f peak_mb=%.1f "
        "goals_per_game=%.3f shots_per_team_game=%.2f save_pct=%.4f pp_pct=%.4f "
        "home_points_share=%.4f pp_conversion=%.4f fights_per_game=%.3f top_fighter_per_game=%.3f "
        "day_ms=%.2f after_save_day_ms=%.2f save_ms=%.1f save_ms_max=%.1f save_cpu_ms=%.1f "
        "save_cpu_ms_max=%.1f saves=%d "
        "save_write_ms=%.1f save_write_ms_max=%.1f save_wait_ms=%.1f open_load_ms=%.1f load_ms=%.1f "
        "rollover_ms=%.1f serial_s=%.3f "
        "injury_types=%d injuries_per_team=%.2f man_games_lost_per_major_team=%.1f playoff_games=%d "
        "draft_picks=%d morning_ms=%.3f "
        "morning_stops=%d audit_violations=%d summer_signings=%d summer_median=%d summer_p90=%d "
        "summer_at_floor=%.3f%s\n",
        days, games, seasonNs / 1e9 / seasons, sim.DayGameThreads(), Ratio(gameNs / 1e6, games),
        Ratio(sim.DayGamesCpuNs() / 1e6, games), Ratio(dayNs / 1e6, days), PeakMegabytes(),
        Ratio(figures.goals, figures.games), Ratio(figures.shots, 2.0 * figures.games),
        1.0 - Ratio(figures.goals, figures.shots), Ratio(figures.powerPlayGoals, figures.penalties),
        Ratio(figures.homePoints, figures.points), Ratio(figures.powerPlayGoalsFor, figures.powerPlays),
        Ratio(figures.fights / 2.0, figures.games), topFighter, Ratio(plainDayNs / 1e6, plainDays),
        Ratio(afterSaveDayNs / 1e6, afterSaveDays), Ratio(saveNs / 1e6, saveCount), saveMaxNs / 1e6,
        Ratio(saveCpuNs / 1e6, saveCount), saveCpuMaxNs / 1e6, saveCount,
        Ratio(writes.totalNs / 1e6, writes.jobs), writes.maxNs / 1e6, Ratio(writes.waitedNs / 1e6, saveCount),
        openLoadNs / 1e6, loadNs / 1e6, rolloverNs / 1e6 / seasons, dayNs / 1e9 / seasons, injuryTypes,
        Ratio(injuries, static_cast<double>(teams) * seasons), Ratio(manGamesLost, majorClubSeasons),
        playoffGames, draftPicks, Ratio(morningNs / 1e6, days), morningStops, audit.Violations(),
        lastSummer.signings, lastSummer.median, lastSummer.percentile90, lastSummer.minimumShare,
        (realism.Pairs() + CostPairs(instructions, sim.DayGameThreads(), games, seasons, firstSeasonDayMs,
                                     lastSeasonDayMs, firstSeasonRegularDayMs, lastSeasonRegularDayMs))
            .constData());
    store->CloseGame();
    g_pDatabase = nullptr;
    g_pHallOfFame = nullptr;
    g_pSim = nullptr;
    return 0;
}
