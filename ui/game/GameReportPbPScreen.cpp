/*
 * Shows the stored text lines of a game as a two-column table, with PlayByPlayReport::Read
 * splitting the lines into time and text. The constructor sets up the table and its header before
 * showReport adds the rows.
 */
#include "ui/game/GameReportPbPScreen.h"

#include "core/league/CGame.h"
#include "core/sim/PlayByPlayReport.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

GameReportPbPScreen::GameReportPbPScreen(QWidget* parent, GameRef game)
    : PostGamePopup(parent, game, 965, 0, 0)
{
    m_pTable = new Table(this);
    m_pTable->setObjectName(QStringLiteral("DBTable"));
    // The skin's list header.
    auto* header = new Header(Qt::Horizontal, m_pTable);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable->setHeader(header);
    m_pTable->setGeometry(30, 90, 952, 471);
    showReport();
    BuildTabStrip(TabPlayByPlay);
}

void GameReportPbPScreen::showReport()
{
    m_pTable->setColumnCount(2);
    // The widths add up to 952, the width of the table.
    m_pTable->SetColumns({52, 900}, {tr("Time"), tr("PbP Text")});
    // Without a game the list is empty.
    const QStringList lines = Game() ? Game()->m_lTexts : QStringList();
    for (const PlayByPlayReport::Row& row : PlayByPlayReport::Read(lines))
    {
        auto* item = new TableItem(m_pTable);
        item->setText(0, row.time);
        item->setText(1, row.text);
    }
}
