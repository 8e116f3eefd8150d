// What a player is worth and what he asks for: the market salary on a league's
// salary scale, the contract demand under the league's contract rules, the
// per-league demands of the free-agent market and the transfer value.
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"
#include "core/team/AskedMarketSalary.h"
#include "core/team/CTeam.h"
#include "core/team/ForeignerCheck.h"
#include "core/team/LeastMarketSalary.h"
#include "core/team/MarketSalaryDay.h"
#include "core/team/WorldAbilityScale.h"
#include "core/world/CWorld.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace PlayerMarketSalaryLocal
{
// The league's contract basis, in the order poor, average, good, star.
struct Basis
{
    double min = 0;
    double avg = 0;
    double good = 0;
    double max = 0;
};

Basis BasisOf(const CLeague* league)
{
    if (!league)
        return {};
    const int* b = league->m_aiContractBasis; // maximum, good, average, minimum
    return {double(b[3]), double(b[2]), double(b[1]), double(b[0])};
}

// The salary scale reads a major league's regular, the middle of its players
// under contract, at this ability: its poor basis starts at 6, the regular
// stands just past the point where its average basis gives way to the middle
// of its average and good ones, its better half above.
constexpr double kRegularAbility = 7.3;

// What the market reads off the world as a whole, weighed once a season of
// a world (abilities move slowly over it):
// - shift: how far the world's abilities lie below the points the salary
//   scale reads them at: the regular of the strongest managed league less his
//   ability there, never below nought. A world whose major league's middle
//   player stands at 3.6 would otherwise pay all but its best few dozen
//   players its leagues' minimum. The same shift holds for every league, so a
//   weaker league's players stay as far down the scale as their abilities put
//   them.
// - seasonsOnRecord: how many of the last three seasons that league's players
//   have lines of, the most any of them has. A world in its first seasons has
//   seen no more of anybody, and a veteran who played all of them is no
//   newcomer.
// A world with too few such players to tell keeps the scale as it stands.
struct WorldScale
{
    double shift = 0;
    int seasonsOnRecord = 3;
};

WorldScale ScaleOfWorld()
{
    struct Kept
    {
        const CWorld* world = nullptr;
        int season = -1;
        unsigned long long renewals = ~0ull;
        qsizetype players = -1;
        qsizetype leagues = -1;
        WorldScale scale;
    };
    static Kept kept;
    const CWorld* world = CurrentWorld();
    const int season = CPerson::CurrentSeason();
    const unsigned long long renewals = UnattachedPlayers::Renewals();
    if (kept.world == world && kept.season == season && kept.renewals == renewals &&
        kept.players == g_Players.size() && kept.leagues == g_Leagues.size())
        return kept.scale;
    kept = {world, season, renewals, g_Players.size(), g_Leagues.size(), WorldScale()};
    const CLeague* top = nullptr;
    for (const CLeague* league : g_Leagues)
        if (league && league->IsActive() && league->IsFullyManaged() &&
            (!top || league->GetLeagueValue() > top->GetLeagueValue()))
            top = league;
    if (!top)
        return kept.scale;
    std::vector<double> abilities;
    int seasonsOnRecord = 0;
    for (const CPlayer* p : g_Players)
    {
        if (!p || p->m_bRetired)
            continue;
        const CTeam* franchise = DATABASE::GetTeam(p->GetFranchiseTeamId());
        const CContract* contract =
            franchise && franchise->GetLeagueId() == top->GetId() ? p->GetContract() : nullptr;
        if (!contract || contract->m_iKind == CContract::KindJunior)
            continue;
        abilities.push_back(p->m_dAbility);
        if (seasonsOnRecord < 3)
        {
            bool seen[3] = {false, false, false};
            const auto count = [&](const auto& line)
            {
                const int age = season - line.m_iSeason;
                if (line.m_iCompetitionId == -1 && age >= 1 && age <= 3)
                    seen[age - 1] = true;
                return true;
            };
            p->m_lSkaterSeasonLines.VisitNewestFirst(season - 3, count);
            p->m_lGoalieSeasonLines.VisitNewestFirst(season - 3, count);
            seasonsOnRecord = std::max(seasonsOnRecord, int(seen[0]) + int(seen[1]) + int(seen[2]));
        }
    }
    constexpr size_t kFewestToTell = 100;
    if (abilities.size() < kFewestToTell)
        return kept.scale;
    const auto middle = abilities.begin() + static_cast<std::ptrdiff_t>(abilities.size() / 2);
    std::nth_element(abilities.begin(), middle, abilities.end());
    // In twentieths, so that a few players' growth leaves the scale be.
    kept.scale.shift = std::round(std::max(0.0, kRegularAbility - *middle) * 20) / 20;
    kept.scale.seasonsOnRecord = std::max(1, seasonsOnRecord);
    return kept.scale;
}

// The age up to which a player still grows into his potential in the eyes of the market.
int YoungPlayerAge()
{
    return CurrentWorld() ? CurrentWorld()->m_iPlayerPeakAge : 25;
}

// Whether the nations lie on different continents; a missing nation never differs.
bool OnOtherContinent(const CNation* home, uint16_t nation)
{
    const CNation* other = DATABASE::GetNation(nation);
    return home && other && other->GetContinentId() != home->GetContinentId();
}

// The season the market's experience weights are set for.
constexpr double kFullSeason = 82;

// The length of a league's season in games; a league without rules plays
// as long a season as the one that asks.
double SeasonGames(const CLeague& league, double asking)
{
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    const int games = rules ? rules->GetRegularSeasonGames() : 0;
    return games > 0 ? games : asking;
}

// The performance walk over his league lines of last seasons: the factor of his
// best recent season, in leagues at least as strong as the one that asks, and
// the experience gathered in the last three, in the asking league's games.
// Every league he played in counts towards his experience: a season in a
// league counts as the share of its schedule he played, at the asking
// league's length, weighed by how strong that league is beside the asking
// one. A regular of the farm league or a European veteran is no newcomer to
// the game, only to its top level; counted as nothing, every one of them was
// priced at the minimum wherever the rest of his game put him.
template <class Lines>
void WalkPerformance(const Lines& lines, bool scorerTemplate, double leagueValue, double askingGames,
                     int season, double& factor, double& experience)
{
    constexpr bool skater = std::is_same_v<typename Lines::value_type, CSkaterSeasonLine>;
    // Only the last three seasons count: a long career's older lines are not read.
    lines.VisitNewestFirst(season - 3,
                           [&](const typename Lines::value_type& line)
                           {
                               if (line.m_iCompetitionId != -1)
                                   return true;
                               const CLeague* league = DATABASE::GetLeague(line.m_iLeagueId);
                               const int age = season - line.m_iSeason;
                               if (!league || age < 1 || age > 3)
                                   return true;
                               const double value = league->GetLeagueValue();
                               const double worth =
                                   line.m_iGamesPlayed / SeasonGames(*league, askingGames) * askingGames *
                                   (value >= leagueValue ? 1.0 : std::max(0.0, value) / leagueValue);
                               if (value < leagueValue || age == 3)
                               {
                                   experience += worth;
                                   return true;
                               }
                               const CRules* rules = DATABASE::GetLeagueRules(league);
                               const double games = rules ? rules->GetRegularSeasonGames() : 9999;
                               if constexpr (skater)
                               {
                                   if (scorerTemplate)
                                   {
                                       const double points = double(line.m_iGoals) + line.m_iAssists;
                                       if (points > 1.1 * games)
                                       {
                                           factor = 1.35;
                                           return false;
                                       }
                                       if (points >= 0.9 * games && factor < 1.2)
                                           factor = 1.25;
                                       else if (points >= 0.5 * games && factor < 1.1)
                                           factor = 1.15;
                                   }
                               }
                               else
                               {
                                   const double played = line.m_iGamesPlayed;
                                   if (played > 0.85 * games)
                                   {
                                       factor = 1.3;
                                       return false;
                                   }
                                   if (played >= 0.65 * games && factor < 1.2)
                                       factor = 1.2;
                                   else if (played >= 0.15 * games && factor < 1.1)
                                       factor = 1.1;
                               }
                               experience += worth;
                               return true;
                           });
}
} // namespace PlayerMarketSalaryLocal

