#include "tools/world/ShippedWorld.h"
#include "core/database/ActingManager.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CAward.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/PlayerAttributeGroups.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFinish.h"
#include "core/team/CTeam.h"
#include "core/team/ClubMoney.h"
#include "core/team/SigningMarket.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/FreeAgentPool.h"
#include "support/ClubMoneyChecks.h"
#include "support/DailyAudit.h"
#include "support/GameDate.h"
#include "support/GoalieBlockingChecks.h"
#include "support/TestWorld.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <numeric>
#include <limits>

// The shipped world: the quick-start sets load through the game's own loader,
// every club can play its next game, and the same seed makes the same files.
namespace
{
QString NameFolder()
{
    return QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database");
}

QString SetFolder(const QString& set)
{
    return QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games/") + set;
}

const CLeague* LeagueCalled(const char* abbreviation)
{
    for (const CLeague* league : g_Leagues)
        if (league->m_sAbbreviation == QLatin1String(abbreviation))
            return league;
    return nullptr;
}

// The skaters on the major league's rosters, in the world's order.
QList<const CPlayer*> MajorLeagueSkaters()
{
    QList<const CPlayer*> skaters;
    for (const CPlayer* player : g_Players)
    {
        const CTeam* club = player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
        if (club && club->GetLeagueId() == 0 && player->IsSkater())
            skaters.append(player);
    }
    return skaters;
}

class ShippedWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Dir.path();
        g_FolderList = QStringList{root, root, QString(), root, root, root + QStringLiteral("/saves")};
        QDir().mkpath(root + QStringLiteral("/saves"));
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        m_pOldStore = g_pDatabase;
        g_pDatabase = &m_Store;
    }
    void TearDown() override
    {
        TestWorld::Clear();
        g_pDatabase = m_pOldStore;
        g_pHallOfFame = m_pOldHall;
        g_FolderList = m_OldFolders;
        SetActingManager(0);
    }

    QMap<QString, QByteArray> BuildOpeningDay(uint32_t seed)
    {
        ShippedWorldOptions options;
        options.seed = seed;
        options.nameFolder = NameFolder();
        EXPECT_TRUE(BuildShippedWorld(options));
        return ShippedSetFiles();
    }

    // Starts a game from the set's files the way a new game copies them: the
    // plain files into a game folder, then the normal load.
    bool LoadSet(const QMap<QString, QByteArray>& files, const QString& game)
    {
        const QString folder = g_FolderList.at(DMPT_SAVES) + QLatin1Char('/') + game + QStringLiteral(".lg");
        QDir().mkpath(folder);
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        {
            QDir().mkpath(QFileInfo(folder + QLatin1Char('/') + it.key()).path());
            QFile out(folder + QLatin1Char('/') + it.key());
            if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
                return false;
        }
        TestWorld::Clear();
        m_pLoader = std::make_unique<DATABASE>(game);
        m_pLoader->SetFolderName(game + QStringLiteral(".lg"));
        g_pDatabase = m_pLoader.get();
        m_pLoader->SetupGameFolder();
        const bool loaded = m_pLoader->LoadGame();
        TakeActingManagerFromWorld();
        EXPECT_TRUE(loaded) << m_pLoader->LoadErrorText().toStdString();
        return loaded;
    }

    static QMap<QString, QByteArray> ReadSet(const QString& folder)
    {
        QMap<QString, QByteArray> files;
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                files.insert(name, file.readAll());
        }
        return files;
    }

    // What the day's games ask of every club of a league played game by game:
    // complete lines, a roster that can dress a team, and no more players on
    // the active roster than the rules allow.
    // The active clubs of the leagues played game by game, with their league.
    static QList<QPair<CTeam*, const CLeague*>> PlayedClubs()
    {
        QList<QPair<CTeam*, const CLeague*>> clubs;
        for (CTeam* team : g_Teams)
            if (const CLeague* league = DATABASE::GetLeague(team->m_iLeagueId);
                team->m_bActive && league && league->IsFullyManaged())
                clubs.append({team, league});
        return clubs;
    }

    static void ExpectClubsReady()
    {
        int clubs = 0;
        for (const auto& [team, league] : PlayedClubs())
        {
            ++clubs;
            const std::string name = team->GetFullName().toStdString();
            team->UpdateRosterCounts(false);
            EXPECT_FALSE(team->HasIncompleteLines(false)) << name;
            EXPECT_TRUE(team->IsRosterComplete()) << name;
            EXPECT_TRUE(team->CheckRosterComposition()) << name;
            const CRules* rules = DATABASE::GetLeagueRules(league);
            ASSERT_NE(rules, nullptr) << name;
            EXPECT_LE(team->CountRosterPlayers(), rules->m_iActiveRoster) << name;
            EXPECT_GE(team->m_iHeadCoachId, 0) << name;
            EXPECT_GE(team->m_iGeneralManagerId, 0) << name;
        }
        EXPECT_EQ(clubs, 118);
    }

    // Nobody plays for two clubs, and the clubs' indexes equal a full walk
    // over the player list; a club's index of rights holds at least every
    // player whose rights it holds.
    static void ExpectRostersConsistent()
    {
        QHash<int, QVector<int>> playing;
        QHash<int, QVector<int>> organisation;
        QHash<int, QVector<int>> rights;
        for (const CPlayer* player : g_Players)
        {
            if (player->GetTeamId() >= 0)
                playing[player->GetTeamId()].append(player->m_iId);
            if (player->GetFranchiseTeamId() >= 0)
                organisation[player->GetFranchiseTeamId()].append(player->m_iId);
            for (int league = 0; league < player->GetRightsCount(); ++league)
                if (const int holder = player->GetRightsHolder(league);
                    holder >= 0 && !rights[holder].contains(player->m_iId))
                    rights[holder].append(player->m_iId);
        }
        QSet<const CPlayer*> seen;
        for (const CTeam* team : g_Teams)
        {
            for (const int id : rights.value(team->m_iId))
                EXPECT_TRUE(team->m_vRightsIds.contains(id))
                    << team->GetFullName().toStdString() << " holds the rights of " << id << " unindexed";
            EXPECT_EQ(team->m_vPlayingIds, playing.value(team->m_iId)) << team->GetFullName().toStdString();
            EXPECT_EQ(team->m_vOrganisationIds, organisation.value(team->m_iId))
                << team->GetFullName().toStdString();
            for (const QList<CPlayer*>* list :
                 {&team->m_lGoalieRoster, &team->m_lDefenceRoster, &team->m_lForwardRoster})
                for (const CPlayer* player : *list)
                {
                    EXPECT_FALSE(seen.contains(player)) << player->GetFullName().toStdString();
                    seen.insert(player);
                    EXPECT_EQ(player->GetTeamId(), team->m_iId) << player->GetFullName().toStdString();
                }
        }
    }

    QTemporaryDir m_Dir;
    QStringList m_OldFolders;
    GameDate m_Date{QDate(2013, 8, 15)};
    CHallOfFame m_Hall;
    CHallOfFame* m_pOldHall = nullptr;
    DATABASE m_Store{QStringLiteral("shipped")};
    DATABASE* m_pOldStore = nullptr;
    std::unique_ptr<DATABASE> m_pLoader;
};

