// A whole season of the shipped world, headless: today's games and the day's
// work from opening day through the playoffs and the turn of the season, timed.
// Ends with one line of key=value pairs so that a change that slows the season
// or bends its figures shows at once. No game texts, no autosave, no event
// pumping.
//
//   rimeholt_season_bench [--set FOLDER] [--days N] [--seed N] [--engine SLOT=VALUE] [--fighting-level N]
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/PlayerGameLines.h"
#include "core/team/CTeam.h"
#include "core/team/CTeamSeason.h"
#include "core/sim/CSim.h"
#include "core/tournament/CTournament.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <algorithm>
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
        if (const CSkaterGameEntry* line =
                PlayerGameLines::FindSkaterLine(*p, game.m_iLeagueId, game.m_iCompetitionId, game.m_iGameNumber))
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

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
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
    parser.addOption({QStringLiteral("engine"),
                      QStringLiteral("Tries an engine setting on every league: slot=value (the league's "
                                     "engine figures by their index); may be given several times."),
                      QStringLiteral("slot=value")});
    parser.addOption({QStringLiteral("fighting-level"),
                      QStringLiteral("Tries a fighting level on every league."), QStringLiteral("level")});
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
            league->m_iFightingLevel = static_cast<uint16_t>(parser.value(QStringLiteral("fighting-level")).toUInt());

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
        // The power plays that really began, as the clubs' books count them.
        for (const CTeam* team : g_Teams)
            if (team->m_iLeagueId == major->m_iId)
            {
                figures.powerPlays += team->m_currentSeason.m_iCount[CStandingRecord::PowerPlayChances];
                figures.powerPlayGoalsFor += team->m_currentSeason.m_iCount[CStandingRecord::PowerPlayGoalsFor];
            }
        figuresRead = true;
    };

    QElapsedTimer season;
    season.start();
    qint64 gameNs = 0;
    qint64 dayNs = 0;
    int days = 0;
    // Through the season's last day, whose work turns the season over.
    while (CPerson::Today() <= seasonEnd && days < maxDays)
    {
        QElapsedTimer t;
        t.start();
        const int playedBefore = CountGames();
        sim.SimDay();
        gameNs += t.nsecsElapsed();
        games += CountGames() - playedBefore;
        if (CPerson::Today() == seasonEnd)
            readFigures();
        t.restart();
        if (!sim.AdvanceWorldDate())
            break;
        dayNs += t.nsecsElapsed();
        ++days;
    }
    const double seasonSeconds = season.nsecsElapsed() / 1e9;
    readFigures();
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    // The busiest fighter of the season among the men who played a quarter of it.
    double topFighter = 0;
    for (const auto& [fights, played] : figures.fighters)
        if (played >= 20)
            topFighter = std::max(topFighter, ratio(fights, played));
    std::printf("days=%d games=%d season_s=%.2f ms_per_game=%.3f ms_per_day=%.3f peak_mb=%.1f "
                "goals_per_game=%.3f shots_per_team_game=%.2f save_pct=%.4f pp_pct=%.4f "
                "home_points_share=%.4f pp_conversion=%.4f fights_per_game=%.3f top_fighter_per_game=%.3f\n",
                days, games, seasonSeconds, ratio(gameNs / 1e6, games), ratio(dayNs / 1e6, days),
                PeakMegabytes(), ratio(figures.goals, figures.games),
                ratio(figures.shots, 2.0 * figures.games), 1.0 - ratio(figures.goals, figures.shots),
                ratio(figures.powerPlayGoals, figures.penalties), ratio(figures.homePoints, figures.points),
                ratio(figures.powerPlayGoalsFor, figures.powerPlays), ratio(figures.fights / 2.0, figures.games),
                topFighter);
    store.CloseGame();
    g_pDatabase = nullptr;
    g_pHallOfFame = nullptr;
    g_pSim = nullptr;
    return 0;
}
