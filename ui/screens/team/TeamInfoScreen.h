#pragma once

#include <QWidget>

// The selected club's key facts as a popup over the shown screen: its league,
// conference and division, its money, market and fans, its arena and its
// affiliations. Read once when it is built; the "Roster" tab closes it.
class TeamInfoScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TeamInfoScreen(QWidget* parent);

signals:
    void openRosterScreen();

public slots:
    void openRosterWorldSlot();

private:
    void BuildPage();
};
