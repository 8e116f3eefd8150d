#include "StaffTestSupport.h"

#include "core/database/GameStream.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"

#include <QBuffer>

namespace
{
QByteArray SaveEntry(const CPersonnel& s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    s.Save(out);
    return bytes;
}

bool LoadEntry(const QByteArray& bytes, CPersonnel& s, int version)
{
    QDataStream in(bytes);
    PrepareGameStream(in);
    return s.Load(in, version);
}

// An entry as the older versions wrote it: the fields a version lacks are left
// out, the old block and the old assignment form are put in.
QByteArray OldEntry(int version, bool active, const QList<uint16_t>& counters, const QString& password)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    out << qint32(-1) << qint32(-1) << qint32(-1) << qint32(1960) << qint32(5) << qint32(6);
    out << quint16(9999) << quint16(9999);
    for (int i = 0; i < 5; ++i)
        out << qint32(-1);
    out << quint16(50) << qint32(4) << QString() << qint32(-1) << true << quint16(0) << qint32(4) << false
        << false;
    out << qint32(0) << qint32(3);
    for (int i = 0; i < 12; ++i)
        out << true;
    for (int i = 0; i < 16; ++i)
        out << quint16(i + 1);
    out << quint16(2);
    if (version >= 2)
        WriteDate(out, QDate(2013, 9, 1));
    out << quint16(40) << quint16(1000);
    if (version == 0)
        out << qint32(2) << qint32(7) << qint32(8) << quint16(9);
    out << qint32(50000) << qint32(0) << qint32(0) << true;
    for (int i = 0; i < 6; ++i)
        out << true;
    out << qint32(0) << qint32(0);
    for (int i = 0; i < 8; ++i)
        out << true;
    out << quint16(60) << quint16(2) << qint32(0) << quint16(0) << quint16(0) << quint16(0) << qint32(0)
        << false << quint16(0) << qint32(0);
    out << qint32(-1) << qint32(-1) << quint16(active ? 1 : 0);
    out << qint32(3);
    for (int i = 0; i < 3; ++i)
    {
        if (version >= 3)
            out << double(i);
        else
            out << qint32(i);
    }
    if (version >= 2)
        out << qint32(0);
    out << false << quint16(5);
    if (version >= 1)
    {
        out << qint32(1234) << qint32(1);
        out << quint16(2013) << quint16(0) << quint16(0) << quint16(1) << quint16(0) << qint32(-1) << false
            << false << false;
        for (uint16_t c : counters)
            out << c;
    }
    if (version >= 6)
        out << true << password;
    return bytes;
}
} // namespace

