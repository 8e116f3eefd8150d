#pragma once

#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnelHooks.h"
#include "core/sim/CSim.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// A small world with a running date for the staff rules.
class StaffTest : public ::testing::Test
{
protected:
    StaffTest()
    {
        g_pSim = &m_sim;
        g_pDatabase = &m_store;
        m_sim.World().SetCurrentDate(QDate(2013, 11, 1));
        m_sim.World().m_iSeasonYear = 2013;
        SetActingManager(kNoManager);
        ResetPersonnelHooks();
        g_Random.ClearScript();
    }
    ~StaffTest() override
    {
        g_Random.ClearScript();
        ResetPersonnelHooks();
        SetActingManager(kNoManager);
        g_pSim = nullptr;
        g_pDatabase = nullptr;
    }
    void SetToday(const QDate& d) { m_sim.World().SetCurrentDate(d); }

    CSim m_sim;
    // The open game's store: the staff rules file their news here.
    DATABASE m_store{QStringLiteral("test")};
    TestWorld m_world;
};
