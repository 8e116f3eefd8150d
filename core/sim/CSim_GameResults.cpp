#include "core/database/DATABASE.h"
#include "core/database/ShellServices.h"
#include "core/league/CGame.h"
#include "core/league/CGameEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/team/CTeamSeason.h"
#include "core/team/TeamStandings.h"
#include "core/team/TeamTotals.h"
#include "core/tournament/CTournament.h"

#include <algorithm>

// A finished game goes into the books: the standings of a league game, the
// group table or the series of a competition game, the coaches' and
// managers' records; then the board's reaction and the players' game.

namespace CSimGameResultsLocal
{
// The periods of the game events: 1 to 3 regulation, 4 overtime, 5 the shootout.
constexpr int kLastRegulationPeriod = CGameInPlay::PeriodOvertime;
constexpr int kOvertimePeriod = CGameInPlay::PeriodShootout;

// A goal of regulation or overtime: the shootout's goals are on no scoresheet.
bool IsGoalInPlay(const CGameEvent& e)
{
    return e.m_iKind == CGameEvent::Goal && e.m_iPeriod <= kOvertimePeriod;
}

// The six result counters of a standings line, and a tie.
struct ResultCounters
{
    uint16_t CStandingRecord::*all;
    uint16_t CStandingRecord::*home;
};

constexpr ResultCounters kWinCounters[] = {
    {&CStandingRecord::m_iRegulationWins, &CStandingRecord::m_iHomeRegulationWins},
    {&CStandingRecord::m_iOvertimeWins, &CStandingRecord::m_iHomeOvertimeWins},
    {&CStandingRecord::m_iShootoutWins, &CStandingRecord::m_iHomeShootoutWins}};
constexpr ResultCounters kLossCounters[] = {
    {&CStandingRecord::m_iRegulationLosses, &CStandingRecord::m_iHomeRegulationLosses},
    {&CStandingRecord::m_iOvertimeLosses, &CStandingRecord::m_iHomeOvertimeLosses},
    {&CStandingRecord::m_iShootoutLosses, &CStandingRecord::m_iHomeShootoutLosses}};
constexpr ResultCounters kTieCounters = {&CStandingRecord::m_iTies, &CStandingRecord::m_iHomeTies};

void CountResult(CStandingRecord& r, const ResultCounters& c, bool home)
{
    ++(r.*c.all);
    if (home)
        ++(r.*c.home);
}

// The points a club earns for its side of the result, by its own league's rules.
int ResultPoints(const CTeam& team, CSim::GameResult result, bool won)
{
    switch (result)
    {
    case CSim::GameResult::Regulation:
        return won ? TeamStandings::GetPointsForWin(team) : 0;
    case CSim::GameResult::Overtime:
        return won ? TeamStandings::GetPointsForOvertimeWin(team)
                   : TeamStandings::GetPointsForOvertimeLoss(team);
    case CSim::GameResult::Shootout:
        return won ? TeamStandings::GetPointsForShootoutWin(team)
                   : TeamStandings::GetPointsForShootoutLoss(team);
    case CSim::GameResult::Tie:
        return TeamStandings::GetPointsForDraw(team);
    }
    return 0;
}

// Books the result into a standings line: the counter of the side's result,
// its home-game counter for the home side.
void BookInto(CStandingRecord& r, CSim::GameResult result, bool won, bool home)
{
    if (result == CSim::GameResult::Tie)
        CountResult(r, kTieCounters, home);
    else
        CountResult(r, (won ? kWinCounters : kLossCounters)[static_cast<int>(result)], home);
}

void CreditResultPoints(CTeam& team, CSim::GameResult result, bool won)
{
    switch (result)
    {
    case CSim::GameResult::Regulation:
        if (won)
            TeamStandings::AddPointsForWin(team);
        break;
    case CSim::GameResult::Overtime:
        won ? TeamStandings::AddPointsForOvertimeWin(team) : TeamStandings::AddPointsForOvertimeLoss(team);
        break;
    case CSim::GameResult::Shootout:
        won ? TeamStandings::AddPointsForShootoutWin(team) : TeamStandings::AddPointsForShootoutLoss(team);
        break;
    case CSim::GameResult::Tie:
        TeamStandings::AddPointsForDraw(team);
        break;
    }
}

bool IsGroupPlay(const CTournament& t)
{
    return t.m_bRoundRobin || (t.m_bGroupStage && t.GetCurrentRound() == CTournament::RoundGroupStage);
}
} // namespace CSimGameResultsLocal

