// Managing the human managers during a game: adding one, handing one back to
// the computer, taking over a club with its first scouting.
#include "ui/dialogs/AddRemoveGmDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ContextMenu.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// A playable league with clubs 0 and 1 (each with a scout) and a league that
// is not playable with club 2. Ann, the active manager, runs club 0.
class AddRemoveGmDialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CLeague* league = m_World.AddLeague();
        league->m_sName = QStringLiteral("National League");
        league->m_bFullyManaged = true;
        CLeague* quiet = m_World.AddLeague();
        quiet->m_sName = QStringLiteral("Quiet League");
        // The calls further down reach these clubs by number, so the order of adding matters:
        // Rivertown is club 0, Harbour is club 1 and Hidden, added next, is club 2.
        for (const char* name : {"Rivertown", "Harbour"})
            m_World.AddTeam(league)->m_sName = QString::fromLatin1(name);
        m_World.AddTeam(quiet)->m_sName = QStringLiteral("Hidden");
        for (int t = 0; t < 2; ++t)
            m_World.AddStaff(CPersonnel::RoleScout, t);
        CPersonnel* harbourManager = m_World.AddStaff(CPersonnel::RoleManagerCoach, 1);
        // Harbour starts with a computer manager in both posts, so the takeover test moves into an
        // occupied club rather than a vacant one.
        DATABASE::GetTeam(1)->m_iGeneralManagerId = DATABASE::GetTeam(1)->m_iHeadCoachId =
            harbourManager->m_iId;
        m_pAnn = m_World.AddStaff(CPersonnel::RoleManagerCoach, 0);
        m_pAnn->m_bHumanManager = true;
        DATABASE::GetTeam(0)->m_iGeneralManagerId = m_pAnn->m_iId;
        // The acting manager is state shared beyond the fixture, so the old value has to be read
        // before Ann replaces it.
        m_OldManager = ActingManagerId();
        SetActingManager(static_cast<uint16_t>(m_pAnn->m_iId));
        // One player per club, added in club order, so g_Players.at(t) plays for club t. The
        // takeover test tells the leagues apart by these indexes.
        for (int t = 0; t < 3; ++t)
        {
            CPlayer* player = m_World.AddPlayer();
            player->SetTeamId(t);
            player->SetFranchiseTeamId(t);
        }
    }
    // Runs before the fixture's members are destroyed, so the world still exists while the old
    // manager is put back. Without it a later test would start with Ann's id as the acting
    // manager.
    void TearDown() override { SetActingManager(m_OldManager); }

    // The caller owns the dialog although m_Host is its parent. As a local of the test body it
    // goes before the fixture does, and so detaches itself from m_Host before that widget deletes
    // its children.
    std::unique_ptr<AddRemoveGmDialog> Open()
    {
        return std::make_unique<AddRemoveGmDialog>(&m_Host, 600, 510, QStringLiteral("Manage Human GMs"),
                                                   QString(), QString(), QString(), QString());
    }
    // Searches depth first and returns the first entry with that exact text, or null. An entry
    // that opens a submenu is compared itself before the search goes down into it.
    static QAction* Find(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions())
        {
            if (action->text() == text)
                return action;
            if (action->menu())
                if (QAction* inner = Find(action->menu(), text))
                    return inner;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order, so the world, declared first, outlives the store,
    // the window size and the host widget.
    TestWorld m_World;
    GameDate m_Date{QDate(2014, 8, 15)};
    StoreInUse m_Store{QStringLiteral("Gms")};
    dialog_test::WindowSize m_Window{1280, 768};
    QWidget m_Host;
    CPersonnel* m_pAnn = nullptr;
    uint16_t m_OldManager = 0;
};

TEST_F(AddRemoveGmDialogFixture, AddManagerAddsJoeAverageTwice)
{
    auto dialog = Open();
    // Counted after opening, so that the difference comes from the two calls alone.
    const int before = g_Personnel.size();
    dialog->AddManagerSlot();
    dialog->AddManagerSlot();
    ASSERT_EQ(g_Personnel.size(), before + 2);
    for (int i : {before, before + 1})
    {
        const CPersonnel* added = g_Personnel.at(i);
        // A new person's id is also the index in g_Personnel, which lets the loop look both of
        // them up by position.
        EXPECT_EQ(added->m_iId, i);
        EXPECT_EQ(added->GetFullName(), QStringLiteral("Joe Average"));
        EXPECT_EQ(added->GetBirthDate(), QDate(1980, 1, 1));
        EXPECT_EQ(added->m_iTeamId, -1);
    }
    // Ann's row plus the two new ones. Row 2 is the second Joe, whose team id of -1 shows as a
    // dash.
    ASSERT_EQ(dialog->List()->topLevelItemCount(), 3);
    EXPECT_EQ(dialog->List()->topLevelItem(2)->text(1), QStringLiteral("-"));
    EXPECT_TRUE(dialog_test::Renders(*dialog));
}

