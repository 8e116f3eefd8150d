#pragma once

// The runs of days the play menu and the sim-to-date dialog ask the window
// for (their progressWorld signal's number).
enum RunType : int
{
    RunOneDay = -1,
    RunToNextWeek = -2,  // to the next Monday
    RunToNextMonth = -3, // to the first of the next month
    RunToNextYear = -4,  // to the first of January
    RunToDate = -5,      // to the date chosen in the dialog
    RunToNextGame = -6,  // until the manager's club plays (one day without a club)
};
