// The fictional league's base world, the shape of its two leagues, their
// names and the amateur draft.
#include "core/sim/FictionalLeague.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/HistoricalGame.h"
#include "core/sim/QuickstartGame.h"
#include "core/team/CTeam.h"

#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "core/world/CWorld.h"
#include <algorithm>
#include <climits>
#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace FictionalLeagueLocal
{
// Gives the free functions here a tr that looks texts up in the StartFictionalDialog context. The
// QT_TRANSLATE_NOOP marks below name the same context, and a text marked under another one would
// not be found.
struct FictionalLeagueText
{
    Q_DECLARE_TR_FUNCTIONS(StartFictionalDialog)
};

// The values a league of each level starts with.
struct LeagueLevel
{
    const char* name;
    const char* abbreviation;
    uint16_t ticketPrice;
    double value;
    // One row for each area and one column for each level, rising from left to right. ShapeLeague
    // does not copy the table as a block: it asks AbilityIndex where each value belongs in the
    // league's flat array.
    uint16_t abilities[CLeague::AreaCount][CLeague::LevelCount];
    int contractBasis[4]; // maximum, good, average, minimum
};

// The texts are only marked for translation here, because a constexpr value is fixed before a
// translator can be installed. ShapeLeague translates them when it runs.
constexpr LeagueLevel kMajorLevel{QT_TRANSLATE_NOOP("StartFictionalDialog", "Major League"),
                                  QT_TRANSLATE_NOOP("StartFictionalDialog", "MAL"),
                                  57,
                                  1.0,
                                  {{575, 687, 750, 825},
                                   {575, 688, 750, 825},
                                   {575, 679, 750, 825},
                                   {575, 681, 750, 825},
                                   {575, 690, 775, 850}},
                                  {8500000, 3000000, 1100000, 525000}};
constexpr LeagueLevel kMinorLevel{QT_TRANSLATE_NOOP("StartFictionalDialog", "Minor League"),
                                  QT_TRANSLATE_NOOP("StartFictionalDialog", "MIL"),
                                  20,
                                  0.5,
                                  {{350, 450, 520, 575},
                                   {350, 450, 520, 575},
                                   {350, 425, 520, 575},
                                   {350, 425, 520, 575},
                                   {350, 425, 520, 575}},
                                  {100000, 75000, 50000, 25000}};

// Overwrites the base world's league in place, so the league keeps its id and the settings still
// find it. It has to run before NewPlayoffs, which builds its name from the abbreviation set here.
void ShapeLeague(CLeague& league, const LeagueLevel& level)
{
    league.SetName(FictionalLeagueText::tr(level.name));
    league.SetAbbreviation(FictionalLeagueText::tr(level.abbreviation));
    league.m_bActive = true;
    league.m_bFullyManaged = true;
    league.m_iAverageTicketPrice = level.ticketPrice;
    league.SetLeagueValue(level.value);
    for (int area = 0; area < CLeague::AreaCount; ++area)
        for (int l = 0; l < CLeague::LevelCount; ++l)
            league.m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::Area(area), CLeague::Level(l))] =
                level.abilities[area][l];
    for (int i = 0; i < 4; ++i)
        league.m_aiContractBasis[i] = level.contractBasis[i];
}

// Gives the league a rules record of its own instead of changing the one it had, which other
// leagues may share. The id is the position append returns, and g_Rules holds the record from then
// on.
CRules* NewRules(CLeague& league)
{
    auto* rules = new CRules();
    rules->SetId(g_Rules.append(rules));
    league.m_iRulesId = static_cast<uint16_t>(rules->GetId());
    return rules;
}

// Ties league and playoffs together from both ends: the competition carries the league's id, the
// rules carry the competition's. The name follows a fixed pattern, such as "MAL Playoffs", and
// ApplyFictionalNames looks for exactly that pattern to tell whether the name was changed since,
// so the two must be altered together.
int NewPlayoffs(const CLeague& league, CRules& rules)
{
    auto* playoffs = new CTournament();
    playoffs->SetId(g_Tournaments.append(playoffs));
    playoffs->SetName(QStringLiteral("%1 Playoffs").arg(league.GetAbbreviation()));
    playoffs->SetLeagueId(league.GetId());
    playoffs->m_iKind = CTournament::KindPlayoffs;
    playoffs->SetActive(true);
    playoffs->m_bPrePlayoffs = false;
    rules.m_iPlayoffs = playoffs->GetId();
    return playoffs->GetId();
}

// What the base club paid and was owed in its season so far: the new club has
// paid no one yet, so its payroll is its players' salaries.
void ClearSeasonMoney(CTeam& team)
{
    team.m_iSalarySpending = 0;
    team.m_iSalaryPaidToday = 0;
    team.m_dSalaryRemainder = 0;
    team.m_iStaffSalarySpending = 0;
    team.m_dStaffSalariesPaid = 0;
    team.m_iOtherStaffExpenses = 0;
    team.m_iTransferFeesPaid = 0;
    team.m_iTransferFeesReceived = 0;
    team.m_iOfferedSalaryTotal = 0;
    team.m_viCompensation.fill(0);
}

// The clubs of the new leagues: the base world's first sixty club records are
// used again in order, further clubs are new records.
class ClubMaker
{
public:
    ClubMaker(const FictionalWorldSettings& settings) : m_Settings(settings) {}

    // Makes the major clubs of a division first and then, with a minor league, as many minor clubs
    // in the same conference and division. The i-th minor club belongs to the i-th major club,
    // which is why the major ids are gathered before the second loop. A first group of five takes
    // records 0 to 4 for its major clubs and 5 to 9 for its minor ones.
    void MakeGroup(int size, int conference, int division)
    {
        QList<int> majors;
        for (int i = 0; i < size; ++i)
            majors.append(MakeClub(false, conference, division, -1)->m_iId);
        if (!m_Settings.minorLeagueFlag)
            return;
        for (int i = 0; i < size; ++i)
            MakeClub(true, conference, division, majors.at(i));
    }

private:
    // Hands out a record for the next club and sets its id to its position in g_Teams. With only
    // forty base clubs, the forty-first call appends a record at position 40 and lifts m_iReused
    // from 40 to 60. Without that jump the next call would find position 40 filled and hand out
    // the club just made a second time.
    CTeam* TakeRecord()
    {
        CTeam* team = nullptr;
        if (m_iReused < 60 && m_iReused < g_Teams.size())
        {
            team = g_Teams.at(m_iReused);
            team->m_iId = m_iReused++;
            // A new club of the new league: the base club's season so far and
            // its past are not its own.
            team->m_currentSeason.ClearCounters();
            team->m_vCompetitionRecords.clear();
            team->m_vHistory.clear();
            ClearSeasonMoney(*team);
        }
        else
        {
            team = new CTeam();
            team->m_iId = g_Teams.append(team);
            // Only the base world's own records count towards the sixty.
            m_iReused = std::max(m_iReused, 60);
        }
        return team;
    }

