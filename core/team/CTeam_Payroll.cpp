// The club's money: payroll, cap room, the salary still to pay, compensation
// owed for released players and dismissed staff, TV money and the ranks the
// finance screen shows. The walks over players use the club's indexes (who
// plays for it, who belongs to it, who holds offers) in player-list order, so
// they add up the same players in the same order as a walk over the world.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/OrganisationCapHits.h"

#include <algorithm>
#include <limits>

namespace TeamPayrollLocal
{
// Sums are built in 64 bits and brought back through here, so an amount beyond the int range stops
// at the limit instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int ClampToInt(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Drops the fraction towards zero, so 1999.9 gives 1999. The value must fit into 64 bits before
// the cast, as the clamp comes after it.
int TruncateToInt(double value)
{
    return ClampToInt(static_cast<qint64>(value));
}

const CRules* RulesOf(const CTeam& team)
{
    return DATABASE::GetLeagueRules(DATABASE::GetLeague(team.GetLeagueId()));
}

// The salary cap of the club's rules; 0 when there is none.
int CapOf(const CTeam& team)
{
    const CRules* rules = RulesOf(team);
    return rules && rules->GetSalaryCap() > 0 ? rules->GetSalaryCap() : 0;
}

// Ids without a player are skipped, but retired players and those of other clubs are passed on, so
// each visitor has to filter for itself.
template <class Visit> void ForEachId(const QVector<int>& ids, Visit&& visit)
{
    for (int id : ids)
        if (const CPlayer* player = DATABASE::GetPlayer(id))
            visit(player);
}

// The club's rank among the active clubs of its league by a money value,
// highest first, with "*" when another club has the same value.
template <class Value> QString RankText(const CTeam& team, Value&& value)
{
    // The rank is one more than the number of clubs with a strictly higher value. For 90, 80, 80
    // and 70 both clubs at 80 get rank 2 with the star, and the club at 70 gets rank 4.
    const qint64 own = value(team);
    int rank = 1;
    bool tie = false;
    for (const CTeam* other : g_Teams)
    {
        if (!other || other == &team || !other->IsActive() || other->GetLeagueId() != team.GetLeagueId())
            continue;
        const qint64 theirs = value(*other);
        if (theirs > own)
            ++rank;
        else if (theirs == own)
            tie = true;
    }
    return HelperOrDefault().GetOrdinalText(rank) + (tie ? QStringLiteral("*") : QString());
}
} // namespace TeamPayrollLocal

// The two flags choose between different sums. Organisation without cap hits is money: salaries
// already spent plus those still due by contract. Organisation with cap hits walks the whole
// organisation. Without organisation the players who play here are added up, by salary or by cap
// hit.
int CTeam::GetPayroll(bool organisation, bool capHits) const
{
    if (organisation && !capHits)
        return TeamPayrollLocal::ClampToInt(qint64(m_iSalarySpending) + GetRemainingSalaryExpenses(true));

    double main = 0;
    double injured = 0;
    const auto counts = [](const CPlayer* p) { return !p->m_bRetired && !p->HasTryoutContract(); };

    // The players who play for the club.
    const auto playerAmount = [&](const CPlayer* p)
    {
        if (!counts(p) || p->GetTeamId() != m_iId)
            return;
        const CContract* contract = p->GetContract();
        // By salary every roster status counts. By cap hit a player counts when active or on
        // waivers, the injured are kept apart, and any other status, such as the reserve list,
        // adds nothing.
        if (!capHits)
            main += p->GetSalary();
        else if (contract && p->GetRosterStatus() == RosterInjuredReserve)
            injured += contract->GetCapHit(p, true);
        else if (contract &&
                 (p->GetRosterStatus() == RosterActive || p->GetRosterStatus() == RosterOnWaivers))
            main += contract->GetCapHit(p, false);
    };
    if (organisation)
        OrganisationCapHits::Walk(*this, [&](const CPlayer*, double amount, OrganisationCapHits::Place place)
                                  { (place == OrganisationCapHits::Place::Injured ? injured : main) += amount; });
    else
        TeamPayrollLocal::ForEachId(m_vPlayingIds, playerAmount);
    if (capHits)
    {
        // Injured players count towards the floor only.
        const CRules* rules = TeamPayrollLocal::RulesOf(*this);
        // With a floor of 60 million, compensation of 2 and a main sum of 55, the 57 falls short,
        // so 6 million of injured players are added and 61 is returned. With a main sum of 59 the
        // floor is met and the injured stay out. Compensation is part of the test but not of the
        // result.
        if (rules && rules->GetSalaryFloor() > GetPlayerCompensation() + main)
            main += injured;
    }
    return TeamPayrollLocal::TruncateToInt(main);
}

