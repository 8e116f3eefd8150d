#include "core/transactions/ManagerSettings.h"
#include "core/people/CPersonnel.h"
#include "tests/core/transactions/TradeTestSupport.h"

#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace manager_settings_test
{
// The proposer's club run by a human general manager and head coach who does
// every area himself; a player of his club without a training focus, and two
// offers of the club to a free agent, one he agreed to.
class ManagerSettingsWorld : public TradeWorld
{
protected:
    void SetUp() override
    {
        TradeWorld::SetUp();
        m_pManager = m_World.AddActiveManager(m_pProposer);
        m_pManager->m_iRole = CPersonnel::RoleManagerCoach;
        m_pProposer->m_iGeneralManagerId = m_pManager->m_iId;
        m_pProposer->m_iHeadCoachId = m_pManager->m_iId;
        m_pProposer->m_bHumanManaged = true;
        m_pPlayer = Player(m_pProposer, 5.0);
        m_pPlayer->m_iTrainingFocus = -1;
        CPlayer::RebuildTeamIndexes();
        m_pTarget = Player(nullptr, 5.0);
        for (bool agreed : {true, false})
        {
            CContract* offer = m_pTarget->AppendContract();
            offer->m_iStatus = CContract::StatusOffer;
            offer->m_iContractTeamId = m_pProposer->m_iId;
            offer->SetYearSalary(0, 0, 400000);
            offer->m_bAgreed = agreed;
            offer->m_iRoundsLeft = 3;
        }
    }

    CPersonnel* m_pManager = nullptr;
    CPlayer* m_pPlayer = nullptr;
    CPlayer* m_pTarget = nullptr;
};

// Each area handed to the assistant: its flag goes down, and the assistant
// does at once what his area asks, nothing more.
struct AreaCase
{
    const char* name;
    int area;
    bool CPersonnel::*flag;
    bool offerClosed; // the offer not agreed to is withdrawn
    bool focusPicked; // the player has a training focus
};

void PrintTo(const AreaCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManagerSettingsArea : public ManagerSettingsWorld, public ::testing::WithParamInterface<AreaCase>
{
};

TEST_P(ManagerSettingsArea, HandedOverTheAssistantActsAtOnce)
{
    const AreaCase& c = GetParam();
    ASSERT_TRUE(ManagerSettings::RunsArea(*m_pManager, c.area));
    g_Random.ScriptReals({0.0});
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_TRUE(ManagerSettings::SetArea(*m_pManager, c.area, false));
    EXPECT_FALSE(m_pManager->*c.flag);
    EXPECT_FALSE(ManagerSettings::RunsArea(*m_pManager, c.area));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(m_pTarget->GetContractAt(1)->m_iStatus,
              c.offerClosed ? CContract::StatusClosed : CContract::StatusOffer);
    EXPECT_EQ(m_pTarget->GetContractAt(0)->m_iStatus, CContract::StatusOffer) << "agreed: kept";
    EXPECT_EQ(m_pPlayer->m_iTrainingFocus != -1, c.focusPicked);

    // Taken back, the area is his again and nothing more happens.
    m_pPlayer->m_iTrainingFocus = -1;
    EXPECT_TRUE(ManagerSettings::SetArea(*m_pManager, c.area, true));
    EXPECT_TRUE(m_pManager->*c.flag);
    EXPECT_EQ(m_pPlayer->m_iTrainingFocus, -1);
}

const AreaCase kAreaCases[] = {
    {"Lineups", CTeam::AiLineups, &CPersonnel::m_bOwnLineups, false, false},
    {"RosterMoves", CTeam::AiRosterMoves, &CPersonnel::m_bOwnRosterMoves, false, false},
    {"Transactions", CTeam::AiTransactions, &CPersonnel::m_bOwnTransactions, true, false},
    {"Trades", CTeam::AiTrades, &CPersonnel::m_bOwnTrades, false, false},
    {"Tactics", CTeam::AiTactics, &CPersonnel::m_bOwnTactics, false, false},
    {"Draft", CTeam::AiDraft, &CPersonnel::m_bOwnDraft, false, false},
    {"Scouting", CTeam::AiScouting, &CPersonnel::m_bOwnScouting, false, false},
    {"Training", CTeam::AiTraining, &CPersonnel::m_bOwnTraining, false, true},
};

INSTANTIATE_TEST_SUITE_P(ManagerSettings, ManagerSettingsArea, ::testing::ValuesIn(kAreaCases),
                         [](const ::testing::TestParamInfo<AreaCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ManagerSettingsWorld, AnAreaThatIsNoneChangesNothing)
{
    for (int area : {-1, ManagerSettings::kAreaCount})
    {
        EXPECT_FALSE(ManagerSettings::SetArea(*m_pManager, area, false)) << area;
        EXPECT_FALSE(ManagerSettings::RunsArea(*m_pManager, area)) << area;
    }
}

// Every area at once: handed over, both assistants who act at once do.
TEST_F(ManagerSettingsWorld, EveryAreaAtOnce)
{
    g_Random.ScriptReals({0.0});
    ManagerSettings::SetAllAreas(*m_pManager, false);
    for (int area = 0; area < ManagerSettings::kAreaCount; ++area)
        EXPECT_FALSE(ManagerSettings::RunsArea(*m_pManager, area)) << area;
    EXPECT_EQ(m_pTarget->GetContractAt(1)->m_iStatus, CContract::StatusClosed);
    EXPECT_NE(m_pPlayer->m_iTrainingFocus, -1);
    ManagerSettings::SetAllAreas(*m_pManager, true);
    for (int area = 0; area < ManagerSettings::kAreaCount; ++area)
        EXPECT_TRUE(ManagerSettings::RunsArea(*m_pManager, area)) << area;
}

// Transactions taken back while the computer's offers are open: the club then
// holds what each open offer holds under the manager's hands, the one the
// player has not agreed to as well, and letting any of them go later takes
// back no more than was held.
TEST_F(ManagerSettingsWorld, TransactionsTakenBackHoldTheMoneyOfTheOpenOffers)
{
    struct Route
    {
        const char* name;
        std::function<void(CPersonnel&, bool)> set;
    };
    const Route routes[] = {
        {"the one area", [](CPersonnel& m, bool own) { ManagerSettings::SetArea(m, CTeam::AiTransactions, own); }},
        {"every area at once", [](CPersonnel& m, bool own) { ManagerSettings::SetAllAreas(m, own); }},
    };
    for (const Route& r : routes)
    {
        SCOPED_TRACE(r.name);
        for (CContract& c : m_pTarget->m_vContracts)
            c.m_iStatus = CContract::StatusClosed;
        m_pProposer->m_iOfferedSalaryTotal = 0;
        r.set(*m_pManager, false);
        // The assistant's offer the player has not answered yet.
        CContract* offer = m_pTarget->AppendContract();
        offer->m_iStatus = CContract::StatusOffer;
        offer->m_iContractTeamId = m_pProposer->m_iId;
        offer->SetYearSalary(0, 0, 650000);
        offer->SetYearSalary(0, 1, 650000);
        offer->m_bAgreed = false;
        m_pProposer->ReserveOfferMoney(*offer);
        ASSERT_EQ(m_pProposer->m_iOfferedSalaryTotal, 0) << "the computer's unagreed offer holds nothing";

        r.set(*m_pManager, true);
        EXPECT_EQ(m_pProposer->m_iOfferedSalaryTotal, 650000);
        m_pProposer->WithdrawContractOffer(*offer);
        EXPECT_EQ(m_pProposer->m_iOfferedSalaryTotal, 0);
    }
}

// The scouts get their assignments only once scouting is the assistant's.
TEST_F(ManagerSettingsWorld, TheScoutsAreAssignedOnlyOnceScoutingIsTheAssistants)
{
    EXPECT_FALSE(ManagerSettings::AssignScouts(*m_pManager));
    ManagerSettings::SetArea(*m_pManager, CTeam::AiScouting, false);
    EXPECT_TRUE(ManagerSettings::AssignScouts(*m_pManager));
}
} // namespace manager_settings_test
