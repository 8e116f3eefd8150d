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
#include "core/league/TransactionLog.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/RosterPlaces.h"
#include "core/team/TeamDraftPicks.h"
#include "core/world/CWorld.h"

namespace CTeamOrganisationLocal
{
// Releases the weakest of the players at or above the rules' maximum age in
// the season given beyond the allowance; the strongest of them stay.
void ReleaseBeyondAgeAllowance(CTeam& team, int season)
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(team.GetLeagueId()));
    // An allowance of 0 means that the rule is not applied at all, not that every over-age player
    // has to go.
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
    // Weakest first, so the first entries are the ones to go. With five over-age players and three
    // slots the excess is 2 and the players at index 0 and 1 are released. The return above keeps
    // the excess at 1 or more. The releases wait until the walk over the organisation's ids has
    // finished.
    SortPlayers(overAge, ComparePlayerAbilityAsc);
    const qsizetype excess = overAge.size() - rules->GetOverAgeSlots();
    for (qsizetype i = 0; i < excess; ++i)
        team.ReleasePlayer(overAge.at(i), false);
}
} // namespace CTeamOrganisationLocal

// Asks the players who play for the club now, so a number worn at an affiliate does not block it
// here. A player of the club who wears the number himself also makes it count as taken.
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
    // The old abbreviation has to be saved before it is overwritten. Each call adds an entry, even
    // when the new text equals the old one.
    m_lFormerAbbreviations.append(m_sAbbreviation);
    m_sAbbreviation = abbreviation;
    m_sSeasonAbbreviation = abbreviation;
}

// Looks one season ahead, unlike ReleaseOveragePlayers, whose name differs by a single capital.
// With a maximum age of 20, a player who is 19 this season and 20 in the next counts here but not
// there.
void CTeam::ReleaseOverAgePlayers()
{
    CTeamOrganisationLocal::ReleaseBeyondAgeAllowance(*this, CPerson::CurrentSeason() + 1);
}

void CTeam::ReleaseOveragePlayers()
{
    CTeamOrganisationLocal::ReleaseBeyondAgeAllowance(*this, CPerson::CurrentSeason());
}

// Starts from ready and lets each check take the readiness away, so a check that cannot be made
// (no draft, no owner) leaves the club ready. The last check draws a random number, so two calls
// in the same situation can end differently.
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
    // Under a cap the room is the ceiling less the organisation's cap hits and this season's
    // compensation; without a cap the club's available money counts. The sums are made in 64 bits
    // so that large amounts cannot overflow an int.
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
    // Three drafts are checked, starting with next season's: in season 2024 those of 2025, 2026
    // and 2027. One pick in other hands is enough to end the readiness.
    for (int y = year; y <= year + 2; ++y)
        if (TeamDraftPicks::GetPickOwner(*this, y, 1) != m_iId)
        {
            m_bOfferSheetReady = false;
            return;
        }
    const CPersonnel* owner = DATABASE::GetPersonnel(GetOwnerIndex());
    if (!owner)
        return;
    // The owner's patience is weighed against a drawn threshold. A draw of 0.5 gives 10 + 6 = 16:
    // a patience of 16 keeps the club ready, 15 does not.
    if (10 + 12 * g_Random.NextReal() > owner->m_iFinancialPatience)
        m_bOfferSheetReady = false;
}

// The first area that is known decides alone: the club's own region, then its league's region,
// then the league's nation. With none of them known everybody is from home. A person without a
// nation counts as from home too, but a null person does not.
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

namespace TeamOrganisationSetupLocal
{

void Place(CPlayer* player, const CTeam* club)
{
    player->SetTeamId(club->GetId());
    player->AssignJerseyNumber(false);
    player->m_iRosterStatus = RosterActive;
}

// A prospect the club holds on a junior contract plays his junior hockey away
// from the organisation until those years end: he is no newcomer waiting for
// a place, though he plays for none of its clubs.
bool PlaysJuniorHockey(const CPlayer& player)
{
    const CContract* contract = player.GetContract();
    return contract && contract->GetKind() == CContract::KindJunior;
}

// Finds the old roster through the player's franchise id, so it must run while that id still names
// the old club. It takes him off that list and leaves the id itself alone.
void LeaveFranchiseRoster(CPlayer* player)
{
    if (CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId()))
        franchise->m_lPlayers.removeOne(player);
}
} // namespace TeamOrganisationSetupLocal

