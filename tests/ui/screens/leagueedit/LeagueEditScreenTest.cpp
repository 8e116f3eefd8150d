/*
 * Checks the league editor's other pages: league values, money, drafts, awards, page history and
 * the tools that act on a league's players, then the next season page and the way from it to the
 * editor. Most tests change records of the world, build the screen so that it fills its widgets
 * from them, edit widgets, save, and compare the records. The rule behind many of them is that a
 * save writes a field only when its widget was changed. Within the namespace LeagueEditScreen is
 * an alias of the fixture, used as suite name, so the screen class itself needs the leading
 * colons.
 */
#include "ui/screens/leagueedit/LeagueEditScreen.h"
#include "support/ChosenCurrency.h"
#include "support/NavigationSupport.h"
#include "support/WindowView.h"

#include "app/UpperArea.h"
#include "core/database/CNation.h"
#include "core/database/CSettings.h"
#include "core/database/CRegion.h"
#include "core/people/CContract.h"
#include "core/team/TeamDraftPicks.h"
#include "core/transactions/CDraft.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/screens/leagueedit/LeagueEditorWorld.h"
#include "ui/screens/leagueedit/NextSeasonScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <functional>

namespace league_edit_screen_test
{
using EditorWorld = LeagueEditorWorld;
using LeagueEditScreen = EditorWorld;

// --- Fill and save without edits leave every record as it was ---

// The records a round-trip case stores into and checks.
struct Records
{
    // The cases are lambdas outside the fixture and cannot reach its members, so the test hands
    // them these pointers. They stay the property of the world.
    CLeague* major;
    CDraft* draftOne;
    CDraft* draftTwo;
};

// The store function runs before the screen is built and the check after the save, so the stored
// value passes once through filling and saving.
struct RoundTripCase
{
    const char* name;
    std::function<void(Records&)> store;
    std::function<void(Records&)> check;
};

void PrintTo(const RoundTripCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenRoundTrip : public EditorWorld, public ::testing::WithParamInterface<RoundTripCase>
{
};

// Several of these values cannot be shown by their widget: a league value of 0.83 reads as 0.8 and
// a trade frequency of 150 as 100. A save that wrote back what the widgets show would change them
// without any edit.
const RoundTripCase kRoundTrips[] = {
    {"LeagueValue083", [](Records& w) { w.major->m_dLeagueValue = 0.83; },
     [](Records& w) { EXPECT_DOUBLE_EQ(w.major->GetLeagueValue(), 0.83); }},
    {"TradeFrequency150", [](Records& w) { w.major->m_iTradeFrequency = 150; },
     [](Records& w) { EXPECT_EQ(w.major->m_iTradeFrequency, 150); }},
    {"AverageBudget10000", [](Records& w) { w.major->m_iAverageBudget = 10000; },
     [](Records& w) { EXPECT_EQ(w.major->m_iAverageBudget, 10000); }},
    {"TypicalSalary999", [](Records& w) { w.major->m_aiContractBasis[3] = 999; },
     [](Records& w) { EXPECT_EQ(w.major->m_aiContractBasis[3], 999); }},
    {"TypicalSalary0", [](Records& w) { w.major->m_aiContractBasis[0] = 0; },
     [](Records& w) { EXPECT_EQ(w.major->m_aiContractBasis[0], 0); }},
    {"NationNone", [](Records& w) { w.major->m_iNationId = 9999; },
     [](Records& w) { EXPECT_EQ(w.major->GetNationId(), 9999); }},
    {"NationZero", [](Records& w) { w.major->m_iNationId = 0; },
     [](Records& w) { EXPECT_EQ(w.major->GetNationId(), 0); }},
    {"RegionMinusOne", [](Records& w) { w.major->m_iRegionId = -1; },
     [](Records& w) { EXPECT_EQ(w.major->GetRegionId(), -1); }},
    {"RegionUnknown", [](Records& w) { w.major->m_iRegionId = 77; },
     [](Records& w) { EXPECT_EQ(w.major->GetRegionId(), 77); }},
    {"JuniorType3", [](Records& w) { w.major->m_iJuniorType = 3; },
     [](Records& w) { EXPECT_EQ(w.major->GetJuniorType(), 3); }},
    {"DraftTwoMinimumAge0", [](Records& w) { w.draftTwo->m_iMinAgeOne = 0; },
     [](Records& w) { EXPECT_EQ(w.draftTwo->m_iMinAgeOne, 0); }},
    {"DraftRounds99", [](Records& w) { w.draftOne->m_usRounds = 99; },
     [](Records& w) { EXPECT_EQ(w.draftOne->GetRounds(), 99); }},
    {"DraftMaximumAge999", [](Records& w) { w.draftOne->m_iMaxAgeTwo = 999; },
     [](Records& w) { EXPECT_EQ(w.draftOne->m_iMaxAgeTwo, 999); }},
    {"DraftOrderTypeUnknown", [](Records& w) { w.draftOne->m_usOrderType = 7; },
     [](Records& w) { EXPECT_EQ(w.draftOne->m_usOrderType, 7); }},
    {"DraftCutOffUntouched", [](Records& w) { w.draftOne->m_usCutOffMonth = 9; },
     [](Records& w)
     {
         // The cut-off follows the draft date when that date is edited. A month of 9 that survives
         // shows that filling the date boxes did not count as such an edit.
         EXPECT_EQ(w.draftOne->m_usCutOffMonth, 9);
         EXPECT_EQ(w.draftOne->GetDate(), QDate(2014, 6, 20));
     }},
    {"AwardNotGiven", [](Records& w) { w.major->m_vAwards[1].m_bAutoDecide = false; },
     [](Records& w)
     {
         EXPECT_FALSE(w.major->m_vAwards[1].m_bAutoDecide);
         EXPECT_EQ(w.major->m_vAwards[1].m_sName, QStringLiteral("Rookie of the Year"));
     }},
};

TEST_P(LeagueEditScreenRoundTrip, SavingWithoutEditsKeepsTheStoredValue)
{
    // Storing comes before the constructor because the screen reads the records while it is built;
    // a later store would test a stale widget.
    Records records{major, draftOne, draftTwo};
    GetParam().store(records);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.saveSlot();
    GetParam().check(records);
}

INSTANTIATE_TEST_SUITE_P(StoredValues, LeagueEditScreenRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info)
                         { return std::string(info.param.name); });

TEST_F(LeagueEditScreen, OneChangedWidgetWritesOneField)
{
    major->m_dLeagueValue = 0.83;
    major->m_iTradeFrequency = 150;
    major->m_iAverageBudget = 10000;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // The widgets show rounded or limited values here. These two checks make sure the stored
    // values really differ from the shown ones, without which the last part of the test would
    // prove nothing.
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(screen, "_LeagueValue")->value(), 0.8);
    EXPECT_EQ(Find<QSpinBox>(screen, "_TradeFrequency")->value(), 100);
    Find<QLineEdit>(screen, "_CupName")->setText(QStringLiteral("Grand Cup"));
    Find<QSpinBox>(screen, "_ContractBasisGood")->setValue(750000);
    // An emptied name is an edit like any other and has to be written; it must not be taken for a
    // field without a value.
    Find<QLineEdit>(screen, "aw_le_0")->setText(QString());
    Find<QCheckBox>(screen, "aw_cb_1")->setChecked(false);
    Save(screen);
    EXPECT_EQ(major->GetCupName(), QStringLiteral("Grand Cup"));
    EXPECT_EQ(major->m_aiContractBasis[1], 750000);
    EXPECT_EQ(major->m_aiContractBasis[0], 500000);
    EXPECT_TRUE(major->m_vAwards[0].m_sName.isEmpty());
    EXPECT_FALSE(major->m_vAwards[1].m_bAutoDecide);
    // The three stored values the widgets could not show are still there, although the same save
    // wrote other fields of the same league.
    EXPECT_DOUBLE_EQ(major->GetLeagueValue(), 0.83);
    EXPECT_EQ(major->m_iTradeFrequency, 150);
    EXPECT_EQ(major->m_iAverageBudget, 10000);
    EXPECT_EQ(major->GetName(), QStringLiteral("Major League"));
}

