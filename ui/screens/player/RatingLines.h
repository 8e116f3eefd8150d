#pragma once

#include <QString>
#include <cstdint>

class CPlayer;

// The lines of the rating boxes that the profile and the ratings pages share:
// the position lines and the three boxes of a skater's or a goalie's summary
// ratings (offensive, defensive, other), each line with the rating it shows
// and whether it is shown as the manager's club sees it.
struct RatingLine
{
    // Null: the box has no such line for this kind of player.
    const char* text;
    int (*value)(const CPlayer&);
    // Seen through the club's scouting when a commissioner looks (profile page).
    bool scoutedForCommissioner;
    // Seen through the club's scouting when the club's report shows it.
    bool scouted;
};

namespace RatingLines
{
enum Box
{
    Offensive,
    Defensive,
    Other,
    BoxCount
};
constexpr int kLinesPerBox = 4;

struct PositionLine
{
    const char* own;   // the player's own position, starred
    const char* other; // any other position
};

// One line per position code, goalie first.
extern const PositionLine kPositions[6];
extern const char* const kSkaterHeaders[BoxCount];
extern const char* const kGoalieHeaders[BoxCount];
extern const RatingLine kSkaterLines[BoxCount][kLinesPerBox];
extern const RatingLine kGoalieLines[BoxCount][kLinesPerBox];

// A text of these tables in the language of the game.
QString Text(const char* text);
// A rating as a row shows it: below 0 is 0.
uint16_t Rating(int value);
} // namespace RatingLines
