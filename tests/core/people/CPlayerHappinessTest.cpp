/*
 * Checks how a player's happiness and its recorded reason move when something happens to him, and
 * what the resulting value decides. A shared fixture puts one centre in a club; the tests set his
 * fields directly, call one rule and read the two fields back. A parameter table covers single
 * events with and without a manager, then come role changes, reason texts, playing time,
 * willingness to renew and fitness. The last fixture adds a five-game schedule, so that the
 * playing time check has to work from recorded game entries instead of a value handed to it.
 */
#include "core/database/CRandom.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/ClubTest.h"
#include "support/TestWorld.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The fixture keeps plain pointers into the test world, so the player is reached through m_pPlayer
// and not owned here. Derived fixtures must run this SetUp before they touch him.
class HappinessTest : public ClubTest
{
protected:
    void SetUp() override
    {
        m_pPlayer = m_World.AddPlayer();
        MakePlayer(*m_pPlayer, CPlayer::PosCentre, 25, 10);
        // SetManager gives its manager to this same club, so the player and the manager under test
        // belong together.
        m_pPlayer->m_iFranchiseTeamId = m_pTeam->m_iId;
    }
    // A manager with this player management; -1 leaves the club without one.
    void SetManager(int skill)
    {
        // Leaving early matters because the skill is cast to an unsigned 16-bit field below: -1
        // would turn into 65535 instead of meaning no manager.
        if (skill < 0)
            return;
        CPersonnel* m = m_World.AddPersonnel();
        m->m_iPlayerManagement = static_cast<uint16_t>(skill);
        m_pTeam->m_iGeneralManagerId = m->m_iId;
    }
    CPlayer* m_pPlayer = nullptr;
};

// One row of the table: the state before, the event, and the state expected after it.
struct ChangeCase
{
    const char* label;
    int happiness;
    // The reason already on record counts as input too. With 5 here, a later event can be booked
    // in part and still leave 5 as the reason.
    int previousReason;
    int reason;
    // How far the amount counts depends on the reason. In the rows with reason 3, amounts of 5 and
    // 8 both bring him to 60 before the manager's share.
    int amount;
    int managerSkill; // -1 none
    int expected;
    int expectedReason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChangeCase. Failures then show the label instead of raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.label;
}

// WithParamInterface is mixed in because the base fixture also serves plain TEST_F tests and so
// carries no parameter itself.
class ChangeHappinessTest : public HappinessTest, public ::testing::WithParamInterface<ChangeCase>
{
};
} // namespace

using CPlayerHappinessChange = ChangeHappinessTest;

TEST_P(CPlayerHappinessChange, ReasonPreviousReasonAndCoach)
{
    const ChangeCase c = GetParam();
    // The manager has to be in place before ChangeHappiness runs, since his skill moves the result
    // as well.
    SetManager(c.managerSkill);
    m_pPlayer->m_iHappiness = static_cast<uint16_t>(c.happiness);
    m_pPlayer->m_iHappinessReason = static_cast<uint16_t>(c.previousReason);
    m_pPlayer->ChangeHappiness(static_cast<uint16_t>(c.reason), static_cast<uint16_t>(c.amount));
    EXPECT_EQ(m_pPlayer->m_iHappiness, c.expected);
    EXPECT_EQ(m_pPlayer->m_iHappinessReason, c.expectedReason);
}

