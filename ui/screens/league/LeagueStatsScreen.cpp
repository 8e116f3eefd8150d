/*
 * Creates the widgets of all five views once and then shows one view at a time. BuildLayout makes
 * them and ends with updateScreen, which shows the widgets of the view in m_iView and refills them
 * from the state members. Slots for tabs and choices follow one path: they change a member and
 * call updateScreen. A click on a row reads the row's index from the column named by m_iIdColumn,
 * which has to fit the view on show. The destructor saves the state as a list of values, and the
 * history constructor reads it back by position.
 */
#include "ui/screens/league/LeagueStatsScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/sim/CSim.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/tables/Table.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace LeagueStatsScreenLocal
{
struct ViewTab
{
    // Kept untranslated, since a static table is set up before any tr() call; BuildLayout
    // translates it for the button.
    const char* text;
    int width;
    uint16_t view;
};
// The order here is the order on the bar, not that of the View values: GOALIE LEADERS stands
// second but is view 3. The widths add up from the left, so the buttons start at 0, 115, 230, 340
// and 450.
const ViewTab kSubTabs[5] = {
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "SKATER LEADERS"), 115, LeagueStatsScreen::ViewSkaterLeaders},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "GOALIE LEADERS"), 115, LeagueStatsScreen::ViewGoalieLeaders},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "PLAYER STATS"), 110, LeagueStatsScreen::ViewPlayerStats},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "TEAM STATS"), 110, LeagueStatsScreen::ViewTeamStats},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "TEAM ATTENDANCE"), 130, LeagueStatsScreen::ViewAttendance},
};

// The choice starts hidden, and ShowViewWidgets shows it in its views. listHeight is the least
// height of the opened list, not of the closed box.
QComboBox* MakeChoice(QWidget* page, const QRect& rect, int listHeight)
{
    auto* choice = new QComboBox(page);
    choice->setGeometry(rect);
    choice->view()->setMinimumHeight(listHeight);
    choice->hide();
    return choice;
}

// The object name matters beyond styling: ShowViewWidgets and FillLeaderBoards find the numbered
// labels again by it. Both pass over a label they don't find, so a changed name fails without any
// message.
template <class Label> Label* MakeLabel(QWidget* page, const QString& name, const QRect& rect)
{
    auto* label = new Label(page);
    label->setObjectName(name);
    label->setGeometry(rect);
    return label;
}
} // namespace LeagueStatsScreenLocal

LeagueStatsScreen::LeagueStatsScreen(QWidget* parent, LeagueRef league)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(static_cast<uint16_t>(league.league))
{
    // -1 stands for no chosen column, so the list comes in its column set's own order.
    m_Sort.column = -1;
    // A page opened anew lists every player.
    ListFilter().Reset();
    // Has to come last, because it ends in updateScreen, which already reads the view, the sets
    // and the split.
    BuildLayout();
}

// Brings a page back from the history. The list filter isn't reset here, unlike on a page opened
// anew. The casts to uint16_t turn a negative number into a large one, so a stored view of -1
// becomes 65535 and fails the upper limit check below.
LeagueStatsScreen::LeagueStatsScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(static_cast<uint16_t>(entry.GetValue(0).toInt())),
      m_iView(static_cast<uint16_t>(entry.GetValue(1).toInt())),
      m_iTeamScope(static_cast<uint16_t>(entry.GetValue(2).toInt())),
      m_iPlayerStatsSet(static_cast<uint16_t>(entry.GetIntValue(7, 0))),
      m_iTeamStatsSet(entry.GetValue(6).toInt() != 0 ? 1 : 0),
      m_iSplit(static_cast<uint16_t>(entry.GetValue(4).toInt()))
{
    // Values that name no view, column set or split fall back to the first.
    if (m_iView > ViewAttendance)
        m_iView = ViewSkaterLeaders;
    if (m_iPlayerStatsSet > 3)
        m_iPlayerStatsSet = 0;
    // 1 and 5 are the item data of the split choice. With another value findData would return -1
    // and the choice would stand without a selection.
    if (m_iSplit != 1 && m_iSplit != 5)
        m_iSplit = 1;
    m_Sort.column = entry.GetValue(3).toInt();
    m_Sort.ascending = entry.GetValue(5).toInt() != 0;
    BuildLayout();
}

