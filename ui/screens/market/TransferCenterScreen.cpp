/*
 * Shows a league's free agents in pages above the club's open contract offers, its finances and
 * the league's latest signings. BuildLayout makes the widgets once and ends in updateScreen, which
 * finds the active manager's club and league and fills the lists from them. Flags such as
 * m_bTablesOnly and m_bKeepSort steer the next updateScreen and are cleared by it, so they must be
 * set just before the call. Row clicks note the current rows, which go into the history entry and
 * come back with it. During a sim, UpdateTransferCenter steps the animation and
 * UpdateTransferCenterTables refreshes everything but the free agents.
 */
#include "ui/screens/market/TransferCenterScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RunControl.h"
#include "core/team/CTeam.h"
#include "core/team/ClubMoney.h"
#include "core/transactions/ContractOfferAction.h"
#include "core/transactions/PlayerMoves.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/ClubMoneyTips.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/tables/Table.h"
#include "ui/widgets/PlayerTabBar.h"
#include "ui/widgets/ReadableColour.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <tuple>

namespace TransferCenterScreenLocal
{
// The hidden last column of the offers and signings lists, which carries the player's id. Both
// lists need seven columns, 0 to 6, for it; a new visible column means moving this number along.
constexpr int kPlayerColumn = 6;
// Age in days past which FillSignings stops going back through the transactions.
constexpr int kSigningDays = 90;

// Gives -1 for a missing item and for text that is no number, so a bad row cannot pass for player
// 0, which a plain toInt would return.
int ListRowPlayer(const QTreeWidgetItem* item)
{
    bool ok = false;
    const int id = item ? item->text(kPlayerColumn).toInt(&ok) : -1;
    return ok ? id : -1;
}

// Sets the header cells only; the rows get their alignment where they are filled. Entry i belongs
// to column i, and columns past the end of the list keep what they had.
void Align(Table* table, const QList<Qt::Alignment>& alignments)
{
    for (int i = 0; i < alignments.size(); ++i)
        table->headerItem()->setTextAlignment(i, alignments[i] | Qt::AlignVCenter);
}
} // namespace TransferCenterScreenLocal

using namespace TransferCenterScreenLocal;

// A page opened anew starts with a reset filter, while one restored from history leaves the filter
// alone. The fields must be set before BuildLayout, because that already fills the lists.
TransferCenterScreen::TransferCenterScreen(QWidget* parent, bool start_sim)
    : MarketListScreen(parent, kScreenType, Layout::Search), m_bStartSim(start_sim)
{
    m_bShortlistRefreshes = true;
    m_Sort.column = 1;
    m_Sort.ascending = true;
    ListFilter().Reset();
    BuildLayout();
}

// Reads the values by the positions SaveHistoryEntry gives them, so a change to that list's order
// has to be made here as well.
TransferCenterScreen::TransferCenterScreen(const HistoryEntry& entry, QWidget* parent)
    : MarketListScreen(parent, kScreenType, Layout::Search)
{
    m_bShortlistRefreshes = true;
    m_iTeamId = entry.GetValue(0).toInt();
    m_sContent = static_cast<uint16_t>(entry.GetValue(1).toInt());
    // Only 1 and 5 are accepted as the stat kind; a stored 3, for example, becomes 1.
    m_sStatKind = static_cast<uint16_t>(entry.GetValue(3).toInt() == 5 ? 5 : 1);
    m_Sort.column = entry.GetValue(4).toInt() & 0xFFFF;
    m_Sort.ascending = entry.GetValue(5).toInt() != 0;
    m_sPage = static_cast<uint16_t>(entry.GetValue(7).toInt());
    m_iPlayerRow = entry.GetValue(8).toInt();
    m_iSigningRow = entry.GetValue(9).toInt();
    // Without this the first updateScreen would replace the restored sort with the content's own.
    m_bKeepSort = true;
    BuildLayout();
}

// Within a destructor the call goes to this class's own version, and the fields it saves are still
// alive at this point.
TransferCenterScreen::~TransferCenterScreen()
{
    SaveHistoryEntry();
}

// The order is a contract with the history constructor: page 7, player row 8 and signing row 9,
// counted from 0. New values are best added at the end, so that the positions before them hold.
void TransferCenterScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType,
                     {m_iTeamId, int(m_sContent), 1, int(m_sStatKind), m_Sort.column, m_Sort.ascending,
                      m_bTablesOnly, int(m_sPage), m_iPlayerRow, m_iSigningRow});
}

