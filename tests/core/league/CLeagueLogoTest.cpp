/*
 * Checks how a league finds its logo on disk: the file name made from its name, the choice among
 * pictures of several seasons, and what remains when nothing loads. The fixture points the global
 * saves folder and the open game at a temporary directory, and both are restored afterwards. Tests
 * write pictures of different widths, set the season and read the width of the logo that was
 * loaded.
 */
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "support/ClubTest.h"

#include <QImage>
#include <QTemporaryDir>

namespace
{
// An open game "Season Test" whose logo folder lies in a temporary saved-games
// folder; each picture is told apart by its width.
class CLeagueLogo : public ClubTest
{
protected:
    // The folder list is padded until the saves entry exists, since writing past the end of a list
    // is not allowed. The path is made before cd, because cd fails on a folder that does not
    // exist. The game's name plus ".lg" is the folder the league looks in.
    void SetUp() override
    {
        m_SavedFolders = g_FolderList;
        while (g_FolderList.size() <= DMPT_SAVES)
            g_FolderList << QString();
        g_FolderList[DMPT_SAVES] = m_Saves.path();
        m_pSavedStore = g_pDatabase;
        g_pDatabase = &m_Store;
        m_Logos = QDir(m_Saves.path());
        m_Logos.mkpath(QStringLiteral("Season Test.lg/graphics/logo_leagues"));
        m_Logos.cd(QStringLiteral("Season Test.lg/graphics/logo_leagues"));
        m_pLeague->SetName(QStringLiteral("A/B League's Cup"));
        m_pLeague->SetAbbreviation(QStringLiteral("ABL"));
    }
    void TearDown() override
    {
        g_pDatabase = m_pSavedStore;
        g_FolderList = m_SavedFolders;
        ClubTest::TearDown();
    }
    // A failed ASSERT leaves only this helper and the test goes on, so a picture that could not be
    // written may also show up as a wrong width later.
    void Picture(const QString& file, int width)
    {
        QImage picture(width, 4, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(m_Logos.filePath(file), "PNG")) << file.toStdString();
    }
    void Season(int year) { m_Date.World().m_iSeasonYear = year; }

    QTemporaryDir m_Saves;
    QDir m_Logos;
    DATABASE m_Store{QStringLiteral("Season Test")};
    DATABASE* m_pSavedStore = nullptr;
    QStringList m_SavedFolders;
};

TEST_F(CLeagueLogo, FileStemIsTheSafeLowerCaseName)
{
    EXPECT_EQ(m_pLeague->GetLogoFileStem(false), QStringLiteral("a-b leagues cup"));
    EXPECT_EQ(m_pLeague->GetLogoFileStem(true), QStringLiteral("a-b leagues cup.png"));
    // Slashes turn into dashes and the colon into an underscore. The expected name contains
    // neither a slash nor two dots in a row, so it names a file within the logo folder.
    m_pLeague->SetName(QStringLiteral("../../Top: League"));
    EXPECT_EQ(m_pLeague->GetLogoFileStem(true), QStringLiteral("-.-top_ league.png"));
}

TEST_F(CLeagueLogo, TheLatestSeasonPictureUpToTheSeason)
{
    Picture(QStringLiteral("a-b leagues cup_1975.png"), 75);
    Picture(QStringLiteral("a-b leagues cup_1990.png"), 90);
    Picture(QStringLiteral("a-b leagues cup.png"), 1);
    // The newest picture not later than the season wins, the season itself included: 1983 lies
    // between 1975 and 1990 and takes 75. Before the first dated picture, as in 1970, the undated
    // file is used.
    struct Case
    {
        int season;
        int width;
    } const cases[] = {{1975, 75}, {1983, 75}, {1990, 90}, {1995, 90}, {2013, 90}, {1970, 1}};
    for (const Case& c : cases)
    {
        Season(c.season);
        EXPECT_TRUE(m_pLeague->LoadLogo()) << c.season;
        EXPECT_EQ(m_pLeague->GetLogo().width(), c.width) << c.season;
    }
}

TEST_F(CLeagueLogo, SeasonReloadNeedsASeasonPicture)
{
    Picture(QStringLiteral("a-b leagues cup.png"), 1);
    Season(2013);
    EXPECT_TRUE(m_pLeague->LoadLogo());
    EXPECT_EQ(m_pLeague->GetLogo().width(), 1);
    // Only dated pictures count for a season reload, so the undated file yields false and the
    // present logo is kept. The 2012 picture qualifies for season 2013.
    EXPECT_FALSE(m_pLeague->ReloadSeasonLogo());
    EXPECT_EQ(m_pLeague->GetLogo().width(), 1) << "the logo stays";
    Picture(QStringLiteral("a-b leagues cup_2012.png"), 12);
    EXPECT_TRUE(m_pLeague->ReloadSeasonLogo());
    EXPECT_EQ(m_pLeague->GetLogo().width(), 12);
}

TEST_F(CLeagueLogo, OlderNamesStillLoad)
{
    // A logo generated under the abbreviation, as earlier versions named them.
    Picture(QStringLiteral("abl.png"), 3);
    EXPECT_TRUE(m_pLeague->LoadLogo());
    EXPECT_EQ(m_pLeague->GetLogo().width(), 3);
    // A name whose old form kept a trailing dot.
    m_pLeague->SetName(QStringLiteral("Old League."));
    // With the abbreviation emptied, abl.png, which is still in the folder, can no longer supply
    // the logo.
    m_pLeague->SetAbbreviation(QString());
    Picture(QStringLiteral("old league._2001.png"), 21);
    EXPECT_TRUE(m_pLeague->LoadLogo());
    EXPECT_EQ(m_pLeague->GetLogo().width(), 21);
}

TEST_F(CLeagueLogo, MissingPicturesLeaveNoLogo)
{
    Picture(QStringLiteral("a-b leagues cup.png"), 1);
    EXPECT_TRUE(m_pLeague->LoadLogo());
    m_Logos.remove(QStringLiteral("a-b leagues cup.png"));
    // Unlike a season reload, a failed LoadLogo drops the logo it had.
    EXPECT_FALSE(m_pLeague->LoadLogo());
    EXPECT_TRUE(m_pLeague->GetLogo().isNull());

    // A file that is no picture loads nothing either.
    QFile broken(m_Logos.filePath(QStringLiteral("a-b leagues cup.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_FALSE(m_pLeague->LoadLogo());

    g_pDatabase = nullptr;
    EXPECT_FALSE(m_pLeague->LoadLogo()) << "no game is open";
}
} // namespace
