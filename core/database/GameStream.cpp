#include "core/database/GameStream.h"

#include "core/database/GameFileBuffer.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/Log.h"

#include <QFile>
#include <QSaveFile>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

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
} // namespace GameStreamFileLocal

void SetGameFileWriteFault(const QString& fileName)
{
    GameStreamFileLocal::WriteFault() = fileName;
}

bool SerializeGameFile(const QString& name, const std::function<bool(QDataStream&)>& writer,
                       QByteArray& bytes, qsizetype expected)
{
    bytes.clear();
    // A save writes millions of small fields: into memory they cost a copy
    // each, where a file would take every one through its write buffer.
    GameFileBuffer buffer(expected, KeptRecordBytes::TakeSpareBlock(name));
    QDataStream stream(&buffer);
    PrepareGameStream(stream);
    const QString& fault = GameStreamFileLocal::WriteFault();
    if (!fault.isEmpty() && name.section(QLatin1Char('/'), -1) == fault)
        stream.setStatus(QDataStream::WriteFailed);
    if (!writer(stream) || stream.status() != QDataStream::Ok)
    {
        LogLine(QStringLiteral("SaveGameFile - writing %1 failed ").arg(name));
        KeptRecordBytes::FileDone(bytes);
        return false;
    }
    bytes = buffer.TakeBytes(true);
    KeptRecordBytes::KeepSpareBlock(name, bytes);
    KeptRecordBytes::FileDone(bytes);
    return true;
}

bool WriteGameFileBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        LogLine(QStringLiteral("SaveGameFile - cannot write %1 -> %2 ").arg(path, file.errorString()));
        return false;
    }
    if (file.write(bytes) != bytes.size())
    {
        file.cancelWriting();
        LogLine(QStringLiteral("SaveGameFile - writing %1 failed -> %2 ").arg(path, file.errorString()));
        return false;
    }
    if (!file.commit())
    {
        LogLine(QStringLiteral("SaveGameFile - cannot replace %1 -> %2 ").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool WriteFolderFiles(const QList<std::pair<QString, QByteArray>>& files, QString& failed)
{
    failed.clear();
    std::vector<std::unique_ptr<QFile>> open;
    open.reserve(static_cast<size_t>(files.size()));
    for (const auto& [path, bytes] : files)
    {
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
            file->write(bytes) != bytes.size())
        {
            LogLine(QStringLiteral("SaveGameFile - writing %1 failed -> %2 ").arg(path, file->errorString()));
            failed = path;
            return false;
        }
        open.push_back(std::move(file));
    }
    // The waits for the disk overlap: the system gathers them into few commits.
    std::vector<int> synced(open.size(), 0);
    {
        std::vector<std::thread> waits;
        waits.reserve(open.size());
        for (size_t i = 0; i < open.size(); ++i)
            waits.emplace_back([&synced, &open, i] { synced[i] = ::fdatasync(open[i]->handle()); });
        for (std::thread& wait : waits)
            wait.join();
    }
    for (size_t i = 0; i < open.size(); ++i)
    {
        open[i]->close();
        if (synced[i] != 0 || open[i]->error() != QFileDevice::NoError)
        {
            LogLine(QStringLiteral("SaveGameFile - %1 did not reach the disk ").arg(open[i]->fileName()));
            failed = open[i]->fileName();
            return false;
        }
    }
    return true;
}

bool SaveGameFile(const QString& path, const std::function<bool(QDataStream&)>& writer)
{
    QByteArray bytes;
    return SerializeGameFile(path, writer, bytes) && WriteGameFileBytes(path, bytes);
}

bool ReadGameFile(const QString& path, const std::function<bool(QDataStream&)>& reader)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    PrepareGameStream(stream);
    return reader(stream);
}