// Works in two modes. With placeNewPlayers it finds a club for the organisation's players whose
// team is -1; without it, it brings back players who have recovered on the injured reserve and
// moves their emergency replacements out. Both modes end in KiCheckRoster, which gets the manager
// passed through.
void CTeam::SetupOrganisation(bool placeNewPlayers, const CPersonnel* manager)
{
    using namespace TeamOrganisationSetupLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
    {
        // Without rules there is nothing to weigh: the new players join the club.
        if (placeNewPlayers)
            for (int id : QVector<int>(m_vOrganisationIds))
                if (CPlayer* p = DATABASE::GetPlayer(id);
                    p && !p->m_bRetired && p->GetFranchiseTeamId() == m_iId && p->GetTeamId() == -1)
                    p->SetTeamId(m_iId);
        return;
    }
    const bool offseason = league->GetSeasonPhase() == CLeague::PhaseOffSeason;
    const auto flag = [offseason](CTeam* club)
    {
        if (!offseason)
            club->m_iRosterChanged = 1;
    };
    // To an affiliate: onto its franchise roster unless it belongs to the
    // player's organisation.
    const auto sendTo = [&](CPlayer* p, CTeam* affiliate)
    {
        // Must be asked before the move. Inside the organisation the player keeps his place on the
        // franchise roster; otherwise he leaves the old one first and joins the affiliate's after
        // he has been placed.
        const bool own = affiliate->IsAffiliate(p->GetFranchiseTeamId());
        if (!own)
            LeaveFranchiseRoster(p);
        Place(p, affiliate);
        TransactionLog::SentDown(*league, p->m_iId, m_iId, affiliate->m_iId);
        if (!own)
            affiliate->AddToFranchiseRoster(p);
        // The farm club checks its own roster, so a full one makes room.
        flag(affiliate);
    };

    // Players are gathered first and moved afterwards, so the walks over the club's indexes are
    // finished before anybody changes clubs.
    QList<CPlayer*> collected;
    if (placeNewPlayers)
    {
        for (int id : m_vOrganisationIds)
            if (CPlayer* p = DATABASE::GetPlayer(id); p && !p->m_bRetired && p->GetFranchiseTeamId() == m_iId &&
                                                      p->GetTeamId() == -1 && !PlaysJuniorHockey(*p))
                collected.append(p);
    }
    else
        for (int id : m_vPlayingIds)
            if (CPlayer* p = DATABASE::GetPlayer(id); p && p->GetTeamId() == m_iId &&
                                                      p->GetRosterStatus() == RosterInjuredReserve &&
                                                      p->m_iInjuryId < 0 && p->m_iIrlDaysLeft == 0)
            {
                // Both conditions count: a player without an injury who still has days to serve on
                // the list is not collected yet.
                collected.append(p);
                TransactionLog::FromInjuryList(*league, p->m_iId, m_iId);
            }

    for (CPlayer* p : std::as_const(collected))
    {
        if (placeNewPlayers)
        {
            // Two measures are used on purpose: the club's own view of him is compared with its
            // view of his rivals, while the overall value is held against the leagues' fixed
            // levels.
            const int seen = static_cast<int>(p->GetAbilityAsSeenBy(this, nullptr));
            const int overall = p->m_iOverall;
            CTeam* a1 = DATABASE::GetTeam(GetAffiliate(1));
            CTeam* a2 = DATABASE::GetTeam(GetAffiliate(2));
            // He stays without a contest when there is no active limit, when he has no minor
            // option, or when no first affiliate of his organisation exists. So wherever stays is
            // false, a1 is known to exist, and the code below uses it without another check.
            bool stays = rules->GetActiveRosterSize() == 0 || !p->HasMinorOption(false) || !a1 ||
                         !a1->IsAffiliate(p->GetFranchiseTeamId());
            if (!stays && overall >= league->m_aiValueLevels[0] && CanAddPlayer(p))
            {
                // Counted afresh for each player, since earlier passes of this loop may have
                // filled or emptied places.
                UpdateRosterCounts(true);
                const bool goalie = p->m_iPosition == CPlayer::PosGoalie;
                // A goalie needs a free goalie place only; a skater needs room in the whole active
                // roster and must also earn his place. With a limit of 23 and 2 goalies, 7
                // defencemen and 13 forwards, 22 is below 23 and one place is open.
                stays = goalie ? m_lGoalieRoster.size() < rules->GetEligibleGoalies()
                               : m_lGoalieRoster.size() + m_lDefenceRoster.size() + m_lForwardRoster.size() <
                                         rules->GetActiveRosterSize() &&
                                     RosterPlaces::Earns(*this, *p, m_lDefenceRoster + m_lForwardRoster);
                if (!stays)
                {
                    // He takes the place of a weaker player who can go down.
                    QList<CPlayer*> group = goalie              ? m_lGoalieRoster
                                            : p->IsDefenceman() ? m_lDefenceRoster
                                                                : m_lForwardRoster;
                    SortPlayers(group, ComparePlayerAbilityAsc);
                    for (CPlayer* q : std::as_const(group))
                    {
                        // The newcomer's value was cut to a whole number, so close calls favour
                        // the man in place: seen at 70.8 he counts as 70, and a rival at 70.3 ends
                        // the search.
                        if (q->GetAbilityAsSeenBy(this, nullptr) >= seen)
                            break;
                        if (!q->HasMinorOption(false) || q->GetTeamId() != q->GetFranchiseTeamId())
                            continue;
                        stays = true;
                        sendTo(q, a1);
                        q->m_bDressed = false;
                        RemoveFromLines(q->m_iId);
                        RemoveFromPositionLists(q);
                        break;
                    }
                }
            }
            if (stays)
            {
                Place(p, this);
                flag(this);
            }
            else if (a1->CanAddPlayer(p))
            {
                // The lower bound of 0 matters because a negative position would turn into a huge
                // number as uint16_t.
                const uint16_t best = static_cast<uint16_t>(std::max(0, p->GetBestPosition()));
                const CLeague* l1 = a1->GetLeague();
                const CLeague* l2 = a2 ? a2->GetLeague() : nullptr;
                if (l1 && overall >= l1->GetMinimumLevelForPosition(best, true))
                    sendTo(p, a1);
                else if (l2 && overall >= l2->GetMinimumLevelForPosition(best, true))
                    sendTo(p, a2);
                else
                {
                    // Below the minimum level of both affiliates' leagues he is kept here, but not
                    // dressed.
                    Place(p, this);
                    p->m_bDressed = false;
                    flag(this);
                }
            }
            else
            {
                // The club named in his contract, or its league's holder of his rights.
                const CContract* contract = p->GetContract();
                CTeam* back = DATABASE::GetTeam(contract ? contract->m_iClaimTeamId : -1);
                // The contract's club may have passed on his rights in its league; then the
                // present holder takes him, provided that club exists.
                if (back)
                    if (const int holder = p->GetRightsHolder(back->GetLeagueId());
                        holder >= 0 && holder != back->m_iId && DATABASE::GetTeam(holder))
                        back = DATABASE::GetTeam(holder);
                if (back && back->CanAddPlayer(p))
                {
                    LeaveFranchiseRoster(p);
                    Place(p, back);
                    p->m_bDressed = false;
                    RemoveFromLines(p->m_iId);
                    TransactionLog::SentDown(*league, p->m_iId, m_iId, back->m_iId);
                    p->SetRightsHolder(back->GetLeagueId(), back->m_iId);
                    back->AddToFranchiseRoster(p);
                }
                else
                {
                    Place(p, this);
                    p->m_bDressed = false;
                    flag(this);
                }
            }
        }
        else
        {
            Place(p, this);
            p->m_iCapRelief = 0;
            CPlayer* replacement =
                p->m_iEmergencyLink >= 0 ? DATABASE::GetPlayer(p->m_iEmergencyLink) : nullptr;
            // The replacement goes only if he still plays here; he may have moved on in the
            // meantime.
            if (replacement && replacement->GetTeamId() == m_iId)
            {
                CTeam* affiliate = nullptr;
                // Takes the first slot that names an existing club: with slot 1 empty and slot 2
                // filled, the club in slot 2.
                for (int n = 1; n <= kAffiliateSlots && !affiliate; ++n)
                    affiliate = DATABASE::GetTeam(GetAffiliate(n));
                if (affiliate)
                {
                    const bool own = affiliate->IsAffiliate(replacement->GetFranchiseTeamId());
                    if (!own)
                        replacement->RemoveFromFranchiseRoster();
                    replacement->SetTeamId(affiliate->m_iId);
                    replacement->AssignJerseyNumber(false);
                    replacement->m_bDressed = false;
                    flag(affiliate);
                    RemoveFromLines(replacement->m_iId);
                    TransactionLog::SentDown(*league, replacement->m_iId, m_iId, affiliate->m_iId);
                    if (!own)
                        affiliate->AddToFranchiseRoster(replacement);
                }
                else
                {
                    replacement->m_iRosterStatus = RosterReserveList;
                    RemoveFromLines(replacement->m_iId);
                    TransactionLog::ToReserveList(*league, replacement->m_iId, m_iId, m_iId,
                                                  TransactionLog::ReserveMove::SetUp);
                }
            }
        }
        // Asks for the club he ended up with, which may be an affiliate, and picks a focus only
        // where none is set.
        if (CTeam* club = DATABASE::GetTeam(p->GetTeamId()); club && p->m_iTrainingFocus == -1)
            club->PickTrainingFocus(p);
    }
    if (!placeNewPlayers)
        m_bInjuryReturnDue = false;
    KiCheckRoster(manager);
}
