// Player keys of the statistics totals. They read the totals as the caller
// summed them last and never sum themselves. A percentage or average of nothing
// is 0 in the totals; a key would take it as 0 as well.
#include "core/sortkeys/PlayerSortKeys.h"

#include "core/people/CPlayer.h"
#include "core/sortkeys/SortKeyDefinitions.h"

namespace PlayerStatKeys
{
// Turns one member of the skater totals into a key. It does not ask whether the player is a
// skater, so a goalie in such a list is ordered by his own skater totals.
template <auto Member> void Skater(const CPlayer* p, const SortContext&, SortKey& k)
{
    // Whole counts and the double members both pass through this line, since the type of the
    // member is deduced from the template argument.
    k.Set(p->SkaterTotals().*Member);
}

// The same for the goalie totals. The two templates stay apart because a pointer to a member of
// CSkaterTotals cannot be applied to the goalie totals, and a mix-up fails to compile.
template <auto Member> void Goalie(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->GoalieTotals().*Member);
}

// More points lead; on equal points more goals, then the one who needed fewer games.
void Points(const CPlayer* p, const SortContext&, SortKey& k)
{
    // The slots are compared in order of their index, so a later slot matters only when the
    // earlier ones are equal. With 50 points, 20 goals and 60 games against 50 points, 22 goals
    // and 70 games, the second player leads on goals and the games are never looked at.
    k.Set(0, p->SkaterTotals().m_iPoints);
    k.Set(1, p->SkaterTotals().m_iGoals);
    // Negated so that fewer games make the greater key, in line with the two slots above. At equal
    // points and goals, 60 games give -60 and 70 games give -70, so the player with 60 leads in
    // the Desc row.
    k.Set(2, -p->SkaterTotals().m_iGamesPlayed);
}

