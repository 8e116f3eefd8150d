/*
 * Pins the opening of contract talks: how many rounds a club gets, when a player closes the talks
 * at once, which offer a club takes up again, which lengths it can propose and how long an answer
 * takes. Random draws are scripted through g_Random, so outcomes can be worked out by hand from
 * the draw. A refusal is stored as a negative code in the offer's asked salary and read back with
 * IsRefusal. Loops that call Open empty the player's contracts before it and clear the script
 * afterwards, which keeps their cases independent.
 */
#include "core/transactions/ContractNegotiation.h"

#include "../people/NegotiationTestSupport.h"

#include "core/people/ContractRefusal.h"

#include <vector>

namespace contract_negotiation_test
{
// The Ravens open talks with Ola Nordmann, a free agent of 25, on
// 1 September 2014. Every draw of a case returns the same real, so the rounds
// and the refusals follow from it whatever else the contract rules draw.
class ContractNegotiationOpening : public NegotiationTest
{
public:
    ContractNegotiationOpening() { m_pPlayer->m_iHappiness = 60; }

    // Scripts the draws, starts the club's offer and checks that it was appended as the last
    // contract, which holds for refused talks too. The reference points into the player's
    // contracts, so finish with it before the list is changed again.
    const CContract& Open(double draw)
    {
        g_Random.ScriptReals(std::vector<double>(200, draw));
        const int before = m_pPlayer->GetContractCount();
        const int index = ContractNegotiation::StartOffer(*m_pPlayer, m_pClub->m_iId, m_pLeague);
        EXPECT_EQ(index, before);
        EXPECT_EQ(m_pPlayer->GetContractCount(), before + 1);
        return At(index);
    }

    // Adds a past contract with the given club. Call it before Open, which takes its count of
    // contracts at the start and expects exactly one more.
    void Ended(const QDate& end, int team)
    {
        CContract* c = m_pPlayer->AppendContract();
        c->m_iStatus = CContract::StatusEnded;
        c->m_iContractTeamId = team;
        c->m_dEndDate = end;
    }

