// "world.dat" of every version: each file is written here field by field, apart
// from the game's writer, so the reader is held to the layouts as they were.
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/FileVersions.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "support/EntryStreams.h"
#include "support/GameDate.h"
#include "support/TestFolders.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Builds the bytes of one file version. A block under "v > n" holds the fields present from
// version n + 1 on, and it stands where the reader expects them, since the stream carries no field
// names. A version 0 file therefore has 2.5 followed directly by the false flag, while version 1
// has 3.5 between them. A further version needs its own block here at the matching place.
QByteArray OldWorldFile(int v, const QString& password = QStringLiteral("secret"))
{
    return WrittenBy(
        [&](QDataStream& out)
        {
            out << qint32(v);
            WriteDate(out, QDate(2015, 3, 4));
            out << true << 2.5;
            if (v > 0)
                out << 3.5;
            out << false << quint16(27) << quint16(45) << quint16(26) << quint16(0) << false << qint32(2014)
                << quint16(2) << false << true << true << quint16(1) << true << true;
            // Three lists of jersey numbers, each led by its count: two goalies' numbers 35 and 1,
            // none for defence, and one forward number, 9.
            out << quint16(2) << quint16(35) << quint16(1) << quint16(0) << quint16(1) << quint16(9);
            // The batch 3 comes first, then a count of 2 and the queue entries 7 and 8.
            if (v > 1)
                out << quint16(3) << qint32(2) << qint32(7) << qint32(8);
            if (v > 5)
                out << true;
            // The hall of fame.
            out << QStringLiteral("Old Timers") << quint16(5) << quint16(2) << quint16(4) << quint16(0)
                << quint16(20);
            WriteDate(out, QDate(2014, 6, 20));
            // The loop variable's type matters: as quint16 each value takes two bytes, whereas the
            // plain int literals would be streamed as four and shift all that follows.
            for (quint16 value : {1, 1000, 300, 150, 200, 100, 1000, 400, 700, 650, 250})
                out << value;
            out << 0.915 << quint16(55) << quint16(2) << quint16(1);
            // The leading 2 counts values, not inductees: 3 and 2013 together are one inductee.
            // The later count of 1 belongs to the single nominee, 4.
            out << qint32(2) << qint32(3) << qint32(2013) << quint16(0) << qint32(0) << qint32(1) << qint32(4)
                << qint32(0);
            out << quint16(1);
            if (v > 2)
                out << true;
            if (v > 3)
                out << true;
            if (v > 4)
                out << QStringLiteral("ftp.league.net") << QStringLiteral("coach") << password;
            if (v > 6)
                out << true;
            if (v > 7)
            {
                // These values end up in the league and not in the world, so a test that checks
                // them needs a league in the list before loading.
                out << qint32(1) << qint32(90000) << true << true << quint16(700) << quint16(1);
                WriteDate(out, QDate(2015, 7, 1));
            }
            if (v > 8)
                out << true;
            if (v > 9)
                out << qint32(2014);
            return true;
        });
}

// The world loader fills the hall of fame behind g_pHallOfFame, so the fixture points that global
// at its own m_Hall and puts the old pointer back afterwards. The running world is the one m_Date
// gives access to.
class DATABASEWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
    }
    void TearDown() override
    {
        g_pHallOfFame = m_pOldHall;
        // The acting manager is global state too and would otherwise carry over into the next
        // test. SetActingManager also writes to the running world, which still exists here because
        // TearDown runs before the fixture's members are destroyed.
        SetActingManager(0);
    }

    TestFolders m_Folders;
    TestWorld m_World;
    GameDate m_Date{QDate(2013, 8, 15)};
    CHallOfFame m_Hall;
    DATABASE m_Store{QStringLiteral("World")};

private:
    CHallOfFame* m_pOldHall = nullptr;
};
} // namespace

