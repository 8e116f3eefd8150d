// The rules the draft room runs a draft by: who is on the clock when picks
// have been traded, what a positional round takes, the manager's own pick and
// the end of a draft run from the room.
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// A league with two active clubs, a second league with one, and a two-round draft held today in
// which the two clubs take turns. The parameterised fixtures below build on the same setting.
class CDraftRoom : public ::testing::Test
{
protected:
    CDraftRoom()
    {
        // The id is the draft's place in the global list, and the league refers to the draft by
        // it, so it has to be set before the league's slot is filled.
        m_pDraft->m_iId = g_Drafts.append(m_pDraft);
        m_pDraft->SetDate(QDate(2014, 6, 25));
        m_pDraft->m_usRounds = 2;
        m_pDraft->m_usPicksPerRound = 2;
        m_pLeague->m_iDraftOneId = m_pDraft->m_iId;
        // Two rounds of two picks as one flat list: entries 0 and 1 are the first round, 2 and 3
        // the second.
        m_pDraft->m_vecOrder = {m_pFirst->m_iId, m_pSecond->m_iId, m_pFirst->m_iId, m_pSecond->m_iId};
    }

    // Gives the club a first-draft pick table of two rounds, both its own.
    static void GiveOwnPicks(CTeam* club)
    {
        // The table is a flat run of rows of three: year, round counted from 1, and owner. Row 0
        // column 2 is thus the owner of the first-round pick, the cell the trade test overwrites.
        for (int round = 0; round < 2; ++round)
        {
            club->AddDraftPick(2014);
            club->AddDraftPick(static_cast<uint16_t>(round + 1));
            club->AddDraftPick(static_cast<uint16_t>(club->m_iId));
        }
        club->SetDraftPickTableSize(2);
    }

    CPlayer* Prospect()
    {
        CPlayer* p = m_World.AddPlayer();
        // Nobody holds his rights at the start, so a holder found afterwards was put there by the
        // pick.
        p->m_vLeagueRights = {-1, -1, -1};
        m_pDraft->m_lstClass.append(p);
        return p;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2014, 6, 25)};
    // The leagues and clubs are made from the members above them, and all of them, the draft
    // included, exist before the constructor's body links them. Keep the declarations in this
    // order.
    CLeague* m_pLeague = m_World.AddLeague();
    CLeague* m_pOtherLeague = m_World.AddLeague();
    CTeam* m_pFirst = m_World.AddTeam(m_pLeague);
    CTeam* m_pSecond = m_World.AddTeam(m_pLeague);
    CTeam* m_pAbroad = m_World.AddTeam(m_pOtherLeague);
    CDraft* m_pDraft = new CDraft;
};

