/*
 * Covers a league's standings from the stored position to what is shown: seeding, tie-breaks, the
 * sorted list, the table's header and the rankings by a single statistic. The tests put points and
 * counters straight into the clubs' current season and then let the league compute, so no games
 * are needed. Positions and statistic values are kept on the clubs themselves, and a later call
 * therefore finds what an earlier one left there.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/tournament/CTournament.h"
#include "support/ClubTest.h"

#include <map>
#include <vector>

namespace
{
// East (conference 0): Atlantic (division 0) and Metro (1); West (conference 1):
// Central (4) and Pacific (5). The fixture's own club stays outside the league.
class CLeagueStandings : public ClubTest
{
protected:
    void SetUp() override
    {
        // Takes the club made by the base fixture out of the league. It would otherwise be ranked
        // among the clubs a test adds and shift their places.
        m_pTeam->m_iLeagueId = -1;
        m_pRules = m_World.AddRules(m_pLeague);
        m_pLeague->SetConferenceName(0, QStringLiteral("East"));
        m_pLeague->SetConferenceName(1, QStringLiteral("West"));
        m_pLeague->SetDivisionName(0, QStringLiteral("Atlantic"));
        m_pLeague->SetDivisionName(1, QStringLiteral("Metro"));
        m_pLeague->SetDivisionName(4, QStringLiteral("Central"));
        m_pLeague->SetDivisionName(5, QStringLiteral("Pacific"));
        m_pLeague->SetName(QStringLiteral("Northern League"));
    }
    // Whole league in standings order: A1 50, C1 48, A2 45, M1 40, A3 38, P1 35,
    // P2 33, M2 30, C2 20 points.
    void AddTeams()
    {
        const struct
        {
            const char* name;
            int division;
            uint16_t points;
        } teams[] = {{"A1", 0, 50}, {"A2", 0, 45}, {"A3", 0, 38}, {"M1", 1, 40}, {"M2", 1, 30},
                     {"C1", 4, 48}, {"C2", 4, 20}, {"P1", 5, 35}, {"P2", 5, 33}};
        for (const auto& t : teams)
            Add(t.name, t.division, t.points);
    }
    CTeam* Add(const char* name, int division, uint16_t points)
    {
        CTeam* team = m_World.AddTeam(m_pLeague);
        team->m_sName = QLatin1String(name);
        team->m_iDivisionId = division;
        // Four division slots belong to each conference: 0 and 1 give conference 0, 4 and 5 give
        // 1. The negative case needs its own branch, because -1 / 4 is 0 in C++ and would put a
        // club without a division into East.
        team->m_iConferenceId = division < 0 ? -1 : division / 4;
        team->m_currentSeason.m_iPoints = points;
        m_Teams[name] = team;
        return team;
    }
    // The name must have been added before: at() throws for an unknown one instead of creating an
    // empty entry.
    uint16_t Position(const char* name) { return m_Teams.at(name)->m_currentSeason.m_iStandingPosition; }
    // "A1=1 C1=2 ..." for the named teams.
    QString Positions(const std::vector<const char*>& names)
    {
        QStringList out;
        for (const char* n : names)
            out << QStringLiteral("%1=%2").arg(QLatin1String(n)).arg(Position(n));
        return out.join(QLatin1Char(' '));
    }
    QStringList Names(const QList<CTeam*>& teams)
    {
        QStringList out;
        for (const CTeam* t : teams)
            out << t->m_sName;
        return out;
    }
    CRules* m_pRules = nullptr;
    std::map<std::string, CTeam*> m_Teams;
};

TEST_F(CLeagueStandings, SeedingByScopeAndMode)
{
    AddTeams();
    const std::vector<const char*> all = {"A1", "C1", "A2", "M1", "A3", "P1", "P2", "M2", "C2"};
    struct Case
    {
        const char* name;
        int conference, division;
        uint16_t mode;
        std::vector<const char*> teams;
        const char* positions;
    } const cases[] = {
        {"whole league, plain order", -1, -1, 0, all, "A1=1 C1=2 A2=3 M1=4 A3=5 P1=6 P2=7 M2=8 C2=9"},
        {"division leaders first", -1, -1, 1, all, "A1=1 C1=2 A2=5 M1=3 A3=6 P1=4 P2=7 M2=8 C2=9"},
        {"best two of every division", -1, -1, 2, all, "A1=1 C1=2 A2=5 M1=3 A3=9 P1=4 P2=6 M2=7 C2=8"},
        {"conference, leaders first", 0, -1, 1, {"A1", "A2", "M1", "A3", "M2"}, "A1=1 A2=3 M1=2 A3=4 M2=5"},
        {"one division is never seeded", -1, 0, 1, {"A1", "A2", "A3"}, "A1=1 A2=2 A3=3"},
        {"a division of a conference neither", 1, 4, 1, {"C1", "C2"}, "C1=1 C2=2"},
    };
    for (const Case& c : cases)
    {
        m_pLeague->CalculateStandingPositions(c.conference, c.division, c.mode, false);
        EXPECT_EQ(Positions(c.teams), QLatin1String(c.positions)) << c.name;
    }

    // Teams outside the scope keep what the last computation gave them.
    m_pLeague->CalculateStandingPositions(-1, -1, 0, false);
    // Only West is computed again. The East clubs still show their places in the whole league, so
    // positions from calls with different scopes must not be compared with each other.
    m_pLeague->CalculateStandingPositions(1, -1, 1, false);
    EXPECT_EQ(Positions({"A1", "A2", "M1"}), QStringLiteral("A1=1 A2=3 M1=4"));
    EXPECT_EQ(Positions({"C1", "P1", "P2", "C2"}), QStringLiteral("C1=1 P1=2 P2=3 C2=4"));
}

TEST_F(CLeagueStandings, DivisionWithoutTeamsKeepsItsLeaderPlace)
{
    AddTeams();
    // Pacific keeps its name but has no active club left. Its leader's place, the fourth, stays
    // empty, and the first club behind the leaders gets 5 and not 4.
    m_Teams.at("P1")->m_bActive = false;
    m_Teams.at("P2")->m_bActive = false;
    m_pLeague->CalculateStandingPositions(-1, -1, 1, false);
    EXPECT_EQ(Positions({"A1", "C1", "M1", "A2"}), QStringLiteral("A1=1 C1=2 M1=3 A2=5"));
}

TEST_F(CLeagueStandings, LeagueWithoutDivisionsIsNeverSeeded)
{
    // Removing the names set at the start is what leaves the league without divisions. With
    // nothing to lead, every mode must fall back to the plain order by points.
    for (int d : {0, 1, 4, 5})
        m_pLeague->SetDivisionName(static_cast<uint16_t>(d), QString());
    Add("X", -1, 10);
    Add("Y", -1, 30);
    Add("Z", -1, 20);
    for (uint16_t mode : {0, 1, 2, 3})
        for (int conference : {-1, 0})
        {
            // The clubs have to follow the scope: for conference 0 they must belong to it, or the
            // call would find nobody to rank.
            for (const auto& [name, team] : m_Teams)
                team->m_iConferenceId = conference == -1 ? -1 : 0;
            m_pLeague->CalculateStandingPositions(conference, -1, mode, false);
            EXPECT_EQ(Positions({"Y", "Z", "X"}), QStringLiteral("Y=1 Z=2 X=3")) << mode << "/" << conference;
        }
}

TEST_F(CLeagueStandings, TiesBreakOnRegulationWinsThenGoalDifference)
{
    // E and G both have 6 regulation wins, and E's 4 overtime wins give no advantage. The goal
    // difference decides: G has 30 - 29 = 1, E has 20 - 25 = -5. The difference needs a signed
    // type, since -5 kept unsigned would become a huge number and put E ahead.
    CTeam* extraTime = Add("E", 0, 20);
    extraTime->m_currentSeason.m_iRegulationWins = 6;
    extraTime->m_currentSeason.m_iOvertimeWins = 4;
    CTeam* regulation = Add("R", 0, 20);
    regulation->m_currentSeason.m_iRegulationWins = 8;
    CTeam* goals = Add("G", 0, 20);
    goals->m_currentSeason.m_iRegulationWins = 6;
    goals->m_currentSeason.m_iCount[CStandingRecord::GoalsFor] = 30;
    goals->m_currentSeason.m_iCount[CStandingRecord::GoalsAgainst] = 29;
    extraTime->m_currentSeason.m_iCount[CStandingRecord::GoalsFor] = 20;
    extraTime->m_currentSeason.m_iCount[CStandingRecord::GoalsAgainst] = 25; // a negative difference
    m_pLeague->CalculateStandingPositions(-1, 0, 0, false);
    EXPECT_EQ(Positions({"R", "G", "E"}), QStringLiteral("R=1 G=2 E=3"));
}

TEST_F(CLeagueStandings, LastSeasonsOrder)
{
    const auto archive = [this](CTeam* team, int season, uint16_t points, uint16_t wins)
    {
        CTeamHistoryEntry& e = ArchiveSeason(team, m_pLeague->GetId(), season);
        e.m_iPoints = points;
        e.m_iRegulationWins = wins;
    };
    CTeam* newcomer = Add("N", 0, 99); // this season's best counts for nothing here
    CTeam* old = Add("O", 0, 1);
    archive(old, 2012, 80, 30);
    archive(old, 2011, 10, 1);
    CTeam* oldTie = Add("T", 0, 1);
    archive(oldTie, 2012, 80, 35);
    CTeam* stale = Add("S", 0, 1);
    archive(stale, 2011, 120, 50); // two seasons ago
    // Only the 2012 season counts. T and O both have 80 points there, and T's 35 regulation wins
    // beat O's 30. N has no history and S only an older season, so both fall behind; their order
    // between themselves is left open.
    m_pLeague->CalculateStandingPositions(-1, 0, 0, true);
    EXPECT_EQ(Positions({"T", "O"}), QStringLiteral("T=1 O=2"));
    EXPECT_GT(Position("N"), 2);
    EXPECT_GT(Position("S"), 2);
    (void)newcomer;
}

TEST_F(CLeagueStandings, StandingsListFollowsThePlayoffsSeeding)
{
    AddTeams();
    QList<CTeam*> list;
    m_pLeague->GetStandings(list, -1, -1);
    EXPECT_EQ(Names(list).join(QLatin1Char(' ')), QStringLiteral("A1 C1 M1 P1 A2 A3 P2 M2 C2"))
        << "without playoffs the division leaders come first";

    CTournament* playoffs = m_World.AddTournament();
    playoffs->m_iLeagueId = m_pLeague->GetId();
    // The league's playoffs now decide the seeding, and 0 asks for the plain order: A2 moves up to
    // third and P1 drops from fourth to sixth. The same list is passed again, and each call
    // replaces its contents.
    playoffs->m_iParticipantsDivisionSeeding = 0;
    m_pLeague->GetStandings(list, -1, -1);
    EXPECT_EQ(Names(list).join(QLatin1Char(' ')), QStringLiteral("A1 C1 A2 M1 A3 P1 P2 M2 C2"));

    m_pLeague->GetStandings(list, 1, -1);
    EXPECT_EQ(Names(list).join(QLatin1Char(' ')), QStringLiteral("C1 P1 P2 C2"));
    m_Teams.at("C1")->m_bActive = false;
    m_pLeague->GetStandings(list, 1, 4);
    EXPECT_EQ(Names(list).join(QLatin1Char(' ')), QStringLiteral("C2")) << "inactive clubs are left out";
}

TEST_F(CLeagueStandings, HeaderTitles)
{
    struct Case
    {
        const char* name;
        int division, conference;
        int lossOvertime, lossShootout, draw;
        const char* scope;
        const char* middle; // the result columns between LOSSES and POINTS
    } const cases[] = {
        {"league", -1, -1, 1, 0, 0, "NORTHERN LEAGUE", "LOSS OT"},
        {"conference", -1, 1, 1, 1, 0, "WEST", "LOSS OT|LOSS PS"},
        {"division", 4, -1, 0, 0, 1, "CENTRAL", "DRAW"},
        {"first division", 0, -1, 0, 0, 0, "ATLANTIC", ""},
        {"division of its conference", 5, 1, 0, 1, 1, "WEST PACIFIC", "LOSS PS|DRAW"},
        {"first division of the first conference", 1, 0, 1, 1, 1, "EAST METRO", "LOSS OT|LOSS PS|DRAW"},
    };
    for (const Case& c : cases)
    {
        m_pRules->SetPointsLossOvertime(c.lossOvertime);
        m_pRules->SetPointsLossPenalties(c.lossShootout);
        m_pRules->SetPointsDraw(c.draw);
        QStringList expected{QStringLiteral("POS"),   QStringLiteral(" "),    QLatin1String(c.scope),
                             QStringLiteral("GAMES"), QStringLiteral("WINS"), QStringLiteral("LOSSES")};
        if (*c.middle)
            expected << QString::fromLatin1(c.middle).split(QLatin1Char('|'));
        expected << QStringLiteral("POINTS") << QStringLiteral("GOALS F") << QStringLiteral("GOALS A")
                 << QStringLiteral("DIFF") << QStringLiteral("HOME") << QStringLiteral("AWAY")
                 << QStringLiteral("S/O");
        // The division comes first here and the conference second, the reverse of the calls that
        // compute positions or list the standings. Both are plain integers, so the compiler would
        // not notice a swap.
        EXPECT_EQ(m_pLeague->GetStandingsHeader(c.division, c.conference), expected) << c.name;
    }
}

TEST_F(CLeagueStandings, RankingByStatisticWithTies)
{
    const auto counters =
        [this](const char* name, uint16_t goals, uint16_t against, uint16_t ppGoals, uint16_t ppChances)
    {
        CStandingRecord& r = Add(name, 0, 0)->m_currentSeason;
        r.m_iCount[CStandingRecord::GoalsFor] = goals;
        r.m_iCount[CStandingRecord::GoalsAgainst] = against;
        r.m_iCount[CStandingRecord::PowerPlayGoalsFor] = ppGoals;
        r.m_iCount[CStandingRecord::PowerPlayChances] = ppChances;
    };
    counters("A", 28, 40, 4, 20);
    counters("B", 30, 35, 0, 0);
    counters("C", 30, 50, 5, 20);
    QList<CTeam*> ranked;

    // The ranking leaves its value on every club, and the rank is then asked for against the
    // sorted list. Equal values share the better rank and the next one skips: B and C with 30
    // goals are both 1, and A with 28 is 3.
    m_pLeague->RankTeamsByStat(ranked, CLeague::StatGoalsFor);
    EXPECT_EQ(Names(ranked).join(QLatin1Char(' ')), QStringLiteral("B C A"));
    struct Rank
    {
        const char* team;
        uint16_t rank;
        bool tied;
    };
    for (const Rank& r : {Rank{"B", 1, true}, Rank{"C", 1, true}, Rank{"A", 3, false}})
    {
        // Starts with the opposite of the expected answer, so the check fails if the call leaves
        // the flag untouched.
        bool tied = !r.tied;
        EXPECT_EQ(m_pLeague->GetTeamRank(ranked, m_Teams.at(r.team)->m_iId, &tied), r.rank) << r.team;
        EXPECT_EQ(tied, r.tied) << r.team;
    }
    bool tied = true;
    EXPECT_EQ(m_pLeague->GetTeamRank(ranked, 999, &tied), 0) << "not in the list";

    m_pLeague->RankTeamsByStat(ranked, CLeague::StatGoalsAgainst);
    EXPECT_EQ(Names(ranked).join(QLatin1Char(' ')), QStringLiteral("B A C")) << "fewest against first";
    EXPECT_EQ(m_pLeague->GetTeamRank(ranked, m_Teams.at("A")->m_iId, &tied), 2);
    EXPECT_FALSE(tied);

    // C has 5 of 20, or 25 percent, and A 4 of 20, or 20. B never had a power play, and the
    // division by zero has to be avoided for it.
    m_pLeague->RankTeamsByStat(ranked, CLeague::StatPowerPlayPercentage);
    EXPECT_EQ(Names(ranked).join(QLatin1Char(' ')), QStringLiteral("C A B"));
    EXPECT_DOUBLE_EQ(m_Teams.at("A")->m_dStatValue, 20.0);
    EXPECT_DOUBLE_EQ(m_Teams.at("B")->m_dStatValue, 0.0) << "no chance, no percentage";

    // The penalty kill counts the power-play goals the club gave up while short,
    // not the short-handed goals it gave up on its own power play.
    for (const auto& [name, times, ppAgainst, shAgainst] :
         {std::tuple{"A", 20, 4, 3}, std::tuple{"B", 10, 1, 0}, std::tuple{"C", 25, 10, 0}})
    {
        CStandingRecord& r = m_Teams.at(name)->m_currentSeason;
        r.m_iCount[CStandingRecord::ShorthandedChances] = static_cast<uint16_t>(times);
        r.m_iCount[CStandingRecord::PowerPlayGoalsAgainst] = static_cast<uint16_t>(ppAgainst);
        r.m_iCount[CStandingRecord::ShorthandedGoalsAgainst] = static_cast<uint16_t>(shAgainst);
    }
    // A gave up 4 goals in 20 times short, which makes 80 percent; counting its 3 short-handed
    // goals instead would give 85. B has 90 and C 60.
    m_pLeague->RankTeamsByStat(ranked, CLeague::StatPenaltyKillPercentage);
    EXPECT_EQ(Names(ranked).join(QLatin1Char(' ')), QStringLiteral("B A C"));
    EXPECT_DOUBLE_EQ(m_Teams.at("A")->m_dStatValue, 80.0);
    EXPECT_DOUBLE_EQ(m_Teams.at("C")->m_dStatValue, 60.0);

    // A number that stands for no known statistic still fills the list with the clubs, but neither
    // sorts them nor writes a value. What is read from the clubs afterwards belongs to the ranking
    // before.
    m_pLeague->RankTeamsByStat(ranked, 10);
    EXPECT_EQ(Names(ranked).join(QLatin1Char(' ')), QStringLiteral("A B C")) << "team-list order";
    EXPECT_DOUBLE_EQ(m_Teams.at("A")->m_dStatValue, 80.0) << "values untouched";
    EXPECT_EQ(m_pLeague->GetTeamRank({}, 1, &tied), 0);
    EXPECT_FALSE(tied);
}
} // namespace
