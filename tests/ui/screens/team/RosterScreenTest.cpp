/*
 * Checks what a roster screen shows apart from its menu: the list's rows, the tab that is down,
 * the footer line with its tooltip, and the reaction to clicks and content changes. A shared
 * fixture seeds six players in different places, and the row counts and header figures are sums
 * over that set. Rules, season phase and filter are normally set before the screen is built;
 * changed later, they are followed by updateScreen. The translator and the list filter outlive a
 * screen, so the tests that change them put them back.
 */
#include "ui/screens/team/RosterScreen.h"
#include "support/NavigationSupport.h"
#include "ui/screens/BrowseList.h"

#include "core/league/CLeague.h"
#include "core/sim/CSim.h"
#include "core/world/CWorld.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/team/RosterWorld.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/widgets/ContextMenu.h"
#include "ui/screens/ListFilter.h"
#include "core/helper/PlayerListFilter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

namespace roster_screen_test
{
// Five of the six players belong to the organisation of clubs[0]: two active, one injured, one on
// reserve and one at the first farm club. Another player for clubs[0] here would shift the figures
// of most cases below.
class RosterScreenPage : public RosterWorld
{
protected:
    // The base class is complete by the time this body runs, so the clubs and farms it indexes
    // already exist.
    RosterScreenPage()
    {
        skater = AddPlayer(QStringLiteral("Skater"), CPlayer::PosCentre, clubs[0]);
        goalie = AddPlayer(QStringLiteral("Goalie"), CPlayer::PosGoalie, clubs[0]);
        injured = AddPlayer(QStringLiteral("Injured"), CPlayer::PosLeftWing, clubs[0]);
        // Status 1 takes him off the active roster and onto the injury list; status 3 does the
        // same for the reserve list below.
        injured->m_iRosterStatus = 1;
        injured->m_iInjuryId = 0;
        reserve = AddPlayer(QStringLiteral("Reserve"), CPlayer::PosLeftDefence, clubs[0]);
        reserve->m_iRosterStatus = 3;
        farmed = AddPlayer(QStringLiteral("Farmed"), CPlayer::PosRightWing, farms[0]);
        // He plays for the farm club but belongs to clubs[0], so he counts both in the farm club's
        // list and in the organisation's.
        farmed->SetFranchiseTeamId(clubs[0]->m_iId);
        // Belongs to another club and must not turn up in any list of clubs[0].
        other = AddPlayer(QStringLiteral("Other"), CPlayer::PosCentre, clubs[1]);
    }

    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
    CPlayer* injured = nullptr;
    CPlayer* reserve = nullptr;
    CPlayer* farmed = nullptr;
    CPlayer* other = nullptr;
};

// One list code with the number of rows and the tab expected for it.
struct ListCase
{
    const char* name;
    int list; // -100: the first farm club's index
    int rows;
    // SubTabCount, one past the last tab, means that no tab is down.
    int tab; // the tab drawn down
};
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class RosterScreenLists : public RosterScreenPage, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(RosterScreenLists, ShowTheListsRowsWithItsTabDown)
{
    const ListCase& c = GetParam();
    const int list = c.list == -100 ? farms[0]->m_iId : c.list;
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId}, list);
    EXPECT_EQ(screen.ListCode(), list);
    EXPECT_EQ(screen.List()->topLevelItemCount(), c.rows);
    // Every tab is checked, not just the expected one, so a second tab left down fails too. For
    // Designated the expected value is never reached by t, which demands that all tabs are up.
    for (int t = 0; t < RosterScreen::SubTabCount; ++t)
        EXPECT_EQ(screen.Tab(RosterScreen::SubTab(t))->isDown(), t == c.tab) << "tab " << t;
}

