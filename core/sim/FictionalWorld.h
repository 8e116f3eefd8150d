#pragma once

#include "core/people/StaffStart.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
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

    // --- The league structure (the wizard's first page) ---
    // Teams per division, one entry a division in order; with conferences but
    // no divisions one a conference; with neither one for the whole league.
    QList<uint16_t> divisionSizes = {5, 5, 5, 5, 5, 5};
    uint16_t conferences = 2;
    uint16_t divisions = 6; // over all conferences
    uint16_t gamesPerTeam = 82;
    bool minorLeagueFlag = true;
    bool amateurDraftFlag = false;
    bool playoffsFlag = false;
    // Where the new clubs' towns are drawn (a region index, -1 none) and the
    // nation the names page starts with (a nation index).
    int homeRegion = -1;
    int homeNation = 0;
    // Records the structure made (list indexes, -1 none).
    int amateurDraft = -1;
    int majorPlayoffs = -1;
    int minorPlayoffs = -1;

    // --- The names of a league and its clubs, one entry a league (0 major, 1 minor) ---
    struct TeamNames
    {
        int team = -1; // index in the club list
        QString name;
        QString nickname;
        QString abbreviation;
        // The home town as its place text; one that names no town keeps the
        // club's town.
        QString city;
    };
    struct LeagueNames
    {
        int nation = 0;  // nation index
        int region = -1; // region id, -1 none
        QString name;
        QString abbreviation;
        QMap<int, QString> conferenceNames; // by slot
        QMap<int, QString> divisionNames;   // by slot
        QList<TeamNames> teams;
    };
    LeagueNames names[2];

    // --- The amateur draft ---
    struct DraftOptions
    {
        QString name;
        int month = 6;
        int day = 21;
        uint16_t rounds = 7;
        uint16_t orderType = 0; // 0 standings, 1 lottery
        int minAge = 18;
        int maxAge = 20;
    };
    DraftOptions draft;

    // --- A league's trading, salaries, engine and schedule, one entry a league ---
    struct LeagueSettings
    {
        uint16_t tradeFrequency = 25;
        // Typical salaries: star, good, average, poor.
        int salaries[4] = {0, 0, 0, 0};
        double goalsPerGame = 5.44;
        double assistsPerGoal = 1.72;
        double penaltiesPerGame = 6.64;
        uint16_t gamesPerTeam = 0;
        uint16_t gamesInDivision = 0;
        uint16_t gamesInConference = 0;
        int gamesPerWeek = 3;
    };
    LeagueSettings leagueSettings[2];

    // --- A league's roster, contract and game rules, one entry a league ---
    // The values the rules page starts from. A minimum salary of -1 means the
    // league's own poor salary level (its typical salaries, above).
    struct LeagueRules
    {
        int salaryCap = 0;   // 0: none
        int salaryFloor = 0; // 0: none
        bool trading = true;
        bool tradingDeadline = true;
        int tradingDeadlineMonth = 2;
        int tradingDeadlineDay = 14;
        bool transferDeadline = false;
        int transferDeadlineMonth = 2;
        int transferDeadlineDay = 14;
        bool leagueRights = true;
        uint16_t playersDressed = 20;
        uint16_t activeRoster = 23;
        uint16_t contractMaximum = 50;
        uint16_t protectedList = 99;
        uint16_t eligibleSkaters = 18;
        uint16_t eligibleGoalies = 2;
        uint16_t waiverCounter = 0;
        int injuryCounter = 0;
        uint16_t maxForeignPlayers = 99;
        uint16_t minProspects = 0;
        uint16_t prospectsAge = 99; // 99: no limit
        int minimumAge = 18;
        int maximumAge = 99;
        bool entryLevelContracts = false;
        int entryLevelMax = 0;
        int minimumSalary = -1;
        bool freeAgents = true;
        bool restrictedFreeAgents = false;
        bool minorOption = false;
        uint16_t minorOptionMaxAge = 0;
        bool buyoutRegularSeason = true;
        bool twoWeekBuyout = false;
        bool unconditionalWaivers = false;
        int pointsWin = 2;
        int pointsWinOvertime = 2;
        int pointsWinShootout = 2;
        int pointsLossOvertime = 1;
        int pointsLossShootout = 1;
        int pointsDraw = 0;
        uint16_t overtimeSkaters = 4;
        uint16_t overtimeLength = 5;
        uint16_t penaltyShots = 3;
        bool suddenDeath = true;
        bool overtimeDraw = false;
        uint16_t periodLengthPlayoffs = 20;
        uint16_t overtimeSkatersPlayoffs = 5;
        uint16_t overtimeLengthPlayoffs = 20;
        uint16_t penaltyShotsPlayoffs = 0;
        bool suddenDeathPlayoffs = true;
    };
    LeagueRules leagueRules[2];

    // --- A league's playoffs, one entry a league ---
    // Rounds are indexed 0 round of sixteen .. 3 finals.
    struct PlayoffsOptions
    {
        QString name;
        uint16_t startRound = 3; // 3 round of sixteen, 2 quarterfinals, 1 semifinals, 0 finals
        QString roundNames[4];
        uint16_t winsNeeded[4] = {4, 4, 4, 4};
        bool twoLegTie[4] = {false, false, false, false};
        int fixedArena[4] = {-1, -1, -1, -1}; // arena index, -1 the home club's
        int daysRestBefore[4] = {2, 2, 2, 2}; // may be negative
        int daysRestBetween[4] = {1, 1, 1, 1};
        uint16_t divisionLeadersSeededParticipants = 0;
        uint16_t conferenceLeadersSeededParticipants = 0;
        uint16_t divisionLeadersSeededMatchups = 0;
        uint16_t conferenceLeadersSeededMatchups = 0;
        // 0 the whole league, 1 conferences separately, 2 divisions separately;
        // the matchups also 3, the historical pairing.
        uint16_t participantsMode = 0;
        uint16_t matchupsMode = 0;
        bool matchupsFromPreviousRound = false;
        bool preferDivisionalMatchups = false;
    };
    PlayoffsOptions playoffs[2];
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
