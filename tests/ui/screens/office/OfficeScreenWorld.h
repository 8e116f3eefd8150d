/*
 * Builds a fresh world in the constructor and puts the globals it borrowed back in the destructor,
 * so that one test's state does not reach the next. The old helper, store and screen size are
 * remembered first, then the globals are pointed at the fixture's own members, and only then are
 * league, clubs, owners and manager created. Screens under test read that world through the
 * globals, while tests reach the same objects through the public members.
 */
#pragma once

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/NavigationSupport.h"
#include "support/TestWorld.h"
#include "ui/screens/ShellState.h"
#include "core/helper/PlayerListFilter.h"
#include "ui/screens/ListFilter.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>

// The small world the front-office pages stand on: one league of four clubs
// with its rules, an owner at every club, the human manager at the first club,
// and the screen area of a 1280 x 720 screen.
class OfficeScreenWorld : public ::testing::Test
{
public:
    OfficeScreenWorld() : m_Date(QDate(2014, 8, 15)), m_OldHelper(g_pHelper), m_OldStore(g_pDatabase)
    {
        // An existing helper stays in use; only a null one is replaced. The destructor writes
        // m_OldHelper back either way, so a null pointer becomes null again.
        if (!g_pHelper)
            g_pHelper = &m_Helper;
        g_pDatabase = &m_Store;
        Nav().Reset();
        m_iOldWidth = g_iScreenWidth;
        m_iOldHeight = g_iScreenHeight;
        g_iScreenLeft = 0;
        g_iScreenTop = 0;
        g_iScreenWidth = 1280;
        g_iScreenHeight = 720;

        league = world.AddLeague();
        league->SetName(QStringLiteral("Major League"));
        league->SetAbbreviation(QStringLiteral("ML"));
        league->m_bFullyManaged = true;
        rules = world.AddRules(league);
        for (int i = 0; i < 4; ++i)
        {
            CTeam* club = world.AddTeam(league);
            // i runs from 0 to 3, giving "Club A" / "CA" up to "Club D" / "CD".
            club->m_sName = QStringLiteral("Club %1").arg(QChar('A' + i));
            club->m_sAbbreviation = QStringLiteral("C%1").arg(QChar('A' + i));
            CPersonnel* owner = world.AddStaff(CPersonnel::RoleOwner, club->m_iId);
            world.SetName(owner, QStringLiteral("Owner"), QStringLiteral("Of %1").arg(QChar('A' + i)));
            owner->m_iConfidence = 50;
            owner->m_iPatience = 10;
            clubs.push_back(club);
            owners.push_back(owner);
        }
        manager = world.AddActiveManager(clubs[0]);
        manager->m_iRole = CPersonnel::RoleManagerCoach;
        world.SetName(manager, QStringLiteral("Human"), QStringLiteral("Manager"));
        clubs[0]->m_iGeneralManagerId = manager->m_iId;
        clubs[0]->m_iHeadCoachId = manager->m_iId;
        clubs[0]->m_bHumanManaged = true;
        g_HumanManagers.append(manager);
    }

    ~OfficeScreenWorld() override
    {
        // The lists' filter is the window's, kept over tests: each starts with everyone.
        ListFilter().Reset();
        // This body runs before the members are destroyed, so the globals let go of manager,
        // m_Helper and m_Store while these still exist.
        g_HumanManagers.clear();
        g_pHelper = m_OldHelper;
        g_pDatabase = m_OldStore;
        g_iScreenWidth = m_iOldWidth;
        g_iScreenHeight = m_iOldHeight;
        Nav().Reset();
    }

    template <class T = QLabel> static QString Text(const QWidget& screen, const char* name)
    {
        // A missing child yields "<missing name>" instead of a null access, so a failed comparison
        // names the widget.
        const T* label = screen.findChild<T*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }

    GameDate m_Date;
    CHelper m_Helper;
    CHelper* m_OldHelper;
    DATABASE m_Store{QStringLiteral("test")};
    DATABASE* m_OldStore;
    int m_iOldWidth = 0;
    int m_iOldHeight = 0;
    TestWorld world;
    CLeague* league = nullptr;
    CRules* rules = nullptr;
    std::vector<CTeam*> clubs;
    std::vector<CPersonnel*> owners;
    CPersonnel* manager = nullptr;
};