// Organisation and Rights both give 5: skater, goalie, injured, reserve and farmed. The reserve
// list and the first farm club share one tab. ShortList and Designated give 0 because the fixture
// puts nobody there.
INSTANTIATE_TEST_SUITE_P(Cases, RosterScreenLists,
                         ::testing::Values(ListCase{"ActiveRoster", -1, 2, RosterScreen::TabActiveRoster},
                                           ListCase{"Organisation", -2, 5, RosterScreen::TabContractMax},
                                           ListCase{"InjuryList", -3, 1, RosterScreen::TabInjuryList},
                                           ListCase{"ReserveList", -9, 1, RosterScreen::TabFirstMinor},
                                           ListCase{"Rights", -11, 5, RosterScreen::TabProtectedList},
                                           ListCase{"ShortList", -15, 0, RosterScreen::TabShortList},
                                           ListCase{"FirstFarmClub", -100, 1, RosterScreen::TabFirstMinor},
                                           ListCase{"Designated", -6, 0, RosterScreen::SubTabCount}),
                         [](const ::testing::TestParamInfo<ListCase>& info)
                         { return std::string(info.param.name); });

// The first farm tab has two uses: it names the first affiliate, or becomes the reserve list for a
// club that has none.
TEST_F(RosterScreenPage, TheFarmTabsNameTheAffiliatesOrTheReserveList)
{
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId});
    EXPECT_EQ(screen.Tab(RosterScreen::TabFirstMinor)->text(), QStringLiteral("FARM E (FL)"));
    EXPECT_EQ(screen.Tab(RosterScreen::TabSecondMinor)->text(), QStringLiteral("FARM F (FL)"));
    // isHidden rather than isVisible, because the screen is never shown and isVisible would be
    // false for every tab.
    EXPECT_FALSE(screen.Tab(RosterScreen::TabSecondMinor)->isHidden());

    // Within this test the name hides the fixture's player of the same name.
    RosterScreen other(nullptr, ClubRef{clubs[1]->m_iId});
    EXPECT_EQ(other.Tab(RosterScreen::TabFirstMinor)->text(), QStringLiteral("RESERVE LIST"));
    EXPECT_TRUE(other.Tab(RosterScreen::TabSecondMinor)->isHidden());
    // The slot follows the tab's second use: without an affiliate it selects the reserve list.
    other.setMinorAffiliation();
    EXPECT_EQ(other.ListCode(), RosterScreen::ListReserve);
}

// The same slot is called for both clubs; only the first has a second farm club whose id can
// become the list code.
TEST_F(RosterScreenPage, AFarmListFollowsTheClubOrFallsBackToTheActiveRoster)
{
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId});
    screen.setMinorAffiliationTwo();
    EXPECT_EQ(screen.ListCode(), farms[1]->m_iId);
    EXPECT_TRUE(screen.Tab(RosterScreen::TabSecondMinor)->isDown());
    // Club B has no farm clubs: its second tab has no list.
    RosterScreen other(nullptr, ClubRef{clubs[1]->m_iId});
    other.setMinorAffiliationTwo();
    EXPECT_EQ(other.ListCode(), RosterScreen::ListActiveRoster);
    EXPECT_TRUE(other.Tab(RosterScreen::TabActiveRoster)->isDown());
}

// The list passed to the constructor is a request: for another club the short list is refused and
// the active roster shown instead.
TEST_F(RosterScreenPage, AnotherClubHasNoShortListAndItsSetUpNeedsTheCommissioner)
{
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId}, RosterScreen::ListShortList);
    EXPECT_TRUE(screen.Tab(RosterScreen::TabShortList)->isEnabled());
    EXPECT_TRUE(screen.SetupButton()->isEnabled());
    RosterScreen other(nullptr, ClubRef{clubs[1]->m_iId}, RosterScreen::ListShortList);
    EXPECT_FALSE(other.Tab(RosterScreen::TabShortList)->isEnabled());
    EXPECT_EQ(other.ListCode(), RosterScreen::ListActiveRoster);
    EXPECT_FALSE(other.SetupButton()->isEnabled());
}

