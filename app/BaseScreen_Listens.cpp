// The screen manager's own signals that a screen it builds listens to: the
// reloads after a change of the roster or the staff, a roster view asked for
// while the roster is shown, the answers of the draft questions, the colour
// picker's colour and the live game's run to its end. Each is connected by
// member, so a screen that loses the slot fails to build.
#include "app/BaseScreen.h"
#include "ui/game/live/GameScreen.h"
#include "ui/screens/DraftScreen.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/league/LeagueRosterScreen.h"
#include "ui/screens/team/ProtectPlayersScreen.h"
#include "ui/screens/team/RosterScreen.h"
#include "ui/screens/team/TeamEditScreen.h"

void BaseScreen::ConnectManagerSignals(int type, QWidget* screen)
{
    // The roster screens and the staff page read their lists anew.
    constexpr int kReloadedByRoster[] = {kRosterScreen, 38, 39, 40};
    auto* page = qobject_cast<ScreenBase*>(screen);
    for (const int reloaded : kReloadedByRoster)
        if (page && type == reloaded)
            connect(this, &BaseScreen::ReloadRosterScreen, page, &ScreenBase::updateScreen);
    if (page && type == kTeamStaffScreen)
        connect(this, &BaseScreen::ReloadTeamStaffScreen, page, &ScreenBase::updateScreen);
    if (auto* roster = qobject_cast<RosterScreen*>(screen); roster && type == kRosterScreen)
        connect(this, &BaseScreen::updateActiveScreen, roster, &RosterScreen::setActiveView);
    if (auto* market = qobject_cast<LeagueRosterScreen*>(screen);
        market && type == LeagueRosterScreen::kScreenType)
        connect(this, &BaseScreen::updateActiveScreen, market, &LeagueRosterScreen::ShowList);
    if (auto* draft = qobject_cast<DraftScreen*>(screen); draft && type == kDraftScreen)
        connect(this, &BaseScreen::finalizeDraftPick, draft, &DraftScreen::FinalizePick);
    if (auto* protect = qobject_cast<ProtectPlayersScreen*>(screen);
        protect && type == ProtectPlayersScreen::kScreenType)
        connect(this, &BaseScreen::finalizeDraftProtection, protect,
                &ProtectPlayersScreen::FinalizeProtection);
    if (auto* edit = qobject_cast<TeamEditScreen*>(screen); edit && type == TeamEditScreen::kScreenType)
        connect(this, &BaseScreen::colorSelected, edit, &TeamEditScreen::colorSelected);
    if (auto* game = qobject_cast<::GameScreen*>(screen); game && type == kGameScreen)
        connect(this, &BaseScreen::simToEnd, game, &::GameScreen::simToEnd);
}
