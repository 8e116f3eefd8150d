// The preferences: each control's value in the settings, OK writing the file,
// CANCEL putting the values back, and the language row.
#include "ui/dialogs/SettingsDialog.h"
#include "core/database/CSettings.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "ui/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

using namespace dialog_test;

namespace
{
// Runs the preferences dialog on a CSettings object owned by the fixture, which SetUp puts behind
// the global g_pSettings before a dialog is opened. The tests find controls by object name, change
// them as a user would, and then compare two places: m_Settings, which changes at once, and the
// settings file, which is read back after OK. CANCEL has to restore the first and leave the second
// unwritten. TearDown gives the global pointer back, so no later test sees the fixture's object.
class SettingsDialogValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pOldSettings = g_pSettings;
        g_pSettings = &m_Settings;
        // One of the sizes the combo offers, at index 6. The text has to match an entry exactly,
        // spaces included, to be shown as chosen.
        m_Settings.m_sWindowSize = "1280 * 800";
    }
    void TearDown() override
    {
        // The write fault outlives the test that sets it, so it is reset here, even when that test
        // stops at a failed assert.
        SetGameFileWriteFault(QString());
        g_pSettings = m_pOldSettings;
    }
    std::unique_ptr<SettingsDialog> Open()
    {
        auto dialog = std::make_unique<SettingsDialog>(&m_Parent, 625, 490, "Preferences", QString(), "OK",
                                                       "CANCEL", QString());
        // The unique_ptr owns the dialog. If closing deleted it too, it would be destroyed twice,
        // and tests that read controls after OK would use a dead object.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        return dialog;
    }
    // findChild gives null unless both the type and the object name match, so the names used in
    // the tests must equal those the dialog sets.
    template <class T> static T* Control(const SettingsDialog& dialog, const char* name)
    {
        return dialog.findChild<T*>(name);
    }
    static void Choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        // setCurrentIndex emits currentIndexChanged but not activated, which Qt keeps for a user's
        // choice, so it is emitted here.
        emit combo->activated(index);
    }
    // Loads into a fresh object, so the result shows what reached the disk and not what m_Settings
    // holds. A failed read marks the test as failed but still returns the object.
    CSettings ReadFile() const
    {
        CSettings read;
        EXPECT_TRUE(ReadGameFile(m_Folders.Config() + "/settings.dat",
                                 [&read](QDataStream& in) { return read.Load(in); }));
        return read;
    }

    WindowSize m_Window{1280, 768};
    TestSavesFolders m_Folders;
    QWidget m_Parent;
    CSettings m_Settings;
    CSettings* m_pOldSettings = nullptr;
};

TEST_F(SettingsDialogValues, TheControlsShowTheSettings)
{
    m_Settings.m_bWindowed = false;
    m_Settings.m_bTeamColors = true;
    m_Settings.m_iLanguage = 2;
    auto dialog = Open();
    // Index 1 is the mode that is not windowed; choosing it in OkWritesEveryChosenValue turns
    // m_bWindowed false.
    EXPECT_EQ(Control<QComboBox>(*dialog, "display_mode_combo")->currentIndex(), 1);
    EXPECT_EQ(Control<QComboBox>(*dialog, "window_size_combo")->currentIndex(), 6);
    EXPECT_EQ(Control<QComboBox>(*dialog, "window_size_combo")->count(), 14);
    EXPECT_TRUE(Control<QCheckBox>(*dialog, "team_colors_val")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(*dialog, "metric_system_val")->isChecked());
    EXPECT_EQ(Control<QComboBox>(*dialog, "language_combo")->currentIndex(), 2);
    auto* skin = Control<QComboBox>(*dialog, "current_skin_combo");
    EXPECT_FALSE(skin->isEnabled());
    EXPECT_EQ(skin->currentText(), "rimeholt");
    EXPECT_EQ(Control<QComboBox>(*dialog, "display_mode_combo")->geometry(), QRect(233, 94, 337, 20));
    // isVisibleTo tells whether the combo would be seen if the dialog were shown, so no window has
    // to be opened.
    EXPECT_TRUE(Control<QComboBox>(*dialog, "display_mode_combo")->isVisibleTo(dialog.get()));
    EXPECT_TRUE(Renders(*dialog));
}

