#include "core/database/FileVersions.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CSkaterSeasonLine.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <gtest/gtest.h>

// A long career keeps every season line for good, in memory and in
// players.dat: the key of a line is held narrow, the file keeps its widths, and
// a stored key beyond its field is held at the field's limit.
namespace
{
// The bytes of a stored line whose key reads kind, stint and competition.
template <class Line> QByteArray StoredLine(quint16 kind, quint16 sequence, qint32 competition)
{
    Line line;
    line.m_iSeason = 2016;
    line.m_iTeamId = 41;
    line.m_iLeagueId = 9999;
    line.m_iGamesPlayed = 12;
    line.m_iGoals = 3;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        line.Save(out);
    }
    // The key as the file holds it: season, team, league, kind and stint in 16
    // bits each, then the competition in 32.
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << quint16(2016) << quint16(41) << quint16(9999) << kind << sequence << competition;
    }
    bytes.replace(0, key.size(), key);
    return bytes;
}

template <class Line> Line Loaded(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream in(bytes);
    Line line;
    line.Load(in, kPlayersFileVersion);
    if (status)
        *status = in.status();
    return line;
}

struct KeyCase
{
    quint16 kind, sequence;
    qint32 competition;
    int expectedKind, expectedSequence, expectedCompetition;
};

const KeyCase kKeyCases[] = {
    {5, 2, 17, 5, 2, 17},
    {1, 0, -1, 1, 0, -1},
    {300, 1000, 100000, 255, 255, 32767},
    {65535, 256, -100000, 255, 255, -32768},
};

template <class Line> void ExpectKeysHeld()
{
    for (const KeyCase& c : kKeyCases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " stint " << c.sequence << " competition "
                                        << c.competition);
        QDataStream::Status status = QDataStream::Ok;
        const Line line = Loaded<Line>(StoredLine<Line>(c.kind, c.sequence, c.competition), &status);
        EXPECT_EQ(status, QDataStream::Ok);
        EXPECT_EQ(line.m_iKind, c.expectedKind);
        EXPECT_EQ(line.m_iSequence, c.expectedSequence);
        EXPECT_EQ(line.m_iCompetitionId, c.expectedCompetition);
        EXPECT_EQ(line.m_iSeason, 2016);
        EXPECT_EQ(line.m_iTeamId, 41);
        EXPECT_EQ(line.m_iGamesPlayed, 12);
        EXPECT_EQ(line.m_iGoals, 3);
    }
}

// A key that fits is written back byte for byte as it was read.
template <class Line> void ExpectKeyRoundTrip()
{
    const QByteArray stored = StoredLine<Line>(8, 3, 250);
    const Line line = Loaded<Line>(stored);
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        line.Save(out);
    }
    EXPECT_EQ(again, stored);
}
} // namespace

TEST(SeasonLineKey, StoredKeyBeyondItsFieldIsHeldAtTheLimit)
{
    ExpectKeysHeld<CSkaterSeasonLine>();
    ExpectKeysHeld<CGoalieSeasonLine>();
}

TEST(SeasonLineKey, FileKeepsTheWidthsOfTheKey)
{
    ExpectKeyRoundTrip<CSkaterSeasonLine>();
    ExpectKeyRoundTrip<CGoalieSeasonLine>();
}

// Every byte of a line is one of its numbers: no room between the counters,
// the times and the key.
TEST(SeasonLineKey, LineHoldsNoPadding)
{
    using S = CSkaterSeasonLine;
    const size_t skaterFields =
        sizeof(S::m_iTimeEven) + sizeof(S::m_iTimePowerPlay) + sizeof(S::m_iTimeShortHanded) +
        27 * sizeof(S::m_iGoals) + sizeof(S::m_iSeason) + sizeof(S::m_iTeamId) + sizeof(S::m_iLeagueId) +
        sizeof(S::m_iKind) + sizeof(S::m_iSequence) + sizeof(S::m_iCompetitionId) + sizeof(S::m_OnIce) +
        sizeof(S::m_OffIce) + sizeof(S::m_iOffIceTimeEven);
    EXPECT_EQ(sizeof(CSkaterSeasonLine), skaterFields);
    EXPECT_LE(sizeof(CSkaterSeasonLine), 112u);

    using G = CGoalieSeasonLine;
    const size_t goalieFields = sizeof(G::m_iTimeOnIce) + 13 * sizeof(G::m_iWins) + sizeof(G::m_iSeason) +
                                sizeof(G::m_iTeamId) + sizeof(G::m_iLeagueId) + sizeof(G::m_iKind) +
                                sizeof(G::m_iSequence) + sizeof(G::m_iCompetitionId);
    EXPECT_EQ(sizeof(CGoalieSeasonLine), goalieFields);
    EXPECT_LE(sizeof(CGoalieSeasonLine), 40u);
}