// For lists that hold skaters and goalies together. GamesPlayed and GoalieGamesPlayed each read
// one kind of totals for everybody; this key chooses by player.
void OwnKindGames(const CPlayer* p, const SortContext&, SortKey& k)
{
    // Both kinds end up on one scale: a skater with 60 skater games sorts ahead of a goalie with
    // 45 goalie games in the Desc row. In a mixed list both kinds of totals must have been summed
    // beforehand.
    k.Set(p->IsSkater() ? p->SkaterTotals().m_iGamesPlayed : p->GoalieTotals().m_iGamesPlayed);
}
// The keys of the table below.
constexpr auto GamesPlayed = Skater<&CSkaterTotals::m_iGamesPlayed>;
// A single value, unlike Points: two players with 20 goals tie on this key whatever their assists
// or games.
constexpr auto Goals = Skater<&CSkaterTotals::m_iGoals>;
constexpr auto Assists = Skater<&CSkaterTotals::m_iAssists>;
// Can be negative and is used as it stands: in the Desc row 12 comes before 0, and 0 before -5.
constexpr auto PlusMinus = Skater<&CSkaterTotals::m_iPlusMinus>;
constexpr auto PenaltyMinutes = Skater<&CSkaterTotals::m_iPenaltyMinutes>;
// Power play goals and assists are separate keys, as are the short-handed ones below; no key here
// adds them up.
constexpr auto PowerPlayGoals = Skater<&CSkaterTotals::m_iPowerPlayGoals>;
constexpr auto PowerPlayAssists = Skater<&CSkaterTotals::m_iPowerPlayAssists>;
constexpr auto ShortHandedGoals = Skater<&CSkaterTotals::m_iShortHandedGoals>;
constexpr auto ShortHandedAssists = Skater<&CSkaterTotals::m_iShortHandedAssists>;
constexpr auto GameWinningGoals = Skater<&CSkaterTotals::m_iGameWinningGoals>;
constexpr auto ShootoutGoals = Skater<&CSkaterTotals::m_iShootoutGoals>;
constexpr auto FirstGoals = Skater<&CSkaterTotals::m_iFirstGoals>;
constexpr auto Shots = Skater<&CSkaterTotals::m_iShots>;
// Read from the totals, not divided here from goals and shots. If those counts change, this order
// follows only after the totals have been summed again.
constexpr auto ShootingPercentage = Skater<&CSkaterTotals::m_dShootingPercentage>;
// The key reads m_iFaceoffsTaken, so it orders by all faceoffs taken, won or lost.
constexpr auto Faceoffs = Skater<&CSkaterTotals::m_iFaceoffsTaken>;
constexpr auto FaceoffsWon = Skater<&CSkaterTotals::m_iFaceoffsWon>;
// Independent of the number taken: 3 won of 5 is a higher share than 500 won of 1000, so the first
// player leads in the Desc row.
constexpr auto FaceoffPercentage = Skater<&CSkaterTotals::m_dFaceoffPercentage>;
constexpr auto Hits = Skater<&CSkaterTotals::m_iHits>;
constexpr auto Giveaways = Skater<&CSkaterTotals::m_iGiveaways>;
constexpr auto Takeaways = Skater<&CSkaterTotals::m_iTakeaways>;
constexpr auto ShotsBlocked = Skater<&CSkaterTotals::m_iShotsBlocked>;
constexpr auto Fights = Skater<&CSkaterTotals::m_iFights>;
// The number of fights won, not a share of the fights: 6 won of 20 leads 5 won of 5 in the Desc
// row.
constexpr auto FightsWon = Skater<&CSkaterTotals::m_iFightsWon>;
constexpr auto Shifts = Skater<&CSkaterTotals::m_iShifts>;
// The three situations of play are separate keys, and none of them gives a skater's whole time on
// ice.
constexpr auto TimeOnIceEven = Skater<&CSkaterTotals::m_iTimeEven>;
constexpr auto TimeOnIcePowerPlay = Skater<&CSkaterTotals::m_iTimePowerPlay>;
constexpr auto TimeOnIceShortHanded = Skater<&CSkaterTotals::m_iTimeShortHanded>;
// An average kept as a double, so the order can differ from that of any of the time sums above.
constexpr auto AverageTimeOnIce = Skater<&CSkaterTotals::m_dAverageTimeOnIce>;
constexpr auto MinorPenalties = Skater<&CSkaterTotals::m_iMinorPenalties>;
constexpr auto MajorPenalties = Skater<&CSkaterTotals::m_iMajorPenalties>;
constexpr auto Misconducts = Skater<&CSkaterTotals::m_iMisconducts>;
constexpr auto GameMisconducts = Skater<&CSkaterTotals::m_iGameMisconducts>;
// The goalie keys start here. Where a skater key already has the plain name, as with games, goals,
// assists and penalty minutes, the Goalie prefix keeps the two apart, since both live in this
// namespace.
constexpr auto GoalieGamesPlayed = Goalie<&CGoalieTotals::m_iGamesPlayed>;
constexpr auto Wins = Goalie<&CGoalieTotals::m_iWins>;
constexpr auto Losses = Goalie<&CGoalieTotals::m_iLosses>;
constexpr auto OvertimeLosses = Goalie<&CGoalieTotals::m_iOvertimeLosses>;
constexpr auto ShotsAgainst = Goalie<&CGoalieTotals::m_iShotsAgainst>;
constexpr auto GoalsAgainst = Goalie<&CGoalieTotals::m_iGoalsAgainst>;
// A total of its own beside GoalsAgainst; neither key adds or subtracts the other.
constexpr auto EmptyNetGoalsAgainst = Goalie<&CGoalieTotals::m_iEmptyNetGoalsAgainst>;
// The plain value, although a low average is the good one. The key is not negated; whoever wants
// the best goalie first takes the Asc row, as PlayerLeaderComparator does.
constexpr auto GoalsAgainstAverage = Goalie<&CGoalieTotals::m_dGoalsAgainstAverage>;
constexpr auto Shutouts = Goalie<&CGoalieTotals::m_iShutouts>;
constexpr auto Saves = Goalie<&CGoalieTotals::m_iSaves>;
// Here the high value is the good one, so the best goalie comes first in the Desc row, the
// opposite of the average above.
constexpr auto SavePercentage = Goalie<&CGoalieTotals::m_dSavePercentage>;
constexpr auto GoalieGoals = Goalie<&CGoalieTotals::m_iGoals>;
constexpr auto GoalieAssists = Goalie<&CGoalieTotals::m_iAssists>;
constexpr auto GoaliePenaltyMinutes = Goalie<&CGoalieTotals::m_iPenaltyMinutes>;
constexpr auto GoalieTimeOnIce = Goalie<&CGoalieTotals::m_iTimeOnIce>;
// Orders by shootout attempts. The name carries the code under which PlayerLeaderComparator
// returns its comparator, so the two have to stay in step.
constexpr auto LeaderStat522 = Skater<&CSkaterTotals::m_iShootoutAttempts>;
// Orders by missed shots, and is named after its code in the same way.
constexpr auto LeaderStat523 = Skater<&CSkaterTotals::m_iMissedShots>;
// One value only: goalies level on points are not separated by goals or games, as Points does for
// skaters.
constexpr auto GoaliePoints = Goalie<&CGoalieTotals::m_iPoints>;
} // namespace PlayerStatKeys

