/*
 * Supplies the widgets the league editor's sections are put together from, and the rule that turns
 * an entered day and month into a full date. A record selector is made in a fixed order:
 * BuildRecordCombo puts the none entry at index 0, AddNations or AddRegions append the records,
 * SortRecords orders them and clears the selection, and SelectData then picks the stored value.
 * DateFor relies on YearFor for the year before it limits the day.
 */
#include "ui/screens/leagueedit/LeagueEditForm.h"

#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/RecordLists.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/widgets/MoneySpinBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

namespace LeagueEditForm
{
QLabel* BuildSection(QWidget* page, const QRect& box, const QString& title)
{
    return LeagueScreenFrame::BuildPanel(page, box, title);
}

QLabel* BuildRowLabel(QWidget* page, const QString& text, const QRect& rect, const char* styleName)
{
    auto* label = new QLabel(text, page);
    label->setObjectName(QLatin1String(styleName));
    label->setGeometry(rect);
    return label;
}

// The none entry carries noneValue as its data, so SelectData(combo, noneValue) selects it like a
// record. The text is translated in the editor's context because a free function has no tr() of
// its own.
QComboBox* BuildRecordCombo(QWidget* page, const char* name, const QRect& rect, int noneValue, int listHeight)
{
    auto* combo = new QComboBox(page);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(rect);
    combo->view()->setMinimumHeight(listHeight);
    combo->addItem(QCoreApplication::translate("LeagueEditScreen", " None"), noneValue);
    return combo;
}

// Must run while the none entry is still at index 0, since its text and data are read from there
// before sorting. It leaves nothing selected, so the value has to be selected afterwards.
void SortRecords(QComboBox* combo)
{
    // The leading blank puts " None" first in a plain comparison; a
    // locale-aware order may skip the blank, so it is put back in front.
    const QVariant none = combo->itemData(0);
    const QString noneText = combo->itemText(0);
    combo->model()->sort(0);
    const int at = combo->findText(noneText);
    // Text and data must both match before the entry is moved, so a record that merely reads the
    // same is not taken for it. At index 0 there is nothing to move.
    if (at > 0 && combo->itemData(at) == none)
    {
        const QIcon icon = combo->itemIcon(at);
        combo->removeItem(at);
        combo->insertItem(0, icon, noneText, none);
    }
    combo->setCurrentIndex(-1);
}

// The data is the index in g_Nations, not the position in the selector: with slot 1 empty, the
// nation of slot 2 is the second one added but still carries 2.
void AddNations(QComboBox* combo)
{
    for (int i = 0; i < g_Nations.size(); ++i)
        if (const CNation* nation = g_Nations.at(i))
            combo->addItem(QIcon(QPixmap::fromImage(nation->GetFlag())), nation->ShownName(), i);
}

void AddRegions(QComboBox* combo)
{
    for (int i = 0; i < g_Regions.size(); ++i)
        if (const CRegion* region = g_Regions.at(i))
            combo->addItem(region->GetName(), region->GetId());
}

void SelectData(QComboBox* combo, int value)
{
    if (combo)
        combo->setCurrentIndex(combo->findData(value));
}

QSpinBox* BuildMoneyBox(QWidget* page, const char* name, const QRect& rect, int minimum, int maximum)
{
    auto* box = new MoneySpinBox(page);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(rect);
    box->setRange(minimum, maximum);
    box->ShowChosenCurrency();
    return box;
}
} // namespace LeagueEditForm

namespace LeagueEditDates
{
// With today at 10 March, 15 June lies ahead and takes today's year, while 1 February, or 10 March
// itself, keeps the stored year. An invalid stored date has no year to keep, so today's is used.
int YearFor(const QDate& stored, int month, int day, const QDate& today)
{
    const bool ahead = month > today.month() || (month == today.month() && day > today.day());
    return ahead || !stored.isValid() ? today.year() : stored.year();
}

QDate DateFor(const QDate& stored, int month, int day, const QDate& today)
{
    const int year = YearFor(stored, month, day, today);
    // The year has to be known first because February's length depends on it: day 31 of month 2
    // becomes 28, or 29 in a leap year. A month outside 1 to 12 has no days, and the result is
    // then an invalid date.
    const int last = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, std::min(day, last));
}
} // namespace LeagueEditDates
