/*
 * Runs the preseason roster fill on a small league and checks whom a computer-run club signs,
 * releases or leaves alone. The fixture builds the league, its rules and one club, and publishes
 * its own CSim through g_pSim; the tests add players with rights or contracts, run the fill and
 * read the result from contracts, franchise ids and club counters. Draws come from the global
 * g_Random, so they have to be scripted before the fill runs.
 */
#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/LeaguePreseasonFill.h"
#include "support/ScriptedDraws.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A major-junior league with one computer-run club on 31 August; the club holds
// the league rights of the players the tests add.
class LeaguePreseasonFillClubs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The global points at a member of this fixture, so TearDown has to reset it before that
        // member is destroyed.
        g_pSim = &m_Sim;
        m_Sim.World().m_iSeasonYear = 2013;
        m_Sim.World().SetCurrentDate(QDate(2013, 8, 31));
        m_pLeague = m_World.AddLeague();
        m_pLeague->m_iJuniorType = CLeague::KindMajorJunior;
        m_pLeague->m_bFullyManaged = true;
        m_pRules = m_World.AddRules(m_pLeague);
        m_pRules->m_bLeagueRights = true;
        m_pRules->m_iActiveRoster = 20;
        m_pRules->m_iMaximumAge = 99;
        m_pClub = m_World.AddTeam(m_pLeague);
        m_pClub->m_iBudget = 1000000;
        // g_Random outlives a single test; draws an earlier one scripted and did not use up would
        // otherwise be taken here.
        g_Random.ClearScript();
    }
    void TearDown() override
    {
        g_Random.ClearScript();
        g_pSim = nullptr;
    }

    // A 17-year-old whose rights the club holds, seen as he is.
    CPlayer* AddRightsHolder(double ability, double potential)
    {
        CPlayer* p = m_World.AddPlayer();
        p->SetBirthDate(1996, 3, 1);
        p->m_iPosition = CPlayer::PosCentre;
        p->m_dAbility = ability;
        p->m_dPotential = potential;
        p->m_iScoutingError = 0;
        // Rights are kept per league: a second call for the same league replaces the holder, which
        // later tests rely on.
        p->SetRightsHolder(m_pLeague->m_iId, m_pClub->m_iId);
        return p;
    }
    // A player under contract with the club.
    CPlayer* AddRosterPlayer(double potential)
    {
        CPlayer* p = m_World.AddPlayer();
        p->SetBirthDate(1995, 3, 1);
        p->m_iPosition = CPlayer::PosLeftWing;
        // Ability stops at 3.0 while potential is free: 9.0 gives ability 3.0, and 2.0 gives 2.0.
        // Players of potential 3.0 and 9.0 are thus equal today and differ only in what they may
        // become.
        p->m_dAbility = std::min(potential, 3.0);
        p->m_dPotential = potential;
        CContract* c = p->AppendContract();
        c->m_iContractTeamId = m_pClub->m_iId;
        c->m_iKind = CContract::KindJunior;
        c->SetYearSalary(0, 0, 1000);
        c->SetYearSalary(0, 1, 1000);
        c->m_iStatus = CContract::StatusCurrent;
        p->SetTeamId(m_pClub->m_iId);
        p->SetFranchiseTeamId(m_pClub->m_iId);
        return p;
    }
    // Null means no contract with this club, whether the player has none at all or one with
    // another club.
    static const CContract* SignedWith(const CPlayer* p, const CTeam* club)
    {
        const CContract* c = p->GetContract();
        return c && c->m_iContractTeamId == club->m_iId ? c : nullptr;
    }

    TestWorld m_World;
    CSim m_Sim;
    CLeague* m_pLeague = nullptr;
    CRules* m_pRules = nullptr;
    CTeam* m_pClub = nullptr;
};
} // namespace

