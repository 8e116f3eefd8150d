/*
 * Keeps names in one indexed list and draws from it at random, by weight or evenly. Entries come
 * from the name files, a save or play; Append gives a new one its index and enters it in
 * m_hLookup, and AddToTable puts that index in a draw list and raises the list's total. Tables and
 * lookup hold positions in m_lEntries, so its order must not change under them. Load fills a
 * second pool and swaps it in only once everything has been read. The DATABASE functions pass
 * their calls on to the one global pool.
 */
#include "core/database/CNamePool.h"
#include "core/database/TextLines.h"

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/FileVersions.h"
#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"
#include "core/database/StreamCounts.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <climits>

CNamePool g_NamePool;

const QString CNamePool::kDefaultFirstName = QStringLiteral("Jim");
const QString CNamePool::kDefaultLastName = QStringLiteral("Unknown");
const QString CNamePool::kEmptyLastName = QStringLiteral("Smith");

namespace
{
// Reads a leading decimal number the way the name files have always been read:
// leading blanks, an optional sign, digits; anything else ends the number.
int LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
    {
        value = value * 10 + (text.at(i).unicode() - '0');
        // Capping after each digit keeps the next multiplication within 64 bits, however long the
        // number is. "-12ab" gives -12 and "abc" gives 0.
        if (value > INT_MAX)
            value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

// A name-file line holds up to three comma-separated fields: name, frequency,
// list code. A line that begins with a comma starts its first field after it; a
// trailing comma starts nothing.
struct NameLine
{
    QStringList fields;
};

// A name line holds a name, a frequency and a list code; anything longer than
// this is cut here and the rest of the line is skipped unread into memory.
constexpr qint64 kMaxNameLineBytes = 259;

// A frequency is a draw weight of 16 bits: nothing below 0, nothing above 32767.
qint16 ReadFrequency(const QString& field)
{
    // The clamp must come before the cast: 40000 is held at 32767, where a bare cast to 16 bits
    // would turn it negative.
    return static_cast<qint16>(std::clamp(LeadingNumber(field), 0, 32767));
}

NameLine SplitNameLine(const QString& line)
{
    NameLine result;
    // -1 means that no field is open. In ",Jim,5" the comma at 0 opens a field at 1, so the fields
    // are "Jim" and "5".
    int start = line.startsWith(QLatin1Char(',')) ? -1 : 0;
    for (int i = 0; i < line.size() && result.fields.size() < 3; ++i)
    {
        if (line.at(i) != QLatin1Char(','))
            continue;
        if (start >= 0)
        {
            result.fields.append(line.mid(start, i - start));
            start = -1;
        }
        // An empty field in the middle still counts: "Jim,,3" gives "Jim", "" and "3", so the list
        // code stays third. "Jim," gives one field only.
        if (i + 1 < line.size() && result.fields.size() < 3)
            start = i + 1;
    }
    if (start >= 0 && result.fields.size() < 3)
        result.fields.append(line.mid(start));
    return result;
}
} // namespace

// Everything goes together, because the tables, the lookup and the two default indexes mean
// nothing without the entries they point at. Indexes kept elsewhere are void after this.
void CNamePool::Clear()
{
    m_lEntries.clear();
    for (auto& table : m_alTables)
        for (QList<int>& slot : table)
            slot.clear();
    for (auto& numbers : m_aiNumbers)
        for (int& n : numbers)
            n = 0;
    m_hLookup.clear();
    m_iDefaultFirstName = -1;
    m_iDefaultLastName = -1;
}

// A new entry must pass through here before AddToTable, which copies its m_iIndex. New indexes go
// at the end, so each list in m_hLookup stays in ascending order.
int CNamePool::Append(CNamePoolEntry* entry)
{
    const int index = m_lEntries.append(entry);
    entry->m_iIndex = index;
    m_hLookup[entry->m_sName].append(index);
    return index;
}

void CNamePool::AddToTable(int table, const CNamePoolEntry* entry)
{
    // A list code out of range keeps the entry out of the weighted draws only: it can still be
    // found by name, and DrawUniform still considers it.
    if (entry->m_iNameList < 0 || entry->m_iNameList >= kTableSlots)
        return;
    m_alTables[table][entry->m_iNameList].append(entry->m_iIndex);
    // The total is stored in 32 bits: a list of very many frequent names is held
    // at the largest total rather than wrapping round.
    int& total = m_aiNumbers[table][entry->m_iNameList];
    // The sum is made in 64 bits before it is clamped: 2147483600 plus 100 is held at 2147483647.
    total = static_cast<int>(std::clamp<qint64>(qint64(total) + entry->m_iFrequency, 0, INT_MAX));
}

bool CNamePool::ReadNameFile(const QString& path, bool firstNames)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The name files are UTF-8 text.
    const int table = firstNames ? kFirstNames : kLastNames;
    const QString& replacement = firstNames ? kDefaultFirstName : kEmptyLastName;
    QString line;
    while (TextLines::ReadLine(file, line, kMaxNameLineBytes))
    {
        // A last-name line of a single character is skipped, while a first name may be one letter
        // long.
        if (line.isEmpty() || (!firstNames && line.size() < 2))
            continue;
        const NameLine parsed = SplitNameLine(line);
        if (parsed.fields.isEmpty())
            continue;
        auto* entry = new CNamePoolEntry();
        entry->m_sName = parsed.fields.at(0);
        // A first field such as "12" or "7th" does not count as a name. The line is not dropped:
        // its frequency and list code are kept under the replacement name.
        if (entry->m_sName.isEmpty() || LeadingNumber(entry->m_sName) != 0)
            entry->m_sName = replacement;
        // A column that the line lacks leaves the entry's own default in place; a column that is
        // present but empty reads as 0.
        if (parsed.fields.size() > 1)
            entry->m_iFrequency = ReadFrequency(parsed.fields.at(1));
        if (parsed.fields.size() > 2)
            entry->m_iNameList = LeadingNumber(parsed.fields.at(2));
        entry->m_bFirstName = firstNames;
        Append(entry);
        AddToTable(table, entry);
    }
    return true;
}

