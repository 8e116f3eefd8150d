/*
 * Checks how GenerateLines turns a club's dressed players into line units, and when AutoLineup or
 * a departing staff member has the lines rebuilt. A test adds players with set ratings, runs the
 * generation and reads the slots of m_aLines, where -1 is an empty slot. Forwards are stored in
 * threes as left wing, centre and right wing, defencemen in pairs; a power play unit takes five
 * slots, a four-on-four unit four. Some tests generate more than once for the same club, so a
 * later run overwrites the lines an earlier one stored.
 */
#include "core/people/CPersonnel.h"
#include "core/team/LineTestSupport.h"
#include "core/transactions/StaffJobs.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using P = CPlayer::Position;
using A = CPlayer::Attribute;
using U = CTeam::LineUnit;

// Every offensive attribute at off and every defensive one at def (1..20):
// the offence and defence ratings are then 50 times them.
void SetRatings(CPlayer* p, int off, int def)
{
    // Both loops run over the enum from first to last name inclusive, so they rely on the
    // attributes of each group standing next to each other.
    for (int a = A::AttrScreening; a <= A::AttrOffensiveRead; ++a)
        p->SetAttribute(a, static_cast<uint16_t>(off));
    for (int a = A::AttrChecking; a <= A::AttrDefensiveRead; ++a)
        p->SetAttribute(a, static_cast<uint16_t>(def));
}

// One club in a world of its own, with short access to its units. Unit returns a reference into
// the club, so it shows the result of the latest generation; a test that compares two runs has to
// copy the first.
class CTeamGenerateLines : public ::testing::Test
{
protected:
    CTeam& Team() { return *m_Lines.m_pTeam; }
    QVector<int32_t>& Unit(U unit) { return Team().m_aLines[unit]; }
    // n dressed players of a position, the first the strongest.
    QList<CPlayer*> AddMany(int position, int n, const char* stem)
    {
        QList<CPlayer*> added;
        for (int i = 0; i < n; ++i)
        {
            CPlayer* p = m_Lines.AddDressed(position, QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(i));
            // Ratings fall from 18 to 9 over ten players and then start again: with twelve
            // players, numbers 10 and 11 are as strong as numbers 0 and 1.
            SetRatings(p, 18 - i % 10, 18 - i % 10);
            added.append(p);
        }
        return added;
    }
    void AddGoalies(int n) { AddMany(P::PosGoalie, n, "G"); }
    // Counts the slots holding a player among count slots starting at from; the range has to lie
    // inside the unit, as nothing checks it.
    static int Filled(const QVector<int32_t>& unit, int from, int count)
    {
        return static_cast<int>(std::count_if(unit.begin() + from, unit.begin() + from + count,
                                              [](int32_t id) { return id != -1; }));
    }
    LineWorld m_Lines;
};

TEST_F(CTeamGenerateLines, TheFirstLineOpensWithThePlaymakerInHisOwnSlot)
{
    CPlayer* maker = m_Lines.AddDressed(P::PosRightWing, QStringLiteral("Maker"));
    maker->SetAttribute(A::AttrGettingOpen, 18);
    maker->SetAttribute(A::AttrPassing, 20);
    maker->SetAttribute(A::AttrPuckhandling, 20);
    maker->SetAttribute(A::AttrOffensiveRead, 18);
    maker->SetAttribute(A::AttrShootingAccuracy, 5); // playmaker 19, shooter 11
    CPlayer* sniper = m_Lines.AddDressed(P::PosRightWing, QStringLiteral("Sniper"));
    sniper->SetAttribute(A::AttrPassing, 5);
    sniper->SetAttribute(A::AttrPuckhandling, 5);
    sniper->SetAttribute(A::AttrShootingAccuracy, 20); // playmaker 7, shooter 15
    // Wing is a weaker shooter than Sniper, 12 against 15, but he is the one who plays on the
    // left, the side still open once Maker has the right.
    CPlayer* wing = m_Lines.AddDressed(P::PosLeftWing, QStringLiteral("Wing"));
    wing->SetAttribute(A::AttrShootingAccuracy, 14); // shooter 12
    CPlayer* centre = m_Lines.AddDressed(P::PosCentre, QStringLiteral("Centre"));
    AddGoalies(2);
    Team().GenerateLines();
    const QVector<int32_t>& lines = Unit(U::LinesForwards);
    EXPECT_EQ(lines.mid(0, 3), (QVector<int32_t>{wing->GetId(), centre->GetId(), maker->GetId()}))
        << "the better shooter on the right is passed over while the right wing is taken";
    // Slot 5 is the right wing of the second line (3 + 2): Sniper keeps his side and drops one
    // line.
    EXPECT_EQ(lines[5], sniper->GetId());
}

