// Which contract a league's rules give a player: its kind, one-way or two-way,
// the qualifying offer, and whether he will be restricted when it ends.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <limits>

namespace PlayerContractRulesLocal
{
// The league the line's team plays in today; -1 when the team is gone.
template <class Line> int LineTeamLeague(const Line& line)
{
    // The team's present league counts, not the one it played in when the line was made, so when a
    // club changes league all its old lines move with it in the counts below.
    const CTeam* team = DATABASE::GetTeam(line.m_iTeamId);
    return team ? team->GetLeagueId() : -1;
}

template <class Lines> bool HasLineInLeague(const Lines& lines, int league)
{
    for (const auto& line : lines)
        if (LineTeamLeague(line) == league)
            return true;
    return false;
}

// Games of his lines with teams of the league, in the seasons first..last.
template <class Lines> int GamesInLeague(const Lines& lines, int league, int first, int last)
{
    int games = 0;
    // Both end seasons are included, and several lines of one season add up, such as those of a
    // player traded in midseason.
    for (const auto& line : lines)
        if (line.m_iSeason >= first && line.m_iSeason <= last && LineTeamLeague(line) == league)
            games += line.m_iGamesPlayed;
    return games;
}

// Seasons played in the league (a change of season between two lines starts a
// new one) and the first season with 10 games or more (none: the largest int).
template <class Lines> void SeasonsInLeague(const Lines& lines, int league, int& seasons, int& firstFull)
{
    seasons = 0;
    firstFull = std::numeric_limits<int>::max();
    int previous = -1;
    for (const auto& line : lines)
    {
        if (LineTeamLeague(line) != league)
            continue;
        // The lines must be in season order for this to count right. Lines in other leagues are
        // passed over without touching previous, so a spell elsewhere within one season does not
        // count it twice: league lines of 2001, 2001 and 2002 give 2 seasons.
        if (line.m_iSeason != previous)
            ++seasons;
        previous = line.m_iSeason;
        if (line.m_iGamesPlayed >= 10 && line.m_iSeason < firstFull)
            firstFull = line.m_iSeason;
    }
}
} // namespace PlayerContractRulesLocal

int CPlayer::GetContractNextTyp(int leagueId) const
{
    const CLeague* league = DATABASE::GetLeague(leagueId);
    if (!league)
    {
        LogLine(QStringLiteral("GetContractNextTyp - League -> NULL "));
        return CContract::KindStandard;
    }
    const bool junior = league->GetJuniorType() != -1;
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    // This comes before the entry-level test, so a player whose franchise already plays in the
    // league gets a standard or junior contract and never an entry-level one.
    if (franchise && franchise->GetLeagueId() == leagueId)
        return junior ? CContract::KindJunior : CContract::KindStandard;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    int kind = rules && rules->HasEntryLevelContracts() && rules->GetEntryLevelException() == 0
                   ? CContract::KindEntryLevel
                   : CContract::KindStandard;
    // A junior league gives junior contracts whatever its rules say about entry-level ones.
    if (junior)
        return CContract::KindJunior;
    // An entry-level contract is for a player new to the league.
    if (kind == CContract::KindEntryLevel &&
        (IsSkater() ? PlayerContractRulesLocal::HasLineInLeague(m_lSkaterSeasonLines, leagueId)
                    : PlayerContractRulesLocal::HasLineInLeague(m_lGoalieSeasonLines, leagueId)))
        kind = CContract::KindStandard;
    return kind;
}

// GetContractDemand uses this with type 1 as a lower bound for a restricted player's demand. 0
// means that no offer is due, which leaves such a bound without effect.
int CPlayer::GetQualifyingOffer(const CLeague* league, short type) const
{
    if (!league)
    {
        LogLine(QStringLiteral("GetQualifyingOffer - League -> NULL "));
        return 0;
    }
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const CContract* contract = GetContract();
    if (!rules || !contract)
        return 0;
    const double average = contract->GetAverageSalary(false);
    switch (rules->GetQualifyingOfferMode())
    {
    case 0:
    {
        // The lower paid get the larger raise.
        const int capHit = GetCapHit(1);
        // The cap hit picks the bracket, but the raise is worked out on the average salary. A cap
        // hit and average of 800000 give about 840000, while 1200000 stays as it is.
        if (capHit <= 660000)
            return TruncateToInt(average * 1.1);
        if (capHit <= 1000000)
            return TruncateToInt(average * 1.05);
        return static_cast<int>(average);
    }
    case 1:
        // A player exactly at the age limit still gets an offer. The type matters only in this
        // mode: an average of 400000 gives about 600000 for type 1 and 680000 for type 2.
        if (GetAgeThisYear() > rules->GetRestrictedAgeLimit())
            return 0;
        if (type == 1)
            return TruncateToInt(average * 1.5);
        if (type == 2)
            return TruncateToInt(average * 1.7);
        return 0;
    default:
        return 0;
    }
}

