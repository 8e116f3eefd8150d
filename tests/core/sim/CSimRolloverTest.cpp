// The season rollover of the day's work.
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/JuniorClasses.h"
#include "core/sim/StaffPoolBalance.h"
#include "core/team/CTeam.h"
#include "core/team/MarketSalaryDay.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/ScriptedDraws.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Two leagues on 30 June 2014, the end of season 2013: the first of the list
// ends its season today, the second ended on 31 May; a third league does not
// exist.
class CSimRollover : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFirst->m_dSeasonEnd = QDate(2014, 6, 30);
        m_pFirst->m_iSeasonPhase = 1;
        m_pFirst->m_bFullyManaged = true;
        m_pSecond->m_dSeasonEnd = QDate(2014, 5, 31);
        m_pSecond->m_iSeasonPhase = 0;
        m_pSecond->m_bFullyManaged = true;
        m_pGone->m_bActive = false;
        m_pGone->m_iSeasonPhase = 0;
        m_pFirst->SetLeagueValue(0.4);
    }
    void TearDown() override
    {
        g_Random.ClearScript();
        SetProgressHook({});
    }

    // The second league raises fourteen-year-olds, the ones the turn of the
    // season brings to its clubs.
    CRules* MakeYouthLeague()
    {
        m_World.BuildStandardWorld();
        m_pSecond->m_bYouthLeague = true;
        m_pSecond->m_iJuniorType = 0;
        m_pSecond->m_bFullyManaged = false;
        CRules* rules = m_World.AddRules(m_pSecond);
        rules->SetMaxAge(14);
        return rules;
    }

    // The class a turn brings however few left: three boys for each club.
    static int SmallestClass()
    {
        int clubs = 0;
        for (const CTeam* team : g_Teams)
            clubs += team && team->IsActive();
        return JuniorClasses::kClassBoysPerClub * clubs;
    }

    CDraft* AddDraft(const QDate& date, const QString& name)
    {
        auto* draft = new CDraft();
        draft->m_iId = g_Drafts.append(draft);
        draft->SetDate(date);
        draft->SetName(name);
        return draft;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2014, 6, 30)};
    StoreInUse m_Store{QStringLiteral("Rollover")};
    CLeague* m_pFirst = m_World.AddLeague();
    CLeague* m_pSecond = m_World.AddLeague();
    CLeague* m_pGone = m_World.AddLeague();
    CTeam* m_pClub = m_World.AddTeam(m_pFirst);
    CTeam* m_pOtherClub = m_World.AddTeam(m_pSecond);
    CSim& m_Sim = *g_pSim;
};
} // namespace

TEST_F(CSimRollover, OnlyTheFirstLeaguesSeasonEndRollsTheWorldOver)
{
    m_Date.SetToday(QDate(2014, 5, 31)); // the second league's season end
    EXPECT_FALSE(m_Sim.IsSeasonRolloverDay());
    m_Sim.RollOverSeason();
    EXPECT_EQ(m_Sim.World().m_iSeasonYear, 2013);
    EXPECT_EQ(m_pSecond->GetSeasonPhase(), 0);
    EXPECT_TRUE(m_pOtherClub->m_vHistory.isEmpty());
}

TEST_F(CSimRollover, EveryLeagueClosesItsSeasonAndTheSeasonYearAdvances)
{
    m_pClub->m_currentSeason.m_iPoints = 50;
    m_pFirst->m_iNationalTvYears = 3;
    m_pGone->m_iNationalTvYears = 3;
    ASSERT_TRUE(m_Sim.IsSeasonRolloverDay());
    m_Sim.RollOverSeason();
    EXPECT_EQ(m_Sim.World().m_iSeasonYear, 2014);
    for (const CLeague* league : {m_pFirst, m_pSecond, m_pGone})
        EXPECT_EQ(league->GetSeasonPhase(), 2) << league->m_iId << ": off-season, whether it exists or not";
    ASSERT_EQ(m_pClub->m_vHistory.size(), 1);
    EXPECT_EQ(m_pClub->m_vHistory.first().m_iPoints, 50);
    EXPECT_EQ(m_pOtherClub->m_vHistory.size(), 1) << "the rollover closes every league's season";
    EXPECT_EQ(m_pFirst->m_iNationalTvYears, 2) << "the new season was set up";
    EXPECT_EQ(m_pGone->m_iNationalTvYears, 3) << "a league that does not exist gets no new season";
    EXPECT_EQ(m_pFirst->GetSeasonEndDate(), QDate(2015, 6, 30));
}

