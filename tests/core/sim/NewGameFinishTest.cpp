// Finishing a new game: the human managers take their clubs or get job offers,
// the players, clubs and leagues are made ready for the first season.
#include "core/sim/NewGameFinish.h"
#include "core/database/ActingManager.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <ostream>

namespace
{
const QDate kToday(2014, 8, 15);

// Three playable leagues: the "NHL" (value 1.0), the "ECHL" (0.5) and, at
// position 2, an "AHL" (0.75); two clubs in each of the first two, one in the
// third. Every club has an owner, a manager and a scout, but club 3 has no
// scout. Owners of the lesser clubs have lost patience (confidence 40).
class NewGameFinishFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* names[] = {"NHL", "ECHL", "AHL"};
        const double values[] = {1.0, 0.5, 0.75};
        for (int i = 0; i < 3; ++i)
        {
            CLeague* league = m_World.AddLeague();
            league->m_sAbbreviation = QString::fromLatin1(names[i]);
            league->m_sName = league->m_sAbbreviation;
            league->m_dLeagueValue = values[i];
            league->m_bFullyManaged = true;
            m_pRules[i] = m_World.AddRules(league);
        }
        const int leagueOf[] = {0, 0, 1, 1, 2};
        for (int t = 0; t < 5; ++t)
        {
            CTeam* team = m_World.AddTeam(g_Leagues.at(leagueOf[t]));
            team->m_sName = QStringLiteral("Club %1").arg(t);
            CPersonnel* owner = m_World.AddStaff(CPersonnel::RoleOwner, t);
            // Just the ECHL owners (clubs 2 and 3) start at 40. Club 4 also plays below the top
            // league, but its owner is as content as those of the NHL clubs, so it has no post to
            // offer.
            owner->m_iConfidence = leagueOf[t] == 1 ? 40 : 80;
            CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleManagerCoach, t);
            team->m_iGeneralManagerId = team->m_iHeadCoachId = manager->m_iId;
            m_pManagers[t] = manager;
            if (t != 3)
                m_World.AddStaff(CPersonnel::RoleScout, t);
        }
    }
    // g_Random outlives the fixture, so scripted draws that a test did not use up would otherwise
    // be handed to the next one.
    void TearDown() override { g_Random.ClearScript(); }

    CPlayer* AddPlayer(int team, int contractYears, int age = 25)
    {
        CPlayer* player = m_World.AddPlayer();
        // The extra ten days put the last birthday behind today: age 25 gives 5 August 1989, so he
        // has already turned 25 on 15 August 2014.
        player->m_dBirthDate = kToday.addYears(-age).addDays(-10);
        player->m_dAbility = 5.0;
        player->m_iPosition = 4;
        player->SetTeamId(team);
        player->SetFranchiseTeamId(team);
        if (CTeam* club = DATABASE::GetTeam(team))
            club->AddToFranchiseRoster(player);
        CContract contract;
        contract.m_iContractTeamId = team;
        // With contractYears 0 the loop writes no salary, yet the contract is still appended: that
        // is the run-out deal of the free agent test. With 2, years 0 and 1 pay 500000 each.
        for (int y = 0; y < contractYears; ++y)
            contract.SetYearSalary(y, 0, 500000);
        player->m_vContracts.append(contract);
        return player;
    }

    // The human goes to the end of g_Personnel, which is why tests can pass g_Personnel.size() - 1
    // as his id right after this call. The club is named here as his start team; he is looked for
    // there once FinishNewGame has run.
    CPersonnel* AddHuman(int startTeam)
    {
        CPersonnel* human = NewGame::AppendHumanManager();
        human->m_iRole = CPersonnel::RoleManagerCoach;
        NewGame::SetStartTeam(*human, startTeam);
        return human;
    }

    QList<CMessage*> JobOffers()
    {
        QList<CMessage*> offers;
        for (CMessage* m : m_Store.Store().Messages())
            if (m && m->m_iAnswerCode == CMessage::AnswerJobOffer)
                offers.append(m);
        return offers;
    }

    // Members are built in this order and destroyed in reverse, so the world stands before the
    // date and the message store are set up, and until both are gone.
    TestWorld m_World;
    GameDate m_Date{kToday};
    StoreInUse m_Store{QStringLiteral("Finish")};
    CRules* m_pRules[3] = {};
    CPersonnel* m_pManagers[5] = {};
};

