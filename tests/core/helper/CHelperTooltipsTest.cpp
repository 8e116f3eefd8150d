/*
 * Checks the long names the helper gives for column headings, first over a table of source texts
 * and then with a translator installed. The helper matches a heading against the translated short
 * form and answers with the translated long one. The second test therefore changes translator and
 * language setting together, and goes back to the first language at the end.
 */
#include "core/helper/HelperTestSupport.h"

#include <QCoreApplication>
#include <QTranslator>

using CHelperTooltips = HelperTest;

TEST_F(CHelperTooltips, ColumnTooltips)
{
    // A heading must match exactly, with case, dots and blanks: "CON." and "CON" are two different
    // columns, and " NAME" is unknown. Several headings may share one long name. An unknown or
    // empty heading gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"NAME", "Name"},
        {"Name", ""},
        {"name", ""},
        {"CON.", "Contracted To"},
        {"CON", "Conditioning"},
        {"ST.", "Status"},
        {"STATUS", "Status"},
        {"TOIES", "Time On Ice Even Strength"},
        {"EV", "Time On Ice Even Strength"},
        {"TOIPP", "Time On Ice Powerplay"},
        {"PP", "Time On Ice Powerplay"},
        {"TOISH", "Time On Ice Shorthanded"},
        {"SH", "Time On Ice Shorthanded"},
        {"EV. ABILITY", "Evaluate Player Abilities"},
        {"Evaluate Ability", "Evaluate Player Abilities"},
        {"EV. POTENTIAL", "Evaluate Player Potential"},
        {"Evaluate Potential", "Evaluate Player Potential"},
        {"Shifts", "Shifts"},
        {"Hits", "Hits"},
        {"Stars", "Stars"},
        {"Date", "Date"},
        {"Injury Status", "Injury Status"},
        {"SHIFTS", ""},
        {"HITS", ""},
        {"Training", ""},
        {"SRA", "Shhoting Range"},
        {"H", "Hits"},
        {"U", "Player's development is slowed because he is unhappy with the team."},
        {"C", "This level of competition does not present a serious challenge to the player, limiting his "
              "development."},
        {"T", "The coaching staff's poor teaching skills are restricting the player's development."},
        {"GMEN", "Goalie Mental Toughness"},
        {"GSHO", ""},
        {"", ""},
        {" NAME", ""},
        {"NAME ", ""},
    };
    for (const auto& [heading, longName] : cases)
        EXPECT_EQ(m_Helper.GetColumnTooltip(heading), longName) << heading;
}

namespace
{
// A translation of two table entries, as a German translation file would give.
class FakeGermanTranslator : public QTranslator
{
public:
    // The context is ignored, so the two texts are translated wherever they are asked for.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (qstrcmp(source, "GP") == 0)
            return QStringLiteral("SP");
        if (qstrcmp(source, "Games Played") == 0)
            return QStringLiteral("Spiele");
        // A null string tells Qt that there is no translation, and the source text is used
        // instead.
        return QString();
    }
    // The base class calls itself empty until a file is loaded; this one answers from code.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST_F(CHelperTooltips, ColumnTooltipsAreComparedWithTheTranslatedHeadings)
{
    EXPECT_EQ(m_Helper.GetColumnTooltip("GP"), "Games Played");

    FakeGermanTranslator german;
    QCoreApplication::installTranslator(&german);
    m_Settings.m_iLanguage = 1;
    EXPECT_EQ(m_Helper.GetColumnTooltip("SP"), "Spiele");
    EXPECT_EQ(m_Helper.GetColumnTooltip("GP"), "");
    // Neither text of this entry is translated, so heading and long name both stay as in the
    // source.
    EXPECT_EQ(m_Helper.GetColumnTooltip("PIM"), "Penalty Minutes");
    QCoreApplication::removeTranslator(&german);

    // The way back is tested as well: headings kept from the translated run would still answer to
    // "SP" and not to "GP".
    m_Settings.m_iLanguage = 0;
    EXPECT_EQ(m_Helper.GetColumnTooltip("GP"), "Games Played");
}