TEST_F(CSimRollover, ASharedDraftMovesOnceAndEachLeagueFilesItsEvent)
{
    CDraft* shared = AddDraft(QDate(2014, 6, 27), QStringLiteral("Entry Draft"));
    m_pFirst->m_iDraftOneId = shared->m_iId;
    m_pSecond->m_iDraftTwoId = shared->m_iId;
    shared->m_usPick = 3;
    shared->m_usRound = 2;
    g_pDatabase->AddEvent(QDate(2014, 6, 27), 2, m_pFirst->m_iId, QStringLiteral("old text"));

    m_Sim.RollOverSeason();
    EXPECT_EQ(shared->GetDate(), QDate(2015, 6, 27)) << "moved one year, not two";
    EXPECT_EQ(shared->GetCurrentPick(), 0);
    EXPECT_EQ(shared->GetCurrentRound(), 0);
    const CLeagueEvent* first = g_pDatabase->FindLastEvent(2, m_pFirst->m_iId);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_Date, QDate(2015, 6, 27));
    EXPECT_EQ(first->m_sText, QStringLiteral("Entry Draft"));
    const CLeagueEvent* second = g_pDatabase->FindLastEvent(23, m_pSecond->m_iId);
    ASSERT_TRUE(second) << "a league without an event of its draft gets a new one";
    EXPECT_EQ(second->m_Date, QDate(2015, 6, 27));
    EXPECT_EQ(second->m_sText, QStringLiteral("Entry Draft"));
}

TEST_F(CSimRollover, EveryLeaguesDraftClosesToPlayersTooOld)
{
    CDraft* draft = AddDraft(QDate(2014, 6, 27), QStringLiteral("Draft"));
    draft->SetMaxAgeOne(20);
    m_pSecond->m_iDraftOneId = draft->m_iId;
    CPlayer* veteran = m_World.AddPlayer();
    veteran->SetBirthDate(1985, 1, 1);
    veteran->m_vLeagueRights = QVector<int>(3, -1);
    CPlayer* junior = m_World.AddPlayer();
    junior->SetBirthDate(1996, 1, 1);
    junior->m_vLeagueRights = QVector<int>(3, -1);

    m_Sim.RollOverSeason();
    EXPECT_EQ(veteran->GetRightsHolder(m_pSecond->m_iId), -2);
    EXPECT_EQ(junior->GetRightsHolder(m_pSecond->m_iId), -1);
    EXPECT_EQ(junior->GetRightsHolder(m_pFirst->m_iId), -2) << "a league without a draft";
}

TEST_F(CSimRollover, FreeAgentsAreAskedTheirPriceInEveryLeagueByIndex)
{
    CPlayer* free = m_World.AddPlayer();
    free->SetBirthDate(1990, 1, 1);
    free->m_vLeagueRights = QVector<int>(3, -1);
    free->m_lLeagueDemands = {7};
    CPlayer* signedUp = m_World.AddPlayer();
    signedUp->SetBirthDate(1990, 1, 1);
    signedUp->SetFranchiseTeamId(m_pClub->m_iId);
    signedUp->m_lLeagueDemands = {1, 2, 3};

    m_Sim.PriceFreeAgents();
    EXPECT_EQ(free->m_lLeagueDemands.size(), g_Leagues.size()) << "the league that does not exist too";
    EXPECT_EQ(free->m_lLeagueDemands.at(m_pGone->m_iId), 0);
    EXPECT_TRUE(signedUp->m_lLeagueDemands.isEmpty());
    // A signed man asks nothing until he is free again: his list keeps no room.
    EXPECT_EQ(signedUp->m_lLeagueDemands.capacity(), 0);
}

