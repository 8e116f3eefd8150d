// Choosing the active human manager: the password is typed exactly, and from
// the home screen there is no way out but a choice.
#include "ui/dialogs/SelectGmDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "support/WindowView.h"
#include "ui/tables/Table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Two human managers: Ann at club 0 with the password "Slapshot", Bob without
// a club and without a password; a computer-run staff member between them.
class SelectGmDialogFixture : public ::testing::Test
{
protected:
    // Each manager is reached in the tests by row: Ann, added first, is row 0 and Bob is row 1.
    // The names, the club and the password set here are what the tests compare with.
    void SetUp() override
    {
        m_pClub = m_World.AddTeam(m_World.AddLeague());
        m_pClub->m_sName = QStringLiteral("Rivertown");
        m_pAnn = m_World.AddStaff(CPersonnel::RoleManagerCoach, 0);
        m_World.SetName(m_pAnn, QStringLiteral("Ann"), QStringLiteral("Hart"));
        m_pAnn->m_bHumanManager = true;
        m_pAnn->m_bUsePassword = true;
        m_pAnn->SetPassword(QStringLiteral("Slapshot"));
        // If the list let this scout in, it would have three rows and Bob would no longer be row
        // 1.
        m_World.AddStaff(CPersonnel::RoleScout, 0);
        m_pBob = m_World.AddStaff(CPersonnel::RoleManagerCoach, -1);
        m_World.SetName(m_pBob, QStringLiteral("Bob"), QStringLiteral("Lane"));
        m_pBob->m_bHumanManager = true;
        // The acting manager is global, so its id is read before it is cleared and TearDown puts
        // it back. Starting from kNoManager means that a manager found after OK was set by the
        // dialog.
        m_OldManager = ActingManagerId();
        SetActingManager(kNoManager);
    }
    void TearDown() override { SetActingManager(m_OldManager); }

    // With start true the dialog gets no cancel caption, as from the home screen. The returned
    // pointer owns the dialog although m_Host is its parent: a test's local dies before the
    // fixture's members, so the host no longer has it as a child when it is destroyed.
    std::unique_ptr<SelectGmDialog> Open(bool start)
    {
        return std::make_unique<SelectGmDialog>(&m_Host, 600, 510, QStringLiteral("Select General Manager"),
                                                QString(), QStringLiteral("OK"),
                                                start ? QString() : QStringLiteral("CANCEL"), QString());
    }
    // Calls the slot directly instead of clicking. The row must exist, because topLevelItem gives
    // null outside the list.
    static void Choose(SelectGmDialog& dialog, int row)
    {
        dialog.OpenManagerSlot(dialog.List()->topLevelItem(row), 0);
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2014, 8, 15)};
    dialog_test::WindowSize m_Window{1280, 768};
    QWidget m_Host;
    CTeam* m_pClub = nullptr;
    CPersonnel* m_pAnn = nullptr;
    CPersonnel* m_pBob = nullptr;
    uint16_t m_OldManager = 0;
};

TEST_F(SelectGmDialogFixture, ListsTheHumanManagers)
{
    auto dialog = Open(false);
    // An assert, because the next lines dereference rows 0 and 1.
    ASSERT_EQ(dialog->List()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog->List()->topLevelItem(0)->text(0), QStringLiteral("Ann Hart"));
    EXPECT_EQ(dialog->List()->topLevelItem(0)->text(1), QStringLiteral("Rivertown"));
    // Bob's club id is -1, so his club column shows a dash.
    EXPECT_EQ(dialog->List()->topLevelItem(1)->text(1), QStringLiteral("-"));
    EXPECT_TRUE(dialog->CancelButton());
    EXPECT_FALSE(dialog->OkButton()->isEnabled());
    EXPECT_TRUE(dialog_test::Renders(*dialog));
}

