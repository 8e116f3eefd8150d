/*
 * Plays both ends of a team file exchange with one small league. The league is built, changed as
 * the manager would change it and written to bytes; then it is built afresh as the commissioner's
 * copy and the bytes are imported. Records are compared by their saved-game entries, which shows
 * whether an import took a record over or left it alone. The world lives in global lists and each
 * build clears the one before, so whatever is needed from the manager's copy has to be saved
 * before the second build. Bad input is made by changing the world before writing, the bytes after
 * it, or the receiving copy.
 */
#include "core/database/ActingManager.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "export/TeamFile.h"
#include "support/EntryStreams.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// One small league as both copies of an online league hold it: club 0 run by
// the human manager who writes the file, club 1 a computer club, club 2 an
// affiliate of club 0 and club 3 another human manager's club. Players 0 and 1
// belong to club 0, player 2 to club 1, player 3 is a free agent.
struct OnlineWorld
{
    // Build sets all the pointers below anew. A pointer or reference copied from here must not be
    // used after the next Build, which is why the tests go through m_W each time.
    TestWorld world;
    CLeague* league = nullptr;
    CTeam* club[4] = {};
    CPersonnel* manager = nullptr;
    CPersonnel* otherManager = nullptr;
    CPlayer* player[4] = {};

    // The same steps run in the same order each time, so both copies give a record the same id.
    // The tests depend on that when they compare entries from two builds.
    void Build()
    {
        TestWorld::Clear();
        league = world.AddLeague();
        const char* names[4][2] = {
            {"Harbour", "Gulls"}, {"Ridge", "Owls"}, {"Harbour B", "Terns"}, {"Fjord", "Seals"}};
        for (int i = 0; i < 4; ++i)
        {
            club[i] = world.AddTeam(league);
            club[i]->m_sName = QString::fromLatin1(names[i][0]);
            club[i]->m_sNickname = QString::fromLatin1(names[i][1]);
            club[i]->m_bActive = true;
        }
        // The link is held by the affiliate: one of its slots names the parent club's id, and
        // nothing is set on the parent here.
        club[2]->m_aiAffiliates[3] = club[0]->m_iId;
        otherManager = world.AddActiveManager(club[3]);
        manager = world.AddActiveManager(club[0]);
        for (CPersonnel* m : {manager, otherManager})
        {
            // The club is found through the manager's own team id and then pointed back at him, so
            // both sides agree on who runs it. Two of the invalid cases below break this
            // agreement.
            CTeam* own = DATABASE::GetTeam(m->m_iTeamId);
            own->m_iGeneralManagerId = m->m_iId;
            own->m_bHumanManaged = true;
        }
        // The index is the player and the value the id of his club, with -1 for a free agent.
        // Using 0 and 1 as ids takes for granted that the clubs' ids count from 0 after a clear.
        const int franchise[4] = {0, 0, 1, -1};
        for (int i = 0; i < 4; ++i)
        {
            player[i] = world.AddPlayer();
            player[i]->m_iPosition = 1 + i;
            player[i]->SetFranchiseTeamId(franchise[i]);
            // The franchise club owns the player and the team is where he plays. They start out
            // equal; a loan changes the second alone.
            player[i]->SetTeamId(franchise[i]);
        }
    }

    // What the manager does in his copy before he writes the file.
    void ManagerWork()
    {
        // The changes touch each kind of record the file carries: the manager, his club, its
        // affiliate, a player of his, a free agent's contracts and a transaction.
        manager->m_iReputation = 61;
        club[0]->m_iBoardValue = 55;
        club[2]->m_iBoardValue = 44;
        player[0]->m_iJerseyNumber = 77;
        player[0]->m_iTrainingFocus = 3;
        // Marks the player as changed for the team file. The tests that want a player's record in
        // the file set this flag themselves.
        player[0]->m_bTeamFileChanged = true;
        CContract* offer = player[3]->AppendContract();
        offer->m_iContractTeamId = club[0]->m_iId;
        offer->m_iStatus = 3;
        // The free agent isn't the manager's player, so the offer is marked by a flag for
        // contracts and not by the one used for player 0.
        player[3]->m_bTeamFileContractsChanged = true;
        CTransaction move;
        move.m_dDate = CPerson::Today();
        move.m_iPlayerId = player[0]->m_iId;
        move.m_iTeamFrom = club[0]->m_iId;
        move.m_iTeamTo = club[2]->m_iId;
        move.m_sText = QStringLiteral("Send Down");
        league->m_vTransactions.append(move);
    }