TEST_F(StaffTest, SavedEntryComesBackField_by_field)
{
    CPlayer* a = m_world.AddPlayer();
    CPlayer* b = m_world.AddPlayer();
    CPersonnel s;
    s.m_iId = 3;
    s.m_iRole = CPersonnel::RoleScout;
    s.m_dBirthDate = QDate(1961, 2, 3);
    s.m_iSecondNationId = 4;
    s.m_sReservedText = QStringLiteral("x");
    s.m_lShortlist = {a, b};
    s.m_lScoutTargets = {b};
    s.m_bNewsInjuries = false;
    s.m_bMuteNews = true;
    s.m_iCoachFifth = 11;
    s.m_iReservedC = 12;
    s.m_dScoutJobStart = QDate(2013, 9, 1);
    s.m_iScoutJobActive = 1;
    s.m_lScoutJob = {1.5, -1, 2};
    s.m_bBreakDraftDay = false; // the file has it after the disabled-list flag
    s.m_bOwnTraining = false;
    s.m_iInjuryBreakLimit = 3;
    s.AddTrainingSchedule(QStringLiteral("Goalie Skill / Goalie Mental"), 1, 2, 3, 4, 5, 6);
    s.AddHistoryEntry(2, 90000, 2012, 7, 1);
    s.m_iLastDemandSalary = CPersonnel::kNoDemand;
    s.m_iEarnings = 777;
    auto* line = new CStaffSeasonLine();
    line->m_iGames = 7;
    line->m_bFlag2 = true;
    s.m_lSeasonLines.append(line);
    s.m_totals.m_iGames = 5;
    s.m_iCandidateValue = 99;
    s.m_bUsePassword = true;
    s.SetPassword(QStringLiteral("secret"));

    CPersonnel r;
    ASSERT_TRUE(LoadEntry(SaveEntry(s), r, CPersonnel::kFileVersion));
    EXPECT_EQ(SaveEntry(r), SaveEntry(s));
    EXPECT_EQ(r.m_lShortlist, (QList<CPlayer*>{a, b}));
    EXPECT_EQ(r.m_lScoutTargets, (QList<CPlayer*>{b}));
    EXPECT_FALSE(r.m_bBreakDraftDay);
    EXPECT_TRUE(r.m_bBreakDisabledList);
    EXPECT_EQ(r.m_vTrainingSchedules.at(0)->m_aFocus[0], 2);
    EXPECT_EQ(r.m_lSeasonLines.at(0)->m_iGames, 7);
    EXPECT_EQ(r.m_totals.m_iGames, 0);
    EXPECT_EQ(r.m_iCandidateValue, 0);
    EXPECT_TRUE(r.CheckPassword(QStringLiteral("secret")));
}

TEST_F(StaffTest, ShortlistIdsOfMissingPlayersAreDropped)
{
    CPlayer* a = m_world.AddPlayer();
    CPersonnel s;
    s.m_lShortlist = {a};
    const QByteArray bytes = SaveEntry(s);
    TestWorld::Clear();
    CPersonnel r;
    ASSERT_TRUE(LoadEntry(bytes, r, CPersonnel::kFileVersion));
    EXPECT_TRUE(r.m_lShortlist.isEmpty());
}

