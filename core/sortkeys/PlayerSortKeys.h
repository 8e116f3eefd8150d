#pragma once

#include "core/sortkeys/SortLists.h"

class CPlayer;
class CTeam;

// The player comparators. Each is true when the first player sorts before the
// second: Desc for the greater key first, Asc for the smaller, a name without a
// suffix as its comment says. Unless a comment says otherwise, equal keys go by
// last name in text order in both twins, and a missing player sorts after every
// player in both directions. Sort with std::stable_sort or, better for the
// keys that look something up, SortPlayers (SortLists.h).

// --- Ratings (PlayerSortKeys.cpp) ---
// Ability and potential as seen without a club and without a league.
bool ComparePlayerAbilityDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerAbilityAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPotentialDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPotentialAsc(const CPlayer* a, const CPlayer* b);
// Ability and potential as the active manager's club sees them, the values the
// lists show ("ABILITY", "POTENTIAL").
bool ComparePlayerScoutedAbilityDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedAbilityAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPotentialDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPotentialAsc(const CPlayer* a, const CPlayer* b);
// The training list's marks of a weak league ("C") and of poor coaching ("T"),
// marked players first under the Desc twin; the mark is worked out once per sort.
bool ComparePlayerCompetitionBrakeDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerCompetitionBrakeAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerCoachingBrakeDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerCoachingBrakeAsc(const CPlayer* a, const CPlayer* b);
// Potential as the given club sees it (its scout report, else its scouting),
// greatest first: the order a club's own scout ranks a draft class in. Bind the
// club to sort with it; it is no key of the lists.
bool ComparePlayerPotentialSeenByDesc(const CTeam* club, const CPlayer* a, const CPlayer* b);
// The level of the active manager's club's report, lowest first (none counts
// 0), then the true ability, highest first; no name step
// (core/development/PlayerSortKeys_Report.cpp).
bool ComparePlayerReportLevel(const CPlayer* a, const CPlayer* b);
// The ranking score (m_dRankingScore) and, greater first, the second one.
bool ComparePlayerRankingScoreDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerRankingScoreAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerAltRankingScore(const CPlayer* a, const CPlayer* b);
// Fitness during a game ("FIT" of the in-game lists).
bool ComparePlayerGameFitnessDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGameFitnessAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerOverallDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerOverallAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPotentialRatingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPotentialRatingAsc(const CPlayer* a, const CPlayer* b);
// m_iSortValue, then m_iSecondSortValue, the engine's working values; no name step.
bool ComparePlayerSortValueDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerSortValueAsc(const CPlayer* a, const CPlayer* b);
// The two values the list holds for each row (the context's row keys,
// PlayerRowKeys.h), first then second; a player without one comes last in
// both twins; no name step. A bare call sees no row keys.
bool ComparePlayerRowKeyDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerRowKeyAsc(const CPlayer* a, const CPlayer* b);
// The draft order of prospects: the draft value, greatest first.
bool CompareDraftProspects(const CPlayer* a, const CPlayer* b);

// --- Skater totals (PlayerSortKeys_Stats.cpp): whatever was summed last ---
bool ComparePlayerGamesPlayedDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGamesPlayedAsc(const CPlayer* a, const CPlayer* b);
// Games played of the skater totals for a skater, of the goalie totals for a goalie.
bool ComparePlayerSkaterOrGoalieGamesDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerSkaterOrGoalieGamesAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerAssistsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerAssistsAsc(const CPlayer* a, const CPlayer* b);
// Points, then goals, then fewer games (Desc); Asc reverses all three.
bool ComparePlayerPointsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPointsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPlusMinusDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPlusMinusAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPenaltyMinutesDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPenaltyMinutesAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPowerPlayGoalsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPowerPlayGoalsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPowerPlayAssistsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPowerPlayAssistsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShortHandedGoalsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShortHandedGoalsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShortHandedAssistsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShortHandedAssistsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGameWinningGoalsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGameWinningGoalsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShootoutGoalsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShootoutGoalsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFirstGoalsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFirstGoalsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShotsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShotsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShootingPercentageDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShootingPercentageAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFaceoffsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFaceoffsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFaceoffsWonDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFaceoffsWonAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFaceoffPercentageDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFaceoffPercentageAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerHitsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerHitsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGiveawaysDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGiveawaysAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTakeawaysDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTakeawaysAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShotsBlockedDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShotsBlockedAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFightsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFightsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFightsWonDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFightsWonAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShiftsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShiftsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTimeOnIceEvenDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTimeOnIceEvenAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTimeOnIcePowerPlayDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTimeOnIcePowerPlayAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTimeOnIceShortHandedDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTimeOnIceShortHandedAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerAverageTimeOnIceDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerAverageTimeOnIceAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMinorPenaltiesDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMinorPenaltiesAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMajorPenaltiesDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMajorPenaltiesAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMisconductsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMisconductsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGameMisconductsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGameMisconductsAsc(const CPlayer* a, const CPlayer* b);
// The two leaderboards of their own, greatest first: 522 shootout attempts,
// 523 missed shots.
bool ComparePlayerLeaderStat522(const CPlayer* a, const CPlayer* b);
bool ComparePlayerLeaderStat523(const CPlayer* a, const CPlayer* b);

