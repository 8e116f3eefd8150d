/*
 * Checks SignOpenJuniorRights, through which a junior club takes over players of another league
 * when nobody holds their rights in its own. The fixture builds two leagues with one club each,
 * and AddOpenRightsPlayer puts candidates at the foreign club. Each call stands for one day and
 * signs one player at most; the franchise club shows afterwards whether he moved. The tests vary
 * ability, position, the contract limit and offers already open.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// August in a major-junior league whose club may sign players of a European
// junior league at any time; the European club holds its players' rights.
class CTeamOpenJuniorRights : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pLeague = AddJuniorLeague(CLeague::KindMajorJunior);
        // AddJuniorLeague appends its rules to m_Rules, so last() has to be read before the second
        // league is added; after that it would give the foreign league's rules.
        m_pLeagueRules = m_Rules.last();
        m_pAbroad = AddJuniorLeague(CLeague::KindEuropeanJunior);
        // One entry for each of the two leagues; with -1 signing is possible at any time.
        m_pLeague->m_viTransferRules = QVector<int>(2, -1);
        m_pClub = m_World.AddTeam(m_pLeague);
        m_pClub->m_iBudget = 1000000;
        m_pOther = m_World.AddTeam(m_pAbroad);
        // One forward of his own: the bar for a forward is then 4.
        m_pOwnForward = AddPlayer(m_pClub, CPlayer::PosLeftWing, 5.0);
    }

    CLeague* AddJuniorLeague(int kind)
    {
        CLeague* league = m_World.AddLeague();
        league->m_iJuniorType = kind;
        league->m_bFullyManaged = true;
        CRules* rules = m_World.AddRules(league);
        rules->m_bLeagueRights = true;
        rules->m_iActiveRoster = 20;
        // The limit is far above the few players used here, so it matters just in the tests that
        // lower it to 1.
        rules->m_iContractMaximum = 30;
        m_Rules.append(rules);
        return league;
    }

    // Makes a player who fully belongs to the given club, with a junior contract and with
    // franchise and team both set, so that a later change of franchise can come only from the
    // signing.
    CPlayer* AddPlayer(CTeam* club, int position, double ability)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, QStringLiteral("Junior"), QStringLiteral("Player %1").arg(p->m_iId));
        p->SetBirthDate(1996, 2, 2);
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 20);
        p->m_dAbility = ability;
        p->m_dPotential = ability + 2;
        // The list gets one place for each league present at this moment, so both leagues have to
        // exist before the first player is added.
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
        CContract* c = p->AppendContract();
        c->m_iContractTeamId = club->m_iId;
        c->m_iKind = CContract::KindJunior;
        c->SetYearSalary(0, 0, 1000);
        c->SetYearSalary(0, 1, 1000);
        p->SetFranchiseTeamId(club->m_iId);
        p->SetTeamId(club->m_iId);
        return p;
    }
    // A player of the European club whose rights in our league are open.
    CPlayer* AddOpenRightsPlayer(int position, double ability)
    {
        CPlayer* p = AddPlayer(m_pOther, position, ability);
        p->SetRightsHolder(m_pAbroad->m_iId, m_pOther->m_iId);
        // Open rights are marked with -2, which differs from the -1 that AddPlayer fills in.
        p->SetRightsHolder(m_pLeague->m_iId, -2);
        return p;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 8, 10)};
    QList<CRules*> m_Rules;
    CLeague* m_pLeague = nullptr;
    CRules* m_pLeagueRules = nullptr;
    CLeague* m_pAbroad = nullptr;
    CTeam* m_pClub = nullptr;
    CTeam* m_pOther = nullptr;
    CPlayer* m_pOwnForward = nullptr;
};
} // namespace

TEST_F(CTeamOpenJuniorRights, SignsTheBestOpenPlayerAboveTheBarOneADay)
{
    CPlayer* good = AddOpenRightsPlayer(CPlayer::PosCentre, 6.0);
    CPlayer* better = AddOpenRightsPlayer(CPlayer::PosCentre, 7.0);
    CPlayer* weak = AddOpenRightsPlayer(CPlayer::PosCentre, 3.5);
    // He is the best of the four and would go first if the rights were not looked at.
    CPlayer* held = AddOpenRightsPlayer(CPlayer::PosCentre, 9.0);
    held->SetRightsHolder(m_pLeague->m_iId, m_pOther->m_iId);

    m_pClub->SignOpenJuniorRights();
    EXPECT_EQ(better->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_EQ(good->GetFranchiseTeamId(), m_pOther->m_iId) << "one a day";
    m_pClub->SignOpenJuniorRights();
    EXPECT_EQ(good->GetFranchiseTeamId(), m_pClub->m_iId);
    // The two better players are gone by now, and 3.5 is under the bar, so the third call finds
    // nobody to sign.
    m_pClub->SignOpenJuniorRights();
    EXPECT_EQ(weak->GetFranchiseTeamId(), m_pOther->m_iId) << "below the bar of 4";
    EXPECT_EQ(held->GetFranchiseTeamId(), m_pOther->m_iId) << "his rights are held";
}

TEST_F(CTeamOpenJuniorRights, AClubWithoutPlayersOfTheGroupWantsNobody)
{
    // No goalie on the roster: the bar is out of reach.
    CPlayer* goalie = AddOpenRightsPlayer(CPlayer::PosGoalie, 9.0);
    // An ability of 9.0 would clear the forwards' bar of 4 easily; the bar is set for each
    // position group by the club's own players in it.
    m_pClub->SignOpenJuniorRights();
    EXPECT_EQ(goalie->GetFranchiseTeamId(), m_pOther->m_iId);
}

TEST_F(CTeamOpenJuniorRights, AFullClubLetsItsWeakestAtThePositionGoFirst)
{
    // The club's own forward already fills the single place, so he has to leave before the new
    // left winger can come.
    m_pLeagueRules->m_iContractMaximum = 1;
    CPlayer* winger = AddOpenRightsPlayer(CPlayer::PosLeftWing, 7.0);

    m_pClub->SignOpenJuniorRights();

    EXPECT_NE(m_pOwnForward->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_EQ(winger->GetFranchiseTeamId(), m_pClub->m_iId);
}

TEST_F(CTeamOpenJuniorRights, AFullClubWithNobodyAtThePositionSignsNobody)
{
    m_pLeagueRules->m_iContractMaximum = 1;
    // Centre and left wing are both forwards, but the place must be made at the same position. The
    // club's one player is a left winger, so he stays and the stronger centre isn't signed.
    CPlayer* centre = AddOpenRightsPlayer(CPlayer::PosCentre, 7.0);

    m_pClub->SignOpenJuniorRights();

    EXPECT_EQ(m_pOwnForward->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_EQ(centre->GetFranchiseTeamId(), m_pOther->m_iId);
}

TEST_F(CTeamOpenJuniorRights, AnOpenOfferIsLeftToTheTalksOrWithdrawnWhenNotAgreed)
{
    // Both players are equally good and above the bar, so the agreement is the one difference
    // between them.
    auto withOffer = [&](bool agreed)
    {
        CPlayer* centre = AddOpenRightsPlayer(CPlayer::PosCentre, 7.0);
        CContract* offer = centre->AppendContract();
        offer->m_iContractTeamId = m_pClub->m_iId;
        offer->m_iStatus = CContract::StatusOffer;
        offer->m_bAgreed = agreed;
        offer->SetYearSalary(0, 0, 2000);
        // Each offer reserves its 2000, so the total stands at 4000 before the call. Withdrawing
        // the offer that isn't agreed gives 2000 back and leaves 2000.
        m_pClub->ReserveOfferMoney(*offer);
        return centre;
    };
    CPlayer* agreed = withOffer(true);
    CPlayer* notAgreed = withOffer(false);

    m_pClub->SignOpenJuniorRights();

    EXPECT_GE(m_pClub->GetContractOffer(agreed->m_iId), 0);
    EXPECT_EQ(m_pClub->GetContractOffer(notAgreed->m_iId), -1);
    EXPECT_EQ(m_pClub->m_iOfferedSalaryTotal, 2000);
    EXPECT_EQ(agreed->GetFranchiseTeamId(), m_pOther->m_iId);
    // Withdrawing his offer doesn't lead to a signing in the same call.
    EXPECT_EQ(notAgreed->GetFranchiseTeamId(), m_pOther->m_iId);
}
