// The rollover of a historical world against a small start set written for
// the test.
#include "core/database/CRules.h"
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
#include "core/sim/HistoricalGame.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/LogCapture.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>

namespace
{
// A historical world at the end of season 1973 (30 June 1974): league 0 and the
// second league, a club in each, and a start set whose players.dat the test
// writes.
class CSimHistoricalSeason : public ::testing::Test
{
protected:
    // The folder list is a global, so its old value is kept for TearDown. All six entries point at
    // the temporary folder, so a file is looked up there whichever entry the code picks.
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        g_FolderList =
            QStringList{m_Dir.path(), m_Dir.path(), m_Dir.path(), m_Dir.path(), m_Dir.path(), m_Dir.path()};
        // Opening a file for writing does not create its parent folders, so this path has to exist
        // before a test writes a start set file.
        QDir(m_Dir.path()).mkpath(QStringLiteral("quickstart_games/Historical.quick"));
        m_Sim.World().m_iWorldKind = CWorld::kHistoricalWorld;
        // With the draft of rookies off, AddHistoricalRookies is expected to put a rookie straight
        // into a club.
        m_Sim.World().m_bDraftRookies = false;
        // The first two leagues are marked as fully managed and m_pMinor is not. The rookie test
        // relies on that difference when it expects a season line with the minor club to be passed
        // over.
        m_pMajor->m_bFullyManaged = true;
        m_pMajor->m_dSeasonEnd = QDate(1974, 6, 30);
        m_pSecond->m_bFullyManaged = true;
        // The season lines of set players name clubs by these numbers, not by m_iId. A line with
        // 501 therefore has to be translated to m_pClub before the player can join it.
        m_pClub->m_iSourceDatabaseId = 501;
        m_pSecondClub->m_iSourceDatabaseId = 502;
        m_pMinorClub->m_iSourceDatabaseId = 503;
    }
    // Without this, later tests in the same process would look for their files in a temporary
    // folder that is gone.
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
        // One line is added per (season, database id) pair, in the order given. An empty list
        // gives a player without seasons, which is enough for the ratings test.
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

    // ASSERT_TRUE needs a function that returns void. A failed write ends only this helper, and
    // the calling test goes on.
    void WriteSet(RecordList<CPlayer>& set)
    {
        const QString path = HistoricalStartSetFile(QStringLiteral("players.dat"));
        ASSERT_TRUE(SaveGameFile(path, [&set](QDataStream& out)
                                 { return SaveRecordList(out, CPlayer::kFileVersion, set); }));
    }

    // Members are built from top to bottom, so the order of these declarations matters: m_World
    // must exist before the leagues are added to it, and a league before its club.
    QTemporaryDir m_Dir;
    QStringList m_OldFolders;
    TestWorld m_World;
    GameDate m_Date{QDate(1974, 6, 30)};
    StoreInUse m_Store{QStringLiteral("Historical")};
    // This league has to be added first. The tests write league 0 into the start set rows and
    // expect m_pMajor to take them.
    CLeague* m_pMajor = m_World.AddLeague();
    CLeague* m_pSecond = m_World.AddLeague();
    CLeague* m_pMinor = m_World.AddLeague();
    CTeam* m_pClub = m_World.AddTeam(m_pMajor);
    CTeam* m_pSecondClub = m_World.AddTeam(m_pSecond);
    CTeam* m_pMinorClub = m_World.AddTeam(m_pMinor);
    CSim& m_Sim = *g_pSim;
};
} // namespace

// Covers three set players, of whom one may join: "rookie" has a line for 1974, "later" starts in
// 1975, and "known" plays in 1974 but is already in the world under the same text id.
TEST_F(CSimHistoricalSeason, RookiesOfTheComingSeasonJoinTheirMajorLeagueClub)
{
    RecordList<CPlayer> set;
    // The minor club's line stands first, so code that simply took the first line of 1974 would
    // choose club 503 instead of 501.
    set.append(SetPlayer(QStringLiteral("rookie"), {{1974, 503}, {1974, 501}}));
    set.append(SetPlayer(QStringLiteral("later"), {{1975, 501}}));
    set.append(SetPlayer(QStringLiteral("known"), {{1974, 502}}));
    WriteSet(set);
    CPlayer* known = m_World.AddPlayer();
    known->m_sTextId = QStringLiteral("known");
    // Taken after "known" is added. As a player's id is his position in g_Players, this count is
    // also the index and the id the newcomer must get.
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
    // SetPlayer gives no name, yet the player must have a last name object once he is in the
    // world.
    ASSERT_TRUE(rookie->m_pLastName);

    // The second call reads the same file again. The rookie is now in the world himself, so his
    // text id keeps him from being added once more.
    m_Sim.AddHistoricalRookies();
    EXPECT_EQ(g_Players.size(), before + 1) << "a player already in the world does not join twice";
}

