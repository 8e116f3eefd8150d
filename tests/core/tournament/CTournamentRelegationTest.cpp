/*
 * Checks how a relegation competition picks its clubs from the bottom of an upper league, the top
 * of a lower league and an optional feeder competition. The fixture builds both tables before each
 * test; a test then sets counts and flags on a CTournament, calls CalcParticipants or
 * CalculateParticipants and compares the result. With m_bRoundRobin set the clubs land in
 * m_lParticipants, otherwise in the even entries of m_vFinal. The order is part of the result:
 * clubs of the upper league first, then those of the feeder, then those of the lower table.
 */
#include "core/people/CPlayer.h"
#include "core/tournament/CompetitionTestSupport.h"
#include "support/LogCapture.h"

namespace
{
class CTournamentRelegation : public CompetitionWorld
{
protected:
    void SetUp() override
    {
        CompetitionWorld::SetUp();
        m_pLower = AddLeague();
        // Index 0 is the top of the table and index 5 the bottom. The expected lists below rely on
        // that order in both leagues.
        m_Upper = AddClubs(6);
        m_Lower = AddClubs(6, -1, -1, m_pLower);
    }

    CTournament* Relegation(int relegated, int promoted, bool roundRobin)
    {
        CTournament* t = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal);
        t->m_iOtherLeagueId = m_pLower->m_iId;
        t->m_iRelegationLeagueTeams = static_cast<uint16_t>(relegated);
        t->m_iPromotionLeagueTeams = static_cast<uint16_t>(promoted);
        t->m_bRoundRobin = roundRobin;
        return t;
    }

    // A relegation that also takes n clubs from a feeder of the lower league.
    CTournament* FedRelegation(const CTournament* feeder, int relegated, int promoted, bool roundRobin, int n)
    {
        CTournament* t = Relegation(relegated, promoted, roundRobin);
        t->m_iFeederId = feeder->m_iId;
        // This count applies to a feeder of the other league. A feeder of the relegation's own
        // league goes by m_iFeederTeamsOwnLeague, which a test has to set itself.
        t->m_iFeederTeamsOtherLeague = static_cast<uint16_t>(n);
        return t;
    }

    // The clubs of a relegation without round robin, in final slot order.
    static QList<int> FinalClubs(const CTournament& t)
    {
        QList<int> clubs;
        // Each slot takes two entries, the club id and its count, so the walk goes in steps of
        // two. The count has to be 0 because no game of the relegation has been played.
        for (int i = 0; i < t.m_vFinal.size(); i += 2)
        {
            clubs << t.m_vFinal.at(i);
            EXPECT_EQ(t.m_vFinal.at(i + 1), 0);
        }
        return clubs;
    }

    // A finished playoffs of the lower league: `champion` beat `finalist`.
    CTournament* FinishedPlayoffs(CTeam* champion, CTeam* finalist)
    {
        CTournament* p = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal, m_pLower);
        // Three wins settle this final and two do not, see AFeederWithoutAWinner. The champion
        // sits in the second slot, so taking the first slot in place of the winner would show up
        // as a different club.
        p->m_vFinal = {finalist->m_iId, 1, champion->m_iId, 3};
        return p;
    }

    CLeague* m_pLower = nullptr;
    QList<CTeam*> m_Upper;
    QList<CTeam*> m_Lower;
};

TEST_F(CTournamentRelegation, BottomOfTheLeagueAgainstTopOfTheLeagueBelow)
{
    CTournament* t = Relegation(2, 2, true);
    t->CalculateParticipants();
    EXPECT_EQ(t->m_lParticipants,
              (QList<int>{m_Upper[5]->m_iId, m_Upper[4]->m_iId, m_Lower[0]->m_iId, m_Lower[1]->m_iId}));
    EXPECT_EQ(t->m_vFinal, QVector<int>(4, -1)) << "a round robin leaves the final alone";

    CTournament* final = Relegation(2, 2, false);
    final->CalcParticipants();
    EXPECT_EQ(FinalClubs(*final),
              (QList<int>{m_Upper[5]->m_iId, m_Upper[4]->m_iId, m_Lower[0]->m_iId, m_Lower[1]->m_iId}));
    EXPECT_TRUE(final->m_lParticipants.isEmpty());
    final->CalcParticipants();
    // Four clubs take 4 x 2 = 8 entries; appending to the first result would give 16.
    EXPECT_EQ(final->m_vFinal.size(), 8) << "a second call starts again";
}

