// A club's new season: compensation, the local TV deal, spending, the
// offset season end, the gap to the playoff line and the season's logo.
#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPlayer.h"
#include "core/tournament/CTournament.h"
#include "support/ClubTest.h"
#include "support/ScriptedDraws.h"
#include "support/StoreInUse.h"

#include <QImage>
#include <QTemporaryDir>

namespace
{
// Fixture for a club's change of season. ClubTest supplies the club, its league, the world and the
// game date. Each test puts the club into a known state, calls SetupNewSeason or a query on it,
// and checks the fields left behind.
class CTeamSeasonSetup : public ClubTest
{
protected:
    // ClubTest::SetUp is not called from here, and m_pLeague is used at once, so the league must
    // exist before SetUp runs.
    void SetUp() override
    {
        // A weak league: no assistant coaches are hired at the set-up.
        m_pLeague->SetLeagueValue(0.4);
    }
    // Ties the new tournament to the club's league by id, with startRound setting how many places
    // it has. The club is in no round of it until a test writes its id into m_vSemifinals or
    // m_vFinal.
    CTournament* AddPlayoffs(uint16_t startRound)
    {
        CTournament* playoffs = m_World.AddTournament();
        playoffs->m_iLeagueId = m_pLeague->m_iId;
        playoffs->SetRounds(startRound);
        return playoffs;
    }
};
} // namespace

// The compensation list moves down one place: {500, 300, 100, 0...} becomes {300, 100, 0...}. The
// season just ended drops out, the length stays the same and the freed last entry is 0. The
// season's running sums restart at 0, and the strategy planned in m_iNextStrategy takes effect.
TEST_F(CTeamSeasonSetup, OwedCompensationMovesOnASeasonAndKeepsLaterShares)
{
    m_pTeam->m_viCompensation = QVector<int32_t>(CTeam::kCompensationSeasons, 0);
    m_pTeam->m_viCompensation[0] = 500;
    m_pTeam->m_viCompensation[1] = 300;
    m_pTeam->m_viCompensation[2] = 100;
    m_pTeam->m_iSalarySpending = 9000;
    m_pTeam->m_iTransferFeesPaid = 70;
    m_pTeam->m_iSeasonInjuryDays = 40;
    m_pTeam->m_iNextStrategy = 2;
    m_pTeam->m_iBoardValue = 3;
    m_pTeam->SetupNewSeason(ActingManager());
    // An assertion, because the reads by index and last() below need a list of full length.
    ASSERT_EQ(m_pTeam->m_viCompensation.size(), CTeam::kCompensationSeasons);
    EXPECT_EQ(m_pTeam->m_viCompensation[0], 300);
    EXPECT_EQ(m_pTeam->m_viCompensation[1], 100);
    EXPECT_EQ(m_pTeam->m_viCompensation.last(), 0);
    EXPECT_EQ(m_pTeam->m_iSalarySpending, 0);
    EXPECT_EQ(m_pTeam->m_iTransferFeesPaid, 0);
    EXPECT_EQ(m_pTeam->m_iSeasonInjuryDays, 0);
    EXPECT_EQ(m_pTeam->m_iStrategy, 2);
    EXPECT_EQ(m_pTeam->m_iBoardValue, 100);
}