// The money boxes read and take amounts in the currency of the settings: a
// box left alone keeps its stored dollars to the dollar through a save, and
// an amount typed comes back as typed.
TEST_F(LeagueEditScreen, MoneyBoxesShowTheChosenCurrencyAndKeepTheStoredDollars)
{
    struct Case
    {
        int currency;
        const char* prefix;
        const char* shown;    // the star salary of 500,000 dollars
        const char* typed;    // into the good player's salary
        int stored;           // the dollars the save writes for it
    };
    // The rates follow from the shown amounts: 470,000 / 500,000 is 0.94 and 345,000 / 500,000 is
    // 0.69. A typed amount is turned into dollars and rounded up: 150,000 / 0.94 is 159,574.47 and
    // gives 159,575. One dollar less would be worth 149,999.56, which falls short of what was
    // typed. In the same way 150,000 / 0.69 gives 217,392.
    const Case cases[] = {
        {0, "US$ ", "US$ 500,000", "US$ 150,000", 150000},
        {1, "C$ ", "C$ 470,000", "C$ 150,000", 159575},
        {2, "\u20AC ", "\u20AC 345.000", "\u20AC 150.000", 217392},
    };
    ChosenCurrency currency;
    const char* const boxes[] = {"_ContractBasisMax", "_AverageBudget", "_SalaryCap", "_SalaryFloor",
                                 "_MinimumSalary", "_EntryLevelMax"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.currency);
        // Set before the screen is built, so that the boxes are filled in this currency from the
        // start.
        currency.settings.m_iCurrency = c.currency;
        major->m_aiContractBasis[0] = 500000;
        major->m_aiContractBasis[1] = 500000;
        // Amounts that do not convert evenly: 61,234,567 dollars are 57,560,492.98 in the second
        // currency. Converting the whole amount in the box back need not give the stored dollars
        // again, so an untouched box must not be written.
        majorRules->m_iSalaryCap = 61234567;
        majorRules->m_iMinimumSalary = 450001;
        ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
        for (const char* name : boxes)
            EXPECT_EQ(Find<QSpinBox>(screen, name)->prefix().toStdString(), c.prefix) << name;
        EXPECT_EQ(Find<QSpinBox>(screen, "_ContractBasisMax")->text().toStdString(), c.shown);
        auto* good = Find<QSpinBox>(screen, "_ContractBasisGood");
        good->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
        // Makes the box parse the text now, with its currency prefix and thousands marks, as it
        // does for typed input. The dots of the third case must be read as thousands marks, not as
        // decimals.
        good->interpretText();
        Save(screen);
        EXPECT_EQ(major->m_aiContractBasis[0], 500000) << "left alone";
        EXPECT_EQ(majorRules->m_iSalaryCap, 61234567) << "left alone";
        EXPECT_EQ(majorRules->m_iMinimumSalary, 450001) << "left alone";
        EXPECT_EQ(major->m_aiContractBasis[1], c.stored);
        // The box now shows the stored dollars converted again, so this closes the circle from
        // typed amount to dollars and back.
        EXPECT_EQ(good->text().toStdString(), c.typed) << "the refill shows what was typed";
    }
}

