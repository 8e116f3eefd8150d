#include "core/text/PbpPhrases.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/PbpTestSupport.h"
#include "core/text/TEXT_CATEGORY.h"
#include "core/text/TextTestSupport.h"

#include <set>

namespace
{
// Every category answers with the teams and players of the request, so a test
// sees which objects went into which slot.
const QString kProbe = QStringLiteral("[%personname l#1]|[%personname l#2]|[%teamname#1]|[%teamname#2]");

// A request slot as "kind:object", so that a failing row prints readably.
QString Describe(int kind, const TextArg& object)
{
    QString name = QStringLiteral("-");
    if (object.Game())
        name = QStringLiteral("game");
    else if (const CPerson* person = object.Person())
        name = person->GetLastName();
    else if (const CTeam* team = object.Team())
        name = team->m_sName;
    return QStringLiteral("%1:%2").arg(kind).arg(name);
}

class PbpPhrasesTest : public PbpGameTest
{
protected:
    void LoadProbe(std::initializer_list<int> categories)
    {
        QString xml;
        for (int id : categories)
            xml += Category(id, {kProbe});
        Load(File(xml));
    }

    const CTeam* TeamOf(const CPlayer* p) const
    {
        return p == m_pHomePlayer ? m_pHome : p == m_pAwayPlayer ? m_pAway : nullptr;
    }
    // The other team of the game; the home team when the player has none.
    const CTeam* OpposingTeamOf(const CPlayer* p) const { return TeamOf(p) == m_pHome ? m_pAway : m_pHome; }