// A deal with years left only counts down, 3 to 2. In its last year it is renewed if it carries
// money, with a new length and a percentage change: 10000 with 12 percent more is 11200, with 3
// percent less 9700. Without playoffs the board value picks the change; a club missing from
// existing playoffs has it picked by a draw.
TEST_F(CTeamSeasonSetup, TheLocalTvDealRunsDownOrIsRenewed)
{
    struct Case
    {
        const char* name;
        int years, money;
        bool playoffs;
        int boardValue;
        // In the order the set-up takes them: the length, then the direction for a club that
        // missed the playoffs, then the size of the change. An unknown board value changes nothing
        // and so takes the length draw alone.
        std::vector<double> draws;
        int expectedYears, expectedMoney;
    };
    // The length draw first: 0.5 gives 3 years.
    const Case cases[] = {
        {"years left: one less", 3, 1000, false, 3, {}, 2, 1000},
        {"no money: nothing renewed", 1, 0, false, 3, {}, 1, 0},
        {"content board: 8 + int(0.5 x 8)", 1, 10000, false, 1, {0.5, 0.5}, 3, 11200},
        {"angry board: -(1 + int(0.5 x 5))", 1, 10000, false, 5, {0.5, 0.5}, 3, 9700},
        {"unknown board value: no change", 1, 10000, false, 7, {0.5}, 3, 10000},
        {"out of the playoffs, bad draw", 1, 10000, true, 3, {0.5, 0.2, 0.5}, 3, 9000},
        {"out of the playoffs, good draw", 1, 10000, true, 3, {0.5, 0.8, 0.5}, 3, 10300},
    };
    for (const Case& c : cases)
    {
        // All cases share one world, so the playoffs of earlier cases are marked removed;
        // otherwise they would still count in a case that wants none. The list may hold null
        // entries.
        for (CTournament* t : g_Tournaments)
            if (t)
                t->m_bRemoved = true;
        if (c.playoffs)
            AddPlayoffs(CTournament::RoundOfSixteen);
        m_pTeam->m_iLocalTvYears = static_cast<uint16_t>(c.years);
        m_pTeam->m_iLocalTvMoney = c.money;
        // Has to be set again for each case, since SetupNewSeason leaves the board value at 100.
        m_pTeam->m_iBoardValue = static_cast<uint16_t>(c.boardValue);
        g_Random.ScriptReals(c.draws);
        m_pTeam->SetupNewSeason(ActingManager());
        EXPECT_EQ(m_pTeam->m_iLocalTvYears, c.expectedYears) << c.name;
        EXPECT_EQ(m_pTeam->m_iLocalTvMoney, c.expectedMoney) << c.name;
        // Nothing left over shows that the set-up took every scripted draw, so a branch that skips
        // one fails here even if the money happens to match.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.name;
        g_Random.ClearScript();
    }
}

// The furthest round reached picks the change. A semifinalist gets 8 + 4 = 12 percent more, 11200.
// A finalist takes one more draw for the direction: 0.2 gives 5 + 5 = 10 percent more, 11000, and
// 0.8 gives 1 + 2 = 3 percent less, 9700.
TEST_F(CTeamSeasonSetup, TheLocalTvDealOfAPlayoffClubGoesByTheRoundItReached)
{
    struct Case
    {
        const char* name;
        bool semifinal, final;
        std::vector<double> draws;
        int expectedMoney;
    };
    // The length draw first (3 years), then the change.
    const Case cases[] = {
        {"semifinalist: 8 + int(0.5 x 8)", true, false, {0.5, 0.5}, 11200},
        {"finalist, bad draw: 5 + int(0.5 x 10)", true, true, {0.5, 0.2, 0.5}, 11000},
        {"finalist, good draw: -(1 + int(0.5 x 5))", true, true, {0.5, 0.8, 0.5}, 9700},
    };
    for (const Case& c : cases)
    {
        for (CTournament* t : g_Tournaments)
            if (t)
                t->m_bRemoved = true;
        CTournament* playoffs = AddPlayoffs(CTournament::RoundOfSixteen);
        // A finalist is entered in both rounds, so these cases also show that the final goes
        // before the semifinal.
        if (c.semifinal)
            playoffs->m_vSemifinals[0] = m_pTeam->m_iId;
        if (c.final)
            playoffs->m_vFinal[0] = m_pTeam->m_iId;
        m_pTeam->m_iLocalTvYears = 1;
        m_pTeam->m_iLocalTvMoney = 10000;
        m_pTeam->m_iBoardValue = 3;
        g_Random.ScriptReals(c.draws);
        m_pTeam->SetupNewSeason(ActingManager());
        EXPECT_EQ(m_pTeam->m_iLocalTvYears, 3) << c.name;
        EXPECT_EQ(m_pTeam->m_iLocalTvMoney, c.expectedMoney) << c.name;
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.name;
        g_Random.ClearScript();
    }
}