TEST_F(LeagueEditScreen, AnAbbreviationThatIsNoPlainFileNameIsRefused)
{
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // A path, a separator and a control character. All go through the same screen, so a refused
    // text must not slip in with a later save either.
    for (const QString& bad : {QStringLiteral("../ML"), QStringLiteral("M/L"), QStringLiteral("M\tL")})
    {
        Find<QLineEdit>(screen, "_Abbreviation")->setText(bad);
        Save(screen);
        EXPECT_EQ(major->GetAbbreviation(), QStringLiteral("ML")) << bad.toStdString();
    }
    // A plain abbreviation in the same field is written, which shows that the refusals were about
    // the text and did not block the field.
    Find<QLineEdit>(screen, "_Abbreviation")->setText(QStringLiteral("MHL"));
    Save(screen);
    EXPECT_EQ(major->GetAbbreviation(), QStringLiteral("MHL"));
}

TEST_F(LeagueEditScreen, RecordSelectorsListNoneFirstAndKeepTheirData)
{
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    auto* nation = Find<QComboBox>(screen, "_NationCombo");
    ASSERT_EQ(nation->count(), 3);
    EXPECT_EQ(nation->itemText(0), QStringLiteral(" None"));
    // The entry for no nation carries 9999, the value the NationNone case stores. The leading
    // space is part of the text of such entries.
    EXPECT_EQ(nation->itemData(0).toInt(), 9999);
    EXPECT_EQ(nation->itemText(1), QStringLiteral("Austria"));
    EXPECT_EQ(nation->itemData(1).toInt(), 1);
    auto* drafts = Find<QComboBox>(screen, "_DraftTwoCombo");
    EXPECT_EQ(drafts->itemText(0), QStringLiteral(" None"));
    EXPECT_EQ(drafts->currentText(), QStringLiteral("Supplemental Draft"));
    EXPECT_FALSE(drafts->isEnabled());
    EXPECT_EQ(Find<QComboBox>(screen, "_DraftRegionOneCombo")->itemText(1), QStringLiteral("Alps"));
}

// --- Draft dates ---

struct ClampCase
{
    const char* name;
    // Sets the year that decides the length of February: 29 days in 2016, 28 in 2014. The current
    // dates lie before the chosen months, so the draft falls in the current year.
    QDate today;
    int day;
    int month;
    int shownDay;
};

