// Writes the shipped "template.dat" of the quick-start set. Run through the
// build target "shipped_data" (or by hand with the output path); a test keeps
// the committed file equal to what this writes.

#include "tools/ShippedFile.h"
#include "tools/player_templates/PlayerTemplateData.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = args.size() > 1 ? args.at(1) : ShippedPlayerTemplatePath();
    return WriteShippedFile(path, ShippedPlayerTemplateFile()) ? 0 : 1;
}
