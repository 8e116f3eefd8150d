// The menu host in the screen manager: each kind of pop-up, closing by a
// click beside it, the run of days that starts only once the menu has closed,
// the play menu's refresh after a day, and menus without an active manager.
#include "ui/game/ComplexMenuDialog.h"

#include "app/BaseScreen.h"
#include "app/Navigator.h"
#include "app/UpperArea.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/game/GameMenuDialog.h"
#include "ui/game/LeagueMenuDialog.h"
#include "ui/game/ManagerMenuDialog.h"
#include "ui/game/MenuTestWorld.h"
#include "ui/game/SimMenuDialog.h"
#include "ui/game/TeamMenuDialog.h"
#include "ui/screens/ShellState.h"
#include "core/database/ActingManager.h"
#include "core/sim/MorningChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
class ComplexMenuDialogCases : public ScreenShell<MenuTestWorld>
{
protected:
    void SetUp() override
    {
        Screens()->closeDialog();
        Settle();
    }
    void TearDown() override
    {
        UpperArea::SetDaySimulation({});
        while (Screens()->CurrentDialog())
        {
            Screens()->closeDialog();
            Settle();
        }
        Screens()->openStartScreen();
        Settle();
    }
    ComplexMenuDialog* Open(int kind)
    {
        Screens()->openComplexMenuDialog(kind);
        return qobject_cast<ComplexMenuDialog*>(Screens()->CurrentDialog());
    }
    // The window has the keys, as the game's window has them.
    void ActivateWindow()
    {
        QWidget* window = Screens()->window();
        window->show();
        window->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->isActiveWindow());
    }
    // The open menu holds the keys: Escape sent where the focus stands closes it.
    static void ExpectEscapeFromTheFocusCloses(const QPointer<ComplexMenuDialog>& host)
    {
        ASSERT_TRUE(host && host->isVisible());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus == host || host->isAncestorOf(focus)) << focus->metaObject()->className();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &press);
        EXPECT_FALSE(host && host->isVisible());
    }
    static void Click(QWidget* widget, const QPoint& at, Qt::MouseButton button)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    }
};

