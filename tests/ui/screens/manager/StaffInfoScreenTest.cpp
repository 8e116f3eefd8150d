/*
 * Checks what the staff page shows for one head coach: season table with subtotals, job history,
 * contract, rating bars, and the signals that lead to other screens. The fixture supplies the
 * coach, Line adds season records to him, Open builds the page and Row reads a table row back as
 * text. Records changed after opening show up once updateScreen has run. Two tests put the game's
 * skin on the whole application and so must put the old style and palette back.
 */
#include "ui/screens/manager/StaffInfoScreen.h"
#include "app/SkinSetup.h"
#include "support/NavigationSupport.h"
#include "ui/app/CensusChecks.h"
#include "support/WindowView.h"

#include "core/tournament/CTournament.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/tables/Table.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>
#include <ostream>

namespace staff_info_screen_test
{
// A head coach of the Major League's second club, the one shown.
class StaffInfoScreen : public LeagueScreenWorld
{
protected:
    StaffInfoScreen()
    {
        staff = world.AddStaff(CPersonnel::RoleHeadCoach, clubs[1]->m_iId);
        world.SetName(staff, QStringLiteral("Shown"), QStringLiteral("Coach"));
        // The contract test counts on these values: two years left, and a salary that shows only
        // while he has a club.
        staff->m_iSalary = 250000;
        staff->m_iContractYears = 2;
    }

    // Adds one season record to the coach. Kind 1 takes the club's league; other kinds get
    // kNoLeague, and the caller names a competition through the returned line. Points are two a
    // win, so 20 wins give 40.
    CStaffSeasonLine* Line(int season, const CTeam* club, int games, int wins, int kind = 1)
    {
        auto* line = new CStaffSeasonLine();
        line->m_iSeason = static_cast<uint16_t>(season);
        line->m_iTeam = static_cast<uint16_t>(club->m_iId);
        line->m_iLeague =
            kind == 1 ? static_cast<uint16_t>(club->GetLeagueId()) : CStaffSeasonLine::kNoLeague;
        line->m_iKind = static_cast<uint16_t>(kind);
        line->m_iGames = static_cast<uint16_t>(games);
        line->m_iWins = static_cast<uint16_t>(wins);
        line->m_iPoints = static_cast<uint16_t>(2 * wins);
        staff->m_lSeasonLines.append(line);
        return line;
    }

    static QStringList Row(const Table* table, int row)
    {
        QStringList cells;
        const QTreeWidgetItem* item = table->topLevelItem(row);
        for (int column = 0; column < 12; ++column)
            cells << (item ? item->text(column) : QStringLiteral("<none>"));
        return cells;
    }

    QString Season(int year) const { return m_Helper.GetSeasonText(year); }

    std::unique_ptr<::StaffInfoScreen> Open()
    {
        // The :: is needed because the fixture has the same name as the screen.
        return std::make_unique<::StaffInfoScreen>(nullptr, staff->m_iId);
    }

