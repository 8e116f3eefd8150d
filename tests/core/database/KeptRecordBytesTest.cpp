#include "core/database/GameStream.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/RecordFingerprint.h"
#include "core/store/GameSaveWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace
{
struct Line
{
    qint32 game = 0;
    qint32 goals = 0;
    double minutes = 0;
    void Save(QDataStream& out) const { out << game << goals << minutes; }
};

template <class Record> using ListsOf = std::vector<const std::vector<Record>*>;
using LineLists = ListsOf<Line>;

// Saves the file `name` into the folder, as the game's save does: the file
// made in memory, then written into a staging folder that takes the
// folder's place.
bool SaveFile(const QString& folder, const QString& name, const std::function<bool(QDataStream&)>& write)
{
    KeptRecordBytes::SaveScope scope;
    GameFileBytes bytes;
    if (!SerializeKeptGameFile(name, write, bytes))
        return false;
    KeptRecordBytes::ReleaseSources();
    GameSaveJob job{folder, folder, {{name, bytes}}};
    if (!GameSaveWriter::Write(job).written)
        return false;
    scope.Commit(folder);
    return true;
}

// Saves the lists into "lines.dat" of the folder.
template <class Record> bool SaveLineLists(const QString& folder, const ListsOf<Record>& lists)
{
    return SaveFile(folder, QStringLiteral("lines.dat"),
                    [&](QDataStream& out)
                    {
                        for (const auto* list : lists)
                        {
                            out << qint32(list->size());
                            WriteKeptRecords(out, list, list->data(), qsizetype(list->size()));
                        }
                        return true;
                    });
}

template <class Record> ListsOf<Record> Each(const std::vector<std::vector<Record>>& lists)
{
    ListsOf<Record> each;
    for (const auto& list : lists)
        each.push_back(&list);
    return each;
}

template <class Record> bool SaveLines(const QString& folder, const std::vector<std::vector<Record>>& lists)
{
    return SaveLineLists(folder, Each(lists));
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The game lines of `players` players with `games` games each.
std::vector<std::vector<Line>> GameLines(int players, int games)
{
    std::vector<std::vector<Line>> lists(static_cast<size_t>(players));
    for (int i = 0; i < players; ++i)
        for (int game = 0; game < games; ++game)
            lists[static_cast<size_t>(i)].push_back(Line{game, game % 3, 20.0 + i});
    return lists;
}

// The bytes a save that keeps nothing makes of the same lists.
template <class Record> QByteArray FullStreaming(const ListsOf<Record>& lists)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    for (const auto* list : lists)
    {
        out << qint32(list->size());
        for (const Record& record : *list)
            record.Save(out);
    }
    return bytes;
}

template <class Record> QByteArray FullStreaming(const std::vector<std::vector<Record>>& lists)
{
    return FullStreaming(Each(lists));
}

// Streams the lists from `from` up to `to`, each with its count, as a file of
// the save streams them.
void WriteLists(QDataStream& out, const LineLists& lists, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
    {
        out << qint32(lists[i]->size());
        WriteKeptRecords(out, lists[i], lists[i]->data(), qsizetype(lists[i]->size()));
    }
}

// A record whose entry is as long as its words: the records of one list need
// not stream to the same length.
struct Note
{
    qint32 game = 0;
    qint32 words = 0;
    void Save(QDataStream& out) const
    {
        out << game;
        for (qint32 w = 0; w < words; ++w)
            out << qint16(w);
    }
};

// A game's folder of its own, with nothing kept from before.
class KeptRecordBytesSave : public ::testing::Test
{
protected:
    void SetUp() override { KeptRecordBytes::Clear(); }
    void TearDown() override
    {
        SetGameFileWriteFault(QString());
        KeptRecordBytes::Clear();
    }

    QTemporaryDir m_Dir;
    const QString m_sFolder = m_Dir.filePath("Game.lg");
};
} // namespace

