/*
 * Checks where the puck goes after a missed or a blocked shot, which side gets it, how many
 * seconds pass and which counters move. The table tests script the rolls that choose the landing
 * zone, then the roll of the contest for the puck, and compare the state left in Play(). Other
 * tests call the contests and ApplyPuckContestOutcome directly, to reach their limits and the
 * handover of the puck without a whole shot. ShootFrom sets up the shot before each resolution,
 * and the order of the scripted rolls must follow the order in which the simulation draws them.
 */
#include "core/people/CSkaterGameEntry.h"
#include "core/sim/ShotFixture.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <vector>

// Where a missed or a blocked shot ends up, who wins the puck there, and the
// contests' limits.
namespace
{
class CSimShotDestination : public ShotFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the lines below change the play and the
        // players on the ice that it sets up.
        ShotFixture::SetUp();
        Play().commentary = false;
        // Everybody reads the play a little, so every lottery has tickets.
        SetOnIce(CPlayer::AttrOffensiveRead, 4);
        SetOnIce(CPlayer::AttrDefensiveRead, 4);
    }

    // One row of a table: the zone of the shot, the rolls and the state expected afterwards. Zones
    // run three to a row, so row 4 holds 10 to 12 and its middle is 11. A zone n for one side is
    // 25 - n for the other: home's corner 22 is away's 3.
    struct Case
    {
        const char* name;
        int shotZone;
        std::vector<double> reals; // the rolls up to and including the contest's
        int zone;                  // where the puck is afterwards, in the frame of the side that has it
        bool turnover;
        int seconds;
        int phase = CGameInPlay::PhasePuckInPlay;
    };

    // Runs one row as a home shot and compares zone, side, seconds and phase. The seconds are set
    // to zero first, so only those spent by this shot are counted.
    void Check(const Case& c, bool blocked)
    {
        SCOPED_TRACE(c.name);
        ShootFrom(CGameInPlay::Home, c.shotZone, -1);
        Play().stepSeconds = 0;
        std::vector<double> reals = c.reals;
        reals.insert(reals.end(), 8, 0.5); // the lottery and the team-mate's keys
        g_Random.ScriptReals(reals);
        if (blocked)
            Sim().ResolveBlockedShot(CGameInPlay::Home);
        else
            Sim().ResolveMissedShot(CGameInPlay::Home);
        // The eight added draws are more than some rows use. Any left over would otherwise feed
        // the next row's first rolls.
        g_Random.ClearScript();
        EXPECT_EQ(Play().zone, c.zone);
        EXPECT_EQ(Play().puckSide, c.turnover ? CGameInPlay::Away : CGameInPlay::Home);
        EXPECT_EQ(Play().stepSeconds, c.seconds);
        EXPECT_EQ(Play().phase, c.phase);
        if (c.phase == CGameInPlay::PhasePuckInPlay)
        {
            // A puck in play must either have a carrier or be marked loose; a state with neither
            // would leave nobody to act on.
            EXPECT_TRUE(Play().puckCarrier != nullptr || Play().loosePuck);
        }
    }
};

bool Logged(const LogCapture& log, const char* text)
{
    // The list is kept in a local, so begin and end belong to the same list.
    const QStringList lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(), [text](const QString& l) { return l.contains(text); });
}

// A three-way contest is lost on a roll of 1 and a race kept; a roll of 101 loses a race.
constexpr double kFirst = 0.0;
constexpr double kTop = 1.0;