void PrintTo(const ClampCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenDraftDay : public EditorWorld, public ::testing::WithParamInterface<ClampCase>
{
};

const ClampCase kClamps[] = {
    {"AprilHasThirty", QDate(2014, 1, 15), 31, 4, 30},
    {"FebruaryOfACommonYear", QDate(2014, 1, 15), 31, 2, 28},
    {"FebruaryOfALeapYear", QDate(2016, 1, 10), 31, 2, 29},
    {"JulyKeepsThirtyOne", QDate(2014, 1, 15), 31, 7, 31},
};

TEST_P(LeagueEditScreenDraftDay, AMonthChangeKeepsTheDayInTheMonth)
{
    // Has to come before the screen is built and the date edited, since the year of the draft
    // depends on the current date.
    m_Date.World().SetCurrentDate(GetParam().today);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // From a day of January, which has them all.
    Find<QSpinBox>(screen, "_DraftDateMonth")->setValue(1);
    // The draft of the world is on 20 June, a month of 30 days, so without the step to January a
    // 31 would be cut to 30 before the month under test is chosen.
    Find<QSpinBox>(screen, "_DraftDateDay")->setValue(GetParam().day);
    Find<QSpinBox>(screen, "_DraftDateMonth")->setValue(GetParam().month);
    EXPECT_EQ(Find<QSpinBox>(screen, "_DraftDateDay")->value(), GetParam().shownDay);
    Save(screen);
    // The saved date is checked as well as the box: a day such as 31 April would give an invalid
    // date.
    EXPECT_TRUE(draftOne->GetDate().isValid());
    EXPECT_EQ(draftOne->GetDate().day(), GetParam().shownDay);
    EXPECT_EQ(draftOne->GetDate().month(), GetParam().month);
}

INSTANTIATE_TEST_SUITE_P(Months, LeagueEditScreenDraftDay, ::testing::ValuesIn(kClamps),
                         [](const ::testing::TestParamInfo<ClampCase>& info)
                         { return std::string(info.param.name); });

TEST_F(LeagueEditScreen, ADayStillAheadTakesThisYearAnEarlierOneTheStoredYear)
{
    m_Date.World().SetCurrentDate(QDate(2014, 3, 1));
    draftOne->SetDate(QDate(2013, 6, 20));
    draftTwo->SetDate(QDate(2013, 6, 20));
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // With 1 March 2014 as the current date, 15 April is still ahead and becomes 2014. For the
    // second draft 15 February has passed, so the year 2013 of its stored date stays.
    Find<QSpinBox>(screen, "_DraftDateMonth")->setValue(4);
    Find<QSpinBox>(screen, "_DraftDateDay")->setValue(15);
    Find<QSpinBox>(screen, "_DraftTwoDateMonth")->setValue(2);
    Find<QSpinBox>(screen, "_DraftTwoDateDay")->setValue(15);
    Save(screen);
    EXPECT_EQ(draftOne->GetDate(), QDate(2014, 4, 15));
    EXPECT_EQ(draftTwo->GetDate(), QDate(2013, 2, 15));
}

TEST_F(LeagueEditScreen, OnlyAChangedFirstDraftDateMovesItsCutOff)
{
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // Changing another field of the draft is not enough to move the cut-off, which stays at 31
    // December through this save.
    Find<QSpinBox>(screen, "_DraftRounds")->setValue(5);
    Save(screen);
    EXPECT_EQ(draftOne->m_usCutOffMonth, 12);
    EXPECT_EQ(draftOne->m_usCutOffDay, 31);
    Find<QSpinBox>(screen, "_DraftDateDay")->setValue(25);
    Find<QSpinBox>(screen, "_DraftTwoDateDay")->setValue(25);
    Save(screen);
    EXPECT_EQ(draftOne->GetDate(), QDate(2014, 6, 25));
    // The new date of the first draft is taken over as its cut-off. The second draft gets a new
    // date in the same save and keeps its own cut-off.
    EXPECT_EQ(draftOne->m_usCutOffMonth, 6);
    EXPECT_EQ(draftOne->m_usCutOffDay, 25);
    EXPECT_EQ(draftTwo->GetDate(), QDate(2014, 7, 25));
    EXPECT_EQ(draftTwo->m_usCutOffMonth, 12);
    EXPECT_EQ(draftTwo->m_usCutOffDay, 31);
}

// --- Draft events and pick tables ---

TEST_F(LeagueEditScreen, TheDraftEventsFollowTheDrafts)
{
    // An event of the same type for the other league, placed first. It must keep its date, so the
    // search for the event has to compare the league as well as the type.
    m_Store.AddEvent(QDate(2013, 6, 1), 2, minor->GetId(), QStringLiteral("Other"));
    m_Store.AddEvent(QDate(2013, 6, 1), 2, major->GetId(), QStringLiteral("Entry Draft"));
    // The pointer is kept over the save, so the later checks look at this very event and would
    // fail if a new one had been created in its place.
    CLeagueEvent* first = m_Store.LeagueEvents().at(1);
    first->m_bDisabled = true;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Save(screen);
    // The disabled event is moved and enabled, not replaced.
    EXPECT_EQ(first->m_Date, draftOne->GetDate());
    EXPECT_FALSE(first->m_bDisabled);
    // No event of type 23 existed before, so the save created this one, with the name of the
    // second draft as its text.
    const CLeagueEvent* second = m_Store.FindLastEvent(23, major->GetId());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_Date, draftTwo->GetDate());
    EXPECT_EQ(second->m_sText, QStringLiteral("Supplemental Draft"));
    EXPECT_EQ(m_Store.LeagueEvents().at(0)->m_Date, QDate(2013, 6, 1));
}

