#pragma once

// What of the world the engine changed outside the run of days, for the
// interface to show anew (CSim::WorldChanged).
enum class WorldChange
{
    // The leagues themselves: a second league was folded into the first, its
    // clubs and people let go; the league selection is back at the first.
    Leagues,
    // A manager's choice on one of his players: team role, position, jersey
    // number, training focus, dressed or scratched, captaincy.
    Player,
    // Players moved between clubs, lists or the waiver wire; the payrolls
    // changed with them.
    Rosters,
    // A club's staff hired or released.
    Staff,
    // A trade offer made, answered or completed.
    Trades,
    // A draft pick made or a protected list changed.
    Draft,
    // A human manager left an area of his club to his assistants or took it
    // back, and the assistant did at once what the area asks.
    Areas,
    // A human manager took over a club or left it, joined the game or handed
    // his place to the computer.
    Managers,
    // A club's contract offer taken back.
    Offers,
    // A club's lines drawn up, emptied or left to the assistant.
    Lines,
    // A club's training schedules renamed or given to another assistant.
    Training,
    // A club's scouts given their assignments or called back.
    Scouting,
    // A league's competition taken out by the league's editor.
    Competitions,
};

// The engine's moves report here what they changed. The running simulation
// passes it on as CSim::WorldChanged; without one it goes nowhere.
void ReportWorldChange(WorldChange what);
