/*
 * Writes one club's state as a binary stream and reads such a stream back into the running game.
 * Write and Stage mirror each other entry by entry: manager, club, affiliates, league block,
 * player parts and loan clubs follow the leading id, version and stamp, so a change of order has
 * to be made on both sides. Affiliates and players carry no count, so both games must walk equal
 * lists in equal order. An import has two phases joined by a Staged record: Stage reads and checks
 * into copies, and Apply changes the live objects only after Stage has accepted the whole file.
 */
#include "export/TeamFile.h"

#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/StreamCounts.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <memory>
#include <utility>
#include <vector>

namespace TeamFileLocal
{
// The clubs whose records a file of `club` may carry: the club and the clubs
// affiliated with it.
QList<int> Organisation(const CTeam& club)
{
    QList<CTeam*> affiliates;
    club.GetAffiliatedTeamList(affiliates);
    QList<int> ids{club.m_iId};
    for (const CTeam* a : affiliates)
        ids.append(a->m_iId);
    return ids;
}

// A player part with roster values may move only the file's own players, or a
// free agent into the file's organisation.
bool IsOwnPlayer(const CPlayer& player, const CPlayer::TeamFilePart& part, const QList<int>& organisation)
{
    // A part without roster values passes here even when it carries contract changes.
    if (!part.changed)
        return true;
    // A franchise of -1 marks a free agent. With the organisation {5, 40}, a player of franchise 5
    // may be released (-1) or moved to 40, but not to 12. A player of franchise 12 who plays for
    // club 40 may be changed while his franchise stays 12; one who also plays for 12 may not be
    // changed at all.
    const int franchise = player.GetFranchiseTeamId();
    const bool ownNow =
        franchise == -1 || organisation.contains(franchise) || organisation.contains(player.GetTeamId());
    const bool ownAfter =
        part.franchise == franchise || part.franchise == -1 || organisation.contains(part.franchise);
    return ownNow && ownAfter;
}

// What Stage hands to Apply. The pointers name live objects of this game, while the block, the
// parts, the bytes and the second half of each club pair are data from the file waiting to be put
// into them.
struct Staged
{
    CTeam* club = nullptr;
    CPersonnel* manager = nullptr;
    // Kept as raw bytes because Apply loads them a second time, directly over the live record.
    QByteArray managerEntry;
    std::vector<std::pair<CTeam*, CTeam>> clubs; // the club first, then affiliates and loan clubs
    CLeague* league = nullptr;
    CLeague::TeamFileBlock block;
    std::vector<std::pair<CPlayer*, CPlayer::TeamFilePart>> players;
};

// The result is false in every case, so a check can log its reason and give up in one return
// statement.
bool Refuse(int club, const char* why)
{
    LogLine(QStringLiteral("TeamFile::Import - the team file of club %1 is refused: %2 ")
                .arg(club)
                .arg(QLatin1String(why)));
    return false;
}

// The live club reads the entry into a separate copy; the pair remembers which club that copy will
// replace. A failed read adds no pair.
bool StageClub(QDataStream& in, CTeam* target, Staged& staged)
{
    CTeam copy;
    if (!target->StageImportEntry(in, copy))
        return false;
    staged.clubs.emplace_back(target, std::move(copy));
    return true;
}

// Reads the whole file after its stamp into `staged`; the world is not touched.
bool Stage(QBuffer& buffer, QDataStream& in, Staged& staged)
{
    CTeam& club = *staged.club;
    const int id = club.m_iId;
    // The manager is looked up in this game, not taken from the file, so the file cannot choose
    // whose record is overwritten.
    staged.manager = DATABASE::GetPersonnel(club.GetManagerIndex());
    if (!staged.manager || !staged.manager->m_bHumanManager)
        return Refuse(id, "the club has no human manager");

    // The stream reads straight from the buffer, so the positions before and after Load mark the
    // entry's bytes. If it starts at 60 and Load stops at 460, the slice is the 400 bytes from 60
    // on.
    const qint64 managerStart = buffer.pos();
    auto manager = std::make_unique<CPersonnel>();
    if (!manager->Load(in))
        return Refuse(id, "damaged manager entry");
    // Both the person and his club have to match, so a file from a manager who has since been
    // replaced here is refused.
    if (manager->m_iId != staged.manager->m_iId || manager->m_iTeamId != id)
        return Refuse(id, "the manager entry is not the club's manager");
    staged.managerEntry = buffer.data().mid(managerStart, buffer.pos() - managerStart);

    if (!StageClub(in, &club, staged))
        return Refuse(id, "damaged club entry");
    // Affiliate entries come without a leading id and are matched by their place in this list,
    // which Write walks in the same way.
    QList<CTeam*> affiliates;
    club.GetAffiliatedTeamList(affiliates);
    for (CTeam* affiliate : affiliates)
        if (!StageClub(in, affiliate, staged))
            return Refuse(id, "damaged affiliate entry");

    // The league may be null. The block is read all the same, since Write fills its place with
    // three zeros when it finds no league, and the stream has to get past it.
    staged.league = DATABASE::GetLeague(club.m_iLeagueId);
    if (!CLeague::StageTeamFileData(in, staged.block))
        return Refuse(id, "damaged league block");

    const QList<int> organisation = Organisation(club);
    // Null slots are skipped on both sides. A player who exists in only one of the two games would
    // shift each part after him.
    for (CPlayer* player : g_Players)
    {
        if (!player)
            continue;
        CPlayer::TeamFilePart part;
        if (!player->StageTeamFileEntry(id, in, part))
            return Refuse(id, "damaged player part");
        if (!IsOwnPlayer(*player, part, organisation))
            return Refuse(id, "it moves a player of another organisation");
        // The part had to be read to advance the stream, but one without changes is dropped here
        // and Apply leaves that player alone.
        if (part.changed || part.contractsChanged)
            staged.players.emplace_back(player, std::move(part));
    }

    int32_t loans = 0;
    if (!ReadCount(in, 2 * sizeof(int32_t), loans))
        return Refuse(id, "damaged loan list");
    for (int32_t k = 0; k < loans; ++k)
    {
        qint32 loanId = -1;
        in >> loanId;
        CTeam* loanClub = DATABASE::GetTeam(loanId);
        // A failed read sets loanId to 0, which could still name a club, so the stream's state is
        // tested along with the lookup.
        if (!StreamOk(in) || !loanClub)
            return Refuse(id, "unknown loan club");
        if (!StageClub(in, loanClub, staged))
            return Refuse(id, "damaged loan club entry");
    }
    // Entries can each read well and still be out of step with the file; leftover bytes reveal
    // that.
    if (!in.atEnd())
        return Refuse(id, "bytes after the last entry");
    return true;
}

void Apply(Staged& staged)
{
    // The manager's record: read again from the same bytes over the record in
    // place, as the staged copy was; this game's own standing of him stays.
    CPersonnel& manager = *staged.manager;
    // Load overwrites the whole record, so both flags are saved before it and put back after it.
    const bool human = manager.m_bHumanManager;
    const bool commissioner = manager.m_bCommissionerMode;
    QDataStream managerIn(staged.managerEntry);
    // The second stream needs the same settings as the one Stage used, or the same bytes would
    // decode differently.
    PrepareGameStream(managerIn);
    manager.Load(managerIn);
    manager.m_bHumanManager = human;
    manager.m_bCommissionerMode = commissioner;

    for (auto& [target, copy] : staged.clubs)
    {
        // Another human manager's club keeps its own record.
        if (target != staged.club && target->m_bHumanManaged && target->GetManagerIndex() != manager.m_iId)
        {
            LogLine(
                QStringLiteral("TeamFile::Import - club %1 is run by another manager and keeps its record ")
                    .arg(target->m_iId));
            continue;
        }
        // The assignment below replaces the whole club, so this game's flag is first put into the
        // copy to survive it.
        copy.m_bHumanManaged = target->m_bHumanManaged;
        *target = copy;
    }
    if (staged.league)
        staged.league->ApplyTeamFileData(staged.block);
    for (auto& [player, part] : staged.players)
        player->ApplyTeamFileEntry(staged.club->m_iId, part);
}
} // namespace TeamFileLocal

