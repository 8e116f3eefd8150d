// The player filter dialog: the defaults after RESET, OK writing the filter
// and refreshing the screen, a range kept as entered and " - " for any nation.
#include "ui/dialogs/FilterDialog.h"

#include "core/database/CNation.h"
#include "core/database/GlobalState.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/screens/ListFilter.h"
#include "core/helper/PlayerListFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace dialog_test;

namespace
{
// Checks how the player filter dialog and the shared filter behind ListFilter() exchange values. A
// test may preset the filter, then builds the dialog with Make(), works its controls by object
// name through Control() and reads the filter back. Since that filter outlives a single test, the
// destructor resets it. The dialog deletes itself on close, which is why tests that press OK or
// CANCEL hold it in a QPointer.
class FilterDialogCases : public ::testing::Test
{
protected:
    FilterDialogCases() : m_Size(1280, 800), m_Date(QDate(2014, 10, 15))
    {
        // The nations are added out of alphabetical order on purpose: Sweden gets id 0, Canada 1
        // and Finland 2, so a list position cannot be mistaken for an id.
        world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 100);
        world.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 100);
        world.AddNation(QStringLiteral("Finland"), QStringLiteral("FIN"), 0, 100);
    }
    static FilterDialog* Make()
    {
        auto* dialog = new FilterDialog(nullptr, 1000, 500, QStringLiteral("FILTER"), QString(),
                                        QStringLiteral("SAVE"), QStringLiteral("CANCEL"), QString());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    }
    template <class T> static T* Control(const QWidget& dialog, const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }
    // Without this, a minimum age of 30 set by one test would still be in force in the next.
    ~FilterDialogCases() override { ListFilter().Reset(); }

    WindowSize m_Size;
    GameDate m_Date;
    TestWorld world;
};

TEST_F(FilterDialogCases, ResetShowsTheDefaultsAtOnceAndCancelKeepsThem)
{
    // These values differ from the defaults and are set before the dialog is built, because it
    // fills its controls from the filter when it opens.
    ListFilter().m_iMinAge = 30;
    ListFilter().m_abPositions[3] = false;
    ListFilter().m_bSignableOnly = true;
    ListFilter().m_iNation = 1;
    QPointer<FilterDialog> dialog = Make();
    EXPECT_EQ(Control<QSpinBox>(*dialog, "minAgeBox")->value(), 30);
    EXPECT_EQ(Control<QComboBox>(*dialog, "natCombo")->currentText(), QStringLiteral("Canada"));
    QSignalSpy refresh(dialog.data(), &FilterDialog::updateMainScreen);
    // This is the RESET button. Its effect must be visible in the controls without OK being
    // pressed.
    Control<QPushButton>(*dialog, "action")->click();

    EXPECT_EQ(Control<QSpinBox>(*dialog, "minAgeBox")->value(), 13);
    EXPECT_EQ(Control<QSpinBox>(*dialog, "maxAgeBox")->value(), 99);
    EXPECT_EQ(Control<QSpinBox>(*dialog, "minAbilityBox")->value(), 1);
    EXPECT_EQ(Control<QSpinBox>(*dialog, "maxAbilityBox")->value(), 99);
    EXPECT_EQ(Control<QSpinBox>(*dialog, "minPotentialBox")->value(), 1);
    EXPECT_EQ(Control<QSpinBox>(*dialog, "maxPotentialBox")->value(), 99);
    for (const char* box :
         {"goalieBox", "leftDefenderBox", "rightDefenderBox", "leftWingBox", "centerBox", "rightWingBox"})
        EXPECT_TRUE(Control<QCheckBox>(*dialog, box)->isChecked()) << box;
    EXPECT_FALSE(Control<QCheckBox>(*dialog, "signableBox")->isChecked());
    EXPECT_EQ(Control<QComboBox>(*dialog, "natCombo")->currentText(), QStringLiteral(" - "));
    // Resetting alone does not ask the main screen to refresh.
    EXPECT_EQ(refresh.count(), 0);
    EXPECT_TRUE(Renders(*dialog));

    QSignalSpy close(dialog.data(), &FilterDialog::closeDialog);
    dialog->CancelButton()->click();
    EXPECT_EQ(close.count(), 1);
    // CANCEL does not bring back the 30 from before the reset: the filter itself now holds the
    // defaults.
    EXPECT_EQ(ListFilter().m_iMinAge, 13);
    EXPECT_TRUE(ListFilter().m_abPositions[3]);
    EXPECT_EQ(ListFilter().m_iNation, -1);
    // If closing has already deleted the dialog, the QPointer is null and this delete does
    // nothing.
    delete dialog.data();
}

