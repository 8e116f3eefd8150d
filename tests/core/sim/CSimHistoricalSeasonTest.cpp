// The rollover of a historical world against a small start set written for
// the test.
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/HistoricalStartSet.h"
#include "core/database/RecordListFiles.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/LogCapture.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// A historical world at the end of season 1973 (30 June 1974): league 0 and the
// second league, a club in each, and a start set whose players.dat the test
// writes.
class CSimHistoricalSeason : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        g_FolderList =
            QStringList{m_Dir.path(), m_Dir.path(), m_Dir.path(), m_Dir.path(), m_Dir.path(), m_Dir.path()};
        QDir(m_Dir.path()).mkpath(QStringLiteral("quickstart_games/Historical.quick"));
        m_Sim.World().m_iWorldKind = CWorld::kHistoricalWorld;
        m_Sim.World().m_bDraftRookies = false;
        m_pMajor->m_bFullyManaged = true;
        m_pMajor->m_dSeasonEnd = QDate(1974, 6, 30);
        m_pSecond->m_bFullyManaged = true;
        m_pClub->m_iSourceDatabaseId = 501;
        m_pSecondClub->m_iSourceDatabaseId = 502;
        m_pMinorClub->m_iSourceDatabaseId = 503;
    }
    void TearDown() override { g_FolderList = m_OldFolders; }

    // A set player with a text id and a regular-season line of the season with
    // the club of the database id.
    static std::unique_ptr<CPlayer> SetPlayer(const QString& textId,
                                              std::initializer_list<std::pair<int, int>> lines)
    {
        auto p = std::make_unique<CPlayer>();
        p->m_sTextId = textId;
        p->m_iPosition = CPlayer::PosCentre;
        p->SetBirthDate(1954, 1, 1);
        for (auto [season, databaseId] : lines)
        {
            CSkaterSeasonLine line;
            line.m_iSeason = static_cast<uint16_t>(season);
            line.m_iTeamId = static_cast<uint16_t>(databaseId);
            line.m_iKind = 1;
            line.m_iSequence = 1;
            line.m_iCompetitionId = -1;
            p->m_lSkaterSeasonLines.push_back(line);
        }
        return p;
    }

    void WriteSet(RecordList<CPlayer>& set)
    {
        const QString path = HistoricalStartSetFile(QStringLiteral("players.dat"));
        ASSERT_TRUE(SaveGameFile(path, [&set](QDataStream& out)
                                 { return SaveRecordList(out, CPlayer::kFileVersion, set); }));
    }

    QTemporaryDir m_Dir;
    QStringList m_OldFolders;
    TestWorld m_World;
    GameDate m_Date{QDate(1974, 6, 30)};
    StoreInUse m_Store{QStringLiteral("Historical")};
    CLeague* m_pMajor = m_World.AddLeague();
    CLeague* m_pSecond = m_World.AddLeague();
    CLeague* m_pMinor = m_World.AddLeague();
    CTeam* m_pClub = m_World.AddTeam(m_pMajor);
    CTeam* m_pSecondClub = m_World.AddTeam(m_pSecond);
    CTeam* m_pMinorClub = m_World.AddTeam(m_pMinor);
    CSim& m_Sim = *g_pSim;
};
} // namespace

TEST_F(CSimHistoricalSeason, RookiesOfTheComingSeasonJoinTheirMajorLeagueClub)
{
    RecordList<CPlayer> set;
    set.append(SetPlayer(QStringLiteral("rookie"), {{1974, 503}, {1974, 501}}));
    set.append(SetPlayer(QStringLiteral("later"), {{1975, 501}}));
    set.append(SetPlayer(QStringLiteral("known"), {{1974, 502}}));
    WriteSet(set);
    CPlayer* known = m_World.AddPlayer();
    known->m_sTextId = QStringLiteral("known");
    const int before = g_Players.size();

    m_Sim.AddHistoricalRookies();
    ASSERT_EQ(g_Players.size(), before + 1) << "only the rookie of the coming season";
    CPlayer* rookie = g_Players.at(before);
    EXPECT_EQ(rookie->m_iId, before);
    EXPECT_EQ(rookie->GetTextId(), QStringLiteral("rookie"));
    EXPECT_EQ(rookie->GetFranchiseTeamId(), m_pClub->m_iId) << "the minor league's line is passed over";
    EXPECT_EQ(rookie->GetRosterStatus(), 3);
    EXPECT_TRUE(m_pClub->m_lPlayers.contains(rookie));
    EXPECT_TRUE(rookie->m_lSkaterSeasonLines.empty()) << "the set's future seasons are not kept";
    EXPECT_EQ(rookie->GetRightsHolder(m_pSecond->m_iId), -2);
    EXPECT_EQ(rookie->GetRightsHolder(m_pMinor->m_iId), -2);
    ASSERT_TRUE(rookie->m_pLastName);

    m_Sim.AddHistoricalRookies();
    EXPECT_EQ(g_Players.size(), before + 1) << "a player already in the world does not join twice";
}

