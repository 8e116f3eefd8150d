/*
 * Opens and closes the periods of a game and carries it from regulation through overtime and
 * shootout to the final horn. EndPeriod picks what follows from the period, the score, the game
 * type and the rules, and leaves the answer in the period, phase and clock of m_Play. StartPeriod
 * then reads that period to reset the play and announce it, and hands over to the faceoff phase.
 * The set-up in InitGame must have run before, as it fills the teams, goalies, dressed players and
 * overtime skaters used here.
 */
#include "core/database/CRules.h"
#include "core/league/CGame.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/text/PbpPhrases.h"

namespace CSimGameStepLocal
{
// Mark put in front of untranslated phrases. The tr() texts below carry the same two stars inside
// the string, so a translation has to keep them.
constexpr auto kAnnouncement = "**";

// The types for which InitGame takes m_iSkaterOvertime; the two lists must agree, or an overtime
// would be played with a skater count from other rules.
bool PlaysRegularSeasonRules(int type)
{
    return type == 0 || type == 1;
}

// Likewise paired with m_iSkaterOvertimePlayoffs in InitGame. A type in neither group gets an
// overtime length of 0 in EndPeriod.
bool PlaysPlayoffRules(int type)
{
    return type == 3 || type == 5;
}

} // namespace CSimGameStepLocal

using namespace CSimGameStepLocal;

// Ten minutes from the end the computer's coaches look at the score again:
// once a game, kept out of the step that runs every second of it.
[[gnu::noinline, gnu::cold]] void CSim::LookAtTheScoreAgain()
{
    for (CTeam* team : {m_Play.awayTeam, m_Play.homeTeam})
        if (team && team->IsAiInCharge(4))
            ChooseTacticTemplateByScore(team);
}

void CSim::StartPeriod(QStringList& lines)
{
    CGameInPlay& g = m_Play;
    CGame* game = g.game;
    g.zone = CGameInPlay::kStartZone;
    g.zoneBeforeStep = CGameInPlay::kStartZone;
    g.puckCarrier = nullptr;
    g.passers = {};
    g.goalieCounters = {};
    // The first period keeps the lines that PutFirstLinesOnIce has just sent out.
    if (g.period != 0)
        g.linesChanged = true;
    if (game)
    {
        // Counts from 1 and runs on through the overtimes. StartOvertimePeriod has already raised
        // its counter, so the third period gives 2 + 1 = 3 and the first overtime 3 + 1 = 4.
        game->m_iLastPeriod = static_cast<uint16_t>(
            g.period < CGameInPlay::PeriodOvertime ? g.period + 1 : 3 + g.overtimePeriods);
        for (CPlayer* p : game->m_lDressedPlayers)
            if (p->IsSkater())
                p->ChangeShiftEnergy(0, true);
        // The full mask, since the loop above touched every dressed skater and not just a few.
        g.LegsMoved(~uint64_t(0));
    }
    if (g.period != 0)
        for (CTeam* team : {g.awayTeam, g.homeTeam})
            if (team && team->IsAiInCharge(0))
                RebuildConfiguredUnits(team);
    for (CTeam* team : {g.awayTeam, g.homeTeam})
        if (team && team->IsAiInCharge(4))
            ChooseTacticTemplateByScore(team);

    const int home = game ? game->GetHomeScore() : 0;
    const int away = game ? game->GetAwayScore() : 0;
    const QString a = QLatin1String(kAnnouncement);
    if (g.period == 0)
    {
        lines << a + PbpGameOpeningPhrase(game) << a + PbpMatchupPhrase(game, g.homeTeam, g.awayTeam)
              << a + PbpGameSettingPhrase(game);
        for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        {
            const CPlayer* goalie = g.GoalieOnIce(side);
            if (!goalie)
                continue;
            // A goalie without a line counts as 0 games, so both 0 and 1 bring the first-start
            // words.
            const int started = goalie->m_pGameGoalieLine ? goalie->m_pGameGoalieLine->m_iGamesPlayed : 0;
            if (started < 2)
                lines << a + tr("It is the first start of the season for %1.").arg(goalie->GetLastName());
            else
                lines << a + PbpStartingGoaliePhrase(game, goalie, g.TeamOf(side))
                      << a + PbpStartingGoalieNotePhrase(game, goalie);
        }
        lines << a + tr("We are ready to drop the puck!");
    }
    // The announcements of a new period are words only: a game whose step
    // lines nobody reads goes without them.
    else if (g.period < CGameInPlay::PeriodOvertime && g.stepText)
    {
        const QString which = g.period == 1 ? tr("second") : tr("third");
        // The four-string arg fills %1 to %4 at once, then each further arg takes the lowest
        // marker left: home goes to %5 and away to %6. At 2 - 3 the home team is said to trail 2 -
        // 3.
        if (home == away)
            lines << tr("**We are back for the %1 period. The game is tied at %2.").arg(which).arg(home);
        else
            lines << tr("**We are back for the %1 period. The home-team %2 %3 the %4 %5 - %6.")
                         .arg(which, g.homeTeam ? g.homeTeam->GetNickname() : QString(),
                              home > away ? tr("lead") : tr("trail"),
                              g.awayTeam ? g.awayTeam->GetNickname() : QString())
                         .arg(home)
                         .arg(away);
    }
    else if (g.period == CGameInPlay::PeriodOvertime)
    {
        // Set whether or not the step text is read, because play depends on it. Any count other
        // than 5 or 4 falls to three on three.
        g.situation = g.overtimeSkaters == 5   ? CGameInPlay::EvenStrength
                      : g.overtimeSkaters == 4 ? CGameInPlay::FourOnFour
                                               : CGameInPlay::ThreeOnThree;
        if (g.stepText)
            lines << tr("**We are back for Overtime. The game is tied at %1.").arg(home);
    }
    g.phase = CGameInPlay::PhaseFaceoff;
    g.stepSeconds = 0;
}