    // Always writes for club 0 and its manager. The temporary folder is deleted on return, so the
    // content is handed back as bytes that outlive it and the next Build.
    QByteArray Written()
    {
        QTemporaryDir dir;
        EXPECT_TRUE(TeamFile::Write(QDir(dir.path()), *club[0], *manager));
        QFile file(QDir(dir.path()).filePath(TeamFile::FileNameOf(*club[0])));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Every record an import could touch, as the saved game stores it.
    QByteArray Snapshot() const
    {
        // The entries are joined in a fixed order, so a changed field, an added record or a
        // missing one makes two snapshots differ.
        QByteArray all;
        for (const CTeam* t : g_Teams)
            all += SaveEntry(*t);
        for (const CPlayer* p : g_Players)
            all += SaveEntry(*p);
        for (const CPersonnel* s : g_Personnel)
            all += SaveEntry(*s);
        all += SaveEntry(*league);
        return all;
    }
};

// The file's header with another version or stamp, the rest as written.
QByteArray WithHeader(const QByteArray& bytes, int version, const QString& stamp)
{
    // The header is club id, version and stamp. Both streams go through PrepareGameStream so that
    // the new header is encoded like the old one.
    QDataStream in(bytes);
    PrepareGameStream(in);
    qint32 club = 0, oldVersion = 0;
    QString oldStamp;
    in >> club >> oldVersion >> oldStamp;
    // After the three reads the device stands at the first byte behind the header. The new stamp
    // may be longer or shorter than the old one, so the header is written anew and the rest
    // appended, not overwritten in place.
    const qint64 rest = in.device()->pos();
    QByteArray out;
    QDataStream header(&out, QIODevice::WriteOnly);
    PrepareGameStream(header);
    header << club << qint32(version) << stamp;
    return out + bytes.mid(rest);
}

class TeamFileImport : public ::testing::Test
{
protected:
    // The store's name is part of the stamp, so "_Online" at the end of a stamp belongs to this
    // game and "_Other" does not.
    StoreInUse m_Store{QStringLiteral("Online")};
    OnlineWorld m_W;
};

TEST_F(TeamFileImport, TheCommissionersCopyTakesTheManagersRecords)
{
    m_W.Build();
    m_W.ManagerWork();
    const QByteArray file = m_W.Written();
    // The entries are taken now because the next Build throws these records away.
    const QByteArray manager = SaveEntry(*m_W.manager);
    const QByteArray club = SaveEntry(*m_W.club[0]);
    const QByteArray affiliate = SaveEntry(*m_W.club[2]);
    const QByteArray changed = SaveEntry(*m_W.player[0]);
    const QByteArray talked = SaveEntry(*m_W.player[3]);

    m_W.Build(); // the commissioner's copy, as it was before the manager's day
    // An import acts on another manager's records, so the acting manager is noted here and has to
    // be the same one afterwards.
    const uint16_t commissioner = ActingManagerId();
    int named = -1;
    ASSERT_EQ(TeamFile::Import(file, named), TeamFile::Outcome::Imported);
    EXPECT_EQ(named, m_W.club[0]->m_iId);
    EXPECT_EQ(SaveEntry(*m_W.manager), manager);
    EXPECT_EQ(SaveEntry(*m_W.club[0]), club);
    EXPECT_EQ(SaveEntry(*m_W.club[2]), affiliate);
    EXPECT_EQ(SaveEntry(*m_W.player[0]), changed);
    EXPECT_EQ(SaveEntry(*m_W.player[3]), talked);
    // The entries are already equal. This checks one known value as well, so the test can't pass
    // on two entries that both lack the manager's change.
    EXPECT_EQ(m_W.player[0]->m_iJerseyNumber, 77);
    ASSERT_EQ(m_W.league->m_vTransactions.size(), 1);
    EXPECT_EQ(m_W.league->m_vTransactions[0].m_sText, QStringLiteral("Send Down"));
    EXPECT_EQ(ActingManagerId(), commissioner);
}

TEST_F(TeamFileImport, ImportKeepsThisGamesHumanAndCommissionerFlags)
{
    m_W.Build();
    m_W.manager->m_bCommissionerMode = true;
    const QByteArray file = m_W.Written();
    m_W.Build();
    int named = -1;
    ASSERT_EQ(TeamFile::Import(file, named), TeamFile::Outcome::Imported);
    // The file was written with commissioner mode on, but the flag belongs to the receiving game,
    // where it is off after the second Build.
    EXPECT_FALSE(m_W.manager->m_bCommissionerMode);
    EXPECT_TRUE(m_W.manager->m_bHumanManager);
}

TEST_F(TeamFileImport, AClubOfAnotherHumanManagerKeepsItsRecord)
{
    m_W.Build();
    // A loan to the other human manager's club carries that club's entry too.
    m_W.player[1]->SetTeamId(m_W.club[3]->m_iId);
    m_W.player[1]->m_bTeamFileChanged = true;
    // A marker value: it must not turn up in the receiving copy, though the loan itself must.
    m_W.club[3]->m_iBoardValue = 3;
    const QByteArray file = m_W.Written();
    m_W.Build();
    int named = -1;
    ASSERT_EQ(TeamFile::Import(file, named), TeamFile::Outcome::Imported);
    EXPECT_NE(m_W.club[3]->m_iBoardValue, 3);
    EXPECT_EQ(m_W.player[1]->GetTeamId(), m_W.club[3]->m_iId);
}

// The stages run in this order: prepare, write, damage, rebuild, commissionerCopy, import. The
// members are plain function pointers, so the lambdas in the table can't capture anything.
struct InvalidCase
{
    const char* name;
    // Changes the manager's copy before the file is written, or the bytes after.
    void (*prepare)(OnlineWorld&);
    QByteArray (*damage)(const QByteArray&);
    TeamFile::Outcome outcome;
    // Changes the commissioner's copy before the import.
    void (*commissionerCopy)(OnlineWorld&) = nullptr;
};

void PrintTo(const InvalidCase& c, std::ostream* os)
{
    *os << c.name;
}

// NoChange and Same fill the stages a case doesn't use, so the test can call prepare and damage
// without checking for null. commissionerCopy may be null and is checked.
void NoChange(OnlineWorld&) {}
QByteArray Same(const QByteArray& b)
{
    return b;
}

// Skipped is for a file that can't be matched to a club, either empty or naming an unknown one.
// Invalid is for a file that names a known club but fails a later check.
const InvalidCase kInvalidCases[] = {
    {"Empty", NoChange, [](const QByteArray&) { return QByteArray(); }, TeamFile::Outcome::Skipped},
    {"UnknownClub", NoChange,
     [](const QByteArray& b)
     {
         QByteArray c = b;
         // The file starts with the club id as a 32-bit big-endian number, so byte 3 is its
         // lowest. This makes the id 40, in a world with clubs 0 to 3.
         c[3] = char(40);
         return c;
     },
     TeamFile::Outcome::Skipped},
    {"Yesterday", NoChange,
     [](const QByteArray& b)
     {
         // The right game but the wrong day. The stamp's numbers have no leading zeros: 5 March
         // 2014 would read "2014-3-5_Online".
         const QDate d = CPerson::Today().addDays(-1);
         return WithHeader(b, 11,
                           QStringLiteral("%1-%2-%3_Online").arg(d.year()).arg(d.month()).arg(d.day()));
     },
     TeamFile::Outcome::Invalid},
    {"AnotherGame", NoChange,
     [](const QByteArray& b)
     {
         // The right day this time, with the name of another game behind it.
         const QDate d = CPerson::Today();
         return WithHeader(b, 11, QStringLiteral("%1-%2-%3_Other").arg(d.year()).arg(d.month()).arg(d.day()));
     },
     TeamFile::Outcome::Invalid},
    {"AnotherVersion", NoChange,
     [](const QByteArray& b) { return WithHeader(b, 10, TeamFile::TodayStamp()); },
     TeamFile::Outcome::Invalid},
    {"Truncated", NoChange, [](const QByteArray& b) { return b.left(b.size() - 3); },
     TeamFile::Outcome::Invalid},
    {"TrailingBytes", NoChange, [](const QByteArray& b) { return b + QByteArray(4, '\0'); },
     TeamFile::Outcome::Invalid},
    {"ClubIdOutOfRange",
     [](OnlineWorld& w)
     {
         w.player[0]->m_bTeamFileChanged = true;
         // The field is set directly, past SetFranchiseTeamId, to put an id into the file that no
         // club has.
         w.player[0]->m_iFranchiseTeamId = 99;
     },
     Same, TeamFile::Outcome::Invalid},
    {"PositionOutOfRange",
     [](OnlineWorld& w)
     {
         w.player[0]->m_bTeamFileChanged = true;
         // Build gives the players positions 1 to 4.
         w.player[0]->m_iPosition = 9;
     },
     Same, TeamFile::Outcome::Invalid},
    {"AnotherClubsPlayer",
     [](OnlineWorld& w)
     {
         // The file claims player 2 for club 0, while the commissioner's copy has him at club 1.
         // What the file says about ownership must not be enough to change another club's player.
         w.player[2]->m_bTeamFileChanged = true;
         w.player[2]->m_iFranchiseTeamId = 0;
     },
     Same, TeamFile::Outcome::Invalid},
    {"ClubWithoutHumanManager", NoChange, Same, TeamFile::Outcome::Invalid,
     [](OnlineWorld& w) { w.manager->m_bHumanManager = false; }},
    {"ManagerOfAnotherClub", NoChange, Same, TeamFile::Outcome::Invalid,
     [](OnlineWorld& w) { w.club[0]->m_iGeneralManagerId = w.otherManager->m_iId; }},
};

class TeamFileImportInvalid : public ::testing::TestWithParam<InvalidCase>
{
protected:
    StoreInUse m_Store{QStringLiteral("Online")};
    OnlineWorld m_W;
};

TEST_P(TeamFileImportInvalid, LeavesTheWorldAsItWas)
{
    const InvalidCase& c = GetParam();
    m_W.Build();
    m_W.ManagerWork();
    c.prepare(m_W);
    const QByteArray file = c.damage(m_W.Written());
    m_W.Build();
    if (c.commissionerCopy)
        c.commissionerCopy(m_W);
    // Taken after commissionerCopy, so a change made by the case itself belongs to the starting
    // state and isn't mistaken for a trace of the import.
    const QByteArray before = m_W.Snapshot();
    int named = -1;
    EXPECT_EQ(TeamFile::Import(file, named), c.outcome);
    // A file may turn out bad after part of it has been read, as with the truncated one, and even
    // then nothing may have been changed.
    EXPECT_EQ(m_W.Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Files, TeamFileImportInvalid, ::testing::ValuesIn(kInvalidCases),
                         [](const ::testing::TestParamInfo<InvalidCase>& info) { return info.param.name; });

TEST_F(TeamFileImport, AFolderRunReportsTheInvalidFilesAndMovesTheImportedOnesAside)
{
    m_W.Build();
    m_W.ManagerWork();
    const QByteArray good = m_W.Written();
    const QDate d = CPerson::Today().addDays(-1);
    const QByteArray old =
        WithHeader(good, 11, QStringLiteral("%1-%2-%3_Online").arg(d.year()).arg(d.month()).arg(d.day()));
    // Carries yesterday's stamp and the id of club 3, so the report has to name Fjord Seals from
    // the header of a file it rejects.
    QByteArray otherClub = old;
    otherClub[3] = char(m_W.club[3]->m_iId);
    m_W.Build();

    QTemporaryDir dir;
    const QDir folder(dir.path());
    // The ASSERT macros return from the function they stand in, and the lambda's return type has
    // to be void for that.
    const auto put = [&](const char* name, const QByteArray& bytes)
    {
        QFile f(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put("A.dat", good);
    put("B.dat", otherClub);
    // An empty file is skipped without a word: the summary text below mentions the imported file
    // and the invalid one, not this one.
    put("C.dat", QByteArray());

    const TeamFile::ImportSummary first = TeamFile::ImportFolder(folder);
    EXPECT_EQ(first.imported, 1);
    EXPECT_EQ(TeamFile::SummaryTitle(first), QStringLiteral("Warning!"));
    EXPECT_EQ(
        TeamFile::SummaryText(first),
        QStringLiteral("1 file successfully imported. The following teamfiles are invalid:\nFjord Seals"));
    // The imported file moves to "done", while the invalid one stays where it was.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("done/A.dat"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("A.dat"))));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("B.dat"))));

    // Noted before the second run, because importing A.dat again would append its transaction once
    // more.
    const int transactions = m_W.league->m_vTransactions.size();
    // With B.dat gone there is no invalid file left to report. The empty C.dat is still there and
    // doesn't count as waiting.
    QFile::remove(folder.filePath(QStringLiteral("B.dat")));
    const TeamFile::ImportSummary second = TeamFile::ImportFolder(folder);
    EXPECT_EQ(second.imported, 0);
    // Nothing left to import is said as such, not as a success.
    EXPECT_EQ(TeamFile::SummaryTitle(second), QStringLiteral("Nothing to Import"));
    EXPECT_TRUE(TeamFile::SummaryText(second).startsWith(QStringLiteral("No team file was waiting")));
    EXPECT_EQ(m_W.league->m_vTransactions.size(), transactions);
}

TEST_F(TeamFileImport, NoImportFolderImportsNothing)
{
    // A folder that doesn't exist gives the same answer as one with nothing in it.
    const TeamFile::ImportSummary none = TeamFile::ImportFolder(QDir(QStringLiteral("/nonexistent/import")));
    EXPECT_TRUE(TeamFile::SummaryText(none).startsWith(QStringLiteral("No team file was waiting")));
}

TEST_F(TeamFileImport, WritingTwiceOnOneDayLeavesOneFileWithTheLaterContent)
{
    m_W.Build();
    QTemporaryDir dir;
    ASSERT_TRUE(TeamFile::Write(QDir(dir.path()), *m_W.club[0], *m_W.manager));
    // A change between the two writes lets the final comparison tell the later content from the
    // earlier.
    m_W.player[0]->m_bTeamFileChanged = true;
    ASSERT_TRUE(TeamFile::Write(QDir(dir.path()), *m_W.club[0], *m_W.manager));
    // The file name is made of the club's name and nickname and has no date or counter in it, so
    // the second write lands on the first.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("HarbourGulls.dat")});
    QFile kept(QDir(dir.path()).filePath(QStringLiteral("HarbourGulls.dat")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Written makes a fresh file of the unchanged world in another folder, which stands for the
    // later content. Leftovers of the first write would make the two differ.
    EXPECT_EQ(kept.readAll(), m_W.Written());
}
} // namespace
