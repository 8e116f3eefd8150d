// The club's protection list before an expansion draft: the players the new
// clubs may not take.
#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/transactions/CDraft.h"

#include <algorithm>
#include <functional>

namespace CTeamProtectionLocal
{
// The organisation's players the test picks, ranked by what the club sees in
// them: mostly their ability, nearly all of their room to grow.
QList<CPlayer*> RankedCandidates(const CTeam& team, int minimumAge,
                                 const std::function<bool(const CPlayer*)>& test)
{
    QList<CPlayer*> candidates;
    for (CPlayer* p : team.m_lPlayers)
    {
        // The test comes last, so it is only handed players that exist, are not retired and are
        // old enough.
        if (!p || p->m_bRetired || p->GetAge() < minimumAge || !test(p))
            continue;
        const double ability = p->GetAbilityAsSeenBy(&team, nullptr);
        // Ability 10 and potential 15 score 10 + 0.9 * 5 = 14.5. The score is stored on the player
        // because the sort below compares that field, and a later ranking overwrites it.
        p->m_dRankingScore = ability + 0.9 * (p->GetPotentialAsSeenBy(&team, nullptr) - ability);
        candidates.append(p);
    }
    SortPlayers(candidates, ComparePlayerRankingScoreDesc);
    return candidates;
}

// A ranking shorter than the count is taken whole, and a count of 0 adds nobody.
void AppendFirst(QList<CPlayer*>& list, const QList<CPlayer*>& ranked, int count)
{
    for (int i = 0; i < count && i < ranked.size(); ++i)
        list.append(ranked.at(i));
}

bool IsGoalie(const CPlayer* p)
{
    return p->GetBestPosition() == 0;
}
} // namespace CTeamProtectionLocal

void CTeam::UnprotectPlayer(const CPlayer* player)
{
    const qsizetype i = m_lProtectedList.indexOf(player);
    if (i >= 0)
        m_lProtectedList.removeAt(i);
}

// Works in two modes: a first call rebuilds the whole list from the draft's quotas, while
// re-protection adds at most one player to the list as it stands.
void CTeam::KiSetProtectedList(CDraft* draft, bool reprotect)
{
    using namespace CTeamProtectionLocal;
    if (!draft)
        return;
    const int minimumAge = draft->m_iMinAgeOne;
    if (!reprotect)
    {
        m_lProtectedList.clear();
        AppendFirst(m_lProtectedList, RankedCandidates(*this, minimumAge, IsGoalie),
                    draft->m_usProtectGoalies);
        // A quota for skaters as a whole takes precedence; the separate defence and forward quotas
        // are read only when it is 0.
        if (draft->m_usProtectSkaters > 0)
        {
            AppendFirst(m_lProtectedList,
                        RankedCandidates(*this, minimumAge, [](const CPlayer* p) { return !IsGoalie(p); }),
                        draft->m_usProtectSkaters);
            return;
        }
        // A player without a position rating is protected as a defenceman.
        AppendFirst(m_lProtectedList,
                    RankedCandidates(*this, minimumAge,
                                     [](const CPlayer* p)
                                     { return p->GetBestPosition() < 3 && !IsGoalie(p); }),
                    draft->m_usProtectDefence);
        AppendFirst(
            m_lProtectedList,
            RankedCandidates(*this, minimumAge, [](const CPlayer* p) { return p->GetBestPosition() >= 3; }),
            draft->m_usProtectForwards);
        return;
    }

    // Re-protection is the rule of the 1967 expansion only.
    if (draft->m_usYear != 1967)
        return;
    // Round 1 re-protects a goalie, rounds 2 and 6 to 19 a skater; in the other rounds the list
    // stays as it is.
    const int round = draft->GetCurrentRound();
    bool goalies = false;
    if (round == 1)
        goalies = true;
    else if (!(round == 2 || (round >= 6 && round <= 19)))
        return;
    const auto inGroup = [goalies](const CPlayer* p) { return IsGoalie(p) == goalies; };
    const int protectedInGroup =
        static_cast<int>(std::count_if(m_lProtectedList.begin(), m_lProtectedList.end(), inGroup));
    // The limit counts players of the group already on the list, those from the first protection
    // included. With a limit of 3 and three protected, nothing is added.
    const int limit = goalies ? draft->m_usReprotectGoalies : draft->m_usReprotectSkaters;
    if (protectedInGroup >= limit)
        return;
    // Players already protected are left out by id, so the best of the rest comes first and nobody
    // is listed twice.
    const QList<CPlayer*> ranked = RankedCandidates(
        *this, minimumAge,
        [this, &inGroup](const CPlayer* p)
        {
            return inGroup(p) && std::none_of(m_lProtectedList.begin(), m_lProtectedList.end(),
                                              [p](const CPlayer* q) { return q && q->m_iId == p->m_iId; });
        });
    if (ranked.isEmpty())
        return;
    CPlayer* chosen = ranked.first();
    m_lProtectedList.append(chosen);
    // The chosen player must also leave the draft's class, or he would be protected and still be
    // listed there. He may not be in it, in which case only the protection list changes.
    QList<CPlayer*>& available = draft->m_lstClass;
    const auto it = std::find_if(available.begin(), available.end(),
                                 [chosen](const CPlayer* p) { return p && p->m_iId == chosen->m_iId; });
    if (it != available.end())
        available.erase(it);
}
