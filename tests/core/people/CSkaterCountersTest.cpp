#include "core/people/CSkaterCounters.h"
#include "core/database/CRandom.h"
#include "tests/core/people/StatDeltaDraws.h"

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

// A record drawn field by field: a total anywhere in its fields, a delta
// mostly zero and now and then next to the limits.
CSkaterCounters Drawn(CRandom& random, bool delta)
{
    CSkaterCounters r;
    for (const Field& field : Fields())
        std::visit(
            [&](auto member)
            {
                using T = std::remove_reference_t<decltype(r.*member)>;
                r.*member = DrawStatValue<T>(random, delta);
            },
            field);
    return r;
}

TEST(CSkaterCounters, EveryCounterOfADeltaIsAddedAndHeldAtItsLimits)
{
    CRandom random;
    random.InitGenrand(2014);
    int added = 0;
    for (int round = 0; round < 4000; ++round)
    {
        const CSkaterCounters total = Drawn(random, false);
        const CSkaterCounters delta = Drawn(random, true);
        CSkaterCounters sum = total;
        sum.AddCounters(delta);
        for (size_t f = 0; f < Fields().size(); ++f)
            std::visit(
                [&](auto member)
                {
                    using T = std::remove_reference_t<decltype(total.*member)>;
                    const int64_t expected = HeldStatSum<T>(int64_t(total.*member) + int64_t(delta.*member));
                    ASSERT_EQ(int64_t(sum.*member), expected) << "round " << round << ", field " << f;
                    added += delta.*member != 0;
                },
                Fields()[f]);
    }
    // Every field was added to, in rounds with its neighbours zero and not.
    EXPECT_GT(added, 4000 * 30 / 5);
}

// A game's season line and game entry take a delta in one look at it: each
// ends as it would with the delta added into it alone.
TEST(CSkaterCounters, ADeltaAddedIntoTwoRecordsAtOnceAddsIntoEachAsAlone)
{
    CRandom random;
    random.InitGenrand(2015);
    for (int round = 0; round < 2000; ++round)
    {
        CSkaterCounters line = Drawn(random, false);
        CSkaterCounters entry = Drawn(random, false);
        const CSkaterCounters delta = Drawn(random, true);
        CSkaterCounters lineAlone = line, entryAlone = entry;
        lineAlone.AddCounters(delta);
        entryAlone.AddCounters(delta);
        CSkaterCounters::AddCountersInto(delta, line, entry);
        for (size_t f = 0; f < Fields().size(); ++f)
            std::visit(
                [&](auto member)
                {
                    ASSERT_EQ(line.*member, lineAlone.*member) << "round " << round << ", field " << f;
                    ASSERT_EQ(entry.*member, entryAlone.*member) << "round " << round << ", field " << f;
                },
                Fields()[f]);
    }
}

} // namespace
