// The season's winner of a league award, by the award's type: statistic
// leaders, most valuable player, playoff most valuable player (a small ballot),
// best goalie, defenceman and defensive forward, general manager of the year
// and the goalie of the club that let in the fewest goals.
#include "core/league/CAward.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/AwardNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

#include <algorithm>

namespace CAwardWinnersLocal
{
constexpr int kLeagueLineKind = 1;
constexpr int kPlayoffLineKind = 5;
constexpr int kGeneralManagerRole = 1;

// What the award decides: a player, or for the executive's award a staff member.
struct Winner
{
    // At most one of player and staff is set. Both null means nobody won, and DetermineWinners
    // then files nothing.
    CPlayer* player = nullptr;
    CPersonnel* staff = nullptr;
    CTeam* team = nullptr;
};

// Takes null, so a search that found nobody can be passed straight in and gives an empty Winner.
// The club is the one he belongs to at the moment of the call.
Winner PlayerWinner(CPlayer* player)
{
    return {player, nullptr, player ? DATABASE::GetTeam(player->m_iTeamId) : nullptr};
}

// The players of the world's list who have a line of this season in the league.
QList<CPlayer*> PlayersWhoPlayed(int league, int season)
{
    QList<CPlayer*> out;
    // The list can hold empty places, hence the null check. The world's order is kept, and it
    // decides ties in HighestScore.
    for (CPlayer* p : g_Players)
        if (p && !p->m_bInactive && p->HasPlayedInLeague(league, season))
            out.append(p);
    return out;
}

// His league games of this season, one entry a game, into his totals: the
// entries keep the shot counts on and off the ice that the season lines do not.
void SumSeasonGames(CPlayer& p, int league, int season)
{
    // The totals live on the player and AddGameEntry adds to them, so both are cleared first.
    // Whatever an earlier sum left there is lost, and callers must read the result before the next
    // sum.
    p.SkaterTotals().Clear();
    p.GoalieTotals().Clear();
    for (const CSkaterGameEntry& e : p.m_lSkaterGameEntries)
        if (e.m_iSeason == season && e.m_iLeagueId == league && e.m_iKind == kLeagueLineKind)
            p.SkaterTotals().AddGameEntry(e);
    for (const CGoalieGameEntry& e : p.m_lGoalieGameEntries)
        if (e.m_iSeason == season && e.m_iLeagueId == league && e.m_iKind == kLeagueLineKind)
            p.GoalieTotals().AddGameEntry(e);
}

// The share of the season a player took part in; 0 when the rules give the
// season no games, so that the share adds nothing rather than dividing by 0.
double SeasonShare(int games, int seasonGames)
{
    return seasonGames > 0 ? static_cast<double>(games) / seasonGames : 0.0;
}

int Attribute(const CPlayer& p, int attribute)
{
    return p.m_aAttributes[attribute];
}

// The first player of the list sorted by the scratch values, greatest first.
CPlayer* FirstByScratch(QList<CPlayer*> list)
{
    // The list is taken by value, so the caller's own order stays as it was. Callers set
    // m_iSortValue and m_iSecondSortValue of each entry beforehand, since leftovers from another
    // sort would otherwise decide the order.
    SortPlayers(list, ComparePlayerSortValueDesc);
    return list.isEmpty() ? nullptr : list.first();
}

CPlayer* FirstLeader(CLeague& league, int code)
{
    QList<CPlayer*> leaders;
    league.GetLeaders(leaders, code, false, 0, 0, 1);
    return leaders.isEmpty() ? nullptr : leaders.first();
}

// The highest positive score of the list wins; an equal score keeps the player
// met first.
template <class Score> CPlayer* HighestScore(const QList<CPlayer*>& players, Score&& score)
{
    CPlayer* best = nullptr;
    // Starting from 0 with a strict comparison means a score of 0 or less never wins. Scores of 0,
    // 12.5 and 12.5 give the second player; if no score is positive the result is null.
    double bestScore = 0;
    for (CPlayer* p : players)
    {
        const double s = score(*p);
        if (s > bestScore)
        {
            best = p;
            bestScore = s;
        }
    }
    return best;
}

Winner MostValuable(CLeague& league, int season, int seasonGames)
{
    // Skaters and goalies compete in one list, so their two formulas are weighed directly against
    // each other.
    return PlayerWinner(HighestScore(
        PlayersWhoPlayed(league.GetId(), season),
        [&](CPlayer& p)
        {
            SumSeasonGames(p, league.GetId(), season);
            if (p.IsSkater())
            {
                const CSkaterTotals& t = p.SkaterTotals();
                // With 82 season games, 60 points in 41 games, ability 4 and a relative Corsi of
                // 30 give 60 + 0.5 * 4 * 5 + min(30, 24.6) = 94.6. The cap works only upwards: a
                // negative Corsi counts in full.
                return t.m_iPoints + SeasonShare(t.m_iGamesPlayed, seasonGames) * p.m_dAbility * 5 +
                       std::min(t.m_dCorsiRelative, 0.3 * seasonGames);
            }
            const CGoalieTotals& t = p.GoalieTotals();
            // With 82 season games, 30 wins in 41 games, ability 4 and 5 shutouts give 60 + 10 + 5
            // = 75.
            return 2.0 * t.m_iWins + SeasonShare(t.m_iGamesPlayed, seasonGames) * p.m_dAbility * 5 +
                   t.m_iShutouts;
        }));
}

Winner PlayoffMostValuable(CLeague& league, int season)
{
    const CTournament* playoffs = league.GetPlayoffs(false);
    if (!playoffs)
        return {};
    const int finalists[2] = {playoffs->GetPairing(0, 0), playoffs->GetPairing(0, 1)};
    QList<CPlayer*> skaters;
    QList<CPlayer*> goalies;
    for (CPlayer* p : PlayersWhoPlayed(league.GetId(), season))
    {
        // Only men now with one of the two finalists go on. The test for a negative club comes
        // first, so that a player without a club cannot match a negative finalist id.
        if (p->m_iTeamId < 0 || (p->m_iTeamId != finalists[0] && p->m_iTeamId != finalists[1]))
            continue;
        p->m_iSecondSortValue = 0;
        if (p->IsSkater())
        {
            p->SumSkaterStats(season, -1, -1, kPlayoffLineKind, playoffs->GetId());
            p->m_iSortValue = p->SkaterTotals().m_iPoints;
            // A skater without a playoff point, like a goalie without a win below, stays off the
            // ballot.
            if (p->m_iSortValue > 0)
                skaters.append(p);
        }
        else
        {
            p->SumGoalieStats(season, -1, -1, kPlayoffLineKind, playoffs->GetId());
            p->m_iSortValue = p->GoalieTotals().m_iWins;
            if (p->m_iSortValue > 0)
                goalies.append(p);
        }
    }
    // Both lists must be in order before the ballot is filled, because the loops below take the
    // first men who fit.
    SortPlayers(skaters, ComparePlayerSortValueDesc);
    SortPlayers(goalies, ComparePlayerSortValueDesc);

    // Three forwards and two defencemen of the finalists, then their two best
    // goalies; the draw stands for the voters' own view of the series.
    QList<CPlayer*> ballot;
    int forwards = 0;
    int defencemen = 0;
    for (CPlayer* p : skaters)
    {
        // Stops once both quotas are full. With too few candidates the walk runs to the end of the
        // list and the ballot is simply shorter.
        if (forwards == 3 && defencemen == 2)
            break;
        const bool defenceman = p->IsDefenceman();
        if (defenceman ? defencemen == 2 : forwards == 3)
            continue;
        const double weight = defenceman ? 1.3 : 1.0;
        // With a draw of 0.5, a defenceman with 20 points gets 26 + 1 + 3 = 30 and a forward with
        // 24 points gets 24 + 1 + 3 = 28. The skaters are already sorted, so overwriting the value
        // here does not change the order of the walk.
        p->m_iSortValue = static_cast<int>(p->m_iSortValue * weight + 1 + g_Random.NextReal() * 6);
        (defenceman ? defencemen : forwards) += 1;
        ballot.append(p);
    }
    for (int i = 0; i < std::min<qsizetype>(2, goalies.size()); ++i)
    {
        CPlayer* g = goalies.at(i);
        // With a draw of 0.5, 16 wins and 4 shutouts give 16 + 4 + 1 + 3 = 24, on the same scale
        // as the skaters' values.
        g->m_iSortValue =
            static_cast<int>(g->m_iSortValue + g->GoalieTotals().m_iShutouts + 1 + g_Random.NextReal() * 6);
        ballot.append(g);
    }
    // The ballot is sorted again because the weights and draws have changed the values. An empty
    // ballot gives no winner.
    return PlayerWinner(FirstByScratch(ballot));
}

Winner BestGoalie(CLeague& league, int season)
{
    QList<CPlayer*> goalies;
    for (CPlayer* p : PlayersWhoPlayed(league.GetId(), season))
        if (!p->IsSkater())
            goalies.append(p);
    return PlayerWinner(HighestScore(goalies,
                                     [&](CPlayer& p)
                                     {
                                         p.SumGoalieStats(season, league.GetId(), -1, kLeagueLineKind, -1);
                                         const CGoalieTotals& t = p.GoalieTotals();
                                         // 40 wins, 6 shutouts, ability 5 and an average of 2.5
                                         // give 4 + 6 + 5 - 2.5 = 12.5. Dividing by 10.0 keeps the
                                         // fraction, so single wins still count.
                                         return t.m_iWins / 10.0 + t.m_iShutouts + p.m_dAbility -
                                                t.m_dGoalsAgainstAverage;
                                     }));
}

Winner BestDefenceman(CLeague& league, int season)
{
    QList<CPlayer*> candidates;
    for (CPlayer* p : PlayersWhoPlayed(league.GetId(), season))
    {
        if (!p->IsDefenceman())
            continue;
        p->SumSkaterStats(season, league.GetId(), -1, kLeagueLineKind, -1);
        const CSkaterTotals& t = p->SkaterTotals();
        // 50 points, a plus-minus of 10 and four attributes of 15 give 50 + 10 + 60 = 120. The
        // winner is the first after sorting, so unlike in HighestScore a value of 0 or less can
        // still win.
        p->m_iSortValue = t.m_iPoints + t.m_iPlusMinus + Attribute(*p, CPlayer::AttrPositioning) +
                          Attribute(*p, CPlayer::AttrChecking) + Attribute(*p, CPlayer::AttrDefensiveRead) +
                          Attribute(*p, CPlayer::AttrShotBlocking);
        p->m_iSecondSortValue = 0;
        candidates.append(p);
    }
    return PlayerWinner(FirstByScratch(candidates));
}

Winner DefensiveForward(CLeague& league, int season, int seasonGames)
{
    QList<CPlayer*> candidates;
    for (CPlayer* p : PlayersWhoPlayed(league.GetId(), season))
    {
        if (!p->IsForward())
            continue;
        SumSeasonGames(*p, league.GetId(), season);
        const CSkaterTotals& t = p->SkaterTotals();
        // Only a forward who played the whole season gets credit for his defensive play.
        const int share = seasonGames > 0 ? t.m_iGamesPlayed / seasonGames : 0;
        // The share above is a whole-number division: 82 games of 82 give 1, but 81 give 0 and
        // wipe out this sum.
        const int defence = Attribute(*p, CPlayer::AttrChecking) + Attribute(*p, CPlayer::AttrPositioning) +
                            Attribute(*p, CPlayer::AttrPokechecking) +
                            Attribute(*p, CPlayer::AttrDefensiveRead);
        // A defence of 60 with share 1, 40 points, a plus-minus of 11, 2 short-handed goals and 1
        // short-handed assist give 60 + 10 + 5 + 4 + 1 = 80; with share 0 the same man gets 20.
        // The divisions drop the fraction.
        p->m_iSortValue = defence * share + t.m_iPoints / 4 + t.m_iPlusMinus / 2 + 2 * t.m_iShortHandedGoals +
                          t.m_iShortHandedAssists;
        p->m_iSecondSortValue = 0;
        candidates.append(p);
    }
    return PlayerWinner(FirstByScratch(candidates));
}

Winner GeneralManager(CLeague& league, int season)
{
    const CTournament* playoffs = league.GetPlayoffs(false);
    Winner best;
    // Only a score above 0 can win, so a manager whose club fell back with no playoff credit to
    // make up for it is out. Equal scores keep the one met first.
    int bestScore = 0;
    for (CPersonnel* staff : g_Personnel)
    {
        if (!staff || staff->m_iRole != kGeneralManagerRole)
            continue;
        CTeam* team = DATABASE::GetTeam(staff->m_iTeamId);
        if (!team || team->GetLeagueId() != league.GetId())
            continue;
        const CTeamHistoryEntry* last = team->FindHistoryEntry(season - 1);
        const CStaffSeasonLine* line =
            staff->FindSeasonLine(league.GetId(), -1, team->m_iId, kLeagueLineKind, season);
        // A manager needs a line of this season with his present club; without one he is not
        // considered.
        if (!line)
            continue;
        // The score is the gain over last season. 100 points after 85, a playoff place and 2 round
        // wins give 15 + 10 + 4 = 29. A club with no entry for last season counts as having had 0,
        // so all its points are gain.
        int score = line->m_iPoints - (last ? last->m_iPoints : 0);
        if (playoffs)
        {
            if (playoffs->IsParticipant(team->m_iId))
                score += 10;
            score += 2 * playoffs->CountRoundWins(team->m_iId);
        }
        if (score > bestScore)
        {
            bestScore = score;
            best = {nullptr, staff, team};
        }
    }
    return best;
}

Winner FewestGoalsAgainst(CLeague& league, int season)
{
    QList<CTeam*> teams;
    league.GetActiveTeams(teams);
    CTeam* best = nullptr;
    // The strict comparison keeps the earlier club when two let in equally many goals.
    for (CTeam* team : teams)
        if (!best || team->m_currentSeason.m_iCount[CStandingRecord::GoalsAgainst] <
                         best->m_currentSeason.m_iCount[CStandingRecord::GoalsAgainst])
            best = team;
    if (!best)
        return {};
    QList<CPlayer*> goalies;
    for (CPlayer* p : g_Players)
    {
        // Goalies are chosen by their present club, and nothing here asks whether they played this
        // season.
        if (!p || p->m_bInactive || p->IsSkater() || p->m_iTeamId != best->m_iId)
            continue;
        p->SumGoalieStats(season, league.GetId(), -1, kLeagueLineKind, -1);
        // The award goes to the club's goalie with the most games, whatever his own goals against.
        p->m_iSortValue = p->GoalieTotals().m_iGamesPlayed;
        p->m_iSecondSortValue = 0;
        goalies.append(p);
    }
    return PlayerWinner(FirstByScratch(goalies));
}

Winner BestSavePercentage(CLeague& league)
{
    QList<CPlayer*> leaders;
    league.GetLeaders(leaders, 605, false, 0, 0, 1);
    // The leaders are put in order of save percentage before the first is taken, replacing the
    // order GetLeaders gave them.
    SortPlayers(leaders, ComparePlayerSavePercentageDesc);
    return PlayerWinner(leaders.isEmpty() ? nullptr : leaders.first());
}

Winner FindWinner(const CAward& award, CLeague& league)
{
    const int season = CPlayer::CurrentSeason();
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    // A league without rules counts as having 0 games; the formulas that divide by this number
    // test for that first.
    const int seasonGames = rules ? rules->GetRegularSeasonGames() : 0;
    switch (award.m_iType)
    {
    case CAward::TypeMostValuable:
        return MostValuable(league, season, seasonGames);
    case CAward::TypePlayoffMostValuable:
        return PlayoffMostValuable(league, season);
    case CAward::TypeBestGoalie:
        return BestGoalie(league, season);
    case CAward::TypeBestDefenceman:
        return BestDefenceman(league, season);
    case CAward::TypeGeneralManager:
        return GeneralManager(league, season);
    case CAward::TypeDefensiveForward:
        return DefensiveForward(league, season, seasonGames);
    case CAward::TypeMostGoals:
        return PlayerWinner(FirstLeader(league, 518));
    case CAward::TypeMostPoints:
        return PlayerWinner(FirstLeader(league, 521));
    case CAward::TypeBestPlusMinus:
        return PlayerWinner(FirstLeader(league, 510));
    case CAward::TypeSavePercentage:
        return BestSavePercentage(league);
    case CAward::TypeFewestGoalsAgainst:
        return FewestGoalsAgainst(league, season);
    default: // the league's own choice, and unknown types
        return {};
    }
}
} // namespace CAwardWinnersLocal

// Finds this award's winner, files him and posts the news. A null league, an award without a rule
// in FindWinner or a search that found nobody leaves the award untouched.
void CAward::DetermineWinners(CLeague* league)
{
    if (!league)
        return;
    // Winner has to tell player from staff member, because the award is filed with a bare id that
    // comes from whichever of the two is set.
    const CAwardWinnersLocal::Winner winner = CAwardWinnersLocal::FindWinner(*this, *league);
    if (!winner.player && !winner.staff)
        return;
    // The season an award is filed under is the one that began the year before.
    AddWinner(CPerson::CurrentYear() - 1, winner.player ? winner.player->m_iId : winner.staff->m_iId);
    PostAwardWinnerNews(this, winner.player, winner.team, league, winner.staff);
}
