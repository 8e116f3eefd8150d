#include "core/database/GameStream.h"

#include "core/database/FolderSwap.h"
#include "core/database/GameFileBuffer.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/Log.h"

#include <QBuffer>
#include <QFile>

void PrepareGameStream(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void WriteDate(QDataStream& stream, const QDate& date)
{
    const qint64 jd = date.isValid() ? date.toJulianDay() : 0;
    stream << static_cast<quint32>(jd);
}

QDate ReadDate(QDataStream& stream)
{
    quint32 jd = 0;
    stream >> jd;
    if (jd == 0 || stream.status() != QDataStream::Ok)
        return QDate();
    return QDate::fromJulianDay(jd);
}

qint64 BytesLeft(const QDataStream& stream)
{
    const QIODevice* device = stream.device();
    if (!device || device->isSequential())
        return 0;
    return device->size() - device->pos();
}

namespace GameStreamFileLocal
{
QString& WriteFault()
{
    static QString name;
    return name;
}

QString& SyncFault()
{
    static QString name;
    return name;
}

bool IsFault(const QString& fault, const QString& name)
{
    return !fault.isEmpty() && name.section(QLatin1Char('/'), -1) == fault;
}

bool IsWriteFault(const QString& name)
{
    return IsFault(WriteFault(), name);
}

// Waits for the file's bytes to be on the disk.
bool SyncFile(const QString& path)
{
    return !IsFault(SyncFault(), path) && FolderSwap::SyncFile(path);
}
} // namespace GameStreamFileLocal

void SetGameFileSyncFault(const QString& fileName)
{
    GameStreamFileLocal::SyncFault() = fileName;
}

QString SyncGameFiles(const QString& folder, const QStringList& names)
{
    // Every file's write-back was started as it was finished, so the waits
    // overlap: the first one takes about as long as the slowest file.
    for (const QString& name : names)
        if (!GameStreamFileLocal::SyncFile(folder + QLatin1Char('/') + name))
            return name;
    return QString();
}

void SetGameFileWriteFault(const QString& fileName)
{
    GameStreamFileLocal::WriteFault() = fileName;
}

namespace GameStreamFileLocal
{
bool Serialize(const QString& name, const std::function<bool(QDataStream&)>& writer, GameFileBuffer& buffer)
{
    QDataStream stream(&buffer);
    PrepareGameStream(stream);
    if (IsWriteFault(name))
        stream.setStatus(QDataStream::WriteFailed);
    if (!writer(stream) || stream.status() != QDataStream::Ok)
    {
        LogLine(QStringLiteral("SaveGameFile - writing %1 failed ").arg(name));
        return false;
    }
    return true;
}
} // namespace GameStreamFileLocal

bool SerializeGameFile(const QString& name, const std::function<bool(QDataStream&)>& writer,
                       QByteArray& bytes, qsizetype expected)
{
    bytes.clear();
    // A save writes millions of small fields: into memory they cost a copy
    // each, where a file would take every one through its write buffer.
    GameFileBuffer buffer(expected);
    if (!GameStreamFileLocal::Serialize(name, writer, buffer))
        return false;
    bytes = buffer.TakeBytes();
    return true;
}

bool SerializeKeptGameFile(const QString& name, const std::function<bool(QDataStream&)>& writer,
                           GameFileBytes& file, qsizetype expected)
{
    file = GameFileBytes();
    GameFileBuffer buffer(expected);
    KeptRecordBytes::FileBegins(name);
    const bool written = GameStreamFileLocal::Serialize(name, writer, buffer);
    KeptRecordBytes::FileDone(written);
    if (written)
        file = buffer.TakeFile();
    return written;
}

bool WriteGameFileBytes(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (FolderSwap::WriteFileWhole(path, bytes, &error))
        return true;
    LogLine(QStringLiteral("SaveGameFile - writing %1 failed -> %2 ").arg(path, error));
    return false;
}

bool SaveGameFile(const QString& path, const std::function<bool(QDataStream&)>& writer)
{
    QByteArray bytes;
    return SerializeGameFile(path, writer, bytes) && WriteGameFileBytes(path, bytes);
}

bool ReadGameFile(const QString& path, const std::function<bool(QDataStream&)>& reader)
{
    // The file comes into memory in one read and is parsed from there: a
    // load reads millions of small fields and asks the bytes left before
    // every list, which on the file itself cost a trip to the disk's
    // bookkeeping each time.
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
        // A file that could not be read to its end is not handed over in part.
        if (file.error() != QFileDevice::NoError || !file.atEnd())
            return false;
    }
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QDataStream stream(&buffer);
    PrepareGameStream(stream);
    return reader(stream);
}
