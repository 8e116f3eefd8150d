/*
 * Fills a table with one club's transactions by walking its league's log from the newest entry
 * back, adding a bold heading whenever the date changes. Both constructors go through BuildPage,
 * which makes the table and then calls updateScreen; later refreshes empty and refill that same
 * table. Two hidden columns carry the player's id from ReportRow to OpenPlayerSlot, which decides
 * from them which page to ask for. m_iRow holds the last clicked row: a refresh scrolls to it, and
 * it is saved with the club id when the screen is destroyed.
 */
#include "ui/screens/finance/TeamTransactionsScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/league/TransactionLog.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

namespace TeamTransactionsScreenLocal
{
// A null club gives an empty string, so a caller that wants a dash or "Free Agent" in its place
// has to test the pointer first.
QString ClubName(const CTeam* club)
{
    return club ? club->GetFullName(-1) : QString();
}

// The row is appended to the table, which owns it. player and retired are ids, with -1 for none; a
// heading passes -1 for both, which is what keeps a click on it from opening a page.
TableItem* ReportRow(Table* table, const QString (&cells)[4], int player, int retired, bool heading)
{
    auto* item = new TableItem(table);
    for (int c = 0; c < 4; ++c)
    {
        item->setText(c, cells[c]);
        item->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        // A heading is bold throughout, a player row only in its third cell, the one with position
        // and name.
        if (heading || c == 2)
        {
            QFont font = item->font(c);
            font.setBold(true);
            item->setFont(c, font);
        }
    }
    // Kept under the display role because OpenPlayerSlot reads the ids back through text().
    item->setData(TeamTransactionsScreen::kPlayerColumn, Qt::DisplayRole, player);
    item->setData(TeamTransactionsScreen::kRetiredColumn, Qt::DisplayRole, retired);
    return item;
}
} // namespace TeamTransactionsScreenLocal

using namespace TeamTransactionsScreenLocal;

TeamTransactionsScreen::TeamTransactionsScreen(QWidget* parent, ClubRef club)
    : FinanceTabScreen(parent, kScreenType, club)
{
    BuildPage();
}

// The values are read in the order SaveHistoryEntry writes them: club id, then row. m_iRow has to
// be set before BuildPage, whose refresh already scrolls to it.
TeamTransactionsScreen::TeamTransactionsScreen(const HistoryEntry& entry, QWidget* parent)
    : FinanceTabScreen(parent, kScreenType, ClubRef{entry.GetValue(0).toInt()}),
      m_iRow(entry.GetValue(1).toInt())
{
    BuildPage();
}

TeamTransactionsScreen::~TeamTransactionsScreen()
{
    SaveHistoryEntry();
}

void TeamTransactionsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iTeamId, m_iRow});
}

void TeamTransactionsScreen::BuildPage()
{
    BuildFrame(TabTransactions);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    // The list starts 55 pixels down and leaves 28 free at the bottom: on a screen 768 high it is
    // 685 high and ends at 740.
    m_pTable = LeagueScreenFrame::BuildList(this, QRect(2, 55, W - 4, H - 28 - 55),
                                            QStringLiteral("alternate_row_color"), QSize(70, 15), true);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &TeamTransactionsScreen::OpenPlayerSlot);
    updateScreen();
}

