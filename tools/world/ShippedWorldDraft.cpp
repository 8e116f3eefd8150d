#include "tools/world/ShippedWorldDraft.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/sim/JuniorClasses.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"

namespace ShippedWorldDraftLocal
{
constexpr const char* kDraftName = "Rimeholt Entry Draft";
constexpr int kRounds = 7;
// Juniors of each coming class: every pick of the league's clubs, and enough
// to spare for those born too late in the year for the cut-off and those who
// give up the game before draft day.
constexpr int kClassSpare = 150;
} // namespace ShippedWorldDraftLocal

void AddShippedDraft(CLeague& major, int startYear)
{
    using namespace ShippedWorldDraftLocal;
    auto* draft = new CDraft();
    draft->m_iId = g_Drafts.append(draft);
    draft->SetName(QString::fromLatin1(kDraftName));
    // Held at the end of June, after the final and before the free agents file.
    draft->SetDateYMD(startYear + 1, 6, 27);
    draft->SetRounds(kRounds);
    // The clubs outside the playoffs draw lots for the first pick.
    draft->SetOrderType(1);
    // Eighteen to twenty on the fifteenth of September of the draft's year.
    draft->m_usCutOffMonth = 9;
    draft->m_usCutOffDay = 15;
    draft->SetMinAgeOne(18);
    draft->SetMaxAgeOne(20);
    // An amateur draft has no position rounds.
    draft->m_usGoalieRounds = 0;
    draft->m_usSkaterRounds = 0;
    draft->m_usForwardRounds = 0;
    draft->m_usDefenceRounds = 0;
    major.m_iDraftOneId = draft->m_iId;

    QList<const CTeam*> clubs;
    for (const CTeam* team : g_Teams)
        if (team && team->IsActive())
            clubs.append(team);
    if (clubs.isEmpty())
        return;
    // This season's class is seventeen today, next season's sixteen.
    const int perClass = kRounds * major.CountTeams(-1, -1) + kClassSpare;
    int next = 0;
    for (uint16_t age : {uint16_t(17), uint16_t(16)})
        for (int i = 0; i < perClass; ++i)
            JuniorClasses::AddUnattachedJunior(*clubs.at((next++ * 7) % clubs.size()), age);

    // The players the league's clubs hold came through its draft: a club
    // holds the rights of those still of draft age, so it may talk to them
    // about an extension, and nobody may claim the older ones any more.
    for (CPlayer* player : g_Players)
    {
        const CTeam* holder = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
        if (!holder || holder->m_iLeagueId != major.m_iId || player->GetRightsHolder(major.m_iId) != -1)
            continue;
        if (player->m_vLeagueRights.size() <= major.m_iId)
            player->m_vLeagueRights.resize(major.m_iId + 1, -1);
        const bool pastDraftAge = player->GetAge() > draft->GetMaxAgeOne();
        player->SetRightsHolder(major.m_iId, pastDraftAge ? -2 : holder->m_iId);
    }

    // As every turn of a season leaves them: players past the draft's ages and
    // players under contract elsewhere are closed to a league's draft, so the
    // free agents among them can be signed at once.
    for (CLeague* league : g_Leagues)
        if (league)
            league->UpdateDraftEligibility(false);
}