// Both AddHistoricalRookies and ReloadHistoricalRatings need players.dat, so each case runs the
// two in turn and checks that neither changes the world when the file cannot be used.
TEST_F(CSimHistoricalSeason, AnUnreadableStartSetSkipsTheStepWithALogLine)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // A well-formed head with the current version and a count of 100000, followed by no records at
    // all. A reader that believed the count would run off the end of the data.
    QByteArray lying;
    {
        QDataStream out(&lying, QIODevice::WriteOnly);
        PrepareGameStream(out);
        out << int32_t(CPlayer::kFileVersion) << int32_t(100000); // far more than the file holds
    }
    // The length 2 must be passed along: without it QByteArray would stop at the first zero byte
    // and be empty, and the loop would treat the case as a missing file.
    const Case cases[] = {
        {"a missing file", QByteArray()},
        {"a count the file cannot hold", lying},
        {"a cut-off head", QByteArray("\x00\x00", 2)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString path = HistoricalStartSetFile(QStringLiteral("players.dat"));
        // Clears away the file of the case before. Empty bytes then mean that no file exists,
        // rather than a file of length zero.
        QFile::remove(path);
        if (!c.bytes.isEmpty())
        {
            // The file object ends with this block, which closes it and puts the bytes on disk
            // before the rollover steps read them.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        CPlayer* worldPlayer = m_World.AddPlayer();
        worldPlayer->m_sTextId = QStringLiteral("someone");
        worldPlayer->SetAttribute(CPlayer::AttrPassing, 12);
        const int before = g_Players.size();
        // A new capture for each case, so the expected message must come from this round and
        // cannot be left over from an earlier one.
        LogCapture log;
        m_Sim.AddHistoricalRookies();
        m_Sim.ReloadHistoricalRatings();
        EXPECT_EQ(g_Players.size(), before);
        EXPECT_EQ(worldPlayer->GetAttribute(CPlayer::AttrPassing), 12) << "ratings stay as they are";
        EXPECT_FALSE(worldPlayer->m_bRetired);
        EXPECT_TRUE(log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("Historical start set")));
    }
}

// Shows three outcomes side by side: "star" is in the set and takes its rating, "ended" is in the
// set but his career is over, and "nobody" is not in the set and keeps his rating of 5 with a log
// line.
TEST_F(CSimHistoricalSeason, PlayersTakeTheRatingsOfTheComingSeasonOrRetire)
{
    RecordList<CPlayer> set;
    // Born in 1954 here and in 1950 in the world below, so the two can be matched by text id but
    // not by birth date.
    auto real = SetPlayer(QStringLiteral("star"), {});
    real->SetAttribute(CPlayer::AttrPassing, 17);
    set.append(std::move(real));
    set.append(SetPlayer(QStringLiteral("ended"), {}));
    WriteSet(set);
    CPlayer* star = m_World.AddPlayer();
    star->m_sTextId = QStringLiteral("star");
    star->m_iPosition = CPlayer::PosCentre;
    star->SetBirthDate(1950, 1, 1);
    // He is in the set as well, so his retirement cannot come from a failed lookup. It follows
    // from the last career year, 1973, lying before the coming season 1974.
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

    // The set still holds 17 for "star" while the world now has 3. If the ratings were read in
    // this mode too, the 3 would turn back into 17.
    m_Sim.World().m_iHistoricalDevelopmentMode = 1;
    star->SetAttribute(CPlayer::AttrPassing, 3);
    m_Sim.ReloadHistoricalRatings();
    EXPECT_EQ(star->GetAttribute(CPlayer::AttrPassing), 3) << "the development engine keeps its own ratings";
}

