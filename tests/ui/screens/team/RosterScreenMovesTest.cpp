/*
 * Checks the context menu of a roster screen and the moves its entries start, by putting one
 * player into a given state and reading back what the screen offers or emits. Two tables carry
 * most cases: one compares the whole menu, the other triggers one entry and compares the code and
 * team id sent with openRosterLimitDialog. The manager, the club in view and the rules are set
 * before a screen is built, and SetMenuPlayer comes before BuildContextMenu or a slot, since these
 * act on that player. The other tests call slots directly, read submenus, or change rules while
 * the screen lives.
 */
#include "ui/screens/team/RosterScreen.h"

#include "core/transactions/CTradeOffer.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/team/RosterWorld.h"
#include "ui/widgets/ContextMenu.h"

#include <QPushButton>
#include <QSignalSpy>
#include <functional>

namespace roster_screen_moves_test
{
class RosterScreenMovesWorld : public RosterWorld
{
public:
    // He has played long enough in the league that sending him down needs waivers.
    void MakeWaiverEligible(CPlayer* p)
    {
        // The rules and the contract's sign date are set together because IsWaiverEligible has the
        // last word on both.
        rules->m_bWaivers = true;
        rules->m_iWaiverCounter = 3;
        rules->m_bWaiverYears = true;
        rules->m_vWaiverYears = {18, 1, 1};
        rules->m_iWaiverYearsCount = 1;
        p->GetContract()->SetSignDate(QDate(2010, 9, 1));
        // A failed ASSERT leaves only this helper, not the test that called it: the test is marked
        // as failed but runs on with a player who is not eligible.
        ASSERT_TRUE(p->IsWaiverEligible());
    }
};

// One row of the menu table: who looks, at which list, at whose player, and the complete menu that
// must result.
struct MenuCase
{
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    int list;  // -100: Farm E's roster
    int role;  // of the manager
    int club;  // the club shown and the player's (index into clubs; 4 Farm E)
    int years; // of his standard contract
    int kind;
    // Runs after the player is added and before the screen is built; nullptr leaves world and
    // player as they are.
    std::function<void(RosterScreenMovesWorld&, CPlayer&)> setUp;
    // Compared as a whole and in order, so a missing, extra or misplaced entry fails the case.
    QStringList expected;
};
// GoogleTest finds this through the namespace of MenuCase; moved elsewhere, a failing case would
// be printed as raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class RosterScreenMovesMenu : public RosterScreenMovesWorld, public ::testing::WithParamInterface<MenuCase>
{
};

// The unbroken run of entries in the middle of a skater's menu. Rows whose player lacks one of
// them, such as the goalie or the captain, have to write the run out.
const QStringList kCommon = {"Change Team Role",    "Change Position", "Change Jersey Number",
                             "Set Training",        "Appoint Captain", "Appoint Assistant 1",
                             "Appoint Assistant 2", "Dress Player"};

// Builds the world in the order the screen depends on: role, player, special state, club in view,
// then the screen itself.
TEST_P(RosterScreenMovesMenu, OffersTheEntriesOfTheListAndThePlayer)
{
    const MenuCase& c = GetParam();
    manager->m_iRole = c.role;
    // Index 4 stands for the first farm club and is never used on clubs. Every player starts as a
    // centre; a row that needs something else changes him in setUp.
    CTeam* club = c.club == 4 ? farms[0] : clubs[c.club];
    CPlayer* p = AddPlayer(QStringLiteral("Moved"), CPlayer::PosCentre, club, c.years, c.kind);
    if (c.setUp)
        c.setUp(*this, *p);
    // A farm club's roster is looked at from its parent: with club 4 the player belongs to
    // farms[0], but clubs[0] is the club in view.
    ViewClub(c.club == 4 ? clubs[0]->m_iId : club->m_iId);
    // The list argument is either one of the fixed negative codes or a farm club's id. The id
    // exists only once the world is built, so the table writes -100 and it is replaced here.
    RosterScreen screen(nullptr, ClubInView(), c.list == -100 ? farms[0]->m_iId : c.list);
    screen.SetMenuPlayer(p->GetId());
    EXPECT_EQ(Entries(screen.BuildContextMenu()), c.expected);
}

// Rows are best read in pairs that differ in little. HeadCoach changes only the role of
// ActiveRoster and loses all the moves. OrganisationLastYear offers a new contract, while a junior
// contract of the same single year does not. ClubWithoutFarmClubs and AnotherClubsPlayer both use
// clubs[1]; making the manager its manager turns Trade Offer into the moves of his own club, with
// the reserve list in place of the farm clubs.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosterScreenMovesMenu,
    ::testing::Values(
        MenuCase{"ActiveRoster", -1, CPersonnel::RoleManagerCoach, 0, 3, CContract::KindStandard, nullptr,
                 QStringList{"Assign Scout", "To Injury List", "To Farm E (FL)", "To Farm F (FL)",
                             "Place On Trade List", "Buyout Rights"} +
                     kCommon + QStringList{"Add To Shortlist"}},
        MenuCase{"ActiveRosterGoalie", -1, CPersonnel::RoleGeneralManager, 0, 3, CContract::KindStandard,
                 [](RosterScreenMovesWorld&, CPlayer& p)
                 {
                     // He was added as a centre, so the position and both position values change
                     // together; otherwise they would contradict each other. As a goalie he loses
                     // the three Appoint entries and keeps the rest of the common run.
                     p.m_iPosition = CPlayer::PosGoalie;
                     p.SetPositionValue(CPlayer::PosCentre, 0, 0);
                     p.SetPositionValue(CPlayer::PosGoalie, 0, 10);
                 },
                 QStringList{"Assign Scout", "To Injury List", "To Farm E (FL)", "To Farm F (FL)",
                             "Place On Trade List", "Buyout Rights", "Change Team Role", "Change Position",
                             "Change Jersey Number", "Set Training", "Dress Player", "Add To Shortlist"}},
        MenuCase{"HeadCoach", -1, CPersonnel::RoleHeadCoach, 0, 3, CContract::KindStandard, nullptr,
                 QStringList{"Assign Scout"} + kCommon + QStringList{"Add To Shortlist"}},
        MenuCase{"Tryout", -1, CPersonnel::RoleManagerCoach, 0, 1, CContract::KindTryout, nullptr,
                 QStringList{"Assign Scout", "To Injury List", "To Farm E (FL)", "To Farm F (FL)"} + kCommon +
                     QStringList{"Add To Shortlist"}},
        MenuCase{"CaptainAlready", -1, CPersonnel::RoleManagerCoach, 0, 3, CContract::KindStandard,
                 [](RosterScreenMovesWorld& w, CPlayer& p)
                 {
                     // Being captain removes only Appoint Captain; both assistant entries stay,
                     // since the honour can still be changed.
                     w.clubs[0]->m_iCaptain = p.GetId();
                     // Being dressed swaps Dress Player for Scratch Player, so the two never stand
                     // in one menu here.
                     p.m_bDressed = true;
                 },
                 QStringList{"Assign Scout", "To Injury List", "To Farm E (FL)", "To Farm F (FL)",
                             "Place On Trade List", "Buyout Rights", "Change Team Role", "Change Position",
                             "Change Jersey Number", "Set Training", "Appoint Assistant 1",
                             "Appoint Assistant 2", "Scratch Player", "Add To Shortlist"}},
        MenuCase{"ClubWithoutFarmClubs", -1, CPersonnel::RoleManagerCoach, 1, 3, CContract::KindStandard,
                 [](RosterScreenMovesWorld& w, CPlayer&) { w.manager->m_iTeamId = w.clubs[1]->m_iId; },
                 QStringList{"Assign Scout", "To Injury List", "To Reserve List", "Place On Trade List",
                             "Buyout Rights"} +
                     kCommon + QStringList{"Add To Shortlist"}},
        MenuCase{"OrganisationLastYear", -2, CPersonnel::RoleManagerCoach, 0, 1, CContract::KindStandard,
                 nullptr,
                 QStringList{"Assign Scout", "Offer New Contract", "Buyout Rights", "Place On Trade Block",
                             "Add To Shortlist"}},
        MenuCase{"OrganisationJunior", -2, CPersonnel::RoleManagerCoach, 0, 1, CContract::KindJunior, nullptr,
                 QStringList{"Assign Scout", "Buyout Rights", "Place On Trade Block", "Add To Shortlist"}},
        MenuCase{"OrganisationOnTheBlock", -2, CPersonnel::RoleManagerCoach, 0, 3, CContract::KindStandard,
                 [](RosterScreenMovesWorld& w, CPlayer& p) { w.league->m_lTradingBlock.append(&p); },
                 QStringList{"Assign Scout", "Buyout Rights", "Remove From Trade Block", "Add To Shortlist"}},
        MenuCase{"InjuryList", -3, CPersonnel::RoleManagerCoach, 0, 3, CContract::KindStandard,
                 [](RosterScreenMovesWorld&, CPlayer& p) { p.m_iRosterStatus = 1; },
                 QStringList{"Assign Scout", "To Active Roster", "Buyout Rights", "Add To Shortlist"}},
        MenuCase{"ReserveList", -9, CPersonnel::RoleManagerCoach, 0, 3, CContract::KindStandard,
                 [](RosterScreenMovesWorld&, CPlayer& p) { p.m_iRosterStatus = 3; },
                 QStringList{"Assign Scout", "To Active Roster", "Buyout Rights", "Add To Shortlist"}},
        MenuCase{"Designated", -6, CPersonnel::RoleManagerCoach, 0, 3, CContract::KindStandard,
                 [](RosterScreenMovesWorld&, CPlayer& p) { p.SetTeamId(-1); },
                 QStringList{"Assign Scout", "To Club A (ML)", "To Farm E (FL)", "To Farm F (FL)",
                             "Buyout Rights", "Add To Shortlist"}},
        MenuCase{"FarmClubsOwnPlayer", -100, CPersonnel::RoleManagerCoach, 4, 3, CContract::KindStandard,
                 [](RosterScreenMovesWorld& w, CPlayer& p) { p.SetFranchiseTeamId(w.clubs[0]->m_iId); },
                 QStringList{"Assign Scout", "To Club A (ML)", "To Farm F (FL)", "Place On Trade Block",
                             "Buyout Rights", "Add To Shortlist"}},
        MenuCase{"AnotherClubsPlayer", -1, CPersonnel::RoleManagerCoach, 1, 3, CContract::KindStandard,
                 nullptr, QStringList{"Assign Scout", "Trade Offer", "Add To Shortlist"}},
        MenuCase{"AnotherClubsPlayerForTheCoach", -1, CPersonnel::RoleHeadCoach, 1, 3,
                 CContract::KindStandard, nullptr, QStringList{"Assign Scout", "Add To Shortlist"}},
        MenuCase{"OnTheShortList", -11, CPersonnel::RoleManagerCoach, 0, 3, CContract::KindStandard,
                 [](RosterScreenMovesWorld& w, CPlayer& p) { w.manager->AddToShortlist(p.GetId()); },
                 QStringList{"Assign Scout", "Remove From Shortlist"}}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// One row of the move table: the entry to trigger and the two arguments the signal must carry.
struct AskCase
{
    const char* name;
    // Passed to the screen as it stands; the -100 of the menu table is not translated here.
    int list;
    // The entry's text as the menu writes it, the farm club's name and league included.
    const char* entry;
    std::function<void(RosterScreenMovesWorld&, CPlayer&)> setUp;
    // The signal's first argument. One entry can lead to several codes: To Farm E (FL) gives 4, 5
    // or 19 depending on the rules and the player.
    int code;
    int team; // -1 none, 0..3 clubs, 4 and 5 the farm clubs
};
void PrintTo(const AskCase& c, std::ostream* os)
{
    *os << c.name;
}

class RosterScreenMovesAsk : public RosterScreenMovesWorld, public ::testing::WithParamInterface<AskCase>
{
};

// Triggers the entry as a click would, so both the menu's wiring and the move behind it are
// covered.
TEST_P(RosterScreenMovesAsk, SendsTheQuestionOfTheMove)
{
    const AskCase& c = GetParam();
    // He always starts on clubs[0]; rows about designated players or lapsed rights detach him from
    // it in setUp.
    CPlayer* p = AddPlayer(QStringLiteral("Moved"), CPlayer::PosCentre, clubs[0]);
    if (c.setUp)
        c.setUp(*this, *p);
    RosterScreen screen(nullptr, ClubInView(), c.list);
    screen.SetMenuPlayer(p->GetId());
    QAction* entry = Entry(screen.BuildContextMenu(), QLatin1String(c.entry));
    // The menu is built a second time only if this fails, because streamed text is evaluated only
    // then. On success the entry still belongs to the first menu.
    ASSERT_NE(entry, nullptr) << Entries(screen.BuildContextMenu()).join(", ").toStdString();
    // Attached after the menu is built, so only what the trigger emits is counted.
    QSignalSpy asked(&screen, &RosterScreen::openRosterLimitDialog);
    entry->trigger();
    // Must stop the test on failure, because the next checks index the first emission.
    ASSERT_EQ(asked.size(), 1);
    // Turns the table's team into an id: -1 stays -1, 0 to 3 pick a club, 4 becomes farms[0] and 5
    // becomes farms[1].
    const int team = c.team < 0 ? -1 : c.team < 4 ? clubs[c.team]->m_iId : farms[c.team - 4]->m_iId;
    EXPECT_EQ(asked[0][0].toInt(), c.code);
    EXPECT_EQ(asked[0][1].toInt(), team);
    // Codes 10, 14 and 16 (the dressed limit, the buyout and the lapsed rights) are let through
    // with or without the mark; for the others it is required.
    EXPECT_TRUE(p->m_bTeamFileChanged || c.code == 10 || c.code == 14 || c.code == 16)
        << "the move marks him";
}

// Pairs of rows pin down what decides the code. To Injury List gives 12 for a healthy player and 2
// once his injury id is 0, so 0 already counts as an injury. The moves to a farm club carry that
// club's id whatever the code, while moves onto a list carry -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosterScreenMovesAsk,
    ::testing::Values(AskCase{"NotInjured", -1, "To Injury List", nullptr, 12, -1},
                      AskCase{"Injured", -1, "To Injury List",
                              [](RosterScreenMovesWorld&, CPlayer& p) { p.m_iInjuryId = 0; }, 2, -1},
                      AskCase{"ToTheFirstFarmClub", -1, "To Farm E (FL)", nullptr, 4, 4},
                      AskCase{"ToTheSecondFarmClub", -1, "To Farm F (FL)", nullptr, 4, 5},
                      AskCase{"NoMinorOption", -1, "To Farm E (FL)",
                              [](RosterScreenMovesWorld& w, CPlayer&)
                              {
                                  // With the rules untouched the same entry gives 4, as in
                                  // ToTheFirstFarmClub. These two settings turn it into 19, and
                                  // the farm club still goes along as the team.
                                  w.rules->m_bMinorOption = true;
                                  w.rules->m_iMinorOptionMaxAge = 30;
                              },
                              19, 4},
                      AskCase{"NoMovementClause", -1, "To Farm F (FL)",
                              [](RosterScreenMovesWorld&, CPlayer& p)
                              { p.GetContract()->m_bNoMovementClause = true; },
                              23, 5},
                      AskCase{"DownNeedsWaivers", -1, "To Farm E (FL)",
                              [](RosterScreenMovesWorld& w, CPlayer& p) { w.MakeWaiverEligible(&p); }, 5, 4},
                      AskCase{"OntoTheBlock", -1, "Place On Trade List", nullptr, 8, -1},
                      AskCase{"Buyout", -1, "Buyout Rights", nullptr, 14, -1},
                      AskCase{"BackFromTheInjuryList", -3, "To Active Roster",
                              [](RosterScreenMovesWorld&, CPlayer& p) { p.m_iRosterStatus = 1; }, 0, -1},
                      AskCase{"StillInjured", -3, "To Active Roster",
                              [](RosterScreenMovesWorld&, CPlayer& p)
                              {
                                  // Status 1 puts him on the injury list, as in
                                  // BackFromTheInjuryList. The days left are the only difference
                                  // between the two rows and turn code 0 into 3.
                                  p.m_iRosterStatus = 1;
                                  p.m_iIrlDaysLeft = 4;
                              },
                              3, -1},
                      AskCase{"FromDesignated", -6, "To Club A (ML)",
                              [](RosterScreenMovesWorld&, CPlayer& p) { p.SetTeamId(-1); }, 4, 0},
                      AskCase{"FromDesignatedToTheFarm", -6, "To Farm F (FL)",
                              [](RosterScreenMovesWorld&, CPlayer& p) { p.SetTeamId(-1); }, 4, 5},
                      AskCase{"DressedLimit", -1, "Dress Player",
                              [](RosterScreenMovesWorld& w, CPlayer&) { w.rules->m_iPlayersDressed = 0; }, 10,
                              -1},
                      AskCase{"LapseRights", -11, "Lapse Player Rights",
                              [](RosterScreenMovesWorld&, CPlayer& p) { p.SetFranchiseTeamId(-1); }, 16, 0}),
    [](const ::testing::TestParamInfo<AskCase>& info) { return std::string(info.param.name); });

// Calls the move directly instead of through the menu. The code is 5, as when a move to a farm
// club needs waivers, but the destination is a list of his own club, so that club's id has to be
// sent instead of the -1 other list moves use.
TEST_F(RosterScreenMovesWorld, AWaivedPlayerOnHisWayToTheReserveListIsBoundForTheClub)
{
    // clubs[1] has no farm clubs and therefore uses a reserve list; the manager must run it and
    // have it in view before the screen is built.
    manager->m_iTeamId = clubs[1]->m_iId;
    ViewClub(clubs[1]->m_iId);
    CPlayer* p = AddPlayer(QStringLiteral("Waived"), CPlayer::PosCentre, clubs[1]);
    MakeWaiverEligible(p);
    RosterScreen screen(nullptr, ClubInView());
    screen.SetMenuPlayer(p->GetId());
    QSignalSpy asked(&screen, &RosterScreen::openRosterLimitDialog);
    screen.MoveToReserveList();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toInt(), 5);
    EXPECT_EQ(asked[0][1].toInt(), clubs[1]->m_iId) << "not bound for no club";
}

