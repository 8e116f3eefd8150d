/*
 * Checks which games GenerateSchedule writes into m_vGames from a competition's slots, series
 * codes and rest days. Tests let Round create the clubs and fill one round's slots, adjust the
 * settings, generate, and compare dates, home sides and arenas. The settings must stand before
 * GenerateSchedule runs, as the games are built from them in that call. The clubs of the latest
 * Round call stay in m_Clubs, where Id turns a slot number into a club id.
 */
#include "core/tournament/CompetitionTestSupport.h"

namespace
{
class CTournamentSchedule : public CompetitionWorld
{
protected:
    // A playoffs whose round holds the given number of clubs in slot order.
    CTournament* Round(uint16_t round, int clubs)
    {
        CTournament* t = AddCompetition(CTournament::KindPlayoffs, round);
        t->m_iFixturesMode = CTournament::ModeCompleteLeague;
        m_Clubs = AddClubs(clubs);
        for (int s = 0; s < clubs; ++s)
            SetSlot(*t, round, s, m_Clubs.at(s)->m_iId);
        return t;
    }

    // Side 0 of a slot takes the club id and side 1 the series wins, which start at 0. A round
    // outside the three cases lands in the round of sixteen.
    static void SetSlot(CTournament& t, uint16_t round, int s, int team)
    {
        switch (round)
        {
        case CTournament::RoundFinal:
            t.SetFinalSlot(s, 0, team);
            t.SetFinalSlot(s, 1, 0);
            break;
        case CTournament::RoundSemifinals:
            t.SetSemifinalSlot(s, 0, team);
            t.SetSemifinalSlot(s, 1, 0);
            break;
        case CTournament::RoundQuarterfinals:
            t.SetQuarterfinalSlot(s, 0, team);
            t.SetQuarterfinalSlot(s, 1, 0);
            break;
        default:
            t.SetRoundOfSixteenSlot(s, 0, team);
            t.SetRoundOfSixteenSlot(s, 1, 0);
        }
    }

    int Id(int slot) const { return m_Clubs.at(slot)->m_iId; }

