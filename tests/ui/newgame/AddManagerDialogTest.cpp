// The manager set-up of a new game: the form's defaults, what a save stores,
// the birthday lists, the team choice and the removal of a manager.
#include "ui/newgame/AddManagerDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/NewGameFinish.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/game/GameMenuDialog.h"
#include "ui/tables/Table.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <gtest/gtest.h>

namespace
{
// 175 nations (174 is "Nation 174"), a playable league "NHL" with two clubs
// and a league that is not playable with one, and one staff member.
class AddManagerDialogFixture : public ::testing::Test
{
protected:
    // The order of creation gives the ids the tests count on: Rivertown is team 0, Harbour & Bay
    // team 1, and the staff member takes personnel id 0, so that the first manager made by the
    // dialog gets id 1.
    void SetUp() override
    {
        // Nation 174, the dialog's default, exists only because the loop runs to 175. Numbers are
        // padded to three digits: 7 gives "Nation 007".
        for (int i = 0; i < 175; ++i)
            m_World.AddNation(i)->m_sName = QStringLiteral("Nation %1").arg(i, 3, 10, QLatin1Char('0'));
        m_pLeague = m_World.AddLeague();
        m_pLeague->m_sAbbreviation = QStringLiteral("NHL");
        m_pLeague->m_sName = QStringLiteral("National League");
        m_pLeague->m_bFullyManaged = true;
        m_pLeague->m_dLeagueValue = 0.8; // prestige 55
        CLeague* quiet = m_World.AddLeague();
        quiet->m_sName = QStringLiteral("Quiet League");
        for (const char* name : {"Rivertown", "Harbour & Bay"})
            m_World.AddTeam(m_pLeague)->m_sName = QString::fromLatin1(name);
        m_World.AddTeam(quiet)->m_sName = QStringLiteral("Hidden");
        m_World.AddPersonnel();
    }

