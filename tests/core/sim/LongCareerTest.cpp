// A long career in a small custom league: the league is built through the
// custom league wizard's calls from the shipped base set, the computer makes
// every pick of the initial draft, and two whole seasons are played headless,
// turns of the season included. The world must stay healthy: every game due is
// played, the match engine writes no warning into the log, and the players on
// the world's clubs, the custom league's and the background leagues', do not
// shrink by more than a tenth, nor does the pool of players once the base
// set's free agents beyond what the world's clubs can hold have been let go
// in the first season.
#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/FictionalLeague.h"
#include "core/sim/JuniorClasses.h"
#include "core/sim/NewGameFinish.h"
#include "core/sim/QuickstartGame.h"
#include "core/sim/WorldCensus.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/DailyAudit.h"
#include "support/FileCopies.h"
#include "support/LogCapture.h"
#include "support/NewGameFixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{
class LongCareer : public NewGameFixture
{
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        const QString set = QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games/Majors.quick");
        ASSERT_TRUE(QFileInfo::exists(set + QStringLiteral("/continents.dat")))
            << "build the target shipped_world first";
        ASSERT_TRUE(CopyTree(set, m_Dir.path() + QStringLiteral("/user/quickstart_games/Majors.quick")));
    }

    // The shipped opening world, started as a new game of the given name.
    void StartOpeningDay(const QString& game)
    {
        ASSERT_TRUE(
            CopyTree(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games/OpeningDay.quick"),
                     m_Dir.path() + QStringLiteral("/user/quickstart_games/OpeningDay.quick")));
        const QuickstartGame::Outcome outcome =
            QuickstartGame::Start(QuickstartGame::SetFolder(QStringLiteral("OpeningDay.quick")), game, {});
        TakeActingManagerFromWorld();
        ASSERT_TRUE(outcome.ok) << outcome.text.toStdString();
    }

    // The wizard's pages as a player leaves them for a league of eight clubs
    // in two divisions, the world, the manager at the first club, and the
    // initial draft run to its end with the computer picking for every club.
    CTeam* CreateLeague()
    {
        FictionalWorldSettings settings;
        if (ImportFictionalBaseSet(FictionalBaseSetFolder(), settings.setAsideCompetitions) !=
            HistoricalImportResult::Loaded)
            return nullptr;
        settings.divisionSizes = {4, 4};
        settings.divisions = 2;
        settings.conferences = 0;
        settings.gamesPerTeam = 28;
        settings.minorLeagueFlag = false;
        if (!ApplyFictionalStructure(settings))
            return nullptr;
        settings.names[0].name = QStringLiteral("Glacier League");
        settings.names[0].abbreviation = QStringLiteral("GL");
        ApplyFictionalNames(settings, 0);
        const CLeague* major = DATABASE::GetLeague(settings.majorLeague);
        if (!major)
            return nullptr;
        for (int i = 0; i < 4; ++i)
            settings.leagueSettings[0].salaries[i] = major->m_aiContractBasis[i];
        settings.leagueSettings[0].gamesPerTeam = settings.gamesPerTeam;
        ApplyFictionalLeagueSettings(settings, 0);
        ApplyFictionalRules(settings, 0);
        if (CreateFictionalGame(QStringLiteral("Career"), settings) != FictionalGameResult::Created)
            return nullptr;
        TakeActingManagerFromWorld();
        m_iLeague = settings.majorLeague;

        CTeam* club = nullptr;
        for (CTeam* team : g_Teams)
            if (!club && team && team->IsActive() && team->GetLeagueId() == m_iLeague)
                club = team;
        if (!club)
            return nullptr;
        CPersonnel* manager = NewGame::AppendHumanManager();
        manager->SetBirthDate(1975, 5, 5);
        manager->m_bHumanManager = true;
        // He leaves the drafts to his assistant, as the seasons go by.
        manager->m_bOwnDraft = false;
        NewGame::SetStartTeam(*manager, club->m_iId);
        NewGame::FinishNewGame(manager->m_iId, {});
        TakeActingManagerFromWorld();
        CLeague* league = DATABASE::GetLeague(m_iLeague);
        CDraft* draft = league ? DATABASE::GetDraft(league->m_iCurrentDraftId) : nullptr;
        if (!draft || !draft->IsRunningToday())
            return nullptr;
        while (draft->IsRunningToday())
        {
            if (CTeam* picking = DATABASE::GetTeam(draft->GetClockOwner(league)))
                picking->KiMakeDraftPick(draft->GetId());
            draft->NextPick(false);
        }
        draft->Conclude(DATABASE::GetTeam(club->m_iId), league, ActingManager());
        return DATABASE::GetTeam(club->m_iId);
    }

    // Today's games as the run of days plays them; the player's club sets its
    // automatic lines where they have a hole on a game day, as the run's
    // message asks him to.
    static void PlayTodaysGames(int club)
    {
        if (CTeam* own = DATABASE::GetTeam(club);
            own && own->HasGameToday(false) && own->HasIncompleteLines(false))
            own->AutoLineup();
        g_pSim->SimDay(ActingManager());
    }

    int m_iLeague = -1;
};

