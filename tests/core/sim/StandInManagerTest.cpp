// A game with nobody at the keys names a staff member to stand in for the
// manager (the shipped sets do, and the headless runs play them so). When the
// computer hires him for one of its clubs, that club is still the computer's:
// the day's work makes its roster moves, as it does for every club no human
// manager runs.
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CHallOfFame.h"
#include "core/sim/CSim.h"
#include "tests/core/team/RosterTestSupport.h"

namespace
{
// Named apart: a unity build may put this file beside another table of cases.
struct StandInCase
{
    const char* name;
    // The man at the keys is a human manager whose club is his own to run.
    bool human;
    // The club, short of a defenceman, calls one up from its farm that day.
    bool calledUp;
};

void PrintTo(const StandInCase& c, std::ostream* os)
{
    *os << c.name;
}

class StandInManager : public RosterWorld, public ::testing::WithParamInterface<StandInCase>
{
public:
    void SetUp() override
    {
        RosterWorld::SetUp();
        m_pOldDatabase = g_pDatabase;
        g_pDatabase = &m_Store;
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        m_Date.World().m_iAutosave = 99;
    }
    void TearDown() override
    {
        g_pHallOfFame = m_pOldHall;
        g_pDatabase = m_pOldDatabase;
        SetActingManager(0);
        RosterWorld::TearDown();
    }

    DATABASE m_Store{QStringLiteral("test")};
    CHallOfFame m_Hall;
    DATABASE* m_pOldDatabase = nullptr;
    CHallOfFame* m_pOldHall = nullptr;
};

TEST_P(StandInManager, DecidesWhetherTheDaysWorkMakesTheClubsRosterMoves)
{
    AddFarm();
    Fill(2, 6, 13);
    CPlayer* down = Add(m_pClub, m_pFarm, CPlayer::PosLeftDefence, 6.0);
    m_pClub->m_iRosterChanged = 1;

    CPersonnel* atTheKeys = m_World.AddActiveManager(m_pClub);
    atTheKeys->m_bHumanManager = GetParam().human;
    atTheKeys->m_bOwnRosterMoves = true;
    m_pClub->m_iGeneralManagerId = atTheKeys->m_iId;
    m_pClub->m_bHumanManaged = GetParam().human;

    ASSERT_TRUE(g_pSim->AdvanceWorldDate(ActingManager()));
    EXPECT_EQ(down->GetTeamId() == m_pClub->m_iId, GetParam().calledUp);
    EXPECT_EQ(Moves(QStringLiteral("Player Promoted")).size(), GetParam().calledUp ? 1 : 0);
    ExpectConsistentWorld();
}

const StandInCase kStandInCases[] = {
    {"AStaffMemberTheComputerHired", false, true},
    {"AHumanManagerWhoMakesHisOwnMoves", true, false},
};

INSTANTIATE_TEST_SUITE_P(StandInManager, StandInManager, ::testing::ValuesIn(kStandInCases),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
