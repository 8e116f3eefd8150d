// The computer's contract talks for the clubs it runs: extending the players
// whose contracts end this season, opening and raising offers to other
// players, and the salary a club is willing to pay.
#include "core/team/CTeam.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/league/Rounding.h"
#include "core/news/ContractNews.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/world/CWorld.h"

#include <algorithm>
#include <cmath>

namespace TeamExtensionsLocal
{
// Stands for "no cap" in OfferBudget, where the club's money then sets the budget.
constexpr int kNoLimit = 99999999;

int RoundUp(double amount)
{
    return HelperOrDefault().RoundMoney(static_cast<int>(std::trunc(amount)), true);
}

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

// Whether the club grants a clause the player asks for, by the role it sees
// him in: one draw.
bool GrantsClause(uint16_t role)
{
    // The draw is taken before the role is looked at, so a role that is always refused uses up a
    // random number as well.
    const double u = g_Random.NextReal();
    switch (role)
    {
    case CPlayer::RoleKeyPlayer:
        return u < 0.8;
    case CPlayer::RoleCorePlayer:
        return u < 0.7;
    case CPlayer::RoleNormalPlayer:
        return u < 0.35;
    default:
        return false;
    }
}

// The player's wish for a termination clause, unless it names the club's own league.
int TerminationLeague(const CPlayer& player, int league)
{
    // A result of -1 means no clause; any negative wish ends up as -1.
    const int wanted = player.m_iTerminationLeagueId;
    return wanted >= 0 && wanted != league ? wanted : -1;
}

bool MinorOptionFor(const CPlayer& player, const CRules* rules, const CLeague* league, const CTeam* team)
{
    // Without rules there is no minor option. Foreigners get one only when m_bSetting23 is set, or
    // when there is no league to judge them by.
    return rules && rules->m_bMinorOption && player.GetAge() <= rules->m_iMinorOptionMaxAge &&
           (rules->m_bSetting23 || !league || !league->IsPlayerForeigner(&player, team));
}

// Fills the year slots with the salary; a long contract may then be
// front-loaded: d more in the early years, d less in the late ones, within
// the room above the salary, the gap shrinking towards the middle.
void FillYears(CContract& entry, int years, int salary, int minors, bool twoWay, int room,
               const CRules* rules)
{
    // Each slot has two amounts: 0 is the full salary, 1 the minor-league pay.
    for (int slot = 0; slot < years; ++slot)
    {
        entry.SetYearSalary(slot, 0, salary);
        entry.SetYearSalary(slot, 1, minors);
    }
    const bool capped = rules && rules->GetSalaryCap() > 0;
    // Contracts of one or two years, entry-level deals and leagues without a cap keep the flat
    // salary, and so do about half of the rest. Because capped implies rules, the pointer can be
    // used freely below this test.
    if (entry.GetRemainingYears() <= 2 || entry.m_iKind == CContract::KindEntryLevel ||
        g_Random.NextReal() <= 0.5 || !capped)
        return;
    const int minimum = rules->m_iMinimumSalary;
    // The gap is a whole percentage of the salary: a salary of 1,000,000 and a draw of 0.5 give 12
    // percent, 120,000 before rounding.
    int d = RoundUp(salary / 100 * Trunc(15 * g_Random.NextReal() + 5));
    d = std::min(d, room - salary);
    // The late years drop by d, so d is cut back until the lowest of them is exactly the league
    // minimum.
    if (minimum > 0 && salary - d < minimum)
        d = salary - minimum;
    // Slots are changed in pairs from both ends, one up and one down by the same d, so the
    // contract's total stays the same. With five years the pairs are 0 and 4, then 1 and 3; slot 2
    // keeps the flat salary.
    for (int j = 0; j < years / 2; ++j)
    {
        const int late = years - 1 - j;
        entry.SetYearSalary(j, 0, salary + d);
        entry.SetYearSalary(late, 0, salary - d);
        // A one-way contract pays the same in the minors, so its second amount has to follow the
        // first; a two-way contract keeps its flat minor-league pay.
        entry.SetYearSalary(j, 1, twoWay ? minors : salary + d);
        entry.SetYearSalary(late, 1, twoWay ? minors : salary - d);
        // Shrinks the gap for the next pair. With d at 120,000 and a second draw of 0.6 the cut is
        // 40 percent, 48,000 before rounding, which leaves 72,000.
        if (g_Random.NextReal() > 0.5 && d > 50000)
            d -= RoundUp(d / 100 * Trunc(25 * g_Random.NextReal() + 25));
    }
}

// The entry the player's answer opened last, or null.
CContract* LastEntry(CPlayer& player)
{
    // The pointer leads into the player's own list. Callers that remove the entry return at once,
    // because it must not be used after that.
    return player.m_vContracts.isEmpty() ? nullptr : &player.m_vContracts.last();
}
} // namespace TeamExtensionsLocal

