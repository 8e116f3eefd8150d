/*
 * Builds the shared parts of the league screens as child widgets at fixed pixel positions, and
 * holds the league switching of the setup pages. A screen arrives as a plain QWidget, so its
 * signals and slots are reached by name at run time; a misspelt name compiles and fails only when
 * used. Object names tie the parts together: the skin styles by them, and screens find their
 * widgets again through them. On a setup page a choice in the league box runs ChangeLeagueSlot,
 * which stores the league, announces it and refills the page.
 */
#include "ui/screens/league/LeagueScreenFrame.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace LeagueScreenFrameLocal
{
// The text is a translation key, looked up when the row is built. The width is a minimum in
// pixels, and the signal must name a signal of the screen exactly.
struct TabRow
{
    const char* text;
    int width;
    const char* signal;
};
// Indexed by LeagueTab, so the rows must keep the order of that enum; a new tab needs an entry in
// both places.
const TabRow kLeagueTabs[LeagueScreenFrame::LeagueTabCount] = {
    {QT_TRANSLATE_NOOP("LeagueScreenFrame", "LEAGUE HOME"), 110, "openLeagueHomeScreen"},
    {QT_TRANSLATE_NOOP("LeagueScreenFrame", "STANDINGS"), 95, "openStandingsScreen"},
    {QT_TRANSLATE_NOOP("LeagueScreenFrame", "SCHEDULE"), 95, "openScheduleScreen"},
    {QT_TRANSLATE_NOOP("LeagueScreenFrame", "LEAGUE STATS"), 110, "openLeagueStatsScreen"},
    {QT_TRANSLATE_NOOP("LeagueScreenFrame", "TRANSACTIONS"), 125, "openLeagueRosterScreen"},
    {QT_TRANSLATE_NOOP("LeagueScreenFrame", "NEWS"), 78, "openLeagueNewsScreen"},
    {QT_TRANSLATE_NOOP("LeagueScreenFrame", "LEAGUE EVENTS"), 125, "openLeagueEventsScreen"},
};

// The parent owns the label and deletes it. The name is what style sheets and findChild() go by.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    return label;
}

// A button that emits a navigation signal of the screen, asking for a new
// screen; the free-agent list goes with the league roster lists' signal.
void EmitOnClick(QPushButton* button, QWidget* screen, const char* signal)
{
    if (!signal)
        return;
    // The screen is the context object, so the connection ends with it. The lambda keeps only the
    // pointer to the name, which therefore must outlive the button; string literals do.
    QObject::connect(
        button, &QPushButton::clicked, screen,
        [screen, signal]
        {
            // invokeMethod looks for a method that fits the arguments given. This signal takes a
            // bool and an int, so the one-argument call below would not find it.
            if (qstrcmp(signal, "openLeagueRosterScreen") == 0)
                QMetaObject::invokeMethod(screen, signal, Qt::DirectConnection, Q_ARG(bool, false),
                                          Q_ARG(int, LeagueScreenFrame::kFreeAgentList));
            else
                QMetaObject::invokeMethod(screen, signal, Qt::DirectConnection, Q_ARG(bool, false));
        });
}

QPushButton* MakeButton(QWidget* screen, const QString& text, const char* name, const QRect& rect)
{
    auto* button = new QPushButton(text, screen);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    return button;
}
} // namespace LeagueScreenFrameLocal

