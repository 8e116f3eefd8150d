// The staff comparators as the staff lists and the staff hiring use them.
#include "core/sortkeys/StaffSortKeys.h"
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sortkeys/SortLists.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "tests/core/sortkeys/SortKeyTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Named, so that its world and cases stand apart from the player sort keys' in a batch.
namespace staff_sort_keys
{
// Two leagues, the second one selected; Sweden and Canada; the regions Europe
// (id 0) and Canada (id 1).
struct World
{
    TestWorld m_World;
    GameDate m_Date{QDate(2013, 11, 20)};
    // Points at the second league added; the career cases count the lines that carry this league's
    // id.
    CLeague* m_pSelected = nullptr;

    World()
    {
        m_World.AddLeague();
        m_pSelected = m_World.AddLeague();
        // Sweden is added before Canada on purpose: index order and name order disagree, so
        // NationsByName, which pits 0 against 1 and expects 1 first, fails if the comparator ranks
        // by index. The two regions below are set up the same way.
        m_World.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
        m_World.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 1000);
        m_World.AddRegion(QStringLiteral("Europe"), true);
        m_World.AddRegion(QStringLiteral("Canada"), true);
    }

    // The careers are counted in the selected league.
    SortContext InView() const
    {
        // Starts from the world's own context and replaces the league alone, so the other settings
        // stay as OfWorld gives them.
        SortContext context = SortContext::OfWorld();
        context.m_pSelectedLeague = m_pSelected;
        return context;
    }
};

using Setup = std::function<void(CPersonnel&, World&)>;

// One row of the table: each setup shapes one of two fresh staff members, then the comparator is
// asked about the pair.
struct Case
{
    const char* name;
    StaffComparator compare;
    Setup a;
    Setup b;
    // Neither means the pair is equivalent, so a sort may leave the two in either order.
    First first;
};

// GoogleTest prints the parameter of a failing case with this operator; without it the struct
// would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

// Leaves the member as the test created and named it, for cases about an absent job or career.
const Setup kNothing = [](CPersonnel&, World&) {};

Setup Role(int role)
{
    return [role](CPersonnel& s, World&) { s.m_iRole = role; };
}

Setup Nation(int nation)
{
    // The index is not checked against the nation list, so a case can pass 9999, which no nation
    // here has, to stand for no nation.
    return [nation](CPersonnel& s, World&) { s.m_iNationId = static_cast<uint16_t>(nation); };
}

Setup Scouting(int abilities, int potential)
{
    return [=](CPersonnel& s, World&)
    {
        s.m_iScoutAbilities = static_cast<uint16_t>(abilities);
        s.m_iScoutPotential = static_cast<uint16_t>(potential);
    };
}

// A league season in the selected league (or in the other one).
Setup Season(int year, int games, bool fired, bool selected = true)
{
    return [=](CPersonnel& s, World& w)
    {
        auto* line = new CStaffSeasonLine();
        line->m_iSeason = static_cast<uint16_t>(year);
        // The league is looked up when the setup runs, because the table of cases is built before
        // any World exists. The 0 stands for the first league added, the one that is not selected.
        line->m_iLeague = static_cast<uint16_t>(selected ? w.m_pSelected->m_iId : 0);
        line->m_iKind = 1;
        line->m_iGames = static_cast<uint16_t>(games);
        line->m_bFlag1 = fired;
        // Lines are kept in the order the setups run, not by year, which lets a case build a
        // career whose seasons are out of order.
        s.m_lSeasonLines.append(line);
    };
}

// Runs two setups on the same member, in the order given. Two Season setups therefore add up to a
// career of two lines, while two setups of the same plain field would leave the second value.
Setup Both(Setup first, Setup second)
{
    return [=](CPersonnel& s, World& w)
    {
        first(s, w);
        second(s, w);
    };
}

class StaffSortKeysTable : public ::testing::TestWithParam<Case>
{
};

