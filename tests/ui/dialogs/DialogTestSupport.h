#pragma once

#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CHallOfFame.h"
#include "ui/screens/ShellState.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>

namespace dialog_test
{
// Sets the main window's size for one test and puts the old one back.
class WindowSize
{
public:
    WindowSize(int width, int height) : m_usWidth(g_usWindowWidth), m_usHeight(g_usWindowHeight)
    {
        g_usWindowWidth = static_cast<uint16_t>(width);
        g_usWindowHeight = static_cast<uint16_t>(height);
    }
    ~WindowSize()
    {
        g_usWindowWidth = m_usWidth;
        g_usWindowHeight = m_usHeight;
    }

private:
    uint16_t m_usWidth;
    uint16_t m_usHeight;
};

// A folder table in a temporary folder, with its config and saved-games
// folders made, for one test; the old table comes back at the end.
class TestSavesFolders
{
public:
    TestSavesFolders() : m_Old(g_FolderList)
    {
        const QString root = m_Dir.path();
        g_FolderList = QStringList{root, root, Config(), root, root, Saves()};
        QDir().mkpath(Config());
        QDir().mkpath(Saves());
    }
    ~TestSavesFolders() { g_FolderList = m_Old; }
    TestSavesFolders(const TestSavesFolders&) = delete;
    TestSavesFolders& operator=(const TestSavesFolders&) = delete;

    QString Root() const { return m_Dir.path(); }
    QString Config() const { return m_Dir.path() + QStringLiteral("/config"); }
    QString Saves() const { return m_Dir.path() + QStringLiteral("/saves"); }

private:
    QTemporaryDir m_Dir;
    QStringList m_Old;
};

// The saved-games list, the settings and the hall of fame of an open game,
// the test's own for its life; the old ones come back at the end.
class OpenGameRecords
{
public:
    OpenGameRecords()
        : m_pOldList(g_pSavedGames), m_pOldSettings(g_pSettings), m_pOldHall(g_pHallOfFame),
          m_pOldStore(g_pDatabase)
    {
        g_pSavedGames = &m_List;
        g_pSettings = &m_Settings;
        g_pHallOfFame = &m_Hall;
    }
    ~OpenGameRecords()
    {
        g_pDatabase = m_pOldStore;
        g_pHallOfFame = m_pOldHall;
        g_pSettings = m_pOldSettings;
        g_pSavedGames = m_pOldList;
    }
    OpenGameRecords(const OpenGameRecords&) = delete;
    OpenGameRecords& operator=(const OpenGameRecords&) = delete;

    CSavedGameList m_List;
    CSettings m_Settings;
    CHallOfFame m_Hall;

private:
    CSavedGameList* m_pOldList;
    CSettings* m_pOldSettings;
    CHallOfFame* m_pOldHall;
    DATABASE* m_pOldStore;
};

// The dialog's button with that object name; null when it has none.
inline QPushButton* Button(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// True when the dialog draws into a picture of its size.
inline bool Renders(QWidget& dialog)
{
    const QPixmap picture = dialog.grab();
    return !picture.isNull() && picture.size() == dialog.size();
}
} // namespace dialog_test
