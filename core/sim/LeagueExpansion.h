#pragma once

#include <QString>
#include <QVector>
#include <functional>

// A league takes in new clubs: each gets its arena, staff, colours, draft
// picks and logo; an expansion draft is held tomorrow with today as the day
// the protection lists are handed in, and the league's schedule is made
// again with the new clubs in it.
class CPersonnel;

class LeagueExpansion
{
public:
    // One new club as the user describes it.
    struct Club
    {
        QString name;
        QString nickname;
        QString abbreviation;
        QString city; // a full place name ("Seattle, WA, USA"); none when no city has it
        QString arena;
        int fanLoyalty = 0;    // 0..4
        int marketSize = 0;    // 0..5
        bool takeOver = false; // the active manager leaves his club and runs this one
    };

    // Where the work stands for the club of that row: 0 begun, 1 its staff is
    // being hired, 2 done. The interface shows it; the core never waits.
    using Progress = std::function<void(int row, int stage)>;

    static constexpr int kArenaCapacity = 19000;
    static constexpr int kExpansionRounds = 25;
    static constexpr int kProtectedPlayers = 16;

    // The new clubs' ids; none for a missing league. `manager` is the human
    // manager at the keys (null for none): the one a row with takeOver moves.
    static QVector<int> Expand(int league, const QVector<Club>& clubs, CPersonnel* manager,
                               const Progress& progress = {});

    // The defaults of the first two rows: a club in Seattle and one in Quebec
    // City, looked up by name; a world without them gets "Teamname" and no city.
    static QVector<Club> DefaultClubs(int count);
};
