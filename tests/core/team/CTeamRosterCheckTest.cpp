#include "core/database/ActingManager.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/team/RosterCheck.h"
#include "core/transactions/CTradeOffer.h"
#include "support/ScriptedDraws.h"
#include "tests/core/team/RosterTestSupport.h"

#include <algorithm>
#include <functional>
#include <ostream>

namespace
{
class CTeamRosterCheck : public RosterWorld
{
};

using F = RosterWorld;

// One roster check scenario: the world is built, the check runs, the result
// is checked; every scenario also keeps the world consistent.
struct Scenario
{
    const char* name;
    std::function<void(F&)> build;
    std::function<void(F&)> check;
};

void PrintTo(const Scenario& scenario, std::ostream* os)
{
    *os << scenario.name;
}

class CTeamRosterCheckScenarios : public RosterWorld, public ::testing::WithParamInterface<Scenario>
{
};

CPlayer* WeakestGoalie(F& f)
{
    CPlayer* weakest = nullptr;
    for (CPlayer* p : g_Players)
        if (p->m_iPosition == CPlayer::PosGoalie && p->GetFranchiseTeamId() == f.m_pClub->m_iId &&
            (!weakest || p->m_dAbility < weakest->m_dAbility))
            weakest = p;
    return weakest;
}

// A farm club and three goalies, all too old for a minor option (the rules
// give one to players of 20 and younger).
void ThreeGoaliesWithoutMinorOption(F& f)
{
    f.AddFarm();
    f.m_pRules->m_bMinorOption = true;
    f.m_pRules->m_iMinorOptionMaxAge = 20;
    f.Fill(3, 7, 13);
}

const Scenario kScenarios[] = {
    {"SurplusGoaliesGoDownToTheFarm",
     [](F& f)
     {
         f.AddFarm();
         f.Fill(4, 7, 13);
     },
     [](F& f)
     {
         EXPECT_EQ(f.m_pClub->m_lGoalieRoster.size(), 2);
         const QList<int> down = f.Moves(QStringLiteral("Sent Down"));
         ASSERT_EQ(down.size(), 2);
         for (int id : down)
             EXPECT_EQ(DATABASE::GetPlayer(id)->GetTeamId(), f.m_pFarm->m_iId);
         EXPECT_EQ(WeakestGoalie(f)->GetTeamId(), f.m_pFarm->m_iId) << "the weakest go";
         EXPECT_EQ(f.m_pFarm->m_iRosterChanged, 1) << "the farm checks its roster later";
     }},
    {"SurplusGoaliesWithoutAffiliateGoToTheReserveList", [](F& f) { f.Fill(3, 7, 13); },
     [](F& f)
     {
         EXPECT_EQ(f.m_pClub->m_lGoalieRoster.size(), 2);
         ASSERT_EQ(f.Moves(QStringLiteral("Sent To Reserve")).size(), 1);
         EXPECT_EQ(WeakestGoalie(f)->GetRosterStatus(), 3);
         EXPECT_EQ(WeakestGoalie(f)->GetTeamId(), f.m_pClub->m_iId);
     }},
    {"SurplusGoalieWithoutMinorOptionIsReleased", ThreeGoaliesWithoutMinorOption,
     [](F& f)
     {
         EXPECT_EQ(f.m_pClub->m_lGoalieRoster.size(), 2);
         const CPlayer* weakest = g_Players.at(0); // the first goalie filled in
         EXPECT_EQ(weakest->GetFranchiseTeamId(), -1) << "released at any time of the season";
         EXPECT_EQ(weakest->GetTeamId(), -1);
     }},
    {"HumanWhoHandlesTransactionsKeepsHisGoalie",
     [](F& f)
     {
         ThreeGoaliesWithoutMinorOption(f);
         f.m_World.AddActiveManager(f.m_pClub)->m_bOwnTransactions = true;
     },
     [](F& f)
     {
         EXPECT_EQ(f.m_pClub->m_lGoalieRoster.size(), 3);
         EXPECT_EQ(WeakestGoalie(f)->GetTeamId(), f.m_pClub->m_iId);
     }},
    {"ComputerCoachAtTheKeysLeavesTheReleaseToTheComputer",
     [](F& f)
     {
         ThreeGoaliesWithoutMinorOption(f);
         CPersonnel* coach = f.m_World.AddStaff(CPersonnel::RoleHeadCoach, f.m_pClub->m_iId);
         coach->m_bOwnTransactions = true;
         SetActingManager(static_cast<uint16_t>(coach->m_iId));
     },
     [](F& f)
     {
         EXPECT_EQ(f.m_pClub->m_lGoalieRoster.size(), 2);
         EXPECT_EQ(g_Players.at(0)->GetFranchiseTeamId(), -1) << "the computer releases him";
     }},
    {"OverTheMaximumSendsTheWeakestToTheFarm",
     [](F& f)
     {
         f.AddFarm();
         f.Fill(2, 8, 15);
     },
     [](F& f)
     {
         EXPECT_EQ(f.m_pClub->CountRosterPlayers(), 23);
         EXPECT_EQ(f.Moves(QStringLiteral("Sent Down")).size(), 2);
         EXPECT_EQ(f.ActiveCount(f.m_pFarm), 2);
     }},
    {"OverTheMaximumWithoutAffiliateFillsTheReserveList", [](F& f) { f.Fill(2, 8, 15); },
     [](F& f)
     {
         EXPECT_EQ(f.m_pClub->CountRosterPlayers(), 23);
         EXPECT_EQ(f.Moves(QStringLiteral("Sent To Reserve")).size(), 2);
         EXPECT_EQ(f.ActiveCount(f.m_pClub), 23);
     }},
    {"ShortForwardIsCalledUpFromTheFarm",
     [](F& f)
     {
         f.AddFarm();
         f.Fill(2, 8, 12);
         f.Add(f.m_pClub, f.m_pFarm, CPlayer::PosCentre, 6.0);
     },
     [](F& f)
     {
         EXPECT_EQ(f.m_pClub->m_lForwardRoster.size(), 13);
         ASSERT_EQ(f.Moves(QStringLiteral("Player Promoted")).size(), 1);
         EXPECT_EQ(f.ActiveCount(f.m_pFarm), 0);
     }},
    {"ShortForwardWithNobodyToCallUpComesOnATryout",
     [](F& f)
     {
         f.Fill(2, 8, 12);
         f.Add(nullptr, nullptr, CPlayer::PosLeftWing, 4.0);
         // Left wing by the first forward draw; the rest is free.
         g_Random.ScriptReals({0.1});
     },
     [](F& f)
     {
         ASSERT_EQ(f.Moves(QStringLiteral("Tryout Signing")).size(), 1);
         const CPlayer* tryout = DATABASE::GetPlayer(f.Moves(QStringLiteral("Tryout Signing")).first());
         EXPECT_TRUE(tryout->HasTryoutContract());
         EXPECT_EQ(tryout->GetTeamId(), f.m_pClub->m_iId);
         EXPECT_EQ(f.m_pLeague->m_vTransactions.first().m_iKind, 15);
     }},
    {"NoCapAndNoFloorLeaveAnExpensiveRosterAlone",
     [](F& f)
     {
         f.Fill(2, 8, 13);
         for (CPlayer* p : g_Players)
             p->GetContract()->SetYearSalary(0, 0, 20000000);
     },
     [](F& f)
     {
         EXPECT_EQ(f.m_pClub->CountRosterPlayers(), 23);
         EXPECT_TRUE(f.m_pLeague->m_vTransactions.isEmpty());
     }},
    {"OverTheCapSendsDownUntilUnderIt",
     [](F& f)
     {
         f.AddFarm();
         f.m_pRules->m_iSalaryCap = 13000000;
         f.m_pLeague->m_iSeasonPhase = 3; // the cap itself, not the running ceiling
         f.Fill(2, 8, 15);
     },
     [](F& f)
     {
         // 25 players at 600,000 are 15,000,000, 700,000 over the ceiling of
         // 14,300,000: the cap relief sends the two weakest forwards down.
         EXPECT_EQ(f.m_pClub->CountRosterPlayers(), 23);
         EXPECT_EQ(f.Moves(QStringLiteral("Sent Down")).size(), 2);
         EXPECT_LE(f.m_pClub->GetPayroll(true, true), f.m_pClub->GetSalaryCeiling(true));
     }},
    {"TooManyForeignersSendsTheWeakestForeignerDown",
     [](F& f)
     {
         f.m_World.BuildStandardWorld();
         f.AddFarm();
         f.m_pClub->m_iCityId = 0;
         f.m_pRules->m_iMaxForeignPlayersRoster = 1;
         f.m_pRules->m_iMaxForeignPlayers = 1;
         f.Fill(2, 8, 13);
         const auto home = static_cast<uint16_t>(f.m_pClub->GetNation()->GetListIndex());
         for (CPlayer* p : g_Players)
             p->SetNationality(home);
         f.Add(f.m_pClub, f.m_pClub, CPlayer::PosCentre, 4.0)->SetNationality(home == 2 ? 3 : 2);
         f.Add(f.m_pClub, f.m_pClub, CPlayer::PosCentre, 9.0)->SetNationality(home == 2 ? 3 : 2);
         f.m_pRules->m_iActiveRoster = 30;
     },
     [](F& f)
     {
         const QList<int> down = f.Moves(QStringLiteral("Sent Down"));
         ASSERT_EQ(down.size(), 1);
         EXPECT_EQ(DATABASE::GetPlayer(down.first())->m_dAbility, 4.0) << "the best foreigner stays";
     }},
    {"FirstOfJulyKeepsTheFranchiseRosterOfABackgroundClub",
     [](F& f)
     {
         f.m_pLeague->m_bFullyManaged = false;
         f.m_pLeague->m_iSeasonPhase = 2;
         f.Fill(2, 8, 13);
         f.m_pClub->m_lPlayers.append(f.Add(nullptr, nullptr, CPlayer::PosCentre, 3.0));
         f.m_Date.SetToday(QDate(2014, 7, 1));
     },
     [](F& f) { EXPECT_EQ(f.m_pClub->m_lPlayers.size(), 24) << "no rebuild on 1 July"; }},
    {"OtherDaysRebuildTheFranchiseRosterOfABackgroundClub",
     [](F& f)
     {
         f.m_pLeague->m_bFullyManaged = false;
         f.m_pLeague->m_iSeasonPhase = 2;
         f.Fill(2, 8, 13);
         f.m_pClub->m_lPlayers.append(f.Add(nullptr, nullptr, CPlayer::PosCentre, 3.0));
     },
     [](F& f) { EXPECT_EQ(f.m_pClub->m_lPlayers.size(), 23) << "only the organisation's players"; }},
};

TEST_P(CTeamRosterCheckScenarios, RepairsTheRosterAndKeepsTheWorldConsistent)
{
    GetParam().build(*this);
    m_pClub->KiCheckRoster(ActingManager());
    GetParam().check(*this);
    EXPECT_EQ(m_pClub->m_iRosterChanged, 0);
    ExpectConsistentWorld();
}

INSTANTIATE_TEST_SUITE_P(CTeamRosterCheck, CTeamRosterCheckScenarios, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });
} // namespace