double WorldAbilityScale::Shift()
{
    return PlayerMarketSalaryLocal::ScaleOfWorld().shift;
}

namespace PlayerMarketSalaryLocal
{
// What the steps after the ability read of the question.
struct Ask
{
    const CLeague* league = nullptr;
    // The league whose salary scale measures him.
    const CLeague* basisLeague = nullptr;
    const CTeam* team = nullptr;
    bool teamView = false;
    bool noExperienceCut = false;
    // The least any club of the league could ask of him at an ability of x
    // or more: the scale read as its lowest from x up, and what lies past
    // the scale's top taken at its least.
    bool least = false;
};

// The salary of a player measured at ability x, from the youth term on.
int PriceAt(const CPlayer& player, double x, const Ask& ask, const WorldScale& world)
{
    const CLeague* league = ask.league;
    const CTeam* team = ask.team;

    // 2. The young are paid for what they will become.
    const int age = player.GetAge();
    if (age <= YoungPlayerAge())
        x += (25 - age) * 0.075 * (player.m_dPotential - player.m_dAbility);

    // 3. The league's salary scale, read where the world's abilities lie.
    x += world.shift;
    const Basis b = BasisOf(ask.basisLeague);
    const double upper = (b.max + b.good) / 2;
    const double middle = (b.avg + b.good) / 2;
    double s = 0;
    if (x > 10.5)
        s = b.max * x / 10.5;
    else if (x > 9.5)
        s = upper + (b.max - upper) * (x - 9.5);
    else if (x > 8.5)
        s = b.good + (upper - b.good) * (x - 8.5);
    else if (x > 7)
        s = middle + (b.good - middle) * (x - 7);
    else if (x > 6)
        s = b.min + (b.avg - b.min) * (x - 6);
    else
        s = b.min;
    // The scale climbs past good on its way to 8.5 and starts from good again
    // above it.
    if (ask.least && x <= 8.5)
        s = std::min(s, b.good);
    s = double(qint64(s));

    // 4. Greed.
    s = double(qint64(s * (0.9 + player.GetAttribute(CPlayer::AttrGreed) / 100.0)));

    // 5. What he thinks of the club that asks.
    if (team && !ask.teamView)
    {
        if (team->GetId() == player.GetTeamId())
            s = double(qint64(s * (1.1 - player.GetAttribute(CPlayer::AttrLoyalty) / 100.0)));
        if (team->GetId() == player.GetFavouriteTeamId())
            s = double(qint64(s * 0.9));
        if (team->GetId() == player.m_iDislikedTeamId)
            s = double(qint64(s * 1.3));
        if (const CTeamHistoryEntry* last = team->FindHistoryEntry(CPerson::Today().year() - 1))
        {
            const int games = last->GetResultGames();
            if (games > 0)
                s = double(qint64(s * (1 - player.GetAttribute(CPlayer::AttrCoachability) / 200.0 *
                                               last->GetResultWins() / games)));
        }
        if (const CPersonnel* manager = DATABASE::GetPersonnel(team->m_iGeneralManagerId))
            s = double(qint64(s * (1.1 - manager->m_iNegotiating / 100.0)));
        const CNation* home = team->GetNation();
        if (home && (home->m_iId == player.m_iNationId || home->m_iId == player.m_iSecondNationId))
            s = double(qint64(s * 0.9));
        else if (home && league && league->GetLeagueValue() < 1 &&
                 OnOtherContinent(home, player.m_iNationId) &&
                 (player.m_iSecondNationId == CPerson::kNoNation ||
                  OnOtherContinent(home, player.m_iSecondNationId)))
            s = double(qint64(s * 1.2));
    }

    // 6. His recent seasons in leagues at least as strong.
    double experience = 0;
    const bool weighed = player.GetTemplate() && s < 10000000;
    if (weighed)
    {
        MarketSalaryDay::Performance weights;
        const int leagueKey = league ? league->GetId() : -1;
        if (!MarketSalaryDay::Find(player.m_iId, leagueKey, weights))
        {
            const double value = league ? league->GetLeagueValue() : 0;
            const double games = league ? SeasonGames(*league, kFullSeason) : kFullSeason;
            const int season = CPerson::CurrentSeason();
            const bool scorer = player.m_iTemplateId == 0 || player.m_iTemplateId == 2;
            if (player.IsSkater())
                WalkPerformance(player.m_lSkaterSeasonLines, scorer, value, games, season, weights.factor,
                                weights.experience);
            else
                WalkPerformance(player.m_lGoalieSeasonLines, scorer, value, games, season, weights.factor,
                                weights.experience);
            MarketSalaryDay::Keep(player.m_iId, leagueKey, weights);
        }
        const double factor = weights.factor;
        experience = weights.experience;
        const double cap = double(qint64(1.15 * BasisOf(league).max));
        s = std::min(double(qint64(s * factor)), cap);
    }

    // 7. A player the league has hardly seen yet is paid as a newcomer; in a
    // world with fewer seasons on record, what he played of them counts for
    // the seasons the world has not had.
    // The weight grows by the full season's worth of games of the asking
    // league, so that a shorter season's league pays its two-season men as
    // the major league pays its own.
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!ask.noExperienceCut)
    {
        experience *= 3.0 / world.seasonsOnRecord;
        const int seasonGames = rules ? rules->GetRegularSeasonGames() : 0;
        if (age < YoungPlayerAge() ||
            (rules && rules->HasRestrictedFreeAgents() && !player.m_bUnrestrictedFreeAgent) ||
            experience < 2.0 * seasonGames)
        {
            const double full = (player.IsSkater() ? 215.0 : 125.0) *
                                (league ? SeasonGames(*league, kFullSeason) : kFullSeason) / kFullSeason;
            const double w = std::clamp(experience / full, 0.5, 1.0);
            s = double(qint64(s * w));
        }
    }
    // A higher ability may put him past ten million, which no season weighs
    // and a newcomer's cut halves at the most.
    if (ask.least && weighed)
        s = std::min(s, 5000000.0);

