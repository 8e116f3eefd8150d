// A whole season of the shipped world, headless: today's games and the day's
// work from opening day through the playoffs and the turn of the season, timed.
// Ends with one line of key=value pairs so that a change that slows the season
// or bends its figures shows at once. No game texts, no autosave, no event
// pumping.
//
//   rimeholt_season_bench [--set FOLDER] [--days N]
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace
{
struct SeasonFigures
{
    int games = 0;
    long goals = 0;
    long shots = 0;
    long powerPlayGoals = 0;
    long penalties = 0;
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

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The games of the world's playoffs and the picks of its drafts, counted as
// they are made: the rollover empties both.
struct PostseasonCounts
{
    int playoffGames = 0;
    int draftPicks = 0;
};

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
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("set"), QStringLiteral("The quick-start set to play."),
                      QStringLiteral("folder"),
                      QStringLiteral("default_data/quickstart_games/OpeningDay.quick")});
    parser.addOption({QStringLiteral("days"), QStringLiteral("Most days to play."), QStringLiteral("days"),
                      QStringLiteral("400")});
    parser.addOption(
        {QStringLiteral("seed"),
         QStringLiteral("Seed of the world's dice, so that two runs play the same season; 0 rolls "
                        "a fresh one."),
         QStringLiteral("seed"), QStringLiteral("2014")});
    parser.process(app);

    // The set's files go into a game folder of their own, as a new game copies them.
    QTemporaryDir root;
    const QString saves = root.path() + QStringLiteral("/saves");
    QDir().mkpath(saves + QStringLiteral("/Bench.lg"));
    const QDir set(parser.value(QStringLiteral("set")));
    for (const QString& name : set.entryList(QDir::Files, QDir::Name))
        QFile::copy(set.filePath(name), saves + QStringLiteral("/Bench.lg/") + name);
    // No data folder: the games write no texts.
    g_FolderList = QStringList{QString(), QString(), QString(), QString(), QString(), saves};

    CSim sim;
    g_pSim = &sim;
    CHallOfFame hall;
    g_pHallOfFame = &hall;
    DATABASE store(QStringLiteral("Bench"));
    g_pDatabase = &store;
    store.SetupGameFolder();
    if (!store.LoadGame())
    {
        std::fprintf(stderr, "The set %s could not be loaded: %s\n", qPrintable(set.path()),
                     qPrintable(store.LoadErrorText()));
        return 1;
    }

    // The staff member the set names as its manager stands in for a player
    // who leaves the draft to his assistant: the computer makes every pick.
    if (CPersonnel* manager = DATABASE::GetPersonnel(g_usCurrentManagerId))
        manager->m_bOwnDraft = false;
    if (const uint seed = parser.value(QStringLiteral("seed")).toUInt(); seed != 0)
        g_Random.InitGenrand(seed);

    const CLeague* major = DATABASE::GetLeague(0);
    const QDate seasonEnd = major ? major->m_dSeasonEnd : CPerson::Today().addYears(1);
    const int maxDays = parser.value(QStringLiteral("days")).toInt();
    // The rollover replaces the schedules, so the games are counted day by day
    // and the league's figures read on the season's last day, before its work.
    int games = 0;
    SeasonFigures figures;
    bool figuresRead = false;
    const auto readFigures = [&]
    {
        if (figuresRead || !major)
            return;
        for (const CGame& game : major->m_vSchedule)
            AddGame(figures, game);
        figuresRead = true;
    };

    QElapsedTimer season;
    season.start();
    qint64 gameNs = 0;
    qint64 dayNs = 0;
    int days = 0;
    // Through the season's last day, whose work turns the season over.
    PostseasonCounts postseason;
    while (CPerson::Today() <= seasonEnd && days < maxDays)
    {
        QElapsedTimer t;
        t.start();
        const int playedBefore = CountGames();
        const int playoffsBefore = CountPlayoffGames();
        sim.SimDay();
        gameNs += t.nsecsElapsed();
        games += CountGames() - playedBefore;
        postseason.playoffGames += CountPlayoffGames() - playoffsBefore;
        const int picksBefore = CountDraftPicks();
        if (CPerson::Today() == seasonEnd)
            readFigures();
        t.restart();
        if (!sim.AdvanceWorldDate())
            break;
        dayNs += t.nsecsElapsed();
        postseason.draftPicks += std::max(0, CountDraftPicks() - picksBefore);
        ++days;
    }
    const double seasonSeconds = season.nsecsElapsed() / 1e9;
    readFigures();
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("days=%d games=%d season_s=%.2f ms_per_game=%.3f ms_per_day=%.3f peak_mb=%.1f "
                "goals_per_game=%.3f shots_per_team_game=%.2f save_pct=%.4f pp_pct=%.4f "
                "home_points_share=%.4f ",
                days, games, seasonSeconds, ratio(gameNs / 1e6, games), ratio(dayNs / 1e6, days),
                PeakMegabytes(), ratio(figures.goals, figures.games),
                ratio(figures.shots, 2.0 * figures.games), 1.0 - ratio(figures.goals, figures.shots),
                ratio(figures.powerPlayGoals, figures.penalties), ratio(figures.homePoints, figures.points));
    std::printf("playoff_games=%d draft_picks=%d\n", postseason.playoffGames, postseason.draftPicks);
    store.CloseGame();
    g_pDatabase = nullptr;
    g_pHallOfFame = nullptr;
    g_pSim = nullptr;
    return 0;
}
