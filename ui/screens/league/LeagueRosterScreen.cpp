/*
 * Shows one of five player lists of a league as a paged, sortable table. A sub tab sets the list
 * code and calls updateScreen, which collects the players into m_BrowsePlayers, rebuilds the page
 * tabs, fills the table and brings buttons and boxes into line with the members. Turning a page
 * skips that and only refills the rows. List, column set, season type, sort, page and selected row
 * are written to the screen history on destruction, and the second constructor restores them.
 */
#include "ui/screens/league/LeagueRosterScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/widgets/PlayerTabBar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace LeagueRosterScreenLocal
{
// One constant for restoring, filling and choosing, so the number in m_iContent is looked up in
// the same set everywhere.
constexpr auto kContentSet = PlayerListContent::Set::Protection;

struct SubTab
{
    const char* text;
    int width;
    int listKind;
    void (LeagueRosterScreen::*slot)();
};
// The index here is also the index into m_apSubTabs, and the order is the order on screen. The
// texts are only marked for translation; BuildLayout translates them with tr(), whose context has
// to match the class name given here.
const SubTab kSubTabs[5] = {
    {QT_TRANSLATE_NOOP("LeagueRosterScreen", "FREE AGENTS"), 110, LeagueRosterScreen::ListFreeAgents,
     &LeagueRosterScreen::setFreeAgents},
    {QT_TRANSLATE_NOOP("LeagueRosterScreen", "TRADE LIST"), 95, LeagueRosterScreen::ListTradeBlock,
     &LeagueRosterScreen::setTradeList},
    {QT_TRANSLATE_NOOP("LeagueRosterScreen", "WAIVER"), 80, LeagueRosterScreen::ListWaivers,
     &LeagueRosterScreen::setWaiver},
    {QT_TRANSLATE_NOOP("LeagueRosterScreen", "INJURY LIST"), 110, LeagueRosterScreen::ListInjuryReserve,
     &LeagueRosterScreen::setInjuryReserve},
    {QT_TRANSLATE_NOOP("LeagueRosterScreen", "RFA / OFFER SHEETS"), 125,
     LeagueRosterScreen::ListRestrictedFreeAgents, &LeagueRosterScreen::setOfferSheetsEligibleList},
};
} // namespace LeagueRosterScreenLocal

LeagueRosterScreen::LeagueRosterScreen(QWidget* parent, LeagueRef league, int roster)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(league.league), m_iListCode(roster)
{
    // Set before BuildLayout, because that ends with the first updateScreen, which already works
    // with m_Sort.
    m_Sort.column = 1;
    m_Sort.ascending = true;
    // A page opened anew lists everybody on the list.
    ListFilter().Reset();
    BuildLayout();
}

// The value numbers must match the order in which SaveHistoryEntry writes them: 0 league, 1 list,
// 2 column set, 3 season type, 4 and 5 sort, 6 page, 7 row. Unlike the other constructor, this one
// leaves the player filter as it is.
LeagueRosterScreen::LeagueRosterScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(entry.GetValue(0).toInt()),
      m_iListCode(entry.GetValue(1).toInt()), m_iContent(static_cast<uint16_t>(entry.GetValue(2).toInt())),
      m_iSplit(static_cast<uint16_t>(entry.GetValue(3).toInt())),
      m_iPage(static_cast<uint16_t>(entry.GetValue(6).toInt())), m_bKeepSort(true),
      m_iSelectedRow(entry.GetValue(7).toInt())
{
    // An entry naming no column set or season type falls back to the first.
    if (!PlayerListContent::HasEntry(LeagueRosterScreenLocal::kContentSet, m_iContent, false))
        m_iContent = 0;
    // Only 1 and 5 are accepted: a stored 5 stays, a stored 3 becomes 1. This has to happen before
    // BuildLayout passes the value to the table.
    if (m_iSplit != 1 && m_iSplit != 5)
        m_iSplit = 1;
    m_Sort.column = entry.GetValue(4).toInt();
    m_Sort.ascending = entry.GetValue(5).toInt() != 0;
    BuildLayout();
}

