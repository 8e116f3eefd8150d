// A draft on its day: the clock from pick to pick, the re-protection of the
// 1967 expansion, whether a club's pick is in, and finishing the draft.
#include "core/database/ActingManager.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
// Fixture for the draft tests. GoogleTest builds a new one for each test, so world, date, league
// and draft start fresh every time. Members are initialised in the order they are declared, and
// m_pLeague calls into m_World, so m_World has to stay above it.
class CDraftRun : public ::testing::Test
{
protected:
    TestWorld m_World;
    GameDate m_Date{QDate(2014, 6, 25)};
    CLeague* m_pLeague = m_World.AddLeague();
    // Used by tests that need no draft id. Tests in which a league or an offer has to find the
    // draft append their own to g_Drafts.
    CDraft m_Draft;
};
} // namespace

TEST_F(CDraftRun, NextPickWalksThroughTheRoundsAndStopsAfterTheLast)
{
    m_Draft.m_usPicksPerRound = 3;
    m_Draft.m_usRounds = 2;
    // Rounds and picks count from 0, and the draft starts at {0, 0}. With three picks a round, {0,
    // 2} is followed by {1, 0}. After the last pick {1, 2} the round equals m_usRounds, and
    // further calls stay at {2, 0}.
    const std::pair<int, int> expected[] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 0}, {2, 0}};
    for (const auto& [round, pick] : expected)
    {
        m_Draft.NextPick(false);
        EXPECT_EQ(m_Draft.GetCurrentRound(), round);
        EXPECT_EQ(m_Draft.GetCurrentPick(), pick);
    }
}

TEST_F(CDraftRun, ExpansionClubsOf1967ReprotectAfterTheEarlyRounds)
{
    m_Date.World().m_iSeasonYear = 1967;
    m_Draft.m_bExpansionDraft = true;
    // With one pick per round each NextPick call enters a new round, and 22 rounds leave the 21
    // steps below short of the end.
    m_Draft.m_usPicksPerRound = 1;
    m_Draft.m_usRounds = 22;
    CTeam* computer = m_World.AddTeam(m_pLeague);
    CTeam* human = m_World.AddTeam(m_pLeague);
    human->m_bHumanManaged = true;
    for (int round = 1; round <= 21; ++round)
    {
        // Set again before each step because a re-protection clears the flag. Otherwise round 3
        // would still show the false left by round 2.
        computer->m_bExpansionLoss = true;
        human->m_bExpansionLoss = true;
        m_Draft.NextPick(false);
        ASSERT_EQ(m_Draft.GetCurrentRound(), round);
        // Zero-based rounds as they stand after the step. A computer club's flag is cleared on
        // entering 1, 2 and 6 to 19, and survives 3 to 5, 20 and 21.
        const bool reprotect = round == 1 || round == 2 || (round >= 6 && round <= 19);
        EXPECT_EQ(computer->m_bExpansionLoss, !reprotect) << "round " << round;
        EXPECT_TRUE(human->m_bExpansionLoss) << "the human manager protects his own";
    }

    // Back to round 0, so that the next step enters round 1, where the loop saw the human club's
    // flag survive. Only the argument differs now.
    m_Draft.m_usRound = 0;
    human->m_bExpansionLoss = true;
    m_Draft.NextPick(true);
    EXPECT_FALSE(human->m_bExpansionLoss) << "the automatic run includes human clubs";

    m_Date.World().m_iSeasonYear = 1968;
    m_Draft.m_usRound = 0;
    // The same step into round 1 cleared this flag in the loop above, so the year alone makes the
    // difference.
    computer->m_bExpansionLoss = true;
    m_Draft.NextPick(false);
    EXPECT_TRUE(computer->m_bExpansionLoss) << "only in 1967";
}