void TeamTransactionsScreen::updateScreen()
{
    const CTeam* team = StartRefresh(true);
    // Hidden while it is refilled, so each way out of this method has to show it again.
    m_pTable->hide();
    m_pTable->clear();
    m_pTable->setColumnCount(kRetiredColumn + 1);
    m_pTable->SetColumns({175, 175, 0, 250}, {});
    m_pTable->setColumnHidden(kPlayerColumn, true);
    m_pTable->setColumnHidden(kRetiredColumn, true);
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    if (!league)
    {
        // No club or no league: an empty report.
        m_pTable->show();
        return;
    }
    const QDate today = CPerson::Today();
    // An entry dated exactly on this day still counts as recent. With today at 31 March of a
    // common year the limit is 31 December, and 30 December is the first old day.
    const QDate oldest = today.addDays(-kDaysShown);
    // Starts on tomorrow, a date that differs from an entry made today, so the first row gets its
    // heading too.
    QDate lastHeading = today.addDays(1);
    const QString dash = QStringLiteral("-");
    const QVector<CTransaction>& log = league->m_vTransactions;
    for (int i = log.size() - 1; i >= 0; --i)
    {
        const CTransaction& entry = log[i];
        const bool old = entry.m_dDate < oldest;
        if (!entry.Concerns(m_iTeamId))
        {
            // The log runs in date order: past the report's reach nothing
            // newer follows, whichever club an entry names.
            if (old)
                break;
            continue;
        }
        // Comparing with the last heading is enough because equal dates lie together in the log.
        // Other clubs' entries were skipped above and cause no heading.
        if (entry.m_dDate != lastHeading)
        {
            const QString cells[4] = {tr("OLD TEAM"), tr("NEW TEAM"),
                                      g_pHelper ? g_pHelper->GetDateTextLong(entry.m_dDate).toUpper()
                                                : entry.m_dDate.toString(Qt::ISODate),
                                      tr("TRANSACTION")};
            ReportRow(m_pTable, cells, -1, -1, true);
            lastHeading = entry.m_dDate;
        }
        // Kinds 6 and 14 both read "Retired" below, but only 14 looks the player up among the
        // retired; kind 6 still expects him among the active ones.
        const bool retiredList = entry.m_iKind == 14;
        const CPlayer* player = retiredList ? DATABASE::GetRetiredPlayer(entry.m_iPlayerId)
                                            : DATABASE::GetPlayer(entry.m_iPlayerId);
        const CTeam* newClub = DATABASE::GetTeam(entry.m_iTeamTo);
        const CTeam* oldClub = DATABASE::GetTeam(entry.m_iTeamFrom);
        QString cells[4];
        // An entry whose player is not found gets no row. The switch runs all the same, so its
        // cases must cope with a null player.
        bool shown = player != nullptr;
        switch (entry.m_iKind)
        {
        case 0:
            cells[0] = oldClub ? ClubName(oldClub) : tr("Free Agent");
            cells[1] = ClubName(newClub);
            cells[3] = TransactionLog::ShownText(entry.m_sText);
            break;
        case 1:
            cells[0] = ClubName(oldClub);
            cells[1] = ClubName(newClub);
            cells[3] = TransactionLog::ShownText(entry.m_sText);
            break;
        case 2:
            cells[0] = ClubName(oldClub);
            cells[1] = ClubName(newClub);
            cells[3] = tr("Picked from Waiver");
            break;
        case 6:
        case 14:
            cells[0] = dash;
            cells[1] = dash;
            cells[3] = tr("Retired");
            break;
        case 7:
            cells[0] = ClubName(oldClub);
            cells[1] = dash;
            cells[3] = TransactionLog::ShownText(entry.m_sText);
            break;
        case 8:
            cells[0] = ClubName(oldClub);
            cells[1] = dash;
            cells[3] = tr("Becomes Free Agent");
            break;
        case 9:
        {
            cells[0] = dash;
            cells[1] = ClubName(newClub);
            // The terms come from the contract the player holds at the time of the refresh, not
            // from the log entry; without one the plain text is used.
            const CContract* next = player ? player->GetContract(true, false) : nullptr;
            cells[3] = next ? tr("Contract Ext. - %1 / %2")
                                  .arg(OfficeScreenFrame::Money(next->GetAverageSalary(false)),
                                       next->GetLengthText())
                            : tr("Contract Extension");
            break;
        }
        case 10:
            cells[0] = oldClub ? ClubName(oldClub) : dash;
            cells[1] = ClubName(newClub);
            cells[3] = TransactionLog::ShownText(entry.m_sText);
            break;
        case 11:
            cells[0] = oldClub ? ClubName(oldClub) : dash;
            cells[1] = entry.m_iTeamTo >= 0 ? ClubName(newClub) : QString();
            cells[3] = TransactionLog::ShownText(entry.m_sText);
            break;
        case 12:
            cells[0] = ClubName(oldClub);
            cells[1] = ClubName(newClub);
            cells[3] = tr("To Injury Reserve List");
            break;
        case 13:
            cells[0] = ClubName(oldClub);
            cells[1] = ClubName(newClub);
            cells[3] = tr("From Injury Reserve List");
            break;
        case 15:
            cells[0] = oldClub ? ClubName(oldClub) : tr("Tryout Player");
            cells[1] = ClubName(newClub);
            cells[3] = TransactionLog::ShownText(entry.m_sText);
            break;
        default:
            // Draft picks and the kinds no report names.
            shown = false;
            break;
        }
        if (shown)
        {
            // The id goes into just one hidden column: a kind 14 entry for player 512 stores -1
            // and 512, any other stores 512 and -1.
            cells[2] = QStringLiteral("%1 %2").arg(player->GetPositionShort(), player->GetFullName());
            ReportRow(m_pTable, cells, retiredList ? -1 : player->GetId(), retiredList ? player->GetId() : -1,
                      false);
        }
        // Tested only after the row is added. If the club's own entries 95 and 100 days back come
        // up in turn, the first is shown and the second never reached.
        if (old)
            break;
    }
    m_pTable->show();
    // m_iRow is a position that counts headings too, not an id. When the list has become shorter,
    // topLevelItem returns null and nothing scrolls.
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iRow))
        m_pTable->scrollToItem(item);
}

void TeamTransactionsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Remembered before the checks, so a click that opens nothing still moves the saved position.
    m_iRow = m_pTable->currentIndex().row();
    if (column != 0 || !item)
        return;
    // Id 0 counts as a player; only negative values mean none. A row with -1 here falls through to
    // the retired column.
    if (const int active = item->text(kPlayerColumn).toInt(); active >= 0)
    {
        emit openPlayerInfoScreen({active});
        return;
    }
    if (const int retired = item->text(kRetiredColumn).toInt(); retired >= 0)
        emit openPlayerInfoScreen({retired, true});
}
