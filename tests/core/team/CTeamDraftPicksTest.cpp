/*
 * Checks the tables of draft picks a club keeps for coming seasons, one for each of the league's
 * two possible drafts. A table is a flat list of 16-bit numbers, three to a row: year, round and
 * the id of the club that owns the pick. Tests build a table with a reset, mark some picks as
 * traded, then roll it forward or fit it to another number of rounds, and compare all rows. The
 * number of rounds comes from the league's draft, so that must be linked first. A separate row
 * count has to keep step with the list.
 */
#include "core/database/RecordLists.h"
#include "core/team/TeamDraftPicks.h"
#include "core/transactions/CDraft.h"
#include "support/ClubTest.h"
#include "support/LogCapture.h"

namespace
{
class CTeamDraftPicks : public ClubTest
{
protected:
    void SetUp() override
    {
        auto* draft = new CDraft();
        draft->m_strName = QStringLiteral("Entry Draft");
        draft->m_iId = g_Drafts.append(draft);
        draft->SetRounds(7);
        draft->SetDateYMD(2014, 6, 27);
        m_pDraft = draft;
        // Just the first draft is linked. Tests on the second table rely on the league having no
        // draft there.
        m_pLeague->m_iDraftOneId = draft->m_iId;
        m_pTeam->m_sName = QStringLiteral("Tromsø");
        m_pTeam->m_sNickname = QStringLiteral("Ravens");
    }
    CDraft* m_pDraft = nullptr;
};
} // namespace

// A pick names the club whose pick it is, its season and round, and the draft.
TEST_F(CTeamDraftPicks, PickTexts)
{
    struct Case
    {
        int round;
        const char* name;
    } const cases[] = {
        {1, "1st Round Draft Pick (Tromsø), 2015 Entry Draft"},
        {2, "2nd Round Draft Pick (Tromsø), 2015 Entry Draft"},
        {3, "3rd Round Draft Pick (Tromsø), 2015 Entry Draft"},
        {4, "4th Round Draft Pick (Tromsø), 2015 Entry Draft"},
        {21, "21th Round Draft Pick (Tromsø), 2015 Entry Draft"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.round);
        // Two rows, and the varied round sits in the second. Asking for row 1 below therefore also
        // proves that the step from row to row is three numbers.
        m_pTeam->m_viFirstPicks = {2014, 1, 0, 2015, static_cast<int16_t>(c.round), 3};
        // The expected text holds a letter outside ASCII, so the bytes must be read as UTF-8 to
        // compare equal.
        EXPECT_EQ(m_pTeam->GetPickName(1, true), QString::fromUtf8(c.name));
    }
    EXPECT_EQ(m_pTeam->GetPickDescription(0, true),
              QStringLiteral("Entry Draft  -  2014  -  Tromsø  -  Round: 1"));
    // The club is known by its nickname; the league has no second draft.
    m_pTeam->m_bAlwaysNickname = true;
    // With no draft to supply a name, that part of the text stays empty but its separators remain:
    // a leading dash in the description, a trailing space in the pick name.
    m_pTeam->m_viSecondPicks = {2016, 2, 0};
    EXPECT_EQ(m_pTeam->GetPickDescription(0, false), QStringLiteral("  -  2016  -  Ravens  -  Round: 2"));
    EXPECT_EQ(m_pTeam->GetPickName(0, false), QStringLiteral("2nd Round Draft Pick (Ravens), 2016 "));
}

TEST_F(CTeamDraftPicks, CellsOutsideTheTable)
{
    m_pTeam->m_viFirstPicks = {2014, 1, 0};
    LogCapture log;
    EXPECT_EQ(m_pTeam->GetDraftPicks(0, 0), 2014);
    // One row exists, so row 1 is just past the end. Bad reads give 0 and a log line instead of
    // failing.
    EXPECT_EQ(m_pTeam->GetDraftPicks(1, 0), 0);
    EXPECT_EQ(m_pTeam->GetDraftPicks(-1, 2), 0);
    // The second table is empty, so even its first cell is out of range.
    EXPECT_EQ(m_pTeam->GetDaftPicks(0, 0), 0);
    EXPECT_EQ(log.Lines(), QStringList({QStringLiteral("GetDraftPicks -> index out of range "),
                                        QStringLiteral("GetDraftPicks -> index out of range "),
                                        QStringLiteral("GetDaftPicks -> index out of range ")}));
}

