#include "core/database/ActingManager.h"
#include "core/database/CRegion.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/people/CPersonnel.h"
#include "core/people/StaffTestSupport.h"
#include "core/team/CTeam.h"

namespace
{
// Two leagues, the hiring club in the stronger one; today is 1 November 2013.
class CTeamHiring : public StaffTest
{
protected:
    CTeamHiring()
    {
        m_pStrong->SetLeagueValue(1.0);
        m_pWeak->SetLeagueValue(0.5);
        for (CLeague* league : {m_pStrong, m_pWeak})
        {
            league->m_iStaffSalaryRef = 100000;
            league->m_iStaffSalaryBase = 50000;
        }
        m_pClub->m_iStaffBudget = 10000000;
    }

    // A staff member of 43 with the role and reputation, at the club (none: -1).
    CPersonnel* Person(int role, int reputation, const CTeam* club = nullptr)
    {
        CPersonnel* p = m_world.AddStaff(role, club ? club->m_iId : -1);
        p->m_iReputation = static_cast<uint16_t>(reputation);
        p->m_dBirthDate = QDate(1970, 3, 1);
        if (club)
            p->AddHistoryEntry(club->m_iId, 0, 2012, 7, 1);
        return p;
    }
    CTeam* Club(CLeague* league)
    {
        CTeam* club = m_world.AddTeam(league);
        club->m_iStaffBudget = 10000000;
        return club;
    }
    // Job offers waiting for the person's answer.
    int OffersTo(const CPersonnel* p)
    {
        int n = 0;
        for (const CMessage* m : m_store.Messages())
            if (m && m->m_iRecipientId == p->m_iId && m->m_iAnswerCode == -5)
                ++n;
        return n;
    }

    CLeague* m_pStrong = m_world.AddLeague();
    CLeague* m_pWeak = m_world.AddLeague();
    CTeam* m_pClub = m_world.AddTeam(m_pStrong);
};
} // namespace

