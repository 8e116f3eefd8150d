#pragma once

#include "ui/game/PostGamePopup.h"

#include <QList>

class QComboBox;

// The team statistics of the selected game, nine rows under both clubs'
// abbreviations, beside the rink with a shot map of one club and period.
class GameReportGamestatsScreen : public PostGamePopup
{
    Q_OBJECT
public:
    // The rink picture and where the events' rink positions (a 640 x 320
    // rink) fall on it.
    static constexpr auto kRinkPicture = "rink-goal.png";
    static constexpr int kRinkWidth = 548;
    static constexpr int kRinkHeight = 439;
    static constexpr int kEventRinkWidth = 640;
    static constexpr int kEventRinkHeight = 320;
    static constexpr int kRinkTop = 82; // the ice lies between the two bands
    static constexpr int kIceHeight = 274;
    static constexpr auto kShotMark = "shotMark";
    static constexpr auto kGoalMark = "goalMark";

    // A percentage cell: count * 100 / divisor in up to six digits, "0"
    // when the divisor is 0.
    static QString PercentText(int count, int divisor);
    // Where an event's rink position falls on the picture.
    static QPoint MarkPosition(int x, int y);

    GameReportGamestatsScreen(QWidget* parent, GameRef game);

    QComboBox* ShotChoice() const { return m_pCombo; }
    QLabel* Rink() const { return m_pRink; }
    const QList<QLabel*>& ShotMarks() const { return m_Marks; }

public slots:
    // Marks the shots and goals of the choice's club (0 to 2 the home club,
    // 3 to 5 the away club) in its period (1st, 2nd, 3rd).
    void showShots(int number);

private:
    void BuildGrid();

    QComboBox* m_pCombo = nullptr;
    QLabel* m_pRink = nullptr;
    QList<QLabel*> m_Marks;
};
