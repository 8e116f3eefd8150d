/*
 * Checks the player contract page by building a small league world, opening the page on a player
 * and comparing its labels, tables, menus and buttons with literal texts. Inside the namespace,
 * plain PlayerContractScreen is an alias of the fixture PlayerScreenWorld, so the widget under
 * test has to be written ::PlayerContractScreen. Tests arrange players, contracts and rules on the
 * fixture first, because the page fills itself on construction; a later change is followed by
 * updateScreen, ShowPlayer or load_next_player. The parameterised suites derive their own fixtures
 * from the same world and take a case struct with a name and the expected result.
 */
#include "ui/screens/player/PlayerContractScreen.h"
#include "support/NavigationSupport.h"
#include "ui/screens/BrowseList.h"
#include "support/WindowView.h"

#include "core/transactions/CDraft.h"
#include "support/ParameterNames.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerScreenWorld.h"
#include "ui/tables/Table.h"

#include <QAction>
#include <QGraphicsEffect>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <functional>

namespace player_contract_screen_test
{
using PlayerContractScreen = PlayerScreenWorld;

// A table as text: "cell|cell|..." per row, the visible columns only.
QStringList Rows(const QTreeWidget* table)
{
    QStringList rows;
    // Walks top-level items only. A table without rows gives an empty list, and an empty cell
    // still keeps its bar, so a season without salaries reads "2015/2016||".
    for (int r = 0; r < table->topLevelItemCount(); ++r)
    {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->topLevelItem(r)->text(c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList Titles(const QTreeWidget* table)
{
    QStringList titles;
    for (int c = 0; c < table->columnCount(); ++c)
        titles << table->headerItem()->text(c);
    return titles;
}

// Several buttons can share the object name "action_menu", so the caption picks the right one. The
// match is exact, and null comes back when no button carries that caption.
QPushButton* PositionButton(const QWidget& screen)
{
    for (QPushButton* b : screen.findChildren<QPushButton*>(QStringLiteral("action_menu")))
        if (b->text() == QStringLiteral("SET POSITION TO..."))
            return b;
    return nullptr;
}

// --- Contract expiry: the year the contract runs out, and the renewal's ---

struct ExpiryCase
{
    const char* name;
    QDate today;
    // Zero means that no renewal is added at all, not a renewal of zero length.
    int renewedYears;
    const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ExpiryCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerContractScreenExpiry : public PlayerScreenWorld, public ::testing::WithParamInterface<ExpiryCase>
{
};

// The league's season ends in June: up to June the last year of the contract
// is this calendar year; from July on it is the next.
TEST_P(PlayerContractScreenExpiry, CountsFromTheMonthTheSeasonEnds)
{
    const ExpiryCase& c = GetParam();
    // The date has to be set before the screen is built, since the label is read straight after
    // construction with no refresh between.
    m_Date.SetToday(c.today);
    CPlayer* p = AddSkater(alpha);
    // Emptying the list makes the one-year contract added next the player's only current one, so
    // the expected year depends on nothing that AddSkater set up.
    p->m_vContracts.clear();
    AddContract(p, alpha, 1);
    if (c.renewedYears > 0)
        AddContract(p, alpha, c.renewedYears, CContract::KindStandard, CContract::StatusNext);
    ::PlayerContractScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(Text(screen, "_SignedThrough"), QLatin1String(c.expected));
    // One row per renewed year: a three-year renewal gives three rows, and no renewal leaves the
    // table empty.
    EXPECT_EQ(screen.RenewedSalaryTable()->topLevelItemCount(), c.renewedYears);
}

// With one year left, 15 March 2015 gives 2015 and 15 August 2015 gives 2016. A renewal counts on
// from that year, so three more years end in 2018 and 2019.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerContractScreenExpiry,
    ::testing::Values(ExpiryCase{"MarchLastYear", QDate(2015, 3, 15), 0, "2015"},
                      ExpiryCase{"AugustLastYear", QDate(2015, 8, 15), 0, "2016"},
                      ExpiryCase{"MarchRenewed", QDate(2015, 3, 15), 3, "2015, Renewed: 2018"},
                      ExpiryCase{"AugustRenewed", QDate(2015, 8, 15), 3, "2016, Renewed: 2019"}),
    PrintedParamName());

// --- The salary tables ---

TEST_F(PlayerContractScreen, SalaryRowsRunFromTheCurrentYearAndMinorsFallBackToMain)
{
    CPlayer* p = AddSkater(alpha);
    p->m_vContracts.clear();
    CContract* c = AddContract(p, alpha, 5);
    // Slot 0 counts as already played, so the first row takes its money from slot 1.
    c->m_iCurrentYear = 1;
    // The first argument is the year slot. The second picks the column: 0 is the main salary and 1
    // the minors salary.
    c->SetYearSalary(1, 0, 700000);
    c->SetYearSalary(1, 1, 90000);
    // -1 stands for no salary. With both unset, the minors column has nothing to fall back to, and
    // both cells of 2015/2016 stay empty.
    c->SetYearSalary(2, 0, -1);
    c->SetYearSalary(2, 1, -1);
    // Here only the minors salary is unset, so the main one is shown twice: 800000 in both columns
    // of 2016/2017.
    c->SetYearSalary(3, 0, 800000);
    c->SetYearSalary(3, 1, -1);
    ::PlayerContractScreen screen(nullptr, {p->GetId()});
    const QString m700 = m_Helper.GetMoneyText(700000);
    const QString m90 = m_Helper.GetMoneyText(90000);
    const QString m800 = m_Helper.GetMoneyText(800000);
    EXPECT_EQ(Titles(screen.SalaryTable()), QStringList({"YEAR", "ML Salary", "MINORS SALARY"}));
    // Season 2014 is the first row's, whatever year slot the contract is in;
    // the rows end at the contract's count of years in use (four here).
    EXPECT_EQ(Rows(screen.SalaryTable()), QStringList({"2014/2015|" + m700 + "|" + m90, "2015/2016||",
                                                       "2016/2017|" + m800 + "|" + m800}));

    // A free agent: no rows, and the salary is the standard one.
    CPlayer* free = AddSkater(nullptr, "Free");
    // The same screen is reused on purpose: the three rows of the former player must disappear and
    // the caption must change from "ML Salary" to "Standard Salary".
    screen.ShowPlayer(free->GetId(), false);
    EXPECT_TRUE(Rows(screen.SalaryTable()).isEmpty());
    EXPECT_EQ(Titles(screen.SalaryTable()), QStringList({"YEAR", "Standard Salary", "MINORS SALARY"}));
    // Without a contract these labels are blank, not zero.
    EXPECT_EQ(Text(screen, "_AverageSalary"), QString());
    EXPECT_EQ(Text(screen, "_ContractLength"), QString());
}

TEST_F(PlayerContractScreen, TheRenewalListsItsYearsFromItsFirstSlot)
{
    CPlayer* p = AddSkater(alpha);
    p->m_vContracts.clear();
    AddContract(p, alpha, 1);
    // The current contract covers 2014/2015 only, so the renewal's slot 0 is season 2015/2016 and
    // slot 1 is 2016/2017.
    CContract* next = AddContract(p, alpha, 2, CContract::KindStandard, CContract::StatusNext);
    // Slot 0 gets no minors salary here, and its row is expected to repeat the 600000 in the last
    // column. Slot 1 has its own 100000, which must win over the fallback.
    next->SetYearSalary(0, 0, 600000);
    next->SetYearSalary(1, 0, 650000);
    next->SetYearSalary(1, 1, 100000);
    // Only one of the two clauses is set, so a label reading the wrong flag would show up as a
    // wrong Yes or No.
    next->m_bNoTradeClause = true;
    ::PlayerContractScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(Titles(screen.RenewedSalaryTable()),
              QStringList({"RENEWED", "TEAM", "ML SALARY", "M. SALARY"}));
    const QString m600 = m_Helper.GetMoneyText(600000);
    EXPECT_EQ(
        Rows(screen.RenewedSalaryTable()),
        QStringList({"2015/2016|ALP|" + m600 + "|" + m600, "2016/2017|ALP|" + m_Helper.GetMoneyText(650000) +
                                                               "|" + m_Helper.GetMoneyText(100000)}));
    EXPECT_EQ(Text(screen, "_NTCRe"), QStringLiteral("Yes"));
    EXPECT_EQ(Text(screen, "_NMCRe"), QStringLiteral("No"));
    // The expected figure comes from the contract itself: this checks which amount the label
    // shows, not how the average is calculated.
    EXPECT_EQ(Text(screen, "_AverageSalaryRe"), m_Helper.GetMoneyText(next->GetAverageSalary(false)));
    EXPECT_EQ(Text(screen, "_AverageSalaryHeaderRe"), QStringLiteral("Average Salary"));

    // Under a cap both captions name the cap hit.
    majorRules->m_iSalaryCap = 50000000;
    // The cap was set after the page was built, so the captions change only once the page is
    // refreshed.
    screen.updateScreen();
    EXPECT_EQ(Text(screen, "_AverageSalaryHeader"), QStringLiteral("Cap Hit"));
    EXPECT_EQ(Text(screen, "_AverageSalaryHeaderRe"), QStringLiteral("Cap Hit"));
    EXPECT_EQ(Text(screen, "_AverageSalary"), m_Helper.GetMoneyText(p->GetCapHit(1)));
}

// --- Rights and draft record ---

TEST_F(PlayerContractScreen, RightsRowsFollowEachLeaguesRulesAndOnlyAClubRowOpensARoster)
{
    // This league has rights switched on but is inactive, and that alone must keep it out of the
    // table.
    CLeague* closed = world.AddLeague();
    closed->SetName(QStringLiteral("Closed League"));
    closed->m_bActive = false;
    world.AddRules(closed)->SetLeagueRights(true);
    CLeague* young = world.AddLeague();
    young->SetName(QStringLiteral("Young League"));
    CRules* youngRules = world.AddRules(young);
    youngRules->SetLeagueRights(true);
    // One year below the player's age of 25, so the league has no row at first. Raising it to 25
    // below brings the row in, which shows that the limit is inclusive.
    youngRules->m_iMaximumAge = 24;
    majorRules->SetLeagueRights(true);
    // Zero means no age limit: the player of 25 still gets his Major League row.
    majorRules->m_iMaximumAge = 0;
    // The farm league keeps no rights.
    CPlayer* p = AddSkater(alpha); // 25 years old
    // One entry per league, in the order the leagues were made: major, farm, closed, young. A club
    // id names the holder and -2 is shown as "All". Adding a league earlier in the test would
    // shift these positions.
    p->m_vLeagueRights = {beta->GetId(), -2, -2, gamma->GetId()};
    ::PlayerContractScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(Rows(screen.RightsTable()), QStringList({"Major League|Beta"}));

    youngRules->m_iMaximumAge = 25;
    farmRules->SetLeagueRights(true);
    screen.updateScreen();
    // The rows are expected in name order, not in the order of the rights list: Farm League comes
    // first although its entry is the second. The row numbers used below rest on this order.
    EXPECT_EQ(Rows(screen.RightsTable()),
              QStringList({"Farm League|All", "Major League|Beta", "Young League|Gamma"}));

    QSignalSpy roster(&screen, &::PlayerFrame::openRosterScreen);
    QTreeWidgetItem* all = screen.RightsTable()->topLevelItem(0);
    screen.OpenTeamSlot(all, 0);
    // "All" names no club, so there is no roster to open even with a left click.
    EXPECT_EQ(roster.size(), 0);
    QTreeWidgetItem* club = screen.RightsTable()->topLevelItem(2);
    screen.OpenTeamSlot(club, 1);
    EXPECT_EQ(roster.size(), 0) << "a right click opens nothing";
    screen.OpenTeamSlot(club, 0);
    // The spy counts over all three calls, so exactly one signal also proves that the earlier two
    // sent nothing. ASSERT stops the test here, because the next line reads the first signal and
    // would be out of range without one.
    ASSERT_EQ(roster.size(), 1);
    EXPECT_EQ(roster.at(0).at(2).value<ClubRef>().club, gamma->GetId());
}

TEST_F(PlayerContractScreen, DraftRowsNameTheDraftAndCountPicksFromOne)
{
    auto* entry = new CDraft();
    entry->m_strName = QStringLiteral("Entry Draft");
    // The draft records below refer to a draft by its position in this list; the record value 0
    // means this entry.
    g_Drafts.append(entry);
    CPlayer* p = AddSkater(alpha);
    {
        ::PlayerContractScreen screen(nullptr, {p->GetId()});
        // A player without draft records still gets the headings, only no rows.
        EXPECT_TRUE(Rows(screen.DraftTable()).isEmpty());
        EXPECT_EQ(Titles(screen.DraftTable()), QStringList({"DRAFT", "YEAR", "RND", "PICK", "OVER", "TEAM"}));
    }
    // draft, year, round, pick, club, overall, drafted from
    for (const int value : {0, 2008, 1, 4, beta->GetId(), 34, -1})
        p->AppendDraftRecordValue(value);
    // A record whose draft is gone makes no row.
    for (const int value : {5, 2009, 0, 0, beta->GetId(), 0, -1})
        p->AppendDraftRecordValue(value);
    // The values form one flat list of seven per record, and appending does not stand in for the
    // count, which is set here to cover both records.
    p->m_iDraftRecordCount = 2;
    ::PlayerContractScreen screen(nullptr, {p->GetId()});
    // Round, pick and overall are stored from zero: 1, 4 and 34 are shown as 2, 5 and 35. The year
    // is shown as stored. The second record points at draft 5, which does not exist, so one row
    // remains out of two.
    EXPECT_EQ(Rows(screen.DraftTable()), QStringList({"Entry Draft|2008|2|5|35|BET"}));
    QSignalSpy roster(&screen, &::PlayerFrame::openRosterScreen);
    screen.OpenTeamSlot(screen.DraftTable()->topLevelItem(0), 0);
    ASSERT_EQ(roster.size(), 1);
    EXPECT_EQ(roster.at(0).at(2).value<ClubRef>().club, beta->GetId());
}

// --- Personal rows that depend on the player ---

struct PersonCase
{
    const char* name;
    QDate born;
    int position;
    const char* shootsCaption;
    // Whether the junior preference caption and value are visible.
    bool junior;
};
void PrintTo(const PersonCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerContractScreenPerson : public PlayerScreenWorld, public ::testing::WithParamInterface<PersonCase>
{
};

// Today is 15 October 2014.
TEST_P(PlayerContractScreenPerson, CatchesForAGoalieAndTheJuniorPreferenceUpToTwenty)
{
    const PersonCase& c = GetParam();
    CPlayer* p = AddSkater(alpha, "Young", c.position);
    p->m_dBirthDate = c.born;
    // The preference is set in every case, so a hidden row can only come from the player's age and
    // not from a missing choice.
    p->m_iJuniorPath = 2;
    ::PlayerContractScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(Text(screen, "_ShootsHeader"), QLatin1String(c.shootsCaption));
    EXPECT_EQ(Visible(screen, "_juniorPref"), c.junior);
    EXPECT_EQ(Visible(screen, "_juniorPrefValue"), c.junior);
    // The texts matter only while the labels are visible; nothing is required of them when hidden.
    if (c.junior)
    {
        EXPECT_EQ(Text(screen, "_juniorPref"), QStringLiteral("Preference"));
        EXPECT_EQ(Text(screen, "_juniorPrefValue"), p->GetJuniorTypeText());
    }
}

// On 15 October 2014 a player born on 1 January 1994 is 20 and still has the row, while one born
// on 1 January 1993 is 21 and has lost it. The goalie case shows that position changes the caption
// but not the preference.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerContractScreenPerson,
    ::testing::Values(PersonCase{"GoalieOfTwenty", QDate(1994, 1, 1), CPlayer::PosGoalie, "Catches", true},
                      PersonCase{"SkaterOfTwenty", QDate(1994, 1, 1), CPlayer::PosCentre, "Shoots", true},
                      PersonCase{"SkaterOfTwentyOne", QDate(1993, 1, 1), CPlayer::PosCentre, "Shoots",
                                 false}),
    PrintedParamName());

// --- Browsing and the menus ---

TEST_F(PlayerContractScreen, BrowsingToAFreeAgentLeavesNothingOfTheFormerPlayer)
{
    // Team colours are on so that the missing graphics effects at the end come from the free agent
    // and not from the setting.
    g_pSettings->m_bTeamColors = true;
    // Gives the Alpha player a free agent type to show, so the later "-" proves that the text was
    // really replaced.
    majorRules->SetRestrictedFreeAgents(true);
    CPlayer* first = AddSkater(alpha, "First");
    CPlayer* tryout = AddSkater(alpha, "Tryout");
    tryout->m_vContracts.clear();
    AddContract(tryout, alpha, 1, CContract::KindTryout);
    CPlayer* free = AddSkater(nullptr, "Free");
    ::PlayerContractScreen screen(nullptr, BrowseList::FromList({first->GetId()}, {first, tryout, free}));
    EXPECT_TRUE(Text(screen, "_Team").contains(QStringLiteral("Alpha")));
    EXPECT_EQ(Text(screen, "_FaTyp"), QStringLiteral("Unrestricted FA"));
    EXPECT_TRUE(PositionButton(screen)->isEnabled());
    EXPECT_FALSE(screen.GetPositionMenu()->actions().isEmpty());

    // A tryout player's position is not set: the menu goes empty and off.
    screen.load_next_player();
    // The screen object stays the same while browsing, so the button and the menu actions filled
    // for the first player have to be undone here.
    EXPECT_EQ(screen.GetPlayerId(), tryout->GetId());
    EXPECT_FALSE(PositionButton(screen)->isEnabled());
    EXPECT_TRUE(screen.GetPositionMenu()->actions().isEmpty());
    EXPECT_EQ(MenuEntries(screen.GetActionMenu()), QStringList({"Add To Shortlist [-4]"}));

    // A free agent: no club, no FA type of Alpha's league, no tint; the browse
    // list wraps around.
    manager->SetTeamId(-1);
    // The manager has lost his club just before this step, so neither side of the page has a club
    // to draw on.
    screen.load_next_player();
    EXPECT_EQ(screen.GetPlayerId(), free->GetId());
    EXPECT_EQ(Text(screen, "_Team"), QStringLiteral("Free Agent"));
    EXPECT_EQ(Text(screen, "_FaTyp"), QStringLiteral("-"));
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("background_sub"))->graphicsEffect(), nullptr);
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("bottom_bar_bg"))->graphicsEffect(), nullptr);
    // The free agent is last of the three in the list, so the forward button already names the
    // first player again.
    EXPECT_EQ(Text<QPushButton>(screen, "_player_list_forward"), QStringLiteral("S. FIRST >>"));
    EXPECT_FALSE(PositionButton(screen)->isEnabled());
}

