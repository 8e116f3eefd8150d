// Starting a game from a quick-start set: a small world saved by the game's
// own saver into a set folder, then started under a new name; the names that
// are refused, the sets that fail, and the side files of a set.
#include "core/sim/QuickstartGame.h"

#include "core/database/CInjuryType.h"
#include "core/database/CNamePool.h"
#include "core/database/CNamePoolEntry.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/QuickstartStartState.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace
{
// Base for the tests that touch folders or the world. The paths all hang from the root m_State
// gives, while players, teams and the open game live in globals such as g_Players and g_pDatabase,
// so a test looks there for what a start has done.
class QuickstartGameStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come first: Root(), and so each path helper, reads m_State.
        m_State.emplace();
        // Two types follow the header line, so Bruised Knee gets place 0 in the injury list and
        // Sprained Wrist place 1. The tests compare m_iInjuryId with these places, so a new row
        // belongs at the end.
        WriteFile(Cust("database/injuries.txt"), "header\n0,3,0,0,1,1,1,1,0,0,1,Bruised Knee,,5,\n"
                                                 "4,20,0,0,1,1,1,1,0,0,2,Sprained Wrist,,3,\n");
    }
    // Runs before the members are destroyed, so m_World and m_Date outlive the state. Nothing may
    // call Root() after this.
    void TearDown() override { m_State.reset(); }

    QString Root() const { return m_State->Root(); }
    QString Cust(const QString& file) const { return Root() + "/cust/" + file; }
    QString Saves() const { return Root() + "/saves"; }
    QString SetPath(const QString& set) const { return Root() + "/user/quickstart_games/" + set; }

    // Makes missing parent folders first, since opening a file does not. The file closes when the
    // function returns, so a reader that follows sees all the bytes. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The text id is both names joined without a blank, "Ari" and "Lind" giving "AriLind", which
    // is how a presets line names the player. Each name's pointer and id are set from the same
    // pool entry so that they agree.
    CPlayer* AddNamedPlayer(const QString& first, const QString& last, const CTeam* team)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_pFirstName = g_NamePool.AddFirstName(first);
        p->m_pLastName = g_NamePool.AddLastName(last);
        p->m_iFirstNameId = p->m_pFirstName->m_iIndex;
        p->m_iLastNameId = p->m_pLastName->m_iIndex;
        p->m_sTextId = first + last;
        p->m_iTeamId = team->m_iId;
        return p;
    }

    // A small world written as a set by the game's own saver, with presets,
    // one team logo and a description; the lists are empty afterwards.
    void WriteSmallSet(const QString& set)
    {
        m_World.BuildStandardWorld();
        CLeague* league = m_World.AddLeague();
        league->m_sName = "Northern League";
        league->SetAbbreviation("NL");
        m_World.AddRules(league);
        CTeam* home = m_World.AddTeam(league);
        home->m_sName = "Harbour Gulls";
        home->SetAbbreviation("HG");
        CTeam* away = m_World.AddTeam(league);
        away->m_sName = "Pine Ridge";
        away->SetAbbreviation("PR");
        AddNamedPlayer("Ari", "Lind", home);
        AddNamedPlayer("Bo", "Varg", away);
        m_World.AddActiveManager(home);
        m_World.AddStaff(2, away->m_iId);
        DATABASE::RepairNullNames();

        DATABASE store(QStringLiteral("set"));
        // The saver writes below the saves folder, so that entry points to a scratch folder for
        // the one save. The set then never appears among the saves, whose listing some tests
        // compare.
        g_FolderList[DMPT_SAVES] = Root() + "/writer";
        QDir().mkpath(Root() + "/writer");
        ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
        // Put back before any start, or a new game would land in the scratch folder.
        g_FolderList[DMPT_SAVES] = Saves();
        // The store named "set" was saved as set.lg; moving that folder turns it into the set. A
        // rename makes no missing parents, so user/quickstart_games must already be there.
        ASSERT_TRUE(QDir().rename(Root() + "/writer/set.lg", SetPath(set)));
        WriteFile(SetPath(set) + "/presets.txt", "# kind,,,player,injury,date,days,day-to-day\n"
                                                 "0,0,0,AriLind,Sprained Wrist,2013/10/5,12,15\n");
        WriteFile(SetPath(set) + "/info.dat", QuickstartGame::InfoFile("A small world", "Small"));
        WriteFile(SetPath(set) + "/graphics/logo_teams/harbour gulls.png", "png");
        // Whatever a test finds in the lists after a start must have been loaded from the set, not
        // left over from building it.
        TestWorld::Clear();
    }

    // Takes the bare set name and sends it through SetFolder, so a test of a bad name covers the
    // lookup as well as the start.
    QuickstartGame::Outcome Start(const QString& set, const QString& name)
    {
        return QuickstartGame::Start(QuickstartGame::SetFolder(set), name, NewGameProgress());
    }

    // Optional, so that SetUp and TearDown decide how long it lives rather than the fixture's
    // constructor and destructor.
    std::optional<QuickstartStartState> m_State;
    TestWorld m_World;
    // Five days after the injury date 2013/10/5 in the small set's preset.
    GameDate m_Date{QDate(2013, 10, 10)};
};

