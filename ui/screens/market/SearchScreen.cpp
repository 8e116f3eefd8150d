/*
 * Shows the players in the shared g_SearchResultList and lets the manager run a new name search
 * from the page itself. Search replaces that list, and updateScreen then copies it into the browse
 * list and the table and sets the count, so a search started elsewhere appears here through the
 * same list. On destruction the screen pushes its content and sort onto the history, which the
 * HistoryEntry constructor reads back; the found players are not stored with them.
 */
#include "ui/screens/market/SearchScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/SearchResults.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SearchScreen::SearchScreen(QWidget* parent) : MarketListScreen(parent, kScreenType, Layout::Search)
{
    m_Sort.ascending = true;
    ListFilter().Reset();
    BuildForm();
    m_Sort.column = 1;
}

SearchScreen::SearchScreen(const HistoryEntry& entry, QWidget* parent)
    : MarketListScreen(parent, kScreenType, Layout::Search)
{
    // The indexes follow the order in which SaveHistoryEntry writes the values, so a value moved
    // there must move here too. The split kind is held to 5 or 1: a stored 3 comes back as 1.
    m_sContent = static_cast<uint16_t>(entry.GetValue(0).toInt());
    m_iSpare = entry.GetValue(1).toInt();
    m_sStatKind = static_cast<uint16_t>(entry.GetValue(2).toInt() == 5 ? 5 : 1);
    m_Sort.column = entry.GetValue(3).toInt();
    m_Sort.ascending = entry.GetValue(4).toBool();
    BuildForm();
}

SearchScreen::~SearchScreen()
{
    SaveHistoryEntry();
}

void SearchScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType,
                     {int(m_sContent), m_iSpare, int(m_sStatKind), m_Sort.column, m_Sort.ascending});
}

bool SearchScreen::Search(const QString& text, bool includeRetired)
{
    // A one-letter text or a missing helper stops here before the list is touched.
    // SearchPlayerSlot ignores the result and refreshes anyway, which then shows the earlier
    // players again.
    if (text.size() < kMinimumSearchLength || !g_pHelper)
        return false;
    g_SearchResultList = g_pHelper->FindPlayersByName(text, includeRetired);
    return true;
}

void SearchScreen::BuildForm()
{
    BuildBands(this);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    m_pNumberLabel =
        OfficeScreenFrame::MakeLabel(this, QStringLiteral("NumberLabel"), QRect(W - 400, H - 22, 395, 22));
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 53, W, 24));
    auto* filter = new QPushButton(tr("FILTER"), this);
    filter->setObjectName(QStringLiteral("sub_first"));
    filter->setGeometry(0, 53, 160, 24);
    connect(filter, &QPushButton::clicked, this, &SearchScreen::openFilterDialog);
    m_pSearchBox = new QLineEdit(this);
    m_pSearchBox->setObjectName(QStringLiteral("SearchPlayer"));
    m_pSearchBox->setGeometry(163, 53, 145, 24);
    m_pSearchBox->setFocusPolicy(Qt::ClickFocus);
    // What the field is for, readable before it is clicked.
    m_pSearchBox->setPlaceholderText(tr("Search a player..."));
    m_pSearchBox->setToolTip(tr("Type a player's name and press Enter"));
    connect(m_pSearchBox, &QLineEdit::returnPressed, this, &SearchScreen::SearchPlayerSlot);
    BuildSplitBox(QRect(W - 323, 53, 160, 24), 34);
    BuildContentBox(QRect(W - 160, 53, 160, 24), 252);
    BuildList(QRect(0, 77, W, H - 104));
    connect(m_pTable, &QTreeWidget::itemClicked, this, &SearchScreen::OpenPlayerSlot);
    // Has to come last, because it writes to the table and the number label built above.
    updateScreen();
}

void SearchScreen::SearchPlayerSlot()
{
    Search(m_pSearchBox->text(), true);
    updateScreen();
}

void SearchScreen::updateScreen()
{
    m_BrowsePlayers = g_SearchResultList;
    m_pTable->m_PlayerList = g_SearchResultList;
    const CTeam* club = ClubOf(ActiveManager());
    ApplyContent(club ? club->GetLeagueId() : -1, true);
    m_pNumberLabel->setText(tr("Number of players: %1").arg(g_SearchResultList.size()));
}

void SearchScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    bool ok = false;
    const int id = item->text(m_sIdColumn).toInt(&ok);
    // Turns away a row whose id column holds no integer; toInt gives 0 for such text, which could
    // pass for a player's id.
    if (!ok)
        return;
    // The column right of the id holds 1 for a retired player.
    const bool retired = item->text(m_sIdColumn + 1).toInt() == 1;
    // The retired are only looked at.
    if (column != 0 && retired)
        return;
    ClickRow({id, retired}, column, &m_BrowsePlayers, [this] { openContextMenu(); });
}
