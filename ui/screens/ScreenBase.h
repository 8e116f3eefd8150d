#pragma once

#include "ui/tables/ListScope.h"
#include "ui/tables/SortMemory.h"

#include <QList>
#include <QVariant>
#include <QWidget>

class CPlayer;

// Every screen of an open game. A screen deletes itself once closed and, from
// its destructor, records the state it was left in (SaveHistoryEntry), so the
// back and next steps can bring it back as it was.
class ScreenBase : public QWidget
{
    Q_OBJECT
public:
    ScreenBase(QWidget* parent, int screenType);
    ~ScreenBase() override;

    int GetScreenType() const { return m_iScreenType; }

    // Pushes the type and the values the restoring constructor reads back.
    virtual void SaveHistoryEntry() = 0;
    virtual void updateScreen() = 0;
    // The record the screen shows when it is opened for one (a staff member);
    // -1 for a screen of the selection.
    virtual int ShownRecord() const { return -1; }
    // The record the screen was opened for as its reference type (a player's
    // PlayerRef, a game's GameRef...); none for a screen of the selection. A
    // screen asked for with another reference of the same type is built anew.
    virtual QVariant ShownRef() const { return {}; }
    // The club and the league the screen's lists are sorted and filled for:
    // those of the record it shows (a club's page: the club and its league; a
    // league's page: the league); none for a screen without one.
    virtual ListScope ShownScope() const;
    // The players of the list the screen shows, in its order: a player page
    // opened from the screen (by a row or a link) steps through them. Empty
    // for a screen without one.
    const QList<CPlayer*>& BrowsePlayers() const { return m_BrowsePlayers; }
    // How the screen's lists were sorted last; no other screen shares it.
    ListSort& RememberedSort() { return m_Sort; }

protected:
    int m_iScreenType;
    // Filled by the screen as it shows its list; the window's own state, never saved.
    QList<CPlayer*> m_BrowsePlayers;
    // Restored from the screen's history entry; the window's own state, never saved.
    ListSort m_Sort;
};
