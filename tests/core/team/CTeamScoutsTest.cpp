#include "core/database/CCity.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/StaffTestSupport.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"

namespace
{
// A club in Toronto and a rival in Boston, in a league with a draft; the
// regions Canada, The United States, Europe and Rest of World, in that order.
class CTeamScouts : public StaffTest
{
protected:
    CTeamScouts()
    {
        m_world.BuildStandardWorld();
        m_pClub->m_iCityId = City("Toronto");
        m_pRival->m_iCityId = City("Boston");
        auto* draft = new CDraft();
        m_iDraft = g_Drafts.append(draft);
        m_pLeague->m_iDraftOneId = m_iDraft;
        m_pRules->SetMinAge(18);
        m_pLeague->m_iRulesId = static_cast<uint16_t>(g_Rules.append(m_pRules));
    }
    static int City(const char* name)
    {
        for (const CCity* c : g_Cities)
            if (c->m_sName == QLatin1String(name))
                return c->m_iId;
        return -1;
    }
    static int Region(const char* name)
    {
        for (const CRegion* r : g_Regions)
            if (r->GetName() == QLatin1String(name))
                return r->GetId();
        return -2;
    }
    CPersonnel* Scout(int abilities, int potential)
    {
        CPersonnel* s = m_world.AddStaff(CPersonnel::RoleScout, m_pClub->m_iId);
        s->m_iScoutAbilities = static_cast<uint16_t>(abilities);
        s->m_iScoutPotential = static_cast<uint16_t>(potential);
        return s;
    }
    static int Value(const CPersonnel* s, int i) { return static_cast<int>(s->ScoutJobValue(i)); }
    static bool ForAbility(const CPersonnel* s) { return s->ScoutJobValue(CPersonnel::JobFocus) == 0; }

    CLeague* m_pLeague = m_world.AddLeague();
    CTeam* m_pClub = m_world.AddTeam(m_pLeague);
    CTeam* m_pRival = m_world.AddTeam(m_pLeague);
    CRules* m_pRules = new CRules();
    int m_iDraft = -1;
};
} // namespace

TEST_F(CTeamScouts, HomeRegionAndContinent)
{
    EXPECT_EQ(m_pClub->GetHomeRegion()->GetId(), Region("Canada"));
    EXPECT_EQ(m_pRival->GetHomeRegion()->GetId(), Region("The United States"));
    EXPECT_EQ(m_pClub->GetContinent(), g_Continents.at(1));
    CTeam* cityless = m_world.AddTeam(m_pLeague);
    cityless->m_iRegionId = Region("Europe");
    EXPECT_EQ(cityless->GetHomeRegion()->GetId(), Region("Europe"));
    EXPECT_EQ(cityless->GetContinent(), g_Continents.at(0));
    CTeam* nowhere = m_world.AddTeam(m_pLeague);
    EXPECT_EQ(nowhere->GetHomeRegion(), nullptr);
    EXPECT_EQ(nowhere->GetContinent(), nullptr);
}

