#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class CPlayerTemplate;

// The rating templates the game ships in "template.dat" of its quick-start set:
// one per player archetype, named by the archetype ("TecOffPla Centre", "HybNon
// Goaltender" ...), in the order goaltenders, defencemen, centres, wingers.
std::vector<std::unique_ptr<CPlayerTemplate>> MakeShippedPlayerTemplates();

// The bytes of "template.dat": its version, the count, then every template.
QByteArray ShippedPlayerTemplateFile();

// Where the shipped file lives below the repository root.
inline QString ShippedPlayerTemplatePath()
{
    return QStringLiteral("default_data/quickstart_games/Majors.quick/template.dat");
}
