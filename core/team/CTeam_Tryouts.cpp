// Tryouts: the computer's last resort for an empty roster place. A tryout
// player comes without salary on a contract of the tryout kind, counts for the
// club like any roster player and leaves as soon as he is not needed; the
// ended entry stays with him and a later tryout reuses it.
#include "core/team/CTeam.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/people/KeptBestPositions.h"
#include "core/people/UnattachedPlayers.h"
#include "core/team/ForeignerCheck.h"
#include "core/team/LeavingClub.h"

#include <algorithm>
#include <iterator>

namespace TeamTryoutsLocal
{
bool SharesDraft(const CLeague& a, const CLeague& b)
{
    for (int x : {a.m_iDraftOneId, a.m_iDraftTwoId})
        if (x >= 0 && (x == b.m_iDraftOneId || x == b.m_iDraftTwoId))
            return true;
    return false;
}

// The club may hold the player's rights in the league, or they are given up
// in the league and its partner leagues.
bool PassesRightsTest(const CPlayer& p, const CTeam& team, const CLeague& league,
                      const QList<const CLeague*>& partners)
{
    if (p.GetRightsHolder(league.GetId()) == team.GetId())
        return true;
    if (p.GetRightsHolder(league.GetId()) >= -1)
        return false;
    for (const CLeague* partner : partners)
        if (partner->GetId() < p.GetRightsCount() && p.GetRightsHolder(partner->GetId()) >= -1)
            return false;
    return true;
}

int RatingAverage(const CPlayer& p)
{
    if (p.m_iPosition == CPlayer::PosGoalie)
        return (p.GetMentalRating() + p.GetGoalieRating()) / 2;
    return (p.GetMentalRating() + p.GetPhysicalRating() + p.GetOffensiveRating() + p.GetDefensiveRating()) /
           4;
}

bool WithinAbility(const CPlayer& p, const CLeague& league)
{
    return p.m_dAbility <= 6 || p.m_dAbility <= 10 * league.GetLeagueValue();
}

void Keep(CPlayer*& best, CPlayer* p)
{
    if (!best || p->m_iOverall > best->m_iOverall)
        best = p;
}

void DebugTryoutLine(const char* what, const CTeam& team, const CLeague& league, int position)
{
    if (!g_bDebugMode)
        return;
    LogLine(QStringLiteral("%1: %2 (%3) Pos:%4 (%5)  /  ")
                .arg(QLatin1String(what), team.GetFullName(), league.GetAbbreviation())
                .arg(position)
                .arg(HelperOrDefault().GetDateTextShort(CPerson::Today())));
}
} // namespace TeamTryoutsLocal