// Follows the expansion drafts through three coming seasons: 1974 with drafts on hand, 1972 with
// none to be found, and 1973, which asks for none.
TEST_F(CSimHistoricalSeason, ExpansionDraftsArePutOnTheCalendarInTheirYears)
{
    m_Sim.World().m_bHoldExpansionDraft = true;
    // Adds an expansion draft of 25 rounds, 2 of them for goalies. The id is the position that
    // append returns, as the draft is looked up in g_Drafts by it.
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
    // Both drafts start with 25 rounds. The first needs 2 + 23 = 25 and stays as it is; the second
    // needs 2 + 28 = 30, so its rounds must be raised to 30.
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
    // The protection lists are due on 1 July, the day before the draft, because clubs have to name
    // their protected players first.
    const CLeagueEvent* lists =
        g_pDatabase->FindLastEvent(CLeagueEvent::TypeProtectionLists, m_pMajor->m_iId);
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->m_Date, QDate(1974, 7, 1));
    EXPECT_EQ(lists->m_sText, QStringLiteral("Submit Protection Lists"));

    // The rollover into 1973 (season 1972) is no expansion year.
    m_Sim.World().m_iSeasonYear = 1971;
    // Season year 1971 makes 1972 the coming season. Both drafts belong to 1974, so the search
    // finds nothing and has to say so.
    LogCapture log;
    m_Sim.ScheduleHistoricalExpansionDrafts();
    EXPECT_TRUE(
        log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("Expansion Draft - no draft found!")))
        << "1972 is an expansion year without a draft here";
    m_Sim.World().m_iSeasonYear = 1972;
    // A capture of its own, so the message of the call before does not count. No draft exists for
    // 1973 either, and the silence shows that the year is checked before a draft is looked for.
    LogCapture quiet;
    m_Sim.ScheduleHistoricalExpansionDrafts();
    EXPECT_TRUE(quiet.Lines().isEmpty());
}

// Runs the same step twice, for season year 1971 with 1972 to come and then for 1978 with 1979 to
// come, so the league that joins in the first half is the one that folds in the second.
TEST_F(CSimHistoricalSeason, TheSecondLeagueStartsIn1972AndFoldsIn1979)
{
    m_pSecond->m_bActive = false;
    m_pSecond->m_bFullyManaged = false;
    m_pSecond->m_dSeasonEnd = QDate(1972, 6, 30);
    m_Sim.World().m_iSeasonYear = 1971;
    m_Date.SetToday(QDate(1972, 6, 30));
    // The spy records only signals sent after it is made, so it has to stand before the first
    // call. It stays in use for the second call, which is why the later count of 1 covers both.
    QSignalSpy changed(&m_Sim, &CSim::WorldChanged);
    m_Sim.SetUpHistoricalLeagueStructure();
    EXPECT_TRUE(m_pSecond->IsActive());
    EXPECT_TRUE(m_pSecond->IsFullyManaged());
    EXPECT_EQ(changed.count(), 0) << "a league that joins leaves the interface's league selection alone";
    const CLeagueEvent* file = g_pDatabase->FindLastEvent(CLeagueEvent::TypeFreeAgentsFile, m_pSecond->m_iId);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->m_sText, QStringLiteral("Free Agents Filet"));
    EXPECT_EQ(file->m_Date, QDate(1973, 6, 30));

    // The link between player and club is set from both sides: the ids on the player and the
    // club's own list. The rights table gets one entry per league.
    CPlayer* p = m_World.AddPlayer();
    p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
    p->SetFranchiseTeamId(m_pSecondClub->m_iId);
    p->SetTeamId(m_pSecondClub->m_iId);
    m_pSecondClub->m_lPlayers.append(p);
    CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, m_pSecondClub->m_iId);
    m_Sim.World().m_iSeasonYear = 1978;
    m_Sim.SetUpHistoricalLeagueStructure();
    // The interface hears of the fold once, and takes its league selection back to the first.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Leagues);
    EXPECT_FALSE(m_pSecond->IsActive());
    EXPECT_FALSE(m_pSecondClub->IsActive());
    EXPECT_EQ(p->GetFranchiseTeamId(), -1);
    EXPECT_EQ(manager->GetTeamId(), -1);
    EXPECT_TRUE(m_pClub->IsActive());
}

