/*
 * Builds the frame shared by a staff member's two pages: the top strip, two tabs and the bars. The
 * strip is created before the tabs so that they lie on top of it. The shown page's tab is
 * disabled, and the other one raises a signal on the screen by name.
 */
#include "ui/screens/manager/StaffScreenFrame.h"

#include "ui/screens/ScreenBase.h"
#include "ui/screens/league/LeagueScreenFrame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace StaffScreenFrame
{
TabRow BuildStaffFrame(ScreenBase* screen, StaffTab selected, int backgroundHeight)
{
    LeagueScreenFrame::SetUpScreen(screen, true);
    screen->setAutoFillBackground(true);
    auto* top = new QLabel(screen);
    top->setObjectName(QStringLiteral("background_top"));
    top->setGeometry(0, 0, LeagueScreenFrame::ScreenWidth(), backgroundHeight);
    TabRow row;
    row.profile = new QPushButton(QCoreApplication::translate("StaffScreenFrame", "PROFILE"), screen);
    row.profile->setGeometry(0, 0, 78, 28);
    row.edit = new QPushButton(QCoreApplication::translate("StaffScreenFrame", "EDIT"), screen);
    row.edit->setGeometry(78, 0, 95, 28);
    QPushButton* shown = selected == TabProfile ? row.profile : row.edit;
    QPushButton* other = selected == TabProfile ? row.edit : row.profile;
    shown->setObjectName(QStringLiteral("tab_first_selected"));
    shown->setEnabled(false);
    other->setObjectName(QStringLiteral("tab_first"));
    // The signal is found by name at run time, so a screen passed here needs an invokable method
    // of this name taking one int. For TabEdit that is openStaffInfoScreen. The id is read at the
    // click, not when the tabs are built.
    const char* signal = selected == TabProfile ? "openPersonalEditScreen" : "openStaffInfoScreen";
    // The other page opens for the staff member this one shows.
    QObject::connect(other, &QPushButton::clicked, screen,
                     [screen, signal] {
                         QMetaObject::invokeMethod(screen, signal, Qt::DirectConnection,
                                                   Q_ARG(int, screen->ShownRecord()));
                     });
    LeagueScreenFrame::BuildSubBar(screen);
    LeagueScreenFrame::BuildBottomBar(screen);
    return row;
}
} // namespace StaffScreenFrame