    // The dialog has m_Host as its Qt parent but belongs to the returned pointer. A test's local
    // pointer dies before the fixture's host, and a deleted child leaves its parent's list, so it
    // is not deleted twice.
    std::unique_ptr<AddManagerDialog> Open()
    {
        return std::make_unique<AddManagerDialog>(&m_Host, 1000, 560, QStringLiteral("Set Up Your Manager"),
                                                  QString(), QStringLiteral("OK"), QString(), QString());
    }
    // Gives null for an unknown name, and the tests use the result unchecked, so the object names
    // of the form's fields are part of what they rely on.
    static QLineEdit* Field(AddManagerDialog& d, const char* name)
    {
        return d.findChild<QLineEdit*>(QLatin1String(name));
    }
    // Searches depth first: a submenu's entries are tried before the text of the action that opens
    // it, so an entry wins over a submenu title of the same name. Null means that the text is
    // nowhere in the menu, which the tests use to show that a club is not offered.
    static QAction* MenuAction(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions())
        {
            if (action->menu())
                if (QAction* inner = MenuAction(action->menu(), text))
                    return inner;
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order, so the host widget and the window size go before the
    // store, the date and, last, the world. m_pLeague only points into the world and owns nothing.
    TestWorld m_World;
    GameDate m_Date{QDate(2014, 8, 15)};
    StoreInUse m_Store{QStringLiteral("Managers")};
    dialog_test::WindowSize m_Window{1280, 768};
    CLeague* m_pLeague = nullptr;
    QWidget m_Host;
};

TEST_F(AddManagerDialogFixture, OpensWithTheDefaults)
{
    auto dialog = Open();
    CPersonnel* manager = dialog->CurrentManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->m_iId, 1);
    EXPECT_TRUE(manager->m_bHumanManager);
    EXPECT_EQ(manager->GetFullName(), QStringLiteral("Joe Average"));
    EXPECT_EQ(manager->GetNationId(), 174);
    EXPECT_EQ(dialog->Birthday(), QDate(1984, 6, 28));
    EXPECT_EQ(dialog->YearList()->count(), 70);
    // The years run backwards: index 0 is 1984, index 1 is 1983. The day list follows the month,
    // hence thirty entries for June.
    EXPECT_EQ(dialog->YearList()->itemText(0), QStringLiteral("1984"));
    EXPECT_EQ(dialog->DayList()->count(), 30);
    EXPECT_EQ(dialog->TeamButton()->text(), QStringLiteral("Start Unemployed"));
    EXPECT_EQ(dialog->ReputationList()->count(), 10);
    EXPECT_TRUE(dialog->ReputationList()->isEnabled());
    EXPECT_EQ(dialog->ReputationList()->currentData().toInt(), 0);
    EXPECT_FALSE(dialog->UsePasswordBox()->isChecked());
    ASSERT_EQ(dialog->ManagerList()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog->ManagerList()->topLevelItem(0)->text(0), QStringLiteral("Joe Average (no team)"));
    // Only the playable league's clubs are offered, names with '&' doubled.
    EXPECT_TRUE(MenuAction(dialog->TeamMenu(), QStringLiteral("Harbour && Bay")));
    EXPECT_FALSE(MenuAction(dialog->TeamMenu(), QStringLiteral("Hidden")));
    EXPECT_TRUE(dialog_test::Renders(*dialog));
}

TEST_F(AddManagerDialogFixture, EmptyNamesBecomeTheDefaults)
{
    auto dialog = Open();
    Field(*dialog, "_FirstName")->setText(QString());
    Field(*dialog, "_LastName")->setText(QString());
    Field(*dialog, "_NickName")->setText(QStringLiteral("Ace"));
    // Saving works both ways: it stores the form in the manager and then refreshes the form, which
    // is why the emptied first name field reads "Joe" again.
    dialog->saveChanges(true);
    EXPECT_EQ(dialog->CurrentManager()->GetFirstName(), QStringLiteral("Joe"));
    EXPECT_EQ(dialog->CurrentManager()->GetLastName(), QStringLiteral("Average"));
    EXPECT_EQ(dialog->CurrentManager()->GetNickName(), QStringLiteral("Ace"));
    EXPECT_EQ(Field(*dialog, "_FirstName")->text(), QStringLiteral("Joe"));
    Field(*dialog, "_NickName")->setText(QString());
    dialog->saveChanges(true);
    // A nickname has no default. An empty one is stored as id -1, which also drops the "Ace" saved
    // before.
    EXPECT_EQ(dialog->CurrentManager()->m_iNickNameId, -1);
}

// Two different entries (or none) are refused with the reason; the rows keep
// what was typed, and OK does not start the game until they agree.
TEST_F(AddManagerDialogFixture, PasswordsThatDifferAreRefusedWithTheReason)
{
    auto dialog = Open();
    QSignalSpy start(dialog.get(), &AddManagerDialog::StartGame);
    // The cases cover a different letter, a different case only, one empty entry and two empty
    // ones. The last has a reason of its own, since two empty entries do agree with each other.
    const struct
    {
        const char* first;
        const char* second;
        const char* refusal;
    } refused[] = {
        {"abc", "abd", "The two passwords do not match."},
        {"Puck", "puck", "The two passwords do not match."},
        {"abc", "", "The two passwords do not match."},
        {"", "", "Enter a password twice, or untick Use Password."},
    };
    for (const auto& c : refused)
    {
        // Ticked anew in each round, so that a round does not lean on the state left by the one
        // before. The spy is never cleared: its count stays 0 over all four cases.
        dialog->UsePasswordBox()->setChecked(true);
        Field(*dialog, "_Password1")->setText(QString::fromLatin1(c.first));
        Field(*dialog, "_Password2")->setText(QString::fromLatin1(c.second));
        dialog->okReactionSlot();
        EXPECT_EQ(start.count(), 0) << c.first << "/" << c.second;
        EXPECT_EQ(dialog->PasswordRefusal()->text(), QString::fromLatin1(c.refusal));
        // The manager's flag and the tick box part here on purpose: a refused password is not
        // switched on for the manager, while the form still shows what the user asked for.
        EXPECT_FALSE(dialog->CurrentManager()->m_bUsePassword);
        EXPECT_TRUE(dialog->UsePasswordBox()->isChecked());
        EXPECT_EQ(Field(*dialog, "_Password1")->text(), QString::fromLatin1(c.first));
        EXPECT_EQ(Field(*dialog, "_Password2")->text(), QString::fromLatin1(c.second));
    }

    Field(*dialog, "_Password1")->setText(QStringLiteral("Puck"));
    Field(*dialog, "_Password2")->setText(QStringLiteral("Puck"));
    dialog->saveChanges(true);
    EXPECT_TRUE(dialog->PasswordRefusal()->text().isEmpty());
    EXPECT_TRUE(dialog->CurrentManager()->m_bUsePassword);
    // The check tells upper from lower case: "Puck" opens, "puck" does not.
    EXPECT_TRUE(dialog->CurrentManager()->CheckPassword(QStringLiteral("Puck")));
    EXPECT_FALSE(dialog->CurrentManager()->CheckPassword(QStringLiteral("puck")));
    EXPECT_EQ(Field(*dialog, "_Password2")->text(), QStringLiteral("Puck"));

    // Unticked, the rows are not asked about.
    Field(*dialog, "_Password2")->setText(QStringLiteral("other"));
    // No save follows, so the change of the box alone has to clear both the refusal and the
    // manager's flag, even though the two rows differ again.
    dialog->UsePasswordBox()->setChecked(false);
    EXPECT_TRUE(dialog->PasswordRefusal()->text().isEmpty());
    EXPECT_FALSE(dialog->CurrentManager()->m_bUsePassword);
}

// A second manager's mismatch stops OK too, and the dialog turns to him.
TEST_F(AddManagerDialogFixture, OkShowsTheManagerWhosePasswordsDiffer)
{
    auto dialog = Open();
    const int first = dialog->CurrentManagerIndex();
    dialog->UsePasswordBox()->setChecked(true);
    Field(*dialog, "_Password1")->setText(QStringLiteral("abc"));
    Field(*dialog, "_Password2")->setText(QStringLiteral("abd"));
    // The mismatch is refused but the typed rows are kept for this manager. Adding another is
    // still allowed, and the new one becomes the current manager.
    dialog->saveChanges(true);
    dialog->addManagerSlot();
    ASSERT_NE(dialog->CurrentManagerIndex(), first);
    EXPECT_FALSE(dialog->UsePasswordBox()->isChecked()) << "the new manager's rows start empty";
    QSignalSpy start(dialog.get(), &AddManagerDialog::StartGame);
    // The current manager has no password and nothing to refuse, so OK must look through the
    // others as well. It turns back to the first and shows his rows as typed, "abd" included.
    dialog->okReactionSlot();
    EXPECT_EQ(start.count(), 0);
    EXPECT_EQ(dialog->CurrentManagerIndex(), first);
    EXPECT_EQ(dialog->PasswordRefusal()->text(), QStringLiteral("The two passwords do not match."));
    EXPECT_EQ(Field(*dialog, "_Password2")->text(), QStringLiteral("abd"));
}

TEST_F(AddManagerDialogFixture, ATeamLocksTheReputationAndLeavesTheMenu)
{
    auto dialog = Open();
    // Without a team the reputation is free to choose, in steps of ten: index 5 stores 50.
    dialog->ReputationList()->setCurrentIndex(5);
    dialog->saveChanges(true);
    EXPECT_EQ(dialog->CurrentManager()->m_iReputation, 50);
    EXPECT_EQ(dialog->ReputationList()->currentData().toInt(), 50) << "a refresh keeps the stored choice";

    QAction* club = MenuAction(dialog->TeamMenu(), QStringLiteral("Rivertown"));
    ASSERT_TRUE(club);
    // The club sets the reputation from here on. The chosen 50 gives way to 55, the prestige of
    // the league, and the list shrinks to that single entry.
    dialog->SelectTeam(club);
    EXPECT_EQ(dialog->SelectedTeam(), 0);
    EXPECT_EQ(NewGame::StartTeamOf(*dialog->CurrentManager()), 0);
    EXPECT_EQ(dialog->TeamButton()->text(), QStringLiteral("Rivertown"));
    EXPECT_EQ(dialog->ReputationList()->count(), 1);
    EXPECT_FALSE(dialog->ReputationList()->isEnabled());
    EXPECT_EQ(dialog->CurrentManager()->m_iReputation, 55);
    EXPECT_FALSE(MenuAction(dialog->TeamMenu(), QStringLiteral("Rivertown")));
    EXPECT_EQ(dialog->ManagerList()->topLevelItem(0)->text(0), QStringLiteral("Joe Average (Rivertown)"));

    // Actions are looked up afresh after each choice, because a choice changes what the menu
    // holds. Going back to unemployed frees the club for the menu and brings back the ten
    // reputations.
    dialog->SelectTeam(MenuAction(dialog->TeamMenu(), QStringLiteral("Start Unemployed")));
    EXPECT_EQ(dialog->ReputationList()->count(), 10);
    EXPECT_TRUE(MenuAction(dialog->TeamMenu(), QStringLiteral("Rivertown")));
}

TEST_F(AddManagerDialogFixture, ChangingTheMonthKeepsTheDayInside)
{
    auto dialog = Open();
    // Month, day and year are passed as list indexes from zero: 2 is March, 30 is the 31st, and 1
    // is the second year in the list.
    dialog->EditBirthdayMonth(2); // March
    dialog->EditBirthdayDay(30);  // 31 March
    ASSERT_EQ(dialog->Birthday(), QDate(1984, 3, 31));
    dialog->EditBirthdayMonth(3); // April has thirty days
    // A day beyond the new month's end is pulled back to its last day and does not run over into
    // the next month. From 31 March the date goes to 30 April, 29 February 1984 and 28 February
    // 1983.
    EXPECT_EQ(dialog->Birthday(), QDate(1984, 4, 30));
    EXPECT_EQ(dialog->DayList()->count(), 30);
    dialog->EditBirthdayMonth(1); // February of a leap year
    EXPECT_EQ(dialog->Birthday(), QDate(1984, 2, 29));
    dialog->EditBirthdayYear(1); // 1983 is no leap year
    EXPECT_EQ(dialog->Birthday(), QDate(1983, 2, 28));
    dialog->saveChanges(true);
    EXPECT_EQ(dialog->CurrentManager()->GetBirthDate(), QDate(1983, 2, 28));
}

TEST_F(AddManagerDialogFixture, TheBirthdayMonthsAreNamedInTheGamesLanguage)
{
    QTranslator german;
    // The path is relative, so the test must run from a directory that holds data/languages;
    // otherwise it stops here.
    ASSERT_TRUE(german.load(QStringLiteral("./data/languages/rimeholt_de")));
    QCoreApplication::installTranslator(&german);
    // Built after the translator is installed and put in place before the dialog opens, so that
    // names set up in either step can already be German.
    CHelper helper;
    CHelper* const saved = g_pHelper;
    g_pHelper = &helper;
    const auto dialog = Open();
    QStringList months;
    for (int i = 0; i < dialog->MonthList()->count(); ++i)
        months << dialog->MonthList()->itemText(i);
    // Both globals are put back before the checks. ASSERT_EQ leaves the function when it fails,
    // and g_pHelper would then point to a helper that no longer exists.
    g_pHelper = saved;
    QCoreApplication::removeTranslator(&german);
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months[2], QStringLiteral("März"));
    EXPECT_EQ(months[5], QStringLiteral("Juni"));
}

