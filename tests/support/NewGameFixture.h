#pragma once
// A test that starts a new game as the program does: a temporary home with the
// player's data folder (the shipped name lists and injuries), quick-start and
// saved-games folders, a hall of fame, an empty store slot, and the roster
// check the program hands a club the rules give to the computer. Everything is
// put back as it was afterwards.
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CHallOfFame.h"
#include "core/people/CPersonnelHooks.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "support/FileCopies.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class NewGameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Dir.path();
        QDir().mkpath(root + QStringLiteral("/user/quickstart_games"));
        QDir().mkpath(root + QStringLiteral("/saves"));
        // The player's data folder holds the shipped name lists and injuries.
        ASSERT_TRUE(CopyTree(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database"),
                             root + QStringLiteral("/cust/database")));
        g_FolderList = QStringList{root,
                                   root,
                                   root,
                                   root + QStringLiteral("/user"),
                                   root + QStringLiteral("/cust"),
                                   root + QStringLiteral("/saves")};
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        m_pOldStore = g_pDatabase;
        g_pDatabase = nullptr;
        // The program hands a club the rules give to the computer to its
        // roster check, as its start-up does.
        m_OldHooks = PersonnelHooks();
        UseComputerRosterCheck();
    }
    void TearDown() override
    {
        PersonnelHooks() = m_OldHooks;
        delete g_pDatabase;
        g_pDatabase = nullptr;
        delete g_pTextEngine;
        g_pTextEngine = nullptr;
        TestWorld::Clear();
        g_pDatabase = m_pOldStore;
        g_pHallOfFame = m_pOldHall;
        g_FolderList = m_OldFolders;
        SetActingManager(0);
    }

    QTemporaryDir m_Dir;
    QStringList m_OldFolders;
    GameDate m_Date{QDate(2013, 8, 15)};
    CHallOfFame m_Hall;
    CHallOfFame* m_pOldHall = nullptr;
    DATABASE* m_pOldStore = nullptr;
    CPersonnelHooks m_OldHooks;
};
