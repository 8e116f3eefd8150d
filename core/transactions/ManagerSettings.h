#pragma once

#include <QString>
#include <optional>

class CPersonnel;

// The areas of his club a human manager runs himself or leaves to his
// assistants (CTeam::AiLineups to CTeam::AiTraining), and what an assistant
// does at once when an area becomes his. The manager's options page and the
// tests change them the same way; a change is reported as
// WorldChange::Areas.
//
// His other settings (the news he reads, the stops of a run of days, the
// commissioner's mode, the lists kept through the summer, his password) are
// his own record: his options page and his inbox save them through Apply as
// he edits them; they move nothing in the world.
namespace ManagerSettings
{
constexpr int kAreaCount = 8;
constexpr int kNewsLevels = 6;      // 0 personal messages only ... 5 the whole world
constexpr int kNewsGroups = 10;     // the categories of news, the shortlist last
constexpr int kStops = 5;           // injury, day-to-day injury, off the DL, message, trade proposal
constexpr int kInjuryLimits = 8;    // any injury, then out for at least 3 ... 60 days
constexpr int kDtdLimits = 7;       // any, then a drop of at least 5 ... 30 percent

// The password as the form holds it: asked at login or not, and the new one
// typed twice (both empty: the stored one stays).
struct PasswordForm
{
    bool use = false;
    QString typed;
    QString again;
};

// The manager's own settings as his options page edits them.
struct Options
{
    int newsLevel = 3;
    bool news[kNewsGroups] = {};
    bool stops[kStops] = {};
    int injuryBreakLimit = 0;
    int dtdBreakLimit = 0;
    bool commissionerMode = false;
    bool keepTradingBlock = false;
    bool keepProtectedList = false;
    // The password is handed over only when the form gives one.
    std::optional<PasswordForm> password;
};

// His settings as they stand (no password).
Options OptionsOf(const CPersonnel& manager);
// The settings saved; a level or limit out of its range keeps the stored
// one. A password form: not used, the stored password goes; typed twice the
// same, it becomes his (hashed, never kept in the clear); both empty, he is
// asked at login only if a password is stored; typed differently, the old
// one stays.
void Apply(CPersonnel& manager, const Options& options);
// What the form's password would leave wrong: typed differently, or used
// with none typed and none stored. Empty when the form is fine.
QString PasswordWarning(const CPersonnel& manager, const PasswordForm& form);

// Whether he runs the area himself; false for an area that is not one.
bool RunsArea(const CPersonnel& manager, int area);

// The area taken back (`own`) or handed over. Handed over, the transactions
// assistant withdraws the club's offers its players have not agreed to, and
// the training assistant picks every player's focus. False for an area that
// is not one.
bool SetArea(CPersonnel& manager, int area, bool own);
// Every area at once, whatever his role (a head coach's greyed areas too).
void SetAllAreas(CPersonnel& manager, bool own);

// The scouting assistant hands out the scouts' assignments, once scouting is
// his (the options page does it when the manager leaves it, so that he can
// change his mind first). False when scouting is still the manager's.
bool AssignScouts(CPersonnel& manager);
} // namespace ManagerSettings
