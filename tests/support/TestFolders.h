/*
 * The constructor redirects process-wide state into subfolders of its own temporary folder, and
 * the destructor undoes this before that folder is deleted, so the object must outlive the code
 * that uses the paths.
 */
#pragma once

#include "core/database/PlatformFolders.h"

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Points the application-data and documents folders, the desktop's settings
// store (and, when asked, the working folder) at a fresh temporary folder for
// the life of the object.
class TestFolders
{
public:
    explicit TestFolders(bool changeWorkingFolder = false)
    {
        m_OldAppData = qgetenv("APPDATA");
        // qgetenv gives an empty value for an unset variable as well as for an empty one; this
        // flag tells them apart, so the destructor knows whether to restore or unset.
        m_bHadAppData = qEnvironmentVariableIsSet("APPDATA");
        QDir(m_Dir.path()).mkpath(QStringLiteral("appdata"));
        QDir(m_Dir.path()).mkpath(QStringLiteral("documents"));
        qputenv("APPDATA", AppData().toUtf8());
        PlatformFolders::SetDocumentsFolder(Documents());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, AppData());
        if (changeWorkingFolder)
        {
            m_OldWorking = QDir::currentPath();
            QDir::setCurrent(m_Dir.path());
        }
    }
    ~TestFolders()
    {
        // The body runs before m_Dir is destroyed, so the process has left the temporary folder by
        // the time it is removed.
        if (!m_OldWorking.isEmpty())
            QDir::setCurrent(m_OldWorking);
        PlatformFolders::SetDocumentsFolder(QString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        if (m_bHadAppData)
            qputenv("APPDATA", m_OldAppData);
        else
            qunsetenv("APPDATA");
    }

    QString Root() const { return m_Dir.path(); }
    QString AppData() const { return m_Dir.path() + QStringLiteral("/appdata"); }
    QString Documents() const { return m_Dir.path() + QStringLiteral("/documents"); }

private:
    QTemporaryDir m_Dir;
    QByteArray m_OldAppData;
    bool m_bHadAppData = false;
    QString m_OldWorking;
};