// Pads to two digits: frame 7 is "07.png" and frame 12 is "12.png".
QString TransferCenterScreen::FrameFileName(int frame)
{
    return frame < 10 ? QStringLiteral("0%1.png").arg(frame) : QStringLiteral("%1.png").arg(frame);
}

// Gives an empty list without a league or the helper. The startSim flag only changes the first
// argument of the list call; the filter and the acting manager are the same either way.
QList<CPlayer*> TransferCenterScreen::FreeAgents(const CLeague* league, bool startSim)
{
    if (!league || !g_pHelper)
        return {};
    return g_pHelper->BuildLeaguePlayerList(startSim ? -99 : -5, league->GetId(), ListFilter(),
                                            ActingManager());
}

// Runs once, from either constructor. Widgets are created from top to bottom, and the rectangles
// further down are worked out from the heights above them.
void TransferCenterScreen::BuildLayout()
{
    LeagueScreenFrame::SetUpScreen(this, false);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 0, W, 28));
    std::tie(m_pTabSummary, m_pTabAgents) = BuildFreeAgencyTabs(this, false);
    connect(m_pTabSummary, &QPushButton::clicked, this, [this] { emit openTransferSummaryScreen(false); });
    // The animation strip and the stop button stay hidden until the first UpdateTransferCenter
    // call shows them.
    m_pAnimation = OfficeScreenFrame::MakeLabel(this, QString(), QRect(5, 28, W - 5, 25));
    m_pAnimation->hide();
    m_pStopButton = new QPushButton(tr("Press ESC or click to stop sim!"), this);
    m_pStopButton->setObjectName(QStringLiteral("sub_first"));
    m_pStopButton->setGeometry(W - 180, 28, 180, 25);
    m_pStopButton->hide();
    connect(m_pStopButton, &QPushButton::clicked, this, &TransferCenterScreen::StopSim);
    LeagueScreenFrame::BuildBottomBar(this);

    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 53, W, 24));
    m_pFilter = new QPushButton(tr("FILTER"), this);
    m_pFilter->setObjectName(QStringLiteral("sub_first"));
    m_pFilter->setGeometry(2, 54, 130, 22);
    connect(m_pFilter, &QPushButton::clicked, this, &TransferCenterScreen::openFilterDialog);
    BuildContentBox(QRect(W - 132, 54, 130, 22), 252);
    BuildSplitBox(QRect(W - 262, 54, 130, 22), 35);

    m_pTabs = new PlayerTabBar(this);
    m_pTabs->setGeometry(2, 77, W - 4, 20);
    connect(m_pTabs, &QTabBar::currentChanged, this, &TransferCenterScreen::changeTab);
    // F is about half of the height left for the lists. With H = 768 it is 332, so the free agents
    // take 312 pixels from y = 97 down to 409.
    const int F = (H - 104) / 2;
    BuildList(QRect(2, 97, W - 4, F - 20));
    m_pTable->setObjectName(QStringLiteral("FreeAgentList"));
    connect(m_pTable, &QTreeWidget::itemClicked, this, &TransferCenterScreen::OpenPlayerSlot);

    // For a screen of 1024 by 768, L is 412, A is 509 and B is 163. The offers then end at 575,
    // the finances panel runs from M = 577 to 740, and the last 28 pixels are left for the bottom
    // bar. The signings fill the right half, from x = 513 to 1024.
    const int L = 80 + F;
    const int A = (W - 2) / 2 - 2;
    const int B = (H - L - 30) / 2;
    m_pOffers = LeagueScreenFrame::BuildList(this, QRect(2, L, A, B), QStringLiteral("OffersList"),
                                             QSize(70, 15), false);
    connect(m_pOffers, &QTreeWidget::itemClicked, this, &TransferCenterScreen::OpenPlayerTwoSlot);
    const int M = L + B + 2;
    LeagueScreenFrame::BuildPanel(this, QRect(2, M, A, H - M - 28), tr("FINANCES"));
    struct Row
    {
        const char* head;
        const char* text;
        const char* value;
    };
    // The value names in the third place are the keys by which FillFinances finds the labels, so
    // they must be unique and match the names used there. Head names may repeat, as
    // CurrentPayrollHead does.
    const Row left[] = {{"PayrollBudgetHead", "Budget", "PayrollBudget"},
                        {"CurrentPayrollHead", QT_TR_NOOP("Player Payroll"), "CurrentPayroll"},
                        {"OfferedContractsHead", QT_TR_NOOP("Offered Contracts"), "OfferedContracts"},
                        {"CurrentPayrollHead", QT_TR_NOOP("Money for FAs"), "AvailableMoneyFas"}};
    const Row right[] = {
        {"PayrollActiveRosterHead", QT_TR_NOOP("Payroll Active Roster"), "PayrollActiveRoster"},
        {"SalaryCapHead", QT_TR_NOOP("Salary Cap"), "SalaryCap"},
        {"OfferedContractsHead", QT_TR_NOOP("Offered Cap Hit"), "OfferedContractsTwo"},
        {"SalaryCapSpareHead", QT_TR_NOOP("Salary Cap Spare"), "SalaryCapSpare"}};
    for (int i = 0; i < 4; ++i)
    {
        const int y = M + 22 + i * 20;
        // The first head is shown as it stands. The others are marked with QT_TR_NOOP, so that tr
        // can look them up here at run time.
        const QString leftText = i == 0 ? QString::fromLatin1(left[i].text) : tr(left[i].text);
        auto* head = new StandartLabelHead(this);
        head->setObjectName(QLatin1String(left[i].head));
        head->setGeometry(2, y, 140, 20);
        head->setText(leftText);
        auto* value = new StandartLabel(this);
        value->setObjectName(QLatin1String(left[i].value));
        value->setGeometry(142, y, A / 2 - 140, 20);
        auto* rightHead = new StandartLabelHead(this);
        rightHead->setObjectName(QLatin1String(right[i].head));
        rightHead->setGeometry(2 + A / 2, y, 145, 20);
        rightHead->setText(tr(right[i].text));
        auto* rightValue = new StandartLabel(this);
        rightValue->setObjectName(QLatin1String(right[i].value));
        rightValue->setGeometry(2 + A / 2 + 145, y, A / 2 - 145, 20);
    }
    m_pSignings = LeagueScreenFrame::BuildList(this, QRect(A + 4, L, (W - 2) / 2, H - L - 28),
                                               QStringLiteral("SigningsList"), QSize(70, 15), false);
    connect(m_pSignings, &QTreeWidget::itemClicked, this, &TransferCenterScreen::OpenPlayerThreeSlot);
    m_pOffersMenu = new QMenu(this);

    m_sAnimFolder = g_pHelper ? g_pHelper->GetSkinPath() + QStringLiteral("sim animation") : QString();
    m_sAnimFrame = 1;
    // Makes the first UpdateTransferCenter call switch the page over to its sim state.
    m_bSimControlsPending = true;
    // Has to come last: it fills tables, boxes and labels that must exist by now.
    updateScreen();
}

