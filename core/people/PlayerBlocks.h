#pragma once

#include "core/people/CGoalieTotals.h"
#include "core/people/CSkaterTotals.h"

#include <QString>

// The result blocks of the player's last skater and goalie sum; never saved.
// A retired player's record holds them only while a page or a board that
// summed his career needs them.
struct CPlayerSums
{
    CSkaterTotals m_Skater;
    CGoalieTotals m_Goalie;
};

// The texts a database record may carry beyond the text id; most players carry
// none, so the record holds them only when one was set.
struct CPlayerExtraTexts
{
    static constexpr int kCount = 5;
    QString m_a[kCount];
};
