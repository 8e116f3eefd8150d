#pragma once

#include <QBuffer>
#include <QDataStream>
#include <QDate>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <type_traits>

// Reads the plain fields of a record straight from a game file held in memory
// (ReadGameFile parses from a buffer), with exactly the values and the stream
// status that the stream's own operators would give field by field: integers
// in their own width, a bool from one byte, reals as the stream's precision
// says, texts as UTF-16, in the stream's byte order; a field past the end reads as 0, takes the
// bytes that are left and marks the stream as read past its end. A load reads
// millions of such fields; the stream costs a device call each. Nested
// records and lists go through Stream(), which hands over the place reached.
// On any other device (or inside a stream transaction) every field goes
// through the stream itself.
class RecordReader
{
public:
    explicit RecordReader(QDataStream& in)
        : m_in(in), m_bBigEndian(in.byteOrder() == QDataStream::BigEndian),
          m_bRealsByPrecision(in.version() >= QDataStream::Qt_4_6),
          m_bDoubleReals(in.floatingPointPrecision() == QDataStream::DoublePrecision)
    {
        auto* buffer = qobject_cast<QBuffer*>(in.device());
        if (buffer && buffer->isReadable() && !buffer->isTransactionStarted())
        {
            m_pBuffer = buffer;
            m_pData = buffer->buffer().constData();
            m_iSize = buffer->buffer().size();
        }
    }
    ~RecordReader() { Sync(); }
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    template <class T> Q_ALWAYS_INLINE RecordReader& operator>>(T& value)
    {
        if (!m_pBuffer)
            m_in >> value;
        else if constexpr (std::is_same_v<T, bool>)
            value = Get<qint8>() != 0;
        else if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(Get<std::underlying_type_t<T>>());
        else if constexpr (std::is_integral_v<T>)
            value = Get<T>();
        else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>)
        {
            // Streams of old versions keep each real in its own width.
            const bool wide = m_bRealsByPrecision ? m_bDoubleReals : std::is_same_v<T, double>;
            value = static_cast<T>(wide ? Get<double>() : static_cast<double>(Get<float>()));
        }
        else if constexpr (std::is_same_v<T, QString>)
            value = Text();
        else
            static_assert(!sizeof(T), "a field the record reader does not know: read it through Stream()");
        return *this;
    }

    // `count` plain values of one width one after the other, as many fields
    // read one by one would give them: the bounds are checked once for all
    // when the file holds them, and a run past the end reads as field by field.
    template <class T> void Values(T* values, qsizetype count)
    {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>,
                      "a run of values the record reader reads whole: integers only");
        const qint64 bytes = static_cast<qint64>(count) * static_cast<qint64>(sizeof(T));
        if (m_pBuffer && m_iPos < 0)
            m_iPos = m_pBuffer->pos();
        if (!m_pBuffer || m_iPos < 0 || count <= 0 || m_iPos + bytes > m_iSize)
        {
            for (qsizetype i = 0; i < count; ++i)
                *this >> values[i];
            return;
        }
        const char* at = m_pData + m_iPos;
        m_iPos += bytes;
        if constexpr (sizeof(T) == 1)
            std::memcpy(values, at, static_cast<size_t>(count));
        else if (m_bBigEndian)
            qFromBigEndian<T>(at, count, values);
        else
            qFromLittleEndian<T>(at, count, values);
    }

    template <class T, size_t N> void Values(T (&values)[N]) { Values(values, static_cast<qsizetype>(N)); }

    // A date as the game files keep it: the Julian day, 0 for no date, which
    // reads back as the null date, as does a day past the end.
    QDate Date()
    {
        quint32 day = 0;
        *this >> day;
        if (day == 0 || m_in.status() != QDataStream::Ok)
            return QDate();
        return QDate::fromJulianDay(day);
    }

    // A text as the stream keeps it: its length in bytes (all ones for a null
    // text), then UTF-16 in the stream's byte order. As the stream reads it,
    // an odd length marks the stream as corrupt and a text longer than what
    // is left takes the rest of the file; both read back null.
    QString Text()
    {
        if (!m_pBuffer)
        {
            QString text;
            m_in >> text;
            return text;
        }
        quint32 bytes = 0;
        *this >> bytes;
        if (bytes == 0xffffffffu)
            return QString();
        if (bytes == 0)
            return QString(QLatin1StringView(""));
        if (bytes & 1u)
        {
            m_in.setStatus(QDataStream::ReadCorruptData);
            return QString();
        }
        if (static_cast<qint64>(bytes) > m_iSize - m_iPos)
        {
            m_iPos = m_iSize;
            m_in.setStatus(QDataStream::ReadPastEnd);
            return QString();
        }
        const qsizetype length = static_cast<qsizetype>(bytes / 2);
        QString text(length, Qt::Uninitialized);
        if (m_bBigEndian)
            qFromBigEndian<char16_t>(m_pData + m_iPos, length, text.data());
        else
            qFromLittleEndian<char16_t>(m_pData + m_iPos, length, text.data());
        m_iPos += static_cast<qint64>(bytes);
        return text;
    }

    // The stream's status, without handing the place over.
    bool Ok() const { return m_in.status() == QDataStream::Ok; }
    void SetStatus(QDataStream::Status status) { m_in.setStatus(status); }

    // Whether the fields come from the file's bytes (a buffer), and how many
    // of those bytes are left after the place reached.
    bool FromBytes() const { return m_pBuffer != nullptr; }
    qint64 BytesLeft() const
    {
        const qint64 at = m_iPos >= 0 ? m_iPos : m_pBuffer->pos();
        return std::max<qint64>(m_iSize - at, 0);
    }

    // The stream itself, for nested records and lists, at the place reached.
    QDataStream& Stream()
    {
        Sync();
        return m_in;
    }

private:
    // The device takes the place reached; the next field asks it again.
    void Sync()
    {
        if (m_pBuffer && m_iPos >= 0)
            m_pBuffer->seek(m_iPos);
        m_iPos = -1;
    }

    template <class T> Q_ALWAYS_INLINE T Get()
    {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8);
        if (m_iPos < 0)
            m_iPos = m_pBuffer->pos();
        if (m_iPos < 0 || m_iPos + static_cast<qint64>(sizeof(T)) > m_iSize)
        {
            // As the stream does: what is left is read, the field stays 0.
            m_iPos = std::max<qint64>(m_iSize, 0);
            m_in.setStatus(QDataStream::ReadPastEnd);
            return T();
        }
        const char* at = m_pData + m_iPos;
        m_iPos += static_cast<qint64>(sizeof(T));
        if constexpr (std::is_floating_point_v<T>)
        {
            using Bits = std::conditional_t<sizeof(T) == 8, quint64, quint32>;
            const Bits bits = m_bBigEndian ? qFromBigEndian<Bits>(at) : qFromLittleEndian<Bits>(at);
            T value;
            std::memcpy(&value, &bits, sizeof(T));
            return value;
        }
        else
            return m_bBigEndian ? qFromBigEndian<T>(at) : qFromLittleEndian<T>(at);
    }

    QDataStream& m_in;
    const bool m_bBigEndian;
    const bool m_bRealsByPrecision;
    const bool m_bDoubleReals;
    QBuffer* m_pBuffer = nullptr;
    const char* m_pData = nullptr;
    qint64 m_iSize = 0;
    qint64 m_iPos = -1;
};