// The steps build on each other in one world: each slot finds what the one before it left, so
// their order cannot be changed freely.
TEST_F(RosterScreenMovesWorld, TheDirectChangesTakeEffectAtOnce)
{
    CPlayer* p = AddPlayer(QStringLiteral("Changed"), CPlayer::PosCentre, clubs[0]);
    RosterScreen screen(nullptr, ClubInView());
    screen.SetMenuPlayer(p->GetId());
    screen.AppointCaptainSlot();
    EXPECT_EQ(clubs[0]->m_iCaptain, p->GetId());
    // Naming him assistant has to take the captaincy away again, which leaves the club without a
    // captain (-1).
    screen.AppointAssistantOneSlot();
    EXPECT_EQ(clubs[0]->m_iCaptain, -1) << "one honour at a time";
    EXPECT_EQ(clubs[0]->m_iAlternateCaptain1, p->GetId());
    screen.DressPlayerSlot();
    EXPECT_FALSE(p->m_bDressed) << "no dressed players allowed by default rules";
    // Raised while the screen lives: the slot reads the limit when it is called, so the same call
    // that was refused now works.
    rules->m_iPlayersDressed = 20;
    screen.DressPlayerSlot();
    EXPECT_TRUE(p->m_bDressed);
    screen.UndressPlayerSlot();
    EXPECT_FALSE(p->m_bDressed);
    // Checked once at the end, so it shows that he was marked, not which of the changes did it.
    EXPECT_TRUE(p->m_bTeamFileChanged);
}