    CPersonnel* staff = nullptr;
};

// Seasons with two clubs get their club rows and a subtotal, a season with one club gets no
// subtotal, and an empty row stands before the grand total. That makes 3 + 1 + 3 + 1 + 1 = 9 rows.
TEST_F(StaffInfoScreen, TwoClubsOfOneLeagueInASeasonGetASubtotalAndTheListATotal)
{
    Line(2011, clubs[2], 40, 20);
    Line(2011, clubs[3], 30, 10);
    Line(2012, clubs[3], 82, 41)->m_bFlag2 = true;
    Line(2013, clubs[1], 10, 4);
    Line(2013, clubs[2], 20, 6)->m_bFlag1 = true;
    auto screen = Open();
    const Table* table = screen->SeasonTable();
    ASSERT_EQ(table->topLevelItemCount(), 9);
    // The order of the two clubs within the season is left open, so their names are sorted before
    // comparing.
    QStringList firstSeason = {Row(table, 0).at(1), Row(table, 1).at(1)};
    firstSeason.sort();
    EXPECT_EQ(firstSeason, QStringList({clubs[2]->GetFullName(2011), clubs[3]->GetFullName(2011)}));
    // The subtotal adds 40 + 30 games and 20 + 10 wins, which gives 70, 30 and 60 points. Its last
    // three cells stay empty, as Yes or No belongs to a single club's row.
    EXPECT_EQ(Row(table, 2), QStringList({Season(2011), QStringLiteral("Total "), QStringLiteral("ML"), "70",
                                          "30", "0", "0", "0", "60", "", "", ""}));
    EXPECT_EQ(Row(table, 3), QStringList({Season(2012), clubs[3]->GetFullName(2012), QStringLiteral("ML"),
                                          "82", "41", "0", "0", "0", "82", "Yes", "No", "No"}));
    EXPECT_EQ(Row(table, 6), QStringList({Season(2013), QStringLiteral("Total "), QStringLiteral("-"), "30",
                                          "10", "0", "0", "0", "20", "", "", ""}))
        << "the group that closes the list shows no league";
    EXPECT_TRUE(Row(table, 7).join(QString()).isEmpty());
    // The grand total adds the five lines and not the subtotals: 40 + 30 + 82 + 10 + 20 = 182
    // games, 81 wins and 162 points.
    EXPECT_EQ(Row(table, 8), QStringList({QStringLiteral("TOTAL"), "-", "-", "182", "81", "0", "0", "0",
                                          "162", "", "", ""}));
}

TEST_F(StaffInfoScreen, PlayoffLinesNameTheirCompetition)
{
    CTournament* playoffs = world.AddTournament();
    playoffs->m_sName = QStringLiteral("Major Cup");
    Line(2012, clubs[1], 82, 41);
    // A line of kind 5 has no league, so the table has to find the name "Major Cup" through the
    // competition's index.
    Line(2012, clubs[1], 12, 8, 5)->m_iCompetition = playoffs->m_iId;
    auto screen = Open();
    // Three rows are one line, the empty row and the total. The other line is held back by the
    // split, as both together would make four.
    EXPECT_EQ(screen->SeasonTable()->topLevelItemCount(), 3);
    // The box is moved first, so it already stands on the second entry when the slot runs.
    screen->SplitBox()->setCurrentIndex(1);
    screen->TableSplitSlot(1);
    ASSERT_EQ(screen->SeasonTable()->topLevelItemCount(), 3);
    // Columns 1 to 4: club, competition, games and wins.
    EXPECT_EQ(Row(screen->SeasonTable(), 0).mid(1, 4),
              QStringList({clubs[1]->GetFullName(2012), QStringLiteral("Major Cup"), "12", "8"}));
}

struct RoleCase
{
    const char* name;
    int role;
    // Whether the role shows the season table, and with it the split box.
    bool seasonTable;
    // Whether the role shows a confidence value instead of a dash.
    bool confidence;
};
void PrintTo(const RoleCase& c, std::ostream* os)
{
    *os << c.name;
}

class StaffInfoScreenRoles : public StaffInfoScreen, public ::testing::WithParamInterface<RoleCase>
{
};

TEST_P(StaffInfoScreenRoles, OnlyManagersAndCoachesHaveASeasonRecord)
{
    const RoleCase& c = GetParam();
    staff->m_iRole = c.role;
    // Each role gets a real confidence, so a dash on the page comes from the role and not from a
    // missing value.
    staff->m_iConfidence = 80;
    auto screen = Open();
    // The page is never shown here, so isVisible would be false for both. isVisibleTo asks whether
    // the widget would appear if the page did.
    EXPECT_EQ(screen->SeasonTable()->isVisibleTo(screen.get()), c.seasonTable);
    EXPECT_EQ(screen->SplitBox()->isVisibleTo(screen.get()), c.seasonTable);
    if (c.seasonTable)
    {
        // No lines: an empty row and a total of zeros.
        ASSERT_EQ(screen->SeasonTable()->topLevelItemCount(), 2);
        EXPECT_EQ(Row(screen->SeasonTable(), 1).mid(0, 4), QStringList({"TOTAL", "-", "-", "0"}));
    }
    EXPECT_EQ(Text(*screen, QStringLiteral("_Confidence")) != QStringLiteral("-"), c.confidence);
    EXPECT_EQ(Text(*screen, QStringLiteral("_Job")), CPerson::GetRoleText(c.role));
    EXPECT_FALSE(screen->grab().isNull());
}

// The two flags are independent: the owner has a confidence but no table, managers and the head
// coach the reverse, and the remaining roles neither.
INSTANTIATE_TEST_SUITE_P(
    EveryRole, StaffInfoScreenRoles,
    ::testing::Values(RoleCase{"ManagerAndCoach", CPersonnel::RoleManagerCoach, true, false},
                      RoleCase{"GeneralManager", CPersonnel::RoleGeneralManager, true, false},
                      RoleCase{"HeadCoach", CPersonnel::RoleHeadCoach, true, false},
                      RoleCase{"Owner", CPersonnel::RoleOwner, false, true},
                      RoleCase{"Scout", CPersonnel::RoleScout, false, false},
                      RoleCase{"AssistantCoach", CPersonnel::RoleAssistantCoach, false, false},
                      RoleCase{"Commissioner", CPersonnel::RoleCommissioner, false, false}),
    [](const ::testing::TestParamInfo<RoleCase>& info) { return std::string(info.param.name); });

TEST_F(StaffInfoScreen, EditIsOfferedOnlyInCommissionerMode)
{
    auto screen = Open();
    EXPECT_FALSE(screen->EditTab()->isVisibleTo(screen.get()));
    // The mode is switched on with the page already open, so the refresh has to bring the tab up.
    manager->m_bCommissionerMode = true;
    screen->updateScreen();
    ASSERT_TRUE(screen->EditTab()->isVisibleTo(screen.get()));
    // The spy must listen before the click; it records only signals sent after it is attached.
    QSignalSpy edit(screen.get(), &::StaffInfoScreen::openPersonalEditScreen);
    screen->EditTab()->click();
    ASSERT_EQ(edit.size(), 1);
    // The editor opens for the staff member the page shows.
    EXPECT_EQ(edit.at(0).at(0).toInt(), staff->m_iId);
}

struct BarCase
{
    const char* name;
    int rating;
    // The picture's file name without folder and ending; the rating in it has two digits.
    const char* picture;
};
void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << c.name;
}

