// The fictional league wizard's rules page: the form and its defaults for the
// major and the minor league, the boxes kept in line while the player edits,
// and the rules each league stores when the page is confirmed.
#include "ui/newgame/StartFictionalDialog.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/MoneySpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace dialog_test;

namespace
{
using WizardRules = FictionalWorldSettings::LeagueRules;

// The tests open the wizard over a small test world, walk to page 4, set boxes by name and click
// OK. They then compare two results: Settings().leagueRules, which holds what the boxes said, and
// RulesOf(), the rules of the league itself after they were put in line. The two can differ on
// purpose, so a new expectation must pick the right one.
class StartFictionalDialogRulesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The leagues are in place before the dialog is built. The tests take index 0 in g_Leagues
        // as the major league and index 1 as the minor one.
        m_World.BuildStandardWorld();
        m_World.AddLeague();
        m_World.AddLeague();
        m_pDialog = std::make_unique<StartFictionalDialog>(
            nullptr, 900, 600, QStringLiteral("Start a Fictional Game"), QString(), QStringLiteral("OK"),
            QString(), QString());
    }
    void TearDown() override
    {
        // The dialog goes first because it works on leagues of this world. The database pointer is
        // set to null after the delete, so the next test does not start with a dangling global.
        m_pDialog.reset();
        delete g_pDatabase;
        g_pDatabase = nullptr;
        TestWorld::Clear();
    }

    StartFictionalDialog& Dialog() { return *m_pDialog; }
    void Ok() { Dialog().OkButton()->click(); }
    // From the structure page to the major league's rules page, the small
    // structure, no draft and no playoffs.
    void WalkToRules()
    {
        // The structure page is container 0, and its combo box is found by the object name the
        // dialog publishes as a constant.
        auto* combo = Dialog().Container(0)->findChild<QComboBox*>(
            QLatin1String(StartFictionalDialog::kStructureCombo));
        // QComboBox sends activated for a user's choice, not for setCurrentIndex, so the signal is
        // emitted by hand with the same index. Without it a slot on activated would not hear of
        // the choice.
        combo->setCurrentIndex(32);
        emit combo->activated(32);
        // Each OK has to take the wizard forward with the pages' own defaults; the loop ends once
        // page 4 is reached.
        while (Dialog().Page() < 4)
            Ok();
    }
    // Nine tenths of a roster at the major league's typical salaries: an
    // eighth stars, a quarter good, a quarter poor, the rest average.
    qint64 TypicalRoster(int roster)
    {
        // The salary levels are read from the settings of league 0 in the order star, good,
        // average, poor. For a roster of 23 the integer divisions give 2 stars, 5 good and 5 poor
        // men, and the remaining 23 - 2 - 10 = 11 are average, so the parts add up to the roster.
        // The sum is 64 bits wide, and multiplying by 9 before dividing by 10 loses less than one
        // unit.
        const int* salaries = Dialog().Settings().leagueSettings[0].salaries;
        return (qint64(roster / 8) * salaries[0] + qint64(roster / 4) * salaries[1] +
                qint64(roster - roster / 8 - 2 * (roster / 4)) * salaries[2] + qint64(roster / 4) * salaries[3]) *
               9 / 10;
    }
    // The box of the current league by its name without the league's id.
    template <class T> T* Box(const char* name)
    {
        // The league's id is part of the object name, so the same call finds another box once OK
        // has moved the wizard on to the next league. The result is null when no child has both
        // the name and the type T, which ReadBack uses to tell spin boxes from check boxes.
        return Dialog().Container(4)->findChild<T*>(QString::fromLatin1(name) +
                                                    QString::number(Dialog().CurrentLeague()->GetId()));
    }
    QSpinBox* Spin(const char* name)
    {
        QSpinBox* box = Box<QSpinBox>(name);
        // A gtest ASSERT cannot be used in a function that returns a value, so a missing box is
        // reported here by name and null is still returned. Callers that want to stop there assert
        // on the pointer themselves.
        EXPECT_NE(box, nullptr) << name;
        return box;
    }
    QCheckBox* Check(const char* name)
    {
        QCheckBox* box = Box<QCheckBox>(name);
        EXPECT_NE(box, nullptr) << name;
        return box;
    }
    // isVisibleTo asks whether the widget would show if the form did, so it works without the
    // dialog being on screen. Null counts as not shown.
    bool Shown(QWidget* widget) { return widget && widget->isVisibleTo(Dialog().Container(4)); }
    // Takes the position in g_Leagues, not the current league, so a league's rules can still be
    // read after OK has moved the page on. An index out of range throws from at() instead of
    // reading past the end.
    const CRules& RulesOf(int league) { return *DATABASE::GetLeagueRules(g_Leagues.at(league)); }

    WindowSize m_Size{1024, 768};
    TestSavesFolders m_Folders;
    // This day in the first half of the 2013/14 season makes 2014 the season's second year, the
    // year the stored deadlines are expected in.
    GameDate m_Date{QDate(2013, 8, 15)};
    TestWorld m_World;
    // Created in SetUp, once the world is filled. Being declared last, it would also be destroyed
    // before the world if TearDown had not reset it already.
    std::unique_ptr<StartFictionalDialog> m_pDialog;
};

// --- The defaults of each league's page ---

struct SpinDefault
{
    // The box's object name without the league id that Box() appends.
    const char* name;
    // The lowest value the box accepts on the major league's page. On the minor page it holds too,
    // except for the minimum salary, whose lowest value there is the minor default of 25000.
    int minimum;
    int maximum;
    int major;
    int minor;
};