// Between two saves the store keeps a few bytes a record of the season's
// history, never a copy of the records or of the files: a long career's
// history is in memory once. A list that grew short gives back its room.
TEST_F(KeptRecordBytesSave, KeepsAFewBytesARecordNotACopyOfTheHistory)
{
    std::vector<std::vector<Line>> lists = GameLines(200, 80);
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    const qint64 records = 200 * 80;
    const qint64 recordBytes = records * qint64(sizeof(Line));
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));
    EXPECT_GT(KeptRecordBytes::KeptBytes(), 0);
    EXPECT_LE(KeptRecordBytes::KeptBytes(), records * 12 + 200 * 256)
        << "twelve bytes a record and the list's own";
    EXPECT_LT(KeptRecordBytes::KeptBytes(), recordBytes);

    // A new season: the game lines go, the lists keep no room for them.
    for (auto& list : lists)
        list.resize(1);
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));
    EXPECT_LE(KeptRecordBytes::KeptBytes(), 200 * 12 + 200 * 256);

    // Most game logs stand empty after the turn of the season: they keep nothing.
    for (size_t i = 0; i < lists.size(); ++i)
        lists[i].resize(i < 10 ? 1 : 0);
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));
    EXPECT_EQ(KeptRecordBytes::KeptLists(), 10);
    EXPECT_LE(KeptRecordBytes::KeptBytes(), 10 * 12 + 10 * 256 + 4096) << "beside the index's least room";
    KeptRecordBytes::Clear();
    EXPECT_EQ(KeptRecordBytes::KeptBytes(), 0);
}

// The kept bytes are copied from the last save's file on disk: a save copies
// only what is still there as that save left it, and a save that failed
// leaves nothing to copy from its unfinished files.
TEST_F(KeptRecordBytesSave, CopiesOnlyFromTheLastSavesFileAsItWasLeft)
{
    std::vector<std::vector<Line>> lists = GameLines(3, 10);
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    qint64 before = KeptRecordBytes::StreamedRecords();
    lists[0].push_back(Line{10, 1, 1.0});
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, 1) << "the new line only";
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));

    // Something else wrote the file meanwhile: nothing is copied from it.
    {
        QFile file(m_sFolder + "/lines.dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(7, 'x'));
    }
    before = KeptRecordBytes::StreamedRecords();
    lists[1].push_back(Line{10, 2, 2.0});
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, 11 + 11 + 10);
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));

    // A failed save: the next one streams everything again, from nothing of it.
    SetGameFileWriteFault("lines.dat");
    lists[2][0].goals = 5;
    EXPECT_FALSE(SaveLines(m_sFolder, lists));
    SetGameFileWriteFault(QString());
    EXPECT_EQ(KeptRecordBytes::KeptLists(), 0);
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));
}

// Save after save the lists come in another order, new ones among them and
// some gone, as a season's played games and new players bring them: each save
// makes exactly the bytes a full streaming gives, and streams again only the
// lines that are new since the last save, whether the store keeps its table of
// lists as it stands or lays it out again.
TEST_F(KeptRecordBytesSave, FindsEveryListAgainInWhateverOrderTheSavesWriteThem)
{
    std::mt19937 dice(2014);
    std::vector<std::unique_ptr<std::vector<Line>>> owned;
    LineLists order;
    const auto addList = [&](size_t at)
    {
        owned.push_back(std::make_unique<std::vector<Line>>());
        owned.back()->push_back(Line{int(owned.size()), 1, 1.0});
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(at, order.size())), owned.back().get());
    };
    for (int i = 0; i < 300; ++i)
        addList(order.size());
    ASSERT_TRUE(SaveLineLists(m_sFolder, order));
    for (int save = 0; save < 24; ++save)
    {
        SCOPED_TRACE(testing::Message() << "save " << save);
        qint64 fresh = 0;
        // A few new lists in the middle, a line more for some lists.
        for (int i = 0; i < 3; ++i, ++fresh)
            addList(dice() % order.size());
        for (int i = 0; i < 20; ++i, ++fresh)
        {
            auto* list = const_cast<std::vector<Line>*>(order[dice() % order.size()]);
            list->push_back(Line{save, int(dice() % 4), 0.5 * save});
        }
        // Now and then a list leaves, or two trade places, or all are shuffled.
        if (save % 5 == 4)
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(dice() % order.size()));
        if (save % 3 == 2)
            std::swap(order[dice() % order.size()], order[dice() % order.size()]);
        if (save == 11)
            std::shuffle(order.begin(), order.end(), dice);
        const qint64 before = KeptRecordBytes::StreamedRecords();
        ASSERT_TRUE(SaveLineLists(m_sFolder, order));
        EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(order));
        EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, fresh);
        EXPECT_EQ(KeptRecordBytes::KeptLists(), qsizetype(order.size()));
    }
    // A list written twice in one save is kept once, and found next time.
    LineLists twice = order;
    twice.push_back(order.front());
    ASSERT_TRUE(SaveLineLists(m_sFolder, twice));
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(twice));
    const qint64 before = KeptRecordBytes::StreamedRecords();
    ASSERT_TRUE(SaveLineLists(m_sFolder, order));
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(order));
    EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, 0);
}

