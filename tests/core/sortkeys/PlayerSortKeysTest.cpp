// The player comparators as the lists, the leaderboards and the game's own
// orderings use them: one row a case, two players a and b, and which of them
// must sort first (or that neither does).
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNation.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sortkeys/PersonSortKeys.h"
#include "core/sortkeys/PlayerRowKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "tests/core/sortkeys/SortKeyTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>

namespace
{
// The small world every row plays in: the manager's club (team 0) with a
// league, another club (team 1) that is the club being viewed, two nations,
// an injury type and a selected draft of ten picks a round.
struct World
{
    // The world is the first member, so it is built before the members below and destroyed after
    // them.
    TestWorld m_World;
    GameDate m_Date{QDate(2013, 11, 20)};
    CTeam* m_pClub = nullptr;
    CTeam* m_pOther = nullptr;
    CPersonnel* m_pManager = nullptr;
    // One skater line that a setup can lend to a player by address. It lives as long as the World,
    // so the pointer stays good while the row compares.
    CSkaterGameEntry m_GameLine;

    // The order of the calls matters, because the rows name teams, nations and injury types by
    // plain numbers such as 0 and 1. A new nation or injury type belongs after the present ones,
    // or the numbers in the table shift.
    World()
    {
        CLeague* league = m_World.AddLeague();
        league->m_sAbbreviation = QStringLiteral("NL");
        m_pClub = m_World.AddTeam(league);
        // The names are picked for their order: Bears sorts before Otters. ContractTeamByName
        // relies on it, with a at the Otters, b at the Bears and b expected first in the ascending
        // order.
        m_pClub->m_sName = QStringLiteral("Otters");
        m_pOther = m_World.AddTeam(league);
        m_pOther->m_sName = QStringLiteral("Bears");
        m_pManager = m_World.AddActiveManager(m_pClub);
        // Sweden becomes nation 0 and Canada nation 1, against their order by name. So
        // NationsByName, with a from 0 and b from 1, expects b first; an order by number would
        // give a.
        m_World.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
        m_World.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 1000);
        // This is injury type 0, which the rows set to make a player injured. The id 5 in
        // UnknownInjuryTypeIsHealthy names no type here.
        m_World.AddInjuryType(10, 40, 5)->m_sName = QStringLiteral("Broken Wrist");
        auto* draft = new CDraft();
        // Ten picks a round fix the overall place of a pick. With rounds and picks counted from 0,
        // round 1 pick 0 is the eleventh of the draft and round 0 pick 9 the tenth, which is why
        // OverallPickFromTheSelectedDraft puts b first.
        draft->m_usPicksPerRound = 10;
        // The list hands back the new draft's id, which the draft has to carry itself.
        draft->m_iId = g_Drafts.append(draft);
        m_pDraft = draft;
    }

    // The keys see the other club and the draft in view.
    SortContext InView() const
    {
        // Starts from the context of the world as it stands and overrides only what the view
        // decides. The result points into this World, through the draft and the row keys, so it
        // must not outlive it.
        SortContext context = SortContext::OfWorld();
        // The id and the pointer both name the viewed club and have to be changed together, or
        // keys that read one would disagree with keys that read the other.
        context.m_iCurrentTeamId = m_pOther->m_iId;
        context.m_pCurrentTeam = m_pOther;
        context.m_pSelectedDraft = m_pDraft;
        context.m_pRowKeys = &m_RowKeys;
        return context;
    }

    // Kept so that InView can select the draft the constructor made.
    CDraft* m_pDraft = nullptr;
    // The values the list in view holds for its rows.
    PlayerRowKeys m_RowKeys;
};

using Setup = std::function<void(CPlayer&, World&)>;

