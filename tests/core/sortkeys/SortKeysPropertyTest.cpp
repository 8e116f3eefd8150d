// Every comparator of the sort keys must be a strict weak ordering over any
// mix of records the game can hold, or a sort may scramble a list (or read past
// its end). A few hundred generated players and staff members, with and without
// contract, nation, injury, report, draft row and game line, with ties, NaN
// percentages and missing records, are checked against each comparator.
#include "core/database/CInjuryType.h"
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sortkeys/PersonSortKeys.h"
#include "core/sortkeys/PlayerRowKeys.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/sortkeys/StaffSortKeys.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QList>
#include <algorithm>
#include <deque>
#include <limits>
#include <random>

namespace
{
// Checks the four laws on a sample, with one call per ordered pair: no record
// before itself, never both ways, "before" is transitive, and so is "neither
// before the other" (equivalence).
template <class Record, class Compare>
::testing::AssertionResult IsStrictWeakOrdering(const QList<Record*>& sample, Compare compare)
{
    const qsizetype n = sample.size();
    std::vector<char> before(static_cast<size_t>(n * n));
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = 0; j < n; ++j)
            before[i * n + j] = compare(sample[i], sample[j]) ? 1 : 0;
    auto less = [&](qsizetype i, qsizetype j) { return before[i * n + j] != 0; };
    auto same = [&](qsizetype i, qsizetype j) { return !less(i, j) && !less(j, i); };
    for (qsizetype i = 0; i < n; ++i)
    {
        if (less(i, i))
            return ::testing::AssertionFailure() << "record " << i << " sorts before itself";
        for (qsizetype j = 0; j < n; ++j)
        {
            if (less(i, j) && less(j, i))
                return ::testing::AssertionFailure() << "records " << i << " and " << j << " sort both ways";
            for (qsizetype k = 0; k < n; ++k)
            {
                if (less(i, j) && less(j, k) && !less(i, k))
                    return ::testing::AssertionFailure() << "not transitive: " << i << " < " << j << " < "
                                                         << k << " but not " << i << " < " << k;
                if (same(i, j) && same(j, k) && !same(i, k))
                    return ::testing::AssertionFailure()
                           << "equivalence not transitive over " << i << ", " << j << ", " << k;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A sort through SortPlayers builds each player's key once, however long the
// list: the look-ups of a scouted key do not grow with the comparisons.
int g_iKeyBuilds = 0;

void CountingKey(const CPlayer* p, const SortContext&, SortKey& k)
{
    ++g_iKeyBuilds;
    k.Set(p->m_iHeight);
}

bool CompareByCountedHeight(const CPlayer* a, const CPlayer* b)
{
    return SortRule<CPlayer>{CountingKey, SortOrder::Asc, NameTie::Asc}.Before(a, b);
}

// The same order by another name, entered as a rule only once a sort has
// already used it as a plain comparator.
bool CompareByLateHeight(const CPlayer* a, const CPlayer* b)
{
    return CompareByCountedHeight(a, b);
}

// The records as a walk in order hands them out, to the end.
template <class Record>
QList<Record*> WalkInOrder(const QList<Record*>& list, bool (*key)(const Record*, const Record*),
                           const SortContext& context)
{
    QList<Record*> walked;
    RecordsInOrder<Record> walk(list, key, context);
    for (Record* r = nullptr; walk.Next(r);)
        walked << r;
    return walked;
}

class SortKeysProperty : public ::testing::Test
{
protected:
    TestWorld m_World;
    GameDate m_Date{QDate(2013, 11, 20)};
    std::mt19937 m_Draw{20131120u};
    std::deque<CSkaterGameEntry> m_GameLines;
    QList<CTeam*> m_Teams;
    CPersonnel* m_pManager = nullptr;
    CDraft* m_pDraft = nullptr;
    CLeague* m_pLeague = nullptr;
    PlayerRowKeys m_RowKeys;

    int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_Draw); }
    bool Chance(int percent) { return Draw(1, 100) <= percent; }

    void SetUp() override
    {
        const char* nations[] = {"Canada", "Sweden", "Finland"};
        for (const char* name : nations)
            m_World.AddNation(QString::fromLatin1(name), QString::fromLatin1(name).left(3).toUpper(), 0,
                              1000);
        m_World.AddRegion(QStringLiteral("Europe"), true);
        m_World.AddRegion(QStringLiteral("Canada"), true);
        CInjuryType* wrist = m_World.AddInjuryType(10, 40, 5);
        wrist->m_sName = QStringLiteral("Broken Wrist");
        CInjuryType* knee = m_World.AddInjuryType(3, 12, 5);
        knee->m_sName = QStringLiteral("Knee Sprain");
        knee->m_iBodyPart = 2;
        CLeague* league = m_World.AddLeague();
        league->m_sName = QStringLiteral("Northern League");
        league->m_sAbbreviation = QStringLiteral("NL");
        m_World.AddRules(league);
        for (const char* name : {"Otters", "Bears", "Otters", "Lynx"})
        {
            CTeam* team = m_World.AddTeam(Chance(80) ? league : nullptr);
            team->m_sName = QString::fromLatin1(name);
            team->m_sAbbreviation = team->m_sName.left(3).toUpper();
            m_Teams << team;
        }
        auto* draft = new CDraft();
        draft->m_usPicksPerRound = 4;
        draft->m_iId = g_Drafts.append(draft);
        m_pDraft = draft;
        m_pLeague = league;
        m_pManager = m_World.AddActiveManager(m_Teams.at(0));
    }

    // The lists are sorted with the second club, the draft and the league in view.
    SortContext InView() const
    {
        SortContext context = SortContext::OfWorld();
        context.m_iCurrentTeamId = m_Teams.at(1)->m_iId;
        context.m_pCurrentTeam = m_Teams.at(1);
        context.m_pSelectedDraft = m_pDraft;
        context.m_pSelectedLeague = m_pLeague;
        context.m_pRowKeys = &m_RowKeys;
        return context;
    }

    int SomeTeam() { return Chance(25) ? -1 : m_Teams.at(Draw(0, m_Teams.size() - 1))->m_iId; }

    // A player with a bit of everything, values drawn from small ranges so that
    // equal keys are common.
    CPlayer* MakePlayer()
    {
        static const char* lastNames[] = {"Able", "Baker", "baker", "Carr", "", "Dahl", "Ek"};
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, Chance(50) ? QStringLiteral("Ann") : QStringLiteral("Bo"),
                        QString::fromLatin1(lastNames[Draw(0, 6)]));
        p->m_iPosition = Draw(0, 5);
        p->SetBirthDate(Draw(1985, 1996), Draw(1, 12), 10);
        p->m_iNationId = static_cast<uint16_t>(Chance(15) ? 9999 : Chance(10) ? 7 : Draw(0, 2));
        p->m_iHappiness = static_cast<uint16_t>(Draw(0, 3) * 25);
        p->m_iHeight = static_cast<uint16_t>(Draw(70, 73));
        p->m_iTrainingFocus = Draw(-1, 2);
        p->m_iTeamId = SomeTeam();
        p->m_iFranchiseTeamId = Chance(50) ? p->m_iTeamId : SomeTeam();
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p->SetAttribute(a, static_cast<uint16_t>(Draw(1, 20)));
        p->m_dAbility = Draw(0, 8) / 2.0;
        p->m_dPotential = p->m_dAbility + Draw(0, 4) / 2.0;
        p->m_iScoutingError = Draw(-10, 10);
        p->m_dRankingScore = Chance(10) ? std::numeric_limits<double>::quiet_NaN() : Draw(0, 3);
        p->m_iSortValue = Draw(-1, 2);
        p->m_iSecondSortValue = Draw(0, 1);
        // The list holds a row (a draft row, a career span) for most players.
        if (Chance(80))
            m_RowKeys.Set(p, {Draw(-1, 2), Draw(0, 1)});
        p->m_aDevelopmentPoints[0] = static_cast<uint16_t>(Draw(0, 3) * 100);
        if (Chance(50))
        {
            CContract* c = p->AppendContract();
            c->m_iStatus = CContract::StatusCurrent;
            c->m_iKind = static_cast<uint16_t>(Draw(0, 1));
            c->m_iContractTeamId = p->m_iFranchiseTeamId;
            c->m_bNoTradeClause = Chance(30);
            c->m_bNoMovementClause = Chance(30);
            c->m_bMinorOption = Chance(30);
            c->m_iTeamRole = static_cast<uint16_t>(Draw(0, 3));
            c->m_iTerminationLeagueId = Chance(30) ? 0 : -1;
            c->SetYearSalary(0, 0, Draw(0, 3) * 500000);
        }
        if (Chance(30))
        {
            p->m_iInjuryId = Chance(20) ? 7 : Draw(0, 1);
            p->m_iInjuryDays = static_cast<uint16_t>(Draw(0, 20));
        }
        p->m_iInjuryValue = static_cast<uint16_t>(Draw(0, 2) * 10);
        if (Chance(40))
        {
            auto* report = new CScoutReport();
            report->m_iTeamId = m_Teams.at(Chance(80) ? 0 : 2)->m_iId;
            report->m_usLevel = static_cast<uint16_t>(Draw(0, 4));
            report->m_bComplete = Chance(50);
            report->m_dSeenAbility = Draw(0, 8) / 2.0;
            report->m_dSeenPotential = Draw(0, 8) / 2.0;
            p->m_lScoutReports.append(report);
        }
        for (int row = Draw(0, 2); row > 0; --row)
        {
            p->AddDraftRecord();
            const int at = (p->m_iDraftRecordCount - 1) * CPlayer::kDraftRecordSize;
            const int values[] = {0,          Draw(2010, 2012), Draw(0, 2), Draw(0, 3),
                                  SomeTeam(), Draw(0, 11),      SomeTeam()};
            for (int column = 0; column < CPlayer::kDraftRecordSize; ++column)
                p->m_lDraftRecords[at + column] = values[column];
        }
        if (Chance(20))
            m_Teams.at(0)->m_lDraftList.append(p);
        CSkaterTotals& s = p->SkaterTotals();
        s.m_iGamesPlayed = static_cast<uint16_t>(Draw(0, 3));
        s.m_iGoals = static_cast<uint16_t>(Draw(0, 3));
        s.m_iAssists = static_cast<uint16_t>(Draw(0, 3));
        s.m_iPoints = static_cast<uint16_t>(s.m_iGoals + s.m_iAssists);
        s.m_iPlusMinus = static_cast<int16_t>(Draw(-2, 2));
        s.m_dShootingPercentage = Chance(10) ? std::numeric_limits<double>::quiet_NaN() : Draw(0, 2) * 12.5;
        CGoalieTotals& g = p->GoalieTotals();
        g.m_iGamesPlayed = static_cast<uint16_t>(Draw(0, 3));
        g.m_dGoalsAgainstAverage = Chance(10) ? std::numeric_limits<double>::quiet_NaN() : Draw(0, 3) * 0.5;
        g.m_dSavePercentage = Draw(0, 3) * 0.25;
        if (Chance(30))
        {
            CSkaterGameEntry& line = m_GameLines.emplace_back();
            line.m_iGoals = static_cast<uint16_t>(Draw(0, 2));
            line.m_iAssists = static_cast<uint16_t>(Draw(0, 2));
            p->m_pGameSkaterEntry = &line;
        }
        return p;
    }

    CPersonnel* MakeStaff()
    {
        static const char* lastNames[] = {"Moss", "Nash", "nash", "Orr", ""};
        CPersonnel* s = m_World.AddPersonnel();
        m_World.SetName(s, QStringLiteral("Kim"), QString::fromLatin1(lastNames[Draw(0, 4)]));
        s->m_iRole = Draw(0, 7);
        s->m_iNationId = static_cast<uint16_t>(Chance(20) ? 9999 : Draw(0, 3));
        s->m_iScoutRegionId = Draw(-1, 2);
        s->m_iReputation = static_cast<uint16_t>(Draw(0, 3) * 10);
        s->m_iScoutAbilities = static_cast<uint16_t>(Draw(0, 22));
        s->m_iScoutPotential = static_cast<uint16_t>(Draw(0, 22));
        s->SetBirthDate(Draw(1950, 1980), 5, 5);
        if (Chance(40))
            s->AssignScoutJob(Draw(-1, 1), -1, -1, -1, -1, -1, -1, false, true, 0, 10, 0, 10, Draw(0, 3) * 7,
                              false, false, false, 7, false);
        for (int n = Draw(0, 3); n > 0; --n)
        {
            auto* line = new CStaffSeasonLine();
            line->m_iSeason = static_cast<uint16_t>(Draw(2009, 2012));
            line->m_iLeague = static_cast<uint16_t>(Chance(80) ? m_pLeague->m_iId : 5);
            line->m_iKind = static_cast<uint16_t>(Chance(80) ? 1 : 5);
            line->m_iGames = static_cast<uint16_t>(Draw(0, 2) * 41);
            line->m_iWins = static_cast<uint16_t>(Draw(0, 30));
            line->m_bFlag1 = Chance(20);
            line->m_bFlag2 = Chance(20);
            s->m_lSeasonLines.append(line);
        }
        return s;
    }
};

TEST_F(SortKeysProperty, EveryPlayerComparatorIsAStrictWeakOrdering)
{
    QList<CPlayer*> players;
    for (int i = 0; i < 300; ++i)
        players << MakePlayer();
    // The manager's club sees some players through reports; commissioner mode
    // is tried below as well.
    players.insert(17, nullptr);
    players.insert(40, nullptr);
    const QList<CPlayer*> sample = players.mid(0, 60);

    std::vector<PlayerComparator> comparators = RegisteredPlayerComparators();
    std::erase(comparators, &CompareByCountedHeight);
    std::erase(comparators, &CompareByLateHeight);
    // Every player key of the lists, the leaderboards and the game's own
    // orderings, and the draft prospects' order.
    EXPECT_EQ(comparators.size(), 336u);
    for (bool commissioner : {false, true})
    {
        m_pManager->m_bCommissionerMode = commissioner;
        const SortContext context = InView();
        for (PlayerComparator key : comparators)
        {
            const auto compare = [key, &context](const CPlayer* a, const CPlayer* b)
            { return SortsBefore(key, a, b, context); };
            SCOPED_TRACE(::testing::Message()
                         << "comparator #"
                         << (std::find(comparators.begin(), comparators.end(), key) - comparators.begin())
                         << (commissioner ? " in commissioner mode" : ""));
            EXPECT_TRUE(IsStrictWeakOrdering(sample, compare));
            // Building the keys once gives the order the comparator gives, for
            // a long list and for a short one (a game's handful of skaters).
            for (const QList<CPlayer*>& list :
                 {players, players.mid(0, 24), players.mid(0, 1), players.mid(10, 9), players.mid(30, 23)})
            {
                QList<CPlayer*> byComparator = list, byKeys = list;
                std::stable_sort(byComparator.begin(), byComparator.end(), compare);
                SortPlayers(byKeys, key, context);
                EXPECT_EQ(byKeys, byComparator);
                EXPECT_EQ(WalkInOrder(list, key, context), byComparator);
            }
        }
    }
    const SortContext context = InView();
    for (PersonComparator key : RegisteredPersonComparators())
    {
        const auto compare = [key, &context](const CPerson* a, const CPerson* b)
        { return SortsBefore(key, a, b, context); };
        EXPECT_TRUE(IsStrictWeakOrdering(sample, compare));
        QList<CPlayer*> byComparator = players, byKeys = players;
        std::stable_sort(byComparator.begin(), byComparator.end(), compare);
        SortPlayers(byKeys, key, context);
        EXPECT_EQ(byKeys, byComparator);
    }
}

TEST_F(SortKeysProperty, EveryStaffComparatorIsAStrictWeakOrdering)
{
    QList<CPersonnel*> staff;
    for (int i = 0; i < 120; ++i)
        staff << MakeStaff();
    staff.insert(5, nullptr);
    const QList<CPersonnel*> sample = staff.mid(0, 60);

    const std::vector<StaffComparator> comparators = RegisteredStaffComparators();
    EXPECT_EQ(comparators.size(), 55u);
    const SortContext context = InView();
    for (StaffComparator key : comparators)
    {
        SCOPED_TRACE(::testing::Message()
                     << "comparator #"
                     << (std::find(comparators.begin(), comparators.end(), key) - comparators.begin()));
        const auto compare = [key, &context](const CPersonnel* a, const CPersonnel* b)
        { return SortsBefore(key, a, b, context); };
        EXPECT_TRUE(IsStrictWeakOrdering(sample, compare));
        QList<CPersonnel*> byComparator = staff, byKeys = staff;
        std::stable_sort(byComparator.begin(), byComparator.end(), compare);
        SortStaff(byKeys, key, context);
        EXPECT_EQ(byKeys, byComparator);
        EXPECT_EQ(WalkInOrder(staff, key, context), byComparator);
    }
    for (PersonComparator key : RegisteredPersonComparators())
        EXPECT_TRUE(IsStrictWeakOrdering(sample, [key, &context](const CPerson* a, const CPerson* b)
                                         { return SortsBefore(key, a, b, context); }));
}

TEST_F(SortKeysProperty, SortPlayersBuildsEachKeyOnce)
{
    RegisterSortRule(CompareByCountedHeight, SortRule<CPlayer>{CountingKey, SortOrder::Asc, NameTie::Asc});
    QList<CPlayer*> players;
    for (int i = 0; i < 200; ++i)
        players << MakePlayer();
    g_iKeyBuilds = 0;
    SortPlayers(players, CompareByCountedHeight);
    EXPECT_EQ(g_iKeyBuilds, 200);
    EXPECT_TRUE(std::is_sorted(players.begin(), players.end(), CompareByCountedHeight));
}

// A walk in order builds each key once, stops where its caller stops, and
// hands out the players of a comparator without keys in that comparator's
// order too.
TEST_F(SortKeysProperty, AWalkInOrderBuildsEachKeyOnceAndKeepsTheComparatorsOrder)
{
    RegisterSortRule(CompareByCountedHeight, SortRule<CPlayer>{CountingKey, SortOrder::Asc, NameTie::Asc});
    QList<CPlayer*> players;
    for (int i = 0; i < 200; ++i)
        players << MakePlayer();
    QList<CPlayer*> expected = players;
    std::stable_sort(expected.begin(), expected.end(), CompareByCountedHeight);

    g_iKeyBuilds = 0;
    PlayersInOrder walk(players, CompareByCountedHeight);
    QList<CPlayer*> firstThree;
    for (CPlayer* p = nullptr; firstThree.size() < 3 && walk.Next(p);)
        firstThree << p;
    EXPECT_EQ(g_iKeyBuilds, 200);
    EXPECT_EQ(firstThree, expected.mid(0, 3));

    // A walk after one ended takes the buffers it gave back; walks under way
    // at once take buffers of their own: walked in turn, each hands out its
    // own list in its own order, and so does the walk begun first.
    const QList<CPlayer*> others = players.mid(50, 60);
    QList<CPlayer*> othersExpected = others;
    std::stable_sort(othersExpected.begin(), othersExpected.end(), CompareByCountedHeight);
    EXPECT_EQ(WalkInOrder(others, CompareByCountedHeight, SortContext::OfWorld()), othersExpected);
    {
        PlayersInOrder outer(players, CompareByCountedHeight);
        PlayersInOrder inner(others, CompareByCountedHeight);
        QList<CPlayer*> walkedOuter, walkedInner;
        for (CPlayer *p = nullptr, *q = nullptr; outer.Next(p);)
        {
            walkedOuter << p;
            if (inner.Next(q))
                walkedInner << q;
        }
        EXPECT_EQ(walkedOuter, expected);
        EXPECT_EQ(walkedInner, othersExpected);
    }
    QList<CPlayer*> rest;
    for (CPlayer* p = nullptr; walk.Next(p);)
        rest << p;
    EXPECT_EQ(rest, expected.mid(3));
    EXPECT_EQ(WalkInOrder(players, CompareByCountedHeight, SortContext::OfWorld()), expected);

    const auto byHeight = [](const CPlayer* a, const CPlayer* b) { return a->m_iHeight < b->m_iHeight; };
    QList<CPlayer*> plain = players;
    std::stable_sort(plain.begin(), plain.end(), byHeight);
    EXPECT_EQ(WalkInOrder<CPlayer>(players, +byHeight, SortContext::OfWorld()), plain);
    EXPECT_TRUE(WalkInOrder<CPlayer>({}, CompareByCountedHeight, SortContext::OfWorld()).isEmpty());
}

// A comparator that becomes a rule after a sort used it plainly is sorted by
// its keys from then on, whatever the sorts before remembered of it.
TEST_F(SortKeysProperty, ARuleEnteredLateIsUsedByTheNextSort)
{
    QList<CPlayer*> players;
    for (int i = 0; i < 12; ++i)
        players << MakePlayer();
    QList<CPlayer*> expected = players;
    std::stable_sort(expected.begin(), expected.end(), CompareByLateHeight);

    QList<CPlayer*> plain = players;
    g_iKeyBuilds = 0;
    SortPlayers(plain, CompareByLateHeight);
    EXPECT_EQ(plain, expected);
    EXPECT_GT(g_iKeyBuilds, 12); // two keys for every comparison

    RegisterSortRule(CompareByLateHeight, SortRule<CPlayer>{CountingKey, SortOrder::Asc, NameTie::Asc});
    QList<CPlayer*> keyed = players;
    g_iKeyBuilds = 0;
    SortPlayers(keyed, CompareByLateHeight);
    EXPECT_EQ(keyed, expected);
    EXPECT_EQ(g_iKeyBuilds, 12);
}
} // namespace
