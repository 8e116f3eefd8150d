/*
 * Picks the engine the live view talks to and keeps the list of events the view has picked up.
 * Current() returns an installed engine or else a built-in one, which forwards to the global
 * simulation controller and falls back to empty results without it. The list of shown events is a
 * member of the engine object, so two engines do not share it.
 */
#include "ui/game/live/LiveGameEngine.h"

#include "core/league/CGame.h"
#include "core/sim/CGameInPlay.h"
#include "core/sim/CSim.h"

#include <algorithm>

namespace LiveGameEngineLocal
{
// The live game of the simulation controller; without a controller an empty
// game that never runs.
class SimEngine : public LiveGameEngine
{
public:
    CGameInPlay& State() override { return g_pSim ? g_pSim->Play() : m_Empty; }
    QStringList ChangeLines() override { return g_pSim ? g_pSim->ChangeLines() : QStringList(); }
    QStringList SimStep() override { return g_pSim ? g_pSim->SimStep() : QStringList(); }
    QStringList AdvanceClock() override { return g_pSim ? g_pSim->AdvanceClock() : QStringList(); }
    void FinishGame(const QStringList& report) override
    {
        if (g_pSim)
            g_pSim->FinishLiveGame(report);
    }
    void SelectThreeStars() override
    {
        if (g_pSim)
            g_pSim->SelectThreeStars();
    }
    QString PeriodText() override { return g_pSim ? g_pSim->GetPeriodText() : QString(); }

private:
    CGameInPlay m_Empty = []
    {
        CGameInPlay g;
        g.gameClock = -1;
        g.shownClock = -1;
        return g;
    }();
};

LiveGameEngine* g_pInstalled = nullptr;
} // namespace LiveGameEngineLocal

using namespace LiveGameEngineLocal;

LiveGameEngine& LiveGameEngine::Current()
{
    // Built on the first call and kept until the program ends, so m_Empty and its list of shown
    // events persist between calls.
    static SimEngine sim;
    return g_pInstalled ? *g_pInstalled : sim;
}

void LiveGameEngine::Install(LiveGameEngine* engine)
{
    g_pInstalled = engine;
}

QList<int>& LiveGameEngine::ShownEvents()
{
    // With 0, 1 and 2 picked up, the largest is 2: three events keep the list, while a game
    // holding two makes it stale. The isEmpty test must precede max_element, whose result cannot
    // be dereferenced for an empty list.
    const CGame* game = State().game;
    // A game begun anew (its events gone) or another game picks up from none.
    const bool stale = game != m_pShownGame ||
                       (game && !m_lShownEvents.isEmpty() &&
                        *std::max_element(m_lShownEvents.cbegin(), m_lShownEvents.cend()) >= game->m_vEvents.size());
    if (stale)
    {
        m_pShownGame = game;
        m_lShownEvents.clear();
    }
    return m_lShownEvents;
}

bool LiveStep::IsRestart(const CGameInPlay& g)
{
    return g.currentAction == CGameInPlay::ActionNone;
}

bool LiveStep::HandsPuckOver(const CGameInPlay& g)
{
    return IsRestart(g) || g.currentAction == CGameInPlay::ActionGiveaway ||
           g.currentAction == CGameInPlay::ActionTakeaway;
}
