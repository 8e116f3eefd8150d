// A new world from a read database: what the selected records still lack
// before the first day can be played.
#include "core/store/DatabaseStart.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/development/DevelopmentPasses.h"
#include "core/league/CAward.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/StaffStart.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>
#include <algorithm>

namespace DatabaseStartBuildLocal
{
// Gives these free functions a tr() without a QObject. The argument is the translation context:
// the texts are looked up under "StartGameDialog", so another name here would leave them
// untranslated.
struct StartBuildText
{
    Q_DECLARE_TR_FUNCTIONS(StartGameDialog)
};

// The calendar year the season is counted from. Deadlines and drafts are placed in the year after
// it, so a season of 2024 gives dates in 2025. Without a current world the year of the game date
// stands in.
int BuildSeasonYear()
{
    return CurrentWorld() ? CurrentWorld()->m_iSeasonYear : CPerson::Today().year();
}

// Null for a null team and for a league id that finds no league, so callers can chain it on a
// looked-up club and test only the result.
CLeague* BuildLeagueOf(const CTeam* team)
{
    return team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
}

bool BuildIsActiveTeam(const CTeam* team)
{
    return team && team->m_bActive;
}

// The link is read in one direction only: it asks whether `club` lists the organisation in its own
// affiliate slots, not whether the organisation lists `club`. Swapping the two arguments asks a
// different question.
bool BuildIsAffiliateOf(const CTeam& club, int org)
{
    return std::find(std::begin(club.m_aiAffiliates), std::end(club.m_aiAffiliates), org) !=
           std::end(club.m_aiAffiliates);
}

// An unset date stays unset instead of being moved into the year, so a rule without a deadline
// does not gain one.
QDate BuildSameDayInYear(const QDate& date, int year)
{
    return date.isValid() ? CRules::SameDayInYear(date, year) : date;
}

// Every day from a year before the league's season end up to the day before
// the game date.
template <class Day> void BuildForEachDaySinceLastSeason(const CLeague* league, const Day& day)
{
    if (!league)
        return;
    const QDate today = CPerson::Today();
    // With a season end of 30 June 2025 and a game date of 15 September 2024 this runs from 30
    // June to 14 September 2024. The validity check also ends the walk for a league without a
    // season end: an invalid QDate sorts before a real one and addDays leaves it invalid, so the
    // loop would never stop.
    for (QDate d = league->GetSeasonEndDate().addYears(-1); d.isValid() && d < today; d = d.addDays(1))
        day(d);
}

// One award as ProcessTeams hands it to a league: `name` becomes the award's name and `shortName`
// its description.
struct AwardRow
{
    uint16_t type;
    const char* name;
    const char* shortName;
    bool afterRegularSeason;
};
// Each league receives its own copy of the twelve rows. The type is stored explicitly and matches
// the row's position, and two rows, the playoff MVP and the GM award, are not marked as given
// after the regular season.
constexpr AwardRow kAwards[] = {
    {0, "MVP", "MVP", true},
    {1, "Playoff MVP", "Playoff MVP", false},
    {2, "Goalie of the Year", "Best Goalie", true},
    {3, "Defenceman of the Year", "Best Defender", true},
    {4, "Rookie of the Year", "Best Rookie", true},
    {5, "GM of the Year", "Best GM", false},
    {6, "Best Defensive Forward Award", "Best Def. Forward", true},
    {7, "Goal Scorer Award", "Most Goals", true},
    {8, "Points Award", "Most Points", true},
    {9, "Plus-Minus Award", "Highest Plus-Minus", true},
    {10, "Save Percentage Award", "Highest Save Pct.", true},
    {11, "Goals Against Award", "Least Goals Against", true},
};

// One scouting region to create. The initializer_list members only point at their elements; that
// works because the table is static and the arrays behind its braces live as long as it does. A
// row filled from local lists would dangle.
struct ScoutingRegion
{
    const char* name;
    // Names of regions the database already holds, compared letter for letter. A name that no
    // region bears adds nothing and raises no error.
    std::initializer_list<const char*> sources;
    // Three preference lists, which end up in m_lRegionsA, m_lRegionsB and m_lRegionsC in this
    // order. The numbers count from 1 and are turned into positions in g_Regions by
    // AddScoutingRegions.
    std::initializer_list<uint16_t> orders[3];
};
// The row order fixes the positions of the new regions in g_Regions and the order of
// ScoutingRegionNames. A row inserted in the middle shifts what the numbers in the preference
// lists point at, so those have to be renumbered with it.
const ScoutingRegion kScoutingRegions[] = {
    {"Ontario",
     {"CANADIAN PROVINCE: Ontario"},
     {{2, 7, 3, 1, 6, 5, 4, 8, 11, 9, 10, 12},
      {2, 6, 7, 8, 9, 11, 1, 3, 4, 5, 10, 7, 12},
      {2, 1, 3, 4, 6, 7, 5, 8, 9, 11, 10, 12}}},
    {"Western Canada",
     {"CANADIAN REGION: Western", "CANADIAN REGION: Territories"},
     {{1, 5, 6, 2, 7, 3, 4, 8, 11, 9, 10, 12},
      {1, 5, 6, 8, 9, 11, 2, 3, 4, 10, 7, 12},
      {1, 2, 3, 4, 6, 7, 5, 8, 9, 11, 10, 12}}},
    {"Quebec",
     {"CANADIAN PROVINCE: Qu\u00e9bec"},
     {{3, 2, 7, 1, 6, 5, 4, 8, 11, 9, 10, 12},
      {3, 4, 7, 6, 8, 9, 11, 1, 2, 1, 5, 10, 7, 12},
      {3, 4, 2, 1, 6, 7, 5, 8, 9, 11, 10, 12}}},
    {"Atlantic Canada",
     {"CANADIAN REGION: Maritimes"},
     {{4, 3, 7, 2, 6, 1, 5, 8, 11, 9, 10, 12},
      {4, 3, 7, 6, 8, 9, 11, 1, 2, 1, 5, 10, 7, 12},
      {4, 3, 2, 1, 6, 7, 5, 8, 9, 11, 10, 12}}},
    {"Eastern USA",
     {"New England US", "Southeast US", "Eastern US"},
     {{7, 6, 2, 5, 1, 3, 4, 8, 11, 9, 10, 12},
      {7, 6, 5, 2, 3, 4, 1, 8, 9, 11, 10, 12},
      {7, 1, 2, 3, 6, 4, 5, 8, 9, 11, 10, 12}}},
    {"Midwest USA",
     {"Midwest US"},
     {{6, 5, 7, 1, 2, 3, 4, 8, 11, 9, 10, 12},
      {6, 5, 7, 1, 2, 4, 3, 8, 9, 11, 10, 12},
      {6, 1, 2, 3, 5, 4, 7, 8, 9, 11, 10, 12}}},
    {"Western USA",
     {"Western US", "Central US", "Southwest US"},
     {{5, 6, 1, 7, 2, 3, 4, 8, 11, 9, 10, 12},
      {5, 6, 7, 1, 2, 4, 3, 8, 9, 11, 10, 12},
      {5, 1, 2, 3, 6, 4, 7, 8, 9, 11, 10, 12}}},
    {"Nordic Europe",
     {"Northern Europe"},
     {{8, 9, 10, 11, 2, 7, 1, 6, 5, 3, 4, 12},
      {8, 9, 10, 11, 12, 2, 1, 6, 7, 5, 3, 4},
      {8, 9, 11, 10, 2, 1, 6, 7, 5, 3, 4, 12}}},
    {"Former USSR",
     {"Former USSR"},
     {{11, 9, 8, 10, 2, 7, 1, 6, 5, 3, 4, 12},
      {11, 9, 8, 10, 2, 1, 7, 6, 5, 3, 4, 12},
      {11, 8, 9, 10, 2, 1, 7, 6, 5, 3, 4, 12}}},
    {"Centr. Europe",
     {"Central Europe"},
     {{9, 8, 11, 10, 2, 7, 1, 6, 5, 3, 4, 12},
      {9, 11, 10, 8, 12, 2, 1, 7, 6, 5, 3, 4},
      {9, 11, 8, 10, 2, 1, 7, 6, 5, 3, 4, 12}}},
    {"Western and Southern Europe",
     {"Western Europe", "Southeastern Europe"},
     {{10, 8, 9, 11, 2, 7, 1, 6, 5, 3, 4, 12},
      {10, 8, 9, 11, 12, 2, 1, 7, 6, 5, 3, 4},
      {10, 8, 9, 11, 2, 1, 7, 6, 5, 3, 4, 12}}},
    {"Rest of World",
     {"Non-European/NA IIHF Members"},
     {{12, 2, 8, 9, 11, 1, 7, 6, 5, 3, 10, 4},
      {12, 11, 9, 8, 10, 2, 1, 7, 6, 5, 3, 4},
      {12, 11, 9, 8, 10, 2, 1, 7, 6, 5, 3, 4}}},
};

// Calendar events of a league's season that only the new world files.
// A series between the league and its partner league, on each one's calendar.
constexpr int kEventPartnerSeries = CLeagueEvent::TypeRelegationStart;
constexpr int kEventPartnerSeriesAsPartner = CLeagueEvent::TypeRelegationUpStart;
// A competition that follows another of the league's competitions.
constexpr int kEventSecondStage = CLeagueEvent::TypePreRelegationStart;
// A cup of several leagues' competitions, and the league's second draft.
constexpr int kEventCup = CLeagueEvent::TypeInterleagueStart;
constexpr int kEventSecondDraft = CLeagueEvent::TypeSecondDraft;
// The competition kind of such a series.
constexpr uint16_t kPartnerSeriesKind = 1;

// Drops an event with an invalid date, or any event when no database is open, so callers may pass
// on a start date that was never set without checking it first.
void BuildAddEvent(const QDate& date, int type, int owner, const QString& text)
{
    if (g_pDatabase && date.isValid())
        g_pDatabase->AddEvent(date, type, owner, text);
}
} // namespace DatabaseStartBuildLocal

