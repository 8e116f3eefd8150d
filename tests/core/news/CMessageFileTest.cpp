/*
 * Checks the two stored parts of a message, the fixed-size header and the subject and body kept in
 * a text file of its own, along with the link records that point to messages. Headers and links
 * make the round trip through SaveEntry and LoadEntry in memory. Texts go through SaveTexts to the
 * messages folder and come back when a getter asks for them. That folder is static state of
 * CMessage, set through the store, so the fixture sets it again before each test.
 */
#include "core/database/DATABASE.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "support/EntryStreams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Gives neighbouring fields of the stored order different values, so that two of them swapped in
// Save or Load show up. The subject and body stay unset because they are not part of the header.
CMessage FilledHeader()
{
    CMessage m;
    m.m_iNumber = 12;
    for (int i = 0; i < CMessage::kPlayerSlots; ++i)
        m.m_iPlayerIds[i] = 100 + i;
    for (int i = 0; i < CMessage::kTeamSlots; ++i)
        m.m_iTeamIds[i] = 200 + i;
    m.m_iLeagueIds[0] = 7;
    m.m_iLeagueIds[1] = 8;
    m.m_iKind = 3;
    m.m_iCategory = 8;
    m.m_byLevel = 2;
    m.m_iRefKind = CMessage::RefPlayer;
    m.m_iRefId = 4711;
    m.m_iRecipientId = 33;
    m.m_iAnswerCode = CMessage::AnswerScoutReport;
    m.m_Date = QDate(2014, 2, 28);
    m.m_bDeleted = true;
    m.m_bChanged = false;
    m.m_iReserved = 99;
    return m;
}

// Compares header fields only and leaves the texts out. It uses EXPECT rather than ASSERT, so one
// run reports every field that differs.
void ExpectSameHeader(const CMessage& a, const CMessage& b)
{
    EXPECT_EQ(a.m_iNumber, b.m_iNumber);
    for (int i = 0; i < CMessage::kPlayerSlots; ++i)
        EXPECT_EQ(a.m_iPlayerIds[i], b.m_iPlayerIds[i]);
    for (int i = 0; i < CMessage::kTeamSlots; ++i)
        EXPECT_EQ(a.m_iTeamIds[i], b.m_iTeamIds[i]);
    EXPECT_EQ(a.m_iLeagueIds[0], b.m_iLeagueIds[0]);
    EXPECT_EQ(a.m_iLeagueIds[1], b.m_iLeagueIds[1]);
    EXPECT_EQ(a.m_iKind, b.m_iKind);
    EXPECT_EQ(a.m_iCategory, b.m_iCategory);
    EXPECT_EQ(a.m_byLevel, b.m_byLevel);
    EXPECT_EQ(a.m_iRefKind, b.m_iRefKind);
    EXPECT_EQ(a.m_iRefId, b.m_iRefId);
    EXPECT_EQ(a.m_iRecipientId, b.m_iRecipientId);
    EXPECT_EQ(a.m_iAnswerCode, b.m_iAnswerCode);
    EXPECT_EQ(a.m_Date, b.m_Date);
    EXPECT_EQ(a.m_bDeleted, b.m_bDeleted);
    EXPECT_EQ(a.m_bChanged, b.m_bChanged);
    EXPECT_EQ(a.m_iReserved, b.m_iReserved);
}

// The messages folder of an open game, in a temporary folder.
class CMessageFile : public ::testing::Test
{
protected:
    CMessageFile()
    {
        // SaveTexts fails when the folder does not exist, so it has to be made before a test
        // writes a message.
        QDir(m_Dir.path()).mkpath(QStringLiteral("messages"));
        m_Store.SetMessagesFolder(QDir(m_Dir.path() + QStringLiteral("/messages")));
    }
    // Repeats the file naming that CMessage uses, which lets a test inspect or plant a file
    // without going through the class. Both have to change together.
    QString FilePath(int number) const
    {
        return m_Dir.path() + QStringLiteral("/messages/message%1.txt").arg(number);
    }

    // Declared before the store, so it is destroyed after it and the folder still exists while the
    // store shuts down.
    QTemporaryDir m_Dir;
    DATABASE m_Store{QStringLiteral("test")};
};
} // namespace

