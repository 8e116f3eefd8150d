/*
 * Fills one table with what a club owes its players over ten seasons. Both constructors end in
 * BuildPage, which makes the two view buttons and the table and then calls updateScreen; the
 * buttons only set m_bSalary and call it again. updateScreen clears the table and rebuilds it top
 * down, with AddPlayerRow adding each player's amounts to a running total that AddTotalRow then
 * prints. The order of these calls is therefore the order of the rows, and a total covers just
 * what was added before it. A hidden column carries the player ids by which OpenPlayerSlot tells a
 * player's row from the others.
 */
#include "ui/screens/finance/SalaryObligationsScreen.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

#include <QColor>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

namespace SalaryObligationsScreenLocal
{
const QColor kObligationTotalColour(143, 211, 255);

QString ObligationMoney(qint64 amount)
{
    // Totals are summed in 64 bits but Money is given an int, so a sum beyond the int range is
    // shown at its limit instead of wrapping: 3,000,000,000 reads as 2,147,483,647.
    return OfficeScreenFrame::Money(static_cast<int>(
        std::clamp<qint64>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

// Highest salary of this season first, a player without a contract counting
// 0; ties by last name.
void SortBySalary(QList<CPlayer*>& players)
{
    // The stable sort leaves players the comparison finds equal in the order they have in
    // g_Players, so a refresh does not shuffle them.
    std::stable_sort(players.begin(), players.end(), ComparePlayerSalaryDesc);
}
} // namespace SalaryObligationsScreenLocal

using namespace SalaryObligationsScreenLocal;

SalaryObligationsScreen::SalaryObligationsScreen(QWidget* parent, ClubRef club)
    : FinanceTabScreen(parent, kScreenType, club)
{
    BuildPage();
}

// Reads the values in the order SaveHistoryEntry writes them: club, view, row. View and row are
// set before BuildPage runs, because its updateScreen already uses both.
SalaryObligationsScreen::SalaryObligationsScreen(const HistoryEntry& entry, QWidget* parent)
    : FinanceTabScreen(parent, kScreenType, ClubRef{entry.GetValue(0).toInt()}),
      m_bSalary(entry.GetValue(1).toInt() != 0), m_iRow(entry.GetValue(2).toInt())
{
    BuildPage();
}

SalaryObligationsScreen::~SalaryObligationsScreen()
{
    // Leaving the page records its state, so the entry holds the view and row of the last moment,
    // not those it was opened with.
    SaveHistoryEntry();
}

void SalaryObligationsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iTeamId, m_bSalary, m_iRow});
}

void SalaryObligationsScreen::BuildPage()
{
    BuildFrame(TabSalaryObligations);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    m_pSalaryButton = new QPushButton(tr("SALARY"), this);
    m_pSalaryButton->setObjectName(QStringLiteral("sub_first"));
    m_pSalaryButton->setGeometry(0, 29, 65, 24);
    connect(m_pSalaryButton, &QPushButton::clicked, this, &SalaryObligationsScreen::setSalary);
    m_pCapHitButton = new QPushButton(tr("CAP HIT"), this);
    m_pCapHitButton->setObjectName(QStringLiteral("sub_first"));
    m_pCapHitButton->setGeometry(65, 29, 65, 24);
    connect(m_pCapHitButton, &QPushButton::clicked, this, &SalaryObligationsScreen::setCapHit);
    m_pTable = LeagueScreenFrame::BuildList(this, QRect(2, 55, W - 4, H - 28 - 55),
                                            QStringLiteral("alternate_row_color"), QSize(70, 15), true);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &SalaryObligationsScreen::OpenPlayerSlot);
    // Comes last because updateScreen uses the table and the cap hit button without testing them
    // for null.
    updateScreen();
}