// The clubs plan their rosters on the weights the free agents were priced on:
// each man's past seasons are weighed once per league for the whole plan, and
// weighed afresh once the plan is made.
TEST_F(CSimRollover, TheMarketPlanWeighsEachFreeAgentsSeasonsOncePerLeague)
{
    CPlayer* free = m_World.AddPlayer();
    free->SetBirthDate(1990, 1, 1);
    free->m_iTemplateId = m_World.AddPlayerTemplate("Scorer")->m_iId;
    MarketSalaryDay::Performance weights;
    bool keptWhilePlanning = false;
    const QMetaObject::Connection steps =
        QObject::connect(&m_Sim, &CSim::UpdateProgressBar,
                         [&](int, const QString&) {
                             keptWhilePlanning = MarketSalaryDay::Find(free->m_iId, m_pFirst->m_iId, weights);
                         });

    m_Sim.PlanFreeAgentMarket();
    QObject::disconnect(steps);
    EXPECT_EQ(free->m_lLeagueDemands.size(), g_Leagues.size());
    EXPECT_TRUE(keptWhilePlanning) << "the clubs' last look reads the weights of his price";
    EXPECT_FALSE(MarketSalaryDay::Find(free->m_iId, m_pFirst->m_iId, weights)) << "the plan is made";
}

TEST_F(CSimRollover, YouthLeaguesGetNewRecordsNotThoseFreedWithoutADay)
{
    CRules* rules = MakeYouthLeague();
    rules->SetActiveRosterSize(3);
    CPlayer* gone = m_World.AddPlayer();
    gone->m_bInactive = true;
    gone->m_bRetired = true;
    CPlayer* member = m_World.AddPlayer();
    member->SetTeamId(m_pOtherClub->m_iId);
    const int before = g_Players.size();

    m_Sim.FillYouthLeagues(1);
    ASSERT_EQ(g_Players.size(), before + 2);
    EXPECT_TRUE(gone->m_bInactive && gone->m_bRetired) << "a removed player's record without the day it was freed is not reused";
    for (int i = before; i < g_Players.size(); ++i)
    {
        EXPECT_EQ(g_Players.at(i)->m_iId, i);
        EXPECT_EQ(g_Players.at(i)->GetTeamId(), m_pOtherClub->m_iId);
    }

    rules->SetMaxAge(15);
    m_Sim.FillYouthLeagues(1);
    EXPECT_EQ(g_Players.size(), before + 2) << "only leagues of 14-year-olds";
    rules->SetMaxAge(14);
    m_Sim.FillYouthLeagues(1);
    EXPECT_EQ(g_Players.size(), before + 2) << "a full club gets none";
}