LeagueStatsScreen::~LeagueStatsScreen()
{
    // The members are still alive here, and a virtual call made in a destructor runs this class's
    // version.
    SaveHistoryEntry();
}

// The positions are a contract with the history constructor: 0 league, 1 view, 2 team scope, 3
// sort column, 4 split, 5 direction, 6 team set, 7 player set. Add new values at the end, or the
// indexes there shift.
void LeagueStatsScreen::SaveHistoryEntry()
{
    // The player statistics' column set travels as a value of its own, after
    // the seven the page always kept.
    PushHistoryEntry(kScreenType,
                     {QVariant(int(m_iLeague)), QVariant(int(m_iView)), QVariant(int(m_iTeamScope)),
                      QVariant(m_Sort.column), QVariant(int(m_iSplit)), QVariant(m_Sort.ascending),
                      QVariant(int(m_iTeamStatsSet)), QVariant(int(m_iPlayerStatsSet))});
}

// Turns a box number into its position in kBoxes, as the two differ after the gap: box 7 is at
// position 5 and box 13 at 10. Numbers 6 and 12 have no box and give null.
Table* LeagueStatsScreen::BoxTable(int box) const
{
    for (int i = 0; i < 12; ++i)
        if (kBoxes[i] == box)
            return m_apBoxTables[i];
    return nullptr;
}