    // 8. Never below the league's minimum salary.
    const int minimum = rules ? rules->m_iMinimumSalary : 0;
    return std::max(TruncateToInt(s), minimum);
}
} // namespace PlayerMarketSalaryLocal

int CPlayer::GetMarketSalary(const CLeague* league, const CTeam* team, bool teamView, bool ownLeagueBasis,
                             bool noExperienceCut) const
{
    using namespace PlayerMarketSalaryLocal;
    // 1. The ability the salary is measured by, and the league whose scale measures it.
    double x = 0;
    const CLeague* basisLeague = league;
    const WorldScale world = ScaleOfWorld();
    if (teamView)
    {
        x = GetAbilityAsSeenBy(team, league);
        const int preference = team ? team->GetHomeNationPreference() : 0;
        if (team && league && preference > 0 && league->IsPlayerForeigner(this, team))
            x -= x / 100 * (5 * preference);
    }
    else if (m_dAbility + world.shift >= 6.0 && !ownLeagueBasis)
    {
        // An established player knows what he is worth, whatever a club's
        // scouts make of him, and asks it on the scale of the league that
        // asks: priced on the weakest league's scale he would ask the top
        // league's minimum whatever his class. A call without a league
        // prices him on the weakest league's scale.
        x = m_dAbility;
        if (!basisLeague)
            basisLeague = HelperOrDefault().GetWeakestLeague();
    }
    else
        x = GetAbilityAsSeenBy(nullptr, league);
    Ask ask;
    ask.league = league;
    ask.basisLeague = basisLeague;
    ask.team = team;
    ask.teamView = teamView;
    ask.noExperienceCut = noExperienceCut;
    return PriceAt(*this, x, ask, world);
}

