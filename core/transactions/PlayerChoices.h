#pragma once

#include <QString>

class CPlayer;
class CTeam;

// A manager's choices on one player of his club that move him nowhere: his
// team role, position, jersey number and training focus, dressing or
// scratching him, and the club's captain and assistants. The roster page, the
// league's player lists, the player pages and the tests make them the same
// way: the refusal and the change come from here, and a change made is
// reported as WorldChange::Player.
namespace PlayerChoices
{
enum class Kind
{
    TeamRole,      // value: the role code 0 to 6
    Position,      // value: the position code 0 (G) to 5 (RW)
    JerseyNumber,  // value: 1 to 99, one his club's players do not wear
    TrainingFocus, // value: the focus code 0 to 12
    Dress,
    Scratch, // also out of the club's lines
    Captain,
    FirstAssistant,
    SecondAssistant,
};

struct Choice
{
    Kind kind = Kind::TeamRole;
    CPlayer* player = nullptr;
    // The club whose lineup, numbers and letters the choice reads: the club
    // the page shows (his current club when missing).
    CTeam* club = nullptr;
    int value = 0;
};

// Why dressing him is refused, as the roster question tells it.
enum class DressRefusal
{
    None,
    PlayersDressed,    // "%1 players are already dressed!" (also without rules)
    ForeignersDressed, // "%1 foreigners are already dressed!"
};
DressRefusal DressRefusalOf(const Choice& c);
// The roster question that tells the refusal (RosterQuestions::kDressedMaximum
// or kDressedForeignerMaximum); -1 when he may be dressed.
int DressRefusalQuestion(const Choice& c);

// The text a page shows when the choice is refused; empty when it can be made.
// A number worn, a value out of range or a letter for a man of another club
// are never offered by the menus and have no text: Execute refuses them.
QString Check(const Choice& c);

// The whole choice; false when it is refused or its records are missing, and
// then nothing changed. A choice made marks the player for the team file of
// an online league.
bool Execute(const Choice& c);
} // namespace PlayerChoices
