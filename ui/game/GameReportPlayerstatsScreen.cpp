/*
 * Lists one club's players from a game in two tables, skaters above goaltenders. The constructor
 * starts with the home club; TableContentSlot switches m_iShownTeam and calls showReport, which
 * empties and refills both tables from the dressed players. Captions, column widths and cells are
 * parallel lists that must keep the same order and length, with the player's id last in a hidden
 * column used for sorting.
 */
#include "ui/game/GameReportPlayerstatsScreen.h"

#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/PlayerGameLines.h"
#include "ui/game/BoxscorePage.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

#include <QComboBox>
#include <QListView>

namespace GameReportPlayerstatsLocal
{
// The hidden cell with the player's index, which orders the rows by
// position and last name.
constexpr int kSkaterIdColumn = 10;
// Must equal the position of the id in the goaltender cells: six visible columns, 0 to 5, come
// before it.
constexpr int kGoalieIdColumn = 6;
constexpr int kGoalieTableHeight = 120;

// Builds either table in the same style. The widths decide the column count, so captions needs one
// entry for each width, and idColumn must be a valid index among them.
Table* MakeTable(QWidget* parent, const QRect& geometry, const QList<int>& widths,
                 const QStringList& captions, int idColumn)
{
    auto* table = new Table(parent);
    table->setObjectName(QStringLiteral("DBTable"));
    auto* header = new Header(Qt::Horizontal, table);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
    table->setGeometry(geometry);
    table->setColumnCount(widths.size());
    table->SetColumns(widths, captions);
    table->setColumnHidden(idColumn, true);
    // Sorting starts from no special columns; then the table is told where the player id, position
    // and name stand, so that sortItems can order by player instead of by plain cell text.
    table->m_SortColumns = TableSortColumns::None();
    table->m_SortColumns.m_iIdColumn = idColumn;
    table->m_SortColumns.m_iPosition = 0;
    table->m_SortColumns.m_iLastName = 1;
    return table;
}
} // namespace GameReportPlayerstatsLocal

using namespace GameReportPlayerstatsLocal;

const QStringList& GameReportPlayerstatsScreen::SkaterCaptions()
{
    // Built on the first call and kept, so the captions stay in the language that was active then.
    // The empty last entry belongs to the hidden id column.
    static const QStringList captions = {tr("POS"), tr("NAME"), tr("G"),    tr("A"),   tr("P"),  tr("+/-"),
                                         tr("PIM"), tr("SOG"),  tr("HITS"), tr("TOI"), QString()};
    return captions;
}

const QStringList& GameReportPlayerstatsScreen::GoalieCaptions()
{
    static const QStringList captions = {tr("POS"), tr("NAME"), tr("SA"), tr("GA"),
                                         tr("SV%"), tr("TOI"),  QString()};
    return captions;
}

GameReportPlayerstatsScreen::GameReportPlayerstatsScreen(QWidget* parent, GameRef game)
    : PostGamePopup(parent, game, 965, 0, 0)
{
    m_iShownTeam = HasGame() ? Game()->GetHomeTeamId() : -1;
    // The skater table is 472 - 120 - 4 = 348 high and ends at 438. The goaltender table starts at
    // 90 + 472 - 120 = 442, which leaves a gap of 4. Each list of widths adds up to 952.
    m_pTable = MakeTable(this, QRect(30, 90, 952, 472 - kGoalieTableHeight - 4),
                         {60, 292, 60, 60, 60, 60, 80, 80, 80, 120, 0}, SkaterCaptions(), kSkaterIdColumn);
    m_pGoalieTable = MakeTable(this, QRect(30, 90 + 472 - kGoalieTableHeight, 952, kGoalieTableHeight),
                               {60, 292, 150, 150, 150, 150, 0}, GoalieCaptions(), kGoalieIdColumn);
    // Safe to call before the choice box exists, because showReport reads m_iShownTeam and never
    // the box.
    showReport();
    m_pCombo = new QComboBox(this);
    m_pCombo->setGeometry(850, 62, 130, 23);
    m_pCombo->view()->setMinimumHeight(34);
    m_pCombo->addItems({tr("Home"), tr("Away")});
    m_pCombo->setCurrentIndex(0);
    connect(m_pCombo, &QComboBox::activated, this, &GameReportPlayerstatsScreen::TableContentSlot);
    BuildTabStrip(TabPlayerStats);
}

