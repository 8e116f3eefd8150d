// Writes the frozen record files of every version into tests/data. Run through
// the build target "old_version_files" (or by hand from the repository root).
// The files are written once and committed: a new version of a file kind adds
// its file, and the files of the versions before it stay as they are.

#include "tools/old_files/OldFileLayouts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QDir root(args.size() > 1 ? args.at(1) : QDir::currentPath());
    int written = 0;
    for (FrozenKind kind : {FrozenKind::Players, FrozenKind::Staff, FrozenKind::Teams, FrozenKind::Leagues,
                            FrozenKind::Rules, FrozenKind::TacticTemplates})
    {
        for (int version = 0; version <= NewestFrozenVersion(kind); ++version)
        {
            const QString path = root.filePath(FrozenFilePath(kind, version));
            QDir().mkpath(QFileInfo(path).path());
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(FrozenFile(kind, version)) < 0 ||
                !file.commit())
            {
                std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
                return 1;
            }
            ++written;
        }
    }
    std::printf("Wrote %d frozen files below %s\n", written,
                qPrintable(root.filePath(QStringLiteral("tests/data"))));
    return 0;
}