// One row of the table, filled by position, so the order of the members is the order of the values
// in kKeyCases. The last three may be left out: a is then present and the names are Able and
// Baker. A row that falls through to the name therefore expects a first, and one whose key must
// beat the name either expects b or calls a "Zed".
struct KeyCase
{
    const char* name;
    // Holds a PlayerComparator, a PersonComparator or another callable behind one signature. The
    // test asks it for the stored type again, because the first two need a context that this
    // signature has no room for.
    std::function<bool(const CPlayer*, const CPlayer*)> compare;
    Setup a;
    Setup b;
    First first;
    // A missing player in place of a or b.
    bool aMissing = false;
    // Replaced where the name itself is the point: "adams" against "Baker" shows that capitals
    // sort before small letters, and "Orr" twice leaves no name to decide by.
    const char* lastA = "Able";
    const char* lastB = "Baker";
};

// Lets GoogleTest print a failing row by its name instead of its raw bytes. It is found through
// the type's namespace, so it has to stay beside KeyCase.
std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << c.name;
}

// Leaves the player as the world made him. It must stay above kKeyCases, which copies it while the
// file's globals are initialised from top to bottom.
const Setup kNothing = [](CPlayer&, World&) {};

// Like the other makers below, this changes nothing yet: it returns a setup that the test runs
// later on its own player. The arguments are captured by value because they are gone by then.
Setup Goals(int goals)
{
    return [goals](CPlayer& p, World&) { p.SkaterTotals().m_iGoals = static_cast<uint16_t>(goals); };
}

// Sets the three totals independently and does not derive points from goals, so a row can hold two
// of them equal and vary the third. With 20 points and 8 goals on both sides, 25 games go ahead of
// 30 in the descending order.
Setup Scoring(int points, int goals, int games)
{
    return [=](CPlayer& p, World&)
    {
        p.SkaterTotals().m_iPoints = static_cast<uint16_t>(points);
        p.SkaterTotals().m_iGoals = static_cast<uint16_t>(goals);
        p.SkaterTotals().m_iGamesPlayed = static_cast<uint16_t>(games);
    };
}

// Gives the player a current contract. Rows that also need a salary run this first through Both,
// since their second setup writes into the contract that GetContract returns.
Setup Contract(bool noTrade)
{
    return [noTrade](CPlayer& p, World&)
    {
        CContract* c = p.AppendContract();
        c->m_iStatus = CContract::StatusCurrent;
        c->m_bNoTradeClause = noTrade;
    };
}

// Adds no contract, despite the name: it only sets the player's franchise team. 0 means the
// manager's club and any other number the viewed club; the argument is a choice between the two,
// not a team id.
Setup ContractWith(int team)
{
    return [team](CPlayer& p, World& w)
    { p.m_iFranchiseTeamId = team == 0 ? w.m_pClub->m_iId : w.m_pOther->m_iId; };
}

// Files the report for the manager's club, not for the club in view, as the scouted keys follow
// what the manager sees. Level and completeness are set apart, so a row can have a report that is
// there but unfinished.
Setup Report(int level, bool complete)
{
    return [=](CPlayer& p, World& w)
    {
        auto* report = new CScoutReport();
        report->m_iTeamId = w.m_pClub->m_iId;
        report->m_usLevel = static_cast<uint16_t>(level);
        report->m_bComplete = complete;
        p.m_lScoutReports.append(report);
    };
}

Setup Attribute(int attribute, int value)
{
    return [=](CPlayer& p, World&) { p.SetAttribute(attribute, static_cast<uint16_t>(value)); };
}

// Runs the two setups in the order given, which counts when the second builds on the first: a
// salary needs its contract, and a second draft row has to come after the first to be the newest.
Setup Both(Setup first, Setup second)
{
    return [=](CPlayer& p, World& w)
    {
        first(p, w);
        second(p, w);
    };
}

