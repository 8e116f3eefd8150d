/*
 * Lays out and fills one player's contract page. Both constructors end in BuildLayout, which
 * creates the labels and tables once and then calls updateScreen; each later refresh goes through
 * updateScreen alone and refills the same widgets. A refresh first prepares the base frame, which
 * supplies m_pPlayer and m_Records, then looks up the renewed contract, and only then runs the
 * Fill methods that read these shared members. Each table filler empties and hides its table, adds
 * its rows and shows it again. Rights and draft rows carry their club's id in a cell past the
 * visible columns, for the click that opens the club.
 */
#include "ui/screens/player/PlayerContractScreen.h"
#include "ui/screens/BrowseList.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QHeaderView>
#include <QLabel>

namespace PlayerContractScreenLocal
{
// The rights code of a league where every club may sign him.
constexpr int kContractRightsAll = -2;
// Money cells and values sit at both edges of their cell, as the game's
// money columns do.
constexpr Qt::Alignment kContractMoneyAlignment = Qt::AlignLeft | Qt::AlignRight;

QString ContractMoney(int amount)
{
    // Without the helper the bare number is shown, so the page still works before or without it.
    return g_pHelper ? g_pHelper->GetMoneyText(amount) : QString::number(amount);
}

// A salary slot: its amount as money, or nothing for a slot not in use.
QString ContractSlotMoney(int amount)
{
    // A negative amount marks the unused slot. Zero is a real amount and is printed as money, so
    // -1 gives an empty cell and 0 does not.
    return amount >= 0 ? ContractMoney(amount) : QString();
}

// The minors column repeats the main salary where the slot names none of its own.
QString ContractMinorsMoney(const CContract& contract, int slot)
{
    // With a main salary of 900000 and a minors value of -1, the cell shows 900000. A stored
    // minors value of 0 is kept as 0, and if both are negative the cell stays empty.
    const int minors = contract.GetYearSalary(slot, 1);
    return ContractSlotMoney(minors >= 0 ? minors : contract.GetYearSalary(slot, 0));
}

QString ContractYesNo(bool value)
{
    return value ? PlayerContractScreen::tr("Yes") : PlayerContractScreen::tr("No");
}

// The table is emptied and hidden while it is refilled.
void ResetContractTable(Table* table, const QList<int>& widths, const QStringList& titles)
{
    // Every caller has to end with table->show(), or the table stays hidden after the refresh.
    table->hide();
    table->clear();
    // The column count comes from the widths, so the titles need the same number of entries. It
    // leaves out the club cell of the rights and draft rows, which is stored on the item only.
    table->setColumnCount(static_cast<int>(widths.size()));
    table->SetColumns(widths, titles);
}

// The league of the club that holds his contract; null for a player without one.
const CLeague* ContractOrganisationLeague(const CPlayer& player)
{
    // The league is that of the club holding the contract, not of the club he may be playing for
    // at the moment.
    const CTeam* holder = DATABASE::GetTeam(player.GetFranchiseTeamId());
    return holder ? DATABASE::GetLeague(holder->GetLeagueId()) : nullptr;
}
} // namespace PlayerContractScreenLocal

using namespace PlayerContractScreenLocal;

PlayerContractScreen::PlayerContractScreen(QWidget* parent, PlayerRef player)
    : PlayerFrame(parent, kScreenType, TabContract, player)
{
    BuildLayout();
}

PlayerContractScreen::PlayerContractScreen(const HistoryEntry& entry, QWidget* parent)
    : PlayerFrame(parent, kScreenType, TabContract,
                  BrowseList::Restored(entry, RestoredPlayerId(entry), RestoredRetired(entry)))
{
    BuildLayout();
}

// --- The layout ---

