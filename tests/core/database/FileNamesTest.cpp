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
        const QString got = SanitizeFileName(QString::fromUtf8(c.in));
        EXPECT_EQ(got, QString::fromUtf8(c.out)) << c.in;
        EXPECT_FALSE(got.contains(QLatin1Char('/')));
        EXPECT_FALSE(got.contains(QLatin1String("..")));
    }
}
