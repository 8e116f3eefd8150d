#pragma once

#include <QDataStream>
#include <QString>
#include <cstdint>

// The building a club plays in. Its capacity and quality drive the attendance.
class CArena
{
public:
    int32_t m_iCapacity = 0;
    uint16_t m_iLuxuryBoxes = 0;
    uint16_t m_iId = 0; // index in the arena list, set by the creator
    QString m_sName;
    uint16_t m_iQuality = 0; // 0..5

    uint16_t GetId() const { return m_iId; }
    void SetId(uint16_t id) { m_iId = id; }
    const QString& GetName() const { return m_sName; }
    void SetName(const QString& name) { m_sName = name; }
    int GetCapacity() const { return m_iCapacity; }
    void SetCapacity(int capacity) { m_iCapacity = capacity; }
    uint16_t GetLuxuryBoxes() const { return m_iLuxuryBoxes; }
    void SetLuxuryBoxes(uint16_t boxes) { m_iLuxuryBoxes = boxes; }
    uint16_t GetQuality() const { return m_iQuality; }
    void SetQuality(uint16_t quality) { m_iQuality = quality; }

    // "Very Poor" .. "Excellent"; "-" for a quality out of range.
    QString GetQualityText() const;
    // How the arena lifts or lowers the crowd; 0.0 for a quality out of range.
    double GetAttendanceFactor() const;

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
};
