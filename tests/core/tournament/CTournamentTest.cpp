#include "core/tournament/CTournament.h"

#include <gtest/gtest.h>

// A team takes part when it is listed or stands in a slot of the start round.
TEST(CTournament, Participants)
{
    CTournament playoffs;
    playoffs.m_iStartRound = CTournament::RoundQuarterfinals;
    playoffs.m_vQuarterfinals = {4, 0, 7, 0, -1, 0, 9, 0, 1, 3, 2, 1, -1, 0, -1, 0};
    playoffs.m_vSemifinals = {5, 0, 6, 0, -1, 0, -1, 0};
    EXPECT_TRUE(playoffs.IsParticipant(7));
    EXPECT_TRUE(playoffs.IsParticipant(2));
    EXPECT_FALSE(playoffs.IsParticipant(3)); // a win counter, not a team
    EXPECT_FALSE(playoffs.IsParticipant(5)); // a later round
    EXPECT_FALSE(playoffs.IsParticipant(-1));
    playoffs.m_lParticipants = {5};
    EXPECT_TRUE(playoffs.IsParticipant(5));
    playoffs.m_iStartRound = 7;
    EXPECT_FALSE(playoffs.IsParticipant(7));
    EXPECT_TRUE(playoffs.IsParticipant(5));
}

// The teams of the current round in slot order; an interleague tournament's
// own list of teams.
TEST(CTournament, RoundTeamsAndBracket)
{
    CTournament playoffs;
    playoffs.m_iCurrentRound = CTournament::RoundSemifinals;
    playoffs.m_vSemifinals = {5, 2, -1, 0, 6, 1, 8, 3};
    EXPECT_EQ(playoffs.GetRoundTeams(), QList<int>({5, 6, 8}));
    EXPECT_EQ(playoffs.GetBracketSlots(CTournament::RoundSemifinals), playoffs.m_vSemifinals);
    EXPECT_EQ(playoffs.GetBracketSlots(CTournament::RoundFinal), QVector<int>(4, -1));
    EXPECT_TRUE(playoffs.GetBracketSlots(5).isEmpty());
    playoffs.m_iCurrentRound = 5;
    EXPECT_TRUE(playoffs.GetRoundTeams().isEmpty());

    CTournament interleague;
    interleague.m_iKind = CTournament::KindInterleague;
    interleague.m_lParticipants = {3, 1, 2};
    EXPECT_EQ(interleague.GetRoundTeams(), QList<int>({3, 1, 2}));
}
