// The leagues' turn of the season in the day's work.
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Two leagues on 30 June 2014: the first ends its season today, the second
// on 31 May.
class CSimSeasonTurnover : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pEnding->m_dSeasonEnd = QDate(2014, 6, 30);
        m_pEnding->m_iSeasonPhase = 1;
        m_pOther->m_dSeasonEnd = QDate(2014, 5, 31);
        m_pOther->m_iSeasonPhase = 2;
        m_pEnding->SetLeagueValue(0.4);
    }

    // Members are built in the order they are declared, so the world, the date and the store exist
    // before AddLeague and AddTeam run. SetUp comes after them all and can use each pointer.
    TestWorld m_World;
    GameDate m_Date{QDate(2014, 6, 30)};
    StoreInUse m_Store{QStringLiteral("Turnover")};
    CLeague* m_pEnding = m_World.AddLeague();
    CLeague* m_pOther = m_World.AddLeague();
    CTeam* m_pClub = m_World.AddTeam(m_pEnding);
    CTeam* m_pOtherClub = m_World.AddTeam(m_pOther);
    CSim& m_Sim = *g_pSim;
};
} // namespace

TEST_F(CSimSeasonTurnover, OnlyTheLeagueWhoseSeasonEndsTodayTurnsOver)
{
    m_pClub->m_currentSeason.m_iPoints = 50;
    m_pEnding->m_iNationalTvYears = 3;
    m_pOther->m_iNationalTvYears = 3;
    // The returned list decides which leagues StartNewSeasons renews. The other league's end date
    // has already passed, so it must stay out of the list.
    const QList<CLeague*> ending = m_Sim.ArchiveEndingSeasons();
    ASSERT_EQ(ending, QList<CLeague*>({m_pEnding}));
    EXPECT_EQ(m_pEnding->GetSeasonPhase(), 2) << "off-season";
    EXPECT_EQ(m_pClub->m_vHistory.size(), 1);
    EXPECT_EQ(m_pClub->m_vHistory.first().m_iPoints, 50);
    EXPECT_TRUE(m_pOtherClub->m_vHistory.isEmpty());

    m_Sim.StartNewSeasons(ending);
    // The start of a season takes one from this count: 3 becomes 2 for the league in the list and
    // stays 3 for the other.
    EXPECT_EQ(m_pEnding->m_iNationalTvYears, 2) << "the new season started";
    EXPECT_EQ(m_pOther->m_iNationalTvYears, 3);
    EXPECT_EQ(m_pEnding->GetSeasonEndDate(), QDate(2015, 6, 30));
    EXPECT_EQ(m_pOther->GetSeasonEndDate(), QDate(2014, 5, 31));
}

TEST_F(CSimSeasonTurnover, EveryLeaguesDraftClosesToPlayersTooOld)
{
    auto* draft = new CDraft();
    draft->m_iId = g_Drafts.append(draft);
    draft->SetMaxAgeOne(20);
    m_pOther->m_iDraftOneId = draft->m_iId;
    CPlayer* veteran = m_World.AddPlayer();
    veteran->SetBirthDate(1985, 1, 1);
    // One entry for each of the two leagues. -1 is the starting value, and -2 is what a closed
    // draft leaves.
    veteran->m_vLeagueRights = QVector<int>(2, -1);
    CPlayer* junior = m_World.AddPlayer();
    junior->SetBirthDate(1996, 1, 1);
    junior->m_vLeagueRights = QVector<int>(2, -1);

    // m_pOther does not end its season today, yet its draft limit is applied. With a limit of 20,
    // the veteran at 29 goes from -1 to -2, while the junior at 18 keeps -1.
    m_Sim.StartNewSeasons(m_Sim.ArchiveEndingSeasons());
    EXPECT_EQ(veteran->GetRightsHolder(m_pOther->m_iId), -2);
    EXPECT_EQ(junior->GetRightsHolder(m_pOther->m_iId), -1);
    EXPECT_EQ(junior->GetRightsHolder(m_pEnding->m_iId), -2) << "a league without a draft";
}
