#pragma once

#include "core/league/CLeague.h"

#include <QtGlobal>

// The fourteen leader boards of the league home screen, in the order the page
// builds and fills them: three skater boards, four team scoring boards, three
// goalie boards, four team defending boards. A player board lists the league
// leaders of a statistic code; a team board ranks the teams by a category.
namespace LeagueHomeBoards
{
struct Board
{
    const char* caption;
    const char* prefix; // names of the labels: prefix + "One".."Three" (+ "Number")
    const char* picture;
    bool team;
    int source; // statistic code, or ranking category of a team board
};

// Two boards of the team defending panel keep label names crossed with their
// captions ("_TeamGoalsAgainstPP" shows short-handed goals against): the data
// follows the caption.
inline constexpr Board kBoards[14] = {
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals"), "_Goals", "_PlayerPicOne", false, 518},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Assists"), "_Assists", "_PlayerPicTwo", false, 519},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Points"), "_Points", "_PlayerPicThree", false, 521},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals"), "_TeamGoals", "_TeamPicOne", true,
     CLeague::StatGoalsFor},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Powerplay Goals"), "_TeamGoalsPP", "_TeamPicTwo", true,
     CLeague::StatPowerPlayGoals},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Shorthanded Goals"), "_TeamGoalsSH", "_TeamPicThree", true,
     CLeague::StatShorthandedGoals},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Powerplay Chances"), "_TeamPowerplayCh", "_TeamPicFour", true,
     CLeague::StatPowerPlayChances},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Wins"), "_Wins", "_GoaliePicOne", false, 601},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Saves"), "_Saves", "_GoaliePicTwo", false, 606},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Shutouts"), "_Shoutouts", "_GoaliePicThree", false, 607},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals Against"), "_TeamGoalsAgainst", "_TeamDefPicOne", true,
     CLeague::StatGoalsAgainst},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "SH Goals Against"), "_TeamGoalsAgainstPP", "_TeamDefPicTwo", true,
     CLeague::StatShorthandedGoalsAgainst},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "PP Goals Against"), "_TeamGoalsAgainstSH", "_TeamDefPicThree",
     true, CLeague::StatPowerPlayGoalsAgainst},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Shorthanded Chances"), "_TeamShorthandedCh", "_TeamDefPicFour",
     true, CLeague::StatShorthandedChances},
};
// The fourth block of each team panel, which a low screen leaves out.
inline constexpr int kLowScreenBoards[2] = {6, 13};
// Screens this high or lower leave them out.
inline constexpr int kLowScreenHeight = 768;

inline constexpr const char* kRanks[3] = {"One", "Two", "Three"};
} // namespace LeagueHomeBoards
