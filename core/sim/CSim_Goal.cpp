/*
 * Carries a goal through to all its consequences in the shared play state, m_Play. ScoreGoal runs
 * the sequence: DescribeGoal words the goal while score and statistics still hold their old
 * values, then the event is filled, the players are credited, the score goes up, and the goalies
 * of record and the next phase are set. ReactToGoalAgainst comes in between, for regulation goals
 * on a goalie in net, and may shift his ratings or ask for the backup. The wording is returned as
 * one string whose pieces start with '#'. Moving the description after the credits or the score
 * would make its numbers one too high.
 */
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/Log.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/text/PbpPhrases.h"

// A goal: its lines, its event, the credits of everybody on and off the ice,
// the score, and the goalies who will be credited with the result.

namespace CSimGoalLocal
{
// The goalie a side answers with for the result: the one in net, or the one on
// the bench for an extra attacker.
CPlayer* GoalieOfRecord(const CGameInPlay& g, int side)
{
    if (CPlayer* p = g.GoalieInNet(side))
        return p;
    // One holder field serves both sides, so his home flag must match the side asked about.
    // Otherwise, with both goalies pulled, one side could be given the other's goalie. Null means
    // nobody answers for the side.
    CPlayer* pulled = g.pulledGoalieHolder;
    return g.goaliePulled[side] && pulled && pulled->m_Game.m_bGameHome == (side == CGameInPlay::Home)
               ? pulled
               : nullptr;
}

bool EndsOnSuddenDeath(const CGameInPlay& g)
{
    // Types 0 and 1 follow the regular sudden-death rule, types 3 and 5 the playoff one. Any other
    // type, or missing rules or game, gives false, and an overtime goal then leaves clock and
    // phase to the normal flow.
    if (!g.rules || !g.game)
        return false;
    const int type = g.game->GetGameType();
    if (type == 0 || type == 1)
        return g.rules->IsSuddenDeath();
    if (type == 3 || type == 5)
        return g.rules->IsSuddenDeathPlayoffs();
    return false;
}

// A goal or an assist goes on the line the player plays on: a goalie's point
// on his goalie line, where his season's goals and assists are kept.
void CreditPoint(CPlayer* player, const CSkaterGameEntry& credit, CGame* game)
{
    if (player->IsSkater())
    {
        player->AddGameToSkaterStats(credit, game);
        return;
    }
    // Just goals and assists are carried over; the shot and the power-play or short-handed marks
    // in the credit are dropped for a goalie.
    CGoalieGameEntry point;
    point.m_iGoals = credit.m_iGoals;
    point.m_iAssists = credit.m_iAssists;
    player->AddGameToGoalieStats(point, game);
}

// Takes the goals he had before this one, so 1 gives " second" and 8 gives " ninth". The leading
// space belongs to the sentence it is glued into; outside 1 to 8 the result is empty.
QString GoalOrdinal(int goalsBefore)
{
    static const char* const kOrdinals[] = {" second", " third",   " fourth", " fifth",
                                            " sixth",  " seventh", " eight",  " ninth"};
    return goalsBefore >= 1 && goalsBefore <= 8 ? QString::fromLatin1(kOrdinals[goalsBefore - 1]) : QString();
}
} // namespace CSimGoalLocal

using namespace CSimGoalLocal;