using namespace DatabaseStartBuildLocal;

const QStringList& DatabaseStart::ScoutingRegionNames()
{
    // Built once, on the first call, from the same table AddScoutingRegions uses, so names and
    // regions cannot drift apart. The returned reference stays valid for the program's life.
    static const QStringList names = []
    {
        QStringList list;
        for (const ScoutingRegion& region : kScoutingRegions)
            list << QString::fromUtf8(region.name);
        return list;
    }();
    return names;
}

// The order matters. The first step detaches players from vanished clubs and dates the rules,
// which contracts and calendar then read. The second opens the progress that ProcessTeams reports
// into and closes. Jerseys come after ProcessTeams because it can still add players to lesser
// leagues.
void DatabaseStart::BuildWorld(const CPersonnel* manager)
{
    SetUpLevelsAndRatings();
    SetUpContractsAndStaff();
    ProcessTeams(manager);
    AddScoutingRegions();
    // A historical start comes without built schedules, so there is no first game for the calendar
    // to hang its dates on.
    if (!Historical())
        FileCalendarEvents();
    NumberJerseys();
    // Runs last, once the steps that create or change contracts are done.
    if (Historical())
        for (CPlayer* player : g_Players)
            player->RemoveNextContract();
}

// Works from the players outwards: it detaches those of vanished clubs, completes league levels,
// rates each player against his league, then settles club homes, rules, affiliates and draft
// dates. League levels come before the players because FillMissingData is given the league.
void DatabaseStart::SetUpLevelsAndRatings()
{
    // Players of clubs that vanished belong to nobody.
    for (CPlayer* player : g_Players)
    {
        const CTeam* org = DATABASE::GetTeam(player->GetFranchiseTeamId());
        const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
        // One vanished club is enough to clear both ids, even if the other club is still active.
        // An id of -1 finds no team and does not count as vanished. A running contract of such a
        // player is ended later, in ProcessTeams, where he has no organisation.
        if ((org && !org->m_bActive) || (club && !club->m_bActive))
        {
            player->m_iFranchiseTeamId = -1;
            player->m_iTeamId = -1;
        }
    }
    // The loop wrote the ids straight into the fields, so the indexes by team are rebuilt before a
    // later step looks players up by club.
    CPlayer::RebuildTeamIndexes();

    // Defencemen the lines need, and the levels a database left at 0: those of
    // the strongest league less the league's distance to it.
    const CLeague* top = g_Leagues.at(0);
    for (CLeague* league : g_Leagues)
    {
        // Two defencemen to a pair: three pairs make 6, or 7 if the rules allow an active roster
        // of 23 or more. Two pairs make 4, and the roster size does not change that.
        uint16_t defencemen = static_cast<uint16_t>(2 * league->m_iDefencePairs);
        const CRules* rules = DATABASE::GetLeagueRules(league);
        if (defencemen == 6 && rules && rules->GetActiveRosterSize() >= 23)
            defencemen = 7;
        league->m_aiMinRoster[1] = defencemen;
        // Without a first league there is nothing to measure the missing levels against. The
        // defence minimum above is still set.
        if (!top)
            continue;
        // The levels lie in one flat array, area after area, while the gaps are kept once per
        // area, hence the division by LevelCount. Were LevelCount 3, index 7 would belong to area
        // 2. Only a level of exactly 0 counts as missing.
        for (int level = 0; level < CLeague::AreaCount * int(CLeague::LevelCount); ++level)
            if (league->m_aiAbilityLevels[level] == 0)
            {
                // A top level of 80 with a gap of 15 gives 65. A top level of 10 with the same gap
                // gives -5, which has to be raised to 0 before the cast, since an unsigned 16-bit
                // value would turn it into 65531.
                const int gap = league->m_aiLevelGaps[level / int(CLeague::LevelCount)];
                // A gap larger than the strongest league's level leaves the lowest level.
                league->m_aiAbilityLevels[level] =
                    static_cast<uint16_t>(std::max(0, top->m_aiAbilityLevels[level] - gap));
            }
    }

    OpenSteps(g_Players.size());
    for (int i = 0; i < g_Players.size(); ++i)
    {
        CPlayer* player = g_Players.at(i);
        Step(i, StartBuildText::tr("Generate Attributes"));
        const CLeague* league = BuildLeagueOf(DATABASE::GetTeam(player->GetTeamId()));
        // The league is null for a player without a club. Missing data is filled before the
        // position is chosen, and the position then decides which potentials are looked at below.
        player->FillMissingData(league, false);
        player->m_iPosition = player->GetBestPosition(true);
        // A historical start skips the rating template, the goalie adjustment and the look at the
        // potentials.
        if (!Historical())
        {
            player->ApplyRatingTemplate();
            DevelopmentPasses::SettleGoalieBlocking(*player);
            const auto raise = [](int& potential, int rating)
            {
                if (potential >= rating)
                    return;
                const int r = static_cast<int>(g_Random.NextRealUpTo(5.0) + 2.0);
                potential = rating + (rating / 100) * r;
            };
            if (player->m_iPosition == CPlayer::PosGoalie)
                raise(player->m_iGoaliePotential, player->GetGoalieRating());
            else
            {
                raise(player->m_iDefensivePotential, player->GetDefensiveRating());
                raise(player->m_iOffensivePotential, player->GetOffensiveRating());
            }
            // Follows the changes to ratings and potentials, so that the overall figure is worked
            // out from the final ones.
            player->CalcOverallRating(true);
        }
        player->PickJuniorPreference();
        player->CalcAbilityOrPotential(false, false);
        player->CalcAbilityOrPotential(true, false);
        // Both 99 and 0 are treated as not yet set; another value from the database is kept.
        if (player->m_iScoutingError == 99 || player->m_iScoutingError == 0)
        {
            // Players born after 1993, and everyone in a historical start, get no random error: 99
            // becomes 0 and 0 stays.
            if (player->GetBirthYear() > 1993 || Historical())
            {
                if (player->m_iScoutingError == 99)
                    player->m_iScoutingError = 0;
            }
            else
            {
                // The fraction is cut off and a coin toss picks the sign: a draw of 3.7 gives 3 or
                // -3. A draw below 1 leaves the error at 0.
                const int error = static_cast<int>(g_Random.NextRealUpTo(6.0));
                player->m_iScoutingError = g_Random.NextReal() < 0.5 ? -error : error;
            }
        }
    }
    m_Progress.Close();

    SetClubHomes();

    const int season = BuildSeasonYear();
    for (CRules* rules : g_Rules)
    {
        if (rules->HasWaivers())
        {
            // The switch and the rows belong together. Both lists are flat, laid out in rows of
            // three whose first number runs from 18 to 25, and they are appended, so rows a rules
            // record already has stay in front.
            rules->SetWaiverYears(true);
            rules->m_vWaiverYears +=
                {18, 5, 6, 19, 4, 5, 20, 3, 4, 21, 3, 4, 22, 3, 4, 23, 3, 3, 24, 2, 2, 25, 1, 1};
            rules->SetWaiverGames(true);
            rules->m_vWaiverGames += {18, 160, 80, 19, 160, 80, 20, 160, 80, 21, 80, 60,
                                      22, 70,  60, 23, 60,  60, 24, 60,  60, 25, 60, 60};
        }
        if (rules->HasEntryLevelContracts())
            for (uint16_t age = 18; age <= 23; ++age)
                rules->AddEntryLevelLength(age, 3);
        // Both deadlines belong to the second calendar year of the season: 3 March of whatever
        // year the database holds becomes 3 March 2025 in the season of 2024. FileCalendarEvents
        // files these dates later, so it depends on this step.
        rules->m_dTradingDeadline = BuildSameDayInYear(rules->m_dTradingDeadline, season + 1);
        rules->m_dTransferDeadline = BuildSameDayInYear(rules->m_dTransferDeadline, season + 1);
    }
    for (CLeague* league : g_Leagues)
    {
        league->CalculateValueLevels();
        if (CRules* rules = DATABASE::GetLeagueRules(league))
        {
            // Two dates counted back from the season's end: for 30 June they are 23 June here and
            // 16 June below. The calendar event for offer sheets uses the earlier one.
            rules->m_dOfferSheetsDate2 = league->GetSeasonEndDate().addDays(-7);
            rules->m_dOfferSheetsDate = league->GetSeasonEndDate().addDays(-14);
        }
    }
    // Affiliate slots that point at a vanished club are emptied before the juniors are sent out.
    // In the other order SendJuniorsToAffiliates could hand players to a club that is not in the
    // world.
    for (CTeam* team : g_Teams)
        for (AffiliateSlot& affiliate : team->m_aiAffiliates)
            if (const CTeam* other = DATABASE::GetTeam(affiliate); other && !other->m_bActive)
                affiliate = -1;
    SendJuniorsToAffiliates();
    for (CDraft* draft : g_Drafts)
        draft->m_dateDraft = BuildSameDayInYear(draft->m_dateDraft, season + 1);
}

