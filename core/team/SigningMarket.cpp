#include "core/team/SigningMarket.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/SigningRules.h"

namespace SigningMarketLocal
{
constexpr uint16_t kUndecidedMove = 99;

// The continent of a nation, or -1 for a missing nation.
int ContinentOf(int nation)
{
    const CNation* n = DATABASE::GetNation(nation);
    return n ? n->GetContinentId() : -1;
}
} // namespace SigningMarketLocal

// What the signing check of a club of the league reads of one player, apart
// from the club: each flag answers one of its questions as far as the league
// alone decides it.
struct SigningMarket::Entry
{
    CPlayer* player = nullptr;
    // His place in the world's player list.
    int order = 0;
    // His organisation; null for none or a club that is gone.
    const CTeam* org = nullptr;
    // Who holds his rights in the league (-2 open to every club, -1 nobody).
    int holder = -1;
    // His continents, -1 for a missing nation.
    int firstContinent = -1;
    int secondContinent = -1;
    // Some rule of the league lets him go to its clubs (the list's first test);
    // else only a transfer agreement with the club could.
    bool letsGo = false;
    // A free agent for the league's clubs, the rights it keeps left aside.
    bool freeAgent = false;
    // The league keeps its players' rights: a free agent or a player under
    // contract comes only to the club that holds them or when they are open.
    bool keepsRights = false;
    // A stronger league bars him from this one.
    bool barred = false;
    // Under contract with a club of a league that is there.
    bool underContract = false;
    bool sameLeague = false;
    // A contract elsewhere that the league's rules open to its clubs.
    bool contractOpens = false;
    // A free agent whose rights a club of the league holds, for an offer sheet.
    bool restricted = false;
    // A junior league whose route he does not take.
    bool juniorRefuses = false;
};

struct SigningMarket::LeagueView
{
    // In the world's order: the players some club of the league may sign
    // without a transfer agreement, and those only an agreement could bring.
    std::vector<Entry> open;
    std::vector<Entry> held;
};

SigningMarket::SigningMarket() : m_bWindow(CPlayer::IsInSigningWindow()) {}

SigningMarket::~SigningMarket() = default;

const SigningMarket::LeagueView& SigningMarket::ViewOf(const CTeam& club, const CLeague& league)
{
    using namespace SigningMarketLocal;
    const int id = league.GetId();
    if (id >= int(m_vLeagues.size()))
        m_vLeagues.resize(size_t(id) + 1);
    if (m_vLeagues[size_t(id)])
        return *m_vLeagues[size_t(id)];
    auto view = std::make_unique<LeagueView>();
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    const bool keepsRights = rules && rules->HasLeagueRights();
    const bool offerSheets = rules && rules->HasRestrictedFreeAgents();
    for (int order = 0; order < g_Players.size(); ++order)
    {
        CPlayer* p = g_Players.at(order);
        if (!p || p->m_bRetired || p->m_bInactive)
            continue;
        Entry e;
        e.player = p;
        e.order = order;
        e.org = p->GetFranchiseTeamId() < 0 ? nullptr : DATABASE::GetTeam(p->GetFranchiseTeamId());
        const CLeague* orgLeague = e.org ? DATABASE::GetLeague(e.org->GetLeagueId()) : nullptr;
        const CContract* current = p->GetContract();
        const bool terminates = current && current->m_iTerminationLeagueId == id;
        const bool renewed = p->GetContract(true) != nullptr;
        if (p->GetFranchiseTeamId() < 0)
            e.letsGo = true;
        else if (e.org)
        {
            const int from = e.org->GetLeagueId();
            const int rule = league.GetTransferRule(from);
            e.letsGo = rule == -1 || (m_bWindow && rule == -2) || (m_bWindow && rule > 0 && from != id) ||
                       terminates;
        }
        else
            continue; // nothing lets a player of a club that is gone go
        e.holder = p->m_vLeagueRights.value(id, -1);
        e.keepsRights = keepsRights;

        bool freeMovement = false;
        if (e.org)
        {
            const int rule = league.GetTransferRule(e.org->GetLeagueId());
            freeMovement = rule == -1 || (rule == -2 && m_bWindow);
        }
        e.freeAgent = p->m_iHomeTeamHold == -1 && club.KiCheckPlayerMinMaxAge(p, false);
        if (e.freeAgent && p->GetFranchiseTeamId() >= 0 && !freeMovement)
            e.freeAgent = terminates && orgLeague && orgLeague->GetSeasonPhase() == CLeague::PhaseOffSeason &&
                          league.GetSeasonPhase() == CLeague::PhaseOffSeason && !renewed;
        e.barred = SigningRules::BarringLeague(p, &league) != nullptr;

        e.underContract = e.org && orgLeague;
        e.sameLeague = orgLeague == &league;
        if (e.underContract)
        {
            const int code = league.GetTransferRule(orgLeague->GetId());
            e.contractOpens =
                (orgLeague->GetSeasonPhase() == CLeague::PhaseOffSeason &&
                 league.GetSeasonPhase() == CLeague::PhaseOffSeason && !renewed && terminates) ||
                code == -1 || ((code > 0 || code == -2) && m_bWindow);
        }
        e.restricted =
            offerSheets && p->GetFranchiseTeamId() < 0 && p->m_iRightsLeagueId == id && e.holder >= 0;
        e.juniorRefuses = league.GetJuniorType() != -1 && !p->IsEligibleForLeague(&league);
        e.firstContinent = ContinentOf(p->m_iNationId);
        e.secondContinent = ContinentOf(p->m_iSecondNationId);
        const bool mayCome = (e.freeAgent && !e.barred) ||
                             (e.underContract && !e.sameLeague && e.contractOpens) || e.restricted;
        (e.letsGo && mayCome ? view->open : view->held).push_back(e);
    }
    m_vLeagues[size_t(id)] = std::move(view);
    return *m_vLeagues[size_t(id)];
}

