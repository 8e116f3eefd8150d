/*
 * Shows the dressed players of one club in a sortable table, with two combo boxes choosing the
 * club and the column set. updateBox sets the columns for the current set, then either rewrites
 * the rows present or, if the table is empty, builds them from the game's dressed players. The two
 * change slots rely on this: they clear the table when different players belong in it, and leave
 * the rebuilding to updateBox. Each row carries its player's id in kIdColumn, which links it back
 * to the player on refreshes and clicks.
 */
#include "ui/game/live/PlayerStatsBox.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CGameInPlay.h"
#include "core/team/CTeam.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"

#include <QComboBox>
#include <QCommonStyle>
#include <QLabel>
#include <algorithm>

namespace PlayerStatsBoxLocal
{
const CTeam* ShownTeam(bool home)
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    return home ? g.homeTeam : g.awayTeam;
}

QString TimeText(int seconds)
{
    return HelperOrDefault().GetTimeText(seconds, false);
}

bool FitsSet(const CPlayer& player, int set)
{
    // True when both sides agree: a skater in either skater set, or a goalie in the goalie set.
    return player.IsSkater() == (set != PlayerStatsBox::GoalieSet);
}
} // namespace PlayerStatsBoxLocal

using namespace PlayerStatsBoxLocal;

PlayerStatsBox::PlayerStatsBox(QWidget* parent) : Module(parent)
{
    // Both must be set before createBox, which ends in updateBox and reads them there.
    m_bHomeTeam = true;
    m_iStatSet = SkaterSet1;
    createBox();
}

void PlayerStatsBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    auto* title = new QLabel(tr("PLAYER STATS"), this);
    title->setObjectName(QStringLiteral("GameHeader"));
    title->setGeometry(0, 0, kWidth, 19);
    const CGameInPlay& g = LiveGameEngine::Current().State();
    m_pTeamCombo = new QComboBox(this);
    m_pTeamCombo->setGeometry(kWidth - 150, 19, 150, 19);
    // Home is added first, so index 0 is the home club, as changeTeam expects.
    for (const CTeam* team : {g.homeTeam, g.awayTeam})
        m_pTeamCombo->addItem(team ? team->GetFullName(-1) : QString());
    // QComboBox::activated is sent for a user's choice, not when code sets the index, so filling
    // the combos triggers no refresh.
    connect(m_pTeamCombo, &QComboBox::activated, this, &PlayerStatsBox::changeTeam);
    m_pSetCombo = new QComboBox(this);
    m_pSetCombo->setGeometry(kWidth - 300, 19, 150, 19);
    m_pSetCombo->addItems({tr("Skater Stats 1"), tr("Skater Stats 2"), tr("Goalie Stats")});
    connect(m_pSetCombo, &QComboBox::activated, this, &PlayerStatsBox::changeSet);
    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable = new Table(this);
    m_pTable->setObjectName(QStringLiteral("GamePlayerStats"));
    m_pTable->setHeader(header);
    m_pTable->setGeometry(0, 38, kWidth, 272);
    // Position, name and id order as the player lists do; the rest by number.
    TableSortColumns columns = TableSortColumns::None();
    columns.m_iIdColumn = kIdColumn;
    columns.m_iPosition = 0;
    m_pTable->m_SortColumns = columns;
    m_pTable->setSortingEnabled(true);
    m_pTable->sortByColumn(0, Qt::AscendingOrder);
    // QWidget::setStyle does not take ownership of a style, hence the parent set on the next line.
    m_pTable->setStyle(new QCommonStyle);
    m_pTable->style()->setParent(m_pTable);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &PlayerStatsBox::OpenPlayerSlot);
    connect(header, &Header::changeEnter, m_pTable, &Table::prepareTooltip);
    updateBox();
}

