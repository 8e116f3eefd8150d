#include "core/league/CAward.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/league/CTransaction.h"
#include "core/sim/CSim.h"
#include "core/tournament/CTournament.h"
#include "support/EntryStreams.h"
#include "support/TestWorld.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// --- Awards, penalty types and transactions ---

TEST(CLeagueRecords, AwardKeepsItsWinnersAndReadsInsideThem)
{
    CAward stored;
    EXPECT_TRUE(stored.m_bAfterRegularSeason);
    EXPECT_TRUE(stored.m_bAutoDecide);
    CAward fresh;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return fresh.Load(in); }));
    EXPECT_EQ(fresh.m_iWinnerCount, 0);
    EXPECT_TRUE(fresh.m_lWinners.isEmpty());

    stored.m_sName = QStringLiteral("Top Goaltender");
    stored.m_sDescription = QStringLiteral("The season's best goalie");
    stored.m_iType = 7;
    stored.m_bAutoDecide = false;
    stored.AddWinner(2011, 44);
    stored.AddWinner(2012, 45);
    CAward loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(SaveEntry(loaded), SaveEntry(stored));
    EXPECT_EQ(loaded.m_iWinnerCount, 2);
    EXPECT_EQ(loaded.GetWinnerValue(1, CAward::WinnerSeason), 2012);
    EXPECT_EQ(loaded.GetWinnerValue(1, CAward::WinnerId), 45);
    EXPECT_EQ(loaded.GetWinnerValue(2, CAward::WinnerId), 0) << "past the last record";
    EXPECT_EQ(loaded.GetWinnerValue(0, 4), 0) << "past the record's width";

    // A count that names more records than stored is cut to them.
    stored.m_iWinnerCount = 9;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_iWinnerCount, 2);
}

TEST(CLeagueRecords, PenaltyLinesAreReadFieldByField)
{
    struct Case
    {
        const char* line;
        bool readable;
    } cases[] = {
        {"Hooking,1,2,1,0,1,0,1.6,1.4,1.2", true},
        {" Roughing , 3 , 2 , 11 , 1 , 0 , 1 , 1.0 , 0.9 , 0.8 \r", true},
        {"Hooking,1,2,1,0,0,0,1.6,1.4", false},            // a weight short
        {"name,class,minutes,code,a,b,c,w0,w1,w2", false}, // a heading
        {",1,2,1,0,0,0,1,1,1", false},                     // no name
        {"Hooking,1,2,1,0,0,0,nan,1,1", false},
        {"Hooking,1,70000,1,0,0,0,1,1,1", false},
    };
    for (const Case& c : cases)
    {
        CPenaltyType t;
        EXPECT_EQ(t.ParseLine(QString::fromLatin1(c.line), 4), c.readable) << c.line;
    }
    CPenaltyType t;
    ASSERT_TRUE(t.ParseLine(QStringLiteral(" Roughing , 3 , 2 , 11 , 1 , 0 , 1 , 1.0 , 0.9 , 0.8 \r"), 4));
    EXPECT_EQ(t.m_iId, 4);
    EXPECT_EQ(t.m_sName, QStringLiteral("Roughing"));
    EXPECT_EQ(t.m_iClass, 3);
    EXPECT_EQ(t.m_iMinutes, 2);
    EXPECT_EQ(t.m_iCode, 11);
    EXPECT_TRUE(t.m_abFlags[0]);
    EXPECT_FALSE(t.m_abFlags[1]);
    EXPECT_TRUE(t.m_abFlags[2]);
    EXPECT_DOUBLE_EQ(t.m_adWeights[1], 0.9);

    CPenaltyType loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(t), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(SaveEntry(loaded), SaveEntry(t));
}

