#pragma once

#include "core/database/ChangeCounted.h"

#include <QVector>

// Which clubs name a club as their parent follows from every club's parent
// slots and its flag of play (a club's first two slots count only while it
// plays). Every change of either is counted, so that the index of who names
// whom, kept beside the world's clubs, is read from the clubs again only when
// one of them changed or the list of clubs did: the day's roster work asks a
// club's first farm clubs over a hundred times a day.
using AffiliateSlot = ChangeCounted<int, struct ClubAffiliationKind>;
using PlayingFlag = ChangeCounted<bool, struct ClubAffiliationKind>;

namespace ClubAffiliation
{
// The place in the world's club list of the n-th club (from 1) that names
// `parent` as its parent, in the list's order; -1 for none.
int NamingClubAt(int parent, int n);

// The places of all the clubs that name `parent`, in the list's order.
QVector<int> NamingClubs(int parent);
} // namespace ClubAffiliation