    // The parent is the major club's id for a minor club and is not used for a major one. Town and
    // nickname are picked first, then the record is taken and filled in. The record stays in
    // g_Teams, so the pointer returned is for reading it and not for deleting it.
    CTeam* MakeClub(bool minor, int conference, int division, int parent)
    {
        const CRegion* region = DATABASE::GetRegion(m_Settings.homeRegion);
        // Two clubs of the new leagues in one town, or with one nickname,
        // cannot be told apart in a table. A town already taken gives way to
        // the largest town of the region still free; it stays only when the
        // region has no other left to give.
        int cityId = region ? region->PickRandomCity() : -1;
        // Without a home region the draw is skipped and the id stays -1, so city is null. The club
        // then keeps the town name its record already has, and no town is marked as taken.
        const CCity* city = cityId >= 0 && cityId < g_Cities.size() ? DATABASE::GetCity(cityId) : nullptr;
        // The region needs no test of its own inside the loop: a city found here can only have
        // come from the region's draw.
        if (city && m_UsedTowns.contains(city->GetName()))
            for (int i = 0; i < g_Cities.size(); ++i)
            {
                const CCity* other = g_Cities.at(i);
                // While the chosen town is a taken one, the first free town replaces it whatever
                // its size; after that only a larger one does. With free towns of 20,000, 50,000
                // and 30,000 people in list order, the choice goes to the first, moves to the
                // second and stays there. Of two equally large towns the earlier one is kept.
                if (other && region->ContainsCity(other) && !m_UsedTowns.contains(other->GetName()) &&
                    (m_UsedTowns.contains(city->GetName()) || other->m_iPopulation > city->m_iPopulation))
                {
                    cityId = i;
                    city = other;
                }
            }
        QString nickname;
        // The number of draws is limited so that a short list of nicknames cannot keep the loop
        // running. After fifty repeats the last one drawn stands, although another club has it.
        // Without a helper the nickname stays empty.
        for (int attempt = 0; g_pHelper && attempt < kDistinctDraws; ++attempt)
        {
            nickname = g_pHelper->PickRandomNickName();
            if (!m_UsedNicknames.contains(nickname))
                break;
        }
        CTeam* team = TakeRecord();
        if (city)
        {
            team->m_sName = city->GetName();
            m_UsedTowns.insert(city->GetName());
        }
        team->m_sNickname = nickname;
        m_UsedNicknames.insert(nickname);
        team->GenerateAbbreviation();
        team->m_iLeagueId = minor ? m_Settings.minorLeague : m_Settings.majorLeague;
        team->m_iConferenceId = conference;
        team->m_iDivisionId = division;
        team->m_iCityId = cityId;
        team->SetMarketSize(minor ? 1 : 3);
        team->SetFanLoyalty(minor ? 2 : 3);
        team->m_iTicketPrice = minor ? 20 : 50;
        team->SetBudget(minor ? 25000000 : 80000000);
        // Minor clubs take the major clubs' television money only in the
        // structures with conferences and divisions.
        if (!minor || (m_Settings.conferences > 0 && m_Settings.divisions > 0))
        {
            team->m_iLocalTvMoney = 15000000;
            team->m_iLocalTvYears = 3;
            team->m_dNationalTvShare = 1.0;
        }
        // The link is made from the minor club's side: its first affiliate slot holds the id of
        // its major club.
        if (minor)
            team->m_aiAffiliates[0] = parent;
        team->m_bActive = true;
        return team;
    }

    static constexpr int kDistinctDraws = 50;
    // Held by reference, not copied: the settings must outlive the maker. MakeClubs meets this by
    // keeping the maker as a local of the call that was handed the settings.
    const FictionalWorldSettings& m_Settings;
    // The position of the next base record to use again. From 60 on, clubs get new records.
    int m_iReused = 0;
    QSet<QString> m_UsedTowns;
    QSet<QString> m_UsedNicknames;
};

// Writes one name into the same slot of both leagues, so a minor division is called what its major
// division is. The minor league is passed over when the world has none. Slot and number differ
// where there are conferences: the second division of the second conference sits in slot 5 and is
// called "Division 2".
void NameDivision(const FictionalWorldSettings& settings, int slot, int number)
{
    const QString name = QStringLiteral("Division %1").arg(number);
    for (const int index : {settings.majorLeague, settings.minorLeague})
        if (CLeague* league = index == settings.minorLeague && !settings.minorLeagueFlag
                                  ? nullptr
                                  : DATABASE::GetLeague(index))
            league->SetDivisionName(static_cast<uint16_t>(slot), name);
}

void NameConference(const FictionalWorldSettings& settings, int conference)
{
    const QString name = QStringLiteral("Conference %1").arg(conference + 1);
    for (const int index : {settings.majorLeague, settings.minorLeague})
        if (CLeague* league = index == settings.minorLeague && !settings.minorLeagueFlag
                                  ? nullptr
                                  : DATABASE::GetLeague(index))
            league->SetConferenceName(static_cast<uint16_t>(conference), name);
}

// Walks the four possible shapes of a league and reads divisionSizes to match. With divisions
// there is one size for each of them, counted on through the conferences. With conferences alone
// there is one for each conference, and with neither the single first entry is the whole league.
// Clubs outside a conference or division get -1 for it.
void MakeClubs(const FictionalWorldSettings& settings)
{
    ClubMaker maker(settings);
    const int conferences = settings.conferences;
    const int divisions = settings.divisions;
    // The value call gives 0 for a position past the end of the list, so a size that is not there
    // makes an empty group instead of an access out of range.
    const auto size = [&settings](int i) { return static_cast<int>(settings.divisionSizes.value(i)); };
    if (conferences > 0)
    {
        int nextSize = 0;
        for (int c = 0; c < conferences; ++c)
        {
            NameConference(settings, c);
            if (divisions > 0)
            {
                for (int d = 0; d < FictionalConferenceDivisions(settings, c); ++d)
                {
                    // Each conference owns a block of four division slots, so no conference may
                    // have more than four divisions. The sizes {4, 4, 5, 4, 5} with two
                    // conferences fill slots 0, 1 and 2 with the first three and slots 4 and 5
                    // with the last two, since nextSize runs on while the slots skip to the next
                    // block.
                    const int slot = 4 * c + d;
                    NameDivision(settings, slot, d + 1);
                    maker.MakeGroup(size(nextSize++), c, slot);
                }
            }
            else
                maker.MakeGroup(size(c), c, -1);
        }
    }
    else if (divisions > 0)
    {
        // Without conferences the divisions count from 0.
        for (int d = 0; d < divisions; ++d)
        {
            NameDivision(settings, d, d);
            maker.MakeGroup(size(d), -1, d);
        }
    }
    else
        maker.MakeGroup(size(0), -1, -1);
}

// The arena every club of a league plays in from the first season.
void AddArena(CTeam& team, bool minor)
{
    // The arena's name is built from the club's full name as it stands now, so the club has to be
    // named first. Renaming the club later leaves the arena's name as it was.
    auto* arena = new CArena();
    const int index = g_Arenas.append(arena);
    // Arenas are found by id as well as by position: the two agree.
    arena->SetId(static_cast<uint16_t>(index));
    arena->SetName(QStringLiteral("%1 Arena").arg(team.GetFullName(-1)));
    arena->m_iCapacity = minor ? 9000 : 18000;
    arena->m_iLuxuryBoxes = minor ? 20 : 75;
    arena->m_iQuality = minor ? 3 : 4;
    team.m_iArenaId = index;
}

