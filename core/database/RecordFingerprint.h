#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <bit>
#include <cstring>
#include <type_traits>

// The fingerprint of what a record's file entry is made of: its own memory
// and the contents of the texts and lists it holds. A save compares it with
// the one the last save took, and a record whose fingerprint stands keeps the
// bytes the last save streamed for it. It must therefore see every value the
// entry writes: a record's fingerprint sits beside its Save and feeds the same
// values in the same order. Feeding the record's whole memory first sees every
// plain field, those added later too; a text or list is then fed by its
// contents, as a change inside it leaves the record's memory as it was.
//
// Each word fed is one step of a bijection of the running value, so a change
// to any one word always changes the fingerprint; changes to several words
// leave it unchanged by chance once in 2^64 or so. Every length goes in
// before the contents it counts, so two lists never run into each other.
class RecordFingerprint
{
public:
    // The bytes `data` up to `size`, in words; the last word is filled with
    // zeros. A game's events run to hundreds of words: they go through four
    // lanes the processor works on side by side, two words a step, and the
    // lanes are folded in after them.
    void Bytes(const void* data, qsizetype size)
    {
        const char* bytes = static_cast<const char*>(data);
        Word(static_cast<quint64>(size));
        const qsizetype words = size / 8;
        qsizetype w = 0;
        if (words >= 8)
        {
            quint64 lanes[4] = {m_uValue, m_uValue ^ kLane1, m_uValue ^ kLane2, m_uValue ^ kLane3};
            for (; w + 8 <= words; w += 8)
                for (int lane = 0; lane < 4; ++lane)
                    Pair(lanes[lane], WordAt(bytes, w + 2 * lane), WordAt(bytes, w + 2 * lane + 1));
            for (const quint64 lane : lanes)
                Word(lane);
        }
        for (; w < words; ++w)
            Word(WordAt(bytes, w));
        if (const qsizetype tail = size - 8 * words; tail > 0)
        {
            quint64 word = 0;
            std::memcpy(&word, bytes + 8 * words, static_cast<size_t>(tail));
            Word(word);
        }
    }

    // The whole memory of a plain value or record.
    template <class T> void Memory(const T& value) { Bytes(&value, sizeof(T)); }

    void Word(quint64 word)
    {
        m_uValue = (m_uValue ^ word) * kMultiplier;
        m_uValue ^= m_uValue >> 29;
    }

    // A text's units; a null text apart from an empty one, as the file keeps them apart.
    void Text(const QString& text)
    {
        if (text.isNull())
            Word(~quint64(0));
        else
            Bytes(text.constData(), text.size() * qsizetype(sizeof(QChar)));
    }
    void Texts(const QStringList& texts)
    {
        Word(static_cast<quint64>(texts.size()));
        for (const QString& text : texts)
            Text(text);
    }

    // A list of plain values, by its contents.
    template <class T> void Values(const QList<T>& values)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(values.constData(), values.size() * qsizetype(sizeof(T)));
    }

    quint64 Value() const
    {
        quint64 h = m_uValue;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }

private:
    static quint64 WordAt(const char* bytes, qsizetype word)
    {
        quint64 value;
        std::memcpy(&value, bytes + 8 * word, 8);
        return value;
    }
    // One step of a lane over two words: for either word alone, and for the
    // lane, a bijection; a change to both words cancels only when the
    // second makes up for what the first did to the lane, which depends on
    // everything fed before them.
    static void Pair(quint64& lane, quint64 first, quint64 second)
    {
        lane = std::rotl(lane ^ first, 29) * kMultiplier + second;
    }

    static constexpr quint64 kMultiplier = 0xff51afd7ed558ccdULL;
    static constexpr quint64 kLane1 = 0xbf58476d1ce4e5b9ULL;
    static constexpr quint64 kLane2 = 0x94d049bb133111ebULL;
    static constexpr quint64 kLane3 = 0x2545f4914f6cdd1dULL;
    quint64 m_uValue = 0x9e3779b97f4a7c15ULL;
};
