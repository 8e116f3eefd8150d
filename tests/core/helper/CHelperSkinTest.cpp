/*
 * Runs the helper's skin look-ups against a temporary data folder, so that a test decides which
 * pictures exist. The fixture swaps the global folder table for one that points there and puts the
 * old table back afterwards. The tests choose a skin through the shared settings, write small PNG
 * files into the default skin and ask the helper for paths, pixmaps or a recoloured image. The
 * last test leaves the temporary folder aside and checks the pictures in the source tree.
 */
#include "core/database/GlobalState.h"
#include "core/helper/HelperTestSupport.h"
#include "core/team/CTeam.h"

#include <QDir>
#include <QTemporaryDir>

namespace
{
// A data folder of its own with a default skin, entered as the folder table's
// data entry for the test.
class CHelperSkin : public HelperTest
{
protected:
    // The old table has to be saved before it is replaced. The data folder is the second entry,
    // index 1, so the order of the two paths matters. Of the skins, just the default one gets
    // folders.
    void SetUp() override
    {
        HelperTest::SetUp();
        m_SavedFolders = g_FolderList;
        m_Data = m_Dir.path() + QStringLiteral("/data");
        QDir().mkpath(m_Data + QStringLiteral("/skins/default/game"));
        QDir().mkpath(m_Data + QStringLiteral("/skins/default/icons"));
        g_FolderList = {m_Dir.path(), m_Data};
    }
    void TearDown() override
    {
        // The table is restored while m_Dir still exists; the folder itself is deleted with the
        // fixture, after this method.
        g_FolderList = m_SavedFolders;
        HelperTest::TearDown();
    }