// The labels become test names, so they must be unique and hold only letters, digits or
// underscores. Two rows traced: reason 6 with amount 10 and a manager of 3 gives 50 + 10 - 5 = 55;
// reason 8 with amount 10 while 5 is on record adds only 10 / 4, cut to 2, so 30 becomes 32 and
// the reason stays 5. A manager of 7 adds 5, even when the reason is 0.
INSTANTIATE_TEST_SUITE_P(Table, CPlayerHappinessChange,
                         ::testing::Values(ChangeCase{"SulkingAfterADemotion", 30, 5, 1, 20, -1, 34, 5},
                                           ChangeCase{"ARaiseLiftsHimToContent", 30, 0, 1, 2, -1, 35, 1},
                                           ChangeCase{"PromotionAndAGoodCoach", 50, 0, 4, 10, 9, 67, 4},
                                           ChangeCase{"NeverBelowZero", 3, 0, 2, 10, 1, 0, 2},
                                           ChangeCase{"NeverAboveHundred", 98, 0, 4, 5, 9, 100, 4},
                                           ChangeCase{"AContractContentsHim", 40, 0, 3, 5, 5, 60, 3},
                                           ChangeCase{"EvenAfterADemotion", 30, 5, 3, 8, 7, 65, 3},
                                           ChangeCase{"PoorCoachTakesFive", 50, 0, 6, 10, 3, 55, 6},
                                           ChangeCase{"ReasonKeptBelow36", 30, 0, 6, 10, -1, 40, 0},
                                           ChangeCase{"SulkingTakesAQuarter", 30, 5, 8, 10, -1, 32, 5},
                                           ChangeCase{"SentDown", 60, 0, 5, 10, -1, 25, 5},
                                           ChangeCase{"DemotionStaysTheReason", 60, 5, 7, 5, -1, 30, 5},
                                           ChangeCase{"Injured", 60, 0, 10, 5, -1, 30, 10},
                                           ChangeCase{"HealthyAgain", 20, 0, 11, 5, -1, 35, 11},
                                           ChangeCase{"HealthyButStillSulking", 20, 5, 11, 5, -1, 25, 5},
                                           ChangeCase{"OnlyTheCoach", 50, 2, 0, 0, 7, 55, 2},
                                           ChangeCase{"UnknownReason", 50, 2, 99, 5, -1, 50, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

using CPlayerHappiness = HappinessTest;

TEST_F(CPlayerHappiness, TeamRoleChangeBooksTheDifference)
{
    m_pPlayer->m_iTeamRole = CPlayer::RoleKeyPlayer;
    m_pPlayer->m_iHappiness = 50;
    m_pPlayer->SetTeamRole(CPlayer::RoleTopProspect); // 30 -> 5 at 25 years
    EXPECT_EQ(m_pPlayer->m_iHappiness, 25);
    EXPECT_EQ(m_pPlayer->m_iHappinessReason, CPlayer::ReasonRoleLowered);
    // The way back books the same 25 points upwards, so a lowering followed by a raise ends at the
    // starting 50.
    m_pPlayer->SetTeamRole(CPlayer::RoleKeyPlayer);
    EXPECT_EQ(m_pPlayer->m_iHappiness, 50);
    EXPECT_EQ(m_pPlayer->m_iHappinessReason, CPlayer::ReasonRoleRaised);
    EXPECT_EQ(m_pPlayer->m_iTeamRole, CPlayer::RoleKeyPlayer);

    // Role values depend on age: the same decent young player role is worth 15 at 20 years and -5
    // at 25.
    CPlayer young;
    MakePlayer(young, CPlayer::PosCentre, 20, 10);
    EXPECT_EQ(young.GetTeamRoleValue(CPlayer::RoleTopProspect), 25);
    EXPECT_EQ(young.GetTeamRoleValue(CPlayer::RoleDecentYoungPlayer), 15);
    EXPECT_EQ(m_pPlayer->GetTeamRoleValue(CPlayer::RoleDecentYoungPlayer), -5);
}

TEST_F(CPlayerHappiness, ReasonTextOnlyOutsideTheNeutralBand)
{
    m_pPlayer->m_iHappinessReason = CPlayer::ReasonTooLittlePlayingTime;
    // Only the happiness changes between the two checks; the stored reason is the same, so the
    // level alone decides whether it is told.
    m_pPlayer->m_iHappiness = 50;
    EXPECT_EQ(m_pPlayer->GetHappinessReasonText(), QStringLiteral("No Info"));
    m_pPlayer->m_iHappiness = 20;
    EXPECT_EQ(m_pPlayer->GetHappinessReasonText(), QStringLiteral("Insufficient Playing Time"));
}

TEST_F(CPlayerHappiness, PlayingTimeCheckComparesMinutesPerGame)
{
    struct Case
    {
        int position;
        int role;
        double value; // minutes per game, or share of games started
        int previousReason;
        int expectedReason;
        int expectedHappiness;
    };
    // The first two rows differ only in the previous reason: 11.5 minutes start a complaint, yet
    // the same 11.5 settle one already on record. No club manager is set, so the row that leaves
    // only the coach to count stays at 50.
    const Case cases[] = {
        {CPlayer::PosCentre, CPlayer::RoleNormalPlayer, 11.5, 0, 7, 30},
        {CPlayer::PosCentre, CPlayer::RoleNormalPlayer, 11.5, 7, 6, 60}, // within the margin
        {CPlayer::PosCentre, CPlayer::RoleTopProspect, 12.5, 0, 6, 60},  // twelve minutes, not 112
        {CPlayer::PosCentre, CPlayer::RoleTopProspect, 11.0, 0, 7, 30},
        {CPlayer::PosLeftDefence, CPlayer::RoleKeyPlayer, 21.5, 0, 7, 30},
        {CPlayer::PosCentre, CPlayer::RoleKeyPlayer, 21.0, 7, 7, 50}, // satisfied: coach only
        {CPlayer::PosCentre, CPlayer::RoleNotNeeded, 1.0, 0, 0, 50},
        {CPlayer::PosGoalie, CPlayer::RoleNormalPlayer, 0.45, 0, 7, 30},
        {CPlayer::PosGoalie, CPlayer::RoleBackupPlayer, 0.25, 0, 6, 60},
    };
    for (const Case& c : cases)
    {
        m_pPlayer->m_iPosition = c.position;
        m_pPlayer->m_iTeamRole = static_cast<uint16_t>(c.role);
        // One player serves all the rows, so happiness and reason are set again each time;
        // otherwise a row would start from the result of the one before.
        m_pPlayer->m_iHappiness = 50;
        m_pPlayer->m_iHappinessReason = static_cast<uint16_t>(c.previousReason);
        m_pPlayer->SetAttribute(CPlayer::AttrCoachability, 10);
        m_pPlayer->ApplyPlayingTimeCheck(c.value);
        EXPECT_EQ(m_pPlayer->m_iHappinessReason, c.expectedReason)
            << c.position << "/" << c.role << " " << c.value;
        EXPECT_EQ(m_pPlayer->m_iHappiness, c.expectedHappiness)
            << c.position << "/" << c.role << " " << c.value;
    }
}

TEST_F(CPlayerHappiness, RenewalWillingnessAndFitness)
{
    // A draw of -1.0 marks a case settled without chance. 51 and 15 are decided outright, while 30
    // takes one random number, and 0.5 is just enough where 0.49 is not.
    for (auto [happiness, draw, willing] : {std::tuple{51, -1.0, true}, std::tuple{15, -1.0, false},
                                            std::tuple{30, 0.5, true}, std::tuple{30, 0.49, false}})
    {
        m_pPlayer->m_iHappiness = static_cast<uint16_t>(happiness);
        g_Random.ResetDrawCount();
        if (draw >= 0)
            g_Random.ScriptReals({draw});
        EXPECT_EQ(m_pPlayer->IsWillingToRenew(), willing) << happiness;
        // Counting the draws pins the random sequence: an extra draw in a settled case would shift
        // every later scripted or seeded result.
        EXPECT_EQ(g_Random.DrawCount(), draw >= 0 ? 1u : 0u);
    }

    EXPECT_TRUE(m_pPlayer->IsFitToPlay());
    EXPECT_EQ(m_pPlayer->GetInjuryStatusText(), QString());
    m_pPlayer->m_iInjuryId = 2;
    m_pPlayer->m_bDayToDay = true;
    // 20 is the highest injury value with which a day-to-day player may still play; 21 below keeps
    // him out.
    m_pPlayer->m_iInjuryValue = 20;
    EXPECT_TRUE(m_pPlayer->IsFitToPlay());
    EXPECT_EQ(m_pPlayer->GetInjuryStatusText(), QStringLiteral("DtD, 20"));
    m_pPlayer->m_iInjuryValue = 21;
    EXPECT_FALSE(m_pPlayer->IsFitToPlay());
    m_pPlayer->m_bDayToDay = false;
    m_pPlayer->m_iInjuryDays = 12;
    EXPECT_EQ(m_pPlayer->GetInjuryStatusText(), QStringLiteral("Out, 12 days"));
    m_pPlayer->m_iRosterStatus = 1;
    m_pPlayer->m_iIrlDaysLeft = 4;
    EXPECT_EQ(m_pPlayer->GetInjuryStatusText(), QStringLiteral("Out, 12 days; IRL 4 days left"));
}

namespace
{
// A club of a league whose last month held four games, and one played long before.
class MonthlyCheckTest : public HappinessTest
{
protected:
    void SetUp() override
    {
        HappinessTest::SetUp();
        m_pLeague->m_vSchedule.resize(5);
        // Ten wins are ten games played, the fewest at which the monthly check judges anybody.
        m_pTeam->m_currentSeason.m_iRegulationWins = 10;
        for (int i = 0; i < m_pLeague->GetGameCount(); ++i)
        {
            CGame* g = m_pLeague->GetGame(i);
            g->m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
            g->m_iGameNumber = i;
            g->m_iHomeTeam = m_pTeam->m_iId;
            // Game 0 falls on 1 June and games 1 to 4 on 2 to 5 August, so index 0 is the one
            // outside the month.
            g->m_dDate = i == 0 ? QDate(2013, 6, 1) : QDate(2013, 8, 1 + i);
        }
        m_pPlayer->SetTeamId(m_pTeam->m_iId);
        m_pPlayer->SetAttribute(CPlayer::AttrCoachability, 10);
        m_pPlayer->m_iTeamRole = CPlayer::RoleNormalPlayer; // twelve minutes a game
    }
    // Every game: the skater plays the seconds given; the goalie dresses and starts
    // the games marked.
    void PlaySkater(int secondsRecent, int secondsOld)
    {
        // The entry and line of the game before are cleared first, so that each game is started
        // with none in hand. Time is given in seconds, while the role's demand is in minutes.
        for (int i = 0; i < m_pLeague->GetGameCount(); ++i)
        {
            const CGame* game = m_pLeague->GetGame(i);
            m_pPlayer->m_pGameSkaterEntry = nullptr;
            m_pPlayer->m_pGameSkaterLine = nullptr;
            m_pPlayer->StartGameSkaterStats(game);
            CSkaterGameEntry delta;
            delta.m_iTimeEven = i == 0 ? secondsOld : secondsRecent;
            m_pPlayer->AddGameToSkaterStats(delta, game);
        }
    }
    void PlayGoalie(int started, int dressed)
    {
        // Starts at 1 to leave out the old game, so dressed may be at most 4. The first games up
        // to started count as starts, the rest as games on the bench.
        for (int i = 1; i <= dressed; ++i)
        {
            m_pPlayer->m_pGameGoalieEntry = nullptr;
            m_pPlayer->m_pGameGoalieLine = nullptr;
            m_pPlayer->StartGameGoalieStats(m_pLeague->GetGame(i), i <= started);
        }
    }
    void Check(int previousReason = CPlayer::ReasonNone)
    {
        // Happiness and reason are put back before every check, so a test may call this repeatedly
        // and compare each result with 50.
        m_pPlayer->m_iHappiness = 50;
        m_pPlayer->m_iHappinessReason = static_cast<uint16_t>(previousReason);
        m_pPlayer->CheckPlayingTime();
    }
};
} // namespace

using CPlayerHappinessMonthly = MonthlyCheckTest;

TEST_F(CPlayerHappinessMonthly, SkaterTimeOnIceOfTheLastMonthInMinutes)
{
    // 11 minutes a game this month; the long night in June does not count.
    PlaySkater(660, 3000);
    Check();
    EXPECT_EQ(m_pPlayer->m_iHappinessReason, CPlayer::ReasonTooLittlePlayingTime);
    EXPECT_EQ(m_pPlayer->m_iHappiness, 30);

    m_pPlayer->m_lSkaterGameEntries.clear();
    // The reverse case: with the old game's 0 seconds counted, the average would fall to 624
    // seconds, under the twelve minutes asked.
    PlaySkater(13 * 60, 0);
    Check();
    EXPECT_EQ(m_pPlayer->m_iHappinessReason, CPlayer::ReasonPlayingTime);
    EXPECT_EQ(m_pPlayer->m_iHappiness, 60);

    // A top prospect up front asks for twelve minutes too.
    m_pPlayer->m_iTeamRole = CPlayer::RoleTopProspect;
    Check();
    EXPECT_EQ(m_pPlayer->m_iHappinessReason, CPlayer::ReasonPlayingTime);
}

TEST_F(CPlayerHappinessMonthly, NoCheckBeforeTenGamesOrForTheUncoachable)
{
    // One minute a game is far too little, so an unchanged 50 can only mean that the check did not
    // run. The last step, with ten games and coachability 8, shows the drop to 30 once both
    // conditions hold.
    PlaySkater(60, 60);
    m_pTeam->m_currentSeason.m_iRegulationWins = 9;
    Check();
    EXPECT_EQ(m_pPlayer->m_iHappiness, 50);
    m_pTeam->m_currentSeason.m_iRegulationWins = 10;
    m_pPlayer->SetAttribute(CPlayer::AttrCoachability, 7);
    Check();
    EXPECT_EQ(m_pPlayer->m_iHappiness, 50);
    m_pPlayer->SetAttribute(CPlayer::AttrCoachability, 8);
    Check();
    EXPECT_EQ(m_pPlayer->m_iHappiness, 30);
}

TEST_F(CPlayerHappinessMonthly, GoalieShareOfGamesStarted)
{
    m_pPlayer->m_iPosition = CPlayer::PosGoalie;
    m_pPlayer->SetPositionValue(CPlayer::PosCentre, 0, 0);
    m_pPlayer->SetPositionValue(CPlayer::PosGoalie, 0, 20);
    // A complaint is on record beforehand, so both fields staying as they were shows that a goalie
    // without games is neither punished nor appeased.
    Check(CPlayer::ReasonTooLittlePlayingTime);
    EXPECT_EQ(m_pPlayer->m_iHappiness, 50) << "never dressed: no share to judge";
    EXPECT_EQ(m_pPlayer->m_iHappinessReason, CPlayer::ReasonTooLittlePlayingTime);

    PlayGoalie(1, 4); // a quarter of the games he dressed for
    Check();
    EXPECT_EQ(m_pPlayer->m_iHappinessReason, CPlayer::ReasonTooLittlePlayingTime);
    // Without clearing, the two rounds would add up to 3 starts in 8 games, a share of 0.375,
    // instead of the 2 in 4 that satisfies him.
    m_pPlayer->m_lGoalieGameEntries.clear();
    PlayGoalie(2, 4);
    Check();
    EXPECT_EQ(m_pPlayer->m_iHappinessReason, CPlayer::ReasonPlayingTime);
}
