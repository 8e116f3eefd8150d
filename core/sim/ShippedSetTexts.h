#pragma once

#include <QString>

// The descriptions of the quick-start sets the game ships ("OpeningDay",
// "Majors"). The world tool writes them in English, with the season of the
// set, into each set's "info.dat"; the quick-start list shows them in the
// player's language. A set the player saved under a shipped name keeps the
// words he gave it: only a description still as it was shipped is translated.
namespace ShippedSetTexts
{
// The English description of a shipped set for the season starting in
// `startYear`; empty for a set name the game does not ship.
QString English(const QString& setName, int startYear);
// What the list shows for a set's stored description: the shipped
// description in the language loaded, or the stored text unchanged.
QString Shown(const QString& setName, const QString& stored);
} // namespace ShippedSetTexts
