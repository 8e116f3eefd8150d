// A league's pre-playoffs, the clubs of an interleague tournament, and the
// seeding numbers of the clubs that come through a pre-playoffs.
#include "core/tournament/CTournament.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/tournament/CTournamentSupport.h"

void CTournament::CalculatePreplayoffParticipants()
{
    using namespace CTournamentSupport;
    CLeague* league =
        LogIfNull(DATABASE::GetLeague(m_iLeagueId), "CalculatePreplayoffParticipants", "League");
    if (!league)
        return;
    if (m_iCurrentRound != m_iStartRound)
    {
        // A later round: the winners of the round before, seeded by the league's
        // standings; in the final the better club takes slot 0.
        if (m_iCurrentRound >= RoundOfSixteen)
            return;
        const QList<int> winners = RoundWinners(m_iCurrentRound + 1);
        RebuildRound(m_iCurrentRound);
        league->CalculateStandingPositions(-1, -1, 1, false);
        QList<CTeam*> teams = TakeFrom(TeamsOf(winners), winners.size(), [](const CTeam*) { return true; });
        SortByPosition(teams);
        PlaceInRound(m_iCurrentRound, 0, IdsOf(teams));
        return;
    }
    // The first round: the clubs right behind those the playoffs take directly.
    const CTournament* playoffs =
        LogIfNull(league->GetPlayoffs(false), "CalculatePreplayoffParticipants", "Playoffs");
    if (!playoffs)
        return;
    const int first = std::max(0, playoffs->m_iFirstRoundTeams - playoffs->m_iPrePlayoffQualifiers);
    const int end = first + m_iFirstRoundTeams;
    if (m_bRoundRobin)
    {
        m_lParticipants = IdsOf(LeagueTable(*league).mid(first, end - first));
        return;
    }
    if (!RoundSlots(m_iStartRound))
        return;
    RebuildRound(m_iStartRound);
    league->CalculateStandingPositions(-1, -1, 1, false);
    QList<CTeam*> pool;
    league->GetActiveTeams(pool);
    SortByPosition(pool);
    PlaceInRound(m_iStartRound, 0,
                 IdsOf(pool.mid(first, std::min(end - first, GetRoundSize(m_iStartRound)))));
}

void CTournament::CalculateTournamentParticipants()
{
    using namespace CTournamentSupport;
    m_lParticipants.clear();
    const auto add = [this](int id)
    {
        if (DATABASE::GetTeam(id) && !m_lParticipants.contains(id))
            m_lParticipants.append(id);
    };
    if (m_iHostTeam >= 0)
        add(m_iHostTeam);
    if (!m_lMemberCompetitions.isEmpty())
    {
        // The winners of the member competitions; the host is in already, so a
        // competition the host won sends its beaten finalist.
        for (int id : m_lMemberCompetitions)
        {
            const CTournament* member = DATABASE::GetTournament(id);
            const int winner = member ? member->GetWinnerId(false) : -1;
            if (winner < 0)
                continue;
            add(winner == m_iHostTeam ? member->GetWinnerId(true) : winner);
        }
        return;
    }
    // The best of every member league, an equal share each.
    if (m_lMemberLeagues.isEmpty())
        return;
    const int share = m_iFirstRoundTeams / m_lMemberLeagues.size();
    for (int id : m_lMemberLeagues)
    {
        CLeague* league = LogIfNull(DATABASE::GetLeague(id), "CalculateTournamentParticipants", "League");
        if (!league)
            continue;
        league->CalculateStandingPositions(-1, -1, 1, false);
        QList<CTeam*> teams;
        league->GetActiveTeams(teams);
        SortByPosition(teams);
        for (const CTeam* team : teams.mid(0, share))
            add(team->m_iId);
    }
}

void CTournament::SeedQualifiers() const
{
    using namespace CTournamentSupport;
    const CTournament* pre = DATABASE::GetTournament(m_iPrePlayoffsId);
    if (!pre || m_iStartRound > RoundOfSixteen)
        return;
    const int q = m_iPrePlayoffQualifiers;
    if (q != 1 && q != 2 && q != 4)
        return;
    // The last seeds of the playoffs' first round go to the qualifiers; every
    // other club of the pre-playoffs goes behind the whole league, so that no
    // beaten club stays level with a qualifier.
    QList<CTeam*> clubs;
    QList<CTeam*> qualifiers;
    if (pre->m_bRoundRobin)
    {
        pre->GetSortedStandings(clubs);
        qualifiers = clubs.mid(0, q);
    }
    else
    {
        clubs = pre->GetStartRoundTeams();
        // The winner of the final, or the winners of the semifinals or the
        // quarterfinals ordered by their standing positions.
        const QList<int> ids = q == 1 ? QList<int>{pre->GetWinnerId(false)}
                                      : pre->RoundWinners(q == 2 ? RoundSemifinals : RoundQuarterfinals);
        qualifiers = TakeFrom(TeamsOf(ids), q, [](const CTeam*) { return true; });
        SortByPosition(qualifiers);
    }
    if (qualifiers.isEmpty())
    {
        LogLine(QStringLiteral("SeedQualifiers - %1 has no qualifiers ").arg(pre->m_sName));
        return;
    }
    const auto seed = [](CTeam* team, int position)
    { team->m_currentSeason.m_iStandingPosition = static_cast<uint16_t>(position); };
    for (CTeam* team : clubs)
        if (team && !qualifiers.contains(team))
            seed(team, kEliminatedPosition);
    const int first = GetFirstRoundSize(false) - q + 1;
    for (int k = 0; k < qualifiers.size(); ++k)
        seed(qualifiers.at(k), first + k);
}