void CTeam::GetTryoutPlayer(uint16_t position, bool asProspect)
{
    using namespace TeamTryoutsLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!LogIfNull(league, "GetTryoutPlayer", "League") || !LogIfNull(rules, "GetTryoutPlayer", "Rules"))
        return;
    QList<const CLeague*> partners;
    for (const CLeague* other : g_Leagues)
        if (partners.size() < 2 && other && other != league && other->IsActive() && other->IsFullyManaged() &&
            SharesDraft(*league, *other))
            partners.append(other);
    const bool rightsTest = rules->HasLeagueRights();
    const bool eligibilityTest = league->GetJuniorType() != CLeague::KindProfessional;
    // A player of a club is lent only when he is one of the league's
    // weakest. A free man may be as good as a man made for the tryout, who
    // is drawn about as strong as the league's good players: held to the
    // weakest, every free man of the league's level was passed over for a
    // new man as good as he, hundreds a season while the free men sat.
    const int levelLimit = league->m_aiValueLevels[CLeague::LevelMinimum] + 50;
    const uint16_t* levels = league->m_aiValueLevels;
    const int freeLevelLimit = std::max(levels[CLeague::LevelMinimum], levels[CLeague::LevelGood]) + 50;
    const CNation* homeNation = GetNation();
    const int nation = homeNation ? homeNation->GetListIndex() : -1;
    const CRegion* region = DATABASE::FindRegionById(m_iRegionId);
    // Who is a foreigner here, looked up once for the walks below.
    const bool countsForeigners = rules->GetMaxForeignDressed(this) < 99;
    const ForeignerCheck foreigner(*league, this);
    const auto isForeigner = [&](const CPlayer& p) { return countsForeigners && foreigner.IsForeign(p); };

    CPlayer* best = nullptr;
    CPlayer* national = nullptr;
    CPlayer* regional = nullptr;
    // Only a player without a club and without an organisation comes free,
    // so the day's list of unattached players (in the world's order) serves
    // instead of the whole world: a club short of players asks several times,
    // and what is kept of their best positions passes over the other
    // positions at once.
    const QList<CPlayer*>& unattached = UnattachedPlayers::List();
    static KeptBestPositions keptPositions;
    const std::vector<KeptBestPositions::Entry>& kept = keptPositions.For(unattached);
    for (qsizetype i = 0; i < unattached.size(); ++i)
    {
        if (kept[static_cast<size_t>(i)].best != position)
            continue;
        CPlayer* p = unattached.at(i);
        if (!p || p->m_bRetired || p->GetTeamId() != -1 || p->GetFranchiseTeamId() != -1 ||
            p->m_iInjuryId >= 0 || p->GetRosterStatus() == RosterInjuredReserve ||
            p->GetBestPosition() != position)
            continue;
        if ((rightsTest && !PassesRightsTest(*p, *this, *league, partners)) ||
            isForeigner(*p) || !CanAddPlayer(p) ||
            (eligibilityTest && !p->IsEligibleForLeague(league)) || (asProspect && !IsProspect(p)) ||
            RatingAverage(*p) >= freeLevelLimit || !WithinAbility(*p, *league))
            continue;
        Keep(best, p);
        if (nation >= 0 && (p->GetNationId() == nation || p->m_iSecondNationId == nation))
            Keep(national, p);
        if (region && region->ContainsCity(DATABASE::GetCity(p->GetBirthCityId())))
            Keep(regional, p);
    }
    CPlayer* chosen = national ? national : regional ? regional : best;

    // Nobody free: a player of a club that lets its players try out elsewhere,
    // from leagues without an age limit first, then from the youngest ones.
    // One walk keeps the best of each age limit.
    if (!chosen)
    {
        constexpr int kSourceAges[] = {99, 20, 19, 18};
        CPlayer* bestOfAge[std::size(kSourceAges)] = {};
        // Only the players of clubs in lending leagues can come, so the
        // indexes of who plays for those clubs, put in the world's order,
        // stand for the whole world.
        QVector<int> ids;
        for (const CTeam* club : g_Teams)
            if (const CLeague* source = club ? club->GetLeague() : nullptr; source && source->m_bTryoutSource)
                ids += club->m_vPlayingIds;
        std::sort(ids.begin(), ids.end());
        for (const int id : std::as_const(ids))
        {
            CPlayer* p = DATABASE::GetPlayer(id);
            if (!p || p->m_bRetired || p->GetTeamId() < 0 || p->GetTeamId() != p->GetFranchiseTeamId() ||
                p->m_iInjuryId >= 0)
                continue;
            const CTeam* club = DATABASE::GetTeam(p->GetTeamId());
            const CLeague* source = club ? club->GetLeague() : nullptr;
            const CRules* sourceRules = DATABASE::GetLeagueRules(source);
            if (!source || !source->m_bTryoutSource || !sourceRules)
                continue;
            const auto age =
                std::find(std::begin(kSourceAges), std::end(kSourceAges), sourceRules->GetMaxAge());
            if (age == std::end(kSourceAges) || p->GetBestPosition() != position)
                continue;
            if ((rightsTest && !PassesRightsTest(*p, *this, *league, partners)) ||
                (eligibilityTest && !p->IsEligibleForLeague(league)) || !WithinAbility(*p, *league) ||
                isForeigner(*p) || !CanAddPlayer(p) || (asProspect && !IsProspect(p)) ||
                RatingAverage(*p) >= levelLimit)
                continue;
            Keep(bestOfAge[age - std::begin(kSourceAges)], p);
        }
        for (CPlayer* best : bestOfAge)
            if (!chosen)
                chosen = best;
    }
    if (!chosen)
    {
        CreateTryoutPlayer(position, asProspect);
        return;
    }

    // A player of another club stays on its franchise roster as well, so that
    // he goes back there when the tryout ends.
    const int former = chosen->GetFranchiseTeamId();
    chosen->SetTeamId(m_iId);
    chosen->SetFranchiseTeamId(m_iId);
    chosen->m_iRosterStatus = RosterActive;
    AddToFranchiseRoster(chosen);
    if (CContract* ended = chosen->GetUnassignedTryoutContract())
    {
        ended->m_iContractTeamId = m_iId;
        ended->m_iKind = CContract::KindTryout;
        ended->m_dDate = CPerson::Today();
    }
    else
        chosen->AddTryoutOffer(this);
    DebugTryoutLine("Get Tryout Player", *this, *league, position);
    TransactionLog::TryoutSigning(*league, chosen->m_iId, former, m_iId);
}

