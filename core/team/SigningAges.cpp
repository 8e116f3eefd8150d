/*
 * Reads the league's age limits and the current season once, so that each later question is plain
 * arithmetic on a birth year.
 */
#include "core/team/SigningAges.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

SigningAges::SigningAges(const CTeam& club, bool allowOverAge)
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(club.GetLeagueId()));
    if (!rules)
        return;
    m_bAny = false;
    m_iSeason = CPerson::CurrentSeason();
    m_iYoungest = rules->GetMinAge();
    m_iOldest = rules->GetMaxAge();
    // With limits of 18 to 20, over-age slots and no leave to use them, 19 still passes and 20 is
    // refused.
    if (rules->GetOverAgeSlots() > 0 && !allowOverAge)
        --m_iOldest;
}

bool SigningAges::Allow(const CPlayer& player) const
{
    return AllowBornIn(player.GetBirthYear());
}

bool SigningAges::AllowBornIn(int birthYear) const
{
    if (m_bAny)
        return true;
    // His age in a season is the season's year less the year of his birth.
    const int age = m_iSeason - birthYear;
    return m_iYoungest <= age && age <= m_iOldest;
}
