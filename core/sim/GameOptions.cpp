/*
 * Reads and writes game options as plain doubles, whichever record and field type stands behind
 * them. One switch maps each option to its field and hands that field to a callable, so reading
 * and writing share the same mapping. The aging speed is the exception: callers see an index from
 * 0 to 4, while the world stores a speed from which the index is worked out.
 */
#include "core/sim/GameOptions.h"

#include "core/league/CHallOfFame.h"
#include "core/world/CWorld.h"

#include <type_traits>

namespace GameOptionsLocal
{
using GameOptions::Option;

// Hands the option's field to `use`; false when its record is missing.
template <class World, class Hall, class Use> bool WithField(World* w, Hall* h, Option option, Use&& use)
{
    // World and Hall are deduced with their constness, so the same switch gives read-only fields
    // to Value and writable ones to Set. In each case a null record stops before `use` is called;
    // otherwise the comma expression yields true, whatever `use` returns. A new option needs its
    // case here.
    switch (option)
    {
    case Option::HofInductionType:
        return h && (use(h->m_iInductionType), true);
    case Option::HofYearsRetired:
        return h && (use(h->m_iYearsRetired), true);
    case Option::HofMinCriteria:
        return h && (use(h->m_iMinimumCriteria), true);
    case Option::HofGoalieGames:
        return h && (use(h->m_iGoalieGames), true);
    case Option::HofGoalieWins:
        return h && (use(h->m_iGoalieWins), true);
    case Option::HofGoalieShutouts:
        return h && (use(h->m_iGoalieShutouts), true);
    case Option::HofGoalieSavePercentage:
        return h && (use(h->m_dGoalieSavePercentage), true);
    case Option::HofDefenceGames:
        return h && (use(h->m_iDefenceGames), true);
    case Option::HofDefencePoints:
        return h && (use(h->m_iDefencePoints), true);
    case Option::HofDefenceGoals:
        return h && (use(h->m_iDefenceGoals), true);
    case Option::HofDefencePlusMinus:
        return h && (use(h->m_iDefencePlusMinus), true);
    case Option::HofForwardPoints:
        return h && (use(h->m_iForwardPoints), true);
    case Option::HofForwardGoals:
        return h && (use(h->m_iForwardGoals), true);
    case Option::HofForwardAssists:
        return h && (use(h->m_iForwardAssists), true);
    case Option::HofForwardPlusMinus:
        return h && (use(h->m_iForwardPlusMinus), true);
    case Option::InjuriesEnabled:
        return w && (use(w->m_bInjuriesEnabled), true);
    case Option::InjuryFrequency:
        return w && (use(w->m_dInjuryFrequency), true);
    case Option::TrainingInjuryFrequency:
        return w && (use(w->m_dTrainingInjuryFrequency), true);
    case Option::DevelopmentEnabled:
        return w && (use(w->m_bDevelopmentEnabled), true);
    case Option::PlayerPeakAge:
        return w && (use(w->m_iPlayerPeakAge), true);
    case Option::PhysicalPeakAge:
        return w && (use(w->m_iPhysicalPeakAge), true);
    case Option::AgingSpeed:
        return w && (use(w->m_iAgingSpeed), true);
    case Option::Autosave:
        return w && (use(w->m_iAutosave), true);
    case Option::BlindMode:
        return w && (use(w->m_bBlindMode), true);
    }
    return false;
}
} // namespace GameOptionsLocal

namespace GameOptions
{
double Value(const CWorld* world, const CHallOfFame* hall, Option option)
{
    double value = 0.0;
    // The result is not looked at: when the record is missing, the value stays 0.0.
    GameOptionsLocal::WithField(world, hall, option, [&value](const auto& field) { value = double(field); });
    return option == Option::AgingSpeed && world ? double(AgingSpeedIndex(world->m_iAgingSpeed)) : value;
}

void Set(CWorld* world, CHallOfFame* hall, Option option, double value)
{
    // The index must become a speed before the general write below: an index of 2 is stored as 40.
    if (option == Option::AgingSpeed)
        value = AgingSpeedForIndex(static_cast<int>(value));
    // The cast follows the field's own type: 2.9 becomes 2 in a whole-number field, and anything
    // but zero turns a flag on.
    GameOptionsLocal::WithField(world, hall, option,
                                [value](auto& field)
                                { field = static_cast<std::remove_reference_t<decltype(field)>>(value); });
}

uint16_t AgingSpeedForIndex(int index)
{
    switch (index)
    {
    case 0:
        return 30;
    case 1:
        return 35;
    case 2:
        return 40;
    case 3:
        return 45;
    // Takes index 4 and also every index outside the table, negative ones included.
    default:
        return 50;
    }
}

// The counterpart of AgingSpeedForIndex. A speed between two steps counts as the higher one: 33
// gives index 1, which would be written back as 35. Anything above 45 gives 4.
int AgingSpeedIndex(uint16_t speed)
{
    if (speed <= 30)
        return 0;
    if (speed <= 35)
        return 1;
    if (speed <= 40)
        return 2;
    if (speed <= 45)
        return 3;
    return 4;
}
} // namespace GameOptions
