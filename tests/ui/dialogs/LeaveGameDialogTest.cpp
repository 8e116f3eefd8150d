// The question before a game is left: its buttons hold their captions in
// every language the game speaks.
#include "ui/dialogs/LeaveGameDialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

namespace
{
// Builds the leave dialog once in English, then with the German and French translations installed,
// and measures its buttons each time. The captions differ in length, so the test compares widths
// and edges instead of fixed positions.
TEST(LeaveGameDialog, ItsButtonsHoldTheirCaptionsInEveryLanguage)
{
    struct Case
    {
        const char* file; // no file: English
        const char* leave;
    } const cases[] = {{nullptr, "DON'T SAVE"}, {"rimeholt_de", "NICHT SPEICHERN"},
                       {"rimeholt_fr", "NE PAS SAUVEGARDER"}};
    for (const Case& c : cases)
    {
        QTranslator translator;
        if (c.file)
        {
            ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/") + QLatin1String(c.file))) << c.file;
            QCoreApplication::installTranslator(&translator);
        }
        QWidget host;
        host.resize(1024, 768);
        LeaveGameDialog dialog(&host, QStringLiteral("start a new game"), [] {});
        auto* leave = dialog.findChild<QPushButton*>(QLatin1String(LeaveGameDialog::kLeaveButton));
        auto* save = dialog.findChild<QPushButton*>(QLatin1String(LeaveGameDialog::kSaveButton));
        QPushButton* cancel = nullptr;
        // No name is used for CANCEL: it is taken to be the remaining visible button at the same
        // height as the leave button.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button != leave && button != save && button->isVisibleTo(&dialog) && button->y() == leave->y())
                cancel = button;
        // Removed ahead of the assertions, because a failing ASSERT leaves the function at once.
        if (c.file)
            QCoreApplication::removeTranslator(&translator);
        ASSERT_TRUE(leave && save && cancel) << (c.file ? c.file : "english");
        EXPECT_EQ(leave->text(), QString::fromUtf8(c.leave));
        for (const QPushButton* button : {leave, save})
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        // QRect::right() is x + width - 1, so a button at x 20 and 100 wide ends at 119, and a
        // neighbour starting at 120 passes.
        EXPECT_LE(save->geometry().right(), leave->x()) << c.leave;
        EXPECT_LE(leave->geometry().right(), cancel->x()) << c.leave;
        // Wider captions must not push the leftmost button out of the dialog.
        EXPECT_GE(save->x(), 0) << c.leave;
    }
}
} // namespace
