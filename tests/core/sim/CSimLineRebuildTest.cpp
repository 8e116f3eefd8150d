#include "core/database/CPlayerTemplate.h"
#include "tests/core/sim/GameSides.h"
#include "core/people/CPersonnel.h"
#include "core/sim/GameInPlayFixture.h"

#include <map>
#include <set>

namespace
{

// A home side whose skaters the test chooses: each rated 18 at his own
// position, 6 at the other positions of his kind and 2 elsewhere; the away
// side dresses its full roster.
class CSimLineRebuild : public GameInPlayFixture
{
protected:
    CPlayer* AddSkater(int position, double ability)
    {
        CPlayer* p =
            AddPlayer(m_pHome, position, QStringLiteral("S%1").arg(++m_iNames, 2, 10, QLatin1Char('0')));
        for (int pos = 0; pos < CPlayer::kPositions; ++pos)
        {
            const bool sameKind =
                (pos >= CPlayer::PosLeftWing) == (position >= CPlayer::PosLeftWing) && pos != 0;
            p->SetPositionValue(pos, 0, static_cast<int16_t>(pos == position ? 18 : sameKind ? 6 : 2));
        }
        p->m_dAbility = ability;
        return p;
    }

    // Forwards cycle through LW, C, RW and defencemen through LD, RD; the first
    // of each is the best.
    void StartWith(int forwards, int defencemen)
    {
        for (int i = 0; i < 2; ++i)
            m_pHome->m_aLines[CTeam::LinesGoalies][i] = AddPlayer(m_pHome, CPlayer::PosGoalie)->m_iId;
        for (int i = 0; i < forwards; ++i)
            m_lForwards.push_back(AddSkater(CPlayer::PosLeftWing + i % 3, 8 - i * 0.1));
        for (int i = 0; i < defencemen; ++i)
            m_lDefence.push_back(
                AddSkater(i % 2 == 0 ? CPlayer::PosLeftDefence : CPlayer::PosRightDefence, 7 - i * 0.1));
        FillRoster(m_pAway);
        SetUpGame();
        Sim().InitGame();
    }

    const QVector<CPlayer*>& List(int line) { return Play().lines[kHome][line]; }
    static int Filled(const QVector<CPlayer*>& list)
    {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](CPlayer* p) { return p; }));
    }

    // What holds for every rebuild: each list has its size, and everybody in
    // it is a skater of the side who can still play.
    void ExpectSoundUnits()
    {
        const int sizes[] = {12, 8, 10, 10, 12, 6, 8, 2};
        for (int l = 0; l < CGameInPlay::GameLineCount; ++l)
        {
            SCOPED_TRACE(l);
            ASSERT_EQ(List(l).size(), sizes[l]);
            for (CPlayer* p : List(l))
                if (p)
                {
                    EXPECT_TRUE(p->m_Game.m_bGameHome);
                    EXPECT_TRUE(p->IsSkater());
                    EXPECT_FALSE(p->m_Game.m_bOutOfGame);
                    EXPECT_EQ(p->m_Game.m_iMisconductTimeLeft, -1);
                }
        }
        // The two power-play lists share their forwards and their first point.
        for (int slot : {0, 1, 2, 3, 5, 6, 7})
            EXPECT_EQ(List(CGameInPlay::LinePowerPlay54)[slot], List(CGameInPlay::LinePowerPlay53)[slot])
                << slot;
    }

    // The best forward, a left wing, is an enforcer and the next left wing is
    // only a shade behind him; the home side's head coach is new. (Only the
    // first two picks of a line weigh the enforcer; the last one goes by
    // ability at the open place.)
    struct EnforcerAtTheTop
    {
        CPlayerTemplate* type;
        CPersonnel* coach;
    };
    EnforcerAtTheTop StartWithAnEnforcerAtTheTop()
    {
        StartWith(12, 6);
        CPlayerTemplate* type = m_World.AddPlayerTemplate("Enforcer");
        m_lForwards[0]->m_iTemplateId = type->m_iId;
        m_lForwards[3]->m_dAbility = m_lForwards[0]->m_dAbility - 0.05;
        CPersonnel* coach = m_World.AddPersonnel();
        m_pHome->m_iHeadCoachId = coach->m_iId;
        return {type, coach};
    }

    int m_iNames = 0;
    std::vector<CPlayer*> m_lForwards;
    std::vector<CPlayer*> m_lDefence;
};

