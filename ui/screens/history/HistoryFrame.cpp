/*
 * Lays out the parts the history screens have in common and gives them helpers for lists, links
 * and empty notes. Build and BuildOwnTab size the screen, place the top row and end in the same
 * page bar code, so the geometry below the tabs is the same for both. Clicks are passed on by
 * name: tabs invoke a signal of the screen, page buttons a slot, and links and mouse buttons are
 * forwarded to its signals, so a screen has to declare the names used here. A screen then builds
 * its page inside the content widget, with the rebuild run through the guard.
 */
#include "ui/screens/history/HistoryFrame.h"

#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace HistoryFrameLocal
{
// The signal is a bare name looked up at run time, so a misspelt one still compiles and the tab
// then does nothing.
struct TabButton
{
    HistoryFrame::Tab tab;
    const char* text;
    int width;
    const char* signal;
};

// The order here is the order on screen, as Build adds up the widths: the tabs start at 0, 90,
// 180, 270, 375 and 525.
const TabButton kTabs[] = {
    {HistoryFrame::Tab::Players, QT_TRANSLATE_NOOP("HistoryFrame", "PLAYERS"), 90, "openHistoryPlayerScreen"},
    {HistoryFrame::Tab::Staff, QT_TRANSLATE_NOOP("HistoryFrame", "STAFF"), 90, "openHistoryStaffScreen"},
    {HistoryFrame::Tab::Teams, QT_TRANSLATE_NOOP("HistoryFrame", "TEAMS"), 90, "openHistoryTeamScreen"},
    {HistoryFrame::Tab::Leagues, QT_TRANSLATE_NOOP("HistoryFrame", "LEAGUES"), 105,
     "openHistoryLeagueScreen"},
    {HistoryFrame::Tab::Leaderboards, QT_TRANSLATE_NOOP("HistoryFrame", "LEADERBOARDS"), 150,
     "openHistoryLeaderboardsScreen"},
    {HistoryFrame::Tab::Awards, QT_TRANSLATE_NOOP("HistoryFrame", "AWARDS"), 90, "openHistoryAwardsScreen"},
};

// The history screens share their tab texts under the frame's name; a text
// of one screen's own is found under that screen's name.
QString Translate(const ScreenBase* screen, const char* text)
{
    // The lookup hands back the source text when it finds no translation, so an unchanged text
    // leads to the second lookup under the screen's class name. If that finds nothing either, the
    // source text is shown.
    const QString shared = QCoreApplication::translate("HistoryFrame", text);
    return shared != QLatin1String(text)
               ? shared
               : QCoreApplication::translate(screen->metaObject()->className(), text);
}

QLabel* Bar(QWidget* parent, const char* name, int y, int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(0, y, g_iScreenWidth, height);
    return label;
}

void SetUpScreen(ScreenBase* screen)
{
    screen->setObjectName(CHelper::GetScreenObjectNameForWidth(g_iScreenWidth));
    screen->setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    screen->setAttribute(Qt::WA_AlwaysShowToolTips);
}

// The page bar with the page buttons, the title bar under it when asked for,
// and the bottom bar.
QList<QPushButton*> BuildPageBar(ScreenBase* screen, const QList<HistoryFrame::PageButton>& pages,
                                 bool titleBar)
{
    // The bar starts where the 28 high tab row ends and reaches down to 53, which is kContentTop;
    // a change of either height has to be made in both places.
    Bar(screen, "background_sub", 28, 25);
    Bar(screen, "background_sub_shadow", 28, 25);
    QList<QPushButton*> buttons;
    int x = 0;
    for (const HistoryFrame::PageButton& page : pages)
    {
        auto* button = new QPushButton(Translate(screen, page.text), screen);
        button->setObjectName(QStringLiteral("sub_first"));
        button->setGeometry(x, 29, page.width, 24);
        x += page.width;
        // The pointer is copied out because the click comes long after the page list is gone. The
        // text it points to must live on, as a string literal does.
        const char* slot = page.slot;
        QObject::connect(button, &QPushButton::clicked, screen,
                         [screen, slot]() { QMetaObject::invokeMethod(screen, slot, Qt::DirectConnection); });
        // Screens address these buttons by position, so the order of the page list has to be kept.
        buttons << button;
    }
    if (titleBar)
        Bar(screen, "background_top", 54, 24);
    Bar(screen, "bottom_bar_bg", g_iScreenHeight - 26, 26);
    return buttons;
}
} // namespace HistoryFrameLocal

using namespace HistoryFrameLocal;

QList<QPushButton*> HistoryFrame::Build(ScreenBase* screen, Tab own, const QList<PageButton>& pages,
                                        bool titleBar)
{
    SetUpScreen(screen);
    // The bar is made before the buttons: later siblings lie on top, so it stays behind them.
    Bar(screen, "background_top", 0, 28);
    int x = 0;
    for (const TabButton& tab : kTabs)
    {
        auto* button = new QPushButton(Translate(screen, tab.text), screen);
        button->setGeometry(x, 0, tab.width, 28);
        x += tab.width;
        const bool selected = tab.tab == own;
        button->setObjectName(selected ? QStringLiteral("tab_first_selected") : QStringLiteral("tab_first"));
        button->setEnabled(!selected);
        // A tab opens its screen afresh, not from the history.
        const char* signal = tab.signal;
        // Invoking a signal by name emits it. The argument type is part of the lookup, so the
        // screen's signal must take exactly one bool.
        QObject::connect(
            button, &QPushButton::clicked, screen,
            [screen, signal]()
            { QMetaObject::invokeMethod(screen, signal, Qt::DirectConnection, Q_ARG(bool, false)); });
    }
    return BuildPageBar(screen, pages, titleBar);
}

