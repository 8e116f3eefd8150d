#include "core/people/CPersonnel.h"
#include "core/team/LineTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using P = CPlayer::Position;

// Three goalies, ten defencemen and five players at each forward position,
// every position ranked from its own best overall down; the forwards sit in
// between the defencemen so that the quotas, not the ratings, decide.
class CTeamDressing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            m_Goalies.append(m_Lines.Add(P::PosGoalie, 800 - 10 * i, QStringLiteral("G%1").arg(i)));
        for (int i = 0; i < 10; ++i)
            m_Defence.append(m_Lines.Add(i % 2 ? P::PosRightDefence : P::PosLeftDefence, 700 - 10 * i,
                                         QStringLiteral("D%1").arg(i)));
        for (int i = 0; i < 5; ++i)
        {
            m_Forwards[P::PosLeftWing].append(
                m_Lines.Add(P::PosLeftWing, 690 - 10 * i, QStringLiteral("L%1").arg(i)));
            m_Forwards[P::PosCentre].append(
                m_Lines.Add(P::PosCentre, 685 - 10 * i, QStringLiteral("C%1").arg(i)));
            m_Forwards[P::PosRightWing].append(
                m_Lines.Add(P::PosRightWing, 680 - 10 * i, QStringLiteral("R%1").arg(i)));
        }
    }
    // Dressed players of the active roster by position code, counting both
    // defence sides as 1.
    std::map<int, int> DressedByPosition() const
    {
        std::map<int, int> count;
        for (const CPlayer* p : m_Lines.m_pTeam->m_lPlayers)
            if (p->m_bDressed && p->GetRosterStatus() == 0)
                ++count[p->m_iPosition == P::PosRightDefence ? P::PosLeftDefence : p->m_iPosition];
        return count;
    }
    // Within each position nobody undressed is rated above a dressed player.
    void ExpectBestDressed(const QList<CPlayer*>& ranked, const char* what) const
    {
        bool undressedSeen = false;
        for (const CPlayer* p : ranked)
        {
            EXPECT_FALSE(undressedSeen && p->m_bDressed) << what << ": " << p->GetLastName().toStdString();
            undressedSeen = undressedSeen || !p->m_bDressed;
        }
    }
    LineWorld m_Lines;
    QList<CPlayer*> m_Goalies, m_Defence;
    std::map<int, QList<CPlayer*>> m_Forwards;
};

TEST_F(CTeamDressing, QuotasByTheRulesSkaters)
{
    struct Case
    {
        int skaters, defence, leftWings, centres, rightWings;
    } const cases[] = {
        {20, 8, 4, 4, 4},
        {19, 7, 4, 4, 4},
        {18, 6, 4, 4, 4},
        // 6 + 3 + 3 + 3 by quota; the best two skaters left take the last places.
        {17, 6, 4, 4, 3},
        // Never more skaters than the rules dress, however small the quota:
        // the walk by rank stops at the twelfth.
        {12, 4, 3, 3, 2},
    };
    for (const Case& c : cases)
    {
        m_Lines.m_pRules->SetEligibleSkaters(static_cast<uint16_t>(c.skaters));
        m_Lines.m_pTeam->AutoDressPlayers();
        const std::map<int, int> expected = {{P::PosGoalie, 2},
                                             {P::PosLeftDefence, c.defence},
                                             {P::PosLeftWing, c.leftWings},
                                             {P::PosCentre, c.centres},
                                             {P::PosRightWing, c.rightWings}};
        EXPECT_EQ(DressedByPosition(), expected) << c.skaters << " skaters";
        ExpectBestDressed(m_Goalies, "goalies");
        ExpectBestDressed(m_Defence, "defence");
        for (const auto& [position, players] : m_Forwards)
            ExpectBestDressed(players, "forwards");
    }
}

