#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>

// Who makes up the world's pool of players and how it turns over: the men who
// came into the world this season and how (a class of juniors, a youth
// league's boys, men made for a club's tryout or roster), those who left it
// and at what age, and the free agents at the season's end by age, quality,
// how long since they last played and what keeps them from retiring. A pool
// that ages or piles up over a long career shows which flow carries it.
class PoolCensus
{
public:
    // Notes the men who came into the world since the last call: a call a
    // day sees each new man on the day he came, with the club he came to.
    void Day();
    // The season's flows and the free agents as the season leaves them; the
    // flows start again.
    QByteArray Line(int season);

private:
    struct Seen
    {
        QDate born;
        int age = 0;
        bool free = false;
    };
    enum Source
    {
        SourceClass,  // no club: a junior class or a draft class
        SourceYouth,  // a boy of a youth league
        SourceTryout, // made for a club's tryout
        SourceSigned, // made under contract for a club's roster
        SourceOther,
        SourceCount
    };
    QHash<int, Seen> m_seen;
    bool m_started = false;
    int m_in[SourceCount] = {};
    long m_inAge[SourceCount] = {};
    // The men who left the world, by age band, and of them those who were free agents.
    int m_out[7] = {};
    int m_outFree[7] = {};
};
