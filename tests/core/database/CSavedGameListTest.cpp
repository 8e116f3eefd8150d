/*
 * Exercises the list of saved games, which is written to and read from one file in a given folder
 * and can also be filled by scanning that folder for game folders. Find is how the tests add
 * entries: with true as its second argument it creates an entry that does not exist yet. Each test
 * works in temporary folders of its own, and comparisons are mostly made on the bytes of the
 * written file, so that no field needs a separate check.
 */
#include "core/database/CSavedGameList.h"
#include "core/database/GameStream.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace
{
// Builds one candidate for Scan. An ASSERT works here because the function returns void, but it
// leaves only this helper and not the calling test.
void MakeGameFolder(const QTemporaryDir& dir, const QString& folder, bool withWorld)
{
    // The folder has to exist first, since opening a QFile for writing does not create missing
    // folders.
    QDir(dir.path()).mkpath(folder);
    if (withWorld)
    {
        QFile world(dir.filePath(folder + QStringLiteral("/world.dat")));
        ASSERT_TRUE(world.open(QIODevice::WriteOnly));
        world.write("w");
    }
}

// Uses EXPECT because GoogleTest's fatal assertions cannot be used in a function that returns a
// value. If the file cannot be opened, the test is marked as failed and goes on with empty bytes.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
} // namespace

TEST(CSavedGameList, RoundTripIsByteForByte)
{
    QTemporaryDir dir;
    CSavedGameList list;
    CSavedGameEntry* a = list.Find(QStringLiteral("Season One"), true);
    a->m_sFolderName = QStringLiteral("Season One.lg");
    a->m_sFolderPath = dir.filePath(QStringLiteral("Season One.lg"));
    a->m_sLeagueName = QStringLiteral("Northern Premier League");
    a->m_dGameDate = QDate(2014, 2, 1);
    a->m_adDates[1] = QDate(2013, 9, 30);
    a->m_iLastNumber = 77;
    a->m_bLastFlag = true;
    // The second entry keeps its defaults, so the round trip also covers a null game date.
    list.Find(QStringLiteral("Second"), true);
    ASSERT_TRUE(list.Write(dir.path()));
    // The bytes must be fetched now, because the second Write goes to the same folder and replaces
    // the file.
    const QByteArray first = ReadAll(dir.filePath(CSavedGameList::FileName()));

    CSavedGameList again;
    ASSERT_TRUE(again.Read(dir.path()));
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again.at(0)->m_sLeagueName, QStringLiteral("Northern Premier League"));
    EXPECT_EQ(again.at(0)->m_dGameDate, QDate(2014, 2, 1));
    EXPECT_EQ(again.at(0)->m_adDates[1], QDate(2013, 9, 30));
    EXPECT_FALSE(again.at(1)->m_dGameDate.isValid());
    ASSERT_TRUE(again.Write(dir.path()));
    EXPECT_EQ(ReadAll(dir.filePath(CSavedGameList::FileName())), first);
    // The file starts with the entry count as four bytes, highest byte first. The next test relies
    // on this when it overwrites the count.
    EXPECT_EQ(first.left(4).toHex(), QByteArray("00000002"));
}