int CPlayer::GetContractDemand(const CLeague* league, const CTeam* team, bool ownLeagueBasis,
                               bool noExperienceCut) const
{
    double s = GetMarketSalary(league, team, false, ownLeagueBasis, noExperienceCut);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const CHelper& helper = HelperOrDefault();
    const double leagueMin = league ? league->m_aiContractBasis[3] : 0;
    const int kind = league ? GetContractNextTyp(league->GetId()) : CContract::KindStandard;
    int demand = 0;
    if (kind == CContract::KindStandard)
    {
        if (m_iFranchiseTeamId >= 0 && !m_bUnrestrictedFreeAgent)
            s = std::max(s, double(GetQualifyingOffer(league, 1)));
        demand = helper.RoundMoney(static_cast<int>(std::max(s, leagueMin)), true);
    }
    else if (kind == CContract::KindEntryLevel)
    {
        const int cap = rules ? rules->GetEntryLevelMax() : 0;
        if (cap > 0 && cap < s)
            s = cap;
        demand = helper.RoundMoney(static_cast<int>(std::max(s, leagueMin)), true);
    }

    // A veteran does not sign for much less than he earned.
    double floor = 0;
    const int age = GetAge();
    if (m_iFranchiseTeamId < 0)
    {
        const CContract* ended = GetLastEndedContract();
        if (ended && age > 30)
            floor = 0.75 * ended->GetAverageSalary(false);
    }
    else if (team && team->GetId() == m_iFranchiseTeamId)
    {
        const CContract* current = GetContract();
        const double a = current ? current->GetAverageSalary(false) : 0;
        if (age < 32)
            floor = a * (1.05 + 0.05 * g_Random.NextReal());
        else if (age >= 34)
        {
            const double base = age == 34 ? 0.7 : (age <= 36 ? 0.65 : 0.4);
            floor = a * (base + 0.3 * g_Random.NextReal());
        }
    }
    if (kind == CContract::KindJunior)
        return 0;
    if (demand < floor)
        return helper.RoundMoney(TruncateToInt(floor), true);
    return demand;
}

