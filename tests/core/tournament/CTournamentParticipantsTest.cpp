/*
 * Checks which clubs CalculateParticipants puts into the first round, and in which slots, for the
 * ways of choosing and seeding them. Each test builds a league whose points fix the standings,
 * sets the participants mode, the fixtures mode and perhaps the division seeding on a playoffs,
 * and then reads the slots back. The participants mode decides who gets in, and the fixtures mode
 * decides which block of slots they fill. IsTeamQualifying is asked the same question in two
 * tests, but it has to answer without placing anyone.
 */
#include "core/tournament/CompetitionTestSupport.h"
#include "support/LogCapture.h"

namespace
{
class CTournamentParticipants : public CompetitionWorld
{
protected:
    // A playoffs of the league over its first round; no bracket shape unless set.
    CTournament* Playoffs(uint16_t startRound, uint16_t participantsMode, uint16_t fixturesMode)
    {
        CTournament* t = AddCompetition(CTournament::KindPlayoffs, startRound);
        t->m_iParticipantsMode = participantsMode;
        t->m_iFixturesMode = fixturesMode;
        // The number of places is kept apart from the start round, so it is set to match the size
        // of that round.
        t->m_iFirstRoundTeams = static_cast<uint16_t>(CTournament::GetRoundSize(startRound));
        return t;
    }

    // Two conferences (slots 0 and 1) of two divisions each (slots 0, 1 and
    // 4, 5), five clubs a division; points of each division given best first.
    QList<QList<CTeam*>> TwoConferencesOfTwoDivisions(const QList<QList<int>>& points)
    {
        // The second list names the division slots: 0 and 1 belong to conference 0, 4 and 5 to
        // conference 1. This is why dividing a division slot by 4 below gives its conference.
        SetNames(m_pLeague, {0, 1}, {0, 1, 4, 5});
        const int divisions[] = {0, 1, 4, 5};
        QList<QList<CTeam*>> clubs;
        for (int k = 0; k < 4; ++k)
        {
            clubs.append(QList<CTeam*>());
            for (int p : points.at(k))
                clubs.last().append(AddClub(p, divisions[k] / 4, divisions[k]));
        }
        // The result is indexed by the order of divisions here, not by slot: clubs[2] is division
        // 4.
        return clubs;
    }
};

// Three places for each of four divisions fill 12 of 16 slots, leaving two wildcards per
// conference. In conference 0 these are the fourths, with 70 and 65 points.
TEST_F(CTournamentParticipants, DivisionLeadersAndTwoWildcards)
{
    // Conference 0: the first division's winner has more points than the
    // second's, so the best wildcard meets the second division's winner (5 v 2).
    auto clubs = TwoConferencesOfTwoDivisions(
        {{100, 90, 80, 70, 20}, {95, 85, 75, 65, 10}, {50, 45, 40, 35, 5}, {60, 55, 30, 25, 4}});
    CTournament* t =
        Playoffs(CTournament::RoundOfSixteen, CTournament::ModeConferences, CTournament::ModeConferences);
    t->m_iParticipantsDivisionSeeding = 3;
    t->CalculateParticipants();
    const auto id = [&](int division, int k) { return clubs[division][k]->m_iId; };
    // Places: division t=1 0, 1, 6; t=2 2, 3, 4; wildcards 5 and 7.
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundOfSixteen),
              (QList<int>{id(0, 0), id(0, 1), id(1, 0), id(1, 1), id(1, 2), id(0, 3), id(0, 2), id(1, 3),
                          // Conference 1: its first division's winner has fewer points, so
                          // the best wildcard (35 v 25: division 4's fourth) goes to 15.
                          id(2, 0), id(2, 1), id(3, 0), id(3, 1), id(3, 2), id(3, 3), id(2, 2), id(2, 3)}));
}

