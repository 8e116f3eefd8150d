#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"
#include "core/team/CTeam.h"
#include "core/team/SignablePlayers.h"
#include "core/helper/PlayerListFilter.h"

#include <functional>

namespace
{
struct HumanView
{
    const CPersonnel* pManager = nullptr;
    CTeam* pTeam = nullptr;
    CLeague* pLeague = nullptr;
};

// The viewer's club and league, as the caller names him.
HumanView Human(const CPersonnel* viewer)
{
    HumanView view;
    view.pManager = viewer;
    if (view.pManager)
        view.pTeam = DATABASE::GetTeam(view.pManager->GetTeamId());
    if (view.pTeam)
        view.pLeague = DATABASE::GetLeague(view.pTeam->GetLeagueId());
    return view;
}

bool InGame(const CPlayer* p)
{
    return !p->m_bRetired && !p->m_bInactive;
}

const CContract* FindContract(const CPlayer* p, uint16_t status)
{
    for (const CContract& c : p->m_vContracts)
    {
        if (c.GetStatus() == status)
            return &c;
    }
    return nullptr;
}

bool HasNextContract(const CPlayer* p)
{
    return FindContract(p, CContract::StatusNext) != nullptr;
}

CRules* RulesOfLeague(int league)
{
    return DATABASE::GetLeagueRules(DATABASE::GetLeague(league));
}

CRules* RulesOfTeamLeague(int team)
{
    const CTeam* t = DATABASE::GetTeam(team);
    return t ? RulesOfLeague(t->GetLeagueId()) : nullptr;
}

// The first contract of his list ends after this season and nothing follows it.
bool ContractEndsThisSeason(const CPlayer* p)
{
    return !p->m_vContracts.isEmpty() && p->m_vContracts.first().GetRemainingYears() == 1 &&
           !HasNextContract(p);
}

bool HoldsRights(const CPlayer* p, const CTeam* team)
{
    return team && p->m_vLeagueRights.value(team->GetLeagueId(), -1) == team->GetId();
}

// Which team lists the index variant of the trade screen knows, and how it
// differs: only the retired flag is tested, and the trading block is read by
// current team.
struct ListRequest
{
    int iCode;
    int iTeam;
    bool bIndexVariant;
    std::function<bool(CPlayer*)> fnFilter; // empty: no filter
    // The manager whose lists (-12, -15) are asked; null for none.
    const CPersonnel* pViewer = nullptr;
};

bool Passes(const ListRequest& r, CPlayer* p)
{
    return !r.fnFilter || r.fnFilter(p);
}

bool Present(const ListRequest& r, const CPlayer* p)
{
    return r.bIndexVariant ? !p->m_bRetired : InGame(p);
}

// The pending restricted free agents: on the day before the first offer-sheet
// day of his organisation's league, the players whose contract runs out.
bool IsPendingRestrictedFreeAgent(const CPlayer* p, const HumanView& human)
{
    if (p->m_bRetired || p->GetFranchiseTeamId() < 0 || p->m_vContracts.isEmpty())
        return false;
    const CTeam* franchise = DATABASE::GetTeam(p->GetFranchiseTeamId());
    if (!franchise || !human.pTeam || human.pTeam->GetLeagueId() != franchise->GetLeagueId())
        return false;
    const CRules* rules = RulesOfLeague(franchise->GetLeagueId());
    if (!rules || !rules->m_dOfferSheetsDate.isValid())
        return false;
    // The day before the first offer-sheet date, by month and day (the last
    // day of the month before when that date is the 1st).
    const QDate eve = rules->m_dOfferSheetsDate.addDays(-1);
    const QDate today = CPerson::Today();
    if (today.month() != eve.month() || today.day() != eve.day())
        return false;
    return ContractEndsThisSeason(p);
}

void CollectTeamList(const ListRequest& r, const std::function<void(CPlayer*)>& add)
{
    CTeam* team = DATABASE::GetTeam(r.iTeam);
    const int T = r.iTeam;
    auto walk = [&](const std::function<bool(CPlayer*)>& test)
    {
        for (CPlayer* p : g_Players)
        {
            if (p && Present(r, p) && test(p) && Passes(r, p))
                add(p);
        }
    };
    // Players without a club come from the day's list of them, in player-list
    // order: every computer club asks for them on every day of the market.
    auto walkUnattached = [&](const std::function<bool(CPlayer*)>& test)
    {
        const QList<CPlayer*> unattached = UnattachedPlayers::List();
        for (CPlayer* p : unattached)
        {
            if (p && Present(r, p) && test(p) && Passes(r, p))
                add(p);
        }
    };
    // The lists of who plays for the club come from its index of players, in
    // player-list order: the computer managers ask for them per club per day.
    // Without a club the world is walked, so the result is the same either way.
    auto walkPlaying = [&](const std::function<bool(CPlayer*)>& test)
    {
        if (!team)
        {
            walk(test);
            return;
        }
        for (int id : team->m_vPlayingIds)
        {
            CPlayer* p = DATABASE::GetPlayer(id);
            if (p && Present(r, p) && test(p) && Passes(r, p))
                add(p);
        }
    };
    // The organisation's lists likewise come from its index of who belongs to it.
    auto walkOrganisation = [&](const std::function<bool(CPlayer*)>& test)
    {
        if (!team)
        {
            walk(test);
            return;
        }
        for (int id : team->m_vOrganisationIds)
        {
            CPlayer* p = DATABASE::GetPlayer(id);
            if (p && Present(r, p) && test(p) && Passes(r, p))
                add(p);
        }
    };
    auto onRoster = [T](int status) {
        return [T, status](const CPlayer* p)
        { return p->GetTeamId() == T && p->GetRosterStatus() == status; };
    };
    switch (r.iCode)
    {
    case -1:
        walkPlaying(onRoster(RosterActive));
        break;
    case -2:
        walkOrganisation([T](const CPlayer* p) { return p->GetFranchiseTeamId() == T; });
        break;
    case -3:
        walkPlaying(onRoster(RosterInjuredReserve));
        break;
    case -5:
        // Free agents; the trade screen lists only those T's club may sign.
        if (r.bIndexVariant)
            walkUnattached([T](const CPlayer* p)
                           { return p->GetFranchiseTeamId() < 0 && p->IsAvailableFreeAgent(T, -1); });
        else
            walkUnattached([](const CPlayer* p) { return p->GetFranchiseTeamId() < 0; });
        break;
    case -6:
        walkOrganisation([T](const CPlayer* p)
                         { return p->GetFranchiseTeamId() == T && p->GetTeamId() < 0; });
        break;
    case -7:
        walk([team, T](const CPlayer* p) { return HoldsRights(p, team) && p->GetFranchiseTeamId() != T; });
        break;
    case -8:
        if (const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr)
        {
            for (CPlayer* p : league->m_lTradingBlock)
            {
                if (!p || (r.bIndexVariant ? p->GetTeamId() : p->GetFranchiseTeamId()) != T)
                    continue;
                if (r.bIndexVariant && p->m_bRetired)
                    continue;
                if (Passes(r, p))
                    add(p);
            }
        }
        break;
    case -9:
        walkPlaying(onRoster(RosterReserveList));
        break;
    case -10:
        walkPlaying([T](const CPlayer* p)
                    { return p->GetTeamId() == T && p->GetRosterStatus() == RosterActive && p->m_bDressed; });
        break;
    case -11:
        walk([team, T](const CPlayer* p) { return HoldsRights(p, team) || p->GetFranchiseTeamId() == T; });
        break;
    case -12:
    {
        const CRules* rules = RulesOfTeamLeague(T);
        if (T < 0 || !rules || !rules->HasRestrictedFreeAgents())
            break;
        const HumanView human = Human(r.pViewer);
        for (CPlayer* p : g_Players)
        {
            if (p && Passes(r, p) && IsPendingRestrictedFreeAgent(p, human))
                add(p);
        }
        break;
    }
    case -13:
        walkOrganisation(
            [T](const CPlayer* p)
            {
                const CContract* current = FindContract(p, CContract::StatusCurrent);
                return p->GetFranchiseTeamId() == T && current && current->GetRemainingYears() == 1 &&
                       !HasNextContract(p);
            });
        break;
    default:
        if (r.bIndexVariant || !team)
            break;
        if (r.iCode == -14)
        {
            for (CPlayer* p : team->m_lProtectedList)
            {
                if (p)
                    add(p);
            }
        }
        else if (r.iCode == -15)
        {
            if (const CPersonnel* manager = r.pViewer)
            {
                for (CPlayer* p : manager->m_lShortlist)
                {
                    if (p)
                        add(p);
                }
            }
        }
        else if (r.iCode == -17)
        {
            walkOrganisation([team, T](const CPlayer* p)
                             { return p->GetFranchiseTeamId() == T && !team->IsPlayerProtected(p); });
        }
        else if (r.iCode == -16)
        {
            const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());
            walkOrganisation(
                [team, league, T](const CPlayer* p) {
                    return p->GetFranchiseTeamId() == T && !p->IsOnLoan() && league &&
                           league->IsPlayerForeigner(p, team);
                });
        }
        else if (r.iCode == -18)
        {
            // Every computer club asks for them when it plans its roster: only
            // the players some rule could let go to it are asked of the club.
            SignablePlayers::ForEachCandidate(*team,
                                              [&](CPlayer* p)
                                              {
                                                  if (Present(r, p) && team->is_signing_possible(p, true) &&
                                                      Passes(r, p))
                                                      add(p);
                                              });
        }
        break;
    }
}
} // namespace