// A draft row: year, round and pick counted from 0, drafting club, overall pick.
Setup Drafted(int team, int year, int round, int pick, int overall)
{
    // Each call adds one more row to the player, so two calls through Both give him two drafts.
    // Team 0 is the manager's club and any other number the viewed one; Drafted(0, ...) is thus a
    // pick of a club not in view, which DraftPickOfAnotherClubIsZero expects to count as 0.
    return [=](CPlayer& p, World& w)
    {
        p.AddDraftRecord();
        // The rows lie end to end in one flat list. The count already includes the row just added,
        // so the new row starts at (count - 1) times the row size: 0 for the first, one row size
        // for the second.
        const int at = (p.m_iDraftRecordCount - 1) * CPlayer::kDraftRecordSize;
        const int club = team == 0 ? w.m_pClub->m_iId : w.m_pOther->m_iId;
        // The order of these values is the layout of a draft row. The loop below copies
        // kDraftRecordSize of them, so a longer record needs more values here, or the loop reads
        // past the end.
        const int row[] = {0, year, round, pick, club, overall, -1};
        for (int i = 0; i < CPlayer::kDraftRecordSize; ++i)
            p.m_lDraftRecords[at + i] = row[i];
        // The key held for the player is the index of his newest row. In
        // DraftRowIsTheListsNotTheWorkValue a ends with key 1, his row of round 2, and b with key
        // 0, his row of round 1, so a leads the descending order; a's row 0 would have put him
        // behind.
        w.m_RowKeys.Set(&p, {p.m_iDraftRecordCount - 1, 0});
    };
}

// The values the list in view holds for the player's row.
Setup RowKey(int first, int second)
{
    // Adds no draft row, so under a draft key the first value may name a row that does not exist.
    // RowKey(4, 0) does this for a player without drafts, whose round is then expected to count as
    // 0.
    return [=](CPlayer& p, World& w) { w.m_RowKeys.Set(&p, {first, second}); };
}

// Keeps no state of its own: the test body builds a World for each row, so nothing a setup changes
// reaches the next one.
class PlayerSortKeysTable : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(PlayerSortKeysTable, OrdersTheTwoPlayers)
{
    const KeyCase& c = GetParam();
    World world;
    CPlayer* a = world.m_World.AddPlayer();
    CPlayer* b = world.m_World.AddPlayer();
    // The names are set before the setups run, and the first names also have an order, Ann before
    // Bo, for the row that sorts by full name.
    world.m_World.SetName(a, QStringLiteral("Ann"), QString::fromLatin1(c.lastA));
    world.m_World.SetName(b, QStringLiteral("Bo"), QString::fromLatin1(c.lastB));
    c.a(*a, world);
    c.b(*b, world);
    // A missing a is still created and set up; only the pointer given to the comparator is null.
    const CPlayer* pa = c.aMissing ? nullptr : a;
    const SortContext context = world.InView();
    // Brings the kinds of comparator under one call. target returns null unless the function holds
    // exactly the type asked for, so each kind is tried in turn.
    const auto compare = [&c, &context](const CPlayer* x, const CPlayer* y)
    {
        // These keys get the context of the view, without which they would not see the viewed
        // club, the selected draft or the row keys of this World.
        if (const auto* player = c.compare.target<PlayerComparator>())
            return SortsBefore(*player, x, y, context);
        if (const auto* person = c.compare.target<PersonComparator>())
            return SortsBefore(*person, x, y, context);
        // Anything else is a plain function of two players and takes no context.
        return c.compare(x, y);
    };
    ExpectFirst(compare, pa, static_cast<const CPlayer*>(b), c.first);
    // A strict weak ordering never puts an element before itself, and a sort may misbehave if it
    // does. b is used because a can be the missing one.
    EXPECT_FALSE(compare(b, b));
}

