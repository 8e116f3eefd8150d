/*
 * Runs a club's draft picks against a small league draft with one rival and checks who is taken
 * and what changes with him. The flags on the draft choose the course: an amateur pick gives the
 * rights, while expansion and initial drafts bring the player into the club under contract. Need,
 * budget, contract room and the protected list bend the choice. A pick can also come from the
 * manager's own choice or from the club's draft list, and these ways share the rule on who is
 * still open. Tests set round, pick and class by hand before they call the club.
 */
#include "core/transactions/CDraft.h"
#include "support/LogCapture.h"
#include "tests/core/team/RosterTestSupport.h"

#include <algorithm>

namespace
{
// The club and a rival are on the clock of a draft of their league.
class CTeamDraftPick : public RosterWorld
{
public:
    void SetUp() override
    {
        // Must run first: the rules, club and league used below come from the base fixture.
        RosterWorld::SetUp();
        // Large enough that the list does not fill up; the test about renouncing lowers it to 1.
        m_pRules->m_iPlayerProtectedList = 99;
        m_pClub->m_iBudget = 50000000;
        m_pRival = m_World.AddTeam(m_pLeague);
        m_pDraft = new CDraft();
        // Appending yields the id, and KiMakeDraftPick receives that id rather than the pointer.
        m_pDraft->m_iId = g_Drafts.append(m_pDraft);
        m_pDraft->m_vecOrder = {m_pClub->m_iId, m_pRival->m_iId};
        // Matches the two clubs in the order; the overall pick number is built from it.
        m_pDraft->m_usPicksPerRound = 2;
        m_pDraft->m_usRounds = 3;
    }

    // A prospect nobody holds, with his potential.
    CPlayer* Prospect(int position, double potential)
    {
        CPlayer* p = Add(nullptr, nullptr, position, 4.0);
        p->m_dPotential = potential;
        // He turns 18 in 2013, the year the draft record is expected to carry.
        p->SetBirthDate(1995, 3, 3);
        // Joining the class is what makes him eligible; players made with Add alone stay outside
        // it.
        m_pDraft->m_lstClass.append(p);
        return p;
    }

