#pragma once

#include "core/sim/CGameInPlay.h"
#include "core/sim/CWorld.h"

#include <QObject>
#include <QString>
#include <QStringList>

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

    // --- The game in play (CSim_Game*.cpp) ---
    CGameInPlay& Play() { return m_Play; }
    const CGameInPlay& Play() const { return m_Play; }
    // Sets the game up; the game, league, rules and competition of the game in
    // play must be set.
    void InitGame();
    // One step of the game in play: its play-by-play lines. Lines starting with
    // "**" are the step's own announcements.
    QStringList SimStep();
    // The side of the rink of the next faceoff: true for the third column.
    bool ChooseFaceoffSide();
    // Who takes the draw for a side whose lined-up centre cannot; none when the
    // side has no winger or defenceman on the ice.
    CPlayer* ChooseFaceoffReplacement(int side);
    // Who gets the puck from the draw; none when the side has nobody on the ice.
    CPlayer* ChoosePuckReceiver(int side);
    // The zone seen from the other side.
    void FlipZone();
    // A player alone in front of the goalie shoots (true) or dekes (false); an
    // empty net has no ratings to beat.
    bool ChooseBreakawayShot(const CPlayer* shooter, const CPlayer* goalie);
    // The shootout is over: winner is the side that has won it.
    bool IsShootoutDecided(int& winner) const;
    // The next shootout shooter of the side who has not shot yet; none when no one is left.
    CPlayer* PickShootoutShooter(int side);
    // The game's three stars, written into the game record.
    void SelectThreeStars();
    QString GetClockText() const;
    QString GetPeriodText() const;
    // Seconds played in the period (1 to 3 regulation, 4 overtime) when the clock shows secondsLeft.
    int GetElapsedSeconds(int secondsLeft, int period) const;
    // The place of a shot on the rink drawing; all 0 outside the rink's zones.
    void GetShotPosition(int& x, int& y, int side, bool breakaway);
    // The slot (0 to 5) the player fills on the side's ice, 0 when he is not on it.
    int GetSlotOf(const CPlayer* player, int side) const;
    void SetInjuryFrequency(int level);
    void SetAgingSpeed(int level);
    int GetAgingSpeedLevel() const;
    // The form of the day of a dressed player: an off day lowers his game ratings.
    void ApplyGameDayForm(CPlayer* player);
    // The in-game coach and the lines of the game.
    void RebuildConfiguredUnits(CTeam* team);
    void ChooseTacticTemplateByScore(CTeam* team);
    // --- end of the game in play ---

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
    // --- The game in play: the steps of the set-up and of the step machine ---
    void ChooseGoalies(int side);
    void AddDressedPlayer(CPlayer* player, int side);
    void TestCaptains(int side);
    void ApplyIntimidation();
    void ApplyFightingCaps();
    void LearnPositions();
    void CopyClubLinesAndTactics();
    void PutFirstLinesOnIce();
    void StartPeriod(QStringList& lines);
    void EndPeriod(QStringList& lines);
    void EndGame(QStringList& lines);
    void StartOvertimePeriod(uint16_t lengthMinutes);
    void StartShootout();
    void UpdateStepClock();
    void RunFaceoff(QStringList& lines);
    void RunPlayStep(QStringList& lines);
    void RunShootoutAttempt(QStringList& lines);
    QList<CPlayer*> DressedSide(int side) const;
    CGameInPlay m_Play;
    // --- end of the game in play ---

    CWorld m_World;
};

// The one controller of the program; null while none exists.
extern CSim* g_pSim;
