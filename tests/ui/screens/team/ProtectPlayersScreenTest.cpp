/*
 * Drives the page on which a club lists the players it protects in an expansion draft. The fixture
 * registers such a draft for the league and gives the first club three goalies and three skaters.
 * Most tests choose a player with SetMenuPlayer and then call a slot or build the context menu,
 * which both act on that player. Results are read from the club's protected list as well as from
 * the caption and the two tables. Draft limits and flags are set before the page is built, so it
 * opens in the state under test.
 */
#include "ui/screens/team/ProtectPlayersScreen.h"

#include "core/transactions/CDraft.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/team/RosterWorld.h"
#include "ui/tables/PlayerTable.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

namespace protect_players_screen_test
{
class ProtectPlayersScreenPage : public RosterWorld
{
protected:
    // The protection limits are left at the draft's own defaults, which the captions show as 2
    // goalies and 18 skaters. Three goalies are one more than that limit, and three skaters are
    // well below theirs.
    ProtectPlayersScreenPage()
    {
        draft = new CDraft();
        // The id is what append returns, so the draft can be found by it in the global list.
        draft->m_iId = g_Drafts.append(draft);
        draft->m_bExpansionDraft = true;
        draft->m_iExpansionLeagueId = league->m_iId;
        draft->SetDate(QDate(2014, 9, 1));
        draft->m_usPicksPerRound = 2;
        for (int i = 0; i < 3; ++i)
            goalies.push_back(AddPlayer(QStringLiteral("Goalie %1").arg(i), CPlayer::PosGoalie, clubs[0]));
        for (int i = 0; i < 3; ++i)
            skaters.push_back(AddPlayer(QStringLiteral("Skater %1").arg(i), CPlayer::PosCentre, clubs[0]));
    }
    CDraft* draft = nullptr;
    std::vector<CPlayer*> goalies;
    std::vector<CPlayer*> skaters;
};

TEST_F(ProtectPlayersScreenPage, AnEmptyListShowsTheGoalieAndSkaterScheme)
{
    ProtectPlayersScreen screen(nullptr, {league->m_iId});
    EXPECT_EQ(screen.ActiveClub(), clubs[0]->m_iId);
    EXPECT_EQ(screen.CaptionLabel()->text(),
              QStringLiteral("PROTECTED GOALIES: 0 / 2  -  PROTECTED SKATER: 0 / 18 "));
    EXPECT_EQ(screen.ProtectedList()->topLevelItemCount(), 0);
    // Three goalies and three skaters, none of them protected yet.
    EXPECT_EQ(screen.OtherList()->topLevelItemCount(), 6);
    EXPECT_EQ(screen.ClubBox()->count(), 4);
    EXPECT_TRUE(screen.AskButton()->isEnabled());
    EXPECT_FALSE(screen.grab().isNull());
}

// With limits for goalies, defence and forwards set, each group counts by itself. Taking the
// goalie limit away drops to one total, although the other two limits are still set.
TEST_F(ProtectPlayersScreenPage, TheSchemeFollowsTheFirstSetOfLimits)
{
    draft->m_usProtectDefence = 3;
    draft->m_usProtectForwards = 7;
    EXPECT_EQ(ProtectedLists::SchemeOf(*draft), ProtectPlayersScreen::Scheme::GoaliesDefenceForwards);
    draft->m_usProtectGoalies = 0;
    EXPECT_EQ(ProtectedLists::SchemeOf(*draft), ProtectPlayersScreen::Scheme::Total);
    ProtectPlayersScreen screen(nullptr, {league->m_iId});
    EXPECT_EQ(screen.CaptionLabel()->text(), QStringLiteral("PROTECTED PLAYER: 0 / 18"));
}

TEST_F(ProtectPlayersScreenPage, TheThirdGoalieIsRefusedWithTheLimit)
{
    ProtectPlayersScreen screen(nullptr, {league->m_iId});
    QSignalSpy refused(&screen, &ProtectPlayersScreen::openMessageDialog);
    // Each round protects one goalie; the first two fit and the third is refused.
    for (CPlayer* goalie : goalies)
    {
        screen.SetMenuPlayer(goalie->GetId());
        screen.ProtectPlayerSlot();
    }
    // The refused goalie must not have been added, and a single message must have been sent.
    EXPECT_EQ(clubs[0]->m_lProtectedList.size(), 2);
    ASSERT_EQ(refused.size(), 1);
    // Argument 1 is the message and argument 3 the button text; argument 2 stays empty.
    EXPECT_EQ(refused[0][1].toString(), QStringLiteral("Already 2 Goalie(s) protected!"));
    EXPECT_EQ(refused[0][3].toString(), QStringLiteral("Cancel"));
    EXPECT_TRUE(refused[0][2].toString().isEmpty());
    // The tables follow the list: 2 protected and 4 others are the six players of the club.
    EXPECT_EQ(screen.ProtectedList()->topLevelItemCount(), 2);
    EXPECT_EQ(screen.OtherList()->topLevelItemCount(), 4);
}

TEST_F(ProtectPlayersScreenPage, APlayerCountsByHisBestPositionAlsoAsTheCandidate)
{
    // Listed as a centre, but he is at his best in goal: he is the third goalie.
    draft->m_usProtectGoalies = 2;
    // Fills both goalie places directly, without going through the slot, so the next goalie is one
    // too many.
    clubs[0]->m_lProtectedList = {goalies[0], goalies[1]};
    CPlayer* keeper = skaters[0];
    // The raised value makes goalie his best position. Counted as a centre he would fit among the
    // 18 skaters.
    keeper->SetPositionValue(CPlayer::PosGoalie, 0, 20);
    ProtectPlayersScreen screen(nullptr, {league->m_iId});
    QSignalSpy refused(&screen, &ProtectPlayersScreen::openMessageDialog);
    screen.SetMenuPlayer(keeper->GetId());
    screen.ProtectPlayerSlot();
    EXPECT_EQ(refused.size(), 1);
    EXPECT_FALSE(clubs[0]->IsPlayerProtected(keeper));
}

TEST_F(ProtectPlayersScreenPage, ReprotectionAsksFirstAndFinalizingClearsTheFlag)
{
    draft->m_usRound = 1; // the draft has begun
    // The loss flag together with a started draft is what puts the page into reprotection.
    clubs[0]->m_bExpansionLoss = true;
    // Two goalies are protected already, so a limit of three leaves room for exactly one more.
    draft->m_usReprotectGoalies = 3;
    clubs[0]->m_lProtectedList = {goalies[0], goalies[1]};
    ProtectPlayersScreen screen(nullptr, {league->m_iId});
    EXPECT_TRUE(screen.Reprotecting());
    EXPECT_FALSE(screen.ClubBox()->isEnabled());
    EXPECT_FALSE(screen.AskButton()->isEnabled());
    EXPECT_TRUE(
        screen.CaptionLabel()->text().endsWith(QStringLiteral("Please protect one additional player!")));

    screen.SetMenuPlayer(goalies[0]->GetId());
    EXPECT_TRUE(Entries(screen.BuildContextMenu()).isEmpty()) << "no unprotecting once the draft runs";
    screen.SetMenuPlayer(goalies[2]->GetId());
    EXPECT_EQ(Entries(screen.BuildContextMenu()), QStringList{"Protect Player"});
    QSignalSpy asked(&screen, &ProtectPlayersScreen::openQuestionDialog);
    // In reprotection the slot only sends the question and changes nothing yet.
    screen.ProtectPlayerSlot();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toInt(), 10);
    EXPECT_FALSE(clubs[0]->IsPlayerProtected(goalies[2])) << "only after the answer";

