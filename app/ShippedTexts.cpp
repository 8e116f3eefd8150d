/*
 * Compares three fingerprints per sentence file (the shipped bytes, the player's bytes and the
 * recorded one) to decide whether the player's copy is replaced or kept. Refresh runs the whole
 * pass: it loads the record into a map, walks the shipped files and writes the map back at the end
 * if it changed. A file that fails to read or write is skipped with its record entry untouched, so
 * the next start decides on it again.
 */
#include "app/ShippedTexts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace
{
using Record = QMap<QString, QString>;

bool ReadBytes(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

// Writes under a temporary name first, so a failed write never leaves half a
// sentence file where the game reads it.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check here: QSaveFile remembers a failed write, and commit() then
    // returns false and leaves the old file in place.
    file.write(bytes);
    return file.commit();
}

// One line per file: its name, a space, the fingerprint.
Record ReadRecord(const QString& path)
{
    Record record;
    QByteArray bytes;
    // A missing record reads as an empty one, which sends every differing copy through the version
    // rule in Refresh.
    if (!ReadBytes(path, &bytes))
        return record;
    for (const QByteArray& line : bytes.split('\n'))
    {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2 && !parts.at(0).isEmpty() && !parts.at(1).isEmpty())
            record.insert(QString::fromUtf8(parts.at(0)), QString::fromLatin1(parts.at(1)));
    }
    return record;
}

bool WriteRecord(const QString& path, const Record& record)
{
    QByteArray bytes;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        bytes += it.key().toUtf8() + ' ' + it.value().toLatin1() + '\n';
    return WriteBytes(path, bytes);
}
} // namespace

QString ShippedTexts::Fingerprint(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString ShippedTexts::FileVersion(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    // Ends at the first start element, so only the root is looked at; broken XML before it gives
    // an empty version.
    while (!xml.atEnd() && !xml.hasError())
    {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == u"TEXT_FILE" ? xml.attributes().value(QStringLiteral("fileversion")).toString()
                                             : QString();
    }
    return QString();
}

bool ShippedTexts::IsNewerVersion(const QString& a, const QString& b)
{
    const QStringList left = a.trimmed().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QStringList right = b.trimmed().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // Runs to the longer of the two lists. A missing or non-numeric part counts as 0, so "1.2" and
    // "1.2.0" are equal and neither is newer.
    for (int i = 0; i < std::max(left.size(), right.size()); ++i)
    {
        const int l = left.value(i).toInt();
        const int r = right.value(i).toInt();
        if (l != r)
            return l > r;
    }
    return false;
}

QStringList ShippedTexts::Refresh(const QString& shippedFolder, const QString& playerFolder)
{
    QStringList done;
    const QDir shipped(shippedFolder);
    const QDir player(playerFolder);
    if (shippedFolder.isEmpty() || playerFolder.isEmpty() || !shipped.exists() ||
        (!player.exists() && !QDir().mkpath(playerFolder)))
        return done;

    const QString recordPath = player.filePath(QLatin1String(kRecordName));
    Record record = ReadRecord(recordPath);
    const Record before = record;
    const QStringList names = shipped.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
    {
        QByteArray fresh;
        if (!ReadBytes(shipped.filePath(name), &fresh))
            continue;
        const QString freshPrint = Fingerprint(fresh);
        const QString path = player.filePath(name);
        QByteArray own;
        const bool hasOwn = QFileInfo(path).isFile() && ReadBytes(path, &own);
        const QString ownPrint = hasOwn ? Fingerprint(own) : QString();

        if (hasOwn && ownPrint == freshPrint)
        {
            // Recorded even though nothing is written: a copy that already matches, also one the
            // player took over by hand, counts as untouched at the next update.
            record.insert(name, freshPrint);
            continue;
        }
        const QString installed = record.value(name);
        // With A recorded and B shipped, a copy still at A is replaced, while a copy at C is the
        // player's edit and stays. With nothing recorded this is false for an existing copy, and
        // the version decides below.
        bool replace = !hasOwn || (!installed.isEmpty() && ownPrint == installed);
        if (hasOwn && installed.isEmpty())
        {
            // Filled before the fingerprints were kept: only a newer version
            // replaces it, and the old copy stays beside it.
            if (!IsNewerVersion(FileVersion(fresh), FileVersion(own)))
                continue;
            // The old copy must be saved before the overwrite further down; if that fails, the
            // player's file is left as it is.
            if (!WriteBytes(path + QStringLiteral(".old"), own))
                continue;
            replace = true;
        }
        if (replace)
        {
            if (!WriteBytes(path, fresh))
                continue;
            // Entered only after the write succeeded, so the record does not name a copy that was
            // not put there.
            record.insert(name, freshPrint);
            done.append(name + QStringLiteral(" replaced"));
        }
        else if (installed != freshPrint)
        {
            // The player's own sentences stay in force; the new ones wait beside them.
            const QString waiting = path + QStringLiteral(".new");
            QByteArray held;
            // The record keeps the older fingerprint for an edited copy, so this branch is reached
            // again at every start. Comparing with the waiting file keeps the same text from being
            // written and reported each time.
            if ((!ReadBytes(waiting, &held) || held != fresh) && WriteBytes(waiting, fresh))
                done.append(name + QStringLiteral(" kept (changed by the player); new copy beside it"));
        }
    }
    if (record != before)
        WriteRecord(recordPath, record);
    return done;
}