TEST_F(PlayerContractScreen, TheShortlistEntryIsAboutTheShownPlayer)
{
    CPlayer* shown = AddSkater(beta, "Shown");
    CPlayer* selected = AddSkater(beta, "Selected");
    // Only the other player is on the shortlist. If the menu looked at him instead of the shown
    // player, its last entry would not offer to add.
    manager->AddToShortlist(selected->GetId());
    HistoryEntry entry;
    entry.m_iScreenType = ::PlayerContractScreen::kScreenType;
    // A history entry holds the player id first and a flag second. The screen is rebuilt from
    // these values alone, without a browse list.
    entry.SetValues({QVariant(shown->GetId()), QVariant(false)});
    ::PlayerContractScreen screen(entry, nullptr);
    EXPECT_EQ(screen.GetPlayerId(), shown->GetId());
    EXPECT_EQ(MenuEntries(screen.GetActionMenu()).last(), QStringLiteral("Add To Shortlist [-4]"));
}

using MenuCase = PlayerMenuCase;

class PlayerContractScreenMenus : public PlayerScreenWorld, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(PlayerContractScreenMenus, OfferWhatTheRelationAllowsAndOpenAboveTheButton)
{
    const MenuCase& c = GetParam();
    // The case builds its player and may also change league rules or affiliates, so it must run
    // before the screen is constructed.
    CPlayer* p = c.make(*this);
    ::PlayerContractScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(MenuEntries(screen.GetActionMenu()), c.entries);
    // The menu opens upwards, and each further entry lifts it by 24: one entry gives -30, four
    // give -30 - 24 * 3 = -102.
    EXPECT_EQ(screen.GetActionMenuOffset(), -30 - 24 * (static_cast<int>(c.entries.size()) - 1));
}