// Appends to the list without clearing it. Players on a tryout, inactive or retired players, and
// those whose franchise is another club are left out.
void CTeam::CollectContractedPlayers(QList<CPlayer*>& out) const
{
    for (int id : m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bInactive && !p->m_bRetired && p->GetFranchiseTeamId() == m_iId &&
            !p->GetTryoutContract())
            out.append(p);
    }
}

// OfferExtension reads this count to turn cautious once more than two players are signed and cap
// space is short.
uint16_t CTeam::CountSignedExtensions() const
{
    uint16_t n = 0;
    for (int id : m_vOrganisationIds)
        if (const CPlayer* p = DATABASE::GetPlayer(id);
            p && p->GetFranchiseTeamId() == m_iId && p->GetContract(true))
            ++n;
    return n;
}

// Starts 5 percent above the market salary, then adjusts for the need at his position and for a
// budget that is small against the cap. A market salary of 1,000,000 gives 1,050,000; a need value
// of 0 makes it 1,102,500; a budget at 78 percent of the cap then takes off a tenth, leaving
// 992,250. Without a player or league the answer is 0.
int CTeam::GetWillingSalary(int playerId) const
{
    const CPlayer* player = DATABASE::GetPlayer(playerId);
    const CLeague* league = GetLeague();
    if (!player || !league)
        return 0;
    double w = 1.05 * player->GetMarketSalary(league, this, true, false, false);
    const int best = player->GetBestPosition();
    // The bounds keep the index inside the six positions; a player with no best position gets no
    // adjustment.
    if (best >= 0 && best < 6)
        w *= m_aiPositionNeeds[best] == 0 ? 1.05 : (m_aiPositionNeeds[best] == 2 ? 0.95 : 1.0);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const double cap = rules ? rules->GetSalaryCap() : 0;
    // The tests run from the poorest club upwards, so only the first match cuts the salary.
    // Without a cap the limits are all 0 and a budget of 0 or more brings no cut.
    if (m_iBudget < 0.75 * cap)
        w *= 0.8;
    else if (m_iBudget < 0.8 * cap)
        w *= 0.9;
    else if (m_iBudget < 0.9 * cap)
        w *= 0.95;
    return RoundHalfUp(w);
}

// Handles one player of m_lResigningList per call. He is taken off the list before any check, so a
// player who is skipped, refused or signed does not come up again unless he is put back on it.
void CTeam::ProcessNextExtension()
{
    using namespace TeamExtensionsLocal;
    CLeague* league = GetLeague();
    if (!league || m_lResigningList.isEmpty())
        return;
    // True once the day of the league's last game has passed; until then a failed renewal brings
    // no news.
    const bool late = league->GetLastGameDate() < CPerson::Today();
    CPlayer* player = DATABASE::GetPlayer(m_lResigningList.takeFirst());
    if (!player || player->GetFranchiseTeamId() != m_iId || GetMaxContractLength(player, true, true) < 1 ||
        player->m_bInactive)
        return;
    // The extension follows a contract with this very club; a player whose current contract
    // belongs to another club is passed over.
    const CContract* current = player->GetContract();
    if (!current || current->m_iContractTeamId != m_iId)
        return;
    const bool historical = IsHistoricalGame();
    if (player->m_bUnrestrictedFreeAgent && !player->IsWillingToRenew() && !historical)
    {
        if (late)
            PostNotReSignedNews(this, player);
        return;
    }
    // The lower r is, the better his chance, so valued roles subtract and unwanted ones add. With
    // a threshold of 60 a key player is kept on a draw below 80, a backup below 45 and one who is
    // not needed below 10.
    int r = Trunc(g_Random.NextReal() * 100);
    switch (player->GetTeamRole())
    {
    case CPlayer::RoleKeyPlayer:
        r -= 20;
        break;
    case CPlayer::RoleCorePlayer:
    case CPlayer::RoleTopProspect:
        r -= 15;
        break;
    case CPlayer::RoleBackupPlayer:
        r += 15;
        break;
    case CPlayer::RoleNotNeeded:
        r += 50;
        break;
    default:
        break;
    }
    // A historical game, or a player who is not an unrestricted free agent, goes ahead whatever
    // the draw says.
    if (r < league->m_iResigningThreshold || historical || !player->m_bUnrestrictedFreeAgent)
    {
        if (league->GetJuniorType() == CLeague::KindProfessional)
        {
            OfferExtension(player);
            return;
        }
        // Outside professional leagues there is no bargaining: the entry gets a fixed salary for
        // the longest contract allowed, the same in both amounts, and becomes the next contract at
        // once.
        player->SetNewContractOfferIni(m_iId);
        CContract* entry = LastEntry(*player);
        if (!entry)
            return;
        const int salary = league->GetJuniorType() == 0 ? 3000 : 1000;
        const int years = GetMaxContractLength(player, true, true);
        for (int slot = 0; slot < years; ++slot)
        {
            entry->SetYearSalary(slot, 0, salary);
            entry->SetYearSalary(slot, 1, salary);
        }
        entry->m_iStatus = CContract::StatusNext;
    }
    else if (late)
        PostNotReSignedNews(this, player);
}

