#pragma once

// One condition of a text object: a condition code and its operand. A code that
// names no condition always holds, so an incomplete COND element does no harm.
struct TEXT_CONDITION
{
    int m_iId = 0;
    double m_dValue = 0;
};
