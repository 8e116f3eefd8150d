#pragma once

#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <vector>

// The world of the computer's roster tests: a fully managed league in its
// regular season whose rules allow 23 players on the active roster with a
// minimum salary of 500,000 and neither cap nor floor; the club; and, when
// asked for, its farm club in a league of its own that is not fully managed.
// The game date is 15 October 2013.
class RosterWorld : public ::testing::Test
{
public: // the scenario tables reach the fixture
    void SetUp() override
    {
        m_pLeague = m_World.AddLeague();
        m_pLeague->m_bFullyManaged = true;
        m_pLeague->m_dSeasonEnd = QDate(2014, 6, 30);
        m_pRules = m_World.AddRules(m_pLeague);
        m_pRules->m_iActiveRoster = 23;
        m_pRules->m_iMinimumSalary = 500000;
        m_pRules->m_iSalaryCap = 0;
        m_pRules->m_iSalaryFloor = 0;
        m_pClub = m_World.AddTeam(m_pLeague);
        m_pClub->m_sName = QStringLiteral("Club");
    }
    void TearDown() override { g_Random.ClearScript(); }

    // A human manager of the club, at the keys, who sets his lines himself;
    // the club's forward lines are emptied, as he may leave them.
    CPersonnel* AddManagerWithOwnLines()
    {
        CPersonnel* manager = m_World.AddActiveManager(m_pClub);
        manager->m_bOwnLineups = true;
        m_pClub->m_aLines[CTeam::LinesForwards].fill(-1);
        return manager;
    }
    // The places of the club's forward lines: all of them, and those nobody fills.
    int ForwardPlaces() const { return m_pClub->m_aLines[CTeam::LinesForwards].size(); }
    int UnfilledForwardPlaces() const { return m_pClub->m_aLines[CTeam::LinesForwards].count(-1); }

    // The farm club names the club as its parent.
    CTeam* AddFarm()
    {
        m_pFarmLeague = m_World.AddLeague();
        CRules* rules = m_World.AddRules(m_pFarmLeague);
        rules->m_iMinimumSalary = 100000;
        m_pFarm = m_World.AddTeam(m_pFarmLeague);
        m_pFarm->m_sName = QStringLiteral("Farm");
        m_pFarm->m_aiAffiliates[0] = m_pClub->m_iId;
        return m_pFarm;
    }

