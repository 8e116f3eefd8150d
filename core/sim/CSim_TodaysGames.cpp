#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/FolderSwap.h"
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

CRules* CSim::PrepareSimGame(CLeague*& league, CGame* game, CTournament* competition,
                             const CPersonnel* manager)
{
    if (!game)
        return nullptr;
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
        return nullptr;
    }

    for (const bool home : {true, false})
    {
        CTeam* team = DATABASE::GetTeam(home ? game->GetHomeTeamId() : game->GetAwayTeamId());
        if (!team || !team->HasIncompleteLines(false))
            continue;
        // Today's date in words only for the log line of an open lineup, which
        // hardly any game has.
        LogLine((home ? QStringLiteral("SimGame - Home Lineup Open Spot (%1) - %2 ")
                      : QStringLiteral("SimGame - Away Lineup Open Spot (%1) - %2 "))
                    .arg(team->GetFullName(-1), HelperOrDefault().GetDateTextLong(CPerson::Today())));
        team->KiCheckRoster(manager);
        team->AutoLineup();
    }
    return rules;
}

bool CSim::PlayToFinalHorn(QByteArray* text)
{
    CGameInPlay& g = m_Play;
    // One list for the lines of every step, written out and emptied after
    // each; the clock's injury lines are nobody's in a game run headless.
    QStringList lines;
    auto write = [text, &lines]
    {
        if (lines.isEmpty())
            return;
        if (text)
            for (const QString& line : std::as_const(lines))
            {
                *text += line.toUtf8();
                *text += '\n';
            }
        lines.clear();
    };

    // Nobody looks at the bench's off-ice counts while a headless game runs.
    g.offIceAfterGame = true;
    // Nobody reads the step lines of a game whose text is not kept.
    g.stepText = text != nullptr;
    InitGame();
    // Nobody looks at the men's game ratings between the steps either, nor
    // at the legs of the bench.
    g.holdRatings = true;
    RestBenchOnClock(true);
    int steps = 0;
    while (g.gameClock >= 0 && ++steps <= kMaxSteps)
    {
        ChangeLinesInto(lines);
        SimStepInto(lines);
        write();
        if (g.gameClock == -1)
            break;
        AdvanceClockInto(lines);
        lines.clear();
    }
    RestBenchOnClock(false);
    BookOffIceCounts();
    g.offIceAfterGame = false;
    g.commentary = true;
    g.stepText = true;
    return g.gameClock == -1;
}

void CSim::WriteGameText(const QByteArray& text)
{
    const QString textPath = GameTextPath();
    if (textPath.isEmpty())
        return;
    // A reader of the file finds the last game's text or this one's, whole.
    FolderSwap::WriteFileWhole(textPath, text);
}

bool CSim::WantsGameText()
{
    return !GameTextPath().isEmpty();
}

bool CSim::SimGame(CLeague* league, CGame* game, CTournament* competition, const CPersonnel* manager)
{
    CGameInPlay& g = m_Play;
    CRules* rules = PrepareSimGame(league, game, competition, manager);
    if (!rules)
        return false;
    g.game = game;
    g.league = league;
    g.competition = competition;
    g.rules = rules;
    g.commentary = false;

    // The step text of the game goes to "game.txt", which always holds the last
    // game simulated: gathered while the game runs and written in one call.
    QByteArray text;
    const bool ended = PlayToFinalHorn(WantsGameText() ? &text : nullptr);
    WriteGameText(text);
    if (!ended)
    {
        LogLine(QStringLiteral("SimGame - the game did not end "));
        return false;
    }
    FinishGame(false);
    return true;
}
