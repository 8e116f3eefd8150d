// The steps that make a historical game's world from the set, in the order
// CreateHistoricalGame takes them: the set's records enter the world and their
// references follow them, then the season's people, contracts, staff and
// calendar are set up.
#include "core/sim/HistoricalGameSteps.h"

#include "core/database/CArena.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/FictionalWorld.h"
#include "core/sim/HistoricalGame.h"
#include "core/sim/NewGameFolder.h"
#include "core/sortkeys/PersonSortKeys.h"
#include "core/sortkeys/RecordSortKeys.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace HistoricalGameStepsLocal
{
// Both bounds belong to the range, so 1972 and 1978 count as seasons of the second league while
// 1971 and 1979 do not.
constexpr int kSecondLeagueFrom = 1972;
constexpr int kSecondLeagueTo = 1978;
// Marks a conference or division slot that the season's structure row leaves unused. It is not a
// code to look a name up by.
constexpr uint16_t kEmptySlot = 9999;
constexpr int kNoClub = -1;

bool SecondLeagueSeason(int season)
{
    return season >= kSecondLeagueFrom && season <= kSecondLeagueTo;
}

// Renumbers a club reference through the club map; a club that did not enter
// the world becomes `unmatched`.
int MapClub(const QHash<int, int>& clubs, int value, int unmatched)
{
    // A negative number already means "no club" and passes through, so the fallback applies just
    // to real numbers that have no place in the world.
    if (value < 0)
        return value;
    // With a map holding 5 to 2, the value 5 becomes 2 and the value 7 becomes `unmatched`. The
    // result is a world number and must not go through the map again, since it would then be read
    // as a number of the set.
    return clubs.value(value, unmatched);
}

// The kept leagues keep their numbers; others name no league of the world.
int MapLeague(const QHash<int, int>& leagues, int value)
{
    if (value < 0)
        return value;
    // A number missing from the map comes back unchanged. In 1960 the map holds just league 0, and
    // a reference to league 1 stays 1.
    return leagues.value(value, value);
}

// Gives the league's conference and division slots the names they carried in the season.
// PlaceHistoricalClub finds a club's place by comparing these current names, so this has to be
// done before the clubs are placed.
void FillStructureNames(CLeague& league, int season)
{
    // The slots are emptied first, so that a slot the season does not use keeps no name from
    // another season. A season without a structure row ends with no names at all.
    for (int i = 0; i < CLeague::GetConferenceSlotCount(); ++i)
        league.SetConferenceName(static_cast<uint16_t>(i), QString());
    for (int i = 0; i < CLeague::GetDivisionSlotCount(); ++i)
        league.SetDivisionName(static_cast<uint16_t>(i), QString());
    // The history is one flat list cut into rows of kStructureColumns numbers. The division drops
    // an incomplete row at the end.
    const int rows = league.m_viStructureHistory.size() / CLeague::kStructureColumns;
    for (int row = 0; row < rows; ++row)
    {
        if (league.GetStructureHistory(row, 0) != season)
            continue;
        // Column 0 of a row is the season, the conference codes start at column 1 and the division
        // codes at column 9. Division slot 2, for example, is read from column 11.
        for (int i = 0; i < CLeague::GetConferenceSlotCount(); ++i)
            if (const uint16_t code = league.GetStructureHistory(row, 1 + i); code != kEmptySlot)
                league.SetConferenceName(static_cast<uint16_t>(i), league.GetPastConferenceName(code, 0));
        for (int j = 0; j < CLeague::GetDivisionSlotCount(); ++j)
            if (const uint16_t code = league.GetStructureHistory(row, 9 + j); code != kEmptySlot)
                league.SetDivisionName(static_cast<uint16_t>(j), league.GetPastDivisionName(code, 0));
        // The first row of the season decides; a later row for the same season is not read.
        return;
    }
}

// The first season of a regular-season line (kind 1, first line) with a club
// of the first two leagues; 2100 without one.
template <typename Lines> int FirstLeagueSeason(const Lines& lines, const RecordList<CTeam>& clubs)
{
    // The start value lies beyond the seasons of the set, so a player without a matching line
    // fails the "first season <= season" test in KeepPlayer without a special case.
    int first = 2100;
    for (const auto& line : lines)
    {
        // The line's club number is looked up in the list passed in, so lines and list must use
        // the same numbering. The league tested is the one the club record itself names, not one
        // stored with the line.
        const CTeam* club = clubs.at(line.m_iTeamId);
        if (!club || (club->GetLeagueId() != 0 && club->GetLeagueId() != 1))
            continue;
        if (line.m_iSequence == 1 && line.m_iKind == 1 && line.m_iSeason < first)
            first = line.m_iSeason;
    }
    return first;
}

// Decides whether a player enters the world. Without `rookiesAt17` he needs a skater or goalie
// line in the first two leagues by the season; with it, the first of his career years is enough.
// With career years 1965 to 1980 and a first league line in 1968, a start in 1966 takes him only
// when the option is on.
bool KeepPlayer(const CPlayer& p, int season, bool rookiesAt17, const RecordList<CTeam>& clubs)
{
    const int last = p.m_aCareerYears[4];
    if (rookiesAt17)
        return p.m_aCareerYears[0] <= season && last >= season;
    // The two line lists are tested one after the other, since a goalie may have no skater lines.
    // The last career year must reach the season in both cases.
    if (FirstLeagueSeason(p.m_lSkaterSeasonLines, clubs) <= season && last >= season)
        return true;
    return FirstLeagueSeason(p.m_lGoalieSeasonLines, clubs) <= season && last >= season;
}

// Only past regular seasons with games stay on a player's record, oldest first.
template <typename Lines> void CutCareer(Lines& lines, int season)
{
    std::vector<typename Lines::value_type> kept;
    // The bounds leave out the starting season itself: for a start in 1967 a line of 1966 stays
    // and one of 1967 goes, because that season is still to be played.
    for (const auto& line : lines)
        if (line.m_iSeason >= 1850 && line.m_iSeason < season && line.m_iSequence == 1 &&
            line.m_iGamesPlayed != 0)
            kept.push_back(line);
    // The sort is stable, so several lines of one season keep the order they had among themselves.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return CompareStatLineSeasonAsc(&a, &b); });
    lines.Assign(std::move(kept));
}

// Finds a nation's number by its English name, through the helper when there is one and otherwise
// by a search of the nation list. Callers must test for a negative result before they narrow it to
// an unsigned number.
int NationByName(const char* name)
{
    if (g_pHelper)
        return g_pHelper->FindNationByName(QString::fromLatin1(name));
    for (const CNation* nation : g_Nations)
        if (nation && nation->m_sName == QLatin1String(name))
            return nation->m_iId;
    return -1;
}

// Fills in a missing nation and, with it, a birth town. The club is looked up in the world, so the
// player's club number must already be a world number.
void CompleteOrigin(CPlayer& p)
{
    // A player with a nation is left alone, birth town included. This lets both GiveContracts and
    // ContractEveryPlayer call the step without drawing a second origin for him.
    if (p.m_iNationId != CPerson::kNoNation)
        return;
    const CTeam* club = DATABASE::GetTeam(p.GetTeamId());
    const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
    if (league && league->GetNationId() != CPerson::kNoNation)
        p.SetNationality(league->GetNationId());
    else
    {
        // One draw is compared with running totals, which gives shares of 40, 20, 15, 10, 5 and 10
        // percent in the order of the names. A draw of 0.8 passes 0.75 and stops below 0.85, so it
        // gives Sweden.
        const double r = g_Random.NextReal();
        const char* name = r < 0.4    ? "Canada"
                           : r < 0.6  ? "The United States"
                           : r < 0.75 ? "Russia"
                           : r < 0.85 ? "Sweden"
                           : r < 0.9  ? "Finland"
                                      : "Germany";
        const int nation = NationByName(name);
        // Tested before the cast below, which would turn -1 into the nation number 65535. The
        // player then stays without a nation and keeps his birth town.
        if (nation < 0)
            return;
        p.SetNationality(static_cast<uint16_t>(nation));
    }
    if (!g_pHelper)
        return;
    // The town is found in two draws, a state of the nation and then a city of that state. When no
    // state is found the birth town stays as it was.
    const int state = g_pHelper->PickRandomStateOfNation(p.m_iNationId);
    if (state >= 0)
        p.SetBirthCityId(g_pHelper->PickRandomCityOfState(state));
}

// Moves a date to another year on the same month and day. An invalid date is handed back as it is,
// so an unset date stays unset and AddEvent later passes over it.
QDate InYear(const QDate& date, int year)
{
    return date.isValid() ? QDate(year, date.month(), date.day()) : date;
}

// Puts an entry into the calendar when there is a database and the date is valid, which spares the
// callers a test of dates that a rules record or tournament may not have set.
void AddEvent(const QDate& date, int type, int owner, const QString& text)
{
    if (g_pDatabase && date.isValid())
        g_pDatabase->AddEvent(date, type, owner, text);
}
} // namespace HistoricalGameStepsLocal

