// Contracts the world writes without talks: junior contracts, contracts on a
// player's own terms within the club's longest length, entry-level lengths.
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "tests/core/team/ContractsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The world, with its club, rival, league and rules, comes from ContractsWorld. This class adds
// the clean-up of scripted draws and a short way to the contract in force.
class CPlayerWorldContract : public ContractsWorld
{
protected:
    // g_Random is global and outlives a test, so a scripted value left unused would otherwise be
    // handed to the next test's draws.
    void TearDown() override { g_Random.ClearScript(); }

    // The player must have a contract, as the pointer is dereferenced unchecked. Ask again after
    // each CreateNewContract, because the contract in force is then a new one.
    const CContract& Current(const CPlayer* p) { return *p->GetContract(); }
};
} // namespace

TEST_F(CPlayerWorldContract, JuniorContractsPayAFixedSalary)
{
    struct Case
    {
        const char* name;
        int juniorType;
        bool byMarket;
        int salary;
    };
    // The college row asks for market terms and still expects a junior contract at 1000, so the
    // league's junior type outranks that flag. The professional row gets the same pay with the
    // flag off.
    const Case cases[] = {
        {"major junior", 0, false, 3000},
        {"college", 2, true, 1000},
        {"a professional league without market terms", CLeague::KindProfessional, false, 1000},
    };
    for (const Case& c : cases)
    {
        m_pLeague->m_iJuniorType = c.juniorType;
        // He starts with one contract, so the count of 2 further down is this one plus the new
        // one.
        CPlayer* p = Signed(m_pClub, m_pClub, {500000, 500000});
        g_Random.ScriptReals({0.5}); // 1 + trunc(4 x 0.5) = 3 years
        p->CreateNewContract(c.byMarket, 0, false, false, false);
        // Nothing left in the script proves that the length really came from the draw.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.name;
        ASSERT_EQ(p->GetContractCount(), 2) << c.name;
        // The replaced contract stays in the list as the first entry, closed as of today, instead
        // of being removed.
        EXPECT_EQ(p->m_vContracts[0].m_iStatus, CContract::StatusEnded) << c.name;
        EXPECT_EQ(p->m_vContracts[0].m_dEndDate, CPerson::Today()) << c.name;
        const CContract& now = Current(p);
        EXPECT_EQ(now.m_iKind, CContract::KindJunior) << c.name;
        EXPECT_EQ(now.m_iContractTeamId, m_pClub->m_iId) << c.name;
        EXPECT_EQ(now.GetRemainingYears(), 3) << c.name;
        // Years count from 0, so index 2 is the last of the three and the fixed pay is checked at
        // the far end of the contract.
        EXPECT_EQ(now.GetYearSalary(2, 0), c.salary) << c.name;
        EXPECT_EQ(now.GetYearSalary(2, 1), c.salary) << c.name;
    }
}

TEST_F(CPlayerWorldContract, JuniorLengthsByDrawAndByTheLeaguesAgeLimit)
{
    m_pLeague->m_iJuniorType = 0;
    CPlayer* p = Signed(m_pClub, m_pClub, {});
    // 1 + trunc(4 x 1.0) = 5, while a draw below 1 gives 1 to 4.
    g_Random.ScriptReals({1.0});
    p->CreateNewContract(false, 0, false, false, false);
    EXPECT_EQ(Current(p).GetRemainingYears(), 5) << "5 only for the draw of exactly 1";

    // A length given by the caller replaces the draw, but 12 is still cut to 9.
    p->CreateNewContract(false, 12, false, false, false);
    EXPECT_EQ(Current(p).GetRemainingYears(), 9) << "at most 9 years";

    // Born 1990: 23 this season; a league of players up to 24 keeps him two more years.
    m_pRules->m_iMaximumAge = 24;
    // With 0 years given, the age limit now decides without a scripted draw: he plays one season
    // at 23 and one at 24, hence 2.
    p->CreateNewContract(false, 0, false, false, false);
    EXPECT_EQ(Current(p).GetRemainingYears(), 2);
    m_pRules->m_iMaximumAge = 22;
    // At 23 he is already past a limit of 22, which leaves no year to give. The fourth argument
    // lifts that to 1.
    p->CreateNewContract(false, 0, false, true, false);
    EXPECT_EQ(Current(p).GetRemainingYears(), 1) << "at least one year when asked";
}

