#pragma once

#include <QColor>

// The colour that marks the human manager's club in the skin's dark lists
// (standings, schedules): a light red that reads on the navy rows.
inline QColor ClubMarkOnDark()
{
    return QColor(255, 128, 116);
}