TEST_F(CSimLineRebuild, AFullBenchFillsEveryUnitOnce)
{
    StartWith(12, 6);
    const uint64_t before = g_Random.DrawCount();
    Sim().RebuildConfiguredUnits(m_pHome);
    ExpectSoundUnits();
    // One last look per skater.
    EXPECT_EQ(g_Random.DrawCount() - before, 18u);

    const auto& lines = List(CGameInPlay::LineForwards);
    EXPECT_EQ(Filled(lines), 12);
    EXPECT_EQ(std::set<CPlayer*>(lines.begin(), lines.end()).size(), 12u) << "nobody plays on two lines";
    // The best forward of each kind leads line 1, each at his own position.
    EXPECT_EQ(lines[0], m_lForwards[0]);
    EXPECT_EQ(lines[1], m_lForwards[1]);
    EXPECT_EQ(lines[2], m_lForwards[2]);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(lines[i]->m_iPosition, CPlayer::PosLeftWing + i % 3) << i;

    const auto& pairs = List(CGameInPlay::LineDefence);
    EXPECT_EQ(Filled(pairs), 6);
    EXPECT_EQ(pairs[0], m_lDefence[0]);
    EXPECT_EQ(pairs[1], m_lDefence[1]);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pairs[i]->m_iPosition, i % 2 == 0 ? CPlayer::PosLeftDefence : CPlayer::PosRightDefence)
            << i;

    // Four on four: two forwards of line 1 or 2 with the pair of the same number.
    const auto& four = List(CGameInPlay::LineFourOnFour);
    for (int u = 0; u < 2; ++u)
    {
        for (int f = 0; f < 2; ++f)
            EXPECT_NE(std::find(lines.begin() + 3 * u, lines.begin() + 3 * u + 3, four[4 * u + f]),
                      lines.begin() + 3 * u + 3);
        EXPECT_EQ(four[4 * u + 2], pairs[2 * u]);
        EXPECT_EQ(four[4 * u + 3], pairs[2 * u + 1]);
    }
    const auto& kill = List(CGameInPlay::LinePenaltyKill45);
    EXPECT_EQ(Filled(kill), 12);
    EXPECT_EQ(std::set<CPlayer*>(kill.begin(), kill.end()).size(), 12u)
        << "nobody kills penalties in two four-on-five units";
    EXPECT_EQ(Filled(List(CGameInPlay::LinePenaltyKill35)), 6);
    EXPECT_EQ(List(CGameInPlay::LineExtraAttackers)[0], m_lForwards[0]);
}

