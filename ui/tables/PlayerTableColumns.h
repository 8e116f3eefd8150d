#pragma once

#include "core/people/CPlayer.h"

#include <QVariant>
#include <functional>

// The statistics columns of the player table's views: a label, a width and
// the cell of one player, a number (so it sorts as one) or a text.
namespace PlayerTableColumns
{
struct Column
{
    const char* m_pLabel;
    int m_iWidth;
    std::function<QVariant(const CPlayer*)> m_Cell;
};

// A counter of the totals the sort summed.
template <auto Member> QVariant Skater(const CPlayer* p)
{
    return int(p->SkaterTotals().*Member);
}
template <auto Member> QVariant Goalie(const CPlayer* p)
{
    return int(p->GoalieTotals().*Member);
}
} // namespace PlayerTableColumns
