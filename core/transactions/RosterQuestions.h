#pragma once

#include <QString>

class CPersonnel;

// The roster moves a manager is asked about before they are made: the player
// back to the active roster, onto the injury or reserve list, to a club of his
// organisation, onto or off the waiver wire, the trading block, a release, and
// the notices of the limits that forbid a move. A page (or the run of days)
// asks with a code; Check gives the question or the notice the roster dialog
// shows, Execute makes the move its Yes stands for. Every record is looked up
// again at Execute, so a change made meanwhile is seen.
namespace RosterQuestions
{
enum Code
{
    kToActiveRoster = 0,
    kRosterFull = 1,
    kToInjuryList = 2,
    kStayOnInjuryList = 3,
    kMoveToClub = 4,
    kPlaceOnWaivers = 5,
    kTakeBackFromWaivers = 6,
    kSalaryCapExceeded = 7,
    kOntoTradingBlock = 8,
    kOffTradingBlock = 9,
    kDressedMaximum = 10,
    kDressedForeignerMaximum = 11,
    kNotInjured = 12,
    kToReserveList = 13,
    kRelease = 14,
    kProtectedMaximum = 15,
    kLapseRights = 16,
    kRosterForeignerMaximum = 17,
    kWrongAge = 18,
    kNoMinorOption = 19,
    kClearedWaivers = 20,
    kPickedFromWaivers = 21,
    kOfferToWaiverTeams = 22,
    kNoMovementClause = 23,
    kNoTradeClause = 24,
    kEmergencyCallUp = 25,
    kClubRefusesTrade = 26,
};

// One question: its code, the club it names (the club the player goes to, or
// the club asking) and the player; the manager whose club makes the move.
struct Ask
{
    int code = -1;
    int team = -1;
    int player = -1;
    CPersonnel* manager = nullptr;
};

struct Question
{
    // The question, or the notice of the limit that forbids the move.
    QString text;
    // False when a record the move needs is missing (no player, no manager's
    // club, league or rules): the text is then "Move not possible!".
    bool movable = true;
    // False for a notice: only No (or OK, which changes nothing) is offered.
    bool mayAnswerYes = true;
};
Question Check(const Ask& a);

// A player who cleared waivers is back on the active roster as soon as he is
// asked about, whatever the answer; true when his club is over its contract
// maximum and must let him go (No is not offered).
bool BackFromClearedWaivers(const Ask& a);

struct Outcome
{
    bool moved = false;          // the move was made (reported as WorldChange::Rosters)
    bool waiversChanged = false; // the waiver wire changed
    // What the manager is told after the move (the offer to the other
    // waiver teams): "%1 picked from %2", "No other team is interested in %1".
    QString notice;
};
// The move of the question's Yes; nothing for a notice, an unknown code or
// when a record it needs is missing.
Outcome Execute(const Ask& a);
} // namespace RosterQuestions