TEST_F(AddManagerDialogFixture, AMissingNationGivesAValidOne)
{
    // Replaces the world from SetUp by one with a single nation. The default of 174 then lies
    // outside the list, and the manager must get nation 0, the same one the combo box shows.
    TestWorld::Clear();
    m_World.AddNation(0)->m_sName = QStringLiteral("Only");
    auto dialog = Open();
    dialog->saveChanges(true);
    EXPECT_EQ(dialog->CurrentManager()->GetNationId(), 0);
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("_NationCombo"))->currentText(),
              QStringLiteral("Only"));
}

TEST_F(AddManagerDialogFixture, RemovingAManagerKeepsIndexesAndReferences)
{
    // A human manager the world brought along, before this dialog's own.
    CPersonnel* brought = NewGame::AppendHumanManager();
    auto dialog = Open();
    CPersonnel* own = dialog->CurrentManager();
    // Personnel ids are 0 for the staff member, 1 for the manager brought along and 2 for the
    // dialog's own. The list shows just the two human managers, in that order.
    ASSERT_EQ(own->m_iId, 2);
    ASSERT_EQ(dialog->ManagerList()->topLevelItemCount(), 2);

    // The world's manager cannot be removed here.
    dialog->OpenManagerSlot(dialog->ManagerList()->topLevelItem(0), 1);
    ASSERT_EQ(dialog->ManagerContextMenu()->actions().size(), 1);
    EXPECT_FALSE(dialog->ManagerContextMenu()->actions().first()->isEnabled());
    // Called directly, past the disabled menu entry, so the slot itself must refuse. The count of
    // three shows that nothing was removed.
    dialog->removeManagerSlot();
    EXPECT_EQ(g_Personnel.size(), 3);

    dialog->OpenManagerSlot(dialog->ManagerList()->topLevelItem(1), 1);
    EXPECT_TRUE(dialog->ManagerContextMenu()->actions().first()->isEnabled());
    dialog->removeManagerSlot();
    EXPECT_EQ(g_Personnel.size(), 2);
    // After the removal ids and positions still agree: the manager brought along keeps place and
    // id 1. The current index, which was 2, would lie outside a list of two, so it moves to 1.
    EXPECT_EQ(g_Personnel.at(1), brought);
    EXPECT_EQ(brought->m_iId, 1);
    EXPECT_EQ(dialog->CurrentManagerIndex(), 1);
    EXPECT_EQ(dialog->CurrentManager(), brought);
    EXPECT_EQ(dialog->ManagerList()->topLevelItemCount(), 1);
}