TEST_F(LongCareer, TwoSeasonsOfASmallCustomLeagueKeepTheWorldHealthy)
{
    ASSERT_NE(g_pSim, nullptr);
    LogCapture log;
    const CTeam* own = CreateLeague();
    ASSERT_NE(own, nullptr);
    const int club = own->m_iId;
    const WorldCensus opening = WorldCensus::Take();
    const LeagueCensus* openingLeague = opening.League(m_iLeague);
    ASSERT_NE(openingLeague, nullptr);
    ASSERT_GT(openingLeague->players, 0);
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeague));
    ASSERT_NE(rules, nullptr);

    // The world's rules after every day.
    DailyAudit audit;
    audit.Check("start");

    const int firstYear = g_pSim->World().m_iSeasonYear;
    int seasons = 0;
    int firstPool = 0;
    // Two seasons and the days of a third's preseason; no season lasts 400 days.
    for (int day = 0; day < 800 && seasons < 2; ++day)
    {
        PlayTodaysGames(club);
        const bool lastDay = g_pSim->IsSeasonRolloverDay();
        if (!lastDay)
        {
            ASSERT_TRUE(g_pSim->AdvanceWorldDate(ActingManager()));
            audit.Check();
            continue;
        }
        ++seasons;
        SCOPED_TRACE(testing::Message() << "season " << seasons);
        // Read before the turn of the season's work: the schedules still
        // hold the season's games.
        EXPECT_EQ(WorldCensus::CountUnplayedGames(CPerson::Today()), 0);
        const WorldCensus census = WorldCensus::Take();
        const LeagueCensus* league = census.League(m_iLeague);
        ASSERT_NE(league, nullptr);
        EXPECT_GT(league->games, 0);
        EXPECT_GE(census.onClubs * 10, opening.onClubs * 9) << opening.onClubs << " at the start";
        // Once the base set's players beyond what the clubs hold have gone, the
        // pool keeps its number: the juniors who come replace those who leave.
        if (seasons == 1)
            firstPool = census.players;
        EXPECT_GE(census.players * 10, firstPool * 9) << firstPool << " after the first season";
        // The league's clubs still hold a full roster each.
        EXPECT_GE(league->PlayersPerClub(), rules->m_iActiveRoster)
            << openingLeague->PlayersPerClub() << " at the start";
        ASSERT_TRUE(g_pSim->AdvanceWorldDate(ActingManager()));
        audit.Check("after the turn");
    }
    audit.ExpectNoFinding();
    EXPECT_EQ(seasons, 2);
    EXPECT_EQ(g_pSim->World().m_iSeasonYear, firstYear + 2);
    QStringList warnings;
    for (const QString& line : log.Lines())
        if (WorldCensus::IsEngineWarning(line.toUtf8()))
            warnings << line;
    EXPECT_TRUE(warnings.isEmpty()) << warnings.size()
                                    << " engine warnings, first: " << warnings.value(0).toStdString();
}
// The shipped world raises no youth of its own: its juniors came for two
// drafts only. Each turn of the season brings a new class, a junior for each
// player who left the game, never fewer than three for each club of the world
// nor more than a usual draft's class for each; every one is born sixteen
// years before the year, unattached and open to every draft. A world without
// a draft gets free agents of eighteen; a world with youth leagues brings its
// juniors through them instead.
TEST_F(LongCareer, TheTurnOfTheSeasonBringsAClassOfJuniors)
{
    ASSERT_NO_FATAL_FAILURE(StartOpeningDay(QStringLiteral("Juniors")));
    ASSERT_FALSE(JuniorClasses::HasYouthLeagues());
    const CDraft* draft = DATABASE::GetDraft(DATABASE::GetLeague(0)->GetDraftOneId());
    ASSERT_NE(draft, nullptr);
    const int picks = draft->GetRounds() * DATABASE::GetLeague(0)->CountTeams(-1, -1);
    int clubs = 0;
    for (const CTeam* team : g_Teams)
        clubs += team && team->IsActive();
    const int fewest = JuniorClasses::kClassBoysPerClub * clubs;
    const int most = JuniorClasses::kClassRoundsAtMost * clubs;
    ASSERT_GT(most, picks) << "the world's clubs are more than the drafting league's";
    ASSERT_GT(fewest, 40);

    struct Case
    {
        const char* name;
        int leavers;
        int juniors;
        uint16_t age;
    };
    // Each class is unattached and open to every draft, of the age the world's
    // drafts ask for.
    const auto bringClasses = [](std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            const int before = g_Players.size();
            EXPECT_EQ(JuniorClasses::AddNewClasses(c.leavers), c.juniors);
            ASSERT_EQ(g_Players.size(), before + c.juniors);
            for (int i = before; i < g_Players.size(); ++i)
            {
                const CPlayer* junior = g_Players.at(i);
                EXPECT_EQ(junior->GetBirthYear(), CPerson::Today().year() - c.age);
                EXPECT_EQ(junior->GetTeamId(), -1);
                EXPECT_EQ(junior->GetFranchiseTeamId(), -1);
                EXPECT_FALSE(junior->m_bRetired);
                EXPECT_EQ(junior->GetRightsHolder(0), -1);
            }
        }
    };
    constexpr uint16_t drafted = JuniorClasses::kNewClassAge;
    bringClasses({{"nobody left", 0, fewest, drafted},
                  {"fewer left than the clubs need", 40, fewest, drafted},
                  {"more than the draft has picks", picks + 30, std::max(fewest, picks + 30), drafted},
                  {"one for each who left", fewest + 40, fewest + 40, drafted},
                  {"a class at most", 5000, most, drafted}});

    // A world without an amateur draft, as a custom league made without one:
    // free agents of eighteen, at most a usual draft's class for every club.
    for (CLeague* league : g_Leagues)
        league->m_iDraftOneId = -1;
    constexpr uint16_t freeAgents = JuniorClasses::kFreeAgentClassAge;
    bringClasses({{"fewer left than the clubs need", 40, fewest, freeAgents},
                  {"one for each who left", fewest + 40, fewest + 40, freeAgents},
                  {"a usual draft's class at most", 5000, most, freeAgents}});

    // A youth league of fourteen-year-olds raises the world's juniors.
    CLeague* youth = DATABASE::GetLeague(1);
    CRules* rules = DATABASE::GetRules(youth->GetRulesId());
    youth->m_bYouthLeague = true;
    youth->m_iJuniorType = 0;
    rules->SetMaxAge(14);
    EXPECT_TRUE(JuniorClasses::HasYouthLeagues());
    EXPECT_EQ(JuniorClasses::AddNewClasses(40), 0);
}

