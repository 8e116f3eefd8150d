/*
 * Tests a club's decisions about rights and rules: choosing captains, trimming the protected list,
 * dropping players who are too old, limiting contract length, and counting over-age contracts,
 * prospects and foreigners. Each test signs players in a prepared world, sets the league rules it
 * needs and calls the club. Outcomes appear in the players' franchise team and rights holder, in
 * the league's transactions or in a returned number. Many checks sit exactly on a limit, so ages
 * and counts in the set-up should be changed only with the expected values.
 */
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/league/CTransaction.h"
#include "support/LogCapture.h"
#include "tests/core/team/ContractsTestSupport.h"

namespace
{
class RightsWorld : public ContractsWorld
{
protected:
    // A skater (centre) of the club with the given overall rating and Leadership.
    CPlayer* Skater(int overall, int leadership, int birthYear = 1985)
    {
        CPlayer* p = Signed(m_pClub, m_pClub, {600000});
        p->SetBirthDate(birthYear, 3, 3);
        p->SetPositionValue(CPlayer::PosCentre, 0, 20);
        p->m_iOverall = static_cast<uint16_t>(overall);
        p->SetAttribute(CPlayer::AttrLeadership, static_cast<uint16_t>(leadership));
        return p;
    }

    // The club plays in Sweden; a player without a nationality is a foreigner there.
    void GiveTheClubANation()
    {
        // The club knows its country only through a chain: the club names a city, the city a state
        // and the state a nation. All three records are therefore needed.
        CNation* sweden = m_World.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
        m_iSweden = sweden->m_iId;
        CState* state = m_World.AddState(sweden->m_iId, QStringLiteral("Dalarna"), QStringLiteral("DA"));
        m_pClub->m_iCityId = m_World.AddCity(state->m_iId, QStringLiteral("Mora"), 100)->m_iId;
    }
    int m_iSweden = -1;
};

int Count(const QList<CTransaction>& list, int kind)
{
    int n = 0;
    for (const CTransaction& t : list)
        n += t.m_iKind == kind;
    return n;
}
} // namespace

using CTeamRights = RightsWorld;

TEST_F(CTeamRights, CaptainsByRatingLeadershipAndAge)
{
    // Each point of Leadership is worth 50 here: 700 + 5 x 50 = 950.
    CPlayer* leader = Skater(700, 5);      // 950
    CPlayer* skilled = Skater(900, 0);     // 900
    CPlayer* young = Skater(952, 0, 1990); // 23 today: 950, ties the leader and comes later
    // With 990 and Leadership 10 he would outscore everyone, so his absence from the three places
    // shows that goalies are passed over. The centre rating given by Skater must be cleared for
    // him to count as one.
    CPlayer* goalie = Skater(990, 10);
    goalie->SetPositionValue(CPlayer::PosCentre, 0, 0);
    goalie->SetPositionValue(CPlayer::PosGoalie, 0, 20);
    m_pClub->ChooseCaptains();
    EXPECT_EQ(m_pClub->m_iCaptain, leader->m_iId);
    EXPECT_EQ(m_pClub->m_iAlternateCaptain1, young->m_iId)
        << "an equal score never displaces an earlier player";
    EXPECT_EQ(m_pClub->m_iAlternateCaptain2, skilled->m_iId);

    young->SetBirthDate(1985, 3, 3); // no longer under 25: 952 beats the leader
    m_pClub->ChooseCaptains();
    EXPECT_EQ(m_pClub->m_iCaptain, young->m_iId);
    EXPECT_EQ(m_pClub->m_iAlternateCaptain1, leader->m_iId);
}

TEST_F(CTeamRights, CaptainsLeaveEmptySlotsAndSkipScoresOfZero)
{
    CPlayer* a = Skater(500, 0);
    // He stands between the two others in the roster, yet his score of 0 earns no place, and the
    // third slot stays at -1 although a skater is left.
    Skater(0, 0, 1980);
    CPlayer* b = Skater(400, 0);
    m_pClub->ChooseCaptains();
    EXPECT_EQ(m_pClub->m_iCaptain, a->m_iId);
    EXPECT_EQ(m_pClub->m_iAlternateCaptain1, b->m_iId);
    EXPECT_EQ(m_pClub->m_iAlternateCaptain2, -1);
}

