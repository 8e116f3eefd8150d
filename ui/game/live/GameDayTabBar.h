#pragma once

#include <QList>
#include <QString>

class CTeam;
class QPushButton;
class QWidget;

// The row of tabs across the top of the game-day screens (the live game, its
// statistics and the in-game lineup): push buttons of the screen, in the
// colours of the manager's club, or of the home club in another club's game.
// Each screen lists its own tabs; this builds them by the common rule.
namespace GameDayTabBar
{
struct Tab
{
    QString text; // already translated
    int width = 0;
    bool active = false;   // the screen's own page
    bool disabled = false; // stays in its style
};

// The club whose colours the bar takes and whether the game in play is the
// active manager's own: his club when it plays, else the home club.
struct ColourChoice
{
    const CTeam* team = nullptr;
    bool ownGame = false;
};
ColourChoice ChooseColourTeam();

// The normal and the active style: the skin's team styles with the club's
// colours filled in when the team-colour setting is on and there is a club,
// else the skin's styles without a club.
struct Styles
{
    QString normal;
    QString active;
};
Styles MakeStyles(const CTeam* colourTeam);

// The buttons, left to right from x 10, 5 apart, at y 5, 28 high, each
// named "tab_first".
QList<QPushButton*> Build(QWidget* screen, const QList<Tab>& tabs, const CTeam* colourTeam);
} // namespace GameDayTabBar
