// A whole season of the "Opening Day" game as the new-game dialogs make it:
// the set started under a new name, the choice of leagues confirmed as it
// stands, one human manager at a club of the major league
// whose assistant runs the lines, the roster and the draft, then every day
// played headless through the playoffs, the draft, free agency and the turn
// of the season, with a signing and an extension made on the way.
#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFinish.h"
#include "core/sim/NewGameLeagues.h"
#include "core/sim/QuickstartGame.h"
#include "core/team/CTeam.h"
#include "core/team/CTeamHistoryEntry.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/OfferDecision.h"
#include "support/DailyAudit.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
QString ShippedFolder(const QString& sub)
{
    return QDir(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/") + sub).absolutePath();
}

bool CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(name), to + QLatin1Char('/') + name))
            return false;
    for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!CopyFolder(source.filePath(name), to + QLatin1Char('/') + name))
            return false;
    return true;
}

class NewGameSeason : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Dir.path();
        g_FolderList =
            QStringList{root, root, root + "/config", root + "/user", root + "/cust", root + "/saves"};
        for (const char* sub : {"config", "user/quickstart_games", "cust", "saves"})
            QDir(root).mkpath(QLatin1String(sub));
        // The installation's sets and name files, as a first start copies them.
        ASSERT_TRUE(CopyFolder(ShippedFolder("quickstart_games/OpeningDay.quick"),
                               root + "/user/quickstart_games/OpeningDay.quick"));
        ASSERT_TRUE(CopyFolder(ShippedFolder("database"), root + "/cust/database"));
        m_pOldSim = g_pSim;
        g_pSim = &m_Sim;
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        m_pOldSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pOldStore = g_pDatabase;
        g_pDatabase = nullptr;
    }
    void TearDown() override
    {
        if (g_pDatabase)
            g_pDatabase->CloseGame();
        delete g_pDatabase;
        TestWorld::Clear();
        g_pDatabase = m_pOldStore;
        g_pSettings = m_pOldSettings;
        g_pHallOfFame = m_pOldHall;
        g_pSim = m_pOldSim;
        g_FolderList = m_OldFolders;
        SetActingManager(0);
    }

    // The start screen's NEW GAME with the "Opening Day" set, the choice of
    // leagues confirmed as it stands and the manager set up at the club, call
    // for call.
    CPersonnel* StartOpeningDay(int club)
    {
        const QuickstartGame::Outcome outcome =
            QuickstartGame::Start(QuickstartGame::SetFolder(QuickstartGame::SetName(QString(), 0)),
                                  QStringLiteral("Season"), NewGameProgress());
        TakeActingManagerFromWorld();
        EXPECT_TRUE(outcome.ok) << outcome.text.toStdString();
        if (!outcome.ok)
            return nullptr;
        NewGame::ApplyPlayableLeagues(NewGame::PlayableLeagues(), NewGame::PlayableFlags());
        CPersonnel* manager = NewGame::AppendHumanManager();
        manager->m_bHumanManager = true;
        manager->m_iRole = CPersonnel::RoleManagerCoach;
        NewGame::SetStartTeam(*manager, club);
        NewGame::FinishNewGame(manager->m_iId, NewGameProgress());
        TakeActingManagerFromWorld();
        return manager;
    }

    // One day as the run of days plays it, the world's audit after it.
    void PlayDay()
    {
        m_Sim.SimDay(ActingManager());
        m_Sim.AdvanceWorldDate(ActingManager());
        m_Audit.Check();
    }

    DailyAudit m_Audit;
    QTemporaryDir m_Dir;
    QStringList m_OldFolders;
    CSim m_Sim;
    CSim* m_pOldSim = nullptr;
    CHallOfFame m_Hall;
    CHallOfFame* m_pOldHall = nullptr;
    CSettings m_Settings;
    CSettings* m_pOldSettings = nullptr;
    DATABASE* m_pOldStore = nullptr;
};

int PlayedGames(const CTournament& competition)
{
    int played = 0;
    for (const CGame& game : competition.m_vGames)
        played += game.m_bPlayed;
    return played;
}

// The contract offer page's calls for an offer at the player's demand: the
// talks opened, his asked length and salary written in every year, submitted.
CContract* OfferDemand(CPlayer& player, CTeam& club)
{
    player.SetNewContractOfferIni(club.m_iId);
    CContract* offer = player.GetContractAt(static_cast<uint16_t>(player.GetContractCount() - 1));
    if (!offer || offer->m_iContractTeamId != club.m_iId || offer->m_iAskedSalary <= 0)
        return nullptr;
    offer->m_iRoundsLeft = 10;
    for (int year = 0; year < CContract::kYearSlots; ++year)
    {
        const int salary = year < offer->m_usAskedYears ? offer->m_iAskedSalary : -1;
        offer->SetYearSalary(year, 0, salary);
        offer->SetYearSalary(year, 1, salary);
    }
    offer->m_iStatus = CContract::StatusOffer;
    offer->m_iContractTeamId = club.m_iId;
    offer->m_bAskedForResponse = true;
    offer->m_bAgreed = true;
    club.ReserveOfferMoney(*offer);
    return offer;
}

