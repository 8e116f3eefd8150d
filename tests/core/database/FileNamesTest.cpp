/*
 * Runs tables of names through two functions that treat a bad name differently. SanitizeFileName
 * repairs it into something usable as a single path component, while GameNameRefusal changes
 * nothing and returns the text to show, empty when the name is acceptable.
 */
#include "core/database/FileNames.h"

#include <gtest/gtest.h>

TEST(FileNames, NamesCannotLeaveTheirFolder)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"Rimeholt Rockets", "Rimeholt Rockets"},
        {"../../etc/passwd", "_._etc_passwd"},
        {"..", "_"},
        {"a/b\\c:d", "a_b_c_d"},
        {"CON", "_CON"},
        {"lpt1.html", "_lpt1.html"},
        {"Tab\tName\n", "TabName"},
        {"  .hidden. ", "hidden"},
        {"", "_"},
        {"Åsa Ström", "Åsa Ström"},
    };
    for (const auto& c : cases)
    {
        // The literals hold UTF-8, so a Latin-1 conversion would garble the row with "Åsa Ström".
        const QString got = SanitizeFileName(QString::fromUtf8(c.in));
        EXPECT_EQ(got, QString::fromUtf8(c.out)) << c.in;
        // These two hold for every row whatever its expected text, so a mistaken row cannot let a
        // path separator or parent step through.
        EXPECT_FALSE(got.contains(QLatin1Char('/')));
        EXPECT_FALSE(got.contains(QLatin1String("..")));
    }
}

// Each offending character is listed once, in order of first appearance: "a:b*c?d/e/" has two
// slashes but names "/" once. In "../evil" the ".." still comes after "/".
TEST(FileNames, AGameNameIsRefusedWithWhatIsWrongWithIt)
{
    const struct
    {
        const char* name;
        const char* refusal; // empty: the name is taken
    } cases[] = {
        {"Rimeholt Rockets 1947", ""},
        {"Åsa's Spring", ""},
        {"", "Invalid Game Name! A game needs a name: its folder and its place in the list of saved games "
             "take it."},
        {"../evil", "Invalid Game Name! A game name cannot contain \"/\", \"..\"."},
        {"x/y", "Invalid Game Name! A game name cannot contain \"/\"."},
        {"a:b*c?d/e/", "Invalid Game Name! A game name cannot contain \":\", \"*\", \"?\", \"/\"."},
        {"Tab\tName", "Invalid Game Name! A game name cannot contain control characters."},
        {".hidden", "Invalid Game Name! A game name cannot begin or end with a dot."},
        {"Season.", "Invalid Game Name! A game name cannot begin or end with a dot."},
        {"CON", "Invalid Game Name! \"CON\" is a name the system keeps for a device."},
        {"lpt1.old", "Invalid Game Name! \"lpt1\" is a name the system keeps for a device."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameNameRefusal(QString::fromUtf8(c.name)), QString::fromUtf8(c.refusal)) << c.name;

    // A name exactly at the limit is accepted. The next check spells out 60, so changing the
    // constant means changing that text too.
    EXPECT_EQ(GameNameRefusal(QString(kMaxGameNameLength, QLatin1Char('a'))), QString());
    EXPECT_EQ(
        GameNameRefusal(QString(300, QLatin1Char('a'))),
        QStringLiteral("Invalid Game Name! A game name can have at most 60 characters; this one has 300."));
}