TEST_F(CTournamentRelegation, ALeagueWithoutStandingsGoesByStrength)
{
    // Without full management the table does not count. Table order would give clubs 0 and 1;
    // strength gives club 3 with 80 and club 1 with 60.
    m_pLower->m_bFullyManaged = false;
    // Strength order in the lower league: club 3 strongest, club 0 weakest.
    const double abilities[] = {40, 60, 55, 80, 50, 45};
    for (int i = 0; i < 6; ++i)
    {
        // With a single player per club, the club's strength equals his ability, so the array
        // above sets the ranking directly.
        CPlayer* player = m_World.AddPlayer();
        player->m_dAbility = abilities[i];
        player->SetTeamId(m_Lower[i]->m_iId);
    }
    CTournament* t = Relegation(0, 2, true);
    t->CalcParticipants();
    EXPECT_EQ(t->m_lParticipants, (QList<int>{m_Lower[3]->m_iId, m_Lower[1]->m_iId}));
    EXPECT_DOUBLE_EQ(m_Lower[3]->m_dStatValue, 80);
    EXPECT_DOUBLE_EQ(m_Lower[3]->GetStrength(), 80);
}

TEST_F(CTournamentRelegation, APreRelegationTakesASliceOfItsTable)
{
    struct Case
    {
        const char* name;
        bool active;
        int firstRoundTeams;
        QList<int> places; // 0-based places in the upper table
    };
    // The relegation takes 2 clubs from this league of six, so an active stage skips places 0 and
    // 1: a count of 3 gives places 2, 3, 4 and a count of 0 runs on to place 5. An inactive stage
    // skips nothing and walks up from place 5.
    const Case cases[] = {
        {"active: below the places the relegation takes", true, 3, {2, 3, 4}},
        {"active with no count: the rest of the table", true, 0, {2, 3, 4, 5}},
        {"not active: from the bottom", false, 2, {5, 4}},
        {"not active with no count: the whole table from the bottom", false, 0, {5, 4, 3, 2, 1, 0}},
    };
    CTournament* fed = Relegation(2, 1, true);
    CTournament* stage = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal);
    stage->m_bQualifyingStage = true;
    stage->m_bRoundRobin = true;
    // The link is stored on the relegation, not on the stage, so the stage has to find the
    // competition it feeds before it knows how many places to skip.
    fed->m_iFeederId = stage->m_iId;
    // One stage serves every case, so each calculation has to replace the list left by the one
    // before.
    for (const Case& c : cases)
    {
        stage->m_bActive = c.active;
        stage->m_iFirstRoundTeams = static_cast<uint16_t>(c.firstRoundTeams);
        stage->CalculateParticipants();
        QList<int> expected;
        for (int place : c.places)
            expected << m_Upper[place]->m_iId;
        EXPECT_EQ(stage->m_lParticipants, expected) << c.name;
    }
    // Fed from the lower league's side: its promotion places stay out.
    fed->m_iLeagueId = m_pLower->m_iId + 7;
    // The relegation now belongs to another league than the stage, so its promotion count of 1 is
    // skipped instead of its relegation count of 2. Two clubs from place 1 on are places 1 and 2.
    stage->m_bActive = true;
    stage->m_iFirstRoundTeams = 2;
    stage->CalcParticipants();
    EXPECT_EQ(stage->m_lParticipants, (QList<int>{m_Upper[1]->m_iId, m_Upper[2]->m_iId}));

    fed->m_iFeederId = -1;
    stage->CalcParticipants();
    EXPECT_TRUE(stage->m_lParticipants.isEmpty()) << "a stage that feeds nothing takes nobody";
}

TEST_F(CTournamentRelegation, AFeederPlayoffsSendsItsChampionOrBothFinalists)
{
    CTournament* playoffs = FinishedPlayoffs(m_Lower[3], m_Lower[4]);
    CTournament* t = FedRelegation(playoffs, 1, 1, true, 1);
    t->CalcParticipants();
    EXPECT_EQ(t->m_lParticipants, (QList<int>{m_Upper[5]->m_iId, m_Lower[3]->m_iId, m_Lower[0]->m_iId}));

    // With two clubs wanted, winning no longer matters: club 4 lost the final but comes first
    // because it holds the first slot.
    t->m_iFeederTeamsOtherLeague = 2;
    t->m_bRoundRobin = false;
    t->CalcParticipants();
    EXPECT_EQ(FinalClubs(*t),
              (QList<int>{m_Upper[5]->m_iId, m_Lower[4]->m_iId, m_Lower[3]->m_iId, m_Lower[0]->m_iId}))
        << "both finalists, the first final slot first";

    // The playoffs moves to the relegation's own league, so the 1 counts and the 0 is not looked
    // at. The final also shrinks from 8 entries to 6, which needs a fresh start on each call.
    t->m_iFeederTeamsOwnLeague = 1;
    t->m_iFeederTeamsOtherLeague = 0;
    playoffs->m_iLeagueId = m_pLeague->m_iId;
    t->CalcParticipants();
    EXPECT_EQ(FinalClubs(*t), (QList<int>{m_Upper[5]->m_iId, m_Lower[3]->m_iId, m_Lower[0]->m_iId}))
        << "a feeder of the own league counts the own-league number";
}