struct ShapeCase
{
    const char* name;
    int forwards, defencemen;
    int lines, pairs; // filled places
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimLineRebuildShapes : public CSimLineRebuild, public ::testing::WithParamInterface<ShapeCase>
{
};

TEST_P(CSimLineRebuildShapes, LinesAndPairs)
{
    const ShapeCase& c = GetParam();
    StartWith(c.forwards, c.defencemen);
    Sim().RebuildConfiguredUnits(m_pHome);
    ExpectSoundUnits();
    EXPECT_EQ(Filled(List(CGameInPlay::LineForwards)), c.lines);
    EXPECT_EQ(Filled(List(CGameInPlay::LineDefence)), c.pairs);
}

TEST_P(CSimLineRebuildShapes, RankingsInPlaceBuildTheUnitsOfThePlayersSort)
{
    const ShapeCase& c = GetParam();
    StartWith(c.forwards, c.defencemen);
    // Pairs of men level on ability, told apart by their last names only.
    for (std::vector<CPlayer*>* group : {&m_lForwards, &m_lDefence})
        for (size_t i = 1; i < group->size(); i += 2)
            (*group)[i]->m_dAbility = (*group)[i - 1]->m_dAbility;
    Sim().RebuildConfiguredUnits(m_pHome);
    const auto inPlace = Play().lines[kHome];
    Play().ranksInPlace = false;
    Play().reuseUnits = false;
    Sim().RebuildConfiguredUnits(m_pHome);
    for (int l = 0; l < CGameInPlay::GameLineCount; ++l)
        EXPECT_EQ(inPlace[l], List(l)) << l;
}

INSTANTIATE_TEST_SUITE_P(Cases, CSimLineRebuildShapes,
                         ::testing::Values(
                             // 11 skaters want 4 defencemen: seven forwards make three lines, the
                             // third one filled up by centres and right wings of the first two.
                             ShapeCase{"SevenForwards", 7, 4, 9, 4},
                             // 4 or fewer skaters want 10 defencemen: every forward moves back.
                             ShapeCase{"FourSkaters", 3, 1, 0, 4},
                             // 25 or more want 10 defencemen as well; 13 forwards still make 4 lines.
                             ShapeCase{"TwentyFiveSkaters", 17, 8, 12, 8}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info)
                         { return std::string(info.param.name); });

TEST_F(CSimLineRebuild, WhoCanNoLongerPlayIsLeftOut)
{
    StartWith(12, 6);
    m_lForwards[0]->m_Game.m_iMisconductTimeLeft = 9999;
    m_lForwards[1]->m_Game.m_bOutOfGame = true;
    m_lForwards[2]->m_Game.m_iPenaltyTimeLeft = 120; // a minor: still on his line
    Sim().RebuildConfiguredUnits(m_pHome);
    ExpectSoundUnits();
    std::set<CPlayer*> placed;
    for (int l = 0; l < CGameInPlay::GameLineCount; ++l)
        placed.insert(List(l).begin(), List(l).end());
    EXPECT_EQ(placed.count(m_lForwards[0]), 0u);
    EXPECT_EQ(placed.count(m_lForwards[1]), 0u);
    EXPECT_EQ(placed.count(m_lForwards[2]), 1u);
}

// The coach's working lists keep their room from rebuild to rebuild and from
// game to game; what they held is gone each time: every rebuild, in this game
// or the next, builds from the men it has then.
TEST_F(CSimLineRebuild, EachRebuildBuildsFromTheMenItHasThen)
{
    StartWith(12, 6);
    Play().reuseUnits = false;
    Sim().RebuildConfiguredUnits(m_pHome);
    const auto first = Play().lines[kHome];
    auto expectFirstUnits = [&]
    {
        for (int l = 0; l < CGameInPlay::GameLineCount; ++l)
            EXPECT_EQ(List(l), first[l]) << l;
    };
    Sim().RebuildConfiguredUnits(m_pHome);
    expectFirstUnits();

    m_lForwards[0]->m_Game.m_bOutOfGame = true;
    m_lDefence[0]->m_Game.m_bOutOfGame = true;
    Sim().RebuildConfiguredUnits(m_pHome);
    ExpectSoundUnits();
    for (int l = 0; l < CGameInPlay::GameLineCount; ++l)
        for (const CPlayer* out : {m_lForwards[0], m_lDefence[0]})
            EXPECT_FALSE(List(l).contains(out)) << l;

    // The next game both play again.
    Sim().InitGame();
    Play().reuseUnits = false;
    Sim().RebuildConfiguredUnits(m_pHome);
    expectFirstUnits();
}

TEST_F(CSimLineRebuild, EqualScoresGoByLastName)
{
    StartWith(12, 6);
    // Two left wings alike in all but name: the earlier name leads.
    CPlayer* a = m_lForwards[0];
    CPlayer* b = m_lForwards[3];
    b->m_dAbility = a->m_dAbility;
    m_World.SetName(a, QStringLiteral("First"), QStringLiteral("Zed"));
    m_World.SetName(b, QStringLiteral("First"), QStringLiteral("Abel"));
    Sim().RebuildConfiguredUnits(m_pHome);
    EXPECT_EQ(List(CGameInPlay::LineForwards)[0], b);
    EXPECT_EQ(List(CGameInPlay::LineForwards)[3], a);
}

TEST_F(CSimLineRebuild, AnOldTimeStarDoublesOnTheFourthLine)
{
    StartWith(12, 6);
    m_lForwards[0]->m_dAbility = 10;
    for (int i = 1; i < 12; ++i)
        m_lForwards[i]->m_dAbility = 8 - i * 0.3;
    for (int year : {1996, 1997})
    {
        SCOPED_TRACE(year);
        m_Date.SetToday(QDate(year, 2, 1));
        Sim().RebuildConfiguredUnits(m_pHome);
        const auto& lines = List(CGameInPlay::LineForwards);
        const bool doubled = std::count(lines.begin(), lines.end(), m_lForwards[0]) == 2;
        EXPECT_EQ(doubled, year == 1996);
    }
}

TEST_F(CSimLineRebuild, NoGameNoChange)
{
    StartWith(12, 6);
    const auto before = Play().lines[kHome];
    Play().game = nullptr;
    Sim().RebuildConfiguredUnits(m_pHome);
    EXPECT_EQ(Play().lines[kHome], before);
    Play().game = &m_Game;
}

TEST_F(CSimLineRebuild, ANeutralCoachCountsNoEnforcers)
{
    // A coach with a taste in players takes the other left wing first, a
    // neutral one does not.
    CPersonnel* coach = StartWithAnEnforcerAtTheTop().coach;
    for (uint16_t preference : {0, 1})
    {
        coach->m_iPlayerPreference = preference;
        Sim().RebuildConfiguredUnits(m_pHome);
        EXPECT_EQ(List(CGameInPlay::LineForwards)[0], preference == 0 ? m_lForwards[0] : m_lForwards[3])
            << preference;
    }
}

TEST_F(CSimLineRebuild, APlayerTypeRenamedBeforeTheNextGameIsReadAnew)
{
    // A coach with a taste in players passes the enforcer over. Before the
    // next game his type is renamed to a plain one, and the coach, reading it
    // anew, takes him first.
    const EnforcerAtTheTop start = StartWithAnEnforcerAtTheTop();
    start.coach->m_iPlayerPreference = 1;
    Sim().RebuildConfiguredUnits(m_pHome);
    EXPECT_EQ(List(CGameInPlay::LineForwards)[0], m_lForwards[3]);

    start.type->m_sName = QStringLiteral("Two-Way Forward");
    Sim().InitGame();
    Sim().RebuildConfiguredUnits(m_pHome);
    EXPECT_EQ(List(CGameInPlay::LineForwards)[0], m_lForwards[0]);
}
} // namespace

namespace
{
// A caring coach passes the best left wing over when his player type's name
// holds "Enf" anywhere, as written; a name that holds it in other letters or
// not at all leaves him first.
TEST_F(CSimLineRebuild, AnEnforcerIsKnownByTheLettersOfHisTypesName)
{
    struct Case
    {
        const char* name;
        bool enforcer;
    };
    const Case cases[] = {
        {"Enforcer", true},  {"Grinding Enforcer", true}, {"Defensive Enf", true},
        {"enforcer", false}, {"ENFORCER", false},         {"Two-Way Forward", false},
        {"", false},
    };
    const EnforcerAtTheTop start = StartWithAnEnforcerAtTheTop();
    start.coach->m_iPlayerPreference = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        start.type->m_sName = QString::fromLatin1(c.name);
        Sim().InitGame();
        Sim().RebuildConfiguredUnits(m_pHome);
        EXPECT_EQ(List(CGameInPlay::LineForwards)[0], c.enforcer ? m_lForwards[3] : m_lForwards[0]);
    }
}
} // namespace