TEST_F(CTournamentParticipants, DivisionLeadersAndFourWildcards)
{
    // Runners-up: division 0's has fewer points than division 1's.
    auto clubs = TwoConferencesOfTwoDivisions(
        {{100, 70, 69, 68, 67}, {95, 85, 60, 59, 58}, {50, 45, 40, 35, 5}, {60, 55, 30, 25, 4}});
    CTournament* t =
        Playoffs(CTournament::RoundOfSixteen, CTournament::ModeConferences, CTournament::ModeConferences);
    // Two places per division leave four wildcards in each conference, which may come from one
    // division: three of the four here are from division 0.
    t->m_iParticipantsDivisionSeeding = 2;
    t->CalculateParticipants();
    const QList<int> placed = SlotTeams(*t, CTournament::RoundOfSixteen);
    const auto id = [&](int division, int k) { return clubs[division][k]->m_iId; };
    // Wildcards of conference 0 by points: 69, 68, 67, 60.
    EXPECT_EQ(placed.mid(0, 8),
              (QList<int>{id(0, 0), id(0, 1), id(1, 0), id(1, 1), id(0, 3), id(0, 4), id(0, 2), id(1, 2)}))
        << "first wildcard to 6 (runner-up 70 below 85), third to 5 (winner 100 above 95)";
}

TEST_F(CTournamentParticipants, CompleteLeagueTakesTheBestByPosition)
{
    const QList<CTeam*> clubs = AddClubs(10);
    CTournament* t = Playoffs(CTournament::RoundQuarterfinals, CTournament::ModeCompleteLeague,
                              CTournament::ModeCompleteLeague);
    int placed = 0;
    // The hook is called once the first round is filled; counting its calls shows that it runs
    // once and with the right league and competition.
    CompetitionHooks().playoffsPlaced = [&](CLeague* league, CTournament* competition)
    {
        EXPECT_EQ(league, m_pLeague);
        EXPECT_EQ(competition, t);
        ++placed;
    };
    t->CalculateParticipants();
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundQuarterfinals), Ids(clubs.mid(0, 8)));
    EXPECT_EQ(placed, 1) << "the start news and the preview";
    EXPECT_EQ(t->GetQuarterfinalSlot(0, 1), 0) << "win counters start at 0";

    // Moving on to the semifinals makes the same method take its later-round path, which must not
    // call the hook again.
    t->SetCurrentRound(CTournament::RoundSemifinals);
    t->CalculateParticipants();
    EXPECT_EQ(placed, 1) << "a later round files no start news";
}

TEST_F(CTournamentParticipants, DivisionsSeparateFillTheRestFromTheLeague)
{
    // Eight places over three divisions give 8 / 3 = 2 each, and the remainder of two goes by
    // league position.
    SetNames(m_pLeague, {}, {0, 1, 2});
    // Division 0 is the strongest: its third and fourth take the two places left.
    const QList<CTeam*> d0 = AddClubs(4, -1, 0);
    const QList<CTeam*> d1 = AddClubs(3, -1, 1);
    const QList<CTeam*> d2 = AddClubs(3, -1, 2);
    CTournament* t = Playoffs(CTournament::RoundQuarterfinals, CTournament::ModeDivisions,
                              CTournament::ModeCompleteLeague);
    t->CalculateParticipants();
    QList<int> chosen = SlotTeams(*t, CTournament::RoundQuarterfinals);
    // Both lists are sorted because this test is about who gets in, not about seeding.
    std::sort(chosen.begin(), chosen.end());
    QList<int> expected = Ids(d0) + Ids(d1.mid(0, 2)) + Ids(d2.mid(0, 2));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(chosen, expected);
}

TEST_F(CTournamentParticipants, ConferencesFillTheirOwnHalf)
{
    // Conference slots 0 and 2 leave a gap on purpose: blocks are handed out by the order of the
    // named conferences. A block start computed from the slot number would put the second
    // conference past the end of the round.
    SetNames(m_pLeague, {0, 2}, {});
    const QList<CTeam*> east = AddClubs(5, 0);
    const QList<CTeam*> west = AddClubs(5, 2);
    CTournament* t =
        Playoffs(CTournament::RoundQuarterfinals, CTournament::ModeConferences, CTournament::ModeConferences);
    t->CalculateParticipants();
    // Each conference sends four of its five clubs, in order of standing, to slots 0-3 and 4-7.
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundQuarterfinals), Ids(east.mid(0, 4)) + Ids(west.mid(0, 4)))
        << "the second named conference takes the second half, whatever its slot";
    const QVector<QPair<int, int>> pairs = t->GetRoundPairs(CTournament::RoundQuarterfinals);
    EXPECT_EQ(pairs.first(), qMakePair(0, 3)) << "conference champions meet in the final only";
}

