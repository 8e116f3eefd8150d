// The new-game dialog's selection slots (pictures, nation, favourite club,
// league and club) and its import of a database folder.
#include "ui/newgame/StartGameDialog.h"

#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/text/TextEngine.h"
#include "support/DatabaseFolderWriter.h"
#include "support/SuiteNames.h"
#include "support/TestFolders.h"
#include "ui/app/GameSkin.h"
#include "ui/screens/ShellState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace
{
// Checks the new-game dialog page by page, from its picture and list slots up to whole starts on a
// small database. The list tests append records to the global lists and build one page directly,
// while the database tests write a folder with dbwriter and let the dialog read it. Widgets are
// found by object name, and results are read from the dialog's getters, its signals, the files
// under the test root and the global lists. Each test gets its own folders from SetUp, and
// TearDown closes the world and restores the folder list, so records do not leak into the next
// test.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Folders.Root();
        g_FolderList =
            QStringList{root, root, root + "/config", root + "/user", root + "/cust", root + "/saves"};
        // The picture folder exists but is empty, so a test sees no pictures unless it calls
        // AddPictures.
        QDir(root).mkpath(QStringLiteral("ManagerPics"));
        QDir(root).mkpath(QStringLiteral("cust/database"));
        QDir(root).mkpath(QStringLiteral("database"));
        // One last name and one first name are enough for the databases these tests read. The
        // files lie under cust, the fifth entry of the folder list.
        WriteText(root + "/cust/database/names.txt", "Smith,40,0\n");
        WriteText(root + "/cust/database/first_names.txt", "Ryan,40,0\n");
    }
    void TearDown() override
    {
        DATABASE closing(QStringLiteral("closing"));
        closing.CloseGame();
        // Many tests never open a database. Deleting a null pointer does nothing, so no check is
        // needed, and the reset keeps the next test from seeing a dangling pointer.
        delete g_pDatabase;
        g_pDatabase = nullptr;
        g_FolderList = m_OldFolders;
    }
    // Returns void because ASSERT_TRUE leaves a function with a plain return. A failure here ends
    // this helper, not the test that called it.
    static void WriteText(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Pictures told apart by their width.
    void AddPictures(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The widths are 10, 20 and 30 for the first three pictures, saved as m0.png, m1.png
            // and m2.png. A shown width divided by 10, less 1, therefore gives back the picture's
            // index.
            QImage image(10 * (i + 1), 12, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            ASSERT_TRUE(image.save(m_Folders.Root() + QStringLiteral("/ManagerPics/m%1.png").arg(i)));
        }
    }
    // Reads what is really on the label, so a test can compare it with the index the dialog
    // reports. A label without a picture gives 0.
    static int ShownWidth(const StartGameDialog& dialog)
    {
        const auto* label = dialog.findChild<QLabel*>(QLatin1String(StartGameDialog::kManagerPic));
        return label->pixmap().width();
    }
    static void AddLeague(const QString& name, bool managed)
    {
        auto* league = new CLeague();
        league->SetName(name);
        league->m_bFullyManaged = managed;
        // The id is the list's size before the append, so it equals the record's place: the first
        // league gets 0 and the second 1. The tests rely on this when they compare the dialog's
        // answers with plain numbers.
        league->m_iId = g_Leagues.size();
        g_Leagues.append(league);
    }
    static void AddTeam(const QString& name, int league)
    {
        auto* team = new CTeam();
        team->m_sName = name;
        // The league is given by id, so it must be the place of a league added with AddLeague.
        team->m_iLeagueId = league;
        team->m_iId = g_Teams.size();
        g_Teams.append(team);
    }
    // Nations in the order given, then the leagues "West" (0) and "East" (1),
    // each with the clubs named.
    static void AddWorld(std::initializer_list<const char*> nations, const QStringList& westClubs,
                         const QStringList& eastClubs)
    {
        // Nations get no id here, so their place in the list is what identifies them: with
        // {"Zeta", "Alpha"}, Alpha is record 1.
        for (const char* name : nations)
        {
            auto* nation = new CNation();
            nation->m_sName = QLatin1String(name);
            g_Nations.append(nation);
        }
        AddLeague(QStringLiteral("West"), true);
        AddLeague(QStringLiteral("East"), true);
        // Clubs are numbered on through both leagues, West first. One West club and two East clubs
        // get the ids 0, 1 and 2.
        for (const QString& club : westClubs)
            AddTeam(club, 0);
        for (const QString& club : eastClubs)
            AddTeam(club, 1);
    }

    TestFolders m_Folders;
    QStringList m_OldFolders;
};
} // namespace

