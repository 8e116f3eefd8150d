#pragma once

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CHallOfFame.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// The folders a saved game is written to, in a temporary folder for the life
// of the object: the saved games below "saves", the settings below "config";
// a hall of fame of its own; the folders, the hall and the store in use
// before come back at the end.
class SaveFolders
{
public:
    SaveFolders()
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Dir.path();
        g_FolderList = QStringList{root, root, root + "/config", root, root, root + "/saves"};
        QDir().mkpath(Saves());
        QDir().mkpath(root + "/config");
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        m_pOldStore = g_pDatabase;
    }
    ~SaveFolders()
    {
        g_pDatabase = m_pOldStore;
        g_pHallOfFame = m_pOldHall;
        g_FolderList = m_OldFolders;
    }
    SaveFolders(const SaveFolders&) = delete;
    SaveFolders& operator=(const SaveFolders&) = delete;

    QString Root() const { return m_Dir.path(); }
    QString Saves() const { return m_Dir.path() + "/saves"; }
    CHallOfFame& Hall() { return m_Hall; }

private:
    QTemporaryDir m_Dir;
    CHallOfFame m_Hall;
    QStringList m_OldFolders;
    CHallOfFame* m_pOldHall = nullptr;
    DATABASE* m_pOldStore = nullptr;
};
