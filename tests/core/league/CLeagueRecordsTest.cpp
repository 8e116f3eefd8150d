/*
 * Checks the small records a league stores: awards with their winners, penalty types and
 * transactions. Each is saved to bytes, loaded into a new object and saved again, and equal bytes
 * mean that every field written came back. Penalty types are also parsed from text lines, and the
 * list shipped with the game is tested against what the match engine expects of it. Damaged or
 * short input must be refused or cut down to what is there.
 */
#include "core/league/CAward.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/league/CTransaction.h"
#include "support/EntryStreams.h"
#include "support/TestWorld.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
TEST(CLeagueRecords, AwardKeepsItsWinnersAndReadsInsideThem)
{
    CAward stored;
    EXPECT_TRUE(stored.m_bAfterRegularSeason);
    EXPECT_TRUE(stored.m_bAutoDecide);
    CAward fresh;
    // An award without winners must load too, and leave an empty list and a count of zero.
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return fresh.Load(in); }));
    EXPECT_EQ(fresh.m_iWinnerCount, 0);
    EXPECT_TRUE(fresh.m_lWinners.isEmpty());

    stored.m_sName = QStringLiteral("Top Goaltender");
    stored.m_sDescription = QStringLiteral("The season's best goalie");
    stored.m_iType = 7;
    stored.m_bAutoDecide = false;
    stored.AddWinner(2011, 44);
    stored.AddWinner(2012, 45);
    CAward loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(SaveEntry(loaded), SaveEntry(stored));
    EXPECT_EQ(loaded.m_iWinnerCount, 2);
    // Both indexes count from zero, so record 1 is the second winner, 45 in 2012. An index past
    // either end answers 0 instead of reading beyond the data.
    EXPECT_EQ(loaded.GetWinnerValue(1, CAward::WinnerSeason), 2012);
    EXPECT_EQ(loaded.GetWinnerValue(1, CAward::WinnerId), 45);
    EXPECT_EQ(loaded.GetWinnerValue(2, CAward::WinnerId), 0) << "past the last record";
    EXPECT_EQ(loaded.GetWinnerValue(0, 4), 0) << "past the record's width";

    // A count that names more records than stored is cut to them.
    stored.m_iWinnerCount = 9;
    // The target still holds two winners from the load above, so a count of 2 also shows that
    // loading replaces the records and does not add to them.
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_iWinnerCount, 2);
}

TEST(CLeagueRecords, PenaltyLinesAreReadFieldByField)
{
    // A line has ten fields: name, class, minutes, code, three flags and three weights. Blanks
    // around a field and a trailing carriage return are accepted. The nan row needs its own check,
    // because Qt's number parsing accepts that word; 70000 is more than 16 bits can hold.
    struct Case
    {
        const char* line;
        bool readable;
    } cases[] = {
        {"Hooking,1,2,1,0,1,0,1.6,1.4,1.2", true},
        {" Roughing , 3 , 2 , 11 , 1 , 0 , 1 , 1.0 , 0.9 , 0.8 \r", true},
        {"Hooking,1,2,1,0,0,0,1.6,1.4", false},            // a weight short
        {"name,class,minutes,code,a,b,c,w0,w1,w2", false}, // a heading
        {",1,2,1,0,0,0,1,1,1", false},                     // no name
        {"Hooking,1,2,1,0,0,0,nan,1,1", false},
        {"Hooking,1,70000,1,0,0,0,1,1,1", false},
    };
    for (const Case& c : cases)
    {
        CPenaltyType t;
        EXPECT_EQ(t.ParseLine(QString::fromLatin1(c.line), 4), c.readable) << c.line;
    }
    CPenaltyType t;
    ASSERT_TRUE(t.ParseLine(QStringLiteral(" Roughing , 3 , 2 , 11 , 1 , 0 , 1 , 1.0 , 0.9 , 0.8 \r"), 4));
    // The id is not in the line; it is the number the caller passes in.
    EXPECT_EQ(t.m_iId, 4);
    EXPECT_EQ(t.m_sName, QStringLiteral("Roughing"));
    EXPECT_EQ(t.m_iClass, 3);
    EXPECT_EQ(t.m_iMinutes, 2);
    EXPECT_EQ(t.m_iCode, 11);
    EXPECT_TRUE(t.m_abFlags[0]);
    EXPECT_FALSE(t.m_abFlags[1]);
    EXPECT_TRUE(t.m_abFlags[2]);
    EXPECT_DOUBLE_EQ(t.m_adWeights[1], 0.9);

    CPenaltyType loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(t), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(SaveEntry(loaded), SaveEntry(t));
}

