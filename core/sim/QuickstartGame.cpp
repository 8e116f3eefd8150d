#include "core/sim/QuickstartGame.h"
#include "core/database/TextLines.h"

#include "core/database/CInjuryType.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/SetManagers.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace QuickstartGameLocal
{
struct QuickstartGameText
{
    Q_DECLARE_TR_FUNCTIONS(QuickstartGame)
};

QString QuickstartDatabaseFolder()
{
    return g_FolderList.value(DMPT_CUST) + QStringLiteral("/database");
}

// The lines of a small text file; empty when it cannot be read.
QStringList QuickstartLines(const QString& path)
{
    // A preset or a fake name is a handful of short columns.
    constexpr qint64 kMaxLineBytes = 1024;
    return TextLines::ReadFile(path, kMaxLineBytes);
}

QString QuickstartColumn(const QStringList& columns, int i)
{
    return i < columns.size() ? columns.at(i).trimmed() : QString();
}
} // namespace QuickstartGameLocal

using namespace QuickstartGameLocal;

QString QuickstartGame::SetName(const QString& game, uint16_t dbId)
{
    if (!game.isEmpty())
        return game;
    return dbId != 0 ? QStringLiteral("Majors.quick") : QStringLiteral("OpeningDay.quick");
}

QString QuickstartGame::SetFolder(const QString& setName)
{
    // A set's name may come from its own "info.dat": it never leads out of
    // the sets folder.
    if (setName.isEmpty() || SanitizeFileName(setName) != setName || g_FolderList.value(DMPT_USER).isEmpty())
        return QString();
    return g_FolderList.value(DMPT_USER) + QStringLiteral("/quickstart_games/") + setName;
}

QString QuickstartGame::DatabaseSetFolder(const QString& setName)
{
    if (setName.isEmpty() || SanitizeFileName(setName) != setName || g_FolderList.value(DMPT_DATA).isEmpty())
        return QString();
    return g_FolderList.value(DMPT_DATA) + QStringLiteral("/quickstart_games/") + setName;
}

void QuickstartGame::ReadInjuryTypes()
{
    g_InjuryTypes.clear();
    CInjuryType::LoadInjuryTypes(QuickstartDatabaseFolder());
}

QuickstartGame::Outcome QuickstartGame::Start(const QString& setFolder, const QString& entered,
                                              const NewGameProgress& progress)
{
    Outcome outcome;
    outcome.title = QuickstartGameText::tr("Error!");
    NewGameFolder folder;
    if (!folder.Check(entered))
    {
        outcome.text = folder.Error();
        return outcome;
    }
    // A set that is not there would leave an empty game folder behind and
    // end in a version message that says nothing of the cause.
    if (setFolder.isEmpty() || !QFileInfo(setFolder).isDir())
    {
        outcome.text = QuickstartGameText::tr("The quick-start set was not found.");
        return outcome;
    }
    // The game folder appears under its name only once the set's copy in it
    // is whole and on the disk.
    if (!folder.CreateFromSet(entered, setFolder, progress))
    {
        progress.Close();
        outcome.text = folder.Error();
        return outcome;
    }

    progress.Close();
    progress.Open(61);
    progress.Update(7, QuickstartGameText::tr("Setup Text Engine ..."));
    NewGameFolder::NewTextEngine();
    progress.Update(14, QuickstartGameText::tr("Load Data ..."));

    delete g_pDatabase;
    g_pDatabase = new DATABASE(folder.Name());
    QMetaObject::Connection loading;
    if (progress.update)
        loading = QObject::connect(g_pDatabase, &DATABASE::UpdateProgressBar, g_pDatabase,
                                   [update = progress.update](int step, const QString& text)
                                   { update(step, text); });
    const bool loaded = g_pDatabase->SetupGameFolder() && g_pDatabase->LoadGame();
    // The start screen that shows this progress is gone once the game runs;
    // the store's later progress (its saves) must not reach it.
    QObject::disconnect(loading);
    if (!loaded)
    {
        progress.Close();
        if (g_pDatabase->GetLoadResult() == DATABASE::LoadResult::Damaged)
        {
            outcome.title = g_pDatabase->LoadErrorTitle();
            outcome.text = g_pDatabase->LoadErrorText();
        }
        else
            outcome.text = QuickstartGameText::tr("Invalid Database Version!");
        delete g_pDatabase;
        g_pDatabase = nullptr;
        folder.Discard();
        LogLine(QStringLiteral("QuickstartGame - the set %1 could not be loaded").arg(setFolder));
        return outcome;
    }

    g_pDatabase->SetGameOpen(true);
    // A set the player saved from a game of his own holds that game's human
    // managers: the new game starts with none but the one he sets up now.
    SetManagers::HandToComputer();
    RecordKeysManager(g_Personnel.empty() ? CWorld::kNoManager
                                          : static_cast<uint16_t>(g_Personnel.size() - 1));
    if (g_pSettings)
        g_pSettings->SetLastGameName(folder.Name());
    if (g_pSim)
        g_pSim->World().SetNewGameFlag(true);
    ReadInjuryTypes();
    ApplyPresets(folder.Path() + QStringLiteral("/presets.txt"));
    ApplyFakeNames(QuickstartDatabaseFolder() + QStringLiteral("/fake.inc"));
    progress.Close();
    outcome.ok = true;
    outcome.title.clear();
    return outcome;
}

