#pragma once

#include "core/transactions/RosterQuestions.h"
#include "ui/dialogs/BaseDialog.h"

class QLabel;

// The window of a roster move of a human manager's club. A screen (or the run
// of days) asks with a question code about a player; the dialog shows the
// engine's question or notice (RosterQuestions::Check) and its OK makes the
// move (RosterQuestions::Execute). It decides nothing itself.
class RosterLimitDialog : public BaseDialog
{
    Q_OBJECT
public:
    // The question codes, as the engine's roster questions number them.
    using Code = RosterQuestions::Code;
    using enum RosterQuestions::Code;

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
