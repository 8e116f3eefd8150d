#include "core/database/GameFileWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A game file streamed to disk in blocks holds exactly the bytes written, and
// tells a file that came out as the last save's from one that changed in any
// block, or only in its length.
TEST(GameFileWriter, WritesEveryBlockAndTellsAnUnchangedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("players.dat");
    QByteArray last(3'500'000, '\0');
    for (qsizetype i = 0; i < last.size(); ++i)
        last[i] = char(i * 7 % 251);
    struct Case
    {
        const char* name;
        qsizetype changedAt; // -1 none
        qsizetype length;
        bool unchanged;
    };
    const Case cases[] = {
        {"the same bytes", -1, last.size(), true},
        {"a byte changed in the third block", 2'500'000, last.size(), false},
        {"a byte changed in the first", 10, last.size(), false},
        {"one byte shorter", -1, last.size() - 1, false},
        {"one byte longer", -1, last.size() + 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QByteArray bytes = last.left(std::min(c.length, last.size()));
        if (c.length > last.size())
            bytes.append('x');
        if (c.changedAt >= 0)
            bytes[c.changedAt] = char(bytes[c.changedAt] + 1);
        QFile::remove(path);
        bool unchanged = false;
        {
            GameFileWriter file(path, QByteArrayView(last));
            // In runs of every size, as the fields of a save come.
            for (qsizetype at = 0, step = 1; at < bytes.size(); at += step, step = step * 3 % 70001 + 1)
                ASSERT_EQ(file.write(bytes.constData() + at, std::min(step, bytes.size() - at)),
                          std::min(step, bytes.size() - at));
            EXPECT_EQ(file.size(), bytes.size());
            ASSERT_TRUE(file.Finish(unchanged));
        }
        EXPECT_EQ(unchanged, c.unchanged);
        QFile written(path);
        if (c.unchanged)
            EXPECT_FALSE(written.exists()) << "the last save's copy stays in its place";
        else
        {
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_EQ(written.readAll(), bytes);
        }
    }
}
