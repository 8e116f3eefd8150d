/*
 * Fills a rating row with a true and a seen value and checks the picture, digit and label it
 * shows. The parameterised suite covers the choice of picture at the ends of the scale, and the
 * last test refills one row to see when its bar changes. Pictures are recognised by their file
 * name in the style sheet, so no image needs to be loaded.
 */
#include "ui/screens/player/RatingBarRow.h"
#include "support/ParameterNames.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace rating_bar_row_test
{
// The true value matters only for telling an empty bar from a zero one; the rest follows the seen
// value.
struct RowCase
{
    const char* name;
    uint16_t trueValue;
    int seen;
    const char* picture; // the picture the bar shows
    const char* digit;
};
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}
class RatingBarRowFill : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(RatingBarRowFill, ShowsTheSeenValueOverTheBarOfIt)
{
    const RowCase& c = GetParam();
    QWidget screen;
    const RatingBarRow::Style style = RatingBarRow::Style::ForSkin(QStringLiteral("/skin/"));
    RatingBarRow row(&screen, QStringLiteral("Group"), 3, style);
    row.Fill(QStringLiteral("Passing"), c.trueValue, c.seen);
    // The object name joins the group and the row number given to the constructor.
    EXPECT_EQ(row.Bar()->objectName(), QStringLiteral("_GroupRating3"));
    EXPECT_TRUE(row.Bar()->styleSheet().contains(QStringLiteral("/skin/images/%1.png").arg(c.picture)))
        << row.Bar()->styleSheet().toStdString();
    EXPECT_EQ(row.Digit()->text(), QLatin1String(c.digit));
    EXPECT_EQ(row.Label()->text(), QStringLiteral("Passing"));
    EXPECT_TRUE(row.BarBackground()->styleSheet().contains(QStringLiteral("rating_bar_bg.png")));
}

// A true 0 shows the bare background, but a true 1 seen as 0 shows the 00 bar. Seen as 21, the bar
// stops at picture 20 while the digit still says 21.
INSTANTIATE_TEST_SUITE_P(Cases, RatingBarRowFill,
                         ::testing::Values(RowCase{"Seen", 12, 11, "rating_bar_11", "11"},
                                           RowCase{"TrueZeroIsTheEmptyBar", 0, 0, "rating_bar_bg", "0"},
                                           RowCase{"TrueOneSeenAsZero", 1, 0, "rating_bar_00", "0"},
                                           RowCase{"TwentyOneOverAFullBar", 20, 21, "rating_bar_20", "21"},
                                           RowCase{"Full", 20, 20, "rating_bar_20", "20"}),
                         PrintedParamName());

TEST(RatingBarRow, AFilledRowChangesItsBarOnlyForAnotherPicture)
{
    QWidget screen;
    const RatingBarRow::Style style = RatingBarRow::Style::ForSkin(QStringLiteral("/skin/"));
    RatingBarRow row(&screen, QStringLiteral("Group"), 1, style);
    row.Fill(QStringLiteral("A"), 5, 5);
    const QString before = row.Bar()->styleSheet();
    // The true value moves from 5 to 6 but he is still seen as 5, so the style sheet must stay the
    // same.
    row.Fill(QStringLiteral("A"), 6, 5);
    EXPECT_EQ(row.Bar()->styleSheet(), before);
    row.Fill(QStringLiteral("A"), 0, 0);
    EXPECT_TRUE(row.Bar()->styleSheet().contains(QStringLiteral("rating_bar_bg.png")));
    // Coming back from the empty bar must restore exactly the earlier style sheet.
    row.Fill(QStringLiteral("A"), 5, 5);
    EXPECT_EQ(row.Bar()->styleSheet(), before);
}
} // namespace rating_bar_row_test