QLabel* PlayerContractScreen::AddDetailsRow(int y, const char* caption, const QString& name, bool headCaption)
{
    // Caption and value share one panel row: x2 is the left edge of the middle column and q its
    // width. On a screen 1280 wide q is 426 - 4 = 422, so the value gets 422 - 150 = 272 and ends
    // on the panel's right edge.
    const int x2 = ColumnWidth(g_iScreenWidth) + 4;
    const int q = g_iScreenWidth / 3 - 4;
    // The caption argument has two meanings. For a head row it is the object name, and the visible
    // text is set on each refresh; for other rows it is the untranslated text, which is looked up
    // here.
    if (headCaption)
    {
        auto* head = new StandartLabelHead(this);
        head->setObjectName(QLatin1String(caption));
        head->setGeometry(x2 + 3, y, 150, 20);
    }
    else
    {
        auto* label = new QLabel(tr(caption), this);
        label->setObjectName(QStringLiteral("panel_profile_label"));
        label->setGeometry(x2 + 3, y, 150, 20);
    }
    auto* value = new StandartLabel(this);
    value->setObjectName(name);
    value->setGeometry(x2 + 150, y, q - 150, 20);
    return value;
}

PlayerContractScreen::DetailsPanel PlayerContractScreen::BuildDetailsPanel(int y, const QString& title,
                                                                           bool renewed)
{
    const int x2 = ColumnWidth(g_iScreenWidth) + 4;
    const int q = g_iScreenWidth / 3 - 4;
    LeagueScreenFrame::BuildPanel(this, QRect(x2, y, q, 202), title);
    // Both panels are children of the same page, so the suffix keeps their object names apart: the
    // length label is "_ContractLength" in one and "_ContractLengthRe" in the other.
    const QString suffix = renewed ? QStringLiteral("Re") : QString();
    const auto name = [&suffix](const char* base) { return QLatin1String(base) + suffix; };
    DetailsPanel panel;
    // Held in a variable because AddDetailsRow takes a bare pointer into these bytes and the same
    // name is needed again for the lookup that follows.
    const QByteArray headName = name("_AverageSalaryHeader").toLatin1();
    panel.salary = AddDetailsRow(y + 20, headName.constData(), name("_AverageSalary"), true);
    // AddDetailsRow returns only the value label, so the head is fetched by its name. FillDetails
    // uses this pointer without a null test, which means the two names must stay the same.
    panel.salaryHead = findChild<QLabel*>(QString::fromLatin1(headName));
    panel.length = AddDetailsRow(y + 40, QT_TR_NOOP("Contract Length"), name("_ContractLength"));
    panel.type = AddDetailsRow(y + 60, QT_TR_NOOP("Contract Type"), name("_ContractTyp"));
    panel.termination = AddDetailsRow(y + 80, QT_TR_NOOP("Termination Clause"), name("_TerminationClause"));
    panel.noTrade = AddDetailsRow(y + 100, QT_TR_NOOP("No Trade Clause"), name("_NTC"));
    panel.noMovement = AddDetailsRow(y + 120, QT_TR_NOOP("No Movement Clause"), name("_NMC"));
    return panel;
}

