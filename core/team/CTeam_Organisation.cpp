// Club questions the screens ask on their own (the next game, a free jersey
// number), the league editor's placing and renaming of a club, and the
// organisation rules of a new game and a new season: the over-age limit and
// the computer's readiness for offer sheets.
#include "core/team/CTeam.h"

#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/tournament/CTournament.h"

namespace CTeamOrganisationLocal
{
// Releases the weakest of the players at or above the rules' maximum age in
// the season given beyond the allowance; the strongest of them stay.
void ReleaseBeyondAgeAllowance(CTeam& team, int season)
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(team.GetLeagueId()));
    if (!rules || rules->GetOverAgeSlots() == 0)
        return;
    QList<CPlayer*> overAge;
    for (int id : team.m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bRetired && !p->m_bInactive && p->GetFranchiseTeamId() == team.GetId() &&
            p->GetAgeInSeason(season) >= rules->GetMaxAge())
            overAge.append(p);
    }
    if (overAge.size() <= rules->GetOverAgeSlots())
        return;
    SortPlayers(overAge, ComparePlayerAbilityAsc);
    const qsizetype excess = overAge.size() - rules->GetOverAgeSlots();
    for (qsizetype i = 0; i < excess; ++i)
        team.ReleasePlayer(overAge.at(i), false);
}
} // namespace CTeamOrganisationLocal

const CGame* CTeam::GetNextGame() const
{
    const CGame* next = nullptr;
    auto consider = [this, &next](const CGame& game)
    {
        if (game.m_bPlayed || (game.m_iHomeTeam != m_iId && game.m_iAwayTeam != m_iId))
            return;
        if (!next || game.m_dDate < next->m_dDate)
            next = &game;
    };
    if (const CLeague* league = DATABASE::GetLeague(m_iLeagueId))
        for (const CGame& game : league->m_vSchedule)
            consider(game);
    for (const CTournament* tournament : g_Tournaments)
        if (tournament)
            for (const CGame& game : tournament->m_vGames)
                consider(game);
    return next;
}

bool CTeam::IsJerseyNumberFree(uint16_t number) const
{
    for (int id : m_vPlayingIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (p && p->GetTeamId() == m_iId && p->GetJerseyNumber() == number)
            return false;
    }
    return true;
}

void CTeam::SetLeaguePlace(int league, int conference, int division)
{
    m_iLeagueId = league;
    m_iConferenceId = conference;
    m_iDivisionId = division;
}

void CTeam::ChangeAbbreviation(const QString& abbreviation)
{
    m_lFormerAbbreviations.append(m_sAbbreviation);
    m_sAbbreviation = abbreviation;
    m_sSeasonAbbreviation = abbreviation;
}

void CTeam::ReleaseOverAgePlayers()
{
    CTeamOrganisationLocal::ReleaseBeyondAgeAllowance(*this, CPerson::CurrentSeason() + 1);
}

void CTeam::ReleaseOveragePlayers()
{
    CTeamOrganisationLocal::ReleaseBeyondAgeAllowance(*this, CPerson::CurrentSeason());
}

void CTeam::KiUpdateOfferSheetReadiness()
{
    m_bOfferSheetReady = true;
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules || !rules->HasRestrictedFreeAgents())
    {
        m_bOfferSheetReady = false;
        return;
    }
    const qint64 room =
        rules->GetSalaryCap() > 0
            ? qint64(GetSalaryCeiling(true)) - (qint64(GetPayroll(true, true)) + m_viCompensation.value(0))
            : qint64(GetAvailableMoney(false));
    // An offer sheet is only worth making for a player of top money.
    if (1.75 * league->m_aiContractBasis[0] > double(room))
    {
        m_bOfferSheetReady = false;
        return;
    }
    if (!DATABASE::GetDraft(league->GetDraftOneId()))
        return;
    // The picks that pay for an offer sheet must be the club's own.
    const int year = CPerson::CurrentSeason() + 1;
    for (int y = year; y <= year + 2; ++y)
        if (GetPickOwner(y, 1) != m_iId)
        {
            m_bOfferSheetReady = false;
            return;
        }
    const CPersonnel* owner = DATABASE::GetPersonnel(GetOwnerIndex());
    if (!owner)
        return;
    if (10 + 12 * g_Random.NextReal() > owner->m_iFinancialPatience)
        m_bOfferSheetReady = false;
}

bool CTeam::IsFromHomeArea(const CPerson* person) const
{
    if (!person)
        return false;
    const uint16_t nation = person->GetNationId();
    const CLeague* league = GetLeague();
    const CRegion* region = DATABASE::FindRegionById(m_iLocalRegionId);
    if (!region && league)
        region = DATABASE::FindRegionById(league->GetRegionId());
    if (region)
        return nation == CPerson::kNoNation || region->ContainsNationIndex(nation);
    if (league && league->GetNationId() != CPerson::kNoNation)
        return nation == CPerson::kNoNation || nation == league->GetNationId();
    return true;
}

void CTeam::SetupOrganisation(bool /*placeAll*/)
{
    // A signing leaves the player unplaced until his club finds him a spot.
    for (int id : QVector<int>(m_vOrganisationIds))
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bRetired && p->GetFranchiseTeamId() == m_iId && p->GetTeamId() == -1)
            p->SetTeamId(m_iId);
    }
}