// Replaces whatever contract AddSkater gave with a single one of the wanted length and kind, so
// the menu depends on the case only.
CPlayer* WithContract(PlayerScreenWorld& w, CTeam* club, int years, int kind = CContract::KindStandard)
{
    CPlayer* p = w.AddSkater(club);
    p->m_vContracts.clear();
    PlayerScreenWorld::AddContract(p, club, years, kind);
    return p;
}

// The own-club cases vary one thing at a time: with one year left a standard contract offers a new
// contract, a junior one does not, and a tryout leaves only the shortlist entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerContractScreenMenus,
    ::testing::Values(
        MenuCase{"OwnPlayerInHisLastYear",
                 [](PlayerScreenWorld& w) { return WithContract(w, w.alpha, 1); },
                 {"Change Team Role [sub]", "Offer New Contract [-1]", "Move To Reserve [-8]",
                  "Add To Shortlist [-4]"}},
        MenuCase{"OwnJuniorInHisLastYear",
                 [](PlayerScreenWorld& w) { return WithContract(w, w.alpha, 1, CContract::KindJunior); },
                 {"Change Team Role [sub]", "Move To Reserve [-8]", "Add To Shortlist [-4]"}},
        MenuCase{"OwnTryout",
                 [](PlayerScreenWorld& w) { return WithContract(w, w.alpha, 1, CContract::KindTryout); },
                 {"Add To Shortlist [-4]"}},
        MenuCase{"OwnPlayerWithTwoAffiliates",
                 [](PlayerScreenWorld& w)
                 {
                     // With affiliates, one entry for each of the two takes the place of "Move To
                     // Reserve". The contract has three years left, so no new contract is offered
                     // either.
                     w.GiveAlphaAffiliates(true);
                     return WithContract(w, w.alpha, 3);
                 },
                 {"Change Team Role [sub]", "To FO1 (FL) [-6]", "To FO2 (FL) [-7]", "Add To Shortlist [-4]"}},
        MenuCase{"OtherClubsPlayerInATradingLeague",
                 [](PlayerScreenWorld& w)
                 {
                     w.majorRules->m_bTrading = true;
                     return WithContract(w, w.beta, 3);
                 },
                 {"Assign Scout [sub]", "Make Trade Offer [-2]", "Add To Shortlist [-4]"}},
        MenuCase{"OtherClubsPlayerWithSeveralManagers",
                 [](PlayerScreenWorld& w)
                 {
                     w.majorRules->m_bTrading = true;
                     // Trading is on as in the case before, yet with several human managers the
                     // menu has "Offer Contract" where it had "Make Trade Offer".
                     w.m_Date.World().m_bSeveralHumanManagers = true;
                     return WithContract(w, w.beta, 3);
                 },
                 {"Assign Scout [sub]", "Offer Contract [-1]", "Add To Shortlist [-4]"}}),
    PrintedParamName());

