/*
 * Starts the program: sets process-wide options, creates the Qt application, applies the skin,
 * reads the arguments and runs the main window until it closes.
 */
#include "app/FolderSetup.h"
#include "app/Main.h"
#include "app/SkinSetup.h"
#include "core/database/FreedMemory.h"
#include "core/database/GlobalState.h"
#include "core/database/SteadyHashing.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    UseSteadyHashing();
    LimitMemoryPools();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rimeholt 2014"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tallowmere Dodivozaziru"));

    // The installation's skin lies in the data folder somewhere above the program.
    const QString skinPath = FolderSetup::FindSkinFolder(QCoreApplication::applicationDirPath());
    g_strStartupLog += QStringLiteral("\ndefault skin path (1):\n") + skinPath;

    // A missing skin is only logged; startup goes on without it.
    if (!SkinSetup::Apply(app, skinPath))
    {
        g_strStartupLog +=
            QStringLiteral("ERROR: could not find styleset file default.qss in skin folder!\n");
    }

    g_strStartupLog += QStringLiteral("Command line arguments:\n");
    for (const QString& argument : QCoreApplication::arguments())
    {
        g_strStartupLog += argument + QLatin1Char('\n');
        // Set before the window is built, so its constructor already sees the mode.
        if (Main::IsDebugArgument(argument))
            g_bDebugMode = true;
    }

    // Declared after app and therefore destroyed before it, as Qt requires of widgets.
    Main window;
    window.show();
    window.Init();
    return app.exec();
}
