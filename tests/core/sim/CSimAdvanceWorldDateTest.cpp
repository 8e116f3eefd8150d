// The day's work: which of the calendar's hooks each date sets off, the
// retirement of 1 August, the season phases switched on the eve of their
// events, the autosave options and a save that fails, and a small world run
// day after day through a month end.
#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/league/CAward.h"
#include "core/league/CGame.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/ScriptedDraws.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <set>

namespace
{
// A world with its own clock, store and hall of fame; no manager is chosen.
class DayWorkTest : public ::testing::Test
{
protected:
    DayWorkTest()
    {
        g_pSim = &m_sim;
        g_pDatabase = &m_store;
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_hall;
        SetActingManager(kNoManager);
        g_Random.ClearScript();
        m_sim.World().m_iAutosave = 99;
    }
    ~DayWorkTest() override
    {
        g_Random.ClearScript();
        g_pHallOfFame = m_pOldHall;
        g_pSim = nullptr;
        g_pDatabase = nullptr;
    }
    void SetToday(const QDate& d)
    {
        m_sim.World().SetCurrentDate(d);
        m_sim.World().m_iSeasonYear = d.month() >= 7 ? d.year() : d.year() - 1;
    }
    CPlayer* Player(CTeam* team, int position, int age)
    {
        CPlayer* p = m_world.AddPlayer();
        p->m_iPosition = position;
        p->m_vPositionTable.fill(20);
        p->SetBirthDate(m_sim.World().GetDate().year() - age, 1, 1);
        m_world.SetName(p, QStringLiteral("First"), QStringLiteral("P%1").arg(p->m_iId));
        if (team)
            p->SetTeamId(team->m_iId);
        return p;
    }

