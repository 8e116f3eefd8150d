#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

class CDraft
{
public:
    int m_iId = -1;

    // --- Read by the display helper's draft day test ---
    QDate m_dateDraft;
    bool m_bFinished = false;

    const QDate& GetDate() const { return m_dateDraft; }
    // --- end of the display helper's block ---

    // --- Read by the league's expected pick values ---
    bool m_bExpansionDraft = false;
    int m_iExpansionLeagueId = -1; // the league whose teams take part in an expansion draft
    uint16_t m_usYear = 0;         // the year of an expansion
    uint16_t m_usRounds = 1;
    QList<double> m_lstPickValues; // one expected value per pick of the draft
    uint16_t GetRounds() const { return m_usRounds; }
    // --- end of the league's block ---

    // --- Read by the news ---
    QString m_sName;
    const QString& GetName() const { return m_sName; }
    // --- end of the news' block ---
};
