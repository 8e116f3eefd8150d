/*
 * Checks what month-end training does to a player's attributes, weight and potential. A test fills
 * an area counter, queues the draws that decide which attribute rises, and calls TrainTechnical,
 * TrainPhysical or TrainMental; the returned text and the attributes show the outcome. Afterwards
 * the counters of the areas handled stand at the month's carry, whether or not anything was
 * trained, so a second run needs them filled again. The queued draws live in the shared g_Random,
 * which is why tests either check that none is left or clear the script between cases. Further
 * tests cover the carry itself, goalie blocking, the choice of a training focus and the yearly
 * renewal of the potential.
 */
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/people/CPlayer.h"
#include "support/LogCapture.h"
#include "support/ScriptedDraws.h"
#include "tests/core/development/DevelopmentTestSupport.h"

using A = CPlayer::Attribute;

namespace
{
// Month-end training on 31 March 2014 (carry 290) of players whose group
// ratings are all below their potentials.
class CPlayerTraining : public DevelopmentTest
{
protected:
    CPlayer* Trainee(int position, int age = 25)
    {
        CPlayer* p = AddPlayer(position, age);
        // A value far above the group ratings, so that the test for room below the potential
        // passes unless a test lowers it again.
        p->m_iOffensivePotential = p->m_iDefensivePotential = p->m_iGoaliePotential = 1000;
        return p;
    }
};
} // namespace

TEST_F(CPlayerTraining, AnAreaTrainsAboveTheThreshold)
{
    // The threshold is exclusive: 8700 trains nothing, 8701 does.
    for (int points : {8700, 8701})
    {
        SCOPED_TRACE(points);
        CPlayer* p = Trainee(CPlayer::PosCentre);
        p->m_aDevelopmentPoints[CPlayer::AreaOffensiveMental] = static_cast<uint16_t>(points);
        Script({0.1}); // Offensive Read
        const QString text = p->TrainTechnical(true, false, false, false, false, false, false);
        EXPECT_EQ(text, points > 8700 ? QStringLiteral("Offensive Read +1") : QString());
        EXPECT_EQ(p->GetAttribute(A::AttrOffensiveRead), points > 8700 ? 11 : 10);
        // The six technical areas, goalie areas included, restart at the carry of 290 even when
        // nothing was trained.
        for (int area : {0, 1, 2, 3, 8, 9})
            EXPECT_EQ(p->m_aDevelopmentPoints[area], 290) << area;
        // At 8700 the queued draw is not used. Left in place, it would be the first one taken in
        // the next round.
        g_Random.ClearScript();
    }
}

TEST_F(CPlayerTraining, AForcedTechnicalAreaStillNeedsRoomBelowThePotential)
{
    CPlayer* p = Trainee(CPlayer::PosCentre);
    // A rating equal to the potential leaves no room, so the area stays shut although the call
    // forces it.
    p->m_iOffensivePotential = p->GetOffensiveRating(); // not below
    p->m_aDevelopmentPoints[CPlayer::AreaOffensiveMental] = 9000;
    const uint64_t before = g_Random.DrawCount();
    EXPECT_EQ(p->TrainTechnical(true, true, false, false, false, false, false), QString());
    // The potential is tested before an attribute is drawn, so a blocked area does not shift the
    // random sequence.
    EXPECT_EQ(g_Random.DrawCount(), before);
    EXPECT_EQ(p->m_aDevelopmentPoints[CPlayer::AreaOffensiveMental], 290);
    // A physical area has no potential test: forced, it trains.
    Script({0.1}); // no skip die (the sums are equal); Stamina
    EXPECT_EQ(p->TrainPhysical(true, false, true), QStringLiteral("Stamina +1"));
}

