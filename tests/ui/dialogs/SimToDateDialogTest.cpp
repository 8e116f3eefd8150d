// The sim-to-date dialog: the lists it offers from today's date, a day that a
// shorter month does not have, and what OK and CANCEL do.
#include "ui/dialogs/SimToDateDialog.h"

#include "core/database/GlobalState.h"
#include "support/GameDate.h"
#include "ui/dialogs/DialogTestSupport.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dialog_test;

namespace
{
// Checks that the dialog offers dates from tomorrow to the end of the nineteenth year after today,
// and that its target stays a real date whatever is chosen. The base fixture sets today to 15
// March 2014 and holds the helpers; two parameterised fixtures derive from it, one for different
// days as today and one for days that a new month lacks. Choosing in one combo may refill the
// others, so the tests compare Target() with the lists after each change. OK stores the target in
// the world and asks for the run, while CANCEL only closes.
class SimToDateDialogCases : public ::testing::Test
{
protected:
    SimToDateDialogCases() : m_Size(1280, 800), m_Date(QDate(2014, 3, 15)) {}
    // The dialog has no parent, so the caller owns it: the tests wrap it in a unique_ptr, or let
    // it delete itself on close.
    static SimToDateDialog* Make()
    {
        return new SimToDateDialog(nullptr, 500, 200, QStringLiteral("Auto-play to date"),
                                   QStringLiteral("Select Target Date"), QStringLiteral("Yes"),
                                   QStringLiteral("No"), QString());
    }
    // Reads the item data, so the comparison does not depend on how an entry is worded.
    static QList<int> Data(const QComboBox* combo)
    {
        QList<int> values;
        for (int i = 0; i < combo->count(); ++i)
            values << combo->itemData(i).toInt();
        return values;
    }
    // Both ends are included: Range(28, 29) gives 28 and 29.
    static QList<int> Range(int from, int to)
    {
        QList<int> values;
        for (int v = from; v <= to; ++v)
            values << v;
        return values;
    }
    // Chooses the entry whose item data (or, for the years, text) is the value.
    static void Choose(QComboBox* combo, int value, bool byText = false)
    {
        const int index = byText ? combo->findText(QString::number(value)) : combo->findData(value);
        // A value that is not offered gives -1. The assert leaves only this helper, not the
        // calling test, which goes on with the old choice.
        ASSERT_GE(index, 0) << value;
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, the signal of a user's choice.
        emit combo->activated(index);
    }

