/*
 * Checks what PrepareGame leaves in the game in play, and which league a competition is played
 * under. The fixture only fills the two rosters, so each test makes the call it needs itself.
 */
#include "core/sim/GameInPlayFixture.h"
#include "core/tournament/CTournament.h"
#include "support/LogCapture.h"

namespace
{
class CSimPrepareGame : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        FillRoster(m_pHome);
        FillRoster(m_pAway);
    }
};

TEST_F(CSimPrepareGame, PutsTheGameInPlayUnderItsLeaguesRules)
{
    CTournament* cup = m_World.AddTournament();
    Sim().PrepareGame(m_pLeague, &m_Game, cup);
    EXPECT_EQ(Play().game, &m_Game);
    EXPECT_EQ(Play().league, m_pLeague);
    EXPECT_EQ(Play().rules, m_pRules);
    EXPECT_EQ(Play().competition, cup);
    EXPECT_TRUE(Play().commentary) << "a live game is told as it goes";
    EXPECT_EQ(Play().homeTeam, m_pHome);
    // The clock counts seconds and the period length minutes: 20 minutes would give 1200.
    EXPECT_EQ(Play().gameClock, m_pRules->GetPeriodLength() * 60);
}

TEST_F(CSimPrepareGame, WithoutALeagueNothingIsPrepared)
{
    LogCapture log;
    Sim().PrepareGame(nullptr, &m_Game, nullptr);
    // The game passed in is a real one, so the missing league alone keeps it from being stored.
    EXPECT_EQ(Play().game, nullptr);
    EXPECT_TRUE(log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("PrepareGame - league -> NULL")));
}

TEST_F(CSimPrepareGame, ACompetitionPlaysByItsOwnersLeague)
{
    CLeague* other = m_World.AddLeague();
    CTournament* relegation = m_World.AddTournament();
    relegation->m_iKind = CTournament::KindRelegation;
    relegation->m_iLeagueId = m_pLeague->m_iId;
    // The two league ids differ, so the result shows which one decides.
    relegation->m_iOtherLeagueId = other->m_iId;
    EXPECT_EQ(CSim::LeagueOfCompetition(relegation), m_pLeague);

    // A tournament of other competitions' winners plays by the first one's league.
    CTournament* cup = m_World.AddTournament();
    cup->m_iKind = CTournament::KindInterleague;
    cup->m_lMemberCompetitions << relegation->m_iId;
    // The lookup goes through the member: from the cup to the relegation, and from there to its
    // league.
    EXPECT_EQ(CSim::LeagueOfCompetition(cup), m_pLeague);
    cup->m_lMemberCompetitions.clear();
    // With no member left to follow the answer is null, so callers must allow for it.
    EXPECT_EQ(CSim::LeagueOfCompetition(cup), nullptr);
    EXPECT_EQ(CSim::LeagueOfCompetition(nullptr), nullptr);
}
} // namespace
