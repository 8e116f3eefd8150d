/*
 * Lays a clear layer over the whole window and opens one of five pop-up menus on it. The kind
 * given to the constructor picks the pop-up, whose signals are passed on through the layer's
 * signals of the same name, so the owner connects to the layer alone. An entry that leaves the
 * menu, Escape and a left click beside the pop-up all end the same way: ReloadUpperArea is
 * emitted, then the layer closes. While it is open, the layer watches the application's focus and
 * takes it back when it is lost to nothing or to a widget beneath.
 */
#include "ui/game/ComplexMenuDialog.h"

#include "core/database/GlobalState.h"
#include "ui/game/GameMenuDialog.h"
#include "ui/game/LeagueMenuDialog.h"
#include "ui/game/ManagerMenuDialog.h"
#include "ui/game/SimMenuDialog.h"
#include "ui/game/TeamMenuDialog.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/SignalRoutes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

// The host's signals a pop-up's signal of the same name passes on to (the
// pop-up's own restyling of the top bar, ReloadUpperArea, is the host's to do
// when the menu closes).
#define RIMEHOLT_MENU_ROUTES(X)                                                                              \
    X(showClub)                                                                                              \
    X(showLeague)                                                                                            \
    X(openLeagueInfoScreen)                                                                                  \
    X(openLeagueSettingsScreen)                                                                              \
    X(openLeagueHomeScreen)                                                                                  \
    X(openStandingsScreen)                                                                                   \
    X(openNextSeasonScreen)                                                                                  \
    X(openScheduleScreen)                                                                                    \
    X(openDraftScreen)                                                                                       \
    X(openRosterScreen)                                                                                      \
    X(openLeagueRosterScreen)                                                                                \
    X(openLineupScreen)                                                                                      \
    X(openTrainingScreen)                                                                                    \
    X(openScoutingScreen)                                                                                    \
    X(openTacticScreen)                                                                                      \
    X(openNewsScreen)                                                                                        \
    X(openManagerNewsScreen)                                                                                 \
    X(openLeagueNewsScreen)                                                                                  \
    X(openLeagueZevScreen)                                                                                   \
    X(openLeagueStatsScreen)                                                                                 \
    X(openLeagueEventsScreen)                                                                                \
    X(openTeamNewsScreen)                                                                                    \
    X(openFinanceScreen)                                                                                     \
    X(openTeamStaffScreen)                                                                                   \
    X(openTeamHomeScreen)                                                                                    \
    X(openTeamScheduleScreen)                                                                                \
    X(openSalaryObligationsScreen)                                                                           \
    X(openPossibleFreeAgentsScreen)                                                                          \
    X(openUnsignedDrafteesScreen)                                                                            \
    X(openTradeOfferScreen)                                                                                  \
    X(openDraftLogScreen)                                                                                    \
    X(openWorldScreen)                                                                                       \
    X(openHofScreen)                                                                                         \
    X(openHomeScreen)                                                                                        \
    X(openTransferCenterScreen)                                                                              \
    X(openTransferSummaryScreen)                                                                             \
    X(openManagerOptionsScreen)                                                                              \
    X(openSimToDateDialog)                                                                                   \
    X(openProgressDialog)                                                                                    \
    X(progressWorld)                                                                                         \
    X(updateUpperArea)                                                                                       \
    X(updateUpperAreaButtons)                                                                                \
    X(openCloseGameDialog)                                                                                   \
    X(closeProgressDialog)                                                                                   \
    X(updateMainScreen)                                                                                      \
    X(openJobOffersScreen)                                                                                   \
    X(openGmRankingsScreen)                                                                                  \
    X(openQuestionDialog)                                                                                    \
    X(openTeamTransactionsScreen)                                                                            \
    X(openGameSettingsScreen)                                                                                \
    X(openTeamEditScreen)                                                                                    \
    X(openLeagueEditScreen)                                                                                  \
    X(openSaveQuickstartDialog)                                                                              \
    X(openSaveAsDialog)                                                                                      \
    X(openCreateTeamFileDialog)                                                                              \
    X(openSelectGmDialog)                                                                                    \
    X(openAddRemoveGmDialog)                                                                                 \
    X(openHistoryLeagueScreen)                                                                               \
    X(openHistoryTeamScreen)                                                                                 \
    X(openMilestoneWatchScreen)                                                                              \
    X(openProtectPlayersScreen)                                                                              \
    X(openRemovePlayersScreen)                                                                               \
    X(updateSimMenu)                                                                                         \
    X(openGameScreen)                                                                                        \
    X(openGamePreviewScreen)                                                                                 \
    X(openBoardConfidenceScreen)                                                                             \
    X(openStartScreenFromGame)                                                                               \
    X(openMessageDialog)