// The boxes as the page opens after a league settings page left as it was.
const SpinDefault kSpinDefaults[] = {
    {"_SalaryCap", 0, 100000000, 0, 0},
    {"_SalaryFloor", 0, 100000000, 0, 0},
    {"_TradingDeadlineMonth", 1, 12, 2, 2},
    {"_TradingDeadlineDay", 1, 28, 14, 14},
    {"_TransferDeadlineMonth", 1, 12, 2, 2},
    {"_TransferDeadlineDay", 1, 28, 14, 14},
    {"_PlayersDressed", 17, 99, 20, 20},
    {"_ActiveRoster", 18, 99, 23, 23},
    {"_ContractMaximum", 35, 99, 50, 50},
    {"_PlayerProtectedList", 35, 999, 99, 99},
    {"_EligibleSkater", 16, 99, 18, 18},
    {"_EligibleGoalies", 2, 3, 2, 2},
    {"_WaiverCounter", 0, 99, 0, 0},
    {"_InjuryCounter", 0, 21, 0, 0},
    {"_MaxForeignPlayersRoster", 0, 99, 99, 99},
    {"_MinProspects", 0, 5, 0, 0},
    {"_ProspectsAge", 15, 99, 99, 99},
    {"_MinimumAge", -1, 23, 18, 18},
    {"_MaximumAge", 25, 99, 99, 99},
    {"_EntryLevelMax", 0, 10000000, 0, 0},
    {"_MinimumSalary", 525000, 5000000, 525000, 25000},
    {"_MinorOptionMaxAge", 0, 99, 0, 0},
    {"_PointsWin", 1, 3, 2, 2},
    {"_PointsWinOvertime", 1, 3, 2, 2},
    {"_PointsWinPenaltys", 1, 3, 2, 2},
    {"_PointsLossOvertime", 0, 3, 1, 1},
    {"_PointsLossPenaltys", 0, 3, 1, 1},
    {"_PointsDraw", 0, 3, 0, 0},
    {"_SkaterOvertime", 3, 5, 4, 4},
    {"_LengthOvertime", 0, 20, 5, 5},
    {"_PenaltyShots", 0, 20, 3, 3},
    {"_PeriodLengthPO", 5, 20, 20, 20},
    {"_SkaterOvertimePO", 3, 5, 5, 5},
    {"_LengthOvertimePO", 0, 20, 20, 20},
    {"_PenaltyShotsPO", 0, 20, 0, 0},
};

// Unlike the spin boxes, the check boxes open with the same state for both leagues, so one value
// serves the major and the minor pass.
struct CheckDefault
{
    const char* name;
    bool checked;
};
const CheckDefault kCheckDefaults[] = {
    {"_Trading", true},        {"_TradingDeadline", true},       {"_TransferDeadline", false},
    {"_LeagueRights", true},   {"_EntryLevelContracts", false},  {"_FreeAgents", true},
    {"_RestrictedFas", false}, {"_MinorOption", false},          {"_BuyoutRegSeason", true},
    {"_TwoWeekBuyout", false}, {"_UnconditionalWaivers", false}, {"_SuddenDeath", true},
    {"_OvertimeDraw", false},  {"_SuddenDeathPO", true},
};

// Rows created, filled and read, but never shown.
const char* const kHiddenRows[] = {"_LeagueRights", "_WaiverCounter", "_MinorOption", "_MinorOptionMaxAge"};

// One pass of the wizard over the rules page. The heights stand for 50 rows on the major page
// (1000 / 20) and 49 on the minor one (980 / 20), which does not show the row of the foreign
// players' limit.
struct PassCase
{
    const char* name;
    bool minor;
    int height; // of the form: 20 pixels a shown row
};
// gtest finds this overload through the argument's namespace and prints the case's name in a
// failure instead of its raw bytes. The other case types below have one for the same reason.
void PrintTo(const PassCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogRulesDefaults : public StartFictionalDialogRulesFixture,
                                          public ::testing::WithParamInterface<PassCase>
{
};

// Checks the whole form in one go: range and value of each box in the tables, the hidden rows, the
// layout, the titles and the drawing. A box added to the form needs an entry in the tables, or the
// count of spin boxes further down no longer matches.
TEST_P(StartFictionalDialogRulesDefaults, TheFormOpensWithTheLeaguesDefaults)
{
    const PassCase& c = GetParam();
    WalkToRules();
    // Confirming the major league's page does not leave page 4; it opens the same page again for
    // the minor league, with the current league changed from id 0 to id 1.
    if (c.minor)
        Ok();
    ASSERT_EQ(Dialog().Page(), 4);
    ASSERT_EQ(Dialog().CurrentLeague()->GetId(), c.minor ? 1 : 0);
    for (const SpinDefault& d : kSpinDefaults)
    {
        SCOPED_TRACE(d.name);
        QSpinBox* box = Spin(d.name);
        // Stops the test before a missing box is dereferenced; the trace above names the entry
        // that failed.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->value(), c.minor ? d.minor : d.major);
        // The lowest minimum salary is the league's own poor salary level.
        EXPECT_EQ(box->minimum(),
                  c.minor && QLatin1String(d.name) == QLatin1String("_MinimumSalary") ? d.minor : d.minimum);
        EXPECT_EQ(box->maximum(), d.maximum);
    }
    for (const CheckDefault& d : kCheckDefaults)
    {
        SCOPED_TRACE(d.name);
        QCheckBox* box = Check(d.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), d.checked);
    }
    // The loops above already found each of these boxes by name, so false here means hidden and
    // not missing.
    for (const char* name : kHiddenRows)
        EXPECT_FALSE(Shown(Box<QWidget>(name))) << name;
    // The foreign players' limit is a choice for the major league alone; the minor league's rules
    // get 99 whatever its box holds.
    EXPECT_EQ(Shown(Spin("_MaxForeignPlayersRoster")), !c.minor);
    EXPECT_TRUE(Shown(Spin("_ProspectsAge")));
    // Money is shown in the money boxes, the deadline boxes carry no text.
    EXPECT_NE(Box<MoneySpinBox>("_SalaryCap"), nullptr);
    EXPECT_NE(Box<MoneySpinBox>("_MinimumSalary"), nullptr);
    // The deadline check box stands beside its month and day boxes without a caption, while an
    // ordinary switch such as trading reads "Enabled".
    EXPECT_TRUE(Check("_TradingDeadline")->text().isEmpty());
    EXPECT_EQ(Check("_Trading")->text(), QStringLiteral("Enabled"));

    // One column of rows, the other league's form gone.
    EXPECT_EQ(Dialog().Container(4)->height(), c.height);
    // The cap is the first row, one row height below the top edge, so a shift of the whole form
    // shows up here.
    EXPECT_EQ(Box<QWidget>("_SalaryCap")->geometry(), QRect(425, 20, 420, 20));
    // findChildren searches the whole tree under the container, so boxes left over from the major
    // league's form would double the 35 expected on the minor pass.
    EXPECT_EQ(Dialog().Container(4)->findChildren<QSpinBox*>().size(), qsizetype(std::size(kSpinDefaults)));
    QStringList titles;
    for (const QLabel* label :
         Dialog().Container(4)->findChildren<QLabel*>(QLatin1String(StartFictionalDialog::kTitle)))
        titles << label->text();
    EXPECT_EQ(titles,
              QStringList({c.minor ? "SET LEAGUE RULES (MINOR LEAGUE)" : "SET LEAGUE RULES (MAJOR LEAGUE)",
                           "ROSTER RULES", "CONTRACT RULES", "GAME RULES", "GAME RULES PLAYOFFS:"}));
    // The rows below the foreign players' row move up on the minor page.
    EXPECT_EQ(Spin("_ProspectsAge")->y(), c.minor ? 380 : 400);

    // The league plays by its rules' engine figures.
    const CRules& rules = RulesOf(c.minor ? 1 : 0);
    // The league keeps its own copy of the engine factor. It has to agree with the one in the
    // rules by the time the page opens, before the player has confirmed anything for this league.
    EXPECT_DOUBLE_EQ(Dialog().CurrentLeague()->GetEngineFactor(), rules.m_dEngineFactor);

    // The page draws, inside its scroll area.
    auto* area = qobject_cast<QScrollArea*>(Dialog().Container(4)->parentWidget()->parentWidget());
    // QScrollArea puts its widget inside a viewport, so the area is the container's grandparent
    // and not its parent.
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->widget(), Dialog().Container(4));
    EXPECT_TRUE(Renders(Dialog()));
    const QPixmap form = Dialog().Container(4)->grab();
    EXPECT_EQ(form.height(), c.height);
}

