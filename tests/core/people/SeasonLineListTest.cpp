#include "core/people/SeasonLineList.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CSkaterSeasonLine.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace
{
// Skater lines of three seasons: a full season, a call-up's few games, an
// empty line, and one with every word at its far end (the largest counts, a
// negative plus/minus, no competition).
std::vector<CSkaterSeasonLine> SkaterCareer()
{
    std::vector<CSkaterSeasonLine> lines;
    std::mt19937 dice(2014);
    for (int season = 2011; season <= 2013; ++season)
    {
        CSkaterSeasonLine full;
        full.m_iSeason = static_cast<uint16_t>(season);
        full.m_iTeamId = 17;
        full.m_iKind = 1;
        full.m_iCompetitionId = -1;
        full.m_iGamesPlayed = 82;
        full.m_iGoals = static_cast<uint16_t>(dice() % 60);
        full.m_iAssists = static_cast<uint16_t>(dice() % 90);
        full.m_iFaceoffsTaken = static_cast<uint16_t>(dice() % 2000);
        full.m_iPlusMinus = static_cast<int16_t>(int(dice() % 60) - 30);
        full.m_iTimeEven = static_cast<int>(dice() % 120000);
        full.m_iTimePowerPlay = static_cast<int>(dice() % 20000);
        for (int i = 0; i < CSkaterIceCounts::CountTotal; ++i)
            full.m_OnIce[i] = static_cast<uint16_t>(dice() % 1500);
        full.m_iOffIceTimeEven = static_cast<int>(dice() % 200000);
        lines.push_back(full);

        CSkaterSeasonLine callUp;
        callUp.m_iSeason = static_cast<uint16_t>(season);
        callUp.m_iTeamId = 3;
        callUp.m_iLeagueId = 1;
        callUp.m_iKind = 1;
        callUp.m_iSequence = 1;
        callUp.m_iCompetitionId = -1;
        callUp.m_iGamesPlayed = 4;
        callUp.m_iAssists = 1;
        lines.push_back(callUp);
    }
    lines.emplace_back();
    CSkaterSeasonLine far;
    std::memset(static_cast<void*>(&far), 0xff, sizeof(far));
    far.m_iSeason = 2013;
    lines.push_back(far);
    return lines;
}

// The career's lines with the seasons before `season` packed.
CSeasonLineList<CSkaterSeasonLine> PackedBefore(const std::vector<CSkaterSeasonLine>& career, int season)
{
    CSeasonLineList<CSkaterSeasonLine> list;
    for (const CSkaterSeasonLine& line : career)
        list.push_back(line);
    list.PackBefore(season);
    return list;
}

template <class Line> bool SameBytes(const Line& a, const Line& b)
{
    return std::memcmp(&a, &b, sizeof(Line)) == 0;
}

template <class Line> std::vector<Line> Read(const CSeasonLineList<Line>& list)
{
    return std::vector<Line>(list.begin(), list.end());
}

template <class Line> void ExpectSameLines(const std::vector<Line>& expected, const std::vector<Line>& got)
{
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(SameBytes(expected[i], got[i])) << "line " << i;
}
} // namespace

// Packed lines read back bit for bit and in the career's order, forwards,
// backwards and by index, and take less room than the lines themselves.
TEST(SeasonLineList, PackedLinesReadBackAsTheyWere)
{
    const std::vector<CSkaterSeasonLine> career = SkaterCareer();
    CSeasonLineList<CSkaterSeasonLine> list = PackedBefore(career, 2014);
    ASSERT_EQ(list.PackedCount(), qsizetype(career.size()));
    EXPECT_TRUE(list.Open().empty());
    EXPECT_EQ(list.PackedNewestSeason(), 2013);
    EXPECT_LT(list.PackedBytes(), qsizetype(career.size() * sizeof(CSkaterSeasonLine)));

    ExpectSameLines(career, Read(list));
    std::vector<CSkaterSeasonLine> backwards(list.rbegin(), list.rend());
    std::reverse(backwards.begin(), backwards.end());
    ExpectSameLines(career, backwards);
    const CSeasonLineList<CSkaterSeasonLine>& constList = list;
    for (qsizetype i = 0; i < constList.size(); ++i)
        EXPECT_TRUE(SameBytes(career[size_t(i)], constList[i])) << "line " << i;
    EXPECT_TRUE(SameBytes(career.back(), constList.back()));
    EXPECT_TRUE(SameBytes(career.front(), constList.front()));

    // A copy holds the packed lines of its own.
    CSeasonLineList<CSkaterSeasonLine> copy = list;
    list.clear();
    ExpectSameLines(career, Read(copy));
}

