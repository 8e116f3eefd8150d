/*
 * Builds one table with a row for each nation record, and leaves a history entry when the page is
 * destroyed. Both constructors count the nations' figures first and then run BuildLayout, which
 * creates the frame and the table and ends in updateScreen. updateScreen can run again at any
 * time: it empties the table and reads names, flags and populations afresh from g_Nations, while
 * leagues, clubs and players still come from the counts taken at construction.
 */
#include "ui/screens/league/WorldScreen.h"

#include "core/database/CContinent.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/team/NationCensus.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace WorldScreenLocal
{
// Without a helper object the number is shown as plain digits, so the table can be filled either
// way.
QString Grouped(int number)
{
    return g_pHelper ? g_pHelper->GetGroupedNumberText(number) : QString::number(number);
}
} // namespace WorldScreenLocal

using namespace WorldScreenLocal;

// The counts are made in the initializer list because BuildLayout already fills the table, and
// updateScreen reads m_vFigures for each row.
WorldScreen::WorldScreen(QWidget* parent) : ScreenBase(parent, kScreenType), m_vFigures(CountNationFigures())
{
    BuildLayout();
}

WorldScreen::WorldScreen(const HistoryEntry&, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_vFigures(CountNationFigures())
{
    BuildLayout();
}

WorldScreen::~WorldScreen()
{
    SaveHistoryEntry();
}

void WorldScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {});
}

void WorldScreen::BuildLayout()
{
    using namespace LeagueScreenFrame;
    const int w = ScreenWidth();
    const int h = ScreenHeight();
    SetUpScreen(this, false);

    auto* top = new QLabel(this);
    top->setObjectName(QStringLiteral("background_top"));
    top->setGeometry(0, 0, w, 30);
    auto* tab = new QPushButton(tr("EXPLORE WORLD"), this);
    tab->setObjectName(QStringLiteral("tab_first_selected"));
    tab->setGeometry(0, 0, 130, 28);
    tab->setEnabled(false);
    BuildSubBar(this);
    BuildBottomBar(this);

    // The list starts at 54, just under the bars, and is h - 82 high, so it ends at h - 28 and
    // leaves the bottom bar free.
    m_pTable = BuildList(this, QRect(2, 54, w - 4, h - 82), QLatin1String(kNationList), QSize(35, 23), false);
    m_pHeader = qobject_cast<Header*>(m_pTable->header());
    connect(m_pTable, &QTreeWidget::itemClicked, this, &WorldScreen::OpenNationSlot);
    updateScreen();
}

void WorldScreen::updateScreen()
{
    m_pTable->clear();
    m_pTable->setColumnCount(8);
    m_pTable->SetColumns({0, 45, 35, 120, 120, 100, 100, 100},
                         {tr("Nation"), tr("Abbr"), tr(" "), tr("Continent"), tr("Population"), tr("Leagues"),
                          tr("Teams"), tr("Players")});
    for (int i = 0; i < g_Nations.size(); ++i)
    {
        // Empty slots give no row, so a row's position can fall behind i. The counts are therefore
        // looked up by i, the index in g_Nations, and not by row.
        const CNation* nation = g_Nations.at(i);
        if (!nation)
            continue;
        const CContinent* continent = DATABASE::GetContinent(nation->GetContinentId());
        auto* row = new TableItem(m_pTable);
        row->setText(0, nation->ShownName());
        row->setText(1, nation->GetAbbreviation());
        if (!nation->GetFlag().isNull())
            row->setIcon(2, QPixmap::fromImage(nation->GetFlag()));
        row->setText(3, continent ? continent->GetName() : QStringLiteral("-"));
        row->setText(4, Grouped(nation->GetPopulation()));
        // A nation whose index lies past the end of the counts, such as one added after the page
        // opened, shows default figures instead of reading outside the vector.
        const NationFigures figures =
            i < static_cast<int>(m_vFigures.size()) ? m_vFigures[i] : NationFigures{};
        row->setText(5, Grouped(figures.m_iLeagues));
        row->setText(6, Grouped(figures.m_iClubs));
        row->setText(7, Grouped(figures.m_iPlayers));
        // Column 8 lies past the eight columns set above (0 to 7): the row carries the nation's id
        // there without a heading of its own.
        row->setText(8, QString::number(nation->m_iId));
        for (int column = 4; column <= 7; ++column)
            row->setTextAlignment(column, Qt::AlignCenter);
    }
}

void WorldScreen::OpenNationSlot(QTreeWidgetItem*, int)
{
    // The page only shows.
}
