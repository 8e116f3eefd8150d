#include "core/database/CSettings.h"

// settings.dat, in this order: window size, currency, date style, language,
// assistant flag, page-help count and flags, last game name, windowed flag,
// the eight highlight filters, install time, three reserved ints, team colours,
// metric units, clock speed, play-by-play speed, watch mode, turn mode.

bool CSettings::Save(QDataStream& out) const
{
    out << m_sWindowSize << m_iCurrency << m_iDateFormat << m_iLanguage << m_bAssistantGm;
    out << static_cast<int32_t>(m_abPageHelp.size());
    for (bool f : m_abPageHelp)
        out << f;
    out << m_sLastGameName << m_bWindowed;
    for (bool f : m_abHighlightFilter)
        out << f;
    out << m_dtInstallTime;
    for (int32_t r : m_aiReserved)
        out << r;
    out << m_bTeamColors << m_bMetricSystem << m_iClockSpeed << m_iPbpSpeed << m_iWatchMode << m_bTurnBased;
    return out.status() == QDataStream::Ok;
}

namespace
{
// Reads one field; false when the stream could not deliver it whole.
template <class T> bool ReadField(QDataStream& in, T& field)
{
    in >> field;
    return in.status() == QDataStream::Ok;
}
} // namespace

bool CSettings::Load(QDataStream& in)
{
    // The file is read into a copy: a refused file leaves the record as it was,
    // so a damaged settings.dat never half-replaces the player's preferences.
    // The skin name and the skin styles are not part of the file and stay.
    CSettings read(*this);

    // The leading fields must all be there, each followed by more of the file.
    if (!ReadField(in, read.m_sWindowSize) || in.atEnd())
        return false;
    for (uint16_t* field : {&read.m_iCurrency, &read.m_iDateFormat, &read.m_iLanguage})
    {
        if (!ReadField(in, *field) || in.atEnd())
            return false;
    }
    if (!ReadField(in, read.m_bAssistantGm) || in.atEnd())
        return false;
    int32_t count = 0;
    if (!ReadField(in, count) || in.atEnd())
        return false;
    // The record always holds its thirteen pages; a file with more keeps the
    // first thirteen, one with fewer leaves the rest shown. A count beyond the
    // file ends the loop at the file's end.
    for (int32_t i = 0; i < count; ++i)
    {
        bool f = true;
        if (!ReadField(in, f) || in.atEnd())
            return false;
        if (i < read.m_abPageHelp.size())
            read.m_abPageHelp[i] = f;
    }
    if (!ReadField(in, read.m_sLastGameName) || in.atEnd())
        return false;

    // Older files end somewhere among the trailing fields: a file that ends
    // between two of them gives the missing ones their empty values. One that
    // ends inside a field was cut short and is refused.
    bool ended = false;
    auto readTail = [&in, &ended](auto& field, auto emptyValue)
    {
        if (!ended && in.atEnd())
            ended = true;
        if (ended)
        {
            field = emptyValue;
            return true;
        }
        return ReadField(in, field);
    };
    bool ok = readTail(read.m_bWindowed, false);
    for (bool& f : read.m_abHighlightFilter)
        ok = ok && readTail(f, false);
    ok = ok && readTail(read.m_dtInstallTime, QDateTime());
    for (int32_t& r : read.m_aiReserved)
        ok = ok && readTail(r, int32_t(0));
    ok = ok && readTail(read.m_bTeamColors, false) && readTail(read.m_bMetricSystem, false) &&
         readTail(read.m_iClockSpeed, uint8_t(0)) && readTail(read.m_iPbpSpeed, uint8_t(0)) &&
         readTail(read.m_iWatchMode, uint8_t(0)) && readTail(read.m_bTurnBased, false);
    if (!ok)
        return false;
    *this = std::move(read);
    return true;
}