void CompleteHistoricalOrigin(CPlayer& player)
{
    HistoricalGameStepsLocal::CompleteOrigin(player);
}

namespace HistoricalGameSteps
{
using namespace HistoricalGameStepsLocal;

void Reporter::Open(int max) const
{
    if (progress.open)
        progress.open(max);
}

void Reporter::Update(int step, const char* text) const
{
    // The texts are marked with QT_TRANSLATE_NOOP under the same context name where they are
    // passed in. Both places must name the same context, or the lookup finds no translation and
    // shows the English text.
    if (progress.update)
        progress.update(step, QCoreApplication::translate("StartHistoricalDialog", text));
    // The hook runs even when no update function is set, so a caller without a progress bar still
    // gets it.
    RunProgressHook();
}

void Reporter::Close() const
{
    if (progress.close)
        progress.close();
}

// The page's choices become the world's options.
void TakeOptions(const HistoricalGameOptions& options, HistoricalSet& set, int season)
{
    for (CLeague* league : set.leagues)
    {
        if (!league)
            continue;
        // Draft numbers read with the set are cleared first. With `draftRookies` off the league is
        // left with no draft, and FillCalendars then finds none to enter.
        league->m_iDraftTwoId = -1;
        league->m_iDraftOneId = -1;
        if (!options.draftRookies)
            continue;
        int best = -1;
        int bestYear = -1;
        // Takes the newest amateur draft of this league that is not later than the season and
        // whose record exists. With drafts of 1970, 1975 and 1979, a start in 1977 takes the one
        // of 1975; without a match the number stays -1.
        for (const HistoricalSet::SeasonRecord& row : set.drafts)
            if (!row.expansion && row.league == league->GetId() && row.season <= season &&
                row.season > bestYear && DATABASE::GetDraft(row.index))
            {
                best = row.index;
                bestYear = row.season;
            }
        league->m_iDraftOneId = best;
    }
    if (g_pSim)
    {
        CWorld& world = g_pSim->World();
        world.m_bRookiesAt17 = options.rookiesAt17;
        world.m_bDraftRookies = options.draftRookies;
        world.m_bExpandAutomatically = options.expandAutomatically;
        world.m_bHoldExpansionDraft = options.holdExpansionDraft;
        world.m_iHistoricalDevelopmentMode = static_cast<uint16_t>(options.developmentMode);
        // A provisional date, 7 October, under which the following steps run. SetFirstOfJuly
        // replaces it, and FillCalendars sets the day the game opens on.
        world.SetCurrentDate(season, 10, 7);
        world.m_iSeasonYear = season;
        world.m_iWorldKind = CWorld::kHistoricalWorld;
        world.m_bRetireInActualYear = options.retireInActualYear;
    }
}

// Arenas; the map takes the set's arena numbers to the world's.
QHash<int, int> TakeArenas(HistoricalSet& set)
{
    QHash<int, int> arenaMap;
    for (int i = 0; i < set.arenas.size(); ++i)
    {
        // The record is moved out and its slot left empty, so the numbers of the set's remaining
        // arenas do not shift while the loop runs.
        std::unique_ptr<CArena> arena = set.arenas.exchange(i, nullptr);
        if (!arena)
            continue;
        // The new number is the arena's place at the end of the world's list. If that list starts
        // empty and the set's slot 1 is empty, arenas 0 and 2 become 0 and 1, which is why clubs
        // need the map to find theirs.
        const int index = g_Arenas.size();
        arena->m_iId = static_cast<uint16_t>(index);
        g_Arenas.append(std::move(arena));
        arenaMap.insert(i, index);
    }
    return arenaMap;
}

// The first league always plays; the second only in its own years. The map
// holds the leagues that play.
QHash<int, int> TakeLeagues(HistoricalSet& set, int season)
{
    // The names are filled in before the clubs are taken, since TakeClubs places them by these
    // names.
    if (CLeague* first = set.leagues.at(0))
        FillStructureNames(*first, season);
    // Fixed numbers rest on the leagues landing in slots 0 and 1 of the world's list, so that list
    // must be empty when this step begins.
    QHash<int, int> leagueMap{{0, 0}};
    for (int l = 0; l < 2 && l < set.leagues.size(); ++l)
    {
        std::unique_ptr<CLeague> league = set.leagues.exchange(l, nullptr);
        if (!league)
            continue;
        CLeague* raw = league.get();
        raw->m_iId = g_Leagues.append(std::move(league));
    }
    // Outside its years the second league still enters the world, but inactive, unmanaged and
    // without an entry in the map. The later steps that test IsActive pass over it.
    if (CLeague* second = g_Leagues.at(1))
    {
        second->m_bActive = SecondLeagueSeason(season);
        second->m_bFullyManaged = second->m_bActive;
        if (second->m_bActive)
        {
            FillStructureNames(*second, season);
            leagueMap.insert(1, 1);
        }
    }
    return leagueMap;
}

// The players whose careers span the season; each with his club of it.
void TakePlayers(HistoricalSet& set, const HistoricalGameOptions& options, int season)
{
    for (int i = 0; i < set.players.size(); ++i)
    {
        CPlayer* p = set.players.at(i);
        // KeepPlayer reads the clubs of the set, so this step must run before TakeClubs empties
        // their slots. With the clubs gone no line would match a league, and without `rookiesAt17`
        // nobody would be kept.
        if (!p || !KeepPlayer(*p, season, options.rookiesAt17, set.clubs))
            continue;
        // Placing him reads his line of the starting season, which CutCareers later removes. The
        // club number he gets is still the set's and is renumbered in MapReferences.
        PlaceHistoricalPlayer(*p, season, set.clubs);
        // Ownership moves from the set to the world's list while the object stays where it is, so
        // `p` remains valid for the next line.
        std::unique_ptr<CPlayer> kept = set.players.exchange(i, nullptr);
        p->m_iId = g_Players.append(std::move(kept));
    }
}

// The clubs of the season, under that season's names; the map takes the set's
// club numbers to the world's.
QHash<int, int> TakeClubs(HistoricalSet& set, int season)
{
    QHash<int, int> clubMap;
    for (int i = 0; i < set.clubs.size(); ++i)
    {
        CTeam* club = set.clubs.at(i);
        const CTeamHistoryEntry* entry = club ? club->FindHistoryEntry(season) : nullptr;
        // The entry's own season is compared too, so a club is taken only with an entry of exactly
        // this season. Clubs left out stay in the set and out of the map.
        if (!entry || (entry->m_iLeagueId != 0 && entry->m_iLeagueId != 1) || entry->m_iSeason != season)
            continue;
        // The entry is copied because the club it came from is changed below, and the values must
        // not depend on the club's history staying as it is.
        const CTeamHistoryEntry e = *entry;
        std::unique_ptr<CTeam> kept = set.clubs.exchange(i, nullptr);
        CTeam* t = kept.get();
        t->m_iId = g_Teams.append(std::move(kept));
        t->SetAbbreviation(e.m_sAbbreviation);
        t->m_sSeasonAbbreviation = e.m_sAbbreviation;
        t->m_sName = e.m_sName;
        t->m_sNickname = e.m_sNickname;
        t->m_iLeagueId = e.m_iLeagueId;
        t->m_bActive = true;
        // An entry without a city or arena leaves the club's own in place. The arena number is
        // still one of the set's until MapReferences runs.
        if (e.m_iCityId >= 0)
            t->m_iCityId = e.m_iCityId;
        if (e.m_iArenaId >= 0)
            t->m_iArenaId = e.m_iArenaId;
        DetachHistoricalSetClub(*t);
        // Needs the league number assigned above and the league's names for the season, since it
        // looks for the place among the slots of that league.
        PlaceHistoricalClub(*t, e);
        clubMap.insert(i, t->m_iId);
    }
    return clubMap;
}

// References follow the records to their places in the world; the progress
// step reached is returned for the next step to go on from.
int MapReferences(const HistoricalSet& set, int season, const QHash<int, int>& arenaMap,
                  const QHash<int, int>& leagueMap, const QHash<int, int>& clubMap, const Reporter& report)
{
    // The bar has a step per hundred players plus a few fixed ones. With 2350 players the maximum
    // is 28: the fixed steps reach 3, the player loop adds 24, and CutCareers takes the last one.
    report.Open(g_Players.size() / 100 + 5);
    report.Update(1, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Create World"));
    // Competitions start without a league. PrepareSeasonLeagues gives one back to the playoffs and
    // pre-playoffs of the rules in use.
    for (CTournament* competition : g_Tournaments)
        if (competition)
            competition->SetLeagueId(-1);
    for (CTeam* club : g_Teams)
    {
        for (AffiliateSlot& affiliate : club->m_aiAffiliates)
            affiliate = MapClub(clubMap, affiliate, kNoClub);
        // Column 2 of both pick tables holds a club. Where that club did not enter the world, the
        // club owning the table takes its place, so the unsigned column does not receive -1.
        for (int row = 0; row < club->GetDraftPickTableSize(); ++row)
            club->SetDraftPicksDirect(
                row, 2, static_cast<uint16_t>(MapClub(clubMap, club->GetDraftPicks(row, 2), club->m_iId)));
        for (int row = 0; row < club->GetDraftTwoPickTableSize(); ++row)
            club->SetDaftPicksDirect(
                row, 2, static_cast<uint16_t>(MapClub(clubMap, club->GetDaftPicks(row, 2), club->m_iId)));
        if (club->m_iArenaId >= 0)
            club->m_iArenaId = arenaMap.value(club->m_iArenaId, club->m_iArenaId);
        club->m_iLeagueId = MapLeague(leagueMap, club->m_iLeagueId);
        for (CTeamHistoryEntry& entry : club->m_vHistory)
            entry.m_iLeagueId = MapLeague(leagueMap, entry.m_iLeagueId);
    }
    for (CLeague* league : g_Leagues)
    {
        if (!league->IsActive())
            continue;
        // Of several rules records for the league and season the one with the lowest index is
        // taken: rows with 12 and 9 give 9. When no record is found the league keeps the rules and
        // averages it came with.
        int rulesIndex = -1;
        for (const HistoricalSet::SeasonRecord& row : set.rules)
            if (row.season == season && MapLeague(leagueMap, row.league) == league->GetId() &&
                (rulesIndex < 0 || row.index < rulesIndex))
                rulesIndex = row.index;
        CRules* rules = DATABASE::GetRules(rulesIndex);
        if (!rules)
            continue;
        league->m_iRulesId = static_cast<uint16_t>(rulesIndex);
        // The league carries its own copies of the scoring averages, so they have to follow the
        // newly chosen rules.
        league->SetGoalsPerGame(rules->GetGoalsPerGame());
        league->SetPenaltiesPerGame(rules->GetPenaltiesPerGame());
        league->SetAssistsPerGoal(rules->GetAssistsPerGoal());
        league->SetEngineFactor(rules->m_dEngineFactor);
    }
    report.Update(3, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Create World"));
    int step = 3;
    for (int i = 0; i < g_Players.size(); ++i)
    {
        CPlayer* p = g_Players.at(i);
        if (i % 100 == 0)
            report.Update(++step, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Create World"));
        p->m_iTeamId = MapClub(clubMap, p->m_iTeamId, kNoClub);
        p->m_iFranchiseTeamId = MapClub(clubMap, p->m_iFranchiseTeamId, kNoClub);
        p->m_iFavouriteTeamId = MapClub(clubMap, p->m_iFavouriteTeamId, kNoClub);
        p->m_iDislikedTeamId = MapClub(clubMap, p->m_iDislikedTeamId, kNoClub);
        // Draft records lie in one flat list of kDraftRecordSize numbers each, with clubs in
        // columns 4 and 6. The bounds test below covers a list that ends inside a record.
        for (int row = 0; row < p->GetDraftEntryCount(); ++row)
            for (const int column : {4, 6})
            {
                const int at = row * CPlayer::kDraftRecordSize + column;
                if (at < p->m_lDraftRecords.size())
                    p->m_lDraftRecords[at] = MapClub(clubMap, p->m_lDraftRecords.at(at), kNoClub);
            }
        // Lines of clubs that did not enter the world stay on the player's record. Their club
        // becomes -1, which the cast stores as 65535.
        for (CSkaterSeasonLine& line : p->m_lSkaterSeasonLines.Edit())
            line.m_iTeamId = static_cast<uint16_t>(MapClub(clubMap, line.m_iTeamId, kNoClub));
        for (CGoalieSeasonLine& line : p->m_lGoalieSeasonLines.Edit())
            line.m_iTeamId = static_cast<uint16_t>(MapClub(clubMap, line.m_iTeamId, kNoClub));
        // Contracts name their club separately from the player's franchise club, so both have to
        // be renumbered for them to agree.
        for (CContract& contract : p->m_vContracts)
            contract.m_iContractTeamId = MapClub(clubMap, contract.m_iContractTeamId, kNoClub);
    }
    return step;
}

// Careers end with the season before.
void CutCareers(int season, int step, const Reporter& report)
{
    for (CPlayer* p : g_Players)
    {
        // TakePlayers has used the starting season's lines by now; cutting them earlier would
        // leave KeepPlayer and PlaceHistoricalPlayer without the season they look for.
        CutCareer(p->m_lSkaterSeasonLines, season);
        CutCareer(p->m_lGoalieSeasonLines, season);
    }
    report.Update(++step, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Create World"));
}

// The season's leagues: schedules, games per club, playoffs.
void PrepareSeasonLeagues(int season)
{
    for (CLeague* league : g_Leagues)
    {
        if (!league->IsActive())
            continue;
        MoveHistoricalSeasonEnd(*league, season);
        league->BuildSchedule(false, true);
        CRules* rules = DATABASE::GetRules(league->m_iRulesId);
        // One club stands for the whole league: its home and away games in the finished schedule
        // are counted and become the rules' number of regular-season games. A league without clubs
        // counts 0.
        const CTeam* firstClub = nullptr;
        for (const CTeam* club : g_Teams)
            if (club->GetLeagueId() == league->GetId())
            {
                firstClub = club;
                break;
            }
        int games = 0;
        for (int g = 0; firstClub && g < league->GetGameCount(); ++g)
        {
            const CGame* game = league->GetGame(g);
            if (game &&
                (game->GetHomeTeamId() == firstClub->m_iId || game->GetAwayTeamId() == firstClub->m_iId))
                ++games;
        }
        if (!rules)
            continue;
        rules->SetRegularSeasonGames(static_cast<uint16_t>(games));
        if (CTournament* playoffs = DATABASE::GetTournament(rules->m_iPlayoffs))
        {
            playoffs->SetLeagueId(league->GetId());
            // The playoffs are played in the calendar year after the season's start, so a season
            // of 1967 moves them to 1968. SetMinimumSalariesAndDates later sets the exact day from
            // the schedule.
            playoffs->SetStartDate(InYear(playoffs->GetStartDate(), season + 1));
            if (CTournament* pre = DATABASE::GetTournament(playoffs->m_iPrePlayoffsId))
            {
                pre->SetLeagueId(league->GetId());
                pre->SetStartDate(InYear(pre->GetStartDate(), season + 1));
            }
        }
        // Games take the arena of their home club. The clubs' arena numbers must be world numbers
        // by now, and a home club without an arena leaves the game as scheduled.
        for (CGame& game : league->m_vSchedule)
            if (const CTeam* home = DATABASE::GetTeam(game.GetHomeTeamId()); home && home->m_iArenaId >= 0)
                game.m_iArenaId = home->m_iArenaId;
    }
}

// The ability levels of the two historical major leagues.
void SetAbilityLevels()
{
    for (CLeague* league : g_Leagues)
    {
        // The league is recognised by its abbreviation, not by its slot, and a league with another
        // abbreviation keeps its levels.
        const QString abbreviation = league->GetAbbreviation();
        const bool first = abbreviation == QLatin1String("NHL");
        if (!first && abbreviation != QLatin1String("WHA"))
            continue;
        for (int area = 0; area < CLeague::AreaCount; ++area)
        {
            const bool goalie = area == CLeague::AreaGoalie;
            // The thresholds rise within each row: the first league has 500, 600, 800, 950, the
            // second 400, 600, 800, 950 for goalies and 375, 500, 650, 950 for the other areas.
            const uint16_t levels[4] = {static_cast<uint16_t>(first    ? 500
                                                              : goalie ? 400
                                                                       : 375),
                                        static_cast<uint16_t>(first || goalie ? 600 : 500),
                                        static_cast<uint16_t>(first || goalie ? 800 : 650), 950};
            // The levels lie in one flat list, area after area. LevelCount may not exceed the four
            // values above without adding to them.
            for (int l = 0; l < CLeague::LevelCount; ++l)
                league->m_aiAbilityLevels[area * CLeague::LevelCount + l] = levels[l];
        }
    }
}

// Ratings, rights and positions.
void RatePlayers(const Reporter& report)
{
    report.Close();
    report.Open(g_Players.size());
    CPlayer::RebuildTeamIndexes();
    for (int i = 0; i < g_Players.size(); ++i)
    {
        CPlayer* p = g_Players.at(i);
        // Rights read with the set are dropped, and a player whose club is in a league gets them
        // anew for that club. The others go on without a rights holder.
        p->ClearLeagueRights();
        const CTeam* club = DATABASE::GetTeam(p->GetTeamId());
        const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
        if (league)
            p->SetRightsHolder(league->GetId(), club->m_iId);
        if (p->m_iShoots == 0)
            p->m_iShoots = 1;
        // A player whose best position is not between goalie and right wing becomes a winger, left
        // or right with equal chance. The position value is set first so that GetBestPosition can
        // find it.
        const int best = p->GetBestPosition();
        if (best < CPlayer::PosGoalie || best > CPlayer::PosRightWing)
        {
            const double r = g_Random.NextReal();
            p->SetPositionValue(r <= 0.5 ? CPlayer::PosRightWing : CPlayer::PosLeftWing, 0, 20);
            p->m_iPosition = p->GetBestPosition();
        }
        report.Update(i, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Generate Attributes"));
        const double r = g_Random.NextReal();
        int q;
        // The first league draws from 4 to 10, the others and clubless players from 1 to 10. A
        // draw of 0.05 gives 4 in the first league and 1 elsewhere; from 0.4 upwards both scales
        // agree, so 0.7 gives 6 in either.
        if (club && club->GetLeagueId() == 0)
            q = r < 0.3 ? 4 : r < 0.6 ? 5 : r < 0.75 ? 6 : r < 0.85 ? 7 : r < 0.9 ? 8 : r < 0.95 ? 9 : 10;
        else
            q = r < 0.1    ? 1
                : r < 0.2  ? 2
                : r < 0.3  ? 3
                : r < 0.4  ? 4
                : r < 0.6  ? 5
                : r < 0.75 ? 6
                : r < 0.85 ? 7
                : r < 0.9  ? 8
                : r < 0.95 ? 9
                           : 10;
        // The drawn quality counts just for players without a template; the others are developed
        // by age. It is drawn for both kinds, so each player uses up the draw.
        if (p->m_iTemplateId < 0)
            p->GenerateByQuality(q, -1);
        else
            p->DevelopByAge(true);
        p->PickJuniorPreference();
        // The rating, ability and potential are worked out from the attributes made above, so they
        // must come after them.
        p->CalcOverallRating(true);
        p->CalcAbilityOrPotential(true, false);
        p->CalcAbilityOrPotential(false, false);
    }
}

// Contracts and origins.
void GiveContracts(const Reporter& report)
{
    report.Close();
    report.Open(g_Players.size());
    for (int i = 0; i < g_Players.size(); ++i)
    {
        CPlayer* p = g_Players.at(i);
        report.Update(i, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Create Contracts"));
        // Players without a franchise club are free agents and get no contract here, but they
        // still receive an origin and a reputation.
        if (p->GetFranchiseTeamId() >= 0)
            p->CreateNewContract(true, 0, false, false, false);
        CompleteOrigin(*p);
        p->UpdateReputation();
    }
}

// Minimum salaries, the drafts' and playoffs' dates, sudden death.
void SetMinimumSalariesAndDates(int season)
{
    for (CPlayer* p : g_Players)
    {
        // Looks at players who play for another club than the one holding their contract, or for
        // none. The minimum salary is that of the contract club's league.
        const CTeam* contractClub = DATABASE::GetTeam(p->GetFranchiseTeamId());
        if (p->m_bRetired || !contractClub || p->GetTeamId() == p->GetFranchiseTeamId())
            continue;
        const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(contractClub->GetLeagueId()));
        CContract* contract = p->GetContract();
        if (!rules || !contract || p->GetSalary(false, false) >= rules->GetMinSalary())
            continue;
        // The minimum replaces the salary in all remaining years. With a minimum of 10000, a
        // player on 7500 with three years left gets 10000 in years 0, 1 and 2.
        for (int year = 0; year < contract->GetRemainingYears(); ++year)
            contract->SetYearSalary(year, 0, rules->GetMinSalary());
    }
    for (CDraft* draft : g_Drafts)
        if (draft)
            draft->SetDateYMD(season, 7, 10);
    for (CLeague* league : g_Leagues)
    {
        CTournament* playoffs = league->IsActive() ? league->GetPlayoffs(false) : nullptr;
        if (!playoffs)
            continue;
        // Needs the schedule from PrepareSeasonLeagues. With the last game on 5 April and
        // pre-playoffs of 6 days, those start on 8 April and the playoffs on 14 April; without
        // pre-playoffs the playoffs start on 8 April.
        QDate d = league->GetLastGameDate().addDays(3);
        if (CTournament* pre = league->GetPlayoffs(true))
        {
            pre->SetStartDate(d);
            d = d.addDays(pre->GetLengthInDays());
        }
        playoffs->SetStartDate(d);
    }
    // This covers the rules records of the whole list, not just those of the starting season.
    for (CRules* rules : g_Rules)
        if (rules)
        {
            rules->m_bSuddenDeath = true;
            rules->m_bSuddenDeathPlayoffs = true;
        }
}

// Staff for every club, and a pool of staff looking for work.
void HireStaff(const Reporter& report)
{
    report.Close();
    report.Open(g_Teams.size());
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        CTeam* club = g_Teams.at(i);
        std::fill(club->m_viCompensation.begin(), club->m_viCompensation.end(), 0);
        report.Update(i, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Generate Team Staff"));
        const int nation = ClubHomeNation(*club);
        // Hires one person for a leading post and gives him the club's home nation when it is
        // known. Scouts and assistant coaches are hired without this.
        const auto head = [&](int role)
        {
            CPersonnel* staff = AppendNewStaff(role, club->m_iId);
            if (nation != CPerson::kNoNation)
                staff->SetNationality(static_cast<uint16_t>(nation));
            return staff;
        };
        // The posts are filled only where they are vacant, and the club must store the numbers of
        // its manager and head coach. The owner is linked by his own club number, so nothing is
        // written to the club for him.
        if (club->GetManagerIndex() == -1)
            club->m_iGeneralManagerId = head(CPersonnel::RoleGeneralManager)->m_iId;
        if (club->m_iHeadCoachId == -1)
            club->m_iHeadCoachId = head(CPersonnel::RoleHeadCoach)->m_iId;
        if (club->GetOwnerIndex() == -1)
            head(CPersonnel::RoleOwner);
        for (int s = 0; s < 4; ++s)
            AppendNewStaff(CPersonnel::RoleScout, club->m_iId);
        AppendNewStaff(CPersonnel::RoleAssistantCoach, club->m_iId);
    }
    // The club number -1 marks staff without a club. The pool comes to 90 people: 20 for each of
    // the three roles and 30 scouts.
    for (int round = 0; round < 20; ++round)
        for (const int role :
             {CPersonnel::RoleGeneralManager, CPersonnel::RoleHeadCoach, CPersonnel::RoleAssistantCoach})
            AppendNewStaff(role, -1);
    for (int s = 0; s < 30; ++s)
        AppendNewStaff(CPersonnel::RoleScout, -1);
}

// Training schedules for the head coaches.
void GiveTrainingSchedules(const Reporter& report)
{
    report.Close();
    report.Open(g_Personnel.size());
    for (int i = 0; i < g_Personnel.size(); ++i)
    {
        CPersonnel* staff = g_Personnel.at(i);
        report.Update(i, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Generate Team Staff"));
        if (staff->GetRole() == 0 || staff->GetRole() == CPersonnel::RoleHeadCoach)
            for (const StandardTrainingSchedule& s : StandardTrainingSchedules())
                staff->AddTrainingSchedule(QString::fromLatin1(s.name), s.weights[0], s.weights[1],
                                           s.weights[2], s.weights[3], s.weights[4], s.weights[5]);
    }
    // The index is rebuilt after HireStaff has added its people, since the steps that follow work
    // with the enlarged staff list.
    CPersonnel::RebuildStaffIndex();
}

// The leagues of the season stand in their off-season.
void OpenOffSeason()
{
    for (CLeague* league : g_Leagues)
    {
        if (!league->IsActive())
            continue;
        league->SetSeasonPhase(CLeague::PhaseOffSeason);
        for (CTeam* club : g_Teams)
            if (club->GetLeagueId() == league->GetId())
                club->ResetDraftPicks(true);
    }
}

// Staff contracts; the staff looking for work come from North America.
void SignStaff()
{
    for (CPersonnel* staff : g_Personnel)
    {
        const CTeam* club = DATABASE::GetTeam(staff->GetTeamId());
        if (!club)
        {
            staff->SetSalary(0);
            // Canada is drawn with a chance of 60 percent, the United States with 40. The nation
            // and birth city given when the person was made are replaced.
            const int nation = NationByName(g_Random.NextReal() >= 0.6 ? "The United States" : "Canada");
            if (nation >= 0)
                staff->SetNationality(static_cast<uint16_t>(nation));
            if (const CNation* n = DATABASE::GetNation(nation))
                staff->SetBirthCityId(n->PickRandomCity());
            continue;
        }
        staff->SetSalary(staff->GetSalaryDemand(DATABASE::GetLeague(club->GetLeagueId())));
        // The fraction is cut off before 2 is added, so a draw of 1.7 gives a contract of 3 years
        // and one of 3.2 gives 5.
        staff->m_iContractYears = static_cast<uint16_t>(2 + static_cast<int>(g_Random.NextRealUpTo(4.0)));
        staff->SetLastHistorySalary(staff->GetSalary());
    }
}

// The first of July, and when the free agents file.
void SetFirstOfJuly(int season, const Reporter& report)
{
    // The bar opened here is the one PrepareClubs counts on; ShortenSmallPlayoffs closes it. The
    // three steps have to stay in this order.
    report.Open(g_Teams.size());
    if (g_pSim)
        g_pSim->World().SetCurrentDate(season, 7, 1);
    // Free agents file on 30 June of the following year, at the end of the season being set up.
    // FillCalendars enters this date as an event.
    const QDate freeAgents(season + 1, 6, 30);
    if (CLeague* first = g_Leagues.at(0))
        first->SetFreeAgentsFileDate(freeAgents);
    if (CLeague* second = g_Leagues.at(1); second && SecondLeagueSeason(season))
        second->SetFreeAgentsFileDate(freeAgents);
}

// The computer's preparation of every club.
void PrepareClubs(const Reporter& report)
{
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        CTeam* club = g_Teams.at(i);
        report.Update(i, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Team KI"));
        const CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
        // Budget, strategy, training and captains are set for clubs of fully managed leagues. The
        // franchise roster below is filled for the others as well.
        if (league && league->IsFullyManaged())
        {
            club->SetupPayrollBudget();
            club->SetStrategy(1);
            club->PickTrainingFocusForAll(false);
            club->ChooseCaptains();
        }
        // Clubs are matched by the contract, not by where a player plays, so a man playing
        // elsewhere still joins the franchise roster of his contract club.
        for (CPlayer* p : g_Players)
            if (p->GetFranchiseTeamId() == club->m_iId)
                club->AddToFranchiseRoster(p);
    }
}

// Small leagues play shorter playoffs.
void ShortenSmallPlayoffs(const Reporter& report)
{
    report.Close();
    for (CLeague* league : g_Leagues)
        if (league)
            FitHistoricalPlayoffs(*league);
}

// A club's history ends with the season before.
void EndClubHistories(int season, const Reporter& report)
{
    report.Open(g_Teams.size());
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        CTeam* club = g_Teams.at(i);
        report.Update(i, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Team History"));
        // The starting season goes as well: for 1967 the entry of 1966 stays and that of 1967 is
        // removed. TakeClubs takes names and places from that entry, so this must come after it.
        club->m_vHistory.erase(std::remove_if(club->m_vHistory.begin(), club->m_vHistory.end(),
                                              [season](const CTeamHistoryEntry& e)
                                              { return e.m_iSeason >= season; }),
                               club->m_vHistory.end());
    }
    report.Close();
}

// The game opens.
void OpenGame(const QString& folderName)
{
    delete g_pTextEngine;
    g_pTextEngine = new TextEngine();
    // The game's own texts are loaded only when the folder list reaches the entry DMPT_CUST, which
    // keeps the load from using a folder that is not set.
    if (g_FolderList.size() > DMPT_CUST)
        g_pTextEngine->LoadGameTextFiles(g_pSettings ? g_pSettings->m_iLanguage : 0);
    // The manager's keys are recorded under the number of the last person in the staff list, so
    // nobody may be appended between him and this call.
    RecordKeysManager(static_cast<uint16_t>(g_Personnel.size() - 1));
    if (g_pSettings)
        g_pSettings->SetLastGameName(folderName);
    if (g_pSim)
        g_pSim->World().SetNewGameFlag(true);
    for (CTeam* club : g_Teams)
        club->LoadLogo();
    for (CLeague* league : g_Leagues)
        if (league->IsActive())
        {
            league->LoadLogo();
            league->CalculateValueLevels();
        }
}

// Every player under contract with the club he plays for.
void ContractEveryPlayer()
{
    for (CPlayer* p : g_Players)
    {
        if (p->GetFranchiseTeamId() < 0)
            continue;
        const CTeam* club = DATABASE::GetTeam(p->GetTeamId());
        const CTeam* contractClub = DATABASE::GetTeam(p->GetFranchiseTeamId());
        // A player without a club joins the one that holds his contract. If he plays for club 3
        // under contract with club 7, the contract moves to 3, unless 7 is among the affiliates of
        // 3.
        if (!club && contractClub)
            p->SetTeamId(contractClub->m_iId);
        else if (club && contractClub && club != contractClub &&
                 std::find(std::begin(club->m_aiAffiliates), std::end(club->m_aiAffiliates),
                           contractClub->m_iId) == std::end(club->m_aiAffiliates))
            p->SetFranchiseTeamId(club->m_iId);
        // The contract is made after the two clubs have been brought into line, so that it is
        // drawn up for the club settled above.
        p->CreateNewContract(true, 0, false, false, false);
    }
    // This second pass includes players without a contract, and it comes after the contracts
    // because the clubs may have changed above.
    for (CPlayer* p : g_Players)
    {
        CompleteOrigin(*p);
        p->UpdateReputation();
    }
}

// The season's calendar of every managed league.
void FillCalendars(int season)
{
    // Without a managed league that has games, the date stays where it is. With several such
    // leagues the last one in the list decides.
    QDate today = g_pSim ? g_pSim->World().GetDate() : QDate(season, 7, 1);
    for (CLeague* league : g_Leagues)
    {
        CRules* rules = DATABASE::GetRules(league->m_iRulesId);
        if (!league->IsActive() || !league->IsFullyManaged() || !rules)
            continue;
        const int owner = league->GetId();
        if (league->GetGameCount() > 0)
        {
            const QDate first = league->GetGameDate(0);
            AddEvent(first, CLeagueEvent::TypeRegularSeasonStart, owner,
                     QCoreApplication::translate("StartHistoricalDialog", "Regular Season Start"));
            AddEvent(first.addDays(-14), CLeagueEvent::TypePreseasonStart, owner,
                     QCoreApplication::translate("StartHistoricalDialog", "Preseason Start"));
            // The game opens three days before the preseason. A first game on 10 October puts the
            // preseason start on 26 September and today on 23 September.
            today = first.addDays(-17);
        }
        if (rules->HasTradingDeadline())
        {
            // The deadline lies in the second calendar year of the season, and the event below
            // must read the date after it has moved.
            rules->SetTradingDeadlineDate(InYear(rules->GetTradingDeadlineDate(), season + 1));
            AddEvent(rules->GetTradingDeadlineDate(), CLeagueEvent::TypeTradingDeadline, owner,
                     QCoreApplication::translate("StartHistoricalDialog", "Trading Deadline"));
        }
        if (rules->HasPlayoffs())
        {
            // The start dates come from SetMinimumSalariesAndDates, so that step must be done
            // before the calendar is filled.
            if (const CTournament* playoffs = league->GetPlayoffs(false))
                AddEvent(playoffs->GetStartDate(), CLeagueEvent::TypePlayoffsStart, owner, playoffs->m_sName);
            if (const CTournament* pre = league->GetPlayoffs(true))
                AddEvent(pre->GetStartDate(), CLeagueEvent::TypePrePlayoffsStart, owner, pre->m_sName);
        }
        AddEvent(league->m_dFreeAgentsFileDate, CLeagueEvent::TypeFreeAgentsFile, owner,
                 QCoreApplication::translate("StartHistoricalDialog", "Free Agents File"));
        // Both dates move whether or not the rules have restricted free agents; the event below
        // depends on that rule and uses the first date.
        rules->m_dOfferSheetsDate = InYear(rules->m_dOfferSheetsDate, season + 1);
        rules->m_dOfferSheetsDate2 = InYear(rules->m_dOfferSheetsDate2, season + 1);
        if (const CDraft* draft = DATABASE::GetDraft(league->GetDraftOneId()))
            AddEvent(draft->GetDate(), CLeagueEvent::TypeDraft, owner, draft->GetName());
        if (rules->HasRestrictedFreeAgents())
            AddEvent(rules->m_dOfferSheetsDate, CLeagueEvent::TypeOfferSheets, owner,
                     QCoreApplication::translate("StartHistoricalDialog", "Offer Sheets"));
    }
    if (g_pSim)
        g_pSim->World().SetCurrentDate(today);
}

// Jersey numbers, the veterans choosing first, the clubs' spares and a pool to sign from.
void CompleteRosters(int season)
{
    if (g_pSim)
        g_pSim->InitJerseyNumberLists();
    for (CTeam* club : g_Teams)
    {
        QList<CPlayer*> roster;
        for (CPlayer* p : g_Players)
            if (p->GetTeamId() == club->m_iId)
            {
                // The old numbers of the whole roster are cleared before the first new one is
                // given out, so that none of them stands in the way of a veteran's choice.
                p->SetJerseyNumber(0);
                roster.append(p);
            }
        // Oldest first decides who chooses first; players the comparison ranks equal keep the
        // order of the player list.
        std::stable_sort(roster.begin(), roster.end(), ComparePersonAgeDesc);
        for (CPlayer* p : roster)
            p->AssignJerseyNumber(true);
    }
    // Spares join the clubs here, so the roster counts and line-ups below have to come afterwards
    // to include them.
    CompleteHistoricalRosters(season);
    for (CTeam* club : g_Teams)
    {
        club->UpdateRosterCounts(false);
        const CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
        if (league && league->IsActive() && league->IsFullyManaged())
            club->AutoLineup();
    }
}

} // namespace HistoricalGameSteps
