#pragma once

#include <QString>
#include <cstdint>

class CDraft;
class CLeague;
class CPerson;
class CPersonnel;
class CTeam;
class PlayerRowKeys;

// The direction of a comparator: Asc is true when the first record's key is
// smaller, Desc when it is greater.
enum class SortOrder : uint8_t
{
    Asc,
    Desc
};

// How records with equal keys are ordered: by last name in text order, in
// reverse text order, or not at all (they are equivalent).
enum class NameTie : uint8_t
{
    None,
    Asc,
    Desc
};

// One record's place under one key, as a key function builds it. A comparator
// builds the keys of its two records and compares them; a sort through
// SortPlayers or SortStaff builds each record's key once. Either way the order
// is the same strict weak ordering: every value is a number or a text, a
// missing record is a rank of its own, and no value is ever NaN.
struct SortKey
{
    // Compared first and smaller first whatever the direction: 1 puts a record
    // that has no key at all (a missing player) after every other record.
    int m_iRank = 0;
    // The key proper, compared level by level in the comparator's direction,
    // numbers before the text.
    double m_adValue[3] = {0, 0, 0};
    QString m_sText;
    // The last name that breaks ties; null counts as an empty name. A key
    // that names no text of its own breaks ties by the record's last name,
    // read only when two keys tie: a sort of a long list rarely needs it.
    const QString* m_pName = nullptr;
    const CPerson* m_pNamed = nullptr;

    // Sets one level; a NaN (a ratio of nothing to nothing) counts as 0.
    void Set(int level, double value) { m_adValue[level] = value == value ? value : 0.0; }
    void Set(double value) { Set(0, value); }
};

// True when a sorts before b under the direction and tie-break.
bool SortKeyBefore(const SortKey& a, const SortKey& b, SortOrder order, NameTie tie);

// What the keys read beyond the records: the manager at the keys with his club,
// what the caller has in view (the club, the draft and the league a screen
// shows) and the values its list holds for its rows. A sort takes it from its
// caller; a bare comparator call sees the world's manager only.
struct SortContext
{
    const CPersonnel* m_pManager = nullptr;
    const CTeam* m_pManagerTeam = nullptr;
    bool m_bCommissioner = false;
    int m_iCurrentTeamId = -1;
    const CTeam* m_pCurrentTeam = nullptr;
    const CDraft* m_pSelectedDraft = nullptr;
    const CLeague* m_pSelectedLeague = nullptr;
    // The list's own values of its rows (PlayerRowKeys.h); null for none.
    const PlayerRowKeys* m_pRowKeys = nullptr;

    // The manager at the keys as the running world records him; nothing in view.
    static SortContext OfWorld();
};

// A comparator defined by a key: the key function, the direction and the
// tie-break. Record is CPlayer, CPersonnel or CPerson.
template <class Record> struct SortRule
{
    void (*m_pKey)(const Record*, const SortContext&, SortKey&) = nullptr;
    SortOrder m_Order = SortOrder::Asc;
    NameTie m_Tie = NameTie::Asc;

    // The key of a record; a missing record takes the last rank and an empty name.
    SortKey KeyOf(const Record* record, const SortContext& context) const;
    bool Before(const Record* a, const Record* b, const SortContext& context) const
    {
        return SortKeyBefore(KeyOf(a, context), KeyOf(b, context), m_Order, m_Tie);
    }
    bool Before(const Record* a, const Record* b) const { return Before(a, b, SortContext::OfWorld()); }
};
