#pragma once

#include <QDataStream>
#include <QDate>
#include <QString>
#include <QList>
#include <functional>
#include <utility>

struct GameFileBytes;

// Every game file (saved games, quick-start sets, team files, settings.dat, the
// list of saved games) is a data stream with one fixed layout: big-endian, the
// Qt 4.8 stream version and doubles for reals. Open every such stream through
// PrepareGameStream so that the byte layout never drifts with the Qt version.
void PrepareGameStream(QDataStream& stream);

// Dates: the 32-bit Julian day; a null date is written as day 0 and read back as null.
void WriteDate(QDataStream& stream, const QDate& date);
QDate ReadDate(QDataStream& stream);

// True when the stream has read everything it was asked for so far.
inline bool StreamOk(const QDataStream& stream)
{
    return stream.status() == QDataStream::Ok;
}

// Bytes that remain to be read (0 for a sequential device). Loaders compare
// counts with this before they allocate.
qint64 BytesLeft(const QDataStream& stream);

// Writes a game file under a temporary name and puts it in place only when the
// writer succeeded and every byte reached the disk: the last good copy survives
// a failed save. Returns false (and logs, naming the file) on any failure.
bool SaveGameFile(const QString& path, const std::function<bool(QDataStream&)>& writer);

// The two halves of SaveGameFile, for a save that compares a file with what it
// wrote last time: the writer's bytes made in memory (false when the writer
// failed; `name` is the file's name, for the log and the test seam), and bytes
// put on disk in one write under a temporary name, in place only when all of
// them reached the disk. `expected` is room set aside for the bytes at once
// (the file's size at the last save).
bool SerializeGameFile(const QString& name, const std::function<bool(QDataStream&)>& writer,
                       QByteArray& bytes, qsizetype expected = 0);
bool WriteGameFileBytes(const QString& path, const QByteArray& bytes);

// A file of a saved game made in memory, with the kept bytes of the season's
// history (KeptRecordBytes) named as ranges of the last save's files where they
// still hold: the lists it writes keep their place in the file `name` of the
// save. False (logged, naming the file) when the writer failed.
bool SerializeKeptGameFile(const QString& name, const std::function<bool(QDataStream&)>& writer,
                           GameFileBytes& file, qsizetype expected = 0);

// Waits until the files `names` of `folder` (their write-back started as each
// was finished) are on the disk: the disk takes them side by side, not one
// after the other. The name of the first file that did not reach the disk;
// empty when all did. Logs nothing: a save's writer thread calls it.
QString SyncGameFiles(const QString& folder, const QStringList& names);

// Test seam: every later write of a game file with this name (the last part of
// its path) fails midway, as a full disk would make it; an empty name ends it.
void SetGameFileWriteFault(const QString& fileName);
// Test seam: every later wait for the disk of a game file with this name fails,
// as a disk that lost the file's last blocks would make it; an empty name ends it.
void SetGameFileSyncFault(const QString& fileName);

// Reads a game file into memory in one read and hands the reader a prepared
// stream over those bytes. False when the file cannot be opened or read to its
// end, or the reader refuses it.
bool ReadGameFile(const QString& path, const std::function<bool(QDataStream&)>& reader);
