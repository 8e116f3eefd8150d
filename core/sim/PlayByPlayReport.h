#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The play-by-play a game played live keeps in its report lines: a time line
// (the game second followed by ";") before the text lines of that moment.
// Simulated games keep none.
namespace PlayByPlayReport
{
// "754;" for the game's 754th second.
QString TimeLine(int gameSecond);
// Adds one moment of the game: its time line and its lines; nothing when
// the moment has no line.
void AppendMoment(QStringList& report, int gameSecond, const QStringList& lines);

// One shown row: the time of the moment ("12:34") on its first line only.
struct Row
{
    QString time;
    QString text;
};
// A time line gives its time to the next text line only; a second time
// line before any text replaces the first; a time that is no number is 0.
QList<Row> Read(const QStringList& report);
} // namespace PlayByPlayReport