    // His club's league becomes a major junior league, where a player on the
    // European junior path does not belong.
    void JuniorLeague(bool europeanPath)
    {
        m_pLeague->m_iJuniorType = CLeague::KindMajorJunior;
        m_pPlayer->m_iJuniorPath = europeanPath ? 3 : 0;
        // Makes him 17 on 1 September 2014 instead of 25.
        m_pPlayer->m_dBirthDate = QDate(1997, 3, 1);
    }
};

// The expected rounds fit ten plus ten times the draw, cut to a whole number: 0.55 gives 10 + 5 =
// 15 and 0.999 gives 10 + 9 = 19. Only a draw of exactly 1.0 reaches 20.
TEST_F(ContractNegotiationOpening, HeGivesTheClubTenToTwentyRoundsByTheDraw)
{
    struct Case
    {
        double draw;
        int rounds;
    };
    for (const Case c : {Case{0.0, 10}, Case{0.55, 15}, Case{0.999, 19}, Case{1.0, 20}})
    {
        SCOPED_TRACE(c.draw);
        m_pPlayer->m_vContracts.clear();
        const CContract& offer = Open(c.draw);
        EXPECT_EQ(offer.m_iStatus, CContract::StatusOffer);
        EXPECT_EQ(offer.m_iRoundsLeft, c.rounds);
        EXPECT_FALSE(offer.m_bAgreed);
        g_Random.ClearScript();
    }
}

TEST_F(ContractNegotiationOpening, AClubThatLetHimGoLatelyGetsNoRounds)
{
    struct Case
    {
        const char* name;
        QDate end;
        bool ownClub;
        bool talks;
    };
    const QDate today = CPerson::Today();
    // The first two rows sit on either side of the limit: 119 days still blocks the club, 120 no
    // longer does. 30 June is just 63 days back, yet the club can talk, so an end on that day
    // isn't taken as a release. The last row shows that another club's release doesn't count.
    for (const Case& c : {Case{"119 days ago", today.addDays(-119), true, false},
                          Case{"120 days ago", today.addDays(-120), true, true},
                          Case{"on 30 June", QDate(2014, 6, 30), true, true},
                          Case{"by another club", today.addDays(-10), false, true}})
    {
        SCOPED_TRACE(c.name);
        m_pPlayer->m_vContracts.clear();
        Ended(c.end, c.ownClub ? m_pClub->m_iId : m_pBears->m_iId);
        EXPECT_EQ(ContractNegotiation::IsRecentlyReleased(*m_pPlayer, m_pClub->m_iId), !c.talks);
        const CContract& offer = Open(0.5);
        EXPECT_EQ(offer.m_iStatus, c.talks ? CContract::StatusOffer : CContract::StatusClosed);
        EXPECT_EQ(offer.m_iRoundsLeft, c.talks ? 15 : 0);
        g_Random.ClearScript();
    }
}

TEST_F(ContractNegotiationOpening, HisOwnFreeAgentToBeWhoWillNotRenewTestsTheMarket)
{
    Contract(m_pClub, 500000, 1);
    m_pPlayer->m_bUnrestrictedFreeAgent = true;
    // Content 40: he renews when the draw times 40 passes 14.
    m_pPlayer->m_iHappiness = 40;
    // 0.3 times 40 is 12, short of 14, so he closes the talks. The draw of 0.9 further down gives
    // 36, and he talks for 10 + 9 = 19 rounds.
    const CContract& unwilling = Open(0.3);
    EXPECT_EQ(unwilling.m_iStatus, CContract::StatusClosed);
    EXPECT_EQ(unwilling.m_iRoundsLeft, 0);
    EXPECT_TRUE(IsRefusal(unwilling.m_iAskedSalary, ContractRefusal::WillNotRenew));
    // Pins the stored number too: the line above would still pass if the code were renumbered.
    EXPECT_EQ(unwilling.m_iAskedSalary, -98);

    g_Random.ClearScript();
    // Drops just the refused offer. His running contract with the club has to stay, as it is what
    // makes the next offer a renewal.
    m_pPlayer->m_vContracts.removeLast();
    const CContract& willing = Open(0.9);
    EXPECT_EQ(willing.m_iStatus, CContract::StatusOffer);
    EXPECT_EQ(willing.m_iRoundsLeft, 19);

    // Another club's offer is no renewal: he talks.
    g_Random.ClearScript();
    // Calls StartOffer directly because Open bids for the Ravens. The draws are unscripted here,
    // so the one thing checked is that the renewal refusal is absent.
    const int index = ContractNegotiation::StartOffer(*m_pPlayer, m_pWolves->m_iId, m_pLeague);
    ASSERT_GE(index, 0);
    EXPECT_FALSE(IsRefusal(At(index).m_iAskedSalary, ContractRefusal::WillNotRenew));
}

TEST_F(ContractNegotiationOpening, AJuniorOutsideHisPathRefusesSevenTimesInTen)
{
    struct Case
    {
        const char* name;
        bool europeanPath;
        double draw;
        bool refuses;
    };
    // The limit is strict: 0.31 refuses and 0.3 itself does not. On his path even 0.9 brings no
    // refusal.
    for (const Case& c :
         {Case{"off his path, draw above 0.3", true, 0.31, true},
          Case{"off his path, draw 0.3", true, 0.3, false}, Case{"on his path", false, 0.9, false}})
    {
        SCOPED_TRACE(c.name);
        m_pPlayer->m_vContracts.clear();
        JuniorLeague(c.europeanPath);
        const CContract& offer = Open(c.draw);
        // No line of the test sets the kind; StartOffer has to derive it from what JuniorLeague
        // arranged.
        ASSERT_EQ(offer.GetKind(), CContract::KindJunior);
        // A junior contract is agreed from the start.
        EXPECT_TRUE(offer.m_bAgreed);
        EXPECT_EQ(offer.m_iStatus, c.refuses ? CContract::StatusClosed : CContract::StatusOffer);
        EXPECT_EQ(IsRefusal(offer.m_iAskedSalary, ContractRefusal::OutsideJuniorPath), c.refuses);
        if (c.refuses)
        {
            EXPECT_EQ(offer.m_iAskedSalary, -97);
            EXPECT_EQ(offer.m_iRoundsLeft, 0);
        }
        g_Random.ClearScript();
    }
}

TEST_F(ContractNegotiationOpening, TheClubsOfferUnderWayIsTakenUpUnlessWithdrawn)
{
    EXPECT_EQ(ContractNegotiation::FindClubOffer(*m_pPlayer, m_pClub->m_iId), -1);
    const int wolves = Offer(m_pWolves, 600000, 2, 700000);
    const int ravens = Offer(m_pClub, 600000, 2, 700000);
    EXPECT_EQ(ContractNegotiation::FindClubOffer(*m_pPlayer, m_pClub->m_iId), ravens);
    At(ravens).m_iStatus = CContract::StatusClosed;
    // Closed talks are still found, so the club gets the same record back; withdrawing is what
    // makes the search pass over it.
    EXPECT_EQ(ContractNegotiation::FindClubOffer(*m_pPlayer, m_pClub->m_iId), ravens);
    At(ravens).m_iStatus = CContract::StatusWithdrawn;
    EXPECT_EQ(ContractNegotiation::FindClubOffer(*m_pPlayer, m_pClub->m_iId), -1);
    EXPECT_EQ(ContractNegotiation::FindClubOffer(*m_pPlayer, m_pWolves->m_iId), wolves);
}

TEST_F(ContractNegotiationOpening, TheLengthsLieBetweenTheRulesShortestAndTheClubsLongest)
{
    const int index = Offer(m_pClub, 600000, 3, 700000);
    const int longest = m_pClub->GetMaxContractLength(m_pPlayer, true, false);
    // The offer runs three years, and the length of 3 expected below needs a club limit that
    // reaches that far.
    ASSERT_GE(longest, 3);
    m_pPlayer->m_bUnrestrictedFreeAgent = true;
    ContractNegotiation::OfferLengths lengths =
        ContractNegotiation::LengthsFor(*m_pPlayer, At(index), *m_pClub, m_pRules);
    EXPECT_EQ(lengths.min, 1);
    EXPECT_EQ(lengths.max, longest);
    EXPECT_EQ(lengths.length, 3);

    // A restricted player: the rules' shortest length, even above the longest.
    m_pPlayer->m_bUnrestrictedFreeAgent = false;
    // Puts the shortest length above the longest on purpose. With a longest of 5, the shortest
    // becomes 6 and the offer's 3 years are raised to 6.
    m_pRules->m_iContractSetting10 = static_cast<uint16_t>(longest + 1);
    lengths = ContractNegotiation::LengthsFor(*m_pPlayer, At(index), *m_pClub, m_pRules);
    EXPECT_EQ(lengths.min, longest + 1);
    EXPECT_EQ(lengths.length, longest + 1);

    // A league without rules sets no shortest length for him.
    lengths = ContractNegotiation::LengthsFor(*m_pPlayer, At(index), *m_pClub, nullptr);
    EXPECT_EQ(lengths.min, 1);
    EXPECT_EQ(lengths.length, 3);

    // A junior contract offers the longest length.
    m_pRules->m_iContractSetting10 = 1;
    At(index).m_iKind = CContract::KindJunior;
    // The shortest length is back at 1, so the result comes from the contract's kind and isn't
    // pushed up by the rules.
    lengths = ContractNegotiation::LengthsFor(*m_pPlayer, At(index), *m_pClub, m_pRules);
    EXPECT_EQ(lengths.length, longest);
}

// A submitted offer is answered within days drawn by how good Ola is against
// the levels of a centre in the Ravens' league (average 400, good 600): the
// better he is, the longer he looks around; without a league, as a weak one.
TEST_F(ContractNegotiationOpening, TheDaysToAnswerGrowWithHisLevelInTheLeague)
{
    m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaOffence, CLeague::LevelAverage)] = 400;
    m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaOffence, CLeague::LevelGood)] = 600;
    struct Case
    {
        int overall;
        bool inLeague;
        double draw;
        int days;
    };
    // Overalls of 399 and 400, then 599 and 600, straddle the two levels. The rows below average
    // fit one day plus twice the draw, rounded: 0.25 gives 1.5, so 2 days. The last row has an
    // overall of 900 but no league, and gets 1 + 1 = 2 days.
    for (const Case c : {Case{399, true, 0.0, 1}, Case{399, true, 0.25, 2}, Case{399, true, 0.75, 3},
                         Case{400, true, 0.24, 2}, Case{599, true, 0.5, 3}, Case{599, true, 0.9, 4},
                         Case{600, true, 0.1, 4}, Case{600, true, 0.5, 5}, Case{900, true, 0.75, 7},
                         Case{900, false, 0.5, 2}})
    {
        SCOPED_TRACE(testing::Message() << c.overall << " " << c.draw);
        m_pPlayer->m_iOverall = c.overall;
        g_Random.ScriptReals({c.draw});
        EXPECT_EQ(ContractNegotiation::DecisionDays(*m_pPlayer, c.inLeague ? m_pLeague : nullptr), c.days);
        // The script held one real, so an empty script proves that the draw was used.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
}
} // namespace contract_negotiation_test