// Books a goal for side s by the current puck carrier, with the last passers as assistants, and
// returns its text. Without a scorer the goal still counts in the score and for the goalies of
// record, but gets no event, credits or text. Without a game the method ends before the score.
QString CSim::ScoreGoal(int s, int range, bool breakaway, bool deke)
{
    Q_UNUSED(range);
    CGameInPlay& g = m_Play;
    const int o = 1 - s;
    g.shotFlag = true;
    for (CTeam* team : {g.awayTeam, g.homeTeam})
        if (team && team->IsAiInCharge(4))
            ChooseTacticTemplateByScore(team);

    CPlayer* scorer = g.puckCarrier;
    CPlayer* first = g.passers[0];
    CPlayer* second = g.passers[1];
    if ((scorer && (scorer == first || scorer == second)) || (first && first == second))
        LogLine(QStringLiteral("MATCH ENGINE - Scorer and Assist are the same!"));

    QString text;
    CGame* game = g.game;
    if (!scorer)
        LogLine(QStringLiteral("SIM - Not able to determine Goal Scorer"));
    else if (game)
    {
        // The score is still the one before the goal, so this catches each goal that breaks a tie.
        // From 2-2 the 3-2 scorer is stored, and 4-2 leaves him in place; a later tie-breaker
        // replaces him.
        if (game->GetHomeScore() == game->GetAwayScore())
            g.decidingScorer = scorer;
        // Must come before the credits and the score: DescribeGoal adds this goal to the old
        // totals itself.
        text = DescribeGoal(s, breakaway, deke);

        // Both are read once, before any penalty release is requested, so the event, the credits
        // and the goalie's line agree on the kind of goal.
        const bool powerPlay = g.OnPowerPlay(s);
        const bool shortHanded = g.ShortHanded(s);
        CGameEvent& e = g.gameEvent;
        e = CGameEvent();
        e.m_iKind = CGameEvent::Goal;
        StampEventTime(e);
        if (const CTeam* team = g.TeamOf(s))
            e.m_iTeam = static_cast<uint16_t>(team->GetId());
        // 2 is a power-play goal, 3 a short-handed one, 1 any other.
        e.m_iDetail = powerPlay ? 2 : shortHanded ? 3 : 1;
        // -1 stands for nobody and stays where there is no assistant or no goalie in net.
        e.m_iPlayer2 = e.m_iPlayer3 = e.m_iPlayer4 = -1;
        // Only a power-play goal ends a penalty: goals at four on four or
        // short-handed leave the box as it is.
        if (powerPlay && g.StrengthPenalties(o) != 0)
            g.penaltyRelease[o] = true;

        // The goal is also booked as a shot, here for the scorer and below for the goalie, which
        // keeps both sides' shot counts in step.
        CSkaterGameEntry goal;
        goal.m_iShots = 1;
        goal.m_iGoals = 1;
        goal.m_iPowerPlayGoals = powerPlay ? 1 : 0;
        goal.m_iShortHandedGoals = shortHanded ? 1 : 0;
        CreditPoint(scorer, goal, game);
        if (g.EvenStrengthPlay())
            CreditIceCounts(s, {CSkaterIceCounts::ShotsFor, CSkaterIceCounts::GoalsFor});
        e.m_iPlayer1 = scorer->GetId();
        int x = 0, y = 0;
        // Draws random numbers, so moving this call shifts the results of later draws. It leaves
        // 0, 0 when no zone fits.
        GetShotPosition(x, y, s, breakaway);
        e.m_iX = static_cast<uint16_t>(x);
        e.m_iY = static_cast<uint16_t>(y);
        CPlayer* goalie = g.GoalieInNet(o);
        if (goalie)
            e.m_iPlayer4 = goalie->GetId();
        for (CPlayer* assistant : {first, second})
        {
            if (!assistant)
                continue;
            CSkaterGameEntry assist;
            assist.m_iAssists = 1;
            assist.m_iPowerPlayAssists = powerPlay ? 1 : 0;
            assist.m_iShortHandedAssists = shortHanded ? 1 : 0;
            CreditPoint(assistant, assist, game);
            (assistant == first ? e.m_iPlayer2 : e.m_iPlayer3) = assistant->GetId();
        }
        // Plus-minus skips power-play goals; even-strength and short-handed ones count, +1 for the
        // scoring side and -1 for the other.
        if (!powerPlay)
            for (int side : {s, o})
                for (CPlayer* p : g.onIce[side])
                    if (p)
                    {
                        // A shared scratch entry, emptied for each player so that he gets the
                        // plus-minus and nothing else.
                        g.eventState = CSkaterGameEntry();
                        g.eventState.m_iPlusMinus = side == s ? 1 : -1;
                        p->AddGameToSkaterStats(g.eventState, game);
                    }
        g.eventState = CSkaterGameEntry();
        if (goalie)
        {
            g.goalieEvent = CGoalieGameEntry();
            g.goalieEvent.m_iShotsAgainst = 1;
            g.goalieEvent.m_iGoalsAgainst = 1;
            // Goals on either kind of special team count here, not just those on the opponent's
            // power play.
            if (powerPlay || shortHanded)
                g.goalieEvent.m_iGoalsAgainstSpecial = 1;
            goalie->AddGameToGoalieStats(g.goalieEvent, game);
            g.goalieEvent = CGoalieGameEntry();
            // Booked before this call because ReactToGoalAgainst reads his goals against in this
            // game. Overtime goals bring no reaction.
            if (g.period < CGameInPlay::PeriodOvertime)
                text += ReactToGoalAgainst(o);
        }
        else if (g.goaliePulled[o] && g.pulledGoalieHolder)
        {
            // The goalie on the bench is charged with an empty-net goal alone, with no shot and no
            // ordinary goal against.
            CGoalieGameEntry emptyNet;
            emptyNet.m_iEmptyNetGoalsAgainst = 1;
            g.pulledGoalieHolder->AddGameToGoalieStats(emptyNet, game);
        }
        // Added last, once scorer, assistants, goalie and position are all in the event.
        game->AddEvent(e);
    }

    if (!game)
        return text;
    if (s == CGameInPlay::Home)
        ++game->m_iHomeGoals;
    else
        ++game->m_iAwayGoals;

    // Taken after the score went up: positive when the home side leads, negative when the away
    // side does.
    const int difference = game->GetHomeScore() - game->GetAwayScore();
    auto& record = g.goaliesOfRecord;
    if (g.period == CGameInPlay::PeriodOvertime)
    {
        // An overtime goal decides the result whether or not it ends the game.
        if (difference != 0)
        {
            const int leader = difference > 0 ? CGameInPlay::Home : CGameInPlay::Away;
            // Everything is cleared first, so no loser or level goalies from regulation remain
            // beside the overtime result.
            record = {};
            record[CGameInPlay::RecordWinner] = GoalieOfRecord(g, leader);
            record[CGameInPlay::RecordLateLoser] = GoalieOfRecord(g, 1 - leader);
        }
        else
        {
            record = {};
            record[CGameInPlay::RecordHomeLevel] = GoalieOfRecord(g, CGameInPlay::Home);
            record[CGameInPlay::RecordAwayLevel] = GoalieOfRecord(g, CGameInPlay::Away);
        }
        if (EndsOnSuddenDeath(g) && (difference == 1 || difference == -1))
        {
            // The phase set here also keeps the faceoff step at the end from sending play on.
            g.stepSeconds = 0;
            g.phase = CGameInPlay::PhaseSuddenDeathGoal;
            g.gameClock = 0;
        }
    }
    else if (difference == 1 || difference == -1)
    {
        // Reached by a goal that breaks a tie or cuts a lead from two to one; the goalies of that
        // moment are recorded. Wider margins leave the record alone: after 1-0, the goal for 2-0
        // changes nothing.
        const int leader = difference > 0 ? CGameInPlay::Home : CGameInPlay::Away;
        record[CGameInPlay::RecordWinner] = GoalieOfRecord(g, leader);
        record[CGameInPlay::RecordLoser] = GoalieOfRecord(g, 1 - leader);
        record[CGameInPlay::RecordHomeLevel] = nullptr;
        record[CGameInPlay::RecordAwayLevel] = nullptr;
    }
    else if (difference == 0)
    {
        // A tied game has no winner or loser, so each side's goalie is held as level until the
        // next one-goal margin.
        record[CGameInPlay::RecordWinner] = nullptr;
        record[CGameInPlay::RecordLoser] = nullptr;
        record[CGameInPlay::RecordHomeLevel] = GoalieOfRecord(g, CGameInPlay::Home);
        record[CGameInPlay::RecordAwayLevel] = GoalieOfRecord(g, CGameInPlay::Away);
    }

    // Other phases are kept, among them the sudden-death one set above.
    if (g.phase == CGameInPlay::PhasePuckInPlay)
    {
        g.phase = CGameInPlay::PhaseFaceoff;
        g.zone = CGameInPlay::kStartZone;
    }
    return text;
}

