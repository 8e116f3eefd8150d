#pragma once

#include <QDataStream>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>

class CCity;

// A nation of the game world. Besides its data it says how strong its hockey is
// (the strength table) and picks birthplaces among its cities by population.
class CNation
{
public:
    static constexpr int kStrengthCount = 16;
    // The strength table holds fractions; a stored value beyond this is damage.
    static constexpr double kMaxStrength = 1e6;

    QList<int32_t> m_lValues;
    int32_t m_iValue = 0;
    int32_t m_iCityWeightTotal = 0; // sum of the populations of m_lCities
    QList<CCity*> m_lCities;        // not owned; every city whose state belongs to the nation
    int32_t m_iId = -1;
    uint16_t m_iContinentId = 0;
    QString m_sName;
    QString m_sAbbreviation; // names the flag picture as well
    QString m_sText3;
    QImage m_pFlag;
    int32_t m_iPopulation = 0; // weight of the nation in a region's pick
    // T0..T15. T1..T9 give the strength level, T5 is the nation's factor in a
    // region's weighted pick and T9 the bar of a strong nation.
    double m_dStrength[kStrengthCount] = {};

    QString GetAbbreviation() const { return m_sAbbreviation; }
    const QString& GetName() const { return m_sName; }
    // The name in the player's language: the shipped world's nations are
    // translated, a nation the player named himself stands as written. The
    // name of GetName() stays the nation's key in the world's files.
    QString ShownName() const;
    QImage GetFlag() const { return m_pFlag; }
    int GetPopulation() const { return m_iPopulation; }
    uint16_t GetContinentId() const { return m_iContinentId; }

    // Loads "database/nation_flags/<abbreviation>.png" below the user's data folder.
    bool LoadFlag(const QString& userDataFolder);
    // The flag's file name inside "nation_flags": the abbreviation in lower case
    // with ".png", made safe as a file name.
    QString FlagFileName() const;
    // Some active, fully managed league plays in this nation.
    bool HasManagedLeague() const;
    // The nation brings up hockey players: its talent table weighs some level.
    bool HasTalent() const;
    // 1 (weakest) .. 10: how far the fraction x reaches into the strength table.
    int GetStrengthLevel(double x) const;
    // A city id weighted by population; -1 when the nation has no city.
    int PickRandomCity() const;
    // Index of the first nation of the list with this id; -1 when none.
    int GetListIndex() const;
    // The weight total of a city list: summed in 64 bits and held at the largest
    // value the 32-bit total can keep.
    static int32_t SumCityPopulations(const QList<CCity*>& cities);

    bool Save(QDataStream& out) const;
    // Every field is read; false for a short entry, a negative population or
    // weight total, or a strength value that is no sane number.
    bool Load(QDataStream& in);
};
