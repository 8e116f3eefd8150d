/*
 * Checks who decides in each of a club's eight areas, the computer or a human. The answer follows
 * a chain: the general manager's seat must name existing staff, that person must be human, and his
 * flag for the area must be set. Where a link fails, or the area is unknown, the computer is in
 * charge. The tests break one link at a time, starting from a seated human manager or from an
 * empty seat.
 */
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class CTeamDelegation : public ::testing::Test
{
protected:
    // A human general manager who keeps every area to himself.
    CPersonnel* SeatHumanManager()
    {
        // The ownership flags are not touched here, so the tests rely on new staff starting with
        // all of them set.
        CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, m_pClub->m_iId);
        manager->m_bHumanManager = true;
        m_pClub->m_iGeneralManagerId = manager->m_iId;
        return manager;
    }

    TestWorld m_World;
    // Must stay below m_World: members are initialised in the order of declaration, and this one
    // already calls into the world.
    CTeam* m_pClub = m_World.AddTeam();
};

// 8 is the first number past the valid areas 0 to 7, and 65535 is the largest a uint16_t can hold.
constexpr int kOutsideAreas[] = {8, 9, 255, 65535};
} // namespace

TEST_F(CTeamDelegation, AClubWithoutAGeneralManagerLeavesEverythingToTheComputer)
{
    // Even a human head coach decides nothing: only the general manager's seat counts.
    CPersonnel* coach = m_World.AddStaff(CPersonnel::RoleHeadCoach, m_pClub->m_iId);
    coach->m_bHumanManager = true;
    m_pClub->m_iHeadCoachId = coach->m_iId;
    for (int area = 0; area < 8; ++area)
        EXPECT_TRUE(m_pClub->IsAiInCharge(area)) << "area " << area;
}

TEST_F(CTeamDelegation, AComputerManagerDecidesWhateverHisFlagsHold)
{
    CPersonnel* manager = SeatHumanManager();
    // His area flags still say he keeps everything, so this shows that the human flag is tested as
    // well.
    manager->m_bHumanManager = false;
    for (int area = 0; area < 8; ++area)
        EXPECT_TRUE(m_pClub->IsAiInCharge(area)) << "area " << area;
}

TEST_F(CTeamDelegation, AManagerSeatNamingNoStaffLeavesEverythingToTheComputer)
{
    // No staff with this id was added, so the lookup has to cope with finding nobody.
    m_pClub->m_iGeneralManagerId = 42;
    EXPECT_TRUE(m_pClub->IsAiInCharge(CTeam::AiLineups));
}

TEST_F(CTeamDelegation, AHumanWhoKeepsEveryAreaDecidesThemAll)
{
    SeatHumanManager();
    for (int area = 0; area < 8; ++area)
        EXPECT_FALSE(m_pClub->IsAiInCharge(area)) << "area " << area;
    for (int area : kOutsideAreas)
        EXPECT_TRUE(m_pClub->IsAiInCharge(static_cast<uint16_t>(area))) << "unknown area " << area;
}

TEST_F(CTeamDelegation, EachAreaFollowsItsOwnFlag)
{
    struct Case
    {
        const char* name;
        uint16_t area;
        // A pointer to member lets one loop switch any of the flags on the same manager.
        bool CPersonnel::*flag;
    };
    const Case cases[] = {
        {"lineups", CTeam::AiLineups, &CPersonnel::m_bOwnLineups},
        {"roster moves", CTeam::AiRosterMoves, &CPersonnel::m_bOwnRosterMoves},
        {"transactions", CTeam::AiTransactions, &CPersonnel::m_bOwnTransactions},
        {"trades", CTeam::AiTrades, &CPersonnel::m_bOwnTrades},
        {"tactics", CTeam::AiTactics, &CPersonnel::m_bOwnTactics},
        {"draft", CTeam::AiDraft, &CPersonnel::m_bOwnDraft},
        {"scouting", CTeam::AiScouting, &CPersonnel::m_bOwnScouting},
        {"training", CTeam::AiTraining, &CPersonnel::m_bOwnTraining},
    };
    CPersonnel* manager = SeatHumanManager();
    for (const Case& c : cases)
    {
        manager->*c.flag = false; // "Assistant" for this area alone
        // Asking about all eight areas after each switch also catches a flag wired to the wrong
        // area.
        for (const Case& other : cases)
            EXPECT_EQ(m_pClub->IsAiInCharge(other.area), other.area == c.area)
                << c.name << " left to the assistant; asking about " << other.name;
        // Put back before the next case, otherwise two areas would be delegated at once.
        manager->*c.flag = true;
    }
}
