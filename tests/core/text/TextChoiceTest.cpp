#include "core/people/CPlayer.h"
#include "core/text/TEXT_CATEGORY.h"
#include "core/text/TEXT_OBJECT.h"
#include "core/text/TextTestSupport.h"

namespace
{
const QString kNotFound =
    QStringLiteral("#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %1.");

class TextChoiceTest : public TextEngineTest
{
protected:
    QStringList Ask(int category, int times, const CPlayer* player = nullptr)
    {
        QStringList texts;
        for (int i = 0; i < times; ++i)
            texts << m_Engine.GetText(category, player, TextKind::Player);
        return texts;
    }
};

using TextChoice = TextChoiceTest;

TEST_F(TextChoice, SingleObjectComesEveryTime)
{
    Load(File(Category(4, {QStringLiteral("only")})));
    EXPECT_EQ(Ask(4, 3), QStringList({"only", "only", "only"}));
}

TEST_F(TextChoice, PlainObjectsAlternate)
{
    Load(File(Category(4, {QStringLiteral("A"), QStringLiteral("B")})));
    EXPECT_EQ(Ask(4, 4), QStringList({"A", "B", "A", "B"}));
}

TEST_F(TextChoice, LeastUsedGoFirstAfterAGameStart)
{
    Load(File(Category(4, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})));
    EXPECT_EQ(Ask(4, 6), QStringList({"A", "B", "C", "A", "B", "C"}));
    m_Engine.ResetForGame();
    EXPECT_EQ(Ask(4, 1), QStringList({"A"}));
}

