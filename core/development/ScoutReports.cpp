/*
 * Decides when and how often a club's scout runs CScoutReport::Generate on a player, and with
 * which flags. The scouting paths first ask ScoutOf for the club's scout and run no pass for a
 * club without one. Paths that may meet a new player go through FindOrCreate, while those for
 * changed ratings walk the reports the player already has. After a league-wide run the club's
 * summary texts are written last, once its reports are up to date.
 */
#include "core/development/ScoutReports.h"

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"

namespace ScoutReports
{
CPersonnel* ScoutOf(const CTeam& team)
{
    if (CPersonnel* scout = DATABASE::GetPersonnel(team.GetBestScoutIndex(true)))
        return scout;
    return DATABASE::GetPersonnel(team.GetCoachIndex());
}

int PassCount(const CPlayer& player, const CTeam& team)
{
    if (player.GetFranchiseTeamId() == team.m_iId || player.m_iTeamId == team.m_iId)
        return 4;
    // The cast cuts off the fraction: a draw of 0.5 gives 1 + 1 = 2 passes, one of 0.9 gives 1 + 2
    // = 3.
    return 1 + static_cast<int>(3 * g_Random.NextReal());
}

void ScoutPlayer(CPlayer& player, CTeam& team, int passes)
{
    const CPersonnel* scout = ScoutOf(team);
    // Checked before FindOrCreate, so a club with no scout, or a call with no passes, doesn't
    // leave an unfilled report behind.
    if (!scout || passes <= 0)
        return;
    bool created = false;
    CScoutReport* report = CScoutReport::FindOrCreate(player, team, &created);
    for (int i = 0; i < passes; ++i)
        report->Generate(&player, &team, scout, created && i == 0, true);
}

void KnowNewPlayer(CPlayer& player, CTeam& team)
{
    if (team.m_bHumanManaged && !team.HasScoutReport(&player))
        ScoutPlayer(player, team, 4);
}

void RefreshHumanReports(CPlayer& player)
{
    // A pass never adds or removes reports, so the list can be walked as it is.
    for (CScoutReport* report : player.m_lScoutReports)
    {
        CTeam* team = DATABASE::GetTeam(report->m_iTeamId);
        if (!team || !team->HasHumanManager())
            continue;
        if (const CPersonnel* scout = ScoutOf(*team))
            report->Generate(&player, team, scout, false, false);
    }
}

void ScoutGamePlayers(CTeam* home, CTeam* away, const QList<CPlayer*>& players)
{
    // Both clubs' managers watched the game, so each human-managed side learns
    // from it, not only one of them.
    for (CTeam* side : {away, home})
    {
        if (!side || !side->m_bHumanManaged)
            continue;
        const CPersonnel* scout = ScoutOf(*side);
        if (!scout)
            continue;
        for (CPlayer* player : players)
        {
            if (!player)
                continue;
            bool created = false;
            CScoutReport* report = CScoutReport::FindOrCreate(*player, *side, &created);
            report->Generate(player, side, scout, created, true);
        }
    }
}

void RescoutChangedPlayer(CPlayer& player)
{
    for (CScoutReport* report : player.m_lScoutReports)
    {
        CTeam* team = DATABASE::GetTeam(report->m_iTeamId);
        if (!team || !team->m_bHumanManaged)
            continue;
        const CPersonnel* scout = ScoutOf(*team);
        // Must come before the level is lowered; otherwise the report would lose a level with no
        // pass to follow.
        if (!scout)
            continue;
        if (report->m_usLevel > 0)
            --report->m_usLevel;
        report->Generate(&player, team, scout, false, true);
    }
}

void ScoutLeagueForNewManager(CTeam& team, const Progress& progress)
{
    const int count = g_Players.size();
    if (progress.open)
        progress.open(count / 100);
    RunProgressHook();
    for (int i = 0; i < count; ++i)
    {
        // Counted by list position before the skips below, so 250 players give steps 0, 1 and 2
        // however many are retired.
        if (i % 100 == 0)
        {
            if (progress.step)
                progress.step(i / 100);
            RunProgressHook();
        }
        CPlayer* player = g_Players.at(i);
        if (!player || player->m_bRetired || player->m_bInactive)
            continue;
        // Goes by the club that holds the player, not the one he plays for; without a holder he is
        // passed over.
        const CTeam* holder = DATABASE::GetTeam(player->GetFranchiseTeamId());
        if (!holder || holder->m_iLeagueId != team.m_iLeagueId)
            continue;
        ScoutPlayer(*player, team, PassCount(*player, team));
    }
    WriteTeamSummaries(team);
}

void WriteTeamSummaries(const CTeam& team)
{
    // Only the texts change here, so each club's comparison lists hold for the whole run.
    CScoutReport::Batch batch;
    // Players without a report from this club are passed over; none is created here.
    for (CPlayer* player : g_Players)
        if (CScoutReport* report = player ? team.GetScoutReport(player) : nullptr)
            report->WriteSummary();
}
} // namespace ScoutReports
