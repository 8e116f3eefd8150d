/*
 * Turns the figures of a ClubMoney into translated tooltip texts and hangs them on a page's
 * labels. The text functions only read the struct and format its amounts through one money helper,
 * so no state is kept between calls. The two setters build the text anew and look up their labels
 * by object name, which ties them to the names the pages give their value labels. A page has to
 * call them again after its figures change, since a tooltip is a plain copy of the text.
 */
#include "ui/screens/office/ClubMoneyTips.h"

#include "core/team/ClubMoney.h"
#include "ui/screens/office/OfficeScreenFrame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace
{
// The tooltips' texts, translated under the context "ClubMoneyTipText".
class ClubMoneyTipText
{
    Q_DECLARE_TR_FUNCTIONS(ClubMoneyTipText)
};

QString Money(int amount)
{
    return OfficeScreenFrame::Money(amount);
}
} // namespace

namespace ClubMoneyTips
{
// Without a cap the text is empty, and an empty tooltip shows nothing. A capped club gets one of
// four texts, chosen by the reason stored in capToday.
QString CapToday(const ClubMoney& money)
{
    if (!money.capped)
        return {};
    switch (money.capToday)
    {
    case ClubMoney::CapToday::SavedRoom:
        // Saved room can move the cap either way, so the sign picks the wording and the difference
        // is always printed as a positive sum. With a league cap of 70 million, a cap of 72
        // million reads as "adds 2 million" and one of 69 million as "takes away 1 million".
        if (money.cap >= money.leagueCap)
            return ClubMoneyTipText::
                tr("Salary cap today: %1.\nThe league's cap is %2; the cap room the club left unused on the "
                   "days played so far adds %3.")
                    .arg(Money(money.cap), Money(money.leagueCap), Money(money.cap - money.leagueCap));
        return ClubMoneyTipText::tr(
                   "Salary cap today: %1.\nThe league's cap is %2; what the club spent above it on the days "
                   "played so far takes away %3.")
            .arg(Money(money.cap), Money(money.leagueCap), Money(money.leagueCap - money.cap));
    case ClubMoney::CapToday::OffSeasonTolerance:
        return ClubMoneyTipText::tr(
                   "Salary cap today: %1.\nThe league's cap is %2; outside the regular season the rules "
                   "allow %3 above it.")
            .arg(Money(money.cap), Money(money.leagueCap), Money(money.cap - money.leagueCap));
    case ClubMoney::CapToday::LeagueCap:
        break;
    }
    return ClubMoneyTipText::tr("Salary cap today: %1, the league's cap.").arg(Money(money.cap));
}

QString FooterSalary(const ClubMoney& money, qint64 hiddenCapHits, int hiddenPlayers)
{
    QStringList lines;
    lines << ClubMoneyTipText::tr("Salary %1:").arg(Money(money.footerSalary));
    // The hidden part is taken off only when the next line names it, so the two lines still add up
    // to listedCapHits. For 50 million listed and 3 hidden players with 4 million, they read 46
    // and 4 million.
    lines << ClubMoneyTipText::tr("  %1 for the players on this list")
                 .arg(Money(money.listedCapHits - (hiddenPlayers > 0 ? hiddenCapHits : 0)));
    if (hiddenPlayers > 0)
        lines << ClubMoneyTipText::tr("  %1 for %n player(s) of the roster that the filter hides from this list",
                                      nullptr, hiddenPlayers)
                     .arg(Money(hiddenCapHits));
    if (money.waiverCapHits > 0)
        lines << ClubMoneyTipText::tr("  %1 for players on waivers").arg(Money(money.waiverCapHits));
    if (money.elsewhereCapHits > 0)
        lines << ClubMoneyTipText::tr(
                     "  %1 for the organisation's players at other clubs (buried in the minors or on loan)")
                     .arg(Money(money.elsewhereCapHits));
    if (money.injuredCapHits > 0)
        lines << ClubMoneyTipText::tr("  %1 for injured players, counted while the club is below the floor")
                     .arg(Money(money.injuredCapHits));
    if (money.compensation > 0)
        lines << ClubMoneyTipText::tr("  %1 in cap penalties and compensation owed")
                     .arg(Money(money.compensation));
    if (money.capped)
        lines << QString() << CapToday(money);
    return lines.join(QLatin1Char('\n'));
}

QString Payroll(const ClubMoney& money)
{
    return ClubMoneyTipText::tr("Player payroll %1: the season's salary bill of the organisation.\n"
                                "  %2 paid to its players so far this season\n"
                                "  %3 still to pay them by their contracts to the season's end\n"
                                "The roster's salary adds up the contracts' cap hits as they stand today.")
        .arg(Money(money.payroll), Money(money.salaryPaid), Money(money.salaryToPay));
}

void SetOnPayrollLabel(const QWidget* page, const ClubMoney& money)
{
    if (!page)
        return;
    // findChild returns null on a page without such a label, and the call then does nothing.
    if (auto* value = page->findChild<QLabel*>(QStringLiteral("CurrentPayroll")))
        value->setToolTip(Payroll(money));
}

void SetOnCapLabels(const QWidget* page, const ClubMoney& money)
{
    if (!page)
        return;
    // For a club without a cap this sets an empty text, which also clears a tooltip left from
    // before.
    for (const char* name : {"SalaryCap", "SalaryCapSpare"})
        if (auto* value = page->findChild<QLabel*>(QLatin1String(name)))
            value->setToolTip(CapToday(money));
}
} // namespace ClubMoneyTips