TEST_F(CPlayerTraining, TheSoftCapSendsMostGainsElsewhere)
{
    struct Case
    {
        const char* name;
        // The hundred-sided die shows the whole part of 100u plus 1: 0.89 gives 90 and redirects,
        // 0.9 gives 91 and keeps the first choice. The redirect draw then splits the other three
        // attributes into equal thirds.
        std::vector<double> draws; // first choice, redirect die, redirect draw
        int passing;               // Passing before
        int others;                // the other three before
        QString text;
    } cases[] = {
        {"below the cap the choice rises", {0.1}, 19, 10, "Passing +1"},
        {"capped, a die of 90 or less redirects", {0.1, 0.89, 0.2}, 20, 10, "Puckhandling +1"},
        {"capped, the redirect's middle third", {0.1, 0.89, 0.5}, 20, 10, "Shooting Accuracy +1"},
        {"capped, the redirect's last third", {0.1, 0.89, 0.9}, 20, 10, "Shooting Range +1"},
        {"capped, a die of 91 raises it anyway", {0.1, 0.9}, 20, 10, "Passing +1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Trainee(CPlayer::PosCentre);
        p->SetAttribute(A::AttrPassing, static_cast<uint16_t>(c.passing));
        for (A a : {A::AttrPuckhandling, A::AttrShootingAccuracy, A::AttrShootingRange})
            p->SetAttribute(a, static_cast<uint16_t>(c.others));
        p->m_aDevelopmentPoints[CPlayer::AreaOffensiveSkill] = 9000;
        Script(c.draws);
        EXPECT_EQ(p->TrainTechnical(true, false, false, false, false, false, false), c.text);
        // None left over proves that each case took exactly the draws it lists; below the cap, for
        // instance, no die is thrown.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
    // A redirect may go to an attribute at 20 itself.
    CPlayer* q = Trainee(CPlayer::PosCentre);
    q->SetAttribute(A::AttrPassing, 20);
    q->SetAttribute(A::AttrPuckhandling, 20);
    q->m_aDevelopmentPoints[CPlayer::AreaOffensiveSkill] = 9000;
    // Passing is chosen, the die shows 51 and the redirect lands on Puckhandling. That attribute
    // is not tested against the cap again, so it goes from 20 to 21.
    Script({0.1, 0.5, 0.2});
    EXPECT_EQ(q->TrainTechnical(true, false, false, false, false, false, false),
              QStringLiteral("Puckhandling +1"));
    EXPECT_EQ(q->GetAttribute(A::AttrPuckhandling), 21);

    // Every attribute of the area at 20: the choice goes to 21 without a die.
    CPlayer* p = Trainee(CPlayer::PosCentre);
    for (A a : {A::AttrPassing, A::AttrPuckhandling, A::AttrShootingAccuracy, A::AttrShootingRange})
        p->SetAttribute(a, 20);
    p->m_aDevelopmentPoints[CPlayer::AreaOffensiveSkill] = 9000;
    // One draw is enough: with all four at 20 a redirect would have nowhere lower to go, so
    // neither the die nor the second choice is drawn.
    Script({0.1});
    EXPECT_EQ(p->TrainTechnical(true, false, false, false, false, false, false),
              QStringLiteral("Passing +1"));
    EXPECT_EQ(p->GetAttribute(A::AttrPassing), 21);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CPlayerTraining, PositionsLeanTheirFirstChoice)
{
    struct Case
    {
        const char* name;
        int position;
        int area;
        // A second number is there only where the position dislikes the first choice. In the
        // defensive skill area the choices are quarters: 0.8 lands on Faceoffs, which a defenceman
        // draws again, while 0.74 is still Hitting and needs no second draw.
        std::vector<double> draws;
        QString text;
    } cases[] = {
        {"a defenceman redraws Screening once",
         CPlayer::PosLeftDefence,
         CPlayer::AreaOffensiveMental,
         {0.7, 0.1},
         "Offensive Read +1"},
        {"a forward keeps Screening",
         CPlayer::PosCentre,
         CPlayer::AreaOffensiveMental,
         {0.7},
         "Screening +1"},
        {"a forward redraws Shooting Range once",
         CPlayer::PosCentre,
         CPlayer::AreaOffensiveSkill,
         {0.75, 0.3},
         "Puckhandling +1"},
        {"a forward redraws Shot Blocking once",
         CPlayer::PosCentre,
         CPlayer::AreaDefensiveMental,
         {0.7, 0.5},
         "Positioning +1"},
        {"a defenceman redraws Faceoffs once",
         CPlayer::PosRightDefence,
         CPlayer::AreaDefensiveSkill,
         {0.8, 0.6},
         "Hitting +1"},
        {"a defenceman keeps Faceoffs below 0.75",
         CPlayer::PosRightDefence,
         CPlayer::AreaDefensiveSkill,
         {0.74},
         "Hitting +1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Trainee(c.position);
        p->m_aDevelopmentPoints[c.area] = 9000;
        Script(c.draws);
        EXPECT_EQ(p->TrainTechnical(true, false, false, false, false, false, false), c.text);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
}

TEST_F(CPlayerTraining, CarryValueOfTheEndingMonth)
{
    struct Case
    {
        QDate date;
        // A multiple of 290 that makes up for a short month to come. April, with 30 days, brings
        // one share into play on 31 March; 29 days of February bring three (870) and 28 days four
        // (1160); before a month of 31 days the carry is 0.
        int carry;
    } cases[] = {
        {QDate(2016, 1, 31), 870},  {QDate(2015, 1, 31), 1160}, {QDate(2014, 6, 30), 0},
        {QDate(2014, 3, 31), 290},  {QDate(2014, 5, 31), 290},  {QDate(2014, 8, 31), 290},
        {QDate(2014, 10, 31), 290}, {QDate(2014, 2, 28), 0},    {QDate(2014, 12, 31), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPlayer::GetMonthlyCarry(c.date), c.carry) << c.date.toString().toStdString();
}

TEST_F(CPlayerTraining, AGoalieKeepsHisBlockingInLineWithHisOtherSkills)
{
    CPlayer* g = Trainee(CPlayer::PosGoalie);
    g->m_aDevelopmentPoints[CPlayer::AreaGoalieMental] = 9000;
    Script({0.3}); // Rebound
    EXPECT_EQ(g->TrainTechnical(true, false, false, false, false, false, false),
              QStringLiteral("Rebound +1"));

    struct Case
    {
        const char* name;
        // All eight get this value and the three blocking skills share another, so each group's
        // average, a or b, is simply the number given.
        int others;   // the eight trained goalie skills
        int blocking; // Blocker, Glove, Low Shots
        // Blocking moves one point towards the other skills when the two averages are 2 apart, as
        // with 11 and 9 or 7 and 9. A gap of 1, as with 10 and 9, is left alone.
        int after;
        QString text;
    } cases[] = {
        {"a = 11, b = 9", 11, 9, 10, "Blocker +1, Glove +1, Low Shots +1"},
        {"a = 10, b = 9", 10, 9, 9, ""},
        {"a = 7, b = 9", 7, 9, 8, "Blocker -1, Glove -1, Low Shots -1"},
    };
    const A eight[] = {A::AttrGPositioning, A::AttrGPassing,      A::AttrGPokecheck, A::AttrRebound,
                       A::AttrRecovery,     A::AttrGPuckhandling, A::AttrGSkating,   A::AttrReflexes};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Trainee(CPlayer::PosGoalie);
        for (A a : eight)
            p->SetAttribute(a, static_cast<uint16_t>(c.others));
        for (A a : {A::AttrBlocker, A::AttrGlove, A::AttrLowShots})
            p->SetAttribute(a, static_cast<uint16_t>(c.blocking));
        EXPECT_EQ(p->AdjustGoalieBlocking(true), c.text);
        EXPECT_EQ(p->GetAttribute(A::AttrGlove), c.after);
    }
    // Falling blocking values stop at 1.
    CPlayer* p = Trainee(CPlayer::PosGoalie);
    for (A a : eight)
        p->SetAttribute(a, 1);
    // The blocking skills now differ: 1, 6 and 5 average 4 against 1 for the other eight, so all
    // three are due to fall, but Blocker is already at the floor and is missing from the text.
    p->SetAttribute(A::AttrBlocker, 1);
    p->SetAttribute(A::AttrGlove, 6);
    p->SetAttribute(A::AttrLowShots, 5);
    EXPECT_EQ(p->AdjustGoalieBlocking(true), QStringLiteral("Glove -1, Low Shots -1"));
    EXPECT_EQ(p->GetAttribute(A::AttrBlocker), 1);
    // The argument decides whether the changes are reported. The gap is still wide here, (1 + 5 +
    // 4) / 3 against 1, yet the text is empty.
    EXPECT_EQ(p->AdjustGoalieBlocking(false), QString());
}

TEST_F(CPlayerTraining, WeightFollowsStrengthAndStamina)
{
    struct Case
    {
        const char* name;
        // Split below into 10 for Strength and the remainder for Stamina; their sum is what is
        // held against the reference for his height, which is 20 at 72.
        int strengthAndStamina;
        int height;
        int weight;
    } cases[] = {
        {"above the reference of 20: 1 to 5 pounds", 21, 72, 203},
        {"at the reference: one pound", 20, 72, 201},
        {"an unknown height keeps the weight", 30, 0, 200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Trainee(CPlayer::PosCentre);
        p->m_iWeight = 200;
        p->m_iHeight = static_cast<uint16_t>(c.height);
        p->SetAttribute(A::AttrStrength, 10);
        p->SetAttribute(A::AttrStamina, static_cast<uint16_t>(c.strengthAndStamina - 10));
        // Above the reference the gain is the whole part of 5u plus 1, so 0.5 gives 3 pounds and
        // 200 becomes 203.
        Script({0.5});
        p->GainWeight(true, true);
        EXPECT_EQ(p->m_iWeight, c.weight);
        // Drops any draw the case did not need, so that it cannot reach the next one.
        g_Random.ClearScript();
    }
}

TEST_F(CPlayerTraining, ASkatersOnIceMentalAreaTrainsInFiveOfEightMonths)
{
    // The chance to get past the first hurdle is 1/2 + 1/2 x 1/4 = 5/8: either r is at least 0.5,
    // or the four-sided die shows 1 and r is drawn anew.
    struct Case
    {
        const char* name;
        // In order: r, the four-sided die, r again, the ten-sided die. The dice show the whole
        // part of sides x u plus 1, so 0.2 gives 1 on four sides and 0.25 gives 2. An r of 0.1
        // leads to Aggression only when it is the redrawn one, because the first r has to pass the
        // die.
        std::vector<double> draws;
        QString text;
    } cases[] = {
        {"r of 0.5 or more trains", {0.8}, "Teamplayer +1"},
        {"r below 0.5 and the four-sided die at 2: nothing", {0.4, 0.25}, ""},
        {"r below 0.5 and the die at 1: r again", {0.4, 0.2, 0.6}, "Bravery +1"},
        {"Aggression only with the ten-sided die at 1", {0.1, 0.0, 0.1, 0.05}, "Aggression +1"},
        {"Aggression misses with the die at 2", {0.1, 0.0, 0.1, 0.1}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Trainee(CPlayer::PosCentre);
        // His mental sum below his hockey skills: no skip die.
        p->SetAttribute(A::AttrAggression, 5);
        p->m_aDevelopmentPoints[CPlayer::AreaOnIceMental] = 9000;
        Script(c.draws);
        EXPECT_EQ(p->TrainMental(true, false, false), c.text);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
}

TEST_F(CPlayerTraining, OffIceMentalAndTheCoachabilityChance)
{
    struct Case
    {
        const char* name;
        int determination;
        // The first draw picks the attribute. For Coachability a twenty-sided die follows: 0.04
        // shows 1 and 0.05 shows 2. With Determination at 20, the draw of 0.5 is the redirect die,
        // showing 51, and the next one picks Leadership in its lower half or the chance at
        // Coachability in its upper half.
        std::vector<double> draws;
        QString text;
    } cases[] = {
        {"Determination", 10, {0.2}, "Determination +1"},
        {"Coachability needs the twenty-sided die at 1", 10, {0.9, 0.04}, "Coachability +1"},
        {"and misses at 2", 10, {0.9, 0.05}, ""},
        {"capped Determination redirects to Leadership", 20, {0.2, 0.5, 0.4}, "Leadership +1"},
        {"or to a chance at Coachability", 20, {0.2, 0.5, 0.6, 0.0}, "Coachability +1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Trainee(CPlayer::PosCentre);
        // His mental sum stays below his hockey skills: no skip die.
        p->SetAttribute(A::AttrAggression, 1);
        p->SetAttribute(A::AttrBravery, 1);
        p->SetAttribute(A::AttrDetermination, static_cast<uint16_t>(c.determination));
        p->m_aDevelopmentPoints[CPlayer::AreaOffIceMental] = 9000;
        Script(c.draws);
        EXPECT_EQ(p->TrainMental(true, false, false), c.text);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
}

TEST_F(CPlayerTraining, PlayersStrongerInBodyThanInSkillsTrainItRarely)
{
    CPlayer* p = Trainee(CPlayer::PosCentre);
    p->SetAttribute(A::AttrSpeed, 15); // physical sum above the offensive and defensive sums
    p->m_aDevelopmentPoints[CPlayer::AreaSkating] = 9000;
    Script({0.1}); // the ten-sided die shows 2: nothing this month
    EXPECT_EQ(p->TrainPhysical(true, false, false), QString());
    // A month lost to the die still resets the counter, so the 9000 points are gone and have to be
    // set again for the next call.
    EXPECT_EQ(p->m_aDevelopmentPoints[CPlayer::AreaSkating], 290);
    p->m_aDevelopmentPoints[CPlayer::AreaSkating] = 9000;
    // The skip die is thrown before the attribute is chosen, so its number has to come first in
    // the script.
    Script({0.05, 0.3}); // the die shows 1; Agility
    EXPECT_EQ(p->TrainPhysical(true, false, false), QStringLiteral("Agility +1"));
}

TEST_F(CPlayerTraining, TrainingResetsTheYoungPlayersProgressMarker)
{
    CPlayer* p = Trainee(CPlayer::PosCentre, 19);
    p->m_iTrainingValue = 2;
    p->m_aDevelopmentPoints[CPlayer::AreaSkating] = 9000;
    Script({0.3});
    // With false as the first argument no text is asked for, but the training itself takes place:
    // Agility still rises from 10 to 11.
    p->TrainPhysical(false, false, false);
    EXPECT_EQ(p->m_iTrainingValue, 0);
    EXPECT_EQ(p->GetAttribute(A::AttrAgility), 11);
}

TEST_F(CPlayerTraining, FocusFromTheTemplate)
{
    // The tests on the name look for Off or Def in it. The third name has neither and leads to the
    // four-way choice.
    const int off = m_World.AddPlayerTemplate("TwoWay Off Centre")->m_iId;
    const int def = m_World.AddPlayerTemplate("Stay Def Defenceman")->m_iId;
    const int other = m_World.AddPlayerTemplate("Grinder Winger")->m_iId;
    const int goalie = m_World.AddPlayerTemplate("Butterfly Goaltender")->m_iId;
    struct Case
    {
        const char* name;
        int position;
        int templateId;
        double u;
        // The upper edge of each range belongs to the lower part: for goalies 0.5 still gives 4
        // and 0.51 gives 5. Without Off or Def the range is cut in quarters, running through focus
        // 2, 3, 0 and 1.
        int focus;
    } cases[] = {
        {"goalie, u 0.5", CPlayer::PosGoalie, goalie, 0.5, 4},
        {"goalie, u 0.51", CPlayer::PosGoalie, goalie, 0.51, 5},
        {"Off, u 0.5", CPlayer::PosCentre, off, 0.5, 0},
        {"Off, u 0.6", CPlayer::PosCentre, off, 0.6, 1},
        {"Def, u 0.5", CPlayer::PosLeftDefence, def, 0.5, 2},
        {"Def, u 0.9", CPlayer::PosLeftDefence, def, 0.9, 3},
        {"other, u 0.25", CPlayer::PosLeftWing, other, 0.25, 2},
        {"other, u 0.5", CPlayer::PosLeftWing, other, 0.5, 3},
        {"other, u 0.75", CPlayer::PosLeftWing, other, 0.75, 0},
        {"other, u 0.8", CPlayer::PosLeftWing, other, 0.8, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = AddPlayer(c.position, 25);
        p->m_iTemplateId = c.templateId;
        Script({c.u});
        p->ClacTraining();
        EXPECT_EQ(p->m_iTrainingFocus, c.focus);
    }
    // Starts capturing only after the table, so that the single line expected below can come from
    // the last call alone.
    LogCapture log;
    CPlayer* p = AddPlayer(CPlayer::PosCentre, 25);
    // No template is found under this id. The focus of 3 must then survive, and the failure is
    // logged instead of being replaced by a random choice.
    p->m_iTemplateId = 99;
    p->m_iTrainingFocus = 3;
    p->ClacTraining();
    EXPECT_EQ(p->m_iTrainingFocus, 3);
    EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("ClacTraining: No Template")});
}

// A young skater's potential caps what he becomes: once his ability has
// reached it, neither his body nor his mind trains any more, as his hockey
// skills stop at their groups' potentials. A grown player, whose potential is
// simply what he is, trains on, and so does a goalie, who matures late.
TEST_F(CPlayerTraining, AYoungSkaterAtHisPotentialTrainsNeitherBodyNorMind)
{
    // The gate closes when potential less ability is 0 or below, and only for a young skater. The
    // last two rows have no room either and still train, one because of his age and the other
    // because he is a goalie.
    struct Case
    {
        const char* name;
        int position;
        int age;
        double room; // potential less ability
        bool trains;
    } cases[] = {
        {"young, below his potential", CPlayer::PosCentre, 19, 0.5, true},
        {"young, at his potential", CPlayer::PosCentre, 19, 0.0, false},
        {"young, past his potential", CPlayer::PosCentre, 19, -0.5, false},
        {"grown, at his potential", CPlayer::PosCentre, 26, 0.0, true},
        {"a young goalie at his potential", CPlayer::PosGoalie, 19, 0.0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Trainee(c.position, c.age);
        // Works out the ability from the attributes first, since the potential set below is
        // measured from it.
        p->CalcAbilityOrPotential(false, false);
        // Ensures that the row with a room of -0.5 still ends up with a potential above 0, so that
        // the outcome cannot come from a missing potential.
        ASSERT_GT(p->m_dAbility, 0.5);
        p->m_dPotential = p->m_dAbility + c.room;
        p->m_aDevelopmentPoints[CPlayer::AreaSkating] = 9000;
        p->m_aDevelopmentPoints[CPlayer::AreaOffIceMental] = 9000;
        Script({0.3}); // Agility
        EXPECT_EQ(p->TrainPhysical(true, false, false), c.trains ? QStringLiteral("Agility +1") : QString());
        Script({0.1}); // Determination
        EXPECT_EQ(p->TrainMental(true, false, false), c.trains ? QStringLiteral("Determination +1") : QString());
        // Either way the month's counters start again.
        EXPECT_EQ(p->m_aDevelopmentPoints[CPlayer::AreaSkating], 290);
        EXPECT_EQ(p->m_aDevelopmentPoints[CPlayer::AreaOffIceMental], 290);
        // A player who does not train leaves his draws in the queue, where the next case would
        // pick them up.
        g_Random.ClearScript();
    }
}

// The turn of the season counts a player's ratings anew for his potential.
// A young player whose body grew faster than his potential foresaw does not
// become more for it: his potential stays what it was. A lost year lowers it;
// a grown player's is what he is.
TEST_F(CPlayerTraining, TheTurnOfTheSeasonNeverRaisesAYoungPlayersPotential)
{
    struct Case
    {
        const char* name;
        int age;
        int physical; // every physical rating at the turn of the season
        double given; // the potential before, above his ability by this
        // True where the potential must stay at the value given before, false where it must become
        // the newly counted one.
        bool kept;
    } cases[] = {
        {"young, his body outgrew the forecast", 19, 13, 0.2, true},
        {"young, a body that stayed behind", 19, 2, 2.0, false},
        {"grown, whatever he was given", 26, 13, 0.2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Trainee(CPlayer::PosCentre, c.age);
        // Tying the group potentials to the present ratings leaves no growth in hockey skills to
        // count, so the change of body below is what moves the figure.
        p->m_iOffensivePotential = p->GetOffensiveRating();
        p->m_iDefensivePotential = p->GetDefensiveRating();
        p->CalcAbilityOrPotential(false, false);
        // Taken before the body changes, so it stands for the forecast of the season before. The
        // rows then move the physical ratings from there, up to 13 or down to 2.
        const double given = p->m_dAbility + c.given;
        for (A a : {A::AttrStamina, A::AttrStrength, A::AttrFighting, A::AttrAcceleration, A::AttrAgility,
                    A::AttrBalance, A::AttrSpeed})
            p->SetAttribute(a, static_cast<uint16_t>(c.physical));
        // The ability is brought up to date first, then the potential is counted; that count
        // overwrites m_dPotential and serves as the figure to compare with.
        p->CalcAbilityOrPotential(false, false);
        p->CalcAbilityOrPotential(true, false);
        const double counted = p->m_dPotential;
        // Counted anew, the young ones' potentials would move.
        ASSERT_NE(counted, given);
        if (c.kept)
        {
            // Keeping the old value only means something when the new count is higher; this makes
            // sure that the case really is one of outgrowing the forecast.
            ASSERT_GT(counted, given);
        }
        // Puts back the old potential, which the count above has replaced, so that the renewal
        // starts from the state at the end of a season. A young player then keeps the lower of the
        // two figures, while a grown one takes the new count in either direction.
        p->m_dPotential = given;
        p->RenewPotentialForSeason();
        EXPECT_DOUBLE_EQ(p->m_dPotential, c.kept ? given : counted);
    }
}
