// What the screens have in view: the sort context their lists are sorted
// with and the league selection after the leagues changed.
#include "app/Selection.h"

#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace selection_test
{
TEST(Selection, AListOnAScreenIsSortedWithWhatIsInView)
{
    TestWorld world;
    GameDate date(QDate(2013, 11, 20));
    // Two leagues with a club each keep the manager's club apart from the club in view, so a
    // context that mixed them up would fail below.
    CLeague* first = world.AddLeague();
    CLeague* second = world.AddLeague();
    CTeam* own = world.AddTeam(first);
    CTeam* viewed = world.AddTeam(second);
    CPersonnel* manager = world.AddActiveManager(own);

    Selection selection;
    selection.m_iCurrentTeamId = viewed->m_iId;
    // The records' ids serve as the selection's indices. The league's is narrowed to 16 bits, so
    // it has to fit in 0 to 65535.
    selection.m_usSelectedLeagueId = static_cast<uint16_t>(second->m_iId);
    const SortContext context = selection.InView();
    EXPECT_EQ(context.m_pManager, manager);
    EXPECT_EQ(context.m_pManagerTeam, own);
    EXPECT_EQ(context.m_iCurrentTeamId, viewed->m_iId);
    EXPECT_EQ(context.m_pCurrentTeam, viewed);
    EXPECT_EQ(context.m_pSelectedDraft, nullptr) << "a draft's list names its own draft";
    EXPECT_EQ(context.m_pSelectedLeague, second);

    // An index that finds no record puts none in view.
    selection.m_iCurrentTeamId = -1;
    // The world was given two leagues, so 99 finds none and InView has to answer with null. The
    // club's -1 is passed on as it stands, beside a null club.
    selection.m_usSelectedLeagueId = 99;
    const SortContext none = selection.InView();
    EXPECT_EQ(none.m_iCurrentTeamId, -1);
    EXPECT_EQ(none.m_pCurrentTeam, nullptr);
    EXPECT_EQ(none.m_pSelectedLeague, nullptr);
    EXPECT_EQ(none.m_pManager, manager) << "the manager at the keys comes from the world";
}

TEST(Selection, AfterTheLeaguesChangedTheFirstLeagueIsSelected)
{
    Selection selection;
    selection.m_usSelectedLeagueId = 1;
    selection.m_iCurrentTeamId = 4;
    // Both values start away from 0, so the checks can tell the league's reset from a club left
    // alone.
    selection.Follow(WorldChange::Leagues);
    EXPECT_EQ(selection.m_usSelectedLeagueId, 0);
    EXPECT_EQ(selection.m_iCurrentTeamId, 4) << "the club in view stays";
}
} // namespace selection_test