TEST_F(QuickstartGameStart, ASetBecomesTheOpenGameUnderTheSimplifiedName)
{
    WriteSmallSet("Small.quick");
    // Cleared here so that the true expected below cannot be left over from before the start.
    m_Date.World().SetNewGameFlag(false);

    // Outer blanks go and inner runs shrink to one: "  My  Game " gives the folder "My Game.lg".
    const QuickstartGame::Outcome outcome = Start("Small.quick", "  My  Game ");
    ASSERT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();

    const QString game = Saves() + "/My Game.lg";
    EXPECT_TRUE(QFile::exists(game + "/players.dat"));
    EXPECT_TRUE(QFile::exists(game + "/presets.txt"));
    // The fixture puts a picture only in logo_teams, yet the game must have all four folders.
    for (const char* sub : {"logo_teams", "logo_leagues", "player_pics", "personnel_pics"})
        EXPECT_TRUE(QDir(game + "/graphics/" + sub).exists()) << sub;
    EXPECT_TRUE(QFile::exists(game + "/graphics/logo_teams/harbour gulls.png"));

    ASSERT_NE(g_pDatabase, nullptr);
    EXPECT_TRUE(g_pDatabase->IsGameOpen());
    EXPECT_EQ(g_pDatabase->GetFolderName(), "My Game.lg");
    EXPECT_EQ(m_State->Settings().m_sLastGameName, "My Game.lg");
    EXPECT_TRUE(m_Date.World().m_bNewGame);
    ASSERT_EQ(g_Personnel.size(), 2);
    // The active manager was added first and the other staff member second, so the last of the two
    // has index 1.
    EXPECT_EQ(m_Date.World().m_usKeysManager, 1) << "the last staff member plays";
    ASSERT_EQ(g_Teams.size(), 2);
    EXPECT_EQ(g_Teams.at(0)->m_sName, "Harbour Gulls");

    ASSERT_EQ(g_InjuryTypes.size(), 2) << "the player's injury list is read";
    // Ari was added first and keeps place 0 through saving and loading. His preset "Sprained
    // Wrist,2013/10/5,12,15" becomes type 1, 12 days and value 15, and a value above zero also
    // marks him day-to-day.
    const CPlayer* ari = g_Players.at(0);
    EXPECT_EQ(ari->m_iInjuryId, 1);
    EXPECT_EQ(ari->m_dInjuryDate, QDate(2013, 10, 5));
    EXPECT_EQ(ari->m_iInjuryDays, 12);
    EXPECT_TRUE(ari->m_bDayToDay);
    EXPECT_EQ(ari->m_iInjuryValue, 15);
}