TEST_F(RosterScreenPage, TheTradeBlockTabFollowsTheRulesAtEveryRebuild)
{
    // Both rules have to be off for the tab to be disabled; switching on either trading or buying
    // players would be a reason to keep it.
    rules->m_bTrading = false;
    rules->m_bBuyPlayers = false;
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId});
    EXPECT_FALSE(screen.Tab(RosterScreen::TabTradeBlock)->isEnabled());
    rules->m_bBuyPlayers = true;
    // The tab's state is worked out during a rebuild, so the changed rule needs this call.
    screen.updateScreen();
    EXPECT_TRUE(screen.Tab(RosterScreen::TabTradeBlock)->isEnabled());
}

// One list under one state of the roster limit rule, with the beginning its footer must have.
struct HeaderCase
{
    const char* name;
    int list; // -100: the first farm club
    bool exemption;
    // Only the beginning is compared, so the cases do not depend on the amounts that follow.
    const char* start; // what the line begins with
};
void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.name;
}

class RosterScreenHeaderLine : public RosterScreenPage, public ::testing::WithParamInterface<HeaderCase>
{
};

TEST_P(RosterScreenHeaderLine, HasTheFormOfTheList)
{
    const HeaderCase& c = GetParam();
    // The main club and the farm club follow separate rules, so both are set and each row works
    // for whichever list it shows.
    rules->m_bRosterLimitRule = c.exemption;
    farmRules->m_bRosterLimitRule = c.exemption;
    // Gives the dressed count something to find: 1 in the lists that hold him, 0 for the farm club
    // and the injury list.
    skater->m_bDressed = true;
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId}, c.list == -100 ? farms[0]->m_iId : c.list);
    EXPECT_TRUE(screen.HeaderLine().startsWith(QLatin1String(c.start))) << screen.HeaderLine().toStdString();
    EXPECT_EQ(screen.NumberLabel()->text(), screen.HeaderLine());
}

// The figure after the slash is the limit of the list shown: 23 for the roster, 25 for the farm
// club, 50 for the organisation, 90 for the rights, and a dash for the injury list, which has
// none. With the exemption on, the limit gives way to a second figure, the active roster.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosterScreenHeaderLine,
    ::testing::Values(
        HeaderCase{"ActiveRoster", -1, false, "Number of players: 2 / 23 (Dressed: 1)  -   Salary: "},
        HeaderCase{"ActiveRosterExempt", -1, true, "Number of players: 2 - Active Roster: "},
        HeaderCase{"FarmClub", -100, false, "Number of players: 1 / 25 (Dressed: 0)  -   Salary: "},
        HeaderCase{"FarmClubExempt", -100, true, "Number of players: 1 - Active Roster: "},
        HeaderCase{"Organisation", -2, false, "Number of players: 5 / 50 (Dressed: 1)"},
        HeaderCase{"Rights", -11, false, "Number of players: 5 / 90 (Dressed: 1)"},
        HeaderCase{"InjuryList", -3, false, "Number of players: 1 / - (Dressed: 0)"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// A farm club's tab in a German or French game: its footer read English
// ("Number of players ...") where the club's own tab spoke the language.
TEST_F(RosterScreenPage, AFarmClubsFooterSpeaksThePlayersLanguage)
{
    struct Case
    {
        const char* file;
        bool exemption;
        const char* start;
    };
    // Each language is tried with and without the exemption, since the footer uses a different
    // sentence for each.
    const Case cases[] = {
        {"rimeholt_fr", false, "Nombre de joueurs : 1 / 25 (en uniforme : 0)"},
        {"rimeholt_fr", true, "Nombre de joueurs : 1 – alignement actif : "},
        {"rimeholt_de", false, "Anzahl Spieler: 1 / 25 (im Aufgebot: 0)"},
        {"rimeholt_de", true, "Anzahl Spieler: 1 – aktiver Kader: "},
    };
    for (const Case& c : cases)
    {
        // Names the language file and the rule in a failure message, as all four cases share the
        // same lines.
        SCOPED_TRACE(std::string(c.file) + (c.exemption ? " with the exemption" : ""));
        farmRules->m_bRosterLimitRule = c.exemption;
        QTranslator translator;
        // The path is relative, so the test has to run from the directory that holds data.
        ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/") + QLatin1String(c.file)));
        // Must come before the screen is built, because its texts are translated while it is set
        // up.
        QCoreApplication::installTranslator(&translator);
        // The screen is a temporary that is gone at the end of this statement, so only the text
        // remains when the translator is removed. The removal comes before the checks, so a
        // failure cannot leave the language installed.
        const QString line = RosterScreen(nullptr, ClubRef{clubs[0]->m_iId}, farms[0]->m_iId).HeaderLine();
        QCoreApplication::removeTranslator(&translator);
        // Read as UTF-8 because the expected texts contain a long dash, which Latin-1 would
        // garble.
        EXPECT_TRUE(line.startsWith(QString::fromUtf8(c.start))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("Salary"))) << line.toStdString();
    }
}

// A tryout is listed with the organisation but has no place in its contract count: six rows, yet 5
// of 50 in the footer.
TEST_F(RosterScreenPage, TheOrganisationsFigureLeavesTryoutsOut)
{
    AddPlayer(QStringLiteral("Tryout"), CPlayer::PosCentre, clubs[0], 1, CContract::KindTryout);
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId}, RosterScreen::ListContracts);
    EXPECT_EQ(screen.List()->topLevelItemCount(), 6);
    EXPECT_TRUE(screen.HeaderLine().startsWith(QStringLiteral("Number of players: 5 / 50")));
}

