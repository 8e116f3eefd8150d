// The screen manager's dialog openers: each dialog in its box, the load
// dialog's delete question answered through the manager, the preferences'
// language change and the quit question's save.
#include "app/BaseScreen.h"
#include "app/UpperArea.h"
#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/ShellServices.h"
#include "core/database/UnsavedDays.h"
#include "support/ScreenShell.h"
#include "support/TestFolders.h"
#include "ui/dialogs/CloseGameDialog.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/DoneDialog.h"
#include "ui/dialogs/EnterGameNameDialog.h"
#include "ui/dialogs/EnterTextDialog.h"
#include "ui/dialogs/ErrorDialog.h"
#include "ui/dialogs/HelpDialog.h"
#include "ui/dialogs/LoadGameDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/MessageDialogLong.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/dialogs/RosterLimitDialog.h"
#include "ui/dialogs/SaveAsDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

using namespace dialog_test;

namespace
{
class DialogHosting : public ScreenShell<>
{
protected:
    void SetUp() override
    {
        Screens()->closeDialog();
        Screens()->closeProgressDialog();
        Settle();
    }
    void TearDown() override
    {
        // Dialogs can stack, as the delete question does on the load dialog, so closing one may
        // bring another back as current. Settle lets the closed dialog be deleted before the next
        // look.
        while (Screens()->CurrentDialog())
        {
            Screens()->closeDialog();
            Settle();
        }
    }
    static QString Saves() { return g_FolderList.value(DMPT_SAVES); }
};

struct OpenerCase
{
    const char* name;
    // The openers take different arguments; wrapping each call in a function that needs only the
    // screen manager lets one test body run them all.
    std::function<void(BaseScreen*)> open;
    // Compared with the meta object's class name, which is that of the most derived class with
    // Q_OBJECT, so a base class would not match.
    const char* className;
    QSize box; // empty: a pop-up without the frame
};
void PrintTo(const OpenerCase& c, std::ostream* os)
{
    *os << c.name;
}
class DialogHostingOpeners : public DialogHosting, public ::testing::WithParamInterface<OpenerCase>
{
};

TEST_P(DialogHostingOpeners, EachOpenerShowsItsDialogAsTheCurrentOne)
{
    const OpenerCase& c = GetParam();
    c.open(Screens());
    // The opener returns nothing, so the dialog is fetched from the manager, which must already
    // have made it current when the call returns.
    QWidget* dialog = Screens()->CurrentDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->metaObject()->className(), c.className);
    EXPECT_TRUE(dialog->isVisible());
    // Dialogs delete themselves on closing. A raw pointer to one is therefore dead after close and
    // Settle, which is why tests that look at a dialog later hold it in a QPointer.
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // A framed dialog covers the whole 1280 by 768 window and draws its box inside, so the
    // expected size is the frame's and not the widget's. Pop-ups without the frame skip this
    // block, and their QSize() is never compared.
    if (auto* framed = qobject_cast<BaseDialog*>(dialog))
    {
        EXPECT_EQ(framed->Frame()->size(), c.box);
        EXPECT_EQ(framed->geometry(), QRect(0, 0, 1280, 768));
    }
    EXPECT_TRUE(Renders(*dialog));
}