// Takes a club out of its league but leaves the record in g_Teams. Ids are positions in that list,
// so removing the record would shift the clubs behind it, and ClubMaker needs these records to use
// again.
void DetachClub(CTeam& team)
{
    team.m_bActive = false;
    team.m_iLeagueId = -1;
    team.m_iConferenceId = -1;
    team.m_iDivisionId = -1;
    team.m_bNicknameFirst = false;
    team.ClearHistoricalNames();
    team.m_vHistory.clear();
}
} // namespace FictionalLeagueLocal

using namespace FictionalLeagueLocal;

// clang-format off
const QList<FictionalStructure>& FictionalStructures()
{
    // Built at the first call and kept for the rest of the run, so references to the list and its
    // rows stay valid. A row holds the label, the division sizes, the conferences, the divisions
    // and the games of each team. SelectFictionalStructure picks by position, so a row put in
    // between moves the number of every row after it.
    static const QList<FictionalStructure> rows = {
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "30 teams, 2 conferences, 6 divisions, 82 Games"),
         {5, 5, 5, 5, 5, 5}, 2, 6, 82},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "30 teams, 2 conferences, 4 divisions, 82 Games"),
         {8, 8, 7, 7}, 2, 4, 82},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "30 teams, 2 conferences, 4 divisions, 76 Games"),
         {5, 5, 5, 5, 5, 5}, 2, 6, 76},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "28 teams, 2 conferences, 4 divisions, 52 Games"),
         {7, 7, 7, 7}, 2, 4, 52},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "28 teams, 2 conferences, 6 divisions, 82 Games"),
         {5, 5, 5, 4, 4, 5}, 2, 6, 82},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "27 teams, 2 conferences, 6 divisions, 82 Games"),
         {5, 5, 4, 4, 4, 5}, 2, 6, 82},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "26 teams, 2 conferences, 4 divisions, 84 Games"),
         {7, 7, 6, 6}, 2, 4, 84},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "24 teams, 2 conferences, 4 divisions, 84 Games"),
         {6, 6, 6, 6}, 2, 4, 84},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "22 teams, 2 conferences, 4 divisions, 80 Games"),
         {5, 6, 5, 6}, 2, 4, 80},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "22 teams, 2 conferences, 4 divisions, 72 Games"),
         {6, 6, 5, 5}, 2, 4, 72},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "22 teams, 2 conferences, 5 divisions, 72 Games"),
         {4, 4, 5, 4, 5}, 2, 5, 72},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "21 teams, 2 conferences, 4 divisions, 80 Games"),
         {5, 5, 5, 6}, 2, 4, 80},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "20 teams, 2 conferences, 4 divisions, 68 Games"),
         {5, 5, 5, 5}, 2, 4, 68},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "18 teams, 2 conferences, 4 divisions, 80 Games"),
         {4, 5, 4, 5}, 2, 4, 80},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "18 teams, 0 conferences, 3 divisions, 68 Games"),
         {6, 6, 6}, 0, 3, 68},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "16 teams, 0 conferences, 0 divisions, 78 Games"),
         {8, 8}, 0, 2, 78},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "14 teams, 0 conferences, 3 divisions, 80 Games"),
         {5, 4, 5}, 0, 3, 80},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "14 teams, 0 conferences, 3 divisions, 78 Games"),
         {5, 4, 5}, 0, 3, 78},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "14 teams, 0 conferences, 0 divisions, 78 Games"),
         {14}, 0, 0, 78},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "14 teams, 0 conferences, 0 divisions, 60 Games"),
         {14}, 0, 0, 60},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "14 teams, 0 conferences, 0 divisions, 52 Games"),
         {14}, 0, 0, 52},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "14 teams, 0 conferences, 0 divisions, 26 Games"),
         {14}, 0, 0, 26},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "12 teams, 0 conferences, 2 divisions, 80 Games"),
         {6, 6}, 0, 2, 80},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "12 teams, 0 conferences, 2 divisions, 78 Games"),
         {6, 6}, 0, 2, 78},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "12 teams, 0 conferences, 0 divisions, 74 Games"),
         {12}, 0, 0, 74},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "12 teams, 0 conferences, 0 divisions, 55 Games"),
         {12}, 0, 0, 55},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "10 teams, 0 conferences, 0 divisions, 54 Games"),
         {10}, 0, 0, 54},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "10 teams, 0 conferences, 2 divisions, 52 Games"),
         {5, 5}, 0, 2, 52},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "10 teams, 0 conferences, 0 divisions, 45 Games"),
         {10}, 0, 0, 45},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "9 teams, 0 conferences, 0 divisions, 32 Games"),
         {9}, 0, 0, 32},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "8 teams, 0 conferences, 0 divisions, 78 Games"),
         {8}, 0, 0, 78},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "7 teams, 0 conferences, 0 divisions, 78 Games"),
         {7}, 0, 0, 78},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "6 teams, 0 conferences, 0 divisions, 70 Games"),
         {6}, 0, 0, 70},
        {QT_TRANSLATE_NOOP("StartFictionalDialog", "6 teams, 0 conferences, 0 divisions, 60 Games"),
         {6}, 0, 0, 60},
    };
    return rows;
}
// clang-format on

void SelectFictionalStructure(FictionalWorldSettings& settings, int row)
{
    // A row outside the table leaves the settings as they were, so an empty selection of -1 does
    // no harm.
    if (row < 0 || row >= FictionalStructures().size())
        return;
    const FictionalStructure& structure = FictionalStructures().at(row);
    settings.divisionSizes = structure.divisionSizes;
    settings.conferences = structure.conferences;
    settings.divisions = structure.divisions;
    settings.gamesPerTeam = structure.games;
}

// An uneven number of divisions gives the first conference the extra one: five divisions in two
// conferences make 3 and 2. Without conferences all divisions are returned, which also keeps the
// division below from dividing by zero. MakeClubs counts its slots by this result, so whoever
// shows or names divisions by conference has to ask here too.
int FictionalConferenceDivisions(const FictionalWorldSettings& settings, int conference)
{
    if (settings.conferences == 0)
        return settings.divisions;
    const int whole = settings.divisions / settings.conferences;
    const bool odd = settings.divisions % settings.conferences != 0;
    return conference == 0 && odd ? whole + 1 : whole;
}

