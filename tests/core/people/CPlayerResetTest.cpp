/*
 * Checks how a player record is emptied and used again, and two questions answered from a player's
 * season lines: whether a game is his league debut and which league holds his rights next season.
 * Reset() leaves a record both retired and inactive, FreeRecords hands such records out before the
 * list grows, and GenerateProspect() turns them into players again. The reset tests work on
 * records in g_Players, while the two table tests build a bare CPlayer for each row so that
 * nothing carries over between rows.
 */
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"
#include "tests/core/people/GenerationTestSupport.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>

using A = CPlayer::Attribute;

namespace
{
class CPlayerReset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World.BuildStandardWorld();
        InstallShippedTemplates();
        const LeagueWithClub made = AddLeagueWithClub(m_World, 0);
        m_pRules = made.rules;
        m_pLeague = made.league;
        m_pTeam = made.team;
    }
    // g_Random is global and outlives the fixture, so a script left in it would reach the next
    // test.
    void TearDown() override { g_Random.ClearScript(); }

    // A player with a career behind him: club, contract, reports, statistics.
    CPlayer* Veteran()
    {
        CPlayer* p = m_World.AddPlayer();
        // Seeding from the id gives each veteran his own draws and the same ones on every run; id
        // 4, for example, seeds with 11.
        g_Random.InitGenrand(static_cast<uint32_t>(p->m_iId + 7));
        p->GenerateProspect(m_pTeam->m_iId, 14);
        p->m_lScoutReports.append(new CScoutReport());
        p->m_lSkaterSeasonLines.emplace_back();
        p->m_lGoalieSeasonLines.emplace_back();
        p->AddDraftRecord();
        p->SetPositionValue(CPlayer::PosLeftWing, 1, 300); // training at a position
        p->m_vLeagueRights[0] = m_pTeam->m_iId;
        // This and the values around it differ from what Reset() writes (-1 for the injury, 0.0
        // for the ability), so the checks cannot pass on a record that was left untouched.
        p->m_iInjuryId = 2;
        p->m_dAbility = 4.5;
        p->m_aCareerYears[0] = 2001;
        return p;
    }

    TestWorld m_World;
    // Declared after the world, so the date is set once the world exists and is given up before
    // the world goes.
    GameDate m_Date{QDate(2013, 8, 15)};
    CRules* m_pRules = nullptr;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pTeam = nullptr;
};
} // namespace

TEST_F(CPlayerReset, AnEmptyRecordFreeForReuse)
{
    CPlayer* p = Veteran();
    // Read before the reset, because this is a field that Reset() is expected to leave as it was.
    const uint16_t shoots = p->m_iShoots;
    p->Reset();

    EXPECT_TRUE(p->m_bRetired && p->m_bInactive) << "free for the next prospect";
    EXPECT_EQ(p->m_iTeamId, -1);
    EXPECT_FALSE(m_pTeam->m_vPlayingIds.contains(p->m_iId)) << "his old club no longer lists him";
    EXPECT_EQ(p->m_iFranchiseTeamId, -1);
    EXPECT_TRUE(p->m_lScoutReports.isEmpty()) << "no club keeps a report on the next man";
    EXPECT_TRUE(p->m_lSkaterSeasonLines.empty());
    EXPECT_TRUE(p->m_lGoalieSeasonLines.empty());
    EXPECT_TRUE(p->m_vContracts.isEmpty());
    EXPECT_EQ(p->m_iDraftRecordCount, 0);
    EXPECT_EQ(p->m_vLeagueRights.value(0), -1);
    // Both values of each position are read: 0 for the skill and 1 for the training, which
    // Veteran() had raised to 300 for the left wing.
    for (int q = 0; q < CPlayer::kPositions; ++q)
    {
        EXPECT_EQ(p->GetPositionValue(q, 0), 0) << q;
        EXPECT_EQ(p->GetPositionValue(q, 1), 0) << q;
    }
    // Every attribute goes to 0 except the tendency between passing and shooting, which starts at
    // 10.
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        EXPECT_EQ(p->GetAttribute(a), a == A::AttrPassShootTendency ? 10 : 0) << a;
    EXPECT_EQ(p->m_iTemplateId, -1);
    EXPECT_EQ(p->m_iPosition, -1);
    EXPECT_EQ(p->m_iNationId, 9999);
    EXPECT_EQ(p->m_iBirthCityId, -1);
    EXPECT_EQ(p->m_iHeight, 0);
    EXPECT_EQ(p->m_iInjuryProneness, 50);
    EXPECT_EQ(p->m_iContentment, 55);
    EXPECT_EQ(p->m_iInjuryId, -1);
    EXPECT_EQ(p->m_iOffensivePotential, 0);
    EXPECT_EQ(p->m_aTemplateLevels[0], 0);
    EXPECT_EQ(p->m_aCareerYears[0], 0);
    EXPECT_EQ(p->m_iContinentMove, 99);
    EXPECT_EQ(p->m_dAbility, 0.0);
    EXPECT_TRUE(p->GetTextId().isEmpty());
    EXPECT_EQ(p->m_iShoots, shoots) << "his hand is drawn again when the record is reused";

    // Without a template the career curve leaves the record alone.
    p->m_iPeakPhysical = 800;
    // A peak of 800 is something to grow towards, but the template id is -1 after the reset, so
    // the sum of his physical attributes stays 0.
    p->DevelopByAge(true);
    EXPECT_EQ(p->SumPhysicalAttributes(), 0);
}

