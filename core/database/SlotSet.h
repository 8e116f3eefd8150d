#pragma once

#include <cstdint>
#include <vector>

// The free places of a numbered list (the message store's deleted messages and
// links), handed out lowest first. A long career leaves thousands of places
// free between the turns of the season: one bit each, where a tree of places
// costs a node of some fifty bytes for every one of them.
class SlotSet
{
public:
    bool empty() const { return m_iCount == 0; }
    int size() const { return m_iCount; }
    bool Contains(int slot) const;
    // A place already free stays as it is.
    void Insert(int slot);
    // The lowest free place, no longer free; -1 when none is.
    int TakeLowest();
    void Clear();
    // The memory the set holds, in bytes.
    size_t BytesHeld() const { return m_vWords.capacity() * sizeof(uint64_t); }

private:
    std::vector<uint64_t> m_vWords;
    // No word below this one holds a free place.
    size_t m_iFirstWord = 0;
    int m_iCount = 0;
};