// A list whose records all stream to the same length keeps one length for
// them all, not an end a record; a list with a record of another length
// keeps each end and still copies exactly the bytes that stand unchanged.
TEST_F(KeptRecordBytesSave, RecordsOfOneLengthKeepNoEndARecord)
{
    const std::vector<std::vector<Line>> lines = GameLines(200, 80);
    ASSERT_TRUE(SaveLines(m_sFolder, lines));
    EXPECT_LE(KeptRecordBytes::KeptBytes(), 200 * 80 * 8 + 200 * 256) << "a fingerprint a record and the list's own";
    KeptRecordBytes::Clear();

    std::vector<std::vector<Note>> notes(3);
    for (size_t i = 0; i < notes.size(); ++i)
        for (qint32 game = 0; game < 10; ++game)
            notes[i].push_back(Note{game, i == 1 && game == 5 ? 7 : 2});
    const QString folder = m_Dir.filePath("Notes.lg");
    ASSERT_TRUE(SaveLines(folder, notes));
    EXPECT_EQ(ReadAll(folder + "/lines.dat"), FullStreaming(notes));

    // A note past the long one changes and one more is written; in the list
    // of one length a note of another length is added.
    notes[1][7].words = 3;
    notes[1].push_back(Note{10, 1});
    notes[2].push_back(Note{10, 9});
    const qint64 before = KeptRecordBytes::StreamedRecords();
    ASSERT_TRUE(SaveLines(folder, notes));
    EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, 4 + 1);
    EXPECT_EQ(ReadAll(folder + "/lines.dat"), FullStreaming(notes));

    // The next save copies both lists whole, the grown one by its kept ends.
    notes[2][10].words = 4;
    const qint64 again = KeptRecordBytes::StreamedRecords();
    ASSERT_TRUE(SaveLines(folder, notes));
    EXPECT_EQ(KeptRecordBytes::StreamedRecords() - again, 1);
    EXPECT_EQ(ReadAll(folder + "/lines.dat"), FullStreaming(notes));
}

// A career's history settles: once a save found a list's leading records as
// the save before had left them, they keep one fingerprint of their run, not
// one a record, so the store's memory follows the lines each save streams and
// not the length of the history. Seeded saves of a season change the lists
// as the game does, a corrected old line among them: each save holds what a
// full streaming gives and streams again exactly the records from each list's
// first change on.
TEST_F(KeptRecordBytesSave, SettledHistoryKeepsOneFingerprintAListAndStillFindsEachChange)
{
    std::mt19937 dice(99);
    std::vector<std::vector<Line>> lists = GameLines(120, 60);
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    for (int week = 0; week < 12; ++week)
    {
        SCOPED_TRACE(testing::Message() << "week " << week);
        std::vector<size_t> firstChange(lists.size(), SIZE_MAX);
        const auto changed = [&](size_t list, size_t at) { firstChange[list] = std::min(firstChange[list], at); };
        for (int i = 0; i < 40; ++i)
        {
            const size_t list = dice() % lists.size();
            changed(list, lists[list].size());
            lists[list].push_back(Line{100 + week, int(dice() % 4), 0.25 * week});
        }
        for (int i = 0; i < 6; ++i)
        {
            // An old line corrected, deep in the settled history.
            const size_t list = dice() % lists.size();
            const size_t at = dice() % lists[list].size();
            lists[list][at].goals += 1 + int(dice() % 3);
            changed(list, at);
        }
        if (week % 4 == 3)
        {
            const size_t list = dice() % lists.size();
            lists[list].resize(lists[list].size() / 2);
            changed(list, lists[list].size());
        }
        qint64 expected = 0;
        for (size_t list = 0; list < lists.size(); ++list)
            if (firstChange[list] < lists[list].size())
                expected += qint64(lists[list].size() - firstChange[list]);
        const qint64 before = KeptRecordBytes::StreamedRecords();
        ASSERT_TRUE(SaveLines(m_sFolder, lists));
        EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));
        EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, expected);
        // The records this save streamed keep a fingerprint each; the rest of
        // the 7,200 and more keep a few words a list.
        EXPECT_LE(KeptRecordBytes::KeptBytes(), expected * 12 + qint64(lists.size()) * 256 + 4096);
    }
    const qint64 before = KeptRecordBytes::StreamedRecords();
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, 0);
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));
}