TEST_F(ShippedWorld, OpeningDayIsAWorldOfManagedLeaguesInFiveNations)
{
    const QMap<QString, QByteArray> files = BuildOpeningDay(7);
    // Every club and league wears its crest, found by the name the game looks
    // for, and no two clubs the same.
    QSet<QByteArray> crests;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
    {
        if (!it.key().startsWith(QStringLiteral("graphics/logo_teams/")))
            continue;
        EXPECT_FALSE(crests.contains(it.value())) << it.key().toStdString();
        crests.insert(it.value());
    }
    for (const CTeam* team : g_Teams)
    {
        const QImage crest =
            QImage::fromData(files.value("graphics/logo_teams/" + team->GetLogoFileName(true)));
        EXPECT_EQ(crest.size(), QSize(200, 200)) << team->GetFullName().toStdString();
    }
    for (const CLeague* league : g_Leagues)
        EXPECT_FALSE(
            QImage::fromData(files.value("graphics/logo_leagues/" + league->GetLogoFileStem(true))).isNull())
            << league->GetName().toStdString();
    ASSERT_GE(g_Leagues.size(), 5);
    ASSERT_LE(g_Leagues.size(), 8);
    EXPECT_TRUE(g_Leagues.at(0)->IsFullyManaged());
    EXPECT_TRUE(g_Leagues.at(1)->IsFullyManaged());
    int majorClubs = 0;
    int farmClubs = 0;
    for (const CTeam* team : g_Teams)
    {
        majorClubs += team->m_iLeagueId == 0;
        if (team->m_iLeagueId == 1)
        {
            ++farmClubs;
            const CTeam* parent = DATABASE::GetTeam(team->m_aiAffiliates[0]);
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->m_iLeagueId, 0);
        }
    }
    EXPECT_EQ(majorClubs, 30);
    EXPECT_EQ(farmClubs, 30);
    for (int l = 2; l < g_Leagues.size(); ++l)
    {
        // A European league plays a season of its own: no cap, a limit on
        // imports, its own playoffs, and as many dressed as its pairs ask.
        const CLeague* league = g_Leagues.at(l);
        const std::string name = league->GetAbbreviation().toStdString();
        EXPECT_TRUE(league->IsFullyManaged()) << name;
        const CRules* rules = DATABASE::GetLeagueRules(league);
        ASSERT_NE(rules, nullptr) << name;
        EXPECT_LE(rules->GetSalaryCap(), 0) << name;
        EXPECT_LT(rules->m_iMaxForeignPlayers, 99) << name;
        EXPECT_TRUE(rules->HasPlayoffs()) << name;
        EXPECT_EQ(league->m_aiMinRoster[1], 2 * league->m_iDefencePairs) << name;
        EXPECT_EQ(rules->m_iPlayersDressed,
                  league->m_aiMinRoster[0] + league->m_aiMinRoster[1] + league->m_aiMinRoster[2])
            << name;
        int clubs = 0;
        for (const CTeam* team : g_Teams)
            clubs += team->m_iLeagueId == l;
        EXPECT_GE(clubs, 10);
        EXPECT_LE(clubs, 16);
    }
    int freeAgents = 0;
    for (const CPlayer* player : g_Players)
        freeAgents += player->GetTeamId() < 0 && player->GetFranchiseTeamId() < 0;
    EXPECT_GE(g_Players.size(), 2500);
    EXPECT_GE(freeAgents, 300);
    // The clubs of a capped league open between the salary floor and the cap;
    // their stars earn several times what their depth players do, and across
    // the league the better players are the better paid.
    for (CTeam* team : g_Teams)
    {
        const CRules* rules = DATABASE::GetLeagueRules(team->GetLeague());
        if (!rules || rules->GetSalaryFloor() <= 0)
            continue;
        const std::string name = team->GetFullName().toStdString();
        EXPECT_GE(team->GetPayroll(true, true), rules->GetSalaryFloor()) << name;
        EXPECT_LE(team->GetPayroll(true, true), rules->GetSalaryCap()) << name;
        int best = 0;
        int lowest = std::numeric_limits<int>::max();
        for (const CPlayer* player : g_Players)
            if (player->GetFranchiseTeamId() == team->m_iId && player->GetContract() &&
                player->GetContract()->GetFirstYearSalary() > 0)
            {
                best = std::max(best, player->GetContract()->GetFirstYearSalary());
                lowest = std::min(lowest, player->GetContract()->GetFirstYearSalary());
            }
        EXPECT_GT(best, 3 * rules->GetMinSalary()) << name;
        EXPECT_GE(best, 4 * lowest) << name;
    }
    QList<const CPlayer*> major;
    for (const CPlayer* player : g_Players)
    {
        const CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId());
        if (franchise && franchise->GetLeagueId() == 0 && player->GetContract() && player->GetAge() >= 25 &&
            player->GetContract()->GetFirstYearSalary() > 0)
            major.append(player);
    }
    ASSERT_GE(major.size(), 100);
    std::sort(major.begin(), major.end(),
              [](const CPlayer* a, const CPlayer* b) { return a->m_dAbility < b->m_dAbility; });
    const auto averagePay = [&](qsizetype from, qsizetype to)
    {
        double sum = 0;
        for (qsizetype i = from; i < to; ++i)
            sum += major[i]->GetContract()->GetFirstYearSalary();
        return sum / double(to - from);
    };
    const qsizetype quarter = major.size() / 4;
    EXPECT_GT(averagePay(major.size() - quarter, major.size()), 2.5 * averagePay(0, quarter));
    // The major league has its handful of stars, far above its everyday
    // regulars, and its players are not all of one mind about money.
    QList<double> abilities;
    QSet<int> greed;
    for (const CPlayer* player : g_Players)
    {
        const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
        if (club && club->GetLeagueId() == 0)
        {
            abilities.append(player->m_dAbility);
            greed.insert(player->GetAttribute(CPlayer::AttrGreed));
        }
    }
    std::sort(abilities.begin(), abilities.end());
    const double median = abilities.at(abilities.size() / 2);
    EXPECT_GE(std::count_if(abilities.begin(), abilities.end(), [&](double a) { return a >= median + 2.0; }),
              10)
        << "median " << median << ", best " << abilities.last();
    EXPECT_GE(greed.size(), 6);
    // Every player of a club played game by game wears a number, and no two
    // of one club the same.
    QHash<int, QSet<int>> numbers;
    for (const CPlayer* player : g_Players)
    {
        const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
        if (!club || !club->GetLeague() || !club->GetLeague()->IsFullyManaged())
            continue;
        const std::string name = player->GetFullName().toStdString();
        EXPECT_GE(player->m_iJerseyNumber, 1) << name;
        EXPECT_LE(player->m_iJerseyNumber, 99) << name;
        EXPECT_FALSE(numbers[player->GetTeamId()].contains(player->m_iJerseyNumber)) << name;
        numbers[player->GetTeamId()].insert(player->m_iJerseyNumber);
    }
    // Every club has its staff; owners, general managers and coaches.
    for (const CTeam* team : g_Teams)
    {
        if (team->m_iLeagueId <= 1)
        {
            EXPECT_EQ(team->m_vStaffIds.size(), 7) << team->GetFullName().toStdString();
        }
    }
    // The nations the game names.
    QStringList nations;
    for (const CNation* nation : g_Nations)
        nations << nation->GetName();
    EXPECT_TRUE(nations.contains(QStringLiteral("Canada")));
    EXPECT_EQ(nations.value(174), QStringLiteral("The United States"));
    bool members = false;
    for (const CRegion* region : g_Regions)
        members = members || region->GetName() == QLatin1String("IIHF Members");
    EXPECT_TRUE(members);
    // The managed leagues hand out trophies: a most valuable player of the
    // season and of the playoffs, a scoring champion and a best goaltender.
    for (const CLeague* league : g_Leagues)
    {
        if (!league->IsFullyManaged())
            continue;
        QSet<int> types;
        for (const CAward& award : league->m_vAwards)
        {
            EXPECT_FALSE(award.m_sName.isEmpty());
            EXPECT_TRUE(award.m_bAutoDecide) << award.m_sName.toStdString();
            EXPECT_EQ(award.m_bAfterRegularSeason, award.m_iType != CAward::TypePlayoffMostValuable)
                << award.m_sName.toStdString();
            types.insert(award.m_iType);
        }
        for (int type : {CAward::TypeMostValuable, CAward::TypePlayoffMostValuable, CAward::TypeMostPoints,
                         CAward::TypeBestGoalie})
            EXPECT_TRUE(types.contains(type))
                << league->GetName().toStdString() << " lacks award type " << type;
    }
    // Playoffs whose every series goes the distance still crown their
    // champion before the season turns over.
    for (const CLeague* league : g_Leagues)
    {
        const CTournament* playoffs = league->IsFullyManaged() ? league->GetPlayoffs(false) : nullptr;
        if (!playoffs)
            continue;
        const QDate longestEnd = league->GetLastGameDate().addDays(3 + playoffs->GetLengthInDays());
        EXPECT_LE(longestEnd, league->m_dSeasonEnd) << league->GetName().toStdString();
    }
    // The day before the first game of the season.
    EXPECT_LT(CPerson::Today(), g_Leagues.at(0)->GetGameDate(0));
    for (const CLeague* league : g_Leagues)
    {
        if (league->IsFullyManaged())
        {
            for (int g = 0; g < league->GetGameCount(); ++g)
                EXPECT_GT(league->GetGameDate(g), CPerson::Today());
        }
    }
}