// Two numbers are taken, his own 7 and a teammate's 12, and neither may be offered.
TEST_F(RosterScreenMovesWorld, TheJerseyMenuLeavesOutTheNumbersWorn)
{
    CPlayer* p = AddPlayer(QStringLiteral("Numbered"), CPlayer::PosCentre, clubs[0]);
    p->SetJerseyNumber(7);
    AddPlayer(QStringLiteral("Twelve"), CPlayer::PosCentre, clubs[0])->SetJerseyNumber(12);
    RosterScreen screen(nullptr, ClubInView());
    screen.SetMenuPlayer(p->GetId());
    const QAction* jersey = Entry(screen.BuildContextMenu(), QStringLiteral("Change Jersey Number"));
    ASSERT_NE(jersey, nullptr);
    const QStringList numbers = Entries(jersey->menu());
    // The numbers 1 to 99 less the two worn make 97. They are written with two digits, hence #01
    // and #07.
    EXPECT_EQ(numbers.size(), 97);
    EXPECT_EQ(numbers.first(), QStringLiteral("#01"));
    EXPECT_FALSE(numbers.contains(QStringLiteral("#07")));
    EXPECT_FALSE(numbers.contains(QStringLiteral("#12")));
    EXPECT_TRUE(numbers.contains(QStringLiteral("#10")));
    EXPECT_EQ(numbers.last(), QStringLiteral("#99"));
}