// Writes each active club's nation and region in one of three ways, depending on its league. Clubs
// without a league and inactive clubs keep what they have.
void DatabaseStart::SetClubHomes()
{
    // The home nation and region the foreigner rules judge a club's players by.
    const bool britishRegion = DATABASE::FindRegionById(kBritishRegionId) != nullptr;
    for (CTeam* team : g_Teams)
    {
        const CLeague* league = BuildLeagueOf(team);
        if (!team->m_bActive || !league)
            continue;
        const QString& abbreviation = league->GetAbbreviation();
        if (abbreviation == QLatin1String("KHL"))
        {
            // A league across several nations: each club is at home in its own town's nation.
            const CCity* city = DATABASE::GetCity(team->m_iCityId);
            // The nation is reached from town to state to nation. If one link is missing the club
            // keeps the nation and region it had.
            const CState* state = city ? DATABASE::GetState(city->GetStateId()) : nullptr;
            if (state && DATABASE::GetNation(state->GetNationId()))
            {
                // Nation and region are set as a pair: with the region at -1 only the nation is
                // left to judge by.
                team->m_iNationRef = static_cast<uint16_t>(state->GetNationId());
                team->m_iRegionId = -1;
            }
        }
        else if (abbreviation == QLatin1String("EIHL"))
        {
            // The British Isles count as one home: judged by region, never by nation.
            team->m_iNationRef = CPerson::kNoNation;
            // The nation has been cleared by now, but the region is only taken over if the British
            // region exists in this database; otherwise the club keeps its own.
            if (britishRegion)
                team->m_iRegionId = league->GetRegionId();
        }
        else
        {
            team->m_iNationRef = league->GetNationId();
            team->m_iRegionId = league->GetRegionId();
        }
    }

    // The region the British league judges foreigners by also takes in the
    // nation the database keeps apart from it.
    CRegion* british = DATABASE::FindRegionById(kBritishRegionId);
    if (!british)
        return;
    for (CNation* nation : g_Nations)
        if (nation->m_iId == kBritishNationId)
        {
            // The search stops at the first nation with the id, so the region gains one nation at
            // most.
            british->AddNation(nation);
            break;
        }
}

void DatabaseStart::SendJuniorsToAffiliates()
{
    // The clubs of the youth league "DNL" hold the juniors of their parent
    // clubs: the first seven go to the first parent, the next seven to the
    // second, on a standard contract with the minor option.
    for (CTeam* team : g_Teams)
    {
        const CLeague* league = BuildLeagueOf(team);
        if (!team->m_bActive || !league || league->GetAbbreviation() != QLatin1String("DNL"))
            continue;
        // A slot whose club vanished has been set to -1 by the caller. The lookup below then finds
        // no first parent and the club is skipped, even if the second slot is filled.
        const int first = team->m_aiAffiliates[0];
        const int second = team->m_aiAffiliates[1];
        // Without a parent club the juniors have nowhere to go and stay.
        if (!DATABASE::GetTeam(first))
            continue;
        int moved = 0;
        for (CPlayer* player : g_Players)
        {
            if (player->GetFranchiseTeamId() != team->m_iId)
                continue;
            int parent;
            if (moved < kJuniorsPerAffiliate)
                parent = first;
            else if (second >= 0 && DATABASE::GetTeam(second) && moved < 2 * kJuniorsPerAffiliate)
                parent = second;
            else
                break;
            // Only the organisation is set here, and the junior goes on playing for the youth
            // club. As that club lists the parent among its affiliates, SetUpContractsAndStaff
            // does not take him for a loaned player and leaves him with the parent.
            player->SetFranchiseTeamId(parent);
            if (CContract* contract = player->GetContract())
            {
                contract->m_iKind = CContract::KindStandard;
                const int years = contract->GetRemainingYears();
                // Fills both salary columns for the years still to run; slots beyond them are not
                // touched.
                for (int slot = 0; slot < years; ++slot)
                {
                    contract->SetYearSalary(slot, 0, kJuniorAffiliateSalary);
                    contract->SetYearSalary(slot, 1, kJuniorAffiliateSalary);
                }
                contract->m_bMinorOption = true;
                ++moved;
            }
            else
                player->CreateNewContract(false, 1, false, false, false);
        }
    }
}

