// Getting a draft ready: the class of players who may be chosen, the value
// of every pick, and the order in which the clubs choose, with the lottery
// among the clubs that missed the playoffs.
#include "core/transactions/CDraft.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CompetitionNews.h"
#include "core/news/RankingNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

#include <algorithm>
#include <array>

namespace DraftPrepareLocal
{
// How many prospects the networks and scouts name.
constexpr int kPreviewSize = 25;
// Players kept in an amateur class beyond the picks.
constexpr int kClassReserve = 300;

// The lottery's draw x (0 .. 1000) names the k-th best club outside the
// playoffs as winner: the upper bound of x for k = 1 .. 13; above the last
// bound nobody wins and the worst club keeps the first pick.
constexpr std::array<int, 13> kLotteryBounds = {5, 13, 24, 39, 60, 87, 123, 170, 232, 313, 420, 562, 750};

// Takes the head of the list as it stands, so callers sort first. A list shorter than n is
// returned whole.
QList<const CPlayer*> Best(QList<CPlayer*> players, int n)
{
    QList<const CPlayer*> out;
    for (int i = 0; i < players.size() && i < n; ++i)
        out.append(players.at(i));
    return out;
}

// Entries come in pairs with the club id first, hence the step of two. The second value of a pair
// is never compared, so a number there that happens to equal a club id does not match.
bool InRound(const QVector<int>& entries, int team)
{
    for (int i = 0; i < entries.size(); i += 2)
        if (entries.at(i) == team)
            return true;
    return false;
}

// Draws a position of n as trunc(u x n); the draw of exactly 1 takes the last.
int DrawPosition(int n)
{
    // With n = 4 a draw of 0.6 gives position 2, and a draw of 1 gives 4, lowered to 3. An empty
    // list would give -1, so n must be at least 1.
    const int position = static_cast<int>(g_Random.NextReal() * n);
    return std::min(position, n - 1);
}

bool IsGivenLeague(int league, int first, int second, int third)
{
    // The test for a negative id keeps a club without a league from matching an unused league
    // argument, which is also -1.
    return league >= 0 && (league == first || league == second || league == third);
}

// Appends every round of the clubs' order to the draft's, every second round
// reversed when the order alternates.
void AppendRounds(CDraft& draft, const QList<int>& clubs)
{
    // Clubs 7, 8, 9 over two alternating rounds give 7, 8, 9, 9, 8, 7; without alternation they
    // give 7, 8, 9, 7, 8, 9.
    for (int round = 0; round < draft.m_usRounds; ++round)
        for (int i = 0; i < clubs.size(); ++i)
            draft.m_vecOrder.append(draft.m_bAlternateOrder && round % 2 == 1 ? clubs.at(clubs.size() - 1 - i)
                                                                             : clubs.at(i));
}

QList<CTeam*> ActiveTeamsOf(int league)
{
    QList<CTeam*> out;
    for (CTeam* t : g_Teams)
        if (t && t->IsActive() && t->m_iLeagueId == league)
            out.append(t);
    return out;
}
} // namespace DraftPrepareLocal

int CDraft::LotteryPosition(int draw, int nonPlayoffTeams)
{
    using namespace DraftPrepareLocal;
    // The bounds rise, so the first one not below the draw decides. With 16 clubs a draw of 100
    // stops at the seventh bound, 123, and gives position 16 - 7 = 9. A draw of 800 passes them
    // all and gives -1. With 5 clubs the draw of 100 would give -2, which also means no winner.
    for (int k = 0; k < int(kLotteryBounds.size()); ++k)
        if (draw <= kLotteryBounds.at(k))
        {
            const int position = nonPlayoffTeams - (k + 1);
            return position >= 0 ? position : -1;
        }
    return -1;
}

