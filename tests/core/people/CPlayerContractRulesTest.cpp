/*
 * Pins the borders of CPlayer's contract rules: the kind of his next contract, the qualifying
 * offer, his free agent class and his one-way, two-way and entry-level eligibility. The tests
 * write values straight into the league's rules and the player's fields, then ask the same
 * question again. State carries over inside a test, so an expectation often rests on settings made
 * several lines earlier, and moving a line can change what is being checked. Three of the tests
 * also ask about a league that cannot be found, where a default answer and a log line are
 * expected.
 */
#include "support/LogCapture.h"
#include "tests/core/team/ContractsTestSupport.h"

namespace
{
// Adds season lines to ContractsWorld, because several rules look at the games a player has behind
// him. GoogleTest builds a new fixture object for each test, and the alias below only gives the
// suite its name.
class ContractRulesWorld : public ContractsWorld
{
protected:
    // Works for a line type that has these five fields. The league comes from the team, so the
    // choice of team decides which league the games count for. Ids are cut to 16 bits and must lie
    // in 0 to 65535 to survive.
    template <class Line> static Line LineOf(const CTeam* team, int season, int games)
    {
        Line line;
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iTeamId = static_cast<uint16_t>(team->m_iId);
        line.m_iLeagueId = static_cast<uint16_t>(team->m_iLeagueId);
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        return line;
    }
    // Appends at the end, so the order of the calls is the index order that TwoWayQualifyingOffer
    // uses later to edit single seasons.
    static void AddLine(CPlayer* p, const CTeam* team, int season, int games)
    {
        p->m_lSkaterSeasonLines.push_back(LineOf<CSkaterSeasonLine>(team, season, games));
    }
};
} // namespace

using CPlayerContractRules = ContractRulesWorld;

// The kind depends on the league that asks, not just on where he plays now: the farm player gets a
// junior contract when the junior league asks.
TEST_F(CPlayerContractRules, KindOfTheNextContract)
{
    CLeague* junior = m_World.AddLeague();
    m_World.AddRules(junior);
    junior->m_iJuniorType = 1;
    CTeam* juniorClub = m_World.AddTeam(junior);
    m_pLeague->m_iJuniorType = -1;
    m_pFarmLeague->m_iJuniorType = -1;

    CPlayer* own = Signed(m_pClub, m_pClub, {500000});
    CPlayer* juniorPlayer = Signed(juniorClub, juniorClub, {3000});
    CPlayer* farmPlayer = Signed(m_pFarm, m_pFarm, {100000});
    const int league = m_pLeague->m_iId;
    EXPECT_EQ(own->GetContractNextTyp(league), CContract::KindStandard);
    EXPECT_EQ(juniorPlayer->GetContractNextTyp(junior->m_iId), CContract::KindJunior)
        << "his own junior club signs him to a junior contract";
    EXPECT_EQ(farmPlayer->GetContractNextTyp(junior->m_iId), CContract::KindJunior);

    EXPECT_EQ(juniorPlayer->GetContractNextTyp(league), CContract::KindStandard)
        << "no entry-level contracts";
    m_pRules->SetEntryLevelContracts(true);
    EXPECT_EQ(juniorPlayer->GetContractNextTyp(league), CContract::KindEntryLevel);
    m_pRules->m_iContractSettings[2] = 1;
    EXPECT_EQ(juniorPlayer->GetContractNextTyp(league), CContract::KindStandard) << "the exception switch";
    // Switched back so that the three games added next are the only reason left for a standard
    // contract.
    m_pRules->m_iContractSettings[2] = 0;
    AddLine(juniorPlayer, m_pRival, 2011, 3);
    EXPECT_EQ(juniorPlayer->GetContractNextTyp(league), CContract::KindStandard)
        << "he has played in the league";

    // Capturing starts after the valid questions, so the logged text must come from the unknown id
    // 99, which still yields a standard contract.
    LogCapture log;
    EXPECT_EQ(own->GetContractNextTyp(99), CContract::KindStandard);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("GetContractNextTyp - League -> NULL ")));
}

