// Whether a club may sign a player as a free agent: rights, transfer rules and ages.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

// Answers whether a free agent may be signed, by a given club or, when no such club is found,
// within a given league. IsAvailableFreeAgent works by refusal: each check can only say no, and a
// player who passes them is settled by the league rights, where the league has them. The signing
// window, both end days included, matters only where the transfer rule asks for it.
// IsRightsHeldElsewhere answers a narrower question for restricted free agents.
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
        // Rule -1 frees him from his franchise at any time and -2 only inside the window; another
        // value leaves freeMovement false, so only the contract check below can let him through.
        const int rule = target->GetTransferRule(franchise->GetLeagueId());
        freeMovement = rule == -1 || (rule == -2 && IsInSigningWindow());
    }
    // A draft pick still unsigned belongs to the club that drafted him.
    if (m_iHomeTeamHold != -1)
        return false;
    if (m_iFranchiseTeamId >= 0 && !freeMovement)
    {
        const CContract* current = GetContract();
        if (!current || !target || current->m_iTerminationLeagueId != target->GetId())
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
        const int age = CurrentYear() - m_dBirthDate.year();
        if (age < rules->GetMinAge() || age > rules->GetMaxAge())
            return false;
    }
    if (rules && rules->HasLeagueRights())
    {
        // A league without an entry reads as -1 and refuses everyone; -2 is open to all, and 0 or
        // above only to the club with that id.
        const int holder = m_vLeagueRights.value(target->GetId(), -1);
        return holder == -2 || (club && holder == club->GetId());
    }
    return true;
}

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
