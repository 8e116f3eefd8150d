/*
 * Turns screen ids, clicked links, history entries and menu choices into calls on the window's
 * open functions, and keeps the club and league that pages without a record of their own show.
 * OpenLink reads a link, checks that its record exists, and then either hands the record to an
 * open function or puts it in view and goes through Open. Opening by number looks the number up in
 * a table first and then runs the same switch as opening by id. The view is one object shared by
 * the whole program, and PutInView checks the database before it writes there. It has to be set
 * before a page that reads it is opened.
 */
#include "app/Navigator.h"

#include "app/BaseScreen.h"
#include "app/LabelLink.h"
#include "app/Selection.h"
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/DraftRooms.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueRosterScreen.h"

#include <algorithm>

namespace NavigatorLocal
{
// The window's one view: written through Navigator's functions alone.
Selection g_View;

// One screen's id beside its name. FromType and Name walk rows of this kind from the top and stop
// at the first match.
struct NameRow
{
    ScreenId id;
    const char* name;
};
// The list of numbers that count as screens. FromType accepts a number only if a row holds it, so
// a new ScreenId needs a row here as well as a case in Open: without the row, links,
// FollowSelection and the history get false for it even though opening it by id works. The order
// of the rows has no effect as long as no id appears twice.
const NameRow kNames[] = {
    {ScreenId::Home, "HomeScreen"},
    {ScreenId::Roster, "RosterScreen"},
    {ScreenId::Tactic, "TacticScreen"},
    {ScreenId::Finance, "FinanceScreen"},
    {ScreenId::Lineup, "LineupScreen"},
    {ScreenId::Standings, "StandingsScreen"},
    {ScreenId::Schedule, "ScheduleScreen"},
    {ScreenId::ManagerNews, "ManagerNewsScreen"},
    {ScreenId::PlayerInfo, "PlayerInfoScreen"},
    {ScreenId::PlayerSeasonstats, "PlayerSeasonstatsScreen"},
    {ScreenId::PlayerCareerstats, "PlayerCareerstatsScreen"},
    {ScreenId::PlayerScouting, "PlayerScoutingScreen"},
    {ScreenId::PlayerRatings, "PlayerRatingsScreen"},
    {ScreenId::PlayerContract, "PlayerContractScreen"},
    {ScreenId::PlayerEdit, "PlayerEditScreen"},
    {ScreenId::PlayerHistory, "PlayerHistoryScreen"},
    {ScreenId::PersonalEdit, "PersonalEditScreen"},
    {ScreenId::LeagueEdit, "LeagueEditScreen"},
    {ScreenId::TeamEdit, "TeamEditScreen"},
    {ScreenId::TradeOffer, "TradeOfferScreen"},
    {ScreenId::Search, "SearchScreen"},
    {ScreenId::TeamStaff, "TeamStaffScreen"},
    {ScreenId::Training, "TrainingScreen"},
    {ScreenId::Scouting, "ScoutingScreen"},
    {ScreenId::LeagueInfo, "LeagueInfoScreen"},
    {ScreenId::Draft, "DraftScreen"},
    {ScreenId::StaffInfo, "StaffInfoScreen"},
    {ScreenId::NextSeason, "NextSeasonScreen"},
    {ScreenId::ManagerOptions, "ManagerOptionsScreen"},
    {ScreenId::ContractOffer, "ContractOfferScreen"},
    {ScreenId::LeagueNews, "LeagueNewsScreen"},
    {ScreenId::LeagueZev, "LeagueZevScreen"},
    {ScreenId::TeamNews, "TeamNewsScreen"},
    {ScreenId::LeagueRoster, "LeagueRosterScreen"},
    {ScreenId::ProtectPlayers, "ProtectPlayersScreen"},
    {ScreenId::RemovePlayers, "RemovePlayersScreen"},
    {ScreenId::LeagueHome, "LeagueHomeScreen"},
    {ScreenId::TeamHome, "TeamHomeScreen"},
    {ScreenId::SalaryObligations, "SalaryObligationsScreen"},
    {ScreenId::TeamSchedule, "TeamScheduleScreen"},
    {ScreenId::PossibleFreeAgents, "PossibleFreeAgentsScreen"},
    {ScreenId::LeagueEvents, "LeagueEventsScreen"},
    {ScreenId::LeagueStats, "LeagueStatsScreen"},
    {ScreenId::UnsignedDraftees, "UnsignedDrafteesScreen"},
    {ScreenId::DraftLog, "DraftLogScreen"},
    {ScreenId::Boxscore, "BoxscoreScreen"},
    {ScreenId::LeagueSettings, "LeagueSettingsScreen"},
    {ScreenId::World, "WorldScreen"},
    {ScreenId::TransferCenter, "TransferCenterScreen"},
    {ScreenId::TransferSummary, "TransferSummaryScreen"},
    {ScreenId::JobOffers, "JobOffersScreen"},
    {ScreenId::ApplyForJob, "ApplyForJobScreen"},
    {ScreenId::TeamTransactions, "TeamTransactionsScreen"},
    {ScreenId::GameSettings, "GameSettingsScreen"},
    {ScreenId::HistoryPlayer, "HistoryPlayerScreen"},
    {ScreenId::HistoryStaff, "HistoryStaffScreen"},
    {ScreenId::HistoryTeam, "HistoryTeamScreen"},
    {ScreenId::HistoryLeague, "HistoryLeagueScreen"},
    {ScreenId::HistoryLeaderboards, "HistoryLeaderboardsScreen"},
    {ScreenId::HistoryAwards, "HistoryAwardsScreen"},
    {ScreenId::MilestoneWatch, "MilestoneWatchScreen"},
    {ScreenId::Hof, "HofScreen"},
    {ScreenId::BoardConfidence, "BoardConfidenceScreen"},
};

// A game link shows the game in the league of the manager's club; without a
// manager at a club the selected league stays as it is.
void SelectManagersLeague()
{
    const CPersonnel* manager = ActingManager();
    const CTeam* club = manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    // PutInView looks the league up again, so a club whose league id names no league changes
    // nothing either.
    if (club)
        Navigator::PutInView(QVariant::fromValue(LeagueRef{club->GetLeagueId()}));
}

// Whether the record a link names exists; a value that names none is ignored
// like a negative one.
bool LinkedRecordExists(const LabelLink& target)
{
    // Each kind is looked up among its own records, so 12 may name a team and yet no league. None
    // and Page have no record and would end in the default; OpenLink returns for both before it
    // asks.
    switch (target.kind)
    {
    case LabelLink::Kind::Draft:
        return DATABASE::GetDraft(target.value) != nullptr;
    case LabelLink::Kind::Game:
        // A game is found by league, tournament and number together, and the link carries no
        // league. The selected league fills in, which is why OpenLink calls SelectManagersLeague
        // before this check: in the other order the number would be looked up in whichever league
        // was in view before.
        return DATABASE::GetGame(Navigator::InView().m_usSelectedLeagueId, target.tournament, target.value) !=
               nullptr;
    case LabelLink::Kind::TeamHome:
    case LabelLink::Kind::Team:
        return DATABASE::GetTeam(target.value) != nullptr;
    case LabelLink::Kind::Standings:
    case LabelLink::Kind::League:
        return DATABASE::GetLeague(target.value) != nullptr;
    case LabelLink::Kind::RetiredPlayer:
        return DATABASE::GetRetiredPlayer(target.value) != nullptr;
    case LabelLink::Kind::Player:
        return DATABASE::GetPlayer(target.value) != nullptr;
    case LabelLink::Kind::Personnel:
        return DATABASE::GetPersonnel(target.value) != nullptr;
    default:
        return false;
    }
}

// The record the linked screen shows.
QVariant LinkedRecord(const LabelLink& target)
{
    // The type inside the variant matters as much as the number: PutInView chooses what to change
    // by it, and OpenLink reads a ClubRef back out of it.
    switch (target.kind)
    {
    case LabelLink::Kind::TeamHome:
    case LabelLink::Kind::Team:
        return QVariant::fromValue(ClubRef{target.value});
    case LabelLink::Kind::Standings:
    case LabelLink::Kind::League:
        return QVariant::fromValue(LeagueRef{target.value});
    // An invalid variant, which matches none of PutInView's types. OpenLink has finished with the
    // draft, game, player and personnel kinds before it asks for a record.
    default:
        return {};
    }
}
} // namespace NavigatorLocal

