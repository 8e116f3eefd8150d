/*
 * Sorts the player table when a header column is chosen, then rebuilds its rows. A constant table
 * maps each sortable pair of view and column to two comparators, one for each direction of the
 * header's sort indicator. The slot at the end empties the widget, has the statistics totals
 * summed onto the players, builds the sort context, orders m_PlayerList, remembers the choice and
 * refills the rows. The order of those steps matters: the totals live on the player objects and
 * are read during the sort, so they have to be finished before it starts.
 */
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PersonSortKeys.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "ui/tables/ListScope.h"
#include "ui/tables/ColumnKeys.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QHeaderView>
#include <algorithm>
#include <iterator>

namespace PlayerTableSortLocal
{
using PlayerColumnKey = ColumnKey<PlayerComparator>;
// Short names for the two row macros, used only to build kColumnKeys and undefined right after it.
// A row gives the view, the column, the comparator for the ascending indicator and then the one
// for the descending indicator. The first comparator is therefore not always an Asc one: view 0,
// column 5 lists ComparePlayerHappinessDesc first, so the ascending indicator puts the greatest
// happiness on top. Swapping the two in a row turns that column around.
#define PLAYER_KEY RIMEHOLT_RECORD_COLUMN
// Used for the last name and age columns, whose comparators are the ComparePerson ones; the other
// rows go through PLAYER_KEY. A new row has to use the macro that matches the family of its
// comparators.
#define PERSON_KEY RIMEHOLT_PERSON_COLUMN

// Under the ascending indicator names, positions, nations, ages, contracts,
// drafts, training, fitness and attributes run smallest first; ability,
// potential, happiness, statistics and injuries greatest first. View 0's cap
// column depends on the league and is chosen in the slot.
const PlayerColumnKey kColumnKeys[] = {
    PLAYER_KEY(0, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(0, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(0, 4, ComparePlayerNationAsc, ComparePlayerNationDesc),
    PLAYER_KEY(0, 5, ComparePlayerHappinessDesc, ComparePlayerHappinessAsc),
    PERSON_KEY(0, 6, ComparePersonAgeAsc, ComparePersonAgeDesc),
    PLAYER_KEY(0, 7, ComparePlayerFitnessAsc, ComparePlayerFitnessDesc),
    PLAYER_KEY(0, 8, ComparePlayerJerseyAsc, ComparePlayerJerseyDesc),
    PLAYER_KEY(0, 9, ComparePlayerTrainingFocusAsc, ComparePlayerTrainingFocusDesc),
    PLAYER_KEY(0, 10, ComparePlayerContractTeamAbbrAsc, ComparePlayerContractTeamAbbrDesc),
    PLAYER_KEY(0, 11, ComparePlayerContractLengthAsc, ComparePlayerContractLengthDesc),
    PLAYER_KEY(0, 13, ComparePlayerWaiverEligibleAsc, ComparePlayerWaiverEligibleDesc),
    PLAYER_KEY(0, 14, ComparePlayerScoutedAbilityDesc, ComparePlayerScoutedAbilityAsc),
    PLAYER_KEY(0, 15, ComparePlayerScoutedPotentialDesc, ComparePlayerScoutedPotentialAsc),
    PLAYER_KEY(2, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(2, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(2, 3, ComparePlayerInjuryDaysDesc, ComparePlayerInjuryDaysAsc),
    PLAYER_KEY(2, 4, ComparePlayerDayToDayDesc, ComparePlayerDayToDayAsc),
    PLAYER_KEY(2, 5, ComparePlayerInjuryNameDesc, ComparePlayerInjuryNameAsc),
    PLAYER_KEY(2, 6, ComparePlayerInjuryBodyPartDesc, ComparePlayerInjuryBodyPartAsc),
    PLAYER_KEY(2, 7, ComparePlayerInjuryMinDaysDesc, ComparePlayerInjuryMinDaysAsc),
    PLAYER_KEY(2, 8, ComparePlayerInjuryMaxDaysDesc, ComparePlayerInjuryMaxDaysAsc),
    PLAYER_KEY(3, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(3, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(3, 3, ComparePlayerScoutedSkatingAsc, ComparePlayerScoutedSkatingDesc),
    PLAYER_KEY(3, 4, ComparePlayerScoutedShootingAsc, ComparePlayerScoutedShootingDesc),
    PLAYER_KEY(3, 5, ComparePlayerScoutedPuckhandlingAsc, ComparePlayerScoutedPuckhandlingDesc),
    PLAYER_KEY(3, 6, ComparePlayerScoutedPlaymakingAsc, ComparePlayerScoutedPlaymakingDesc),
    PLAYER_KEY(3, 7, ComparePlayerScoutedDefendingAsc, ComparePlayerScoutedDefendingDesc),
    PLAYER_KEY(3, 8, ComparePlayerScoutedFaceoffsAsc, ComparePlayerScoutedFaceoffsDesc),
    PLAYER_KEY(3, 9, ComparePlayerScoutedPhysicalityAsc, ComparePlayerScoutedPhysicalityDesc),
    PLAYER_KEY(3, 10, ComparePlayerScoutedFightingAsc, ComparePlayerScoutedFightingDesc),
    PLAYER_KEY(3, 11, ComparePlayerScoutedConditioningAsc, ComparePlayerScoutedConditioningDesc),
    PLAYER_KEY(3, 12, ComparePlayerScoutedCharacterAsc, ComparePlayerScoutedCharacterDesc),
    PLAYER_KEY(3, 13, ComparePlayerScoutedHockeySenseAsc, ComparePlayerScoutedHockeySenseDesc),
    PLAYER_KEY(4, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(4, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(4, 3, ComparePlayerScoutedGoalieSkatingAsc, ComparePlayerScoutedGoalieSkatingDesc),
    PLAYER_KEY(4, 4, ComparePlayerScoutedGoalieTechniqueAsc, ComparePlayerScoutedGoalieTechniqueDesc),
    PLAYER_KEY(4, 5, ComparePlayerScoutedGoaliePositioningAsc, ComparePlayerScoutedGoaliePositioningDesc),
    PLAYER_KEY(4, 6, ComparePlayerScoutedReflexesAsc, ComparePlayerScoutedReflexesDesc),
    PLAYER_KEY(4, 7, ComparePlayerScoutedReboundAsc, ComparePlayerScoutedReboundDesc),
    PLAYER_KEY(4, 8, ComparePlayerScoutedHighShotsAsc, ComparePlayerScoutedHighShotsDesc),
    PLAYER_KEY(4, 9, ComparePlayerScoutedLowShotsAsc, ComparePlayerScoutedLowShotsDesc),
    PLAYER_KEY(4, 10, ComparePlayerScoutedGoalieConditioningAsc, ComparePlayerScoutedGoalieConditioningDesc),
    PLAYER_KEY(4, 11, ComparePlayerScoutedGoalieCharacterAsc, ComparePlayerScoutedGoalieCharacterDesc),
    PLAYER_KEY(5, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(5, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(5, 3, ComparePlayerScoutedAggressionAsc, ComparePlayerScoutedAggressionDesc),
    PLAYER_KEY(5, 4, ComparePlayerScoutedBraveryAsc, ComparePlayerScoutedBraveryDesc),
    PLAYER_KEY(5, 5, ComparePlayerScoutedDeterminationAsc, ComparePlayerScoutedDeterminationDesc),
    PLAYER_KEY(5, 6, ComparePlayerScoutedTeamplayerAsc, ComparePlayerScoutedTeamplayerDesc),
    PLAYER_KEY(5, 7, ComparePlayerScoutedLeadershipAsc, ComparePlayerScoutedLeadershipDesc),
    PLAYER_KEY(5, 8, ComparePlayerScoutedTemperamentAsc, ComparePlayerScoutedTemperamentDesc),
    PLAYER_KEY(5, 9, ComparePlayerScoutedCoachabilityAsc, ComparePlayerScoutedCoachabilityDesc),
    PLAYER_KEY(5, 10, ComparePlayerScoutedMentalToughnessAsc, ComparePlayerScoutedMentalToughnessDesc),
    PLAYER_KEY(5, 11, ComparePlayerScoutedGoalieStaminaAsc, ComparePlayerScoutedGoalieStaminaDesc),
    PLAYER_KEY(6, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(6, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(6, 3, ComparePlayerScoutedAccelerationAsc, ComparePlayerScoutedAccelerationDesc),
    PLAYER_KEY(6, 4, ComparePlayerScoutedAgilityAsc, ComparePlayerScoutedAgilityDesc),
    PLAYER_KEY(6, 5, ComparePlayerScoutedBalanceAsc, ComparePlayerScoutedBalanceDesc),
    PLAYER_KEY(6, 6, ComparePlayerScoutedSpeedAsc, ComparePlayerScoutedSpeedDesc),
    PLAYER_KEY(6, 7, ComparePlayerScoutedStaminaAsc, ComparePlayerScoutedStaminaDesc),
    PLAYER_KEY(6, 8, ComparePlayerScoutedStrengthAsc, ComparePlayerScoutedStrengthDesc),
    PLAYER_KEY(6, 9, ComparePlayerScoutedFightingAsc, ComparePlayerScoutedFightingDesc),
    PLAYER_KEY(7, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(7, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(7, 3, ComparePlayerScoutedScreeningAsc, ComparePlayerScoutedScreeningDesc),
    PLAYER_KEY(7, 4, ComparePlayerScoutedGettingOpenAsc, ComparePlayerScoutedGettingOpenDesc),
    PLAYER_KEY(7, 5, ComparePlayerScoutedPassingAsc, ComparePlayerScoutedPassingDesc),
    PLAYER_KEY(7, 6, ComparePlayerScoutedPuckhandlingAsc, ComparePlayerScoutedPuckhandlingDesc),
    PLAYER_KEY(7, 7, ComparePlayerScoutedShootingAccuracyAsc, ComparePlayerScoutedShootingAccuracyDesc),
    PLAYER_KEY(7, 8, ComparePlayerScoutedShootingRangeAsc, ComparePlayerScoutedShootingRangeDesc),
    PLAYER_KEY(7, 9, ComparePlayerScoutedOffensiveReadAsc, ComparePlayerScoutedOffensiveReadDesc),
    PLAYER_KEY(8, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(8, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(8, 3, ComparePlayerScoutedCheckingAsc, ComparePlayerScoutedCheckingDesc),
    PLAYER_KEY(8, 4, ComparePlayerScoutedFaceoffsAsc, ComparePlayerScoutedFaceoffsDesc),
    PLAYER_KEY(8, 5, ComparePlayerScoutedHittingAsc, ComparePlayerScoutedHittingDesc),
    PLAYER_KEY(8, 6, ComparePlayerScoutedPositioningAsc, ComparePlayerScoutedPositioningDesc),
    PLAYER_KEY(8, 7, ComparePlayerScoutedShotBlockingAsc, ComparePlayerScoutedShotBlockingDesc),
    PLAYER_KEY(8, 8, ComparePlayerScoutedPokecheckingAsc, ComparePlayerScoutedPokecheckingDesc),
    PLAYER_KEY(8, 9, ComparePlayerScoutedDefensiveReadAsc, ComparePlayerScoutedDefensiveReadDesc),
    PLAYER_KEY(9, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(9, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(9, 3, ComparePlayerScoutedGoaliePositioningAsc, ComparePlayerScoutedGoaliePositioningDesc),
    PLAYER_KEY(9, 4, ComparePlayerScoutedGoaliePassingAsc, ComparePlayerScoutedGoaliePassingDesc),
    PLAYER_KEY(9, 5, ComparePlayerScoutedGoaliePokecheckAsc, ComparePlayerScoutedGoaliePokecheckDesc),
    PLAYER_KEY(9, 6, ComparePlayerScoutedBlockerAsc, ComparePlayerScoutedBlockerDesc),
    PLAYER_KEY(9, 7, ComparePlayerScoutedGloveAsc, ComparePlayerScoutedGloveDesc),
    PLAYER_KEY(9, 8, ComparePlayerScoutedGoalieReboundAsc, ComparePlayerScoutedGoalieReboundDesc),
    PLAYER_KEY(9, 9, ComparePlayerScoutedRecoveryAsc, ComparePlayerScoutedRecoveryDesc),
    PLAYER_KEY(9, 10, ComparePlayerScoutedGoaliePuckhandlingAsc, ComparePlayerScoutedGoaliePuckhandlingDesc),
    PLAYER_KEY(9, 11, ComparePlayerScoutedGoalieLowShotsAsc, ComparePlayerScoutedGoalieLowShotsDesc),
    PLAYER_KEY(9, 12, ComparePlayerScoutedGoalieSkatingAsc, ComparePlayerScoutedGoalieSkatingDesc),
    PLAYER_KEY(9, 13, ComparePlayerScoutedReflexesAsc, ComparePlayerScoutedReflexesDesc),
    PLAYER_KEY(10, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(10, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(10, 3, ComparePlayerGamesPlayedDesc, ComparePlayerGamesPlayedAsc),
    PLAYER_KEY(10, 4, ComparePlayerGoalsDesc, ComparePlayerGoalsAsc),
    PLAYER_KEY(10, 5, ComparePlayerAssistsDesc, ComparePlayerAssistsAsc),
    PLAYER_KEY(10, 6, ComparePlayerPointsDesc, ComparePlayerPointsAsc),
    PLAYER_KEY(10, 7, ComparePlayerPlusMinusDesc, ComparePlayerPlusMinusAsc),
    PLAYER_KEY(10, 8, ComparePlayerPenaltyMinutesDesc, ComparePlayerPenaltyMinutesAsc),
    PLAYER_KEY(10, 9, ComparePlayerPowerPlayGoalsDesc, ComparePlayerPowerPlayGoalsAsc),
    PLAYER_KEY(10, 10, ComparePlayerPowerPlayAssistsDesc, ComparePlayerPowerPlayAssistsAsc),
    PLAYER_KEY(10, 11, ComparePlayerShortHandedGoalsDesc, ComparePlayerShortHandedGoalsAsc),
    PLAYER_KEY(10, 12, ComparePlayerShortHandedAssistsDesc, ComparePlayerShortHandedAssistsAsc),
    PLAYER_KEY(10, 13, ComparePlayerFaceoffPercentageDesc, ComparePlayerFaceoffPercentageAsc),
    PLAYER_KEY(11, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(11, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(11, 3, ComparePlayerShotsDesc, ComparePlayerShotsAsc),
    PLAYER_KEY(11, 4, ComparePlayerShootingPercentageDesc, ComparePlayerShootingPercentageAsc),
    PLAYER_KEY(11, 5, ComparePlayerShotsBlockedDesc, ComparePlayerShotsBlockedAsc),
    PLAYER_KEY(11, 6, ComparePlayerShiftsDesc, ComparePlayerShiftsAsc),
    PLAYER_KEY(11, 7, ComparePlayerHitsDesc, ComparePlayerHitsAsc),
    PLAYER_KEY(11, 8, ComparePlayerFightsDesc, ComparePlayerFightsAsc),
    PLAYER_KEY(11, 9, ComparePlayerFightsWonDesc, ComparePlayerFightsWonAsc),
    PLAYER_KEY(11, 10, ComparePlayerFirstGoalsDesc, ComparePlayerFirstGoalsAsc),
    PLAYER_KEY(11, 11, ComparePlayerGameWinningGoalsDesc, ComparePlayerGameWinningGoalsAsc),
    PLAYER_KEY(11, 12, ComparePlayerShootoutGoalsDesc, ComparePlayerShootoutGoalsAsc),
    PLAYER_KEY(11, 13, ComparePlayerGiveawaysDesc, ComparePlayerGiveawaysAsc),
    PLAYER_KEY(11, 14, ComparePlayerTakeawaysDesc, ComparePlayerTakeawaysAsc),
    PLAYER_KEY(11, 15, ComparePlayerFaceoffsDesc, ComparePlayerFaceoffsAsc),
    PLAYER_KEY(12, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(12, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(12, 3, ComparePlayerTimeOnIceEvenDesc, ComparePlayerTimeOnIceEvenAsc),
    PLAYER_KEY(12, 4, ComparePlayerTimeOnIcePowerPlayDesc, ComparePlayerTimeOnIcePowerPlayAsc),
    PLAYER_KEY(12, 5, ComparePlayerTimeOnIceShortHandedDesc, ComparePlayerTimeOnIceShortHandedAsc),
    PLAYER_KEY(12, 6, ComparePlayerAverageTimeOnIceDesc, ComparePlayerAverageTimeOnIceAsc),
    PLAYER_KEY(12, 7, ComparePlayerPenaltyMinutesDesc, ComparePlayerPenaltyMinutesAsc),
    PLAYER_KEY(12, 8, ComparePlayerMinorPenaltiesDesc, ComparePlayerMinorPenaltiesAsc),
    PLAYER_KEY(12, 9, ComparePlayerMajorPenaltiesDesc, ComparePlayerMajorPenaltiesAsc),
    PLAYER_KEY(12, 10, ComparePlayerMisconductsDesc, ComparePlayerMisconductsAsc),
    PLAYER_KEY(12, 11, ComparePlayerGameMisconductsDesc, ComparePlayerGameMisconductsAsc),
    PLAYER_KEY(13, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(13, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(13, 3, ComparePlayerGoalieGamesPlayedDesc, ComparePlayerGoalieGamesPlayedAsc),
    PLAYER_KEY(13, 4, ComparePlayerWinsDesc, ComparePlayerWinsAsc),
    PLAYER_KEY(13, 5, ComparePlayerLossesDesc, ComparePlayerLossesAsc),
    PLAYER_KEY(13, 6, ComparePlayerOvertimeLossesDesc, ComparePlayerOvertimeLossesAsc),
    PLAYER_KEY(13, 7, ComparePlayerShotsAgainstDesc, ComparePlayerShotsAgainstAsc),
    PLAYER_KEY(13, 8, ComparePlayerGoalsAgainstDesc, ComparePlayerGoalsAgainstAsc),
    PLAYER_KEY(13, 9, ComparePlayerEmptyNetGoalsAgainstDesc, ComparePlayerEmptyNetGoalsAgainstAsc),
    PLAYER_KEY(13, 10, ComparePlayerGoalsAgainstAverageDesc, ComparePlayerGoalsAgainstAverageAsc),
    PLAYER_KEY(13, 11, ComparePlayerShutoutsDesc, ComparePlayerShutoutsAsc),
    PLAYER_KEY(13, 12, ComparePlayerSavesDesc, ComparePlayerSavesAsc),
    PLAYER_KEY(13, 13, ComparePlayerSavePercentageDesc, ComparePlayerSavePercentageAsc),
    PLAYER_KEY(13, 14, ComparePlayerGoalieGoalsDesc, ComparePlayerGoalieGoalsAsc),
    PLAYER_KEY(13, 15, ComparePlayerGoalieAssistsDesc, ComparePlayerGoalieAssistsAsc),
    PLAYER_KEY(13, 16, ComparePlayerGoaliePenaltyMinutesDesc, ComparePlayerGoaliePenaltyMinutesAsc),
    PLAYER_KEY(13, 17, ComparePlayerGoalieTimeOnIceDesc, ComparePlayerGoalieTimeOnIceAsc),
    PLAYER_KEY(14, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(14, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(14, 3, ComparePlayerContractTeamNameAsc, ComparePlayerContractTeamNameDesc),
    PLAYER_KEY(14, 4, ComparePlayerContractTypeAsc, ComparePlayerContractTypeDesc),
    PLAYER_KEY(14, 5, ComparePlayerPromisedRoleAsc, ComparePlayerPromisedRoleDesc),
    PLAYER_KEY(14, 6, ComparePlayerTerminationClauseAsc, ComparePlayerTerminationClauseDesc),
    PLAYER_KEY(14, 7, ComparePlayerNoTradeClauseAsc, ComparePlayerNoTradeClauseDesc),
    PLAYER_KEY(14, 8, ComparePlayerNoMovementClauseAsc, ComparePlayerNoMovementClauseDesc),
    PLAYER_KEY(14, 9, ComparePlayerMinorOptionAsc, ComparePlayerMinorOptionDesc),
    PLAYER_KEY(14, 10, ComparePlayerSalaryAsc, ComparePlayerSalaryDesc),
    PLAYER_KEY(14, 11, ComparePlayerContractLengthAsc, ComparePlayerContractLengthDesc),
    PLAYER_KEY(15, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(15, 2, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(15, 3, ComparePlayerHappinessDesc, ComparePlayerHappinessAsc),
    PLAYER_KEY(15, 4, ComparePlayerCompetitionBrakeDesc, ComparePlayerCompetitionBrakeAsc),
    PLAYER_KEY(15, 5, ComparePlayerCoachingBrakeDesc, ComparePlayerCoachingBrakeAsc),
    PLAYER_KEY(15, 6, ComparePlayerTrainingFocusAsc, ComparePlayerTrainingFocusDesc),
    PLAYER_KEY(15, 7, ComparePlayerOffMenProgressAsc, ComparePlayerOffMenProgressDesc),
    PLAYER_KEY(15, 8, ComparePlayerOffSkiProgressAsc, ComparePlayerOffSkiProgressDesc),
    PLAYER_KEY(15, 9, ComparePlayerDefMenProgressAsc, ComparePlayerDefMenProgressDesc),
    PLAYER_KEY(15, 10, ComparePlayerDefSkiProgressAsc, ComparePlayerDefSkiProgressDesc),
    PLAYER_KEY(15, 11, ComparePlayerPhyNSkaProgressAsc, ComparePlayerPhyNSkaProgressDesc),
    PLAYER_KEY(15, 12, ComparePlayerPhySkaProgressAsc, ComparePlayerPhySkaProgressDesc),
    PLAYER_KEY(15, 13, ComparePlayerMenOnProgressAsc, ComparePlayerMenOnProgressDesc),
    PLAYER_KEY(15, 14, ComparePlayerMenOffProgressAsc, ComparePlayerMenOffProgressDesc),
    PLAYER_KEY(15, 15, ComparePlayerGoaMenProgressAsc, ComparePlayerGoaMenProgressDesc),
    PLAYER_KEY(15, 16, ComparePlayerGoaSkiProgressAsc, ComparePlayerGoaSkiProgressDesc),
    PLAYER_KEY(16, 0, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(16, 1, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(16, 2, ComparePlayerNationAsc, ComparePlayerNationDesc),
    PERSON_KEY(16, 3, ComparePersonAgeAsc, ComparePersonAgeDesc),
    PLAYER_KEY(16, 4, ComparePlayerContractTeamLeagueAsc, ComparePlayerContractTeamLeagueDesc),
    PLAYER_KEY(16, 5, ComparePlayerJuniorTypeAsc, ComparePlayerJuniorTypeDesc),
    PLAYER_KEY(16, 6, ComparePlayerSigningDeadlineAsc, ComparePlayerSigningDeadlineDesc),
    PLAYER_KEY(16, 7, ComparePlayerDraftPickAsc, ComparePlayerDraftPickDesc),
    PLAYER_KEY(22, 1, ComparePlayerDraftListPositionAsc, ComparePlayerDraftListPositionDesc),
    PLAYER_KEY(22, 2, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(22, 3, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(22, 5, ComparePlayerNationAsc, ComparePlayerNationDesc),
    PERSON_KEY(22, 6, ComparePersonAgeAsc, ComparePersonAgeDesc),
    PLAYER_KEY(22, 7, ComparePlayerHeightAsc, ComparePlayerHeightDesc),
    PLAYER_KEY(22, 8, ComparePlayerWeightAsc, ComparePlayerWeightDesc),
    PLAYER_KEY(22, 9, ComparePlayerContractTeamNameAsc, ComparePlayerContractTeamNameDesc),
    PLAYER_KEY(22, 10, ComparePlayerContractLeagueAsc, ComparePlayerContractLeagueDesc),
    PLAYER_KEY(22, 11, ComparePlayerScoutedAbilityDesc, ComparePlayerScoutedAbilityAsc),
    PLAYER_KEY(22, 12, ComparePlayerScoutedPotentialDesc, ComparePlayerScoutedPotentialAsc),
    PLAYER_KEY(23, 0, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(23, 1, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(23, 2, ComparePlayerGamesPlayedDesc, ComparePlayerGamesPlayedAsc),
    PLAYER_KEY(23, 3, ComparePlayerGoalsDesc, ComparePlayerGoalsAsc),
    PLAYER_KEY(23, 4, ComparePlayerAssistsDesc, ComparePlayerAssistsAsc),
    PLAYER_KEY(23, 5, ComparePlayerPointsDesc, ComparePlayerPointsAsc),
    PLAYER_KEY(23, 6, ComparePlayerPenaltyMinutesDesc, ComparePlayerPenaltyMinutesAsc),
    PLAYER_KEY(23, 7, ComparePlayerPlusMinusDesc, ComparePlayerPlusMinusAsc),
    PLAYER_KEY(23, 8, ComparePlayerPowerPlayGoalsDesc, ComparePlayerPowerPlayGoalsAsc),
    PLAYER_KEY(23, 9, ComparePlayerPowerPlayAssistsDesc, ComparePlayerPowerPlayAssistsAsc),
    PLAYER_KEY(23, 10, ComparePlayerShortHandedGoalsDesc, ComparePlayerShortHandedGoalsAsc),
    PLAYER_KEY(23, 11, ComparePlayerShortHandedAssistsDesc, ComparePlayerShortHandedAssistsAsc),
    PLAYER_KEY(23, 12, ComparePlayerGameWinningGoalsDesc, ComparePlayerGameWinningGoalsAsc),
    PLAYER_KEY(23, 13, ComparePlayerShootoutGoalsDesc, ComparePlayerShootoutGoalsAsc),
    PLAYER_KEY(23, 14, ComparePlayerFaceoffsDesc, ComparePlayerFaceoffsAsc),
    PLAYER_KEY(23, 15, ComparePlayerFaceoffsWonDesc, ComparePlayerFaceoffsWonAsc),
    PLAYER_KEY(23, 16, ComparePlayerFirstGoalsDesc, ComparePlayerFirstGoalsAsc),
    PLAYER_KEY(23, 17, ComparePlayerHitsDesc, ComparePlayerHitsAsc),
    PLAYER_KEY(23, 18, ComparePlayerGiveawaysDesc, ComparePlayerGiveawaysAsc),
    PLAYER_KEY(23, 19, ComparePlayerTakeawaysDesc, ComparePlayerTakeawaysAsc),
    PLAYER_KEY(23, 20, ComparePlayerShotsBlockedDesc, ComparePlayerShotsBlockedAsc),
    PLAYER_KEY(24, 0, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(24, 1, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(24, 2, ComparePlayerGoalieGamesPlayedDesc, ComparePlayerGoalieGamesPlayedAsc),
    PLAYER_KEY(24, 3, ComparePlayerGoalieTimeOnIceDesc, ComparePlayerGoalieTimeOnIceAsc),
    PLAYER_KEY(24, 4, ComparePlayerWinsDesc, ComparePlayerWinsAsc),
    PLAYER_KEY(24, 5, ComparePlayerLossesDesc, ComparePlayerLossesAsc),
    PLAYER_KEY(24, 6, ComparePlayerOvertimeLossesDesc, ComparePlayerOvertimeLossesAsc),
    PLAYER_KEY(24, 7, ComparePlayerEmptyNetGoalsAgainstDesc, ComparePlayerEmptyNetGoalsAgainstAsc),
    PLAYER_KEY(24, 8, ComparePlayerShutoutsDesc, ComparePlayerShutoutsAsc),
    PLAYER_KEY(24, 9, ComparePlayerGoalsAgainstDesc, ComparePlayerGoalsAgainstAsc),
    PLAYER_KEY(24, 10, ComparePlayerShotsAgainstDesc, ComparePlayerShotsAgainstAsc),
    PLAYER_KEY(24, 11, ComparePlayerGoaliePenaltyMinutesDesc, ComparePlayerGoaliePenaltyMinutesAsc),
    PLAYER_KEY(24, 12, ComparePlayerGoalsAgainstAverageDesc, ComparePlayerGoalsAgainstAverageAsc),
    PLAYER_KEY(25, 0, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(25, 1, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(25, 2, ComparePlayerRowKeyDesc, ComparePlayerRowKeyAsc),
    PLAYER_KEY(25, 3, ComparePlayerGamesPlayedDesc, ComparePlayerGamesPlayedAsc),
    PLAYER_KEY(25, 4, ComparePlayerGoalsDesc, ComparePlayerGoalsAsc),
    PLAYER_KEY(25, 5, ComparePlayerAssistsDesc, ComparePlayerAssistsAsc),
    PLAYER_KEY(25, 6, ComparePlayerPointsDesc, ComparePlayerPointsAsc),
    PLAYER_KEY(25, 7, ComparePlayerPenaltyMinutesDesc, ComparePlayerPenaltyMinutesAsc),
    PLAYER_KEY(25, 8, ComparePlayerPlusMinusDesc, ComparePlayerPlusMinusAsc),
    PLAYER_KEY(25, 9, ComparePlayerPowerPlayGoalsDesc, ComparePlayerPowerPlayGoalsAsc),
    PLAYER_KEY(25, 10, ComparePlayerPowerPlayAssistsDesc, ComparePlayerPowerPlayAssistsAsc),
    PLAYER_KEY(25, 11, ComparePlayerShortHandedGoalsDesc, ComparePlayerShortHandedGoalsAsc),
    PLAYER_KEY(25, 12, ComparePlayerShortHandedAssistsDesc, ComparePlayerShortHandedAssistsAsc),
    PLAYER_KEY(25, 13, ComparePlayerGameWinningGoalsDesc, ComparePlayerGameWinningGoalsAsc),
    PLAYER_KEY(25, 14, ComparePlayerShootoutGoalsDesc, ComparePlayerShootoutGoalsAsc),
    PLAYER_KEY(25, 15, ComparePlayerFaceoffsDesc, ComparePlayerFaceoffsAsc),
    PLAYER_KEY(25, 16, ComparePlayerFaceoffsWonDesc, ComparePlayerFaceoffsWonAsc),
    PLAYER_KEY(25, 17, ComparePlayerFirstGoalsDesc, ComparePlayerFirstGoalsAsc),
    PLAYER_KEY(25, 18, ComparePlayerHitsDesc, ComparePlayerHitsAsc),
    PLAYER_KEY(25, 19, ComparePlayerGiveawaysDesc, ComparePlayerGiveawaysAsc),
    PLAYER_KEY(25, 20, ComparePlayerTakeawaysDesc, ComparePlayerTakeawaysAsc),
    PLAYER_KEY(25, 21, ComparePlayerShotsBlockedDesc, ComparePlayerShotsBlockedAsc),
    PLAYER_KEY(26, 0, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PERSON_KEY(26, 1, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(26, 2, ComparePlayerRowKeyDesc, ComparePlayerRowKeyAsc),
    PLAYER_KEY(26, 3, ComparePlayerGoalieGamesPlayedDesc, ComparePlayerGoalieGamesPlayedAsc),
    PLAYER_KEY(26, 4, ComparePlayerGoalieTimeOnIceDesc, ComparePlayerGoalieTimeOnIceAsc),
    PLAYER_KEY(26, 5, ComparePlayerWinsDesc, ComparePlayerWinsAsc),
    PLAYER_KEY(26, 6, ComparePlayerLossesDesc, ComparePlayerLossesAsc),
    PLAYER_KEY(26, 7, ComparePlayerOvertimeLossesDesc, ComparePlayerOvertimeLossesAsc),
    PLAYER_KEY(26, 8, ComparePlayerEmptyNetGoalsAgainstDesc, ComparePlayerEmptyNetGoalsAgainstAsc),
    PLAYER_KEY(26, 9, ComparePlayerShutoutsDesc, ComparePlayerShutoutsAsc),
    PLAYER_KEY(26, 10, ComparePlayerGoalsAgainstDesc, ComparePlayerGoalsAgainstAsc),
    PLAYER_KEY(26, 11, ComparePlayerShotsAgainstDesc, ComparePlayerShotsAgainstAsc),
    PLAYER_KEY(26, 12, ComparePlayerGoaliePenaltyMinutesDesc, ComparePlayerGoaliePenaltyMinutesAsc),
    PLAYER_KEY(27, 0, ComparePlayerDraftRoundAsc, ComparePlayerDraftRoundDesc),
    PLAYER_KEY(27, 1, ComparePlayerDraftOverallAsc, ComparePlayerDraftOverallDesc),
    PLAYER_KEY(27, 2, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(27, 3, ComparePlayerScoutedPotentialDesc, ComparePlayerScoutedPotentialAsc),
    PERSON_KEY(27, 4, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(27, 5, ComparePlayerNationAsc, ComparePlayerNationDesc),
    PERSON_KEY(27, 6, ComparePersonAgeAsc, ComparePersonAgeDesc),
    PLAYER_KEY(27, 7, ComparePlayerSkaterOrGoalieGamesDesc, ComparePlayerSkaterOrGoalieGamesAsc),
    PLAYER_KEY(27, 8, ComparePlayerDraftTeamAsc, ComparePlayerDraftTeamDesc),
    PLAYER_KEY(27, 9, ComparePlayerDraftFromTeamAsc, ComparePlayerDraftFromTeamDesc),
    PLAYER_KEY(28, 0, ComparePlayerDraftRoundAsc, ComparePlayerDraftRoundDesc),
    PLAYER_KEY(28, 1, ComparePlayerDraftOverallAsc, ComparePlayerDraftOverallDesc),
    PLAYER_KEY(28, 2, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(28, 3, ComparePlayerScoutedPotentialDesc, ComparePlayerScoutedPotentialAsc),
    PERSON_KEY(28, 4, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(28, 5, ComparePlayerSkaterOrGoalieGamesDesc, ComparePlayerSkaterOrGoalieGamesAsc),
    PLAYER_KEY(28, 6, ComparePlayerGoalsDesc, ComparePlayerGoalsAsc),
    PLAYER_KEY(28, 7, ComparePlayerAssistsDesc, ComparePlayerAssistsAsc),
    PLAYER_KEY(28, 8, ComparePlayerPointsDesc, ComparePlayerPointsAsc),
    PLAYER_KEY(28, 9, ComparePlayerPenaltyMinutesDesc, ComparePlayerPenaltyMinutesAsc),
    PLAYER_KEY(28, 10, ComparePlayerPlusMinusDesc, ComparePlayerPlusMinusAsc),
    PLAYER_KEY(28, 11, ComparePlayerPowerPlayGoalsDesc, ComparePlayerPowerPlayGoalsAsc),
    PLAYER_KEY(28, 12, ComparePlayerPowerPlayAssistsDesc, ComparePlayerPowerPlayAssistsAsc),
    PLAYER_KEY(28, 13, ComparePlayerShortHandedGoalsDesc, ComparePlayerShortHandedGoalsAsc),
    PLAYER_KEY(29, 0, ComparePlayerDraftRoundAsc, ComparePlayerDraftRoundDesc),
    PLAYER_KEY(29, 1, ComparePlayerDraftOverallAsc, ComparePlayerDraftOverallDesc),
    PLAYER_KEY(29, 2, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(29, 3, ComparePlayerScoutedPotentialDesc, ComparePlayerScoutedPotentialAsc),
    PERSON_KEY(29, 4, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(29, 5, ComparePlayerSkaterOrGoalieGamesDesc, ComparePlayerSkaterOrGoalieGamesAsc),
    PLAYER_KEY(29, 6, ComparePlayerGoalieTimeOnIceDesc, ComparePlayerGoalieTimeOnIceAsc),
    PLAYER_KEY(29, 7, ComparePlayerWinsDesc, ComparePlayerWinsAsc),
    PLAYER_KEY(29, 8, ComparePlayerLossesDesc, ComparePlayerLossesAsc),
    PLAYER_KEY(29, 9, ComparePlayerOvertimeLossesDesc, ComparePlayerOvertimeLossesAsc),
    PLAYER_KEY(29, 10, ComparePlayerEmptyNetGoalsAgainstDesc, ComparePlayerEmptyNetGoalsAgainstAsc),
    PLAYER_KEY(29, 11, ComparePlayerShutoutsDesc, ComparePlayerShutoutsAsc),
    PLAYER_KEY(29, 12, ComparePlayerGoalsAgainstDesc, ComparePlayerGoalsAgainstAsc),
    PLAYER_KEY(29, 13, ComparePlayerShotsAgainstDesc, ComparePlayerShotsAgainstAsc),
    PLAYER_KEY(29, 14, ComparePlayerGoalsAgainstAverageDesc, ComparePlayerGoalsAgainstAverageAsc),
    PLAYER_KEY(29, 15, ComparePlayerSavePercentageDesc, ComparePlayerSavePercentageAsc),
    PERSON_KEY(30, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(30, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(30, 2, ComparePlayerHappinessDesc, ComparePlayerHappinessAsc),
    PLAYER_KEY(30, 3, ComparePlayerFitnessAsc, ComparePlayerFitnessDesc),
    PLAYER_KEY(30, 4, ComparePlayerScoutedAbilityDesc, ComparePlayerScoutedAbilityAsc),
    PLAYER_KEY(30, 5, ComparePlayerScoutedPotentialDesc, ComparePlayerScoutedPotentialAsc),
    PLAYER_KEY(30, 6, ComparePlayerJerseyAsc, ComparePlayerJerseyDesc),
    PERSON_KEY(31, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(31, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(31, 2, ComparePlayerFitnessAsc, ComparePlayerFitnessDesc),
    PLAYER_KEY(31, 3, ComparePlayerScoutedAbilityDesc, ComparePlayerScoutedAbilityAsc),
    PERSON_KEY(32, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(32, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(32, 2, ComparePlayerGamesPlayedDesc, ComparePlayerGamesPlayedAsc),
    PLAYER_KEY(32, 3, ComparePlayerGoalsDesc, ComparePlayerGoalsAsc),
    PLAYER_KEY(32, 4, ComparePlayerAssistsDesc, ComparePlayerAssistsAsc),
    PLAYER_KEY(32, 5, ComparePlayerPointsDesc, ComparePlayerPointsAsc),
    PLAYER_KEY(32, 6, ComparePlayerShootingPercentageDesc, ComparePlayerShootingPercentageAsc),
    PERSON_KEY(33, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(33, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(33, 2, ComparePlayerGamesPlayedDesc, ComparePlayerGamesPlayedAsc),
    PLAYER_KEY(33, 3, ComparePlayerGoalsDesc, ComparePlayerGoalsAsc),
    PERSON_KEY(34, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(34, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(34, 2, ComparePlayerGamesPlayedDesc, ComparePlayerGamesPlayedAsc),
    PLAYER_KEY(34, 3, ComparePlayerHitsDesc, ComparePlayerHitsAsc),
    PLAYER_KEY(34, 4, ComparePlayerTakeawaysDesc, ComparePlayerTakeawaysAsc),
    PLAYER_KEY(34, 5, ComparePlayerShotsBlockedDesc, ComparePlayerShotsBlockedAsc),
    PLAYER_KEY(34, 6, ComparePlayerFaceoffPercentageDesc, ComparePlayerFaceoffPercentageAsc),
    PERSON_KEY(35, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(35, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(35, 2, ComparePlayerGamesPlayedDesc, ComparePlayerGamesPlayedAsc),
    PLAYER_KEY(35, 3, ComparePlayerHitsDesc, ComparePlayerHitsAsc),
    PERSON_KEY(36, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(36, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(36, 2, ComparePlayerGoalieGamesPlayedDesc, ComparePlayerGoalieGamesPlayedAsc),
    PLAYER_KEY(36, 3, ComparePlayerWinsDesc, ComparePlayerWinsAsc),
    PLAYER_KEY(36, 4, ComparePlayerLossesDesc, ComparePlayerLossesAsc),
    PLAYER_KEY(36, 5, ComparePlayerOvertimeLossesDesc, ComparePlayerOvertimeLossesAsc),
    PLAYER_KEY(36, 6, ComparePlayerGoalsAgainstAverageDesc, ComparePlayerGoalsAgainstAverageAsc),
    PERSON_KEY(37, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(37, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(37, 2, ComparePlayerGoalieGamesPlayedDesc, ComparePlayerGoalieGamesPlayedAsc),
    PLAYER_KEY(37, 3, ComparePlayerWinsDesc, ComparePlayerWinsAsc),
    PERSON_KEY(38, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(38, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(38, 2, ComparePlayerHappinessDesc, ComparePlayerHappinessAsc),
    PLAYER_KEY(38, 3, ComparePlayerGameFitnessAsc, ComparePlayerGameFitnessDesc),
    PLAYER_KEY(38, 4, ComparePlayerScoutedAbilityDesc, ComparePlayerScoutedAbilityAsc),
    PLAYER_KEY(38, 5, ComparePlayerScoutedPotentialDesc, ComparePlayerScoutedPotentialAsc),
    PLAYER_KEY(38, 6, ComparePlayerJerseyAsc, ComparePlayerJerseyDesc),
    PERSON_KEY(39, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PLAYER_KEY(39, 1, ComparePlayerPositionAsc, ComparePlayerPositionDesc),
    PLAYER_KEY(39, 2, ComparePlayerGameFitnessAsc, ComparePlayerGameFitnessDesc),
    PLAYER_KEY(39, 3, ComparePlayerScoutedAbilityDesc, ComparePlayerScoutedAbilityAsc),
};

#undef PLAYER_KEY
#undef PERSON_KEY

// Looks up the comparators for a column of a view and gives a pointer into kColumnKeys, so nobody
// has to free it and it stays valid. The caller tests the result for null, which stands for a
// column without a row, such as column 3 of view 0, or a view without any rows, such as view 1 or
// views 17 to 21. The pair of view and column acts as the key, so a new row should not repeat a
// pair that is already listed.
const PlayerColumnKey* FindKey(int view, int column)
{
    // The column is matched by FindColumnKey and the view by the lambda, and both are needed
    // because column numbers mean different things from view to view: the last name is column 2 in
    // view 0, column 1 in view 23 and column 0 in view 30. The lambda holds view by reference,
    // which is fine as long as it is used only during this call.
    return FindColumnKey(kColumnKeys, column, [&](int keyView) { return keyView == view; });
}

// The draft log shows each player's career in the league of its draft, his
// own kind of totals only; summed before the sort, which orders by them.
void SumDraftLogCareers(const QList<CPlayer*>& players, int league)
{
    // Unlike the other statistics views, where the view decides which kind of totals is summed,
    // here the player decides. A draft log can hold skaters and goalies side by side, and views 27
    // to 29 each have a column that sorts by skater or goalie games, so each player needs the
    // totals of his own kind.
    for (CPlayer* player : players)
    {
        // Empty entries in the list are passed over, because the next step already calls a method
        // on the player.
        if (!player)
            continue;
        // The other kind's totals are cleared, so no earlier sum orders him.
        if (player->IsSkater())
        {
            // The shown league goes in as the second argument, and the remaining arguments are the
            // same as in the goalie branch below. Keep the two calls in step, or skaters and
            // goalies in one list would be compared over different ranges of their careers.
            player->SumSkaterStats(0, league, -1, 1, -1);
            // Totals stay on the player between sorts. Without this, a skater for whom goalie
            // totals had been summed earlier could still be placed by them in the goalie columns
            // of view 29, such as wins in column 7.
            player->GoalieTotals().Clear();
        }
        else
        {
            // The goalie counterpart of the skater sum. Everyone who is not a skater lands here,
            // so there is no third case that would leave a player with totals from an earlier
            // view.
            player->SumGoalieStats(0, league, -1, 1, -1);
            // The mirror case: view 28 sorts by goals in column 6 and reaches goalies too, so
            // skater totals left on a goalie from another view must not decide his place there.
            player->SkaterTotals().Clear();
        }
    }
}

// The totals the statistics views show: summed here once per player, so the
// comparators read finished numbers.
void SumStatistics(const QList<CPlayer*>& players, int view, int leagueId, int split, int shownLeague)
{
    // The draft log views are handled first and apart, since they take the league shown by the
    // table rather than the league picked for the statistics, and ignore the split altogether. For
    // view 28, leagueId and split are never looked at; for view 10, shownLeague is not.
    if (view >= 27 && view <= 29)
    {
        // Passes the whole list on once, and the helper does its own null check for each player.
        SumDraftLogCareers(players, shownLeague);
        // Leaves before the view tests below. Views 27 to 29 belong to neither the skater nor the
        // goalie group there, so the per-game sums further down are not meant for them.
        return;
    }
    // The skater group is views 10, 11, 12, 32, 33, 34 and 35, and the goalie group is views 13,
    // 36 and 37. No view is in both, so past the next check a false goalieView means a skater
    // view. A new statistics view that should be summed here has to be added to one of the two
    // groups as well as to kColumnKeys.
    const bool skaterView = (view >= 10 && view <= 12) || (view >= 32 && view <= 35);
    // Every other view leaves at the check that follows, with the totals on the players untouched.
    // That includes views 23 to 26, which have statistics columns in kColumnKeys but are not
    // summed here, so their comparators read whatever totals the players already carry.
    const bool goalieView = view == 13 || view == 36 || view == 37;
    if (!skaterView && !goalieView)
        return;
    // Split 1 counts as regular in each of these views, and split 4 only from view 32 upwards.
    // View 10 with split 1 gives true, view 33 with split 4 gives true, and view 10 with split 4
    // gives false. The split itself is handed on unchanged to the sums below, so they can still
    // tell 1 from 4.
    const bool regular = split == 1 || (view >= 32 && split == 4);
    // Looked up once before the loop, because the league and its playoffs are the same for the
    // whole list. The lookup may find no league, which the next line allows for.
    const CLeague* league = DATABASE::GetLeague(leagueId);
    // Null when there is no league or when the league gives no playoffs. It matters only for split
    // 5: with a null here neither branch in the loop runs, and each player keeps the totals he had
    // before the call. The regular branch does not use this pointer and works without it.
    const CTournament* playoffs = league ? league->GetPlayoffs(false) : nullptr;
    for (CPlayer* player : players)
    {
        // The same guard as in the draft log sum: an empty entry is skipped and the loop goes on
        // with the next player.
        if (!player)
            continue;
        // Regular games are chosen by league: the league id is the first argument and the
        // tournament place is filled with -1. The playoff branch does it the other way round, with
        // -1 for the league and the tournament's id second. A split that fits neither branch
        // changes nothing on the player.
        if (regular)
        {
            // The view, not the player, decides which totals are summed. In view 13 every player
            // in the list gets goalie sums, skaters included, and in view 10 every player gets
            // skater sums. That way the totals read by the view's statistics columns are refreshed
            // for the whole list, whoever is in it.
            if (goalieView)
                player->SumGoalieGameStats(leagueId, -1, -1, split);
            else
                player->SumSkaterGameStats(leagueId, -1, -1, split);
        }
        else if (split == 5 && playoffs)
        {
            // Reached only with split 5 and an existing tournament, so GetId is never called
            // through a null pointer. The choice between goalie and skater sums follows the same
            // rule as in the regular branch, and the two should be changed together.
            if (goalieView)
                player->SumGoalieGameStats(-1, playoffs->GetId(), -1, split);
            else
                player->SumSkaterGameStats(-1, playoffs->GetId(), -1, split);
        }
    }
}
} // namespace PlayerTableSortLocal

// Sorts by the given column in the direction shown by the header, and redraws the table. There is
// no early return, so once the rows are cleared each path ends in FillTable, even for a column
// that cannot be sorted. Keep it that way when adding a case: leaving in between would show an
// empty table. View 0's column 12 is decided here, while all other columns go through kColumnKeys.
void PlayerTable::customSortByColumn(int column)
{
    using namespace PlayerTableSortLocal;
    // The rows can go first because the sort works on m_PlayerList and not on the rows of the
    // widget. New rows are made only at the very end, from the reordered list.
    clear();
    // The direction is read from the header and is not toggled here, so the indicator must already
    // show the wanted order when this slot runs.
    const bool ascending = header()->sortIndicatorOrder() == Qt::AscendingOrder;
    // Index into a pair of comparators: 0 takes the one for the ascending indicator and 1 the one
    // for the descending indicator. In view 0, column 2, a direction of 0 picks
    // ComparePersonLastNameAsc and 1 picks ComparePersonLastNameDesc.
    const int direction = ascending ? 0 : 1;
    // Taken once and used for three things: its league for the draft log sums, its sort context,
    // and its club for the cap column. All three thus describe the same state of the table.
    const ListScope scope = ListScope::Of(this);
    // Has to come before any sort, because the comparators only read totals and do not compute
    // them. It depends on the view and not on the column, so a click on the name column of view 10
    // refreshes the totals as well. The league and split picked for the statistics go in next to
    // the scope's league, and SumStatistics decides by view which of them count.
    SumStatistics(m_PlayerList, m_iViewType, m_iStatsLeagueId, m_iStatsSplit, scope.league);
    // A local copy that starts from the scope's settings and is completed by the two lines below.
    // Both must be set before SortPlayers is called, since the context is what carries them into
    // the sort.
    SortContext context = scope.Sorting();
    // A negative draft id means that no draft is selected, and the context then gets a null
    // pointer. Id 0 is a valid one and is looked up: -1 gives null, 0 gives the result of
    // GetDraft(0).
    context.m_pSelectedDraft = m_iDraftId >= 0 ? DATABASE::GetDraft(m_iDraftId) : nullptr;
    // Points at the table's own member instead of copying it, so the row keys must not be changed
    // while the sort runs. The context is a local of this slot and does not outlive the table.
    context.m_pRowKeys = &m_RowKeys;

    // The cap column needs a choice that a fixed row cannot express, so kColumnKeys has no row for
    // view 0, column 12, and the case is caught before the lookup. A row added for that pair would
    // never be reached. For all other pairs the lookup decides; if it finds nothing, the list
    // keeps its order and the slot carries on to the refill.
    if (m_iViewType == 0 && column == 12)
    {
        // The club comes from the scope and may not exist. In that case the rules below stay null
        // and the column falls back to the plain cap hit.
        const CTeam* team = DATABASE::GetTeam(scope.club);
        // Goes from the club to its league and on to that league's rules, so the choice follows
        // the club whose list is shown and not the league picked for the statistics, which can be
        // a different one.
        const CRules* rules =
            team ? DATABASE::GetLeagueRules(DATABASE::GetLeague(team->GetLeagueId())) : nullptr;
        // A cap of 0 counts as having no cap, just like missing rules. One club therefore decides
        // for the whole list: all players are compared by roster cap hit or all by plain cap hit,
        // never a mix of the two within one sort.
        const bool capped = rules && rules->GetSalaryCap() > 0;
        // Both pairs are laid out like the rows of kColumnKeys, with the comparator for the
        // ascending indicator first, so the same direction index fits them. Here that is the Asc
        // one, which means that smaller cap hits come first under the ascending indicator.
        const PlayerComparator roster[2] = {ComparePlayerRosterCapHitAsc, ComparePlayerRosterCapHitDesc};
        // The fallback pair for a league without a cap, for missing rules and for a missing club.
        const PlayerComparator plain[2] = {ComparePlayerCapHitAsc, ComparePlayerCapHitDesc};
        // With a salary cap above 0 and the descending indicator this picks roster[1],
        // ComparePlayerRosterCapHitDesc; without a cap and with the ascending indicator it picks
        // plain[0], ComparePlayerCapHitAsc. The context goes along just as in the table-driven
        // branch, whose lambda forwards it for whichever comparator the key supplies.
        SortPlayers(m_PlayerList, capped ? roster[direction] : plain[direction], context);
    }
    else if (const PlayerColumnKey* key = FindKey(m_iViewType, column))
        SortByColumnKey(m_PlayerList, *key, direction,
                        [&context](QList<CPlayer*>& list, auto compare)
                        { SortPlayers(list, compare, context); });
    // Stored whichever branch ran, including when the column had no comparator and nothing moved.
    // The second value is the ascending flag and not the direction index, and the two are
    // opposites: ascending is true when direction is 0. Storing direction here instead would flip
    // the remembered order.
    SortMemory() = {column, ascending};
    // Comes last so that the rows are built after both the sums and the sort are done. It gets the
    // same split that was used for summing, which keeps the figures shown in line with those that
    // ordered the list.
    FillTable(-1, m_nFirstColumnMode, m_iStatsSplit);
}