// A record left behind by a player who left the game is named by the news of
// about a year: a prospect takes it only when it was freed before the oldest
// news the store keeps (30 June 2013 today), lowest index first; the others
// wait, and the rest of the prospects get new records.
TEST_F(CSimRollover, YouthLeaguesTakeRecordsFreedBeforeTheOldestNews)
{
    CRules* rules = MakeYouthLeague();
    rules->SetActiveRosterSize(4);
    struct Freed
    {
        QDate day;
        bool taken;
    };
    const Freed freed[] = {
        {QDate(2013, 6, 29), true},  // before the oldest news kept
        {QDate(), false},            // a record of an old save, without its day
        {QDate(2013, 6, 30), false}, // the oldest news kept may still name him
        {QDate(2014, 6, 30), false}, // left today
        {QDate(2012, 1, 5), true},
    };
    QList<CPlayer*> records;
    for (const Freed& f : freed)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_bInactive = true;
        p->m_bRetired = true;
        p->m_dRetiredDate = f.day;
        records.append(p);
    }
    const int before = g_Players.size();

    m_Sim.FillYouthLeagues(1);
    EXPECT_EQ(g_Players.size(), before + 2) << "four prospects: two in freed records, two new";
    for (size_t i = 0; i < std::size(freed); ++i)
    {
        SCOPED_TRACE(i);
        CPlayer* p = records.at(static_cast<int>(i));
        EXPECT_EQ(g_Players.at(p->m_iId), p);
        EXPECT_EQ(!p->m_bInactive && !p->m_bRetired, freed[i].taken);
        if (freed[i].taken)
        {
            EXPECT_EQ(p->GetTeamId(), m_pOtherClub->m_iId);
            EXPECT_EQ(p->GetAgeThisYear(), 14);
            EXPECT_FALSE(p->m_dRetiredDate.isValid()) << "the prospect is a new player";
        }
        else
            EXPECT_EQ(p->m_dRetiredDate, freed[i].day);
    }
}

// A world without youth leagues brings its juniors in a class of its own: they
// take the records freed before the oldest news as the youth leagues do.
TEST_F(CSimRollover, ANewClassTakesRecordsFreedBeforeTheOldestNews)
{
    m_World.BuildStandardWorld();
    ASSERT_FALSE(JuniorClasses::HasYouthLeagues());
    CPlayer* recent = m_World.AddPlayer();
    CPlayer* old = m_World.AddPlayer();
    for (CPlayer* p : {recent, old})
    {
        p->m_bInactive = true;
        p->m_bRetired = true;
    }
    recent->m_dRetiredDate = QDate(2014, 6, 30);
    old->m_dRetiredDate = QDate(2012, 6, 30);
    const int before = g_Players.size();
    const int fewest = SmallestClass();

    EXPECT_EQ(JuniorClasses::AddNewClasses(fewest + 1, QDate(2013, 6, 30)), fewest + 1);
    EXPECT_EQ(g_Players.size(), before + fewest) << "one junior took the old record";
    EXPECT_FALSE(old->m_bInactive || old->m_bRetired);
    EXPECT_EQ(g_Players.at(old->m_iId), old);
    EXPECT_EQ(old->GetTeamId(), -1) << "an unattached junior";
    EXPECT_FALSE(old->m_dRetiredDate.isValid());
    EXPECT_TRUE(recent->m_bInactive && recent->m_bRetired);

    // Without a day nothing is taken: every junior gets a record of his own.
    EXPECT_EQ(JuniorClasses::AddNewClasses(fewest), fewest);
    EXPECT_EQ(g_Players.size(), before + 2 * fewest);
    EXPECT_TRUE(recent->m_bInactive && recent->m_bRetired);
}

// The classes of the turns follow the retirements of the summer before them.
// A world that opened after 1 August had no retirement day in its first
// season: its first turn brings the juniors that day would have called for,
// or the world stays a summer's retirements short for good. A season that
// played its retirement day brings a junior for each who left, no more, and
// never fewer than the world's clubs need.
TEST_F(CSimRollover, ASeasonWithoutItsRetirementDayBringsTheClassThatSummerWouldHaveCalledFor)
{
    m_World.BuildStandardWorld();
    ASSERT_FALSE(JuniorClasses::HasYouthLeagues());
    const int fewest = SmallestClass();
    // Men of fifty, free agents, more than the smallest class: the retirement
    // day retires every one.
    for (int i = 0; i < fewest + 4; ++i)
    {
        CPlayer* veteran = m_World.AddPlayer();
        veteran->SetBirthDate(1964, 1, 1);
        veteran->m_vPositionTable.fill(20);
    }
    const auto classOfTheTurn = [&](int retirementDaySeason)
    {
        m_Sim.World().m_iRetirementDaySeason = retirementDaySeason;
        const int before = JuniorClasses::CountPool();
        m_Sim.RollOverSeason();
        return JuniorClasses::CountPool() - before;
    };
    EXPECT_EQ(classOfTheTurn(0), fewest + 4) << "the first season opened after its retirement day";
    EXPECT_EQ(m_Sim.World().m_iSeasonYear, 2014);
    m_Date.SetToday(QDate(2015, 6, 30));
    ASSERT_TRUE(m_Sim.IsSeasonRolloverDay());
    EXPECT_EQ(classOfTheTurn(2014), fewest) << "the season played its retirement day and nobody left";
}

