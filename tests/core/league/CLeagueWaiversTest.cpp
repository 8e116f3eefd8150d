/*
 * Follows a waived player from his placing on the league's list to the outcome. MoveOnWaiver makes
 * the entry, clubs file claims, and ResolveWaiver settles it at once, while CountDownWaivers does
 * so when the days run out. A claim sends him to the claimant placed highest; without one,
 * m_iWaiverTeamId decides between release and a move to a club. The fixture sets global state that
 * has to be cleared after each test.
 */
#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/LeagueWaivers.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A league of ten computer clubs standing 1st to 10th by points; the player
// belongs to and plays for the 6th club.
class CLeagueWaivers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pSim = &m_Sim;
        // The clearance test expects this date as the player's waiver date.
        m_Sim.World().SetCurrentDate(QDate(2013, 12, 3));
        m_pLeague = m_World.AddLeague();
        m_pRules = m_World.AddRules(m_pLeague);
        m_pRules->m_bWaivers = true;
        // The clubs need nobody more: the roster check a claim ends with
        // brings in no tryouts.
        std::fill(std::begin(m_pLeague->m_aiMinRoster), std::end(m_pLeague->m_aiMinRoster), 0);
        m_pLeague->m_iDefencePairs = 0;
        for (int i = 0; i < 10; ++i)
        {
            CTeam* team = m_World.AddTeam(m_pLeague);
            // Points fall by five from 100 to 55, so no two clubs are level and the order of
            // adding is the order of standing.
            team->m_currentSeason.m_iPoints = static_cast<uint16_t>(100 - 5 * i);
            m_apPlaced[i] = team;
        }
        m_pOwner = Placed(6);
        m_pPlayer = m_World.AddPlayer();
        // The club he plays for, the club that owns him and the club on his contract are kept
        // separately. All three start as the 6th club, so a test can tell which of them an outcome
        // changed.
        m_pPlayer->SetTeamId(m_pOwner->m_iId);
        m_pPlayer->SetFranchiseTeamId(m_pOwner->m_iId);
        m_pOwner->m_lPlayers.append(m_pPlayer);
        CContract* contract = m_pPlayer->AppendContract();
        contract->m_iContractTeamId = m_pOwner->m_iId;
    }
    void TearDown() override
    {
        // The pointer refers to a member of this fixture and would dangle in the next test if it
        // were left set.
        g_pSim = nullptr;
        SetActingManager(0);
    }

    // Places count from 1 and the array from 0: Placed(6) reads index 5. Valid places are 1 to 10,
    // and nothing checks them.
    CTeam* Placed(int place) { return m_apPlaced[place - 1]; }
    int Id() const { return m_pPlayer->m_iId; }
    // Needs at least one recorded transaction, since constLast must not be called on an empty
    // list.
    const CTransaction& LastTransaction() const { return m_pLeague->m_vTransactions.constLast(); }

    TestWorld m_World;
    CSim m_Sim;
    CLeague* m_pLeague = nullptr;
    CRules* m_pRules = nullptr;
    CTeam* m_apPlaced[10] = {};
    CTeam* m_pOwner = nullptr;
    CPlayer* m_pPlayer = nullptr;
};
} // namespace