void CPlayer::AddLeagueDemand(int leagueId)
{
    const CLeague* league = DATABASE::GetLeague(leagueId);
    int demand = 0;
    if (league && league->IsFullyManaged())
    {
        demand = GetContractDemand(league, nullptr, false, false);
        if (const CContract* ended = GetLastEndedContract())
            demand = std::max(demand, static_cast<int>(ended->GetAverageSalary(false) * 0.5));
    }
    m_lLeagueDemands.append(demand);
}

void CPlayer::RefillLeagueDemands()
{
    m_lLeagueDemands.clear();
    // Made at the turn of the season for every free agent, amid the turn's
    // large short-lived lists, and kept all season: a list grown entry by
    // entry would leave a trail of outgrown blocks between the new season's
    // records.
    m_lLeagueDemands.reserve(g_Leagues.size());
    for (int league = 0; league < g_Leagues.size(); ++league)
        AddLeagueDemand(league);
}

int CPlayer::GetTransferValue(const CTeam* team, double bonus) const
{
    if (!team)
        return 0;
    const double x = GetAbilityAsSeenBy(team, nullptr) + bonus;
    // What a player of his ability fetches on a league's salary scale.
    const auto valueIn = [x](const CLeague* league, const char* missing)
    {
        if (!league)
        {
            LogLine(QString::fromLatin1(missing));
            return 0;
        }
        const double max = league->m_aiContractBasis[0];
        const double good = league->m_aiContractBasis[1];
        double rate = good / 7;
        if (x >= 9)
            rate = max / 9;
        else if (x >= 8)
            rate = (max + good) * 0.5 / 8;
        else if (x >= 7.5)
            rate = (max + good) * 0.25 / 7.5;
        return TruncateToInt(x * rate);
    };
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    const int own = valueIn(franchise ? DATABASE::GetLeague(franchise->GetLeagueId()) : nullptr,
                            "Get Transfer Value - Team -> No League 1");
    const int asking =
        valueIn(DATABASE::GetLeague(team->GetLeagueId()), "Get Transfer Value - Team -> No League 2");
    return HelperOrDefault().RoundMoney(std::max(own, asking), true);
}

namespace PlayerMarketSalaryLocal
{
// Everything of the world and the league a least price reads besides the
// player: the season, the league's scale, rules, strength and scouting, how many
// seasons the world has on record, and the worth and length of every league's
// season (his recent seasons are weighed by them). The clubs' taste for their
// own is asked player by player, and the shift of the world's scale is kept
// apart.
struct LeagueTerms
{
    int season = -1;
    int basis[4] = {};
    int minimum = 0;
    int games = 0;
    bool restricted = false;
    uint16_t gaps[CLeague::AreaCount] = {};
    int youngAge = 0;
    int seasonsOnRecord = 0;
    int leastScouting = 0;
    int mostScouting = 0;
    std::vector<std::pair<double, int>> seasons;
    bool operator==(const LeagueTerms&) const = default;
};

LeagueTerms TermsOf(const CLeague& league, int leastScouting, int mostScouting)
{
    LeagueTerms terms;
    terms.leastScouting = leastScouting;
    terms.mostScouting = mostScouting;
    terms.season = CPerson::CurrentSeason();
    std::copy(std::begin(league.m_aiContractBasis), std::end(league.m_aiContractBasis), terms.basis);
    if (const CRules* rules = DATABASE::GetLeagueRules(&league))
    {
        terms.minimum = rules->m_iMinimumSalary;
        terms.games = rules->GetRegularSeasonGames();
        terms.restricted = rules->HasRestrictedFreeAgents();
    }
    std::copy(std::begin(league.m_aiLevelGaps), std::end(league.m_aiLevelGaps), terms.gaps);
    terms.youngAge = YoungPlayerAge();
    const WorldScale world = ScaleOfWorld();
    terms.seasonsOnRecord = world.seasonsOnRecord;
    terms.seasons.reserve(static_cast<size_t>(g_Leagues.size()));
    for (const CLeague* other : g_Leagues)
    {
        const CRules* rules = DATABASE::GetLeagueRules(other);
        terms.seasons.emplace_back(other ? other->GetLeagueValue() : -1.0,
                                   rules ? rules->GetRegularSeasonGames() : -1);
    }
    return terms;
}

// The terms of each league as a kind of kept price last read them, with their number.
struct NumberedTerms
{
    LeagueTerms terms;
    unsigned number = 0;
};

// The number of the league's terms as they stand: a change gives a number
// never given before (by any kind of kept price), so that no kept price read
// from older terms holds.
unsigned TermsNumber(const CLeague& league, const LeagueTerms& terms, std::vector<NumberedTerms>& known)
{
    static unsigned last = 0;
    const int id = league.GetId();
    if (id < 0)
        return ++last;
    if (known.size() <= static_cast<size_t>(id))
        known.resize(static_cast<size_t>(id) + 1);
    NumberedTerms& entry = known[static_cast<size_t>(id)];
    if (entry.number == 0 || !(entry.terms == terms))
    {
        entry.terms = terms;
        entry.number = ++last;
    }
    return entry.number;
}
} // namespace PlayerMarketSalaryLocal