TEST_F(CSimRollover, OldStaffRetireButHumanManagersStay)
{
    m_World.BuildStandardWorld();
    CPersonnel* human = m_World.AddStaff(CPersonnel::RoleGeneralManager, m_pClub->m_iId);
    human->m_bHumanManager = true;
    human->SetBirthDate(1944, 1, 1);
    CPersonnel* young = m_World.AddStaff(CPersonnel::RoleGeneralManager, m_pOtherClub->m_iId);
    young->SetBirthDate(1950, 1, 1); // 64
    CPersonnel* scout = m_World.AddStaff(CPersonnel::RoleScout, -1);
    scout->SetBirthDate(1930, 1, 1);
    const int before = g_Personnel.size();

    // A scout of 84 is past (84 - 64) x 5 = 100: he retires whatever the draw.
    m_Sim.RetireOldStaff();
    EXPECT_FALSE(human->m_bStaffRetired);
    EXPECT_FALSE(young->m_bStaffRetired);
    EXPECT_TRUE(scout->m_bStaffRetired);
    ASSERT_EQ(g_Personnel.size(), before + 1) << "a successor keeps the pool's size";
    EXPECT_EQ(g_Personnel.at(before)->m_iId, before);
    EXPECT_EQ(g_Personnel.at(before)->GetTeamId(), -1);
}

// A year of staff coming and going leaves as many staff as it found: each
// man who retires is followed by one of his trade, so the refill of a full
// pool of the unemployed has no job to fill twice.
TEST_F(CSimRollover, RetiredStaffAreFollowedByOneOfTheirTradeAndTheStaffKeepTheirNumber)
{
    m_World.BuildStandardWorld();
    struct Case
    {
        const char* name;
        int role;
        int club;
    };
    const Case cases[] = {{"a head coach out of work", CPersonnel::RoleHeadCoach, -1},
                          {"an assistant out of work", CPersonnel::RoleAssistantCoach, -1},
                          {"a club's general manager", CPersonnel::RoleGeneralManager, m_pClub->m_iId},
                          {"a general manager who coached", CPersonnel::RoleManagerCoach, -1},
                          {"a scout out of work", CPersonnel::RoleScout, -1}};
    const auto working = []
    {
        int count = 0;
        for (const CPersonnel* person : g_Personnel)
            count += person && !person->m_bStaffRetired && !person->m_bInactive;
        return count;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPersonnel* old = m_World.AddStaff(c.role, c.club);
        // Past every trade's age of certain retirement.
        old->SetBirthDate(1930, 1, 1);
        if (CTeam* club = DATABASE::GetTeam(c.club))
            club->m_iGeneralManagerId = old->m_iId;
        // The pool of the unemployed full, counting him where he is out of work.
        HelperOrDefault().KiRefillStaffPool();
        const int before = working();
        const int records = g_Personnel.size();
        m_Sim.RetireOldStaff();
        ASSERT_TRUE(old->m_bStaffRetired);
        ASSERT_GT(g_Personnel.size(), records);
        const int trade = c.role == CPersonnel::RoleManagerCoach ? CPersonnel::RoleGeneralManager : c.role;
        EXPECT_EQ(g_Personnel.at(records)->GetRole(), trade);
        HelperOrDefault().KiRefillStaffPool();
        EXPECT_EQ(working(), before) << "the retired man is gone, his successor stands in his place";
    }
}

