/*
 * Builds and refreshes a page of nine panels showing one club's money. The constructors call
 * BuildPage, which lays out labels from a table of row descriptions and gives each value label an
 * object name, then updateScreen finds those labels by name and writes the figures. FillOwner,
 * FillSalaryCap and FillArena do part of that refresh and read m_pTeam unchecked, so they may run
 * only once a club is known. Amounts are added up in 64 bits and cut to the int range just before
 * they are formatted. The destructor stores the club id as a history entry, from which the second
 * constructor can rebuild the page.
 */
#include "ui/screens/finance/FinanceScreen.h"

#include "core/database/CArena.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/team/ClubMoney.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/ClubMoneyTips.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <limits>

namespace FinanceScreenLocal
{
// Height of one row in pixels. A panel's title takes one such row too, so a panel with four rows
// needs at least 20 + 4 * 20 = 100.
constexpr int kFinanceRow = 20;
constexpr int kFinanceTop = 55;

// One line of a panel. The object names are the link between BuildPage and the refresh code: a
// name changed here but not there leaves its label unfilled without any error, because the lookups
// skip what they can't find.
struct FinanceRowSpec
{
    const char* caption;   // object name of the caption
    const char* text;      // caption text
    const char* value;     // object name of the value; empty for a spacer row
    const char* rank = ""; // a rank label between caption and value
};

// The caption widths: the first column's rows and its two money rows, the
// other columns.
constexpr int kFinanceFirstCaption = 185;
// The two AvailableMoney rows have long captions and no rank label, so their captions can take 235
// pixels. That is the 185 of a normal first-column caption plus the 50 of a rank, which lines
// their values up with those in the ranked rows.
constexpr int kFinanceMoneyCaption = 235;
constexpr int kFinanceOtherCaption = 175;
constexpr int kFinanceRankWidth = 50;

// The value is cut to the int range before the narrowing cast, so a huge total sticks at the limit
// instead of wrapping to a wrong sign: 3,000,000,000 is shown as 2,147,483,647. Without g_pHelper
// the digits appear ungrouped.
QString FinanceGrouped(qint64 number)
{
    const int clamped = static_cast<int>(
        std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return g_pHelper ? g_pHelper->GetGroupedNumberText(clamped) : QString::number(clamped);
}

// Takes 64-bit sums but cuts them to int for OfficeScreenFrame::Money. Callers should therefore
// add up first and format last, since a cut part would falsify the total.
QString FinanceMoney(qint64 amount)
{
    return OfficeScreenFrame::Money(static_cast<int>(
        std::clamp<qint64>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}
} // namespace FinanceScreenLocal

using namespace FinanceScreenLocal;

FinanceScreen::FinanceScreen(QWidget* parent, ClubRef club)
    : FinanceTabScreen(parent, kScreenType, club)
{
    // BuildPage ends with updateScreen, so the page is already filled when the constructor
    // returns. That virtual call runs this class's version, even if a subclass overrides it,
    // because the subclass part doesn't exist yet.
    BuildPage();
}

// Value 0 is the club id and must stay in step with the list SaveHistoryEntry writes.
FinanceScreen::FinanceScreen(const HistoryEntry& entry, QWidget* parent)
    : FinanceTabScreen(parent, kScreenType, ClubRef{entry.GetValue(0).toInt()})
{
    BuildPage();
}

FinanceScreen::~FinanceScreen()
{
    // Called while m_iTeamId is still alive, and resolved to this class's version, as virtual
    // calls in a destructor are.
    SaveHistoryEntry();
}

void FinanceScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iTeamId});
}

int FinanceScreen::AverageAttendance(qint64 total, int games)
{
    // Also keeps a zero divisor away from the floating-point division, whose infinite or undefined
    // result couldn't be cast to int.
    if (games <= 0)
        return 0;
    // The division is done in double so that the fraction survives for rounding. With 25,001
    // spectators in 2 games, 12,500.5 + 0.5 gives 13,001 halves no more but exactly 12,501.
    return static_cast<int>(std::floor(static_cast<double>(total) / games + 0.5));
}