TEST_F(LeaguePreseasonFillClubs, SignsTheReadyPlayersFirstAtTheJuniorRateThenTheProspects)
{
    // The ready player leads in ability, 8.0 to 5.0, but trails in potential, 9.0 to 12.0, so an
    // order by potential would sign the prospect first.
    CPlayer* ready = AddRightsHolder(8.0, 9.0);
    CPlayer* prospect = AddRightsHolder(5.0, 12.0);
    // Only the first draw is high. Whoever is signed first takes the 0.99, so the contract lengths
    // checked below also show the order of signing.
    g_Random.ScriptReals(Draws({0.99}, 40, 0.0));

    LeaguePreseasonFill::FillRostersBeforeSeason(*m_pLeague, ActingManager());

    const CContract* first = SignedWith(ready, m_pClub);
    const CContract* second = SignedWith(prospect, m_pClub);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetFirstYearSalary(), 3000);
    EXPECT_EQ(second->GetFirstYearSalary(), 1000);
    EXPECT_EQ(first->m_iKind, CContract::KindJunior);
    EXPECT_EQ(first->m_iTeamRole, 3);
    // Without an age limit the length is drawn: 0.99 gives four years, 0 one.
    EXPECT_EQ(first->GetRemainingYears(), 4);
    EXPECT_EQ(second->GetRemainingYears(), 1);
    EXPECT_EQ(ready->GetFranchiseTeamId(), m_pClub->m_iId);
    // Each signing books its offer and takes the booking back.
    EXPECT_EQ(m_pClub->m_iOfferedSalaryTotal, 0);
    // Two signings leave 1 here, so the field acts as a mark and not as a count.
    EXPECT_EQ(m_pClub->m_iRosterChanged, 1);
}

