/*
 * Builds competitions, a schedule, standings and drafts around the fixture's league and checks
 * what the league reports about them. Competitions and drafts are found by searching shared lists,
 * so many tests add near misses that differ from the wanted record in one field. The others cover
 * dates, ticket prices, the end of the season's competitions and the expected value of draft
 * picks, including what comes back for an empty schedule or a position outside it. Several results
 * depend on the current date, which the fixture starts at 15 August 2013.
 */
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "support/ClubTest.h"

#include <algorithm>

namespace
{
// Adds builders for the records that the league's queries search for. A new tournament counts as
// active and not removed until a test says otherwise.
class CLeagueQueries : public ClubTest
{
protected:
    // The league is given as a plain id; the tests pass 9 for a league other than the fixture's.
    CTournament* Competition(uint16_t kind, int league)
    {
        CTournament* t = m_World.AddTournament();
        t->m_iKind = kind;
        t->m_iLeagueId = league;
        return t;
    }
    // A finished final: the first slot's team has won the series.
    static void Decide(CTournament* t)
    {
        // Slots 0 and 2 hold the two teams and slot 1 the first team's wins. The series length is
        // the number of wins needed, and index 3 is the fourth round, so equal numbers mean the
        // series is decided.
        t->m_vFinal[0] = 3;
        t->m_vFinal[1] = t->m_aiSeriesLength[3];
        t->m_vFinal[2] = 4;
    }
    CDraft* Draft()
    {
        auto* d = new CDraft();
        // The id is what the global list returns on append. The draft has to be in that list
        // anyway, since GetExpansionDraft is given no draft and must find it there.
        d->m_iId = g_Drafts.append(d);
        return d;
    }
};

TEST_F(CLeagueQueries, CompetitionFinders)
{
    const int id = m_pLeague->GetId();
    // The removed playoffs and the pre-playoffs are added ahead of the real ones, so a finder that
    // took the first match by kind would return the wrong tournament.
    CTournament* removed = Competition(CTournament::KindPlayoffs, id);
    removed->m_bRemoved = true;
    CTournament* pre = Competition(CTournament::KindPlayoffs, id);
    pre->m_bPrePlayoffs = true;
    CTournament* playoffs = Competition(CTournament::KindPlayoffs, id);
    CTournament* own = Competition(CTournament::KindRelegation, id);
    CTournament* preRelegation = Competition(CTournament::KindRelegation, id);
    preRelegation->m_bQualifyingStage = true;
    preRelegation->m_bActive = false; // the pre-relegation is found whatever its state
    CTournament* up = Competition(CTournament::KindRelegation, 9);
    // The relegation belongs to league 9 and names this league only as the other one, which sets
    // it apart from the league's own relegation.
    up->m_iOtherLeagueId = id;
    CTournament* interleague = Competition(CTournament::KindInterleague, 9);
    interleague->m_lMemberLeagues = {id};

    EXPECT_EQ(m_pLeague->GetPlayoffs(false), playoffs);
    EXPECT_EQ(m_pLeague->GetPlayoffs(true), pre) << "the pre-playoffs, not the playoffs";
    EXPECT_EQ(m_pLeague->GetOwnRelegation(), own);
    EXPECT_EQ(m_pLeague->GetPreRelegation(), preRelegation);
    EXPECT_EQ(m_pLeague->GetRelegationUp(), up);
    EXPECT_EQ(m_pLeague->GetInterleagueTournament(), interleague);
    up->m_bActive = false;
    interleague->m_bRemoved = true;
    EXPECT_EQ(m_pLeague->GetRelegationUp(), nullptr);
    EXPECT_EQ(m_pLeague->GetInterleagueTournament(), nullptr);
}

TEST_F(CLeagueQueries, SeasonDates)
{
    // Without games the first date lies far in the future and the last far in the past, so the
    // length comes out negative. Callers must expect that for an empty schedule.
    EXPECT_EQ(m_pLeague->GetFirstGameDate(), QDate(2999, 1, 1));
    EXPECT_EQ(m_pLeague->GetLastGameDate(), QDate(1900, 1, 1));
    EXPECT_LT(m_pLeague->GetSeasonLengthDays(), 0) << "an empty schedule";

    for (int i = 0; i < 3; ++i)
        m_pLeague->AddGame();
    // The arguments run position, day, month, year. The games are out of date order on purpose:
    // the season starts with game 1 on 1 October and ends with game 2 on 5 April, 186 days later.
    m_pLeague->SetGameDate(0, 10, 10, 2013);
    m_pLeague->SetGameDate(1, 1, 10, 2013);
    m_pLeague->SetGameDate(2, 5, 4, 2014);
    m_pLeague->SetGameDate(7, 1, 1, 2000); // outside the schedule: nothing happens
    EXPECT_EQ(m_pLeague->GetSeasonLengthDays(), QDate(2013, 10, 1).daysTo(QDate(2014, 4, 5)));
    // Counted from today, 15 August: 233 days to the last game, less one, gives 232.
    EXPECT_EQ(m_pLeague->GetDaysLeftInSeason(), QDate(2013, 8, 15).daysTo(QDate(2014, 4, 5)) - 1);
    EXPECT_EQ(m_pLeague->GetLastPlayDate(), QDate(2014, 4, 5)) << "no playoffs";

    // Four best-of-seven rounds with 3 days' rest and 2 days between games: 94 days.
    CTournament* playoffs = Competition(CTournament::KindPlayoffs, m_pLeague->GetId());
    playoffs->m_dStartDate = QDate(2014, 4, 10);
    for (uint16_t& length : playoffs->m_aiSeriesLength)
        length = 4;
    EXPECT_EQ(playoffs->GetLengthInDays(), 94);
    // Playoffs that start on 10 April and last 94 days move the last play date to 13 July, well
    // past the last scheduled game.
    EXPECT_EQ(m_pLeague->GetLastPlayDate(), QDate(2014, 4, 10).addDays(94));

    struct Phase
    {
        uint16_t phase;
        const char* text;
    } const phases[] = {{0, "Regular Season"}, {1, "Playoffs"}, {2, "Offseason"}, {3, "Preseason"}, {4, ""}};
    for (const Phase& p : phases)
    {
        // Phase 4 is past the last known one and must give an empty text.
        m_pLeague->m_iSeasonPhase = p.phase;
        EXPECT_EQ(m_pLeague->GetSeasonPhaseText(), QLatin1String(p.text)) << p.phase;
    }
}

TEST_F(CLeagueQueries, ScheduleGamesByPosition)
{
    m_pLeague->AddGame();
    m_pLeague->SetGameHomeTeam(0, 4);
    m_pLeague->SetGameAwayTeam(0, 7);
    m_pLeague->SetGameArena(0, 2);
    m_pLeague->SetGameDate(0, 15, 8, 2013);
    EXPECT_EQ(m_pLeague->GetGameHomeTeam(0), 4);
    EXPECT_EQ(m_pLeague->GetGameAwayTeam(0), 7);
    EXPECT_EQ(m_pLeague->GetGame(0)->m_iArenaId, 2);
    EXPECT_TRUE(m_pLeague->IsGameToday(0));
    EXPECT_TRUE(m_pLeague->IsGameOnDate(0, QDate(2013, 8, 15)));
    EXPECT_FALSE(m_pLeague->IsGamePlayed(0));
    // The schedule holds one game, so positions 1, -1 and 3 lie outside it: a team query answers
    // -1 and the yes-or-no queries answer false.
    EXPECT_EQ(m_pLeague->GetGameHomeTeam(1), -1);
    EXPECT_FALSE(m_pLeague->IsGameToday(-1));
    EXPECT_FALSE(m_pLeague->IsGamePlayed(3));
}

TEST_F(CLeagueQueries, AverageTicketPriceOfPricedGames)
{
    // Appends straight to the schedule so that each game carries just the two fields the average
    // looks at.
    const auto game = [this](bool played, uint16_t price)
    {
        CGame& g = m_pLeague->m_vSchedule.emplace_back();
        g.m_bPlayed = played;
        g.m_iTicketPrice = price;
    };
    m_pLeague->m_iAverageTicketPrice = 40;
    game(true, 0); // played before the game was loaded: its price is not known
    game(false, 0);
    m_pLeague->ComputeAverageTicketPrice();
    EXPECT_EQ(m_pLeague->m_iAverageTicketPrice, 40) << "no priced game leaves the average";
    game(true, 30);
    game(true, 45);
    game(false, 99);
    m_pLeague->ComputeAverageTicketPrice();
    // Only the played games at 30 and 45 count: 75 / 2 is 37.5, cut to 37. Counting the played
    // game without a price would give 25.
    EXPECT_EQ(m_pLeague->m_iAverageTicketPrice, 37);
}

TEST_F(CLeagueQueries, CompetitionsAreFinishedWhenDecided)
{
    const int id = m_pLeague->GetId();
    // A league without any competition has nothing left to wait for.
    EXPECT_TRUE(m_pLeague->AreCompetitionsFinished());

    CTournament* playoffs = Competition(CTournament::KindPlayoffs, id);
    EXPECT_FALSE(m_pLeague->AreCompetitionsFinished()) << "no winner yet";
    Decide(playoffs);
    EXPECT_TRUE(m_pLeague->AreCompetitionsFinished());

    // A tournament that takes this league's champion concerns it too.
    CTournament* tournament = Competition(CTournament::KindInterleague, 9);
    // The link is by competition, not by league: the tournament lists the id of this league's
    // playoffs among its members.
    tournament->m_lMemberCompetitions = {playoffs->GetId()};
    EXPECT_FALSE(m_pLeague->AreCompetitionsFinished());
    tournament->m_bRemoved = true;
    EXPECT_TRUE(m_pLeague->AreCompetitionsFinished()) << "switched off, it never starts";
    Competition(CTournament::KindPlayoffs, 9); // another league's
    EXPECT_TRUE(m_pLeague->AreCompetitionsFinished());

    // A round robin ends with its last game, or, without games, at its end date.
    CTournament* relegation = Competition(CTournament::KindRelegation, 9);
    relegation->m_iOtherLeagueId = id;
    relegation->m_bRoundRobin = true;
    relegation->m_iFirstRoundTeams = 4; // 12 days
    relegation->m_dStartDate = QDate(2013, 8, 10);
    EXPECT_FALSE(m_pLeague->AreCompetitionsFinished());
    // Twelve days from 10 August is 22 August, and the end date itself already counts as finished.
    m_Date.SetToday(QDate(2013, 8, 22));
    EXPECT_TRUE(m_pLeague->AreCompetitionsFinished());
    // Once there are games, the date no longer decides; both are unplayed, so the relegation is
    // open again.
    relegation->m_vGames.resize(2);
    EXPECT_FALSE(m_pLeague->AreCompetitionsFinished());
    // The first game stays unplayed, which shows that only the last one is asked.
    relegation->m_vGames.last().m_bPlayed = true;
    EXPECT_TRUE(m_pLeague->AreCompetitionsFinished());
    // The teams that Decide put in the final. The pairing skips the wins stored between them, and
    // a third place in the pairing does not exist.
    EXPECT_EQ(playoffs->GetPairing(0, 0), 3);
    EXPECT_EQ(playoffs->GetPairing(0, 1), 4);
    EXPECT_EQ(playoffs->GetPairing(0, 2), -1);
}

TEST_F(CLeagueQueries, ExpectedPickValues)
{
    // Thirty clubs, each with one player of a known age and potential; the
    // fixture's club is the thirtieth.
    QList<CTeam*> clubs;
    for (int i = 0; i < 29; ++i)
        clubs.append(m_World.AddTeam(m_pLeague));
    clubs.append(m_pTeam);
    for (int i = 0; i < clubs.size(); ++i)
    {
        clubs[i]->m_currentSeason.m_iPoints = static_cast<uint16_t>(100 - i); // club i ends in place i + 1
        // Veterans, rated by their plain ratings: every attribute at one level,
        // whose ranking score and potential rise together.
        CPlayer* p = m_World.AddPlayer();
        // Spreads the levels from 1 for club 0 to 20 for club 29. Integer division gives some
        // neighbours the same level, for example clubs 0 and 1, so equal values occur in the list.
        const uint16_t level = static_cast<uint16_t>(1 + i * 19 / 29);
        std::fill(std::begin(p->m_aAttributes), std::end(p->m_aAttributes), level);
        p->m_dBirthDate = QDate(1970 - i % 3, 1, 1);
        p->m_dPotential = 3.0 + level * 0.1;
        p->SetTeamId(clubs[i]->m_iId);
    }
    m_World.AddPlayer()->m_dPotential = 9.9; // a free agent is no prospect of the league
    CDraft* draft = Draft();
    // Two rounds of 30 clubs make 60 picks, but only 30 players belong to the league, so the list
    // ends at 30 values.
    draft->m_usRounds = 2;

    m_pLeague->BuildPickValues(draft);
    ASSERT_EQ(draft->m_lstPickValues.size(), 30);
    // Walking backwards in rising order means that the list itself falls from best to worst; equal
    // values are allowed.
    EXPECT_TRUE(std::is_sorted(draft->m_lstPickValues.rbegin(), draft->m_lstPickValues.rend()))
        << "the best prospect goes first";

    // Round 2 of 30 clubs: the leader picks 60th, the last club 31st; the list
    // of 30 values has no such picks.
    EXPECT_EQ(m_pLeague->GetPickValue(2, clubs[0], draft), 0.0);
    EXPECT_EQ(m_pLeague->GetPickValue(1, clubs[29], draft), draft->m_lstPickValues.first());
    EXPECT_EQ(m_pLeague->GetPickValue(1, clubs[0], draft), draft->m_lstPickValues.last());
    // The test sets only points, so this place comes from the league's own ranking.
    EXPECT_EQ(clubs[0]->m_currentSeason.m_iStandingPosition, 1);
    // Rounds count from 1; round 0 and a missing club are both worth nothing.
    EXPECT_EQ(m_pLeague->GetPickValue(0, clubs[0], draft), 0.0);
    EXPECT_EQ(m_pLeague->GetPickValue(1, nullptr, draft), 0.0);

    // Pick n reads value n - 1. In round 2 the leader in place 1 picks 30 + 30 = 60th and reads
    // index 59; the club in place 30 picks 30 + 1 = 31st and reads index 30.
    draft->m_lstPickValues = QList<double>(60, 1.0);
    draft->m_lstPickValues[59] = 2.5;
    draft->m_lstPickValues[30] = 7.5;
    EXPECT_EQ(m_pLeague->GetPickValue(2, clubs[0], draft), 2.5);
    EXPECT_EQ(m_pLeague->GetPickValue(2, clubs[29], draft), 7.5);
}

TEST_F(CLeagueQueries, PickValuesComeFromTheYoungestPlayers)
{
    m_World.AddTeam(m_pLeague); // two clubs, one round: two picks
    struct Prospect
    {
        int birthYear;
        uint16_t level;
        double potential;
    } const prospects[] = {{1983, 18, 9.0}, {1993, 8, 3.0}, {1992, 12, 5.0}};
    for (const Prospect& pr : prospects)
    {
        CPlayer* p = m_World.AddPlayer();
        std::fill(std::begin(p->m_aAttributes), std::end(p->m_aAttributes), pr.level);
        // Must follow the fill, which would overwrite it with the common level.
        p->m_aAttributes[CPlayer::AttrAging] = 1; // rated by his ratings, not his potentials
        p->m_dBirthDate = QDate(pr.birthYear, 1, 1);
        p->m_dPotential = pr.potential;
        p->SetTeamId(m_pTeam->m_iId);
    }
    CDraft* draft = Draft();
    m_pLeague->BuildPickValues(draft);
    // Age chooses who is in the list and potential orders it. By potential alone the player of
    // 1983 would lead with 9.0.
    EXPECT_EQ(draft->m_lstPickValues, (QList<double>{5.0, 3.0})) << "the veteran is no prospect";
}

TEST_F(CLeagueQueries, ExpansionDraftOfThisYear)
{
    // Each of the first two drafts misses one condition: this one is no expansion draft, the next
    // is a year old. Neither may be found.
    CDraft* amateur = Draft();
    amateur->m_iExpansionLeagueId = m_pLeague->GetId();
    amateur->m_usYear = 2013;
    CDraft* past = Draft();
    past->m_bExpansionDraft = true;
    past->m_iExpansionLeagueId = m_pLeague->GetId();
    past->m_usYear = 2012;
    EXPECT_EQ(m_pLeague->GetExpansionDraft(), nullptr);
    CDraft* expansion = Draft();
    expansion->m_bExpansionDraft = true;
    expansion->m_iExpansionLeagueId = m_pLeague->GetId();
    expansion->m_usYear = 2013;
    EXPECT_EQ(m_pLeague->GetExpansionDraft(), expansion);
}
} // namespace
