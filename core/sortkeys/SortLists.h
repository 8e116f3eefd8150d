#pragma once

#include "core/sortkeys/SortKey.h"

#include <QList>
#include <cstdint>
#include <memory>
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
// other comparator is simply called. The keys read the caller's context: a
// screen passes what it has in view, the engine the world's manager alone.
void SortPlayers(QList<CPlayer*>& players, PlayerComparator compare,
                 const SortContext& context = SortContext::OfWorld());
void SortPlayers(QList<const CPlayer*>& players, PlayerComparator compare,
                 const SortContext& context = SortContext::OfWorld());
void SortPlayers(std::vector<CPlayer*>& players, PlayerComparator compare,
                 const SortContext& context = SortContext::OfWorld());
void SortPlayers(QList<CPlayer*>& players, PersonComparator compare,
                 const SortContext& context = SortContext::OfWorld());
void SortStaff(QList<CPersonnel*>& staff, StaffComparator compare,
               const SortContext& context = SortContext::OfWorld());
void SortStaff(QList<CPersonnel*>& staff, PersonComparator compare,
               const SortContext& context = SortContext::OfWorld());

// A record's place in a sort by keys, with the rank and the first level of
// its key, where most keys of a sort differ: a sort moves these side by side
// and reads a key itself only on a tie there.
struct SortPlace
{
    double first;
    int rank;
    uint32_t index;
};

// The records of a list one at a time, in the order SortPlayers or SortStaff
// would leave them: every key is built once, as a sort builds them, but the
// order is only found as far as it is walked, so a search that takes the
// first fitting record of a long list (a free agent for an open place, a
// coach for a vacant job) does not sort the whole list. Equal records come
// in the list's order.
template <class Record> class RecordsInOrder
{
public:
    RecordsInOrder(const QList<Record*>& records, bool (*compare)(const Record*, const Record*),
                   const SortContext& context = SortContext::OfWorld());
    ~RecordsInOrder();
    RecordsInOrder(const RecordsInOrder&) = delete;
    RecordsInOrder& operator=(const RecordsInOrder&) = delete;

    // The next record; false once all of them came.
    bool Next(Record*& record);

    // The keys and the places of a walk, lent by the thread's store of them
    // and given back at the walk's end: the clubs' daily looks at the free
    // agents walk hundreds of men each, and fresh memory for each look was
    // memory the system had to hand over page by page again.
    struct Buffers
    {
        std::vector<SortKey> keys;
        // Places in the list still to come, a heap under the order.
        std::vector<SortPlace> heap;
    };

private:
    bool Before(const SortPlace& a, const SortPlace& b) const;

    QList<Record*> m_lRecords;
    std::unique_ptr<Buffers> m_pBuffers;
    SortOrder m_Order = SortOrder::Asc;
    NameTie m_Tie = NameTie::None;
    // A comparator without keys: the list sorted whole, handed out from here.
    qsizetype m_iSorted = -1;
};
using PlayersInOrder = RecordsInOrder<CPlayer>;
using StaffInOrder = RecordsInOrder<CPersonnel>;

// One comparison under the caller's context: the comparator's rule reads it,
// any other comparator is simply called.
bool SortsBefore(PlayerComparator compare, const CPlayer* a, const CPlayer* b, const SortContext& context);
bool SortsBefore(StaffComparator compare, const CPersonnel* a, const CPersonnel* b,
                 const SortContext& context);
bool SortsBefore(PersonComparator compare, const CPerson* a, const CPerson* b, const SortContext& context);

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
