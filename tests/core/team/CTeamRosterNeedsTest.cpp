#include "support/ScriptedDraws.h"
#include "tests/core/team/RosterTestSupport.h"

#include <array>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace
{
using F = RosterWorld;
using Needs = std::vector<std::pair<int, int>>;

Needs NeedsOf(const CTeam* team)
{
    Needs needs;
    for (int i = 0; i < team->GetNeedCount(); ++i)
        needs.emplace_back(team->GetNeedValue(i, 0), team->GetNeedValue(i, 1));
    return needs;
}

// Players of the club at the positions, one each, with the overall rating.
void AddAt(F& f, std::initializer_list<int> positions, int overall = 50)
{
    for (const int position : positions)
        f.Add(f.m_pClub, f.m_pClub, position, overall / 10.0)->m_iOverall = static_cast<uint16_t>(overall);
}

void AddMany(F& f, int position, int n, int overall = 50)
{
    for (int i = 0; i < n; ++i)
        AddAt(f, {position}, overall);
}

// Goalies, left and right defencemen, left wings, centres and right wings.
void AddRoster(F& f, std::array<int, 6> counts, int overall = 50)
{
    for (int position = 0; position < 6; ++position)
        AddMany(f, position, counts[position], overall);
}

// The club names a parent club: it is itself a farm club.
void MakeFarmClub(F& f)
{
    CTeam* parent = f.m_World.AddTeam(f.m_pLeague);
    f.m_pClub->m_aiAffiliates[0] = parent->m_iId;
}

struct NeedsCase
{
    const char* name;
    std::function<void(F&)> build;
    Needs expected;
    std::vector<double> draws;
};

void PrintTo(const NeedsCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamRosterNeedsTable : public RosterWorld, public ::testing::WithParamInterface<NeedsCase>
{
};

const NeedsCase kNeedsCases[] = {
    {"NoGoalieGivesAQualityAndADepthNeed",
     [](F& f)
     {
         MakeFarmClub(f);
         AddRoster(f, {0, 4, 3, 5, 4, 4});
     },
     {{0, 2}, {0, 0}},
     {}},
    {"AStrongGoalieLeavesADepthNeed",
     [](F& f)
     {
         MakeFarmClub(f);
         f.m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaGoalie, CLeague::LevelGood)] = 60;
         AddAt(f, {CPlayer::PosGoalie}, 70);
         AddRoster(f, {0, 4, 3, 5, 4, 4});
     },
     {{0, 0}},
     {}},
    {"DefenceNeedsAlternateTheSides",
     [](F& f)
     {
         MakeFarmClub(f);
         f.m_pLeague->m_aiMinRoster[1] = 8;
         AddRoster(f, {2, 3, 3, 5, 4, 4});
     },
     {{2, 0}, {1, 0}},
     {}},
    {"EqualForwardCountsDrawTheWing",
     [](F& f)
     {
         MakeFarmClub(f);
         AddRoster(f, {2, 4, 3, 4, 4, 4});
     },
     {{5, 0}},
     {0.5}},
    {"EqualForwardCountsDrawTheCentre",
     [](F& f)
     {
         MakeFarmClub(f);
         AddRoster(f, {2, 4, 3, 4, 4, 4});
     },
     {{4, 0}},
     {0.67}},
    {"AParentClubWantsQualitySkaters",
     [](F& f)
     {
         f.AddFarm();
         AddRoster(f, {2, 3, 3, 5, 4, 4});
         // The farm club is complete.
         for (int i = 0; i < 2; ++i)
             f.Add(f.m_pFarm, f.m_pFarm, CPlayer::PosGoalie, 4.0);
         for (int i = 0; i < 7; ++i)
             f.Add(f.m_pFarm, f.m_pFarm, i % 2 ? CPlayer::PosRightDefence : CPlayer::PosLeftDefence, 4.0);
         for (int i = 0; i < 13; ++i)
             f.Add(f.m_pFarm, f.m_pFarm, CPlayer::PosLeftWing + i % 3, 4.0);
     },
     {{2, 2}},
     {}},
    {"TheFarmClubsShortagesAreTheParentsDepth",
     [](F& f)
     {
         f.AddFarm();
         AddRoster(f, {2, 4, 3, 5, 4, 4});
         // The farm club has no goalie, six defencemen and twelve forwards.
         for (int i = 0; i < 6; ++i)
             f.Add(f.m_pFarm, f.m_pFarm, i % 2 ? CPlayer::PosRightDefence : CPlayer::PosLeftDefence, 4.0);
         for (int i = 0; i < 12; ++i)
             f.Add(f.m_pFarm, f.m_pFarm, CPlayer::PosLeftWing + i % 3, 4.0);
     },
     {{0, 0}, {0, 0}, {2, 0}, {5, 0}},
     {0.5}},
    {"DepthTargetsWithoutAFarmClub",
     [](F& f) {
         AddRoster(f, {2, 4, 3, 5, 4, 4});
     },
     {{2, 1}, {5, 0}, {4, 0}},
     {}},
    {"AFirstGoalieBelowTheLeaguesAverageBecomesAQualityNeed",
     [](F& f)
     {
         for (const CLeague::Area area : {CLeague::AreaGoalie, CLeague::AreaPhysical, CLeague::AreaMental})
             f.m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(area, CLeague::LevelAverage)] = 60;
         AddAt(f, {CPlayer::PosGoalie}, 40);
         AddAt(f, {CPlayer::PosGoalie}, 58);
         AddRoster(f, {0, 4, 3, 5, 4, 4});
     },
     {{0, 2}, {2, 0}, {5, 0}, {4, 0}},
     {}},
    {"WeakSkatersBecomeQualityNeeds",
     [](F& f)
     {
         f.m_pLeague->m_aiValueLevels[CLeague::LevelAverage] = 55;
         AddAt(f, {CPlayer::PosLeftDefence}, 50);
         AddAt(f, {CPlayer::PosRightDefence}, 52);
         AddRoster(f, {2, 3, 3, 5, 5, 5}, 60);
     },
     {{1, 2}, {2, 2}},
     {}},
};

