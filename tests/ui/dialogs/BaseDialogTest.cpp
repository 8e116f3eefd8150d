// The dialog frame: where the box and its buttons stand for each window and
// box size, which buttons a set of strings makes, and the small dialogs built
// on the frame.
#include "ui/dialogs/BaseDialog.h"
#include "core/database/ShellServices.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/EnterGameNameDialog.h"
#include "ui/dialogs/EnterTextDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/MessageDialogLong.h"
#include "ui/dialogs/ProgressDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

using namespace dialog_test;

namespace
{
// One frame layout: the window and box sizes and the strings passed in, then the rectangles
// expected from them. The button strings decide which buttons exist, not what they say: "Yes"
// still gives a button reading OK.
struct FrameCase
{
    const char* name;
    int windowWidth;
    int windowHeight;
    int width;
    int height;
    QString title;
    QString ok;
    QString cancel;
    QString help;
    QRect box;
    QRect okRect;     // null: no OK button
    QRect cancelRect; // null: no CANCEL button
    QRect helpRect;   // null: no HELP button
};
void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.name;
}

// Needs no state of its own; each case builds its window size, parent and dialog inside the test.
class BaseDialogFrame : public ::testing::TestWithParam<FrameCase>
{
};

TEST_P(BaseDialogFrame, BoxAndButtonsStandWhereTheFramePutsThem)
{
    const FrameCase& c = GetParam();
    // Has to stand before the dialog is built, because the geometry follows from this size. The
    // parent widget is never given one.
    WindowSize size(c.windowWidth, c.windowHeight);
    QWidget parent;
    BaseDialog dialog(&parent, c.width, c.height, c.title, QString(), c.ok, c.cancel, c.help);
    EXPECT_EQ(dialog.geometry(), QRect(0, 0, c.windowWidth, c.windowHeight)) << "the cover takes the window";
    EXPECT_TRUE(dialog.objectName().isEmpty());
    ASSERT_NE(dialog.Frame(), nullptr);
    EXPECT_EQ(dialog.Frame()->objectName(), "PopupBg");
    EXPECT_EQ(dialog.Frame()->geometry(), c.box);

    // A null rectangle means that the button must not exist. Otherwise the button has to be a
    // child of the box, so its expected position counts from the box's corner and not from the
    // window's. The ASSERT leaves this lambda only, so the remaining buttons are still checked.
    const auto check = [&](QPushButton* button, const QRect& expected, const char* text, const char* which)
    {
        if (expected.isNull())
        {
            EXPECT_EQ(button, nullptr) << which;
            return;
        }
        ASSERT_NE(button, nullptr) << which;
        EXPECT_EQ(button->parentWidget(), dialog.Frame()) << which;
        EXPECT_EQ(button->geometry(), expected) << which;
        EXPECT_EQ(button->text(), text) << which << ": the frame's own word, whatever was passed";
    };
    check(dialog.OkButton(), c.okRect, "OK", "OK");
    check(dialog.CancelButton(), c.cancelRect, "CANCEL", "CANCEL");
    check(dialog.HelpButton(), c.helpRect, "HELP", "HELP");
    const bool noButtons = c.okRect.isNull() && c.cancelRect.isNull() && c.helpRect.isNull();
    // Counts the push buttons of the whole dialog, so one that the three accessors do not return
    // would also be noticed.
    EXPECT_EQ(dialog.findChildren<QPushButton*>().isEmpty(), noButtons);

    auto* header = dialog.findChild<QLabel*>("dialog_header");
    if (c.title.isEmpty())
    {
        EXPECT_EQ(header, nullptr) << "no title, no header";
    }
    else
    {
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->text(), c.title);
        EXPECT_EQ(header->geometry(), QRect(15, 10, 300, 20));
    }
    EXPECT_TRUE(Renders(dialog));
}

