#include "app/UpperArea.h"
#include "app/Navigator.h"
#include "core/people/CPersonnel.h"
#include "core/sim/MorningChecks.h"
#include "ui/screens/DraftRooms.h"
#include "ui/screens/ShellState.h"

// The morning checks of a human manager's club, as the window shows them: the
// engine decides and repairs; a stop takes the player to its screen, on the
// club and the record it names, and tells him its message.

void UpperArea::ShowMorningStop(const MorningStop& stop)
{
    using Screen = MorningStop::Screen;
    // The stop takes the manager to its page and its message: the play menu
    // that Finish Today leaves open is not left drawn over them.
    if (stop.screen != Screen::None || !stop.title.isEmpty() || !stop.text.isEmpty())
        emit closeDialog();
    // The stop's pages show its club.
    Navigator::PutInView(QVariant::fromValue(ClubRef{stop.teamId}));
    switch (stop.screen)
    {
    case Screen::None:
        break;
    case Screen::Roster:
        emit openRosterScreen(false, -1, {stop.teamId});
        break;
    case Screen::Lineup:
        emit openLineupScreen(false);
        break;
    case Screen::ContractExtensions:
        emit openPossibleFreeAgentsScreen(false);
        break;
    case Screen::ManagerNews:
        emit openManagerNewsScreen(false, stop.messageNumber);
        break;
    case Screen::ReleaseDecision:
        emit openRosterScreen(false, -1, {stop.teamId});
        emit openRosterLimitDialog(20, -1, stop.playerId);
        break;
    case Screen::ProtectPlayers:
        emit openProtectPlayersScreen(false);
        break;
    case Screen::RemovePlayers:
        emit openRemovePlayersScreen(false);
        break;
    case Screen::Draft:
        emit openDraftScreen(DraftRooms::RoomOf(stop.draftId, Navigator::InView().m_usSelectedLeagueId));
        break;
    }
    if (!stop.title.isEmpty() || !stop.text.isEmpty())
        emit openMessageDialog(stop.title, stop.text, tr("Ok"), QString(), QString());
}

void UpperArea::RunClubChecks(CPersonnel* manager, bool active, RunPass& pass)
{
    if (!manager)
        return;
    if (const std::optional<MorningStop> stop = MorningChecks::Run(*manager, active))
    {
        pass.stop = true;
        pass.handled = true;
        ShowMorningStop(*stop);
    }
}
