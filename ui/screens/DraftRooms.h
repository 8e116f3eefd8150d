#pragma once

#include "ui/screens/DraftRef.h"

#include <QDate>

class CDraft;
class CLeague;

// Which draft a league's draft pages are of.
namespace DraftRooms
{
// The first expansion draft of the league; with a year, only one of that year;
// with after set, only one dated after it.
CDraft* ExpansionDraftOf(int league, int year = -1, const QDate& after = QDate());
// The initial draft of a new fictional league is the league's running draft.
CDraft* InitialDraftOf(const CLeague& league);
// The room the league's draft page opens today: the initial, expansion or
// second draft on its day, else the league's first draft.
DraftRef TodaysRoom(const CLeague& league);
// The room of a draft, in the league that holds it (an expansion draft: the
// league it expands); a draft no league holds is looked at from `league`.
// Without a draft, the room `league` opens today.
DraftRef RoomOf(int draft, int league);
} // namespace DraftRooms
