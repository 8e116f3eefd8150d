// The turn of a league's season: archiving, the new season's set-up, board
// goals, the season's dates and the competitions placed after the season.
#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/news/CLeagueEvent.h"
#include "core/league/CTransaction.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "support/ClubTest.h"
#include "support/ScriptedDraws.h"
#include "support/StoreInUse.h"

namespace
{
// A fully managed league of four clubs on its season end day, 30 June 2014,
// with a calendar of its own.
class CLeagueSeason : public ::testing::Test
{
protected:
    // The members below are built before this runs, so the league, the date and the event store
    // already exist here. Every test starts from the same state: today equals the season's end,
    // and the four clubs carry no names, results or staff set by the fixture. A test that needs
    // another kind of league switches the flag off itself.
    void SetUp() override
    {
        m_pLeague->SetName(QStringLiteral("Test League"));
        m_pLeague->m_bFullyManaged = true;
        m_pLeague->m_dSeasonEnd = QDate(2014, 6, 30);
        // A weak league: its clubs hire no assistant coaches at the set-up.
        m_pLeague->SetLeagueValue(0.4);
        // The index in m_Clubs is how the tests tell the clubs apart. It is also the order in
        // which the clubs joined the league, which the board goals' test relies on.
        for (int i = 0; i < 4; ++i)
            m_Clubs.append(m_World.AddTeam(m_pLeague));
    }
    // g_Random is global and outlives the fixture. Draws left in a script by a failed test would
    // otherwise be handed to the next one.
    void TearDown() override { g_Random.ClearScript(); }
    // Looks only at events stored under the fixture's league. An event kept under another league
    // has to be asked for at the store with that league's id. The result is null when the league
    // has no event of the type, so tests check it before reading an event that the call had to
    // create.
    CLeagueEvent* LastEvent(int type) { return m_Store.Store().FindLastEvent(type, m_pLeague->m_iId); }
    // Dated games of the league, unplayed.
    void Schedule(const QList<QDate>& dates)
    {
        // Replaces the calendar instead of adding to it, so a second call in the same test leaves
        // only the new dates to be found as the last game.
        m_pLeague->m_vSchedule.clear();
        for (const QDate& date : dates)
        {
            CGame game;
            game.m_dDate = date;
            // Clubs 0 and 1 play every game, because only the dates matter to the tests that use
            // this helper. The dates may come in any order and are stored as given.
            game.m_iHomeTeam = m_Clubs[0]->m_iId;
            game.m_iAwayTeam = m_Clubs[1]->m_iId;
            m_pLeague->m_vSchedule.append(game);
        }
    }

    // The order of these members matters: C++ initialises them as declared, and m_pLeague is made
    // by m_World, which must therefore stand above it. Destruction runs the other way, so the
    // world goes last.
    TestWorld m_World;
    GameDate m_Date{QDate(2014, 6, 30)};
    StoreInUse m_Store{QStringLiteral("Season")};
    CLeague* m_pLeague = m_World.AddLeague();
    QList<CTeam*> m_Clubs;
};
} // namespace