TEST(CLeagueRecords, ShippedPenaltyListIsReadWhole)
{
    QList<CPenaltyType> types;
    ASSERT_TRUE(CPenaltyType::ReadFile(
        QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database/penalties.csv"), types));
    ASSERT_GE(types.size(), 15);
    bool fighting = false, roughing = false;
    for (int i = 0; i < types.size(); ++i)
    {
        const CPenaltyType& t = types.at(i);
        EXPECT_EQ(t.m_iId, i) << "a penalty's id is its place in the list";
        EXPECT_TRUE(t.m_iClass >= 1 && t.m_iClass <= 6) << t.m_sName.toStdString();
        EXPECT_TRUE(t.m_iMinutes == 2 || t.m_iMinutes == 4 || t.m_iMinutes == 5) << t.m_sName.toStdString();
        fighting |= t.m_iClass == 4 && t.m_iMinutes == 5;
        roughing |= t.m_sName == QStringLiteral("Roughing");
    }
    EXPECT_TRUE(fighting) << "fights draw the last type of class 4";
    EXPECT_TRUE(roughing) << "hits and fights look roughing up by name";

    QTemporaryDir dir;
    EXPECT_FALSE(CPenaltyType::ReadFile(dir.filePath(QStringLiteral("missing.csv")), types));
    EXPECT_TRUE(types.isEmpty());
}

TEST(CLeagueRecords, TransactionEntryRoundTripsAndRefusesAShortOne)
{
    CTransaction t;
    t.m_dDate = QDate(2013, 7, 1);
    t.m_iKind = CTransaction::KindMove;
    t.m_iPlayerId = 12;
    t.m_iTeamFrom = 3;
    t.m_iTeamTo = 5;
    t.m_sText = QStringLiteral("Transfer (%1)");
    t.m_bManagerSide = true;
    const QByteArray bytes = SaveEntry(t);
    CTransaction loaded;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(SaveEntry(loaded), bytes);
    EXPECT_TRUE(loaded.ShowsReceivingSide());
    CTransaction held;
    EXPECT_FALSE(LoadEntry(bytes.left(bytes.size() - 1), [&](QDataStream& in) { return held.Load(in); }));
    EXPECT_EQ(held.m_iPlayerId, -1);
}

// --- Schedule accessors and the league's kind ---

class CLeagueSchedule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pSim = &m_Sim;
        m_Sim.World().SetCurrentDate(QDate(2014, 2, 8));
        m_pLeague = m_World.AddLeague(3);
        for (int i = 0; i < 3; ++i)
        {
            CGame& g = m_pLeague->m_vSchedule[i];
            g.m_dDate = QDate(2014, 2, i == 0 ? 7 : 8); // yesterday, then two games today
            g.m_iHomeTeam = 0;
            g.m_iAwayTeam = i + 1;
            g.m_iAttendance = 70000; // more than a 16-bit count holds
            g.m_aTables[CGame::FirstTable] = {QVector<int32_t>(27, i), 1};
            g.m_lTexts = {QStringLiteral("game %1").arg(i)};
        }
    }
    void TearDown() override { g_pSim = nullptr; }

    TestWorld m_World;
    CSim m_Sim;
    CLeague* m_pLeague = nullptr;
};

TEST_F(CLeagueSchedule, KindTextNamesTheJuniorKindAndChangesNothing)
{
    struct Case
    {
        int kind;
        const char* text;
    } cases[] = {{CLeague::KindMajorJunior, "Major Junior League"},
                 {CLeague::KindEuropeanJunior, "European Junior League"},
                 {CLeague::KindCollege, "College League"},
                 {CLeague::KindJuniorA, "Junior A League"},
                 {CLeague::KindProfessional, "Junior League"},
                 {9, "Junior League"}};
    for (const Case& c : cases)
    {
        m_pLeague->m_iJuniorType = c.kind;
        EXPECT_EQ(m_pLeague->GetKindText(), QString::fromLatin1(c.text)) << c.kind;
        EXPECT_EQ(m_pLeague->m_iJuniorType, c.kind);
    }
}

TEST_F(CLeagueSchedule, TodaysGameOfAClubSkipsOnesAlreadyPlayed)
{
    EXPECT_EQ(m_pLeague->FindGameTodayOfTeam(2), m_pLeague->GetGame(1));
    m_pLeague->m_vSchedule[1].m_bPlayed = true; // played live earlier today
    EXPECT_EQ(m_pLeague->FindGameTodayOfTeam(2), nullptr);
    EXPECT_EQ(m_pLeague->FindGameTodayOfTeam(0), m_pLeague->GetGame(2));
    EXPECT_EQ(m_pLeague->FindGameTodayOfTeam(1), nullptr) << "yesterday's game";
    EXPECT_EQ(m_pLeague->FindGameTodayOfTeam(-1), nullptr);
}