    QList<CTeam*> m_Clubs;
};

TEST_F(CTournamentSchedule, BestOfSevenQuarterfinalsOpenWithFourGameDays)
{
    m_Date.SetToday(QDate(2014, 4, 21)); // a Monday
    CTournament* t = Round(CTournament::RoundQuarterfinals, 8);
    // Index 1 of the per-round arrays belongs to the quarterfinals, 2 to the semifinals and 3 to
    // the final.
    t->m_aiSeriesLength[1] = CTournament::SeriesBestOfSeven;
    t->m_aiDaysBetweenGames[1] = 2;
    t->m_aiRestBeforeRound[1] = 3;
    t->m_aiFixedArena[1] = 42;
    t->GenerateSchedule();
    ASSERT_EQ(t->m_vGames.size(), 16);
    // Three days of rest lead from 21 to 24 April. Two free days between games then make steps of
    // three: 27 and 30 April, 3 May.
    const QDate days[4] = {QDate(2014, 4, 24), QDate(2014, 4, 27), QDate(2014, 4, 30), QDate(2014, 5, 3)};
    const int pairs[4][2] = {{0, 7}, {1, 6}, {2, 5}, {3, 4}};
    for (int d = 0; d < 4; ++d)
    {
        for (int p = 0; p < 4; ++p)
        {
            // Games are stored day by day, and by pair within a day: day index 1 and pair 2 give
            // game 6.
            const CGame& g = t->m_vGames.at(4 * d + p);
            const bool betterSeedHome = d < 2;
            SCOPED_TRACE(testing::Message() << "game day " << d + 1 << ", pair " << p);
            EXPECT_EQ(g.m_dDate, days[d]);
            EXPECT_EQ(g.m_iHomeTeam, Id(betterSeedHome ? pairs[p][0] : pairs[p][1]));
            EXPECT_EQ(g.m_iAwayTeam, Id(betterSeedHome ? pairs[p][1] : pairs[p][0]));
            EXPECT_EQ(g.m_iArenaId, 42);
            EXPECT_EQ(g.m_iCompetitionRound, CTournament::RoundQuarterfinals);
        }
    }
}

TEST_F(CTournamentSchedule, FirstGameDayByDaysOrWeekdayCode)
{
    struct Case
    {
        const char* name;
        QDate today;
        int rest;
        QDate first;
    };
    // A positive rest counts days from today; zero and negative values name a weekday, 0 for
    // Sunday, -1 for Monday, -5 for Friday. The Friday code skips today, while code 0 accepts a
    // Sunday that is today.
    const Case cases[] = {
        {"three days ahead", QDate(2014, 4, 21), 3, QDate(2014, 4, 24)},
        {"Friday code on a Friday: a week later", QDate(2014, 4, 25), -5, QDate(2014, 5, 2)},
        {"Friday code on a Monday: that Friday", QDate(2014, 4, 21), -5, QDate(2014, 4, 25)},
        {"Monday code on a Sunday: the next day", QDate(2014, 4, 20), -1, QDate(2014, 4, 21)},
        {"code 0 on a Sunday: that Sunday", QDate(2014, 4, 20), 0, QDate(2014, 4, 20)},
        {"code 0 on a Wednesday: the coming Sunday", QDate(2014, 4, 23), 0, QDate(2014, 4, 27)},
    };
    for (const Case& c : cases)
    {
        m_Date.SetToday(c.today);
        CTournament* t = Round(CTournament::RoundFinal, 2);
        t->m_aiSeriesLength[3] = CTournament::SeriesSingleGame;
        t->m_aiRestBeforeRound[3] = c.rest;
        t->GenerateSchedule();
        ASSERT_EQ(t->m_vGames.size(), 1) << c.name;
        EXPECT_EQ(t->m_vGames.first().m_dDate, c.first) << c.name;
        EXPECT_EQ(t->m_vGames.first().m_iArenaId, m_Clubs.at(0)->m_iArenaId) << c.name << ": home arena";
    }
}

TEST_F(CTournamentSchedule, BestOfFiveSemifinalsAndEmptyRounds)
{
    CTournament* t = Round(CTournament::RoundSemifinals, 4);
    t->m_aiSeriesLength[2] = CTournament::SeriesBestOfFive;
    t->m_aiDaysBetweenGames[2] = 1;
    t->m_aiRestBeforeRound[2] = 1;
    t->GenerateSchedule();
    // Two pairs over three game days. The fixture's today is 20 April, so one day of rest gives
    // the 21st, and one free day between games puts the next ones on the 23rd and 25th.
    ASSERT_EQ(t->m_vGames.size(), 6);
    const QDate d = QDate(2014, 4, 21);
    EXPECT_EQ(t->m_vGames.at(0).m_dDate, d);
    EXPECT_EQ(t->m_vGames.at(2).m_dDate, d.addDays(2));
    EXPECT_EQ(t->m_vGames.at(4).m_dDate, d.addDays(4));
    EXPECT_EQ(t->m_vGames.at(2).m_iHomeTeam, Id(0));
    EXPECT_EQ(t->m_vGames.at(4).m_iHomeTeam, Id(3)) << "the third game at the lower seed";

    CTournament* empty = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundQuarterfinals);
    empty->GenerateSchedule();
    EXPECT_TRUE(empty->m_vGames.isEmpty()) << "a round of empty slots has no games";
    CTournament* unknown = Round(CTournament::RoundFinal, 2);
    unknown->m_aiSeriesLength[3] = 7;
    unknown->GenerateSchedule();
    EXPECT_TRUE(unknown->m_vGames.isEmpty()) << "an unknown series code schedules nothing";
}

TEST_F(CTournamentSchedule, ARelegationRoundRobinHasNoKnockoutGames)
{
    // Round fills both final slots while this is still a playoffs. The kind changes afterwards, so
    // a knockout game would show up as a seventh one.
    CTournament* t = Round(CTournament::RoundFinal, 2);
    t->m_iKind = CTournament::KindRelegation;
    t->m_bRoundRobin = true;
    t->m_lParticipants = Ids(AddClubs(4));
    t->GenerateSchedule();
    EXPECT_EQ(t->m_vGames.size(), 6) << "the round robin of four, nothing for the final's slots";
    for (const CGame& g : t->m_vGames)
        EXPECT_EQ(g.m_iType, CGame::TypeRelegation);
}
} // namespace
