#pragma once

#include <QString>

// French writes "d'" and "qu'" before a vowel: the sentences of the text files
// put "de" and "que" before names they cannot know ("la zone de [%teamname]"),
// and the filled sentence takes the elision its name asks for.
QString ElideFrenchBeforeVowels(const QString& text);