TEST_F(CMessageFile, HeaderRoundTripIn87BytesInStoredOrder)
{
    const CMessage original = FilledHeader();
    const QByteArray bytes = SaveEntry(original);
    // 4 for the number, 40 for the ten player and team ids, 32 for the next eight integers, 4 for
    // the date, 3 for the single bytes and 4 for the reserved number give 87.
    ASSERT_EQ(bytes.size(), CMessage::kHeaderBytes);

    // The stored order, read field by field.
    QDataStream in(bytes);
    // The reading stream needs the same setup as the writing one, or the raw values would be
    // decoded differently.
    PrepareGameStream(in);
    qint32 v = 0;
    in >> v;
    EXPECT_EQ(v, 12);
    for (int i = 0; i < 5; ++i)
    {
        in >> v;
        EXPECT_EQ(v, 100 + i);
    }
    for (int i = 0; i < 5; ++i)
    {
        in >> v;
        EXPECT_EQ(v, 200 + i);
    }
    qint32 l1 = 0, l2 = 0, kind = 0, category = 0, refKind = 0, refId = 0, recipient = 0, answer = 0;
    in >> l1 >> l2 >> kind >> category >> refKind >> refId >> recipient >> answer;
    // The named constants are compared as plain numbers, RefPlayer as 2 and AnswerScoutReport as
    // -7, because those numbers are what saved games contain. Renumbering a constant fails here
    // even though a round trip would still pass.
    EXPECT_EQ(std::vector<int>({l1, l2, kind, category, refKind, refId, recipient, answer}),
              std::vector<int>({7, 8, 3, 8, 2, 4711, 33, -7}));
    // A message stores its date as one 32-bit Julian day, 2456717 for 28 February 2014, unlike a
    // league event with its year, month and day.
    quint32 julian = 0;
    // The level is stored after the two flags, not next to the category.
    quint8 deleted = 0, changed = 0, level = 0;
    qint32 reserved = 0;
    in >> julian >> deleted >> changed >> level >> reserved;
    EXPECT_EQ(julian, QDate(2014, 2, 28).toJulianDay());
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(reserved, 99);

    CMessage read;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& s) { return read.Load(s); }));
    ExpectSameHeader(read, original);
}

TEST_F(CMessageFile, NullDateAndDefaultsRoundTrip)
{
    const CMessage fresh;
    // Starts from a filled header, so each default has to be really read from the bytes. A fresh
    // target would hold the defaults already and hide a skipped field.
    CMessage read = FilledHeader();
    ASSERT_TRUE(LoadEntry(SaveEntry(fresh), [&](QDataStream& s) { return read.Load(s); }));
    ExpectSameHeader(read, fresh);
    EXPECT_TRUE(read.m_Date.isNull());
    EXPECT_EQ(read.m_iAnswerCode, -1);
    EXPECT_EQ(read.m_iReserved, -1);
}

TEST_F(CMessageFile, LinkRoundTripIn16BytesInStoredOrder)
{
    CMessageLink link;
    link.m_iLinkNumber = 5;
    link.m_bDeleted = true;
    link.m_bRead = false;
    link.m_bAwaitsAnswer = true;
    link.m_bAnswered = true;
    link.m_iMessageNumber = 41;
    link.m_iRecipientId = 9;
    const QByteArray bytes = SaveEntry(link);
    ASSERT_EQ(bytes.size(), CMessageLink::kLinkBytes);
    // Link number 5, then one byte each for deleted, read, awaits answer and answered, then
    // message number 0x29 = 41 and recipient 9.
    EXPECT_EQ(bytes.toHex(), QByteArray("00000005" "01000101" "00000029" "00000009"));

    CMessageLink read;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& s) { return read.Load(s); }));
    EXPECT_EQ(read.m_iLinkNumber, 5);
    EXPECT_TRUE(read.m_bDeleted);
    EXPECT_FALSE(read.m_bRead);
    EXPECT_TRUE(read.m_bAwaitsAnswer);
    EXPECT_TRUE(read.m_bAnswered);
    EXPECT_EQ(read.m_iMessageNumber, 41);
    EXPECT_EQ(read.m_iRecipientId, 9);
}

