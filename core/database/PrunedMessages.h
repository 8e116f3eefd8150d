#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

class QDataStream;

// The messages the store keeps only for their places: deleted, read by no
// inbox, each waiting for a new message to take its number. The file keeps
// their headers as they stand, so each is held as the bytes of its header
// rather than as a message of its own: a year of pruned news is some six
// thousand of them. The bytes are held packed: a header is mostly ids of
// nobody (-1) and small codes, and each of its 32-bit fields takes one to
// five bytes by its size, some forty bytes a header instead of 87.
class PrunedMessages
{
public:
    // The bytes of a header element of "messages.dat".
    static constexpr int kHeaderBytes = 87;

    // Places are added lowest first. Add keeps the header of the message at
    // `slot` (0-based), the bytes the file keeps, and the trade offer (or
    // answer kind) it carries.
    void Add(int slot, int answer, const char* header);
    // Keeps the header `other` keeps for `slot`; false when it keeps none.
    bool AddFrom(const PrunedMessages& other, int slot);
    // Writes the kept header of `slot`; false when none is kept.
    bool WriteHeader(QDataStream& out, int slot) const;
    // A fingerprint of the kept header of `slot`, its bytes as WriteHeader
    // writes them; false when none is kept.
    bool HeaderPrint(int slot, quint64& print) const;
    bool Holds(int slot) const { return Find(slot) != nullptr; }
    // Calls f(offer) for every trade offer a kept header answers.
    template <class F> void ForEachOffer(F f) const
    {
        for (const Entry& entry : m_vEntries)
            if (entry.answer >= 0)
                f(entry.answer);
    }
    int size() const { return static_cast<int>(m_vEntries.size()); }
    void swap(PrunedMessages& other) noexcept
    {
        m_vEntries.swap(other.m_vEntries);
        m_vPacked.swap(other.m_vPacked);
    }
    void Clear()
    {
        std::vector<Entry>().swap(m_vEntries);
        std::vector<uint8_t>().swap(m_vPacked);
    }
    void ShrinkToFit()
    {
        m_vEntries.shrink_to_fit();
        m_vPacked.shrink_to_fit();
    }
    size_t BytesHeld() const { return m_vEntries.capacity() * sizeof(Entry) + m_vPacked.capacity(); }

private:
    struct Entry
    {
        int32_t slot;
        int32_t answer;  // the message's answer code
        uint32_t packed; // where its header starts in m_vPacked
    };
    const Entry* Find(int slot) const;
    // The header of the entry, as the file keeps it.
    void Unpack(const Entry& entry, char* header) const;

    std::vector<Entry> m_vEntries; // by rising place
    std::vector<uint8_t> m_vPacked;
};
