/*
 * Checks that a staff entry survives saving and loading, and that damaged or older data is handled
 * on the way in. SaveEntry turns a CPersonnel into bytes and LoadStaff reads them into a fresh
 * one, so the tests can compare both sides or alter the bytes in between. Players are found again
 * through the current world, which therefore has to hold them when the entry is loaded. The
 * password tests rely on the hash standing near the end of the entry.
 */
#include "StaffTestSupport.h"

#include "core/database/GameStream.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "support/EntryStreams.h"
#include "support/FrozenFiles.h"

#include <QDataStream>

namespace
{
// Returns false if the entry is refused, so tests assert on the result before they look at s.
bool LoadStaff(const QByteArray& bytes, CPersonnel& s)
{
    return LoadEntry(bytes, [&](QDataStream& in) { return s.Load(in); });
}
} // namespace

using CPersonnelFile = StaffTest;

TEST_F(CPersonnelFile, SavedEntryComesBackField_by_field)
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
    // Its neighbour m_bBreakDisabledList keeps its default, true. With different values, reading
    // the two in the wrong order would show in both.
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
    s.m_bKeepProtectedList = true;

    CPersonnel r;
    ASSERT_TRUE(LoadStaff(SaveEntry(s), r));
    // Equal bytes cover what is written, but a field left out of both saving and loading would
    // pass unnoticed. The checks below look at single fields for that reason.
    EXPECT_EQ(SaveEntry(r), SaveEntry(s));
    EXPECT_EQ(r.m_lShortlist, (QList<CPlayer*>{a, b}));
    EXPECT_EQ(r.m_lScoutTargets, (QList<CPlayer*>{b}));
    EXPECT_FALSE(r.m_bBreakDraftDay);
    EXPECT_TRUE(r.m_bBreakDisabledList);
    // AddTrainingSchedule swaps each focus pair, so the 1, 2 passed in is stored as 2, 1.
    EXPECT_EQ(r.m_vTrainingSchedules.at(0)->m_aFocus[0], 2);
    EXPECT_EQ(r.m_lSeasonLines.at(0)->m_iGames, 7);
    // The totals and the candidate value are not part of the entry: 5 and 99 went in, and the
    // loaded man has 0 for both.
    EXPECT_EQ(r.m_totals.m_iGames, 0);
    EXPECT_EQ(r.m_iCandidateValue, 0);
    EXPECT_TRUE(r.CheckPassword(QStringLiteral("secret")));
    EXPECT_TRUE(r.m_bKeepProtectedList);
    EXPECT_FALSE(r.m_bKeepTradingBlock);
}

TEST_F(CPersonnelFile, ShortlistIdsOfMissingPlayersAreDropped)
{
    CPlayer* a = m_world.AddPlayer();
    CPersonnel s;
    s.m_lShortlist = {a};
    // The bytes must be taken before the world is cleared, as the shortlist of s points to a
    // player who is gone afterwards.
    const QByteArray bytes = SaveEntry(s);
    TestWorld::Clear();
    CPersonnel r;
    ASSERT_TRUE(LoadStaff(bytes, r));
    EXPECT_TRUE(r.m_lShortlist.isEmpty());
}

// The frozen file of the version that brought the password holds the typed
// text "secret", as that version's saves did.
TEST_F(CPersonnelFile, TypedPasswordOfAnOldSaveIsHashedAndStillLogsIn)
{
    CPersonnel r;
    int version = -1;
    // The version read from the file goes on to Load, which needs it to tell a typed password from
    // a hash.
    ASSERT_TRUE(LoadListFile(FrozenFile("staff", kStaffV6Passwords), version,
                             [&](QDataStream& in, int v) { return r.Load(in, v); }));
    EXPECT_TRUE(CPersonnel::IsPasswordHash(r.m_sPasswordHash));
    EXPECT_FALSE(r.m_sPasswordHash.contains(QStringLiteral("secret")));
    EXPECT_TRUE(r.CheckPassword(QStringLiteral("secret")));
    EXPECT_FALSE(r.CheckPassword(QStringLiteral("secreT")));

    // The next save writes only the hash.
    const QByteArray saved = SaveEntry(r);
    EXPECT_FALSE(saved.contains(QStringLiteral("secret").toUtf8()));
    CPersonnel again;
    ASSERT_TRUE(LoadStaff(saved, again));
    // A password that is already a hash must load unchanged. Hashing it again would lock the user
    // out after the next save.
    EXPECT_EQ(again.m_sPasswordHash, r.m_sPasswordHash);
}