void SalaryObligationsScreen::updateScreen()
{
    const CTeam* team = StartRefresh(true);
    m_pTable->hide();
    m_pTable->clear();
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    const int cap = rules ? rules->GetSalaryCap() : 0;
    // Without a club, a league, rules or a positive cap there is nothing to measure a cap hit
    // against, so the page falls back to salaries. This also overrides a view restored from
    // history.
    if (cap < 1)
    {
        m_bSalary = true;
        m_pCapHitButton->setEnabled(false);
    }

    const int season = g_pSim ? g_pSim->World().m_iSeasonYear : QDate::currentDate().year();
    QList<int> widths{-145};
    QStringList labels{tr("NAME")};
    // Each label spans two calendar years: with season 2024, column 1 reads 2024/2025 and column
    // 10 reads 2033/2034.
    for (int i = 0; i < kSeasons; ++i)
    {
        widths << 85;
        labels << QStringLiteral("%1/%2").arg(season + i).arg(season + i + 1);
    }
    m_pTable->setColumnCount(kIdColumn + 1);
    m_pTable->SetColumns(widths, labels);
    // Column 0 is the name and 1 to 10 are the seasons; 11 to 14 stay hidden, the last of them
    // holding the player id.
    for (int c = kSeasons + 1; c <= kIdColumn; ++c)
        m_pTable->setColumnHidden(c, true);
    m_pTable->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 1; c <= kSeasons; ++c)
        m_pTable->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    if (!team)
    {
        // A selection that names no club: the columns and nothing under them.
        m_pTable->show();
        return;
    }

    const bool marks = rules && rules->HasRestrictedFreeAgents();
    // The players who play for the club, by position group.
    QList<CPlayer*> roster[3];
    for (CPlayer* player : g_Players)
    {
        if (!player || player->m_bInactive || player->m_bRetired || player->GetTeamId() != m_iTeamId)
            continue;
        if (player->GetRosterStatus() != RosterActive && player->GetRosterStatus() != RosterInjuredReserve)
            continue;
        // A skater who is neither forward nor defenceman gets -1 and is left out of the groups;
        // whoever is no skater counts as a goaltender.
        const int group = player->IsForward() ? 0 : player->IsDefenceman() ? 1 : player->IsSkater() ? -1 : 2;
        if (group >= 0)
            roster[group] << player;
    }
    const QString groupTitles[3] = {tr("TOTAL FORWARDS"), tr("TOTAL DEFENSEMEN"), tr("TOTAL GOALTENDERS")};
    Totals all{};
    for (int group = 0; group < 3; ++group)
    {
        SortBySalary(roster[group]);
        Totals totals{};
        // A player on a tryout contract gets no row and so adds nothing to the totals either.
        for (const CPlayer* player : roster[group])
            if (!player->HasTryoutContract())
                AddPlayerRow(player, marks, totals);
        AddTotalRow(groupTitles[group], totals);
        for (int i = 0; i < kSeasons; ++i)
            all[i] += totals[i];
    }
    AddTotalRow(tr("TOTAL ROSTER"), all);
    Totals compensation{};
    for (int i = 0; i < kSeasons; ++i)
        compensation[i] = team->m_viCompensation.value(i);
    AddTotalRow(tr("COMPENSATIONS"), compensation);
    if (!m_bSalary)
    {
        // The room may be negative. With a cap of 80,000,000, a roster of 75,000,000 and
        // compensation of 2,000,000 it is 3,000,000. The same cap is used for all ten seasons. It
        // is worked out here, before the players elsewhere are added to the totals, so they don't
        // reduce it.
        Totals room{};
        for (int i = 0; i < kSeasons; ++i)
            room[i] = cap - all[i] - compensation[i];
        AddTotalRow(tr("SALARY CAP DIF."), room);
    }

    // The rest of the organisation: its players elsewhere (affiliates, loans)
    // and those under contract who are off the club's active and injured lists
    // (waivers, reserve list). The club pays them all, so the filter of the
    // player lists never narrows this total.
    QList<CPlayer*> elsewhere;
    for (CPlayer* player : g_Players)
    {
        if (!player || player->m_bInactive || player->m_bRetired || player->GetFranchiseTeamId() != m_iTeamId)
            continue;
        const bool onRoster =
            player->GetTeamId() == m_iTeamId &&
            (player->GetRosterStatus() == RosterActive || player->GetRosterStatus() == RosterInjuredReserve);
        // The roster's amounts are still in the running totals, so a player on the active or
        // injured list must be skipped here or he would count twice.
        if (!onRoster)
            elsewhere << player;
    }
    SortBySalary(elsewhere);
    for (const CPlayer* player : elsewhere)
        if (!player->HasTryoutContract())
            AddPlayerRow(player, marks, all);
    m_BrowsePlayers = elsewhere;
    // The totals were not reset after TOTAL ROSTER: 70,000,000 on the roster and 8,000,000
    // elsewhere give 78,000,000. Compensation is not part of it.
    AddTotalRow(tr("TOTAL TEAM"), all);
    auto* empty = new TableItem(m_pTable);
    empty->setData(0, Qt::DisplayRole, -1);
    empty->setData(kIdColumn, Qt::DisplayRole, -1);
    empty->setText(0, QString());

    m_pTable->show();
    // topLevelItem returns null for a row the table no longer has, and the list then stays at its
    // top.
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iRow))
        m_pTable->scrollToItem(item);
}