void CDraft::PrepareDraftClass(int league, int secondLeague, int thirdLeague)
{
    using namespace DraftPrepareLocal;
    m_lstClass.clear();
    CLeague* main = DATABASE::GetLeague(league);
    if (!main)
        return;
    const CRules* rules = DATABASE::GetLeagueRules(main);

    if (m_bInitialDraft)
    {
        m_usPicksPerRound = main->CountTeams(-1, -1);
        const int season = CPerson::CurrentSeason();
        for (CPlayer* p : g_Players)
        {
            // Free means that neither a franchise nor a team has him.
            if (!p || p->m_bInactive || p->m_bRetired || p->GetFranchiseTeamId() >= 0 || p->GetTeamId() >= 0)
                continue;
            const int age = p->GetAgeInSeason(season);
            // Without a rules record no age limit applies.
            if (rules && (age < rules->GetMinAge() || age > rules->GetMaxAge()))
                continue;
            m_lstClass.append(p);
        }
        SortPlayers(m_lstClass, ComparePlayerOverallDesc);
        PostZevRankingNews(main, GetName(), Best(m_lstClass, kPreviewSize));
        return;
    }

    if (m_bExpansionDraft)
    {
        // The established clubs give up their unprotected players.
        for (CPlayer* p : g_Players)
        {
            if (!p || p->m_bRetired)
                continue;
            const CTeam* owner = DATABASE::GetTeam(p->GetFranchiseTeamId());
            // Group one's minimum is the only age limit in an expansion draft; its maximum and the
            // nation and region rules are not consulted.
            if (!owner || owner->m_iLeagueId != league || owner->m_bExpansionClub || p->GetAge() < m_iMinAgeOne ||
                owner->IsPlayerProtected(p))
                continue;
            m_lstClass.append(p);
        }
        // The league's human managers look the pool over once for every new
        // club a human manager runs.
        for (const CTeam* t : g_Teams)
            if (t && t->IsActive() && t->m_bHumanManaged && t->m_bExpansionClub)
                for (CPlayer* p : std::as_const(m_lstClass))
                    main->GenerateScoutReportsForPlayer(p);
        // The picks per round are not set here: SetDraftOrder takes them from the number of new
        // clubs.
        return;
    }

    // Amateur draft.
    QList<CLeague*> leagues = {main};
    for (int other : {secondLeague, thirdLeague})
        if (CLeague* l = DATABASE::GetLeague(other))
            leagues.append(l);
    // A shared draft gives every league's clubs a pick, so the counts add up.
    m_usPicksPerRound = 0;
    for (const CLeague* l : std::as_const(leagues))
        m_usPicksPerRound += l->CountTeams(-1, -1);
    for (CPlayer* p : g_Players)
    {
        // A player of unknown nation is dropped here because a group open to any nation would
        // otherwise let him in.
        if (!p || p->m_bRetired || p->m_bInactive || p->GetNationId() == kAnyNation)
            continue;
        if (!IsOpenToLeagues(*p, leagues))
            continue;
        if (m_usJuniorPath != 0 && p->m_iJuniorPath != m_usJuniorPath)
            continue;
        const bool groupOne = IsNationRegionEligible(p, 1) && IsAgeEligible(p, 1);
        const bool groupTwo = m_bUseGroupTwo && IsNationRegionEligible(p, 2) && IsAgeEligible(p, 2);
        if (groupOne || groupTwo)
            m_lstClass.append(p);
    }
    // The sort has to come before the cut so that the lowest rated fall out. Seven rounds of 30
    // picks make 210, so at most 510 players stay.
    const int total = m_usRounds * m_usPicksPerRound;
    SortPlayers(m_lstClass, ComparePlayerOverallDesc);
    if (m_lstClass.size() > total + kClassReserve)
        m_lstClass.resize(total + kClassReserve);

    for (CTeam* team : g_Teams)
    {
        if (!team || !team->IsActive() || !team->m_bHumanManaged)
            continue;
        if (IsGivenLeague(team->m_iLeagueId, league, secondLeague, thirdLeague))
            for (CPlayer* p : std::as_const(m_lstClass))
            {
                for (CLeague* l : std::as_const(leagues))
                    l->GenerateScoutReportsForPlayer(p);
                // The score holds this one club's view of the player, and the next managed club
                // overwrites it.
                p->m_dRankingScore = p->GetPotentialAsSeenBy(team, nullptr);
            }
        // The pass for an earlier club leaves the list in ranking-score order, so the overall
        // order is restored before its head goes into the news.
        SortPlayers(m_lstClass, ComparePlayerOverallDesc);
        for (const CLeague* l : std::as_const(leagues))
            PostZevRankingNews(l, GetName(), Best(m_lstClass, kPreviewSize));

        // The assistant coach stands in when the club has no scout.
        int scoutId = team->GetBestScoutIndex(false);
        if (scoutId < 0)
            scoutId = team->GetAssistantCoachIndex();
        const CPersonnel* scout = DATABASE::GetPersonnel(scoutId);
        SortPlayers(m_lstClass, ComparePlayerRankingScoreDesc);
        const CPersonnel* manager = DATABASE::GetPersonnel(team->GetManagerIndex());
        const CTeam* managed = manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
        if (scout && managed && IsGivenLeague(managed->m_iLeagueId, league, secondLeague, thirdLeague))
            PostProspectRankingNews(managed->GetLeague(), managed, scout, GetName(),
                                    Best(m_lstClass, kPreviewSize));
    }
    // This comes last because the loop above can leave the scores and the order of the class as
    // one manager's club sees them; both are set anew here.
    SetPickValues();
}