using namespace NavigatorLocal;

// Maps each id to the window's open function and answers true as soon as a case was found; the
// result says nothing about what the screen then did. The argument is read differently by case: a
// view for the roster pages, an index for the player, staff and contract pages, a draft for the
// draft pages, a game for the box score. Cases that don't pass it on ignore it.
bool Navigator::Open(ScreenId id, int argument, bool fromHistory) const
{
    switch (id)
    {
    case ScreenId::Home:
        m_Screens.openHomeScreen(fromHistory);
        return true;
    case ScreenId::Roster:
        // The order of the two parameters differs between the open functions: here the history
        // flag comes first, while openPersonalEditScreen takes it last. An int and a bool convert
        // into each other silently, so a swapped pair could still compile.
        m_Screens.openRosterScreen(fromHistory, argument);
        return true;
    case ScreenId::Tactic:
        m_Screens.openTacticScreen(fromHistory);
        return true;
    case ScreenId::Finance:
        m_Screens.openFinanceScreen(fromHistory);
        return true;
    case ScreenId::Lineup:
        m_Screens.openLineupScreen(fromHistory);
        return true;
    case ScreenId::Standings:
        m_Screens.openStandingsScreen(fromHistory);
        return true;
    case ScreenId::Schedule:
        m_Screens.openScheduleScreen(fromHistory);
        return true;
    case ScreenId::ManagerNews:
        m_Screens.openManagerNewsScreen(fromHistory, argument);
        return true;
    case ScreenId::PlayerInfo:
        // The braces build the parameter from the index alone. OpenLink's own path to this screen
        // also hands over whether the player is retired, which a bare number can't carry.
        m_Screens.openPlayerInfoScreen({argument}, fromHistory);
        return true;
    case ScreenId::PlayerSeasonstats:
        m_Screens.openPlayerSeasonstatsScreen({argument}, fromHistory);
        return true;
    case ScreenId::PlayerCareerstats:
        m_Screens.openPlayerCareerstatsScreen({argument}, fromHistory);
        return true;
    case ScreenId::PlayerScouting:
        m_Screens.openPlayerScoutingScreen({argument}, fromHistory);
        return true;
    case ScreenId::PlayerRatings:
        m_Screens.openPlayerRatingsScreen({argument}, fromHistory);
        return true;
    case ScreenId::PlayerContract:
        m_Screens.openPlayerContractScreen({argument}, fromHistory);
        return true;
    case ScreenId::PlayerEdit:
        m_Screens.openPlayerEditScreen({argument}, fromHistory);
        return true;
    case ScreenId::PlayerHistory:
        m_Screens.openPlayerHistoryScreen({argument}, fromHistory);
        return true;
    case ScreenId::PersonalEdit:
        m_Screens.openPersonalEditScreen(argument, fromHistory);
        return true;
    case ScreenId::LeagueEdit:
        m_Screens.openLeagueEditScreen(fromHistory);
        return true;
    case ScreenId::TeamEdit:
        m_Screens.openTeamEditScreen(fromHistory);
        return true;
    case ScreenId::TradeOffer:
        m_Screens.openTradeOfferScreen({argument}, fromHistory);
        return true;
    case ScreenId::Search:
        m_Screens.openSearchScreen(fromHistory);
        return true;
    case ScreenId::TeamStaff:
        m_Screens.openTeamStaffScreen(fromHistory);
        return true;
    case ScreenId::Training:
        m_Screens.openTrainingScreen(fromHistory);
        return true;
    case ScreenId::Scouting:
        m_Screens.openScoutingScreen(fromHistory);
        return true;
    case ScreenId::LeagueInfo:
        m_Screens.openLeagueInfoScreen(fromHistory);
        return true;
    case ScreenId::Draft:
        // A draft's room in the league in view; a page link names none and
        // opens the league's room of today.
        m_Screens.openDraftScreen(DraftRooms::RoomOf(argument, InView().m_usSelectedLeagueId),
                                  fromHistory);
        return true;
    case ScreenId::StaffInfo:
        m_Screens.openStaffInfoScreen(argument, fromHistory);
        return true;
    case ScreenId::NextSeason:
        m_Screens.openNextSeasonScreen(fromHistory);
        return true;
    case ScreenId::ManagerOptions:
        m_Screens.openManagerOptionsScreen(fromHistory);
        return true;
    case ScreenId::ContractOffer:
        m_Screens.openContractOfferScreen(argument, fromHistory);
        return true;
    case ScreenId::LeagueNews:
        m_Screens.openLeagueNewsScreen(fromHistory);
        return true;
    case ScreenId::LeagueZev:
        m_Screens.openLeagueZevScreen(fromHistory);
        return true;
    case ScreenId::TeamNews:
        m_Screens.openTeamNewsScreen(fromHistory);
        return true;
    case ScreenId::LeagueRoster:
        m_Screens.openLeagueRosterScreen(fromHistory, argument);
        return true;
    case ScreenId::ProtectPlayers:
        m_Screens.openProtectPlayersScreen(fromHistory);
        return true;
    case ScreenId::RemovePlayers:
        m_Screens.openRemovePlayersScreen(fromHistory);
        return true;
    case ScreenId::LeagueHome:
        m_Screens.openLeagueHomeScreen(fromHistory);
        return true;
    case ScreenId::TeamHome:
        m_Screens.openTeamHomeScreen(fromHistory);
        return true;
    case ScreenId::SalaryObligations:
        m_Screens.openSalaryObligationsScreen(fromHistory);
        return true;
    case ScreenId::TeamSchedule:
        m_Screens.openTeamScheduleScreen(fromHistory);
        return true;
    case ScreenId::PossibleFreeAgents:
        m_Screens.openPossibleFreeAgentsScreen(fromHistory);
        return true;
    case ScreenId::LeagueEvents:
        m_Screens.openLeagueEventsScreen(fromHistory);
        return true;
    case ScreenId::LeagueStats:
        m_Screens.openLeagueStatsScreen(fromHistory);
        return true;
    case ScreenId::UnsignedDraftees:
        m_Screens.openUnsignedDrafteesScreen(fromHistory);
        return true;
    case ScreenId::DraftLog:
        // The room is worked out against the league in view at this moment, so a change of league
        // has to come before the call.
        m_Screens.openDraftLogScreen(DraftRooms::RoomOf(argument, InView().m_usSelectedLeagueId),
                                     fromHistory);
        return true;
    case ScreenId::Boxscore:
        // A game of the selected league's own schedule; the history's entry
        // holds its game.
        m_Screens.openBoxscoreScreen({InView().m_usSelectedLeagueId, -1, argument}, fromHistory);
        return true;
    case ScreenId::LeagueSettings:
        m_Screens.openLeagueSettingsScreen(fromHistory);
        return true;
    case ScreenId::World:
        m_Screens.openWorldScreen(fromHistory);
        return true;
    case ScreenId::TransferCenter:
        m_Screens.openTransferCenterScreen(fromHistory, false);
        return true;
    case ScreenId::TransferSummary:
        m_Screens.openTransferSummaryScreen(fromHistory);
        return true;
    case ScreenId::JobOffers:
        m_Screens.openJobOffersScreen(fromHistory);
        return true;
    case ScreenId::ApplyForJob:
        m_Screens.openApplyForJobScreen(fromHistory);
        return true;
    case ScreenId::TeamTransactions:
        m_Screens.openTeamTransactionsScreen(fromHistory);
        return true;
    case ScreenId::GameSettings:
        m_Screens.openGameSettingsScreen(fromHistory);
        return true;
    case ScreenId::HistoryPlayer:
        m_Screens.openHistoryPlayerScreen(fromHistory);
        return true;
    case ScreenId::HistoryStaff:
        m_Screens.openHistoryStaffScreen(fromHistory);
        return true;
    case ScreenId::HistoryTeam:
        m_Screens.openHistoryTeamScreen(fromHistory);
        return true;
    case ScreenId::HistoryLeague:
        m_Screens.openHistoryLeagueScreen(fromHistory);
        return true;
    case ScreenId::HistoryLeaderboards:
        m_Screens.openHistoryLeaderboardsScreen(fromHistory);
        return true;
    case ScreenId::HistoryAwards:
        m_Screens.openHistoryAwardsScreen(fromHistory);
        return true;
    case ScreenId::MilestoneWatch:
        m_Screens.openMilestoneWatchScreen(fromHistory);
        return true;
    case ScreenId::Hof:
        m_Screens.openHofScreen(fromHistory);
        return true;
    case ScreenId::BoardConfidence:
        m_Screens.openBoardConfidenceScreen(fromHistory);
        return true;
    }
    // Reached by a value that matches no case, such as a number cast to ScreenId. The switch has
    // no default on purpose of its result: compilers that warn about unhandled enumerators can
    // still point to a new id without a case.
    return false;
}

