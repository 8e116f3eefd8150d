// Who dresses for the club's games: the rules' number of goalies and skaters,
// skaters by position quotas, the best overall ratings first, never more
// foreigners than the league allows.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"

#include <algorithm>
#include <vector>

namespace CTeamDressingFileLocal
{
struct Candidate
{
    CPlayer* player;
    bool foreign;
};

// One run of the dressing: the counters and the rule that holds foreigners back.
class Dresser
{
public:
    Dresser(std::vector<Candidate>& ranked, uint16_t foreignLimit) : m_Ranked(ranked), m_iLimit(foreignLimit)
    {
    }

    bool MayDress(const Candidate& c) const
    {
        return !c.player->m_bDressed && (!c.foreign || m_iForeign < m_iLimit);
    }
    void Dress(Candidate& c)
    {
        c.player->m_bDressed = true;
        if (c.foreign)
            ++m_iForeign;
    }
    // Dresses the first candidate of the list who fits and may be dressed;
    // false when there is none.
    template <class Fits> bool DressFirst(const std::vector<Candidate*>& list, Fits&& fits)
    {
        for (Candidate* c : list)
            if (fits(*c->player) && MayDress(*c))
            {
                Dress(*c);
                return true;
            }
        return false;
    }
    // The candidates not dressed yet, in rank order.
    std::vector<Candidate*> Waiting() const
    {
        std::vector<Candidate*> list;
        for (Candidate& c : m_Ranked)
            if (!c.player->m_bDressed)
                list.push_back(&c);
        return list;
    }

private:
    std::vector<Candidate>& m_Ranked;
    uint16_t m_iLimit;
    int m_iForeign = 0;
};

enum Quota
{
    QuotaDefence,
    QuotaLeftWing,
    QuotaCentre,
    QuotaRightWing,
    QuotaCount
};

int QuotaOf(const CPlayer& p)
{
    switch (p.m_iPosition)
    {
    case CPlayer::PosLeftDefence:
    case CPlayer::PosRightDefence:
        return QuotaDefence;
    case CPlayer::PosLeftWing:
        return QuotaLeftWing;
    case CPlayer::PosCentre:
        return QuotaCentre;
    case CPlayer::PosRightWing:
        return QuotaRightWing;
    default:
        return -1;
    }
}
} // namespace CTeamDressingFileLocal

void CTeam::UndressUnfitPlayers()
{
    QList<CPlayer*> players;
    CollectPlayingPlayers(players);
    for (CPlayer* p : players)
        if (p->GetRosterStatus() == RosterActive && p->m_bDressed && !p->IsFitToPlay())
            p->m_bDressed = false;
}