TEST_F(CTournamentParticipants, DivisionFixturesFillABlockPerDivision)
{
    SetNames(m_pLeague, {}, {0, 1});
    // The division in slot 1 is added first, so a block order taken from creation instead of the
    // division slot would show up in the result.
    const QList<CTeam*> north = AddClubs(3, -1, 1);
    const QList<CTeam*> south = AddClubs(3, -1, 0);
    CTournament* t =
        Playoffs(CTournament::RoundSemifinals, CTournament::ModeDivisions, CTournament::ModeDivisions);
    t->CalculateParticipants();
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundSemifinals), Ids(south.mid(0, 2)) + Ids(north.mid(0, 2)));
}

TEST_F(CTournamentParticipants, QualifyingByTodaysStandings)
{
    const QList<CTeam*> clubs = AddClubs(12);
    CTournament* t = Playoffs(CTournament::RoundQuarterfinals, CTournament::ModeCompleteLeague,
                              CTournament::ModeCompleteLeague);
    // Adds two places to the eight direct ones, so the limit lies between the tenth and the
    // eleventh club.
    t->m_iPrePlayoffQualifiers = 2;
    // Places 9 and 10 go to the pre-playoffs: still in the race.
    EXPECT_TRUE(t->IsTeamQualifying(clubs[8]));
    EXPECT_TRUE(t->IsTeamQualifying(clubs[9]));
    EXPECT_FALSE(t->IsTeamQualifying(clubs[10]));
    // The query must leave the competition as it was: all eight slots still hold -1.
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundQuarterfinals), QList<int>(8, -1)) << "nothing placed";

    CLeague* other = AddLeague();
    // 500 points do not help a club of another league.
    EXPECT_FALSE(t->IsTeamQualifying(AddClub(500, -1, -1, other)));
    // The league's best club drops out as soon as it is inactive.
    clubs[0]->m_bActive = false;
    EXPECT_FALSE(t->IsTeamQualifying(clubs[0]));
}

TEST_F(CTournamentParticipants, QualifyingWithDivisionLeadersAndWildcards)
{
    auto clubs = TwoConferencesOfTwoDivisions(
        {{100, 90, 80, 70, 20}, {95, 85, 75, 65, 10}, {50, 45, 40, 35, 5}, {60, 55, 30, 25, 4}});
    CTournament* t =
        Playoffs(CTournament::RoundOfSixteen, CTournament::ModeConferences, CTournament::ModeConferences);
    t->m_iParticipantsDivisionSeeding = 3;
    // Six leaders and the wildcards on 70 and 65 points fill conference 0. The club on 75 gets in
    // as a leader, the one on 65 takes the last place, and the one on 20 is left out.
    EXPECT_TRUE(t->IsTeamQualifying(clubs[1][2])) << "third of its division";
    EXPECT_TRUE(t->IsTeamQualifying(clubs[1][3])) << "second wildcard";
    EXPECT_FALSE(t->IsTeamQualifying(clubs[0][4]));
}

TEST_F(CTournamentParticipants, AFirstRoundWithoutItsLeaguePlacesNobody)
{
    CTournament* t = Playoffs(CTournament::RoundSemifinals, CTournament::ModeCompleteLeague,
                              CTournament::ModeCompleteLeague);
    // An id that no league has, so the standings cannot be read.
    t->m_iLeagueId = 42;
    LogCapture log;
    t->CalculateParticipants();
    // Cells alternate between club id and win counter, so four empty slots read as -1, 0 four
    // times over.
    EXPECT_EQ(t->m_vSemifinals, (QVector<int>{-1, 0, -1, 0, -1, 0, -1, 0}));
    EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("CalculateParticipants - League -> NULL ")});
}
} // namespace
