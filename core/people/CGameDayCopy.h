#pragma once

#include <cstdint>
#include <type_traits>

// What the match engine works on while a player takes part in a game: the game
// copies of his fifty attributes, worn down by fatigue during the game, and the
// two fatigue meters. Plain and flat so the engine can copy it and walk it
// without touching the rest of the player record; never saved.
struct CGameDayCopy
{
    static constexpr int kAttributes = 50;

    // In the order of the player's attributes (CPlayer::Attribute).
    uint16_t m_aAttributes[kAttributes] = {};
    int m_iGameRef = -1;
    // Seconds he can still play today; 0 once the budget is used up.
    uint16_t m_iGameTimeBudget = 0;
    // The budget a skater at full fitness starts the game with; 0 for a
    // goalie, whose budget the engine never draws on.
    uint16_t m_iGameTimeFull = 0;
    bool m_bGameHome = false;
    bool m_abGameFlags[4] = {};
    // Falls while he is on the ice and recovers on the bench; may go below 0.
    int m_iShiftEnergy = 0;
    int m_aiGameValues[2] = {-1, -1};
    // He has taken his attempt in this game's shootout.
    bool m_bShotInShootout = false;
    // Seconds left in the penalty box; -1 when he serves no penalty.
    int m_iPenaltyTimeLeft = -1;
    // A goal against his side while he serves ends his penalty.
    bool m_bPenaltyEndsOnGoal = false;
    // Seconds left of a misconduct; -1 when none runs, 9999 while it lasts the game.
    int m_iMisconductTimeLeft = -1;
    // He has left the game, injured or ejected.
    bool m_bOutOfGame = false;

    // Fitness on the scale of the lineup's FIT column (100 fresh): a skater's
    // share of a full budget that he has left, so a man who starts at 92 reads
    // 92 and falls as he plays; a goalie keeps his fitness of the day.
    int FitnessLeft(int dayFitness) const
    {
        if (m_iGameTimeFull == 0)
            return dayFitness;
        return (m_iGameTimeBudget * 100 + m_iGameTimeFull / 2) / m_iGameTimeFull;
    }

    uint16_t Get(int attribute) const { return m_aAttributes[attribute]; }
    // Lowers one copy by the given amount, never below 1 (a copy already at 1
    // or below stays as it is).
    void Lower(int attribute, int amount)
    {
        const int v = m_aAttributes[attribute] - amount;
        if (m_aAttributes[attribute] > 1)
            m_aAttributes[attribute] = static_cast<uint16_t>(v < 1 ? 1 : v);
    }
    // Lowers a copy by one when it is above 1.
    void LowerByOne(int attribute)
    {
        if (m_aAttributes[attribute] > 1)
            --m_aAttributes[attribute];
    }
};

static_assert(std::is_trivially_copyable_v<CGameDayCopy>, "the engine copies game-day state by value");
