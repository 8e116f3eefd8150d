#pragma once

#include <QDataStream>
#include <QList>
#include <QString>
#include <cstdint>

class CRegion;

// A state or province of a nation.
class CState
{
public:
    QList<int32_t> m_lValues;
    int32_t m_iValue2 = 0;
    int32_t m_iId = -1;
    int32_t m_iNationId = -1; // -1 none
    QString m_sName;
    QString m_sAbbreviation; // the second part of a place text
    int32_t m_iValue1 = 0;

    int GetNationId() const { return m_iNationId; }
    const QString& GetName() const { return m_sName; }
    const QString& GetAbbreviation() const { return m_sAbbreviation; }

    // A primary region that holds the state, one draw; null when none does.
    CRegion* PickRandomRegion() const;

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
};
