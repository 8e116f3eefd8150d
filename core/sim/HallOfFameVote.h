#pragma once

#include "core/league/CHallOfFame.h"

#include <QDate>

class CPlayer;

// The hall of fame's year: the nomination a week before the vote and the vote
// itself, automatic or by a committee that votes in ballots. The hall's
// settings and lists are its record (CHallOfFame).
namespace HallOfFameVote
{
// Whether the retired player is in the hall.
bool IsInducted(const CHallOfFame& hall, const CPlayer* player);
// Seven days before the vote: the retired players who have waited long enough
// and meet enough of their position's criteria.
void SelectNominees(CHallOfFame& hall);
// The vote day: every nominee goes in (automatic), or a committee votes in
// ballots; the nominees are gone afterwards.
void HoldVote(CHallOfFame& hall);
// The day's part of the world's calendar: the vote on its date (which then
// moves a year on), the nomination a week before it.
void RunDay(CHallOfFame& hall, const QDate& today);

// A retired player's career numbers in the league seasons he played, each
// season weighed by the prestige of its league.
CHallOfFame::Career WeighCareer(CPlayer& player);
// Points towards a nomination: one a criterion met plus its bonus; `met`
// receives the number of criteria met.
int NominationScore(const CHallOfFame& hall, const CPlayer& player, const CHallOfFame::Career& career,
                    int& met);
// The committee's view of a nominee.
int VoteScore(const CHallOfFame& hall, const CPlayer& player, const CHallOfFame::Career& career);
} // namespace HallOfFameVote