TEST_F(StaffTest, OlderVersionsReadTheirOwnLayout)
{
    struct Case
    {
        int version;
        int jobValues;
        int active;
        QList<uint16_t> counters;
        bool hasStart;
    };
    const QList<uint16_t> written = {7, 0, 4, 1, 0, 2};
    const Case cases[] = {
        {0, 0, 0, {}, false},
        {1, 0, 0, {3, 0, 2, 0, 0, 1}, false},
        {2, 0, 0, {3, 0, 2, 0, 0, 1}, true},
        {4, 0, 0, {3, 0, 2, 0, 0, 1}, true},
        {5, 3, 1, {3, 0, 2, 0, 0, 1}, true},
        {6, 3, 1, {7, 0, 4, 1, 0, 2}, true},
        {7, 3, 1, {7, 0, 4, 1, 0, 2}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        CPersonnel r;
        ASSERT_TRUE(LoadEntry(OldEntry(c.version, true, written, QStringLiteral("pw")), r, c.version));
        EXPECT_EQ(r.m_lScoutJob.size(), c.jobValues);
        EXPECT_EQ(r.m_iScoutJobActive, c.active);
        EXPECT_EQ(r.m_iSalary, 50000);
        EXPECT_EQ(r.m_iFinancialPatience, 5);
        EXPECT_EQ(r.m_dScoutJobStart.isValid(), c.hasStart);
        EXPECT_EQ(r.m_iEarnings, c.version >= 1 ? 1234 : 0);
        QList<uint16_t> counters;
        if (!r.m_lSeasonLines.isEmpty())
        {
            const CStaffSeasonLine* l = r.m_lSeasonLines.first();
            counters = {l->m_iGames, l->m_iWins,           l->m_iLosses,
                        l->m_iDraws, l->m_iOvertimeLosses, l->m_iPoints};
        }
        EXPECT_EQ(counters, c.counters);
        EXPECT_EQ(r.m_bUsePassword, c.version >= 6);
    }
}

TEST_F(StaffTest, TypedPasswordOfAnOldSaveIsHashedAndStillLogsIn)
{
    CPersonnel r;
    ASSERT_TRUE(LoadEntry(OldEntry(6, false, {0, 0, 0, 0, 0, 0}, QStringLiteral("hunter2")), r, 6));
    EXPECT_TRUE(CPersonnel::IsPasswordHash(r.m_sPasswordHash));
    EXPECT_FALSE(r.m_sPasswordHash.contains(QStringLiteral("hunter2")));
    EXPECT_TRUE(r.CheckPassword(QStringLiteral("hunter2")));
    EXPECT_FALSE(r.CheckPassword(QStringLiteral("hunter3")));

    // The next save writes only the hash.
    const QByteArray saved = SaveEntry(r);
    EXPECT_FALSE(saved.contains(QStringLiteral("hunter2").toUtf8()));
    CPersonnel again;
    ASSERT_TRUE(LoadEntry(saved, again, CPersonnel::kFileVersion));
    EXPECT_EQ(again.m_sPasswordHash, r.m_sPasswordHash);
}

TEST_F(StaffTest, CutShortEntryIsRefused)
{
    CPersonnel s;
    s.AddHistoryEntry(1, 2, 3, 4, 5);
    const QByteArray bytes = SaveEntry(s);
    CPersonnel r;
    EXPECT_FALSE(LoadEntry(bytes.left(bytes.size() / 2), r, CPersonnel::kFileVersion));
}

TEST_F(StaffTest, HistoryEntriesCloseAndDateTheLastOnly)
{
    CPersonnel s;
    s.CloseHistoryEntry();
    EXPECT_TRUE(s.m_lHistory.isEmpty());
    s.AddHistoryEntry(1, 100, 2010, 7, 1);
    s.AddHistoryEntry(2, 200, 2012, 8, 2);
    s.CloseHistoryEntry();
    EXPECT_EQ(s.GetHistoryCell(0, 5), -1);
    EXPECT_EQ(s.GetHistoryCell(1, 5), 2013);
    EXPECT_EQ(s.GetHistoryCell(1, 7), 1);
    EXPECT_EQ(s.GetLatestHistoryStart(), QDate(2012, 8, 2));
    EXPECT_EQ(s.m_iHistoryCount, 2);
}

// A stored hash names its own iteration count: only the small range the game
// accepts loads, so a damaged count cannot keep the login check busy for hours.
TEST_F(StaffTest, PasswordHashWithAnIterationCountOutOfRangeIsRefused)
{
    CPersonnel s;
    s.m_bUsePassword = true;
    s.SetPassword(QStringLiteral("secret"));
    const QStringList parts = s.m_sPasswordHash.split(QLatin1Char('$'));
    ASSERT_EQ(parts.size(), 4);
    // The stored hash is the last field of the entry: the entry without it,
    // then the hash as a file would hold it.
    s.m_sPasswordHash.clear();
    const QByteArray head = SaveEntry(s).chopped(4);
    struct Case
    {
        const char* count;
        bool loads;
    } cases[] = {{"2147483647", false}, {"200001", false}, {"999", false}, {"0", false},
                 {"-5", false},         {"many", false},   {"1000", true}, {"200000", true}};
    for (const Case& c : cases)
    {
        QStringList stored = parts;
        stored[1] = QLatin1String(c.count);
        QByteArray bytes = head;
        QDataStream out(&bytes, QIODevice::Append);
        PrepareGameStream(out);
        out << stored.join(QLatin1Char('$'));
        CPersonnel r;
        EXPECT_EQ(LoadEntry(bytes, r, CPersonnel::kFileVersion), c.loads) << c.count;
        if (c.loads)
        {
            EXPECT_FALSE(r.CheckPassword(QStringLiteral("secret"))) << "another count, another key";
        }
    }
}