TEST_F(CTeamDressing, OpenForwardPlacesGoToOtherForwardsThenToDefencemen)
{
    // Only three left wings: the fourth left-wing place goes to the best
    // centre or right wing still waiting.
    for (int i = 3; i < 5; ++i)
        m_Forwards[P::PosLeftWing][i]->m_iRosterStatus = 3;
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_EQ(DressedByPosition()[P::PosLeftWing], 3);
    EXPECT_TRUE(m_Forwards[P::PosCentre][4]->m_bDressed) << "C4 (645) is the best forward waiting";
    EXPECT_EQ(DressedByPosition()[P::PosCentre] + DressedByPosition()[P::PosRightWing], 9);

    // No wings at all: of eight forward places the last centre takes one,
    // the two defencemen left two; with no skater left a third goalie dresses.
    for (CPlayer* p : m_Forwards[P::PosLeftWing] + m_Forwards[P::PosRightWing])
        p->m_iRosterStatus = 3;
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_EQ(DressedByPosition(),
              (std::map<int, int>{{P::PosGoalie, 3}, {P::PosLeftDefence, 10}, {P::PosCentre, 5}}));
    EXPECT_TRUE(m_Forwards[P::PosLeftWing][0]->m_bDressed) << "off the active roster: his flag stays";
}

TEST_F(CTeamDressing, AThirdGoalieDressesOnlyWhenNoSkaterIsLeft)
{
    m_Lines.m_pRules->SetEligibleSkaters(22);
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_FALSE(m_Goalies[2]->m_bDressed) << "the two best skaters waiting fill the places the quotas leave";
    EXPECT_TRUE(m_Forwards[P::PosLeftWing][4]->m_bDressed);
    EXPECT_TRUE(m_Forwards[P::PosCentre][4]->m_bDressed);
    EXPECT_EQ(DressedByPosition()[P::PosLeftDefence], 8);

    for (CPlayer* p : m_Defence.mid(4) + m_Forwards[P::PosRightWing])
        p->m_iRosterStatus = 1;
    m_Lines.m_pRules->SetEligibleSkaters(20);
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_TRUE(m_Goalies[2]->m_bDressed) << "only 14 skaters: the third goalie dresses";
}

TEST_F(CTeamDressing, TheForeignerLimitHoldsInEveryStep)
{
    // Two foreign goalies use up a limit of two.
    m_Lines.m_pRules->m_iMaxForeignPlayers = 2;
    m_Lines.m_pRules->m_iMaxForeignPlayersAbroad = 2;
    m_Goalies[0]->m_iNationId = LineWorld::kFinland;
    m_Goalies[1]->m_iNationId = LineWorld::kFinland;
    m_Defence[0]->m_iNationId = LineWorld::kFinland;
    m_Forwards[P::PosLeftWing][0]->m_iNationId = LineWorld::kFinland;
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_TRUE(m_Goalies[0]->m_bDressed && m_Goalies[1]->m_bDressed);
    EXPECT_FALSE(m_Defence[0]->m_bDressed);
    EXPECT_FALSE(m_Forwards[P::PosLeftWing][0]->m_bDressed);
    EXPECT_EQ(DressedByPosition()[P::PosLeftDefence], 8);

    // With no limit nobody is a foreigner.
    m_Lines.m_pRules->m_iMaxForeignPlayers = 99;
    m_Lines.m_pRules->m_iMaxForeignPlayersAbroad = 99;
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_TRUE(m_Defence[0]->m_bDressed);
    EXPECT_TRUE(m_Forwards[P::PosLeftWing][0]->m_bDressed);
}

TEST_F(CTeamDressing, AForeignDefencemanTakesTheWeakestForeignForwardsPlace)
{
    // Seven domestic defencemen and one foreign one, the best of them; a
    // foreign left wing, the best forward, uses up the limit of one first.
    m_Lines.m_pRules->m_iMaxForeignPlayers = 1;
    m_Lines.m_pRules->m_iMaxForeignPlayersAbroad = 1;
    for (CPlayer* p : m_Defence.mid(7))
        p->m_iRosterStatus = 3;
    CPlayer* foreignDefenceman =
        m_Lines.Add(P::PosLeftDefence, 750, QStringLiteral("FD"), LineWorld::kFinland);
    CPlayer* foreignWing = m_Forwards[P::PosLeftWing][0];
    foreignWing->m_iNationId = LineWorld::kFinland;
    foreignWing->m_iOverall = 760;
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_TRUE(foreignDefenceman->m_bDressed);
    EXPECT_FALSE(foreignWing->m_bDressed);
    EXPECT_TRUE(m_Forwards[P::PosRightWing][4]->m_bDressed)
        << "the weakest domestic forward waiting takes his place";
    EXPECT_FALSE(m_Forwards[P::PosLeftWing][4]->m_bDressed);
    EXPECT_EQ(DressedByPosition()[P::PosLeftDefence], 8);
    int skaters = 0;
    for (const CPlayer* p : m_Lines.m_pTeam->m_lPlayers)
        skaters += p->m_bDressed && p->IsSkater();
    EXPECT_EQ(skaters, 20);
}