// A damaged "messages.dat" is refused instead of filling records with zeros;
// the record read into keeps what it had.
TEST_F(CMessageFile, TruncatedElementsAreRefused)
{
    const QByteArray header = SaveEntry(FilledHeader());
    // The cuts leave nothing, part of the first number, the fields up to the fourth team id (4 +
    // 20 + 16 = 40), and everything but the last byte of the reserved number.
    for (int cut : {0, 1, 40, CMessage::kHeaderBytes - 1})
    {
        SCOPED_TRACE(cut);
        CMessage read;
        read.m_iNumber = 3;
        EXPECT_FALSE(LoadEntry(header.left(cut), [&](QDataStream& s) { return read.Load(s); }));
        // The bytes hold number 12 and first player 100. The longer cuts contain both in full, so
        // the old 3 and -1 survive only if Load holds its values back until the last field has
        // arrived.
        EXPECT_EQ(read.m_iNumber, 3);
        EXPECT_EQ(read.m_iPlayerIds[0], -1);
    }
    CMessageLink link;
    link.m_iLinkNumber = 2;
    const QByteArray linkBytes = SaveEntry(link);
    CMessageLink read;
    read.m_iMessageNumber = 77;
    EXPECT_FALSE(LoadEntry(linkBytes.left(CMessageLink::kLinkBytes - 1), [&](QDataStream& s) { return read.Load(s); }));
    EXPECT_EQ(read.m_iMessageNumber, 77);
}

