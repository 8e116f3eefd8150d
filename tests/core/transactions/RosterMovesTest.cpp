/*
 * Moves players between a club, its farm club and its lists through RosterMoves, and checks where
 * each man ends up and which transaction the league logs. The table rows carry out one move or a
 * short chain of them and then look at the player, both clubs and the log; a consistency check of
 * the whole world closes each row. The single tests below cover letting a player go: when a
 * release is refused, when it passes through waivers, and who may release a man over the limits.
 * They change the league's phase and rules as they run, so the order of their steps matters.
 */
#include "core/transactions/RosterMoves.h"
#include "core/database/ActingManager.h"
#include "core/league/CTransaction.h"
#include "core/sim/CSim.h"
#include "tests/core/team/RosterTestSupport.h"

#include <QSignalSpy>

#include <functional>
#include <ostream>

namespace
{
// The club with its farm club, twenty players on its roster and the manager at
// the keys; one more forward plays at the farm.
class RosterMovesWorld : public RosterWorld
{
public:
    void SetUp() override
    {
        RosterWorld::SetUp();
        // Adds the farm club and its forward to the base world; the manager and the farm forward
        // are kept because the moves need both.
        const Organisation o = FillOrganisation();
        m_pManager = o.manager;
        m_pFarmer = o.farmer;
    }
    // Found by his place in the list of all players, not by club, so the same man is returned
    // after he has been moved.
    CPlayer* Skater() const { return g_Players.at(5); }
    // A move that stays within the club, or a release, has no target and carries the club id -1.
    RosterMoves::Move MoveOf(CPlayer* p, const CTeam* target) const
    {
        return RosterMoves::Move::Of(p, m_pManager, target ? target->GetId() : -1);
    }
    static QStringList Log(const CLeague* league) { return LoggedMoves(league); }

