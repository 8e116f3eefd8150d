/*
 * Plays a pre-playoffs whose best clubs earn the last seeds of the main playoffs. The two
 * competitions are linked by m_iPrePlayoffsId, and the main one's m_iPrePlayoffQualifiers sets how
 * many places are at stake. CalculateParticipants fills a round of the pre-playoffs, Decide writes
 * the results, and SeedQualifiers then rewrites the standing positions of the clubs involved.
 * Those positions carry the outcome to the playoffs, so the standings have to be computed before
 * seeding and the playoffs filled after it.
 */
#include "core/tournament/CompetitionTestSupport.h"
#include "support/LogCapture.h"

namespace
{
class CTournamentPreplayoffs : public CompetitionWorld
{
protected:
    // The league has 24 clubs, more than the 16 places and the pre-playoffs need, so there are
    // clubs behind both. The qualifier count is left to each test.
    void SetUp() override
    {
        CompetitionWorld::SetUp();
        m_Clubs = AddClubs(24);
        m_pPlayoffs = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundOfSixteen);
        m_pPlayoffs->m_iFirstRoundTeams = 16;
        m_pPlayoffs->m_iParticipantsMode = CTournament::ModeCompleteLeague;
        m_pPlayoffs->m_iFixturesMode = CTournament::ModeCompleteLeague;
        m_pPre = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundQuarterfinals);
        m_pPre->m_bPrePlayoffs = true;
        m_pPre->m_iFirstRoundTeams = 8;
        m_pPre->m_iFixturesMode = CTournament::ModeCompleteLeague;
        // The link is stored on the playoffs only, so the pre-playoffs has to find its playoffs by
        // searching for the one that names it.
        m_pPlayoffs->m_iPrePlayoffsId = m_pPre->m_iId;
    }

    // Positions count from 1 while m_Clubs counts from 0, so before any seeding club i stands at i
    // + 1. The value is stored on the club and changes only when standings or seeds are worked out
    // again.
    int Position(int club) const { return m_Clubs[club]->m_currentSeason.m_iStandingPosition; }

    // Decides the pre-playoffs' round: in each pair the slot in `winners`, or
    // the first slot, takes the series 4-1.
    void Decide(uint16_t round, const QSet<int>& winners = {})
    {
        // A reference, so the results go straight into the competition. Slot s keeps its club in
        // cell 2s and its wins in cell 2s + 1.
        QVector<int>& cells = round == CTournament::RoundQuarterfinals ? m_pPre->m_vQuarterfinals
                              : round == CTournament::RoundSemifinals  ? m_pPre->m_vSemifinals
                                                                       : m_pPre->m_vFinal;
        // Only the second slot of a pair is looked up: naming a first slot in `winners` changes
        // nothing, since it wins by default. For pair 0-7 with 7 named, cell 1 gets 1 and cell 15
        // gets 4.
        for (const auto& [x, y] : m_pPre->GetRoundPairs(round))
        {
            cells[2 * x + 1] = winners.contains(y) ? 1 : 4;
            cells[2 * y + 1] = winners.contains(y) ? 4 : 1;
        }
    }

    QList<CTeam*> m_Clubs;
    CTournament* m_pPlayoffs = nullptr;
    CTournament* m_pPre = nullptr;
};

TEST_F(CTournamentPreplayoffs, TheFirstRoundTakesTheClubsBehindTheDirectPlaces)
{
    // Four of the 16 places are left to qualifiers, so 12 clubs go straight through and the
    // pre-playoffs starts with club 12.
    m_pPlayoffs->m_iPrePlayoffQualifiers = 4;
    m_pPre->CalculateParticipants();
    EXPECT_EQ(SlotTeams(*m_pPre, CTournament::RoundQuarterfinals), Ids(m_Clubs.mid(12, 8)))
        << "league places 13 to 20";

    // As a round robin the clubs go into the participant list instead of slots, and their number
    // comes from m_iFirstRoundTeams: five clubs, places 13 to 17.
    m_pPre->m_bRoundRobin = true;
    m_pPre->m_iFirstRoundTeams = 5;
    m_pPre->CalculateParticipants();
    EXPECT_EQ(m_pPre->m_lParticipants, Ids(m_Clubs.mid(12, 5)));
}