TEST_F(CTeamGenerateLines, ALineOfCentresGoesByTheirWingRatings)
{
    // Only centres are dressed, so the wings of the first line have to come from men playing out
    // of position. By rating they stand at 1000, 750, 500 and 600, which puts Better ahead of
    // Fair.
    CPlayer* first = m_Lines.AddDressed(P::PosCentre, QStringLiteral("First"));
    SetRatings(first, 20, 20);
    CPlayer* rightOnly = m_Lines.AddDressed(P::PosCentre, QStringLiteral("RightOnly"));
    SetRatings(rightOnly, 15, 15);
    rightOnly->SetPositionValue(P::PosRightWing, 0, 16); // good on the right, not on the left
    CPlayer* fair = m_Lines.AddDressed(P::PosCentre, QStringLiteral("Fair"));
    SetRatings(fair, 10, 10);
    fair->SetPositionValue(P::PosRightWing, 0, 12);
    CPlayer* better = m_Lines.AddDressed(P::PosCentre, QStringLiteral("Better"));
    SetRatings(better, 12, 12); // rated above Fair, but plays no wing
    Team().GenerateLines();
    const QVector<int32_t>& lines = Unit(U::LinesForwards);
    EXPECT_EQ(lines[1], first->GetId());
    EXPECT_EQ(lines[0], rightOnly->GetId()) << "a good fit for any open slot takes the first open slot";
    EXPECT_EQ(lines[2], fair->GetId()) << "a fair fit comes before a better player who fits nowhere";
    // Slot 4 is the centre of the second line, where Better plays his own position.
    EXPECT_EQ(lines[4], better->GetId());
}

TEST_F(CTeamGenerateLines, IceTimesFollowWhatCouldBeFilled)
{
    // The club's stored times for the fourth line and third pair before the run, then the times
    // and filled slots expected after it. Each expected row of times adds up to 60, so time taken
    // from one line goes to the others: 20 + 19 + 13 + 8 becomes 25 + 20 + 15 + 0 without a fourth
    // line.
    struct Case
    {
        const char* name;
        int forwards, defencemen;
        uint16_t lineFour, pairThree;
        std::array<uint16_t, 4> icetimeForwards, icetimeDefender;
        int lineFourFilled, lineThreeFilled, pairThreeFilled;
    } const cases[] = {
        {"full bench, no fourth line or third pair yet",
         12,
         6,
         0,
         0,
         {22, 19, 14, 5},
         {25, 20, 15, 0},
         3,
         3,
         2},
        {"full bench keeps the club's own times", 12, 6, 8, 16, {20, 19, 13, 8}, {25, 19, 16, 0}, 3, 3, 2},
        {"eleven forwards: no fourth line", 11, 5, 8, 16, {25, 20, 15, 0}, {30, 30, 0, 0}, 2, 3, 1},
        {"eight forwards and four defencemen", 8, 4, 8, 16, {25, 20, 15, 0}, {30, 30, 0, 0}, 0, 2, 0},
    };
    // A time of 0 does not mean empty slots: eleven forwards still leave two men on the fourth
    // line, and five defencemen one in the third pair. The third line differs, as with eight
    // forwards it has two men and keeps its 15.
    for (const Case& c : cases)
    {
        // Each case starts from a cleared world and builds its own club, so the checks below go
        // through lines and not through the fixture's Team().
        TestWorld::Clear();
        LineWorld lines;
        // The remainder deals the forwards out over three neighbouring positions, eleven of them
        // as 4, 4 and 3; the defencemen alternate between the two sides in the same way.
        for (int i = 0; i < c.forwards; ++i)
            lines.AddDressed(P::PosLeftWing + i % 3, QStringLiteral("F%1").arg(i));
        for (int i = 0; i < c.defencemen; ++i)
            lines.AddDressed(P::PosLeftDefence + i % 2, QStringLiteral("D%1").arg(i));
        TacticBlock& tactics = lines.m_pTeam->m_Tactics;
        tactics.IcetimeForwards[3] = c.lineFour;
        tactics.IcetimeDefender[2] = c.pairThree;
        lines.m_pTeam->GenerateLines();
        EXPECT_EQ(tactics.IcetimeForwards, c.icetimeForwards) << c.name;
        EXPECT_EQ(tactics.IcetimeDefender, c.icetimeDefender) << c.name;
        const QVector<int32_t>& forwardLines = lines.m_pTeam->m_aLines[U::LinesForwards];
        EXPECT_EQ(Filled(forwardLines, 6, 3), c.lineThreeFilled) << c.name;
        EXPECT_EQ(Filled(forwardLines, 9, 3), c.lineFourFilled) << c.name;
        EXPECT_EQ(Filled(lines.m_pTeam->m_aLines[U::LinesDefence], 4, 2), c.pairThreeFilled) << c.name;
    }
}

