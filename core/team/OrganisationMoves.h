#pragma once

#include <QHash>
#include <QPair>
#include <QStringList>

class CTeam;

// What a set-up of a club's organisation moved: where each of its players
// stood before, and one line a player who stands elsewhere now, so that the
// manager who asked for the set-up is told what it did.
namespace OrganisationMoves
{
// By player index: the club he plays for and his roster status, for every
// player of the organisation and every player who plays for the club.
using Places = QHash<int, QPair<int, int>>;
Places Snapshot(const CTeam& club);
// One line a player whose club or roster status differs from the snapshot,
// in player index order: "J. Smith: to the Harbour Gulls", "... to the
// injury list", "... back on the active roster".
QStringList Describe(const Places& before);
// The message that tells the manager what the set-up did, a line a move.
QString MessageText(const QStringList& moves);
} // namespace OrganisationMoves
