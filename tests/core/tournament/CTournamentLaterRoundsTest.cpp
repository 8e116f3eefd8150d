#include "core/tournament/CompetitionTestSupport.h"
#include "support/LogCapture.h"

namespace
{
class CTournamentLaterRounds : public CompetitionWorld
{
protected:
    CTournament* Playoffs(uint16_t fixturesMode)
    {
        CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundOfSixteen);
        t->m_iFixturesMode = fixturesMode;
        return t;
    }

    // Puts the clubs into the round's slots in order; in every pair of the
    // round's pairing table the slot named in `winners` (or the first slot when
    // none is named) gets the wins.
    static void Decide(CTournament& t, uint16_t round, const QList<CTeam*>& clubs,
                       const QSet<int>& winners = {})
    {
        for (int s = 0; s < clubs.size(); ++s)
            Set(t, round, s, clubs[s] ? clubs[s]->m_iId : -1, 0);
        for (const auto& [x, y] : t.GetRoundPairs(round))
        {
            const int winner = winners.contains(y) ? y : x;
            Set(t, round, winner, Team(t, round, winner), 4);
            Set(t, round, winner == x ? y : x, Team(t, round, winner == x ? y : x), 1);
        }
    }

    static void Set(CTournament& t, uint16_t round, int slot, int team, int wins)
    {
        switch (round)
        {
        case CTournament::RoundOfSixteen:
            t.SetRoundOfSixteenSlot(slot, 0, team);
            t.SetRoundOfSixteenSlot(slot, 1, wins);
            break;
        case CTournament::RoundQuarterfinals:
            t.SetQuarterfinalSlot(slot, 0, team);
            t.SetQuarterfinalSlot(slot, 1, wins);
            break;
        case CTournament::RoundSemifinals:
            t.SetSemifinalSlot(slot, 0, team);
            t.SetSemifinalSlot(slot, 1, wins);
            break;
        default:
            break;
        }
    }

    static int Team(const CTournament& t, uint16_t round, int slot)
    {
        return SlotTeams(t, round).value(slot, -1);
    }

    void Advance(CTournament& t)
    {
        t.SetCurrentRound(t.GetCurrentRound() - 1);
        t.CalculateParticipants();
    }
};

TEST_F(CTournamentLaterRounds, WholeLeagueKeepsTheBracketOrSeedsAgain)
{
    const QList<CTeam*> clubs = AddClubs(16);
    // Slot i holds the club in place 15 - i, so every winner differs from its
    // seed and the league order is the reverse of the slots.
    QList<CTeam*> bracket;
    for (int i = 15; i >= 0; --i)
        bracket << clubs[i];
    CTournament* t = Playoffs(CTournament::ModeCompleteLeague);
    t->m_bKeepBracket = true;
    Decide(*t, CTournament::RoundOfSixteen, bracket);
    Advance(*t);
    QList<int> kept;
    for (int i = 0; i < 8; ++i)
        kept << bracket[i]->m_iId; // W(i, 15 - i) is slot i's club
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundQuarterfinals), kept);

    t->m_bKeepBracket = false;
    t->SetCurrentRound(CTournament::RoundOfSixteen);
    Advance(*t);
    QList<int> seeded = kept;
    std::sort(seeded.begin(), seeded.end()); // ids follow the league order
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundQuarterfinals), seeded);
}

TEST_F(CTournamentLaterRounds, ALevelTwoLegTieGoesToTheSecondSlot)
{
    const QList<CTeam*> clubs = AddClubs(4);
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    t->m_iFixturesMode = CTournament::ModeCompleteLeague;
    // Pairs 0-3 and 1-2, every counter level.
    for (int s = 0; s < 4; ++s)
    {
        t->SetSemifinalSlot(s, 0, clubs[s]->m_iId);
        t->SetSemifinalSlot(s, 1, 5);
    }
    Advance(*t);
    // Both finalists are the second slot of their pair; the better placed (2,
    // the league's third) takes slot 0.
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundFinal), (QList<int>{clubs[2]->m_iId, clubs[3]->m_iId}));
}

TEST_F(CTournamentLaterRounds, ConferencesKeepingTheBracket)
{
    SetNames(m_pLeague, {0, 1}, {});
    const QList<CTeam*> east = AddClubs(8, 0);
    const QList<CTeam*> west = AddClubs(8, 1);
    CTournament* t = Playoffs(CTournament::ModeConferences);
    t->m_bKeepBracket = true;
    // The round of sixteen in conference order; the lower seeds win 0-7 and 1-6.
    Decide(*t, CTournament::RoundOfSixteen, east + west, {7, 6});
    Advance(*t);
    const QList<int> quarterfinals = SlotTeams(*t, CTournament::RoundQuarterfinals);
    // W(0,7) is east[7], W(1,6) east[6]: the better of them (east[6]) takes 0.
    EXPECT_EQ(quarterfinals[0], east[6]->m_iId);
    EXPECT_EQ(quarterfinals[3], east[7]->m_iId);
    EXPECT_EQ(quarterfinals[1], east[2]->m_iId);
    EXPECT_EQ(quarterfinals[2], east[3]->m_iId);
    EXPECT_EQ(quarterfinals.mid(4),
              (QList<int>{west[0]->m_iId, west[2]->m_iId, west[3]->m_iId, west[1]->m_iId}));

    // Without the flag each conference is seeded by its standings from slot 0 and 4.
    t->m_bKeepBracket = false;
    t->SetCurrentRound(CTournament::RoundOfSixteen);
    Advance(*t);
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundQuarterfinals).mid(0, 4),
              (QList<int>{east[2]->m_iId, east[3]->m_iId, east[6]->m_iId, east[7]->m_iId}));
}