// Four prospects are asked for while two records are free. They get index 1, then index 4, then
// two new records at the end of the list.
TEST_F(CPlayerReset, NewProspectsFillFreeRecordsFirst)
{
    for (int i = 0; i < 6; ++i)
        Veteran();
    // The higher index is freed first, so handing records out in the order of their release would
    // give 4 before 1 and fail.
    g_Players.at(4)->Reset();
    g_Players.at(1)->Reset();
    const int listSize = g_Players.size();

    // The free list hands out what a walk from the start of the list would find.
    const auto firstFree = []()
    {
        for (int i = 0; i < g_Players.size(); ++i)
            if (g_Players.at(i)->m_bInactive && g_Players.at(i)->m_bRetired)
                return i;
        return -1;
    };
    // Made after the resets, so both free records exist by the time the first one is taken.
    CPlayer::FreeRecords records;
    for (int k = 0; k < 4; ++k)
    {
        // Both numbers have to be read before Take(), which may lengthen the list. With no free
        // record left, the new player's id is the old size.
        const int walked = firstFree();
        const int sizeBefore = g_Players.size();
        CPlayer* p = records.Take();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_iId, walked >= 0 ? walked : sizeBefore) << "prospect " << k;
        EXPECT_EQ(g_Players.at(p->m_iId), p);
        // Generating clears both flags, so the next walk passes this record by and finds the
        // following one.
        p->GenerateProspect(m_pTeam->m_iId, 14);
        EXPECT_FALSE(p->m_bInactive || p->m_bRetired);
        EXPECT_EQ(p->m_vContracts.size(), 1) << "the reused record holds his contract only";
        EXPECT_TRUE(p->m_lScoutReports.isEmpty());
    }
    // Four taken less two reused makes two new records.
    EXPECT_EQ(g_Players.size(), listSize + 2);
}

