#include "core/database/CNamePool.h"
#include "core/database/CRandom.h"
#include "core/database/GameStream.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "support/EntryStreams.h"
#include "support/SuiteNames.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>

namespace
{
void WriteFile(const QDir& dir, const char* name, const QByteArray& content)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class NamePoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_NamePool.Clear();
        g_Random.ClearScript();
    }
    void TearDown() override
    {
        g_NamePool.Clear();
        g_Random.ClearScript();
    }
    bool Load(const QByteArray& first, const QByteArray& last, const QByteArray& nick = QByteArray())
    {
        const QDir dir(m_Dir.path());
        WriteFile(dir, "first_names.txt", first);
        WriteFile(dir, "names.txt", last);
        if (!nick.isNull())
            WriteFile(dir, "nick_names.txt", nick);
        return g_NamePool.LoadNameFiles(m_Dir.path());
    }
    QTemporaryDir m_Dir;
    TestWorld m_World;
};
} // namespace

TEST_F_IN(CNamePool, NamePoolTest, FirstNameLinesGiveNameFrequencyAndList)
{
    ASSERT_TRUE(Load("Tomas,120,12\nTomas\n,Tomas,5\n12345,3,4\n,\n\nPetr,,7\nJan,2,70\nOla,2,-1\nAnn,\n",
                     "Smith\n"));
    const struct
    {
        const char* name;
        int frequency;
        int list;
    } expected[] = {{"Tomas", 120, 12}, {"Tomas", 1, 0}, {"Tomas", 5, 0}, {"Jim", 3, 4},
                    {"Petr", 0, 7},     {"Jan", 2, 70},  {"Ola", 2, -1},  {"Ann", 1, 0}};
    ASSERT_EQ(g_NamePool.size(), 9); // eight first names and one last name
    for (int i = 0; i < 8; ++i)
    {
        const CNamePoolEntry* e = g_NamePool.GetNameEntry(i);
        EXPECT_EQ(e->m_sName, QString::fromLatin1(expected[i].name)) << i;
        EXPECT_EQ(e->m_iFrequency, expected[i].frequency) << i;
        EXPECT_EQ(e->m_iNameList, expected[i].list) << i;
        EXPECT_TRUE(e->m_bFirstName);
        EXPECT_EQ(e->m_iIndex, i);
    }
    // Codes outside 0..69 keep the entry out of every list.
    EXPECT_EQ(g_NamePool.m_alTables[CNamePool::kFirstNames][12], QList<int>({0}));
    EXPECT_EQ(g_NamePool.m_alTables[CNamePool::kFirstNames][0], QList<int>({1, 2, 7}));
    EXPECT_EQ(g_NamePool.m_aiNumbers[CNamePool::kFirstNames][0], 7);
    EXPECT_EQ(g_NamePool.m_aiNumbers[CNamePool::kFirstNames][12], 120);
    EXPECT_TRUE(g_NamePool.GetNameEntry(8)->IsLastName());
}

TEST_F_IN(CNamePool, NamePoolTest, FilesAreUtf8AndLongLinesAreCut)
{
    const QString longName = QString(300, QChar(0x0160)); // 600 bytes of UTF-8
    ASSERT_TRUE(Load(QStringLiteral("Jiří,4,3\n%1,1,3\nAnna,2,3").arg(longName).toUtf8(),
                     QStringLiteral("Šťastný,2,3\nX\nÅberg\n").toUtf8(),
                     QStringLiteral("Le Mur, fils\n").toUtf8()));
    EXPECT_EQ(g_NamePool.GetNameEntry(0)->m_sName, QStringLiteral("Jiří"));
    // A line is cut after 259 bytes; the letter split by the cut is dropped, and
    // the rest of the line is no line of its own.
    EXPECT_EQ(g_NamePool.GetNameEntry(1)->m_sName, longName.left(129));
    EXPECT_EQ(g_NamePool.GetNameEntry(2)->m_sName, QStringLiteral("Anna"));
    EXPECT_EQ(g_NamePool.GetNameEntry(3)->m_sName, QStringLiteral("Šťastný"));
    // A one-letter last-name line is skipped.
    EXPECT_EQ(g_NamePool.GetNameEntry(4)->m_sName, QStringLiteral("Åberg"));
    const CNamePoolEntry* nick = g_NamePool.GetNameEntry(5);
    EXPECT_EQ(nick->m_sName, QStringLiteral("Le Mur"));
    EXPECT_TRUE(nick->m_bNickName);
}

