#include "core/database/CSavedGameList.h"
#include "core/database/GameStream.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{
void MakeGameFolder(const QTemporaryDir& dir, const QString& folder, bool withWorld)
{
    QDir(dir.path()).mkpath(folder);
    if (withWorld)
    {
        QFile world(dir.filePath(folder + QStringLiteral("/world.dat")));
        ASSERT_TRUE(world.open(QIODevice::WriteOnly));
        world.write("w");
    }
}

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
    list.Find(QStringLiteral("Second"), true);
    ASSERT_TRUE(list.Write(dir.path()));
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
    EXPECT_EQ(first.left(4).toHex(), QByteArray("00000002"));
}

TEST(CSavedGameList, MissingEmptyOrTruncatedFileGivesEmptyList)
{
    QTemporaryDir dir;
    CSavedGameList list;
    list.Find(QStringLiteral("kept?"), true);
    EXPECT_FALSE(list.Read(dir.path()));
    EXPECT_EQ(list.size(), 0);

    QFile empty(dir.filePath(CSavedGameList::FileName()));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_FALSE(list.Read(dir.path()));

    CSavedGameList full;
    full.Find(QStringLiteral("A"), true);
    full.Find(QStringLiteral("B"), true);
    ASSERT_TRUE(full.Write(dir.path()));
    const QByteArray bytes = ReadAll(dir.filePath(CSavedGameList::FileName()));
    for (int cut : {3, 10, static_cast<int>(bytes.size()) - 1})
    {
        QFile f(dir.filePath(CSavedGameList::FileName()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.left(cut));
        f.close();
        EXPECT_FALSE(list.Read(dir.path())) << cut;
        EXPECT_EQ(list.size(), 0) << cut;
    }
}

TEST(CSavedGameList, HugeCountIsRefusedBeforeAllocating)
{
    QTemporaryDir dir;
    ASSERT_TRUE(SaveGameFile(dir.filePath(CSavedGameList::FileName()),
                             [](QDataStream& out)
                             {
                                 out << int32_t(0x7fffffff);
                                 return true;
                             }));
    CSavedGameList list;
    EXPECT_FALSE(list.Read(dir.path()));
    EXPECT_EQ(list.size(), 0);
}

TEST(CSavedGameList, ScanFindsGameFoldersAndMarksMissingOnes)
{
    QTemporaryDir dir;
    MakeGameFolder(dir, QStringLiteral("Season1.lg"), true);
    MakeGameFolder(dir, QStringLiteral("Season2.lg"), false);
    MakeGameFolder(dir, QStringLiteral("Season3"), true);

    CSavedGameList list;
    CSavedGameEntry* gone = list.Find(QStringLiteral("Deleted"), true);
    gone->m_sFolderName = QStringLiteral("Deleted.lg");
    EXPECT_TRUE(list.Scan(dir.path()));
    ASSERT_EQ(list.size(), 2);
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
    EXPECT_EQ(list.CountValid(), 1);
    EXPECT_EQ(list.Find(QStringLiteral("Spring"), false), nullptr) << "a missing entry is not found";
}