namespace
{
// The rows of a table as (year, round, owner) triples, for readable failures.
QVector<QVector<int>> Rows(const QVector<int16_t>& table)
{
    QVector<QVector<int>> rows;
    // Testing i + 2 leaves out an incomplete row at the end instead of reading past the table.
    for (int i = 0; i + 2 < table.size(); i += 3)
        rows.append({table.at(i), table.at(i + 1), table.at(i + 2)});
    return rows;
}

// Four seasons from `year` of rounds 1..rounds, every row owned by `owner`.
QVector<QVector<int>> FullTable(int year, int rounds, int owner)
{
    QVector<QVector<int>> rows;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= rounds; ++r)
            rows.append({year + s, r, owner});
    return rows;
}

} // namespace

TEST_F(CTeamDraftPicks, ResetBuildsFourSeasonsOfTheClubsOwnPicks)
{
    const int club = m_pTeam->m_iId;
    // A leftover row that the reset must throw away, not extend.
    m_pTeam->m_viFirstPicks = {1999, 1, 5};
    m_pTeam->ResetDraftPicks(false);
    // Four seasons of seven rounds make 28 rows. The flag moves the first season from 2014 to
    // 2015.
    EXPECT_EQ(Rows(m_pTeam->m_viFirstPicks), FullTable(2014, 7, club));
    EXPECT_EQ(m_pTeam->m_iFirstPickRows, 28);
    m_pTeam->ResetDraftPicks(true);
    EXPECT_EQ(Rows(m_pTeam->m_viFirstPicks), FullTable(2015, 7, club));
    // The league has no second draft: that table is emptied and stays empty.
    m_pTeam->m_viSecondPicks = {2014, 1, 3};
    m_pTeam->m_iSecondPickRows = 1;
    m_pTeam->ResetDraftTwoPicks(false);
    EXPECT_TRUE(m_pTeam->m_viSecondPicks.isEmpty());
    EXPECT_EQ(m_pTeam->m_iSecondPickRows, 0);
}

TEST_F(CTeamDraftPicks, RollForwardKeepsTradedOwners)
{
    const int club = m_pTeam->m_iId;
    m_pTeam->ResetDraftPicks(false);
    TeamDraftPicks::SetPickOwner(*m_pTeam, 2015, 2, 9);
    TeamDraftPicks::SetPickOwner(*m_pTeam, 2017, 7, 4);
    // This trade belongs to the season that drops out, so it must vanish with it and not slide
    // onto a later pick.
    TeamDraftPicks::SetPickOwner(*m_pTeam, 2014, 1, 3); // used in the draft just held
    // Removes the seven rows of 2014 and adds seven for 2018, owned by the club itself.
    TeamDraftPicks::AdvanceDraftPicks(*m_pTeam);

    QVector<QVector<int>> expected = FullTable(2015, 7, club);
    // Row 1 is 2015 round 2, and row 20 is 2017 round 7: 2 x 7 + 7 - 1 = 20.
    expected[1][2] = 9;
    expected[20][2] = 4;
    EXPECT_EQ(Rows(m_pTeam->m_viFirstPicks), expected);
    EXPECT_EQ(m_pTeam->m_iFirstPickRows, 28);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pTeam, 2015, 2), 9);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pTeam, 2018, 7), club);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pTeam, 2014, 1), -1);
}

TEST_F(CTeamDraftPicks, RollForwardOfAShortTableRemovesOnlyWhatItHas)
{
    // Two rows, fewer than the seven a season normally holds, so removal must stop at the end of
    // the table.
    m_pTeam->m_viFirstPicks = {2014, 1, 3, 2014, 2, 3};
    m_pTeam->m_iFirstPickRows = 2;
    TeamDraftPicks::AdvanceDraftPicks(*m_pTeam);
    // mid(0, 7) keeps the first season of the full table. The added season is 2018, four after the
    // 2014 at the front, just as with a full table.
    EXPECT_EQ(Rows(m_pTeam->m_viFirstPicks), FullTable(2018, 7, m_pTeam->m_iId).mid(0, 7));
    EXPECT_EQ(m_pTeam->m_iFirstPickRows, 7);
}

