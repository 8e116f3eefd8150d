#pragma once
// The day a manager hears that his club may extend the contracts that end
// with the season. The window opens on the club's offset season-end date;
// where the rules open it a year or more before the season's end, that day
// lies before the season itself began, so he hears of it on the season's
// first day (the day after the last season ended) instead of never.
#include <QDate>

class CTeam;

namespace ExtensionWindow
{
// Invalid for a club without a league.
QDate AnnouncedOn(const CTeam& club);
} // namespace ExtensionWindow
