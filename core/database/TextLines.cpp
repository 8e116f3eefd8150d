/*
 * Reads text one line at a time with a byte cap; ReadFile calls ReadLine until it returns false.
 */
#include "core/database/TextLines.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <vector>

bool TextLines::ReadLine(QIODevice& file, QString& line, qint64 maxBytes)
{
    // One byte past the cap tells a longer line from one that just fits, and one more holds the
    // zero that readLine appends: a cap of 10 gives 12 bytes, at most 11 of them text.
    std::vector<char> buffer(static_cast<size_t>(maxBytes) + 2);
    const qint64 n = file.readLine(buffer.data(), static_cast<qint64>(buffer.size()));
    if (n <= 0)
        return false;
    QByteArray bytes(buffer.data(), static_cast<int>(n));
    bool cut = false;
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    else if (bytes.size() > maxBytes)
    {
        cut = true;
        bytes.truncate(static_cast<int>(maxBytes));
        char rest[4096];
        qint64 m = 0;
        do
            m = file.readLine(rest, sizeof rest);
        while (m > 0 && rest[m - 1] != '\n');
    }
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line = QString::fromUtf8(bytes);
    // The cut can split a multi-byte character, which fromUtf8 turns into a replacement character
    // at the end.
    if (cut && line.endsWith(QChar::ReplacementCharacter))
        line.chop(1);
    return true;
}

QStringList TextLines::ReadFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QString line;
    while (ReadLine(file, line, maxBytes))
        lines.append(line);
    return lines;
}
