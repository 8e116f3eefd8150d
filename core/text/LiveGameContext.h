#pragma once

#include <cstdint>
#include <optional>

class CPlayer;

// What the text engine reads of the game being played live: the faceoff and zone
// state behind the commentary conditions and the faceoff token, and the season
// line of a goalie in that game. The match engine implements it and hands it to
// the engine for the length of a live game; without one, the conditions about the
// live game fail and its tokens stay blank.
class LiveGameContext
{
public:
    struct GoalieLine
    {
        uint16_t wins = 0;
        uint16_t losses = 0;
        uint16_t ties = 0;
        uint16_t goalsAgainst = 0;
        int secondsPlayed = 0;
    };

    virtual ~LiveGameContext() = default;

    // The home team won the last faceoff.
    virtual bool HomeWonFaceoff() const = 0;
    // Both centres were replaced for the faceoff being taken again.
    virtual bool BothFaceoffCentresReplaced() const = 0;
    // Zone codes 1 to 24: now and at the end of the preceding step (0 on a
    // game's first step).
    virtual int CurrentZone() const = 0;
    virtual int PreviousZone() const = 0;
    // The goalie froze the puck and a faceoff follows.
    virtual bool FaceoffAfterFreeze() const = 0;
    // The season stat line the goalie's games are being added to; none before his
    // first game.
    virtual std::optional<GoalieLine> CurrentGoalieLine(const CPlayer& goalie) const = 0;
    // Another man on the ice, of either side, has the player's surname.
    virtual bool SurnameSharedOnIce(const CPlayer&) const { return false; }
};

// The lane of a zone code across the rink: codes 1, 4, ..., 22 lie in lane 0
// and 3, 6, ..., 24 in lane 2. The middle column and every code outside 1..24
// (0 before a game's first step, 25 when that is mirrored) lie in lane 1.
constexpr int ZoneLane(int zone)
{
    return zone >= 1 && zone <= 24 ? (zone - 1) % 3 : 1;
}

// The puck came into a lane from one of the other two between two steps.
constexpr bool EnteredLane(int currentZone, int previousZone, int lane)
{
    return ZoneLane(currentZone) == lane && ZoneLane(previousZone) != lane;
}
