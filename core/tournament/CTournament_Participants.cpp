// Who plays the round a competition is about to start: the dispatch by kind,
// and the first round of a league's playoffs chosen from its standings and
// placed into slots by the competition's shape.
#include "core/tournament/CTournament.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "core/tournament/CCompetitionHooks.h"
#include "core/tournament/CTournamentSupport.h"

#include <algorithm>

namespace CTournamentParticipantsLocal
{
int PointsOf(const CTeam* team)
{
    return team ? team->m_currentSeason.m_iPoints : 0;
}

// The place of the n-th division club of a conference in the division-and-
// wildcard shape, by the division's rank t in its conference.
constexpr int kDivisionPlaces[4][4] = {{0, 1, 6, 7}, {2, 3, 4, 5}, {8, 9, 14, 15}, {10, 11, 12, 13}};
} // namespace CTournamentParticipantsLocal

void CTournament::CalculateParticipants()
{
    if (m_iKind == KindRelegation)
        CalcParticipants();
    else if (m_iKind == KindInterleague)
        CalculateTournamentParticipants();
    else if (m_bPrePlayoffs)
        CalculatePreplayoffParticipants();
    else if (m_iCurrentRound == m_iStartRound)
        CalculateFirstRound();
    else
        CalculateLaterRound();
}

void CTournament::CalculateFirstRound()
{
    const int clubs = GetRoundSize(m_iCurrentRound);
    if (clubs == 0)
        return;
    RebuildRound(m_iCurrentRound);
    CLeague* league = LogIfNull(DATABASE::GetLeague(m_iLeagueId), "CalculateParticipants", "League");
    if (!league)
        return;
    PlaceSeedList(*league, BuildSeedList(*league, clubs, false));
    CompetitionHooks().playoffsPlaced(league, this);
}

bool CTournament::IsTeamQualifying(const CTeam* team) const
{
    CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!team || !league || !team->m_bActive || team->m_iLeagueId != m_iLeagueId)
        return false;
    return BuildSeedList(*league, GetFirstRoundSize(false), true).contains(team);
}

// The clubs of the first round in seeding order; a place may stay empty (null).
// Asked for the query, it makes the same choice without the qualifiers'
// seeding, counting the places a pre-playoffs fills as qualifying too.
QList<CTeam*> CTournament::BuildSeedList(CLeague& league, int clubs, bool forQuery) const
{
    using namespace CTournamentSupport;
    using namespace CTournamentParticipantsLocal;
    QList<CTeam*> pool;
    league.GetActiveTeams(pool);
    const QList<int> conferences = NamedSlots(league, true);
    const QList<int> divisions = NamedSlots(league, false);
    const uint16_t seeding = m_iParticipantsDivisionSeeding;
    QList<CTeam*> seeds;
    const auto notSeeded = [&seeds](const CTeam* team) { return !seeds.contains(team); };

    if (m_iParticipantsMode == ModeConferences && !conferences.isEmpty())
    {
        if (seeding > 1 && divisions.size() == 4 && conferences.size() == 2 &&
            (forQuery || m_iFirstRoundTeams != 0))
        {
            // Division leaders and wildcards. The best wildcard meets the weaker
            // division winner.
            const int places = m_iFirstRoundTeams + m_iPrePlayoffQualifiers;
            seeds = QList<CTeam*>(forQuery ? std::max(places, 24) : places, nullptr);
            const auto place = [&seeds](int at, CTeam* team)
            {
                if (at < seeds.size())
                    seeds[at] = team;
            };
            for (int c = 0; c < 2; ++c)
                for (int t = 0; t < 4; ++t)
                {
                    const int d = 4 * c + t;
                    league.CalculateStandingPositions(c, d, 0, false);
                    QList<CTeam*> division =
                        TakeFrom(pool, pool.size(),
                                 [&](const CTeam* team)
                                 { return team->m_iConferenceId == c && team->m_iDivisionId == d; });
                    SortByPosition(division);
                    for (int k = 0; k < std::min<int>({seeding, 4, static_cast<int>(division.size())}); ++k)
                        place(8 * c + kDivisionPlaces[t][k], division.at(k));
                }
            const int wildcards = (places - 4 * seeding) / 2;
            if (wildcards > 0)
            {
                for (int c = 0; c < 2; ++c)
                    league.CalculateStandingPositions(c, -1, 0, false);
                SortByPosition(pool);
                for (int c = 0; c < 2; ++c)
                {
                    const int b = 8 * c;
                    const QList<CTeam*> best = TakeFrom(
                        pool, wildcards,
                        [&](const CTeam* team) { return team->m_iConferenceId == c && notSeeded(team); });
                    const auto at = [&seeds](int i) { return i < seeds.size() ? seeds.at(i) : nullptr; };
                    QList<int> order;
                    if (wildcards == 2)
                        order = PointsOf(at(b)) < PointsOf(at(b + 2)) ? QList<int>{b + 7, b + 5}
                                                                      : QList<int>{b + 5, b + 7};
                    else if (wildcards == 4)
                    {
                        order = PointsOf(at(b + 1)) < PointsOf(at(b + 3)) ? QList<int>{b + 6, b + 4}
                                                                          : QList<int>{b + 4, b + 6};
                        order += PointsOf(at(b)) < PointsOf(at(b + 2)) ? QList<int>{b + 7, b + 5}
                                                                       : QList<int>{b + 5, b + 7};
                    }
                    for (int k = 0; k < std::min(order.size(), best.size()); ++k)
                        place(order.at(k), best.at(k));
                }
            }
            return seeds;
        }
        // Each conference sends its share.
        for (int c : conferences)
            league.CalculateStandingPositions(c, -1, seeding, false);
        SortByPosition(pool);
        const int per = clubs / conferences.size();
        for (int c : conferences)
            seeds += TakeFrom(pool, per, [c](const CTeam* team) { return team->m_iConferenceId == c; });
        return seeds;
    }
    if (m_iParticipantsMode == ModeDivisions && !divisions.isEmpty())
    {
        // Each division sends its share; the rest of the places go to the best of the others.
        for (int d : divisions)
            league.CalculateStandingPositions(-1, d, 1, false);
        SortByPosition(pool);
        const int per = clubs / divisions.size();
        for (int d : divisions)
            seeds += TakeFrom(pool, per, [d](const CTeam* team) { return team->m_iDivisionId == d; });
        const int rest = clubs - per * divisions.size();
        if (rest > 0)
        {
            league.CalculateStandingPositions(-1, -1, 1, false);
            SortByPosition(pool);
            seeds += TakeFrom(pool, rest, notSeeded);
        }
        return seeds;
    }
    // The complete league: the best by league-wide position. Clubs through the
    // pre-playoffs take the last seeds.
    league.CalculateStandingPositions(-1, -1, seeding, false);
    if (!forQuery && m_iPrePlayoffQualifiers > 0 && m_iPrePlayoffsId >= 0)
        SeedQualifiers();
    SortByPosition(pool);
    return TakeFrom(pool, forQuery ? clubs + m_iPrePlayoffQualifiers : clubs,
                    [](const CTeam*) { return true; });
}

