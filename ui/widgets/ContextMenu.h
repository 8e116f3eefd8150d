#pragma once

#include <QMenu>

// The pop-up menu of the screens that act on a player or a club. It declares
// the navigation requests those screens pass on; the owners fill it with their
// actions and emit the requests from them.
class ContextMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ContextMenu(QWidget* parent = nullptr) : QMenu(parent) {}

signals:
    void openRosterLimitDialog(int answer, int team);
    void openTradeOfferScreen(bool hist);
    void openTeamInfoScreen();
    void openOfferContractDialog();
    void openContractOfferScreen(bool hist = false);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void updateScreen();
};
