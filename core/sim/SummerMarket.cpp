#include "core/sim/SummerMarket.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"

#include <algorithm>

namespace SummerMarketLocal
{
// The contract he signed with the club on that day, if it is still on his
// list. A trade hands his contract to the club that receives him, its day of
// signing kept: a man signed and traded on within the summer is still one of
// the club's signings, at the salary he signed for. Many a depth signing at
// the minimum went on that way, and the summer read without them.
const CContract* SignedOn(const CPlayer& player, int club, const QDate& day)
{
    const CContract* traded = nullptr;
    for (int i = 0; i < player.GetContractCount(); ++i)
    {
        const CContract* c = player.GetContractAt(static_cast<uint16_t>(i));
        if (!c || c->GetSignDate() != day ||
            (c->m_iStatus != CContract::StatusCurrent && c->m_iStatus != CContract::StatusNext &&
             c->m_iStatus != CContract::StatusEnded))
            continue;
        if (c->m_iContractTeamId == club)
            return c;
        if (!traded)
            traded = c;
    }
    return traded;
}

// Whether a draft of his names the club as the one that picked him.
bool DraftedBy(const CPlayer& player, int club)
{
    constexpr int kDraftingClub = 4; // the column of a draft row
    for (int row = 0; row < player.GetDraftEntryCount(); ++row)
        if (player.GetDraftEntryValue(row, kDraftingClub) == club)
            return true;
    return false;
}

int Percentile(QVector<int> sorted, double share)
{
    if (sorted.isEmpty())
        return 0;
    const int at = std::clamp(static_cast<int>(share * (sorted.size() - 1) + 0.5), 0, int(sorted.size()) - 1);
    return sorted.at(at);
}
} // namespace SummerMarketLocal

SummerMarket SummerMarket::Take(const CLeague& league, const QDate& first, const QDate& last)
{
    using namespace SummerMarketLocal;
    SummerMarket market;
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    market.minimumSalary = rules ? rules->m_iMinimumSalary : 0;
    market.floorSalary = HelperOrDefault().RoundMoney(
        std::max(market.minimumSalary, league.m_aiContractBasis[3]), true);
    struct Signing
    {
        double ability;
        int salary;
    };
    QVector<Signing> signings;
    for (const CTransaction& t : league.m_vTransactions)
    {
        if (t.m_dDate < first || t.m_dDate > last)
            continue;
        // A signing or a paid transfer away from a club of another league.
        if (t.m_iKind == CTransaction::KindSigning || t.m_iKind == CTransaction::KindTrade)
            if (const CTeam* from = DATABASE::GetTeam(t.m_iTeamFrom);
                from && from->GetLeagueId() != league.GetId())
                ++market.fromOtherLeagues;
        if (t.m_sText != QLatin1String("Free Agent Signing"))
            continue;
        const CPlayer* player = DATABASE::GetPlayer(t.m_iPlayerId);
        const CContract* contract = player ? SignedOn(*player, t.m_iTeamTo, t.m_dDate) : nullptr;
        if (!contract || contract->m_iKind == CContract::KindJunior)
            continue;
        // A draft pick signed by the club that drafted him never reached the
        // market: only that club could sign him.
        if (DraftedBy(*player, t.m_iTeamTo))
        {
            ++market.draftPicks;
            continue;
        }
        signings.append({player->m_dAbility, contract->GetFirstYearSalary()});
        market.salaries.append(contract->GetFirstYearSalary());
    }
    market.signings = static_cast<int>(signings.size());
    if (signings.isEmpty())
        return market;
    QVector<int> sorted = market.salaries;
    std::sort(sorted.begin(), sorted.end());
    market.median = Percentile(sorted, 0.5);
    market.percentile90 = Percentile(sorted, 0.9);
    const auto atMinimum = std::count_if(sorted.cbegin(), sorted.cend(),
                                         [&market](int salary) { return salary <= market.floorSalary; });
    market.minimumShare = double(atMinimum) / sorted.size();
    std::stable_sort(signings.begin(), signings.end(),
                     [](const Signing& a, const Signing& b) { return a.ability > b.ability; });
    const int fifth = std::max<int>(1, static_cast<int>(signings.size()) / 5);
    double sum = 0;
    for (int i = 0; i < fifth; ++i)
        sum += signings.at(i).salary;
    market.bestFifthMean = sum / fifth;
    return market;
}