bool CHelper::PassesPlayerFilter(CPlayer* player, const PlayerListFilter& filter,
                                 const CPersonnel* viewer) const
{
    if (!player)
        return false;
    const HumanView human = Human(viewer);
    if (filter.m_bSignableOnly && !human.pTeam)
        return false;
    const int age = player->GetAge();
    if (age < filter.m_iMinAge || age > filter.m_iMaxAge)
        return false;
    const double ability = player->GetAbilityAsSeenBy(human.pTeam, nullptr);
    if (ability < filter.m_dMinAbility || ability > filter.m_dMaxAbility)
        return false;
    const double potential = player->GetPotentialAsSeenBy(human.pTeam, nullptr);
    if (potential < filter.m_dMinPotential || potential > filter.m_dMaxPotential)
        return false;
    const int position = player->m_iPosition;
    if (position < 0 || position > 5 || !filter.m_abPositions[position])
        return false;
    // A weak league's club cannot interest a player far above its level.
    if (filter.m_bSignableOnly && human.pLeague && human.pLeague->GetLeagueValue() < 1.0 &&
        player->m_dAbility > human.pLeague->GetLeagueValue() * 10.0 + 1.0)
        return false;
    if (filter.m_bSignableOnly && !human.pTeam->is_signing_possible(player, true))
        return false;
    if (filter.m_iNation != -1 && player->GetNationId() != filter.m_iNation &&
        player->m_iSecondNationId != filter.m_iNation)
        return false;
    return true;
}

