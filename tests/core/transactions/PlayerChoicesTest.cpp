/*
 * Puts single choices about one player, the club's other forward, to PlayerChoices and checks the
 * refusal text, the result and the state left behind. A row of the table prepares the world, names
 * a kind and a value, and ends with its own check on the man or his club. The fixture builds a
 * fresh club for each test, so a row states only what differs from it. Check is asked first, then
 * Execute runs on the same choice even after a refusal, to show that it refuses by itself.
 */
#include "core/transactions/PlayerChoices.h"
#include "tests/core/team/RosterTestSupport.h"
#include "tests/support/GameDate.h"

#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace player_choices_test
{
using Kind = PlayerChoices::Kind;

// The club with two goalies, six defencemen and twelve forwards, all of its
// nation 0; the rules dress eighteen and at most one foreigner (of nation 1). The first
// forward wears number 7 and is the captain.
class PlayerChoicesWorld : public RosterWorld
{
public:
    void SetUp() override
    {
        // The base SetUp runs first, since the steps below work on the club, the rules and the
        // player list it provides.
        RosterWorld::SetUp();
        UseRegionForeigners(1);
        Fill(2, 6, 12);
        // With everybody of nation 0 the only foreigners are those a row marks with nation 1, so
        // the limit of one is reached exactly when a row means it.
        for (CPlayer* p : g_Players)
            p->m_iNationId = 0;
        m_pRules->m_iPlayersDressed = 18;
        Forward()->SetJerseyNumber(7);
        m_pClub->m_iCaptain = Forward()->m_iId;
    }
    // Fill puts the goalies at 0 and 1 and the defencemen at 2 to 7, so the first forward is at 2
    // + 6 = 8. Changing the numbers given to Fill means changing this index and the next.
    CPlayer* Forward() const { return g_Players.at(8); }
    CPlayer* Other() const { return g_Players.at(9); }
    // The first `count` players of the club but the other forward dressed.
    void DressAll(int count)
    {
        // Skipping the other forward at index 9 moves the end on by one: a count of 17 dresses 0
        // to 8 and 10 to 17. Of twenty men nineteen can be dressed this way, so the count must not
        // be higher; the loop has no other end.
        for (int i = 0, dressed = 0; dressed < count; ++i)
            if (g_Players.at(i) != Other())
            {
                g_Players.at(i)->m_bDressed = true;
                ++dressed;
            }
    }

    GameDate m_Date{QDate(2014, 10, 15)};
};

using F = PlayerChoicesWorld;

// The refusal is what Check answers, while made is what Execute returns. They are separate because
// some choices have no refusal text and still aren't made, such as jersey number 0.
struct Case
{
    const char* name;
    // May be null when the fixture's world is already right for the row.
    std::function<void(F&)> before;
    Kind kind;
    int value;
    const char* refusal;
    bool made;
    std::function<void(F&)> check;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Case;
// failures then show the row's name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerChoicesCases : public PlayerChoicesWorld, public ::testing::WithParamInterface<Case>
{
};

// The choice as a page makes it on the club's other forward: the refusal,
// then the choice, reported to the world's listeners when it is made.
TEST_P(PlayerChoicesCases, CheckThenExecute)
{
    const Case& c = GetParam();
    if (c.before)
        c.before(*this);
    const PlayerChoices::Choice choice{c.kind, Other(), m_pClub, c.value};
    EXPECT_EQ(PlayerChoices::Check(choice), QLatin1String(c.refusal));
    // The spy starts after the row's preparation, so it counts only what Execute reports.
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_EQ(PlayerChoices::Execute(choice), c.made);
    EXPECT_EQ(Other()->m_bTeamFileChanged, c.made) << "a choice made goes into the team file";
    // An ASSERT, because the first signal is read below and must exist.
    ASSERT_EQ(changed.size(), c.made ? 1 : 0);
    if (c.made)
    {
        EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Player);
    }
    // Runs for refused choices too, where it shows that the old value is still there.
    c.check(*this);
}

// The values lie on the edges: training focus 12 is taken and 13 is not, number 7 clashes with the
// first forward, and role 7 is past the end of the roles.
const Case kCases[] = {
    {"ANewRoleBooksTheHappinessChange", nullptr, Kind::TeamRole, CPlayer::RoleKeyPlayer, "", true,
     [](F& f)
     {
         EXPECT_EQ(f.Other()->m_iTeamRole, CPlayer::RoleKeyPlayer);
         EXPECT_GT(f.Other()->m_iHappiness, 0) << "a raised role pleases him";
     }},
    {"ARoleBeyondTheListIsRefused", [](F& f) { f.Other()->m_iTeamRole = CPlayer::RoleBackupPlayer; },
     Kind::TeamRole, 7, "", false, [](F& f) { EXPECT_EQ(f.Other()->m_iTeamRole, CPlayer::RoleBackupPlayer); }},
    {"APosition", nullptr, Kind::Position, CPlayer::PosGoalie, "", true,
     [](F& f) { EXPECT_EQ(f.Other()->m_iPosition, CPlayer::PosGoalie); }},
    {"AFreeNumber", nullptr, Kind::JerseyNumber, 99, "", true,
     [](F& f) { EXPECT_EQ(f.Other()->GetJerseyNumber(), 99); }},
    {"ANumberATeammateWearsIsRefused", [](F& f) { f.Other()->SetJerseyNumber(12); }, Kind::JerseyNumber, 7, "",
     false, [](F& f) { EXPECT_EQ(f.Other()->GetJerseyNumber(), 12); }},
    {"NumberNoughtIsRefused", [](F& f) { f.Other()->SetJerseyNumber(12); }, Kind::JerseyNumber, 0, "", false,
     [](F& f) { EXPECT_EQ(f.Other()->GetJerseyNumber(), 12); }},
    {"ANewPositionToTrainFor", nullptr, Kind::TrainingFocus, 12, "", true,
     [](F& f) { EXPECT_EQ(f.Other()->m_iTrainingFocus, 12); }},
    {"ATrainingFocusBeyondTheListIsRefused", nullptr, Kind::TrainingFocus, 13, "", false,
     [](F& f) { EXPECT_EQ(f.Other()->m_iTrainingFocus, -1); }},
    {"DressedWhileThereIsRoom", [](F& f) { f.DressAll(17); }, Kind::Dress, 0, "", true,
     [](F& f) { EXPECT_TRUE(f.Other()->m_bDressed); }},
    {"NotDressedWhenTheLineupIsFull", [](F& f) { f.DressAll(18); }, Kind::Dress, 0,
     "18 players are already dressed!", false, [](F& f) { EXPECT_FALSE(f.Other()->m_bDressed); }},
    {"NotDressedWithoutRules", [](F& f) { f.m_pLeague->m_iRulesId = 999; }, Kind::Dress, 0,
     "0 players are already dressed!", false, [](F& f) { EXPECT_FALSE(f.Other()->m_bDressed); }},
    {"ASecondForeignerIsNotDressed",
     [](F& f)
     {
         // Three dressed men are far from eighteen, so only the foreigner limit can refuse here.
         // The man at index 0 is among the three and uses up the one place.
         f.DressAll(3);
         g_Players.at(0)->m_iNationId = 1;
         f.Other()->m_iNationId = 1;
     },
     Kind::Dress, 0, "1 foreigners are already dressed!", false,
     [](F& f) { EXPECT_FALSE(f.Other()->m_bDressed); }},
    {"AHomeGrownManIsDressedBesideTheForeigner",
     [](F& f)
     {
         f.DressAll(3);
         g_Players.at(0)->m_iNationId = 1;
         // The one difference from the row before: the foreigner's place is taken, but a man of
         // nation 0 doesn't need it.
         f.Other()->m_iNationId = 0;
     },
     Kind::Dress, 0, "", true, [](F& f) { EXPECT_TRUE(f.Other()->m_bDressed); }},
    {"ScratchedAndOutOfTheLines",
     [](F& f)
     {
         f.Other()->m_bDressed = true;
         // He is put into a line by hand, so that scratching has a place to clear as well as the
         // dressed flag.
         f.m_pClub->m_aLines[CTeam::LinesForwards][0] = f.Other()->m_iId;
     },
     Kind::Scratch, 0, "", true,
     [](F& f)
     {
         EXPECT_FALSE(f.Other()->m_bDressed);
         EXPECT_FALSE(f.m_pClub->m_aLines[CTeam::LinesForwards].contains(f.Other()->m_iId));
     }},
    {"TheNewCaptainTakesTheLetter", nullptr, Kind::Captain, 0, "", true,
     [](F& f) { EXPECT_EQ(f.m_pClub->m_iCaptain, f.Other()->m_iId); }},
    {"AnAssistantGivesUpTheCaptaincy", [](F& f) { f.m_pClub->m_iCaptain = f.Other()->m_iId; },
     Kind::SecondAssistant, 0, "", true,
     [](F& f)
     {
         // The value -1 means that nobody wears the letter.
         EXPECT_EQ(f.m_pClub->m_iCaptain, -1) << "one letter at a time";
         EXPECT_EQ(f.m_pClub->m_iAlternateCaptain2, f.Other()->m_iId);
         EXPECT_EQ(f.m_pClub->m_iAlternateCaptain1, -1);
     }},
};

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(PlayerChoices, PlayerChoicesCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Without his club named the choice reads the club he plays for.
TEST_F(PlayerChoicesWorld, TheClubDefaultsToTheOneHePlaysFor)
{
    // He starts with 12, so that asking for 7 is a real change. The refusal can only come from the
    // club he plays for, where the first forward wears 7.
    Other()->SetJerseyNumber(12);
    EXPECT_FALSE(PlayerChoices::Execute({Kind::JerseyNumber, Other(), nullptr, 7}));
    EXPECT_TRUE(PlayerChoices::Execute({Kind::FirstAssistant, Other(), nullptr}));
    EXPECT_EQ(m_pClub->m_iAlternateCaptain1, Other()->m_iId);
}
} // namespace player_choices_test
