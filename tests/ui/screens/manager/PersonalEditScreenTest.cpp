/*
 * Checks that the staff editor works on a form of its own and writes to the staff record and the
 * clubs' posts when saved. The fixture builds a league with two general managers and a fresh name
 * pool; each test changes the record, opens the screen on the staff index, drives widgets or
 * slots, calls saveSlot and compares record, pool and form. The order matters: the form is filled
 * on opening, so the record has to be prepared before Open. The name pool is global and is shared
 * by the fixture, the screen and the checks.
 */
#include "ui/screens/manager/PersonalEditScreen.h"
#include "support/ChosenCurrency.h"

#include "core/database/CNamePool.h"
#include "core/database/CNation.h"
#include "core/database/CSettings.h"
#include "core/sim/NewGameFinish.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/widgets/MoneySpinBox.h"

#include <QBuffer>
#include <QComboBox>
#include <QDataStream>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <memory>
#include <ostream>

namespace personal_edit_screen_test
{
// A general manager of the Major League's second club, born 31 March 1970,
// is edited; the third club has a general manager of its own.
class PersonalEditScreen : public LeagueScreenWorld
{
protected:
    PersonalEditScreen()
    {
        // The pool outlives a single test, so it is emptied here and again in the destructor;
        // names left by another test would change the sizes and indices compared below.
        g_NamePool.Clear();
        // The club menu lists the clubs by the nations of their leagues.
        const CNation* canada = world.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 100);
        major->SetNationId(static_cast<uint16_t>(canada->m_iId));
        minor->SetNationId(static_cast<uint16_t>(canada->m_iId));
        staff = world.AddStaff(CPersonnel::RoleGeneralManager, clubs[1]->m_iId);
        // Post and person point at each other: the club holds the staff index, the staff member
        // holds the club. Both sides are set here because the saving tests check both.
        clubs[1]->m_iGeneralManagerId = staff->m_iId;
        // The 31st is chosen on purpose: a move to a shorter month has to change the day.
        staff->SetBirthDate(1970, 3, 31);
        staff->m_iSalary = 300000;
        staff->m_iContractYears = 3;
        NewGame::SetPoolName(*staff, NewGame::NamePart::First, QStringLiteral("Edited"));
        NewGame::SetPoolName(*staff, NewGame::NamePart::Last, QStringLiteral("Manager"));
        NewGame::SetPoolName(*staff, NewGame::NamePart::Nick, QStringLiteral("Eddie"));
        // The rival fills the same post at another club, so moving the edited manager there has
        // somebody to displace.
        rival = world.AddStaff(CPersonnel::RoleGeneralManager, clubs[2]->m_iId);
        clubs[2]->m_iGeneralManagerId = rival->m_iId;
    }
    ~PersonalEditScreen() override { g_NamePool.Clear(); }

    // The editor of the staff member (the edited general manager unless named).
    std::unique_ptr<::PersonalEditScreen> Open(const CPersonnel* person = nullptr)
    {
        // The leading :: picks the screen under test; without it the name would mean this fixture,
        // which is called the same. The screen gets the index, not the pointer.
        return std::make_unique<::PersonalEditScreen>(nullptr, (person ? person : staff)->m_iId);
    }

    // Looks a child up by type and object name, at any depth. The names are those set in the form,
    // so a widget renamed there has to be renamed in these tests too.
    template <class T> static T* Find(const QWidget& screen, const char* name)
    {
        return screen.findChild<T*>(QLatin1String(name));
    }

    // The entry of the club menu that names the club (null when none does).
    static QAction* MenuEntry(QMenu* menu, int team)
    {
        // Searches depth first: an action with a submenu is only a way down and is never returned
        // itself. The isValid test matters for club 0, as an action without data would also read
        // as 0 through toInt.
        for (QAction* action : menu->actions())
        {
            if (action->menu())
            {
                if (QAction* inner = MenuEntry(action->menu(), team))
                    return inner;
            }
            else if (action->data().isValid() && action->data().toInt() == team)
                return action;
        }
        return nullptr;
    }

