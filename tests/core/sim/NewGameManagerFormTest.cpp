/*
 * Checks how NewGame::ApplyManagerForm carries a filled-in form over to a human manager's record.
 * A single table drives the test: each case has a fill step that changes a default form and a
 * check step that reads the record afterwards. The manager is appended anew for each case, while
 * the league, the club and the nation are shared by them all. His starting reputation and password
 * differ from what the forms ask for, so a value that was kept can be told from one that was
 * written.
 */
#include "core/sim/NewGameManagerForm.h"

#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/NewGameFinish.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace new_game_manager_form_test
{
// A league of prestige 55 (value 0.75) with one club, a nation (0) and a fresh
// human manager for each case, whose reputation is 20 and password "old".
class NewGameManagerFormWorld : public ::testing::Test
{
public:
    void SetUp() override
    {
        CLeague* league = world.AddLeague();
        league->m_dLeagueValue = 0.75;
        club = world.AddTeam(league);
        world.AddNation(0);
    }
    static CPersonnel& Fresh()
    {
        CPersonnel& manager = *NewGame::AppendHumanManager();
        manager.m_iReputation = 20;
        manager.m_bUsePassword = true;
        manager.SetPassword(QStringLiteral("old"));
        return manager;
    }

    TestWorld world;
    GameDate date{QDate(2014, 8, 15)};
    CTeam* club = nullptr;
};

TEST_F(NewGameManagerFormWorld, TheFormBecomesTheManagersRecord)
{
    struct Case
    {
        const char* name;
        // Fill sees just the form and check just the finished record and the club, so a case
        // cannot reach into the manager before the form is applied.
        std::function<void(NewGame::ManagerForm&)> fill;
        std::function<void(const CPersonnel&, const CTeam&)> check;
    };
    using Form = NewGame::ManagerForm;
    const Case cases[] = {
        {"empty names are the default ones", [](Form&) {},
         [](const CPersonnel& m, const CTeam&)
         {
             EXPECT_EQ(m.GetFirstName(), QLatin1String(NewGame::kDefaultFirstName));
             EXPECT_EQ(m.GetLastName(), QLatin1String(NewGame::kDefaultLastName));
             EXPECT_TRUE(m.GetNickName().isEmpty());
         }},
        {"names typed",
         [](Form& f)
         {
             f.firstName = QStringLiteral("Mia");
             f.lastName = QStringLiteral("Berg");
             f.nickName = QStringLiteral("Ice");
         },
         [](const CPersonnel& m, const CTeam&)
         {
             EXPECT_EQ(m.GetFirstName(), QLatin1String("Mia"));
             EXPECT_EQ(m.GetLastName(), QLatin1String("Berg"));
             EXPECT_EQ(m.GetNickName(), QLatin1String("Ice"));
         }},
        {"a nation the world holds", [](Form& f) { f.nation = 0; },
         [](const CPersonnel& m, const CTeam&) { EXPECT_EQ(m.GetNationId(), 0); }},
        {"a nation it does not hold keeps his", [](Form& f) { f.nation = 8; },
         [](const CPersonnel& m, const CTeam&) { EXPECT_EQ(m.GetNationId(), NewGame::kDefaultNation); }},
        {"a start club gives his league's prestige",
         [](Form& f)
         {
             // Club and level are both filled in to show which one wins: the league's prestige of
             // 55 is taken and the 80 is ignored. The next case asks for the same 80 without a
             // club and gets it.
             f.team = 0;
             f.reputation = 80;
         },
         [](const CPersonnel& m, const CTeam& club)
         {
             EXPECT_EQ(m.m_iReputation, 55);
             EXPECT_EQ(NewGame::StartTeamOf(m), club.m_iId);
         }},
        {"unemployed he has the level chosen", [](Form& f) { f.reputation = 80; },
         [](const CPersonnel& m, const CTeam&)
         {
             EXPECT_EQ(m.m_iReputation, 80);
             EXPECT_EQ(NewGame::StartTeamOf(m), -1);
         }},
        {"no level asked keeps his", [](Form&) {},
         [](const CPersonnel& m, const CTeam&) { EXPECT_EQ(m.m_iReputation, 20); }},
        {"no password asked keeps his", [](Form&) {},
         [](const CPersonnel& m, const CTeam&)
         {
             // A form left alone and a form with an empty password must stay distinct: the first
             // keeps "old" in force, the second, further down, switches the password off and
             // clears its hash.
             EXPECT_TRUE(m.m_bUsePassword);
             EXPECT_TRUE(m.CheckPassword(QStringLiteral("old")));
         }},
        {"a new password", [](Form& f) { f.password = QStringLiteral("new"); },
         [](const CPersonnel& m, const CTeam&)
         {
             EXPECT_TRUE(m.m_bUsePassword);
             EXPECT_TRUE(m.CheckPassword(QStringLiteral("new")));
         }},
        {"an empty password is none", [](Form& f) { f.password = QString(); },
         [](const CPersonnel& m, const CTeam&)
         {
             EXPECT_FALSE(m.m_bUsePassword);
             EXPECT_TRUE(m.m_sPasswordHash.isEmpty());
         }},
        {"commissioner and cannot be fired",
         [](Form& f)
         {
             f.commissioner = true;
             f.canBeFired = false;
         },
         [](const CPersonnel& m, const CTeam&)
         {
             EXPECT_TRUE(m.m_bCommissionerMode);
             EXPECT_FALSE(m.m_bCanBeFired);
             EXPECT_TRUE(m.m_bHumanManager);
             EXPECT_EQ(m.m_iRole, CPersonnel::RoleManagerCoach);
         }},
    };
    for (const Case& c : cases)
    {
        // The whole table runs as one test, so this name is what tells in a failure message which
        // case broke.
        SCOPED_TRACE(c.name);
        // A new manager and a default form in each round keep one case's names, password or start
        // club from leaking into the next.
        CPersonnel& fresh = Fresh();
        NewGame::ManagerForm form;
        c.fill(form);
        NewGame::ApplyManagerForm(fresh, form);
        c.check(fresh, *club);
    }
}
} // namespace new_game_manager_form_test