TEST_F(CTeamGenerateLines, AFourthPairOnlyWhereTheLeaguePlaysFour)
{
    // Ten defencemen are enough for four pairs, so an empty fourth pair can only come from the
    // league's setting and not from a lack of men.
    AddMany(P::PosLeftDefence, 5, "L");
    AddMany(P::PosRightDefence, 5, "R");
    for (uint16_t pairs : {2, 3, 4})
    {
        m_Lines.m_pLeague->m_iDefencePairs = pairs;
        Team().GenerateLines();
        EXPECT_EQ(Filled(Unit(U::LinesDefence), 4, 2), 2)
            << pairs << " pairs: the third pair is always built";
        EXPECT_EQ(Filled(Unit(U::LinesDefence), 6, 2), pairs == 4 ? 2 : 0) << pairs << " pairs";
    }
}

TEST_F(CTeamGenerateLines, PowerPlayForwardsAndPoints)
{
    // By offence the forwards rank A 1000, B 950, R 900 and Shooter 850, so the first three form
    // the trio and Shooter is free for a point.
    CPlayer* a = m_Lines.AddDressed(P::PosLeftWing, QStringLiteral("A"));
    SetRatings(a, 20, 10);
    CPlayer* b = m_Lines.AddDressed(P::PosLeftWing, QStringLiteral("B"));
    SetRatings(b, 19, 10);
    // B needs a centre rating as well as his faceoffs to be moved into the middle.
    b->SetPositionValue(P::PosCentre, 0, 15);
    b->SetAttribute(A::AttrFaceoffs, 18);
    CPlayer* r = m_Lines.AddDressed(P::PosRightWing, QStringLiteral("R"));
    SetRatings(r, 18, 10);
    CPlayer* shooter = m_Lines.AddDressed(P::PosCentre, QStringLiteral("Shooter"));
    SetRatings(shooter, 17, 10); // 0.75 x 850 + 0.25 x 500 = 762.5
    CPlayer* mover = m_Lines.AddDressed(P::PosLeftDefence, QStringLiteral("Mover"));
    SetRatings(mover, 12, 18); // 0.75 x 600 + 0.25 x 900 = 675
    for (int i = 0; i < 3; ++i)
        SetRatings(m_Lines.AddDressed(P::PosCentre, QStringLiteral("C%1").arg(i)), 8, 8);
    // These three are worth 0.75 x 300 + 0.25 x 700 = 400 at the point, well behind Mover's 675,
    // and so are left for the second unit.
    for (int i = 0; i < 3; ++i)
        SetRatings(m_Lines.AddDressed(P::PosRightDefence, QStringLiteral("D%1").arg(i)), 6, 14);
    Team().GenerateLines();
    const QVector<int32_t>& pp = Unit(U::LinesPowerPlay54);
    EXPECT_EQ(pp.mid(0, 3), (QVector<int32_t>{a->GetId(), b->GetId(), r->GetId()}))
        << "of two left wings the better faceoff man plays centre";
    EXPECT_EQ(pp[4], shooter->GetId()) << "a forward can take the second point";
    // Shooter's 762.5 beats Mover's 675, yet he gets the second point: slot 3 is kept for a
    // defenceman whatever the forwards are worth.
    EXPECT_EQ(pp[3], mover->GetId()) << "the first point is always a defenceman";
    // The second unit: the rest of the forwards and the defencemen left.
    for (int k = 5; k < 10; ++k)
        EXPECT_NE(pp[k], -1) << k;
    EXPECT_TRUE(g_Players.at(pp[8])->IsDefenceman());
    EXPECT_EQ(Unit(U::LinesPowerPlay53), pp);
}