TEST_F(CTeamDressing, PlayersWhoCannotPlayAreUndressed)
{
    CPlayer* hurt = m_Defence[0];
    hurt->m_bDressed = true;
    LineWorld::Injure(hurt);
    CPlayer* dayToDay = m_Defence[1];
    dayToDay->m_iInjuryId = 0;
    dayToDay->m_bDayToDay = true;
    dayToDay->m_iInjuryValue = 15;
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_FALSE(hurt->m_bDressed);
    EXPECT_TRUE(dayToDay->m_bDressed) << "a small knock does not keep him out";
    EXPECT_EQ(DressedByPosition()[P::PosLeftDefence], 8) << "the quota is filled from the fit players";
    EXPECT_TRUE(m_Defence[8]->m_bDressed);
}

TEST_F(CTeamDressing, AClubWithoutRulesOrPlayersChangesNothing)
{
    m_Goalies[2]->m_bDressed = true;
    m_Lines.m_pLeague->m_iRulesId = 77;
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_EQ(DressedByPosition(), (std::map<int, int>{{P::PosGoalie, 1}}));
    m_Lines.m_pTeam->m_iLeagueId = -1;
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_EQ(DressedByPosition(), (std::map<int, int>{{P::PosGoalie, 1}}));

    CTeam* empty = m_Lines.m_World.AddTeam();
    empty->m_iLeagueId = m_Lines.m_pLeague->m_iId;
    empty->AutoDressPlayers();
    EXPECT_FALSE(empty->HasMinimumDressed());
}

TEST_F(CTeamDressing, TheDressedMinimumIsFixed)
{
    m_Lines.m_pRules->SetEligibleSkaters(18);
    m_Lines.m_pTeam->AutoDressPlayers();
    EXPECT_TRUE(m_Lines.m_pTeam->HasMinimumDressed());
    // 2 goalies, 4 defencemen and 8 forwards are not enough.
    for (const CPlayer* p : m_Lines.m_pTeam->m_lPlayers)
        const_cast<CPlayer*>(p)->m_bDressed = false;
    for (CPlayer* p : m_Goalies.mid(0, 2) + m_Defence.mid(0, 4) + m_Forwards[P::PosCentre] +
                          m_Forwards[P::PosLeftWing].mid(0, 3))
        p->m_bDressed = true;
    EXPECT_FALSE(m_Lines.m_pTeam->HasMinimumDressed());
    m_Forwards[P::PosRightWing][0]->m_bDressed = true;
    EXPECT_TRUE(m_Lines.m_pTeam->HasMinimumDressed());
    LineWorld::Injure(m_Forwards[P::PosRightWing][0]);
    EXPECT_FALSE(m_Lines.m_pTeam->HasMinimumDressed()) << "an injured player does not count";
}
} // namespace

TEST_F(CTeamDressing, APlayerHeldByAnotherOrganisationStillDressesForTheClubHePlaysFor)
{
    // The best left wing's contract went to a club that is not one of this
    // club's affiliates (a parent's deal), while he stays on this roster: he
    // plays here, so he is dressed and lined up here, and the left wings'
    // quota is filled from the top.
    CTeam* other = m_Lines.m_World.AddTeam(m_Lines.m_pLeague);
    CPlayer* held = m_Forwards[P::PosLeftWing][0];
    m_Lines.m_pTeam->m_lPlayers.removeAll(held);
    held->m_iFranchiseTeamId = other->m_iId;
    other->m_lPlayers.append(held);
    m_Lines.m_pTeam->AutoLineup();
    EXPECT_TRUE(held->m_bDressed);
    EXPECT_FALSE(m_Forwards[P::PosLeftWing][4]->m_bDressed) << "the fifth left wing waits";
    EXPECT_TRUE(m_Lines.m_pTeam->IsInLineUnit(CTeam::LinesForwards, held->GetId()));
}
