// Where a player stands on his club: the team roles that follow from his rank
// among his team-mates, the role he would have if he joined or stayed, the
// list of expiring contracts the club works through to re-sign its players,
// and the words for the positions the club is weak or strong at.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"

#include <QCoreApplication>

namespace TeamRolesLocal
{
// Leagues whose rules cap the age at 30 or less are junior leagues, where
// nobody is a prospect.
constexpr int kJuniorMaxAge = 30;
constexpr int kProspectAge = 21;

// The players who play for the club, best overall first.
QList<CPlayer*> RankedPlayers(const CTeam& team)
{
    QList<CPlayer*> out;
    for (int id : team.m_vPlayingIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bRetired && p->GetTeamId() == team.m_iId)
            out.append(p);
    }
    SortPlayers(out, ComparePlayerOverallDesc);
    return out;
}

// A young player of a league without junior age limits.
bool IsProspectAge(const CTeam& team, const CPlayer* player)
{
    const CRules* rules = DATABASE::GetLeagueRules(team.GetLeague());
    return rules && rules->GetMaxAge() > kJuniorMaxAge && player->GetAge() < kProspectAge;
}

// The role of a skater by his rank k: the key players, the core (up to
// coreEnd), the regulars (up to normalEnd), then the backups.
uint16_t RoleByRank(int k, int coreEnd, int normalEnd)
{
    if (k <= 1)
        return CPlayer::RoleKeyPlayer;
    if (k <= coreEnd)
        return CPlayer::RoleCorePlayer;
    if (k <= normalEnd)
        return CPlayer::RoleNormalPlayer;
    return CPlayer::RoleBackupPlayer;
}

uint16_t FirstGoalieRole(int k)
{
    return k <= 1 ? CPlayer::RoleKeyPlayer : (k <= 4 ? CPlayer::RoleCorePlayer : CPlayer::RoleNormalPlayer);
}
} // namespace TeamRolesLocal

void CTeam::AssignTeamRoles(int playerId)
{
    using namespace TeamRolesLocal;
    const QList<CPlayer*> ranked = RankedPlayers(*this);
    if (playerId < 0)
    {
        bool goalieSeen = false;
        for (int k = 0; k < ranked.size(); ++k)
        {
            CPlayer* p = ranked.at(k);
            uint16_t role;
            if (p->IsSkater())
                role = RoleByRank(k, 4, 16);
            else
            {
                role = goalieSeen ? uint16_t(CPlayer::RoleBackupPlayer) : FirstGoalieRole(k);
                goalieSeen = true;
            }
            if (IsProspectAge(*this, p))
                role = role <= CPlayer::RoleCorePlayer ? CPlayer::RoleTopProspect
                                                       : CPlayer::RoleDecentYoungPlayer;
            p->m_iTeamRole = role;
        }
        return;
    }

    bool goalieAbove = false;
    for (int k = 0; k < ranked.size(); ++k)
    {
        CPlayer* p = ranked.at(k);
        if (p->m_iId != playerId)
        {
            goalieAbove = goalieAbove || !p->IsSkater();
            continue;
        }
        if (p->IsSkater())
            p->SetTeamRole(RoleByRank(k, 5, 14));
        else
            // A goalie's role changes without a word to him.
            p->m_iTeamRole = goalieAbove ? uint16_t(CPlayer::RoleBackupPlayer) : FirstGoalieRole(k);
        if (IsProspectAge(*this, p))
            p->SetTeamRole(p->m_iTeamRole == CPlayer::RoleBackupPlayer ? CPlayer::RoleTopProspect
                                                                       : CPlayer::RoleDecentYoungPlayer);
        return;
    }
}

uint16_t CTeam::GetExpectedTeamRole(int playerId) const
{
    using namespace TeamRolesLocal;
    CPlayer* player = DATABASE::GetPlayer(playerId);
    if (!player)
        return CPlayer::RoleNormalPlayer;
    QList<CPlayer*> ranked = RankedPlayers(*this);
    if (!ranked.contains(player))
    {
        ranked.append(player);
        SortPlayers(ranked, ComparePlayerOverallDesc);
    }
    // Goalies are ranked like skaters here.
    uint16_t role = RoleByRank(static_cast<int>(ranked.indexOf(player)), 5, 16);
    if (IsProspectAge(*this, player))
        role = role == CPlayer::RoleNormalPlayer ? CPlayer::RoleTopProspect : CPlayer::RoleDecentYoungPlayer;
    return role;
}

void CTeam::BuildExpiringContractsList()
{
    const CLeague* league = GetLeague();
    const bool fullyManaged = league && league->IsFullyManaged();
    QList<CPlayer*> expiring;
    for (int id : m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->GetFranchiseTeamId() != m_iId)
            continue;
        const CContract* contract = p->GetContract();
        if (!contract || contract->GetRemainingYears() != 1 || contract->m_iContractTeamId != m_iId ||
            p->GetContract(true))
            continue;
        // Junior contracts are renewed by hand only where the league is played out.
        if (contract->m_iKind == CContract::KindJunior && !fullyManaged)
            continue;
        if (GetMaxContractLength(p, true, true) < 1)
            continue;
        expiring.append(p);
    }
    SortPlayers(expiring, ComparePlayerAbilityDesc);
    m_lResigningList.clear();
    for (const CPlayer* p : std::as_const(expiring))
        m_lResigningList.append(p->m_iId);
}

QString CTeam::GetPositionNeedsText(bool strong) const
{
    static const char* const kNames[] = {"Goalie",    "Left Defense", "Right Defense",
                                         "Left Wing", "Center",       "Right Wing"};
    const uint16_t wanted = strong ? 2 : 0;
    QString text;
    for (int position = 0; position < 6; ++position)
    {
        if (m_aiPositionNeeds[position] != wanted)
            continue;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += QCoreApplication::translate("CTeam", kNames[position]);
    }
    if (text.isEmpty())
        return QCoreApplication::translate("CTeam", "none.");
    const int last = text.lastIndexOf(QStringLiteral(", "));
    if (last >= 0)
        text.replace(last, 2, QCoreApplication::translate("CTeam", " and "));
    return text;
}
