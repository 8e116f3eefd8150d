/*
 * Checks which clubs GetRoundTeams returns: those in the slots of the current round, or
 * m_lParticipants for an interleague tournament, even when its slots are filled.
 */
#include "core/tournament/CTournament.h"

#include <gtest/gtest.h>

// The clubs of the current round in slot order; an interleague tournament's
// own list of clubs.
TEST(CTournamentRoundTeams, CurrentRoundOrParticipants)
{
    CTournament playoffs;
    playoffs.m_iCurrentRound = CTournament::RoundSemifinals;
    // Ids stand at the even entries and -1 is an empty slot, so 5, 6 and 8 remain.
    playoffs.m_vSemifinals = {5, 2, -1, 0, 6, 1, 8, 3};
    playoffs.m_vFinal = {9, 0, 7, 0};
    EXPECT_EQ(playoffs.GetRoundTeams(), QList<int>({5, 6, 8}));
    playoffs.m_iCurrentRound = CTournament::RoundFinal;
    EXPECT_EQ(playoffs.GetRoundTeams(), QList<int>({9, 7}));
    playoffs.m_iCurrentRound = 5;
    EXPECT_TRUE(playoffs.GetRoundTeams().isEmpty());

    CTournament interleague;
    interleague.m_iKind = CTournament::KindInterleague;
    interleague.m_lParticipants = {3, 1, 2};
    interleague.m_vSemifinals = {5, 0, 6, 0, -1, 0, -1, 0};
    EXPECT_EQ(interleague.GetRoundTeams(), QList<int>({3, 1, 2}));
}