// Turns the first two leagues of the base world into the new ones and makes their clubs. The
// leagues are looked up before anything is changed, so a false return leaves world and settings
// untouched. The ids of the rules, draft and playoffs made here are stored in the settings, where
// the other ApplyFictional functions find them; this one therefore runs first.
bool ApplyFictionalStructure(FictionalWorldSettings& settings)
{
    CLeague* major = DATABASE::GetLeague(settings.majorLeague);
    CLeague* minor = settings.minorLeagueFlag ? DATABASE::GetLeague(settings.minorLeague) : nullptr;
    if (!major || (settings.minorLeagueFlag && !minor))
    {
        LogLine(QStringLiteral("ApplyFictionalStructure - the base world lacks its two leagues"));
        return false;
    }
    // A base world with fewer nations or regions than the shipped one starts
    // the names page at its first nation and without a region.
    settings.homeRegion = g_Regions.size() > 1 ? 1 : -1;
    settings.homeNation = g_Nations.size() > 201 ? 201 : 0;

    ShapeLeague(*major, kMajorLevel);
    CRules* majorRules = NewRules(*major);
    settings.majorRules = majorRules->GetId();
    // The five values go into entries 3 to 7 of the contract settings, so entry 5 gets 27 and
    // entry 7 gets 4. The entries before them keep what a new rules record starts with.
    const uint16_t thresholds[] = {0, 0, 27, 7, 4};
    for (int i = 0; i < 5; ++i)
        majorRules->m_iContractSettings[3 + i] = thresholds[i];
    majorRules->m_bTransferPlayers = false;
    major->m_bRegionForeigners = true;

    // Reset first, so that the id from an earlier structure does not stay behind when the amateur
    // draft is switched off.
    settings.amateurDraft = -1;
    if (settings.amateurDraftFlag)
    {
        auto* draft = new CDraft();
        draft->m_iId = g_Drafts.append(draft);
        draft->SetName(QStringLiteral("Amateur Draft"));
        draft->m_usGoalieRounds = 0;
        draft->m_usSkaterRounds = 0;
        draft->m_usForwardRounds = 0;
        draft->m_usDefenceRounds = 0;
        major->m_iDraftOneId = draft->m_iId;
        settings.amateurDraft = draft->m_iId;
    }
    // Comes after ShapeLeague because the competition's name takes the league's new abbreviation,
    // and after NewRules because the rules store the competition's id.
    settings.majorPlayoffs = settings.playoffsFlag ? NewPlayoffs(*major, *majorRules) : -1;

    settings.minorPlayoffs = -1;
    if (minor)
    {
        ShapeLeague(*minor, kMinorLevel);
        CRules* minorRules = NewRules(*minor);
        settings.minorRules = minorRules->GetId();
        minorRules->SetRestrictedFreeAgents(false);
        minorRules->m_bTransferPlayers = false;
        minorRules->SetEntryLevelContracts(false);
        if (settings.playoffsFlag)
            settings.minorPlayoffs = NewPlayoffs(*minor, *minorRules);
    }
    else if (CLeague* unused = DATABASE::GetLeague(settings.minorLeague); unused && unused != major)
    {
        // Without a minor league the base world's second league has no clubs
        // and no season: it is neither offered nor played.
        unused->m_bActive = false;
        unused->m_bFullyManaged = false;
    }
    // Needs the home region set above, from which the towns are drawn.
    MakeClubs(settings);
    // Has to follow the last club made, since MakeClubs both adds team records and moves existing
    // ones to other leagues.
    CPlayer::RebuildTeamIndexes();
    return true;
}

// Builds one table from a town's full place name to its position in g_Cities, so that naming the
// clubs does not search the whole list for each of them. Where two towns share the same text the
// first one keeps it; without the contains test a later insert would replace it.
QHash<QString, int> CityPlaceIndex()
{
    QHash<QString, int> index;
    for (int i = 0; i < g_Cities.size(); ++i)
        if (const CCity* city = g_Cities.at(i))
        {
            const QString text = city->GetFullPlaceName();
            if (!index.contains(text))
                index.insert(text, i);
        }
    return index;
}

// The leagueId is 0 for the major and 1 for the minor league, not a position in g_Leagues, and
// other values are ignored. Each call makes a new arena for every active club of the league, so it
// belongs once in the making of a world, after the names are settled.
void ApplyFictionalNames(const FictionalWorldSettings& settings, int leagueId)
{
    if (leagueId < 0 || leagueId > 1)
        return;
    CLeague* league = DATABASE::GetLeague(leagueId == 0 ? settings.majorLeague : settings.minorLeague);
    if (!league)
        return;
    const FictionalWorldSettings::LeagueNames& names = settings.names[leagueId];
    league->SetNationId(static_cast<uint16_t>(names.nation));
    league->SetRegionId(names.region);
    // Put together before the abbreviation changes, because the old name is what marks the
    // playoffs as still unnamed. When "MAL" becomes "ABC", "MAL Playoffs" turns into "ABC
    // Playoffs", while a competition called "Spring Cup" stays as it is. An empty new abbreviation
    // leaves the name alone too.
    const QString oldPlayoffsName = QStringLiteral("%1 Playoffs").arg(league->GetAbbreviation());
    league->SetName(names.name);
    league->SetAbbreviation(names.abbreviation);
    // The playoffs the structure made carry the league's name: they follow
    // its new one, unless they were named otherwise since.
    const int playoffsId = leagueId == 0 ? settings.majorPlayoffs : settings.minorPlayoffs;
    if (CTournament* playoffs = DATABASE::GetTournament(playoffsId);
        playoffs && playoffs->GetName() == oldPlayoffsName && !names.abbreviation.isEmpty())
        playoffs->SetName(QStringLiteral("%1 Playoffs").arg(names.abbreviation));
    for (auto it = names.conferenceNames.constBegin(); it != names.conferenceNames.constEnd(); ++it)
        league->SetConferenceName(static_cast<uint16_t>(it.key()), it.value());
    // The key is the division's slot, not its running number: with conferences, the first division
    // of the second conference has key 4.
    for (auto it = names.divisionNames.constBegin(); it != names.divisionNames.constEnd(); ++it)
        league->SetDivisionName(static_cast<uint16_t>(it.key()), it.value());

    const QHash<QString, int> places = CityPlaceIndex();
    for (const FictionalWorldSettings::TeamNames& entry : names.teams)
    {
        CTeam* team = DATABASE::GetTeam(entry.team);
        if (!team)
            continue;
        team->m_sName = entry.name;
        team->m_sNickname = entry.nickname;
        team->SetAbbreviation(entry.abbreviation);
        // The club plays its first season under the abbreviation it was given.
        team->m_sSeasonAbbreviation = entry.abbreviation;
        // A text that fits no known town leaves the club in the town it was given when it was
        // made.
        const auto place = places.constFind(entry.city);
        if (place != places.constEnd())
            team->m_iCityId = place.value();
    }

    const bool minor = leagueId == 1;
    // Goes through all active clubs of the league and not only the entries above, so a club
    // without an entry gets an arena as well. It stands after the naming because AddArena reads
    // the names.
    for (CTeam* team : g_Teams)
        if (team && team->m_bActive && team->GetLeagueId() == league->GetId())
            AddArena(*team, minor);
}

// Works on the rules that ApplyFictionalStructure made and returns without a change when league or
// rules are not there. The averages for goals, assists and penalties are written to the league and
// to its rules, so that both hold the same numbers.
void ApplyFictionalLeagueSettings(const FictionalWorldSettings& settings, int leagueId)
{
    if (leagueId < 0 || leagueId > 1)
        return;
    CLeague* league = DATABASE::GetLeague(leagueId == 0 ? settings.majorLeague : settings.minorLeague);
    CRules* rules = DATABASE::GetRules(leagueId == 0 ? settings.majorRules : settings.minorRules);
    if (!league || !rules)
        return;
    const FictionalWorldSettings::LeagueSettings& values = settings.leagueSettings[leagueId];
    league->m_iTradeFrequency = values.tradeFrequency;
    // The contract basis runs from the maximum down: star, good, average, poor.
    for (int i = 0; i < 4; ++i)
        league->m_aiContractBasis[i] = values.salaries[i];
    // No level may pay more than the one above it. Going upwards from 1 compares each level with a
    // value already corrected: 5, 6, 1 and 2 million become 5, 5, 1 and 1 million.
    for (int i = 1; i < 4; ++i)
        league->m_aiContractBasis[i] =
            std::min(league->m_aiContractBasis[i], league->m_aiContractBasis[i - 1]);
    rules->m_dGoalsPerGame = values.goalsPerGame;
    league->SetGoalsPerGame(values.goalsPerGame);
    rules->m_dAssistsPerGoal = values.assistsPerGoal;
    league->SetAssistsPerGoal(values.assistsPerGoal);
    rules->m_dPenaltiesPerGame = values.penaltiesPerGame;
    league->SetPenaltiesPerGame(values.penaltiesPerGame);
    rules->SetRegularSeasonGames(values.gamesPerTeam);
    league->m_iGamesVsDivision = values.gamesInDivision;
    league->m_iGamesVsConference = values.gamesInConference;
    league->m_dMaxGamesPerWeek = values.gamesPerWeek;
}

