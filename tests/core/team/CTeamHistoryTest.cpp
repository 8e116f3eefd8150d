/*
 * Exercises the season bookkeeping of a club on a bare CTeam, with no world or simulation behind
 * it. Booked competition games pile up as records that a sum and a search filter by competition
 * and kind, while archived seasons sit in a separate list that is asked by season number. The
 * saved form of one archived entry and the bounded list of latest results are covered too.
 */
#include "core/league/CGame.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"

#include <gtest/gtest.h>

namespace
{
CStandingRecord GameRecord(uint16_t goals, bool win, bool tie)
{
    CStandingRecord r;
    r.m_iCount[CStandingRecord::GoalsFor] = goals;
    r.m_iRegulationWins = win ? 1 : 0;
    r.m_iTies = tie ? 1 : 0;
    r.m_iPoints = win ? 2 : (tie ? 1 : 0);
    return r;
}

CGame CompetitionGame(int competition, uint16_t type)
{
    CGame g;
    g.m_iCompetitionId = competition;
    g.m_iType = type;
    return g;
}

TEST(CTeamHistory, CompetitionGamesAreBookedOneByOneAndSummed)
{
    CTeam club;
    club.AddCompetitionGame(GameRecord(3, true, false), CompetitionGame(4, CGame::TypeCompetition));
    club.AddCompetitionGame(GameRecord(2, false, true), CompetitionGame(4, CGame::TypeCompetition));
    club.AddCompetitionGame(GameRecord(5, true, false), CompetitionGame(6, CGame::TypeRelegation));
    // The game's type decides the kind: a competition game is filed as 9, a relegation game as 8.
    // Two games of competition 4 stay two records and are not merged.
    ASSERT_EQ(club.m_vCompetitionRecords.size(), 3);
    EXPECT_EQ(club.m_vCompetitionRecords[0].m_iKind, 9);
    EXPECT_EQ(club.m_vCompetitionRecords[2].m_iKind, 8);
    EXPECT_EQ(club.m_vCompetitionRecords[2].m_iCompetition, 6);
    EXPECT_EQ(club.m_vCompetitionRecords[1].m_iTies, 0) << "a booked game's tie is not added";

    // A competition of -1 or a kind of 0 leaves that filter open. Competition 4 takes the first
    // two records: goals 3 + 2 = 5, points 2 + 1 = 3, so the tie still brings its point although
    // no tie is counted.
    struct Case
    {
        const char* name;
        int competition;
        uint16_t kind;
        uint16_t goals, wins, points;
    } cases[] = {
        {"every record", -1, 0, 10, 2, 5},
        {"one competition", 4, 0, 5, 1, 3},
        {"one kind", -1, 8, 5, 1, 2},
        {"none", 9, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        // The second pass must give the same total, so a sum has to start from zero instead of
        // adding to the last one.
        for (int twice = 0; twice < 2; ++twice)
        {
            club.SumStandingRecords(c.competition, c.kind);
            const CStandingRecord& total = club.m_CompetitionTotal;
            EXPECT_EQ(total.m_iCount[CStandingRecord::GoalsFor], c.goals) << c.name;
            EXPECT_EQ(total.m_iRegulationWins, c.wins) << c.name;
            EXPECT_EQ(total.m_iPoints, c.points) << c.name;
            EXPECT_EQ(total.m_iTies, 0) << c.name;
        }
    }
    EXPECT_EQ(club.FindCompetitionRecord(6, 0), &club.m_vCompetitionRecords[2]);
    EXPECT_EQ(club.FindCompetitionRecord(-1, 9), &club.m_vCompetitionRecords[0]);
    // Both filters have to match in the same record: competition 4 and kind 8 exist, but not
    // together.
    EXPECT_EQ(club.FindCompetitionRecord(4, 8), nullptr);
}

TEST(CTeamHistory, ArchivedSeasonsAreFoundBySeason)
{
    CTeam club;
    club.m_iLeagueId = 2;
    club.m_sName = QStringLiteral("Ironwood");
    club.m_sNickname = QStringLiteral("Owls");
    EXPECT_EQ(club.GetSeasonLeagueId(2010), 9999);
    EXPECT_EQ(club.FindHistoryEntry(2010), nullptr);
    EXPECT_EQ(club.GetLastHistoryEntry(), nullptr);
    EXPECT_EQ(club.CountChampionships(), 0);

    const struct
    {
        int season, league;
        bool champion;
        const char* name;
    } seasons[] = {{2009, 2, true, "Ironwood"},
                   {2010, 1, true, "Old Ironwood"},
                   {2011, 2, false, "Ironwood"},
                   {2012, 2, true, "Ironwood"}};
    for (const auto& s : seasons)
    {
        CTeamHistoryEntry e(0);
        e.m_iSeason = s.season;
        e.m_iLeagueId = s.league;
        e.m_bChampion = s.champion;
        e.m_sName = QString::fromLatin1(s.name);
        e.m_sNickname = QStringLiteral("Owls");
        club.m_vHistory.append(e);
    }
    EXPECT_EQ(club.GetSeasonLeagueId(2010), 1);
    EXPECT_EQ(club.FindHistoryEntry(2011), &club.m_vHistory[2]);
    EXPECT_EQ(club.GetLastHistoryEntry(), &club.m_vHistory[3]);
    // Three seasons carry a title, but 2010 was played in league 1, so 2009 and 2012 remain.
    EXPECT_EQ(club.CountChampionships(), 2) << "titles of the current league only";
    EXPECT_EQ(club.GetFullName(2010), QStringLiteral("Old Ironwood Owls"));
    // No entry exists for 2008, so the name falls back to the club's current one.
    EXPECT_EQ(club.GetFullName(2008), QStringLiteral("Ironwood Owls"));
    club.m_iLeagueId = -1;
    EXPECT_EQ(club.CountChampionships(), 0);
}

TEST(CTeamHistory, AnEntryKeepsOnlyTheFirstNineCounters)
{
    CTeamHistoryEntry e(3);
    e.m_iSeason = 2012;
    e.m_sAbbreviation = QStringLiteral("IWO");
    e.m_iArenaId = -1;
    e.m_iReserved5 = -4;
    for (int i = 0; i < CStandingRecord::CounterCount; ++i)
        e.m_Record.m_iCount[i] = static_cast<uint16_t>(i + 1);
    e.m_Record.m_iRegulationWins = 40;
    CTeamHistoryEntry loaded(3);
    ASSERT_TRUE(LoadEntry(SaveEntry(e), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_iTeamId, 3);
    EXPECT_EQ(loaded.m_iArenaId, -1);
    EXPECT_EQ(loaded.m_iReserved5, -4);
    EXPECT_EQ(loaded.m_Record.m_iCount[8], 9);
    // Counter 9 held 10 before saving and comes back as 0, as do the 40 regulation wins, because
    // neither is in the stream.
    EXPECT_EQ(loaded.m_Record.m_iCount[9], 0);
    EXPECT_EQ(loaded.m_Record.m_iRegulationWins, 0);
    EXPECT_EQ(SaveEntry(loaded), SaveEntry(e));
}

TEST(CTeamHistory, TheLatestResultsKeepTen)
{
    CTeam club;
    // Twelve results go in, so the two oldest, 1 and 2, drop off the front and the rest keep their
    // order.
    for (uint16_t r = 1; r <= 12; ++r)
        club.AddLastResult(r);
    EXPECT_EQ(club.m_viLastResults, (QVector<uint16_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}
} // namespace