TEST_F(AddRemoveGmDialogFixture, TheActiveAndTheLastManagerStayHuman)
{
    auto dialog = Open();
    dialog->OpenManagerSlot(dialog->List()->topLevelItem(0), 0);
    dialog->openContextMenu(false);
    QAction* remove = dialog->Menu()->actions().first();
    EXPECT_FALSE(remove->isEnabled());
    dialog->SetGmToAISlot();
    EXPECT_TRUE(m_pAnn->m_bHumanManager) << "the active manager";

    // With no acting manager the first reason to refuse is gone. Ann is still the one human left,
    // so the second reason has to hold by itself.
    SetActingManager(kNoManager);
    dialog->SetGmToAISlot();
    EXPECT_TRUE(m_pAnn->m_bHumanManager) << "the last human manager";

    // A second human lifts the last refusal. Adding also selects the newcomer, so Ann's row must
    // be picked again before she can be handed to the computer.
    dialog->AddManagerSlot();
    dialog->OpenManagerSlot(dialog->List()->topLevelItem(0), 0);
    dialog->SetGmToAISlot();
    EXPECT_FALSE(m_pAnn->m_bHumanManager);
    EXPECT_FALSE(DATABASE::GetTeam(0)->m_bHumanManaged);
    EXPECT_EQ(dialog->List()->topLevelItemCount(), 1);
}

TEST_F(AddRemoveGmDialogFixture, SelectTeamOffersThePlayableClubsNotTakenByAnotherHuman)
{
    auto dialog = Open();
    dialog->AddManagerSlot();
    dialog->openContextMenu(false);
    EXPECT_EQ(dialog->Menu()->actions().first()->text(), QStringLiteral("Remove Joe Average"));
    QAction* rivertown = Find(dialog->Menu(), QStringLiteral("Rivertown"));
    ASSERT_TRUE(rivertown);
    EXPECT_FALSE(rivertown->isEnabled()) << "Ann runs it";
    EXPECT_FALSE(Find(dialog->Menu(), QStringLiteral("Hidden")));

    // Calls the slot with the disabled entry, which a user could not click, so the refusal has to
    // come from ChangeTeam and not from the menu.
    dialog->ChangeTeam(rivertown);
    EXPECT_EQ(dialog->SelectedManager()->m_iTeamId, -1) << "two humans never share a club";
    EXPECT_EQ(m_pAnn->m_iTeamId, 0);
}

TEST_F(AddRemoveGmDialogFixture, TakingOverAClubScoutsItsLeague)
{
    auto dialog = Open();
    dialog->AddManagerSlot();
    dialog->openContextMenu(false);
    // Both spies must exist before ChangeTeam, since the signals are sent while that call runs.
    QSignalSpy open(dialog.get(), &AddRemoveGmDialog::OpenProgressBar);
    QSignalSpy steps(dialog.get(), &AddRemoveGmDialog::UpdateProgressBar);
    dialog->ChangeTeam(Find(dialog->Menu(), QStringLiteral("Harbour")));
    CPersonnel* joe = dialog->SelectedManager();
    EXPECT_EQ(joe->m_iTeamId, 1);
    EXPECT_TRUE(DATABASE::GetTeam(1)->m_bHumanManaged);
    ASSERT_EQ(open.count(), 1);
    // The total counts whole hundreds of players: 3 / 100 is 0 in integers. A single step is still
    // reported, for the player at index 0.
    EXPECT_EQ(open.at(0).at(0).toInt(), 0) << "three players: no full step of a hundred";
    ASSERT_EQ(steps.count(), 1) << "a report at player 0";
    EXPECT_EQ(steps.at(0).at(1).toString(), QStringLiteral("Create Scouting Reports"));
    EXPECT_TRUE(g_Players.at(0)->FindScoutReport(1));
    EXPECT_TRUE(g_Players.at(1)->FindScoutReport(1));
    EXPECT_FALSE(g_Players.at(2)->FindScoutReport(1)) << "another league";
}
} // namespace
