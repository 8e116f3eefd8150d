/*
 * Drives the manager's options page through its widgets and compares the manager's record, his
 * club's offers and its scout with what was chosen. Changes take effect at two different times:
 * the combos and most check boxes write to the record at once, while scouting work and the
 * password are settled only when the page is destroyed. Tests of the second kind therefore keep
 * the page in an inner block and check after it ends. Tables of cases send the same steps through
 * the areas of control, the scouting visits and the password entries.
 */
#include "ui/screens/manager/ManagerOptionsScreen.h"

#include "core/database/ActingManager.h"
#include "core/people/CContract.h"
#include "ui/screens/league/LeagueScreenWorld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <memory>
#include <ostream>

namespace manager_options_screen_test
{
// The manager runs the first club of the Major League as its general manager
// and head coach; he does every area himself.
class ManagerOptionsScreen : public LeagueScreenWorld
{
protected:
    ManagerOptionsScreen()
    {
        manager->m_iRole = CPersonnel::RoleManagerCoach;
        world.SetName(manager, QStringLiteral("Human"), QStringLiteral("Manager"));
        // Both posts carry his id, to agree with the combined role set above.
        clubs[0]->m_iGeneralManagerId = manager->m_iId;
        clubs[0]->m_iHeadCoachId = manager->m_iId;
        clubs[0]->m_bHumanManaged = true;
    }

    // The caller owns the page, and letting the pointer go out of scope is how a test leaves the
    // page.
    std::unique_ptr<::ManagerOptionsScreen> Open()
    {
        return std::make_unique<::ManagerOptionsScreen>(nullptr);
    }

