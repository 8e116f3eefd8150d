// What a club's pick in the league's draft is expected to bring: the pick's
// place follows the standings (the worst club picks first), its value the
// true potential of the prospect expected at that place.
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PersonSortKeys.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/people/OpenRights.h"
#include "core/world/CWorld.h"

#include <algorithm>

CDraft* CLeague::GetExpansionDraft() const
{
    const int year = CPerson::CurrentSeason();
    for (CDraft* draft : g_Drafts)
        if (draft && draft->m_bExpansionDraft && draft->m_iExpansionLeagueId == m_iId &&
            draft->m_usYear == year)
            return draft;
    return nullptr;
}

double CLeague::GetPickValue(uint16_t round, CTeam* team, CDraft* draft)
{
    const int teams = CountTeams(-1, -1);
    if (!team || !draft || teams == 0 || round == 0 || !team->m_bActive || team->m_iLeagueId != m_iId)
        return 0;
    // Early in the season this season's table says little: last season's decides.
    const bool early = GetGameCount() / teams * 0.25 > team->GetGamesPlayed();
    const int pick = round * teams - GetPickStandingPosition(*team, early) + 1;
    if (pick < 1)
        return 0;
    if (draft->m_lstPickValues.size() < pick)
        BuildPickValues(draft);
    if (draft->m_lstPickValues.size() < pick)
        return 0;
    return draft->m_lstPickValues.at(pick - 1);
}

int CLeague::GetPickStandingPosition(const CTeam& team, bool byLastSeason)
{
    // The trade search values many picks a day: the table is worked out once
    // and again only when a game of the league has been played since.
    int played = 0;
    int points = 0;
    for (const CTeam* club : g_Teams)
        if (club && club->m_bActive && club->m_iLeagueId == m_iId)
        {
            played += club->GetGamesPlayed();
            points += club->GetPoints();
        }
    PickStandings& cached = m_aPickStandings[byLastSeason ? 1 : 0];
    const QDate today = CPerson::Today();
    if (cached.day != today || cached.gamesPlayed != played || cached.points != points)
    {
        CalculateStandingPositions(-1, -1, 1, byLastSeason);
        cached.positions.clear();
        for (const CTeam* club : g_Teams)
            if (club && club->m_bActive && club->m_iLeagueId == m_iId)
                cached.positions.insert(club->m_iId, club->m_currentSeason.m_iStandingPosition);
        cached.day = today;
        cached.gamesPlayed = played;
        cached.points = points;
    }
    return cached.positions.value(team.m_iId, 0);
}

void CLeague::BuildPickValues(CDraft* draft) const
{
    if (!draft)
        return;
    QList<CPlayer*> prospects;
    for (CPlayer* player : g_Players)
    {
        const CTeam* team = player && !player->m_bRetired ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
        if (team && team->m_iLeagueId == m_iId)
            prospects.append(player);
    }
    // The youngest players of the league stand for the coming draft classes.
    std::stable_sort(prospects.begin(), prospects.end(), ComparePersonAgeAsc);
    const int picks = draft->GetRounds() * CountTeams(-1, -1);
    if (prospects.size() > picks)
        prospects.erase(prospects.begin() + picks, prospects.end());
    for (CPlayer* player : std::as_const(prospects))
        player->CalcAbilityOrPotential(true, true);
    std::stable_sort(prospects.begin(), prospects.end(), CompareDraftProspects);
    draft->m_lstPickValues.clear();
    for (const CPlayer* player : std::as_const(prospects))
        draft->m_lstPickValues.append(player->m_dPotential);
}

void CLeague::UpdateDraftEligibility(bool freePlayersOnly)
{
    const CDraft* draft = DATABASE::GetDraft(m_iDraftOneId);
    // A player whose age is past both groups of the draft is closed to it.
    auto tooOld = [draft](const CPlayer* player)
    {
        if (!draft)
            return true;
        const int age = player->GetAge();
        return age > draft->GetMaxAgeOne() && (!draft->UsesSecondGroup() || age > draft->GetMaxAgeTwo());
    };
    auto close = [](CPlayer* player, int league)
    {
        // A short rights list reads -1 past its end: it grows to hold the mark.
        if (player->m_vLeagueRights.size() <= league)
            player->m_vLeagueRights.resize(league + 1, -1);
        if (player->m_vLeagueRights.at(league) >= -1)
            OpenRights::NoteOpened(player->m_iId, league);
        player->m_vLeagueRights[league] = -2;
    };
    for (CPlayer* player : g_Players)
    {
        if (!player)
            continue;
        const CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId());
        // A player without an organisation belongs where he plays.
        const CTeam* own = franchise ? franchise : DATABASE::GetTeam(player->GetTeamId());
        if (player->GetRightsHolder(m_iId) < 0)
        {
            const bool free = !own;
            const bool elsewhere = !freePlayersOnly && own && own->m_iLeagueId != m_iId;
            if ((free || elsewhere) && tooOld(player))
                close(player, m_iId);
        }
        if (freePlayersOnly || !franchise || !franchise->m_bActive)
            continue;
        const CLeague* home = DATABASE::GetLeague(franchise->m_iLeagueId);
        if (!home || !home->m_bActive)
            continue;
        // Under contract he is no draft pick of any other league; rights a club
        // there already holds stay.
        for (const CLeague* league : g_Leagues)
            if (league && league != home && league->m_bActive && player->GetRightsHolder(league->m_iId) == -1)
                close(player, league->m_iId);
    }
}

bool CLeague::IsClosedToDraft(const CPlayer* player) const
{
    return player && player->GetRightsHolder(m_iId) == -2;
}
