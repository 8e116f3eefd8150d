// Which players a league's draft is closed to, and the draft class's test
// that reads it.
#include "core/database/DATABASE.h"
#include "core/people/CPersonnelHooks.h"
#include "core/people/CPlayer.h"
#include "core/transactions/CDraft.h"
#include "support/ClubTest.h"

namespace
{
// Three active leagues, the first holding an amateur draft whose first group
// ends at 20; 1 July 2014.
class CLeagueDraftEligibility : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            m_Leagues.append(m_World.AddLeague());
        m_pDraft = new CDraft();
        m_pDraft->m_iId = g_Drafts.append(m_pDraft);
        m_pDraft->SetMaxAgeOne(20);
        m_pDraft->m_iMaxAgeTwo = 21;
        m_pDraft->SetDateYMD(2014, 6, 27);
        m_Leagues[0]->m_iDraftOneId = m_pDraft->m_iId;
        for (CLeague* league : m_Leagues)
            m_Clubs.append(m_World.AddTeam(league));
    }
    void TearDown() override { ResetPersonnelHooks(); }

    // A player of the age with an open rights entry in every league.
    CPlayer* Player(int age)
    {
        CPlayer* p = m_World.AddPlayer();
        p->SetBirthDate(2014 - age, 1, 1);
        p->m_vLeagueRights = QVector<int>(m_Leagues.size(), -1);
        return p;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2014, 7, 1)};
    QList<CLeague*> m_Leagues;
    QList<CTeam*> m_Clubs;
    CDraft* m_pDraft = nullptr;
};
} // namespace

TEST_F(CLeagueDraftEligibility, FreePlayersTooOldForBothGroupsAreClosed)
{
    struct Case
    {
        const char* name;
        int age;
        bool secondGroup;
        int rights;   // entry in the drafting league before
        int expected; // after
    };
    const Case cases[] = {
        {"20, within group one", 20, false, -1, -1},  {"21, past group one", 21, false, -1, -2},
        {"21, within group two", 21, true, -1, -1},   {"22, past both", 22, true, -1, -2},
        {"a club holds his rights", 30, false, 1, 1}, {"already closed", 30, false, -2, -2},
    };
    for (const Case& c : cases)
    {
        m_pDraft->m_bUseGroupTwo = c.secondGroup;
        CPlayer* p = Player(c.age);
        p->m_vLeagueRights[0] = c.rights;
        m_Leagues[0]->UpdateDraftEligibility(false);
        EXPECT_EQ(p->GetRightsHolder(0), c.expected) << c.name;
    }
}

TEST_F(CLeagueDraftEligibility, ALeagueWithoutADraftIsClosedToEveryFreePlayer)
{
    CPlayer* young = Player(17);
    young->m_vLeagueRights.clear(); // a short rights list grows to hold the mark
    m_Leagues[1]->UpdateDraftEligibility(true);
    EXPECT_EQ(young->GetRightsHolder(1), -2);
    EXPECT_EQ(young->GetRightsHolder(0), -1);
}

TEST_F(CLeagueDraftEligibility, APlayerUnderContractIsClosedToEveryOtherLeague)
{
    CPlayer* p = Player(19);
    p->SetFranchiseTeamId(m_Clubs[1]->m_iId);
    p->SetTeamId(m_Clubs[1]->m_iId);
    p->m_vLeagueRights[2] = m_Clubs[2]->m_iId; // a club of the third league holds his rights
    m_Leagues[0]->UpdateDraftEligibility(false);
    EXPECT_EQ(p->GetRightsHolder(0), -2);
    EXPECT_EQ(p->GetRightsHolder(1), -1) << "his own league";
    EXPECT_EQ(p->GetRightsHolder(2), m_Clubs[2]->m_iId) << "rights a club holds stay";

    // Only free players at a new game's start.
    CPlayer* q = Player(19);
    q->SetFranchiseTeamId(m_Clubs[1]->m_iId);
    m_Leagues[0]->UpdateDraftEligibility(true);
    EXPECT_EQ(q->GetRightsHolder(0), -1);
    EXPECT_EQ(q->GetRightsHolder(2), -1);

    // An inactive league is left out.
    m_Leagues[2]->m_bActive = false;
    CPlayer* r = Player(19);
    r->SetFranchiseTeamId(m_Clubs[1]->m_iId);
    m_Leagues[0]->UpdateDraftEligibility(false);
    EXPECT_EQ(r->GetRightsHolder(2), -1);
}

TEST_F(CLeagueDraftEligibility, APlayerOfAnotherLeaguesClubCountsThere)
{
    // Too old for the draft, playing for a club of another league without an
    // organisation: closed; the same player at a club of the drafting league: open.
    CPlayer* abroad = Player(25);
    abroad->SetTeamId(m_Clubs[1]->m_iId);
    CPlayer* home = Player(25);
    home->SetTeamId(m_Clubs[0]->m_iId);
    m_Leagues[0]->UpdateDraftEligibility(false);
    EXPECT_EQ(abroad->GetRightsHolder(0), -2);
    EXPECT_EQ(home->GetRightsHolder(0), -1);
}

TEST_F(CLeagueDraftEligibility, TheDraftClassLeavesClosedPlayersOut)
{
    const auto& eligible = PersonnelHooks().isDraftEligible;
    CPlayer* p = Player(18);
    EXPECT_TRUE(eligible(m_pDraft->m_iId, p));
    p->m_vLeagueRights[0] = -2;
    EXPECT_FALSE(eligible(m_pDraft->m_iId, p)) << "closed by the drafting league";
    p->m_vLeagueRights[0] = -1;
    p->m_vLeagueRights[1] = -2;
    EXPECT_TRUE(eligible(m_pDraft->m_iId, p)) << "another league's mark does not count";

    CPlayer* old = Player(21);
    EXPECT_FALSE(eligible(m_pDraft->m_iId, old));
    m_pDraft->m_bUseGroupTwo = true;
    EXPECT_TRUE(eligible(m_pDraft->m_iId, old)) << "the second group takes him";
    EXPECT_FALSE(eligible(77, p)) << "no such draft";
}
