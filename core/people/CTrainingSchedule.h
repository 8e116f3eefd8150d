#pragma once

#include <QString>
#include <cstdint>

class QDataStream;

// One of a staff member's training schedules: six focus values, a name and the
// values the training screen sets. It is the club's training plan that the
// training screen edits (CTrainingPlan).
class CTrainingSchedule
{
public:
    static constexpr int kFocusCount = 6;
    static constexpr int kValueCount = 8;
    // The eight values in the order the training screen's sliders set them.
    enum Value : int
    {
        ValuePhysical,
        ValueOffense,
        ValueDefense,
        ValueShooting,
        ValueTechnique,
        ValueTactic,
        ValueGoaliePhysical,
        ValueGoalieTechnique
    };

    uint16_t m_aFocus[kFocusCount] = {};
    int32_t m_iIndex = -1; // position in the owner's schedule vector
    int32_t m_iSecond = -1;
    QString m_sName;
    uint16_t m_aValues[kValueCount] = {};
    int32_t m_iClosing = -1;

    // The file keeps index, second, name, the eight values, the six focus values
    // and the closing int, in that order.
    void Save(QDataStream& out) const;
    void Load(QDataStream& in);

    // How hard the plan works the players: the six skater values and twice each
    // goalie value (a club has far fewer goalies to keep busy).
    int GetIntensityTotal() const;
    // "None", "Very Easy" .. "Extreme Hard" for the total.
    QString GetIntensityText() const;
};

// The training screen's name for the plan it edits.
using CTrainingPlan = CTrainingSchedule;
