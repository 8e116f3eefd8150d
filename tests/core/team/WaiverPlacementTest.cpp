#include "core/team/WaiverPlacement.h"
#include "tests/core/team/RosterTestSupport.h"

namespace waiver_placement_test
{
// A release goes onto unconditional waivers first only where the rules have
// them, have a waiver wire and give it days to run.
TEST(WaiverPlacement, AReleaseGoesOnWaiversOnlyWhereTheRulesGiveTheWireDays)
{
    const struct
    {
        const char* name;
        bool unconditional;
        bool waivers;
        uint16_t days;
        bool onWaivers;
    } rows[] = {
        {"all three", true, true, 2, true},
        {"no unconditional waivers", false, true, 2, false},
        {"no waiver wire", true, false, 2, false},
        {"no days on the wire", true, true, 0, false},
    };
    for (const auto& row : rows)
    {
        CRules rules;
        rules.m_bUnconditionalWaivers = row.unconditional;
        rules.SetWaivers(row.waivers);
        rules.SetWaiverCounter(row.days);
        EXPECT_EQ(WaiverPlacement::ReleaseGoesOnWaivers(rules), row.onWaivers) << row.name;
    }
}

class WaiverPlacementWorld : public RosterWorld
{
};

// On the wire for the rules' days, out of his club's lines, placed by the club
// named; a computer club's send-down of a man who must clear waivers and a
// manager's move to the wire end alike.
TEST_F(WaiverPlacementWorld, ThePlayerGoesOnTheWireOutOfTheLinesPlacedByTheClubNamed)
{
    Fill(2, 6, 12);
    m_pRules->SetWaiverCounter(3);
    CPlayer* p = g_Players.at(5);
    m_pClub->m_aLines[CTeam::LinesDefence][0] = p->GetId();
    for (const int by : {m_pClub->GetId(), WaiverPlacement::kUnconditional})
    {
        WaiverPlacement::Place(*p, m_pClub, *m_pLeague, *m_pRules, by);
        EXPECT_EQ(p->m_iWaiverTeamId, by);
        ASSERT_EQ(m_pLeague->m_viWaivers.size(), 2) << "one entry: the player and his days";
        EXPECT_EQ(m_pLeague->m_viWaivers.at(0), p->GetId());
        EXPECT_EQ(m_pLeague->m_viWaivers.at(1), 3);
        EXPECT_EQ(p->GetRosterStatus(), RosterOnWaivers);
        EXPECT_FALSE(m_pClub->m_aLines[CTeam::LinesDefence].contains(p->GetId())) << by;
    }
}
} // namespace waiver_placement_test
