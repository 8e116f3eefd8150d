#pragma once

#include <QString>

class CPersonnel;
class CPlayer;
class CRules;
class CTeam;

// The rules of a manager's moves and offers on one player, as the player
// pages and list menus ask for them before they hand over to the roster
// questions, the contract offer or the trade offer: the question (or refusal)
// code and its club, the reason an offer is refused, the trade offer to show,
// the short list and a scout sent after him.
namespace PlayerMoves
{
// A roster question (RosterQuestions::Code) about the player and the club it names.
struct RosterQuestion
{
    int code = -1;
    int club = -1;
    bool operator==(const RosterQuestion&) const = default;
};

// Back to the active roster: he must first sit out his days on the injured
// reserve list.
RosterQuestion ToActiveRoster(const CPlayer& player, const CTeam* managersClub);
// Down to the reserve list; contractRules are those of the league of the club
// holding his contract.
RosterQuestion ToReserve(const CPlayer& player, const CRules* contractRules);
// To the manager's club or one of its affiliates (target).
RosterQuestion ToClub(const CPlayer& player, const CTeam* target, const CRules* contractRules);
// To the club his contract names for assignments (a junior club); the rules
// are those of the manager's club's league.
RosterQuestion Assign(const CPlayer& player, const CRules* managersRules);

// Whether the club may open contract talks with the player: always with one of
// its own (an extension), else only when it may sign him now.
bool MayOpenTalks(CPlayer* player, const CTeam* club);
// Why the manager's club may not open contract talks with the player; empty
// when it may. No club: the talks do not open either, and nothing is said
// (ok false).
QString ContractOfferRefusal(CPlayer* player, const CPersonnel* manager, const CTeam* club, bool* ok);
// The club has no room for one more foreigner and the player would be one.
bool ForeignerLimitReached(const CPlayer* player, const CTeam* club);

// The trade offer about the player that the club has open, or a new one built
// around him (his contract club in the club's league as partner, else the
// holder of his rights there); its index. -1 without a club, or when neither
// a club of that league holds his contract nor one holds his rights.
int PrepareTradeOffer(const CPlayer* player, const CTeam* club);
// The same for buying the player from the club that holds his contract (the
// club he plays for when none does); -1 when no club could sell him.
int PrepareTransferOffer(const CPlayer* player, const CTeam* club);

// The active manager's short list (every list page's right-click entries):
// the player goes on it or comes off it; nothing without an active manager.
void SetOnShortlist(int player, bool on);

// Sends the scout after the player: an idle scout gets a week's general job
// first, then the player heads his list of targets. False, and nothing done,
// when the club already holds the deepest report on him.
bool SendScout(CPersonnel* scout, CPlayer* player, const CTeam* club);

// A move asked on the roster page marks the player for the online league's
// team file, which carries the roster data of marked players.
void MarkForTeamFile(CPlayer* player);
} // namespace PlayerMoves
