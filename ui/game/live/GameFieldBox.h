#pragma once

#include "ui/game/live/Module.h"
#include "ui/widgets/DragText.h"

#include <QList>
#include <QPoint>

class CGameEvent;
class GameFlagLabel;
class QLabel;

// The rink: a 70 x 70 overlay on the zone of the play, in the colours of the
// club with the puck (grey for announcements and faceoffs), a numbered marker
// for every shot and goal the live view has picked up, in the shooting club's
// colours, and the two clubs' logos faded on their halves. The away club
// attacks to the right.
class GameFieldBox : public Module
{
    Q_OBJECT
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 320;
    static constexpr int kZoneSize = 70;

    explicit GameFieldBox(QWidget* parent);

    // The overlay's corner for a zone of the grid (1 to 24; any other zone
    // takes the left edge and the bottom row) and for a faceoff in the zone.
    static QPoint GridCorner(int zone);
    static QPoint FaceoffCorner(int zone);

    QLabel* HomeZone() const { return m_pHomeZone; }
    QLabel* AwayZone() const { return m_pAwayZone; }
    QLabel* NeutralZone() const { return m_pNeutralZone; }
    // The overlay on show; null when none is.
    QLabel* VisibleZone() const;
    const QList<GameFlagLabel*>& Markers() const { return m_Markers; }

public slots:
    // The marker of the newest event the live view picked up.
    void show_shot();
    // A line of the engine's step: the zone from the side of the play,
    // neutral for an announcement, end for the step's last line, breakaway
    // for a player alone on the goalie.
    void show_active_zone(USHORT zone, bool neutral, bool end, bool breakaway);
    // A line shown again from the game's list: the zone as it is drawn and
    // the side (0 away, 2 neutral, else home).
    void show_active_zone(USHORT zone, qint32 possession, bool end);
    void hide_active_zone();
    // The highlight filter once more over every marker.
    void show_flags();
    // Whether the filter of the settings lets the picked-up event pass.
    bool check_flag(int play_index);
    // The same test for an event itself; the highlights list applies it too.
    static bool PassesFilter(const CGameEvent* event);

private:
    void PlaceOverlay(QLabel* overlay, const QPoint& corner);

    QList<GameFlagLabel*> m_Markers;
    QLabel* m_pHomeZone = nullptr;
    QLabel* m_pAwayZone = nullptr;
    QLabel* m_pNeutralZone = nullptr;
};
