/*
 * Checks how a competition pairs its slots for a knockout round and how it turns a list of clubs
 * into dated games. The fixture flattens pairs and games to short strings, so one comparison
 * covers the members, their order and who plays at home. The first test reads pair tables without
 * any clubs, the second books single games, and the rest run the round robin generators over
 * m_lParticipants and inspect m_vGames. Dates are counted from 20 April 2014, which is day 0
 * throughout.
 */
#include "core/tournament/CompetitionTestSupport.h"

#include <QSet>

namespace
{
class CTournamentPairings : public CompetitionWorld
{
protected:
    using Pairs = QVector<QPair<int, int>>;

    // Joins the pairs in the order they come, so a table with the right pairs in another order
    // still fails the comparison.
    static QString Text(const Pairs& pairs)
    {
        QStringList parts;
        for (const auto& [a, b] : pairs)
            parts << QStringLiteral("%1-%2").arg(a).arg(b);
        return parts.join(QLatin1Char(' '));
    }

    // The games of the competition as "home-away" by day offset from today.
    QMap<int, QStringList> GamesByDay(const CTournament& t) const
    {
        // Games keep their order of creation within a day, so an expected list fixes that order as
        // well as the home side. A game dated 21 April lands under key 1.
        QMap<int, QStringList> days;
        for (const CGame& g : t.m_vGames)
            days[static_cast<int>(QDate(2014, 4, 20).daysTo(g.m_dDate))]
                << QStringLiteral("%1-%2").arg(g.m_iHomeTeam).arg(g.m_iAwayTeam);
        return days;
    }
};

// Round codes count back from the final: code r has 2^(r+1) slots, so 0 is a single pair and 3 is
// sixteen slots in eight pairs.
TEST_F(CTournamentPairings, PairingTablesByShape)
{
    struct Case
    {
        const char* name;
        uint16_t fixturesMode;
        QList<int> conferences, divisions;
        uint16_t round;
        const char* pairs;
    };
    // The slots are cut into equal blocks, and inside a block the first slot meets the last, the
    // second the last but one. One block of 8 gives 0-7 1-6 2-5 3-4, while two conferences give
    // blocks 0-3 and 4-7, hence 0-3 4-7 1-2 5-6. The pairs take turns between the blocks. Four
    // divisions make four blocks by their count, whatever their numbers: 0, 1, 4, 5 work like 0 to
    // 3. Three conferences do not split the slots and fall back to one block.
    const Case cases[] = {
        {"plain round of sixteen",
         CTournament::ModeCompleteLeague,
         {},
         {},
         3,
         "0-15 1-14 2-13 3-12 4-11 5-10 6-9 7-8"},
        {"plain quarterfinals", CTournament::ModeCompleteLeague, {}, {}, 2, "0-7 1-6 2-5 3-4"},
        {"plain semifinals", CTournament::ModeCompleteLeague, {}, {}, 1, "0-3 1-2"},
        {"final", CTournament::ModeCompleteLeague, {}, {}, 0, "0-1"},
        {"two conferences, round of sixteen",
         CTournament::ModeConferences,
         {0, 1},
         {},
         3,
         "0-7 8-15 1-6 9-14 2-5 10-13 3-4 11-12"},
        {"two conferences, quarterfinals", CTournament::ModeConferences, {0, 1}, {}, 2, "0-3 4-7 1-2 5-6"},
        {"two conferences, semifinals", CTournament::ModeConferences, {0, 1}, {}, 1, "0-1 2-3"},
        {"four divisions, round of sixteen",
         CTournament::ModeDivisions,
         {},
         {0, 1, 4, 5},
         3,
         "0-3 4-7 8-11 12-15 1-2 5-6 9-10 13-14"},
        {"four divisions, quarterfinals", CTournament::ModeDivisions, {}, {0, 1, 2, 3}, 2, "0-1 2-3 4-5 6-7"},
        {"four divisions, semifinals", CTournament::ModeDivisions, {}, {0, 1, 2, 3}, 1, "0-1 2-3"},
        {"three conferences play the plain table", CTournament::ModeConferences, {0, 1, 2}, {}, 1, "0-3 1-2"},
        {"conference mode looks at conferences only",
         CTournament::ModeConferences,
         {},
         {0, 1},
         2,
         "0-7 1-6 2-5 3-4"},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own league, so the names set for one shape cannot leak into the next.
        CLeague* league = AddLeague();
        SetNames(league, c.conferences, c.divisions);
        CTournament* t = AddCompetition(CTournament::KindPlayoffs, c.round, league);
        t->m_iFixturesMode = c.fixturesMode;
        EXPECT_EQ(Text(t->GetRoundPairs(c.round)), QLatin1String(c.pairs)) << c.name;
    }
    CTournament* orphan = AddCompetition(CTournament::KindPlayoffs, 2);
    // No league has this id, so there are no conference or division names to read, and the pairing
    // has to manage without them.
    orphan->m_iLeagueId = 99;
    EXPECT_EQ(Text(orphan->GetRoundPairs(2)), QStringLiteral("0-7 1-6 2-5 3-4")) << "no league: plain table";
    // The group stage is not a knockout round, so it yields an empty list, not a plain table.
    EXPECT_TRUE(orphan->GetRoundPairs(CTournament::RoundGroupStage).isEmpty());
}

TEST_F(CTournamentPairings, AddGameMakesOneGameOfTheCurrentRound)
{
    const QList<CTeam*> clubs = AddClubs(2);
    CTournament* playoffs = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    // An arena of -1 asks for the home club's arena. The next call passes 7 and has to keep it,
    // although its home club has an arena of its own.
    playoffs->AddGame(QDate(2014, 4, 22), clubs[0]->m_iId, clubs[1]->m_iId, -1);
    playoffs->AddGame(QDate(2014, 4, 24), clubs[1]->m_iId, clubs[0]->m_iId, 7);
    playoffs->AddGame(QDate(2014, 4, 24), clubs[1]->m_iId, -1, 7);
    playoffs->AddGame(QDate(2014, 4, 24), 55, clubs[0]->m_iId, 7);
    // Four calls leave two games: -1 as away team and the unknown id 55 as home team are both
    // dropped, and neither uses up a game number, since the second game kept has number 1.
    ASSERT_EQ(playoffs->GetGameCount(), 2) << "an empty slot or an unknown club makes no game";
    const CGame& first = playoffs->m_vGames[0];
    EXPECT_EQ(first.m_iGameNumber, 0);
    EXPECT_EQ(first.m_dDate, QDate(2014, 4, 22));
    EXPECT_EQ(first.m_iHomeTeam, clubs[0]->m_iId);
    EXPECT_EQ(first.m_iAwayTeam, clubs[1]->m_iId);
    EXPECT_EQ(first.m_iArenaId, clubs[0]->m_iArenaId) << "the home club's arena";
    EXPECT_EQ(first.m_iCompetitionRound, CTournament::RoundSemifinals);
    EXPECT_EQ(first.m_iCompetitionId, playoffs->m_iId);
    EXPECT_EQ(first.m_iType, CGame::TypeCompetition);
    EXPECT_EQ(playoffs->m_vGames[1].m_iGameNumber, 1);
    EXPECT_EQ(playoffs->m_vGames[1].m_iArenaId, 7);

    CTournament* relegation = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal);
    relegation->AddGame(QDate(2014, 4, 22), clubs[0]->m_iId, clubs[1]->m_iId, -1);
    CTournament* tournament = AddCompetition(CTournament::KindInterleague, CTournament::RoundFinal);
    tournament->AddGame(QDate(2014, 4, 22), clubs[0]->m_iId, clubs[1]->m_iId, -1);
    // The type follows the kind of competition: only the relegation kind gets its own type here,
    // while playoffs and interleague games share one.
    EXPECT_EQ(relegation->m_vGames[0].m_iType, CGame::TypeRelegation);
    EXPECT_EQ(tournament->m_vGames[0].m_iType, CGame::TypeCompetition);
}