// A line pays for each word away from its usual value: a league line (no
// competition) of a season near 2000 with an even plus/minus costs its length
// and its mask alone, and the season, the competition and the plus/minus cost
// a byte or two by how far they lie from theirs, either way.
TEST(SeasonLineList, WordsAtTheirUsualValuesTakeNoRoom)
{
    const auto bytesOf = [](const std::vector<CSkaterSeasonLine>& lines)
    {
        CSeasonLineList<CSkaterSeasonLine> list;
        for (const CSkaterSeasonLine& line : lines)
            list.push_back(line);
        list.PackBefore(std::numeric_limits<int>::max());
        EXPECT_EQ(list.PackedCount(), qsizetype(lines.size()));
        ExpectSameLines(lines, Read(list));
        return list.PackedBytes();
    };
    const auto line = [](int season, int competition, int plusMinus)
    {
        CSkaterSeasonLine l;
        l.m_iSeason = static_cast<uint16_t>(season);
        l.m_iCompetitionId = static_cast<int16_t>(competition);
        l.m_iPlusMinus = static_cast<int16_t>(plusMinus);
        return l;
    };
    const CSkaterSeasonLine usual = line(2000, -1, 0);
    const qsizetype one = bytesOf({usual});
    EXPECT_EQ(bytesOf({usual, usual}) - one, 1 + CSeasonLineList<CSkaterSeasonLine>::kMaskBytes);

    struct Case
    {
        int season, competition, plusMinus;
        qsizetype wordBytes;
    };
    const Case cases[] = {
        {2014, -1, 0, 1},      {1990, -1, 0, 1},     {2063, -1, 0, 1},     {1917, -1, 0, 2},
        {0, -1, 0, 2},         {65535, -1, 0, 2},    {12000, -1, 0, 3},    {2014, 0, 0, 2},
        {2014, 300, 0, 3},     {2014, -1, -5, 2},    {2014, -1, 30, 2},    {2000, -1, -64, 1},
        {2000, -1, -32768, 3}, {2000, -1, 32767, 3}, {2000, -32768, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bytesOf({usual, line(c.season, c.competition, c.plusMinus)}) - one,
                  1 + CSeasonLineList<CSkaterSeasonLine>::kMaskBytes + c.wordBytes)
            << c.season << " " << c.competition << " " << c.plusMinus;

    // A goalie's line has no plus/minus: its season and competition alone.
    CGoalieSeasonLine goalie;
    goalie.m_iSeason = 2014;
    goalie.m_iCompetitionId = -1;
    CSeasonLineList<CGoalieSeasonLine> goalies;
    goalies.push_back(goalie);
    goalies.push_back(goalie);
    goalies.PackBefore(2015);
    CSeasonLineList<CGoalieSeasonLine> single;
    single.push_back(goalie);
    single.PackBefore(2015);
    EXPECT_EQ(goalies.PackedBytes() - single.PackedBytes(),
              1 + CSeasonLineList<CGoalieSeasonLine>::kMaskBytes + 1);
    EXPECT_TRUE(SameBytes(goalie, goalies.front()));
}

// The packed lines move to a block of their own and read as they did; the
// open lines, where the game's pointers point, stay where they are.
TEST(SeasonLineList, PackedLinesMoveToAFreshBlockAndTheOpenOnesStay)
{
    const std::vector<CSkaterSeasonLine> career = SkaterCareer();
    CSeasonLineList<CSkaterSeasonLine> list = PackedBefore(career, 2013);
    ASSERT_GT(list.PackedCount(), 0);
    ASSERT_FALSE(list.Open().empty());
    const void* packed = list.PackedBlock();
    const CSkaterSeasonLine* open = list.Open().data();
    const qsizetype bytes = list.PackedBytes();

    list.MoveToFreshBlock();
    EXPECT_NE(list.PackedBlock(), packed);
    EXPECT_EQ(list.PackedBytes(), bytes);
    EXPECT_EQ(list.Open().data(), open);
    EXPECT_EQ(list.PackedNewestSeason(), 2012);
    ExpectSameLines(career, Read(list));

    // Nothing packed: nothing to move.
    CSeasonLineList<CSkaterSeasonLine> unpacked;
    unpacked.push_back(career.front());
    unpacked.MoveToFreshBlock();
    EXPECT_EQ(unpacked.PackedBlock(), nullptr);
    ExpectSameLines({career.front()}, Read(unpacked));
}

// Packing takes the leading lines of earlier seasons alone: a line of the
// season in play, and every line after it, stay open where the game may point.
TEST(SeasonLineList, PackingStopsAtTheFirstLineOfTheSeasonInPlay)
{
    struct Case
    {
        const char* name;
        std::vector<int> seasons;
        int before;
        qsizetype packed;
    } cases[] = {
        {"all finished", {2011, 2012, 2013}, 2014, 3},
        {"this season open", {2011, 2012, 2013}, 2013, 2},
        {"an older line after this season's", {2011, 2013, 2012}, 2013, 1},
        {"nothing finished", {2013, 2013}, 2013, 0},
    };
    for (const Case& c : cases)
    {
        CSeasonLineList<CGoalieSeasonLine> list;
        std::vector<CGoalieSeasonLine> lines;
        for (int season : c.seasons)
        {
            CGoalieSeasonLine line;
            line.m_iSeason = static_cast<uint16_t>(season);
            line.m_iWins = static_cast<uint16_t>(season - 2000);
            line.m_iTimeOnIce = 3600 * (season - 2000);
            lines.push_back(line);
            list.push_back(line);
        }
        list.PackBefore(c.before);
        EXPECT_EQ(list.PackedCount(), c.packed) << c.name;
        EXPECT_EQ(qsizetype(list.Open().size()), qsizetype(lines.size()) - c.packed) << c.name;
        ExpectSameLines(lines, Read(list));

        // A second turn of the season packs onto the first's.
        list.push_back(lines.front());
        lines.push_back(lines.front());
        list.PackBefore(2100);
        EXPECT_EQ(list.PackedCount(), qsizetype(lines.size())) << c.name;
        ExpectSameLines(lines, Read(list));
    }
}

// A packed line changed through the list opens the whole list again, every
// line where it was; an open line is changed in place.
TEST(SeasonLineList, ChangingAPackedLineOpensTheList)
{
    const std::vector<CSkaterSeasonLine> career = SkaterCareer();
    CSeasonLineList<CSkaterSeasonLine> list = PackedBefore(career, 2013);
    const qsizetype packed = list.PackedCount();
    ASSERT_GT(packed, 0);
    list[list.size() - 1].m_iGoals = 7;
    EXPECT_EQ(list.PackedCount(), packed);

    std::vector<CSkaterSeasonLine> expected = career;
    expected.back().m_iGoals = 7;
    expected.front().m_iHits = 12;
    list[0].m_iHits = 12;
    EXPECT_EQ(list.PackedCount(), 0);
    ExpectSameLines(expected, list.Open());
}

// A walk from the newest line back reads every line of the seasons it asks
// for, in the order a walk from the back reads them; a career in season order
// leaves its older packed lines unread, one out of order is read whole, and
// the walk ends where the visitor says so.
TEST(SeasonLineList, NewestFirstWalkReadsTheSeasonsAskedFor)
{
    struct Case
    {
        const char* name;
        std::vector<int> seasons;
        int packBefore;
        int oldest;
        std::vector<int> read; // the seasons read, newest first
    } cases[] = {
        {"in order, all packed", {2008, 2009, 2010, 2011, 2012}, 2013, 2010, {2012, 2011, 2010}},
        {"in order, the last open", {2008, 2009, 2010, 2011, 2012}, 2012, 2011, {2012, 2011}},
        {"nothing packed", {2008, 2009, 2010}, 2000, 2010, {2010, 2009, 2008}},
        {"an older line packed after newer ones",
         {2010, 2011, 2009, 2012},
         2013,
         2011,
         {2012, 2009, 2011, 2010}},
        {"two lines of one season", {2009, 2010, 2010, 2011}, 2012, 2010, {2011, 2010, 2010}},
    };
    for (const Case& c : cases)
    {
        CSeasonLineList<CGoalieSeasonLine> list;
        for (int season : c.seasons)
        {
            CGoalieSeasonLine line;
            line.m_iSeason = static_cast<uint16_t>(season);
            line.m_iWins = static_cast<uint16_t>(season - 2000);
            list.push_back(line);
        }
        list.PackBefore(c.packBefore);
        std::vector<int> read;
        list.VisitNewestFirst(c.oldest,
                              [&](const CGoalieSeasonLine& line)
                              {
                                  EXPECT_EQ(line.m_iWins, line.m_iSeason - 2000) << c.name;
                                  read.push_back(line.m_iSeason);
                                  return true;
                              });
        EXPECT_EQ(read, c.read) << c.name;

        // Every line it left out is of a season before the one asked for.
        std::vector<int> all;
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            all.push_back((*it).m_iSeason);
        std::vector<int> asked;
        for (int season : all)
            if (season >= c.oldest)
                asked.push_back(season);
        std::vector<int> readAsked;
        for (int season : read)
            if (season >= c.oldest)
                readAsked.push_back(season);
        EXPECT_EQ(readAsked, asked) << c.name;

        int visits = 0;
        list.VisitNewestFirst(0, [&](const CGoalieSeasonLine&) { return ++visits < 2; });
        EXPECT_EQ(visits, 2) << c.name;
    }

    // A copy keeps the order the packing found.
    CSeasonLineList<CGoalieSeasonLine> list;
    for (int season : {2011, 2010})
    {
        CGoalieSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(season);
        list.push_back(line);
    }
    list.PackBefore(2012);
    const CSeasonLineList<CGoalieSeasonLine> copy = list;
    EXPECT_FALSE(copy.PackedInSeasonOrder());
    list.clear();
    EXPECT_TRUE(list.PackedInSeasonOrder());
}

// Whether a career has a line in a league tells the same whether the lines
// are packed, open or both, for a league whose number shares its mark with
// another's (3 and 35), and after a packing of a second season and a copy.
TEST(SeasonLineList, LineInALeagueIsFoundPackedOrOpen)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> lines; // season, league
        int packBefore;
        int league;
        bool has;
    } cases[] = {
        {"nothing", {}, 2013, 3, false},
        {"open only", {{2012, 3}}, 2000, 3, true},
        {"packed only", {{2010, 3}, {2011, 4}}, 2013, 3, true},
        {"packed, another league", {{2010, 4}, {2011, 5}}, 2013, 3, false},
        {"packed, a league of the same mark", {{2010, 35}, {2011, 67}}, 2013, 3, false},
        {"the same mark, the league too", {{2010, 35}, {2011, 3}}, 2013, 3, true},
        {"packed and open", {{2010, 4}, {2012, 3}}, 2011, 3, true},
        {"packed and open, neither", {{2010, 4}, {2012, 5}}, 2011, 3, false},
        {"a competition line", {{2010, 9999}}, 2013, 9999, true},
    };
    for (const Case& c : cases)
    {
        CSeasonLineList<CGoalieSeasonLine> list;
        for (const auto& [season, league] : c.lines)
        {
            CGoalieSeasonLine line;
            line.m_iSeason = static_cast<uint16_t>(season);
            line.m_iLeagueId = static_cast<uint16_t>(league);
            line.m_iGamesPlayed = 10;
            list.push_back(line);
        }
        list.PackBefore(c.packBefore);
        EXPECT_EQ(list.HasLineInLeague(c.league), c.has) << c.name;
        const bool walked = std::any_of(list.begin(), list.end(), [&](const CGoalieSeasonLine& line)
                                        { return line.m_iLeagueId == c.league; });
        EXPECT_EQ(walked, c.has) << c.name;
        // A season more packed onto the block keeps what the block held.
        CGoalieSeasonLine later;
        later.m_iSeason = 2014;
        later.m_iLeagueId = 8;
        list.push_back(later);
        list.PackBefore(2015);
        const CSeasonLineList<CGoalieSeasonLine> copy = list;
        EXPECT_EQ(copy.HasLineInLeague(c.league), c.has) << c.name;
        EXPECT_TRUE(copy.HasLineInLeague(8)) << c.name;
    }
}
