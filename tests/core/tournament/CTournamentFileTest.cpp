#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/tournament/CTournament.h"
#include "support/EntryStreams.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// A competition with a value in every field that differs from construction.
CTournament FilledCompetition()
{
    CTournament t;
    t.m_iId = 4;
    t.m_sName = QStringLiteral("Relegation Round");
    t.m_iLeagueId = 2;
    t.m_iSpareId = 9;
    t.m_dStartDate = QDate(2014, 4, 2);
    t.m_iKind = CTournament::KindRelegation;
    t.m_bPrePlayoffs = true;
    t.m_bActive = false;
    t.m_bRunning = true;
    t.m_bRemoved = true;
    t.m_asRoundNames[1] = QStringLiteral("Last Eight");
    t.m_aiSeriesLength[2] = CTournament::SeriesBestOfSeven;
    t.m_abTwoLegs[3] = true;
    t.m_aiFixedArena[0] = 12;
    t.m_aiRestBeforeRound[1] = -3;
    t.m_aiDaysBetweenGames[2] = 1;
    t.m_iCurrentRound = CTournament::RoundSemifinals;
    t.m_iStartRound = CTournament::RoundQuarterfinals;
    t.SetQuarterfinalSlot(5, 0, 17);
    t.SetQuarterfinalSlot(5, 1, 3);
    // A relegation final of three clubs.
    t.m_vFinal = {21, 0, 22, 1, 23, 2};
    t.m_lParticipants = {21, 22, 23, 57};
    t.m_iFirstRoundTeams = 4;
    t.m_iPrePlayoffQualifiers = 2;
    t.m_iPrePlayoffsId = 3;
    t.m_iParticipantsMode = CTournament::ModeDivisions;
    t.m_iFixturesMode = CTournament::ModeCompleteLeague;
    t.m_iParticipantsDivisionSeeding = 2;
    t.m_iParticipantsConferenceSeeding = 1;
    t.m_iFixturesDivisionSeeding = 3;
    t.m_iFixturesConferenceSeeding = 4;
    t.m_bDivisionBracket = true;
    t.m_bKeepBracket = true;
    t.m_bRoundRobin = true;
    t.m_bDoubleRoundRobin = true;
    t.m_iOtherLeagueId = 5;
    t.m_iRelegationLeagueTeams = 2;
    t.m_iPromotionLeagueTeams = 3;
    t.m_iFeederId = 6;
    t.m_iFeederTeamsOwnLeague = 1;
    t.m_iFeederTeamsOtherLeague = 2;
    t.m_bQualifyingStage = true;
    t.m_lMemberCompetitions = {0, 1};
    t.m_lMemberLeagues = {2, 5, 7};
    t.m_bHostMode = true;
    t.m_iHostTeam = 22;
    t.m_bGroupStage = true;
    t.m_bFirstTeamSeeded = true;
    t.m_bTieBreaker = true;
    t.m_bTieBreakerPlayed = true;
    t.m_bSpareFlag = true;
    t.m_vGames.resize(2);
    t.m_vGames[1].m_iGameNumber = 1;
    t.m_vGames[1].m_iHomeTeam = 22;
    t.m_vGames[1].m_iAwayTeam = 21;
    t.m_vGames[1].m_dDate = QDate(2014, 4, 3);
    return t;
}

