// Writes the shipped quick-start sets "OpeningDay.quick", "Majors.quick" and
// the historical start set "Historical.quick"
// through the game's own record writers, from a fixed seed: the same seed
// gives the same files. With --database it also writes the opening-day world
// as a database folder, the one the new-game dialog starts from on a fresh
// install. Run by the build; prints each set's checksum.
//
//   make_world [--seed N] [--out FOLDER] [--names FOLDER] [--database FOLDER]
#include "core/database/DATABASE.h"
#include "core/sim/CSim.h"
#include "core/sim/QuickstartGame.h"
#include "core/sim/ShippedSetTexts.h"
#include "core/store/DatabaseFolderWriter.h"
#include "tools/world/HistoricalWorld.h"
#include "tools/world/ShippedWorld.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("seed"), QStringLiteral("World seed."), QStringLiteral("seed"),
                      QStringLiteral("20130815")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder of the quick-start sets."),
                      QStringLiteral("folder"), QStringLiteral("default_data/quickstart_games")});
    parser.addOption({QStringLiteral("names"), QStringLiteral("Folder of the name files."),
                      QStringLiteral("folder"), QStringLiteral("default_data/database")});
    parser.addOption({QStringLiteral("opening-only"), QStringLiteral("Write only the opening-day set.")});
    parser.addOption({QStringLiteral("database"), QStringLiteral("Database folder of the opening-day world."),
                      QStringLiteral("folder")});
    parser.process(app);

    CSim sim;
    g_pSim = &sim;
    DATABASE store(QStringLiteral("shipped"));
    g_pDatabase = &store;

    ShippedWorldOptions options;
    options.seed = parser.value(QStringLiteral("seed")).toUInt();
    options.nameFolder = parser.value(QStringLiteral("names"));
    const QString out = parser.value(QStringLiteral("out"));
    // The default pictures of the sets are drawn once and kept with the
    // installation's data.
    const QString pictures =
        QDir(options.nameFolder)
            .absoluteFilePath(QStringLiteral("../quickstart_games/Majors.quick/graphics"));
    int status = 0;
    if (!BuildShippedWorld(options))
    {
        std::fprintf(stderr, "The world could not be built (name files in %s?)\n",
                     qPrintable(options.nameFolder));
        status = 1;
    }
    const auto write = [&](const char* set, const QString& description)
    {
        QMap<QString, QByteArray> files = ShippedSetFiles();
        // The quick-start list shows a set with its description.
        if (!files.isEmpty())
            files.insert(QStringLiteral("info.dat"),
                         QuickstartGame::InfoFile(description, QString::fromLatin1(set).chopped(6)));
        if (files.isEmpty() || !WriteShippedSet(out + QLatin1Char('/') + QLatin1String(set), files, pictures))
        {
            std::fprintf(stderr, "Could not write %s\n", set);
            status = 1;
            return;
        }
        std::printf("%s %s checksum=%s\n", set, qPrintable(sim.World().GetDate().toString(Qt::ISODate)),
                    qPrintable(ShippedSetChecksum(files)));
    };
    if (status == 0)
    {
        write("OpeningDay.quick", ShippedSetTexts::English(QStringLiteral("OpeningDay"), options.startYear));
        const QString database = parser.value(QStringLiteral("database"));
        if (status == 0 && !database.isEmpty())
        {
            const QMap<QString, QByteArray> files = DatabaseFolderWriter::Files(ShippedDatabaseDescription(options));
            if (!DatabaseFolderWriter::Write(database, files))
            {
                std::fprintf(stderr, "Could not write the database folder %s\n", qPrintable(database));
                status = 1;
            }
            else
                std::printf("%s checksum=%s\n", qPrintable(QDir(database).dirName()),
                            qPrintable(ShippedSetChecksum(files)));
        }
        if (parser.isSet(QStringLiteral("opening-only")))
            return status;
        PlayShippedWorldUntil(QDate(options.startYear + 1, 3, 5));
        write("Majors.quick", ShippedSetTexts::English(QStringLiteral("Majors"), options.startYear));

        HistoricalWorldOptions historical;
        historical.nameFolder = options.nameFolder;
        const QMap<QString, QByteArray> files =
            BuildHistoricalWorld(historical) ? HistoricalSetFiles() : QMap<QString, QByteArray>();
        if (files.isEmpty() || !WriteShippedSet(out + QStringLiteral("/Historical.quick"), files, pictures))
        {
            std::fprintf(stderr, "Could not write Historical.quick\n");
            status = 1;
        }
        else
            std::printf("Historical.quick checksum=%s\n", qPrintable(ShippedSetChecksum(files)));
    }
    store.CloseGame();
    g_pDatabase = nullptr;
    g_pSim = nullptr;
    return status;
}