    CPersonnel* staff = nullptr;
    CPersonnel* rival = nullptr;
};

struct SaveCase
{
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    const char* first;
    const char* last;
    const char* nick;
    int month;   // the month combo's item chosen before saving (after the year); -1 none
    int yearRow; // the year combo's item chosen before saving; -1 none
    const char* savedFirst;
    const char* savedLast;
    const char* savedNick; // "" none
    // The date expected after saving; its month also gives the expected length of the day list.
    QDate birth;
};
// GoogleTest finds this through the namespace of SaveCase, so it has to stay beside the type.
// Failures then print the case's name instead of raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class PersonalEditScreenSave : public PersonalEditScreen, public ::testing::WithParamInterface<SaveCase>
{
};

// Fills the whole form, proves that the record is still the old one, then saves and compares the
// record, the name pool and the refilled form.
TEST_P(PersonalEditScreenSave, WritesTheFormIntoTheRecord)
{
    const SaveCase& c = GetParam();
    auto screen = Open();
    Find<QLineEdit>(*screen, "_FirstName")->setText(QString::fromUtf8(c.first));
    Find<QLineEdit>(*screen, "_LastName")->setText(QString::fromUtf8(c.last));
    Find<QLineEdit>(*screen, "_NickName")->setText(QString::fromUtf8(c.nick));
    // The year goes before the month: for the leap year case the form then reaches February in
    // 1992, which has a 29th. The other way round it would pass through February 1970, which ends
    // on the 28th.
    if (c.yearRow >= 0)
        screen->EditBirthdayYear(c.yearRow);
    if (c.month >= 0)
        screen->EditBirthdayMonth(c.month);
    EXPECT_EQ(staff->GetBirthDate(), QDate(1970, 3, 31)) << "nothing is stored before saving";
    screen->saveSlot();
    EXPECT_EQ(staff->GetFirstName(), QString::fromUtf8(c.savedFirst));
    EXPECT_EQ(staff->GetLastName(), QString::fromUtf8(c.savedLast));
    EXPECT_EQ(staff->GetNickName(), QString::fromUtf8(c.savedNick));
    // A removed nickname must lose its index as well; an entry with an empty text would pass the
    // text comparison alone.
    if (!*c.savedNick)
    {
        EXPECT_EQ(staff->m_iNickNameId, -1);
    }
    // The record keeps both an index and a pointer for a name. Comparing addresses shows that the
    // two mean the same pool entry.
    EXPECT_EQ(staff->m_pFirstName, g_NamePool.GetNameEntry(staff->m_iFirstNameId)) << "through the pool";
    EXPECT_EQ(staff->GetBirthDate(), c.birth);
    // The day list follows the month saved: 28 rows for February 1970, 29 for February 1992, 30
    // for April.
    EXPECT_EQ(screen->DayBox()->count(), c.birth.daysInMonth());
    EXPECT_EQ(screen->DayBox()->currentText(), QString::number(c.birth.day()));
    // The form is filled from the record after saving, so a first name left empty now reads "Joe"
    // in its field too.
    EXPECT_EQ(Find<QLineEdit>(*screen, "_FirstName")->text(), QString::fromUtf8(c.savedFirst));
}

