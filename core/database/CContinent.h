#pragma once

#include <QDataStream>
#include <QString>
#include <cstdint>

// A continent of the game world. Rules elsewhere compare its name with fixed
// names such as "Europe" and "North America".
class CContinent
{
public:
    uint16_t m_iId = 0; // compared with a nation's m_iContinentId
    QString m_sName;
    QString m_sText2;
    QString m_sText3;
    int32_t m_iValue = 0;

    const QString& GetName() const { return m_sName; }

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
};
