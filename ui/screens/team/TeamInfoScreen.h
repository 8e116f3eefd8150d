#pragma once

#include "ui/screens/ClubRef.h"

#include <QWidget>

// A club's key facts as a popup over the shown screen: its league,
// conference and division, its money, market and fans, its arena and its
// affiliations. Read once when it is built; the "Roster" tab closes it.
class TeamInfoScreen : public QWidget
{
    Q_OBJECT
public:
    // The popup of the club it is opened for.
    TeamInfoScreen(QWidget* parent, ClubRef club);

signals:
    void openRosterScreen(bool hist = false, int roster = -1, ClubRef club = {});

public slots:
    void openRosterWorldSlot();

private:
    void BuildPage();

    int m_iClub = -1;
};