// Fails when either main file cannot be opened, and the pool is then left empty or with first
// names only. The nickname file is optional, since ReadNickNames returns an empty list without it.
bool CNamePool::LoadNameFiles(const QString& folder)
{
    Clear();
    const QDir dir(folder);
    if (!ReadNameFile(dir.filePath(QStringLiteral("first_names.txt")), true))
        return false;
    if (!ReadNameFile(dir.filePath(QStringLiteral("names.txt")), false))
        return false;
    for (const QString& name : ReadNickNames(dir.filePath(QStringLiteral("nick_names.txt"))))
    {
        auto* entry = new CNamePoolEntry();
        entry->m_sName = name;
        entry->m_bNickName = true;
        Append(entry);
    }
    return true;
}

QStringList CNamePool::ReadNickNames(const QString& path)
{
    QStringList names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    QString line;
    while (TextLines::ReadLine(file, line, kMaxNameLineBytes))
    {
        const NameLine parsed = SplitNameLine(line);
        if (!parsed.fields.isEmpty() && !parsed.fields.at(0).isEmpty())
            names.append(parsed.fields.at(0));
    }
    return names;
}

CNamePoolEntry* CNamePool::FindNameEntry(const QString& name, bool searchBackwards, int nameList) const
{
    // Null and empty strings compare equal as keys, so without this test a null name would find an
    // entry whose name is empty.
    if (name.isNull())
        return nullptr;
    const auto it = m_hLookup.constFind(name);
    if (it == m_hLookup.constEnd())
        return nullptr;
    const QList<int>& indexes = it.value();
    const int n = static_cast<int>(indexes.size());
    for (int k = 0; k < n; ++k)
    {
        // With indexes 4 and 17 under one name, a forward search tries 4 first and a backward one
        // 17. A nameList of -1 accepts an entry from any list.
        CNamePoolEntry* entry = m_lEntries.at(indexes.at(searchBackwards ? n - 1 - k : k));
        if (entry && (nameList == -1 || entry->m_iNameList == nameList))
            return entry;
    }
    return nullptr;
}

