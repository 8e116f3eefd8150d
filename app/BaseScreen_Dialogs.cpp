// The screen manager's openers of the dialogs around the open game: saving
// it (as a game or as a quick-start set), the online league's team files, the
// microblog's post, the error box, the colour picker and the browser.
#include "app/BaseScreen.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/SystemBrowser.h"
#include "ui/dialogs/CreateTeamFile.h"
#include "ui/dialogs/EnterTextDialog.h"
#include "ui/dialogs/ErrorDialog.h"
#include "ui/dialogs/LoadQuickstartDialog.h"
#include "ui/dialogs/SaveAsDialog.h"
#include "ui/dialogs/SaveQuickstartDialog.h"
#include "ui/screens/ShellState.h"

#include <QColorDialog>
#include <QCoreApplication>

// Creates dialogs as children of the screen manager, connects their signals and only then hands
// them to ShowDialog. What the player decides comes back as a signal, such as okReaction, which
// leads to postTweet or startModernGame. The save, load and team-file dialogs also borrow the
// screen manager's progress and message dialogs through their signals. The colour picker is a
// plain Qt dialog and is shown directly, without ShowDialog. An address for the browser must first
// pass IsMicroblogAddress, and if no browser opens, the address is put before the player as a
// message.
void BaseScreen::openEnterTweetDialog(QString title, QString display_text, QString ok_button,
                                      QString cancel_button, QString help_button, QString tweet)
{
    auto* dialog = new EnterTextDialog(this, 450, 190, title, display_text, ok_button, cancel_button,
                                       help_button, tweet);
    dialog->setObjectName(QStringLiteral("TweetDialog"));
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    // Direct connections run in the order they were made, so postTweet gets the text before
    // closeDialog runs. With no database the dialog still opens, and its Ok then only closes it.
    if (g_pDatabase)
        connect(dialog, &EnterTextDialog::okReaction, g_pDatabase, &DATABASE::postTweet);
    // The text is on its way: the dialog has done its work.
    connect(dialog, &EnterTextDialog::okReaction, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::AskForTweet(QString tweet)
{
    openEnterTweetDialog(QCoreApplication::translate("DATABASE", "Send your Tweet"), tr("Tweet"),
                         QStringLiteral("Ok"), QString(), QString(), tweet);
}

void BaseScreen::ShowUserMessage(QString title, QString text)
{
    openMessageDialog(title, text, QCoreApplication::translate("DATABASE", "OK"), QString(), QString());
}

void BaseScreen::openErrorDialog()
{
    ShowDialog(new ErrorDialog(this, tr("Something went wrong. The log \"crash_report.txt\" tells what.")));
}

void BaseScreen::openCreateTeamFileDialog()
{
    auto* dialog = new CreateTeamFile(this, 600, 510, tr("Manage Online League"), QString(), QString(),
                                      QString(), QString());
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    connect(dialog, &CreateTeamFile::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &CreateTeamFile::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &CreateTeamFile::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &CreateTeamFile::openMessageDialogLong, this, &BaseScreen::openMessageDialogLong);
    ShowDialog(dialog);
}

void BaseScreen::openSaveQuickstartDialog()
{
    auto* dialog = new SaveQuickstartDialog(this, 600, 300, tr("Save Game as a Quickstart Game"), QString(),
                                            QStringLiteral("SAVE"), QStringLiteral("CANCEL"), QString());
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    connect(dialog, &SaveQuickstartDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &SaveQuickstartDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &SaveQuickstartDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &SaveQuickstartDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
    ShowDialog(dialog);
}

void BaseScreen::openSaveAsDialog()
{
    auto* dialog = new SaveAsDialog(this, 600, 300, tr("Save Game as ..."), QString(), QStringLiteral("SAVE"),
                                    QStringLiteral("CANCEL"), QString());
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    connect(dialog, &SaveAsDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &SaveAsDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &SaveAsDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &SaveAsDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
    // The save may change what the top bar shows, so this dialog, unlike the quick-start ones, is
    // also wired to ReloadUpperArea.
    connect(dialog, &SaveAsDialog::ReloadUpperArea, this, &BaseScreen::ReloadUpperArea);
    ShowDialog(dialog);
}

void BaseScreen::openLoadQuickstartDialog()
{
    auto* dialog =
        new LoadQuickstartDialog(this, 600, 500, tr("Load a Quickstart Game"), QString(),
                                 QStringLiteral("CREATE GAME"), QStringLiteral("CANCEL"), QString());
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    connect(dialog, &LoadQuickstartDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &LoadQuickstartDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &LoadQuickstartDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &LoadQuickstartDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
    // okReaction is the only way from this dialog to a new game; its arguments go straight into
    // startModernGame, so the two signatures must stay compatible or the connect fails to build.
    connect(dialog, &LoadQuickstartDialog::okReaction, this, &BaseScreen::startModernGame);
    ShowDialog(dialog);
}

void BaseScreen::openColorPickerDialog(QColor color)
{
    auto* picker = new QColorDialog(color, this);
    // A child widget lets its parent show through unless it fills its own background, and the
    // flags below make the picker such a child.
    picker->setAutoFillBackground(true);
    // Centres a 600 by 600 box by taking half its size from the window's middle: a 1280 by 800
    // window gives x = 640 - 300 = 340 and y = 400 - 300 = 100. A change of the size must change
    // both 300s as well.
    picker->setGeometry(g_usWindowWidth / 2 - 300, g_usWindowHeight / 2 - 300, 600, 600);
    // show() returns at once, so nothing here is left to delete the picker. Without this attribute
    // each closed picker would stay alive as a child until the screen manager itself goes.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // None of these flags makes the picker a window of its own, so it is embedded in the screen
    // manager. Setting window flags also hides a widget, which is why show() has to come after
    // this.
    picker->setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint | Qt::Widget);
    // A signal passed on as a signal: colorSelected comes only when a colour is accepted, and the
    // team edit screen receives it through ConnectManagerSignals. A cancelled picker sends nothing
    // on.
    connect(picker, &QColorDialog::colorSelected, this, &BaseScreen::colorSelected);
    picker->show();
}

void BaseScreen::openBrowserDialog(QUrl url)
{
    if (!IsMicroblogAddress(url))
    {
        LogLine(QStringLiteral("Dialogs - a browser address that is not the microblog service was refused"));
        return;
    }
    // Without a browser the player can still open the page himself.
    if (!SystemBrowser::Open(url))
        ShowUserMessage(tr("Microblog"),
                        tr("No web browser could be opened. Open this page yourself to let the game post for "
                           "you:\n%1")
                            .arg(url.toString()));
}

bool BaseScreen::IsMicroblogAddress(const QUrl& url)
{
    // The expected host is taken from the address the database posts to, so a changed service
    // address needs no change here.
    const QUrl service = DATABASE::MicroblogStatusUrl();
    // The service's secure pages, or a stand-in's on the loopback address.
    const bool loopback =
        url.scheme() == QLatin1String("http") && service.scheme() == QLatin1String("http") &&
        (url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost"));
    return url.isValid() && (url.scheme() == QLatin1String("https") || loopback) &&
           !service.host().isEmpty() && url.host().compare(service.host(), Qt::CaseInsensitive) == 0;
}
