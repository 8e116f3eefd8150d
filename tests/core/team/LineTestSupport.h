#pragma once

#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <QString>

// A club in Stockholm (Sweden, nation 2) of a league whose rules dress 20
// skaters and 2 goalies; players join its organisation as they are made.
class LineWorld
{
public:
    static constexpr uint16_t kSweden = 2;
    static constexpr uint16_t kFinland = 3;

    LineWorld()
    {
        m_World.BuildStandardWorld();
        m_pLeague = m_World.AddLeague();
        m_pRules = m_World.AddRules(m_pLeague);
        m_pRules->SetEligibleSkaters(20);
        m_pRules->SetEligibleGoalies(2);
        m_pTeam = m_World.AddTeam(m_pLeague);
        m_pTeam->m_iCityId = 8; // Stockholm
    }

    // A fit, active, domestic player of the club at his natural position, all
    // attributes 10, named by his last name.
    CPlayer* Add(int position, int overall, const QString& lastName, uint16_t nation = kSweden)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, QStringLiteral("Test"), lastName);
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 20);
        p->m_iOverall = static_cast<uint16_t>(overall);
        p->m_iNationId = nation;
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p->SetAttribute(a, 10);
        p->m_iFranchiseTeamId = m_pTeam->m_iId;
        p->SetTeamId(m_pTeam->m_iId);
        m_pTeam->m_lPlayers.append(p);
        return p;
    }
    // A dressed player (the line builders take only dressed players).
    CPlayer* AddDressed(int position, const QString& lastName)
    {
        CPlayer* p = Add(position, 500, lastName);
        p->m_bDressed = true;
        return p;
    }
    static void Injure(CPlayer* p)
    {
        p->m_iInjuryId = 0;
        p->m_iInjuryDays = 20;
    }

    TestWorld m_World;
    CRules* m_pRules = nullptr;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pTeam = nullptr;
};