class StaffInfoScreenBars : public StaffInfoScreen, public ::testing::WithParamInterface<BarCase>
{
};

// The bar comes from the label's style sheet, the digit from its own label. A rating of 25 draws
// rating_bar_20 and still reads 25, while 7 draws rating_bar_07 and reads 7.
TEST_P(StaffInfoScreenBars, TheBarIsCappedWhileTheDigitShowsTheRating)
{
    const BarCase& c = GetParam();
    staff->m_iCoachDefense = static_cast<uint16_t>(c.rating);
    auto screen = Open();
    const QString style = screen->findChild<QLabel*>(QStringLiteral("_Box6Rating2"))->styleSheet();
    EXPECT_TRUE(style.contains(QStringLiteral("images/%1.png\") stretch").arg(QLatin1String(c.picture))))
        << style.toStdString();
    EXPECT_TRUE(style.contains(QStringLiteral("url(\""))) << "a skin folder with blanks still loads";
    EXPECT_EQ(Text(*screen, QStringLiteral("_Box6Digit2")), QString::number(c.rating));
    EXPECT_EQ(Text(*screen, QStringLiteral("_Box6Label2")), QStringLiteral("Coaching Defense"));
}

// Covers the lower end, a rating that needs a leading zero, the cap itself and a value above it.
INSTANTIATE_TEST_SUITE_P(
    Ratings, StaffInfoScreenBars,
    ::testing::Values(BarCase{"Zero", 0, "rating_bar_00"}, BarCase{"Seven", 7, "rating_bar_07"},
                      BarCase{"Twenty", 20, "rating_bar_20"}, BarCase{"TwentyFive", 25, "rating_bar_20"}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

// His record still holds a salary and two contract years, so the dashes follow from having no club
// and not from empty fields.
TEST_F(StaffInfoScreen, AFreeStaffMemberShowsDashesAndStillHisPastJobs)
{
    staff->AddHistoryEntry(clubs[1]->m_iId, 150000, 2010, 7, 1);
    // Closing comes between the two entries, so the first job is ended and the second keeps
    // running.
    staff->CloseHistoryEntry();
    staff->AddHistoryEntry(clubs[2]->m_iId, 200000, kSeason, 8, 2);
    staff->SetTeamId(-1);
    auto screen = Open();
    EXPECT_EQ(Text(*screen, QStringLiteral("_Team")), QStringLiteral("-"));
    EXPECT_EQ(Text(*screen, QStringLiteral("_Salary")), QStringLiteral("-"));
    EXPECT_EQ(Text(*screen, QStringLiteral("_SignedThrough")), QStringLiteral("-"));
    const Table* history = screen->HistoryTable();
    ASSERT_EQ(history->topLevelItemCount(), 2);
    // Rows stand in the order the jobs were added. Column 1 is the end date, 2 the club, 3 the
    // league and 4 the salary.
    EXPECT_EQ(history->topLevelItem(0)->text(2), clubs[1]->GetFullName(-1));
    EXPECT_NE(history->topLevelItem(0)->text(1), QStringLiteral("-")) << "an ended job has its end date";
    EXPECT_EQ(history->topLevelItem(1)->text(1), QStringLiteral("-")) << "a running job has none";
    EXPECT_EQ(history->topLevelItem(1)->text(3), QStringLiteral("ML"));
    EXPECT_EQ(history->topLevelItem(1)->text(4), m_Helper.GetMoneyText(200000));
}

// Every word of the misc box is read beside its caption in the game's skin and
// its narrowest window: the longest preferences ("Physical-Offensive",
// "Physical-Defensive") are cut and the tool tip holds them whole.
TEST_F(StaffInfoScreen, EveryPreferenceWordIsReadBesideItsCaption)
{
    // Style sheet and palette belong to the whole application, so they are kept here and put back
    // at the end; later tests would otherwise run in the game's skin.
    const QString oldSheet = qApp->styleSheet();
    const QPalette oldPalette = QApplication::palette();
    SkinSetup::LoadFonts(QStringLiteral("."));
    // The folder is relative, so the test has to run from the directory that holds data.
    SkinSetup::Apply(*qApp, QStringLiteral("./data/skins/default"));
    // The narrowest window the game opens in.
    const int oldWidth = g_iScreenWidth;
    // Set before the pages are built, and restored below, as the width is a global that other
    // screens share.
    g_iScreenWidth = 1024;
    QStringList unreadable;
    for (uint16_t preference = 0; preference < 8; ++preference)
    {
        staff->m_iPlayerPreference = preference;
        auto screen = Open();
        screen->show();
        // Lets the pending show and layout events run, so the labels have their final sizes when
        // they are surveyed.
        QCoreApplication::processEvents();
        const QLabel* word = screen->findChild<QLabel*>(QStringLiteral("_PlayerPreference"));
        ASSERT_NE(word, nullptr);
        const QString whole = staff->GetPlayerPreferenceText();
        // A text that differs from the whole one was cut, and then the tool tip must hold all of
        // it.
        if (word->text() != whole)
        {
            EXPECT_EQ(word->toolTip(), whole) << word->text().toStdString();
        }
        // The survey covers the whole page; only findings about the misc box count here. They are
        // gathered over the eight preferences so that one run reports them together.
        for (const QString& finding : census::Survey(screen.get(), QStringLiteral("StaffInfo")))
            if (finding.contains(QLatin1String("_Box4Label")) ||
                finding.contains(QLatin1String("Adjustment")) ||
                finding.contains(QLatin1String("_PlayerPreference")))
                unreadable << finding;
    }
    // Restoring comes before the final check, so it is done whether or not words were unreadable.
    g_iScreenWidth = oldWidth;
    qApp->setStyleSheet(oldSheet);
    QApplication::setPalette(oldPalette);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
}

// The three rating boxes side by side carry their titles alike in the game's
// skin: the same font and the same band behind them.
TEST_F(StaffInfoScreen, TheRatingBoxesTitlesLookAlike)
{
    const QString oldSheet = qApp->styleSheet();
    const QPalette oldPalette = QApplication::palette();
    SkinSetup::LoadFonts(QStringLiteral("."));
    SkinSetup::Apply(*qApp, QStringLiteral("./data/skins/default"));
    auto screen = Open();
    screen->show();
    QCoreApplication::processEvents();
    // The scouting title is the pattern the other two are compared with.
    QLabel* scouting = screen->findChild<QLabel*>(QStringLiteral("_HeaderBox3"));
    ASSERT_NE(scouting, nullptr);
    QStringList unlike;
    for (const char* name : {"_HeaderBox6", "_HeaderBox4"})
    {
        QLabel* title = screen->findChild<QLabel*>(QString::fromLatin1(name));
        if (!title)
        {
            unlike << QStringLiteral("%1 missing").arg(QLatin1String(name));
            continue;
        }
        if (title->font() != scouting->font())
            unlike << QStringLiteral("%1 font %2").arg(QLatin1String(name), title->font().toString());
        const QImage mine = title->grab().toImage();
        const QImage theirs = scouting->grab().toImage();
        // The pixel near the corner is taken for the band's colour, as it lies away from the
        // title's letters.
        if (mine.pixelColor(1, 1) != theirs.pixelColor(1, 1))
            unlike << QStringLiteral("%1 band %2").arg(QLatin1String(name), mine.pixelColor(1, 1).name());
    }
    qApp->setStyleSheet(oldSheet);
    QApplication::setPalette(oldPalette);
    EXPECT_TRUE(unlike.isEmpty()) << unlike.join(QLatin1Char('\n')).toStdString();
}

TEST_F(StaffInfoScreen, TheContractRunsToTheSeasonPlusHisYearsLeft)
{
    auto screen = Open();
    EXPECT_EQ(Text(*screen, QStringLiteral("_Team")), clubs[1]->GetFullName(-1));
    EXPECT_EQ(Text(*screen, QStringLiteral("_Salary")), m_Helper.GetMoneyText(250000));
    // Two years left run to kSeason + 2. With none left the page shows a dash and not the current
    // season.
    EXPECT_EQ(Text(*screen, QStringLiteral("_SignedThrough")), QString::number(kSeason + 2));
    staff->m_iContractYears = 0;
    screen->updateScreen();
    EXPECT_EQ(Text(*screen, QStringLiteral("_SignedThrough")), QStringLiteral("-"));
}

TEST_F(StaffInfoScreen, NamesShowAsTextAndARowOpensItsClub)
{
    clubs[1]->m_sName = QStringLiteral("<b>Bold</b>");
    auto screen = Open();
    auto* team = screen->findChild<QLabel*>(QStringLiteral("_Team"));
    // A label left to detect its format would show this name in bold; as plain text the angle
    // brackets stay readable.
    EXPECT_EQ(team->textFormat(), Qt::PlainText);
    staff->AddHistoryEntry(clubs[1]->m_iId, 150000, 2010, 7, 1);
    // The job was added after the page was opened, so the history table has no row for it until
    // the refresh.
    screen->updateScreen();
    QSignalSpy opened(screen.get(), &::StaffInfoScreen::openTeamHomeScreen);
    screen->OpenTeamSlot(screen->HistoryTable()->topLevelItem(0), 0);
    ASSERT_EQ(opened.size(), 1);
    // The signal's second argument carries the club, which must be the one of the row passed to
    // the slot.
    EXPECT_EQ(opened.at(0).at(1).value<ClubRef>().club, clubs[1]->m_iId);
}

TEST_F(StaffInfoScreen, TheHistoryEntryKeepsTheStaffIndex)
{
    {
        // The page is gone at the end of this block, so the entry checked below must keep the
        // staff index itself and not rely on the page.
        auto screen = Open();
    }
    ASSERT_EQ(Nav().m_iCount, 1);
    const HistoryEntry& entry = Nav().m_vEntries.at(0);
    EXPECT_EQ(entry.m_iScreenType, ::StaffInfoScreen::kScreenType);
    EXPECT_EQ(entry.GetValue(0).toInt(), staff->m_iId);
}
} // namespace staff_info_screen_test