Table* PlayerContractScreen::BuildTable(const QRect& rect, const char* name)
{
    Table* table = LeagueScreenFrame::BuildList(this, rect, QLatin1String(name), QSize(70, 45), false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows order by their cells alone: no column stands for a player here.
    table->m_SortColumns = TableSortColumns::None();
    return table;
}

// Creates every widget before the closing updateScreen call, because the Fill methods use the
// labels and tables without null tests.
void PlayerContractScreen::BuildLayout()
{
    // Names the cell in which the rights and draft rows keep their club id. It is the first index
    // after the six draft columns (0 to 5), so it collides with no visible cell.
    m_iTeamColumn = kClubColumn;
    BuildFrame();
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    // The tables at the right start 2 pixels after the middle column and stop 2 pixels before the
    // screen edge. Downwards the blocks are 202 high with gaps of 2: 54 to 256, 258 to 460, then
    // from 462 on.
    const int x2 = ColumnWidth(w) + 4;
    const int q = w / 3 - 4;
    const int x3 = x2 + q + 2;
    const int r = w - x3 - 2;

    m_Current = BuildDetailsPanel(54, tr("CONTRACT DETAILS"), false);
    m_pSalaryTable = BuildTable(QRect(x3, 54, r, 202), kSalaryTable);
    m_Renewal = BuildDetailsPanel(258, tr("RENEWED CONTRACT DETAILS"), true);

    // The junior rows use the free foot of the renewed panel. Its last row ends at 258 + 120 + 20
    // = 398 and the panel at 460, so the title at 418 and the value at 438 fit inside.
    m_pJuniorTitle = new QLabel(tr("JUNIOR PREFERENCE"), this);
    m_pJuniorTitle->setObjectName(QStringLiteral("title_label"));
    m_pJuniorTitle->setGeometry(x2, 418, q, 20);
    m_pJuniorValue = AddDetailsRow(438, "_juniorPref", QStringLiteral("_juniorPrefValue"), true);
    m_pJuniorHead = findChild<QLabel*>(QStringLiteral("_juniorPref"));

    // Starting at 462 with a height of h - 490, the lowest tables end 28 pixels above the bottom:
    // on a screen 1080 high they are 590 high and end at 1052.
    m_pRightsTable = BuildTable(QRect(x2, 462, q, h - 490), kRightsTable);
    m_pRenewedTable = BuildTable(QRect(x3, 258, r, 202), kRenewedSalaryTable);
    m_pDraftTable = BuildTable(QRect(x3, 462, r, h - 490), kDraftTable);
    // A rights or draft row opens the roster of its club.
    connect(m_pRightsTable, &QTreeWidget::itemClicked, this, &PlayerFrame::OpenTeamSlot);
    connect(m_pDraftTable, &QTreeWidget::itemClicked, this, &PlayerFrame::OpenTeamSlot);
    updateScreen();
}

// --- The refresh ---

void PlayerContractScreen::updateScreen()
{
    // Has to come first, since everything below reads m_pPlayer and m_Records, which belong to the
    // frame.
    PrepareFrame();
    // Looked up again on each refresh and set to null without a player, so the renewed panel and
    // table cannot show a contract from an earlier refresh.
    m_pRenewed = m_pPlayer ? m_pPlayer->GetContract(true, false) : nullptr;
    FillDetails(m_Current, m_Records.contract, false);
    FillDetails(m_Renewal, m_pRenewed, true);
    FillSalaryTable();
    FillRenewedSalaryTable();
    FillRightsTable();
    FillDraftTable();
    FillJuniorPreference();
    BuildMenus();
}

bool PlayerContractScreen::HasCap() const
{
    // Missing rules and a cap of 0 both count as no cap, and the page then speaks of average
    // salaries.
    return m_Records.contractRules && m_Records.contractRules->GetSalaryCap() > 0;
}

QString PlayerContractScreen::SalaryTitle() const
{
    const CLeague* league = m_pPlayer ? ContractOrganisationLeague(*m_pPlayer) : nullptr;
    return league ? tr("%1 Salary").arg(league->GetAbbreviation()) : tr("Standard Salary");
}

void PlayerContractScreen::FillDetails(const DetailsPanel& panel, const CContract* contract, bool renewed)
{
    // The caption names what the league counts: the cap hit under a cap. It is
    // set without a contract too, so a free agent's page never shows a blank one.
    const bool cap = HasCap();
    panel.salaryHead->setText(cap ? tr("Cap Hit") : tr("Average Salary"));
    if (!contract || !m_pPlayer)
    {
        // The labels outlive the refresh, so without this the terms of the contract shown before
        // would remain.
        for (QLabel* value :
             {panel.salary, panel.length, panel.type, panel.termination, panel.noTrade, panel.noMovement})
            value->clear();
        return;
    }
    // The figure must match the caption chosen above. The current contract's figure is asked of
    // the player, with another argument under a cap; the renewed one's is asked of the contract
    // itself, as cap hit or as average.
    if (!renewed)
        SetPlain(panel.salary, ContractMoney(m_pPlayer->GetCapHit(cap ? 1 : 2)));
    else if (cap)
        SetPlain(panel.salary, ContractMoney(static_cast<int>(contract->GetCapHit(m_pPlayer, true))));
    else
        SetPlain(panel.salary, ContractMoney(contract->GetAverageSalary(false)));
    SetPlain(panel.length, contract->GetLengthText());
    SetPlain(panel.type, contract->GetTypeText());
    SetPlain(panel.termination, contract->GetTerminationClauseText());
    SetPlain(panel.noTrade, ContractYesNo(contract->m_bNoTradeClause));
    SetPlain(panel.noMovement, ContractYesNo(contract->m_bNoMovementClause));
}

void PlayerContractScreen::FillSalaryTable()
{
    Table* table = m_pSalaryTable;
    ResetContractTable(table, {-75, 150, 150}, {tr("YEAR"), SalaryTitle(), tr("MINORS SALARY")});
    table->headerItem()->setTextAlignment(0, Qt::AlignLeft);
    table->headerItem()->setTextAlignment(1, Qt::AlignRight);
    table->headerItem()->setTextAlignment(2, Qt::AlignRight);
    const CContract* contract = m_Records.contract;
    // Without a contract or a league the table keeps its header and has no rows.
    if (contract && m_Records.league)
    {
        const int season = CPerson::CurrentSeason();
        // slot walks the contract's own years while k counts seasons from the current one. With
        // m_iCurrentYear 2, five total years and season 2024, slots 2, 3 and 4 become 2024/2025,
        // 2025/2026 and 2026/2027; years already played are left out.
        int k = 0;
        for (int slot = contract->m_iCurrentYear; slot < contract->GetTotalYears(); ++slot, ++k)
        {
            auto* row = new TableItem(table);
            row->setText(0, QStringLiteral("%1/%2").arg(season + k).arg(season + k + 1));
            row->setText(1, ContractSlotMoney(contract->GetYearSalary(slot, 0)));
            row->setText(2, ContractMinorsMoney(*contract, slot));
            row->setTextAlignment(0, Qt::AlignLeft);
            row->setTextAlignment(1, kContractMoneyAlignment);
            row->setTextAlignment(2, kContractMoneyAlignment);
        }
    }
    table->show();
}

void PlayerContractScreen::FillRenewedSalaryTable()
{
    Table* table = m_pRenewedTable;
    ResetContractTable(table, {-65, 70, 120, 120},
                       {tr("RENEWED"), tr("TEAM"), SalaryTitle().toUpper(), tr("M. SALARY")});
    table->headerItem()->setTextAlignment(0, Qt::AlignLeft);
    table->headerItem()->setTextAlignment(2, Qt::AlignRight);
    table->headerItem()->setTextAlignment(3, Qt::AlignRight);
    if (const CContract* renewed = m_pRenewed)
    {
        const int season = CPerson::CurrentSeason();
        // The club comes from the renewed contract itself, so it can differ from the one that
        // holds the current contract. If it can't be found, the team cell is left empty.
        const CTeam* club = DATABASE::GetTeam(renewed->m_iContractTeamId);
        // The renewed contract's slots count from its first year.
        for (int slot = 0; slot < renewed->GetRemainingYears(); ++slot)
        {
            auto* row = new TableItem(table);
            // Labels begin with the season after the current one: with 2024 as the current season,
            // slot 0 is 2025 and slot 1 is 2026.
            const int year = season + 1 + slot;
            row->setText(0, g_pHelper ? g_pHelper->GetSeasonText(year)
                                      : QStringLiteral("%1/%2").arg(year).arg(year + 1));
            row->setText(1, club ? club->GetAbbreviation() : QString());
            row->setText(2, ContractSlotMoney(renewed->GetYearSalary(slot, 0)));
            row->setText(3, ContractMinorsMoney(*renewed, slot));
            row->setTextAlignment(0, Qt::AlignLeft);
            row->setTextAlignment(1, Qt::AlignHCenter);
            row->setTextAlignment(2, kContractMoneyAlignment);
            row->setTextAlignment(3, kContractMoneyAlignment);
        }
    }
    table->show();
}

void PlayerContractScreen::FillRightsTable()
{
    Table* table = m_pRightsTable;
    ResetContractTable(table, {190, -100}, {tr("LEAGUE"), tr("RIGHTS")});
    if (const CPlayer* p = m_pPlayer)
    {
        // Compared below with each league's maximum age, where 0 means no limit and the limit
        // itself still counts: with a maximum of 25 a player of 25 is listed and one of 26 is not.
        const int age = p->GetAge();
        for (int l = 0; l < p->GetRightsCount(); ++l)
        {
            // The index l is both the rights slot and the league's record number. A holder of 0 or
            // more is a team id, and of the negative codes only the one for all clubs makes a row.
            const int holder = p->GetRightsHolder(l);
            if (holder < 0 && holder != kContractRightsAll)
                continue;
            const CLeague* league = DATABASE::GetLeague(l);
            const CRules* rules = DATABASE::GetLeagueRules(league);
            // Only where rights are held at all, and while he is young enough for them.
            if (!league || !league->IsActive() || !rules || !rules->HasLeagueRights() ||
                (rules->m_iMaximumAge != 0 && rules->m_iMaximumAge < age))
                continue;
            const CTeam* club = holder >= 0 ? DATABASE::GetTeam(holder) : nullptr;
            // A null club is read as "All" further down, so a holder id that finds no team has to
            // be dropped here or it would be shown as open to everyone.
            if (holder >= 0 && !club)
                continue;
            auto* row = new TableItem(table);
            row->setText(0, league->GetName());
            row->setText(1, club ? club->GetFullName(-1) : tr("All"));
            // Only two columns are visible, so this id is not displayed. The "All" rows store -1,
            // as no single club stands behind them.
            row->setData(kClubColumn, Qt::DisplayRole, club ? club->GetId() : -1);
            row->setTextAlignment(1, Qt::AlignCenter);
        }
    }
    table->sortItems(0, Qt::AscendingOrder);
    table->show();
}

void PlayerContractScreen::FillDraftTable()
{
    Table* table = m_pDraftTable;
    ResetContractTable(table, {-70, 45, 35, 40, 40, 70},
                       {tr("DRAFT"), tr("YEAR"), tr("RND"), tr("PICK"), tr("OVER"), tr("TEAM")});
    if (const CPlayer* p = m_pPlayer)
    {
        for (int entry = 0; entry < p->GetDraftEntryCount(); ++entry)
        {
            // The columns as used here are 0 the draft, 1 the year, 2 the round, 3 the pick, 4 the
            // club and 5 the overall pick.
            const auto value = [p, entry](int column) { return p->GetDraftEntryValue(entry, column); };
            const CTeam* club = value(4) >= 0 ? DATABASE::GetTeam(value(4)) : nullptr;
            const CDraft* draft = value(0) >= 0 ? DATABASE::GetDraft(value(0)) : nullptr;
            // An entry is listed only if both its club and its draft can be found, since both are
            // dereferenced for the row.
            if (!club || !draft)
                continue;
            auto* row = new TableItem(table);
            row->setText(0, draft->GetName());
            row->setData(1, Qt::DisplayRole, value(1));
            // Round, pick and overall pick are stored from 0 and shown from 1, so stored values 1,
            // 4 and 34 read 2, 5 and 35. They are set as numbers rather than text, because as text
            // 10 would compare below 9.
            row->setData(2, Qt::DisplayRole, value(2) + 1);
            row->setData(3, Qt::DisplayRole, value(3) + 1);
            row->setData(4, Qt::DisplayRole, value(5) + 1);
            row->setText(5, club->GetAbbreviation());
            row->setData(kClubColumn, Qt::DisplayRole, club->GetId());
            row->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
            for (int column = 1; column <= 5; ++column)
                row->setTextAlignment(column, Qt::AlignCenter);
        }
    }
    table->sortItems(0, Qt::AscendingOrder);
    table->show();
}

void PlayerContractScreen::FillJuniorPreference()
{
    // The limit is inclusive: the rows appear at 20 and disappear at 21. Without a player they are
    // hidden too.
    const bool junior = m_pPlayer && m_pPlayer->GetAge() <= kJuniorAge;
    m_pJuniorTitle->setVisible(junior);
    m_pJuniorHead->setVisible(junior);
    m_pJuniorValue->setVisible(junior);
    if (!junior)
        return;
    m_pJuniorHead->setText(tr("Preference"));
    SetPlain(m_pJuniorValue, m_pPlayer->GetJuniorTypeText());
}