// The pool and the nick-names of new clubs read the file the same way: the first
// field of each line, lines without a name left out.
TEST_F_IN(CNamePool, NamePoolTest, NickNamesAreTheFirstFieldOfEachLine)
{
    ASSERT_TRUE(Load("Jim\n", "Smith\n", "Bears,north\n\n,Ravens\n,\nIron Mike,3,2\n"));
    const QStringList expected = {QStringLiteral("Bears"), QStringLiteral("Ravens"),
                                  QStringLiteral("Iron Mike")};
    QStringList pooled;
    for (int i = 0; i < g_NamePool.size(); ++i)
        if (g_NamePool.GetNameEntry(i)->m_bNickName)
            pooled << g_NamePool.GetNameEntry(i)->m_sName;
    EXPECT_EQ(pooled, expected);
    EXPECT_EQ(CNamePool::ReadNickNames(QDir(m_Dir.path()).filePath("nick_names.txt")), expected);
    EXPECT_TRUE(CNamePool::ReadNickNames(QDir(m_Dir.path()).filePath("missing.txt")).isEmpty());
}

// Damaged name files are read within bounds: a line of megabytes without a line
// end, frequencies beyond 16 bits or below 0, and more weight in one list than
// its 32-bit total can hold.
TEST_F_IN(CNamePool, NamePoolTest, DamagedNameFilesAreBounded)
{
    QByteArray first = "Huge," + QByteArray(8 << 20, '7') + "\nAnn,40000,1\nBo,-5,1\n";
    constexpr int kHeavyLines = 70000; // 70,000 x 32,767 passes 2^31
    for (int i = 0; i < kHeavyLines; ++i)
        first += "N,32767,2\n";
    ASSERT_TRUE(Load(first, "Berg,1,5\n" + QByteArray(8 << 20, 'x'), QByteArray(8 << 20, 'y')));
    ASSERT_EQ(g_NamePool.size(), 3 + kHeavyLines + 3); // Huge, Ann, Bo, the heavy list; two last names; one nickname
    EXPECT_EQ(g_NamePool.GetNameEntry(0)->m_iFrequency, 32767) << "a cut number is still a number";
    EXPECT_EQ(g_NamePool.GetNameEntry(1)->m_iFrequency, 32767);
    EXPECT_EQ(g_NamePool.GetNameEntry(2)->m_iFrequency, 0);
    EXPECT_EQ(g_NamePool.m_aiNumbers[CNamePool::kFirstNames][1], 32767);
    EXPECT_EQ(g_NamePool.m_aiNumbers[CNamePool::kFirstNames][2], INT_MAX);
    const CNamePoolEntry* longLast = g_NamePool.GetNameEntry(3 + kHeavyLines + 1);
    EXPECT_EQ(longLast->m_sName.size(), 259);
    EXPECT_EQ(g_NamePool.GetNameEntry(3 + kHeavyLines + 2)->m_sName.size(), 259);

    // The top draw of the full list lands on a name of it.
    CPlayer player;
    g_Random.ScriptReals({1.0, 0.0});
    g_NamePool.AssignRandomName(&player, 2, 5, false);
    EXPECT_EQ(player.GetFirstName(), QStringLiteral("N"));
}

TEST_F_IN(CNamePool, NamePoolTest, MissingFilesFail)
{
    EXPECT_FALSE(g_NamePool.LoadNameFiles(m_Dir.path()));
    WriteFile(QDir(m_Dir.path()), "first_names.txt", "Ann,1,1\n");
    EXPECT_FALSE(g_NamePool.LoadNameFiles(m_Dir.path()));
    EXPECT_EQ(g_NamePool.size(), 1); // the first names stay loaded
    WriteFile(QDir(m_Dir.path()), "names.txt", "Berg,1,1\n");
    EXPECT_TRUE(g_NamePool.LoadNameFiles(m_Dir.path())); // no nickname file is fine
}

TEST_F_IN(CNamePool, NamePoolTest, WeightedDrawFollowsRunningSum)
{
    ASSERT_TRUE(Load("Zed,9,1\nA,3,5\nB,1,5\n", "Berg,1,5\n"));
    CPlayer player;
    // Total 4: the target is the whole part of u x 4.
    const struct
    {
        double u;
        const char* name;
    } cases[] = {{0.0, "A"}, {0.5, "A"}, {0.99, "A"}, {1.0, "B"}};
    for (const auto& c : cases)
    {
        g_Random.ScriptReals({c.u, 0.0});
        g_NamePool.AssignRandomName(&player, 5, 5, false);
        EXPECT_EQ(player.GetFirstName(), QString::fromLatin1(c.name)) << c.u;
        EXPECT_EQ(player.GetLastName(), QStringLiteral("Berg"));
    }
}

