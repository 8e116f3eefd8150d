#pragma once

#include <QLabel>

class CPlayer;

// A player's rating as a row of stars (one star per two points, a half star for
// the rest), as the active manager's club sees him: gold for ability, silver
// for potential. The stars are child labels from the left edge.
class StarLabel : public QLabel
{
    Q_OBJECT
public:
    StarLabel(QWidget* parent, CPlayer* player, bool potential, bool small);

    void SetPlayer(CPlayer* player, bool potential, bool small);

    // Full stars and whether a half star follows, for a rating.
    static int FullStars(double rating);
    static bool HasHalfStar(double rating);
};