// Reads the club again each time, so a change of the active manager shows at the next refresh. A
// manager without a club leaves m_pTeam null: the offers list stays empty, the finances are
// skipped and the league with id 0 is used.
void TransferCenterScreen::updateScreen()
{
    const CPersonnel* manager = ActiveManager();
    m_iTeamId = manager ? manager->m_iTeamId : -1;
    m_pTeam = m_iTeamId >= 0 ? DATABASE::GetTeam(m_iTeamId) : nullptr;
    const CLeague* league = m_pTeam ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : DATABASE::GetLeague(0);
    OfficeScreenFrame::ApplyTeamColours(this, m_pTeam);
    if (!m_bTablesOnly)
    {
        m_pTable->hide();
        m_pTable->clear();
        m_BrowsePlayers = FreeAgents(league, m_bStartSim);
        // The special list applies to one fill only; later refreshes ask for the ordinary one.
        m_bStartSim = false;
        m_pTabs->RebuildTabs(m_sPage, static_cast<int>(m_BrowsePlayers.size()));
        m_pTable->m_PlayerList = m_BrowsePlayers;
        // The id column depends on the content shown. OpenPlayerSlot reads the clicked player from
        // it, so it must be current before the table is filled.
        m_sIdColumn = IdColumnOf(m_sContent);
        if (!m_bKeepSort)
            PlayerListContent::ApplyOwnSort(m_sContent, m_Sort);
        // The league id is given only for statistics contents; the others get -1.
        m_pTable->m_iStatsLeagueId =
            PlayerListContent::IsStatistics(m_sContent) && league ? league->GetId() : -1;
        PlayerListContent::FillSorted(m_pTable, m_pTable->m_PlayerList, m_sContent, m_sIdColumn);
        // The list shows the hundred of the chosen page.
        if (m_pTabs->count() > 1)
        {
            // The page must be set before FillTable draws the rows. With a single tab the fill
            // above is already the whole list, and this step is not needed.
            m_pTable->m_iPage = m_pTabs->currentIndex();
            m_pTable->FillTable(0, m_pTable->m_nFirstColumnMode, m_sStatKind);
        }
        m_pTable->show();
    }
    else
        m_pTable->setEnabled(false);
    const bool blind = PlayerListContent::Blind();
    FillContentBox(m_pContentBox, m_Layout, m_sContent, blind);
    // A content without an entry in the content box is passed as 0.
    PlayerListContent::ShowSplit(m_pSplitBox, m_sStatKind,
                                 HasEntry(m_Layout, m_sContent, blind) ? m_sContent : 0);
    FillSignings(league);
    FillOffers();
    if (m_pTeam)
        FillFinances(league);
    // Cleared at the end, after the fills that depend on them; a flag left standing would make the
    // next full refresh skip the free agents or keep an old sort.
    m_bTablesOnly = false;
    m_bKeepSort = false;
    // topLevelItem gives null for a row that does not exist, such as -1 or one beyond a list that
    // became shorter, and then nothing scrolls.
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iPlayerRow))
        m_pTable->scrollToItem(item);
    if (QTreeWidgetItem* item = m_pSignings->topLevelItem(m_iSigningRow))
        m_pSignings->scrollToItem(item);
}

