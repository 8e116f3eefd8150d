/*
 * Checks which career totals count as close to a milestone, and the exact wording and order of the
 * sentences built from them. A table of cases asks NextMilestone about bare numbers. The sentence
 * tests instead build a league, a club and players in a TestWorld, write season lines into the
 * players and compare the returned text. Names and numbers in the expected strings come from that
 * setup, so the two must change together.
 */
#include "core/text/GameFacts.h"

#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <ostream>

namespace
{
using K = GameFacts::MilestoneKind;

struct MilestoneCase
{
    const char* name;
    K kind;
    int value;
    int target; // 0: no milestone within reach
};
// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const MilestoneCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameFactsMilestone : public ::testing::TestWithParam<MilestoneCase>
{
};

TEST_P(GameFactsMilestone, NextRoundNumberWithinReach)
{
    EXPECT_EQ(GameFacts::NextMilestone(GetParam().kind, GetParam().value), GetParam().target);
}

// The cases pin both edges of each reach. Goals count from 5 away (95 gives 100, 94 gives 0), wins
// from 1 away (99, not 98), and saves at 35 away but not at 41. A target already met is not
// repeated: 100 goals gives 0. Low round numbers are left out, so 46 goals gives 0 although 50 is
// only 4 away.
const MilestoneCase kMilestones[] = {
    {"Goals95Reach100", K::Goals, 95, 100},       {"Goals145Reach150", K::Goals, 145, 150},
    {"Goals100None", K::Goals, 100, 0},           {"Goals46NotAbove75", K::Goals, 46, 0},
    {"Goals94TooFar", K::Goals, 94, 0},           {"Points99Reach100", K::Points, 99, 100},
    {"Shutouts74Reach75", K::Shutouts, 74, 75},   {"Shutouts49Reach50", K::Shutouts, 49, 50},
    {"Shutouts24NotAbove25", K::Shutouts, 24, 0}, {"Saves2965Reach3000", K::Saves, 2965, 3000},
    {"Saves1990NotAbove2000", K::Saves, 1990, 0}, {"Saves2959TooFar", K::Saves, 2959, 0},
    {"Wins99Reach100", K::Wins, 99, 100},         {"Wins98None", K::Wins, 98, 0},
};
// GoogleTest needs these names to be unique and made of letters, digits or underscores, which
// limits what a new case may be called.
INSTANTIATE_TEST_SUITE_P(Cases, GameFactsMilestone, ::testing::ValuesIn(kMilestones),
                         [](const auto& info) { return std::string(info.param.name); });

class GameFactsSentences : public ::testing::Test
{
protected:
    CPlayer* Player(const QString& first, const QString& last, int position = CPlayer::PosCentre)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_iPosition = position;
        p->SetTeamId(m_pTeam->m_iId);
        m_World.SetName(p, first, last);
        return p;
    }
    // Appends one season line in the test's league. Points have no argument of their own; they
    // follow from goals plus assists.
    void Career(CPlayer* p, int games, int goals, int assists)
    {
        CSkaterSeasonLine& l = p->m_lSkaterSeasonLines.emplace_back();
        l.m_iSeason = 2013;
        l.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
        l.m_iKind = 1;
        l.m_iGamesPlayed = static_cast<uint16_t>(games);
        l.m_iGoals = static_cast<uint16_t>(goals);
        l.m_iAssists = static_cast<uint16_t>(assists);
    }

    // Members initialise in declaration order: the league needs the world, and the team's lambda
    // needs both, so these three must stay in this order.
    TestWorld m_World;
    CLeague* m_pLeague = m_World.AddLeague();
    CTeam* m_pTeam = [this]
    {
        CTeam* t = m_World.AddTeam(m_pLeague);
        t->SetAbbreviation(QStringLiteral("WOL"));
        return t;
    }();
};

TEST_F(GameFactsSentences, DebutSentencesJoinTheNames)
{
    const CPlayer* a = Player(QStringLiteral("Anton"), QStringLiteral("Berg"));
    const CPlayer* b = Player(QStringLiteral("Carl"), QStringLiteral("Dahl"));
    const CPlayer* c = Player(QStringLiteral("Emil"), QStringLiteral("Falk"));
    // An empty list must give an empty text, not a sentence without names.
    EXPECT_EQ(GameFacts::DebutSentence({}), QString());
    EXPECT_EQ(GameFacts::DebutSentence({a}), QStringLiteral("A. Berg (WOL) makes his league debut today."));
    EXPECT_EQ(GameFacts::DebutSentence({a, b}),
              QStringLiteral("A. Berg (WOL) and C. Dahl (WOL) are making their league debuts today."));
    EXPECT_EQ(GameFacts::DebutSentence({a, b, c}),
              QStringLiteral(
                  "A. Berg (WOL), C. Dahl (WOL) and E. Falk (WOL) are making their league debuts today."));
}

TEST_F(GameFactsSentences, FactsTellDebutsThenMilestonesByKind)
{
    CPlayer* veteran = Player(QStringLiteral("Gustav"), QStringLiteral("Holm"));
    Career(veteran, 400, 95, 54); // 95 goals, 149 points
    CPlayer* rookie = Player(QStringLiteral("Ivar"), QStringLiteral("Jonsson"));
    // One game played still counts as a debut, so a zero here is not required for the sentence.
    Career(rookie, 1, 0, 0);
    CPlayer* goalie = Player(QStringLiteral("Kalle"), QStringLiteral("Lind"), CPlayer::PosGoalie);
    CGoalieSeasonLine& g = goalie->m_lGoalieSeasonLines.emplace_back();
    g.m_iSeason = 2013;
    g.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
    g.m_iKind = 1;
    g.m_iGamesPlayed = 300;
    g.m_iShutouts = 74;
    g.m_iShotsAgainst = 3200;
    g.m_iGoalsAgainst = 235; // 2,965 saves

    // The veteran is passed first, yet the rookie's debut is expected to lead. Debuts shorten the
    // first name to an initial, while milestones spell it out.
    const QStringList facts = GameFacts::Collect({veteran, rookie, goalie}, m_pLeague->m_iId);
    EXPECT_EQ(facts, (QStringList{
                         QStringLiteral("I. Jonsson (WOL) makes his league debut today."),
                         QStringLiteral("Gustav Holm (WOL) could reach 100 goals (currently 95)."),
                         QStringLiteral("Gustav Holm (WOL) could reach 150 points (currently 149)."),
                         QStringLiteral("Kalle Lind (WOL) could reach 75 shutouts (currently 74)."),
                         QStringLiteral("Kalle Lind (WOL) could reach 3000 saves (currently 2965)."),
                     }));
}

TEST_F(GameFactsSentences, OtherLeaguesCareerDoesNotCount)
{
    CPlayer* p = Player(QStringLiteral("Mats"), QStringLiteral("Nord"));
    Career(p, 400, 95, 0);
    // In his own league 95 goals would be within reach of 100. The id one higher matches no season
    // line, so an empty list shows that the total is counted per league.
    EXPECT_TRUE(GameFacts::MilestoneSentences({p}, m_pLeague->m_iId + 1).isEmpty());
}
} // namespace