void ExpectSameCompetition(const CTournament& a, const CTournament& b)
{
    EXPECT_EQ(a.m_iId, b.m_iId);
    EXPECT_EQ(a.m_sName, b.m_sName);
    EXPECT_EQ(a.m_iLeagueId, b.m_iLeagueId);
    EXPECT_EQ(a.m_iSpareId, b.m_iSpareId);
    EXPECT_EQ(a.m_dStartDate, b.m_dStartDate);
    EXPECT_EQ(a.m_iKind, b.m_iKind);
    EXPECT_EQ(a.m_bPrePlayoffs, b.m_bPrePlayoffs);
    EXPECT_EQ(a.m_bActive, b.m_bActive);
    EXPECT_EQ(a.m_bRunning, b.m_bRunning);
    EXPECT_EQ(a.m_bRemoved, b.m_bRemoved);
    for (int r = 0; r < 4; ++r)
    {
        EXPECT_EQ(a.m_asRoundNames[r], b.m_asRoundNames[r]) << r;
        EXPECT_EQ(a.m_aiSeriesLength[r], b.m_aiSeriesLength[r]) << r;
        EXPECT_EQ(a.m_abTwoLegs[r], b.m_abTwoLegs[r]) << r;
        EXPECT_EQ(a.m_aiFixedArena[r], b.m_aiFixedArena[r]) << r;
        EXPECT_EQ(a.m_aiRestBeforeRound[r], b.m_aiRestBeforeRound[r]) << r;
        EXPECT_EQ(a.m_aiDaysBetweenGames[r], b.m_aiDaysBetweenGames[r]) << r;
    }
    EXPECT_EQ(a.m_iCurrentRound, b.m_iCurrentRound);
    EXPECT_EQ(a.m_iStartRound, b.m_iStartRound);
    EXPECT_EQ(a.m_vRoundOfSixteen, b.m_vRoundOfSixteen);
    EXPECT_EQ(a.m_vQuarterfinals, b.m_vQuarterfinals);
    EXPECT_EQ(a.m_vSemifinals, b.m_vSemifinals);
    EXPECT_EQ(a.m_vFinal, b.m_vFinal);
    EXPECT_EQ(a.m_lParticipants, b.m_lParticipants);
    EXPECT_EQ(a.m_iFirstRoundTeams, b.m_iFirstRoundTeams);
    EXPECT_EQ(a.m_iPrePlayoffQualifiers, b.m_iPrePlayoffQualifiers);
    EXPECT_EQ(a.m_iPrePlayoffsId, b.m_iPrePlayoffsId);
    EXPECT_EQ(a.m_iParticipantsMode, b.m_iParticipantsMode);
    EXPECT_EQ(a.m_iFixturesMode, b.m_iFixturesMode);
    EXPECT_EQ(a.m_iParticipantsDivisionSeeding, b.m_iParticipantsDivisionSeeding);
    EXPECT_EQ(a.m_iParticipantsConferenceSeeding, b.m_iParticipantsConferenceSeeding);
    EXPECT_EQ(a.m_iFixturesDivisionSeeding, b.m_iFixturesDivisionSeeding);
    EXPECT_EQ(a.m_iFixturesConferenceSeeding, b.m_iFixturesConferenceSeeding);
    EXPECT_EQ(a.m_bDivisionBracket, b.m_bDivisionBracket);
    EXPECT_EQ(a.m_bKeepBracket, b.m_bKeepBracket);
    EXPECT_EQ(a.m_bRoundRobin, b.m_bRoundRobin);
    EXPECT_EQ(a.m_bDoubleRoundRobin, b.m_bDoubleRoundRobin);
    EXPECT_EQ(a.m_iOtherLeagueId, b.m_iOtherLeagueId);
    EXPECT_EQ(a.m_iRelegationLeagueTeams, b.m_iRelegationLeagueTeams);
    EXPECT_EQ(a.m_iPromotionLeagueTeams, b.m_iPromotionLeagueTeams);
    EXPECT_EQ(a.m_iFeederId, b.m_iFeederId);
    EXPECT_EQ(a.m_iFeederTeamsOwnLeague, b.m_iFeederTeamsOwnLeague);
    EXPECT_EQ(a.m_iFeederTeamsOtherLeague, b.m_iFeederTeamsOtherLeague);
    EXPECT_EQ(a.m_bQualifyingStage, b.m_bQualifyingStage);
    EXPECT_EQ(a.m_lMemberCompetitions, b.m_lMemberCompetitions);
    EXPECT_EQ(a.m_lMemberLeagues, b.m_lMemberLeagues);
    EXPECT_EQ(a.m_bHostMode, b.m_bHostMode);
    EXPECT_EQ(a.m_iHostTeam, b.m_iHostTeam);
    EXPECT_EQ(a.m_bGroupStage, b.m_bGroupStage);
    EXPECT_EQ(a.m_bFirstTeamSeeded, b.m_bFirstTeamSeeded);
    EXPECT_EQ(a.m_bTieBreaker, b.m_bTieBreaker);
    EXPECT_EQ(a.m_bTieBreakerPlayed, b.m_bTieBreakerPlayed);
    EXPECT_EQ(a.m_bSpareFlag, b.m_bSpareFlag);
    ASSERT_EQ(a.m_vGames.size(), b.m_vGames.size());
    for (int i = 0; i < a.m_vGames.size(); ++i)
    {
        EXPECT_EQ(a.m_vGames[i].m_iHomeTeam, b.m_vGames[i].m_iHomeTeam) << i;
        EXPECT_EQ(a.m_vGames[i].m_dDate, b.m_vGames[i].m_dDate) << i;
    }
}