    CSim m_sim;
    DATABASE m_store{QStringLiteral("test")};
    CHallOfFame m_hall;
    CHallOfFame* m_pOldHall = nullptr;
    TestWorld m_world;
};

// --- Which hooks a date sets off ---

enum Hook
{
    MonthEnd,
    Retirement,
    PreseasonFill,
    Placement,
    TrainingFocus,
    DraftOrder,
    Draft
};

struct DateCase
{
    const char* name;
    QDate today;
    std::set<Hook> hooks;
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimAdvanceWorldDateHooks : public DayWorkTest, public ::testing::WithParamInterface<DateCase>
{
protected:
    void SetUp() override
    {
        SetToday(GetParam().today);
        m_pLeague->m_bFullyManaged = true;
        m_pLeague->m_iSeasonPhase = 0;
        m_pLeague->m_iDraftOneId = m_pDraft->GetId();
        m_pDraft->SetDate(QDate(2014, 6, 27));
        m_pDraft->SetRounds(2);
        const int year = GetParam().today.year();
        m_pYoung->SetBirthDate(year - 19, 1, 1);
        m_pOld->SetBirthDate(year - 60, 1, 1);
        m_pBackground->m_bFullyManaged = false;
        m_pBackgroundRules->m_iActiveRoster = 0;
        m_pYoung->m_iTrainingValue = 0;
        m_pYoung->m_iTrainingFocus = -1;
        m_pFree->m_iFavouriteTeamId = m_pBackgroundClub->m_iId;
        m_pFree->m_dAbility = 4.0;
        m_pFree->m_iOverall = 40;
        m_pFree->m_iNationId = 9999;
        QObject::connect(&m_sim, &CSim::OpenProgressBar, [this](int max) { m_opened.append(max); });
        QObject::connect(&m_sim, &CSim::UpdateProgressBar,
                         [this](int, const QString& text) { m_texts.insert(text); });
    }

    std::set<Hook> Observed() const
    {
        std::set<Hook> seen;
        if (m_pYoung->m_iTrainingValue == 1)
            seen.insert(MonthEnd);
        if (m_pOld->m_bRetired)
            seen.insert(Retirement);
        // The 31 August pass opens a bar of the fully simulated leagues (one).
        if (m_opened.contains(1))
            seen.insert(PreseasonFill);
        if (m_pFree->GetTeamId() == m_pBackgroundClub->m_iId)
            seen.insert(Placement);
        if (m_pYoung->m_iTrainingFocus != -1)
            seen.insert(TrainingFocus);
        if (m_pDraft->GetOrderSize() > 0 && !m_pDraft->m_bFinished)
            seen.insert(DraftOrder);
        if (m_pDraft->m_bFinished && m_texts.contains(QStringLiteral("Process Draft...")))
            seen.insert(Draft);
        return seen;
    }

    CLeague* m_pLeague = m_world.AddLeague();
    CRules* m_pRules = m_world.AddRules(m_pLeague);
    CTeam* m_pClub = m_world.AddTeam(m_pLeague);
    CTeam* m_pRival = m_world.AddTeam(m_pLeague);
    CLeague* m_pBackground = m_world.AddLeague();
    CRules* m_pBackgroundRules = m_world.AddRules(m_pBackground);
    CTeam* m_pBackgroundClub = m_world.AddTeam(m_pBackground);
    CDraft* m_pDraft = []
    {
        auto* draft = new CDraft;
        draft->m_iId = g_Drafts.append(draft);
        return draft;
    }();
    CPlayer* m_pYoung = Player(m_pClub, CPlayer::PosCentre, 19);
    CPlayer* m_pOld = Player(m_pClub, CPlayer::PosLeftWing, 60);
    CPlayer* m_pFree = Player(nullptr, CPlayer::PosRightWing, 25);
    QList<int> m_opened;
    QSet<QString> m_texts;
};

TEST_P(CSimAdvanceWorldDateHooks, TheDateSetsOffItsHooks)
{
    if (GetParam().hooks.count(Draft))
    {
        // The order was set on the eve.
        m_pDraft->m_usPicksPerRound = 2;
        m_pDraft->m_vecOrder = {m_pClub->m_iId, m_pRival->m_iId, m_pRival->m_iId, m_pClub->m_iId};
    }
    EXPECT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_EQ(m_sim.World().GetDate(), GetParam().today.addDays(1));
    EXPECT_EQ(Observed(), GetParam().hooks);
}

const DateCase kDateCases[] = {
    {"PlainDay", QDate(2013, 11, 12), {}},
    {"MonthEnd", QDate(2014, 4, 30), {MonthEnd}},
    {"DayBeforeMonthEnd", QDate(2014, 4, 29), {}},
    {"LeapDay", QDate(2016, 2, 29), {MonthEnd}},
    {"FirstOfAugust", QDate(2014, 8, 1), {Retirement}},
    {"LastOfAugust", QDate(2014, 8, 31), {MonthEnd, PreseasonFill}},
    {"FirstOfNovember", QDate(2013, 11, 1), {Placement}},
    {"ThirdOfMonth", QDate(2013, 12, 3), {TrainingFocus}},
    {"TwentyFirst", QDate(2013, 12, 21), {}},
    {"EveOfDraft", QDate(2014, 6, 26), {DraftOrder}},
    {"DraftDay", QDate(2014, 6, 27), {Draft}},
};

INSTANTIATE_TEST_SUITE_P(Calendar, CSimAdvanceWorldDateHooks, ::testing::ValuesIn(kDateCases),
                         [](const ::testing::TestParamInfo<DateCase>& info) { return info.param.name; });

// --- Retirement ---

class CSimAdvanceWorldDateRetirement : public DayWorkTest
{
protected:
    CSimAdvanceWorldDateRetirement() { SetToday(QDate(2014, 8, 1)); }
    // A league line of the season given: he played somewhere that season.
    void PlayIn(CPlayer* p, int season)
    {
        CSkaterSeasonLine& line = p->m_lSkaterSeasonLines.emplace_back();
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iLeagueId = static_cast<uint16_t>(m_pLeague->GetId());
        line.m_iKind = 1;
        line.m_iGamesPlayed = 40;
    }
    // The seasons of 1 August 2014: the one just ended and the one beginning.
    static constexpr int kLastSeason = 2013;
    static constexpr int kNewSeason = 2014;
    CLeague* m_pLeague = m_world.AddLeague();
    CPlayer* m_pPlayer = Player(nullptr, CPlayer::PosCentre, 33);
};

// Age 33, ageing offset 14, no contract: a chance of (33 - 32) x 4 = 4.
TEST_F(CSimAdvanceWorldDateRetirement, TheFirstDrawRetiresBelowTheChance)
{
    m_pPlayer->m_aAttributes[CPlayer::AttrAging] = 14;
    g_Random.ScriptReals({0.0399});
    EXPECT_TRUE(CSim::DrawsRetirement(*m_pPlayer));
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    // A draw of 4 out of 100 keeps him; under 30 there is no second draw.
    g_Random.ScriptReals({0.04});
    EXPECT_FALSE(CSim::DrawsRetirement(*m_pPlayer));
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

// Offset 10 and two contract years left: (33 - 28 - 2 x 2) x 4 = 4 as well.
TEST_F(CSimAdvanceWorldDateRetirement, ContractYearsLeftLowerTheChance)
{
    m_pPlayer->m_aAttributes[CPlayer::AttrAging] = 10;
    CContract* contract = m_pPlayer->AppendContract();
    contract->m_iStatus = CContract::StatusCurrent;
    for (int year = 0; year < 2; ++year)
        contract->SetYearSalary(year, 0, 500000);
    g_Random.ScriptReals({0.0399});
    EXPECT_TRUE(CSim::DrawsRetirement(*m_pPlayer));
    g_Random.ScriptReals({0.04});
    EXPECT_FALSE(CSim::DrawsRetirement(*m_pPlayer));
    // Without the contract the chance is 20: the same draw retires him.
    contract->m_iStatus = CContract::StatusEnded;
    g_Random.ScriptReals({0.04});
    EXPECT_TRUE(CSim::DrawsRetirement(*m_pPlayer));
}

// A 31-year-old fallen from a peak mark of 85 to 6.0: (8.5 - 6.0) x 25 = 62.5.
TEST_F(CSimAdvanceWorldDateRetirement, AVeteranFarBelowHisPeakRetiresOnTheSecondDraw)
{
    CPlayer* p = Player(nullptr, CPlayer::PosCentre, 31);
    p->m_aAttributes[CPlayer::AttrAging] = 20;
    p->m_iTrainingValue = 85;
    p->m_dAbility = 6.0;
    g_Random.ScriptReals({0.99, 0.62});
    EXPECT_TRUE(CSim::DrawsRetirement(*p));
    g_Random.ScriptReals({0.99, 0.63});
    EXPECT_FALSE(CSim::DrawsRetirement(*p));
    // Two points below his peak are not enough for the second draw.
    p->m_dAbility = 6.5;
    g_Random.ScriptReals({0.99});
    EXPECT_FALSE(CSim::DrawsRetirement(*p));
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CSimAdvanceWorldDateRetirement, ARecentSignatureOrAnOpenOfferProtects)
{
    CContract* contract = m_pPlayer->AppendContract();
    contract->m_iStatus = CContract::StatusCurrent;
    contract->SetSignDate(QDate(2014, 5, 15));
    EXPECT_TRUE(CSim::IsRetirementProtected(*m_pPlayer, QDate(2014, 8, 1)));
    contract->SetSignDate(QDate(2014, 5, 1));
    EXPECT_FALSE(CSim::IsRetirementProtected(*m_pPlayer, QDate(2014, 8, 1)));

    CPlayer* free = Player(nullptr, CPlayer::PosCentre, 36);
    EXPECT_FALSE(CSim::IsRetirementProtected(*free, QDate(2014, 8, 1)));
    free->AppendContract()->m_iStatus = CContract::StatusOffer;
    EXPECT_TRUE(CSim::IsRetirementProtected(*free, QDate(2014, 8, 1)));
}

// The chance of the draws is what they retire at their edges: the first draw
// below the chance, the second (30 and over, two points below the peak) at
// or below the fall times 25.
TEST_F(CSimAdvanceWorldDateRetirement, TheChanceOfTheDrawsIsWhatTheyRetire)
{
    struct Case
    {
        const char* name;
        int age;
        int offset;
        int trainingValue;
        double ability;
        double chance;
    };
    const Case cases[] = {
        {"age and offset: (33 - 32) x 4", 33, 14, 0, 5.0, 0.04},
        {"too young to think of it", 25, 14, 0, 5.0, 0.0},
        {"past every chance", 60, 0, 0, 5.0, 1.0},
        {"a fallen veteran only: (8.5 - 6.0) x 25 gives 0 to 62", 31, 20, 85, 6.0, 0.63},
        {"both draws", 33, 14, 85, 6.0, 0.04 + 0.96 * 0.63},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Player(nullptr, CPlayer::PosCentre, c.age);
        PlayIn(p, kLastSeason);
        p->m_aAttributes[CPlayer::AttrAging] = c.offset;
        p->m_iTrainingValue = c.trainingValue;
        p->m_dAbility = c.ability;
        EXPECT_NEAR(CSim::RetirementChance(*p, true), c.chance, 1e-9);
    }
}

// The retirement day a world would have: the chances of the players in the
// game, those it protects and those who are gone left out.
TEST_F(CSimAdvanceWorldDateRetirement, TheExpectedRetirementsAddUpTheChancesOfThePlayersInTheGame)
{
    m_pPlayer->m_aAttributes[CPlayer::AttrAging] = 14; // 0.04
    PlayIn(m_pPlayer, kLastSeason);
    for (int i = 0; i < 3; ++i)
        Player(nullptr, CPlayer::PosLeftWing, 60);
    Player(nullptr, CPlayer::PosLeftWing, 60)->AppendContract()->m_iStatus = CContract::StatusOffer;
    CPlayer* gone = Player(nullptr, CPlayer::PosLeftWing, 60);
    gone->m_bRetired = true;
    CPlayer* left = Player(nullptr, CPlayer::PosLeftWing, 60);
    left->m_bRetired = true;
    left->m_bInactive = true;
    EXPECT_EQ(CSim::ExpectedRetirements(QDate(2014, 8, 1), true), 3);
    for (int i = 0; i < 12; ++i)
    {
        CPlayer* p = Player(nullptr, CPlayer::PosCentre, 33);
        p->m_aAttributes[CPlayer::AttrAging] = 14;
        PlayIn(p, kLastSeason);
    }
    EXPECT_EQ(CSim::ExpectedRetirements(QDate(2014, 8, 1), true), 4) << "thirteen chances of 0.04 make half a man";
}

// The world remembers the season whose retirement day it has played.
TEST_F(CSimAdvanceWorldDateRetirement, TheWorldMarksTheSeasonWhoseRetirementDayItPlayed)
{
    SetToday(QDate(2014, 7, 31));
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_EQ(m_sim.World().m_iRetirementDaySeason, 0);
    ASSERT_EQ(m_sim.World().GetDate(), QDate(2014, 8, 1));
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_EQ(m_sim.World().m_iRetirementDaySeason, 2014);
}

// A retiring player leaves his club a need at his position.
TEST_F(CSimAdvanceWorldDateRetirement, ARetiringPlayerLeavesHisClubANeed)
{
    CLeague* league = m_world.AddLeague();
    m_world.AddRules(league);
    CTeam* club = m_world.AddTeam(league);
    CPlayer* old = Player(club, CPlayer::PosLeftDefence, 60);
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_TRUE(old->m_bRetired);
    ASSERT_EQ(club->m_iRosterNeedCount, 1);
    EXPECT_EQ(club->m_lRosterNeeds, (QList<int32_t>{old->GetBestPosition(), 2}));
}

// A man no club signed for a whole season has left the game: 1 August
// retires him without a draw, however young his ageing offset keeps him.
// Before, he stayed in the world for good while a new class came in for
// every man who retired, and the pool aged and piled up season after season.
TEST_F(CSimAdvanceWorldDateRetirement, AManUnsignedForAWholeSeasonRetires)
{
    enum Setup
    {
        Idle,
        PlayedLastSeason,
        PlayedThisSeason,
        PlayedTwoSeasonsAgo,
        Young,
        OpenOffer,
        RightsHeld,
        Organisation,
        OnAClub
    };
    struct Case
    {
        const char* name;
        Setup setup;
        bool satOut;
    };
    const Case cases[] = {
        {"no game in the season just ended nor since", Idle, true},
        {"his last game two seasons ago", PlayedTwoSeasonsAgo, true},
        {"he played in the season just ended", PlayedLastSeason, false},
        {"an early league has played him already", PlayedThisSeason, false},
        {"21: still young enough to be looked at", Young, false},
        {"an offer is open to him", OpenOffer, false},
        {"a club holds his rights", RightsHeld, false},
        {"an organisation holds his contract", Organisation, false},
        {"he plays for a club", OnAClub, false},
    };
    m_world.AddRules(m_pLeague);
    CTeam* club = m_world.AddTeam(m_pLeague);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Player(nullptr, CPlayer::PosCentre, c.setup == Young ? 21 : 30);
        // An offset that keeps the draws from ever retiring him at this age.
        p->m_aAttributes[CPlayer::AttrAging] = 20;
        switch (c.setup)
        {
        case PlayedLastSeason: PlayIn(p, kLastSeason); break;
        case PlayedThisSeason: PlayIn(p, kNewSeason); break;
        case PlayedTwoSeasonsAgo: PlayIn(p, kLastSeason - 1); break;
        case OpenOffer: p->AppendContract()->m_iStatus = CContract::StatusOffer; break;
        case RightsHeld:
            p->GrowRights(m_pLeague->GetId());
            p->SetRightsHolder(m_pLeague->GetId(), club->m_iId);
            break;
        case Organisation: p->SetFranchiseTeamId(club->m_iId); break;
        case OnAClub: p->SetTeamId(club->m_iId); break;
        default: break;
        }
        EXPECT_EQ(CSim::SatOutTheSeason(*p), c.satOut);
        EXPECT_EQ(CSim::RetirementChance(*p, true) == 1.0, c.satOut);
        g_Random.ScriptReals({0.99});
        EXPECT_EQ(CSim::RetiresOnRetirementDay(*p, true), c.satOut);
        g_Random.ClearScript();
        // A world begun during the season has not seen him sit it out.
        EXPECT_LT(CSim::RetirementChance(*p, false), 1.0);
    }
}

// The day's work of 1 August retires him in a world that played last year's
// retirement day; a man of the same age who played in the season just ended
// draws as before and stays. A world begun during the season that ended
// retires nobody for sitting it out.
TEST_F(CSimAdvanceWorldDateRetirement, TheFirstOfAugustRetiresTheManWhoSatOutTheSeason)
{
    m_world.AddRules(m_pLeague);
    m_pPlayer->m_aAttributes[CPlayer::AttrAging] = 20;
    CPlayer* played = Player(nullptr, CPlayer::PosCentre, 33);
    played->m_aAttributes[CPlayer::AttrAging] = 20;
    PlayIn(played, kLastSeason);
    EXPECT_EQ(CSim::ExpectedRetirements(QDate(2014, 8, 1), true), 1);
    EXPECT_EQ(CSim::ExpectedRetirements(QDate(2014, 8, 1), false), 0);

    ASSERT_FALSE(m_sim.SawTheSeasonBeforeRetirementDay()) << "the world's first retirement day";
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_FALSE(m_pPlayer->m_bRetired);

    SetToday(QDate(2015, 8, 1));
    ASSERT_EQ(m_sim.World().m_iRetirementDaySeason, kNewSeason);
    ASSERT_TRUE(m_sim.SawTheSeasonBeforeRetirementDay());
    PlayIn(played, kNewSeason);
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_TRUE(m_pPlayer->m_bRetired);
    EXPECT_FALSE(played->m_bRetired);
}

// --- Season phases and the league day ---

class CSimAdvanceWorldDateLeagueDay : public DayWorkTest
{
protected:
    CSimAdvanceWorldDateLeagueDay()
    {
        SetToday(QDate(2013, 9, 20));
        m_pLeague->m_bFullyManaged = true;
        m_pLeague->m_iSeasonPhase = 2;
    }
    CLeague* m_pLeague = m_world.AddLeague();
    CRules* m_pRules = m_world.AddRules(m_pLeague);
    CTeam* m_pClub = m_world.AddTeam(m_pLeague);
};

TEST_F(CSimAdvanceWorldDateLeagueDay, ThePhaseSwitchesOnTheEveOfItsEvent)
{
    m_store.AddEvent(QDate(2013, 9, 21), 12, m_pLeague->m_iId);
    m_store.AddEvent(QDate(2013, 9, 25), 14, m_pLeague->m_iId);
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_EQ(m_pLeague->m_iSeasonPhase, 3);
    // On its own date the event moves a year on.
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_TRUE(m_store.HasEventOnDate(12, m_pLeague->m_iId, QDate(2014, 9, 21)));
    m_sim.RunDays(2, ActingManager());
    EXPECT_EQ(m_pLeague->m_iSeasonPhase, 3);
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager())); // the 24th, the eve of opening day
    EXPECT_EQ(m_pLeague->m_iSeasonPhase, 0);
}

