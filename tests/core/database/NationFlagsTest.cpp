#include "tools/nation_flags/NationFlags.h"
#include "core/database/CNation.h"
#include "core/database/RecordLists.h"
#include "support/TestWorld.h"
#include "tools/world/ShippedWorld.h"
#include "tools/world/ShippedWorldPlaces.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <cstdlib>

// The shipped nation flags: every nation of the shipped world finds its flag
// where the game looks for it, and the flags are the drawings of their designs.
namespace
{
// The installation's data, laid out as the player's data folder is.
QString InstalledData()
{
    return QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data");
}

int ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}
} // namespace

TEST(NationFlags, EveryShippedNationHasACodeAndAFlagFileOfItsOwn)
{
    // A nation left without a code would be shown under the first letters of
    // its name, which several nations share.
    for (const ShippedNation& shape : ShippedNations())
        EXPECT_NE(shape.abbreviation, nullptr) << shape.name;

    TestWorld world;
    BuildShippedGeography();
    ASSERT_FALSE(g_Nations.empty());
    const QRegularExpression code(QStringLiteral("^[A-Z]{3}$"));
    QHash<QString, QString> codes; // abbreviation -> the nation that has it
    QHash<QString, QString> files; // flag file name -> the nation that has it
    for (const CNation* nation : g_Nations)
    {
        SCOPED_TRACE(nation->m_sName.toStdString());
        const QString abbreviation = nation->m_sAbbreviation;
        EXPECT_TRUE(code.match(abbreviation).hasMatch()) << abbreviation.toStdString();
        EXPECT_FALSE(codes.contains(abbreviation))
            << abbreviation.toStdString() << " is " << codes.value(abbreviation).toStdString() << "'s too";
        codes.insert(abbreviation, nation->m_sName);
        // The file is named by the code as it stands: no code is a name the
        // file system keeps for a device.
        const QString file = nation->FlagFileName();
        EXPECT_EQ(file, abbreviation.toLower() + QStringLiteral(".png"));
        EXPECT_FALSE(files.contains(file))
            << file.toStdString() << " is " << files.value(file).toStdString() << "'s too";
        files.insert(file, nation->m_sName);
    }
}

namespace
{
// The same design drawn on another machine may blend an antialiased edge a
// shade differently; a changed design moves whole areas of colour.
bool DrawnAlike(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
        {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            for (int shift : {0, 8, 16, 24})
                if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > 6)
                    return false;
        }
    return true;
}
} // namespace

TEST(NationFlags, EveryShippedNationLoadsAFlagOfItsOwn)
{
    TestWorld world;
    BuildShippedGeography();
    ASSERT_FALSE(g_Nations.empty());
    QSet<QString> named;
    for (CNation* nation : g_Nations)
    {
        SCOPED_TRACE(nation->m_sName.toStdString());
        QString error;
        const QImage drawn = DrawNationFlag(nation->m_sName, &error);
        EXPECT_FALSE(drawn.isNull()) << error.toStdString();
        ASSERT_TRUE(nation->LoadFlag(InstalledData())) << nation->FlagFileName().toStdString();
        const QImage flag = nation->GetFlag().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(flag.size(), QSize(kNationFlagWidth, kNationFlagHeight));
        EXPECT_GT(ColourCount(flag), 1);
        EXPECT_TRUE(DrawnAlike(flag, drawn))
            << "the shipped flag is older than its design; draw the flags again";
        named.insert(nation->FlagFileName());
    }
    // No flag lies there that no nation names.
    const QStringList files = QDir(InstalledData() + QStringLiteral("/database/nation_flags"))
                                  .entryList({QStringLiteral("*.png")}, QDir::Files);
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), named);
}

TEST(NationFlags, DesignsPutTheirColoursInPlace)
{
    const struct Case
    {
        const char* nation;
        int x, y;
        QRgb colour;
    } cases[] = {
        {"Sweden", 8, 8, 0xFFFECC00},              // the crossing of the yellow cross
        {"Sweden", 0, 0, 0xFF006AA7},              // the blue of the hoist's upper corner
        {"Sweden", 23, 15, 0xFF006AA7},            // and of the fly's lower corner
        {"Finland", 23, 8, 0xFF003580},            // the cross reaches the fly
        {"Canada", 0, 8, 0xFFD52B1E},              // the red bar at the hoist
        {"Canada", 7, 1, 0xFFFFFFFF},              // the white middle, clear of the leaf
        {"Canada", 12, 8, 0xFFD52B1E},             // the leaf
        {"The United States", 0, 0, 0xFF3C3B6E},   // the blue canton
        {"The United States", 1, 1, 0xFFFFFFFF},   // a star in it
        {"The United States", 23, 15, 0xFFB22234}, // the red stripe at the foot
        {"Czech Republic", 1, 8, 0xFF11457E},      // the blue triangle at the hoist
        {"Czech Republic", 23, 0, 0xFFFFFFFF},     // white above
        {"Czech Republic", 23, 15, 0xFFD7141A},    // red below
        {"Switzerland", 12, 8, 0xFFFFFFFF},        // the white cross
        {"Switzerland", 12, 1, 0xFFDA291C},        // red beyond its arm
        {"Japan", 12, 8, 0xFFBC002D},              // the red disc
        {"Japan", 1, 1, 0xFFFFFFFF},
        {"Nepal", 23, 2, 0x00000000},      // the pennants leave the fly clear
        {"Cape Verde", 9, 5, 0xFFFFD100},  // the top star of the ring, left of the middle
        {"Cape Verde", 14, 2, 0xFF003893}, // the blue above, clear of any star
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nation << " at " << c.x << "," << c.y);
        const QImage flag = DrawNationFlag(QString::fromLatin1(c.nation));
        ASSERT_FALSE(flag.isNull());
        EXPECT_EQ(QString::number(flag.pixel(c.x, c.y), 16), QString::number(c.colour, 16));
    }
}

TEST(NationFlags, ADesignThatCannotBeReadDrawsNothingAndSaysWhy)
{
    const struct Case
    {
        const char* design;
        const char* reason;
    } cases[] = {
        {"", "no layer"},
        {"h", "stripes are missing"},
        {"h red", "\"red\" is no stripe"},
        {"h white:0 black", "\"white:0\" is no stripe"},
        {"h white; wave white", "\"wave\" is no layer"},
        {"h white; disc 12345G 0.3", "\"12345G\" is no colour"},
        {"h white; disc black", "a value is missing"},
        {"h white; tri black 0.5 0.2", "\"0.2\" is one value too many"},
        {"h white; poly black 0 0 1 1", "three corners"},
        {"split | white black", "/ or \\"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.design);
        QString error;
        EXPECT_TRUE(DrawFlagDesign(QString::fromLatin1(c.design), &error).isNull());
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.reason))) << error.toStdString();
    }
    QString error;
    EXPECT_TRUE(DrawNationFlag(QStringLiteral("Atlantis"), &error).isNull());
    EXPECT_TRUE(error.contains(QLatin1String("Atlantis")));
}