TEST(CLeagueRecords, ShippedPenaltyListIsReadWhole)
{
    QList<CPenaltyType> types;
    ASSERT_TRUE(CPenaltyType::ReadFile(
        QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database/penalties.csv"), types));
    // A lower bound, so the list may grow; the checks below hold for any length.
    ASSERT_GE(types.size(), 15);
    // The match engine draws ordinary minors (kind 0) by their weights in each
    // situation and takes the last type of every other kind it calls.
    double minorWeights[3] = {};
    QSet<int> kinds;
    bool roughing = false;
    for (int i = 0; i < types.size(); ++i)
    {
        const CPenaltyType& t = types.at(i);
        EXPECT_EQ(t.m_iId, i) << "a penalty's id is its place in the list";
        kinds.insert(t.m_iClass);
        if (t.m_iClass == 0)
        {
            EXPECT_EQ(t.m_iMinutes, 2) << t.m_sName.toStdString();
            EXPECT_TRUE(t.m_abFlags[2]) << t.m_sName.toStdString() << " ends on a power-play goal";
            for (int w = 0; w < 3; ++w)
                minorWeights[w] += t.m_adWeights[w];
        }
        roughing |= t.m_sName == QStringLiteral("Roughing");
        // The scoresheet shows what a call of the kind is worth: two for a minor,
        // four for a double minor, five for a major or a fight, ten for either
        // misconduct.
        static const QHash<int, int> kScoresheet = {{0, 2}, {1, 5}, {2, 10}, {3, 10}, {4, 5}, {5, 4}};
        // A kind missing from the table looks up as 0, so a type of a new kind with any other code
        // fails until the table knows it.
        EXPECT_EQ(t.m_iCode, kScoresheet.value(t.m_iClass)) << t.m_sName.toStdString();
    }
    for (int w = 0; w < 3; ++w)
        EXPECT_GT(minorWeights[w], 0) << "no minor can be drawn in situation " << w;
    for (int kind : {1, 2, 3, 4, 5})
        EXPECT_TRUE(kinds.contains(kind)) << "no penalty type of kind " << kind;
    EXPECT_TRUE(roughing) << "hits and fights look roughing up by name";

    QTemporaryDir dir;
    // The list is still full from the first read; a failed read must empty it, not leave the old
    // types behind.
    EXPECT_FALSE(CPenaltyType::ReadFile(dir.filePath(QStringLiteral("missing.csv")), types));
    EXPECT_TRUE(types.isEmpty());
}

TEST(CLeagueRecords, TransactionEntryRoundTripsAndRefusesAShortOne)
{
    CTransaction t;
    t.m_dDate = QDate(2013, 7, 1);
    t.m_iKind = CTransaction::KindMove;
    t.m_iPlayerId = 12;
    t.m_iTeamFrom = 3;
    t.m_iTeamTo = 5;
    t.m_sText = QStringLiteral("Transfer (%1)");
    t.m_bManagerSide = true;
    const QByteArray bytes = SaveEntry(t);
    CTransaction loaded;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(SaveEntry(loaded), bytes);
    EXPECT_TRUE(loaded.ShowsReceivingSide());
    CTransaction held;
    // One missing byte at the end is enough to refuse the entry, and the target keeps its initial
    // player id of -1 rather than the 12 that was stored.
    EXPECT_FALSE(LoadEntry(bytes.left(bytes.size() - 1), [&](QDataStream& in) { return held.Load(in); }));
    EXPECT_EQ(held.m_iPlayerId, -1);
}
} // namespace
