#pragma once

#include "ui/screens/LeagueRef.h"
#include "ui/screens/ScreenBase.h"

#include <QRect>
#include <QSize>
#include <QString>

class QComboBox;
class QLabel;
class Table;

// The frame the league screens stand in: the tab row at the top, the sub bar
// below it, the bottom bar, the panels and the lists wired the one way every
// league screen wires them. The screens name their own signals; the frame
// reaches them by name, so one helper serves every screen class.
namespace LeagueScreenFrame
{
// The tabs of the league tab row, left to right.
enum LeagueTab
{
    TabLeagueHome,
    TabStandings,
    TabSchedule,
    TabLeagueStats,
    TabTransactions,
    TabNews,
    TabLeagueEvents,
    LeagueTabCount
};
// The three pages of the setup tab row.
enum SetupPage
{
    SetupRules,          // league information
    SetupLeagueSettings, // league settings
    SetupGameSettings,   // game settings (no league choice)
};

// The free-agent list, which the TRANSACTIONS tab opens.
constexpr int kFreeAgentList = -5;

// Width and height of the screen area every screen takes.
int ScreenWidth();
int ScreenHeight();

// The screen's object name (by which the skin gives it its background) and its
// rectangle; alwaysShowToolTips for the screens that show tips while inactive.
void SetUpScreen(QWidget* screen, bool alwaysShowToolTips);
// The league tab row with the screen's own tab selected. SCHEDULE needs a
// league played game by game.
void BuildLeagueTabRow(QWidget* screen, LeagueTab selected, int league, int backgroundHeight = 28);
// The 25-pixel sub bar under the tab row (its two background labels).
void BuildSubBar(QWidget* screen);
// The setup tab row with its heading, its sub-tabs and, for the league pages,
// the league choice "LeagueCombo" (returned; null on the game settings page),
// whose choice goes to the screen's ChangeLeagueSlot(int).
QComboBox* BuildSetupTabRow(QWidget* screen, SetupPage page);
// The 26-pixel bar that closes the screen area.
void BuildBottomBar(QWidget* screen);
// A panel: the "info" background and the 20-pixel "title_label" across its
// top; the background label is returned.
QLabel* BuildPanel(QWidget* screen, const QRect& rect, const QString& title);
// A list with its own "Header": the header's hovered column feeds the list's
// tool tip and the mouse's back and forward buttons reach the screen's
// BackSlotClicked() and NextSlotClicked(). Sorting stays off.
Table* BuildList(QWidget* screen, const QRect& rect, const QString& name, const QSize& iconSize,
                 bool uniformRowHeights);

// Refills the league choice with the active leagues played game by game, by
// name, and makes the league's entry current (none when it is not listed).
void FillLeagueCombo(QComboBox* combo, int league);
// The league of an entry of the choice becomes the shown league; false when
// the entry names none.
bool ChooseLeague(const QComboBox* combo, int entry);

// Texts of the frame, translated in the screen class's own context.
QString Translate(const QWidget* screen, const char* text);
} // namespace LeagueScreenFrame

// The screens under the league tab row. Their navigation signals reach the
// shell's open slots of the same names; a button emits the new-screen form
// (hist false). The free-agent list is the list kind the TRANSACTIONS tab asks
// for.
class LeagueTabScreen : public ScreenBase
{
    Q_OBJECT
public:
    LeagueTabScreen(QWidget* parent, int screenType) : ScreenBase(parent, screenType) {}

signals:
    void openLeagueHomeScreen(bool hist);
    void openStandingsScreen(bool hist);
    void openScheduleScreen(bool hist);
    void openLeagueStatsScreen(bool hist);
    void openLeagueRosterScreen(bool hist, int roster);
    void openLeagueNewsScreen(bool hist);
    void openLeagueEventsScreen(bool hist);
    void openLabelLink(QString link);
    void BackSlotClicked();
    void NextSlotClicked();
};

// The league information and league settings pages: the setup tab row with
// the league choice, which makes the chosen league the shown one and refills
// the page. Both keep one value in the history, the league.
class LeagueSetupScreen : public ScreenBase
{
    Q_OBJECT
public:
    LeagueSetupScreen(QWidget* parent, int screenType, LeagueRef league)
        : ScreenBase(parent, screenType), m_iLeague(static_cast<uint16_t>(league.league))
    {
    }

    void SaveHistoryEntry() override;
    uint16_t GetLeague() const { return m_iLeague; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeague}); }

signals:
    // The league chosen in the page's chooser comes into view.
    void showLeague(LeagueRef league);
    void openLeagueHomeScreen(bool hist);
    void openLeagueInfoScreen(bool hist);
    void openLeagueSettingsScreen(bool hist);

public slots:
    void ChangeLeagueSlot(int iNumber);

protected:
    uint16_t m_iLeague;
};
