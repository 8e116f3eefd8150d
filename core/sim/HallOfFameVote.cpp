// The hall of fame's year: the nomination a week before the vote and the vote
// itself, automatic or by a committee that votes in ballots.
#include "core/sim/HallOfFameVote.h"

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/news/AwardNews.h"
#include "core/people/CPlayer.h"
#include "core/world/WorldDate.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace HallOfFameVoteLocal
{
// Passed on when career lines are collected, so that a career is weighed from league seasons
// alone.
constexpr int kLeagueLineKind = 1;
constexpr int kNominationDaysAhead = 7;

// One rung of a points table: the least ratio of value to minimum that earns the points.
struct Step
{
    double ratio;
    int points;
};

// The criteria classes with their ratio steps (value / minimum), best first.
enum Class
{
    Scoring,
    SkaterVolume,
    GoalieGames,
    GoalieWins
};

// Towards a nomination goalie games weigh like a skater's volume.
constexpr Step kNominationScoring[] = {{2, 5}, {1.75, 4}, {1.5, 3}, {1.25, 2}, {1.1, 1}};
constexpr Step kNominationVolume[] = {{2, 3}, {1.5, 2}, {1.25, 1}, {1.1, 1}};
constexpr Step kNominationGoalie[] = {{2, 5}, {1.5, 3}, {1.25, 2}, {1.1, 1}};

// The skater tables of the vote reach up to 2.5 where the nomination stops at 2, so the vote tells
// apart careers the nomination rates alike: scoring ratios of 2.6 and 2.1 both earn 5 points
// there, but 9 and 5 here.
constexpr Step kVoteScoring[] = {{2.5, 9}, {2.25, 6}, {2, 5}, {1.75, 4}, {1.5, 3}, {1.25, 2}, {1.1, 1}};
constexpr Step kVoteSkaterVolume[] = {{2.5, 3}, {1.5, 2}, {1.25, 1}, {1.1, 1}};
constexpr Step kVoteGoalieGames[] = {{2, 3}, {1.5, 2}, {1.25, 1}, {1.1, 1}};
constexpr Step kVoteGoalieWins[] = {{2, 5}, {1.5, 3}, {1.25, 2}, {1.1, 1}};

// One career number set against the hall's minimum for it; cls picks the points table that rates
// the ratio of the two.
struct Criterion
{
    int value; // signed: a negative plus/minus meets no minimum
    int minimum;
    Class cls;
};

// Returns the points of the first step reached, so a table must run from the highest ratio down.
// With kNominationScoring a ratio of 1.6 passes over 2 and 1.75 and earns the 3 points of 1.5; a
// ratio below the last step earns 0.
template <size_t N> int StepPoints(const Step (&steps)[N], double ratio)
{
    for (const Step& s : steps)
        if (ratio >= s.ratio)
            return s.points;
    return 0;
}

// value / minimum; a minimum of 0 is met by any value of 0 or more and earns
// no step, as there is no ratio to judge.
double Ratio(const Criterion& c)
{
    return c.minimum > 0 ? static_cast<double>(c.value) / c.minimum : 0.0;
}

// A value equal to the minimum meets it, although it earns no step: the lowest step in the tables
// is 1.1.
bool Meets(const Criterion& c)
{
    return c.value >= c.minimum;
}

// The bonus on top of the point for meeting a criterion. Skater volume and goalie games share one
// table here, while VoteSteps rates them by two.
int NominationSteps(const Criterion& c)
{
    switch (c.cls)
    {
    case Scoring:
        return StepPoints(kNominationScoring, Ratio(c));
    case SkaterVolume:
    case GoalieGames:
        return StepPoints(kNominationVolume, Ratio(c));
    case GoalieWins:
        return StepPoints(kNominationGoalie, Ratio(c));
    }
    return 0;
}

int VoteSteps(const Criterion& c)
{
    switch (c.cls)
    {
    case Scoring:
        return StepPoints(kVoteScoring, Ratio(c));
    case SkaterVolume:
        return StepPoints(kVoteSkaterVolume, Ratio(c));
    case GoalieGames:
        return StepPoints(kVoteGoalieGames, Ratio(c));
    case GoalieWins:
        return StepPoints(kVoteGoalieWins, Ratio(c));
    }
    return 0;
}

// Picks the criteria by position: goalies first, then the positions from the left wing up as
// forwards, the remaining skaters as defenders. The branches read just the Career fields that
// WeighCareer fills for that kind of player. Shutouts are rated by the table of the wins, and a
// defender's games take the volume place that a forward's assists have.
QList<Criterion> Criteria(const CHallOfFame& hall, const CPlayer& player, const CHallOfFame::Career& c)
{
    if (!player.IsSkater())
        return {{c.games, hall.m_iGoalieGames, GoalieGames},
                {c.wins, hall.m_iGoalieWins, GoalieWins},
                {c.shutouts, hall.m_iGoalieShutouts, GoalieWins}};
    if (player.GetBestPosition() >= CPlayer::PosLeftWing)
        return {{c.goals, hall.m_iForwardGoals, Scoring},
                {c.plusMinus, hall.m_iForwardPlusMinus, Scoring},
                {c.points, hall.m_iForwardPoints, Scoring},
                {c.assists, hall.m_iForwardAssists, SkaterVolume}};
    return {{c.goals, hall.m_iDefenceGoals, Scoring},
            {c.plusMinus, hall.m_iDefencePlusMinus, Scoring},
            {c.points, hall.m_iDefencePoints, Scoring},
            {c.games, hall.m_iDefenceGames, SkaterVolume}};
}

// running = whole part of (running + value x prestige), held to the counter's range.
template <class T> void Weigh(T& running, int value, double prestige)
{
    const double sum = running + value * prestige;
    // Held before the cast, because converting a double outside the range of T is undefined. The
    // cast then drops the fraction towards zero, so a sum of -2.5 becomes -2.
    const double held = std::clamp<double>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    running = static_cast<T>(held);
}

// Visits the lines oldest season first with their league's prestige; a line of
// a league that no longer exists adds nothing.
template <class Line, class Add> void WeighLines(QList<Line> lines, Add&& add)
{
    // The order matters because Weigh cuts the fraction after each season: at a prestige of 0.5,
    // two seasons of 5 goals give 2 and then 4 (from 4.5), not 5. Sorting by season makes the
    // total independent of the order in which seasons were collected; lines of the same season
    // keep theirs.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.m_iSeason < b.m_iSeason; });
    for (const Line& line : lines)
        if (const CLeague* league = DATABASE::GetLeague(line.m_iLeagueId))
            add(line, league->GetLeagueValue());
}

bool IsActiveLeague(const CLeague* league)
{
    return league && league->IsActive();
}

// Gates the nominees' story: without a league in play the nomination still happens, but no news is
// posted.
bool AnyActiveLeague()
{
    for (const CLeague* league : g_Leagues)
        if (IsActiveLeague(league))
            return true;
    return false;
}

// A player's place in the running, used for the shortlist as well as the ballot. The score is the
// nomination score in SelectNominees and the vote score in HoldVote.
struct Ranked
{
    int id;
    int score;
    int lastVotes;
};

// Highest score first; equal scores by the votes of the last ballot.
void SortRanked(QList<Ranked>& list)
{
    // A stable sort, so players equal in both score and last votes stay in the order they were
    // added.
    std::stable_sort(list.begin(), list.end(),
                     [](const Ranked& a, const Ranked& b)
                     {
                         if (a.score != b.score)
                             return a.score > b.score;
                         return a.lastVotes > b.lastVotes;
                     });
}

// The votes a nominee of this vote score draws from the votes left.
int BallotVotes(int score, int remaining)
{
    // A score of 21 or more takes all the votes that are left, so nominees further down the ballot
    // get none.
    if (score > 20)
        return remaining;
    // The base is the least a nominee gets while enough votes are left: 8 for scores of 16 to 20,
    // 6 for 11 to 15, otherwise 4. A score of 12 with 15 votes left gives 6 plus a random part of
    // the other 9, cut to a whole number.
    const int base = score > 15 ? 8 : score > 10 ? 6 : 4;
    if (remaining <= base)
        return remaining;
    return static_cast<int>(base + (remaining - base) * g_Random.NextReal());
}
} // namespace HallOfFameVoteLocal

