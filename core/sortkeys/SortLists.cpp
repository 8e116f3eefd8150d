#include "core/sortkeys/SortLists.h"

#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace SortListsFileLocal
{
// One table per kind of comparator, filled during static initialisation; a
// function-local table exists before the first source registers into it.
template <class Record> std::map<bool (*)(const Record*, const Record*), SortRule<Record>>& Rules()
{
    static std::map<bool (*)(const Record*, const Record*), SortRule<Record>> rules;
    return rules;
}

template <class Record> const SortRule<Record>* Find(bool (*compare)(const Record*, const Record*))
{
    const auto& rules = Rules<Record>();
    const auto it = rules.find(compare);
    return it == rules.end() ? nullptr : &it->second;
}

// Counts the registrations, so that a remembered lookup made before a rule was
// entered is not trusted after it.
template <class Record> unsigned& RegistrationCount()
{
    static unsigned count = 0;
    return count;
}

// The rules of the last few comparators a sort used: the engine ranks its
// lines by the same few keys over and over. A rule stays where the table put
// it, so a remembered one stays valid.
template <class Record> const SortRule<Record>* FindRemembered(bool (*compare)(const Record*, const Record*))
{
    struct Remembered
    {
        bool (*m_pCompare)(const Record*, const Record*) = nullptr;
        const SortRule<Record>* m_pRule = nullptr;
        unsigned m_uRegistrations = 0;
    };
    constexpr unsigned kRemembered = 4;
    thread_local Remembered remembered[kRemembered];
    thread_local unsigned next = 0;
    const unsigned registrations = RegistrationCount<Record>();
    for (const Remembered& r : remembered)
        if (r.m_pCompare == compare && r.m_uRegistrations == registrations)
            return r.m_pRule;
    const SortRule<Record>* rule = Find<Record>(compare);
    remembered[next++ % kRemembered] = {compare, rule, registrations};
    return rule;
}

template <class Record>
bool Register(bool (*compare)(const Record*, const Record*), const SortRule<Record>& rule)
{
    Rules<Record>()[compare] = rule;
    ++RegistrationCount<Record>();
    return true;
}

template <class Record> std::vector<bool (*)(const Record*, const Record*)> Registered()
{
    std::vector<bool (*)(const Record*, const Record*)> all;
    for (const auto& entry : Rules<Record>())
        all.push_back(entry.first);
    return all;
}

// SortKeyBefore, with its first two steps (the rank and the first level)
// taken here: most keys of a sort differ there.
inline bool KeyBefore(const SortKey& a, const SortKey& b, SortOrder order, NameTie tie)
{
    if (a.m_iRank != b.m_iRank)
        return a.m_iRank < b.m_iRank;
    if (a.m_adValue[0] != b.m_adValue[0])
        return order == SortOrder::Asc ? a.m_adValue[0] < b.m_adValue[0] : b.m_adValue[0] < a.m_adValue[0];
    return SortKeyBefore(a, b, order, tie);
}

SortPlace PlaceOf(const SortKey& key, size_t index)
{
    return {key.m_adValue[0], key.m_iRank, uint32_t(index)};
}

// Whether a's key comes before b's, the key itself read only on a tie of the
// places' rank and first level.
bool PlaceBefore(const SortPlace& a, const SortPlace& b, const std::vector<SortKey>& keys, SortOrder order,
                 NameTie tie)
{
    if (a.rank != b.rank)
        return a.rank < b.rank;
    if (a.first != b.first)
        return order == SortOrder::Asc ? a.first < b.first : b.first < a.first;
    return SortKeyBefore(keys[a.index], keys[b.index], order, tie);
}

// The keys of a short list, built in place one by one and only as many as
// the list holds.
class ShortKeys
{
public:
    static constexpr qsizetype kSize = 24;

    ShortKeys() {}
    ~ShortKeys()
    {
        for (qsizetype i = 0; i < m_iCount; ++i)
            m_aSlots[i].m_Key.~SortKey();
    }
    ShortKeys(const ShortKeys&) = delete;
    ShortKeys& operator=(const ShortKeys&) = delete;

    void Add(SortKey&& key) { new (&m_aSlots[m_iCount++].m_Key) SortKey(std::move(key)); }
    const SortKey& operator[](qsizetype i) const { return m_aSlots[i].m_Key; }

private:
    union Slot
    {
        Slot() {}
        ~Slot() {}
        SortKey m_Key;
    };
    Slot m_aSlots[kSize];
    qsizetype m_iCount = 0;
};

template <class Record, class List, class Compare>
void Sort(List& list, Compare compare, const SortContext& context)
{
    using Element = std::remove_reference_t<decltype(*list.begin())>;
    const SortRule<Record>* rule = FindRemembered<Record>(compare);
    if (!rule)
    {
        std::stable_sort(list.begin(), list.end(), compare);
        return;
    }
    const SortOrder order = rule->m_Order;
    const NameTie tie = rule->m_Tie;
    // A short list, such as a coach's handful of skaters in a game, is sorted
    // by insertion, which keeps equal records in their order as the stable
    // sort does, without taking memory for it: the keys stay where they were
    // built and only their places move.
    if (qsizetype(list.size()) <= ShortKeys::kSize)
    {
        ShortKeys keys;
        Element records[ShortKeys::kSize];
        uint8_t places[ShortKeys::kSize];
        qsizetype n = 0;
        for (Element record : list)
        {
            keys.Add(rule->KeyOf(record, context));
            records[n] = record;
            places[n] = static_cast<uint8_t>(n);
            ++n;
        }
        for (qsizetype i = 1; i < n; ++i)
            for (qsizetype j = i; j > 0 && KeyBefore(keys[places[j]], keys[places[j - 1]], order, tie); --j)
                std::swap(places[j], places[j - 1]);
        auto at = list.begin();
        for (qsizetype i = 0; i < n; ++i)
            *at++ = records[places[i]];
        return;
    }
    // The sort moves the records' places, not their keys: a key with its
    // text is many times the size of a place.
    std::vector<SortKey> keys;
    keys.reserve(size_t(list.size()));
    std::vector<Element> records;
    records.reserve(size_t(list.size()));
    for (Element record : list)
    {
        keys.push_back(rule->KeyOf(record, context));
        records.push_back(record);
    }
    // The sort moves the places, which lie side by side.
    const auto before = [&keys, order, tie](const SortPlace& a, const SortPlace& b)
    { return PlaceBefore(a, b, keys, order, tie); };
    std::vector<SortPlace> places(records.size());
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = PlaceOf(keys[i], i);
    // A list sorted again by the same key, as the clubs' rosters often are,
    // keeps its order: a stable sort would not move a record.
    if (std::is_sorted(places.begin(), places.end(), before))
        return;
    std::stable_sort(places.begin(), places.end(), before);
    auto at = list.begin();
    for (const SortPlace& place : places)
        *at++ = records[place.index];
}

// The buffers a thread's walks are done with, kept for its next walks; a walk
// begun while another is under way takes a second.
template <class Record> std::vector<std::unique_ptr<typename RecordsInOrder<Record>::Buffers>>& SpareBuffers()
{
    thread_local std::vector<std::unique_ptr<typename RecordsInOrder<Record>::Buffers>> spare;
    return spare;
}
} // namespace SortListsFileLocal

