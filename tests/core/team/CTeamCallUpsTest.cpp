#include "tests/core/team/RosterTestSupport.h"

#include "core/database/ActingManager.h"
#include "core/people/CPersonnel.h"
#include "core/people/CScoutReport.h"
#include "support/ParameterNames.h"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace
{
class CTeamCallUps : public RosterWorld
{
protected:
    void SetUp() override
    {
        RosterWorld::SetUp();
        AddFarm();
        Fill(2, 7, 12);
        m_pGood = Add(m_pClub, m_pFarm, CPlayer::PosCentre, 8.0, 2000000);
        m_pCheap = Add(m_pClub, m_pFarm, CPlayer::PosCentre, 5.0, 600000);
        m_pClub->UpdateRosterCounts(false);
    }
    // One forward short; no signings, no tryouts.
    bool CallUp(int capRoom, bool cheapFirst)
    {
        int goalies = 0, defence = 0, forwards = 1, prospects = -99;
        const bool met = m_pClub->KiCallUpPlayers(goalies, defence, forwards, prospects, capRoom, -99999999,
                                                  0, false, false, false, cheapFirst, ActingManager());
        EXPECT_EQ(forwards, met ? 0 : 1);
        return met;
    }
    CPlayer* m_pGood = nullptr;
    CPlayer* m_pCheap = nullptr;
};
} // namespace

TEST_F(CTeamCallUps, WithRoomTheBestComesUpAndTheCheapestWhenShortOfRoom)
{
    EXPECT_TRUE(CallUp(3000000, false));
    EXPECT_EQ(m_pGood->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(m_pCheap->GetTeamId(), m_pFarm->m_iId);
    EXPECT_EQ(Moves(QStringLiteral("Player Promoted")), QList<int>{m_pGood->m_iId});
    EXPECT_TRUE(m_pClub->m_lForwardRoster.contains(m_pGood));
    ExpectConsistentWorld();
}

// A human manager's club knows the player it calls up: his ratings show on
// its roster at once, not "no info".
TEST_F(CTeamCallUps, AHumanManagersClubScoutsThePlayerItCallsUp)
{
    m_pClub->m_bHumanManaged = true;
    m_World.AddStaff(CPersonnel::RoleScout, m_pClub->m_iId);
    ASSERT_FALSE(m_pClub->HasScoutReport(m_pGood));
    EXPECT_TRUE(CallUp(3000000, false));
    ASSERT_EQ(m_pGood->GetTeamId(), m_pClub->m_iId);
    const CScoutReport* report = m_pClub->GetScoutReport(m_pGood);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->m_bComplete);
    EXPECT_FALSE(m_pClub->HasScoutReport(m_pCheap)) << "only the player who came up";
}