TEST_F(PlayerContractScreen, OnlyAHeadCoachOrAGmCoachSetsPositions)
{
    CPlayer* p = AddSkater(alpha, "Wing", CPlayer::PosLeftWing);
    // Role 1 is the one that may not set positions: its button is off and its menu empty, while
    // roles 0 and 2 get five actions for this left wing. A new screen is built for each role, and
    // the role is printed on failure to tell the passes apart.
    for (const int role : {0, 1, 2})
    {
        manager->m_iRole = role;
        ::PlayerContractScreen screen(nullptr, {p->GetId()});
        EXPECT_EQ(PositionButton(screen)->isEnabled(), role != 1) << role;
        EXPECT_EQ(screen.GetPositionMenu()->actions().size(), role == 1 ? 0 : 5) << role;
    }
}

// --- History and drawing ---

TEST_F(PlayerContractScreen, LeavingRecordsThePageAndATabDoesNot)
{
    CPlayer* p = AddSkater(alpha);
    {
        ::PlayerContractScreen screen(nullptr, {p->GetId()});
        // The tab of the page being shown is disabled.
        EXPECT_FALSE(screen.findChild<QPushButton*>(QStringLiteral("contract"))->isEnabled());
        screen.findChild<QPushButton*>(QStringLiteral("profile"))->click();
    }
    // Read after the block because the screen has to be destroyed first. Switching to another tab
    // leaves the entry at -1, its unused state. This half must come first, since the second one
    // fills the entry.
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, -1);
    {
        ::PlayerContractScreen screen(nullptr, {p->GetId()});
    }
    // Destroying the screen without a tab click does record it, with the player id as the first
    // value.
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, ::PlayerContractScreen::kScreenType);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), p->GetId());
}