TEST_F(CLeagueSeason, ArchivingWritesTheStructureRowAndEveryClubsSeason)
{
    // Conference slots 0 and 2 are filled and slot 1 is left out, while the only division sits in
    // slot 1. The gaps make the difference visible between a slot number, a column of the archived
    // row and an entry of the name table.
    m_pLeague->SetConferenceName(0, QStringLiteral("East"));
    m_pLeague->SetConferenceName(2, QStringLiteral("West"));
    m_pLeague->SetDivisionName(1, QStringLiteral("Atlantic"));
    m_Clubs[0]->m_iConferenceId = 2;
    m_Clubs[0]->m_iDivisionId = 1;
    m_Clubs[0]->m_currentSeason.m_iRegulationWins = 30;
    m_Clubs[0]->m_currentSeason.m_iPoints = 70;
    m_Clubs[0]->m_currentSeason.m_iStandingPosition = 3;
    m_Clubs[0]->m_currentSeason.m_iCount[0] = 210; // goals for
    m_Clubs[0]->m_currentSeason.m_iCount[12] = 5;  // an engine counter, not archived
    m_Clubs[0]->m_sSeasonAbbreviation = QStringLiteral("TST");
    m_Clubs[0]->m_vCompetitionRecords.append(CStandingRecord());
    // Clubs 1 and 2 stay active with nothing recorded, so the test also covers a club without
    // results: club 1 still gets its entry below, and only the inactive club is passed over.
    m_Clubs[3]->m_bActive = false;

    m_pLeague->ArchiveSeason();

    ASSERT_EQ(m_pLeague->m_iArchivedSeasons, 1);
    const QVector<uint16_t>& row = m_pLeague->m_viStructureHistory;
    ASSERT_EQ(row.size(), CLeague::kStructureColumns);
    EXPECT_EQ(row[0], 2013) << "the season year";
    EXPECT_EQ(row[1], 0) << "East";
    // The row holds entry numbers of the name table, not slots. West sits in slot 2 but is the
    // second name entered, so its number is 1. The table keeps two strings an entry, which is why
    // entry 1 begins at string 2 in the list compared below.
    EXPECT_EQ(row[2], 1) << "West, the next filled slot";
    for (int c = 3; c <= 8; ++c)
        EXPECT_EQ(row[c], 9999) << c;
    // Divisions keep their slot's column, unlike the conferences, which close up: slot 0 is column
    // 9 and stays at 9999, and slot 1 is column 10. A reader of the row must not treat the two
    // groups alike.
    EXPECT_EQ(row[9], 9999) << "division slot 0 is empty";
    EXPECT_EQ(row[10], 0) << "Atlantic";
    EXPECT_EQ(row[41], 0) << "the league's name, first in the name history";
    EXPECT_EQ(m_pLeague->m_lConferenceNameTable,
              QStringList({QStringLiteral("East"), QString(), QStringLiteral("West"), QString()}));
    EXPECT_EQ(m_pLeague->m_iConferenceNameEntries, 2);

    ASSERT_EQ(m_Clubs[0]->m_vHistory.size(), 1);
    const CTeamHistoryEntry& e = m_Clubs[0]->m_vHistory.first();
    EXPECT_EQ(e.m_iSeason, 2013);
    EXPECT_EQ(e.m_iLeagueId, m_pLeague->m_iId);
    EXPECT_EQ(e.m_iConferenceId, 1) << "West in the name table";
    // The club's own division number 1 is a slot. The history stores the name table's entry
    // instead, and Atlantic is the first division name entered, so 1 becomes 0. This keeps an old
    // season readable after a slot has been given another name.
    EXPECT_EQ(e.m_iDivisionId, 0);
    EXPECT_EQ(e.m_iRegulationWins, 30);
    EXPECT_EQ(e.m_iPoints, 70);
    EXPECT_EQ(e.m_iReserved2, 3) << "the final standing the history pages show as FINISH";
    EXPECT_EQ(e.m_Record.m_iCount[0], 210);
    EXPECT_EQ(e.m_Record.m_iCount[12], 0);
    EXPECT_EQ(e.m_sAbbreviation, QStringLiteral("TST"));
    EXPECT_EQ(m_Clubs[0]->m_currentSeason.m_iPoints, 0) << "the new season starts at zero";
    EXPECT_TRUE(m_Clubs[0]->m_vCompetitionRecords.isEmpty());
    EXPECT_EQ(m_Clubs[1]->m_vHistory.size(), 1);
    EXPECT_TRUE(m_Clubs[3]->m_vHistory.isEmpty()) << "an inactive club";
}

// The league history shows a club's archived season as the standings showed it
// on the last day: every kind of win in W, regulation losses in L, the losses
// after overtime or the shootout in OT, and the columns add up to GP (the
// world audit's rule "history.standings" holds the played seasons to it).
TEST_F(CLeagueSeason, TheArchivedSeasonReadsAsTheStandingsRead)
{
    // The first eight numbers are what is put into the club's record, points included; the last
    // three are the columns a reader should see. Wins are the sum of all three kinds and overtime
    // the sum of both late losses.
    struct Case
    {
        const char* name;
        uint16_t regulationWins, regulationLosses, overtimeWins, overtimeLosses, shootoutWins,
            shootoutLosses, ties, points;
        int wins, losses, overtime;
    };
    // Every row adds up to 82 games. The poor season has 11 + 6 + 4 = 21 wins, 57 losses and 3 + 1
    // = 4 in overtime, so 21 x 2 + 4 = 46 points. With ties it is 30 + 2 = 32 wins, and 32 x 2 + 3
    // + 17 = 84 points.
    const Case cases[] = {
        {"a poor season", 11, 57, 6, 3, 4, 1, 0, 46, 21, 57, 4},
        {"the best club", 50, 12, 6, 5, 4, 5, 0, 130, 60, 12, 10},
        {"regulation only", 40, 42, 0, 0, 0, 0, 0, 80, 40, 42, 0},
        {"with ties", 30, 30, 2, 3, 0, 0, 17, 84, 32, 30, 3},
    };
    for (int i = 0; i < 4; ++i)
    {
        const Case& c = cases[i];
        CStandingRecord& r = m_Clubs[i]->m_currentSeason;
        r.m_iRegulationWins = c.regulationWins;
        r.m_iRegulationLosses = c.regulationLosses;
        r.m_iOvertimeWins = c.overtimeWins;
        r.m_iOvertimeLosses = c.overtimeLosses;
        r.m_iShootoutWins = c.shootoutWins;
        r.m_iShootoutLosses = c.shootoutLosses;
        r.m_iTies = c.ties;
        r.m_iPoints = c.points;
    }
    // The lines have to be taken before archiving, since that sets the current season back to
    // zero. Read afterwards, they would compare the history with an empty record.
    QList<StandingsLine> standings;
    for (const CTeam* club : m_Clubs)
        standings.append(club->m_currentSeason.GetStandingsLine());

    m_pLeague->ArchiveSeason();
    for (int i = 0; i < 4; ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(m_Clubs[i]->m_vHistory.size(), 1);
        const StandingsLine row = m_Clubs[i]->m_vHistory.first().GetStandingsLine();
        // The archived line is held against two things: the line the standings gave, and the
        // literal numbers of the case. The first alone would still pass if both readings shared
        // the same mistake.
        const StandingsLine& table = standings.at(i);
        EXPECT_EQ(row.games, table.games);
        EXPECT_EQ(row.wins, table.wins);
        EXPECT_EQ(row.losses, table.losses);
        EXPECT_EQ(row.overtimeLosses, table.overtimeLosses);
        EXPECT_EQ(row.points, table.points);
        EXPECT_EQ(row.wins, c.wins);
        EXPECT_EQ(row.losses, c.losses);
        EXPECT_EQ(row.overtimeLosses, c.overtime);
        // Ties have no place in the three columns and must be added separately. In the last case
        // 32 + 30 + 3 gives only 65, and the 17 ties bring it to 82.
        EXPECT_EQ(row.wins + row.losses + row.overtimeLosses + row.ties, row.games);
        EXPECT_EQ(row.games, c.regulationWins + c.regulationLosses + c.overtimeWins + c.overtimeLosses +
                                 c.shootoutWins + c.shootoutLosses + c.ties);
    }
}