// Reads the data of the actions rather than their texts, as that is the value an action carries.
TEST_F(RosterScreenMovesWorld, TheTrainingMenuOfASkaterLacksOnlyHisOwnPosition)
{
    CPlayer* p = AddPlayer(QStringLiteral("Trained"), CPlayer::PosLeftWing, clubs[0]);
    RosterScreen screen(nullptr, ClubInView());
    screen.SetMenuPlayer(p->GetId());
    const QAction* training = Entry(screen.BuildContextMenu(), QStringLiteral("Set Training"));
    ASSERT_NE(training, nullptr);
    QList<int> focus;
    for (const QAction* action : training->menu()->actions())
        focus << action->data().toInt();
    // The codes run from 0 to 12 with a single gap at 10, the entry of the left wing he already
    // plays.
    EXPECT_EQ(focus, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}));
}

// BuildContextMenu returns nullptr when there is nothing to offer, so whoever opens the menu has
// to expect that.
TEST_F(RosterScreenMovesWorld, WithoutAClubOrCommissionerNoMenuOpens)
{
    CPlayer* p = AddPlayer(QStringLiteral("Seen"), CPlayer::PosCentre, clubs[1]);
    manager->m_iTeamId = -1;
    ViewClub(clubs[1]->m_iId);
    RosterScreen screen(nullptr, ClubInView());
    screen.SetMenuPlayer(p->GetId());
    EXPECT_EQ(screen.BuildContextMenu(), nullptr);
    // The mode is switched on without rebuilding the screen; the next menu already follows it and
    // holds a single entry.
    manager->m_bCommissionerMode = true;
    EXPECT_EQ(Entries(screen.BuildContextMenu()), QStringList{"Change Jersey Number"});
}

