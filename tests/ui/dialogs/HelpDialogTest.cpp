// The assistant's greeting and the page help: texts by id, the place of the
// pop-up and the switches it sets.
#include "ui/dialogs/HelpDialog.h"
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/tables/TextEdit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

using namespace dialog_test;

namespace
{
// Exercises the help pop-up in its two forms, the assistant's greeting for negative ids and the
// page help for the others. Each test runs on the fixture's own settings, installed in SetUp and
// taken out in TearDown, so a click on a switch changes flags that the test can read directly.
class HelpDialogPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pOld = g_pSettings;
        g_pSettings = &m_Settings;
    }
    void TearDown() override { g_pSettings = m_pOld; }

    QWidget m_Parent;
    CSettings m_Settings;
    CSettings* m_pOld = nullptr;
};

TEST_F(HelpDialogPages, PagesWithHelpAndPagesWithout)
{
    for (int id : {-1, 0, 1, 2, 4, 5, 7, 8, 9, 11, 12, 13, 14, 16})
        EXPECT_TRUE(HelpDialog::HelpText(id).startsWith("<b>")) << id;
    for (int id : {-2, 3, 6, 10, 15, 17, 40})
        EXPECT_TRUE(HelpDialog::HelpText(id).isEmpty()) << id;
    EXPECT_TRUE(HelpDialog::HelpText(0).contains("Office Screen"));
    EXPECT_TRUE(HelpDialog::HelpText(16).contains("Player Contract"));
}

TEST_F(HelpDialogPages, TheAssistantAndThePageHelpLookApart)
{
    struct Case
    {
        int id;
        const char* header;
        const char* box;
    };
    // Ids -2 and 15 have no help text, yet their pop-up must still open with the right header and
    // switch.
    for (const Case& c :
         {Case{-2, "Assistant GM", "Show Assistant GM"}, Case{-1, "Assistant GM", "Show Assistant GM"},
          Case{5, "Page Help", "Show Page Help"}, Case{15, "Page Help", "Show Page Help"}})
    {
        // The size must be in place before the dialog is built, since its position depends on it.
        // Across, the pop-up is centred: (1024 - 600) / 2 = 212.
        WindowSize size(1024, 768);
        HelpDialog dialog(&m_Parent, c.id);
        EXPECT_EQ(dialog.objectName(), "Popup");
        EXPECT_EQ(dialog.geometry(), QRect(212, 117, 600, 400)) << c.id;
        EXPECT_EQ(dialog.findChild<QLabel*>("header")->text(), c.header) << c.id;
        EXPECT_EQ(dialog.Switch()->text(), c.box) << c.id;
        EXPECT_TRUE(dialog.Switch()->isChecked());
        auto* text = dialog.findChild<TextEdit*>("news");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        // The text field is empty exactly when the id has no help text.
        EXPECT_EQ(text->toPlainText().isEmpty(), HelpDialog::HelpText(c.id).isEmpty()) << c.id;
        EXPECT_TRUE(Renders(dialog));
    }
    EXPECT_EQ(HelpDialog::Place(800, 600), QPoint(133, 33));
}

TEST_F(HelpDialogPages, TheSwitchesSetTheFlags)
{
    HelpDialog page(&m_Parent, 5);
    page.Switch()->click();
    // The switch starts ticked, so the first click turns help off, and for the whole list of pages
    // rather than just page 5.
    EXPECT_EQ(m_Settings.m_abPageHelp, QList<bool>(CSettings::kPageHelpPages, false));
    page.Switch()->click();
    EXPECT_EQ(m_Settings.m_abPageHelp, QList<bool>(CSettings::kPageHelpPages, true));
    EXPECT_TRUE(m_Settings.m_bAssistantGm) << "the page help leaves the assistant alone";

    HelpDialog assistant(&m_Parent, -1);
    assistant.Switch()->click();
    EXPECT_FALSE(m_Settings.m_bAssistantGm);
    // The page flags were switched back on above, so a change made by the assistant's switch would
    // be seen here.
    EXPECT_EQ(m_Settings.m_abPageHelp, QList<bool>(CSettings::kPageHelpPages, true));
}
} // namespace
