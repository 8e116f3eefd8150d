#include "core/sim/QuickstartSetWriter.h"

#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordListFiles.h"
#include "core/sim/QuickstartGame.h"
#include "core/transactions/CTradeOffer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace QuickstartSetWriterLocal
{
struct QuickstartSetText
{
    Q_DECLARE_TR_FUNCTIONS(SaveQuickstartDialog)
};

// A trade list with no offers: a set starts with an empty market.
QByteArray EmptyTradeFile()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    SaveRecordList(out, CTradeOffer::kFileVersion, RecordList<CTradeOffer>());
    return bytes;
}

} // namespace QuickstartSetWriterLocal

using namespace QuickstartSetWriterLocal;

QMap<QString, QByteArray> QuickstartSetWriter::OpenGameFiles(QString* error)
{
    QMap<QString, QByteArray> files;
    QTemporaryDir saves;
    if (!saves.isValid() || !g_pDatabase)
    {
        if (error)
            *error = QuickstartSetText::tr("No game is open.");
        return files;
    }
    // The save goes to a folder of its own: the open game's folder, its name
    // and the list of saved games stay as they are.
    if (!g_pDatabase->SaveGameTo(saves.path() + QStringLiteral("/set")))
    {
        if (error)
            *error = g_pDatabase->SaveError();
        return files;
    }
    files = QuickstartGame::FolderFiles(saves.path() + QStringLiteral("/set"));
    // A set carries no news and no open offers.
    files.remove(QStringLiteral("messages.dat"));
    files.insert(QStringLiteral("trade.dat"), EmptyTradeFile());
    return files;
}

QuickstartSetWriter::Result QuickstartSetWriter::Save(const QString& name, const QString& description,
                                                      const NewGameProgress& progress)
{
    m_sError.clear();
    m_sSetFolder.clear();
    const QString user = g_FolderList.value(DMPT_USER);
    if (!g_pDatabase || user.isEmpty())
    {
        m_sError = QuickstartSetText::tr("No game is open.");
        return Result::Failed;
    }
    // The name becomes a folder of the sets folder: it may not lead out of it.
    if (name.trimmed().isEmpty() || SanitizeFileName(name) != name)
    {
        m_sError = QuickstartSetText::tr(
            "A quickstart name cannot be empty or hold the characters / \\ : * ? \" < > |.");
        return Result::Failed;
    }
    m_sSetFolder = user + QStringLiteral("/quickstart_games/") + name + QStringLiteral(".quick");
    if (QFileInfo::exists(m_sSetFolder + QStringLiteral("/players.dat")))
    {
        m_sError = QuickstartSetText::tr("This quickstart name already exists!");
        return Result::NameTaken;
    }

    progress.Open(18);
    progress.Update(1, QuickstartSetText::tr("Copy Graphics"));
    g_pDatabase->SettleSaving();
    const QString game = g_pDatabase->GameFolderPath();
    QMap<QString, QByteArray> files;
    progress.Update(2, QuickstartSetText::tr("Copy Graphics"));
    QString error;
    const QMap<QString, QByteArray> records = OpenGameFiles(&error);
    if (records.isEmpty())
    {
        progress.Close();
        m_sError = error.isEmpty() ? QuickstartSetText::tr("The game could not be saved.") : error;
        return Result::Failed;
    }
    files.insert(records);
    progress.Update(17, QuickstartSetText::tr("Save World"));
    // "info.dat" goes last: the quick-start list shows only a set whose
    // world was written whole. A game started from the set shows the same
    // crests and faces: every picture folder of the game goes with it.
    const bool written =
        QuickstartGame::WriteSet(m_sSetFolder, files, game + QStringLiteral("/graphics")) &&
        QuickstartGame::WriteSet(m_sSetFolder,
                                 {{QStringLiteral("info.dat"), QuickstartGame::InfoFile(description, name)}});
    progress.Update(18, QuickstartSetText::tr("Save Events"));
    progress.Close();
    if (!written)
    {
        m_sError =
            QuickstartSetText::tr("The quickstart set could not be written to \"%1\".").arg(m_sSetFolder);
        return Result::Failed;
    }
    return Result::Written;
}