TEST_F_IN(CNamePool, NamePoolTest, UniformDrawOverAllDrawableNames)
{
    ASSERT_TRUE(Load("Ann,5,1\nBo,5,2\nCy,5,3\n", "Berg,1,5\n", "Ace\n"));
    g_NamePool.GetNameEntry(1)->m_bNoDraw = true;
    CPlayer player;
    for (int list : {69, -1, 40})
    {
        g_Random.ScriptReals({1.0, 0.0});
        g_Random.ResetDrawCount();
        g_NamePool.AssignRandomName(&player, list, 5, false);
        EXPECT_EQ(player.GetFirstName(), QStringLiteral("Cy")) << list; // the top draw gives the last
        EXPECT_EQ(g_Random.DrawCount(), 2u);
        g_Random.ScriptReals({0.49, 0.0});
        g_NamePool.AssignRandomName(&player, list, 5, false);
        EXPECT_EQ(player.GetFirstName(), QStringLiteral("Ann")) << list;
    }
}

// Drawing the pool's very first name is a normal pick, and a draw that finds
// nothing reuses the one default entry instead of adding a new name each time.
TEST_F_IN(CNamePool, NamePoolTest, RepeatedDrawsDoNotGrowThePool)
{
    ASSERT_TRUE(Load("Ann,1,1\n", "Berg,1,1\n"));
    CPlayer player;
    g_Random.ScriptReals({0.0, 0.0});
    g_NamePool.AssignRandomName(&player, 1, 1, false);
    EXPECT_EQ(player.m_iFirstNameId, 0);
    EXPECT_EQ(player.GetFirstName(), QStringLiteral("Ann"));
    EXPECT_EQ(g_NamePool.size(), 2);

    g_NamePool.RepairNullNames();
    const int recorded = g_NamePool.size();
    for (int i = 0; i < 50; ++i)
    {
        g_NamePool.AssignRandomName(&player, 1, 1, true);
        g_NamePool.AssignRandomName(&player, 30, -1, false);
    }
    EXPECT_EQ(g_NamePool.size(), recorded);

    // A pool without last names falls back on one "Unknown", added once.
    g_NamePool.Clear();
    g_NamePool.AddFirstName(QStringLiteral("Ann"));
    for (int i = 0; i < 20; ++i)
        g_NamePool.AssignRandomName(&player, 1, 1, false);
    EXPECT_EQ(g_NamePool.size(), 2);
    EXPECT_EQ(player.GetLastName(), QStringLiteral("Unknown"));
}

TEST_F_IN(CNamePool, NamePoolTest, LookupsFindOlderFromFrontAndNewerFromEnd)
{
    CNamePoolEntry* older = g_NamePool.AddFirstName(QStringLiteral("Lev"));
    g_NamePool.AddLastName(QStringLiteral("Lev"));
    CNamePoolEntry* newer = g_NamePool.AddFirstName(QStringLiteral("Lev"));
    EXPECT_NE(older, newer);
    EXPECT_EQ(g_NamePool.FindNameEntry(QStringLiteral("Lev"), false), older);
    EXPECT_EQ(g_NamePool.FindNameEntry(QStringLiteral("Lev"), true), newer);
    EXPECT_EQ(g_NamePool.FindNameIndex(QStringLiteral("Lev")), 2);
    EXPECT_EQ(g_NamePool.FindNameEntry(QStringLiteral("Lev"), false, 5), nullptr);
    EXPECT_EQ(g_NamePool.FindNameEntry(QString(), false), nullptr);
    EXPECT_EQ(g_NamePool.FindNameIndex(QStringLiteral("lev")), -1);
    EXPECT_EQ(newer->m_iNameList, CNamePool::kPlayList);
    EXPECT_EQ(g_NamePool.m_aiNumbers[CNamePool::kFirstNames][CNamePool::kPlayList], 2);

    // The index agrees with a walk over the pool after renames.
    g_NamePool.RenameEntry(older, QStringLiteral("Ivo"));
    EXPECT_EQ(g_NamePool.FindNameEntry(QStringLiteral("Lev"), false), g_NamePool.GetNameEntry(1));
    EXPECT_EQ(g_NamePool.FindNameEntry(QStringLiteral("Ivo"), true), older);
}

