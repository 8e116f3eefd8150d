// Logos drawn from the user's templates for clubs and leagues without one.
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace
{
// Points the folder list and the global store at a temporary tree for the length of one test. A
// test writes templates to cust/logo_templates, has m_Store make logos from them and reads the
// results back under saves/Logo.lg/graphics.
class DATABASELogos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Dir.path();
        g_FolderList = QStringList{root, root, root, root, root + "/cust", root + "/saves"};
        QDir().mkpath(Templates());
        // The folder bears the store's name, "Logo", with ".lg" after it; Output() relies on the
        // same path. It and the folder list stand before SetupGameFolder is called.
        QDir().mkpath(root + "/saves/Logo.lg");
        m_OldStore = g_pDatabase;
        g_pDatabase = &m_Store;
        m_Store.SetupGameFolder();
    }
    // GoogleTest also runs this after a failed ASSERT, so draws a test left in the script do not
    // reach the next one. The global pointer has to go back here, because m_Store dies with the
    // fixture and would leave it dangling.
    void TearDown() override
    {
        g_Random.ClearScript();
        g_pDatabase = m_OldStore;
        g_FolderList = m_OldFolders;
    }
    QString Templates() const { return m_Dir.path() + "/cust/logo_templates"; }
    QString Output(const char* folder) const { return m_Dir.path() + "/saves/Logo.lg/graphics/" + folder; }

    // Layer A covers the whole square in mid grey, layer B only its left half.
    void WriteTemplate(const QString& kind, int number)
    {
        QImage a(150, 150, QImage::Format_ARGB32);
        a.fill(QColor(128, 128, 128));
        QImage b(150, 150, QImage::Format_ARGB32);
        b.fill(Qt::transparent);
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 75; ++x)
                b.setPixel(x, y, qRgb(100, 100, 100));
        // The three zeros are fixed, so a number of one digit gives four digits: club template 5
        // becomes team_logo_0005_A.png and team_logo_0005_B.png.
        const QString stem = QStringLiteral("%1/%2_000%3").arg(Templates(), kind).arg(number);
        ASSERT_TRUE(a.save(stem + "_A.png"));
        ASSERT_TRUE(b.save(stem + "_B.png"));
    }

    // Members are destroyed in reverse order, so the store goes first, then the world, and the
    // directory is removed last.
    QTemporaryDir m_Dir;
    TestWorld m_World;
    DATABASE m_Store{QStringLiteral("Logo")};

private:
    QStringList m_OldFolders;
    DATABASE* m_OldStore = nullptr;
};
} // namespace

TEST_F(DATABASELogos, ClubLogoTintsTheSecondLayerWithTheSecondaryColour)
{
    for (int n = 1; n <= 9; ++n)
        WriteTemplate("team_logo", n);
    // A club logo also needs the first league template; MissingTemplatesWriteNothing shows the
    // refusal without it.
    WriteTemplate("league_logo", 1);
    struct Case
    {
        const char* name;
        QColor secondary;
        double draw;
        QColor left;
    };
    // The left colours agree with lifting layer B's grey of 100 towards white by the club's
    // colour: a channel of 200 gives 100 + 200 * 155 / 255 = 222 rounded, a channel of 0 stays
    // 100. White would come out as 255 and vanish against the white layer A, so that row expects
    // the plain grey instead.
    const Case cases[] = {
        {"red club", QColor(200, 0, 0), 0.0, QColor(222, 100, 100)},
        {"white club in grey", QColor(255, 255, 255), 0.5, QColor(100, 100, 100)},
        {"the top draw takes the last template", QColor(0, 0, 200), 1.0, QColor(100, 100, 222)},
    };
    for (const Case& c : cases)
    {
        CTeam* team = m_World.AddTeam();
        // The world grows with each case, so the names run Club 1, Club 2, Club 3. Each case thus
        // writes its own file and cannot pass on the logo of the one before.
        team->m_sName = QStringLiteral("Club %1").arg(g_Teams.size());
        team->m_cSecondary = c.secondary;
        // The nine templates look alike, so the picture does not tell which one was picked. A draw
        // of 1.0 still tests the range: scaled to nine and counted from 1 it would ask for number
        // 10, which has no file.
        g_Random.ScriptReals({c.draw});
        ASSERT_TRUE(m_Store.CreateTeamLogo(team)) << c.name;
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.name;
        QImage logo(Output("logo_teams") + "/" + team->GetLogoFileName(true));
        ASSERT_FALSE(logo.isNull()) << c.name;
        EXPECT_EQ(logo.size(), QSize(150, 150)) << c.name;
        // Layer A in white shows where layer B does not cover it.
        EXPECT_EQ(QColor(logo.pixel(120, 20)), QColor(Qt::white)) << c.name;
        // x = 20 lies within the columns 0 to 74 that layer B covers, x = 120 outside them.
        EXPECT_EQ(QColor(logo.pixel(20, 20)), c.left) << c.name;
        // The club finds its logo again by the same name.
        EXPECT_TRUE(team->LoadLogo()) << c.name;
    }
}