TEST_F(LeagueEditScreen, ALeagueWithoutASecondDraftLosesItsEventsAndPicks)
{
    // An id of -1 means the league has no second draft. The fields for it are then hidden, while
    // those of the first stay.
    major->m_iDraftTwoId = -1;
    m_Store.AddEvent(QDate(2013, 7, 1), 23, major->GetId(), QStringLiteral("Supplemental Draft"));
    clubs[1]->AddDraftTwoPick(2014);
    clubs[1]->SetDraftTwoPickTableSize(1);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_TRUE(Find<QLineEdit>(screen, "_DraftTwoName")->isHidden());
    EXPECT_FALSE(Find<QLineEdit>(screen, "_DraftName")->isHidden());
    Save(screen);
    // The event is disabled and stays in the list, from where a later save can enable it again as
    // it does for the first draft.
    EXPECT_TRUE(m_Store.LeagueEvents().at(0)->m_bDisabled);
    EXPECT_EQ(clubs[1]->GetDraftTwoPickTableSize(), 0);
}

TEST_F(LeagueEditScreen, PickTablesAreRebuiltOnlyWhenTheyMissFourSeasonsOfRounds)
{
    for (CTeam* club : clubs)
        club->ResetDraftPicks(false);
    // A traded pick in a table of the right size stays traded.
    TeamDraftPicks::SetPickOwner(*clubs[2], 2015, 1, clubs[3]->GetId());
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Save(screen);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*clubs[2], 2015, 1), clubs[3]->GetId());
    EXPECT_EQ(clubs[2]->GetDraftTwoPickTableSize(), 8);
    // Five rounds need 4 x 5 = 20 picks, so the table of 16 no longer fits. It is built anew, and
    // with that each pick returns to its own club and the trade is lost.
    Find<QSpinBox>(screen, "_DraftRounds")->setValue(5);
    Save(screen);
    EXPECT_EQ(clubs[2]->GetDraftPickTableSize(), 20);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*clubs[2], 2015, 1), clubs[2]->GetId());
    // The minor league's clubs are not the editor's.
    for (CTeam* club : g_Teams)
        if (club->GetLeagueId() == minor->GetId())
        {
            EXPECT_EQ(club->GetDraftPickTableSize(), 0);
        }
}

// --- Who may change a league ---

TEST_F(LeagueEditScreen, WithoutCommissionerModeNothingIsWrittenOnAnyDay)
{
    manager->m_bCommissionerMode = false;
    // Without commissioner mode the phase of the season makes no difference, so both a zero phase
    // and the off-season are tried.
    for (const uint16_t phase : {uint16_t(0), ::LeagueEditScreen::kOffseason})
    {
        major->SetSeasonPhase(phase);
        ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
        EXPECT_FALSE(screen.CanEdit());
        EXPECT_FALSE(Find<QPushButton>(screen, "action")->isEnabled());
        // The widgets still take values from code, so the refusal has to come from the save itself
        // and not just from the disabled button.
        Find<QLineEdit>(screen, "_Name")->setText(QStringLiteral("Renamed"));
        Find<QSpinBox>(screen, "_DraftRounds")->setValue(9);
        Save(screen);
        EXPECT_EQ(major->GetName(), QStringLiteral("Major League"));
        EXPECT_EQ(draftOne->GetRounds(), 4);
    }
}