// Sets up a structure row for the coming season in the first league and none in the second, to
// compare the names each ends up with.
TEST_F(CSimHistoricalSeason, LeaguesTakeTheConferenceNamesOfTheComingSeason)
{
    m_pMajor->m_lConferenceNameTable = {QStringLiteral("Clarence Campbell"), QString(),
                                        QStringLiteral("Prince of Wales"), QString()};
    // Columns the test does not fill keep 9999. With the row in this state the division name "Old"
    // is expected to be cleared.
    QVector<uint16_t> row(CLeague::kStructureColumns, 9999);
    row[0] = 1974;
    // The numbers lead to every second entry of the name table: conference 0 has 1 and gets entry
    // 2, "Prince of Wales", while conference 1 has 0 and gets entry 0, "Clarence Campbell".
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

namespace
{
// A club of the start set under its franchise key, with its season entries
// (season, league, name).
std::unique_ptr<CTeam> SetClub(const QString& key, std::initializer_list<std::tuple<int, int, const char*>> seasons)
{
    auto club = std::make_unique<CTeam>();
    club->m_sAbbreviationKey = key;
    club->m_sAbbreviation = key;
    for (auto [season, league, name] : seasons)
    {
        CTeamHistoryEntry entry;
        entry.m_iSeason = season;
        entry.m_iLeagueId = league;
        entry.m_sName = QString::fromLatin1(name);
        entry.m_sNickname = QStringLiteral("Nicks");
        entry.m_sAbbreviation = key;
        entry.m_iArenaId = -1;
        club->m_vHistory.append(entry);
    }
    return club;
}

// The counterpart of WriteSet for teams.dat. Here too a failed write ends the helper but not the
// test.
void WriteClubs(RecordList<CTeam>& set)
{
    const QString path = HistoricalStartSetFile(QStringLiteral("teams.dat"));
    ASSERT_TRUE(SaveGameFile(path, [&set](QDataStream& out) { return SaveRecordList(out, CTeam::kFileVersion, set); }));
}

// One row of season_records.dat. The index is the id of a rules record or of a draft, depending on
// the table the row is in; the expansion flag is set for expansion drafts and false in the rules
// rows.
struct SeasonRow
{
    int index;
    int season;
    int league;
    bool expansion;
};

// Writes the number 1, then the table of rules, then the table of drafts. Each table is a row
// count followed by its rows, so an empty list still gives a readable table with count 0.
void WriteSeasonRecords(const QList<SeasonRow>& rules, const QList<SeasonRow>& drafts)
{
    const QString path = HistoricalStartSetFile(QStringLiteral("season_records.dat"));
    ASSERT_TRUE(SaveGameFile(path,
                             [&](QDataStream& out)
                             {
                                 out << int32_t(1);
                                 for (const QList<SeasonRow>* rows : {&rules, &drafts})
                                 {
                                     // QDataStream writes as many bytes as the argument's type
                                     // has, so the cast is needed to keep the count at four bytes
                                     // whatever type size() returns.
                                     out << int32_t(rows->size());
                                     for (const SeasonRow& r : *rows)
                                         out << int32_t(r.index) << int32_t(r.season) << int32_t(r.league)
                                             << int32_t(-1) << r.expansion;
                                 }
                                 return out.status() == QDataStream::Ok;
                             }));
}

// Counts from the people's side by going through g_Personnel, where slots may be null. It does not
// look at the staff ids kept in the club.
int StaffOf(const CTeam* club, int role)
{
    int n = 0;
    for (const CPersonnel* person : g_Personnel)
        if (person && person->GetTeamId() == club->m_iId && person->GetRole() == role)
            ++n;
    return n;
}
} // namespace

// Clubs are matched by franchise key, and the entry for 1974 decides their fate. HAR plays on
// under a new name, RIV and MIN go, NEW joins, and LAT, which begins in 1975, stays out.
TEST_F(CSimHistoricalSeason, ClubsOfTheComingSeasonComeFromTheStartSet)
{
    m_pClub->m_sAbbreviationKey = QStringLiteral("HAR");
    m_pClub->m_sName = QStringLiteral("Harbour");
    m_pSecondClub->m_sAbbreviationKey = QStringLiteral("RIV");
    m_pMinorClub->m_sAbbreviationKey = QStringLiteral("MIN");
    CPlayer* stays = m_World.AddPlayer();
    stays->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
    stays->SetFranchiseTeamId(m_pClub->m_iId);
    stays->SetTeamId(m_pClub->m_iId);
    m_pClub->m_lPlayers.append(stays);
    CPlayer* leaves = m_World.AddPlayer();
    leaves->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
    leaves->SetFranchiseTeamId(m_pSecondClub->m_iId);
    leaves->SetTeamId(m_pSecondClub->m_iId);
    m_pSecondClub->m_lPlayers.append(leaves);
    CPersonnel* coach = m_World.AddStaff(CPersonnel::RoleHeadCoach, m_pSecondClub->m_iId);

    RecordList<CTeam> set;
    set.append(SetClub(QStringLiteral("HAR"), {{1973, 0, "Harbour"}, {1974, 0, "Harbour Kings"}}));
    set.append(SetClub(QStringLiteral("RIV"), {{1974, 2, "River"}})); // a league of no replay
    // This club has earlier seasons in league 3 and moves to league 0 in 1974, so it counts as
    // new. Of its three entries only 1972 lies before the current season 1973 and is kept as
    // history.
    set.append(SetClub(QStringLiteral("NEW"), {{1972, 3, "Old Town"}, {1973, 3, "Old Town"}, {1974, 0, "New Town"}}));
    set.append(SetClub(QStringLiteral("LAT"), {{1975, 0, "Later"}}));
    WriteClubs(set);
    // Both the count to compare with and the index at which the new club must appear, since a
    // club's id is its position in g_Teams.
    const int clubsBefore = g_Teams.size();

    ReplaceHistoricalClubs(1974, 1973);

    EXPECT_TRUE(m_pClub->IsActive());
    EXPECT_EQ(m_pClub->m_sName, QStringLiteral("Harbour Kings"));
    EXPECT_EQ(m_pClub->m_sNickname, QStringLiteral("Nicks"));
    EXPECT_EQ(stays->GetFranchiseTeamId(), m_pClub->m_iId) << "a club that plays on keeps its players";

    EXPECT_FALSE(m_pSecondClub->IsActive());
    EXPECT_FALSE(m_pMinorClub->IsActive()) << "a club the set does not know is gone too";
    EXPECT_EQ(leaves->GetFranchiseTeamId(), -1);
    EXPECT_EQ(leaves->GetRightsHolder(m_pSecond->m_iId), -2);
    EXPECT_EQ(coach->GetTeamId(), -1);

    ASSERT_EQ(g_Teams.size(), clubsBefore + 1) << "only the new club of the coming season joins";
    const CTeam* added = g_Teams.at(clubsBefore);
    EXPECT_EQ(added->m_iId, clubsBefore);
    EXPECT_TRUE(added->IsActive());
    EXPECT_TRUE(added->m_bExpansionClub);
    EXPECT_EQ(added->GetLeagueId(), 0);
    EXPECT_EQ(added->m_sName, QStringLiteral("New Town"));
    ASSERT_EQ(added->m_vHistory.size(), 1) << "only the seasons before the current one stay";
    EXPECT_EQ(added->m_vHistory.at(0).m_iSeason, 1972);
    EXPECT_EQ(StaffOf(added, CPersonnel::RoleGeneralManager), 1);
    EXPECT_EQ(StaffOf(added, CPersonnel::RoleOwner), 1);
    EXPECT_EQ(StaffOf(added, CPersonnel::RoleHeadCoach), 1);
    EXPECT_EQ(StaffOf(added, CPersonnel::RoleAssistantCoach), 2);
    EXPECT_EQ(StaffOf(added, CPersonnel::RoleScout), 4);
    // The link must hold from the club's side as well: StaffOf has shown that the people name the
    // club, and here the club must name its manager and head coach.
    EXPECT_GE(added->m_iGeneralManagerId, 0);
    EXPECT_GE(added->m_iHeadCoachId, 0);
}

// A set without a club puts that club out of play, as the test before shows. A file that cannot be
// read must therefore not pass for an empty set, or all three clubs would be lost.
TEST_F(CSimHistoricalSeason, AnUnreadableClubFileLeavesEveryClubInPlace)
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
        out << int32_t(CTeam::kFileVersion) << int32_t(5000);
    }
    // The three zero bytes are one short of the four-byte version number at the head. Their length
    // is passed because QByteArray would otherwise stop at the first zero.
    const Case cases[] = {
        {"a missing file", QByteArray()},
        {"a count the file cannot hold", lying},
        {"a cut-off head", QByteArray("\x00\x00\x00", 3)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString path = HistoricalStartSetFile(QStringLiteral("teams.dat"));
        QFile::remove(path);
        if (!c.bytes.isEmpty())
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        const int clubs = g_Teams.size();
        LogCapture log;
        ReplaceHistoricalClubs(1974, 1973);
        EXPECT_EQ(g_Teams.size(), clubs);
        for (const CTeam* club : {m_pClub, m_pSecondClub, m_pMinorClub})
            EXPECT_TRUE(club->IsActive());
        const QString lines = log.Lines().join(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(QStringLiteral("teams.dat"))) << lines.toStdString();
    }
}

