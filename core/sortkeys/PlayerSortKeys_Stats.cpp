// Player keys of the statistics totals. They read the totals as the caller
// summed them last and never sum themselves. A percentage or average of nothing
// is 0 in the totals; a key would take it as 0 as well.
#include "core/sortkeys/PlayerSortKeys.h"

#include "core/people/CPlayer.h"
#include "core/sortkeys/SortKeyDefinitions.h"

namespace PlayerStatKeys
{
template <auto Member> void Skater(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->m_SkaterTotals.*Member);
}

template <auto Member> void Goalie(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->m_GoalieTotals.*Member);
}

// More points lead; on equal points more goals, then the one who needed fewer games.
void Points(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(0, p->m_SkaterTotals.m_iPoints);
    k.Set(1, p->m_SkaterTotals.m_iGoals);
    k.Set(2, -p->m_SkaterTotals.m_iGamesPlayed);
}

void OwnKindGames(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->IsSkater() ? p->m_SkaterTotals.m_iGamesPlayed : p->m_GoalieTotals.m_iGamesPlayed);
}
} // namespace PlayerStatKeys

PLAYER_KEY(ComparePlayerSkaterOrGoalieGamesDesc, PlayerStatKeys::OwnKindGames, Desc, Asc)
PLAYER_KEY(ComparePlayerSkaterOrGoalieGamesAsc, PlayerStatKeys::OwnKindGames, Asc, Asc)
PLAYER_KEY(ComparePlayerPointsDesc, PlayerStatKeys::Points, Desc, Asc)
PLAYER_KEY(ComparePlayerPointsAsc, PlayerStatKeys::Points, Asc, Asc)