TEST_F(CSimShotDestination, MissedShots)
{
    // The first roll picks the area, the later ones the column and row, and the last the contest.
    // From 21, rolls of 61, 51 and 51 lead to zone 19; the contest is lost, so away has it at 25 -
    // 19 = 6 after 3 seconds. Rolls from 81 send the puck up the ice, where a race decides: row 4
    // takes 4 seconds if kept and 5 if lost.
    const Case cases[] = {
        {"round the boards to the far corner", 21, {Roll(21), Roll(31), kFirst}, 25 - 22, true, 2},
        {"behind the net", 19, {Roll(21), Roll(56), kFirst}, 25 - 23, true, 2},
        {"from the slot to behind the net without asking the side",
         20,
         {Roll(21), Roll(71), kFirst},
         25 - 23,
         true,
         2},
        {"near corner", 19, {Roll(50), Roll(61), kFirst}, 25 - 22, true, 2},
        {"back in front on the far side", 21, {Roll(61), Roll(51), Roll(51), kFirst}, 25 - 19, true, 3},
        {"out to the far point", 21, {Roll(61), Roll(51), Roll(76), kFirst}, 25 - 16, true, 3},
        {"the middle column, never the near one",
         21,
         {Roll(61), Roll(90), Roll(90), kFirst},
         25 - 17,
         true,
         3},
        {"the middle column in front", 19, {Roll(80), Roll(100), Roll(50), kFirst}, 25 - 20, true, 3},
        {"up the ice to the far corner of the own end",
         21,
         {Roll(81), Roll(50), Roll(90), kFirst},
         1,
         false,
         6},
        {"up the middle, row 4, kept", 21, {Roll(90), Roll(80), Roll(30), kFirst}, 11, false, 4},
        {"up the middle, row 4, lost", 21, {Roll(90), Roll(80), Roll(30), kTop}, 25 - 11, true, 5},
        {"near column, row 5", 19, {Roll(90), Roll(96), Roll(10), kFirst}, 13, false, 4},
        {"near column, row 2, lost", 21, {Roll(90), Roll(99), Roll(70), kTop}, 25 - 6, true, 5},
    };
    for (const Case& c : cases)
        Check(c, false);
}

TEST_F(CSimShotDestination, BlockedShots)
{
    // A first roll up to 20 goes out of play, 21 to 40 deep, 41 to 80 in front and from 81 up the
    // ice. In front, a second roll up to 30 goes across; above that, the first roll decides, so 60
    // and 31 give the slot while 61 and 31 stay on the same side. Out of play there is no contest
    // and no time passes: the faceoff is at 19 or 21, by the column of the shot.
    const Case cases[] = {
        {"out of play on the third column", 21, {Roll(20)}, 21, false, 0, CGameInPlay::PhaseFaceoff},
        {"out of play on the first column", 16, {Roll(1)}, 19, false, 0, CGameInPlay::PhaseFaceoff},
        {"deep across", 21, {Roll(21), Roll(30), kFirst}, 25 - 22, true, 2},
        {"deep behind the net", 19, {Roll(40), Roll(31), kFirst}, 25 - 23, true, 2},
        {"deep from the slot without asking the side", 20, {Roll(30), Roll(61), kFirst}, 25 - 23, true, 2},
        {"deep on the same side", 21, {Roll(30), Roll(61), kFirst}, 25 - 24, true, 2},
        {"row 7 across", 21, {Roll(41), Roll(30), Roll(75), kFirst}, 25 - 19, true, 2},
        {"row 6 across", 19, {Roll(80), Roll(1), Roll(76), kFirst}, 25 - 18, true, 2},
        {"the slot", 21, {Roll(60), Roll(31), Roll(85), kFirst}, 25 - 20, true, 2},
        {"the high slot", 21, {Roll(41), Roll(31), Roll(86), kFirst}, 25 - 17, true, 2},
        {"row 7 on the same side", 19, {Roll(61), Roll(31), Roll(75), kFirst}, 25 - 19, true, 2},
        {"row 6 on the same side", 21, {Roll(80), Roll(100), Roll(76), kFirst}, 25 - 18, true, 2},
        {"up the ice across, row 5, kept", 21, {Roll(81), Roll(30), Roll(20), kFirst}, 13, false, 2},
        {"up the middle, row 4, lost", 21, {Roll(81), Roll(31), Roll(21), kTop}, 25 - 11, true, 3},
        {"up the ice on the same side, row 1, kept",
         19,
         {Roll(100), Roll(61), Roll(81), kFirst},
         1,
         false,
         4},
    };
    for (const Case& c : cases)
        Check(c, true);
}