// Month items count from 0, so 1 is February and 3 is April. From 31 March 1970, item 1 ends on 28
// February and item 3 on 30 April; with year row 12, which is 1992, item 1 ends on the 29th.
INSTANTIATE_TEST_SUITE_P(
    Forms, PersonalEditScreenSave,
    ::testing::Values(SaveCase{"Unchanged", "Edited", "Manager", "Eddie", -1, -1, "Edited", "Manager",
                               "Eddie", QDate(1970, 3, 31)},
                      SaveCase{"EmptyNamesBecomeJoeAverage", "", "", "Eddie", -1, -1, "Joe", "Average",
                               "Eddie", QDate(1970, 3, 31)},
                      SaveCase{"ClearedNickNameIsRemoved", "Edited", "Manager", "", -1, -1, "Edited",
                               "Manager", "", QDate(1970, 3, 31)},
                      SaveCase{"FebruaryKeepsTheDayInTheMonth", "Edited", "Manager", "Eddie", 1, -1, "Edited",
                               "Manager", "Eddie", QDate(1970, 2, 28)},
                      SaveCase{"AprilKeepsTheDayInTheMonth", "Edited", "Manager", "Eddie", 3, -1, "Edited",
                               "Manager", "Eddie", QDate(1970, 4, 30)},
                      SaveCase{"ALeapYearKeepsTheTwentyNinth", "Edited", "Manager", "Eddie", 1, 12, "Edited",
                               "Manager", "Eddie", QDate(1992, 2, 29)},
                      SaveCase{"NamesOutsideOneCodePage", "Jörgen", "Žluťoučký", "Ōkami", -1, -1, "Jörgen",
                               "Žluťoučký", "Ōkami", QDate(1970, 3, 31)}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// One pool entry serves first and last names alike. The size is taken once "Smith" is in the pool
// as a last name, and the editor's other names are there from the fixture, so saving has nothing
// to add.
TEST_F(PersonalEditScreen, ANameThePoolHoldsAsAnotherKindAddsNoEntry)
{
    NewGame::SetPoolName(*rival, NewGame::NamePart::Last, QStringLiteral("Smith"));
    const int size = g_NamePool.size();
    auto screen = Open();
    Find<QLineEdit>(*screen, "_FirstName")->setText(QStringLiteral("Smith"));
    screen->saveSlot();
    EXPECT_EQ(g_NamePool.size(), size);
    EXPECT_EQ(staff->m_iFirstNameId, rival->m_iLastNameId);
}

TEST_F(PersonalEditScreen, ANonAsciiNameSurvivesTheNameFile)
{
    auto screen = Open();
    Find<QLineEdit>(*screen, "_LastName")->setText(QString::fromUtf8("Żółć-Ängström"));
    screen->saveSlot();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    // Writer and reader must use the same stream version, or the bytes may be read differently
    // from how they were written.
    out.setVersion(QDataStream::Qt_4_8);
    ASSERT_TRUE(g_NamePool.Save(out));
    // Writing left the position at the end of the buffer; reading has to start from the front.
    buffer.seek(0);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_4_8);
    // A separate pool makes sure that the name found comes from the stream and not from the global
    // pool. The index stored in the record must still lead to it after loading.
    CNamePool loaded;
    ASSERT_TRUE(loaded.Load(in));
    const CNamePoolEntry* entry = loaded.GetNameEntry(staff->m_iLastNameId);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_sName, QString::fromUtf8("Żółć-Ängström"));
}

// The chosen club waits in the form: the button shows it at once, while both records stay as they
// are until saveSlot. The choice also outlasts updateScreen, since the later save still moves him.
TEST_F(PersonalEditScreen, TheOtherHolderOfHisPostGoesOnlyWhenSaved)
{
    auto screen = Open();
    QAction* entry = MenuEntry(screen->TeamMenu(), clubs[2]->m_iId);
    ASSERT_NE(entry, nullptr);
    screen->SelectTeam(entry);
    EXPECT_EQ(screen->TeamButton()->text(), clubs[2]->GetFullName(-1));
    // A refresh from outside fills the form again and moves nobody.
    screen->updateScreen();
    EXPECT_EQ(rival->GetTeamId(), clubs[2]->m_iId);
    EXPECT_EQ(staff->GetTeamId(), clubs[1]->m_iId);
    screen->saveSlot();
    // Saving releases the former holder (-1 is no club), gives the post to the newcomer and
    // empties the post he leaves.
    EXPECT_EQ(rival->GetTeamId(), -1);
    EXPECT_EQ(staff->GetTeamId(), clubs[2]->m_iId);
    EXPECT_EQ(clubs[2]->m_iGeneralManagerId, staff->m_iId) << "the club's post follows";
    EXPECT_EQ(clubs[1]->m_iGeneralManagerId, -1);
    EXPECT_EQ(staff->GetSalary(), 300000) << "he had a club: the contract rows are his";
}

