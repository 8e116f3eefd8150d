#pragma once

#include <QString>

class QDataStream;

// One name of the name pool; persons refer to their names by pool index.
class CNamePoolEntry
{
public:
    QString m_sName;
    // The name list (a language or country of names) 0..69; 69 holds names added during play.
    int m_iNameList = 0;
    // The entry's position in the pool; persons store this number.
    int m_iIndex = -1;
    // Weight of the entry in random draws.
    qint16 m_iFrequency = 1;
    bool m_bFirstName = false;
    bool m_bNickName = false;
    // Never picked by a random draw.
    bool m_bNoDraw = false;

    // A last name is an entry that is neither a first name nor a nickname.
    bool IsLastName() const { return !m_bFirstName && !m_bNickName; }

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
};
