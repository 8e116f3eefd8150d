/*
 * Builds the stats view of the live game once and refills its table whenever updateScreen() is
 * called. BuildLayout() takes the two clubs from the running game, makes the tab row, header and
 * table, and ends by calling updateScreen(). The refill reads the game from the live engine
 * afresh, sums each side's numbers and writes one row per figure, away on the left and home on the
 * right. The tabs only forward their clicks as signals, so the owner of the screen does the
 * switching.
 */
#include "ui/game/live/GameStatsScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/sim/CGameInPlay.h"
#include "core/sim/GameStatSums.h"
#include "core/team/CTeam.h"
#include "ui/game/live/GameDayTabBar.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"

#include <QLabel>
#include <QPushButton>

GameStatsScreen::GameStatsScreen(QWidget* parent) : ScreenBase(parent, kScreenType)
{
    BuildLayout();
}

GameStatsScreen::~GameStatsScreen() = default;

void GameStatsScreen::BuildLayout()
{
    // Lineup and tactics are the manager's to change only in his club's game.
    const bool locked = !GameDayTabBar::ChooseColourTeam().ownGame;
    const CGameInPlay& g = LiveGameEngine::Current().State();
    // The clubs are read here and not again: updateScreen() takes only the game from the engine
    // and uses these pointers for the column headings, so they must be set before its first call.
    m_pHomeTeam = g.homeTeam;
    m_pAwayTeam = g.awayTeam;
    setObjectName(HelperOrDefault().GetGameScreenObjectName());
    setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    m_Tabs = GameDayTabBar::Build(this,
                                  {{tr("GAME"), 78, false, false},
                                   {tr("LINEUP"), 100, false, locked},
                                   {tr("TACTICS"), 100, false, locked},
                                   {tr("STATS"), 90, true, true},
                                   {tr("BOX SCORE"), 90, false, false}},
                                  GameDayTabBar::ChooseColourTeam().team);
    // Indexes into m_Tabs follow the order of the list above: 3 is STATS, this screen's own tab. A
    // tab put in between shifts the connections below as well.
    m_Tabs[3]->setObjectName(QStringLiteral("style_active"));
    connect(m_Tabs[0], &QPushButton::clicked, this, &GameStatsScreen::openGameScreen);
    connect(m_Tabs[1], &QPushButton::clicked, this, &GameStatsScreen::openGameLineupScreen);
    connect(m_Tabs[2], &QPushButton::clicked, this, &GameStatsScreen::openGameTacticScreen);
    connect(m_Tabs[3], &QPushButton::clicked, this, &GameStatsScreen::openGameStatsScreen);
    connect(m_Tabs[4], &QPushButton::clicked, this, &GameStatsScreen::openGameReportScreen);
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    m_pHeader = new Header(Qt::Horizontal, this);
    m_pHeader->setObjectName(QStringLiteral("Header"));
    m_pTable = new Table(this);
    m_pTable->setObjectName(QStringLiteral("GameStatsList"));
    m_pTable->setHeader(m_pHeader);
    // The table starts where the band below ends, 57 + 24 = 81, and leaves 27 pixels free at the
    // bottom: with a height of 768 it is 660 high and ends at 741.
    m_pTable->setGeometry(0, 81, w, h - 108);
    m_pTable->setIconSize(QSize(70, 15));
    m_pTable->setSortingEnabled(false);
    // Eleven rows always fit: no empty scroll bar beside them.
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_pHeader, &Header::changeEnter, m_pTable, &Table::prepareTooltip);
    auto* band = new QLabel(this);
    band->setObjectName(QStringLiteral("background_top"));
    band->setGeometry(0, 57, w, 24);
    // Comes last because the refill writes into m_pTable and needs both club pointers.
    updateScreen();
}

void GameStatsScreen::updateScreen()
{
    m_pGame = LiveGameEngine::Current().State().game;
    // The table stays hidden while it is emptied and refilled, and is shown again at the very end.
    m_pTable->hide();
    m_pTable->clear();
    m_pTable->m_SortColumns = TableSortColumns::None();
    // Stands in when the engine has no game, so the sums below need no null checks. The reference
    // may point at this local, so it must not outlive the function.
    const CGame empty;
    const CGame& game = m_pGame ? *m_pGame : empty;
    // In these calls side 0 is the home club and 1 the away club. Swapping them would put each
    // club's figures under the other's name.
    const TeamGameSums home = GetTeamGameSums(game, 0);
    const TeamGameSums away = GetTeamGameSums(game, 1);
    const CSkaterGameEntry homeLines = SumTeamSkaterLines(game, 0);
    const CSkaterGameEntry awayLines = SumTeamSkaterLines(game, 1);
    // A missing club gets an empty heading instead of a null access.
    const auto title = [](const CTeam* team) { return team ? team->GetFullName(-1).toUpper() : QString(); };
    m_pTable->setColumnCount(3);
    m_pTable->SetColumns({190, -1, 190}, {title(m_pAwayTeam), tr("STAT"), title(m_pHomeTeam)});
    TableWidgets::TipWholeHeading(m_pTable, 0);
    TableWidgets::TipWholeHeading(m_pTable, 2);
    if (QTreeWidgetItem* labels = m_pTable->headerItem())
    {
        labels->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        labels->setTextAlignment(1, Qt::AlignCenter);
        labels->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Away stands before home to match columns 0 and 2. The figures come from two sources:
    // shorthanded goals, blocked shots and fights won from the summed skater lines, the others
    // from the team sums. The labels are only marked for translation here; tr() looks them up when
    // the row is made.
    const struct
    {
        const char* label;
        int away;
        int home;
    } rows[] = {
        {QT_TR_NOOP("GOALS"), away.goals, home.goals},
        {QT_TR_NOOP("POWERPLAY GOALS"), away.ppGoals, home.ppGoals},
        {QT_TR_NOOP("SHORTHANDED GOALS"), awayLines.m_iShortHandedGoals, homeLines.m_iShortHandedGoals},
        {QT_TR_NOOP("SHOTS"), away.shots, home.shots},
        {QT_TR_NOOP("SHOTS BLOCKED"), awayLines.m_iShotsBlocked, homeLines.m_iShotsBlocked},
        {QT_TR_NOOP("FACEOFFS WON"), away.faceoffsWon, home.faceoffsWon},
        {QT_TR_NOOP("GIVEAWAYS"), away.giveaways, home.giveaways},
        {QT_TR_NOOP("TAKEAWAYS"), away.takeaways, home.takeaways},
        {QT_TR_NOOP("HITS"), away.hits, home.hits},
        {QT_TR_NOOP("FIGHTS WON"), awayLines.m_iFightsWon, homeLines.m_iFightsWon},
        {QT_TR_NOOP("PENALTY MINUTES"), away.pim, home.pim},
    };
    for (const auto& row : rows)
    {
        auto* item = new TableItem(m_pTable);
        // Stored as a number, not as text, so the item keeps an integer value for display.
        item->setData(0, Qt::DisplayRole, row.away);
        item->setText(1, tr(row.label));
        item->setData(2, Qt::DisplayRole, row.home);
        for (int column = 0; column < 3; ++column)
            item->setTextAlignment(column, Qt::AlignCenter);
    }
    m_pTable->show();
}