TEST_F(CLeagueSchedule, GamesByPositionReadNeutralOutsideTheSchedule)
{
    EXPECT_EQ(m_pLeague->GetGameDate(1), QDate(2014, 2, 8));
    EXPECT_EQ(m_pLeague->GetGameAttendance(0), static_cast<uint16_t>(70000));
    EXPECT_EQ(m_pLeague->GetGameFirstTableValue(2, 0, 26), 2);
    EXPECT_EQ(m_pLeague->GetGameFirstTableRows(2), 1);
    EXPECT_EQ(m_pLeague->GetGameTexts(1), QStringList{QStringLiteral("game 1")});
    m_pLeague->SetGameNumber(2, 30);
    EXPECT_EQ(m_pLeague->GetGame(2)->m_iGameNumber, 30);
    for (int outside : {-1, 3})
    {
        EXPECT_FALSE(m_pLeague->GetGameDate(outside).isValid()) << outside;
        EXPECT_EQ(m_pLeague->GetGameHomeScore(outside), 0) << outside;
        EXPECT_EQ(m_pLeague->CountGameGoalRows(outside, true), 0) << outside;
        EXPECT_EQ(m_pLeague->GetGameGoalTableValue(outside, 0, 0), 0) << outside;
        EXPECT_TRUE(m_pLeague->GetGameTexts(outside).isEmpty()) << outside;
        m_pLeague->SetGameNumber(outside, 5); // ignored
    }
    m_pLeague->ClearSchedule();
    EXPECT_EQ(m_pLeague->GetGameCount(), 0);
    m_pLeague->ClearSchedule();
    EXPECT_EQ(m_pLeague->GetFirstGameDate(), QDate(2999, 1, 1));
    EXPECT_EQ(m_pLeague->GetLastGameDate(), QDate(1900, 1, 1));
}

TEST_F(CLeagueSchedule, CompetitionFindersMatchKindLeagueAndSwitches)
{
    const int me = m_pLeague->m_iId;
    const auto add = [&](uint16_t kind, int league)
    {
        CTournament* t = m_World.AddTournament();
        t->m_iKind = kind;
        t->m_iLeagueId = league;
        return t;
    };
    CTournament* pre = add(CTournament::KindPlayoffs, me);
    pre->m_bPrePlayoffs = true;
    CTournament* off = add(CTournament::KindPlayoffs, me);
    off->m_bRemoved = true;
    CTournament* resting = add(CTournament::KindPlayoffs, me);
    resting->m_bActive = false;
    CTournament* playoffs = add(CTournament::KindPlayoffs, me);
    // A pre-relegation serves the bottom of the table when it is not active: it
    // is found either way.
    CTournament* preRelegation = add(CTournament::KindRelegation, me);
    preRelegation->m_bQualifyingStage = true;
    preRelegation->m_bActive = false;
    CTournament* relegation = add(CTournament::KindRelegation, me);
    relegation->m_iOtherLeagueId = 9;
    CTournament* above = add(CTournament::KindRelegation, 4);
    above->m_iOtherLeagueId = me;
    CTournament* tournament = add(CTournament::KindInterleague, 6);
    tournament->m_lMemberLeagues = {me};

    EXPECT_EQ(m_pLeague->GetPlayoffs(false), playoffs);
    EXPECT_EQ(m_pLeague->GetPlayoffs(true), pre);
    EXPECT_EQ(m_pLeague->GetOwnRelegation(), relegation);
    EXPECT_EQ(m_pLeague->GetPreRelegation(), preRelegation);
    EXPECT_EQ(m_pLeague->GetRelegationUp(), above);
    EXPECT_EQ(m_pLeague->GetInterleagueTournament(), tournament);
    tournament->m_bPrePlayoffs = true;
    EXPECT_EQ(m_pLeague->GetInterleagueTournament(), nullptr);
    above->m_bActive = false;
    EXPECT_EQ(m_pLeague->GetRelegationUp(), nullptr);

    CLeague other;
    other.m_iId = 7;
    EXPECT_EQ(other.GetPlayoffs(false), nullptr);
    EXPECT_EQ(other.GetOwnRelegation(), nullptr);
    EXPECT_EQ(other.GetPreRelegation(), nullptr);
    EXPECT_EQ(other.GetRelegationUp(), nullptr);
    EXPECT_EQ(other.GetInterleagueTournament(), nullptr);
}
} // namespace