// The sign of the offset picks the unit, and both count backwards from the season end: -2 is two
// months, 30 June to 30 April, and 10 is ten days, 30 June to 20 June. A club without a league
// gets an invalid date.
TEST_F(CTeamSeasonSetup, TheOffsetSeasonEndCountsBackInMonthsOrDays)
{
    CRules* rules = m_World.AddRules(m_pLeague);
    m_pLeague->m_dSeasonEnd = QDate(2014, 6, 30);
    rules->m_iSeasonEndOffset = -2;
    EXPECT_EQ(m_pTeam->GetOffsetSeasonEndDate(), QDate(2014, 4, 30));
    rules->m_iSeasonEndOffset = 10;
    EXPECT_EQ(m_pTeam->GetOffsetSeasonEndDate(), QDate(2014, 6, 20));
    m_pTeam->m_iLeagueId = -1;
    EXPECT_FALSE(m_pTeam->GetOffsetSeasonEndDate().isValid());
}

// The result is the points of the club on the line minus the club's own, so it is positive below
// the line and negative above it.
TEST_F(CTeamSeasonSetup, PointsBehindThePlayoffLine)
{
    EXPECT_EQ(m_pTeam->GetPointsBehindPlayoffs(), 0) << "no playoffs";

    // Four clubs of 10, 20, 30 and 40 points; the two best reach the final.
    QList<CTeam*> clubs{m_pTeam};
    for (int i = 0; i < 3; ++i)
        clubs.append(m_World.AddTeam(m_pLeague));
    for (int i = 0; i < clubs.size(); ++i)
        clubs[i]->m_currentSeason.m_iPoints = static_cast<uint16_t>(10 * (i + 1));
    // A final has two places, so the second best club, with 30 points, is the line: 30 - 10 = 20
    // for the last club and 30 - 40 = -10 for the leader.
    CTournament* playoffs = AddPlayoffs(CTournament::RoundFinal);
    playoffs->m_iParticipantsMode = 0;
    EXPECT_EQ(m_pTeam->GetPointsBehindPlayoffs(), 20) << "30 points on the line";
    EXPECT_EQ(clubs[3]->GetPointsBehindPlayoffs(), -10);

    // Sixteen places for four clubs: the last club stands on the line.
    playoffs->SetRounds(CTournament::RoundOfSixteen);
    EXPECT_EQ(m_pTeam->GetPointsBehindPlayoffs(), 0);
    EXPECT_EQ(clubs[3]->GetPointsBehindPlayoffs(), -30);

    // Places shared by two divisions: one each, the division's leader on the line.
    m_pLeague->SetDivisionName(0, QStringLiteral("North"));
    m_pLeague->SetDivisionName(1, QStringLiteral("South"));
    // Clubs alternate between the divisions, 10 and 30 points in the first, 20 and 40 in the
    // second. If the divisions were ignored, the club with 20 points would be 10 behind the line
    // of 30, not 20.
    for (int i = 0; i < clubs.size(); ++i)
        clubs[i]->m_iDivisionId = i % 2;
    playoffs->SetRounds(CTournament::RoundFinal);
    playoffs->m_iParticipantsMode = CTournament::ModeDivisions;
    EXPECT_EQ(m_pTeam->GetPointsBehindPlayoffs(), 20) << "North: 10 and 30 points";
    EXPECT_EQ(clubs[1]->GetPointsBehindPlayoffs(), 20) << "South: 20 and 40 points";
}