bool Navigator::Open(int screenType, int argument, bool fromHistory) const
{
    const std::optional<ScreenId> id = FromType(screenType);
    // A number without a row in the table stops here, before the id is read out of the empty
    // optional.
    return id && Open(*id, argument, fromHistory);
}

// Handles the types that need special treatment first and leaves the rest to Open with the history
// flag set. A false result means that no screen was opened.
bool Navigator::OpenFromHistory(int screenType) const
{
    // The in-game pages stand over the live game: without it there is
    // nothing to come back to.
    if (screenType == BaseScreen::kGameTacticsScreen || screenType == BaseScreen::kGameStatsScreen)
    {
        // The window's game screen stands for the live game. The two in-game pages are opened
        // directly, without a history flag, because they have no ScreenId row and Open would
        // refuse their numbers.
        if (!m_Screens.GameScreen())
            return false;
        if (screenType == BaseScreen::kGameTacticsScreen)
            m_Screens.openGameTacticScreen();
        else
            m_Screens.openGameStatsScreen();
        return true;
    }
    // The turn of the season is a step of the game, not a page to return to.
    if (screenType == static_cast<int>(ScreenId::NextSeason))
        return false;
    // No argument is passed, only -1: the record to show comes from the history's current entry.
    return Open(screenType, -1, true);
}