// Has static storage, so the lambdas in the table can use it without capturing anything.
const QString kNone;
INSTANTIATE_TEST_SUITE_P(
    DialogHosting, DialogHostingOpeners,
    ::testing::Values(
        OpenerCase{"Message", [](BaseScreen* s) { s->openMessageDialog("T", "Text", "OK", kNone, kNone); },
                   "MessageDialog", QSize(500, 160)},
        OpenerCase{"LongMessage",
                   [](BaseScreen* s) { s->openMessageDialogLong("T", "Text", "OK", kNone, kNone); },
                   "MessageDialogLong", QSize(500, 250)},
        OpenerCase{"EnterText",
                   [](BaseScreen* s) { s->openEnterTextDialog("T", "Text:", "OK", "CANCEL", kNone); },
                   "EnterTextDialog", QSize(450, 190)},
        OpenerCase{"GameName",
                   [](BaseScreen* s) {
                       s->openEnterGameNameDialog("Enter a name for the game ...", "Name:", "OK", "CANCEL",
                                                  kNone);
                   },
                   "EnterGameNameDialog", QSize(450, 250)},
        OpenerCase{"LoadGame",
                   [](BaseScreen* s) { s->openLoadGameDialog("Load Game", kNone, "OK", "CANCEL", kNone); },
                   "LoadGameDialog", QSize(800, 532)},
        OpenerCase{"Quit", [](BaseScreen* s) { s->openCloseGameDialog(); }, "CloseGameDialog",
                   QSize(500, 200)},
        OpenerCase{"Question", [](BaseScreen* s) { s->openQuestionDialog(13); }, "QuestionDialog",
                   QSize(500, 200)},
        OpenerCase{"SaveAs", [](BaseScreen* s) { s->openSaveAsDialog(); }, "SaveAsDialog", QSize(600, 300)},
        OpenerCase{"RosterLimit", [](BaseScreen* s) { s->openRosterLimitDialog(1, -1, -1); },
                   "RosterLimitDialog", QSize(500, 200)},
        OpenerCase{"Settings", [](BaseScreen* s) { s->openSettingsScreen(); }, "SettingsDialog",
                   QSize(625, 490)},
        OpenerCase{"Done", [](BaseScreen* s) { s->openDoneDialog(18); }, "DoneDialog", QSize()},
        OpenerCase{"Error", [](BaseScreen* s) { s->openErrorDialog(); }, "ErrorDialog", QSize()},
        OpenerCase{"SaveQuickstart", [](BaseScreen* s) { s->openSaveQuickstartDialog(); },
                   "SaveQuickstartDialog", QSize(600, 300)},
        OpenerCase{"OnlineLeague", [](BaseScreen* s) { s->openCreateTeamFileDialog(); }, "CreateTeamFile",
                   QSize(600, 510)},
        OpenerCase{"Tweet",
                   [](BaseScreen* s) {
                       // The status text is the extra last argument. The dialog is an ordinary
                       // EnterTextDialog, so class and box match the EnterText case.
                       s->openEnterTweetDialog("Send your Tweet", "Tweet", "Ok", kNone, kNone,
                                               "has been appointed");
                   },
                   "EnterTextDialog", QSize(450, 190)},
        OpenerCase{"Help", [](BaseScreen* s) { s->openHelpDialog(-1); }, "HelpDialog", QSize()}),
    [](const ::testing::TestParamInfo<OpenerCase>& info) { return std::string(info.param.name); });

TEST_F(DialogHosting, AScoutOrLeagueThatIsGoneOpensNoDialog)
{
    // No scout or league with id 4711 is set up here. The result is checked after each call, so a
    // failure points to the opener that caused it.
    Screens()->openAddScoutJobDialog(4711);
    EXPECT_EQ(Screens()->CurrentDialog(), nullptr);
    Screens()->openExpandLeagueDialog(4711);
    EXPECT_EQ(Screens()->CurrentDialog(), nullptr);
}

TEST_F(DialogHosting, TheDeleteQuestionStandsAboveTheLoadDialogAndItsYesDeletes)
{
    ASSERT_FALSE(Saves().isEmpty());
    // Makes the save's folder with a subfolder inside, so the later check passes only if the
    // deletion takes nested folders along.
    QDir(Saves()).mkpath("Spring.lg/messages");
    QFile world(Saves() + "/Spring.lg/world.dat");
    ASSERT_TRUE(world.open(QIODevice::WriteOnly));
    world.close();
    // The list entry is filled in before the load dialog opens, because the dialog's rows are
    // looked up by this game name further down. The pointer is kept to check the same entry after
    // the deletion.
    CSavedGameEntry* entry = g_pSavedGames->Find("Spring", true);
    entry->m_sGameName = "Spring";
    entry->m_sFolderName = "Spring.lg";

    Screens()->openLoadGameDialog("Load Game", kNone, "OK", "CANCEL", kNone);
    // The QPointer becomes null if the dialog is deleted, which gives the later checks that it is
    // still open their meaning.
    QPointer<LoadGameDialog> load = qobject_cast<LoadGameDialog*>(Screens()->CurrentDialog());
    ASSERT_NE(load, nullptr);
    // Stays -1 when no row carries the name, and the assertion then stops the test before the row
    // is used.
    int row = -1;
    for (int i = 0; i < load->List()->topLevelItemCount(); ++i)
        if (load->List()->topLevelItem(i)->text(0) == "Spring")
            row = i;
    ASSERT_GE(row, 0);
    load->SelectSave(load->List()->topLevelItem(row), 0);

    Button(*load, "dialog_button_delete")->click();
    // The question is now the current dialog although the load dialog still exists beneath it.
    auto* question = qobject_cast<QuestionDialog*>(Screens()->CurrentDialog());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Question(), QuestionDialog::kDeleteSave);
    question->CancelButton()->click();
    Settle();
    EXPECT_TRUE(QDir(Saves() + "/Spring.lg").exists()) << "no answers no";
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->SelectedEntry(), entry) << "the row stays chosen";

    Button(*load, "dialog_button_delete")->click();
    // Fetched afresh, since the first question was deleted when it closed. The row needs no new
    // choice because the selection survived the "no".
    question = qobject_cast<QuestionDialog*>(Screens()->CurrentDialog());
    ASSERT_NE(question, nullptr);
    question->OkButton()->click();
    Settle();
    EXPECT_FALSE(QDir(Saves() + "/Spring.lg").exists());
    ASSERT_NE(load, nullptr) << "the load dialog stays open beneath";
    // The entry outlives its folder: it is marked as missing, so the pointer taken at the start
    // can still be read here.
    EXPECT_TRUE(entry->m_bMissing);
    load->close();
    Settle();
}

