#pragma once

#include "core/league/CGameEvent.h"
#include "core/league/CPenaltyType.h"
#include "core/sim/ShotFixture.h"

#include <initializer_list>

// A game under way in a league with a full list of penalty types: the home
// side has the puck, both first units are on the ice.
class PenaltyFixture : public ShotFixture
{
protected:
    enum TypeId
    {
        Hooking = 0,    // a minor called at even strength
        HiSticking,     // a minor at even strength and against a side on the power play
        Tripping,       // a minor against a side short-handed
        Spearing,       // the major
        Misconduct,     // the misconduct
        GameMisconduct, // the ejection
        DoubleMinor,    // what a high stick that draws blood becomes
        Fighting,       // the fighting major
        Roughing,       // never drawn, called by name
        TypeCount
    };

    void SetUp() override
    {
        ShotFixture::SetUp();
        Play().commentary = false;
        m_Game.m_vEvents.clear();
        auto& types = m_pLeague->m_vPenaltyTypes;
        types.clear();
        AddType("Hooking", 0, 2, 2, {1, 0, 0});
        AddType("Hi-Sticking", 0, 2, 2, {1, 0, 1});
        AddType("Tripping", 0, 2, 2, {0, 1, 0});
        AddType("Spearing", 1, 5, 5, {});
        AddType("Misconduct", 2, 10, 10, {});
        AddType("Game Misconduct", 3, 10, 10, {});
        AddType("Double Minor", 5, 4, 4, {});
        AddType("Fighting", 4, 5, 5, {});
        AddType("Roughing", 0, 2, 2, {});
    }

    void AddType(const char* name, uint16_t kind, uint16_t length, uint16_t minutes,
                 std::initializer_list<double> w)
    {
        CPenaltyType t;
        t.m_iId = static_cast<int32_t>(m_pLeague->m_vPenaltyTypes.size());
        t.m_sName = QString::fromLatin1(name);
        t.m_iClass = kind;
        t.m_iMinutes = length;
        t.m_iCode = minutes;
        t.m_abFlags[2] = kind == 0; // a goal against ends a minor
        int i = 0;
        for (double v : w)
            t.m_adWeights[i++] = v;
        m_pLeague->m_vPenaltyTypes.append(t);
    }

    QVector<CGameEvent> Penalties() const
    {
        QVector<CGameEvent> out;
        for (const CGameEvent& e : m_Game.m_vEvents)
            if (e.m_iKind == CGameEvent::Penalty)
                out.append(e);
        return out;
    }

    static const CSkaterGameEntry& Sheet(const CPlayer* p) { return *p->m_pGameSkaterEntry; }
};