namespace PlayerMarketSalaryLocal
{
// How far below the world's scale as it stands a least price is read, in
// twentieths.
constexpr int kShiftRoom = 4;

// Born on or before this Julian day, a player is past the age the market
// pays for growth on `today`: a birth date this long ago is surely past it
// (no year has more days), and the table of ages is not asked.
qint64 GrownBirthLimit(const QDate& today)
{
    return today.toJulianDay() - qint64(YoungPlayerAge() + 2) * 366;
}

// What of the player a kept price was read from, on the league's terms
// numbered `terms`; false when a value is beyond what the key holds, and the
// price must be read afresh.
bool PriceKeyOf(const CPlayer& player, const QDate& today, qint64 grownBirthLimit, unsigned terms,
                MarketSalaryDay::FloorKey& key)
{
    key.ability = player.m_dAbility;
    key.potential = player.m_dPotential;
    key.terms = terms;
    const QDate& birth = player.GetBirthDate();
    const bool grown = today.isValid() && birth.isValid() && birth.toJulianDay() <= grownBirthLimit;
    const int age = grown ? -1 : player.GetAgeAt(today);
    const qsizetype lines = player.m_lSkaterSeasonLines.size() + player.m_lGoalieSeasonLines.size();
    const int greed = player.GetAttribute(CPlayer::AttrGreed);
    key.age = static_cast<int16_t>(age);
    key.greed = static_cast<uint8_t>(greed);
    key.scoutingError = static_cast<int16_t>(player.m_iScoutingError);
    key.templateId = static_cast<int16_t>(player.m_iTemplateId);
    key.lines = static_cast<int16_t>(lines);
    key.skater = player.IsSkater();
    key.unrestricted = player.m_bUnrestrictedFreeAgent;
    key.preference = 0;
    return key.age == age && key.greed == greed && key.templateId == player.m_iTemplateId &&
           key.lines == lines && key.scoutingError == player.m_iScoutingError;
}
} // namespace PlayerMarketSalaryLocal

LeastMarketSalary::LeastMarketSalary(const CLeague& league)
    : m_League(league), m_Kept(MarketSalaryDay::FloorLook::Least)
{
    using namespace PlayerMarketSalaryLocal;
    // The clubs that think less of a foreigner, each with its idea of one.
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    // And the weakest and strongest scouting among the computer's clubs.
    m_iLeastScouting = 40;
    m_iMostScouting = 0;
    for (const CTeam* club : g_Teams)
    {
        if (!club || club->GetLeagueId() != league.GetId())
            continue;
        if (club->GetHomeNationPreference() > 0 && (!rules || rules->GetMaxForeignDressed(club) < 99))
            m_vPreferring.push_back({ForeignerCheck(league, club), club->GetHomeNationPreference()});
        if (!club->m_bHumanManaged)
        {
            m_iLeastScouting = std::min<int>(m_iLeastScouting, club->m_iAbilityScouting);
            m_iMostScouting = std::max<int>(m_iMostScouting, club->m_iAbilityScouting);
        }
    }
    static std::vector<NumberedTerms> known;
    m_uTerms = TermsNumber(league, TermsOf(league, m_iLeastScouting, m_iMostScouting), known);
    m_Today = CPerson::Today();
    m_iGrownBirthLimit = GrownBirthLimit(m_Today);
    m_iShift = static_cast<int>(std::lround(ScaleOfWorld().shift * 20));
    // Only a scale that rises from poor to star gives more to a better player.
    const Basis b = BasisOf(&league);
    m_bRising = 0 <= b.min && b.min <= b.avg && b.avg <= b.good && b.good <= b.max;
}