void CSim::StartOvertimePeriod(uint16_t lengthMinutes)
{
    CGameInPlay& g = m_Play;
    g.gameClock = lengthMinutes * 60;
    g.shownClock = g.gameClock;
    g.period = CGameInPlay::PeriodOvertime;
    g.stepSeconds = 0;
    // Repeated overtimes share one period value; this counter tells them apart.
    ++g.overtimePeriods;
    g.phase = CGameInPlay::PhasePeriodStart;
}

void CSim::StartShootout()
{
    CGameInPlay& g = m_Play;
    // The clock stands at 1 so that every step is one attempt until one side has won.
    g.gameClock = 1;
    g.shownClock = 1;
    g.stepSeconds = 0;
    g.phase = CGameInPlay::PhaseShootout;
    g.period = CGameInPlay::PeriodShootout;
    g.shootoutPlayed = true;
}

// Works through the cases in order, regulation, undecided overtime, then the phase, and each
// handled case returns before the next can see the changed state.
void CSim::EndPeriod(QStringList& lines)
{
    CGameInPlay& g = m_Play;
    // The horn ends every shift.
    BookShiftTime();
    const CRules* rules = g.rules;
    const int type = g.game ? g.game->GetGameType() : 0;
    // Without a game the score counts as level.
    const bool level = !g.game || g.game->GetHomeScore() == g.game->GetAwayScore();
    const bool regular = PlaysRegularSeasonRules(type);
    const bool playoff = PlaysPlayoffRules(type);

    if (g.period == 0 || g.period == 1)
    {
        if (g.stepText)
            lines << tr("**That's the end of the ") +
                         (g.period == 0 ? tr("first period") : tr("second period")) + QLatin1Char('.');
        g.gameClock = rules ? rules->GetPeriodLength() * 60 : 0;
        g.shownClock = g.gameClock;
        g.stepSeconds = 0;
        // Raised here so that StartPeriod already sees the new period: 1 is announced as the
        // second.
        ++g.period;
        g.phase = CGameInPlay::PhasePeriodStart;
        return;
    }
    if (g.period == 2)
    {
        // Zero means no overtime, also when there are no rules, and a tie then stands as the final
        // score.
        const uint16_t overtime = !rules    ? 0
                                  : regular ? rules->GetOvertimeLength()
                                  : playoff ? rules->m_iLengthOvertimePlayoffs
                                            : 0;
        if (level && overtime > 0)
        {
            lines << tr("**The game is tied and we go to overtime.");
            StartOvertimePeriod(overtime);
            return;
        }
        EndGame(lines);
        return;
    }
    const int phase = g.phase;
    // Phases the switch below must handle. PhaseShootoutDue is among them though the score is
    // still level; without it the overtime block would announce the shootout again and never start
    // it.
    const bool decided = phase == CGameInPlay::PhaseSuddenDeathGoal ||
                         phase == CGameInPlay::PhaseShootoutDue || phase == CGameInPlay::PhaseShootoutDecided;
    if (g.period == CGameInPlay::PeriodOvertime && !decided && rules)
    {
        if (!level)
        {
            EndGame(lines);
            return;
        }
        if (regular)
        {
            // A shootout comes before a draw here, while the playoff branch asks for the draw
            // first. With both allowed, a regular game goes to the shootout and a playoff game
            // ends tied.
            if (rules->m_iPenaltyShots > 0)
            {
                g.zone = CGameInPlay::kStartZone;
                g.zoneBeforeStep = CGameInPlay::kStartZone;
                lines << tr("**The overtime is over!")
                      << tr("**The final score in regulation time is %1 - %2.")
                             .arg(g.game->GetHomeScore())
                             .arg(g.game->GetAwayScore())
                      << tr("**We go to the shootout.");
                // Only marks the shootout as due; the next call reaches the switch and starts it.
                // The playoff branch starts it at once.
                g.phase = CGameInPlay::PhaseShootoutDue;
            }
            else if (rules->m_bOvertimeDraw)
                EndGame(lines);
            else
            {
                lines << tr("**The game is still tied and we continue overtime.");
                StartOvertimePeriod(rules->GetOvertimeLength());
            }
        }
        else if (playoff)
        {
            if (rules->m_bOvertimeDrawPlayoffs)
                EndGame(lines);
            else if (rules->m_iPenaltyShotsPlayoffs == 0)
            {
                lines << tr("**The game is still tied and we continue overtime.");
                StartOvertimePeriod(rules->m_iLengthOvertimePlayoffs);
            }
            else
            {
                StartShootout();
                lines << tr("**Overtime is over, we go into the Shootout!");
            }
        }
        else
            EndGame(lines); // a game type without overtime never stays in one
        return;
    }
    // Reached with a settled overtime, in the shootout, or without rules. A shootout still
    // undecided matches no case and leaves clock and phase alone.
    switch (phase)
    {
    case CGameInPlay::PhaseShootoutDue:
        lines << tr("**The game will be decided in a shootout.");
        StartShootout();
        break;
    case CGameInPlay::PhaseSuddenDeathGoal:
        // The winner's goals first and his name, as after a shootout: the
        // scoreboard shows the visitors first, so a bare "home - away" misleads.
        EndGame(lines);
        break;
    case CGameInPlay::PhaseShootoutDecided:
        EndGame(lines);
        break;
    default:
        break;
    }
}

void CSim::EndGame(QStringList& lines)
{
    CGameInPlay& g = m_Play;
    const int home = g.game ? g.game->GetHomeScore() : 0;
    const int away = g.game ? g.game->GetAwayScore() : 0;
    // The final horn's words, for a game whose step lines are read.
    if (g.stepText)
    {
        lines << tr("**The game is over.");
        if (home == away)
            lines << tr("**The final score is %1 - %2.").arg(away).arg(home); // the scoreboard's order
        else
        {
            const CTeam* winner = home > away ? g.homeTeam : g.awayTeam;
            // Larger number first, whoever won: home 2, away 5 reads 5 - 2 for the visitors.
            lines << tr("**The final score is %1 - %2 for %3.")
                         .arg(std::max(home, away))
                         .arg(std::min(home, away))
                         .arg(winner ? winner->GetDisplayName(true) : QString());
        }
    }
    // Below zero, unlike the 1 at which a shootout stands. The shown clock keeps its last value.
    g.gameClock = -1;
    // Counterpart of AttachLiveGame in InitGame; it stands outside the text check, so a game
    // without step lines gets here too.
    DetachLiveGame();
}
