// Team roles by rank, the role a player would have on a club, the list of
// expiring contracts to re-sign and the words for weak and strong positions.
#include "core/database/CRules.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "tests/core/team/ContractsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Fixture for the role and re-signing tests. Its players differ in little but their overall
// rating, so a player's rank, counted from 0, follows directly from the numbers a test passes in.
class CTeamRoles : public ContractsWorld
{
protected:
    // A player of the club, born in 1990 (23 today), of that overall rating.
    CPlayer* Ranked(int overall, bool goalie = false)
    {
        CPlayer* p = Signed(m_pClub, m_pClub, {1000000});
        p->m_iOverall = static_cast<uint16_t>(overall);
        p->m_iPosition = goalie ? CPlayer::PosGoalie : CPlayer::PosCentre;
        return p;
    }
    // n skaters of overall 100, 99, ...: rank k has overall 100 - k.
    QList<CPlayer*> Squad(int n)
    {
        QList<CPlayer*> out;
        for (int k = 0; k < n; ++k)
            out.append(Ranked(100 - k));
        return out;
    }
};
} // namespace

TEST_F(CTeamRoles, SkatersByRankForTheWholeTeamAndForOnePlayer)
{
    // Twenty players reach past the last boundary, which lies between ranks 16 and 17 for the
    // whole team and between 14 and 15 for one player.
    const QList<CPlayer*> squad = Squad(20);
    struct Case
    {
        int rank;
        uint16_t all, one;
    };
    // The single-player rule is one place kinder to the core and stricter to the regulars.
    const Case cases[] = {{0, CPlayer::RoleKeyPlayer, CPlayer::RoleKeyPlayer},
                          {1, CPlayer::RoleKeyPlayer, CPlayer::RoleKeyPlayer},
                          {2, CPlayer::RoleCorePlayer, CPlayer::RoleCorePlayer},
                          {4, CPlayer::RoleCorePlayer, CPlayer::RoleCorePlayer},
                          {5, CPlayer::RoleNormalPlayer, CPlayer::RoleCorePlayer},
                          {6, CPlayer::RoleNormalPlayer, CPlayer::RoleNormalPlayer},
                          {14, CPlayer::RoleNormalPlayer, CPlayer::RoleNormalPlayer},
                          {15, CPlayer::RoleNormalPlayer, CPlayer::RoleBackupPlayer},
                          {16, CPlayer::RoleNormalPlayer, CPlayer::RoleBackupPlayer},
                          {17, CPlayer::RoleBackupPlayer, CPlayer::RoleBackupPlayer}};
    // Passing -1 gives a role to the whole team; a player's id changes the role of that one
    // player.
    m_pClub->AssignTeamRoles(-1);
    for (const Case& c : cases)
        EXPECT_EQ(squad.at(c.rank)->GetTeamRole(), c.all) << "all, rank " << c.rank;
    // The roles from the first pass are still set, so ranks 5, 15 and 16 also show that the single
    // call replaces an earlier role.
    for (const Case& c : cases)
    {
        m_pClub->AssignTeamRoles(squad.at(c.rank)->m_iId);
        EXPECT_EQ(squad.at(c.rank)->GetTeamRole(), c.one) << "one, rank " << c.rank;
    }
}

TEST_F(CTeamRoles, OnlyTheFirstGoalieEarnsARole)
{
    // Ratings 100 and 99 take ranks 0 and 1. The first goalie at rank 2 gets the role a skater
    // would have there; the second at rank 7 would be a normal player as a skater, but becomes a
    // backup.
    Squad(2);
    CPlayer* first = Ranked(97, true); // rank 2
    Ranked(96);
    Ranked(95);
    Ranked(94);
    Ranked(93);
    CPlayer* second = Ranked(92, true); // rank 7
    m_pClub->AssignTeamRoles(-1);
    EXPECT_EQ(first->GetTeamRole(), CPlayer::RoleCorePlayer);
    EXPECT_EQ(second->GetTeamRole(), CPlayer::RoleBackupPlayer);

    // A wrong role is planted first, so the check fails if the call leaves him untouched.
    second->m_iTeamRole = CPlayer::RoleKeyPlayer;
    m_pClub->AssignTeamRoles(second->m_iId);
    EXPECT_EQ(second->GetTeamRole(), CPlayer::RoleBackupPlayer) << "a goalie ranks above him";
}

TEST_F(CTeamRoles, YoungPlayersOfALeagueWithoutAgeLimitsAreProspects)
{
    CPlayer* young = Ranked(100);
    young->SetBirthDate(1994, 3, 3); // 19
    // The squad also starts at 100, so he ties for first. Ranks 0 and 1 are both key players, and
    // the tie does not affect the result.
    Squad(3);
    m_pClub->AssignTeamRoles(-1);
    EXPECT_EQ(young->GetTeamRole(), CPlayer::RoleTopProspect) << "a key player is a top prospect";
    EXPECT_EQ(m_pClub->GetExpectedTeamRole(young->m_iId), CPlayer::RoleDecentYoungPlayer)
        << "only a regular's place makes him a top prospect here";

    // With a maximum age the whole team is young, so the prospect roles no longer apply and the
    // same player is judged by rank alone.
    m_pRules->m_iMaximumAge = 21; // a junior league
    m_pClub->AssignTeamRoles(-1);
    EXPECT_EQ(young->GetTeamRole(), CPlayer::RoleKeyPlayer);
    EXPECT_EQ(m_pClub->GetExpectedTeamRole(young->m_iId), CPlayer::RoleKeyPlayer);
}