// Without an amateur draft there is no record to fill and the call does nothing, so the caller
// need not ask first.
void ApplyFictionalDraft(const FictionalWorldSettings& settings)
{
    CDraft* draft = DATABASE::GetDraft(settings.amateurDraft);
    if (!draft)
        return;
    const FictionalWorldSettings::DraftOptions& options = settings.draft;
    draft->SetName(options.name);
    draft->SetDate(QDate(settings.startYear, options.month, options.day));
    draft->SetRounds(options.rounds);
    draft->SetMinAgeOne(options.minAge);
    // Crossed ages are closed to a single one: from 20 to 18 is stored as from 20 to 20.
    // FictionalDraftRefusal reports the same case in words for a caller that asks before applying.
    draft->SetMaxAgeOne(std::max(options.maxAge, options.minAge));
    draft->SetOrderType(options.orderType);
}

// Fills the playoffs that NewPlayoffs made for this league. A league made without playoffs has
// none to fill, and the call ends quietly.
void ApplyFictionalPlayoffs(const FictionalWorldSettings& settings, int leagueId)
{
    if (leagueId < 0 || leagueId > 1)
        return;
    CTournament* playoffs =
        DATABASE::GetTournament(leagueId == 0 ? settings.majorPlayoffs : settings.minorPlayoffs);
    if (!playoffs)
        return;
    const FictionalWorldSettings::PlayoffsOptions& options = settings.playoffs[leagueId];
    playoffs->SetName(options.name);
    playoffs->SetRounds(options.startRound);
    for (int round = 0; round < 4; ++round)
    {
        playoffs->m_asRoundNames[round] = options.roundNames[round];
        playoffs->m_abTwoLegs[round] = options.twoLegTie[round];
        // A two-leg tie is two games with the goals added, kept as two wins needed.
        playoffs->m_aiSeriesLength[round] =
            options.twoLegTie[round] ? CTournament::SeriesBestOfThree : options.winsNeeded[round];
        playoffs->m_aiFixedArena[round] = options.fixedArena[round];
        playoffs->m_aiRestBeforeRound[round] = options.daysRestBefore[round];
        playoffs->m_aiDaysBetweenGames[round] = options.daysRestBetween[round];
    }
    playoffs->m_iParticipantsDivisionSeeding = options.divisionLeadersSeededParticipants;
    playoffs->m_iFixturesDivisionSeeding = options.divisionLeadersSeededMatchups;
    playoffs->m_iParticipantsConferenceSeeding = options.conferenceLeadersSeededParticipants;
    playoffs->m_iFixturesConferenceSeeding = options.conferenceLeadersSeededMatchups;
    playoffs->m_iParticipantsMode = options.participantsMode;
    playoffs->m_iFixturesMode = options.matchupsMode;
    playoffs->m_bKeepBracket = options.matchupsFromPreviousRound;
    playoffs->m_bDivisionBracket = options.preferDivisionalMatchups;
}

namespace FictionalLeagueLocal
{
// The lineup and the money limits the rules of a league put in line.
struct MoneyLimits
{
    // Held to the active roster; a 0 is passed on as it is.
    uint16_t dressed = 0;
    int minimumSalary = 0;
    qint64 leastCap = 0; // pays everyone dressed, and five more, the minimum
    // A positive cap below leastCap is raised to it. Zero or less is kept, and the checks here
    // then treat the league as having no cap.
    int cap = 0;
    int reachableFloor = -1; // -1: no limit
};

// A roster paid at the league's typical salaries (star, good, average, poor):
// one man in eight a star, a quarter good, a quarter poor, the rest average.
qint64 TypicalRosterPayroll(const int (&salaries)[4], int roster)
{
    // The shares are rounded down and the average group takes what is left over. A roster of 23
    // gives 2 stars, 5 good, 5 poor and 11 average players.
    const int stars = roster / 8;
    const int good = roster / 4;
    const int poor = roster / 4;
    const int average = std::max(0, roster - stars - good - poor);
    // At salaries of 8,500,000, 3,000,000, 1,100,000 and 525,000 that roster of 23 costs
    // 46,725,000. The head counts are widened to 64 bits before multiplying, since a large roster
    // at high salaries would not fit an int, and a negative salary counts as 0.
    return qint64(stars) * std::max(0, salaries[0]) + qint64(good) * std::max(0, salaries[1]) +
           qint64(average) * std::max(0, salaries[2]) + qint64(poor) * std::max(0, salaries[3]);
}

// Works out the limits without writing to the league or its rules. FictionalRulesRefusal and
// ApplyFictionalRules both go by this result, so the text that refuses a floor and the code that
// lowers it judge by the same numbers. The league is asked for its payroll estimate in the major
// league's case only.
MoneyLimits LimitsOf(const FictionalWorldSettings& settings, int leagueId, const CLeague& league)
{
    const FictionalWorldSettings::LeagueRules& r = settings.leagueRules[leagueId];
    MoneyLimits m;
    m.dressed =
        r.playersDressed != 0 && r.playersDressed > r.activeRoster ? r.activeRoster : r.playersDressed;
    // A negative minimum salary stands for "not set", and the poor level of the league's salaries
    // takes its place. A 0 is a value of its own and is kept.
    m.minimumSalary =
        std::max(0, r.minimumSalary >= 0 ? r.minimumSalary : settings.leagueSettings[leagueId].salaries[3]);
    // With 20 players dressed and a minimum of 525,000 this is 25 times 525,000, or 13,125,000. A
    // cap of 10,000,000 would be raised to that amount, while a cap of 0 stays 0.
    m.leastCap = qint64(m.dressed + 5) * m.minimumSalary;
    m.cap = r.salaryCap > 0 && r.salaryCap < m.leastCap
                ? static_cast<int>(std::min<qint64>(m.leastCap, INT_MAX))
                : r.salaryCap;
    // The major league's clubs start from free agents: no floor above what
    // most of them could pay for a roster of the best ones. Every club fills
    // its roster at the minimum salary at least, also where the free agents
    // are not made yet (the fictional players come with the new world).
    if (leagueId == 0)
    {
        const qint64 fullRoster = qint64(r.activeRoster) * m.minimumSalary;
        const qint64 best = static_cast<qint64>(std::trunc(league.EstimateTeamPayroll() * 0.9));
        // The free agents the new world makes ask the salaries the league
        // pays: a club signs a few stars, a quarter of good men, a quarter at
        // the poor level and the rest at the average, and most clubs come to
        // nine tenths of that.
        const qint64 typical =
            TypicalRosterPayroll(settings.leagueSettings[leagueId].salaries, r.activeRoster) * 9 / 10;
        // The most generous of the three estimates counts, so one that comes out low does not
        // press the limit down. For the roster of 23 above, nine tenths of the typical payroll is
        // 42,052,500, against 12,075,000 for everyone at the minimum. The sum is held to the range
        // of an int before the cast and then rounded as money.
        m.reachableFloor = HelperOrDefault().RoundMoney(
            static_cast<int>(std::min<qint64>(std::max({best, fullRoster, typical}), INT_MAX)), true);
    }
    return m;
}
} // namespace FictionalLeagueLocal