PLAYER_KEY(ComparePlayerGamesPlayedDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iGamesPlayed>, Desc, Asc)
PLAYER_KEY(ComparePlayerGamesPlayedAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iGamesPlayed>, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iGoals>, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iGoals>, Asc, Asc)
PLAYER_KEY(ComparePlayerAssistsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iAssists>, Desc, Asc)
PLAYER_KEY(ComparePlayerAssistsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iAssists>, Asc, Asc)
PLAYER_KEY(ComparePlayerPlusMinusDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iPlusMinus>, Desc, Asc)
PLAYER_KEY(ComparePlayerPlusMinusAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iPlusMinus>, Asc, Asc)
PLAYER_KEY(ComparePlayerPenaltyMinutesDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iPenaltyMinutes>, Desc, Asc)
PLAYER_KEY(ComparePlayerPenaltyMinutesAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iPenaltyMinutes>, Asc, Asc)
PLAYER_KEY(ComparePlayerPowerPlayGoalsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iPowerPlayGoals>, Desc, Asc)
PLAYER_KEY(ComparePlayerPowerPlayGoalsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iPowerPlayGoals>, Asc, Asc)
PLAYER_KEY(ComparePlayerPowerPlayAssistsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iPowerPlayAssists>, Desc, Asc)
PLAYER_KEY(ComparePlayerPowerPlayAssistsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iPowerPlayAssists>, Asc, Asc)
PLAYER_KEY(ComparePlayerShortHandedGoalsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShortHandedGoals>, Desc, Asc)
PLAYER_KEY(ComparePlayerShortHandedGoalsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShortHandedGoals>, Asc, Asc)
PLAYER_KEY(ComparePlayerShortHandedAssistsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShortHandedAssists>, Desc, Asc)
PLAYER_KEY(ComparePlayerShortHandedAssistsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShortHandedAssists>, Asc, Asc)
PLAYER_KEY(ComparePlayerGameWinningGoalsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iGameWinningGoals>, Desc, Asc)
PLAYER_KEY(ComparePlayerGameWinningGoalsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iGameWinningGoals>, Asc, Asc)
PLAYER_KEY(ComparePlayerShootoutGoalsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShootoutGoals>, Desc, Asc)
PLAYER_KEY(ComparePlayerShootoutGoalsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShootoutGoals>, Asc, Asc)
PLAYER_KEY(ComparePlayerFirstGoalsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iFirstGoals>, Desc, Asc)
PLAYER_KEY(ComparePlayerFirstGoalsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iFirstGoals>, Asc, Asc)
PLAYER_KEY(ComparePlayerShotsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShots>, Desc, Asc)
PLAYER_KEY(ComparePlayerShotsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShots>, Asc, Asc)
PLAYER_KEY(ComparePlayerShootingPercentageDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_dShootingPercentage>, Desc, Asc)
PLAYER_KEY(ComparePlayerShootingPercentageAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_dShootingPercentage>, Asc, Asc)
PLAYER_KEY(ComparePlayerFaceoffsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iFaceoffsTaken>, Desc, Asc)
PLAYER_KEY(ComparePlayerFaceoffsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iFaceoffsTaken>, Asc, Asc)
PLAYER_KEY(ComparePlayerFaceoffsWonDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iFaceoffsWon>, Desc, Asc)
PLAYER_KEY(ComparePlayerFaceoffsWonAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iFaceoffsWon>, Asc, Asc)
PLAYER_KEY(ComparePlayerFaceoffPercentageDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_dFaceoffPercentage>, Desc, Asc)
PLAYER_KEY(ComparePlayerFaceoffPercentageAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_dFaceoffPercentage>, Asc, Asc)
PLAYER_KEY(ComparePlayerHitsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iHits>, Desc, Asc)
PLAYER_KEY(ComparePlayerHitsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iHits>, Asc, Asc)
PLAYER_KEY(ComparePlayerGiveawaysDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iGiveaways>, Desc, Asc)
PLAYER_KEY(ComparePlayerGiveawaysAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iGiveaways>, Asc, Asc)
PLAYER_KEY(ComparePlayerTakeawaysDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iTakeaways>, Desc, Asc)
PLAYER_KEY(ComparePlayerTakeawaysAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iTakeaways>, Asc, Asc)
PLAYER_KEY(ComparePlayerShotsBlockedDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShotsBlocked>, Desc, Asc)
PLAYER_KEY(ComparePlayerShotsBlockedAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShotsBlocked>, Asc, Asc)
PLAYER_KEY(ComparePlayerFightsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iFights>, Desc, Asc)
PLAYER_KEY(ComparePlayerFightsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iFights>, Asc, Asc)
PLAYER_KEY(ComparePlayerFightsWonDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iFightsWon>, Desc, Asc)
PLAYER_KEY(ComparePlayerFightsWonAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iFightsWon>, Asc, Asc)
PLAYER_KEY(ComparePlayerShiftsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShifts>, Desc, Asc)
PLAYER_KEY(ComparePlayerShiftsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iShifts>, Asc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIceEvenDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iTimeEven>, Desc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIceEvenAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iTimeEven>, Asc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIcePowerPlayDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iTimePowerPlay>, Desc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIcePowerPlayAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iTimePowerPlay>, Asc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIceShortHandedDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iTimeShortHanded>, Desc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIceShortHandedAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iTimeShortHanded>, Asc, Asc)
PLAYER_KEY(ComparePlayerAverageTimeOnIceDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_dAverageTimeOnIce>, Desc, Asc)
PLAYER_KEY(ComparePlayerAverageTimeOnIceAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_dAverageTimeOnIce>, Asc, Asc)
PLAYER_KEY(ComparePlayerMinorPenaltiesDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iMinorPenalties>, Desc, Asc)
PLAYER_KEY(ComparePlayerMinorPenaltiesAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iMinorPenalties>, Asc, Asc)
PLAYER_KEY(ComparePlayerMajorPenaltiesDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iMajorPenalties>, Desc, Asc)
PLAYER_KEY(ComparePlayerMajorPenaltiesAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iMajorPenalties>, Asc, Asc)
PLAYER_KEY(ComparePlayerMisconductsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iMisconducts>, Desc, Asc)
PLAYER_KEY(ComparePlayerMisconductsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iMisconducts>, Asc, Asc)
PLAYER_KEY(ComparePlayerGameMisconductsDesc, PlayerStatKeys::Skater<&CSkaterTotals::m_iGameMisconducts>, Desc, Asc)
PLAYER_KEY(ComparePlayerGameMisconductsAsc, PlayerStatKeys::Skater<&CSkaterTotals::m_iGameMisconducts>, Asc, Asc)