QList<CPlayer*> CHelper::BuildPlayerList(int code, int team, int, const PlayerListFilter* filter,
                                         const CPersonnel* viewer) const
{
    QList<CPlayer*> list;
    ListRequest request{code, team, false, {}, viewer};
    // The protected list, the shortlist and the signable players are shown unfiltered.
    if (filter && code != -14 && code != -15 && code != -18)
        request.fnFilter = [this, filter, viewer](CPlayer* p) { return PassesPlayerFilter(p, *filter, viewer); };
    CollectTeamList(request, [&list](CPlayer* p) { list.append(p); });
    return list;
}

std::vector<int> CHelper::GetTeamPlayerIndexList(int code, int team) const
{
    std::vector<int> ids;
    CollectTeamList({code, team, true, {}}, [&ids](CPlayer* p) { ids.push_back(p->GetId()); });
    return ids;
}

QList<CPlayer*> CHelper::BuildLeaguePlayerList(int code, int league, const PlayerListFilter& filter,
                                               const CPersonnel* viewer) const
{
    QList<CPlayer*> list;
    const CLeague* l = DATABASE::GetLeague(league);
    if (!l)
        return list;
    auto consider = [&](CPlayer* p, bool take)
    {
        if (p && take && PassesPlayerFilter(p, filter, viewer))
            list.append(p);
    };
    switch (code)
    {
    case -12:
    {
        const CRules* rules = DATABASE::GetLeagueRules(l);
        if (!rules || !rules->HasRestrictedFreeAgents())
            break;
        const QDate today = CPerson::Today();
        for (CPlayer* p : g_Players)
        {
            if (!p || p->m_bRetired || !p->m_bQualifyingOfferMade)
                continue;
            const CTeam* franchise = DATABASE::GetTeam(p->GetFranchiseTeamId());
            if (!franchise || franchise->GetLeagueId() != league)
                continue;
            const CRules* own = RulesOfLeague(franchise->GetLeagueId());
            const bool inWindow = own && today >= own->m_dOfferSheetsDate && today < own->m_dOfferSheetsDate2;
            consider(p, inWindow && ContractEndsThisSeason(p));
        }
        break;
    }
    case -8:
        for (CPlayer* p : l->m_lTradingBlock)
            consider(p, true);
        break;
    case -5:
        for (CPlayer* p : g_Players)
            consider(p, p && !p->m_bRetired && p->GetFranchiseTeamId() < 0);
        break;
    case -3:
        for (CPlayer* p : g_Players)
        {
            const CTeam* current = p ? DATABASE::GetTeam(p->GetTeamId()) : nullptr;
            consider(p, current && !p->m_bRetired && current->GetLeagueId() == league &&
                            p->GetRosterStatus() == RosterInjuredReserve);
        }
        break;
    case -99:
        // The free agents a club of the league could sign; a short list is enough.
        for (CPlayer* p : g_Players)
        {
            if (list.size() > 30)
                break;
            consider(p, p && !p->m_bRetired && p->GetFranchiseTeamId() < 0 &&
                            p->IsAvailableFreeAgent(-1, league));
        }
        break;
    default:
        break;
    }
    return list;
}

QList<CPlayer*> CHelper::FindPlayersByName(const QString& text, bool includeRetired) const
{
    QList<CPlayer*> found;
    auto search = [&](const RecordList<CPlayer>& players, bool retiredList)
    {
        for (CPlayer* p : players)
        {
            if (!p || (!retiredList && !InGame(p)) || !p->GetFullName().contains(text, Qt::CaseInsensitive))
                continue;
            p->m_iSearchMark = retiredList ? 1 : 0;
            found.append(p);
        }
    };
    search(g_Players, false);
    if (includeRetired)
        search(g_RetiredPlayers, true);
    return found;
}
