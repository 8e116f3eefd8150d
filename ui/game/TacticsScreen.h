#pragma once

#include "ui/game/TacticsPage.h"
#include "ui/screens/ClubRef.h"

class CTeam;
class HistoryEntry;
class QPushButton;

// The tactics of the shown club: what its next games start from. A manager
// edits his own club (or one he may run); every other club is shown read-only.
// A stored tactic template can be applied in one step, and the club's tactics
// saved as a new one.
class TacticsScreen : public TacticsPage
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 2;

    using Ref = ClubRef;

    // The tactics of the club it is opened for.
    TacticsScreen(QWidget* parent, ClubRef club);
    // The tactics of the club the history entry names.
    TacticsScreen(const HistoryEntry& entry, QWidget* parent);
    ~TacticsScreen() override;

    void SaveHistoryEntry() override;
    QVariant ShownRef() const override { return QVariant::fromValue(ClubRef{m_iTeamId}); }

    QComboBox* TemplateSelector() const { return m_pTemplateCombo; }
    QPushButton* SaveTemplateButton() const { return m_pSaveTemplateButton; }
    int ShownTeamId() const { return m_iTeamId; }

signals:
    void openLineupScreen(bool hist);
    void openRosterScreen(bool hist, int roster);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void enableTacticTemplateMenu();
    void disableTacticTemplateMenu();

public slots:
    void updateScreen() override;
    // Applies the template of the selector's row to the club.
    void SelectTemplateSlot(int val);
    // Stores the club's tactics as a new template.
    void SaveSettingsSlot();

private:
    void BuildLayout();

    int m_iTeamId = -1;
    CTeam* m_pTeam = nullptr;
    QComboBox* m_pTemplateCombo = nullptr;
    QPushButton* m_pSaveTemplateButton = nullptr;
};
