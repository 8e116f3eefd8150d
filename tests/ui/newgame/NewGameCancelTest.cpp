// Leaving a start of a new game before it is made: the historical season
// page and the fictional league wizard each have CANCEL and take Escape, and
// leave neither a game folder nor the world they read behind; the name of a
// new game is refused in place, with the reason, and the dialog stays.
#include "app/BaseScreen.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/sim/CSim.h"
#include "support/GameDate.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/EnterGameNameDialog.h"
#include "ui/dialogs/GameNameLine.h"
#include "ui/newgame/StartFictionalDialog.h"
#include "ui/newgame/StartHistoricalDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// The test program runs in the build folder, where the shipped sets are.
const QString& ShippedSets()
{
    // The path is built on the first call and kept. It has to be absolute because SetUp links to
    // it from another folder, and a relative link target would be looked up from the folder the
    // link lies in.
    static const QString folder =
        QDir(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games")).absolutePath();
    return folder;
}
// Runs the function while the program's statics are set up, so the path is fixed before any test
// can change the current folder. Nothing reads the constant itself.
[[maybe_unused]] const bool kShippedSetsTaken = !ShippedSets().isEmpty();

// Each test starts with no dialog open and the two shipped sets linked into the user folder, and
// ends with the dialogs closed again.
class NewGameCancel : public ScreenShell<>
{
protected:
    void SetUp() override
    {
        Screens()->closeDialog();
        Settle();
        const QString sets = g_FolderList.value(DMPT_USER) + QStringLiteral("/quickstart_games");
        QDir().mkpath(sets);
        for (const char* set : {"Historical.quick", "Majors.quick"})
        {
            // QFile::link fails if the link's name is already taken, so a set that is there from
            // an earlier test is left alone.
            if (!QFileInfo::exists(sets + QLatin1Char('/') + QLatin1String(set)))
            {
                // A failed link is fatal here: googletest then skips the test body, which could
                // not open its dialogs without the sets.
                ASSERT_TRUE(QFile::link(ShippedSets() + QLatin1Char('/') + QLatin1String(set),
                                        sets + QLatin1Char('/') + QLatin1String(set)));
            }
        }
    }
    void TearDown() override
    {
        // A message may still lie over a page when an ASSERT has ended a test early, so dialogs
        // are closed one by one until none is current.
        while (Screens()->CurrentDialog())
        {
            Screens()->closeDialog();
            Settle();
        }
    }
    static QStringList SavedGames()
    {
        // The filter keeps names that contain ".lg" anywhere. A saves folder that does not exist
        // gives an empty list too, which counts as no saved game.
        return QDir(g_FolderList.value(DMPT_SAVES))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
            .filter(QStringLiteral(".lg"));
    }
    // Nothing of a world is left in the lists.
    static void ExpectNoWorld()
    {
        // The tests see g_Nations or g_Leagues filled while a dialog is open, so finding them
        // empty here shows that leaving the dialog cleared them.
        EXPECT_EQ(g_pDatabase, nullptr);
        EXPECT_TRUE(g_Leagues.empty());
        EXPECT_TRUE(g_Teams.empty());
        EXPECT_TRUE(g_Players.empty());
        EXPECT_TRUE(g_Nations.empty());
        EXPECT_TRUE(SavedGames().isEmpty()) << SavedGames().join(' ').toStdString();
    }
    // The text of the message dialog shown over the page, closed again.
    static QString TakeMessage()
    {
        // Takes whatever BaseDialog is on top, so call it only after a step that should open a
        // message. With no dialog the cast gives null and the empty result fails the caller's
        // comparison.
        auto* message = qobject_cast<BaseDialog*>(Screens()->CurrentDialog());
        if (!message)
            return QString();
        // Read before closing, since the dialog may be gone after that.
        const QString text = message->DisplayText();
        Screens()->closeDialog();
        Settle();
        return text;
    }

    GameDate m_Date{QDate(2014, 8, 15)};
};

TEST_F(NewGameCancel, TheHistoricalSeasonPageLeavesWithCancelOrEscape)
{
    // Read once before both passes, so a season changed in the first pass would still show in the
    // second.
    const int season = g_pSim->World().m_iSeasonYear;
    // The first pass leaves with CANCEL, the second with Escape; the second also shows that the
    // page opens again after a cancel.
    for (const bool escape : {false, true})
    {
        Screens()->openStartHistoricalDialog();
        // A QPointer turns null when its dialog is deleted. That is how the test sees the page go,
        // where a plain pointer would dangle.
        QPointer<StartHistoricalDialog> dialog =
            qobject_cast<StartHistoricalDialog*>(Screens()->CurrentDialog());
        ASSERT_FALSE(dialog.isNull());
        ASSERT_NE(dialog->NameField(), nullptr) << "the shipped set is read";
        EXPECT_FALSE(g_Nations.empty());
        ASSERT_NE(dialog->CancelButton(), nullptr);
        EXPECT_TRUE(dialog->CancelButton()->isVisible());

        // A refused name changes nothing of the world and says why.
        dialog->NameField()->setText(QStringLiteral("1947/48"));
        dialog->OkButton()->click();
        EXPECT_EQ(TakeMessage(), QStringLiteral("Invalid Game Name! A game name cannot contain \"/\"."));
        EXPECT_EQ(g_pSim->World().m_iSeasonYear, season);
        ASSERT_FALSE(dialog.isNull());

        if (escape)
            QTest::keyClick(dialog->NameField(), Qt::Key_Escape);
        else
            dialog->CancelButton()->click();
        Settle();
        EXPECT_TRUE(dialog.isNull());
        ExpectNoWorld();
    }
}

TEST_F(NewGameCancel, TheFictionalWizardLeavesWithCancelOrEscapeOnItsPages)
{
    // With 0 the wizard is left by CANCEL on its first page, with 3 by Escape after three clicks
    // on OK.
    for (const int pages : {0, 3})
    {
        Screens()->openStartFictionalDialog();
        QPointer<StartFictionalDialog> dialog =
            qobject_cast<StartFictionalDialog*>(Screens()->CurrentDialog());
        ASSERT_FALSE(dialog.isNull());
        EXPECT_FALSE(g_Leagues.empty()) << "the base world is read";
        ASSERT_NE(dialog->CancelButton(), nullptr);
        for (int i = 0; i < pages; ++i)
            dialog->OkButton()->click();
        // For 0 pages any page from 0 up will do; for 3 the wizard must have left page 0. The
        // exact page is left open, as an OK can stay on the same page for the second league.
        EXPECT_GT(dialog->Page(), pages > 0 ? 0 : -1);
        EXPECT_TRUE(dialog->CancelButton()->isVisible());
        if (pages > 0)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->CancelButton()->click();
        Settle();
        EXPECT_TRUE(dialog.isNull()) << pages;
        ExpectNoWorld();
    }
}

TEST_F(NewGameCancel, TheFictionalWizardRefusesABadNameBeforeMakingTheWorld)
{
    Screens()->openStartFictionalDialog();
    QPointer<StartFictionalDialog> dialog = qobject_cast<StartFictionalDialog*>(Screens()->CurrentDialog());
    ASSERT_FALSE(dialog.isNull());
    // The limit of 12 clicks ends the loop if a page refuses to go on; the ASSERT below then
    // reports it.
    for (int i = 0; i < 12 && dialog->Page() < 6; ++i)
        dialog->OkButton()->click();
    ASSERT_EQ(dialog->Page(), 6);
    auto* name = dialog->Container(6)->findChild<QLineEdit*>(QLatin1String(StartFictionalDialog::kGameName));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("North:South"));
    dialog->OkButton()->click();
    EXPECT_EQ(TakeMessage(), QStringLiteral("Invalid Game Name! A game name cannot contain \":\"."));
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->Page(), 6);
    // Still null after the refusal: the name is checked before the database is made.
    EXPECT_EQ(g_pDatabase, nullptr);
    dialog->CancelButton()->click();
    Settle();
    ExpectNoWorld();
}