// Creates the widgets, which happens once per page; later refreshes only change their texts,
// pictures and styles. Positions come from the screen size at this moment.
void FinanceScreen::BuildPage()
{
    BuildFrame(TabFinances);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    // Integer division loses up to two pixels, so the last column takes whatever is left up to two
    // pixels from the right edge. With W = 1024 the first two columns are 337 wide at x = 2 and
    // 341, and the third starts at 680 and is 342 wide.
    const int width = W / 3 - 4;
    const int xs[3] = {2, 2 + (width + 2), 2 + 2 * (width + 2)};
    const int widths[3] = {width, width, W - 2 - xs[2]};
    // Leaves 28 pixels for the bottom bar. Panels of height 0 stretch to this line.
    const int bottom = H - 28;

    struct PanelSpec
    {
        // Stored untranslated: QT_TR_NOOP only marks the string for the translation tools, and
        // tr() looks it up when the panel is built.
        const char* title;
        int height; // 0 reaches down to the bottom bar
        std::vector<FinanceRowSpec> rows;
    };
    // One array element per column, with panels from top to bottom. A panel of height 0 must be
    // the last in its column, as it uses up the remaining space. Value names must be unique on the
    // page because findChild returns a single match; that is why the projected budget room, shown
    // in two panels, has a second name ending in 2. Caption names may repeat as long as no code
    // looks them up.
    const std::vector<PanelSpec> columns[3] = {
        {
            {QT_TR_NOOP("FINANCIAL SUMMARY"),
             140,
             {{"PayrollBudgetHead", QT_TR_NOOP("Budget"), "PayrollBudget", "PayrollBudgetRnk"},
              {"CurrentPayrollHead", QT_TR_NOOP("Player Payroll"), "CurrentPayroll", "CurrentPayrollRnk"},
              {"CurrentPayrollHead", QT_TR_NOOP("Available money for Free Agents"), "AvailableMoneyFas"},
              {"CurrentPayrollHead", QT_TR_NOOP("Available money for Extensions"),
               "AvailableMoneyExtensions"}}},
            {QT_TR_NOOP("OWNER INFORMATION"),
             240,
             {{"TeamownerFirstName", QT_TR_NOOP("First Name"), "TeamownerFirstNameVal"},
              {"TeamownerLastName", QT_TR_NOOP("Last Name"), "TeamownerLastNameVal"},
              {"TeamownerAge", QT_TR_NOOP("Age"), "TeamownerAgeVal"},
              {"TeamownerDOB", QT_TR_NOOP("Date of Birth"), "TeamownerDOBVal"},
              {"TeamownerNat", QT_TR_NOOP("Nationality"), "TeamownerNatValInfo", "TeamownerNatVal"},
              {"TeamownerPatience", QT_TR_NOOP("Patience"), "TeamownerPatienceVal"},
              {"TeamownerExp", QT_TR_NOOP("Expectations"), "TeamownerExpVal"},
              {"TeamownerCont", QT_TR_NOOP("Confidence"), "TeamownerContValInfo"}}},
            {QT_TR_NOOP("GENERAL INFORMATION"),
             0,
             {{"TeammarketHead", QT_TR_NOOP("Market Size"), "Teammarket"},
              {"FansHead", QT_TR_NOOP("Fans"), "Fans"},
              {"TicketPriceHeadOne", QT_TR_NOOP("Ticket Price"), "TicketPriceOne"}}},
        },
        {
            {QT_TR_NOOP("BUDGET INFORMATION"),
             140,
             {{"BudgetInfo", QT_TR_NOOP("Budget"), "BudgetInfoValue"},
              {"TotalExp", QT_TR_NOOP("Total Expenses to Date"), "TotalExpensesToDate"},
              {"RemainingExp", QT_TR_NOOP("Remaining Expenses"), "RemainingExpenses"},
              {"BudgetRoom", QT_TR_NOOP("Proj. Budget Room"), "ProjBudgetRoom"}}},
            {QT_TR_NOOP("AVAILABLE FUNDS CALCULATION"),
             170,
             {{"BudgetRoom2", QT_TR_NOOP("Proj. Budget Room"), "ProjBudgetRoom2"},
              {"Cash", QT_TR_NOOP("Cash"), "CashValue"},
              {"PlayerComp", QT_TR_NOOP("Player Compensation"), "PlayerCompVal"},
              {"OfferedContracts", QT_TR_NOOP("Offered Contracts"), "OfferedContractsVal"},
              {"TransferFeesIn", QT_TR_NOOP("Transfer Fees In"), "TransferFeesInValue"},
              {"TransferFeesOut", QT_TR_NOOP("Transfer Fees Out"), "TransferFeesOutValue"},
              {"MoneyFas", QT_TR_NOOP("Money for Free Agents"), "MoneyFasValue"}}},
            {QT_TR_NOOP("EXPENSES LISTING"),
             0,
             {{"PlayerPayroll", QT_TR_NOOP("Current Player Payroll"), "PlayerPayrollVal"},
              {"TotalPlayerExp", QT_TR_NOOP("Total Player Expenses"), "TotalPlayerExpVal"},
              {"BudgetPlayer", QT_TR_NOOP("Budget"), "BudgetPlayerValue"},
              {"BalancePlayer", QT_TR_NOOP("Balance"), "BalancePlayerValue"},
              {"", "", ""},
              {"StaffPayroll", QT_TR_NOOP("Current Staff Payroll"), "StaffPayrollVal"},
              {"StaffComp", QT_TR_NOOP("Staff Compensation"), "StaffCompVal"},
              {"TotalStaffExp", QT_TR_NOOP("Total Staff Expenses"), "TotalStaffExpVal"},
              {"BudgetStaff", QT_TR_NOOP("Budget"), "BudgetStaffValue"},
              {"BalanceStaff", QT_TR_NOOP("Balance"), "BalanceStaffValue"}}},
        },
        {
            {QT_TR_NOOP("SALARY CAP INFORMATION"),
             140,
             {{"PayrollActiveRosterHead", "", "PayrollActiveRoster"},
              {"CapHitPenaltiesHead", "", "CapHitPenalties"},
              {"SalaryCapHead", QT_TR_NOOP("Salary Cap"), "SalaryCap"},
              {"SalaryCapSpareHead", QT_TR_NOOP("Salary Cap Spare"), "SalaryCapSpare"},
              {"SalaryCapSpareHead", QT_TR_NOOP("Salary Cap Spare Next"), "SalaryCapSpareNext"}}},
            {QT_TR_NOOP("ARENA INFORMATION"),
             272,
             {{"ArenaName", QT_TR_NOOP("Name"), "ArenaNameValue"},
              {"ArenaCap1", QT_TR_NOOP("Capacity"), "ArenaCapacityL1Value"},
              {"ArenaQuality", QT_TR_NOOP("Quality"), "ArenaQualityValue"},
              {"ArenaLuxuryBoxes", QT_TR_NOOP("Luxury Boxes"), "ArenaLuxuryBoxesValue"},
              {"", "", ""},
              {"Total Attendance", QT_TR_NOOP("Av. Attend."), "AverageAttendanceValue"},
              {"Total Attendance", QT_TR_NOOP("Total Attend."), "TotalAttendanceValue"},
              {"GateRevenue", QT_TR_NOOP("Gate Revenue"), "GateRevenueValue"},
              {"ConcessionsRevenue", QT_TR_NOOP("Concessions Revenue"), "ConcessionsRevenueValue"},
              {"MerchandisingRevenue", QT_TR_NOOP("Merchandising Revenue"), "MerchandisingRevenueValue"},
              {"LuxuryBoxesRevenue", QT_TR_NOOP("Luxury Boxes Revenue"), "LuxuryBoxesRevenueValue"},
              {"TotalRevenueArena", QT_TR_NOOP("Total Revenue"), "TotalRevenueArenaValue"}}},
            {QT_TR_NOOP("TV DEALS"),
             0,
             {{"NatTv", QT_TR_NOOP("National TV Revenue"), "NatTvValue"},
              {"LocTv", QT_TR_NOOP("Local TV Revenue"), "LocTvValue"},
              {"TotalRevenueTv", QT_TR_NOOP("Total Revenue"), "TotalRevenueTvValue"}}},
        },
    };

    for (int c = 0; c < 3; ++c)
    {
        int y = kFinanceTop;
        for (const PanelSpec& panel : columns[c])
        {
            // For the first column with H = 768, the fixed panels end at 437, the next starts at
            // 439, and the last one gets 740 - 439 = 301 pixels.
            const int height = panel.height > 0 ? panel.height : bottom - y;
            const QRect rect(xs[c], y, widths[c], height);
            LeagueScreenFrame::BuildPanel(this, rect, tr(panel.title));
            // Skips the height of the title line.
            int rowY = y + kFinanceRow;
            for (const FinanceRowSpec& row : panel.rows)
            {
                const int top = rowY;
                rowY += kFinanceRow;
                // A spacer row has no value name. rowY has already moved on, so leaving here keeps
                // an empty line of 20 pixels.
                if (!*row.value)
                    continue;
                int caption = c > 0 ? kFinanceOtherCaption : kFinanceFirstCaption;
                const QString valueName = QLatin1String(row.value);
                // Matched by the start of the value name, so a new first-column row whose name
                // begins with AvailableMoney gets the wide caption too.
                if (c == 0 && valueName.startsWith(QLatin1String("AvailableMoney")))
                    caption = kFinanceMoneyCaption;
                auto* head = new StandartLabelHead(this);
                head->setObjectName(QLatin1String(row.caption));
                head->setGeometry(rect.x(), top, caption, kFinanceRow);
                // Two salary cap captions are empty in the table because their wording depends on
                // the league; FillSalaryCap sets them on each refresh.
                if (*row.text)
                    head->setText(tr(row.text));
                // x moves right past the caption and the optional rank, and the value label takes
                // the rest of the row.
                int x = rect.x() + caption;
                if (*row.rank)
                {
                    // The nationality row's flag is narrower than a rank.
                    const int w =
                        QLatin1String(row.rank) == QLatin1String("TeamownerNatVal") ? 25 : kFinanceRankWidth;
                    auto* rank = new StandartLabel(this);
                    rank->setObjectName(QLatin1String(row.rank));
                    rank->setGeometry(x, top, w, kFinanceRow);
                    x += w;
                }
                auto* value = new StandartLabel(this);
                value->setObjectName(valueName);
                // QRect::right() is the last pixel inside the rectangle, hence the + 1. In a panel
                // at x = 2 with width 337, a row with a rank puts its value at 2 + 185 + 50 = 237
                // and makes it 339 - 237 = 102 wide.
                value->setGeometry(x, top, rect.right() + 1 - x, kFinanceRow);
            }
            // Panels are two pixels apart, the same gap as between the columns.
            y += height + 2;
        }
    }
    // Has to come last, since the refresh finds the labels created above by their names.
    updateScreen();
}

