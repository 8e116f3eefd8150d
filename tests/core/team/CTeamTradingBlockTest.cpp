/*
 * Builds a club of veterans by hand, runs KiUpdateTradingBlock on it and reads back the league's
 * trading block as a sorted list of ids. The fixture gives players that the update is willing to
 * offer, and the tests then vary trading rights, contract age, season phase, cap room or numbers
 * to see who is listed. Settings have to be in place before the update call, since the block is
 * compared straight after it. The parameterised suite at the end repeats this close to the
 * deadline for different places in the standings.
 */
#include "core/team/TeamStandings.h"
#include "support/ParameterNames.h"
#include "tests/core/team/RosterTestSupport.h"

#include <algorithm>

namespace
{
// The club's players are veterans of 33 who have played a season under
// their contracts; the trading deadline is months away.
class CTeamTradingBlock : public RosterWorld
{
public:
    void SetUp() override
    {
        RosterWorld::SetUp();
        m_pRules->m_dTradingDeadline = QDate(2014, 3, 1);
        m_pLeague->m_aiContractBasis[1] = 2000000; // good
        m_pLeague->m_aiContractBasis[2] = 1000000; // average
    }

    // By default he is undressed and signed in July 2012, which makes him a candidate for the
    // block. Tests overwrite single fields to take that away, for example a signing date of July
    // 2013 for a fresh contract. An overall of 50 goes to Add as an ability of 5.0.
    CPlayer* Veteran(int overall, bool dressed = false)
    {
        CPlayer* p = Add(m_pClub, m_pClub, CPlayer::PosCentre, overall / 10.0);
        p->m_iOverall = static_cast<uint16_t>(overall);
        p->SetBirthDate(1980, 3, 3);
        p->m_bDressed = dressed;
        p->GetContract()->SetSignDate(QDate(2012, 7, 1));
        return p;
    }

