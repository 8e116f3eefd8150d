/*
 * Checks the tables a competition derives from its slots and records: bracket order, pairing rows,
 * group standings with their headers, and the clubs of the start round. The bracket puts opponents
 * side by side, so tests fill slots with ids that reveal the slot number and compare the order
 * that comes back. That order depends on m_iFixturesMode and, with conferences, on how many of
 * them have names. Group standings come from the records booked on the clubs, not from slots.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/tournament/CompetitionTestSupport.h"

namespace
{
class CTournamentTables : public CompetitionWorld
{
};

TEST_F(CTournamentTables, BracketSlotsListTheSeriesFromTheTop)
{
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    t->m_iFixturesMode = CTournament::ModeCompleteLeague;
    for (int s = 0; s < 4; ++s)
    {
        t->SetSemifinalSlot(s, 0, 11 + s);
        t->SetSemifinalSlot(s, 1, s);
    }
    // Opponents are slots s and 3 - s, each with its wins behind the id: 11 with 0 wins is
    // followed by 14 with 3.
    EXPECT_EQ(t->GetBracketSlots(CTournament::RoundSemifinals), (QVector<int>{11, 0, 14, 3, 12, 1, 13, 2}));

    SetNames(m_pLeague, {0, 1}, {});
    t->m_iFixturesMode = CTournament::ModeConferences;
    // Read the slot numbers back through distinct club ids.
    for (int s = 0; s < 16; ++s)
        t->SetRoundOfSixteenSlot(s, 0, 100 + s);
    QVector<int> slotsShown;
    // Two named conferences split the sixteen slots into 0 to 7 and 8 to 15, and each half pairs
    // its own top with its own bottom: 0 with 7, 8 with 15.
    const QVector<int> shown = t->GetBracketSlots(CTournament::RoundOfSixteen);
    ASSERT_EQ(shown.size(), 32);
    for (int i = 0; i < shown.size(); i += 2)
        slotsShown << shown.at(i) - 100;
    EXPECT_EQ(slotsShown, (QVector<int>{0, 7, 1, 6, 2, 5, 3, 4, 8, 15, 9, 14, 10, 13, 11, 12}));

    // This adds a third name to the two set above, so slot 0 meets slot 3 of the whole round
    // again.
    SetNames(m_pLeague, {2}, {});
    for (int s = 0; s < 4; ++s)
        t->SetSemifinalSlot(s, 0, 11 + s);
    const QVector<int> three = t->GetBracketSlots(CTournament::RoundSemifinals);
    EXPECT_EQ(three.at(0), 11);
    EXPECT_EQ(three.at(2), 14) << "three conferences: the plain order";
    EXPECT_TRUE(t->GetBracketSlots(5).isEmpty());
}

TEST_F(CTournamentTables, PairingRowsFollowTheBracketFromTheFinal)
{
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundQuarterfinals);
    t->m_iFixturesMode = CTournament::ModeCompleteLeague;
    for (int s = 0; s < 8; ++s)
        t->SetQuarterfinalSlot(s, 0, 20 + s);
    for (int s = 0; s < 4; ++s)
        t->SetSemifinalSlot(s, 0, 11 + s);
    t->SetFinalSlot(0, 0, 5);
    t->SetFinalSlot(1, 0, 6);
    // Rows run on from the final: 0, then 1 to 2, 3 to 6 and 7 to 14 for the earlier rounds. Row 6
    // is the fourth quarterfinal, slot 3 against slot 4, so side 1 gives 20 + 4 = 24.
    struct Case
    {
        const char* name;
        int row, side, club;
    } const cases[] = {
        {"the final", 0, 0, 5},
        {"the final's other side", 0, 1, 6},
        {"the first semifinal", 1, 0, 11},
        {"the first semifinal's other side", 1, 1, 14},
        {"the second semifinal", 2, 0, 12},
        {"the second semifinal's other side", 2, 1, 13},
        {"the first quarterfinal", 3, 0, 20},
        {"the first quarterfinal's other side", 3, 1, 27},
        {"the last quarterfinal", 6, 1, 24},
        {"an empty round of sixteen", 7, 0, -1},
        {"beyond the round of sixteen", 15, 0, -1},
        {"a negative row", -1, 0, -1},
        {"a third side", 0, 2, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t->GetPairing(c.row, c.side), c.club) << c.name;
}

TEST_F(CTournamentTables, GroupTableOrder)
{
    CTournament* t = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal);
    CTournament* other = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal);
    const QList<CTeam*> clubs = AddClubs(5);
    // Level on points and regulation wins: goal difference, then goals for, then
    // the club id decide.
    Book(clubs[0], *t, 6, 2, 5, 4);  // +1
    Book(clubs[1], *t, 6, 2, 9, 6);  // +3, 9 for
    Book(clubs[2], *t, 6, 2, 7, 4);  // +3, 7 for
    Book(clubs[3], *t, 6, 3, 1, 9);  // more regulation wins
    Book(clubs[4], *t, 4, 2, 20, 0); // fewer points
    // Thirty points from another competition must not count. The next record adds 1 to the 4
    // already booked, and 5 still leaves this club last behind the four with 6.
    Book(clubs[4], *other, 30, 10, 0, 0);
    Book(clubs[4], *t, 1, 0, 0, 0);
    // The ids are listed out of table order, and 77 is expected to yield no row.
    t->m_lParticipants = {clubs[4]->m_iId, clubs[0]->m_iId, clubs[2]->m_iId, 77,
                          clubs[1]->m_iId, clubs[3]->m_iId};
    QList<CTeam*> table;
    t->GetSortedStandings(table);
    EXPECT_EQ(Ids(table), (QList<int>{clubs[3]->m_iId, clubs[1]->m_iId, clubs[2]->m_iId, clubs[0]->m_iId,
                                      clubs[4]->m_iId}));
    EXPECT_EQ(clubs[4]->m_CompetitionTotal.m_iPoints, 5) << "only this competition's records, all of them";

    Book(clubs[0], *t, 0, 0, 2, 0); // now +3 with 7 for, level with clubs[2] on every key
    t->GetSortedStandings(table);
    EXPECT_EQ(table.indexOf(clubs[0]) < table.indexOf(clubs[2]), clubs[0]->m_iId < clubs[2]->m_iId)
        << "a full tie goes by club id";
}

TEST_F(CTournamentTables, GroupTableHeaders)
{
    CRules* rules = m_World.AddRules();
    const int rulesId = rules->GetId();
    CTournament* t = AddCompetition(CTournament::KindInterleague, CTournament::RoundGroupStage);
    t->SetName(QStringLiteral("Spring Cup"));
    // A value of -1 hides a column, while 0 still shows it: the two optional columns raise the
    // count from 14 to 16.
    rules->SetPointsLossOvertime(-1);
    rules->SetPointsLossPenalties(-1);
    QStringList headers = t->GetGroupTableHeaders(rulesId);
    EXPECT_EQ(headers.size(), 14);
    EXPECT_EQ(headers.at(2), QStringLiteral("Spring Cup"));
    EXPECT_EQ(headers.last(), QStringLiteral("Streak"));
    rules->SetPointsLossOvertime(1);
    rules->SetPointsLossPenalties(0);
    headers = t->GetGroupTableHeaders(rulesId);
    ASSERT_EQ(headers.size(), 16);
    EXPECT_EQ(headers.mid(3, 6), (QStringList{"Games", "Wins", "Losses", "Loss OT", "Loss PS", "Points"}));
    EXPECT_EQ(t->GetGroupTableHeaders(rulesId + 5).size(), 14) << "no rules: no optional columns";
}

TEST_F(CTournamentTables, StartRoundTeams)
{
    const QList<CTeam*> clubs = AddClubs(3);
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    t->SetSemifinalSlot(0, 0, clubs[2]->m_iId);
    t->SetSemifinalSlot(2, 0, clubs[0]->m_iId);
    t->m_lParticipants = {clubs[1]->m_iId};
    // Playoffs keep a null entry for each empty slot, so the index stays the slot number, and
    // ignore the participant list. A relegation reads that list and leaves the slots aside.
    EXPECT_EQ(t->GetStartRoundTeams(), (QList<CTeam*>{clubs[2], nullptr, clubs[0], nullptr}));
    t->m_iKind = CTournament::KindRelegation;
    EXPECT_EQ(t->GetStartRoundTeams(), (QList<CTeam*>{clubs[1]}));
}
} // namespace