// Each row reads: name, comparator, setup of a, setup of b, expected first, then the optional
// missing flag and last names. GoalsDescMostFirst gives a 5 goals and b 10 and expects b;
// GoalsDescEqualByName gives both 10, so Able goes before Baker. First::Neither means the
// comparator must find the two equivalent, with no step to the name. When adding a row, choose
// values for which the name alone would give the other answer, where the case allows it.
const KeyCase kKeyCases[] = {
    // Direction, and the last name deciding equal keys in both twins.
    {"GoalsDescMostFirst", ComparePlayerGoalsDesc, Goals(5), Goals(10), First::B},
    {"GoalsAscFewestFirst", ComparePlayerGoalsAsc, Goals(5), Goals(10), First::A},
    {"GoalsDescEqualByName", ComparePlayerGoalsDesc, Goals(10), Goals(10), First::A},
    {"GoalsAscEqualByName", ComparePlayerGoalsAsc, Goals(10), Goals(10), First::A},
    {"CapitalBeforeSmallLetter", ComparePlayerGoalsDesc, Goals(3), Goals(3), First::B, false, "adams",
     "Baker"},
    {"PointsThenGoalsThenFewerGames", ComparePlayerPointsDesc, Scoring(20, 8, 30), Scoring(20, 8, 25),
     First::B},
    {"PointsAscReversesAllThree", ComparePlayerPointsAsc, Scoring(20, 8, 30), Scoring(20, 8, 25), First::A},
    {"PointsBeforeGoals", ComparePlayerPointsDesc, Scoring(21, 2, 30), Scoring(20, 15, 25), First::A},
    {"PlusMinusIsSigned", ComparePlayerPlusMinusDesc,
     [](CPlayer& p, World&) { p.SkaterTotals().m_iPlusMinus = -3; },
     [](CPlayer& p, World&) { p.SkaterTotals().m_iPlusMinus = 1; }, First::B},
    {"HeightDescEqualByName", ComparePlayerHeightDesc, [](CPlayer& p, World&) { p.m_iHeight = 72; },
     [](CPlayer& p, World&) { p.m_iHeight = 72; }, First::A},
    {"HeightAscEqualByName", ComparePlayerHeightAsc, [](CPlayer& p, World&) { p.m_iHeight = 72; },
     [](CPlayer& p, World&) { p.m_iHeight = 72; }, First::A},
    {"ShotsBlockedBySkaterTotals", ComparePlayerShotsBlockedDesc,
     [](CPlayer& p, World&) { p.SkaterTotals().m_iShotsBlocked = 4; }, kNothing, First::A},
    {"GoaliesGamesFromGoalieTotals", ComparePlayerSkaterOrGoalieGamesDesc,
     [](CPlayer& p, World&)
     {
         // The position decides which totals count: a's 30 games are on the goalie side only and
         // are expected to beat b's 20 skater games.
         p.m_iPosition = CPlayer::PosGoalie;
         p.GoalieTotals().m_iGamesPlayed = 30;
     },
     [](CPlayer& p, World&) { p.SkaterTotals().m_iGamesPlayed = 20; }, First::A},

    // The three keys whose Desc twin breaks ties in reverse name order.
    {"ContractTeamNameDescTieReversed", ComparePlayerContractTeamNameDesc, ContractWith(1), ContractWith(1),
     First::B},
    {"ContractTeamNameAscTieByName", ComparePlayerContractTeamNameAsc, ContractWith(1), ContractWith(1),
     First::A},
    {"ContractTeamLeagueDescTieReversed", ComparePlayerContractTeamLeagueDesc, ContractWith(0),
     ContractWith(0), First::B},
    {"DraftListDescTieReversed", ComparePlayerDraftListPositionDesc, kNothing, kNothing, First::B},
    {"DraftListAscListedFirst", ComparePlayerDraftListPositionAsc, kNothing,
     [](CPlayer& p, World& w) { w.m_pClub->m_lDraftList.append(&p); }, First::B},
    {"ContractTeamByName", ComparePlayerContractTeamNameAsc, ContractWith(0), ContractWith(1), First::B},
    {"NoContractTeamsFallToTheName", ComparePlayerContractTeamAbbrDesc, kNothing, kNothing, First::A},

    // A player without a contract is a value of his own, whatever his name.
    {"NoContractBeforeContractAsc", ComparePlayerNoTradeClauseAsc, kNothing, Contract(false), First::A, false,
     "Zed"},
    {"NoContractAfterContractDesc", ComparePlayerNoTradeClauseDesc, kNothing, Contract(true), First::B},
    {"NoTradeUnsetFirstAsc", ComparePlayerNoTradeClauseAsc, Contract(true), Contract(false), First::B},
    {"NoTradeSetFirstDesc", ComparePlayerNoTradeClauseDesc, Contract(true), Contract(false), First::A},
    {"NoMovementWithoutContract", ComparePlayerNoMovementClauseAsc, Contract(false), kNothing, First::B},
    {"PromisedRoleWithoutContract", ComparePlayerPromisedRoleDesc, kNothing, Contract(false), First::B},
    {"LengthWithoutContractIsZero", ComparePlayerContractLengthAsc,
     Both(Contract(false), [](CPlayer& p, World&) { p.GetContract()->SetYearSalary(0, 0, 750000); }),
     kNothing, First::B},
    {"SalaryWithoutContractIsZero", ComparePlayerSalaryDesc,
     Both(Contract(false), [](CPlayer& p, World&) { p.GetContract()->SetYearSalary(0, 0, 750000); }),
     kNothing, First::A},

    // Nations: none is its own value; one name makes players equivalent.
    {"NoNationFirstAsc", ComparePlayerNationAsc, [](CPlayer& p, World&) { p.m_iNationId = 9999; },
     [](CPlayer& p, World&) { p.m_iNationId = 0; }, First::A},
    {"NoNationLastDesc", ComparePlayerNationDesc, [](CPlayer& p, World&) { p.m_iNationId = 9999; },
     [](CPlayer& p, World&) { p.m_iNationId = 0; }, First::B},
    {"UnknownNationIsNone", ComparePlayerNationAsc, [](CPlayer& p, World&) { p.m_iNationId = 9999; },
     [](CPlayer& p, World&) { p.m_iNationId = 40; }, First::Neither},
    {"NationsByName", ComparePlayerNationAsc, [](CPlayer& p, World&) { p.m_iNationId = 0; },
     [](CPlayer& p, World&) { p.m_iNationId = 1; }, First::B},
    {"SameNationEquivalent", ComparePlayerNationAsc, [](CPlayer& p, World&) { p.m_iNationId = 1; },
     [](CPlayer& p, World&) { p.m_iNationId = 1; }, First::Neither},

    // A missing player sorts last in both directions.
    {"MissingLastUnderOverallAsc", ComparePlayerOverallAsc, kNothing, kNothing, First::B, true},
    {"MissingLastUnderOverallDesc", ComparePlayerOverallDesc, kNothing, kNothing, First::B, true},
    {"MissingLastUnderGoals", ComparePlayerGoalsAsc, kNothing, kNothing, First::B, true},
    {"MissingLastUnderNation", ComparePlayerNationAsc, kNothing, kNothing, First::B, true},

    // Reals: a ratio of nothing to nothing is 0, never a NaN that breaks the sort.
    {"NaNSavePercentageIsZero", ComparePlayerSavePercentageDesc,
     [](CPlayer& p, World&)
     { p.GoalieTotals().m_dSavePercentage = std::numeric_limits<double>::quiet_NaN(); },
     kNothing, First::A},
    {"GoalsAgainstAverageAsc", ComparePlayerGoalsAgainstAverageAsc,
     [](CPlayer& p, World&) { p.GoalieTotals().m_dGoalsAgainstAverage = 3.1; },
     [](CPlayer& p, World&) { p.GoalieTotals().m_dGoalsAgainstAverage = 2.5; }, First::B},

    // Injuries: healthy is empty and 0 days, the day-to-day value counts anyway.
    {"HealthyNameFirst", ComparePlayerInjuryNameAsc, kNothing, [](CPlayer& p, World&) { p.m_iInjuryId = 0; },
     First::A},
    {"LeftoverDaysOfHealthyCountZero", ComparePlayerInjuryDaysDesc,
     [](CPlayer& p, World&) { p.m_iInjuryDays = 9; },
     [](CPlayer& p, World&)
     {
         // Only b has an injury, so his 3 days count, while a's 9 days stand without one and count
         // as 0. 3 against 0 puts b first in the descending order.
         p.m_iInjuryId = 0;
         p.m_iInjuryDays = 3;
     },
     First::B},
    {"UnknownInjuryTypeIsHealthy", ComparePlayerInjuryMaxDaysDesc,
     [](CPlayer& p, World&) { p.m_iInjuryId = 5; }, kNothing, First::A},
    {"DayToDayReadWhenHealthy", ComparePlayerDayToDayDesc, [](CPlayer& p, World&) { p.m_iInjuryValue = 10; },
     [](CPlayer& p, World&)
     {
         // b is the injured one here, yet a's 10 is expected to beat his 5: unlike the days, this
         // value is read without asking for an injury.
         p.m_iInjuryId = 0;
         p.m_iInjuryValue = 5;
     },
     First::A},

    // Draft rows: a row index that names no row counts as no draft.
    {"DraftRowOutOfRangeIsZero", ComparePlayerDraftRoundAsc, RowKey(4, 0), Drafted(1, 2012, 0, 3, 3),
     First::A},
    {"NoRowHeldIsNoDraft", ComparePlayerDraftRoundAsc, kNothing, Drafted(1, 2012, 0, 3, 3), First::A},
    {"DraftRowIsTheListsNotTheWorkValue", ComparePlayerDraftRoundDesc,
     Both(Drafted(1, 2012, 0, 3, 3), Drafted(1, 2012, 2, 3, 23)),
     Both(Drafted(1, 2012, 1, 3, 13), [](CPlayer& p, World&) { p.m_iSortValue = 0; }), First::A},
    {"DraftRoundsCountFromOne", ComparePlayerDraftRoundDesc, Drafted(1, 2012, 1, 0, 10),
     Drafted(1, 2012, 0, 9, 9), First::A},
    {"OverallPickFromTheSelectedDraft", ComparePlayerDraftOverallAsc, Drafted(1, 2012, 1, 0, 99),
     Drafted(1, 2012, 0, 9, 0), First::B},
    {"DraftPickOfAnotherClubIsZero", ComparePlayerDraftPickAsc, Drafted(0, 2012, 0, 0, 0),
     Drafted(1, 2012, 0, 3, 3), First::A},
    {"DraftPickThenYear", ComparePlayerDraftPickDesc, Drafted(1, 2011, 0, 3, 3), Drafted(1, 2012, 0, 3, 3),
     First::B},

    // Scouting: the number the manager sees; a hidden rating sorts below all.
    {"UnscoutedBelowScoutedAsc", ComparePlayerScoutedSkatingAsc, kNothing, Report(1, false), First::A, false,
     "Zed"},
    {"UnscoutedBelowScoutedDesc", ComparePlayerScoutedSkatingDesc, kNothing, Report(1, false), First::B},
    {"AttributeViewsWantACompletedReport", ComparePlayerScoutedAggressionDesc,
     Both(Report(1, false), Attribute(CPlayer::AttrAggression, 20)), Report(2, true), First::B},
    {"SkaterViewShowsWithAnyReport", ComparePlayerScoutedPuckhandlingDesc,
     Both(Report(1, false), Attribute(CPlayer::AttrPuckhandling, 20)), Report(2, true), First::A},
    {"ShownRatingsByValue", ComparePlayerScoutedAgilityAsc,
     Both(Report(4, true), Attribute(CPlayer::AttrAgility, 15)),
     Both(Report(4, true), Attribute(CPlayer::AttrAgility, 9)), First::B},
    {"LowestReportLevelFirst", ComparePlayerReportLevel, Report(2, false), kNothing, First::B},
    {"ReportLevelThenBestAbility", ComparePlayerReportLevel, [](CPlayer& p, World&) { p.m_dAbility = 2; },
     [](CPlayer& p, World&) { p.m_dAbility = 3; }, First::B},
    {"ReportLevelHasNoNameStep", ComparePlayerReportLevel, kNothing, kNothing, First::Neither},

    // Work values and the engine's orderings.
    {"SortValueThenSecondValue", ComparePlayerSortValueDesc,
     [](CPlayer& p, World&)
     {
         // The first values tie at 5, so the second ones decide: 2 before 1 in the descending
         // order, which puts b first against the names.
         p.m_iSortValue = 5;
         p.m_iSecondSortValue = 1;
     },
     [](CPlayer& p, World&)
     {
         p.m_iSortValue = 5;
         p.m_iSecondSortValue = 2;
     },
     First::B},
    {"SortValueHasNoNameStep", ComparePlayerSortValueAsc, kNothing, kNothing, First::Neither},
    // The list's own values of its rows.
    {"RowKeyThenSecondValue", ComparePlayerRowKeyAsc, RowKey(2004, 2010), RowKey(2004, 2008), First::B},
    {"RowKeyDescGreatestFirst", ComparePlayerRowKeyDesc, RowKey(1999, 0), RowKey(2004, 0), First::B},
    {"RowKeyNotTheWorkValue", ComparePlayerRowKeyAsc,
     [](CPlayer& p, World& w)
     {
         // The row key and the work value are set to different numbers. The order must come from
         // the row keys, where b's 1999 goes before a's 2004.
         w.m_RowKeys.Set(&p, {2004, 0});
         p.m_iSortValue = 1;
     },
     RowKey(1999, 0), First::B},
    {"NoRowKeyComesLastAsc", ComparePlayerRowKeyAsc, kNothing, RowKey(2004, 0), First::B},
    {"NoRowKeyComesLastDesc", ComparePlayerRowKeyDesc, kNothing, RowKey(2004, 0), First::B},
    {"RowKeyHasNoNameStep", ComparePlayerRowKeyAsc, kNothing, kNothing, First::Neither},
    {"RankingScoreAscFewestFirst", ComparePlayerRankingScoreAsc,
     [](CPlayer& p, World&) { p.m_dRankingScore = 4; }, [](CPlayer& p, World&) { p.m_dRankingScore = 1.5; },
     First::B},
    {"ThreeStarsWithoutGameLine", ComparePlayerThreeStarsGoals, kNothing,
     [](CPlayer& p, World& w)
     {
         // b has a line with one goal and a has no line at all, so this also checks that a player
         // without one can be compared and falls behind.
         w.m_GameLine.m_iGoals = 1;
         p.m_pGameSkaterEntry = &w.m_GameLine;
     },
     First::B},
    {"ThreeStarsPointsNoNameStep", ComparePlayerThreeStarsPoints, kNothing, kNothing, First::Neither},

    // Names, full names and ages.
    {"LastNameDesc", ComparePersonLastNameDesc, kNothing, kNothing, First::B},
    {"LastNameAscEqualNamesEquivalent", ComparePersonLastNameAsc, kNothing, kNothing, First::Neither, false,
     "Orr", "Orr"},
    {"FullNameByFirstName", ComparePlayerFullName, kNothing, kNothing, First::A},
    {"AgeAscYoungestFirst", ComparePersonAgeAsc, [](CPlayer& p, World&) { p.SetBirthDate(1990, 1, 1); },
     [](CPlayer& p, World&) { p.SetBirthDate(1994, 1, 1); }, First::B},
    {"TrainingFocusByCode", ComparePlayerTrainingFocusAsc, [](CPlayer& p, World&) { p.m_iTrainingFocus = 3; },
     [](CPlayer& p, World&) { p.m_iTrainingFocus = -1; }, First::B},
};

