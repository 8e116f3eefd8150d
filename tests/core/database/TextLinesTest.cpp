/*
 * Runs the capped line reader over small in-memory texts and compares all the lines it returns.
 * The buffer is opened in text mode, as Windows line ends are expected to come back without their
 * carriage return. The loop reads until ReadLine reports the end.
 */
#include "core/database/TextLines.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <ostream>

namespace
{
struct LineCase
{
    const char* name;
    QByteArray text;
    qint64 cap;
    QStringList lines;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextLines : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(TextLines, LinesComeBackCutAtTheCap)
{
    const LineCase& c = GetParam();
    // QBuffer works on a byte array it can change, while the parameter is const, so it gets a copy
    // that outlives it.
    QByteArray bytes = c.text;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines;
    QString line;
    // The leading colons are needed: inside this namespace the plain name means the test fixture,
    // not the reader under test.
    while (::TextLines::ReadLine(buffer, line, c.cap))
        lines.append(line);
    EXPECT_EQ(lines, c.lines);
}

const QString kLongLine = QString(8, QLatin1Char('a'));

// In the cases with a cut line, the b after it proves that the rest was skipped and not returned
// as a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLines,
    ::testing::Values(LineCase{"Empty", "", 8, {}}, LineCase{"NoLastLineEnd", "one\ntwo", 8, {"one", "two"}},
                      LineCase{"BlankLinesStay", "a\n\nb\n", 8, {"a", "", "b"}},
                      LineCase{"WindowsLineEnds", "a\r\nb\r\n", 8, {"a", "b"}},
                      LineCase{"ExactlyTheCap", "aaaaaaaa\nb\n", 8, {kLongLine, "b"}},
                      LineCase{"LongerLineIsCutAndItsRestSkipped", "aaaaaaaaXXXXXXXXXXXXXXXXXXXX\nb\n", 8,
                               {kLongLine, "b"}},
                      LineCase{"RestLongerThanTheSkipBuffer",
                               QByteArray(8, 'a') + QByteArray(10000, 'X') + "\nb\n", 8, {kLongLine, "b"}},
                      // "ö" is two bytes; the cut after "aaaaaaa" splits it, and the half is dropped.
                      LineCase{"SplitCharacterIsDropped", "aaaaaaa\xc3\xb6Z\nb\n", 8, {"aaaaaaa", "b"}},
                      LineCase{"Utf8Kept", "Jääskeläinen\n", 64, {QStringLiteral("Jääskeläinen")}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });
} // namespace