TEST_F(CLeagueWaivers, TheClaimantPlacedHighestWinsAndTheOthersStayInTheList)
{
    // The lower club claims first, so a choice by order of claiming would pick the 10th club
    // instead of the 3rd.
    Placed(10)->AddWaiverClaim(Id());
    Placed(3)->AddWaiverClaim(Id());
    CTradeOffer* offer = m_World.AddTradeOffer(CTradeOffer::StateComputerProposal);
    offer->m_vecPartnerPlayers.append(Id());
    // Two days are still to run, but a direct call to ResolveWaiver does not wait for them.
    m_pLeague->MoveOnWaiver(Id(), 2);
    EXPECT_EQ(m_pPlayer->m_iRosterStatus, 2);

    LeagueWaivers::ResolveWaiver(*m_pLeague, Id(), nullptr);
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), Placed(3)->m_iId);
    EXPECT_EQ(m_pPlayer->GetContract()->m_iContractTeamId, Placed(3)->m_iId);
    EXPECT_EQ(m_pPlayer->m_vLeagueRights.value(m_pLeague->m_iId), Placed(3)->m_iId);
    EXPECT_EQ(m_pPlayer->m_iRosterStatus, 0);
    EXPECT_TRUE(m_pPlayer->m_bWaiverClaimed);
    // The loser's claim is kept because AwardToNextClaimant later picks from this list. The winner
    // is not in it.
    EXPECT_EQ(m_pPlayer->m_lWaiverClaims, QList<int>{Placed(10)->m_iId});
    EXPECT_FALSE(m_pPlayer->m_bWaiverCleared) << "another club still claims him";
    EXPECT_FALSE(Placed(3)->CheckWaiverForPlayer(Id()));
    EXPECT_FALSE(m_pOwner->m_lPlayers.contains(m_pPlayer));
    EXPECT_TRUE(Placed(3)->m_lPlayers.contains(m_pPlayer));
    EXPECT_EQ(LastTransaction().m_sText, QStringLiteral("Picked From Waiver"));
    EXPECT_EQ(LastTransaction().m_iKind, 2);
    EXPECT_EQ(LastTransaction().m_iTeamFrom, m_pOwner->m_iId);
    EXPECT_EQ(LastTransaction().m_iTeamTo, Placed(3)->m_iId);
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateFree) << "a pending offer with him is void";
    // Value 0 of an entry is the player's id, and -1 marks the entry as free. Value 1, read
    // further down, is the days left.
    EXPECT_EQ(m_pLeague->GetWaiverValue(0, 0), -1);
}

TEST_F(CLeagueWaivers, ASingleClaimantLeavesNoOtherClaimant)
{
    Placed(8)->AddWaiverClaim(Id());
    // With 100 points this club would win if its claim counted, so the 8th club getting him shows
    // that it was passed over.
    Placed(1)->m_bActive = false;
    Placed(1)->AddWaiverClaim(Id()); // an inactive club's claim does not count
    m_pLeague->MoveOnWaiver(Id(), 0);
    LeagueWaivers::ResolveWaiver(*m_pLeague, Id(), nullptr);
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), Placed(8)->m_iId);
    EXPECT_TRUE(m_pPlayer->m_lWaiverClaims.isEmpty());
    EXPECT_TRUE(m_pPlayer->m_bWaiverCleared);
}

struct CountdownCase
{
    const char* name;
    int days;
    // Counts the run that resolves the waiver as well.
    int runsToResolve;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const CountdownCase& c, std::ostream* os)
{
    *os << c.name;
}

class CLeagueWaiversCountdown : public CLeagueWaivers, public ::testing::WithParamInterface<CountdownCase>
{
};

TEST_P(CLeagueWaiversCountdown, ResolvedWhenTheDaysRunOut)
{
    const CountdownCase& c = GetParam();
    Placed(2)->AddWaiverClaim(Id());
    m_pLeague->MoveOnWaiver(Id(), c.days);
    for (int run = 1; run <= c.runsToResolve; ++run)
    {
        // Checked ahead of every run, so resolving too early fails as well as too late. With three
        // days, runs 1 and 2 leave him with his owner and run 3 moves him; zero days are settled
        // on run 1.
        EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pOwner->m_iId) << "before run " << run;
        LeagueWaivers::CountDownWaivers(*m_pLeague, nullptr);
    }
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), Placed(2)->m_iId);
}

// The name of each case becomes part of the test's name, so it has to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Days, CLeagueWaiversCountdown,
                         ::testing::Values(CountdownCase{"ThreeDaysOnTheThirdRun", 3, 3},
                                           CountdownCase{"ZeroDaysOnTheFirstRun", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CLeagueWaivers, PlacingAPlayerTwiceKeepsOneEntryWithTheNewDays)
{
    LogCapture log;
    Placed(2)->AddWaiverClaim(Id());
    m_pLeague->MoveOnWaiver(Id(), 5);
    // The second placing overwrites the 5 days with 1 in the same entry and logs the duplicate.
    m_pLeague->MoveOnWaiver(Id(), 1);
    EXPECT_EQ(m_pLeague->GetWaiverEntryCount(), 1);
    EXPECT_EQ(m_pLeague->GetWaiverValue(0, 1), 1);
    ASSERT_FALSE(log.Lines().isEmpty());
    EXPECT_TRUE(log.Lines().last().startsWith(QStringLiteral("Waiver: Player Duplicate (")));
    LeagueWaivers::CountDownWaivers(*m_pLeague, nullptr);
    // The first run already settles the one day left. This one must find nothing more to do; a
    // second entry for him would show up as another transaction.
    LeagueWaivers::CountDownWaivers(*m_pLeague, nullptr);
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), Placed(2)->m_iId);
    EXPECT_EQ(m_pLeague->m_vTransactions.size(), 1) << "one resolution only";
}