TEST_F(NewGameSeason, OneClubPlaysThroughThePlayoffsTheDraftAndFreeAgencyIntoTheNextSeason)
{
    g_Random.InitGenrand(2014);
    CPersonnel* manager = StartOpeningDay(0);
    ASSERT_NE(manager, nullptr);
    CTeam* club = DATABASE::GetTeam(manager->m_iTeamId);
    ASSERT_NE(club, nullptr);
    // The assistant keeps the lines and the roster.
    manager->m_bOwnLineups = false;
    manager->m_bOwnRosterMoves = false;
    // ... and makes the club's picks on draft day.
    manager->m_bOwnDraft = false;
    // No autosave: the season stays in memory.
    m_Sim.World().m_iAutosave = 4;
    CLeague* major = DATABASE::GetLeague(club->GetLeagueId());
    ASSERT_NE(major, nullptr);
    CTournament* playoffs = major->GetPlayoffs(false);
    ASSERT_NE(playoffs, nullptr);
    CDraft* draft = DATABASE::GetDraft(major->GetDraftOneId());
    ASSERT_NE(draft, nullptr) << "the league holds a draft";
    const int season = CPerson::CurrentSeason();
    const QDate seasonEnd = major->m_dSeasonEnd;

    // The league keeps no protected list: the club has room for any signing.
    EXPECT_TRUE(club->HasProtectedListRoom(static_cast<uint16_t>(club->CountPendingContractOffers() + 1)));
    // The best free agent who asks for a one-way deal the club can pay signs at his demand.
    CPlayer* signing = nullptr;
    for (CPlayer* player : g_Players)
        if (player && !player->m_bRetired && player->GetTeamId() < 0 && player->GetFranchiseTeamId() < 0 &&
            player->GetAge() >= 22 && (!signing || player->m_iOverall > signing->m_iOverall))
            signing = player;
    ASSERT_NE(signing, nullptr);
    // No draft waits for him: the offer page lets the club talk to him.
    EXPECT_EQ(signing->GetRightsHolder(major->GetId()), -2);
    ASSERT_NE(OfferDemand(*signing, *club), nullptr);
    OfferDecision::DecideOnContractOffers(*signing, ActingManager());
    EXPECT_EQ(signing->GetFranchiseTeamId(), club->m_iId) << "the free agent signs";

    // A player of the club in the last year of his contract is offered his
    // demand for an extension.
    CPlayer* extended = nullptr;
    for (int id : club->m_vOrganisationIds)
    {
        CPlayer* player = DATABASE::GetPlayer(id);
        const CContract* contract = player ? player->GetContract(false, false) : nullptr;
        if (player && player != signing && contract && contract->GetRemainingYears() == 1 &&
            (!extended || player->m_iOverall > extended->m_iOverall))
            extended = player;
    }
    ASSERT_NE(extended, nullptr);
    CContract* extension = OfferDemand(*extended, *club);
    ASSERT_NE(extension, nullptr);
    extension->m_iDecisionDays = 2;
    for (int day = 0; day < 4; ++day)
        PlayDay();
    const CContract* next = nullptr;
    for (int i = 0; i < extended->GetContractCount(); ++i)
        if (const CContract* c = extended->GetContractAt(static_cast<uint16_t>(i));
            c->m_iStatus == CContract::StatusNext && c->m_iContractTeamId == club->m_iId)
            next = c;
    EXPECT_NE(next, nullptr) << "the extension is recorded";

    int playoffGames = 0;
    QList<CPlayer*> picks;
    while (CPerson::Today() <= seasonEnd)
    {
        PlayDay();
        playoffGames = std::max(playoffGames, PlayedGames(*playoffs));
    }
    for (CPlayer* player : g_Players)
        for (int row = 0; player && row < player->GetDraftEntryCount(); ++row)
            if (player->m_lDraftRecords.at(row * CPlayer::kDraftRecordSize) == draft->GetId())
                picks.append(player);
    EXPECT_GT(playoffGames, 60) << "the playoffs are played";
    int champions = 0;
    for (const CTeam* team : g_Teams)
        for (const CTeamHistoryEntry& entry : team->m_vHistory)
            champions +=
                entry.m_iLeagueId == major->GetId() && entry.m_bChampion && entry.m_iSeason == season;
    EXPECT_EQ(champions, 1) << "one champion is crowned";
    EXPECT_EQ(picks.size(), draft->GetRounds() * major->CountTeams(-1, -1)) << "every pick is made";
    int draftedBy = 0;
    for (CPlayer* pick : picks)
    {
        const int base = pick->GetDraftEntryCount() - 1;
        const int drafter = pick->m_lDraftRecords.at(base * CPlayer::kDraftRecordSize + 4);
        // A pick who played on a junior deal that ran out at the turn of the
        // season without a next one is let go by the contract rules: a free
        // agent whose rights no club holds. No other club may hold him.
        const bool letGo = pick->GetRightsHolder(major->GetId()) == -2 && pick->GetFranchiseTeamId() < 0 &&
                           pick->GetTeamId() < 0;
        draftedBy += pick->GetRightsHolder(major->GetId()) == drafter || pick->GetFranchiseTeamId() == drafter ||
                     letGo;
    }
    EXPECT_EQ(draftedBy, picks.size()) << "the picks belong to the clubs that drafted them";
    EXPECT_EQ(extended->GetFranchiseTeamId(), club->m_iId) << "the extended player stays";
    m_Audit.ExpectNoFinding();
}
} // namespace