template <class Record>
RecordsInOrder<Record>::RecordsInOrder(const QList<Record*>& records,
                                       bool (*compare)(const Record*, const Record*),
                                       const SortContext& context)
    : m_lRecords(records)
{
    const SortRule<Record>* rule = SortListsFileLocal::FindRemembered<Record>(compare);
    if (!rule)
    {
        std::stable_sort(m_lRecords.begin(), m_lRecords.end(), compare);
        m_iSorted = 0;
        return;
    }
    m_Order = rule->m_Order;
    m_Tie = rule->m_Tie;
    auto& spare = SortListsFileLocal::SpareBuffers<Record>();
    if (spare.empty())
        m_pBuffers = std::make_unique<Buffers>();
    else
    {
        m_pBuffers = std::move(spare.back());
        spare.pop_back();
    }
    std::vector<SortKey>& keys = m_pBuffers->keys;
    std::vector<SortPlace>& heap = m_pBuffers->heap;
    keys.reserve(size_t(m_lRecords.size()));
    heap.reserve(size_t(m_lRecords.size()));
    for (const Record* r : std::as_const(m_lRecords))
    {
        keys.push_back(rule->KeyOf(r, context));
        heap.push_back(SortListsFileLocal::PlaceOf(keys.back(), heap.size()));
    }
    // The heap's top is the place that comes first.
    std::make_heap(heap.begin(), heap.end(),
                   [this](const SortPlace& a, const SortPlace& b) { return Before(b, a); });
}

template <class Record> RecordsInOrder<Record>::~RecordsInOrder()
{
    if (!m_pBuffers)
        return;
    m_pBuffers->keys.clear();
    m_pBuffers->heap.clear();
    SortListsFileLocal::SpareBuffers<Record>().push_back(std::move(m_pBuffers));
}