// Returns the text to show the player, or an empty string when nothing speaks against the salary
// floor. The first check that fails gives the answer. A floor of 0 or less means there is none and
// passes, and so does a league that does not exist, for which ApplyFictionalRules does nothing
// either.
QString FictionalRulesRefusal(const FictionalWorldSettings& settings, int leagueId)
{
    if (leagueId < 0 || leagueId > 1)
        return {};
    const CLeague* league = DATABASE::GetLeague(leagueId == 0 ? settings.majorLeague : settings.minorLeague);
    if (!league)
        return {};
    const int floor = settings.leagueRules[leagueId].salaryFloor;
    if (floor <= 0)
        return {};
    // The cap compared below is the one LimitsOf may have raised, so the message can name a higher
    // cap than the one that was entered.
    const MoneyLimits m = LimitsOf(settings, leagueId, *league);
    const CHelper& helper = HelperOrDefault();
    if (m.cap > 0 && floor > m.cap)
        return FictionalLeagueText::tr(
                   "The salary floor (%1) lies above the salary cap (%2). Lower the floor or raise the cap.")
            .arg(helper.GetMoneyText(floor), helper.GetMoneyText(m.cap));
    // With a cap of 60,000,000 and 13,125,000 needed for the minimum lineup, a floor of 46,875,000
    // is the highest that passes.
    if (m.cap > 0 && qint64(m.cap) - floor < m.leastCap)
        return FictionalLeagueText::tr(
                   "The salary floor (%1) must lie at least %2 below the salary cap (%3), so that a "
                   "club can dress a team at the minimum salary beside its stars.")
            .arg(helper.GetMoneyText(floor),
                 helper.GetMoneyText(static_cast<int>(std::min<qint64>(m.leastCap, INT_MAX))),
                 helper.GetMoneyText(m.cap));
    // Applies to the major league only, since LimitsOf leaves the reachable floor at -1 for the
    // other.
    if (m.reachableFloor >= 0 && floor > m.reachableFloor)
        return FictionalLeagueText::tr(
                   "The clubs start from free agents and could pay about %1 for their rosters: a "
                   "salary floor of %2 lies out of their reach.")
            .arg(helper.GetMoneyText(m.reachableFloor), helper.GetMoneyText(floor));
    return {};
}

// Equal ages pass: a draft for a single age group is allowed.
QString FictionalDraftRefusal(const FictionalWorldSettings::DraftOptions& draft)
{
    if (draft.minAge > draft.maxAge)
        return FictionalLeagueText::tr("The draft's minimum age (%1) lies above its maximum age (%2).")
            .arg(draft.minAge)
            .arg(draft.maxAge);
    return {};
}

