#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class QDataStream;

// One infraction the referees of a league can call: its name, class, length in
// the box, the penalty minutes the match engine writes on the scoresheet for it,
// and its chance weights in the three game situations. A database brings its list in "penalties.csv".
class CPenaltyType
{
public:
    int32_t m_iId = -1;                        // position in the league's list
    QString m_sName;                           // "Hooking", "Roughing", ...
    uint16_t m_iClass = 0;                     // 1-6; a call draws among the types of one class
    uint16_t m_iMinutes = 0;                   // 2 minor, 4 double minor, 5 major, 10 misconduct
    bool m_abFlags[3] = {false, false, false}; // the third: a goal against ends it (minors)
    uint16_t m_iCode = 0;                      // penalty minutes on the scoresheet; 9999 for the kind's usual
    double m_adWeights[3] = {0, 0, 0};         // first situation, second, any other

    // The name in the player's language: the shipped infractions are
    // translated, a name of a league's own list stands as it is written.
    QString ShownName() const;

    bool Save(QDataStream& out) const;
    // Replaces the type with the stored one; false, with nothing changed, on a damaged entry.
    bool Load(QDataStream& in);
    static constexpr qint64 kMinStoredBytes = 4 + 4 + 2 + 2 + 3 + 2 + 3 * 8;

    // One line of "penalties.csv": name, class, minutes, scoresheet minutes, three flags (1
    // sets a flag) and three weights, separated by commas. False for a line that
    // does not hold them all.
    bool ParseLine(const QString& line, int id);
    // Every usable line of a "penalties.csv" in order, ids from 0 by line. A line
    // that cannot be read is logged and passed over; an unreadable file gives an
    // empty list and false.
    static bool ReadFile(const QString& path, QList<CPenaltyType>& types);
};