// A refused file changes nothing in memory: the list written after the failed
// read has the bytes of the list written before it.
TEST(CSavedGameList, RefusedFileKeepsTheListInMemory)
{
    QTemporaryDir source;
    CSavedGameList full;
    full.Find(QStringLiteral("A"), true)->m_dGameDate = QDate(2014, 1, 2);
    full.Find(QStringLiteral("B"), true);
    ASSERT_TRUE(full.Write(source.path()));
    const QByteArray good = ReadAll(source.filePath(CSavedGameList::FileName()));
    QByteArray hugeCount = good;
    // Only the first four bytes change, so the two entries behind them stay intact. 7fffffff is
    // 2147483647, and ffffffff read as a signed number is -1.
    hugeCount.replace(0, 4, QByteArray::fromHex("7fffffff"));
    QByteArray negativeCount = good;
    negativeCount.replace(0, 4, QByteArray::fromHex("ffffffff"));

    struct Case
    {
        const char* name;
        std::optional<QByteArray> file; // none: no file at all
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"cut inside the count", good.left(3)},
        {"cut inside the first entry", good.left(10)},
        {"cut before the last byte", good.left(good.size() - 1)},
        {"huge count", hugeCount},
        {"negative count", negativeCount},
    };
    for (const Case& c : cases)
    {
        QTemporaryDir dir;
        if (c.file)
        {
            QFile f(dir.filePath(CSavedGameList::FileName()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.file);
        }
        // These entries have other names than the A and B in the file, so even a single entry
        // taken over from a refused file would change the bytes written afterwards.
        CSavedGameList list;
        list.Find(QStringLiteral("Scanned game"), true)->m_sFolderName = QStringLiteral("Scanned game.lg");
        list.Find(QStringLiteral("Second"), true);
        // The list is written to folders apart from the one being read. Writing it into that
        // folder would create the very file that the "missing" case needs to be absent.
        QTemporaryDir before, after;
        ASSERT_TRUE(list.Write(before.path()));
        EXPECT_FALSE(list.Read(dir.path())) << c.name;
        ASSERT_TRUE(list.Write(after.path()));
        EXPECT_EQ(ReadAll(after.filePath(CSavedGameList::FileName())),
                  ReadAll(before.filePath(CSavedGameList::FileName())))
            << c.name;
    }
}

TEST(CSavedGameList, ScanFindsGameFoldersAndMarksMissingOnes)
{
    QTemporaryDir dir;
    // Only the first folder has both the .lg ending and a world.dat. The second lacks the file and
    // the third lacks the ending, and Scan must pass over both.
    MakeGameFolder(dir, QStringLiteral("Season1.lg"), true);
    MakeGameFolder(dir, QStringLiteral("Season2.lg"), false);
    MakeGameFolder(dir, QStringLiteral("Season3"), true);

    CSavedGameList list;
    CSavedGameEntry* gone = list.Find(QStringLiteral("Deleted"), true);
    gone->m_sFolderName = QStringLiteral("Deleted.lg");
    EXPECT_TRUE(list.Scan(dir.path()));
    // One entry that was in the list before plus Season1. Scan marks an entry without a folder as
    // missing but does not remove it.
    ASSERT_EQ(list.size(), 2);
    // The pointer was taken before Scan added an entry, so the test relies on entries keeping
    // their address while the list grows.
    EXPECT_TRUE(gone->m_bMissing);
    EXPECT_EQ(list.at(1)->m_sGameName, QStringLiteral("Season1"));
    EXPECT_EQ(list.at(1)->m_sFolderName, QStringLiteral("Season1.lg"));
    EXPECT_EQ(list.CountValid(), 1);

    // A missing entry is still written, and gone after the next read.
    ASSERT_TRUE(list.Write(dir.path()));
    CSavedGameList next;
    ASSERT_TRUE(next.Read(dir.path()));
    ASSERT_EQ(next.size(), 1);
    EXPECT_EQ(next.at(0)->m_sGameName, QStringLiteral("Season1"));
    // Scanning again adds nothing new.
    EXPECT_TRUE(next.Scan(dir.path()));
    EXPECT_EQ(next.size(), 1);
}

TEST(CSavedGameList, ScanWithoutGameFoldersIsFalse)
{
    QTemporaryDir dir;
    CSavedGameList list;
    EXPECT_FALSE(list.Scan(dir.path()));
}

// Find serves both as lookup and as the way to create an entry. Names that differ only in case are
// separate games, and an empty name gives null even when creation is asked for.
TEST(CSavedGameList, FindIsExactAndCaseSensitive)
{
    CSavedGameList list;
    CSavedGameEntry* a = list.Find(QStringLiteral("Spring"), true);
    EXPECT_EQ(list.Find(QStringLiteral("Spring"), true), a);
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(list.Find(QStringLiteral("spring"), false), nullptr);
    EXPECT_NE(list.Find(QStringLiteral("spring"), true), a);
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.Find(QString(), true), nullptr);
    a->m_bMissing = true;
    // Two entries, one of them marked missing, leave one valid.
    EXPECT_EQ(list.CountValid(), 1);
    EXPECT_EQ(list.Find(QStringLiteral("Spring"), false), nullptr) << "a missing entry is not found";
}