    // The five slots a pattern promises for these objects.
    std::string ExpectedSlots(const std::string& pattern, const PbpArgs& a) const
    {
        auto player = [](const CPlayer* p) { return Describe(TextKind::Player, p); };
        auto team = [](const CTeam* t) { return Describe(TextKind::Team, t); };
        QStringList list = {Describe(TextKind::Game, a.game)};
        if (pattern == "P")
            list << player(a.p1);
        else if (pattern == "PT")
            list << player(a.p1) << team(TeamOf(a.p1));
        else if (pattern == "PTO")
            list << player(a.p1) << team(TeamOf(a.p1)) << team(OpposingTeamOf(a.p1));
        else if (pattern == "PP")
            list << player(a.p1) << player(a.p2);
        else if (pattern == "PPT")
            list << player(a.p1) << player(a.p2) << team(TeamOf(a.p1)) << team(TeamOf(a.p2));
        else if (pattern == "PPT1")
            list << player(a.p1) << player(a.p2) << team(TeamOf(a.p1));
        else if (pattern == "PPTO")
            list << player(a.p1) << player(a.p2) << team(TeamOf(a.p1)) << team(OpposingTeamOf(a.p1));
        else if (pattern == "PPT-swapped")
            list << player(a.p2) << player(a.p1) << team(TeamOf(a.p1)) << team(TeamOf(a.p2));
        else if (pattern == "TT")
            list << team(a.t1) << team(a.t2);
        else if (pattern == "RT")
            list << Describe(TextKind::Person, a.p1) << team(a.t1);
        else if (pattern == "PT*")
            list << player(a.p1) << team(a.t1);
        else if (pattern == "PTT*")
            list << player(a.p1) << team(a.t1) << team(a.t2);
        else if (pattern == "nobody")
            list << player(nullptr) << player(nullptr) << team(nullptr) << team(m_pHome);
        else if (pattern != "G")
            ADD_FAILURE() << "unknown pattern " << pattern;
        while (list.size() < TextEngine::kSlots)
            list << Describe(TextKind::None, {});
        return list.join(QStringLiteral(" | ")).toStdString();
    }
    std::string ActualSlots() const
    {
        QStringList list;
        for (const TextSlot& slot : m_Engine.Slots())
            list << Describe(slot.kind, slot.object);
        return list.join(QStringLiteral(" | ")).toStdString();
    }
};

using PbpPhrases = PbpPhrasesTest;

TEST_F(PbpPhrases, PlayersAndTheirTeamsInSlotOrder)
{
    LoadProbe({250, 255});
    EXPECT_EQ(PbpGiveawayPhrase(&m_Game, m_pAwayPlayer, m_pHomePlayer),
              QStringLiteral("Aho|Holm|Wolves|Ravens"));
    // The opposing team of the away player is the home team, and the other way round.
    EXPECT_EQ(PbpFrozenPuckPhrase(&m_Game, m_pAwayPlayer, m_pHomePlayer),
              QStringLiteral("Aho|Holm|Wolves|Ravens"));
    EXPECT_EQ(PbpFrozenPuckPhrase(&m_Game, m_pHomePlayer, m_pAwayPlayer),
              QStringLiteral("Holm|Aho|Ravens|Wolves"));
}

TEST_F(PbpPhrases, NoPlayerPassesNoTeamAndTheHomeTeamAsOpponent)
{
    LoadProbe({504, 254});
    EXPECT_EQ(PbpPenaltyCallPhrase(&m_Game, nullptr), QStringLiteral(" | | |Ravens"));
    m_pAwayPlayer->m_iTeamId = 99;
    // A missing second person falls back to the first.
    EXPECT_EQ(PbpOffsidePhrase(&m_Game, m_pAwayPlayer), QStringLiteral("Aho|Aho| |Ravens"));
}

TEST_F(PbpPhrases, SwappedPatternNamesTheSecondPlayerFirst)
{
    LoadProbe({300});
    EXPECT_EQ(PbpRequest::PPTSwapped(300, &m_Game, m_pHomePlayer, m_pAwayPlayer),
              QStringLiteral("Aho|Holm|Ravens|Wolves"));
}

TEST_F(PbpPhrases, GoalieGoesInAsAPerson)
{
    Load(File(Category(449, {QStringLiteral("[%personname l] for [%teamname]")})));
    EXPECT_EQ(PbpStartingGoaliePhrase(&m_Game, m_pAwayPlayer, m_pAway), QStringLiteral("Aho for Wolves"));
}

TEST_F(PbpPhrases, FaceoffPhrasesCarryTheirLabel)
{
    Load(File(QStringLiteral(R"(<CAT id="244"><OBJ id="1"/></CAT>)")));
    EXPECT_EQ(PbpFaceoffWonPhrase(&m_Game, m_pHomePlayer, m_pAwayPlayer), QStringLiteral("Faceoff: "));
    EXPECT_EQ(PbpFaceoffRetakenPhrase(&m_Game, m_pHomePlayer, m_pAwayPlayer),
              QStringLiteral("Faceoff: #Error: category not found"));
}

TEST_F(PbpPhrases, WithoutAnEngineTheErrorTextIsTheLine)
{
    g_pTextEngine = nullptr;
    EXPECT_EQ(PbpGameOpeningPhrase(&m_Game), QStringLiteral("#Error: category not found"));
}

TEST_F(PbpPhrases, EveryBuilderOwnsOneCategory)
{
    std::set<int> categories;
    std::set<std::string> names;
    for (const PbpBuilderRow& row : PbpBuilders())
    {
        EXPECT_TRUE(categories.insert(row.category).second) << row.name << " shares " << row.category;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(row.category == 1 || (row.category >= 238 && row.category <= 516)) << row.name;
    }
    EXPECT_EQ(PbpBuilders().size(), 179u);
}

// Each builder asks for its own category, fills the slots of its pattern and puts its
// prefix before the engine's text, for players of either team and for none.
TEST_F(PbpPhrases, EveryBuilderAsksItsCategoryWithItsSlots)
{
    QString xml;
    for (const PbpBuilderRow& row : PbpBuilders())
        xml += Category(row.category, {QStringLiteral("cat %1").arg(row.category)});
    Load(File(xml));

    const std::vector<PbpArgs> argSets = {
        {&m_Game, m_pAwayPlayer, m_pHomePlayer, m_pHome, m_pAway},
        {&m_Game, m_pHomePlayer, m_pAwayPlayer, m_pAway, m_pHome},
        {&m_Game, nullptr, nullptr, m_pHome, nullptr},
    };
    for (const PbpBuilderRow& row : PbpBuilders())
    {
        const bool faceoff = row.category == 244 || row.category == 245;
        const QString expected =
            (faceoff ? QStringLiteral("Faceoff: ") : QString()) + QStringLiteral("cat %1").arg(row.category);
        for (size_t i = 0; i < argSets.size(); ++i)
        {
            SCOPED_TRACE(row.name + " with argument set " + std::to_string(i));
            EXPECT_EQ(row.call(argSets[i]).toStdString(), expected.toStdString());
            EXPECT_EQ(ActualSlots(), ExpectedSlots(row.pattern, argSets[i]));
        }
    }
}
} // namespace