TEST_F(CSimHistoricalSeason, AnUnreadableStartSetSkipsTheStepWithALogLine)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    QByteArray lying;
    {
        QDataStream out(&lying, QIODevice::WriteOnly);
        PrepareGameStream(out);
        out << int32_t(CPlayer::kFileVersion) << int32_t(100000); // far more than the file holds
    }
    const Case cases[] = {
        {"a missing file", QByteArray()},
        {"a count the file cannot hold", lying},
        {"a cut-off head", QByteArray("\x00\x00", 2)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString path = HistoricalStartSetFile(QStringLiteral("players.dat"));
        QFile::remove(path);
        if (!c.bytes.isEmpty())
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        CPlayer* worldPlayer = m_World.AddPlayer();
        worldPlayer->m_sTextId = QStringLiteral("someone");
        worldPlayer->SetAttribute(CPlayer::AttrPassing, 12);
        const int before = g_Players.size();
        LogCapture log;
        m_Sim.AddHistoricalRookies();
        m_Sim.ReloadHistoricalRatings();
        EXPECT_EQ(g_Players.size(), before);
        EXPECT_EQ(worldPlayer->GetAttribute(CPlayer::AttrPassing), 12) << "ratings stay as they are";
        EXPECT_FALSE(worldPlayer->m_bRetired);
        EXPECT_TRUE(log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("Historical start set")));
    }
}

TEST_F(CSimHistoricalSeason, PlayersTakeTheRatingsOfTheComingSeasonOrRetire)
{
    RecordList<CPlayer> set;
    auto real = SetPlayer(QStringLiteral("star"), {});
    real->SetAttribute(CPlayer::AttrPassing, 17);
    set.append(std::move(real));
    set.append(SetPlayer(QStringLiteral("ended"), {}));
    WriteSet(set);
    CPlayer* star = m_World.AddPlayer();
    star->m_sTextId = QStringLiteral("star");
    star->m_iPosition = CPlayer::PosCentre;
    star->SetBirthDate(1950, 1, 1);
    CPlayer* ended = m_World.AddPlayer();
    ended->m_sTextId = QStringLiteral("ended");
    ended->m_aCareerYears[4] = 1973; // his career ended with the season just over
    CPlayer* unknown = m_World.AddPlayer();
    unknown->m_sTextId = QStringLiteral("nobody");
    unknown->SetAttribute(CPlayer::AttrPassing, 5);

    LogCapture log;
    m_Sim.ReloadHistoricalRatings();
    EXPECT_EQ(star->GetAttribute(CPlayer::AttrPassing), 17);
    EXPECT_TRUE(ended->m_bRetired);
    EXPECT_EQ(unknown->GetAttribute(CPlayer::AttrPassing), 5);
    EXPECT_TRUE(log.Lines()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Hist - no matching player found in DB!")));

    m_Sim.World().m_iHistoricalDevelopmentMode = 1;
    star->SetAttribute(CPlayer::AttrPassing, 3);
    m_Sim.ReloadHistoricalRatings();
    EXPECT_EQ(star->GetAttribute(CPlayer::AttrPassing), 3) << "the development engine keeps its own ratings";
}

TEST_F(CSimHistoricalSeason, ExpansionDraftsArePutOnTheCalendarInTheirYears)
{
    m_Sim.World().m_bHoldExpansionDraft = true;
    const auto addExpansion = [](int league, int year, uint16_t skaters)
    {
        auto* draft = new CDraft();
        draft->m_iId = g_Drafts.append(draft);
        draft->m_bExpansionDraft = true;
        draft->m_iExpansionLeagueId = league;
        draft->m_usYear = static_cast<uint16_t>(year);
        draft->SetRounds(25);
        draft->m_usGoalieRounds = 2;
        draft->m_usSkaterRounds = skaters;
        draft->SetName(QStringLiteral("Expansion %1").arg(league));
        return draft;
    };
    CDraft* major = addExpansion(m_pMajor->m_iId, 1974, 23);
    CDraft* second = addExpansion(m_pSecond->m_iId, 1974, 28);

    m_Sim.ScheduleHistoricalExpansionDrafts();
    EXPECT_EQ(major->GetDate(), QDate(1974, 7, 2));
    EXPECT_EQ(major->GetRounds(), 25) << "2 + 23 picks fit 25 rounds";
    EXPECT_EQ(second->GetRounds(), 30);
    const CLeagueEvent* draftDay =
        g_pDatabase->FindLastEvent(CLeagueEvent::TypeExpansionDraft, m_pSecond->m_iId);
    ASSERT_TRUE(draftDay);
    EXPECT_EQ(draftDay->m_Date, QDate(1974, 7, 2));
    const CLeagueEvent* lists =
        g_pDatabase->FindLastEvent(CLeagueEvent::TypeProtectionLists, m_pMajor->m_iId);
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->m_Date, QDate(1974, 7, 1));
    EXPECT_EQ(lists->m_sText, QStringLiteral("Submit Protection Lists"));

    // The rollover into 1973 (season 1972) is no expansion year.
    m_Sim.World().m_iSeasonYear = 1971;
    LogCapture log;
    m_Sim.ScheduleHistoricalExpansionDrafts();
    EXPECT_TRUE(
        log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("Expansion Draft - no draft found!")))
        << "1972 is an expansion year without a draft here";
    m_Sim.World().m_iSeasonYear = 1972;
    LogCapture quiet;
    m_Sim.ScheduleHistoricalExpansionDrafts();
    EXPECT_TRUE(quiet.Lines().isEmpty());
}