TEST_F(CPersonnelFile, CutShortEntryIsRefused)
{
    CPersonnel s;
    s.AddHistoryEntry(1, 2, 3, 4, 5);
    const QByteArray bytes = SaveEntry(s);
    CPersonnel r;
    // Half an entry ends in the middle of its fields, and Load has to report that instead of
    // returning a half-filled man as good.
    EXPECT_FALSE(LoadStaff(bytes.left(bytes.size() / 2), r));
}

TEST_F(CPersonnelFile, HistoryEntriesCloseAndDateTheLastOnly)
{
    CPersonnel s;
    // Closing with no entry at all does nothing and must not create one.
    s.CloseHistoryEntry();
    EXPECT_TRUE(s.m_lHistory.isEmpty());
    s.AddHistoryEntry(1, 100, 2010, 7, 1);
    s.AddHistoryEntry(2, 200, 2012, 8, 2);
    s.CloseHistoryEntry();
    // Adding the second entry did not close the first, and closing touches the last one alone, so
    // the first keeps -1 as its end year.
    EXPECT_EQ(s.GetHistoryCell(0, 5), -1);
    EXPECT_EQ(s.GetHistoryCell(1, 5), 2013);
    EXPECT_EQ(s.GetHistoryCell(1, 7), 1);
    EXPECT_EQ(s.GetLatestHistoryStart(), QDate(2012, 8, 2));
    EXPECT_EQ(s.m_iHistoryCount, 2);
}

// A stored hash names its own iteration count: only the small range the game
// accepts loads, so a damaged count cannot keep the login check busy for hours.
TEST_F(CPersonnelFile, PasswordHashWithAnIterationCountOutOfRangeIsRefused)
{
    CPersonnel s;
    s.m_bUsePassword = true;
    s.SetPassword(QStringLiteral("secret"));
    const QStringList parts = s.m_sPasswordHash.split(QLatin1Char('$'));
    ASSERT_EQ(parts.size(), 4);
    // The stored hash is followed only by the two keep-list flags: the entry
    // without the three, then the hash as a file would hold it and the flags.
    s.m_sPasswordHash.clear();
    // An empty string takes four bytes in the stream, its length field, and each flag takes one,
    // so cutting six bytes leaves everything before the hash.
    const QByteArray head = SaveEntry(s).chopped(4 + 2);
    struct Case
    {
        const char* count;
        // Both ends of the range are accepted: 1000 and 200000 load, while 999 and 200001 do not.
        // Text that is no number is refused too.
        bool loads;
    } cases[] = {{"2147483647", false}, {"200001", false}, {"999", false}, {"0", false},
                 {"-5", false},         {"many", false},   {"1000", true}, {"200000", true}};
    for (const Case& c : cases)
    {
        QStringList stored = parts;
        stored[1] = QLatin1String(c.count);
        QByteArray bytes = head;
        QDataStream out(&bytes, QIODevice::Append);
        // The appended part needs the same stream settings as the saved head, or the string would
        // not be read back as written.
        PrepareGameStream(out);
        out << stored.join(QLatin1Char('$')) << false << false;
        CPersonnel r;
        EXPECT_EQ(LoadStaff(bytes, r), c.loads) << c.count;
        if (c.loads)
        {
            // The key was derived with the count SetPassword chose. This holds as long as that
            // count is neither 1000 nor 200000.
            EXPECT_FALSE(r.CheckPassword(QStringLiteral("secret"))) << "another count, another key";
        }
    }
}