TEST_F_IN(CNamePool, NamePoolTest, RepairGivesDefaultsAndClearsNullNicknames)
{
    g_NamePool.AddNickName(QStringLiteral("NULL"));
    g_NamePool.AddLastName(QString(QLatin1String("")));
    CPlayer* player = m_World.AddPlayer();
    player->m_iFirstNameId = 99;
    player->m_iLastNameId = 1;
    player->m_iNickNameId = 0;
    g_NamePool.RepairNullNames();
    EXPECT_EQ(player->GetFirstName(), QStringLiteral("Jim"));
    EXPECT_EQ(player->m_iFirstNameId, 99); // only the pointer is repaired
    EXPECT_EQ(player->GetLastName(), QStringLiteral("Smith"));
    EXPECT_EQ(player->m_pNickName, nullptr);
    EXPECT_EQ(player->m_iNickNameId, 0);
    EXPECT_EQ(g_NamePool.GetNameEntry(g_NamePool.m_iDefaultFirstName)->m_sName, QStringLiteral("Jim"));
    EXPECT_EQ(g_NamePool.GetNameEntry(g_NamePool.m_iDefaultLastName)->m_sName, QStringLiteral("Unknown"));
}

TEST_F_IN(CNamePool, NamePoolTest, NamesFileRoundTripAndDamagedFile)
{
    ASSERT_TRUE(Load("Ann,3,1\nBo,2,68\n", "Berg,4,1\n", "Ace\n"));
    g_NamePool.GetNameEntry(1)->m_bNoDraw = true;
    const QByteArray bytes = WrittenBy([](QDataStream& out) { return g_NamePool.Save(out); });
    g_NamePool.Clear();
    ASSERT_TRUE(LoadEntry(bytes, [](QDataStream& in) { return g_NamePool.Load(in); }));
    ASSERT_EQ(g_NamePool.size(), 4);
    EXPECT_TRUE(g_NamePool.GetNameEntry(1)->m_bNoDraw);
    EXPECT_TRUE(g_NamePool.GetNameEntry(3)->m_bNickName);
    EXPECT_EQ(g_NamePool.m_alTables[CNamePool::kFirstNames][68], QList<int>({1}));
    EXPECT_EQ(g_NamePool.m_alTables[CNamePool::kLastNames][1], QList<int>({2}));
    EXPECT_EQ(g_NamePool.m_aiNumbers[CNamePool::kLastNames][1], 4);
    EXPECT_EQ(g_NamePool.FindNameEntry(QStringLiteral("Berg")), g_NamePool.GetNameEntry(2));

    // A cut file, or one whose list names an entry that does not exist, changes nothing.
    for (int cut : {6, 40, static_cast<int>(bytes.size()) - 3})
    {
        EXPECT_FALSE(LoadEntry(bytes.left(cut), [](QDataStream& in) { return g_NamePool.Load(in); })) << cut;
        EXPECT_EQ(g_NamePool.size(), 4);
    }
    QByteArray bad = bytes;
    // The first last-name list (code 0) is empty; make it claim one entry, index 7.
    QByteArray lists;
    {
        QDataStream probe(&lists, QIODevice::WriteOnly);
        PrepareGameStream(probe);
        probe << qint32(1) << qint32(7);
    }
    int listsAt = 0;
    {
        QByteArray entries;
        QDataStream out(&entries, QIODevice::WriteOnly);
        PrepareGameStream(out);
        out << qint32(0) << qint32(4);
        for (int i = 0; i < 4; ++i)
            g_NamePool.GetNameEntry(i)->Save(out);
        listsAt = static_cast<int>(entries.size());
    }
    bad.replace(listsAt, 4, lists);
    QDataStream in(bad);
    PrepareGameStream(in);
    EXPECT_FALSE(g_NamePool.Load(in));
    EXPECT_EQ(g_NamePool.size(), 4);
}

