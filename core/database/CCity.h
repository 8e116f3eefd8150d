#pragma once

#include <QDataStream>
#include <QString>
#include <cstdint>

// A city: the home of a club and the birthplace of a person. Its population is
// its weight when the world picks somewhere for someone to come from.
class CCity
{
public:
    // No city on earth comes near it; a stored population outside 0..this is
    // damage, and the entry is refused.
    static constexpr int32_t kMaxPopulation = 100000000;

    int32_t m_iId = -1;
    int32_t m_iStateId = -1; // -1 none
    QString m_sName;
    QString m_sText2;
    int32_t m_iPopulation = 0;
    double m_dReal1 = 0.0;
    double m_dReal2 = 0.0;

    int GetStateId() const { return m_iStateId; }
    int GetPopulation() const { return m_iPopulation; }
    const QString& GetName() const { return m_sName; }
    // The nation of the city's state; -1 when the state is missing.
    int GetNationId() const;
    // "City, ST".
    QString GetPlaceName() const;
    // "City, ST, NAT".
    QString GetFullPlaceName() const;

    bool Save(QDataStream& out) const;
    // Every field is read; false for a short entry or a population out of range.
    bool Load(QDataStream& in);
};