TEST_F(CDraftRun, PickIsUsedOnceTheClockHasPassedTheClub)
{
    m_Draft.SetDateYMD(2014, 6, 25);
    m_Draft.m_usPicksPerRound = 3;
    m_Draft.m_usRounds = 2;
    // Two rounds of three entries in one flat list. The clock below stands at round 1, pick 1,
    // which is index 1 * 3 + 1 = 4, club 11.
    m_Draft.m_vecOrder = {10, 11, 12, 10, 11, 12};
    m_Draft.m_usRound = 1;
    m_Draft.m_usPick = 1;
    EXPECT_TRUE(m_Draft.IsPickUsed(0, 12)) << "an earlier round";
    EXPECT_FALSE(m_Draft.IsPickUsed(2, 10)) << "a later round";
    // Within the current round the place in the order decides: club 10 at place 0 is behind the
    // clock, 11 at place 1 is on it and 12 at place 2 is still to come.
    EXPECT_TRUE(m_Draft.IsPickUsed(1, 10));
    EXPECT_FALSE(m_Draft.IsPickUsed(1, 11)) << "on the clock";
    EXPECT_FALSE(m_Draft.IsPickUsed(1, 12));
    EXPECT_TRUE(m_Draft.IsPickUsed(1, 99)) << "no place in the order";
    EXPECT_EQ(m_Draft.GetClockSlotTeam(), 11) << "the second round's own entry";

    // Today stays 25 June while the draft moves to the 26th. The same question about round 0 was
    // answered with true above.
    m_Draft.SetDateYMD(2014, 6, 26);
    EXPECT_FALSE(m_Draft.IsPickUsed(0, 12)) << "only on the draft day";
}

TEST_F(CDraftRun, FinishedAmateurDraftFreesTheUndraftedWhereTheyWereOpen)
{
    CLeague* second = m_World.AddLeague();
    auto* draft = new CDraft;
    // The value append returns becomes the id, and leagues refer to a draft by that id, so the
    // draft is listed before the leagues are pointed at it.
    draft->m_iId = g_Drafts.append(draft);
    m_pLeague->m_iDraftOneId = draft->m_iId;
    // One draft serves both leagues, as the first draft of one and the second of the other, so
    // finishing it has to reach both.
    second->m_iDraftTwoId = draft->m_iId;
    CTeam* club = m_World.AddTeam(m_pLeague);
    CTeam* other = m_World.AddTeam(second);
    // A null entry is enough to make the list non-empty, so finishing has to clear it without
    // relying on a player being there.
    club->m_lDraftList.append(nullptr);
    other->m_lDraftList.append(nullptr);

    // Rights are held by league: index 0 is m_pLeague, index 1 the second league. An entry is a
    // club's id or a negative code, -1 for a player who waits for a draft and -2 for one free to
    // sign.
    auto prospect = [&](int rightsHere, int rightsThere)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_vLeagueRights = {rightsHere, rightsThere};
        draft->m_lstClass.append(p);
        return p;
    };
    CPlayer* open = prospect(-1, -1);
    CPlayer* closedThere = prospect(-1, -2);
    CPlayer* held = prospect(-1, other->m_iId);

    draft->m_bUndraftedEligible = false;
    draft->FinishDraft(ActingManager());
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(open->m_vLeagueRights, QVector<int>({-1, -1})) << "eligible again next year";
    EXPECT_TRUE(club->m_lDraftList.isEmpty());
    EXPECT_TRUE(other->m_lDraftList.isEmpty());

    // The same draft is finished a second time with only this switch changed. That works because
    // the first run left the open player at {-1, -1}.
    draft->m_bUndraftedEligible = true;
    draft->FinishDraft(ActingManager());
    // Only the player with -1 in both leagues is freed. A -2 or a club id in one league keeps the
    // whole entry as it is, so the other two players hold on to their -1 at index 0.
    EXPECT_EQ(open->m_vLeagueRights, QVector<int>({-2, -2}));
    EXPECT_EQ(closedThere->m_vLeagueRights, QVector<int>({-1, -2})) << "keeps both codes";
    EXPECT_EQ(held->m_vLeagueRights, QVector<int>({-1, other->m_iId}));
}