TEST_F(RosterScreenPage, ADetailedRatingSetRestoredInBlindModeShowsInfo)
{
    {
        // This screen lives only inside the braces; what it leaves behind for the next one is its
        // navigation entry.
        RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId});
        // The box's index and the content code are different numbers: index 9 stands for content
        // 6.
        screen.TableContentSlot(9); // "Physical Ratings" in normal mode
        EXPECT_EQ(screen.Content(), 6);
    }
    m_Date.World().m_bBlindMode = true;
    // Rebuilt from the last navigation entry, which still asks for content 6. Blind mode does not
    // offer it, so both the content and the box fall back to 0.
    RosterScreen restored(Nav().m_vEntries[Nav().m_iCount - 1], nullptr);
    EXPECT_EQ(restored.Content(), 0);
    EXPECT_EQ(restored.ContentBox()->currentIndex(), 0);
}

TEST_F(RosterScreenPage, ChangingTheContentResetsTheSortColumn)
{
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId});
    // RememberedSort gives access to the stored value itself, so the column is set as if the user
    // had sorted by it.
    screen.RememberedSort().column = 4;
    // A different split keeps the columns, and so the sort survives; the change of content below
    // replaces them and sets the sort back to column 1.
    screen.TableSplitSlot(1);
    EXPECT_EQ(screen.RememberedSort().column, 4);
    screen.TableContentSlot(1);
    EXPECT_EQ(screen.Content(), 14);
    EXPECT_EQ(screen.RememberedSort().column, 1);
    // The split choice is hidden for content 14 and comes back with the skater statistics, content
    // 10.
    EXPECT_TRUE(screen.SplitBox()->isHidden());
    screen.TableContentSlot(14); // "Skater Stats 1"
    EXPECT_EQ(screen.Content(), 10);
    EXPECT_FALSE(screen.SplitBox()->isHidden());
}

TEST_F(RosterScreenPage, ALeftClickOpensThePlayerWithTheSortedList)
{
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId});
    QSignalSpy opened(&screen, &RosterScreen::openPlayerInfoScreen);
    // The second of two rows, so a slot that always took the first player would fail.
    QTreeWidgetItem* row = screen.List()->topLevelItem(1);
    screen.OpenPlayerSlot(row, 0);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(DATABASE::GetPlayer(opened.last().at(0).value<PlayerRef>().id),
              screen.List()->m_PlayerList.at(1));
    // The signal carries the whole list in the order shown as well as the player, so the next
    // screen can step through the same rows.
    EXPECT_EQ(opened.last().at(0).value<PlayerRef>().list, BrowseList::RowsOf(screen.List()->m_PlayerList));
    // A click that hits no row passes a null item and must open nothing.
    screen.OpenPlayerSlot(nullptr, 0);
    EXPECT_EQ(opened.size(), 1);
}

