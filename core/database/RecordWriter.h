#pragma once

#include <QDataStream>
#include <QDate>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <type_traits>

// Writes the plain fields of one record into a small block of its own and
// hands the block to the stream in one write, with exactly the bytes the
// stream would have written field by field: integers in their own width, a
// bool as one byte, reals as the stream's precision says, in the stream's
// byte order. A text goes into the block as the stream would write it (its
// byte length and its UTF-16 units, or the mark of a null text); a text too
// long for the block and nested records go through the stream itself (the
// block written so far goes first), so the order of the bytes never changes.
// A save writes millions of such fields; the stream costs a device call each.
class RecordWriter
{
public:
    explicit RecordWriter(QDataStream& out)
        : m_out(out),
          m_bBigEndian(out.byteOrder() == QDataStream::BigEndian),
          m_bDoubleReals(out.floatingPointPrecision() == QDataStream::DoublePrecision)
    {
    }
    ~RecordWriter() { Flush(); }
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    template <class T> Q_ALWAYS_INLINE RecordWriter& operator<<(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            Put(static_cast<qint8>(value ? 1 : 0));
        else if constexpr (std::is_enum_v<T>)
            Put(static_cast<std::underlying_type_t<T>>(value));
        else if constexpr (std::is_integral_v<T>)
            Put(value);
        else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>)
        {
            if (m_bDoubleReals)
                Put(static_cast<double>(value));
            else
                Put(static_cast<float>(value));
        }
        else if constexpr (std::is_same_v<T, QString>)
            PutText(value);
        else
            static_assert(!sizeof(T), "a field the record writer does not know: write it through Stream()");
        return *this;
    }

    // A date as the game files keep it: the Julian day, 0 for no date.
    void Date(const QDate& date) { Put(static_cast<quint32>(date.isValid() ? date.toJulianDay() : 0)); }

    // A date as its year, month and day, each a 32-bit integer (0, 0, 0 for
    // no date), worked out of the day once rather than once for each part.
    void Ymd(const QDate& date)
    {
        int year = 0, month = 0, day = 0;
        if (date.isValid())
            date.getDate(&year, &month, &day);
        Put(static_cast<qint32>(year));
        Put(static_cast<qint32>(month));
        Put(static_cast<qint32>(day));
    }

    // The stream itself, for texts and nested records: the block so far is written first.
    QDataStream& Stream()
    {
        Flush();
        return m_out;
    }

    void Flush()
    {
        if (m_iUsed > 0)
            m_out.writeRawData(m_acBlock, m_iUsed);
        m_iUsed = 0;
    }

private:
    void PutText(const QString& text)
    {
        // The stream's first format wrote texts as Latin-1; the game's files never use it.
        if (m_out.version() == 1)
        {
            Stream() << text;
            return;
        }
        if (text.isNull() && m_out.version() >= 3)
        {
            Put(quint32(0xffffffff));
            return;
        }
        const qsizetype units = text.size();
        const qsizetype bytes = units * qsizetype(sizeof(char16_t));
        if (bytes + qsizetype(sizeof(quint32)) > kBlockSize)
        {
            Stream() << text;
            return;
        }
        if (m_iUsed + static_cast<int>(bytes + qsizetype(sizeof(quint32))) > kBlockSize)
            Flush();
        Put(quint32(bytes));
        if (m_bBigEndian)
            qToBigEndian<char16_t>(text.utf16(), units, m_acBlock + m_iUsed);
        else
            qToLittleEndian<char16_t>(text.utf16(), units, m_acBlock + m_iUsed);
        m_iUsed += static_cast<int>(bytes);
    }

    // Kept in the caller: a record's fields are thousands of calls a save.
    template <class T> Q_ALWAYS_INLINE void Put(T value)
    {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8);
        if (m_iUsed + static_cast<int>(sizeof(T)) > kBlockSize)
            Flush();
        char* at = m_acBlock + m_iUsed;
        if constexpr (std::is_floating_point_v<T>)
        {
            using Bits = std::conditional_t<sizeof(T) == 8, quint64, quint32>;
            Bits bits;
            std::memcpy(&bits, &value, sizeof(T));
            PutBits(at, bits);
        }
        else
            PutBits(at, value);
        m_iUsed += static_cast<int>(sizeof(T));
    }

    template <class T> Q_ALWAYS_INLINE void PutBits(char* at, T value)
    {
        if (m_bBigEndian)
            qToBigEndian(value, at);
        else
            qToLittleEndian(value, at);
    }

    static constexpr int kBlockSize = 2048;
    QDataStream& m_out;
    const bool m_bBigEndian;
    const bool m_bDoubleReals;
    int m_iUsed = 0;
    char m_acBlock[kBlockSize];
};
