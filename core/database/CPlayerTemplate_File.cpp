/*
 * Stores a template as its name followed by 52 unlabelled 16-bit weights, 104 bytes in all, and
 * restores it the same way. The id is not in the record, so Load leaves m_iId as it was.
 */
#include "core/database/CPlayerTemplate.h"

#include "core/database/GameStream.h"

// The stored order of the weights; it is not the order of the fields (the first
// block runs X3, X2, X1), so save and load share this one list.
template <class Self, class F> void CPlayerTemplate::ForEachStoredWeight(Self& t, F&& f)
{
    // Moving, adding or dropping an entry shifts every later value in files already written. The
    // list holds pointers, so f receives the field itself; called from Save, Self is const and the
    // pointers are too, which lets one list serve both directions.
    for (auto* w :
         {&t.m_iWeightX3, &t.m_iWeightX2, &t.m_iWeightX1, &t.m_iWeightX4, &t.m_iWeightX5, &t.m_iWeightX10,
          &t.m_iWeightLeadership, &t.m_iWeightX6, &t.m_iWeightAmbition, &t.m_iWeightX7, &t.m_iWeightX8,
          &t.m_iWeightTemperament, &t.m_iWeightAggression, &t.m_iWeightBravery, &t.m_iWeightDetermination,
          &t.m_iWeightTeamplayer, &t.m_iWeightX9,
          // physical
          &t.m_iWeightAcceleration, &t.m_iWeightAgility, &t.m_iWeightBalance, &t.m_iWeightSpeed,
          &t.m_iWeightStamina, &t.m_iWeightStrength, &t.m_iWeightFighting, &t.m_iWeightReflexes,
          &t.m_iWeightGoalieStamina,
          // defensive
          &t.m_iWeightChecking, &t.m_iWeightFaceoffs, &t.m_iWeightHitting, &t.m_iWeightPositioning,
          &t.m_iWeightShotBlocking, &t.m_iWeightPokechecking, &t.m_iWeightDefensiveRead,
          // offensive
          &t.m_iWeightPuckhandling, &t.m_iWeightScreening, &t.m_iWeightPassing, &t.m_iWeightGettingOpen,
          &t.m_iWeightShootingAccuracy, &t.m_iWeightShootingRange, &t.m_iWeightOffensiveRead,
          // goalie
          &t.m_iWeightBlocker, &t.m_iWeightGlove, &t.m_iWeightGPassing, &t.m_iWeightGPokecheck,
          &t.m_iWeightGPositioning, &t.m_iWeightRebound, &t.m_iWeightRecovery, &t.m_iWeightGPuckhandling,
          &t.m_iWeightLowShots, &t.m_iWeightMentalToughness, &t.m_iWeightGSkating, &t.m_iValue0})
        f(*w);
}

bool CPlayerTemplate::Save(QDataStream& out) const
{
    out << m_sName;
    ForEachStoredWeight(*this, [&out](const uint16_t& w) { out << w; });
    return StreamOk(out);
}

bool CPlayerTemplate::Load(QDataStream& in)
{
    in >> m_sName;
    // Values go straight into the fields, so a stream that ends midway leaves this template partly
    // overwritten.
    ForEachStoredWeight(*this, [&in](uint16_t& w) { in >> w; });
    return StreamOk(in);
}
