/*
 * Puts claims for one waived player through WaiverClaims and checks the claim slots of the
 * manager's club. A row of kCases first prepares the slots or the manager; then Check must give
 * the row's refusal text, Execute its result, and a successful claim exactly one Rosters signal.
 * Withdrawal has a test of its own, since it needs a claim already held.
 */
#include "core/transactions/WaiverClaims.h"
#include "tests/core/team/RosterTestSupport.h"
#include "tests/support/GameDate.h"

#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace waiver_claims_test
{
// The manager's club and a player of another club on the waiver wire.
class WaiverClaimsWorld : public RosterWorld
{
public:
    // The base has to run first: it provides the club and league used below.
    void SetUp() override
    {
        RosterWorld::SetUp();
        m_pManager = m_World.AddActiveManager(m_pClub);
        m_pOther = m_World.AddTeam(m_pLeague);
        m_pWaived = Add(m_pOther, m_pOther, CPlayer::PosCentre, 5.0);
    }
    // Made anew for each call, so what a row changed beforehand, such as the manager's m_iTeamId,
    // is in place when the claim is built.
    WaiverClaims::Claim ClaimOf() const { return WaiverClaims::Claim::Of(m_pManager, m_pWaived->m_iId); }
    // Fills slots from 0 up with made-up ids from 1000, apart from the waived player's.
    // FillSlots(3) takes 0 to 2, so the next claim belongs in slot 3.
    void FillSlots(int count)
    {
        for (int i = 0; i < count; ++i)
            m_pClub->m_viWaiverClaims[i] = 1000 + i;
    }

    GameDate m_Date{QDate(2014, 10, 15)};
    CPersonnel* m_pManager = nullptr;
    CTeam* m_pOther = nullptr;
    CPlayer* m_pWaived = nullptr;
};

using F = WaiverClaimsWorld;

struct Case
{
    const char* name;
    std::function<void(F&)> before;
    // An empty text doesn't promise success: for a manager without a club Check gives no reason,
    // yet Execute returns false.
    const char* refusal;
    bool made;
    std::function<void(F&)> check;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class WaiverClaimsCases : public WaiverClaimsWorld, public ::testing::WithParamInterface<Case>
{
};

TEST_P(WaiverClaimsCases, CheckThenExecute)
{
    const Case& c = GetParam();
    if (c.before)
        c.before(*this);
    EXPECT_EQ(WaiverClaims::Check(ClaimOf()), QLatin1String(c.refusal));
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_EQ(WaiverClaims::Execute(ClaimOf()), c.made);
    ASSERT_EQ(changed.size(), c.made ? 1 : 0);
    if (c.made)
    {
        EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Rosters);
    }
    // Called without a null test, unlike before, so a new row must supply a check.
    c.check(*this);
}

const Case kCases[] = {
    {"TheFirstFreeSlotTakesTheClaim", [](F& f) { f.FillSlots(3); }, "", true,
     [](F& f)
     {
         EXPECT_EQ(f.m_pClub->m_viWaiverClaims[3], f.m_pWaived->m_iId);
         EXPECT_TRUE(WaiverClaims::Holds(f.ClaimOf()));
     }},
    {"TheLastFreeSlot", [](F& f) { f.FillSlots(9); }, "", true,
     [](F& f) { EXPECT_EQ(f.m_pClub->m_viWaiverClaims[9], f.m_pWaived->m_iId); }},
    {"TenClaimsHeldRefuseAnEleventh", [](F& f) { f.FillSlots(10); },
     "You can't claim more players off waivers at once.", false,
     [](F& f)
     {
         EXPECT_FALSE(WaiverClaims::Holds(f.ClaimOf()));
         EXPECT_FALSE(f.m_pClub->m_viWaiverClaims.contains(f.m_pWaived->m_iId));
     }},
    {"AClaimHeldIsNotTakenTwice",
     [](F& f)
     {
         // With all ten slots full, only the claim already held in slot 4 can explain the empty
         // refusal and the true result.
         f.FillSlots(10);
         f.m_pClub->m_viWaiverClaims[4] = f.m_pWaived->m_iId;
     },
     "", true, [](F& f) { EXPECT_EQ(f.m_pClub->m_viWaiverClaims.count(f.m_pWaived->m_iId), 1); }},
    {"AManagerWithoutAClubClaimsNothing", [](F& f) { f.m_pManager->m_iTeamId = -1; }, "", false,
     [](F& f) { EXPECT_FALSE(f.m_pClub->m_viWaiverClaims.contains(f.m_pWaived->m_iId)); }},
};

INSTANTIATE_TEST_SUITE_P(WaiverClaims, WaiverClaimsCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A withdrawn claim frees its slot for the next; a claim never made is not
// withdrawn.
TEST_F(WaiverClaimsWorld, AWithdrawnClaimFreesItsSlot)
{
    // No slot may be free at the start, or the empty refusal at the end wouldn't show that
    // withdrawing freed one.
    FillSlots(10);
    m_pClub->m_viWaiverClaims[6] = m_pWaived->m_iId;
    EXPECT_TRUE(WaiverClaims::Withdraw(ClaimOf()));
    EXPECT_EQ(m_pClub->m_viWaiverClaims[6], -1);
    EXPECT_FALSE(WaiverClaims::Withdraw(ClaimOf()));
    EXPECT_EQ(WaiverClaims::Check(ClaimOf()), QString());
}
} // namespace waiver_claims_test