// The name dialog of a start from a shipped set: a refused name is explained
// in the dialog, which stays open with the start screen under it.
TEST_F(NewGameCancel, ARefusedNameKeepsTheNameDialogOpen)
{
    Screens()->openStartScreen();
    Settle();
    Screens()->openEnterGameNameDialog("Enter a name for the game ...", "Name:", "OK", "CANCEL", QString());
    QPointer<EnterGameNameDialog> dialog = qobject_cast<EnterGameNameDialog*>(Screens()->CurrentDialog());
    ASSERT_FALSE(dialog.isNull());
    // The reason is the whole text of the label. Blanks alone count as no name, and "../evil" has
    // two forbidden parts, which are both listed.
    const struct
    {
        const char* name;
        const char* reason;
    } cases[] = {
        {"", "Invalid Game Name! A game needs a name: its folder and its place in the list of saved games "
             "take it."},
        {"   ", "Invalid Game Name! A game needs a name: its folder and its place in the list of saved games "
                "take it."},
        {"../evil", "Invalid Game Name! A game name cannot contain \"/\", \"..\"."},
        {"CON", "Invalid Game Name! \"CON\" is a name the system keeps for a device."},
    };
    for (const auto& c : cases)
    {
        dialog->Field()->setText(QString::fromUtf8(c.name));
        dialog->OkButton()->click();
        Settle();
        ASSERT_FALSE(dialog.isNull()) << c.name;
        // The name dialog itself is still on top: the reason stands in its own label, not in a
        // message over it as on the pages above.
        EXPECT_EQ(Screens()->CurrentDialog(), dialog.data()) << c.name;
        EXPECT_TRUE(dialog->Refusal()->Label()->isVisible()) << c.name;
        EXPECT_EQ(dialog->Refusal()->Label()->text(), QString::fromUtf8(c.reason));
        EXPECT_EQ(g_pDatabase, nullptr);
        EXPECT_TRUE(SavedGames().isEmpty());
    }
    // One character over the limit of 60; the text gives both numbers.
    dialog->Field()->setText(QString(61, QLatin1Char('n')));
    dialog->OkButton()->click();
    EXPECT_EQ(
        dialog->Refusal()->Label()->text(),
        QStringLiteral("Invalid Game Name! A game name can have at most 60 characters; this one has 61."));
    QTest::keyClick(dialog->Field(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(dialog.isNull());
    ExpectNoWorld();
}
} // namespace
