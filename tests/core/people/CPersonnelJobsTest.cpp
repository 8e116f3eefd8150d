/*
 * Checks the working life of staff: contract talks with an owner, season records, training
 * schedules, and joining or leaving a club. In the talks the state is split, with the offer, the
 * rounds left and the agreed deal kept by the owner and the last demand kept by the manager, so
 * the order of calls decides the answer. The tests on changing clubs go through StaffJobs and then
 * check what the club is left with: who runs it, and how much money it holds for open offers.
 */
#include "StaffTestSupport.h"

#include "core/database/ActingManager.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/StaffJobs.h"

#include <functional>

namespace
{
// The manager has no club, so to this owner he is an applicant. The talks start from an offer of
// 95000 for 3 years with 3 rounds left.
class StaffTalksTest : public StaffTest
{
protected:
    StaffTalksTest()
    {
        m_world.AddTeam();
        m_owner = m_world.AddStaff(CPersonnel::RoleOwner, 0);
        m_manager = m_world.AddStaff(CPersonnel::RoleManagerCoach, -1);
        m_manager->m_bHumanManager = true;
        SetActingManager(static_cast<uint16_t>(m_manager->m_iId));
        m_owner->m_iOfferSalary = 95000;
        m_owner->m_iOfferYears = 3;
        m_owner->m_iNegotiationRounds = 3;
    }
    CPersonnel* m_owner = nullptr;
    CPersonnel* m_manager = nullptr;
};
} // namespace

using CPersonnelJobsTalks = StaffTalksTest;

TEST_F(CPersonnelJobsTalks, TalksEndInADeal)
{
    const QString greeting = m_owner->GetJobNegotiationAnswer(m_manager, 0, 0, true, false);
    EXPECT_TRUE(greeting.startsWith(QStringLiteral("Thank you very much for your interest in the job.\n")));
    EXPECT_TRUE(greeting.contains(QStringLiteral("$95,000 and a contract length of 3 year(s).")));
    // The greeting clears the last demand with very high marks, so the first real demand cannot
    // count as a raise over an earlier one.
    EXPECT_EQ(m_manager->m_iLastDemandSalary, CPersonnel::kNoDemand);
    EXPECT_EQ(m_manager->m_iLastDemandYears, 9999);

    // Same years, more money: the owner adds 5 % (95,000 -> 99,750 -> 100,000).
    g_Random.ScriptReals({0.4});
    const QString counter = m_owner->GetJobNegotiationAnswer(m_manager, 120000, 3, false, false);
    EXPECT_EQ(m_owner->m_iOfferSalary, 100000);
    EXPECT_EQ(counter,
              QStringLiteral("Your salary demand is too high.<br><br>Ok, I will add some money. Here is my "
                             "counter offer:<br>A yearly salary of $100,000 and a contract length of 3 "
                             "year(s)."));
    // The counter offer uses up one of the three rounds.
    EXPECT_EQ(m_owner->m_iNegotiationRounds, 2);

    // Below the new offer: the owner takes the demand and agrees.
    g_Random.ScriptReals({0.0});
    EXPECT_EQ(m_owner->GetJobNegotiationAnswer(m_manager, 98000, 3, false, false),
              QStringLiteral("Ok, let's make a deal!"));
    EXPECT_TRUE(m_owner->m_bDealAgreed);
    // Once the deal is agreed it stands: a repeated call gets the same answer even with a demand
    // of 150000, far above the offer.
    EXPECT_EQ(m_owner->GetJobNegotiationAnswer(m_manager, 150000, 1, false, true),
              QStringLiteral("Ok, let's make a deal!"));
}

TEST_F(CPersonnelJobsTalks, TheOwnerAnswersTheManagerHeTalksTo)
{
    // His own club's manager hears of a new contract, whoever the active
    // manager of the game is; a manager from elsewhere hears of the job.
    CPersonnel* own = m_world.AddStaff(CPersonnel::RoleManagerCoach, m_owner->GetTeamId());
    const QString renewal = m_owner->GetJobNegotiationAnswer(own, 0, 0, true, true);
    EXPECT_TRUE(renewal.startsWith(QStringLiteral("I think we should continue the successful work.")));
    EXPECT_EQ(own->m_iLastDemandYears, 9999);
    // The greeting writes to the manager passed in. m_manager is the acting manager, but he has
    // not been spoken to yet and still has 0.
    EXPECT_EQ(m_manager->m_iLastDemandYears, 0);
    const QString applicant = m_owner->GetJobNegotiationAnswer(m_manager, 0, 0, true, true);
    EXPECT_TRUE(applicant.startsWith(QStringLiteral("Thank you very much for your interest in the job.")));
}

