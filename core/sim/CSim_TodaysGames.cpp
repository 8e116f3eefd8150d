#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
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
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Today's games: every league's games of the day, then every competition's,
// each played from the opening faceoff to the post-game books.

namespace CSimTodaysGamesLocal
{
// A game that is never over is cut off: far more steps than any game takes.
constexpr int kMaxSteps = 200000;

// "game.txt" beside the installation's data folder; empty without a folder table.
QString GameTextPath()
{
    if (g_FolderList.size() <= DMPT_DATA || g_FolderList.at(DMPT_DATA).isEmpty())
        return QString();
    return QFileInfo(g_FolderList.at(DMPT_DATA)).dir().filePath(QStringLiteral("game.txt"));
}
} // namespace CSimTodaysGamesLocal

using namespace CSimTodaysGamesLocal;

uint16_t CSim::CountTodaysGames()
{
    uint16_t count = 0;
    for (const CLeague* league : g_Leagues)
        if (league && league->IsActive())
            for (const CGame& game : league->m_vSchedule)
                if (game.IsToday() && !game.m_bPlayed)
                    ++count;
    return count;
}

int CSim::SimDay(const CPersonnel* manager)
{
    const CTeam* managerTeam = manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    const int managerLeague = managerTeam ? managerTeam->m_iLeagueId : -1;
    if (m_bSimPageShown)
        emit UpdateSimScreen(QString(), managerLeague, true, false);
    else
        emit OpenProgressBar(CountTodaysGames() / 3);
    RunProgressHook();
    const QString progressText = tr("Sim (%1)").arg(HelperOrDefault().GetDateTextNumeric(CPerson::Today()));

    uint16_t seen = 0;
    uint16_t step = 0;
    for (CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive())
            continue;
        for (int i = 0; i < league->m_vSchedule.size(); ++i)
        {
            CGame* game = &league->m_vSchedule[i];
            if (!game->IsToday() || game->m_bPlayed)
                continue;
            if (!m_bSimPageShown && ++seen % 3 == 0)
            {
                emit UpdateProgressBar(step++, progressText);
                RunProgressHook();
            }
            RepairLinesForGame(DATABASE::GetTeam(game->GetHomeTeamId()), manager);
            RepairLinesForGame(DATABASE::GetTeam(game->GetAwayTeamId()), manager);
            game = &league->m_vSchedule[i];
            if (SimGame(league, game, nullptr, manager))
                game->m_bPlayed = true;
        }
        // The league pages show the season's crowds as they come, not only the
        // figure of the season's end.
        league->UpdateAverageAttendance();
    }

    for (CTournament* competition : g_Tournaments)
    {
        if (!competition || !competition->IsRunByGameDay())
            continue;
        competition->StartIfDue();
        if (!competition->IsRunning())
            continue;
        CLeague* league = DATABASE::GetLeague(competition->GetLeagueId());
        // Games a settled round adds are played on their own days.
        for (uint16_t i = 0; i < competition->GetGameCount(); ++i)
        {
            CGame* game = competition->GetGame(i);
            if (!game || !game->IsToday() || game->m_bPlayed)
                continue;
            RepairLinesForGame(DATABASE::GetTeam(game->GetHomeTeamId()), manager);
            RepairLinesForGame(DATABASE::GetTeam(game->GetAwayTeamId()), manager);
            game = competition->GetGame(i);
            if (game && SimGame(league, game, competition, manager))
                game->m_bPlayed = true;
        }
        competition->CheckRoundAfterGameDay();
    }
    if (!m_bSimPageShown)
        emit CloseProgressBar();
    return -1;
}

bool CSim::SimGame(CLeague* league, CGame* game, CTournament* competition, const CPersonnel* manager)
{
    CGameInPlay& g = m_Play;
    if (!game)
        return false;
    if (!league && competition)
    {
        league = DATABASE::GetLeague(competition->GetLeagueId());
        if (!league && competition->m_iKind == CTournament::KindInterleague &&
            !competition->m_lMemberCompetitions.isEmpty())
            if (const CTournament* member =
                    DATABASE::GetTournament(competition->m_lMemberCompetitions.first()))
                league = DATABASE::GetLeague(member->GetLeagueId());
    }
    CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    if (!league || !rules)
    {
        // Without a league there are no rules to play by: the game stays unplayed.
        LogLine(league ? QStringLiteral("Sim Game - rules -> NULL ")
                       : QStringLiteral("Sim Game - league -> NULL "));
        return false;
    }
    g.game = game;
    g.league = league;
    g.competition = competition;
    g.rules = rules;
    g.commentary = false;

    const QString today = HelperOrDefault().GetDateTextLong(CPerson::Today());
    for (const bool home : {true, false})
    {
        CTeam* team = DATABASE::GetTeam(home ? game->GetHomeTeamId() : game->GetAwayTeamId());
        if (!team || !team->HasIncompleteLines(false))
            continue;
        LogLine((home ? QStringLiteral("SimGame - Home Lineup Open Spot (%1) - %2 ")
                      : QStringLiteral("SimGame - Away Lineup Open Spot (%1) - %2 "))
                    .arg(team->GetFullName(-1), today));
        team->KiCheckRoster(manager);
        team->AutoLineup();
    }

    // The step text of the game goes to "game.txt", which always holds the last
    // game simulated: gathered while the game runs and written in one call.
    const QString textPath = GameTextPath();
    QByteArray text;
    auto write = [&text, wanted = !textPath.isEmpty()](const QStringList& lines)
    {
        if (!wanted)
            return;
        for (const QString& line : lines)
        {
            text += line.toUtf8();
            text += '\n';
        }
    };

    // Nobody looks at the bench's off-ice counts while a headless game runs.
    g.offIceAfterGame = true;
    InitGame();
    // Nobody looks at the men's game ratings between the steps either.
    g.holdRatings = true;
    int steps = 0;
    while (g.gameClock >= 0 && ++steps <= kMaxSteps)
    {
        write(ChangeLines());
        write(SimStep());
        if (g.gameClock == -1)
            break;
        AdvanceClock();
    }
    BookOffIceCounts();
    g.offIceAfterGame = false;
    if (!textPath.isEmpty())
    {
        QFile::remove(textPath);
        QFile file(textPath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
    }
    g.commentary = true;
    if (g.gameClock != -1)
    {
        LogLine(QStringLiteral("SimGame - the game did not end "));
        return false;
    }
    FinishGame(false);
    return true;
}