bool HallOfFameVote::IsInducted(const CHallOfFame& hall, const CPlayer* player)
{
    return player && hall.IsInducted(player->m_iId);
}

// Fills either the skater's or the goalie's numbers and leaves the others as Career starts them,
// which is enough because Criteria asks for the matching set.
CHallOfFame::Career HallOfFameVote::WeighCareer(CPlayer& player)
{
    using namespace HallOfFameVoteLocal;
    CHallOfFame::Career c;
    if (player.IsSkater())
    {
        QList<CSkaterSeasonLine> lines;
        player.CollectSkaterStatLines(lines, 0, -1, -1, kLeagueLineKind, -1);
        WeighLines(lines,
                   [&c](const CSkaterSeasonLine& line, double prestige)
                   {
                       Weigh(c.goals, line.m_iGoals, prestige);
                       Weigh(c.assists, line.m_iAssists, prestige);
                       // Points are weighed as one sum, so they can differ from weighed goals plus
                       // weighed assists: at a prestige of 0.5, 3 goals and 3 assists give 1 and
                       // 1, but 3 points.
                       Weigh(c.points, line.m_iGoals + line.m_iAssists, prestige);
                       Weigh(c.plusMinus, line.m_iPlusMinus, prestige);
                       Weigh(c.games, line.m_iGamesPlayed, prestige);
                   });
        return c;
    }
    QList<CGoalieSeasonLine> lines;
    player.CollectGoalieStatLines(lines, 0, -1, -1, kLeagueLineKind, -1);
    WeighLines(lines,
               [&c](const CGoalieSeasonLine& line, double prestige)
               {
                   Weigh(c.games, line.m_iGamesPlayed, prestige);
                   Weigh(c.wins, line.m_iWins, prestige);
                   Weigh(c.shutouts, line.m_iShutouts, prestige);
               });
    return c;
}

