/*
 * Lists the players BuildPlayerList returns for one club, with a choice of columns and statistics
 * split, and offers contract and shortlist actions on a clicked row. BuildPage creates the widgets
 * and ends in updateScreen, which fetches, sorts and fills the list anew. The box slots change the
 * chosen content or split and then refresh through the same method. The page's state, including
 * the last clicked row, goes into a history entry on destruction, so going back restores it.
 */
#include "ui/screens/finance/PossibleFreeAgentsScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/PlayerMoves.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace PossibleFreeAgentsScreenLocal
{
// Shared by the code that fills the content box and the code that reads a choice from it. Both
// must use the same set, or a box position would select the wrong columns.
constexpr auto kFreeAgentContentSet = PlayerListContent::Set::Protection;
} // namespace PossibleFreeAgentsScreenLocal

using namespace PossibleFreeAgentsScreenLocal;

PossibleFreeAgentsScreen::PossibleFreeAgentsScreen(QWidget* parent, ClubRef club, int mode)
    : FinanceTabScreen(parent, kScreenType, club), m_iMode(mode)
{
    // Sorting and filter must be set before BuildPage, whose closing refresh already reads them.
    m_Sort.column = 1;
    m_Sort.ascending = true;
    // A page opened anew lists every possible free agent.
    ListFilter().Reset();
    BuildPage();
}

// The value numbers follow the order in SaveHistoryEntry, not the order of this list, so a value
// added or moved there must be changed here too. The filter isn't reset, so going back keeps the
// one in force.
PossibleFreeAgentsScreen::PossibleFreeAgentsScreen(const HistoryEntry& entry, QWidget* parent)
    : FinanceTabScreen(parent, kScreenType, ClubRef{entry.GetValue(0).toInt()}),
      m_iRosterTeam(entry.GetValue(1).toInt()), m_iMode(entry.GetValue(3).toInt()),
      m_usContent(static_cast<uint16_t>(entry.GetValue(4).toInt())),
      m_usIdColumn(static_cast<uint16_t>(entry.GetValue(5).toInt())),
      m_usSplit(static_cast<uint16_t>(entry.GetValue(7).toInt())), m_iSpare(entry.GetValue(6).toInt()),
      m_usSpare(static_cast<uint16_t>(entry.GetValue(2).toInt())), m_iRow(entry.GetValue(9).toInt())
{
    // An entry naming no content set or split falls back to the first.
    if (PositionOf(m_usContent, false) == 0)
        m_usContent = 0;
    if (m_usSplit != 1 && m_usSplit != 5)
        m_usSplit = 1;
    // Derived again from the checked content, overriding the stored number, so that the id column
    // can't disagree with the columns shown.
    m_usIdColumn = IdColumnOf(m_usContent);
    // Only the sort direction is in the entry; the sort column is not.
    m_Sort.ascending = entry.GetValue(8).toBool();
    BuildPage();
}

PossibleFreeAgentsScreen::~PossibleFreeAgentsScreen()
{
    SaveHistoryEntry();
}

void PossibleFreeAgentsScreen::SaveHistoryEntry()
{
    // The order is fixed by the indexes the history constructor reads: 0 is the club, 4 the
    // content, 7 the split and 9 the row.
    PushHistoryEntry(kScreenType, {m_iTeamId, m_iRosterTeam, int(m_usSpare), m_iMode, int(m_usContent),
                                   int(m_usIdColumn), m_iSpare, int(m_usSplit), m_Sort.ascending, m_iRow});
}

int PossibleFreeAgentsScreen::ContentAt(int position, bool blind)
{
    return PlayerListContent::ContentAt(kFreeAgentContentSet, position, blind);
}

// The reverse of ContentAt. A result of 0 means the set has no such content, which the history
// constructor relies on.
int PossibleFreeAgentsScreen::PositionOf(int content, bool blind)
{
    return PlayerListContent::PositionOf(kFreeAgentContentSet, content, blind);
}

uint16_t PossibleFreeAgentsScreen::IdColumnOf(int content)
{
    return PlayerListContent::IdColumnOf(content);
}

bool PossibleFreeAgentsScreen::Blind() const
{
    return PlayerListContent::Blind();
}