// Each column has a Desc and an Asc row over the same key function. The last argument is Asc
// throughout this table, so turning a column round does not turn that part round.
PLAYER_KEY(ComparePlayerSkaterOrGoalieGamesDesc, PlayerStatKeys::OwnKindGames, Desc, Asc)
PLAYER_KEY(ComparePlayerSkaterOrGoalieGamesAsc, PlayerStatKeys::OwnKindGames, Asc, Asc)
PLAYER_KEY(ComparePlayerPointsDesc, PlayerStatKeys::Points, Desc, Asc)
PLAYER_KEY(ComparePlayerPointsAsc, PlayerStatKeys::Points, Asc, Asc)

PLAYER_KEY(ComparePlayerGamesPlayedDesc, PlayerStatKeys::GamesPlayed, Desc, Asc)
PLAYER_KEY(ComparePlayerGamesPlayedAsc, PlayerStatKeys::GamesPlayed, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalsDesc, PlayerStatKeys::Goals, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalsAsc, PlayerStatKeys::Goals, Asc, Asc)
PLAYER_KEY(ComparePlayerAssistsDesc, PlayerStatKeys::Assists, Desc, Asc)
PLAYER_KEY(ComparePlayerAssistsAsc, PlayerStatKeys::Assists, Asc, Asc)
PLAYER_KEY(ComparePlayerPlusMinusDesc, PlayerStatKeys::PlusMinus, Desc, Asc)
PLAYER_KEY(ComparePlayerPlusMinusAsc, PlayerStatKeys::PlusMinus, Asc, Asc)
PLAYER_KEY(ComparePlayerPenaltyMinutesDesc, PlayerStatKeys::PenaltyMinutes, Desc, Asc)
PLAYER_KEY(ComparePlayerPenaltyMinutesAsc, PlayerStatKeys::PenaltyMinutes, Asc, Asc)
PLAYER_KEY(ComparePlayerPowerPlayGoalsDesc, PlayerStatKeys::PowerPlayGoals, Desc, Asc)
PLAYER_KEY(ComparePlayerPowerPlayGoalsAsc, PlayerStatKeys::PowerPlayGoals, Asc, Asc)
PLAYER_KEY(ComparePlayerPowerPlayAssistsDesc, PlayerStatKeys::PowerPlayAssists, Desc, Asc)
PLAYER_KEY(ComparePlayerPowerPlayAssistsAsc, PlayerStatKeys::PowerPlayAssists, Asc, Asc)
PLAYER_KEY(ComparePlayerShortHandedGoalsDesc, PlayerStatKeys::ShortHandedGoals, Desc, Asc)
PLAYER_KEY(ComparePlayerShortHandedGoalsAsc, PlayerStatKeys::ShortHandedGoals, Asc, Asc)
PLAYER_KEY(ComparePlayerShortHandedAssistsDesc, PlayerStatKeys::ShortHandedAssists, Desc, Asc)
PLAYER_KEY(ComparePlayerShortHandedAssistsAsc, PlayerStatKeys::ShortHandedAssists, Asc, Asc)
PLAYER_KEY(ComparePlayerGameWinningGoalsDesc, PlayerStatKeys::GameWinningGoals, Desc, Asc)
PLAYER_KEY(ComparePlayerGameWinningGoalsAsc, PlayerStatKeys::GameWinningGoals, Asc, Asc)
PLAYER_KEY(ComparePlayerShootoutGoalsDesc, PlayerStatKeys::ShootoutGoals, Desc, Asc)
PLAYER_KEY(ComparePlayerShootoutGoalsAsc, PlayerStatKeys::ShootoutGoals, Asc, Asc)
PLAYER_KEY(ComparePlayerFirstGoalsDesc, PlayerStatKeys::FirstGoals, Desc, Asc)
PLAYER_KEY(ComparePlayerFirstGoalsAsc, PlayerStatKeys::FirstGoals, Asc, Asc)
PLAYER_KEY(ComparePlayerShotsDesc, PlayerStatKeys::Shots, Desc, Asc)
PLAYER_KEY(ComparePlayerShotsAsc, PlayerStatKeys::Shots, Asc, Asc)
PLAYER_KEY(ComparePlayerShootingPercentageDesc, PlayerStatKeys::ShootingPercentage, Desc, Asc)
PLAYER_KEY(ComparePlayerShootingPercentageAsc, PlayerStatKeys::ShootingPercentage, Asc, Asc)
PLAYER_KEY(ComparePlayerFaceoffsDesc, PlayerStatKeys::Faceoffs, Desc, Asc)
PLAYER_KEY(ComparePlayerFaceoffsAsc, PlayerStatKeys::Faceoffs, Asc, Asc)
PLAYER_KEY(ComparePlayerFaceoffsWonDesc, PlayerStatKeys::FaceoffsWon, Desc, Asc)
PLAYER_KEY(ComparePlayerFaceoffsWonAsc, PlayerStatKeys::FaceoffsWon, Asc, Asc)
PLAYER_KEY(ComparePlayerFaceoffPercentageDesc, PlayerStatKeys::FaceoffPercentage, Desc, Asc)
PLAYER_KEY(ComparePlayerFaceoffPercentageAsc, PlayerStatKeys::FaceoffPercentage, Asc, Asc)
PLAYER_KEY(ComparePlayerHitsDesc, PlayerStatKeys::Hits, Desc, Asc)
PLAYER_KEY(ComparePlayerHitsAsc, PlayerStatKeys::Hits, Asc, Asc)
PLAYER_KEY(ComparePlayerGiveawaysDesc, PlayerStatKeys::Giveaways, Desc, Asc)
PLAYER_KEY(ComparePlayerGiveawaysAsc, PlayerStatKeys::Giveaways, Asc, Asc)
PLAYER_KEY(ComparePlayerTakeawaysDesc, PlayerStatKeys::Takeaways, Desc, Asc)
PLAYER_KEY(ComparePlayerTakeawaysAsc, PlayerStatKeys::Takeaways, Asc, Asc)
PLAYER_KEY(ComparePlayerShotsBlockedDesc, PlayerStatKeys::ShotsBlocked, Desc, Asc)
PLAYER_KEY(ComparePlayerShotsBlockedAsc, PlayerStatKeys::ShotsBlocked, Asc, Asc)
PLAYER_KEY(ComparePlayerFightsDesc, PlayerStatKeys::Fights, Desc, Asc)
PLAYER_KEY(ComparePlayerFightsAsc, PlayerStatKeys::Fights, Asc, Asc)
PLAYER_KEY(ComparePlayerFightsWonDesc, PlayerStatKeys::FightsWon, Desc, Asc)
PLAYER_KEY(ComparePlayerFightsWonAsc, PlayerStatKeys::FightsWon, Asc, Asc)
PLAYER_KEY(ComparePlayerShiftsDesc, PlayerStatKeys::Shifts, Desc, Asc)
PLAYER_KEY(ComparePlayerShiftsAsc, PlayerStatKeys::Shifts, Asc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIceEvenDesc, PlayerStatKeys::TimeOnIceEven, Desc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIceEvenAsc, PlayerStatKeys::TimeOnIceEven, Asc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIcePowerPlayDesc, PlayerStatKeys::TimeOnIcePowerPlay, Desc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIcePowerPlayAsc, PlayerStatKeys::TimeOnIcePowerPlay, Asc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIceShortHandedDesc, PlayerStatKeys::TimeOnIceShortHanded, Desc, Asc)
PLAYER_KEY(ComparePlayerTimeOnIceShortHandedAsc, PlayerStatKeys::TimeOnIceShortHanded, Asc, Asc)
PLAYER_KEY(ComparePlayerAverageTimeOnIceDesc, PlayerStatKeys::AverageTimeOnIce, Desc, Asc)
PLAYER_KEY(ComparePlayerAverageTimeOnIceAsc, PlayerStatKeys::AverageTimeOnIce, Asc, Asc)
PLAYER_KEY(ComparePlayerMinorPenaltiesDesc, PlayerStatKeys::MinorPenalties, Desc, Asc)
PLAYER_KEY(ComparePlayerMinorPenaltiesAsc, PlayerStatKeys::MinorPenalties, Asc, Asc)
PLAYER_KEY(ComparePlayerMajorPenaltiesDesc, PlayerStatKeys::MajorPenalties, Desc, Asc)
PLAYER_KEY(ComparePlayerMajorPenaltiesAsc, PlayerStatKeys::MajorPenalties, Asc, Asc)
PLAYER_KEY(ComparePlayerMisconductsDesc, PlayerStatKeys::Misconducts, Desc, Asc)
PLAYER_KEY(ComparePlayerMisconductsAsc, PlayerStatKeys::Misconducts, Asc, Asc)
PLAYER_KEY(ComparePlayerGameMisconductsDesc, PlayerStatKeys::GameMisconducts, Desc, Asc)
PLAYER_KEY(ComparePlayerGameMisconductsAsc, PlayerStatKeys::GameMisconducts, Asc, Asc)