// Follows one league through the change of season: from its old draft, rules and playoffs to those
// listed for 1974, with the calendar events brought into line.
TEST_F(CSimHistoricalSeason, LeaguesTakeTheDraftAndRulesOfTheComingSeason)
{
    const auto addDraft = [](bool expansion)
    {
        auto* draft = new CDraft();
        draft->m_iId = g_Drafts.append(draft);
        draft->m_bExpansionDraft = expansion;
        // Day and month are what counts in this date. The year 1950 is replaced when the league
        // takes the draft over, so 12 June 1950 becomes 12 June 1973.
        draft->SetDateYMD(1950, 6, 12);
        return draft;
    };
    CDraft* last = addDraft(false);
    CDraft* expansion = addDraft(true);
    CDraft* coming = addDraft(false);
    m_pMajor->m_iDraftOneId = last->GetId();

    CRules* now = m_World.AddRules(m_pMajor);
    CTournament* oldPlayoffs = m_World.AddTournament();
    oldPlayoffs->m_iKind = CTournament::KindPlayoffs;
    oldPlayoffs->m_bActive = true;
    oldPlayoffs->m_iLeagueId = m_pMajor->m_iId;
    // Made without a league, so m_pMajor can come to these rules only through the 1974 row in the
    // file.
    CRules* next = m_World.AddRules();
    CTournament* playoffs = m_World.AddTournament();
    playoffs->m_iKind = CTournament::KindPlayoffs;
    playoffs->m_sName = QStringLiteral("Cup Playoffs");
    CTournament* pre = m_World.AddTournament();
    pre->m_sName = QStringLiteral("Play-in");
    // The dates depend on this chain: the rules name the playoffs, and the playoffs name the round
    // before them, which has to be over before they start.
    playoffs->m_iPrePlayoffsId = pre->m_iId;
    next->m_iPlayoffs = playoffs->m_iId;
    next->SetHasTradingDeadline(true);
    next->SetTradingDeadlineDate(QDate(1950, 2, 25));
    m_pMajor->m_vSchedule.resize(1);
    // The last game of the old schedule sets the playoff dates. 5 April 1974 moved on a year and
    // three days gives 8 April 1975 for the play-in, and the playoffs follow after its length in
    // days.
    m_pMajor->m_vSchedule[0].m_dDate = QDate(1974, 4, 5);
    g_pDatabase->AddEvent(QDate(1974, 4, 20), CLeagueEvent::TypePlayoffsStart, m_pMajor->m_iId,
                          QStringLiteral("Old Playoffs"));
    // Two drafts are listed for 1974, the expansion draft first, so the season and league alone do
    // not settle the choice; the flag has to be looked at too.
    WriteSeasonRecords({{now->m_iId, 1973, 0, false}, {next->m_iId, 1974, 0, false}},
                       {{last->GetId(), 1973, 0, false}, {expansion->GetId(), 1974, 0, true},
                        {coming->GetId(), 1974, 0, false}});

    SetUpHistoricalSeasonRecords(1974, 1973, QDate(1974, 6, 30));

    EXPECT_EQ(m_pMajor->GetDraftOneId(), coming->GetId()) << "the amateur draft, not the expansion draft";
    EXPECT_EQ(coming->GetDate(), QDate(1973, 6, 12));
    EXPECT_EQ(m_pMajor->GetRulesId(), next->m_iId);
    EXPECT_EQ(oldPlayoffs->m_iLeagueId, -1) << "last season's playoffs are no longer the league's";
    EXPECT_EQ(playoffs->m_iLeagueId, m_pMajor->m_iId);
    EXPECT_EQ(pre->GetStartDate(), QDate(1975, 4, 8)) << "three days after the last game";
    EXPECT_EQ(playoffs->GetStartDate(), QDate(1975, 4, 8).addDays(pre->GetLengthInDays()));
    const CLeagueEvent* preStart = g_pDatabase->FindLastEvent(CLeagueEvent::TypePrePlayoffsStart, m_pMajor->m_iId);
    ASSERT_TRUE(preStart);
    EXPECT_EQ(preStart->m_sText, QStringLiteral("Play-in"));
    const CLeagueEvent* start = g_pDatabase->FindLastEvent(CLeagueEvent::TypePlayoffsStart, m_pMajor->m_iId);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->m_sText, QStringLiteral("Cup Playoffs")) << "the league's event is moved, not doubled";
    EXPECT_EQ(start->m_Date, playoffs->GetStartDate());

    // The date passed in is 30 June 1974. 25 February 1974 lies before it, so the stored day moves
    // to 1975. No deadline event exists yet, and one has to be added.
    EXPECT_EQ(next->GetTradingDeadlineDate(), QDate(1975, 2, 25)) << "February is past in June";
    const CLeagueEvent* deadline = g_pDatabase->FindLastEvent(CLeagueEvent::TypeTradingDeadline, m_pMajor->m_iId);
    ASSERT_TRUE(deadline);
    EXPECT_EQ(deadline->m_Date, QDate(1975, 2, 25));
    EXPECT_EQ(deadline->m_sText, QStringLiteral("Trading Deadline"));
}