TEST_F(LeaguePreseasonFillClubs, ReleasesEveryHopelessHealthyPlayerButNotTheInjured)
{
    CPlayer* first = AddRosterPlayer(3.0);
    CPlayer* second = AddRosterPlayer(4.0);
    CPlayer* hurt = AddRosterPlayer(2.0);
    // His potential of 2.0 is the lowest of the four, so only the injury can keep him. An id of 0
    // with 20 days left counts as one.
    hurt->m_iInjuryId = 0;
    hurt->m_iInjuryDays = 20;
    // His ability is 3.0 like the first player's, so it is the potential of 9.0 that keeps him.
    CPlayer* keeper = AddRosterPlayer(9.0);

    LeaguePreseasonFill::FillRostersBeforeSeason(*m_pLeague, ActingManager());

    EXPECT_EQ(first->GetFranchiseTeamId(), -1);
    EXPECT_EQ(second->GetFranchiseTeamId(), -1);
    EXPECT_EQ(hurt->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_EQ(keeper->GetFranchiseTeamId(), m_pClub->m_iId);
}

// A professional league whose middle player stands at 3.5, far below the
// regular the rules read at 7.3: hopeless is read on that scale too, so the
// club keeps its regulars and its fringe and lets go only a player as far below
// its regulars as the rules' hopeless line lies below theirs.
TEST_F(LeaguePreseasonFillClubs, HopelessIsReadWhereTheWorldsAbilitiesLie)
{
    m_pLeague->m_iJuniorType = CLeague::KindProfessional;
    m_pRules->m_bLeagueRights = false;
    QList<CPlayer*> regulars;
    for (int i = 0; i < 120; ++i)
    {
        CPlayer* p = AddRosterPlayer(3.6);
        // Set after the helper, which capped the ability at 3.0. With 120 of the 122 players at
        // 3.5, the middle one stays at 3.5 whatever the two cases add.
        p->m_dAbility = 3.5;
        p->GetContract()->m_iKind = CContract::KindStandard;
        regulars.append(p);
    }
    struct Case
    {
        const char* name;
        double potential;
        bool released;
    };
    // 2.8 is below the 3.0 and 4.0 released in the junior test, yet this player stays, because the
    // line has moved down with the league's abilities; 0.15 is still under it.
    const Case cases[] = {{"a fringe player", 2.8, false}, {"a hopeless one", 0.15, true}};
    QList<CPlayer*> players;
    for (const Case& c : cases)
    {
        CPlayer* p = AddRosterPlayer(c.potential);
        p->m_dAbility = c.potential;
        p->GetContract()->m_iKind = CContract::KindStandard;
        players.append(p);
    }

    LeaguePreseasonFill::FillRostersBeforeSeason(*m_pLeague, ActingManager());

    for (int i = 0; i < players.size(); ++i)
        EXPECT_EQ(players.at(i)->GetFranchiseTeamId(), cases[i].released ? -1 : m_pClub->m_iId) << cases[i].name;
    EXPECT_TRUE(std::all_of(regulars.cbegin(), regulars.cend(),
                            [this](const CPlayer* p) { return p->GetFranchiseTeamId() == m_pClub->m_iId; }))
        << "the regulars stay";
}

TEST_F(LeaguePreseasonFillClubs, OnlyTheClubsOwnRightsAreCandidates)
{
    CTeam* other = m_World.AddTeam(m_pLeague);
    // All three have ability 9.0 and potential 10.0, enough to be signed in the last test, so
    // quality is not what keeps them out.
    CPlayer* elsewhere = AddRightsHolder(9.0, 10.0);
    elsewhere->SetRightsHolder(m_pLeague->m_iId, other->m_iId);
    CPlayer* retired = AddRightsHolder(9.0, 10.0);
    retired->m_bRetired = true;
    CPlayer* inactive = AddRightsHolder(9.0, 10.0);
    inactive->m_bInactive = true;

    // The other club is a farm club, whose parent signs for it: it is left alone.
    CTeam* parent = m_World.AddTeam();
    other->m_aiAffiliates[0] = parent->m_iId;

    LeaguePreseasonFill::FillRostersBeforeSeason(*m_pLeague, ActingManager());

    EXPECT_EQ(SignedWith(elsewhere, m_pClub), nullptr);
    EXPECT_EQ(SignedWith(elsewhere, other), nullptr);
    EXPECT_EQ(SignedWith(retired, m_pClub), nullptr);
    EXPECT_EQ(SignedWith(inactive, m_pClub), nullptr);
}

TEST_F(LeaguePreseasonFillClubs, APlayerUnderContractInALeagueThatClosesItsPlayersStays)
{
    CLeague* pro = m_World.AddLeague();
    m_World.AddRules(pro);
    CTeam* proClub = m_World.AddTeam(pro);
    CPlayer* held = AddRightsHolder(9.0, 10.0);
    // He belongs to the pro club while m_pClub still holds his junior rights, so the relation
    // between the leagues is what has to stop the signing.
    held->SetTeamId(proClub->m_iId);
    held->SetFranchiseTeamId(proClub->m_iId);

    for (const int relation : {0, -1, -3})
    {
        m_pLeague->m_viTransferRules = QVector<int>(2, 1);
        m_pLeague->m_viTransferRules[pro->m_iId] = relation;
        LeaguePreseasonFill::FillRostersBeforeSeason(*m_pLeague, ActingManager());
        EXPECT_EQ(held->GetFranchiseTeamId(), proClub->m_iId) << "relation " << relation;
    }
}

TEST_F(LeaguePreseasonFillClubs, AClubWithoutOpenContractPlacesSignsNobody)
{
    // The limit is the contract maximum less one, but at least twice the
    // active roster: 2 x 1 here, both places taken.
    m_pRules->m_iActiveRoster = 1;
    // The maximum less one would give a single place, so the floor of twice the active roster
    // decides here.
    m_pRules->m_iContractMaximum = 2;
    // Potential 9.0 keeps both from being released as hopeless, which would open a place for the
    // candidate.
    AddRosterPlayer(9.0);
    AddRosterPlayer(9.0);
    CPlayer* candidate = AddRightsHolder(9.0, 10.0);

    LeaguePreseasonFill::FillRostersBeforeSeason(*m_pLeague, ActingManager());

    EXPECT_EQ(SignedWith(candidate, m_pClub), nullptr);
}

TEST_F(LeaguePreseasonFillClubs, AClubWithoutMoneySignsNobody)
{
    // A junior demand is 0; money of 0 is not more than it.
    m_pClub->m_iBudget = 0;
    CPlayer* candidate = AddRightsHolder(9.0, 10.0);

    LeaguePreseasonFill::FillRostersBeforeSeason(*m_pLeague, ActingManager());

    EXPECT_EQ(SignedWith(candidate, m_pClub), nullptr);
}

TEST_F(LeaguePreseasonFillClubs, TheSimFillsTheFullyManagedLeaguesOnly)
{
    // Gets the same kind, rights and roster size as the fixture's league and a club with money,
    // but m_bFullyManaged is not raised: that flag is what the test turns on.
    CLeague* background = m_World.AddLeague();
    background->m_iJuniorType = CLeague::KindMajorJunior;
    CRules* rules = m_World.AddRules(background);
    rules->m_bLeagueRights = true;
    rules->m_iActiveRoster = 20;
    CTeam* backgroundClub = m_World.AddTeam(background);
    backgroundClub->m_iBudget = 1000000;
    CPlayer* ours = AddRightsHolder(9.0, 10.0);
    CPlayer* theirs = AddRightsHolder(9.0, 10.0);
    // AddRightsHolder gave his rights to the fixture's club; they are cleared so that only the
    // background club could sign him.
    theirs->SetRightsHolder(m_pLeague->m_iId, -1);
    theirs->SetRightsHolder(background->m_iId, backgroundClub->m_iId);

    m_Sim.FillRostersBeforeSeason();

    EXPECT_NE(SignedWith(ours, m_pClub), nullptr);
    EXPECT_EQ(SignedWith(theirs, backgroundClub), nullptr);
}
