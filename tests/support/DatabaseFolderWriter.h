/*
 * Builds the bytes of a small record database and stores them as files for an import to read. Each
 * entry struct streams its fields through Write in a fixed order; File hands a vector of entries
 * to RecordFile, which calls Write back by index, and Folder puts the result on disk beside
 * master_info.dat. The entries carry no names or tags, so the type and place of every streamed
 * value are the layout: one changed cast shifts all that follows. At the other end,
 * PutReadDatabaseInWorld moves what an import has read into the global lists.
 */
#pragma once

#include "core/database/GameStream.h"
#include "core/database/RecordLists.h"
#include "core/store/DatabaseFolderWriter.h"
#include "core/store/DatabaseImport.h"

#include <QColor>
#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Writes small database folders for the import tests, field by field in the
// layouts a database's record files use, framed by the game's own database
// writer. Each entry struct holds the fields a test may want to set, values a
// world cannot hold among them (a player whose two starts differ, a potential
// given as a level, a removed player); everything else is written as a plain zero.
namespace dbwriter
{
using Out = QDataStream;

// Writes a bare run with no count in front, so the reader has to know n. Each value takes two
// bytes: U16s(out, 20, 500) gives 40. An n of zero writes nothing.
inline void U16s(Out& out, int n, uint16_t v = 0)
{
    for (int i = 0; i < n; ++i)
        out << v;
}
// The four-byte run. Choosing between this and U16s is a matter of layout, not of value: six zeros
// take 24 bytes here and 12 there.
inline void Ints(Out& out, int n, int32_t v = 0)
{
    for (int i = 0; i < n; ++i)
        out << v;
}
// One byte for each flag, again without a count.
inline void Bools(Out& out, int n, bool v = false)
{
    for (int i = 0; i < n; ++i)
        out << v;
}
// Unlike the runs above, this puts a 32-bit count first, so an empty list still takes four bytes
// and cannot be left out of an entry.
inline void Texts(Out& out, const QStringList& texts)
{
    out << int32_t(texts.size());
    for (const QString& t : texts)
        out << t;
}
// The element type sets the width, while the count stays 32-bit: two uint16_t values take 4 + 4 =
// 8 bytes, two int32_t values 12. Calls that pass {} must name T, as there is nothing to deduce it
// from.
template <class T> void List(Out& out, const QList<T>& values)
{
    out << int32_t(values.size());
    for (const T& v : values)
        out << v;
}
// Twelve bytes, year first. The numbers go out unchecked, so a date that no calendar holds can be
// written too.
inline void Ymd(Out& out, int y, int m, int d)
{
    out << int32_t(y) << int32_t(m) << int32_t(d);
}

struct Nation
{
    int32_t id = 0;
    QString name = QStringLiteral("Canada");
    QString abbreviation = QStringLiteral("CAN");
    void Write(Out& out) const
    {
        out << id << uint16_t(0) << name << abbreviation << QString() << int32_t(1000);
        // Sixteen falling doubles, from 1.6 at i = 0 down to 0.1 at i = 15, so a reader that loses
        // its place or reverses them shows up in the values.
        for (int i = 0; i < 16; ++i)
            out << 0.1 * (16 - i);
        out << int32_t(0);
        List<int32_t>(out, {});
    }
};

// The nation's number is written as given. Nothing here checks that a Nation with that id is
// written too, so the test keeps the two files in step.
struct State
{
    int32_t id = 0;
    int32_t nation = 0;
    void Write(Out& out) const
    {
        out << id << nation << QStringLiteral("Ontario") << QStringLiteral("ON") << int32_t(0) << int32_t(0);
        List<int32_t>(out, {});
    }
};

struct City
{
    // As in the other entries, ids start at 0 by default; a test that writes several entries of a
    // kind gives each its own.
    int32_t id = 0;
    int32_t state = 0;
    QString name = QStringLiteral("Town");
    int32_t population = 1000;
    void Write(Out& out) const { out << id << state << name << QString() << population << 0.0 << 0.0; }
};

struct Region
{
    int32_t id = 0;
    QList<int32_t> nations;
    QList<int32_t> states;
    void Write(Out& out) const
    {
        out << id << QStringLiteral("Region");
        // The two counts of this entry are 16-bit, so List, which writes a 32-bit count, cannot be
        // used for them.
        out << uint16_t(nations.size());
        for (int32_t n : nations)
            out << n;
        out << uint16_t(states.size());
        for (int32_t s : states)
            out << s;
    }
};

struct League
{
    int32_t id = 0;
    QString name = QStringLiteral("League");
    QStringList conferences;
    uint16_t rulesId = 0;
    uint16_t contractPercent = 100;
    uint16_t endMonth = 6, endDay = 30;
    // Written flat through List, so the count in front is that of the single numbers: two pairs
    // are stored as a count of 4.
    QList<int32_t> pairs;
    std::array<int32_t, 4> contractBasis = {0, 0, 0, 0}; // minimum, average, good, maximum
    void Write(Out& out) const
    {
        out << id << true << true << name << QStringLiteral("L");
        Texts(out, conferences);
        // An empty list is still its four-byte count. Dropping such a call would move every later
        // field of the entry.
        Texts(out, {});
        out << uint16_t(0);
        List<uint16_t>(out, {});
        out << uint16_t(0);
        Texts(out, {});
        out << uint16_t(0);
        Texts(out, {});
        out << rulesId << 1.0 << int32_t(0) << int32_t(5000000) << int32_t(-1) << int32_t(-1) << uint16_t(0)
            << int32_t(-1) << contractPercent << endMonth << endDay << uint16_t(0);
        List<int32_t>(out, pairs);
        out << QStringLiteral("Cup") << int32_t(-1) << int32_t(-1);
        U16s(out, 20, 500);
        out << uint16_t(50) << int32_t(-1) << 0.0 << uint16_t(0);
        Texts(out, {});
        Texts(out, {});
        out << uint16_t(0) << int32_t(0) << uint16_t(0);
        // A fixed set of four, so no count goes ahead of it, unlike the lists above.
        for (int32_t b : contractBasis)
            out << b;
        U16s(out, 2);
        Bools(out, 1);
        Ints(out, 1);
        U16s(out, 5);
        Ints(out, 6);
        U16s(out, 18);
        Bools(out, 1);
    }
};

struct Rules
{
    int32_t id = 0;
    int32_t salaryCap = 0;
    // These stay doubles up to the stream: the three rates go out together and the factor on its
    // own as the entry's last value.
    double goals = 5.5, penalties = 7.0, assists = 1.6, engineFactor = 0.31;
    void Write(Out& out) const
    {
        out << id << uint16_t(4) << uint16_t(5) << uint16_t(3) << true << uint16_t(20);
        Ints(out, 6, 2);
        out << uint16_t(4) << uint16_t(20) << uint16_t(0) << true << uint16_t(20);
        out << salaryCap << int32_t(0) << false << int32_t(0);
        // The leading 1 is the count of pairs. Adding a second pair means raising it to 2 and
        // writing two more 16-bit values.
        out << uint16_t(1) << uint16_t(18) << uint16_t(3); // one (age, years) pair
        Bools(out, 3);
        U16s(out, 5, 20);
        U16s(out, 2);
        out << uint16_t(0) << uint16_t(99) << false << int32_t(30) << true;
        out << uint16_t(0) << false << uint16_t(0) << false << uint16_t(3) << true;
        // These two dates are plain number triples, while the one further down goes through
        // WriteDate. Each has to keep its own helper, as that decides how it is stored.
        Ymd(out, 2014, 3, 1);
        Ymd(out, 2013, 7, 1);
        out << uint16_t(82) << int32_t(18) << int32_t(45);
        U16s(out, 2);
        Bools(out, 1);
        Ints(out, 1);
        U16s(out, 1);
        Bools(out, 1);
        out << int32_t(500000) << true << false << false;
        out << false << uint16_t(0) << uint16_t(0) << uint16_t(0) << true << false << uint16_t(99);
        U16s(out, 1);
        Bools(out, 1);
        Ints(out, 2);
        U16s(out, 16);
        Ints(out, 1);
        Bools(out, 3);
        out << goals << penalties << assists << int32_t(0) << false;
        WriteDate(out, QDate(2014, 1, 31));
        out << false;
        Bools(out, 2);
        U16s(out, 5);
        Ints(out, 1);
        out << false << int32_t(0) << false << int32_t(0);
        // The literal has to stay 1.0: a bare 1 would be streamed as an integer and not as a
        // floating-point value.
        for (int k = 0; k < 7; ++k)
            out << 1.0;
        out << engineFactor;
    }
};

struct Draft
{
    int32_t id = 0;
    QString name = QStringLiteral("Entry Draft");
    uint16_t rounds = 7;
    void Write(Out& out) const
    {
        // The casts decide the stored width here; without them a plain 0 or 9999 would go out as a
        // four-byte int.
        out << id << name << rounds << uint16_t(0) << uint16_t(9999) << int32_t(-1) << uint16_t(9999)
            << int32_t(-1) << int32_t(18) << int32_t(20) << int32_t(18) << int32_t(20) << false;
        Ymd(out, 2013, 6, 28);
        out << uint16_t(9) << uint16_t(15) << true << uint16_t(0) << int32_t(0) << false << int32_t(0);
        U16s(out, 14);
    }
};

struct Competition
{
    int32_t id = 0;
    QString name = QStringLiteral("Playoffs");
    uint16_t currentRound = 1, rounds = 4;
    QList<int32_t> leagues;
    void Write(Out& out) const
    {
        out << id << name << int32_t(0) << int32_t(0) << currentRound << rounds << false << true;
        WriteDate(out, QDate(2014, 4, 15));
        // Four names, "Round 1" to "Round 4", are written whatever `rounds` holds, so a test that
        // sets two rounds still gets an entry with the same fields.
        for (int k = 0; k < 4; ++k)
            out << QStringLiteral("Round %1").arg(k + 1);
        U16s(out, 4);
        U16s(out, 4, 7);
        Bools(out, 4);
        Ints(out, 4, -1);
        Ints(out, 4, 2);
        Ints(out, 5);
        Bools(out, 1);
        Ints(out, 1);
        Bools(out, 1);
        U16s(out, 2);
        Bools(out, 2);
        Ints(out, 1, -1);
        U16s(out, 2);
        U16s(out, 2);
        U16s(out, 2);
        Bools(out, 2);
        U16s(out, 1);
        Bools(out, 1);
        Ints(out, 1);
        Bools(out, 4);
        // The only list of the entry that a test fills; the one after it is always empty but keeps
        // its count.
        List<int32_t>(out, leagues);
        List<int32_t>(out, {});
        U16s(out, 4);
        Bools(out, 1);
    }
};

// A pick table: its pick count and its values, three per pick.
struct PickTable
{
    // Written as it stands and not worked out from the values, so the test must keep them in step:
    // 2 picks go with 6 values. It can also set them apart on purpose.
    uint16_t picks = 0;
    QList<uint16_t> values;
    void Write(Out& out) const
    {
        out << picks;
        List<uint16_t>(out, values);
    }
};

struct Team
{
    int32_t id = 0;
    QString name = QStringLiteral("Club");
    int32_t league = 0;
    bool active = true;
    // The two tables lie far apart in the entry: the current one after the club's numbers, the
    // opening one near the end. Each is followed by an empty table that holds just its two counts.
    PickTable currentPicks, openingPicks;
    QList<QPair<QString, QString>> formerNames;
    QStringList historyTexts;
    // A row is always 30 numbers, fixed by the array type, so no row needs a length of its own.
    QList<std::array<int32_t, 30>> history;
    void Write(Out& out) const
    {
        out << id << QStringLiteral("CLB") << QString() << name << QStringLiteral("Nicks") << false;
        Ints(out, 8, -1);
        out << league << int32_t(-1) << int32_t(-1) << int32_t(0) << uint16_t(2) << uint16_t(2) << int32_t(1)
            << int32_t(0) << int32_t(0);
        currentPicks.Write(out);
        PickTable().Write(out);
        out << int32_t(formerNames.size());
        for (const auto& n : formerNames)
            out << n.first << n.second;
        Texts(out, historyTexts);
        // A 16-bit row count and a 32-bit zero, then 120 bytes for each row: two rows make 6 + 240
        // = 246 bytes.
        out << uint16_t(history.size()) << int32_t(0);
        for (const auto& h : history)
            for (int32_t v : h)
                out << v;
        out << QString() << false << int32_t(9000) << uint16_t(0) << int32_t(0) << int32_t(20000000) << false;
        List<int32_t>(out, {1, 2});
        out << int32_t(0) << uint16_t(0) << 0.0;
        // Four equal blocks of a number and a list of two: 4 + 4 + 8 = 16 bytes each, 64 in all.
        for (int t = 0; t < 4; ++t)
        {
            out << int32_t(1);
            List<int32_t>(out, {3, 50});
        }
        // Colours go out in Qt's own QColor format, so they have to be read back as QColor and not
        // as single numbers.
        out << QColor(Qt::red) << QColor(Qt::white) << QColor(Qt::black) << active;
        openingPicks.Write(out);
        PickTable().Write(out);
        List<int32_t>(out, {});
    }
};

// The values of one start of a player.
struct PlayerStart
{
    int32_t playTeam = -1;
    int32_t contractTeam = -1;
    bool active = true;
    uint16_t jersey = 9;
    // Stored beside the salaries but independent of them: List writes the salaries' real count
    // itself, so 14 slots with no salaries is a valid thing to write.
    uint16_t slotCount = 14;
    QList<int32_t> salaries;
    int32_t secondTeam = 0;
    int32_t nextTeam = 0;
};

struct Player
{
    int32_t id = 0;
    QString lastName = QStringLiteral("Smith");
    QString firstName = QStringLiteral("Ryan");
    QString nickName;
    uint16_t year = 1990, month = 5, day = 10;
    uint16_t contractKind = 1;
    uint16_t proneness = 5;
    std::array<int32_t, 3> potentials = {600, 500, 0};
    // Two separate starts with equal defaults. Setting a field in one leaves the other alone, so a
    // test that wants both alike must set both.
    PlayerStart current, opening;
    bool removed = false;
    void Write(Out& out) const
    {
        out << id << lastName << firstName << nickName << year << month << day << uint16_t(0)
            << uint16_t(9999) << int32_t(0) << int32_t(0) << int32_t(0);
        // The current start is spread over the entry: teams and active flag here, then slots and
        // salaries, the jersey, and last the second and next team. The opening start is nearly one
        // block at the end.
        out << uint16_t(190) << uint16_t(72) << uint16_t(2) << current.playTeam << current.contractTeam
            << current.active << contractKind << int32_t(-1) << int32_t(-1) << uint16_t(100) << uint16_t(0)
            << uint16_t(10) << uint16_t(10) << proneness;
        U16s(out, 48, 10);
        out << potentials[0] << potentials[1] << potentials[2];
        out << uint16_t(0);
        List<int32_t>(out, {});
        out << uint16_t(0);
        List<uint16_t>(out, {});
        out << current.slotCount;
        List<int32_t>(out, current.salaries);
        out << uint16_t(0);
        List<int32_t>(out, {});
        out << int32_t(-1);
        List<int32_t>(out, {});
        out << uint16_t(0) << int32_t(0); // skater lines
        out << uint16_t(0) << int32_t(0); // goalie lines
        out << current.jersey;
        for (int k = 0; k < 7; ++k)
            out << QString();
        U16s(out, 5, 25);
        U16s(out, 3);
        out << int32_t(-1);
        U16s(out, 5);
        Ints(out, 2);
        // Fourteen empty lists, 56 bytes of zero counts.
        for (int k = 0; k < 14; ++k)
            List<int32_t>(out, {});
        out << removed << false << false << current.secondTeam << current.nextTeam << uint16_t(0) << false
            << int32_t(0);
        // The jersey comes before the active flag here, while the current start has its flag long
        // before its jersey. The two starts cannot share one writing routine.
        out << opening.playTeam << opening.contractTeam << opening.jersey << opening.active;
        List<int32_t>(out, {});
        out << opening.slotCount;
        List<int32_t>(out, opening.salaries);
        out << int32_t(-1) << opening.secondTeam << opening.nextTeam << false << false << false;
    }
};

struct Staff
{
    int32_t id = 0;
    // Goes out twice, among the current values and again as the very last field, so both places
    // hold the same team. The role, by contrast, has a second field of its own.
    int32_t team = 0;
    int32_t role = 2;
    int32_t openingRole = 2;
    uint16_t nation = 0;
    std::array<uint16_t, 15> ratings = {5, 5, 5, 0, 5, 5, 5, 5, 0, 0, 5, 5, 5, 5, 0};
    QList<std::array<uint16_t, 9>> managerSeasons, otherSeasons;
    void Write(Out& out) const
    {
        out << id << QStringLiteral("Jones") << QStringLiteral("Mike") << QString() << uint16_t(1960)
            << uint16_t(1) << uint16_t(2) << nation << uint16_t(9999) << int32_t(0) << int32_t(0)
            << int32_t(0);
        out << team << true << int32_t(-1) << int32_t(-1) << uint16_t(50) << uint16_t(0);
        for (uint16_t r : ratings)
            out << r;
        out << role;
        // Looping over pointers copies neither list and fixes their order, managerSeasons first.
        // Each gets a 16-bit count and a 32-bit zero, then 18 bytes for each row; an empty list is
        // those six bytes.
        for (const auto* list : {&managerSeasons, &otherSeasons})
        {
            out << uint16_t(list->size()) << int32_t(0);
            for (const auto& row : *list)
                for (uint16_t v : row)
                    out << v;
        }
        out << int32_t(0) << int32_t(0) << uint16_t(5) << true << openingRole << team;
    }
};

struct Template
{
    int32_t id = 0;
    void Write(Out& out) const
    {
        out << id << QStringLiteral("Sniper");
        U16s(out, 52, 3);
    }
};

// One record file: the count, a format number and the entries.
template <class Entry> QByteArray File(const std::vector<Entry>& entries)
{
    // The lambda reads the vector by reference, so nothing is copied. at() throws on an index
    // outside the vector instead of reading past its end. No entries give a count of 0.
    return DatabaseFolderWriter::RecordFile(int(entries.size()),
                                            [&entries](QDataStream& out, int i) { entries.at(i).Write(out); });
}

// A database folder below `root`: "master_info.dat" and the files given by
// their word ("nations", "teams", ...).
struct Folder
{
    QString path;
    QString masterInfo;
    Folder(const QString& root, const QString& name)
    {
        // mkpath also creates missing parents and accepts a folder that is already there, so a
        // second Folder with the same root and name works on the same files.
        QDir(root).mkpath(name);
        path = QDir(root).filePath(name);
        masterInfo = QDir(path).filePath(QStringLiteral("master_info.dat"));
        QFile info(masterInfo);
        if (info.open(QIODevice::WriteOnly))
            info.write(DatabaseFolderWriter::InfoFile(
                {QStringLiteral("Test"), QStringLiteral("Tester"), QStringLiteral("A small world")}));
    }
    // The word becomes part of the file name: "teams" is written to master_teams.dat. WriteOnly
    // empties an existing file first, so the last Put for a word counts.
    void Put(const QString& word, const QByteArray& bytes) const
    {
        QFile file(QDir(path).filePath(QStringLiteral("master_%1.dat").arg(word)));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

// Puts everything a read database holds into the world's lists as it was read,
// every staged record in its place: the world the database was written from.
inline void PutReadDatabaseInWorld(DatabaseImport& import)
{
    import.CommitWorld();
    // Held by reference, so the swaps act on the import's own lists. Swapping moves both ways: the
    // lists the world had before end up in the staging.
    DatabaseStaging& staged = import.Staging();
    g_Leagues.swap(staged.leagues);
    g_Teams.swap(staged.teams);
    g_Players.swap(staged.players);
    g_Personnel.swap(staged.staff);
    g_Rules.swap(staged.rules);
    g_Arenas.swap(staged.arenas);
    g_Tournaments.swap(staged.competitions);
}
} // namespace dbwriter
