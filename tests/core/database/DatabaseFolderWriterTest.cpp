// The world written as a database folder: the import reads every record back
// as it was written, and a failed write never leaves a listed database.
#include "core/store/DatabaseFolderWriter.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/store/DatabaseImport.h"
#include "core/team/CTeam.h"
#include "support/DatabaseFolderWriter.h"
#include "support/GameDate.h"
#include "support/SuiteNames.h"
#include "support/TestWorld.h"
#include "tools/world/ShippedWorld.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
QString NameFolder()
{
    return QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database");
}

class FolderWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
    }

    static DatabaseFolderWriter::Description Describe()
    {
        return {QStringLiteral("World"), QStringLiteral("Tester"), QStringLiteral("A <b>small</b> world")};
    }

    QTemporaryDir m_Dir;
    GameDate m_Date{QDate(2013, 8, 15)};
    CHallOfFame m_Hall;
    CHallOfFame* m_pOldHall = nullptr;
    DATABASE m_Store{QStringLiteral("writer")};
    DATABASE* m_pOldStore = nullptr;
};
} // namespace

// Written, read and written again, the shipped world gives the same bytes:
// each entry's reader takes back every value its writer put in.
TEST_F_IN(DatabaseFolderWriter, FolderWriterTest, TheShippedWorldReadsBackAsItWasWritten)
{
    ShippedWorldOptions options;
    options.nameFolder = NameFolder();
    ASSERT_TRUE(BuildShippedWorld(options));
    // What the import completes is completed first, so that the world comes
    // back unchanged: a player under contract plays for his contract's club,
    // and a staff member's ability of 0 is drawn anew.
    for (CPlayer* player : g_Players)
        if (const CContract* contract = player->GetContract();
            player->m_iTeamId < 0 && contract && contract->m_iContractTeamId >= 0)
            player->m_iTeamId = contract->m_iContractTeamId;
    for (CPersonnel* person : g_Personnel)
        for (uint16_t* ability : {&person->m_iNegotiating, &person->m_iTacticAdjustment, &person->m_iPlayerManagement,
                                  &person->m_iScoutAbilities, &person->m_iScoutPotential, &person->m_iCoachForwards,
                                  &person->m_iCoachDefense, &person->m_iCoachGoalies, &person->m_iCoachProspects})
            *ability = std::max<uint16_t>(*ability, 1);
    const int leagues = g_Leagues.size(), teams = g_Teams.size(), players = g_Players.size();
    const int staff = g_Personnel.size(), competitions = g_Tournaments.size(), rules = g_Rules.size();
    const QString folder = m_Dir.filePath(QStringLiteral("World"));
    const QMap<QString, QByteArray> written = DatabaseFolderWriter::Files(Describe());
    ASSERT_TRUE(DatabaseFolderWriter::Write(folder, written));
    for (const QString& word : DatabaseImport::RecordWords())
        EXPECT_TRUE(written.contains(QStringLiteral("master_%1.dat").arg(word))) << word.toStdString();
    TestWorld::Clear();

    // The opening-day start keeps the cap of the first rules as written.
    DatabaseImport import(DatabaseImport::Options{true, options.startYear});
    ASSERT_TRUE(import.Read(folder + QStringLiteral("/master_info.dat"), NameFolder(),
                            NameFolder() + QStringLiteral("/penalties.csv")))
        << import.ErrorFile().toStdString();
    DatabaseStaging& staged = import.Staging();
    EXPECT_EQ(staged.leagues.size(), leagues);
    EXPECT_EQ(staged.teams.size(), teams);
    EXPECT_EQ(staged.players.size(), players);
    EXPECT_EQ(staged.staff.size(), staff);
    EXPECT_EQ(staged.competitions.size(), competitions);
    EXPECT_EQ(staged.rules.size(), rules);
    EXPECT_EQ(staged.staffActive.count(true), staff);
    EXPECT_EQ(staged.playerRemoved.count(true), 0);
    dbwriter::PutReadDatabaseInWorld(import);

    const QMap<QString, QByteArray> again = DatabaseFolderWriter::Files(Describe());
    ASSERT_EQ(again.keys(), written.keys());
    for (auto it = written.constBegin(); it != written.constEnd(); ++it)
        EXPECT_TRUE(again.value(it.key()) == it.value()) << it.key().toStdString() << " differs";
}

TEST_F_IN(DatabaseFolderWriter, FolderWriterTest, TheDescriptionIsWrittenAsThreeTexts)
{
    const QMap<QString, QByteArray> files = DatabaseFolderWriter::Files(Describe());
    ASSERT_TRUE(files.contains(QStringLiteral("master_info.dat")));
    QDataStream in(files.value(QStringLiteral("master_info.dat")));
    in.setVersion(QDataStream::Qt_4_8);
    QString name, author, description;
    in >> name >> author >> description;
    EXPECT_EQ(name, QStringLiteral("World"));
    EXPECT_EQ(author, QStringLiteral("Tester"));
    EXPECT_EQ(description, QStringLiteral("A <b>small</b> world"));
    EXPECT_TRUE(in.atEnd());
}

// A folder whose files could not all be put in place is the database it was
// before: an old one keeps its files, a new one is never listed as a database.
TEST_F_IN(DatabaseFolderWriter, FolderWriterTest, AFailedWriteLeavesNoDescription)
{
    // A name the disk takes with the ending of the new folder but not with
    // the one the old folder steps aside under: the new one cannot take its place.
    const QString folder = m_Dir.filePath(QString(248, QLatin1Char('b')));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile old(folder + QStringLiteral("/master_teams.dat"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the last database's clubs");
    old.close();
    EXPECT_FALSE(DatabaseFolderWriter::Write(folder, DatabaseFolderWriter::Files(Describe())));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/master_info.dat")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the last database's clubs"));

    const QString file = m_Dir.filePath(QStringLiteral("NotAFolder"));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.close();
    EXPECT_FALSE(DatabaseFolderWriter::Write(file, DatabaseFolderWriter::Files(Describe())));
}
