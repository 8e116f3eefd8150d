/*
 * Checks how one club's totals for a game are put together from two sources: the game's event list
 * and the stat lines attached to its dressed players. The fixture builds a bare game between two
 * clubs, and its helpers add events or skaters to it. GetTeamGameSums is then asked for side 0,
 * the home club, or side 1, the visitors. Events and lines name players' clubs by id, so the sums
 * depend on the game's home and away ids being set first.
 */
#include "core/sim/GameStatSums.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// A club's numbers of one game: shots and goals from the game record, power
// plays from the penalties, the rest from the dressed skaters' game lines.
namespace
{
// Club ids are kept apart from the side indexes 0 and 1, so code that mixed up the two would not
// match any club.
constexpr int kHomeClub = 7;
constexpr int kAwayClub = 9;

class GameStatSums : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Game.m_iHomeTeam = kHomeClub;
        m_Game.m_iAwayTeam = kAwayClub;
    }

    // A dressed skater of the club with a line of this game.
    CSkaterGameEntry& Skater(int team)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_iTeamId = team;
        // Each line is allocated on its own, so its address holds when the vector grows. The
        // player's pointer and the references returned earlier stay valid after further calls.
        m_Lines.push_back(std::make_unique<CSkaterGameEntry>());
        p->m_pGameSkaterEntry = m_Lines.back().get();
        m_Game.m_lDressedPlayers.append(p);
        return *m_Lines.back();
    }

    // Events are appended in call order, so a test can adjust the one it just added through
    // m_vEvents.back().
    void Event(CGameEvent::Kind kind, int team, int period, int overtime = 0)
    {
        CGameEvent e;
        e.m_iKind = kind;
        e.m_iTeam = static_cast<uint16_t>(team);
        e.m_iPeriod = static_cast<uint16_t>(period);
        e.m_iOvertimeNumber = static_cast<uint16_t>(overtime);
        m_Game.m_vEvents.append(e);
    }

    TestWorld m_World;
    CGame m_Game;
    // Owns the lines that the players only point to, keeping them alive for the length of the
    // test.
    std::vector<std::unique_ptr<CSkaterGameEntry>> m_Lines;
};

// --- Power plays ---
struct PowerPlayCase
{
    const char* name;
    int period;
    int overtime;
    bool counts;
};

// The case prints as its name.
void PrintTo(const PowerPlayCase& c, std::ostream* os)
{
    *os << c.name;
}

// The parameter comes through WithParamInterface because GameStatSums already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class GameStatSumsPowerPlay : public GameStatSums, public ::testing::WithParamInterface<PowerPlayCase>
{
};

TEST_P(GameStatSumsPowerPlay, CountsPenaltiesOfTheRegularPeriodsAndTheFirstOvertimes)
{
    const PowerPlayCase& c = GetParam();
    Event(CGameEvent::Penalty, kHomeClub, c.period, c.overtime);
    EXPECT_EQ(GetTeamGameSums(m_Game, 1).ppChances, c.counts ? 1 : 0)
        << "a home penalty is the visitors' chance";
    EXPECT_EQ(GetTeamGameSums(m_Game, 0).ppChances, 0);
}

// In period 4 the overtime number decides: 0, 1 and 5 count, 6 does not. Periods 0 and 5 give no
// chance at all.
INSTANTIATE_TEST_SUITE_P(
    , GameStatSumsPowerPlay,
    ::testing::Values(PowerPlayCase{"FirstPeriod", 1, 0, true}, PowerPlayCase{"ThirdPeriod", 3, 0, true},
                      PowerPlayCase{"OvertimeAsTheGameLogsIt", 4, 0, true},
                      PowerPlayCase{"FirstOvertime", 4, 1, true}, PowerPlayCase{"FifthOvertime", 4, 5, true},
                      PowerPlayCase{"SixthOvertime", 4, 6, false}, PowerPlayCase{"Shootout", 5, 0, false},
                      PowerPlayCase{"BeforeTheGame", 0, 0, false}),
    [](const ::testing::TestParamInfo<PowerPlayCase>& info) { return std::string(info.param.name); });

TEST_F(GameStatSums, EachPenaltyGivesTheOtherClubOnePowerPlay)
{
    // Three home penalties, one of them in overtime, make three chances for the visitors; the
    // single away penalty makes one for the home club. The shot adds nothing to either.
    Event(CGameEvent::Penalty, kHomeClub, 1);
    Event(CGameEvent::Penalty, kHomeClub, 1);
    Event(CGameEvent::Penalty, kHomeClub, 4, 1);
    Event(CGameEvent::Penalty, kAwayClub, 2);
    Event(CGameEvent::ShotOnGoal, kHomeClub, 2);
    EXPECT_EQ(GetTeamGameSums(m_Game, 1).ppChances, 3);
    EXPECT_EQ(GetTeamGameSums(m_Game, 0).ppChances, 1);
}

