#include "core/database/ActingManager.h"
#include "tests/core/team/RosterTestSupport.h"

namespace
{
class CTeamOrganisationSetup : public RosterWorld
{
protected:
    // A new player of the club's organisation who plays nowhere yet.
    CPlayer* Newcomer(int position, double ability)
    {
        CPlayer* p = Add(m_pClub, nullptr, position, ability);
        return p;
    }
    CPlayer* WeakestForward() const
    {
        CPlayer* weakest = nullptr;
        for (CPlayer* p : g_Players)
            if (p->m_iPosition >= CPlayer::PosLeftWing && p->GetFranchiseTeamId() == m_pClub->m_iId &&
                (!weakest || p->m_dAbility < weakest->m_dAbility))
                weakest = p;
        return weakest;
    }
};
} // namespace

TEST_F(CTeamOrganisationSetup, WithoutARosterLimitEveryNewcomerJoinsTheClub)
{
    AddFarm();
    m_pRules->m_iActiveRoster = 0;
    Fill(2, 8, 13);
    CPlayer* p = Newcomer(CPlayer::PosCentre, 1.0);
    m_pClub->SetupOrganisation(true, ActingManager());
    EXPECT_EQ(p->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(p->GetRosterStatus(), 0);
    ExpectConsistentWorld();
}

TEST_F(CTeamOrganisationSetup, ABetterNewcomerTakesTheWeakestPlaceAndAWeakerOneGoesDown)
{
    AddFarm();
    Fill(2, 8, 13);
    CPlayer* weakest = WeakestForward();
    CPlayer* better = Newcomer(CPlayer::PosCentre, 9.0);
    m_pClub->SetupOrganisation(true, ActingManager());
    EXPECT_EQ(better->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(weakest->GetTeamId(), m_pFarm->m_iId) << "displaced to the first affiliate";
    EXPECT_TRUE(Moves(QStringLiteral("Sent Down")).contains(weakest->m_iId));

    CPlayer* weaker = Newcomer(CPlayer::PosCentre, 1.0);
    m_pClub->SetupOrganisation(true, ActingManager());
    EXPECT_EQ(weaker->GetTeamId(), m_pFarm->m_iId) << "no better than anyone: to the minors";
    EXPECT_TRUE(m_pClub->m_lPlayers.contains(weaker)) << "the farm belongs to his organisation";
    ExpectConsistentWorld();
}

// The club's prospects on junior contracts play their junior hockey away from
// the organisation; a newcomer's placing (a trade, a signing, a claim) leaves
// them there, or every trade day pulled a club's juniors onto its roster.
TEST_F(CTeamOrganisationSetup, AProspectOnAJuniorContractStaysAwayWhenNewcomersArePlaced)
{
    AddFarm();
    Fill(2, 8, 13);
    CPlayer* prospect = Newcomer(CPlayer::PosCentre, 9.0);
    prospect->GetContract()->m_iKind = CContract::KindJunior;
    CPlayer* newcomer = Newcomer(CPlayer::PosCentre, 9.5);
    m_pClub->SetupOrganisation(true, ActingManager());
    EXPECT_EQ(newcomer->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(prospect->GetTeamId(), -1);
    EXPECT_TRUE(m_pClub->m_lPlayers.contains(prospect)) << "the club still holds him";
    ExpectConsistentWorld();
}

TEST_F(CTeamOrganisationSetup, APlayerBackFromTheInjuryListSendsHisReplacementDown)
{
    AddFarm();
    Fill(2, 8, 12);
    CPlayer* back = Add(m_pClub, m_pClub, CPlayer::PosCentre, 7.0, 600000, 1);
    CPlayer* replacement = Add(m_pClub, m_pClub, CPlayer::PosCentre, 4.0);
    back->m_iEmergencyLink = replacement->m_iId;
    back->m_iCapRelief = 250000;
    m_pClub->SetupOrganisation(false, ActingManager());
    EXPECT_EQ(back->GetRosterStatus(), 0);
    EXPECT_EQ(back->m_iCapRelief, 0);
    EXPECT_EQ(replacement->GetTeamId(), m_pFarm->m_iId);
    EXPECT_EQ(Moves(QStringLiteral("From Injury List")), QList<int>{back->m_iId});
    EXPECT_TRUE(Moves(QStringLiteral("Sent Down")).contains(replacement->m_iId));
    ExpectConsistentWorld();
}

TEST_F(CTeamOrganisationSetup, WithoutAffiliateTheReplacementGoesToTheReserveList)
{
    Fill(2, 8, 12);
    CPlayer* back = Add(m_pClub, m_pClub, CPlayer::PosCentre, 7.0, 600000, 1);
    CPlayer* replacement = Add(m_pClub, m_pClub, CPlayer::PosCentre, 4.0);
    back->m_iEmergencyLink = replacement->m_iId;
    m_pClub->SetupOrganisation(false, ActingManager());
    EXPECT_EQ(replacement->GetRosterStatus(), 3);
    EXPECT_EQ(Moves(QStringLiteral("To Reserve List")), QList<int>{replacement->m_iId});
    ExpectConsistentWorld();
}
