#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>

// Whether the boys of the new classes grow into the men the world began with.
// The skaters of each age 18 to 31, those the world opened with apart from
// those who came later, with their mean overall and potential and the overall
// of the 100th best; the skaters good enough for the major league's depth by
// age band and where they play; and the good men who left the world since
// the season before, by age band. A league whose depth thins over a long
// career shows here whether the boys fall short or the men leave early.
class CohortCensus
{
public:
    // The world as it opens: its men are the opening cohort from now on.
    void Open();
    QByteArray Lines();

private:
    struct Seen
    {
        QDate born;
        int overall = 0;
        int age = 0;
    };
    QHash<int, QDate> m_opening;
    QHash<int, Seen> m_good;
};
