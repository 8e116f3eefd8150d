#pragma once

#include "core/sim/CWorld.h"

#include <QObject>
#include <QString>

// The simulation controller. One instance lives for the program's whole run
// (reached through g_pSim); it holds the world state and the state of the game
// being played, and reports to the interface only through its signals.
class CSim : public QObject
{
    Q_OBJECT
public:
    explicit CSim(QObject* parent = nullptr);
    ~CSim() override;

    CWorld& World() { return m_World; }
    const CWorld& World() const { return m_World; }

    // --- World state ---
    // A closed game leaves the world as a freshly started program holds it.
    void ResetWorld();
    // Fills the three preferred jersey-number lists of a new world.
    void InitJerseyNumberLists();
    // The shared player-list filter back to "show everyone".
    void ResetPlayerFilter();
    // --- end of the world state ---

signals:
    // The progress of a one-day run and of the day's work.
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    // A run of several days shows the sim page and feeds it. Without the flags
    // the page only shows the text: no standings, no new start.
    void UpdateSimScreen(QString info, int league, bool standings = false, bool start = false);
    void openSimScreen();
    // The top bar shows the new day.
    void UpdateUpperArea();
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);

private:
    CWorld m_World;
};

// The one controller of the program; null while none exists.
extern CSim* g_pSim;