void PlayerStatsBox::FillRow(QTreeWidgetItem* row, CPlayer* player) const
{
    row->setText(0, player->GetPositionShort());
    row->setText(1, player->GetFullName());
    row->setData(kIdColumn, Qt::DisplayRole, player->GetId());
    const QString none = QStringLiteral("-");
    const int columns = m_pTable->columnCount();
    // Writes integers, not text, into consecutive columns: numbers(2, {30, 3, 27}) fills columns
    // 2, 3 and 4.
    const auto numbers = [row](int first, std::initializer_list<int> values)
    {
        for (int value : values)
            row->setData(first++, Qt::DisplayRole, value);
    };
    if (m_iStatSet == GoalieSet)
    {
        const CGoalieGameEntry* line = player->m_pGameGoalieEntry;
        // A player without an entry for this game keeps his position and name and gets a dash in
        // the other columns.
        if (!line)
        {
            for (int column = 2; column < columns; ++column)
                row->setText(column, none);
            return;
        }
        // 30 shots and 3 goals against give 27 saves and a share of 0.9; with no shots the text is
        // fixed, as there is nothing to divide by.
        const int saves = line->m_iShotsAgainst - line->m_iGoalsAgainst;
        numbers(2, {line->m_iShotsAgainst, line->m_iGoalsAgainst, saves});
        row->setText(5, line->m_iShotsAgainst > 0 ? HelperOrDefault().GetSavePercentageText(
                                                        static_cast<double>(saves) / line->m_iShotsAgainst)
                                                  : QStringLiteral(".000"));
        row->setText(6, TimeText(line->m_iTimeOnIce));
        row->setData(7, Qt::DisplayRole, line->m_iPenaltyMinutes);
        return;
    }
    const CSkaterGameEntry* line = player->m_pGameSkaterEntry;
    if (!line)
    {
        for (int column = 2; column < columns; ++column)
            row->setText(column, none);
        return;
    }
    if (m_iStatSet == SkaterSet1)
    {
        // These twelve values fill columns 2 to 13, so the times start at 14. Their order must
        // match the headings in updateBox.
        numbers(2, {player->m_Game.m_iShiftEnergy, line->m_iGoals, line->m_iAssists, line->m_iPlusMinus,
                    line->m_iShots, line->m_iMissedShots, line->m_iShotsBlocked, line->m_iPenaltyMinutes,
                    line->m_iHits, line->m_iTakeaways, line->m_iGiveaways, line->m_iShifts});
        // The total is the sum of the three situations, which then follow one by one: 900 even,
        // 120 power play and 60 short-handed seconds give 1080.
        row->setText(14, TimeText(line->m_iTimeEven + line->m_iTimePowerPlay + line->m_iTimeShortHanded));
        row->setText(15, TimeText(line->m_iTimePowerPlay));
        row->setText(16, TimeText(line->m_iTimeShortHanded));
        row->setText(17, TimeText(line->m_iTimeEven));
        return;
    }
    // Losses are derived: 9 won of 12 taken leaves 3 lost and 75 percent. With none taken the
    // percentage is a dash.
    numbers(2, {line->m_iFaceoffsWon, line->m_iFaceoffsTaken - line->m_iFaceoffsWon});
    row->setText(4, line->m_iFaceoffsTaken > 0 ? HelperOrDefault().GetDecimalText(
                                                     line->m_iFaceoffsWon * 100.0 / line->m_iFaceoffsTaken, 1)
                                               : none);
    numbers(5, {line->m_iFights, line->m_iFightsWon});
}