TEST_F(CTeamSeasonSetup, TheSeasonsLogo)
{
    QTemporaryDir saves;
    const QStringList folders = g_FolderList;
    // The list must reach the saves index before that entry can be assigned.
    while (g_FolderList.size() <= DMPT_SAVES)
        g_FolderList << QString();
    g_FolderList[DMPT_SAVES] = saves.path();
    StoreInUse store(QStringLiteral("Logo Season"));
    QDir logos(saves.path());
    // The folder carries the name of the store in use plus .lg, so the two names have to stay the
    // same.
    logos.mkpath(QStringLiteral("Logo Season.lg/graphics/logo_teams"));
    logos.cd(QStringLiteral("Logo Season.lg/graphics/logo_teams"));
    m_pTeam->m_sName = QStringLiteral("River City");
    // The width tells the pictures apart after loading: 1 is the plain one, 98 that of 1998 and
    // 101 that of 2001. The lambda returns nothing, as ASSERT_TRUE requires.
    auto picture = [&](const QString& file, int width)
    {
        QImage image(width, 4, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(logos.filePath(file), "PNG"));
    };
    const QString stem = m_pTeam->GetLogoFileName(false);

    picture(stem + ".png", 1);
    EXPECT_TRUE(m_pTeam->LoadLogo()) << "only the plain picture";
    EXPECT_EQ(m_pTeam->GetLogo().width(), 1);
    EXPECT_FALSE(m_pTeam->ReloadSeasonLogo());
    EXPECT_EQ(m_pTeam->GetLogo().width(), 1) << "the logo stays";

    picture(stem + "_1998.png", 98);
    m_Date.World().m_iSeasonYear = 2000;
    EXPECT_TRUE(m_pTeam->LoadLogo());
    EXPECT_EQ(m_pTeam->GetLogo().width(), 98) << "the newest season picture up to 2000";
    picture(stem + "_2001.png", 101);
    // The season year is still 2000 here, so the reload looks one year ahead, to 2001.
    EXPECT_TRUE(m_pTeam->ReloadSeasonLogo()) << "the coming season's";
    EXPECT_EQ(m_pTeam->GetLogo().width(), 101);

    // The folder list is global; later tests need the original back.
    g_FolderList = folders;
}

TEST_F(CTeamSeasonSetup, StatLeadersOfTheClubsSeason)
{
    const int season = CPerson::CurrentSeason();
    // Adds a centre with a single season line, so that each player below differs from the wanted
    // ones in one condition: club, games played or season.
    auto skater = [&](int team, int games, int goals, int lineSeason)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_iPosition = CPlayer::PosCentre;
        CSkaterSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(lineSeason);
        line.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
        line.m_iTeamId = static_cast<uint16_t>(team);
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        line.m_iGoals = static_cast<uint16_t>(goals);
        p->m_lSkaterSeasonLines.push_back(line);
        return p;
    };
    CTeam* other = m_World.AddTeam(m_pLeague);
    CPlayer* fewer = skater(m_pTeam->m_iId, 10, 5, season);
    CPlayer* more = skater(m_pTeam->m_iId, 8, 9, season);
    skater(other->m_iId, 10, 20, season);       // another club's
    skater(m_pTeam->m_iId, 0, 0, season);       // dressed for no game
    skater(m_pTeam->m_iId, 10, 30, season - 1); // last season's

    QList<CPlayer*> list{nullptr}; // emptied first
    // Season 0 stands for the current one, as the player with 30 goals last season stays out. Code
    // 518 sorts by goals, 9 before 5, although the other player was added first and has more
    // games.
    m_pTeam->CollectStatLeaders(list, 518, 0, 0);
    EXPECT_EQ(list, QList<CPlayer*>({more, fewer})) << "by goals";
    m_pTeam->CollectStatLeaders(list, 520, 0, season);
    EXPECT_EQ(list, QList<CPlayer*>({fewer, more})) << "another code keeps the world's order";
    EXPECT_EQ(more->SkaterTotals().m_iGoals, 9) << "his totals for the club";
    m_pTeam->CollectStatLeaders(list, 601, 0, 0);
    EXPECT_TRUE(list.isEmpty()) << "no goalie played";
    m_pTeam->CollectStatLeaders(list, 999, 0, 0);
    EXPECT_TRUE(list.isEmpty());
}