TEST_F(CTournamentRelegation, AClubTakenTwiceIsPassedOver)
{
    // The lower league's champion also tops its table.
    CTournament* playoffs = FinishedPlayoffs(m_Lower[0], m_Lower[2]);
    // The feeder is read before the table, so club 0 is already in when the table's turn comes. It
    // does not use up one of the two promotion places, which go to clubs 1 and 2.
    CTournament* t = FedRelegation(playoffs, 1, 2, false, 1);
    t->CalcParticipants();
    EXPECT_EQ(FinalClubs(*t),
              (QList<int>{m_Upper[5]->m_iId, m_Lower[0]->m_iId, m_Lower[1]->m_iId, m_Lower[2]->m_iId}))
        << "the table sends its next clubs instead";
}

TEST_F(CTournamentRelegation, AFeederWithoutAWinner)
{
    CTournament* playoffs = FinishedPlayoffs(m_Lower[3], m_Lower[4]);
    // At 1-2 neither finalist has the three wins that settle the series.
    playoffs->m_vFinal = {m_Lower[4]->m_iId, 1, m_Lower[3]->m_iId, 2};
    playoffs->SetName(QStringLiteral("Lower Playoffs"));
    CTournament* t = FedRelegation(playoffs, 1, 0, false, 1);
    t->SetName(QStringLiteral("Relegation"));
    LogCapture log;
    t->CalcParticipants();
    // Without a round robin the place is still filled, by club 4 from the feeder's first slot
    // although it trails, and one log line reports the open final.
    EXPECT_EQ(FinalClubs(*t), (QList<int>{m_Upper[5]->m_iId, m_Lower[4]->m_iId}));
    EXPECT_EQ(log.Lines(),
              QStringList{QStringLiteral("CalcParticipants (Relegation) -> Lower Playoffs no winner")});

    t->m_bRoundRobin = true;
    t->CalcParticipants();
    EXPECT_EQ(t->m_lParticipants, (QList<int>{m_Upper[5]->m_iId})) << "a round robin waits for the winner";
}

TEST_F(CTournamentRelegation, AFeederRelegationSendsAnEndOfItsTable)
{
    CTournament* stage = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal, m_pLower);
    stage->m_lParticipants = Ids(m_Lower.mid(0, 4));
    // Its table: club 2 first, then 0, 3, 1.
    const int points[] = {6, 2, 9, 4};
    for (int i = 0; i < 4; ++i)
        Book(m_Lower[i], *stage, points[i]);
    // Zero relegated and zero promoted clubs leave the feeder's two as the whole result.
    CTournament* t = FedRelegation(stage, 0, 0, true, 2);
    t->CalcParticipants();
    EXPECT_EQ(t->m_lParticipants, (QList<int>{m_Lower[2]->m_iId, m_Lower[0]->m_iId}));
    // An inactive stage sends clubs from the bottom of the same table, last one first: club 1 with
    // 2 points, then club 3 with 4.
    stage->m_bActive = false;
    t->CalcParticipants();
    EXPECT_EQ(t->m_lParticipants, (QList<int>{m_Lower[1]->m_iId, m_Lower[3]->m_iId}));
}

TEST_F(CTournamentRelegation, AMissingLeagueTakesNobody)
{
    CTournament* t = Relegation(2, 2, true);
    // No league of this world has the id 40. The two clubs of the existing upper league are left
    // out as well, so the list is empty rather than half filled.
    t->m_iOtherLeagueId = 40;
    LogCapture log;
    t->CalcParticipants();
    EXPECT_TRUE(t->m_lParticipants.isEmpty());
    EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("CalcParticipants - Promotion league -> NULL ")});
}
} // namespace