PLAYER_KEY(ComparePlayerGoalieGamesPlayedDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iGamesPlayed>, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalieGamesPlayedAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iGamesPlayed>, Asc, Asc)
PLAYER_KEY(ComparePlayerWinsDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iWins>, Desc, Asc)
PLAYER_KEY(ComparePlayerWinsAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iWins>, Asc, Asc)
PLAYER_KEY(ComparePlayerLossesDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iLosses>, Desc, Asc)
PLAYER_KEY(ComparePlayerLossesAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iLosses>, Asc, Asc)
PLAYER_KEY(ComparePlayerOvertimeLossesDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iOvertimeLosses>, Desc, Asc)
PLAYER_KEY(ComparePlayerOvertimeLossesAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iOvertimeLosses>, Asc, Asc)
PLAYER_KEY(ComparePlayerShotsAgainstDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iShotsAgainst>, Desc, Asc)
PLAYER_KEY(ComparePlayerShotsAgainstAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iShotsAgainst>, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalsAgainstDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iGoalsAgainst>, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalsAgainstAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iGoalsAgainst>, Asc, Asc)
PLAYER_KEY(ComparePlayerEmptyNetGoalsAgainstDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iEmptyNetGoalsAgainst>, Desc, Asc)
PLAYER_KEY(ComparePlayerEmptyNetGoalsAgainstAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iEmptyNetGoalsAgainst>, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalsAgainstAverageDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_dGoalsAgainstAverage>, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalsAgainstAverageAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_dGoalsAgainstAverage>, Asc, Asc)
PLAYER_KEY(ComparePlayerShutoutsDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iShutouts>, Desc, Asc)
PLAYER_KEY(ComparePlayerShutoutsAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iShutouts>, Asc, Asc)
PLAYER_KEY(ComparePlayerSavesDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iSaves>, Desc, Asc)
PLAYER_KEY(ComparePlayerSavesAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iSaves>, Asc, Asc)
PLAYER_KEY(ComparePlayerSavePercentageDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_dSavePercentage>, Desc, Asc)
PLAYER_KEY(ComparePlayerSavePercentageAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_dSavePercentage>, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalieGoalsDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iGoals>, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalieGoalsAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iGoals>, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalieAssistsDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iAssists>, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalieAssistsAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iAssists>, Asc, Asc)
PLAYER_KEY(ComparePlayerGoaliePenaltyMinutesDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iPenaltyMinutes>, Desc, Asc)
PLAYER_KEY(ComparePlayerGoaliePenaltyMinutesAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iPenaltyMinutes>, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalieTimeOnIceDesc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iTimeOnIce>, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalieTimeOnIceAsc, PlayerStatKeys::Goalie<&CGoalieTotals::m_iTimeOnIce>, Asc, Asc)

// Leaderboards without a column of their own.
PLAYER_KEY(ComparePlayerLeaderStat522, PlayerStatKeys::Skater<&CSkaterTotals::m_iShootoutAttempts>, Desc, Asc)
PLAYER_KEY(ComparePlayerLeaderStat523, PlayerStatKeys::Skater<&CSkaterTotals::m_iMissedShots>, Desc, Asc)
PLAYER_KEY(ComparePlayerGoaliePoints, PlayerStatKeys::Goalie<&CGoalieTotals::m_iPoints>, Desc, Asc)

PlayerComparator PlayerLeaderComparator(int code)
{
    switch (code)
    {
    case 501:
        return ComparePlayerFaceoffsDesc;
    case 502:
        return ComparePlayerFaceoffsWonDesc;
    case 509:
        return ComparePlayerShotsBlockedDesc;
    case 510:
        return ComparePlayerPlusMinusDesc;
    case 511:
        return ComparePlayerPenaltyMinutesDesc;
    case 512:
        return ComparePlayerHitsDesc;
    case 516:
        return ComparePlayerFightsWonDesc;
    case 518:
        return ComparePlayerGoalsDesc;
    case 519:
        return ComparePlayerAssistsDesc;
    case 520:
        return ComparePlayerGamesPlayedDesc;
    case 521:
        return ComparePlayerPointsDesc;
    case 522:
        return ComparePlayerLeaderStat522;
    case 523:
        return ComparePlayerLeaderStat523;
    case 524:
        return ComparePlayerShotsDesc;
    case 526:
        return ComparePlayerAverageTimeOnIceDesc;
    case 528:
        return ComparePlayerPowerPlayGoalsDesc;
    case 529:
        return ComparePlayerShortHandedGoalsDesc;
    case 530:
        return ComparePlayerGameWinningGoalsDesc;
    case 601:
        return ComparePlayerWinsDesc;
    case 602:
        return ComparePlayerLossesDesc;
    case 603:
        return ComparePlayerOvertimeLossesDesc;
    case 604:
        return ComparePlayerGoalieTimeOnIceDesc;
    // The best goalie lets in the fewest goals a game and stops the most shots.
    case 605:
        return ComparePlayerGoalsAgainstAverageAsc;
    case 606:
        return ComparePlayerSavePercentageDesc;
    case 607:
        return ComparePlayerShutoutsDesc;
    case 608:
        return ComparePlayerGoalieGoalsDesc;
    case 609:
        return ComparePlayerGoalieAssistsDesc;
    case 610:
        return ComparePlayerGoaliePenaltyMinutesDesc;
    case 611:
        return ComparePlayerGoalieGamesPlayedDesc;
    case 612:
        return ComparePlayerGoaliePoints;
    default:
        return nullptr;
    }
}
