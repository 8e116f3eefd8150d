#pragma once

#include <QDataStream>
#include <QList>
#include <QString>
#include <cstdint>

class CCity;
class CContinent;
class CNation;
class CState;

// A named group of nations and states ("IIHF Members", "Canada", "Western
// Canada"...): the world set-up, the draft, scouting and the generators use it to
// say "somewhere in this area". Whole nations and single states both count.
class CRegion
{
public:
    bool m_bPrimary = false; // one of the regions a new game creates as the world's partition
    QList<uint16_t> m_lRegionsA;
    QList<uint16_t> m_lRegionsB;
    QList<uint16_t> m_lRegionsC;
    int32_t m_iId = -1;
    QString m_sName;
    QList<CNation*> m_lNations; // not owned
    QList<CState*> m_lStates;   // not owned

    const QString& GetName() const { return m_sName; }
    void SetName(const QString& name) { m_sName = name; }
    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    void AddNation(CNation* nation) { m_lNations.append(nation); }
    void AddState(CState* state) { m_lStates.append(state); }
    CNation* GetNation(uint16_t i) const { return i < m_lNations.size() ? m_lNations.at(i) : nullptr; }
    int GetNationCount() const { return m_lNations.size(); }
    CState* GetState(uint16_t i) const { return i < m_lStates.size() ? m_lStates.at(i) : nullptr; }
    int GetStateCount() const { return m_lStates.size(); }

    // The first region of the world's list with this name; null when none.
    static CRegion* FindByName(const QString& name);
    // The hockey world's member nations, "IIHF Members": the generators draw
    // from it the nation of a man made without a club and a second passport.
    static constexpr const char* kMembersName = "IIHF Members";
    static CRegion* Members() { return FindByName(QLatin1String(kMembersName)); }

    int GetListIndex() const;
    CContinent* GetContinent() const;
    bool ContainsNation(const CNation* nation) const;
    bool ContainsNationIndex(int i) const;
    bool ContainsState(const CState* state) const;
    bool ContainsCity(const CCity* city) const;
    bool Overlaps(const CRegion* other) const;

    // Weighted picks over the world lists; -1 when nothing is picked.
    int PickRandomNation(bool useFactor) const;
    int PickRandomStrongNation(double x) const;
    int PickRandomCity() const;

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
};
