#pragma once

#include "ui/dialogs/BaseDialog.h"

class CPersonnel;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

// Gives one scout of the manager's club an assignment, or changes the one he
// has: where to look (a region, a league, one club, the shortlist or the free
// agents), which players count, how to rank them, how long the assignment
// runs and how often he reports. OK stores the assignment as the controls
// hold it; nothing is checked.
class AddScoutJobDialog : public BaseDialog
{
    Q_OBJECT
public:
    AddScoutJobDialog(QWidget* parent, int scout, int width, int height, const QString& title,
                      const QString& displayText, const QString& okButton, const QString& cancelButton,
                      const QString& helpButton);

    int SelectedRegion() const { return m_iRegion; }
    int SelectedLeague() const { return m_iLeague; }
    int SelectedTeam() const { return m_iTeam; }

signals:
    void updateMainScreen();

public slots:
    void updateJobDialog();
    void SelectRegion(int id);
    void SelectLeague(int id);
    void SelectTeam(int id);
    void SelectShortlist();
    void SelectFreeAgents();
    void UseBirthYear();
    void UsePosition();
    void UseDraft();
    void okReactionSlot() override;

private:
    void BuildLayout(int width);
    void FillRegionCombo();
    void FillLeagueCombo();
    void FillTeamCombo();
    void FillDraftCombo();
    void RestoreAssignment();
    // The target combos are usable while neither the shortlist nor the free
    // agents are chosen.
    void EnableTargets(bool enabled);
    void ChooseList(QCheckBox* chosen, QCheckBox* other);
    bool HasAssignment() const;

    CPersonnel* m_pScout = nullptr;
    int m_iRegion = -1;
    int m_iLeague = -1;
    int m_iTeam = -1;

    QComboBox* m_pRegion = nullptr;
    QComboBox* m_pLeague = nullptr;
    QComboBox* m_pTeam = nullptr;
    QComboBox* m_pPosition = nullptr;
    QComboBox* m_pDraft = nullptr;
    QComboBox* m_pLength = nullptr;
    QComboBox* m_pFeedback = nullptr;
    QCheckBox* m_pShortlist = nullptr;
    QCheckBox* m_pFreeAgents = nullptr;
    QCheckBox* m_pUseBirthYear = nullptr;
    QCheckBox* m_pUsePosition = nullptr;
    QCheckBox* m_pUseDraft = nullptr;
    QCheckBox* m_pRights = nullptr;
    QCheckBox* m_pForeigners = nullptr;
    QSpinBox* m_pMinYear = nullptr;
    QSpinBox* m_pMaxYear = nullptr;
    QDoubleSpinBox* m_pMinAbility = nullptr;
    QDoubleSpinBox* m_pMaxAbility = nullptr;
    QDoubleSpinBox* m_pMinPotential = nullptr;
    QDoubleSpinBox* m_pMaxPotential = nullptr;
    QRadioButton* m_pPotential = nullptr;
    QRadioButton* m_pQuantity = nullptr;
};
