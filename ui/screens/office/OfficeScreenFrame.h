#pragma once

#include <QColor>

#include <QLabel>
#include <QRect>
#include <QString>

class CTeam;
class QPushButton;
class QWidget;

// The frame the front-office pages share: the screen's own single tab, the bars
// around it, the bottom bar's action buttons and the caption-and-value rows of
// their panels. The screen rectangle, the sub and bottom bars and the panels are
// the league screens' (LeagueScreenFrame).
namespace OfficeScreenFrame
{
// The rows of the panels and their caption column.
constexpr int kRowHeight = 20;
constexpr int kCaptionWidth = 200;

template <class T> T* FindChild(const QWidget* screen, const char* name)
{
    return screen->findChild<T*>(QLatin1String(name));
}
// The screen set up, the tab row with the one tab (selected, disabled), the sub
// bar and the bottom bar.
void BuildFrame(QWidget* screen, const QString& tab, int tabWidth);
// An "action" button in the bottom bar, right edge at rightEdge.
QPushButton* BuildAction(QWidget* screen, const QString& text, int rightEdge, int width);
QLabel* MakeLabel(QWidget* screen, const QString& name, const QRect& rect);
// A caption label of that object name and a value label of type Value to its
// right (showing "-" until the refresh fills it); the value label is returned.
template <class Value>
Value* BuildRow(QWidget* screen, const char* captionName, const QString& caption, const QString& valueName,
                const QRect& row, int captionWidth)
{
    QLabel* head =
        MakeLabel(screen, QLatin1String(captionName), QRect(row.x(), row.y(), captionWidth, row.height()));
    head->setText(caption);
    auto* value = new Value(screen);
    value->setObjectName(valueName);
    value->setGeometry(row.x() + captionWidth, row.y(), row.width() - captionWidth, row.height());
    value->setText(QStringLiteral("-"));
    return value;
}

// The shown club's secondary colour over the sub and bottom bars, while the
// settings ask for team colours; nothing without a club.
void ApplyTeamColours(QWidget* screen, const CTeam* team);
// The colour the bands take in the club's colours: its second colour, made
// dark enough that the skin's white tab captions read on it.
QColor BandColour(const CTeam* team);
// The figures line on the bottom band in the club's text colour, as it reads
// on the band; nothing changes without the club's colours.
void ColourBandLabel(QLabel* label, const CTeam* team);
// Money coloured by its sign: green above 0, red below; at 0 greenAtZero picks
// green, otherwise no colour at all.
void ShowSignedMoney(QLabel* label, int amount, bool greenAtZero);
QString Money(int amount);
} // namespace OfficeScreenFrame