// Rewrites the page for the selected club. It can run many times on the same labels, so a style
// set for one club has to be taken back when the next club doesn't need it.
void FinanceScreen::updateScreen()
{
    // Yields null for an unknown name, and each helper below tests for that, so a row can be
    // dropped from the table in BuildPage without a crash here.
    const auto value = [this](const char* name) { return findChild<StandartLabel*>(QLatin1String(name)); };
    const auto show = [&](const char* name, const QString& text)
    {
        if (StandartLabel* label = value(name))
            label->setText(text);
    };
    const CTeam* team = StartRefresh(true);
    if (!team)
    {
        // A selection that names no club: an empty page.
        for (StandartLabel* label : findChildren<StandartLabel*>())
        {
            // clear() removes the owner's flag picture as well as text. The style is reset
            // separately, since clearing a label leaves its colour in place.
            label->clear();
            label->setStyleSheet(QString());
        }
        return;
    }
    const CPersonnel* manager = ActiveManager();
    // Without an active manager (several managers, none chosen yet) the club
    // is nobody's own.
    const bool own = manager && manager->m_iTeamId == m_iTeamId;
    const QString noInfo = tr("No Info");
    // Writes a figure that only the club's own manager may read. The style is reset for other
    // clubs so that "No Info" doesn't keep a colour from an earlier refresh; for the own club the
    // style is left to the caller.
    const auto gated = [&](const char* name, const QString& text)
    {
        if (StandartLabel* label = value(name))
        {
            label->setText(own ? text : noInfo);
            if (!own)
                label->setStyleSheet(QString());
        }
    };
    // For balances that can be negative. The isGated argument chooses whether other clubs read "No
    // Info" or the amount itself.
    const auto signedMoney = [&](const char* name, qint64 amount, bool isGated)
    {
        StandartLabel* label = value(name);
        if (!label)
            return;
        if (isGated && !own)
        {
            label->setText(noInfo);
            label->setStyleSheet(QString());
            return;
        }
        // The callers' differences are 64-bit, while the label helper is given an int, so the
        // amount is cut to the int range first.
        const int clamped = static_cast<int>(
            std::clamp<qint64>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        OfficeScreenFrame::ShowSignedMoney(label, clamped, false);
    };

    const qint64 remaining = team->GetRemainingSalaryExpenses(true);
    // Budget less what is already spent and what is still to be paid. With a budget of 80 million,
    // 30 million spent and 45 million remaining, 5 million are left. The qint64 operands keep both
    // the sum and the difference from overflowing int.
    const qint64 budgetRoom = qint64(team->m_iBudget) - (remaining + team->m_iSalarySpending);
    const int moneyForFreeAgents = team->GetAvailableMoney(true);
    const int payroll = team->GetPayroll(true, false);
    const int compensation = team->GetPlayerCompensation();

    if (own)
        show("PayrollBudgetRnk", team->GetBudgetRankText());
    show("PayrollBudget", FinanceMoney(team->m_iBudget));
    show("CurrentPayrollRnk", team->GetPayrollRankText());
    show("CurrentPayroll", FinanceMoney(payroll));
    ClubMoneyTips::SetOnPayrollLabel(this, GetClubMoney(*team));
    // The final false leaves this figure open for any club.
    signedMoney("AvailableMoneyFas", moneyForFreeAgents, false);
    signedMoney("AvailableMoneyExtensions", team->GetPayrollRoomNextSeason(), false);
    FillOwner();
    // Without g_pHelper there is no wording for the level, so the label is emptied rather than
    // left with the last club's text.
    show("Teammarket", g_pHelper ? g_pHelper->GetMarketSizeText(team->m_iMarketSize) : QString());
    show("Fans", g_pHelper ? g_pHelper->GetLoyaltyText(team->m_iFanLoyalty) : QString());
    // The club's arena id may lead to no arena. A missing arena or one without capacity sells no
    // tickets, so the price reads as a dash.
    const CArena* arena = DATABASE::GetArena(team->GetArenaId());
    show("TicketPriceOne",
         arena && arena->GetCapacity() > 0 ? FinanceMoney(team->m_iTicketPrice) : QStringLiteral("-"));
    gated("BudgetInfoValue", FinanceMoney(team->m_iBudget));
    show("TotalExpensesToDate", FinanceMoney(team->m_iSalarySpending));
    gated("RemainingExpenses", FinanceMoney(remaining));
    signedMoney("ProjBudgetRoom", budgetRoom, true);
    signedMoney("ProjBudgetRoom2", budgetRoom, true);
    // The club keeps no cash of its own: what it has not spent is budget room.
    gated("CashValue", QStringLiteral("$0"));
    show("OfferedContractsVal", FinanceMoney(team->m_iOfferedSalaryTotal));
    gated("TransferFeesInValue", FinanceMoney(team->m_iTransferFeesReceived));
    // gated() doesn't touch the style for the own club, so the colour is decided again on each
    // refresh: green for fees above zero, plain for zero or another club.
    if (StandartLabel* in = value("TransferFeesInValue"))
        in->setStyleSheet(own && team->m_iTransferFeesReceived > 0
                              ? QStringLiteral("QLabel { color : #6fdc6f; }")
                              : QString());
    gated("TransferFeesOutValue", FinanceMoney(team->m_iTransferFeesPaid));
    // Same pattern as the incoming fees, with red for money paid out.
    if (StandartLabel* out = value("TransferFeesOutValue"))
        out->setStyleSheet(
            own && team->m_iTransferFeesPaid > 0 ? QStringLiteral("QLabel { color : #ff7a7a; }") : QString());
    signedMoney("MoneyFasValue", moneyForFreeAgents, true);
    show("PlayerPayrollVal", FinanceMoney(payroll));
    show("PlayerCompVal", FinanceMoney(compensation));
    show("TotalPlayerExpVal", FinanceMoney(team->m_iSalarySpending));
    gated("BudgetPlayerValue", FinanceMoney(team->m_iBudget));
    // Compensation counts on top of the salaries already spent: a budget of 80 million,
    // compensation of 2 million and 70 million spent leave 8 million. The casts widen the operands
    // before the arithmetic, as int sums could overflow.
    signedMoney("BalancePlayerValue",
                qint64(team->m_iBudget) - (qint64(compensation) + team->m_iSalarySpending), true);
    show("StaffPayrollVal", FinanceMoney(team->GetStaffPayroll()));
    show("StaffCompVal", FinanceMoney(team->m_iOtherStaffExpenses));
    show("TotalStaffExpVal", FinanceMoney(team->m_iStaffSalarySpending));
    show("BudgetStaffValue", FinanceMoney(team->m_iStaffBudget));
    // The staff counterpart of the player balance, with the other staff expenses in the place of
    // compensation.
    signedMoney("BalanceStaffValue",
                qint64(team->m_iStaffBudget) -
                    (qint64(team->m_iOtherStaffExpenses) + team->m_iStaffSalarySpending),
                true);
    FillSalaryCap();
    FillArena();
    const int national = team->GetNationalTvRevenue();
    show("NatTvValue", FinanceMoney(national));
    show("LocTvValue", FinanceMoney(team->m_iLocalTvMoney));
    // One operand is widened before adding, so two incomes of 1.5 billion don't overflow;
    // FinanceMoney then cuts the 3 billion to the int limit.
    show("TotalRevenueTvValue", FinanceMoney(qint64(national) + team->m_iLocalTvMoney));
}

// Puts dashes everywhere first and then overwrites what is known, so nothing of a previous club's
// owner survives when this club has no owner or the owner has no nation.
void FinanceScreen::FillOwner()
{
    const char* const names[] = {"TeamownerFirstNameVal", "TeamownerLastNameVal", "TeamownerAgeVal",
                                 "TeamownerDOBVal",       "TeamownerNatVal",      "TeamownerNatValInfo",
                                 "TeamownerPatienceVal",  "TeamownerExpVal",      "TeamownerContValInfo"};
    // Setting text on the nationality label also drops the flag picture it may hold.
    for (const char* name : names)
        if (auto* label = findChild<StandartLabel*>(QLatin1String(name)))
            label->setText(QStringLiteral("-"));
    const CPersonnel* owner = DATABASE::GetPersonnel(m_pTeam->GetOwnerIndex());
    if (!owner)
        return;
    const auto show = [this](const char* name, const QString& text)
    {
        if (auto* label = findChild<StandartLabel*>(QLatin1String(name)))
            label->setText(text);
    };
    show("TeamownerFirstNameVal", owner->GetFirstName());
    show("TeamownerLastNameVal", owner->GetLastName());
    show("TeamownerAgeVal", QString::number(owner->GetAge()));
    // Without g_pHelper the date can't be worded, and the dash is replaced by an empty text.
    show("TeamownerDOBVal", g_pHelper ? g_pHelper->GetDateTextLong(owner->GetBirthDate()) : QString());
    // An owner without a nation keeps the dashes.
    if (const CNation* nation =
            owner->GetNationId() != CPerson::kNoNation ? DATABASE::GetNation(owner->GetNationId()) : nullptr)
    {
        // A label holds either text or a picture, so the flag replaces the dash.
        if (auto* flag = findChild<StandartLabel*>(QStringLiteral("TeamownerNatVal")))
            flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
        show("TeamownerNatValInfo", nation->ShownName());
    }
    show("TeamownerPatienceVal", owner->GetPatienceText(false));
    show("TeamownerContValInfo", owner->GetConfidenceText());
}

// Fills the cap panel in one of two forms, chosen by money.capped. The first two rows show amounts
// in both forms under different captions; the other three have a meaning only with a cap.
void FinanceScreen::FillSalaryCap()
{
    // A club whose league or rules are missing reads as a league without a cap.
    const ClubMoney money = GetClubMoney(*m_pTeam);
    const bool cap = money.capped;
    // Looked up as StandartLabelHead, the type BuildPage uses for captions; these two need names
    // that no other caption shares.
    if (auto* head = findChild<StandartLabelHead*>(QStringLiteral("PayrollActiveRosterHead")))
        head->setText(cap ? tr("Cap Hit") : tr("Salary"));
    if (auto* head = findChild<StandartLabelHead*>(QStringLiteral("CapHitPenaltiesHead")))
        head->setText(cap ? tr("Cap Hit Penalties") : tr("Compensation"));
    const int capHits = money.capHit;
    const int compensation = money.compensation;
    const auto label = [this](const char* name) { return findChild<StandartLabel*>(QLatin1String(name)); };
    if (StandartLabel* l = label("PayrollActiveRoster"))
        l->setText(FinanceMoney(capHits));
    if (StandartLabel* l = label("CapHitPenalties"))
        l->setText(FinanceMoney(compensation));
    StandartLabel* ceiling = label("SalaryCap");
    StandartLabel* spare = label("SalaryCapSpare");
    StandartLabel* next = label("SalaryCapSpareNext");
    // Dashes replace the three cap figures, and the style reset removes what ShowSignedMoney may
    // have set for a club in a capped league.
    if (!cap)
    {
        for (StandartLabel* l : {ceiling, spare, next})
            if (l)
            {
                l->setText(QStringLiteral("-"));
                l->setStyleSheet(QString());
            }
        return;
    }
    if (ceiling)
        ceiling->setText(FinanceMoney(money.cap));
    OfficeScreenFrame::ShowSignedMoney(spare, money.capSpare, false);
    // Next season's room is asked from the club directly, while this season's figures come from
    // the ClubMoney record.
    OfficeScreenFrame::ShowSignedMoney(next, m_pTeam->GetCapSpaceNextSeason(), false);
    ClubMoneyTips::SetOnCapLabels(this, money);
}

// Shows the arena's data and adds up the home games' attendance and revenue afresh on each
// refresh; no running total is kept.
void FinanceScreen::FillArena()
{
    const auto show = [this](const char* name, const QString& text)
    {
        if (auto* label = findChild<StandartLabel*>(QLatin1String(name)))
            label->setText(text);
    };
    if (const CArena* arena = DATABASE::GetArena(m_pTeam->GetArenaId()))
    {
        show("ArenaNameValue", arena->GetName());
        show("ArenaCapacityL1Value", FinanceGrouped(arena->GetCapacity()));
        show("ArenaQualityValue", arena->GetQualityText());
        show("ArenaLuxuryBoxesValue", FinanceGrouped(arena->GetLuxuryBoxes()));
    }
    // 64-bit sums, because many games' int revenues together can pass the int limit.
    qint64 attendance = 0, gate = 0, concessions = 0, merchandising = 0, boxes = 0;
    int games = 0;
    // Counts a game only if it exists, has been played and had this club at home. Away games are
    // left out because their takings belong to the other club's arena.
    const auto count = [&](const CGame* game)
    {
        if (!game || !game->IsPlayed() || game->GetHomeTeamId() != m_iTeamId)
            return;
        ++games;
        attendance += game->m_iAttendance;
        gate += game->m_iGateRevenue;
        concessions += game->m_iConcessionsRevenue;
        merchandising += game->m_iMerchandisingRevenue;
        boxes += game->m_iLuxuryBoxRevenue;
    };
    // Without a league nothing is counted, and the labels below show zero amounts.
    if (const CLeague* league = DATABASE::GetLeague(m_pTeam->GetLeagueId()))
    {
        for (int i = 0; i < league->GetGameCount(); ++i)
            count(league->GetGame(i));
        // The league can hold two playoff tournaments, one for each value of the flag. Either may
        // be absent, and the home games of both join the same totals as the league games.
        for (bool pre : {true, false})
            if (const CTournament* playoffs = league->GetPlayoffs(pre))
                for (uint16_t i = 0; i < playoffs->GetGameCount(); ++i)
                    count(playoffs->GetGame(i));
    }
    show("TotalAttendanceValue", FinanceGrouped(attendance));
    // Works on the full 64-bit total, not the text shown above. For 738,020 spectators in 41 games
    // the quotient is about 18,000.49, which shows as 18,000; one spectator more would make it
    // 18,001.
    show("AverageAttendanceValue", FinanceGrouped(AverageAttendance(attendance, games)));
    show("GateRevenueValue", FinanceMoney(gate));
    show("ConcessionsRevenueValue", FinanceMoney(concessions));
    show("MerchandisingRevenueValue", FinanceMoney(merchandising));
    show("LuxuryBoxesRevenueValue", FinanceMoney(boxes));
    // The four parts are added before any of them is cut to the int range.
    show("TotalRevenueArenaValue", FinanceMoney(gate + concessions + merchandising + boxes));
}