TEST_F_IN(StartGameDialog, DialogTest, PicturesStepWithoutWrapping)
{
    AddPictures(3);
    StartGameDialog dialog;
    dialog.BuildCreateUserPage();
    ASSERT_EQ(dialog.ManagerPictures().size(), 3);
    EXPECT_EQ(ShownWidth(dialog), 10);
    QList<int> shown;
    for (int i = 0; i < 3; ++i)
    {
        // Each step notes two numbers, the index the dialog reports and the index worked out from
        // the shown width. The two must agree for the picture and the number to stay in step.
        dialog.NextPicSlot();
        shown << dialog.GetPicture() << ShownWidth(dialog) / 10 - 1;
    }
    for (int i = 0; i < 3; ++i)
    {
        dialog.PrevPicSlot();
        shown << dialog.GetPicture() << ShownWidth(dialog) / 10 - 1;
    }
    // Read in pairs: forward gives 1, 2 and again 2, back gives 1, 0 and again 0. The repeated
    // pairs are the steps at the two ends, where the picture stays instead of wrapping round.
    EXPECT_EQ(shown, (QList<int>{1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(dialog.grab().isNull());
}

TEST_F_IN(StartGameDialog, DialogTest, NoPicturesShowNothing)
{
    StartGameDialog dialog;
    dialog.BuildCreateUserPage();
    // Both steps are tried with an empty list. The index has to stay at 0, and no picture may be
    // looked up.
    dialog.NextPicSlot();
    dialog.PrevPicSlot();
    EXPECT_EQ(dialog.GetPicture(), 0);
    EXPECT_TRUE(dialog.findChild<QLabel*>(QLatin1String(StartGameDialog::kManagerPic))->pixmap().isNull());
}

TEST_F_IN(StartGameDialog, DialogTest, CombosGiveTheRecordNotThePosition)
{
    // The order is chosen so that rows and records differ. Alpha is row 0 but record 1, East is
    // row 0 but league 1, and Hawks is row 1 of East's clubs but club 2.
    AddWorld({"Zeta", "Alpha"}, {QStringLiteral("Wolves")},
             {QStringLiteral("Bears"), QStringLiteral("Hawks")});
    StartGameDialog dialog;
    dialog.BuildCreateUserPage();
    dialog.SelectNation(0); // "Alpha" sorts first
    EXPECT_EQ(dialog.GetNation(), 1);
    auto* favTeam = dialog.findChild<QComboBox*>(QLatin1String(StartGameDialog::kFavTeam));
    dialog.SelectFavTeamLeague(0); // "East" sorts first
    EXPECT_EQ(dialog.GetFavTeamLeague(), 1);
    // The club list has been refilled for East, so it holds Bears and Hawks without Wolves.
    ASSERT_EQ(favTeam->count(), 2);
    dialog.SelectFavTeam(1); // "Hawks"
    EXPECT_EQ(dialog.GetFavTeam(), 2);
    dialog.SelectFavTeamLeague(1); // "West"
    EXPECT_EQ(dialog.GetFavTeamLeague(), 0);
    ASSERT_EQ(favTeam->count(), 1);
    // The record's number is kept as the item's data. Sorting the rows by name therefore does not
    // lose which club a row stands for.
    EXPECT_EQ(favTeam->itemData(0).toInt(), 0);
    // The favourite stays until a club of the new list is chosen.
    EXPECT_EQ(dialog.GetFavTeam(), 2);
    EXPECT_FALSE(dialog.grab().isNull());
}

// Every list of records starts on the world's first record, shown where it
// sorts, and that is the one the page takes: the nation, the favourite club's
// league and the clubs offered for it, the league of the team page.
TEST_F_IN(StartGameDialog, DialogTest, ListsStartOnTheRecordTheyShow)
{
    // Record 0 must not sort first, or the test could not tell a list that starts on the record
    // from one that starts on its top row. Mu lands in row 1 after Alpha, and West in row 1 after
    // East.
    AddWorld({"Mu", "Zeta", "Alpha"}, {QStringLiteral("Wolves")}, {QStringLiteral("Bears")});
    StartGameDialog dialog;
    dialog.BuildCreateUserPage();
    auto* nation = dialog.findChild<QComboBox*>(QLatin1String(StartGameDialog::kNationCombo));
    EXPECT_EQ(nation->currentText(), QStringLiteral("Mu"));
    EXPECT_EQ(dialog.GetNation(), 0);
    auto* favLeague = dialog.findChild<QComboBox*>(QLatin1String(StartGameDialog::kFavTeamLeague));
    EXPECT_EQ(favLeague->currentText(), QStringLiteral("West"));
    EXPECT_EQ(dialog.GetFavTeamLeague(), 0);
    auto* favTeam = dialog.findChild<QComboBox*>(QLatin1String(StartGameDialog::kFavTeam));
    ASSERT_EQ(favTeam->count(), 1);
    EXPECT_EQ(favTeam->currentText(), QStringLiteral("Wolves"));

    // The team page is built in a fresh dialog, so nothing chosen on the manager's page can
    // influence its starting league.
    StartGameDialog teamPage;
    teamPage.BuildSelectTeamPage();
    auto* league = teamPage.findChild<QComboBox*>(QLatin1String(StartGameDialog::kLeagueCombo));
    EXPECT_EQ(league->currentText(), QStringLiteral("West"));
    EXPECT_EQ(teamPage.GetLeague(), 0);
}

TEST_F_IN(StartGameDialog, DialogTest, TeamTreeChoosesByItsIdColumn)
{
    AddLeague(QStringLiteral("Major"), true);
    // This league is not fully managed, so it must be missing from the combo box, which is why one
    // entry is expected below.
    AddLeague(QStringLiteral("Minor"), false);
    AddTeam(QStringLiteral("<b>Wolves</b>"), 0);
    AddTeam(QStringLiteral("Bears"), 0);
    StartGameDialog dialog;
    dialog.BuildSelectTeamPage();
    auto* leagues = dialog.findChild<QComboBox*>(QLatin1String(StartGameDialog::kLeagueCombo));
    EXPECT_EQ(leagues->count(), 1);
    auto* tree = dialog.findChild<QTreeWidget*>(QLatin1String(StartGameDialog::kTeamTree));
    auto* label = dialog.findChild<QLabel*>(QLatin1String(StartGameDialog::kTeamLabel));
    // Two clubs and the "No Team" row.
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    // Club names come from a database, so the label must treat them as plain text. With automatic
    // format the markup in "<b>Wolves</b>" would be read as bold type.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    QTreeWidgetItem* noTeam = tree->findItems(QStringLiteral("No Team"), Qt::MatchExactly).value(0);
    // Matches the start of the text, so the row may carry more than the club's name. value(0)
    // gives null when nothing is found, and the assertion below stops the test before such a
    // pointer is used.
    QTreeWidgetItem* wolves = tree->findItems(QStringLiteral("<b>Wolves</b>"), Qt::MatchStartsWith).value(0);
    ASSERT_TRUE(noTeam && wolves);
    dialog.ChangeTeamSlot(wolves, 0);
    EXPECT_EQ(dialog.GetTeam(), 0);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("<b>Wolves</b>")));
    // The second argument is the column. With column 1 the choice stays on club 0, while the same
    // row with column 0 changes it to -1.
    dialog.ChangeTeamSlot(tree->findItems(QStringLiteral("No Team"), Qt::MatchExactly).value(0), 1);
    EXPECT_EQ(dialog.GetTeam(), 0);
    dialog.ChangeTeamSlot(tree->findItems(QStringLiteral("No Team"), Qt::MatchExactly).value(0), 0);
    EXPECT_EQ(dialog.GetTeam(), -1);
    EXPECT_EQ(label->text(), QStringLiteral("No Team"));
    // SelectTeam takes the id directly: 1 is Bears, the second club added, and -1 clears the
    // choice.
    dialog.SelectTeam(1);
    EXPECT_EQ(dialog.GetTeam(), 1);
    dialog.SelectTeam(-1);
    EXPECT_EQ(label->text(), QStringLiteral("No Team"));
    EXPECT_FALSE(dialog.grab().isNull());
}

TEST_F_IN(StartGameDialog, DialogTest, ImportFillsTheStoreAndStagesTheLeagues)
{
    using namespace dbwriter;
    const Folder folder(m_Folders.Root() + QStringLiteral("/database"), QStringLiteral("Hockey"));
    // Two nations and one league give the two kinds of record different counts, so the checks
    // below can tell where each went.
    folder.Put(QStringLiteral("nations"), File(std::vector<Nation>{Nation{}, Nation{1}}));
    folder.Put(QStringLiteral("leagues"), File(std::vector<League>{League{}}));
    StartGameDialog dialog;
    dialog.BuildDatabasePage();
    ASSERT_EQ(dialog.DatabasePaths().size(), 1);
    // The spies are attached before import(), since the progress signals are sent while it runs
    // and are not repeated.
    QSignalSpy open(&dialog, &StartGameDialog::OpenProgressBar);
    QSignalSpy update(&dialog, &StartGameDialog::UpdateProgressBar);
    QSignalSpy close(&dialog, &StartGameDialog::CloseProgressBar);
    QSignalSpy message(&dialog, &StartGameDialog::openMessageDialog);
    dialog.import();
    EXPECT_EQ(open.size(), 1);
    EXPECT_EQ(open.at(0).at(0).toInt(), 25);
    // The number of progress steps is fixed. Whoever adds or drops a report in the import has to
    // change this count as well.
    EXPECT_EQ(update.size(), 13);
    EXPECT_EQ(close.size(), 1);
    EXPECT_EQ(message.size(), 0);
    EXPECT_EQ(g_Nations.size(), 2);
    ASSERT_NE(g_pDatabase, nullptr);
    // At this point the store has the working name "test". The form's game name is not asked for
    // until a later page.
    EXPECT_EQ(g_pDatabase->GetGameName(), QStringLiteral("test"));
    EXPECT_NE(g_pTextEngine, nullptr);
    // Nations are in the global list at once, but the league is still found in the import's
    // staging, which the dialog keeps after reading.
    EXPECT_EQ(dialog.LastImport()->Staging().leagues.size(), 1);
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QLatin1String(StartGameDialog::kContinueButton))->isEnabled());
}