// The sets the build wrote into the installation's data.
TEST_F(ShippedWorld, EachMajorClubHoldsItsPlayersAndProspectsAsItsOwn)
{
    BuildOpeningDay(7);
    const CLeague* major = g_Leagues.at(0);
    int prospects = 0;
    for (const CPlayer* player : g_Players)
    {
        const CTeam* holder = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
        if (!holder || holder->GetLeagueId() != major->GetId())
            continue;
        const std::string who = player->GetFullName().toStdString();
        // His club may talk to him about an extension: it holds his rights,
        // or nobody may claim him any more, past the draft's ages.
        const int draftAge = DATABASE::GetDraft(major->GetDraftOneId())->GetMaxAgeOne();
        const int rights = player->GetRightsHolder(major->GetId());
        EXPECT_TRUE(rights == holder->GetId() || (rights == -2 && player->GetAge() > draftAge))
            << who << " " << rights;
        if (player->GetTeamId() != -1)
            continue;
        // A prospect playing elsewhere: a young player of the club, known
        // only for his promise.
        ++prospects;
        EXPECT_TRUE(player->m_iTeamRole == CPlayer::RoleTopProspect ||
                    player->m_iTeamRole == CPlayer::RoleDecentYoungPlayer)
            << who;
        EXPECT_LT(player->m_iReputation, 90) << who;
    }
    EXPECT_EQ(prospects, 4 * major->CountTeams(-1, -1));
}

// The major league has restricted free agents: a young man's club may keep
// him when his contract ends, and only a veteran walks away free. With the
// league's age left at nothing, every man of the opening rosters left
// unrestricted and no club ever matched an offer.
TEST_F(ShippedWorld, TheMajorLeaguesYoungMenLeaveTheirContractsRestricted)
{
    BuildOpeningDay(7);
    const CLeague* major = g_Leagues.at(0);
    const CRules* rules = DATABASE::GetLeagueRules(major);
    ASSERT_TRUE(rules && rules->HasRestrictedFreeAgents());
    int restricted = 0, unrestricted = 0;
    for (const CPlayer* player : g_Players)
    {
        const CTeam* holder = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
        const CContract* contract =
            holder && holder->GetLeagueId() == major->GetId() ? player->GetContract() : nullptr;
        if (!contract || contract->m_iKind == CContract::KindJunior)
            continue;
        const int ageAtTheEnd =
            CPerson::CurrentYear() + contract->GetRemainingYears() - player->GetBirthYear();
        EXPECT_EQ(player->m_bUnrestrictedFreeAgent, ageAtTheEnd >= 27)
            << player->GetFullName().toStdString() << " " << ageAtTheEnd;
        ++(player->m_bUnrestrictedFreeAgent ? unrestricted : restricted);
    }
    EXPECT_GE(restricted, 200);
    EXPECT_GE(unrestricted, 200);
}