TEST_P(CTeamRosterNeedsTable, BuildsTheNeeds)
{
    const NeedsCase& c = GetParam();
    c.build(*this);
    g_Random.ScriptReals(c.draws);
    m_pClub->KiBuildRosterNeeds();
    EXPECT_EQ(NeedsOf(m_pClub), c.expected);
    EXPECT_EQ(m_pClub->m_iRosterNeedCount, c.expected.size());
    EXPECT_EQ(g_Random.ScriptedLeft(), 0) << "every scripted draw is used";
}

INSTANTIATE_TEST_SUITE_P(CTeamRosterNeeds, CTeamRosterNeedsTable, ::testing::ValuesIn(kNeedsCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CTeamRosterNeeds : public RosterWorld
{
};

// A league without a cap still promotes a better organisation player from
// the reserve list: the club's money for the season is the limit.
TEST_F(CTeamRosterNeeds, WithoutACapTheMoneyDecidesPromotions)
{
    m_pClub->m_iBudget = 50000000;
    AddRoster(*this, {2, 4, 3, 5, 4, 4});
    CPlayer* reserve = Add(m_pClub, m_pClub, CPlayer::PosCentre, 7.0, 600000, 3);
    m_pClub->KiPromotePlayers(99);
    EXPECT_EQ(reserve->GetRosterStatus(), 0);
    EXPECT_EQ(Moves(QStringLiteral("Player Promoted")), QList<int>{reserve->m_iId});

    // Without money nobody moves up.
    CPlayer* second = Add(m_pClub, m_pClub, CPlayer::PosLeftWing, 7.0, 600000, 3);
    m_pClub->m_iBudget = 0;
    m_pClub->KiPromotePlayers(99);
    EXPECT_EQ(second->GetRosterStatus(), 3);
    ExpectConsistentWorld();
}

TEST_F(CTeamRosterNeeds, PromotesOnlyPlayersBetterThanTheWeakestAtTheirPosition)
{
    m_pRules->m_iSalaryCap = 80000000;
    AddAt(*this, {CPlayer::PosCentre}, 60);
    AddAt(*this, {CPlayer::PosLeftWing}, 40);
    CPlayer* worse = Add(m_pClub, m_pClub, CPlayer::PosCentre, 5.0, 600000, 3);
    worse->m_iOverall = 60; // not above the weakest centre
    CPlayer* better = Add(m_pClub, m_pClub, CPlayer::PosLeftWing, 5.0, 600000, 3);
    better->m_iOverall = 41;
    m_pClub->KiPromotePlayers(99);
    EXPECT_EQ(worse->GetRosterStatus(), 3);
    EXPECT_EQ(better->GetRosterStatus(), 0);
}

// A farm club looking for players in a summer whose free agents include men
// good enough for its parent's league: it signs those below that league's
// average level for itself and leaves the others to the parent league's
// clubs, which would otherwise find their league's depth gone to the farm.
TEST_F(CTeamRosterNeeds, AFarmClubLeavesPlayersOfItsParentsLevelToThatLeague)
{
    AddFarm();
    m_pLeague->m_dLeagueValue = 1.0;
    m_pFarmLeague->m_dLeagueValue = 0.5;
    m_pFarmLeague->m_aiContractBasis[0] = 1000000;
    m_pFarm->m_iBudget = 20000000;
    for (int area = 0; area < CLeague::AreaCount; ++area)
        m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::Area(area), CLeague::LevelAverage)] = 62;
    CPlayer* major = Add(nullptr, nullptr, CPlayer::PosLeftWing, 6.5);
    CPlayer* farmer = Add(nullptr, nullptr, CPlayer::PosLeftWing, 6.0);
    CPlayer* goalie = Add(nullptr, nullptr, CPlayer::PosGoalie, 6.3);
    CPlayer::RebuildTeamIndexes();
    m_pFarm->KiBuildRosterNeeds();
    const QList<CPlayer*>& shortlist = m_pFarm->m_lKiRosterNeedPlayers;
    EXPECT_TRUE(shortlist.contains(farmer)) << "below the parent league's average: the farm club's man";
    EXPECT_FALSE(shortlist.contains(major)) << "at the parent league's level: left to its clubs";
    EXPECT_FALSE(shortlist.contains(goalie)) << "the goalies alike";

    // A club whose parent plays in a league no higher than its own signs
    // whom it likes.
    m_pLeague->m_dLeagueValue = 0.5;
    m_pFarm->KiBuildRosterNeeds();
    EXPECT_TRUE(shortlist.contains(major));
    EXPECT_TRUE(shortlist.contains(goalie));
}