TEST_F(CPlayerWorldContract, MarketContractIsOnHisTermsWithinTheLongestLength)
{
    m_pRules->m_iTable60[13] = 2; // the club's own players sign for 2 years at most
    CPlayer* p = Signed(m_pClub, m_pClub, {500000});
    p->m_iOverall = 60;
    p->CreateNewContract(true, 0, false, false, false);
    const CContract& now = Current(p);
    EXPECT_EQ(now.m_iKind, CContract::KindStandard) << "no entry-level rules";
    // Only the upper bound is checked, since his own terms may be shorter than the 2 years
    // allowed.
    EXPECT_LE(now.GetRemainingYears(), 2);
    EXPECT_EQ(now.GetYearSalary(0, 0), now.m_iAskedSalary);
    EXPECT_EQ(now.GetYearSalary(0, 1), now.m_iAskedSalary);

    // A longest length of 0 would leave no contract year, so the result of 1 comes from the fourth
    // argument.
    m_pRules->m_iTable60[13] = 0;
    p->CreateNewContract(true, 0, false, true, false);
    EXPECT_EQ(Current(p).GetRemainingYears(), 1) << "at least one year when asked";

    // The table entry is still 0 here, which shows that given years are not cut to the club's
    // longest length.
    p->CreateNewContract(true, 4, false, false, false);
    EXPECT_EQ(Current(p).GetRemainingYears(), 4) << "the given years stand";
}

TEST_F(CPlayerWorldContract, SeasonsInTheLeagueMakeTheContractStandard)
{
    m_pRules->SetEntryLevelContracts(true);
    CPlayer* rookie = Signed(m_pClub, m_pClub, {500000});
    rookie->CreateNewContract(true, 2, false, false, false);
    EXPECT_EQ(Current(rookie).m_iKind, CContract::KindEntryLevel);

    CPlayer* veteran = Signed(m_pClub, m_pClub, {500000});
    // Three seasons, 2010 to 2012, are enough to end entry-level status. They were played for the
    // rival, so seasons away from the signing club count too.
    for (int season = 2010; season < 2013; ++season)
    {
        CSkaterSeasonLine& line = veteran->m_lSkaterSeasonLines.emplace_back();
        line.m_iTeamId = static_cast<uint16_t>(m_pRival->m_iId);
        line.m_iSeason = static_cast<uint16_t>(season);
    }
    veteran->CreateNewContract(true, 2, false, false, false);
    EXPECT_EQ(Current(veteran).m_iKind, CContract::KindStandard);

    // The same rookie got an entry-level contract above; the third argument alone turns this one
    // into a standard contract.
    rookie->CreateNewContract(true, 2, true, false, false);
    EXPECT_EQ(Current(rookie).m_iKind, CContract::KindStandard) << "standard only";
}

TEST_F(CPlayerWorldContract, EntryLevelLengthByTheLastRowForHisAge)
{
    CPlayer* p = Signed(m_pClub, m_pClub, {});
    p->SetBirthDate(1995, 1, 1); // 18
    EXPECT_EQ(p->GetEntryLevelYears(*m_pRules), 3) << "without a table";
    m_pRules->AddEntryLevelLength(18, 3);
    m_pRules->AddEntryLevelLength(20, 2);
    // Rows 18 and 20 both cover a man of 18, and the later one wins, giving 2 rather than 3.
    EXPECT_EQ(p->GetEntryLevelYears(*m_pRules), 2);
    m_pRules->AddEntryLevelLength(17, 1);
    EXPECT_EQ(p->GetEntryLevelYears(*m_pRules), 2) << "a row for younger players does not apply";
}

// A contract written without talks is signed all the same: a young man of a
// league with restricted free agents leaves it restricted, his club keeping
// the right to match; a veteran, or anybody in a league without them, leaves free.
TEST_F(CPlayerWorldContract, TheContractTellsWhetherHeLeavesItRestricted)
{
    struct Case
    {
        const char* name;
        bool restrictedFreeAgents;
        int birthYear;
        bool unrestricted;
    };
    // Age counts when the contract ends, not when it is signed: born in 1988 he is 25 in 2013 but
    // 27 in 2015, and 27 is no longer restricted.
    const Case cases[] = {
        {"25 when his two years end", true, 1990, false},
        {"27 when they end", true, 1988, true},
        {"a veteran", true, 1983, true},
        {"a league without restricted free agents", false, 1990, true},
    };
    m_pRules->SetFreeAgency(true);
    m_pRules->m_iContractSettings[3] = 27; // restricted up to 27
    m_pRules->m_iContractSettings[1] = 6;  // or his first six seasons
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pRules->SetRestrictedFreeAgents(c.restrictedFreeAgents);
        CPlayer* p = Signed(m_pClub, m_pClub, {500000});
        p->SetBirthDate(c.birthYear, 3, 3);
        // The flag starts as the opposite of what is expected, so a call that left it alone would
        // fail.
        p->m_bUnrestrictedFreeAgent = !c.unrestricted;
        p->CreateNewContract(true, 2, false, false, false);
        // The expected ages rest on a contract of exactly two years, so the case stops here if the
        // length differs.
        ASSERT_EQ(Current(p).GetRemainingYears(), 2);
        EXPECT_EQ(p->m_bUnrestrictedFreeAgent, c.unrestricted);
    }
}

TEST_F(CPlayerWorldContract, NoContractWithoutAnOrganisation)
{
    CPlayer* p = Signed(nullptr, nullptr, {});
    // Market terms and a length are given, yet without a club the call adds nothing and needs no
    // contract to start from.
    p->CreateNewContract(true, 2, false, false, false);
    EXPECT_EQ(p->GetContractCount(), 0);
}
