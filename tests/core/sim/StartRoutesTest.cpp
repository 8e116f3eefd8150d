// Every way to start a game, as the start dialogs take it: the world is made
// from the shipped sets through the same calls, the player's manager takes a
// club, the game is finished and two weeks are played headless. Each route
// must end in a season that plays: full rosters by position, complete lines,
// games in every playable league, payrolls and budgets that add up and the
// date the start promised.
#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPersonnelHooks.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/FictionalLeague.h"
#include "core/sim/HistoricalGame.h"
#include "core/sim/NewGameFinish.h"
#include "core/sim/NewGameFolder.h"
#include "core/sim/NewGameManagerForm.h"
#include "core/sim/PlayableLeagues.h"
#include "core/sim/QuickstartGame.h"
#include "core/sim/QuickstartSetWriter.h"
#include "core/store/DatabaseImport.h"
#include "core/store/DatabaseStart.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "core/transactions/CDraft.h"
#include "core/world/CWorld.h"
#include "support/ClubMoneyChecks.h"
#include "support/DailyAudit.h"
#include "support/FileCopies.h"
#include "support/GameDate.h"
#include "support/GoalieBlockingChecks.h"
#include "support/NewGameFixture.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace
{
QString ShippedSets()
{
    return QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games");
}

QString ShippedDatabaseRoot()
{
    return QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/database");
}

// What a route's world promises: its date, and whether every playable league
// has a game in the first two weeks.
struct Expectation
{
    QDate date;
    bool gamesInEveryLeague = true;
    // The route's findings of the world's audit that its table does not hold.
    QVector<WorldAudit::Exception> audit = {};
};

class StartRoutes : public NewGameFixture
{
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        // The schedule files a first start installs for the player.
        ASSERT_TRUE(CopyTree(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/schedules"),
                             g_FolderList.at(DMPT_CUST) + QStringLiteral("/schedules")));
        // Every run draws the same world.
        g_Random.InitGenrand(20140305);
    }

    // The shipped set in the player's quick-start folder, as a first start
    // copies it.
    void InstallSet(const char* set)
    {
        const QString from = ShippedSets() + QLatin1Char('/') + QLatin1String(set);
        ASSERT_TRUE(QFileInfo::exists(from + QStringLiteral("/continents.dat")))
            << "build the target shipped_world first: " << set;
        ASSERT_TRUE(CopyTree(from, g_FolderList.at(DMPT_USER) + QStringLiteral("/quickstart_games/") +
                                       QLatin1String(set)));
    }

    // New Game and Quick-Start Set: the set becomes the game, every playable
    // league is kept on.
    void StartFromSet(const char* set, const QString& name)
    {
        InstallSet(set);
        const QuickstartGame::Outcome outcome =
            QuickstartGame::Start(QuickstartGame::SetFolder(QString::fromLatin1(set)), name, {});
        TakeActingManagerFromWorld();
        ASSERT_TRUE(outcome.ok) << outcome.text.toStdString();
        KeepEveryLeaguePlayable();
    }

    static void KeepEveryLeaguePlayable()
    {
        QList<const CLeague*> offered;
        for (const PlayableLeagues::NationLeagues& nation : PlayableLeagues::Choices())
            for (const CLeague* league : nation.leagues)
                offered.append(league);
        ASSERT_FALSE(offered.isEmpty());
        ASSERT_TRUE(PlayableLeagues::Apply(offered));
    }

    // The manager set-up: one human manager at the club, then the game is
    // finished and saved.
    static CTeam* TakeClubAndFinish(CTeam* club)
    {
        EXPECT_NE(club, nullptr);
        if (!club)
            return nullptr;
        CPersonnel* manager = NewGame::AppendHumanManager();
        NewGame::ManagerForm form;
        form.birthday = QDate(1975, 5, 5);
        form.team = club->m_iId;
        NewGame::ApplyManagerForm(*manager, form);
        NewGame::FinishNewGame(manager->m_iId, {});
        TakeActingManagerFromWorld();
        return DATABASE::GetTeam(club->m_iId);
    }

    static CTeam* FirstClubOf(int league)
    {
        for (CTeam* team : g_Teams)
            if (team && team->IsActive() && team->GetLeagueId() == league)
                return team;
        return nullptr;
    }

    static bool Playable(const CLeague* league) { return league && league->IsActive() && league->IsFullyManaged(); }

    // What the roster page shows under the club's roster: the payroll, with
    // the money owed to released players.
    static qint64 RosterFooter(const CTeam& club)
    {
        const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(club.GetLeagueId()));
        const bool capped = rules && rules->GetSalaryCap() > 0;
        qint64 salary = club.GetPayroll(true, capped);
        if (!club.m_viCompensation.isEmpty())
            salary += club.m_viCompensation.first();
        return salary;
    }

    // The salaries the roster page lists for the club's organisation.
    static qint64 ListedSalaries(const CTeam& club)
    {
        qint64 sum = 0;
        for (const CPlayer* player : g_Players)
            if (player && !player->m_bRetired && player->GetFranchiseTeamId() == club.m_iId &&
                !player->HasTryoutContract())
                sum += std::max(0, player->GetSalary());
        return sum;
    }

    // A farm club of a new league dresses the players its parent drafted for
    // it: their salaries are the parent's to pay and show on its roster.
    static bool StockedByParent(const CTeam& club)
    {
        const CTeam* parent = DATABASE::GetTeam(club.m_aiAffiliates[0]);
        return parent && parent->IsActive() && ListedSalaries(club) < ListedSalaries(*parent) / 4;
    }

    // The goalies the club holds or dresses: a farm club's may be its parent's.
    static int OrganisationGoalies(const CTeam& club)
    {
        int goalies = 0;
        for (const CPlayer* player : g_Players)
            goalies += player && !player->m_bRetired && player->m_iPosition == CPlayer::PosGoalie &&
                               (player->GetFranchiseTeamId() == club.m_iId || player->GetTeamId() == club.m_iId)
                           ? 1
                           : 0;
        return goalies;
    }

    // Each club keeps a spare goalie, defenceman and forward beside the team
    // a game dresses, as far as its roster has room: the night one of its
    // players is hurt its lines stay complete.
    static void ExpectSpares(const CTeam& club, const std::string& name)
    {
        const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(club.GetLeagueId()));
        ASSERT_NE(rules, nullptr) << name;
        int players = 0;
        int goalies = 0;
        int defence = 0;
        for (int id : club.m_vPlayingIds)
            if (const CPlayer* p = DATABASE::GetPlayer(id);
                p && p->GetTeamId() == club.m_iId && !p->m_bRetired && !p->m_bInactive)
            {
                ++players;
                goalies += p->m_iPosition == CPlayer::PosGoalie ? 1 : 0;
                defence += p->IsDefenceman() ? 1 : 0;
            }
        const int roster = rules->GetActiveRosterSize() > 0 ? int(rules->GetActiveRosterSize())
                                                            : int(rules->m_iPlayersDressed) + 3;
        if (players >= roster)
        {
            // A full roster keeps its third goalie at its farm club, under its
            // own contract, to be called up.
            const CTeam* farm = DATABASE::GetTeam(club.GetAffiliate(1));
            if (!farm || farm == &club || !farm->IsActive())
                return;
            int organisation = 0;
            for (const CPlayer* p : g_Players)
                organisation += p && !p->m_bRetired && !p->m_bInactive && p->GetFranchiseTeamId() == club.m_iId &&
                                p->m_iPosition == CPlayer::PosGoalie &&
                                (p->GetTeamId() == club.m_iId || p->GetTeamId() == farm->m_iId);
            EXPECT_GE(organisation, 3) << name << ": a full roster of " << players << " players";
            return;
        }
        EXPECT_GE(goalies, 3) << name << ": " << players << " players";
        EXPECT_GE(defence, 7) << name << ": " << players << " players";
        EXPECT_GE(players - goalies - defence, 13) << name << ": " << players << " players";
    }

    // Every club of a playable league can dress a team: two goalies at least,
    // complete lines, the payroll its roster lists and a budget that pays it.
    // Later in the season a club may stand short for a night after an injury
    // until its manager signs someone: then its organisation still holds two
    // goalies and its money still adds up.
    static void ExpectClubsReady(const char* when, bool firstDay = true)
    {
        SCOPED_TRACE(when);
        int clubs = 0;
        for (CTeam* team : g_Teams)
        {
            const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
            if (!team->IsActive() || !Playable(league))
                continue;
            ++clubs;
            const std::string name =
                (team->GetFullName() + QStringLiteral(" (") + league->GetAbbreviation() + QLatin1Char(')')).toStdString();
            team->UpdateRosterCounts(false);
            EXPECT_GE(OrganisationGoalies(*team), 2) << name;
            if (firstDay)
            {
                ExpectSpares(*team, name);
                EXPECT_GE(team->m_lGoalieRoster.size(), 2) << name;
                EXPECT_TRUE(team->CheckRosterComposition()) << name;
                EXPECT_FALSE(team->HasIncompleteLines(false)) << name;
            }
            const qint64 listed = ListedSalaries(*team);
            const qint64 footer = RosterFooter(*team);
            if (StockedByParent(*team))
            {
                // It pays the players of its own, if any, and no more.
                EXPECT_LE(footer, listed * 3 / 2 + 1) << name << " lists " << listed;
                EXPECT_GE(qint64(team->m_iBudget), listed) << name << " lists " << listed;
                continue;
            }
            EXPECT_GT(listed, 0) << name;
            // The footer counts what the club itself pays this season; the
            // organisation's list holds its farm players too, and a start late
            // in the season (5 March) has the smaller part of it still to pay.
            EXPECT_GE(footer, listed / 4) << name << " lists " << listed;
            EXPECT_LE(footer, listed * 3 / 2) << name << " lists " << listed;
            EXPECT_GE(qint64(team->m_iBudget), listed / 2) << name << " lists " << listed;
            EXPECT_LE(qint64(team->m_iBudget), listed * 8) << name << " lists " << listed;
        }
        EXPECT_GT(clubs, 0);
    }

    // A goalie's place of the lines is empty and the club has no fit goalie
    // on its active roster to put there. A healed goalie still on the injury
    // list is the manager's to bring back (the run tells him he is ready to
    // return); the automatic lines dress only the active roster.
    static bool GoalieShort(const CTeam& club)
    {
        const int places = club.GetLineSlotCount(CTeam::LinesGoalies);
        bool open = false;
        for (int i = 0; i < places; ++i)
            open = open || club.GetLineSlot(CTeam::LinesGoalies, i) < 0;
        int fit = 0;
        for (const CPlayer* p : g_Players)
            fit += p && !p->m_bRetired && p->GetTeamId() == club.m_iId &&
                   p->GetBestPosition() == CPlayer::PosGoalie && p->IsFitToPlay() &&
                   p->GetRosterStatus() == RosterActive;
        return open && fit < places;
    }

    // Two weeks as the run of days plays them. The player's club is the
    // player's: where its lines have a hole on a game day he fills it with
    // the lineup screen's automatic lines, as the run's message asks him to.
    static void PlayTwoWeeks(const CTeam* own, const QVector<WorldAudit::Exception>& exceptions)
    {
        // A start in the preseason plays on into the first two weeks of the
        // last league to open its season.
        QDate firstGame;
        for (const CLeague* league : g_Leagues)
        {
            QDate opening;
            if (Playable(league))
                for (const CGame& game : league->m_vSchedule)
                    if (!game.m_bPlayed && game.m_dDate >= CPerson::Today() &&
                        (!opening.isValid() || game.m_dDate < opening))
                        opening = game.m_dDate;
            if (opening.isValid() && (!firstGame.isValid() || opening > firstGame))
                firstGame = opening;
        }
        const int days = 14 + (firstGame.isValid() ? std::max<int>(0, CPerson::Today().daysTo(firstGame)) : 0);
        DailyAudit audit(exceptions);
        audit.Check("start");
        for (int day = 0; day < days; ++day)
        {
            if (CTeam* club = own ? DATABASE::GetTeam(own->m_iId) : nullptr;
                club && club->HasGameToday(false) && club->HasIncompleteLines(false))
            {
                club->AutoLineup();
                // The one hole the automatic lines leave is a goalie's place
                // when the club has fewer fit goalies than the places: the run
                // then asks the manager to sign one.
                EXPECT_TRUE(!club->HasIncompleteLines(false) || GoalieShort(*club)) << "day " << day;
            }
            g_pSim->SimDay(ActingManager());
            g_pSim->AdvanceWorldDate(ActingManager());
            audit.Check();
        }
        audit.ExpectNoFinding();
    }

    static void ExpectGamesInEveryLeague()
    {
        for (const CLeague* league : g_Leagues)
        {
            if (!Playable(league))
                continue;
            int played = 0;
            QSet<int> playing;
            for (const CGame& game : league->m_vSchedule)
                if (game.m_bPlayed)
                {
                    ++played;
                    playing << game.m_iHomeTeam << game.m_iAwayTeam;
                }
            // Every club of the league has its games, not only some.
            for (const CTeam* team : g_Teams)
            {
                if (team && team->IsActive() && team->GetLeagueId() == league->m_iId)
                {
                    EXPECT_TRUE(playing.contains(team->m_iId))
                        << team->GetFullName().toStdString() << " (" << league->GetAbbreviation().toStdString()
                        << ") has played no game";
                }
            }
            EXPECT_GT(played, 0) << league->GetAbbreviation().toStdString() << ": "
                                 << league->m_vSchedule.size() << " games, today " << CPerson::Today().toString(Qt::ISODate).toStdString() << ", from "
                                 << (league->m_vSchedule.isEmpty()
                                         ? std::string()
                                         : league->m_vSchedule.first().m_dDate.toString(Qt::ISODate).toStdString());
        }
    }

    // New Game From Database as the dialog takes it: the shipped database is
    // read for the season the program is in, the world is built and kept as
    // a quick-start set of the player's, the game starts from that set and
    // the manager takes the first club of the first league.
    static CTeam* StartFromDatabase(DatabaseStart::Kind kind)
    {
        DatabaseImport import(
            DatabaseImport::Options{kind == DatabaseStart::Kind::OpeningDay, DatabaseStart::NewWorldSeason()});
        if (!SelectShippedWorld(import, kind))
            return nullptr;
        DatabaseStart(import.Staging(), kind).BuildWorld(ActingManager());
        const QString setName = kind == DatabaseStart::Kind::OpeningDay ? QStringLiteral("OpeningDay.quick")
                                                                        : QStringLiteral("Majors.quick");
        const QString folder = QuickstartGame::KeepDatabaseWorld(setName);
        if (folder.isEmpty())
        {
            ADD_FAILURE() << "the set could not be written";
            return nullptr;
        }
        {
            DATABASE closing(QStringLiteral("closing"));
            closing.CloseGame();
            delete g_pDatabase;
            g_pDatabase = nullptr;
        }
        const QuickstartGame::Outcome outcome = QuickstartGame::Start(folder, QStringLiteral("From Database"), {});
        TakeActingManagerFromWorld();
        if (!outcome.ok)
        {
            ADD_FAILURE() << outcome.text.toStdString();
            return nullptr;
        }
        return TakeClubAndFinish(FirstClubOf(0));
    }

    // The dialog's steps up to the team pick: the shipped database is read
    // for the season the program is in and its world selected.
    static bool SelectShippedWorld(DatabaseImport& import, DatabaseStart::Kind kind)
    {
        QStringList found;
        QDirIterator it(ShippedDatabaseRoot(), {QStringLiteral("master_info.dat")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
        if (found.isEmpty())
        {
            ADD_FAILURE() << "build the target shipped_world first";
            return false;
        }
        const QString names = g_FolderList.at(DMPT_CUST) + QStringLiteral("/database");
        if (!import.Read(found.first(), names, names + QStringLiteral("/penalties.csv"), {}))
        {
            ADD_FAILURE() << "the database could not be read";
            return false;
        }
        {
            DATABASE closing(QStringLiteral("closing"));
            closing.CloseGame();
        }
        NewGameFolder::NewTextEngine();
        import.CommitWorld();
        delete g_pDatabase;
        g_pDatabase = new DATABASE(QStringLiteral("test"));
        DatabaseStart(import.Staging(), kind).SelectWorld();
        return true;
    }

    // The database holds no results: the game opens the day before its
    // season's first game, in the season the program started in, and plays.
    void PlayDatabaseWorld(CTeam* own)
    {
        QDate firstGame;
        for (const CLeague* league : g_Leagues)
            if (Playable(league))
                for (const CGame& game : league->m_vSchedule)
                    if (!firstGame.isValid() || game.m_dDate < firstGame)
                        firstGame = game.m_dDate;
        ASSERT_TRUE(firstGame.isValid());
        EXPECT_EQ(firstGame.year(), CWorld().m_iSeasonYear);
        EXPECT_GE(firstGame.month(), 9);
        EXPECT_EQ(g_pSim->World().m_iSeasonYear, CWorld().m_iSeasonYear);
        // Auto-play to the next event has events to stop at.
        int ahead = 0;
        for (const CLeagueEvent* event : g_pDatabase->LeagueEvents())
            ahead += event && !event->m_bDisabled && event->m_Date > firstGame.addDays(-1) ? 1 : 0;
        EXPECT_GT(ahead, 0);
        PlayRoute({firstGame.addDays(-1)}, own);
    }

    void PlayRoute(const Expectation& expected, CTeam* own)
    {
        ASSERT_NE(g_pSim, nullptr);
        EXPECT_EQ(CPerson::Today().toString(Qt::ISODate).toStdString(),
                  expected.date.toString(Qt::ISODate).toStdString());
        ExpectClubsReady("on the first day");
        PlayTwoWeeks(own, expected.audit);
        ExpectClubsReady("two weeks in", false);
        if (expected.gamesInEveryLeague)
            ExpectGamesInEveryLeague();
    }
};

TEST_F(StartRoutes, NewGameOnOpeningDay)
{
    StartFromSet("OpeningDay.quick", QStringLiteral("Opening"));
    const QDate date = CPerson::Today();
    CTeam* own = TakeClubAndFinish(FirstClubOf(0));
    PlayRoute({date}, own);
    EXPECT_EQ(date.month(), 10);
}

// The player turns back at the choice of leagues or at the manager set-up
// (CANCEL or Escape): the world closes and the game's folder goes with
// nothing of it left, so the same name starts a game again, and that game
// plays.
TEST_F(StartRoutes, TurningBackBeforeTheFirstDayLeavesNoGame)
{
    StartFromSet("OpeningDay.quick", QStringLiteral("Back"));
    ASSERT_NE(g_pDatabase, nullptr);
    const QString folder = g_pDatabase->GameFolderPath();
    ASSERT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    NewGame::AppendHumanManager()->m_bHumanManager = true;

    EXPECT_TRUE(NewGameFolder::AbandonOpenGame());
    EXPECT_EQ(g_pDatabase, nullptr);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QDir(g_FolderList.at(DMPT_SAVES)).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries));
    EXPECT_TRUE(g_Teams.empty());
    EXPECT_TRUE(g_HumanManagers.isEmpty());
    EXPECT_FALSE(NewGameFolder::AbandonOpenGame()) << "no game open, nothing to remove";

    const QuickstartGame::Outcome again = QuickstartGame::Start(
        QuickstartGame::SetFolder(QStringLiteral("OpeningDay.quick")), QStringLiteral("Back"), {});
    TakeActingManagerFromWorld();
    ASSERT_TRUE(again.ok) << again.text.toStdString();
    KeepEveryLeaguePlayable();
    const QDate date = CPerson::Today();
    CTeam* own = TakeClubAndFinish(FirstClubOf(0));
    PlayRoute({date}, own);
}