TEST_F(CTeamRosterCheck, AffiliatesAreCheckedAfterAChangeAndALoopOfLinksEnds)
{
    AddFarm();
    m_pFarmLeague->m_bFullyManaged = true;
    std::fill(std::begin(m_pFarmLeague->m_aiMinRoster), std::end(m_pFarmLeague->m_aiMinRoster), 0);
    m_pFarmLeague->m_iDefencePairs = 0;
    m_pFarm->m_iRosterChanged = 1;
    Fill(3, 7, 13);
    // A club naming its own farm club as its parent must not check forever.
    m_pClub->m_aiAffiliates[0] = m_pFarm->m_iId;
    m_pClub->KiCheckRoster(ActingManager());
    EXPECT_EQ(m_pFarm->m_iRosterChanged, 0) << "the farm's check ran and cleared its flag";
    ExpectConsistentWorld();
}

TEST_F(CTeamRosterCheck, AnUnchangedRosterLeavesTheAffiliatesAlone)
{
    AddFarm();
    m_pFarmLeague->m_bFullyManaged = true;
    Fill(2, 8, 13);
    m_pFarm->m_iRosterChanged = 1;
    m_pClub->KiCheckRoster(ActingManager());
    EXPECT_EQ(m_pFarm->m_iRosterChanged, 1) << "nothing changed: the farm is not checked";
}

