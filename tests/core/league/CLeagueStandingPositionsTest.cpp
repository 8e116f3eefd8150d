/*
 * Checks how a league turns its clubs' results into standing positions, which are stored in each
 * club's current season. Clubs are first sorted by results, then a seeding mode may lift the best
 * of each division, within a scope of conference and division where -1 means no limit. The last
 * test compares the storing method with the one that only returns the places.
 */
#include "core/tournament/CompetitionTestSupport.h"

namespace
{
class CLeagueStandingPositions : public CompetitionWorld
{
protected:
    QList<int> Positions(const QList<CTeam*>& clubs) const
    {
        QList<int> positions;
        for (const CTeam* club : clubs)
            positions << club->m_currentSeason.m_iStandingPosition;
        return positions;
    }
};

TEST_F(CLeagueStandingPositions, SeedingModes)
{
    SetNames(m_pLeague, {0}, {0, 1, 2, 3});
    // Sorted A1 A2 B1 A3 B2 B3; division 2 (C) has no club; D1 is last.
    CTeam* a1 = AddClub(50, 0, 0);
    CTeam* a2 = AddClub(48, 0, 0);
    CTeam* b1 = AddClub(46, 0, 1);
    CTeam* a3 = AddClub(44, 0, 0);
    CTeam* b2 = AddClub(42, 0, 1);
    CTeam* b3 = AddClub(40, 0, 1);
    CTeam* d1 = AddClub(10, 0, 3);
    const QList<CTeam*> all{a1, a2, b1, a3, b2, b3, d1};
    struct Case
    {
        const char* name;
        uint16_t mode;
        QList<int> positions;
    };
    // Mode 1 keeps a place for each of the four divisions, so the rest begin at 5 although only
    // three leaders exist. Mode 2 keeps 4 x 2 = 8: the leaders take 1 to 3, the runners-up a2 and
    // b2 follow at 4 and 5, and a3 begins at 9.
    const Case cases[] = {
        {"plain", 0, {1, 2, 3, 4, 5, 6, 7}},
        // Three leaders at 1 to 3; the place of the empty division stays free.
        {"division leaders first", 1, {1, 5, 2, 6, 7, 8, 3}},
        {"the best two of every division", 2, {1, 4, 2, 9, 5, 10, 3}},
    };
    for (const Case& c : cases)
    {
        m_pLeague->CalculateStandingPositions(-1, -1, c.mode, false);
        EXPECT_EQ(Positions(all), c.positions) << c.name;
    }
    // One division ranks plainly, with or without its conference.
    m_pLeague->CalculateStandingPositions(-1, 1, 1, false);
    EXPECT_EQ(Positions({b1, b2, b3}), (QList<int>{1, 2, 3}));
    m_pLeague->CalculateStandingPositions(0, 0, 1, false);
    EXPECT_EQ(Positions({a1, a2, a3}), (QList<int>{1, 2, 3}));
    EXPECT_EQ(b1->m_currentSeason.m_iStandingPosition, 1) << "clubs outside the scope keep theirs";
}

TEST_F(CLeagueStandingPositions, RegulationWinsThenGoalDifferenceThenLastSeason)
{
    CTeam* a = AddClub(30, -1, -1, nullptr, 5);
    CTeam* b = AddClub(30, -1, -1, nullptr, 1);
    CTeam* c = AddClub(30, -1, -1, nullptr, 9);
    b->m_currentSeason.m_iRegulationWins = 4;
    a->m_currentSeason.m_iRegulationWins = 3;
    c->m_currentSeason.m_iRegulationWins = 3;
    c->m_currentSeason.m_iOvertimeWins = 6;
    // b leads with 4 regulation wins. a and c are level on 30 points and 3 regulation wins, so the
    // goal difference has to part them, and c comes second.
    m_pLeague->CalculateStandingPositions(-1, -1, 1, false);
    EXPECT_EQ(Positions({a, b, c}), (QList<int>{3, 1, 2}));

    CTeamHistoryEntry last;
    last.m_iSeason = 2013;
    last.m_iPoints = 90;
    // The list stores a copy, so the same entry can be changed and used again for c. b gets none,
    // and drops from first to last once the previous season decides.
    a->m_vHistory.append(last);
    last.m_iPoints = 80;
    c->m_vHistory.append(last);
    m_pLeague->CalculateStandingPositions(-1, -1, 0, true);
    EXPECT_EQ(Positions({a, b, c}), (QList<int>{1, 3, 2})) << "a club without last season ranks last";
}
// The computed standings are those the stored ones would be, and computing
// them leaves what the clubs keep for the competitions' seeding alone.
TEST_F(CLeagueStandingPositions, ComputedPositionsMatchTheStoredOnesAndStoreNothing)
{
    SetNames(m_pLeague, {0}, {0, 1, 2, 3});
    const QList<CTeam*> all{AddClub(50, 0, 0), AddClub(48, 0, 0), AddClub(46, 0, 1), AddClub(44, 0, 0),
                            AddClub(42, 0, 1), AddClub(40, 0, 1), AddClub(10, 0, 3)};
    struct Scope
    {
        int conference;
        int division;
    };
    for (const uint16_t mode : {0, 1, 2})
        for (const Scope scope : {Scope{-1, -1}, Scope{0, -1}, Scope{-1, 1}})
        {
            // Seven clubs can never reach place 77, so any position written by the computing call
            // would show. That call must run before the storing one for the same reason.
            for (CTeam* club : all)
                club->m_currentSeason.m_iStandingPosition = 77;
            const QList<CLeague::StandingPlace> places =
                m_pLeague->ComputeStandingPositions(scope.conference, scope.division, mode, false);
            EXPECT_EQ(Positions(all), QList<int>(all.size(), 77)) << "mode " << mode;
            m_pLeague->CalculateStandingPositions(scope.conference, scope.division, mode, false);
            QList<int> computed;
            QList<int> stored;
            for (const CLeague::StandingPlace& place : places)
            {
                computed << place.position;
                stored << place.team->m_currentSeason.m_iStandingPosition;
            }
            EXPECT_EQ(computed, stored) << "mode " << mode << " division " << scope.division;
            // Division 1 holds the clubs with 46, 42 and 40 points; the other two scopes take in
            // all seven, since every club is in conference 0.
            EXPECT_EQ(places.size(), scope.division == 1 ? 3 : 7);
        }
}
} // namespace