// SETUP ORGANIZATION tells the manager what it moved, or that nothing had to.
TEST_F(RosterScreenPage, SetupOrganizationTellsWhatItMoved)
{
    // On the injury list, but with no injury (-1) and no days left, so nothing holds him there any
    // more.
    CPlayer* healed = AddPlayer(QStringLiteral("Healed"), CPlayer::PosRightWing, clubs[0]);
    healed->m_iRosterStatus = 1;
    healed->m_iInjuryId = -1;
    healed->m_iIrlDaysLeft = 0;
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId});
    QSignalSpy message(&screen, &RosterScreen::openMessageDialog);
    screen.SetupOrg();
    EXPECT_EQ(healed->GetRosterStatus(), 0);
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message.at(0).at(0).toString(), QStringLiteral("Setup Organization"));
    const QString text = message.at(0).at(1).toString();
    // Looks for his line only, because the text may report other moves as well.
    EXPECT_TRUE(text.contains(QStringLiteral("A. Healed: back on the active roster"))) << text.toStdString();
}

// Whole dollars read back from a money text such as "$1,800,000".
qint64 Dollars(const QString& text)
{
    // Drops everything but digits, so a text with two amounts would run them together: callers cut
    // out a single amount first. A text without digits gives 0, and a minus sign is lost.
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits.toLongLong();
}

// A capped club whose farm club holds one of its players on a one-way deal:
// the footer's salary counts what the cap counts of him, so it is more than
// the list adds up. The footer's tooltip names that
// part and why today's cap is not the league's, so list and footer add up.
TEST_F(RosterScreenPage, TheFootersTipAddsTheListUpToTheSalaryAndExplainsTheCap)
{
    rules->SetSalaryCap(60000000);
    // All three seasons get the same salary, so his part does not depend on which year counts.
    for (int y = 0; y < 3; ++y)
        farmed->GetContract()->SetYearSalary(y, 0, 2000000);
    // The club's own ceiling for today lies 302,490 above the league's 60,000,000, and the tip has
    // to explain that difference.
    clubs[0]->m_iRunningSalaryCeiling = 60302490;
    league->SetSeasonPhase(0);

    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId});
    qint64 listed = 0;
    // Column 12 of the table holds the salary as text, so the sum is made from what the user sees.
    for (int row = 0; row < screen.List()->topLevelItemCount(); ++row)
        listed += Dollars(screen.List()->topLevelItem(row)->text(12));
    const QString line = screen.HeaderLine();
    // Takes what follows "Salary: " up to the next space, which leaves one amount for Dollars.
    const qint64 footer =
        Dollars(line.section(QStringLiteral("Salary: "), 1).section(QLatin1Char(' '), 0, 0));
    EXPECT_EQ(listed, 1000000) << "the skater and the goalie";
    const qint64 farmedHit = farmed->GetCapHit(1);
    // Without this check a hit of 0 would let the next comparison pass even if the footer ignored
    // him.
    EXPECT_GT(farmedHit, 0);
    EXPECT_EQ(footer, listed + farmedHit) << line.toStdString();

    const QString tip = screen.NumberLabel()->toolTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("$1,000,000 for the players on this list"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("$2,000,000 for the organisation's players at other clubs")))
        << tip.toStdString();
    EXPECT_TRUE(
        tip.contains(QStringLiteral("Salary cap today: $60,302,490.\nThe league's cap is $60,000,000")))
        << tip.toStdString();
    // The difference is 60,302,490 less 60,000,000.
    EXPECT_TRUE(tip.contains(QStringLiteral("adds $302,490"))) << tip.toStdString();

    // A club that spent above the cap on the days played has less today.
    clubs[0]->m_iRunningSalaryCeiling = 59900000;
    // The ceiling is now 59,900,000, so the tip has to turn from adding to taking away the 100,000
    // that is missing.
    screen.updateScreen();
    EXPECT_TRUE(screen.NumberLabel()->toolTip().contains(QStringLiteral("takes away $100,000")))
        << screen.NumberLabel()->toolTip().toStdString();

    // Outside the regular season the cap today is the league's with its tolerance.
    league->SetSeasonPhase(2);
    // The running ceiling of 59,900,000 is still set but no longer counts; the 6,000,000 allowed
    // is a tenth of the league's cap.
    screen.updateScreen();
    EXPECT_TRUE(screen.NumberLabel()->toolTip().contains(QStringLiteral("allow $6,000,000 above it")))
        << screen.NumberLabel()->toolTip().toStdString();
}