// A new class is spread as the grown players of the shipped world are: a star
// of the very best talent is as rare among the boys as among the men, and a
// class does not fill the pool with boys who will never be good enough to
// play anywhere. Were a class richer in stars than the world, the best of a
// later season would outgrow those of the first, and the rest of the class,
// too weak for any roster, would thin the leagues' depth while it ages. The
// same talent tables still name the great hockey nations as those that reach
// the very best.
TEST_F(LongCareer, AClassOfJuniorsIsSpreadAsTheWorldsGrownPlayers)
{
    ASSERT_NO_FATAL_FAILURE(StartOpeningDay(QStringLiteral("Classes")));

    // What a player can become: a skater's two ends of the ice together, a
    // goalie's goaltending.
    const auto potential = [](const CPlayer& p)
    { return p.IsSkater() ? (p.m_iOffensivePotential + p.m_iDefensivePotential) / 2 : p.m_iGoaliePotential; };
    constexpr int kStar = 765;     // the very best talent
    constexpr int kHopeless = 240; // below the weakest of the grown players
    struct Shares
    {
        int players = 0, stars = 0, hopeless = 0;
        double Stars() const { return players ? double(stars) / players : 0.0; }
        double Hopeless() const { return players ? double(hopeless) / players : 0.0; }
    };
    const auto count = [&](Shares& shares, const CPlayer& p)
    {
        ++shares.players;
        shares.stars += potential(p) >= kStar;
        shares.hopeless += potential(p) < kHopeless;
    };
    Shares grown;
    for (const CPlayer* p : g_Players)
        if (p && !p->m_bRetired && !p->m_bInactive && p->GetAge() >= 24 && p->GetAge() <= 31)
            count(grown, *p);
    ASSERT_GT(grown.players, 1000);

    QList<const CTeam*> homes;
    for (const CTeam* team : g_Teams)
        if (team && team->IsActive())
            homes.append(team);
    ASSERT_FALSE(homes.isEmpty());
    g_Random.InitGenrand(2014);
    Shares juniors;
    for (int i = 0; i < 1000; ++i)
        count(juniors, *JuniorClasses::AddUnattachedJunior(*homes.at((i * 7) % homes.size()),
                                                           JuniorClasses::kNewClassAge));
    EXPECT_LE(juniors.Stars(), grown.Stars() + 0.005)
        << juniors.stars << " stars of " << juniors.players << " boys, " << grown.stars << " of "
        << grown.players << " grown players";
    EXPECT_LE(juniors.Hopeless(), 0.02) << juniors.hopeless << " of " << juniors.players << " boys";
    EXPECT_EQ(grown.hopeless, 0);

    // The best level a nation's talent reaches, as staff and tryout players
    // read it: the great hockey nations reach the top.
    for (const char* name : {"Canada", "Sweden", "Finland"})
    {
        SCOPED_TRACE(name);
        const CNation* nation = nullptr;
        for (const CNation* n : g_Nations)
            if (n && n->m_sName == QLatin1String(name))
                nation = n;
        ASSERT_NE(nation, nullptr);
        EXPECT_EQ(nation->GetStrengthLevel(0.0001), 10);
        EXPECT_EQ(nation->GetStrengthLevel(0.0005), 9);
    }
}
} // namespace