TEST_F(SettingsDialogValues, AnUnknownSizeShowsMaximizedAndIsKeptUntouched)
{
    // No entry has this text, so the combo falls back to index 0, the entry that stores
    // "Maximized" when chosen. OK must still write the old text, because the user chose nothing.
    m_Settings.m_sWindowSize = "800 * 600";
    auto dialog = Open();
    EXPECT_EQ(Control<QComboBox>(*dialog, "window_size_combo")->currentIndex(), 0);
    dialog->OkButton()->click();
    EXPECT_EQ(ReadFile().m_sWindowSize, "800 * 600");
}

TEST_F(SettingsDialogValues, OkWritesEveryChosenValue)
{
    auto dialog = Open();
    QSignalSpy closing(dialog.get(), &BaseDialog::closeDialog);
    Choose(Control<QComboBox>(*dialog, "display_mode_combo"), 1);
    Choose(Control<QComboBox>(*dialog, "window_size_combo"), 12);
    Control<QCheckBox>(*dialog, "team_colors_val")->setChecked(true);
    Control<QCheckBox>(*dialog, "metric_system_val")->setChecked(true);
    Choose(Control<QComboBox>(*dialog, "currency_combo"), 2);
    Choose(Control<QComboBox>(*dialog, "date_format_combo"), 1);
    // Checked before OK is clicked: the controls have already changed m_Settings, and OK only has
    // to save it.
    EXPECT_FALSE(m_Settings.m_bWindowed) << "each control writes at once";
    dialog->OkButton()->click();
    EXPECT_EQ(closing.count(), 1);
    const CSettings written = ReadFile();
    EXPECT_FALSE(written.m_bWindowed);
    EXPECT_EQ(written.m_sWindowSize, "1920 * 1080");
    EXPECT_TRUE(written.m_bTeamColors);
    EXPECT_TRUE(written.m_bMetricSystem);
    EXPECT_EQ(written.m_iCurrency, 2);
    EXPECT_EQ(written.m_iDateFormat, 1);

    // The closed dialog still works because Open turned off deletion on close. This choice changes
    // only m_Settings; the copy read above keeps 1920 * 1080.
    Choose(Control<QComboBox>(*dialog, "window_size_combo"), 0);
    EXPECT_EQ(m_Settings.m_sWindowSize, "Maximized") << "the stored text is never translated";
}

TEST_F(SettingsDialogValues, CancelPutsTheValuesBackAndWritesNothing)
{
    auto dialog = Open();
    QSignalSpy closing(dialog.get(), &BaseDialog::closeDialog);
    QSignalSpy reload(dialog.get(), &SettingsDialog::ReloadStartScreen);
    // Every value changed here differs from its start, so the checks after CANCEL fail for each
    // one that is not put back.
    Choose(Control<QComboBox>(*dialog, "display_mode_combo"), 1);
    Choose(Control<QComboBox>(*dialog, "window_size_combo"), 3);
    Control<QCheckBox>(*dialog, "metric_system_val")->setChecked(true);
    Choose(Control<QComboBox>(*dialog, "language_combo"), 1);
    EXPECT_EQ(reload.count(), 1) << "a new language rebuilds the start screen";
    dialog->CancelButton()->click();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_TRUE(m_Settings.m_bWindowed);
    EXPECT_EQ(m_Settings.m_sWindowSize, "1280 * 800");
    EXPECT_FALSE(m_Settings.m_bMetricSystem);
    EXPECT_EQ(m_Settings.m_iLanguage, 0);
    EXPECT_EQ(reload.count(), 2) << "and the old language rebuilds it again";
    // No file at all, which also proves that the controls did not save while they were being
    // changed.
    EXPECT_FALSE(QFile::exists(m_Folders.Config() + "/settings.dat"));
}

TEST_F(SettingsDialogValues, AFailedWriteIsReportedAndTheDialogStays)
{
    auto dialog = Open();
    QSignalSpy closing(dialog.get(), &BaseDialog::closeDialog);
    QSignalSpy message(dialog.get(), &SettingsDialog::openMessageDialog);
    // Makes the write of this file fail, so OK has to send one message and must not emit
    // closeDialog.
    SetGameFileWriteFault("settings.dat");
    dialog->OkButton()->click();
    EXPECT_EQ(closing.count(), 0);
    ASSERT_EQ(message.count(), 1);
    EXPECT_EQ(message.at(0).at(0).toString(), "Error!");
}
} // namespace
