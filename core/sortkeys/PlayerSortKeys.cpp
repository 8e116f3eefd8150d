// Player keys of ratings: ability and potential as seen, the computed scores
// and the work values callers fill before a sort.
#include "core/sortkeys/PlayerSortKeys.h"

#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerRowKeys.h"
#include "core/sortkeys/SortKeyDefinitions.h"

namespace PlayerRatingKeys
{
void Ability(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->GetAbilityAsSeenBy(nullptr, nullptr));
}

void Potential(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->GetPotentialAsSeenBy(nullptr, nullptr));
}

// Exactly the view the lists show in their ability and potential columns: the
// manager's club with its own league.
void ScoutedAbility(const CPlayer* p, const SortContext& c, SortKey& k)
{
    k.Set(p->GetAbilityAsSeenBy(c.m_pManagerTeam, nullptr));
}

void ScoutedPotential(const CPlayer* p, const SortContext& c, SortKey& k)
{
    k.Set(p->GetPotentialAsSeenBy(c.m_pManagerTeam, nullptr));
}

void RankingScore(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->m_dRankingScore);
}

void SecondRankingScore(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->m_dSecondSortScore);
}

void GameFitness(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->m_Game.FitnessLeft(p->m_iFitness));
}

void Overall(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->m_iOverall);
}

void PotentialRating(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->m_iPotentialOverall);
}

void SortValues(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(0, p->m_iSortValue);
    k.Set(1, p->m_iSecondSortValue);
}

void DraftValue(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->m_dDraftValue);
}

// The values the list holds for the player's row; a player it holds none for
// comes after every other.
void RowValues(const CPlayer* p, const SortContext& c, SortKey& k)
{
    const PlayerRowKey* row = c.m_pRowKeys ? c.m_pRowKeys->Find(p) : nullptr;
    if (!row)
    {
        k.m_iRank = 1;
        return;
    }
    k.Set(0, row->m_iFirst);
    k.Set(1, row->m_iSecond);
}
} // namespace PlayerRatingKeys

PLAYER_KEY(ComparePlayerAbilityDesc, PlayerRatingKeys::Ability, Desc, Asc)
PLAYER_KEY(ComparePlayerAbilityAsc, PlayerRatingKeys::Ability, Asc, Asc)
PLAYER_KEY(ComparePlayerPotentialDesc, PlayerRatingKeys::Potential, Desc, Asc)
PLAYER_KEY(ComparePlayerPotentialAsc, PlayerRatingKeys::Potential, Asc, Asc)
PLAYER_KEY(ComparePlayerScoutedAbilityDesc, PlayerRatingKeys::ScoutedAbility, Desc, Asc)
PLAYER_KEY(ComparePlayerScoutedAbilityAsc, PlayerRatingKeys::ScoutedAbility, Asc, Asc)
PLAYER_KEY(ComparePlayerScoutedPotentialDesc, PlayerRatingKeys::ScoutedPotential, Desc, Asc)
PLAYER_KEY(ComparePlayerScoutedPotentialAsc, PlayerRatingKeys::ScoutedPotential, Asc, Asc)
PLAYER_KEY(ComparePlayerRankingScoreDesc, PlayerRatingKeys::RankingScore, Desc, Asc)
PLAYER_KEY(ComparePlayerRankingScoreAsc, PlayerRatingKeys::RankingScore, Asc, Asc)
PLAYER_KEY(ComparePlayerAltRankingScore, PlayerRatingKeys::SecondRankingScore, Desc, Asc)
PLAYER_KEY(ComparePlayerGameFitnessDesc, PlayerRatingKeys::GameFitness, Desc, Asc)
PLAYER_KEY(ComparePlayerGameFitnessAsc, PlayerRatingKeys::GameFitness, Asc, Asc)
PLAYER_KEY(ComparePlayerOverallDesc, PlayerRatingKeys::Overall, Desc, Asc)
PLAYER_KEY(ComparePlayerOverallAsc, PlayerRatingKeys::Overall, Asc, Asc)
PLAYER_KEY(ComparePlayerPotentialRatingDesc, PlayerRatingKeys::PotentialRating, Desc, Asc)
PLAYER_KEY(ComparePlayerPotentialRatingAsc, PlayerRatingKeys::PotentialRating, Asc, Asc)

// The working sort values, compared pair by pair thousands of times a day as
// the computer builds its lines: the two values decide alone, so a pair is
// compared in place; a sort of a list still builds each key once by the rule.
namespace PlayerSortValueKeys
{
template <bool Descending> bool Before(const CPlayer* a, const CPlayer* b)
{
    if (!a || !b)
        return a && !b;
    if (a->m_iSortValue != b->m_iSortValue)
        return Descending ? a->m_iSortValue > b->m_iSortValue : a->m_iSortValue < b->m_iSortValue;
    return Descending ? a->m_iSecondSortValue > b->m_iSecondSortValue
                      : a->m_iSecondSortValue < b->m_iSecondSortValue;
}
const SortRule<CPlayer> kDescRule{PlayerRatingKeys::SortValues, SortOrder::Desc, NameTie::None};
const SortRule<CPlayer> kAscRule{PlayerRatingKeys::SortValues, SortOrder::Asc, NameTie::None};
} // namespace PlayerSortValueKeys

bool ComparePlayerSortValueDesc(const CPlayer* a, const CPlayer* b)
{
    return PlayerSortValueKeys::Before<true>(a, b);
}

bool ComparePlayerSortValueAsc(const CPlayer* a, const CPlayer* b)
{
    return PlayerSortValueKeys::Before<false>(a, b);
}

[[maybe_unused]] static const bool ComparePlayerSortValueDescRegistered =
    RegisterSortRule(ComparePlayerSortValueDesc, PlayerSortValueKeys::kDescRule);
[[maybe_unused]] static const bool ComparePlayerSortValueAscRegistered =
    RegisterSortRule(ComparePlayerSortValueAsc, PlayerSortValueKeys::kAscRule);

PLAYER_KEY(CompareDraftProspects, PlayerRatingKeys::DraftValue, Desc, Asc)
PLAYER_KEY(ComparePlayerRowKeyDesc, PlayerRatingKeys::RowValues, Desc, None)
PLAYER_KEY(ComparePlayerRowKeyAsc, PlayerRatingKeys::RowValues, Asc, None)

bool ComparePlayerPotentialSeenByDesc(const CTeam* club, const CPlayer* a, const CPlayer* b)
{
    // A missing player sorts after every player, as in every key.
    if (!a || !b)
        return a && !b;
    const double va = a->GetPotentialAsSeenBy(club, nullptr);
    const double vb = b->GetPotentialAsSeenBy(club, nullptr);
    if (va != vb)
        return va > vb;
    return a->GetLastName() < b->GetLastName();
}
