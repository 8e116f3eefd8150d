#pragma once

#include "core/sortkeys/SortKey.h"

#include <QList>
#include <vector>

class CPerson;
class CPersonnel;
class CPlayer;

using PlayerComparator = bool (*)(const CPlayer*, const CPlayer*);
using StaffComparator = bool (*)(const CPersonnel*, const CPersonnel*);
using PersonComparator = bool (*)(const CPerson*, const CPerson*);

// Sort a list stably with one of the comparators. For a comparator of the sort
// keys every record's key is built once, before the sort (a scouted rating, a
// draft-list place, a staff member's career in a league are looked up n times,
// not n log n times); the order is the one the comparator itself gives. Any
// other comparator is simply called.
void SortPlayers(QList<CPlayer*>& players, PlayerComparator compare);
void SortPlayers(QList<const CPlayer*>& players, PlayerComparator compare);
void SortPlayers(std::vector<CPlayer*>& players, PlayerComparator compare);
void SortPlayers(QList<CPlayer*>& players, PersonComparator compare);
void SortStaff(QList<CPersonnel*>& staff, StaffComparator compare);
void SortStaff(QList<CPersonnel*>& staff, PersonComparator compare);

// The rule behind a comparator of the sort keys; null for any other function.
const SortRule<CPlayer>* FindSortRule(PlayerComparator compare);
const SortRule<CPersonnel>* FindSortRule(StaffComparator compare);
const SortRule<CPerson>* FindSortRule(PersonComparator compare);

// Entered once per comparator by the sources of the sort keys, before main runs.
bool RegisterSortRule(PlayerComparator compare, const SortRule<CPlayer>& rule);
bool RegisterSortRule(StaffComparator compare, const SortRule<CPersonnel>& rule);
bool RegisterSortRule(PersonComparator compare, const SortRule<CPerson>& rule);

// Every comparator of the sort keys of one kind, in no particular order: the
// checks that must hold for all of them walk these.
std::vector<PlayerComparator> RegisteredPlayerComparators();
std::vector<StaffComparator> RegisteredStaffComparators();
std::vector<PersonComparator> RegisteredPersonComparators();
