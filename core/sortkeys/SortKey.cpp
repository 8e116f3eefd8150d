/*
 * Turns a record into a SortKey and compares two such keys, which together make up a comparator
 * defined by a rule. KeyOf fills the key through the rule's function, and SortKeyBefore then walks
 * rank, numbers, text and last name until one of them differs. SortContext::OfWorld supplies the
 * manager's details that a key function may read.
 */
#include "core/sortkeys/SortKey.h"

#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/world/CWorld.h"

namespace SortKeyFileLocal
{
// The name of a missing record.
const QString& EmptyName()
{
    static const QString empty;
    return empty;
}

const QString& NameOf(const SortKey& key)
{
    if (key.m_pName)
        return *key.m_pName;
    return key.m_pNamed ? key.m_pNamed->GetLastName() : EmptyName();
}

// Equal values give false in both directions, because Desc swaps the operands instead of negating
// the result; a strict ordering needs that.
template <class T> bool InOrder(const T& a, const T& b, SortOrder order)
{
    return order == SortOrder::Asc ? a < b : b < a;
}
} // namespace SortKeyFileLocal

bool SortKeyBefore(const SortKey& a, const SortKey& b, SortOrder order, NameTie tie)
{
    using namespace SortKeyFileLocal;
    if (a.m_iRank != b.m_iRank)
        return a.m_iRank < b.m_iRank;
    for (int i = 0; i < 3; ++i)
        if (a.m_adValue[i] != b.m_adValue[i])
            return InOrder(a.m_adValue[i], b.m_adValue[i], order);
    if (a.m_sText != b.m_sText)
        return InOrder(a.m_sText, b.m_sText, order);
    if (tie == NameTie::None)
        return false;
    const QString& na = NameOf(a);
    const QString& nb = NameOf(b);
    return InOrder(na, nb, tie == NameTie::Asc ? SortOrder::Asc : SortOrder::Desc);
}

SortContext SortContext::OfWorld()
{
    SortContext c;
    // The manager at the keys as the running world records him.
    const CWorld* world = CurrentWorld();
    if (world && world->m_usKeysManager != CWorld::kNoManager)
        c.m_pManager = DATABASE::GetPersonnel(world->m_usKeysManager);
    if (c.m_pManager)
    {
        c.m_pManagerTeam = DATABASE::GetTeam(c.m_pManager->GetTeamId());
        c.m_bCommissioner = c.m_pManager->IsCommissionerMode();
    }
    return c;
}

template <class Record>
SortKey SortRule<Record>::KeyOf(const Record* record, const SortContext& context) const
{
    SortKey key;
    // A null record never reaches the key function, which may therefore dereference its record
    // unchecked.
    if (!record)
    {
        key.m_iRank = 1;
        key.m_pName = &SortKeyFileLocal::EmptyName();
        return key;
    }
    m_pKey(record, context, key);
    // Only the pointer is kept, so the record must outlive its key.
    if (!key.m_pName)
        key.m_pNamed = record;
    return key;
}

// KeyOf is defined in this source, so another Record type needs its own line here to link.
template struct SortRule<CPerson>;
template struct SortRule<CPlayer>;
template struct SortRule<CPersonnel>;
