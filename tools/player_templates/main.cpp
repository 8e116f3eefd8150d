// Writes the shipped "template.dat" of the quick-start set. Run through the
// build target "player_templates" (or by hand with the output path); a test
// keeps the committed file equal to what this writes.

#include "core/database/GameStream.h"
#include "tools/player_templates/PlayerTemplateData.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = args.size() > 1 ? args.at(1) : ShippedPlayerTemplatePath();
    const QByteArray bytes = ShippedPlayerTemplateFile();
    const bool written = SaveGameFile(path,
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
    return 0;
}
