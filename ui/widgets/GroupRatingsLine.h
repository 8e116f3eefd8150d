#pragma once

#include "core/helper/GroupRatings.h"

#include <QColor>
#include <QWidget>
#include <array>

class QLabel;

// A skater's four group ratings in one centred line under his name on the
// tactics pages, "OFF: 11  DEF: 11  PHY: 8  MEN: 10", each figure in the
// colour the game's rules give its band. No one ground carries all of those
// colours (the dark red reads only on a light ground, the orange only on a
// dark one, the green only on a nearly white one), so a figure whose colour
// does not read on the ground the line stands on is set on a chip of its own,
// as near that ground as lets the figure read.
class GroupRatingsLine : public QWidget
{
    Q_OBJECT
public:
    explicit GroupRatingsLine(QWidget* parent);

    // The figures in their bands' colours.
    void Show(const std::array<int, GroupRatings::kGroups>& ratings);
    // A line of nobody, or of a goalie, shows nothing.
    void Clear();

    QLabel* Caption(int group) const { return m_aCaptions[static_cast<size_t>(group)]; }
    QLabel* Figure(int group) const { return m_aFigures[static_cast<size_t>(group)]; }
    // The line as the player reads it: "OFF: 11 DEF: 11 PHY: 8 MEN: 10".
    QString Text() const;

private:
    // What the widget the line stands on fills itself with.
    QColor LineGround() const;

    std::array<QLabel*, GroupRatings::kGroups> m_aCaptions = {};
    std::array<QLabel*, GroupRatings::kGroups> m_aFigures = {};
};