TEST_F(CLeagueSeason, ArchivingIsDoneOnceAndKnownNamesAddNoEntries)
{
    m_pLeague->SetConferenceName(0, QStringLiteral("East"));
    m_pLeague->ArchiveSeason();
    // The second call falls in the same season and must change nothing: neither the count of
    // seasons, nor the row, nor the clubs' histories may grow. Callers can therefore ask for the
    // archive again without doubling a season.
    m_pLeague->ArchiveSeason();
    EXPECT_EQ(m_pLeague->m_iArchivedSeasons, 1);
    EXPECT_EQ(m_pLeague->m_viStructureHistory.size(), CLeague::kStructureColumns);
    EXPECT_EQ(m_Clubs[0]->m_vHistory.size(), 1);

    // The next season with the same names: a new row, no new table entries.
    m_Date.SetToday(QDate(2015, 6, 30));
    // The season year is a value of its own in the world and is set here beside the date. It has
    // to move on for the league to count this as another season and add a second row.
    m_Date.World().m_iSeasonYear = 2014;
    m_pLeague->ArchiveSeason();
    EXPECT_EQ(m_pLeague->m_iArchivedSeasons, 2);
    EXPECT_EQ(m_pLeague->m_iConferenceNameEntries, 1);
    EXPECT_EQ(m_pLeague->m_lNameHistory.size(), 1);
    EXPECT_EQ(m_Clubs[0]->m_vHistory.size(), 2);
    EXPECT_EQ(m_Clubs[0]->m_vHistory.last().m_iConferenceId, 0);
}

// A long career adds an entry a season to every club's history: the list
// keeps no room beyond its entries, nor the season's competition games.
TEST_F(CLeagueSeason, ArchivingKeepsNoRoomInTheClubsLists)
{
    CTeam& club = *m_Clubs[0];
    // Puts 23 seasons in place, 1990 to 2012, so that the season archived below is the 24th entry.
    for (int year = 1990; year < 2013; ++year)
    {
        CTeamHistoryEntry old(club.m_iId);
        old.m_iSeason = year;
        club.m_vHistory.append(old);
    }
    // Starts the list with no spare room, which forces the append inside the archiving to grow the
    // buffer. A growing list normally reserves more than it needs, and that surplus is what the
    // capacity check below would reveal.
    club.m_vHistory.squeeze();
    club.m_vCompetitionRecords.resize(40);
    m_pLeague->ArchiveSeason();
    ASSERT_EQ(club.m_vHistory.size(), 24);
    EXPECT_EQ(club.m_vHistory.capacity(), club.m_vHistory.size());
    EXPECT_EQ(club.m_vHistory.last().m_iSeason, 2013);
    EXPECT_TRUE(club.m_vCompetitionRecords.isEmpty());
    // An empty list is not enough here: clear() on a Qt list keeps the buffer, so room for 40
    // records would stay with each club. Capacity 0 shows that the memory itself was given back.
    EXPECT_EQ(club.m_vCompetitionRecords.capacity(), 0);
}

TEST_F(CLeagueSeason, AHistoricalWorldArchivesTheClubsButNoStructure)
{
    // World kind 2 is the historical world. The league's own part of the archive, its row and its
    // count of seasons, is left out there, while the part that writes the clubs' entries runs as
    // usual.
    m_Date.World().m_iWorldKind = 2;
    m_pLeague->ArchiveSeason();
    EXPECT_EQ(m_pLeague->m_iArchivedSeasons, 0);
    EXPECT_TRUE(m_pLeague->m_viStructureHistory.isEmpty());
    for (const CTeam* club : m_Clubs)
        EXPECT_EQ(club->m_vHistory.size(), 1);
}