TEST_P(StaffSortKeysTable, OrdersTheTwoStaffMembers)
{
    const Case& c = GetParam();
    World world;
    CPersonnel* a = world.m_World.AddPersonnel();
    CPersonnel* b = world.m_World.AddPersonnel();
    // A comes before B by first name and by last name alike. Cases that tie on their key and
    // expect First::A rest on this, so swapping the names would turn them round.
    world.m_World.SetName(a, QStringLiteral("Kim"), QStringLiteral("Able"));
    world.m_World.SetName(b, QStringLiteral("Lou"), QStringLiteral("Baker"));
    c.a(*a, world);
    c.b(*b, world);
    const SortContext context = world.InView();
    // The lambda binds the comparator and the context, so the helper gets a plain comparison of
    // two members.
    ExpectFirst([&c, &context](const CPersonnel* x, const CPersonnel* y)
                { return SortsBefore(c.compare, x, y, context); },
                static_cast<const CPersonnel*>(a), static_cast<const CPersonnel*>(b), c.first);
}

// The values are picked so that a wrong key gives the wrong winner. In GamesSummedOverSeasons 40 +
// 40 = 80 beats 70, though neither season does alone. In FiringsCounted two firings in 40 games
// beat one in 82. In SpanLaterStartFirst the career listed as 2012, 2010 starts in 2010 and so
// loses to 2011; taking the first line as the start would let it win. SameJobByName uses the
// descending comparator and still expects Able first, so the name step is not reversed.
const Case kCases[] = {
    {"OwnerBeforeScout", CompareStaffJobAsc, Role(CPersonnel::RoleScout), Role(CPersonnel::RoleOwner),
     First::B},
    {"CommissionerAfterEverybody", CompareStaffJobAsc, Role(CPersonnel::RoleCommissioner),
     Role(CPersonnel::RoleAssistantCoach), First::B},
    {"ManagerCoachBeforeManager", CompareStaffJobAsc, Role(CPersonnel::RoleGeneralManager),
     Role(CPersonnel::RoleManagerCoach), First::B},
    {"SameJobByName", CompareStaffJobDesc, Role(CPersonnel::RoleScout), Role(CPersonnel::RoleScout),
     First::A},
    {"NoNationFirstAsc", CompareStaffNationAsc, Nation(0), Nation(9999), First::B},
    {"NoNationLastDesc", CompareStaffNationDesc, Nation(0), Nation(9999), First::A},
    {"NationsByName", CompareStaffNationAsc, Nation(0), Nation(1), First::B},
    {"SameNationNoNameStep", CompareStaffNationDesc, Nation(1), Nation(1), First::Neither},
    {"RegionsByName", CompareStaffRegionAsc, [](CPersonnel& s, World&) { s.m_iScoutRegionId = 0; },
     [](CPersonnel& s, World&) { s.m_iScoutRegionId = 1; }, First::B},
    {"NoRegionFirstAsc", CompareStaffRegionAsc, [](CPersonnel& s, World&) { s.m_iScoutRegionId = 0; },
     [](CPersonnel& s, World&) { s.m_iScoutRegionId = -1; }, First::B},
    // 11 and 12 read "Above Average" alike: the next word, then the name decide.
    {"SameAbilityWordByName", CompareStaffScoutingAbilityDesc, Scouting(11, 8), Scouting(12, 8), First::A},
    {"SameAbilityWordThenPotential", CompareStaffScoutingAbilityDesc, Scouting(11, 8), Scouting(12, 9),
     First::B},
    {"AbilityWordFirst", CompareStaffScoutingAbilityDesc, Scouting(13, 1), Scouting(12, 20), First::A},
    {"PotentialWordFirst", CompareStaffScoutingPotentialAsc, Scouting(13, 1), Scouting(12, 20), First::A},
    {"ReputationDesc", CompareStaffReputationDesc, [](CPersonnel& s, World&) { s.m_iReputation = 30; },
     [](CPersonnel& s, World&) { s.m_iReputation = 60; }, First::B},
    {"HiringScoreGreatestFirst", CompareStaffHiringScore,
     [](CPersonnel& s, World&) { s.m_iCandidateValue = 7; },
     [](CPersonnel& s, World&) { s.m_iCandidateValue = -2; }, First::A},
    {"NoJobLastingZero", CompareStaffJobDurationAsc, kNothing,
     [](CPersonnel& s, World&)
     {
         // The other member gets no job from its setup, so its duration has to rank below that of
         // the job assigned here.
         s.AssignScoutJob(0, -1, -1, -1, -1, -1, -1, false, true, 0, 10, 0, 10, 21, false, false, false, 7,
                          false);
     },
     First::A},
    // The career list of the selected league.
    {"NoLinesByName", CompareStaffGamesDesc, kNothing, kNothing, First::A},
    {"LinesElsewhereDoNotCount", CompareStaffGamesDesc, Season(2011, 82, false, false),
     Season(2012, 10, false), First::B},
    {"GamesSummedOverSeasons", CompareStaffGamesDesc, Both(Season(2011, 40, false), Season(2012, 40, false)),
     Season(2012, 70, false), First::A},
    {"FiringsCounted", CompareStaffFiringsDesc, Both(Season(2010, 20, true), Season(2012, 20, true)),
     Season(2011, 82, true), First::A},
    {"SpanLaterStartFirst", CompareStaffSeasonSpanDesc, Both(Season(2012, 1, false), Season(2010, 1, false)),
     Season(2011, 1, false), First::B},
    {"SpanThenLaterEnd", CompareStaffSeasonSpanDesc, Both(Season(2010, 1, false), Season(2012, 1, false)),
     Both(Season(2010, 1, false), Season(2011, 1, false)), First::A},
    {"SpanAscNoLinesFirst", CompareStaffSeasonSpanAsc, Season(2009, 1, false), kNothing, First::B},
};

