// How a club weighs a trade or transfer offer, and how it answers one.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/news/TradeNews.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/TeamTrades.h"
#include "core/transactions/CTradeOffer.h"

#include <algorithm>
#include <cmath>

namespace TeamTradeAppraisalLocal
{
// The negotiating skill (1-20) of a club's manager; -1 when it has none.
int ManagerSkill(const CTeam* team)
{
    const CPersonnel* manager = team ? DATABASE::GetPersonnel(team->GetManagerIndex()) : nullptr;
    return manager ? manager->m_iNegotiating : -1;
}

// One side of the appraisal: its running total and its best single item.
struct Package
{
    double total = 0;
    double best = 0;
    bool bestIsPick = true;
    int items = 0;

    void Take(double value)
    {
        total += value;
        if (value > best)
        {
            best = value;
            bestIsPick = false;
        }
        ++items;
    }
    // The best item counts three times; 2.9 times when it is a pick.
    void WeighBest() { total = total - best + best * (bestIsPick ? 2.9 : 3.0); }
};

// What a pick pair is worth to the valuing club: the pick's expected prospect
// above a middling one, never below a small floor.
double PickValue(CLeague& league, int row, int issuer, bool firstDraft, CTeam* valuing)
{
    const CTeam* team = DATABASE::GetTeam(issuer);
    CDraft* draft = DATABASE::GetDraft(firstDraft ? league.GetDraftOneId() : league.GetDraftTwoId());
    if (!team || !draft)
        return 0.1 * 2 + 1; // the floor of an unknown pick
    const uint16_t round = firstDraft ? team->GetDraftPicks(row, 1) : team->GetDaftPicks(row, 1);
    const double x = league.GetPickValue(round, valuing, draft);
    return std::max(x - 5.5, 0.1) * 2 + 1;
}

QVector<double> PickValues(CLeague& league, const QVector<int>& first, const QVector<int>& second,
                           CTeam* valuing)
{
    QVector<double> values;
    for (int at = 0; at + 1 < first.size(); at += 2)
        values << PickValue(league, first.at(at), first.at(at + 1), true, valuing);
    for (int at = 0; at + 1 < second.size(); at += 2)
        values << PickValue(league, second.at(at), second.at(at + 1), false, valuing);
    return values;
}

// The highest ability the club sees among the goalies of its roster that it
// keeps (not in the leaving list); 0 without one.
double KeptGoalieLevel(const CTeam& viewer, const CTeam* roster, const QVector<int>& leaving)
{
    double level = 0;
    if (!roster)
        return level;
    for (const CPlayer* p : roster->m_lPlayers)
        if (p && !p->IsSkater() && !leaving.contains(p->m_iId))
            level = std::max(level, p->GetAbilityAsSeenBy(&viewer, nullptr));
    return level;
}

// Where the salary sits on the league's ladder (4 below the minimum .. 9 at
// the maximum).
int SalaryLevel(int s, const CLeague& league)
{
    const double max = league.m_aiContractBasis[0];
    const double good = league.m_aiContractBasis[1];
    if (s >= max)
        return 9;
    if (s >= (max + good) * 0.5)
        return 8;
    if (s >= (max + good) * 0.25 || s >= good)
        return 7;
    if (s >= league.m_aiContractBasis[2])
        return 6;
    if (s >= league.m_aiContractBasis[3])
        return 5;
    return 4;
}

// The deduction for a player at or next to the league's maximum age.
double MaxAgeDeduction(const CPlayer& p, const CRules* rules)
{
    if (!rules)
        return 0;
    const int t = p.GetAgeAt(QDate(CPerson::CurrentSeason(), 1, 1));
    if (t == rules->GetMaxAge())
        return rules->m_iContractAgeSetting != 0 ? 1.0 : 0.75;
    if (rules->GetMaxAge() - t == 1)
        return 0.5;
    return 0;
}

// Unhappiness and injuries; a career-ending injury leaves nothing.
double Condition(const CPlayer& p, double a)
{
    if (p.m_iHappiness < 50)
        a -= (100 - p.m_iHappiness) / 500.0;
    if (p.m_iInjuryId >= 0)
    {
        if (p.m_iInjuryDays > 84)
            a -= 0.75;
        else if (p.m_iInjuryDays > 28)
            a -= 0.25;
        if (p.m_bSevereInjury)
            a = 0;
    }
    return a;
}

struct Youth
{
    double under20;
    double under25;
};

// A young player's value moves towards his potential, less so in a junior league.
double WithYouth(const CPlayer& p, double a, double pot, const CLeague& league, const Youth& youth)
{
    const bool junior = league.GetJuniorType() != -1;
    const int age = p.GetAge();
    if (age < 20 && pot > a)
        return a + (pot - a) * youth.under20 * (junior ? 0.5 : 1.0);
    if (age < 25 && pot > a)
        return a + (pot - a) * youth.under25 * (junior ? 0.25 : 1.0);
    return a;
}

// A player under contract as the club weighs him.
double PlayerValue(const CPlayer& p, const CTeam& e, const CLeague& league, const CRules* rules,
                   double keptGoalie, const Youth& youth)
{
    double a = p.GetAbilityAsSeenBy(&e, nullptr);
    const double pot = p.GetPotentialAsSeenBy(&e, nullptr);
    const CContract* c = p.GetContract();
    const int y = c ? c->GetRemainingYears() : 0;
    if (c)
    {
        int s = c->GetAverageSalary(false);
        if (!p.IsSkater())
            s = static_cast<int>(s * 1.3);
        const double k = SalaryLevel(s, league);
        if (a > k)
            a += (a - k) * y * 0.05;
        else if (a < k)
            a -= y / 12.0 + (a / k) * 1.25;
    }
    if (!p.IsSkater())
    {
        const double g = std::trunc(keptGoalie - a);
        if (g > 0)
            a -= g;
    }
    a -= MaxAgeDeduction(p, rules);
    const bool leavesFree = y == 1 && p.m_bUnrestrictedFreeAgent;
    if (leavesFree)
        a -= 0.25;
    a = WithYouth(p, a, pot, league, youth);
    if (leavesFree)
        a -= 0.4;
    return Condition(p, a);
}

// A player whose rights alone change hands: no salary, contract or goalie terms.
double RightsValue(const CPlayer& p, const CTeam& e, const CLeague& league, const CRules* rules,
                   const Youth& youth)
{
    double a = p.GetAbilityAsSeenBy(&e, nullptr);
    const double pot = p.GetPotentialAsSeenBy(&e, nullptr);
    a -= MaxAgeDeduction(p, rules);
    a = WithYouth(p, a, pot, league, youth);
    return Condition(p, a);
}

// Adds a list of players (or rights) to the package; a player the club may not
// take by its league's age limits voids what the list brought.
template <class Value> void TakeList(Package& side, const QVector<int>& ids, const CTeam& e, Value value)
{
    for (int id : ids)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p)
        {
            LogLine(QStringLiteral("EvaluateTradeOffer - Player -> NULL "));
            continue;
        }
        if (!e.KiCheckPlayerMinMaxAge(p, false))
        {
            side.total = 0;
            return;
        }
        side.Take(value(*p));
    }
}
// The answer by the two totals: the first band the ratio passes, every
// comparison strict, so equal totals are fair (6).
uint16_t AnswerCode(double in, double out)
{
    struct Band
    {
        double factor;
        uint16_t code;
    };
    static constexpr Band kTooLittle[] = {{2.0, 0}, {1.75, 1}, {1.5, 2}, {1.25, 3}, {1.15, 4}, {1.0, 5}};
    static constexpr Band kGenerous[] = {{1.75, 10}, {1.5, 9}, {1.35, 8}, {1.2, 7}};
    for (const Band& band : kTooLittle)
        if (out > band.factor * in)
            return band.code;
    for (const Band& band : kGenerous)
        if (in > band.factor * out)
            return band.code;
    return 6;
}
} // namespace TeamTradeAppraisalLocal

