/*
 * Tests how ageing players lose ability: the single decline steps, the ages at which decline sets
 * in and the chance that it begins. The random draws are scripted, so a test lists them in the
 * order the code takes them: first the gate that decides whether a group declines, then the pick
 * of the attribute. A missed gate takes no pick, and the scripts have to follow that.
 */
#include "core/database/CRandom.h"
#include "core/people/CPlayer.h"
#include "support/ScriptedDraws.h"
#include "tests/core/development/DevelopmentTestSupport.h"

using A = CPlayer::Attribute;

namespace
{
class CPlayerDecline : public DevelopmentTest
{
protected:
    // The draw that picks attribute k of a group of K picks.
    static double Pick(int k, int picks) { return (k + 0.5) / picks; }
};
} // namespace

TEST_F(CPlayerDecline, TheDeclineStep)
{
    // The strongest attribute pays for the picked one only when it stands more than 15 points
    // above: 19 against 3 does, 18 against 3 does not. An attribute at 1 has nothing left to lose.
    struct Case
    {
        const char* name;
        int balance; // attribute 2 of the physical group, the one picked
        int speed;   // attribute 3
        int agility; // attribute 1
        // A gate of 30 lets draws below 0.30 through, so 0.29 passes and 0.3 itself misses.
        double gate; // the gate draw (physical gate 30)
        QString text;
        int balanceAfter;
        int speedAfter;
        int weightAfter;
    } cases[] = {
        {"a shared top: the picked one loses a point", 10, 10, 10, 0.0, "Balance - 1", 9, 10, 200},
        {"picked 3 and strongest 19: the strongest loses and he gains a pound", 3, 19, 10, 0.0, "Speed - 1",
         3, 18, 201},
        {"picked 3 and strongest 18: the picked one loses", 3, 18, 10, 0.0, "Balance - 1", 2, 18, 200},
        {"picked at 1 with no strongest far above: nothing", 1, 15, 10, 0.0, "", 1, 15, 200},
        {"the gate missed: nothing", 10, 10, 10, 0.3, "", 10, 10, 200},
        {"the gate just made", 10, 10, 10, 0.29, "Balance - 1", 9, 10, 200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = AddPlayer(CPlayer::PosCentre, 33);
        p->m_iWeight = 200;
        p->m_iHeight = 72;
        p->SetAttribute(A::AttrBalance, static_cast<uint16_t>(c.balance));
        p->SetAttribute(A::AttrSpeed, static_cast<uint16_t>(c.speed));
        p->SetAttribute(A::AttrAgility, static_cast<uint16_t>(c.agility));
        // Pick(2, 7) is 2.5 / 7, about 0.357, the middle of the third slice, so rounding cannot
        // push it into a neighbour.
        Script({c.gate, Pick(2, 7)});
        EXPECT_EQ(p->DeclinePhysical(true), c.text);
        EXPECT_EQ(p->GetAttribute(A::AttrBalance), c.balanceAfter);
        EXPECT_EQ(p->GetAttribute(A::AttrSpeed), c.speedAfter);
        EXPECT_EQ(p->m_iWeight, c.weightAfter);
        // When the gate is missed the pick is left over; clearing it keeps it out of the next
        // case.
        g_Random.ClearScript();
    }
}

TEST_F(CPlayerDecline, ThreeOfSevenMentalPicksLoseNothing)
{
    for (int k = 0; k < 7; ++k)
    {
        SCOPED_TRACE(k);
        CPlayer* skater = AddPlayer(CPlayer::PosCentre, 33);
        Script({0.0, Pick(k, 7)});
        const QString text = skater->DeclineMental(true);
        const QString names[] = {"Aggression - 1", "Bravery - 1", "Teamplayer - 1", "Temperament - 1"};
        // The names array has four entries, so the check on k also guards the index. Picks 4 to 6
        // must give an empty text.
        EXPECT_EQ(text, k < 4 ? names[k] : QString());
    }
    CPlayer* goalie = AddPlayer(CPlayer::PosGoalie, 33);
    // The same pick means Temperament for a skater and Stamina for a goalie.
    Script({0.0, Pick(3, 7)});
    EXPECT_EQ(goalie->DeclineMental(true), QStringLiteral("Stamina - 1"));
    EXPECT_EQ(goalie->GetAttribute(A::AttrGoalieStamina), 9);
}

TEST_F(CPlayerDecline, TechnicalDeclineTouchesEveryGroupAndTheGoalieBlocking)
{
    CPlayer* skater = AddPlayer(CPlayer::PosCentre, 33);
    // Offensive: Shooting Range; defensive: missed; goalie: Rebound.
    Script({0.0, Pick(5, 7), 0.5, 0.0, Pick(5, 11)});
    EXPECT_EQ(skater->DeclineTechnical(true), QStringLiteral("Shooting Range - 1, Rebound - 1"));

    // A goalie whose blocking then stands two above the rest falls with it;
    // texts not wanted: the losses happen, the text is empty.
    CPlayer* goalie = AddPlayer(CPlayer::PosGoalie, 33);
    // Eight goalie attributes at 9 and three blocking ones at 11 make up the eleven the last draw
    // picks from. Pick 0 takes positioning from 9 to 8, and the glove follows from 11 to 10.
    for (A a : {A::AttrGPositioning, A::AttrGPassing, A::AttrGPokecheck, A::AttrRebound, A::AttrRecovery,
                A::AttrGPuckhandling, A::AttrGSkating, A::AttrReflexes})
        goalie->SetAttribute(a, 9);
    for (A a : {A::AttrBlocker, A::AttrGlove, A::AttrLowShots})
        goalie->SetAttribute(a, 11);
    Script({0.5, 0.5, 0.0, Pick(0, 11)});
    EXPECT_EQ(goalie->DeclineTechnical(false), QString());
    EXPECT_EQ(goalie->GetAttribute(A::AttrGPositioning), 8);
    EXPECT_EQ(goalie->GetAttribute(A::AttrGlove), 10);
}

TEST_F(CPlayerDecline, TheRoutinesRefreshEvenWhenNothingIsLost)
{
    CPlayer* p = AddPlayer(CPlayer::PosCentre, 33);
    // Zeroed first, so any value above zero afterwards proves a recalculation, although all three
    // gates miss at 0.9.
    p->m_iOverall = 0;
    p->m_dAbility = 0;
    Script({0.9, 0.9, 0.9});
    EXPECT_EQ(p->DeclineTechnical(true), QString());
    EXPECT_GT(p->m_iOverall, 0);
    EXPECT_GT(p->m_dAbility, 0);
}

TEST_F(CPlayerDecline, TechnicalDeclineAgeByAging)
{
    // The age is aging plus 16 up to 4, plus 17 from 5, plus 18 from 15, and stays at 44 from 25
    // on. The cases sit on both sides of these jumps.
    const struct
    {
        int aging;
        int age;
    } cases[] = {{0, 16},  {4, 20},  {5, 22},  {10, 27}, {14, 31},
                 {15, 33}, {16, 34}, {24, 42}, {25, 44}, {40, 44}};
    CPlayer* p = AddPlayer(CPlayer::PosCentre, 30);
    for (const auto& c : cases)
    {
        p->SetAttribute(A::AttrAging, static_cast<uint16_t>(c.aging));
        EXPECT_EQ(p->GetTechnicalDeclineAge(), c.age) << c.aging;
    }
}

TEST_F(CPlayerDecline, PhasesBeginByChance)
{
    struct Case
    {
        const char* name;
        QDate today;
        double u;
        bool begins;
    } cases[] = {
        // A forward's peak age is 24: born 10 January 1990, he reached it on 10 January 2014.
        {"on the birthday 1 %", QDate(2014, 1, 10), 0.0099, true},
        {"on the birthday not at u 0.01", QDate(2014, 1, 10), 0.01, false},
        // 36 months of 30 days later: 1.12^36 % = 59.1 %.
        {"after 36 months 59 %", QDate(2014, 1, 10).addDays(36 * 30), 0.59, true},
        {"after 36 months not at 0.6", QDate(2014, 1, 10).addDays(36 * 30), 0.6, false},
        {"certain from 41 months", QDate(2014, 1, 10).addDays(41 * 30), 1.0, true},
    };
    // The chance grows by 12 % a month: 1.12^41 is about 104, above 100 %, so even a draw of 1.0
    // begins the decline.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetToday(c.today);
        CPlayer* p = AddPlayer(CPlayer::PosCentre, 24);
        // Replaces the birth date that came with the age, so that the months since the peak can be
        // counted from an exact day.
        p->SetBirthDate(1990, 1, 10);
        Script({c.u});
        p->CheckTechnicalDecline();
        EXPECT_EQ(p->m_bSkillDecline, c.begins);
        // The physical phase counts from the world's physical peak age, 24 as well.
        CPlayer* q = AddPlayer(CPlayer::PosLeftDefence, 24);
        q->SetBirthDate(1990, 1, 10);
        Script({c.u});
        q->CheckPhysicalDecline();
        EXPECT_EQ(q->m_bPhysicalDecline, c.begins);
    }
}

TEST_F(CPlayerDecline, ThePhysicalDeclineGetsReadyAfterAgingPlusADraw)
{
    // Aging 20, age 28: ready when the truncated 20 + 20u is at most 27.
    for (double u : {0.39, 0.4})
    {
        SCOPED_TRACE(u);
        CPlayer* p = AddPlayer(CPlayer::PosCentre, 28);
        p->SetAttribute(A::AttrAging, 20);
        Script({u});
        p->CheckPhysicalDeclineReady();
        EXPECT_EQ(p->m_bPhysicalDeclineDue, u < 0.4);
    }
}
