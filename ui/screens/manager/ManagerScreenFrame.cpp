/*
 * Lays the common frame around a manager screen: basic setup, top background, a row of tab
 * buttons, then the sub bar and bottom bar. A click on a tab raises a navigation signal on the
 * screen itself, looked up by name at run time, so the builder needs nothing but a QWidget. The
 * screen must therefore declare signals with the names and parameters used here, as
 * ManagerTabScreen does.
 */
#include "ui/screens/manager/ManagerScreenFrame.h"

#include "ui/screens/league/LeagueScreenFrame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace ManagerScreenFrameLocal
{
struct TabRow
{
    const char* text;
    int width;
    const char* signal;
};
// Rows must follow the ManagerTab order, because the loop index is both the row and the value
// compared with the selected tab. A misspelt signal name still compiles and fails when the tab is
// clicked.
const TabRow kManagerTabs[ManagerScreenFrame::ManagerTabCount] = {
    {QT_TRANSLATE_NOOP("ManagerScreenFrame", "MANAGER HOME"), 140, "openHomeScreen"},
    {QT_TRANSLATE_NOOP("ManagerScreenFrame", "MANAGER OPTIONS"), 155, "openManagerOptionsScreen"},
    {QT_TRANSLATE_NOOP("ManagerScreenFrame", "MANAGER NEWS"), 140, "openManagerNewsScreen"},
    {QT_TRANSLATE_NOOP("ManagerScreenFrame", "AVAILABLE JOBS"), 155, "openJobOffersScreen"},
};
} // namespace ManagerScreenFrameLocal

namespace ManagerScreenFrame
{
void BuildManagerFrame(QWidget* screen, ManagerTab selected)
{
    using namespace ManagerScreenFrameLocal;
    LeagueScreenFrame::SetUpScreen(screen, true);
    screen->setAutoFillBackground(true);
    auto* top = new QLabel(screen);
    top->setObjectName(QStringLiteral("background_top"));
    top->setGeometry(0, 0, LeagueScreenFrame::ScreenWidth(), 28);
    int x = 0;
    for (int tab = 0; tab < ManagerTabCount; ++tab)
    {
        const TabRow& row = kManagerTabs[tab];
        auto* button = new QPushButton(QCoreApplication::translate("ManagerScreenFrame", row.text), screen);
        button->setObjectName(tab == selected ? QStringLiteral("tab_first_selected")
                                              : QStringLiteral("tab_first"));
        // A tab is at least as wide as its caption in the skin's font.
        const int width = std::max(row.width, button->sizeHint().width());
        // A row width of 155 with a hint of 170 gives a tab of 170, and the next one starts that
        // much further right, so captions don't overlap.
        button->setGeometry(x, 0, width, 28);
        x += width;
        if (tab == selected)
        {
            // The home page's own tab is greyed as well; elsewhere the shown
            // page's tab only stays put.
            button->setEnabled(tab != TabHome);
            continue;
        }
        const char* signal = row.signal;
        // The argument list must match the signal's parameters or invokeMethod won't find it,
        // hence the extra message number, -1, for the news tab. Using the screen as context ends
        // the connection when the screen is destroyed.
        QObject::connect(button, &QPushButton::clicked, screen,
                         [screen, signal, tab]
                         {
                             if (tab == TabNews)
                                 QMetaObject::invokeMethod(screen, signal, Qt::DirectConnection,
                                                           Q_ARG(bool, false), Q_ARG(int, -1));
                             else
                                 QMetaObject::invokeMethod(screen, signal, Qt::DirectConnection,
                                                           Q_ARG(bool, false));
                         });
    }
    LeagueScreenFrame::BuildSubBar(screen);
    LeagueScreenFrame::BuildBottomBar(screen);
}
} // namespace ManagerScreenFrame