// The case name becomes part of the test's name, so names in the table must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, StaffSortKeysTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info)
                         { return std::string(info.param.name); });

// The career keys read the selected league: choosing another league reorders.
TEST(StaffSortKeys, CareerKeysFollowTheSelectedLeague)
{
    World world;
    CPersonnel* here = world.m_World.AddPersonnel();
    CPersonnel* there = world.m_World.AddPersonnel();
    // Both careers have the same year and games and differ in the league alone, so nothing else
    // can explain the order.
    Season(2012, 82, false)(*here, world);
    Season(2012, 82, false, false)(*there, world);
    // Starts in the opposite of the expected order, so a sort that moves nothing fails.
    QList<CPersonnel*> staff{there, here};
    SortStaff(staff, CompareStaffGamesDesc, world.InView());
    EXPECT_EQ(staff, (QList<CPersonnel*>{here, there}));
    SortContext first = world.InView();
    // This is the league that Season writes as 0, so now the other member's 82 games count and the
    // order flips.
    first.m_pSelectedLeague = g_Leagues.at(0);
    SortStaff(staff, CompareStaffGamesDesc, first);
    EXPECT_EQ(staff, (QList<CPersonnel*>{there, here}));
    // A null on the left must give false and on the right true, although the key is descending:
    // the direction does not apply to a missing member.
    EXPECT_FALSE(CompareStaffGamesDesc(nullptr, here));
    EXPECT_TRUE(CompareStaffGamesDesc(here, nullptr)) << "a missing staff member last";
}
// The scouting keys rank by the word the list shows: two ratings share a place
// exactly when they share a word, and the places rise with the ratings.
TEST(StaffSortKeys, RatingWordPlacesMatchTheWords)
{
    const CHelper& helper = HelperOrDefault();
    for (uint16_t a = 0; a <= 24; ++a)
    {
        for (uint16_t b = 0; b <= 24; ++b)
        {
            // The place comes from a static function and the word from the helper, so a change to
            // the rating bounds in one must be matched in the other.
            const int ia = CHelper::GetRatingWordIndex(a), ib = CHelper::GetRatingWordIndex(b);
            EXPECT_EQ(ia == ib, helper.GetRatingWord(a) == helper.GetRatingWord(b)) << a << " " << b;
            if (a < b)
            {
                // Less or equal, because neighbouring ratings can share a word, as 11 and 12 do.
                EXPECT_LE(ia, ib) << a << " " << b;
            }
        }
    }
}
} // namespace staff_sort_keys