// Each editor writes the league it was opened for, and no other.
TEST_F(LeagueEditScreen, ASaveWritesTheLeagueTheEditorWasOpenedFor)
{
    minor->SetSeasonPhase(::LeagueEditScreen::kOffseason);
    for (CLeague* edited : {major, minor})
    {
        // The name of the league that is not being edited, taken before the save so that a write
        // to the wrong league shows.
        const QString before = (edited == major ? minor : major)->GetName();
        ::LeagueEditScreen screen(nullptr, LeagueRef{edited->GetId()});
        EXPECT_EQ(Find<QLineEdit>(screen, "_Name")->text(), edited->GetName());
        Find<QLineEdit>(screen, "_Name")->setText(edited->GetName() + QStringLiteral(" Renamed"));
        Save(screen);
        EXPECT_TRUE(edited->GetName().endsWith(QStringLiteral(" Renamed")));
        EXPECT_EQ((edited == major ? minor : major)->GetName(), before);
    }
}

// --- Pages ---

TEST_F(LeagueEditScreen, ANewEditorOpensOnLeagueInfo)
{
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_EQ(screen.GetPage(), ::LeagueEditScreen::PageLeague);
    EXPECT_FALSE(screen.PageWidget(::LeagueEditScreen::PageLeague)->isHidden());
    EXPECT_TRUE(screen.PageWidget(::LeagueEditScreen::PageFinances)->isHidden());
    const auto buttons = screen.findChildren<QPushButton*>(QStringLiteral("sub_first"));
    // LEAGUE INFO, LEAGUE RULES, AWARDS / FINANCES, NAMES / STRUCTURE, PLAYOFFS.
    ASSERT_EQ(buttons.size(), 5);
    EXPECT_TRUE(buttons[0]->isDown());
    EXPECT_TRUE(buttons[1]->isEnabled());
    EXPECT_EQ(buttons[2]->x(), 260);
    EXPECT_EQ(buttons[4]->x(), 570);
    screen.openPlayoffWidget();
    // The page is marked by the pressed button. Opening another page has to release the earlier
    // one, so that exactly one of the five is down.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(buttons[i]->isDown()) << i;
    EXPECT_TRUE(buttons[4]->isDown());
}

TEST_F(LeagueEditScreen, TheHistoryBringsBackThePageForTheLeagueItShowed)
{
    {
        ::LeagueEditScreen screen(nullptr, LeagueRef{minor->GetId()});
        // The screen is closed at the end of this block, so the page it showed can only come back
        // from the history entry.
        screen.openFinanceWidget();
    }
    ASSERT_EQ(Nav().m_vEntries[0].m_iScreenType, ::LeagueEditScreen::kScreenType);
    ::LeagueEditScreen restored(Nav().m_vEntries[0], nullptr);
    // The entry has to hold both page and league. Taking the minor league and a page other than
    // the first makes sure that neither matches a default by chance.
    EXPECT_EQ(restored.GetPage(), ::LeagueEditScreen::PageFinances);
    EXPECT_EQ(restored.GetLeagueId(), minor->GetId());
    EXPECT_EQ(restored.ShownRef().value<LeagueRef>().league, minor->GetId());
    EXPECT_FALSE(restored.PageWidget(::LeagueEditScreen::PageFinances)->isHidden());
    EXPECT_TRUE(restored.findChildren<QPushButton*>(QStringLiteral("sub_first"))[2]->isDown());
}

TEST_F(LeagueEditScreen, AwardRowsAreThoseOfTheEditedLeague)
{
    // One award here against at least two in the major league, so rows left over from the larger
    // league would show up as aw_cb_1.
    minor->m_vAwards.resize(1);
    minor->m_vAwards[0].m_sName = QStringLiteral("Minor MVP");
    minor->m_vAwards[0].m_sDescription = QStringLiteral("Most Valuable");
    ::LeagueEditScreen first(nullptr, LeagueRef{major->GetId()});
    EXPECT_EQ(Find<QCheckBox>(first, "aw_cb_1")->text(), QStringLiteral("Best Rookie"));
    ::LeagueEditScreen screen(nullptr, LeagueRef{minor->GetId()});
    screen.updateScreen();
    EXPECT_EQ(Find<QLineEdit>(screen, "aw_le_0")->text(), QStringLiteral("Minor MVP"));
    EXPECT_EQ(Find<QCheckBox>(screen, "aw_cb_0")->text(), QStringLiteral("Most Valuable"));
    EXPECT_EQ(Find<QCheckBox>(screen, "aw_cb_1"), nullptr);
}

TEST_F(LeagueEditScreen, EveryPageRenders)
{
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.show();
    for (int page = 0; page < ::LeagueEditScreen::PageCount; ++page)
    {
        // The slots are called by name through the meta-object system, so each must stay a slot or
        // invokable method with exactly this name.
        QMetaObject::invokeMethod(&screen, page == 0   ? "openLeagueWidget"
                                           : page == 1 ? "openRulesWidget"
                                           : page == 2 ? "openNamesWidget"
                                           : page == 3 ? "openFinanceWidget"
                                                       : "openPlayoffWidget");
        EXPECT_FALSE(screen.grab().isNull()) << page;
    }
}