// The clubs start each day from the money their open offers hold: a total
// that wandered off them (a save made while it was kept offer by offer) is
// counted afresh.
TEST_F(CSimAdvanceWorldDateLeagueDay, EachDayCountsTheClubsOfferedMoneyAfresh)
{
    m_pClub->m_iOfferedSalaryTotal = -3300000;
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_EQ(m_pClub->m_iOfferedSalaryTotal, 0);
}

TEST_F(CSimAdvanceWorldDateLeagueDay, PreseasonAndOpeningDayOnOneDateMakeThePreseason)
{
    m_store.AddEvent(QDate(2013, 9, 21), 14, m_pLeague->m_iId);
    m_store.AddEvent(QDate(2013, 9, 21), 12, m_pLeague->m_iId);
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_EQ(m_pLeague->m_iSeasonPhase, 3);
}

TEST_F(CSimAdvanceWorldDateLeagueDay, AnInactiveLeagueKeepsItsEvents)
{
    m_pLeague->m_bActive = false;
    m_store.AddEvent(QDate(2013, 9, 20), 12, m_pLeague->m_iId);
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_TRUE(m_store.HasEventOnDate(12, m_pLeague->m_iId, QDate(2013, 9, 20)));
    EXPECT_EQ(m_pLeague->m_iSeasonPhase, 2);
}