// A real league mixes nations on every club: the major league about half
// Canadian and a quarter American, a European league mostly its own with a
// few imports. A club born wholly near its own rink reads like no league.
TEST_F(ShippedWorld, TheClubsMixNationsAsARealLeagueDoes)
{
    BuildOpeningDay(7);
    const auto nationNamed = [](const char* name)
    {
        for (const CNation* nation : g_Nations)
            if (nation->m_sName == QLatin1String(name))
                return nation->m_iId;
        return -1;
    };
    const int canada = nationNamed("Canada");
    const int states = nationNamed("The United States");
    QHash<int, QHash<int, int>> nationsOfClub;
    QHash<int, int> rosterOfClub;
    QHash<int, int> majorNations;
    int major = 0;
    for (const CPlayer* player : g_Players)
    {
        const CTeam* club = player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
        if (!club || club->GetLeagueId() < 0)
            continue;
        ++rosterOfClub[club->GetId()];
        ++nationsOfClub[club->GetId()][player->GetNationId()];
        if (club->GetLeagueId() == 0)
        {
            ++major;
            ++majorNations[player->GetNationId()];
        }
    }
    for (auto club = rosterOfClub.cbegin(); club != rosterOfClub.cend(); ++club)
    {
        const CTeam* team = DATABASE::GetTeam(club.key());
        int most = 0;
        for (const int count : nationsOfClub.value(club.key()))
            most = std::max(most, count);
        // The major league's clubs mix most; a European club keeps a few imports.
        const double limit = team->GetLeagueId() == 0 ? 0.70 : 0.95;
        EXPECT_LE(most, limit * club.value()) << team->GetFullName().toStdString();
        if (team->GetLeagueId() >= 2)
        {
            EXPECT_GE(most, 0.6 * club.value()) << team->GetFullName().toStdString();
        }
    }
    ASSERT_GT(major, 0);
    EXPECT_NEAR(double(majorNations.value(canada)) / major, 0.49, 0.08);
    EXPECT_NEAR(double(majorNations.value(states)) / major, 0.24, 0.07);
    EXPECT_GE(majorNations.size(), 8);
}

// Every player of the world, free agents and prospects too, is born in a town
// of his own nation: a scout report names his hometown, and a nation that
// breeds players without towns would leave it empty. A player given another
// nation than his club's is never born in the club's own town.
TEST_F(ShippedWorld, EveryPlayerIsBornInATownOfHisOwnNation)
{
    BuildOpeningDay(7);
    int checked = 0;
    for (const CPlayer* player : g_Players)
    {
        if (!player)
            continue;
        const CNation* nation = DATABASE::GetNation(player->GetNationId());
        ASSERT_NE(nation, nullptr) << player->GetFullName().toStdString();
        const CCity* city = DATABASE::GetCity(player->GetBirthCityId());
        ASSERT_NE(city, nullptr) << player->GetFullName().toStdString() << " of "
                                 << nation->m_sName.toStdString();
        const CState* state = DATABASE::FindStateById(city->GetStateId());
        ASSERT_NE(state, nullptr) << player->GetFullName().toStdString();
        EXPECT_EQ(state->GetNationId(), player->GetNationId()) << player->GetFullName().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 1000);
    // So are the players the years to come will bring: every nation with talent has towns.
    for (const CNation* nation : g_Nations)
    {
        if (nation && nation->HasTalent())
        {
            EXPECT_FALSE(nation->m_lCities.isEmpty()) << nation->m_sName.toStdString();
        }
    }
}

// Staff the world makes without a club, as the free pool's coaches and
// scouts, come from the member nations of the hockey world; every nation that
// brings up players is one, so none of them is left without a home.
TEST_F(ShippedWorld, EveryHockeyNationIsAMemberAndStaffWithoutAClubComeFromOne)
{
    BuildOpeningDay(7);
    const CRegion* members = CRegion::FindByName(QStringLiteral("IIHF Members"));
    ASSERT_NE(members, nullptr);
    int hockeyNations = 0;
    for (const CNation* nation : g_Nations)
    {
        if (!nation || !nation->HasTalent())
            continue;
        ++hockeyNations;
        EXPECT_TRUE(members->ContainsNation(nation)) << nation->m_sName.toStdString();
    }
    EXPECT_GE(hockeyNations, 10);
    for (const CPersonnel* staff : g_Personnel)
        if (staff)
        {
            EXPECT_NE(DATABASE::GetNation(staff->m_iNationId), nullptr) << staff->GetFullName().toStdString();
            if (staff->m_iTeamId < 0)
            {
                EXPECT_NE(DATABASE::GetState(staff->m_iScoutStateId), nullptr)
                    << staff->GetFullName().toStdString() << " knows no country best";
            }
        }

    g_Random.InitGenrand(7);
    for (int i = 0; i < 20; ++i)
    {
        auto* staff = new CPersonnel();
        staff->m_iId = g_Personnel.append(staff);
        staff->Generate(i % 2 ? CPersonnel::RoleScout : CPersonnel::RoleAssistantCoach, -1);
        const CNation* nation = DATABASE::GetNation(staff->m_iNationId);
        ASSERT_NE(nation, nullptr) << staff->GetFullName().toStdString();
        EXPECT_TRUE(nation->HasTalent()) << nation->m_sName.toStdString();
    }
}