namespace ComplexMenuDialogLocal
{
// The calls by name of the host's signals.
namespace Calls
{
// The list of names is expanded twice, here for the calls and in Forwarded for the connections. A
// signal added to the list therefore reaches both, and the two cannot drift apart.
RIMEHOLT_MENU_ROUTES(RIMEHOLT_ROUTE_CALL)
} // namespace Calls

// Every signal of the pop-up reaches the host's signal of the same name; an
// entry that leaves the menu closes it.
template <class Sender> Sender* Forwarded(Sender* sender, ComplexMenuDialog* host)
{
// The list hands its macro a name and nothing else; this adapter supplies the host and the
// namespace of the calls.
#define RIMEHOLT_MENU_LINK(name) RIMEHOLT_ROUTE(name, host, Calls)
    RIMEHOLT_MENU_ROUTES(RIMEHOLT_MENU_LINK)
#undef RIMEHOLT_MENU_LINK
    if constexpr (requires { &Sender::closeComplexMenu; })
        QObject::connect(sender, &Sender::closeComplexMenu, host, &ComplexMenuDialog::closeSlot);
    // Returned as it came, so that a pop-up can be created and linked in one expression. The
    // template must see the concrete pop-up class: the test for closeComplexMenu is made on that
    // type at compile time, and a class without the signal simply gets no such connection.
    return sender;
}

// True when the widget lies under the menu's layer: inside a sibling of the
// layer that is stacked below it (the screens, the top bar).
bool IsBelow(const QWidget* widget, const QWidget* layer)
{
    // Siblings can be compared only under a common parent, so a layer without one has nothing
    // below it.
    const QWidget* parent = layer->parentWidget();
    if (!parent)
        return false;
    const QWidget* top = widget;
    // Climbs from the widget to its ancestor directly under the layer's parent: a text field deep
    // inside a screen is judged by that screen. A widget from another tree climbs to null and
    // counts as not below.
    while (top && top->parentWidget() != parent)
        top = top->parentWidget();
    if (!top || top == layer)
        return false;
    // Qt keeps sibling widgets in the child list in stacking order, the topmost last. With a
    // screen, the top bar and the layer at 0, 1 and 2, the first two are below. The casts are
    // there only because the search takes non-const pointers.
    const QObjectList& stack = parent->children();
    return stack.indexOf(const_cast<QWidget*>(top)) < stack.indexOf(const_cast<QWidget*>(layer));
}
} // namespace ComplexMenuDialogLocal

// Gives the keyboard back to the layer. It may run some time after the focus moved, so it looks
// again at whether the menu is still visible and who has the focus now. Focus on nothing, beneath
// the layer or inside the pop-up goes to the layer itself; focus anywhere else is left alone.
void ComplexMenuDialog::ReclaimFocus()
{
    if (!isVisible())
        return;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && !isAncestorOf(focus) && !ComplexMenuDialogLocal::IsBelow(focus, this))
        return; // a dialog over the menu keeps it
    // A screen rebuilt while the menu is open can end up stacked above the layer, so it is brought
    // to the front before it takes the focus.
    raise();
    activateWindow();
    setFocus(Qt::PopupFocusReason);
}

