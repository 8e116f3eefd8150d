#include "core/text/FrenchElision.h"

#include <gtest/gtest.h>

// The French sentences put "de" and "que" before names they cannot know; the
// filled sentence elides them before a vowel, in a link too, and leaves every
// other word alone.
TEST(FrenchElision, DeAndQueTakeTheApostropheBeforeAVowel)
{
    struct Case
    {
        const char* written;
        const char* read;
    } const cases[] = {
        {"la zone de Aspen Falls", "la zone d'Aspen Falls"},
        {"la zone de Beaver Bay", "la zone de Beaver Bay"},
        {"la ligne bleue de Iron Heights.", "la ligne bleue d'Iron Heights."},
        {"le tir de <a href=\"player#12\">Ivan Fyodorov</a>", "le tir d'<a href=\"player#12\">Ivan Fyodorov</a>"},
        {"le tir de <a href=\"player#12\">Rick Burns</a>", "le tir de <a href=\"player#12\">Rick Burns</a>"},
        {"Je crois que Otterville gagnera.", "Je crois qu'Otterville gagnera."},
        {"De Oakford, la rondelle repart.", "D'Oakford, la rondelle repart."},
        {"une passe de 10 mètres", "une passe de 10 mètres"},
        {"la mise en jeu est gagnée, presque intacte", "la mise en jeu est gagnée, presque intacte"},
        {"Grande Ourse", "Grande Ourse"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElideFrenchBeforeVowels(QString::fromUtf8(c.written)), QString::fromUtf8(c.read)) << c.written;
}