void DatabaseStart::RenounceRightsPastDraftAge(CPlayer& player)
{
    // A player too old for a league's draft can no longer be drafted into it:
    // nobody may claim his rights there.
    const QDate born = player.GetBirthDate();
    // The position in the rights list is the league's id in the world. An entry holds a club id,
    // -1 for nobody, or -2 for renounced.
    for (int k = 0; k < player.m_vLeagueRights.size(); ++k)
    {
        // Only open rights are examined. Rights a club holds, and those already renounced, stay as
        // they are.
        if (player.m_vLeagueRights.at(k) != -1)
            continue;
        const CLeague* league = DATABASE::GetLeague(k);
        const CDraft* draft = league ? DATABASE::GetDraft(league->GetDraftOneId()) : nullptr;
        if (!draft)
            continue;
        // The age is taken on the draft's cut-off day, not on the day of the draft. Born 1 October
        // 2005, with a draft in 2024 and a cut-off of 15 September: 2024 less 2005 is 19, the
        // birthday falls after the cut-off, so he counts as 18.
        int age = draft->GetDate().year() - born.year();
        if (draft->m_usCutOffMonth < born.month() ||
            (draft->m_usCutOffMonth == born.month() && draft->m_usCutOffDay < born.day()))
            --age;
        int maxAge;
        // The first group takes precedence: a player eligible in both is measured by its maximum
        // age. One who fits neither group is left alone, as no age limit applies to him here.
        if (draft->IsNationRegionEligible(&player, 1))
            maxAge = draft->GetMaxAgeOne();
        else if (draft->UsesSecondGroup() && draft->IsNationRegionEligible(&player, 2))
            maxAge = draft->GetMaxAgeTwo();
        else
            continue;
        // A negative maximum means no limit, and the maximum age itself still qualifies: with a
        // limit of 20, a player of 20 keeps his open rights and one of 21 loses them.
        if (maxAge >= 0 && maxAge < age)
            player.m_vLeagueRights[k] = -2;
    }
}

void DatabaseStart::DropDraftsOfVanishedClubs(CPlayer& player)
{
    // An id that finds no team, such as -1, is not vanished. Only a team that is found but has no
    // league or is inactive counts, so entries without a club survive.
    const auto vanished = [](int id)
    {
        const CTeam* team = DATABASE::GetTeam(id);
        return team && (team->GetLeagueId() == -1 || !team->m_bActive);
    };
    // The row advances only when nothing was removed, and the count is read again on each pass
    // because RemoveDraftRecord shortens the list.
    for (int row = 0; row < player.GetDraftEntryCount();)
    {
        // The entries lie end to end in one flat list of ints. Within an entry, offset 4 is the
        // drafting club and offset 6 the second club.
        const int base = row * CPlayer::kDraftRecordSize;
        if (vanished(player.m_lDraftRecords.at(base + 6)))
            player.m_lDraftRecords[base + 6] = -1;
        // The entry that moves into a removed one's place is examined as well.
        if (vanished(player.m_lDraftRecords.at(base + 4)))
            player.RemoveDraftRecord(row);
        else
            ++row;
    }
}

// Needs a contract to write on, so it comes after the contracts are created. It also reads the
// rights list, so it comes after RenounceRightsPastDraftAge: a renounced entry of -2 finds no club
// and is passed over.
void DatabaseStart::RecordHoldingClub(CPlayer& player)
{
    CContract* contract = player.GetContract();
    if (!contract)
        return;
    // A player who plays outside his organisation is held by that club...
    const CTeam* club = DATABASE::GetTeam(player.GetTeamId());
    // During the build SetUpContractsAndStaff has already given other loaned players to the club
    // they play for, so this case is left for players at clubs of its three junior leagues.
    if (player.GetFranchiseTeamId() >= 0 && club && club->m_iId != player.GetFranchiseTeamId() &&
        club->m_bActive && !BuildIsAffiliateOf(*club, player.GetFranchiseTeamId()))
    {
        const CLeague* league = BuildLeagueOf(club);
        contract->m_iClaimTeamId = club->m_iId;
        // A club without a league records 0. The search through the rights is skipped even then,
        // because playing for an outside club takes precedence.
        contract->m_usClaimValue = league ? league->m_iSigningSeasons : 0;
        return;
    }
    // ... otherwise by the first club holding his rights in a league that records it.
    for (int k = 0; k < player.m_vLeagueRights.size(); ++k)
    {
        const CLeague* league = DATABASE::GetLeague(k);
        const int holder = player.m_vLeagueRights.at(k);
        // Leagues are tried in the order of their ids, and one whose m_iSigningSeasons is 0 is
        // passed over even if a club holds the rights there.
        if (league && DATABASE::GetTeam(holder) && league->m_iSigningSeasons != 0)
        {
            contract->m_usClaimValue = league->m_iSigningSeasons;
            contract->m_iClaimTeamId = holder;
            return;
        }
    }
}

void DatabaseStart::CompleteOrigin(CPerson& person)
{
    // With a missing nation the sources are tried in turn and the first that applies ends the
    // search, even if it yields nothing. Inside this branch a birth town that was found is never
    // replaced.
    if (!DATABASE::GetNation(person.GetNationId()))
    {
        const CCity* city = DATABASE::GetCity(person.GetBirthCityId());
        const CTeam* team = DATABASE::GetTeam(person.GetTeamId());
        if (city)
        {
            // If the town's own nation is unknown as well, the person stays without one; the
            // club's league is not asked.
            if (DATABASE::GetNation(city->GetNationId()))
                person.SetNationality(static_cast<uint16_t>(city->GetNationId()));
        }
        else if (person.GetTeamId() < 0)
        {
            for (const CRegion* region : g_Regions)
                if (region->GetName() == QLatin1String(kNorthAmericaRegion))
                {
                    // The town is drawn first and the nation read from it, so the two agree. If
                    // the region is missing or the draw finds no town, the person stays as he is.
                    const int birthCity = region->PickRandomCity();
                    if (const CCity* born = DATABASE::GetCity(birthCity))
                    {
                        person.SetBirthCityId(birthCity);
                        if (DATABASE::GetNation(born->GetNationId()))
                            person.SetNationality(static_cast<uint16_t>(born->GetNationId()));
                    }
                    break;
                }
        }
        else if (const CLeague* league = BuildLeagueOf(team); league && team->m_bActive)
        {
            // Reaching this point also proves that `team` is not null, since a league was found
            // through it. The league's own nation is preferred; a league that only has a region
            // gets a nation drawn from it.
            if (DATABASE::GetNation(league->GetNationId()))
                person.SetNationality(league->GetNationId());
            else if (const CRegion* region = DATABASE::GetRegion(league->GetRegionId()))
            {
                const int nation = region->PickRandomNation(false);
                if (nation >= 0)
                    person.SetNationality(static_cast<uint16_t>(nation));
            }
            // Looked up again because the lines above may or may not have found a nation. Without
            // one there is no town to draw.
            if (const CNation* nation = DATABASE::GetNation(person.GetNationId()))
                person.SetBirthCityId(nation->PickRandomCity());
        }
        return;
    }
    // The nation is known and only the birth town may be missing. A town that is already set is
    // kept, even if it lies in another nation.
    if (person.GetBirthCityId() == -1)
        if (const CNation* nation = DATABASE::GetNation(person.GetNationId()))
            person.SetBirthCityId(nation->PickRandomCity());
}