TEST_F_IN(StartGameDialog, DialogTest, DamagedDatabaseIsRefusedWithItsFileNamed)
{
    using namespace dbwriter;
    const Folder folder(m_Folders.Root() + QStringLiteral("/database"), QStringLiteral("Broken"));
    QByteArray nations = File(std::vector<Nation>{Nation{}, Nation{1}});
    // Cuts the end off the file, so the last record is incomplete while the beginning is still
    // sound.
    nations.chop(10);
    folder.Put(QStringLiteral("nations"), nations);
    StartGameDialog dialog;
    dialog.BuildDatabasePage();
    QSignalSpy message(&dialog, &StartGameDialog::openMessageDialog);
    dialog.import();
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message.at(0).at(0).toString(), QStringLiteral("Error!"));
    // The message has to name the file on disk, master_nations.dat, so the player can tell which
    // one is damaged.
    EXPECT_TRUE(message.at(0).at(1).toString().contains(QStringLiteral("master_nations.dat")));
    // Although the damage is at the end of the file, no nation is kept. A refused database leaves
    // neither records nor an open store.
    EXPECT_EQ(g_Nations.size(), 0);
    EXPECT_EQ(g_pDatabase, nullptr);
}

namespace
{
// A database folder the wizard can start a whole game from: one league of
// three clubs with their players, one coach and five competitions.
dbwriter::Folder WriteSmallDatabase(const QString& databaseRoot, const QString& name)
{
    using namespace dbwriter;
    const Folder folder(databaseRoot, name);
    folder.Put(QStringLiteral("nations"), File(std::vector<Nation>{Nation{}}));
    folder.Put(QStringLiteral("states"), File(std::vector<State>{State{}}));
    folder.Put(QStringLiteral("cities"), File(std::vector<City>{City{}}));
    League league;
    league.pairs = {0};
    folder.Put(QStringLiteral("leagues"), File(std::vector<League>{league}));
    folder.Put(QStringLiteral("rules"), File(std::vector<Rules>{Rules{}}));
    std::vector<Team> teams(3);
    // The ids are set by hand to 0, 1 and 2, so that players can refer to their club by number.
    for (int i = 0; i < 3; ++i)
        teams[i].id = i;
    folder.Put(QStringLiteral("teams"), File(teams));
    std::vector<Player> players;
    // Nine players, three for each club, with the ids 0 to 8. The id is the vector's size before
    // the push, so it equals the player's place, and the birth years run from 1985 to 1987 within
    // a club.
    for (int t = 0; t < 3; ++t)
        for (int k = 0; k < 3; ++k)
        {
            Player p;
            p.id = int32_t(players.size());
            p.year = uint16_t(1985 + k);
            p.current.playTeam = t;
            p.current.contractTeam = t;
            p.current.salaries = {1000000, 500000, 1000000, 500000};
            // Four salary values are given above. The loop runs from 4 to 27 and fills the rest
            // with -1, which makes 28 entries.
            for (int i = 4; i < 28; ++i)
                p.current.salaries.append(-1);
            // Must come after the current data is complete, because it is a copy. Both kinds of
            // start then find the same players at the same clubs.
            p.opening = p.current;
            players.push_back(p);
        }
    folder.Put(QStringLiteral("player"), File(players));
    folder.Put(QStringLiteral("staff"), File(std::vector<Staff>{Staff{}}));
    std::vector<Competition> competitions(5);
    for (int i = 0; i < 5; ++i)
        competitions[i].id = i;
    folder.Put(QStringLiteral("tournament"), File(competitions));
    // The files are on disk by now, so callers are free to ignore the returned folder, as the
    // tests below do.
    return folder;
}
} // namespace