TEST_F(CTournamentPreplayoffs, LaterRoundsAreSeededByTheStandings)
{
    m_pPlayoffs->m_iPrePlayoffQualifiers = 4;
    m_pPre->CalculateParticipants();
    // Quarterfinal pairs 0-7, 1-6, 2-5, 3-4: the lower seeds win the first two.
    Decide(CTournament::RoundQuarterfinals, {7, 6});
    m_pPre->SetCurrentRound(CTournament::RoundSemifinals);
    m_pPre->CalculateParticipants();
    // Winners: places 20, 19, 15, 16 (clubs 19, 18, 14, 15) sorted by position.
    EXPECT_EQ(SlotTeams(*m_pPre, CTournament::RoundSemifinals),
              (QList<int>{m_Clubs[14]->m_iId, m_Clubs[15]->m_iId, m_Clubs[18]->m_iId, m_Clubs[19]->m_iId}));
    // Semifinal pairs 0-3 and 1-2 won by places 20 and 16 (clubs 19 and 15):
    // the final seeds the winner with the better position first.
    Decide(CTournament::RoundSemifinals, {3});
    m_pPre->SetCurrentRound(CTournament::RoundFinal);
    m_pPre->CalculateParticipants();
    EXPECT_EQ(SlotTeams(*m_pPre, CTournament::RoundFinal),
              (QList<int>{m_Clubs[15]->m_iId, m_Clubs[19]->m_iId}));
}

TEST_F(CTournamentPreplayoffs, QualifiersTakeTheLastSeedsAndTheBeatenGoBehind)
{
    m_pPlayoffs->m_iPrePlayoffQualifiers = 2;
    m_pPre->CalculateParticipants(); // places 15 to 22 (clubs 14 .. 21)
    // With no winners named, the first slot of each pair goes through, so clubs 14 to 17 reach the
    // semifinals.
    Decide(CTournament::RoundQuarterfinals);
    m_pPre->SetCurrentRound(CTournament::RoundSemifinals);
    m_pPre->CalculateParticipants();           // clubs 14, 15, 16, 17
    // Two qualifiers are found once the semifinals are decided, so the final of the pre-playoffs
    // is not played.
    Decide(CTournament::RoundSemifinals, {3}); // 0-3: club 17 wins; 1-2: club 15 wins
    // Fresh standings first: SeedQualifiers overwrites the places of the pre-playoffs clubs on top
    // of them and leaves the others, such as club 13, alone.
    m_pLeague->CalculateStandingPositions(-1, -1, 1, false);
    m_pPlayoffs->SeedQualifiers();
    EXPECT_EQ(Position(15), 15) << "the better-placed semifinal winner";
    EXPECT_EQ(Position(17), 16);
    // Losers of both rounds get the same position, so the four beaten in the quarterfinals count
    // no less than the two beaten in the semifinals.
    for (int beaten : {14, 16, 18, 19, 20, 21})
        EXPECT_EQ(Position(beaten), CTournament::kEliminatedPosition) << "club " << beaten;
    EXPECT_EQ(Position(13), 14) << "clubs outside the pre-playoffs keep their place";

    // The playoffs take the fourteen best and the two qualifiers.
    m_pPlayoffs->CalculateParticipants();
    const QList<int> placed = SlotTeams(*m_pPlayoffs, CTournament::RoundOfSixteen);
    EXPECT_EQ(placed.mid(0, 14), Ids(m_Clubs.mid(0, 14)));
    // Club 14 had more league points than both qualifiers but was beaten, so its old place no
    // longer gets it in.
    EXPECT_EQ(placed.mid(14), (QList<int>{m_Clubs[15]->m_iId, m_Clubs[17]->m_iId}));
}

