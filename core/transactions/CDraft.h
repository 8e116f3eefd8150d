#pragma once

#include <QDate>
#include <QString>

class CDraft
{
public:
    int m_iId = -1;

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
