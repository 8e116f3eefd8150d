#include "ui/widgets/ReadableColour.h"

#include <gtest/gtest.h>

#include <QColor>

// A ground in a club's colour under a text of the skin: the club's colour
// where the text reads on it, else the nearest colour that lets it read.
TEST(ReadableColour, AGroundTakesTheClubsColourAsFarAsTheTextStillReads)
{
    struct Case
    {
        const char* name;
        const char* wanted;
        const char* text;
        bool kept;
    };
    const Case cases[] = {
        {"white on navy reads as it is", "#13203c", "#ffffff", true},
        {"white on orange needs a darker orange", "#f58a3c", "#ffffff", false},
        {"black on a pale yellow reads as it is", "#fff3b0", "#000000", true},
        {"black on navy needs a lighter ground", "#13203c", "#000000", false},
    };
    for (const Case& c : cases)
    {
        const QColor wanted(QLatin1String(c.wanted));
        const QColor text(QLatin1String(c.text));
        const QColor ground = ReadableColour::GroundFor(wanted, text, 6.0);
        EXPECT_GE(ReadableColour::Contrast(text, ground), 6.0) << c.name;
        EXPECT_EQ(ground == wanted, c.kept) << c.name << " " << ground.name().toStdString();
    }
}