// Two estimates over the same days: by contract it adds up each player's yearly salary pro rata,
// otherwise it multiplies the salaries paid today by the days left.
int CTeam::GetRemainingSalaryExpenses(bool byContract) const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return 0;
    // On the last day of a month the month's payments are all made: count from
    // today; otherwise from the first of the month.
    const QDate today = CPerson::Today();
    // Tomorrow being the first means today is the month's last day. On 31 March the count starts
    // that day; on 30 March it starts on 1 March.
    const QDate start = today.addDays(1).day() == 1 ? today : QDate(today.year(), today.month(), 1);
    qint64 days = start.daysTo(league->m_dSeasonEnd);
    // After the season's end there is no span left to count, so a month of 30 days is assumed.
    if (days < 0)
        days = 30;
    if (!byContract)
        return TeamPayrollLocal::ClampToInt(qint64(m_iSalaryPaidToday) * days);

    double total = 0;
    TeamPayrollLocal::ForEachId(
        m_vOrganisationIds,
        [&](const CPlayer* p)
        {
            const CContract* contract = p->GetContract();
            if (p->m_bRetired || p->HasTryoutContract() || p->GetFranchiseTeamId() != m_iId || !contract)
                return;
            // The contract has two salary columns: 0 applies while he plays for this club, 1 while
            // he plays elsewhere.
            const int column = p->GetTeamId() == m_iId ? 0 : 1;
            const int salary = std::max(0, contract->GetYearSalary(contract->m_iCurrentYear, column));
            // The running total is cut to a whole number after each player. At 1,000,000 a year
            // and 60 days one player adds 164,383, and two make 328,766, one less than if the cut
            // came at the end.
            total = static_cast<double>(static_cast<qint64>(total + salary / 365.0 * days));
        });
    return TeamPayrollLocal::TruncateToInt(total);
}

int CTeam::GetAvailableMoney(bool byContract) const
{
    // Salaries in open offers are deducted as if already spent, so the same money is not promised
    // twice. The first cast makes the whole chain 64-bit. The result may be negative.
    const qint64 money = qint64(m_iBudget) + m_iTransferFeesReceived - m_iSalarySpending -
                         GetRemainingSalaryExpenses(byContract) - GetPlayerCompensation() -
                         m_iTransferFeesPaid - m_iOfferedSalaryTotal;
    return TeamPayrollLocal::ClampToInt(money);
}

// Starts from the budget less this season's payroll and gives back the salaries that run out:
// contracts in their last year with no following contract signed. With a budget of 50 million, a
// payroll of 48 and expiring salaries of 3 and 2, the room is 7.
int CTeam::GetPayrollRoomNextSeason() const
{
    qint64 room = qint64(m_iBudget) - GetPayroll(true, false);
    TeamPayrollLocal::ForEachId(m_vOrganisationIds,
                                [&](const CPlayer* p)
                                {
                                    const CContract* contract = p->GetContract();
                                    if (p->m_bRetired || p->GetFranchiseTeamId() != m_iId || !contract ||
                                        contract->GetRemainingYears() != 1 || p->GetContract(true))
                                        return;
                                    room += std::max(0, contract->GetYearSalary(contract->m_iCurrentYear, 0));
                                });
    return TeamPayrollLocal::ClampToInt(room);
}

int CTeam::GetCapRoom() const
{
    // kNoCapRoom is a marker for a league without a cap, not an amount, so callers must test for
    // it before calculating with the result.
    if (TeamPayrollLocal::CapOf(*this) <= 0)
        return kNoCapRoom;
    return TeamPayrollLocal::ClampToInt(qint64(GetSalaryCeiling(true)) - GetPayroll(true, true) -
                                        GetPlayerCompensation());
}

int CTeam::GetCapSpaceNextSeason() const
{
    const int cap = TeamPayrollLocal::CapOf(*this);
    if (cap <= 0)
        return kNoCapRoom;
    // The contract's club decides, not the organisation; the organisation index
    // serves the walk since a club's contracts are its organisation's (signings
    // and trades move both together).
    qint64 committed = 0;
    TeamPayrollLocal::ForEachId(m_vOrganisationIds,
                                [&](const CPlayer* p)
                                {
                                    if (p->m_bRetired)
                                        return;
                                    const int years = p->GetContractYearsLeft(true);
                                    const CContract* current = p->GetContract();
                                    const CContract* next = p->GetContract(true);
                                    // A player in his last year counts with the first year of his
                                    // next contract, if that one is with this club; a longer
                                    // contract counts with its following year. Without a next
                                    // contract he commits nothing.
                                    if (years == 1 && next && next->m_iContractTeamId == m_iId)
                                        committed += std::max(0, next->GetYearSalary(0, 0));
                                    else if (years > 1 && current && current->m_iContractTeamId == m_iId)
                                        committed += std::max(
                                            0, current->GetYearSalary(current->m_iCurrentYear + 1, 0));
                                });
    // Index 1 is next season's compensation; the default of 0 covers a list that is too short.
    return TeamPayrollLocal::ClampToInt(qint64(cap) - committed - m_viCompensation.value(1, 0) -
                                        m_iOfferedSalaryTotal);
}