TEST_F(CTeamRights, ProtectedListDropsOutsidersThenReleasesTheWeakest)
{
    m_pRules->SetProtectedListSize(50);
    const int league = m_pLeague->m_iId;
    QList<CPlayer*> own;
    for (int k = 0; k < 52; ++k)
    {
        CPlayer* p = Signed(m_pClub, m_pClub, {700000, 700000});
        // The potential rises with k, so the weakest are the first ones created.
        p->m_iPotentialOverall = static_cast<uint16_t>(100 + k);
        p->SetRightsHolder(league, m_pClub->m_iId);
        own.append(p);
    }
    CPlayer* outsider = Signed(m_pRival, m_pRival, {500000});
    outsider->m_iPotentialOverall = 999; // strong, but not of the organisation
    // Holding his rights puts him on the club's protected list although he plays for the rival. He
    // loses only that entry; his franchise team stays as it was.
    outsider->SetRightsHolder(league, m_pClub->m_iId);

    m_pClub->KiClearPlayerProtectedList();
    EXPECT_EQ(outsider->GetRightsHolder(league), -2);
    EXPECT_EQ(outsider->GetFranchiseTeamId(), m_pRival->m_iId);
    for (int k = 0; k < 52; ++k)
    {
        SCOPED_TRACE(k);
        // The outsider goes first and does not count: 52 - 50 leaves two to release. Had he been
        // counted, three of the club's own players would have gone.
        const bool released = k < 2;
        EXPECT_EQ(own[k]->GetFranchiseTeamId(), released ? -1 : m_pClub->m_iId);
        EXPECT_EQ(own[k]->GetRightsHolder(league), released ? -2 : m_pClub->m_iId);
    }
    EXPECT_EQ(Count(m_pLeague->m_vTransactions, 7), 2);
    // Two releases of 700,000 a year for two years: 67 % spread over four seasons each.
    EXPECT_EQ(m_pClub->m_viCompensation[0], 2 * int(1400000 * 0.67 / 4));
    // One release costs 1,400,000 x 0.67 / 4, about 234,500 a season, so entry 0 holds about
    // 469,000. Entries 0 to 3 are the four seasons, and entry 4 must stay empty.
    EXPECT_EQ(m_pClub->m_viCompensation[4], 0);
}

TEST_F(CTeamRights, ProtectedListWithoutLeagueOrSize)
{
    CPlayer* p = Signed(m_pClub, m_pClub, {700000});
    p->SetRightsHolder(m_pLeague->m_iId, m_pClub->m_iId);
    m_pClub->KiClearPlayerProtectedList(); // size 0: no limit
    EXPECT_EQ(p->GetFranchiseTeamId(), m_pClub->m_iId);

    // The capture has to exist before the call whose message it should catch.
    LogCapture log;
    CTeam* drifter = m_World.AddTeam();
    drifter->KiClearPlayerProtectedList();
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("KiClearPlayerProtectedList: m_iLeagueId -> -1")));
}

TEST_F(CTeamRights, RightsPastTheMaximumAge)
{
    m_pRules->SetMaxAge(22);
    const int league = m_pLeague->m_iId;
    CPlayer* own = Signed(m_pClub, m_pClub, {700000}); // 23 this season
    CPlayer* rights = Signed(nullptr, nullptr, {});
    rights->SetBirthDate(1990, 3, 3);
    CPlayer* junior = Signed(nullptr, nullptr, {});
    junior->SetBirthDate(1992, 3, 3); // 21 this season, 22 the next
    // All three are on the club's rights list, but only the first is also under contract with it.
    // That is why he loses his franchise team while the second loses just the rights entry.
    for (CPlayer* p : {own, rights, junior})
        p->SetRightsHolder(league, m_pClub->m_iId);

    m_pClub->RemoveRightsMaxAge(false, true);
    EXPECT_EQ(own->GetFranchiseTeamId(), -1) << "the club's own player is released";
    EXPECT_EQ(rights->GetRightsHolder(league), -2);
    EXPECT_EQ(junior->GetRightsHolder(league), m_pClub->m_iId) << "22 next season is still within the limit";

    LogCapture log;
    m_World.AddTeam()->RemoveRightsMaxAge(true, false);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("RemoveRightsMaxAge: m_iLeagueId -> -1")));
}

TEST_F(CTeamRights, LongestContract)
{
    CPlayer* own = Signed(m_pClub, m_pClub, {700000});
    CPlayer* other = Signed(m_pRival, m_pRival, {700000});
    struct Case
    {
        const char* name;
        int maxAge;
        int born;
        uint16_t overAgeSlots;
        bool useOverAgeCount;
        bool nextSeason;
        int ownYears;
        int otherYears;
    };
    // The length is the number of seasons up to and including the maximum age: 40 - 35 + 1 = 6, or
    // 5 when the contract starts at 36. Over-age slots without the count leave out the season at
    // 40 itself. At 25 the sum would be 16, so the caps of 8 for the club's own player and 7 for
    // another take over. Past the maximum the result is 0, not a negative number.
    const Case cases[] = {
        {"35 of a maximum 40, starting now", 40, 1978, 0, false, false, 6, 6},
        {"35 of a maximum 40, next season", 40, 1978, 0, false, true, 5, 5},
        {"25 of a maximum 40: the caps hold", 40, 1988, 0, false, false, 8, 7},
        {"no maximum age", 99, 1978, 0, false, false, 8, 7},
        {"over-age slots without the count", 40, 1978, 2, false, false, 5, 5},
        {"over-age slots, count within them", 40, 1978, 2, true, false, 6, 6},
        {"past the maximum", 30, 1978, 0, false, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pRules->SetMaxAge(c.maxAge);
        m_pRules->SetOverAgeSlots(c.overAgeSlots);
        own->SetBirthDate(c.born, 3, 3);
        other->SetBirthDate(c.born, 3, 3);
        EXPECT_EQ(m_pClub->GetMaxContractLength(own, c.useOverAgeCount, c.nextSeason), c.ownYears);
        EXPECT_EQ(m_pClub->GetMaxContractLength(other, c.useOverAgeCount, c.nextSeason), c.otherYears);
    }

    // Restricted by age: a young player signs for two years, even past the maximum age.
    m_pRules->m_iContractSettings[8] = 1;
    m_pRules->m_iContractSettings[3] = 50;
    // The last row left him 35 with a maximum age of 30, which gave 0 years. The two settings just
    // made turn that into 2, so this check must stay after the loop.
    EXPECT_EQ(m_pClub->GetMaxContractLength(own, false, false), 2);

    LogCapture log;
    EXPECT_EQ(m_pClub->GetMaxContractLength(nullptr, false, false), 0);
    // The space at the end belongs to the expected message.
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("GetMaxContractLength - Player -> NULL ")));
}