void LeagueStatsScreen::BuildLeaderBox(int box)
{
    using namespace LeagueScreenFrame;
    // Indexed by box number, hence the null entries at 0, 6 and 12; call this method only with
    // numbers from kBoxes. These are first titles, which FillLeaderBoards replaces with those of
    // its categories.
    static const char* const kTitles[15] = {
        nullptr,
        QT_TR_NOOP("GOALS"),
        QT_TR_NOOP("ASSISTS"),
        QT_TR_NOOP("POINTS"),
        QT_TR_NOOP("SHOTS"),
        QT_TR_NOOP("PLUS/MINUS"),
        nullptr,
        QT_TR_NOOP("FACEOFF PCT"),
        QT_TR_NOOP("HITS"),
        QT_TR_NOOP("FIGHTS WON"),
        QT_TR_NOOP("SHOTS BLOCKED"),
        QT_TR_NOOP("PENALTY MINUTES"),
        nullptr,
        QT_TR_NOOP("POWERPLAY GOALS"),
        QT_TR_NOOP("SHORTHANDED GOALS"),
    };
    const int W = ScreenWidth();
    const int H = ScreenHeight();
    const int w = W / 5;
    // Six numbers make a row though only five columns exist. On a 1283 by 775 page, box 8 gets row
    // 1 and column 1, so x is 258 and y is 293.
    const int r = (box - 1) / 6;
    const int c = (box - 1) % 6;
    const int x = 2 + c * w;
    // The last column takes what the division by five leaves over. At a width of 1283 the others
    // are 254 wide, while this one starts at 1026 and is 255 wide, ending two pixels before the
    // edge.
    const int bw = c == 4 ? W - 4 * w - 4 : w - 2;
    const int h = (H - 55) / 3 - 4;
    const int y = 55 + r * (h + 2);
    const QString n = QString::number(box);

    // The background is created first because Qt stacks later siblings above earlier ones.
    LeagueStatsScreenLocal::MakeLabel<QLabel>(this, QStringLiteral("info"), QRect(x, y, bw, h));
    auto* title = LeagueStatsScreenLocal::MakeLabel<HeaderLabel>(this, QStringLiteral("_Header") + n,
                                                                 QRect(x, y, bw, 20));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setText(tr(kTitles[box]));
    LeagueStatsScreenLocal::MakeLabel<QLabel>(this, QStringLiteral("_PlayerPic") + n,
                                              QRect(x + 5, y + 25, 40, 44))
        ->setScaledContents(true);
    LeagueStatsScreenLocal::MakeLabel<StandartLabel>(this, QStringLiteral("_Value") + n,
                                                     QRect(x + 45, y + 25, bw - 90, 20))
        ->setAlignment(Qt::AlignCenter);
    LeagueStatsScreenLocal::MakeLabel<QLabel>(this, QStringLiteral("_TeamPic") + n,
                                              QRect(x + 45 + (bw - 90), y + 25, 40, 40))
        ->setScaledContents(true);
    auto* name = LeagueStatsScreenLocal::MakeLabel<StandartLabelClick>(this, QStringLiteral("_Name") + n,
                                                                       QRect(x + 45, y + 50, bw - 90, 20));
    name->setAlignment(Qt::AlignCenter);
    connect(name, &QLabel::linkActivated, this, &LeagueStatsScreen::openLabelLink);

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    auto* table = new Table(this);
    table->setObjectName(QStringLiteral("DBTable"));
    table->setHeader(header);
    // The height left under the leader also decides how many places FillLeaderBoards lists.
    table->setGeometry(x, y + 75, bw, h - 75);
    table->setUniformRowHeights(false);
    table->setIconSize(QSize(26, 14));
    // The rows are added in order of place, and sorting by the table would break that.
    table->setSortingEnabled(false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(table, &QTreeWidget::itemClicked, this, &LeagueStatsScreen::OpenPlayerTableSlot);
    connect(table, &Table::BackSlotClicked, this, &LeagueStatsScreen::BackSlotClicked);
    connect(table, &Table::NextSlotClicked, this, &LeagueStatsScreen::NextSlotClicked);
    // Stored by position in kBoxes, so table i, box kBoxes[i] and category i belong together.
    for (int i = 0; i < 12; ++i)
        if (kBoxes[i] == box)
            m_apBoxTables[i] = table;
}

void LeagueStatsScreen::BuildLayout()
{
    using namespace LeagueScreenFrame;
    const int W = ScreenWidth();
    const int H = ScreenHeight();
    SetUpScreen(this, false);
    BuildLeagueTabRow(this, TabLeagueStats, m_iLeague, 30);
    BuildSubBar(this);
    BuildBottomBar(this);

    int x = 0;
    for (const LeagueStatsScreenLocal::ViewTab& tab : LeagueStatsScreenLocal::kSubTabs)
    {
        auto* button = new QPushButton(tr(tab.text), this);
        button->setObjectName(QStringLiteral("sub_first"));
        button->setGeometry(x, 28, tab.width, 25);
        x += tab.width;
        const uint16_t view = tab.view;
        connect(button, &QPushButton::clicked, this, [this, view] { SetView(view); });
        // Indexed by View value and not by place on the bar, which lets ShowViewWidgets compare
        // the index with m_iView.
        m_apSubTabs[view] = button;
    }

    // The boxes come before the list tables and the bar, so that those lie above them.
    // ShowViewWidgets depends on this for the team logos it never hides.
    for (int box : kBoxes)
        BuildLeaderBox(box);

    m_pTeamTable = BuildList(this, QRect(2, 79, W - 4, H - 84), QStringLiteral("alternate_row_color"),
                             QSize(26, 26), false);
    m_pTeamTable->setSortingEnabled(true);
    m_pTeamTable->hide();
    connect(m_pTeamTable, &QTreeWidget::itemClicked, this, &LeagueStatsScreen::OpenPlayerTableSlot);

    m_pContextMenu = new QMenu(this);

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pPlayerTable = new PlayerTable(this);
    m_pPlayerTable->setHeader(header);
    m_pPlayerTable->setGeometry(2, 79, W - 4, H - 84);
    m_pPlayerTable->EnableCustomSort();
    // The table holds its own copy of the split, so TableSplitSlot has to change both.
    m_pPlayerTable->m_iStatsSplit = m_iSplit;
    m_pPlayerTable->setIconSize(QSize(70, 15));
    m_pPlayerTable->hide();
    connect(m_pPlayerTable, &QTreeWidget::itemClicked, this, &LeagueStatsScreen::OpenPlayerTableSlot);
    connect(header, &Header::changeEnter, m_pPlayerTable, &PlayerTable::prepareTooltip);
    connect(m_pPlayerTable, &PlayerTable::BackSlotClicked, this, &LeagueStatsScreen::BackSlotClicked);
    connect(m_pPlayerTable, &PlayerTable::NextSlotClicked, this, &LeagueStatsScreen::NextSlotClicked);

    m_pBar = LeagueStatsScreenLocal::MakeLabel<QLabel>(this, QStringLiteral("background_top"),
                                                       QRect(0, 55, W, 24));
    m_pBar->hide();
    m_pContentChoice = LeagueStatsScreenLocal::MakeChoice(this, QRect(W - 162, 55, 160, 24), 70);
    // activated is sent only when the user picks an item. updateScreen clears and refills these
    // choices itself, and a signal for changes made by code would call it again from within.
    connect(m_pContentChoice, &QComboBox::activated, this, &LeagueStatsScreen::TableContentSlot);
    m_pScopeChoice = LeagueStatsScreenLocal::MakeChoice(this, QRect(W - 325, 55, 320, 24), 70);
    connect(m_pScopeChoice, &QComboBox::activated, this, &LeagueStatsScreen::TableContentSlot);
    m_pTeamSetChoice = LeagueStatsScreenLocal::MakeChoice(this, QRect(W - 482, 55, 160, 24), 40);
    connect(m_pTeamSetChoice, &QComboBox::activated, this, &LeagueStatsScreen::TeamTableContentSlot);
    m_pSplitChoice = LeagueStatsScreenLocal::MakeChoice(this, QRect(W - 322, 55, 160, 24), 35);
    m_pSplitChoice->addItem(tr("Regular Season"), 1);
    m_pSplitChoice->addItem(tr("Playoffs"), 5);
    m_pSplitChoice->setCurrentIndex(m_pSplitChoice->findData(int(m_iSplit)));
    connect(m_pSplitChoice, &QComboBox::activated, this, &LeagueStatsScreen::TableSplitSlot);
    m_pFilter = new QPushButton(tr("FILTER"), this);
    m_pFilter->setObjectName(QStringLiteral("sub_first"));
    m_pFilter->setGeometry(2, 55, 160, 24);
    m_pFilter->hide();
    connect(m_pFilter, &QPushButton::clicked, this, &LeagueStatsScreen::openFilterDialog);

    // Every widget must exist by now, since ShowViewWidgets uses the pointers without checking
    // them.
    updateScreen();
}

void LeagueStatsScreen::ShowViewWidgets()
{
    const bool leaders = m_iView == ViewSkaterLeaders || m_iView == ViewGoalieLeaders;
    for (int i = 0; i < 5; ++i)
        m_apSubTabs[i]->setDown(i == m_iView);
    for (int box : kBoxes)
    {
        const QString n = QString::number(box);
        // The team logos stay as they are: the bar and the tables cover them.
        for (const QString& name : {QStringLiteral("_Value"), QStringLiteral("_PlayerPic"),
                                    QStringLiteral("_Name"), QStringLiteral("_Header")})
            if (QLabel* label = findChild<QLabel*>(name + n))
                label->setVisible(leaders);
    }
    for (Table* table : m_apBoxTables)
        table->setVisible(leaders);
    const bool teams = m_iView == ViewTeamStats || m_iView == ViewAttendance;
    m_pBar->setVisible(!leaders);
    m_pScopeChoice->setVisible(teams);
    m_pTeamSetChoice->setVisible(m_iView == ViewTeamStats);
    m_pTeamTable->setVisible(teams);
    m_pContentChoice->setVisible(m_iView == ViewPlayerStats);
    m_pSplitChoice->setVisible(m_iView == ViewPlayerStats);
    m_pFilter->setVisible(m_iView == ViewPlayerStats);
    m_pPlayerTable->setVisible(m_iView == ViewPlayerStats);
}

void LeagueStatsScreen::updateScreen()
{
    ShowViewWidgets();
    switch (m_iView)
    {
    case ViewSkaterLeaders:
        FillLeaderBoards(false);
        break;
    case ViewGoalieLeaders:
        FillLeaderBoards(true);
        break;
    case ViewTeamStats:
        FillScopeChoice();
        // Clearing drops the selection, so it is set again from the member, which is the one that
        // counts.
        m_pTeamSetChoice->clear();
        m_pTeamSetChoice->addItems({tr("Team Stats 1"), tr("Team Stats 2")});
        m_pTeamSetChoice->setCurrentIndex(m_iTeamStatsSet);
        FillTeamStats();
        break;
    case ViewPlayerStats:
        m_pContentChoice->clear();
        m_pContentChoice->addItems(
            {tr("Skater Stats 1"), tr("Skater Stats 2"), tr("Skater Stats 3"), tr("Goalie Stats")});
        m_pContentChoice->setCurrentIndex(m_iPlayerStatsSet);
        m_pSplitChoice->setCurrentIndex(m_pSplitChoice->findData(int(m_iSplit)));
        FillPlayerStats();
        break;
    case ViewAttendance:
        FillScopeChoice();
        FillAttendance();
        break;
    default:
        break;
    }
}

void LeagueStatsScreen::SetView(uint16_t view)
{
    m_iView = view;
    updateScreen();
}

void LeagueStatsScreen::SetPlayerLeader()
{
    SetView(ViewSkaterLeaders);
}

void LeagueStatsScreen::SetTeamStats()
{
    SetView(ViewTeamStats);
}

void LeagueStatsScreen::SetPlayerStats()
{
    SetView(ViewPlayerStats);
}

void LeagueStatsScreen::SetGoalieLeader()
{
    SetView(ViewGoalieLeaders);
}

void LeagueStatsScreen::SetTeamAttendance()
{
    SetView(ViewAttendance);
}

// Serves both the scope choice and the column set choice; the view on show tells which one sent
// the index. Team statistics and attendance share one scope, so it stays when switching between
// them.
void LeagueStatsScreen::TableContentSlot(int iNumber)
{
    if (iNumber < 0)
        return;
    if (m_iView == ViewTeamStats || m_iView == ViewAttendance)
        m_iTeamScope = static_cast<uint16_t>(iNumber);
    else if (m_iView == ViewPlayerStats)
    {
        // A new column set starts from its own order.
        m_Sort.column = -1;
        m_iPlayerStatsSet = static_cast<uint16_t>(std::min(iNumber, 3));
    }
    updateScreen();
}

void LeagueStatsScreen::TeamTableContentSlot(int iNumber)
{
    m_iTeamStatsSet = iNumber == 1 ? 1 : 0;
    updateScreen();
}

void LeagueStatsScreen::TableSplitSlot(int number)
{
    // The signal carries the item's index, while the split is its data: index 1 gives 5. An index
    // without an item gives 0 and is dropped below.
    const int split = m_pSplitChoice->itemData(number).toInt();
    if (split != 1 && split != 5)
        return;
    m_iSplit = static_cast<uint16_t>(split);
    m_pPlayerTable->m_iStatsSplit = split;
    updateScreen();
}

void LeagueStatsScreen::OpenPlayerTableSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // The index sits in a column outside the visible ones. FillLeaderBoards sets m_iIdColumn to
    // kBoxIdColumn, and each way of filling must leave it matching the rows it adds.
    const int id = item->text(m_iIdColumn).toInt();
    if (m_iView == ViewTeamStats || m_iView == ViewAttendance)
    {
        // In the team views the number is a team's index, so it must be handled before the player
        // lookup, which would take it for a player.
        if (id < 0 || !DATABASE::GetTeam(id))
            return;
        emit openRosterScreen(false, -1, {id});
        return;
    }
    if (!DATABASE::GetPlayer(id))
        return;
    // The player statistics pass the table's own list along, the leader boards m_BrowsePlayers.
    ClickRow({id}, column, m_iView == ViewPlayerStats ? &m_pPlayerTable->m_PlayerList : &m_BrowsePlayers,
             [this] { openContextMenu(); });
}

void LeagueStatsScreen::OpenPlayerSlot(int player)
{
    // Index 0 is let through; only negative numbers count as no player.
    if (player < 0)
        return;
    emit openPlayerInfoScreen({player});
}
