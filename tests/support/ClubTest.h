#pragma once

#include "core/database/CRandom.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// A club in a league on 15 August 2013, before the season starts: the world most
// record tests start from. A test adds the players, staff and rules it needs;
// draws it scripted and did not use are dropped when it ends.
// Appends an archived season to the club's history; the test fills the rest.
inline CTeamHistoryEntry& ArchiveSeason(CTeam* team, int league, int season)
{
    CTeamHistoryEntry& e = team->m_vHistory.emplace_back(team->m_iId);
    e.m_iLeagueId = league;
    e.m_iSeason = season;
    return e;
}

class ClubTest : public ::testing::Test
{
protected:
    void TearDown() override { g_Random.ClearScript(); }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 8, 15)};
    CLeague* m_pLeague = m_World.AddLeague();
    CTeam* m_pTeam = m_World.AddTeam(m_pLeague);
};