    CPersonnel* m_pManager = nullptr;
    CPlayer* m_pFarmer = nullptr;
};

using F = RosterMovesWorld;

// Both functions are called without a test for null, so a row has to give both.
struct Case
{
    const char* name;
    std::function<void(F&)> move;
    std::function<void(F&)> check;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class RosterMovesCases : public RosterMovesWorld, public ::testing::WithParamInterface<Case>
{
};

// The consistency check comes last, after the row's own check, and covers the lists and links a
// row doesn't look at itself.
TEST_P(RosterMovesCases, MoveAndItsTransaction)
{
    GetParam().move(*this);
    GetParam().check(*this);
    ExpectConsistentWorld();
}

const Case kCases[] = {
    {"SendDown", [](F& f) { RosterMoves::MoveToClub(f.MoveOf(f.Skater(), f.m_pFarm)); },
     [](F& f)
     {
         // The club he plays for changes while the club that owns him stays the same; a release is
         // what ends the second.
         EXPECT_EQ(f.Skater()->GetTeamId(), f.m_pFarm->GetId());
         EXPECT_EQ(f.Skater()->GetFranchiseTeamId(), f.m_pClub->GetId()) << "still his organisation";
         EXPECT_EQ(F::Log(f.m_pLeague), QStringList{QStringLiteral("Sent Down:11")});
         // The move also resets his role: a man sent down becomes a core player at the farm, a man
         // called up a backup at the club.
         EXPECT_EQ(f.Skater()->m_iTeamRole, CPlayer::RoleCorePlayer);
     }},
    {"CallUp", [](F& f) { RosterMoves::MoveToClub(f.MoveOf(f.m_pFarmer, f.m_pClub)); },
     [](F& f)
     {
         EXPECT_EQ(f.m_pFarmer->GetTeamId(), f.m_pClub->GetId());
         EXPECT_EQ(F::Log(f.m_pLeague), QStringList{QStringLiteral("Player Promoted:10")});
         EXPECT_EQ(f.m_pFarmer->m_iTeamRole, CPlayer::RoleBackupPlayer);
         EXPECT_TRUE(f.m_pFarm->m_iRosterChanged) << "the farm club fills his place on the day's check";
     }},
    {"EmergencyCallUp", [](F& f) { RosterMoves::EmergencyCallUp(f.MoveOf(f.m_pFarmer, f.m_pClub)); },
     [](F& f)
     {
         EXPECT_EQ(f.m_pFarmer->GetTeamId(), f.m_pClub->GetId());
         // The emergency call-up makes the same change of club and differs here in the text of its
         // log entry.
         EXPECT_EQ(F::Log(f.m_pLeague), QStringList{QStringLiteral("Player Promoted (Emer. Call up):10")});
         EXPECT_TRUE(f.m_pFarm->m_iRosterChanged) << "the farm club fills his place on the day's check";
     }},
    {"ToReserveList", [](F& f) { RosterMoves::ToReserveList(f.MoveOf(f.Skater(), nullptr)); },
     [](F& f)
     {
         EXPECT_EQ(f.Skater()->GetRosterStatus(), RosterReserveList);
         // Going on the reserve list takes him out of the dressed players too, and it leaves no
         // entry in the log.
         EXPECT_FALSE(f.Skater()->m_bDressed);
         EXPECT_TRUE(F::Log(f.m_pLeague).isEmpty());
     }},
    {"ActivateFromTheReserveList",
     [](F& f)
     {
         RosterMoves::ToReserveList(f.MoveOf(f.Skater(), nullptr));
         RosterMoves::Activate(f.MoveOf(f.Skater(), nullptr));
     },
     [](F& f) { EXPECT_EQ(f.Skater()->GetRosterStatus(), RosterActive); }},
    {"ActivateFromTheInjuryList",
     [](F& f)
     {
         // He is injured before he goes on the list and healed before he comes back, so that each
         // move finds the state it is meant for.
         f.Skater()->m_iInjuryDays = 3;
         RosterMoves::ToInjuryList(f.MoveOf(f.Skater(), nullptr));
         // An ASSERT inside a lambda leaves only the lambda; the row's check still runs
         // afterwards.
         ASSERT_EQ(f.Skater()->GetRosterStatus(), RosterInjuredReserve);
         f.Skater()->m_iInjuryDays = 0;
         // Names him as the healthy man still on the list, so the check can show that activating
         // him sets the note back to -1.
         f.m_pClub->m_iHealthyOnInjuryListId = f.Skater()->GetId();
         RosterMoves::Activate(f.MoveOf(f.Skater(), nullptr));
     },
     [](F& f)
     {
         EXPECT_EQ(f.Skater()->GetRosterStatus(), RosterActive);
         EXPECT_EQ(f.m_pClub->m_iHealthyOnInjuryListId, -1);
         // Looks for the entry instead of comparing the whole log, since the earlier move onto the
         // list can have left its own.
         EXPECT_TRUE(F::Log(f.m_pLeague).contains(QStringLiteral("From Injury List:13")))
             << F::Log(f.m_pLeague).join(", ").toStdString();
     }},
    // The man called up for the injured goes back down when the injured returns.
    {"TheStandInGoesBackWhenTheInjuredReturns",
     [](F& f)
     {
         f.Skater()->m_iEmergencyLink = f.m_pFarmer->GetId();
         f.Skater()->m_iRosterStatus = RosterInjuredReserve;
         RosterMoves::ChangeClub(*f.m_pFarmer, f.m_pClub);
         RosterMoves::Activate(f.MoveOf(f.Skater(), nullptr));
     },
     [](F& f)
     {
         EXPECT_EQ(f.m_pFarmer->GetTeamId(), f.m_pFarm->GetId());
         EXPECT_EQ(f.Skater()->m_iEmergencyLink, -1);
         EXPECT_TRUE(F::Log(f.m_pLeague).contains(QStringLiteral("Sent Down:11")))
             << F::Log(f.m_pLeague).join(", ").toStdString();
     }},
};

INSTANTIATE_TEST_SUITE_P(RosterMoves, RosterMovesCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info)
                         { return std::string(info.param.name); });

// Either condition is enough for a release: the off-season, or a rule that allows buyouts during
// the season. Only the regular season without buyouts is refused.
TEST_F(RosterMovesWorld, AReleaseWaitsForTheOffseasonUnlessTheRulesAllowBuyouts)
{
    const struct
    {
        uint16_t phase;
        bool buyouts;
        bool refused;
    } rows[] = {
        {CLeague::PhaseRegularSeason, false, true},
        {CLeague::PhaseRegularSeason, true, false},
        {CLeague::PhaseOffSeason, false, false},
    };
    for (const auto& row : rows)
    {
        m_pLeague->SetSeasonPhase(row.phase);
        m_pRules->m_bBuyoutRegSeason = row.buyouts;
        EXPECT_EQ(RosterMoves::ReleaseRefusal(MoveOf(Skater(), nullptr)).isEmpty(), !row.refused)
            << row.phase << " " << row.buyouts;
    }
    // The last row left the league in the off-season, so the refused case has to be set up again
    // before its exact text is compared.
    m_pLeague->SetSeasonPhase(CLeague::PhaseRegularSeason);
    m_pRules->m_bBuyoutRegSeason = false;
    EXPECT_EQ(RosterMoves::ReleaseRefusal(MoveOf(Skater(), nullptr)),
              QStringLiteral("It's only possible to release a player during the offseason!"));
}
// A release in the off-season: unconditional waivers first where the rules have
// them, else the club lets him go and pays what it owes him.
TEST_F(RosterMovesWorld, AReleaseGoesThroughUnconditionalWaiversWhereTheRulesHaveThem)
{
    struct Case
    {
        const char* name;
        bool unconditional;
        RosterMoves::Released result;
    };
    m_pLeague->SetSeasonPhase(CLeague::PhaseOffSeason);
    // Waivers are on for both rows, so the outcome depends on the rule for unconditional waivers
    // alone.
    m_pRules->m_bWaivers = true;
    m_pRules->m_iWaiverCounter = 2;
    for (const Case& c : {Case{"unconditional waivers", true, RosterMoves::Released::OnWaivers},
                          Case{"no waivers first", false, RosterMoves::Released::Released}})
    {
        // Each row needs a new man, because the one before him is on waivers or already gone.
        CPlayer* p = Add(m_pClub, m_pClub, CPlayer::PosCentre, 4.5);
        m_pRules->m_bUnconditionalWaivers = c.unconditional;
        EXPECT_EQ(RosterMoves::Release(MoveOf(p, nullptr)), c.result) << c.name;
        // On unconditional waivers the waiver team is -2 and he isn't gone yet; released outright,
        // he has no owning club, which is -1.
        if (c.unconditional)
            EXPECT_EQ(p->m_iWaiverTeamId, -2) << c.name;
        else
            EXPECT_EQ(p->GetFranchiseTeamId(), -1) << c.name;
    }
    // The same call in the season, without buyouts, is refused and leaves him with his club.
    m_pLeague->SetSeasonPhase(CLeague::PhaseRegularSeason);
    m_pRules->m_bBuyoutRegSeason = false;
    EXPECT_EQ(RosterMoves::Release(MoveOf(Skater(), nullptr)), RosterMoves::Released::Refused);
    EXPECT_EQ(Skater()->GetFranchiseTeamId(), m_pClub->GetId());
}
// The release page of a club over its league's limits: the manager lets his
// own men go, a commissioner any club's, without compensation; a man of no
// contract with the club stays where he is.
TEST_F(RosterMovesWorld, AManOverTheLimitsIsLetGoByHisClubsManager)
{
    using Refusal = RosterMoves::OverLimitRefusal;
    struct Case
    {
        const char* name;
        bool commissioner;
        bool otherClub; // the page shows the farm club
        bool farmer;    // the man let go is the farm club's
        Refusal refusal;
    };
    // The refusal depends on two questions: whether the manager may act for the club shown, and
    // whether the man belongs to it. The last row shows the manager's own club with a farm player,
    // so only the second fails.
    const Case cases[] = {
        {"his own man", false, false, false, Refusal::None},
        {"another club's man", false, true, true, Refusal::NotHisClub},
        {"as commissioner", true, true, true, Refusal::None},
        {"a man of the other club", false, false, true, Refusal::NotOfTheClub},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set on every turn, as the rows share one manager and the mode would otherwise carry
        // over.
        m_pManager->m_bCommissionerMode = c.commissioner;
        CTeam* club = c.otherClub ? m_pFarm : m_pClub;
        CPlayer* p = c.farmer ? Add(m_pFarm, m_pFarm, CPlayer::PosCentre, 4.0)
                              : Add(m_pClub, m_pClub, CPlayer::PosCentre, 4.0);
        // Owner and budget are noted before the release, which changes the first and must leave
        // the second alone.
        const int owner = p->GetFranchiseTeamId();
        const int budget = club->m_iBudget;
        QSignalSpy changed(g_pSim, &CSim::WorldChanged);
        // Has to be asked before the release, since afterwards the man no longer belongs to the
        // club.
        EXPECT_EQ(RosterMoves::OverLimitReleaseRefusal(m_pManager, *club, *p), c.refusal);
        const bool released = c.refusal == Refusal::None;
        EXPECT_EQ(RosterMoves::ReleaseOverLimit(m_pManager, *club, *p), released);
        EXPECT_EQ(p->GetFranchiseTeamId(), released ? -1 : owner);
        EXPECT_EQ(club->m_iBudget, budget) << "no compensation is paid";
        EXPECT_EQ(changed.size(), released ? 1 : 0);
    }
    // Without a manager nobody can act for the club, and the answer is the same as for another
    // club's manager.
    EXPECT_EQ(RosterMoves::OverLimitReleaseRefusal(nullptr, *m_pClub, *Skater()), Refusal::NotHisClub);
    ExpectConsistentWorld();
}
} // namespace