TEST_F(DATABASELogos, ClubNamesBecomeSafeFileNames)
{
    WriteTemplate("team_logo", 5);
    WriteTemplate("league_logo", 1);
    CTeam* team = m_World.AddTeam();
    team->m_sName = QStringLiteral("St. John's/../Maple");
    // Template 5 is the one club template on disk, so a draw of 0.5 must land on the middle of the
    // nine or no logo is made.
    g_Random.ScriptReals({0.5});
    ASSERT_TRUE(m_Store.CreateTeamLogo(team));
    const QStringList files = QDir(Output("logo_teams")).entryList(QDir::Files);
    // A slash left in the name would be read as a folder, and the logo would miss this folder or
    // get another name.
    ASSERT_EQ(files.size(), 1);
    EXPECT_FALSE(files.first().contains('\''));
    EXPECT_FALSE(files.first().contains('/'));
    EXPECT_EQ(files.first(), files.first().toLower());
    // The listing does not descend, so it looks for files lying directly in saves, beside Logo.lg.
    EXPECT_TRUE(QDir(m_Dir.path() + "/saves").entryList(QDir::Files).isEmpty());
}

TEST_F(DATABASELogos, MissingTemplatesWriteNothing)
{
    for (int n = 1; n <= 9; ++n)
        WriteTemplate("team_logo", n);
    CTeam* team = m_World.AddTeam();
    team->m_sName = QStringLiteral("Lonely");
    // Without the test layer of the first league template no club logo is made.
    EXPECT_FALSE(m_Store.CreateTeamLogo(team));
    // The folder may have been made before the refusal; a missing folder and an empty one both
    // pass.
    EXPECT_FALSE(QDir(Output("logo_teams")).exists() &&
                 !QDir(Output("logo_teams")).entryList(QDir::Files).isEmpty());
    CLeague* league = m_World.AddLeague();
    league->m_sName = QStringLiteral("Lonely League");
    // There is no league template at all, so the call must fail whatever number this draw gives.
    // TearDown clears the draw should it be left over.
    g_Random.ScriptReals({0.2});
    EXPECT_FALSE(m_Store.CreateLeagueLogo(league));
}

TEST_F(DATABASELogos, LeagueLogoInGrey)
{
    WriteTemplate("league_logo", 1);
    WriteTemplate("league_logo", 2);
    CLeague* league = m_World.AddLeague();
    league->m_sName = QStringLiteral("Coastal League");
    // The top draw must stay within the two templates written here; a number 3 would have no file.
    g_Random.ScriptReals({1.0});
    ASSERT_TRUE(m_Store.CreateLeagueLogo(league));
    QImage logo(Output("logo_leagues") + "/" + league->GetLogoFileStem(true));
    ASSERT_FALSE(logo.isNull());
    // A league's layer B keeps its own grey of 100, without a tint.
    EXPECT_EQ(QColor(logo.pixel(20, 20)), QColor(100, 100, 100));
    EXPECT_TRUE(league->LoadLogo());
}