// The layer spans the window, so that clicks beside the pop-up land on it. The kind is kept
// because mousePressEvent compares it with the kOpensMenu property of the top bar's buttons; both
// must use the same numbers.
ComplexMenuDialog::ComplexMenuDialog(QWidget* parent, int menu, ClubRef club, LeagueRef league)
    : QWidget(parent), m_iKind(menu)
{
    setGeometry(0, 0, g_usWindowWidth, g_usWindowHeight);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    switch (menu)
    {
    case LeagueMenu:
        // The new pop-up has the layer as its parent, which deletes it along with itself. It goes
        // through Forwarded while its exact class is still known.
        m_pPopup = ComplexMenuDialogLocal::Forwarded(new LeagueMenuDialog(this, league), this);
        break;
    case TeamMenu:
        m_pPopup = ComplexMenuDialogLocal::Forwarded(new TeamMenuDialog(this, club, league), this);
        break;
    case GameMenu:
        m_pPopup = ComplexMenuDialogLocal::Forwarded(new GameMenuDialog(this), this);
        break;
    case ManagerMenu:
        m_pPopup = ComplexMenuDialogLocal::Forwarded(new ManagerMenuDialog(this), this);
        break;
    case PlayMenu:
        m_pPopup = ComplexMenuDialogLocal::Forwarded(new SimMenuDialog(this), this);
        // The cast holds because the pop-up was created as a SimMenuDialog just above. Slots run
        // in the order they were connected, so the pop-up refreshes itself before the handler at
        // the end of this constructor takes the focus back.
        connect(this, &ComplexMenuDialog::updateSimMenu, static_cast<SimMenuDialog*>(m_pPopup),
                &SimMenuDialog::updateDialog);
        break;
    // An unknown kind leaves the layer without a pop-up and skips the focus connections below.
    default:
        return;
    }

    // A menu that stays open behind a dialog of one of its entries (the save's
    // message, the day's progress) or behind the screen its run rebuilt takes
    // the focus back when the focus falls to nothing or to the screen below
    // its layer, so that Escape closes it and no key reaches the screen.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now)
            {
                // The focus change is still under way when this signal arrives, so the answer
                // waits for the next turn of the event loop, and ReclaimFocus then judges afresh.
                // With the layer as context, the call is dropped if the layer is deleted first.
                if (isVisible() && (!now || ComplexMenuDialogLocal::IsBelow(now, this)))
                    QTimer::singleShot(0, this, [this] { ReclaimFocus(); });
            });
    connect(this, &ComplexMenuDialog::updateSimMenu, this, [this] { ReclaimFocus(); });
}

// The shared way out for the pop-up's closeComplexMenu and for Escape. The owner hears of the
// closing before the layer is hidden.
void ComplexMenuDialog::closeSlot()
{
    emit ReloadUpperArea();
    close();
}

void ComplexMenuDialog::mousePressEvent(QMouseEvent* event)
{
    // A left click beside the pop-up closes the menu; clicks on it stay.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return;
    emit ReloadUpperArea();
    // Closing has to come before the search below: childAt on the parent passes over hidden
    // widgets, while a layer still showing would be found itself in place of the button under it.
    close();
    // The press fell on another menu's button of the top bar: that menu opens,
    // where the closing alone would have swallowed the click. The button of
    // this menu only closes it.
    QWidget* below =
        parentWidget() ? parentWidget()->childAt(mapToParent(event->position().toPoint())) : nullptr;
    // The click may have hit a child of the button, so the search climbs to the first widget that
    // carries the property. It ends at null when there is none, and the cast below then gives null
    // too.
    while (below && !below->property(kOpensMenu).isValid())
        below = below->parentWidget();
    auto* button = qobject_cast<QAbstractButton*>(below);
    // With the team menu open, a press on the league menu's button opens that one, while a press
    // on the team button only closes. The click waits until this press has been handled, and is
    // dropped if the button is deleted before then.
    if (button && button->isEnabled() && button->property(kOpensMenu).toInt() != m_iKind)
        QTimer::singleShot(0, button, [button] { button->click(); });
}

void ComplexMenuDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The menu button that opened the menu keeps no focus under it: Escape
    // there would close nothing and leave the clear layer over the window.
    setFocus(Qt::PopupFocusReason);
}

// Escape arrives here only while the focus is on the layer or on a child that passes the key on,
// which is why the focus is guarded so closely. Other keys get QWidget's default handling.
void ComplexMenuDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
    {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    closeSlot();
}
