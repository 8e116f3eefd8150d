/*
 * Shows the players whose rights one club holds in its league while their franchise team is not
 * that club. Both constructors first set the list state and then call BuildForm(), which creates
 * the widgets and ends in updateScreen(), so the state has to be in place by then. updateScreen()
 * gathers the players anew through Draftees() and hands them to the table. A click goes through
 * OpenPlayerSlot(), which keeps the row, and the destructor writes that row with the rest of the
 * state to the screen history.
 */
#include "ui/screens/market/UnsignedDrafteesScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/PlayerMoves.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QLabel>
#include <QPushButton>

UnsignedDrafteesScreen::UnsignedDrafteesScreen(QWidget* parent, ClubRef club, int listKind)
    : MarketListScreen(parent, kScreenType, Layout::Draftees), m_iTeamId(club.club),
      m_iListKind(listKind)
{
    m_sContent = kDraftInfo;
    m_bShortlistRefreshes = true;
    m_Sort.ascending = true;
    m_Sort.column = 1;
    ListFilter().Reset();
    BuildForm();
}

// Reads the values by position, in the order SaveHistoryEntry() writes them. A value added,
// dropped or moved there must change here too.
UnsignedDrafteesScreen::UnsignedDrafteesScreen(const HistoryEntry& entry, QWidget* parent)
    : MarketListScreen(parent, kScreenType, Layout::Draftees)
{
    m_bShortlistRefreshes = true;
    m_iTeamId = entry.GetValue(0).toInt();
    m_iSpareOne = entry.GetValue(1).toInt();
    m_usSpare = static_cast<uint16_t>(entry.GetValue(2).toInt());
    m_iListKind = entry.GetValue(3).toInt();
    m_sContent = static_cast<uint16_t>(entry.GetValue(4).toInt());
    m_iSpareTwo = entry.GetValue(5).toInt();
    // Restores 5 as 5 and turns any other stored value into 1.
    m_sStatKind = static_cast<uint16_t>(entry.GetValue(6).toInt() == 5 ? 5 : 1);
    m_Sort.column = entry.GetValue(7).toInt();
    m_Sort.ascending = entry.GetValue(8).toBool();
    m_iPlayerRow = entry.GetValue(9).toInt();
    BuildForm();
}

UnsignedDrafteesScreen::~UnsignedDrafteesScreen()
{
    SaveHistoryEntry();
}

void UnsignedDrafteesScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType,
                     {m_iTeamId, m_iSpareOne, int(m_usSpare), m_iListKind, int(m_sContent), m_iSpareTwo,
                      int(m_sStatKind), m_Sort.column, m_Sort.ascending, m_iPlayerRow});
}

// A null club gives an empty list. The rights are asked for in the club's own league, so rights
// held in another league do not count.
QList<CPlayer*> UnsignedDrafteesScreen::Draftees(const CTeam* club)
{
    QList<CPlayer*> list;
    if (!club)
        return list;
    for (CPlayer* player : g_Players)
        if (player && !player->m_bRetired && player->GetFranchiseTeamId() != club->GetId() &&
            player->GetRightsHolder(club->GetLeagueId()) == club->GetId())
            list << player;
    return list;
}

void UnsignedDrafteesScreen::BuildForm()
{
    BuildBands(this);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    QLabel* number =
        OfficeScreenFrame::MakeLabel(this, QStringLiteral("NumberLabel"), QRect(W - 800, H - 23, 795, 18));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 50, W, 24));
    BuildContentBox(QRect(W - 162, 51, 160, 22), 252);
    BuildSplitBox(QRect(W - 322, 51, 160, 22), 35);
    auto* filter = new QPushButton(tr("FILTER"), this);
    filter->setObjectName(QStringLiteral("sub_first"));
    filter->setGeometry(2, 51, 160, 22);
    filter->hide();
    connect(filter, &QPushButton::clicked, this, &UnsignedDrafteesScreen::openFilterDialog);
    // The list starts at 76 and ends 28 above the bottom: with H = 768 it is 664 high and stops at
    // 740.
    BuildList(QRect(2, 76, W - 4, H - 104));
    m_pTable->setUniformRowHeights(true);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &UnsignedDrafteesScreen::OpenPlayerSlot);
    updateScreen();
}

void UnsignedDrafteesScreen::updateScreen()
{
    // A club index that names none shows nothing.
    const CTeam* club = DATABASE::GetTeam(m_iTeamId);
    OfficeScreenFrame::ApplyTeamColours(this, club);
    m_BrowsePlayers = Draftees(club);
    m_pTable->m_PlayerList = m_BrowsePlayers;
    // Without a club the league is passed as -1. List kind -3 passes 2 as the last argument, other
    // kinds pass 0.
    ApplyContent(club ? club->GetLeagueId() : -1, false, m_iListKind == -3 ? 2 : 0);
    m_pTable->show();
    // A row beyond the refilled list, or -1, yields no item, and the list is then not scrolled.
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iPlayerRow))
        m_pTable->scrollToItem(item);
}

void UnsignedDrafteesScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Kept before the item is checked, so it follows the table's current row even when no item
    // came with the click.
    m_iPlayerRow = m_pTable->currentIndex().row();
    if (!item)
        return;
    ClickRow({item->text(m_sIdColumn).toInt()}, column, m_pTable, [this] { openContextMenu(); });
}