TEST_F(CTeamGenerateLines, AShortBenchLeavesTheSecondPowerPlayForwardsOut)
{
    // Equal ratings make a point score 50 times the rating, so the two best defencemen (900 and
    // 850) beat the fourth centre (750) to the first unit's points. That leaves two centres and
    // two defencemen for the second unit.
    const QList<CPlayer*> forwards = AddMany(P::PosCentre, 5, "C");
    AddMany(P::PosLeftDefence, 4, "D");
    Team().GenerateLines();
    const QVector<int32_t>& pp = Unit(U::LinesPowerPlay54);
    EXPECT_EQ(Filled(pp, 5, 3), 0) << "two forwards are left: no trio";
    EXPECT_EQ(Filled(pp, 8, 2), 2) << "the points are still filled";
}

TEST_F(CTeamGenerateLines, PenaltyKillRestsTheTopLinesAndTakesTheStrongestPairs)
{
    for (int position : {P::PosLeftWing, P::PosCentre, P::PosRightWing})
        for (CPlayer* p : AddMany(position, 4, "F"))
            SetRatings(p, 10, 10);
    // Five equal defencemen: pairs 1 and 2 are worth 900 each, pair 3 is short.
    for (int i = 0; i < 5; ++i)
        SetRatings(m_Lines.AddDressed(P::PosLeftDefence + i % 2, QStringLiteral("D%1").arg(i)), 9, 9);
    Team().GenerateLines();
    // A copy, not a reference: the second run writes the same unit, and the check that the lines
    // stayed the same would otherwise compare it with itself.
    const QVector<int32_t> lines = Unit(U::LinesForwards);
    // Faceoffs traded against hitting keep every defence rating at 500.
    const auto setFaceoffs = [](CPlayer* p, int faceoffs)
    {
        p->SetAttribute(A::AttrFaceoffs, static_cast<uint16_t>(faceoffs));
        p->SetAttribute(A::AttrHitting, static_cast<uint16_t>(20 - faceoffs));
    };
    // The first run has to fill all twelve slots, because each id is looked up here and -1 is no
    // player.
    for (int id : lines)
        setFaceoffs(g_Players.at(id), 1);
    // Slots 0, 3 and 9 are the left wings of lines one, two and four. The first run shows who
    // plays on which line; only then can the faceoffs be given to the right men.
    CPlayer* lineOne = g_Players.at(lines[0]);
    CPlayer* lineTwo = g_Players.at(lines[3]);
    CPlayer* lineFour = g_Players.at(lines[9]);
    setFaceoffs(lineOne, 20);
    setFaceoffs(lineTwo, 20);
    setFaceoffs(lineFour, 12);
    Team().GenerateLines();
    ASSERT_EQ(Unit(U::LinesForwards), lines) << "faceoffs do not change the lines";
    const QVector<int32_t>& pk = Unit(U::LinesPenaltyKill45);
    // A penalty kill unit holds two forwards and then two defencemen, with the faceoff man in its
    // second slot: 1, 5 and 9. In the first unit lines one and two count half, so 15 loses to line
    // four's 22.
    EXPECT_EQ(pk[1], lineFour->GetId()) << "(10 + 12) beats the halved (10 + 20) / 2";
    // In the second unit line two counts in full, 10 + 20 = 30, while line one is still halved to
    // 15.
    EXPECT_EQ(pk[5], lineTwo->GetId()) << "line 2 rests only in the first unit";
    // Line one's man gets the third unit: even halved, his 15 beats the 10 + 1 = 11 of the
    // forwards whose faceoffs stayed at 1.
    EXPECT_EQ(pk[9], lineOne->GetId());
    const QVector<int32_t>& pairs = Unit(U::LinesDefence);
    EXPECT_EQ(pk.mid(2, 2), pairs.mid(0, 2));
    EXPECT_EQ(pk.mid(6, 2), pairs.mid(2, 2));
    EXPECT_EQ(pk.mid(10, 2), pairs.mid(0, 2)) << "every strength is used up: the first pair again";
    // These units have three slots, one forward and a pair, so the second unit starts at slot 3.
    const QVector<int32_t>& pk35 = Unit(U::LinesPenaltyKill35);
    EXPECT_EQ(pk35[0], lineFour->GetId()) << "the better faceoff man of the first unit's forwards";
    EXPECT_EQ(pk35.mid(1, 2), pk.mid(2, 2));
    EXPECT_EQ(pk35[3], lineTwo->GetId());
    EXPECT_EQ(pk35.mid(4, 2), pk.mid(6, 2));
}