TEST_F(CTournamentPreplayoffs, QualifiersFromARoundRobinOrAFinal)
{
    m_pPre->m_bRoundRobin = true;
    m_pPre->m_lParticipants = Ids(m_Clubs.mid(12, 4));
    // The table of the pre-playoffs reads clubs 13 (9 points), 14 (6), 12 (3), 15 (1). Club 12 is
    // the best of them in the league and still goes out, because only these points count.
    const int points[] = {3, 9, 6, 1};
    for (int i = 0; i < 4; ++i)
        Book(m_Clubs[12 + i], *m_pPre, points[i]);
    m_pLeague->CalculateStandingPositions(-1, -1, 1, false);
    m_pPlayoffs->m_iPrePlayoffQualifiers = 2;
    m_pPlayoffs->SeedQualifiers();
    EXPECT_EQ(Position(13), 15) << "the table's first";
    EXPECT_EQ(Position(14), 16);
    EXPECT_EQ(Position(12), CTournament::kEliminatedPosition);
    EXPECT_EQ(Position(15), CTournament::kEliminatedPosition);

    m_pPre->m_bRoundRobin = false;
    // The final is written directly as club, wins, club, wins: club 21 beats club 20 by 3 to 1.
    m_pPre->m_vFinal = {m_Clubs[20]->m_iId, 1, m_Clubs[21]->m_iId, 3};
    m_pPlayoffs->m_iPrePlayoffQualifiers = 1;
    // Starting at the quarterfinals leaves eight places, so a single qualifier gets position 8
    // rather than 16.
    m_pPlayoffs->SetRounds(CTournament::RoundQuarterfinals);
    m_pPlayoffs->SeedQualifiers();
    EXPECT_EQ(Position(21), 8) << "the final's winner takes the last seed";
}

TEST_F(CTournamentPreplayoffs, OtherQualifierCountsSeedNobody)
{
    m_pPre->m_bRoundRobin = true;
    m_pPre->m_lParticipants = Ids(m_Clubs.mid(8, 8));
    m_pLeague->CalculateStandingPositions(-1, -1, 1, false);
    // Neither 3 nor 8 qualifiers leads to any seeding, even with a full participant list: clubs 8
    // to 15 keep places 9 to 16 and none is marked as beaten.
    for (const int q : {3, 8})
    {
        m_pPlayoffs->m_iPrePlayoffQualifiers = static_cast<uint16_t>(q);
        m_pPlayoffs->SeedQualifiers();
        for (int i = 8; i < 16; ++i)
            EXPECT_EQ(Position(i), i + 1) << q << " qualifiers, club " << i;
    }
    // The count goes back to 2, which does seed from a round robin, so it must be the id without a
    // competition that leaves the places untouched.
    m_pPlayoffs->m_iPrePlayoffsId = 50;
    m_pPlayoffs->m_iPrePlayoffQualifiers = 2;
    m_pPlayoffs->SeedQualifiers();
    EXPECT_EQ(Position(8), 9) << "no pre-playoffs";
}

TEST_F(CTournamentPreplayoffs, APreplayoffsWithoutPlayoffsPlacesNobody)
{
    // An inactive playoffs is not found although its link still names this pre-playoffs, so the
    // number of direct places is unknown and the slots stay empty.
    m_pPlayoffs->m_bActive = false;
    LogCapture log;
    m_pPre->CalculateParticipants();
    EXPECT_EQ(SlotTeams(*m_pPre, CTournament::RoundQuarterfinals), QList<int>(8, -1));
    EXPECT_EQ(log.Lines(),
              QStringList{QStringLiteral("CalculatePreplayoffParticipants - Playoffs -> NULL ")});
}
} // namespace