// The player picks a club in Europe: the nations of the world's European
// leagues are offered beside North America's, and he takes a Swedish club.
TEST_F(StartRoutes, NewGameWithAEuropeanClub)
{
    StartFromSet("OpeningDay.quick", QStringLiteral("Nordic"));
    QStringList nations;
    const CLeague* swedish = nullptr;
    for (const PlayableLeagues::NationLeagues& nation : PlayableLeagues::Choices())
    {
        nations.append(nation.nation ? nation.nation->m_sName : QString());
        for (const CLeague* league : nation.leagues)
            if (nation.nation && nation.nation->m_sName == QLatin1String("Sweden"))
                swedish = league;
    }
    for (const char* name : {"The United States", "Sweden", "Finland", "Czech Republic", "Russia"})
        EXPECT_TRUE(nations.contains(QLatin1String(name))) << name << " not in " << nations.join(u',').toStdString();
    ASSERT_NE(swedish, nullptr);
    const QDate date = CPerson::Today();
    CTeam* own = TakeClubAndFinish(FirstClubOf(swedish->GetId()));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetLeagueId(), swedish->GetId());
    PlayRoute({date}, own);
}

// The set is written at the end of 4 March, with that night's injuries: the
// new game's trading-block recount moves the injured of a short group to the
// injury list, and the club's manager must call up their replacements before
// the first day.
TEST_F(StartRoutes, NewGameOnTheFifthOfMarch)
{
    StartFromSet("Majors.quick", QStringLiteral("Current"));
    CTeam* own = TakeClubAndFinish(FirstClubOf(0));
    PlayRoute({QDate(2014, 3, 5)}, own);
}