// The check is told who sits at the keys: a manager who sets his lines himself
// keeps them, and with nobody at the keys the computer makes the club's lines.
TEST_F(CTeamRosterCheck, TheManagerHandedToTheCheckKeepsTheLinesHeSets)
{
    Fill(2, 8, 13);
    const CPersonnel* manager = AddManagerWithOwnLines();

    m_pClub->KiCheckRoster(manager);
    EXPECT_EQ(UnfilledForwardPlaces(), ForwardPlaces()) << "his own lines stay as he left them";

    m_pClub->KiCheckRoster(nullptr);
    EXPECT_LT(UnfilledForwardPlaces(), ForwardPlaces()) << "the computer makes the lines";
    ExpectConsistentWorld();
}

// A caller who builds the club's lineup once every check is done (the day's
// sweep for a club that lost players) gets a check that builds none of its own.
TEST_F(CTeamRosterCheck, ACheckLeavesTheLinesToACallerWhoBuildsThemAfterwards)
{
    Fill(2, 8, 13);
    m_pClub->m_aLines[CTeam::LinesForwards].fill(-1);

    RosterCheck leaving(*m_pClub, nullptr);
    leaving.LeaveLineupToCaller();
    leaving.Run();
    EXPECT_EQ(UnfilledForwardPlaces(), ForwardPlaces()) << "the caller builds the lines";

    RosterCheck(*m_pClub, nullptr).Run();
    EXPECT_LT(UnfilledForwardPlaces(), ForwardPlaces()) << "otherwise the check makes them";
    ExpectConsistentWorld();
}