// A club whose first goalie has fallen below its league looks at the free
// goalies better than him, though none is good enough for the shortlist of
// the men it would sign whatever its needs; the weaker ones it passes over.
TEST_F(CTeamRosterNeeds, AClubWeakInNetLooksAtTheBetterFreeGoalies)
{
    m_pClub->m_iBudget = 20000000;
    m_pLeague->m_aiContractBasis[0] = 1000000;
    for (const CLeague::Area area : {CLeague::AreaGoalie, CLeague::AreaPhysical, CLeague::AreaMental})
        m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(area, CLeague::LevelAverage)] = 45;
    AddRoster(*this, {2, 4, 4, 5, 5, 5}, 40);
    CPlayer* better = Add(nullptr, nullptr, CPlayer::PosGoalie, 4.4);
    CPlayer* weaker = Add(nullptr, nullptr, CPlayer::PosGoalie, 3.5);
    CPlayer::RebuildTeamIndexes();
    m_pClub->KiBuildRosterNeeds();
    EXPECT_GE(m_pClub->FindNeed(CPlayer::PosGoalie, 2), 0);
    const QList<CPlayer*>& shortlist = m_pClub->m_lKiRosterNeedPlayers;
    EXPECT_TRUE(shortlist.contains(better)) << "better than his first goalie";
    EXPECT_FALSE(shortlist.contains(weaker));

    // With a first goalie at the league's level he looks no further.
    for (CPlayer* p : m_pClub->m_lGoalieRoster)
        p->m_iOverall = 45;
    m_pClub->KiBuildRosterNeeds();
    EXPECT_LT(m_pClub->FindNeed(CPlayer::PosGoalie, 2), 0);
    EXPECT_FALSE(shortlist.contains(better));
}

// A club whose weakest wing plays below the league's average looks at the
// free wings better than him, below the shortlist's floor as they are; not
// at weaker ones, nor at men of another forward position.
TEST_F(CTeamRosterNeeds, AWeakSpotLooksAtTheFreeAgentsBetterThanItsMan)
{
    m_pClub->m_iBudget = 20000000;
    m_pLeague->m_aiContractBasis[0] = 1000000;
    m_pLeague->m_aiValueLevels[CLeague::LevelAverage] = 40;
    AddRoster(*this, {2, 4, 4, 4, 5, 5}, 50);
    AddAt(*this, {CPlayer::PosLeftWing}, 30);
    CPlayer* better = Add(nullptr, nullptr, CPlayer::PosLeftWing, 3.5);
    CPlayer* weaker = Add(nullptr, nullptr, CPlayer::PosLeftWing, 2.5);
    CPlayer* centre = Add(nullptr, nullptr, CPlayer::PosCentre, 3.8);
    CPlayer::RebuildTeamIndexes();
    g_Random.InitGenrand(2014); // the depth needs' positions may be drawn
    m_pClub->KiBuildRosterNeeds();
    ASSERT_GE(m_pClub->FindNeed(CPlayer::PosLeftWing, 2), 0);
    const QList<CPlayer*>& shortlist = m_pClub->m_lKiRosterNeedPlayers;
    EXPECT_TRUE(shortlist.contains(better)) << "better than the club's weakest wing";
    EXPECT_FALSE(shortlist.contains(weaker));
    EXPECT_FALSE(shortlist.contains(centre)) << "no weak spot at centre";
}

