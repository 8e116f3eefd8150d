/*
 * Tests how a club moves young players between its roster and its farm clubs, and how it calls
 * loaned players home. The promotion tests fill the club to an exact head count, put prospects of
 * a chosen ability on the farm and then let the club decide with an ActingManager. Results are
 * read from the players' team ids and from the texts of the transactions that the leagues
 * recorded. Because those records pile up during a test, the order of calls inside one test
 * matters.
 */
#include "core/database/ActingManager.h"
#include "tests/core/team/RosterTestSupport.h"

#include <ostream>

namespace
{
// The club has a farm club and money enough for any promotion; its young
// players are 18.
class CTeamProspectMoves : public RosterWorld
{
public:
    void SetUp() override
    {
        // The base set-up has to run first, because it supplies the m_pClub that the next lines
        // change.
        RosterWorld::SetUp();
        m_pClub->m_iBudget = 80000000;
        AddFarm()->m_iBudget = 20000000;
    }

    CPlayer* Young(const CTeam* playsFor, int position, double ability, int status = 0)
    {
        CPlayer* p = Add(m_pClub, playsFor, position, ability, 600000, status);
        p->SetBirthDate(1995, 3, 3);
        return p;
    }

    // A player of the club lent to a club of another organisation.
    CPlayer* Lent(CTeam* to)
    {
        CPlayer* p = Young(to, CPlayer::PosCentre, 5.0);
        // He leaves the club's own list before the other club takes him in, so that he is listed
        // with one organisation and not with two.
        m_pClub->m_lPlayers.removeAll(p);
        to->AddToFranchiseRoster(p);
        return p;
    }
};

// One row of the loan test. The junior type belongs to the league he was lent to, while
// fullyManaged is set on the club's own league. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct LoanCase
{
    const char* name;
    int juniorType;
    bool fullyManaged;
    const char* text; // none: no transaction
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of LoanCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LoanCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamProspectMovesLoans : public CTeamProspectMoves, public ::testing::WithParamInterface<LoanCase>
{
};

TEST_P(CTeamProspectMovesLoans, LentPlayersComeHome)
{
    const LoanCase& c = GetParam();
    CLeague* otherLeague = m_World.AddLeague();
    m_World.AddRules(otherLeague);
    otherLeague->m_iJuniorType = c.juniorType;
    CTeam* lender = m_World.AddTeam(otherLeague);
    m_pLeague->m_bFullyManaged = c.fullyManaged;
    Fill(2, 7, 13);
    CPlayer* p = Lent(lender);
    m_pClub->RecallLoanedPlayers(ActingManager());
    EXPECT_FALSE(lender->m_lPlayers.contains(p));
    EXPECT_EQ(p->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_NE(p->GetTeamId(), lender->m_iId);
    // With a transaction text he only has to be away from the lender. Without one he must have
    // joined the club directly and left no record.
    if (c.text)
        EXPECT_EQ(Moves(QString::fromLatin1(c.text)), QList<int>{p->m_iId});
    else
    {
        EXPECT_TRUE(m_pLeague->m_vTransactions.isEmpty());
        EXPECT_EQ(p->GetTeamId(), m_pClub->m_iId) << "straight onto the roster";
    }
}

const LoanCase kLoanCases[] = {
    {"FromAProfessionalClub", -1, true, "FROM LOAN"},
    {"FromAJuniorClub", 0, true, "FROM JUNIOR"},
    {"IntoALeagueNotFullyManaged", -1, false, nullptr},
};

INSTANTIATE_TEST_SUITE_P(CTeamProspectMoves, CTeamProspectMovesLoans, ::testing::ValuesIn(kLoanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CTeamProspectMoves, AReadyProspectTakesAFreePlace)
{
    // With 12 forwards a centre of 5.0 goes up at once; with the 13 of the next test a centre must
    // first beat the weakest forward.
    Fill(2, 7, 12);
    CPlayer* p = Young(m_pFarm, CPlayer::PosCentre, 5.0);
    m_pClub->KiPromoteYoungPlayers(ActingManager());
    EXPECT_EQ(p->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(Moves(QStringLiteral("Player Promoted")), QList<int>{p->m_iId});
    ExpectConsistentWorld();
}

// A free place is not enough: the prospect must be better than the weakest
// of his group up, or the club would fill its roster with boys who play
// better hockey on the farm.
TEST_F(CTeamProspectMoves, AFreePlaceWaitsForAProspectWhoWouldPlay)
{
    Fill(2, 7, 13); // 22 players; the weakest forward is 5.0 + 0.9
    CPlayer* boy = Young(m_pFarm, CPlayer::PosCentre, 3.6);
    m_pClub->KiPromoteYoungPlayers(ActingManager());
    EXPECT_EQ(boy->GetTeamId(), m_pFarm->m_iId);
    EXPECT_TRUE(Moves(QStringLiteral("Player Promoted")).isEmpty());

    // Only the ability changes, from 3.6 to 6.5. That passes the weakest forward's 5.9, so the
    // free place that was refused before is now given.
    boy->m_dAbility = 6.5;
    m_pClub->KiPromoteYoungPlayers(ActingManager());
    EXPECT_EQ(boy->GetTeamId(), m_pClub->m_iId);
    ExpectConsistentWorld();
}

TEST_F(CTeamProspectMoves, AThirdGoalieOnlyReplacesAWeakerOne)
{
    Fill(2, 7, 12); // goalies of 5.0 and 5.1
    CPlayer* goalie = Young(m_pFarm, CPlayer::PosGoalie, 5.2);
    m_pClub->KiPromoteYoungPlayers(ActingManager());
    EXPECT_EQ(goalie->GetTeamId(), m_pFarm->m_iId) << "not into a free place, and not clearly better";

    // At 6.0 he is 0.9 above the weaker goalie's 5.0, against 0.2 before. The club still has two
    // goalies afterwards, so he displaced one and was not simply added.
    goalie->m_dAbility = 6.0;
    m_pClub->KiPromoteYoungPlayers(ActingManager());
    EXPECT_EQ(goalie->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(m_pClub->m_lGoalieRoster.size(), 2);
    ExpectConsistentWorld();
}

TEST_F(CTeamProspectMoves, AFullRosterExchangesOnlyAClearlyBetterProspectOnce)
{
    Fill(2, 8, 13); // 23 players; the weakest forward is 5.0 + 1.0
    // He is 0.2 above the weakest forward's 6.0, which falls short of the margin.
    CPlayer* nearly = Young(m_pFarm, CPlayer::PosCentre, 6.2);
    m_pClub->KiPromoteYoungPlayers(ActingManager());
    EXPECT_EQ(nearly->GetTeamId(), m_pFarm->m_iId) << "not more than 0.25 better";

    // Both newcomers clear the margin, the second by 1.5, so it is the limit of one exchange that
    // keeps the 7.5 on the farm.
    CPlayer* first = Young(m_pFarm, CPlayer::PosCentre, 8.0);
    CPlayer* second = Young(m_pFarm, CPlayer::PosLeftWing, 7.5);
    m_pClub->KiPromoteYoungPlayers(ActingManager());
    EXPECT_EQ(first->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(second->GetTeamId(), m_pFarm->m_iId) << "one exchange a call";
    // The first call moved nobody, so the single entry expected here comes from the second call.
    // The ASSERT stops the test before first() could run on an empty list.
    const QList<int> down = Moves(QStringLiteral("Sent Down"));
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(DATABASE::GetPlayer(down.first())->GetTeamId(), m_pFarm->m_iId) << "the weakest forward";
    EXPECT_EQ(ActiveCount(m_pClub), 23);
    ExpectConsistentWorld();
}

TEST_F(CTeamProspectMoves, WithoutARosterLimitOnePromotionWhileTheRosterIsSmall)
{
    m_pRules->m_iActiveRoster = 99;
    Fill(2, 7, 13); // 22 players, fewer than 2 + 7 + 13 + 5
    CPlayer* a = Young(m_pFarm, CPlayer::PosCentre, 8.0);
    CPlayer* b = Young(m_pFarm, CPlayer::PosCentre, 6.1); // not clearly better than the weakest
    // The first promotion makes 23 players, still fewer than 27, yet b stays down: his 6.1 is only
    // 0.2 above the weakest forward's 5.9.
    m_pClub->KiPromoteYoungPlayers(ActingManager());
    EXPECT_EQ(a->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(b->GetTeamId(), m_pFarm->m_iId);
}

TEST_F(CTeamProspectMoves, IdleProspectsGoDownToTheSecondFarmClub)
{
    CTeam* second = m_World.AddTeam(m_pFarmLeague);
    second->m_aiAffiliates[0] = m_pClub->m_iId;
    // This maximum decides who may play in the farm league: the centre of 5.0 is let down to the
    // second club, the one of 7.0 is held back.
    m_pFarmLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaOffence, CLeague::LevelMaximum)] = 60;
    CPlayer* idle = Young(m_pFarm, CPlayer::PosCentre, 5.0);
    CPlayer* dressed = Young(m_pFarm, CPlayer::PosCentre, 5.0);
    dressed->m_bDressed = true;
    CPlayer* tooGood = Young(m_pFarm, CPlayer::PosCentre, 7.0);
    m_pClub->KiSendIdleProspectsDown(ActingManager());
    EXPECT_EQ(idle->GetTeamId(), second->m_iId);
    EXPECT_EQ(idle->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_EQ(dressed->GetTeamId(), m_pFarm->m_iId);
    EXPECT_EQ(tooGood->GetTeamId(), m_pFarm->m_iId);
    // The second club plays in the farm league, and the move is looked up in that league's list,
    // not in the list of the club's league.
    ASSERT_EQ(m_pFarmLeague->m_vTransactions.size(), 1);
    EXPECT_EQ(m_pFarmLeague->m_vTransactions.first().m_sText, QStringLiteral("Sent Down"));
    ExpectConsistentWorld();
}
} // namespace
