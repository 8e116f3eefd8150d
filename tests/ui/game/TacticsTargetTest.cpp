/*
 * Checks how changing one line's ice time on a tactics screen spreads over the other lines of its
 * group. One table of cases runs twice, against the club's own tactics and against the away side's
 * copy in a game in play. A case writes its starting minutes through a TacticsTarget, opens the
 * matching page, picks the line, sets the box and reads the group back through the same target.
 * Snapshots show that the other place stays untouched.
 */
#include "ui/game/TacticsTarget.h"
#include "support/WindowView.h"

#include "ui/game/GameTacticsScreen.h"
#include "ui/game/TacticsScreen.h"
#include "ui/game/TacticsTestSupport.h"

#include <QSpinBox>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{
using G = CGameInPlay;

// --- Ice time: the same rules for the club and for its copy in a game ---

enum class Where
{
    Club,
    AwayCopy
};
struct IcetimeCase
{
    const char* name;
    int line;
    bool defence;
    uint16_t periodLength;
    std::vector<uint16_t> start;
    int value;
    std::vector<uint16_t> expected;
};
struct IcetimeParam
{
    Where where;
    IcetimeCase c;
};
void PrintTo(const IcetimeParam& p, std::ostream* os)
{
    *os << (p.where == Where::Club ? "Club" : "AwayCopy") << p.c.name;
}

const IcetimeCase kIcetimes[] = {
    {"Line1To30", 0, false, 20, {22, 19, 14, 5}, 30, {30, 11, 14, 5}},
    {"Line1To50", 0, false, 20, {22, 19, 14, 5}, 50, {50, 0, 5, 5}},
    {"Line1To60", 0, false, 20, {22, 19, 14, 5}, 60, {60, 0, 0, 0}},
    {"Line4To0GivesToLine1", 3, false, 20, {22, 19, 14, 5}, 0, {27, 19, 14, 0}},
    {"Line2To25", 1, false, 20, {22, 19, 14, 5}, 25, {22, 25, 8, 5}},
    {"UnevenGroupEvensOut", 2, false, 20, {20, 20, 10, 5}, 12, {20, 20, 12, 8}},
    {"BackFromSixty", 0, false, 20, {60, 0, 0, 0}, 30, {30, 30, 0, 0}},
    {"DefencePairKeepsItsTotal", 0, true, 20, {25, 19, 16, 0}, 30, {30, 14, 16, 0}},
    {"PenaltyKillUnit1To70", 8, false, 20, {45, 35, 20}, 70, {70, 10, 20}},
    {"PenaltyKillUnit1To90", 8, false, 20, {45, 35, 20}, 90, {90, 0, 10}},
    {"PenaltyKillUnit3To0", 10, false, 20, {45, 35, 20}, 0, {65, 35, 0}},
    {"PowerPlayUnit2To40", 5, false, 20, {75, 25}, 40, {60, 40}},
    {"ThreeOnFiveDefenceTo100", 11, true, 20, {75, 25}, 100, {100, 0}},
    {"FourOnFourUnit2To30", 14, false, 20, {75, 25}, 30, {70, 30}},
    {"FifteenMinutePeriodsCapTheBox", 0, false, 15, {15, 15, 10, 5}, 60, {45, 0, 0, 0}},
    {"FifteenMinutePeriodsKeep45", 1, false, 15, {15, 15, 10, 5}, 20, {15, 20, 5, 5}},
};

std::vector<IcetimeParam> AllIcetimeParams()
{
    std::vector<IcetimeParam> all;
    for (Where where : {Where::Club, Where::AwayCopy})
        for (const IcetimeCase& c : kIcetimes)
            all.push_back({where, c});
    return all;
}

class TacticsTargetIcetime : public TacticsScreenTestBase, public ::testing::WithParamInterface<IcetimeParam>
{
protected:
    void TearDown() override
    {
        // The page goes first, while the game and the view it was opened on still exist.
        m_pPage.reset();
        TacticsScreenTestBase::TearDown();
    }
    std::unique_ptr<TacticsPage> m_pPage;
};

TEST_P(TacticsTargetIcetime, KeepsTheGroupsTotal)
{
    const IcetimeParam& p = GetParam();
    const IcetimeCase& c = p.c;
    m_pRules->SetPeriodLength(c.periodLength);
    ClubTacticsTarget club(*m_pAway);
    GameTacticsTarget copy(Play(), G::Away);
    // The two targets are unrelated types to the conditional operator, so one side is cast to the
    // shared base.
    TacticsTarget& target = p.where == Where::Club ? static_cast<TacticsTarget&>(club) : copy;
    const auto group = TacticsTarget::GetIcetimeGroup(c.line, c.defence, 3 * c.periodLength);
    ASSERT_TRUE(group);
    for (size_t i = 0; i < c.start.size(); ++i)
        target.SetSetting(group->first + static_cast<int>(i), c.start[i]);
    // Taken after the starting values are written, so a later difference can come only from the
    // page's edit.
    const TacticBlock clubBefore = m_pAway->m_Tactics;
    const auto home = Play().icetimeTargets[G::Home];
    const auto away = Play().icetimeTargets[G::Away];

    if (p.where == Where::Club)
        m_pPage = std::make_unique<TacticsScreen>(nullptr, ClubInView());
    else
        m_pPage = std::make_unique<GameTacticsScreen>(nullptr);
    ChooseLine(m_pPage.get(), c.line);
    EXPECT_EQ(m_pPage->RegulationTotal(), 3 * c.periodLength);
    m_pPage->IcetimeBox(c.defence)->setValue(c.value);

    for (size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(target.Setting(group->first + static_cast<int>(i)), c.expected[i]) << i;
    // The other place keeps what it had.
    if (p.where == Where::Club)
    {
        EXPECT_EQ(Play().icetimeTargets[G::Away], away);
    }
    else
    {
        EXPECT_TRUE(m_pAway->m_Tactics == clubBefore);
    }
    EXPECT_EQ(Play().icetimeTargets[G::Home], home);
}

INSTANTIATE_TEST_SUITE_P(Groups, TacticsTargetIcetime, ::testing::ValuesIn(AllIcetimeParams()),
                         [](const ::testing::TestParamInfo<IcetimeParam>& info)
                         {
                             // The place is part of the name because both runs use the same case
                             // names and test names must be unique.
                             return std::string(info.param.where == Where::Club ? "Club" : "AwayCopy") +
                                    info.param.c.name;
                         });

TEST_F_IN(TacticsTarget, TacticsScreenTestBase, TheFourOnFourDefenceBoxEditsNothing)
{
    GameTacticsScreen page(nullptr);
    ChooseLine(&page, 13);
    EXPECT_FALSE(page.IcetimeBox(true)->isEnabled());
    const auto before = Play().icetimeTargets[G::Away];
    // A disabled spin box still takes a value set from code, so this reaches the page's handler
    // and not just the greyed-out box.
    page.IcetimeBox(true)->setValue(10);
    EXPECT_EQ(Play().icetimeTargets[G::Away], before);
}
} // namespace
