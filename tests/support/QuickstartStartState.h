#pragma once

#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CHallOfFame.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// The process-wide state a game started from a quick-start set works on, for
// one test: the folder table in a temporary folder (the customisable data in
// `cust` below it, or in the folder given), a hall of fame, settings, no open
// store. The end of the test closes the store the start opened, empties the
// world's lists and puts everything back.
class QuickstartStartState
{
public:
    explicit QuickstartStartState(const QString& custFolder = QString())
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Dir.path();
        const QString cust = custFolder.isEmpty() ? root + QStringLiteral("/cust") : custFolder;
        g_FolderList = QStringList{root, root, root + "/config", root + "/user", cust, root + "/saves"};
        for (const char* sub : {"config", "user/quickstart_games", "saves"})
            QDir(root).mkpath(QLatin1String(sub));
        if (custFolder.isEmpty())
            for (const char* sub : {"cust/database", "cust/text"})
                QDir(root).mkpath(QLatin1String(sub));
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        m_pOldSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pOldStore = g_pDatabase;
        g_pDatabase = nullptr;
    }
    ~QuickstartStartState()
    {
        delete g_pDatabase;
        TestWorld::Clear();
        g_InjuryTypes.clear();
        g_pDatabase = m_pOldStore;
        g_pSettings = m_pOldSettings;
        g_pHallOfFame = m_pOldHall;
        g_FolderList = m_OldFolders;
        SetActingManager(0);
    }
    QuickstartStartState(const QuickstartStartState&) = delete;
    QuickstartStartState& operator=(const QuickstartStartState&) = delete;

    QString Root() const { return m_Dir.path(); }
    CSettings& Settings() { return m_Settings; }

private:
    QTemporaryDir m_Dir;
    QStringList m_OldFolders;
    CHallOfFame m_Hall;
    CHallOfFame* m_pOldHall = nullptr;
    CSettings m_Settings;
    CSettings* m_pOldSettings = nullptr;
    DATABASE* m_pOldStore = nullptr;
};