uint16_t TeamTrades::EvaluateTradeOffer(CTeam& team, CTradeOffer* offer, bool swap)
{
    using namespace TeamTradeAppraisalLocal;
    CLeague* league = team.GetLeague();
    if (!offer || !league)
    {
        LogLine(QStringLiteral("EvaluateTradeOffer - Offer or League -> NULL "));
        return 0;
    }
    const CRules* rules = DATABASE::GetLeagueRules(league);
    CTeam* proposer = DATABASE::GetTeam(offer->m_iProposerId);
    const int skill = ManagerSkill(&team);
    const double skill50 = skill >= 0 ? skill / 50.0 : 0;
    const bool hasDraft = DATABASE::GetDraft(league->GetDraftOneId()) != nullptr;

    // What the club receives: the proposer's picks (each further pick counts less),
    // players and rights.
    Package in;
    if (hasDraft && proposer)
    {
        QVector<double> picks =
            PickValues(*league, offer->m_vecProposerPicks, offer->m_vecProposerPicksTwo, proposer);
        std::stable_sort(picks.begin(), picks.end(), std::greater<double>());
        for (int i = 0; i < picks.size(); ++i)
        {
            in.total += picks.at(i) * std::pow(0.75, i);
            in.best = std::max(in.best, picks.at(i));
        }
    }
    const double kept = KeptGoalieLevel(team, &team, offer->m_vecPartnerPlayers);
    const Youth inPlayers{team.m_iStrategy == 2 ? 0.85 : (team.m_iStrategy == 0 ? 0.98 : 0.94),
                          team.m_iStrategy == 2 ? 0.55 : 0.85};
    TakeList(in, offer->m_vecProposerPlayers, team,
             [&](const CPlayer& p) { return PlayerValue(p, team, *league, rules, kept, inPlayers); });
    const Youth inRights{team.m_iStrategy == 1 ? 0.95 : 0.9,
                         team.m_iStrategy == 2 ? 0.9 : (team.m_iStrategy == 0 ? 0.95 : 1.0)};
    TakeList(in, offer->m_vecProposerRights, team,
             [&](const CPlayer& p) { return RightsValue(p, team, *league, rules, inRights); });
    in.WeighBest();

    // What the club gives: its picks, players and rights, each carrying its
    // manager's attachment to what he built.
    Package out;
    if (hasDraft)
    {
        for (double value : PickValues(*league, offer->m_vecPartnerPicks, offer->m_vecPartnerPicksTwo, &team))
        {
            value += skill50;
            out.total += value;
            out.best = std::max(out.best, value);
        }
    }
    const double keptByProposer = KeptGoalieLevel(team, proposer, offer->m_vecProposerPlayers);
    const Youth outPlayers{inPlayers.under20, team.m_iStrategy == 2 ? 0.75 : 0.85};
    TakeList(out, offer->m_vecPartnerPlayers, team,
             [&](const CPlayer& p)
             { return PlayerValue(p, team, *league, rules, keptByProposer, outPlayers) + skill50; });
    const Youth outRights{team.m_iStrategy == 2 ? 0.5 : (team.m_iStrategy == 0 ? 0.9 : 0.7),
                          team.m_iStrategy == 2 ? 0.25 : (team.m_iStrategy == 0 ? 0.75 : 0.5)};
    TakeList(out, offer->m_vecPartnerRights, team,
             [&](const CPlayer& p) { return RightsValue(p, team, *league, rules, outRights) + skill50; });
    out.WeighBest();

    // Roster spots: a side that takes more bodies than it gives wants more for them.
    const int d = in.items - out.items;
    if (d > 0)
        out.total += 6 * d + skill50;
    else if (d < 0)
        in.total += 6 * -d;
    // Computer managers bargain.
    if (!team.m_bHumanManaged && skill >= 0)
        out.total += skill / 20.0;
    const int proposerSkill = ManagerSkill(proposer);
    if (proposer && !proposer->m_bHumanManaged && proposerSkill >= 0)
        in.total += proposerSkill / 20.0;

    double inTotal = in.total;
    double outTotal = out.total;
    if (swap)
        std::swap(inTotal, outTotal);

    uint16_t code = AnswerCode(inTotal, outTotal);
    int reason = code == 0 ? 0 : CTradeOffer::kReasonNone;

    // Money: what the trade adds to the club's salaries and cap hits.
    const auto sums = [](const QVector<int>& ids, qint64& salary, qint64& cap)
    {
        salary = 0;
        cap = 0;
        for (int id : ids)
        {
            const CPlayer* p = DATABASE::GetPlayer(id);
            if (!p)
                continue;
            salary += p->GetSalary();
            if (const CContract* c = p->GetContract())
                cap = static_cast<qint64>(cap + c->GetCapHit(p, true));
        }
    };
    qint64 salaryIn = 0, capIn = 0, salaryOut = 0, capOut = 0;
    sums(offer->m_vecProposerPlayers, salaryIn, capIn);
    sums(offer->m_vecPartnerPlayers, salaryOut, capOut);
    if (swap)
    {
        std::swap(salaryIn, salaryOut);
        std::swap(capIn, capOut);
    }
    const qint64 dSalary = salaryIn - salaryOut;
    const qint64 dCap = capIn - capOut;
    if (dSalary > 0 && team.GetAvailableMoney(true) < dSalary)
    {
        code = 0;
        reason = 1;
    }
    if (rules && rules->GetSalaryCap() > 0 && dCap > 0 && team.GetCapRoom() < dCap)
    {
        code = 0;
        reason = 1;
    }
    if (rules && rules->GetSalaryFloor() > 0 && dCap < 0 &&
        team.GetPayroll(true, true) + dCap < rules->GetSalaryFloor())
    {
        code = 0;
        reason = 4;
    }
    offer->m_iReason = reason;
    return code;
}