// Walks the league's transactions from the end backwards and lists those of kind 0. Club and
// contract are read from the player as he stands now, not from the transaction, so a player who
// has no club any more is left out.
void TransferCenterScreen::FillSignings(const CLeague* league)
{
    m_pSignings->hide();
    m_pSignings->clear();
    m_pSignings->setColumnCount(7);
    m_pSignings->SetColumns({75, -1, 40, 85, 95, 50, 0}, {tr("DATE"), tr("SIGNINGS"), tr("TEAM"),
                                                          tr("ANNUAL"), tr("TOTAL"), tr("YEARS"), QString()});
    m_pSignings->setColumnHidden(kPlayerColumn, true);
    Align(m_pSignings,
          {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter});
    const QDate today = CPerson::Today();
    if (league && g_pHelper)
    {
        // Going backwards puts the last recorded transaction at the top and lets the loop stop
        // early instead of reading the whole history.
        for (int i = league->m_vTransactions.size() - 1; i >= 0; --i)
        {
            const CTransaction& entry = league->m_vTransactions.at(i);
            if (entry.m_iKind != 0)
                continue;
            CPlayer* player = DATABASE::GetPlayer(entry.m_iPlayerId);
            // Each lookup depends on the one before: no player gives no club, and no club gives no
            // contract, so the single test below covers all three.
            const CTeam* club = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
            const CContract* contract = club ? player->GetContract(false, false) : nullptr;
            if (!contract)
                continue;
            auto* item = new QTreeWidgetItem(m_pSignings);
            item->setText(0, g_pHelper->GetDateTextNumeric(entry.m_dDate));
            item->setText(1, player->GetPositionShort() + QLatin1Char(' ') + player->GetFullName());
            item->setText(2, club->GetAbbreviation());
            item->setText(3, g_pHelper->GetMoneyText(contract->GetAverageSalary(false)));
            item->setText(4, g_pHelper->GetMoneyText(static_cast<int>(contract->GetTotalSalary())));
            item->setText(5, QString::number(contract->GetRemainingYears()));
            // Stored as display data because ListRowPlayer reads it back through the item's text.
            item->setData(kPlayerColumn, Qt::DisplayRole, player->GetId());
            item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(5, Qt::AlignCenter);
            // Tested after the row is added: a signing 90 days old lets the loop go on, and one 91
            // days old is still listed and then ends it. Entries skipped above do not reach this
            // test, whatever their age.
            if (entry.m_dDate.daysTo(today) > kSigningDays)
                break;
        }
    }
    m_pSignings->show();
}