// Settles for each player which club owns him, then his contract, then his rights and draft
// entries. Afterwards the clubs' staff is completed, the free staff added, and salaries given to
// staff old and new.
void DatabaseStart::SetUpContractsAndStaff()
{
    // Players of these leagues stay the property of the organisation that sent them there, while
    // others who play outside their organisation are handed over to their club below.
    static const QStringList kJuniorLeagues = {QStringLiteral("QMJHL"), QStringLiteral("WHL"),
                                               QStringLiteral("OHL")};
    OpenSteps(g_Players.size());
    for (int i = 0; i < g_Players.size(); ++i)
    {
        CPlayer* player = g_Players.at(i);
        Step(i, StartBuildText::tr("Create Contracts"));
        CTeam* org = DATABASE::GetTeam(player->GetFranchiseTeamId());
        CTeam* club = DATABASE::GetTeam(player->GetTeamId());
        // An organisation id that finds no team passes as well, so such a player can still be
        // taken over by the club he plays for.
        if (player->GetFranchiseTeamId() >= 0 && (!org || org->m_bActive) && (!club || club->m_bActive))
        {
            // A player with an organisation but no club plays for the organisation itself.
            if (!club && org)
            {
                player->m_iTeamId = org->m_iId;
                club = org;
            }
            const CLeague* clubLeague = BuildLeagueOf(club);
            if (club && club != org && !(org && BuildIsAffiliateOf(*club, org->m_iId)) &&
                (!clubLeague || !kJuniorLeagues.contains(clubLeague->GetAbbreviation())))
            {
                // A player loaned outside the organisation belongs to the club he plays for.
                player->m_iFranchiseTeamId = club->m_iId;
                org = club;
                if (CContract* contract = player->GetContract())
                {
                    // The contract moves to the new club and the old salaries are set to -1 in
                    // each year slot. The test for a running contract below asks for an average
                    // salary above 0.
                    contract->m_iContractTeamId = club->m_iId;
                    for (int slot = 0; slot < CContract::kYearSlots; ++slot)
                    {
                        contract->SetYearSalary(slot, 0, -1);
                        contract->SetYearSalary(slot, 1, -1);
                    }
                }
            }
        }
        // Fetched only now, after a loaned player's contract may have been rewritten above.
        const CContract* contract = player->GetContract();
        // The remaining years are handed to the new contract: one with 3 years left but no salary
        // is replaced by one created with 3. A player without a contract passes 0.
        const short years = contract ? static_cast<short>(contract->GetRemainingYears()) : 0;
        const bool running = contract && years > 0 && contract->GetAverageSalary(false) > 0;
        if (!running && org && org->m_bActive)
        {
            const CLeague* orgLeague = BuildLeagueOf(org);
            const CLeague* clubLeague = BuildLeagueOf(club);
            if (orgLeague && orgLeague->IsFullyManaged() && clubLeague)
            {
                // The league the player plays in is asked before the organisation's: at a YHL club
                // he gets the YHL form of contract even if his organisation is in the KHL. Without
                // a league for his club he falls through to the plain contract.
                if (clubLeague->GetAbbreviation() == QLatin1String("YHL"))
                    player->CreateNewContract(false, years, false, false, false);
                else if (orgLeague->GetAbbreviation() == QLatin1String("KHL"))
                    player->CreateNewContract(true, years, true, false, false);
                else
                    player->CreateNewContract(true, years, false, true, false);
            }
            else
                player->CreateNewContract(false, years, false, false, false);
        }
        // These calls keep their order: RecordHoldingClub at the end reads the contract created
        // above and the rights that were just renounced.
        RenounceRightsPastDraftAge(*player);
        DropDraftsOfVanishedClubs(*player);
        CompleteOrigin(*player);
        player->UpdateReputation();
        RecordHoldingClub(*player);
    }
    m_Progress.Close();
    // Club and organisation ids were again written straight into the fields, so the indexes are
    // rebuilt before staff and rosters are looked at.
    CPlayer::RebuildTeamIndexes();

    // Every club gets the staff its league needs; then the pool of free staff.
    for (int t = 0; t < g_Teams.size(); ++t)
    {
        CTeam* team = g_Teams.at(t);
        if (!team->m_bActive)
            continue;
        // Counted before anyone is added. A club's id is its position in g_Teams, which is why `t`
        // can be compared with the staff's team id and passed to AppendNewStaff.
        int scouts = 0;
        bool managerCoach = false;
        for (const CPersonnel* staff : g_Personnel)
            if (staff->GetTeamId() == t)
            {
                scouts += staff->GetRole() == CPersonnel::RoleScout;
                managerCoach = managerCoach || staff->GetRole() == CPersonnel::RoleManagerCoach;
            }
        if (team->GetManagerIndex() == -1)
            AppendNewStaff(CPersonnel::RoleGeneralManager, t);
        if (team->GetOwnerIndex() == -1)
            AppendNewStaff(CPersonnel::RoleOwner, t);
        const CLeague* league = BuildLeagueOf(team);
        // Clubs outside the fully managed leagues get no more than a general manager and an owner.
        if (league && league->IsFullyManaged())
        {
            // A manager-coach already does the head coach's work, so no second one is hired beside
            // him.
            if (team->m_iHeadCoachId == -1 && !managerCoach)
                AppendNewStaff(CPersonnel::RoleHeadCoach, t);
            if (team->GetAssistantCoachIndex() == -1)
                AppendNewStaff(CPersonnel::RoleAssistantCoach, t);
            // Fills up to two scouts: a club with one gets one more, a club with three gets none.
            for (int k = scouts; k < 2; ++k)
                AppendNewStaff(CPersonnel::RoleScout, t);
        }
    }
    // Three people a round over ten rounds, then the scouts: 50 without a club. They are appended
    // before the salary loop below, which gives them a salary of 0 and an origin.
    for (int round = 0; round < kFreeStaffRounds; ++round)
        for (int role :
             {CPersonnel::RoleGeneralManager, CPersonnel::RoleHeadCoach, CPersonnel::RoleAssistantCoach})
            AppendNewStaff(role, -1);
    for (int i = 0; i < kFreeScouts; ++i)
        AppendNewStaff(CPersonnel::RoleScout, -1);
    for (CLeague* league : g_Leagues)
        league->SetSeasonPhase(CLeague::PhaseOffSeason);

    // Opened here for ProcessTeams, which reports its club steps without opening a progress of its
    // own and closes this one near its end.
    OpenSteps(g_Teams.size());
    const QDate today = CPerson::Today();
    // The position `s` is stored in the club as its coach or manager id, so the staff list must
    // not be reordered afterwards.
    for (int s = 0; s < g_Personnel.size(); ++s)
    {
        CPersonnel* staff = g_Personnel.at(s);
        CTeam* team = DATABASE::GetTeam(staff->GetTeamId());
        if (team && team->m_bActive)
        {
            // The fraction is cut off after adding 1: a draw of 2.6 becomes 3.6 and gives 3 years,
            // and the shortest contract is 1 year.
            const int years = static_cast<int>(g_Random.NextRealUpTo(4.0) + 1.0);
            const CLeague* league = BuildLeagueOf(team);
            // The reputation is filled in, if it is missing, before the salary demand is asked
            // for.
            if (staff->m_iReputation == 0)
                staff->CalcReputation(league);
            staff->SetSalary(staff->GetSalaryDemand(league));
            staff->m_iContractYears = static_cast<uint16_t>(years);
            if (staff->GetRole() == CPersonnel::RoleHeadCoach ||
                staff->GetRole() == CPersonnel::RoleManagerCoach)
                team->m_iHeadCoachId = s;
            // A manager-coach passes both tests and fills both posts of the club. If several
            // people fit a post, the last in the list holds it.
            if (staff->GetRole() == CPersonnel::RoleGeneralManager ||
                staff->GetRole() == CPersonnel::RoleManagerCoach)
                team->m_iGeneralManagerId = s;
            staff->AddHistoryEntry(team->m_iId, staff->GetSalary(), today.year(), today.month(), today.day());
        }
        else
        {
            staff->SetSalary(0);
            staff->m_iContractYears = 0;
        }
        CompleteOrigin(*staff);
    }
}