    // A player born in 1990 at the position (best position too), of the
    // organisation (none: a free agent) playing for a club (none: nowhere),
    // under a three-year contract at the salary when he has an organisation.
    CPlayer* Add(const CTeam* organisation, const CTeam* playsFor, int position, double ability,
                 int salary = 600000, int status = 0)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, QStringLiteral("Ola"),
                        QStringLiteral("Player %1").arg(p->m_iId, 3, 10, QLatin1Char('0')));
        p->SetBirthDate(1990, 3, 3);
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 20);
        p->m_dAbility = ability;
        p->m_dPotential = ability;
        p->m_iOverall = static_cast<uint16_t>(ability * 10);
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
        p->SetFranchiseTeamId(organisation ? organisation->m_iId : -1);
        p->SetTeamId(playsFor ? playsFor->m_iId : -1);
        p->m_iRosterStatus = status;
        if (!organisation)
            return p;
        CContract* c = p->AppendContract();
        c->m_iContractTeamId = organisation->m_iId;
        for (int slot = 0; slot < 3; ++slot)
        {
            c->SetYearSalary(slot, 0, salary);
            c->SetYearSalary(slot, 1, salary);
        }
        DATABASE::GetTeam(organisation->m_iId)->AddToFranchiseRoster(p);
        return p;
    }

    // Goalies, defencemen and forwards of the club, stronger with each one
    // added (abilities from `from` up in steps of 0.1).
    void Fill(int goalies, int defence, int forwards, double from = 5.0)
    {
        double ability = from;
        for (int i = 0; i < goalies; ++i, ability += 0.1)
            Add(m_pClub, m_pClub, CPlayer::PosGoalie, ability);
        for (int i = 0; i < defence; ++i, ability += 0.1)
            Add(m_pClub, m_pClub, i % 2 ? CPlayer::PosRightDefence : CPlayer::PosLeftDefence, ability);
        for (int i = 0; i < forwards; ++i, ability += 0.1)
            Add(m_pClub, m_pClub, CPlayer::PosLeftWing + i % 3, ability);
    }

    // The league counts foreigners by the club's region, which holds nation 0
    // only, and lets a club dress `limit` of them; nation 1 is foreign.
    void UseRegionForeigners(uint16_t limit)
    {
        CNation* home = m_World.AddNation(0);
        m_World.AddNation(1);
        CRegion* region = m_World.AddRegion(0);
        region->m_lNations.append(home);
        m_pLeague->m_bRegionForeigners = true;
        m_pClub->m_iRegionId = region->m_iId;
        m_pRules->m_iMaxForeignPlayers = limit;
    }

    // The farm club, twenty players on the club's roster and its manager at the
    // keys; one more forward of the club plays at the farm.
    struct Organisation
    {
        CPersonnel* manager = nullptr;
        CPlayer* farmer = nullptr;
    };
    Organisation FillOrganisation()
    {
        AddFarm();
        Fill(2, 6, 12);
        Organisation o;
        o.manager = m_World.AddActiveManager(m_pClub);
        o.farmer = Add(m_pClub, m_pFarm, CPlayer::PosCentre, 4.0);
        m_pFarm->AddToFranchiseRoster(o.farmer);
        return o;
    }

    // The texts and kinds of a league's transactions, in order ("Sent Down:11").
    static QStringList LoggedMoves(const CLeague* league)
    {
        QStringList texts;
        for (const CTransaction& t : league->m_vTransactions)
            texts << QStringLiteral("%1:%2").arg(t.m_sText).arg(t.m_iKind);
        return texts;
    }

    // The transactions of the league with the text, in order.
    QList<int> Moves(const QString& text) const
    {
        QList<int> players;
        for (const CTransaction& t : m_pLeague->m_vTransactions)
            if (t.m_sText == text)
                players.append(t.m_iPlayerId);
        return players;
    }

    // What must hold after any roster work: each club's indexes equal a walk
    // of the world, no player stands on two active rosters, and the position
    // lists hold only the club's active players.
    static void ExpectConsistentWorld()
    {
        QSet<const CPlayer*> listed;
        for (const CTeam* team : g_Teams)
        {
            QVector<int> playing;
            QVector<int> organisation;
            for (const CPlayer* p : g_Players)
            {
                if (p->GetTeamId() == team->m_iId)
                    playing.append(p->m_iId);
                if (p->GetFranchiseTeamId() == team->m_iId)
                    organisation.append(p->m_iId);
            }
            // Compared as standard vectors: Qt's own comparison hands a null
            // buffer of an empty list to memcmp.
            const auto ids = [](const QVector<int>& v) { return std::vector<int>(v.begin(), v.end()); };
            EXPECT_EQ(ids(team->m_vPlayingIds), ids(playing)) << team->m_sName.toStdString();
            EXPECT_EQ(ids(team->m_vOrganisationIds), ids(organisation)) << team->m_sName.toStdString();
            for (const QList<CPlayer*>* list :
                 {&team->m_lGoalieRoster, &team->m_lDefenceRoster, &team->m_lForwardRoster})
                for (const CPlayer* p : *list)
                {
                    EXPECT_FALSE(listed.contains(p)) << "on two active rosters: " << p->m_iId;
                    listed.insert(p);
                    EXPECT_EQ(p->GetTeamId(), team->m_iId) << p->m_iId;
                    EXPECT_EQ(p->GetRosterStatus(), 0) << p->m_iId;
                }
        }
    }

    static int ActiveCount(const CTeam* team)
    {
        int count = 0;
        for (const CPlayer* p : g_Players)
            if (p->GetTeamId() == team->m_iId && p->GetRosterStatus() == 0)
                ++count;
        return count;
    }

    TestWorld m_World; // first: closing the world resets the game date
    GameDate m_Date{QDate(2013, 10, 15)};
    CLeague* m_pLeague = nullptr;
    CRules* m_pRules = nullptr;
    CTeam* m_pClub = nullptr;
    CLeague* m_pFarmLeague = nullptr;
    CTeam* m_pFarm = nullptr;
};
