/*
 * Saves contracts to bytes, loads them back and then damages the bytes on purpose, to hold the
 * writing and the reading side to each other. SaveEntry and LoadEntry carry the stream, and the
 * contract's own Load tells success from refusal by its result. The offsets used for the damage
 * follow the order in which the fields are written, so a change of that order has to be carried
 * into them.
 */
#include "core/people/CContract.h"
#include "support/EntryStreams.h"
#include "support/TestWorld.h"

#include <QDataStream>
#include <gtest/gtest.h>

// Every field comes back; a no-trade clause naming a club the world no longer
// has is dropped.
TEST(CContractFile, EntryComesBackWhole)
{
    TestWorld world;
    // The ids 0 to 2 must exist before the load, which is why 0 and 2 stay in the no-trade list
    // while 7 goes.
    for (int i = 0; i < 3; ++i)
        world.AddTeam();
    CContract k;
    k.m_iContractTeamId = 1;
    for (int year = 0; year < 3; ++year)
        k.SetYearSalary(year, 0, 700000 + 100000 * year);
    k.SetYearSalary(2, 1, 60000);
    k.m_iNumber = 2;
    k.m_iStatus = CContract::StatusOffer;
    k.m_iKind = CContract::KindJunior;
    k.m_iTerminationLeagueId = 4;
    k.m_dDate = QDate(2012, 2, 29);
    k.m_dEndDate = QDate(2014, 6, 30);
    k.m_iCurrentYear = 1;
    k.m_iTeamRole = 4;
    k.m_iDecisionDays = 3;
    k.m_iRoundsLeft = 5;
    k.m_bFinalOffer = true;
    k.m_iSalaryLimit = 950000;
    k.m_iAskedSalary = 850000;
    k.m_usAskedYears = 3;
    k.m_bAskedForResponse = true;
    k.m_bAgreed = false;
    k.m_iLastAnswer = 2;
    k.m_iPreviousAnswer = 1;
    k.m_iLengthVerdict = -2;
    k.m_iSalaryVerdict = 1;
    k.m_bMinorsSalaryOk = false;
    k.m_bOwnTeamOffer = true;
    k.m_bOfferSheet = true;
    k.m_bMinorOption = true;
    k.m_iAskedRole = 1;
    k.m_bNoTradeClause = true;
    k.m_bNoMovementClause = true;
    k.m_iFixedCapHit = 777777;
    k.m_bAskNoTrade = true;
    k.m_bAskNoMovement = true;
    k.m_lNoTradeTeams = {0, 2, 7}; // team 7 no longer exists
    k.m_bRetirementCharge = true;
    k.m_iClaimTeamId = 2;
    k.m_usClaimValue = 9;
    k.m_iOfferAmount = 810000;
    k.m_bAnswerReady = true;
    k.m_bEndedByTeam = true;

    const QByteArray bytes = SaveEntry(k);
    CContract back;
    // A true result alone would not show leftover bytes; atEnd also demands that the load reads as
    // far as the save wrote.
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return back.Load(in) && in.atEnd(); }));
    EXPECT_EQ(back.m_lNoTradeTeams, QList<int>({0, 2}));
    EXPECT_TRUE(back.m_bEndedByTeam);
    // The dropped club is the one intended difference. With the list put back, equal bytes vouch
    // for the other saved fields without an expectation for each.
    back.m_lNoTradeTeams = k.m_lNoTradeTeams;
    EXPECT_EQ(SaveEntry(back), bytes);
}

TEST(CContractFile, UnsetEndDateStaysUnset)
{
    CContract k;
    k.m_dDate = QDate(2013, 7, 1);
    CContract back;
    ASSERT_TRUE(LoadEntry(SaveEntry(k), [&](QDataStream& in) { return back.Load(in); }));
    EXPECT_TRUE(back.m_dEndDate.isNull());
    EXPECT_EQ(back.m_dDate, k.m_dDate);
}

TEST(CContractFile, DamagedEntriesAreRefused)
{
    const QByteArray bytes = SaveEntry(CContract());
    // The year table's count starts at byte 32, so the cut at 30 ends just before it, and the last
    // cut loses a single byte.
    for (int cut : {3, 30, static_cast<int>(bytes.size()) - 1})
    {
        CContract back;
        EXPECT_FALSE(LoadEntry(bytes.left(cut), [&](QDataStream& in) { return back.Load(in); })) << cut;
    }
    // A count the entry cannot hold refuses it: a year table longer than 28
    // values cannot overrun the table, a no-trade list longer than the bytes
    // left allocates nothing.
    struct Case
    {
        const char* what;
        qint64 countAt;
        qint32 count;
    };
    // The first sum gives 32 from the front. The second place is 13 + 4 = 17 bytes before the end,
    // which holds only while a new contract has no clubs to write between the count and the flag.
    const Case cases[] = {
        {"year table", 4 + 4 + 2 + 2 + 4 + 12 + 4, 1000},
        // Behind the no-trade count: a flag, a club, a value, an amount and two flags.
        {"no-trade clubs", bytes.size() - (1 + 4 + 2 + 4 + 1 + 1) - 4, 1000},
        {"no-trade clubs below zero", bytes.size() - (1 + 4 + 2 + 4 + 1 + 1) - 4, -1},
    };
    for (const Case& c : cases)
    {
        QByteArray bad = bytes;
        QDataStream patch(&bad, QIODevice::ReadWrite);
        PrepareGameStream(patch);
        patch.device()->seek(c.countAt);
        patch << c.count;
        CContract back;
        EXPECT_FALSE(LoadEntry(bad, [&](QDataStream& in) { return back.Load(in); })) << c.what;
        EXPECT_EQ(back.m_vSalaries.size(), 28) << c.what;
        EXPECT_TRUE(back.m_lNoTradeTeams.isEmpty()) << c.what;
    }
}