// Copies the chosen rules into the league's records and then corrects combinations that do not fit
// together. The corrections at the end of each group read the stored values and not the settings,
// so each one sees what those before it changed. Their order therefore matters.
void ApplyFictionalRules(const FictionalWorldSettings& settings, int leagueId)
{
    if (leagueId < 0 || leagueId > 1)
        return;
    CLeague* league = DATABASE::GetLeague(leagueId == 0 ? settings.majorLeague : settings.minorLeague);
    CRules* rules = DATABASE::GetRules(leagueId == 0 ? settings.majorRules : settings.minorRules);
    if (!league || !rules)
        return;
    const FictionalWorldSettings::LeagueRules& r = settings.leagueRules[leagueId];
    const bool minor = leagueId == 1;
    // A day the month has in the season's second year.
    const int year = settings.startYear + 1;
    const auto deadline = [year](int month, int day)
    {
        // Builds the date from the first of the month, so that a day the month lacks falls back to
        // its last one: 31 February 2015 becomes 28 February 2015. A month of 0 counts as January
        // and a 13 as December.
        const QDate first(year, std::clamp(month, 1, 12), 1);
        return first.addDays(std::clamp(day, 1, first.daysInMonth()) - 1);
    };

    rules->m_bTrading = r.trading;
    rules->SetHasTradingDeadline(r.tradingDeadline);
    rules->SetTradingDeadlineDate(deadline(r.tradingDeadlineMonth, r.tradingDeadlineDay));
    rules->m_bTransferDeadline = r.transferDeadline;
    rules->m_dTransferDeadline = deadline(r.transferDeadlineMonth, r.transferDeadlineDay);
    rules->SetLeagueRights(r.leagueRights && !minor);

    rules->SetActiveRosterSize(r.activeRoster);
    const MoneyLimits limits = LimitsOf(settings, leagueId, *league);
    const uint16_t dressed = limits.dressed;
    rules->SetPlayersDressed(dressed);
    // The lineup a club dresses; as many defence pairs as the defencemen
    // fill, so a seventh defenceman is a spare rather than half a pair.
    const uint16_t defence = dressed >= 22 ? 7 : dressed >= 17 ? 6 : 4;
    // The three entries add up to a lineup that fits the number dressed: 22 or more give 2, 7 and
    // 13, 20 or 21 give 2, 6 and 12, 17 to 19 give 2, 6 and 9, and fewer give 2, 4 and 9.
    league->m_aiMinRoster[0] = 2;
    league->m_aiMinRoster[1] = defence;
    league->m_aiMinRoster[2] = dressed >= 22 ? 13 : dressed >= 20 ? 12 : 9;
    league->m_iDefencePairs = defence / 2;

    rules->SetContractMaximum(r.contractMaximum);
    rules->SetProtectedListSize(r.protectedList);
    rules->SetEligibleSkaters(r.eligibleSkaters);
    rules->SetEligibleGoalies(r.eligibleGoalies);
    rules->SetWaiverCounter(r.waiverCounter);
    rules->SetInjuryCounter(r.injuryCounter);
    const uint16_t foreign = minor ? 99 : r.maxForeignPlayers;
    rules->m_iMaxForeignPlayersRoster = foreign;
    rules->m_iMaxForeignPlayers = foreign;
    rules->m_iMinProspects = r.minProspects;
    rules->m_iProspectsAge = r.prospectsAge;
    rules->SetMinAge(r.minimumAge);
    rules->SetMaxAge(r.maximumAge);

    rules->SetEntryLevelContracts(r.entryLevelContracts);
    rules->SetEntryLevelMax(r.entryLevelMax);
    rules->m_iMinimumSalary = limits.minimumSalary;
    // The smallest cap pays everyone dressed, and five more, the minimum. The
    // page refuses a floor out of line (FictionalRulesRefusal); a caller that
    // did not ask still gets rules a club can meet.
    const qint64 leastCap = limits.leastCap;
    // Holds a 64-bit amount to the largest int before the cast, which would otherwise turn a
    // greater one into a different number.
    const auto money = [](qint64 v) { return static_cast<int>(std::min<qint64>(v, INT_MAX)); };
    rules->SetSalaryCap(limits.cap);
    rules->SetSalaryFloor(r.salaryFloor);
    // The floor is lowered in two steps, first to what the clubs can reach, then to keep leastCap
    // free below the cap. Take a floor of 55,000,000, a reach of 50,000,000, a cap of 60,000,000
    // and a leastCap of 13,125,000: it drops to 50,000,000 and then to 46,875,000. A floor or cap
    // of 0 skips the second step.
    if (limits.reachableFloor >= 0 && rules->m_iSalaryFloor > limits.reachableFloor)
        rules->SetSalaryFloor(limits.reachableFloor);
    if (rules->m_iSalaryFloor > 0 && rules->m_iSalaryCap > 0 &&
        qint64(rules->m_iSalaryCap) - rules->m_iSalaryFloor < leastCap)
        rules->SetSalaryFloor(money(std::max<qint64>(0, rules->m_iSalaryCap - leastCap)));

    rules->SetFreeAgency(r.freeAgents);
    rules->SetRestrictedFreeAgents(r.restrictedFreeAgents);
    rules->m_bMinorOption = r.minorOption;
    rules->m_iMinorOptionMaxAge = r.minorOptionMaxAge;
    rules->m_bBuyoutRegSeason = r.buyoutRegularSeason;
    // The stored flag after the playoffs reference: the two-week buy-out.
    rules->m_bSetting86 = r.twoWeekBuyout;
    rules->m_bUnconditionalWaivers = r.unconditionalWaivers;

    rules->SetPointsWin(r.pointsWin);
    rules->SetPointsWinOvertime(r.pointsWinOvertime);
    rules->SetPointsWinPenalties(r.pointsWinShootout);
    rules->SetPointsLossOvertime(r.pointsLossOvertime);
    rules->SetPointsLossPenalties(r.pointsLossShootout);
    rules->SetPointsDraw(r.pointsDraw);
    rules->SetOvertimeSkaters(r.overtimeSkaters);
    rules->SetOvertimeLength(r.overtimeLength);
    rules->SetPenaltyShots(r.penaltyShots);
    rules->SetSuddenDeath(r.suddenDeath);
    rules->m_bOvertimeDraw = r.overtimeDraw;
    rules->SetPeriodLengthPlayoffs(r.periodLengthPlayoffs);
    rules->SetOvertimeSkatersPlayoffs(r.overtimeSkatersPlayoffs);
    // A playoff game is never left a draw: its overtime lasts at least a minute.
    rules->SetOvertimeLengthPlayoffs(std::max<uint16_t>(1, r.overtimeLengthPlayoffs));
    rules->SetPenaltyShotsPlayoffs(r.penaltyShotsPlayoffs);
    rules->SetSuddenDeathPlayoffs(r.suddenDeathPlayoffs);

    // The limits nest: protected list, contract maximum, active roster; the
    // prospect age lies within the ages; 99 means no prospect age limit.
    if (rules->m_iPlayerProtectedList < rules->m_iContractMaximum)
        rules->SetProtectedListSize(rules->m_iContractMaximum);
    if (rules->m_iContractMaximum < rules->m_iActiveRoster)
        rules->SetContractMaximum(rules->m_iActiveRoster);
    // The maximum age decides when the two cross: 40 and 35 become 35 and 35.
    if (rules->m_iMinimumAge > rules->m_iMaximumAge)
        rules->SetMinAge(rules->m_iMaximumAge);
    // A prospect must be allowed to be at least a year above the minimum age: with a minimum of
    // 18, a prospect age of 16 becomes 19. The next check then brings it back to the maximum age
    // if it went past that.
    if (rules->m_iProspectsAge <= rules->m_iMinimumAge)
        rules->m_iProspectsAge = static_cast<uint16_t>(std::max(0, rules->m_iMinimumAge + 1));
    if (rules->m_iProspectsAge > rules->m_iMaximumAge)
        rules->m_iProspectsAge = static_cast<uint16_t>(std::max(0, rules->m_iMaximumAge));
    // A first contract must be able to pay the league's minimum salary, so its upper limit is
    // raised to it.
    if (rules->m_iEntryLevelMax < rules->m_iMinimumSalary)
        rules->SetEntryLevelMax(rules->m_iMinimumSalary);
    if (rules->m_iMinProspects > rules->m_iActiveRoster)
        rules->m_iMinProspects = rules->m_iActiveRoster;
    // This stands last for a reason: a 0 stored earlier would look like an age below the minimum
    // and be raised by the check above.
    if (rules->m_iProspectsAge == 99)
        rules->m_iProspectsAge = 0;
}

QString FictionalBaseSetFolder()
{
    return QuickstartGame::SetFolder(QStringLiteral("Majors.quick"));
}