TEST_F(CPersonnelJobsTalks, AskingMoreThanLastTimeCostsARound)
{
    m_manager->m_iLastDemandSalary = 100000;
    // 110000 is above the 100000 remembered from last time, so the owner repeats his offer and
    // takes a round off, leaving 2 of 3.
    const QString answer = m_owner->GetJobNegotiationAnswer(m_manager, 110000, 3, false, false);
    EXPECT_TRUE(answer.startsWith(QStringLiteral("Your last demand was smaller!\nHere is my offer again:")));
    EXPECT_EQ(m_owner->m_iNegotiationRounds, 2);
}

TEST_F(CPersonnelJobsTalks, NoRoundsLeftEndsTheTalks)
{
    // The demand below matches the standing offer exactly and is still turned down, so the rounds
    // are looked at before the terms.
    m_owner->m_iNegotiationRounds = 0;
    for (bool repeat : {false, true})
        EXPECT_EQ(m_owner->GetJobNegotiationAnswer(m_manager, 95000, 3, false, repeat),
                  QStringLiteral("I'm not interested in further negotiations!"));
}

using CPersonnelJobs = StaffTest;

TEST_F(CPersonnelJobs, SeasonLinesNumberTeamsOfOneLeague)
{
    CLeague* league = m_world.AddLeague();
    for (int i = 0; i < 2; ++i)
        m_world.AddTeam()->m_iLeagueId = league->m_iId;
    CPersonnel* coach = m_world.AddStaff(CPersonnel::RoleHeadCoach, 0);
    CGame game;
    game.m_iLeagueId = static_cast<uint16_t>(league->m_iId);
    // Serves as the result of one game. AddGameToSeasonLines adds its numbers to the line that
    // fits, so two calls make one line with 2 games.
    CStaffSeasonLine win;
    win.m_iGames = 1;
    win.m_iWins = 1;
    win.m_iPoints = 2;
    win.m_iKind = 1;
    coach->AddGameToSeasonLines(win, game);
    coach->AddGameToSeasonLines(win, game);
    // The league stays the same, but the new team must open a second line, numbered 1, instead of
    // adding to the first.
    coach->SetTeamId(1);
    coach->AddGameToSeasonLines(win, game);
    ASSERT_EQ(coach->m_lSeasonLines.size(), 2);
    EXPECT_EQ(coach->m_lSeasonLines[0]->m_iNumber, 0);
    EXPECT_EQ(coach->m_lSeasonLines[0]->m_iGames, 2);
    EXPECT_EQ(coach->m_lSeasonLines[1]->m_iNumber, 1);
    EXPECT_EQ(coach->m_lSeasonLines[1]->m_iTeam, 1);

    // A competition game keeps its own line, also after its first game.
    CGame cup = game;
    cup.m_iType = 3;
    cup.m_iCompetitionId = 4;
    coach->AddGameToSeasonLines(win, cup);
    coach->AddGameToSeasonLines(win, cup);
    const CStaffSeasonLine* line = coach->FindSeasonLine(-5, 4, 1, 5, -1);
    ASSERT_NE(line, nullptr);
    // Had the second cup game failed to find the line of the first, there would be two lines with
    // one game each.
    EXPECT_EQ(line->m_iGames, 2);
    EXPECT_EQ(line->m_iLeague, CStaffSeasonLine::kNoLeague);

    QList<CStaffSeasonLine*> lines;
    coach->CollectSeasonLines(lines, 0, league->m_iId, -1, 1, -1);
    // The line of the later team comes first, and the cup line is left out because it belongs to
    // no league.
    EXPECT_EQ(lines, (QList<CStaffSeasonLine*>{coach->m_lSeasonLines[1], coach->m_lSeasonLines[0]}));
}

TEST_F(CPersonnelJobs, TotalsKeepAFlagOnceSet)
{
    CStaffSeasonLine a, b, totals;
    a.m_bFlag1 = true;
    a.m_iGames = 3;
    b.m_iGames = 4;
    // Games add up to 3 + 4 = 7, while a flag stays set once one line has it: b comes second with
    // false and does not clear it.
    totals.Accumulate(a).Accumulate(b);
    EXPECT_TRUE(totals.m_bFlag1);
    EXPECT_EQ(totals.m_iGames, 7);
}

TEST_F(CPersonnelJobs, LeavingTheTeamClearsTheJobAndCostsReputation)
{
    CLeague* league = m_world.AddLeague();
    league->m_iSeasonPhase = 2;
    CTeam* team = m_world.AddTeam();
    team->m_iLeagueId = league->m_iId;
    // The two values sit on either side of an edge: 36 loses 20 and ends at 16, while 35 loses
    // nothing.
    for (int reputation : {36, 35})
    {
        CPersonnel* gm = m_world.AddStaff(CPersonnel::RoleManagerCoach, 0);
        gm->m_bHumanManager = true;
        gm->m_iReputation = static_cast<uint16_t>(reputation);
        // One man holds both posts, so his leaving empties both and the club needs a new manager
        // as well as a new head coach. Setting the ids again also replaces the staff the first
        // pass left behind.
        team->m_iGeneralManagerId = team->m_iHeadCoachId = gm->m_iId;
        team->m_bHumanManaged = true;
        EXPECT_EQ(StaffJobs::LeaveTeam(*gm), 2);
        EXPECT_EQ(gm->m_iReputation, reputation == 36 ? 16 : 35);
        // The computer takes over the club: somebody else runs it, with a new
        // head coach.
        EXPECT_NE(team->m_iGeneralManagerId, gm->m_iId);
        const CPersonnel* coach = DATABASE::GetPersonnel(team->m_iHeadCoachId);
        ASSERT_NE(coach, nullptr);
        EXPECT_NE(coach, gm);
        EXPECT_EQ(coach->GetRole(), CPersonnel::RoleHeadCoach);
        EXPECT_EQ(coach->GetTeamId(), team->m_iId);
        EXPECT_FALSE(team->m_bHumanManaged);
        // He has no club any more, so a second call finds nothing to leave and returns 0.
        EXPECT_EQ(StaffJobs::LeaveTeam(*gm), 0);
    }
}

