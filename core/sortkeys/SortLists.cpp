#include "core/sortkeys/SortLists.h"

#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"

#include <algorithm>
#include <cstdint>
#include <map>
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
    // Each place carries the rank and the first level of its key, where most
    // keys of a sort differ: the sort reads a key itself only on a tie there,
    // and the places it moves lie side by side.
    struct Place
    {
        double first;
        int rank;
        uint32_t index;
    };
    const auto before = [&keys, order, tie](const Place& a, const Place& b)
    {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.first != b.first)
            return order == SortOrder::Asc ? a.first < b.first : b.first < a.first;
        return SortKeyBefore(keys[a.index], keys[b.index], order, tie);
    };
    std::vector<Place> places(records.size());
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = {keys[i].m_adValue[0], keys[i].m_iRank, uint32_t(i)};
    // A list sorted again by the same key, as the clubs' rosters often are,
    // keeps its order: a stable sort would not move a record.
    if (std::is_sorted(places.begin(), places.end(), before))
        return;
    std::stable_sort(places.begin(), places.end(), before);
    auto at = list.begin();
    for (const Place& place : places)
        *at++ = records[place.index];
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
    m_vKeys.reserve(size_t(m_lRecords.size()));
    for (const Record* r : std::as_const(m_lRecords))
        m_vKeys.push_back(rule->KeyOf(r, context));
    m_vHeap.resize(size_t(m_lRecords.size()));
    for (qsizetype i = 0; i < m_lRecords.size(); ++i)
        m_vHeap[size_t(i)] = i;
    // The heap's top is the place that comes first.
    std::make_heap(m_vHeap.begin(), m_vHeap.end(), [this](qsizetype a, qsizetype b) { return Before(b, a); });
}

// The order of a stable sort: by the key, and equal keys by their place.
template <class Record> bool RecordsInOrder<Record>::Before(qsizetype a, qsizetype b) const
{
    const SortKey& ka = m_vKeys[size_t(a)];
    const SortKey& kb = m_vKeys[size_t(b)];
    if (SortListsFileLocal::KeyBefore(ka, kb, m_Order, m_Tie))
        return true;
    return a < b && !SortListsFileLocal::KeyBefore(kb, ka, m_Order, m_Tie);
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
    if (m_vHeap.empty())
        return false;
    const auto after = [this](qsizetype a, qsizetype b) { return Before(b, a); };
    std::pop_heap(m_vHeap.begin(), m_vHeap.end(), after);
    record = m_lRecords.at(m_vHeap.back());
    m_vHeap.pop_back();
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