TEST_F(DATABASEWorld, EveryVersionReadsTheFieldsItHas)
{
    // The upper bound follows kWorldFileVersion, so raising that constant makes this loop ask
    // OldWorldFile for the new version as well.
    for (int v = kWorldV0Initial; v <= kWorldFileVersion; ++v)
    {
        SCOPED_TRACE("world.dat version " + std::to_string(v));
        // Removes the league of the previous round, so that the file's league values meet one
        // fresh league.
        TestWorld::Clear();
        CLeague* league = m_World.AddLeague();
        league->m_iStaffSalaryBase = 5;
        // Values a field missing from the file must leave alone.
        CWorld& w = m_Date.World();
        w.m_dTrainingInjuryFrequency = 9.0;
        w.m_lQueue = {99};
        w.m_iQueueBatch = 77;
        w.m_bExpandIn2015 = false;
        w.m_bBlindMode = false;
        w.m_bSeveralHumanManagers = false;
        w.m_sFtpAddress = "kept";
        // The online flag, the commissioner option and the retirement season are not left alone: a
        // file without them turns true, true and 2013 into false, false and 0.
        w.m_bOnlineLeague = true;
        w.m_bCommissionerOption = true;
        w.m_iRetirementDaySeason = 2013;
        // Three numbers stand here against two in the file, so a loader that appended to the list
        // or overwrote it in part would be noticed.
        w.m_lGoalieNumbers = {50, 51, 52};

        ASSERT_TRUE(LoadEntry(OldWorldFile(v), [&](QDataStream& in) { return m_Store.LoadWorld(in); }));
        EXPECT_EQ(DATABASE::LoadedWorldVersion(), v);
        EXPECT_EQ(w.GetDate(), QDate(2015, 3, 4));
        EXPECT_TRUE(w.m_bNewGame);
        EXPECT_EQ(w.m_dInjuryFrequency, 2.5);
        EXPECT_EQ(w.m_dTrainingInjuryFrequency, v > 0 ? 3.5 : 9.0);
        EXPECT_EQ(w.m_iAgingSpeed, 45);
        EXPECT_EQ(w.m_iSeasonYear, 2014);
        EXPECT_EQ(w.m_iWorldKind, 2);
        EXPECT_TRUE(w.m_bRookiesAt17);
        EXPECT_EQ(w.m_iHistoricalDevelopmentMode, 1);
        EXPECT_TRUE(w.m_bExpandAutomatically);
        EXPECT_EQ(w.m_lGoalieNumbers, (QList<uint16_t>{35, 1}));
        EXPECT_TRUE(w.m_lDefenceNumbers.isEmpty());
        EXPECT_EQ(w.m_lForwardNumbers, (QList<uint16_t>{9}));
        EXPECT_EQ(w.m_iQueueBatch, v > 1 ? 3 : 77);
        EXPECT_EQ(w.m_lQueue, v > 1 ? (QList<int>{7, 8}) : (QList<int>{99}));
        EXPECT_EQ(w.m_bExpandIn2015, v > 5);
        EXPECT_EQ(m_Hall.m_sName, "Old Timers");
        EXPECT_EQ(m_Hall.m_iCommitteeSize, 20);
        EXPECT_EQ(m_Hall.m_VoteDate, QDate(2014, 6, 20));
        EXPECT_EQ(m_Hall.m_iForwardPlusMinus, 100);
        EXPECT_EQ(m_Hall.m_iForwardGoals, 400);
        EXPECT_EQ(m_Hall.m_iForwardAssists, 700);
        EXPECT_EQ(m_Hall.m_dGoalieSavePercentage, 0.915);
        EXPECT_EQ(m_Hall.m_iInducteeCount, 1);
        EXPECT_EQ(m_Hall.m_lInductees, (QList<int32_t>{3, 2013}));
        EXPECT_EQ(m_Hall.m_lNominees, (QList<int32_t>{4}));
        EXPECT_EQ(w.m_usKeysManager, 1);
        EXPECT_EQ(w.m_bBlindMode, v > 2);
        EXPECT_EQ(w.m_bSeveralHumanManagers, v > 3);
        EXPECT_EQ(w.m_sFtpAddress, v > 4 ? QString("ftp.league.net") : QString("kept"));
        // A plain password of an older file is taken as it is.
        EXPECT_EQ(w.m_sFtpPassword, v > 4 ? QString("secret") : QString());
        // Files before the online-league flag are not online leagues.
        EXPECT_EQ(w.m_bOnlineLeague, v > 6);
        EXPECT_EQ(league->m_iStaffSalaryBase, v > 7 ? 90000 : 5);
        EXPECT_EQ(league->m_bLevelCap, v > 7);
        EXPECT_EQ(league->m_dFreeAgentsFileDate, v > 7 ? QDate(2015, 7, 1) : QDate());
        // Games made before the commissioner option keep commissioners to their own clubs.
        EXPECT_EQ(w.m_bCommissionerOption, v > 8);
        // An older world has played no retirement day its file knows of.
        EXPECT_EQ(w.m_iRetirementDaySeason, v > 9 ? 2014 : 0);
    }
}