TEST_F(CTeamRoles, ExpectedRoleCountsThePlayerOnceAmongTheTeam)
{
    const QList<CPlayer*> squad = Squad(18);
    // These ranks are the last of their roles. If he were counted a second time he would slip one
    // place, from 5 to 6 or from 16 to 17, and get the next lower role.
    EXPECT_EQ(m_pClub->GetExpectedTeamRole(squad.at(5)->m_iId), CPlayer::RoleCorePlayer);
    EXPECT_EQ(m_pClub->GetExpectedTeamRole(squad.at(16)->m_iId), CPlayer::RoleNormalPlayer);
    EXPECT_EQ(m_pClub->GetExpectedTeamRole(squad.at(17)->m_iId), CPlayer::RoleBackupPlayer);

    // An outsider takes his place by rating: between ranks 1 and 2 he is third.
    CPlayer* outsider = Signed(m_pRival, m_pRival, {1000000});
    outsider->m_iOverall = 98;
    m_World.SetName(outsider, QStringLiteral("Ola"), QStringLiteral("A")); // before the 98 of the club
    EXPECT_EQ(m_pClub->GetExpectedTeamRole(outsider->m_iId), CPlayer::RoleCorePlayer);
    // The weakest of the 18 has 100 - 17 = 83, so 50 puts the outsider behind all of them.
    outsider->m_iOverall = 50;
    EXPECT_EQ(m_pClub->GetExpectedTeamRole(outsider->m_iId), CPlayer::RoleBackupPlayer) << "rank 18";
}

TEST_F(CTeamRoles, ReSigningListHoldsTheExtendableExpiringContractsBestFirst)
{
    // Each salary in the list stands for one contract year, so a single number makes a contract
    // that is about to expire.
    auto expiring = [&](double ability, std::initializer_list<int> salaries)
    {
        CPlayer* p = Signed(m_pClub, m_pClub, salaries);
        p->m_dAbility = ability;
        return p;
    };
    CPlayer* good = expiring(7.0, {1000000});
    CPlayer* better = expiring(8.0, {1000000});
    // The players left out all have a higher ability than the two who belong on the list. If one
    // of the conditions failed, its player would show up at the front.
    expiring(9.0, {1000000, 1000000});                                             // two years left
    expiring(9.5, {1000000})->AppendContract()->m_iStatus = CContract::StatusNext; // already extended
    expiring(9.6, {1000000})->m_bRetired = true;
    CPlayer* lent = expiring(9.7, {1000000});
    lent->m_vContracts[0].m_iContractTeamId = m_pRival->m_iId; // the contract is not the club's
    CPlayer* junior = expiring(9.8, {1000});
    junior->m_vContracts[0].m_iKind = CContract::KindJunior;
    // The id left over from before must vanish, as the list is replaced and not extended.
    m_pClub->m_lResigningList = {999};

    m_pClub->BuildExpiringContractsList();
    EXPECT_EQ(m_pClub->m_lResigningList, QList<int32_t>({better->m_iId, good->m_iId}))
        << "junior contracts wait for a fully managed league";

    // The junior's 9.8 puts him ahead of the others: the order goes by ability, whatever the kind
    // of contract.
    m_pLeague->m_bFullyManaged = true;
    m_pClub->BuildExpiringContractsList();
    EXPECT_EQ(m_pClub->m_lResigningList, QList<int32_t>({junior->m_iId, better->m_iId, good->m_iId}));

    // A club that may give him no year at all does not try.
    m_pRules->m_iMaximumAge = 23;
    // The players are 23 now and 24 when a new contract would begin, which is past the maximum.
    m_pClub->BuildExpiringContractsList();
    EXPECT_TRUE(m_pClub->m_lResigningList.isEmpty());
}

TEST_F(CTeamRoles, PositionTextListsTheWeakOrStrongPositions)
{
    struct Case
    {
        const char* name;
        // One value for each position: 0 is weak, 2 is strong and 1 is neither. The flag selects
        // which of the two is listed, so the 0 in the last row does not appear among the strong
        // positions.
        std::array<uint16_t, 6> needs;
        bool strong;
        const char* text;
    };
    const Case cases[] = {
        {"none", {1, 1, 1, 1, 1, 1}, false, "none."},
        {"one", {1, 1, 1, 1, 0, 1}, false, "Center"},
        {"two: no comma", {1, 0, 1, 1, 0, 1}, false, "Left Defense and Center"},
        {"three", {0, 1, 1, 0, 0, 1}, false, "Goalie, Left Wing and Center"},
        {"strong ones", {2, 0, 1, 1, 0, 2}, true, "Goalie and Right Wing"},
    };
    for (const Case& c : cases)
    {
        // The club keeps its needs in a plain array, which cannot be assigned as a whole. Copying
        // all six values also wipes out those of the row before.
        std::copy(c.needs.begin(), c.needs.end(), m_pClub->m_aiPositionNeeds);
        EXPECT_EQ(m_pClub->GetPositionNeedsText(c.strong), QLatin1String(c.text)) << c.name;
    }
}
