/*
 * Checks how injury types are read from comma-separated text, from a single line up to the data
 * file in the source tree. Tests of whole texts put a header line first and then look at the
 * global list, where a type's position is also its id. Damaged input is expected to give defaults
 * or zeros, not to drop a line, since dropping one would shift the ids after it.
 */
#include "core/database/CInjuryType.h"
#include "core/database/RecordLists.h"
#include "support/SuiteNames.h"
#include "support/TestFolders.h"
#include "support/TestWorld.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{
// Names the 15 columns in the order in which the test lines below fill them.
const char* const kHeader =
    "MinDays,MaxDays,Severity,Cond3,Cond4,Cond5,Cond6,Cond7,Cond8,Cond9,BodyPart,Name,"
    "Description,Weight,DescriptionCapital\n";

class CInjuryTypeTest : public ::testing::Test
{
protected:
    TestWorld world; // empties the injury-type list around each test
};

TEST_F_IN(CInjuryType, CInjuryTypeTest, HeaderOnlyGivesNoTypes)
{
    EXPECT_EQ(CInjuryType::ReadInjuryTypes(QLatin1String(kHeader)), 0);
    EXPECT_EQ(g_InjuryTypes.size(), 0);
    // Text without even a header line also gives no types.
    EXPECT_EQ(CInjuryType::ReadInjuryTypes(QString()), 0);
}

TEST_F_IN(CInjuryType, CInjuryTypeTest, FullLineFillsEveryColumn)
{
    CInjuryType::ReadInjuryTypes(QLatin1String(kHeader) +
                                 QStringLiteral("3,10,0,1,0,1,0,0,0,0,2,Sprained Knee,a sprained knee,5,"
                                                "A sprained knee\n"));
    ASSERT_EQ(g_InjuryTypes.size(), 1);
    const CInjuryType* t = g_InjuryTypes.at(0);
    EXPECT_EQ(t->m_iId, 0);
    EXPECT_EQ(t->GetMinDays(), 3);
    EXPECT_EQ(t->GetMaxDays(), 10);
    EXPECT_EQ(t->m_iDayToDayBase, 0);
    // Of the seven Cond columns this line sets only Cond3 and Cond5, which turn up as
    // career-ending and for goalies.
    EXPECT_TRUE(t->m_bCareerEnding);
    EXPECT_FALSE(t->m_bForSkaters);
    EXPECT_TRUE(t->m_bForGoalies);
    EXPECT_FALSE(t->m_bKind2 || t->m_bKind3 || t->m_bKind1 || t->m_bOffIce);
    EXPECT_EQ(t->m_iBodyPart, 2);
    EXPECT_EQ(t->GetBodyPartText(), QStringLiteral("Leg"));
    EXPECT_EQ(t->m_iWeight, 5);
    EXPECT_EQ(t->GetName(), QStringLiteral("Sprained Knee"));
    EXPECT_EQ(t->GetDescription(), QStringLiteral("a sprained knee"));
    EXPECT_EQ(t->GetDescriptionCapital(), QStringLiteral("A sprained knee"));
}

TEST_F_IN(CInjuryType, CInjuryTypeTest, FlagsNeedExactlyOneAndNumbersFallBackToZero)
{
    CInjuryType t;
    // "x" and "many" are not numbers and become 0. The flag columns holding "2" and "yes" stay
    // false, because only "1" sets a flag. Body part 7 is stored as it stands but has no text.
    t.ReadLine(QStringLiteral("x,4,,2,yes,1,0,1,0,0,7,Cut,a cut,many,A cut"));
    EXPECT_EQ(t.GetMinDays(), 0);
    EXPECT_EQ(t.GetMaxDays(), 4);
    EXPECT_FALSE(t.m_bCareerEnding);
    EXPECT_FALSE(t.m_bForSkaters);
    EXPECT_TRUE(t.m_bForGoalies);
    EXPECT_TRUE(t.m_bKind3);
    EXPECT_EQ(t.m_iWeight, 0);
    EXPECT_EQ(t.m_iBodyPart, 7);
    EXPECT_EQ(t.GetBodyPartText(), QString());
}

