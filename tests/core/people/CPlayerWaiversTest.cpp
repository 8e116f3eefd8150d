/*
 * Checks when a player must pass through waivers before he can be sent down, and whether he is on
 * them now. IsWaiverEligible is asked with tables of years and of games, both read by his age at
 * the start of his career and by whether he is a goalie. The tests switch off one table to try the
 * other, then go through the circumstances that exempt him and the ways the start is found. Cases
 * in a table share one player, so each loop undoes or replaces what the case before it changed.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The day his entry-level contract was signed: the start of his career in the league.
const QDate kStart(2013, 7, 1);

// A league with waivers for 30 days and the usual exemption tables, its club and
// an affiliate, and a skater of the club who signed his entry-level contract at 18.
class CPlayerWaivers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pLeague = m_World.AddLeague();
        m_pRules = m_World.AddRules(m_pLeague);
        m_pRules->SetWaivers(true);
        m_pRules->SetWaiverCounter(30);
        m_pRules->SetWaiverYears(true);
        // A row holds an age, then the need of a skater and that of a goalie. No row exists for
        // 20, which the cases below use.
        m_pRules->AddWaiverYears(18, 3, 4);
        m_pRules->AddWaiverYears(19, 2, 3);
        m_pRules->AddWaiverYears(21, 1, 1);
        m_pRules->SetWaiverGames(true);
        m_pRules->AddWaiverGames(18, 160, 80);
        m_pRules->AddWaiverGames(20, 70, 60);
        m_pRules->AddWaiverGames(25, 40, 30);
        m_pOther = m_World.AddLeague();
        m_pClub = m_World.AddTeam(m_pLeague);
        m_pFarm = m_World.AddTeam(m_pOther);
        // The farm club plays in the other league and is tied to the club through this entry, so
        // his club and his organisation can differ.
        m_pFarm->m_aiAffiliates[3] = m_pClub->m_iId;

        m_pPlayer = m_World.AddPlayer();
        m_pPlayer->SetFranchiseTeamId(m_pClub->m_iId);
        m_pPlayer->SetTeamId(m_pClub->m_iId);
        // Being a skater or a goalie is set here through the ratings at the positions, which is
        // why MakeGoalie moves the 20 from centre to goal.
        m_pPlayer->SetPositionValue(CPlayer::PosCentre, 0, 20);
        BornAtStart(18);
        CContract* entry = m_pPlayer->AppendContract();
        entry->m_iKind = CContract::KindEntryLevel;
        entry->m_iContractTeamId = m_pClub->m_iId;
        entry->SetSignDate(kStart);
        entry->SetYearSalary(0, 0, 900000);
    }

    // Born exactly `age` years before the start of his career.
    void BornAtStart(int age) { m_pPlayer->m_dBirthDate = kStart.addYears(-age); }
    void MakeGoalie()
    {
        m_pPlayer->SetPositionValue(CPlayer::PosCentre, 0, 0);
        m_pPlayer->SetPositionValue(CPlayer::PosGoalie, 0, 20);
    }
    void AddGames(int league, int games, bool goalie)
    {
        if (goalie)
        {
            // Goalies and skaters keep their lines in separate lists, so the games must go to the
            // one that fits his position.
            CGoalieSeasonLine line;
            line.m_iLeagueId = static_cast<uint16_t>(league);
            line.m_iGamesPlayed = static_cast<uint16_t>(games);
            m_pPlayer->m_lGoalieSeasonLines.push_back(line);
            return;
        }
        CSkaterSeasonLine line;
        line.m_iSeason = 2013;
        line.m_iLeagueId = static_cast<uint16_t>(league);
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        m_pPlayer->m_lSkaterSeasonLines.push_back(line);
    }

    TestWorld m_World;
    CRules* m_pRules = nullptr;
    CLeague* m_pLeague = nullptr;
    CLeague* m_pOther = nullptr;
    CTeam* m_pClub = nullptr;
    CTeam* m_pFarm = nullptr;
    CPlayer* m_pPlayer = nullptr;
};
} // namespace

// Years since the start are whole 365-day years rounded half up: two calendar
// years and 182 days round up to three only when they hold a 29 February.
TEST_F(CPlayerWaivers, YearsSinceTheStartByAgeAtTheStart)
{
    // With the games table off, the years alone decide.
    m_pRules->SetWaiverGames(false);
    struct Case
    {
        const char* name;
        int ageAtStart;
        bool goalie;
        qint64 daysSinceStart;
        bool eligible;
    };
    // Half of 365 is 182.5, so each limit falls between 182 and 183 days past a whole year: 912 /
    // 365 = 2.499 rounds to 2, and 913 / 365 = 2.501 rounds to 3. At 20 he needs one year, not the
    // two of the row for 19, so 183 days are enough.
    const Case cases[] = {
        {"18: three years, 2 years 181 days", 18, false, 2 * 365 + 181, false},
        {"18: 912 days are 2.4986 years", 18, false, 912, false},
        {"18: 913 days (a leap day inside) round to three", 18, false, 913, true},
        {"18, goalie: four years", 18, true, 3 * 365 + 182, false},
        {"18, goalie: four years reached", 18, true, 3 * 365 + 183, true},
        {"younger than the first row takes the first row", 16, false, 913, true},
        {"19: two years", 19, false, 548, true},
        {"19: 547 days are 1.4986 years", 19, false, 547, false},
        {"20: no row of its own, the default of one year", 20, false, 183, true},
        {"20: under half a year", 20, false, 182, false},
        {"past the last row: one year", 30, false, 183, true},
    };
    for (const Case& c : cases)
    {
        BornAtStart(c.ageAtStart);
        if (c.goalie)
            MakeGoalie();
        GameDate today(kStart.addDays(c.daysSinceStart));
        EXPECT_EQ(m_pPlayer->IsWaiverEligible(), c.eligible) << c.name;
        // Back to a skater, because the next case sets a position only when it wants a goalie.
        if (c.goalie)
        {
            m_pPlayer->SetPositionValue(CPlayer::PosGoalie, 0, 0);
            m_pPlayer->SetPositionValue(CPlayer::PosCentre, 0, 20);
        }
    }
}

TEST_F(CPlayerWaivers, GamesInTheLeagueAgainstTheGamesTable)
{
    // With the years table off, the games alone decide.
    m_pRules->SetWaiverYears(false);
    GameDate today(kStart.addDays(100));
    struct Case
    {
        const char* name;
        int ageAtStart;
        bool goalie;
        int games, gamesElsewhere;
        bool eligible;
    };
    // The count must go over the number in the table, not just reach it. Between two rows a skater
    // needs more than zero games, so one is enough. In the case with 40 and 41 games the sum of 81
    // would pass 80 if the other league counted.
    const Case cases[] = {
        {"goalie, 81 games over 80", 18, true, 81, 0, true},
        {"goalie, 80 games", 18, true, 80, 0, false},
        {"games in another league do not count", 18, true, 40, 41, false},
        {"skater at 20: 71 over 70", 20, false, 71, 0, true},
        {"skater between rows without one of his own: none needed", 22, false, 1, 0, true},
        {"skater between rows, no games", 22, false, 0, 0, false},
        {"skater past the last row takes it: 41 over 40", 31, false, 41, 0, true},
        {"skater past the last row: 40", 31, false, 40, 0, false},
        {"younger than the first row takes it: 160", 17, false, 160, 0, false},
    };
    for (const Case& c : cases)
    {
        // Lines add up, so those of the last case are removed first.
        m_pPlayer->m_lGoalieSeasonLines.clear();
        m_pPlayer->m_lSkaterSeasonLines.clear();
        BornAtStart(c.ageAtStart);
        if (c.goalie)
            MakeGoalie();
        AddGames(m_pLeague->m_iId, c.games, c.goalie);
        AddGames(m_pOther->m_iId, c.gamesElsewhere, c.goalie);
        EXPECT_EQ(m_pPlayer->IsWaiverEligible(), c.eligible) << c.name;
        if (c.goalie)
        {
            m_pPlayer->SetPositionValue(CPlayer::PosGoalie, 0, 0);
            m_pPlayer->SetPositionValue(CPlayer::PosCentre, 0, 20);
        }
    }
}

TEST_F(CPlayerWaivers, RulesAndCircumstancesThatExemptHim)
{
    GameDate today(kStart.addYears(5)); // eligible by the years table
    // He has played no games here, so the years table alone is enough even while the games table
    // is on. The check also makes sure that a false result below comes from the change and not
    // from the setup.
    ASSERT_TRUE(m_pPlayer->IsWaiverEligible());
    struct Case
    {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"no waivers", [this] { m_pRules->SetWaivers(false); }},
        {"no waiver period", [this] { m_pRules->SetWaiverCounter(0); }},
        {"claimed off waivers", [this] { m_pPlayer->m_bWaiverClaimed = true; }},
        {"no organisation", [this] { m_pPlayer->SetFranchiseTeamId(-1); }},
        {"playing for the farm club", [this] { m_pPlayer->SetTeamId(m_pFarm->m_iId); }},
        {"both tables off",
         [this]
         {
             m_pRules->SetWaiverYears(false);
             m_pRules->SetWaiverGames(false);
         }},
        {"cleared waivers 10 days ago", [this] { m_pPlayer->m_dWaiverDate = CPerson::Today().addDays(-10); }},
        {"cleared waivers 14 days ago", [this] { m_pPlayer->m_dWaiverDate = CPerson::Today().addDays(-14); }},
        {"no career start known",
         [this]
         {
             m_pPlayer->m_vContracts.clear();
             m_pPlayer->m_lSkaterSeasonLines.clear();
         }},
    };
    for (const Case& c : cases)
    {
        // Rules and contracts are copied whole, and the other fields are reset by hand after the
        // check. A new case that changes anything else must restore it here as well.
        CRules saved = *m_pRules;
        const QVector<CContract> contracts = m_pPlayer->m_vContracts;
        c.change();
        EXPECT_FALSE(m_pPlayer->IsWaiverEligible()) << c.name;
        *m_pRules = saved;
        m_pPlayer->m_vContracts = contracts;
        m_pPlayer->m_bWaiverClaimed = false;
        m_pPlayer->m_dWaiverDate = QDate();
        m_pPlayer->SetFranchiseTeamId(m_pClub->m_iId);
        m_pPlayer->SetTeamId(m_pClub->m_iId);
        // Ends the loop at once if something was not put back, as the later cases would then be
        // exempt for the wrong reason.
        ASSERT_TRUE(m_pPlayer->IsWaiverEligible()) << "after " << c.name;
    }
    // With the rules' away-from-franchise setting a player on the farm may be waived.
    m_pRules->m_bWaiverSetting = true;
    m_pPlayer->SetTeamId(m_pFarm->m_iId);
    EXPECT_TRUE(m_pPlayer->IsWaiverEligible());
}

// A player who never went through waivers has no date of it: nothing holds him
// back, at any age of the game's calendar. Fifteen days after clearing waivers
// he must clear them again.
TEST_F(CPlayerWaivers, OnlyARecentClearingHoldsHimBack)
{
    GameDate today(kStart.addYears(5));
    m_pPlayer->m_dWaiverDate = QDate();
    EXPECT_TRUE(m_pPlayer->IsWaiverEligible()) << "never waived";
    // One day more than the last exempt case of the test above: 14 days still protect him, 15 do
    // not.
    m_pPlayer->m_dWaiverDate = CPerson::Today().addDays(-15);
    EXPECT_TRUE(m_pPlayer->IsWaiverEligible()) << "cleared 15 days ago";
    m_pPlayer->m_dWaiverDate = CPerson::Today();
    EXPECT_FALSE(m_pPlayer->IsWaiverEligible()) << "cleared today";
    // The distance is 65541 days. Cut down to 16 bits it would read as 5 and look like a clearing
    // of this week.
    m_pPlayer->m_dWaiverDate = CPerson::Today().addDays(-65536 - 5);
    EXPECT_TRUE(m_pPlayer->IsWaiverEligible()) << "a clearing long ago is not read as a recent one";
}

TEST_F(CPlayerWaivers, CareerStartsWithTheFirstSignOfHimInTheLeague)
{
    m_pRules->SetWaiverGames(false);
    // A skater of 18 at the start needs three years.
    GameDate today(QDate(2016, 9, 1));
    EXPECT_TRUE(m_pPlayer->IsWaiverEligible()) << "by the entry-level contract of 1 July 2013";

    // An entry-level contract with a club of another league does not count; his
    // first season line in the league starts him on 1 September of that season.
    m_pPlayer->m_vContracts[0].m_iContractTeamId = m_pFarm->m_iId;
    AddGames(m_pLeague->m_iId, 5, false);
    m_pPlayer->m_lSkaterSeasonLines.back().m_iSeason = 2014;
    AddGames(m_pLeague->m_iId, 5, false); // season 2013: the earliest
    AddGames(m_pOther->m_iId, 5, false);
    // If this line of another league counted, his career would start in 2010 and he would be
    // eligible in both checks below.
    m_pPlayer->m_lSkaterSeasonLines.back().m_iSeason = 2010;
    BornAtStart(17); // 17 in 2013 (the first row's three years), 18 in 2014
    // From 1 September 2013 there are 1096 days, and 1096 / 365 rounds to 3.
    EXPECT_TRUE(m_pPlayer->IsWaiverEligible()) << "from 1 September 2013, 3.0 years";
    m_pPlayer->m_lSkaterSeasonLines[1].m_iSeason = 2014;
    // From 1 September 2014 there are 731 days, which round to 2, one short of the three in the
    // row for 18.
    EXPECT_FALSE(m_pPlayer->IsWaiverEligible()) << "from 1 September 2014, 2.0 years";

    // Without lines, the current contract's sign date.
    m_pPlayer->m_lSkaterSeasonLines.clear();
    // A standard contract is not taken as an entry-level one, so its sign date is what remains. It
    // still names the farm club, and the date counts all the same.
    m_pPlayer->m_vContracts[0].m_iKind = CContract::KindStandard;
    m_pPlayer->m_vContracts[0].SetSignDate(QDate(2013, 9, 1));
    EXPECT_TRUE(m_pPlayer->IsWaiverEligible());
    m_pPlayer->m_vContracts[0].SetSignDate(QDate(2014, 9, 1));
    EXPECT_FALSE(m_pPlayer->IsWaiverEligible());
}

TEST_F(CPlayerWaivers, OnWaiversOfHisOrganisationsLeague)
{
    EXPECT_FALSE(m_pPlayer->IsOnWaivers());
    m_pOther->AddWaiverEntry(m_pPlayer->m_iId, 10);
    EXPECT_FALSE(m_pPlayer->IsOnWaivers()) << "the wire of another league";
    // Another player's entry comes first, so the search has to go past it to find his.
    m_pLeague->AddWaiverEntry(m_pPlayer->m_iId + 1, 10);
    m_pLeague->AddWaiverEntry(m_pPlayer->m_iId, 10);
    EXPECT_TRUE(m_pPlayer->IsOnWaivers());
    // His entry is still on the league's list, but without an organisation there is no league in
    // which to look.
    m_pPlayer->SetFranchiseTeamId(-1);
    EXPECT_FALSE(m_pPlayer->IsOnWaivers());
}