TEST_F(CTeamGenerateLines, FourOnFourExtraAttackersAndShootout)
{
    CPlayer* centre = m_Lines.AddDressed(P::PosCentre, QStringLiteral("OnlyCentre"));
    SetRatings(centre, 5, 5);
    const QList<CPlayer*> wings = AddMany(P::PosLeftWing, 6, "W");
    AddMany(P::PosLeftDefence, 4, "D");
    // The weakest of the six wings at 13, so only the three attributes raised here can put him
    // first in the shootout.
    CPlayer* hands = wings[5];
    hands->SetAttribute(A::AttrShootingAccuracy, 20);
    hands->SetAttribute(A::AttrPuckhandling, 20);
    hands->SetAttribute(A::AttrAgility, 20);
    Team().GenerateLines();
    const QVector<int32_t>& four = Unit(U::LinesFourOnFour);
    // Both centre slots, 1 and 5, are filled before the wing slots 0 and 4, so the wings rated 18
    // and 17 go there and those rated 16 and 15 play beside them. The only centre, rated 5, gets
    // no place.
    EXPECT_EQ(four[1], wings[0]->GetId()) << "with one centre the wings compete for the centre roles";
    EXPECT_EQ(four[5], wings[1]->GetId());
    EXPECT_EQ(four[0], wings[2]->GetId());
    EXPECT_EQ(four[4], wings[3]->GetId());
    EXPECT_EQ(four.mid(2, 2), Unit(U::LinesDefence).mid(0, 2));
    EXPECT_EQ(four.mid(6, 2), Unit(U::LinesDefence).mid(2, 2));
    const QVector<int32_t>& lines = Unit(U::LinesForwards);
    // The extra attackers are the centres of the first two lines.
    EXPECT_EQ(Unit(U::LinesExtraAttackers), (QVector<int32_t>{lines[1], lines[4]}));
    EXPECT_EQ(Unit(U::LinesShootout)[0], hands->GetId());
    EXPECT_EQ(Filled(Unit(U::LinesShootout), 0, 5), 5);
}

TEST_F(CTeamGenerateLines, GoaliesAndTheLogLinesForMissingOnes)
{
    Team().m_sName = QStringLiteral("Ice Hawks");
    // No defencemen are dressed either, but the two log lines expected below are both about
    // goalies.
    AddMany(P::PosCentre, 9, "C");
    {
        LogCapture log;
        Team().GenerateLines();
        EXPECT_EQ(Unit(U::LinesGoalies), (QVector<int32_t>{-1, -1}));
        const QStringList lines = log.Lines();
        // An assertion rather than an expectation, because the next checks index into the list and
        // must not run if it is shorter.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Ice Hawks - First Goalie missing (")));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Ice Hawks - Second Goalie missing (")));
    }
    CPlayer* weak = m_Lines.AddDressed(P::PosGoalie, QStringLiteral("Weak"));
    {
        LogCapture log;
        Team().GenerateLines();
        EXPECT_EQ(Unit(U::LinesGoalies), (QVector<int32_t>{weak->GetId(), -1}));
        ASSERT_EQ(log.Lines().size(), 1);
        EXPECT_TRUE(log.Lines()[0].contains(QStringLiteral("Second Goalie missing")));
    }
    CPlayer* strong = m_Lines.AddDressed(P::PosGoalie, QStringLiteral("Strong"));
    // Strong was added last, so taking goalies in the order they joined would put Weak first.
    strong->SetAttribute(A::AttrReflexes, 20);
    Team().GenerateLines();
    EXPECT_EQ(Unit(U::LinesGoalies), (QVector<int32_t>{strong->GetId(), weak->GetId()}));
}