// Builds the text without changing any state, in two parts: the commentary on scorer and assists,
// then the score line, each with its own switch. It relies on running before the goal is booked.
QString CSim::DescribeGoal(int s, bool breakaway, bool deke)
{
    CGameInPlay& g = m_Play;
    const CGame* game = g.game;
    const CPlayer* scorer = g.puckCarrier;
    if (!game || !scorer)
        return QString();
    const int o = 1 - s;
    QString text;
    if (g.commentary)
    {
        const CPlayer* goalie = g.GoalieInNet(o);
        // An empty net wins over the other choices, and deke matters on a breakaway alone.
        const QString goalLine = !goalie      ? PbpEmptyNetGoalPhrase(game, scorer)
                                 : !breakaway ? PbpGoalOnGoaliePhrase(game, scorer, goalie)
                                 : deke       ? PbpGoalPhrase(game, scorer, goalie)
                                              : PbpGoalAltPhrase(game, scorer, goalie);
        text += QStringLiteral("#&&") + goalLine;
        // Goals before this one: 0 says nothing, 1 makes this his second, 2 his third and so the
        // hat trick.
        const int inGame = scorer->m_pGameSkaterEntry ? scorer->m_pGameSkaterEntry->m_iGoals : 0;
        if (inGame > 0)
            text += QStringLiteral("#That was his") + GoalOrdinal(inGame) +
                    QStringLiteral(" goal of the night") +
                    (inGame == 2 ? QStringLiteral(". It is the hattrick!") : QStringLiteral("!"));
        // Only the games that count for a season line have one to speak of.
        const int type = game->GetGameType();
        if (CPlayer::StatKindOfGameType(type) != 0 && scorer->m_pGameSkaterLine)
        {
            // Also the count before this goal: 0 picks the first-goal line, 7 reads "goal number
            // 8".
            const int season = scorer->m_pGameSkaterLine->m_iGoals;
            // The season's goal number, or his first goal, by the kind of game.
            struct SeasonLines
            {
                int type;
                const char* number;
                const char* first;
            };
            static const SeasonLines kSeasonLines[] = {
                {0, QT_TR_NOOP("#It's goal number %1 this season."),
                 QT_TR_NOOP("#It's his first goal this season...")},
                {3, QT_TR_NOOP("#It's goal number %1 in the playoffs."),
                 QT_TR_NOOP("#It's his first goal in this playoffs...")},
                {5, QT_TR_NOOP("#It's goal number %1 in relegation."),
                 QT_TR_NOOP("#It's his first goal in the relegation...")},
                {1, QT_TR_NOOP("#It's goal number %1 in the pre-season."),
                 QT_TR_NOOP("#It's his first goal in pre-season...")},
            };
            QString line;
            for (const SeasonLines& l : kSeasonLines)
                if (l.type == type)
                    line = tr(season > 0 ? l.number : l.first);
            // The first-goal lines have no %1 to fill, so the number goes in for later goals
            // alone.
            if (season > 0)
                line = line.arg(season + 1);
            text += line;
        }
        const CPlayer* a1 = g.passers[0];
        const CPlayer* a2 = g.passers[1];
        if (a1 && a2)
            text += tr("#He was assisted by %1 and %2.").arg(a1->GetLastName(), a2->GetLastName());
        else if (a1 || a2)
            text += tr("#He was assisted by %1.").arg((a1 ? a1 : a2)->GetLastName());
        else
            text += tr("#The goal was unassisted.");
    }
    // The rest is words only.
    if (!g.stepText)
        return text;

    // Both scores are from before the goal, n for the scoring side and m for the other, hence n +
    // 1 in the texts. With n = 1 and m = 3 the side pulls within one at 2 - 3. With n = 1 and m =
    // 5 the other side still leads comfortably, and its score comes first: 5 - 2.
    const int n = s == CGameInPlay::Home ? game->GetHomeScore() : game->GetAwayScore();
    const int m = s == CGameInPlay::Home ? game->GetAwayScore() : game->GetHomeScore();
    auto name = [&g](int side)
    {
        const CTeam* team = g.TeamOf(side);
        return team ? team->GetDisplayName(false) : QString();
    };
    if (n + 1 == m)
        text += tr("#The game is now tied at %1").arg(m);
    else if (n + 2 == m)
        text +=
            tr("#%1 pulls within just one goal. The new score is %2 - %3.").arg(name(s)).arg(n + 1).arg(m);
    else if (n + 3 == m)
        text += tr("#%1 still trails by two goals. The new score is %2 - %3.").arg(name(s)).arg(n + 1).arg(m);
    else if (n + 3 < m)
        text +=
            tr("#%1 still with a comfortable lead. The new score is %2 - %3.").arg(name(o)).arg(m).arg(n + 1);
    else if (n == m)
        text += tr("#%1 takes the one goal lead. The new score is %2 - %3.").arg(name(s)).arg(n + 1).arg(m);
    else if (n == m + 1)
        text += tr("#%1 with a two goal lead now. The new score is %2 - %3.").arg(name(s)).arg(n + 1).arg(m);
    else
        text +=
            tr("#%1 with a comfortable lead now. The new score is %2 - %3.").arg(name(s)).arg(n + 1).arg(m);

    text += QLatin1Char('#');
    if (s == CGameInPlay::Home)
        text += CGameInPlay::HighlightMark();
    text += tr("And we'll have a faceoff.");
    return text;
}