// Who makes the first club's first-round pick after it was traded away.
struct OwnerCase
{
    const char* name;
    int newOwner; // 0 kept, 1 a club of the league, 2 a club abroad, 3 an inactive club of the league
    bool expansion;
    int expected; // 0 the first club, 1 the second
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct;
// without it a failing parameter would be printed as raw bytes.
void PrintTo(const OwnerCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds GetParam to the existing fixture, so the plain tests and the
// parameterised ones share the same setting.
class CDraftRoomOwner : public CDraftRoom, public ::testing::WithParamInterface<OwnerCase>
{
};

TEST_P(CDraftRoomOwner, ThePickIsMadeByItsOwnerOnlyWithinTheLeague)
{
    const OwnerCase& c = GetParam();
    GiveOwnPicks(m_pFirst);
    GiveOwnPicks(m_pSecond);
    m_pDraft->m_bExpansionDraft = c.expansion;
    // Indexed by newOwner. Case 3 names the second club again; what sets it apart is that the club
    // is made inactive two lines further down.
    const int owners[] = {m_pFirst->m_iId, m_pSecond->m_iId, m_pAbroad->m_iId, m_pSecond->m_iId};
    m_pFirst->SetDraftPicksDirect(0, 2, static_cast<uint16_t>(owners[c.newOwner]));
    m_pSecond->m_bActive = c.newOwner != 3;
    // A trade counts only if the new owner is an active club of the same league and the draft is
    // no expansion draft. Otherwise the pick goes back to the club named in the order.
    const int expected = c.expected == 0 ? m_pFirst->m_iId : m_pSecond->m_iId;

    EXPECT_EQ(m_pDraft->GetPickOwner(0, m_pLeague), expected);
    EXPECT_EQ(m_pDraft->GetClockOwner(m_pLeague), expected) << "the first pick is on the clock";
    // Entry 2 is the first club's pick in round two, whose table row was not traded.
    EXPECT_EQ(m_pDraft->GetPickOwner(2, m_pLeague), m_pFirst->m_iId) << "the second round's pick stays";

    // Only today's date changes. GetPickOwner looks at the order and the table, while
    // GetClockOwner also wants it to be the day of the draft.
    m_Date.SetToday(QDate(2014, 6, 26));
    EXPECT_EQ(m_pDraft->GetClockOwner(m_pLeague), -1) << "nobody is on the clock the day after";
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CDraftRoomOwner,
                         ::testing::Values(OwnerCase{"Kept", 0, false, 0},
                                           OwnerCase{"TradedWithinTheLeague", 1, false, 1},
                                           OwnerCase{"TradedToAnotherLeague", 2, false, 0},
                                           OwnerCase{"HeldByAnInactiveClub", 3, false, 0},
                                           OwnerCase{"ExpansionDraftFollowsTheOrder", 1, true, 0}),
                         [](const ::testing::TestParamInfo<OwnerCase>& info)
                         { return std::string(info.param.name); });

TEST_F(CDraftRoom, AnOrderEntryWithoutAClubHasNoOwner)
{
    m_pDraft->m_vecOrder[1] = -1;
    // Moves the clock onto the empty entry, so both queries look at the same place.
    m_pDraft->m_usPick = 1;
    EXPECT_EQ(m_pDraft->GetPickOwner(1, m_pLeague), -1);
    EXPECT_EQ(m_pDraft->GetClockOwner(m_pLeague), -1);
    EXPECT_EQ(m_pDraft->GetPickOwner(99, m_pLeague), -1) << "past the order";
}

TEST_F(CDraftRoom, TheSecondDraftReadsTheSecondPickTable)
{
    // The slot in which the league holds the draft decides which of the club's pick tables is
    // read. The first table stays empty here, so the second club can only have come from the
    // second table.
    m_pLeague->m_iDraftOneId = -1;
    m_pLeague->m_iDraftTwoId = m_pDraft->m_iId;
    for (int round = 0; round < 2; ++round)
    {
        m_pFirst->AddDraftTwoPick(2014);
        m_pFirst->AddDraftTwoPick(static_cast<uint16_t>(round + 1));
        m_pFirst->AddDraftTwoPick(static_cast<uint16_t>(m_pSecond->m_iId));
    }
    m_pFirst->SetDraftTwoPickTableSize(2);
    EXPECT_EQ(m_pDraft->GetPickOwner(0, m_pLeague), m_pSecond->m_iId);
}

// What the current round of a draft with positional rounds takes.
struct RoundCase
{
    const char* name;
    // How many rounds are set aside for each position; 0 means none.
    uint16_t goalies, defence, forwards, skaters;
    uint16_t round; // from 0
    CDraft::RoundPosition expected;
    bool goalieFits, defenceFits, forwardFits;
};

void PrintTo(const RoundCase& c, std::ostream* os)
{
    *os << c.name;
}

class CDraftRoomRounds : public CDraftRoom, public ::testing::WithParamInterface<RoundCase>
{
};

TEST_P(CDraftRoomRounds, TheRoundTakesItsPosition)
{
    const RoundCase& c = GetParam();
    m_pDraft->m_usGoalieRounds = c.goalies;
    m_pDraft->m_usDefenceRounds = c.defence;
    m_pDraft->m_usForwardRounds = c.forwards;
    m_pDraft->m_usSkaterRounds = c.skaters;
    // Long enough that round 25, past the 2 + 23 positional ones, still lies within the draft.
    m_pDraft->m_usRounds = 30;
    m_pDraft->m_usRound = c.round;
    EXPECT_EQ(m_pDraft->GetRoundPosition(), c.expected);
    CPlayer goalie, defender, forward;
    goalie.m_iPosition = CPlayer::PosGoalie;
    defender.m_iPosition = CPlayer::PosLeftDefence;
    forward.m_iPosition = CPlayer::PosCentre;
    // Asks with the expected position and not with the computed one, so a wrong round and a wrong
    // fit fail separately.
    EXPECT_EQ(CDraft::FitsRoundPosition(c.expected, &goalie), c.goalieFits);
    EXPECT_EQ(CDraft::FitsRoundPosition(c.expected, &defender), c.defenceFits);
    EXPECT_EQ(CDraft::FitsRoundPosition(c.expected, &forward), c.forwardFits);
}

using Pos = CDraft::RoundPosition;
// The positional rounds follow one another: goalies, defenders, forwards. With 1, 2 and 3 of them,
// round 0 takes goalies, rounds 1 and 2 defenders and rounds 3 to 5 forwards. With 2 goalie and 23
// skater rounds, skaters run from round 2 to 24, and from 25 on anyone fits. The rows sit on these
// edges.
INSTANTIATE_TEST_SUITE_P(
    Cases, CDraftRoomRounds,
    ::testing::Values(RoundCase{"GoalieRoundOne", 2, 0, 0, 23, 0, Pos::Goalie, true, false, false},
                      RoundCase{"GoalieRoundTwo", 2, 0, 0, 23, 1, Pos::Goalie, true, false, false},
                      RoundCase{"SkaterRoundThree", 2, 0, 0, 23, 2, Pos::Skater, false, true, true},
                      RoundCase{"SkaterRoundTwentyFive", 2, 0, 0, 23, 24, Pos::Skater, false, true, true},
                      RoundCase{"PastThePositionalRounds", 2, 0, 0, 23, 25, Pos::Any, true, true, true},
                      RoundCase{"NoPositionalRounds", 0, 0, 0, 0, 0, Pos::Any, true, true, true},
                      RoundCase{"DefenderRound", 1, 2, 3, 0, 2, Pos::Defender, false, true, false},
                      RoundCase{"ForwardRound", 1, 2, 3, 0, 5, Pos::Forward, false, false, true}),
    [](const ::testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

TEST_F(CDraftRoom, TheManagersAmateurPickTakesTheRightsAndLeavesTheClassAndEveryList)
{
    CPlayer* prospect = Prospect();
    CPlayer* other = Prospect();
    m_pFirst->m_lDraftList = {other, prospect};
    m_pSecond->m_lDraftList = {prospect};

    // Neither club has a pick table here, so the order alone puts the first club on the clock.
    ASSERT_TRUE(m_pFirst->MakeOwnDraftPick(m_pDraft, prospect, m_pLeague));
    EXPECT_EQ(prospect->GetRightsHolder(m_pLeague->m_iId), m_pFirst->m_iId);
    ASSERT_EQ(prospect->GetDraftEntryCount(), 1);
    // The entry holds the draft in column 0, its year in 1 and the drafting club in 4; the later
    // tests read the previous club from column 6.
    EXPECT_EQ(prospect->GetDraftEntryValue(0, 0), m_pDraft->m_iId);
    EXPECT_EQ(prospect->GetDraftEntryValue(0, 1), 2014);
    EXPECT_EQ(prospect->GetDraftEntryValue(0, 4), m_pFirst->m_iId);
    EXPECT_EQ(prospect->GetDraftEntryValue(0, 5), 0);
    EXPECT_FALSE(m_pDraft->m_lstClass.contains(prospect));
    // He has to leave the lists of the other clubs too, or they would go on wanting a player who
    // is gone.
    EXPECT_EQ(m_pFirst->m_lDraftList, QList<CPlayer*>({other}));
    EXPECT_TRUE(m_pSecond->m_lDraftList.isEmpty());
    EXPECT_TRUE(m_pFirst->m_lKiPlayersA.contains(prospect));
    EXPECT_TRUE(m_pFirst->m_lKiPlayersB.contains(prospect));
    EXPECT_EQ(m_pDraft->GetCurrentPick(), 1) << "the clock moved on";
}

TEST_F(CDraftRoom, AStaleAnswerDraftsNobody)
{
    CPlayer* prospect = Prospect();
    CPlayer* outside = m_World.AddPlayer();

    // MakeOwnDraftPick checks again that the club is on the clock, the player in the class and the
    // day right. A refused call must change nothing, since the same pick has to succeed further
    // down.
    EXPECT_FALSE(m_pSecond->MakeOwnDraftPick(m_pDraft, prospect, m_pLeague)) << "not on the clock";
    EXPECT_FALSE(m_pFirst->MakeOwnDraftPick(m_pDraft, outside, m_pLeague)) << "not in the class";
    m_Date.SetToday(QDate(2014, 6, 24));
    EXPECT_FALSE(m_pFirst->MakeOwnDraftPick(m_pDraft, prospect, m_pLeague)) << "not the draft's day";
    m_Date.SetToday(QDate(2014, 6, 25));
    ASSERT_TRUE(m_pFirst->MakeOwnDraftPick(m_pDraft, prospect, m_pLeague));
    // Puts the first club back on the clock, so the refusal can only be due to the player no
    // longer being in the class.
    m_pDraft->m_usPick = 0;
    EXPECT_FALSE(m_pFirst->MakeOwnDraftPick(m_pDraft, prospect, m_pLeague)) << "drafted once only";
    EXPECT_EQ(prospect->GetDraftEntryCount(), 1);
    // Rounds count from 0, so with two rounds a value of 2 means that both are over, even though
    // it is still the draft's day.
    m_pDraft->m_usRound = m_pDraft->m_usRounds;
    EXPECT_FALSE(m_pDraft->IsRunningToday()) << "a draft that is through";
}

TEST_F(CDraftRoom, TheInitialDraftSignsHimAtHisRoundedMarketSalary)
{
    m_World.AddRules(m_pLeague);
    m_pDraft->m_bInitialDraft = true;
    CPlayer* free = Prospect();
    free->m_iPosition = CPlayer::PosCentre;
    ASSERT_TRUE(m_pFirst->MakeOwnDraftPick(m_pDraft, free, m_pLeague));
    EXPECT_EQ(free->GetFranchiseTeamId(), m_pFirst->m_iId);
    EXPECT_EQ(free->GetTeamId(), m_pFirst->m_iId);
    const CContract* contract = free->GetContract();
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->m_iContractTeamId, m_pFirst->m_iId);
    EXPECT_GT(contract->GetRemainingYears(), 0);
    const int salary = contract->GetYearSalary(contract->m_iCurrentYear, 0);
    EXPECT_EQ(contract->GetYearSalary(contract->m_iCurrentYear, 1), salary);
    // Rounding a figure that is already rounded gives it back unchanged. This tests the rounding
    // without tying the test to a particular salary.
    EXPECT_EQ(salary, HelperOrDefault().RoundMoney(salary, true)) << "a rounded figure";
    // -1 because he belonged to no club; in the expansion draft the same column names the club he
    // leaves.
    EXPECT_EQ(free->GetDraftEntryValue(0, 6), -1) << "no previous club";
}

TEST_F(CDraftRoom, TheExpansionPickTakesThePlayerWithHisContractAndProtectsHim)
{
    m_pDraft->m_bExpansionDraft = true;
    CPlayer* veteran = Prospect();
    // His old club plays in the other league, which shows that the pick clears ties wherever they
    // lead.
    veteran->SetTeamId(m_pAbroad->m_iId);
    veteran->SetFranchiseTeamId(m_pAbroad->m_iId);
    veteran->m_bDressed = true;
    CContract* contract = veteran->AppendContract();
    contract->m_iContractTeamId = m_pAbroad->m_iId;
    contract->m_iStatus = CContract::StatusCurrent;

    ASSERT_TRUE(m_pFirst->MakeOwnDraftPick(m_pDraft, veteran, m_pLeague));
    EXPECT_EQ(veteran->GetFranchiseTeamId(), m_pFirst->m_iId);
    EXPECT_EQ(veteran->GetTeamId(), m_pFirst->m_iId);
    // Read through the pointer taken before the pick: the existing contract is moved to the new
    // club, not replaced by a new one.
    EXPECT_EQ(contract->m_iContractTeamId, m_pFirst->m_iId) << "he keeps his contract";
    EXPECT_FALSE(veteran->m_bDressed);
    EXPECT_TRUE(m_pFirst->m_lProtectedList.contains(veteran));
    EXPECT_TRUE(m_pAbroad->m_bExpansionLoss) << "his former club may protect one more";
    EXPECT_EQ(veteran->GetDraftEntryValue(0, 6), m_pAbroad->m_iId);
}

TEST_F(CDraftRoom, TheConclusionMovesTheDayFilesTheNewsAndFinishes)
{
    StoreInUse store(QStringLiteral("draftroom"));
    CPersonnel* manager = m_World.AddActiveManager(m_pFirst);
    // The news goes to the manager of the club handed to Conclude, so the club needs one who is
    // active.
    m_pFirst->m_iGeneralManagerId = manager->m_iId;
    m_pOtherLeague->m_iDraftTwoId = m_pDraft->m_iId;
    // Both leagues hold this draft, one in its first slot with an event of type 2, the other in
    // its second slot with type 23. Both days have to move by a year.
    store.Store().AddEvent(QDate(2014, 6, 25), 2, m_pLeague->m_iId);
    store.Store().AddEvent(QDate(2014, 6, 25), 23, m_pOtherLeague->m_iId);
    // Counted beforehand so that only messages added by the conclusion matter.
    const int messages = static_cast<int>(store.Store().Messages().size());

    m_pDraft->m_usRound = 2;
    m_pDraft->Conclude(m_pFirst, m_pLeague, ActingManager());
    EXPECT_TRUE(m_pDraft->m_bFinished);
    EXPECT_EQ(static_cast<int>(store.Store().Messages().size()), messages + 1);
    for (const CLeagueEvent* event : store.Store().LeagueEvents())
        EXPECT_EQ(event->m_Date, QDate(2015, 6, 25)) << "type " << event->m_iType;

    // Cleared so that the flag checked after the second call was set by that call.
    m_pDraft->m_bFinished = false;
    m_pDraft->m_bExpansionDraft = true;
    m_pDraft->Conclude(nullptr, m_pLeague, ActingManager());
    EXPECT_TRUE(m_pDraft->m_bFinished);
    EXPECT_EQ(static_cast<int>(store.Store().Messages().size()), messages + 1) << "no club, no news";
    // Still 2015: had the expansion draft moved the days as well, they would now stand in 2016.
    for (const CLeagueEvent* event : store.Store().LeagueEvents())
        EXPECT_EQ(event->m_Date, QDate(2015, 6, 25)) << "an expansion draft moves no day";
}
} // namespace
