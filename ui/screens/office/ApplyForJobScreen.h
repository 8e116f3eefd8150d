#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/ScreenBase.h"

class CLeague;
class CNation;
class CPersonnel;
class CTeam;
class HistoryEntry;
class QPushButton;

// The page on which the active manager takes a job: a club whose owner offers
// him its manager's job, or his own club offering to extend his contract. The
// owner's offer (salary and years) is made once and kept in his record until a
// manager accepts it; ACCEPT OFFER takes it as it stands.
class ApplyForJobScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 57;

    // The page is opened for the club whose job it is.
    using Ref = ClubRef;

    ApplyForJobScreen(QWidget* parent, ClubRef club);
    ApplyForJobScreen(const HistoryEntry& entry, QWidget* parent);
    ~ApplyForJobScreen() override;

    void SaveHistoryEntry() override;

signals:
    void openHelpDialog(int id);
    void ReloadUpperArea();
    void openHomeScreen(bool hist = false);
    void openRosterScreen(bool hist = false, int roster = -1);
    void BackSlot();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void updateProgressDialog(int step, QString desc);
    void openProgressDialog(int max);
    void closeProgressDialog();
    void openLabelLink(QString link);

public slots:
    void updateScreen() override;
    void SelectLength(int iNumber);
    void ContinueSlot();
    void AskForRespond();
    void MeetDemand();
    void UpdateContinueButton();
    void GenerateEvenNumber();

private:
    void BuildPage();

    int m_iClub = -1;
    bool m_bFirstView;
    bool m_bDisplayOnly = true;
    CTeam* m_pTeam = nullptr;
    CPersonnel* m_pManager = nullptr;
    CPersonnel* m_pOwner = nullptr;
    CLeague* m_pLeague = nullptr;
    const CNation* m_pNation = nullptr;
    QPushButton* m_pAcceptButton = nullptr;
    QPushButton* m_pAskButton = nullptr;
    QPushButton* m_pMeetButton = nullptr;
};