// Compares what the shown page reports about itself with the argument of the request, in two ways:
// by plain index for pages that show a numbered record, and by typed reference for pages of a
// league, club or the like. Either test alone is enough for true.
bool Navigator::ShowsAnother(const QWidget* screen, const QVariant& argument, bool hist)
{
    const auto* shown = qobject_cast<const ScreenBase*>(screen);
    // A null widget or one that is no ScreenBase shows no record, so there is nothing to differ
    // from.
    if (!shown)
        return false;
    const int shownRecord = shown->ShownRecord();
    // Only a real int counts as an index. Without the type check, toInt would give 0 for a
    // reference it can't convert, and 0 is a valid index here.
    const int record = argument.typeId() == QMetaType::Int ? argument.toInt() : -1;
    // With record 12 on the page, a request for 15 shows another and a request for 12 does not. A
    // request for -1 names no record and passes this test as the same page. With hist set, even 12
    // for 12 counts as another.
    if (shownRecord >= 0 && (hist || (record >= 0 && shownRecord != record)))
        return true;
    const QVariant shownRef = shown->ShownRef();
    // A list page's argument is a list with the record in front. An empty list yields an invalid
    // variant, whose type matches no valid reference.
    const QVariant ref = argument.typeId() == QMetaType::QVariantList ? argument.toList().value(0) : argument;
    // The types are compared before the values, so a page of league 3 differs from a request for
    // league 5 but not from one for club 5. A page that reports no reference never differs here,
    // even with hist set.
    return shownRef.isValid() && (hist || (shownRef.metaType() == ref.metaType() && shownRef != ref));
}