void CDraft::SetPickValues()
{
    m_lstPickValues.clear();
    for (CPlayer* p : std::as_const(m_lstClass))
    {
        // The sort and the pick values below both read the ranking score, so it is loaded from the
        // draft value first.
        p->CalcAbilityOrPotential(true, true);
        p->m_dRankingScore = p->m_dDraftValue;
    }
    SortPlayers(m_lstClass, ComparePlayerRankingScoreDesc);
    const int picks = m_usRounds * m_usPicksPerRound;
    // A pick is worth 98 percent of the player at the same place in the class: a score of 50 at
    // the top makes the first pick worth 49. Picks beyond the end of the class get 0, which keeps
    // one value per pick.
    for (int i = 0; i < picks; ++i)
        m_lstPickValues.append(i < m_lstClass.size() ? 0.98 * m_lstClass.at(i)->m_dRankingScore : 0.0);
}

void CDraft::SetDraftOrder(int league, int secondLeague, int thirdLeague, bool useLastSeason)
{
    using namespace DraftPrepareLocal;
    // The old order goes before the league is looked up, so an unknown league leaves an empty
    // order.
    m_vecOrder.clear();
    CLeague* main = DATABASE::GetLeague(league);
    if (!main)
        return;
    // The draft room opens on the morrow with the class as it stands then.
    DropClosedFromClass();

    if (m_bInitialDraft)
    {
        QList<CTeam*> remaining;
        for (CTeam* t : g_Teams)
            if (t && t->m_iLeagueId == league)
                remaining.append(t);
        QList<int> shuffled;
        // Each draw takes the club out of the list, so every club gets exactly one place.
        while (!remaining.isEmpty())
            shuffled.append(remaining.takeAt(DrawPosition(remaining.size()))->m_iId);
        AppendRounds(*this, shuffled);
        return;
    }
    if (m_bExpansionDraft)
    {
        // Only the new clubs pick, in list order (every second round reversed
        // when the order alternates).
        QList<int> newClubs;
        for (const CTeam* t : ActiveTeamsOf(league))
            if (t->m_bExpansionClub)
                newClubs.append(t->m_iId);
        // Counted from the same list that fills the order, so that round x picks per round + pick
        // finds the right entry.
        m_usPicksPerRound = static_cast<uint16_t>(newClubs.size());
        AppendRounds(*this, newClubs);
        return;
    }

    QList<CTeam*> teams;
    if (!DATABASE::GetLeague(secondLeague))
    {
        main->CalculateStandingPositions(-1, -1, 1, useLastSeason);
        teams = ActiveTeamsOf(league);
    }
    else
    {
        teams = ActiveTeamsOf(league);
        teams += ActiveTeamsOf(secondLeague);
        if (DATABASE::GetLeague(thirdLeague))
            teams += ActiveTeamsOf(thirdLeague);
    }
    std::stable_sort(teams.begin(), teams.end(),
                     useLastSeason ? CompareTeamLastSeasonStandings : CompareTeamStandings);
    // The sort puts the best club first, and the reversal also turns round clubs that tie: they
    // end up in reverse list order.
    const QList<CTeam*> worstFirst(teams.rbegin(), teams.rend());

    int lotteryWinner = -1;
    QList<int> firstRound;
    // Looked up for order type 1 only. A null sends the draft to the standings branch, so the
    // lottery code can use the pointer without a test.
    const CTournament* playoffs = m_usOrderType == 1 ? main->GetPlayoffs(false) : nullptr;
    if (m_usOrderType == 0 || (m_usOrderType == 1 && !playoffs))
    {
        // A lottery without playoffs to tell who missed them falls back on
        // the standings, so that the draft still has an order.
        for (const CTeam* t : worstFirst)
            firstRound.append(t->m_iId);
    }
    else if (m_usOrderType == 1)
    {
        const int lastSeason = CPerson::CurrentYear() - 1;
        auto lastSeasonEntry = [&](const CTeam* t) { return t->FindHistoryEntry(lastSeason); };
        // A club without a history entry for last season counts as having missed the playoffs. For
        // the current season all four rounds are searched, which also finds a club that entered
        // after the first.
        auto inPlayoffs = [&](const CTeam* t)
        {
            if (useLastSeason)
            {
                const CTeamHistoryEntry* e = lastSeasonEntry(t);
                return e && e->m_bMadePlayoffs;
            }
            return InRound(playoffs->m_vRoundOfSixteen, t->m_iId) ||
                   InRound(playoffs->m_vQuarterfinals, t->m_iId) ||
                   InRound(playoffs->m_vSemifinals, t->m_iId) || InRound(playoffs->m_vFinal, t->m_iId);
        };
        for (const CTeam* t : worstFirst)
            if (!inPlayoffs(t))
                firstRound.append(t->m_iId);
        // The count and the draw come before the playoff clubs are appended, so only a club that
        // missed the playoffs can win. The list is worst first, as LotteryPosition expects.
        const int n = firstRound.size();
        const int position = LotteryPosition(static_cast<int>(g_Random.NextReal() * 1000), n);

        if (useLastSeason)
        {
            // Two passes put the other playoff clubs first, worst to best, and the champion behind
            // them.
            for (bool champions : {false, true})
                for (const CTeam* t : worstFirst)
                    if (const CTeamHistoryEntry* e = lastSeasonEntry(t);
                        e && e->m_bMadePlayoffs && e->m_bChampion == champions)
                        firstRound.append(t->m_iId);
        }
        else
        {
            // By the round each club went out in, then the runner-up and the
            // winner; an undecided final has no winner to append.
            const int winner = playoffs->GetWinnerId(false);
            const QVector<int>* rounds[] = {&playoffs->m_vRoundOfSixteen, &playoffs->m_vQuarterfinals,
                                            &playoffs->m_vSemifinals, &playoffs->m_vFinal};
            // A club is added in the last round it appears in: one found in the quarterfinals but
            // not in the semifinals comes in at r = 1. The test for r == 3 comes first so that no
            // round after the final is looked up. While the final is undecided both finalists are
            // added there.
            for (int r = 0; r < 4; ++r)
                for (const CTeam* t : worstFirst)
                    if (InRound(*rounds[r], t->m_iId) && (r == 3 || !InRound(*rounds[r + 1], t->m_iId)) &&
                        (r < 3 || t->m_iId != winner))
                        firstRound.append(t->m_iId);
            if (DATABASE::GetTeam(winner))
                firstRound.append(winner);
        }
        // Winning moves a club up in the first round only, so later rounds need the order from
        // before. If position 2 wins in 4, 9, 2, 6, round one runs 2, 4, 9, 6 and the others keep
        // 4, 9, 2, 6.
        const QList<int> beforeLottery = firstRound;
        if (position >= 0)
        {
            lotteryWinner = firstRound.takeAt(position);
            firstRound.prepend(lotteryWinner);
        }
        m_vecOrder += QVector<int>(firstRound.begin(), firstRound.end());
        for (int round = 1; round < m_usRounds; ++round)
            m_vecOrder += QVector<int>(beforeLottery.begin(), beforeLottery.end());
        // Emptied because all rounds are in the order by now; the append below would add them a
        // second time.
        firstRound.clear();
    }
    if (!firstRound.isEmpty())
        for (int round = 0; round < m_usRounds; ++round)
            m_vecOrder += QVector<int>(firstRound.begin(), firstRound.end());

    // The winner is still -1 when the standings alone set the order or the draw named nobody.
    PostDraftOrderNews(main, this, lotteryWinner);
    for (int other : {secondLeague, thirdLeague})
        if (const CLeague* l = DATABASE::GetLeague(other))
            PostDraftOrderNews(l, this, lotteryWinner);
}