void PlayerStatsBox::updateBox()
{
    const CTeam* team = ShownTeam(m_bHomeTeam);
    const CGame* game = LiveGameEngine::Current().State().game;
    const QString club = team ? team->GetFullName(-1).toUpper() : QString();
    // The columns are set before the test for a club, so the headings follow the chosen set even
    // without one.
    switch (m_iStatSet)
    {
    case SkaterSet1:
        m_pTable->setColumnCount(18);
        m_pTable->SetColumns({40, -120, 35, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 38, 38, 38, 38, 38},
                             {tr("POS"), club, tr("SF"), tr("G"), tr("A"), tr("+/-"), tr("S"), tr("SM"),
                              tr("SB"), tr("PIM"), tr("Hits"), tr("TkA"), tr("GvA"), tr("SHF"), tr("TOT"),
                              tr("PP"), tr("SH"), tr("EV")});
        break;
    case SkaterSet2:
        m_pTable->setColumnCount(7);
        m_pTable->SetColumns(
            {40, -120, 40, 40, 40, 40, 40},
            {tr("POS"), club, tr("FOW"), tr("FOL"), tr("FO%"), QStringLiteral("F"), QStringLiteral("FW")});
        break;
    default:
        m_pTable->setColumnCount(8);
        m_pTable->SetColumns({40, -80, 40, 40, 40, 40, 40, 40}, {tr("POS"), club, tr("SA"), tr("GA"),
                                                                 tr("SV"), tr("SV%"), tr("TOI"), tr("PIM")});
        break;
    }
    if (!team)
        return;
    // Rewriting cells while the table sorts would move rows under the walk:
    // the rows are rewritten unsorted and sorted once afterwards.
    m_pTable->setSortingEnabled(false);
    const int rows = m_pTable->topLevelItemCount();
    for (int i = 0; i < rows; ++i)
    {
        QTreeWidgetItem* row = m_pTable->topLevelItem(i);
        // The id is read back from the row, since sorting may have changed the row's place. A row
        // whose player is not found or now belongs to another club is left untouched.
        CPlayer* player = DATABASE::GetPlayer(row->data(kIdColumn, Qt::DisplayRole).toString().toInt());
        if (player && player->GetTeamId() == team->GetId())
            FillRow(row, player);
    }
    // Reached with rows on the first fill or after a clear. Players dressed later are not added
    // while rows remain.
    if (rows == 0 && game)
        for (CPlayer* player : game->m_lDressedPlayers)
        {
            if (!player || player->GetTeamId() != team->GetId() || !FitsSet(*player, m_iStatSet))
                continue;
            auto* row = new TableItem(m_pTable);
            FillRow(row, player);
            for (int column = 0; column < 21; ++column)
                row->setTextAlignment(column, column < 2 ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignRight | Qt::AlignVCenter);
        }
    m_pTable->setSortingEnabled(true);
}

void PlayerStatsBox::changeTeam(int val)
{
    // Without clearing, updateBox would find the old club's rows, skip them for their team id and
    // build none for the new club.
    m_pTable->clear();
    m_bHomeTeam = val == 0;
    updateBox();
}

void PlayerStatsBox::changeSet(int val)
{
    // Compares the old set with the new one, so it must run before m_iStatSet changes. Going from
    // 0 to 1 keeps the rows, as the same skaters fit both; going from 1 to 2 clears them.
    const bool toGoalies = m_iStatSet < GoalieSet && val == GoalieSet;
    const bool toSkaters = m_iStatSet == GoalieSet && val < GoalieSet;
    if (toGoalies || toSkaters)
        m_pTable->clear();
    // The clamp keeps the value within the three sets: 5 becomes 2 and -1 becomes 0.
    m_iStatSet = static_cast<uint16_t>(std::clamp(val, 0, 2));
    updateBox();
}

void PlayerStatsBox::prepareTooltip(int column)
{
    const QTreeWidgetItem* labels = m_pTable->headerItem();
    m_pTable->header()->setToolTip(
        HelperOrDefault().GetColumnTooltip(labels ? labels->text(column) : QString()));
}

void PlayerStatsBox::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Clicks count in the position column, column 0; those in other columns are ignored.
    if (column != 0 || !item)
        return;
    emit openPlayerInfoGameScreen(item->data(kIdColumn, Qt::DisplayRole).toString().toInt());
}
