#pragma once

#include "core/people/CPerson.h"

#include <QList>

class CPlayer;

class CPersonnel : public CPerson
{
public:
    bool m_bHumanManager = false;

    // --- Read by the display helper's stop tests and shortlist list ---
    int m_iInjuryBreakLimit = 0; // 0 any injury, 1-7: out for at least 3, 5, 7, 14, 21, 30, 60 days
    int m_iDtdBreakLimit = 0;    // 0 any day-to-day injury, 1-6: a drop of at least 5, 10 ... 30 percent
    QList<CPlayer*> m_lShortlist; // not owned; may hold empty entries
    // --- end of the display helper's block ---

    // --- Read by the player's happiness ---
    uint16_t m_iPlayerManagement = 5;
    // --- end of the happiness block ---
};