// The fixture's post entry at his old club is left in place although his role is now scout. Saving
// must not clear it, because a post is given up by role and not by finding his index there.
TEST_F(PersonalEditScreen, ScoutsAreManyAtOneClubAndNeverReleased)
{
    staff->m_iRole = CPersonnel::RoleScout;
    CPersonnel* scout = world.AddStaff(CPersonnel::RoleScout, clubs[2]->m_iId);
    auto screen = Open();
    screen->SelectTeam(MenuEntry(screen->TeamMenu(), clubs[2]->m_iId));
    screen->saveSlot();
    EXPECT_EQ(scout->GetTeamId(), clubs[2]->m_iId);
    EXPECT_EQ(clubs[1]->m_iGeneralManagerId, staff->m_iId) << "a scout holds no post to leave";
}

TEST_F(PersonalEditScreen, AFreeAgentsContractRowsStayUntouched)
{
    // A free agent needs both sides undone, his club and the club's post.
    staff->SetTeamId(-1);
    clubs[1]->m_iGeneralManagerId = -1;
    staff->m_iSalary = 123456;
    auto screen = Open();
    EXPECT_EQ(screen->TeamButton()->text(), QStringLiteral("Free Agent"));
    screen->SelectTeam(MenuEntry(screen->TeamMenu(), clubs[3]->m_iId));
    // Both rows are typed over with values unlike the stored ones, so a save that took them would
    // show. He had no club when the form was opened, so he joins with his old 123456 and 3 years.
    Find<MoneySpinBox>(*screen, "_Salary")->setValue(990000);
    Find<QSpinBox>(*screen, "_ConLength")->setValue(7);
    screen->saveSlot();
    EXPECT_EQ(staff->GetTeamId(), clubs[3]->m_iId);
    EXPECT_EQ(staff->GetSalary(), 123456);
    EXPECT_EQ(staff->m_iContractYears, 3);
    EXPECT_EQ(Find<MoneySpinBox>(*screen, "_Salary")->value(), 123456) << "now his stored salary shows";
}

TEST_F(PersonalEditScreen, HumanManagersKeepTheirClubHere)
{
    auto screen = Open(manager);
    EXPECT_FALSE(screen->TeamButton()->isEnabled());
    // The slot is called directly, past the disabled button, so his club has to hold even when a
    // choice reaches the form.
    screen->SelectTeam(MenuEntry(screen->TeamMenu(), clubs[3]->m_iId));
    screen->saveSlot();
    EXPECT_EQ(manager->GetTeamId(), clubs[0]->m_iId);
}

// Nation 0 is a real nation, so "none" needs its own value. An unset combo (-1) must be saved as
// kNoNation and not slip to 0, which row 0 stores in the second half.
TEST_F(PersonalEditScreen, NoNationChosenKeepsNoNation)
{
    staff->SetNationality(CPerson::kNoNation);
    auto screen = Open();
    EXPECT_EQ(Find<QComboBox>(*screen, "_NationOneCombo")->currentIndex(), -1);
    screen->saveSlot();
    EXPECT_EQ(staff->GetNationId(), CPerson::kNoNation);
    Find<QComboBox>(*screen, "_NationOneCombo")->setCurrentIndex(0);
    screen->saveSlot();
    EXPECT_EQ(staff->GetNationId(), 0);
}

