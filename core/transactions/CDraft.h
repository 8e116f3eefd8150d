#pragma once

#include <QDate>


class CDraft
{
public:
    int m_iId = -1;

    // --- Read by the display helper's draft day test ---
    QDate m_dateDraft;
    bool m_bFinished = false;

    const QDate& GetDate() const { return m_dateDraft; }
    // --- end of the display helper's block ---
};