uint16_t TeamTrades::EvaluateTransferOffer(CTeam& /*team*/, CTradeOffer* offer, bool preview)
{
    CPlayer* player = offer ? DATABASE::GetPlayer(offer->m_iKeyPlayerId) : nullptr;
    if (!player)
    {
        LogLine(QStringLiteral("EvaluateTransferOffer - KeyPlayer -> NULL "));
        return 1;
    }
    const CTeam* seller = DATABASE::GetTeam(offer->m_iPartnerId);
    const int skill = TeamTradeAppraisalLocal::ManagerSkill(seller);
    const double skillBonus = skill >= 0 ? skill / 20.0 : 0;
    double price = player->m_iTransferFeeAsked;
    // A player nobody has priced yet is not given away: the seller asks what he
    // is worth to it.
    if (price <= 0)
    {
        price = player->GetTransferValue(seller, skillBonus);
        if (!preview)
            player->m_iTransferFeeAsked = static_cast<int>(price);
    }
    const double net = double(offer->m_iProposerMoney) - offer->m_iPartnerMoney;
    uint16_t code;
    if (net < 0.5 * price)
        code = 1;
    else if (net < 0.7 * price)
        code = 2;
    else if (net < 0.8 * price)
        code = 3;
    else if (net < 0.9 * price)
        code = 4;
    else if (net < price)
        code = 5;
    else if (net <= 1.2 * price)
        code = 6;
    else if (net <= 1.5 * price)
        code = 7;
    else if (net <= 1.7 * price)
        code = 8;
    else
        code = 9;

    if (!preview && net < price)
    {
        ++offer->m_usRounds;
        const int lowered = player->GetTransferValue(seller, offer->m_usRounds * 0.2 + skillBonus);
        if (lowered <= offer->m_iAskingPrice)
            player->m_iTransferFeeAsked = lowered;
    }
    player->m_dTransferTalkDate = CPerson::Today();
    return code;
}

