/*
 * Runs ShippedTexts::Refresh on temporary folders and checks which sentence files end up with the
 * player. The outcome rests on three things: the player's copy, the shipped file and a record of
 * the fingerprint last installed. Small helpers build, write and read the files. Where no record
 * exists the version decides, so the later tests check the version comparison itself and then the
 * real files in the source tree.
 */
#include "app/ShippedTexts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{
// Version and text vary independently, so two files can share a version and still differ in their
// bytes.
QByteArray Sentences(const char* version, const char* text)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEXT_FILE fileversion=\"") + version +
           "\"><CAT id=\"1\"><OBJ id=\"1\"><TXT>" + text + "</TXT></OBJ></CAT></TEXT_FILE>\n";
}

// A file that can't be opened reads as empty, which lets an empty expectation mean that no such
// file exists.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and leaves only this helper, so the calling test runs on after
// a failure. The file is closed on return, before Refresh reads it.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// kOld and kEdited both carry 1.0, so only the recorded fingerprint can tell an untouched copy
// from an edited one.
const QByteArray kOld = Sentences("1.0", "Tor fuer die Beaver Bay!");
const QByteArray kNew = Sentences("1.1", "Tor für Beaver Bay!");
const QByteArray kEdited = Sentences("1.0", "Mein eigener Torschrei!");
} // namespace

// What one start does with the player's german.xml, by what his folder holds
// and what the installation ships.
TEST(ShippedTexts, ReplacesOnlyCopiesThePlayerNeverChanged)
{
    // With kEdited in the folder and kOld on record, the copy counts as edited; kNew differs from
    // the record too, so it is laid beside it as ".new". With kNew on record nothing new has
    // shipped and no ".new" appears. Without a record, 1.0 against 1.1 replaces the copy but saves
    // it as ".old", while 1.1 against 1.1 keeps it.
    struct Case
    {
        const char* name;
        QByteArray own;       // empty: no copy
        QByteArray installed; // what the record says was put there; empty: no record
        QByteArray shipped;
        QByteArray expected;
        QByteArray expectedNew; // the "german.xml.new" beside it; empty: none
        QByteArray expectedOld; // the "german.xml.old" beside it; empty: none
    } cases[] = {
        {"no copy yet", {}, {}, kNew, kNew, {}, {}},
        {"unchanged copy of an older installation", kOld, kOld, kNew, kNew, {}, {}},
        {"copy the player edited, installation changed", kEdited, kOld, kNew, kEdited, kNew, {}},
        {"copy the player edited, installation unchanged", kEdited, kNew, kNew, kEdited, {}, {}},
        {"unrecorded copy of an older version", kOld, {}, kNew, kNew, {}, kOld},
        {"unrecorded copy of the same version", Sentences("1.1", "eigen"), {}, kNew, Sentences("1.1", "eigen"),
         {}, {}},
        {"unrecorded copy equal to the shipped one", kNew, {}, kNew, kNew, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so no record or ".old" file carries over from the case
        // before.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString shipped = root.filePath(QStringLiteral("shipped"));
        const QString player = root.filePath(QStringLiteral("player"));
        QDir().mkpath(shipped);
        QDir().mkpath(player);
        Write(shipped + QStringLiteral("/german.xml"), c.shipped);
        if (!c.own.isEmpty())
            Write(player + QStringLiteral("/german.xml"), c.own);
        // A record line is the file name, a space and the fingerprint of the installed bytes.
        if (!c.installed.isEmpty())
            Write(player + QLatin1Char('/') + QLatin1String(ShippedTexts::kRecordName),
                  "german.xml " + ShippedTexts::Fingerprint(c.installed).toLatin1() + "\n");

        ShippedTexts::Refresh(shipped, player);

        EXPECT_EQ(Read(player + QStringLiteral("/german.xml")), c.expected);
        EXPECT_EQ(Read(player + QStringLiteral("/german.xml.new")), c.expectedNew);
        EXPECT_EQ(Read(player + QStringLiteral("/german.xml.old")), c.expectedOld);

        // A second start with the same installation changes nothing more.
        const QByteArray record = Read(player + QLatin1Char('/') + QLatin1String(ShippedTexts::kRecordName));
        // Refresh returns a line for what it did, so an empty list means it found nothing to do.
        EXPECT_TRUE(ShippedTexts::Refresh(shipped, player).isEmpty());
        EXPECT_EQ(Read(player + QStringLiteral("/german.xml")), c.expected);
        EXPECT_EQ(Read(player + QLatin1Char('/') + QLatin1String(ShippedTexts::kRecordName)), record);
    }
}

// After a refresh the record follows the new copy, so the next installation
// replaces it again while a later edit of the player keeps his copy.
TEST(ShippedTexts, ARefreshedCopyFollowsTheNextInstallation)
{
    QTemporaryDir root;
    const QString shipped = root.filePath(QStringLiteral("shipped"));
    const QString player = root.filePath(QStringLiteral("player"));
    // The player's folder is not made here, so the first Refresh has to create it.
    QDir().mkpath(shipped);
    Write(shipped + QStringLiteral("/french.xml"), Sentences("1.0", "un"));
    ShippedTexts::Refresh(shipped, player);

    // The version stays at 1.0, so the replacement rests on the record alone.
    Write(shipped + QStringLiteral("/french.xml"), Sentences("1.0", "deux"));
    EXPECT_EQ(ShippedTexts::Refresh(shipped, player), QStringList{QStringLiteral("french.xml replaced")});
    EXPECT_EQ(Read(player + QStringLiteral("/french.xml")), Sentences("1.0", "deux"));

    // The record still stands for "deux", so both the player's text and "trois" differ from it:
    // his copy stays and the shipped one goes beside it.
    Write(player + QStringLiteral("/french.xml"), Sentences("1.0", "à moi"));
    Write(shipped + QStringLiteral("/french.xml"), Sentences("1.0", "trois"));
    ShippedTexts::Refresh(shipped, player);
    EXPECT_EQ(Read(player + QStringLiteral("/french.xml")), Sentences("1.0", "à moi"));
    EXPECT_EQ(Read(player + QStringLiteral("/french.xml.new")), Sentences("1.0", "trois"));
}

TEST(ShippedTexts, ComparesVersionsNumberByNumber)
{
    struct Case
    {
        const char* a;
        const char* b;
        // True only if a is strictly newer. "1.10" beats "1.9" because 10 is more than 9, though
        // as text it would sort lower; an empty version is older than "1.0".
        bool newer;
    } cases[] = {
        {"1.1", "1.0", true}, {"1.0", "1.1", false}, {"1.10", "1.9", true}, {"2", "1.9", true},
        {"1.0", "1.0", false}, {"1.0", "", true},    {"", "1.0", false},    {"1.0.1", "1.0", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(ShippedTexts::IsNewerVersion(QLatin1String(c.a), QLatin1String(c.b)), c.newer);
    }
}

// The shipped sentence files carry a version newer than the first one, so a
// folder filled by an earlier installation takes them over.
TEST(ShippedTexts, TheShippedFilesAreNewerThanTheFirstOnes)
{
    for (const char* name : {"english.xml", "german.xml", "french.xml"})
    {
        SCOPED_TRACE(name);
        const QByteArray bytes =
            Read(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/") + QLatin1String(name));
        // A missing file reads as empty and ends the test here, before its version is looked at.
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(ShippedTexts::IsNewerVersion(ShippedTexts::FileVersion(bytes), QStringLiteral("1.0")));
    }
}