int CNamePool::FindNameIndex(const QString& name) const
{
    const auto it = m_hLookup.constFind(name);
    if (it == m_hLookup.constEnd() || it.value().isEmpty())
        return -1;
    // The lists are ascending, so the last element is the highest index that carries this name.
    return it.value().last();
}

CNamePoolEntry* CNamePool::AddPlayName(const QString& name, bool firstName, bool nickName)
{
    if (name.isNull())
        return nullptr;
    auto* entry = new CNamePoolEntry();
    entry->m_sName = name;
    entry->m_iNameList = kPlayList;
    entry->m_bFirstName = firstName;
    entry->m_bNickName = nickName;
    Append(entry);
    // Nicknames must stay out of the tables: they arrive here with firstName false and would
    // otherwise be drawn as last names.
    if (!nickName)
        AddToTable(firstName ? kFirstNames : kLastNames, entry);
    return entry;
}

CNamePoolEntry* CNamePool::AddFirstName(const QString& name)
{
    return AddPlayName(name, true, false);
}

CNamePoolEntry* CNamePool::AddLastName(const QString& name)
{
    return AddPlayName(name, false, false);
}

CNamePoolEntry* CNamePool::AddNickName(const QString& name)
{
    return AddPlayName(name, false, true);
}

// The new name shows wherever this entry is referred to. Its index stays the same, so the draw
// tables need no change.
void CNamePool::RenameEntry(CNamePoolEntry* entry, const QString& name)
{
    if (!entry || entry->m_sName == name)
        return;
    // The old name is the key under which the index is filed, so it must be taken out before
    // m_sName is overwritten.
    auto it = m_hLookup.find(entry->m_sName);
    if (it != m_hLookup.end())
    {
        it.value().removeOne(entry->m_iIndex);
        if (it.value().isEmpty())
            m_hLookup.erase(it);
    }
    entry->m_sName = name;
    QList<int>& indexes = m_hLookup[name];
    // Inserting in order keeps the list ascending, as FindNameEntry and FindNameIndex expect: 5
    // added to 3 and 9 gives 3, 5, 9.
    indexes.insert(std::lower_bound(indexes.begin(), indexes.end(), entry->m_iIndex), entry->m_iIndex);
}

// The lookup is not part of the save, so Load derives it from the entries. Going through them by
// index gives ascending lists, as Append does.
void CNamePool::RebuildLookup()
{
    m_hLookup.clear();
    for (int i = 0; i < m_lEntries.size(); ++i)
        m_hLookup[m_lEntries.at(i)->m_sName].append(i);
}

// Weighted draw from one list: the first entry whose frequency brings the
// running sum to the target or beyond.
CNamePoolEntry* CNamePool::DrawFromTable(int table, int nameList) const
{
    // Neither argument is checked: nameList must lie in 0..kTableSlots - 1.
    const QList<int>& list = m_alTables[table][nameList];
    // Frequencies 10, 30 and 60 total 100; a random 0.25 makes the target 25, the running sums are
    // 10 and 40, and the second entry is returned.
    const int target = static_cast<int>(g_Random.NextReal() * m_aiNumbers[table][nameList]);
    qint64 sum = 0; // the frequencies of a list read from a save may pass any 32-bit total
    for (int index : list)
    {
        CNamePoolEntry* entry = m_lEntries.at(index);
        if (!entry)
            continue;
        sum += entry->m_iFrequency;
        if (sum >= target)
            return entry;
    }
    // Reached for an empty list, or when the total is larger than the frequencies add up to, so
    // callers must expect null.
    return nullptr;
}