    // Both the widget's class and its object name have to match; otherwise the result is null.
    template <class T> static T* Find(const QWidget& screen, const char* name)
    {
        return screen.findChild<T*>(QLatin1String(name));
    }

    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
    // It goes out even when the index is already current, which stands for picking the same item
    // again.
    static void Choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // As with a real mouse, click() does nothing on a disabled button, so a box has to be enabled
    // for the record to change.
    static void Click(QAbstractButton* box) { box->click(); }
};

// --- Team control ---
struct AreaCase
{
    const char* name;
    const char* box;
    // A pointer to a member lets one test body read and write a different flag of the record in
    // each case.
    bool CPersonnel::*flag;
    // Whether the combo can still be used when the manager is only a head coach.
    bool enabledForHeadCoach;
};
void PrintTo(const AreaCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManagerOptionsScreenAreas : public ManagerOptionsScreen, public ::testing::WithParamInterface<AreaCase>
{
};

TEST_P(ManagerOptionsScreenAreas, TheComboWritesTheAreasFlagAtOnce)
{
    const AreaCase& c = GetParam();
    auto screen = Open();
    QComboBox* box = Find<QComboBox>(*screen, c.box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Human Manager"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Assistant"));
    // The flags start as true, which is item 0; false is item 1.
    EXPECT_EQ(box->currentIndex(), 0);
    Choose(box, 1);
    EXPECT_FALSE(manager->*c.flag) << "the assistant's item hands the area over";
    Choose(box, 0);
    EXPECT_TRUE(manager->*c.flag);
    // The record is changed behind the page's back, so the combo can only move if the refresh
    // reads it again.
    manager->*c.flag = false;
    screen->updateScreen();
    EXPECT_EQ(box->currentIndex(), 1) << "a refresh shows the record";
}

TEST_P(ManagerOptionsScreenAreas, AHeadCoachKeepsOnlyHisBenchAreas)
{
    const AreaCase& c = GetParam();
    // The role is set before the page opens, and the combos take their enabled state from it.
    manager->m_iRole = CPersonnel::RoleHeadCoach;
    auto screen = Open();
    EXPECT_EQ(Find<QComboBox>(*screen, c.box)->isEnabled(), c.enabledForHeadCoach);
    // The bottom bar's buttons set every area, whatever his role.
    Click(screen->AssistantButton());
    // This holds for the disabled combos too: the button sets the flag and the combo follows to
    // item 1.
    EXPECT_FALSE(manager->*c.flag);
    EXPECT_EQ(Find<QComboBox>(*screen, c.box)->currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>(*screen, c.box)->isEnabled(), c.enabledForHeadCoach);
    Click(screen->HumanButton());
    EXPECT_TRUE(manager->*c.flag);
    EXPECT_EQ(Find<QComboBox>(*screen, c.box)->currentIndex(), 0);
}

// Only lineups and tactics stay open to a head coach; the other six combos are disabled for him.
// The names become test names, in which GoogleTest allows no spaces, hence RosterMoves.
INSTANTIATE_TEST_SUITE_P(
    EveryArea, ManagerOptionsScreenAreas,
    ::testing::Values(AreaCase{"Lineups", "_LineupBox", &CPersonnel::m_bOwnLineups, true},
                      AreaCase{"Tactics", "_TacticsBox", &CPersonnel::m_bOwnTactics, true},
                      AreaCase{"RosterMoves", "_RosterMovesBox", &CPersonnel::m_bOwnRosterMoves, false},
                      AreaCase{"Transactions", "_TransactionsBox", &CPersonnel::m_bOwnTransactions, false},
                      AreaCase{"Trades", "_TradesBox", &CPersonnel::m_bOwnTrades, false},
                      AreaCase{"Draft", "_DraftBox", &CPersonnel::m_bOwnDraft, false},
                      AreaCase{"Scouting", "_ScoutingBox", &CPersonnel::m_bOwnScouting, false},
                      AreaCase{"Training", "_TrainingBox", &CPersonnel::m_bOwnTraining, false}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST_F(ManagerOptionsScreen, HandingTransactionsOverClosesTheOffersNotYetAgreed)
{
    CPlayer* target = world.AddPlayer();
    // Adds an offer from the manager's club to the player and returns its position in his list.
    // The two offers differ only in the agreed flag, so that flag alone decides which one
    // survives.
    const auto offer = [&](bool agreed)
    {
        CContract* c = target->AppendContract();
        c->m_iStatus = CContract::StatusOffer;
        c->m_iContractTeamId = clubs[0]->m_iId;
        c->SetYearSalary(0, 0, 400000);
        c->m_bAgreed = agreed;
        c->m_iRoundsLeft = 3;
        return target->GetContractCount() - 1;
    };
    const int agreed = offer(true);
    const int open = offer(false);
    auto screen = Open();
    // Picks the item that is already current: the slot runs, but nothing is handed over, so the
    // open offer has to stay.
    Choose(Find<QComboBox>(*screen, "_TransactionsBox"), 0);
    EXPECT_EQ(target->GetContractAt(open)->m_iStatus, CContract::StatusOffer) << "kept by the manager";
    Choose(Find<QComboBox>(*screen, "_TransactionsBox"), 1);
    EXPECT_EQ(target->GetContractAt(open)->m_iStatus, CContract::StatusClosed);
    // The player has already said yes to this one, so handing the area over leaves it standing.
    EXPECT_EQ(target->GetContractAt(agreed)->m_iStatus, CContract::StatusOffer);
}

// --- Scouting handed over ---
struct ScoutingCase
{
    const char* name;
    QList<int> choices; // the scouting combo's items, in order; -1 the assistant button, -2 the human one
    // Whether the scout has a job once the page is closed.
    bool assigned;
};
void PrintTo(const ScoutingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManagerOptionsScreenScouting : public ManagerOptionsScreen,
                                     public ::testing::WithParamInterface<ScoutingCase>
{
};

TEST_P(ManagerOptionsScreenScouting, TheIdleScoutsGetWorkOnlyWhenThePageCloses)
{
    const ScoutingCase& c = GetParam();
    CPersonnel* scout = world.AddStaff(CPersonnel::RoleScout, clubs[0]->m_iId);
    scout->m_iScoutAbilities = 10;
    {
        // The end of this block destroys the page, and that is the moment at which the scout may
        // get work.
        auto screen = Open();
        for (int choice : c.choices)
        {
            if (choice == -1)
                Click(screen->AssistantButton());
            else if (choice == -2)
                Click(screen->HumanButton());
            else
                Choose(Find<QComboBox>(*screen, "_ScoutingBox"), choice);
        }
        // 0 means that the scout has no job.
        EXPECT_EQ(scout->m_iScoutJobActive, 0) << "nothing is assigned while the page is open";
    }
    EXPECT_EQ(scout->m_iScoutJobActive != 0, c.assigned);
}

// What counts is how the area stands on leaving compared with how it stood on opening. With {1,
// -2} the combo hands scouting over and the human button takes it back, so the scout stays idle,
// just as when nothing was touched.
INSTANTIATE_TEST_SUITE_P(Visits, ManagerOptionsScreenScouting,
                         ::testing::Values(ScoutingCase{"HandedOver", {1}, true},
                                           ScoutingCase{"TakenBackFirst", {1, 0}, false},
                                           ScoutingCase{"AllToTheAssistant", {-1}, true},
                                           ScoutingCase{"AllBackToTheManager", {1, -2}, false},
                                           ScoutingCase{"Untouched", {}, false}),
                         [](const ::testing::TestParamInfo<ScoutingCase>& info)
                         { return std::string(info.param.name); });

// --- The password handed over on leaving ---
struct PasswordCase
{
    // The fields run in the order of a visit: what is stored before, what is entered, what the
    // page shows and what the record holds afterwards.
    const char* name;
    bool stored; // an old password "old pass" is stored and asked for
    bool use;    // "Use password for login" ticked on leaving
    const char* one;
    const char* two;
    bool warning;        // the warning shows before leaving
    bool flag;           // use-password flag after leaving
    const char* accepts; // the password the record accepts after leaving; "" none stored
};
void PrintTo(const PasswordCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManagerOptionsScreenPassword : public ManagerOptionsScreen,
                                     public ::testing::WithParamInterface<PasswordCase>
{
};

TEST_P(ManagerOptionsScreenPassword, IsStoredOnlyAsAHashWhenBothFieldsAgree)
{
    const PasswordCase& c = GetParam();
    // Has to happen before the page opens, because the tick box takes its state from the record.
    if (c.stored)
    {
        manager->SetPassword(QStringLiteral("old pass"));
        manager->m_bUsePassword = true;
    }
    {
        auto screen = Open();
        auto* use = Find<QCheckBox>(*screen, "_UsePassword");
        auto* one = Find<QLineEdit>(*screen, "_PasswordOne");
        auto* two = Find<QLineEdit>(*screen, "_PasswordTwo");
        EXPECT_EQ(use->isChecked(), c.stored);
        EXPECT_EQ(one->echoMode(), QLineEdit::Password);
        EXPECT_EQ(two->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(one->text().isEmpty()) << "a stored password is never shown";
        use->setChecked(c.use);
        one->setText(QLatin1String(c.one));
        two->setText(QLatin1String(c.two));
        // The page itself is never shown, so isVisible() would be false in every case;
        // isVisibleTo() tells whether the label would appear along with the page.
        EXPECT_EQ(screen->PasswordWarning()->isVisibleTo(screen.get()), c.warning);
    }
    // Read after the block, since the page hands the password over on leaving.
    EXPECT_EQ(manager->m_bUsePassword, c.flag);
    if (*c.accepts)
    {
        EXPECT_TRUE(manager->CheckPassword(QLatin1String(c.accepts)));
        EXPECT_TRUE(CPersonnel::IsPasswordHash(manager->m_sPasswordHash)) << "kept as a salted hash";
    }
    else
        EXPECT_TRUE(manager->m_sPasswordHash.isEmpty());
    // Holds for refused entries too: typed text must not turn up in the record, whether or not it
    // was accepted.
    if (*c.one)
    {
        EXPECT_FALSE(manager->m_sPasswordHash.contains(QLatin1String(c.one))) << "never in the clear";
    }
}

// With "old pass" stored, "new pass" against "new pasz" raises the warning and the old password
// still works. The same kind of mismatch with nothing stored leaves the flag off although the box
// was ticked, so a login never asks for a password that does not exist. An unticked box wins over
// whatever the fields hold.
INSTANTIATE_TEST_SUITE_P(
    Leaving, ManagerOptionsScreenPassword,
    ::testing::Values(
        PasswordCase{"TypedTwiceTheSame", false, true, "new pass", "new pass", false, true, "new pass"},
        PasswordCase{"ReplacesTheOldOne", true, true, "new pass", "new pass", false, true, "new pass"},
        PasswordCase{"MismatchKeepsTheOldOne", true, true, "new pass", "new pasz", true, true, "old pass"},
        PasswordCase{"MismatchWithNoneStored", false, true, "new pass", "", true, false, ""},
        PasswordCase{"BothEmptyKeepTheStoredOne", true, true, "", "", false, true, "old pass"},
        PasswordCase{"BothEmptyWithNoneStored", false, true, "", "", true, false, ""},
        PasswordCase{"UntickedClearsIt", true, false, "", "", false, false, ""},
        PasswordCase{"UntickedIgnoresTheFields", true, false, "new pass", "new pass", false, false, ""}),
    [](const ::testing::TestParamInfo<PasswordCase>& info) { return std::string(info.param.name); });

// --- News and the stops of the run of days ---
TEST_F(ManagerOptionsScreen, LevelZeroGreysTheCategoriesAndKeepsTheirTicks)
{
    // One category is switched off beforehand, to show that an unticked box also comes through
    // level zero unchanged.
    manager->m_bNewsContracts = false;
    auto screen = Open();
    auto* level = Find<QComboBox>(*screen, "_News_Subscription");
    EXPECT_EQ(level->currentIndex(), 3);
    // No activated signal is sent here, so the page has to react to the change of index itself.
    level->setCurrentIndex(0);
    EXPECT_EQ(manager->m_iNewsLevel, 0);
    EXPECT_FALSE(Find<QCheckBox>(*screen, "_General_League_News")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(*screen, "_Injury_News")->isEnabled());
    // Not one of the categories the level governs, so it stays usable at level zero.
    EXPECT_TRUE(Find<QCheckBox>(*screen, "_Shortlisted_Player")->isEnabled());
    // The box is greyed, but the choice behind it is kept for when the level rises again.
    EXPECT_TRUE(manager->m_bNewsGeneral);
    level->setCurrentIndex(5);
    EXPECT_TRUE(Find<QCheckBox>(*screen, "_Contract_News")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(*screen, "_Contract_News")->isChecked());
    Click(Find<QCheckBox>(*screen, "_Contract_News"));
    EXPECT_TRUE(manager->m_bNewsContracts);
    Click(Find<QCheckBox>(*screen, "_ZEV_News_Stories"));
    EXPECT_FALSE(manager->m_bNewsStories);
    EXPECT_EQ(Find<QCheckBox>(*screen, "_ZEV_News_Stories")->text(), QStringLiteral("ZEV news stories"));
}

TEST_F(ManagerOptionsScreen, AStopBoxEnablesItsFilterAtOnceAndKeepsItsLevel)
{
    // Limit 4 is the filter's item "Out for at least 2 weeks", as checked below.
    manager->m_iInjuryBreakLimit = 4;
    auto screen = Open();
    EXPECT_EQ(screen->InjuryFilterBox()->currentText(), QStringLiteral("Out for at least 2 weeks"));
    EXPECT_TRUE(screen->InjuryFilterBox()->isEnabled());
    Click(Find<QCheckBox>(*screen, "_Injury_Break"));
    EXPECT_FALSE(manager->m_bBreakInjury);
    EXPECT_FALSE(screen->InjuryFilterBox()->isEnabled());
    // Switching the stop off greys the filter without resetting its level, so ticking the box
    // again brings back the same choice.
    EXPECT_EQ(manager->m_iInjuryBreakLimit, 4);
    Click(Find<QCheckBox>(*screen, "_Injury_Break"));
    EXPECT_TRUE(screen->InjuryFilterBox()->isEnabled());
    Choose(screen->DtdFilterBox(), 6);
    // The item's index is stored as it is: item 6 gives level 6.
    EXPECT_EQ(manager->m_iDtdBreakLimit, 6);
    // These three stops start switched on, so a single click turns each of them off.
    for (const char* box : {"_DL_Break", "_PM_Break", "_Trade_Break"})
        Click(Find<QCheckBox>(*screen, box));
    EXPECT_FALSE(manager->m_bBreakDisabledList);
    EXPECT_FALSE(manager->m_bBreakMessage);
    EXPECT_FALSE(manager->m_bBreakTradeProposal);
}

TEST_F(ManagerOptionsScreen, SeveralHumanManagersMayLeaveCommissionerModeButNotEnterIt)
{
    // Set before the page opens, since the box's enabled state is looked at right after opening.
    m_Date.World().m_bSeveralHumanManagers = true;
    {
        auto screen = Open();
        EXPECT_FALSE(Find<QCheckBox>(*screen, "_CommishMode")->isEnabled());
    }
    manager->m_bCommissionerMode = true;
    auto screen = Open();
    auto* commish = Find<QCheckBox>(*screen, "_CommishMode");
    // A click on a disabled box would do nothing and the checks below would mislead, so the test
    // stops here.
    ASSERT_TRUE(commish->isEnabled());
    Click(commish);
    EXPECT_FALSE(manager->m_bCommissionerMode);
    // The box stays enabled on the page that is already open, so he can take his click back.
    Click(commish);
    EXPECT_TRUE(manager->m_bCommissionerMode);
}

// The two lists the season change would otherwise rebuild: each box starts
// from the record and writes it at once.
TEST_F(ManagerOptionsScreen, TheKeepListBoxesWriteTheRecordAtOnce)
{
    // Only one of the two flags is set, so boxes wired to each other's flag would show up at once.
    manager->m_bKeepProtectedList = true;
    auto screen = Open();
    auto* block = Find<QCheckBox>(*screen, "_KeepTradingBlock");
    auto* protectedList = Find<QCheckBox>(*screen, "_KeepProtectedList");
    ASSERT_NE(block, nullptr);
    ASSERT_NE(protectedList, nullptr);
    EXPECT_FALSE(block->isChecked());
    EXPECT_TRUE(protectedList->isChecked());
    Click(block);
    Click(protectedList);
    EXPECT_TRUE(manager->m_bKeepTradingBlock);
    EXPECT_FALSE(manager->m_bKeepProtectedList);
}

TEST_F(ManagerOptionsScreen, ShowsTheProfileAndRendersWithAndWithoutAClub)
{
    {
        auto screen = Open();
        EXPECT_EQ(Text(*screen, QStringLiteral("_FirstName")), QStringLiteral("Human"));
        // A dash stands in when the manager has no nationality to show.
        EXPECT_EQ(Text(*screen, QStringLiteral("_Nationality")), QStringLiteral("-"));
        EXPECT_EQ(Text(*screen, QStringLiteral("_Team")), clubs[0]->GetFullName(-1));
        EXPECT_FALSE(screen->grab().isNull());
    }
    manager->SetTeamId(-1);
    auto screen = Open();
    // The club's name gives way to this word when his team id is -1.
    EXPECT_EQ(Text(*screen, QStringLiteral("_Team")), QStringLiteral("Unemployed"));
    Click(screen->AssistantButton());
    EXPECT_FALSE(manager->m_bOwnTraining) << "without a club only the flags change";
    EXPECT_FALSE(screen->grab().isNull());
}

TEST_F(ManagerOptionsScreen, WithoutAnActiveManagerThePageStaysEmpty)
{
    // Set before the page is built: without an acting manager it creates no combo at all.
    SetActingManager(kNoManager);
    {
        auto screen = Open();
        EXPECT_EQ(screen->findChild<QComboBox*>(), nullptr);
        // With no widgets to click, the slots are called directly; they must cope with the missing
        // manager and leave the fixture's manager untouched.
        screen->setTeamControl(false);
        screen->changeSubsciptions(1);
    }
    EXPECT_TRUE(manager->m_bOwnLineups);
    EXPECT_TRUE(manager->m_bNewsGeneral);
}
} // namespace manager_options_screen_test
