#pragma once

#include <QList>
#include <QString>

class CPersonnel;

// What every way of making a world gives its staff: new people of a role, and
// the training schedules a head coach starts with.

// A new staff member of the role, generated for the club (-1 none) and
// appended to the world's staff list with his index as id.
CPersonnel* AppendNewStaff(int role, int team);

// The fourteen training schedules every head coach starts with, in their
// order: (name, six focus weights). The names are stored as they stand, in
// English, whatever the language of the game.
struct StandardTrainingSchedule
{
    const char* name;
    unsigned short weights[6];
};
const QList<StandardTrainingSchedule>& StandardTrainingSchedules();

// A schedule's name as the training page shows it: a standard schedule's
// name still as it was given, in the language loaded; a name the manager gave
// it, as he typed it.
QString ShownTrainingScheduleName(const QString& stored);