void CTeam::AutoDressPlayers()
{
    using namespace CTeamDressingFileLocal;
    const CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules)
        return;
    const int skaters = rules->GetEligibleSkaters();
    const int goalieNumber = rules->GetEligibleGoalies();
    const uint16_t foreignLimit = rules->GetMaxForeignDressed(this);

    // A player who cannot play keeps no place among the dressed players: a
    // dressed injured player would otherwise stand in the lines.
    UndressUnfitPlayers();
    QList<CPlayer*> players;
    CollectPlayingPlayers(players);
    std::vector<Candidate> ranked;
    ranked.reserve(players.size());
    for (CPlayer* p : players)
    {
        if (p->GetRosterStatus() != RosterActive || !p->IsFitToPlay())
            continue;
        p->m_bDressed = false;
        p->m_iSortValue = p->m_iOverall;
        p->m_iSecondSortValue = 0;
        ranked.push_back({p, foreignLimit < 99 && league->IsPlayerForeigner(p, this)});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Candidate& a, const Candidate& b)
                     { return ComparePlayerSortValueDesc(a.player, b.player); });

    Dresser dresser(ranked, foreignLimit);
    std::vector<Candidate*> all;
    for (Candidate& c : ranked)
        all.push_back(&c);

    // Goalies first: two foreign goalies can use up the whole limit.
    int goalies = 0;
    for (Candidate* c : all)
    {
        if (goalies >= goalieNumber)
            break;
        if (c->player->m_iPosition == CPlayer::PosGoalie && dresser.MayDress(*c))
        {
            dresser.Dress(*c);
            ++goalies;
        }
    }

    // Skaters by quota; a player whose quota is full waits, whatever else he plays.
    int quota[QuotaCount] = {6, 3, 3, 3};
    if (skaters >= 18)
        quota[QuotaLeftWing] = quota[QuotaCentre] = quota[QuotaRightWing] = 4;
    if (skaters >= 19)
        quota[QuotaDefence] = skaters >= 20 ? 8 : 7;
    int dressed[QuotaCount] = {};
    int total = 0; // skaters dressed
    const auto quotaSum = [&] { return dressed[0] + dressed[1] + dressed[2] + dressed[3]; };
    for (Candidate* c : all)
    {
        const int q = QuotaOf(*c->player);
        if (q >= 0 && dressed[q] < quota[q] && dresser.MayDress(*c))
        {
            dresser.Dress(*c);
            ++dressed[q];
            ++total;
        }
        if (quotaSum() == skaters)
            break;
    }

    // Forward places left open go to any forward, then to defencemen. Never
    // more skaters than the rules dress, however small the quota.
    const auto room = [&] { return std::max(0, skaters - total); };
    const auto isForward = [](const CPlayer& p) { return p.IsForward(); };
    const auto isDefenceman = [](const CPlayer& p) { return p.IsDefenceman(); };
    int openForward = std::min(quota[QuotaLeftWing] - dressed[QuotaLeftWing] + quota[QuotaCentre] -
                                   dressed[QuotaCentre] + quota[QuotaRightWing] - dressed[QuotaRightWing],
                               room());
    std::vector<Candidate*> waiting = dresser.Waiting();
    int missed = 0;
    for (int pass = 0; pass < openForward; ++pass)
        dresser.DressFirst(waiting, isForward) ? ++total : ++missed;
    openForward = missed;

    waiting = dresser.Waiting();
    int openDefence = std::min(quota[QuotaDefence] - dressed[QuotaDefence] + openForward, room());
    missed = 0;
    for (int pass = 0; pass < openDefence; ++pass)
        dresser.DressFirst(waiting, isDefenceman) ? ++total : ++missed;
    openDefence = missed;

    // A foreign defenceman held back by the limit takes the place of the
    // weakest dressed foreign forward, whose place goes to a domestic forward.
    if (openForward == 0)
        for (int pass = 0; pass < std::min(openDefence, room()); ++pass)
        {
            Candidate* foreignForward = nullptr;
            for (Candidate* c : all)
                if (c->player->m_bDressed && c->foreign && c->player->IsForward())
                    foreignForward = c;
            Candidate* domesticForward = nullptr;
            for (Candidate* c : waiting)
                if (!c->player->m_bDressed && !c->foreign && c->player->IsForward())
                    domesticForward = c;
            const auto foreignDefenceman =
                std::find_if(waiting.begin(), waiting.end(),
                             [](const Candidate* c)
                             { return !c->player->m_bDressed && c->foreign && c->player->IsDefenceman(); });
            if (!foreignForward || !domesticForward || foreignDefenceman == waiting.end())
                continue;
            domesticForward->player->m_bDressed = true;
            foreignForward->player->m_bDressed = false;
            (*foreignDefenceman)->player->m_bDressed = true;
            ++total;
        }

    // The last places: the best skaters left of any position; a third goalie
    // only when no skater is left to dress.
    if (total < skaters)
    {
        waiting = dresser.Waiting();
        const int passes = skaters - total;
        for (int pass = 0; pass < passes; ++pass)
            if (dresser.DressFirst(waiting, [](const CPlayer& p) { return p.IsSkater(); }) ||
                dresser.DressFirst(waiting, [](const CPlayer&) { return true; }))
                ++total;
    }
}
