// Draws the nation flags the game shows beside a nationality
// ("default_data/database/nation_flags"): one for every nation of the shipped
// world, under the file name the game looks it up by. A flag no nation names
// any more is removed.
// Run from the repository root: "cmake --build build --target nation_flags".
#include "core/database/CNation.h"
#include "core/database/RecordLists.h"
#include "tools/nation_flags/NationFlags.h"
#include "tools/world/ShippedWorld.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = QStringLiteral("default_data/database/nation_flags/");
    BuildShippedGeography();
    QDir().mkpath(folder);
    QHash<QString, QString> owners; // file name -> the nation whose flag it holds
    int failures = 0;
    for (const CNation* nation : g_Nations)
    {
        const QString file = nation->FlagFileName();
        if (owners.contains(file))
        {
            // Nations of one abbreviation share a file; the first keeps it.
            std::printf("%s shares %s with %s\n", qPrintable(nation->m_sName), qPrintable(file),
                        qPrintable(owners.value(file)));
            continue;
        }
        QString error;
        const QImage flag = DrawNationFlag(nation->m_sName, &error);
        if (flag.isNull() || !flag.save(folder + file, "PNG"))
        {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(folder + file),
                         qPrintable(error.isEmpty() ? QStringLiteral("the file cannot be saved") : error));
            ++failures;
            continue;
        }
        owners.insert(file, nation->m_sName);
    }
    for (const QString& file : QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files))
    {
        if (!owners.contains(file) && QFile::remove(folder + file))
            std::printf("removed %s, which no nation names\n", qPrintable(file));
    }
    std::printf("%lld nation flags written\n", static_cast<long long>(owners.size()));
    return failures == 0 ? 0 : 1;
}