struct KindCase
{
    const char* name;
    int kind;
    const char* popupClass;
};
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}
class ComplexMenuDialogKinds : public ComplexMenuDialogCases, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(ComplexMenuDialogKinds, EachKindOpensItsPopUpOverTheWholeWindowAndRenders)
{
    const KindCase& c = GetParam();
    for (bool withManager : {true, false})
    {
        if (!withManager)
            SetActingManager(kNoManager);
        ComplexMenuDialog* host = Open(c.kind);
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->geometry(), QRect(0, 0, g_usWindowWidth, g_usWindowHeight));
        ASSERT_NE(host->Popup(), nullptr);
        EXPECT_STREQ(host->Popup()->metaObject()->className(), c.popupClass);
        EXPECT_EQ(host->Popup()->objectName(), QStringLiteral("menu_popup_bg"));
        EXPECT_EQ(host->Popup()->y(), 80);
        EXPECT_LE(host->Popup()->x() + host->Popup()->width(), static_cast<int>(g_usWindowWidth));
        const QPixmap picture = host->grab();
        EXPECT_EQ(picture.size(), host->size());
        Screens()->closeDialog();
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, ComplexMenuDialogKinds,
    ::testing::Values(KindCase{"League", 0, "LeagueMenuDialog"}, KindCase{"Team", 1, "TeamMenuDialog"},
                      KindCase{"Game", 2, "GameMenuDialog"}, KindCase{"Manager", 3, "ManagerMenuDialog"},
                      KindCase{"Play", 4, "SimMenuDialog"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// The top bar's team and league menus open on the club and the league the
// window has in view, whichever page put them there.
TEST_F(ComplexMenuDialogCases, TheTeamAndLeagueMenusOpenOnTheClubAndLeagueInView)
{
    CLeague* second = world.AddLeague();
    second->SetName(QStringLiteral("Second League"));
    CTeam* abroad = world.AddTeam(second);
    abroad->m_sName = QStringLiteral("Abroad");
    for (const CTeam* shown : {other, abroad, club})
    {
        Navigator::PutInView(QVariant::fromValue(ClubRef{shown->GetId()}));
        Navigator::PutInView(QVariant::fromValue(LeagueRef{shown->m_iLeagueId}));
        auto* team = qobject_cast<TeamMenuDialog*>(Open(ComplexMenuDialog::TeamMenu)->Popup());
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->Club().club, shown->GetId()) << shown->m_sName.toStdString();
        EXPECT_EQ(team->Chooser()->currentText(), shown->m_sName);
        Screens()->closeDialog();
        Settle();
        auto* leagueMenu = qobject_cast<LeagueMenuDialog*>(Open(ComplexMenuDialog::LeagueMenu)->Popup());
        ASSERT_NE(leagueMenu, nullptr);
        EXPECT_EQ(leagueMenu->League().league, shown->m_iLeagueId) << shown->m_sName.toStdString();
        Screens()->closeDialog();
        Settle();
    }
}

TEST_F(ComplexMenuDialogCases, AnUnknownKindShowsNothingAndTheNextClickCloses)
{
    QPointer<ComplexMenuDialog> host = Open(9);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->Popup(), nullptr);
    Click(host, QPoint(5, 5), Qt::LeftButton);
    EXPECT_FALSE(host && host->isVisible());
}

TEST_F(ComplexMenuDialogCases, OnlyALeftClickBesideThePopUpClosesTheMenu)
{
    QPointer<ComplexMenuDialog> host = Open(2);
    ASSERT_NE(host, nullptr);
    QSignalSpy restyle(Screens(), &BaseScreen::ReloadUpperArea);
    Click(host, QPoint(5, 400), Qt::RightButton);
    EXPECT_TRUE(host->isVisible());
    // The pop-up's own background passes the press on to the host.
    Click(host, host->Popup()->geometry().bottomLeft() + QPoint(2, -2), Qt::LeftButton);
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(restyle.count(), 0);
    Click(host, QPoint(5, 400), Qt::LeftButton);
    EXPECT_FALSE(host && host->isVisible());
    EXPECT_EQ(restyle.count(), 1);
}

// With a menu open (the game menu stays open under the quit question and
// its CANCEL or Escape), a click on another menu's button of the top bar
// opens that menu: the click is not spent on closing the first one. A click
// on the open menu's own button only closes it.
TEST_F(ComplexMenuDialogCases, AClickOnAnotherMenusButtonOpensThatMenu)
{
    UpperArea* bar = Screens()->GetUpperArea();
    ASSERT_NE(bar, nullptr);
    const auto button = [bar](int kind) -> QPushButton*
    {
        for (QPushButton* b : bar->findChildren<QPushButton*>())
            if (b->property(ComplexMenuDialog::kOpensMenu) == QVariant(kind))
                return b;
        return nullptr;
    };
    const auto centreOf = [](QWidget* widget, QWidget* host)
    { return host->mapFromGlobal(widget->mapToGlobal(widget->rect().center())); };
    // The top bar shows over a page of the game.
    Screens()->SetUpperAreaVisible(true);
    Screens()->openHomeScreen(false);
    Settle();
    for (int kind : {0, 1, 2, 3, 4})
    {
        ASSERT_NE(button(kind), nullptr) << kind;
        ASSERT_TRUE(button(kind)->isVisible()) << kind;
    }

    QPointer<ComplexMenuDialog> game = Open(ComplexMenuDialog::GameMenu);
    ASSERT_NE(game, nullptr);
    Settle();
    Click(game, centreOf(button(ComplexMenuDialog::LeagueMenu), game), Qt::LeftButton);
    QCoreApplication::processEvents();
    Settle();
    EXPECT_TRUE(game.isNull());
    auto* league = qobject_cast<ComplexMenuDialog*>(Screens()->CurrentDialog());
    ASSERT_NE(league, nullptr) << "the click on LEAGUE was swallowed";
    ASSERT_NE(league->Popup(), nullptr);
    EXPECT_STREQ(league->Popup()->metaObject()->className(), "LeagueMenuDialog");

    QPointer<ComplexMenuDialog> same = league;
    Click(league, centreOf(button(ComplexMenuDialog::LeagueMenu), league), Qt::LeftButton);
    QCoreApplication::processEvents();
    Settle();
    EXPECT_TRUE(same.isNull());
    EXPECT_EQ(Screens()->CurrentDialog(), nullptr) << "the open menu's own button closes it";
}

// Finish Today keeps the play menu open, but a morning stop of that day takes
// the manager to its page with its message: the menu goes, so that it is not
// left drawn over the page he has to look at.
TEST_F(ComplexMenuDialogCases, AStopOfTheDayTakesThePlayMenuAway)
{
    QPointer<ComplexMenuDialog> host = Open(ComplexMenuDialog::PlayMenu);
    ASSERT_NE(host, nullptr);
    Settle();
    MorningStop stop;
    stop.kind = MorningStop::InjuredInLineup;
    stop.screen = MorningStop::Screen::Lineup;
    stop.title = QStringLiteral("Attention!");
    stop.text = QStringLiteral("Your lineup contains injured players. Please review your lineup.");
    Screens()->GetUpperArea()->ShowMorningStop(stop);
    Settle();
    EXPECT_TRUE(host.isNull()) << "the play menu stayed over the lineup";
    EXPECT_EQ(Screens()->CurrentScreenType(), BaseScreen::kLineupScreen);
    ASSERT_NE(Screens()->CurrentDialog(), nullptr);
    EXPECT_EQ(qobject_cast<ComplexMenuDialog*>(Screens()->CurrentDialog()), nullptr) << "the message shows";
}

// Escape closes the menu from wherever its focus stands, so no clear layer
// stays over the window to take the next click.
TEST_F(ComplexMenuDialogCases, EscapeClosesTheMenuAndLeavesNoLayerOverTheWindow)
{
    for (int kind : {0, 1, 2, 3, 4})
    {
        QPointer<ComplexMenuDialog> host = Open(kind);
        ASSERT_NE(host, nullptr);
        Settle();
        QSignalSpy restyle(Screens(), &BaseScreen::ReloadUpperArea);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QWidget* inside = host->Popup()->findChild<QWidget*>();
        QCoreApplication::sendEvent(inside ? inside : host->Popup(), &press);
        EXPECT_FALSE(host && host->isVisible()) << kind;
        EXPECT_EQ(restyle.count(), 1) << kind;
        Settle();
        EXPECT_TRUE(host.isNull()) << kind;
        EXPECT_EQ(Screens()->CurrentDialog(), nullptr) << kind;
    }
}

TEST_F(ComplexMenuDialogCases, AnEntryClosesTheMenuAndOpensWhatItNames)
{
    QPointer<ComplexMenuDialog> host = Open(3);
    ASSERT_NE(host, nullptr);
    QSignalSpy question(host.data(), &ComplexMenuDialog::openQuestionDialog);
    Entry(*host->Popup(), QStringLiteral("Resign from Team"))->click();
    EXPECT_FALSE(host && host->isVisible());
    ASSERT_EQ(question.count(), 1);
    EXPECT_EQ(question.at(0).at(0).toInt(), 7);
    // The resignation question is the manager's dialog now.
    EXPECT_NE(Screens()->CurrentDialog(), nullptr);
    EXPECT_EQ(qobject_cast<ComplexMenuDialog*>(Screens()->CurrentDialog()), nullptr);
}

TEST_F(ComplexMenuDialogCases, ARunStartsOnlyAfterTheMenuHasClosed)
{
    QPointer<ComplexMenuDialog> host = Open(4);
    ASSERT_NE(host, nullptr);
    int days = 0;
    bool menuShownDuringRun = false;
    UpperArea::SetDaySimulation(
        [&]
        {
            ++days;
            menuShownDuringRun |= host && host->isVisible();
            m_Date.SetToday(Today().addDays(1));
        });
    Entry(*host->Popup(), QStringLiteral("Next Week"))->click();
    EXPECT_EQ(days, 0) << "the run waits for the event loop";
    EXPECT_FALSE(host && host->isVisible());
    QCoreApplication::processEvents();
    Settle();
    EXPECT_GT(days, 0);
    EXPECT_FALSE(menuShownDuringRun);
    EXPECT_EQ(Today().dayOfWeek(), 1);
}

TEST_F(ComplexMenuDialogCases, FinishTodayKeepsThePlayMenuAndShowsTheNewDay)
{
    AddEvent(Today().addDays(1), 12, QStringLiteral("Camp"));
    AddEvent(Today().addDays(4), 14, QStringLiteral("Opening"));
    QPointer<ComplexMenuDialog> host = Open(4);
    ASSERT_NE(host, nullptr);
    auto* menu = qobject_cast<SimMenuDialog*>(host->Popup());
    ASSERT_EQ(menu->EventEntries().size(), 2);
    UpperArea::SetDaySimulation([&] { m_Date.SetToday(Today().addDays(1)); });
    menu->FinishTodayEntry()->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(host && host->isVisible());
    ASSERT_EQ(menu->EventEntries().size(), 1);
    EXPECT_TRUE(menu->EventEntries().first()->text().endsWith(QStringLiteral("Opening")));
}

// The one-day run's progress dialog and the rebuilt screen take the focus;
// the play menu that stays open takes it back, so Escape still closes it and
// the next click is not taken by an entry that starts a longer run.
TEST_F(ComplexMenuDialogCases, AfterFinishTodayEscapeStillClosesThePlayMenu)
{
    ActivateWindow();
    QPointer<ComplexMenuDialog> host = Open(4);
    ASSERT_NE(host, nullptr);
    Settle();
    auto* menu = qobject_cast<SimMenuDialog*>(host->Popup());
    UpperArea::SetDaySimulation(
        [&]
        {
            Screens()->openProgressDialog(3);
            if (QWidget* progress = Screens()->findChild<ProgressDialog*>())
                progress->setFocus();
            m_Date.SetToday(Today().addDays(1));
            Screens()->closeProgressDialog();
        });
    menu->FinishTodayEntry()->click();
    Settle();
    ExpectEscapeFromTheFocusCloses(host);
}

// "Save Current Game" leaves the game menu open behind the save's progress
// and message, and the screen below may take the focus meanwhile: the menu
// takes it back, so Escape still closes it and no key reaches the screen.
TEST_F(ComplexMenuDialogCases, TheFocusFallingBelowTheOpenMenuComesBackToIt)
{
    ActivateWindow();
    auto* below = new QLineEdit(Screens()); // a field of the screen under the menu's layer
    below->show();
    QPointer<ComplexMenuDialog> host = Open(2);
    ASSERT_NE(host, nullptr);
    Settle();
    below->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), below) << "the screen below has taken the keys";
    QCoreApplication::processEvents();
    Settle();
    ExpectEscapeFromTheFocusCloses(host);
    // A message over the menu keeps the keys while it is open.
    host = Open(2);
    Screens()->openMessageDialog(QStringLiteral("Game Saved"), QStringLiteral("Saved."), QStringLiteral("Ok"),
                                 QString(), QString());
    QWidget* message = Screens()->CurrentDialog();
    ASSERT_NE(message, nullptr);
    message->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(host->hasFocus());
    Screens()->closeDialog();
    QCoreApplication::processEvents();
    Settle();
    delete below;
}

TEST_F(ComplexMenuDialogCases, SpecificDateOpensTheSimToDateDialog)
{
    QPointer<ComplexMenuDialog> host = Open(4);
    ASSERT_NE(host, nullptr);
    Entry(*host->Popup(), QStringLiteral("Specific Date"))->click();
    EXPECT_FALSE(host && host->isVisible());
    ASSERT_NE(Screens()->CurrentDialog(), nullptr);
    EXPECT_STREQ(Screens()->CurrentDialog()->metaObject()->className(), "SimToDateDialog");
}
} // namespace