PLAYER_KEY(ComparePlayerGoalieGamesPlayedDesc, PlayerStatKeys::GoalieGamesPlayed, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalieGamesPlayedAsc, PlayerStatKeys::GoalieGamesPlayed, Asc, Asc)
PLAYER_KEY(ComparePlayerWinsDesc, PlayerStatKeys::Wins, Desc, Asc)
PLAYER_KEY(ComparePlayerWinsAsc, PlayerStatKeys::Wins, Asc, Asc)
PLAYER_KEY(ComparePlayerLossesDesc, PlayerStatKeys::Losses, Desc, Asc)
PLAYER_KEY(ComparePlayerLossesAsc, PlayerStatKeys::Losses, Asc, Asc)
PLAYER_KEY(ComparePlayerOvertimeLossesDesc, PlayerStatKeys::OvertimeLosses, Desc, Asc)
PLAYER_KEY(ComparePlayerOvertimeLossesAsc, PlayerStatKeys::OvertimeLosses, Asc, Asc)
PLAYER_KEY(ComparePlayerShotsAgainstDesc, PlayerStatKeys::ShotsAgainst, Desc, Asc)
PLAYER_KEY(ComparePlayerShotsAgainstAsc, PlayerStatKeys::ShotsAgainst, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalsAgainstDesc, PlayerStatKeys::GoalsAgainst, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalsAgainstAsc, PlayerStatKeys::GoalsAgainst, Asc, Asc)
PLAYER_KEY(ComparePlayerEmptyNetGoalsAgainstDesc, PlayerStatKeys::EmptyNetGoalsAgainst, Desc, Asc)
PLAYER_KEY(ComparePlayerEmptyNetGoalsAgainstAsc, PlayerStatKeys::EmptyNetGoalsAgainst, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalsAgainstAverageDesc, PlayerStatKeys::GoalsAgainstAverage, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalsAgainstAverageAsc, PlayerStatKeys::GoalsAgainstAverage, Asc, Asc)
PLAYER_KEY(ComparePlayerShutoutsDesc, PlayerStatKeys::Shutouts, Desc, Asc)
PLAYER_KEY(ComparePlayerShutoutsAsc, PlayerStatKeys::Shutouts, Asc, Asc)
PLAYER_KEY(ComparePlayerSavesDesc, PlayerStatKeys::Saves, Desc, Asc)
PLAYER_KEY(ComparePlayerSavesAsc, PlayerStatKeys::Saves, Asc, Asc)
PLAYER_KEY(ComparePlayerSavePercentageDesc, PlayerStatKeys::SavePercentage, Desc, Asc)
PLAYER_KEY(ComparePlayerSavePercentageAsc, PlayerStatKeys::SavePercentage, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalieGoalsDesc, PlayerStatKeys::GoalieGoals, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalieGoalsAsc, PlayerStatKeys::GoalieGoals, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalieAssistsDesc, PlayerStatKeys::GoalieAssists, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalieAssistsAsc, PlayerStatKeys::GoalieAssists, Asc, Asc)
PLAYER_KEY(ComparePlayerGoaliePenaltyMinutesDesc, PlayerStatKeys::GoaliePenaltyMinutes, Desc, Asc)
PLAYER_KEY(ComparePlayerGoaliePenaltyMinutesAsc, PlayerStatKeys::GoaliePenaltyMinutes, Asc, Asc)
PLAYER_KEY(ComparePlayerGoalieTimeOnIceDesc, PlayerStatKeys::GoalieTimeOnIce, Desc, Asc)
PLAYER_KEY(ComparePlayerGoalieTimeOnIceAsc, PlayerStatKeys::GoalieTimeOnIce, Asc, Asc)