TEST_F(CTournamentLaterRounds, TheDivisionBracketOfTwoConferences)
{
    SetNames(m_pLeague, {0, 1}, {0, 1, 4, 5});
    QList<CTeam*> clubs;
    for (int c = 0; c < 2; ++c)
        clubs += AddClubs(8, c, 4 * c);
    CTournament* t = Playoffs(CTournament::ModeConferences);
    t->m_bDivisionBracket = true;
    Decide(*t, CTournament::RoundOfSixteen, clubs);
    Advance(*t);
    const QList<int> q = SlotTeams(*t, CTournament::RoundQuarterfinals);
    // Conference 1: W(8,15) v W(9,14) in slots 4-7, W(10,13) v W(11,12) in 5-6.
    EXPECT_EQ(q.mid(4), (QList<int>{clubs[8]->m_iId, clubs[10]->m_iId, clubs[11]->m_iId, clubs[9]->m_iId}));
    EXPECT_EQ(t->GetRoundPairs(CTournament::RoundQuarterfinals).mid(1, 1).first(), qMakePair(4, 7));
}

TEST_F(CTournamentLaterRounds, AConferenceFinalOnEqualPointsGoesToTheBetterPosition)
{
    SetNames(m_pLeague, {0, 1}, {});
    CTeam* east = AddClub(90, 0, -1, nullptr, 2);
    CTeam* west = AddClub(90, 1, -1, nullptr, 8);
    CTeam* eastOut = AddClub(80, 0);
    CTeam* westOut = AddClub(95, 1);
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    // Semifinal pairs 0-1 and 2-3: east beats eastOut, west beats westOut.
    Decide(*t, CTournament::RoundSemifinals, {eastOut, east, westOut, west}, {1, 3});
    Advance(*t);
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundFinal), (QList<int>{west->m_iId, east->m_iId}))
        << "level on points, the better goal difference ranks higher in the league";

    west->m_currentSeason.m_iPoints = 85;
    t->SetCurrentRound(CTournament::RoundSemifinals);
    Advance(*t);
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundFinal), (QList<int>{east->m_iId, west->m_iId}));
}

TEST_F(CTournamentLaterRounds, DivisionsSeparateSemifinalsOfOneConference)
{
    SetNames(m_pLeague, {}, {0, 1, 2, 3});
    QList<CTeam*> clubs;
    for (int d = 0; d < 4; ++d)
        clubs += AddClubs(2, -1, d);
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundQuarterfinals);
    t->m_iFixturesMode = CTournament::ModeDivisions;
    // Quarterfinal pairs 0-1, 2-3, 4-5, 6-7: each division's own pair.
    Decide(*t, CTournament::RoundQuarterfinals, clubs, {1, 7});
    Advance(*t);
    // One winner a division: division 0 meets 1 and 2 meets 3, nobody is lost.
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundSemifinals),
              (QList<int>{clubs[1]->m_iId, clubs[2]->m_iId, clubs[4]->m_iId, clubs[7]->m_iId}));
}

TEST_F(CTournamentLaterRounds, EmptySlotsAreReported)
{
    const QList<CTeam*> clubs = AddClubs(6);
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundQuarterfinals);
    t->m_iFixturesMode = CTournament::ModeCompleteLeague;
    Decide(*t, CTournament::RoundQuarterfinals,
           {clubs[0], clubs[1], clubs[2], nullptr, nullptr, clubs[3], clubs[4], clubs[5]});
    LogCapture log;
    Advance(*t);
    // Pair 3-4 has two empty slots: one semifinal place stays empty.
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundSemifinals).count(-1), 1);
    EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("Tournament - Calculate Participants - 0C0D - R3")});
}

TEST_F(CTournamentLaterRounds, WithoutItsLeagueTheWinnersGoOnInBracketOrder)
{
    const QList<CTeam*> clubs = AddClubs(4);
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    Decide(*t, CTournament::RoundSemifinals, {clubs[3], clubs[2], clubs[1], clubs[0]});
    t->m_iLeagueId = 31;
    LogCapture log;
    Advance(*t);
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundFinal), (QList<int>{clubs[3]->m_iId, clubs[2]->m_iId}));
    EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("CalculateParticipants - League -> NULL ")});
}
} // namespace