TEST_F(DialogHosting, ANewLanguageReachesTheStartScreen)
{
    // A local settings object stands in for the global one, so the language change does not touch
    // the settings other tests use. The old pointer is put back at the end.
    CSettings settings;
    CSettings* old = g_pSettings;
    g_pSettings = &settings;
    Screens()->openStartScreen();
    QSignalSpy reload(Screens(), &BaseScreen::ReloadStartScreen);
    Screens()->openSettingsScreen();
    auto* dialog = qobject_cast<SettingsDialog*>(Screens()->CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    auto* language = dialog->findChild<QComboBox*>("language_combo");
    // Picks an index that differs from the current one: 1 becomes 2, and anything else becomes 1.
    const int other = language->currentIndex() == 1 ? 2 : 1;
    language->setCurrentIndex(other);
    // Changing the index in code does not emit activated, which Qt sends only for a choice by the
    // user, so the test emits it itself.
    emit language->activated(other);
    // The reload is asked for as soon as a language is chosen, before the dialog is confirmed.
    EXPECT_EQ(reload.count(), 1);
    dialog->CancelButton()->click();
    Settle();
    EXPECT_EQ(Screens()->CurrentDialog(), nullptr);
    EXPECT_EQ(settings.m_iLanguage, 0) << "CANCEL takes the language back";
    g_pSettings = old;
}

TEST_F(DialogHosting, TheProgressHookRunsPendingWork)
{
    bool ran = false;
    // A zero timer fires only when events are processed. Nothing else here runs the event loop, so
    // the flag can be set only if the hook does.
    QTimer::singleShot(0, Screens(), [&ran] { ran = true; });
    RunProgressHook();
    EXPECT_TRUE(ran) << "the screen manager's hook lets the window breathe";
}

TEST_F(DialogHosting, TheQuitQuestionOpensItsProgressBeforeTheSave)
{
    DATABASE store("Quitting");
    store.SetupGameFolder();
    store.SetGameOpen(true);
    // Saved today: no days would be lost, so the plain quit question asks.
    MarkGameSaved(store.GetFolderName());
    // Makes this store the one the quit dialog saves; the previous pointer is restored below,
    // before the local store goes out of scope.
    DATABASE* old = g_pDatabase;
    g_pDatabase = &store;
    QStringList events;
    // The slot runs directly inside the signal, so each entry records whether a progress dialog
    // existed at that very step. Without one the text ends in "of -1".
    QObject::connect(
        &store, &DATABASE::UpdateProgressBar, Screens(),
        [&events](int step, const QString&)
        {
            const ProgressDialog* progress = s_pScreens->GetProgressDialog();
            events << QString("step %1 of %2").arg(step).arg(progress ? progress->Bar()->maximum() : -1);
        });
    Screens()->openCloseGameDialog();
    auto* quit = qobject_cast<CloseGameDialog*>(Screens()->CurrentDialog());
    ASSERT_NE(quit, nullptr);
    quit->OkButton()->click();
    ASSERT_FALSE(events.isEmpty());
    // The first step must already find the dialog with its maximum of 15. Had the dialog been
    // opened after the save began, this would read "step 1 of -1".
    EXPECT_EQ(events.first(), "step 1 of 15");
    EXPECT_TRUE(g_bQuitConfirmed);
    EXPECT_TRUE(QFile::exists(Saves() + "/Quitting.lg/world.dat"));
    // This flag is global, so it is cleared to keep the confirmed quit from reaching later tests.
    g_bQuitConfirmed = false;
    g_pDatabase = old;
    Screens()->closeProgressDialog();
    Screens()->show();
}
} // namespace

// The error box tells what to look at and goes at a click.
TEST_F(DialogHosting, TheErrorBoxSaysWhereToLookAndClosesAtAClick)
{
    Screens()->openErrorDialog();
    auto* box = qobject_cast<ErrorDialog*>(Screens()->CurrentDialog());
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->Text().contains(QLatin1String("crash_report.txt")));
    QPointer<QWidget> shown = box;
    // A press without a release is enough to close the box. The event is sent straight to the
    // widget, so no real pointer position matters.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &click);
    Settle();
    // Null means the box was not just hidden but deleted.
    EXPECT_TRUE(shown.isNull());
}

// The status dialog starts with the text it is given.
TEST_F(DialogHosting, TheTweetDialogOffersTheStatusText)
{
    Screens()->openEnterTweetDialog("Send your Tweet", "Tweet", "Ok", kNone, kNone, "has been appointed");
    auto* dialog = qobject_cast<EnterTextDialog*>(Screens()->CurrentDialog());
    ASSERT_TRUE(dialog);
    // The text is in the input field itself, so the player can edit it or send it as it stands.
    EXPECT_EQ(dialog->Field()->text(), QStringLiteral("has been appointed"));
}
