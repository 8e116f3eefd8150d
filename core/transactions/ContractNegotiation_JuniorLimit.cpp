// The junior age limit of an entry-level offer: a drafted junior may stay with
// his junior club up to the age its league allows, and the offer that brings
// him into the club's organisation records that age and that club.
#include "core/transactions/ContractNegotiation.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace
{
// The age up to which a club of `team`'s league keeps its juniors; 0 none.
int JuniorAgeLimitOf(const CTeam* team)
{
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    return league ? league->m_iSigningSeasons : 0;
}
} // namespace

void ContractNegotiation::TakeJuniorAgeLimit(CContract& offer, const CPlayer& player, int team)
{
    if (offer.m_iKind != CContract::KindEntryLevel)
        return;
    const auto take = [&offer](int age, int club)
    {
        offer.m_usClaimValue = static_cast<uint16_t>(age);
        offer.m_iClaimTeamId = club;
    };
    bool found = false;
    const QList<int>& rows = player.m_lDraftRecords;
    for (qsizetype row = 0; row + CPlayer::kDraftRecordSize <= rows.size(); row += CPlayer::kDraftRecordSize)
    {
        if (rows.at(row) < 0 || rows.at(row + 4) != team)
            continue;
        if (const CTeam* junior = DATABASE::GetTeam(rows.at(row + 6)))
        {
            if (const int age = JuniorAgeLimitOf(junior); age > 0)
            {
                take(age, junior->GetId());
                return;
            }
            continue;
        }
        // The club he was drafted from is gone: the first league in which a
        // club holds his rights and keeps its juniors stands in for it; a later
        // draft of the same club may still replace it.
        for (int k = 0; k < player.m_vLeagueRights.size(); ++k)
        {
            const CLeague* league = DATABASE::GetLeague(k);
            const CTeam* holder = DATABASE::GetTeam(player.m_vLeagueRights.at(k));
            if (league && holder && league->m_iSigningSeasons > 0)
            {
                take(league->m_iSigningSeasons, holder->GetId());
                found = true;
                break;
            }
        }
    }
    if (found)
        return;
    const CTeam* franchise = DATABASE::GetTeam(player.GetFranchiseTeamId());
    if (const int age = JuniorAgeLimitOf(franchise); age > 0)
        take(age, franchise->GetId());
}