LeagueRosterScreen::~LeagueRosterScreen()
{
    // Saved at the very end, so the entry holds the page, sort and row as the user left them.
    SaveHistoryEntry();
}

void LeagueRosterScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType,
                     {QVariant(m_iLeague), QVariant(m_iListCode), QVariant(int(m_iContent)),
                      QVariant(int(m_iSplit)), QVariant(m_Sort.column), QVariant(m_Sort.ascending),
                      QVariant(int(m_iPage)), QVariant(m_iSelectedRow)});
}

// Null for a list code without a button, which ShowList and updateScreen use as their test for a
// known list. The buttons exist only once BuildLayout has made them.
QPushButton* LeagueRosterScreen::SubTab(int listKind) const
{
    for (int i = 0; i < 5; ++i)
        if (LeagueRosterScreenLocal::kSubTabs[i].listKind == listKind)
            return m_apSubTabs[i];
    return nullptr;
}

void LeagueRosterScreen::BuildLayout()
{
    using namespace LeagueScreenFrame;
    const int W = ScreenWidth();
    const int H = ScreenHeight();
    SetUpScreen(this, true);
    BuildLeagueTabRow(this, TabTransactions, m_iLeague);
    BuildSubBar(this);
    BuildBottomBar(this);

    // Each button starts where the one before it ends: the widths 110, 95, 80, 110 and 125 give x
    // = 0, 110, 205, 285 and 395.
    int x = 0;
    for (int i = 0; i < 5; ++i)
    {
        auto* button = new QPushButton(tr(LeagueRosterScreenLocal::kSubTabs[i].text), this);
        button->setObjectName(QStringLiteral("sub_first"));
        button->setGeometry(x, 28, LeagueRosterScreenLocal::kSubTabs[i].width, 25);
        x += LeagueRosterScreenLocal::kSubTabs[i].width;
        connect(button, &QPushButton::clicked, this, LeagueRosterScreenLocal::kSubTabs[i].slot);
        m_apSubTabs[i] = button;
    }

    m_pNumberLabel = new QLabel(this);
    m_pNumberLabel->setObjectName(QStringLiteral("NumberLabel"));
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pNumberLabel->setGeometry(W - 800, H - 25, 795, 24);

    m_pTabBar = new PlayerTabBar(this);
    m_pTabBar->setGeometry(2, 78, W - 4, 20);
    connect(m_pTabBar, &QTabBar::currentChanged, this, &LeagueRosterScreen::changeTab);

    m_pContextMenu = new QMenu(this);

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable = new PlayerTable(this);
    // Starts right below the page tabs (78 + 20 = 98) and ends at H - 28, which leaves the number
    // label at H - 25 free.
    m_pTable->setGeometry(2, 98, W - 4, H - 126);
    m_pTable->setHeader(header);
    m_pTable->EnableCustomSort();
    // Handed over before the first fill; changeTab later reads the season type back from the
    // table.
    m_pTable->m_iStatsSplit = m_iSplit;
    m_pTable->setIconSize(QSize(70, 15));
    connect(m_pTable, &QTreeWidget::itemClicked, this, &LeagueRosterScreen::OpenPlayerSlot);
    connect(header, &Header::changeEnter, m_pTable, &PlayerTable::prepareTooltip);
    connect(m_pTable, &PlayerTable::BackSlotClicked, this, &LeagueRosterScreen::BackSlotClicked);
    connect(m_pTable, &PlayerTable::NextSlotClicked, this, &LeagueRosterScreen::NextSlotClicked);

    // Made before the boxes and the filter button, since Qt stacks later siblings on top and the
    // bar would otherwise cover them.
    auto* bar = new QLabel(this);
    bar->setObjectName(QStringLiteral("background_top"));
    bar->setGeometry(0, 53, W, 25);
    m_pContentBox = new QComboBox(this);
    m_pContentBox->setGeometry(W - 132, 54, 130, 22);
    m_pContentBox->view()->setMinimumHeight(252);
    // activated is emitted only for a choice by the user, so updateScreen can set the boxes
    // without starting another refresh.
    connect(m_pContentBox, &QComboBox::activated, this, &LeagueRosterScreen::TableContentSlot);
    m_pSplitBox = PlayerListContent::BuildSplitBox(this);
    m_pSplitBox->setGeometry(W - 265, 54, 130, 22);
    connect(m_pSplitBox, &QComboBox::activated, this, &LeagueRosterScreen::TableSplitSlot);
    auto* filter = new QPushButton(tr("FILTER"), this);
    filter->setObjectName(QStringLiteral("sub_first"));
    filter->setGeometry(2, 54, 130, 22);
    connect(filter, &QPushButton::clicked, this, &LeagueRosterScreen::openFilterDialog);

    // Comes last because it uses the table, the page tabs, the label, the boxes and all five
    // buttons.
    updateScreen();
}

