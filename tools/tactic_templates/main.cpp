// Writes the shipped "tactic_templates.dat" into every quick-start set. Run
// through the build target "shipped_data" (or by hand with one output path); a
// test keeps the committed files equal to what this writes.

#include "tools/ShippedFile.h"
#include "tools/tactic_templates/TacticTemplateData.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList paths = args.size() > 1 ? QStringList{args.at(1)} : ShippedTacticTemplatePaths();
    const QByteArray bytes = ShippedTacticTemplateFile();
    for (const QString& path : paths)
        if (!WriteShippedFile(path, bytes))
            return 1;
    return 0;
}