TEST_F(CMessageFile, IdSlotsFillInOrderAndDropTheOverflow)
{
    CMessage m;
    // One id more than there are slots: the sixth player and team and the third league are dropped
    // without moving the earlier ids.
    for (int id = 1; id <= 6; ++id)
        m.AddPlayer(id);
    for (int id = 11; id <= 16; ++id)
        m.AddTeam(id);
    for (int id = 21; id <= 23; ++id)
        m.AddLeague(id);
    EXPECT_EQ(std::vector<int>(std::begin(m.m_iPlayerIds), std::end(m.m_iPlayerIds)),
              std::vector<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(std::vector<int>(std::begin(m.m_iTeamIds), std::end(m.m_iTeamIds)),
              std::vector<int>({11, 12, 13, 14, 15}));
    EXPECT_EQ(m.m_iLeagueIds[0], 21);
    EXPECT_EQ(m.m_iLeagueIds[1], 22);
}

TEST_F(CMessageFile, CategoryWords)
{
    struct Case
    {
        int code;
        const char* word;
    };
    // Codes 0 to 8 have a word. The neighbours on both sides, 9 and -1, must give an empty text.
    const Case cases[] = {{0, "General News"},     {1, "Transactions"}, {2, "Contracts"},
                          {3, "ZEV News"},         {4, "Game Performance"}, {5, "Accomplishment"},
                          {6, "Awards"},           {7, "Minor Awards"}, {8, "Injury News"},
                          {9, ""},                 {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(GetNewsCategoryText(c.code), QString::fromLatin1(c.word)) << c.code;
}

// Names from every corner of the hockey world survive the text file.
TEST_F(CMessageFile, TextsRoundTripInUtf8)
{
    const QString subject = QStringLiteral("Jääskeläinen joins HC Škoda Plzeň");
    const QString body = QStringLiteral("Ørjan Løvdal: «Dobrý den»<br>\nSecond line, Žilina — 北海道");
    CMessage m;
    m.m_iNumber = 12;
    m.SetSubject(subject);
    m.SetBody(body);
    ASSERT_TRUE(m.SaveTexts());
    EXPECT_FALSE(m.m_bChanged);

    QFile file(FilePath(12));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so this compares the exact bytes: subject, one line
    // break, then the body with no break added at its end.
    EXPECT_EQ(file.readAll(), (subject + QLatin1Char('\n') + body).toUtf8());

    CMessage read;
    read.m_iNumber = 12;
    // Set by hand so that the check below proves that reading the file clears it.
    read.m_bChanged = true;
    EXPECT_EQ(read.GetSubject(), subject);
    // Every body line comes back with its line break, the last one included.
    EXPECT_EQ(read.GetBody(), body + QLatin1Char('\n'));
    EXPECT_FALSE(read.m_bChanged);

    // A second cycle changes nothing further.
    ASSERT_TRUE(read.SaveTexts());
    CMessage again;
    again.m_iNumber = 12;
    EXPECT_EQ(again.GetBody(), body + QLatin1Char('\n'));
}

// The file keeps the subject on its first line: a subject with line breaks is
// flattened, so nothing of it spills into the body.
TEST_F(CMessageFile, SubjectStaysOnItsLine)
{
    CMessage m;
    m.m_iNumber = 3;
    m.SetSubject(QStringLiteral("Trade talks\nresume \r\n between clubs"));
    m.SetBody(QStringLiteral("Body"));
    // The flattening happens when the subject is set, before any save. A whole run of white space
    // such as " \r\n " becomes a single space.
    EXPECT_EQ(m.GetSubject(), QStringLiteral("Trade talks resume between clubs"));
    ASSERT_TRUE(m.SaveTexts());
    CMessage read;
    read.m_iNumber = 3;
    EXPECT_EQ(read.GetSubject(), QStringLiteral("Trade talks resume between clubs"));
    EXPECT_EQ(read.GetBody(), QStringLiteral("Body\n"));
}

TEST_F(CMessageFile, MissingFilesAndFoldersLeaveTextsEmpty)
{
    // Never written: empty texts, and the message still counts as changed.
    CMessage missing;
    missing.m_iNumber = 40;
    EXPECT_TRUE(missing.GetSubject().isEmpty());
    EXPECT_TRUE(missing.GetBody().isEmpty());
    EXPECT_TRUE(missing.m_bChanged);

    // A message that was never filed does not read "message0.txt".
    QFile stray(FilePath(0));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write("stray\nfile");
    stray.close();
    CMessage unfiled;
    EXPECT_TRUE(unfiled.GetSubject().isEmpty());

    // No game open: nothing is read and nothing written.
    CMessage::SetTextFolder(nullptr);
    CMessage closed;
    closed.m_iNumber = 40;
    closed.SetSubject(QStringLiteral("Kept in memory"));
    EXPECT_FALSE(closed.SaveTexts());
    EXPECT_TRUE(closed.m_bChanged);
    EXPECT_EQ(closed.GetSubject(), QStringLiteral("Kept in memory"));
}

TEST_F(CMessageFile, FailedWriteKeepsTheMessageChanged)
{
    // The folder is not created, so the file in it cannot be opened for writing.
    m_Store.SetMessagesFolder(QDir(m_Dir.path() + QStringLiteral("/no_such_folder")));
    CMessage m;
    m.m_iNumber = 5;
    m.SetSubject(QStringLiteral("Retry at the next save"));
    EXPECT_FALSE(m.SaveTexts());
    // The flag has to outlive a failed save: it marks the texts as still unsaved, and a cleared
    // flag would present them as stored.
    EXPECT_TRUE(m.m_bChanged);
}

TEST_F(CMessageFile, ReleasedTextsAreReadAgain)
{
    CMessage m;
    m.m_iNumber = 8;
    m.SetSubject(QStringLiteral("Subject"));
    m.SetBody(QStringLiteral("Body"));
    ASSERT_TRUE(m.SaveTexts());
    // Drops the texts from memory only. The getters below fetch them from the file again, which is
    // why the body returns with its closing line break.
    m.ReleaseTexts();
    EXPECT_FALSE(m.HasTextsInMemory());
    EXPECT_EQ(m.GetSubject(), QStringLiteral("Subject"));
    EXPECT_EQ(m.GetBody(), QStringLiteral("Body\n"));

    // Set, append and a null text.
    m.AppendBody(QString());
    EXPECT_EQ(m.GetBody(), QStringLiteral("Body\n"));
    // Appending puts no separator in between. "More" starts a new line only because the body read
    // from the file ends in a break.
    m.AppendBody(QStringLiteral("More"));
    EXPECT_EQ(m.GetBody(), QStringLiteral("Body\nMore"));
    m.SetBody(QString());
    // A body cleared on purpose stays empty. The getter must not take it for a released text and
    // bring "Body" back from the file.
    EXPECT_TRUE(m.GetBody().isEmpty());
    EXPECT_TRUE(m.m_bChanged);
}

// Closing the game takes the messages' way to their folder away.
TEST_F(CMessageFile, ClosingTheGameForgetsTheFolder)
{
    // The test sets no folder itself, so this shows that the store's SetMessagesFolder also
    // reaches CMessage.
    ASSERT_NE(CMessage::TextFolder(), nullptr);
    m_Store.CloseGame();
    EXPECT_EQ(CMessage::TextFolder(), nullptr);
}

// A damaged text file with a line of megabytes: the line is cut at its cap and
// the lines after it are read as they stand.
TEST_F(CMessageFile, AnOverlongLineIsCutAndTheRestIsRead)
{
    QFile file(FilePath(4));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Subject\n" + QByteArray(4 * 1024 * 1024, 'x') + "\nLast line\n");
    file.close();
    CMessage read;
    read.m_iNumber = 4;
    EXPECT_EQ(read.GetSubject(), QStringLiteral("Subject"));
    const QStringList lines = read.GetBody().split(QLatin1Char('\n'));
    // The cut line, "Last line" and the empty piece after the final break. If the rest of the long
    // line were not skipped, its 4 MiB would come back as 64 pieces of 64 KiB and the list would
    // have 66 entries.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).size(), 64 * 1024);
    EXPECT_EQ(lines.at(1), QStringLiteral("Last line"));
}

// A long career keeps about thirteen thousand messages in memory: a header
// carries no gaps between its fields and no flag a text, and reading a header
// keeps whatever texts the message holds, or holds none.
TEST_F(CMessageFile, AHeaderIsSmallAndKeepsTheTextsItHolds)
{
    // This limits the object in memory, not the 87 stored bytes. At thirteen thousand messages the
    // limit comes to about 1.9 MB, and each further 8 bytes add about 100 KB.
    EXPECT_LE(sizeof(CMessage), 144u);
    const CMessage stored = FilledHeader();
    const QByteArray header = SaveEntry(stored);
    for (const bool held : {true, false})
    {
        SCOPED_TRACE(held ? "texts in memory" : "texts released");
        CMessage m;
        m.SetSubject(QStringLiteral("Trade"));
        m.SetBody(QStringLiteral("Two for one."));
        if (!held)
            m.ReleaseTexts();
        QDataStream in(header);
        PrepareGameStream(in);
        // The header is loaded into a message that already has a history, so Load may neither drop
        // texts that are held nor mark released ones as present.
        ASSERT_TRUE(m.Load(in));
        EXPECT_EQ(m.m_iRefId, 4711);
        EXPECT_EQ(m.HasTextsInMemory(), held);
        QByteArray texts;
        QDataStream out(&texts, QIODevice::WriteOnly);
        PrepareGameStream(out);
        // Writes the subject and then the body as two strings. Released texts still take their two
        // places in the stream but come out empty, so a reader finds the same layout in both
        // cases.
        m.SaveTextEntry(out);
        QDataStream back(texts);
        PrepareGameStream(back);
        QString subject, body;
        back >> subject >> body;
        EXPECT_EQ(subject, held ? QStringLiteral("Trade") : QString());
        EXPECT_EQ(body, held ? QStringLiteral("Two for one.") : QString());
    }
}

// Thirteen thousand messages keep their texts for months: every way a text
// comes in (set, appended, read back from its file) leaves it its length and
// no spare room of the growth that made it.
TEST_F(CMessageFile, TextsKeepNoSpareRoom)
{
    // Growing the string step by step to 446 characters makes QString reserve more than it needs.
    QString grown = QStringLiteral("Signed");
    for (int i = 0; i < 40; ++i)
        grown += QStringLiteral(" and signed");
    // Without spare room at the start, the capacity checks below would pass even if the setters
    // kept the buffer as it came.
    ASSERT_GT(grown.capacity(), grown.size());

    CMessage m;
    m.m_iNumber = 9;
    m.SetSubject(grown);
    m.SetBody(grown);
    // QString shares its buffer on a plain copy, so storing the argument as it is would keep the
    // spare room too. The setter has to store a text trimmed to its length.
    EXPECT_EQ(m.GetSubject().capacity(), m.GetSubject().size()) << "subject set";
    EXPECT_EQ(m.GetBody().capacity(), m.GetBody().size()) << "body set";
    // Appending can make the buffer grow again, so the trimming has to be repeated after it.
    m.AppendBody(QStringLiteral("<br> <br>"));
    EXPECT_EQ(m.GetBody(), grown + QStringLiteral("<br> <br>"));
    EXPECT_EQ(m.GetBody().capacity(), m.GetBody().size()) << "body appended";

    ASSERT_TRUE(m.SaveTexts());
    // Forces the getters to build both strings from the file, the third way a text comes in.
    m.ReleaseTexts();
    EXPECT_EQ(m.GetSubject(), grown);
    EXPECT_EQ(m.GetSubject().capacity(), m.GetSubject().size()) << "subject read back";
    EXPECT_EQ(m.GetBody().capacity(), m.GetBody().size()) << "body read back";
}