// Goes through all players and keeps those who hold an offer from the club. The offers live in the
// players' contract lists, so there is no list on the club's side to run through here.
void TransferCenterScreen::FillOffers()
{
    m_pOffers->hide();
    m_pOffers->clear();
    m_pOffers->setColumnCount(7);
    m_pOffers->SetColumns({50, -1, 85, 55, 50, 55, 0}, {tr("POS"), tr("OPEN OFFERS"), tr("ANNUAL"),
                                                        tr("YEARS"), tr("TOP"), tr("ACTIVE"), QString()});
    m_pOffers->setColumnHidden(kPlayerColumn, true);
    Align(m_pOffers,
          {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignHCenter});
    if (m_pTeam && g_pHelper)
    {
        for (CPlayer* player : g_Players)
        {
            if (!player || player->m_bRetired)
                continue;
            // The place is the offer's index in the player's contracts, negative when there is
            // none. It must be tested before the cast, as -1 would turn into 65535.
            const int place = m_pTeam->GetContractOffer(player->GetId());
            const CContract* offer =
                place >= 0 ? player->GetContractAt(static_cast<uint16_t>(place)) : nullptr;
            if (!offer)
                continue;
            // TOP names the club behind the first contract entry marked as final offer, which may
            // be the manager's own. The search ends once a club is found; without one the column
            // shows a dash.
            const CTeam* top = nullptr;
            for (int i = 0; i < player->GetContractCount() && !top; ++i)
            {
                const CContract* entry = player->GetContractAt(static_cast<uint16_t>(i));
                if (entry && entry->m_bFinalOffer)
                    top = DATABASE::GetTeam(entry->m_iContractTeamId);
            }
            // An offer he no longer negotiates on stands grey.
            const bool active = offer->m_iRoundsLeft > 0;
            auto* item = new QTreeWidgetItem(m_pOffers);
            item->setText(0, player->GetPositionShort());
            item->setText(1, player->GetFullName());
            item->setText(2, g_pHelper->GetMoneyText(offer->GetAverageSalary(false)));
            item->setText(3, QString::number(offer->GetRemainingYears()));
            item->setText(4, top ? top->GetAbbreviation() : QStringLiteral("-"));
            item->setText(5, active ? tr("YES") : tr("NO"));
            item->setData(kPlayerColumn, Qt::DisplayRole, player->GetId());
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(4, Qt::AlignCenter);
            item->setTextAlignment(5, Qt::AlignCenter);
            // Only the six visible columns are coloured; the id column is hidden.
            if (!active)
                for (int c = 0; c < 6; ++c)
                    item->setForeground(c, ReadableColour::OnRows(QColor(95, 95, 95, 255), m_pOffers));
        }
    }
    m_pOffers->show();
}

// Needs m_pTeam, which updateScreen checks before the call. The labels are found by the object
// names set in BuildLayout, so a renamed label has to be renamed in both places.
void TransferCenterScreen::FillFinances(const CLeague* league)
{
    auto value = [this](const char* name) { return OfficeScreenFrame::FindChild<QLabel>(this, name); };
    Q_UNUSED(league);
    // The club's money as every page reads it.
    const ClubMoney money = GetClubMoney(*m_pTeam);
    value("PayrollBudget")->setText(OfficeScreenFrame::Money(money.budget));
    value("CurrentPayroll")->setText(OfficeScreenFrame::Money(money.payroll));
    value("OfferedContracts")->setText(OfficeScreenFrame::Money(money.offeredSalaries));
    OfficeScreenFrame::ShowSignedMoney(value("AvailableMoneyFas"), money.moneyForFreeAgents, false);
    // In a capped league the active roster counts by its cap hit, otherwise by the salaries.
    value("PayrollActiveRoster")
        ->setText(OfficeScreenFrame::Money(money.capped ? money.capHit : money.rosterSalaries));
    value("OfferedContractsTwo")->setText(OfficeScreenFrame::Money(money.offeredCapHits));
    if (!money.capped)
    {
        // Without a cap there is no limit and no spare room, so both show a dash, and the return
        // also passes over the cap labels' tips.
        value("SalaryCap")->setText(QStringLiteral("-"));
        value("SalaryCapSpare")->setText(QStringLiteral("-"));
        return;
    }
    value("SalaryCap")->setText(OfficeScreenFrame::Money(money.cap));
    OfficeScreenFrame::ShowSignedMoney(value("SalaryCapSpare"), money.capSpare, false);
    ClubMoneyTips::SetOnCapLabels(this, money);
}

