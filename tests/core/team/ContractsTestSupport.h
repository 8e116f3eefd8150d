#pragma once

#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <initializer_list>

// The world of the club money and roster tests: a league whose rules set a
// minimum salary of 500,000 and a buried allowance of 1,000,000 above it and
// whose season ends on 30 June; the club and a rival club of that league, both
// at home in city 0; and the club's farm club in a league without rules. The
// game date is 15 October 2013.
class ContractsWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pLeague = m_World.AddLeague();
        m_pRules = m_World.AddRules(m_pLeague);
        m_pRules->m_iMinimumSalary = 500000;
        m_pRules->m_iBuryAllowance = 1000000;
        m_pLeague->m_dSeasonEnd = QDate(2014, 6, 30);
        m_pFarmLeague = m_World.AddLeague();
        m_pFarmLeague->m_iRulesId = 57; // no rules
        m_pClub = AddClub(m_pLeague);
        m_pRival = AddClub(m_pLeague);
        m_pFarm = AddClub(m_pFarmLeague);
        m_pFarm->m_aiAffiliates[3] = m_pClub->m_iId;
    }

    CTeam* AddClub(const CLeague* league)
    {
        CTeam* team = m_World.AddTeam(league);
        team->m_iCityId = 0;
        return team;
    }

    // A player born in 1990 of the organisation (none: a free agent) playing for
    // a club (none: unplaced), under a current contract with the organisation:
    // main salaries by year, the minor-league ones the same or `minors`.
    CPlayer* Signed(const CTeam* organisation, const CTeam* playsFor, std::initializer_list<int> salaries,
                    int rosterStatus = 0, int minors = -1)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, QStringLiteral("Ola"), QStringLiteral("Nordmann %1").arg(p->m_iId));
        p->SetBirthDate(1990, 3, 3);
        p->SetFranchiseTeamId(organisation ? organisation->m_iId : -1);
        p->SetTeamId(playsFor ? playsFor->m_iId : -1);
        p->m_iRosterStatus = rosterStatus;
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
        if (!organisation)
            return p;
        CContract* c = p->AppendContract();
        c->m_iContractTeamId = organisation->m_iId;
        int slot = 0;
        for (int salary : salaries)
        {
            c->SetYearSalary(slot, 0, salary);
            c->SetYearSalary(slot++, 1, minors < 0 ? salary : minors);
        }
        return p;
    }

    TestWorld m_World; // first: closing the world resets the game date
    GameDate m_Date{QDate(2013, 10, 15)};
    CRules* m_pRules = nullptr;
    CLeague* m_pLeague = nullptr;
    CLeague* m_pFarmLeague = nullptr;
    CTeam* m_pClub = nullptr;
    CTeam* m_pRival = nullptr;
    CTeam* m_pFarm = nullptr;
};