TEST_F(CTeamRights, OverAgeContractsNowAndNextSeason)
{
    m_pRules->SetMaxAge(30);
    CPlayer* lastYear = Signed(m_pClub, m_pClub, {700000}); // 23: too young
    lastYear->SetBirthDate(1983, 1, 1);                     // 30
    CPlayer* extended = Signed(m_pClub, m_pClub, {700000});
    extended->SetBirthDate(1984, 1, 1); // 29 now, 30 under the next contract
    CContract* next = extended->AppendContract();
    next->m_iStatus = CContract::StatusNext;
    next->m_iContractTeamId = m_pClub->m_iId;
    next->SetYearSalary(0, 0, 800000);
    CPlayer* target = Signed(m_pRival, m_pRival, {700000});
    target->SetBirthDate(1980, 1, 1);
    // The offer comes from the club although the player is still the rival's: the contract's team
    // decides whose count it enters.
    CContract* offer = target->AppendContract();
    offer->m_iStatus = CContract::StatusOffer;
    offer->m_iContractTeamId = m_pClub->m_iId;

    // Both questions give 2, but for different players. Now it is the 30-year-old and the offer,
    // while the extended player is only 29. Next season the first drops out and the extended
    // player, then 30, takes his place beside the offer.
    EXPECT_EQ(m_pClub->CountOverAgeContracts(false), 2) << "the 30-year-old and the open offer";
    EXPECT_EQ(m_pClub->CountOverAgeContracts(true), 2)
        << "the 30-year-old's contract ends; the extended player counts a year older";
}

TEST_F(CTeamRights, ProspectsAndForeigners)
{
    GiveTheClubANation();
    EXPECT_TRUE(m_pClub->HasMinimumProspects()) << "no requirement";
    m_pRules->m_iMinProspects = 1;
    m_pRules->m_iProspectsAge = 22;
    // At 23 he is over the prospect age of 22 until his birth date is changed. Being Swedish, he
    // also stays out of the count of foreigners further down.
    CPlayer* a = Signed(m_pClub, m_pClub, {500000});
    a->m_iNationId = static_cast<uint16_t>(m_iSweden);
    EXPECT_FALSE(m_pClub->HasMinimumProspects());
    a->SetBirthDate(1993, 1, 1);
    EXPECT_TRUE(m_pClub->HasMinimumProspects());
    a->m_iRosterStatus = 1;
    EXPECT_FALSE(m_pClub->HasMinimumProspects()) << "only the active roster counts";
    a->m_iRosterStatus = 0;

    QList<CPlayer*> foreigners;
    for (int k = 0; k < 4; ++k)
        foreigners.append(Signed(m_pClub, m_pClub, {500000}));
    EXPECT_EQ(m_pClub->CountRosterForeigners(), 0) << "no roster limit";
    EXPECT_TRUE(m_pClub->IsForeignerLimitKept());

    m_pRules->m_iMaxForeignPlayersRoster = 3;
    // The limits at home and abroad are set alike, so the result does not depend on which of them
    // applies.
    m_pRules->m_iMaxForeignPlayers = m_pRules->m_iMaxForeignPlayersAbroad = 3;
    EXPECT_EQ(m_pClub->CountRosterForeigners(), 4);
    EXPECT_FALSE(m_pClub->IsForeignerLimitKept());
    EXPECT_FALSE(m_pClub->HasForeignerSlotFree());
    // Another roster status takes him out of the count and leaves three. Keeping the limit allows
    // three of three, while a free slot needs fewer than three.
    foreigners[3]->m_iRosterStatus = 3;
    EXPECT_TRUE(m_pClub->IsForeignerLimitKept()) << "three are within the limit";
    EXPECT_FALSE(m_pClub->HasForeignerSlotFree()) << "three dressed foreigners fill the slots";
    // A second nationality of the club's country is enough to stop being a foreigner, which leaves
    // two.
    foreigners[2]->m_iSecondNationId = static_cast<uint16_t>(m_iSweden);
    EXPECT_TRUE(m_pClub->HasForeignerSlotFree());
    // Unlike the roster limit, where 0 meant no limit, a 0 here leaves no slot for anyone.
    m_pRules->m_iMaxForeignPlayers = m_pRules->m_iMaxForeignPlayersAbroad = 0;
    EXPECT_FALSE(m_pClub->HasForeignerSlotFree());
}
