/*
 * Keeps a club's protected list within the draft's limits. Check compares the count of the
 * player's group with the limits of the set in force and words the refusal; Execute, Unprotect and
 * AskAssistant change the list and report it. The draft's first set of limits also picks the
 * scheme, which decides whether players are counted together, as goalies and skaters, or in three
 * groups. Counts are taken from the list on each call, so no total has to be kept in step.
 */
#include "core/transactions/ProtectedLists.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/world/WorldChange.h"

namespace ProtectedListsLocal
{
// One classification for the counts, the limits and the candidate: his best
// position (0 goalie, 1 and 2 defence, 3 to 5 forward).
enum class Group
{
    Goalie,
    Defence,
    Forward
};
Group GroupOf(const CPlayer& player)
{
    const int best = player.GetBestPosition();
    return best == 0 ? Group::Goalie : best <= 2 ? Group::Defence : Group::Forward;
}

// The candidate's group as the scheme counts it: how many of it are
// protected, its limits in the two sets and the refusal that names it.
struct GroupLimit
{
    int count = 0;
    int first = 0;
    int second = 0;
    const char* refusal = nullptr;
};

// Needs club, draft and player; Check tests them before calling.
GroupLimit LimitOf(const ProtectedLists::Move& m)
{
    using namespace ProtectedLists;
    const Counts c = Count(*m.club);
    const Limits one = FirstSet(*m.draft);
    const Limits two = SecondSet(*m.draft);
    const Scheme scheme = SchemeOf(*m.draft);
    const Group group = GroupOf(*m.player);
    // Under one common limit the skaters field carries the limit for everybody, goalies included,
    // so this case must come before the split by group.
    if (scheme == Scheme::Total)
        return {c.goalies + c.defence + c.forwards, one.skaters, two.skaters, "Already %1 Player(s) protected!"};
    if (group == Group::Goalie)
        return {c.goalies, one.goalies, two.goalies, "Already %1 Goalie(s) protected!"};
    if (scheme == Scheme::GoaliesSkaters)
        return {c.defence + c.forwards, one.skaters, two.skaters, "Already %1 Skater protected!"};
    if (group == Group::Defence)
        return {c.defence, one.defence, two.defence, "Already %1 Defender protected!"};
    return {c.forwards, one.forwards, two.forwards, "Already %1 Forward(s) protected!"};
}
} // namespace ProtectedListsLocal

using namespace ProtectedListsLocal;

namespace ProtectedLists
{
// A goalie limit of zero means one common limit, whatever the defence and forward limits say.
// Otherwise a single nonzero limit for defence or forwards is enough for three groups.
Scheme SchemeOf(const CDraft& draft)
{
    if (draft.m_usProtectGoalies == 0)
        return Scheme::Total;
    if (draft.m_usProtectDefence == 0 && draft.m_usProtectForwards == 0)
        return Scheme::GoaliesSkaters;
    return Scheme::GoaliesDefenceForwards;
}

Limits FirstSet(const CDraft& draft)
{
    return {draft.m_usProtectGoalies, draft.m_usProtectSkaters, draft.m_usProtectDefence,
            draft.m_usProtectForwards};
}

// The second set has no scheme of its own: LimitOf reads it under the scheme of the first.
Limits SecondSet(const CDraft& draft)
{
    return {draft.m_usReprotectGoalies, draft.m_usReprotectSkaters, draft.m_usReprotectDefence,
            draft.m_usReprotectForwards};
}

Counts Count(const CTeam& club)
{
    Counts counts;
    for (const CPlayer* p : club.m_lProtectedList)
    {
        // An empty entry in the list takes up no place in any group.
        if (!p)
            continue;
        switch (GroupOf(*p))
        {
        case Group::Goalie:
            ++counts.goalies;
            break;
        case Group::Defence:
            ++counts.defence;
            break;
        case Group::Forward:
            ++counts.forwards;
            break;
        }
    }
    return counts;
}

QString Check(const Move& m)
{
    if (!m.club || !m.draft || !m.player)
        return QString();
    const GroupLimit g = LimitOf(m);
    // The second set opens only to a club that lost a player in the round.
    const bool room = g.count < g.first || (m.reprotect && g.count < g.second && m.club->m_bExpansionLoss);
    if (room)
        return QString();
    return QString::fromLatin1(g.refusal).arg(m.reprotect ? g.second : g.first);
}

// The limits are not tested here, so a caller that must respect them asks Check first.
bool Execute(const Move& m)
{
    if (!m.club || !m.player)
        return false;
    const bool added = !m.club->IsPlayerProtected(m.player);
    if (added)
        m.club->m_lProtectedList.append(m.player);
    if (m.reprotect)
        m.club->m_bExpansionLoss = false;
    if (added || m.reprotect)
        ReportWorldChange(WorldChange::Draft);
    return added;
}

// Membership is tested before the removal, so a player not on the list causes no report.
bool Unprotect(const Move& m)
{
    if (!m.club || !m.club->IsPlayerProtected(m.player))
        return false;
    m.club->UnprotectPlayer(m.player);
    ReportWorldChange(WorldChange::Draft);
    return true;
}

void AskAssistant(CTeam& club, CDraft& draft)
{
    club.KiSetProtectedList(&draft, false);
    ReportWorldChange(WorldChange::Draft);
}
} // namespace ProtectedLists
