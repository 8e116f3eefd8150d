#pragma once

#include <QString>

struct ClubMoney;
class QWidget;

// The tooltips that explain a club's money figures where a page shows them:
// why the cap in force today is not the league's, and what the roster
// footer's salary adds up beyond the players the list shows.
namespace ClubMoneyTips
{
// The cap in force today, and why it is what it is; empty without a cap.
QString CapToday(const ClubMoney& money);
// The footer's salary in its parts; with a cap, the cap today after them.
// hiddenCapHits and hiddenPlayers: the part of the listed players' cap hits
// that belongs to players the list's filter hides, and how many they are.
QString FooterSalary(const ClubMoney& money, qint64 hiddenCapHits = 0, int hiddenPlayers = 0);
// What the player payroll counts: the season's salary bill, paid so far and
// still to pay, which is not the roster's sum of today's cap hits.
QString Payroll(const ClubMoney& money);
// Sets the payroll tooltip on a page's "Player Payroll" value, where the page
// has it.
void SetOnPayrollLabel(const QWidget* page, const ClubMoney& money);
// Sets the cap-today tooltip on a page's "Salary Cap" and "Salary Cap Spare"
// values, where the page has them.
void SetOnCapLabels(const QWidget* page, const ClubMoney& money);
} // namespace ClubMoneyTips
