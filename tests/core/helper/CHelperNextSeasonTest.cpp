// The players' turn of the season and the refill of the staff pool.
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CTransaction.h"
#include "core/people/CPersonnel.h"
#include "core/people/KeptBestPositions.h"
#include "support/LogCapture.h"
#include "support/ScriptedDraws.h"
#include "tests/core/team/ContractsTestSupport.h"

namespace
{
// The club world on the day its season ends (30 June 2014, season 2013): a
// fully managed league of 80 games with a minimum of 10 for a contract year.
class NextSeasonWorld : public ContractsWorld
{
protected:
    // The base class must run first, because the league and the rules changed below come from it.
    // Each test then lowers or raises only the limit it is about.
    void SetUp() override
    {
        ContractsWorld::SetUp();
        m_Date.SetToday(QDate(2014, 6, 30));
        m_pLeague->m_bFullyManaged = true;
        m_pRules->SetRegularSeasonGames(80);
        m_pRules->m_iMinimumGames = 10;
        // At 99 nobody in these tests is too old for the league; AgedOutJunior lowers the limit to
        // 20 to get the opposite.
        m_pRules->SetMaxAge(99);
    }
    // The random source is global, so scripted draws that a test leaves unused would otherwise be
    // handed to the next test.
    void TearDown() override { g_Random.ClearScript(); }

    // Regular-season games of this season in the league.
    static void Played(CPlayer* p, const CLeague* league, int games)
    {
        // One entry is added per game, each counting one game played, so nine games are nine
        // entries in the log. With zero games the loop adds nothing, which the table-driven tests
        // rely on.
        for (int g = 0; g < games; ++g)
        {
            CSkaterGameEntry e;
            e.m_iSeason = static_cast<uint16_t>(CPlayer::CurrentSeason());
            e.m_iLeagueId = static_cast<uint16_t>(league->m_iId);
            e.m_iCompetitionId = -1;
            e.m_iGameId = static_cast<uint16_t>(9000 + g); // no such game: a league game
            e.m_iGamesPlayed = 1;
            p->m_lSkaterGameEntries.push_back(e);
        }
    }

    // The number of salaries is the length of the contract in years: {900000} is a deal in its
    // last year, {900000, 900000} has a second year to move on to. He is signed and also put on
    // the franchise roster.
    CPlayer* Skater(std::initializer_list<int> salaries)
    {
        CPlayer* p = Signed(m_pClub, m_pClub, salaries);
        p->m_iPosition = CPlayer::PosCentre;
        p->SetAttribute(CPlayer::AttrAging, 10);
        m_pClub->AddToFranchiseRoster(p);
        return p;
    }

    // A junior of a junior league for players up to 20 who is 21 in the next
    // season, on a junior deal and without rights anywhere.
    CPlayer* AgedOutJunior()
    {
        // The three settings belong together. The age limit of 20 makes him too old, and a minimum
        // of zero games lets his single contract year run out although he has played none; with a
        // minimum of 10 the year would slide instead. Both rules are changed for the whole league,
        // so a second player in the same test comes under them too.
        m_pLeague->m_iJuniorType = 0;
        m_pRules->SetMaxAge(20);
        m_pRules->m_iMinimumGames = 0;
        CPlayer* p = Skater({1000});
        p->m_vContracts[0].m_iKind = CContract::KindJunior;
        // Born on 3 March 1993 he is already 21 on 30 June 2014, one year over the limit.
        p->SetBirthDate(1993, 3, 3);
        return p;
    }

    CHelper m_Helper;
};
} // namespace

using CHelperNextSeason = NextSeasonWorld;