void Navigator::PutInView(const QWidget* screen)
{
    const auto* shown = qobject_cast<const ScreenBase*>(screen);
    // A widget that is no ScreenBase leaves the view alone, and so does a page whose reference is
    // invalid.
    if (shown)
        PutInView(shown->ShownRef());
}

// Each branch tests the type first, because value<T>() on another type would give a default-built
// reference, and then that the record exists. The league types change the selected league and
// leave the club; ClubRef changes the club and leaves the league, so the two can belong to
// different places until both are set. A LeagueClubRef brings in its league only. The number is
// narrowed to 16 bits after the lookup has accepted it.
void Navigator::PutInView(const QVariant& argument)
{
    // A list page is asked for with its record first.
    const QVariant ref = argument.typeId() == QMetaType::QVariantList ? argument.toList().value(0) : argument;
    // A game's box score shows its league.
    if (ref.metaType() == QMetaType::fromType<GameRef>() && DATABASE::GetLeague(ref.value<GameRef>().league))
        g_View.m_usSelectedLeagueId = static_cast<uint16_t>(ref.value<GameRef>().league);
    else if (ref.metaType() == QMetaType::fromType<LeagueRef>() && DATABASE::GetLeague(ref.value<LeagueRef>().league))
        g_View.m_usSelectedLeagueId = static_cast<uint16_t>(ref.value<LeagueRef>().league);
    else if (ref.metaType() == QMetaType::fromType<LeagueClubRef>() &&
             DATABASE::GetLeague(ref.value<LeagueClubRef>().league))
        g_View.m_usSelectedLeagueId = static_cast<uint16_t>(ref.value<LeagueClubRef>().league);
    else if (ref.metaType() == QMetaType::fromType<ClubRef>() && DATABASE::GetTeam(ref.value<ClubRef>().club))
        g_View.m_iCurrentTeamId = ref.value<ClubRef>().club;
}