void TeamTrades::ProcessTradeOffer(CTeam& team, int offerId, const CPersonnel* manager)
{
    CTradeOffer* offer = DATABASE::GetTradeOffer(offerId);
    if (!offer)
    {
        LogLine(QStringLiteral("ProcessTradeOffer - Offer -> NULL "));
        return;
    }
    CTeam* proposer = DATABASE::GetTeam(offer->m_iProposerId);
    const CRules* rules = DATABASE::GetLeagueRules(proposer ? proposer->GetLeague() : nullptr);
    const QDate today = CPerson::Today();
    uint16_t code;
    if (offer->m_bTrade)
    {
        if (rules && rules->HasTradingDeadline() && today >= rules->GetTradingDeadlineDate())
        {
            offer->SetState(CTradeOffer::StateRejected);
            return;
        }
        code = TeamTrades::EvaluateTradeOffer(team, offer, false);
    }
    else
    {
        if (rules && rules->HasTransferDeadline() && today >= rules->GetTransferDeadlineDate())
        {
            offer->SetState(CTradeOffer::StateRejected);
            return;
        }
        code = TeamTrades::EvaluateTransferOffer(team, offer, false);
    }
    if (proposer && proposer->m_bHumanManaged)
    {
        offer->SetState(code >= 6 ? CTradeOffer::StateAccepted : CTradeOffer::StateRejected);
        PostTradeReactionNews(&team, proposer, offer, code);
        return;
    }
    if (code >= 6)
        offer->Execute(manager, false);
    else
        offer->SetState(CTradeOffer::StateRejected);
}
