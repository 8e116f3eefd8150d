/*
 * Lists the players taken in one draft in one year and lets the user change the year and the
 * column set. Both constructors set the draft, league, year and view state and then call
 * BuildPage, which creates the widgets, fills the season box and calls updateScreen. Every later
 * change of season or columns stores its value in a member and runs updateScreen again, which
 * gathers the players and hands them to the table. The same members are written to the history
 * entry from which the second constructor restores the page.
 */
#include "ui/screens/DraftLogScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QSet>

namespace DraftLogScreenLocal
{
// The table row carries the player's id and retired flag as text in these two columns, and
// OpenPlayerSlot reads them back.
constexpr int kLogIdColumn = 16;
constexpr int kLogRetiredColumn = 17;
constexpr int kLogFirstSeason = 1947;

// The year the draft records of a season carry: the season's own year in a
// historical game, the calendar year of the draft day (the year after the
// season's start) otherwise.
int DraftRecordYear(int season)
{
    // Season 2014 gives 2014 in a historical game and 2015 in any other.
    return IsHistoricalGame() ? season : season + 1;
}
} // namespace DraftLogScreenLocal

using namespace DraftLogScreenLocal;

// Starts at the current season in a historical game and at today's calendar year otherwise, which
// follows the same distinction as DraftRecordYear. A negative league id becomes 0 before the cast,
// as it would otherwise wrap to a large unsigned number.
DraftLogScreen::DraftLogScreen(QWidget* parent, DraftRef draft)
    : ScreenBase(parent, kScreenType), m_iDraftId(draft.draft),
      m_usLeagueId(static_cast<uint16_t>(std::max(0, draft.league))),
      m_usSeason(
          static_cast<uint16_t>(IsHistoricalGame() ? CPerson::CurrentSeason() : CPerson::Today().year()))
{
    BuildPage();
}

// Reads the values by the positions SaveHistoryEntry writes them in: draft, league, row, sort
// column, year, column set. The column set is clamped to the three entries of the set box.
DraftLogScreen::DraftLogScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iDraftId(entry.GetIntValue(0, -1)),
      m_usLeagueId(static_cast<uint16_t>(entry.GetIntValue(1, 0))), m_iRow(entry.GetIntValue(2, 0)),
      m_usSeason(static_cast<uint16_t>(entry.GetIntValue(4, CPerson::Today().year()))),
      m_usColumnSet(static_cast<uint16_t>(std::clamp(entry.GetIntValue(5, 0), 0, 2)))
{
    // The log comes back sorted by the column it was left sorted by.
    m_Sort.column = std::max(0, entry.GetIntValue(3, 1));
    BuildPage();
}

DraftLogScreen::~DraftLogScreen()
{
    // Leaving the page by any route records its last state. A virtual call in a destructor reaches
    // this class's own version, which is the one wanted here.
    SaveHistoryEntry();
}

void DraftLogScreen::SaveHistoryEntry()
{
    // The order is a contract with the history constructor; a value added or moved here must be
    // added or moved there too.
    PushHistoryEntry(kScreenType, {m_iDraftId, int(m_usLeagueId), m_iRow, m_Sort.column, int(m_usSeason),
                                   int(m_usColumnSet)});
}

void DraftLogScreen::BuildPage()
{
    using namespace LeagueScreenFrame;
    const int W = ScreenWidth();
    const int H = ScreenHeight();
    SetUpScreen(this, false);
    auto label = [this](const char* name, const QRect& rect)
    { return OfficeScreenFrame::MakeLabel(this, QLatin1String(name), rect); };
    label("background_top", QRect(0, 0, W, 28));
    BuildSubBar(this);
    BuildBottomBar(this);
    m_pNumberLabel = label("NumberLabel", QRect(W - 800, H - 26, 795, 24));
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pList = new PlayerTable(this);
    m_pList->setObjectName(QStringLiteral("alternate_row_color"));
    m_pList->setHeader(header);
    m_pList->EnableCustomSort();
    m_pList->m_iStatsSplit = 1;
    m_pList->setIconSize(QSize(70, 15));
    m_pList->setGeometry(2, 54, W - 4, H - 54 - 28);
    connect(header, &Header::changeEnter, m_pList, &PlayerTable::prepareTooltip);
    connect(m_pList, &QTreeWidget::itemClicked, this, &DraftLogScreen::OpenPlayerSlot);
    connect(m_pList, &PlayerTable::BackSlotClicked, this, &DraftLogScreen::BackSlotClicked);
    connect(m_pList, &PlayerTable::NextSlotClicked, this, &DraftLogScreen::NextSlotClicked);

    label("background_top", QRect(0, 28, W, 25));
    m_pSeasonBox = new QComboBox(this);
    m_pSeasonBox->setGeometry(W - 162, 29, 160, 22);
    connect(m_pSeasonBox, &QComboBox::activated, this, &DraftLogScreen::TableContentSlot);
    m_pSetBox = new QComboBox(this);
    m_pSetBox->addItems({tr("Draft Info"), tr("Skater Stats"), tr("Goalie Stats")});
    // Set before the first fill so that the box agrees with a column set restored from history.
    m_pSetBox->setCurrentIndex(m_usColumnSet);
    m_pSetBox->view()->setMinimumHeight(66);
    m_pSetBox->setGeometry(W - 324, 29, 160, 22);
    connect(m_pSetBox, &QComboBox::activated, this, &DraftLogScreen::TableSetSlot);
    // Must run before updateScreen, because it may lower m_usSeason, and the players are picked by
    // that year.
    FillSeasonBox();
    updateScreen();
}

