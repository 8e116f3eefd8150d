/*
 * Checks what the change of season does: ProcessSeasonEnd swaps flagged clubs between the two
 * leagues of a relegation competition, with their budgets, affiliates and scheduled games, and
 * ProcessNextSeason does this across the competitions and resets them. Tests flag clubs through
 * m_bLeagueSwitch or play a final that sets the flag, then script the random draws and call the
 * season end. The script must be in place before that call, since the new budgets depend on it.
 * g_Random outlives a single test, so the fixture clears its script before and after each one.
 */
#include "core/tournament/CompetitionRunSupport.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "support/ScriptedDraws.h"

namespace
{
class CTournamentSeasonEnd : public CompetitionRun
{
protected:
    void SetUp() override
    {
        CompetitionRun::SetUp();
        m_pUpper = m_pLeague;
        m_pLower = AddLeague();
        m_pLower->m_bFullyManaged = true;
        // AddCompetition ties the relegation to the first league; m_iOtherLeagueId adds the lower
        // one, so clubs can be swapped between the two.
        m_pRelegation = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal);
        m_pRelegation->m_iOtherLeagueId = m_pLower->m_iId;
        g_Random.ClearScript();
    }
    void TearDown() override { g_Random.ClearScript(); }

    CTeam* Club(CLeague* league, int budget, bool flagged, int conference = -1, int division = -1)
    {
        CTeam* club = AddClub(0, conference, division, league);
        club->m_iBudget = budget;
        club->m_bLeagueSwitch = flagged;
        return club;
    }

    // The organisation is the club that owns the player and the team the one he plays for; two
    // different ids make him a player on loan.
    CPlayer* Player(int team, int organisation)
    {
        CPlayer* p = m_World.AddPlayer();
        p->SetFranchiseTeamId(organisation);
        p->SetTeamId(team);
        return p;
    }

    CLeague* m_pUpper = nullptr;
    CLeague* m_pLower = nullptr;
    CTournament* m_pRelegation = nullptr;
};

TEST_F(CTournamentSeasonEnd, FlaggedClubsSwapInPairsInListOrder)
{
    CTeam* down1 = Club(m_pUpper, 1000000, true, 0, 1);
    CTeam* stays = Club(m_pUpper, 1000000, false);
    CTeam* up1 = Club(m_pLower, 1000000, true, 2, 3);
    CTeam* down2 = Club(m_pUpper, 1000000, true, 4, 5);
    CTeam* up2 = Club(m_pLower, 1000000, true, 6, 7);
    CTeam* alone = Club(m_pUpper, 1000000, true);
    // The n-th flagged club of the upper league pairs with the n-th of the lower one: down1 with
    // up1, down2 with up2. The unflagged club is passed over, and a third upper club finds no
    // partner.
    m_pRelegation->m_lParticipants = Ids({down1, stays, up1, down2, up2, alone});
    g_Random.ScriptReals(Draws({}, 8, 0.0));
    m_pRelegation->ProcessSeasonEnd();
    EXPECT_EQ(down1->m_iLeagueId, m_pLower->m_iId);
    EXPECT_EQ(up1->m_iLeagueId, m_pUpper->m_iId);
    EXPECT_EQ(down2->m_iLeagueId, m_pLower->m_iId);
    EXPECT_EQ(up2->m_iLeagueId, m_pUpper->m_iId);
    EXPECT_EQ(stays->m_iLeagueId, m_pUpper->m_iId);
    EXPECT_EQ(alone->m_iLeagueId, m_pUpper->m_iId) << "no partner: it stays";
    EXPECT_TRUE(alone->m_bLeagueSwitch);
    EXPECT_FALSE(down1->m_bLeagueSwitch || up1->m_bLeagueSwitch || down2->m_bLeagueSwitch ||
                 up2->m_bLeagueSwitch);
    // Each takes the other's place in the tables.
    EXPECT_EQ(std::make_pair(down1->m_iConferenceId, down1->m_iDivisionId), std::make_pair(2, 3));
    EXPECT_EQ(std::make_pair(up1->m_iConferenceId, up1->m_iDivisionId), std::make_pair(0, 1));
    EXPECT_EQ(std::make_pair(up2->m_iConferenceId, up2->m_iDivisionId), std::make_pair(4, 5));
    EXPECT_EQ(down1->m_iBoardGoal, 0);
    EXPECT_EQ(up1->m_iBoardGoal, 4);
}