// Refills m_BrowsePlayers from the current list code. It is emptied first, so an unknown league
// gives an empty list and not the previous one. Waivers are read from the league's own entries,
// the other lists come from the helper; both ways apply the same filter and acting manager.
void LeagueRosterScreen::BuildList()
{
    m_BrowsePlayers.clear();
    const CLeague* league = DATABASE::GetLeague(m_iLeague);
    if (!league || !g_pHelper)
        return;
    if (m_iListCode != ListWaivers)
    {
        m_BrowsePlayers =
            g_pHelper->BuildLeaguePlayerList(m_iListCode, m_iLeague, ListFilter(), ActingManager());
        return;
    }
    // The wire keeps the places of players who left it: those entries name
    // nobody.
    for (uint16_t i = 0; i < league->GetWaiverEntryCount(); ++i)
    {
        // Entries of 12, -1 and 40 give at most the players 12 and 40.
        const int id = league->GetWaiverValue(i, 0);
        CPlayer* player = id >= 0 ? DATABASE::GetPlayer(id) : nullptr;
        if (player && g_pHelper->PassesPlayerFilter(player, ListFilter(), ActingManager()))
            m_BrowsePlayers.append(player);
    }
}

void LeagueRosterScreen::updateScreen()
{
    const CLeague* league = DATABASE::GetLeague(m_iLeague);
    // Hidden until it is filled again, so no half-built list is painted.
    m_pTable->hide();
    m_pTable->clear();

    // Must run before the page tabs are rebuilt, as they depend on the number of players.
    BuildList();
    m_pTabBar->RebuildTabs(m_iPage, static_cast<int>(m_BrowsePlayers.size()));
    m_pTable->m_bShowTeam = true;
    // The column holding the player id depends on the column set; OpenPlayerSlot reads the id of a
    // clicked row from it.
    m_iIdColumn = PlayerListContent::IdColumnOf(m_iContent);
    // A restored page keeps the sort from its history entry for this one fill. The flag is cleared
    // below, so later refreshes take the column set's own sort.
    if (!m_bKeepSort)
        PlayerListContent::ApplyOwnSort(m_iContent, m_Sort);
    PlayerListContent::SortAndFill(m_pTable, m_BrowsePlayers, m_iContent, 0, league ? league->GetId() : -1,
                                   m_iPage);
    m_pNumberLabel->setText(tr("Number of players: %1 / -").arg(m_BrowsePlayers.size()));
    m_pTable->show();

    // setDown only changes the look and emits no click, so it does not lead back into ChooseList.
    // With a list code that has no button, the buttons stay as they are.
    if (SubTab(m_iListCode))
        for (int i = 0; i < 5; ++i)
            m_apSubTabs[i]->setDown(LeagueRosterScreenLocal::kSubTabs[i].listKind == m_iListCode);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    // Without rules the trade list stays open; only rules that forbid trading disable it.
    SubTab(ListTradeBlock)->setEnabled(!rules || rules->m_bTrading);

    const bool blind = PlayerListContent::Blind();
    PlayerListContent::FillBox(m_pContentBox, LeagueRosterScreenLocal::kContentSet, m_iContent, blind);
    // If the blind setting takes the current column set out of the choice, the season box is set
    // up for set 0, while m_iContent keeps its value.
    PlayerListContent::ShowSplit(
        m_pSplitBox, m_iSplit,
        PlayerListContent::HasEntry(LeagueRosterScreenLocal::kContentSet, m_iContent, blind) ? m_iContent
                                                                                             : 0);
    m_bKeepSort = false;
    // topLevelItem gives null for a row outside the filled page, so an empty list scrolls nowhere.
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iSelectedRow))
        m_pTable->scrollToItem(item);
}

