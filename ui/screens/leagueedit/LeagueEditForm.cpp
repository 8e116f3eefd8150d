#include "ui/screens/leagueedit/LeagueEditForm.h"

#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/RecordLists.h"
#include "ui/screens/league/LeagueScreenFrame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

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

QComboBox* BuildRecordCombo(QWidget* page, const char* name, const QRect& rect, int noneValue, int listHeight)
{
    auto* combo = new QComboBox(page);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(rect);
    combo->view()->setMinimumHeight(listHeight);
    combo->addItem(QCoreApplication::translate("LeagueEditScreen", " None"), noneValue);
    return combo;
}

void SortRecords(QComboBox* combo)
{
    // The leading blank puts " None" first in a plain comparison; a
    // locale-aware order may skip the blank, so it is put back in front.
    const QVariant none = combo->itemData(0);
    const QString noneText = combo->itemText(0);
    combo->model()->sort(0);
    const int at = combo->findText(noneText);
    if (at > 0 && combo->itemData(at) == none)
    {
        const QIcon icon = combo->itemIcon(at);
        combo->removeItem(at);
        combo->insertItem(0, icon, noneText, none);
    }
    combo->setCurrentIndex(-1);
}

void AddNations(QComboBox* combo)
{
    for (int i = 0; i < g_Nations.size(); ++i)
        if (const CNation* nation = g_Nations.at(i))
            combo->addItem(QIcon(QPixmap::fromImage(nation->GetFlag())), nation->GetName(), i);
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
} // namespace LeagueEditForm