QString TeamFile::FileNameOf(const CTeam& club)
{
    return SanitizeFileName(club.GetDisplayName(true) + club.GetNickname() + QStringLiteral(".dat"));
}

// Month and day are not padded: 5 March 2031 in the game "Frost" gives "2031-3-5_Frost". Import
// compares the whole text, so a change of form here makes existing files invalid.
QString TeamFile::TodayStamp()
{
    const QDate today = CPerson::Today();
    const QString game = g_pDatabase ? g_pDatabase->GetGameName() : QString();
    return QStringLiteral("%1-%2-%3_%4").arg(today.year()).arg(today.month()).arg(today.day()).arg(game);
}

QString TeamFile::TeamFilesFolder()
{
    const QString game = g_pDatabase ? g_pDatabase->GameFolderPath() : QString();
    return game.isEmpty() ? QString() : game + QStringLiteral("/teamfiles");
}

// An empty folder is passed on as empty; appending to it would give "/import" at the root of the
// disk.
QString TeamFile::ImportFolder()
{
    const QString files = TeamFilesFolder();
    return files.isEmpty() ? QString() : files + QStringLiteral("/import");
}

bool TeamFile::Write(const QDir& folder, const CTeam& club, const CPersonnel& manager)
{
    if (!folder.mkpath(QStringLiteral(".")))
    {
        LogLine(QStringLiteral("TeamFile::Write - the folder %1 cannot be made ").arg(folder.path()));
        return false;
    }
    const auto writer = [&](QDataStream& out)
    {
        const int id = club.m_iId;
        // These three values come first so that Import can name the club and refuse a wrong day or
        // format before it reads any record. The casts fix the width that Import reads.
        out << qint32(id) << qint32(kFormatVersion) << TodayStamp();
        manager.Save(out);
        club.Save(out);
        QList<CTeam*> affiliates;
        club.GetAffiliatedTeamList(affiliates);
        for (const CTeam* affiliate : affiliates)
            affiliate->Save(out);
        if (const CLeague* league = DATABASE::GetLeague(club.m_iLeagueId))
            league->WriteTeamFileData(id, out);
        else
            out << qint32(0) << qint32(0) << qint32(0);
        QList<const CTeam*> loans;
        // Unchanged players are written too, because Stage expects a part for each player in the
        // list.
        for (const CPlayer* player : g_Players)
        {
            if (!player)
                continue;
            player->WriteTeamFileEntry(id, out);
            // The loan club is added once per player, so two changed players on loan at club 9
            // write it twice; Stage takes both entries.
            if (player->m_bTeamFileChanged && player->IsOnLoan())
                if (const CTeam* loanClub = DATABASE::GetTeam(player->GetTeamId()))
                    loans.append(loanClub);
        }
        out << qint32(loans.size());
        for (const CTeam* loanClub : loans)
        {
            out << qint32(loanClub->m_iId);
            loanClub->Save(out);
        }
        // A stream keeps its first error, so this one test covers the writes before it.
        return StreamOk(out);
    };
    return SaveGameFile(folder.filePath(FileNameOf(club)), writer);
}

