#include "app/Navigation.h"
#include "app/Navigator.h"
#include "app/UpperArea.h"
#include "ui/dialogs/ProgressDialog.h"

// Back and next through the navigation history: a step moves the place, sets
// the history's flag and asks for the screen of the entry reached, restored
// as it was left; the screen manager builds it.

namespace UpperAreaHistoryLocal
{
// The ids whose bar signal differs from the screen manager's slot name or
// carries a second argument.
enum class Extra
{
    None,
    Int,  // a second int argument, -1
    Bool, // a second bool argument, false
};
struct Special
{
    int id;
    const char* signal;
    Extra extra;
};
const Special kSpecials[] = {
    {1, "openRosterScreen", Extra::Int},
    {3, "openGameTacticScreen", Extra::None},
    {9, "openLineupScreen", Extra::None},
    {10, "openManagerNewsScreen", Extra::Int},
    {38, "openLeagueRosterScreen", Extra::Int},
    {54, "openTransferCenterScreen", Extra::Bool},
    {69, "openGameStatsScreen", Extra::None},
};
// Screens that never stand in the history, or that record themselves but
// cannot be rebuilt from an entry.
bool HasNoCase(int id)
{
    return id < 0 || id == 6 || id == 24 || id == 25 || id == 32 || id == 51 || id == 60 || id == 70 ||
           id > 71;
}
} // namespace UpperAreaHistoryLocal

using namespace UpperAreaHistoryLocal;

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
    const HistoryEntry* entry = m_pNavigation ? m_pNavigation->CurrentEntry() : nullptr;
    const int id = entry && m_pNavigation->m_iCurrent < Navigation::kCapacity ? entry->m_iScreenType : -1;
    bool sent = false;
    if (!HasNoCase(id))
    {
        if (id == 0)
        {
            emit openHomeScreen(true);
            sent = true;
        }
        else
        {
            const QString name = Navigator::Name(id);
            QByteArray signal = name.isEmpty() ? QByteArray() : "open" + name.toLatin1();
            Extra extra = Extra::None;
            for (const Special& special : kSpecials)
                if (special.id == id)
                {
                    signal = special.signal;
                    extra = special.extra;
                }
            if (!signal.isEmpty())
            {
                if (extra == Extra::Int)
                    sent = QMetaObject::invokeMethod(this, signal.constData(), Qt::DirectConnection,
                                                     Q_ARG(bool, true), Q_ARG(int, -1));
                else if (extra == Extra::Bool)
                    sent = QMetaObject::invokeMethod(this, signal.constData(), Qt::DirectConnection,
                                                     Q_ARG(bool, true), Q_ARG(bool, false));
                else
                    sent = QMetaObject::invokeMethod(this, signal.constData(), Qt::DirectConnection,
                                                     Q_ARG(bool, true));
            }
        }
    }
    if (!sent)
        emit openMessageDialog(tr("Error!"),
                               QStringLiteral("Page History Error: page_id %1 not found").arg(id),
                               QStringLiteral("OK"), QString(), QString());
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