// The templates the game ships: a club made in a game gets a crest of its
// colour from them, with no draw of the game's dice when the new world is
// finished.
TEST_F(DATABASELogos, TheShippedTemplatesGiveEveryClubWithoutACrestOne)
{
    const QDir shipped(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/logo_templates"));
    const QStringList layers = shipped.entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(layers.size(), 22) << "nine club and two league templates of two layers each";
    for (const QString& layer : layers)
        ASSERT_TRUE(QFile::copy(shipped.filePath(layer), Templates() + "/" + layer)) << layer.toStdString();
    CLeague* league = m_World.AddLeague();
    league->m_sName = QStringLiteral("Fjord League");
    for (const QColor colour : {QColor(200, 20, 30), QColor(20, 60, 180)})
    {
        CTeam* team = m_World.AddTeam(league);
        team->m_sName = QStringLiteral("Club %1").arg(g_Teams.size());
        team->m_cSecondary = colour;
    }
    g_Random.ScriptReals({});
    // Two clubs and their league, none of which has a logo yet.
    EXPECT_EQ(m_Store.CreateMissingLogos(), 3);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    for (CTeam* team : g_Teams)
    {
        ASSERT_TRUE(team->LoadLogo()) << team->m_sName.toStdString();
        // The crest's rim wears the club's second colour somewhere.
        const QImage logo = team->GetLogo();
        bool tinted = false;
        // QColor made from a pixel drops the alpha, so it is checked apart; otherwise a
        // transparent pixel with the same red, green and blue would count as tinted. Both loops
        // end at the first match.
        for (int y = 0; y < logo.height() && !tinted; ++y)
            for (int x = 0; x < logo.width() && !tinted; ++x)
                tinted = QColor(logo.pixel(x, y)) == team->m_cSecondary && qAlpha(logo.pixel(x, y)) == 255;
        EXPECT_TRUE(tinted) << team->m_sName.toStdString();
    }
    EXPECT_TRUE(league->LoadLogo());
    // A second pass has nothing left to do.
    EXPECT_EQ(m_Store.CreateMissingLogos(), 0);
}

TEST_F(DATABASELogos, ARenamedClubKeepsItsCrestAndItsSeasonCrests)
{
    CTeam* team = m_World.AddTeam();
    team->m_sName = QStringLiteral("Harbour");
    team->m_sNickname = QStringLiteral("Gulls");
    // No logo has been made in this test, and QImage::save does not create folders.
    QDir().mkpath(Output("logo_teams"));
    // The file name follows the club's name, so the old one must be fetched before the renaming
    // below.
    const QString old = team->GetLogoFileName(false);
    QImage crest(20, 20, QImage::Format_ARGB32);
    crest.fill(Qt::red);
    ASSERT_TRUE(crest.save(Output("logo_teams") + "/" + old + ".png"));
    ASSERT_TRUE(crest.save(Output("logo_teams") + "/" + old + "_2015.png"));
    // After the old name comes a blank here, not the dot of the crest itself or the underscore and
    // year of a season crest. Matching on the beginning of the name alone would take this file
    // too.
    ASSERT_TRUE(crest.save(Output("logo_teams") + "/" + old + " reserves.png"));
    team->m_sName = QStringLiteral("Seaport");
    // Called once the club bears its new name: the old file name is passed in, the new one comes
    // from the club.
    EXPECT_TRUE(m_Store.KeepTeamLogo(old, *team));
    const QString now = team->GetLogoFileName(false);
    EXPECT_TRUE(QFileInfo::exists(Output("logo_teams") + "/" + now + ".png"));
    EXPECT_TRUE(QFileInfo::exists(Output("logo_teams") + "/" + now + "_2015.png"));
    // Another club's crest that merely begins with the old name stays.
    EXPECT_TRUE(QFileInfo::exists(Output("logo_teams") + "/" + old + " reserves.png"));
    EXPECT_TRUE(team->LoadLogo());
    // Old and new name are now the same, so nothing is carried over and the answer is false.
    EXPECT_FALSE(m_Store.KeepTeamLogo(now, *team));
}