void GameReportPlayerstatsScreen::TableContentSlot(int number)
{
    if (!HasGame())
        return;
    m_iShownTeam = number == 0 ? Game()->GetHomeTeamId() : Game()->GetAwayTeamId();
    showReport();
}

void GameReportPlayerstatsScreen::showReport()
{
    // Both tables are emptied before the check for a game, so rows of the club shown before never
    // remain.
    m_pTable->clear();
    m_pGoalieTable->clear();
    if (!HasGame())
        return;
    const CGame& game = *Game();
    for (const CPlayer* player : game.m_lDressedPlayers)
    {
        if (!player)
            continue;
        // The best position decides which kind of line is looked up, so at most one of skater and
        // keeper is set and a player lands in one table at most.
        const bool goalie = player->GetBestPosition() == CPlayer::PosGoalie;
        const CSkaterGameEntry* skater =
            goalie ? nullptr
                   : PlayerGameLines::FindSkaterLine(*player, game.m_iLeagueId, -1, game.m_iGameNumber);
        const CGoalieGameEntry* keeper =
            goalie ? PlayerGameLines::FindGoalieLine(*player, game.m_iLeagueId, -1, game.m_iGameNumber)
                   : nullptr;
        // The club is taken from the game line, not from the player, so what counts is the club he
        // played this game for.
        if (skater && skater->m_iTeamId == m_iShownTeam)
        {
            const int points = skater->m_iGoals + skater->m_iAssists;
            // The order must follow SkaterCaptions. Ice time is the sum of even strength, power
            // play and short-handed time.
            const QStringList cells = {
                player->GetPositionShort(),
                player->GetFullName(),
                QString::number(skater->m_iGoals),
                QString::number(skater->m_iAssists),
                QString::number(points),
                QString::number(skater->m_iPlusMinus),
                QString::number(skater->m_iPenaltyMinutes),
                QString::number(skater->m_iShots),
                QString::number(skater->m_iHits),
                HelperOrDefault().GetIceTimeText(skater->m_iTimeEven + skater->m_iTimePowerPlay +
                                                 skater->m_iTimeShortHanded),
                QString::number(player->GetId()),
            };
            auto* row = new TableItem(m_pTable);
            for (int c = 0; c < cells.size(); ++c)
                row->setText(c, cells.at(c));
        }
        // A goaltender who dressed but never went in has nothing to show.
        if (keeper && keeper->m_iTeamId == m_iShownTeam &&
            (keeper->m_iGamesPlayed > 0 || keeper->m_iTimeOnIce > 0))
        {
            // The order must follow GoalieCaptions; the id is the seventh cell, index 6.
            const QStringList cells = {
                player->GetPositionShort(),
                player->GetFullName(),
                QString::number(keeper->m_iShotsAgainst),
                QString::number(keeper->m_iGoalsAgainst),
                BoxscorePage::SavePercentageText(keeper->m_iShotsAgainst, keeper->m_iGoalsAgainst),
                HelperOrDefault().GetIceTimeText(keeper->m_iTimeOnIce),
                QString::number(player->GetId()),
            };
            auto* row = new TableItem(m_pGoalieTable);
            for (int c = 0; c < cells.size(); ++c)
                row->setText(c, cells.at(c));
        }
    }
    // Rows were added in the order of the dressed players, so sorting waits until both tables are
    // full. Column 0 is the position, and the hidden id lets the table order by last name within
    // it.
    m_pTable->sortItems(0, Qt::AscendingOrder);
    m_pGoalieTable->sortItems(0, Qt::AscendingOrder);
}