TEST_F(FilterDialogCases, TheNationsFollowAnyNationAlphabetically)
{
    // Nothing closes the dialog in this test, so a unique_ptr can own it despite the
    // delete-on-close attribute.
    std::unique_ptr<FilterDialog> dialog(Make());
    auto* nations = Control<QComboBox>(*dialog, "natCombo");
    // Three nations and the " - " entry for any nation.
    ASSERT_EQ(nations->count(), 4);
    EXPECT_EQ(nations->itemText(0), QStringLiteral(" - "));
    EXPECT_EQ(nations->itemData(0).toInt(), -1);
    EXPECT_EQ(nations->itemText(1), QStringLiteral("Canada"));
    EXPECT_EQ(nations->itemData(1).toInt(), 1);
    EXPECT_EQ(nations->itemText(3), QStringLiteral("Sweden"));
    // Sweden sorts last but carries id 0, so the id must be read from the item data and not from
    // the row.
    EXPECT_EQ(nations->itemData(3).toInt(), 0);
}

TEST_F(FilterDialogCases, OkWritesEveryControlAsEnteredAndRefreshesTheScreen)
{
    QPointer<FilterDialog> dialog = Make();
    // The dialog has to be shown first, or the check that it is no longer visible after OK would
    // pass without proving anything.
    dialog->show();
    Control<QSpinBox>(*dialog, "minAgeBox")->setValue(30);
    // A maximum of 20 below the minimum of 30 must be stored as it is, neither swapped nor raised.
    Control<QSpinBox>(*dialog, "maxAgeBox")->setValue(20);
    Control<QSpinBox>(*dialog, "minAbilityBox")->setValue(40);
    Control<QSpinBox>(*dialog, "maxPotentialBox")->setValue(70);
    Control<QCheckBox>(*dialog, "centerBox")->setChecked(false);
    Control<QCheckBox>(*dialog, "signableBox")->setChecked(true);
    auto* nations = Control<QComboBox>(*dialog, "natCombo");
    nations->setCurrentIndex(nations->findText(QStringLiteral("Finland")));
    QSignalSpy refresh(dialog.data(), &FilterDialog::updateMainScreen);
    QSignalSpy close(dialog.data(), &FilterDialog::closeDialog);
    dialog->OkButton()->click();

    EXPECT_EQ(ListFilter().m_iMinAge, 30);
    EXPECT_EQ(ListFilter().m_iMaxAge, 20);
    // The spin boxes hold whole numbers while the filter keeps abilities as floating point, so 40
    // becomes 40.0.
    EXPECT_DOUBLE_EQ(ListFilter().m_dMinAbility, 40.0);
    EXPECT_DOUBLE_EQ(ListFilter().m_dMaxPotential, 70.0);
    EXPECT_FALSE(ListFilter().m_abPositions[4]);
    EXPECT_TRUE(ListFilter().m_abPositions[0]);
    EXPECT_TRUE(ListFilter().m_bSignableOnly);
    EXPECT_EQ(ListFilter().m_iNation, 2);
    EXPECT_EQ(refresh.count(), 1);
    // OK hides the dialog without sending closeDialog, the signal that CANCEL sends.
    EXPECT_EQ(close.count(), 0);
    // The pointer is tested first because the dialog may already be gone, which counts as closed
    // too.
    EXPECT_FALSE(dialog && dialog->isVisible());
    delete dialog.data();
}

TEST_F(FilterDialogCases, AnyNationIsStoredAsMinusOne)
{
    // Starting from Finland's id shows that OK really writes the -1. Storing the row number 0
    // instead would mean Sweden.
    ListFilter().m_iNation = 2;
    QPointer<FilterDialog> dialog = Make();
    Control<QComboBox>(*dialog, "natCombo")->setCurrentIndex(0);
    dialog->OkButton()->click();
    EXPECT_EQ(ListFilter().m_iNation, -1);
    delete dialog.data();
}
} // namespace
