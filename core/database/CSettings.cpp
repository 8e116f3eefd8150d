/*
 * Sets the defaults the header leaves open, every filter and help page on, and switches all help
 * pages together.
 */
#include "core/database/CSettings.h"

CSettings* g_pSettings = nullptr;

CSettings::CSettings() : m_dtInstallTime(QDate(2013, 3, 4).startOfDay())
{
    for (bool& f : m_abHighlightFilter)
        f = true;
    for (int i = 0; i < kPageHelpPages; ++i)
        m_abPageHelp.append(true);
}

void CSettings::SetAllPageHelp(bool show)
{
    for (bool& f : m_abPageHelp)
        f = show;
}