const Selection& Navigator::InView()
{
    // A reference to the live object, not a snapshot: whoever keeps it sees later changes. Code
    // that needs the values from before a PutInView has to copy them first.
    return g_View;
}

QVariant Navigator::ClubArgument(ClubRef club)
{
    // The view's club is passed on without a lookup, so the result can still name no club, for
    // instance after ClearView.
    return QVariant::fromValue(DATABASE::GetTeam(club.club) ? club : g_View.Club());
}

void Navigator::ViewManagersClub()
{
    const CPersonnel* manager = ActingManager();
    // The club is looked up only when there is a manager, since the team id is read through his
    // pointer. With no manager or no such team, both halves of the view stay.
    if (const CTeam* club = manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr)
    {
        // Two calls are needed, because a ClubRef doesn't touch the selected league. If the club's
        // league doesn't exist, the club changes and the league stays.
        PutInView(QVariant::fromValue(ClubRef{club->m_iId}));
        PutInView(QVariant::fromValue(LeagueRef{club->m_iLeagueId}));
    }
}

void Navigator::ClearView()
{
    // Replaces the whole object, so a field added to Selection is reset here too, to its own
    // default.
    g_View = Selection();
}

void Navigator::FollowWorld(WorldChange change)
{
    // The selection adapts itself first. On a change of managers the manager's club is put in view
    // afterwards, so that it has the last word over whatever Follow set.
    g_View.Follow(change);
    // A take-over brings the new club and its league into view: the league
    // may be another one.
    if (change == WorldChange::Managers)
        ViewManagersClub();
}

QVariant Navigator::LeagueArgument(LeagueRef league)
{
    // An index that names no league, which includes the default argument that stands for the one
    // in view, falls back to the selected league.
    return QVariant::fromValue(DATABASE::GetLeague(league.league) ? league : g_View.League());
}

QVariant Navigator::TradeOfferArgument(TradeOfferRef offer)
{
    // Only the club is filled in; the offer's other fields go through as given. The offer is a
    // copy, so the caller's own stays unchanged.
    if (!DATABASE::GetTeam(offer.club))
        offer.club = g_View.m_iCurrentTeamId;
    return QVariant::fromValue(offer);
}

// The club decides over the league that was passed: for a club 7 that plays in league 2, a request
// for league 5 and club 7 becomes league 2 and club 7. When the club or its league doesn't exist,
// a valid league from the request is kept, and otherwise the selected one is taken. The club field
// itself is never changed, even when it names no club.
QVariant Navigator::LeagueClubArgument(LeagueClubRef at)
{
    // A club's own history is of the league it plays in.
    if (const CTeam* club = DATABASE::GetTeam(at.club); club && DATABASE::GetLeague(club->m_iLeagueId))
        at.league = club->m_iLeagueId;
    else if (!DATABASE::GetLeague(at.league))
        at.league = g_View.m_usSelectedLeagueId;
    return QVariant::fromValue(at);
}

// Compares the reference of the shown page with the view and, where they differ, opens the same
// screen type again, this time without a record. Pages with any other kind of reference, or none,
// are left alone.
bool Navigator::FollowSelection() const
{
    const auto* shown = qobject_cast<const ScreenBase*>(m_Screens.CurrentScreen());
    const QVariant ref = shown ? shown->ShownRef() : QVariant();
    // A page of a club's history within a league is compared by league alone. If such a page shows
    // league 3 and the view has moved to league 5, this is true; a change of club alone isn't
    // noticed.
    const bool otherLeague = (ref.metaType() == QMetaType::fromType<LeagueRef>() &&
                              ref.value<LeagueRef>().league != InView().m_usSelectedLeagueId) ||
                             (ref.metaType() == QMetaType::fromType<LeagueClubRef>() &&
                              ref.value<LeagueClubRef>().league != InView().m_usSelectedLeagueId);
    const bool otherClub = ref.metaType() == QMetaType::fromType<ClubRef>() &&
                           ref.value<ClubRef>().club != InView().m_iCurrentTeamId;
    // A list page turns to the same list of the one in view.
    const auto* leagueList = qobject_cast<const LeagueRosterScreen*>(shown);
    // The shown page can't be null here: without it the reference is invalid and both flags are
    // false. The list code keeps a league roster page on the list it had; other pages get -1. The
    // result is that of Open, so it's false for a type without a row.
    return (otherLeague || otherClub) && Open(shown->GetScreenType(), leagueList ? leagueList->GetListCode() : -1);
}