// The major league's clubs bring over in the summer the men they drafted who
// signed at home in Europe, as the big league of the day did; the European
// clubs never take a major-league man under contract.
TEST_F(ShippedWorld, TheMajorClubsBringOverTheirDraftedEuropeansInTheSummer)
{
    BuildOpeningDay(7);
    const auto firstClubOf = [](int league)
    {
        for (CTeam* team : g_Teams)
            if (team && team->IsActive() && team->GetLeagueId() == league)
                return team;
        return static_cast<CTeam*>(nullptr);
    };
    const auto contractedSkaterOf = [](int league)
    {
        for (CPlayer* player : g_Players)
        {
            const CTeam* club = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
            if (club && club->GetLeagueId() == league && player->IsSkater() && player->GetContract())
                return player;
        }
        return static_cast<CPlayer*>(nullptr);
    };
    CTeam* major = firstClubOf(0);
    CPlayer* majorMan = contractedSkaterOf(0);
    ASSERT_NE(major, nullptr);
    ASSERT_NE(majorMan, nullptr);
    majorMan->m_iContinentMove = 1;
    CWorld& world = g_pSim->World();
    int europeanLeagues = 0;
    for (const CLeague* league : g_Leagues)
    {
        const CLeague* majorLeague = DATABASE::GetLeague(0);
        if (!league || !league->IsFullyManaged() || league->GetNationId() == majorLeague->GetNationId())
            continue;
        SCOPED_TRACE(league->GetName().toStdString());
        ++europeanLeagues;
        CPlayer* drafted = contractedSkaterOf(league->GetId());
        CTeam* european = firstClubOf(league->GetId());
        ASSERT_NE(drafted, nullptr);
        ASSERT_NE(european, nullptr);
        drafted->m_vLeagueRights[0] = major->m_iId;
        drafted->m_iContinentMove = 1;
        world.SetCurrentDate(QDate(2014, 7, 1));
        EXPECT_TRUE(major->is_signing_possible(drafted, false)) << "in the summer";
        EXPECT_FALSE(european->is_signing_possible(majorMan, false)) << "the other way";
        world.SetCurrentDate(QDate(2014, 10, 1));
        EXPECT_FALSE(major->is_signing_possible(drafted, false)) << "during the season";
    }
    EXPECT_EQ(europeanLeagues, 4);
}

// The major league's clubs open the season about as strong as each other, as a
// league of capped payrolls and a draft keeps them: no club holds the stars of
// three. Measured by the best goalie and the mean of the best eighteen skaters.
TEST_F(ShippedWorld, TheMajorClubsOpenTheSeasonCloseInStrength)
{
    for (const uint32_t seed : {7u, 2014u})
    {
        BuildOpeningDay(seed);
        QHash<int, QList<int>> skaters;
        QHash<int, int> goalie;
        for (const CPlayer* player : g_Players)
        {
            const CTeam* club = player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
            if (!club || club->GetLeagueId() != 0)
                continue;
            if (player->IsSkater())
                skaters[club->GetId()].append(player->m_iOverall);
            else
                goalie[club->GetId()] = std::max(goalie.value(club->GetId()), int(player->m_iOverall));
        }
        ASSERT_GE(skaters.size(), 20);
        double strongest = 0, weakest = 1e9;
        int bestGoalie = 0, worstGoalie = 1 << 20;
        for (auto club = skaters.begin(); club != skaters.end(); ++club)
        {
            QList<int>& overall = club.value();
            std::sort(overall.begin(), overall.end(), std::greater<int>());
            overall.resize(std::min<qsizetype>(overall.size(), 18));
            const double mean = std::accumulate(overall.cbegin(), overall.cend(), 0.0) / overall.size();
            strongest = std::max(strongest, mean);
            weakest = std::min(weakest, mean);
            bestGoalie = std::max(bestGoalie, goalie.value(club.key()));
            worstGoalie = std::min(worstGoalie, goalie.value(club.key()));
        }
        // Drawn one by one, the strongest skaters stood 13-15 % above the weakest, the best
        // first goalie two thirds above the worst.
        EXPECT_LT(strongest / weakest, 1.10) << "seed " << seed << ": " << weakest << " to " << strongest;
        EXPECT_LT(double(bestGoalie) / worstGoalie, 1.6) << "seed " << seed;
    }
}

// The major league's stars open the world where the game's development keeps
// its stars in the seasons after: its twenty best skaters stand a third and a
// little more above the median man. At a third (1.332 and 1.320 for the two
// worlds below, 1.356 and 1.341 now) the first season had three or four
// 40-goal scorers where the later seasons had four or five, and one first
// season in three had fewer than three.
TEST_F(ShippedWorld, TheMajorLeaguesStarsStandWhereTheGameGrowsThem)
{
    for (const uint32_t seed : {7u, 2014u})
    {
        BuildOpeningDay(seed);
        QList<int> overall;
        for (const CPlayer* player : MajorLeagueSkaters())
            overall.append(player->m_iOverall);
        ASSERT_GE(overall.size(), 500);
        std::sort(overall.begin(), overall.end(), std::greater<int>());
        const double stars = std::accumulate(overall.cbegin(), overall.cbegin() + 20, 0.0) / 20;
        const double regulars = overall.at(overall.size() / 2);
        EXPECT_GE(stars / regulars, 1.335) << "seed " << seed << ": " << stars << " over " << regulars;
    }
}

// A league's hard men and its best skaters are mostly not the same men: the
// body of an opening roster's player is mostly drawn apart from his skill.
// Drawn together, the league's stars were also its fastest, strongest and
// toughest, and a handful of men played every big minute and took the points.
TEST_F(ShippedWorld, TheMajorLeaguesStarsAreNotAlsoItsHardMen)
{
    namespace G = PlayerGroups;
    for (const uint32_t seed : {7u, 2014u})
    {
        BuildOpeningDay(seed);
        struct Skater
        {
            int skill = 0;
            int body = 0;
        };
        QList<Skater> skaters;
        for (const CPlayer* player : MajorLeagueSkaters())
        {
            Skater skater;
            for (const CPlayer::Attribute a : G::kOffensive)
                skater.skill += player->GetAttribute(a);
            for (const CPlayer::Attribute a : G::kDefensive)
                skater.skill += player->GetAttribute(a);
            for (const CPlayer::Attribute a : {CPlayer::AttrFighting, CPlayer::AttrStrength, CPlayer::AttrSpeed})
                skater.body += player->GetAttribute(a);
            skaters.append(skater);
        }
        ASSERT_GE(skaters.size(), 500);
        const qsizetype tenth = skaters.size() / 10;
        std::sort(skaters.begin(), skaters.end(), [](const Skater& a, const Skater& b) { return a.body > b.body; });
        const int hardBar = skaters.at(tenth - 1).body;
        std::sort(skaters.begin(), skaters.end(), [](const Skater& a, const Skater& b) { return a.skill > b.skill; });
        const auto hardStars = std::count_if(skaters.cbegin(), skaters.cbegin() + tenth,
                                             [&](const Skater& s) { return s.body >= hardBar; });
        // With one man in four alike, about a quarter of the stars are also
        // among the hard men; drawn together, two in three were.
        EXPECT_LE(hardStars, tenth / 3) << "seed " << seed << ": " << hardStars << " of " << tenth;
    }
}