QList<CPlayer*> SigningMarket::SignableBy(const CTeam& club)
{
    using namespace SigningMarketLocal;
    const CLeague* league = DATABASE::GetLeague(club.GetLeagueId());
    const CCity* city = DATABASE::GetCity(club.m_iCityId);
    if (!league || !city || club.m_bHumanManaged || club.HasAffiliates() ||
        DATABASE::GetTeam(club.m_iId) != &club)
        return HelperOrDefault().BuildPlayerList(-18, club.m_iId, 0, nullptr, nullptr);
    const int home = ContinentOf(city->GetNationId());
    const bool offerSheets = club.m_bOfferSheetReady;
    const int id = club.m_iId;
    const LeagueView& view = ViewOf(club, *league);
    QList<CPlayer*> list;
    list.reserve(qsizetype(view.open.size()));
    const auto consider = [&](const Entry& e, bool agreed)
    {
        CPlayer* p = e.player;
        if (!e.letsGo && !(agreed && e.org != &club))
            return;
        const bool rightsFit = !e.keepsRights || e.holder == -2 || e.holder == id;
        bool possible = false;
        if (e.freeAgent && rightsFit)
            possible = !e.barred;
        else
        {
            if (e.underContract && e.org != &club && rightsFit)
                possible = agreed || (!e.sameLeague && e.contractOpens);
            if (!possible && offerSheets && e.restricted && e.holder != id)
                possible = true;
        }
        if (!possible)
            return;
        // He decides once whether he would cross to another continent.
        const bool abroad =
            home >= 0 && e.firstContinent >= 0 && e.firstContinent != home && e.secondContinent != home;
        if (abroad)
        {
            if (p->m_iContinentMove == kUndecidedMove)
                p->DecideContinentMove(&club);
            if (p->m_iContinentMove == 0)
                return;
        }
        if (!e.juniorRefuses)
            list.append(p);
    };
    // Most clubs have no transfer agreement: the players only one could
    // bring are left out unasked.
    if (club.m_lTransferAgreements.isEmpty())
    {
        for (const Entry& e : view.open)
            consider(e, false);
        return list;
    }
    auto open = view.open.cbegin();
    auto held = view.held.cbegin();
    while (open != view.open.cend() || held != view.held.cend())
    {
        const bool fromOpen =
            held == view.held.cend() || (open != view.open.cend() && open->order < held->order);
        const Entry& e = fromOpen ? *open++ : *held++;
        consider(e, club.HasTransferAgreement(e.player));
    }
    return list;
}