TEST_F(CTeamCallUps, CheapFirstTakesTheCheapestWithinTheCapRoom)
{
    EXPECT_TRUE(CallUp(3000000, true));
    EXPECT_EQ(m_pCheap->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(m_pGood->GetTeamId(), m_pFarm->m_iId);
}

TEST_F(CTeamCallUps, BeyondTheCapOnlyWithoutCheapFirst)
{
    // Nobody fits in 100,000 of room: the second pass takes the best anyway...
    EXPECT_TRUE(CallUp(100000, false));
    EXPECT_EQ(m_pGood->GetTeamId(), m_pClub->m_iId);
}

TEST_F(CTeamCallUps, NobodyBeyondTheCapWhenShortOfRoom)
{
    // ...but not when the club is short of room.
    EXPECT_FALSE(CallUp(100000, true));
    EXPECT_EQ(m_pGood->GetTeamId(), m_pFarm->m_iId);
    EXPECT_EQ(m_pCheap->GetTeamId(), m_pFarm->m_iId);
}

TEST_F(CTeamCallUps, ACountBringsUpSkatersOnlyAndStops)
{
    Add(m_pClub, m_pFarm, CPlayer::PosGoalie, 9.0);
    int none[4] = {0, 0, 0, 0};
    m_pClub->KiCallUpPlayers(none[0], none[1], none[2], none[3], 99999999, -99999999, 2, false, false, false,
                             false, ActingManager());
    EXPECT_EQ(Moves(QStringLiteral("Player Promoted")), (QList<int>{m_pGood->m_iId, m_pCheap->m_iId}));
}

TEST_F(CTeamCallUps, WithoutACapTheClubsMoneyBoundsASigning)
{
    CTeam* club = m_World.AddTeam(m_pLeague);
    club->m_iBudget = 700000;
    m_pLeague->m_aiContractBasis[0] = 5000000;
    m_pLeague->m_aiContractBasis[1] = 3000000;
    m_pLeague->m_aiContractBasis[2] = 2000000;
    m_pLeague->m_aiContractBasis[3] = 1000000;
    CPlayer* star = Add(nullptr, nullptr, CPlayer::PosCentre, 8.5);
    const int salary = club->KiSignNeededFreeAgent(star, 99999999, -1, false, false, ActingManager());
    ASSERT_NE(star->GetContract(), nullptr);
    ASSERT_GT(star->GetContract()->m_iAskedSalary, 700000) << "he asks for more than the club has";
    EXPECT_EQ(salary, 700000) << "not the cap room's stand-in number";
    EXPECT_EQ(star->GetFranchiseTeamId(), club->m_iId);
    EXPECT_EQ(star->GetSalary(), 700000);
}

// A club left below the floor by its roster check, with room on its roster,
// brings up the one player whose cost lifts the payroll to the floor, so the
// run of days no longer stops on it day after day; a full roster is left to
// its manager.
TEST_F(CTeamCallUps, BelowTheFloorOnePlayerMoreLiftsThePayrollToIt)
{
    m_pRules->m_iSalaryCap = 90000000;
    m_pClub->m_iRunningSalaryCeiling = 90000000;
    const int payroll = m_pClub->GetPayroll(true, true);
    m_pRules->m_iSalaryFloor = payroll + 1500000;
    ASSERT_LT(m_pClub->CountRosterPlayers(), 23);
    EXPECT_TRUE(m_pClub->KiLiftPayrollToFloor(ActingManager()));
    EXPECT_GE(m_pClub->GetPayroll(true, true), m_pRules->m_iSalaryFloor);
    EXPECT_EQ(m_pGood->GetTeamId(), m_pClub->m_iId) << "the call-up that lifts the payroll";
    EXPECT_EQ(m_pCheap->GetTeamId(), m_pFarm->m_iId) << "600,000 would not have";
    ExpectConsistentWorld();

    m_pRules->m_iSalaryFloor = m_pClub->GetPayroll(true, true) + 5000000;
    m_pRules->m_iActiveRoster = m_pClub->CountRosterPlayers();
    EXPECT_FALSE(m_pClub->KiLiftPayrollToFloor(ActingManager())) << "nobody in the organisation costs enough";
    EXPECT_EQ(m_pCheap->GetTeamId(), m_pFarm->m_iId);
    EXPECT_EQ(m_pClub->CountRosterPlayers(), m_pRules->m_iActiveRoster) << "the roster stays as it was";
    ExpectConsistentWorld();
}

// A full roster below the floor makes room: the player whose cost lifts the
// payroll comes up and the cheapest forward goes down in his place, so the
// run of days does not stop on the floor day after day while the club's
// daily roster check fills each free place with its cheapest player again.
TEST_F(CTeamCallUps, AFullRosterBelowTheFloorTradesItsCheapestForwardForTheLift)
{
    m_pRules->m_iSalaryCap = 90000000;
    m_pClub->m_iRunningSalaryCeiling = 90000000;
    CPlayer* dear = Add(m_pClub, m_pFarm, CPlayer::PosLeftWing, 6.0, 3500000);
    m_pClub->UpdateRosterCounts(false);
    m_pRules->m_iActiveRoster = m_pClub->CountRosterPlayers();
    CPlayer* cheapest = nullptr;
    for (CPlayer* p : m_pClub->m_lForwardRoster)
        if (!cheapest || p->GetSendDownCapChange(true) < cheapest->GetSendDownCapChange(true))
            cheapest = p;
    ASSERT_NE(cheapest, nullptr);
    const int payroll = m_pClub->GetPayroll(true, true);
    m_pRules->m_iSalaryFloor = payroll + 2000000;
    EXPECT_TRUE(m_pClub->KiLiftPayrollToFloor(ActingManager()));
    EXPECT_GE(m_pClub->GetPayroll(true, true), m_pRules->m_iSalaryFloor);
    EXPECT_EQ(dear->GetTeamId(), m_pClub->m_iId) << "the one whose cost reaches the floor";
    EXPECT_NE(cheapest->GetTeamId(), m_pClub->m_iId) << "the cheapest forward made room";
    EXPECT_EQ(m_pGood->GetTeamId(), m_pFarm->m_iId) << "2,000,000 less 600,000 would not have";
    EXPECT_EQ(m_pClub->CountRosterPlayers(), m_pRules->m_iActiveRoster);
    EXPECT_TRUE(m_pClub->IsRosterComplete());
    ExpectConsistentWorld();
}

// A club of a league that limits its foreigners, one goalie short, where the
// country's only free goalie is a boy too young to sign and the others are
// foreigners: it signs the best foreigner while it has an import place, and
// for the goalie also when its places are all taken by skaters, one of whom
// gives his up at the next check; a club that may dress no foreigner signs
// none.
namespace
{
struct ForeignGoalieCase
{
    const char* name;
    uint16_t importPlaces;
    bool foreignSkater;
    bool signsTheForeigner;
};

const ForeignGoalieCase kForeignGoalieCases[] = {
    {"AnImportPlaceLeft", 2, false, true},
    {"ThePlacesTakenByASkater", 1, true, true},
    {"NoImportPlaceAtAll", 0, false, false},
};

void PrintTo(const ForeignGoalieCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamCallUpsForeignGoalie : public CTeamCallUps, public ::testing::WithParamInterface<ForeignGoalieCase>
{
};
} // namespace

TEST_P(CTeamCallUpsForeignGoalie, AGoalieShortSignsAForeignGoalieWhereTheCountryHasNone)
{
    const ForeignGoalieCase& c = GetParam();
    UseRegionForeigners(c.importPlaces);
    m_pLeague->m_aiContractBasis[0] = 5000000;
    m_pLeague->m_aiContractBasis[1] = 3000000;
    m_pLeague->m_aiContractBasis[2] = 2000000;
    m_pLeague->m_aiContractBasis[3] = 1000000;
    for (CPlayer* p : g_Players)
        p->m_iNationId = 0;
    if (c.foreignSkater)
        m_pClub->m_lForwardRoster.first()->m_iNationId = 1;
    // One of the club's two goalies is hurt for a month.
    CPlayer* hurt = m_pClub->m_lGoalieRoster.first();
    hurt->m_iInjuryDays = 30;
    hurt->m_iInjuryId = 0;
    CPlayer* boy = Add(nullptr, nullptr, CPlayer::PosGoalie, 5.0);
    boy->SetBirthDate(1998, 1, 1);
    CPlayer* foreigner = Add(nullptr, nullptr, CPlayer::PosGoalie, 5.5);
    foreigner->m_iNationId = 1;
    m_pClub->UpdateRosterCounts(false);

    int goalies = 1, defence = 0, forwards = 0, prospects = -99;
    m_pClub->KiCallUpPlayers(goalies, defence, forwards, prospects, 99999999, -99999999, 0, false, true, false,
                             false, ActingManager());
    EXPECT_EQ(foreigner->GetTeamId() == m_pClub->m_iId, c.signsTheForeigner);
    EXPECT_NE(boy->GetTeamId(), m_pClub->m_iId) << "too young to sign";
    EXPECT_EQ(foreigner->HasTryoutContract(), false);
}

INSTANTIATE_TEST_SUITE_P(Cases, CTeamCallUpsForeignGoalie, ::testing::ValuesIn(kForeignGoalieCases),
                         PrintedParamName());

namespace
{
struct AskedLimitCase
{
    const char* name;
    // What he asks of the farm club's league; 0 when he has named nothing.
    int asked;
    bool farmOfAStrongerLeague;
    bool signs;
};

const AskedLimitCase kAskedLimitCases[] = {
    {"AnIndependentClubPaysWhatHeAsks", 130000, false, true},
    {"WithoutANamedAskHisWorthToTheClubDecides", 0, false, false},
    {"AskingMoreThanTheClubPaysADepthMan", 200000, false, false},
    {"AFarmClubLeavesHimToItsParentsLeague", 130000, true, false},
};

void PrintTo(const AskedLimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamCallUpsAskedLimit : public CTeamCallUps, public ::testing::WithParamInterface<AskedLimitCase>
{
};
} // namespace

// A club of a lesser league two defencemen short weighs a free agent by what
// he asks of its league as well as by his worth to it: its own view of his
// market salary prices him with the league's strength added and stands above
// what the club pays a depth man.
TEST_P(CTeamCallUpsAskedLimit, AFreeAgentIsWeighedByWhatHeAsksOfTheLeague)
{
    const AskedLimitCase& c = GetParam();
    m_pLeague->SetLeagueValue(1.0);
    m_pFarmLeague->SetLeagueValue(0.5);
    if (!c.farmOfAStrongerLeague)
        std::fill(std::begin(m_pFarm->m_aiAffiliates), std::end(m_pFarm->m_aiAffiliates), -1);
    // A lesser league's scale: a depth man earns $187,500.
    m_pFarmLeague->m_aiContractBasis[0] = 1500000;
    m_pFarmLeague->m_aiContractBasis[1] = 500000;
    m_pFarmLeague->m_aiContractBasis[2] = 187500;
    m_pFarmLeague->m_aiContractBasis[3] = 93750;
    DATABASE::GetLeagueRules(m_pFarmLeague)->m_iMinimumSalary = 60000;
    CPlayer* free = Add(nullptr, nullptr, CPlayer::PosLeftDefence, 8.0);
    ASSERT_GE(free->GetMarketSalary(m_pFarmLeague, m_pFarm, true, false, false), 187500);
    free->m_lLeagueDemands = QList<int>(g_Leagues.size(), 0);
    if (c.asked > 0)
        free->m_lLeagueDemands[m_pFarmLeague->m_iId] = c.asked;
    m_pFarm->UpdateRosterCounts(false);

    // Two places open: each is priced at what a depth man earns.
    int goalies = 0, defence = 2, forwards = 0, prospects = -99;
    m_pFarm->KiCallUpPlayers(goalies, defence, forwards, prospects, 99999999, -99999999, 0, false, true,
                             false, false, ActingManager());
    EXPECT_EQ(free->GetFranchiseTeamId() == m_pFarm->m_iId, c.signs);
    EXPECT_EQ(defence, 0) << "tryouts stand in for the places nobody signs for";
}

INSTANTIATE_TEST_SUITE_P(Cases, CTeamCallUpsAskedLimit, ::testing::ValuesIn(kAskedLimitCases),
                         PrintedParamName());