// The opening rosters' men have the fists the game's development keeps men of
// their build at. Fitted to his build from his template, a physical forward
// or defenceman of the major league stood at 10.8 Fighting in the first
// season, where the boys who took the places of his kind stood at 9.7 by the
// tenth for the same physical rating, and the opening men themselves at 9.9:
// the league's fights and its men above 100 penalty minutes fell by a fifth
// over the years while its fights figure had been set for the first season.
// The two worlds below stood at 10.4 and 11.1 on opening day; carrying a
// point of their fists as strength, at 9.6 and 10.1.
TEST_F(ShippedWorld, TheOpeningMenHaveTheFistsTheGameKeepsMenOfTheirBuildAt)
{
    for (const uint32_t seed : {7u, 2014u})
    {
        BuildOpeningDay(seed);
        double fighting = 0;
        int physical = 0;
        for (const CPlayer* player : MajorLeagueSkaters())
        {
            const CPlayerTemplate* type = player->GetTemplate();
            if (!type || !type->m_sName.startsWith(QLatin1String("Phy")))
                continue;
            fighting += player->GetAttribute(CPlayer::AttrFighting);
            ++physical;
        }
        ASSERT_GE(physical, 100) << "seed " << seed;
        EXPECT_LE(fighting / physical, 10.2) << "seed " << seed << ": " << fighting / physical
                                             << " Fighting of " << physical << " physical skaters";
    }
}

// The goalies of the opening rosters come with the years of training behind
// them that keep a goalie's Blocker, Glove and Low Shots within a point of
// his other skills, so a month of training leaves them where they are. Made
// fresh from their templates they stood two points above, and their first
// season in the world took those points from them, month by month: the
// league's save percentage of that season stood above every later one's and
// its breakaways were stopped more often.
TEST_F(ShippedWorld, TheOpeningGoaliesBlockAsTheirTrainingKeepsThem)
{
    BuildOpeningDay(7);
    EXPECT_GE(GoalieBlockingChecks::ExpectClubGoaliesSettled(), 2 * 118);
}

class ShippedWorldSet : public ShippedWorld, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ShippedWorldSet, LoadsAndEveryClubCanPlay)
{
    const QMap<QString, QByteArray> files = ReadSet(SetFolder(QString::fromLatin1(GetParam())));
    ASSERT_TRUE(files.contains(QStringLiteral("continents.dat")))
        << "build the target shipped_world first: " << GetParam();
    ASSERT_TRUE(files.contains(QStringLiteral("presets.txt")));
    for (const char* sub : {"logo_teams", "logo_leagues", "player_pics", "personnel_pics"})
        EXPECT_TRUE(QDir(SetFolder(QString::fromLatin1(GetParam())) + QStringLiteral("/graphics/") +
                         QLatin1String(sub))
                        .exists())
            << sub;
    ASSERT_TRUE(LoadSet(files, QStringLiteral("Set")));
    for (CTeam* team : g_Teams)
        EXPECT_TRUE(QFileInfo::exists(SetFolder(QString::fromLatin1(GetParam())) + "/graphics/logo_teams/" +
                                      team->GetLogoFileName(true)))
            << team->GetFullName().toStdString();
    ExpectClubsReady();
    ExpectRostersConsistent();
}

INSTANTIATE_TEST_SUITE_P(
    BothSets, ShippedWorldSet, ::testing::Values("OpeningDay.quick", "Majors.quick"),
    [](const auto& info)
    { return QString::fromLatin1(info.param).section(QLatin1Char('.'), 0, 0).toStdString(); });

TEST_F(ShippedWorld, TheMajorsSetIsDatedFifthOfMarchWithTheSeasonPlayed)
{
    ASSERT_TRUE(LoadSet(ReadSet(SetFolder(QStringLiteral("Majors.quick"))), QStringLiteral("Majors")));
    EXPECT_EQ(CPerson::Today(), QDate(2014, 3, 5));
    const CLeague* major = g_Leagues.at(0);
    int played = 0;
    for (int g = 0; g < major->GetGameCount(); ++g)
    {
        const CGame* game = major->GetGame(g);
        EXPECT_EQ(game->m_bPlayed, game->m_dDate < CPerson::Today()) << g;
        played += game->m_bPlayed;
        // The crowd of the games the set played paid at the gate: the clubs
        // charged nothing while the set was made, so every club's finances
        // read a gate of $0 beside half a season of spectators.
        if (game->m_bPlayed && game->m_iAttendance > 0)
        {
            EXPECT_EQ(game->m_iGateRevenue, game->m_iAttendance * major->m_iAverageTicketPrice) << g;
        }
    }
    EXPECT_GT(played, 0);
    for (const CTeam* club : g_Teams)
        if (club && club->GetLeagueId() == major->m_iId)
        {
            EXPECT_GT(club->m_iTicketPrice, 0) << club->GetFullName().toStdString();
        }
}

// A few weeks from opening day: every game of those days played once, nobody
// on two rosters, the clubs' indexes equal to a full walk.
TEST_F(ShippedWorld, AFewWeeksFromOpeningDayKeepTheWorldSound)
{
    BuildOpeningDay(7);
    const QDate start = CPerson::Today();
    const QDate end = start.addDays(21);
    ASSERT_TRUE(PlayShippedWorldUntil(end));
    EXPECT_EQ(CPerson::Today(), end);
    for (const CLeague* league : g_Leagues)
        for (int g = 0; g < league->GetGameCount(); ++g)
        {
            const CGame* game = league->GetGame(g);
            EXPECT_EQ(game->m_bPlayed, game->m_dDate < end) << league->m_sAbbreviation.toStdString() << g;
        }
    for (const CTeam* team : g_Teams)
    {
        if (team->m_iLeagueId <= 1)
        {
            EXPECT_LE(team->GetGamesPlayed(), 21) << team->GetFullName().toStdString();
        }
    }
    ExpectRostersConsistent();
}

