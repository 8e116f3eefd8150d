#pragma once
// The world's audit after every day a test plays: each finding the game's
// table of exceptions (and the test's own) does not hold is kept with its
// day, and the test fails on any.
#include "core/people/CPerson.h"
#include "core/sim/WorldAudit.h"

#include <QStringList>
#include <gtest/gtest.h>

class DailyAudit
{
public:
    explicit DailyAudit(const QVector<WorldAudit::Exception>& own = {})
        : m_Exceptions(WorldAudit::Exceptions() + own)
    {
    }

    // After a day (or the start): its findings, named with the date.
    void Check(const char* when = "")
    {
        const WorldAudit::Report report = m_Auditor.Check(m_Exceptions);
        for (const QString& line : report.FirstLines(10))
            if (m_Faults.size() < 40)
                m_Faults << CPerson::Today().toString(Qt::ISODate) + QLatin1Char(' ') + QLatin1String(when) +
                                (*when ? QStringLiteral(" ") : QString()) + line;
    }

    void ExpectNoFinding() const
    {
        EXPECT_TRUE(m_Faults.isEmpty()) << m_Faults.join(QLatin1Char('\n')).toStdString();
    }

private:
    WorldAudit::Auditor m_Auditor;
    QVector<WorldAudit::Exception> m_Exceptions;
    QStringList m_Faults;
};