void TransferCenterScreen::changeTab(int value)
{
    // QTabBar reports -1 when no tab is current. Unclamped, the cast would make that page 65535.
    m_sPage = static_cast<uint16_t>(std::max(0, value));
    // Turning a page must keep the order of the list; with a fresh sort the next page might not
    // continue the one before.
    m_bKeepSort = true;
    updateScreen();
}

// The rows are noted before ClickRow, since the click may lead to another page and the history
// entry should bring the manager back to this spot. They are noted even when the item is null.
void TransferCenterScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    m_iPlayerRow = m_pTable->currentIndex().row();
    m_iSigningRow = m_pSignings->currentIndex().row();
    if (!item)
        return;
    ClickRow({item->text(m_sIdColumn).toInt()}, column, m_pTable, [this] { openContextMenu(); });
}

// The same steps for the offers list, with its own menu. The player comes from the hidden column
// here, not from m_sIdColumn, which belongs to the free agent table.
void TransferCenterScreen::OpenPlayerTwoSlot(QTreeWidgetItem* item, int column)
{
    m_iPlayerRow = m_pTable->currentIndex().row();
    m_iSigningRow = m_pSignings->currentIndex().row();
    if (!item)
        return;
    ClickRow({ListRowPlayer(item)}, column, &m_BrowsePlayers,
             [this]
             {
                 // The menu is disabled during a sim, and exec would still show it, so the state
                 // is tested first.
                 if (m_pOffersMenu->isEnabled())
                     BuildOffersMenu()->exec(QCursor::pos());
             });
}

void TransferCenterScreen::OpenPlayerThreeSlot(QTreeWidgetItem* item, int column)
{
    m_iPlayerRow = m_pTable->currentIndex().row();
    m_iSigningRow = m_pSignings->currentIndex().row();
    if (!item)
        return;
    // No menu is passed for a signing, unlike for the other two lists.
    ClickRow({ListRowPlayer(item)}, column, &m_BrowsePlayers);
}

// Clearing deletes the old actions together with their connections, so rebuilding for each click
// does not add up slots. The menu comes back empty without a club or a player, and for a player of
// the manager's own club.
QMenu* TransferCenterScreen::BuildContextMenu()
{
    m_pMenu->clear();
    CPlayer* player = MenuPlayer();
    const CPersonnel* manager = ActiveManager();
    if (!m_pTeam || !player || player->GetFranchiseTeamId() == m_pTeam->GetId())
        return m_pMenu;
    if (manager && manager->IsOnShortlist(player->GetId()))
        connect(m_pMenu->addAction(tr("Remove From Shortlist")), &QAction::triggered, this,
                &TransferCenterScreen::removeFromShortListSlot);
    else
        connect(m_pMenu->addAction(tr("Add To Shortlist")), &QAction::triggered, this,
                &TransferCenterScreen::addToShortListSlot);
    // A contract can be offered only to a player without a club, whose team id is negative, and
    // only if the club may sign him. Players of other clubs get just the shortlist entry.
    if (player->GetFranchiseTeamId() < 0 && m_pTeam->is_signing_possible(player, true))
        connect(m_pMenu->addAction(tr("Offer Contract")), &QAction::triggered, this,
                &TransferCenterScreen::openOfferContractSlot);
    return m_pMenu;
}

// Differs from the free agents' menu in the entries below the shortlist: the club's offer can be
// withdrawn, or replaced by a new one. MenuPlayer supplies the player, so he must be set by the
// row click first.
QMenu* TransferCenterScreen::BuildOffersMenu()
{
    m_pOffersMenu->clear();
    const CPlayer* player = MenuPlayer();
    const CPersonnel* manager = ActiveManager();
    if (!m_pTeam || !player || player->GetFranchiseTeamId() == m_pTeam->GetId())
        return m_pOffersMenu;
    if (manager && manager->IsOnShortlist(player->GetId()))
        connect(m_pOffersMenu->addAction(tr("Remove From Shortlist")), &QAction::triggered, this,
                &TransferCenterScreen::removeFromShortListSlot);
    else
        connect(m_pOffersMenu->addAction(tr("Add To Shortlist")), &QAction::triggered, this,
                &TransferCenterScreen::addToShortListSlot);
    connect(m_pOffersMenu->addAction(tr("Remove Offer")), &QAction::triggered, this,
            &TransferCenterScreen::RemoveOfferSlot);
    // Finds the club of the player's final offer in the same way as the TOP column. If it is the
    // manager's own club, a new offer is not shown; if there is none, the null differs from
    // m_pTeam and the entry appears.
    const CTeam* preferred = nullptr;
    for (int i = 0; i < player->GetContractCount() && !preferred; ++i)
    {
        const CContract* entry = player->GetContractAt(static_cast<uint16_t>(i));
        if (entry && entry->m_bFinalOffer)
            preferred = DATABASE::GetTeam(entry->m_iContractTeamId);
    }
    if (preferred != m_pTeam)
        connect(m_pOffersMenu->addAction(tr("New Offer")), &QAction::triggered, this,
                [this] { emit openContractOfferScreen(MenuPlayerId()); });
    return m_pOffersMenu;
}

