#include "app/FolderSetup.h"
#include "app/Main.h"
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rimeholt 2014"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tallowmere Dodivozaziru"));

    // The installation's skin lies in the data folder somewhere above the program.
    const QString skinPath = FolderSetup::FindSkinFolder(QCoreApplication::applicationDirPath());
    g_strStartupLog += QStringLiteral("\ndefault skin path (1):\n") + skinPath;

    QFile qss(QDir(skinPath).filePath(QStringLiteral("default.qss")));
    if (qss.open(QIODevice::ReadOnly))
    {
        QString sheet = QString::fromLatin1(qss.readAll());
        CSettings::FillSkinPath(sheet, skinPath);
        app.setStyleSheet(sheet);
    }
    else
    {
        g_strStartupLog +=
            QStringLiteral("ERROR: could not find styleset file default.qss in skin folder!\n");
    }

    g_strStartupLog += QStringLiteral("Command line arguments:\n");
    for (const QString& argument : QCoreApplication::arguments())
    {
        g_strStartupLog += argument + QLatin1Char('\n');
        if (Main::IsDebugArgument(argument))
            g_bDebugMode = true;
    }

    Main window;
    window.show();
    window.Init();
    return app.exec();
}