struct RefusedCase
{
    // Becomes the suffix of the test's name, where gtest takes only letters, digits and
    // underscores.
    const char* name;
    const char* entered;
    bool folderExists;
    const char* message;
};
// gtest finds this by argument lookup, so it must stay in the namespace of its type. Without it a
// failure would show the struct's raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Uses WithParamInterface because the fixture already derives from ::testing::Test; TestWithParam
// would bring in that base a second time.
class QuickstartGameRefused : public QuickstartGameStart, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(QuickstartGameRefused, TheNameIsRefusedAndNothingIsMade)
{
    const RefusedCase& c = GetParam();
    // An empty folder is enough of a set here, and it rules out a missing set as the cause of the
    // failure.
    QDir(SetPath("Small.quick")).mkpath(".");
    if (c.folderExists)
        QDir(Saves()).mkpath("Taken.lg/keep");
    const QuickstartGame::Outcome outcome = Start("Small.quick", c.entered);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.title, "Error!");
    EXPECT_EQ(outcome.text, c.message);
    EXPECT_EQ(g_pDatabase, nullptr);
    const QStringList left = QDir(Saves()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, c.folderExists ? QStringList{"Taken.lg"} : QStringList{});
    // Works both ways: the older game keeps its content where there was one, and no Taken.lg turns
    // up where there was none.
    EXPECT_EQ(c.folderExists, QDir(Saves() + "/Taken.lg/keep").exists()) << "an older game is never touched";
}

// "Blanks" shrinks to nothing and gets the same message as "Empty". " Taken " clashes with
// Taken.lg only because the name is simplified before the folder is looked for.
INSTANTIATE_TEST_SUITE_P(Names, QuickstartGameRefused,
                         ::testing::Values(RefusedCase{"Empty", "", false,
                                                       "Invalid Game Name! A game needs a name: its folder "
                                                       "and its place in the list of saved games take it."},
                                           RefusedCase{"Blanks", "   ", false,
                                                       "Invalid Game Name! A game needs a name: its folder "
                                                       "and its place in the list of saved games take it."},
                                           RefusedCase{"Taken", " Taken ", true,
                                                       "This game name already exists!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickstartGameStart, AFailedLoadRemovesTheFolderItMadeSoTheNameCanBeUsedAgain)
{
    WriteSmallSet("Small.quick");
    // Another program version wrote the continents.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_8);
        out << QStringLiteral("0.1.0") << qint32(2) << qint32(0);
    }
    // The version string stands first in the file, and "0.1.0" is what makes the load fail.
    WriteFile(SetPath("Old.quick") + "/continents.dat", bytes);

    QuickstartGame::Outcome outcome = Start("Old.quick", "Retry");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.text, "Invalid Database Version!");
    EXPECT_EQ(g_pDatabase, nullptr);
    EXPECT_FALSE(QDir(Saves() + "/Retry.lg").exists());

    // Had the failed start left Retry.lg behind, this one would be refused because the name
    // already exists.
    outcome = Start("Small.quick", "Retry");
    EXPECT_TRUE(outcome.ok) << outcome.text.toStdString();
}

TEST_F(QuickstartGameStart, ASetThatHoldsAFileNamedGraphicsFailsAtThePictureFolders)
{
    WriteSmallSet("Small.quick");
    // The saved set has a graphics folder, and a file cannot take that name until the folder is
    // gone.
    QDir(SetPath("Small.quick") + "/graphics").removeRecursively();
    WriteFile(SetPath("Small.quick") + "/graphics", "not a folder");
    // The picture folders need graphics as their parent, and a plain file of that name blocks
    // them. The half-made game folder must then go too.
    const QuickstartGame::Outcome outcome = Start("Small.quick", "Pictures");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.text, "Could not create graphics folder!");
    EXPECT_FALSE(QDir(Saves() + "/Pictures.lg").exists());
}

