#include "ui/dialogs/SaveAsDialog.h"

#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/GameFolderCopy.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/ShellServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace SaveAsDialogLocal
{
const QString kSuffix = QStringLiteral(".lg");

// The text of the progress while a file of the game is copied, by where it
// lies in the game folder.
const char* CopyStepText(const QString& relative)
{
    if (relative.startsWith(QLatin1String("graphics/logo_teams/")))
        return QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Team Logos ...");
    if (relative.startsWith(QLatin1String("graphics/logo_leagues/")))
        return QT_TRANSLATE_NOOP("SaveAsDialog", "Copy League Logos ...");
    if (relative.startsWith(QLatin1String("graphics/player_pics/")) ||
        relative.startsWith(QLatin1String("graphics/personnel_pics/")))
        return QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Player Pics ...");
    if (relative.startsWith(QLatin1String("messages/")))
        return QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Messages ...");
    return QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Files ...");
}
// The message of a picture folder the copy could not make.
const char* FolderError(const QString& folder)
{
    if (folder == QLatin1String("logo_teams"))
        return QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create logo_teams folder!");
    if (folder == QLatin1String("logo_leagues"))
        return QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create logo_leagues folder!");
    if (folder == QLatin1String("player_pics"))
        return QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create player_pics folder!");
    if (folder == QLatin1String("personnel_pics"))
        return QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create personnel_pics folder!");
    return QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create graphics folder!");
}
} // namespace SaveAsDialogLocal

using namespace SaveAsDialogLocal;

SaveAsDialog::SaveAsDialog(QWidget* parent, int width, int height, const QString& title,
                           const QString& displayText, const QString& okButton, const QString& cancelButton,
                           const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    auto* strip = new QLabel(m_pBox);
    strip->setObjectName(QStringLiteral("dialog_header"));
    strip->setGeometry(20, 17, 120, 33);
    auto* heading = new QLabel(tr("Enter a new Name"), m_pBox);
    heading->setObjectName(QStringLiteral("title_label"));
    heading->setGeometry(25, 75, 550, 20);
    auto* label = new QLabel(tr("New Save Name"), m_pBox);
    label->setObjectName(QStringLiteral("panel_profile_label"));
    label->setGeometry(25, 95, 275, 20);

    m_pName = new QLineEdit(m_pBox);
    m_pName->setObjectName(QStringLiteral("dialog_header"));
    m_pName->setGeometry(300, 95, 275, 20);
    m_pName->setText(g_pDatabase ? g_pDatabase->GetGameName() : tr("New Game"));
    connect(m_pName, &QLineEdit::returnPressed, this, &SaveAsDialog::okReactionSlot);
    QTimer::singleShot(0, m_pName, [field = m_pName] { field->setFocus(); });
}

void SaveAsDialog::Error(const QString& text)
{
    emit openMessageDialog(tr("Error!"), text, QStringLiteral("OK"), QString(), QString());
}

void SaveAsDialog::okReactionSlot()
{
    // Only an open game can be saved under another name.
    if (!g_pDatabase || !g_pDatabase->IsGameOpen())
        return;
    const QString name = m_pName->text().simplified();
    const QString folderName = name + kSuffix;
    // The name becomes a folder: one that the file-name rules would change
    // (empty, a separator, "..", a device name, too long) is refused with the
    // reason, as a new game's name is, never altered.
    if (const QString refusal = GameNameRefusal(name); !refusal.isEmpty())
    {
        Error(refusal);
        return;
    }
    const QString saves = g_FolderList.value(DMPT_SAVES);
    const QString target = saves + QLatin1Char('/') + folderName;
    if (saves.isEmpty() || QFileInfo::exists(target))
    {
        Error(saves.isEmpty() ? tr("Could not create game folder!") : tr("This game name already exists!"));
        return;
    }
    // A save still on its way to the disk is waited for: the copy takes the
    // folder whole.
    g_pDatabase->SettleSaving();
    const QString source = g_pDatabase->GameFolderPath();

    // The whole tree goes: records, messages and every picture folder, and
    // whatever else the game keeps beside them. It is made beside the target
    // and takes the target's name only once it is whole and on the disk: a
    // program stopped half way leaves no half game under the new name.
    const int files = static_cast<int>(GameFolderCopy::TreeFiles(source).size());
    emit OpenProgressBar(files + 1);
    const auto step = [this](const QString& relative, int done, int)
    {
        emit UpdateProgressBar(done, tr(CopyStepText(relative)));
        RunProgressHook();
    };
    QString why;
    const auto fill = [&](const QString& staging, QString*)
    {
        QString failed;
        if (!GameFolderCopy::CopyTree(source, staging, &failed, step))
            why = tr("Could not copy \"%1\"!").arg(QFileInfo(failed).fileName());
        else if (QString folder; !GameFolderCopy::MakePictureFolders(staging, &folder))
            why = tr(FolderError(folder));
        else if (!QDir().mkpath(staging + QStringLiteral("/messages")))
            why = tr("Could not create messages folder!");
        else
        {
            emit UpdateProgressBar(files, tr("Load Data ..."));
            RunProgressHook();
        }
        return why.isEmpty();
    };
    if (!GameFolderCopy::MakeFolderWhole(target, fill))
    {
        emit CloseProgressBar();
        Error(why.isEmpty() ? tr("Could not create game folder!") : why);
        return;
    }

    // The open game becomes the new one and is saved into its folder; a
    // failed save removes the new folder and leaves the game as it was.
    const QString oldLastGame = g_pSettings ? g_pSettings->m_sLastGameName : QString();
    if (g_pSettings)
        g_pSettings->SetLastGameName(folderName);
    emit CloseProgressBar();
    emit OpenProgressBar(15);
    const bool saved = g_pDatabase->SaveGameAs(name, folderName);
    emit CloseProgressBar();
    if (!saved)
    {
        const QString why = g_pDatabase->SaveError();
        QDir(target).removeRecursively();
        if (g_pSettings)
            g_pSettings->SetLastGameName(oldLastGame);
        LogLine(QStringLiteral("SaveAsDialog - saving as \"%1\" failed").arg(folderName));
        Error(why);
        return;
    }
    emit ReloadUpperArea();
    close();
}

void SaveAsDialog::cancelReactionSlot()
{
    close();
}