TEST_F(DATABASEWorld, SavedWorldComesBackAndKeepsThePasswordProtected)
{
    CLeague* league = m_World.AddLeague();
    league->m_iDetailLevel = 1;
    league->m_dFreeAgentsFileDate = QDate(2014, 7, 2);
    CWorld& w = m_Date.World();
    w.m_sFtpPassword = "Hunter2Pass";
    w.m_sFtpUserName = "gm";
    w.m_bOnlineLeague = true;
    w.m_bCommissionerOption = true;
    // The numbers are out of order, so sorting them on saving or loading would break the
    // comparison below.
    w.m_lDefenceNumbers = {4, 2, 3};
    m_Hall.m_lInductees = {1, 2010, 2, 2011, 3, 2012};
    // Two values make one inductee, so six values go with a count of 3. Both the list and the
    // count have to come back.
    m_Hall.m_iInducteeCount = 3;
    w.m_usKeysManager = 4;
    w.m_iRetirementDaySeason = 2014;
    const QByteArray bytes = WrittenBy([&](QDataStream& out) { return m_Store.SaveWorld(out); });
    ASSERT_FALSE(bytes.isEmpty());
    // A QString is streamed as UTF-16, so a plain password would show up with a zero byte between
    // its letters. The length 11 is given because a C string would end at the first zero; starting
    // at H and ending at r, the pattern matches in either byte order.
    EXPECT_FALSE(bytes.contains(QByteArray("H\0u\0n\0t\0e\0r", 11)));
    EXPECT_FALSE(bytes.contains("Hunter2Pass"));

    // The copy is needed because w is a reference to the running world, which the next line
    // overwrites in place.
    const CWorld saved = w;
    w = CWorld();
    m_Hall = CHallOfFame();
    league->m_iDetailLevel = 0;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return m_Store.LoadWorld(in); }));
    EXPECT_EQ(w.m_sFtpPassword, "Hunter2Pass");
    EXPECT_EQ(w.m_sFtpUserName, "gm");
    EXPECT_TRUE(w.m_bOnlineLeague);
    EXPECT_TRUE(w.m_bCommissionerOption);
    EXPECT_EQ(w.m_lDefenceNumbers, saved.m_lDefenceNumbers);
    EXPECT_EQ(m_Hall.m_lInductees.size(), 6);
    EXPECT_EQ(m_Hall.m_iInducteeCount, 3);
    EXPECT_EQ(w.m_usKeysManager, 4);
    EXPECT_EQ(w.m_iRetirementDaySeason, 2014);
    EXPECT_EQ(league->m_iDetailLevel, 1);
    EXPECT_EQ(league->m_dFreeAgentsFileDate, QDate(2014, 7, 2));
}

TEST_F(DATABASEWorld, DamagedWorldFileChangesNothing)
{
    CWorld& w = m_Date.World();
    w.m_iSeasonYear = 2020;
    const QByteArray good = OldWorldFile(kWorldFileVersion);
    // One byte does not even hold the four-byte version. The longest cut lacks just the final
    // byte, so a loader that assigned fields while reading would have changed nearly the whole
    // world by then.
    for (int cut : {1, 10, 60, int(good.size()) - 1})
    {
        SCOPED_TRACE("cut to " + std::to_string(cut) + " bytes");
        EXPECT_FALSE(LoadEntry(good.left(cut), [&](QDataStream& in) { return m_Store.LoadWorld(in); }));
        EXPECT_EQ(w.m_iSeasonYear, 2020);
        // This is the name a new CHallOfFame starts with, not the "Old Timers" of the file.
        EXPECT_EQ(m_Hall.m_sName, "Hockey Hall Of Fame");
    }
}

// The interface records each change of the keys in the running world; the save
// keeps the world's record, and a load leaves the keys of the interface as
// they are until the window takes the loaded manager from the world.
TEST_F(DATABASEWorld, TheManagerAtTheKeysTravelsInTheWorldsRecord)
{
    CWorld& w = m_Date.World();
    SetActingManager(3);
    EXPECT_EQ(w.m_usKeysManager, 3);
    const QByteArray bytes = WrittenBy([&](QDataStream& out) { return m_Store.SaveWorld(out); });
    ASSERT_FALSE(bytes.isEmpty());

    // Puts 7 both at the keys and in the world's record. The load then has to change the record
    // back to 3 without touching the keys.
    SetActingManager(7);
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return m_Store.LoadWorld(in); }));
    EXPECT_EQ(w.m_usKeysManager, 3);
    EXPECT_EQ(ActingManagerId(), 7) << "the loader hands nothing to the interface";
    // This separate step copies the loaded record to the keys, and it has to come after the load.
    TakeActingManagerFromWorld();
    EXPECT_EQ(ActingManagerId(), 3);

    SetActingManager(kNoManager);
    EXPECT_EQ(w.m_usKeysManager, kNoManager) << "a login still to come is saved as such";
    SetActingManager(0);
}
