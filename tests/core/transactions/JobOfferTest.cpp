/*
 * Checks the terms JobOffer gives a manager, what signing a renewal changes, and how often a scout
 * looks at a player. The random draws are scripted through the global g_Random, so every expected
 * number is exact. Make writes its offer into the owner's record, where the tests read it back;
 * AcceptRenewal takes the terms from there, puts them into the manager's contract and clears the
 * talks on both sides.
 */
#include "core/transactions/JobOffer.h"

#include "../news/NewsTestSupport.h"

#include "core/database/CRandom.h"

namespace job_offer_test
{
// Olav Brekke owns the Tromsø Ravens of the Nordic Hockey League (prestige
// 40); Kari Lund is their general manager on 250,000 a year.
class JobOfferTerms : public NewsTest
{
public:
    JobOfferTerms()
    {
        BuildLeague();
        StaffClub(AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens")));
        m_pLeague->m_dLeagueValue = 0.5;
        m_pLeague->m_iStaffSalaryRef = 300000;
        m_pLeague->m_iStaffSalaryBase = 200000;
        m_pClub->m_iStaffBudget = 5000000;
        m_pManager->SetSalary(250000);
        // Equal to the league's prestige, so by default reputation stands neither above nor below
        // it.
        m_pManager->m_iReputation = 40;
    }
    // g_Random outlives the test, and draws left in the script would reach the next one.
    ~JobOfferTerms() override { g_Random.ClearScript(); }
};

TEST_F(JobOfferTerms, AnOwnManagersRaiseGrowsWithTheOwnersConfidence)
{
    ASSERT_EQ(m_pLeague->GetPrestigeLevel(), 40);
    struct Case
    {
        uint16_t confidence;
        int salary;
    };
    // At a confidence of 50 the salary stays as it is; 20 points more add 15,000, or six per cent
    // of 250,000.
    for (const Case c : {Case{50, 250000}, Case{70, 265000}})
    {
        SCOPED_TRACE(c.confidence);
        m_pOwner->m_iConfidence = c.confidence;
        g_Random.ScriptReals({0.0, 0.0});
        JobOffer::Make(*m_pOwner, *m_pManager, *m_pClub);
        EXPECT_EQ(m_pOwner->m_iOfferSalary, c.salary);
        EXPECT_FALSE(m_pOwner->m_bDealAgreed);
    }
}

TEST_F(JobOfferTerms, YearsAndRoundsAreDrawnAndRaisedByTheManagersReputation)
{
    struct Case
    {
        uint16_t reputation; // the league's prestige is 40
        double yearsDraw;
        double roundsDraw;
        uint16_t years;
        uint16_t rounds;
    };
    // At equal reputation a years draw of 0.49 gives three years and 0.5 gives two, and the rounds
    // run from 3 at a draw of 0.0 to 6 at 1.0. A reputation of 60 leaves the two years alone,
    // while 81 makes them three.
    for (const Case c : {Case{40, 0.49, 0.0, 3, 3}, Case{40, 0.5, 1.0, 2, 6}, Case{60, 0.5, 0.5, 2, 4},
                         Case{81, 0.5, 0.5, 3, 6}, Case{91, 0.49, 0.34, 4, 6}, Case{101, 0.0, 0.0, 4, 6}})
    {
        SCOPED_TRACE(c.reputation);
        m_pManager->m_iReputation = c.reputation;
        g_Random.ScriptReals({c.yearsDraw, c.roundsDraw});
        JobOffer::Make(*m_pOwner, *m_pManager, *m_pClub);
        // Both scripted draws must be used up, the years first and the rounds second.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        EXPECT_EQ(m_pOwner->m_iOfferYears, c.years);
        EXPECT_EQ(m_pOwner->m_iNegotiationRounds, c.rounds);
    }
}

TEST_F(JobOfferTerms, AnApplicantIsPaidAtMostFourFifthsOfTheStaffBudgetLeft)
{
    CTeam* bears = AddClub(QStringLiteral("Bergen"), QStringLiteral("Bears"));
    CPersonnel* owner = m_World.AddStaff(CPersonnel::RoleOwner, bears->m_iId);
    // Budget minus what is left is what the club already spends, so adding that to 100,000 leaves
    // exactly 100,000 free. Four fifths of it is the limit of 80,000 below.
    bears->m_iStaffBudget = 100000 + bears->m_iStaffBudget - bears->GetStaffBudgetLeft();
    ASSERT_EQ(bears->GetStaffBudgetLeft(), 100000);
    m_pManager->m_iReputation = 90;
    g_Random.ScriptReals({0.0, 0.0});
    JobOffer::Make(*owner, *m_pManager, *bears);
    EXPECT_GT(owner->m_iOfferSalary, 0);
    EXPECT_LE(owner->m_iOfferSalary, 80000);
}

TEST_F(JobOfferTerms, ARenewalSignedClearsTheTalksAndCoversTheStaffBudget)
{
    m_pOwner->m_iOfferSalary = 265000;
    m_pOwner->m_iOfferYears = 3;
    m_pOwner->m_iNegotiationRounds = 4;
    m_pOwner->m_bDealAgreed = true;
    // Differs from the offer of 265,000, so the salary check shows that the offer is what gets
    // signed.
    m_pManager->m_iLastDemandSalary = 300000;
    m_pManager->m_iLastDemandYears = 4;
    // The budget starts below the other staff expenses, so signing has to raise it.
    m_pClub->m_iStaffBudget = 0;
    m_pClub->m_iOtherStaffExpenses = 20000;
    const int filed = Filed();
    JobOffer::AcceptRenewal(*m_pOwner, *m_pManager, *m_pClub);
    EXPECT_EQ(m_pManager->GetSalary(), 265000);
    EXPECT_EQ(m_pManager->m_iContractYears, 4);
    EXPECT_GT(Filed(), filed);
    EXPECT_EQ(m_pOwner->m_iOfferSalary, 0);
    EXPECT_EQ(m_pOwner->m_iOfferYears, 0);
    EXPECT_EQ(m_pOwner->m_iNegotiationRounds, 0);
    EXPECT_FALSE(m_pOwner->m_bDealAgreed);
    EXPECT_EQ(m_pManager->m_iLastDemandSalary, 0);
    EXPECT_EQ(m_pManager->m_iLastDemandYears, 0);
    EXPECT_EQ(m_pClub->m_iStaffBudget, 70000);
}

// A manager who takes a job has his new club's scout look at the league's
// players: four looks at his own club's players without a draw, one to three
// drawn looks at anyone else.
TEST(JobOfferScouting, OwnPlayersAreLookedAtFourTimesOthersOneToThreeByTheDraw)
{
    struct Case
    {
        bool own;
        double draw;
        int passes;
        int draws;
    };
    // Draws of 0.0, 0.34 and 0.67 fall into the three thirds and give one, two and three looks;
    // 0.999 still gives three.
    for (const Case c : {Case{true, 0.0, 4, 0}, Case{false, 0.0, 1, 1}, Case{false, 0.34, 2, 1},
                         Case{false, 0.67, 3, 1}, Case{false, 0.999, 3, 1}})
    {
        SCOPED_TRACE(c.draw);
        g_Random.ScriptReals({c.draw});
        g_Random.ResetDrawCount();
        EXPECT_EQ(JobOffer::ScoutingPasses(c.own), c.passes);
        EXPECT_EQ(static_cast<int>(g_Random.DrawCount()), c.draws);
        // For an own player the scripted draw is not used, and this test has no fixture to clear
        // it.
        g_Random.ClearScript();
    }
}
} // namespace job_offer_test
