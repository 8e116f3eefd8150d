#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// A record file of an older version, frozen under tests/data by tools/old_files:
// the kind's folder ("players", "staff", "teams", "leagues", "rules",
// "tactic_templates") and the version. Its one entry is the record the table in
// FrozenFilesTest describes.
inline QByteArray FrozenFile(const char* kind, int version)
{
    QFile file(
        QStringLiteral(RIMEHOLT_SOURCE_DIR "/tests/data/%1/v%2.dat").arg(QLatin1String(kind)).arg(version));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "no frozen file " << file.fileName().toStdString();
    return file.readAll();
}