// The row names become test names, so they must be unique and made of letters, digits and
// underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerSortKeysTable, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info)
                         { return std::string(info.param.name); });

// Commissioner mode shows every rating, also without a report; with no club
// and no commissioner mode, nothing is shown and only the names order.
TEST(PlayerSortKeys, ScoutedKeysFollowWhatTheManagerMaySee)
{
    World world;
    CPlayer* strong = world.m_World.AddPlayer();
    CPlayer* weak = world.m_World.AddPlayer();
    // The names run against the ratings: Zed has 18 and Able 4. So the player who comes first
    // tells whether the rating or the name decided.
    world.m_World.SetName(strong, QStringLiteral("Ann"), QStringLiteral("Zed"));
    world.m_World.SetName(weak, QStringLiteral("Bo"), QStringLiteral("Able"));
    strong->SetAttribute(CPlayer::AttrSpeed, 18);
    weak->SetAttribute(CPlayer::AttrSpeed, 4);
    // The manager has a club but no report on either player. This test calls the comparators
    // directly, without a context of its own, so they go by the state of the world.
    EXPECT_TRUE(ComparePlayerScoutedSpeedDesc(weak, strong)) << "both hidden: by name";
    world.m_pManager->m_bCommissionerMode = true;
    EXPECT_TRUE(ComparePlayerScoutedSpeedDesc(strong, weak));
    // Takes the club away while commissioner mode stays on, to show that the mode is enough by
    // itself.
    world.m_pManager->SetTeamId(-1);
    EXPECT_TRUE(ComparePlayerScoutedSpeedDesc(strong, weak)) << "commissioner without a club";
    // Now neither the club nor the mode is left, and the order has to fall back to the names,
    // checked in both directions.
    world.m_pManager->m_bCommissionerMode = false;
    EXPECT_TRUE(ComparePlayerScoutedSpeedDesc(weak, strong));
    EXPECT_FALSE(ComparePlayerScoutedSpeedDesc(strong, weak));
}

