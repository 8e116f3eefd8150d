/*
 * Builds a hockey world with a past: no games are played, but club records and player lines are
 * rolled season by season, and at the end the players are cut loose from their clubs.
 * BuildHistoricalWorld makes leagues, clubs, playoffs, rules and drafts first, then runs the
 * seasons, which find clubs by number. Rosters and free agents hold player ids, which also index
 * the careers. The rolls here come from the shared g_Random, so adding or reordering a draw
 * changes what is rolled after it. HistoricalSetFiles reads what the build left in globals and
 * must come second.
 */
#include "tools/world/HistoricalWorld.h"

#include "core/database/ActingManager.h"
#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNamePool.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/FictionalWorld.h"
#include "core/tactics/CTacticTemplate.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "tools/player_templates/PlayerTemplateData.h"
#include "tools/tactic_templates/TacticTemplateData.h"
#include "tools/world/ShippedWorld.h"

#include <QBuffer>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace HistoricalWorldLocal
{
constexpr int kRivalFrom = 1972;
constexpr int kRivalTo = 1978;
constexpr int kRivalJoins = 1979;
// Fills the columns of a structure row that hold no name code; a Placement uses -1 for the same
// purpose.
constexpr uint16_t kEmpty = 9999;

// The first league's own clubs join in waves: (season, clubs).
const std::pair<int, int> kWaves[] = {{1917, 6}, {1967, 6}, {1970, 2}, {1972, 2}, {1974, 2}, {1991, 1},
                                      {1992, 2}, {1993, 2}, {1998, 1}, {1999, 1}, {2000, 1}};
// Must equal the sum of the club counts in kWaves, as the rival's clubs are numbered from here: 26
// to 37.
constexpr int kNativeClubs = 26;
// The rival league's twelve clubs; the first four join the first league in
// 1979, the others fold two by two: (first club, last season).
constexpr int kRivalClubs = 12;
const std::pair<int, int> kRivalFolds[] = {{10, 1973}, {8, 1975}, {6, 1976}, {4, 1978}};
constexpr int kJoining = 4;
// The years of kWaves after the first, plus 1979 for the rival's four clubs. The list is kept by
// hand, so a new wave needs an entry here too to get its expansion draft.
const int kExpansionYears[] = {1967, 1970, 1972, 1974, 1979, 1991, 1992, 1993, 1998, 1999, 2000};

// The eras of the first league's structure: conferences, divisions per
// conference (without conferences: divisions of the league) and their names.
struct Era
{
    int from;
    QStringList conferences;
    QStringList divisions;
};
const QList<Era>& Eras()
{
    // Must stay sorted by year, and the divisions must split evenly among the conferences, at most
    // four to a conference, because ArchiveStructure sets aside four slots for one.
    static const QList<Era> eras = {
        {1917, {}, {}},
        {1967, {}, {"Lakeview Division", "Highland Division"}},
        {1974,
         {"Hartwell Conference", "Ostrander Conference"},
         {"Carrow Division", "Bellamy Division", "Tessier Division", "Marlowe Division"}},
        {1993,
         {"Northern Conference", "Southern Conference"},
         {"Seaboard Division", "Heartland Division", "Mountain Division", "Coastal Division"}},
        {1998,
         {"Northern Conference", "Southern Conference"},
         {"Seaboard Division", "Heartland Division", "Pinecrest Division", "Mountain Division",
          "Coastal Division", "Canyon Division"}},
    };
    return eras;
}
const Era kRivalEra = {kRivalFrom, {}, {"Eastern Circuit", "Western Circuit"}};

// The last era that has begun wins, so 1992 gets the one from 1974. A season before 1917 falls
// back to the first era.
const Era& EraOf(int season)
{
    const Era* era = &Eras().first();
    for (const Era& e : Eras())
        if (e.from <= season)
            era = &e;
    return *era;
}

// The code of a name in the league's table of past names; added when new.
uint16_t NameCode(QStringList& table, uint16_t& entries, const QString& name)
{
    // The table holds two strings to an entry, the name and an empty one, so entry i sits at 2 *
    // i. A name that comes back keeps its code: the Seaboard Division of 1993 and 1998 is one
    // entry.
    for (int i = 0; i < entries; ++i)
        if (table.value(2 * i) == name)
            return static_cast<uint16_t>(i);
    table << name << QString();
    return entries++;
}

struct Placement
{
    int conference = -1;     // slot
    int division = -1;       // slot
    int conferenceCode = -1; // entry of the past names
    int divisionCode = -1;
};

// Places the season's members in conferences and divisions and archives the
// season's structure row.
QList<Placement> ArchiveStructure(CLeague& league, const Era& era, int season, int members)
{
    // Layout of a row: column 0 is the season, 1 to 8 are the conference slots, and the division
    // slots start at 9.
    QVector<uint16_t> row(CLeague::kStructureColumns, kEmpty);
    row[0] = static_cast<uint16_t>(season);
    const int conferences = era.conferences.size();
    const int perConference = conferences > 0 ? era.divisions.size() / conferences : era.divisions.size();
    QList<Placement> placements;
    for (int c = 0; c < conferences; ++c)
        row[1 + c] =
            NameCode(league.m_lConferenceNameTable, league.m_iConferenceNameEntries, era.conferences.at(c));
    for (int d = 0; d < era.divisions.size(); ++d)
    {
        // With conferences, a division's slot is its conference times 4 plus its place there: the
        // six divisions of 1998 land in slots 0, 1, 2, 4, 5 and 6. Without them the slots simply
        // count up.
        const int slot = conferences > 0 ? (d / perConference) * 4 + d % perConference : d;
        row[9 + slot] =
            NameCode(league.m_lDivisionNameTable, league.m_iDivisionNameEntries, era.divisions.at(d));
    }
    for (int i = 0; i < members; ++i)
    {
        Placement p;
        if (conferences > 0)
        {
            // Members are dealt out in turn, first over conferences, then over divisions. In 1998
            // member 5 gets conference 5 % 2 = 1 and division (5 / 2) % 3 = 2, hence slot 6, the
            // Canyon Division.
            const int c = i % conferences;
            const int d = (i / conferences) % perConference;
            p.conference = c;
            p.division = c * 4 + d;
        }
        else if (!era.divisions.isEmpty())
            p.division = i % era.divisions.size();
        if (p.conference >= 0)
            p.conferenceCode = row[1 + p.conference];
        if (p.division >= 0)
            p.divisionCode = row[9 + p.division];
        placements.append(p);
    }
    // The rows lie end to end in one flat list, so the count of seasons must grow with it.
    league.m_viStructureHistory += row;
    ++league.m_iArchivedSeasons;
    return placements;
}

QList<int> FirstLeagueMembers(int season)
{
    QList<int> members;
    int club = 0;
    // The club number runs on through waves still to come, so a club has the same number in any
    // season. In 1974 the list is 0 to 17, and from 1979 on 26 to 29 follow the native clubs.
    for (const auto& [year, count] : kWaves)
        for (int i = 0; i < count; ++i, ++club)
            if (year <= season)
                members.append(club);
    if (season >= kRivalJoins)
        for (int i = 0; i < kJoining; ++i)
            members.append(kNativeClubs + i);
    return members;
}

QList<int> RivalMembers(int season)
{
    QList<int> members;
    if (season < kRivalFrom || season > kRivalTo)
        return members;
    // The earliest fold that applies wins: club 9 meets 1975, 1976 and 1978 and stops after 1975,
    // while clubs 0 to 3 match no fold and play until 1978.
    for (int i = 0; i < kRivalClubs; ++i)
    {
        int last = kRivalTo;
        for (const auto& [first, folds] : kRivalFolds)
            if (i >= first)
                last = std::min(last, folds);
        if (season <= last)
            members.append(kNativeClubs + i);
    }
    return members;
}

int GamesPerSeason(int season)
{
    return season < 1931   ? 36
           : season < 1950 ? 50
           : season < 1967 ? 70
           : season < 1974 ? 76
           : season < 1992 ? 80
                           : 82;
}

// Gives null when no nation has the name.
CNation* NationByName(const QString& name)
{
    for (CNation* nation : g_Nations)
        if (nation->m_sName == name)
            return nation;
    return nullptr;
}

// One set of rules for one league and season. A season is named after the year it starts in, which
// is why the deadline dates use season + 1. What append returns serves as the id.
CRules* MakeSeasonRules(int season, bool rival, int playoffs)
{
    auto* rules = new CRules();
    rules->m_iId = g_Rules.append(rules);
    rules->m_iRegularSeasonGames = static_cast<uint16_t>(rival ? 78 : GamesPerSeason(season));
    rules->m_iPointsWin = 2;
    rules->m_iPointsWinOvertime = 2;
    rules->m_iPointsWinPenaltys = 2;
    rules->m_iPointsLossOvertime = season >= 1999 ? 1 : 0;
    rules->m_iPointsLossPenaltys = 1;
    rules->m_iPointsDraw = 1;
    rules->m_bOvertimeDraw = season < 2005;
    rules->m_iSkaterOvertime = season >= 1999 ? 4 : 5;
    rules->m_iLengthOvertime = 5;
    rules->m_iPenaltyShots = season >= 2005 ? 3 : 0;
    rules->m_iSkaterOvertimePlayoffs = 5;
    rules->m_iLengthOvertimePlayoffs = 20;
    rules->m_iPeriodLengthPlayoffs = 20;
    rules->m_iPlayersDressed = 20;
    rules->m_iEligibleSkaters = 18;
    rules->m_iEligibleGoalies = 2;
    rules->m_iActiveRoster = 23;
    rules->m_iContractMaximum = 50;
    rules->m_iMinimumAge = 18;
    // Money grows with the decades.
    const double scale = std::pow(1.045, season - 1917);
    // Grows by 4.5 percent a year from 2500 in 1917, to about 22,600 by 1967, and is held at
    // 550,000.
    rules->m_iMinimumSalary = static_cast<int32_t>(std::min(550000.0, 2500.0 * scale));
    rules->m_bFreeAgents = season >= 1972;
    rules->m_bRestrictedFreeAgents = season >= 1995;
    rules->m_bWaivers = season >= 1950;
    rules->m_iWaiverCounter = 1;
    rules->m_bTradingDeadline = season >= 1980;
    rules->m_dTradingDeadline = QDate(season + 1, 3, 5);
    rules->m_dOfferSheetsDate = QDate(season + 1, 7, 1);
    if (season >= 2005 && !rival)
    {
        // 39 million in 2005 and 3.2 million more a year, so 55 million in 2010; the floor is two
        // thirds of it.
        rules->m_iSalaryCap = 39000000 + (season - 2005) * 3200000;
        rules->m_iSalaryFloor = rules->m_iSalaryCap * 2 / 3;
    }
    // Fewer goals once goaltending matured.
    rules->m_dGoalsPerGame = season < 1930 ? 4.2 : season < 1967 ? 5.6 : season < 1992 ? 7.0 : 5.8;
    rules->m_iPlayoffs = playoffs;
    return rules;
}

CTournament* MakePlayoffs(const QString& name, int league, uint16_t startRound, int clubs)
{
    auto* playoffs = new CTournament();
    playoffs->m_iId = g_Tournaments.append(playoffs);
    playoffs->m_sName = name;
    playoffs->m_iLeagueId = league;
    playoffs->m_iKind = CTournament::KindPlayoffs;
    playoffs->m_iStartRound = startRound;
    playoffs->m_iCurrentRound = startRound;
    playoffs->m_iFirstRoundTeams = static_cast<uint16_t>(clubs);
    playoffs->m_iParticipantsMode = CTournament::ModeCompleteLeague;
    playoffs->m_iFixturesMode = CTournament::ModeCompleteLeague;
    static const char* const rounds[] = {"Final", "Semifinals", "Quarterfinals", "First Round"};
    // Index 0 is the final and higher indexes lie further from it. All four are filled even for a
    // cup that starts at the semifinals.
    for (int r = 0; r < 4; ++r)
    {
        playoffs->m_asRoundNames[r] = QString::fromLatin1(rounds[r]);
        playoffs->m_aiSeriesLength[r] = CTournament::SeriesBestOfSeven;
    }
    playoffs->m_dStartDate = QDate(1918, 4, 8);
    SetShippedPlayoffCalendar(*playoffs);
    return playoffs;
}

// The league with id 0 gets the larger sums, so the major league must be made before the rival.
// Quality 8 gives a league value of 1.0, quality 6 gives 0.75.
CLeague* MakeLeague(const char* name, const char* abbreviation, int quality, const QString& nameFolder)
{
    auto* league = new CLeague();
    league->m_iId = g_Leagues.append(league);
    league->m_sName = QString::fromLatin1(name);
    league->m_sAbbreviation = QString::fromLatin1(abbreviation);
    league->m_bFullyManaged = true;
    CPenaltyType::ReadFile(nameFolder + QStringLiteral("/penalties.csv"), league->m_vPenaltyTypes);
    league->m_dLeagueValue = quality / 8.0;
    league->m_iDetailLevel = 2;
    const int money = league->m_iId == 0 ? 9000000 : 4000000;
    league->m_aiContractBasis[0] = money;
    league->m_aiContractBasis[1] = money / 3;
    league->m_aiContractBasis[2] = money / 8;
    league->m_aiContractBasis[3] = money / 16;
    league->m_iAverageBudget = money * 6;
    league->m_iAverageTicketPrice = 45;
    SetShippedLeagueLevels(*league, quality);
    league->m_aiMinRoster[0] = 2;
    league->m_aiMinRoster[1] = 6;
    league->m_aiMinRoster[2] = 12;
    if (const CNation* nation = NationByName(QStringLiteral("The United States")))
        league->m_iNationId = static_cast<uint16_t>(nation->m_iId);
    league->m_dScheduleStart = QDate(2013, 10, 5);
    league->m_dSeasonEnd = QDate(2014, 6, 30);
    return league;
}

// A player's hidden talent (0..1) decides his lines and how long he lasts.
struct Career
{
    // Drawn once for a new player. It isn't passed to GenerateProspect, so it shapes his past
    // lines and career length and not what is generated there.
    double talent = 0;
    int lastSeason = 0;
};

void AddLine(CPlayer& p, const Career& career, int season, int club, int league, int games)
{
    const int played = std::max(1, static_cast<int>(games * (0.55 + 0.45 * g_Random.NextReal())));
    if (p.m_iPosition == CPlayer::PosGoalie)
    {
        CGoalieSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iTeamId = static_cast<uint16_t>(club);
        line.m_iLeagueId = static_cast<uint16_t>(league);
        line.m_iKind = 1;
        line.m_iSequence = 1;
        line.m_iCompetitionId = -1;
        // Halved, since a club carries two goalies at a roster size of 20. Wins then take 30 to 60
        // percent of the games by talent and losses the rest, so goalie lines show no ties.
        line.m_iGamesPlayed = static_cast<uint16_t>(played / 2);
        line.m_iWins = static_cast<uint16_t>(line.m_iGamesPlayed * (0.3 + 0.3 * career.talent));
        line.m_iLosses = static_cast<uint16_t>(line.m_iGamesPlayed - line.m_iWins);
        line.m_iShutouts = static_cast<uint16_t>(line.m_iGamesPlayed * career.talent / 10);
        p.m_lGoalieSeasonLines.push_back(line);
        return;
    }
    CSkaterSeasonLine line;
    line.m_iSeason = static_cast<uint16_t>(season);
    line.m_iTeamId = static_cast<uint16_t>(club);
    line.m_iLeagueId = static_cast<uint16_t>(league);
    line.m_iKind = 1;
    line.m_iSequence = 1;
    line.m_iCompetitionId = -1;
    line.m_iGamesPlayed = static_cast<uint16_t>(played);
    const bool defence =
        p.m_iPosition == CPlayer::PosLeftDefence || p.m_iPosition == CPlayer::PosRightDefence;
    // Goals per game. A forward with talent 0.5 and a roll of 0.5 gets 0.35 * 0.8 * 0.5 * 2 =
    // 0.28, so 80 games bring 22 goals and 29 assists; a defender gets 0.096, for 7 goals and 19
    // assists.
    const double rate = (defence ? 0.12 : 0.35) * (0.3 + career.talent) * g_Random.NextReal() * 2;
    line.m_iGoals = static_cast<uint16_t>(played * rate);
    line.m_iAssists = static_cast<uint16_t>(played * rate * (defence ? 2.5 : 1.3));
    line.m_iPenaltyMinutes = static_cast<uint16_t>(played * g_Random.NextReal());
    p.m_lSkaterSeasonLines.push_back(line);
}

void AddHistory(CTeam& club, int season, int league, const Placement& place, int games)
{
    CTeamHistoryEntry entry(club.m_iId);
    entry.m_iSeason = season;
    entry.m_sName = club.m_sName;
    entry.m_sNickname = club.m_sNickname;
    entry.m_sAbbreviation = club.m_sAbbreviation;
    entry.m_iLeagueId = league;
    entry.m_iConferenceId = place.conferenceCode;
    entry.m_iDivisionId = place.divisionCode;
    entry.m_iCityId = club.m_iCityId;
    entry.m_iArenaId = club.m_iArenaId;
    // Wins take 30 to 70 percent, ties 15 percent of the rest and losses what remains, so the
    // three add up to the games. With 80 games and a roll of 0.5: 40 wins, 6 ties, 34 losses, 86
    // points.
    const int wins = static_cast<int>(games * (0.3 + 0.4 * g_Random.NextReal()));
    const int ties = static_cast<int>((games - wins) * 0.15);
    entry.m_iRegulationWins = static_cast<uint16_t>(wins);
    entry.m_iTies = static_cast<uint16_t>(ties);
    entry.m_iRegulationLosses = static_cast<uint16_t>(games - wins - ties);
    entry.m_iPoints = static_cast<uint16_t>(2 * wins + ties);
    club.m_vHistory.append(entry);
}

// Writes a leading 1, then rules and drafts, both as a row count followed by the rows. A row takes
// 17 bytes: four 32-bit numbers and a bool of one byte, so the fifth value survives just as zero
// or not zero. PrepareGameStream has to come before the first write.
QByteArray SeasonRecordsBytes(const QList<std::array<int32_t, 5>>& rules,
                              const QList<std::array<int32_t, 5>>& drafts)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    PrepareGameStream(out);
    out << int32_t(1);
    for (const auto* rows : {&rules, &drafts})
    {
        out << int32_t(rows->size());
        for (const auto& row : *rows)
            out << row[0] << row[1] << row[2] << row[3] << bool(row[4] != 0);
    }
    return bytes;
}