// The first club stays put while the others rotate, the last moving to second place: 0 1 2 3, then
// 0 3 1 2, then 0 2 3 1. Pairing each list from both ends gives 0-3 1-2, then 0-2 3-1, then 0-1
// 2-3. A third turn brings back 0 1 2 3, which is why the participant list must come out
// unchanged.
TEST_F(CTournamentPairings, RoundRobinOfFourClubs)
{
    const QList<int> ids = Ids(AddClubs(4));
    CTournament* t = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal);
    t->m_lParticipants = ids;
    t->GenerateRoundRobinSchedule();
    const auto game = [&](int home, int away)
    { return QStringLiteral("%1-%2").arg(ids[home]).arg(ids[away]); };
    QMap<int, QStringList> expected;
    // Rounds fall on every other day, starting tomorrow: days 1, 3 and 5.
    expected[1] = QStringList{game(0, 3), game(1, 2)};
    expected[3] = QStringList{game(0, 2), game(3, 1)};
    expected[5] = QStringList{game(0, 1), game(2, 3)};
    EXPECT_EQ(GamesByDay(*t), expected);
    EXPECT_EQ(t->m_lParticipants, ids) << "the list ends in its starting order";

    // The games are dropped but the participant list is kept, so the double schedule must repeat
    // the first three rounds before adding its own.
    t->m_vGames.clear();
    t->m_bDoubleRoundRobin = true;
    t->GenerateRoundRobin();
    // The second half replays the first in the same order with home and away swapped: 0-3 on day 1
    // returns as 3-0 on day 7.
    expected[7] = QStringList{game(3, 0), game(2, 1)};
    expected[9] = QStringList{game(2, 0), game(1, 3)};
    expected[11] = QStringList{game(1, 0), game(3, 2)};
    EXPECT_EQ(GamesByDay(*t), expected);
}