// The contract starts at year index 0, so a 1 afterwards means that the season used up a year and
// a 0 that the same year is played again. The minimum itself is enough: 10 games move the contract
// on, 9 do not. In the farm club case the 10 farm games reach the minimum although only 2 were
// played in the club's own league.
TEST_F(CHelperNextSeason, TheContractYearMovesOnOrSlidesByTheGamesPlayed)
{
    struct Case
    {
        const char* name;
        int minimum;
        int games;
        int farmGames;
        // Expected zero-based contract year after the turn.
        uint16_t year;
    };
    const Case cases[] = {
        {"enough games move the contract on", 10, 10, 0, 1},
        {"too few games at every level slide the year", 10, 9, 0, 0},
        {"enough games at the farm club count", 10, 2, 10, 1},
        {"no minimum moves every contract on", 0, 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pRules->m_iMinimumGames = static_cast<uint16_t>(c.minimum);
        // Two years are needed here: a one-year deal with enough games would run out, and there
        // would be no current contract left to read the year from.
        CPlayer* p = Skater({900000, 900000});
        Played(p, m_pLeague, c.games);
        Played(p, m_pFarmLeague, c.farmGames);
        g_Random.ScriptReals(Draws({}, 4, 0.99));
        m_Helper.SetPlayerNextSeason();
        // The assertion stops the test before a missing contract is dereferenced on the next line.
        ASSERT_TRUE(p->GetContract());
        EXPECT_EQ(p->GetContract()->m_iCurrentYear, c.year);
        EXPECT_EQ(p->GetFranchiseTeamId(), m_pClub->m_iId);
        EXPECT_TRUE(p->m_lSkaterGameEntries.empty()) << "the season's game logs are dropped";
        // Players of earlier cases stay in the world, and the next call handles them again.
        // Without a franchise, and with the hold at -1 so that he is not placed with a junior
        // club, this one does not disturb the next case.
        p->SetFranchiseTeamId(-1); // out of the next case's way
        p->m_iHomeTeamHold = -1;
        g_Random.ClearScript();
    }
}

// Three games are short of the minimum of 10, so the only year slides and the contract does not
// run out. He therefore stays with the club, unlike the players with 60 games in the test of
// run-out contracts.
TEST_F(CHelperNextSeason, ALastYearWithAShortSeasonNeitherEndsNorMoves)
{
    CPlayer* p = Skater({900000});
    Played(p, m_pLeague, 3);
    g_Random.ScriptReals(Draws({}, 4, 0.99));
    m_Helper.SetPlayerNextSeason();
    ASSERT_TRUE(p->GetContract());
    EXPECT_EQ(p->GetContract()->m_iCurrentYear, 0);
    EXPECT_EQ(p->GetFranchiseTeamId(), m_pClub->m_iId);
}

// A regular has played at least 90 percent of the league's games, here 0.9 x 80 = 72. The number
// of draws left tells whether a draw was taken at all: with 71 games the scripted value is still
// there, even though a draw of 0.0 would have won.
TEST_F(CHelperNextSeason, RegularsMayGainOnTheirAgingRating)
{
    struct Case
    {
        const char* name;
        int games;
        uint16_t aging;
        double draw;
        uint16_t after;
        // Scripted values not used up by the turn. At a rating of 20 this is 0 as well: the draw
        // is taken and 0.0 would win, but the rating still stays at 20.
        int drawsLeft;
    };
    // (30 - 18) x 2.5 = 30: a draw of 0.29 gains, 0.30 does not.
    const Case cases[] = {
        {"90 percent of the games and a draw under the chance", 72, 18, 0.29, 19, 0},
        {"a draw at the chance", 72, 18, 0.30, 18, 0},
        {"one game short of 90 percent draws nothing", 71, 18, 0.0, 18, 1},
        {"20 never grows", 72, 20, 0.0, 20, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The second contract year keeps him at the club, so only the aging rating is at stake.
        CPlayer* p = Skater({900000, 900000});
        p->SetAttribute(CPlayer::AttrAging, c.aging);
        Played(p, m_pLeague, c.games);
        g_Random.ScriptReals({c.draw});
        m_Helper.SetPlayerNextSeason();
        EXPECT_EQ(p->GetAttribute(CPlayer::AttrAging), c.after);
        EXPECT_EQ(g_Random.ScriptedLeft(), c.drawsLeft);
        g_Random.ClearScript();
        // The next case signs a new player for the same club, so this one is taken off the roster
        // and out of the franchise first.
        p->RemoveFromFranchiseRoster();
        p->SetFranchiseTeamId(-1);
    }
}

// The old contract runs out in one league and the next one is with a club in another. The turn has
// to change franchise, team, club lists, contract and the rights in both leagues together, so all
// of them are checked.
TEST_F(CHelperNextSeason, ANextContractWithAClubOfAnotherLeagueMovesHim)
{
    CLeague* other = m_World.AddLeague();
    m_World.AddRules(other);
    other->m_bFullyManaged = true;
    CTeam* newClub = AddClub(other);
    CPlayer* p = Skater({900000});
    // The rights are indexed by league id, so the vector is sized only after the second league has
    // been added; sized earlier, it would have no slot for the new league.
    p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
    p->SetRightsHolder(m_pLeague->m_iId, m_pClub->m_iId);
    // 60 games are above the minimum of 10, so the only year is used up, but below the 72 that
    // make a regular, so no aging draw comes into it.
    Played(p, m_pLeague, 60);
    CContract* next = p->AppendContract();
    // This status marks a contract that waits behind the current one. When the current one ends,
    // it takes its place, which is why one contract is left below.
    next->m_iStatus = CContract::StatusNext;
    next->m_iContractTeamId = newClub->m_iId;
    next->SetYearSalary(0, 0, 1200000);

    g_Random.ScriptReals(Draws({}, 4, 0.99));
    m_Helper.SetPlayerNextSeason();
    EXPECT_EQ(p->GetFranchiseTeamId(), newClub->m_iId);
    EXPECT_EQ(p->GetTeamId(), newClub->m_iId);
    EXPECT_EQ(p->GetRightsHolder(m_pLeague->m_iId), -2) << "renounced in the old league";
    EXPECT_EQ(p->GetRightsHolder(other->m_iId), newClub->m_iId);
    EXPECT_TRUE(newClub->m_lPlayers.contains(p));
    EXPECT_FALSE(m_pClub->m_lPlayers.contains(p));
    ASSERT_TRUE(p->GetContract());
    EXPECT_EQ(p->GetContract()->m_iContractTeamId, newClub->m_iId);
    EXPECT_EQ(p->m_vContracts.size(), 1) << "the ended contract is dropped";
    EXPECT_EQ(p->m_iHappiness, 60);
    // The list must hold something before last() is called on it. The move is recorded in the
    // league he leaves.
    ASSERT_FALSE(m_pLeague->m_vTransactions.isEmpty());
    EXPECT_EQ(m_pLeague->m_vTransactions.last().m_sText, QStringLiteral("New FA"));
}

// In all three cases the contract ends and he leaves the club. What differs is who holds his
// league rights afterwards: a human club keeps them only with a qualifying offer, and an
// unrestricted player is lost even with one.
TEST_F(CHelperNextSeason, ARunOutContractKeepsTheRightsOnlyByTheClubsRules)
{
    struct Case
    {
        const char* name;
        bool unrestricted;
        bool human;
        bool offer;
        bool keeps;
    };
    const Case cases[] = {
        {"a human club's qualifying offer keeps his rights", false, true, true, true},
        {"a human club without an offer loses them", false, true, false, false},
        {"an unrestricted player leaves whatever the offer", true, true, true, false},
    };
    m_pRules->SetFreeAgency(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pClub->m_bHumanManaged = c.human;
        CPlayer* p = Skater({900000});
        // The club has to hold his rights beforehand, or there would be nothing for it to keep or
        // lose.
        p->SetRightsHolder(m_pLeague->m_iId, m_pClub->m_iId);
        p->m_bUnrestrictedFreeAgent = c.unrestricted;
        Played(p, m_pLeague, 60);
        if (c.offer)
        {
            // The offer is a contract with offer status from his own club, paying 5,000,000 in
            // each of three years against the 900,000 that runs out.
            CContract* offer = p->AppendContract();
            offer->m_iStatus = CContract::StatusOffer;
            offer->m_iContractTeamId = m_pClub->m_iId;
            for (int slot = 0; slot < 3; ++slot)
                offer->SetYearSalary(slot, 0, 5000000);
        }
        g_Random.ScriptReals(Draws({}, 4, 0.99));
        m_Helper.SetPlayerNextSeason();
        EXPECT_EQ(p->GetFranchiseTeamId(), -1);
        EXPECT_FALSE(m_pClub->m_lPlayers.contains(p));
        // Only whether the club still holds the rights is compared with the expected flag, not
        // which value replaces them when they are lost.
        EXPECT_EQ(p->GetRightsHolder(m_pLeague->m_iId) == m_pClub->m_iId, c.keeps);
        g_Random.ClearScript();
    }
}

// His one year ends, he is over the league's age limit and no club holds his rights, so he goes
// into retirement and not into the pool of free agents.
TEST_F(CHelperNextSeason, AJuniorAgedOutOfAJuniorLeagueWithoutRightsRetires)
{
    CPlayer* p = AgedOutJunior();
    m_Helper.SetPlayerNextSeason();
    EXPECT_TRUE(p->m_bRetired);
    EXPECT_EQ(p->GetFranchiseTeamId(), -1);
}

// The season's game logs go with the season: the room they took is given
// back too, so that the men who leave the game, and whose records the history
// pages keep for ever, hold no room for a season of games each; nor do their
// season lines keep the room a list growing by doubling took.
TEST_F(CHelperNextSeason, TheSeasonsGameLogsGiveBackTheirRoom)
{
    CPlayer* leaving = AgedOutJunior();
    // AgedOutJunior has already lowered the age limit to 20 and the minimum to zero games for this
    // league. The second man stays because he is 18 and has another contract year, so the same
    // turn covers one player who retires and one who plays on.
    CPlayer* staying = Skater({1000, 1000});
    staying->SetBirthDate(1996, 3, 3);
    for (CPlayer* p : {leaving, staying})
    {
        Played(p, m_pLeague, 80);
        p->m_lGoalieGameEntries.resize(3);
        // The pointer is taken after the last append, since appending can move the entries and
        // leave an earlier pointer dangling. The turn must null it for the same reason when it
        // frees the list.
        p->m_pGameSkaterEntry = &p->m_lSkaterGameEntries.back();
        // A career's season lines, grown one stint at a time.
        for (int season = 2009; season <= 2013; ++season)
            p->m_lSkaterSeasonLines.emplace_back().m_iSeason = static_cast<uint16_t>(season);
        p->m_lGoalieSeasonLines.emplace_back();
        p->m_pGameSkaterLine = &p->m_lSkaterSeasonLines.back();
    }
    m_Helper.SetPlayerNextSeason();
    EXPECT_TRUE(leaving->m_bRetired);
    EXPECT_FALSE(staying->m_bRetired);
    for (const CPlayer* p : {leaving, staying})
    {
        // Capacity is checked and not just emptiness, because clearing a vector removes its
        // elements but keeps the memory.
        EXPECT_EQ(p->m_lSkaterGameEntries.capacity(), 0u);
        EXPECT_EQ(p->m_lGoalieGameEntries.capacity(), 0u);
        EXPECT_EQ(p->m_pGameSkaterEntry, nullptr) << "no pointer into the room given back";
        // The season lines stay for good, with no room beyond them.
        ASSERT_EQ(p->m_lSkaterSeasonLines.size(), 5u);
        EXPECT_EQ(p->m_lSkaterSeasonLines.back().m_iSeason, 2013);
        // Five lines added one by one to a list that doubles its room (1, 2, 4, 8) would hold room
        // for eight; exactly five shows that the spare room was given back.
        EXPECT_EQ(p->m_lSkaterSeasonLines.capacity(), 5u);
        EXPECT_EQ(p->m_lGoalieSeasonLines.capacity(), 1u);
        // Trimming the season lines may move them to new memory, so the pointer to the last line
        // has to be dropped although the lines themselves stay.
        EXPECT_EQ(p->m_pGameSkaterLine, nullptr);
    }
}

// With no minimum of games his junior year ends at once. The waiting contract is told from the old
// one by its salary, 600000 against 1000, and having it he neither retires nor is left without a
// deal.
TEST_F(CHelperNextSeason, AJuniorWithANextContractPassesToIt)
{
    m_pRules->m_iMinimumGames = 0;
    CPlayer* p = Skater({1000});
    p->m_vContracts[0].m_iKind = CContract::KindJunior;
    CContract* next = p->AppendContract();
    next->m_iStatus = CContract::StatusNext;
    next->m_iContractTeamId = m_pClub->m_iId;
    next->SetYearSalary(0, 0, 600000);
    m_Helper.SetPlayerNextSeason();
    ASSERT_EQ(p->m_vContracts.size(), 1);
    EXPECT_EQ(p->GetContract()->GetYearSalary(0, 0), 600000);
    EXPECT_FALSE(p->m_bRetired);
}

// A franchise player without any contract is logged and does not stop the turn. The injury gives
// the later steps something to do: his retirement shows that they still ran for him.
TEST_F(CHelperNextSeason, WithoutACurrentContractTheLogSaysSoAndTheRestRuns)
{
    CPlayer* p = Skater({900000});
    p->m_vContracts.clear();
    p->m_bSevereInjury = true;
    // The capture has to exist before the call, or the line would be written without being
    // recorded.
    LogCapture log;
    m_Helper.SetPlayerNextSeason();
    EXPECT_TRUE(log.Lines()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Set Player Next Season - Contract -> NULL")));
    EXPECT_TRUE(p->m_bRetired) << "an injury that never heals ends the career";
}

namespace
{
// Youngsters awaiting a junior club: a junior league of the nation with seven
// clubs at growing distances from the player's home town.
class CHelperNextSeasonJuniorPlacement : public NextSeasonWorld
{
protected:
    // The standard world has to be built before the nation is looked up by name, and the nation
    // has to be known before the towns are added to one of its states.
    void SetUp() override
    {
        NextSeasonWorld::SetUp();
        m_World.BuildStandardWorld();
        m_pJuniors = m_World.AddLeague();
        CRules* rules = m_World.AddRules(m_pJuniors);
        rules->SetMinAge(15);
        rules->SetMaxAge(20);
        rules->SetRegularSeasonGames(60); // placed youngsters have played none: no aging draw
        m_pJuniors->m_iJuniorType = 1;    // four-year junior contracts
        m_iNation = m_Helper.FindNationByName(QStringLiteral("Canada"));
        m_pJuniors->SetNationId(static_cast<uint16_t>(m_iNation));
        m_pJuniors->m_bFullyManaged = true;
        // Each match overwrites the last, so this ends with the state of the nation's last city.
        // Any state of the nation would serve, since distance depends only on the coordinates set
        // below.
        int state = -1;
        for (const CCity* city : g_Cities)
            if (city->GetNationId() == m_iNation)
                state = city->GetStateId();
        for (int k = 0; k < 7; ++k)
        {
            CCity* city = m_World.AddCity(state, QStringLiteral("Town %1").arg(k), 1000);
            // Clubs differ only in the first coordinate and the home town lies at 44.9, so the
            // gaps are 0.1, 1.1, 2.1 and so on up to 6.1. An index into m_lClubs is therefore also
            // the rank by distance, 0 being the nearest.
            city->m_dReal1 = 45.0 + k;
            city->m_dReal2 = -75.0;
            CTeam* club = AddClub(m_pJuniors);
            club->m_iCityId = city->m_iId;
            m_lClubs.append(club);
        }
        m_pHome = m_World.AddCity(state, QStringLiteral("Home"), 1000);
        m_pHome->m_dReal1 = 44.9;
        m_pHome->m_dReal2 = -75.0;
    }

    // He is 17, inside the junior league's limits of 15 to 20, and has neither club nor contract.
    // The hold of 0 marks him as awaiting placement; with -1 he is passed over.
    CPlayer* Youngster()
    {
        CPlayer* p = Signed(nullptr, nullptr, {});
        p->SetBirthDate(1997, 1, 1);
        p->SetNationality(static_cast<uint16_t>(m_iNation));
        p->SetBirthCityId(m_pHome->m_iId);
        p->m_iHomeTeamHold = 0;
        return p;
    }

    int m_iNation = -1;
    CLeague* m_pJuniors = nullptr;
    CCity* m_pHome = nullptr;
    QList<CTeam*> m_lClubs;
};
} // namespace

// One draw picks the club by rank. The steps at 0.4, 0.6, 0.75, 0.83 and 0.93 give the six nearest
// clubs shares of 40, 20, 15, 8, 10 and 7 percent. A draw of exactly 0.4 still belongs to the
// nearest, so a step is passed only by a larger draw.
TEST_F(CHelperNextSeasonJuniorPlacement, TheDrawPicksAmongTheNearestClubs)
{
    struct Case
    {
        const char* name;
        double draw;
        int club;
    };
    const Case cases[] = {
        {"40 percent take the nearest", 0.4, 0}, {"above 0.4 the second", 0.41, 1},
        {"above 0.6 the third", 0.61, 2},        {"above 0.75 the fourth", 0.76, 3},
        {"above 0.83 the fifth", 0.84, 4},       {"above 0.93 the sixth", 0.94, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Youngster();
        g_Random.ScriptReals({c.draw});
        m_Helper.SetPlayerNextSeason();
        EXPECT_EQ(p->GetFranchiseTeamId(), m_lClubs.at(c.club)->m_iId);
        EXPECT_EQ(p->GetTeamId(), m_lClubs.at(c.club)->m_iId);
        ASSERT_TRUE(p->GetContract());
        EXPECT_EQ(p->GetContract()->GetKind(), CContract::KindJunior);
        EXPECT_TRUE(m_lClubs.at(c.club)->m_lPlayers.contains(p));
        g_Random.ClearScript();
        p->m_iHomeTeamHold = -1; // placed: out of the next case's way
    }
}

TEST_F(CHelperNextSeasonJuniorPlacement, TheSixthNearestOnlyWhenMoreThanFiveClubsQualify)
{
    // Clubs 5 and 6 are switched off, which leaves five that qualify. A draw of 0.99 would mean
    // the sixth nearest, but now falls back to the fifth, at index 4.
    for (int k = 5; k < m_lClubs.size(); ++k)
        m_lClubs.at(k)->m_bActive = false;
    CPlayer* p = Youngster();
    g_Random.ScriptReals({0.99});
    m_Helper.SetPlayerNextSeason();
    EXPECT_EQ(p->GetFranchiseTeamId(), m_lClubs.at(4)->m_iId);
}

TEST_F(CHelperNextSeasonJuniorPlacement, APlayerWithoutAPlacementMarkIsNotPlaced)
{
    CPlayer* p = Youngster();
    p->m_iHomeTeamHold = -1;
    m_Helper.SetPlayerNextSeason();
    EXPECT_EQ(p->GetFranchiseTeamId(), -1);
}

// Without a birth city there is no distance to rank by, and the last of the seven clubs takes him,
// here the one farthest from the usual home town. The signing is entered in the junior league's
// transactions.
TEST_F(CHelperNextSeasonJuniorPlacement, WithoutAHomeTownHeJoinsTheLastClubThatFits)
{
    CPlayer* p = Youngster();
    p->SetBirthCityId(-1);
    m_Helper.SetPlayerNextSeason();
    EXPECT_EQ(p->GetFranchiseTeamId(), m_lClubs.last()->m_iId);
    ASSERT_FALSE(m_pJuniors->m_vTransactions.isEmpty());
    EXPECT_EQ(m_pJuniors->m_vTransactions.last().m_sText, QStringLiteral("New Free Agent 2"));
}

namespace
{
class CHelperNextSeasonStaffPool : public ::testing::Test
{
protected:
    void TearDown() override { g_Random.ClearScript(); }

    // Counts by the same three conditions as the pool: no team, the exact role and not retired.
    // Roles that are filled up together still have to be counted one at a time.
    int Unemployed(int role) const
    {
        int n = 0;
        for (const CPersonnel* s : g_Personnel)
            if (s->GetTeamId() == -1 && s->GetRole() == role && !s->m_bStaffRetired)
                ++n;
        return n;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2014, 6, 30)};
    CHelper m_Helper;
};
} // namespace

// Head coaches go from 97 to 100, so 3 are added. The 60 of the manager-coach role and the 50
// general managers count as one group of 110, so none are added. Scouts are already at 120 and are
// not cut back. Assistants start from nothing and get 100, which makes 103 newcomers.
TEST_F(CHelperNextSeasonStaffPool, EachGroupIsToppedUpToAHundred)
{
    m_World.BuildStandardWorld();
    for (int n = 0; n < 97; ++n)
        m_World.AddStaff(CPersonnel::RoleHeadCoach, -1);
    for (int n = 0; n < 60; ++n)
        m_World.AddStaff(CPersonnel::RoleManagerCoach, -1);
    for (int n = 0; n < 50; ++n)
        m_World.AddStaff(CPersonnel::RoleGeneralManager, -1);
    for (int n = 0; n < 120; ++n)
        m_World.AddStaff(CPersonnel::RoleScout, -1);
    CPersonnel* retired = m_World.AddStaff(CPersonnel::RoleAssistantCoach, -1);
    retired->m_bStaffRetired = true;
    m_World.AddStaff(CPersonnel::RoleAssistantCoach, 0);
    const int before = g_Personnel.size();

    m_Helper.KiRefillStaffPool();
    EXPECT_EQ(Unemployed(CPersonnel::RoleHeadCoach), 100);
    EXPECT_EQ(Unemployed(CPersonnel::RoleGeneralManager), 50) << "role 0 counts, new ones are role 1";
    EXPECT_EQ(Unemployed(CPersonnel::RoleAssistantCoach), 100)
        << "neither the retired nor the employed count";
    EXPECT_EQ(Unemployed(CPersonnel::RoleScout), 120);
    EXPECT_EQ(g_Personnel.size(), before + 3 + 0 + 100);
    // Newcomers are appended, and each one's id must equal his position in the global list.
    for (int i = before; i < g_Personnel.size(); ++i)
        EXPECT_EQ(g_Personnel.at(i)->m_iId, i);
}

TEST_F(CHelperNextSeasonStaffPool, AHistoricalWorldsNewcomersComeFromNorthAmerica)
{
    m_World.BuildStandardWorld();
    // These three groups are full at 100, so only the scouts, with 98, need anyone: exactly two
    // newcomers.
    for (int role :
         {CPersonnel::RoleGeneralManager, CPersonnel::RoleHeadCoach, CPersonnel::RoleAssistantCoach})
        for (int n = 0; n < 100; ++n)
            m_World.AddStaff(role, -1);
    for (int n = 0; n < 98; ++n)
        m_World.AddStaff(CPersonnel::RoleScout, -1);
    g_pSim->World().m_iWorldKind = CWorld::kHistoricalWorld;
    const int canada = m_Helper.FindNationByName(QStringLiteral("Canada"));
    // The index is looked up before the nation is renamed below, since this name no longer matches
    // afterwards. The newcomers must still come from that nation under its changed name.
    const int states = m_Helper.FindNationByName(QStringLiteral("United States"));
    ASSERT_GE(states, 0);
    g_Nations.at(states)->m_sName = QStringLiteral("The United States");
    ASSERT_GE(canada, 0);
    ASSERT_GE(states, 0);
    const int before = g_Personnel.size();
    // Each new scout's generation draws first; the nation draw is the last of them.
    m_Helper.KiRefillStaffPool();
    ASSERT_EQ(g_Personnel.size(), before + 2);
    for (int i = before; i < g_Personnel.size(); ++i)
    {
        const CPersonnel* s = g_Personnel.at(i);
        EXPECT_TRUE(s->GetNationId() == canada || s->GetNationId() == states);
        // The birth city has to lie in the scout's own nation, not just in either of the two.
        const CCity* city = DATABASE::GetCity(s->GetBirthCityId());
        ASSERT_TRUE(city);
        EXPECT_EQ(city->GetNationId(), s->GetNationId());
    }
}

// A free agent who had said no to another continent may be asked again in the
// new season: the clubs' looks at the pool, which pass over a player of a
// position they do not need unless he has yet to decide, see him as open.
TEST_F(CHelperNextSeason, AnOpenDecisionOnAnotherContinentIsSeenByTheKeptPool)
{
    CPlayer* p = Signed(nullptr, nullptr, {});
    p->m_iContinentMove = 0;
    const QList<CPlayer*> pool = {p};
    KeptBestPositions kept;
    // The same object is asked about the same list before and after the turn. The first call gives
    // it an answer to keep, so the second check fails if the change from 0 to 99 goes unnoticed.
    ASSERT_FALSE(kept.For(pool).at(0).undecidedMove);
    g_Random.ScriptReals(Draws({}, 4, 0.99));
    m_Helper.SetPlayerNextSeason();
    ASSERT_EQ(p->m_iContinentMove, 99);
    EXPECT_TRUE(kept.For(pool).at(0).undecidedMove);
}
