#include "core/sortkeys/SortLists.h"

#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"

#include <algorithm>
#include <map>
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

template <class Record>
bool Register(bool (*compare)(const Record*, const Record*), const SortRule<Record>& rule)
{
    Rules<Record>()[compare] = rule;
    return true;
}

template <class Record> std::vector<bool (*)(const Record*, const Record*)> Registered()
{
    std::vector<bool (*)(const Record*, const Record*)> all;
    for (const auto& entry : Rules<Record>())
        all.push_back(entry.first);
    return all;
}

template <class Record, class List, class Compare> void Sort(List& list, Compare compare)
{
    using Element = std::remove_reference_t<decltype(*list.begin())>;
    const SortRule<Record>* rule = Find<Record>(compare);
    if (!rule)
    {
        std::stable_sort(list.begin(), list.end(), compare);
        return;
    }
    const SortContext context = SortContext::Current();
    const auto before = [rule](const auto& a, const auto& b)
    { return SortKeyBefore(a.first, b.first, rule->m_Order, rule->m_Tie); };
    // A short list, such as a coach's handful of skaters in a game, is sorted
    // in place by insertion, which keeps equal records in their order as the
    // stable sort does, without taking memory for it.
    constexpr qsizetype kShortList = 24;
    if (qsizetype(list.size()) <= kShortList)
    {
        std::pair<SortKey, Element> keyed[kShortList];
        qsizetype n = 0;
        for (Element record : list)
            keyed[n++] = {rule->KeyOf(record, context), record};
        for (qsizetype i = 1; i < n; ++i)
            for (qsizetype j = i; j > 0 && before(keyed[j], keyed[j - 1]); --j)
                std::swap(keyed[j], keyed[j - 1]);
        auto at = list.begin();
        for (qsizetype i = 0; i < n; ++i)
            *at++ = keyed[i].second;
        return;
    }
    std::vector<std::pair<SortKey, Element>> keyed;
    keyed.reserve(list.size());
    for (Element record : list)
        keyed.emplace_back(rule->KeyOf(record, context), record);
    // A list sorted again by the same key, as the clubs' rosters often are,
    // keeps its order: a stable sort would not move a record.
    if (std::is_sorted(keyed.begin(), keyed.end(), before))
        return;
    std::stable_sort(keyed.begin(), keyed.end(), before);
    auto at = list.begin();
    for (auto& entry : keyed)
        *at++ = entry.second;
}
} // namespace SortListsFileLocal

void SortPlayers(QList<CPlayer*>& players, PlayerComparator compare)
{
    SortListsFileLocal::Sort<CPlayer>(players, compare);
}

void SortPlayers(QList<const CPlayer*>& players, PlayerComparator compare)
{
    SortListsFileLocal::Sort<CPlayer>(players, compare);
}

void SortPlayers(std::vector<CPlayer*>& players, PlayerComparator compare)
{
    SortListsFileLocal::Sort<CPlayer>(players, compare);
}

void SortPlayers(QList<CPlayer*>& players, PersonComparator compare)
{
    SortListsFileLocal::Sort<CPerson>(players, compare);
}

void SortStaff(QList<CPersonnel*>& staff, StaffComparator compare)
{
    SortListsFileLocal::Sort<CPersonnel>(staff, compare);
}

void SortStaff(QList<CPersonnel*>& staff, PersonComparator compare)
{
    SortListsFileLocal::Sort<CPerson>(staff, compare);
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
