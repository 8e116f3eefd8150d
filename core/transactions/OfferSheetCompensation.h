#pragma once

#include <QString>

#include <array>

class CLeague;

// The draft picks a club owes for signing another club's restricted free
// agent to an offer sheet, by the league's own table: the band whose
// threshold the sheet's average salary passes (a salary right at a threshold
// stays in the band below) gives the number of first-, second- and
// third-round picks, each from next season on.
std::array<int, 3> OfferSheetCompensationPicks(const CLeague* league, int averageSalary);

// The picks in words, with the seasons from the year after `year`
// ("The 2015 1st round pick, and the 2015 3rd round pick."); empty when no
// pick is owed.
QString OfferSheetCompensationWords(const std::array<int, 3>& picks, int year);