TEST_F_IN(StartGameDialog, DialogTest, ANestedDatabaseIsListedUnderItsFirstFolder)
{
    const QString root = m_Folders.Root() + QStringLiteral("/database");
    // The object is not kept, because its constructor already leaves the folder on disk. No tables
    // are added, so listing a database and enabling the start button must not depend on them.
    dbwriter::Folder(root + QStringLiteral("/Hockey"), QStringLiteral("deeper"));
    StartGameDialog dialog;
    const auto* combo = dialog.findChild<QComboBox*>(QLatin1String(StartGameDialog::kDatabaseCombo));
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Hockey"));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QLatin1String(StartGameDialog::kContinueButton))->isEnabled());
}

TEST_F_IN(StartGameDialog, DialogTest, WithoutADatabaseTheStartButtonsAreOff)
{
    StartGameDialog dialog;
    for (const char* name : {StartGameDialog::kContinueButton, StartGameDialog::kOpeningDayButton,
                             StartGameDialog::kHistoricalButton})
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QLatin1String(name))->isEnabled()) << name;
    EXPECT_FALSE(
        dialog.findChild<QTextEdit*>(QLatin1String(StartGameDialog::kDescription))->toPlainText().isEmpty());
    QSignalSpy open(&dialog, &StartGameDialog::OpenProgressBar);
    // On the first page this would read the chosen database. With none there, it must neither open
    // the progress bar nor move to the next page.
    dialog.ContinueSlot();
    EXPECT_EQ(open.size(), 0) << "nothing is read";
    EXPECT_EQ(dialog.GetPage(), StartGameDialog::PageDatabase);
    EXPECT_FALSE(dialog.grab().isNull());
}