void PossibleFreeAgentsScreen::BuildPage()
{
    BuildFrame(TabPossibleFreeAgents);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    // Created before the controls that lie on it, because later sibling widgets are stacked above
    // earlier ones. The band covers y = 53 to 77, where the table begins.
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 53, W, 24));
    auto* filter = new QPushButton(tr("FILTER"), this);
    filter->setObjectName(QStringLiteral("sub_first"));
    filter->setGeometry(0, 54, 160, 22);
    connect(filter, &QPushButton::clicked, this, &PossibleFreeAgentsScreen::openFilterDialog);
    m_pContentBox = new QComboBox(this);
    m_pContentBox->setGeometry(W - 162, 54, 160, 22);
    m_pContentBox->view()->setMinimumHeight(252);
    // activated is emitted for a user's choice only, not when code changes the index, so
    // updateScreen can refill the box without calling this slot again.
    connect(m_pContentBox, &QComboBox::activated, this, &PossibleFreeAgentsScreen::TableContentSlot);
    m_pSplitBox = PlayerListContent::BuildSplitBox(this);
    // Ends at W - 164, two pixels left of the content box.
    m_pSplitBox->setGeometry(W - 324, 54, 160, 22);
    connect(m_pSplitBox, &QComboBox::activated, this, &PossibleFreeAgentsScreen::TableSplitSlot);

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable = new PlayerTable(this);
    m_pTable->setObjectName(QStringLiteral("FreeAgentList"));
    m_pTable->setHeader(header);
    // Starts under the band and stops 28 pixels above the bottom edge: with H = 768 it is 663 high
    // and ends at 740.
    m_pTable->setGeometry(2, 77, W - 4, H - 28 - 77);
    m_pTable->setIconSize(QSize(70, 15));
    m_pTable->EnableCustomSort();
    // A split restored from history has to reach the table before the first fill.
    m_pTable->m_iStatsSplit = m_usSplit;
    connect(header, &Header::changeEnter, m_pTable, &PlayerTable::prepareTooltip);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &PossibleFreeAgentsScreen::OpenPlayerSlot);
    connect(m_pTable, &PlayerTable::BackSlotClicked, this, &PossibleFreeAgentsScreen::BackSlotClicked);
    connect(m_pTable, &PlayerTable::NextSlotClicked, this, &PossibleFreeAgentsScreen::NextSlotClicked);

    m_pNumberLabel = new QLabel(this);
    m_pNumberLabel->setObjectName(QStringLiteral("NumberLabel"));
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pNumberLabel->setGeometry(W - 800, H - 22, 795, 18);
    // One menu serves all rows; BuildContextMenu empties and refills it for each click.
    m_pContextMenu = new QMenu(this);
    updateScreen();
}

// Rebuilds the whole list. The table stays hidden while rows are replaced, so half-filled states
// aren't painted.
void PossibleFreeAgentsScreen::updateScreen()
{
    const CTeam* team = StartRefresh(true);
    OfficeScreenFrame::ColourBandLabel(m_pNumberLabel, team);
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    m_pTable->hide();
    // Deletes the row items, so no item pointer may be kept across a refresh.
    m_pTable->clear();

    // Without a club or helper the old players are dropped, and the fill below then runs on an
    // empty list.
    if (team && g_pHelper)
        m_BrowsePlayers = g_pHelper->BuildPlayerList(-13, m_iTeamId, -1, &ListFilter(), ActingManager());
    else
        m_BrowsePlayers.clear();
    // TableContentSlot changes only the content, so the matching id column is worked out here.
    // OpenPlayerSlot reads the player id from it and would get another column's value if it lagged
    // behind.
    m_usIdColumn = IdColumnOf(m_usContent);
    PlayerListContent::ApplyOwnSort(m_usContent, m_Sort);
    PlayerListContent::SortAndFill(m_pTable, m_BrowsePlayers, m_usContent, -1, league ? league->GetId() : -1);
    // Read after the fill, since the number comes from the table's own list.
    m_pNumberLabel->setText(tr("Number of players: %1 / -").arg(m_pTable->m_PlayerList.size()));
    m_pTable->show();

    PlayerListContent::FillBox(m_pContentBox, kFreeAgentContentSet, m_usContent, Blind());
    // The split box reads the split the list shows, also after going back.
    PlayerListContent::ShowSplit(m_pSplitBox, m_usSplit, m_usContent);
    // topLevelItem returns null for a row outside the list, so a remembered row that no longer
    // exists just skips the scrolling.
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iRow))
        m_pTable->scrollToItem(item);
}

void PossibleFreeAgentsScreen::TableContentSlot(int number)
{
    PlayerListContent::ChooseContent(kFreeAgentContentSet, number, m_usContent, m_Sort);
    updateScreen();
}

void PossibleFreeAgentsScreen::TableSplitSlot(int number)
{
    // Refreshes only when ChooseSplit returns true, unlike the content slot, which refreshes after
    // each choice.
    if (PlayerListContent::ChooseSplit(m_pSplitBox, number, m_pTable, m_usSplit))
        updateScreen();
}

void PossibleFreeAgentsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Remembered for scrolling after a refresh and for the history entry.
    m_iRow = m_pTable->currentIndex().row();
    ClickRow({PlayerListContent::RowPlayerId(item, m_usIdColumn)}, column, m_pTable,
             [this] { openContextMenu(); });
}

// Fills the menu without showing it; openContextMenu does that. Without a player or an active
// manager it comes back empty. At most one contract entry appears, followed by one shortlist
// entry.
QMenu* PossibleFreeAgentsScreen::BuildContextMenu()
{
    // Also deletes the old actions the menu owns, and their connections with them.
    m_pContextMenu->clear();
    const CPlayer* player = MenuPlayer();
    const CPersonnel* manager = ActiveManager();
    if (!player || !manager)
        return m_pContextMenu;
    const CTeam* managerClub = manager->m_iTeamId >= 0 ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    const CLeague* league = m_pTeam ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : nullptr;
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    // The null test comes first because two missing clubs would compare as equal. Contract entries
    // need the manager's own club and one of these two roles; the shortlist entry needs neither.
    if (managerClub && managerClub == m_pTeam &&
        (manager->m_iRole == CPersonnel::RoleManagerCoach ||
         manager->m_iRole == CPersonnel::RoleGeneralManager))
    {
        const QDate today = CPerson::Today();
        const QDate extensions = m_pTeam->GetOffsetSeasonEndDate();
        QAction* entry = nullptr;
        // The validity test matters because an invalid QDate sorts before any real date and would
        // make the comparison true. From the extension date on, a new contract takes precedence
        // over matching a sheet.
        if (extensions.isValid() && today >= extensions)
            entry = m_pContextMenu->addAction(QIcon(QStringLiteral(" ")), tr("Offer New Contract"));
        else if (rules && league && rules->HasRestrictedFreeAgents() && rules->m_dOfferSheetsDate.isValid() &&
                 rules->m_dOfferSheetsDate < today && today < league->GetSeasonEndDate())
        {
            // Looks for one open offer sheet from another club; the club's own offers don't count.
            // The loop stops at the first hit.
            bool sheet = false;
            for (int i = 0; i < player->GetContractCount() && !sheet; ++i)
            {
                const CContract* contract = player->GetContractAt(static_cast<uint16_t>(i));
                sheet = contract && contract->GetStatus() == CContract::StatusOffer &&
                        contract->m_bOfferSheet && contract->m_iContractTeamId != managerClub->GetId();
            }
            if (sheet)
                entry = m_pContextMenu->addAction(QIcon(QStringLiteral(" ")), tr("Match Offer Sheet"));
        }
        // The player id is asked for when the entry is chosen, not when the menu is built.
        if (entry)
            connect(entry, &QAction::triggered, this,
                    [this] { emit openContractOfferScreen(MenuPlayerId()); });
    }
    if (manager->IsOnShortlist(player->GetId()))
        connect(m_pContextMenu->addAction(tr("Remove From Shortlist")), &QAction::triggered, this,
                &PossibleFreeAgentsScreen::removeFromShortListSlot);
    else
        connect(m_pContextMenu->addAction(tr("Add To Shortlist")), &QAction::triggered, this,
                &PossibleFreeAgentsScreen::addToShortListSlot);
    return m_pContextMenu;
}

void PossibleFreeAgentsScreen::openContextMenu()
{
    // exec blocks until the menu closes, so a chosen shortlist action has already refreshed the
    // page when it returns.
    BuildContextMenu()->exec(QCursor::pos());
}

void PossibleFreeAgentsScreen::PlaceOnTradeList()
{
    // Only emits the request; the trade list isn't changed here. RemoveFromTradeList differs in
    // the first number alone, 9 instead of 8.
    emit openRosterLimitDialog(8, m_iRosterTeam, MenuPlayerId());
}

void PossibleFreeAgentsScreen::RemoveFromTradeList()
{
    emit openRosterLimitDialog(9, m_iRosterTeam, MenuPlayerId());
}

void PossibleFreeAgentsScreen::addToShortListSlot()
{
    // The change comes before the refresh, so the rebuilt list is read with the new shortlist.
    PlayerMoves::SetOnShortlist(MenuPlayerId(), true);
    updateScreen();
}

void PossibleFreeAgentsScreen::removeFromShortListSlot()
{
    PlayerMoves::SetOnShortlist(MenuPlayerId(), false);
    updateScreen();
}
