#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// The day's passes walk thousands of records whose memory lies wherever the
// years of signings, trades and renewals left it: a club's roster holds men
// made in every season of the career, and their contracts were written in
// every summer since. A pass that reads them one after the other waits for
// memory at each of them, and the longer the career the longer the wait: the
// day's work of a tenth season took half as long again as the first's while
// it did a quarter more. Asked for a few records ahead of the one at work,
// the memory of the next ones comes while the present one is worked on.
// Nothing is read or written through these: no result changes.
namespace Prefetch
{
// How many records ahead of the one at work a pass asks for: enough to cover
// the wait for memory, few enough that what comes is still near when it is read.
inline constexpr qsizetype kAhead = 6;

// Asks for every cache line the bytes from `block` on touch (the first
// entries a list holds); a block seldom starts where a line does.
inline void Block(const void* block, std::size_t bytes)
{
    if (!block || bytes == 0)
        return;
    constexpr std::uintptr_t kLine = 64;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(block) & ~(kLine - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(block) + bytes - 1;
    for (std::uintptr_t line = first; line <= last; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Asks for every cache line of the object; a null pointer asks for nothing.
template <class T> void Object(const T* object)
{
    Block(object, sizeof(T));
}

// Asks for the cache lines of the named members of the object only, for a
// pass that reads a field or two of each record: the rest of it is not
// brought in. The members' places are reckoned from the object's address;
// nothing of it is read.
template <class T, class... Members> void MembersOf(const T* object, Members... members)
{
    if (!object)
        return;
    (__builtin_prefetch(&(object->*members)), ...);
}

// Asks for the first 64 bytes of a list's entries, for a pass that reads its
// first entry or two (a player's rights in a league or two).
template <class List> void Head(const List& list)
{
    Block(list.constData(), 64);
}

// Asks for the first line of each of the first `most` entries of a list
// whose entries hold first what the passes read of them.
template <class List> void EntryHeads(const List& list, qsizetype most)
{
    const qsizetype count = list.size() < most ? list.size() : most;
    const auto* entries = list.constData();
    for (qsizetype e = 0; e < count; ++e)
        __builtin_prefetch(entries + e);
}

// For a walk at place `at` of a list of records: the record kAhead places on.
template <class List> void AheadIn(const List& list, qsizetype at)
{
    if (at + kAhead < static_cast<qsizetype>(list.size()))
        Object(list.at(at + kAhead));
}

// For a walk at place `at` of a list of ids of the records: the record of the
// id kAhead places on.
template <class Records, class Ids> void AheadById(const Records& records, const Ids& ids, qsizetype at)
{
    if (at + kAhead < static_cast<qsizetype>(ids.size()))
        Object(records.at(ids.at(at + kAhead)));
}

// For a walk at place `at` of a list of ids whose pass reads only part of each
// record: `ask` is given the record of the id kAhead places on, to ask for
// that part; a missing record is passed over.
template <class Records, class Ids, class Ask>
void PartAheadById(const Records& records, const Ids& ids, qsizetype at, Ask&& ask)
{
    if (at + kAhead < static_cast<qsizetype>(ids.size()))
        if (const auto* next = records.at(ids.at(at + kAhead)))
            ask(*next);
}

// For a walk at place `at` of a list of ids whose pass reads a list that each
// record holds apart from it (his contracts, his rights): the record of the
// id twice kAhead places on, and through `ask` that list of the record kAhead
// places on, whose record was asked for as many places ago and has come by now.
template <class Records, class Ids, class Ask>
void RecordsAndTheirListsById(const Records& records, const Ids& ids, qsizetype at, Ask&& ask)
{
    AheadById(records, ids, at + kAhead);
    PartAheadById(records, ids, at, ask);
}
} // namespace Prefetch
