// Writes the shipped "tactic_templates.dat" into every quick-start set. Run
// through the build target "shipped_data" (or by hand with one output path); a
// test keeps the committed files equal to what this writes.

#include "core/database/GameStream.h"
#include "tools/tactic_templates/TacticTemplateData.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList paths = args.size() > 1 ? QStringList{args.at(1)} : ShippedTacticTemplatePaths();
    const QByteArray bytes = ShippedTacticTemplateFile();
    for (const QString& path : paths)
    {
        const bool written =
            SaveGameFile(path,
                         [&bytes](QDataStream& out)
                         {
                             out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
                             return out.status() == QDataStream::Ok;
                         });
        if (!written)
        {
            std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("Wrote %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
    }
    return 0;
}