int LeastMarketSalary::Of(const CPlayer& player) const
{
    using namespace PlayerMarketSalaryLocal;
    if (!m_bRising)
        return 0;
    MarketSalaryDay::FloorKey key;
    bool keyed = PriceKeyOf(player, m_Today, m_iGrownBirthLimit, m_uTerms, key);
    // The most any club that sees him as a foreigner takes off.
    int preference = 0;
    for (const Preferring& club : m_vPreferring)
        if (club.preference > preference && club.foreigner.IsForeign(player))
            preference = club.preference;
    key.preference = static_cast<uint8_t>(preference);
    keyed = keyed && key.preference == preference;
    const int leagueId = m_League.GetId();
    int price = 0;
    if (keyed && m_Kept.Find(player.m_iId, leagueId, key, m_iShift, price))
        return price;
    double x = LeastAbilitySeenByComputer(player, m_League, m_iLeastScouting, m_iMostScouting);
    if (preference > 0)
        x = std::min(x, x - x / 100 * (5 * preference));
    // A hair lower still, for the rounding of the clubs' own sums.
    x -= 1e-6;
    Ask ask;
    ask.league = &m_League;
    ask.basisLeague = &m_League;
    ask.teamView = true;
    ask.least = true;
    // The world's scale moves by twentieths as the strongest league's middle
    // player does, to and fro over a season: a price read a few twentieths
    // low holds while it stays above that.
    const int lowShift = m_iShift - kShiftRoom;
    WorldScale world = ScaleOfWorld();
    world.shift = lowShift / 20.0;
    price = PriceAt(player, x, ask, world);
    if (keyed)
        m_Kept.Keep(player.m_iId, leagueId, key, lowShift, price);
    return price;
}

AskedMarketSalary::AskedMarketSalary(const CLeague& league)
    : m_League(league), m_Kept(MarketSalaryDay::FloorLook::Asked)
{
    using namespace PlayerMarketSalaryLocal;
    // No club's scouts enter his own view of his worth.
    static std::vector<NumberedTerms> known;
    m_uTerms = TermsNumber(league, TermsOf(league, 0, 0), known);
    m_Today = CPerson::Today();
    m_iGrownBirthLimit = GrownBirthLimit(m_Today);
    m_iShift = static_cast<int>(std::lround(ScaleOfWorld().shift * 20));
    m_uRenewals = UnattachedPlayers::Renewals();
    m_iPlayers = g_Players.size();
}

int AskedMarketSalary::Of(const CPlayer& player) const
{
    using namespace PlayerMarketSalaryLocal;
    // The world's scale is read afresh only when a record comes into the
    // world or is made into a new player: until then it stands as the terms
    // were read with it, and a kept price holds.
    MarketSalaryDay::FloorKey key;
    const bool keyed = ScaleStands() && PriceKeyOf(player, m_Today, m_iGrownBirthLimit, m_uTerms, key);
    const int leagueId = m_League.GetId();
    int price = 0;
    if (keyed && m_Kept.Find(player.m_iId, leagueId, key, m_iShift, price))
        return price;
    price = player.GetMarketSalary(&m_League, nullptr, false, false, false);
    if (keyed)
        m_Kept.Keep(player.m_iId, leagueId, key, m_iShift, price);
    return price;
}

bool AskedMarketSalary::PlayerKey(const CPlayer& player, MarketSalaryDay::FloorKey& key) const
{
    return PlayerMarketSalaryLocal::PriceKeyOf(player, m_Today, m_iGrownBirthLimit, 0, key);
}

bool AskedMarketSalary::ScaleStands() const
{
    return UnattachedPlayers::Renewals() == m_uRenewals && g_Players.size() == m_iPlayers;
}