QByteArray g_SeasonRecords;
} // namespace HistoricalWorldLocal

// Returns false when the world can't be begun or one of the two nations is absent. In the second
// case both leagues have already been added, so the world must not be used after a failure. Needs
// firstSeason no later than lastSeason, as both leagues take their rules from the first season's
// row.
bool BuildHistoricalWorld(const HistoricalWorldOptions& options)
{
    using namespace HistoricalWorldLocal;
    if (!BeginShippedWorld(options.seed, options.nameFolder))
        return false;

    CWorld& world = g_pSim->World();
    CLeague* major = MakeLeague("Dominion Hockey League", "DHL", 8, options.nameFolder);
    CLeague* rival = MakeLeague("Free Hockey Association", "FHA", 6, options.nameFolder);
    rival->m_bActive = false;
    rival->m_bFullyManaged = false;

    // The clubs: the first league's own in the order they join, then the rival's.
    CNation* states = NationByName(QStringLiteral("The United States"));
    CNation* canada = NationByName(QStringLiteral("Canada"));
    if (!states || !canada)
        return false;
    QStringList nicknames = CNamePool::ReadNickNames(options.nameFolder + QStringLiteral("/nick_names.txt"));
    // Shuffles from the end, swapping a name with one at or before its place, so the state of
    // g_Random settles which club gets which nickname.
    for (int i = nicknames.size() - 1; i > 0; --i)
        nicknames.swapItemsAt(i, static_cast<int>(g_Random.NextInt32() % uint32_t(i + 1)));
    int nextTown[2] = {0, 0};
    // The loop counter doubles as the club number used by FirstLeagueMembers and RivalMembers, so
    // these clubs must be the first teams in g_Teams, and their order here must hold.
    for (int c = 0; c < kNativeClubs + kRivalClubs; ++c)
    {
        // Clubs 0, 3, 6 and so on are Canadian. The two countries count their towns apart, and the
        // count wraps round to the first city once a list is used up.
        CNation* home = c % 3 == 0 ? canada : states;
        int& town = nextTown[home == canada ? 1 : 0];
        CCity* city = home->m_lCities.value(town++ % std::max<int>(1, home->m_lCities.size()));
        auto* team = new CTeam();
        team->m_iId = g_Teams.append(team);
        team->m_iSourceDatabaseId = team->m_iId;
        team->m_sName = city->m_sName;
        team->m_sNickname = nicknames.value(c % std::max<int>(1, nicknames.size()));
        // The league as it stands at the end: the rival's first four clubs belong to the first
        // league here, even though their history entries before 1979 name the rival.
        team->m_iLeagueId = c < kNativeClubs + kJoining ? 0 : 1;
        team->m_iCityId = city->m_iId;
        team->m_iBasisAttendance = 12000;
        team->m_iBudget = major->m_aiContractBasis[0] * 8;
        team->GenerateAbbreviation();
        auto* arena = new CArena();
        arena->m_iId = static_cast<uint16_t>(g_Arenas.append(arena));
        arena->m_sName = QStringLiteral("%1 %2").arg(city->m_sName, c % 2 ? QStringLiteral("Arena")
                                                                          : QStringLiteral("Gardens"));
        arena->m_iCapacity = 9000 + 350 * (c % 20);
        arena->m_iQuality = static_cast<uint16_t>(2 + c % 4);
        team->m_iArenaId = arena->m_iId;
    }

    // Playoffs of the eras and the rules of every season.
    CTournament* early =
        MakePlayoffs(QStringLiteral("Dominion Cup Playoffs"), 0, CTournament::RoundSemifinals, 4);
    CTournament* middle =
        MakePlayoffs(QStringLiteral("Dominion Cup Playoffs"), 0, CTournament::RoundQuarterfinals, 8);
    CTournament* modern =
        MakePlayoffs(QStringLiteral("Dominion Cup Playoffs"), 0, CTournament::RoundOfSixteen, 16);
    CTournament* rivalCup =
        MakePlayoffs(QStringLiteral("Association Trophy Playoffs"), 1, CTournament::RoundQuarterfinals, 8);
    QList<std::array<int32_t, 5>> rulesRows;
    QList<std::array<int32_t, 5>> draftRows;
    for (int season = options.firstSeason; season <= options.lastSeason; ++season)
    {
        // Four clubs qualify up to 1966, eight from 1967 to 1978 and sixteen from 1979, when the
        // rival's clubs have joined.
        CTournament* cup = season < 1967 ? early : season < 1979 ? middle : modern;
        rulesRows.append({MakeSeasonRules(season, false, cup->m_iId)->m_iId, season, 0, -1, 0});
        if (season >= kRivalFrom && season <= kRivalTo)
            rulesRows.append({MakeSeasonRules(season, true, rivalCup->m_iId)->m_iId, season, 1, -1, 0});
    }
    major->m_iRulesId = static_cast<uint16_t>(rulesRows.first()[0]);
    rival->m_iRulesId = major->m_iRulesId;

    // A draft a year from 1963, the rival's own while it plays, and the
    // expansion drafts of the growing years.
    const auto makeDraft = [&](const QString& name, int year, int league, bool expansion)
    {
        auto* draft = new CDraft();
        draft->m_iId = g_Drafts.append(draft);
        draft->m_strName = name;
        draft->m_usYear = static_cast<uint16_t>(year);
        draft->m_usRounds = static_cast<uint16_t>(year < 1980 ? 10 : 7);
        draft->m_dateDraft = QDate(year, 6, 20);
        draft->m_bExpansionDraft = expansion;
        if (expansion)
            draft->m_iExpansionLeagueId = league;
        draftRows.append({draft->m_iId, year, league, -1, expansion ? 1 : 0});
    };
    // Starts at 1963 whatever the first season is, and makes nothing when the last season lies
    // before it. The amateur draft comes first in a year, so the first row, used below as the
    // league's draft, is the one of 1963.
    for (int year = 1963; year <= options.lastSeason; ++year)
    {
        makeDraft(QStringLiteral("DHL Amateur Draft"), year, 0, false);
        // Drafts are dated in June and seasons start in October, so the rival, which begins in
        // 1972, has its first draft in 1973.
        if (year > kRivalFrom && year <= kRivalTo)
            makeDraft(QStringLiteral("FHA Amateur Draft"), year, 1, false);
        if (std::find(std::begin(kExpansionYears), std::end(kExpansionYears), year) !=
            std::end(kExpansionYears))
            makeDraft(QStringLiteral("DHL Expansion Draft"), year, 0, true);
    }
    if (!draftRows.isEmpty())
        major->m_iDraftOneId = draftRows.first()[0];

    // The seasons, one after another: rosters are kept full, players come and
    // go, and everyone on a roster gets his regular-season line.
    QList<Career> careers;
    // Club -> players, walked in club order: the players of clubs that fold
    // join the free agents in that order, and the next seasons sign from it.
    QMap<int, QList<int>> rosters;
    QList<int> freeAgents;
    // Adds up to 20, and the fill scales it by rosterSize / 20, rounding down per position: a size
    // of 25 gives 2, 3, 3, 5, 5 and 5, which is 23 players. The order must match the position
    // numbers of CPlayer.
    const int kPositionsNeeded[] = {2, 3, 3, 4, 4, 4}; // G, LD, RD, LW, C, RW
    for (int season = options.firstSeason; season <= options.lastSeason; ++season)
    {
        world.m_iSeasonYear = season;
        world.SetCurrentDate(season, 10, 1);
        // The first league fills up before the rival, club by club, so it has the first pick of
        // the free agents.
        for (int league = 0; league < 2; ++league)
        {
            const QList<int> members = league == 0 ? FirstLeagueMembers(season) : RivalMembers(season);
            if (members.isEmpty())
                continue;
            const Era& era = league == 0 ? EraOf(season) : kRivalEra;
            const QList<Placement> places =
                ArchiveStructure(league == 0 ? *major : *rival, era, season, members.size());
            const int games = league == 0 ? GamesPerSeason(season) : 78;
            for (int m = 0; m < members.size(); ++m)
            {
                const int clubId = members.at(m);
                CTeam* club = g_Teams.at(clubId);
                QList<int>& roster = rosters[clubId];
                // Retired players leave; now and then one moves on.
                for (int i = roster.size() - 1; i >= 0; --i)
                {
                    // The loop runs backwards because removeAt shifts the entries behind i. A
                    // retired player is simply dropped; the 5 percent who move on join the free
                    // agents and may be signed again this season, even by the same club.
                    const int id = roster.at(i);
                    if (careers.at(id).lastSeason < season)
                        roster.removeAt(i);
                    else if (g_Random.NextReal() < 0.05)
                    {
                        roster.removeAt(i);
                        freeAgents.append(id);
                    }
                }
                for (int pos = 0; pos < CPlayer::kPositions; ++pos)
                {
                    int have = 0;
                    for (const int id : roster)
                        have += g_Players.at(id)->m_iPosition == pos ? 1 : 0;
                    for (; have < kPositionsNeeded[pos] * options.rosterSize / 20; ++have)
                    {
                        int chosen = -1;
                        // Some players let go stay out of the leagues for a season or
                        // for good: a started world has free agents to sign.
                        const bool fromPool = g_Random.NextReal() < 0.6;
                        // Takes the first in the list who plays this position and has seasons
                        // left. Players whose career has ended stay in the list and are passed
                        // over.
                        for (int f = 0; fromPool && f < freeAgents.size(); ++f)
                        {
                            const int id = freeAgents.at(f);
                            if (careers.at(id).lastSeason >= season && g_Players.at(id)->m_iPosition == pos)
                            {
                                chosen = id;
                                freeAgents.removeAt(f);
                                break;
                            }
                        }
                        if (chosen < 0)
                        {
                            auto* p = new CPlayer();
                            p->m_iId = g_Players.append(p);
                            const uint16_t age = static_cast<uint16_t>(19 + g_Random.NextInt32() % 4);
                            p->GenerateProspect(clubId, age, pos);
                            Career career;
                            career.talent = g_Random.NextReal();
                            // 3 to 18 seasons, mostly by talent: talent 0.5 and a roll of 0.5 give
                            // 3 + 8 = 11, so a newcomer of 1950 has 1961 as his last season.
                            const int length =
                                3 + static_cast<int>(career.talent * 12 + g_Random.NextReal() * 4);
                            career.lastSeason = season + length;
                            const int entry = season - age + 17;
                            p->m_aCareerYears[0] = static_cast<uint16_t>(entry);
                            p->m_aCareerYears[1] = static_cast<uint16_t>(season + 3);
                            p->m_aCareerYears[2] = static_cast<uint16_t>(season + 6);
                            p->m_aCareerYears[3] = static_cast<uint16_t>(season + std::max(7, length - 3));
                            p->m_aCareerYears[4] = static_cast<uint16_t>(career.lastSeason);
                            // Must happen once for a player appended to g_Players and in the same
                            // order, as careers is indexed by player id.
                            careers.append(career);
                            chosen = p->m_iId;
                        }
                        roster.append(chosen);
                    }
                }
                // Runs after the fill, so this season's newcomers get a line as well.
                for (const int id : roster)
                    AddLine(*g_Players.at(id), careers.at(id), season, clubId, league, games);
                AddHistory(*club, season, league, places.at(m), games);
            }
        }
        // Clubs that folded after the season let their players go.
        for (auto it = rosters.begin(); it != rosters.end(); ++it)
        {
            // The rival's first four clubs pass from one league to the other in 1979 and so keep
            // their rosters. Clubs 36 and 37 play in 1973 but not in 1974, so their players go to
            // the free agents.
            const bool playsNext = FirstLeagueMembers(season + 1).contains(it.key()) ||
                                   RivalMembers(season + 1).contains(it.key());
            if (!playsNext &&
                (FirstLeagueMembers(season).contains(it.key()) || RivalMembers(season).contains(it.key())))
            {
                freeAgents += it.value();
                it.value().clear();
            }
        }
    }

    // The set keeps no contracts: a started game gives them anew.
    for (CPlayer* p : g_Players)
    {
        // Contracts, club ties and draft records go, while the season lines and career years stay
        // as the player's past.
        p->m_vContracts.clear();
        p->SetTeamId(-1);
        p->SetFranchiseTeamId(-1);
        p->m_lDraftRecords.clear();
        p->m_iDraftRecordCount = 0;
    }
    for (CTeam* club : g_Teams)
    {
        club->m_lPlayers.clear();
        club->m_bActive = club->m_iLeagueId == 0;
    }
    // Comes after the loops above, so that the indexes are rebuilt from the cleared team ids.
    CPlayer::RebuildTeamIndexes();
    // Each club of today's league has a manager and a coach.
    for (CTeam* club : g_Teams)
    {
        if (!club->m_bActive)
            continue;
        for (const int role : {int(CPersonnel::RoleGeneralManager), int(CPersonnel::RoleHeadCoach)})
            AppendNewStaff(role, club->m_iId);
    }
    // Has to follow the hiring above to take in the new staff.
    CPersonnel::RebuildStaffIndex();
    AdmitHockeyNations();
    world.m_iSeasonYear = options.lastSeason + 1;
    world.SetCurrentDate(options.lastSeason, 10, 1);
    // Takes the last person in the list; the floor of 0 covers an empty list.
    SetActingManager(static_cast<uint16_t>(std::max(0, g_Personnel.size() - 1)));
    g_SeasonRecords = SeasonRecordsBytes(rulesRows, draftRows);
    return true;
}

// Call after a successful BuildHistoricalWorld, since the season records come from that run. An
// empty result from ShippedSetFiles is passed on as it is, so that a failure there doesn't turn
// into a set holding one file.
QMap<QString, QByteArray> HistoricalSetFiles()
{
    QMap<QString, QByteArray> files = ShippedSetFiles();
    if (files.isEmpty())
        return files;
    files.remove(QStringLiteral("presets.txt"));
    files.insert(QStringLiteral("season_records.dat"), HistoricalWorldLocal::g_SeasonRecords);
    return files;
}