TEST_F(CPersonnelJobs, TrainingScheduleKeepsTheFocusPairsSwapped)
{
    CPersonnel s;
    s.AddTrainingSchedule(QStringLiteral("Offensive Skill / Offensive Mental"), 1, 2, 3, 4, 5, 6);
    s.AddTrainingSchedule(QStringLiteral("b"), 0, 0, 0, 0, 0, 0);
    const CTrainingSchedule* t = s.GetTrainingSchedule(0);
    ASSERT_NE(t, nullptr);
    // Each pair is stored the other way round: 1, 2 becomes 2, 1 and 5, 6 becomes 6, 5. Code that
    // reads m_aFocus directly has to allow for that.
    EXPECT_EQ((std::vector<int>(t->m_aFocus, t->m_aFocus + 6)), (std::vector<int>{2, 1, 4, 3, 6, 5}));
    EXPECT_EQ(s.GetTrainingSchedule(1)->m_iIndex, 1);
    // Two schedules have the indexes 0 and 1; an index past the end gives a null pointer, not the
    // last schedule.
    EXPECT_EQ(s.GetTrainingSchedule(2), nullptr);
}

// The money a club holds for its open offers is what those offers hold under
// the hands that now run its transactions, also when those hands change while
// an offer is open: a human's offer the player has not agreed to holds its
// salary, the computer's does not.
TEST_F(CPersonnelJobs, AChangeOfHandsKeepsTheHeldOfferMoneyToItsOpenOffers)
{
    struct Change
    {
        const char* name;
        bool humanBefore;
        std::function<void(CPersonnel& gm, CTeam& club)> change;
    };
    // The two cases go in opposite directions: in the first the held money has to be released, in
    // the second it has to be put aside although the offer was made before.
    const Change changes[] = {
        {"the human manager leaves", true, [](CPersonnel& gm, CTeam&) { StaffJobs::LeaveTeam(gm); }},
        {"a human manager takes over", false,
         [](CPersonnel& gm, CTeam& club) { StaffJobs::TakeOverTeam(gm, &club); }},
    };
    CLeague* league = m_world.AddLeague();
    league->m_iSeasonPhase = 2;
    for (const Change& c : changes)
    {
        // Every case gets a club of its own, so an amount left over from one cannot hide in the
        // next.
        CTeam* club = m_world.AddTeam();
        club->m_iLeagueId = league->m_iId;
        CPersonnel* gm = m_world.AddStaff(CPersonnel::RoleManagerCoach, c.humanBefore ? club->m_iId : -1);
        gm->m_bHumanManager = true;
        gm->m_bOwnTransactions = true;
        if (c.humanBefore)
        {
            club->m_iGeneralManagerId = club->m_iHeadCoachId = gm->m_iId;
            club->m_bHumanManaged = true;
        }
        CPlayer* player = m_world.AddPlayer();
        CContract* offer = player->AppendContract();
        offer->m_iStatus = CContract::StatusOffer;
        offer->m_iContractTeamId = club->m_iId;
        offer->m_bAgreed = false;
        offer->SetYearSalary(0, 0, 750000);
        offer->SetYearSalary(0, 1, 750000);
        // Reserving comes before the change of hands, so the amount follows whoever runs the club
        // at this moment: 750000 under the human, 0 under the computer. Two salaries of 750000
        // were set above, but the club holds one of them, not the sum.
        club->ReserveOfferMoney(*offer);
        ASSERT_EQ(club->m_iOfferedSalaryTotal, c.humanBefore ? 750000 : 0) << c.name;

        c.change(*gm, *club);
        // The expected amount comes from the same rule the game applies to an offer, asked after
        // the change. A total still based on the old hands would differ from it.
        EXPECT_EQ(club->m_iOfferedSalaryTotal, CPlayer::OfferHoldsClubMoney(*offer) ? 750000 : 0) << c.name;
        // However the offer ends afterwards, nothing stays held.
        club->WithdrawContractOffer(*offer);
        EXPECT_EQ(club->m_iOfferedSalaryTotal, 0) << c.name;
    }
}