TEST_F(QuickstartGameStart, AMissingOrEscapingSetIsReportedBeforeAnyFolderIsMade)
{
    // The second name would climb out of quickstart_games into user. It gets the same answer as a
    // set that does not exist.
    for (const char* set : {"Nowhere.quick", "../user.quick", ""})
    {
        const QuickstartGame::Outcome outcome = Start(set, "Game");
        EXPECT_FALSE(outcome.ok) << set;
        EXPECT_EQ(outcome.text, "The quick-start set was not found.") << set;
    }
    EXPECT_TRUE(QDir(Saves()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

struct SetCase
{
    const char* name;
    const char* game;
    uint16_t dbId;
    const char* set;
};
void PrintTo(const SetCase& c, std::ostream* os)
{
    *os << c.name;
}
// Needs no folders or world, so it does not build on the fixture above.
class QuickstartGameSetName : public ::testing::TestWithParam<SetCase>
{
};
// A game name that already ends in .quick is used as it stands. Otherwise the database id decides:
// 0 gives OpeningDay.quick, while 1 and the unknown 9999 both give Majors.quick.
TEST_P(QuickstartGameSetName, TheRequestNamesTheSet)
{
    EXPECT_EQ(QuickstartGame::SetName(GetParam().game, GetParam().dbId), GetParam().set);
}
INSTANTIATE_TEST_SUITE_P(Requests, QuickstartGameSetName,
                         ::testing::Values(SetCase{"OpeningDay", "", 0, "OpeningDay.quick"},
                                           SetCase{"Current", "", 1, "Majors.quick"},
                                           SetCase{"NoDatabase", "", 9999, "Majors.quick"},
                                           SetCase{"SavedSet", "Spring.quick", 0, "Spring.quick"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickstartGameStart, PresetsSkipCommentsAndUnknownPlayersAndClearDayToDayOnZero)
{
    m_World.AddPlayer()->m_sTextId = "AriLind";
    CPlayer* bo = m_World.AddPlayer();
    bo->m_sTextId = "BoVarg";
    // Set beforehand so that the zero in the last line has something to clear.
    bo->m_bDayToDay = true;
    bo->m_iInjuryValue = 9;
    // Presets name injuries by text, so the type list must be filled first. Start is not called
    // here, so the test does it.
    QuickstartGame::ReadInjuryTypes();
    // Only the fourth line counts, hence the result 1: the first holds a #, the second names
    // nobody in the world, and the third begins with 1 instead of 0.
    WriteFile(Root() + "/presets.txt", "0,0,0,AriLind,Bruised Knee,2013/10/5,12,15 # a note\n"
                                       "0,0,0,Nobody,Bruised Knee,2013/10/5,12,15\n"
                                       "1,0,0,BoVarg,Bruised Knee,2013/10/5,12,15\n"
                                       "0,0,0,BoVarg,Sprained Wrist,2013/9/30,7,0\n");
    EXPECT_EQ(QuickstartGame::ApplyPresets(Root() + "/presets.txt"), 1);
    EXPECT_EQ(g_Players.at(0)->m_iInjuryId, -1) << "a line holding # is a comment";
    EXPECT_EQ(bo->m_iInjuryId, 1);
    EXPECT_EQ(bo->m_dInjuryDate, QDate(2013, 9, 30));
    EXPECT_EQ(bo->m_iInjuryDays, 7);
    EXPECT_FALSE(bo->m_bDayToDay);
    EXPECT_EQ(bo->m_iInjuryValue, 0);
    // A set without presets is no error; it applies none.
    EXPECT_EQ(QuickstartGame::ApplyPresets(Root() + "/missing.txt"), 0);
}

// A long presets file over a large world: every line reaches the first
// player with its text id, and a later line for a player overrides an earlier.
TEST_F(QuickstartGameStart, ALongPresetsFileReachesEveryPlayerOnce)
{
    constexpr int kPlayers = 2000;
    constexpr int kRounds = 10;
    for (int i = 0; i < kPlayers; ++i)
        m_World.AddPlayer()->m_sTextId = QStringLiteral("Player%1").arg(i);
    // A second man with the first one's id is not the one the file names.
    CPlayer* twin = m_World.AddPlayer();
    // Added last, so a search that lets a later player replace an earlier one would pick him
    // instead of player 0.
    twin->m_sTextId = "Player0";
    QuickstartGame::ReadInjuryTypes();
    // The days tell both round and player: player 1234 gets 34 in round 0 and 934 in round 9, so a
    // line applied out of order or to the wrong man shows.
    QByteArray file;
    for (int round = 0; round < kRounds; ++round)
        for (int i = 0; i < kPlayers; ++i)
            file += QStringLiteral("0,0,0,Player%1,Sprained Wrist,2013/9/30,%2,0\n")
                        .arg(i)
                        .arg(round * 100 + i % 100)
                        .toLatin1();
    WriteFile(Root() + "/presets.txt", file);
    // Counts the lines applied, not the players reached: 2000 players times 10 rounds is 20000.
    EXPECT_EQ(QuickstartGame::ApplyPresets(Root() + "/presets.txt"), kPlayers * kRounds);
    for (int i = 0; i < kPlayers; ++i)
    {
        // ASSERT stops at the first wrong player instead of printing up to 2000 failures.
        ASSERT_EQ(g_Players.at(i)->m_iInjuryId, 1) << i;
        ASSERT_EQ(g_Players.at(i)->m_iInjuryDays, (kRounds - 1) * 100 + i % 100) << i;
    }
    EXPECT_EQ(twin->m_iInjuryId, -1);
}

TEST_F(QuickstartGameStart, FakeNamesRenameTheFirstClubOrLeagueWithTheAbbreviation)
{
    CLeague* first = m_World.AddLeague();
    first->m_sName = "First";
    first->SetAbbreviation("XL");
    CLeague* second = m_World.AddLeague();
    second->m_sName = "Second";
    second->SetAbbreviation("XL");
    CTeam* club = m_World.AddTeam(first);
    club->SetAbbreviation("HG");
    club->m_sName = "Old";
    // The first field picks the kind, 1 for a league and 0 for a club. ZZ matches no club and kind
    // 2 is skipped although HG exists, so two of the four lines count.
    WriteFile(Root() + "/fake.inc",
              "1,XL,Frost League,FL\n0,HG,Harbour Gulls,Gulls\n0,ZZ,Nobody,No\n2,HG,x,y\n");
    EXPECT_EQ(QuickstartGame::ApplyFakeNames(Root() + "/fake.inc"), 2);
    EXPECT_EQ(first->m_sName, "Frost League");
    EXPECT_EQ(first->GetAbbreviation(), "FL");
    // Shares the abbreviation XL but comes second, so it keeps both its name and its abbreviation.
    EXPECT_EQ(second->m_sName, "Second");
    EXPECT_EQ(second->GetAbbreviation(), "XL");
    EXPECT_EQ(club->m_sName, "Harbour Gulls");
    EXPECT_EQ(club->m_sNickname, "Gulls");
}

TEST_F(QuickstartGameStart, TheSetsDescriptionReadsBackAndADamagedOneReadsEmpty)
{
    WriteFile(Root() + "/info.dat", QuickstartGame::InfoFile("Opening day", "Spring"));
    QString description, name;
    EXPECT_TRUE(QuickstartGame::ReadInfo(Root() + "/info.dat", description, name));
    EXPECT_EQ(description, "Opening day");
    EXPECT_EQ(name, "Spring");
    // Nine bytes end before both texts are complete.
    WriteFile(Root() + "/short.dat", QuickstartGame::InfoFile("Opening day", "Spring").left(9));
    // Both strings still hold the texts of the good read, so finding them empty shows that a
    // failed read clears them.
    EXPECT_FALSE(QuickstartGame::ReadInfo(Root() + "/short.dat", description, name));
    EXPECT_TRUE(description.isEmpty());
    EXPECT_TRUE(name.isEmpty());
}
} // namespace
