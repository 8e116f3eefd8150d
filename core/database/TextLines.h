#pragma once
// The game's small text files (name lists, hints, button styles, presets,
// message texts) are read a line at a time with a cap on a line's length: a
// longer line is cut at the cap and the rest of it is skipped without being
// read into memory, so a damaged file costs time in proportion to its size and
// never more memory than the cap.
#include <QString>
#include <QStringList>

class QIODevice;

namespace TextLines
{
// The next line of `file` without its line end, cut to `maxBytes` bytes of
// UTF-8 (a character split by the cut is dropped). False at the end of the file.
bool ReadLine(QIODevice& file, QString& line, qint64 maxBytes);

// Every line of the text file at `path`, each cut to `maxBytes`; empty when the
// file cannot be read.
QStringList ReadFile(const QString& path, qint64 maxBytes);
} // namespace TextLines