// The second argument of each case is the minor flag. The last argument turns the case's name into
// the test's name, which gtest wants unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Passes, StartFictionalDialogRulesDefaults,
                         ::testing::Values(PassCase{"Major", false, 1000}, PassCase{"Minor", true, 980}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Confirming the page ---

using StartFictionalDialogRules = StartFictionalDialogRulesFixture;

// Follows the untouched defaults through both stages: first the settings as read from the boxes,
// then the league's own rules. After that the wizard must stand on the same page for the minor
// league.
TEST_F(StartFictionalDialogRules, ConfirmingTheDefaultsStoresAPlayableMajorLeague)
{
    WalkToRules();
    Ok();
    // These are the raw box values. Two of them change on their way into the rules below: a
    // prospects age of 99 is stored as 0, and an entry level maximum of 0 becomes 525000, the
    // minimum salary.
    const WizardRules& r = Dialog().Settings().leagueRules[0];
    EXPECT_EQ(r.salaryCap, 0);
    EXPECT_EQ(r.salaryFloor, 0);
    EXPECT_TRUE(r.trading);
    EXPECT_TRUE(r.tradingDeadline);
    EXPECT_EQ(r.tradingDeadlineMonth, 2);
    EXPECT_EQ(r.tradingDeadlineDay, 14);
    EXPECT_FALSE(r.transferDeadline);
    EXPECT_TRUE(r.leagueRights);
    EXPECT_EQ(r.playersDressed, 20);
    EXPECT_EQ(r.activeRoster, 23);
    EXPECT_EQ(r.prospectsAge, 99);
    EXPECT_EQ(r.minimumAge, 18);
    EXPECT_EQ(r.entryLevelMax, 0);
    EXPECT_EQ(r.minimumSalary, 525000);
    EXPECT_FALSE(r.overtimeDraw);

    const CRules& rules = RulesOf(0);
    const CLeague* major = g_Leagues.at(0);
    EXPECT_TRUE(rules.m_bTrading);
    EXPECT_TRUE(rules.HasTradingDeadline());
    EXPECT_EQ(rules.GetTradingDeadlineDate(), QDate(2014, 2, 14));
    EXPECT_FALSE(rules.HasTransferDeadline());
    // The transfer deadline is off, yet its day is still stored, in the season's second year like
    // the trading deadline.
    EXPECT_EQ(rules.GetTransferDeadlineDate(), QDate(2014, 2, 14));
    EXPECT_TRUE(rules.HasLeagueRights());
    EXPECT_EQ(rules.m_iPlayersDressed, 20);
    // Slot 1 counts defencemen and slot 2 forwards, as in the money cases below. The default of 20
    // dressed gives 2 + 6 + 12, and the six defencemen make the three pairs checked next.
    EXPECT_EQ(major->m_aiMinRoster[0], 2);
    EXPECT_EQ(major->m_aiMinRoster[1], 6);
    EXPECT_EQ(major->m_aiMinRoster[2], 12);
    EXPECT_EQ(major->m_iDefencePairs, 3);
    EXPECT_EQ(rules.GetSalaryCap(), 0);
    EXPECT_EQ(rules.GetSalaryFloor(), 0);
    EXPECT_EQ(rules.m_iMaxForeignPlayersRoster, 99);
    EXPECT_EQ(rules.m_iMaxForeignPlayers, 99);
    EXPECT_EQ(rules.m_iProspectsAge, 0);
    EXPECT_EQ(rules.m_iMinimumSalary, 525000);
    EXPECT_EQ(rules.GetEntryLevelMax(), 525000);
    EXPECT_TRUE(rules.HasFreeAgency());
    EXPECT_FALSE(rules.m_bOvertimeDraw);
    EXPECT_EQ(rules.m_iLengthOvertimePlayoffs, 20);
    EXPECT_EQ(Dialog().CurrentLeague()->GetId(), 1);
    EXPECT_EQ(Dialog().Page(), 4);
}

// Sets both boxes on the minor league's page to something its rules must not take over. The
// settings still record the typed 4, which shows that the limit is dropped when the rules are
// stored and not when the boxes are read.
TEST_F(StartFictionalDialogRules, TheMinorLeagueHasNoForeignLimitAndNoLeagueRights)
{
    WalkToRules();
    Ok();
    Spin("_MaxForeignPlayersRoster")->setValue(4);
    // The row is hidden but its box exists and is read like the others, so the minor league has to
    // ignore a checked box here.
    Check("_LeagueRights")->setChecked(true);
    Ok();
    EXPECT_EQ(Dialog().Settings().leagueRules[1].maxForeignPlayers, 4);
    const CRules& rules = RulesOf(1);
    EXPECT_EQ(rules.m_iMaxForeignPlayersRoster, 99);
    EXPECT_EQ(rules.m_iMaxForeignPlayers, 99);
    EXPECT_FALSE(rules.HasLeagueRights());
    EXPECT_EQ(rules.m_iMinimumSalary, 25000);
    // No playoffs asked for: the game's name comes next.
    EXPECT_EQ(Dialog().Page(), 6);
}

// Every box reaches its own field: the player's choices, none of them a
// default, come back in the league's settings.
struct ReadCase
{
    // The object name without the league id. It may belong to a spin box or a check box; the test
    // finds out which.
    const char* name;
    // Must lie within the box's range, since a spin box clamps what it is given, and must differ
    // from the default. Check boxes use 0 and 1.
    int value;
    // Picks the one settings field the box should fill. The fields have different types, so each
    // function returns its field as an int.
    std::function<int(const WizardRules&)> field;
};
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogRulesReadBack : public StartFictionalDialogRulesFixture,
                                          public ::testing::WithParamInterface<ReadCase>
{
};

// Reads the page before and after changing a single box, without confirming it, so neither the
// core's adjustments nor the step to the next league can blur the result.
TEST_P(StartFictionalDialogRulesReadBack, TheBoxReachesItsField)
{
    const ReadCase& c = GetParam();
    WalkToRules();
    // A copy, not a reference, so that it still holds the old values after the box has changed.
    const WizardRules before = Dialog().ReadLeagueRules();
    if (QSpinBox* spin = Box<QSpinBox>(c.name))
        spin->setValue(c.value);
    else if (QCheckBox* check = Box<QCheckBox>(c.name))
        check->setChecked(c.value != 0);
    else
        FAIL() << "no box " << c.name;
    // Guards the case itself: if the chosen value were already the default, the next check would
    // pass even for a box that reaches no field.
    EXPECT_NE(c.field(before), c.value);
    EXPECT_EQ(c.field(Dialog().ReadLeagueRules()), c.value);
}

// The values also have to survive the boxes' own corrections. The prospects age of 22, for
// example, lies above the lowest value of 19 that a minimum age of 18 gives. The name generator
// drops the leading underscore, so "_Trading" runs as "Trading".
INSTANTIATE_TEST_SUITE_P(
    Fields, StartFictionalDialogRulesReadBack,
    ::testing::Values(
        ReadCase{"_Trading", 0, [](const WizardRules& r) { return int(r.trading); }},
        ReadCase{"_TradingDeadline", 0, [](const WizardRules& r) { return int(r.tradingDeadline); }},
        ReadCase{"_TradingDeadlineMonth", 3, [](const WizardRules& r) { return r.tradingDeadlineMonth; }},
        ReadCase{"_TradingDeadlineDay", 9, [](const WizardRules& r) { return r.tradingDeadlineDay; }},
        ReadCase{"_TransferDeadline", 1, [](const WizardRules& r) { return int(r.transferDeadline); }},
        ReadCase{"_TransferDeadlineMonth", 11, [](const WizardRules& r) { return r.transferDeadlineMonth; }},
        ReadCase{"_TransferDeadlineDay", 7, [](const WizardRules& r) { return r.transferDeadlineDay; }},
        ReadCase{"_LeagueRights", 0, [](const WizardRules& r) { return int(r.leagueRights); }},
        ReadCase{"_PlayersDressed", 18, [](const WizardRules& r) { return int(r.playersDressed); }},
        ReadCase{"_ActiveRoster", 26, [](const WizardRules& r) { return int(r.activeRoster); }},
        ReadCase{"_ContractMaximum", 45, [](const WizardRules& r) { return int(r.contractMaximum); }},
        ReadCase{"_PlayerProtectedList", 120, [](const WizardRules& r) { return int(r.protectedList); }},
        ReadCase{"_EligibleSkater", 20, [](const WizardRules& r) { return int(r.eligibleSkaters); }},
        ReadCase{"_EligibleGoalies", 3, [](const WizardRules& r) { return int(r.eligibleGoalies); }},
        ReadCase{"_WaiverCounter", 2, [](const WizardRules& r) { return int(r.waiverCounter); }},
        ReadCase{"_InjuryCounter", 7, [](const WizardRules& r) { return r.injuryCounter; }},
        ReadCase{"_MaxForeignPlayersRoster", 5, [](const WizardRules& r) { return int(r.maxForeignPlayers); }},
        ReadCase{"_MinProspects", 4, [](const WizardRules& r) { return int(r.minProspects); }},
        ReadCase{"_ProspectsAge", 22, [](const WizardRules& r) { return int(r.prospectsAge); }},
        ReadCase{"_MinimumAge", 17, [](const WizardRules& r) { return r.minimumAge; }},
        ReadCase{"_MaximumAge", 40, [](const WizardRules& r) { return r.maximumAge; }},
        ReadCase{"_EntryLevelContracts", 1, [](const WizardRules& r) { return int(r.entryLevelContracts); }},
        ReadCase{"_EntryLevelMax", 900000, [](const WizardRules& r) { return r.entryLevelMax; }},
        ReadCase{"_MinimumSalary", 600000, [](const WizardRules& r) { return r.minimumSalary; }},
        ReadCase{"_SalaryCap", 60000000, [](const WizardRules& r) { return r.salaryCap; }},
        ReadCase{"_SalaryFloor", 3000000, [](const WizardRules& r) { return r.salaryFloor; }},
        ReadCase{"_FreeAgents", 0, [](const WizardRules& r) { return int(r.freeAgents); }},
        ReadCase{"_RestrictedFas", 1, [](const WizardRules& r) { return int(r.restrictedFreeAgents); }},
        ReadCase{"_MinorOption", 1, [](const WizardRules& r) { return int(r.minorOption); }},
        ReadCase{"_MinorOptionMaxAge", 24, [](const WizardRules& r) { return int(r.minorOptionMaxAge); }},
        ReadCase{"_BuyoutRegSeason", 0, [](const WizardRules& r) { return int(r.buyoutRegularSeason); }},
        ReadCase{"_TwoWeekBuyout", 1, [](const WizardRules& r) { return int(r.twoWeekBuyout); }},
        ReadCase{"_UnconditionalWaivers", 1, [](const WizardRules& r) { return int(r.unconditionalWaivers); }},
        ReadCase{"_PointsWin", 3, [](const WizardRules& r) { return r.pointsWin; }},
        ReadCase{"_PointsWinOvertime", 1, [](const WizardRules& r) { return r.pointsWinOvertime; }},
        ReadCase{"_PointsWinPenaltys", 3, [](const WizardRules& r) { return r.pointsWinShootout; }},
        ReadCase{"_PointsLossOvertime", 2, [](const WizardRules& r) { return r.pointsLossOvertime; }},
        ReadCase{"_PointsLossPenaltys", 0, [](const WizardRules& r) { return r.pointsLossShootout; }},
        ReadCase{"_PointsDraw", 1, [](const WizardRules& r) { return r.pointsDraw; }},
        ReadCase{"_SkaterOvertime", 3, [](const WizardRules& r) { return int(r.overtimeSkaters); }},
        ReadCase{"_LengthOvertime", 10, [](const WizardRules& r) { return int(r.overtimeLength); }},
        ReadCase{"_PenaltyShots", 5, [](const WizardRules& r) { return int(r.penaltyShots); }},
        ReadCase{"_SuddenDeath", 0, [](const WizardRules& r) { return int(r.suddenDeath); }},
        ReadCase{"_OvertimeDraw", 1, [](const WizardRules& r) { return int(r.overtimeDraw); }},
        ReadCase{"_PeriodLengthPO", 15, [](const WizardRules& r) { return int(r.periodLengthPlayoffs); }},
        ReadCase{"_SkaterOvertimePO", 4, [](const WizardRules& r) { return int(r.overtimeSkatersPlayoffs); }},
        ReadCase{"_LengthOvertimePO", 10, [](const WizardRules& r) { return int(r.overtimeLengthPlayoffs); }},
        ReadCase{"_PenaltyShotsPO", 5, [](const WizardRules& r) { return int(r.penaltyShotsPlayoffs); }},
        ReadCase{"_SuddenDeathPO", 0, [](const WizardRules& r) { return int(r.suddenDeathPlayoffs); }}),
    [](const auto& info) { return std::string(info.param.name).substr(1); });

// The two week buy-out ends up in the rules' field m_bSetting86, whose name does not tell. Both
// boxes are off by default, so true in the rules can only come from the clicks here.
TEST_F(StartFictionalDialogRules, TheTwoWeekBuyOutIsStored)
{
    WalkToRules();
    Check("_TwoWeekBuyout")->setChecked(true);
    Check("_UnconditionalWaivers")->setChecked(true);
    Ok();
    // The wizard is already on the minor league's page, so the major league's rules are asked for
    // by index.
    EXPECT_TRUE(RulesOf(0).m_bSetting86);
    EXPECT_TRUE(RulesOf(0).m_bUnconditionalWaivers);
}

// --- Money and roster limits put in line by the core ---

struct MoneyCase
{
    // The middle fields are typed into the boxes; the stored fields and the two player counts are
    // what the league must hold afterwards.
    const char* name;
    bool minor;
    int dressed;
    int activeRoster;
    int minimumSalary;
    int cap;
    int floor;
    int storedDressed;
    int storedCap;
    int storedFloor;
    int forwards;
    int defencemen;
};
void PrintTo(const MoneyCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogRulesMoney : public StartFictionalDialogRulesFixture,
                                       public ::testing::WithParamInterface<MoneyCase>
{
};

// Types roster and money figures and checks what confirming the page makes of them. None of these
// cases is refused: a cap that is too small is raised, and a dressed count above the active roster
// is lowered to it.
TEST_P(StartFictionalDialogRulesMoney, TheStoredRulesPayEveryoneDressed)
{
    const MoneyCase& c = GetParam();
    WalkToRules();
    if (c.minor)
        Ok();
    Spin("_ActiveRoster")->setValue(c.activeRoster);
    Spin("_PlayersDressed")->setValue(c.dressed);
    Spin("_MinimumSalary")->setValue(c.minimumSalary);
    Spin("_SalaryCap")->setValue(c.cap);
    Spin("_SalaryFloor")->setValue(c.floor);
    // The box still shows the cap as typed, so a larger stored cap, such as 13125000 for a typed
    // 10000000, comes from confirming the page and not from the box.
    ASSERT_EQ(Spin("_SalaryCap")->value(), c.cap);
    Ok();
    const CRules& rules = RulesOf(c.minor ? 1 : 0);
    const CLeague* league = g_Leagues.at(c.minor ? 1 : 0);
    EXPECT_EQ(rules.m_iPlayersDressed, c.storedDressed);
    EXPECT_EQ(rules.GetSalaryCap(), c.storedCap);
    EXPECT_EQ(rules.GetSalaryFloor(), c.storedFloor);
    // The first slot stays at 2 however many players dress; only the defencemen and forwards
    // follow the dressed count.
    EXPECT_EQ(league->m_aiMinRoster[0], 2);
    EXPECT_EQ(league->m_aiMinRoster[1], c.defencemen);
    EXPECT_EQ(league->m_aiMinRoster[2], c.forwards);
}

// With 20 dressed the lowest cap works out at 25 minimum salaries: 25 x 525000 = 13125000 and 25 x
// 25000 = 625000. A cap of 0 means none and is not raised. The kept floor of 4375000 lies exactly
// 625000 under its cap of 5000000. The player counts need not add up to the dressed number: 18
// dressed gives 2 + 6 + 9 = 17.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartFictionalDialogRulesMoney,
    ::testing::Values(MoneyCase{"CapRaisedToPayEveryoneDressed", false, 20, 23, 525000, 10000000, 0, 20,
                                13125000, 0, 12, 6},
                      MoneyCase{"NoCapStaysNone", false, 20, 23, 525000, 0, 0, 20, 0, 0, 12, 6},
                      MoneyCase{"MinorFloorWithRoomUnderTheCapIsKept", true, 20, 23, 25000, 5000000, 4375000,
                                20, 5000000, 4375000, 12, 6},
                      MoneyCase{"MinorSmallCapRaised", true, 20, 23, 25000, 500000, 0, 20, 625000, 0, 12, 6},
                      MoneyCase{"DressedWithinTheActiveRoster", false, 25, 22, 525000, 0, 0, 22, 0, 0, 13, 7},
                      MoneyCase{"FewDressedPlayNineForwards", false, 18, 23, 525000, 0, 0, 18, 0, 0, 9, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// Three limits typed into the boxes, then the two of them that confirming may raise. The active
// roster is the one the others are measured by.
struct LimitCase
{
    const char* name;
    int protectedList;
    int contractMaximum;
    int activeRoster;
    int storedProtected;
    int storedContracts;
};
void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogRulesLimits : public StartFictionalDialogRulesFixture,
                                        public ::testing::WithParamInterface<LimitCase>
{
};

// Confirming raises the protected list to the contract maximum first and then the contract maximum
// to the active roster. The order decides the result when both are too small.
TEST_P(StartFictionalDialogRulesLimits, TheRosterLimitsNestInTheirOrder)
{
    const LimitCase& c = GetParam();
    WalkToRules();
    Spin("_PlayerProtectedList")->setValue(c.protectedList);
    Spin("_ContractMaximum")->setValue(c.contractMaximum);
    Spin("_ActiveRoster")->setValue(c.activeRoster);
    Ok();
    EXPECT_EQ(RulesOf(0).GetProtectedListSize(), c.storedProtected);
    EXPECT_EQ(RulesOf(0).GetContractMaximum(), c.storedContracts);
}

// In the last case the protected list of 35 meets a contract maximum of 35 and stays. Only then do
// the contracts rise to the roster's 40, leaving 35 and 40. Comparing the contracts first would
// have stored 40 for both.
INSTANTIATE_TEST_SUITE_P(Cases, StartFictionalDialogRulesLimits,
                         ::testing::Values(LimitCase{"ContractsAtLeastTheRoster", 99, 35, 40, 99, 40},
                                           LimitCase{"ProtectedAtLeastTheContracts", 35, 50, 23, 50, 50},
                                           LimitCase{"ProtectedComparedFirst", 35, 35, 40, 35, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// The major league's floor has an upper bound, the largest of three figures. The test works that
// bound out for itself, sees a floor far above it refused with the figure in the message, then
// types exactly the bound, which must pass.
TEST_F(StartFictionalDialogRules, AMajorFloorOutOfTheFreeAgentsReachIsRefused)
{
    // Free agents the major league's clubs could sign.
    for (int i = 0; i < 5; ++i)
    {
        // Added before the page is confirmed, so that the payroll estimate has players to count.
        // Their abilities run from 40 to 44.
        CPlayer* player = m_World.AddPlayer();
        player->m_dAbility = 40 + i;
    }
    WalkToRules();
    QSignalSpy messages(&Dialog(), &StartFictionalDialog::openMessageDialog);
    Spin("_SalaryFloor")->setValue(90000000);
    Ok();
    const int payroll = g_Leagues.at(0)->EstimateTeamPayroll();
    // With an estimate of zero this test would say nothing about the free agents' share of the
    // bound.
    ASSERT_GT(payroll, 0);
    // Nine tenths of the best free agents' payroll or of a roster at the
    // league's typical salaries, and never less than a full roster at the
    // minimum salary.
    const int roster = Spin("_ActiveRoster")->value();
    // With the page's defaults this is 23 x 525000 = 12075000.
    const int fullRoster = roster * Spin("_MinimumSalary")->value();
    const qint64 typical = TypicalRoster(roster);
    const int reachable = HelperOrDefault().RoundMoney(
        static_cast<int>(std::max<qint64>({qint64(std::trunc(payroll * 0.9)), fullRoster, typical})), true);
    // Makes sure that 90000000 really is out of reach, so the refusal has the expected cause.
    ASSERT_LT(reachable, 90000000);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.at(0).at(1).toString().contains(HelperOrDefault().GetMoneyText(reachable)))
        << messages.at(0).at(1).toString().toStdString();
    EXPECT_EQ(Dialog().CurrentLeague()->GetId(), 0);
    EXPECT_LE(RulesOf(0).GetSalaryFloor(), 0); // still none
    // The floor the clubs can reach is kept as typed.
    Spin("_SalaryFloor")->setValue(reachable);
    Ok();
    // The count is still that of the first refusal, so this OK raised no message. A floor equal to
    // the bound is allowed, and it needs no cap beside it.
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(RulesOf(0).GetSalaryFloor(), reachable);
    EXPECT_EQ(RulesOf(0).GetSalaryCap(), 0);

    // The minor league's floor has no such limit.
    Spin("_SalaryCap")->setValue(50000000);
    Spin("_SalaryFloor")->setValue(20000000);
    Ok();
    EXPECT_EQ(messages.count(), 1);
    // The accepted 20000000 lies above nine tenths of this league's estimated payroll, so that
    // estimate cannot have limited the floor.
    EXPECT_GT(20000000,
              HelperOrDefault().RoundMoney(
                  static_cast<int>(std::trunc(g_Leagues.at(1)->EstimateTeamPayroll() * 0.9)), true));
    EXPECT_EQ(RulesOf(1).GetSalaryFloor(), 20000000);
    EXPECT_EQ(RulesOf(1).GetSalaryCap(), 50000000);
}

// The fictional players come with the new world: while the rules page is
// open the major league has no free agents yet, and still its clubs will pay
// the salaries the league pays, a roster of its stars, good, average and poor
// men, more than a full roster at the minimum salary.
TEST_F(StartFictionalDialogRules, AFloorOfTheLeaguesTypicalRosterIsKeptBeforeThePlayersExist)
{
    WalkToRules();
    // No free agents means an estimate of 0, which leaves the typical roster and the full roster
    // at the minimum salary to set the bound.
    ASSERT_EQ(g_Leagues.at(0)->EstimateTeamPayroll(), 0);
    QSignalSpy messages(&Dialog(), &StartFictionalDialog::openMessageDialog);
    const int roster = Spin("_ActiveRoster")->value();
    const int fullRoster = roster * Spin("_MinimumSalary")->value();
    const qint64 typical = TypicalRoster(roster);
    const int floor = HelperOrDefault().RoundMoney(static_cast<int>(std::max<qint64>(typical, fullRoster)), true);
    // The typical roster has to be the larger of the two figures, otherwise the test would pass on
    // the minimum salary alone.
    ASSERT_GT(floor, fullRoster);
    // More than the clubs could pay is refused with the typical roster's figure.
    Spin("_SalaryFloor")->setValue(floor * 2);
    Ok();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.at(0).at(1).toString().contains(HelperOrDefault().GetMoneyText(floor)))
        << messages.at(0).at(1).toString().toStdString();
    EXPECT_EQ(Dialog().CurrentLeague()->GetId(), 0);
    // The typical roster's floor is kept as typed.
    Spin("_SalaryFloor")->setValue(floor);
    Ok();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(RulesOf(0).GetSalaryFloor(), floor);
}

// --- The deadline days follow the month in the season's second year ---

struct DeadlineCase
{
    const char* name;
    int worldYear;    // the year of the world's date when the page is open
    bool transfer;    // the transfer pair, else the trading pair
    // Entries at even positions go to the month box and those at odd positions to the day box, so
    // a list may end on a month to see what that does to the day already set.
    QList<int> steps; // month, day, month, ...: the boxes set in turn
    int day;
    int maximum;
};
void PrintTo(const DeadlineCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogRulesDeadlines : public StartFictionalDialogRulesFixture,
                                           public ::testing::WithParamInterface<DeadlineCase>
{
};

// Changes month and day in turn, as a player would, and checks the day box's value and upper limit
// after the last step. The confirmed date must carry the same day.
TEST_P(StartFictionalDialogRulesDeadlines, TheDayStaysWithinTheMonth)
{
    const DeadlineCase& c = GetParam();
    WalkToRules();
    // The world's date is moved once the page is open and before a box changes. The stored year
    // stays 2014 even with the clock on 2012, so it does not follow this date.
    m_Date.SetToday(QDate(c.worldYear, 8, 15));
    QSpinBox* month = Spin(c.transfer ? "_TransferDeadlineMonth" : "_TradingDeadlineMonth");
    QSpinBox* day = Spin(c.transfer ? "_TransferDeadlineDay" : "_TradingDeadlineDay");
    for (int i = 0; i < c.steps.size(); ++i)
        (i % 2 == 0 ? month : day)->setValue(c.steps.at(i));
    EXPECT_EQ(day->value(), c.day);
    EXPECT_EQ(day->maximum(), c.maximum);
    // Read before OK, because confirming replaces the major league's form and the box pointers
    // must not be used after that.
    const int chosenMonth = month->value();
    Ok();
    const CRules& rules = RulesOf(0);
    const QDate stored = c.transfer ? rules.GetTransferDeadlineDate() : rules.GetTradingDeadlineDate();
    EXPECT_EQ(stored, QDate(2014, chosenMonth, c.day));
}

// The page opens on February with a limit of 28, so a month comes first in each list. In {1, 31,
// 2} January lifts the limit to 31 and lets 31 in, then February lowers it to 28 and takes the day
// down with it. In {4, 30, 3, 31} March lifts April's limit of 30 again.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartFictionalDialogRulesDeadlines,
    ::testing::Values(DeadlineCase{"JanuaryAllows31", 2013, false, {1, 31}, 31, 31},
                      DeadlineCase{"FebruaryPulls31Down", 2013, false, {1, 31, 2}, 28, 28},
                      DeadlineCase{"FebruaryPulls29Down", 2013, true, {3, 29, 2}, 28, 28},
                      // A leap year on the world's clock does not make 29
                      // February of the season's second year a day.
                      DeadlineCase{"FebruaryOfTheStoringYearInALeapYear", 2012, false, {1, 30, 2}, 28, 28},
                      DeadlineCase{"AprilHas30", 2013, true, {1, 31, 4}, 30, 30},
                      DeadlineCase{"AprilThen31InMarch", 2013, true, {4, 30, 3, 31}, 31, 31}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets both deadline pairs on one page, so a mix-up between trading and transfer boxes would show.
// Each month is set before its day, since the opening limit of 28 would cut 31 and 30 down.
TEST_F(StartFictionalDialogRules, ThirtyFirstJanuaryAndThirtiethAprilAreStoredInTheSecondYear)
{
    WalkToRules();
    Spin("_TradingDeadlineMonth")->setValue(1);
    Spin("_TradingDeadlineDay")->setValue(31);
    Spin("_TransferDeadlineMonth")->setValue(4);
    Spin("_TransferDeadlineDay")->setValue(30);
    Check("_TradingDeadline")->setChecked(false);
    Ok();
    const CRules& rules = RulesOf(0);
    // The date is kept even with the deadline off.
    EXPECT_FALSE(rules.HasTradingDeadline());
    EXPECT_EQ(rules.GetTradingDeadlineDate(), QDate(2014, 1, 31));
    EXPECT_EQ(rules.GetTransferDeadlineDate(), QDate(2014, 4, 30));
}

// --- Salary cap and floor as the player types them ---

struct FloorCase
{
    const char* name;
    int cap;
    int floor;
    // Null marks a case that must be accepted; the test takes its branch by this pointer.
    const char* refusal; // part of the message, none when the page is left
};
void PrintTo(const FloorCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFictionalDialogRulesFloor : public StartFictionalDialogRulesFixture,
                                       public ::testing::WithParamInterface<FloorCase>
{
};

// On the minor league's page, where the floor need not lie within the free
// agents' reach: the boxes keep what was typed, the page refuses a floor out
// of line with the cap and keeps the rules it was left with.
TEST_P(StartFictionalDialogRulesFloor, TheTypedCapAndFloorAreKeptOrRefused)
{
    const FloorCase& c = GetParam();
    WalkToRules();
    Ok();
    ASSERT_EQ(Dialog().CurrentLeague()->GetId(), 1);
    QSignalSpy messages(&Dialog(), &StartFictionalDialog::openMessageDialog);
    // Cap and floor are set one after the other and read back only then, so a box that corrected
    // the other one while typing would be caught.
    Spin("_SalaryCap")->setValue(c.cap);
    Spin("_SalaryFloor")->setValue(c.floor);
    EXPECT_EQ(Spin("_SalaryCap")->value(), c.cap);
    EXPECT_EQ(Spin("_SalaryFloor")->value(), c.floor);
    Ok();
    if (c.refusal)
    {
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("Error!"));
        EXPECT_TRUE(messages.at(0).at(1).toString().contains(QLatin1String(c.refusal)))
            << messages.at(0).at(1).toString().toStdString();
        EXPECT_EQ(Dialog().Page(), 4);
        EXPECT_EQ(Dialog().CurrentLeague()->GetId(), 1);
        // Nothing stored: still none of either.
        EXPECT_LE(RulesOf(1).GetSalaryCap(), 0);
        EXPECT_LE(RulesOf(1).GetSalaryFloor(), 0);
        // A refused page has stored nothing, so the checks for an accepted one below do not apply.
        return;
    }
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(RulesOf(1).GetSalaryCap(), c.cap);
    EXPECT_EQ(RulesOf(1).GetSalaryFloor(), c.floor);
}

// The second case is below its cap but leaves just 200000 of room, which is refused, while the
// money cases keep a floor 625000 under the same cap. A cap of 0 means none, so a floor of 3000000
// beside it is not taken as lying above the cap.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartFictionalDialogRulesFloor,
    ::testing::Values(FloorCase{"FloorAboveTheCap", 50000000, 60000000, "lies above the salary cap"},
                      FloorCase{"NoRoomUnderTheCap", 5000000, 4800000, "must lie at least"},
                      FloorCase{"FloorBelowTheCap", 60000000, 50000000, nullptr},
                      FloorCase{"FloorWithoutACap", 0, 3000000, nullptr},
                      FloorCase{"CapWithoutAFloor", 40000000, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Prospects age and minimum age ---

TEST_F(StartFictionalDialogRules, TheProspectsAgeStaysAboveTheMinimumAge)
{
    WalkToRules();
    QSpinBox* minimumAge = Spin("_MinimumAge");
    QSpinBox* prospectsAge = Spin("_ProspectsAge");
    ASSERT_EQ(minimumAge->value(), 18);
    // The form opens with the box's fixed lowest value, although the minimum age of 18 would
    // already ask for 19.
    EXPECT_EQ(prospectsAge->minimum(), 15);
    // The first change of the prospects age sets its lowest value.
    prospectsAge->setValue(40);
    // The lowest value is the minimum age plus one: 18 + 1 = 19. The 15 typed next is therefore
    // clamped to 19.
    EXPECT_EQ(prospectsAge->minimum(), 19);
    prospectsAge->setValue(15);
    EXPECT_EQ(prospectsAge->value(), 19);
    // Raising the minimum age takes the prospects age and its lowest value up.
    minimumAge->setValue(20);
    // The prospects age stood at 19 and has to rise with its new lowest value, 20 + 1 = 21.
    EXPECT_EQ(prospectsAge->value(), 21);
    EXPECT_EQ(prospectsAge->minimum(), 21);
    // Lowering it leaves both until the prospects age is changed again.
    minimumAge->setValue(16);
    EXPECT_EQ(prospectsAge->value(), 21);
    EXPECT_EQ(prospectsAge->minimum(), 21);
    prospectsAge->setValue(25);
    // The change to 25 is what brings the lowest value down to 16 + 1 = 17.
    EXPECT_EQ(prospectsAge->minimum(), 17);
    // A minimum age at or below 14 never takes the lowest value under 15's box floor.
    minimumAge->setValue(-1);
    prospectsAge->setValue(30);
    // A minimum age of -1 would give 0. The lowest value is left at 17 from the step before and
    // goes neither to 0 nor back to 15.
    EXPECT_EQ(prospectsAge->minimum(), 17);
    Ok();
    EXPECT_EQ(RulesOf(0).GetMinAge(), -1);
    // An age of 30 is stored as typed, unlike the default of 99, which the rules hold as 0.
    EXPECT_EQ(RulesOf(0).m_iProspectsAge, 30);
}

} // namespace
