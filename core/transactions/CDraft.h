#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

class CDraft
{
public:
    int m_iId = -1;
    // Picks in one round: the size of one round of the draft order.
    uint16_t m_usPicksPerRound = 0;
    uint16_t GetOrderCount() const { return m_usPicksPerRound; }

    // --- Read by the display helper's draft day test ---
    QDate m_dateDraft;
    bool m_bFinished = false;

    const QDate& GetDate() const { return m_dateDraft; }
    // --- end of the display helper's block ---

    // --- Read by the news ---
    QString m_sName;
    const QString& GetName() const { return m_sName; }
    // --- end of the news' block ---
};
