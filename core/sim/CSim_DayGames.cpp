#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/FreedMemory.h"
#include "core/database/GameThreadWork.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/sim/DayGameWorkers.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "core/tournament/CTournament.h"

#include <QHash>
#include <QThread>
#include <ctime>
#include <optional>

// Today's games played at once. Everything a game reads or writes of the world
// while it is under way belongs to its two clubs and their men, and it draws
// from a generator of its own; what the world shares (the books, the
// standings, the news, the log, the world's generator) is reached before the
// opening faceoff and after the final horn, on the game thread, game by game in
// schedule order. So the day plays out the same on one thread or on many.

extern QStringList g_PlayByPlayLines;

struct CSim::DayGame
{
    static DayGame OfLeague(CLeague* league, int index)
    {
        DayGame d;
        d.schedule = league;
        d.league = league;
        d.index = index;
        return d;
    }
    static DayGame OfCompetition(CLeague* league, CTournament* competition, int index)
    {
        DayGame d;
        d.league = league;
        d.competition = competition;
        d.index = index;
        return d;
    }
    // Looked up afresh each time: a club's roster work may move the schedule.
    CGame* Game() const
    {
        if (competition)
            return competition->GetGame(static_cast<uint16_t>(index));
        return schedule && index < schedule->m_vSchedule.size() ? &schedule->m_vSchedule[index] : nullptr;
    }

    CLeague* schedule = nullptr;
    CLeague* league = nullptr;
    CTournament* competition = nullptr;
    int index = -1;
    // Set on the game thread before the batch plays: the rules (null: the
    // game is not played today), the game's seed and the engine that plays it.
    CRules* rules = nullptr;
    uint32_t seed = 0;
    CSim* engine = nullptr;
    bool wantText = false;
    // What the play leaves for the game thread.
    QByteArray text;
    GameThreadWork work;
    bool ended = false;
    qint64 cpuNs = 0;
};

namespace CSimDayGamesLocal
{
qint64 ThreadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}
} // namespace CSimDayGamesLocal

using namespace CSimDayGamesLocal;

int CSim::SimDay(const CPersonnel* manager)
{
    const CTeam* managerTeam = manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    const int managerLeague = managerTeam ? managerTeam->m_iLeagueId : -1;
    if (m_bSimPageShown)
        emit UpdateSimScreen(QString(), managerLeague, true, false);
    else
        emit OpenProgressBar(CountTodaysGames() / 3);
    RunProgressHook();
    m_sDayProgressText = tr("Sim (%1)").arg(HelperOrDefault().GetDateTextNumeric(CPerson::Today()));
    m_iDayGamesSeen = 0;
    m_iDayProgressStep = 0;
    // The day's games grow their lists (the events, every dressed man's game
    // lines) and leave the old blocks behind. Given back to the system one by
    // one, as the slab allocator gives them, each would make every thread
    // that plays a game drop its view of those pages; held, they serve the
    // next games' blocks, and all go back in one go once the day's games are
    // over. The system's allocator keeps them itself.
    std::optional<FreedPagesHeld> freedPages;
    if (UsesSlabAllocator())
        freedPages.emplace();

    std::vector<DayGame> games;
    for (CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive())
            continue;
        for (int i = 0; i < league->m_vSchedule.size(); ++i)
        {
            const CGame& game = league->m_vSchedule.at(i);
            if (game.IsToday() && !game.m_bPlayed)
                games.push_back(DayGame::OfLeague(league, i));
        }
    }
    PlayDayGames(games, manager, true);
    // The league pages show the season's crowds as they come, not only the
    // figure of the season's end.
    for (CLeague* league : g_Leagues)
        if (league && league->IsActive())
            league->UpdateAverageAttendance();

    for (CTournament* competition : g_Tournaments)
    {
        if (!competition || !competition->IsRunByGameDay())
            continue;
        competition->StartIfDue();
        if (!competition->IsRunning())
            continue;
        CLeague* league = DATABASE::GetLeague(competition->GetLeagueId());
        // Games a settled round adds are played on their own days.
        games.clear();
        for (uint16_t i = 0; i < competition->GetGameCount(); ++i)
        {
            const CGame* game = competition->GetGame(i);
            if (game && game->IsToday() && !game->m_bPlayed)
                games.push_back(DayGame::OfCompetition(league, competition, i));
        }
        PlayDayGames(games, manager, false);
        competition->CheckRoundAfterGameDay();
    }
    freedPages.reset();
    if (!m_bSimPageShown)
        emit CloseProgressBar();
    return -1;
}

int CSim::DefaultDayGameThreads()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("RIMEHOLT_GAME_THREADS", &ok);
    if (ok && asked >= 1)
        return asked;
    return std::max(1, QThread::idealThreadCount());
}

void CSim::SetDayGameThreads(int threads)
{
    m_iDayGameThreads = std::max(1, threads);
    if (m_pDayWorkers && m_pDayWorkers->Threads() != m_iDayGameThreads)
        m_pDayWorkers.reset();
}

void CSim::PlayDayGame(DayGame& d)
{
    const qint64 start = ThreadCpuNs();
    CRandom random;
    random.InitGenrand(d.seed);
    const CThreadRandom::Use use(random);
    const KeepGameThreadWork keepWork(d.work);
    d.ended = PlayToFinalHorn(d.wantText ? &d.text : nullptr);
    d.cpuNs = ThreadCpuNs() - start;
}