TEST_F(CSimShotDestination, ABlockIsCreditedToTheBlockerAndEvenStrengthCounts)
{
    CPlayer* blocker = Play().defender;
    CPlayer* benchHome = nullptr;
    // Any home skater off the ice will do. He shows that the shot is also counted for those on the
    // bench.
    for (CPlayer* p : m_Game.m_lDressedPlayers)
        if (p->IsSkater() && p->m_Game.m_bGameHome && !Sim().IsOnIce(p))
            benchHome = p;
    ASSERT_NE(benchHome, nullptr);
    for (int situation : {CGameInPlay::EvenStrength, CGameInPlay::FourOnFour, CGameInPlay::HomePowerPlay54})
    {
        SCOPED_TRACE(situation);
        ShootFrom(CGameInPlay::Home, 21, -1);
        Play().situation = situation;
        const int blocks = blocker->m_pGameSkaterEntry->m_iShotsBlocked;
        const int onIce = blocker->m_pGameSkaterEntry->m_OnIce[CSkaterIceCounts::BlockedAgainst];
        const int offIce = benchHome->m_pGameSkaterEntry->m_OffIce[CSkaterIceCounts::BlockedFor];
        // A roll of 1 sends the puck out of play, so no contest follows and one draw is enough.
        g_Random.ScriptReals({Roll(1)});
        Sim().ResolveBlockedShot(CGameInPlay::Home);
        // The blocker's own total rises in each situation, but the on-ice and off-ice counts leave
        // out the power play.
        const int counted = situation == CGameInPlay::HomePowerPlay54 ? 0 : 1;
        EXPECT_EQ(blocker->m_pGameSkaterEntry->m_iShotsBlocked, blocks + 1);
        EXPECT_EQ(blocker->m_pGameSkaterEntry->m_OnIce[CSkaterIceCounts::BlockedAgainst], onIce + counted);
        EXPECT_EQ(benchHome->m_pGameSkaterEntry->m_OffIce[CSkaterIceCounts::BlockedFor], offIce + counted);
    }
}

