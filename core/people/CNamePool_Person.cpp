// The pool's work on persons: drawing a new person's names and linking every
// person's names again after a game was read or built.
#include "core/database/CNamePool.h"

#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"

void CNamePool::AssignRandomName(CPerson* person, int firstList, int lastList, bool withNick)
{
    if (!person)
        return;
    // A draw that picks nothing falls back on the one default entry of the pool,
    // so that repeated draws never add names.
    auto name = [this](int table, int list, CNamePoolEntry*& entry, int& index)
    {
        const bool first = table == kFirstNames;
        // A list number outside the table's range, or an empty list, leads to the uniform draw
        // instead of an index out of bounds.
        CNamePoolEntry* pick = (list >= 0 && list < kPlayList && !m_alTables[table][list].isEmpty())
                                   ? DrawFromTable(table, list)
                                   : DrawUniform(first);
        if (!pick)
            pick = GetNameEntry(FindOrAddDefault(first ? kDefaultFirstName : kDefaultLastName, first));
        // Pointer and number are set together, because the record files keep only the number and
        // RepairPersonNames finds the pointer again from it.
        entry = pick;
        index = pick->m_iIndex;
    };
    name(kFirstNames, firstList, person->m_pFirstName, person->m_iFirstNameId);
    name(kLastNames, lastList, person->m_pLastName, person->m_iLastNameId);
    // From here on, every return without a pick leaves the person's nickname as it was.
    if (!withNick)
        return;
    QList<CNamePoolEntry*> nicks;
    qint64 total = 0;
    for (CNamePoolEntry* entry : m_lEntries)
    {
        if (entry->m_bNickName && !entry->m_bNoDraw)
        {
            nicks.append(entry);
            total += entry->m_iFrequency;
        }
    }
    if (nicks.isEmpty())
        return;
    // A draw weighted by frequency: with frequencies 5, 3 and 2 the total is 10, a draw of 0.65
    // gives target 6, and the running sums 5 and 8 stop at the second entry. If all frequencies
    // are 0, the target is 0 and the first candidate is taken.
    const qint64 target = static_cast<qint64>(g_Random.NextReal() * static_cast<double>(total));
    qint64 sum = 0;
    for (CNamePoolEntry* entry : nicks)
    {
        sum += entry->m_iFrequency;
        if (sum >= target)
        {
            person->m_pNickName = entry;
            person->m_iNickNameId = entry->m_iIndex;
            return;
        }
    }
}

// The stored numbers decide: whatever the three pointers held before is overwritten, so the pool's
// entries must be in place first.
void CNamePool::RepairPersonNames(CPerson* person)
{
    if (!person)
        return;
    person->m_pFirstName = GetNameEntry(person->m_iFirstNameId);
    person->m_pLastName = GetNameEntry(person->m_iLastNameId);
    person->m_pNickName = GetNameEntry(person->m_iNickNameId);
    // A pool entry with the literal text NULL means no nickname, so it is taken off the person and
    // never shown as a name.
    if (person->m_pNickName && person->m_pNickName->m_sName == QLatin1String("NULL"))
    {
        person->m_pNickName = nullptr;
        person->m_iNickNameId = 0;
    }
    RepairName(person->m_pFirstName, kDefaultFirstName, kDefaultFirstName, true);
    RepairName(person->m_pLastName, kDefaultLastName, kEmptyLastName, false);
}

void CNamePool::RepairNullNames()
{
    auto repair = [this](CPerson* person) { RepairPersonNames(person); };
    for (CPlayer* player : g_Players)
        repair(player);
    for (CPlayer* player : g_RetiredPlayers)
        repair(player);
    for (CPersonnel* staff : g_Personnel)
        repair(staff);

    // Starting from a null pointer makes RepairName supply the default entry itself, whose index
    // the pool then remembers; the first name below goes the same way.
    CNamePoolEntry* unknown = nullptr;
    RepairName(unknown, kDefaultLastName, kEmptyLastName, false);
    m_iDefaultLastName = unknown->m_iIndex;
    CNamePoolEntry* jim = nullptr;
    RepairName(jim, kDefaultFirstName, kDefaultFirstName, true);
    m_iDefaultFirstName = jim->m_iIndex;
}