// Ends in one of three ways: the player signs at his asking price, he gets a qualifying offer at
// the most the club will pay, or the entry is removed and his contentment falls. The club's
// ceiling, kept in most, decides between them.
void CTeam::OfferExtension(CPlayer* player)
{
    using namespace TeamExtensionsLocal;
    CLeague* league = GetLeague();
    if (!player || !league)
        return;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const int minimum = rules ? rules->m_iMinimumSalary : 0;
    // The entry has to be opened first, because his asked salary, years and clauses are read from
    // it below.
    player->SetNewContractOfferIni(m_iId);
    CContract* entry = LastEntry(*player);
    // LastEntry returns whatever stands last in his list, so the club and the status are checked
    // before anything is written to it.
    if (!entry || entry->m_iContractTeamId != m_iId || entry->m_iStatus == CContract::StatusClosed)
        return;

    int salary = std::max(entry->m_iAskedSalary, minimum);
    const uint16_t role = GetExpectedTeamRole(player->m_iId);
    const int termination = TerminationLeague(*player, league->GetId());
    // The club keeps a tenth of next season's payroll room back. Each clause it refuses widens the
    // room by 15 percent: 10,000,000 gives 9,000,000, then 10,350,000 after one refusal.
    int room = Trunc(0.9 * GetPayrollRoomNextSeason());
    const bool noTrade = entry->m_bAskNoTrade && GrantsClause(role);
    if (entry->m_bAskNoTrade && !noTrade)
        room = Trunc(room * 1.15);
    const bool noMovement = entry->m_bAskNoMovement && GrantsClause(role);
    if (entry->m_bAskNoMovement && !noMovement)
        room = Trunc(room * 1.15);

    int years = entry->m_usAskedYears;
    const int age = player->GetAge();
    switch (role)
    {
    // The first matching case wins. A key player of 37 who asks for five years gets three, one of
    // 33 gets four, and one of 28 who asks for two gets three.
    case CPlayer::RoleKeyPlayer:
        years = age > 36 && years > 3
                    ? 3
                    : (age > 32 && years > 4 ? 4 : (age < 30 && years < 3 ? years + 1 : years));
        break;
    case CPlayer::RoleCorePlayer:
        years = age > 35 && years > 3
                    ? 3
                    : (age > 31 && years > 4 ? 4 : (age < 30 && years < 3 ? years + 1 : years));
        break;
    case CPlayer::RoleNormalPlayer:
        years = age > 35 && years > 2 ? 2 : (age > 31 && years > 3 ? 3 : (age > 28 && years > 4 ? 4 : years));
        break;
    case CPlayer::RoleBackupPlayer:
        years = age > 30 && years > 1 ? 1 : years;
        break;
    default:
        break;
    }
    // A draw below 35 adds a year and one above 60 takes a year off, but not from a one-year deal.
    // The club's longest contract is applied afterwards, so the added year cannot pass it.
    const int h = Trunc(100 * g_Random.NextReal());
    if (h < 35)
        ++years;
    else if (h > 60 && years > 1)
        --years;
    years = std::max(1, std::min<int>(years, GetMaxContractLength(player, true, true)));
    const bool minorOption = MinorOptionFor(*player, rules, league, this);

    const int cap = rules ? rules->GetSalaryCap() : 0;
    int most;
    if (cap > 0)
    {
        const double seen = player->GetAbilityAsSeenBy(this, nullptr);
        const double potential = player->GetPotentialAsSeenBy(this, nullptr);
        const int space = GetCapSpaceNextSeason();
        // A restricted player with a potential of 8.5 or more is not replaceable, so the two cases
        // that set the ceiling to 0 cannot apply to him.
        const bool replaceable = player->m_bUnrestrictedFreeAgent || potential < 8.5;
        if (seen < 7.0 && space < 0.15 * cap && CountSignedExtensions() > 2 && replaceable)
            most = 0;
        else if (space < 0.075 * cap && seen < 8.5 && replaceable)
            most = 0;
        else
            most = std::min(Trunc(0.7 * space) - GetOfferedCapHits(), Trunc(cap / 6.5));
    }
    else
        most = Trunc(0.8 * GetPayrollRoomNextSeason());
    // Whatever the cap allows, the ceiling also stays within the payroll room and 1.2 times the
    // league's first contract basis.
    most = std::min({most, room, Trunc(1.2 * league->m_aiContractBasis[0])});

    int minors;
    const bool twoWay = player->AcceptsTwoWayTerms();
    if (twoWay)
    {
        // Minor-league pay is 10 percent of the salary and up: 800,000 with a draw of 0.5 gives 11
        // percent, 88,000. Two-way deals run three years at most.
        minors = salary / 100 * Trunc(3 * g_Random.NextReal() + 10);
        years = std::min(years, 3);
    }
    else
    {
        salary = RoundUp(salary);
        minors = salary;
    }

    // The ceiling must be above the asking price; an equal amount is not enough. A ceiling of 0
    // therefore leads to the refusals below.
    if (most > RoundUp(salary))
    {
        // FillYears reads the entry's kind to keep entry-level deals flat, so it has to run before
        // the kind is set to standard.
        FillYears(*entry, years, salary, minors, twoWay, most, rules);
        entry->m_iStatus = CContract::StatusNext;
        entry->m_iKind = CContract::KindStandard;
        entry->m_iDecisionDays = 0;
        entry->m_iSalaryLimit = salary;
        entry->m_iTeamRole = role;
        entry->m_iTerminationLeagueId = termination;
        entry->m_bNoTradeClause = noTrade;
        entry->m_bNoMovementClause = noMovement;
        entry->m_bOfferSheet = false;
        entry->m_bAgreed = true;
        entry->m_bOwnTeamOffer = true;
        entry->m_bMinorOption = minorOption;
        player->m_iTeamRole = role;
        PostSigningNews(player, this, league, entry);
        // The clauses are already on the entry when the clubs for them are picked.
        if (noTrade || noMovement)
            entry->PickNoTradeTeams(player);
        player->ChangeHappiness(3, 15);
        player->m_bQualifyingOfferMade = false;
        TransactionLog::Extension(*league, player->m_iId, m_iId);
        return;
    }

    // An unrestricted free agent gets no lower offer: the entry goes away again and he takes it
    // badly.
    if (player->m_bUnrestrictedFreeAgent)
    {
        player->RemoveContract(entry);
        player->ChangeContentment(-15);
        return;
    }
    years = std::max(years, 1);
    // A ceiling below his qualifying offer leaves nothing to propose, so the entry is removed just
    // as for a free agent.
    if (most < player->GetQualifyingOffer(league, 1))
    {
        player->RemoveContract(entry);
        player->ChangeContentment(-15);
        return;
    }
    // The qualifying offer: it stands as an offer sheet that other clubs may top.
    for (int slot = 0; slot < years; ++slot)
    {
        // All years pay the club's ceiling, not what he asked, and the minor-league pay is held to
        // it as well.
        entry->SetYearSalary(slot, 0, most);
        entry->SetYearSalary(slot, 1, std::min(minors, most));
    }
    // The offer's money is held back from now on. Later offers subtract this total from their
    // room, so an offer that fails has to give its share back.
    m_iOfferedSalaryTotal += most;
    entry->m_iDecisionDays = 0;
    entry->m_iSalaryLimit = most;
    entry->m_iTeamRole = role;
    entry->m_iTerminationLeagueId = termination;
    entry->m_bNoTradeClause = noTrade;
    entry->m_bNoMovementClause = noMovement;
    entry->m_iKind = CContract::KindStandard;
    // Unlike the signing above, this leaves the entry's status alone: the offer is open, not yet
    // his next contract.
    entry->m_bOfferSheet = true;
    entry->m_bAgreed = true;
    entry->m_bOwnTeamOffer = true;
    entry->m_bMinorOption = minorOption;
    player->m_bQualifyingOfferMade = true;
    PostExtensionNews(player, this, league, entry);
}

