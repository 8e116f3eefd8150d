#pragma once

#include <QList>
#include <QString>
#include <functional>

class CTournament;

// What the fictional league wizard's pages decide before the world is made.
// The pages only fill this; CreateFictionalWorld makes the world from it.
struct FictionalWorldSettings
{
    int startYear = 2013;
    // Players of the base world without a club become fictional ones; the
    // others get new birth places.
    bool fictionalPlayers = false;
    // The two leagues the wizard shaped (league indexes) and their rules
    // records (rules indexes, -1 none).
    int majorLeague = 0;
    int minorLeague = 1;
    int majorRules = 0;
    int minorRules = 1;
    // The base set's other competitions, set aside by the import; they join
    // the competition list (owned from then on). Null entries are passed over.
    QList<CTournament*> setAsideCompetitions;
    // A world whose clubs are filled already (the shipped sets) has no
    // initial draft.
    bool initialDraft = true;
    // Progress: (step, text); may be empty.
    std::function<void(int, const QString&)> progress;
};

// Turns the prepared leagues and clubs into a playable world: staff with
// contracts and training schedules, players, drafts, franchise rosters,
// schedules, the season's calendar and the initial draft that fills the new
// clubs. The game folder, the open game object, pictures and logos are the
// caller's. The calendar events need an open game object (g_pDatabase); without
// one they are left out. Returns the initial draft's index (-1 none).
int CreateFictionalWorld(const FictionalWorldSettings& settings);

class CPersonnel;
class CTeam;
// The nation of the club's home town (through its state); CPerson::kNoNation
// without one.
int ClubHomeNation(const CTeam& team);
// A new staff member of the role, generated for the club (-1 none) and
// appended to the world's staff list with his index as id.
CPersonnel* AppendNewStaff(int role, int team);

// The fourteen training schedules every head coach starts with, in their
// order: (name, six focus weights).
struct StandardTrainingSchedule
{
    const char* name;
    unsigned short weights[6];
};
const QList<StandardTrainingSchedule>& StandardTrainingSchedules();