// A player without a club can still be traded for if some club holds his rights in this league;
// that club becomes the partner.
TEST_F(RosterScreenMovesWorld, ATradeOfferForRightsIsTakenUpAgain)
{
    CPlayer* p = AddPlayer(QStringLiteral("Rights"), CPlayer::PosCentre, nullptr);
    // The vector is indexed by league id, so its size of 2 covers ids 0 and 1. The value -1 means
    // that no club holds the rights.
    p->m_vLeagueRights = QVector<int>(2, -1);
    p->m_vLeagueRights[league->m_iId] = clubs[2]->m_iId;
    RosterScreen screen(nullptr, ClubInView());
    screen.SetMenuPlayer(p->GetId());
    QSignalSpy opened(&screen, &RosterScreen::openTradeOfferScreen);
    // The first call creates the offer and the second must find it again: two signals, but one
    // offer id.
    screen.openTradeOfferSlot();
    screen.openTradeOfferSlot();
    ASSERT_EQ(opened.size(), 2);
    const int first = opened.at(0).at(0).value<TradeOfferRef>().id;
    EXPECT_EQ(opened.at(1).at(0).value<TradeOfferRef>().id, first);
    EXPECT_EQ(DATABASE::GetTradeOffer(first)->m_iKeyPlayerId, p->GetId());

    p->m_vLeagueRights[league->m_iId] = -1;
    CPlayer* nobodys = AddPlayer(QStringLiteral("Nobodys"), CPlayer::PosCentre, nullptr);
    screen.SetMenuPlayer(nobodys->GetId());
    // Without a holder of rights there is no partner, so no signal follows and the count stays at
    // 2.
    screen.openTradeOfferSlot();
    EXPECT_EQ(opened.size(), 2) << "nobody to trade with";
}