// The order of a stable sort: by the key, and equal keys by their place.
template <class Record> bool RecordsInOrder<Record>::Before(const SortPlace& a, const SortPlace& b) const
{
    using SortListsFileLocal::PlaceBefore;
    const std::vector<SortKey>& keys = m_pBuffers->keys;
    return PlaceBefore(a, b, keys, m_Order, m_Tie) ||
           (a.index < b.index && !PlaceBefore(b, a, keys, m_Order, m_Tie));
}

template <class Record> bool RecordsInOrder<Record>::Next(Record*& record)
{
    if (m_iSorted >= 0)
    {
        if (m_iSorted >= m_lRecords.size())
            return false;
        record = m_lRecords.at(m_iSorted++);
        return true;
    }
    std::vector<SortPlace>& heap = m_pBuffers->heap;
    if (heap.empty())
        return false;
    const auto after = [this](const SortPlace& a, const SortPlace& b) { return Before(b, a); };
    std::pop_heap(heap.begin(), heap.end(), after);
    record = m_lRecords.at(heap.back().index);
    heap.pop_back();
    return true;
}

template class RecordsInOrder<CPlayer>;
template class RecordsInOrder<CPersonnel>;

void SortPlayers(QList<CPlayer*>& players, PlayerComparator compare, const SortContext& context)
{
    SortListsFileLocal::Sort<CPlayer>(players, compare, context);
}

void SortPlayers(QList<const CPlayer*>& players, PlayerComparator compare, const SortContext& context)
{
    SortListsFileLocal::Sort<CPlayer>(players, compare, context);
}

void SortPlayers(std::vector<CPlayer*>& players, PlayerComparator compare, const SortContext& context)
{
    SortListsFileLocal::Sort<CPlayer>(players, compare, context);
}

void SortPlayers(QList<CPlayer*>& players, PersonComparator compare, const SortContext& context)
{
    SortListsFileLocal::Sort<CPerson>(players, compare, context);
}

void SortStaff(QList<CPersonnel*>& staff, StaffComparator compare, const SortContext& context)
{
    SortListsFileLocal::Sort<CPersonnel>(staff, compare, context);
}

void SortStaff(QList<CPersonnel*>& staff, PersonComparator compare, const SortContext& context)
{
    SortListsFileLocal::Sort<CPerson>(staff, compare, context);
}

namespace SortListsFileLocal
{
template <class Record>
bool Compare(bool (*compare)(const Record*, const Record*), const Record* a, const Record* b,
             const SortContext& context)
{
    const SortRule<Record>* rule = FindRemembered<Record>(compare);
    return rule ? rule->Before(a, b, context) : compare(a, b);
}
} // namespace SortListsFileLocal

bool SortsBefore(PlayerComparator compare, const CPlayer* a, const CPlayer* b, const SortContext& context)
{
    return SortListsFileLocal::Compare(compare, a, b, context);
}

bool SortsBefore(StaffComparator compare, const CPersonnel* a, const CPersonnel* b,
                 const SortContext& context)
{
    return SortListsFileLocal::Compare(compare, a, b, context);
}

bool SortsBefore(PersonComparator compare, const CPerson* a, const CPerson* b, const SortContext& context)
{
    return SortListsFileLocal::Compare(compare, a, b, context);
}

const SortRule<CPlayer>* FindSortRule(PlayerComparator compare)
{
    return SortListsFileLocal::Find(compare);
}

const SortRule<CPersonnel>* FindSortRule(StaffComparator compare)
{
    return SortListsFileLocal::Find(compare);
}

const SortRule<CPerson>* FindSortRule(PersonComparator compare)
{
    return SortListsFileLocal::Find(compare);
}

bool RegisterSortRule(PlayerComparator compare, const SortRule<CPlayer>& rule)
{
    return SortListsFileLocal::Register(compare, rule);
}

bool RegisterSortRule(StaffComparator compare, const SortRule<CPersonnel>& rule)
{
    return SortListsFileLocal::Register(compare, rule);
}

bool RegisterSortRule(PersonComparator compare, const SortRule<CPerson>& rule)
{
    return SortListsFileLocal::Register(compare, rule);
}

std::vector<PlayerComparator> RegisteredPlayerComparators()
{
    return SortListsFileLocal::Registered<CPlayer>();
}

std::vector<StaffComparator> RegisteredStaffComparators()
{
    return SortListsFileLocal::Registered<CPersonnel>();
}

std::vector<PersonComparator> RegisteredPersonComparators()
{
    return SortListsFileLocal::Registered<CPerson>();
}
