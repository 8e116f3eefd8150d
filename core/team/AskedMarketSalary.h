#pragma once

#include "core/team/MarketSalaryDay.h"

#include <QDate>

class CLeague;
class CPlayer;

// A player's market salary in a league as he asks it himself, on the league's
// own scale with no club's view (`CPlayer::GetMarketSalary(&league, nullptr,
// false, false, false)`, to the unit). Kept per player and league for the
// season while what it is read from stands (his ability, potential, age and
// terms; the league's scale and rules; the world's scale), so that the
// summer's free agents, who come down towards a share of it day by day, are
// not priced afresh on every day of the summer.
class AskedMarketSalary
{
public:
    // Reads the league's terms once: make one for a look at many players, and
    // let it go before the world changes.
    explicit AskedMarketSalary(const CLeague& league);

    int Of(const CPlayer& player) const;

    // What of the player his price is read from, the league's terms left out;
    // false when a value is beyond what the key holds.
    bool PlayerKey(const CPlayer& player, MarketSalaryDay::FloorKey& key) const;
    // The league's terms as read (numbered afresh whenever they change) and
    // the world's scale then, in twentieths.
    unsigned Terms() const { return m_uTerms; }
    int Shift() const { return m_iShift; }
    // Whether the world's scale still stands as it was read with the terms.
    bool ScaleStands() const;

private:
    const CLeague& m_League;
    MarketSalaryDay::FloorLook m_Kept;
    QDate m_Today;
    qint64 m_iGrownBirthLimit = 0;
    // The shift of the world's scale, in twentieths.
    int m_iShift = 0;
    unsigned m_uTerms = 0;
    // What makes the world's scale read afresh, as it stood.
    unsigned long long m_uRenewals = 0;
    qsizetype m_iPlayers = 0;
};
