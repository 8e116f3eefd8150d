#pragma once

#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerFrame.h"

class CScoutReport;
class HistoryEntry;
class QLabel;

// The scouting page of a player: in the player frame, what the scout report
// of the manager's club says of him under PERSONALITY, STRENGTHS, WEAKNESSES,
// ABILITY, POTENTIAL and CURRENT ROLE, and who updated it when.
class PlayerScoutingScreen : public PlayerFrame
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 14;
    static constexpr int kTextCount = 7;

    // The page of the player it is opened for.
    PlayerScoutingScreen(QWidget* parent, PlayerRef player);
    // The page as the history entry left it: [player index, retired flag].
    PlayerScoutingScreen(const HistoryEntry& entry, QWidget* parent);

    // The report shown; null when the manager's club has none on him.
    const CScoutReport* GetScoutReport() const { return m_pScoutReport; }
    // The six report texts and the info line, in the order the page fills them.
    QLabel* TextLabel(int i) const { return m_apTexts[i]; }

public slots:
    void updateScreen() override;

private:
    void BuildLayout();
    QLabel* AddTextLabel(const char* name, const QRect& rect);

    CScoutReport* m_pScoutReport = nullptr;
    QLabel* m_apTexts[kTextCount] = {};
};