TeamFile::Outcome TeamFile::Import(const QByteArray& bytes, int& club)
{
    using namespace TeamFileLocal;
    club = -1;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    PrepareGameStream(in);

    qint32 clubId = -1;
    in >> clubId;
    Staged staged;
    staged.club = DATABASE::GetTeam(clubId);
    // An empty or very short file fails here, with club still -1.
    if (!StreamOk(in) || !staged.club)
        return Outcome::Skipped;
    // Set before any return of Invalid, so the caller can name the club whose file was refused.
    club = clubId;

    qint32 version = 0;
    QString stamp;
    in >> version >> stamp;
    if (!StreamOk(in) || version != kFormatVersion || stamp != TodayStamp())
    {
        Refuse(clubId, "another game, day or format");
        return Outcome::Invalid;
    }
    if (!Stage(buffer, in, staged))
        return Outcome::Invalid;
    Apply(staged);
    return Outcome::Imported;
}

TeamFile::ImportSummary TeamFile::ImportFolder(const QDir& folder)
{
    ImportSummary summary;
    if (!folder.exists())
        return summary;
    // The filter leaves out the "done" folder, and the list is complete before the loop starts
    // moving files.
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names)
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // Closed before the move below, since Windows does not rename a file that is held open.
        file.close();
        if (bytes.isEmpty())
            continue;
        int clubId = -1;
        switch (Import(bytes, clubId))
        {
        case Outcome::Skipped:
            break;
        case Outcome::Invalid:
            // The lookup finds a club, because Import returns Invalid only after it has found the
            // same one.
            summary.invalidClubs.append(DATABASE::GetTeam(clubId)->GetFullName(-1));
            break;
        case Outcome::Imported:
        {
            ++summary.imported;
            folder.mkpath(QStringLiteral("done"));
            const QString done = folder.filePath(QStringLiteral("done/") + name);
            // QFile::rename does not overwrite, so a file of that name from an earlier import has
            // to go first.
            QFile::remove(done);
            if (!QFile::rename(file.fileName(), done))
            {
                LogLine(QStringLiteral("TeamFile::ImportFolder - %1 could not be moved to done ").arg(name));
                // A file that cannot be moved is deleted instead, so that the next run does not
                // import it again.
                QFile::remove(file.fileName());
            }
            break;
        }
        }
    }
    return summary;
}

// One invalid club outweighs any number of successes: 3 imported and 1 invalid still gives the
// warning. Skipped files count as neither, so a folder with only those has nothing to import.
QString TeamFile::SummaryTitle(const ImportSummary& summary)
{
    if (!summary.invalidClubs.isEmpty())
        return QCoreApplication::translate("CreateTeamFile", "Warning!");
    return summary.imported == 0 ? QCoreApplication::translate("CreateTeamFile", "Nothing to Import")
                                 : QCoreApplication::translate("CreateTeamFile", "Done");
}

QString TeamFile::SummaryText(const ImportSummary& summary)
{
    // The message box shows plain text: one invalid club a line.
    if (summary.invalidClubs.isEmpty())
    {
        if (summary.imported == 0)
            return QCoreApplication::translate(
                "CreateTeamFile", "No team file was waiting to be imported: the clubs' files go into "
                                  "the import folder first.");
        return (summary.imported == 1
                    ? QCoreApplication::translate("CreateTeamFile", "%1 file successfully imported.")
                    : QCoreApplication::translate("CreateTeamFile", "%1 files successfully imported."))
            .arg(summary.imported);
    }
    // The singular is for exactly 1; with no success the text begins "0 files successfully
    // imported."
    QString text =
        (summary.imported == 1
             ? QCoreApplication::translate(
                   "CreateTeamFile", "%1 file successfully imported. The following teamfiles are invalid:")
             : QCoreApplication::translate(
                   "CreateTeamFile", "%1 files successfully imported. The following teamfiles are invalid:"))
            .arg(summary.imported);
    for (const QString& club : summary.invalidClubs)
        text += QLatin1Char('\n') + club;
    return text;
}