TEST_F(TextChoice, SpecialObjectIsLookedAtFirst)
{
    Load(File(QStringLiteral(R"(<CAT id="4"><OBJ id="1" text="plain"/>
        <OBJ id="2" text="veteran"><COND id="6" value="30"/></OBJ></CAT>)")));
    CPlayer* player = m_World.AddPlayer();
    player->SetBirthDate(CPerson::Today().year() - 35, 1, 1);
    EXPECT_EQ(Ask(4, 1, player), QStringList({"veteran"}));
}

TEST_F(TextChoice, ConditionAboutAMissingObjectFails)
{
    Load(File(
        QStringLiteral(R"(<CAT id="4"><OBJ id="1" text="veteran"><COND id="6" value="30"/></OBJ></CAT>)")));
    EXPECT_EQ(Ask(4, 1), QStringList({kNotFound.arg(4)}));
}

TEST_F(TextChoice, OncePerGameHoldsWhileOthersCanBeChosen)
{
    Load(File(QStringLiteral(R"(<CAT id="4"><OBJ id="1" text="A" only_once_per_x1="1"/>
        <OBJ id="2" text="B"/><OBJ id="3" text="C"/></CAT>)")));
    EXPECT_EQ(Ask(4, 6), QStringList({"A", "B", "C", "B", "C", "B"}));
}

TEST_F(TextChoice, OncePerGameIsRelaxedWhenNothingElseFits)
{
    Load(File(QStringLiteral(R"(<CAT id="4"><OBJ id="1" text="A" only_once_per_x2="1"/>
        <OBJ id="2" text="B"><COND id="5" value="-1"/></OBJ></CAT>)")));
    EXPECT_EQ(Ask(4, 3), QStringList({"A", "A", "A"}));
}

TEST_F(TextChoice, DisabledByChanceEvenAfterRelaxing)
{
    Load(File(QStringLiteral(R"(<CAT id="4"><OBJ id="1" text="rare" usage_chance_for_game="50"/>
        <OBJ id="2" text="common"/><OBJ id="3" text="usual"/></CAT>)")),
         false);
    g_Random.ScriptReals({0.9});
    m_Engine.ResetForGame();
    EXPECT_EQ(Ask(4, 4).join(QLatin1Char(',')).toStdString(), "common,usual,common,usual");

    // Enabled in the next game: a chance rule makes it once per game.
    g_Random.ScriptReals({0.1});
    m_Engine.ResetForGame();
    EXPECT_EQ(Ask(4, 5).join(QLatin1Char(',')).toStdString(), "rare,common,usual,common,usual");
}

TEST_F(TextChoice, NothingEnabledGivesTheErrorText)
{
    Load(File(QStringLiteral(R"(<CAT id="9"><OBJ id="1" text="rare" usage_chance_for_game="50"/></CAT>)")),
         false);
    g_Random.ScriptReals({1.0});
    m_Engine.ResetForGame();
    EXPECT_EQ(Ask(9, 1), QStringList({kNotFound.arg(9)}));
}

TEST_F(TextChoice, ExclusionsHoldBothWays)
{
    Load(File(QStringLiteral(R"(<CAT id="4"><OBJ id="1" text="A"/><OBJ id="2" text="B"/>
        <OBJ id="3" text="C"><MUTEX1 dont_use_id="1"/></OBJ><OBJ id="4" text="D"/></CAT>
        <CAT id="5"><OBJ id="5" text="E"><MUTEX2 dont_use_id="2"/></OBJ><OBJ id="6" text="F"/></CAT>)")));
    // A is chosen; C names A and is out for this game.
    EXPECT_EQ(Ask(4, 1), QStringList({"A"}));
    EXPECT_FALSE(m_Engine.Categories()[0]->m_lObjects[2]->m_bEnabledThisGame);
    EXPECT_EQ(Ask(4, 4), QStringList({"B", "D", "A", "B"}));
    // E fails its own test once B, which it names, has been used.
    EXPECT_EQ(Ask(5, 2), QStringList({"F", "F"}));
}

TEST_F(TextChoice, ChosenObjectSwitchesOffWhatItNames)
{
    Load(File(QStringLiteral(R"(<CAT id="4"><OBJ id="1" text="A"><MUTEX1 dont_use_id="0"/></OBJ></CAT>
        <CAT id="5"><OBJ id="2" text="B"><MUTEX1 dont_use_id="1"/></OBJ><OBJ id="3" text="C"/></CAT>)")));
    EXPECT_EQ(m_Engine.GetText(5), QStringLiteral("B"));
    // B names A of another category: A is off for the rest of the game.
    EXPECT_EQ(m_Engine.GetText(4), kNotFound.arg(4));
    m_Engine.ResetForGame();
    EXPECT_EQ(m_Engine.GetText(4), QStringLiteral("A"));
}

TEST_F(TextChoice, UnknownCategoryAndFirstOfTwoEqualIds)
{
    Load(File(Category(4, {QStringLiteral("first")}) + Category(4, {QStringLiteral("second")})));
    EXPECT_EQ(m_Engine.GetText(4), QStringLiteral("first"));
    EXPECT_EQ(m_Engine.GetText(77), QStringLiteral("#Error: category not found"));
}

TEST_F(TextChoice, ResultRingKeepsTenTexts)
{
    Load(File(Category(4, {QStringLiteral("A"), QStringLiteral("B")})));
    const QString& first = m_Engine.GetText(4);
    const QString& second = m_Engine.GetText(4);
    EXPECT_EQ(first, QStringLiteral("A"));
    EXPECT_EQ(second, QStringLiteral("B"));
    for (int i = 0; i < 8; ++i)
        m_Engine.GetText(4);
    const QString& eleventh = m_Engine.GetText(4);
    EXPECT_EQ(&eleventh, &first);
}

struct LiveCase
{
    const char* label;
    int code;
    int zone, previous;
    bool bothReplaced, afterFreeze;
    bool holds;
};

void PrintTo(const LiveCase& c, std::ostream* os)
{
    *os << c.label << " (condition " << c.code << ", zone " << c.zone << " after " << c.previous << ')';
}

class LiveConditionTest : public TextEngineTest, public ::testing::WithParamInterface<LiveCase>
{
};

using TextChoiceLiveCondition = LiveConditionTest;

TEST_P(TextChoiceLiveCondition, ReadsTheLiveGame)
{
    const LiveCase& c = GetParam();
    Load(File(QStringLiteral(R"(<CAT id="4"><OBJ id="1" text="yes"><COND id="%1" value="0"/></OBJ></CAT>)")
                  .arg(c.code)));
    m_LiveGame.iZone = c.zone;
    m_LiveGame.iPreviousZone = c.previous;
    m_LiveGame.bBothReplaced = c.bothReplaced;
    m_LiveGame.bAfterFreeze = c.afterFreeze;
    m_Engine.SetLiveGame(&m_LiveGame);
    EXPECT_EQ(m_Engine.GetText(4) == QStringLiteral("yes"), c.holds);
    // Outside a live game these conditions never hold.
    m_Engine.SetLiveGame(nullptr);
    m_Engine.ResetForGame();
    EXPECT_NE(m_Engine.GetText(4), QStringLiteral("yes"));
}

INSTANTIATE_TEST_SUITE_P(Choice, TextChoiceLiveCondition,
                         ::testing::Values(LiveCase{"BothCentresReplaced", 47, 2, 2, true, false, true},
                                           LiveCase{"OneCentreReplaced", 47, 2, 2, false, false, false},
                                           LiveCase{"IntoLaneTwo", 49, 24, 23, false, false, true},
                                           LiveCase{"StaysInLaneTwo", 49, 24, 21, false, false, false},
                                           LiveCase{"IntoLaneZero", 50, 1, 3, false, false, true},
                                           LiveCase{"IntoLaneOne", 51, 5, 4, false, false, true},
                                           LiveCase{"StaysInLaneOne", 51, 5, 8, false, false, false},
                                           // A game's first step has no previous zone (0), which
                                           // lies in the middle lane like 25, its mirror image.
                                           LiveCase{"FirstStepAtCentre", 51, 11, 0, false, false, false},
                                           LiveCase{"FirstStepMirrored", 50, 25, 0, false, false, false},
                                           LiveCase{"FirstStepNowhere", 49, 0, 0, false, false, false},
                                           LiveCase{"BackFromMirrored", 49, 0, 25, false, false, false},
                                           LiveCase{"FirstStepIntoLaneTwo", 49, 3, 0, false, false, true},
                                           LiveCase{"FirstStepIntoLaneZero", 50, 22, 0, false, false, true},
                                           LiveCase{"AfterFreeze", 52, 2, 2, false, true, true},
                                           LiveCase{"NoFreeze", 52, 2, 2, false, false, false}),
                         [](const auto& info) { return std::string(info.param.label); });
} // namespace

TEST(TextChoiceZones, ZoneCodesByLane)
{
    struct Case
    {
        int zone;
        int lane;
    };
    const Case cases[] = {{0, 1},  {1, 0},  {2, 1},  {3, 2},  {4, 0},  {11, 1}, {12, 2}, {13, 0},
                          {21, 2}, {22, 0}, {23, 1}, {24, 2}, {25, 1}, {26, 1}, {-1, 1}, {-3, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ZoneLane(c.zone), c.lane) << "zone " << c.zone;
}
