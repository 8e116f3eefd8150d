#pragma once

#include "ui/screens/ScreenBase.h"

class HistoryEntry;

// The manager's own job page, read-only: his contract, the owner of his club
// and his job security (the season objective and the owner's confidence in
// him, as a bar).
class BoardConfidenceScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 71;

    // The owners' confidence in the staff member (the manager at the keys).
    BoardConfidenceScreen(QWidget* parent, int staffId);
    BoardConfidenceScreen(const HistoryEntry& entry, QWidget* parent);
    ~BoardConfidenceScreen() override;

    void SaveHistoryEntry() override;
    int GetStaffId() const { return m_iStaffId; }
    // The bar picture of a confidence in the manager: a fifth of it, held
    // within 1 to 20 (an empty bar would read as no owner at all).
    static int ConfidenceBarValue(int confidence);

public slots:
    void updateScreen() override;

private:
    void BuildPage();

    // The staff member selected when the page was first opened; the page
    // itself always shows the active manager.
    int m_iStaffId;
};