TEST_F(CTournamentSeasonEnd, BudgetsFallAndRise)
{
    struct Case
    {
        const char* name;
        int downBudget;
        int upBudget;
        double downDraw;
        double upDraw;
        int otherUpper; // budget of a club staying in the upper league; 0 none
        int downAfter;
        int upAfter;
    };
    // The figures fit this pattern. Going down halves the budget, then adds 1 % plus one more for
    // each full tenth of the draw: 0.95 gives 10 %, so 5,000,000 becomes 5,500,000. Going up adds
    // half, then 1 % plus one more for each full fifth: 2,000,000 at draw 0 becomes 3,030,000. In
    // the third case 3,000,000 lies below the staying club's 4,000,000, so that amount counts, and
    // 0.99 adds 5 %.
    const Case cases[] = {
        {"halved plus 1 %", 10000000, 2000000, 0.0, 0.0, 0, 5050000, 3030000},
        {"halved plus 10 %", 10000000, 2000000, 0.95, 0.0, 0, 5500000, 3030000},
        {"raised to the new league's lowest budget first", 10000000, 2000000, 0.0, 0.99, 4000000, 5050000,
         4200000},
        {"the very top of the draw gives 11 %", 10000000, 2000000, 1.0, 1.0, 0, 5550000, 3180000},
    };
    // All cases share one world, so each must take its clubs out again. If the 4,000,000 club
    // stayed in the upper league, the last case would start from 4,000,000 and miss its 3,180,000.
    for (const Case& c : cases)
    {
        CTeam* down = Club(m_pUpper, c.downBudget, true);
        CTeam* up = Club(m_pLower, c.upBudget, true);
        CTeam* other = c.otherUpper ? Club(m_pUpper, c.otherUpper, false) : nullptr;
        m_pRelegation->m_lParticipants = Ids({down, up});
        // The relegated club takes the first draw, the promoted one the second; swapped values
        // would change both results in cases two and three.
        g_Random.ScriptReals({c.downDraw, c.upDraw});
        m_pRelegation->ProcessSeasonEnd();
        EXPECT_EQ(down->m_iBudget, c.downAfter) << c.name;
        EXPECT_EQ(up->m_iBudget, c.upAfter) << c.name;
        // Out of the way of the next case.
        for (CTeam* club : {down, up, other})
            if (club)
                club->m_bActive = false, club->m_iLeagueId = -1;
    }
}

TEST_F(CTournamentSeasonEnd, AHumanManagerLosesHisJobInALeagueOfTheBackground)
{
    for (bool fullyManaged : {true, false})
    {
        // The relegated club moves into m_pLower, so that league's flag decides about its manager.
        m_pLower->m_bFullyManaged = fullyManaged;
        CTeam* down = Club(m_pUpper, 1000, true);
        CTeam* up = Club(m_pLower, 1000, true);
        CPersonnel* manager = m_World.AddPersonnel();
        manager->SetTeamId(down->m_iId);
        down->m_iGeneralManagerId = manager->m_iId;
        down->m_bHumanManaged = true;
        m_pRelegation->m_lParticipants = Ids({down, up});
        g_Random.ScriptReals({0.5, 0.5});
        m_pRelegation->ProcessSeasonEnd();
        EXPECT_EQ(down->m_iLeagueId, m_pLower->m_iId);
        EXPECT_EQ(manager->GetTeamId() == down->m_iId, fullyManaged)
            << (fullyManaged ? "a fully managed league keeps him" : "a background league does not");
    }
}