// A long career's lists mostly stand as the saves left them: a retired
// player's seasons, the past seasons of every active one. Such a list keeps
// its name, its place in the last save's file and the fingerprints of its
// run, nothing of the room a list whose records are still streamed takes,
// so each season's retired players add only a few words each. A list that
// changes again keeps a fingerprint a record from then on, and the save
// still holds what a full streaming gives.
TEST_F(KeptRecordBytesSave, AListFoundAsTheSavesLeftItKeepsNoRoomForStreamedRecords)
{
    constexpr int kLists = 400;
    std::vector<std::vector<Line>> lists = GameLines(kLists, 30);
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    ASSERT_EQ(KeptRecordBytes::KeptLists(), kLists);
    // A list's entry and its share of the index's room, which keeps at least
    // one empty place in two.
    EXPECT_LE(KeptRecordBytes::KeptBytes(), qint64(kLists) * (96 + 2 * 24));

    for (auto& list : lists)
        list.push_back(Line{500, 1, 1.5});
    const qint64 before = KeptRecordBytes::StreamedRecords();
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, kLists);
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));
    EXPECT_GT(KeptRecordBytes::KeptBytes(), qint64(kLists) * (96 + 2 * 24)) << "a fingerprint each again";
    ASSERT_TRUE(SaveLines(m_sFolder, lists));
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));
    EXPECT_LE(KeptRecordBytes::KeptBytes(), qint64(kLists) * (96 + 2 * 24));
}

// A save makes the players' files on a thread of its own while the game's
// thread makes the others, each in a lane of its own: a file made in one lane
// while a file of the other is half made keeps its lists' bytes in its own
// file, save after save, and a list that moves from one file to the other is
// streamed again in its new one and found there the save after.
TEST_F(KeptRecordBytesSave, FilesMadeAtOnceInTwoLanesEachKeepTheirOwnBytes)
{
    std::vector<std::vector<Line>> owned = GameLines(90, 25);
    LineLists games, careers;
    for (size_t i = 0; i < owned.size(); ++i)
        (i % 3 == 0 ? careers : games).push_back(&owned[i]);
    const auto save = [&]
    {
        KeptRecordBytes::SaveScope scope;
        GameFileBytes gameBytes, careerBytes;
        bool careersMade = false;
        const bool gamesMade = SerializeKeptGameFile(
            "games.dat",
            [&](QDataStream& out)
            {
                WriteLists(out, games, 0, games.size() / 2);
                std::thread other(
                    [&]
                    {
                        const KeptRecordBytes::LaneScope lane(KeptRecordBytes::kPlayersLane);
                        careersMade = SerializeKeptGameFile(
                            "careers.dat",
                            [&](QDataStream& stream)
                            {
                                WriteLists(stream, careers, 0, careers.size());
                                return true;
                            },
                            careerBytes);
                    });
                other.join();
                WriteLists(out, games, games.size() / 2, games.size());
                return true;
            },
            gameBytes);
        if (!gamesMade || !careersMade)
            return false;
        KeptRecordBytes::ReleaseSources();
        GameSaveJob job{m_sFolder,
                        m_sFolder,
                        {{QStringLiteral("games.dat"), gameBytes}, {QStringLiteral("careers.dat"), careerBytes}}};
        if (!GameSaveWriter::Write(job).written)
            return false;
        scope.Commit(m_sFolder);
        return true;
    };
    const auto filesHoldEverything = [&]
    {
        EXPECT_EQ(ReadAll(m_sFolder + "/games.dat"), FullStreaming(games));
        EXPECT_EQ(ReadAll(m_sFolder + "/careers.dat"), FullStreaming(careers));
    };
    ASSERT_TRUE(save());
    filesHoldEverything();

    std::mt19937 dice(7);
    for (int week = 0; week < 6; ++week)
    {
        SCOPED_TRACE(testing::Message() << "week " << week);
        qint64 fresh = 0;
        for (int i = 0; i < (week == 2 ? 0 : 30); ++i, ++fresh)
            owned[dice() % owned.size()].push_back(Line{100 + week, int(dice() % 4), 0.5 * week});
        if (week == 2)
        {
            // A career list goes over to the other file: it is streamed whole there.
            games.push_back(careers.front());
            careers.erase(careers.begin());
            fresh += qsizetype(games.back()->size());
        }
        const qint64 before = KeptRecordBytes::StreamedRecords();
        ASSERT_TRUE(save());
        filesHoldEverything();
        EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, fresh);
        EXPECT_EQ(KeptRecordBytes::KeptLists(), qsizetype(owned.size()));
    }
}