QList<QPushButton*> HistoryFrame::BuildOwnTab(ScreenBase* screen, const char* text, int width,
                                              const char* objectName, const QList<PageButton>& pages)
{
    SetUpScreen(screen);
    Bar(screen, "background_top", 0, 28);
    // No click is connected to this tab, since its page is the one already shown.
    auto* tab = new QPushButton(Translate(screen, text), screen);
    tab->setObjectName(QString::fromLatin1(objectName));
    tab->setGeometry(0, 0, width, 28);
    return BuildPageBar(screen, pages, false);
}

QWidget* HistoryFrame::MakeContent(ScreenBase* screen)
{
    auto* content = new QWidget(screen);
    // The height leaves the 26 pixel bottom bar and a gap of 2 free: on a screen 1080 high the
    // content runs from 53 to 1052 and the bar starts at 1054. The widget is not shown here; the
    // caller shows it once it is filled.
    content->setGeometry(2, kContentTop, g_iScreenWidth - 4, g_iScreenHeight - kContentTop - 28);
    return content;
}

Table* HistoryFrame::MakeTable(ScreenBase* screen, QWidget* parent, bool noHover)
{
    auto* header = new Header(Qt::Horizontal, screen);
    header->setObjectName(QStringLiteral("Header"));
    auto* table = new Table(parent);
    if (noHover)
        table->setObjectName(QStringLiteral("NoHover"));
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // The table takes over the header, so the header is deleted with the table and not only with
    // the screen.
    table->setHeader(header);
    header->setStretchLastSection(false);
    table->setIconSize(QSize(70, 15));
    // With sorting off, rows stay in the order they are added until a page sorts them itself.
    table->setSortingEnabled(false);
    table->m_SortColumns = TableSortColumns::None();
    QObject::connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
    QObject::connect(table, SIGNAL(BackSlotClicked()), screen, SIGNAL(BackSlotClicked()));
    QObject::connect(table, SIGNAL(NextSlotClicked()), screen, SIGNAL(NextSlotClicked()));
    return table;
}

void HistoryFrame::AlignHeader(Table* table, const QList<Qt::Alignment>& alignments)
{
    // The model refuses sections it does not have, so the column count must be set before this is
    // called.
    for (int i = 0; i < alignments.size(); ++i)
        table->model()->setHeaderData(i, Qt::Horizontal,
                                      QVariant::fromValue(int(alignments[i] | Qt::AlignVCenter)),
                                      Qt::TextAlignmentRole);
}

StandartLabelClick* HistoryFrame::MakeLinkLabel(ScreenBase* screen, const QString& text,
                                                Qt::Alignment alignment)
{
    // The label has no parent yet; putting it into a cell with setItemWidget gives it to the
    // table, which then deletes it.
    auto* label = new StandartLabelClick();
    label->setObjectName(QStringLiteral("TableClick"));
    label->setAlignment(alignment);
    label->setText(text);
    QObject::connect(label, SIGNAL(linkActivated(QString)), screen, SIGNAL(openLabelLink(QString)));
    return label;
}

const CHelper& HistoryFrame::Helper()
{
    // The plain helper is made on the first call and kept. The global one is checked again on each
    // call, so it takes over as soon as it exists.
    static const CHelper plain;
    return g_pHelper ? *g_pHelper : plain;
}

int HistoryFrame::ArchivedSeasons(const CLeague& league)
{
    // The history is one flat vector with kStructureColumns values for a season, so three times
    // that many values make 3 seasons.
    return int(league.m_viStructureHistory.size() / CLeague::kStructureColumns);
}

bool HistoryFrame::InRetiredList(const CPlayer* player)
{
    // The record itself is compared, not just its number, because a player outside the retired
    // list can have an id that is also an index in it. Null gives false.
    return player && g_RetiredPlayers.at(player->m_iId) == player;
}

void HistoryFrame::RebuildGuard::Run(const std::function<void()>& rebuild)
{
    if (m_bRunning)
    {
        // Only the wish is noted and the function passed in is dropped; the outer call repeats its
        // own. Three requests during one pass thus lead to one further pass.
        m_bPending = true;
        return;
    }
    m_bRunning = true;
    do
    {
        // Cleared before the work, not after it, so that a request made during this pass is still
        // seen by the loop condition.
        m_bPending = false;
        rebuild();
    } while (m_bPending);
    m_bRunning = false;
}

void HistoryFrame::NoteWhenEmpty(Table* table, const QString& text)
{
    if (table)
        ShowEmptyNote(table, text, table->topLevelItemCount() == 0);
}

void HistoryFrame::ShowEmptyNote(Table* table, const QString& text, bool shown, int rowsAbove)
{
    if (!table || !table->parentWidget())
        return;
    QWidget* parent = table->parentWidget();
    // The old note goes first in either case, which is how hiding works and why there is never a
    // second one. Only direct children are searched, so notes deeper in the page are left alone.
    delete parent->findChild<QLabel*>(QStringLiteral("EmptyIndexNote"), Qt::FindDirectChildrenOnly);
    if (!shown)
        return;
    auto* note = new QLabel(text, parent);
    note->setObjectName(QStringLiteral("EmptyIndexNote"));
    // Light on the list's dark ground, whatever the skin gives plain labels.
    note->setStyleSheet(QStringLiteral("color: #e8eef3; background: transparent;"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    constexpr int kRowHeight = 22;
    // Two section rows above put the note 60 + 2 * 22 = 104 pixels below the table's top edge. The
    // note is a sibling of the table, hence the table's own position in the sum.
    note->setGeometry(table->x() + 20, table->y() + 60 + rowsAbove * kRowHeight,
                      std::max(200, table->width() - 40), 60);
    // A child added to a parent that is already visible stays hidden until it is shown.
    note->show();
}
