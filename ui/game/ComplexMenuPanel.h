#pragma once

#include <QPushButton>
#include <QString>

class CLeague;
class CRules;
class QLabel;
class QWidget;

// The look shared by the five pop-up menus of the top bar: a panel of
// buttons grouped under section headers, placed with absolute geometry and
// styled by the skin through object names. Each pop-up is its own panel.
namespace ComplexMenuPanel
{
constexpr int kRow = 20;
// The pop-ups stand below the top bar.
constexpr int kTop = 80;

// The section icons' object names, each drawn by the skin.
inline constexpr const char* kIconBasic = "complex_menu_icon_basic";
inline constexpr const char* kIconAdvanced = "complex_menu_icon_advanced";
inline constexpr const char* kIconInfo = "complex_menu_icon_info";
inline constexpr const char* kIconJob = "complex_menu_icon_job";
inline constexpr const char* kIconTransactions = "complex_menu_icon_transactions";
inline constexpr const char* kIconLogs = "complex_menu_icon_logs";
inline constexpr const char* kIconFrontOffice = "complex_menu_icon_front_office";

// A name shown in a button or menu action: a single "&" would mark a
// shortcut letter and vanish.
QString MenuText(const QString& text);

// Trades are open in a league of these rules: it allows trading and its
// deadline, if it has one, is today or later (false without rules).
bool TradingOpen(const CRules* rules);

// The league the league and team menus show: the league given (the one in
// view), or when that names no league the first active league. Null when no
// league is active.
CLeague* MenuLeague(int league);

// Makes the widget the pop-up panel "menu_popup_bg": width x height, its
// right part xOffset pixels from the window's right edge.
void SetUpPanel(QWidget* panel, int xOffset, int width, int height);
QLabel* AddTitle(QWidget* panel, const QString& text, int width = 265);
// A thin rule "line".
QLabel* AddRule(QWidget* panel, int x, int y, int width, int height);

// One column of rows, each 20 high, from the top down.
class Column
{
public:
    Column(QWidget* panel, int x, int width, int y) : m_pPanel(panel), m_iX(x), m_iWidth(width), m_iY(y) {}

    // A section header with its icon (none for a null name); takes one row.
    QLabel* Header(const char* icon, const QString& text);
    // An entry button. Hidden (shown false) it takes no row, unless keepRow
    // leaves its row empty.
    QPushButton* Entry(const QString& text, bool shown = true, bool keepRow = false);
    template <class T>
    QPushButton* Entry(const QString& text, T* receiver, void (T::*slot)(), bool shown = true,
                       bool keepRow = false)
    {
        QPushButton* button = Entry(text, shown, keepRow);
        QObject::connect(button, &QPushButton::clicked, receiver, slot);
        return button;
    }
    // The icon of the last header; null when it had none.
    QLabel* LastIcon() const { return m_pLastIcon; }
    void Gap(int pixels) { m_iY += pixels; }
    int Y() const { return m_iY; }
    int X() const { return m_iX; }
    int Width() const { return m_iWidth; }

private:
    QWidget* m_pPanel;
    int m_iX;
    int m_iWidth;
    int m_iY;
    QLabel* m_pLastIcon = nullptr;
};
} // namespace ComplexMenuPanel