// Adds up offers the players have agreed to but which are not yet contracts, leaving out those to
// the club's own players. During the regular season the answer is 0.
int CTeam::GetOfferedCapHits() const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league || league->GetSeasonPhase() == CLeague::PhaseRegularSeason)
        return 0;
    double total = 0;
    for (const QVector<int> holders = CPlayer::OfferHolders(); int id : holders)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired)
            continue;
        for (const CContract& c : p->m_vContracts)
            if (c.m_iStatus == CContract::StatusOffer && c.m_iContractTeamId == m_iId && c.m_bAgreed &&
                !c.m_bOwnTeamOffer)
                total = static_cast<double>(static_cast<qint64>(total + c.GetCapHit(p, true)));
    }
    return TeamPayrollLocal::TruncateToInt(total);
}

// The list holds one amount per season, the current one first.
int CTeam::GetPlayerCompensation() const
{
    if (m_viCompensation.isEmpty())
    {
        LogLine(QStringLiteral("GetPlayerCompensation size 0"));
        return 0;
    }
    return m_viCompensation.first();
}

// Two thirds of the remaining salary is spread over twice the remaining years. With 6,000,000 left
// over 3 years that is 4,020,000 over 6 seasons, 670,000 each. The check for 0 seasons guards the
// division.
int CTeam::GetPlayerCompensationValue(const CPlayer* player) const
{
    if (!LogIfNull(player, "GetPlayerCompensationValue", "Player"))
        return 0;
    const int seasons = 2 * player->GetContractYearsLeft(true);
    if (seasons == 0)
        return 0;
    return TeamPayrollLocal::TruncateToInt(player->GetRemainingSalary() * 0.67 / seasons);
}

// Amount and duration are both read from the player's contract, so this has to run while that
// contract still stands. The value is added to what each season already owes; seasons beyond the
// end of the list are not booked.
void CTeam::PayPlayerCompensation(const CPlayer* player)
{
    if (!player)
    {
        LogLine(QStringLiteral("Pay Player Compensation - Player -> NULL "));
        return;
    }
    const int value = GetPlayerCompensationValue(player);
    const int seasons = 2 * player->GetContractYearsLeft(true);
    for (int season = 0; season < seasons && season < m_viCompensation.size(); ++season)
        m_viCompensation[season] = TeamPayrollLocal::ClampToInt(qint64(m_viCompensation[season]) + value);
}

int CTeam::GetStaffPayroll() const
{
    qint64 total = 0;
    for (int id : m_vStaffIds)
        if (const CPersonnel* staff = DATABASE::GetPersonnel(id); staff && staff->m_iTeamId == m_iId)
            total += staff->GetSalary();
    return TeamPayrollLocal::ClampToInt(total);
}

// A dismissal costs a quarter of the yearly salary in whole units: 90,001 gives 22,500. An unknown
// id costs nothing, so AddStaffExpense then leaves the total as it was.
int CTeam::GetStaffCompensationValue(int staff) const
{
    const CPersonnel* person = DATABASE::GetPersonnel(staff);
    return person ? person->GetSalary() / 4 : 0;
}

void CTeam::AddStaffExpense(int staff)
{
    m_iOtherStaffExpenses =
        TeamPayrollLocal::ClampToInt(qint64(m_iOtherStaffExpenses) + GetStaffCompensationValue(staff));
}

int CTeam::GetStaffBudgetLeft() const
{
    return TeamPayrollLocal::ClampToInt(qint64(m_iStaffBudget) - GetStaffPayroll() - m_iOtherStaffExpenses);
}

int CTeam::GetNationalTvRevenue() const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const int teams = league ? league->CountTeams(-1, -1) : 0;
    if (teams == 0)
        return 0;
    // An equal part per club, scaled by the club's own share: 300 million among 30 clubs is 10
    // million, and a share of 0.5 makes it 5 million.
    return TeamPayrollLocal::TruncateToInt(league->m_iNationalTvMoney / teams * m_dNationalTvShare);
}

QString CTeam::GetPayrollRankText() const
{
    return TeamPayrollLocal::RankText(*this,
                                      [](const CTeam& t) { return qint64(t.GetPayroll(true, false)); });
}

QString CTeam::GetBudgetRankText() const
{
    return TeamPayrollLocal::RankText(*this, [](const CTeam& t) { return qint64(t.m_iBudget); });
}

// Moves the amounts gathered since the last call into the whole-number totals. 1,000 spent and
// 250.75 gathered give 1,250, and the fraction is dropped. The gathered amounts must be reset, or
// the next call would book them again. Payroll and available money read the total, so they see
// these amounts only after this call.
void CTeam::CommitAccumulatedExpenses()
{
    m_iSalarySpending = TeamPayrollLocal::TruncateToInt(m_iSalarySpending + m_dSalaryRemainder);
    m_dSalaryRemainder = 0;
    m_iStaffSalarySpending = TeamPayrollLocal::TruncateToInt(m_iStaffSalarySpending + m_dStaffSalariesPaid);
    m_dStaffSalariesPaid = 0;
}