// A month from 5 March as the run of days plays it: no club of a league with
// a salary floor drops below it, so the run never stops on the floor, and no
// club lets its best-paid players go to sign them again for less. The season
// played into the set kept each club's salary ceiling, so the set's own log
// holds no such churn either.
TEST_F(StartRoutes, AMonthFromTheFifthOfMarchKeepsPayrollsAndStars)
{
    // The log's kind of a release by the club.
    constexpr uint8_t kReleasedByClub = 7;
    StartFromSet("Majors.quick", QStringLiteral("Current"));
    const auto floorOf = [](const CTeam& club)
    {
        const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(club.GetLeagueId()));
        return rules ? rules->GetSalaryFloor() : 0;
    };
    QList<int> floored;
    QList<int> leagues;
    for (const CTeam* team : g_Teams)
        if (team && team->IsActive() && Playable(DATABASE::GetLeague(team->GetLeagueId())) && floorOf(*team) > 0)
        {
            floored.append(team->m_iId);
            if (!leagues.contains(team->GetLeagueId()))
                leagues.append(team->GetLeagueId());
        }
    ASSERT_FALSE(floored.isEmpty());
    const auto releasesOf = [&](const QList<int>& players)
    {
        int n = 0;
        for (int id : leagues)
            for (const CTransaction& t : DATABASE::GetLeague(id)->m_vTransactions)
                n += t.m_iKind == kReleasedByClub && (players.isEmpty() || players.contains(t.m_iPlayerId)) ? 1 : 0;
        return n;
    };
    EXPECT_LT(releasesOf({}), floored.size()) << "releases in the season before 5 March";

    CTeam* own = TakeClubAndFinish(FirstClubOf(0));
    ASSERT_NE(own, nullptr);
    // The three best-paid players of each club.
    QList<int> stars;
    for (int club : floored)
    {
        QList<const CPlayer*> paid;
        for (const CPlayer* player : g_Players)
            if (player && !player->m_bRetired && player->GetFranchiseTeamId() == club)
                paid.append(player);
        std::stable_sort(paid.begin(), paid.end(),
                         [](const CPlayer* a, const CPlayer* b) { return a->GetSalary() > b->GetSalary(); });
        for (int i = 0; i < 3 && i < paid.size(); ++i)
            stars.append(paid.at(i)->m_iId);
    }
    const int starReleasesBefore = releasesOf(stars);
    int floorStops = 0;
    for (int day = 0; day < 30; ++day)
    {
        for (int id : floored)
        {
            const CTeam* club = DATABASE::GetTeam(id);
            const qint64 paid = qint64(club->GetPayroll(true, true)) + club->m_viCompensation.value(0, 0);
            if (paid < floorOf(*club))
            {
                ++floorStops;
                ADD_FAILURE() << club->GetFullName().toStdString() << " below the floor on "
                              << CPerson::Today().toString(Qt::ISODate).toStdString() << ": " << paid;
                if (floorStops > 5)
                    return;
            }
        }
        if (CTeam* club = DATABASE::GetTeam(own->m_iId); club->HasGameToday(false) && club->HasIncompleteLines(false))
            club->AutoLineup();
        g_pSim->SimDay(ActingManager());
        g_pSim->AdvanceWorldDate(ActingManager());
    }
    EXPECT_EQ(floorStops, 0);
    EXPECT_EQ(releasesOf(stars) - starReleasesBefore, 0) << "best-paid players released in the month";
}