TEST_F(CTeamDraftPicks, FittingToFewerAndMoreRounds)
{
    const int club = m_pTeam->m_iId;
    struct Case
    {
        const char* name;
        bool daily;
    } const cases[] = {{"new-game fit", false}, {"daily adjustment", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pDraft->SetRounds(7);
        m_pTeam->ResetDraftPicks(false);
        TeamDraftPicks::SetPickOwner(*m_pTeam, 2016, 5, 8);
        // Round 6 disappears when the draft shrinks to five rounds, so this trade is the one that
        // gets lost.
        TeamDraftPicks::SetPickOwner(*m_pTeam, 2016, 6, 8);

        m_pDraft->SetRounds(5);
        // Both functions must give the same rows here; the loop runs the whole sequence once with
        // either of them.
        c.daily ? TeamDraftPicks::AdjustDraftPicksToRounds(*m_pTeam)
                : TeamDraftPicks::FitDraftPicksToRounds(*m_pTeam);
        QVector<QVector<int>> fewer = FullTable(2014, 5, club);
        // 2016 round 5 now stands at 2 x 5 + 5 - 1 = 14, as the rows move up when each season
        // loses two.
        fewer[14][2] = 8;
        EXPECT_EQ(Rows(m_pTeam->m_viFirstPicks), fewer);
        EXPECT_EQ(m_pTeam->m_iFirstPickRows, 20);

        m_pDraft->SetRounds(7);
        c.daily ? TeamDraftPicks::AdjustDraftPicksToRounds(*m_pTeam)
                : TeamDraftPicks::FitDraftPicksToRounds(*m_pTeam);
        QVector<QVector<int>> more = FullTable(2014, 7, club);
        // With seven rounds again, the same pick stands at 2 x 7 + 5 - 1 = 18.
        more[18][2] = 8; // the traded round 5 stays traded; round 6 comes back as the club's own
        EXPECT_EQ(Rows(m_pTeam->m_viFirstPicks), more);
        EXPECT_EQ(m_pTeam->m_iFirstPickRows, 28);

        // Agreeing tables are left alone.
        c.daily ? TeamDraftPicks::AdjustDraftPicksToRounds(*m_pTeam)
                : TeamDraftPicks::FitDraftPicksToRounds(*m_pTeam);
        EXPECT_EQ(Rows(m_pTeam->m_viFirstPicks), more);
    }
}

TEST_F(CTeamDraftPicks, OwnersAndCellsByYearAndRound)
{
    m_pTeam->ResetDraftPicks(false);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pTeam, 2013, 1), -1);
    // Round 8 is past the seven rounds; an unknown pick gives -1, which cannot be mistaken for a
    // club.
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pTeam, 2014, 8), -1);
    TeamDraftPicks::SetPickOwner(*m_pTeam, 2013, 1, 5); // not in the table: nothing changes
    EXPECT_EQ(Rows(m_pTeam->m_viFirstPicks), FullTable(2014, 7, m_pTeam->m_iId));
    EXPECT_EQ(TeamDraftPicks::GetDraftTwoPickOwner(*m_pTeam, 2014, 1), -1);

    LogCapture log;
    m_pTeam->SetDraftPicksDirect(0, 0, 2020);
    // The last row and its owner column: 3 x 7 + 7 - 1 = 27 is 2017 round 7, read back below by
    // year and round.
    m_pTeam->SetDraftPicksDirect(27, 2, 6);
    EXPECT_TRUE(log.Lines().isEmpty());
    EXPECT_EQ(m_pTeam->GetDraftPicks(0, 0), 2020);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pTeam, 2017, 7), 6);
    // Row 28 is the first past the end. A bad write is logged and dropped; it must not enlarge the
    // table.
    m_pTeam->SetDraftPicksDirect(28, 0, 1);
    m_pTeam->SetDaftPicksDirect(0, 0, 1);
    EXPECT_EQ(log.Lines(), QStringList({QStringLiteral("SetDraftPicksDirect -> index out of range "),
                                        QStringLiteral("SetDaftPicksDirect -> index out of range ")}));
    // Still 28 rows of three numbers, 84 in all.
    EXPECT_EQ(m_pTeam->m_viFirstPicks.size(), 84);
    EXPECT_TRUE(m_pTeam->m_viSecondPicks.isEmpty());
}
