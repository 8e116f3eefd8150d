#include "app/Navigation.h"
#include "app/UpperArea.h"

// Back and next through the navigation history: a step moves the place, sets
// the history's flag and asks for the screen of the entry reached, restored
// as it was left; the screen manager builds it.

void UpperArea::BackSlot()
{
    if (m_pNavigation)
    {
        m_pNavigation->m_bBack = true;
        if (m_pNavigation->m_iCurrent > 0)
            --m_pNavigation->m_iCurrent;
    }
    OpenHistoryEntry();
    UpdateUpperArea();
}

void UpperArea::NextSlot()
{
    if (m_pNavigation)
    {
        m_pNavigation->m_bSuppress = true;
        if (m_pNavigation->m_iCurrent < m_pNavigation->m_iCount)
            ++m_pNavigation->m_iCurrent;
    }
    OpenHistoryEntry();
    UpdateUpperArea();
}

void UpperArea::OpenHistoryEntry()
{
    // The screen manager opens the entry through the navigator, as every
    // other way of opening a screen does.
    emit OpenHistoryScreen();
}

void UpperArea::EntryStored()
{
    // A screen closes after the bar was brought up to date for the next one;
    // it is stored only then. The bar keeps its buttons off while disabled.
    if (!m_bRunning && m_pHomeButton->isEnabled() && m_pNavigation)
    {
        m_pBackButton->setEnabled(m_pNavigation->CanGoBack());
        m_pNextButton->setEnabled(m_pNavigation->CanGoForward());
    }
}
