#pragma once

#include "core/people/StatSums.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The skater numbers that a game entry, a season line and a totals block all
// keep: the counters, plus/minus and the three ice times. Each record adds its
// own identifying fields and extras; adding one record into another always goes
// through AddCounters, so a new counter is summed everywhere at once.
class CSkaterCounters
{
public:
    // Seconds on the ice. The times come first so that the 16-bit counters
    // close the record and a season line's own short fields fill the room
    // after them.
    int m_iTimeEven = 0;
    int m_iTimePowerPlay = 0;
    int m_iTimeShortHanded = 0;
    uint16_t m_iGamesPlayed = 0;
    uint16_t m_iGoals = 0;
    uint16_t m_iAssists = 0;
    uint16_t m_iPenaltyMinutes = 0;
    uint16_t m_iPowerPlayGoals = 0;
    uint16_t m_iPowerPlayAssists = 0;
    uint16_t m_iShortHandedGoals = 0;
    uint16_t m_iShortHandedAssists = 0;
    uint16_t m_iGameWinningGoals = 0;
    // The goal that last drew the score level in regulation of a game that
    // left regulation tied.
    uint16_t m_iGameTyingGoals = 0;
    uint16_t m_iShootoutGoals = 0;
    uint16_t m_iShootoutAttempts = 0;
    uint16_t m_iFaceoffsTaken = 0;
    uint16_t m_iFaceoffsWon = 0;
    uint16_t m_iFirstGoals = 0;
    uint16_t m_iHits = 0;
    uint16_t m_iGiveaways = 0;
    uint16_t m_iTakeaways = 0;
    uint16_t m_iShotsBlocked = 0;
    uint16_t m_iFights = 0;
    uint16_t m_iFightsWon = 0;
    uint16_t m_iShots = 0;
    uint16_t m_iMinorPenalties = 0;
    uint16_t m_iMajorPenalties = 0;
    uint16_t m_iMisconducts = 0;
    uint16_t m_iGameMisconducts = 0;
    int16_t m_iPlusMinus = 0;

    // Most deltas a game adds carry one or two counts and zeros elsewhere: the
    // delta is looked at eight bytes at a time, and a run of zeros is passed
    // over whole. Every counter is still added on its own, held at its limits.
    void AddCounters(const CSkaterCounters& d) { AddCountersInto(d, *this); }

    // The same delta into several records at once (a game's season line and
    // its game entry), the delta looked at once for all of them.
    template <class... Records> static void AddCountersInto(const CSkaterCounters& d, Records&... into)
    {
        std::array<uint64_t, 8> words;
        std::memcpy(words.data(), &d, sizeof(words));
        const auto run = [&d, &into...](uint64_t word, auto... counters)
        {
            if (word == 0)
                return;
            const auto addTo = [&d, counters...](CSkaterCounters& r)
            { (AddClamped(r.*counters, d.*counters), ...); };
            (addTo(into), ...);
        };
        using C = CSkaterCounters;
        run(words[0], &C::m_iTimeEven, &C::m_iTimePowerPlay);
        run(words[1], &C::m_iTimeShortHanded, &C::m_iGamesPlayed, &C::m_iGoals);
        run(words[2], &C::m_iAssists, &C::m_iPenaltyMinutes, &C::m_iPowerPlayGoals, &C::m_iPowerPlayAssists);
        run(words[3], &C::m_iShortHandedGoals, &C::m_iShortHandedAssists, &C::m_iGameWinningGoals,
            &C::m_iGameTyingGoals);
        run(words[4], &C::m_iShootoutGoals, &C::m_iShootoutAttempts, &C::m_iFaceoffsTaken,
            &C::m_iFaceoffsWon);
        run(words[5], &C::m_iFirstGoals, &C::m_iHits, &C::m_iGiveaways, &C::m_iTakeaways);
        run(words[6], &C::m_iShotsBlocked, &C::m_iFights, &C::m_iFightsWon, &C::m_iShots);
        run(words[7], &C::m_iMinorPenalties, &C::m_iMajorPenalties, &C::m_iMisconducts,
            &C::m_iGameMisconducts);
        if (d.m_iPlusMinus != 0)
            (AddClamped(static_cast<CSkaterCounters&>(into).m_iPlusMinus, d.m_iPlusMinus), ...);
    }
};

// AddCounters reads a delta eight bytes at a time: each run of eight bytes
// holds the counters it adds for that run, and nothing else.
static_assert(offsetof(CSkaterCounters, m_iTimeEven) == 0 &&
              offsetof(CSkaterCounters, m_iTimePowerPlay) == 4);
static_assert(offsetof(CSkaterCounters, m_iTimeShortHanded) == 8 &&
              offsetof(CSkaterCounters, m_iGoals) == 14);
static_assert(offsetof(CSkaterCounters, m_iAssists) == 16 &&
              offsetof(CSkaterCounters, m_iPowerPlayAssists) == 22);
static_assert(offsetof(CSkaterCounters, m_iShortHandedGoals) == 24 &&
              offsetof(CSkaterCounters, m_iGameTyingGoals) == 30);
static_assert(offsetof(CSkaterCounters, m_iShootoutGoals) == 32 &&
              offsetof(CSkaterCounters, m_iFaceoffsWon) == 38);
static_assert(offsetof(CSkaterCounters, m_iFirstGoals) == 40 &&
              offsetof(CSkaterCounters, m_iTakeaways) == 46);
static_assert(offsetof(CSkaterCounters, m_iShotsBlocked) == 48 && offsetof(CSkaterCounters, m_iShots) == 54);
static_assert(offsetof(CSkaterCounters, m_iMinorPenalties) == 56 &&
              offsetof(CSkaterCounters, m_iGameMisconducts) == 62);
static_assert(offsetof(CSkaterCounters, m_iPlusMinus) == 64 && sizeof(CSkaterCounters) >= 64);