// Uniform draw over every drawable first name (or last name) of the pool.
CNamePoolEntry* CNamePool::DrawUniform(bool firstNames) const
{
    QList<CNamePoolEntry*> candidates;
    for (CNamePoolEntry* entry : m_lEntries)
    {
        // List codes and frequencies play no part here: each name that passes this test has one
        // place among the candidates.
        if (entry->m_bNoDraw || entry->m_bNickName || entry->m_bFirstName != firstNames)
            continue;
        candidates.append(entry);
    }
    if (candidates.isEmpty())
        return nullptr;
    const int n = static_cast<int>(candidates.size());
    // With 3 candidates a random 0.7 picks index 2. The minimum keeps the pick on the last
    // candidate should the product reach n.
    const int pick = std::min(n - 1, static_cast<int>(g_Random.NextReal() * n));
    return candidates.at(pick);
}

int CNamePool::FindOrAddDefault(const QString& name, bool firstName)
{
    // A reference, so that the index found below is remembered for the next call. The name is
    // compared again each time because RenameEntry may have changed the remembered entry.
    int& recorded = firstName ? m_iDefaultFirstName : m_iDefaultLastName;
    CNamePoolEntry* entry = GetNameEntry(recorded);
    if (!entry || entry->m_sName != name)
    {
        entry = FindNameEntry(name);
        if (!entry)
            entry = firstName ? AddFirstName(name) : AddLastName(name);
        recorded = entry->m_iIndex;
    }
    return recorded;
}

// Takes the pointer by reference, so a null one is replaced in the caller. An entry with an empty
// name is renamed in place, which changes it for all who share it.
void CNamePool::RepairName(CNamePoolEntry*& entry, const QString& missing, const QString& empty,
                           bool firstName)
{
    if (!entry)
    {
        entry = FindNameEntry(missing);
        if (!entry)
            entry = firstName ? AddFirstName(missing) : AddLastName(missing);
    }
    if (entry->m_sName.isEmpty())
        RenameEntry(entry, empty);
}

bool CNamePool::Save(QDataStream& out) const
{
    out << qint32(kNamesFileVersion) << qint32(m_lEntries.size());
    for (const CNamePoolEntry* entry : m_lEntries)
        entry->Save(out);
    // The tables hold an index for every name: they go to the file in blocks.
    RecordWriter tables(out);
    // Last names come before first names, in the lists and again in the totals; Load reads them in
    // the same order.
    for (int table : {kLastNames, kFirstNames})
    {
        for (const QList<int>& list : m_alTables[table])
        {
            tables << qint32(list.size());
            for (int index : list)
                tables << qint32(index);
        }
    }
    for (int table : {kLastNames, kFirstNames})
        for (int total : m_aiNumbers[table])
            tables << qint32(total);
    // The flush must come before StreamOk, so that the check also covers what the writer still
    // holds.
    tables.Flush();
    return StreamOk(out);
}