QString SalaryObligationsScreen::FreeAgentName(const QString& name, bool unrestricted)
{
    return unrestricted ? tr("%1 (UFA)").arg(name) : tr("%1 (RFA)").arg(name);
}

void SalaryObligationsScreen::AddPlayerRow(const CPlayer* player, bool marks, Totals& totals)
{
    auto* item = new TableItem(m_pTable);
    QString name = player->GetShortName();
    if (marks)
        name = FreeAgentName(name, player->m_bUnrestrictedFreeAgent);
    item->setText(0, name);
    item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    // Stored as a number, read back as text by OpenPlayerSlot.
    item->setData(kIdColumn, Qt::DisplayRole, player->GetId());
    const CContract* current = player->GetContract(false, false);
    if (!current)
        return;
    // One contract's seasons from the column of its first season on.
    const auto fill = [&](const CContract* contract, int firstColumn)
    {
        // One cap hit is taken for the whole contract and repeated in each of its seasons, while
        // the salary is looked up year by year.
        const qint64 capHit = static_cast<qint64>(contract->GetCapHit(player, true, false, false));
        int column = firstColumn;
        // Past years are skipped. A contract of 5 years whose m_iCurrentYear is 2 runs n through
        // 2, 3 and 4 and fills columns 1 to 3. Years beyond the tenth column are dropped from the
        // row and the totals alike.
        for (int n = contract->m_iCurrentYear; n < contract->GetTotalYears() && column <= kSeasons;
             ++n, ++column)
        {
            const qint64 amount = m_bSalary ? std::max(0, contract->GetYearSalary(n, 0)) : capHit;
            item->setText(column, ObligationMoney(amount));
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
            totals[column - 1] += amount;
        }
    };
    // The current contract starts in this season's column. With one year remaining the extension
    // goes on from column 2; with more, no extension is shown.
    fill(current, 1);
    // An extension follows a contract in its last season.
    if (current->GetRemainingYears() == 1)
        if (const CContract* next = player->GetContract(true, false))
            fill(next, 2);
}

void SalaryObligationsScreen::AddTotalRow(const QString& title, const Totals& totals)
{
    // Totals stand out by colour: a bold figure of eight digits no longer fits
    // its season's column.
    auto* item = new TableItem(m_pTable);
    item->setText(0, title);
    item->setForeground(0, kObligationTotalColour);
    item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < kSeasons; ++i)
    {
        item->setText(i + 1, ObligationMoney(totals[i]));
        item->setForeground(i + 1, kObligationTotalColour);
        item->setTextAlignment(i + 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // No player has a negative id, so a click on a total opens nothing.
    item->setData(kIdColumn, Qt::DisplayRole, -1);
}

void SalaryObligationsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Kept for a click in any column, since updateScreen scrolls back to it and the history entry
    // stores it.
    m_iRow = m_pTable->currentIndex().row();
    if (column != 0 || !item)
        return;
    bool ok = false;
    const int id = item->text(m_usIdColumn).toInt(&ok);
    if (ok && id >= 0 && DATABASE::GetPlayer(id))
        emit openPlayerInfoScreen(BrowseList::FromList({id}, m_BrowsePlayers));
}

void SalaryObligationsScreen::setSalary()
{
    m_bSalary = true;
    updateScreen();
}

void SalaryObligationsScreen::setCapHit()
{
    // Only a request: updateScreen sets the flag back to salaries when the club has no cap.
    m_bSalary = false;
    updateScreen();
}