void CSim::PlayDayGames(std::vector<DayGame>& games, const CPersonnel* manager, bool countsForProgress)
{
    // A club plays its games of the day one after the other, each after the
    // books of the one before: the batch is played in waves, and a game goes
    // into the wave after the last one of either club. The men a game dresses
    // are its clubs' own, so they follow their clubs.
    std::vector<int> waveOf(games.size(), 0);
    int waves = 0;
    {
        QHash<int, int> lastWave;
        for (size_t i = 0; i < games.size(); ++i)
        {
            const CGame* game = games[i].Game();
            if (!game)
                continue;
            const int clubs[2] = {game->GetHomeTeamId(), game->GetAwayTeamId()};
            int wave = 0;
            for (int club : clubs)
                if (club >= 0)
                    wave = std::max(wave, lastWave.value(club, -1) + 1);
            for (int club : clubs)
                if (club >= 0)
                    lastWave[club] = wave;
            waveOf[i] = wave;
            waves = std::max(waves, wave + 1);
        }
    }

    std::vector<DayGame*> batch;
    for (int wave = 0; wave < waves; ++wave)
    {
        batch.clear();
        for (size_t i = 0; i < games.size(); ++i)
        {
            if (waveOf[i] != wave)
                continue;
            DayGame& d = games[i];
            CGame* game = d.Game();
            if (!game || !game->IsToday() || game->m_bPlayed)
                continue;
            RepairLinesForGame(DATABASE::GetTeam(game->GetHomeTeamId()), manager);
            RepairLinesForGame(DATABASE::GetTeam(game->GetAwayTeamId()), manager);
            d.rules = PrepareSimGame(d.league, d.Game(), d.competition, manager);
            if (d.rules)
                batch.push_back(&d);
        }
        if (batch.empty())
            continue;
        for (DayGame* d : batch)
            d->seed = g_Random.NextInt32();

        while (m_vDayEngines.size() < batch.size())
        {
            m_vDayEngines.push_back(std::make_unique<CSim>());
            m_vDayEngines.back()->m_bDayEngine = true;
        }
        const bool wantText = WantsGameText();
        for (size_t k = 0; k < batch.size(); ++k)
        {
            DayGame& d = *batch[k];
            CSim& engine = *m_vDayEngines[k];
            engine.m_World = m_World;
            engine.m_bSimPageShown = m_bSimPageShown;
            CGameInPlay& g = engine.m_Play;
            g.game = d.Game();
            g.league = d.league;
            g.competition = d.competition;
            g.rules = d.rules;
            g.commentary = false;
            d.engine = &engine;
            // "game.txt" holds the last game of the day.
            d.wantText = wantText && k + 1 == batch.size();
        }
        // The live view's lines belong to the game watched last, not to these.
        g_PlayByPlayLines.clear();

        auto progress = [this, countsForProgress]
        {
            if (!countsForProgress || m_bSimPageShown || ++m_iDayGamesSeen % 3 != 0)
                return;
            emit UpdateProgressBar(m_iDayProgressStep++, m_sDayProgressText);
        };
        // The books of a game that has ended, in schedule order; the interface
        // may not look at the world while others are still under way.
        auto book = [this](DayGame& d, bool othersUnderWay)
        {
            for (const std::function<void()>& work : d.work)
                work();
            d.work.clear();
            m_iDayGamesCpuNs += d.cpuNs;
            CSim& engine = *d.engine;
            AddZoneChoiceCounts(engine);
            if (d.wantText)
                WriteGameText(d.text);
            if (!d.ended)
            {
                LogLine(QStringLiteral("SimGame - the game did not end "));
                return;
            }
            // The books of each game read the texts as a game of its own would.
            if (g_pTextEngine)
                g_pTextEngine->ResetForGame();
            engine.m_Play.game = d.Game();
            engine.m_bSimPageShown = m_bSimPageShown && !othersUnderWay;
            engine.FinishGame(false);
            if (engine.m_Play.game)
                engine.m_Play.game->m_bPlayed = true;
        };
        const int threads = std::min<int>(m_iDayGameThreads, static_cast<int>(batch.size()));
        if (threads <= 1)
        {
            for (DayGame* d : batch)
            {
                d->engine->PlayDayGame(*d);
                progress();
                RunProgressHook();
            }
            for (DayGame* d : batch)
                book(*d, false);
        }
        else
        {
            if (!m_pDayWorkers)
                m_pDayWorkers = std::make_unique<DayGameWorkers>(m_iDayGameThreads);
            const std::function<void(int)> play = [&batch](int k)
            { batch[k]->engine->PlayDayGame(*batch[k]); };
            // A game's books touch only its own clubs and men, the world's
            // books and news, and the world's generator, which no game under
            // way reads: the game thread books each game as soon as it and
            // every game before it in the schedule have ended.
            const std::function<void(int)> ended = [&](int n)
            {
                progress();
                book(*batch[static_cast<size_t>(n) - 1], n < static_cast<int>(batch.size()));
            };
            const std::function<void()> await = [this] { m_pDayWorkers->AwaitAll(); };
            const DaysGamesUnderWay underWay(await);
            m_pDayWorkers->Run(static_cast<int>(batch.size()), play, ended);
            // The interface breathes once the games are played: the world is
            // whole again.
            RunProgressHook();
        }
        // The last game simulated stays the game in play, as one played alone does.
        m_Play = std::move(batch.back()->engine->m_Play);
    }
}