// A general manager taken from a weaker league's club leaves that club
// without one; the chain then fills it from the free pool.
TEST_F(CTeamHiring, AGeneralManagerHiredAwayLeavesAVacancyTheChainFills)
{
    CTeam* weakClub = Club(m_pWeak);
    CPersonnel* owner = Person(CPersonnel::RoleOwner, 0, m_pClub);
    owner->m_iConfidence = 20;
    CPersonnel* star = Person(CPersonnel::RoleGeneralManager, 90, weakClub);
    weakClub->m_iGeneralManagerId = star->m_iId;
    CPersonnel* free = Person(CPersonnel::RoleGeneralManager, 20);
    m_pClub->m_iStaffBudget = 0;
    m_pClub->m_bPendingManager = true;

    CTeam::KiHireGeneralManagerChain(m_pClub, true);

    EXPECT_EQ(m_pClub->m_iGeneralManagerId, star->m_iId);
    EXPECT_EQ(star->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(star->GetRole(), CPersonnel::RoleGeneralManager);
    EXPECT_GT(star->GetSalary(), 0);
    EXPECT_GE(star->m_iContractYears, 1);
    EXPECT_LE(star->m_iContractYears, 5);
    EXPECT_EQ(owner->m_iConfidence, 70);
    EXPECT_FALSE(m_pClub->m_bPendingManager);
    // The hire takes the club over its staff budget: the budget grows to fit.
    EXPECT_EQ(m_pClub->GetStaffBudgetLeft(), 0);
    EXPECT_GT(m_pClub->m_iStaffBudget, 0);
    // His career shows the old job ended today and the new one begun.
    ASSERT_EQ(star->m_lHistory.size(), 16);
    EXPECT_EQ(star->GetHistoryCell(0, 5), 2013);
    EXPECT_EQ(star->GetHistoryCell(0, 6), 11);
    EXPECT_EQ(star->GetHistoryCell(1, 0), m_pClub->m_iId);
    EXPECT_EQ(star->GetHistoryCell(1, 5), -1);

    EXPECT_EQ(weakClub->m_iGeneralManagerId, free->m_iId);
    EXPECT_EQ(free->GetTeamId(), weakClub->m_iId);
}

// Who the pool offers: one candidate, and whether the search takes him.
TEST_F(CTeamHiring, EligibilityInThePool)
{
    enum class Job
    {
        HeadCoach,
        Assistant,
        GeneralManager
    };
    struct Case
    {
        const char* name;
        Job job;
        int role;
        int reputation;
        int where; // 0 free, 1 weak league, 2 strong league
        uint16_t phase;
        int leftClubSeason; // season his stint at the hiring club ended; 0 none
        bool retired;
        bool hired;
    };
    const Case cases[] = {
        {"reputation just below the ceiling", Job::HeadCoach, 2, 99, 0, 0, 0, false, true},
        {"reputation at the ceiling", Job::HeadCoach, 2, 100, 0, 0, 0, false, false},
        {"assistant ceiling is lower", Job::Assistant, 5, 90, 0, 0, 0, false, false},
        {"head coach of a weaker league, any time", Job::Assistant, 2, 50, 1, 0, 0, false, true},
        {"head coach of an equal league", Job::Assistant, 2, 50, 2, 2, 0, false, false},
        {"assistant of an equal league in its offseason", Job::Assistant, 5, 50, 2, 2, 0, false, true},
        {"assistant of an equal league in season", Job::Assistant, 5, 50, 2, 0, 0, false, false},
        {"assistant of a weaker league", Job::Assistant, 5, 50, 1, 2, 0, false, false},
        {"retired coach", Job::HeadCoach, 2, 50, 0, 0, 0, true, false},
        {"retired manager", Job::GeneralManager, 1, 50, 0, 0, 0, true, true},
        {"scout for general manager", Job::GeneralManager, 4, 50, 0, 0, 0, false, true},
        {"assistant is no general manager", Job::GeneralManager, 5, 50, 0, 0, 0, false, false},
        {"left the club two seasons ago", Job::HeadCoach, 2, 50, 0, 0, 2011, false, false},
        {"left the club six seasons ago", Job::HeadCoach, 2, 50, 0, 0, 2007, false, true},
        {"left the club two seasons ago, assistant job", Job::Assistant, 2, 50, 0, 0, 2011, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld::Clear();
        m_store.ClearMessages();
        SetActingManager(kNoManager);
        SetToday(QDate(2013, 11, 1));
        m_sim.World().m_iSeasonYear = 2013;
        m_pStrong = m_world.AddLeague();
        m_pWeak = m_world.AddLeague();
        m_pStrong->SetLeagueValue(1.0);
        m_pWeak->SetLeagueValue(0.5);
        m_pClub = Club(m_pStrong);
        CTeam* other = c.where == 1 ? Club(m_pWeak) : c.where == 2 ? Club(m_pStrong) : nullptr;
        if (other)
            other->GetLeague()->SetSeasonPhase(c.phase);
        CPersonnel* p = Person(c.role, c.reputation, other);
        p->m_bStaffRetired = c.retired;
        if (c.leftClubSeason)
        {
            p->AddHistoryEntry(m_pClub->m_iId, 0, c.leftClubSeason - 3, 7, 1);
            p->SetHistoryCell(p->m_lHistory.size() / 8 - 1, 5, c.leftClubSeason);
            p->SetHistoryCell(p->m_lHistory.size() / 8 - 1, 6, 5);
            p->SetHistoryCell(p->m_lHistory.size() / 8 - 1, 7, 1);
        }
        switch (c.job)
        {
        case Job::HeadCoach:
            CTeam::KiHireHeadCoachChain(m_pClub);
            EXPECT_EQ(m_pClub->m_iHeadCoachId == p->m_iId, c.hired);
            EXPECT_GE(m_pClub->m_iHeadCoachId, 0); // nobody fits: a new coach is made
            break;
        case Job::Assistant:
            CTeam::KiHireAssistantCoachChain(m_pClub, false);
            EXPECT_EQ(p->GetTeamId() == m_pClub->m_iId && p->GetRole() == CPersonnel::RoleAssistantCoach,
                      c.hired);
            EXPECT_GE(m_pClub->GetAssistantCoachIndex(), 0);
            break;
        case Job::GeneralManager:
            CTeam::KiHireGeneralManagerChain(m_pClub, true);
            EXPECT_EQ(m_pClub->m_iGeneralManagerId == p->m_iId, c.hired);
            break;
        }
    }
}

// A human manager is offered the job, never simply hired; and only when the
// search allows humans.
TEST_F(CTeamHiring, AHumanManagerOnlyReceivesAnOffer)
{
    CPersonnel* human = Person(CPersonnel::RoleManagerCoach, 250);
    human->m_bHumanManager = true;
    Person(CPersonnel::RoleGeneralManager, 10);

    m_pClub->KiHireGeneralManager(true);
    EXPECT_NE(m_pClub->m_iGeneralManagerId, human->m_iId);
    EXPECT_EQ(OffersTo(human), 0);

    m_pClub->m_iGeneralManagerId = -1;
    EXPECT_EQ(m_pClub->KiHireGeneralManager(false), nullptr);
    EXPECT_EQ(m_pClub->m_iGeneralManagerId, -1);
    EXPECT_EQ(human->GetTeamId(), -1);
    EXPECT_TRUE(m_pClub->m_bPendingManager);
    EXPECT_EQ(OffersTo(human), 1);
}

TEST_F(CTeamHiring, AnEmptyPoolMakesANewHeadCoach)
{
    EXPECT_EQ(m_pClub->KiHireHeadCoach(), nullptr);
    const CPersonnel* coach = DATABASE::GetPersonnel(m_pClub->m_iHeadCoachId);
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->GetRole(), CPersonnel::RoleHeadCoach);
    EXPECT_EQ(coach->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(g_Personnel.size(), 1);
}

// An empty general manager's job stays empty when nobody fits: no one is made.
TEST_F(CTeamHiring, NoGeneralManagerIsMadeUp)
{
    EXPECT_EQ(m_pClub->KiHireGeneralManager(true), nullptr);
    EXPECT_EQ(m_pClub->m_iGeneralManagerId, -1);
    EXPECT_EQ(g_Personnel.size(), 0);
}

// A head coach hired away makes his old club return for the chain; an
// assistant hired away makes his old club hire a new assistant.
TEST_F(CTeamHiring, HeadCoachHiresReturnOrRefillTheOldClub)
{
    CTeam* weak = Club(m_pWeak);
    CPersonnel* coach = Person(CPersonnel::RoleHeadCoach, 90, weak);
    weak->m_iHeadCoachId = coach->m_iId;
    EXPECT_EQ(m_pClub->KiHireHeadCoach(), weak);
    EXPECT_EQ(m_pClub->m_iHeadCoachId, coach->m_iId);
    EXPECT_EQ(weak->m_iHeadCoachId, -1);

    CTeam* rival = Club(m_pStrong);
    m_pStrong->SetSeasonPhase(2);
    CPersonnel* assistant = Person(CPersonnel::RoleAssistantCoach, 95, rival);
    m_pClub->m_iHeadCoachId = -1;
    coach->SetTeamId(-1);
    coach->m_bStaffRetired = true;
    // The pool search (a draw of 40 or more skips the club's own people).
    g_Random.ScriptReals({0.9});
    EXPECT_EQ(m_pClub->KiHireHeadCoach(), nullptr);
    EXPECT_EQ(m_pClub->m_iHeadCoachId, assistant->m_iId);
    EXPECT_EQ(assistant->GetRole(), CPersonnel::RoleHeadCoach);
    EXPECT_GE(rival->GetAssistantCoachIndex(), 0);
}

// Each repetition of an assistant-coach chain takes only free men.
TEST_F(CTeamHiring, AssistantChainRepetitionsTakeOnlyFreeMen)
{
    CTeam* rival = Club(m_pStrong);
    m_pStrong->SetSeasonPhase(2);
    CPersonnel* assistant = Person(CPersonnel::RoleAssistantCoach, 80, rival);
    CTeam* weak = Club(m_pWeak);
    CPersonnel* weakCoach = Person(CPersonnel::RoleHeadCoach, 40, weak);
    weak->m_iHeadCoachId = weakCoach->m_iId;

    CTeam::KiHireAssistantCoachChain(m_pClub, false);

    EXPECT_EQ(assistant->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(weakCoach->GetTeamId(), weak->m_iId); // the rival's repetition did not take him
    const CPersonnel* replacement = DATABASE::GetPersonnel(rival->GetAssistantCoachIndex());
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, weakCoach);
    // The assistant's move shows in his career.
    EXPECT_EQ(assistant->GetHistoryCell(0, 5), 2013);
    EXPECT_EQ(assistant->GetHistoryCell(1, 0), m_pClub->m_iId);
}

TEST_F(CTeamHiring, ScoutHireTakesTheWeakestAffordableFreeScout)
{
    auto scout = [&](int abilities, int potential, bool employed)
    {
        CPersonnel* s = Person(CPersonnel::RoleScout, 10, employed ? Club(m_pWeak) : nullptr);
        s->m_iScoutAbilities = static_cast<uint16_t>(abilities);
        s->m_iScoutPotential = static_cast<uint16_t>(potential);
        return s;
    };
    scout(15, 15, false);
    CPersonnel* weakest = scout(4, 5, false);
    scout(4, 5, false); // as weak, found later
    scout(1, 1, true);  // has a club
    m_pClub->KiHireStaff(CPersonnel::RoleScout);
    EXPECT_EQ(weakest->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(weakest->GetRole(), CPersonnel::RoleScout);
    EXPECT_EQ(weakest->GetHistoryCell(0, 0), m_pClub->m_iId);

    // Nobody affordable: a new scout is made.
    const int before = g_Personnel.size();
    m_pClub->m_iStaffBudget = 0;
    m_pClub->m_iOtherStaffExpenses = 10000000;
    m_pClub->KiHireStaff(CPersonnel::RoleScout);
    ASSERT_EQ(g_Personnel.size(), before + 1);
    EXPECT_EQ(g_Personnel.at(before)->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(g_Personnel.at(before)->GetRole(), CPersonnel::RoleScout);
}

// Whether a person comes from the club's home area: its own home-area region,
// else its league's region, else its league's nation.
TEST_F(CTeamHiring, HomeAreaOfAClub)
{
    m_world.BuildStandardWorld();
    auto region = [](const char* name)
    {
        for (const CRegion* r : g_Regions)
            if (r->GetName() == QLatin1String(name))
                return r->GetId();
        return -1;
    };
    const uint16_t canada = 0, sweden = 2;
    struct Case
    {
        const char* name;
        int clubRegion;
        int leagueRegion;
        uint16_t leagueNation;
        uint16_t personNation;
        bool local;
    };
    const Case cases[] = {
        {"inside the club's own region", region("Europe"), -1, CPerson::kNoNation, sweden, true},
        {"outside the club's own region", region("Europe"), region("Canada"), canada, canada, false},
        {"the league's region when the club has none", -1, region("Canada"), sweden, canada, true},
        {"the league's nation without regions", -1, -1, sweden, sweden, true},
        {"another nation than the league's", -1, -1, sweden, canada, false},
        {"a person without a nationality", region("Europe"), -1, CPerson::kNoNation, CPerson::kNoNation,
         true},
        {"a club without any area", -1, -1, CPerson::kNoNation, canada, true},
    };
    CPersonnel* person = Person(CPersonnel::RoleHeadCoach, 10);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pClub->m_iLocalRegionId = c.clubRegion;
        m_pStrong->SetRegionId(c.leagueRegion);
        m_pStrong->m_iNationId = c.leagueNation;
        person->SetNationality(c.personNation);
        EXPECT_EQ(m_pClub->IsFromHomeArea(person), c.local);
    }
}

// A club that prefers local men adds five points per step of its preference:
// a local coach beats a better-known outsider.
TEST_F(CTeamHiring, LocalPreferenceFavoursLocalCandidates)
{
    m_world.BuildStandardWorld();
    m_pStrong->m_iNationId = 0; // Canada
    CPersonnel* local = Person(CPersonnel::RoleHeadCoach, 60);
    local->SetNationality(0);
    CPersonnel* outsider = Person(CPersonnel::RoleHeadCoach, 90);
    outsider->SetNationality(2);
    m_pClub->m_iReserved9 = 14; // +70
    // The pool search (no own people) with no bonus for either.
    g_Random.ScriptReals({0.9, 0.0, 0.0});
    CTeam::KiHireHeadCoachChain(m_pClub);
    EXPECT_EQ(m_pClub->m_iHeadCoachId, local->m_iId);
}

// The club's own scouts are its first thought for a general manager (a draw
// below 20): the one strictly ahead after a draw of 20 gets the job, and the
// club hires a scout in his place; a tie at the top leaves it to the pool.
TEST_F(CTeamHiring, OwnScoutsAsGeneralManager)
{
    struct Case
    {
        const char* name;
        std::vector<double> draws; // the gate, then the three scouts' draws
        int chosen;                // the scout who gets the job; -1 the pool's man
    };
    const Case cases[] = {
        {"the second scout draws best", {0.0, 0.5, 0.6, 0.5}, 1},
        {"a tie at the top", {0.0, 0.6, 0.6, 0.5}, -1},
        {"a gate draw of 20 skips them", {0.2}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The earlier case's people leave the world's searches.
        for (int id : QVector<int>(m_pClub->m_vStaffIds))
        {
            DATABASE::GetPersonnel(id)->SetTeamId(-1);
            DATABASE::GetPersonnel(id)->m_iRole = CPersonnel::RoleOwner;
        }
        m_pClub->m_iGeneralManagerId = -1;
        QList<CPersonnel*> scouts;
        for (int i = 0; i < 3; ++i)
            scouts.append(Person(CPersonnel::RoleScout, 40, m_pClub));
        CPersonnel* pool = Person(CPersonnel::RoleGeneralManager, 10);
        g_Random.ScriptReals(c.draws);
        m_pClub->KiHireGeneralManager(true);
        g_Random.ClearScript();
        const CPersonnel* expected = c.chosen >= 0 ? scouts.at(c.chosen) : pool;
        EXPECT_EQ(m_pClub->m_iGeneralManagerId, expected->m_iId);
        EXPECT_EQ(expected->GetRole(), CPersonnel::RoleGeneralManager);
        int scoutsLeft = 0;
        for (int id : m_pClub->m_vStaffIds)
            scoutsLeft += DATABASE::GetPersonnel(id)->GetRole() == CPersonnel::RoleScout;
        EXPECT_EQ(scoutsLeft, 3);
        pool->SetTeamId(-1);
        pool->m_iRole = CPersonnel::RoleOwner;
    }
}