    // Covers the whole league's block, so an entry from any club would show. Sorting makes the
    // comparison independent of the order in which players were listed.
    QList<int> Block() const
    {
        QList<int> ids;
        for (const CPlayer* p : m_pLeague->m_lTradingBlock)
            ids.append(p->m_iId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(CTeamTradingBlock, ALeagueWithoutTradingKeepsTheBlock)
{
    CPlayer* listed = Veteran(50);
    m_pClub->AddToTradingBlock(listed->m_iId);
    // The unlisted second veteran shows that nobody is added, while the listed one shows that
    // nobody is removed.
    Veteran(40);
    m_pRules->m_bTrading = false;
    m_pClub->KiUpdateTradingBlock();
    EXPECT_EQ(Block(), QList<int>{listed->m_iId});
}

TEST_F(CTeamTradingBlock, CaptainsTradedTryoutAndFreshContractsStayOff)
{
    // The one eligible player is also the strongest. The others, at 40 to 45, are weaker and would
    // be preferred if their exclusion did not hold.
    const int eligible = Veteran(50)->m_iId;
    m_pClub->m_iCaptain = Veteran(40)->m_iId;
    m_pClub->m_iAlternateCaptain1 = Veteran(41)->m_iId;
    m_pClub->m_iAlternateCaptain2 = Veteran(42)->m_iId;
    Veteran(43)->m_bTraded = true;
    Veteran(44)->GetContract()->m_iKind = CContract::KindTryout;
    Veteran(45)->GetContract()->SetSignDate(QDate(2013, 7, 1));
    m_pClub->KiUpdateTradingBlock();
    EXPECT_EQ(Block(), QList<int>{eligible});
}

TEST_F(CTeamTradingBlock, AFreshContractOfAFarBelowAveragePlayerIsOffered)
{
    m_pLeague->m_aiValueLevels[CLeague::LevelAverage] = 120;
    CPlayer* weak = Veteran(60);
    // The same July 2013 signing keeps a player off the block in the test before; here the
    // league's average level of 120 outweighs it.
    weak->GetContract()->SetSignDate(QDate(2013, 7, 1));
    m_pClub->KiUpdateTradingBlock();
    EXPECT_EQ(Block(), QList<int>{weak->m_iId});
}

TEST_F(CTeamTradingBlock, AtMostSixOfTheWeakest)
{
    QList<int> weakest;
    // Overalls run from 60 down to 52. The first three, 60 to 58, must stay off, which leaves the
    // six from 57 to 52.
    for (int i = 0; i < 9; ++i)
    {
        const int id = Veteran(60 - i)->m_iId;
        if (i >= 3)
            weakest.append(id);
    }
    m_pClub->KiUpdateTradingBlock();
    std::sort(weakest.begin(), weakest.end());
    EXPECT_EQ(Block(), weakest);
}

TEST_F(CTeamTradingBlock, InThePlayoffsTheClubOnlyTakesItsPlayersOff)
{
    CPlayer* listed = Veteran(50, true);
    m_pClub->AddToTradingBlock(listed->m_iId);
    // An undressed veteran who could be offered in the regular season; the empty block proves that
    // he is not added and that the listed man is removed.
    Veteran(40);
    m_pLeague->SetSeasonPhase(1);
    m_pClub->KiUpdateTradingBlock();
    EXPECT_TRUE(Block().isEmpty());
}

TEST_F(CTeamTradingBlock, CapTroubleOffersTwoPlayersForTheirCapHits)
{
    // Four cap hits of 2,500,000 make 10,000,000 against a cap of 1,000,000, so two offers cannot
    // cure the excess and the count of two is a limit. Which two are chosen is left open.
    m_pRules->m_iSalaryCap = 1000000;
    for (int i = 0; i < 4; ++i)
    {
        CPlayer* p = Veteran(50 + i, true);
        p->SetBirthDate(1995, 3, 3); // young and dressed: nothing else offers them
        for (int slot = 0; slot < 3; ++slot)
            p->GetContract()->SetYearSalary(slot, 0, 2500000);
    }
    m_pClub->KiUpdateTradingBlock();
    EXPECT_EQ(Block().size(), 2);
}

// Near the deadline only the fourth fifth of the standings sells its
// undressed veterans; the bottom fifth does not.
class CTeamTradingBlockFifths : public CTeamTradingBlock, public ::testing::WithParamInterface<int>
{
};

TEST_P(CTeamTradingBlockFifths, NearTheDeadline)
{
    const int place = GetParam(); // 0-based among five clubs
    m_pRules->m_dTradingDeadline = QDate(2013, 11, 1);
    for (int i = 0; i < 4; ++i)
        m_World.AddTeam(m_pLeague);
    // The points drop before they are stored, so the other clubs get 90, 80, 70 and 60. Place 3
    // gives this club 65, between 70 and 60, which is fourth of five.
    int points = 100;
    for (CTeam* t : g_Teams)
        if (t != m_pClub)
            t->m_currentSeason.m_iPoints = static_cast<uint16_t>(points -= 10);
    // The club's points put it at the place asked for.
    m_pClub->m_currentSeason.m_iPoints = static_cast<uint16_t>(95 - 10 * place);
    const CPlayer* veteran = Veteran(50);
    m_pClub->KiUpdateTradingBlock();
    // Confirms the placing itself, so that a wrong quintile is not mistaken for a wrong trading
    // decision. Quintiles count from 1, places from 0.
    EXPECT_EQ(TeamStandings::GetStandingsQuintile(*m_pClub), place + 1);
    EXPECT_EQ(Block().contains(veteran->m_iId), place == 3);
}

// Third, fourth and fifth place put the selling fifth between two that do not sell.
INSTANTIATE_TEST_SUITE_P(CTeamTradingBlock, CTeamTradingBlockFifths, ::testing::Values(2, 3, 4),
                         PrintedParamName());
} // namespace
