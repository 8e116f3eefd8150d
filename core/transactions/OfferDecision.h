#pragma once

#include "core/team/AskedMarketSalary.h"

#include <optional>
#include <vector>

class CPersonnel;
class CPlayer;

// A player with offers from clubs chooses among them.
namespace OfferDecision
{
// The day's look at his agreed offers: he prefers one, turns the others down,
// counts down and signs on the day he decides; a restricted free agent's
// chosen offer sheet goes to his rights holder to match. `manager` is the human
// manager at the keys (null for none): his club's offers are told to him.
void DecideOnContractOffers(CPlayer& player, const CPersonnel* manager);

// A free agent without an offer asks less each summer day, but never less
// than this share of his market salary in the league (what a man of his
// quality and record earns there), nor less than the league's minimum.
constexpr double kLeastShareOfPrice = 0.6;
int LeastSummerDemand(const CPlayer& player, int league, int minimum);

// Open on the calling thread over the day's pass through every player: which
// leagues rest between seasons, and the least salary of each, is read once
// for the day instead of by every free agent without an offer for every
// league (thousands of them lower their demands each summer day). Nothing that
// changes a league's phase or rules may run while it is open.
class OffseasonDay
{
public:
    OffseasonDay();
    ~OffseasonDay();
    OffseasonDay(const OffseasonDay&) = delete;
    OffseasonDay& operator=(const OffseasonDay&) = delete;

    // Whether the league `league` is there, active and resting between
    // seasons; `minimum` is then its least salary.
    static bool Resting(int league, int& minimum);
    // False when no league rests today (a free agent then keeps his demands).
    static bool AnyResting();
    // What a player asks of the resting league `league` on the day's terms;
    // null outside the day or for a league that does not rest.
    static const AskedMarketSalary* Asked(int league);
    // Whether the free agent's demands stood still on a summer day as
    // today's, he and they the same as then: a demand come down to his floor
    // stays there while nothing it is read from moves.
    static bool StaysSettled(const CPlayer& player);
    // Today's lowering left his demands as they were (or moved them).
    static void NoteSettled(const CPlayer& player, bool settled);

private:
    struct League
    {
        bool resting = false;
        int minimum = 0;
        std::optional<AskedMarketSalary> asked;
    };
    std::vector<League> m_vLeagues;
    bool m_bAnyResting = false;
    // The number of the day's terms: the same as another day's while every
    // league rests or works as then, with the same least salary and terms.
    unsigned m_uTerms = 0;
    // A resting league's reading, which tells what of a player his prices
    // are read from.
    const AskedMarketSalary* m_pAnyAsked = nullptr;
    OffseasonDay* m_pBefore = nullptr;
};
} // namespace OfferDecision
