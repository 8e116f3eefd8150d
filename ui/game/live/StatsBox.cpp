/*
 * Shows one live game as a three-column table of team numbers. createBox builds the title and the
 * empty table, then hands over to updateBox, which reads the running game from LiveGameEngine,
 * sums both clubs' numbers and writes the rows anew. The box stores no game data between
 * refreshes; the table pointer is its one piece of state, so createBox has to run before
 * updateBox.
 */
#include "ui/game/live/StatsBox.h"

#include "core/league/CGame.h"
#include "core/sim/CGameInPlay.h"
#include "core/sim/GameStatSums.h"
#include "core/team/CTeam.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"

#include <QLabel>

namespace StatsBoxLocal
{
QString Abbreviation(const CTeam* team)
{
    if (!team)
        return QString();
    // The abbreviation the club plays under this season, else its own.
    const QString& shown =
        team->m_sSeasonAbbreviation.isEmpty() ? team->GetAbbreviation() : team->m_sSeasonAbbreviation;
    return shown.toUpper();
}
} // namespace StatsBoxLocal

using namespace StatsBoxLocal;

StatsBox::StatsBox(QWidget* parent) : Module(parent)
{
    createBox();
}

void StatsBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    auto* title = new QLabel(tr("GAME STATS"), this);
    title->setObjectName(QStringLiteral("GameHeader"));
    title->setGeometry(0, 0, kWidth, 23);
    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pStatsTable = new Table(this);
    m_pStatsTable->setObjectName(QStringLiteral("GameStats"));
    m_pStatsTable->setHeader(header);
    m_pStatsTable->setGeometry(5, 35, kWidth - 10, kHeight - 23);
    // Sorting is off so that the rows keep the order of the array in updateBox.
    m_pStatsTable->setSortingEnabled(false);
    m_pStatsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateBox();
}

void StatsBox::updateBox()
{
    // The table is hidden while its rows are replaced and shown again at the end.
    m_pStatsTable->hide();
    m_pStatsTable->clear();
    m_pStatsTable->m_SortColumns = TableSortColumns::None();
    const CGameInPlay& g = LiveGameEngine::Current().State();
    // Without a game the sums run over this empty one, so that case needs no branch of its own
    // further down. It must live as long as the reference bound to it below.
    const CGame empty;
    const CGame& game = g.game ? *g.game : empty;
    // Side 0 of the sums is the home club.
    const TeamGameSums home = GetTeamGameSums(game, 0);
    const TeamGameSums away = GetTeamGameSums(game, 1);
    // Short-handed goals, blocked shots and missed shots come from the summed skater lines, the
    // other rows from the team sums.
    const CSkaterGameEntry homeLines = SumTeamSkaterLines(game, 0);
    const CSkaterGameEntry awayLines = SumTeamSkaterLines(game, 1);
    m_pStatsTable->setColumnCount(3);
    m_pStatsTable->SetColumns({50, -50, 50},
                              {Abbreviation(g.awayTeam), tr("STAT"), Abbreviation(g.homeTeam)});
    const struct
    {
        // Kept untranslated here; tr is applied when the row is written.
        const char* label;
        int away;
        int home;
    } rows[] = {
        {QT_TR_NOOP("Goals"), away.goals, home.goals},
        {QT_TR_NOOP("Powerplays"), away.ppChances, home.ppChances},
        {QT_TR_NOOP("PP Goals"), away.ppGoals, home.ppGoals},
        {QT_TR_NOOP("SH Goals"), awayLines.m_iShortHandedGoals, homeLines.m_iShortHandedGoals},
        {QT_TR_NOOP("Shots"), away.shots, home.shots},
        {QT_TR_NOOP("Shots Blocked"), awayLines.m_iShotsBlocked, homeLines.m_iShotsBlocked},
        {QT_TR_NOOP("Shots Missed"), awayLines.m_iMissedShots, homeLines.m_iMissedShots},
        {QT_TR_NOOP("Faceoffs Won"), away.faceoffsWon, home.faceoffsWon},
        {QT_TR_NOOP("Giveaways"), away.giveaways, home.giveaways},
        {QT_TR_NOOP("Takeaways"), away.takeaways, home.takeaways},
        {QT_TR_NOOP("Hits"), away.hits, home.hits},
        {QT_TR_NOOP("Penalty Minutes"), away.pim, home.pim},
    };
    for (const auto& row : rows)
    {
        auto* item = new TableItem(m_pStatsTable);
        item->setData(0, Qt::DisplayRole, row.away);
        item->setText(1, tr(row.label));
        item->setData(2, Qt::DisplayRole, row.home);
        for (int column = 0; column < 3; ++column)
            item->setTextAlignment(column, Qt::AlignCenter);
    }
    m_pStatsTable->show();
}