TEST_F(PlayerContractScreen, TablesSitInTheThreeColumns)
{
    CPlayer* p = AddSkater(alpha);
    ::PlayerContractScreen screen(nullptr, {p->GetId()});
    // 1280 wide: column 1 is 372, column 2 starts at 376 (422 wide), column 3 at 800 (478 wide).
    EXPECT_EQ(screen.SalaryTable()->geometry(), QRect(800, 54, 478, 202));
    // Each table starts 2 below the one above: 54 + 202 + 2 = 258, then 258 + 202 + 2 = 462.
    EXPECT_EQ(screen.RenewedSalaryTable()->geometry(), QRect(800, 258, 478, 202));
    // The height is the 768 of the window less 490, so 278, and the table ends at 740. Its right
    // edge, 376 + 422 = 798, leaves a gap of 2 before the third column.
    EXPECT_EQ(screen.RightsTable()->geometry(), QRect(376, 462, 422, 768 - 490));
    EXPECT_EQ(screen.DraftTable()->geometry(), QRect(800, 462, 478, 768 - 490));
    EXPECT_EQ(Geometry(screen, "_ContractLength"), QRect(526, 94, 272, 20));
    // The braced list needs one element type, which the casts to the common base provide.
    for (const QTreeWidget* table :
         {static_cast<QTreeWidget*>(screen.SalaryTable()), static_cast<QTreeWidget*>(screen.DraftTable())})
        EXPECT_EQ(table->header()->objectName(), QStringLiteral("Header"));
}

