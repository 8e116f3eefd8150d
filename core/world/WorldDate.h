#pragma once

#include <QDate>

// Today's date of the game world and the season it counts in, for every
// record that reckons ages, contracts, schedules and windows from them. While
// no world runs (a tool, a test without a world) they are the calendar's date
// and year.
QDate WorldToday();
int WorldSeason();