TEST(CTournamentFile, NewRecordDefaultsAndItsSlotVectors)
{
    const CTournament t;
    EXPECT_EQ(t.GetName(), QStringLiteral("BLANK"));
    EXPECT_EQ(t.GetRoundName(CTournament::RoundOfSixteen), QStringLiteral("Round Of Sixteen"));
    EXPECT_EQ(t.GetRoundName(CTournament::RoundFinal), QStringLiteral("Finals"));
    EXPECT_EQ(t.m_iCurrentRound, CTournament::RoundOfSixteen);
    EXPECT_EQ(t.m_iStartRound, CTournament::RoundOfSixteen);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsRunning());
    EXPECT_EQ(t.m_iParticipantsMode, CTournament::ModeConferences);
    EXPECT_EQ(t.m_iFixturesMode, CTournament::ModeConferences);
    // Seeding fields the editor writes later start at 0, so nothing unset is saved.
    EXPECT_EQ(t.m_iParticipantsConferenceSeeding, 0);
    EXPECT_EQ(t.m_iFixturesConferenceSeeding, 0);

    // The entry's slot vectors, read straight from the bytes.
    QDataStream in(SaveEntry(t));
    PrepareGameStream(in);
    int32_t id = 0, league = 0, spare = 0, year = 0, month = 0, day = 0;
    QString name;
    in >> id >> name >> league >> spare >> year >> month >> day;
    for (int r = 0; r < 4; ++r)
        in >> name;
    uint16_t length = 0;
    for (int r = 0; r < 4; ++r)
        in >> length;
    for (const int expected : {32, 16, 8, 4})
    {
        int32_t count = 0;
        in >> count;
        ASSERT_EQ(count, expected);
        for (int i = 0; i < count; ++i)
        {
            int32_t value = 0;
            in >> value;
            EXPECT_EQ(value, -1);
        }
    }
    ASSERT_EQ(in.status(), QDataStream::Ok);

    CTournament loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(t), [&](QDataStream& stream) { return loaded.Load(stream); }));
    EXPECT_TRUE(loaded.GetStartDate().isNull());
    EXPECT_EQ(CTournament::GetRoundSize(CTournament::RoundOfSixteen), 16);
    EXPECT_EQ(CTournament::GetRoundSize(CTournament::RoundFinal), 2);
}

TEST(CTournamentFile, EveryFieldSurvivesARoundTripIncludingALargeRelegationFinal)
{
    const CTournament original = FilledCompetition();
    CTournament loaded;
    ASSERT_TRUE(ReloadsUnchanged(SaveEntry(original), 3, loaded));
    ExpectSameCompetition(original, loaded);
    EXPECT_EQ(loaded.GetFinalSlot(2, 0), 23);
    EXPECT_EQ(loaded.GetFinalSlot(2, 1), 2);
}

TEST(CTournamentFile, TheSmallestEntryHasItsCountedSize)
{
    CTournament t;
    t.m_sName.clear();
    for (QString& name : t.m_asRoundNames)
        name.clear();
    t.m_vRoundOfSixteen.clear();
    t.m_vQuarterfinals.clear();
    t.m_vSemifinals.clear();
    t.m_vFinal.clear();
    EXPECT_EQ(SaveEntry(t).size(), CTournament::kMinStoredBytes);
}

TEST(CTournamentFile, ADamagedEntryChangesNothing)
{
    const QByteArray bytes = SaveEntry(FilledCompetition());
    for (const int cut : {3, 40, 200, static_cast<int>(bytes.size()) - 1})
    {
        CTournament t;
        t.m_sName = QStringLiteral("Kept");
        EXPECT_FALSE(LoadEntry(bytes.left(cut), [&](QDataStream& in) { return t.Load(in); })) << cut;
        EXPECT_EQ(t.m_sName, QStringLiteral("Kept")) << cut;
        EXPECT_EQ(t.m_vFinal, QVector<int>(4, -1)) << cut;
    }
}

TEST(CTournamentFile, StoredFixedRoundsKeepTheirSize)
{
    // A damaged file that stores 40 values for the round of sixteen.
    CTournament big;
    big.m_vRoundOfSixteen = QVector<int>(40, 7);
    LogCapture log;
    CTournament t;
    ASSERT_TRUE(LoadEntry(SaveEntry(big), [&](QDataStream& in) { return t.Load(in); }));
    EXPECT_EQ(t.m_vRoundOfSixteen, QVector<int>(32, 7));
    EXPECT_FALSE(log.Lines().isEmpty());
}

TEST(CTournamentFile, TheFileOfCompetitionsIsReadWholeOrNotAtAll)
{
    TestWorld world;
    world.AddTournament(1)->m_sName = QStringLiteral("Playoffs");
    world.AddTournament()->m_sName = QStringLiteral("Relegation");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PrepareGameStream(out);
        ASSERT_TRUE(DATABASE::SaveTournaments(out));
    }
    TestWorld::Clear();
    world.AddTournament()->m_sName = QStringLiteral("Before");
    LogCapture log;
    EXPECT_FALSE(LoadEntry(bytes.left(bytes.size() - 3),
                           [](QDataStream& in) { return DATABASE::LoadTournaments(in); }));
    ASSERT_EQ(g_Tournaments.size(), 1);
    EXPECT_EQ(g_Tournaments.at(0)->GetName(), QStringLiteral("Before"));
    EXPECT_TRUE(log.Lines().join(' ').contains(QStringLiteral("tournaments.dat")));

    ASSERT_TRUE(LoadEntry(bytes, [](QDataStream& in) { return DATABASE::LoadTournaments(in); }));
    ASSERT_EQ(g_Tournaments.size(), 2);
    EXPECT_EQ(g_Tournaments.at(1)->GetName(), QStringLiteral("Relegation"));
    EXPECT_EQ(g_Tournaments.at(0)->GetGameCount(), 1);
}
} // namespace
