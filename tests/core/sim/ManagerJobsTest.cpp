/*
 * Runs managers' moves between clubs in a league of three and compares what each call returns with
 * what the world holds afterwards. A table of cases feeds one parameterised test, which makes the
 * move, counts the simulation's change signals and then lets the case look at people and clubs. A
 * second test asks for the refusal texts alone, without making a move. The human managers stand in
 * a global list, so the fixture fills it while setting up and empties it when the test ends.
 */
#include "core/sim/ManagerJobs.h"

#include "core/database/ActingManager.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace manager_jobs_test
{
// A league of three clubs, each with an owner and a scout and one player.
// Ann, the manager at the keys, runs club 0; Bob, human too, runs club 1;
// Carl, the computer's, runs club 2.
class ManagerJobsWorld : public ::testing::Test
{
public:
    void SetUp() override
    {
        league = world.AddLeague();
        league->m_bFullyManaged = true;
        league->m_iStaffSalaryBase = 75000;
        league->m_iStaffSalaryRef = 100000;
        for (int i = 0; i < 3; ++i)
        {
            CTeam* club = world.AddTeam(league);
            club->m_iStaffBudget = 5000000;
            CPersonnel* owner = world.AddStaff(CPersonnel::RoleOwner, club->m_iId);
            owner->m_iConfidence = 50;
            owners.push_back(owner);
            world.AddStaff(CPersonnel::RoleScout, club->m_iId);
            CPlayer* player = world.AddPlayer();
            player->SetTeamId(club->m_iId);
            player->SetFranchiseTeamId(club->m_iId);
            clubs.push_back(club);
        }
        carl = world.AddStaff(CPersonnel::RoleManagerCoach, clubs[2]->m_iId);
        clubs[2]->m_iGeneralManagerId = clubs[2]->m_iHeadCoachId = carl->m_iId;
        // Bob goes into the list before Ann, and only her id is made the acting manager's, so Bob
        // is a human who may be handed over while she may not.
        bob = Human(clubs[1]);
        ann = Human(clubs[0]);
        SetActingManager(static_cast<uint16_t>(ann->m_iId));
    }
    // The list is global and outlives the fixture: left filled, it would carry two managers of a
    // finished world into the next test.
    void TearDown() override { g_HumanManagers.clear(); }

    // A human manager is recorded in three places that have to agree: his own flag, the club's two
    // posts and flag, and the global list. The cases look at them separately after a move.
    CPersonnel* Human(CTeam* club)
    {
        CPersonnel* human = world.AddStaff(CPersonnel::RoleManagerCoach, club->m_iId);
        human->m_bHumanManager = true;
        club->m_iGeneralManagerId = club->m_iHeadCoachId = human->m_iId;
        club->m_bHumanManaged = true;
        g_HumanManagers.append(human);
        return human;
    }

    TestWorld world;
    GameDate date{QDate(2014, 8, 15)};
    StoreInUse store{QStringLiteral("Jobs")};
    CLeague* league = nullptr;
    std::vector<CTeam*> clubs;
    std::vector<CPersonnel*> owners;
    CPersonnel* ann = nullptr;
    CPersonnel* bob = nullptr;
    CPersonnel* carl = nullptr;
};

using F = ManagerJobsWorld;

struct Case
{
    const char* name;
    std::function<bool(F&)> execute;
    bool made;
    std::function<void(F&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure;
// otherwise it would dump the struct's bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class ManagerJobsCases : public ManagerJobsWorld, public ::testing::WithParamInterface<Case>
{
};

TEST_P(ManagerJobsCases, ExecuteReportsWhatItMoved)
{
    const Case& c = GetParam();
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_EQ(c.execute(*this), c.made);
    // A move made is announced exactly once and a refusal not at all. The assertion must be fatal,
    // because the next block reads the first signal and would reach into an empty list.
    ASSERT_EQ(changed.size(), c.made ? 1 : 0);
    if (c.made)
    {
        EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Managers);
    }
    c.check(*this);
}

const Case kCases[] = {
    {"TheComputerTakesBobsPlace", [](F& f) { return ManagerJobs::HandOver(*f.bob, f.ann->m_iId); }, true,
     [](F& f)
     {
         EXPECT_FALSE(f.bob->m_bHumanManager);
         EXPECT_FALSE(f.bob->m_bUsePassword);
         EXPECT_FALSE(g_HumanManagers.contains(f.bob));
         EXPECT_NE(f.bob->m_iTeamId, f.clubs[1]->m_iId);
         EXPECT_NE(f.clubs[1]->m_iGeneralManagerId, f.bob->m_iId);
     }},
    {"TheManagerAtTheKeysStays", [](F& f) { return ManagerJobs::HandOver(*f.ann, f.ann->m_iId); }, false,
     [](F& f)
     {
         EXPECT_TRUE(f.ann->m_bHumanManager);
         EXPECT_EQ(f.ann->m_iTeamId, f.clubs[0]->m_iId);
     }},
    {"BobTakesOverTheComputersClub", [](F& f) { return ManagerJobs::TakeOver(*f.bob, *f.clubs[2]); }, true,
     [](F& f)
     {
         // The take-over touches two clubs: Bob and his post move to club 2, and club 1, which he
         // leaves, no longer counts as human-run.
         EXPECT_EQ(f.bob->m_iTeamId, f.clubs[2]->m_iId);
         EXPECT_EQ(f.clubs[2]->m_iGeneralManagerId, f.bob->m_iId);
         EXPECT_NE(f.carl->m_iTeamId, f.clubs[2]->m_iId);
         EXPECT_FALSE(f.clubs[1]->m_bHumanManaged);
         // The club looks at its league for him at once.
         for (int i = 0; i < 3; ++i)
             EXPECT_TRUE(g_Players.at(i)->FindScoutReport(f.clubs[2]->m_iId)) << i;
     }},
    {"AnnsClubIsNotBobsToTake", [](F& f) { return ManagerJobs::TakeOver(*f.bob, *f.clubs[0]); }, false,
     [](F& f)
     {
         EXPECT_EQ(f.bob->m_iTeamId, f.clubs[1]->m_iId);
         EXPECT_EQ(f.clubs[0]->m_iGeneralManagerId, f.ann->m_iId);
     }},
    {"HisOwnClubIsNoTakeOver", [](F& f) { return ManagerJobs::TakeOver(*f.bob, *f.clubs[1]); }, false,
     [](F& f) { EXPECT_FALSE(g_Players.at(0)->FindScoutReport(f.clubs[1]->m_iId)); }},
    {"AnOwnerWithoutTermsHasNothingToAccept",
     [](F& f) { return ManagerJobs::AcceptOwnersTerms(*f.bob, *f.owners[2], *f.clubs[2]); }, false,
     [](F& f) { EXPECT_EQ(f.bob->m_iTeamId, f.clubs[1]->m_iId); }},
    {"TheOwnersTermsAreBobsContractAtTheNewClub",
     [](F& f)
     {
         // The offer has to be in the owner's record before the call. With 180000 for 3 years the
         // same call succeeds that is refused in the case above, where no terms were set.
         f.owners[2]->m_iOfferSalary = 180000;
         f.owners[2]->m_iOfferYears = 3;
         return ManagerJobs::AcceptOwnersTerms(*f.bob, *f.owners[2], *f.clubs[2]);
     },
     true,
     [](F& f)
     {
         EXPECT_EQ(f.bob->m_iTeamId, f.clubs[2]->m_iId);
         EXPECT_EQ(f.bob->GetSalary(), 180000);
         EXPECT_EQ(f.bob->m_iContractYears, 3);
         EXPECT_EQ(f.clubs[2]->m_iHeadCoachId, f.bob->m_iId);
     }},
    {"ResigningLeavesTheClubToTheComputer", [](F& f) { return ManagerJobs::Resign(*f.bob), true; }, true,
     [](F& f)
     {
         // Minus one stands for no club. He remains a human manager without a job, unlike after
         // the hand-over, which takes the flag from him.
         EXPECT_EQ(f.bob->m_iTeamId, -1);
         EXPECT_FALSE(f.clubs[1]->m_bHumanManaged);
         EXPECT_TRUE(f.bob->m_bHumanManager);
     }},
    {"ANewManagerJoinsUnemployed",
     [](F&)
     {
         // Ann and Bob make the count 2 before and 3 after. The checks stand in the move itself
         // because the new manager is known by the reference it returns.
         const int before = g_HumanManagers.size();
         CPersonnel& joe = ManagerJobs::Join();
         EXPECT_EQ(g_HumanManagers.size(), before + 1);
         EXPECT_EQ(g_HumanManagers.last(), &joe);
         EXPECT_EQ(joe.m_iTeamId, -1);
         EXPECT_EQ(joe.GetBirthDate(), QDate(1980, 1, 1));
         EXPECT_TRUE(joe.m_bOwnTrades && joe.m_bOwnLineups && joe.m_bOwnTactics);
         return true;
     },
     true, [](F&) {}},
};

INSTANTIATE_TEST_SUITE_P(Moves, ManagerJobsCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(ManagerJobsWorld, TheRefusalsNameWhyNot)
{
    struct Refusal
    {
        const char* name;
        std::function<QString(F&)> check;
        const char* text;
    };
    // An empty text means that the move is allowed. The rows share one world and run in order, so
    // the one that changes it stands last.
    const Refusal refusals[] = {
        {"active", [](F& f) { return ManagerJobs::CheckHandOver(*f.ann, f.ann->m_iId); },
         "The active manager cannot be removed."},
        {"another human", [](F& f) { return ManagerJobs::CheckHandOver(*f.bob, f.ann->m_iId); }, ""},
        {"human's club", [](F& f) { return ManagerJobs::CheckTakeOver(*f.bob, *f.clubs[0]); },
         "Another human manager runs this club."},
        {"computer's club", [](F& f) { return ManagerJobs::CheckTakeOver(*f.bob, *f.clubs[2]); }, ""},
        {"last human",
         [](F& f)
         {
             // Ann stays in the global list and loses only her flag, so Bob, who is not the acting
             // manager, is refused as the last one flagged human.
             f.ann->m_bHumanManager = false;
             return ManagerJobs::CheckHandOver(*f.bob, f.ann->m_iId);
         },
         "The game needs at least one human manager."},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(r.check(*this), QLatin1String(r.text)) << r.name;
}
} // namespace manager_jobs_test