    QTemporaryDir m_Dir;
    QString m_Data;
    QStringList m_SavedFolders;
};

TEST_F(CHelperSkin, ScreenObjectNameByWidth)
{
    // The steps lie at 1280 and 1900, and a width equal to a step already takes the name with that
    // number: 1279 stays plain, 1280 does not.
    struct Case
    {
        int width;
        const char* expected;
    } const cases[] = {
        {1024, "HomeScreen"},     {1279, "HomeScreen"},     {1280, "HomeScreen1280"},
        {1899, "HomeScreen1280"}, {1900, "HomeScreen1900"}, {2560, "HomeScreen1900"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHelper::GetScreenObjectNameForWidth(c.width), QLatin1String(c.expected)) << c.width;
    EXPECT_EQ(m_Helper.GetGameScreenObjectName(), QStringLiteral("GameScreen"));
}

TEST_F(CHelperSkin, SkinPathTakesOnlyAPlainFolderName)
{
    // No folder is made for "night", yet its path is expected, so a missing skin folder does not
    // lead back to the default one. An empty name or one that holds a path does.
    struct Case
    {
        const char* name;
        const char* skin;
        const char* folder;
    } const cases[] = {
        {"the default skin", "default", "default"}, {"another skin", "night", "night"},
        {"an empty name", "", "default"},           {"a way up and out", "../../etc", "default"},
        {"a sub-folder", "night/blue", "default"},  {"a back-slash path", "..\\night", "default"},
    };
    for (const Case& c : cases)
    {
        m_Settings.m_sSkinName = QString::fromUtf8(c.skin);
        EXPECT_EQ(m_Helper.GetSkinPath(), m_Data + QStringLiteral("/skins/") + QLatin1String(c.folder) + "/")
            << c.name;
    }
}

TEST_F(CHelperSkin, StarAndDressedPicturesComeFromTheSkinsIcons)
{
    // Asked before the files are written: a missing picture gives a null pixmap, and the later
    // calls on the same helper show that the miss is not remembered.
    EXPECT_TRUE(m_Helper.GetStarPixmap(true).isNull());
    EXPECT_TRUE(m_Helper.GetDressedIconPixmap().isNull());
    // Three different sizes let the width alone tell which file was loaded.
    QImage gold(4, 4, QImage::Format_ARGB32), silver(6, 6, QImage::Format_ARGB32),
        dressed(8, 8, QImage::Format_ARGB32);
    gold.fill(Qt::yellow);
    silver.fill(Qt::gray);
    dressed.fill(Qt::green);
    const QString icons = m_Data + QStringLiteral("/skins/default/icons/");
    ASSERT_TRUE(gold.save(icons + QStringLiteral("star_gold.png")));
    ASSERT_TRUE(silver.save(icons + QStringLiteral("star_silver.png")));
    ASSERT_TRUE(dressed.save(icons + QStringLiteral("icon_dressed.png")));
    EXPECT_EQ(m_Helper.GetStarPixmap(true).width(), 4);
    EXPECT_EQ(m_Helper.GetStarPixmap(false).width(), 6);
    EXPECT_EQ(m_Helper.GetDressedIconPixmap().width(), 8);
}

TEST_F(CHelperSkin, ActiveZoneTakesTheClubColourAndDropsTheBlack)
{
    EXPECT_TRUE(m_Helper.GetActiveZoneImage(nullptr).isNull()) << "no picture, no image";

    QImage zone(4, 1, QImage::Format_ARGB32);
    zone.setPixel(0, 0, qRgba(0, 0, 0, 255));       // black: the rink shows through
    zone.setPixel(1, 0, qRgba(255, 255, 255, 255)); // the zone
    zone.setPixel(2, 0, qRgba(1, 0, 0, 255));       // nearly black is still the zone
    zone.setPixel(3, 0, qRgba(0, 0, 0, 0));         // transparent black
    // PNG is lossless, which the nearly black pixel depends on: its red of 1 must not become 0 on
    // the way through the file.
    ASSERT_TRUE(zone.save(m_Data + QStringLiteral("/skins/default/game/active_zone.png")));

    // Another skin chosen: the default skin's picture is used all the same.
    m_Settings.m_sSkinName = QStringLiteral("night");
    CTeam club;
    club.m_cPrimary = QColor(0x12, 0x34, 0x56);
    struct Case
    {
        const char* name;
        const CTeam* team;
        QRgb zoneColour;
    } const cases[] = {
        {"a club's primary colour", &club, qRgba(0x12, 0x34, 0x56, 255)},
        {"grey without a club", nullptr, qRgba(0xA3, 0xA3, 0xA3, 255)},
    };
    for (const Case& c : cases)
    {
        const QImage image = m_Helper.GetActiveZoneImage(c.team);
        // A wrong size ends the test here, before pixels outside the image are read.
        ASSERT_EQ(image.size(), QSize(4, 1)) << c.name;
        EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0)) << c.name;
        EXPECT_EQ(image.pixel(1, 0), c.zoneColour) << c.name;
        EXPECT_EQ(image.pixel(2, 0), c.zoneColour) << c.name;
        EXPECT_EQ(qAlpha(image.pixel(3, 0)), 0) << c.name;
    }
}

TEST_F(CHelperSkin, TheShippedSkinHasEveryPictureTheGameAsksFor)
{
    const QString skin = QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default/");
    QStringList pictures = {
        QStringLiteral("icons/star_gold.png"),      QStringLiteral("icons/star_silver.png"),
        QStringLiteral("icons/star_half_gold.png"), QStringLiteral("icons/star_half_silver.png"),
        QStringLiteral("icons/icon_dressed.png"),   QStringLiteral("game/active_zone.png")};
    // Ratings 0 to 20 add 21 bar pictures. The names come from the helper, so a change of its
    // naming is checked against the files too.
    for (int rating = 0; rating <= 20; ++rating)
        pictures << QStringLiteral("icons/%1.png").arg(m_Helper.GetRatingBarImageName(rating));
    for (const QString& picture : pictures)
        EXPECT_FALSE(QImage(skin + picture).isNull()) << picture.toStdString();
    // The zone must have some of each: black to drop and a shape to colour.
    QImage zone(skin + QStringLiteral("game/active_zone.png"));
    // Changes the loaded image in place. The top left corner has to be pure black in the file, and
    // the middle of the bottom row must belong to the shape.
    CHelper::RecolourActiveZone(zone, Qt::red);
    EXPECT_EQ(qAlpha(zone.pixel(0, 0)), 0);
    EXPECT_EQ(zone.pixel(zone.width() / 2, zone.height() - 1), QColor(Qt::red).rgb());
}
} // namespace