// The shipped name files: every line is a name, a frequency and a list, each
// list big enough that generated players rarely share a full name.
TEST_F_IN(CNamePool, NamePoolTest, ShippedNameFiles)
{
    const QString folder = QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database");
    ASSERT_TRUE(g_NamePool.LoadNameFiles(folder));
    for (const char* file : {"first_names.txt", "names.txt"})
    {
        QFile f(QDir(folder).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        int line = 0;
        while (!f.atEnd())
        {
            const QString text = QString::fromUtf8(f.readLine()).trimmed();
            ++line;
            const QStringList fields = text.split(QLatin1Char(','));
            ASSERT_EQ(fields.size(), 3) << file << ":" << line;
            EXPECT_FALSE(fields.at(0).isEmpty()) << file << ":" << line;
            EXPECT_GE(fields.at(1).toInt(), 2) << file << ":" << line; // every name can be drawn
            const int list = fields.at(2).toInt();
            EXPECT_TRUE(list >= 0 && list < CNamePool::ShippedLists) << file << ":" << line;
        }
    }
    const int major[] = {CNamePool::ListEnglish,   CNamePool::ListFrenchCanadian, CNamePool::ListSwedish,
                         CNamePool::ListFinnish,   CNamePool::ListRussian,        CNamePool::ListCzech,
                         CNamePool::ListSlovak,    CNamePool::ListGerman,         CNamePool::ListSwiss,
                         CNamePool::ListNorwegian, CNamePool::ListDanish,         CNamePool::ListLatvian,
                         CNamePool::ListAustrian,  CNamePool::ListFrench};
    for (int list = 0; list < CNamePool::ShippedLists; ++list)
    {
        const qsizetype firsts = g_NamePool.m_alTables[CNamePool::kFirstNames][list].size();
        const qsizetype lasts = g_NamePool.m_alTables[CNamePool::kLastNames][list].size();
        const bool isMajor = std::find(std::begin(major), std::end(major), list) != std::end(major);
        EXPECT_GE(firsts, isMajor ? 50 : 25) << "list " << list;
        EXPECT_GE(lasts, isMajor ? 80 : 30) << "list " << list;
        // Names are unique within a list.
        for (int table : {CNamePool::kFirstNames, CNamePool::kLastNames})
        {
            QSet<QString> seen;
            for (int index : g_NamePool.m_alTables[table][list])
                seen.insert(g_NamePool.GetNameEntry(index)->m_sName);
            EXPECT_EQ(seen.size(), g_NamePool.m_alTables[table][list].size()) << "list " << list;
        }
    }
    // A draw by list gives a name of that list, and the pool does not grow.
    const int size = g_NamePool.size();
    CPlayer player;
    for (double u : {0.0, 0.3, 0.77, 1.0})
    {
        g_Random.ScriptReals({u, u});
        g_NamePool.AssignRandomName(&player, CNamePool::ListFinnish, CNamePool::ListFinnish, false);
        EXPECT_EQ(player.m_pFirstName->m_iNameList, CNamePool::ListFinnish);
        EXPECT_EQ(player.m_pLastName->m_iNameList, CNamePool::ListFinnish);
    }
    EXPECT_EQ(g_NamePool.size(), size);
}

// The name index answers as a walk over the whole pool would.
TEST_F_IN(CNamePool, NamePoolTest, IndexAgreesWithAWalkOverThePool)
{
    const QString names[] = {QStringLiteral("Ek"), QStringLiteral("Berg"), QStringLiteral("Aho"),
                             QStringLiteral("Roy")};
    for (int i = 0; i < 40; ++i)
    {
        const QString& name = names[(i * 7) % 4];
        CNamePoolEntry* e = (i % 3 == 0) ? g_NamePool.AddFirstName(name) : g_NamePool.AddLastName(name);
        e->m_iNameList = i % 5;
        if (i % 11 == 0)
            g_NamePool.RenameEntry(g_NamePool.GetNameEntry(i / 2), names[i % 4]);
    }
    for (const QString& name : names)
    {
        for (int list = -1; list < 5; ++list)
        {
            CNamePoolEntry* front = nullptr;
            CNamePoolEntry* back = nullptr;
            for (CNamePoolEntry* e : g_NamePool.m_lEntries)
            {
                if (e->m_sName != name || (list != -1 && e->m_iNameList != list))
                    continue;
                if (!front)
                    front = e;
                back = e;
            }
            EXPECT_EQ(g_NamePool.FindNameEntry(name, false, list), front);
            EXPECT_EQ(g_NamePool.FindNameEntry(name, true, list), back);
            if (list == -1)
            {
                EXPECT_EQ(g_NamePool.FindNameIndex(name), back ? back->m_iIndex : -1);
            }
        }
    }
}
