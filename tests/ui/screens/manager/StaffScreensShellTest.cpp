#include "ui/screens/ShellState.h"
#include "ui/screens/manager/ManagerOptionsScreen.h"
#include "ui/screens/manager/PersonalEditScreen.h"
#include "ui/screens/manager/StaffInfoScreen.h"

#include "app/UpperArea.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/screens/league/LeagueScreenWorld.h"

#include <QLineEdit>
#include <QPushButton>

namespace staff_screens_shell_test
{
// The shell opens the staff profile, its editor and the manager's options by
// their slots; the tabs lead from one to the other and the history brings
// each back for the same staff member.
class StaffScreensShell : public ScreenShell<LeagueScreenWorld>
{
protected:
    void SetUp() override
    {
        // Another suite of this program may stand in screens of its own.
        SetRow<StaffInfoScreen>();
        SetRow<PersonalEditScreen>();
        SetRow<ManagerOptionsScreen>();
        BackToStart(true);
        staff = world.AddStaff(CPersonnel::RoleHeadCoach, clubs[2]->m_iId);
        world.SetName(staff, QStringLiteral("Linked"), QStringLiteral("Coach"));
        manager->m_bCommissionerMode = true;
    }
    void TearDown() override { BackToStart(false); }

    CPersonnel* staff = nullptr;
};

TEST_F(StaffScreensShell, TheTabsLeadFromTheProfileToTheEditorAndBack)
{
    s_pScreens->openStaffInfoScreen(staff->m_iId);
    Settle();
    ASSERT_NE(Shown<StaffInfoScreen>(), nullptr);
    Shown<StaffInfoScreen>()->EditTab()->click();
    Settle();
    ASSERT_NE(Shown<PersonalEditScreen>(), nullptr);
    EXPECT_EQ(Shown<PersonalEditScreen>()->findChild<QLineEdit*>(QStringLiteral("_FirstName"))->text(),
              QStringLiteral("Linked"));
    auto* profile = Shown<PersonalEditScreen>()->findChild<QPushButton*>(QStringLiteral("tab_first"));
    ASSERT_NE(profile, nullptr);
    profile->click();
    Settle();
    ASSERT_NE(Shown<StaffInfoScreen>(), nullptr);

    // Another staff member's page opened since; the editor comes back for its own.
    s_pScreens->openStaffInfoScreen(manager->m_iId);
    Settle();
    Step(true);
    Step(true);
    ASSERT_NE(Shown<PersonalEditScreen>(), nullptr);
    EXPECT_EQ(Shown<PersonalEditScreen>()->findChild<QLineEdit*>(QStringLiteral("_FirstName"))->text(),
              QStringLiteral("Linked"));
}

// A staff page keeps the staff member it was opened for: a link to another
// builds his page anew, and the way back shows the first one, with the top
// bar naming the one shown.
TEST_F(StaffScreensShell, BackToAStaffPageShowsItsOwnStaffMember)
{
    s_pScreens->openStaffInfoScreen(staff->m_iId);
    Settle();
    s_pScreens->openLabelLink(QStringLiteral("personal#%1").arg(manager->m_iId));
    Settle();
    ASSERT_NE(Shown<StaffInfoScreen>(), nullptr);
    EXPECT_EQ(Shown<StaffInfoScreen>()->ShownRecord(), manager->m_iId);
    EXPECT_EQ(s_pScreens->GetUpperArea()->GetInfo().personal, manager->m_iId);

    Step(true);
    ASSERT_NE(Shown<StaffInfoScreen>(), nullptr);
    EXPECT_EQ(Shown<StaffInfoScreen>()->ShownRecord(), staff->m_iId);
    EXPECT_EQ(Shown<StaffInfoScreen>()->findChild<QLabel*>(QStringLiteral("_Team"))->text(),
              clubs[2]->GetFullName(-1));
    EXPECT_EQ(s_pScreens->GetUpperArea()->GetInfo().personal, staff->m_iId);
}

TEST_F(StaffScreensShell, TheManagerTabRowOpensTheOptions)
{
    s_pScreens->openHomeScreen(false);
    Settle();
    s_pScreens->openManagerOptionsScreen(false);
    Settle();
    ASSERT_NE(Shown<ManagerOptionsScreen>(), nullptr);
    auto* home = Shown<ManagerOptionsScreen>()->findChild<QPushButton*>(QStringLiteral("tab_first"));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->text(), QStringLiteral("MANAGER HOME"));
    Step(true);
    EXPECT_EQ(Shown<ManagerOptionsScreen>(), nullptr);
    Step(false);
    EXPECT_NE(Shown<ManagerOptionsScreen>(), nullptr);
}
} // namespace staff_screens_shell_test
