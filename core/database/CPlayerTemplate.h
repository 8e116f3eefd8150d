#pragma once

#include <QDataStream>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string_view>

// A named profile of attribute weights (a defenceman, a goaltender, a kind of
// forward). The overall rating divides each attribute's weight by its group's sum.
class CPlayerTemplate
{
public:
    uint16_t m_iValue0 = 0;
    int32_t m_iId = -1;
    QString m_sName; // "Defenceman" or "Goaltender" in it marks the position
    uint16_t m_iWeightX1 = 0;
    uint16_t m_iWeightX2 = 0;
    uint16_t m_iWeightX3 = 0;
    uint16_t m_iWeightX4 = 0;
    uint16_t m_iWeightX5 = 0;
    uint16_t m_iWeightX6 = 0;
    uint16_t m_iWeightAmbition = 0;
    uint16_t m_iWeightX7 = 0;
    uint16_t m_iWeightX8 = 0;
    uint16_t m_iWeightX9 = 10;
    uint16_t m_iWeightAggression = 0;
    uint16_t m_iWeightBravery = 0;
    uint16_t m_iWeightDetermination = 0;
    uint16_t m_iWeightTeamplayer = 0;
    uint16_t m_iWeightLeadership = 0;
    uint16_t m_iWeightTemperament = 0;
    uint16_t m_iWeightX10 = 0;
    uint16_t m_iWeightAcceleration = 0;
    uint16_t m_iWeightAgility = 0;
    uint16_t m_iWeightBalance = 0;
    uint16_t m_iWeightSpeed = 0;
    uint16_t m_iWeightStamina = 0;
    uint16_t m_iWeightStrength = 0;
    uint16_t m_iWeightFighting = 0;
    uint16_t m_iWeightReflexes = 0;
    uint16_t m_iWeightGoalieStamina = 0;
    uint16_t m_iWeightScreening = 0;
    uint16_t m_iWeightGettingOpen = 0;
    uint16_t m_iWeightPassing = 0;
    uint16_t m_iWeightPuckhandling = 0;
    uint16_t m_iWeightShootingAccuracy = 0;
    uint16_t m_iWeightShootingRange = 0;
    uint16_t m_iWeightOffensiveRead = 0;
    uint16_t m_iWeightChecking = 0;
    uint16_t m_iWeightFaceoffs = 0;
    uint16_t m_iWeightHitting = 0;
    uint16_t m_iWeightPositioning = 0;
    uint16_t m_iWeightShotBlocking = 0;
    uint16_t m_iWeightPokechecking = 0;
    uint16_t m_iWeightDefensiveRead = 0;
    uint16_t m_iWeightGPositioning = 0;
    uint16_t m_iWeightGPassing = 0;
    uint16_t m_iWeightGPokecheck = 0;
    uint16_t m_iWeightBlocker = 0;
    uint16_t m_iWeightGlove = 0;
    uint16_t m_iWeightRebound = 0;
    uint16_t m_iWeightRecovery = 0;
    uint16_t m_iWeightGPuckhandling = 0;
    uint16_t m_iWeightLowShots = 0;
    uint16_t m_iWeightMentalToughness = 0;
    uint16_t m_iWeightGSkating = 0;

    // The template's value of a player attribute (an index of CPlayer::Attribute):
    // its weight in the overall rating and the default of a newly made player.
    uint16_t GetAttributeWeight(int attribute) const;
    // The default injury proneness of a newly made player.
    uint16_t GetInjuryPronenessWeight() const { return m_iWeightX1; }

    QString GetName() const { return m_sName; }
    void SetName(const QString& name) { m_sName = name; }
    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }

    // Skaters weigh bravery and temperament; goalies mental toughness and goalie
    // stamina in their place.
    int GetMentalWeightSum(bool skater) const;
    uint16_t GetPhysicalWeightSum() const;
    uint16_t GetOffensiveWeightSum() const;
    uint16_t GetDefensiveWeightSum() const;
    uint16_t GetGoalieWeightSum() const;
    bool IsForwardTemplate() const;
    // The type's name holds the word as written, letter for letter: read
    // straight off its letters, as the coach asks it of every man he puts in
    // his units.
    bool NameHolds(std::u16string_view word) const
    {
        const QStringView name(m_sName);
        return std::u16string_view(name.utf16(), static_cast<size_t>(name.size())).find(word) !=
               std::u16string_view::npos;
    }

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

private:
    // Every weight in the order of the "template.dat" entry; Save and Load walk it.
    template <class Self, class F> static void ForEachStoredWeight(Self& self, F&& f);
};