struct RenderCase
{
    const char* name;
    // A function and not a ready index, because the cases are created before any fixture exists;
    // the player can only be made once the test runs.
    std::function<int(PlayerScreenWorld&)> select; // the player index
    // Tells the screen to look the index up among the retired players, which have a list of their
    // own.
    bool retired;
};
void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerContractScreenRender : public PlayerScreenWorld, public ::testing::WithParamInterface<RenderCase>
{
};

TEST_P(PlayerContractScreenRender, DrawsThePage)
{
    const RenderCase& c = GetParam();
    ::PlayerContractScreen screen(nullptr, {c.select(*this), c.retired});
    screen.resize(1280, 768);
    // grab paints the widget into a pixmap without showing it, so the drawing code runs for
    // players with no club, no contract or no record at all.
    EXPECT_FALSE(screen.grab().isNull());
    // A salary text is allowed only when there is a player; for the missing index 57 the label has
    // to be blank.
    EXPECT_TRUE(Text(screen, "_AverageSalary").isEmpty() || screen.GetPlayer());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerContractScreenRender,
    ::testing::Values(RenderCase{"FreeAgent",
                                 [](PlayerScreenWorld& w) { return w.AddSkater(nullptr)->GetId(); }, false},
                      RenderCase{"RetiredPlayer",
                                 [](PlayerScreenWorld& w)
                                 {
                                     auto* retired = new CPlayer();
                                     // The id is the position in the retired list, so it can be
                                     // set only from what append returns.
                                     retired->m_iId = g_RetiredPlayers.append(retired);
                                     w.world.SetName(retired, QStringLiteral("Old"), QStringLiteral("Timer"));
                                     retired->m_bRetired = true;
                                     retired->m_vPositionTable.fill(0);
                                     return retired->GetId();
                                 },
                                 true},
                      RenderCase{"MissingPlayer", [](PlayerScreenWorld&) { return 57; }, false}),
    PrintedParamName());

TEST_F(PlayerContractScreen, ARetiredPlayerShowsRetiredAndNoContract)
{
    auto* retired = new CPlayer();
    retired->m_iId = g_RetiredPlayers.append(retired);
    world.SetName(retired, QStringLiteral("Old"), QStringLiteral("Timer"));
    retired->m_bRetired = true;
    retired->m_vPositionTable.fill(0);
    // The contract is added on purpose: the salary table must stay empty although the player still
    // has one.
    AddContract(retired, alpha, 2);
    ::PlayerContractScreen screen(nullptr, {retired->GetId(), true});
    // The contract page says it in its contract panel, not in the personal details.
    EXPECT_EQ(Text(screen, "_Team"), QStringLiteral("Retired"));
    EXPECT_EQ(Text(screen, "_CurrentTeam"), QStringLiteral("Free Agent"));
    EXPECT_TRUE(Rows(screen.SalaryTable()).isEmpty());
    // These two tabs are closed to a retired player.
    EXPECT_FALSE(screen.findChild<QPushButton*>(QStringLiteral("ratings"))->isEnabled());
    EXPECT_FALSE(screen.findChild<QPushButton*>(QStringLiteral("season_stats"))->isEnabled());
}
} // namespace player_contract_screen_test