TEST_F(SelectGmDialogFixture, ThePasswordMustMatchExactly)
{
    auto dialog = Open(false);
    // Bob goes first so that OK is already enabled when Ann is chosen; her choice then has to
    // disable it again until her password is typed.
    Choose(*dialog, 1);
    EXPECT_TRUE(dialog->OkButton()->isEnabled()) << "Bob has no password";
    EXPECT_FALSE(dialog->PasswordField()->isEnabled());
    EXPECT_EQ(dialog->PasswordLabel()->text(), QStringLiteral("Bob Lane Password"));

    Choose(*dialog, 0);
    EXPECT_TRUE(dialog->PasswordField()->isEnabled());
    EXPECT_FALSE(dialog->OkButton()->isEnabled());
    dialog->PasswordField()->setText(QStringLiteral("slapshot"));
    EXPECT_FALSE(dialog->OkButton()->isEnabled()) << "another letter case";
    dialog->PasswordField()->setText(QStringLiteral("Slapshot"));
    EXPECT_TRUE(dialog->OkButton()->isEnabled());

    // A spy records only what is emitted after it is made, so all three come before the slot runs.
    QSignalSpy closed(dialog.get(), &BaseDialog::closeDialog);
    QSignalSpy info(dialog.get(), &SelectGmDialog::UpdateUpperAreaInfo);
    QSignalSpy inView(dialog.get(), &SelectGmDialog::showClub);
    dialog->okReactionSlot();
    EXPECT_EQ(ActingManagerId(), m_pAnn->m_iId);
    ASSERT_EQ(inView.count(), 1);
    // The signal carries a ClubRef inside a QVariant; 0 is the club Ann was added to.
    EXPECT_EQ(inView.at(0).at(0).value<ClubRef>().club, 0);
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info.at(0).at(4).toInt(), m_pAnn->m_iId);
}

// A password typed in full that is not his says so in red, and OK stays
// disabled; typing again clears the line, and the right password opens.
TEST_F(SelectGmDialogFixture, AWrongPasswordIsSaidSo)
{
    // One text typed for Ann, and whether leaving the field with it must show the refusal line.
    struct Case
    {
        const char* typed;
        bool refused;
    };
    const Case cases[] = {{"Slapshit", true}, {"slapshot", true}, {"", false}, {"Slapshot", false}};
    auto dialog = Open(false);
    Choose(*dialog, 0);
    for (const Case& c : cases)
    {
        dialog->PasswordField()->setText(QString::fromLatin1(c.typed));
        // The two refused texts come first, so from the second round on this also proves that new
        // text hides a line that was showing.
        EXPECT_TRUE(dialog->PasswordRefusal()->isHidden()) << c.typed << ": not while typing";
        // setText does not emit editingFinished, which comes from Return or from losing focus, so
        // it is emitted by hand.
        emit dialog->PasswordField()->editingFinished();
        // The two values must be opposites: hidden when not refused. isHidden reads the label's
        // own state, so it works though the dialog is never shown.
        EXPECT_NE(dialog->PasswordRefusal()->isHidden(), c.refused) << c.typed;
        EXPECT_EQ(dialog->PasswordRefusal()->text().contains(QStringLiteral("Ann Hart")), c.refused) << c.typed;
        // *c.typed is the first character and zero for empty text, so OK is expected only for text
        // that is neither empty nor refused: true for Slapshot, false for Slapshit.
        EXPECT_EQ(dialog->OkButton()->isEnabled(), !c.refused && *c.typed) << c.typed;
    }
    // Leaves a refusal showing on purpose, so that changing to Bob has something to clear.
    dialog->PasswordField()->setText(QStringLiteral("Slaps"));
    emit dialog->PasswordField()->editingFinished();
    ASSERT_FALSE(dialog->PasswordRefusal()->isHidden());
    Choose(*dialog, 1);
    EXPECT_TRUE(dialog->PasswordRefusal()->isHidden()) << "Bob has no password";
    EXPECT_TRUE(dialog_test::Renders(*dialog));
}

// Bob becomes the acting manager, but with club id -1 there is no club to show, so showClub stays
// silent.
TEST_F(SelectGmDialogFixture, AManagerWithoutAClubLeavesTheSelectionAlone)
{
    auto dialog = Open(false);
    Choose(*dialog, 1);
    QSignalSpy inView(dialog.get(), &SelectGmDialog::showClub);
    dialog->okReactionSlot();
    EXPECT_EQ(ActingManagerId(), m_pBob->m_iId);
    EXPECT_EQ(inView.count(), 0);
}

TEST_F(SelectGmDialogFixture, FromTheHomeScreenThereIsNoCancel)
{
    auto dialog = Open(true);
    EXPECT_EQ(dialog->CancelButton(), nullptr);
    // The slot is called without a chosen row, which a disabled button would prevent, so the slot
    // itself has to ignore it.
    dialog->okReactionSlot();
    EXPECT_EQ(ActingManagerId(), kNoManager) << "no manager chosen, nothing happens";
}

TEST_F(SelectGmDialogFixture, AGameWithoutHumanManagersListsNone)
{
    // The flags are cleared before Open because the list is already filled when the dialog is
    // returned.
    m_pAnn->m_bHumanManager = false;
    m_pBob->m_bHumanManager = false;
    auto dialog = Open(true);
    EXPECT_EQ(dialog->List()->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog->OkButton()->isEnabled());
}
} // namespace
