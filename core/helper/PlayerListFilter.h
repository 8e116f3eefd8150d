#pragma once

// The filter of the player lists a screen shows, as the manager sets it in the
// filter dialog: an age range, ability and potential ranges (as his club sees
// the players), the six positions, signable players only and a nationality.
// It belongs to the window, not to the game: the list screens share one (a
// list opened anew shows everyone again, going back keeps what was set), it
// is not saved with the game, and the engine's own lists never pass one. The
// display helper applies it (CHelper::PassesPlayerFilter).
struct PlayerListFilter
{
    int m_iMinAge = 13;
    int m_iMaxAge = 99;
    bool m_abPositions[6] = {true, true, true, true, true, true}; // G, LD, RD, LW, C, RW
    double m_dMinAbility = 1.0;
    double m_dMaxAbility = 99.0;
    double m_dMinPotential = 1.0;
    double m_dMaxPotential = 99.0;
    bool m_bSignableOnly = false;
    // A nation index, -1 for any.
    int m_iNation = -1;

    // Back to showing everyone.
    void Reset() { *this = PlayerListFilter(); }
    bool operator==(const PlayerListFilter&) const = default;
};