namespace TeamExtensionsLocal
{
// The club raises the offer it has with him; false when the offer is final,
// has reached its limit or no longer fits the cap room (it is then closed).
bool RaiseOpenOffer(CTeam& club, CPlayer& player, CContract& entry, const CRules* rules, int good,
                    bool twoWay)
{
    if (entry.m_bFinalOffer)
        return false;
    // The money the offer holds now: none once he has turned it down.
    const int held = CPlayer::OfferHoldsClubMoney(entry) ? entry.GetFirstYearSalary() : 0;
    const int asked = entry.m_iAskedSalary;
    // With a limit no higher than his asking price there is nothing left to add, so the offer
    // closes and its money returns to the club's total.
    if (entry.m_iSalaryLimit <= asked)
    {
        entry.m_iStatus = CContract::StatusClosed;
        club.m_iOfferedSalaryTotal -= held;
        return false;
    }
    entry.m_iDecisionDays = player.m_iOverall > good ? 3 : 2;
    // The raise is measured from his asking price, not from the last offer. An asking price of
    // 1,000,000 and a draw of 0.5 give 1,120,000; a limit of 1,100,000 would hold it there.
    double c = std::min(asked + asked / 100 * Trunc(5 * g_Random.NextReal() + 10), entry.m_iSalaryLimit);
    // The old offer is already part of the offered total, so its money is added back or it would
    // count twice. With 5,000,000 left after the 97 percent, 1,000,000 held and 3,000,000 offered
    // in all, the room is 3,000,000.
    const int room = Trunc(0.97 * club.GetCapRoom()) + held - club.m_iOfferedSalaryTotal;
    // Worked out before the clauses raise the price, so that surcharge does not reach the
    // minor-league pay. The -1 for a one-way deal is not used: FillYears then gets the full offer
    // instead.
    const int minors = twoWay ? Trunc(c / 100 * Trunc(5 * g_Random.NextReal() + 10)) : -1;
    if (entry.m_bAskNoTrade && !entry.m_bNoTradeClause)
    {
        // A clause he asked for and does not have yet gets a new draw with each raise; a refusal
        // costs the club 15 percent more salary.
        if (GrantsClause(entry.m_iTeamRole))
            entry.m_bNoTradeClause = true;
        else
            c *= 1.15;
    }
    if (entry.m_bAskNoMovement && !entry.m_bNoMovementClause)
    {
        if (GrantsClause(entry.m_iTeamRole))
            entry.m_bNoMovementClause = true;
        else
            c *= 1.15;
    }
    const int offered = RoundUp(c);
    const int years = entry.GetRemainingYears();
    // A one-year offer is raised even when the cap room is short.
    if (room <= offered && years != 1)
    {
        entry.m_iStatus = CContract::StatusClosed;
        club.m_iOfferedSalaryTotal -= held;
        return false;
    }
    FillYears(entry, years, offered, twoWay ? minors : offered, twoWay, room, rules);
    entry.m_bAgreed = true;
    // The raise replaces what the offer held in the money the club holds
    // back for its offers.
    club.m_iOfferedSalaryTotal += entry.GetFirstYearSalary() - held;
    return true;
}

// What the club would pay him as it sees the market: his market salary, more
// for its own player by his role, by its need at his position, and a draw.
double MarketAsk(CTeam& club, CPlayer& player, CLeague& league, int best)
{
    double c = player.GetMarketSalary(&league, &club, true, false, false);
    // The premium needs both his franchise and his present team to be this club, so an own player
    // away at another team gets none.
    if (player.GetFranchiseTeamId() == club.m_iId && player.GetTeamId() == club.m_iId)
    {
        const uint16_t current = player.GetTeamRole();
        c *= current == CPlayer::RoleKeyPlayer                                           ? 1.2
             : current == CPlayer::RoleCorePlayer || current == CPlayer::RoleTopProspect ? 1.15
             : current == CPlayer::RoleNormalPlayer                                      ? 1.1
                                                                                         : 1.0;
    }
    // The caller turns a missing position into 0, so the index is not negative here.
    if (best < 6)
        c *= club.m_aiPositionNeeds[best] == 0 ? 1.1 : (club.m_aiPositionNeeds[best] == 2 ? 0.9 : 1.0);
    // The random extra grows with the price reached so far: at 1,000,000 it stays within 100,000,
    // at 2,000,000 within 750,000.
    const double b = c <= 200000    ? 10000
                     : c <= 600000  ? 50000
                     : c <= 1500000 ? 100000
                     : c <= 4500000 ? 750000
                                    : 1000000;
    c += Trunc(g_Random.NextReal() * b);
    return c;
}

// The length of the offer: what he asks, fitted to his role and age, to a
// lesser league and to his price, within the club's longest contract.
int OfferYears(CTeam& club, CPlayer& player, const CContract& entry, uint16_t role, double o,
               const CLeague& league, const CRules* rules, int minimumYears)
{
    const int age = player.GetAge();
    int years;
    // Here the rules and the player set the length; what he asks and his role do not count.
    if (entry.m_iKind == CContract::KindEntryLevel && rules && rules->GetEntryLevelException() == 0)
        years = player.GetEntryLevelYears(*rules);
    else
    {
        const int t = entry.m_usAskedYears;
        years = t;
        switch (role)
        {
        case CPlayer::RoleKeyPlayer:
            // The ages and lengths differ from those in OfferExtension: a key player of 35 who
            // asks for four years gets two here, and one of 28 who asks for one gets two.
            years = age > 34 && t > 2 ? 2 : (age > 32 && t > 3 ? 3 : (age < 30 && t < 2 ? t + 1 : t));
            break;
        case CPlayer::RoleCorePlayer:
            years = age > 34 && t > 2 ? 2 : (age > 31 && t > 3 ? 3 : (age < 30 && t < 3 ? t + 1 : t));
            break;
        case CPlayer::RoleNormalPlayer:
            years = age > 34 && t > 2 ? 2 : (age > 31 && t > 3 ? 3 : (age > 28 && t > 4 ? 4 : t));
            break;
        case CPlayer::RoleBackupPlayer:
            years = age > 30 && t > 1 ? 1 : t;
            break;
        default:
            break;
        }
        // Sets two years outright, replacing what the role gave, so one year also becomes two. The
        // comparison relies on the order of the role values.
        if (role <= CPlayer::RoleBackupPlayer && age > 23 && o < 2 * league.m_aiContractBasis[3])
            years = 2;
    }
    // In a league with a value below 1 a strong player is tied down only briefly: one year above
    // an ability of 8.5, at most two above 8.
    if (league.GetLeagueValue() < 1)
    {
        if (player.m_dAbility > 8.5)
            years = 1;
        else if (player.m_dAbility > 8)
            years = std::min(years, 2);
    }
    if (years > 3 && entry.m_iAskedSalary < league.m_aiContractBasis[2])
        years = 3;
    // The least length is applied last and wins even when the club's longest contract is shorter.
    return std::max(minimumYears, std::min<int>(years, club.GetMaxContractLength(&player, false, false)));
}

// What the club can spend on him: the salary it names, else its room under
// the cap and its money, in the off-season and for a free agent this season's.
double OfferBudget(const CTeam& club, int salary, const CLeague& league, int cap, int minimum, bool freeAgent)
{
    double budget;
    const bool offseason = league.GetSeasonPhase() == CLeague::PhaseOffSeason;
    // A named salary is the whole budget, with no look at cap or money; -1 has the club work it
    // out.
    if (salary != -1)
        budget = salary;
    else
    {
        budget = kNoLimit;
        // This season's room also keeps a reserve, the smaller of six minimum salaries and 7
        // percent of the cap: with a minimum of 500,000 and a cap of 80,000,000 that is 3,000,000.
        // Next season's room keeps the full 7 percent.
        if (cap > 0)
            budget = freeAgent || offseason
                         ? double(club.GetSalaryCeiling(true)) - club.m_iPayrollCapHit -
                               club.GetPlayerCompensation() - std::min(6 * minimum, Trunc(0.07 * cap)) -
                               club.m_iOfferedSalaryTotal
                         : double(club.GetCapSpaceNextSeason()) - Trunc(0.07 * cap);
        // Money binds as well as the cap, and the smaller of the two is the budget.
        budget = std::min(budget, freeAgent || offseason ? std::trunc(0.9 * club.GetAvailableMoney(true))
                                                         : std::trunc(0.8 * club.GetPayrollRoomNextSeason()));
    }
    return budget;
}
} // namespace TeamExtensionsLocal