TEST_F(CLeagueSeason, ThePlayoffWinnerIsArchivedAsChampion)
{
    CTournament* playoffs = m_World.AddTournament();
    playoffs->m_iLeagueId = m_pLeague->m_iId;
    playoffs->m_lParticipants = {m_Clubs[0]->m_iId, m_Clubs[1]->m_iId};
    // Each side of the final has a club and its number of wins. Club 1 has 4 and club 0 has 2, and
    // 4 wins decide a best of seven, so club 1 is the champion. Club 0 counts as a playoff club
    // without the title, and club 2, not among the participants, as neither.
    playoffs->SetFinalSlot(0, 0, m_Clubs[1]->m_iId);
    playoffs->SetFinalSlot(0, 1, 4);
    playoffs->SetFinalSlot(1, 0, m_Clubs[0]->m_iId);
    playoffs->SetFinalSlot(1, 1, 2);
    playoffs->m_aiSeriesLength[3] = CTournament::SeriesBestOfSeven;
    m_pLeague->ArchiveSeason();
    EXPECT_TRUE(m_Clubs[0]->m_vHistory.first().m_bMadePlayoffs);
    EXPECT_FALSE(m_Clubs[0]->m_vHistory.first().m_bChampion);
    EXPECT_TRUE(m_Clubs[1]->m_vHistory.first().m_bChampion);
    EXPECT_FALSE(m_Clubs[2]->m_vHistory.first().m_bMadePlayoffs);
}

TEST_F(CLeagueSeason, TheLockoutCapRisesOnlyForTheNhlOf2013)
{
    struct Case
    {
        const char* name;
        const char* abbreviation;
        int season;
        int cap;
        int expected;
    };
    // The rise needs three exact matches at once: the abbreviation, the season year and the old
    // cap. Each case after the first breaks just one of them, down to a cap that is off by 1, and
    // the cap must then come out unchanged.
    const Case cases[] = {
        {"the 2013 cap", "NHL", 2013, 64300000, 69000000},
        {"a year later", "NHL", 2014, 64300000, 64300000},
        {"another cap", "NHL", 2013, 64300001, 64300001},
        {"letter case counts", "nhl", 2013, 64300000, 64300000},
    };
    CRules* rules = m_World.AddRules(m_pLeague);
    m_pLeague->m_bFullyManaged = false;
    for (const Case& c : cases)
    {
        m_pLeague->SetAbbreviation(QString::fromLatin1(c.abbreviation));
        m_Date.World().m_iSeasonYear = c.season;
        // The cap is set anew for every case, because the first one leaves 69000000 behind and the
        // next would no longer start from the value it is meant to test.
        rules->SetSalaryCap(c.cap);
        m_pLeague->StartNewSeason(ActingManager());
        EXPECT_EQ(rules->GetSalaryCap(), c.expected) << c.name;
    }
}