TEST_F(CSimAdvanceWorldDateLeagueDay, AWaiverWithOneDayLeftIsResolvedTheSameDay)
{
    m_pRules->m_bWaivers = true;
    m_pLeague->m_iSeasonPhase = 0;
    CPlayer* p = Player(m_pClub, CPlayer::PosCentre, 27);
    m_pLeague->MoveOnWaiver(p->m_iId, 1);
    ASSERT_EQ(m_pLeague->GetWaiverValue(0, 0), p->m_iId);
    ASSERT_TRUE(m_sim.AdvanceWorldDate(ActingManager()));
    EXPECT_EQ(m_pLeague->GetWaiverValue(0, 0), -1);
}

// --- The end of the day and the autosave ---

struct AutosaveCase
{
    const char* name;
    uint16_t option;
    QDate dayWorked;
    bool saves;
};

void PrintTo(const AutosaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimAdvanceWorldDateAutosaveOptions : public ::testing::TestWithParam<AutosaveCase>
{
};

TEST_P(CSimAdvanceWorldDateAutosaveOptions, SavesAfterTheDaysTheOptionNames)
{
    EXPECT_EQ(CSim::IsAutosaveDay(GetParam().option, GetParam().dayWorked), GetParam().saves);
}

const AutosaveCase kAutosaveCases[] = {
    {"DailyOnAnyDay", 0, QDate(2014, 3, 12), true},
    {"WeeklyAfterSunday", 1, QDate(2014, 3, 16), true},
    {"WeeklyNotAfterSaturday", 1, QDate(2014, 3, 15), false},
    {"WeeklyNotAfterMonday", 1, QDate(2014, 3, 17), false},
    {"MonthlyAfterTheFirst", 2, QDate(2014, 4, 1), true},
    {"MonthlyNotAfterTheLast", 2, QDate(2014, 3, 31), false},
    {"YearlyAfterFirstOfAugust", 3, QDate(2014, 8, 1), true},
    {"YearlyNotAfterFirstOfJuly", 3, QDate(2014, 7, 1), false},
    {"OptionFourNever", 4, QDate(2014, 8, 1), false},
    {"LargeOptionNever", 65535, QDate(2014, 3, 16), false},
};

INSTANTIATE_TEST_SUITE_P(Options, CSimAdvanceWorldDateAutosaveOptions, ::testing::ValuesIn(kAutosaveCases),
                         [](const ::testing::TestParamInfo<AutosaveCase>& info) { return info.param.name; });

class CSimAdvanceWorldDateAutosave : public DayWorkTest
{
protected:
    CSimAdvanceWorldDateAutosave()
    {
        m_oldFolders = g_FolderList;
        const QString root = m_dir.path();
        g_FolderList = QStringList{root, root, root + "/config", root, root, root + "/saves"};
        QDir().mkpath(root + "/saves");
        QDir().mkpath(root + "/config");
        SetToday(QDate(2014, 3, 15)); // a Saturday
        m_sim.World().m_iAutosave = 1;
    }
    ~CSimAdvanceWorldDateAutosave() override { g_FolderList = m_oldFolders; }

    QTemporaryDir m_dir;
    QStringList m_oldFolders;
};

// Saturday to Monday: one save, at the end of the Sunday, and it holds Monday.
TEST_F(CSimAdvanceWorldDateAutosave, AWeeklySaveAfterSundayHoldsMonday)
{
    m_store.SetFolderName(QStringLiteral("Autumn"));
    m_store.GetGameName() = QStringLiteral("Autumn");
    m_store.SetupGameFolder();
    QList<QDate> savedOn;
    QObject::connect(&m_sim, &CSim::OpenProgressBar,
                     [&](int max)
                     {
                         if (max == 15)
                             savedOn.append(m_sim.World().GetDate());
                     });
    QSignalSpy failed(&m_sim, &CSim::AutosaveFailed);
    EXPECT_EQ(m_sim.RunDays(2, ActingManager()), 2);
    EXPECT_EQ(savedOn, QList<QDate>{QDate(2014, 3, 17)});
    EXPECT_EQ(failed.size(), 0);
    EXPECT_TRUE(QFile::exists(m_store.GameFolderPath() + "/world.dat"));
}

// A save that cannot be written stops the run with a message; the date has
// still moved on.
TEST_F(CSimAdvanceWorldDateAutosave, AFailedSaveStopsTheRun)
{
    m_store.GetGameName().clear();
    QSignalSpy failed(&m_sim, &CSim::AutosaveFailed);
    EXPECT_EQ(m_sim.RunDays(5, ActingManager()), 2);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_FALSE(failed.first().first().toString().isEmpty());
    EXPECT_EQ(m_sim.World().GetDate(), QDate(2014, 3, 17));
}

// The autosave's files reach the disk in the background: a disk that failed
// them is told the next day the game works, as a failed save, and the run
// stops there; no save took the folder's place.
TEST_F(CSimAdvanceWorldDateAutosave, ASaveTheDiskFailedLaterStopsTheNextDay)
{
    m_store.SetFolderName(QStringLiteral("Autumn"));
    m_store.GetGameName() = QStringLiteral("Autumn");
    m_store.SetupGameFolder();
    QSignalSpy failed(&m_sim, &CSim::AutosaveFailed);
    SetGameFileSyncFault(QStringLiteral("world.dat"));
    EXPECT_EQ(m_sim.RunDays(2, ActingManager()), 2) << "the save after Sunday was made and handed over";
    EXPECT_EQ(failed.size(), 0);
    m_store.SettleSaving();
    SetGameFileSyncFault(QString());
    EXPECT_EQ(m_sim.RunDays(3, ActingManager()), 1);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed.first().first().toString().contains(QLatin1String("world.dat")))
        << qPrintable(failed.first().first().toString());
    EXPECT_FALSE(QFile::exists(m_store.GameFolderPath() + "/world.dat"));
}