using namespace CSimGameResultsLocal;

CSim::GameResult CSim::ClassifyResult() const
{
    const CGameInPlay& g = m_Play;
    if (!g.game || g.game->GetHomeScore() == g.game->GetAwayScore())
        return GameResult::Tie;
    // A game decided after regulation is an overtime or shootout result
    // whatever the margin: without sudden death overtime can be won by two.
    if (g.shootoutPlayed)
        return GameResult::Shootout;
    if (g.overtimePeriods > 0)
        return GameResult::Overtime;
    return GameResult::Regulation;
}

void CSim::FinishGame(bool live)
{
    CGameInPlay& g = m_Play;
    CGame* game = g.game;
    if (!game)
        return;
    BookBenchTime();
    game->m_bPlayed = true;
    RecordGameResult();
    g.decidingScorer = FindGameWinningScorer();
    ApplyBoardReaction(*game);
    // Last, since it clears the players' game lines the books above read: the
    // goalies of record, the shutout, the game-winning goal, every dressed
    // player's game and his development.
    ApplyGameDevelopment();
    if (!live && m_bSimPageShown)
        RunProgressHook();
}

void CSim::FinishLiveGame(const QStringList& report)
{
    CGame* game = m_Play.game;
    if (!game)
        return;
    FinishGame(true);
    game->m_lTexts = report;
}

void CSim::RecordGameResult()
{
    CGameInPlay& g = m_Play;
    CGame* game = g.game;
    CTeam* home = g.homeTeam;
    CTeam* away = g.awayTeam;
    if (!game || !home || !away)
        return;
    const GameResult result = ClassifyResult();
    const bool homeWon = game->GetHomeScore() > game->GetAwayScore();
    const int type = game->GetGameType();
    // The shootout's deciding goal is in the final score, on no player's line:
    // it counts for the winner and against the loser, so that the clubs'
    // goals add up to their games' scores.
    if (result == GameResult::Shootout)
    {
        CTeam* winner = homeWon ? home : away;
        CTeam* loser = homeWon ? away : home;
        if (CStandingRecord* record = TeamTotals::RecordOfGame(*winner, *game))
            TeamTotals::AddShootoutDecider(*record, true);
        if (CStandingRecord* record = TeamTotals::RecordOfGame(*loser, *game))
            TeamTotals::AddShootoutDecider(*record, false);
    }
    bool series = false;
    if (type == CGame::TypeRegularSeason)
    {
        for (CTeam* team : {home, away})
        {
            const bool isHome = team == home;
            const bool won = result != GameResult::Tie && isHome == homeWon;
            BookInto(team->m_currentSeason, result, won, isHome);
            CreditResultPoints(*team, result, won);
        }
    }
    else if (type == CGame::TypeCompetition || type == CGame::TypeRelegation)
    {
        CTournament* competition = g.competition;
        if (!competition)
            return;
        if (IsGroupPlay(*competition))
        {
            CStandingRecord lines[2];
            for (CTeam* team : {away, home})
            {
                const bool isHome = team == home;
                const bool won = result != GameResult::Tie && isHome == homeWon;
                CStandingRecord& line = lines[isHome ? 1 : 0];
                // A draw in a group counts as one, with the draw's points.
                BookInto(line, result, won, isHome);
                line.m_iPoints = static_cast<uint16_t>(std::max(0, ResultPoints(*team, result, won)));
            }
            home->AddCompetitionGame(lines[1], *game);
            away->AddCompetitionGame(lines[0], *game);
        }
        else
        {
            competition->AddGameResult(*game);
            series = true;
            // A drawn game of a series is no result for the staff.
            if (result == GameResult::Tie)
                return;
        }
    }
    else
        return;
    RecordStaffGames(result, homeWon, series);
}

