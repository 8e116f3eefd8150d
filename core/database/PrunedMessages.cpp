#include "core/database/PrunedMessages.h"

#include <QDataStream>
#include <algorithm>
#include <cstring>

void PrunedMessages::Add(int slot, int answer, const char* header)
{
    Entry& entry = m_vEntries.emplace_back();
    entry.slot = slot;
    entry.answer = answer;
    std::memcpy(entry.header, header, sizeof(entry.header));
}

bool PrunedMessages::AddFrom(const PrunedMessages& other, int slot)
{
    const Entry* entry = other.Find(slot);
    if (!entry)
        return false;
    m_vEntries.push_back(*entry);
    return true;
}

bool PrunedMessages::WriteHeader(QDataStream& out, int slot) const
{
    const Entry* entry = Find(slot);
    if (!entry)
        return false;
    return out.writeRawData(entry->header, sizeof(entry->header)) == static_cast<int>(sizeof(entry->header));
}

const PrunedMessages::Entry* PrunedMessages::Find(int slot) const
{
    const auto it = std::lower_bound(m_vEntries.begin(), m_vEntries.end(), slot,
                                     [](const Entry& entry, int s) { return entry.slot < s; });
    return it != m_vEntries.end() && it->slot == slot ? &*it : nullptr;
}
