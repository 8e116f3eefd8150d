#pragma once

#include "ui/screens/ClubRef.h"

#include <QWidget>

// The manager menu: the active manager's home page, options and inbox, his
// job (the board's confidence, his club's home page, job offers, resigning)
// and the world's hall of fame and overview. A pop-up of the menu host
// (ComplexMenuDialog); its entries only emit signals.
class ManagerMenuDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ManagerMenuDialog(QWidget* parent);

signals:
    void closeComplexMenu();
    void openManagerNewsScreen(bool hist = false, int messageId = -1);
    void openHomeScreen(bool hist = false);
    void openManagerOptionsScreen(bool hist = false);
    void openTeamHomeScreen(bool hist = false, ClubRef club = {});
    void openBoardConfidenceScreen(bool hist = false);
    void openWorldScreen(bool hist = false);
    void openHofScreen(bool hist = false);
    void openGmRankingsScreen(bool hist = false);
    void openJobOffersScreen(bool hist = false);
    void openQuestionDialog(int question);

public slots:
    void createDialog();
    void openManagerNewsSlot();
    void openManagerHomeSlot();
    void openBoardConfidenceSlot();
    void openManagerOptionsSlot();
    void openHomeScreenSlot();
    void openWorldScreenSlot();
    void openHofScreenSlot();
    void openJobOffersSlot();
    void resignSlot();
};