// Adds 1 and the step bonus for a criterion met. A forward with 450 weighed goals against a
// minimum of 300 has a ratio of 1.5 and gets 1 + 3 = 4 points; one with 310 goals gets just the 1.
int HallOfFameVote::NominationScore(const CHallOfFame& hall, const CPlayer& player,
                                    const CHallOfFame::Career& career, int& met)
{
    using namespace HallOfFameVoteLocal;
    met = 0;
    int points = 0;
    for (const Criterion& c : Criteria(hall, player, career))
    {
        if (!Meets(c))
            continue;
        ++met;
        points += 1 + NominationSteps(c);
    }
    return points;
}

// Unlike the nomination, meeting a criterion earns nothing by itself here: a ratio below 1.1 adds
// 0, so a nominee who barely meets the minimums can stand at a score of 0.
int HallOfFameVote::VoteScore(const CHallOfFame& hall, const CPlayer& player,
                              const CHallOfFame::Career& career)
{
    using namespace HallOfFameVoteLocal;
    int points = 0;
    for (const Criterion& c : Criteria(hall, player, career))
        if (Meets(c))
            points += VoteSteps(c);
    return points;
}

void HallOfFameVote::SelectNominees(CHallOfFame& hall)
{
    using namespace HallOfFameVoteLocal;
    // With another induction type nobody is nominated, and HoldVote inducts nobody either.
    if (hall.m_iInductionType != CHallOfFame::InductionAutomatic &&
        hall.m_iInductionType != CHallOfFame::InductionCommittee)
        return;
    const QDate today = WorldToday();
    QList<Ranked> candidates;
    // The position in the retired list serves as the player's id in the hall's lists and in the
    // stored votes.
    for (int i = 0; i < g_RetiredPlayers.size(); ++i)
    {
        CPlayer* p = g_RetiredPlayers.at(i);
        // A retirement without a date cannot have waited long enough.
        if (!p || !p->m_dRetiredDate.isValid() || hall.IsInducted(i))
            continue;
        // The years are counted as 365 days and must be exceeded: a wait of 3 years is still too
        // short at 1095 days and is over at 1096.
        if (p->m_dRetiredDate.daysTo(today) <= static_cast<qint64>(hall.m_iYearsRetired) * 365)
            continue;
        int met = 0;
        const int score = NominationScore(hall, *p, WeighCareer(*p), met);
        if (met >= hall.m_iMinimumCriteria)
            candidates.append({i, score, hall.m_hLastVotes.value(i)});
    }
    // Automatic induction has no limit on the number and no use for a ranking, so the candidates
    // go in unsorted and no nominees' story is posted.
    if (hall.m_iInductionType == CHallOfFame::InductionAutomatic)
    {
        for (const Ranked& r : candidates)
            hall.m_lNominees.append(r.id);
        return;
    }
    SortRanked(candidates);
    // The committee's size also limits the shortlist: a committee of 15 gets the best 15
    // candidates at most.
    for (const Ranked& r : candidates.mid(0, hall.m_iCommitteeSize))
        hall.m_lNominees.append(r.id);
    // The nominees are the world's news, not one league's: one story, however
    // many leagues are played.
    if (!hall.m_lNominees.isEmpty() && AnyActiveLeague())
        PostHallOfFameNomineesNews();
}