// --- Several weeks of a small world ---

class CSimAdvanceWorldDateSeveralWeeks : public DayWorkTest
{
protected:
    CSimAdvanceWorldDateSeveralWeeks()
    {
        g_Random.InitGenrand(4711);
        SetToday(QDate(2013, 10, 20));
        m_pLeague->m_bFullyManaged = true;
        m_pRules->SetPeriodLength(2);
        for (CTeam* club : {m_pHome, m_pAway})
        {
            for (int i = 0; i < 2; ++i)
                club->m_aLines[CTeam::LinesGoalies][i] = Player(club, CPlayer::PosGoalie, 24 + i)->m_iId;
            for (int i = 0; i < 12; ++i)
                club->m_aLines[CTeam::LinesForwards][i] =
                    Player(club, CPlayer::PosLeftWing + i % 3, 19 + i)->m_iId;
            for (int i = 0; i < 6; ++i)
                club->m_aLines[CTeam::LinesDefence][i] =
                    Player(club, i % 2 == 0 ? CPlayer::PosLeftDefence : CPlayer::PosRightDefence, 22 + i)
                        ->m_iId;
        }
        for (const CPlayer* p : g_Players)
            const_cast<CPlayer*>(p)->m_bDressed = true;
        // A game every third day from 21 October to 30 November.
        for (QDate d(2013, 10, 21); d <= QDate(2013, 11, 30); d = d.addDays(3))
        {
            CGame game;
            game.m_dDate = d;
            game.m_iLeagueId = m_pLeague->m_iId;
            const bool swap = m_pLeague->m_vSchedule.size() % 2;
            game.m_iHomeTeam = swap ? m_pAway->m_iId : m_pHome->m_iId;
            game.m_iAwayTeam = swap ? m_pHome->m_iId : m_pAway->m_iId;
            m_pLeague->m_vSchedule.append(game);
        }
    }
    CLeague* m_pLeague = m_world.AddLeague();
    CRules* m_pRules = m_world.AddRules(m_pLeague);
    CTeam* m_pHome = m_world.AddTeam(m_pLeague);
    CTeam* m_pAway = m_world.AddTeam(m_pLeague);
};

