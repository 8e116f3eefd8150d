/*
 * These tests cover a club's ties to other clubs, in both directions. Upwards, the slots of
 * m_aiAffiliates hold the ids of its parent clubs, with -1 for an empty slot. Downwards, its farm
 * clubs are found by looking for clubs whose own slots name it, so a test sets up a farm club by
 * writing the parent's id into the other club. The last test takes a club out of its league while
 * it stands between a parent and a farm club, and follows where players, staff and the club's own
 * settings end up.
 */
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/FirstTwoAffiliates.h"
#include "support/ClubTest.h"

namespace
{
class CTeamAffiliates : public ClubTest
{
protected:
    // A player under contract with `owner` who plays for `playsFor`.
    CPlayer* Player(int owner, int playsFor, uint16_t preferredNumber = 0)
    {
        // The contract side and the playing side are set separately, so owner and playsFor may
        // differ. That difference is what makes a player lent or borrowed in the withdrawal test.
        CPlayer* p = m_World.AddPlayer();
        p->SetFranchiseTeamId(owner);
        p->SetTeamId(playsFor);
        p->m_iPreferredNumber = preferredNumber;
        p->ClearLeagueRights();
        // An owner of -1 makes a free agent, with no contract and no place in a club's m_lPlayers,
        // even when he plays for a club.
        if (owner >= 0)
        {
            CContract c;
            c.m_iContractTeamId = owner;
            p->m_vContracts = {c};
            // The player is entered in the owner's list by hand, so that the withdrawal test can
            // see him leave it. An owner id without a club is skipped.
            if (CTeam* club = DATABASE::GetTeam(owner))
                club->m_lPlayers.append(p);
        }
        return p;
    }
};

TEST_F(CTeamAffiliates, ParentSlots)
{
    EXPECT_FALSE(m_pTeam->HasAffiliates());
    EXPECT_FALSE(m_pTeam->IsAffiliate(-1)) << "an empty slot is no parent";
    QList<CTeam*> list;
    m_pTeam->GetAffiliateList(list);
    EXPECT_TRUE(list.isEmpty());

    const CTeam* first = m_World.AddTeam();
    const CTeam* second = m_World.AddTeam();
    // The slots are filled out of order, 5 before 1, so that the expected list (second, then
    // first) can only come from slot order and not from the order of writing.
    m_pTeam->m_aiAffiliates[5] = first->m_iId;
    m_pTeam->m_aiAffiliates[2] = 99; // a club this world does not have
    m_pTeam->m_aiAffiliates[1] = second->m_iId;
    EXPECT_TRUE(m_pTeam->HasAffiliates());
    EXPECT_TRUE(m_pTeam->IsAffiliate(first->m_iId));
    EXPECT_FALSE(m_pTeam->IsAffiliate(m_pTeam->m_iId));
    m_pTeam->GetAffiliateList(list);
    EXPECT_EQ(list, (QList<CTeam*>{const_cast<CTeam*>(second), const_cast<CTeam*>(first)}))
        << "slot order, the missing club left out";
}

TEST_F(CTeamAffiliates, FarmClubsThatNameTheClub)
{
    // The farm clubs are expected in the order in which they are added here. This one stays out
    // because it is inactive and names the parent in slot 0; the inactive club below uses slot 3
    // and is counted.
    CTeam* inactiveFirstSlot = m_World.AddTeam();
    inactiveFirstSlot->m_bActive = false;
    inactiveFirstSlot->m_aiAffiliates[0] = m_pTeam->m_iId;
    CTeam* farm = m_World.AddTeam();
    farm->m_aiAffiliates[1] = m_pTeam->m_iId;
    CTeam* inactiveFourthSlot = m_World.AddTeam();
    inactiveFourthSlot->m_bActive = false;
    inactiveFourthSlot->m_aiAffiliates[3] = m_pTeam->m_iId;
    m_World.AddTeam()->m_aiAffiliates[0] = 77; // names another club
    CTeam* twice = m_World.AddTeam();
    twice->m_aiAffiliates[0] = m_pTeam->m_iId;
    twice->m_aiAffiliates[7] = m_pTeam->m_iId;

    // Farm clubs are numbered from 1, so 0 and negative numbers find none and give -1, as does a
    // number past the last.
    EXPECT_EQ(m_pTeam->GetAffiliate(0), -1);
    EXPECT_EQ(m_pTeam->GetAffiliate(-3), -1);
    EXPECT_EQ(m_pTeam->GetAffiliate(1), farm->m_iId) << "an inactive club's first slots do not count";
    EXPECT_EQ(m_pTeam->GetAffiliate(2), inactiveFourthSlot->m_iId) << "its other slots count";
    EXPECT_EQ(m_pTeam->GetAffiliate(3), twice->m_iId) << "the last slot counts";
    EXPECT_EQ(m_pTeam->GetAffiliate(4), -1) << "a club that names the parent twice is one farm club";
    QList<CTeam*> list;
    m_pTeam->GetAffiliatedTeamList(list);
    EXPECT_EQ(list, (QList<CTeam*>{farm, inactiveFourthSlot, twice}));
    using Two = std::array<int, 2>;
    EXPECT_EQ(FirstTwoAffiliates(*m_pTeam), (Two{farm->m_iId, inactiveFourthSlot->m_iId}));

    // With these two slots emptied, twice moves up from third farm club to first. The second place
    // becomes -1 rather than falling back on inactiveFirstSlot, which still names the parent.
    farm->m_aiAffiliates[1] = -1;
    inactiveFourthSlot->m_aiAffiliates[3] = -1;
    EXPECT_EQ(FirstTwoAffiliates(*m_pTeam), (Two{twice->m_iId, -1})) << "one farm club left";
    twice->m_aiAffiliates[0] = twice->m_aiAffiliates[7] = -1;
    // The list still holds the three clubs from the earlier call, so an empty result also shows
    // that it is emptied before it is filled.
    m_pTeam->GetAffiliatedTeamList(list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(FirstTwoAffiliates(*m_pTeam), (Two{-1, -1}));
}

TEST_F(CTeamAffiliates, FarmClubsFollowEveryChangeOfTheClubs)
{
    // The farm clubs are kept between questions: each change below is asked
    // about at once, so that one the kept answer missed would show.
    const auto farms = [this]
    {
        // The answer has a fixed length of three, with -1 for a missing farm club, so one
        // comparison shows both who is there and who has moved up.
        QList<int> ids;
        for (int n = 1; n <= 3; ++n)
            ids.append(m_pTeam->GetAffiliate(n));
        return ids;
    };
    const int parent = m_pTeam->m_iId;
    CTeam* farm = m_World.AddTeam();
    // Asking before the first slot is written makes sure there is an earlier answer that the write
    // has to replace.
    EXPECT_EQ(farms(), (QList<int>{-1, -1, -1}));
    farm->m_aiAffiliates[0] = parent;
    EXPECT_EQ(farms(), (QList<int>{farm->m_iId, -1, -1})) << "a slot filled";
    farm->m_bActive = false;
    EXPECT_EQ(farms(), (QList<int>{-1, -1, -1})) << "a club that stops playing";
    farm->m_bActive = true;
    EXPECT_EQ(farms(), (QList<int>{farm->m_iId, -1, -1})) << "and plays again";
    farm->m_aiAffiliates[0] = parent;
    EXPECT_EQ(farms(), (QList<int>{farm->m_iId, -1, -1})) << "the same parent written again";

    CTeam* joined = m_World.AddTeam();
    joined->m_aiAffiliates[4] = parent;
    EXPECT_EQ(farms(), (QList<int>{farm->m_iId, joined->m_iId, -1})) << "a club that came into the world";

    // A record put in the farm club's place names nobody.
    const int place = farm->m_iId;
    auto fresh = std::make_unique<CTeam>();
    fresh->m_iId = place;
    g_Teams.replace(place, std::move(fresh));
    EXPECT_EQ(farms(), (QList<int>{joined->m_iId, -1, -1})) << "a club put in another's place";

    std::fill(std::begin(joined->m_aiAffiliates), std::end(joined->m_aiAffiliates), -1);
    EXPECT_EQ(farms(), (QList<int>{-1, -1, -1})) << "every slot emptied at once";

    // A record made whole before it comes into the world, as a load makes it.
    auto arriving = std::make_unique<CTeam>();
    arriving->m_aiAffiliates[6] = parent;
    // The id is the index that append will give the record. Until then the record names the parent
    // without being in the list, so it must not count as a farm club.
    arriving->m_iId = g_Teams.size();
    EXPECT_EQ(farms(), (QList<int>{-1, -1, -1}));
    const int arrived = g_Teams.append(std::move(arriving));
    EXPECT_EQ(farms(), (QList<int>{arrived, -1, -1})) << "a club added to the list";
}

TEST_F(CTeamAffiliates, WithdrawnClubReturnsBorrowedPlayersAndFreesItsOwn)
{
    CTeam* parent = m_World.AddTeam(m_pLeague);
    CTeam* farm = m_World.AddTeam(m_pLeague);
    m_pTeam->m_aiAffiliates[0] = parent->m_iId;
    farm->m_aiAffiliates[0] = m_pTeam->m_iId;
    m_pTeam->m_iConferenceId = 1;
    m_pTeam->m_iDivisionId = 5;
    const int club = m_pTeam->m_iId;

    // The teammate already wears 17 at the parent, and the borrowed player prefers 17 too. Going
    // home must therefore give him another number.
    CPlayer* teammate = Player(parent->m_iId, parent->m_iId, 17);
    teammate->SetJerseyNumber(17);
    CPlayer* borrowed = Player(parent->m_iId, club, 17); // sent down by the parent
    CPlayer* own = Player(club, club);
    CPlayer* lent = Player(club, farm->m_iId); // the club's player at its farm club
    CPlayer* freeAgent = Player(-1, club);     // plays without a contract
    CPlayer* retired = Player(club, club);
    retired->m_bRetired = true;
    CPersonnel* coach = m_World.AddStaff(2, club);
    coach->SetSalary(400000);
    m_pTeam->m_iHeadCoachId = coach->m_iId;
    // He works for the parent, so his unchanged salary shows that only the withdrawing club's
    // staff are let go.
    CPersonnel* elsewhere = m_World.AddStaff(4, parent->m_iId);
    elsewhere->SetSalary(90000);

    m_pTeam->WithdrawFromLeague();

    EXPECT_EQ(borrowed->GetTeamId(), parent->m_iId);
    EXPECT_EQ(borrowed->GetFranchiseTeamId(), parent->m_iId);
    EXPECT_EQ(borrowed->GetContract()->GetStatus(), CContract::StatusCurrent) << "his contract stays";
    EXPECT_TRUE(parent->m_vPlayingIds.contains(borrowed->m_iId));
    EXPECT_NE(borrowed->GetJerseyNumber(), teammate->GetJerseyNumber()) << "a number free at the parent";

    // Both belong to the withdrawing club, one playing there and one at the farm club. Ownership
    // decides who is released, not where a player plays.
    for (const CPlayer* p : {own, lent})
    {
        EXPECT_EQ(p->GetTeamId(), -1);
        EXPECT_EQ(p->GetFranchiseTeamId(), -1);
        EXPECT_EQ(p->m_vContracts[0].GetStatus(), CContract::StatusEnded);
        EXPECT_EQ(p->m_vLeagueRights.value(m_pLeague->GetId()), -2) << "closed to the league's draft";
        EXPECT_FALSE(m_pTeam->m_lPlayers.contains(const_cast<CPlayer*>(p)));
        EXPECT_FALSE(m_pTeam->m_vOrganisationIds.contains(p->m_iId))
            << "the organisation's index forgets him";
    }
    EXPECT_FALSE(farm->m_vPlayingIds.contains(lent->m_iId));
    EXPECT_EQ(freeAgent->GetTeamId(), -1) << "a player without a club goes home to none";

    EXPECT_EQ(retired->GetTeamId(), club) << "a retired player is left as he was";
    EXPECT_EQ(retired->GetFranchiseTeamId(), club);
    EXPECT_EQ(retired->m_vContracts[0].GetStatus(), CContract::StatusCurrent);

    EXPECT_EQ(coach->GetTeamId(), -1);
    EXPECT_EQ(coach->GetSalary(), 0);
    EXPECT_EQ(m_pTeam->m_iHeadCoachId, -1);
    EXPECT_EQ(elsewhere->GetSalary(), 90000);

    EXPECT_FALSE(m_pTeam->IsActive());
    EXPECT_EQ(m_pTeam->GetLeagueId(), -1);
    EXPECT_EQ(m_pTeam->m_iConferenceId, -1);
    EXPECT_EQ(m_pTeam->m_iDivisionId, -1);
}
} // namespace
