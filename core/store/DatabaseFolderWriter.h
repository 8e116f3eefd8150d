#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QMap>
#include <QString>
#include <functional>

class CLeague;
class CRules;
class CDraft;
class CTournament;
class CTeam;
class CPlayer;
class CPersonnel;
class CNation;
class CRegion;
class CArena;

// Writes the open world as a database folder that the new-game dialog lists
// and reads: "master_info.dat" (name, author, description) and one record file
// per kind ("master_nations.dat", "master_teams.dat", ...), each a count, a
// format number and the entries, in the layouts the database import reads.
//
// A database carries every club, player and staff member twice, for a
// "Current" and an "Opening Day" start; the world has one state, so both
// starts of a written database hold the same values.
class DatabaseFolderWriter
{
public:
    struct Description
    {
        QString name;
        QString author;
        QString description;
    };

    // The folder's files, file name -> bytes: every record kind of the world's
    // lists and "master_info.dat".
    static QMap<QString, QByteArray> Files(const Description& description);

    // Writes the files into the folder (made when missing) whole
    // (FolderSwap::WriteFolder): a folder whose writing failed, or stopped with
    // the program, is the database it was before. A file already holding the
    // same bytes is carried over. False when a file could not be written.
    static bool Write(const QString& folder, const QMap<QString, QByteArray>& files);

    // "master_info.dat": the three texts.
    static QByteArray InfoFile(const Description& description);
    // A record file: the count, the format number and the entries `entry` writes.
    static QByteArray RecordFile(int count, const std::function<void(QDataStream&, int)>& entry);

    // One entry each, in the layout of its record file.
    static void WriteNation(QDataStream& out, const CNation& nation);
    static void WriteRegion(QDataStream& out, const CRegion& region);
    static void WriteArena(QDataStream& out, const CArena& arena);
    static void WriteLeague(QDataStream& out, const CLeague& league);
    static void WriteRules(QDataStream& out, const CRules& rules);
    static void WriteDraft(QDataStream& out, const CDraft& draft);
    static void WriteCompetition(QDataStream& out, const CTournament& competition);
    static void WriteTeam(QDataStream& out, const CTeam& team);
    // `active`: a player of the world's list rather than a retired one.
    static void WritePlayer(QDataStream& out, const CPlayer& player, int id, bool active);
    static void WriteStaff(QDataStream& out, const CPersonnel& staff, int id);
};