TEST_F(CTournamentSeasonEnd, AffiliatesGiveTheirPlayersBackAndTheLinksEnd)
{
    CTeam* down = Club(m_pUpper, 1000, true);
    CTeam* up = Club(m_pLower, 1000, true);
    CTeam* parentOfUp = Club(m_pUpper, 1000, false);
    CTeam* farmOfDown = Club(m_pLower, 1000, false);
    // One link runs from each side: the promoted club is a farm of an upper club, and a lower club
    // is a farm of the relegated one. They sit at indices 0 and 1, so looking at the first entry
    // alone would miss one.
    up->m_aiAffiliates[0] = parentOfUp->m_iId;
    farmOfDown->m_aiAffiliates[1] = down->m_iId;
    CPlayer* lentToUp = Player(up->m_iId, parentOfUp->m_iId);
    CPlayer* lentToFarm = Player(farmOfDown->m_iId, down->m_iId);
    CPlayer* ownOfUp = Player(up->m_iId, up->m_iId);
    CPlayer* retired = Player(farmOfDown->m_iId, down->m_iId);
    retired->m_bRetired = true;
    m_pRelegation->m_lParticipants = Ids({down, up});
    g_Random.ScriptReals({0.5, 0.5});
    m_pRelegation->ProcessSeasonEnd();

    EXPECT_EQ(lentToUp->GetTeamId(), parentOfUp->m_iId);
    EXPECT_EQ(lentToFarm->GetTeamId(), down->m_iId);
    EXPECT_EQ(ownOfUp->GetTeamId(), up->m_iId) << "its own players stay";
    EXPECT_EQ(retired->GetTeamId(), farmOfDown->m_iId);
    EXPECT_EQ(up->m_aiAffiliates[0], -1);
    EXPECT_EQ(farmOfDown->m_aiAffiliates[1], -1);
    // Two players return, so two entries appear; the club's own player and the retired one leave
    // none. Both entries are booked in the lower league, which the players leave, and their order
    // counts.
    ASSERT_EQ(m_pLower->m_vTransactions.size(), 2);
    EXPECT_EQ(m_pLower->m_vTransactions.at(0).m_sText, QStringLiteral("Player Promoted Rel1."));
    EXPECT_EQ(m_pLower->m_vTransactions.at(1).m_sText, QStringLiteral("Player Promoted Rel."));
    EXPECT_EQ(m_pLower->m_vTransactions.at(1).m_iKind, 10);
}

TEST_F(CTournamentSeasonEnd, EveryFarmClubOfTheRelegatedClubGivesItsPlayersBack)
{
    CTeam* down = Club(m_pUpper, 1000, true);
    CTeam* up = Club(m_pLower, 1000, true);
    CTeam* farm1 = Club(m_pLower, 1000, false);
    CTeam* farm2 = Club(m_pLower, 1000, false);
    // Both farms name the same parent. Ending the first link while walking the farms must not cut
    // the walk short, or atFarm2 would stay behind.
    farm1->m_aiAffiliates[0] = down->m_iId;
    farm2->m_aiAffiliates[0] = down->m_iId;
    CPlayer* atFarm1 = Player(farm1->m_iId, down->m_iId);
    CPlayer* atFarm2 = Player(farm2->m_iId, down->m_iId);
    m_pRelegation->m_lParticipants = Ids({down, up});
    g_Random.ScriptReals({0.5, 0.5});
    m_pRelegation->ProcessSeasonEnd();
    EXPECT_EQ(atFarm1->GetTeamId(), down->m_iId);
    EXPECT_EQ(atFarm2->GetTeamId(), down->m_iId) << "the second farm is not skipped when the first link ends";
    EXPECT_EQ(farm2->m_aiAffiliates[0], -1);
}

TEST_F(CTournamentSeasonEnd, ARelegationFinalWonFromBelowSwapsTheFinalistsAtTheSeasonEnd)
{
    CTeam* upperClub = Club(m_pUpper, 1000, false);
    CTeam* lowerClub = Club(m_pLower, 1000, false);
    m_pRelegation->m_vFinal = {upperClub->m_iId, 0, lowerClub->m_iId, 0};
    m_pRelegation->m_aiSeriesLength[3] = CTournament::SeriesBestOfThree;
    // PlayOut stops at once for a competition that is not running, so the flag has to be set
    // before it.
    m_pRelegation->m_bRunning = true;
    m_pRelegation->GenerateSchedule();
    // The lower club wins 3-0 both at home and away. Winning the series from below is what sets
    // both switch flags.
    PlayOut(*m_pRelegation, [&](const CGame& g)
            { return g.m_iHomeTeam == lowerClub->m_iId ? qMakePair(3, 0) : qMakePair(0, 3); });
    EXPECT_FALSE(m_pRelegation->IsRunning());
    EXPECT_TRUE(upperClub->m_bLeagueSwitch && lowerClub->m_bLeagueSwitch);
    g_Random.ScriptReals({0.5, 0.5});
    // The swap has to read the finalists before the reset turns the four entries to -1; both
    // happen within this call.
    CTournament::ProcessNextSeason();
    EXPECT_EQ(upperClub->m_iLeagueId, m_pLower->m_iId);
    EXPECT_EQ(lowerClub->m_iLeagueId, m_pUpper->m_iId);
    EXPECT_FALSE(upperClub->m_bLeagueSwitch || lowerClub->m_bLeagueSwitch);
    EXPECT_EQ(m_pRelegation->m_vFinal, QVector<int>(4, -1));
}