    CTeam* m_pRival = nullptr;
    CDraft* m_pDraft = nullptr;
};

TEST_F(CTeamDraftPick, AnAmateurPickTakesTheRightsAndLeavesEveryList)
{
    CPlayer* best = Prospect(CPlayer::PosCentre, 8.0);
    Prospect(CPlayer::PosLeftWing, 6.0);
    m_pRival->m_lDraftList = {best};
    // Round and pick count from zero, so this is the second pick of the second round.
    m_pDraft->m_usRound = 1;
    m_pDraft->m_usPick = 1;
    m_pClub->KiMakeDraftPick(m_pDraft->m_iId);

    EXPECT_EQ(best->GetRightsHolder(m_pLeague->m_iId), m_pClub->m_iId);
    EXPECT_EQ(best->GetFranchiseTeamId(), -1) << "the rights only";
    EXPECT_FALSE(m_pDraft->m_lstClass.contains(best));
    EXPECT_TRUE(m_pRival->m_lDraftList.isEmpty()) << "no club keeps a taken player on its list";
    EXPECT_TRUE(m_pClub->m_lKiPlayersA.contains(best));
    EXPECT_TRUE(m_pClub->m_lKiPlayersB.contains(best));
    ASSERT_EQ(best->GetDraftEntryCount(), 1);
    // Draft id, year, round, pick, club, overall pick and a last field of -1. The overall number
    // also counts from zero: round 1 times 2 picks per round plus pick 1 gives 3.
    const int expected[] = {m_pDraft->m_iId, 2013, 1, 1, m_pClub->m_iId, 3, -1};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(best->m_lDraftRecords.at(column), expected[column]) << "column " << column;
}

TEST_F(CTeamDraftPick, GoaliesDraftedThisSeasonLowerTheNextGoalie)
{
    CPlayer* goalie = Prospect(CPlayer::PosGoalie, 8.0);
    CPlayer* centre = Prospect(CPlayer::PosCentre, 7.0);
    // These two stand for goalies already picked; the need factor reads them from this list, not
    // from the roster.
    for (int i = 0; i < 2; ++i)
        m_pClub->m_lKiPlayersB.append(Add(nullptr, nullptr, CPlayer::PosGoalie, 4.0));
    // Two goalies bring the factor to 0.8, so the goalie weighs 8.0 x 0.8 = 6.4 and falls behind
    // the centre's 7.0.
    EXPECT_DOUBLE_EQ(m_pClub->GetDraftNeedFactor(CPlayer::PosGoalie), 0.8);
    EXPECT_DOUBLE_EQ(m_pClub->GetDraftNeedFactor(CPlayer::PosCentre), 1.0);
    m_pClub->KiMakeDraftPick(m_pDraft->m_iId);
    EXPECT_EQ(centre->GetRightsHolder(m_pLeague->m_iId), m_pClub->m_iId);
    EXPECT_EQ(goalie->GetRightsHolder(m_pLeague->m_iId), -1);
}

TEST_F(CTeamDraftPick, AFullProtectedListRenouncesAnOverAgeRightsPlayer)
{
    // One place on the list, which the older player's rights already fill, so the new pick forces
    // a decision.
    m_pRules->m_iPlayerProtectedList = 1;
    m_pRules->m_iMaximumAge = 20;
    CPlayer* old = Add(nullptr, nullptr, CPlayer::PosCentre, 6.0); // 23 years old
    old->SetRightsHolder(m_pLeague->m_iId, m_pClub->m_iId);
    CPlayer* prospect = Prospect(CPlayer::PosCentre, 7.0);
    m_pClub->KiMakeDraftPick(m_pDraft->m_iId);
    // -2 marks rights that were given up, unlike the -1 of a player whose rights nobody holds.
    EXPECT_EQ(old->GetRightsHolder(m_pLeague->m_iId), -2);
    EXPECT_EQ(prospect->GetRightsHolder(m_pLeague->m_iId), m_pClub->m_iId);
}

TEST_F(CTeamDraftPick, ExpansionGoalieRoundsTakeGoaliesTheClubCanPay)
{
    m_pDraft->m_bExpansionDraft = true;
    // Rounds 0 and 1 are then for goalies. The forward is the stronger man at 8.0 but must be
    // passed over for the goalie at 5.0.
    m_pDraft->m_usGoalieRounds = 2;
    CPlayer* forward = Add(m_pRival, m_pRival, CPlayer::PosCentre, 8.0);
    CPlayer* goalie = Add(m_pRival, m_pRival, CPlayer::PosGoalie, 5.0);
    m_pDraft->m_lstClass = {forward, goalie};

    m_pClub->m_iBudget = 0; // nothing to pay him with
    m_pClub->KiMakeDraftPick(m_pDraft->m_iId);
    // The goalie round does not fall back on the forward when the goalie cannot be paid; the class
    // keeps both.
    EXPECT_EQ(m_pDraft->m_lstClass.size(), 2) << "no pick";

    m_pClub->m_iBudget = 50000000;
    m_pDraft->m_usRound = 1; // the second goalie round
    m_pClub->KiMakeDraftPick(m_pDraft->m_iId);
    EXPECT_EQ(goalie->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_EQ(goalie->GetTeamId(), m_pClub->m_iId);
    // Franchise, team and contract must all move together, or the player would be owned by one
    // club and paid by another.
    EXPECT_EQ(goalie->GetContract()->m_iContractTeamId, m_pClub->m_iId);
    // The rival is marked as having lost a player in the expansion draft.
    EXPECT_TRUE(m_pRival->m_bExpansionLoss);
    EXPECT_EQ(forward->GetFranchiseTeamId(), m_pRival->m_iId);
    ExpectConsistentWorld();
}

TEST_F(CTeamDraftPick, AFreeAgentFileSignsWithinTheMoney)
{
    m_pDraft->m_bInitialDraft = true;
    CPlayer* agent = Add(nullptr, nullptr, CPlayer::PosCentre, 6.0);
    m_pDraft->m_lstClass = {agent};

    // The same agent is tried twice, first without money and then with it, so the budget is the
    // one thing that differs.
    m_pClub->m_iBudget = 0;
    m_pClub->KiMakeDraftPick(m_pDraft->m_iId);
    EXPECT_EQ(agent->GetFranchiseTeamId(), -1) << "no money, no pick";

    m_pClub->m_iBudget = 50000000;
    m_pClub->KiMakeDraftPick(m_pDraft->m_iId);
    EXPECT_EQ(agent->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_EQ(agent->GetTeamId(), m_pClub->m_iId);
    ASSERT_NE(agent->GetContract(), nullptr);
    EXPECT_EQ(agent->GetContract()->GetFirstYearSalary() % 100, 0) << "a rounded salary";
    // Unlike an amateur pick, this is a signing, and it is expected among the recorded roster
    // moves.
    EXPECT_EQ(Moves(QStringLiteral("Drafted")), QList<int>{agent->m_iId});
    EXPECT_TRUE(m_pDraft->m_lstClass.isEmpty());
}

// A new league's free-agent draft takes the best player who fills a need, but
// the last places under the contract maximum go to the goalies still lacking.
struct GoalieRoomCase
{
    const char* name;
    // 0 stands for no limit.
    uint16_t contractMaximum;
    bool goalieTaken;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failures then show the case name instead of raw bytes.
void PrintTo(const GoalieRoomCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamDraftPickGoalieRoom : public CTeamDraftPick, public ::testing::WithParamInterface<GoalieRoomCase>
{
};

TEST_P(CTeamDraftPickGoalieRoom, AFreeAgentFileKeepsTheLastContractsForTheGoaliesStillLacking)
{
    m_pDraft->m_bInitialDraft = true;
    // The club below holds four contracts and lacks one goalie. A maximum of 5 leaves one place,
    // which must go to him; 8 leaves four, so the better forward comes first.
    m_pRules->m_iContractMaximum = GetParam().contractMaximum;
    // One goalie of the two the league asks for, and forwards short too.
    Add(m_pClub, m_pClub, CPlayer::PosGoalie, 5.0);
    for (int i = 0; i < 3; ++i)
        Add(m_pClub, m_pClub, CPlayer::PosLeftWing, 5.0);
    CPlayer* forward = Add(nullptr, nullptr, CPlayer::PosCentre, 7.0);
    CPlayer* goalie = Add(nullptr, nullptr, CPlayer::PosGoalie, 5.0);
    m_pDraft->m_lstClass = {forward, goalie};

    m_pClub->KiMakeDraftPick(m_pDraft->m_iId);
    // With the next line this demands that exactly one of the two is signed.
    EXPECT_EQ(goalie->GetFranchiseTeamId() == m_pClub->m_iId, GetParam().goalieTaken);
    EXPECT_EQ(forward->GetFranchiseTeamId() == m_pClub->m_iId, !GetParam().goalieTaken);
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CTeamDraftPickGoalieRoom,
                         ::testing::Values(GoalieRoomCase{"RoomForMoreThanTheGoalieLacking", 8, false},
                                           GoalieRoomCase{"TheLastPlace", 5, true},
                                           GoalieRoomCase{"NoLimit", 0, false}),
                         [](const ::testing::TestParamInfo<GoalieRoomCase>& info)
                         { return info.param.name; });

TEST_F(CTeamDraftPick, AMissingDraftIsLogged)
{
    // Has to exist before the call, since it collects what is logged during its lifetime.
    LogCapture log;
    m_pClub->KiMakeDraftPick(77);
    const QStringList lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l)
                            { return l.contains(QStringLiteral("KiMakeDraftPick - Draft -> NULL")); }));
}

// The class is drawn up at the turn of the season; a man who signed with a
// club of the league since, or whose rights a club took, is no longer there to
// be chosen, whichever way the pick is made. A club of another league does
// not close him.
TEST_F(CTeamDraftPick, AManWhoSignedWithTheLeagueSinceTheClassWasDrawnIsNotDrafted)
{
    // Ties the draft to the league, whose clubs and rights decide who is closed.
    m_pLeague->m_iDraftOneId = m_pDraft->m_iId;
    m_pDraft->SetDate(CPerson::Today()); // the draft's day
    CLeague* abroad = m_World.AddLeague();
    CTeam* foreignClub = m_World.AddTeam(abroad);
    enum class Since { Nothing, SignedWithTheRival, RightsToTheRival, SignedAbroad };
    enum class Way { Computer, OwnChoice, DraftList };
    const struct
    {
        const char* name;
        Since since;
        bool open;
    } cases[] = {
        {"still free", Since::Nothing, true},
        {"signed by the rival", Since::SignedWithTheRival, false},
        {"rights to the rival", Since::RightsToTheRival, false},
        {"signed by a club of another league", Since::SignedAbroad, true},
    };
    // Four histories by three ways of picking make twelve runs on the same draft, so the class and
    // the clock are reset each time.
    for (const auto& c : cases)
        for (Way way : {Way::Computer, Way::OwnChoice, Way::DraftList})
        {
            m_pDraft->m_lstClass.clear();
            m_pDraft->m_usRound = 0;
            m_pDraft->m_usPick = 0; // the club is on the clock
            CPlayer* best = Prospect(CPlayer::PosCentre, 8.0);
            // Sharing the position keeps the need factor equal, so strength alone separates the
            // two.
            CPlayer* next = Prospect(CPlayer::PosCentre, 6.0); // the same need
            best->m_dAbility = 6.0; // the better man however a club looks at him
            // One entry for each of the two leagues, with -1 for no holder.
            best->m_vLeagueRights = QVector<int>(2, -1);
            if (c.since == Since::SignedWithTheRival)
                best->SetFranchiseTeamId(m_pRival->m_iId);
            else if (c.since == Since::RightsToTheRival)
                best->SetRightsHolder(m_pLeague->m_iId, m_pRival->m_iId);
            else if (c.since == Since::SignedAbroad)
                best->SetFranchiseTeamId(foreignClub->m_iId);
            // Read after the history is applied: a refused pick must leave the rights exactly as
            // they stood, be it with nobody or with the rival.
            const int rightsBefore = best->GetRightsHolder(m_pLeague->m_iId);
            bool picked = false;
            if (way == Way::Computer)
            {
                m_pClub->KiMakeDraftPick(m_pDraft->m_iId);
                // The success of a computer pick is read from the rights, where the other two ways
                // return a bool.
                picked = best->GetRightsHolder(m_pLeague->m_iId) == m_pClub->m_iId;
            }
            else if (way == Way::OwnChoice)
                picked = m_pClub->MakeOwnDraftPick(m_pDraft, best, m_pLeague);
            else
            {
                m_pClub->m_lDraftList = {best};
                picked = m_pClub->DraftFromList(m_pDraft);
            }
            // A scoped enum does not convert to a number by itself, so the messages need this
            // cast.
            const int way_ = static_cast<int>(way);
            EXPECT_EQ(best->GetRightsHolder(m_pLeague->m_iId), c.open ? m_pClub->m_iId : rightsBefore)
                << c.name << ", way " << way_;
            EXPECT_EQ(picked, c.open) << c.name << ", way " << way_;
            // Holds for both outcomes: a chosen man leaves the class, and so does one found to be
            // closed.
            EXPECT_EQ(m_pDraft->m_lstClass.contains(best), false) << c.name << ", way " << way_;
            if (way == Way::Computer)
            {
                // Checked for the computer's way, as the other two name one man and offer no
                // substitute here.
                EXPECT_EQ(next->GetRightsHolder(m_pLeague->m_iId), c.open ? -1 : m_pClub->m_iId)
                    << c.name << ": the next best is taken instead";
            }
        }
}

TEST_F(CTeamDraftPick, TheDraftListTakesTheFirstPlayerStillInThePool)
{
    // Made with Add, so he is on the club's list but not in the draft class.
    CPlayer* gone = Add(nullptr, nullptr, CPlayer::PosCentre, 5.0);
    CPlayer* wanted = Prospect(CPlayer::PosCentre, 6.0);
    CPlayer* other = Prospect(CPlayer::PosLeftWing, 7.0);
    m_pClub->m_lDraftList = {gone, other};
    // Places count from one: 2 puts him behind the first man. He was not listed before, so the
    // move also inserts him.
    m_pClub->MoveInDraftList(wanted, 2);
    EXPECT_EQ(m_pClub->m_lDraftList, (QList<CPlayer*>{gone, wanted, other}));
    // The list's order beats quality: the first man is skipped as unavailable, and the next is
    // taken although the third has more potential.
    EXPECT_TRUE(m_pClub->DraftFromList(m_pDraft));
    EXPECT_EQ(wanted->GetRightsHolder(m_pLeague->m_iId), m_pClub->m_iId);
    EXPECT_TRUE(m_pClub->IsOnDraftList(gone)) << "a player no longer in the pool stays listed";
    EXPECT_FALSE(m_pClub->IsOnDraftList(wanted));
}
} // namespace
