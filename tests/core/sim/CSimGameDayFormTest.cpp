/*
 * Checks how a player's form on the day lowers his ratings for one game. A first draw against his
 * consistency decides whether he has an off day, a second from 1 to 100 sets its level, and one or
 * two more decide whether it is softened. ApplyGameDayForm changes the game ratings in place, so
 * they are put back to 10 before each case. The last test leaves the script out and counts off
 * days over many games instead.
 */
#include "core/sim/GameInPlayFixture.h"

namespace
{
class CSimGameDayForm : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        SetUpGame();
        m_pPlayer = AddPlayer(m_pHome, CPlayer::PosCentre);
        for (uint16_t& a : m_pPlayer->m_Game.m_aAttributes)
            a = 10;
    }
    int Game(int attribute) const { return m_pPlayer->GetGameAttribute(attribute); }

    CPlayer* m_pPlayer = nullptr;
};

// A real that makes a draw of 1 to n + 1 (1 + n x u) come out as r.
double For(int r, int n)
{
    // Aims at the middle of the step to stay clear of rounding: For(11, 20) is 10.5 / 20 = 0.525,
    // and 1 + 20 x 0.525 = 11.5 is cut to 11.
    return (r - 1 + 0.5) / n;
}

TEST_F(CSimGameDayForm, OffDaysByConsistencyAndLevel)
{
    struct Case
    {
        const char* name;
        uint16_t type;
        int consistency;
        std::vector<double> draws;
        int physical, accuracy, bravery, offensiveRead;
    };
    // Off days start above the consistency, and the draw is compared uncut: 1 + 20 x 0.95 = 20 is
    // still in form for 20, while 0.951 gives 20.02 and is not. Level 1 is seen up to 35, level 2
    // at 36, level 3 from 71 to 85 and level 4 from 86. Consistency 0 is never softened here and
    // takes all four draws.
    const Case cases[] = {
        {"a steady player keeps his form", 0, 10, {For(9, 20)}, 10, 10, 10, 10},
        {"consistency 20 is in form up to 0.95", 0, 20, {0.95}, 10, 10, 10, 10},
        {"consistency 20 has an off day above 0.95", 0, 20, {0.951, For(1, 100), For(1, 20)}, 9, 10, 10, 10},
        {"level 1 in full", 0, 0, {For(11, 20), For(20, 100), For(11, 20), For(21, 40)}, 8, 9, 10, 10},
        {"level 1 softened", 0, 10, {For(19, 20), For(20, 100), For(3, 20)}, 9, 10, 10, 10},
        {"level 1 softened at the second try",
         0,
         10,
         {For(19, 20), For(35, 100), For(15, 20), For(9, 40)},
         9,
         10,
         10,
         10},
        {"level 2 in full", 0, 0, {For(2, 20), For(36, 100), For(5, 20), For(5, 40)}, 10, 10, 8, 9},
        {"level 3 softened", 0, 5, {For(9, 20), For(85, 100), For(1, 20)}, 10, 10, 8, 8},
        {"level 3 in full", 0, 0, {For(9, 20), For(71, 100), For(9, 20), For(9, 40)}, 9, 9, 8, 8},
        {"level 4 softened", 0, 5, {For(9, 20), For(86, 100), For(2, 20)}, 9, 9, 10, 10},
        {"level 4 in full", 0, 0, {For(9, 20), For(100, 100), For(2, 20), For(2, 40)}, 9, 9, 9, 9},
        {"a type 1 game counts a third of the consistency",
         1,
         15,
         {For(7, 20), For(1, 100), For(1, 20)},
         9,
         10,
         10,
         10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (uint16_t& a : m_pPlayer->m_Game.m_aAttributes)
            a = 10;
        // Written after the loop, which sets consistency to 10 like every other rating.
        m_pPlayer->m_Game.m_aAttributes[CPlayer::AttrConsistency] = static_cast<uint16_t>(c.consistency);
        m_Game.m_iType = c.type;
        g_Random.ScriptReals(c.draws);
        Sim().ApplyGameDayForm(m_pPlayer);
        // Also proves the number of draws: one for a day in form, three when softened at the first
        // try, four otherwise.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        EXPECT_EQ(Game(CPlayer::AttrSpeed), c.physical);
        EXPECT_EQ(Game(CPlayer::AttrShootingAccuracy), c.accuracy);
        EXPECT_EQ(Game(CPlayer::AttrBravery), c.bravery);
        EXPECT_EQ(Game(CPlayer::AttrOffensiveRead), c.offensiveRead);
        g_Random.ClearScript();
    }
}

TEST_F(CSimGameDayForm, AnOffDayCanFireAPlayerUp)
{
    m_pPlayer->m_Game.m_aAttributes[CPlayer::AttrConsistency] = 0;
    // A level draw of 50, not softened. Mental toughness loses two points while aggression gains
    // one, and ambition is left alone.
    g_Random.ScriptReals({For(11, 20), For(50, 100), For(11, 20), For(21, 40)});
    Sim().ApplyGameDayForm(m_pPlayer);
    EXPECT_EQ(Game(CPlayer::AttrAggression), 11);
    EXPECT_EQ(Game(CPlayer::AttrMentalToughness), 8);
    EXPECT_EQ(Game(CPlayer::AttrAmbition), 10);
}

TEST_F(CSimGameDayForm, RatingsNeverFallBelowOne)
{
    for (uint16_t& a : m_pPlayer->m_Game.m_aAttributes)
        a = 1;
    // Speed has one point to lose and strength none, so both must end at 1. Aggression starts at
    // 20 and has to stay there.
    m_pPlayer->m_Game.m_aAttributes[CPlayer::AttrSpeed] = 2;
    m_pPlayer->m_Game.m_aAttributes[CPlayer::AttrConsistency] = 0;
    m_pPlayer->m_Game.m_aAttributes[CPlayer::AttrAggression] = 20;
    g_Random.ScriptReals({For(11, 20), For(100, 100), For(11, 20), For(21, 40)});
    Sim().ApplyGameDayForm(m_pPlayer);
    EXPECT_EQ(Game(CPlayer::AttrSpeed), 1);
    EXPECT_EQ(Game(CPlayer::AttrStrength), 1);
    EXPECT_EQ(Game(CPlayer::AttrAggression), 20);
}
TEST_F(CSimGameDayForm, OffDaysComeAsOftenAsTheConsistencyAllows)
{
    const struct
    {
        const char* name;
        uint16_t type;
        int consistency;
        double offDays;
    } cases[] = {
        {"consistency 20: one game in twenty", 0, 20, 0.05},
        {"a pre-season game counts 20 as 6", 1, 20, 0.75},
        {"consistency 1: nearly every game", 0, 1, 1.0},
        {"consistency 2 in the pre-season counts 0", 1, 2, 1.0},
    };
    constexpr int kGames = 4000;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Game.m_iType = c.type;
        int offDays = 0;
        for (int i = 0; i < kGames; ++i)
        {
            for (uint16_t& a : m_pPlayer->m_Game.m_aAttributes)
                a = 10;
            m_pPlayer->m_Game.m_aAttributes[CPlayer::AttrConsistency] = static_cast<uint16_t>(c.consistency);
            // Form works on the player's own copy, so the ratings are kept first; a change in any
            // of them counts as one off day.
            const CGameDayCopy before = m_pPlayer->m_Game;
            Sim().ApplyGameDayForm(m_pPlayer);
            offDays += !std::equal(std::begin(before.m_aAttributes), std::end(before.m_aAttributes),
                                   std::begin(m_pPlayer->m_Game.m_aAttributes));
        }
        // At 4000 games the share for 0.75 strays by about 0.007 as a rule, so 0.02 leaves room
        // for chance of nearly three times that.
        EXPECT_NEAR(static_cast<double>(offDays) / kGames, c.offDays, 0.02);
    }
}
} // namespace
