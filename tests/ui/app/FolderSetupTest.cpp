/*
 * Builds small folder trees in a temporary place and checks which folders Setup::Make picks from
 * them, then what Setup::Install copies there. The fixture bears the name of the class under test,
 * so the tests reach that class through the alias Setup. The fixture's helpers write files below
 * one root and hand the same paths to Setup in an Input, so folder names have to agree between the
 * two. A test lays out its tree before it calls Make, because the plan depends on what lies on the
 * disk; Install then works from that plan. The last test needs no disk, as it fills a plan by
 * hand.
 */
#include "app/FolderSetup.h"
#include "core/database/GlobalState.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace folder_setup_test
{
using Setup = ::FolderSetup;
// A fixed time keeps the marker tests independent of the clock. Markers are dated whole days away
// from it, a distance that coarse file times can't blur.
const QDateTime kKeptTime(QDate(2014, 5, 1), QTime(12, 0));

// A temporary machine: an installation in "inst" with the program in
// "inst/bin", a working folder, a config folder and a documents folder.
class FolderSetup : public ::testing::Test
{
protected:
    QString Root() const { return m_pFolders->Root(); }
    QString Path(const QString& relative) const { return Root() + QLatin1Char('/') + relative; }
    // A new empty machine for the next case of a table.
    void Fresh()
    {
        // Assigning alone would build the new TestFolders while the old one still lived. The reset
        // ends the old one first.
        m_pFolders.reset();
        m_pFolders = std::make_unique<TestFolders>();
    }

    // Makes the missing parent folders, since opening a file doesn't create them, and replaces a
    // file already there. The default text "x\n" is what the installation test later expects in
    // copied files that were given no text of their own.
    void Write(const QString& relative, const QByteArray& text = "x\n")
    {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    // A marker file in the working folder, written a day before or after the
    // kept marker time.
    void Marker(const char* name, int daysAfterKept, const QByteArray& text = "[folders]\n\n")
    {
        Write(QStringLiteral("work/") + QLatin1String(name), text);
        QFile file(Path(QStringLiteral("work/") + QLatin1String(name)));
        // The time is set last, on the file reopened, because writing the text would date it to
        // now. ReadWrite keeps the text; WriteOnly alone would empty the file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(kKeptTime.addDays(daysAfterKept), QFileDevice::FileModificationTime));
    }

    // Only names the folders and creates none, so each test decides which of them exist. The kept
    // time goes in as the marker time: a marker written with 1 is newer than it, one with -1
    // older.
    Setup::Input Input(const QString& program = QStringLiteral("inst/bin")) const
    {
        Setup::Input input;
        input.programFolder = Path(program);
        input.workingFolder = Path(QStringLiteral("work"));
        input.configFolder = Path(QStringLiteral("config"));
        input.documentsFolder = Path(QStringLiteral("docs"));
        input.markerTime = kKeptTime;
        return input;
    }

    // The shipped data of a small installation.
    void ShipDefaultData()
    {
        // Gives the files that tests tell apart their own texts, so a copy can be distinguished
        // from a player's file. Everything goes to "inst/default_data"; "inst/data" stays without
        // a names.txt, so this alone doesn't count as installed data.
        const QString majors = QStringLiteral("inst/default_data/quickstart_games/Majors.quick/");
        Write(majors + QStringLiteral("teams.dat"), "shipped teams\n");
        Write(majors + QStringLiteral("graphics/logo_teams/wolves.png"), "shipped logo\n");
        Write(majors + QStringLiteral("graphics/player_pics/default_player_skater.png"), "shipped skater\n");
        Write(majors + QStringLiteral("graphics/.hidden"), "never copied\n");
        Write(QStringLiteral("inst/default_data/quickstart_games/OpeningDay.quick/teams.dat"));
        Write(QStringLiteral("inst/default_data/quickstart_games/Historical.quick/teams.dat"));
        Write(QStringLiteral("inst/default_data/database/names.txt"), "Lindqvist,1\n");
        Write(QStringLiteral("inst/default_data/database/nation_flags/fin.png"));
        Write(QStringLiteral("inst/default_data/text/english.xml"));
        Write(QStringLiteral("inst/default_data/saved_games/saved_games.dat"), "shipped list\n");
        QDir().mkpath(Path(QStringLiteral("inst/bin")));
        QDir().mkpath(Path(QStringLiteral("config")));
    }

    // A missing file reads the same as an empty one, which lets a table expect an empty QByteArray
    // for a file that must not be copied.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // GoogleTest makes a new fixture for each test, so every test starts with its own root. Fresh
    // is for a test that needs several.
    std::unique_ptr<TestFolders> m_pFolders = std::make_unique<TestFolders>();
};

TEST_F(FolderSetup, CasesOfTheFolderTable)
{
    using C = Setup::Case;
    const struct Case
    {
        const char* name;
        const char* program;       // the program's folder below the root
        const char* installedData; // where "database/names.txt" lies (";" between several), or null
        int defaultMarker;         // 0 none, else days after the kept time
        int customMarker;
        const char* pathsFile; // text of "paths.cfg", or null
        // Rows with two sources at once settle which one wins. A newer custom marker beats
        // paths.cfg, yet it counts for nothing beside a default marker, even an older one.
        C expectedCase;
        const char* user; // DMPT_USER below the root
        // Differs from the user folder where paths.cfg names the two apart or gives the user key
        // only; in the latter case this one stays at "inst/data".
        const char* cust;
        // True in just those rows whose expected user folder got no names.txt from installedData.
        // The paths.cfg row for "A" turns false once "A" is listed there too.
        bool firstStart;
    } cases[] = {
        {"portable install", "inst", "inst/data", 0, 0, nullptr, C::Regular, "inst/data", "inst/data", false},
        {"data one level up", "inst/bin", "inst/data", 0, 0, nullptr, C::Regular, "inst/data", "inst/data",
         false},
        {"data installed in the documents folder", "inst/bin",
         "docs/Tallowmere Dodivozaziru/Rimeholt 2014/data", 0, 0, nullptr, C::Regular,
         "docs/Tallowmere Dodivozaziru/Rimeholt 2014/data", "docs/Tallowmere Dodivozaziru/Rimeholt 2014/data",
         false},
        {"newer default marker", "inst/bin", "inst/data", 1, 0, nullptr, C::DefaultMarker,
         "docs/Tallowmere Dodivozaziru/Rimeholt 2014/data", "docs/Tallowmere Dodivozaziru/Rimeholt 2014/data",
         true},
        {"older default marker", "inst/bin", "inst/data", -1, 0, nullptr, C::Regular, "inst/data",
         "inst/data", false},
        {"custom marker ignored beside a default marker", "inst/bin", "inst/data", -1, 1, nullptr, C::Regular,
         "inst/data", "inst/data", false},
        {"newer custom marker", "inst/bin", "inst/data", 0, 1, nullptr, C::CustomMarker, "work/data",
         "work/data", true},
        {"paths.cfg with both keys", "inst/bin", "inst/data", 0, 0,
         "path_user_data\n  %1/A  \npath_cust_data\n%1/B\n", C::PathsFile, "A", "B", true},
        {"paths.cfg with the user key only", "inst/bin", "inst/data", 0, 0, "path_user_data\n%1/A\n",
         C::PathsFile, "A", "inst/data", true},
        {"paths.cfg with a key on its last line", "inst/bin", "inst/data", 0, 0,
         "path_user_data\n%1/A\npath_cust_data", C::PathsFile, "A", "inst/data", true},
        {"paths.cfg naming a relative folder", "inst/bin", "inst/data", 0, 0, "path_user_data\nGames/A\n",
         C::PathsFile, "inst/data", "inst/data", false},
        {"paths.cfg naming an installed folder", "inst/bin", "inst/data;A", 0, 0, "path_user_data\n%1/A\n",
         C::PathsFile, "A", "inst/data", false},
        {"paths.cfg beside a newer marker", "inst/bin", "inst/data", 0, 1, "path_user_data\n%1/A\n",
         C::CustomMarker, "work/data", "work/data", true},
        {"no installation data", "inst/bin", nullptr, 0, 0, nullptr, C::WorkingFolder, "work/data",
         "work/data", true},
        {"no installation data, default marker naming no folder", "inst/bin", nullptr, 1, 0, nullptr,
         C::NamedFolder, "docs/Tallowmere Dodivozaziru/Rimeholt 2014/data",
         "docs/Tallowmere Dodivozaziru/Rimeholt 2014/data", true},
    };
    for (const Case& c : cases)
    {
        // Make creates folders, and rows leave names.txt files behind, so a shared root would let
        // one row's data decide the next row's case.
        Fresh();
        QDir().mkpath(Path(QLatin1String(c.program)));
        QDir().mkpath(Path(QStringLiteral("work")));
        QDir().mkpath(Path(QStringLiteral("config")));
        if (c.installedData)
        {
            // "inst/data;A" gives two installed folders, each with its own database/names.txt.
            for (const QString& folder : QString::fromLatin1(c.installedData).split(QLatin1Char(';')))
                Write(folder + QStringLiteral("/database/names.txt"));
        }
        // Zero writes no file at all, while -1 counts as set and writes one dated 30 April 2014.
        if (c.defaultMarker)
            Marker("default_folders.ini", c.defaultMarker);
        if (c.customMarker)
            Marker("custom_folders.ini", c.customMarker);
        // A single arg call fills every %1, so both keys of a file get the root. The row with the
        // relative folder has no %1 and keeps its text as it is.
        if (c.pathsFile)
            Write(QStringLiteral("config/paths.cfg"), QString::fromLatin1(c.pathsFile).arg(Root()).toUtf8());

        const Setup::Plan plan = Setup::Make(Input(QLatin1String(c.program)));
        // The lookups by DMPT index below need all six entries, so a wrong count ends the whole
        // test. The other checks let the remaining rows run.
        ASSERT_EQ(plan.entries.size(), 6) << c.name;
        EXPECT_EQ(plan.folderCase, c.expectedCase) << c.name;
        EXPECT_EQ(plan.firstStart, c.firstStart) << c.name;
        // Cuts off the root and the slash after it: with the root "/tmp/t", "/tmp/t/inst/data"
        // becomes "inst/data".
        auto below = [this](const QString& path) { return path.mid(Root().size() + 1).toStdString(); };
        EXPECT_EQ(below(plan.entries.at(DMPT_APP)), c.program) << c.name;
        EXPECT_EQ(below(plan.entries.at(DMPT_CONFIG)), "config") << c.name;
        EXPECT_EQ(below(plan.entries.at(DMPT_USER)), c.user) << c.name;
        EXPECT_EQ(below(plan.entries.at(DMPT_CUST)), c.cust) << c.name;
        // Saves follow the user folder and not the custom one: with the user key only, they belong
        // in "A/saved_games" although the custom folder is "inst/data".
        EXPECT_EQ(below(plan.entries.at(DMPT_SAVES)), std::string(c.user) + "/saved_games") << c.name;
        // Install isn't called here, so folders the row didn't lay out, such as "work/data", must
        // come from Make itself.
        EXPECT_TRUE(QFileInfo(plan.entries.at(DMPT_USER)).isDir()) << c.name;
        EXPECT_TRUE(QFileInfo(plan.entries.at(DMPT_CUST)).isDir()) << c.name;
        EXPECT_TRUE(QFileInfo(plan.entries.at(DMPT_SAVES)).isDir()) << c.name;
    }
}

TEST_F(FolderSetup, DefaultMarkerNamingAFolderWithoutInstallationData)
{
    QDir().mkpath(Path(QStringLiteral("inst/bin")));
    // The marker names "Games/Data" and the plan must answer "Games/Data/data", so Make adds a
    // "data" folder of its own below the named one.
    Marker("default_folders.ini", 1,
           QStringLiteral("[folders]\nversion=2\nuser=%1/Games/Data\n").arg(Root()).toUtf8());
    const Setup::Plan plan = Setup::Make(Input());
    EXPECT_EQ(plan.folderCase, Setup::Case::NamedFolder);
    EXPECT_EQ(plan.entries.at(DMPT_USER), Path(QStringLiteral("Games/Data/data")));
    EXPECT_EQ(plan.entries.at(DMPT_SAVES), Path(QStringLiteral("Games/Data/data/saved_games")));
    EXPECT_TRUE(QFileInfo(plan.entries.at(DMPT_SAVES)).isDir());
    // The plan hands back the marker's own time, which a caller passes in as the kept time at the
    // next start.
    EXPECT_EQ(plan.markerTime, kKeptTime.addDays(1));
}

TEST_F(FolderSetup, FolderNamesFromFilesStayOffTheRoot)
{
    EXPECT_FALSE(Setup::IsAcceptableFolder(QString()));
    EXPECT_FALSE(Setup::IsAcceptableFolder(QStringLiteral("Games/Data")));
    EXPECT_FALSE(Setup::IsAcceptableFolder(QStringLiteral("/")));
    EXPECT_TRUE(Setup::IsAcceptableFolder(Root()));
    // The parent would lie directly below "/". Checking that parent as well shows that a refused
    // path leaves no half-made folder, which matters where the tests may write to the root.
    const QString atRoot = QStringLiteral("/rimeholt-folder-setup-test/data");
    EXPECT_FALSE(Setup::MakeFolder(atRoot));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/rimeholt-folder-setup-test")));
    EXPECT_TRUE(Setup::MakeFolder(Path(QStringLiteral("a/b/c"))));
}

TEST_F(FolderSetup, InstallationCopiesKeepsAndReportsItsSteps)
{
    ShipDefaultData();
    // An empty data folder must not pass for an installation: without names.txt in it the plan is
    // still a first start.
    QDir().mkpath(Path(QStringLiteral("inst/data")));
    const Setup::Plan plan = Setup::Make(Input());
    ASSERT_TRUE(plan.firstStart);
    ASSERT_EQ(plan.defaultData, Path(QStringLiteral("inst/default_data")));
    const QString user = plan.entries.at(DMPT_USER);
    const QString graphics = user + QStringLiteral("/quickstart_games/Majors.quick/graphics/");

    // The player already replaced a logo and a picture and has his own list of games.
    QDir().mkpath(graphics + QStringLiteral("logo_teams"));
    QDir().mkpath(graphics + QStringLiteral("player_pics"));
    QDir().mkpath(user + QStringLiteral("/saved_games"));
    // Install treats these three differently: the logo and the list of games stay the player's,
    // while the default picture is replaced by the shipped one.
    for (const QString& file : {graphics + QStringLiteral("logo_teams/wolves.png"),
                                graphics + QStringLiteral("player_pics/default_player_skater.png"),
                                user + QStringLiteral("/saved_games/saved_games.dat")})
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the player's own\n");
    }

    QList<int> steps;
    int opened = 0;
    int closed = 0;
    QStringList messages;
    Setup::Progress progress;
    progress.open = [&opened](int max) { opened = max; };
    progress.update = [&steps](int step, const QString& text)
    {
        steps.append(step);
        EXPECT_EQ(text, QStringLiteral("Copy Data..."));
    };
    progress.close = [&closed] { ++closed; };
    progress.message = [&messages](const QString&, const QString& text) { messages.append(text); };
    QString text;
    Setup::Install(plan, progress, &text);

    EXPECT_EQ(opened, 5);
    // Steps 1 to 4 are reported twice and step 5 once, nine updates in all, ending at the maximum
    // given to open.
    EXPECT_EQ(steps, (QList<int>{1, 1, 2, 2, 3, 3, 4, 4, 5}));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(messages.isEmpty());
    // The path is filled in last, so a percent sign in it can't be taken for a place marker by a
    // later arg.
    for (int label = 1; label <= 7; ++label)
        EXPECT_TRUE(
            text.contains(QStringLiteral("default_data path (%1):\n%2").arg(label).arg(plan.defaultData)));

    const struct Case
    {
        const char* name;
        QString file;
        QByteArray content;
    } cases[] = {
        {"a set's own file", user + QStringLiteral("/quickstart_games/Majors.quick/teams.dat"),
         "shipped teams\n"},
        {"a logo the player replaced", graphics + QStringLiteral("logo_teams/wolves.png"),
         "the player's own\n"},
        {"a default picture", graphics + QStringLiteral("player_pics/default_player_skater.png"),
         "shipped skater\n"},
        {"a hidden file", graphics + QStringLiteral(".hidden"), QByteArray()},
        {"the second set", user + QStringLiteral("/quickstart_games/OpeningDay.quick/teams.dat"), "x\n"},
        {"the historical set", user + QStringLiteral("/quickstart_games/Historical.quick/teams.dat"), "x\n"},
        {"the name lists", user + QStringLiteral("/database/names.txt"), "Lindqvist,1\n"},
        {"a flag", user + QStringLiteral("/database/nation_flags/fin.png"), "x\n"},
        {"the texts", user + QStringLiteral("/text/english.xml"), "x\n"},
        {"the player's list of saved games", user + QStringLiteral("/saved_games/saved_games.dat"),
         "the player's own\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.file), c.content) << c.name;
    // Nothing is shipped for these two folders, so they must be made even with no file to copy.
    for (const char* folder : {"logo_leagues", "personnel_pics"})
        EXPECT_TRUE(QFileInfo(graphics + QLatin1String(folder)).isDir()) << folder;
}

TEST_F(FolderSetup, AStartAfterTheInstallationIsNoFirstStart)
{
    // The program's folder lies in the working folder, as a fresh unpacked
    // installation without its user data has it.
    ShipDefaultData();
    Marker("default_folders.ini", 1);
    Setup::Input input = Input();
    input.workingFolder = Path(QStringLiteral("inst"));
    // Renaming keeps the modification time that Marker set; a marker written anew in "inst" would
    // carry the current time.
    QFile::rename(Path(QStringLiteral("work/default_folders.ini")),
                  Path(QStringLiteral("inst/default_folders.ini")));

    const Setup::Plan first = Setup::Make(input);
    ASSERT_TRUE(first.firstStart);
    EXPECT_FALSE(first.dataFound);
    EXPECT_EQ(first.folderCase, Setup::Case::NamedFolder);
    // Progress without callbacks and a null text must be accepted: the installation then runs
    // without reporting.
    Setup::Install(first, Setup::Progress(), nullptr);

    // Stands for the program keeping the time between starts. The marker is dated 2 May against a
    // kept 1 May, so it is newer at first; with 2 May kept the times are equal, which no longer
    // counts as newer, and the installed data decides.
    input.markerTime = first.markerTime;
    const Setup::Plan second = Setup::Make(input);
    EXPECT_TRUE(second.dataFound);
    EXPECT_EQ(second.folderCase, Setup::Case::Regular);
    EXPECT_FALSE(second.firstStart);
    EXPECT_EQ(second.entries.at(DMPT_USER), first.entries.at(DMPT_USER));
}

TEST_F(FolderSetup, StoredKeysUseBackslashesAndSkipEmptyFolders)
{
    Setup::Plan plan;
    // Positions matter, as each entry is found by its DMPT index. Three of the six are empty and
    // must yield no key.
    plan.entries = {
        QStringLiteral("/opt/rimeholt"),          QString(), QStringLiteral("/home/p/.config/T/R/config"),
        QStringLiteral("/home/p/Documents/data"), QString(), QString()};
    const auto keys = Setup::StoredFolderKeys(plan);
    ASSERT_EQ(keys.size(), 3);
    // The last folder, "config", is dropped from the stored path, whereas user_data below keeps
    // its closing "data". The keys also come in an order of their own, with the program's folder
    // last though its entry is first.
    EXPECT_EQ(keys.at(0), qMakePair(QStringLiteral("pref_data"), QStringLiteral("\\home\\p\\.config\\T\\R")));
    EXPECT_EQ(keys.at(1),
              qMakePair(QStringLiteral("user_data"), QStringLiteral("\\home\\p\\Documents\\data")));
    EXPECT_EQ(keys.at(2), qMakePair(QStringLiteral("app_path"), QStringLiteral("\\opt\\rimeholt")));
}
} // namespace folder_setup_test