// Builds a player from each row and asks about league 0. A skater is still making his debut with
// no line or with one game, since today's game may already be counted, and no longer with two. For
// a goalie it also matters whether he starts today.
TEST_F(CPlayerReset, LeagueDebut)
{
    struct Case
    {
        const char* what;
        int position;
        int skaterGames, goalieGames; // in league 0; -1 no line
        int otherLeagueGames;
        int today; // a goalie's entry of today's game: -1 none, 1 he starts, 0 he is the backup
        bool debut;
    } const cases[] = {
        {"never played in the league", CPlayer::PosCentre, -1, -1, 50, -1, true},
        {"one game, today's, is still a debut", CPlayer::PosCentre, 1, -1, 0, -1, true},
        {"two games end it", CPlayer::PosCentre, 2, -1, 0, -1, false},
        {"a goalie starting his first game", CPlayer::PosGoalie, 5, 1, 0, 1, true},
        {"a backup goalie who has never played sits, he does not debut", CPlayer::PosGoalie, -1, 0, 0, 0,
         false},
        {"a backup goalie with one game in relief sits, he does not debut", CPlayer::PosGoalie, -1, 1, 0, 0,
         false},
        {"a goalie's skater lines do not count", CPlayer::PosGoalie, 5, -1, 0, 1, false},
        {"a goalie's own lines do", CPlayer::PosGoalie, -1, 3, 0, 1, false},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        p.m_iPosition = c.position;
        // -1 adds no line at all, while 0 adds a line without games; the backup goalie's row
        // depends on that difference.
        if (c.skaterGames >= 0)
        {
            p.m_lSkaterSeasonLines.emplace_back();
            p.m_lSkaterSeasonLines.back().m_iLeagueId = 0;
            p.m_lSkaterSeasonLines.back().m_iGamesPlayed = static_cast<uint16_t>(c.skaterGames);
        }
        if (c.goalieGames >= 0)
        {
            p.m_lGoalieSeasonLines.emplace_back();
            p.m_lGoalieSeasonLines.back().m_iLeagueId = 0;
            p.m_lGoalieSeasonLines.back().m_iGamesPlayed = static_cast<uint16_t>(c.goalieGames);
        }
        // A line in league 7 is added to every player and must not count: the first row has 50
        // games there and is still a debut.
        p.m_lSkaterSeasonLines.emplace_back();
        p.m_lSkaterSeasonLines.back().m_iLeagueId = 7;
        p.m_lSkaterSeasonLines.back().m_iGamesPlayed = static_cast<uint16_t>(c.otherLeagueGames);
        if (c.today >= 0)
        {
            p.m_lGoalieGameEntries.emplace_back();
            p.m_lGoalieGameEntries.back().m_iGamesPlayed = static_cast<uint16_t>(c.today);
            // Points into the player's own list, so it has to be taken after the entry is added,
            // and the list must not be emptied while it is in use.
            p.m_pGameGoalieEntry = &p.m_lGoalieGameEntries.back();
        }
        EXPECT_EQ(p.IsLeagueDebut(0), c.debut) << c.what;
    }
}

// The first row meets every condition, and each later row breaks one of them, so a wrong answer
// points at the condition that was missed.
TEST_F(CPlayerReset, RightsLeagueForNextSeason)
{
    // The holder plays in a second league under the same rules. The expected answer is the league
    // of the club that holds the rights, not the one passed in.
    CLeague* other = m_World.AddLeague();
    other->m_iRulesId = static_cast<uint16_t>(m_pRules->m_iId);
    CTeam* holder = m_World.AddTeam();
    holder->m_iLeagueId = other->m_iId;
    struct Case
    {
        const char* what;
        bool restricted;
        // 1 stands for the holder's id; -2 is stored as it is and means renounced rights.
        int rights; // holder of his rights in m_pLeague
        bool playedForHolder;
        int franchise;
        bool withLeague;
        int expected;
    } const cases[] = {
        {"restricted free agency keeps him with the club he played for", true, 1, true, -1, true, 1},
        {"not without restricted free agency", false, 1, true, -1, true, -1},
        {"not when he never played for that club", true, 1, false, -1, true, -1},
        {"not when a club holds his contract", true, 1, true, 0, true, -1},
        {"not when his rights were renounced", true, -2, true, -1, true, -1},
        {"not without a league", true, 1, true, -1, false, -1},
    };
    for (const Case& c : cases)
    {
        // Both leagues use this one rules record, so the switch holds for either of them.
        m_pRules->m_bRestrictedFreeAgents = c.restricted;
        CPlayer p;
        // Starts at 5 so that an expected -1 must have been written by the call, also in the row
        // that passes no league.
        p.m_iRightsLeagueId = 5;
        p.m_vLeagueRights[m_pLeague->m_iId] = c.rights == 1 ? holder->m_iId : c.rights;
        p.m_iFranchiseTeamId = c.franchise;
        if (c.playedForHolder)
        {
            // One season line with the holder's team id is enough to count as having played there.
            p.m_lSkaterSeasonLines.emplace_back();
            p.m_lSkaterSeasonLines.back().m_iTeamId = static_cast<uint16_t>(holder->m_iId);
        }
        p.SetNextSeasonRightsLeague(c.withLeague ? m_pLeague : nullptr);
        EXPECT_EQ(p.m_iRightsLeagueId, c.expected == 1 ? other->m_iId : -1) << c.what;
    }
}
