// The owners' mood after a game: a loss tries their patience, a win pleases
// them the more, the humbler their club's board goal. Then the board judges
// the coaches.
#include "core/sim/CSim.h"

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CGame.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"

#include <algorithm>

namespace CSimBoardReactionLocal
{
// r = trunc(u x n) for a fresh draw u in [0, 1].
int DrawBelow(int n)
{
    return static_cast<int>(g_Random.NextReal() * n);
}

int Goal(const CTeam& team)
{
    return std::min<int>(team.m_iBoardGoal, 4);
}

void Change(CPersonnel& owner, int delta)
{
    owner.m_iConfidence = static_cast<uint16_t>(std::clamp(owner.m_iConfidence + delta, 0, 100));
}

CPersonnel* OwnerOf(const CTeam* team)
{
    return team ? DATABASE::GetPersonnel(team->GetOwnerIndex()) : nullptr;
}

// A demanding board takes a playoff loss hard; otherwise a loss costs a
// point only against the owner's patience.
void OwnerAfterLoss(const CTeam* team, bool playoff)
{
    CPersonnel* owner = OwnerOf(team);
    if (!owner)
        return;
    const int goal = Goal(*team);
    static constexpr int kPlayoffLoss[] = {-4, -2, -1};
    if (playoff && goal <= 2)
    {
        Change(*owner, kPlayoffLoss[goal]);
        return;
    }
    if (DrawBelow(14 + 2 * goal) < owner->m_iPatience)
        Change(*owner, -1);
}

// A win pleases a modest board more: a humble goal gains more in the
// playoffs and more often in the season. The home crowd's win counts a bit
// more for the two humblest goals.
void OwnerAfterWin(const CTeam* team, bool playoff, bool home)
{
    CPersonnel* owner = OwnerOf(team);
    if (!owner)
        return;
    const int goal = Goal(*team);
    if (playoff)
    {
        Change(*owner, goal + 1);
        return;
    }
    static constexpr int kAwayMark[] = {7, 6, 5, 4};
    static constexpr int kHomeMark[] = {7, 6, 5, 5, 3};
    if (!home && goal == 4)
    {
        Change(*owner, 1);
        return;
    }
    const int mark = home ? kHomeMark[goal] : kAwayMark[goal];
    if (DrawBelow(10) > mark)
        Change(*owner, 1);
}
} // namespace CSimBoardReactionLocal

void CSim::ApplyBoardReaction(const CGame& game)
{
    using namespace CSimBoardReactionLocal;
    CTeam* home = DATABASE::GetTeam(game.GetHomeTeamId());
    CTeam* away = DATABASE::GetTeam(game.GetAwayTeamId());
    const bool playoff = game.GetGameType() == 3 || game.GetGameType() == 5;
    const int homeGoals = game.GetHomeScore();
    const int awayGoals = game.GetAwayScore();

    if (awayGoals > homeGoals)
    {
        OwnerAfterLoss(home, playoff);
        OwnerAfterWin(away, playoff, false);
        if (away)
            away->UpdateJobSecurity(true);
        if (home)
            home->UpdateJobSecurity(false);
    }
    else if (homeGoals > awayGoals)
    {
        OwnerAfterLoss(away, playoff);
        OwnerAfterWin(home, playoff, true);
        if (away)
            away->UpdateJobSecurity(false);
        if (home)
            home->UpdateJobSecurity(true);
    }
    else
    {
        // A tie disappoints only a board that expects the title, and quietly
        // pleases one that hopes to survive.
        for (const CTeam* team : {away, home})
            if (CPersonnel* owner = OwnerOf(team); owner && Goal(*team) == 0)
                if (DrawBelow(22) < owner->m_iPatience)
                    Change(*owner, -1);
        for (const CTeam* team : {away, home})
            if (CPersonnel* owner = OwnerOf(team); owner && Goal(*team) >= 3)
                if (DrawBelow(10) < 5)
                    Change(*owner, 1);
    }
}
