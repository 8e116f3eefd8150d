#pragma once

#include "ui/screens/GameRef.h"
#include "ui/screens/PlayerRef.h"

#include <QMetaMethod>
#include <QString>
#include <QWidget>

namespace screen_routes_test
{
// A screen's signals of every kind the routes meet: a signal of the window's
// form, one shorter than the window's slot, one longer with a default, an
// overloaded name, a name with parameters of another type, a signal passed
// on by the window, a slot of the top bar's, and a slot of its own that bears
// a route's name.
class RoutedSender : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void openRosterScreen(bool hist, int roster);
    void openPlayerInfoScreen(PlayerRef player);
    void openBoxscoreScreen(GameRef game, int extra = 0);
    void openStandingsScreen(bool hist);
    void openStandingsScreen();
    void openStaffInfoScreen(const QString& staff);
    void openTeamInfoScreen(bool hist);
    void openLabelLink(const QString& link);
    void BackSlotClicked();
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    // No route has this name.
    void openNowhere();

public slots:
    void openSearchScreen() { ++m_iOwnSlotCalls; }

public:
    bool IsConnected(const QMetaMethod& signal) const { return isSignalConnected(signal); }
    int m_iOwnSlotCalls = 0;
};
} // namespace screen_routes_test
