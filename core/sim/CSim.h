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

private:
    CWorld m_World;
};

extern CSim* g_pSim;