// A computer coach who happens to sit at the keys (a world just made, before
// its human manager joins) leaves his club to the computer, however his
// delegation flags stand: when a trade takes a forward out of the club's lines,
// the club places the forward it receives and fills its lines again.
TEST_F(CTeamRosterCheck, AComputerCoachAtTheKeysLeavesTheClubItsLinesAfterATrade)
{
    m_pRules->SetEligibleGoalies(2);
    m_pRules->SetEligibleSkaters(18);
    CTeam* partner = m_World.AddTeam(m_pLeague);
    partner->m_sName = QStringLiteral("Partner");
    Fill(2, 6, 12);
    for (int i = 0; i < 20; ++i)
        Add(partner, partner,
            i < 2   ? CPlayer::PosGoalie
            : i < 8 ? (i % 2 ? CPlayer::PosRightDefence : CPlayer::PosLeftDefence)
                    : CPlayer::PosLeftWing + i % 3,
            5.0 + 0.1 * i);
    for (CTeam* club : {m_pClub, partner})
    {
        club->UpdateRosterCounts(false);
        club->AutoLineup();
        ASSERT_FALSE(club->HasIncompleteLines(false)) << club->m_sName.toStdString();
    }
    CPersonnel* coach = m_World.AddStaff(CPersonnel::RoleHeadCoach, m_pClub->m_iId);
    ASSERT_TRUE(coach->m_bOwnLineups && coach->m_bOwnRosterMoves && !coach->m_bHumanManager);
    SetActingManager(static_cast<uint16_t>(coach->m_iId));
    CPlayer* given = DATABASE::GetPlayer(m_pClub->GetLineSlot(CTeam::LinesForwards, 0));
    CPlayer* received = DATABASE::GetPlayer(partner->GetLineSlot(CTeam::LinesForwards, 0));
    ASSERT_TRUE(given && received);
    CTradeOffer* offer = m_World.AddTradeOffer(CTradeOffer::StateAccepted);
    offer->m_iProposerId = partner->m_iId;
    offer->m_iPartnerId = m_pClub->m_iId;
    offer->m_vecProposerPlayers.append(received->m_iId);
    offer->m_vecPartnerPlayers.append(given->m_iId);

    offer->Execute(ActingManager(), false);

    EXPECT_EQ(given->GetFranchiseTeamId(), partner->m_iId);
    EXPECT_EQ(received->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_EQ(received->GetTeamId(), m_pClub->m_iId) << "the club places the forward it receives";
    EXPECT_FALSE(m_pClub->IsInLineUnit(CTeam::LinesForwards, given->m_iId));
    EXPECT_FALSE(m_pClub->HasIncompleteLines(false)) << "the club fills its lines again";
    EXPECT_FALSE(partner->HasIncompleteLines(false));
    ExpectConsistentWorld();
}

namespace
{
// A goalie of the club on a tryout, as the club's search for a stand-in
// signs one.
CPlayer* AddTryoutGoalie(RosterWorld& f, double ability)
{
    CPlayer* p = f.Add(nullptr, f.m_pClub, CPlayer::PosGoalie, ability);
    p->SetFranchiseTeamId(f.m_pClub->m_iId);
    f.m_pClub->AddToFranchiseRoster(p);
    p->AddTryoutOffer(f.m_pClub);
    return p;
}
} // namespace

// A tryout in goal only stands in: a computer club that has its two goalies
// again lets him go, even when he is better than one of them, and a club
// that still lacks one keeps its check due for the next day, when it looks
// for a goalie to sign again.
TEST_F(CTeamRosterCheck, ATryoutInGoalStandsInUntilTheClubHasAGoalieOfItsOwn)
{
    Fill(2, 7, 13);
    CPlayer* tryout = AddTryoutGoalie(*this, 9.0);
    ASSERT_TRUE(tryout->HasTryoutContract());
    m_pClub->KiCheckRoster(ActingManager());
    EXPECT_NE(tryout->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(m_pClub->m_lGoalieRoster.size(), 2);
    for (const CPlayer* p : m_pClub->m_lGoalieRoster)
        EXPECT_EQ(p->GetRosterStatus(), 0) << "both signed goalies stay on the active roster";
    EXPECT_EQ(m_pClub->m_iRosterChanged, 0);
}

TEST_F(CTeamRosterCheck, AClubWithATryoutInGoalChecksAgainTheNextDay)
{
    Fill(2, 7, 13);
    m_pClub->UpdateRosterCounts(false);
    ASSERT_EQ(m_pClub->m_lGoalieRoster.size(), 2);
    CPlayer* hurt = m_pClub->m_lGoalieRoster.first();
    hurt->m_iInjuryDays = 30;
    hurt->m_iInjuryId = 0;
    CPlayer* tryout = AddTryoutGoalie(*this, 4.0);
    m_pClub->KiCheckRoster(ActingManager());
    ASSERT_EQ(tryout->GetTeamId(), m_pClub->m_iId) << "no free goalie to sign";
    EXPECT_EQ(m_pClub->m_iRosterChanged, 1);
}

// A club that can sign nobody keeps the tryout who stands in for its hurt
// goalie, check after check: it makes no new man for the place he holds (a
// new one each day, let go the next, filled the world with thousands).
TEST_F(CTeamRosterCheck, ATryoutInGoalStandingInIsNotJoinedByAnotherEachCheck)
{
    Fill(2, 7, 13);
    m_pClub->UpdateRosterCounts(false);
    CPlayer* hurt = m_pClub->m_lGoalieRoster.first();
    hurt->m_iInjuryDays = 30;
    hurt->m_iInjuryId = 0;
    CPlayer* tryout = AddTryoutGoalie(*this, 4.0);
    const qsizetype players = g_Players.size();
    for (int check = 0; check < 3; ++check)
    {
        m_pClub->KiCheckRoster(ActingManager());
        EXPECT_EQ(g_Players.size(), players) << "check " << check;
        ASSERT_EQ(tryout->GetTeamId(), m_pClub->m_iId) << "check " << check;
        EXPECT_EQ(std::count_if(m_pClub->m_lGoalieRoster.begin(), m_pClub->m_lGoalieRoster.end(),
                                [](const CPlayer* p) { return p->HasTryoutContract(); }),
                  1)
            << "check " << check;
    }
    ExpectConsistentWorld();
}

// A club whose goalies are both tryouts standing in pays a free goalie what
// it pays for a single place, not the depth man's price of a club with
// several places open: priced so, no free goalie came cheap enough and the
// club played its season with tryouts in goal while free goalies waited.
TEST_F(CTeamRosterCheck, AClubWithTwoTryoutsInGoalPaysAFreeGoalieTheSinglePlacesPrice)
{
    m_pLeague->m_aiContractBasis[0] = 1000000;
    m_pLeague->m_aiContractBasis[1] = 600000;
    m_pLeague->m_aiContractBasis[2] = 400000;
    m_pLeague->m_aiContractBasis[3] = 300000;
    Fill(0, 7, 13);
    const CPlayer* standIns[2] = {AddTryoutGoalie(*this, 4.0), AddTryoutGoalie(*this, 4.0)};
    CPlayer* free = Add(nullptr, nullptr, CPlayer::PosGoalie, 4.6);
    const int price = free->GetMarketSalary(m_pLeague, m_pClub, true, false, false);
    ASSERT_GT(price, m_pLeague->m_aiContractBasis[2]) << "beyond a depth man's price";
    ASSERT_LT(price, m_pLeague->m_aiContractBasis[1]) << "within a single place's";

    m_pClub->KiCheckRoster(ActingManager());

    EXPECT_EQ(free->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_EQ(free->GetTeamId(), m_pClub->m_iId);
    int ownGoalies = 0;
    for (const CPlayer* p : m_pClub->m_lGoalieRoster)
        ownGoalies += !p->HasTryoutContract();
    EXPECT_GE(ownGoalies, 1);
    EXPECT_TRUE(standIns[0]->GetTeamId() == m_pClub->m_iId || standIns[1]->GetTeamId() == m_pClub->m_iId)
        << "a tryout still stands in for the place no free goalie filled";
    ExpectConsistentWorld();
}

// A club without a farm club whose contracts fill the league's maximum, its
// active roster full, both its goalies hurt (one for days, one for weeks) and
// free goalies to be had: the day's check lets its least needed men go, those
// on its reserve list first, then a defenceman the club has beyond what it
// must dress, and dresses two healthy goalies it signs. A human manager who
// makes his own moves keeps his men, and so does a club of a background league.
namespace
{
struct HurtGoaliesCase
{
    const char* name;
    int reserveForwards;
    uint16_t fewestDefence;
    bool ownTransactions;
    bool backgroundLeague;
    int released;
};

const HurtGoaliesCase kHurtGoaliesCases[] = {
    {"TheReserveListMakesRoom", 3, 7, false, false, 2},
    {"SurplusDefencemenMakeRoom", 0, 6, false, false, 2},
    {"AHumanWhoMakesHisOwnMovesKeepsHisMen", 3, 7, true, false, 0},
    {"ABackgroundLeagueKeepsItsMen", 3, 7, false, true, 0},
};

void PrintTo(const HurtGoaliesCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamRosterCheckHurtGoalies : public RosterWorld, public ::testing::WithParamInterface<HurtGoaliesCase>
{
};
} // namespace

TEST_P(CTeamRosterCheckHurtGoalies, AClubWithFullContractsAndNoFarmMakesRoomForTwoGoalies)
{
    const HurtGoaliesCase& c = GetParam();
    m_pRules->SetInjuryCounter(30);
    m_pLeague->m_aiMinRoster[1] = c.fewestDefence;
    m_pLeague->m_aiContractBasis[0] = 5000000;
    m_pLeague->m_aiContractBasis[1] = 3000000;
    m_pLeague->m_aiContractBasis[2] = 2000000;
    m_pLeague->m_aiContractBasis[3] = 1000000;
    Fill(2, 8, 13);
    QList<CPlayer*> reserve;
    for (int i = 0; i < c.reserveForwards; ++i)
    {
        reserve.append(Add(m_pClub, m_pClub, CPlayer::PosCentre, 4.2 - 0.1 * i, 600000, RosterReserveList));
    }
    m_pRules->SetContractMaximum(static_cast<uint16_t>(23 + c.reserveForwards));
    if (c.ownTransactions)
        m_World.AddActiveManager(m_pClub)->m_bOwnTransactions = true;
    m_pLeague->m_bFullyManaged = !c.backgroundLeague;
    QList<const CPlayer*> men;
    for (const CPlayer* p : g_Players)
        men.append(p);
    m_pClub->UpdateRosterCounts(false);
    ASSERT_EQ(m_pClub->CountRosterPlayers(), m_pRules->GetActiveRosterSize());
    ASSERT_EQ(m_pClub->GetFreeContractSlots(), 0);
    const uint16_t days[2] = {3, 40};
    for (int i = 0; i < 2; ++i)
    {
        CPlayer* hurt = m_pClub->m_lGoalieRoster.at(i);
        hurt->m_iInjuryId = 0;
        hurt->m_iInjuryDays = days[i];
    }
    for (int i = 0; i < 3; ++i)
        Add(nullptr, nullptr, CPlayer::PosGoalie, 4.5 + 0.1 * i);

    m_pClub->KiCheckRoster(ActingManager());

    QList<const CPlayer*> released;
    for (const CPlayer* p : men)
        if (p->GetFranchiseTeamId() != m_pClub->m_iId)
            released.append(p);
    EXPECT_EQ(released.size(), c.released);
    for (const CPlayer* p : released)
    {
        EXPECT_TRUE(p->IsFitToPlay()) << "nobody hurt is let go";
        EXPECT_EQ(p->IsDefenceman(), c.reserveForwards == 0) << p->m_iId;
    }
    if (!reserve.isEmpty())
    {
        EXPECT_EQ(reserve.first()->GetFranchiseTeamId(), m_pClub->m_iId)
            << "the reserve man of the highest potential stays";
    }
    int healthy = 0;
    for (const CPlayer* p : m_pClub->m_lGoalieRoster)
        healthy += p->IsFitToPlay() && !p->HasTryoutContract();
    EXPECT_EQ(healthy, c.released > 0 ? 2 : 0);
    EXPECT_LE(m_pClub->CountRosterPlayers(), m_pRules->GetActiveRosterSize());
    EXPECT_GE(m_pClub->GetFreeContractSlots(), 0);
    ExpectConsistentWorld();
}

INSTANTIATE_TEST_SUITE_P(Cases, CTeamRosterCheckHurtGoalies, ::testing::ValuesIn(kHurtGoaliesCases),
                         [](const ::testing::TestParamInfo<HurtGoaliesCase>& info)
                         { return std::string(info.param.name); });
