#pragma once

#include "core/sim/CWorld.h"

#include <QObject>

// The simulation controller; it holds the world state. One instance for the
// program's run.
class CSim : public QObject
{
    Q_OBJECT
public:
    explicit CSim(QObject* parent = nullptr);

    CWorld& World() { return m_World; }
    // Back to the defaults of a new world (a game was closed).
    void ResetWorld();

signals:
    // The progress of a one-day run and of the day's work.
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    // A run of several days shows the sim page and feeds it.
    void openSimScreen();
    void UpdateSimScreen(QString info, int league, bool standings, bool start);
    // The top bar shows the new day.
    void UpdateUpperArea();
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);

private:
    CWorld m_World;
};

extern CSim* g_pSim;