// Leaderboards without a column of their own.
PLAYER_KEY(ComparePlayerLeaderStat522, PlayerStatKeys::LeaderStat522, Desc, Asc)
PLAYER_KEY(ComparePlayerLeaderStat523, PlayerStatKeys::LeaderStat523, Desc, Asc)
PLAYER_KEY(ComparePlayerGoaliePoints, PlayerStatKeys::GoaliePoints, Desc, Asc)

PlayerComparator PlayerLeaderComparator(int code)
{
    // Translates a leaderboard code into the comparator that puts the leader first. Codes from 501
    // to 530 lead to skater keys and those from 601 to 612 to goalie keys, so the code also tells
    // which totals must be summed before sorting. The numbers are not continuous: 503 to 508, for
    // example, have no case and end in the default.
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
    // Ranks by fights won; the plain number of fights has no code here.
    case 516:
        return ComparePlayerFightsWonDesc;
    case 518:
        return ComparePlayerGoalsDesc;
    case 519:
        return ComparePlayerAssistsDesc;
    // Skater games only. The goalie counterpart is 611, and the key that picks by kind of player
    // is not used for leaderboards.
    case 520:
        return ComparePlayerGamesPlayedDesc;
    // The one case whose key has several slots, so level players are split by goals and then by
    // fewer games. RecordLineOrder applies the same rule to this code, and a change to one leaves
    // the two rankings at odds.
    case 521:
        return ComparePlayerPointsDesc;
    case 522:
        return ComparePlayerLeaderStat522;
    case 523:
        return ComparePlayerLeaderStat523;
    case 524:
        return ComparePlayerShotsDesc;
    // Ranks by the average, not by the summed time, so a player with few games can lead.
    case 526:
        return ComparePlayerAverageTimeOnIceDesc;
    case 528:
        return ComparePlayerPowerPlayGoalsDesc;
    case 529:
        return ComparePlayerShortHandedGoalsDesc;
    case 530:
        return ComparePlayerGameWinningGoalsDesc;
    // From here on the comparators read the goalie totals.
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
        // The one case that returns an Asc comparator: an average of 2.10 has to come ahead of
        // 2.85. RecordLineOrder reverses its order for this same code.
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
        // Has only this descending comparator, as there is no column to sort the other way.
        return ComparePlayerGoaliePoints;
    default:
        // An unknown code has no order. The caller has to test for null before handing the result
        // to a sort.
        return nullptr;
    }
}
