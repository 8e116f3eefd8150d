/*
 * Lets the manager change his side's tactics while a game runs. The base page does the drawing and
 * editing; this class supplies the tabs, finds out whether the manager's club plays in the
 * engine's current game, and gives the page a GameTacticsTarget that writes into the live state.
 * updateScreen must run again when the game changes, since the target refers to one side of that
 * state.
 */
#include "ui/game/GameTacticsScreen.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CGameInPlay.h"
#include "core/team/CTeam.h"
#include "ui/game/GameTacticsTarget.h"
#include "ui/game/live/GameDayTabBar.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/screens/ShellState.h"

#include <QPushButton>

GameTacticsScreen::GameTacticsScreen(QWidget* parent) : TacticsPage(parent, kScreenType)
{
    const CPersonnel* manager = ActingManager();
    // The club is fixed when the screen is made; -1 means there is no manager or he has no club.
    m_iTeamId = manager ? manager->GetTeamId() : -1;
    BuildLayout();
}

GameTacticsScreen::~GameTacticsScreen()
{
    // In a destructor the call resolves to this class's own version, which records nothing.
    SaveHistoryEntry();
}

void GameTacticsScreen::SaveHistoryEntry() {}

void GameTacticsScreen::BuildLayout()
{
    setObjectName(g_pHelper ? g_pHelper->GetGameScreenObjectName() : QStringLiteral("GameScreen"));
    setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);

    m_Tabs = GameDayTabBar::Build(this,
                                  {{tr("GAME"), 78, false, false},
                                   {tr("LINEUP"), 100, false, false},
                                   {tr("TACTICS"), 100, true, true},
                                   {tr("STATS"), 90, false, false},
                                   {tr("BOX SCORE"), 90, false, false}},
                                  GameDayTabBar::ChooseColourTeam().team);
    // Index 2 is left out because TACTICS is the page already open, and its tab is locked.
    connect(m_Tabs[0], &QPushButton::clicked, this, &GameTacticsScreen::openGameScreen);
    connect(m_Tabs[1], &QPushButton::clicked, this, &GameTacticsScreen::openGameLineupScreen);
    connect(m_Tabs[3], &QPushButton::clicked, this, &GameTacticsScreen::openGameStatsScreen);
    connect(m_Tabs[4], &QPushButton::clicked, this, &GameTacticsScreen::openGameReportScreen);

    // The widgets must exist before a zone is selected and before updateScreen fills them.
    BuildPage(Layout{38, 240, 85, true});
    SelectActiveZone(0);
    updateScreen();
}

void GameTacticsScreen::updateScreen()
{
    CGameInPlay& g = LiveGameEngine::Current().State();
    m_pGame = g.game;
    m_pTeam = DATABASE::GetTeam(m_iTeamId);
    // The page edits the manager's side only; a game his club does not play
    // in, or no game at all, leaves it empty and read-only.
    const bool plays = m_pGame && m_pTeam && (g.homeTeam == m_pTeam || g.awayTeam == m_pTeam);
    m_bHome = plays && m_pGame->GetHomeTeamId() == m_iTeamId;
    const CLeague* league = m_pTeam ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : nullptr;
    // The running game's rules come first, then those of the club's league. With neither,
    // regulation is taken as 60 minutes; with 20-minute periods the formula gives 3 * 20 = 60 too.
    const CRules* rules = g.rules ? g.rules : league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    m_usRegulationTotal = rules ? static_cast<uint16_t>(3 * rules->GetPeriodLength()) : 60;
    // The assignment frees the previous target. Both the target and m_bEditable must be set before
    // FillPage shows them.
    m_pTarget = plays ? std::make_unique<GameTacticsTarget>(g, m_bHome ? CGameInPlay::Home : CGameInPlay::Away)
                      : nullptr;
    m_bEditable = plays;
    FillPage();
}

QString GameTacticsScreen::PlaceNameText(const CPlayer& player) const
{
    return TacticsPage::PlaceNameText(player) +
           QStringLiteral("  (MF: %1)").arg(HelperOrDefault().GetIceTimeText(player.m_Game.m_iGameTimeBudget));
}
