#pragma once

#include <QString>

#include <bitset>
#include <optional>

class CPersonnel;

// One morning stop of the run of days: what the check found, the screen where
// the manager solves it and the message he is told.
struct MorningStop
{
    // The checks in the order the morning runs them.
    enum Kind
    {
        WaiverLost,
        WaiverWon,
        ExtensionWindow,
        OpenSpots,
        InjuredInLineup,
        LineupFaults,
        ShortLineup,
        RosterTooLarge,
        ProtectedTooLarge,
        CapExceeded,
        BelowFloor,
        TooManyForeigners,
        TooFewProspects,
        Injury,
        DayToDayInjury,
        ReadyToReturn,
        ReturnedFromList,
        ClearedWaivers,
        PersonalMessage,
        Released,
        TradeProposal,
        CalledUp,
        SentDown,
        ProtectionDay,
        ReleaseDay,
        InitialDraft,
        ExpansionDraft,
        DraftDay,
        ContractMaximum,
        KindCount
    };
    // Where the window takes the manager.
    enum class Screen
    {
        None,
        Roster,
        Lineup,
        ContractExtensions,
        ManagerNews,
        // The roster with the release decision of the player who cleared waivers.
        ReleaseDecision,
        ProtectPlayers,
        RemovePlayers,
        Draft,
    };

    Kind kind = KindCount;
    Screen screen = Screen::None;
    // The club the screen opens on; -1 leaves the selected club as it is.
    int teamId = -1;
    // The player of the release decision.
    int playerId = -1;
    // The draft to finish; -1 for the draft of the day of the league in view.
    int draftId = -1;
    // The message the manager's news page opens on; -1 for the newest.
    int messageNumber = -1;
    // Empty for a stop without a word (a waiver note of a player who is gone).
    QString title;
    QString text;
};

// The checks of a human manager's club before each day. What the manager
// keeps himself and what the computer cannot repair stops the run with a
// screen and a message; everything else the computer manager repairs at once.
// The first check of the chain that finds work does it, and the chain ends
// there; a check that finds nothing lets it go on to the next one.
//
// The window runs them for every human manager before each simulated day and
// shows the stops; a headless run (CSim::RunDays, the season bench) runs them
// with the computer answering each stop for the manager.
class MorningChecks
{
public:
    using Kinds = std::bitset<MorningStop::KindCount>;

    // The chain for one human manager; active: he holds the keys for this run.
    // The kinds in skip stand aside (a stop already answered this morning).
    static std::optional<MorningStop> Run(CPersonnel& manager, bool active, const Kinds& skip = {});

    // What the computer manager does for a stop the manager would solve on
    // its screen: a repair of the roster or the lineup, the protected list,
    // the release of a player who cleared waivers. A notice needs nothing.
    static void Answer(const MorningStop& stop, CPersonnel& manager);

    // Every human manager's morning with the computer answering each stop,
    // each kind at most once a morning, so that the later checks of the chain
    // are reached. Returns the stops answered.
    static int RunAnswered(CPersonnel* acting);
};
