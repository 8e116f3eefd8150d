#pragma once

#include "ui/game/live/Module.h"

class QLabel;

// The scoreboard of the live game: the visitors on the left, the home club on
// the right, each with its tinted logo box, name, score, shots on goal and two
// penalty clocks; the game clock and the period in the middle. It keeps no
// game data: every slot reads the game in play afresh.
class BoxScoreBox : public Module
{
    Q_OBJECT
public:
    static constexpr int kWidth = 780;
    static constexpr int kHeight = 150;

    explicit BoxScoreBox(QWidget* parent);

    // The child label of that object name (the first one, for shared names).
    QLabel* Label(const char* name) const;

public slots:
    // Everything from the game as it stands; the penalty clocks emptied.
    void SetBoxScore();
    // Scores, shots on goal and the period.
    void UpdateBoxScore();
    void createBox();
    // The clock shows the time; both sides' penalty clocks follow it; with a
    // period other than -1 the period text is refreshed too.
    void UpdateBoxScoreTime(qint32 time, qint32 period);
    void UpdateBoxScoreTime(qint32 time);

private:
    void UpdatePenaltyClocks(bool home);
};