TEST_F(AddManagerDialogFixture, ASingleManagerHasNoContextMenu)
{
    auto dialog = Open();
    dialog->OpenManagerSlot(dialog->ManagerList()->topLevelItem(0), 1);
    // With one manager the menu is empty, unlike the case of several, where a manager who cannot
    // be removed gets a disabled entry.
    EXPECT_TRUE(dialog->ManagerContextMenu()->actions().isEmpty());
}

TEST_F(AddManagerDialogFixture, OkFinishesAndStartsTheGame)
{
    auto dialog = Open();
    dialog->SelectTeam(MenuAction(dialog->TeamMenu(), QStringLiteral("Rivertown")));
    QSignalSpy start(dialog.get(), &AddManagerDialog::StartGame);
    QSignalSpy progress(dialog.get(), &AddManagerDialog::OpenProgressBar);
    dialog->okReactionSlot();
    EXPECT_EQ(start.count(), 1);
    EXPECT_GT(progress.count(), 0);
    // OK makes the dialog's manager the acting one and enters him in the club's own record, so
    // team 0 names manager 1.
    EXPECT_EQ(ActingManagerId(), 1);
    EXPECT_EQ(DATABASE::GetTeam(0)->m_iGeneralManagerId, 1);
}
// A game of several human managers is made here, with the add button on the
// form: it is the only way into a game that can be run as an online league,
// and such a game's menu offers the league's team files.
TEST_F(AddManagerDialogFixture, TheAddButtonMakesAGameOfTwoManagersWithAnOnlineLeague)
{
    auto dialog = Open();
    m_Host.show();
    dialog->show();
    // The button is found by its caption, which ties the test to the untranslated text.
    QPushButton* add = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("ADD MANAGER"))
            add = button;
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isVisibleTo(dialog.get())) << "the form offers no way to a second manager";
    // The choice applies to the current manager, so the first one needs his club before the click
    // makes the second one current.
    dialog->SelectTeam(MenuAction(dialog->TeamMenu(), QStringLiteral("Rivertown")));
    add->click();
    ASSERT_EQ(dialog->ManagerList()->topLevelItemCount(), 2);
    // Looked up only now, after the first club was taken. The doubled '&' is needed because a
    // single one would mark a shortcut letter in a menu.
    QAction* second = MenuAction(dialog->TeamMenu(), QStringLiteral("Harbour && Bay"));
    ASSERT_NE(second, nullptr);
    dialog->SelectTeam(second);
    dialog->okReactionSlot();
    EXPECT_TRUE(m_Date.World().m_bSeveralHumanManagers);
    EXPECT_EQ(DATABASE::GetTeam(0)->m_iGeneralManagerId, 1);
    EXPECT_EQ(DATABASE::GetTeam(1)->m_iGeneralManagerId, 2);

    GameMenuDialog menu(&m_Host);
    menu.show();
    bool offered = false;
    // A button counts only if it would be seen with the menu open: a hidden one with the right
    // caption does not make the offer.
    for (const QPushButton* button : menu.findChildren<QPushButton*>())
        offered |= button->text() == QStringLiteral("Manage Online Leagues") && button->isVisibleTo(&menu);
    EXPECT_TRUE(offered);
}
} // namespace