TEST_F(CSimHistoricalSeason, TheSecondLeagueStartsIn1972AndFoldsIn1979)
{
    m_pSecond->m_bActive = false;
    m_pSecond->m_bFullyManaged = false;
    m_pSecond->m_dSeasonEnd = QDate(1972, 6, 30);
    m_Sim.World().m_iSeasonYear = 1971;
    m_Date.SetToday(QDate(1972, 6, 30));
    m_Sim.SetUpHistoricalLeagueStructure();
    EXPECT_TRUE(m_pSecond->IsActive());
    EXPECT_TRUE(m_pSecond->IsFullyManaged());
    const CLeagueEvent* file = g_pDatabase->FindLastEvent(CLeagueEvent::TypeFreeAgentsFile, m_pSecond->m_iId);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->m_sText, QStringLiteral("Free Agents Filet"));
    EXPECT_EQ(file->m_Date, QDate(1973, 6, 30));

    CPlayer* p = m_World.AddPlayer();
    p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
    p->SetFranchiseTeamId(m_pSecondClub->m_iId);
    p->SetTeamId(m_pSecondClub->m_iId);
    m_pSecondClub->m_lPlayers.append(p);
    CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, m_pSecondClub->m_iId);
    m_Sim.World().m_iSeasonYear = 1978;
    m_Sim.SetUpHistoricalLeagueStructure();
    EXPECT_FALSE(m_pSecond->IsActive());
    EXPECT_FALSE(m_pSecondClub->IsActive());
    EXPECT_EQ(p->GetFranchiseTeamId(), -1);
    EXPECT_EQ(manager->GetTeamId(), -1);
    EXPECT_TRUE(m_pClub->IsActive());
}

TEST_F(CSimHistoricalSeason, LeaguesTakeTheConferenceNamesOfTheComingSeason)
{
    m_pMajor->m_lConferenceNameTable = {QStringLiteral("Clarence Campbell"), QString(),
                                        QStringLiteral("Prince of Wales"), QString()};
    QVector<uint16_t> row(CLeague::kStructureColumns, 9999);
    row[0] = 1974;
    row[1] = 1;
    row[2] = 0;
    m_pMajor->m_viStructureHistory = row;
    m_pMajor->SetDivisionName(0, QStringLiteral("Old"));
    m_Sim.SetUpHistoricalLeagueStructure();
    EXPECT_EQ(m_pMajor->GetConferenceName(0), QStringLiteral("Prince of Wales"));
    EXPECT_EQ(m_pMajor->GetConferenceName(1), QStringLiteral("Clarence Campbell"));
    EXPECT_TRUE(m_pMajor->GetDivisionName(0).isEmpty());
    EXPECT_TRUE(m_pSecond->GetConferenceName(0).isEmpty()) << "no row for the season leaves the names empty";
}