// Raises the offer the club has open with the player, or else opens a new one. True means that an
// offer now stands. False covers both an offer that was never opened and one that was closed. A
// salary of -1 lets the club find the price itself.
bool CTeam::MakeContractOffer(int playerId, int salary)
{
    using namespace TeamExtensionsLocal;
    CPlayer* player = DATABASE::GetPlayer(playerId);
    CLeague* league = GetLeague();
    if (!player || !league)
        return false;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const int cap = rules ? rules->GetSalaryCap() : 0;
    const int minimum = rules ? rules->m_iMinimumSalary : 0;
    // The position is used as an index further down, so a player without one is treated as
    // position 0.
    const int best = std::max(0, player->GetBestPosition());
    const int good = league->GetLevelForPosition(CLeague::LevelGood, uint16_t(best), true);
    const bool twoWay = player->AcceptsTwoWayTerms();

    // A. The club raises the offer it has with him.
    const int open = GetContractOffer(playerId);
    // A named salary has no effect on a raise, which works from the entry's own asking price and
    // limit.
    if (open >= 0)
        return RaiseOpenOffer(*this, *player, *player->GetContractAt(uint16_t(open)), rules, good, twoWay);

    // B. A new offer.
    const bool freeAgent = player->GetFranchiseTeamId() < 0;
    const bool restricted = !freeAgent && !player->m_bUnrestrictedFreeAgent;
    double c;
    if (salary >= 0)
        c = salary;
    else
        c = MarketAsk(*this, *player, *league, best);
    const uint16_t role = GetExpectedTeamRole(playerId);
    if (salary == -1)
    {
        // A second premium, by the role he is expected to play rather than the one he has: a key
        // player at 1,000,000 goes to 1,070,000.
        const int raise = role == CPlayer::RoleKeyPlayer                                        ? 7
                          : role == CPlayer::RoleCorePlayer || role == CPlayer::RoleTopProspect ? 6
                          : role == CPlayer::RoleNormalPlayer                                   ? 3
                                                                                                : 0;
        c += Trunc(c) / 100 * raise;
    }
    const int termination = TerminationLeague(*player, league->GetId());
    // The rules' least length of a qualifying offer is not kept on the rules
    // record yet: every offer runs at least a year.
    const int minimumYears = 1;
    // Comes before the entry is opened, so this refusal has nothing to remove.
    if (restricted && c < player->GetQualifyingOffer(league, 1))
        return false;
    // The highest single salary, as a percentage of the cap; -1 stands for no cap and skips the
    // test below.
    const double most = cap > 0 ? double(cap) / 100 * (rules ? rules->m_iMaxSalaryPercent : 0) : -1;
    if (salary == -1)
        c = std::min(c, double(GetPayrollRoomNextSeason()));

    player->SetNewContractOfferIni(m_iId);
    CContract* entry = LastEntry(*player);
    if (!entry || entry->m_iContractTeamId != m_iId || entry->m_iStatus == CContract::StatusClosed)
        return false;
    const bool noTrade = entry->m_bAskNoTrade && GrantsClause(role);
    if (entry->m_bAskNoTrade && !noTrade)
        c = std::trunc(c * 1.15);
    const bool noMovement = entry->m_bAskNoMovement && GrantsClause(role);
    if (entry->m_bAskNoMovement && !noMovement)
        c = std::trunc(c * 1.15);
    if (most >= 0)
    {
        // Prices near the maximum are pulled down into a band from 80 to 87.5 percent of it. With
        // a maximum of 10,000,000 and a draw of 0.5, a price of 9,500,000 becomes 8,375,000.
        if (c > 0.8 * most)
            c = 0.8 * most + Trunc(g_Random.NextReal() * 0.075 * most);
        c = std::min(c, most);
    }
    int limit = Trunc(c);
    entry->m_iSalaryLimit = limit;

    // From here c is the most the club will pay and o is what it opens with, starting from his
    // asking price. If c falls short of that, the entry is removed altogether.
    double o = std::max(entry->m_iAskedSalary, minimum);
    if (c < o)
    {
        player->RemoveContract(entry);
        return false;
    }
    // The further the club's price lies above his asking price, the more it may add at the start.
    // With 1,000,000 asked and 1,600,000 in hand k is 5, and a draw of 0.5 adds 2 percent, giving
    // 1,020,000.
    const int k = 2 * o < c ? 7 : (1.5 * o < c ? 5 : (1.25 * o < c ? 3 : (1.1 * o < c ? 2 : 0)));
    if (k > 0)
        o += Trunc(o) / 100 * Trunc(k * g_Random.NextReal());

    int years = OfferYears(*this, *player, *entry, role, o, *league, rules, minimumYears);
    const bool minorOption = MinorOptionFor(*player, rules, league, this);

    // What the club can spend on him.
    const double budget = OfferBudget(*this, salary, *league, cap, minimum, freeAgent);
    o = std::min(o, double(limit));
    int minors = 0;
    if (twoWay)
    {
        minors = Trunc(o) / 100 * Trunc(3 * g_Random.NextReal() + 10);
        const int entryMinors = rules ? rules->GetEntryLevelMax() : 0;
        if (entry->m_iKind == CContract::KindEntryLevel && entryMinors > 0)
            minors = std::min(minors, entryMinors);
        years = std::min(years, 3);
    }
    const int offered = RoundUp(o);
    if (!twoWay)
        minors = offered;
    // A longer deal must stay below the budget, while a one-year deal may pass it. A player whose
    // rights another club holds also needs the draft picks owed as compensation. A failure closes
    // the entry instead of removing it.
    if ((offered >= budget && years != 1) ||
        (player->IsRightsHeldElsewhere(this) && !HasOfferSheetCompensationPicks(player, offered)))
    {
        entry->m_iStatus = CContract::StatusClosed;
        return false;
    }
    FillYears(*entry, years, offered, minors, twoWay, Trunc(budget), rules);

    const int average = league->GetLevelForPosition(CLeague::LevelAverage, uint16_t(best), true);
    // For a free agent below the league's average the opening offer is also the limit, so the room
    // for later raises is gone.
    if (freeAgent && player->m_iOverall < average)
        limit = Trunc(o);
    // RaiseOpenOffer reads this limit later, so it is kept within the budget found now.
    entry->m_iSalaryLimit = std::min(limit, Trunc(budget));
    entry->m_iDecisionDays = player->m_iOverall > league->m_aiValueLevels[CLeague::LevelGood] ? 3 : 2;
    entry->m_iTeamRole = role;
    entry->m_iTerminationLeagueId = termination;
    entry->m_bNoTradeClause = noTrade;
    entry->m_bNoMovementClause = noMovement;
    entry->m_bOwnTeamOffer = false;
    entry->m_bAgreed = true;
    entry->m_bOfferSheet = false;
    entry->m_bMinorOption = minorOption;
    if (player->GetFranchiseTeamId() == m_iId)
    {
        // His own club bargains for a set number of rounds, three with a draw of 0.5. This branch
        // returns before the entry-level kind and the cap-hit test, which apply to players from
        // elsewhere.
        entry->m_iRoundsLeft = static_cast<uint16_t>(Trunc(3 * g_Random.NextReal() + 2));
        entry->m_iKind = CContract::KindStandard;
        entry->m_bOwnTeamOffer = true;
        m_iOfferedSalaryTotal += entry->GetFirstYearSalary();
        return true;
    }
    entry->m_iRoundsLeft = 99;
    entry->m_iKind =
        player->IsEntryLevelEligible(m_iId) ? CContract::KindEntryLevel : CContract::KindStandard;
    if (entry->GetCapHit(player, true) < entry->m_iAskedSalary)
    {
        // He will not sign below what he asks: the offer is closed, but it
        // was made.
        entry->m_iStatus = CContract::StatusClosed;
        // Returns before the offered total grows, so the closed offer has no money to give back.
        return false;
    }
    // Only an offer that stands is added to the total; RaiseOpenOffer adjusts it with each raise
    // and takes it out again on closing.
    m_iOfferedSalaryTotal += entry->GetFirstYearSalary();
    return true;
}
