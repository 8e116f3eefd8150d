#pragma once

#include "core/database/SevenBitGroups.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

// A player's season lines, oldest first as the career added them. A career
// keeps every line for good, and lines of finished seasons change no more: the
// leading lines of the seasons before the one in play rest packed (each 16-bit
// word of the line that is not at its usual value, mostly zero, in one to
// three bytes), a half or less of a line's room. The lines still open stand
// as plain records, where the game keeps its pointers to the lines in play.
//
// Reading goes through the list as it is: a line read from the packed part is
// handed out by value. Changing a packed line, or handing out its address,
// first opens the whole list again (Edit), which leaves every line where it
// was in the career's order.
template <class Line> class CSeasonLineList
{
    static_assert(std::is_trivially_copyable_v<Line> && std::has_unique_object_representations_v<Line> &&
                      sizeof(Line) % 2 == 0,
                  "a packed line is its words: no padding, nothing but numbers");

public:
    using value_type = Line;
    static constexpr int kWords = sizeof(Line) / 2;
    static constexpr int kMaskBytes = (kWords + 7) / 8;
    // A word takes at most three bytes: a line always fits the one byte that
    // keeps its packed length.
    static constexpr int kMaxPacked = kMaskBytes + 3 * kWords;
    static_assert(kMaxPacked < 256);

    CSeasonLineList() = default;
    CSeasonLineList(const CSeasonLineList& other) { *this = other; }
    CSeasonLineList& operator=(const CSeasonLineList& other)
    {
        if (this == &other)
            return *this;
        m_vOpen = other.m_vOpen;
        m_pPacked = other.m_pPacked ? CopyOf(*other.m_pPacked) : nullptr;
        return *this;
    }
    CSeasonLineList(CSeasonLineList&&) noexcept = default;
    CSeasonLineList& operator=(CSeasonLineList&&) noexcept = default;

    // Reads the lines in order; each read unpacks a packed line afresh, so a
    // line read is a value of its own.
    class const_iterator
    {
    public:
        using iterator_concept = std::bidirectional_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = Line;
        using difference_type = std::ptrdiff_t;
        using reference = Line;

        const_iterator() = default;
        Line operator*() const { return m_pList->LineAt(m_i, m_iOffset); }
        const_iterator& operator++()
        {
            if (m_i < m_pList->PackedCount())
                m_iOffset += m_pList->m_pPacked->Body()[m_i];
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        const_iterator& operator--()
        {
            --m_i;
            if (m_i < m_pList->PackedCount())
                m_iOffset -= m_pList->m_pPacked->Body()[m_i];
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator before = *this;
            --*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_i == other.m_i; }

    private:
        friend class CSeasonLineList;
        const_iterator(const CSeasonLineList* list, qsizetype i, uint32_t offset)
            : m_pList(list), m_i(i), m_iOffset(offset)
        {
        }
        const CSeasonLineList* m_pList = nullptr;
        qsizetype m_i = 0;
        uint32_t m_iOffset = 0; // where line m_i's words start, while it is packed
    };
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    qsizetype size() const { return PackedCount() + static_cast<qsizetype>(m_vOpen.size()); }
    bool empty() const { return size() == 0; }
    // The room the list holds for lines: the packed ones and the open list's.
    qsizetype capacity() const { return PackedCount() + static_cast<qsizetype>(m_vOpen.capacity()); }
    const_iterator begin() const { return const_iterator(this, 0, static_cast<uint32_t>(PackedCount())); }
    const_iterator end() const { return const_iterator(this, size(), m_pPacked ? m_pPacked->bytes : 0); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    Line operator[](qsizetype i) const
    {
        uint32_t offset = static_cast<uint32_t>(PackedCount());
        for (qsizetype k = 0; k < i && k < PackedCount(); ++k)
            offset += m_pPacked->Body()[k];
        return LineAt(i, offset);
    }
    Line front() const { return (*this)[0]; }
    Line back() const { return m_vOpen.empty() ? *--end() : m_vOpen.back(); }

    // Changing a line: an open one is changed in place, a packed one opens the list.
    Line& operator[](qsizetype i)
    {
        return i >= PackedCount() ? m_vOpen[static_cast<size_t>(i - PackedCount())]
                                  : Edit()[static_cast<size_t>(i)];
    }
    Line& front() { return (*this)[0]; }
    Line& back() { return m_vOpen.empty() ? Edit().back() : m_vOpen.back(); }
    void push_back(const Line& line) { m_vOpen.push_back(line); }
    template <class... Args> Line& emplace_back(Args&&... args)
    {
        return m_vOpen.emplace_back(std::forward<Args>(args)...);
    }
    void clear()
    {
        m_vOpen.clear();
        DropPacked();
    }
    void shrink_to_fit() { m_vOpen.shrink_to_fit(); }

    // The packed lines move to a block of their own made now, the same bytes.
    // A career's packed block changes size every season, and the blocks left
    // behind in the allocator's runs of that size stay half filled by the few
    // that did not move: moved at once, the long-kept blocks close up.
    void MoveToFreshBlock()
    {
        if (m_pPacked)
            m_pPacked = CopyOf(*m_pPacked);
    }

    // Every line as a plain record, in the career's order, to be changed in
    // place: the packed lines are opened first.
    std::vector<Line>& Edit()
    {
        if (m_pPacked)
        {
            std::vector<Line> all = PackedLines();
            all.insert(all.end(), m_vOpen.begin(), m_vOpen.end());
            m_vOpen.swap(all);
            DropPacked();
        }
        return m_vOpen;
    }
    // The lines after the packed ones: the season in play and any line not
    // packed yet. The game's pointers to its lines point in here.
    std::vector<Line>& Open() { return m_vOpen; }
    const std::vector<Line>& Open() const { return m_vOpen; }
    void Assign(std::vector<Line>&& lines)
    {
        DropPacked();
        m_vOpen = std::move(lines);
    }

    // Reads the lines newest first, as a walk from the back does, until `visit`
    // returns false; each line is handed to `visit` as a plain record. A walk
    // that looks at the last few seasons alone need not unpack a long career:
    // when the packed lines stand in season order, as a career adds them, it
    // stops at the first packed line of a season before `oldest`. Lines of
    // seasons before `oldest` may so be left out; every other line is read.
    template <class Visit> void VisitNewestFirst(int oldest, Visit&& visit) const
    {
        for (auto it = m_vOpen.rbegin(); it != m_vOpen.rend(); ++it)
            if (!visit(static_cast<const Line&>(*it)))
                return;
        if (!m_pPacked)
            return;
        const uint8_t* body = m_pPacked->Body();
        uint32_t offset = m_pPacked->bytes;
        for (qsizetype i = PackedCount() - 1; i >= 0; --i)
        {
            offset -= body[i];
            Line line;
            Unpack(body + offset, line);
            if (m_pPacked->ordered && line.m_iSeason < oldest)
                return;
            if (!visit(static_cast<const Line&>(line)))
                return;
        }
    }

    // Whether a line of the league `league` stands in the list. The packed
    // lines tell which leagues they may be of without being read: a club
    // that weighs signing its rights players asks this of each of them every
    // day, most of them men who never played in its league, of careers a
    // decade long.
    bool HasLineInLeague(int league) const
    {
        const auto of = [league](const Line& line) { return line.m_iLeagueId == league; };
        if (std::any_of(m_vOpen.begin(), m_vOpen.end(), of))
            return true;
        if (!m_pPacked || !(m_pPacked->leagues & LeagueBit(league)))
            return false;
        const uint8_t* body = m_pPacked->Body();
        uint32_t offset = static_cast<uint32_t>(PackedCount());
        for (qsizetype i = 0; i < PackedCount(); ++i)
        {
            Line line;
            Unpack(body + offset, line);
            if (of(line))
                return true;
            offset += body[i];
        }
        return false;
    }

    qsizetype PackedCount() const { return m_pPacked ? m_pPacked->count : 0; }
    // Whether the packed lines stand in season order, oldest first; true when
    // none is packed.
    bool PackedInSeasonOrder() const { return !m_pPacked || m_pPacked->ordered; }
    // The newest season among the packed lines; 0 when none is packed.
    int PackedNewestSeason() const { return m_pPacked ? m_pPacked->newest : 0; }
    // The memory the packed lines take, in bytes.
    qsizetype PackedBytes() const { return m_pPacked ? qsizetype(sizeof(Packed) + m_pPacked->bytes) : 0; }
    // The block of the packed lines; null when none is packed.
    const void* PackedBlock() const { return m_pPacked.get(); }
    // One mark per line, made from its packed words, open or not: a save
    // compares the marks with the last save's instead of unpacking a career,
    // and a line keeps its mark when the turn of the season packs it.
    std::vector<uint64_t> Marks() const
    {
        std::vector<uint64_t> marks;
        marks.reserve(static_cast<size_t>(size()));
        const uint8_t* body = m_pPacked ? m_pPacked->Body() : nullptr;
        const uint8_t* words = body + PackedCount();
        for (qsizetype i = 0; i < PackedCount(); ++i)
        {
            marks.push_back(Mark(words, body[i]));
            words += body[i];
        }
        uint8_t packed[kMaxPacked];
        for (const Line& line : m_vOpen)
            marks.push_back(Mark(packed, PackInto(line, packed)));
        return marks;
    }
    std::vector<Line> PackedLines() const
    {
        std::vector<Line> lines;
        lines.reserve(static_cast<size_t>(PackedCount()));
        for (auto it = begin(); lines.size() < static_cast<size_t>(PackedCount()); ++it)
            lines.push_back(*it);
        return lines;
    }

    // Packs the leading open lines of the seasons before `season`; the lines
    // after the first line of that season or later stay open, so the career's
    // order is kept. No game may hold a pointer to the open lines.
    void PackBefore(int season)
    {
        size_t count = 0;
        while (count < m_vOpen.size() && m_vOpen[count].m_iSeason < season)
            ++count;
        if (count == 0)
            return;
        // The new lines are packed aside, then the block is made once: the
        // career's packed seasons are copied straight from the old block (a
        // load packs every career, the turn of each season every one again).
        const uint32_t oldCount = static_cast<uint32_t>(PackedCount());
        const uint32_t oldWords = m_pPacked ? m_pPacked->bytes - oldCount : 0;
        // One buffer aside: the new lines' lengths, then their words. The
        // turn of the season packs a season or two of every career, one career
        // after the other: those few lines are packed on the stack, so that no
        // short-lived block lies down between one career's new block and the
        // next (a load's whole careers take a block of their own).
        constexpr size_t kLinesOnStack = 4;
        uint8_t onStack[kLinesOnStack * (1 + kMaxPacked)];
        std::vector<uint8_t> aside(count > kLinesOnStack ? count * (1 + kMaxPacked) : 0);
        uint8_t* const lengths = count > kLinesOnStack ? aside.data() : onStack;
        uint8_t* const words = lengths + count;
        size_t wordBytes = 0;
        int newest = PackedNewestSeason();
        uint32_t leagues = m_pPacked ? m_pPacked->leagues : 0;
        // In season order the newest packed line is the last one.
        bool ordered = PackedInSeasonOrder();
        int last = m_pPacked ? newest : std::numeric_limits<int>::min();
        for (size_t i = 0; i < count; ++i)
        {
            lengths[i] = PackInto(m_vOpen[i], words + wordBytes);
            wordBytes += lengths[i];
            newest = std::max<int>(newest, m_vOpen[i].m_iSeason);
            leagues |= LeagueBit(m_vOpen[i].m_iLeagueId);
            ordered = ordered && m_vOpen[i].m_iSeason >= last;
            last = m_vOpen[i].m_iSeason;
        }
        const uint32_t lineCount = oldCount + static_cast<uint32_t>(count);
        const uint32_t bytes = lineCount + oldWords + static_cast<uint32_t>(wordBytes);
        std::unique_ptr<Packed, FreePacked> block(
            static_cast<Packed*>(::operator new(sizeof(Packed) + bytes)));
        block->count = lineCount;
        block->ordered = ordered;
        block->bytes = bytes;
        block->newest = newest;
        block->leagues = leagues;
        uint8_t* to = block->Body();
        if (m_pPacked)
            std::memcpy(to, m_pPacked->Body(), oldCount);
        std::memcpy(to + oldCount, lengths, count);
        if (m_pPacked)
            std::memcpy(to + lineCount, m_pPacked->Body() + oldCount, oldWords);
        std::memcpy(to + lineCount + oldWords, words, wordBytes);
        m_pPacked = std::move(block);
        m_vOpen.erase(m_vOpen.begin(), m_vOpen.begin() + static_cast<std::ptrdiff_t>(count));
        m_vOpen.shrink_to_fit();
    }

private:
    static uint32_t LeagueBit(int league) { return 1u << (static_cast<unsigned>(league) % 32u); }

    // A line's packed words and their length mixed eight bytes at a time.
    static uint64_t Mark(const uint8_t* words, uint8_t length)
    {
        uint64_t mark = 0x9e3779b97f4a7c15ull * (length + 1u);
        const auto mix = [&mark](uint64_t v)
        {
            mark = (mark ^ v) * 0x100000001b3ull;
            mark ^= mark >> 29;
        };
        int k = 0;
        for (; k + 8 <= length; k += 8)
        {
            uint64_t v;
            std::memcpy(&v, words + k, 8);
            mix(v);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, words + k, static_cast<size_t>(length - k));
        mix(tail);
        return mark;
    }

    // One block holds the packed lines: this head, their lengths (one byte
    // each) and their words.
    struct Packed
    {
        uint32_t count : 31;
        uint32_t ordered : 1; // the lines stand in season order
        uint32_t bytes; // of the lengths and the words
        int32_t newest;
        // A bit for the league of each packed line, its number taken modulo 32:
        // a league whose bit is clear has none of them.
        uint32_t leagues;
        uint8_t* Body() { return reinterpret_cast<uint8_t*>(this + 1); }
        const uint8_t* Body() const { return reinterpret_cast<const uint8_t*>(this + 1); }
    };
    struct FreePacked
    {
        void operator()(Packed* p) const { ::operator delete(p); }
    };
    // A block of its own with the same bytes, made before the caller lets go
    // of the one it copies.
    static std::unique_ptr<Packed, FreePacked> CopyOf(const Packed& from)
    {
        const size_t bytes = sizeof(Packed) + from.bytes;
        std::unique_ptr<Packed, FreePacked> copy(static_cast<Packed*>(::operator new(bytes)));
        std::memcpy(static_cast<void*>(copy.get()), &from, bytes);
        return copy;
    }

    Line LineAt(qsizetype i, uint32_t offset) const
    {
        if (i >= PackedCount())
            return m_vOpen[static_cast<size_t>(i - PackedCount())];
        Line line;
        Unpack(m_pPacked->Body() + offset, line);
        return line;
    }
    // A few words are seldom zero but mostly near one value: the season, a
    // year; the competition, -1 on every league line; a skater's plus/minus,
    // as often below zero as above. Each is packed as its distance from that
    // value, the sign folded into the lowest bit, so that a league line of
    // these years packs its season in one byte and its competition in none.
    static constexpr int kUsualSeason = 2000;
    template <class Field> static size_t WordOf(const Line& line, const Field& field)
    {
        static_assert(sizeof(Field) == 2, "a word of its own");
        const char* at = reinterpret_cast<const char*>(&field);
        return static_cast<size_t>(at - reinterpret_cast<const char*>(&line)) / 2;
    }
    static void ToUsual(const Line& line, uint16_t (&w)[kWords])
    {
        uint16_t& season = w[WordOf(line, line.m_iSeason)];
        season = FoldSign(static_cast<uint16_t>(season - kUsualSeason));
        uint16_t& competition = w[WordOf(line, line.m_iCompetitionId)];
        competition = static_cast<uint16_t>(competition + 1);
        if constexpr (requires { line.m_iPlusMinus; })
        {
            uint16_t& plusMinus = w[WordOf(line, line.m_iPlusMinus)];
            plusMinus = FoldSign(plusMinus);
        }
    }
    static void FromUsual(const Line& line, uint16_t (&w)[kWords])
    {
        uint16_t& season = w[WordOf(line, line.m_iSeason)];
        season = static_cast<uint16_t>(UnfoldSign(season) + kUsualSeason);
        uint16_t& competition = w[WordOf(line, line.m_iCompetitionId)];
        competition = static_cast<uint16_t>(competition - 1);
        if constexpr (requires { line.m_iPlusMinus; })
        {
            uint16_t& plusMinus = w[WordOf(line, line.m_iPlusMinus)];
            plusMinus = UnfoldSign(plusMinus);
        }
    }

    // Packs the line into `out` (room for kMaxPacked bytes); its length.
    static uint8_t PackInto(const Line& line, uint8_t* out)
    {
        uint16_t w[kWords];
        std::memcpy(w, &line, sizeof(Line));
        ToUsual(line, w);
        std::memset(out, 0, kMaskBytes);
        uint8_t* at = out + kMaskBytes;
        for (int i = 0; i < kWords; ++i)
        {
            if (w[i] == 0)
                continue;
            out[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
            WriteSevenBitGroups(w[i], [&at](uint8_t byte) { *at++ = byte; });
        }
        return static_cast<uint8_t>(at - out);
    }
    static void Unpack(const uint8_t* in, Line& line)
    {
        uint16_t w[kWords] = {};
        const uint8_t* mask = in;
        in += kMaskBytes;
        for (int i = 0; i < kWords; ++i)
        {
            if (!(mask[i / 8] & (1u << (i % 8))))
                continue;
            uint32_t v = 0;
            in = ReadSevenBitGroups(in, v);
            w[i] = static_cast<uint16_t>(v);
        }
        FromUsual(line, w);
        std::memcpy(&line, w, sizeof(Line));
    }
    void DropPacked() { m_pPacked.reset(); }

    std::vector<Line> m_vOpen;
    std::unique_ptr<Packed, FreePacked> m_pPacked;
};
