#pragma once

#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// A club in a fully managed league on 31 March 2014, a month end: the world of
// the training, decline and scouting tests. Players are made with their age on
// that day. Draws a test scripted and did not use are dropped when it ends.
class DevelopmentWorld
{
public:
    DevelopmentWorld()
    {
        g_Random.ClearScript();
        SetActingManager(kNoManager);
        m_pLeague->m_bFullyManaged = true;
        m_pTeam->m_sName = QStringLiteral("Harbour City");
    }
    ~DevelopmentWorld()
    {
        g_Random.ClearScript();
        SetActingManager(kNoManager);
    }
    DevelopmentWorld(const DevelopmentWorld&) = delete;
    DevelopmentWorld& operator=(const DevelopmentWorld&) = delete;

    // A player of the position and age on today's date, born on 10 January,
    // every rating at 10 and Aging at 10; on the club unless team says otherwise
    // (-1 none).
    CPlayer* AddPlayer(int position, int age, int team = -2)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 20);
        const QDate today = CPerson::Today();
        p->SetBirthDate(today.year() - age - (today < QDate(today.year(), 1, 10) ? 1 : 0), 1, 10);
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p->SetAttribute(a, 10);
        p->SetTeamId(team == -2 ? m_pTeam->m_iId : team);
        return p;
    }
    CPersonnel* AddCoach(int role, uint16_t forwards, uint16_t defence, uint16_t goalies, uint16_t prospects)
    {
        CPersonnel* s = m_World.AddStaff(role, m_pTeam->m_iId);
        s->m_iCoachForwards = forwards;
        s->m_iCoachDefense = defence;
        s->m_iCoachGoalies = goalies;
        s->m_iCoachProspects = prospects;
        return s;
    }
    void SetToday(const QDate& date) { m_Date.SetToday(date); }
    static void Script(std::vector<double> reals) { g_Random.ScriptReals(reals); }

    TestWorld m_World;
    GameDate m_Date{QDate(2014, 3, 31)};
    CLeague* m_pLeague = m_World.AddLeague();
    CTeam* m_pTeam = m_World.AddTeam(m_pLeague);
};

class DevelopmentTest : public ::testing::Test, protected DevelopmentWorld
{
};