// The historical start: the set, the season's world, the manager.
class StartRoutesHistorical : public StartRoutes, public ::testing::WithParamInterface<int>
{
};

TEST_P(StartRoutesHistorical, ASeasonOfTheSetPlays)
{
    InstallSet("Historical.quick");
    HistoricalSet set;
    m_Date.World().m_iSeasonYear = 2014;
    ASSERT_EQ(ImportHistoricalSet(HistoricalSetFolder(), set), HistoricalImportResult::Loaded);
    HistoricalGameOptions options;
    options.season = GetParam();
    options.name = QStringLiteral("Season %1").arg(GetParam());
    ASSERT_EQ(CreateHistoricalGame(options, set), HistoricalGameResult::Created);
    TakeActingManagerFromWorld();
    const QDate date = CPerson::Today();
    EXPECT_EQ(date.year(), GetParam());
    CTeam* own = TakeClubAndFinish(FirstClubOf(0));
    ASSERT_NE(own, nullptr);
    // When his backup goalie is hurt the player can sign another, on the
    // first day and after the computer's clubs have mended their own
    // injuries and filled their rosters: the pool holds goalies his club may
    // sign, and skaters on the first day.
    const auto expectPool = [&own](const char* when, int wantedSkaters)
    {
        SCOPED_TRACE(when);
        int goalies = 0;
        int skaters = 0;
        for (const CPlayer* player : g_Players)
            if (player && player->GetTeamId() < 0 && player->IsAvailableFreeAgent(own->m_iId, -1))
                ++(player->IsSkater() ? skaters : goalies);
        EXPECT_GE(goalies, 2) << skaters << " skaters";
        EXPECT_GE(skaters, wantedSkaters) << goalies << " goalies";
    };
    expectPool("on the first day", 4);
    // The spares come within the roster's size.
    for (const CTeam* club : g_Teams)
    {
        const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
        const CRules* rules = DATABASE::GetLeagueRules(league);
        if (!club->IsActive() || !Playable(league) || !rules)
            continue;
        int players = 0;
        for (int id : club->m_vPlayingIds)
            if (const CPlayer* p = DATABASE::GetPlayer(id); p && p->GetTeamId() == club->m_iId && !p->m_bRetired)
                ++players;
        EXPECT_LE(players, std::max<int>(rules->GetActiveRosterSize(), rules->m_iPlayersDressed + 3))
            << club->GetFullName().toStdString();
    }
    PlayRoute({date, true, {}}, own);
    expectPool("two weeks in", 0);
}