TEST_F(CLeagueWaivers, AFreedEntryIsReusedAndAnUnknownPlayerIsLogged)
{
    LogCapture log;
    m_pLeague->MoveOnWaiver(Id(), 5);
    m_pLeague->RemoveFromWaivers(Id());
    CPlayer* other = m_World.AddPlayer();
    // The freed entry 0 is taken again, so the count stays at 1 instead of growing with each
    // placing.
    m_pLeague->MoveOnWaiver(other->m_iId, 4);
    EXPECT_EQ(m_pLeague->GetWaiverEntryCount(), 1);
    EXPECT_EQ(m_pLeague->GetWaiverValue(0, 0), other->m_iId);
    // An id without a player is logged and takes no entry.
    m_pLeague->MoveOnWaiver(9999, 4);
    EXPECT_EQ(m_pLeague->GetWaiverEntryCount(), 1);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("Move On Waiver - Player -> NULL ")));
}

TEST_F(CLeagueWaivers, AnUnclaimedPlayerToBeReleasedIsReleasedByAComputerClub)
{
    m_pLeague->MoveOnWaiver(Id(), 0);
    // -2 in place of a club id means that he is to be released if nobody claims him.
    m_pPlayer->m_iWaiverTeamId = -2;
    LeagueWaivers::ResolveWaiver(*m_pLeague, Id(), nullptr);
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), -1);
    EXPECT_FALSE(m_pOwner->m_lPlayers.contains(m_pPlayer));
}

TEST_F(CLeagueWaivers, TheActiveManagerDecidesHimselfWhenHeMakesHisRosterMoves)
{
    m_pOwner->m_bHumanManaged = true;
    CPersonnel* manager = m_World.AddActiveManager(m_pOwner);
    manager->m_bOwnRosterMoves = true;
    m_pLeague->MoveOnWaiver(Id(), 0);
    m_pPlayer->m_iWaiverTeamId = -2;
    LeagueWaivers::ResolveWaiver(*m_pLeague, Id(), manager);
    // He stays with his club and is queued for the manager's decision, where the test above,
    // without a manager, has him released at once.
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pOwner->m_iId);
    EXPECT_EQ(m_pOwner->m_lReleaseDecisions, QList<CPlayer*>{m_pPlayer});
}

// A computer coach at the keys whose own flags say he makes his roster moves
// himself is still the computer: his club releases the player it waived.
TEST_F(CLeagueWaivers, AComputerCoachAtTheKeysLeavesTheReleaseToTheComputer)
{
    CPersonnel* coach = m_World.AddActiveManager(m_pOwner);
    // The roster-moves flag is set as in the test above, so it is this one that must keep him out
    // of the decision queue.
    coach->m_bHumanManager = false;
    coach->m_bOwnRosterMoves = true;
    m_pLeague->MoveOnWaiver(Id(), 0);
    m_pPlayer->m_iWaiverTeamId = -2;
    LeagueWaivers::ResolveWaiver(*m_pLeague, Id(), coach);
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), -1);
    EXPECT_FALSE(m_pOwner->m_lPlayers.contains(m_pPlayer));
    EXPECT_TRUE(m_pOwner->m_lReleaseDecisions.isEmpty());
}

TEST_F(CLeagueWaivers, AReleaseWithoutAnOwnerIsLoggedAndFreesTheEntry)
{
    LogCapture log;
    m_pLeague->MoveOnWaiver(Id(), 0);
    m_pPlayer->m_iWaiverTeamId = -2;
    m_pPlayer->SetFranchiseTeamId(-1);
    LeagueWaivers::CountDownWaivers(*m_pLeague, nullptr);
    // The entry has to be freed even though the release fails, or it would come up again in later
    // countdowns.
    EXPECT_EQ(m_pLeague->GetWaiverValue(0, 0), -1);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("ResolveWaiver - Owner -> NULL ")));
}

