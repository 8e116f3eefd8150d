#pragma once

// The format versions of the game's record files, one list per file kind. Each
// name says what its version brought, so a reader tests
// `version >= kPlayersV4ContinentMove` and one search finds every place a step
// touches. The lists only grow: a new layout gets a new name at the end, and no
// value ever changes, because saved games, quick-start sets and team files of
// every listed version must keep loading. A step that left the bytes as they
// were is named for that; the tests keep a frozen file of it all the same.
//
// Every list file of a saved game starts with its version and a count; the
// writers always write the newest version, named after each list.

// "players.dat" and "retired.dat": the player's entry with his contracts, scout
// reports and stat lines, which have no version of their own.
enum PlayersFileVersion : int
{
    kPlayersV0Initial = 0,
    kPlayersV1DropsOldRatings = 1, // the 33 old values after the attributes are gone
    // The clubs' scout reports moved into the players' entries, with the club
    // that made each; the draft rows of this version may hold eight values.
    kPlayersV2ScoutReports = 2,
    kPlayersV3DraftRowsOfSeven = 3, // draft rows are seven values again
    kPlayersV4ContinentMove = 4,
    // The skater game entries' off-ice even-strength time; the int after the
    // potentials is gone.
    kPlayersV5OffIceTime = 5,
    // Ten development points in place of nine old values; the scout reports'
    // level, errors and texts.
    kPlayersV6DevelopmentAndReportDetail = 6,
    kPlayersV7DeclineFlags = 7,   // skill and physical decline flags
    kPlayersV8DropsRoleValue = 8, // the value before the attributes is gone
    kPlayersV9BestAbility = 9,
    kPlayersV10SeasonShots = 10, // shots in the skater season lines
    kPlayersV11RightsLeague = 11,
    kPlayersV12ContractEndedByTeam = 12,
    // Ended, withdrawn and closed contracts are no longer kept.
    kPlayersV13DropsClosedContracts = 13,
    // Game-tying goals in the skater lines and entries, the on- and off-ice
    // counts in the skater season lines, goals and assists in the goalie ones.
    kPlayersV14SeasonIceCounts = 14,
    // The three reserved reals of the skater season lines are gone.
    kPlayersV15SeasonLinesWithoutReals = 15,
};
constexpr int kPlayersFileVersion = kPlayersV15SeasonLinesWithoutReals;

// "personal.dat": the staff member's entry with his season lines.
enum StaffFileVersion : int
{
    kStaffV0Initial = 0,
    // The earnings and the season lines; the old block after the reputation is gone.
    kStaffV1SeasonLines = 1,
    kStaffV2ScoutTargets = 2,    // the scouting job's start date and the scout's targets
    kStaffV3AssignmentReals = 3, // assignment values stored as reals (not read yet)
    kStaffV4NoLayoutChange = 4,
    kStaffV5ScoutAssignment = 5, // the assignment values are read
    // The password fields; season lines count each game once (older ones are halved).
    kStaffV6Passwords = 6,
    kStaffV7NoLayoutChange = 7,
    // The human manager's choices to keep his trade list and his protected
    // list over the season change.
    kStaffV8KeepLists = 8,
};
constexpr int kStaffFileVersion = kStaffV8KeepLists;

// "teams.dat": the club's entry; online-league team files embed the newest one.
enum TeamsFileVersion : int
{
    kTeamsV0Initial = 0,           // the club's scout reports in its entry
    kTeamsV1ScoutReportsMoved = 1, // the reports moved to their players
    kTeamsV2Scouting = 2,          // the ability and potential scouting values
    kTeamsV3EightAffiliates = 3,   // affiliate slots 3 to 8
    kTeamsV4TripleList = 4,
    kTeamsV5BoardWarnings = 5,
    kTeamsV6OfferSheets = 6,
    kTeamsV7DraftList = 7,
    kTeamsV8ReservedPlayers = 8, // also drops an old int after the injured player
    kTeamsV9NoLayoutChange = 9,
    kTeamsV10StaffSlots = 10, // the head coach and general manager slots
    kTeamsV11OfferTotal = 11, // the open offer total is kept up to date
    kTeamsV12ZoneTables = 12, // the zone tables of the tactics, lost on every load before
};
constexpr int kTeamsFileVersion = kTeamsV12ZoneTables;

// "leagues.dat": the league's entry with its games, transactions and awards.
enum LeaguesFileVersion : int
{
    kLeaguesV0Initial = 0,       // league relations as (league, value) pairs
    kLeaguesV1RelationsList = 1, // league relations as one value per league
    kLeaguesV2GamesPerWeek = 2,  // the weekly game limit became a real
    kLeaguesV3NoLayoutChange = 3,
    kLeaguesV4ExtraGoalKinds = 4, // the fourth shot and goal kinds; the old figures were dropped
    kLeaguesV5ShootingRange = 5,  // the shooting-range averages
    kLeaguesV6EngineRates = 6,    // the per-game rates of play, fights apart from the engine factor, the fighting level
};
constexpr int kLeaguesFileVersion = kLeaguesV6EngineRates;