// The first three weeks of the season read like the game of the day: in the
// major league a fight every few games and a ten-minute misconduct every
// fourth or so; in Europe, where a fight was rare, a fight a dozen games or so
// in Sweden, Finland and the Czech lands and one in four in Russia. The
// league's fights-a-game figure is also what the referees read for their
// misconducts; raised to four times the shipped figure to bring more fights
// off hits, it sent four men in ten games off for ten minutes. The European
// leagues' figure once stood above what stoppages give, and they fought as
// often as the major league.
TEST_F(ShippedWorld, TheFirstWeeksFightAndMisbehaveAsTheGameDid)
{
    BuildOpeningDay(7);
    DailyAudit audit;
    const QDate end = CPerson::Today().addDays(21);
    while (CPerson::Today() < end)
    {
        g_pSim->SimDay(ActingManager());
        g_pSim->AdvanceWorldDate(ActingManager());
        audit.Check();
    }
    audit.ExpectNoFinding();
    // A season's first weeks see fewer fights than the season as a whole. The
    // European leagues play two or three nights a week: some sixty games in
    // each of these weeks, the Russian league's figure a quarter of a fight a
    // game give or take a tenth, the others' a fight in six or seven games,
    // eleven fights in these fifty-odd games at the most a seed drew.
    struct Case
    {
        const char* league;
        double fewestFights;
        double mostFights;
    } const cases[] = {
        {"RHL", 0.12, 0.65}, {"NPL", 0, 0.25}, {"LHL", 0, 0.25}, {"CEX", 0, 0.25}, {"VCL", 0, 0.45}};
    for (const Case& c : cases)
    {
        const CLeague* league = LeagueCalled(c.league);
        ASSERT_NE(league, nullptr) << c.league;
        int games = 0;
        for (int g = 0; g < league->GetGameCount(); ++g)
            games += league->GetGame(g)->m_bPlayed ? 1 : 0;
        ASSERT_GE(games, 40) << c.league;
        int fightingMajors = 0, misconducts = 0;
        QList<CSkaterSeasonLine> lines;
        for (const CPlayer* player : g_Players)
        {
            if (!player || !player->IsSkater())
                continue;
            player->CollectSkaterStatLines(lines, CPerson::CurrentSeason(), league->m_iId, -1, 1, -1);
            for (const CSkaterSeasonLine& line : lines)
            {
                fightingMajors += line.m_iFights;
                misconducts += line.m_iMisconducts + line.m_iGameMisconducts;
            }
        }
        const double fights = fightingMajors / 2.0 / games;
        EXPECT_GE(fights, c.fewestFights) << c.league << ": " << games << " games";
        EXPECT_LE(fights, c.mostFights) << c.league << ": " << games << " games";
        EXPECT_LE(double(misconducts) / games, 0.33)
            << c.league << ": " << misconducts << " misconducts in " << games << " games";
    }
}

// A season runs as long as its league's real one: the European leagues play
// their fewer games on fewer nights a week and close their regular seasons in
// March, their playoffs after it, as the major league closes its own in April.
TEST_F(ShippedWorld, EachLeaguesRegularSeasonEndsWhenItsRealOneDoes)
{
    BuildOpeningDay(7);
    struct Case
    {
        const char* league;
        QDate earliestEnd;
        QDate latestEnd;
    } const cases[] = {
        {"RHL", QDate(2014, 4, 4), QDate(2014, 4, 20)}, {"RDL", QDate(2014, 3, 20), QDate(2014, 4, 20)},
        {"NPL", QDate(2014, 3, 1), QDate(2014, 3, 22)}, {"LHL", QDate(2014, 3, 1), QDate(2014, 3, 22)},
        {"CEX", QDate(2014, 3, 1), QDate(2014, 3, 22)}, {"VCL", QDate(2014, 3, 1), QDate(2014, 3, 22)}};
    for (const Case& c : cases)
    {
        const CLeague* league = LeagueCalled(c.league);
        ASSERT_NE(league, nullptr) << c.league;
        ASSERT_GT(league->GetGameCount(), 0) << c.league;
        QDate last;
        for (int g = 0; g < league->GetGameCount(); ++g)
            last = std::max(last, league->GetGame(g)->m_dDate);
        EXPECT_GE(last, c.earliestEnd) << c.league << " ends " << last.toString(Qt::ISODate).toStdString();
        EXPECT_LE(last, c.latestEnd) << c.league << " ends " << last.toString(Qt::ISODate).toStdString();
    }
}

// What the clubs' daily look at the market reads instead of the whole world,
// the free agents, the rights players and those open to all whom no
// organisation holds or one whose players move freely to the club's league,
// shows every club what a walk over the whole world shows, on opening day and
// two weeks on.
TEST_F(ShippedWorld, TheMarketsDayListsShowWhatTheWholeWorldShows)
{
    BuildOpeningDay(7);
    const auto check = [](const char* when)
    {
        QList<int> free;
        for (const CPlayer* p : g_Players)
            if (p && !p->m_bRetired && FreeAgentPool::LeftFreeByOrganisation(*p))
                free.append(p->m_iId);
        QList<int> pooled;
        for (const CPlayer* p : FreeAgentPool::Candidates())
            if (p && !p->m_bRetired && FreeAgentPool::LeftFreeByOrganisation(*p))
                pooled.append(p->m_iId);
        EXPECT_EQ(pooled, free) << when;
        EXPECT_FALSE(free.isEmpty()) << when;
        int open = 0;
        for (const CTeam* club : g_Teams)
        {
            const int league = club->GetLeagueId();
            const auto weighed = [club, league](const CPlayer* p)
            {
                if (!p || p->m_bRetired || p->m_bInactive)
                    return false;
                const int holder = p->GetRightsHolder(league);
                if (holder == club->m_iId)
                    return true;
                const CTeam* org = DATABASE::GetTeam(p->GetFranchiseTeamId());
                return holder < -1 &&
                       (!org || DATABASE::GetLeague(league)->GetTransferRule(org->GetLeagueId()) == -1);
            };
            QList<int> world;
            for (const CPlayer* p : g_Players)
                if (weighed(p))
                    world.append(p->m_iId);
            QList<int> fast;
            for (int id : FreeAgentPool::RightsCandidates(*club, league))
                if (weighed(DATABASE::GetPlayer(id)))
                    fast.append(id);
            EXPECT_EQ(fast, world) << when << " " << club->GetFullName().toStdString();
            open += world.size();
        }
        EXPECT_GT(open, 0) << when;
    };
    check("opening day");
    ASSERT_TRUE(PlayShippedWorldUntil(CPerson::Today().addDays(14)));
    check("two weeks on");
}

