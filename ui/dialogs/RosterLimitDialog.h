#pragma once

#include "ui/dialogs/BaseDialog.h"

class QLabel;

// The one place where a roster move of a human manager's club is asked for
// and carried out. A screen (or the run of days) selects the player and asks
// with a question code; the dialog shows the question or the notice of the
// limit that forbids the move, and its OK makes the move through the club,
// league and player rules. Every record is looked up again at OK, so a change
// made meanwhile is seen.
class RosterLimitDialog : public BaseDialog
{
    Q_OBJECT
public:
    enum Code
    {
        kToActiveRoster = 0,
        kRosterFull = 1,
        kToInjuryList = 2,
        kStayOnInjuryList = 3,
        kMoveToClub = 4,
        kPlaceOnWaivers = 5,
        kTakeBackFromWaivers = 6,
        kSalaryCapExceeded = 7,
        kOntoTradingBlock = 8,
        kOffTradingBlock = 9,
        kDressedMaximum = 10,
        kDressedForeignerMaximum = 11,
        kNotInjured = 12,
        kToReserveList = 13,
        kRelease = 14,
        kProtectedMaximum = 15,
        kLapseRights = 16,
        kRosterForeignerMaximum = 17,
        kWrongAge = 18,
        kNoMinorOption = 19,
        kClearedWaivers = 20,
        kPickedFromWaivers = 21,
        kOfferToWaiverTeams = 22,
        kNoMovementClause = 23,
        kNoTradeClause = 24,
        kEmergencyCallUp = 25,
        kClubRefusesTrade = 26,
    };

    // The question of that number about the player, naming the club given.
    RosterLimitDialog(QWidget* parent, int answer, int team, int player, int width = 500, int height = 200);

    int Answer() const { return m_iAnswer; }
    int TeamId() const { return m_iTeam; }
    int PlayerId() const { return m_iPlayer; }
    QLabel* MessageLabel() const { return m_pMessage; }
    // False when the question turned into a notice because a record it needs
    // is missing (no player, no manager's club, league or rules).
    bool CanMove() const { return m_bCanMove; }

signals:
    void updateMainScreen();
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void UpdateWaiverWidget();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void okReactionSlot() override;

private:
    int m_iAnswer = -1;
    int m_iTeam = -1;
    int m_iPlayer = -1;
    QLabel* m_pMessage = nullptr;
    bool m_bCanMove = true;
};