TEST_F(GameStatSums, ShotsAndGoalsComeFromTheGameRecord)
{
    Event(CGameEvent::ShotOnGoal, kHomeClub, 1);
    Event(CGameEvent::Goal, kHomeClub, 2);
    // Must directly follow the goal's Event call, since back() would otherwise mark a different
    // event.
    m_Game.m_vEvents.back().m_iDetail = 2; // on the power play
    Event(CGameEvent::ShotOnGoal, kAwayClub, 3);
    Event(CGameEvent::Penalty, kAwayClub, 3);
    // The shootout's winner counts in the score but is no goal of the game.
    Event(CGameEvent::Goal, kHomeClub, 5);
    m_Game.m_iHomeGoals = 2;
    m_Game.m_iAwayGoals = 0;
    const TeamGameSums home = GetTeamGameSums(m_Game, 0);
    const TeamGameSums away = GetTeamGameSums(m_Game, 1);
    // A goal is also a shot: one shot on goal plus the goal of period 2 make 2. The goal of period
    // 5 adds to neither total, so goals stay at 1 although the score says 2.
    EXPECT_EQ(home.shots, 2);
    EXPECT_EQ(home.goals, 1);
    EXPECT_EQ(home.ppGoals, 1);
    EXPECT_EQ(away.shots, 1);
    EXPECT_EQ(away.goals, 0);
}

TEST_F(GameStatSums, OnlyTheClubsDressedSkatersWithALineCount)
{
    CSkaterGameEntry& first = Skater(kHomeClub);
    first.m_iHits = 3;
    first.m_iFaceoffsWon = 7;
    first.m_iFaceoffsTaken = 12;
    first.m_iPowerPlayGoals = 1;
    // Set so that the zero expected for ppGoals below means something: no goal event exists, and
    // this number must not be taken instead.
    first.m_iShortHandedGoals = 1;
    first.m_iMissedShots = 2;
    CSkaterGameEntry& second = Skater(kHomeClub);
    second.m_iHits = 2;
    second.m_iPenaltyMinutes = 4;
    second.m_iGiveaways = 1;
    second.m_iTakeaways = 2;
    Skater(kAwayClub).m_iHits = 5;
    // Club 99 is neither 7 nor 9, so a sum that took in these 50 hits would stand out at once.
    Skater(99).m_iHits = 50; // on neither club
    CPlayer* goalie = m_World.AddPlayer();
    goalie->m_iTeamId = kHomeClub; // a goalie has no skater line
    m_Game.m_lDressedPlayers.append(goalie);
    // An empty place in the dressed list has to be skipped, not dereferenced.
    m_Game.m_lDressedPlayers.append(nullptr);

    const TeamGameSums home = GetTeamGameSums(m_Game, 0);
    // 3 hits from the first skater and 2 from the second.
    EXPECT_EQ(home.hits, 5);
    EXPECT_EQ(home.faceoffsWon, 7);
    EXPECT_EQ(home.faceoffsTaken, 12);
    EXPECT_EQ(home.ppGoals, 0) << "power-play goals are the game's events, not the lines";
    EXPECT_EQ(home.pim, 4);
    EXPECT_EQ(home.giveaways, 1);
    EXPECT_EQ(home.takeaways, 2);
    EXPECT_EQ(GetTeamGameSums(m_Game, 1).hits, 5);
    const CSkaterGameEntry lines = SumTeamSkaterLines(m_Game, 0);
    EXPECT_EQ(lines.m_iShortHandedGoals, 1);
    EXPECT_EQ(lines.m_iMissedShots, 2);
}

TEST_F(GameStatSums, AGameBeforeTheFaceOffGivesZeros)
{
    // Both clubs have a skater with an untouched line, so the zeros come from summing real lines
    // and not just from an empty list.
    Skater(kHomeClub);
    Skater(kAwayClub);
    for (int side : {0, 1})
    {
        const TeamGameSums sums = GetTeamGameSums(m_Game, side);
        EXPECT_EQ(sums.shots + sums.goals + sums.ppGoals + sums.ppChances + sums.pim + sums.hits +
                      sums.faceoffsWon + sums.faceoffsTaken + sums.giveaways + sums.takeaways,
                  0);
    }
}
} // namespace