QByteArray QuickstartGame::InfoFile(const QString& description, const QString& name)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    out << description << name;
    return bytes;
}

bool QuickstartGame::ReadInfo(const QString& path, QString& description, QString& name)
{
    description.clear();
    name.clear();
    QString readDescription;
    QString readName;
    const bool read = ReadGameFile(path,
                                   [&](QDataStream& in)
                                   {
                                       in >> readDescription >> readName;
                                       return StreamOk(in);
                                   });
    if (!read)
        return false;
    description = readDescription;
    name = readName;
    return true;
}

int QuickstartGame::ApplyPresets(const QString& path)
{
    int applied = 0;
    // A line names its player by his text id: the first player of the list
    // with that id, found without a walk over the list for every line.
    QHash<QString, CPlayer*> byTextId;
    bool indexed = false;
    for (const QString& line : QuickstartLines(path))
    {
        if (line.contains(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        const QStringList columns = line.split(QLatin1Char(','));
        if (QuickstartColumn(columns, 0).toInt() != 0)
            continue;
        if (!std::exchange(indexed, true))
        {
            byTextId.reserve(g_Players.size());
            for (CPlayer* each : g_Players)
                if (each && !byTextId.contains(each->GetTextId()))
                    byTextId.insert(each->GetTextId(), each);
        }
        CPlayer* player = byTextId.value(QuickstartColumn(columns, 3));
        if (!player)
            continue;
        const QString injury = QuickstartColumn(columns, 4);
        const QStringList date = QuickstartColumn(columns, 5).split(QLatin1Char('/'));
        for (int i = 0; i < g_InjuryTypes.size(); ++i)
        {
            const CInjuryType* type = g_InjuryTypes.at(i);
            if (!type || type->GetName() != injury)
                continue;
            player->m_iInjuryId = i;
            player->m_dInjuryDate =
                QDate(date.value(0).toInt(), date.value(1).toInt(), date.value(2).toInt());
            player->m_iInjuryDays = QuickstartColumn(columns, 6).toUShort();
            const uint16_t dayToDay = QuickstartColumn(columns, 7).toUShort();
            player->m_bDayToDay = dayToDay != 0;
            player->m_iInjuryValue = dayToDay;
            ++applied;
        }
    }
    return applied;
}

int QuickstartGame::ApplyFakeNames(const QString& path)
{
    int renamed = 0;
    for (const QString& line : QuickstartLines(path))
    {
        const QStringList columns = line.split(QLatin1Char(','));
        const QString kind = QuickstartColumn(columns, 0);
        const QString abbreviation = QuickstartColumn(columns, 1);
        if (kind == QLatin1String("0"))
        {
            for (CTeam* team : g_Teams)
                if (team && team->GetAbbreviation() == abbreviation)
                {
                    team->m_sName = QuickstartColumn(columns, 2);
                    team->m_sNickname = QuickstartColumn(columns, 3);
                    ++renamed;
                    break;
                }
        }
        else if (kind == QLatin1String("1"))
        {
            for (CLeague* league : g_Leagues)
                if (league && league->GetAbbreviation() == abbreviation)
                {
                    league->SetName(QuickstartColumn(columns, 2));
                    league->SetAbbreviation(QuickstartColumn(columns, 3));
                    ++renamed;
                    break;
                }
        }
    }
    return renamed;
}