struct ClearanceCase
{
    const char* name;
    int relation; // the destination: 0 his own club, 1 a club his club is a parent of, 2 his club's parent
    const char* text;
    int kind;
    int rosterStatus;
};

void PrintTo(const ClearanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class CLeagueWaiversClearance : public CLeagueWaivers, public ::testing::WithParamInterface<ClearanceCase>
{
};

TEST_P(CLeagueWaiversClearance, TheMoveComparesTheClubHeLeavesWithTheDestination)
{
    const ClearanceCase& c = GetParam();
    CTeam* farm = m_World.AddTeam(m_pLeague);
    // A club's affiliates hold the ids of its parents. The owner is thus the parent of the farm
    // club and has the other club as its own parent.
    farm->m_aiAffiliates[0] = m_pOwner->m_iId;
    CTeam* parent = m_World.AddTeam(m_pLeague);
    m_pOwner->m_aiAffiliates[0] = parent->m_iId;
    CTeam* destination = c.relation == 0 ? m_pOwner : c.relation == 1 ? farm : parent;
    m_pLeague->MoveOnWaiver(Id(), 0);
    // A club id here, with no claims filed, means a move to that club instead of a release.
    m_pPlayer->m_iWaiverTeamId = destination->m_iId;
    LeagueWaivers::ResolveWaiver(*m_pLeague, Id(), nullptr);
    EXPECT_EQ(m_pPlayer->GetTeamId(), destination->m_iId);
    // Clearing waivers changes where he plays but not who owns him, unlike a claim, which changes
    // the owner.
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pOwner->m_iId);
    EXPECT_EQ(m_pPlayer->m_dWaiverDate, QDate(2013, 12, 3));
    EXPECT_EQ(m_pPlayer->m_iRosterStatus, c.rosterStatus);
    EXPECT_EQ(LastTransaction().m_sText, QString::fromLatin1(c.text));
    EXPECT_EQ(LastTransaction().m_iKind, c.kind);
    EXPECT_EQ(LastTransaction().m_iTeamFrom, m_pOwner->m_iId);
    EXPECT_EQ(LastTransaction().m_iTeamTo, destination->m_iId);
}

INSTANTIATE_TEST_SUITE_P(Moves, CLeagueWaiversClearance,
                         ::testing::Values(ClearanceCase{"ToTheReserveList", 0, "Sent To Reserve", 11, 3},
                                           ClearanceCase{"SentDownToTheFarmClub", 1, "Sent Down", 11, 0},
                                           ClearanceCase{"PromotedToTheParent", 2, "Player Promoted", 10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CLeagueWaivers, AWonPlayerGoesToTheNextClaimantOrToNobody)
{
    CPersonnel* manager = m_World.AddActiveManager(Placed(1));
    manager->m_bOwnRosterMoves = true;
    m_pPlayer->m_lWaiverClaims = {Placed(1)->m_iId};
    Placed(1)->AddWaiverClaim(Id());
    // Turns the points into places before the award, which has to choose between clubs by their
    // standing.
    m_pLeague->CalculateStandingPositions(-1, -1, 1, false);
    // The manager's own club is the one name in the list and is not given him, so the result is -1
    // and he counts as cleared.
    EXPECT_EQ(LeagueWaivers::AwardToNextClaimant(m_pPlayer, manager), -1);
    EXPECT_TRUE(m_pPlayer->m_bWaiverCleared);

    m_pPlayer->m_lWaiverClaims = {Placed(1)->m_iId, Placed(9)->m_iId, Placed(4)->m_iId};
    Placed(9)->AddWaiverClaim(Id());
    Placed(4)->AddWaiverClaim(Id());
    // The 1st club is again passed over, as the manager's own. Of the other two the 4th beats the
    // 9th, although it comes last in the list; the two clubs not chosen remain listed.
    EXPECT_EQ(LeagueWaivers::AwardToNextClaimant(m_pPlayer, manager), Placed(4)->m_iId);
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), Placed(4)->m_iId);
    EXPECT_EQ(m_pPlayer->GetContract()->m_iContractTeamId, Placed(4)->m_iId);
    EXPECT_EQ(m_pPlayer->m_lWaiverClaims, (QList<int>{Placed(1)->m_iId, Placed(9)->m_iId}));
    EXPECT_TRUE(m_pPlayer->m_bWaiverClaimed);
}