TEST_F(CSimShotDestination, AMissCountsForBothSidesAlikeAtFourOnFour)
{
    Play().situation = CGameInPlay::FourOnFour;
    // Both sides shoot in turn, so a count that treated four-on-four as an advantage for one of
    // them would show up.
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        SCOPED_TRACE(side);
        ShootFrom(side, 21, -1);
        CPlayer* shooter = Play().puckCarrier;
        CPlayer* opponent = Play().defender;
        // The counts are taken before each shot, as players keep their totals from one pass to the
        // next.
        const int missed = shooter->m_pGameSkaterEntry->m_iMissedShots;
        const int against = opponent->m_pGameSkaterEntry->m_OnIce[CSkaterIceCounts::MissedAgainst];
        g_Random.ScriptReals({Roll(1), Roll(1), kFirst, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
        Sim().ResolveMissedShot(side);
        g_Random.ClearScript();
        EXPECT_EQ(shooter->m_pGameSkaterEntry->m_iMissedShots, missed + 1);
        EXPECT_EQ(opponent->m_pGameSkaterEntry->m_OnIce[CSkaterIceCounts::MissedAgainst], against + 1);
    }
}

TEST_F(CSimShotDestination, ContestValuesAreHeldWithinTheirBounds)
{
    struct Roll3
    {
        const char* name;
        double turnover, keep;
        int roll;
        CSim::PuckContestOutcome outcome;
    };
    using O = CSim::PuckContestOutcome;
    // Both values are held between 15 and 80, and the turnover takes the lowest rolls. With -40
    // and 200 they become 15 and 80: 1 to 15 is a turnover, 16 to 95 a keep and 96 to 100 loose.
    // With 80 and 80 the sum passes 100, so no roll is left for a loose puck.
    const Roll3 threeWay[] = {
        {"negative turnover value is 15", -40, 200, 15, O::Turnover},
        {"and the keep above 80 is 80", -40, 200, 16, O::Keep},
        {"15 + 80 leaves the top five loose", -40, 200, 96, O::Loose},
        {"80 and 80 never leave it loose", 95, 81, 100, O::Keep},
        {"15 and 15: loose from 31", 3.9, 15.9, 31, O::Loose},
    };
    QString text;
    for (const Roll3& c : threeWay)
    {
        SCOPED_TRACE(c.name);
        g_Random.ScriptReals({Roll(c.roll)});
        EXPECT_EQ(Sim().RunThreeWayContest(c.turnover, c.keep, QString(), text), c.outcome);
    }
    // A race has no loose result and takes only the keep value, held between 50 and 99. The 0 in
    // the turnover column is not used.
    const Roll3 race[] = {
        {"a race below 50 is 50", 0, 30, 50, O::Keep},
        {"and lost above it", 0, 30, 51, O::Turnover},
        {"a race above 99 is 99", 0, 150, 99, O::Keep},
        {"a roll of 100 always loses it", 0, 150, 100, O::Turnover},
    };
    for (const Roll3& c : race)
    {
        SCOPED_TRACE(c.name);
        g_Random.ScriptReals({Roll(c.roll)});
        EXPECT_EQ(Sim().RunRace(c.keep, QString(), text), c.outcome);
    }
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(CSimShotDestination, AContestNobodyCanWinLeavesThePuckLoose)
{
    // Nobody of the blocking side reads the play: the turnover lottery has no tickets.
    SetOnIce(CPlayer::AttrDefensiveRead, 0);
    ShootFrom(CGameInPlay::Home, 20, -1);
    CSim::PuckContestField field;
    for (int slot = 0; slot < 5; ++slot)
        field.near[CGameInPlay::Away].Append(Play().onIce[CGameInPlay::Away][slot]);
    QString text;
    g_Random.ScriptReals({0.5});
    // The outcome is handed in directly, so the only draw scripted is for the lottery among the
    // five away skaters. With no ticket to draw, the turnover ends as a loose puck, without a
    // carrier or a last passer.
    Sim().ApplyPuckContestOutcome(CSim::PuckContestOutcome::Turnover, field, CGameInPlay::Home, {}, text);
    EXPECT_TRUE(Play().loosePuck);
    EXPECT_EQ(Play().puckCarrier, nullptr);
    EXPECT_EQ(Play().passers[0], nullptr);
}

TEST_F(CSimShotDestination, AKeptPuckShiftsTheAssistCandidates)
{
    ShootFrom(CGameInPlay::Home, 20, -1);
    CPlayer* shooter = Play().puckCarrier;
    CPlayer* winger = Play().onIce[CGameInPlay::Home][0];
    CPlayer* other = Play().onIce[CGameInPlay::Home][2];
    Play().passers = {winger, other};
    CSim::PuckContestField field;
    // A kept puck goes to the nearest player of the side, here the winger.
    field.nearest[CGameInPlay::Home] = winger;
    QString text;
    Sim().ApplyPuckContestOutcome(CSim::PuckContestOutcome::Keep, field, CGameInPlay::Home, {}, text);
    // The winger was the last passer: he leaves that place before the shooter takes it.
    EXPECT_EQ(Play().puckCarrier, winger);
    EXPECT_EQ(Play().passers[0], shooter);
    // With the winger taken out, the first place is empty. The shooter enters there and the empty
    // place moves to second, which pushes the other player out.
    EXPECT_EQ(Play().passers[1], nullptr);
    // The carrier getting the puck back changes nothing.
    field.nearest[CGameInPlay::Home] = winger;
    // The winger already has the puck. Shifting again would list him as the passer to himself.
    Sim().ApplyPuckContestOutcome(CSim::PuckContestOutcome::Keep, field, CGameInPlay::Home, {}, text);
    EXPECT_EQ(Play().puckCarrier, winger);
    EXPECT_EQ(Play().passers[0], shooter);
}

TEST_F(CSimShotDestination, AMissingShooterOrBlockerIsLoggedAndThePuckStillMoves)
{
    LogCapture log;
    ShootFrom(CGameInPlay::Home, 21, -1);
    // The defender is removed after ShootFrom, once the shot is set up. The block then has nobody
    // to credit, but the roll of 20 must still lead to a faceoff.
    Play().defender = nullptr;
    g_Random.ScriptReals({Roll(20)});
    Sim().ResolveBlockedShot(CGameInPlay::Home);
    EXPECT_TRUE(Logged(log, "GAME - action_player_block missing"));
    EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);

    ShootFrom(CGameInPlay::Home, 21, -1);
    Play().puckCarrier = nullptr;
    // Rolls of 90, 50 and 90 send the puck to the far corner of home's own end, and the race is
    // kept, so it lies in zone 1 in home's own frame.
    g_Random.ScriptReals({Roll(90), Roll(50), Roll(90), kFirst, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    Sim().ResolveMissedShot(CGameInPlay::Home);
    g_Random.ClearScript();
    EXPECT_TRUE(Logged(log, "GAME - Action Player not set!"));
    EXPECT_EQ(Play().zone, 1);
}
} // namespace
