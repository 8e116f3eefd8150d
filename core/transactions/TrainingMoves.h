#pragma once

class CPersonnel;
class CTeam;
class QString;

// A manager's work on his club's training schedules: how hard a schedule
// works one area, its name, and the assistant coach who runs it. The training
// page and the tests make them the same way. A schedule renamed or given to
// another assistant is reported as WorldChange::Training; an area's value is
// not (the page's slider sets it at every step it moves, and only that page
// shows it while it moves).
namespace TrainingMoves
{
// The areas' values run from none to this.
constexpr int kAreaMaximum = 10;

enum class Kind
{
    SetArea,         // area `area` (a CTrainingSchedule::Value) to `value`
    Rename,          // to `name`
    AssignAssistant, // `assistant` runs it, and no other schedule of the coach
};

struct Move
{
    Kind kind = Kind::SetArea;
    CTeam* club = nullptr;
    const CPersonnel* manager = nullptr; // the manager at the keys
    // The schedule: the club's head coach keeps the schedules, by index.
    int schedule = -1;
    int area = 0;
    int value = 0;
    const QString* name = nullptr;
    const CPersonnel* assistant = nullptr;
};

// Whether the move can be made: a club the manager may change (as its lines),
// one of its head coach's schedules, an area and value in range, an assistant
// coach of the club. The page offers no other, so a refusal has no text.
bool Check(const Move& m);

// The whole move; false, with nothing changed, when it is refused or changes
// nothing (the name it has already).
bool Execute(const Move& m);
} // namespace TrainingMoves