// The men a club lets go join the pool of the unemployed, which the refill
// never thins: beyond the pool's size the least known of a trade leave the
// game, and the staff keep their number over a long career.
TEST_F(CSimRollover, TheLeastKnownOfAnOverfullPoolOfTheUnemployedLeaveTheGame)
{
    m_World.BuildStandardWorld();
    const auto add = [this](int role, int count, int club, uint16_t reputation)
    {
        QList<CPersonnel*> added;
        for (int n = 0; n < count; ++n)
        {
            CPersonnel* person = m_World.AddStaff(role, club);
            person->m_iReputation = reputation;
            added.append(person);
        }
        return added;
    };
    // Head coaches: 100 known men and three unknown ones out of work.
    add(CPersonnel::RoleHeadCoach, 100, -1, 50);
    const QList<CPersonnel*> unknown = add(CPersonnel::RoleHeadCoach, 3, -1, 5);
    // General managers: those who also coach count with them.
    add(CPersonnel::RoleGeneralManager, 99, -1, 40);
    const QList<CPersonnel*> coaching = add(CPersonnel::RoleManagerCoach, 2, -1, 10);
    // Scouts one short of a full pool; assistants at work.
    const QList<CPersonnel*> scouts = add(CPersonnel::RoleScout, 99, -1, 1);
    const QList<CPersonnel*> working = add(CPersonnel::RoleAssistantCoach, 150, m_pClub->m_iId, 1);
    CPersonnel* human = add(CPersonnel::RoleHeadCoach, 1, -1, 0).first();
    human->m_bHumanManager = true;

    EXPECT_EQ(StaffPoolBalance::RetireSurplusUnemployed(), 4);
    for (const CPersonnel* person : unknown)
        EXPECT_TRUE(person->m_bStaffRetired);
    EXPECT_TRUE(coaching.at(0)->m_bStaffRetired != coaching.at(1)->m_bStaffRetired)
        << "one of the two least known general managers leaves";
    for (const QList<CPersonnel*>& kept : {scouts, working})
        for (const CPersonnel* person : kept)
            EXPECT_FALSE(person->m_bStaffRetired);
    EXPECT_FALSE(human->m_bStaffRetired) << "a human manager out of work stays in the game";
    EXPECT_EQ(StaffPoolBalance::RetireSurplusUnemployed(), 0) << "the pools are at their size";
}

TEST_F(CSimRollover, TheWalksOverPlayersDoNotWakeTheInterfaceOnceAPlayer)
{
    for (int i = 0; i < 2000; ++i)
        m_World.AddPlayer()->SetBirthDate(1990, 1, 1);
    int wakes = 0;
    SetProgressHook([&wakes] { ++wakes; });
    m_Sim.PriceFreeAgents();
    EXPECT_GT(wakes, 0);
    EXPECT_LE(wakes, 101);
}

// The turn of the season packs the lines of the season it closes, and they
// read as they were.
TEST_F(CSimRollover, TheFinishedSeasonsLinesRestPacked)
{
    CPlayer* player = m_World.AddPlayer();
    player->SetBirthDate(1990, 1, 1);
    player->m_iTeamId = m_pClub->GetId();
    for (int season : {2012, 2013})
    {
        CSkaterSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iTeamId = static_cast<uint16_t>(m_pClub->GetId());
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(season - 1940);
        player->m_lSkaterSeasonLines.push_back(line);
    }
    const std::vector<CSkaterSeasonLine> before = player->m_lSkaterSeasonLines.Open();
    m_Sim.RollOverSeason();
    ASSERT_EQ(m_Sim.World().m_iSeasonYear, 2014);
    const CSeasonLineList<CSkaterSeasonLine>& lines = player->m_lSkaterSeasonLines;
    EXPECT_EQ(lines.PackedCount(), 2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].m_iGamesPlayed, before[0].m_iGamesPlayed);
    EXPECT_EQ(lines[1].m_iGamesPlayed, before[1].m_iGamesPlayed);
}