// A player the list's filter hides is still on the roster and in the footer's
// salary: the tip gives his part apart, and the list's part is what its rows show.
TEST_F(RosterScreenPage, TheFootersTipNamesThePartOfThePlayersTheFilterHides)
{
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId});
    // Kept from before the filter is set, to compare the footer's salary with and without it.
    const QString whole = screen.HeaderLine();
    // The filter is shared state outside the screen, so the screen has to be updated to apply it.
    ListFilter().m_abPositions[CPlayer::PosGoalie] = false;
    screen.updateScreen();
    qint64 listed = 0;
    for (int row = 0; row < screen.List()->topLevelItemCount(); ++row)
        listed += Dollars(screen.List()->topLevelItem(row)->text(12));
    const QString tip = screen.NumberLabel()->toolTip();
    // Cuts the amount out of the tip: everything before the phrase, then the last line of that,
    // without the spaces around it.
    const QString onList = tip.section(QStringLiteral(" for the players on this list"), 0, 0)
                               .section(QLatin1Char('\n'), -1)
                               .trimmed();
    EXPECT_EQ(Dollars(onList), listed) << tip.toStdString();
    EXPECT_EQ(
        Dollars(screen.HeaderLine().section(QStringLiteral("Salary: "), 1).section(QLatin1Char(' '), 0, 0)),
        Dollars(whole.section(QStringLiteral("Salary: "), 1).section(QLatin1Char(' '), 0, 0)))
        << "the footer counts the hidden goalie still";
    const qint64 goalieHit = goalie->GetCapHit(1);
    // A goalie without a cap hit would make the comparison of the hidden part meaningless.
    EXPECT_GT(goalieHit, 0);
    // The hidden players' part is expected on the third line of the tip (index 2), so the order of
    // its lines matters here.
    const QString hiddenLine = tip.section(QLatin1Char('\n'), 2, 2).trimmed();
    EXPECT_TRUE(hiddenLine.endsWith(
        QStringLiteral("for 1 player(s) of the roster that the filter hides from this list")))
        << tip.toStdString();
    EXPECT_EQ(Dollars(hiddenLine.section(QLatin1Char(' '), 0, 0)), goalieHit) << tip.toStdString();
    // Later tests would otherwise start without goalies. The checks above are all EXPECTs, which
    // do not leave the test, so this line is reached even after a failure.
    ListFilter().Reset();
}

TEST_F(RosterScreenPage, RendersAlsoForAClubWithoutPlayers)
{
    RosterScreen screen(nullptr, ClubRef{clubs[0]->m_iId});
    // grab paints the screen into a picture without showing it, so the drawing code runs as well.
    EXPECT_FALSE(screen.grab().isNull());
    // The fixture gives clubs[3] no players, so the list and footer are built from nothing.
    RosterScreen empty(nullptr, ClubRef{clubs[3]->m_iId});
    EXPECT_EQ(empty.List()->topLevelItemCount(), 0);
    EXPECT_FALSE(empty.grab().isNull());
}
} // namespace roster_screen_test
