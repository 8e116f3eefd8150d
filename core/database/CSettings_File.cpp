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

bool CSettings::Load(QDataStream& in)
{
    // The leading fields are read one at a time and the load stops where the file
    // ends; an older file that stops among the trailing fields reads them as the
    // stream's empty values.
    QString windowSize;
    in >> windowSize;
    if (in.status() != QDataStream::Ok)
        return false;
    m_sWindowSize = windowSize;
    if (in.atEnd())
        return false;
    uint16_t* const shorts[] = {&m_iCurrency, &m_iDateFormat, &m_iLanguage};
    for (uint16_t* field : shorts)
    {
        uint16_t v = 0;
        in >> v;
        if (in.status() != QDataStream::Ok)
            return false;
        *field = v;
        if (in.atEnd())
            return false;
    }
    bool assistant = true;
    in >> assistant;
    if (in.status() != QDataStream::Ok)
        return false;
    m_bAssistantGm = assistant;
    if (in.atEnd())
        return false;

    int32_t count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || in.atEnd())
        return false;
    // The record always holds its thirteen pages; a file with more keeps the
    // first thirteen, one with fewer leaves the rest shown.
    for (int32_t i = 0; i < count; ++i)
    {
        bool f = true;
        in >> f;
        if (in.status() != QDataStream::Ok)
            return false;
        if (i < m_abPageHelp.size())
            m_abPageHelp[i] = f;
        if (in.atEnd())
            return false;
    }
    QString lastGame;
    in >> lastGame;
    if (in.status() != QDataStream::Ok)
        return false;
    m_sLastGameName = lastGame;
    if (in.atEnd())
        return false;

    auto readOr = [&in](auto& field, auto emptyValue) {
        auto v = emptyValue;
        in >> v;
        field = in.status() == QDataStream::Ok ? v : emptyValue;
    };
    readOr(m_bWindowed, false);
    for (bool& f : m_abHighlightFilter)
        readOr(f, false);
    readOr(m_dtInstallTime, QDateTime());
    for (int32_t& r : m_aiReserved)
        readOr(r, int32_t(0));
    readOr(m_bTeamColors, false);
    readOr(m_bMetricSystem, false);
    readOr(m_iClockSpeed, uint8_t(0));
    readOr(m_iPbpSpeed, uint8_t(0));
    readOr(m_iWatchMode, uint8_t(0));
    readOr(m_bTurnBased, false);
    return true;
}