// The player is at another club, while the scout works for clubs[0].
TEST_F(RosterScreenMovesWorld, AnIdleScoutIsSentAfterThePlayer)
{
    CPlayer* p = AddPlayer(QStringLiteral("Scouted"), CPlayer::PosCentre, clubs[1]);
    CPersonnel* scout = world.AddStaff(CPersonnel::RoleScout, clubs[0]->m_iId);
    RosterScreen screen(nullptr, ClubInView());
    screen.SetMenuPlayer(p->GetId());
    const QAction* scouts = Entry(screen.BuildContextMenu(), QStringLiteral("Assign Scout"));
    ASSERT_NE(scouts, nullptr);
    // One scout makes one action in the submenu. The check must stop the test, because the first
    // action is triggered below.
    ASSERT_EQ(scouts->menu()->actions().size(), 1);
    QSignalSpy messages(&screen, &RosterScreen::openMessageDialog);
    scouts->menu()->actions().first()->trigger();
    EXPECT_EQ(messages.size(), 0);
    // value(0) gives a null pointer when no target was stored, so a failure is reported instead of
    // reading past the end.
    EXPECT_EQ(scout->m_lScoutTargets.value(0), p);
}
} // namespace roster_screen_moves_test

namespace roster_screen_moves_test
{
// A commissioner acts for the club he looks at only in a game made with the
// commissioner option; otherwise another club's roster offers him what it
// offers any manager.
TEST_F(RosterScreenMovesWorld, ACommissionerActsForAnotherClubOnlyWithTheGamesOption)
{
    CPlayer* p = AddPlayer(QStringLiteral("Elsewhere"), CPlayer::PosCentre, clubs[1]);
    manager->m_bCommissionerMode = true;
    ViewClub(clubs[1]->m_iId);
    RosterScreen screen(nullptr, ClubInView());
    screen.SetMenuPlayer(p->GetId());
    // Commissioner mode alone adds only Change Jersey Number to what AnotherClubsPlayer lists for
    // any manager.
    EXPECT_EQ(Entries(screen.BuildContextMenu()),
              (QStringList{"Assign Scout", "Trade Offer", "Change Jersey Number", "Add To Shortlist"}));
    EXPECT_FALSE(screen.SetupButton()->isEnabled());

    // The option belongs to the world, not the screen. The set-up button is checked again only
    // after updateScreen has run.
    m_Date.World().m_bCommissionerOption = true;
    screen.updateScreen();
    // The same entries a manager of clubs[1] gets in ClubWithoutFarmClubs, though this manager was
    // never moved there.
    const QStringList ownClubs = QStringList{"Assign Scout", "To Injury List", "To Reserve List",
                                             "Place On Trade List", "Buyout Rights"} +
                                 kCommon + QStringList{"Add To Shortlist"};
    EXPECT_EQ(Entries(screen.BuildContextMenu()), ownClubs);
    EXPECT_TRUE(screen.SetupButton()->isEnabled());
}

// A player claimed from waivers may be offered to the other claiming clubs
// unless his league's rules withhold it.
TEST_F(RosterScreenMovesWorld, TheLeaguesRulesMayWithholdMakingAClaimedPlayerTradeEligible)
{
    CPlayer* p = AddPlayer(QStringLiteral("Claimed"), CPlayer::PosCentre, clubs[0]);
    // The flag says that he was claimed, and the list names the other club that claimed him too,
    // to which he could be offered.
    p->m_bWaiverClaimed = true;
    p->m_lWaiverClaims = {clubs[2]->m_iId};
    RosterScreen screen(nullptr, ClubInView());
    screen.SetMenuPlayer(p->GetId());
    EXPECT_NE(Entry(screen.BuildContextMenu(), QStringLiteral("Make player trade eligible")), nullptr);
    // No updateScreen is needed, because the menu is built anew on each call and reads the rule
    // then.
    rules->m_bSetting84 = true;
    EXPECT_EQ(Entry(screen.BuildContextMenu(), QStringLiteral("Make player trade eligible")), nullptr);
}
} // namespace roster_screen_moves_test
