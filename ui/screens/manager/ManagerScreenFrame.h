#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/ScreenBase.h"

#include <QString>

// The frame the manager's own screens stand in (his home page, options, news
// and the available jobs): the tab row at the top, the sub bar under it and
// the bottom bar. The tabs reach the shell through the screen's navigation
// signals, by name, so one builder serves every manager screen.
namespace ManagerScreenFrame
{
// The tabs of the manager tab row, left to right.
enum ManagerTab
{
    TabHome,
    TabOptions,
    TabNews,
    TabJobs,
    ManagerTabCount
};

// The screen's object name and rectangle, the tab row with the screen's own
// tab selected (it does nothing when clicked), the sub bar and the bottom bar.
void BuildManagerFrame(QWidget* screen, ManagerTab selected);
} // namespace ManagerScreenFrame

// The screens under the manager tab row. Their signals reach the shell's open
// slots of the same names; a tab emits the new-screen form (hist false).
class ManagerTabScreen : public ScreenBase
{
    Q_OBJECT
public:
    ManagerTabScreen(QWidget* parent, int screenType) : ScreenBase(parent, screenType) {}

signals:
    void openHomeScreen(bool hist);
    void openManagerOptionsScreen(bool hist);
    void openManagerNewsScreen(bool hist, int message);
    void openJobOffersScreen(bool hist);
    void openApplyForJobScreen(bool hist, ClubRef club = {});
    void openLabelLink(QString link);
    void BackSlotClicked();
    void NextSlotClicked();
    // The take-over's progress, shown by the shell's progress dialog.
    void openProgressDialog(int max);
    void updateProgressDialog(int step, QString text);
    void closeProgressDialog();
    void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
    // The top bar shows the manager's club anew (after a take-over).
    void UpdateUpperArea();
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
};