bool CPlayer::IsTwoWayQualifyingAllowed(const CLeague* league) const
{
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules || rules->GetQualifyingOfferMode() != 0)
        return true;
    const int season = CurrentSeason();
    const int id = league->GetId();
    const int lastSeason =
        IsSkater()
            ? PlayerContractRulesLocal::GamesInLeague(m_lSkaterSeasonLines, id, season - 1, season - 1)
            : PlayerContractRulesLocal::GamesInLeague(m_lGoalieSeasonLines, id, season - 1, season - 1);
    // The span takes in last season but not the current one: in season 2010 it runs from 2007 to
    // 2009.
    const int threeSeasons =
        IsSkater()
            ? PlayerContractRulesLocal::GamesInLeague(m_lSkaterSeasonLines, id, season - 3, season - 1)
            : PlayerContractRulesLocal::GamesInLeague(m_lGoalieSeasonLines, id, season - 3, season - 1);
    // A player never claimed counts as claimed long ago.
    const int claimYear = m_dWaiverDate.isValid() ? m_dWaiverDate.year() : std::numeric_limits<int>::min();
    // All three conditions must hold before the two-way offer is ruled out. In season 2010, a
    // player with 70 games last season and 190 over three loses it if his waiver date is in 2008,
    // but keeps it if it is in 2009.
    return !(lastSeason >= 60 && threeSeasons >= 180 && claimYear < season - 1);
}

// Sets the flag that GetContractDemand and PriceAt read later. The tests run from the general to
// the particular, and the first that decides ends the method, so season lines are read only when
// age and league rules leave the question open.
void CPlayer::UpdateFreeAgentClass(const CContract& contract)
{
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    const CLeague* league = franchise ? DATABASE::GetLeague(franchise->GetLeagueId()) : nullptr;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules || !rules->HasRestrictedFreeAgents())
    {
        m_bUnrestrictedFreeAgent = true;
        return;
    }
    const int endYear = CurrentYear() + contract.GetRemainingYears();
    // Age is taken from calendar years alone, at the contract's end and not today: born in 1985
    // with a contract ending in 2012 counts as 27, whatever his birthday.
    if (endYear - m_dBirthDate.year() >= rules->GetRestrictedAgeLimit())
    {
        m_bUnrestrictedFreeAgent = true;
        return;
    }
    if (!rules->HasFreeAgency())
    {
        m_bUnrestrictedFreeAgent = false;
        return;
    }
    int seasons = 0;
    int firstFull = 0;
    if (IsSkater())
        PlayerContractRulesLocal::SeasonsInLeague(m_lSkaterSeasonLines, league->GetId(), seasons, firstFull);
    else
        PlayerContractRulesLocal::SeasonsInLeague(m_lGoalieSeasonLines, league->GetId(), seasons, firstFull);
    // Either condition keeps him restricted. With a first full season of 2004, an end year of 2009
    // is still below 2010 and restricts him. Without a full season firstFull is the largest int,
    // and adding 6 would overflow without the 64-bit sum.
    const bool restricted = seasons <= rules->GetUnrestrictedSeasonsLimit() ||
                            static_cast<qint64>(endYear) < static_cast<qint64>(firstFull) + 6;
    m_bUnrestrictedFreeAgent = !restricted;
}

bool CPlayer::IsTwoWayEligible(const CLeague* league) const
{
    if (!league)
    {
        LogLine(QStringLiteral("IsTwoWayEligible - League -> NULL "));
        return false;
    }
    const CRules* rules = DATABASE::GetLeagueRules(league);
    return GetAgeThisYear() < (rules ? rules->GetTwoWayAgeLimit() : 99);
}

bool CPlayer::IsOneWayEligible(const CLeague* league) const
{
    if (!league)
    {
        LogLine(QStringLiteral("IsOneWayEligible - League -> NULL "));
        return false;
    }
    const CRules* rules = DATABASE::GetLeagueRules(league);
    // Without rules, any age above 0 passes here and any below 99 passes the two-way test, so one
    // player can be eligible for both.
    return GetAgeThisYear() > (rules ? rules->GetOneWayMinimumAge() : 0);
}

bool CPlayer::IsEntryLevelEligible(int teamId) const
{
    const CTeam* team = DATABASE::GetTeam(teamId);
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules || !rules->HasEntryLevelContracts() || GetAge() >= 26)
        return false;
    // A player who has played under contract in this league, or in one at
    // least as strong, is no newcomer.
    for (const CContract& c : m_vContracts)
    {
        // Contracts of any other status are no proof that he has played under them, so they do not
        // cost him newcomer status.
        if (c.m_iStatus != CContract::StatusCurrent && c.m_iStatus != CContract::StatusEnded)
            continue;
        const CTeam* other = DATABASE::GetTeam(c.m_iContractTeamId);
        if (!other)
            continue;
        if (other->GetLeagueId() == league->GetId())
            return false;
        const CLeague* otherLeague = DATABASE::GetLeague(other->GetLeagueId());
        // An equal value is enough to rule him out. As in the season lines, the former club's
        // present league is what is compared.
        if (otherLeague && otherLeague->GetLeagueValue() >= league->GetLeagueValue())
            return false;
    }
    return true;
}