    // Called directly in place of an answer to the dialog. It protects the player last set for the
    // menu, then clears the club's loss flag, which ends the reprotection.
    screen.FinalizeProtection();
    EXPECT_TRUE(clubs[0]->IsPlayerProtected(goalies[2]));
    EXPECT_FALSE(clubs[0]->m_bExpansionLoss);
    EXPECT_FALSE(screen.CaptionLabel()->text().contains(QStringLiteral("additional")));
    // With the flag gone and the draft running, even an unprotected player gets no menu.
    screen.SetMenuPlayer(skaters[0]->GetId());
    EXPECT_TRUE(Entries(screen.BuildContextMenu()).isEmpty());
}

TEST_F(ProtectPlayersScreenPage, AnotherClubGetsNoMenuWithoutTheCommissioner)
{
    ProtectPlayersScreen screen(nullptr, {league->m_iId});
    // SetActiveTeam takes a row of the club box, not a club id, hence the lookup.
    screen.SetActiveTeam(screen.ClubBox()->findData(clubs[1]->m_iId));
    EXPECT_EQ(screen.ActiveClub(), clubs[1]->m_iId);
    EXPECT_FALSE(screen.AskButton()->isEnabled());
    screen.SetMenuPlayer(skaters[0]->GetId());
    EXPECT_TRUE(Entries(screen.BuildContextMenu()).isEmpty());
    // The mode is read when the menu is built, so the same page offers the entry at once.
    manager->m_bCommissionerMode = true;
    EXPECT_EQ(Entries(screen.BuildContextMenu()), QStringList{"Protect Player"});
}

TEST_F(ProtectPlayersScreenPage, TheManagersClubOfAnotherLeagueIsNoDefault)
{
    // The farm club belongs to another league, so the page cannot start with it.
    manager->m_iTeamId = farms[0]->m_iId;
    ProtectPlayersScreen screen(nullptr, {league->m_iId});
    EXPECT_EQ(screen.ActiveClub(), clubs[0]->m_iId) << "the league's first club";
}

TEST_F(ProtectPlayersScreenPage, TheAssistantMakesTheList)
{
    // Puts the players on the club's own roster list before the assistant is asked.
    for (CPlayer* p : goalies)
        clubs[0]->m_lPlayers.append(p);
    for (CPlayer* p : skaters)
        clubs[0]->m_lPlayers.append(p);
    ProtectPlayersScreen screen(nullptr, {league->m_iId});
    screen.AskAssistant();
    // The goalie limit of 2 leaves one goalie out, while all three skaters fit.
    ASSERT_EQ(clubs[0]->m_lProtectedList.size(), 5) << "two goalies and the three skaters";
    // Here the draft has not begun, so a protected player can still be taken off the list.
    screen.SetMenuPlayer(clubs[0]->m_lProtectedList.first()->GetId());
    EXPECT_EQ(Entries(screen.BuildContextMenu()), QStringList{"Unprotect Player"});
    screen.UnprotectPlayerSlot();
    EXPECT_EQ(clubs[0]->m_lProtectedList.size(), 4);
}
} // namespace protect_players_screen_test