// The players' file is made in two parts at once, its head on one thread and
// its tail on another, each in a lane of its own: once both are made, the
// tail's lists learn that they stand after the head in the whole file, and the
// next save copies their bytes from there.
TEST_F(KeptRecordBytesSave, AFileMadeInTwoPartsAtOnceCopiesBothPartsFromTheWholeFile)
{
    std::vector<std::vector<Line>> owned = GameLines(60, 20);
    const LineLists lists = Each(owned);
    const size_t half = lists.size() / 2;
    const auto save = [&]
    {
        KeptRecordBytes::SaveScope scope;
        GameFileBytes head, tail;
        bool headMade = false, tailMade = false;
        const auto part = [&](int lane, size_t from, size_t to, GameFileBytes& bytes, bool& made)
        {
            return std::thread(
                [&, lane, from, to]
                {
                    const KeptRecordBytes::LaneScope scope(lane);
                    made = SerializeKeptGameFile(
                        "lines.dat",
                        [&](QDataStream& out)
                        {
                            WriteLists(out, lists, from, to);
                            return true;
                        },
                        bytes);
                });
        };
        std::thread first = part(KeptRecordBytes::kPlayersLane, 0, half, head, headMade);
        std::thread second = part(KeptRecordBytes::kPlayersTailLane, half, lists.size(), tail, tailMade);
        first.join();
        second.join();
        if (!headMade || !tailMade)
            return false;
        KeptRecordBytes::ShiftLastFile(KeptRecordBytes::kPlayersTailLane, head.Size());
        head.Append(std::move(tail));
        KeptRecordBytes::ReleaseSources();
        GameSaveJob job{m_sFolder, m_sFolder, {{QStringLiteral("lines.dat"), head}}};
        if (!GameSaveWriter::Write(job).written)
            return false;
        scope.Commit(m_sFolder);
        return true;
    };
    ASSERT_TRUE(save());
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));
    std::mt19937 dice(11);
    for (int week = 0; week < 4; ++week)
    {
        SCOPED_TRACE(testing::Message() << "week " << week);
        for (int i = 0; i < 25; ++i)
            owned[dice() % owned.size()].push_back(Line{50 + week, int(dice() % 4), 0.25 * week});
        const qint64 before = KeptRecordBytes::StreamedRecords();
        ASSERT_TRUE(save());
        EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(lists));
        EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, 25);
    }
}

