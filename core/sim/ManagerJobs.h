#pragma once

#include "core/development/ScoutReports.h"

#include <QString>

class CPersonnel;
class CTeam;

// A human manager's moves in and out of clubs while the game runs, and in and
// out of the game itself: the job offers, the application to a club's owner,
// the resignation and the managers' dialog make them here, the tests the same
// way. Each move is reported as WorldChange::Managers.
namespace ManagerJobs
{
// How a long scouting run reports while it goes (the club's first look at its
// league when a manager arrives).
using Progress = ScoutReports::Progress;

// Why the manager cannot take over the club now: "Another human manager runs
// this club." when one does. Empty when he can, and for his own club (a take
// over of it changes nothing).
QString CheckTakeOver(const CPersonnel& manager, const CTeam& club);
// He takes over the club: its manager and head coach lose their jobs, the club
// he leaves hires in his place, he signs for five years, the news is filed
// and the club scouts its league for him. False (nothing changed) when
// refused or when he runs it already.
bool TakeOver(CPersonnel& manager, CTeam& club, const Progress& progress = {});

// The owner's terms for the manager talking to him about the club's job, made
// once (JobOffer::Make): true when they were made now, false when the owner
// had his terms already.
bool AskOwnersTerms(CPersonnel& owner, const CPersonnel& manager, const CTeam& club);
// He accepts the owner's terms. His own club renews his contract
// (JobOffer::AcceptRenewal); another club takes him at the owner's salary and
// years: its manager and head coach go, the take-over of TakeOver, the
// scouting. Every job offer in his inbox then waits for no answer any more.
// False (nothing changed) when the owner has no terms for him.
bool AcceptOwnersTerms(CPersonnel& manager, CPersonnel& owner, CTeam& club, const Progress& progress = {});

// He leaves his club (StaffJobs::LeaveTeam, whose result is returned).
int Resign(CPersonnel& manager);

// Why the manager cannot hand his place in the game to the computer:
// "The active manager cannot be removed." for the manager at the keys,
// "The game needs at least one human manager." for the last human one.
QString CheckHandOver(const CPersonnel& manager, int activeManager);
// The computer takes his place: he is a human manager no more, his password
// goes, and he leaves his club, which hires in his place. False when refused.
bool HandOver(CPersonnel& manager, int activeManager);

// A further human manager joins the game: unemployed, born on 1 January 1980,
// manager and coach, running every area of a club himself.
CPersonnel& Join();
} // namespace ManagerJobs