void TransferCenterScreen::openContextMenuOffers()
{
    if (m_pOffersMenu->isEnabled())
        BuildOffersMenu()->exec(QCursor::pos());
}

void TransferCenterScreen::RemoveOfferSlot()
{
    // The shared withdrawal closes the talks as ended by the club, so the
    // day's contract work does not reopen them.
    CPlayer* player = MenuPlayer();
    // A failed withdrawal leaves the page as it is. After a successful one the full refresh reads
    // offers and money again, since the offered salaries and cap hits may have changed.
    if (!player || !m_pTeam || !ContractOfferAction::Withdraw(*m_pTeam, *player))
        return;
    updateScreen();
}

// Called repeatedly while the sim runs. Each call shows one frame and moves on to the next; the
// first one also sets the text colour, shows the stop button and locks the controls. The tables
// are not refilled here.
void TransferCenterScreen::UpdateTransferCenter(QString)
{
    m_bTablesOnly = true;
    if (m_bSimControlsPending)
    {
        // Black is the fallback, used without a club or when the club's second colour is white;
        // otherwise the club's first colour is taken.
        QString colour = QStringLiteral("#000000");
        if (m_pTeam && m_pTeam->GetSecondaryColor().name() != QLatin1String("#ffffff"))
            colour = m_pTeam->GetPrimaryColor().name();
        m_pAnimation->setStyleSheet(
            QStringLiteral(
                "QLabel { background-color: transparent; color: %1; border-right: 1px transparent; "
                "border-left: 1px transparent; font-family: Ubuntu; font-size: 13px; font-weight: bold; }")
                .arg(colour));
    }
    // The frames are read once; a missing one shows an empty picture.
    if (m_Frames.isEmpty())
        for (int frame = 1; frame <= kAnimationFrames; ++frame)
            m_Frames << QPixmap(QDir(m_sAnimFolder).filePath(FrameFileName(frame)));
    // Frames count from 1 and the list from 0, so frame 1 is entry 0, read from "01.png". The
    // property is set before the counter moves and so names the frame on show.
    m_pAnimation->setPixmap(m_Frames.value(m_sAnimFrame - 1));
    m_pAnimation->setProperty("frame", int(m_sAnimFrame));
    // After the last frame the count goes back to 1, not 0, because there is no frame 0.
    m_sAnimFrame = m_sAnimFrame >= kAnimationFrames ? 1 : static_cast<uint16_t>(m_sAnimFrame + 1);
    if (!m_bSimControlsPending)
        return;
    m_pAnimation->show();
    m_pStopButton->show();
    m_pContentBox->setEnabled(false);
    m_pSplitBox->setEnabled(false);
    m_pFilter->setEnabled(false);
    // The two disabled menus are also what the isEnabled tests look at before the offers menu is
    // built and shown.
    m_pMenu->setEnabled(false);
    m_pOffersMenu->setEnabled(false);
    m_pTabAgents->hide();
    m_pTabSummary->hide();
    // The list stays visible but passive: no hover colour, no keyboard focus and no selected row.
    // The new object name also takes it out of style rules written for FreeAgentList.
    m_pTable->setObjectName(QStringLiteral("NoHover"));
    m_pTable->setStyleSheet(QStringLiteral("PlayerTable::item:hover { background-color: transparent;}"));
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    // Ends the one-time part; later calls return above after stepping the picture.
    m_bSimControlsPending = false;
}

// The flag must be set on each call because updateScreen clears it. Signings, offers and finances
// are read again, while the free agents are not rebuilt.
void TransferCenterScreen::UpdateTransferCenterTables()
{
    m_bTablesOnly = true;
    updateScreen();
}

// Only passes the request on for the active manager; the page's own sim state is not changed here.
void TransferCenterScreen::StopSim()
{
    RunControl::Stop(ActiveManager());
}