// The rules say there is no trading deadline, yet an event for it is already on the calendar. It
// must follow the new date rather than stay in 1973.
TEST_F(CSimHistoricalSeason, AnExistingDeadlineEventOnlyMoves)
{
    CRules* rules = m_World.AddRules(m_pMajor);
    rules->SetHasTradingDeadline(false);
    rules->SetTradingDeadlineDate(QDate(1950, 11, 3));
    g_pDatabase->AddEvent(QDate(1973, 12, 1), CLeagueEvent::TypeTradingDeadline, m_pMajor->m_iId,
                          QStringLiteral("Trading Deadline"));
    // Two empty tables make a readable file without a row for 1974, so the league keeps its rules
    // and the deadline is worked out from those.
    WriteSeasonRecords({}, {});
    SetUpHistoricalSeasonRecords(1974, 1973, QDate(1974, 6, 30));
    EXPECT_EQ(rules->GetTradingDeadlineDate(), QDate(1974, 11, 3)) << "November is still to come";
    const CLeagueEvent* deadline = g_pDatabase->FindLastEvent(CLeagueEvent::TypeTradingDeadline, m_pMajor->m_iId);
    ASSERT_TRUE(deadline);
    EXPECT_EQ(deadline->m_Date, QDate(1974, 11, 3));
}

// The row count promises a million rows and none follow. The step has to give up before it touches
// the league, so both ids must come out as they went in.
TEST_F(CSimHistoricalSeason, ADamagedSeasonTableKeepsTheLeaguesDraftsAndRules)
{
    CRules* now = m_World.AddRules(m_pMajor);
    m_pMajor->m_iDraftOneId = 7;
    const QString path = HistoricalStartSetFile(QStringLiteral("season_records.dat"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PrepareGameStream(out);
        out << int32_t(1) << int32_t(1000000); // far more rows than follow
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Unlike the files written inside a loop block, this object lives until the test ends, so it
    // must be closed here to get the bytes to disk before they are read.
    file.close();
    LogCapture log;
    SetUpHistoricalSeasonRecords(1974, 1973, QDate(1974, 6, 30));
    EXPECT_EQ(m_pMajor->GetRulesId(), now->m_iId);
    EXPECT_EQ(m_pMajor->GetDraftOneId(), 7);
    EXPECT_TRUE(log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("season_records.dat")));
}