// "rules.dat": a league's rules.
enum RulesFileVersion : int
{
    kRulesV0Initial = 0,
    kRulesV1SettingEC = 1,      // the closing setting
    kRulesV2EngineAverages = 2, // the seven engine averages and the engine factor
    kRulesV3NoLayoutChange = 3,
    kRulesV4TerminationLock = 4, // the termination-clause lock apart from the 2-week buyout
    kRulesV5MinimumGames = 5,    // the games a season must give a player for his contract year to count
};
constexpr int kRulesFileVersion = kRulesV5MinimumGames;

// "world.dat": the world state; its version is followed directly by the fields.
enum WorldFileVersion : int
{
    kWorldV0Initial = 0,
    kWorldV1TrainingInjuries = 1, // the injury frequency in training
    kWorldV2DailyQueue = 2,       // the day's queue of clubs and its daily share
    kWorldV3BlindMode = 3,
    kWorldV4SeveralManagers = 4,  // the several-human-managers flag
    kWorldV5TeamFileExchange = 5, // the team-file exchange's server, user and password
    kWorldV6LeagueExpansion = 6,  // expand the league in 2015
    kWorldV7OnlineLeague = 7,     // the online-league flag
    // The league values leagues.dat has no place for, one block per league:
    // staff salary base, nation restriction, level cap flag and cap, detail
    // level and the date of the free-agent file.
    kWorldV8LeagueExtras = 8,
    // The game-wide commissioner option chosen when the game was made.
    kWorldV9CommissionerOption = 9,
    // The season whose retirement day the world has played.
    kWorldV10RetirementDay = 10,
};
constexpr int kWorldFileVersion = kWorldV10RetirementDay;

// "continents.dat" follows the database version text; older versions are
// refused, so the list starts where the readable layout does.
enum ContinentsFileVersion : int
{
    kContinentsV2Readable = 2,
};
constexpr int kContinentsFileVersion = kContinentsV2Readable;

// "tactic_templates.dat": the template's entry; the header's version holds for
// every entry of the file.
enum TacticTemplatesFileVersion : int
{
    kTacticTemplatesV0Initial = 0,       // zone values stored as 16-bit words
    kTacticTemplatesV1ByteZones = 1,     // zone values as bytes
    kTacticTemplatesV2SituationCode = 2, // the situation code, after a flag nothing reads
    kTacticTemplatesV3Tag = 3,           // the format tag first; the flag is gone
};
constexpr int kTacticTemplatesFileVersion = kTacticTemplatesV3Tag;

// The files still at their first layout.

// "nations.dat"
enum NationsFileVersion : int
{
    kNationsV0Initial = 0,
};
constexpr int kNationsFileVersion = kNationsV0Initial;

// "states.dat"
enum StatesFileVersion : int
{
    kStatesV0Initial = 0,
};
constexpr int kStatesFileVersion = kStatesV0Initial;

// "cities.dat"
enum CitiesFileVersion : int
{
    kCitiesV0Initial = 0,
};
constexpr int kCitiesFileVersion = kCitiesV0Initial;

// "regions.dat"
enum RegionsFileVersion : int
{
    kRegionsV0Initial = 0,
};
constexpr int kRegionsFileVersion = kRegionsV0Initial;

// "arenas.dat"
enum ArenasFileVersion : int
{
    kArenasV0Initial = 0,
};
constexpr int kArenasFileVersion = kArenasV0Initial;

// "template.dat"
enum PlayerTemplatesFileVersion : int
{
    kPlayerTemplatesV0Initial = 0,
};
constexpr int kPlayerTemplatesFileVersion = kPlayerTemplatesV0Initial;

// "tournaments.dat"
enum TournamentsFileVersion : int
{
    kTournamentsV0Initial = 0,
};
constexpr int kTournamentsFileVersion = kTournamentsV0Initial;

// "draft.dat"
enum DraftFileVersion : int
{
    kDraftV0Initial = 0,
};
constexpr int kDraftFileVersion = kDraftV0Initial;

// "trade.dat"
enum TradeFileVersion : int
{
    kTradeV0Initial = 0,
};
constexpr int kTradeFileVersion = kTradeV0Initial;

// "league_event.dat"
enum LeagueEventsFileVersion : int
{
    kLeagueEventsV0Initial = 0,
};
constexpr int kLeagueEventsFileVersion = kLeagueEventsV0Initial;

// "messages.dat"
enum MessagesFileVersion : int
{
    kMessagesV0Initial = 0,
    // The subject and body of every message follow the links in the file
    // itself; older saves keep them in one text file per message.
    kMessagesV1TextsInFile = 1,
};
constexpr int kMessagesFileVersion = kMessagesV1TextsInFile;

// "names.dat"
enum NamesFileVersion : int
{
    kNamesV0Initial = 0,
};
constexpr int kNamesFileVersion = kNamesV0Initial;

// "saved_game.dat": the game folder's own entry of the list of saved games,
// with the size of every file of the save it was written with.
enum SavedGameFolderFileVersion : int
{
    kSavedGameFolderV1Initial = 1,
};
constexpr int kSavedGameFolderFileVersion = kSavedGameFolderV1Initial;
