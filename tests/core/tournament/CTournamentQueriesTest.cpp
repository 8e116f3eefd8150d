/*
 * Checks the questions a competition answers from its own record: who won, how far a club came,
 * how long it lasts, who belongs to it and which game is on today. Most tests fill a bare
 * CTournament by hand, since the answers need no league; the last two use the world for lookups by
 * id and for today's date. Two numberings meet here: round codes run from 0 for the final up to 3,
 * while the per-round arrays run in playing order, with the final at index 3. An empty or unknown
 * result is -1, or null for a game.
 */
#include "core/tournament/CompetitionTestSupport.h"

namespace
{
class CTournamentQueries : public CompetitionWorld
{
};

TEST_F(CTournamentQueries, WinnerOfTheFinal)
{
    struct Case
    {
        const char* name;
        uint16_t seriesLength;
        int firstWins, secondWins;
        int winner, loser;
    };
    // The series code is the number of wins needed, so code 3 is decided at 3-1 and still open at
    // 2-2. Code 0 means the round is not played, and its 0-0 must not pass for a win although zero
    // wins are reached.
    const Case cases[] = {
        {"first slot took the series", 3, 3, 1, 10, 20},
        {"second slot took the series", 4, 2, 4, 20, 10},
        {"level and undecided", 3, 2, 2, -1, -1},
        {"a final that is not played", 0, 0, 0, -1, -1},
    };
    for (const Case& c : cases)
    {
        CTournament t;
        t.m_aiSeriesLength[3] = c.seriesLength;
        t.m_vFinal = {10, c.firstWins, 20, c.secondWins};
        EXPECT_EQ(t.GetWinnerId(false), c.winner) << c.name;
        // The flag asks for the loser, which is -1 as well while there is no winner.
        EXPECT_EQ(t.GetWinnerId(true), c.loser) << c.name;
    }
    CTournament fresh;
    EXPECT_EQ(fresh.GetWinnerId(false), -1) << "empty slots of a new record";
}

TEST_F(CTournamentQueries, FirstRoundSizeAndBestRoundReached)
{
    CTournament t;
    // The size doubles with each code, 2 << round; with the flag set, the call returns half of it,
    // the number of pairs.
    const int clubs[] = {2, 4, 8, 16};
    for (uint16_t round = 0; round <= 3; ++round)
    {
        t.SetRounds(round);
        EXPECT_EQ(t.GetFirstRoundSize(false), clubs[round]) << round;
        EXPECT_EQ(t.GetFirstRoundSize(true), clubs[round] / 2) << round;
    }
    t.SetRounds(7);
    EXPECT_EQ(t.GetFirstRoundSize(false), 16) << "another code counts as the round of sixteen";

    // Club 5 lost in the quarterfinals, club 6 reached the final, 7 only the
    // round of sixteen.
    t.SetRoundOfSixteenSlot(3, 0, 7);
    t.SetRoundOfSixteenSlot(4, 0, 5);
    t.SetQuarterfinalSlot(1, 0, 5);
    t.SetQuarterfinalSlot(2, 0, 6);
    t.SetSemifinalSlot(0, 0, 6);
    t.SetFinalSlot(1, 0, 6);
    // The result is the round code plus one, so smaller is better: 1 for the final, 3 for the
    // quarterfinals, 4 for the round of sixteen. Club 5 stands in two rounds and gets the later
    // one.
    EXPECT_EQ(t.GetBestRoundReached(5), 3);
    EXPECT_EQ(t.GetBestRoundReached(6), 1);
    EXPECT_EQ(t.GetBestRoundReached(7), 4);
    EXPECT_EQ(t.GetBestRoundReached(8), -1);
    EXPECT_EQ(t.GetBestRoundReached(-1), -1) << "empty slots are no club";
}

TEST_F(CTournamentQueries, SlotAccessorsStayInsideTheirRound)
{
    CTournament t;
    t.SetSemifinalSlot(3, 1, 2);
    EXPECT_EQ(t.GetSemifinalSlot(3, 1), 2);
    // Slot 3, field 1 is cell 2 * 3 + 1 = 7, the last of the eight.
    EXPECT_EQ(t.m_vSemifinals.at(7), 2);
    t.SetSemifinalSlot(4, 0, 9);
    t.SetFinalSlot(-1, 0, 9);
    // Field 2 of slot 0 would be cell 2, which exists but is the club of slot 1. The field must
    // therefore be checked by itself, not just the resulting cell.
    t.SetFinalSlot(0, 2, 9);
    EXPECT_EQ(t.m_vSemifinals.size(), 8);
    // Writes outside the round are dropped without growing the vector. In a new record the win
    // counters are -1 too, not 0.
    EXPECT_EQ(t.m_vFinal, QVector<int>(4, -1));
    EXPECT_EQ(t.GetSemifinalSlot(4, 0), -1);
    EXPECT_EQ(t.GetFinalSlot(0, 2), -1);
}

// A weekday is given as its negative number, from -1 for Monday to -7 for Sunday. The answer then
// lies between 1 and 7, so the same weekday means next week. Code 0 also stands for Sunday, but
// gives 0 when the date is one.
TEST_F(CTournamentQueries, DaysUntilAWeekday)
{
    struct Case
    {
        const char* name;
        QDate date;
        int code;
        int days;
    };
    const Case cases[] = {
        {"Sunday from a Monday", QDate(2014, 4, 21), 0, 6},
        {"code 0 on a Sunday is today", QDate(2014, 4, 20), 0, 0},
        {"Friday from a Tuesday", QDate(2014, 4, 22), -5, 3},
        {"Tuesday from a Friday", QDate(2014, 4, 25), -2, 4},
        {"the same weekday is a week away", QDate(2014, 4, 23), -3, 7},
        {"Sunday by its own code from a Sunday", QDate(2014, 4, 20), -7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTournament::DaysUntilWeekday(c.date, c.code), c.days) << c.name;
}

TEST_F(CTournamentQueries, LengthInDays)
{
    struct Case
    {
        const char* name;
        uint16_t codes[4];
        int rest[4];
        bool twoLegs[4];
        int days;
    };
    // The expected days are 6 plus, for each round played, its rest and 3 * games - 2: a day per
    // game and two days between games. Code c stands for up to 2c - 1 games, so a best of seven
    // takes 19 + 3 = 22 days and four of them 88 + 6 = 94. A negative rest is a weekday code and
    // counts as 7 days, which turns 58 into 62. A round with code 0 adds nothing, not even its
    // rest. Two legs replace the series length: 2 games, not the 5 of code 3.
    const Case cases[] = {
        {"four best-of-seven rounds", {4, 4, 4, 4}, {3, 3, 3, 3}, {}, 94},
        {"seven, five, three and one game", {4, 3, 2, 1}, {3, 3, 3, 3}, {}, 58},
        {"a weekday code waits a week", {4, 3, 2, 1}, {-2, 3, 3, 3}, {}, 62},
        {"no rest before a round", {4, 3, 2, 1}, {3, 0, 3, 3}, {}, 55},
        {"no round played", {0, 0, 0, 0}, {3, 3, 3, 3}, {}, 6},
        {"two legs are two games", {0, 0, 3, 0}, {3, 3, 3, 3}, {false, false, true, false}, 6 + 2 + 2 + 3},
    };
    for (const Case& c : cases)
    {
        CTournament t;
        for (int r = 0; r < 4; ++r)
        {
            t.m_aiSeriesLength[r] = c.codes[r];
            t.m_aiRestBeforeRound[r] = c.rest[r];
            t.m_abTwoLegs[r] = c.twoLegs[r];
        }
        EXPECT_EQ(t.GetLengthInDays(), c.days) << c.name;
    }
}

TEST_F(CTournamentQueries, LengthOfARoundRobin)
{
    struct Case
    {
        const char* name;
        uint16_t clubs;
        bool twice;
        int days;
    };
    // Each round takes two days on top of the same 6: six clubs play 5 rounds, so 6 + 10 = 16, and
    // twice that many rounds give 26. Zero or one club has no rounds; a plain clubs - 1 would go
    // negative for none.
    const Case cases[] = {
        {"six clubs", 6, false, 16},
        {"six clubs home and away", 6, true, 26},
        // With an odd number every club sits out once: one round more.
        {"five clubs", 5, false, 16},
        {"one club plays nothing", 1, false, 6},
        {"no clubs", 0, false, 6},
    };
    for (const Case& c : cases)
    {
        CTournament t;
        t.m_bRoundRobin = true;
        t.m_bDoubleRoundRobin = c.twice;
        t.m_iFirstRoundTeams = c.clubs;
        EXPECT_EQ(t.GetLengthInDays(), c.days) << c.name;
    }
}

TEST_F(CTournamentQueries, MembershipOfClubsAndLeagues)
{
    CTournament* playoffs = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundQuarterfinals);
    // Slot 6 is in the start round and the semifinal slot is not, so the two clubs differ only in
    // the round they stand in.
    playoffs->SetQuarterfinalSlot(6, 0, 14);
    playoffs->SetSemifinalSlot(0, 0, 15);
    EXPECT_TRUE(playoffs->IsParticipant(14)) << "a start-round club with no participant list";
    EXPECT_FALSE(playoffs->IsParticipant(15)) << "only the start round counts";
    playoffs->m_lParticipants = {15};
    EXPECT_TRUE(playoffs->IsParticipant(15));
    // Other quarterfinal slots are still empty and hold -1, which must not match as a club.
    EXPECT_FALSE(playoffs->IsParticipant(-1));
    // With a start round that does not exist no slots are looked at, so only the participant list
    // still counts. GetFirstRoundSize, in contrast, falls back to sixteen.
    playoffs->SetRounds(12);
    EXPECT_FALSE(playoffs->IsParticipant(14));
    EXPECT_TRUE(playoffs->IsParticipant(15));

    CLeague* other = AddLeague();
    CTournament* tournament =
        AddCompetition(CTournament::KindInterleague, CTournament::RoundSemifinals, other);
    // The id 77 belongs to no competition and has to be passed over without spoiling the match
    // through the first one.
    tournament->m_lMemberCompetitions = {playoffs->m_iId, 77};
    EXPECT_TRUE(tournament->IncludesLeague(m_pLeague->m_iId)) << "through a member competition";
    EXPECT_FALSE(tournament->IncludesLeague(other->m_iId)) << "its own league is not a member";
    tournament->m_lMemberLeagues = {other->m_iId};
    EXPECT_TRUE(tournament->IncludesLeague(other->m_iId));
    // A new record has no members, so the id that stands for no league must not be found in it.
    EXPECT_FALSE(CTournament().IncludesLeague(-1));
}

TEST_F(CTournamentQueries, TodaysGameOfAClub)
{
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal);
    // Sized once before any pointer is taken, since the checks compare addresses inside this
    // vector and a later resize could move the games.
    t->m_vGames.resize(3);
    t->m_vGames[0].m_dDate = QDate(2014, 4, 20);
    t->m_vGames[0].m_iHomeTeam = 1;
    t->m_vGames[0].m_iAwayTeam = 2;
    t->m_vGames[0].m_bPlayed = true;
    t->m_vGames[1].m_dDate = QDate(2014, 4, 21);
    t->m_vGames[1].m_iHomeTeam = 2;
    t->m_vGames[1].m_iAwayTeam = 1;
    t->m_vGames[2].m_dDate = QDate(2014, 4, 20);
    t->m_vGames[2].m_iHomeTeam = 3;
    t->m_vGames[2].m_iAwayTeam = 2;
    // Club 2 has two games dated today. The first is already played, so the third is returned, and
    // there the club is the away side.
    EXPECT_EQ(t->GetTodaysGameOfTeam(2), &t->m_vGames[2]);
    EXPECT_EQ(t->GetTodaysGameOfTeam(1), nullptr) << "played today, next game tomorrow";
    EXPECT_EQ(t->GetGame(2), &t->m_vGames[2]);
    // The index equals the number of games, the first one past the end.
    EXPECT_EQ(t->GetGame(3), nullptr);
}
} // namespace
