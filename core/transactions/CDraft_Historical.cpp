// The class of a historical world's amateur draft: the real rookies of the
// coming season join the world from the historical start set, then the class
// is every player the league may still draft.
#include "core/database/DATABASE.h"
#include "core/database/HistoricalStartSet.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/transactions/CDraft.h"
#include "core/world/CWorld.h"

#include <QSet>
#include <algorithm>

void CDraft::LoadHistoricalDraftClass(int league)
{
    m_lstClass.clear();
    CLeague* main = DATABASE::GetLeague(league);
    if (!main)
        return;
    // Set before the start set is read, since SetPickValues multiplies it by the rounds; it stays
    // set when the read fails.
    m_usPicksPerRound = main->CountTeams(-1, -1);

    RecordList<CPlayer> set;
    if (!ReadHistoricalStartSetPlayers(set))
        return;
    const int coming = CPerson::CurrentSeason() + 1;
    const bool at17 = CurrentWorld() && CurrentWorld()->m_bRookiesAt17;
    QSet<QString> known;
    // The text ids keep a player from joining twice. Each newcomer is added as well, so a
    // duplicate within the start set is skipped too.
    for (const CPlayer* p : g_Players)
        if (p)
            known.insert(p->GetTextId());
    for (int i = 0; i < set.size(); ++i)
    {
        const CPlayer* candidate = set.at(i);
        if (known.contains(candidate->GetTextId()))
            continue;
        const auto startsNext = [coming](const auto& lines)
        {
            return std::any_of(lines.begin(), lines.end(),
                               [coming](const auto& l) { return l.m_iSeason == coming; });
        };
        // With rookies at 17 the first career year must be the coming season; otherwise any skater
        // or goalie line for that season will do.
        const bool enters =
            at17 ? candidate->m_aCareerYears[0] == coming
                 : startsNext(candidate->m_lSkaterSeasonLines) || startsNext(candidate->m_lGoalieSeasonLines);
        if (!enters)
            continue;
        // Ownership moves from the set to g_Players, and a null takes the slot so that the loop's
        // indexes still hold. The raw pointer stays usable because the world's list now owns the
        // player; his position there becomes his id.
        std::unique_ptr<CPlayer> owned = set.exchange(i, nullptr);
        CPlayer* p = owned.get();
        p->m_iId = g_Players.append(std::move(owned));
        known.insert(p->GetTextId());
        // The set's career lines hold seasons still to be played.
        p->m_lSkaterSeasonLines.clear();
        p->m_lGoalieSeasonLines.clear();
        p->DevelopByAge(true);
        p->CalcOverallRating(true);
        p->CalcAbilityOrPotential(true, false);
        p->CalcAbilityOrPotential(false, false);
        p->InitScoutingError();
        main->GenerateScoutReportsForPlayer(p);
        DATABASE::RepairPersonNames(p);
        // One entry per league, all -1, which the class test below reads as rights nobody holds.
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
    }
    for (CLeague* each : g_Leagues)
        if (each)
            each->UpdateDraftEligibility(false);

    // Group two counts only when the draft uses it, and a player who fits both groups is still
    // added once.
    for (CPlayer* p : g_Players)
        if (p && !p->m_bRetired && !p->m_bInactive && p->GetRightsHolder(league) == -1 &&
            ((IsNationRegionEligible(p, 1) && IsAgeEligible(p, 1)) ||
             (m_bUseGroupTwo && IsNationRegionEligible(p, 2) && IsAgeEligible(p, 2))))
            m_lstClass.append(p);
    SetPickValues();
}