// --- Tools ---

struct ToolCase
{
    const char* name;
    // The tool under test as a pointer to a member function, so one test body can run all of them.
    void (::LeagueEditScreen::*slot)();
    std::function<void(CPlayer*)> prepare;
    // Tells whether the tool changed the player. It must be false for a player fresh from prepare,
    // because the same function also proves that others were left alone.
    std::function<bool(const CPlayer*)> touched;
};

void PrintTo(const ToolCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenTool : public EditorWorld, public ::testing::WithParamInterface<ToolCase>
{
protected:
    CPlayer* Contracted(CTeam* club)
    {
        CPlayer* player = world.AddPlayer();
        player->SetTeamId(club->GetId());
        player->SetFranchiseTeamId(club->GetId());
        player->m_iPosition = CPlayer::PosCentre;
        // Within the league's age limits, so the fit after new contracts keeps him.
        player->SetBirthDate(1990, 3, 1);
        CContract* contract = player->AppendContract();
        contract->m_iContractTeamId = club->GetId();
        // A salary to recognise the old contract by: the NewContracts case takes any other amount
        // in the first year as a sign of a new contract.
        contract->SetYearSalary(0, 0, 123456);
        // Comes last so that the case can override what was set above, such as the roster status
        // for the injury tool.
        GetParam().prepare(player);
        return player;
    }
};

const ToolCase kTools[] = {
    {"ResetInjuries", &::LeagueEditScreen::resetInjuriesSlot,
     [](CPlayer* p)
     {
         // All the injury fields are set together with a roster status of 1, because the tool is
         // expected to return the player to status 0 as well as to heal him.
         p->m_iInjuryId = 2;
         p->m_iInjuryDays = 12;
         p->m_bDayToDay = true;
         p->m_iRosterStatus = 1;
     },
     [](const CPlayer* p)
     { return p->m_iInjuryId == -1 && p->m_iInjuryDays == 0 && p->m_iRosterStatus == 0; }},
    {"ResetHappiness", &::LeagueEditScreen::resetContentmentSlot,
     [](CPlayer* p)
     {
         p->m_iHappiness = 90;
         p->m_iHappinessReason = 4;
     },
     [](const CPlayer* p) { return p->m_iHappiness == 50 && p->m_iHappinessReason == 0; }},
    {"NewContracts", &::LeagueEditScreen::calcContractSlot, [](CPlayer*) {},
     [](const CPlayer* p)
     {
         const CContract* current = p->GetContract();
         return current && current->GetYearSalary(0, 0) != 123456;
     }},
    // The test world's players start without a name.
    {"RandomNames", &::LeagueEditScreen::randomPlayerNamesSlot, [](CPlayer*) {},
     [](const CPlayer* p) { return !p->GetLastName().isEmpty(); }},
};

TEST_P(LeagueEditScreenTool, TouchesOnlyThePlayersOfTheEditedLeague)
{
    CTeam* minorClub = nullptr;
    // Any club of the minor league will do; the loop keeps the last one it finds.
    for (CTeam* club : g_Teams)
        if (club->GetLeagueId() == minor->GetId())
            minorClub = club;
    CPlayer* own = Contracted(clubs[3]);
    CPlayer* other = Contracted(minorClub);
    // The retired player stands in the same club as the first one, so only his retirement can be
    // the reason he is left out.
    CPlayer* retired = Contracted(clubs[3]);
    retired->m_bRetired = true;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    (screen.*GetParam().slot)();
    EXPECT_TRUE(GetParam().touched(own));
    EXPECT_FALSE(GetParam().touched(other));
    EXPECT_FALSE(GetParam().touched(retired));
}

TEST_P(LeagueEditScreenTool, DoesNothingWithoutCommissionerMode)
{
    manager->m_bCommissionerMode = false;
    CPlayer* own = Contracted(clubs[3]);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    (screen.*GetParam().slot)();
    EXPECT_FALSE(GetParam().touched(own));
}

INSTANTIATE_TEST_SUITE_P(Tools, LeagueEditScreenTool, ::testing::ValuesIn(kTools),
                         [](const ::testing::TestParamInfo<ToolCase>& info)
                         { return std::string(info.param.name); });

TEST_F(LeagueEditScreen, TheComputerManagerToolCallsUpAMissingGoalieInTheLeagueOnly)
{
    // A limit of 30 leaves room on the active roster for the goalie, who starts with roster status
    // 3 and is expected at 0.
    majorRules->m_iActiveRoster = 30;
    CPlayer* goalie = world.AddPlayer();
    goalie->m_iPosition = CPlayer::PosGoalie;
    goalie->SetBirthDate(1990, 5, 1); // of an age the league's clubs may add
    goalie->SetTeamId(clubs[4]->GetId());
    goalie->SetFranchiseTeamId(clubs[4]->GetId());
    goalie->m_iRosterStatus = 3;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.cpuManagerSlot();
    EXPECT_EQ(goalie->GetRosterStatus(), 0);
}

TEST_F(LeagueEditScreen, InACanadianJuniorLeagueTheNewContractsAreJuniorContracts)
{
    major->m_iJuniorType = CLeague::KindMajorJunior;
    CPlayer* player = world.AddPlayer();
    player->m_iPosition = CPlayer::PosCentre;
    player->SetBirthDate(1996, 3, 1);
    player->SetTeamId(clubs[5]->GetId());
    player->SetFranchiseTeamId(clubs[5]->GetId());
    CContract* old = player->AppendContract();
    old->m_iContractTeamId = clubs[5]->GetId();
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.calcContractSlot();
    // The old contract is ended and kept as the first entry, and the new one is added behind it.
    // GetContract must return the new one, as the old has ended.
    ASSERT_EQ(player->GetContractCount(), 2);
    EXPECT_EQ(player->GetContractAt(0)->m_iStatus, CContract::StatusEnded);
    const CContract* current = player->GetContract();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->m_iKind, CContract::KindJunior);
    EXPECT_EQ(current->m_iContractTeamId, clubs[5]->GetId());
    EXPECT_EQ(current->GetYearSalary(0, 0), 3000);
}

