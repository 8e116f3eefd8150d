/*
 * Opens PlayerInfoScreen on players in different situations and checks the action and position
 * menus it gets from PlayerFrame. A table of cases compares complete entry lists; the single tests
 * trigger entries and watch the screen's signals and the game records for the result. Players
 * called own belong to alpha, the club the manager runs. Menus can be rebuilt after an entry has
 * run, so tests fetch a menu again instead of keeping pointers to it across such a change.
 */
#include "ui/screens/player/PlayerFrame.h"

#include "support/ParameterNames.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerInfoScreen.h"
#include "ui/screens/player/PlayerScreenWorld.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <functional>

namespace player_frame_menus_test
{
using PlayerFrameMenus = PlayerScreenWorld;

// Finds a submenu by the exact text of its entry and returns null if no entry with that text has
// one. The pointer is good only until the menus are rebuilt, so callers ask again after a change.
QMenu* Submenu(const QMenu* menu, const QString& title)
{
    for (const QAction* action : menu->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

using MenuCase = PlayerMenuCase;

class PlayerFrameMenusCases : public PlayerScreenWorld, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(PlayerFrameMenusCases, OfferTheEntriesThatApplyAndOpenAboveTheButton)
{
    const MenuCase& c = GetParam();
    CPlayer* p = c.make(*this);
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    // The whole list is compared, so an extra entry or a different order fails as well as a
    // missing one.
    EXPECT_EQ(MenuEntries(screen.GetActionMenu()), c.entries);
    // Every entry but the shortlist's lowers the menu by 24.
    EXPECT_EQ(screen.GetActionMenuOffset(), -30 - 24 * (static_cast<int>(c.entries.size()) - 1));
}

// A translated entry may be longer than the button the menu opens from: the
// menu grows to hold its longest entry whole rather than cutting it.
TEST_F(PlayerFrameMenus, TheMenusHoldTheirLongestEntryWhole)
{
    PlayerInfoScreen screen(nullptr, {AddSkater(beta)->GetId()});
    for (QMenu* menu : {screen.GetActionMenu(), screen.GetPositionMenu()})
    {
        // The entry is added to the finished menu, so a width fixed when the menu was built would
        // fail here.
        menu->addAction(QStringLiteral("Ajouter à la liste de surveillance des dépisteurs"));
        // Polishing applies the style and its font first; text measured before that could have
        // another width than the text drawn.
        menu->ensurePolished();
        const int longest = menu->fontMetrics().horizontalAdvance(menu->actions().last()->text());
        EXPECT_GE(menu->sizeHint().width(), longest);
        // A maximum below the size hint would still cut the entry, however wide the menu asks to
        // be.
        EXPECT_GE(menu->maximumWidth(), menu->sizeHint().width());
        EXPECT_GE(menu->minimumWidth(), 160);
    }
}

// Makes a player of the manager's own club whose only contract has the given length. In the cases
// below a roster status of 0 is the active roster, 1 injured reserve and 3 the reserve; a length
// of 1 is the last year, in which a new contract can be offered.
CPlayer* Own(PlayerFrameMenus& w, int rosterStatus, int years)
{
    CPlayer* p = w.AddSkater(w.alpha);
    // AddSkater has already given him a contract; it must go first, or the length asked for would
    // not be the only one on record.
    p->m_vContracts.clear();
    PlayerScreenWorld::AddContract(p, w.alpha, years);
    p->m_iRosterStatus = rosterStatus;
    return p;
}

// The brackets hold "sub" for an entry with a submenu and otherwise the entry's number. The offer
// of a contract has -1 under both of its texts, so the number alone does not tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerFrameMenusCases,
    ::testing::Values(MenuCase{"TryoutAtAnotherClubGetsScoutsAndShortlistOnly",
                               [](PlayerFrameMenus& w)
                               {
                                   CPlayer* p = w.AddSkater(w.beta);
                                   // The tryout is enough to take away both the contract offer and
                                   // the trade offer; scouting and the shortlist remain.
                                   PlayerScreenWorld::AddContract(p, w.beta, 1, CContract::KindTryout);
                                   return p;
                               },
                               {"Assign Scout [sub]", "Add To Shortlist [-4]"}},
                      MenuCase{"OwnActivePlayerInHisLastYearWithoutAffiliates",
                               [](PlayerFrameMenus& w) { return Own(w, 0, 1); },
                               {"Change Team Role [sub]", "Offer New Contract [-1]", "Move To Reserve [-8]",
                                "Add To Shortlist [-4]"}},
                      MenuCase{"OwnReservePlayerWithoutAffiliates",
                               [](PlayerFrameMenus& w) { return Own(w, 3, 3); },
                               {"Change Team Role [sub]", "To Active Roster [-10]", "Add To Shortlist [-4]"}},
                      MenuCase{"OwnInjuredReservePlayerHasNoRosterMove",
                               [](PlayerFrameMenus& w) { return Own(w, 1, 3); },
                               {"Change Team Role [sub]", "Add To Shortlist [-4]"}},
                      MenuCase{"OwnPlayerWithAMinorOptionGoesToEitherAffiliate",
                               [](PlayerFrameMenus& w)
                               {
                                   // With affiliates the same kind of active player gets -6 and
                                   // -7, where the case without affiliates has the move to
                                   // reserve, -8.
                                   w.GiveAlphaAffiliates(true);
                                   return Own(w, 0, 3);
                               },
                               {"Change Team Role [sub]", "To FO1 (FL) [-6]", "To FO2 (FL) [-7]",
                                "Add To Shortlist [-4]"}},
                      MenuCase{"PlayerOnTheFirstAffiliateComesBackOrGoesToTheSecond",
                               [](PlayerFrameMenus& w)
                               {
                                   w.GiveAlphaAffiliates(true);
                                   CPlayer* p = Own(w, 0, 3);
                                   // Only the current team changes; the contract stays with alpha,
                                   // so he still counts as the manager's own. He can be called
                                   // back with -9 or sent to the other affiliate with -7, but the
                                   // affiliate he is at is not offered, nor is a team role.
                                   p->m_iTeamId = w.farmOne->GetId();
                                   return p;
                               },
                               {"To ALP (ML) [-9]", "To FO2 (FL) [-7]", "Add To Shortlist [-4]"}},
                      MenuCase{"JuniorInHisLastYearOnAnAffiliateGetsANewContract",
                               [](PlayerFrameMenus& w)
                               {
                                   w.GiveAlphaAffiliates(false);
                                   CPlayer* p = w.AddSkater(w.alpha);
                                   p->m_vContracts.clear();
                                   PlayerScreenWorld::AddContract(p, w.alpha, 1, CContract::KindJunior);
                                   // Being on the affiliate makes the difference: the next case
                                   // has the same junior contract at the club itself and gets no
                                   // offer.
                                   p->m_iTeamId = w.farmOne->GetId();
                                   return p;
                               },
                               {"Offer New Contract [-1]", "To ALP (ML) [-9]", "Add To Shortlist [-4]"}},
                      MenuCase{"JuniorInHisLastYearAtTheClubGetsNoNewContract",
                               [](PlayerFrameMenus& w)
                               {
                                   CPlayer* p = w.AddSkater(w.alpha);
                                   p->m_vContracts.clear();
                                   PlayerScreenWorld::AddContract(p, w.alpha, 1, CContract::KindJunior);
                                   // Injured reserve keeps roster moves out of the list, as in the
                                   // case above, so the missing contract entry stands out.
                                   p->m_iRosterStatus = 1;
                                   return p;
                               },
                               {"Change Team Role [sub]", "Add To Shortlist [-4]"}},
                      MenuCase{"AnotherClubsPlayerInTheLeagueCanBeTradedFor",
                               [](PlayerFrameMenus& w)
                               {
                                   w.majorRules->m_bTrading = true;
                                   return w.AddSkater(w.beta);
                               },
                               {"Assign Scout [sub]", "Make Trade Offer [-2]", "Add To Shortlist [-4]"}},
                      MenuCase{"WithSeveralManagersNoTradeIsOffered",
                               [](PlayerFrameMenus& w)
                               {
                                   w.majorRules->m_bTrading = true;
                                   // Trading is switched on here as in the case before, so the
                                   // change from a trade offer to a contract offer comes from the
                                   // several managers.
                                   w.m_Date.World().m_bSeveralHumanManagers = true;
                                   return w.AddSkater(w.beta);
                               },
                               {"Assign Scout [sub]", "Offer Contract [-1]", "Add To Shortlist [-4]"}},
                      MenuCase{"APlayerOnTheShortlistCanBeTakenOff",
                               [](PlayerFrameMenus& w)
                               {
                                   CPlayer* p = w.AddSkater(w.gamma);
                                   // The shortlist holds player ids. Once he is on it, entry -5
                                   // takes the place of -4; the two are not offered together.
                                   w.manager->AddToShortlist(p->GetId());
                                   return p;
                               },
                               {"Assign Scout [sub]", "Make Trade Offer [-2]", "Remove From Shortl. [-5]"}}),
    PrintedParamName());

TEST_F(PlayerFrameMenus, AFreeAgentGetsAnOfferOnlyWhenTheClubMaySignHim)
{
    CPlayer* p = AddSkater(nullptr);
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    const QStringList entries = MenuEntries(screen.GetActionMenu());
    // first() needs a list that is not empty, so the size is asserted before it is used.
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries.first(), QStringLiteral("Assign Scout [sub]"));
    // The club's own rule is the yardstick: the entry must be there when signing is possible and
    // absent when it is not.
    EXPECT_EQ(entries.contains(QStringLiteral("Offer Contract [-1]")), alpha->is_signing_possible(p, true));
}

TEST_F(PlayerFrameMenus, YoungRolesEndAtTwentyThree)
{
    // Two birth dates one year apart lie on either side of the limit. The younger player is
    // offered roles 4 and 5 and the older one is not; the other roles are the same for both.
    for (const auto& [born, roles] : {std::pair{QDate(1992, 5, 1), QList<int>{0, 1, 3, 4, 5, 6}},
                                      std::pair{QDate(1991, 5, 1), QList<int>{0, 1, 3, 6}}})
    {
        CPlayer* p = Own(*this, 0, 3);
        p->m_dBirthDate = born;
        PlayerInfoScreen screen(nullptr, {p->GetId()});
        const QMenu* menu = Submenu(screen.GetActionMenu(), QStringLiteral("Change Team Role"));
        ASSERT_NE(menu, nullptr);
        QList<int> offered;
        // The entry's data is the role number, which makes the check independent of the texts.
        for (const QAction* action : menu->actions())
            offered.append(action->data().toInt());
        EXPECT_EQ(offered, roles) << p->GetAge();
    }
}

TEST_F(PlayerFrameMenus, OnlyACoachSetsPositions)
{
    CPlayer* goalie = AddSkater(alpha, "Goalie", CPlayer::PosGoalie);
    for (const int role : {0, 1, 2})
    {
        manager->m_iRole = role;
        PlayerInfoScreen screen(nullptr, {goalie->GetId()});
        QPushButton* button = nullptr;
        // More than one button has the object name action_menu, so the right one is picked by its
        // text.
        for (QPushButton* b : screen.findChildren<QPushButton*>(QStringLiteral("action_menu")))
            if (b->text() == QStringLiteral("SET POSITION TO..."))
                button = b;
        ASSERT_NE(button, nullptr);
        // Of the three roles only role 1 closes the button. Its menu is not looked at in that
        // case.
        EXPECT_EQ(button->isEnabled(), role != 1) << role;
        if (role == 1)
            continue;
        QStringList texts;
        for (const QAction* action : screen.GetPositionMenu()->actions())
            texts.append(action->text());
        // The player is a goalie, and his own position is missing from the list; the five skater
        // positions remain.
        EXPECT_EQ(texts, QStringList({"to Left Defense", "to Right Defense", "to Left Wing", "to Center",
                                      "to Right Wing"}));
    }
}

TEST_F(PlayerFrameMenus, AManagerWithoutAClubGetsNoMenus)
{
    CPlayer* p = AddSkater(beta);
    // The club is taken away before the screen opens. Beta's player would otherwise give this
    // manager a menu with entries.
    manager->SetTeamId(-1);
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    for (QPushButton* button : screen.findChildren<QPushButton*>(QStringLiteral("action_menu")))
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(PlayerFrameMenus, IdleScoutsByNameWithoutDuplicatesAndNoActionCodeRuns)
{
    // Four scouts are made, but just two may appear: Busy already has a job and the last one works
    // for beta.
    CPlayer* p = AddSkater(beta);
    CPersonnel* zed = world.AddStaff(4, alpha->GetId());
    world.SetName(zed, QStringLiteral("Zed"), QStringLiteral("Scout"));
    CPersonnel* adam = world.AddStaff(4, alpha->GetId());
    world.SetName(adam, QStringLiteral("adam"), QStringLiteral("Scout"));
    CPersonnel* busy = world.AddStaff(4, alpha->GetId());
    world.SetName(busy, QStringLiteral("Busy"), QStringLiteral("Scout"));
    busy->m_iScoutJobActive = 1;
    CPersonnel* other = world.AddStaff(4, beta->GetId());
    world.SetName(other, QStringLiteral("Beta"), QStringLiteral("Scout"));
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    QMenu* scouts = Submenu(screen.GetActionMenu(), QStringLiteral("Assign Scout"));
    ASSERT_NE(scouts, nullptr);
    // Upper case sorts before lower case.
    ASSERT_EQ(scouts->actions().size(), 2);
    EXPECT_EQ(scouts->actions()[0]->text(), QStringLiteral("Zed Scout"));
    EXPECT_EQ(scouts->actions()[1]->text(), QStringLiteral("adam Scout"));
    EXPECT_TRUE(scouts->actions()[0]->icon().isNull());

    // QMenu also emits triggered on the parent menu when a submenu entry runs. The spies make sure
    // that a scout entry's data is not taken there for one of the action numbers.
    QSignalSpy roster(&screen, &::PlayerFrame::openRosterLimitDialog);
    QSignalSpy offer(&screen, &::PlayerFrame::openContractOfferScreen);
    QSignalSpy trade(&screen, &::PlayerFrame::openTradeOfferScreen);
    QAction* zedEntry = scouts->actions()[0];
    zedEntry->trigger();
    // The second run must not list the player twice. It uses the same action, so the entry has to
    // outlive its first run.
    zedEntry->trigger();
    EXPECT_NE(zed->m_iScoutJobActive, 0);
    EXPECT_EQ(zed->m_lScoutTargets, QList<CPlayer*>({p}));
    EXPECT_EQ(roster.size() + offer.size() + trade.size(), 0);
    EXPECT_FALSE(manager->IsOnShortlist(p->GetId()));
}

TEST_F(PlayerFrameMenus, AHeavilyScoutedPlayerGetsNoScout)
{
    CPlayer* p = AddSkater(beta);
    // A report of level 4 is what counts as heavily scouted here.
    AddReport(p, alpha, 4);
    CPersonnel* scout = world.AddStaff(4, alpha->GetId());
    world.SetName(scout, QStringLiteral("Sid"), QStringLiteral("Scout"));
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    QSignalSpy message(&screen, &::PlayerFrame::openMessageDialog);
    // The scout is still offered; the refusal comes when the entry runs, as a message and without
    // giving the scout a target.
    Submenu(screen.GetActionMenu(), QStringLiteral("Assign Scout"))->actions()[0]->trigger();
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message[0][1].toString(), QStringLiteral("This player has already been heavily scouted."));
    EXPECT_TRUE(scout->m_lScoutTargets.isEmpty());
}

TEST_F(PlayerFrameMenus, ARoleEntryChangesTheRoleAndRunsNoActionCode)
{
    CPlayer* p = Own(*this, 0, 3);
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    QSignalSpy roster(&screen, &::PlayerFrame::openRosterLimitDialog);
    QMenu* roles = Submenu(screen.GetActionMenu(), QStringLiteral("Change Team Role"));
    ASSERT_NE(roles, nullptr);
    // Running the entry changes the role at once, and the refresh that follows makes the old
    // submenu pointer useless.
    roles->actions()[0]->trigger();
    EXPECT_EQ(p->m_iTeamRole, CPlayer::RoleKeyPlayer);
    EXPECT_EQ(roster.size(), 0);
    // The refresh rebuilt the menus: key player is no longer offered.
    roles = Submenu(screen.GetActionMenu(), QStringLiteral("Change Team Role"));
    EXPECT_EQ(roles->actions()[0]->data().toInt(), CPlayer::RoleCorePlayer);
}

TEST_F(PlayerFrameMenus, EntriesRunTheirMovesAndTheShortlistTurnsOver)
{
    CPlayer* p = Own(*this, 0, 3);
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    QSignalSpy roster(&screen, &::PlayerFrame::openRosterLimitDialog);
    // Runs the entry with the given number and tells whether it was there. The menu is fetched on
    // every call because an earlier entry may have rebuilt it.
    auto trigger = [&](int code)
    {
        for (QAction* action : screen.GetActionMenu()->actions())
            if (!action->menu() && action->data().toInt() == code)
            {
                // Returning straight after the trigger matters: the entry may rebuild the menu,
                // and the remaining actions of this loop could then be gone.
                action->trigger();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(trigger(::PlayerFrame::ActionToReserve));
    // The move is expected to raise this signal exactly once.
    ASSERT_EQ(roster.size(), 1);
    EXPECT_EQ(roster[0][0].toInt(), 13);
    EXPECT_EQ(roster[0][1].toInt(), -1);
    ASSERT_TRUE(trigger(::PlayerFrame::ActionAddToShortlist));
    EXPECT_TRUE(manager->IsOnShortlist(p->GetId()));
    // This entry exists only because the one before it ran: adding him to the shortlist swapped it
    // in.
    ASSERT_TRUE(trigger(::PlayerFrame::ActionRemoveFromShortlist));
    EXPECT_FALSE(manager->IsOnShortlist(p->GetId()));
}

TEST_F(PlayerFrameMenus, NamesInEntriesKeepTheirAmpersands)
{
    // Qt reads a single & in an action's text as the mark of a shortcut letter and hides it; a
    // doubled one is drawn as one &.
    alpha->m_sAbbreviation = QStringLiteral("A&B");
    GiveAlphaAffiliates(false);
    CPlayer* p = Own(*this, 0, 3);
    // On an affiliate he has no team role entry, so the way back to the club is the first entry of
    // the menu.
    p->m_iTeamId = farmOne->GetId();
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(screen.GetActionMenu()->actions()[0]->text(), QStringLiteral("To A&&B (ML)"));
}
} // namespace player_frame_menus_test