void HallOfFameVote::HoldVote(CHallOfFame& hall)
{
    using namespace HallOfFameVoteLocal;
    if (hall.m_iInductionType == CHallOfFame::InductionAutomatic)
    {
        for (int id : std::as_const(hall.m_lNominees))
        {
            // A nominee who is no longer in the retired list cannot be honoured.
            const CPlayer* player = DATABASE::GetRetiredPlayer(id);
            // Also passes over an id that stands in the list twice, as the first pass has already
            // inducted it.
            if (!player || hall.IsInducted(id))
                continue;
            hall.AddInductee(id);
            PostHallOfFameInductionNews(player);
        }
    }
    else if (hall.m_iInductionType == CHallOfFame::InductionCommittee)
    {
        QList<Ranked> ballot;
        for (int id : std::as_const(hall.m_lNominees))
            if (CPlayer* p = DATABASE::GetRetiredPlayer(id))
                ballot.append({id, VoteScore(hall, *p, WeighCareer(*p)), hall.m_hLastVotes.value(id)});
        // The order is set once for the whole vote: those ahead draw their votes first, and later
        // ballots keep the order even though the stored votes change.
        SortRanked(ballot);

        // Three quarters of the committee induct, and less than half drops a nominee. Both are cut
        // to whole numbers: a committee of 15 needs 11 votes to induct, and fewer than 7 drop.
        const int needed = hall.m_iCommitteeSize * 75 / 100;
        const int dropBelow = hall.m_iCommitteeSize * 50 / 100;
        int inducted = 0;
        // One turn is one ballot with the full committee's votes. It ends with one induction, with
        // nominees dropped, or with neither, which stops the vote; so the ballot shrinks on any
        // turn that goes on, and the loop ends.
        while (!ballot.isEmpty() && inducted < hall.m_iInducteesPerYear)
        {
            QList<int> votes;
            int remaining = hall.m_iCommitteeSize;
            for (const Ranked& r : ballot)
            {
                votes.append(BallotVotes(r.score, remaining));
                remaining -= votes.last();
            }
            // The votes nobody drew go to the leader, so the votes add up to the committee's size.
            // With 15 votes, draws of 10 and 4 leave 1 over, and the leader reaches the 11 needed.
            votes.first() += remaining;
            // Stored before anyone is removed, while ballot and votes still match by index. The
            // hall keeps these votes, so they also settle equal scores at a later nomination or
            // vote.
            for (qsizetype i = 0; i < ballot.size(); ++i)
                hall.m_hLastVotes.insert(ballot.at(i).id, votes.at(i));

            bool inductedNow = false;
            for (qsizetype i = 0; i < ballot.size(); ++i)
            {
                if (votes.at(i) < needed)
                    continue;
                const int id = ballot.at(i).id;
                hall.AddInductee(id);
                ++inducted;
                PostHallOfFameInductionNews(DATABASE::GetRetiredPlayer(id));
                ballot.removeAt(i);
                inductedNow = true;
                // One induction a ballot: the removal has shifted the indexes against votes, so
                // the rest must be voted on anew.
                break;
            }
            if (inductedNow)
                continue;
            const qsizetype before = ballot.size();
            // Runs from the back so that a removal leaves the indexes still to be checked matching
            // their votes.
            for (qsizetype i = ballot.size() - 1; i >= 0; --i)
                if (votes.at(i) < dropBelow)
                    ballot.removeAt(i);
            if (ballot.size() == before)
                break;
        }
    }
    // Emptied whatever the induction type, so nominees who were not chosen must be nominated again
    // next year.
    hall.m_lNominees.clear();
}

// Expects to be run day by day: the nomination happens just on its exact date. If that day is
// missed, the vote is still held, with whatever nominees the hall already has.
void HallOfFameVote::RunDay(CHallOfFame& hall, const QDate& today)
{
    using namespace HallOfFameVoteLocal;
    if (!hall.m_VoteDate.isValid() || !today.isValid())
        return;
    // A world that starts after this year's vote day (a new game opens in
    // August), or a run of days that skipped it, votes next year instead of never.
    while (hall.m_VoteDate < today)
        hall.m_VoteDate = hall.m_VoteDate.addYears(1);
    if (today == hall.m_VoteDate)
    {
        HoldVote(hall);
        hall.m_VoteDate = hall.m_VoteDate.addYears(1);
    }
    else if (today == hall.m_VoteDate.addDays(-kNominationDaysAhead))
    {
        SelectNominees(hall);
    }
}
