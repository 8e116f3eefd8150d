#pragma once

#include "core/database/CNamePoolEntry.h"
#include "core/database/RecordList.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class CPerson;
class QDataStream;

// The process-wide pool of first, last and nick names with its per-list tables.
// Every distinct name text is stored once; persons hold pool indexes. Random
// naming draws by name list (a language or country of names) with the entries'
// frequencies as weights.
class CNamePool
{
public:
    static constexpr int kTableSlots = 70;
    // Names added during play go to this list; random draws by list use 0..68.
    static constexpr int kPlayList = 69;
    // Rows of m_alTables and m_aiNumbers, in the order names.dat stores them.
    static constexpr int kLastNames = 0;
    static constexpr int kFirstNames = 1;

    // The name lists of the shipped name files; nations and states weight them
    // by these codes.
    enum NameList
    {
        ListEnglish = 0, // North American English
        ListFrenchCanadian = 1,
        ListSwedish = 2,
        ListFinnish = 3,
        ListRussian = 4,
        ListCzech = 5,
        ListSlovak = 6,
        ListGerman = 7,
        ListSwiss = 8,
        ListNorwegian = 9,
        ListDanish = 10,
        ListLatvian = 11,
        ListAustrian = 12,
        ListFrench = 13,
        ListBelarusian = 14,
        ListUkrainian = 15,
        ListKazakh = 16,
        ListSlovenian = 17,
        ListItalian = 18,
        ListPolish = 19,
        ListHungarian = 20,
        ListLithuanian = 21,
        ListEstonian = 22,
        ListBritish = 23,
        ListJapanese = 24,
        ListDutch = 25,
        ShippedLists = 26
    };

    RecordList<CNamePoolEntry> m_lEntries;
    // Pool indexes of the names of each list, in list order.
    QList<int> m_alTables[2][kTableSlots];
    // Sum of the frequencies of each list.
    int m_aiNumbers[2][kTableSlots] = {};

    // Pool indexes of the default first name "Jim" and last name "Unknown",
    // recorded by RepairNullNames; -1 until then.
    int m_iDefaultFirstName = -1;
    int m_iDefaultLastName = -1;

    void Clear();
    int size() const { return m_lEntries.size(); }

    // Reads "first_names.txt", "names.txt" and "nick_names.txt" from the folder
    // into an emptied pool. False when one of the first two cannot be opened
    // (what was read so far is kept); a missing nickname file is no error.
    bool LoadNameFiles(const QString& folder);
    // The nick-names of a nick-name file, in file order: the first field of each
    // line, as the other name files read it; lines without a name are left out.
    // Empty when the file cannot be opened. The name pool and the nick-names of
    // new clubs both read the file through it.
    static QStringList ReadNickNames(const QString& path);

    CNamePoolEntry* GetNameEntry(int index) const { return m_lEntries.at(index); }
    // First entry with this exact name and list code (-1: any), from the front
    // or, with searchBackwards, from the end.
    CNamePoolEntry* FindNameEntry(const QString& name, bool searchBackwards = false, int nameList = -1) const;
    // Index of the last entry with this exact name, of any kind; -1 if none.
    int FindNameIndex(const QString& name) const;

    CNamePoolEntry* AddFirstName(const QString& name);
    CNamePoolEntry* AddLastName(const QString& name);
    CNamePoolEntry* AddNickName(const QString& name);

    // Gives the person names drawn from the lists firstList and lastList (-1 or
    // 69: any drawable name of the pool), and a nickname when withNick is set.
    void AssignRandomName(CPerson* person, int firstList, int lastList, bool withNick);

    // After loading or building a game: re-links every person's names from the
    // stored indexes and gives unnamed persons the default names.
    void RepairNullNames();
    // One person's names from his stored indexes: a "NULL" nickname is none, a
    // missing first or last name becomes the pool's default one.
    void RepairPersonNames(CPerson* person);

    // Renames an entry and keeps the name lookup in step.
    void RenameEntry(CNamePoolEntry* entry, const QString& name);

    // names.dat. Load replaces the pool only when the whole file was read.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

private:
    // The names a person gets when his own are missing or empty.
    static const QString kDefaultFirstName;
    static const QString kDefaultLastName;
    static const QString kEmptyLastName;

    int Append(CNamePoolEntry* entry);
    void AddToTable(int table, const CNamePoolEntry* entry);
    CNamePoolEntry* AddPlayName(const QString& name, bool firstName, bool nickName);
    CNamePoolEntry* DrawFromTable(int table, int nameList) const;
    CNamePoolEntry* DrawUniform(bool firstNames) const;
    void RebuildLookup();
    int FindOrAddDefault(const QString& name, bool firstName);
    void RepairName(CNamePoolEntry*& entry, const QString& missing, const QString& empty, bool firstName);
    bool ReadNameFile(const QString& path, bool firstNames);

    // Name text -> pool indexes with that name, in pool order: the lookups walk
    // only the entries of one name instead of the whole pool.
    QHash<QString, QList<int>> m_hLookup;
};

extern CNamePool g_NamePool;