TEST_F_IN(StartGameDialog, DialogTest, TheSecondDatabaseIsShownAndRead)
{
    const QString root = m_Folders.Root() + QStringLiteral("/database");
    {
        using namespace dbwriter;
        const Folder first(root, QStringLiteral("A"));
        const Folder second(root, QStringLiteral("B"));
        // The second one describes itself in markup, which is shown as text.
        QFile info(second.masterInfo);
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        QDataStream out(&info);
        // Sets the stream up as the game's files need it, so the strings below can be read back.
        // The first one is shown as the name and the third as the description.
        PrepareGameStream(out);
        out << QStringLiteral("<b>Second</b>") << QStringLiteral("Me") << QStringLiteral("Two leagues");
        // Closing writes out what is still buffered. The dialog reads this file further down and
        // would otherwise find it incomplete.
        info.close();
        // Three nations for B and none for A, so the count after the import shows which database
        // was read.
        second.Put(QStringLiteral("nations"), File(std::vector<Nation>{Nation{}, Nation{1}, Nation{2}}));
    }
    StartGameDialog dialog;
    ASSERT_EQ(dialog.DatabasePaths().size(), 2);
    // The test does not count on the order in which the folders are found, so it searches for B's
    // path. indexOf gives -1 if it is missing, and the next line stops the test then.
    const int index =
        dialog.DatabasePaths().indexOf(QRegularExpression(QStringLiteral(".*/B/master_info.dat")));
    ASSERT_GE(index, 0);
    // Showing a database also makes it the one that import() reads, which is the link this test
    // checks.
    dialog.ShowDatabase(index);
    const auto* name = dialog.findChild<QLabel*>(QLatin1String(StartGameDialog::kName));
    EXPECT_EQ(name->text(), QStringLiteral("<b>Second</b>"));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.findChild<QTextEdit*>(QLatin1String(StartGameDialog::kDescription))->toPlainText(),
              QStringLiteral("Two leagues"));
    EXPECT_TRUE(dialog.import());
    EXPECT_EQ(g_Nations.size(), 3);
}