// The order of priorities: own league, home region for ability, home region
// for prospects, the rivals' regions, the continent, anywhere, the spread.
TEST_F(CTeamScouts, EveryIdleScoutGetsAJobInPriorityOrder)
{
    CPersonnel* league = Scout(20, 1);
    CPersonnel* home = Scout(18, 2);
    CPersonnel* prospects = Scout(2, 20);
    CPersonnel* rivals = Scout(1, 16);
    CPersonnel* anywhere1 = Scout(1, 12);
    CPersonnel* anywhere2 = Scout(1, 8);
    CPersonnel* spread = Scout(1, 4);

    m_pClub->KiAssignScouts();

    EXPECT_EQ(Value(league, CPersonnel::JobLeague), m_pLeague->m_iId);
    EXPECT_EQ(Value(league, CPersonnel::JobRegion), -1);
    EXPECT_TRUE(ForAbility(league));
    EXPECT_EQ(Value(league, CPersonnel::JobDaysLeft), 112);

    EXPECT_EQ(Value(home, CPersonnel::JobRegion), Region("Canada"));
    EXPECT_EQ(Value(home, CPersonnel::JobRightsOnly), 0); // inverted flag: set
    EXPECT_TRUE(ForAbility(home));

    EXPECT_EQ(Value(prospects, CPersonnel::JobRegion), Region("Canada"));
    EXPECT_EQ(Value(prospects, CPersonnel::JobDraft), m_iDraft);
    EXPECT_FALSE(ForAbility(prospects));
    EXPECT_EQ(Value(prospects, CPersonnel::JobDaysLeft), 112);

    EXPECT_EQ(Value(rivals, CPersonnel::JobRegion), Region("The United States"));
    EXPECT_FALSE(ForAbility(rivals));
    // The continent loop finds only Canada, covered already; anywhere gives
    // the regions left in list order.
    EXPECT_EQ(Value(anywhere1, CPersonnel::JobRegion), Region("Europe"));
    EXPECT_EQ(Value(anywhere2, CPersonnel::JobRegion), Region("Rest of World"));
    EXPECT_FALSE(ForAbility(anywhere2));

    // Every region has a prospect scout: the spread gives the first region
    // with fewer than two scouts a second one, for ability and quality.
    EXPECT_EQ(Value(spread, CPersonnel::JobRegion), Region("The United States"));
    EXPECT_TRUE(ForAbility(spread));
    EXPECT_EQ(Value(spread, CPersonnel::JobOrderMode), 0);
    for (const CPersonnel* s : {rivals, anywhere1, anywhere2, spread})
    {
        EXPECT_GE(Value(s, CPersonnel::JobDaysLeft), 7);
        EXPECT_LE(Value(s, CPersonnel::JobDaysLeft), 119);
    }
    for (const CPersonnel* s : {league, home, prospects, rivals, anywhere1, anywhere2, spread})
    {
        EXPECT_EQ(Value(s, CPersonnel::JobMaxAbility), 99);
        EXPECT_EQ(Value(s, CPersonnel::JobPosition), -1);
        EXPECT_EQ(Value(s, CPersonnel::JobInterval), 0); // weekly reports
    }
}

TEST_F(CTeamScouts, SpreadBeyondThreeScoutsGoesToTheFirstRegion)
{
    for (int i = 0; i < 6 + 8; ++i)
        Scout(1, 1);
    m_pClub->KiAssignScouts();
    // Six take the fixed jobs (Canada has two of them, the other regions
    // one); the spread then fills every region to two, then to three, and
    // the last goes to the first region.
    EXPECT_TRUE(m_pClub->HasScoutsOnRegion(Region("Canada"), false, 4));
    EXPECT_FALSE(m_pClub->HasScoutsOnRegion(Region("Canada"), false, 5));
    for (const char* r : {"The United States", "Europe", "Rest of World"})
    {
        SCOPED_TRACE(r);
        EXPECT_TRUE(m_pClub->HasScoutsOnRegion(Region(r), false, 3));
        EXPECT_FALSE(m_pClub->HasScoutsOnRegion(Region(r), false, 4));
    }
}

TEST_F(CTeamScouts, ProspectScoutsFollowTheDraftOrTheRulesAge)
{
    struct Case
    {
        const char* name;
        bool draft;
        int minAge;
        int minBirth;
        int maxBirth;
        int draftId; // -1 none; 0 the league's
    };
    // The season is 2013: born 1996 or later is 18 in the coming season.
    const Case cases[] = {
        {"the league's draft class", true, 18, -1, -1, 0},
        {"no draft: old enough by the rules", false, 18, 1996, 9999, -1},
        {"no draft and no age bound", false, 9999, -1, -1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int id : QVector<int>(m_pClub->m_vStaffIds))
            DATABASE::GetPersonnel(id)->SetTeamId(-1);
        m_pLeague->m_iDraftOneId = c.draft ? m_iDraft : -1;
        m_pRules->SetMinAge(c.minAge);
        Scout(20, 1); // the own league
        Scout(18, 2); // the home region for ability
        CPersonnel* s = Scout(1, 20);
        m_pClub->KiAssignScouts();
        EXPECT_EQ(Value(s, CPersonnel::JobRegion), Region("Canada"));
        EXPECT_EQ(Value(s, CPersonnel::JobDraft), c.draftId == 0 ? m_iDraft : -1);
        EXPECT_EQ(Value(s, CPersonnel::JobMinBirthYear), c.minBirth);
        EXPECT_EQ(Value(s, CPersonnel::JobMaxBirthYear), c.maxBirth);
    }
}