TEST_F_IN(CInjuryType, CInjuryTypeTest, BlankAndShortLinesKeepTheirIndex)
{
    // Four lines follow the header, so the types get the ids 0 to 3: Bruise, the blank line, the
    // short line and Flu. The line break at the end does not add a fifth.
    const QString text =
        QLatin1String(kHeader) + QStringLiteral("1,3,0,1,1,1,0,0,0,0,1,Bruise,a bruise,20,A bruise\n"
                                                "\n"
                                                "5,9,1\n"
                                                "2,4,0,1,1,1,0,0,0,0,3,Flu,the flu,10,The flu\n");
    EXPECT_EQ(CInjuryType::ReadInjuryTypes(text), 4);
    ASSERT_EQ(g_InjuryTypes.size(), 4);
    const CInjuryType* blank = g_InjuryTypes.at(1);
    EXPECT_EQ(blank->m_iId, 1);
    EXPECT_EQ(blank->m_iWeight, 0); // never drawn
    const CInjuryType* shortLine = g_InjuryTypes.at(2);
    // "5,9,1" replaces only the first three values; the columns it lacks keep what a new record
    // starts with.
    EXPECT_EQ(shortLine->GetMinDays(), 5);
    EXPECT_EQ(shortLine->GetMaxDays(), 9);
    EXPECT_EQ(shortLine->m_iDayToDayBase, 1);
    EXPECT_TRUE(shortLine->m_bForSkaters); // untouched defaults
    EXPECT_EQ(shortLine->m_iBodyPart, 1);
    EXPECT_EQ(shortLine->m_iWeight, 0);
    EXPECT_EQ(g_InjuryTypes.at(3)->GetName(), QStringLiteral("Flu"));
    EXPECT_EQ(g_InjuryTypes.at(3)->m_iId, 3);
}

TEST_F_IN(CInjuryType, CInjuryTypeTest, MissingFileLeavesTheListEmpty)
{
    TestFolders folders;
    // A missing file gives 0, the same result as a file with only a header.
    EXPECT_EQ(CInjuryType::LoadInjuryTypes(folders.AppData() + QStringLiteral("/nothing")), 0);
    EXPECT_EQ(g_InjuryTypes.size(), 0);
}

TEST_F_IN(CInjuryType, CInjuryTypeTest, ShippedFileLoadsWhole)
{
    // The build has to define the macro as a string literal, since it is joined to the literal
    // after it.
    const QString folder = QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database");
    QFile file(folder + QStringLiteral("/injuries.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Counted apart from the parser and without blank lines. A header and 30 types make 31 lines
    // and 30 types read; a blank line between them would still count as 31 here but be read as a
    // 31st type, and the comparison below would fail.
    const int lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();

    const int read = CInjuryType::LoadInjuryTypes(folder);
    EXPECT_EQ(read, lines - 1);
    EXPECT_GT(read, 20);
    int totalWeight = 0;
    for (const CInjuryType* t : g_InjuryTypes)
    {
        EXPECT_FALSE(t->GetName().isEmpty()) << t->m_iId;
        EXPECT_FALSE(t->GetDescription().isEmpty()) << t->m_iId;
        EXPECT_FALSE(t->GetDescriptionCapital().isEmpty()) << t->m_iId;
        // An empty text means a body part number without a name, like the 7 in the test above.
        EXPECT_FALSE(t->GetBodyPartText().isEmpty()) << t->m_iId;
        // A type lasts at least one day, and its shortest time may equal its longest.
        EXPECT_GE(t->GetMinDays(), 1) << t->m_iId;
        EXPECT_LE(t->GetMinDays(), t->GetMaxDays()) << t->m_iId;
        // A type of weight 0 would sit in the list without ever being drawn.
        EXPECT_GT(t->GetWeight(), 0) << t->m_iId;
        totalWeight += t->GetWeight();
    }
    EXPECT_GT(totalWeight, 0);
}
} // namespace