// Counts the goal against side o, may move the goalie's ratings, then weighs replacing him. The
// counters, ratings and relief flag change even with commentary off; that switch governs the text
// alone.
QString CSim::ReactToGoalAgainst(int o)
{
    CGameInPlay& g = m_Play;
    CPlayer* goalie = g.GoalieInNet(o);
    if (!goalie)
        return QString();
    // One flat array holds a block of counters per side. They belong to the side, not to the
    // goalie in net at the moment.
    int* counters = &g.goalieCounters[CGameInPlay::GoalieCounterKinds * o];
    ++counters[CGameInPlay::CounterRegulation];
    // The clock counts down, so this means more than ten minutes left in the first period; the
    // late counter takes goals with under ten left in the third.
    if (g.period == 0 && g.gameClock > 600)
        ++counters[CGameInPlay::CounterEarly];
    if (g.period == 2 && g.gameClock < 600)
        ++counters[CGameInPlay::CounterLate];

    const int against = goalie->m_pGameGoalieEntry ? goalie->m_pGameGoalieEntry->m_iGoalsAgainst : 0;
    const int mentalAverage = g.league ? g.league->GetMentalAverage() : 0;
    const int toughness = goalie->GetGameAttribute(CPlayer::AttrMentalToughness);
    if (g_Random.NextReal() <= 0.33)
    {
        // With a draw from 0 up to 1, r runs from 1 to 20. For toughness 12 and an average of 10
        // the limit is 12, so nine values of twenty shake him; toughness 15 leaves six.
        const int r = static_cast<int>(g_Random.NextReal() * 20 + 1);
        const bool shaken = r >= toughness - mentalAverage + 10;
        // Only a goalie who has not let in three yet takes heart from surviving a goal.
        if (shaken || against < 3)
        {
            const int delta = shaken ? -1 : 1;
            constexpr int kMoved[] = {CPlayer::AttrGPositioning, CPlayer::AttrRebound, CPlayer::AttrRecovery,
                                      CPlayer::AttrReflexes};
            for (CGameInPlay::RatingsSnapshot& entry : g.snapshot)
            {
                if (entry.player != goalie->GetId())
                    continue;
                for (int a : kMoved)
                {
                    uint16_t& v = entry.ratings[a];
                    // Keeps each rating within 1 to 20, and a rating already at its limit is not
                    // counted as a change.
                    if ((shaken && v > 1) || (!shaken && v < 20))
                    {
                        v = static_cast<uint16_t>(v + delta);
                        ++g.ratingChanges;
                    }
                    // The change holds from this step on.
                    goalie->m_Game.m_aAttributes[a] = static_cast<uint16_t>(v);
                }
            }
        }
    }

    // Without a backup there is nobody to change to, but the counters and ratings above have
    // already moved.
    CPlayer* backup = g.BackupGoalie(o);
    if (!backup)
        return QString();
    int pressure = 0;
    auto reason = [&pressure](bool holds)
    {
        // The first reason that holds brings 60 and each further one 20: three make 100, all four
        // 120.
        if (holds)
            pressure = pressure == 0 ? 60 : pressure + 20;
    };
    reason(counters[CGameInPlay::CounterRegulation] > 3);
    reason(counters[CGameInPlay::CounterEarly] > 2);
    reason(against > 6);
    reason(counters[CGameInPlay::CounterLate] > 3);
    QString text;
    if (pressure > 0 && g.commentary)
        text += QLatin1Char('#') + PbpGoaliePressurePhrase(g.game, goalie);
    // A better goalie gets more patience: an ability gap of 2.5 gives 7 points. A backup who is as
    // good or better gives 0, never a push towards the change.
    const int edge = std::max(0, static_cast<int>((goalie->m_dAbility - backup->m_dAbility) * 3));
    const double v = g_Random.NextReal() * 100 + 1;
    // With pressure 80, toughness 12 and edge 7 the left side is 61, and v runs from 1 to about
    // 101, so he is replaced roughly six times in ten.
    if (pressure - toughness - edge >= v)
    {
        // Just a request; the goalies are not swapped here.
        g.goalieRelief[o] = true;
        if (g.commentary)
            text += QLatin1Char('#') + PbpGoalieReplacedPhrase(g.game, goalie, backup);
    }
    else if (pressure > 0 && g.commentary)
        text += QLatin1Char('#') + PbpGoalieStaysPhrase(g.game, goalie);
    return text;
}