TEST_F(PersonalEditScreen, TheFormShowsTheRecordAndTheSalaryItsCurrency)
{
    staff->m_iCoachGoalies = 17;
    auto screen = Open();
    EXPECT_EQ(Find<QSpinBox>(*screen, "_CoachG")->value(), 17);
    auto* salary = Find<MoneySpinBox>(*screen, "_Salary");
    EXPECT_EQ(salary->value(), 300000);
    EXPECT_EQ(salary->maximum(), 3000000);
    EXPECT_EQ(salary->singleStep(), 10000);
    EXPECT_EQ(salary->prefix(), m_Helper.GetCurrencyPrefix());
    // The list offers 70 birth years, and his own must be among them to be shown as current.
    EXPECT_EQ(screen->YearBox()->count(), 70);
    EXPECT_EQ(screen->YearBox()->currentText(), QStringLiteral("1970"));
    Find<QSpinBox>(*screen, "_CoachG")->setValue(3);
    screen->updateScreen();
    EXPECT_EQ(Find<QSpinBox>(*screen, "_CoachG")->value(), 17) << "unsaved changes give way to the record";
}

// The salary reads in the currency the club's money texts use, not as dollars
// behind another currency's sign; what is typed is stored in dollars again,
// and a salary saved untouched stays the one stored.
TEST_F(PersonalEditScreen, TheSalaryReadsInTheChosenCurrency)
{
    // The stored salary is always in dollars. Case 1 shows 300,000 as 282,000, a rate of 0.94, so
    // 470,000 typed is stored as 500,000. Case 2 shows 207,000, a rate of 0.69, so 345,000 becomes
    // 500,000 as well.
    struct Case
    {
        int currency;
        const char* shown;
        const char* typed;
        int stored;
    } const cases[] = {
        {0, "US$ 300,000", "US$ 450,000", 450000},
        {1, "C$ 282,000", "C$ 470,000", 500000},
        {2, "\u20AC 207.000", "\u20AC 345.000", 500000},
    };
    ChosenCurrency currency;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        currency.settings.m_iCurrency = c.currency;
        // The case before has stored its typed salary, so each one starts from 300000 again.
        staff->m_iSalary = 300000;
        auto screen = Open();
        auto* salary = Find<MoneySpinBox>(*screen, "_Salary");
        EXPECT_EQ(salary->text(), QString::fromUtf8(c.shown));
        screen->saveSlot();
        EXPECT_EQ(staff->GetSalary(), 300000) << "saved untouched";
        // The text goes into the spin box's inner line edit with sign and separators, as a user
        // would leave it; interpretText makes the box turn it into a value before saving.
        salary->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
        salary->interpretText();
        screen->saveSlot();
        EXPECT_EQ(staff->GetSalary(), c.stored);
    }
}

struct RenderCase
{
    const char* name;
    int role;
    bool club;
};
void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.name;
}

class PersonalEditScreenRender : public PersonalEditScreen, public ::testing::WithParamInterface<RenderCase>
{
};

// Rendering with grab lays out and paints the form without showing a window, so a role or a
// missing club that the form can't draw fails here.
TEST_P(PersonalEditScreenRender, DrawsForEveryKindOfStaffMember)
{
    const RenderCase& c = GetParam();
    staff->m_iRole = c.role;
    if (!c.club)
        staff->SetTeamId(-1);
    auto screen = Open();
    EXPECT_FALSE(screen->grab().isNull());
    EXPECT_EQ(screen->TeamButton()->text(),
              c.club ? clubs[1]->GetFullName(-1) : QStringLiteral("Free Agent"));
}

// Two roles with a club and one without, so both texts of the club button are covered.
INSTANTIATE_TEST_SUITE_P(Staff, PersonalEditScreenRender,
                         ::testing::Values(RenderCase{"Owner", CPersonnel::RoleOwner, true},
                                           RenderCase{"Scout", CPersonnel::RoleScout, true},
                                           RenderCase{"FreeStaffMember", CPersonnel::RoleHeadCoach, false}),
                         [](const ::testing::TestParamInfo<RenderCase>& info)
                         { return std::string(info.param.name); });
} // namespace personal_edit_screen_test