// Counts of G, LD, RD, LW, C, RW and the marks they give before quality.
struct MarksCase
{
    const char* name;
    std::array<int, 6> counts;
    std::array<int, 6> overall; // of every player of the group
    std::array<uint16_t, 6> marks;
};

void PrintTo(const MarksCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamRosterNeedsMarks : public RosterWorld, public ::testing::WithParamInterface<MarksCase>
{
};

const MarksCase kMarksCases[] = {
    {"GroupSizes", {2, 3, 5, 4, 4, 2}, {50, 50, 50, 50, 50, 50}, {1, 1, 0, 1, 1, 0}},
    {"SixLeftDefencemenStayNormal", {2, 6, 3, 3, 6, 3}, {50, 50, 50, 50, 50, 50}, {1, 1, 1, 1, 0, 1}},
    {"StrongAndWeakGroups", {2, 3, 3, 3, 3, 3}, {70, 50, 50, 50, 50, 40}, {2, 1, 1, 1, 1, 0}},
    // A small group that is also weak stays weak: the mark does not wrap.
    {"SmallWeakGroupStaysWeak", {2, 3, 3, 3, 3, 2}, {50, 50, 50, 50, 50, 45}, {1, 1, 1, 1, 1, 0}},
    {"AnEmptyGroupSkipsTheQualityStep", {0, 3, 3, 3, 3, 3}, {0, 90, 50, 50, 50, 50}, {0, 1, 1, 1, 1, 1}},
};

TEST_P(CTeamRosterNeedsMarks, MarksTheGroups)
{
    const MarksCase& c = GetParam();
    for (int position = 0; position < 6; ++position)
        AddMany(*this, position, c.counts[position], c.overall[position]);
    m_pClub->UpdateRosterCounts(false);
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(m_pClub->m_aiPositionNeeds[g], c.marks[g]) << "group " << g;
    EXPECT_EQ(m_pClub->IsStrongAt(0), c.marks[0] == 2);
}

INSTANTIATE_TEST_SUITE_P(CTeamRosterNeeds, CTeamRosterNeedsMarks, ::testing::ValuesIn(kMarksCases),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

// The needs and the shortlist are made anew at every build. A summer with a
// long list of free agents must not leave its room to every build after it:
// over a long career each club would hold the room of its longest list ever.
TEST_F(CTeamRosterNeeds, ABuildHoldsNoRoomFromALongerListBefore)
{
    m_pClub->m_iBudget = 20000000;
    m_pLeague->m_aiContractBasis[0] = 1000000;
    m_pLeague->m_aiValueLevels[CLeague::LevelAverage] = 40;
    std::vector<CPlayer*> agents;
    for (int i = 0; i < 60; ++i)
        agents.push_back(Add(nullptr, nullptr, i % 6, 5.0 + i % 7 * 0.1));
    CPlayer::RebuildTeamIndexes();
    g_Random.InitGenrand(2014);
    m_pClub->KiBuildRosterNeeds();
    const qsizetype longList = m_pClub->m_lKiRosterNeedPlayers.size();
    const qsizetype manyNeeds = m_pClub->m_lRosterNeeds.size();
    ASSERT_GE(longList, 30) << "an empty roster looks at most of the free agents";

    // The free agents sign with another club, and the club fills its roster.
    CTeam* other = m_World.AddTeam(m_pLeague);
    for (CPlayer* p : agents)
        p->SetTeamId(other->m_iId), p->SetFranchiseTeamId(other->m_iId);
    AddRoster(*this, {2, 4, 4, 4, 4, 4}, 50);
    Add(nullptr, nullptr, CPlayer::PosLeftWing, 5.5);
    CPlayer::RebuildTeamIndexes();
    m_pClub->KiBuildRosterNeeds();
    const QList<CPlayer*>& shortlist = m_pClub->m_lKiRosterNeedPlayers;
    EXPECT_LT(shortlist.size(), longList);
    EXPECT_LE(shortlist.capacity(), 2 * shortlist.size() + 8)
        << "the list of " << longList << " left its room";
    EXPECT_LT(m_pClub->m_lRosterNeeds.size(), manyNeeds);
    EXPECT_LE(m_pClub->m_lRosterNeeds.capacity(), 2 * m_pClub->m_lRosterNeeds.size() + 8);
}
