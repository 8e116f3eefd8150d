// Which slots of a round meet, the one place that makes a competition game, and
// the round robin of a competition's participants.
#include "core/tournament/CTournament.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/team/CTeam.h"

#include <algorithm>

int CTournament::PairingGroups() const
{
    // Without its league a competition cannot know its conferences or
    // divisions; it plays the plain table.
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return 0;
    const int conferences = league->GetConferenceCount();
    const int divisions = league->GetDivisionCount();
    if (m_iFixturesMode == ModeConferences && (conferences == 2 || conferences == 4))
        return conferences;
    if (m_iFixturesMode == ModeDivisions && (divisions == 2 || divisions == 4))
        return divisions;
    return 0;
}

QVector<QPair<int, int>> CTournament::GetRoundPairs(uint16_t round) const
{
    QVector<QPair<int, int>> pairs;
    const int clubs = GetRoundSize(round);
    if (clubs == 0)
        return pairs;
    // The round splits into blocks (one a conference or division, or one block
    // for the plain table); within a block the best seed meets the worst. The
    // series are listed seed level by seed level across the blocks. A block is
    // never smaller than a pair, so semifinals of four groups pair 0-1 and 2-3.
    const int groups = PairingGroups();
    const int block = groups == 0 ? clubs : std::max(2, clubs / groups);
    for (int i = 0; i < block / 2; ++i)
        for (int first = 0; first < clubs; first += block)
            pairs.append({first + i, first + block - 1 - i});
    return pairs;
}

void CTournament::AddGame(const QDate& date, int homeTeam, int awayTeam, int arena)
{
    // An empty slot (or an id that names no club) makes no game.
    const CTeam* home = DATABASE::GetTeam(homeTeam);
    if (!home || !DATABASE::GetTeam(awayTeam))
        return;
    CGame game;
    game.m_iGameNumber = m_vGames.size();
    game.m_dDate = date;
    game.m_iHomeTeam = homeTeam;
    game.m_iAwayTeam = awayTeam;
    game.m_iCompetitionRound = m_iCurrentRound;
    game.m_iType = m_iKind == KindRelegation ? CGame::TypeRelegation : CGame::TypeCompetition;
    game.m_iCompetitionId = m_iId;
    game.m_iArenaId = arena == -1 ? home->GetArenaId() : arena;
    m_vGames.append(game);
}

void CTournament::GenerateRoundRobinSchedule()
{
    GenerateRoundRobin();
}

void CTournament::GenerateRoundRobin()
{
    // The circle method: the first club stays, the others turn one place a
    // round, so after n - 1 rounds every pair has met once. An odd number of
    // clubs gets an empty place (-1) that turns with them: whoever meets it sits
    // out that round. A single club has nobody to play.
    QList<int> circle = m_lParticipants;
    if (circle.size() < 2)
        return;
    if (circle.size() % 2 == 1)
        circle.append(-1);
    const int n = circle.size();
    QDate day = CPerson::Today().addDays(1);
    for (int pass = 0; pass < (m_bDoubleRoundRobin ? 2 : 1); ++pass)
    {
        for (int round = 0; round < n - 1; ++round)
        {
            for (int j = 1; j <= n / 2; ++j)
            {
                const int first = circle.at(j - 1);
                const int second = circle.at(n - j);
                if (pass == 0)
                    AddGame(day, first, second, -1);
                else
                    AddGame(day, second, first, -1);
            }
            circle.insert(1, circle.takeLast());
            day = day.addDays(2);
        }
    }
}
