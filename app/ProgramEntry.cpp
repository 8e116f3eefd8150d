#include "app/Main.h"
#include "core/database/GlobalState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rimeholt 2014"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tallowmere Dodivozaziru"));

    // The installation's data folder lies somewhere above the program.
    QDir dir(QCoreApplication::applicationDirPath());
    while (!dir.cd(QStringLiteral("data")))
    {
        if (!dir.cdUp())
            break;
    }
    dir.cd(QStringLiteral("skins"));
    dir.cd(QStringLiteral("default"));
    const QString skinPath = dir.absolutePath();
    g_strStartupLog += QStringLiteral("\ndefault skin path (1):\n") + skinPath;

    QFile qss(dir.filePath(QStringLiteral("default.qss")));
    if (qss.open(QIODevice::ReadOnly))
    {
        QString sheet = QString::fromLatin1(qss.readAll());
        sheet.replace(QRegularExpression(QStringLiteral("\\[%SKINPATH\\]"),
                                         QRegularExpression::CaseInsensitiveOption),
                      skinPath);
        app.setStyleSheet(sheet);
    }
    else
    {
        g_strStartupLog += QStringLiteral("ERROR: could not find styleset file default.qss in skin folder!\n");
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
