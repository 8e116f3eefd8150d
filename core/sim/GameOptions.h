#pragma once

#include <cstdint>

class CHallOfFame;
class CWorld;

// The game's options as its settings page edits them: the hall of fame's
// induction, the injuries, the players' development and aging, the autosave
// and the blind mode. The page reads and saves each option through here, with
// the value its box holds (a choice's index, a number, 0 or 1).
namespace GameOptions
{
enum class Option
{
    HofInductionType,
    HofYearsRetired,
    HofMinCriteria,
    HofGoalieGames,
    HofGoalieWins,
    HofGoalieShutouts,
    HofGoalieSavePercentage,
    HofDefenceGames,
    HofDefencePoints,
    HofDefenceGoals,
    HofDefencePlusMinus,
    HofForwardPoints,
    HofForwardGoals,
    HofForwardAssists,
    HofForwardPlusMinus,
    InjuriesEnabled,
    InjuryFrequency,
    TrainingInjuryFrequency,
    DevelopmentEnabled,
    PlayerPeakAge,
    PhysicalPeakAge,
    AgingSpeed, // the index of the speed: very slow 0 ... very fast 4
    Autosave,
    BlindMode,
};

// The option's value as its box shows it; 0 without its record (the world, or
// the hall of fame for the hall's options).
double Value(const CWorld* world, const CHallOfFame* hall, Option option);
// The option saved from its box's value; nothing without its record.
void Set(CWorld* world, CHallOfFame* hall, Option option, double value);

// The aging speeds offered, slowest first: the speed of a choice and the
// choice of a stored speed (a speed between two choices reads as the faster).
uint16_t AgingSpeedForIndex(int index);
int AgingSpeedIndex(uint16_t speed);
} // namespace GameOptions