// A save that keeps the table of lists as it stands gives back the room the
// table took while new lists came in: a career's table holds about what its
// lists need, not the doubling of the last one that came, season after season.
TEST_F(KeptRecordBytesSave, ATableThatGrewGivesBackItsRoom)
{
    std::vector<std::vector<Line>> owned = GameLines(700, 1);
    const LineLists all = Each(owned);
    const auto roomFits = [](qsizetype lists)
    {
        EXPECT_EQ(KeptRecordBytes::KeptLists(), lists);
        EXPECT_LE(KeptRecordBytes::KeptTableRoom(), lists + lists / 8 + 8);
    };
    ASSERT_TRUE(SaveLineLists(m_sFolder, LineLists(all.begin(), all.begin() + 600)));
    roomFits(600);
    // A hundred new lists after the others, as new players come at the end.
    ASSERT_TRUE(SaveLineLists(m_sFolder, all));
    EXPECT_EQ(ReadAll(m_sFolder + "/lines.dat"), FullStreaming(all));
    roomFits(700);
}
namespace
{
// A record with a text and lists of its own, as a game of a schedule holds
// its texts, its table and its events.
struct Fixture
{
    qint32 number = 0;
    QString venue;
    QList<qint32> values;
    QList<Line> lines;
    void Save(QDataStream& out) const
    {
        out << number << venue << qint32(values.size());
        for (qint32 value : values)
            out << value;
        out << qint32(lines.size());
        WriteKeptRecords(out, &lines, lines.constData(), lines.size());
    }
    quint64 StoredFingerprint() const
    {
        RecordFingerprint print;
        print.Word(quint32(number));
        print.Text(venue);
        print.Values(values);
        print.Values(lines);
        return print.Value();
    }
};

bool SaveFixtures(const QString& folder, const QList<Fixture>& fixtures)
{
    return SaveFile(folder, QStringLiteral("fixtures.dat"),
                    [&](QDataStream& out)
                    {
                        WriteKeptEntryList(out, fixtures);
                        return true;
                    });
}

QByteArray FullStreaming(const QList<Fixture>& fixtures)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    out << qint32(fixtures.size());
    for (const Fixture& fixture : fixtures)
        fixture.Save(out);
    return bytes;
}
} // namespace

// Records with texts and lists of their own keep their bytes by the
// fingerprint of what their entry writes, wherever in the list they stand: a
// schedule's week of games played between its played and its coming ones
// streams that week's games alone. A change inside a text or list, which
// leaves the record's own memory as it was, is found as any other; a record
// streamed after a save that copied its bytes streams its own lists whole.
TEST_F(KeptRecordBytesSave, RecordsWithTextsKeepTheBytesOfEveryUnchangedRunWhereverItStands)
{
    QList<Fixture> fixtures;
    for (qint32 i = 0; i < 40; ++i)
        fixtures.append(Fixture{
            i, QStringLiteral("Arena %1").arg(i), {i, 2 * i}, {{i, 1, 20.0}, {i, 2, 18.5}, {i, 0, 3.0}}});
    const QString file = m_sFolder + "/fixtures.dat";
    const auto streamed = [&]
    {
        const qint64 before = KeptRecordBytes::StreamedRecords();
        EXPECT_TRUE(SaveFixtures(m_sFolder, fixtures));
        EXPECT_EQ(ReadAll(file), FullStreaming(fixtures));
        return KeptRecordBytes::StreamedRecords() - before;
    };
    EXPECT_EQ(streamed(), 40 + 40 * 3) << "the first save streams every record and line";
    struct Case
    {
        const char* what;
        std::function<void()> change;
        qint64 streamed;
    };
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"a text changed in place, its length kept", [&] { fixtures[17].venue.data()[0] = QLatin1Char('B'); },
         1 + 3},
        {"a value of the first record", [&] { fixtures[0].values[1] = 99; }, 1 + 3},
        {"a line of a record in the middle", [&] { fixtures[20].lines[1].goals = 5; }, 1 + 3},
        {"a line added to two records apart",
         [&]
         {
             fixtures[5].lines.append(Line{5, 3, 1.0});
             fixtures[30].lines.append(Line{30, 3, 1.0});
         },
         2 * (1 + 4)},
        {"a text grown in the last record", [&] { fixtures[39].venue += QStringLiteral(" Annex"); }, 1 + 3},
        {"a record added",
         [&] {
             fixtures.append(Fixture{40, QStringLiteral("Rink"), {}, {{40, 0, 1.0}}});
         },
         1 + 1},
        {"a record taken out in the middle", [&] { fixtures.removeAt(10); }, 30 + 28 * 3 + 4 + 1},
        {"the list cut short", [&] { fixtures.resize(25); }, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(streamed(), c.streamed);
        EXPECT_EQ(streamed(), 0) << "the next save copies every record";
    }
}
