// A playoffs' later rounds: the winners of the round just decided are placed
// into the next round by the bracket's shape (the whole league, divisions or
// conferences), either keeping the bracket or seeded again by the standings.
#include "core/tournament/CTournament.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/tournament/CTournamentSupport.h"

namespace CTournamentLaterRoundsLocal
{
// The finalists in slot order: the first when it ranks better, else the second.
// With byPoints more points rank better and the standing position only breaks
// a tie on points.
QList<int> FinalOrder(int a, int b, bool byPoints)
{
    const CTeam* ta = DATABASE::GetTeam(a);
    const CTeam* tb = DATABASE::GetTeam(b);
    bool aFirst = ta && !tb;
    if (ta && tb)
    {
        const CStandingRecord& ra = ta->m_currentSeason;
        const CStandingRecord& rb = tb->m_currentSeason;
        if (byPoints && ra.m_iPoints != rb.m_iPoints)
            aFirst = ra.m_iPoints > rb.m_iPoints;
        else
            aFirst = ra.m_iStandingPosition < rb.m_iStandingPosition;
    }
    return aFirst ? QList<int>{a, b} : QList<int>{b, a};
}

// The two winners of a pair of series, the better-positioned first.
QList<int> BetterFirst(int a, int b)
{
    const QList<CTeam*> pair = CTournamentSupport::TeamsOf({a, b});
    return CompareTeamStandingPosition(pair.at(1), pair.at(0)) ? QList<int>{b, a} : QList<int>{a, b};
}
} // namespace CTournamentLaterRoundsLocal

QList<int> CTournament::RoundWinners(uint16_t round) const
{
    QVector<QPair<int, int>> pairs = GetRoundPairs(round);
    std::sort(pairs.begin(), pairs.end());
    QList<int> winners;
    for (const auto& [x, y] : pairs)
        winners.append(SeriesWinner(round, x, y));
    return winners;
}

void CTournament::CalculateLaterRound()
{
    using namespace CTournamentSupport;
    using namespace CTournamentLaterRoundsLocal;
    const uint16_t round = m_iCurrentRound;
    if (round >= RoundOfSixteen)
        return;
    CLeague* league = LogIfNull(DATABASE::GetLeague(m_iLeagueId), "CalculateParticipants", "League");
    const QList<int> w = RoundWinners(round + 1); // in bracket order
    RebuildRound(round);
    if (!league)
    {
        // Without its league the winners go on in bracket order, unseeded.
        PlaceInRound(round, 0, w);
        return;
    }
    const auto positions = [league](int conference, int division, uint16_t seeding)
    { league->CalculateStandingPositions(conference, division, seeding, false); };
    const QList<int> conferences = NamedSlots(*league, true);
    const QList<int> divisions = NamedSlots(*league, false);
    // The winners of one conference or division, sorted, from the slot given on.
    const auto placeGroup = [&](auto&& inGroup, int first)
    {
        QList<CTeam*> teams = TakeFrom(TeamsOf(w), w.size(), inGroup);
        SortByPosition(teams);
        PlaceInRound(round, first, IdsOf(teams));
    };
    const auto logEmpty = [&](const char* shape)
    {
        for (int s = 0; s < GetRoundSize(round); ++s)
            if (SlotValue(*RoundSlots(round), s, 0) == -1)
                LogLine(QStringLiteral("Tournament - Calculate Participants - %1 - R%2")
                            .arg(QLatin1String(shape))
                            .arg(round == RoundQuarterfinals ? 2 : 3));
    };

    // A fixed bracket of the divisions of two conferences.
    if (m_iFixturesMode == ModeConferences && conferences.size() == 2 && divisions.size() == 4 &&
        round == RoundQuarterfinals && m_bDivisionBracket)
    {
        for (int c = 0; c < 2; ++c)
        {
            const int b = 8 * c, q = 4 * c;
            PlaceInRound(round, q,
                         {SeriesWinner(RoundOfSixteen, b, b + 7), SeriesWinner(RoundOfSixteen, b + 2, b + 5),
                          SeriesWinner(RoundOfSixteen, b + 3, b + 4),
                          SeriesWinner(RoundOfSixteen, b + 1, b + 6)});
        }
        return;
    }

    const int groups = PairingGroups();
    if (round == RoundFinal)
    {
        positions(-1, -1, 1);
        // Conferences meet in the final: the club with more points has the home ice.
        PlaceInRound(
            round, 0,
            FinalOrder(w.value(0, -1), w.value(1, -1), groups > 0 && m_iFixturesMode == ModeConferences));
        return;
    }
    if (groups == 0)
    {
        // The whole league.
        if (m_bKeepBracket)
            PlaceInRound(round, 0, w);
        else
        {
            positions(-1, -1, 1);
            placeGroup([](const CTeam*) { return true; }, 0);
        }
        logEmpty("0C0D");
        return;
    }
    if (m_iFixturesMode == ModeDivisions)
    {
        if (round == RoundSemifinals && conferences.size() > 1)
        {
            for (int j = 0; j < conferences.size(); ++j)
            {
                const int c = conferences.at(j);
                positions(c, -1, 1);
                placeGroup([c](const CTeam* team) { return team->m_iConferenceId == c; }, 2 * j);
            }
        }
        else
        {
            // Quarterfinals of two divisions take four clubs each, of four
            // divisions two each; semifinals of two divisions two each, of four
            // divisions (one division winner each) one each.
            const int per = GetRoundSize(round) / divisions.size();
            int j = 0; // divisions with winners so far
            for (int d : divisions)
            {
                const auto inDivision = [d](const CTeam* team) { return team->m_iDivisionId == d; };
                if (TakeFrom(TeamsOf(w), 1, inDivision).isEmpty())
                    continue;
                positions(-1, d, 1);
                placeGroup(inDivision, j++ * per);
            }
        }
        logEmpty("2C16T ");
        return;
    }
    // Conferences separate.
    if (round == RoundSemifinals && groups == 4)
    {
        // One winner a conference: conference 0 meets 1 and 2 meets 3.
        PlaceInRound(round, 0, w);
    }
    else if (m_bKeepBracket)
    {
        for (int c : conferences)
            positions(c, -1, 0);
        // Each pair of series of a conference: the better winner keeps the
        // higher seed. Two conferences in the quarterfinals pair 0-3 and 1-2.
        static constexpr int kQuarterfinalSlots[4][2] = {{0, 3}, {1, 2}, {4, 7}, {5, 6}};
        for (int k = 0; 2 * k + 1 < w.size(); ++k)
        {
            const QList<int> ordered = BetterFirst(w.at(2 * k), w.at(2 * k + 1));
            const bool bracket = round == RoundQuarterfinals && groups == 2;
            PlaceInRound(round, bracket ? kQuarterfinalSlots[k][0] : 2 * k, {ordered.at(0)});
            PlaceInRound(round, bracket ? kQuarterfinalSlots[k][1] : 2 * k + 1, {ordered.at(1)});
        }
    }
    else
    {
        const int per = GetRoundSize(round) / groups;
        for (int j = 0; j < conferences.size(); ++j)
        {
            const int c = conferences.at(j);
            positions(c, -1, 1);
            placeGroup([c](const CTeam* team) { return team->m_iConferenceId == c; }, j * per);
        }
    }
    logEmpty("2C16T ");
}