// Offers the current season and those the league has archived. The item text names the season,
// while the item data holds the year its draft records carry, and that year is what
// TableContentSlot reads.
void DraftLogScreen::FillSeasonBox()
{
    m_pSeasonBox->blockSignals(true);
    m_pSeasonBox->clear();
    const int current = CPerson::CurrentSeason();
    // Collected in a set first, so each year in the loop below is a quick lookup; a missing league
    // leaves only the current season.
    QSet<int> archived;
    if (const CLeague* league = DATABASE::GetLeague(m_usLeagueId))
        for (int s = 0; s < league->m_iArchivedSeasons; ++s)
            archived.insert(league->GetStructureHistory(s, 0));
    for (int y = kLogFirstSeason; y <= current; ++y)
        if (y == current || archived.contains(y))
            m_pSeasonBox->addItem(QStringLiteral("%1/%2").arg(y).arg(y + 1), DraftRecordYear(y));
    int index = m_pSeasonBox->findData(int(m_usSeason));
    // A year that is not offered gives way to the one before it: if 2015 is missing but 2014 is
    // listed, 2014 is selected and m_usSeason follows, so that box and list agree.
    if (index < 0)
    {
        index = m_pSeasonBox->findData(int(m_usSeason) - 1);
        if (index >= 0)
            --m_usSeason;
    }
    m_pSeasonBox->setCurrentIndex(std::max(0, index));
    m_pSeasonBox->blockSignals(false);
}

void DraftLogScreen::updateScreen()
{
    m_pLeague = DATABASE::GetLeague(m_usLeagueId);
    m_pDraft = m_iDraftId >= 0 ? DATABASE::GetDraft(m_iDraftId) : nullptr;
    // An initial or expansion draft is held once: there is no season to choose.
    if (m_pDraft)
        m_pSeasonBox->setEnabled(!m_pDraft->m_bInitialDraft && !m_pDraft->m_bExpansionDraft);
    m_BrowsePlayers.clear();
    m_pList->hide();
    m_pList->clear();
    // The row keys belong to the previous fill and must go before take() records the new ones.
    m_pList->m_RowKeys.Clear();
    // Each player taken in the draft of the year, with the first of his rows
    // of that draft and year: the row the list shows and sorts by.
    auto take = [this](CPlayer* p)
    {
        // A negative result means the player has no entry for this draft and year, so he is left
        // out.
        const int row = p->FindDraftEntry(m_iDraftId, m_usSeason);
        if (row < 0)
            return;
        m_BrowsePlayers.append(p);
        m_pList->m_RowKeys.Set(p, {row, 0});
    };
    if (m_pDraft)
    {
        // Players flagged as retired are skipped here and come from the retired list in the second
        // pass. With no draft both passes are skipped and the list stays empty.
        for (CPlayer* p : g_Players)
            if (p && !p->m_bRetired)
                take(p);
        for (CPlayer* p : g_RetiredPlayers)
            if (p)
                take(p);
    }
    // The list's pick numbers count by the draft this log shows.
    m_pList->m_iDraftId = m_pDraft ? m_iDraftId : -1;
    m_pList->m_PlayerList = m_BrowsePlayers;
    // The three column sets are the table's view types 27, 28 and 29.
    m_pList->m_iViewType = 27 + m_usColumnSet;
    m_pList->m_iPage = -1;
    m_pList->m_SortColumns = TableSortColumns::None();
    m_pList->m_SortColumns.m_iIdColumn = kLogIdColumn;
    m_pList->m_SortColumns.m_iPosition = 2;
    m_pList->m_SortColumns.m_iLastName = 4;
    m_Sort.ascending = true;
    // The indicator is set first because the next line takes the column to sort by from it.
    m_pList->header()->setSortIndicator(m_Sort.column, Qt::AscendingOrder);
    m_pList->customSortByColumn(m_pList->header()->sortIndicatorSection());
    m_pList->show();
    m_pNumberLabel->setText(tr("Number of players: %1").arg(m_pList->m_PlayerList.size()));
    // The remembered row may lie past the end of a shorter list; topLevelItem then returns null
    // and the list is not scrolled.
    if (QTreeWidgetItem* item = m_pList->topLevelItem(m_iRow))
        m_pList->scrollToItem(item);
}

void DraftLogScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Stored before the column check, so a click in any column is remembered as the place to
    // scroll back to.
    m_iRow = m_pList->currentIndex().row();
    if (!item || column != 0)
        return;
    bool ok = false;
    const int id = item->text(kLogIdColumn).toInt(&ok);
    if (!ok)
        return;
    const bool retired = item->text(kLogRetiredColumn) == QLatin1String("1");
    emit openPlayerInfoScreen(BrowseList::FromList({id, retired}, m_pList->m_PlayerList));
}

void DraftLogScreen::TableContentSlot(int number)
{
    // The item data is the record year, not the season's first year, so it can be matched against
    // the draft entries directly.
    m_usSeason = static_cast<uint16_t>(m_pSeasonBox->itemData(number).toInt());
    updateScreen();
}

void DraftLogScreen::TableSetSlot(int number)
{
    m_usColumnSet = static_cast<uint16_t>(std::clamp(number, 0, 2));
    updateScreen();
}
