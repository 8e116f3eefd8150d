#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

class CTacticTemplate;

// The tactic templates every quick-start set ships in "tactic_templates.dat":
// one for each game situation the in-game coach tells apart (codes 0 to 10),
// then the named systems the tactics screen offers a manager.
std::vector<std::unique_ptr<CTacticTemplate>> MakeShippedTacticTemplates();

// The bytes of "tactic_templates.dat": the version, the count, then every template.
QByteArray ShippedTacticTemplateFile();

// Where the shipped files live below the repository root: one per quick-start set.
inline QStringList ShippedTacticTemplatePaths()
{
    return {QStringLiteral("default_data/quickstart_games/Historical.quick/tactic_templates.dat"),
            QStringLiteral("default_data/quickstart_games/Majors.quick/tactic_templates.dat"),
            QStringLiteral("default_data/quickstart_games/OpeningDay.quick/tactic_templates.dat")};
}
