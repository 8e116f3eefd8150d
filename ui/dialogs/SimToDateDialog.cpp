/*
 * Lets the user pick a day with three combos and starts a simulation run up to it. m_Target holds
 * the chosen date: each edit slot changes it through SetTarget, and updateDateCombos then rebuilds
 * the month and day lists around it. Only dates from tomorrow up to the end of the last listed
 * year can be chosen. OK stores the target with RunControl before it signals the run.
 */
#include "ui/dialogs/SimToDateDialog.h"

#include "core/helper/CHelper.h"
#include "core/sim/CSim.h"
#include "core/sim/RunControl.h"
#include "ui/screens/RunType.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <algorithm>

namespace SimToDateDialogLocal
{
// The year list runs to the world's year + 19.
constexpr int kYearsAhead = 19;

// Without a running simulation the computer's date stands in, so the combos can still be filled.
QDate WorldToday()
{
    return g_pSim ? g_pSim->World().GetDate() : QDate::currentDate();
}

QComboBox* DateCombo(QWidget* parent, int x, int width, int dropDownHeight)
{
    auto* combo = new QComboBox(parent);
    combo->setGeometry(x, 75, width, 23);
    combo->view()->setMinimumHeight(dropDownHeight);
    return combo;
}
} // namespace SimToDateDialogLocal

using namespace SimToDateDialogLocal;

SimToDateDialog::SimToDateDialog(QWidget* parent, int width, int height, const QString& title,
                                 const QString& displayText, const QString& okButton,
                                 const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    m_Target = Tomorrow();
    auto* message = new QLabel(displayText, m_pBox);
    message->setObjectName(QStringLiteral("dialog_msg"));
    message->setGeometry(25, 75, 160, 23);
    m_pDay = DateCombo(m_pBox, 185, 55, 375);
    connect(m_pDay, &QComboBox::activated, this, &SimToDateDialog::EditDay);
    m_pMonth = DateCombo(m_pBox, 240, 125, 175);
    connect(m_pMonth, &QComboBox::activated, this, &SimToDateDialog::EditMonth);
    m_pYear = DateCombo(m_pBox, 365, 80, 50);
    connect(m_pYear, &QComboBox::activated, this, &SimToDateDialog::EditYear);

    // Starts at tomorrow's year: on 31 December 2020 the list runs from 2021 to 2039. It is filled
    // once, while the other two lists are rebuilt after each edit.
    for (int year = Tomorrow().year(); year <= WorldToday().year() + kYearsAhead; ++year)
        m_pYear->addItem(QString::number(year));
    m_pYear->setCurrentIndex(0);
    updateDateCombos();
}

QDate SimToDateDialog::Tomorrow()
{
    return WorldToday().addDays(1);
}

// Shortens the day to fit the month: 31 with February 2025 gives 28 February. An impossible year
// or month gives an invalid date, which SetTarget ignores.
QDate SimToDateDialog::ClampedDate(int year, int month, int day)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return QDate();
    return QDate(year, month, std::clamp(day, 1, first.daysInMonth()));
}

void SimToDateDialog::SetTarget(const QDate& date)
{
    const QDate last(WorldToday().year() + kYearsAhead, 12, 31);
    if (!date.isValid())
        return;
    m_Target = std::clamp(date, Tomorrow(), last);
}

void SimToDateDialog::EditYear(int index)
{
    // The first year goes back to tomorrow, the earliest date, rather than keeping month and day,
    // which might already have passed in that year.
    if (index == 0)
        SetTarget(Tomorrow());
    else
        SetTarget(ClampedDate(m_pYear->itemText(index).toInt(), m_Target.month(), m_Target.day()));
    updateDateCombos();
}

void SimToDateDialog::EditMonth(int index)
{
    // The month comes from the item's data, not the index, because the first year's list may start
    // late: with tomorrow in October, index 0 is month 10.
    const int month = m_pMonth->itemData(index).toInt();
    const QDate tomorrow = Tomorrow();
    if (m_Target.year() == tomorrow.year() && month == tomorrow.month())
        SetTarget(tomorrow);
    else
        SetTarget(ClampedDate(m_Target.year(), month, m_Target.day()));
    updateDateCombos();
}

void SimToDateDialog::EditDay(int index)
{
    SetTarget(ClampedDate(m_Target.year(), m_Target.month(), m_pDay->itemData(index).toInt()));
    updateDateCombos();
}

// Relies on m_Target never being before tomorrow, so findData finds its month and day. With
// tomorrow on 15 March and a target of 20 March in the same year, the months start at March, the
// days at 15, and the day index is 5.
void SimToDateDialog::updateDateCombos()
{
    const QDate tomorrow = Tomorrow();
    const bool firstYear = m_Target.year() == tomorrow.year();
    const int firstMonth = firstYear ? tomorrow.month() : 1;
    const int firstDay = firstYear && m_Target.month() == tomorrow.month() ? tomorrow.day() : 1;

    m_pMonth->clear();
    // The game's own month names, in the language it is played in.
    for (int month = firstMonth; month <= 12; ++month)
        m_pMonth->addItem(HelperOrDefault().GetMonthName(month), month);
    m_pMonth->setCurrentIndex(m_pMonth->findData(m_Target.month()));

    m_pDay->clear();
    for (int day = firstDay; day <= m_Target.daysInMonth(); ++day)
        m_pDay->addItem(QString::number(day), day);
    m_pDay->setCurrentIndex(m_pDay->findData(m_Target.day()));
}

void SimToDateDialog::okReactionSlot()
{
    // Has to precede progressWorld, whose argument tells only the kind of run and not the date.
    if (g_pSim)
        RunControl::SetTarget(g_pSim->World(), m_Target);
    // The dialog closes before the run starts: the top bar queues the run.
    close();
    emit progressWorld(RunToDate);
}