TEST_F(CTournamentPairings, AnOddRoundRobinMeetsEveryPairOnceWithOneClubIdle)
{
    for (const int n : {3, 5, 7})
    {
        // Clubs from earlier passes stay in the world; only the ids put into m_lParticipants take
        // part.
        const QList<int> ids = Ids(AddClubs(n));
        CTournament* t = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal);
        t->m_lParticipants = ids;
        t->GenerateRoundRobin();
        QSet<QPair<int, int>> met;
        QMap<QDate, QSet<int>> playing;
        for (const CGame& g : t->m_vGames)
        {
            // Sorting the two ids makes 4-9 and 9-4 the same entry, so a return game would not
            // count as a new pair.
            met.insert({std::min(g.m_iHomeTeam, g.m_iAwayTeam), std::max(g.m_iHomeTeam, g.m_iAwayTeam)});
            EXPECT_FALSE(playing[g.m_dDate].contains(g.m_iHomeTeam)) << n;
            EXPECT_FALSE(playing[g.m_dDate].contains(g.m_iAwayTeam)) << n;
            playing[g.m_dDate] << g.m_iHomeTeam << g.m_iAwayTeam;
        }
        // Five clubs make 5 * 4 / 2 = 10 games. The game count alone would accept a repeated pair
        // that hides a missing one, so the distinct pairs are counted as well.
        EXPECT_EQ(t->m_vGames.size(), n * (n - 1) / 2) << n << " clubs: no pair twice";
        EXPECT_EQ(met.size(), n * (n - 1) / 2) << n << " clubs: every pair";
        EXPECT_EQ(playing.size(), n) << n << " clubs: one round more than an even field";
        QMap<int, int> idle;
        for (const QSet<int>& day : playing)
            for (int id : ids)
                if (!day.contains(id))
                    ++idle[id];
        // A club that never sits out has no entry and reads as 0, so it fails here just like one
        // that sits out twice.
        for (int id : ids)
            EXPECT_EQ(idle.value(id), 1) << n << " clubs: club " << id << " sits out once";
        // With n rounds on days 1, 3, 5 and so on, the last is on day 2n - 1: day 9 for five
        // clubs.
        EXPECT_EQ(playing.lastKey(), QDate(2014, 4, 20).addDays(2 * n - 1));
    }
}

TEST_F(CTournamentPairings, FewerThanTwoClubsPlayNothing)
{
    CTournament* t = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal);
    // Runs with no participants set; the second call below has a single club and the double flag,
    // and the count at the end covers both.
    t->GenerateRoundRobin();
    t->m_lParticipants = {AddClub(10)->m_iId};
    t->m_bDoubleRoundRobin = true;
    t->GenerateRoundRobin();
    EXPECT_EQ(t->GetGameCount(), 0);
}
} // namespace
