#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CGame;
struct CGameInPlay;

// What the live game view asks of the match engine: the three calls of a
// step, the end of the game, the three stars, and the state of the game in
// play that the boxes read. The program plays through the simulation
// controller; a test installs an engine of its own that scripts the steps
// and the state.
class LiveGameEngine
{
public:
    virtual ~LiveGameEngine() = default;

    virtual CGameInPlay& State() = 0;
    virtual QStringList ChangeLines() = 0;
    virtual QStringList SimStep() = 0;
    virtual QStringList AdvanceClock() = 0;
    // The post-game books of a game played live, and the play-by-play the
    // manager was shown, which the game keeps for its report.
    virtual void FinishGame(const QStringList& report) = 0;
    virtual void SelectThreeStars() = 0;
    // The period as the scoreboard shows it: "1" to "3", "OT", or nothing.
    virtual QString PeriodText() = 0;

    // The engine the live view talks to: the installed one, else the
    // simulation controller's.
    static LiveGameEngine& Current();
    // Installs an engine (not owned); null goes back to the controller's.
    static void Install(LiveGameEngine* engine);

    // The events of the game in play that the live view has picked up, as
    // indexes into the game's events in the order it picked them up: an
    // event's number in the highlights and on the rink is its place here plus
    // one. The view's own memory, kept while its boxes come and go (a look at
    // the lines in the middle of a game), never saved and never read by the
    // engine; another game starts it empty.
    QList<int>& ShownEvents();

private:
    const CGame* m_pShownGame = nullptr;
    QList<int> m_lShownEvents;
};

// What the step under way did with the puck, as the boxes colour it.
namespace LiveStep
{
// A restart, or a stoppage that found no event.
bool IsRestart(const CGameInPlay& g);
// A giveaway, a takeaway or a restart: the side holding the puck now is the
// one the step's lines are told for.
bool HandsPuckOver(const CGameInPlay& g);
} // namespace LiveStep
