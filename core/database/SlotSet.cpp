/*
 * Keeps a set of non-negative numbers as one bit each in 64-bit words, with a running count and a
 * first-word mark that never lies past the lowest set bit.
 */
#include "core/database/SlotSet.h"

#include <bit>

bool SlotSet::Contains(int slot) const
{
    const size_t word = static_cast<size_t>(slot) / 64;
    return slot >= 0 && word < m_vWords.size() && (m_vWords[word] >> (slot % 64) & 1) != 0;
}

void SlotSet::Insert(int slot)
{
    if (slot < 0 || Contains(slot))
        return;
    const size_t word = static_cast<size_t>(slot) / 64;
    if (word >= m_vWords.size())
        m_vWords.resize(word + 1, 0);
    // Slot 130 is bit 2 of word 2.
    m_vWords[word] |= uint64_t{1} << (slot % 64);
    if (word < m_iFirstWord)
        m_iFirstWord = word;
    ++m_iCount;
}

int SlotSet::TakeLowest()
{
    if (m_iCount == 0)
        return -1;
    // A count above zero means a bit is set at or after the mark, so the walk ends inside the
    // list.
    while (m_vWords[m_iFirstWord] == 0)
        ++m_iFirstWord;
    uint64_t& bits = m_vWords[m_iFirstWord];
    const int bit = std::countr_zero(bits);
    bits &= bits - 1;
    --m_iCount;
    return static_cast<int>(m_iFirstWord * 64) + bit;
}

void SlotSet::Clear()
{
    std::vector<uint64_t>().swap(m_vWords);
    m_iFirstWord = 0;
    m_iCount = 0;
}