// --- Next season page ---

TEST_F(LeagueEditScreen, TheNextSeasonPageOffersEditLeagueToACommissionerOnly)
{
    for (const bool commissioner : {false, true})
    {
        manager->m_bCommissionerMode = commissioner;
        NextSeasonScreen page(nullptr);
        auto* edit = Find<QPushButton>(page, "tab_first");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->isHidden(), !commissioner);
        EXPECT_EQ(Find<QLabel>(page, "infoBlue")->text(), QStringLiteral("-"));
        QSignalSpy spy(&page, SIGNAL(openLeagueEditScreen(bool)));
        // A click from code reaches an enabled button even while it is hidden, so the signal is
        // expected in both passes of the loop.
        edit->click();
        EXPECT_EQ(spy.size(), 1);
        page.show();
        EXPECT_FALSE(page.grab().isNull());
    }
}

TEST_F(LeagueEditScreen, TheNextSeasonPageRecordsNoHistory)
{
    const int before = Nav().m_iCount;
    {
        // The page is created and destroyed within the block, so the count compared afterwards
        // covers its whole life.
        NextSeasonScreen page(nullptr);
    }
    EXPECT_EQ(Nav().m_iCount, before);
}
// The shell opens the season page and, from its EDIT LEAGUE tab, the editor.
class LeagueEditScreenShell : public ScreenShell<EditorWorld>
{
protected:
    void SetUp() override
    {
        // Another suite of this program may stand in screens of its own.
        SetRow<::LeagueEditScreen>();
        // Both screens this suite passes through need their row before BackToStart brings the
        // shell to its first screen.
        SetRow<NextSeasonScreen>();
        BackToStart(true);
    }
    void TearDown() override { BackToStart(false); }
};

TEST_F(LeagueEditScreenShell, EditLeagueLeadsFromTheSeasonPageToTheEditor)
{
    s_pScreens->openNextSeasonScreen(false);
    ASSERT_EQ(s_pScreens->CurrentScreenType(), NextSeasonScreen::kScreenType);
    auto* edit = s_pScreens->CurrentScreen()->findChild<QPushButton*>(QStringLiteral("tab_first"));
    // Stops the test here if the page has no such tab, since the next line uses the pointer.
    ASSERT_NE(edit, nullptr);
    edit->click();
    Settle();
    // Checked before the cast, so that landing on another screen is reported by its type and not
    // merely as a null editor.
    ASSERT_EQ(s_pScreens->CurrentScreenType(), ::LeagueEditScreen::kScreenType);
    auto* editor = qobject_cast<::LeagueEditScreen*>(s_pScreens->CurrentScreen());
    ASSERT_NE(editor, nullptr);
    // The season page passes no league with its signal, and the editor is expected to open for the
    // major league on its first page.
    EXPECT_EQ(editor->GetLeagueId(), major->GetId());
    EXPECT_EQ(editor->GetPage(), ::LeagueEditScreen::PageLeague);
    EXPECT_TRUE(editor->CanEdit());
}

} // namespace league_edit_screen_test