TEST_F(CDraftRun, ResetEmptiesTheClassAndSortOrdersIt)
{
    CPlayer* weak = m_World.AddPlayer();
    weak->SetBirthDate(1995, 1, 1);
    weak->SetAttribute(CPlayer::AttrAging, 20); // still growing
    // The two values rank the pair in opposite ways: ability 5 against 7, potential 9 against 7.
    // Each sort argument therefore has its own expected order.
    weak->m_dAbility = 5;
    weak->m_dPotential = 9;
    CPlayer* strong = m_World.AddPlayer();
    strong->m_dAbility = 7;
    strong->m_dPotential = 7;
    // Starts in the reverse of the first expected order, so a sort that did nothing would fail.
    m_Draft.m_lstClass = {weak, strong};
    m_Draft.SortDraftClass(false);
    EXPECT_EQ(m_Draft.m_lstClass, QList<CPlayer*>({strong, weak}));
    m_Draft.SortDraftClass(true);
    EXPECT_EQ(m_Draft.m_lstClass, QList<CPlayer*>({weak, strong}));

    // Moves the clock off zero so that the reset has something to undo.
    m_Draft.m_usRound = 2;
    m_Draft.m_usPick = 1;
    m_Draft.ResetDraft();
    EXPECT_TRUE(m_Draft.m_lstClass.isEmpty());
    EXPECT_EQ(m_Draft.GetCurrentRound(), 0);
    EXPECT_EQ(m_Draft.GetCurrentPick(), 0);
}

TEST_F(CDraftRun, FinishedDraftCallsOffOffersTradingItsPicks)
{
    CLeague* other = m_World.AddLeague();
    auto* draft = new CDraft;
    draft->m_iId = g_Drafts.append(draft);
    m_pLeague->m_iDraftOneId = draft->m_iId;
    // Ties the second league to no draft at all, so a pick of its clubs cannot belong to the draft
    // being finished.
    other->m_iDraftOneId = -1;
    other->m_iDraftTwoId = -1;
    CTeam* club = m_World.AddTeam(m_pLeague);
    CTeam* elsewhere = m_World.AddTeam(other);

    CTradeOffer* firstPick = m_World.AddTradeOffer(CTradeOffer::StateComputerProposal);
    firstPick->AddPartnerPick(0, club->m_iId);
    CTradeOffer* secondSlot = m_World.AddTradeOffer(CTradeOffer::StateHumanProposal);
    secondSlot->AddProposerPickTwo(0, club->m_iId); // the league's second draft is another one
    CTradeOffer* otherLeague = m_World.AddTradeOffer(CTradeOffer::StateAccepted);
    otherLeague->AddProposerPick(0, elsewhere->m_iId);

    draft->FinishDraft(ActingManager());
    // All three offers name row 0, but only this one means the finished draft: the club's league
    // has it as first draft. The second offer uses the list for the league's other draft, the
    // third a club whose league has none.
    EXPECT_EQ(firstPick->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(secondSlot->GetState(), CTradeOffer::StateHumanProposal);
    EXPECT_EQ(otherLeague->GetState(), CTradeOffer::StateAccepted);
}

TEST_F(CDraftRun, FinishedExpansionDraftSettlesTheNewClubs)
{
    CTeam* established = m_World.AddTeam(m_pLeague);
    established->m_bHumanManaged = true;
    CTeam* newcomer = m_World.AddTeam(m_pLeague);
    newcomer->m_bExpansionClub = true;
    newcomer->m_bHumanManaged = true;
    m_World.AddActiveManager(newcomer);
    m_World.AddStaff(CPersonnel::RoleScout, newcomer->m_iId);
    CPlayer* protectedOne = m_World.AddPlayer();
    protectedOne->SetFranchiseTeamId(established->m_iId);
    protectedOne->SetTeamId(established->m_iId);
    established->m_lProtectedList.append(protectedOne);
    CTeam* elsewhere = m_World.AddTeam(m_World.AddLeague());
    // Human-managed like the established club, so the report missing at the end cannot be put down
    // to a computer club.
    elsewhere->m_bHumanManaged = true;
    CPlayer* abroad = m_World.AddPlayer();
    abroad->SetFranchiseTeamId(elsewhere->m_iId);

    auto* draft = new CDraft;
    draft->m_iId = g_Drafts.append(draft);
    draft->m_bExpansionDraft = true;
    // Here the draft names its league; the test sets no draft id on the league itself.
    draft->m_iExpansionLeagueId = m_pLeague->GetId();
    draft->FinishDraft(ActingManager());

    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_FALSE(newcomer->m_bExpansionClub) << "the new club is one of the league's now";
    EXPECT_TRUE(established->m_lProtectedList.isEmpty());
    EXPECT_TRUE(newcomer->HasScoutReport(protectedOne)) << "a human club of its league";
    EXPECT_FALSE(newcomer->HasScoutReport(abroad)) << "a club of another league";
}

TEST_F(CDraftRun, FinishedInitialDraftPaysTheSeasonAlreadyGone)
{
    struct Case
    {
        const char* name;
        QDate today;
        double remainder; // left uncommitted on the club afterwards
        int spending;     // committed salaries
    };
    // 365,000 a year is 1,000 a day of 2014.
    const Case cases[] = {
        {"three months after the season began", QDate(2014, 10, 1), 0.0, 93000},
        {"on the season's first day", QDate(2014, 6, 30), 0.0, 0},
        {"before the season began", QDate(2014, 6, 1), 0.0, 0},
    };
    // The season runs from 30 June 2014, a year before m_dSeasonEnd. On 1 October 93 days are
    // gone, so 93 * 1,000 = 93,000 is committed. On 1 June the start is still 29 days off, and the
    // result is 0, not a negative sum.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Date.SetToday(c.today);
        m_pLeague->m_dSeasonEnd = QDate(2015, 6, 30);
        CTeam* club = m_World.AddTeam(m_pLeague);
        CPlayer* p = m_World.AddPlayer();
        p->SetFranchiseTeamId(club->m_iId);
        p->SetTeamId(club->m_iId);
        club->m_lPlayers.append(p);
        CContract* contract = p->AppendContract();
        contract->m_iContractTeamId = club->m_iId;
        contract->SetYearSalary(0, 0, 365000);
        club->m_lDraftList.append(p);

        auto* draft = new CDraft;
        draft->m_iId = g_Drafts.append(draft);
        draft->m_bInitialDraft = true;
        // An initial draft is tied to its league through the current draft id, not through the two
        // yearly draft ids.
        m_pLeague->m_iCurrentDraftId = draft->m_iId;
        draft->FinishDraft(ActingManager());

        EXPECT_NEAR(club->m_dSalaryRemainder, c.remainder, 0.5);
        EXPECT_EQ(club->m_iSalarySpending, c.spending);
        // Finishing also sets the ice time of the lines. The forward shares add up to 60, and so
        // do those of the defenders.
        EXPECT_EQ(club->m_Tactics.IcetimeForwards, (std::array<uint16_t, 4>{22, 19, 14, 5}));
        EXPECT_EQ(club->m_Tactics.IcetimeDefender, (std::array<uint16_t, 4>{25, 20, 15, 0}));
        EXPECT_TRUE(club->m_lDraftList.isEmpty());
        club->m_bActive = false; // out of the next case's way
    }
}