TEST_F(CTournamentSeasonEnd, TheClubsTakeOverEachOthersScheduledGames)
{
    CTeam* down = Club(m_pUpper, 1000, true);
    CTeam* up = Club(m_pLower, 1000, true);
    CTeam* a = Club(m_pUpper, 1000, false);
    CTeam* b = Club(m_pLower, 1000, false);
    m_pUpper->m_vSchedule.resize(2);
    m_pUpper->m_vSchedule[0].m_iHomeTeam = down->m_iId;
    m_pUpper->m_vSchedule[0].m_iAwayTeam = a->m_iId;
    m_pUpper->m_vSchedule[1].m_iHomeTeam = a->m_iId;
    m_pUpper->m_vSchedule[1].m_iAwayTeam = down->m_iId;
    m_pLower->m_vSchedule.resize(1);
    m_pLower->m_vSchedule[0].m_iHomeTeam = b->m_iId;
    m_pLower->m_vSchedule[0].m_iAwayTeam = up->m_iId;
    // The ids come from the final's slots here. The win counters 1 and 0 stand between them and
    // must not be taken for clubs.
    m_pRelegation->m_vFinal = {down->m_iId, 1, up->m_iId, 0}; // no participants: the finalists
    g_Random.ScriptReals({0.5, 0.5});
    m_pRelegation->ProcessSeasonEnd();
    EXPECT_EQ(m_pUpper->m_vSchedule[0].m_iHomeTeam, up->m_iId);
    EXPECT_EQ(m_pUpper->m_vSchedule[1].m_iAwayTeam, up->m_iId);
    EXPECT_EQ(m_pLower->m_vSchedule[0].m_iAwayTeam, down->m_iId);
}

TEST_F(CTournamentSeasonEnd, EveryCompetitionIsResetForTheNextSeason)
{
    CTournament* cup = AddCompetition(CTournament::KindInterleague, CTournament::RoundSemifinals);
    cup->SetStartDate(QDate(2014, 3, 1));
    cup->SetCurrentRound(CTournament::RoundFinal);
    cup->m_vFinal = {1, 2, 3, 4};
    // The semifinal list holds 2 entries instead of 8, so the reset has to restore sizes as well
    // as contents.
    cup->m_vSemifinals = {1, 2};
    cup->m_lParticipants = {1, 2};
    cup->m_vGames.resize(3);
    cup->m_bTieBreakerPlayed = true;
    CTournament::ProcessNextSeason();
    EXPECT_EQ(cup->GetCurrentRound(), CTournament::RoundSemifinals);
    EXPECT_EQ(cup->GetStartDate(), QDate(2015, 3, 1));
    EXPECT_EQ(cup->m_vRoundOfSixteen, QVector<int>(32, -1));
    EXPECT_EQ(cup->m_vQuarterfinals, QVector<int>(16, -1));
    EXPECT_EQ(cup->m_vSemifinals, QVector<int>(8, -1));
    EXPECT_EQ(cup->m_vFinal, QVector<int>(4, -1));
    EXPECT_TRUE(cup->m_lParticipants.isEmpty());
    EXPECT_TRUE(cup->m_vGames.isEmpty());
    EXPECT_FALSE(cup->m_bTieBreakerPlayed) << "the next group stage may play its tie-breaker";

    // World kind 2 marks the historical game: a second change of season leaves the start date in
    // 2015 rather than moving it to 2016.
    m_Date.World().m_iWorldKind = 2;
    CTournament::ProcessNextSeason();
    EXPECT_EQ(cup->GetStartDate(), QDate(2015, 3, 1)) << "a historical game keeps its dates";
}

TEST_F(CTournamentSeasonEnd, DeadlinesOfALeagueWithoutPlayoffsMoveOnAtTheSeasonEnd)
{
    m_Date.SetToday(QDate(2014, 6, 30));
    CRules* without = m_World.AddRules(m_pUpper);
    without->SetTradingDeadlineDate(QDate(2014, 2, 28));
    without->m_dTransferDeadline = QDate(2014, 1, 31);
    CRules* moved = m_World.AddRules(m_pLower);
    // No final is played here; the date is entered as a final would leave it, and must not move on
    // to 2016.
    moved->SetTradingDeadlineDate(QDate(2015, 2, 28)); // moved by its playoffs final
    CTournament::ProcessNextSeason();
    EXPECT_EQ(without->GetTradingDeadlineDate(), QDate(2015, 2, 28));
    EXPECT_EQ(without->GetTransferDeadlineDate(), QDate(2015, 1, 31));
    EXPECT_EQ(moved->GetTradingDeadlineDate(), QDate(2015, 2, 28)) << "moved once only";
}
} // namespace