    WindowSize m_Size;
    GameDate m_Date;
};

// A day taken as today and what the dialog must then offer: the first year and the number of
// years, months from firstMonth to 12, days from firstDay to lastDay, and tomorrow as the target.
struct StartCase
{
    const char* name;
    QDate today;
    int firstYear;
    int years;
    int firstMonth;
    int firstDay;
    int lastDay;
    QDate target;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes, so
// it has to stay in the namespace of StartCase.
void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}
class SimToDateDialogStarts : public SimToDateDialogCases, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(SimToDateDialogStarts, OffersTomorrowUpToTheLastYear)
{
    const StartCase& c = GetParam();
    // Replaces the fixture's date before the dialog is made, because the lists are checked as they
    // are right after construction.
    m_Date.SetToday(c.today);
    std::unique_ptr<SimToDateDialog> dialog(Make());
    EXPECT_EQ(dialog->Target(), c.target);
    EXPECT_EQ(dialog->YearCombo()->count(), c.years);
    EXPECT_EQ(dialog->YearCombo()->itemText(0).toInt(), c.firstYear);
    // The last year counts from today, not from tomorrow. For 2014 the list runs to 2033 with 20
    // entries; on 31 December 2014 it starts at 2015 and still ends at 2033, so 19 remain.
    EXPECT_EQ(dialog->YearCombo()->itemText(c.years - 1).toInt(), c.today.year() + 19);
    EXPECT_EQ(Data(dialog->MonthCombo()), Range(c.firstMonth, 12));
    EXPECT_EQ(Data(dialog->DayCombo()), Range(c.firstDay, c.lastDay));
    EXPECT_EQ(dialog->DayCombo()->currentData().toInt(), c.target.day());
    EXPECT_EQ(dialog->MonthCombo()->currentData().toInt(), c.target.month());
    EXPECT_TRUE(Renders(*dialog));
}

// On 30 April no day of the month is left, so the months start at 5 and the days at 1. On 27
// February 2016 the days are 28 and 29, while on 26 February 2015 they are 27 and 28.
INSTANTIATE_TEST_SUITE_P(
    Today, SimToDateDialogStarts,
    ::testing::Values(
        StartCase{"FifteenthOfMarch", QDate(2014, 3, 15), 2014, 20, 3, 16, 31, QDate(2014, 3, 16)},
        StartCase{"ThirtiethOfApril", QDate(2014, 4, 30), 2014, 20, 5, 1, 31, QDate(2014, 5, 1)},
        StartCase{"ThirtyFirstOfDecember", QDate(2014, 12, 31), 2015, 19, 1, 1, 31, QDate(2015, 1, 1)},
        StartCase{"LeapFebruary", QDate(2016, 2, 27), 2016, 20, 2, 28, 29, QDate(2016, 2, 28)},
        StartCase{"CommonFebruary", QDate(2015, 2, 26), 2015, 20, 2, 27, 28, QDate(2015, 2, 27)}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(SimToDateDialogCases, ALaterYearOffersEveryMonthAndTheFirstYearGoesBackToTomorrow)
{
    std::unique_ptr<SimToDateDialog> dialog(Make());
    // A later year keeps 16 March but opens the months and days before it. Going back to 2014 has
    // to cut the months to 3 to 12 again.
    Choose(dialog->YearCombo(), 2016, true);
    EXPECT_EQ(dialog->Target(), QDate(2016, 3, 16));
    EXPECT_EQ(Data(dialog->MonthCombo()), Range(1, 12));
    EXPECT_EQ(Data(dialog->DayCombo()), Range(1, 31));
    Choose(dialog->YearCombo(), 2014, true);
    EXPECT_EQ(dialog->Target(), QDate(2014, 3, 16));
    EXPECT_EQ(Data(dialog->MonthCombo()), Range(3, 12));
}

// A start date and one change to it. A newYear other than 0 changes the year and newMonth is not
// read, as in the leap day case.
struct CarryCase
{
    const char* name;
    int year;
    int month;
    int day;
    int newYear; // 0: change the month instead
    int newMonth;
    QDate target;
};
void PrintTo(const CarryCase& c, std::ostream* os)
{
    *os << c.name;
}
class SimToDateDialogCarries : public SimToDateDialogCases, public ::testing::WithParamInterface<CarryCase>
{
};

TEST_P(SimToDateDialogCarries, ADayTheNewMonthLacksBecomesItsLastDay)
{
    const CarryCase& c = GetParam();
    std::unique_ptr<SimToDateDialog> dialog(Make());
    // Year, month, day is the order needed: 2014 offers no January, and day 31 can be chosen only
    // in a month that has it.
    Choose(dialog->YearCombo(), c.year, true);
    Choose(dialog->MonthCombo(), c.month);
    Choose(dialog->DayCombo(), c.day);
    // Stops here if the start date was not reached, since a failed Choose does not end the test.
    ASSERT_EQ(dialog->Target(), QDate(c.year, c.month, c.day));
    if (c.newYear)
        Choose(dialog->YearCombo(), c.newYear, true);
    else
        Choose(dialog->MonthCombo(), c.newMonth);
    EXPECT_TRUE(dialog->Target().isValid());
    EXPECT_EQ(dialog->Target(), c.target);
    EXPECT_EQ(dialog->DayCombo()->currentData().toInt(), c.target.day());
    EXPECT_EQ(dialog->MonthCombo()->currentData().toInt(), c.target.month());
}

// 31 March 2015 moved to April becomes the 30th, and 29 February 2016 moved to 2017 becomes the
// 28th.
INSTANTIATE_TEST_SUITE_P(
    Days, SimToDateDialogCarries,
    ::testing::Values(CarryCase{"ThirtyFirstIntoApril", 2015, 3, 31, 0, 4, QDate(2015, 4, 30)},
                      CarryCase{"ThirtyFirstIntoFebruary", 2015, 1, 31, 0, 2, QDate(2015, 2, 28)},
                      CarryCase{"LeapDayIntoACommonYear", 2016, 2, 29, 2017, 0, QDate(2017, 2, 28)}),
    [](const ::testing::TestParamInfo<CarryCase>& info) { return std::string(info.param.name); });

TEST_F(SimToDateDialogCases, OkStoresTheDateAndAsksForTheRunToIt)
{
    // Cleared first, so the date found later can only come from OK.
    m_Date.World().m_dSimTarget = QDate();
    SimToDateDialog* dialog = Make();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog must really be shown: one never shown is not visible anyway, and hiddenAtRun
    // would then prove nothing.
    dialog->show();
    Choose(dialog->YearCombo(), 2015, true);
    QSignalSpy run(dialog, &SimToDateDialog::progressWorld);
    QSignalSpy close(dialog, &SimToDateDialog::closeDialog);
    bool hiddenAtRun = false;
    // The lambda runs while the signal is being emitted, so it records whether the dialog was
    // already hidden when the run was asked for.
    QObject::connect(dialog, &SimToDateDialog::progressWorld, [&] { hiddenAtRun = !dialog->isVisible(); });
    dialog->OkButton()->click();
    // The dialog may delete itself once closed, so from here on only the world, the spies and the
    // flag are read.
    EXPECT_EQ(m_Date.World().m_dSimTarget, QDate(2015, 3, 16));
    ASSERT_EQ(run.count(), 1);
    EXPECT_EQ(run.at(0).at(0).toInt(), -5);
    EXPECT_TRUE(hiddenAtRun);
    EXPECT_EQ(close.count(), 0);
}

TEST_F(SimToDateDialogCases, CancelChangesNothing)
{
    // Differs from the chosen 16 March 2015, so a target stored by mistake would show.
    const QDate before(2020, 1, 1);
    m_Date.World().m_dSimTarget = before;
    std::unique_ptr<SimToDateDialog> dialog(Make());
    Choose(dialog->YearCombo(), 2015, true);
    QSignalSpy run(dialog.get(), &SimToDateDialog::progressWorld);
    QSignalSpy close(dialog.get(), &SimToDateDialog::closeDialog);
    dialog->CancelButton()->click();
    EXPECT_EQ(m_Date.World().m_dSimTarget, before);
    EXPECT_EQ(run.count(), 0);
    EXPECT_EQ(close.count(), 1);
}
} // namespace