TEST_F(CSimAdvanceWorldDateSeveralWeeks,
       TheWorldAdvancesThroughTwoMonthEndsKeepingItsRecordsAndDecidesTheAwards)
{
    const CPlayer* youngest = DATABASE::GetPlayer(m_pHome->m_aLines[CTeam::LinesForwards][0]);
    ASSERT_EQ(youngest->GetAge(), 19);
    const int players = static_cast<int>(g_Players.size());

    CAward goals;
    goals.m_iType = CAward::TypeMostGoals;
    m_pLeague->m_vAwards = {goals};

    // The last game is on 29 November; the award is decided two days later.
    EXPECT_EQ(m_sim.RunDays(42, ActingManager()), 42);
    EXPECT_EQ(m_pLeague->m_vAwards[0].m_iWinnerCount, 0);
    EXPECT_EQ(m_sim.RunDays(3, ActingManager()), 3);
    EXPECT_EQ(m_pLeague->m_vAwards[0].m_iWinnerCount, 1);
    EXPECT_EQ(m_sim.World().GetDate(), QDate(2013, 12, 4));
    for (const CGame& game : m_pLeague->m_vSchedule)
        EXPECT_TRUE(game.m_bPlayed) << game.m_dDate.toString().toStdString();
    // Two month ends: the young player's mark rose once at each.
    EXPECT_EQ(youngest->m_iTrainingValue, 2);
    // Nobody vanished or retired (the roster checks may have added tryouts to
    // these thin rosters), and each plays where his club's index says.
    ASSERT_GE(static_cast<int>(g_Players.size()), players);
    for (const CPlayer* p : g_Players)
    {
        EXPECT_FALSE(p->m_bRetired);
        const CTeam* club = DATABASE::GetTeam(p->GetTeamId());
        ASSERT_NE(club, nullptr);
        EXPECT_TRUE(club->m_vPlayingIds.contains(p->m_iId));
        EXPECT_LE(p->m_iEnergy, 100);
    }
    EXPECT_EQ(m_pHome->m_vPlayingIds.size() + m_pAway->m_vPlayingIds.size(), g_Players.size());
    // No player stands on two clubs' rosters.
    for (const CPlayer* p : m_pHome->m_lPlayers)
        EXPECT_FALSE(m_pAway->m_lPlayers.contains(p));
}
} // namespace