// Goes through the clubs in passes rather than finishing one at a time: preparation, franchise
// rosters, roster checks, then money, rights and calendar. Later passes read what earlier ones
// wrote for other clubs too, as with the league's average budget, so merging them changes the
// result.
void DatabaseStart::ProcessTeams(const CPersonnel* manager)
{
    // A managed league that holds neither of its drafts stops recording league rights. This has to
    // come first, because the flag decides further down whether organisations are entered as
    // rights holders.
    for (CLeague* league : g_Leagues)
        if (CRules* rules = DATABASE::GetLeagueRules(league);
            rules && league->IsFullyManaged() && rules->HasLeagueRights() &&
            !DATABASE::GetDraft(league->GetDraftOneId()) && !DATABASE::GetDraft(league->GetDraftTwoId()))
            rules->SetLeagueRights(false);

    // The test for a club the world runs in full: active, and in a fully managed league. The
    // others only get a filled roster and, in some leagues, a budget.
    const auto playable = [](const CTeam* team)
    {
        const CLeague* league = BuildLeagueOf(team);
        return BuildIsActiveTeam(team) && league && league->IsFullyManaged();
    };
    for (CTeam* team : g_Teams)
        if (playable(team))
        {
            team->BuildExpiringContractsList();
            team->SetStrategy(1);
            if (!Historical())
            {
                team->KiFitOrganisationRoster(true);
                team->PickTrainingFocusForAll(false);
            }
        }

    // Franchise rosters: a club carries its own players, those who play for
    // no club (its prospects in junior hockey) among them, and those it has
    // on loan from an organisation it is no affiliate of.
    for (int t = 0; t < g_Teams.size(); ++t)
    {
        CTeam* team = g_Teams.at(t);
        if (!team->m_bActive)
            continue;
        Step(t, StartBuildText::tr("Process Teams"));
        if (!playable(team))
            continue;
        // Rebuilt from nothing out of the players' ids, so whatever the earlier pass left in the
        // list does not count.
        team->m_lPlayers.clear();
        for (CPlayer* player : g_Players)
        {
            const CTeam* org = DATABASE::GetTeam(player->GetFranchiseTeamId());
            const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
            // The organisation must exist and be active; a missing club is allowed, a vanished one
            // is not. The next line relies on this when it reads the organisation's id.
            if (!BuildIsActiveTeam(org) || (club && !BuildIsActiveTeam(club)))
                continue;
            const bool loaned = club && org != club && !BuildIsAffiliateOf(*club, org->m_iId);
            // A player lands on one roster at most. Owned by A and playing for B, he is on A's
            // roster if B lists A as an affiliate, and on B's if it does not.
            if ((loaned && club == team) || (!loaned && org == team))
                team->AddToFranchiseRoster(player);
        }
    }

    // Clubs of these leagues get a payroll budget even when the world does not run them in full.
    // Those that are run have theirs by then, and the test for a budget below 1 keeps it from
    // being set twice.
    static const QStringList kBudgetLeagues = {QStringLiteral("MESTIS"), QStringLiteral("DIV1"),
                                               QStringLiteral("SUO"), QStringLiteral("CZ1"),
                                               QStringLiteral("NLB")};
    for (int t = 0; t < g_Teams.size(); ++t)
    {
        CTeam* team = g_Teams.at(t);
        if (!team->m_bActive)
            continue;
        Step(t, StartBuildText::tr("Process Teams"));
        CLeague* league = BuildLeagueOf(team);
        if (playable(team))
        {
            if (!Historical())
            {
                if (const CRules* rules = DATABASE::GetLeagueRules(league))
                {
                    const int skaters = rules->GetEligibleSkaters();
                    // Brings the league's minimum down to the skaters that may dress. With 19 it
                    // becomes 12 and 7, with 18 it becomes 12 and 6, and with 17 it becomes 9 and
                    // 6. From 20 upwards it is left alone.
                    if (league->m_aiMinRoster[2] + league->m_aiMinRoster[1] > skaters && skaters < 20)
                    {
                        league->m_aiMinRoster[2] = skaters < 18 ? 9 : 12;
                        league->m_aiMinRoster[1] = skaters == 19 ? 7 : 6;
                    }
                }
                team->AutoDressPlayers();
                team->KiCheckRoster(manager);
                // Lines are only drawn up from a complete roster with enough dressed players, so
                // dressing and the roster check come before it.
                if (team->IsRosterComplete() && team->HasMinimumDressed())
                    team->AutoLineup();
                team->ChooseCaptains();
                team->KiUpdateTradingBlock();
            }
            team->RemoveRightsMaxAge(true, false);
            team->KiClearPlayerProtectedList();
            // A budget below 1 counts as missing; one from the database is kept.
            if (team->m_iBudget < 1)
                team->SetupPayrollBudget();
            team->UpdateRosterCounts(true);
        }
        else if (league)
            FillLesserLeagueRoster(*team);
        if (league && kBudgetLeagues.contains(league->GetAbbreviation()) && team->m_iBudget < 1)
            team->SetupPayrollBudget();
    }

    SetAverageTicketPrices();

    for (CPersonnel* staff : g_Personnel)
        if (staff->GetRole() == CPersonnel::RoleManagerCoach || staff->GetRole() == CPersonnel::RoleHeadCoach)
            for (const StandardTrainingSchedule& s : StandardTrainingSchedules())
                staff->AddTrainingSchedule(QString::fromLatin1(s.name), s.weights[0], s.weights[1],
                                           s.weights[2], s.weights[3], s.weights[4], s.weights[5]);

    for (CLeague* league : g_Leagues)
        for (const AwardRow& row : kAwards)
        {
            // Appended to the league's list, so awards it already has stay in front.
            CAward award;
            award.m_iType = row.type;
            award.m_sName = QString::fromLatin1(row.name);
            award.m_sDescription = QString::fromLatin1(row.shortName);
            award.m_bAfterRegularSeason = row.afterRegularSeason;
            league->m_vAwards.append(award);
        }

    if (!Historical())
        for (CPlayer* player : g_Players)
        {
            const CTeam* org = DATABASE::GetTeam(player->GetFranchiseTeamId());
            if (!BuildIsActiveTeam(org))
                continue;
            const CLeague* league = BuildLeagueOf(org);
            const CRules* rules = DATABASE::GetLeagueRules(league);
            if (CContract* contract = player->GetContract())
            {
                contract->SetSignDate(contract->GetSignDate().addYears(-1));
                // The German league's young players may be sent to the minors.
                if (league && league->GetAbbreviation() == QLatin1String("DEL") && rules &&
                    rules->m_bMinorOption && rules->m_bSetting22 &&
                    player->GetAge() <= rules->m_iMinorOptionMaxAge &&
                    (rules->m_bSetting23 || !league->IsPlayerForeigner(player, org)))
                    contract->m_bMinorOption = true;
                // Only players who play elsewhere than at their organisation are raised to its
                // league's minimum salary, and only in the first salary column. It is done before
                // the days of the season are booked below, so those are paid at the raised salary.
                if (rules && player->GetTeamId() != org->m_iId &&
                    player->GetSalary(false, true) < rules->GetMinSalary())
                {
                    const int years = contract->GetRemainingYears();
                    for (int slot = 0; slot < years; ++slot)
                        contract->SetYearSalary(slot, 0, rules->GetMinSalary());
                }
            }
            // Every day of the season so far costs the same: booked at once.
            player->PayDailySalary(DaysSinceLastSeason(league));
        }

    for (CLeague* league : g_Leagues)
        league->CalculateAbilityAverages();
    for (CRules* rules : g_Rules)
    {
        rules->SetSuddenDeath(true);
        rules->SetSuddenDeathPlayoffs(true);
    }

    // Budgets: no club starts below half its league's average.
    for (CTeam* team : g_Teams)
    {
        if (!team->m_bActive)
            continue;
        // Summed in 64 bits, since the budgets of a whole league can exceed the range of an int.
        qint64 sum = 0;
        int count = 0;
        for (const CTeam* other : g_Teams)
            if (other->GetLeagueId() == team->GetLeagueId())
            {
                sum += other->m_iBudget;
                ++count;
            }
        // Taken afresh for each club, so a club raised earlier counts with its new budget. With
        // 10, 10 and 100 the average is 40 and the first club rises to 20; for the second the sum
        // is 130, the average 43, and it rises to 21.
        const qint64 average = count > 0 ? sum / count : 0;
        if (team->m_iBudget < average * 0.5)
            team->m_iBudget = static_cast<int>(average * 0.5);
        // Follows the raise, so that the staff budget is set with the club's final budget in
        // place.
        team->SetStaffBudget();
    }

    if (!Historical())
        for (CPersonnel* staff : g_Personnel)
        {
            const CTeam* team = DATABASE::GetTeam(staff->GetTeamId());
            if (BuildIsActiveTeam(team))
                staff->PayDailySalary(DaysSinceLastSeason(BuildLeagueOf(team)));
        }

    const QDate today = CPerson::Today();
    for (CPlayer* player : g_Players)
    {
        if (player->m_bRetired || player->m_bInactive)
            continue;
        const CTeam* org = DATABASE::GetTeam(player->GetFranchiseTeamId());
        // Nobody holds such a player, so a contract still marked as current ends on the game date.
        // Contracts with another status are not touched.
        if (!org)
        {
            for (CContract& contract : player->m_vContracts)
                if (contract.m_iStatus == CContract::StatusCurrent)
                {
                    contract.m_iStatus = CContract::StatusEnded;
                    contract.m_dEndDate = today;
                }
        }
        else
        {
            // The organisation is entered as holder of the rights in its own league, provided the
            // league still records them.
            const CRules* rules = DATABASE::GetLeagueRules(BuildLeagueOf(org));
            const int league = org->GetLeagueId();
            if (rules && rules->HasLeagueRights())
                player->SetRightsHolder(league, org->m_iId);
        }
        // Has to follow the entry of the rights holder: it renounces open rights in the drafting
        // club's league, and would otherwise do so for a player whose own organisation drafted
        // him.
        CompleteDraftEntries(*player);
    }
    m_Progress.Close();

    for (CTeam* team : g_Teams)
    {
        if (!team->m_bActive)
            continue;
        team->AssignTeamRoles(-1);
        const CLeague* league = BuildLeagueOf(team);
        // Divisions are numbered through with four to a conference: 0 to 3 belong to conference 0,
        // and 5 divided by 4 gives conference 1.
        if (league && league->GetDivisionCount() > 0 && team->m_iDivisionId >= 0)
            team->m_iConferenceId = team->m_iDivisionId / 4;
        if (!Historical())
            BuildForEachDaySinceLastSeason(league,
                                           [team](const QDate& d)
                                           {
                                               // One booking for each first of the month in the
                                               // season so far: from 30 June to 14 September there
                                               // are three, on 1 July, 1 August and 1 September.
                                               if (d.day() == 1)
                                                   team->CommitAccumulatedExpenses();
                                           });
    }
    for (CLeague* league : g_Leagues)
        if (league->IsFullyManaged())
            league->ScheduleCompetitionEvents();
}