// Each season plays under its own rules (its games, its minimum salary, its
// free-agent market and trading deadline), not under those of the set's first
// season, and every club of the league gets that season's games.
TEST_P(StartRoutesHistorical, TheSeasonPlaysUnderItsOwnRules)
{
    InstallSet("Historical.quick");
    HistoricalSet set;
    m_Date.World().m_iSeasonYear = 2014;
    ASSERT_EQ(ImportHistoricalSet(HistoricalSetFolder(), set), HistoricalImportResult::Loaded);
    int seasonRules = -1;
    for (const HistoricalSet::SeasonRecord& row : set.rules)
        if (row.season == GetParam() && row.league == 0)
            seasonRules = row.index;
    const CRules* setRules = DATABASE::GetRules(seasonRules);
    ASSERT_NE(setRules, nullptr);
    const int games = setRules->GetRegularSeasonGames();
    const int minimumSalary = setRules->GetMinSalary();
    HistoricalGameOptions options;
    options.season = GetParam();
    options.name = QStringLiteral("Rules %1").arg(GetParam());
    ASSERT_EQ(CreateHistoricalGame(options, set), HistoricalGameResult::Created);
    const CLeague* league = DATABASE::GetLeague(0);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(static_cast<int>(league->GetRulesId()), seasonRules);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->GetMinSalary(), minimumSalary);
    EXPECT_EQ(rules->GetRegularSeasonGames(), games);
    QMap<int, int> played;
    for (int g = 0; g < league->GetGameCount(); ++g)
        if (const CGame* game = league->GetGame(g))
        {
            ++played[game->GetHomeTeamId()];
            ++played[game->GetAwayTeamId()];
        }
    for (const CTeam* club : g_Teams)
    {
        if (club && club->IsActive() && club->GetLeagueId() == league->GetId())
        {
            EXPECT_EQ(played.value(club->m_iId), games) << club->GetFullName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seasons, StartRoutesHistorical, ::testing::Values(1947, 1990, 2013),
                         [](const auto& info) { return "Season" + std::to_string(info.param); });

// A set the player saved from the game menu before the first day, from a game
// of one or of two human managers: the new game starts from it as from a
// shipped one. The saved game's managers run their clubs for the computer,
// the player's new manager is the only human one and the keys are his.
struct OwnSetCase
{
    const char* name;
    int managers;
};

void PrintTo(const OwnSetCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartRoutesOwnSet : public StartRoutes, public ::testing::WithParamInterface<OwnSetCase>
{
protected:
    static int HumanManagers()
    {
        int humans = 0;
        for (const CPersonnel* staff : g_Personnel)
            humans += staff && staff->m_bHumanManager ? 1 : 0;
        return humans;
    }
};

TEST_P(StartRoutesOwnSet, AGameFromThePlayersOwnSetPlaysWithOneHumanManager)
{
    StartFromSet("Majors.quick", QStringLiteral("Majors"));
    QList<CTeam*> clubs;
    for (CTeam* team : g_Teams)
        if (team && team->IsActive() && team->GetLeagueId() == 0 && clubs.size() < GetParam().managers)
            clubs.append(team);
    ASSERT_EQ(clubs.size(), GetParam().managers);
    int last = -1;
    for (CTeam* club : clubs)
    {
        CPersonnel* manager = NewGame::AppendHumanManager();
        manager->SetBirthDate(1970, 1, 1);
        manager->m_bUsePassword = true;
        manager->SetPassword(QStringLiteral("old"));
        NewGame::SetStartTeam(*manager, club->m_iId);
        last = manager->m_iId;
    }
    NewGame::FinishNewGame(last, {});
    TakeActingManagerFromWorld();
    ASSERT_EQ(HumanManagers(), GetParam().managers);
    const int oldClub = clubs.first()->m_iId;
    const QVector<int> savedOrganisation = clubs.first()->m_vOrganisationIds;

    QuickstartSetWriter writer;
    ASSERT_EQ(writer.Save(QStringLiteral("B_set"), QStringLiteral("mine"), {}), QuickstartSetWriter::Result::Written)
        << writer.Error().toStdString();
    CloseOpenGame();
    delete g_pDatabase;
    g_pDatabase = nullptr;

    const QuickstartGame::Outcome outcome =
        QuickstartGame::Start(QuickstartGame::SetFolder(QStringLiteral("B_set.quick")), QStringLiteral("Mine"), {});
    ASSERT_TRUE(outcome.ok) << outcome.text.toStdString();
    TakeActingManagerFromWorld();
    // The manager set-up lists no one before the player's own manager.
    EXPECT_EQ(HumanManagers(), 0);
    for (const CTeam* team : g_Teams)
        EXPECT_FALSE(team && team->m_bHumanManaged) << team->GetFullName().toStdString();
    const CTeam* old = DATABASE::GetTeam(oldClub);
    ASSERT_NE(old, nullptr);
    EXPECT_NE(DATABASE::GetPersonnel(old->m_iGeneralManagerId), nullptr) << "the old club has no manager";
    KeepEveryLeaguePlayable();
    const QDate date = CPerson::Today();
    CTeam* own = TakeClubAndFinish(DATABASE::GetTeam(oldClub));
    ASSERT_NE(own, nullptr);
    // The saved game had its spares, the third goalie at the farm among them:
    // the club starts again with the same men under contract, none more.
    EXPECT_EQ(own->m_vOrganisationIds.size(), savedOrganisation.size());
    EXPECT_EQ(HumanManagers(), 1);
    ASSERT_NE(ActingManager(), nullptr);
    EXPECT_EQ(ActingManager()->m_iTeamId, own->m_iId);
    EXPECT_FALSE(g_pSim->World().m_bSeveralHumanManagers);
    PlayRoute({date}, own);
}

INSTANTIATE_TEST_SUITE_P(Managers, StartRoutesOwnSet,
                         ::testing::Values(OwnSetCase{"OneManager", 1}, OwnSetCase{"TwoManagers", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// New Game From Database, from the database the game ships.
struct DatabaseCase
{
    const char* name;
    DatabaseStart::Kind kind;
};

void PrintTo(const DatabaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartRoutesDatabase : public StartRoutes, public ::testing::WithParamInterface<DatabaseCase>
{
protected:
    // The dialog's steps up to the team pick, in the season of the world's
    // own first date; null when the shipped world could not be selected.
    std::unique_ptr<DatabaseImport> SelectInTheWorldsSeason()
    {
        m_Date.SetToday(CWorld().GetDate());
        m_Date.World().m_iSeasonYear = CWorld().m_iSeasonYear;
        auto import = std::make_unique<DatabaseImport>(DatabaseImport::Options{
            GetParam().kind == DatabaseStart::Kind::OpeningDay, DatabaseStart::NewWorldSeason()});
        if (!SelectShippedWorld(*import, GetParam().kind))
            return nullptr;
        return import;
    }
};

// The files of a folder and all below it, by path.
QMap<QString, QByteArray> FilesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// The world built from the database plays, and the player's own quick-start
// sets (the shipped 5 March and opening-day sets, from which the quick starts
// and the custom league begin) are still the ones shipped.
TEST_P(StartRoutesDatabase, TheDatabaseWorldPlays)
{
    InstallSet("Majors.quick");
    InstallSet("OpeningDay.quick");
    const QString sets = g_FolderList.at(DMPT_USER) + QStringLiteral("/quickstart_games");
    const QMap<QString, QByteArray> shipped = FilesBelow(sets);
    // The program starts with the world's own first date: the dialog reads
    // the season from it.
    m_Date.SetToday(CWorld().GetDate());
    m_Date.World().m_iSeasonYear = CWorld().m_iSeasonYear;
    CTeam* own = StartFromDatabase(GetParam().kind);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(FilesBelow(sets) == shipped) << "a quick-start set of the player's was replaced";
    PlayDatabaseWorld(own);
}

// The team pick of New Game From Database lists the clubs' players by
// position before the world is built: each one read from the database has
// the position his ratings give him.
TEST_P(StartRoutesDatabase, TheTeamPickListsEveryPlayersPosition)
{
    ASSERT_NE(SelectInTheWorldsSeason(), nullptr);
    int listed = 0;
    for (const CPlayer* player : g_Players)
    {
        if (!player || player->GetTeamId() < 0)
            continue;
        ++listed;
        EXPECT_FALSE(player->GetPositionShort().isEmpty()) << player->GetFullName().toStdString();
    }
    EXPECT_GT(listed, 0);
}

// The grown goalies a start from the database makes from their rating levels
// have the years of training behind them that keep their Blocker, Glove and
// Low Shots within a point of their other goalie skills; made without them,
// they stood two points above and gave them back over their first season.
TEST_P(StartRoutesDatabase, TheGoaliesBlockAsTheirTrainingKeepsThem)
{
    const std::unique_ptr<DatabaseImport> import = SelectInTheWorldsSeason();
    ASSERT_NE(import, nullptr);
    DatabaseStart(import->Staging(), GetParam().kind).BuildWorld(ActingManager());
    EXPECT_GE(GoalieBlockingChecks::ExpectClubGoaliesSettled(), 2 * 118);
}

// A historical game played a few days, then New Game From Database with
// "Current": from the start screen's New Game the historical game is still
// open while the dialog reads the database, from the other starts it was
// closed first. Nothing of the historical world reaches the new one, whose
// budgets and payrolls add up as after a launch.
class StartRoutesAfterHistorical : public StartRoutes, public ::testing::WithParamInterface<bool>
{
};

TEST_P(StartRoutesAfterHistorical, CurrentFromTheDatabaseStartsInTheProgramsSeason)
{
    InstallSet("Historical.quick");
    {
        HistoricalSet set;
        m_Date.World().m_iSeasonYear = 2014;
        ASSERT_EQ(ImportHistoricalSet(HistoricalSetFolder(), set), HistoricalImportResult::Loaded);
        HistoricalGameOptions options;
        options.season = 1990;
        options.name = QStringLiteral("Season 1990");
        ASSERT_EQ(CreateHistoricalGame(options, set), HistoricalGameResult::Created);
        TakeActingManagerFromWorld();
        ASSERT_NE(TakeClubAndFinish(FirstClubOf(0)), nullptr);
        for (int day = 0; day < 3; ++day)
        {
            g_pSim->SimDay(ActingManager());
            g_pSim->AdvanceWorldDate(ActingManager());
        }
    }
    if (GetParam())
        CloseOpenGame();
    CTeam* own = StartFromDatabase(DatabaseStart::Kind::Current);
    ASSERT_NE(own, nullptr);
    for (const CTeam* team : g_Teams)
    {
        if (!team || !team->IsActive() || !Playable(DATABASE::GetLeague(team->GetLeagueId())))
            continue;
        EXPECT_LT(team->m_iBudget, std::numeric_limits<int>::max() / 2) << team->GetFullName().toStdString();
        EXPECT_LT(team->GetPayroll(true, false), std::numeric_limits<int>::max() / 2)
            << team->GetFullName().toStdString();
    }
    PlayDatabaseWorld(own);
}

INSTANTIATE_TEST_SUITE_P(Leaving, StartRoutesAfterHistorical, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Closed" : "LeftOpen"; });

INSTANTIATE_TEST_SUITE_P(
    Kinds, StartRoutesDatabase,
    ::testing::Values(DatabaseCase{"Current", DatabaseStart::Kind::Current},
                      DatabaseCase{"OpeningDay", DatabaseStart::Kind::OpeningDay}),
    [](const auto& info) { return std::string(info.param.name); });

// The custom league: the base world, the wizard's pages in their order with
// what they start from, the world, the manager.
struct FictionalCase
{
    const char* name;
    QList<uint16_t> divisionSizes;
    uint16_t conferences;
    uint16_t games;
    bool minorLeague;
};

void PrintTo(const FictionalCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartRoutesFictional : public StartRoutes, public ::testing::WithParamInterface<FictionalCase>
{
protected:
    // The wizard's pages, the world, the manager and the initial draft with
    // the computer picking for every club; the player's club.
    CTeam* StartAndDraft(FictionalWorldSettings& settings, QDate& start);
};

CTeam* StartRoutesFictional::StartAndDraft(FictionalWorldSettings& settings, QDate& start)
{
    InstallSet("Majors.quick");
    if (ImportFictionalBaseSet(FictionalBaseSetFolder(), settings.setAsideCompetitions) !=
        HistoricalImportResult::Loaded)
        return nullptr;
    settings.divisionSizes = GetParam().divisionSizes;
    settings.divisions = static_cast<uint16_t>(GetParam().divisionSizes.size());
    settings.conferences = GetParam().conferences;
    settings.gamesPerTeam = GetParam().games;
    settings.minorLeagueFlag = GetParam().minorLeague;
    if (!ApplyFictionalStructure(settings))
        return nullptr;
    const int leagues = settings.minorLeagueFlag ? 2 : 1;
    for (int league = 0; league < leagues; ++league)
    {
        // The names page as the player leaves it: the league named, the clubs
        // as the page offers them.
        settings.names[league].name = league == 0 ? QStringLiteral("Polar League") : QStringLiteral("Tundra League");
        settings.names[league].abbreviation = league == 0 ? QStringLiteral("PL") : QStringLiteral("TL");
        ApplyFictionalNames(settings, league);
    }
    for (int league = 0; league < leagues; ++league)
    {
        // The settings page starts from the league's own salaries and the
        // structure's games.
        const CLeague* record = DATABASE::GetLeague(league == 0 ? settings.majorLeague : settings.minorLeague);
        if (!record)
            return nullptr;
        for (int i = 0; i < 4; ++i)
            settings.leagueSettings[league].salaries[i] = record->m_aiContractBasis[i];
        settings.leagueSettings[league].gamesPerTeam = settings.gamesPerTeam;
        ApplyFictionalLeagueSettings(settings, league);
        ApplyFictionalRules(settings, league);
    }
    if (CreateFictionalGame(QStringLiteral("Custom"), settings) != FictionalGameResult::Created)
        return nullptr;
    TakeActingManagerFromWorld();
    start = CPerson::Today();
    CTeam* own = TakeClubAndFinish(FirstClubOf(settings.majorLeague));
    // The initial draft is today: the player lets the computer pick for every
    // club, his own too, as the draft room's run to the end does.
    CLeague* major = DATABASE::GetLeague(settings.majorLeague);
    CDraft* draft = major ? DATABASE::GetDraft(major->m_iCurrentDraftId) : nullptr;
    if (!own || !draft || !draft->IsRunningToday())
        return nullptr;
    while (draft->IsRunningToday())
    {
        if (CTeam* club = DATABASE::GetTeam(draft->GetClockOwner(major)))
            club->KiMakeDraftPick(draft->GetId());
        draft->NextPick(false);
    }
    EXPECT_TRUE(draft->IsThrough());
    draft->Conclude(own, major, ActingManager());
    return own;
}

// Every club of both levels dresses a team from the day of the draft: the
// major clubs draft for their farm clubs too, and a club still short at a
// position signs a free agent of its own. The club records the new league
// takes over from the base world start without the base season's payments.
TEST_P(StartRoutesFictional, TheCustomLeaguePlays)
{
    FictionalWorldSettings settings;
    QDate date;
    CTeam* own = StartAndDraft(settings, date);
    ASSERT_NE(own, nullptr);
    // The expansion draft's scouting and the manager page's 2015 expansion
    // box ask the world how it was started.
    ASSERT_NE(CurrentWorld(), nullptr);
    EXPECT_EQ(CurrentWorld()->m_iWorldKind, CWorld::kFictionalWorld);
    own->UpdateRosterCounts(false);
    EXPECT_GE(own->m_lGoalieRoster.size() + own->m_lDefenceRoster.size() + own->m_lForwardRoster.size(), 18);
    PlayRoute({date}, own);
}

// The clubs the initial draft put together dress a team of the rules' size
// and set their lines at once: none still wears the flags of the club he
// dressed for before.
TEST_P(StartRoutesFictional, TheInitialDraftsClubsDressATeam)
{
    FictionalWorldSettings settings;
    QDate date;
    ASSERT_NE(StartAndDraft(settings, date), nullptr);
    for (CTeam* team : g_Teams)
    {
        const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
        if (!team->IsActive() || !Playable(league))
            continue;
        const CRules* rules = DATABASE::GetLeagueRules(league);
        ASSERT_NE(rules, nullptr);
        int dressed = 0;
        for (const CPlayer* player : g_Players)
            dressed += player && !player->m_bRetired && player->GetTeamId() == team->m_iId && player->m_bDressed;
        const std::string name =
            (team->GetFullName() + QStringLiteral(" (") + league->GetAbbreviation() + QLatin1Char(')')).toStdString();
        EXPECT_GT(dressed, 0) << name;
        EXPECT_LE(dressed, int(rules->m_iPlayersDressed)) << name;
    }
}

// The clubs of the leagues the set plays on in the background keep their
// players on their rosters, start the new world's season at no game played and
// name no staff member of another club as their manager or coach.
TEST_P(StartRoutesFictional, TheBackgroundClubsKeepTheirPlayersAndStartAfresh)
{
    FictionalWorldSettings settings;
    QDate date;
    ASSERT_NE(StartAndDraft(settings, date), nullptr);
    int background = 0;
    for (const CTeam* team : g_Teams)
    {
        const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
        if (!team || !team->IsActive() || !league)
            continue;
        const std::string name =
            (team->GetFullName() + QStringLiteral(" (") + league->GetAbbreviation() + QLatin1Char(')')).toStdString();
        for (const int staffId : {team->m_iGeneralManagerId, team->m_iHeadCoachId})
            if (staffId >= 0)
            {
                const CPersonnel* staff = g_Personnel.at(staffId);
                EXPECT_TRUE(staff && staff->GetTeamId() == team->m_iId)
                    << name << " names staff member " << staffId << (staff ? ", of another club" : ", not there");
            }
        if (league->IsFullyManaged())
            continue;
        ++background;
        EXPECT_EQ(team->m_currentSeason.GetGamesPlayed(), 0) << name;
        EXPECT_EQ(team->m_currentSeason.m_iPoints, 0) << name;
        int organisation = 0;
        for (const CPlayer* player : g_Players)
            if (player && !player->m_bRetired && player->GetFranchiseTeamId() == team->m_iId)
            {
                ++organisation;
                EXPECT_TRUE(team->m_lPlayers.contains(player))
                    << name << " lost " << player->GetFullName().toStdString() << " from its roster";
            }
        EXPECT_GE(organisation, 20) << name;
    }
    EXPECT_GT(background, 0);
}

// A month of the custom league's season keeps its money as the shipped world does:
// every page's figure the rule's, the footer the listed cap hits, and the
// league's average attendance the mean of its played games.
TEST_P(StartRoutesFictional, AMonthKeepsTheMoneyInStep)
{
    FictionalWorldSettings settings;
    QDate date;
    CTeam* own = StartAndDraft(settings, date);
    ASSERT_NE(own, nullptr);
    CLeague* major = DATABASE::GetLeague(settings.majorLeague);
    ASSERT_NE(major, nullptr);
    // Thirty days of play from the league's opening day.
    const QDate until = major->GetFirstGameDate().addDays(30);
    ASSERT_TRUE(until.isValid());
    ASSERT_LE(CPerson::Today().daysTo(until), 400);
    while (CPerson::Today() < until)
    {
        if (CTeam* club = DATABASE::GetTeam(own->m_iId); club && club->HasGameToday(false) &&
                                                          club->HasIncompleteLines(false))
            club->AutoLineup();
        g_pSim->SimDay(ActingManager());
        g_pSim->AdvanceWorldDate(ActingManager());
    }
    int clubs = 0;
    for (CTeam* team : g_Teams)
        if (team && team->IsActive() && team->GetLeagueId() == major->m_iId)
        {
            ++clubs;
            ClubMoneyChecks::ExpectClubMoneyInStep(*team, *major, team->m_iId == own->m_iId);
        }
    EXPECT_EQ(clubs, [&] {
        int n = 0;
        for (uint16_t size : GetParam().divisionSizes)
            n += size;
        return n;
    }());
    ClubMoneyChecks::ExpectAverageAttendanceOfPlayedGames(*major);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartRoutesFictional,
                         ::testing::Values(FictionalCase{"EightClubs", {4, 4}, 0, 28, false},
                                           FictionalCase{"TwelveAndTwelveWithMinors", {12, 12}, 0, 46, true}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