// Reads into a separate pool, so that each early return leaves the current names as they were.
bool CNamePool::Load(QDataStream& in)
{
    // Smallest stored entry: an empty text (4 bytes), two ints, a short, three flags.
    constexpr qint64 kMinEntryBytes = 4 + 4 + 4 + 2 + 3;
    qint32 version = 0;
    qint32 count = 0;
    in >> version >> count;
    if (!StreamOk(in) || !CountFits(in, count, kMinEntryBytes))
    {
        LogLine(QStringLiteral("Load Names - bad entry count %1 ").arg(count));
        return false;
    }
    CNamePool loaded;
    loaded.m_lEntries.reserve(ReserveFor(in, count));
    for (int i = 0; i < count; ++i)
    {
        auto* entry = new CNamePoolEntry();
        entry->Load(in);
        loaded.m_lEntries.append(entry);
        if (!StreamOk(in))
        {
            LogLine(QStringLiteral("Load Names - entry %1 is cut short ").arg(i));
            return false;
        }
    }
    for (int table : {kLastNames, kFirstNames})
    {
        for (QList<int>& list : loaded.m_alTables[table])
        {
            qint32 n = 0;
            in >> n;
            if (!StreamOk(in) || !CountFits(in, n, 4))
            {
                LogLine(QStringLiteral("Load Names - bad list length %1 ").arg(n));
                return false;
            }
            list.reserve(ReserveFor(in, n));
            // Each name's place in the draw tables: from the file's bytes.
            RecordReader indexes(in);
            for (int k = 0; k < n; ++k)
            {
                qint32 index = 0;
                indexes >> index;
                // DrawFromTable uses these indexes on m_lEntries without a check of its own, so
                // one outside 0..count - 1 refuses the whole load.
                if (!StreamOk(in) || index < 0 || index >= count)
                {
                    LogLine(QStringLiteral("Load Names - list index %1 out of range ").arg(index));
                    return false;
                }
                list.append(index);
            }
        }
    }
    for (int table : {kLastNames, kFirstNames})
    {
        for (int& total : loaded.m_aiNumbers[table])
        {
            qint32 value = 0;
            in >> value;
            total = value;
        }
    }
    if (!StreamOk(in))
    {
        LogLine(QStringLiteral("Load Names - the totals are cut short "));
        return false;
    }
    loaded.RebuildLookup();
    m_lEntries.swap(loaded.m_lEntries);
    for (int table : {kLastNames, kFirstNames})
    {
        for (int code = 0; code < kTableSlots; ++code)
        {
            m_alTables[table][code].swap(loaded.m_alTables[table][code]);
            m_aiNumbers[table][code] = loaded.m_aiNumbers[table][code];
        }
    }
    m_hLookup.swap(loaded.m_hLookup);
    // The remembered defaults were positions in the old list; -1 makes FindOrAddDefault look them
    // up afresh.
    m_iDefaultFirstName = -1;
    m_iDefaultLastName = -1;
    return true;
}

// The store's name operations are the pool's.
bool DATABASE::LoadNameFiles(const QString& databaseFolder)
{
    return g_NamePool.LoadNameFiles(databaseFolder);
}
// Not needed before LoadNameFiles, which clears the pool itself.
void DATABASE::ClearNamePool()
{
    g_NamePool.Clear();
}
CNamePoolEntry* DATABASE::GetNameEntry(int i)
{
    return g_NamePool.GetNameEntry(i);
}
CNamePoolEntry* DATABASE::FindNameEntry(const QString& name, bool searchBackwards, int nameList)
{
    return g_NamePool.FindNameEntry(name, searchBackwards, nameList);
}
// For a name held more than once this gives the highest index, whereas FindNameEntry without
// searchBackwards returns the lowest match.
int DATABASE::FindNameIndex(const QString& name)
{
    return g_NamePool.FindNameIndex(name);
}
CNamePoolEntry* DATABASE::AddFirstName(const QString& name)
{
    return g_NamePool.AddFirstName(name);
}
CNamePoolEntry* DATABASE::AddLastName(const QString& name)
{
    return g_NamePool.AddLastName(name);
}
// Adds a new entry even when the same nickname is already there; nothing here looks for
// duplicates.
CNamePoolEntry* DATABASE::AddNickName(const QString& name)
{
    return g_NamePool.AddNickName(name);
}
void DATABASE::AssignRandomName(CPerson* person, int firstList, int lastList, bool withNick)
{
    g_NamePool.AssignRandomName(person, firstList, lastList, withNick);
}
void DATABASE::RepairNullNames()
{
    g_NamePool.RepairNullNames();
}

void DATABASE::RepairPersonNames(CPerson* person)
{
    g_NamePool.RepairPersonNames(person);
}