void CSim::RecordStaffGames(GameResult result, bool homeWon, bool series)
{
    CGameInPlay& g = m_Play;
    const CGame& game = *g.game;
    const bool league = game.GetGameType() == CGame::TypeRegularSeason;
    // The winner's staff first; a tie books the home side first.
    CTeam* first = result == GameResult::Tie || homeWon ? g.homeTeam : g.awayTeam;
    CTeam* second = first == g.homeTeam ? g.awayTeam : g.homeTeam;
    for (CTeam* team : {first, second})
    {
        const bool won = result != GameResult::Tie && team == first;
        CStaffSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(m_World.m_iSeasonYear);
        line.m_iTeam = static_cast<uint16_t>(team->m_iId);
        line.m_iLeague = league ? static_cast<uint16_t>(game.m_iLeagueId) : CStaffSeasonLine::kNoLeague;
        line.m_iKind = league ? 1 : 5;
        line.m_iCompetition = league ? -1 : game.m_iCompetitionId;
        line.m_iGames = 1;
        if (result == GameResult::Tie)
            line.m_iDraws = 1;
        else if (won)
            line.m_iWins = 1;
        else if (result == GameResult::Regulation || series)
            line.m_iLosses = 1;
        else
            line.m_iOvertimeLosses = 1;
        line.m_iPoints = series ? 0 : static_cast<uint16_t>(std::max(0, ResultPoints(*team, result, won)));
        CPersonnel* manager = DATABASE::GetPersonnel(team->GetGeneralManagerIndex());
        CPersonnel* coach = DATABASE::GetPersonnel(team->m_iHeadCoachId);
        if (manager)
            manager->AddGameToSeasonLines(line, game);
        if (coach && coach != manager)
            coach->AddGameToSeasonLines(line, game);
    }
}

CPlayer* CSim::FindGameWinningScorer() const
{
    const CGame* game = m_Play.game;
    if (!game || !m_Play.homeTeam || !m_Play.awayTeam)
        return nullptr;
    // The winner's goal that put it one goal past the loser's final total: in a
    // 5-3 game the winner's fourth. A game won in the shootout has none, and
    // the shootout's goals are nobody's.
    const int homeId = m_Play.homeTeam->m_iId;
    int goals[2] = {};
    for (const CGameEvent& e : game->m_vEvents)
        if (IsGoalInPlay(e))
            ++goals[e.m_iTeam == homeId ? 1 : 0];
    if (goals[0] == goals[1])
        return nullptr;
    const int winner = goals[1] > goals[0] ? 1 : 0;
    const int deciding = goals[1 - winner] + 1;
    int counted = 0;
    for (const CGameEvent& e : game->m_vEvents)
        if (IsGoalInPlay(e) && (e.m_iTeam == homeId ? 1 : 0) == winner && ++counted == deciding)
            return DATABASE::GetPlayer(e.m_iPlayer1);
    return nullptr;
}

CPlayer* CSim::FindGameTyingScorer() const
{
    const CGame* game = m_Play.game;
    if (!game || !m_Play.homeTeam || !m_Play.awayTeam)
        return nullptr;
    // The goal that last drew the score level in regulation, when regulation
    // ended level: the one that took the game to overtime (or to a tie).
    const int homeId = m_Play.homeTeam->m_iId;
    int goals[2] = {};
    const CGameEvent* tying = nullptr;
    for (const CGameEvent& e : game->m_vEvents)
    {
        if (!IsGoalInPlay(e) || e.m_iPeriod > kLastRegulationPeriod)
            continue;
        ++goals[e.m_iTeam == homeId ? 1 : 0];
        if (goals[0] == goals[1])
            tying = &e;
    }
    return goals[0] == goals[1] && tying ? DATABASE::GetPlayer(tying->m_iPlayer1) : nullptr;
}