// The turn of the season moves what the world keeps for good to blocks made
// then (the allocator's half-empty runs close up behind them): a career whose
// lines were all packed before, his injuries, a coach's history and season,
// and a club's roster each stand in a block of their own afterwards, and read
// as before.
TEST_F(CSimRollover, WhatTheWorldKeepsForGoodMovesToFreshBlocks)
{
    CPlayer* player = m_World.AddPlayer();
    player->SetBirthDate(1990, 1, 1);
    for (int season : {2011, 2012})
    {
        CSkaterSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(season - 1930);
        player->m_lSkaterSeasonLines.push_back(line);
    }
    player->PackSeasonLinesBefore(2013);
    player->m_vInjuryHistory = {3, 14, 2013, 1, 2};
    CPersonnel* coach = m_World.AddPersonnel();
    coach->m_lHistory = {2012, 1, 0, 40, 2};
    auto* season = new CStaffSeasonLine;
    season->m_iSeason = 2013;
    season->m_iWins = 44;
    coach->m_lSeasonLines.append(season);
    m_pClub->m_lPlayers = {player};
    CContract contract;
    contract.m_iStatus = CContract::StatusCurrent;
    contract.m_iContractTeamId = m_pClub->GetId();
    contract.m_vSalaries = CContract::SalaryTable(CContract::kYearSlots, 500000);
    player->m_vContracts.append(contract);
    player->m_vContracts.squeeze();

    const void* lines = player->m_lSkaterSeasonLines.PackedBlock();
    const QVector<int16_t> injuries = player->m_vInjuryHistory;
    player->m_vInjuryHistory.detach(); // the copy above shares it otherwise
    const int16_t* injuryBlock = player->m_vInjuryHistory.constData();
    const int32_t* history = coach->m_lHistory.constData();
    const CStaffSeasonLine* seasonBlock = coach->m_lSeasonLines.at(0);
    CPlayer* const* roster = m_pClub->m_lPlayers.constData();
    const CContract* contractBlock = player->m_vContracts.constData();

    m_Sim.RollOverSeason();

    ASSERT_EQ(player->m_lSkaterSeasonLines.size(), 2);
    EXPECT_NE(player->m_lSkaterSeasonLines.PackedBlock(), lines);
    EXPECT_EQ(player->m_lSkaterSeasonLines[0].m_iGamesPlayed, 81);
    EXPECT_EQ(player->m_lSkaterSeasonLines[1].m_iGamesPlayed, 82);
    EXPECT_NE(player->m_vInjuryHistory.constData(), injuryBlock);
    EXPECT_EQ(player->m_vInjuryHistory, injuries);
    EXPECT_NE(coach->m_lHistory.constData(), history);
    EXPECT_EQ(coach->m_lHistory, (QList<int32_t>{2012, 1, 0, 40, 2}));
    ASSERT_EQ(coach->m_lSeasonLines.size(), 1);
    EXPECT_NE(coach->m_lSeasonLines.at(0), seasonBlock);
    EXPECT_EQ(coach->m_lSeasonLines.at(0)->m_iWins, 44);
    EXPECT_NE(m_pClub->m_lPlayers.constData(), roster);
    EXPECT_EQ(m_pClub->m_lPlayers, QList<CPlayer*>{player});
    ASSERT_EQ(player->m_vContracts.size(), 1);
    EXPECT_NE(player->m_vContracts.constData(), contractBlock);
    EXPECT_EQ(player->m_vContracts.at(0).m_iContractTeamId, m_pClub->GetId());
}
