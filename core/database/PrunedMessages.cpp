/*
 * Stores fixed-size message headers packed into one shared byte vector, with an entry per slot
 * that holds the answer and the offset where its packed bytes start. Readers find the entry by
 * binary search and unpack the whole header into a local buffer, from which it is written out,
 * fingerprinted or added to another store.
 */
#include "core/database/PrunedMessages.h"
#include "core/database/RecordFingerprint.h"
#include "core/database/SevenBitGroups.h"

#include <QDataStream>
#include <algorithm>
#include <cstring>

namespace
{
// The header's layout: twenty 32-bit fields (the number, the ids, the codes,
// the date), three one-byte flags, the reserved 32-bit field; big-endian, as
// the game's files are.
constexpr int kLeadingWords = 20;
constexpr int kFlagBytes = 3;
constexpr int kFlagsAt = 4 * kLeadingWords;
// The flags stand at 4 * 20 = 80 and the last word at 83, so a header is 87 bytes.
constexpr int kLastWordAt = kFlagsAt + kFlagBytes;
static_assert(kLastWordAt + 4 == PrunedMessages::kHeaderBytes);

// A field as a number with its sign folded into the lowest bit, in groups of
// seven bits: -1 and small codes take one byte, an id two.
void PackWord(const char* at, std::vector<uint8_t>& out)
{
    // Read as unsigned, a byte above 127 is not sign-extended into the higher bits of the word.
    const auto* b = reinterpret_cast<const uint8_t*>(at);
    const uint32_t word = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    WriteSevenBitGroups(FoldSign(word), [&out](uint8_t byte) { out.push_back(byte); });
}

const uint8_t* UnpackWord(const uint8_t* in, char* at)
{
    uint32_t folded = 0;
    in = ReadSevenBitGroups(in, folded);
    const uint32_t word = UnfoldSign(folded);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>(word >> (24 - 8 * i));
    // Packed words vary in length, so the returned position is the only way to know where the next
    // one starts.
    return in;
}
} // namespace

// Slots must be added in ascending order, because Find searches the entries by halves. The offset
// is taken before anything is packed, so it marks the first byte of this header.
void PrunedMessages::Add(int slot, int answer, const char* header)
{
    m_vEntries.push_back({slot, answer, static_cast<uint32_t>(m_vPacked.size())});
    for (int i = 0; i < kLeadingWords; ++i)
        PackWord(header + 4 * i, m_vPacked);
    m_vPacked.insert(m_vPacked.end(), header + kFlagsAt, header + kLastWordAt);
    PackWord(header + kLastWordAt, m_vPacked);
}

bool PrunedMessages::AddFrom(const PrunedMessages& other, int slot)
{
    const Entry* entry = other.Find(slot);
    if (!entry)
        return false;
    char header[kHeaderBytes];
    other.Unpack(*entry, header);
    Add(entry->slot, entry->answer, header);
    return true;
}

bool PrunedMessages::WriteHeader(QDataStream& out, int slot) const
{
    const Entry* entry = Find(slot);
    if (!entry)
        return false;
    char header[kHeaderBytes];
    Unpack(*entry, header);
    return out.writeRawData(header, kHeaderBytes) == kHeaderBytes;
}

// The print covers the unpacked bytes, the same ones WriteHeader streams. When the slot is absent,
// `print` is left as it was.
bool PrunedMessages::HeaderPrint(int slot, quint64& print) const
{
    const Entry* entry = Find(slot);
    if (!entry)
        return false;
    char header[kHeaderBytes];
    Unpack(*entry, header);
    RecordFingerprint bytes;
    bytes.Bytes(header, kHeaderBytes);
    print = bytes.Value();
    return true;
}

void PrunedMessages::Unpack(const Entry& entry, char* header) const
{
    const uint8_t* in = m_vPacked.data() + entry.packed;
    for (int i = 0; i < kLeadingWords; ++i)
        in = UnpackWord(in, header + 4 * i);
    std::memcpy(header + kFlagsAt, in, kFlagBytes);
    UnpackWord(in + kFlagBytes, header + kLastWordAt);
}

const PrunedMessages::Entry* PrunedMessages::Find(int slot) const
{
    // With slots 3, 7 and 9, a search for 8 stops at 9, and the comparison below turns that into
    // null.
    const auto it = std::lower_bound(m_vEntries.begin(), m_vEntries.end(), slot,
                                     [](const Entry& entry, int s) { return entry.slot < s; });
    return it != m_vEntries.end() && it->slot == slot ? &*it : nullptr;
}