// The manager page's captions stand whole in German and French in the game's
// skin, where they have the English captions' places ("Date de naissance",
// "Nom de famille", "Peut être congédié", "DG / Entraîneur-chef" were cut).
TEST_F_IN(StartGameDialog, DialogTest, TheManagersCaptionsStandWholeInEveryLanguage)
{
    // The skin has to be in force before the dialog is built, because the widths measured below
    // depend on its font and style.
    const GameSkin skin;
    ASSERT_TRUE(skin.Applied());
    for (const char* file : {"rimeholt_de", "rimeholt_fr"})
    {
        QTranslator translator;
        // The path is relative, so the tests must be run from a folder that contains
        // data/languages.
        ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/") + QLatin1String(file))) << file;
        // The translator is needed just while the page is built, as the captions take their text
        // then. It is removed straight away so that it does not reach the next language or later
        // tests.
        QCoreApplication::installTranslator(&translator);
        StartGameDialog dialog;
        dialog.BuildCreateUserPage();
        QCoreApplication::removeTranslator(&translator);
        int captions = 0;
        // Looks at direct children alone, so the inner parts of combo boxes and spin boxes are not
        // measured as captions.
        for (const QWidget* w : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        {
            const auto* label = qobject_cast<const QLabel*>(w);
            const auto* box = qobject_cast<const QCheckBox*>(w);
            const auto* combo = qobject_cast<const QComboBox*>(w);
            // These two lists have texts of their own that are translated. Other combo boxes are
            // passed over.
            const bool fixedList = combo && (w->objectName() == QLatin1String("_JobCombo") ||
                                             w->objectName() == QLatin1String("_PlayingExperienceCombo"));
            if (!(label && !label->text().isEmpty()) && !box && !fixedList)
                continue;
            ++captions;
            const QString text = label ? label->text() : box ? box->text() : combo->currentText();
            // sizeHint() is the width the text asks for, and width() is what the page gives it. A
            // caption is cut as soon as the first is larger.
            EXPECT_LE(w->sizeHint().width(), w->width()) << file << ": " << text.toStdString();
        }
        // Guards the loop itself: if the search found no widgets, each comparison above would be
        // skipped and the test would pass without checking anything.
        EXPECT_GE(captions, 12) << file;
    }
}

TEST_F_IN(StartGameDialog, DialogTest, TheBirthdayNeverPassesTheLastDayOfTheMonth)
{
    StartGameDialog dialog;
    dialog.BuildCreateUserPage();
    auto* month = dialog.findChild<QSpinBox*>(QLatin1String(StartGameDialog::kMonth));
    auto* day = dialog.findChild<QSpinBox*>(QLatin1String(StartGameDialog::kDay));
    auto* year = dialog.findChild<QSpinBox*>(QLatin1String(StartGameDialog::kYear));
    // The day is set first, so that the later changes of month and year have something to cut
    // back. From 31 it goes to 29 in February 1980 and to 28 when the year becomes 1979.
    day->setValue(31);
    month->setValue(2);
    EXPECT_EQ(day->value(), 29) << "1980 is a leap year";
    year->setValue(1979);
    EXPECT_EQ(day->value(), 28);
    // March allows 31 days again, so the upper limit must rise as well as fall. The day is then
    // set by hand to reach it.
    month->setValue(3);
    day->setValue(31);
    EXPECT_EQ(day->value(), 31);
}

namespace
{
// One row of the wizard test. The team is both the id passed to SelectTeam and the id the manager
// must have in the new game, with -1 for no club.
struct StartCase
{
    const char* name;
    const char* button;
    const char* set;
    int team;
};
// Lets gtest show a failing case by its name. It must stay in the namespace of StartCase to be
// found.
void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the dialog's fixture with the parameter, so each row runs with fresh folders and an empty
// world.
class StartGameDialogWizard : public DialogTest, public ::testing::WithParamInterface<StartCase>
{
};
} // namespace

TEST_P(StartGameDialogWizard, EachStartEndsInASavedGameWithTheFormsManager)
{
    const StartCase& c = GetParam();
    WriteSmallDatabase(m_Folders.Root() + QStringLiteral("/database"), QStringLiteral("Small"));
    // SetUp does not make this folder, and a start that is meant to succeed saves its game there.
    QDir(m_Folders.Root()).mkpath(QStringLiteral("saves"));
    // The player comes back to the start screen from a game, which takes the top bar's
    // room away.
    g_usUpperAreaHeight = 0;
    // A failed assertion returns from the test at once. The destructor still runs then, so the
    // height set to 0 cannot leak into other tests.
    struct Restore
    {
        ~Restore() { g_usUpperAreaHeight = kUpperAreaFullHeight; }
    } restore;
    auto* dialog = new StartGameDialog();
    QSignalSpy created(dialog, &StartGameDialog::CreateGame);
    QSignalSpy messages(dialog, &StartGameDialog::openMessageDialog);
    // click() runs the button's slot before it returns, so the database has been read and the page
    // changed when the next line looks.
    dialog->findChild<QPushButton*>(QLatin1String(c.button))->click();
    ASSERT_EQ(messages.size(), 0) << messages.value(0).value(1).toString().toStdString();
    ASSERT_EQ(dialog->GetPage(), StartGameDialog::PageCreateUser);
    EXPECT_FALSE(dialog->grab().isNull());
    dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kGameName))
        ->setText(QStringLiteral("My Game"));
    dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kLastName))
        ->setText(QStringLiteral("Keller"));
    dialog->ContinueSlot();
    ASSERT_EQ(dialog->GetPage(), StartGameDialog::PageSelectTeam);
    EXPECT_FALSE(dialog->grab().isNull());
    dialog->SelectTeam(c.team);
    dialog->SelectRosterSet(5);
    EXPECT_FALSE(dialog->grab().isNull());
    dialog->ContinueSlot();
    ASSERT_EQ(messages.size(), 0) << messages.value(0).value(1).toString().toStdString();
    EXPECT_EQ(created.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(m_Folders.Root() + QStringLiteral("/quickstart_games/") +
                                  QLatin1String(c.set) + QStringLiteral("/players.dat")));
    ASSERT_NE(g_pDatabase, nullptr);
    const CPersonnel* manager = nullptr;
    for (const CPersonnel* staff : g_Personnel)
        if (staff->m_bHumanManager)
            manager = staff;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetLastName(), QStringLiteral("Keller"));
    EXPECT_EQ(manager->GetTeamId(), c.team);
    // The test began with a height of 0, so the full height can only come from the start itself.
    EXPECT_EQ(g_usUpperAreaHeight, kUpperAreaFullHeight) << "the new game's screens leave the top bar its room";
    // Carries out the deletion the finished dialog has queued. DialogTest's TearDown does not do
    // this, so it has to happen here, before the world is closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The two rows cross the kind of start with the choice of club: the current start at club 0, and
