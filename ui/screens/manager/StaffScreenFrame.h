#pragma once

class QPushButton;
class ScreenBase;

// The PROFILE / EDIT tab row that heads a staff member's profile and his
// editor: the page's own tab is selected and greyed, the other one leads to the
// other page through the screen's signal of that name.
namespace StaffScreenFrame
{
enum StaffTab
{
    TabProfile,
    TabEdit
};
struct TabRow
{
    QPushButton* profile = nullptr;
    QPushButton* edit = nullptr;
};
// The screen set up in the screen area, the "background_top" strip of that
// height with the two tabs, and the sub bar under them.
TabRow BuildStaffFrame(ScreenBase* screen, StaffTab selected, int backgroundHeight);
} // namespace StaffScreenFrame
