#pragma once

#include "ui/game/PostGamePopup.h"

#include <QList>

// The final result of the selected game: both clubs with their logos, the
// arena and the attendance, the final on a large scoreboard, the goals with
// the running score, and the three stars with their pictures and figures.
class GameFinalScreen : public PostGamePopup
{
    Q_OBJECT
public:
    // One goal of the scoring list.
    struct Goal
    {
        bool away = false;
        int minute = 0; // the game minute, from the face-off on
        int scorer = -1;
        int firstAssist = -1;
        int secondAssist = -1;
    };
    // The game's goals in the order they were scored: from its goal events
    // (the shootout decides but scores none), or from the goal table of an
    // old saved game when that holds rows.
    static QList<Goal> Goals(const CGame& game);
    // A star's goals and assists among the goals; a goal counts for every
    // star named in it, and nobody (-1) collects anything.
    struct StarFigures
    {
        int goals = 0;
        int assists = 0;
    };
    static StarFigures FiguresOf(const QList<Goal>& goals, int player);

    GameFinalScreen(QWidget* parent, GameRef game);

private:
    void BuildTeamLine();
    void BuildScoring(const QList<Goal>& goals);
    void BuildStar(int y0, int player, const QList<Goal>& goals);
};
