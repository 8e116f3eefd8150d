/*
 * Supplies the fixture for the day run tests. Its constructor points the database and, if needed,
 * the helper globals at its own objects and installs a day hook; its destructor undoes this, so
 * tests do not see each other's world.
 */
#pragma once

#include "app/DayRunner.h"
#include "app/UpperArea.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/screens/ShellState.h"

#include <gtest/gtest.h>

#include <functional>

// A one-league world with the active manager at the first club. The run's day
// only moves the date on and counts; a run that does not end by itself is
// stopped after a year, as if Escape had been pressed.
class SimRunWorld : public ::testing::Test
{
public:
    SimRunWorld() : m_Date(QDate(2014, 10, 15)), m_OldHelper(g_pHelper), m_OldStore(g_pDatabase)
    {
        g_usWindowWidth = 1280;
        // A helper that already exists stays in use. The destructor writes the saved pointer back
        // in either case, which is null if there was none.
        if (!g_pHelper)
            g_pHelper = &m_Helper;
        g_pDatabase = &m_Store;
        league = world.AddLeague();
        league->SetAbbreviation(QStringLiteral("ML"));
        rules = world.AddRules(league);
        club = world.AddTeam(league);
        other = world.AddTeam(league);
        manager = world.AddActiveManager(club);
        g_HumanManagers.append(manager);
        DayRunner::SetDaySimulation(
            [this]
            {
                ++days;
                m_Date.SetToday(m_Date.World().GetDate().addDays(1));
                // Called after the count and the date have moved on, so days is 1 in the first
                // call.
                if (onDay)
                    onDay();
                // The count is never reset, so the limit applies to all runs of a test together.
                if (days >= 366)
                    manager->RequestStop();
            });
    }
    ~SimRunWorld() override
    {
        // The hook holds this pointer and must be gone before the object is.
        DayRunner::SetDaySimulation({});
        g_HumanManagers.clear();
        g_pHelper = m_OldHelper;
        g_pDatabase = m_OldStore;
    }

    // The club plays at home, so the game counts as the active manager's next one.
    void AddGame(const QDate& date)
    {
        CGame game;
        game.m_dDate = date;
        game.SetHomeTeamId(static_cast<uint16_t>(club->GetId()));
        game.SetAwayTeamId(static_cast<uint16_t>(other->GetId()));
        league->m_vSchedule.append(game);
    }

    TestWorld world;
    GameDate m_Date;
    CHelper m_Helper;
    DATABASE m_Store{QStringLiteral("test")};
    CLeague* league = nullptr;
    CRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    CPersonnel* manager = nullptr;
    int days = 0;
    std::function<void()> onDay;

private:
    CHelper* m_OldHelper;
    DATABASE* m_OldStore;
};