// --- Goalie totals (PlayerSortKeys_Stats.cpp) ---
bool ComparePlayerGoalieGamesPlayedDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalieGamesPlayedAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerWinsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerWinsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerLossesDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerLossesAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerOvertimeLossesDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerOvertimeLossesAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShotsAgainstDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShotsAgainstAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalsAgainstDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalsAgainstAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerEmptyNetGoalsAgainstDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerEmptyNetGoalsAgainstAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalsAgainstAverageDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalsAgainstAverageAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShutoutsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerShutoutsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerSavesDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerSavesAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerSavePercentageDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerSavePercentageAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalieGoalsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalieGoalsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalieAssistsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalieAssistsAsc(const CPlayer* a, const CPlayer* b);
// A goalie's points, greatest first.
bool ComparePlayerGoaliePoints(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoaliePenaltyMinutesDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoaliePenaltyMinutesAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalieTimeOnIceDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoalieTimeOnIceAsc(const CPlayer* a, const CPlayer* b);

// The comparator of a league leaderboard's statistic code, leader first; null
// for a code without an ordering. The goals-against average (605) leads with
// the lowest, the save percentage (606) with the highest.
PlayerComparator PlayerLeaderComparator(int code);

// --- Texts (PlayerSortKeys_Personal.cpp) and the draft pick (core/transactions/PlayerSortKeys_Draft.cpp) ---
// The signing-deadline text for the club being viewed, in text order; no name step.
bool ComparePlayerSigningDeadlineAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerSigningDeadlineDesc(const CPlayer* a, const CPlayer* b);
// The junior background text; no name step.
bool ComparePlayerJuniorTypeAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerJuniorTypeDesc(const CPlayer* a, const CPlayer* b);
// The overall pick, then the year, of his last draft row with the club being
// viewed (0 and 0 without one).
bool ComparePlayerDraftPickAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDraftPickDesc(const CPlayer* a, const CPlayer* b);
// First and last name in text order; no name step.
bool ComparePlayerFullName(const CPlayer* a, const CPlayer* b);

// --- Personal data (PlayerSortKeys_Personal.cpp) ---
bool ComparePlayerPositionAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPositionDesc(const CPlayer* a, const CPlayer* b);
// The nation's name; a player without a nation first under Asc, last under
// Desc; equal names are equivalent (no name step).
bool ComparePlayerNationAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerNationDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerHappinessAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerHappinessDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerJerseyAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerJerseyDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFitnessAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerFitnessDesc(const CPlayer* a, const CPlayer* b);
// The training focus code, not its text.
bool ComparePlayerTrainingFocusAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTrainingFocusDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerHeightAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerHeightDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerWeightAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerWeightDesc(const CPlayer* a, const CPlayer* b);
// Not eligible first under Asc.
bool ComparePlayerWaiverEligibleAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerWaiverEligibleDesc(const CPlayer* a, const CPlayer* b);

// --- Training progress, one pair per area (PlayerSortKeys_Personal.cpp) ---
bool ComparePlayerOffMenProgressAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerOffMenProgressDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerOffSkiProgressAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerOffSkiProgressDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDefMenProgressAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDefMenProgressDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDefSkiProgressAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDefSkiProgressDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPhyNSkaProgressAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPhyNSkaProgressDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPhySkaProgressAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPhySkaProgressDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMenOnProgressAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMenOnProgressDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMenOffProgressAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMenOffProgressDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoaMenProgressAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoaMenProgressDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoaSkiProgressAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerGoaSkiProgressDesc(const CPlayer* a, const CPlayer* b);

// --- The current contract (PlayerSortKeys_Contract.cpp) and the club that holds it
// (core/team/PlayerSortKeys_Club.cpp) ---
// The type text; none is an empty text.
bool ComparePlayerContractTypeAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerContractTypeDesc(const CPlayer* a, const CPlayer* b);
// Role, clause and option keys: a player without a contract is a value of his
// own, before every contract under Asc and after under Desc.
bool ComparePlayerPromisedRoleAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerPromisedRoleDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTerminationClauseAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerTerminationClauseDesc(const CPlayer* a, const CPlayer* b);
// Flags: unset before set under Asc.
bool ComparePlayerNoTradeClauseAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerNoTradeClauseDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerNoMovementClauseAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerNoMovementClauseDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMinorOptionAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerMinorOptionDesc(const CPlayer* a, const CPlayer* b);
// Remaining years, salary and cap hits; 0 without a contract.
bool ComparePlayerContractLengthAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerContractLengthDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerSalaryAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerSalaryDesc(const CPlayer* a, const CPlayer* b);
// Cap hit counted as on the roster, and counted where he plays.
bool ComparePlayerRosterCapHitAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerRosterCapHitDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerCapHitAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerCapHitDesc(const CPlayer* a, const CPlayer* b);
// The contract club's abbreviation, name with league and full name, and its
// league's abbreviation; "-" without one. The Desc twins of the name with
// league and of the full name break ties in reverse name order.
bool ComparePlayerContractTeamAbbrAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerContractTeamAbbrDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerContractTeamLeagueAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerContractTeamLeagueDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerContractTeamNameAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerContractTeamNameDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerContractLeagueAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerContractLeagueDesc(const CPlayer* a, const CPlayer* b);

// --- Injury (PlayerSortKeys_Personal.cpp): a healthy player has empty texts and 0 days ---
bool ComparePlayerInjuryNameAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerInjuryNameDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerInjuryBodyPartAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerInjuryBodyPartDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerInjuryDaysAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerInjuryDaysDesc(const CPlayer* a, const CPlayer* b);
// The day-to-day value, injured or not.
bool ComparePlayerDayToDayAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDayToDayDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerInjuryMinDaysAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerInjuryMinDaysDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerInjuryMaxDaysAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerInjuryMaxDaysDesc(const CPlayer* a, const CPlayer* b);

// --- Draft (core/transactions/PlayerSortKeys_Draft.cpp) ---
// The place in the active manager's club's draft list (9999 when not on it),
// which each compared player keeps in m_iSortValue; Desc ties in reverse name order.
bool ComparePlayerDraftListPositionAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDraftListPositionDesc(const CPlayer* a, const CPlayer* b);
// The draft row whose index the list holds as the first of its row keys
// (PlayerRowKeys.h): round, overall pick in the selected draft, drafting
// club's and former club's full names. A row that does not exist, or a
// player the list holds no row for, counts 0 (an empty name).
bool ComparePlayerDraftRoundAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDraftRoundDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDraftOverallAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDraftOverallDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDraftTeamAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDraftTeamDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDraftFromTeamAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerDraftFromTeamDesc(const CPlayer* a, const CPlayer* b);

// --- Match engine (PlayerSortKeys_Personal.cpp): greatest first, no name step ---
// Defensive read of the game copy of his ratings.
bool ComparePlayerGameDefensiveRead(const CPlayer* a, const CPlayer* b);
// Goals plus assists, and goals, of the game being played.
bool ComparePlayerThreeStarsPoints(const CPlayer* a, const CPlayer* b);
bool ComparePlayerThreeStarsGoals(const CPlayer* a, const CPlayer* b);

// --- Ratings as the active manager's club may see them (core/team/PlayerSortKeys_Scouted.cpp) ---
// Each key is the number the ratings view shows; a player whose rating the view
// hides ("-") sorts below every shown rating. The composites and single ratings
// of the skater and goalie rating views show for every player the club holds a
// report on; the attribute views only for a completed report; every rating
// shows in commissioner mode.
bool ComparePlayerScoutedSkatingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedSkatingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedShootingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedShootingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPuckhandlingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPuckhandlingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPlaymakingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPlaymakingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedDefendingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedDefendingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedFaceoffsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedFaceoffsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPhysicalityAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPhysicalityDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedFightingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedFightingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedConditioningAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedConditioningDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedCharacterAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedCharacterDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedHockeySenseAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedHockeySenseDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieSkatingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieSkatingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieTechniqueAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieTechniqueDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoaliePositioningAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoaliePositioningDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedReflexesAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedReflexesDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedReboundAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedReboundDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedHighShotsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedHighShotsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedLowShotsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedLowShotsDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieConditioningAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieConditioningDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieCharacterAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieCharacterDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedAggressionAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedAggressionDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedBraveryAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedBraveryDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedDeterminationAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedDeterminationDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedTeamplayerAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedTeamplayerDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedLeadershipAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedLeadershipDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedTemperamentAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedTemperamentDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedCoachabilityAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedCoachabilityDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedMentalToughnessAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedMentalToughnessDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieStaminaAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieStaminaDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedAccelerationAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedAccelerationDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedAgilityAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedAgilityDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedBalanceAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedBalanceDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedSpeedAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedSpeedDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedStaminaAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedStaminaDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedStrengthAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedStrengthDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedScreeningAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedScreeningDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGettingOpenAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGettingOpenDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPassingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPassingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedShootingAccuracyAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedShootingAccuracyDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedShootingRangeAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedShootingRangeDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedOffensiveReadAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedOffensiveReadDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedCheckingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedCheckingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedHittingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedHittingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPositioningAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPositioningDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedShotBlockingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedShotBlockingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPokecheckingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedPokecheckingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedDefensiveReadAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedDefensiveReadDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoaliePassingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoaliePassingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoaliePokecheckAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoaliePokecheckDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedBlockerAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedBlockerDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGloveAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGloveDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieReboundAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieReboundDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedRecoveryAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedRecoveryDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoaliePuckhandlingAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoaliePuckhandlingDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieLowShotsAsc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerScoutedGoalieLowShotsDesc(const CPlayer* a, const CPlayer* b);