TEST_F(CLeagueSeason, TheNationalTvDealRunsDownOrIsRenewed)
{
    // The draws scripted further down are all meant for the renewal. In a fully managed league the
    // same call also draws a board goal for each club.
    m_pLeague->m_bFullyManaged = false;
    m_pLeague->m_iNationalTvYears = 3;
    m_pLeague->m_iNationalTvMoney = 1000000;
    m_pLeague->StartNewSeason(ActingManager());
    EXPECT_EQ(m_pLeague->m_iNationalTvYears, 2);
    EXPECT_EQ(m_pLeague->m_iNationalTvMoney, 1000000);

    // One year left is the point where a deal is renewed, not where it drops to 0. Without money
    // there is nothing to renew, so the year stays at 1, and the next call starts from that same
    // last year with money added.
    m_pLeague->m_iNationalTvYears = 1;
    m_pLeague->m_iNationalTvMoney = 0;
    m_pLeague->StartNewSeason(ActingManager());
    EXPECT_EQ(m_pLeague->m_iNationalTvYears, 1) << "no money, no deal";

    // Renewed: 0.5 gives 3 years, 0.2 gives 4 percent, 0.4 takes them off.
    m_pLeague->m_iNationalTvMoney = 1000000;
    // The order of the draws is part of what is tested: length, then percentage, then direction.
    // Here 4 percent of 1000000 is 40000, and taking it off leaves 960000. Swapping two draws in
    // the code would change the result.
    g_Random.ScriptReals({0.5, 0.2, 0.4});
    m_pLeague->StartNewSeason(ActingManager());
    EXPECT_EQ(m_pLeague->m_iNationalTvYears, 3);
    EXPECT_EQ(m_pLeague->m_iNationalTvMoney, 960000);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

// A manager's own log of his clubs' moves is cleared with the league's at the
// new season, so that it does not grow for the whole of a long career; the
// moves of a club of his in another league stay until that league's turn.
TEST_F(CLeagueSeason, TheManagersCopiesOfTheMovesGoWithTheLeaguesLog)
{
    // The manager is tied to his clubs from the club's side: each one needs the human flag and his
    // id. The farm club in the other league gets the same two, so he runs clubs in two leagues at
    // once.
    CPersonnel* manager = m_World.AddActiveManager(m_Clubs[0]);
    m_Clubs[0]->m_bHumanManaged = true;
    m_Clubs[0]->m_iGeneralManagerId = manager->m_iId;
    CLeague* other = m_World.AddLeague();
    CTeam* farm = m_World.AddTeam(other);
    farm->m_bHumanManaged = true;
    farm->m_iGeneralManagerId = manager->m_iId;
    m_pLeague->AddTransaction(17, m_Clubs[0]->m_iId, 7, m_Clubs[1]->m_iId, QStringLiteral("Released"));
    m_pLeague->AddTransaction(18, m_Clubs[1]->m_iId, 11, m_Clubs[0]->m_iId, QStringLiteral("Signing"));
    other->AddTransaction(19, farm->m_iId, 7, -1, QStringLiteral("Released"));
    // The league's moves reach his log whichever side his club is on: it is the first club in one
    // and the second in the other. The farm club's move has no second club, given as -1, and is
    // the third.
    ASSERT_EQ(manager->m_lTransactions.size(), 3);

    m_pLeague->StartNewSeason(ActingManager());
    EXPECT_TRUE(m_pLeague->m_vTransactions.isEmpty());
    ASSERT_EQ(manager->m_lTransactions.size(), 1);
    EXPECT_EQ(manager->m_lTransactions.first()->m_iPlayerId, 19);
    other->StartNewSeason(ActingManager());
    EXPECT_TRUE(manager->m_lTransactions.isEmpty());
}

TEST_F(CLeagueSeason, ComputerClubsLeaveTheTradingBlock)
{
    CPersonnel* manager = m_World.AddActiveManager(m_Clubs[0]);
    m_Clubs[0]->m_iGeneralManagerId = manager->m_iId;
    m_Clubs[0]->m_bHumanManaged = true;
    // Three players cover the three outcomes: one of a human's club, whose fate hangs on the
    // manager's setting, one of a computer club, who goes in either case, and one whom the test
    // gives no club, who stays in either case. Those who stay keep their order.
    CPlayer* human = m_World.AddPlayer();
    human->SetFranchiseTeamId(m_Clubs[0]->m_iId);
    CPlayer* computer = m_World.AddPlayer();
    computer->SetFranchiseTeamId(m_Clubs[1]->m_iId);
    CPlayer* free = m_World.AddPlayer();
    m_pLeague->m_lTradingBlock = {human, computer, free};

    manager->m_bKeepTradingBlock = true;
    m_pLeague->CleanTradingBlock();
    EXPECT_EQ(m_pLeague->m_lTradingBlock, QList<CPlayer*>({human, free}));
    manager->m_bKeepTradingBlock = false;
    m_pLeague->CleanTradingBlock();
    EXPECT_EQ(m_pLeague->m_lTradingBlock, QList<CPlayer*>({free}));
}

TEST_F(CLeagueSeason, BoardGoalsFollowThePlaceAndTheOwnersPatience)
{
    // 30 clubs of equal strength keep their list order; 16 reach the playoffs.
    for (int i = 0; i < 26; ++i)
        m_Clubs.append(m_World.AddTeam(m_pLeague));
    CRules* rules = m_World.AddRules(m_pLeague);
    rules->m_iPlayoffs = 0;
    CTournament* playoffs = m_World.AddTournament();
    playoffs->m_iLeagueId = m_pLeague->m_iId;
    playoffs->SetRounds(CTournament::RoundOfSixteen);
    struct Case
    {
        const char* name;
        int club;     // 0-based place
        int patience; // -1 no owner
        double draw;  // o = patience + int(draw x 7 - 3)
        int goal;
    };
    // The offset is cut toward zero, so draws of 0.4 and 0.5 both give 0: 0.4 x 7 - 3 = -0.2 and
    // 0.5 x 7 - 3 = 0.5. Patience alone then parts the first two cases, with 5 giving goal 0 and 6
    // giving goal 1. For the last club e = 30 - 16 = 14.
    const Case cases[] = {
        {"fifth, impatient owner", 4, 5, 0.4, 0}, // o = 5 - 0 = 5
        {"fifth, patient owner", 4, 6, 0.5, 1},   // o = 6
        {"fifth, no owner", 4, -1, 0.0, 1},
        {"tenth, well inside", 9, 3, 0.5, 0},          // e = 10 - 16 < -1, o = 3
        {"tenth, patient", 9, 12, 0.5, 2},             // o = 12
        {"eighteenth, near the line", 17, 20, 0.5, 3}, // e = 2 < 4, o = 20, e not below 2
        {"last, no owner", 29, -1, 0.5, 4},
        {"last, impatient owner", 29, 2, 0.5, 3},
    };
    for (const Case& c : cases)
    {
        // Takes the owner of the case before off his club. The fifth place is used three times
        // running, and the case without an owner would otherwise still find one.
        for (CTeam* club : m_Clubs)
            club->m_vStaffIds.clear();
        if (c.patience >= 0)
        {
            CPersonnel* owner = m_World.AddStaff(CPersonnel::RoleOwner, m_Clubs[c.club]->m_iId);
            owner->m_iPatience = static_cast<uint16_t>(c.patience);
        }
        // One draw for each of the 30 clubs in list order, so the club's index is also the index
        // of its draw. The check that none is left shows that clubs without an owner use up a draw
        // too; skipping it for them would shift every later club's draw.
        std::vector<double> draws(30, 0.5);
        draws[c.club] = c.draw;
        g_Random.ScriptReals(draws);
        m_pLeague->SetBoardGoals();
        EXPECT_EQ(m_Clubs[c.club]->m_iBoardGoal, c.goal) << c.name;
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.name;
    }
}

TEST_F(CLeagueSeason, TheSeasonsDatesFollowTheNewSchedule)
{
    // Six games a club from 8 October, made by the generator.
    CRules* rules = m_World.AddRules(m_pLeague);
    rules->SetRegularSeasonGames(6);
    rules->SetFreeAgency(true);
    m_pLeague->m_dScheduleStart = QDate(2013, 10, 8);
    m_pLeague->m_dSeasonEnd = QDate(2012, 2, 29);
    m_Store.Store().AddEvent(QDate(2014, 2, 28), CLeagueEvent::TypeTradingDeadline, m_pLeague->m_iId);
    m_Store.Store().AddEvent(QDate(2013, 9, 20), CLeagueEvent::TypeRegularSeasonStart, m_pLeague->m_iId);
    // The draft is held by the global g_Drafts, whose append gives back the id it is to carry. It
    // starts as finished, so that its reopening for the new season can be seen.
    CDraft* draft = new CDraft();
    draft->m_iId = g_Drafts.append(draft);
    draft->m_bFinished = true;
    m_pLeague->m_dBackgroundMatchdays = 4.5;
    // A fixed seed makes the generated calendar the same on every run. The checks still take the
    // first game's date from the schedule instead of naming a day, and ask only that it is not
    // before 8 October 2014.
    g_Random.InitGenrand(2014);

    m_pLeague->SetupSeasonSchedule();

    // Four clubs with six games each make 24 places, and a game fills two, hence 12.
    ASSERT_EQ(m_pLeague->m_vSchedule.size(), 12);
    const QDate first = m_pLeague->m_vSchedule.first().m_dDate;
    EXPECT_GE(first, QDate(2014, 10, 8));
    ASSERT_NE(LastEvent(CLeagueEvent::TypeRegularSeasonStart), nullptr);
    EXPECT_EQ(LastEvent(CLeagueEvent::TypeRegularSeasonStart)->m_Date, first) << "moved";
    ASSERT_NE(LastEvent(CLeagueEvent::TypePreseasonStart), nullptr);
    EXPECT_EQ(LastEvent(CLeagueEvent::TypePreseasonStart)->m_Date, first.addDays(-14)) << "added";
    EXPECT_EQ(LastEvent(CLeagueEvent::TypePreseasonStart)->m_sText, QStringLiteral("Preseason Start"));
    EXPECT_EQ(rules->GetPreseasonDate(), first.addDays(-12));
    EXPECT_EQ(m_pLeague->m_dSeasonEnd, QDate(2015, 2, 28)) << "29 February has no twin in 2015";
    // The two offer sheet dates lie 14 and 7 days before 28 February 2015, the day on which both
    // the season's end and the trading deadline fall in this test.
    EXPECT_EQ(rules->m_dOfferSheetsDate, QDate(2015, 2, 14));
    EXPECT_EQ(rules->m_dOfferSheetsDate2, QDate(2015, 2, 21));
    EXPECT_EQ(LastEvent(CLeagueEvent::TypeTradingDeadline)->m_Date, QDate(2015, 2, 28));
    EXPECT_FALSE(draft->m_bFinished);
    EXPECT_EQ(m_pLeague->m_dBackgroundMatchdays, 0);
}

TEST_F(CLeagueSeason, CompetitionsStartAfterTheLastGame)
{
    // The last game is the middle entry, so the latest date has to be searched for and the list's
    // end not trusted. 10 April plus 3 days gives the start on 13 April.
    Schedule({QDate(2015, 3, 1), QDate(2015, 4, 10), QDate(2015, 2, 1)});
    CTournament* playoffs = m_World.AddTournament();
    playoffs->m_iLeagueId = m_pLeague->m_iId;
    m_Store.Store().AddEvent(QDate(2014, 4, 1), CLeagueEvent::TypePlayoffsStart, m_pLeague->m_iId);

    m_pLeague->ScheduleCompetitionEvents();
    EXPECT_EQ(playoffs->m_dStartDate, QDate(2015, 4, 13));
    EXPECT_EQ(LastEvent(CLeagueEvent::TypePlayoffsStart)->m_Date, QDate(2015, 4, 13));
    EXPECT_EQ(LastEvent(CLeagueEvent::TypePrePlayoffsStart), nullptr) << "no event is made";

    // With a pre-playoffs stage the playoffs wait for it.
    CTournament* pre = m_World.AddTournament();
    pre->m_iLeagueId = m_pLeague->m_iId;
    pre->m_bPrePlayoffs = true;
    CTournament* relegation = m_World.AddTournament();
    relegation->m_iLeagueId = m_pLeague->m_iId;
    relegation->m_iKind = CTournament::KindRelegation;
    relegation->m_dStartDate = QDate(2015, 5, 1);
    m_pLeague->ScheduleCompetitionEvents();
    EXPECT_EQ(pre->m_dStartDate, QDate(2015, 4, 13));
    EXPECT_EQ(playoffs->m_dStartDate, QDate(2015, 4, 24));
    EXPECT_EQ(relegation->m_dStartDate, QDate(2015, 4, 13)) << "without a promotion league, after the season";

    // A league not played game by game places nothing.
    m_pLeague->m_bFullyManaged = false;
    // A game on 1 May would put the start on 4 May if the league were still placed. The unchanged
    // 24 April shows that the call left the old dates alone.
    Schedule({QDate(2015, 5, 1)});
    m_pLeague->ScheduleCompetitionEvents();
    EXPECT_EQ(playoffs->m_dStartDate, QDate(2015, 4, 24));
}

// Event 19 is the relegation's start on every calendar (the league editor's,
// the play menu's, the new world's), 20 the same start on the promotion
// league's, 21 the pre-relegation's and 22 an interleague tournament's.
TEST_F(CLeagueSeason, TheRelegationWaitsForThePromotionLeaguesPlayoffsAndItsPreRelegation)
{
    Schedule({QDate(2015, 4, 10)});
    CLeague* lower = m_World.AddLeague();
    lower->m_bFullyManaged = true;
    CTeam* lowerClub = m_World.AddTeam(lower);
    // The lower league ends ten days after the upper one, so its playoffs start on 23 April and
    // not on the 13th. The relegation therefore hangs on the other league's calendar, and its
    // start differs clearly from the one its own league would give.
    CGame lowerGame;
    lowerGame.m_dDate = QDate(2015, 4, 20);
    lowerGame.m_iHomeTeam = lowerClub->m_iId;
    lowerGame.m_iAwayTeam = m_World.AddTeam(lower)->m_iId;
    lower->m_vSchedule.append(lowerGame);
    CTournament* lowerPlayoffs = m_World.AddTournament();
    lowerPlayoffs->m_iLeagueId = lower->m_iId;

    CTournament* relegation = m_World.AddTournament();
    relegation->m_iLeagueId = m_pLeague->m_iId;
    relegation->m_iKind = CTournament::KindRelegation;
    relegation->m_iOtherLeagueId = lower->m_iId;
    CTournament* cup = m_World.AddTournament();
    cup->m_iKind = CTournament::KindInterleague;
    cup->m_iLeagueId = m_pLeague->m_iId;
    cup->m_dStartDate = QDate(2015, 1, 3);
    DATABASE& store = m_Store.Store();
    store.AddEvent(QDate(2014, 4, 1), CLeagueEvent::TypeRelegationStart, m_pLeague->m_iId);
    store.AddEvent(QDate(2014, 4, 1), CLeagueEvent::TypeRelegationUpStart, lower->m_iId);
    store.AddEvent(QDate(2014, 4, 1), CLeagueEvent::TypePreRelegationStart, m_pLeague->m_iId);
    store.AddEvent(QDate(2015, 1, 3), CLeagueEvent::TypeInterleagueStart, m_pLeague->m_iId);

    m_pLeague->ScheduleCompetitionEvents();
    // The lower playoffs start three days after the last game there, on 23 April, and the
    // relegation three days after their full length. The length is asked from the tournament, so
    // the check follows any change in how it is worked out.
    const QDate afterLowerPlayoffs = QDate(2015, 4, 23).addDays(lowerPlayoffs->GetLengthInDays() + 3);
    EXPECT_EQ(relegation->m_dStartDate, afterLowerPlayoffs);
    EXPECT_EQ(LastEvent(CLeagueEvent::TypeRelegationStart)->m_Date, afterLowerPlayoffs);
    EXPECT_EQ(store.FindLastEvent(CLeagueEvent::TypeRelegationUpStart, lower->m_iId)->m_Date, afterLowerPlayoffs);
    EXPECT_EQ(cup->m_dStartDate, QDate(2015, 1, 3)) << "a tournament keeps its own date";
    EXPECT_EQ(LastEvent(CLeagueEvent::TypeInterleagueStart)->m_Date, QDate(2015, 1, 3));

    // A pre-relegation of the lower league plays first; a long one holds the
    // relegation back until it is over.
    CTournament* stage = m_World.AddTournament();
    // The stage belongs to the lower league, yet its start is stored as an event of the upper
    // league, which is checked below. The relegation finds it through m_iFeederId.
    stage->m_iLeagueId = lower->m_iId;
    stage->m_iKind = CTournament::KindRelegation;
    stage->m_bQualifyingStage = true;
    stage->m_iStartRound = CTournament::RoundOfSixteen;
    relegation->m_iFeederId = stage->m_iId;
    m_pLeague->ScheduleCompetitionEvents();
    EXPECT_EQ(stage->m_dStartDate, QDate(2015, 4, 23));
    EXPECT_EQ(LastEvent(CLeagueEvent::TypePreRelegationStart)->m_Date, QDate(2015, 4, 23));
    // The stage and the lower playoffs both begin on 23 April and run side by side, so the
    // relegation takes the later of the two ends. The playoffs' end includes the three days'
    // pause, while the stage's does not.
    const QDate later = std::max(afterLowerPlayoffs, QDate(2015, 4, 23).addDays(stage->GetLengthInDays()));
    EXPECT_EQ(relegation->m_dStartDate, later);

    // The lower league's own walk leaves the stage to the relegation.
    lower->ScheduleCompetitionEvents();
    EXPECT_EQ(stage->m_dStartDate, QDate(2015, 4, 23));
}

TEST_F(CLeagueSeason, AHistoricalWorldChainsThePrePlayoffsBeforeThePlayoffs)
{
    m_Date.World().m_iWorldKind = 2;
    Schedule({QDate(2015, 4, 10)});
    CTournament* pre = m_World.AddTournament();
    pre->m_iLeagueId = m_pLeague->m_iId;
    pre->m_bPrePlayoffs = true;
    pre->m_sName = QStringLiteral("Play-In");
    CTournament* playoffs = m_World.AddTournament();
    playoffs->m_iLeagueId = m_pLeague->m_iId;
    // The playoffs name their pre-playoffs by id here, and follow them without a pause: their
    // start is the stage's start plus its length. Unlike in the test with the ordinary world, the
    // pre-playoffs event is created although none was stored, and takes the tournament's name as
    // its text.
    playoffs->m_iPrePlayoffsId = pre->m_iId;
    m_pLeague->ScheduleCompetitionEvents();
    EXPECT_EQ(pre->m_dStartDate, QDate(2015, 4, 13));
    EXPECT_EQ(playoffs->m_dStartDate, QDate(2015, 4, 13).addDays(pre->GetLengthInDays()));
    ASSERT_NE(LastEvent(CLeagueEvent::TypePrePlayoffsStart), nullptr);
    EXPECT_EQ(LastEvent(CLeagueEvent::TypePrePlayoffsStart)->m_sText, QStringLiteral("Play-In"));
}

TEST_F(CLeagueSeason, ManagersContractsRunDownAndRunOutIntoAnExtension)
{
    CPersonnel* longer = m_World.AddStaff(CPersonnel::RoleGeneralManager, m_Clubs[0]->m_iId);
    longer->m_iContractYears = 2;
    CPersonnel* lastYear = m_World.AddStaff(CPersonnel::RoleManagerCoach, m_Clubs[1]->m_iId);
    lastYear->m_iContractYears = 1;
    CPersonnel* coach = m_World.AddStaff(CPersonnel::RoleHeadCoach, m_Clubs[2]->m_iId);
    coach->m_iContractYears = 1;
    // The extension's draw (0.9: 3 years), then one board-goal draw a club.
    g_Random.ScriptReals({0.9, 0.5, 0.5, 0.5, 0.5});
    m_pLeague->StartNewSeason(ActingManager());
    EXPECT_EQ(longer->m_iContractYears, 1);
    EXPECT_EQ(lastYear->m_iContractYears, 3);
    EXPECT_EQ(coach->m_iContractYears, 1) << "a head coach's contract runs on";
    EXPECT_EQ(m_pLeague->GetSeasonPhase(), 2);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);

    // A historical world keeps its managers' contracts.
    m_Date.World().m_iWorldKind = 2;
    // The manager with two years is now in his last one and would take an extension draw in an
    // ordinary world. Four draws for four clubs, all used, and a contract still at 1 show that he
    // is passed over.
    g_Random.ScriptReals({0.5, 0.5, 0.5, 0.5});
    m_pLeague->StartNewSeason(ActingManager());
    EXPECT_EQ(longer->m_iContractYears, 1);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}
