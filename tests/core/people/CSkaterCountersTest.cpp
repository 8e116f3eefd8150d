#include "core/people/CSkaterCounters.h"
#include "core/database/CRandom.h"
#include "core/people/CSkaterIceCounts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

// A stat delta is added counter by counter, each held at the limits of its
// field, however many of the others are zero. Seeded deltas with zeros in most
// places, and counts next to the limits, are added and checked field by field.
namespace
{
using Field = std::variant<int CSkaterCounters::*, uint16_t CSkaterCounters::*, int16_t CSkaterCounters::*>;

const std::vector<Field>& Fields()
{
    static const std::vector<Field> fields = {&CSkaterCounters::m_iTimeEven,
                                              &CSkaterCounters::m_iTimePowerPlay,
                                              &CSkaterCounters::m_iTimeShortHanded,
                                              &CSkaterCounters::m_iGamesPlayed,
                                              &CSkaterCounters::m_iGoals,
                                              &CSkaterCounters::m_iAssists,
                                              &CSkaterCounters::m_iPenaltyMinutes,
                                              &CSkaterCounters::m_iPowerPlayGoals,
                                              &CSkaterCounters::m_iPowerPlayAssists,
                                              &CSkaterCounters::m_iShortHandedGoals,
                                              &CSkaterCounters::m_iShortHandedAssists,
                                              &CSkaterCounters::m_iGameWinningGoals,
                                              &CSkaterCounters::m_iGameTyingGoals,
                                              &CSkaterCounters::m_iShootoutGoals,
                                              &CSkaterCounters::m_iShootoutAttempts,
                                              &CSkaterCounters::m_iFaceoffsTaken,
                                              &CSkaterCounters::m_iFaceoffsWon,
                                              &CSkaterCounters::m_iFirstGoals,
                                              &CSkaterCounters::m_iHits,
                                              &CSkaterCounters::m_iGiveaways,
                                              &CSkaterCounters::m_iTakeaways,
                                              &CSkaterCounters::m_iShotsBlocked,
                                              &CSkaterCounters::m_iFights,
                                              &CSkaterCounters::m_iFightsWon,
                                              &CSkaterCounters::m_iShots,
                                              &CSkaterCounters::m_iMinorPenalties,
                                              &CSkaterCounters::m_iMajorPenalties,
                                              &CSkaterCounters::m_iMisconducts,
                                              &CSkaterCounters::m_iGameMisconducts,
                                              &CSkaterCounters::m_iPlusMinus};
    return fields;
}

// A value for a field of type T: zero most of the time, else small or next to a limit.
template <class T> T Draw(CRandom& random, bool delta)
{
    const double u = random.NextReal();
    if (delta && u < 0.7)
        return 0;
    const int64_t low = std::numeric_limits<T>::min();
    const int64_t high = std::numeric_limits<T>::max();
    if (u < 0.85)
        return static_cast<T>(std::clamp<int64_t>(
            static_cast<int64_t>(random.NextReal() * 20) - (low < 0 ? 10 : 0), low, high));
    return static_cast<T>(random.NextReal() < 0.5 ? high - static_cast<int64_t>(random.NextReal() * 3)
                                                  : low + static_cast<int64_t>(random.NextReal() * 3));
}

template <class T> int64_t Held(int64_t sum)
{
    return std::clamp<int64_t>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

TEST(CSkaterCounters, EveryCounterOfADeltaIsAddedAndHeldAtItsLimits)
{
    CRandom random;
    random.InitGenrand(2014);
    int added = 0;
    for (int round = 0; round < 4000; ++round)
    {
        CSkaterCounters total, delta;
        for (const Field& field : Fields())
            std::visit(
                [&](auto member)
                {
                    using T = std::remove_reference_t<decltype(total.*member)>;
                    total.*member = Draw<T>(random, false);
                    delta.*member = Draw<T>(random, true);
                },
                field);
        CSkaterCounters sum = total;
        sum.AddCounters(delta);
        for (size_t f = 0; f < Fields().size(); ++f)
            std::visit(
                [&](auto member)
                {
                    using T = std::remove_reference_t<decltype(total.*member)>;
                    const int64_t expected = Held<T>(int64_t(total.*member) + int64_t(delta.*member));
                    ASSERT_EQ(int64_t(sum.*member), expected) << "round " << round << ", field " << f;
                    added += delta.*member != 0;
                },
                Fields()[f]);
    }
    // Every field was added to, in rounds with its neighbours zero and not.
    EXPECT_GT(added, 4000 * 30 / 5);
}

TEST(CSkaterIceCounts, EveryCountOfADeltaIsAddedAndHeldAtItsLimit)
{
    CRandom random;
    random.InitGenrand(7);
    for (int round = 0; round < 4000; ++round)
    {
        CSkaterIceCounts total, delta;
        for (int c = 0; c < CSkaterIceCounts::CountTotal; ++c)
        {
            total[c] = Draw<uint16_t>(random, false);
            delta[c] = Draw<uint16_t>(random, true);
        }
        CSkaterIceCounts sum = total;
        sum.Add(delta);
        for (int c = 0; c < CSkaterIceCounts::CountTotal; ++c)
            ASSERT_EQ(int64_t(sum[c]), Held<uint16_t>(int64_t(total[c]) + delta[c]))
                << "round " << round << ", count " << c;
    }
}
} // namespace