struct FinishCase
{
    const char* name;
    QList<int> startTeams; // one human manager per entry
    bool severalManagers;
    int jobOffers;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages; without
// it the struct would be shown as raw bytes.
void PrintTo(const FinishCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewGameFinishCases : public NewGameFinishFixture, public ::testing::WithParamInterface<FinishCase>
{
};

TEST_P(NewGameFinishCases, InstallsTheManagers)
{
    const FinishCase& c = GetParam();
    QList<CPersonnel*> humans;
    for (int team : c.startTeams)
        humans.append(AddHuman(team));
    // Draws of the single unemployed manager's offers: the keys of the three
    // clubs of the leagues below the top (club 4's owner is content), then a
    // target of two offers.
    g_Random.ScriptReals({0.30, 0.20, 0.10, 0.99});

    // The last human is the one passed in. With two managers that is the unemployed one, and the
    // world must still end with kNoManager as its keys manager.
    NewGame::FinishNewGame(humans.last()->m_iId, {});

    EXPECT_EQ(m_Date.World().m_bSeveralHumanManagers, c.severalManagers);
    EXPECT_EQ(m_Date.World().m_usKeysManager, c.severalManagers ? kNoManager : humans.last()->m_iId);
    EXPECT_EQ(g_HumanManagers.size(), humans.size());
    for (CPersonnel* human : humans)
    {
        EXPECT_EQ(human->m_iTeamId, NewGame::StartTeamOf(*human)) << human->GetFullName().toStdString();
        EXPECT_EQ(human->m_bCanBeFired, !c.severalManagers);
        if (CTeam* team = DATABASE::GetTeam(human->m_iTeamId))
        {
            EXPECT_TRUE(team->m_bHumanManaged);
            EXPECT_EQ(team->m_iGeneralManagerId, human->m_iId);
            // The displaced manager must lose his side of the link as well: a club id or a salary
            // left on him would keep him employed by a club that no longer names him.
            const CPersonnel* former = m_pManagers[team->m_iId];
            EXPECT_EQ(former->m_iTeamId, -1);
            EXPECT_EQ(former->GetSalary(), 0);
        }
    }
    const QList<CMessage*> offers = JobOffers();
    ASSERT_EQ(offers.size(), c.jobOffers);
    for (const CMessage* offer : offers)
    {
        EXPECT_EQ(offer->m_Date, kToday.addDays(-1)) << "offers are dated yesterday";
        const CTeam* club = DATABASE::GetTeam(offer->m_iRefId);
        ASSERT_TRUE(club);
        EXPECT_TRUE(club->m_bPendingManager);
        EXPECT_EQ(club->m_iGeneralManagerId, -1);
    }
    EXPECT_EQ(m_Date.World().GetDate(), kToday);
}

// Offers depend on being both alone and without a club: the single -1 gets two, while the -1
// beside a manager at club 0 gets none.
INSTANTIATE_TEST_SUITE_P(NewGameFinish, NewGameFinishCases,
                         ::testing::Values(FinishCase{"OneManagerWithAClub", {0}, false, 0},
                                           FinishCase{"OneUnemployedManager", {-1}, false, 2},
                                           FinishCase{"TwoManagers", {0, -1}, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game-wide commissioner option is chosen with the managers' play mode
// when the game is made; it stays as made.
TEST_F(NewGameFinishFixture, AManagerInCommissionerModeMakesACommissionersGame)
{
    CPersonnel* first = AddHuman(0);
    CPersonnel* second = AddHuman(-1);
    // Preset to the opposite of the expected result, so the check fails if the finish merely
    // leaves the option as it was.
    m_Date.World().m_bCommissionerOption = true;
    NewGame::FinishNewGame(first->m_iId, {});
    EXPECT_FALSE(m_Date.World().m_bCommissionerOption);

    // The mode sits on the second manager while the first one's id is passed: one human in this
    // mode is enough, even if he is not the one handed in.
    second->m_bCommissionerMode = true;
    NewGame::FinishNewGame(first->m_iId, {});
    EXPECT_TRUE(m_Date.World().m_bCommissionerOption);
}

TEST_F(NewGameFinishFixture, NoOfferWhereTheOwnersAreContent)
{
    // These two owners were the impatient ones. At 55 they no longer open a post as they did at
    // 40, so the turning point lies between the two values. No draws are scripted: the result must
    // not hang on chance.
    for (int t : {2, 3})
        DATABASE::GetPersonnel(DATABASE::GetTeam(t)->GetOwnerIndex())->m_iConfidence = 55;
    AddHuman(-1);
    NewGame::FinishNewGame(g_Personnel.size() - 1, {});
    EXPECT_TRUE(JobOffers().isEmpty());
}

TEST_F(NewGameFinishFixture, ASecondHumanOnTheSameClubStartsUnemployed)
{
    CPersonnel* first = AddHuman(0);
    CPersonnel* second = AddHuman(0);
    // Even with the second manager's id passed in, the one appended first keeps the club.
    NewGame::FinishNewGame(second->m_iId, {});
    EXPECT_EQ(first->m_iTeamId, 0);
    EXPECT_EQ(second->m_iTeamId, -1);
    EXPECT_EQ(DATABASE::GetTeam(0)->m_iGeneralManagerId, first->m_iId);
}

TEST_F(NewGameFinishFixture, ExpiredContractsMakeFreeAgents)
{
    // No contract years here against two for the other player, so one leaves and one stays. The
    // human sits at club 1, which shows that contracts run out at clubs without a human too.
    CPlayer* expired = AddPlayer(0, 0);
    CPlayer* signed_ = AddPlayer(0, 2);
    AddHuman(1);
    NewGame::FinishNewGame(g_Personnel.size() - 1, {});
    EXPECT_EQ(expired->m_iTeamId, -1);
    EXPECT_EQ(expired->GetFranchiseTeamId(), -1);
    EXPECT_EQ(expired->m_vContracts.at(0).m_iStatus, CContract::StatusEnded);
    EXPECT_FALSE(DATABASE::GetTeam(0)->m_lPlayers.contains(expired));
    EXPECT_EQ(signed_->m_iTeamId, 0);
}

TEST_F(NewGameFinishFixture, OlderPlayersGetAPeakAbility)
{
    CPlayer* forty = AddPlayer(0, 2, 40);
    CPlayer* thirty = AddPlayer(0, 2, 30);
    thirty->m_iTrainingValue = 12;
    AddHuman(1);
    NewGame::FinishNewGame(g_Personnel.size() - 1, {});
    EXPECT_EQ(forty->m_iTrainingValue, 70);
    EXPECT_EQ(thirty->m_iTrainingValue, 12);
}

TEST_F(NewGameFinishFixture, LeagueAdjustmentsAndInjuryFrequencies)
{
    // One frequency starts above 1.25 and the other below, and both must end exactly there: the
    // values are replaced, not held within limits.
    m_Date.World().m_dInjuryFrequency = 3.0;
    m_Date.World().m_dTrainingInjuryFrequency = 0.5;
    m_pRules[1]->m_bBuyPlayers = true;
    g_Leagues.at(2)->m_iFightingLevel = 400;
    AddHuman(0);
    NewGame::FinishNewGame(g_Personnel.size() - 1, {});
    EXPECT_EQ(g_Leagues.at(0)->m_iFightingLevel, CLeague::kUsualFightingLevel) << "a league made without one";
    EXPECT_EQ(g_Leagues.at(2)->m_iFightingLevel, 400);
    EXPECT_EQ(g_Leagues.at(1)->m_aiMinRoster[2], 9) << "the ECHL dresses nine forwards";
    EXPECT_EQ(g_Leagues.at(0)->m_aiMinRoster[2], 13);
    EXPECT_EQ(g_Leagues.at(2)->m_iDefencePairs, 4);
    EXPECT_TRUE(m_pRules[1]->m_bTransferPlayers);
    EXPECT_TRUE(m_pRules[2]->m_bRosterLimitRule);
    EXPECT_DOUBLE_EQ(m_Date.World().m_dInjuryFrequency, 1.25);
    EXPECT_DOUBLE_EQ(m_Date.World().m_dTrainingInjuryFrequency, 1.25);
}

TEST_F(NewGameFinishFixture, TheHumanClubScoutsItsLeague)
{
    // Clubs 0 and 1 share the NHL, club 2 plays in the ECHL. The reports must cover the human's
    // own players and his league rivals, and stop at the league's border.
    CPlayer* own = AddPlayer(0, 2);
    CPlayer* rival = AddPlayer(1, 2);
    CPlayer* elsewhere = AddPlayer(2, 2);
    AddHuman(0);
    NewGame::FinishNewGame(g_Personnel.size() - 1, {});
    const CTeam* club = DATABASE::GetTeam(0);
    EXPECT_TRUE(club->GetScoutReport(own));
    EXPECT_TRUE(club->GetScoutReport(rival));
    EXPECT_FALSE(club->GetScoutReport(elsewhere));
}

TEST_F(NewGameFinishFixture, AClubWithoutAFreeScoutGetsNoReports)
{
    CPlayer* own = AddPlayer(3, 2);
    AddHuman(3);
    NewGame::FinishNewGame(g_Personnel.size() - 1, {});
    // Confirms first that the human did take club 3. Otherwise the empty report list could just as
    // well come from a takeover that failed.
    EXPECT_EQ(DATABASE::GetTeam(3)->GetManagerIndex(), g_Personnel.size() - 1);
    EXPECT_TRUE(own->m_lScoutReports.isEmpty());
}

TEST(NewGameFinish, DefaultTrainingPlans)
{
    TestWorld world;
    CPersonnel* manager = NewGame::AppendHumanManager();
    EXPECT_EQ(manager->m_iId, g_Personnel.size() - 1);
    EXPECT_TRUE(manager->m_bHumanManager);
    EXPECT_EQ(manager->GetNationId(), 174);
    EXPECT_EQ(NewGame::StartTeamOf(*manager), -1);
    EXPECT_EQ(manager->GetFullName(), QStringLiteral("Joe Average"));
    // An ASSERT, because the lines below read schedule 13, which exists only if there are 14 of
    // them.
    ASSERT_EQ(manager->m_vTrainingSchedules.size(), 14u);
    EXPECT_EQ(manager->GetTrainingSchedule(3)->m_sName, QStringLiteral("Offensive Mental / OffensiveSkill"));
    EXPECT_EQ(manager->GetTrainingSchedule(13)->m_sName, QStringLiteral("Goalie Mental / Goalie Skill"));
}
} // namespace