// The ability column shows the ability as the manager's club sees it; its sort
// follows the same view, report included.
TEST(PlayerSortKeys, ScoutedAbilitySortsByTheShownAbility)
{
    World world;
    world.m_pClub->m_bHumanManaged = true;
    CPlayer* a = world.m_World.AddPlayer();
    CPlayer* b = world.m_World.AddPlayer();
    a->m_dAbility = 5;
    b->m_dAbility = 3;
    auto* report = new CScoutReport();
    report->m_iTeamId = world.m_pClub->m_iId;
    // The seen ability is set above b's true 3 and also above a's 5, so the two orders differ: b
    // leads by what the club sees, 6 against 5, and a leads by the true values, 5 against 3.
    report->m_dSeenAbility = 6;
    b->m_lScoutReports.append(report);
    EXPECT_TRUE(ComparePlayerScoutedAbilityDesc(b, a));
    EXPECT_TRUE(ComparePlayerAbilityDesc(a, b)) << "without a club's eyes the true order";
}

// Sorting by draft-list place leaves each player's place in his sort value.
TEST(PlayerSortKeys, DraftListPlacesAreKeptInTheSortValue)
{
    World world;
    CPlayer* first = world.m_World.AddPlayer();
    CPlayer* second = world.m_World.AddPlayer();
    CPlayer* unlisted = world.m_World.AddPlayer();
    world.m_pClub->m_lDraftList = {first, second};
    // Starts in the reverse of the expected order, so the sort has to move the players to pass.
    QList<CPlayer*> players{unlisted, second, first};
    // The sort writes to the players as well as to the list: whatever m_iSortValue held before is
    // replaced by the draft-list place.
    SortPlayers(players, ComparePlayerDraftListPositionAsc);
    EXPECT_EQ(players, (QList<CPlayer*>{first, second, unlisted}));
    EXPECT_EQ(first->m_iSortValue, 1);
    EXPECT_EQ(second->m_iSortValue, 2);
    // A player not on the list gets 9999 in place of a position, which sorts him behind the listed
    // ones in ascending order. Places themselves count from 1.
    EXPECT_EQ(unlisted->m_iSortValue, 9999);
}