// Counts the same days that BuildForEachDaySinceLastSeason walks, so the two must change together.
// A season end of 30 June 2025 and a game date of 15 September 2024 give 77. A start after the
// game date gives 0, not a negative number, and so does an unset season end.
int DatabaseStart::DaysSinceLastSeason(const CLeague* league)
{
    if (!league)
        return 0;
    const QDate start = league->GetSeasonEndDate().addYears(-1);
    return start.isValid() ? std::max<qint64>(0, start.daysTo(CPerson::Today())) : 0;
}

void DatabaseStart::FillLesserLeagueRoster(CTeam& team)
{
    // A lesser league whose clubs the world does not run still plays with full
    // rosters: its clubs are filled up with new players of its ages.
    const CLeague* league = BuildLeagueOf(&team);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || league->IsFullyManaged() || !league->m_bYouthLeague || league->GetJuniorType() < 0 ||
        !rules)
        return;
    // Counts those who play for the club, not those it owns.
    int count = 0;
    for (const CPlayer* player : g_Players)
        count += player->GetTeamId() == team.m_iId;
    const int size = rules->GetActiveRosterSize();
    if (count >= size)
        return;
    int target = size;
    if ((target == kNoRosterTarget && rules->GetMaxAge() == 15) || rules->GetMaxAge() == 16)
        target = kYouthRosterTarget;
    // A target still at the no-limit value is no number to fill up to; 0 keeps the loop below from
    // running, so no player is added.
    if (target == kNoRosterTarget)
        target = 0;
    for (int n = count; n < target; ++n)
    {
        // The new record is handed to g_Players, and its id is the value append returns.
        auto* player = new CPlayer();
        player->m_iId = g_Players.append(player);
        // A league of 14-year-olds gets prospects generated at that age; for the others the filler
        // player is set up from the club.
        if (rules->GetMaxAge() == 14)
            player->GenerateProspect(team.m_iId, 14);
        else
            player->SetUpFillerPlayer(&team);
    }
}

void DatabaseStart::SetAverageTicketPrices()
{
    // A league's gates start from the mean price of its clubs; a league whose
    // clubs all left the world keeps the price it has.
    for (CLeague* league : g_Leagues)
    {
        if (!league->IsActive() || !league->IsFullyManaged())
            continue;
        qint64 sum = 0;
        int count = 0;
        for (const CTeam* team : g_Teams)
            if (team->m_bActive && team->GetLeagueId() == league->m_iId)
            {
                sum += team->m_iTicketPrice;
                ++count;
            }
        // The mean is cut to a whole number: 40, 45 and 46 give 43. The check also keeps a league
        // without active clubs from dividing by zero.
        if (count > 0)
            league->m_iAverageTicketPrice = static_cast<uint16_t>(sum / count);
    }
}

void DatabaseStart::CompleteDraftEntries(CPlayer& player)
{
    for (int row = 0; row < player.GetDraftEntryCount(); ++row)
    {
        // Points into the player's flat record list, so nothing in this loop may add or remove
        // entries while it is in use. Offset 0 is the draft, 1 the season and 4 the drafting club.
        int* entry = player.m_lDraftRecords.data() + row * CPlayer::kDraftRecordSize;
        const CDraft* draft = DATABASE::GetDraft(entry[0]);
        if (!draft)
            continue;
        // The clubs that picked in the draft that season: those of every league
        // that holds it.
        int teams = 0;
        for (const CLeague* league : g_Leagues)
            if (league->GetDraftOneId() == draft->GetId() || league->GetDraftTwoId() == draft->GetId())
                teams += league->CountHistoricalTeams(static_cast<uint16_t>(entry[1]), -1, -1);
        // Offsets 3 and 5 hold the pick within its round and the pick overall, offset 2 the round
        // counted from 0. With 30 clubs, pick 4 of round 2 is 4 + 30 * 2 = 64 overall, and 64
        // leads back to 4. An entry that has both numbers, or neither, is left as it is.
        if (entry[3] == -1 && entry[5] >= 0)
            entry[3] = entry[5] - teams * entry[2];
        else if (entry[5] == -1 && entry[3] >= 0)
            entry[5] = entry[3] + teams * entry[2];
        const CTeam* drafting = DATABASE::GetTeam(entry[4]);
        const int league = drafting ? drafting->GetLeagueId() : -1;
        // Only rights that nobody holds are turned into renounced ones; a recorded holder stays.
        if (league >= 0 && player.GetRightsHolder(league) == -1 && league < player.m_vLeagueRights.size())
            player.m_vLeagueRights[league] = -2;
    }
}