std::optional<ScreenId> Navigator::FromType(int screenType)
{
    // A linear search that compares numbers, so the int is never cast to ScreenId unless a row has
    // that value.
    for (const NameRow& row : kNames)
        if (static_cast<int>(row.id) == screenType)
            return row.id;
    return std::nullopt;
}

QString Navigator::Name(int screenType)
{
    for (const NameRow& row : kNames)
        if (static_cast<int>(row.id) == screenType)
            return QString::fromLatin1(row.name);
    // A null QString, so callers can test isEmpty for a number without a name.
    return QString();
}

// Sorts a link by kind in a fixed order: league choice, pages, the record check, then the kinds
// with an open function of their own, and last the club and league pages. Each step relies on the
// ones before it having returned for their kinds.
void Navigator::OpenLink(const QString& link) const
{
    const LabelLink target = ReadLabelLink(link);
    // Comes first because the game and draft branches and the record check all read the selected
    // league. It takes effect even if the kind turns out to be None or the record is missing.
    if (target.gameLink)
        SelectManagersLeague();
    if (target.kind == LabelLink::Kind::None)
        return;
    if (target.kind == LabelLink::Kind::Page)
    {
        // Only the two roster pages get the link's parameter, as the view to show. For other pages
        // it's dropped, because Open would take it for the index of a player, draft or game.
        const bool rosterView = target.screenType == static_cast<int>(ScreenId::Roster) ||
                                target.screenType == static_cast<int>(ScreenId::LeagueRoster);
        Open(target.screenType, rosterView ? target.parameter : -1);
        return;
    }
    if (!LinkedRecordExists(target))
    {
        // The view can already have changed at this point if it was a game link; the shown screen
        // is left as it is.
        DebugLogLine(QStringLiteral("Screens - link %1 names no record").arg(link));
        return;
    }
    if (target.kind == LabelLink::Kind::Personnel)
    {
        // The staff page opens for him, built anew when it shows another.
        m_Screens.openStaffInfoScreen(target.value);
        return;
    }
    if (target.kind == LabelLink::Kind::Draft)
    {
        // The draft's room opens for it, built anew when it shows another.
        m_Screens.openDraftScreen(DraftRooms::RoomOf(target.value, InView().m_usSelectedLeagueId));
        return;
    }
    if (target.kind == LabelLink::Kind::Game)
    {
        // Its box score opens for it, built anew when it shows another game.
        m_Screens.openBoxscoreScreen({Navigator::InView().m_usSelectedLeagueId, target.tournament, target.value});
        return;
    }
    if (target.kind == LabelLink::Kind::Player || target.kind == LabelLink::Kind::RetiredPlayer)
    {
        // His profile opens for him, built anew when it shows another player;
        // it steps through the list of the page the link stood on.
        const PlayerRef player{target.value, target.kind == LabelLink::Kind::RetiredPlayer};
        // Read before the profile opens, because the list to step through belongs to the page that
        // is still current. Without such a page the profile gets the player alone.
        const auto* shown = qobject_cast<const ScreenBase*>(m_Screens.CurrentScreen());
        m_Screens.openPlayerInfoScreen(shown ? BrowseList::FromList(player, shown->BrowsePlayers()) : player);
        return;
    }
    // Only Team, TeamHome, Standings and League get this far, so the record always holds a club or
    // a league that exists.
    const QVariant record = LinkedRecord(target);
    if (m_Screens.CurrentScreen() && m_Screens.CurrentScreenType() == target.screenType)
    {
        // The shown page turns to the linked record as a page of its own.
        PutInView(record);
        m_Screens.updateMainScreen();
        return;
    }
    // The club pages take their record as an argument, with -1 for no particular roster view. The
    // league pages go through Open, which has no place for a league, so theirs has to be in view
    // first.
    switch (target.kind)
    {
    case LabelLink::Kind::Team:
        m_Screens.openRosterScreen(false, -1, record.value<ClubRef>());
        break;
    case LabelLink::Kind::TeamHome:
        m_Screens.openTeamHomeScreen(false, record.value<ClubRef>());
        break;
    default:
        PutInView(record);
        Open(target.screenType);
        break;
    }
}
