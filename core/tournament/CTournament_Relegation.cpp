// The clubs of a relegation competition: the bottom of its league, the top of
// the league below, and what a feeder competition supplies; or, for a league's
// pre-relegation, a slice of its own table.
#include "core/tournament/CTournament.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/tournament/CTournamentSupport.h"

void CTournament::CalcParticipants()
{
    using namespace CTournamentSupport;
    m_lParticipants.clear();
    // A club already taken (a feeder's winner who also tops the promotion
    // league) is passed over, so that no club meets itself; a table then takes
    // the next club instead.
    const auto taken = [this](int id)
    {
        if (m_bRoundRobin)
            return m_lParticipants.contains(id);
        for (int s = 0; s < m_vFinal.size() / 2; ++s)
            if (GetFinalSlot(s, 0) == id)
                return true;
        return false;
    };
    const auto take = [&](int id)
    {
        if (!DATABASE::GetTeam(id) || taken(id))
            return false;
        if (m_bRoundRobin)
            m_lParticipants.append(id);
        else
            m_vFinal << id << 0;
        return true;
    };
    // From the top (after `skip` places) or from the bottom upward, until
    // `count` clubs are taken; a count below 0 takes every club there is.
    const auto takeFromTable = [&](const QList<CTeam*>& table, int count, bool fromBottom, int skip = 0)
    {
        int got = 0;
        for (int i = skip; i < table.size() && (count < 0 || got < count); ++i)
            if (take(table.at(fromBottom ? table.size() - 1 - i : i)->m_iId))
                ++got;
    };
    if (!m_bRoundRobin)
        m_vFinal.clear();

    if (m_bQualifyingStage)
    {
        const CLeague* league = LogIfNull(DATABASE::GetLeague(m_iLeagueId), "CalcParticipants", "League");
        const CTournament* fed = nullptr;
        for (const CTournament* t : g_Tournaments)
            if (t && t->m_iFeederId == m_iId && m_iId >= 0)
            {
                fed = t;
                break;
            }
        if (!league || !fed)
            return;
        // The places the relegation it feeds takes from this league stay out.
        const int skip =
            fed->m_iLeagueId == m_iLeagueId ? fed->m_iRelegationLeagueTeams : fed->m_iPromotionLeagueTeams;
        const int count = m_iFirstRoundTeams == 0 ? -1 : m_iFirstRoundTeams;
        const QList<CTeam*> table = LeagueTable(*league);
        if (m_bActive)
            takeFromTable(table, count, false, skip);
        else
            takeFromTable(table, count, true);
        return;
    }

    const CLeague* relegationLeague =
        LogIfNull(DATABASE::GetLeague(m_iLeagueId), "CalcParticipants", "League");
    const CLeague* promotionLeague =
        LogIfNull(DATABASE::GetLeague(m_iOtherLeagueId), "CalcParticipants", "Promotion league");
    if (!relegationLeague || !promotionLeague)
        return;
    if (m_iRelegationLeagueTeams > 0)
        takeFromTable(LeagueTable(*relegationLeague), m_iRelegationLeagueTeams, true);
    if (const CTournament* feeder = m_iFeederId >= 0 ? DATABASE::GetTournament(m_iFeederId) : nullptr)
    {
        const int n =
            feeder->m_iLeagueId == m_iLeagueId ? m_iFeederTeamsOwnLeague : m_iFeederTeamsOtherLeague;
        const int winner = feeder->GetWinnerId(false);
        if (feeder->m_iKind == KindRelegation)
        {
            QList<CTeam*> table;
            feeder->GetSortedStandings(table);
            takeFromTable(table, n, !feeder->m_bActive);
        }
        else if (n >= 2 && (m_bRoundRobin || winner >= 0))
        {
            take(feeder->GetFinalSlot(0, 0));
            take(feeder->GetFinalSlot(1, 0));
        }
        else if (winner >= 0)
            take(winner);
        else if (!m_bRoundRobin)
        {
            LogLine(QStringLiteral("CalcParticipants (%1) -> %2 no winner").arg(m_sName, feeder->m_sName));
            take(feeder->GetFinalSlot(0, 0));
        }
    }
    if (m_iPromotionLeagueTeams > 0)
        takeFromTable(LeagueTable(*promotionLeague), m_iPromotionLeagueTeams, false);
}