void LeagueRosterScreen::ChooseList(int listKind)
{
    // Back to the first page, because the new list may have fewer pages than the old one.
    m_iPage = 0;
    m_iListCode = listKind;
    updateScreen();
}

// Entry point for a list code from outside the sub tabs; a code without a button is ignored and
// the shown list stays.
void LeagueRosterScreen::ShowList(int listKind)
{
    if (SubTab(listKind))
        ChooseList(listKind);
}

void LeagueRosterScreen::setFreeAgents()
{
    ChooseList(ListFreeAgents);
}

void LeagueRosterScreen::setTradeList()
{
    ChooseList(ListTradeBlock);
}

void LeagueRosterScreen::setWaiver()
{
    ChooseList(ListWaivers);
}

void LeagueRosterScreen::setInjuryReserve()
{
    ChooseList(ListInjuryReserve);
}

void LeagueRosterScreen::setOfferSheetsEligibleList()
{
    ChooseList(ListRestrictedFreeAgents);
}

void LeagueRosterScreen::changeTab(int value)
{
    // QTabBar reports -1 when it has no current tab, for example after its last tab is removed.
    if (value < 0)
        return;
    // Another page of the same list: the list and its order stay as built,
    // only the rows shown change.
    m_iPage = static_cast<uint16_t>(value);
    // The page is kept twice: the screen's copy serves the next refresh and the history, the
    // table's copy the refill below.
    m_pTable->m_iPage = value;
    m_pTable->FillTable(-1, m_pTable->m_nFirstColumnMode, m_pTable->m_iStatsSplit);
}

void LeagueRosterScreen::TableContentSlot(int number)
{
    PlayerListContent::ChooseContent(LeagueRosterScreenLocal::kContentSet, number, m_iContent, m_Sort);
    updateScreen();
}

void LeagueRosterScreen::TableSplitSlot(int number)
{
    // Refreshes only when ChooseSplit reports true.
    if (PlayerListContent::ChooseSplit(m_pSplitBox, number, m_pTable, m_iSplit))
        updateScreen();
}

void LeagueRosterScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // The row counts within the shown page, so it belongs together with m_iPage in the history
    // entry.
    m_iSelectedRow = m_pTable->currentIndex().row();
    // The profile steps through the whole list as sorted, every page.
    ClickRow({PlayerListContent::RowPlayerId(item, m_iIdColumn)}, column, m_pTable,
             [this] { openContextMenu(); });
}

void LeagueRosterScreen::openLeagueInfoSlot()
{
    // Even a widget that deletes itself on close is deleted by Qt only later, from the event loop,
    // so the signal still leaves a living object.
    close();
    emit openLeagueInfoScreen(false);
}

void LeagueRosterScreen::openLeagueScheduleSlot()
{
    close();
    emit openScheduleScreen(false);
}

void LeagueRosterScreen::openLeagueStandingsSlot()
{
    close();
    emit openStandingsScreen(false);
}