// Creates each region at the end of g_Regions, collects the states and nations of its source
// regions into it, and translates its preference lists into positions in the whole region list.
void DatabaseStart::AddScoutingRegions()
{
    int base = 0;
    for (const ScoutingRegion& row : kScoutingRegions)
    {
        auto* region = new CRegion();
        // Taken before the new region is appended. The region "Former USSR" has a source of the
        // same name, so with a later count it would find itself and add its own states to itself
        // while walking through them.
        const int sources = g_Regions.size();
        region->SetId(g_Regions.append(region));
        // One of the source names has an accented letter, so the table's texts are read as UTF-8
        // here and in the comparison below.
        region->SetName(QString::fromUtf8(row.name));
        // Set once, at the first region, to one less than that region's position. With 40 regions
        // beforehand the list now holds 41 and the base is 39, so the numbers 1 to 12 become 40 to
        // 51.
        if (base == 0)
            base = g_Regions.size() - 2;
        for (int i = 0; i < sources; ++i)
        {
            const CRegion* source = g_Regions.at(i);
            bool named = false;
            for (const char* name : row.sources)
                named = named || source->GetName() == QString::fromUtf8(name);
            if (!named)
                continue;
            // The states and nations themselves are not duplicated: the new region refers to the
            // same objects as its source.
            for (CState* state : source->m_lStates)
                region->AddState(state);
            for (CNation* nation : source->m_lNations)
                region->AddNation(nation);
        }
        region->m_bPrimary = true;
        QList<uint16_t>* orders[3] = {&region->m_lRegionsA, &region->m_lRegionsB, &region->m_lRegionsC};
        for (int k = 0; k < 3; ++k)
            for (uint16_t n : row.orders[k])
                orders[k]->append(static_cast<uint16_t>(base + n));
    }
}

// Files the season's dates for each fully managed league, with the league's id as the owner of the
// event. It expects the deadlines, draft dates and offer-sheet dates that SetUpLevelsAndRatings
// has already moved into this season.
void DatabaseStart::FileCalendarEvents()
{
    for (CLeague* league : g_Leagues)
    {
        if (!league->IsFullyManaged())
            continue;
        CRules* rules = DATABASE::GetLeagueRules(league);
        const int owner = league->m_iId;
        const QDate first = league->GetGameDate(0);
        BuildAddEvent(first, CLeagueEvent::TypeRegularSeasonStart, owner,
                      StartBuildText::tr("Regular Season Start"));
        // The rules' preseason date and the calendar event differ by two days: with a first game
        // on 1 October the rules get 19 September and the event 17 September.
        if (rules && first.isValid())
            rules->SetPreseasonDate(first.addDays(-12));
        if (first.isValid())
            BuildAddEvent(first.addDays(-14), CLeagueEvent::TypePreseasonStart, owner,
                          StartBuildText::tr("Preseason Start"));
        if (rules && rules->HasTradingDeadline())
            BuildAddEvent(rules->m_dTradingDeadline, CLeagueEvent::TypeTradingDeadline, owner,
                          StartBuildText::tr("Trading Deadline"));
        if (rules && rules->HasTransferDeadline())
            BuildAddEvent(rules->m_dTransferDeadline, CLeagueEvent::TypeTransferDeadline, owner,
                          StartBuildText::tr("Transfer Deadline"));
        // Found in one walk over the competitions and filed afterwards, so that each kind gives at
        // most one event on the league's own calendar.
        const CTournament *playoffs = nullptr, *prePlayoffs = nullptr, *cup = nullptr;
        const CTournament *partnerSeries = nullptr, *secondStage = nullptr;
        for (const CTournament* competition : g_Tournaments)
        {
            const bool own = competition->GetLeagueId() == owner;
            // If several active competitions fit, the last one in the list is kept. The flag sorts
            // them into playoffs and pre-playoffs.
            if (own && competition->IsActive() && competition->m_iKind == CTournament::KindPlayoffs)
                (competition->m_bPrePlayoffs ? prePlayoffs : playoffs) = competition;
            if (own && competition->IsActive() && !competition->m_bPrePlayoffs &&
                competition->m_iKind == kPartnerSeriesKind && !competition->m_bQualifyingStage)
                partnerSeries = competition;
            // Unlike the two tests above, this one does not ask whether the competition is active.
            if (own && !competition->m_bPrePlayoffs && competition->m_bQualifyingStage)
                secondStage = competition;
            // Here the first match is kept. The cup need not belong to the league, only include
            // it, so the same cup can appear on several leagues' calendars.
            if (!cup && competition->m_iKind == CTournament::KindInterleague &&
                competition->IncludesLeague(owner))
                cup = competition;
        }
        if (rules && rules->HasPlayoffs() && playoffs)
            BuildAddEvent(playoffs->m_dStartDate, CLeagueEvent::TypePlayoffsStart, owner,
                          playoffs->GetName());
        if (rules && rules->HasPlayoffs() && prePlayoffs)
            BuildAddEvent(prePlayoffs->m_dStartDate, CLeagueEvent::TypePrePlayoffsStart, owner,
                          prePlayoffs->GetName());
        if (partnerSeries)
        {
            BuildAddEvent(partnerSeries->m_dStartDate, kEventPartnerSeries, owner, partnerSeries->GetName());
            // The partner league's calendar shows the same series.
            if (partnerSeries->m_iOtherLeagueId >= 0)
                BuildAddEvent(partnerSeries->m_dStartDate, kEventPartnerSeriesAsPartner,
                              partnerSeries->m_iOtherLeagueId, partnerSeries->GetName());
        }
        // A qualifying stage that is itself the league's playoffs is not filed a second time.
        if (secondStage && secondStage != league->GetPlayoffs(false))
            BuildAddEvent(secondStage->m_dStartDate, kEventSecondStage, owner, secondStage->GetName());
        if (cup)
            BuildAddEvent(cup->m_dStartDate, kEventCup, owner, cup->GetName());
        BuildAddEvent(league->GetSeasonEndDate(), CLeagueEvent::TypeFreeAgentsFile, owner,
                      StartBuildText::tr("Free Agents File"));
        if (const CDraft* draft = DATABASE::GetDraft(league->GetDraftOneId()))
            BuildAddEvent(draft->m_dateDraft, CLeagueEvent::TypeDraft, owner, draft->m_strName);
        if (const CDraft* draft = DATABASE::GetDraft(league->GetDraftTwoId()))
            BuildAddEvent(draft->m_dateDraft, kEventSecondDraft, owner, draft->m_strName);
        if (rules && rules->HasRestrictedFreeAgents())
            BuildAddEvent(rules->m_dOfferSheetsDate, CLeagueEvent::TypeOfferSheets, owner,
                          StartBuildText::tr("Offer Sheets"));
    }
}

// Goes through the clubs in turn and lets the players choose by age, so that the oldest get the
// first pick of the numbers.
void DatabaseStart::NumberJerseys()
{
    // The lists are set up anew before the first number is given out.
    if (CurrentWorld())
        CurrentWorld()->InitJerseyNumberLists();
    for (int t = 0; t < g_Teams.size(); ++t)
    {
        QList<CPlayer*> roster;
        for (CPlayer* player : g_Players)
            if (player->GetTeamId() == t)
            {
                // The whole roster is cleared before anyone is numbered, so a number left from the
                // database does not stand in the way of an older teammate's choice.
                player->SetJerseyNumber(0);
                roster.append(player);
            }
        // Oldest first, then by last name. The stable sort leaves players equal in both in their
        // list order, which makes the numbering repeatable for the same list.
        std::stable_sort(roster.begin(), roster.end(),
                         [](const CPlayer* a, const CPlayer* b)
                         {
                             if (a->GetAge() != b->GetAge())
                                 return a->GetAge() > b->GetAge();
                             return a->GetLastName() < b->GetLastName();
                         });
        for (CPlayer* player : roster)
            player->AssignJerseyNumber(true);
    }
}
