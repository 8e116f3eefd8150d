/*
 * Points the program's globals at objects the fixture owns, fills them with data a menu can read,
 * and offers helpers to add games and events and to find a pop-up's buttons. The constructor
 * leaves a complete world, so a test first changes what it needs through the public members and
 * then builds the pop-up. The destructor puts the replaced pointers and window size back. As these
 * globals are shared by the whole process, two such worlds must not overlap unless they are
 * nested.
 */
#pragma once

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

// A small world for the pop-up menus: one league with its rules, two clubs,
// the active manager at the first one, and a calendar in the store. Today is
// 15 October 2014; the season ends on 30 June 2015.
class MenuTestWorld : public ::testing::Test
{
public:
    // The old helper and store are read in the initializer list, before the body overwrites the
    // globals with the fixture's own objects.
    MenuTestWorld() : m_Date(QDate(2014, 10, 15)), m_OldHelper(g_pHelper), m_OldStore(g_pDatabase)
    {
        m_usOldWidth = g_usWindowWidth;
        m_usOldHeight = g_usWindowHeight;
        g_usWindowWidth = 1280;
        g_usWindowHeight = 800;
        g_pHelper = &m_Helper;
        g_pDatabase = &m_Store;
        league = world.AddLeague();
        league->SetName(QStringLiteral("Main League"));
        league->m_dSeasonEnd = QDate(2015, 6, 30);
        rules = world.AddRules(league);
        club = world.AddTeam(league);
        club->m_sName = QStringLiteral("Rivertown");
        other = world.AddTeam(league);
        other->m_sName = QStringLiteral("Hillside");
        manager = world.AddActiveManager(club);
        g_HumanManagers.append(manager);
        ViewLeague(static_cast<uint16_t>(league->GetId()));
        ViewClub(club->GetId());
        g_sUpperAreaInfoMode = 0;
    }
    ~MenuTestWorld() override
    {
        // The destructor's body runs before the members are destroyed, so the globals let go of
        // the manager, helper and store while these still exist.
        g_HumanManagers.clear();
        SetActingManager(kNoManager);
        g_pHelper = m_OldHelper;
        g_pDatabase = m_OldStore;
        g_usWindowWidth = m_usOldWidth;
        g_usWindowHeight = m_usOldHeight;
    }

    CWorld& World() { return m_Date.World(); }
    QDate Today() { return World().GetDate(); }

    // The game is copied into the schedule and the reference is to that copy, so a change made
    // through it reaches the league. The next append may move the list's elements; use the
    // reference at once.
    CGame& AddGame(const QDate& date, const CTeam* home, const CTeam* away)
    {
        CGame game;
        game.m_dDate = date;
        game.SetHomeTeamId(static_cast<uint16_t>(home->GetId()));
        game.SetAwayTeamId(static_cast<uint16_t>(away->GetId()));
        league->m_vSchedule.append(game);
        return league->m_vSchedule.last();
    }
    CLeagueEvent* AddEvent(const QDate& date, int kind, const QString& text, int owner = -2)
    {
        // An owner of -2 stands for the fixture's league; another value is passed on as it is. The
        // event is then looked up by text, date and kind, so of two equal ones the first is
        // returned.
        m_Store.AddEvent(date, kind, owner == -2 ? league->GetId() : owner, text);
        for (CLeagueEvent* event : m_Store.LeagueEvents())
            if (event && event->m_sText == text && event->m_Date == date && event->m_iType == kind)
                return event;
        return nullptr;
    }

    // The entry of the pop-up with that text; null when it has none.
    static QPushButton* Entry(const QWidget& popup, const QString& text)
    {
        // Compares the raw text, doubled ampersands included, and finds hidden buttons too.
        for (QPushButton* button : popup.findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    // Shown within its pop-up (the pop-up itself need not be on screen).
    static bool Shown(const QWidget* widget) { return widget && !widget->isHidden(); }

    TestWorld world;
    GameDate m_Date;
    CHelper m_Helper;
    DATABASE m_Store{QStringLiteral("test")};
    CLeague* league = nullptr;
    CRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    CPersonnel* manager = nullptr;

private:
    CHelper* m_OldHelper;
    DATABASE* m_OldStore;
    uint16_t m_usOldWidth = 0;
    uint16_t m_usOldHeight = 0;
};