void CTournament::PlaceSeedList(CLeague& league, const QList<CTeam*>& seeds)
{
    using namespace CTournamentSupport;
    const int clubs = GetRoundSize(m_iCurrentRound);
    const QList<int> conferences = NamedSlots(league, true);
    const QList<int> divisions = NamedSlots(league, false);
    const uint16_t seeding = m_iFixturesDivisionSeeding;
    const auto seedsWhere = [&seeds](auto&& test)
    {
        QList<CTeam*> teams = TakeFrom(seeds, seeds.size(), test);
        SortByPosition(teams);
        return teams;
    };

    if (m_iFixturesMode == ModeConferences && conferences.size() == 2 && divisions.size() == 4)
    {
        // The seed list already stands in bracket order.
        PlaceInRound(m_iCurrentRound, 0, IdsOf(seeds.mid(0, clubs)));
        return;
    }
    if (m_iFixturesMode == ModeConferences && (conferences.size() == 2 || conferences.size() == 4))
    {
        // Conference j fills the j-th block of the bracket.
        const int per = clubs / conferences.size();
        for (int j = 0; j < conferences.size(); ++j)
        {
            const int c = conferences.at(j);
            league.CalculateStandingPositions(c, -1, seeding, false);
            const QList<CTeam*> teams =
                seedsWhere([c](const CTeam* team) { return team->m_iConferenceId == c; });
            PlaceInRound(m_iCurrentRound, j * per, IdsOf(teams.mid(0, per)));
        }
        return;
    }
    if (m_iFixturesMode == ModeDivisions && (divisions.size() == 2 || divisions.size() == 4))
    {
        const int per = clubs / divisions.size();
        int block = 0; // divisions with clubs in the seed list so far
        for (int d : divisions)
        {
            league.CalculateStandingPositions(-1, d, seeding, false);
            const QList<CTeam*> teams =
                seedsWhere([d](const CTeam* team) { return team->m_iDivisionId == d; });
            if (teams.isEmpty())
                continue;
            PlaceInRound(m_iCurrentRound, block * per, IdsOf(teams.mid(0, per)));
            ++block;
        }
        return;
    }
    league.CalculateStandingPositions(-1, -1, seeding, false);
    PlaceInRound(m_iCurrentRound, 0, IdsOf(seedsWhere([](const CTeam*) { return true; }).mid(0, clubs)));
}
