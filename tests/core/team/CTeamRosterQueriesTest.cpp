/*
 * Checks three questions a club answers about its people: its home nation, its best player and its
 * top prospects. Each test sets up the records, then asks with good and with missing data,
 * expecting nullptr, an empty list or -1 where there is no answer.
 */
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "support/ClubTest.h"

namespace
{
class CTeamRosterQueries : public ClubTest
{
protected:
    // A player of `owner`'s organisation who plays for `playsFor`.
    CPlayer* Player(CTeam* owner, const CTeam* playsFor, int position, double ability)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 20);
        p->m_dAbility = ability;
        p->m_iFranchiseTeamId = owner->m_iId;
        p->SetTeamId(playsFor->m_iId);
        // The owner's list gets him even when he plays elsewhere, so a player lent by the parent
        // is not in the list of the club that uses him.
        owner->m_lPlayers.append(p);
        return p;
    }
};

TEST_F(CTeamRosterQueries, HomeNationThroughCityAndState)
{
    m_World.BuildStandardWorld();
    m_pTeam->m_iCityId = 0; // Toronto
    ASSERT_NE(m_pTeam->GetNation(), nullptr);
    EXPECT_EQ(m_pTeam->GetNation(), DATABASE::GetNation(0));
    m_pTeam->m_iCityId = -1;
    EXPECT_EQ(m_pTeam->GetNation(), nullptr);
    m_pTeam->m_iCityId = 9999;
    EXPECT_EQ(m_pTeam->GetNation(), nullptr);
    m_pTeam->m_iCityId = 0;
    // The city exists but its state does not, so the chain from city to state to nation breaks in
    // the middle.
    g_Cities.at(0)->m_iStateId = 999;
    EXPECT_EQ(m_pTeam->GetNation(), nullptr) << "a city whose state is missing";
}

TEST_F(CTeamRosterQueries, BestPlayerOfTheOrganisation)
{
    EXPECT_EQ(m_pTeam->GetBestPlayer(-1), nullptr);
    CTeam* parent = m_World.AddTeam(m_pLeague);
    m_pTeam->m_aiAffiliates[0] = parent->m_iId;
    CPlayer* centre = Player(m_pTeam, m_pTeam, CPlayer::PosCentre, 6.0);
    CPlayer* goalie = Player(m_pTeam, m_pTeam, CPlayer::PosGoalie, 5.0);
    CPlayer* tryout = Player(m_pTeam, m_pTeam, CPlayer::PosGoalie, 9.0);
    CContract trial;
    trial.m_iKind = CContract::KindTryout;
    trial.m_iContractTeamId = m_pTeam->m_iId;
    tryout->m_vContracts = {trial};
    CPlayer* lent = Player(parent, m_pTeam, CPlayer::PosLeftWing, 7.0); // sent down by the parent
    Player(parent, parent, CPlayer::PosLeftWing, 8.0);                  // plays at the parent

    // With -1 for any position the 7.0 wins: the 9.0 is on a tryout and the 8.0 plays at the
    // parent.
    EXPECT_EQ(m_pTeam->GetBestPlayer(-1), lent);
    EXPECT_EQ(m_pTeam->GetBestPlayer(CPlayer::PosCentre), centre);
    EXPECT_EQ(m_pTeam->GetBestPlayer(CPlayer::PosGoalie), goalie) << "a tryout is passed over";
    EXPECT_EQ(m_pTeam->GetBestPlayer(CPlayer::PosRightWing), nullptr);
}

TEST_F(CTeamRosterQueries, TopProspectsByPotential)
{
    const auto prospect = [this](int birthYear, uint16_t potential, int playsFor)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_dBirthDate = QDate(birthYear, 1, 1);
        p->m_iPotentialOverall = potential;
        // Potential decides the order here; no ability is set.
        p->SetFranchiseTeamId(m_pTeam->m_iId);
        p->SetTeamId(playsFor);
        return p->m_iId;
    };
    const int a = prospect(1994, 600, m_pTeam->m_iId);
    const int b = prospect(1993, 700, m_pTeam->m_iId);
    const int c = prospect(1995, 600, m_pTeam->m_iId); // equal to a, met later
    prospect(1985, 900, m_pTeam->m_iId);               // 28: no prospect
    prospect(1995, 950, -1);                           // without a club
    // Three prospects for four places: the last is filled with -1. Equal potential keeps the order
    // in which the players are met, so a stands before c.
    EXPECT_EQ(m_pTeam->GetTopProspects(4), (QVector<int>{b, a, c, -1}));
    EXPECT_EQ(m_pTeam->GetTopProspects(2), (QVector<int>{b, a}));
    EXPECT_EQ(m_pTeam->GetBestProspect()->m_iId, b);
    EXPECT_TRUE(m_pTeam->GetTopProspects(0).isEmpty());
}
} // namespace