// The players a computer club lists when it plans its roster are the ones it
// listed by asking every player of the world, for every club: on opening day,
// and in the summer window with every league between seasons, when free
// movement, transfers and termination clauses open the most ways.
TEST_F(ShippedWorld, EveryClubListsThePlayersItMaySignAsAskingEveryPlayerDid)
{
    BuildOpeningDay(7);
    const auto check = [](const char* when)
    {
        int listed = 0;
        // The market the turn of the season keeps for all clubs' plans lists the same.
        SigningMarket market;
        for (const CTeam* club : g_Teams)
        {
            if (!club || club->m_iLeagueId < 0)
                continue;
            QList<CPlayer*> asked;
            for (CPlayer* p : g_Players)
                if (p && !p->m_bRetired && !p->m_bInactive && club->is_signing_possible(p, true))
                    asked.append(p);
            EXPECT_EQ(HelperOrDefault().BuildPlayerList(-18, club->m_iId, 0, nullptr, nullptr), asked) << when << " " << club->GetFullName().toStdString();
            EXPECT_EQ(market.SignableBy(*club), asked) << when << " " << club->GetFullName().toStdString();
            listed += asked.size();
        }
        EXPECT_GT(listed, 0) << when;
    };
    check("opening day");
    m_Date.SetToday(QDate(2014, 7, 15));
    for (CLeague* league : g_Leagues)
        league->SetSeasonPhase(2);
    // A few contracts that free their players for another league's clubs.
    for (int i = 0; i < g_Players.size(); i += 97)
        if (CContract* current = g_Players.at(i)->GetContract())
            current->m_iTerminationLeagueId = i % g_Leagues.size();
    check("in the summer window");
}
} // namespace

// The generator as the build runs it: one seed writes the same bytes twice,
// another seed a different world.
TEST_F(ShippedWorld, TheGeneratorWritesTheSameSetFromTheSameSeed)
{
    auto run = [this](const QString& seed, const QString& out)
    {
        QProcess tool;
        tool.start(QStringLiteral(RIMEHOLT_MAKE_WORLD),
                   {QStringLiteral("--opening-only"), QStringLiteral("--seed"), seed, QStringLiteral("--out"),
                    m_Dir.filePath(out), QStringLiteral("--names"), NameFolder()});
        EXPECT_TRUE(tool.waitForFinished(300000)) << out.toStdString();
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return ReadSet(m_Dir.filePath(out) + QStringLiteral("/OpeningDay.quick"));
    };
    const QMap<QString, QByteArray> first = run(QStringLiteral("4242"), QStringLiteral("a"));
    const QMap<QString, QByteArray> second = run(QStringLiteral("4242"), QStringLiteral("b"));
    const QMap<QString, QByteArray> other = run(QStringLiteral("4243"), QStringLiteral("c"));
    ASSERT_TRUE(first.contains(QStringLiteral("players.dat")));
    EXPECT_EQ(first.keys(), second.keys());
    for (auto it = first.constBegin(); it != first.constEnd(); ++it)
        EXPECT_TRUE(it.value() == second.value(it.key())) << it.key().toStdString() << " differs";
    EXPECT_NE(ShippedSetChecksum(first), ShippedSetChecksum(other));
    EXPECT_EQ(ShippedSetChecksum(first), ShippedSetChecksum(second));
}

// The club money after a month of the shipped world: every page's figure is
// the rule's, and the counts the clubs keep equal a recount.
namespace
{
class ShippedWorldMoney : public ShippedWorld
{
};
} // namespace

TEST_F(ShippedWorldMoney, AMonthFromOpeningDayKeepsTheMoneyAndCountsInStep)
{
    // Opening Day as a new game makes it: the set loaded, one human club.
    ASSERT_TRUE(LoadSet(BuildOpeningDay(7), QStringLiteral("Money")));
    ASSERT_FALSE(PlayedClubs().isEmpty());
    CTeam* human = PlayedClubs().first().first;
    CPersonnel* manager = NewGame::AppendHumanManager();
    manager->m_iRole = CPersonnel::RoleManagerCoach;
    NewGame::SetStartTeam(*manager, human->m_iId);
    NewGame::FinishNewGame(manager->m_iId, {});
    TakeActingManagerFromWorld();
    ASSERT_TRUE(human->m_bHumanManaged);
    ASSERT_TRUE(PlayShippedWorldUntil(CPerson::Today().addDays(30)));
    const auto clubs = PlayedClubs();
    // The two North American leagues' 60 clubs and the four European leagues' 58.
    EXPECT_EQ(clubs.size(), 118);
    int footersListed = 0;
    for (const auto& [team, league] : clubs)
        footersListed += ClubMoneyChecks::ExpectClubMoneyInStep(*team, *league, team == human) ? 1 : 0;
    // Most clubs keep their whole organisation on the roster, the European
    // ones with a man on the reserve list (88 of 118 on this world): the
    // check must not hang on one club that happens to have none.
    EXPECT_GE(footersListed, static_cast<int>(clubs.size()) / 2) << "the footers set against their lists";
    // Every club of the world, the farm clubs of the played leagues among them:
    // within its roster limit, each number worn once.
    for (const CTeam* team : g_Teams)
    {
        const CRules* rules = team && team->IsActive() ? DATABASE::GetLeagueRules(team->GetLeague()) : nullptr;
        if (!rules)
            continue;
        SCOPED_TRACE(team->GetFullName().toStdString());
        if (rules->GetActiveRosterSize() > 0 && rules->GetActiveRosterSize() < 99)
        {
            EXPECT_LE(team->CountRosterPlayers(), rules->GetActiveRosterSize()) << "roster limit";
        }
        QMap<int, int> worn;
        for (int id : team->m_vPlayingIds)
        {
            if (const CPlayer* p = DATABASE::GetPlayer(id); p && !p->m_bRetired && p->m_iJerseyNumber > 0)
            {
                EXPECT_EQ(++worn[p->m_iJerseyNumber], 1) << "number " << p->m_iJerseyNumber;
            }
        }
    }
    for (const CLeague* league : g_Leagues)
    {
        if (!league->IsFullyManaged())
            continue;
        ClubMoneyChecks::ExpectAverageAttendanceOfPlayedGames(*league);
        // What the league page shows of the rules: the offer-sheet window and
        // the league its clubs' affiliates play in.
        if (const CRules* rules = DATABASE::GetLeagueRules(league); rules && rules->HasFreeAgency())
        {
            EXPECT_TRUE(rules->m_dOfferSheetsDate.isValid()) << league->m_sAbbreviation.toStdString();
        }
        bool farms = false;
        for (const CTeam* team : g_Teams)
            farms = farms || (team->m_iLeagueId == league->m_iId && team->GetAffiliate(1) >= 0);
        EXPECT_EQ(league->GetAffiliatedLeagueId(1) >= 0, farms) << league->m_sAbbreviation.toStdString();
    }
}