// Loads the base set and strips it down to raw material for the new world: the first two leagues
// lose their names and clubs, those clubs' players become free, and staff, drafts and trades go.
// The version is checked before any record is read. The competitions put in setAside are no longer
// held by a list, so the caller owns them until the new world takes them over.
HistoricalImportResult ImportFictionalBaseSet(const QString& folder, QList<CTournament*>& setAside,
                                              const NewGameProgress& progress)
{
    setAside.clear();
    progress.Open(18);
    progress.Update(1, FictionalLeagueText::tr("Copy Files ..."));
    progress.Update(4, FictionalLeagueText::tr("Load Continents ..."));
    // An empty path or one that is no folder gets the same answer as a set of another version, so
    // the version check is only asked about a folder that exists.
    const HistoricalImportResult version = !folder.isEmpty() && QFileInfo(folder).isDir()
                                               ? CheckQuickstartSetVersion(folder)
                                               : HistoricalImportResult::WrongVersion;
    if (version != HistoricalImportResult::Loaded)
    {
        progress.Close();
        return version;
    }
    progress.Update(10, FictionalLeagueText::tr("Load Players ..."));
    QDate setDate;
    if (!ReadQuickstartSetRecords(folder, setDate))
    {
        progress.Close();
        return HistoricalImportResult::Damaged;
    }
    // The world opens on 15 August of the set's year, or of 2013 when the set gives no valid date.
    if (g_pSim)
        g_pSim->World().SetCurrentDate((setDate.isValid() ? setDate.year() : 2013), 8, 15);

    // The first two leagues wait for the wizard; the others play on in the
    // background.
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        CLeague* league = g_Leagues.at(i);
        league->m_lTradingBlock.clear();
        league->m_bFullyManaged = i < 2;
        if (i < 2)
        {
            // All slots are emptied, not just those in use: MakeClubs names only the slots of the
            // chosen structure, and the base set's names would stay in the rest.
            for (int c = 0; c < CLeague::kConferenceSlots; ++c)
                league->SetConferenceName(static_cast<uint16_t>(c), QString());
            for (int d = 0; d < CLeague::kDivisionSlots; ++d)
                league->SetDivisionName(static_cast<uint16_t>(d), QString());
            league->SetCupName(FictionalLeagueText::tr("League Cup"));
            league->m_viStructureHistory.clear();
            league->m_lConferenceNameTable.clear();
            league->m_iConferenceNameEntries = 0;
            league->m_lDivisionNameTable.clear();
            league->m_iDivisionNameEntries = 0;
            league->m_iDraftOneId = -1;
            league->m_iDraftTwoId = -1;
        }
        // Stands outside the branch above, so the background leagues lose their schedules as well.
        league->ClearSchedule();
    }
    progress.Update(9, FictionalLeagueText::tr("Load Teams ..."));
    QList<int> detached;
    for (CTeam* team : g_Teams)
    {
        // Clubs without a league, with the id -1, are detached along with those of leagues 0 and
        // 1. Clubs of later leagues stay where they are.
        if (team->m_iLeagueId >= -1 && team->m_iLeagueId <= 1)
        {
            detached.append(team->m_iId);
            DetachClub(*team);
        }
    }
    // A second pass is needed because a club may name an affiliate that stands later in the list.
    // Only once the first loop has finished does detached hold all the clubs that are gone.
    for (CTeam* team : g_Teams)
    {
        // The clubs of the background leagues keep their players; the world's
        // builder writes every club's roster again from its players.
        team->m_lPlayers.clear();
        team->m_lGoalieRoster.clear();
        team->m_lDefenceRoster.clear();
        team->m_lForwardRoster.clear();
        // A detached club loses both its affiliate slots, while a club that stays loses only a
        // slot that names a detached one.
        for (int slot = 0; slot < 2; ++slot)
            if (detached.contains(team->m_iId) || detached.contains(team->m_aiAffiliates[slot]))
                team->m_aiAffiliates[slot] = -1;
        team->ClearLines();
        // A new season: the background leagues' schedules go with the set's
        // season, and so do their standings. The staff the clubs named goes
        // too: the new world makes its own.
        team->m_currentSeason.ClearCounters();
        team->m_iGeneralManagerId = -1;
        team->m_iHeadCoachId = -1;
    }
    for (CPlayer* player : g_Players)
    {
        // One detached club out of the two is enough to clear both, so that no player stays half
        // tied to a club that has left its league.
        if (detached.contains(player->GetFranchiseTeamId()) || detached.contains(player->GetTeamId()))
        {
            player->SetFranchiseTeamId(-1);
            player->SetTeamId(-1);
        }
        for (const bool next : {false, true})
            if (CContract* contract = player->GetContract(next))
                if (detached.contains(contract->m_iContractTeamId))
                {
                    contract->m_iContractTeamId = -1;
                    contract->m_iStatus = CContract::StatusEnded;
                }
        // The new world's first season is the one the set played: its game
        // lines go with the season lines, or they would count twice.
        player->m_lSkaterSeasonLines.clear();
        player->m_lGoalieSeasonLines.clear();
        player->ReleaseGameEntries();
        player->ClearDraftRecords();
        // Sized to one entry for each league before the first two are cleared. Rights in the
        // background leagues are kept, and the second condition of the loop covers a set with
        // fewer than two leagues.
        player->m_vLeagueRights.resize(g_Leagues.size());
        for (int l = 0; l < 2 && l < player->m_vLeagueRights.size(); ++l)
            player->m_vLeagueRights[l] = -1;
    }
    progress.Update(11, FictionalLeagueText::tr("Load Rules ..."));
    // The new world makes its own staff, drafts and trades.
    g_Personnel.clear();
    g_HumanManagers.clear();
    g_Drafts.clear();
    g_TradeOffers.clear();
    progress.Update(13, FictionalLeagueText::tr("Load Playoffs ..."));
    RecordList<CTournament> kept;
    for (int i = 0; i < g_Tournaments.size(); ++i)
    {
        // Taking the record out of the list leaves a null in its place, so the clear below does
        // not delete what was set aside. Ids above 1 are released to setAside; the competitions
        // with lower ids are destroyed at the end of each round, when the unique_ptr goes.
        std::unique_ptr<CTournament> competition = g_Tournaments.exchange(i, nullptr);
        if (competition && competition->GetId() > 1)
            setAside.append(competition.release());
    }
    g_Tournaments.clear();
    // Follows the loops that moved clubs and players out of their teams, so the indexes are built
    // from the final state.
    CPlayer::RebuildTeamIndexes();
    QuickstartGame::ReadInjuryTypes();
    progress.Update(17, FictionalLeagueText::tr("Import Names ..."));
    progress.Close();
    return HistoricalImportResult::Loaded;
}

// Turns the prepared records into a game with a folder of its own. The name is checked and the
// folder created before the open database is replaced, so the first three failures leave that one
// in place. After that come the new database, the world, the pictures and the logos, each of which
// needs the step before it.
FictionalGameResult CreateFictionalGame(const QString& name, FictionalWorldSettings& settings,
                                        const NewGameProgress& progress)
{
    NewGameFolder folder;
    if (NewGameFolder::FolderName(name).isEmpty())
        return FictionalGameResult::InvalidName;
    if (!folder.Check(name))
        return FictionalGameResult::NameExists;
    if (!folder.Create(name))
        return FictionalGameResult::GameFolderFailed;

    // The count only sets the length of the progress bar: 60 active clubs in fully managed leagues
    // give 60 / 10 + 9, or 15 steps.
    int playable = 0;
    for (const CTeam* team : g_Teams)
    {
        const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());
        if (team->m_bActive && league && league->IsFullyManaged())
            ++playable;
    }
    progress.Open(playable / 10 + 9);
    delete g_pDatabase;
    g_pDatabase = new DATABASE(folder.Name());
    g_pDatabase->SetupGameFolder();
    g_pDatabase->SetGameOpen(true);
    NewGameFolder::NewTextEngine();

    // The function keeps a reference to progress. The settings belong to the caller and live on
    // after this call, so it is taken out again as soon as the world is made; otherwise it could
    // be called when progress is gone.
    settings.progress = [&progress](int step, const QString& text) { progress.Update(step, text); };
    CreateFictionalWorld(settings);
    // The set-aside competitions belong to the world now.
    settings.setAsideCompetitions.clear();
    settings.progress = nullptr;

    if (!folder.MakePictureFolders())
    {
        // A world without its picture folders cannot be played: it is closed
        // and its folder removed, so the player starts again from the menu.
        progress.Close();
        // The game is closed while its database still exists, the pointer is cleared so that
        // nobody reaches the deleted object, and the folder goes last, once the database no longer
        // works in it.
        g_pDatabase->CloseGame();
        delete g_pDatabase;
        g_pDatabase = nullptr;
        folder.Discard();
        return FictionalGameResult::GraphicsFolderFailed;
    }
    folder.CopySetPictures(FictionalBaseSetFolder(), progress);
    progress.Close();

    // Stored only after the last step that can fail, so that a discarded folder is not remembered
    // as the last game.
    if (g_pSettings)
        g_pSettings->SetLastGameName(folder.Name());
    // A logo is made only for a club that has none to load, and loaded again only when making it
    // succeeded. A club whose logo cannot be made goes without one, and the game is still created.
    for (CTeam* team : g_Teams)
        if (!team->LoadLogo() && g_pDatabase->CreateTeamLogo(team))
            team->LoadLogo();
    for (CLeague* league : g_Leagues)
    {
        // Passes over leagues that are not played, such as a second league switched off for want
        // of a minor league: they get neither a logo nor a season phase.
        if (!league->IsActive())
            continue;
        if (!league->LoadLogo() && g_pDatabase->CreateLeagueLogo(league))
            league->LoadLogo();
        league->SetSeasonPhase(CLeague::PhaseOffSeason);
    }
    // The last entry of g_Personnel is recorded as the manager. An empty list has no last
    // position, so kNoManager stands in for it.
    RecordKeysManager(g_Personnel.empty() ? CWorld::kNoManager
                                          : static_cast<uint16_t>(g_Personnel.size() - 1));
    return FictionalGameResult::Created;
}
