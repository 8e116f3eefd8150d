#pragma once

#include "core/database/GameStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <cstdio>
#include <memory>
#include <vector>

// The bytes of a shipped list file: the version, the count, then every
// record's own entry in list order.
template <class Record>
QByteArray ShippedListFile(int version, const std::vector<std::unique_ptr<Record>>& records)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    PrepareGameStream(out);
    out << qint32(version) << qint32(records.size());
    for (const auto& record : records)
        record->Save(out);
    return bytes;
}

// Puts the bytes in place at the path (the old file survives a failed write)
// and reports it; false when the file could not be written.
inline bool WriteShippedFile(const QString& path, const QByteArray& bytes)
{
    const bool written = SaveGameFile(path,
                                      [&bytes](QDataStream& out)
                                      {
                                          out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
                                          return out.status() == QDataStream::Ok;
                                      });
    if (!written)
    {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("Wrote %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
    return true;
}