void CTeam::CreateTryoutPlayer(uint16_t position, bool asProspect)
{
    using namespace TeamTryoutsLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!LogIfNull(league, "CreateTryoutPlayer", "League"))
        return;
    auto* p = new CPlayer();
    p->m_iId = g_Players.append(p);
    p->GenerateTryoutPlayer(position, m_iId, asProspect);
    p->AddTryoutOffer(this);
    p->m_iRosterStatus = RosterActive;
    AddToFranchiseRoster(p);
    league->GenerateScoutReportsForPlayer(p);
    if (rules && rules->HasLeagueRights())
        p->SetRightsHolder(league->GetId(), -2);
    DebugTryoutLine("Create Tryout Player", *this, *league, position);
    TransactionLog::MadeForTryout(*league, p->m_iId, m_iId);
}

void CTeam::RemoveTryoutPlayer(CPlayer* player, bool fromLists)
{
    if (!LogIfNull(player, "RemoveTryoutPlayer", "Player"))
        return;
    m_lPlayers.removeOne(player);
    player->m_bDressed = false;
    player->m_iTrainingFocus = -1;
    if (fromLists)
    {
        if (player->IsSkater())
        {
            m_lDefenceRoster.removeOne(player);
            m_lForwardRoster.removeOne(player);
        }
        else
            m_lGoalieRoster.removeOne(player);
    }
    if (CContract* tryout = player->GetTryoutContract())
        tryout->m_iKind = CContract::KindUnassignedTryout;
    const CContract* current = player->GetContract();
    const int club = current ? current->m_iContractTeamId : -1;
    if (club == m_iId)
        RemoveFromLines(player->m_iId);
    else
        LeavingClub::LeaveLines(*this, player->m_iId);
    player->SetTeamId(club);
    player->SetFranchiseTeamId(club);
    if (g_bDebugMode)
        LogLine(QStringLiteral("Remove Tryout Player: %1 - %2 - (%3)  /  ")
                    .arg(GetFullName(), m_sName, HelperOrDefault().GetDateTextShort(CPerson::Today())));
}

void CTeam::ReleaseTryoutPlayers()
{
    // The franchise roster shrinks under the walk; a copy keeps it whole.
    for (CPlayer* p : QList<CPlayer*>(m_lPlayers))
        if (p && !p->m_bRetired && p->GetTeamId() == m_iId && p->HasTryoutContract())
            RemoveTryoutPlayer(p, false);
}

bool CTeam::KiReleaseSurplusTryouts(int goalieNeed, int defenceNeed, int forwardNeed)
{
    int surplus[3] = {-goalieNeed, -defenceNeed, -forwardNeed};
    const auto cleared = [&surplus] { return surplus[0] == 0 && surplus[1] == 0 && surplus[2] == 0; };
    for (CPlayer* p : QList<CPlayer*>(m_lPlayers))
    {
        if (cleared())
            return true;
        if (!p || p->m_bRetired || p->GetTeamId() != m_iId || !p->HasTryoutContract())
            continue;
        const int group = !p->IsSkater() ? 0 : p->IsDefenceman() ? 1 : 2;
        if (surplus[group] <= 0)
            continue;
        RemoveTryoutPlayer(p, true);
        --surplus[group];
    }
    return cleared();
}
