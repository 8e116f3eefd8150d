#pragma once

#include "core/team/ForeignerCheck.h"
#include "core/team/MarketSalaryDay.h"

#include <QDate>

#include <vector>

class CLeague;
class CPlayer;

// The least salary a computer club of a league can put on a player when it
// weighs signing him (his market salary in the club's own view): its scouts
// see him as low as the league's weakest or strongest scouting takes his
// error, and never more than half a point below his ability, its preference for the
// country's own players takes its share off a foreigner, and from there up the
// league's scale and his own terms ask no less. Kept per player and league for
// the season while what it is read from stands (his ability, potential, age
// and terms; the league's scale, rules and clubs), so that a club after a man
// within its limit passes over the hundreds above it without pricing each.
class LeastMarketSalary
{
public:
    // Reads the league's terms once: make one for a look at many players, and
    // let it go before the world changes.
    explicit LeastMarketSalary(const CLeague& league);

    // Nought where nothing can be told (a league whose scale does not rise
    // with ability).
    int Of(const CPlayer& player) const;

private:
    struct Preferring
    {
        ForeignerCheck foreigner;
        int preference = 0;
    };
    const CLeague& m_League;
    std::vector<Preferring> m_vPreferring;
    MarketSalaryDay::FloorLook m_Kept;
    QDate m_Today;
    // Born on this day or before, a player is past the young players' age.
    qint64 m_iGrownBirthLimit = 0;
    // The shift of the world's scale, in twentieths.
    int m_iShift = 0;
    int m_iLeastScouting = 0;
    int m_iMostScouting = 0;
    unsigned m_uTerms = 0;
    bool m_bRising = false;
};

// The least ability a computer club (which reads no scout report) of the
// league can see the player at, its scouting (0..40) between the least and
// the most given.
double LeastAbilitySeenByComputer(const CPlayer& player, const CLeague& league, int leastScouting,
                                  int mostScouting);