// The cap hit picks the factor, but the factor applies to the salary of 600,000: a cap hit of
// 1,000,000 gives 1.05 x 600,000 = 630,000. Both upper borders are inclusive.
TEST_F(CPlayerContractRules, QualifyingOfferByCapHit)
{
    CPlayer* p = Signed(m_pClub, m_pClub, {600000});
    struct Case
    {
        int capHit;
        int offer;
    };
    const Case cases[] = {
        {660000, 660000}, // 1.1 x 600,000
        {660001, 630000}, // 1.05 x
        {1000000, 630000},
        {1000001, 600000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.capHit);
        p->m_vContracts[0].m_iFixedCapHit = c.capHit;
        EXPECT_EQ(p->GetQualifyingOffer(m_pLeague, 1), c.offer);
    }
    p->m_vContracts[0].m_iStatus = CContract::StatusEnded;
    EXPECT_EQ(p->GetQualifyingOffer(m_pLeague, 1), 0) << "no current contract";

    LogCapture log;
    EXPECT_EQ(p->GetQualifyingOffer(nullptr, 1), 0);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("GetQualifyingOffer - League -> NULL ")));
}

TEST_F(CPlayerContractRules, QualifyingOfferByAge)
{
    CPlayer* p = Signed(m_pClub, m_pClub, {600000}); // 23 this year
    // With this setting at 1 the offer goes by age: 1.5 x 600,000 = 900,000 for the first year,
    // 1.7 x 600,000 = 1,020,000 for the second and nothing for a third. A player exactly at the
    // age limit still gets one.
    m_pRules->m_iContractSettings[8] = 1;
    m_pRules->m_iContractSettings[3] = 23;
    EXPECT_EQ(p->GetQualifyingOffer(m_pLeague, 1), 900000);
    EXPECT_EQ(p->GetQualifyingOffer(m_pLeague, 2), 1020000);
    EXPECT_EQ(p->GetQualifyingOffer(m_pLeague, 3), 0);
    m_pRules->m_iContractSettings[3] = 22;
    EXPECT_EQ(p->GetQualifyingOffer(m_pLeague, 1), 0) << "older than the restricted age";
}

// Without a recent claim, two-way is refused from 60 games last season and 180 over three seasons
// in this league. Games for the rival count, as it plays in the same league.
TEST_F(CPlayerContractRules, TwoWayQualifyingOffer)
{
    CPlayer* p = Signed(m_pClub, m_pClub, {600000});
    AddLine(p, m_pClub, 2012, 60);
    AddLine(p, m_pRival, 2011, 60);
    AddLine(p, m_pClub, 2010, 60);
    // If these 80 games counted, lowering last season to 59 below would still leave 139 and the
    // answer would not change.
    AddLine(p, m_pFarm, 2012, 80); // another league
    EXPECT_FALSE(p->IsTwoWayQualifyingAllowed(m_pLeague)) << "never claimed: an established player";
    p->m_dWaiverDate = QDate(2012, 11, 1);
    EXPECT_TRUE(p->IsTwoWayQualifyingAllowed(m_pLeague)) << "claimed last season";
    p->m_dWaiverDate = QDate(2011, 11, 1);
    EXPECT_FALSE(p->IsTwoWayQualifyingAllowed(m_pLeague));
    p->m_lSkaterSeasonLines[0].m_iGamesPlayed = 59;
    EXPECT_TRUE(p->IsTwoWayQualifyingAllowed(m_pLeague)) << "59 games last season";
    // Restored first, so that the next check fails the three-season sum alone: 60 + 60 + 59 = 179.
    p->m_lSkaterSeasonLines[0].m_iGamesPlayed = 60;
    p->m_lSkaterSeasonLines[2].m_iGamesPlayed = 59;
    EXPECT_TRUE(p->IsTwoWayQualifyingAllowed(m_pLeague)) << "179 games over three seasons";
    p->m_lSkaterSeasonLines[2].m_iGamesPlayed = 60;
    m_pRules->m_iContractSettings[8] = 1;
    EXPECT_TRUE(p->IsTwoWayQualifyingAllowed(m_pLeague)) << "only the cap-hit mode asks for one-way";
}

