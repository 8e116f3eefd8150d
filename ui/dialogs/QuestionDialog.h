#pragma once

#include "ui/dialogs/BaseDialog.h"

class QLabel;

// A yes/no question asked by number about its subject: the staff member hired
// or released, the player picked or protected, the competition deleted. Its
// texts and money test are fixed when it is made; OK carries out the
// question's action (hiring and releasing staff, resigning, removing a
// competition) or passes it on through a signal, then closes the dialog.
class QuestionDialog : public BaseDialog
{
    Q_OBJECT
public:
    enum Question
    {
        kHireHeadCoach = 0,
        kReleaseHeadCoach = 1,
        kHireScout = 2,
        kReleaseScout = 3,
        kEmpty = 4,
        kHireAssistant = 5,
        kReleaseAssistant = 6,
        kResign = 7,
        kDeleteTournament = 8,
        kPickPlayer = 9,
        kProtectPlayer = 10,
        kDeleteSave = 11,
        kPickPlayerWithContract = 12,
        kSimToEnd = 13,
    };

    QuestionDialog(QWidget* parent, int question, int width, int height, const QString& title,
                   const QString& displayText, const QString& okButton, const QString& cancelButton,
                   int subject = -1);

    int Question() const { return m_iQuestion; }
    int Subject() const { return m_iSubject; }
    // The salary a hiring question offers; 0 for the others.
    int Demand() const { return m_iDemand; }
    QLabel* TitleLabel() const { return m_pTitle; }
    QLabel* Line(int i) const { return m_apLines[i]; }

signals:
    void updateMainScreen();
    void finalizeDraftPick();
    void finalizeDraftProtection();
    void deleteSavedGame();
    void openHomeScreen(bool hist = false);
    void updateUpperArea(int nation, int league, int team, int player, int personal);
    void simToEnd();

public slots:
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    int m_iQuestion = 0;
    int m_iDemand = 0;
    int m_iSubject = -1;
    QLabel* m_pTitle = nullptr;
    QLabel* m_apLines[3] = {nullptr, nullptr, nullptr};
};