TEST_F(CDraftRun, FinishedInitialDraftFreesThePlayersTooOldForTheAmateurDraft)
{
    m_Date.SetToday(QDate(2014, 10, 1));
    m_pLeague->m_dSeasonEnd = QDate(2015, 6, 30);
    auto* initial = new CDraft;
    initial->m_iId = g_Drafts.append(initial);
    initial->m_bInitialDraft = true;
    m_pLeague->m_iCurrentDraftId = initial->m_iId;
    auto* amateur = new CDraft;
    amateur->m_iId = g_Drafts.append(amateur);
    // On 1 October 2014 the player born in 1984 is 30 and over this limit; the one born in 1996 is
    // 18 and under it.
    amateur->m_iMaxAgeOne = 20;
    m_pLeague->m_iDraftOneId = amateur->m_iId;
    const auto freePlayer = [this](int birthYear)
    {
        CPlayer* p = m_World.AddPlayer();
        p->SetBirthDate(birthYear, 1, 1);
        // One entry per league, sized when the player is made, so the leagues have to exist before
        // this runs.
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
        return p;
    };
    CPlayer* veteran = freePlayer(1984);
    CPlayer* junior = freePlayer(1996);

    initial->FinishDraft(ActingManager());
    EXPECT_EQ(veteran->GetRightsHolder(m_pLeague->GetId()), -2) << "may sign with any club at once";
    EXPECT_EQ(junior->GetRightsHolder(m_pLeague->GetId()), -1) << "waits for the draft";

    // The first finish left him at -2. Without putting him back to -1 the second run could not
    // show that a historical world leaves him alone.
    veteran->SetRightsHolder(m_pLeague->GetId(), -1);
    m_Date.World().m_iWorldKind = CWorld::kHistoricalWorld;
    initial->FinishDraft(ActingManager());
    EXPECT_EQ(veteran->GetRightsHolder(m_pLeague->GetId()), -1) << "a historical world drafts its own way";
}
