#include "core/database/ActingManager.h"
#include "tests/core/team/RosterTestSupport.h"

#include <ostream>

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

namespace
{
// A free place on the roster goes to a man who would play there. A boy just
// signed who is weaker than every forward up plays on the farm, and the club
// fills the place from its organisation with a better man; one who is better
// than the weakest forward, or whom a short group needs, stays up.
struct FreePlaceCase
{
    const char* name;
    int forwards;      // on the club's roster with 2 goalies and 7 defencemen
    double boy;        // the newcomer of 19; the roster's forwards are 5.9 and up
    bool boyStaysUp;
};

void PrintTo(const FreePlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamOrganisationSetupFreePlace : public CTeamOrganisationSetup,
                                        public ::testing::WithParamInterface<FreePlaceCase>
{
};

TEST_P(CTeamOrganisationSetupFreePlace, GoesToAManWhoWouldPlay)
{
    const FreePlaceCase& c = GetParam();
    AddFarm();
    Fill(2, 7, c.forwards);
    CPlayer* veteran = Add(m_pClub, m_pFarm, CPlayer::PosCentre, 5.5);
    veteran->SetBirthDate(1985, 3, 3);
    CPlayer* boy = Newcomer(CPlayer::PosCentre, c.boy);
    boy->SetBirthDate(1994, 3, 3);
    m_pClub->SetupOrganisation(true, ActingManager());
    if (c.boyStaysUp)
        EXPECT_EQ(boy->GetTeamId(), m_pClub->m_iId);
    else
    {
        EXPECT_EQ(boy->GetTeamId(), m_pFarm->m_iId);
        EXPECT_EQ(veteran->GetTeamId(), m_pClub->m_iId) << "the better man fills the place";
    }
    EXPECT_TRUE(m_pClub->m_lPlayers.contains(boy));
    ExpectConsistentWorld();
}

const FreePlaceCase kFreePlaceCases[] = {
    {"AWeakBoyPlaysOnTheFarm", 13, 3.6, false},
    {"ABoyBetterThanTheWeakestForwardStaysUp", 13, 7.0, true},
    {"AShortGroupKeepsEvenAWeakBoy", 12, 3.6, true},
};

INSTANTIATE_TEST_SUITE_P(CTeamOrganisationSetup, CTeamOrganisationSetupFreePlace,
                         ::testing::ValuesIn(kFreePlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