// He turns 25 in 2015, the year the contract ends, and an age equal to the limit already makes him
// unrestricted. Otherwise his first full season can free him six years on: 2009 gives 2015, in
// time, while 2010 gives 2016, too late.
TEST_F(CPlayerContractRules, FreeAgentClassAtContractEnd)
{
    CPlayer* p = Signed(m_pClub, m_pClub, {600000, 600000}); // born 1990
    // A reference into the player's own list, so the loop must not add or remove contracts.
    const CContract& contract = p->m_vContracts[0];          // ends 2015
    struct Case
    {
        const char* name;
        bool restrictedFas;
        int ageLimit;
        bool freeAgency;
        int seasonsLimit;
        int firstFullSeason;
        bool unrestricted;
    };
    const Case cases[] = {
        {"no restricted free agents", false, 99, true, 99, 2011, true},
        {"25 at the end, limit 25", true, 25, true, 99, 2011, true},
        {"no free agency", true, 26, false, 0, 2011, false},
        {"seasons within the limit", true, 26, true, 3, 2011, false},
        {"first full season 2010: free from 2016", true, 26, true, 1, 2010, false},
        {"first full season 2009: free from 2015", true, 26, true, 1, 2009, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pRules->SetRestrictedFreeAgents(c.restrictedFas);
        m_pRules->SetFreeAgency(c.freeAgency);
        m_pRules->m_iContractSettings[3] = static_cast<uint16_t>(c.ageLimit);
        m_pRules->m_iContractSettings[1] = static_cast<uint16_t>(c.seasonsLimit);
        p->m_lSkaterSeasonLines.clear();
        // Four games do not make a full season. In the 2010 case this line falls in 2009, and
        // counting it would free him in 2015 and break the expectation.
        AddLine(p, m_pClub, c.firstFullSeason - 1, 4);
        AddLine(p, m_pClub, c.firstFullSeason, 10);
        AddLine(p, m_pRival, c.firstFullSeason, 20); // a second stint the same season
        // Starts from the opposite answer, so an update that leaves the flag alone fails.
        p->m_bUnrestrictedFreeAgent = !c.unrestricted;
        p->UpdateFreeAgentClass(contract);
        EXPECT_EQ(p->m_bUnrestrictedFreeAgent, c.unrestricted);
    }
}

TEST_F(CPlayerContractRules, OneWayTwoWayAndEntryLevel)
{
    CPlayer* p = Signed(nullptr, nullptr, {}); // 23 this year
    m_pRules->m_iContractSettings[6] = 24;
    m_pRules->m_iContractSettings[0] = 23;
    EXPECT_TRUE(p->IsTwoWayEligible(m_pLeague));
    EXPECT_FALSE(p->IsOneWayEligible(m_pLeague));
    // Lowering both settings by one moves a 23-year-old from two-way only to one-way only.
    m_pRules->m_iContractSettings[6] = 23;
    m_pRules->m_iContractSettings[0] = 22;
    EXPECT_FALSE(p->IsTwoWayEligible(m_pLeague));
    EXPECT_TRUE(p->IsOneWayEligible(m_pLeague));
    {
        LogCapture log;
        EXPECT_FALSE(p->IsTwoWayEligible(nullptr));
        EXPECT_FALSE(p->IsOneWayEligible(nullptr));
        EXPECT_TRUE(log.Lines().contains(QStringLiteral("IsTwoWayEligible - League -> NULL ")));
        EXPECT_TRUE(log.Lines().contains(QStringLiteral("IsOneWayEligible - League -> NULL ")));
    }

    m_pRules->SetEntryLevelContracts(true);
    // The league values decide whether an old contract counts against him: one at 0.6 is ignored
    // beside 1.0, an equal one is not.
    m_pLeague->m_dLeagueValue = 1.0;
    m_pFarmLeague->m_dLeagueValue = 0.6;
    p->SetBirthDate(1988, 3, 3); // 25 today
    CContract ended;
    ended.m_iStatus = CContract::StatusEnded;
    ended.m_iContractTeamId = m_pFarm->m_iId;
    p->m_vContracts = {ended};
    EXPECT_TRUE(p->IsEntryLevelEligible(m_pClub->m_iId)) << "only a contract in a weaker league";
    p->m_vContracts[0].m_iContractTeamId = m_pRival->m_iId;
    EXPECT_FALSE(p->IsEntryLevelEligible(m_pClub->m_iId)) << "he has played under contract in the league";
    p->m_vContracts[0].m_iContractTeamId = 4711;
    EXPECT_TRUE(p->IsEntryLevelEligible(m_pClub->m_iId)) << "a club that does not exist is skipped";
    m_pFarmLeague->m_dLeagueValue = 1.0;
    p->m_vContracts[0].m_iContractTeamId = m_pFarm->m_iId;
    EXPECT_FALSE(p->IsEntryLevelEligible(m_pClub->m_iId)) << "a league as strong";
    // With no contracts left, only age can decide. It is counted to the day, not by calendar year,
    // so these birthdays need a world date from 15 October to 30 December 2013.
    p->m_vContracts.clear();
    p->SetBirthDate(1987, 12, 31); // turns 26 this year, still 25 today
    EXPECT_TRUE(p->IsEntryLevelEligible(m_pClub->m_iId));
    p->SetBirthDate(1987, 10, 15); // 26 today
    EXPECT_FALSE(p->IsEntryLevelEligible(m_pClub->m_iId));
    EXPECT_FALSE(p->IsEntryLevelEligible(-1));
}
