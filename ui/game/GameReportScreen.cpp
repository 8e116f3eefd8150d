/*
 * Shows the box score of the live engine's current game inside the game-day tabs. BuildLayout
 * makes the tabs once and forwards their clicks as signals; updateScreen reads the engine's state,
 * works out league and game number, and replaces the whole scroll area with a freshly built page.
 */
#include "ui/game/GameReportScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/sim/CGameInPlay.h"
#include "core/tournament/CTournament.h"
#include "ui/game/ScrollBoxGameLabel.h"
#include "ui/game/live/GameDayTabBar.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/screens/ShellState.h"

#include <QPushButton>
#include <QScrollArea>

GameReportScreen::GameReportScreen(QWidget* parent, ClubRef club)
    : ScreenBase(parent, kScreenType), m_iSelectedTeam(club.club)
{
    BuildLayout();
}

GameReportScreen::~GameReportScreen() = default;

void GameReportScreen::BuildLayout()
{
    // Lineup and tactics are the manager's to change only in his club's game.
    m_bTabLock = !GameDayTabBar::ChooseColourTeam().ownGame;
    setObjectName(HelperOrDefault().GetGameScreenObjectName());
    setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    // Each entry holds caption, width, whether the tab is the current one, and whether it is
    // locked. The order fixes the indexes used by the connections below.
    m_Tabs = GameDayTabBar::Build(this,
                                  {{tr("GAME"), 78, false, false},
                                   {tr("LINEUP"), 100, false, m_bTabLock},
                                   {tr("TACTICS"), 100, false, m_bTabLock},
                                   {tr("STATS"), 90, false, false},
                                   {tr("BOX SCORE"), 90, true, true}},
                                  DATABASE::GetTeam(m_iSelectedTeam));
    m_Tabs[4]->setObjectName(QStringLiteral("style_active"));
    connect(m_Tabs[0], &QPushButton::clicked, this, &GameReportScreen::openGameScreen);
    connect(m_Tabs[1], &QPushButton::clicked, this, &GameReportScreen::openGameLineupScreen);
    connect(m_Tabs[2], &QPushButton::clicked, this, &GameReportScreen::openGameTacticScreen);
    connect(m_Tabs[3], &QPushButton::clicked, this, &GameReportScreen::openGameStatsScreen);
    connect(m_Tabs[4], &QPushButton::clicked, this, &GameReportScreen::openGameReportScreen);
    // Must be set before updateScreen, which takes the scroll area's height from it.
    m_iBodyHeight = g_iScreenHeight - 30;
    updateScreen();
}

void GameReportScreen::updateScreen()
{
    const CGame* game = LiveGameEngine::Current().State().game;
    // Both ids fall back to -1, so a refresh without a game does not keep those of an earlier one.
    m_iLeagueId = -1;
    m_iGameId = -1;
    if (game)
    {
        m_iLeagueId = game->m_iLeagueId;
        // A competition's game plays under the rules of the competition's league.
        if (m_iLeagueId == -1)
            if (const CTournament* competition = DATABASE::GetTournament(game->m_iCompetitionId))
                m_iLeagueId = competition->GetLeagueId();
        m_iGameId = game->m_iGameNumber;
    }
    // On the first call the pointer is null and the delete does nothing. Later it also destroys
    // the old page, which setWidget had handed to the scroll area, so m_pPage must be reassigned
    // right after.
    delete m_pScrollArea; // the page goes with it
    auto* page = new ScrollBoxGameLabel(this);
    // League and game are set before SetBoxscore is called, and PageHeight is asked for only after
    // it.
    page->m_iLeagueId = m_iLeagueId;
    page->m_iGameIndex = m_iGameId;
    page->SetBoxscore();
    m_pPage = page;

    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setGeometry(0, 53, g_iScreenWidth, m_iBodyHeight - 57);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setWidget(page);
    page->resize(g_iScreenWidth - 13, page->PageHeight());
    // A widget placed in a scroll area that is already visible has to be shown explicitly.
    page->show();
    m_pScrollArea->show();
}