TEST_F(CTeamGenerateLines, PlayersWhoCannotPlayStayOutOfTheLines)
{
    const QList<CPlayer*> forwards = AddMany(P::PosCentre, 12, "C");
    AddMany(P::PosLeftDefence, 6, "D");
    AddGoalies(2);
    // Both men stay dressed and are among the strongest centres, so a generation that overlooked
    // the injury or the loan would pick them. Without them, 12 - 2 = 10 forwards remain.
    CPlayer* hurt = forwards[0];
    LineWorld::Injure(hurt);
    CPlayer* loaned = forwards[1];
    loaned->m_iRosterStatus = 3;
    Team().GenerateLines();
    for (const QVector<int32_t>& unit : Team().m_aLines)
    {
        EXPECT_FALSE(unit.contains(hurt->GetId()));
        EXPECT_FALSE(unit.contains(loaned->GetId()));
    }
    EXPECT_EQ(Filled(Unit(U::LinesForwards), 0, 12), 10);
}

TEST_F(CTeamGenerateLines, AHumanManagerShortOfPlayersKeepsHisLines)
{
    AddMany(P::PosCentre, 8, "C");
    AddMany(P::PosLeftDefence, 6, "D");
    AddGoalies(2);
    // The id of no player here, used as a marker: if it survives, the lines were left alone; if it
    // is gone, they were rebuilt. Eight forwards cannot reach slot 11, so a rebuild leaves -1
    // there.
    Team().m_aLines[U::LinesForwards][11] = 4242;
    EXPECT_EQ(Team().AutoLineup(), 1) << "the computer plays with whoever it has";
    EXPECT_EQ(Team().m_aLines[U::LinesForwards][11], -1);

    CPersonnel* manager = m_Lines.m_World.AddStaff(CPersonnel::RoleGeneralManager, Team().m_iId);
    // The club counts as human-run only through both steps: the flag on the person and his id as
    // the club's general manager.
    manager->m_bHumanManager = true;
    Team().m_iGeneralManagerId = manager->m_iId;
    Team().m_aLines[U::LinesForwards][11] = 4242;
    EXPECT_EQ(Team().AutoLineup(), 0);
    EXPECT_EQ(Team().m_aLines[U::LinesForwards][11], 4242);

    // One more forward, the ninth, is enough for the human manager's lines to be rebuilt as well.
    AddMany(P::PosRightWing, 1, "R");
    EXPECT_EQ(Team().AutoLineup(), 1);
    EXPECT_NE(Team().m_aLines[U::LinesForwards][11], 4242);
}
TEST_F(CTeamGenerateLines, AStaffMemberLeavingInSeasonHasTheLinesRebuilt)
{
    // Eighteen skaters are exactly the twelve forwards and six defencemen added next, so every
    // forward slot can be filled.
    m_Lines.m_pRules->SetEligibleSkaters(18);
    AddMany(P::PosCentre, 12, "C");
    AddMany(P::PosLeftDefence, 6, "D");
    AddGoalies(2);
    // Nobody is dressed and no lines have been generated, so full lines at the end show that the
    // departure had players dressed as well as placed.
    for (CPlayer* p : Team().m_lPlayers)
        p->m_bDressed = false;
    CPersonnel* manager = m_Lines.m_World.AddStaff(CPersonnel::RoleGeneralManager, Team().m_iId);
    Team().m_iGeneralManagerId = manager->m_iId;
    EXPECT_EQ(StaffJobs::LeaveTeam(*manager), 1);
    EXPECT_EQ(Filled(Unit(U::LinesForwards), 0, 12), 12);
    EXPECT_EQ(Filled(Unit(U::LinesGoalies), 0, 2), 2);
}
} // namespace