// From a width of 1024 the box is centred: (1024 - 500) / 2 = 262 and (768 - 160) / 2 = 304. At
// 1023 centring would give x = 261, but 377 is expected, while y stays centred. Halves are cut
// off, so (767 - 160) / 2 is 303, and a box taller than the window starts above it at (600 - 700)
// / 2 = -50. Buttons stand 58 above the lower edge of the box: 160 - 58 = 102. OK moves from x 405
// to 298 when CANCEL stands beside it.
INSTANTIATE_TEST_SUITE_P(
    BaseDialog, BaseDialogFrame,
    ::testing::Values(FrameCase{"WideWindowCentresTheBox", 1024, 768, 500, 160, "Title", "OK", "CANCEL", "",
                                QRect(262, 304, 500, 160), QRect(298, 102, 75, 33), QRect(383, 102, 97, 33),
                                QRect()},
                      FrameCase{"NarrowWindowOffsetsByTheHeight", 1023, 768, 500, 200, "", "Yes", "", "",
                                QRect(377, 284, 500, 200), QRect(405, 142, 75, 33), QRect(), QRect()},
                      FrameCase{"EightHundredWide", 800, 600, 500, 200, "", "", "No", "",
                                QRect(266, 200, 500, 200), QRect(), QRect(383, 142, 97, 33), QRect()},
                      FrameCase{"OddHeightTruncates", 1280, 767, 500, 160, "", "OK", "", "Help",
                                QRect(390, 303, 500, 160), QRect(405, 102, 75, 33), QRect(),
                                QRect(20, 102, 75, 33)},
                      FrameCase{"HelpAloneIsWider", 1280, 768, 500, 160, "", "", "", "Help",
                                QRect(390, 304, 500, 160), QRect(), QRect(), QRect(20, 102, 97, 33)},
                      FrameCase{"NoStringsNoButtons", 1280, 768, 580, 260, QString(), QString(), QString(),
                                QString(), QRect(350, 254, 580, 260), QRect(), QRect(), QRect()},
                      FrameCase{"BoxLargerThanTheWindowIsNotClamped", 1024, 600, 800, 700, "", "OK", "", "",
                                QRect(112, -50, 800, 700), QRect(705, 642, 75, 33), QRect(), QRect()}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// The buttons just send closeDialog and leave the dialog standing, which is why CANCEL can still
// be clicked after OK and the count reaches two.
TEST(BaseDialog, OkAndCancelAskTheScreenManagerToClose)
{
    WindowSize size(1280, 768);
    QWidget parent;
    BaseDialog dialog(&parent, 500, 160, "T", QString(), "OK", "CANCEL", QString());
    QSignalSpy closing(&dialog, &BaseDialog::closeDialog);
    dialog.OkButton()->click();
    dialog.CancelButton()->click();
    EXPECT_EQ(closing.count(), 2);
}

TEST(BaseDialog, TheMessageShowsItsTextAsPlainText)
{
    WindowSize size(1280, 768);
    QWidget parent;
    // The text looks like markup on purpose. A label left to detect its format would show it in
    // bold and swallow the tags.
    MessageDialog dialog(&parent, 500, 160, "Error!", "<b>Gulls</b>", "OK", QString(), QString());
    QLabel* text = nullptr;
    // The label is found by its text. A message that was altered on its way to the label would
    // leave the pointer null.
    for (QLabel* label : dialog.Frame()->findChildren<QLabel*>())
        if (label->text() == "<b>Gulls</b>")
            text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->geometry(), QRect(35, 60, 400, 20));
    EXPECT_TRUE(Renders(dialog));
}

// A message of several lines (what an action did, a line each) shows every
// line: the box grows and its button moves down below the text.
TEST(BaseDialog, AMessageOfSeveralLinesGrowsItsBox)
{
    WindowSize size(1280, 768);
    QWidget parent;
    const QString lines = QStringLiteral("The trade is complete.\nTo the Gulls: A. One\nTo the Pines: B. Two\nC. Three");
    MessageDialog dialog(&parent, 500, 160, "Trade", lines, "OK", QString(), QString());
    QLabel* text = nullptr;
    for (QLabel* label : dialog.Frame()->findChildren<QLabel*>())
        if (label->text() == lines)
            text = label;
    ASSERT_NE(text, nullptr);
    // The text has three line breaks, so four lines, and the label needs room for at least that
    // many. The requested box height of 160 is therefore a minimum that the text may exceed.
    EXPECT_GE(text->height(), 4 * text->fontMetrics().lineSpacing());
    EXPECT_GT(dialog.Frame()->height(), 160);
    ASSERT_NE(dialog.OkButton(), nullptr);
    // The button must clear the text and still end inside the box, so the box and the button have
    // to move together.
    EXPECT_GE(dialog.OkButton()->y(), text->geometry().bottom());
    EXPECT_LE(dialog.OkButton()->geometry().bottom(), dialog.Frame()->height());
    EXPECT_TRUE(Renders(dialog));
}

TEST(BaseDialog, TheLongMessagesOwnOkLiesAboveTheFramesAndClosesIt)
{
    WindowSize size(1280, 768);
    QWidget parent;
    // Allocated on the heap because the dialog deletes itself on closing. The QPointer turns null
    // when that happens, which the last check relies on.
    QPointer<MessageDialogLong> dialog =
        new MessageDialogLong(&parent, 500, 250, "News", "A long text", "OK", QString(), QString());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    // The frame's button and the message's own share one object name. The own one comes last among
    // the children, so it lies on top and takes the click.
    const QList<QPushButton*> oks = dialog->findChildren<QPushButton*>("dialog_button_ok");
    ASSERT_EQ(oks.size(), 2);
    EXPECT_EQ(oks.last()->geometry(), QRect(380, 192, 100, 33));
    EXPECT_TRUE(Renders(*dialog));
    QSignalSpy closing(dialog.data(), &BaseDialog::closeDialog);
    oks.last()->click();
    EXPECT_EQ(closing.count(), 0) << "it closes itself";
    // Delete on close posts a deferred delete, and no event loop runs here to deliver it. Without
    // this call the dialog would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog, nullptr);
}

TEST(BaseDialog, ReturnInTheTextFieldActsAsOkEvenWithoutAnOkButton)
{
    WindowSize size(1280, 768);
    QWidget parent;
    // A null OK string leaves that button out, so the Return key is the way to confirm that
    // remains. The last argument is the text the field starts with.
    EnterTextDialog dialog(&parent, 450, 190, "Name", "Text:", QString(), "CANCEL", QString(), "preset");
    EXPECT_EQ(dialog.OkButton(), nullptr);
    EXPECT_EQ(dialog.Field()->text(), "preset");
    EXPECT_EQ(dialog.Field()->maxLength(), 131);
    QSignalSpy answer(&dialog, &EnterTextDialog::okReaction);
    QSignalSpy closing(&dialog, &BaseDialog::closeDialog);
    dialog.Field()->setText("Spring");
    // The key goes to the field itself, so the answer comes from the field's handling of Return
    // and not from a default button.
    QTest::keyClick(dialog.Field(), Qt::Key_Return);
    ASSERT_EQ(answer.count(), 1);
    EXPECT_EQ(answer.at(0).at(0).toString(), "Spring");
    EXPECT_EQ(answer.at(0).at(1).toString(), "");
    EXPECT_EQ(closing.count(), 0) << "the receiver closes the dialog";
    EXPECT_TRUE(Renders(dialog));
}

TEST(BaseDialog, TheGameNameDialogSendsTheNameAndTheDatabaseChoice)
{
    WindowSize size(1280, 768);
    QWidget parent;
    EnterGameNameDialog dialog(&parent, 450, 250, "Enter a name for the game ...", "Name:", "OK", "CANCEL",
                               QString(), QString());
    QSignalSpy answer(&dialog, &EnterGameNameDialog::okReaction);
    dialog.Field()->setText("Winter");
    // Answers once before the combo is touched, to catch the choice it starts with. Sending the
    // answer does not close the dialog, so the same one can answer again below.
    dialog.OkButton()->click();
    auto* combo = dialog.findChild<QComboBox*>("dbCombo");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    combo->setCurrentIndex(1);
    // The second answer goes by Return instead of the button and carries the new combo row, so
    // both ways have to read the combo when they are used.
    QTest::keyClick(dialog.Field(), Qt::Key_Return);
    ASSERT_EQ(answer.count(), 2);
    EXPECT_EQ(answer.at(0).at(0).toString(), "Winter");
    EXPECT_EQ(answer.at(0).at(2).value<USHORT>(), 0) << "untouched: \"Opening Day\"";
    EXPECT_EQ(answer.at(1).at(2).value<USHORT>(), 1);
    EXPECT_TRUE(Renders(dialog));
}

TEST(BaseDialog, TheProgressDialogShowsTheStepAndTheCurrentHint)
{
    WindowSize size(1280, 768);
    QWidget parent;
    // The hint is a global string, so it is kept here and put back at the end for the tests that
    // follow.
    const QString oldHint = g_strCurrentHint;
    // Set before the dialog is built, because the label is expected to show it before any progress
    // is reported.
    g_strCurrentHint = "First hint";
    ProgressDialog dialog(&parent, 15, 580, 260);
    EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());
    EXPECT_EQ(dialog.Bar()->maximum(), 15);
    EXPECT_EQ(dialog.Hint()->text(), "First hint");
    // Changing the string does not touch the dialog. The next UpdateProgress reads it again,
    // together with the new step and status text.
    g_strCurrentHint = "Second hint";
    dialog.UpdateProgress(4, "Save Teams ...");
    EXPECT_EQ(dialog.Bar()->value(), 4);
    EXPECT_EQ(dialog.Status()->text(), "Save Teams ...");
    EXPECT_EQ(dialog.Hint()->text(), "Second hint");
    EXPECT_TRUE(Renders(dialog));
    g_strCurrentHint = oldHint;
}
} // namespace