// The leaderboards' codes: the leader first, the goalie boards by the average
// (lowest first) and the save percentage (highest first).
TEST(PlayerSortKeys, LeaderboardCodesPickTheirComparators)
{
    struct Row
    {
        int code;
        PlayerComparator compare;
    };
    // The check is for the very comparator, not for an equal order, so a board moved to another
    // function needs its row changed here too.
    const Row rows[] = {{501, ComparePlayerFaceoffsDesc},
                        {518, ComparePlayerGoalsDesc},
                        {520, ComparePlayerGamesPlayedDesc},
                        {521, ComparePlayerPointsDesc},
                        {522, ComparePlayerLeaderStat522},
                        {526, ComparePlayerAverageTimeOnIceDesc},
                        {605, ComparePlayerGoalsAgainstAverageAsc},
                        {606, ComparePlayerSavePercentageDesc},
                        {612, ComparePlayerGoaliePoints}};
    for (const Row& row : rows)
        EXPECT_EQ(PlayerLeaderComparator(row.code), row.compare) << row.code;
    // Codes just outside and in between those above, such as 500 before 501 and 613 after 612.
    // They yield a null comparator, so a caller has to test the result before sorting with it.
    for (int code : {500, 503, 525, 533, 600, 613, 800})
        EXPECT_EQ(PlayerLeaderComparator(code), nullptr) << code;
}
} // namespace