TEST_F(CTeamScouts, OneIdleScoutCoversTheOwnLeagueOnly)
{
    CPersonnel* s = Scout(10, 10);
    m_pClub->KiAssignScouts();
    EXPECT_EQ(Value(s, CPersonnel::JobLeague), m_pLeague->m_iId);
    EXPECT_FALSE(m_pClub->HasScoutsOnRegion(Region("Canada"), true, 1));
    EXPECT_TRUE(m_pClub->HasScoutOnLeague(m_pLeague->m_iId, true));
    EXPECT_FALSE(m_pClub->HasScoutOnLeague(m_pLeague->m_iId, false));
}

TEST_F(CTeamScouts, ScoutsAtWorkAreLeftAlone)
{
    CPersonnel* busy = Scout(10, 10);
    busy->AssignScoutJob(Region("Europe"), -1, -1, -1, -1, -1, -1, false, false, 0, 99, 0, 99, 30, false,
                         false, false, 0, false);
    const QList<double> job = busy->m_lScoutJob;
    g_Random.ResetDrawCount();
    m_pClub->KiAssignScouts();
    EXPECT_EQ(busy->m_lScoutJob, job);
    EXPECT_EQ(g_Random.DrawCount(), 0u);
}

TEST_F(CTeamScouts, AHistoricalWorldSendsEveryScoutAfterFreeAgents)
{
    m_sim.World().m_iWorldKind = 2;
    QList<CPersonnel*> scouts = {Scout(20, 1), Scout(1, 20)};
    g_Random.ScriptReals({0.0, 1.0});
    m_pClub->KiAssignScouts();
    EXPECT_EQ(Value(scouts[0], CPersonnel::JobDaysLeft), 7);
    EXPECT_EQ(Value(scouts[1], CPersonnel::JobDaysLeft), 119);
    for (const CPersonnel* s : scouts)
    {
        EXPECT_EQ(Value(s, CPersonnel::JobFreeAgents), 0); // inverted flag: set
        EXPECT_EQ(Value(s, CPersonnel::JobLeague), -1);
        EXPECT_EQ(Value(s, CPersonnel::JobRegion), -1);
        EXPECT_FALSE(ForAbility(s));
    }
}

// A club without a home: the home-region jobs name any region.
TEST_F(CTeamScouts, AClubWithoutAHomeRegionScoutsAnyRegion)
{
    m_pClub->m_iCityId = -1;
    Scout(20, 1);
    CPersonnel* prospects = Scout(1, 20);
    m_pClub->KiAssignScouts();
    EXPECT_EQ(Value(prospects, CPersonnel::JobRegion), -1);
    EXPECT_FALSE(ForAbility(prospects));
}

// Without an active region the spread has nowhere to go: the scouts left
// stay idle, and the assignment ends.
TEST_F(CTeamScouts, WithoutActiveRegionsTheRestStayIdle)
{
    for (CRegion* r : g_Regions)
        r->m_bPrimary = false;
    QList<CPersonnel*> scouts;
    for (int i = 0; i < 5; ++i)
        scouts.append(Scout(10 - i, 10 - i));
    m_pClub->KiAssignScouts();
    EXPECT_NE(scouts[0]->m_iScoutJobActive, 0);
    EXPECT_EQ(scouts[4]->m_iScoutJobActive, 0);
}
