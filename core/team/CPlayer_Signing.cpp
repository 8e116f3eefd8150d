// Whether a club may sign a player as a free agent: rights, transfer rules and ages.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>
#include <algorithm>

// Decides whether a club may sign a player and words the matching limits for display. The
// availability check is a chain of refusals, so a player passes only when no rule turns him down.
// Both it and the deadline text read the league's transfer rule against the player's franchise
// league, where -1 means free movement and -2 means movement in the summer window. That window
// runs from 23 June to 31 August of the current year, both days included.
bool CPlayer::IsInSigningWindow()
{
    const QDate today = Today();
    return today >= QDate(today.year(), 6, 23) && today <= QDate(today.year(), 8, 31);
}

bool CPlayer::IsAvailableFreeAgent(int team, int league) const
{
    if (m_bInactive || m_bRetired)
        return false;
    const CTeam* club = DATABASE::GetTeam(team);
    // The club's own league takes precedence; the league argument counts only when the team number
    // finds no club.
    const CLeague* target = club ? DATABASE::GetLeague(club->GetLeagueId()) : DATABASE::GetLeague(league);
    if (club)
    {
        // A club never signs away a player whose rights one of its affiliates holds.
        for (int slot : club->m_aiAffiliates)
        {
            const CTeam* affiliate = DATABASE::GetTeam(slot);
            if (affiliate && m_vLeagueRights.value(affiliate->GetLeagueId(), -1) >= 0)
                return false;
        }
    }
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    bool freeMovement = false;
    if (franchise && target)
    {
        const int rule = target->GetTransferRule(franchise->GetLeagueId());
        // Zero or a positive rule does not give free movement here, so such a player can pass only
        // through the termination clause below.
        freeMovement = rule == -1 || (rule == -2 && IsInSigningWindow());
    }
    // A draft pick still unsigned belongs to the club that drafted him.
    if (m_iHomeTeamHold != -1)
        return false;
    if (m_iFranchiseTeamId >= 0 && !freeMovement)
    {
        // A termination clause frees him for the named league's clubs only while
        // both leagues rest between seasons, and not once he has re-signed.
        const CContract* current = GetContract();
        const CLeague* own = franchise ? DATABASE::GetLeague(franchise->GetLeagueId()) : nullptr;
        // The null tests must stay ahead of the phase tests, which read through the league
        // pointers.
        if (!current || !target || current->m_iTerminationLeagueId != target->GetId() || !own ||
            own->GetSeasonPhase() != CLeague::PhaseOffSeason ||
            target->GetSeasonPhase() != CLeague::PhaseOffSeason || GetContract(true))
            return false;
    }
    const CRules* rules = DATABASE::GetLeagueRules(target);
    if (club)
    {
        if (!club->KiCheckPlayerMinMaxAge(this, false))
            return false;
    }
    else if (rules)
    {
        // Age is a difference of calendar years, so a player born in December 2007 counts as 18
        // from January 2025.
        const int age = CurrentYear() - GetBirthYear();
        if (age < rules->GetMinAge() || age > rules->GetMaxAge())
            return false;
    }
    if (rules && rules->HasLeagueRights())
    {
        // A holder of -2 leaves him open to any club, while -1, also the default for no entry,
        // refuses everyone.
        const int holder = m_vLeagueRights.value(target->GetId(), -1);
        return holder == -2 || (club && holder == club->GetId());
    }
    return true;
}

// True only for a player without a franchise club whose stored rights league is this team's league
// and whose holder there is another club. SetNextSeasonRightsLeague fills that stored league.
bool CPlayer::IsRightsHeldElsewhere(const CTeam* team) const
{
    if (!team || m_iFranchiseTeamId >= 0)
        return false;
    const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules || !rules->HasRestrictedFreeAgents() || m_iRightsLeagueId != league->GetId())
        return false;
    const int holder = m_vLeagueRights.value(league->GetId(), -1);
    return holder >= 0 && holder != team->GetId();
}

QString CPlayer::GetJuniorTypeText() const
{
    switch (m_iJuniorPath)
    {
    case 1:
        return QCoreApplication::translate("CPlayer", "College Leagues");
    case 2:
        return QCoreApplication::translate("CPlayer", "Junior Leagues");
    case 3:
        return QCoreApplication::translate("CPlayer", "European Junior");
    // Any value outside 1 to 3 ends up here.
    default:
        return QCoreApplication::translate("CPlayer", "None");
    }
}

QString CPlayer::GetSigningDeadlineText(const CTeam* team) const
{
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    if (!league)
        return QStringLiteral("-");
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const CHelper& helper = HelperOrDefault();
    const bool hasDeadline = rules && rules->HasTransferDeadline();
    const QDate deadline = hasDeadline ? rules->GetTransferDeadlineDate() : QDate();
    // Players moving between leagues that allow it must be signed by the end of
    // the summer window at the latest.
    const QDate summerEnd(CurrentSeason(), 8, 31);
    // The earlier date wins: a 15 July deadline stays, while one in the following March gives way
    // to 31 August.
    const QDate windowEnd = hasDeadline ? std::min(deadline, summerEnd) : summerEnd;
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    // Without a franchise club no transfer rule applies, so he is treated as freely movable.
    const int rule = franchise ? league->GetTransferRule(franchise->GetLeagueId()) : -1;
    if (rule == -1)
        return hasDeadline ? helper.GetDateTextNumeric(deadline)
                           : QCoreApplication::translate("CPlayer", "None");
    if (rule == -2)
        return helper.GetDateTextNumeric(windowEnd);
    // A positive rule is itself the sum of money, shown after the date.
    if (rule > 0)
        return QStringLiteral("%1 / %2").arg(helper.GetDateTextNumeric(windowEnd), helper.GetMoneyText(rule));
    if (rule == 0)
        return QCoreApplication::translate("CPlayer", "Signing not Possible");
    return QCoreApplication::translate("CPlayer", "None");
}