namespace LeagueScreenFrame
{
int ScreenWidth()
{
    using namespace LeagueScreenFrameLocal;
    return g_iScreenWidth;
}

int ScreenHeight()
{
    using namespace LeagueScreenFrameLocal;
    return g_iScreenHeight;
}

QString Translate(const QWidget* screen, const char* text)
{
    using namespace LeagueScreenFrameLocal;
    // The context is the class name of the actual screen object: for a LeagueRosterScreen the text
    // is looked up under "LeagueRosterScreen".
    return QCoreApplication::translate(screen->metaObject()->className(), text);
}

void SetUpScreen(QWidget* screen, bool alwaysShowToolTips)
{
    using namespace LeagueScreenFrameLocal;
    screen->setObjectName(ScreenObjectName());
    screen->setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    if (alwaysShowToolTips)
        screen->setAttribute(Qt::WA_AlwaysShowToolTips);
}

// Lays the tabs side by side, each starting where the one before ends. With the widths of the
// table, STANDINGS starts at 110 and SCHEDULE at 205; if STANDINGS needs 101 pixels instead of 95,
// SCHEDULE and all tabs after it move right by 6.
void BuildLeagueTabRow(QWidget* screen, LeagueTab selected, int shownLeague, int backgroundHeight)
{
    using namespace LeagueScreenFrameLocal;
    MakeLabel(screen, "background_top", QRect(0, 0, ScreenWidth(), backgroundHeight));
    const CLeague* league = DATABASE::GetLeague(shownLeague);
    int x = 0;
    for (int tab = 0; tab < LeagueTabCount; ++tab)
    {
        const TabRow& row = kLeagueTabs[tab];
        QPushButton* button =
            MakeButton(screen, QCoreApplication::translate("LeagueScreenFrame", row.text),
                       tab == selected ? "tab_first_selected" : "tab_first", QRect(x, 0, row.width, 28));
        // A skin with a wider tab font widens the tab rather than clip its name.
        button->ensurePolished();
        // The size hint is right only after polishing, when the style sheet's font is in effect.
        // The table's width stays the lower bound.
        const int width = std::max(row.width, button->sizeHint().width());
        button->resize(width, 28);
        x += width;
        if (tab == selected)
            button->setEnabled(false);
        // An unknown league counts as one without a schedule, so the tab is disabled instead of a
        // null league being read.
        if (tab == TabSchedule && !(league && league->IsFullyManaged()))
            button->setEnabled(false);
        EmitOnClick(button, screen, row.signal);
    }
}

void BuildSubBar(QWidget* screen)
{
    using namespace LeagueScreenFrameLocal;
    MakeLabel(screen, "background_sub", QRect(0, 28, ScreenWidth(), 25));
    MakeLabel(screen, "background_sub_shadow", QRect(0, 28, ScreenWidth(), 25));
}

// The game settings page returns early with a single disabled sub-tab and no league box, so a
// caller that uses the result must expect null.
QComboBox* BuildSetupTabRow(QWidget* screen, SetupPage page)
{
    using namespace LeagueScreenFrameLocal;
    MakeLabel(screen, "background_top", QRect(0, 0, ScreenWidth(), 28));
    const bool game = page == SetupGameSettings;
    QPushButton* heading =
        MakeButton(screen,
                   QCoreApplication::translate("LeagueScreenFrame",
                                               game ? QT_TRANSLATE_NOOP("LeagueScreenFrame", "GAME SETUP")
                                                    : QT_TRANSLATE_NOOP("LeagueScreenFrame", "LEAGUE SETUP")),
                   "tab_first_selected", QRect(0, 0, 110, 28));
    heading->setEnabled(false);
    if (!game)
        EmitOnClick(heading, screen, "openLeagueHomeScreen");

    BuildSubBar(screen);
    const QString settingsText = QCoreApplication::translate("LeagueScreenFrame", "SETTINGS");
    if (game)
    {
        MakeButton(screen, settingsText, "sub_first", QRect(0, 28, 90, 25))->setEnabled(false);
        return nullptr;
    }
    // Both sub-tabs are made and connected on either league page; the one for the page shown is
    // then disabled so that it cannot reopen itself.
    QPushButton* rules = MakeButton(screen, QCoreApplication::translate("LeagueScreenFrame", "RULES"),
                                    "sub_first", QRect(0, 28, 90, 25));
    EmitOnClick(rules, screen, "openLeagueInfoScreen");
    QPushButton* settings = MakeButton(screen, settingsText, "sub_first", QRect(90, 28, 90, 25));
    EmitOnClick(settings, screen, "openLeagueSettingsScreen");
    (page == SetupRules ? rules : settings)->setEnabled(false);

    auto* combo = new QComboBox(screen);
    combo->setObjectName(QStringLiteral("LeagueCombo"));
    // Right-aligned with a gap of 3 pixels: on a screen 1280 wide the box runs from 1027 to 1277.
    combo->setGeometry(ScreenWidth() - 253, 29, 250, 23);
    combo->view()->setMinimumHeight(213);
    // activated() fires only on a user's choice. FillLeagueCombo can therefore clear and reselect
    // without calling the slot; currentIndexChanged() would lead from the refill back into the
    // slot.
    QObject::connect(combo, SIGNAL(activated(int)), screen, SLOT(ChangeLeagueSlot(int)));
    return combo;
}

void BuildBottomBar(QWidget* screen)
{
    using namespace LeagueScreenFrameLocal;
    MakeLabel(screen, "bottom_bar_bg", QRect(0, ScreenHeight() - 26, ScreenWidth(), 26));
}

QLabel* BuildPanel(QWidget* screen, const QRect& rect, const QString& title)
{
    using namespace LeagueScreenFrameLocal;
    // The background is created before the heading, as later siblings are stacked on top.
    QLabel* background = MakeLabel(screen, "info", rect);
    QLabel* heading = MakeLabel(screen, "title_label", QRect(rect.x(), rect.y(), rect.width(), 20));
    heading->setText(title);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return background;
}

Table* BuildList(QWidget* screen, const QRect& rect, const QString& name, const QSize& iconSize,
                 bool uniformRowHeights)
{
    auto* header = new Header(Qt::Horizontal, screen);
    header->setObjectName(QStringLiteral("Header"));
    auto* list = new Table(screen);
    list->setObjectName(name);
    list->setUniformRowHeights(uniformRowHeights);
    list->setIconSize(iconSize);
    list->setGeometry(rect);
    list->setHeader(header);
    list->setSortingEnabled(false);
    QObject::connect(header, &Header::changeEnter, list, &Table::prepareTooltip);
    // The screen must declare both signals, as LeagueTabScreen does. Qt resolves these string
    // connections at run time and only prints a warning when a name is missing.
    QObject::connect(list, SIGNAL(BackSlotClicked()), screen, SIGNAL(BackSlotClicked()));
    QObject::connect(list, SIGNAL(NextSlotClicked()), screen, SIGNAL(NextSlotClicked()));
    return list;
}

void FillLeagueCombo(QComboBox* combo, int league)
{
    using namespace LeagueScreenFrameLocal;
    combo->clear();
    QList<const CLeague*> playable;
    // The league list may hold null entries, which are skipped.
    for (const CLeague* candidate : g_Leagues)
        if (candidate && candidate->IsActive() && candidate->IsFullyManaged())
            playable.append(candidate);
    // The stable sort keeps leagues that compare equal in the order of the league list.
    std::stable_sort(playable.begin(), playable.end(), CompareLeagueName);
    for (const CLeague* candidate : playable)
        combo->addItem(candidate->GetName(), candidate->GetId());
    // The id travels as item data, so the entry is found by league and not by its sorted position.
    // For a league that is not listed findData() gives -1, which leaves the box without a current
    // entry.
    combo->setCurrentIndex(combo->findData(league));
    combo->show();
}

// Only tests the entry; storing the league is left to the caller. An index outside the box yields
// an invalid QVariant and so false.
bool ChooseLeague(const QComboBox* combo, int entry)
{
    using namespace LeagueScreenFrameLocal;
    const QVariant data = combo->itemData(entry);
    return data.isValid() && DATABASE::GetLeague(data.toInt());
}
} // namespace LeagueScreenFrame

void LeagueSetupScreen::SaveHistoryEntry()
{
    using namespace LeagueScreenFrameLocal;
    // The league goes in as value 0, the place from which a setup page restored from history reads
    // it.
    PushHistoryEntry(m_iScreenType, {QVariant(int(m_iLeague))});
}

void LeagueSetupScreen::ChangeLeagueSlot(int iNumber)
{
    using namespace LeagueScreenFrameLocal;
    // The league chosen becomes the one in view of the window too.
    if (const auto* combo = findChild<QComboBox*>(QStringLiteral("LeagueCombo"));
        combo && LeagueScreenFrame::ChooseLeague(combo, iNumber))
    {
        // The id is read before updateScreen(), which may refill the box and so replace its
        // entries. The member is set before the signal, so a receiver that asks this page for its
        // league gets the new one.
        m_iLeague = static_cast<uint16_t>(combo->itemData(iNumber).toInt());
        emit showLeague({m_iLeague});
    }
    // Runs after a rejected entry as well, so that the page shows its unchanged league again.
    updateScreen();
}