// the opening-day start without a club.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartGameDialogWizard,
    ::testing::Values(StartCase{"CurrentAtTheFirstClub", StartGameDialog::kContinueButton, "Majors.quick", 0},
                      StartCase{"OpeningDayWithoutAClub", StartGameDialog::kOpeningDayButton,
                                "OpeningDay.quick", -1}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F_IN(StartGameDialog, DialogTest, AFailedSetWriteOpensNoGame)
{
    WriteSmallDatabase(m_Folders.Root() + QStringLiteral("/database"), QStringLiteral("Small"));
    // A file where the database start's sets folder should be: nothing can
    // be written there.
    WriteText(m_Folders.Root() + QStringLiteral("/quickstart_games"), "in the way");
    auto* dialog = new StartGameDialog();
    QSignalSpy created(dialog, &StartGameDialog::CreateGame);
    QSignalSpy messages(dialog, &StartGameDialog::openMessageDialog);
    // Three calls lead through the whole dialog: the first reads the database, the second leaves
    // the manager's page, and the third tries to start the game and meets the blocked folder.
    dialog->ContinueSlot();
    dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kGameName))
        ->setText(QStringLiteral("Blocked"));
    dialog->ContinueSlot();
    dialog->ContinueSlot();
    EXPECT_EQ(created.size(), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("Error!"));
    // The failure must come before the game is created, so there is neither a signal nor a
    // half-made game folder.
    EXPECT_FALSE(QFileInfo::exists(m_Folders.Root() + QStringLiteral("/saves/Blocked.lg")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Cancel and Escape leave the dialog on every page; a world read from the
// database but never started goes with it, and no game folder is made.
TEST_F_IN(StartGameDialog, DialogTest, CancelOrEscapeOnAnyPageLeavesNothingBehind)
{
    WriteSmallDatabase(m_Folders.Root() + QStringLiteral("/database"), QStringLiteral("Small"));
    // The first page, the manager's page (the world is read) and the club's page.
    const StartGameDialog::Page pages[] = {StartGameDialog::PageDatabase, StartGameDialog::PageCreateUser,
                                           StartGameDialog::PageSelectTeam};
    // Six runs, two ways of leaving for each of three pages. They share one fixture, so each run
    // must leave the global lists empty or the next would start in a world already filled.
    for (const bool escape : {false, true})
        for (int continues = 0; continues < 3; ++continues)
        {
            auto* dialog = new StartGameDialog();
            // A QPointer becomes null when its object is destroyed, so it can be asked afterwards
            // whether the dialog is really gone.
            const QPointer<StartGameDialog> alive(dialog);
            // The dialog must be shown, because isVisible() below is false for a button in a
            // window that is not on screen.
            dialog->show();
            QSignalSpy created(dialog, &StartGameDialog::CreateGame);
            for (int i = 0; i < continues; ++i)
            {
                // The field does not exist before the manager's page is built, so the first round
                // finds null and goes straight on.
                if (auto* name = dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kGameName)))
                    name->setText(QStringLiteral("Left Early"));
                dialog->ContinueSlot();
            }
            ASSERT_EQ(dialog->GetPage(), pages[continues]);
            auto* cancel = dialog->findChild<QPushButton*>(QLatin1String(StartGameDialog::kCancelButton));
            ASSERT_NE(cancel, nullptr);
            EXPECT_TRUE(cancel->isVisible());
            if (escape)
            {
                // From a field of the page where there is one, as the player presses it.
                QWidget* field = dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kGameName));
                // A line edit does not use Escape itself, so the key travels on to the dialog. On
                // the first page there is no such field, and the key goes to the dialog directly.
                QTest::keyClick(field ? field : dialog, Qt::Key_Escape);
            }
            else
                cancel->click();
            // Leaving queues the deletion instead of doing it at once. Without this line the
            // pointer below would still be set.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(alive.isNull()) << continues;
            EXPECT_EQ(created.size(), 0);
            EXPECT_EQ(g_pDatabase, nullptr) << continues;
            EXPECT_TRUE(g_Leagues.empty()) << continues;
            EXPECT_TRUE(g_Teams.empty()) << continues;
            EXPECT_TRUE(g_Players.empty()) << continues;
            // The test does not make the saves folder. An absent folder gives an empty list too,
            // so the check holds whether or not the folder exists.
            EXPECT_TRUE(QDir(m_Folders.Root() + QStringLiteral("/saves"))
                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                            .isEmpty());
        }
}
