/*
 * Builds the in-game lineup page and keeps its dressed list in step with the running simulation.
 * ReadGame is the root of everything shown: it works out the club, the side, the league and
 * whether editing is allowed, and both the layout and each later updateScreen start from it. The
 * editable flag then governs dragging, dropping and clearing, and also whether MayLeave checks for
 * open spots before a guarded tab emits its signal. The table has to exist before updateScreen
 * runs, because the refresh uses it without a null check.
 */
#include "ui/game/lineup/GameLineupScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "ui/game/LineupScreen.h"
#include "ui/game/live/GameDayTabBar.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/widgets/BackgroundLabel.h"
#include "ui/widgets/LineupLabel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// BuildLayout comes last because it already fills the page through updateScreen. The club id taken
// from the manager is provisional: ReadGame replaces it with the club found in the game and falls
// back to the manager's own when there is none.
GameLineupScreen::GameLineupScreen(QWidget* parent) : ScreenBase(parent, kScreenType)
{
    const CPersonnel* manager = ActingManager();
    m_iTeamId = manager ? manager->GetTeamId() : -1;
    m_Sort.column = 1;
    m_Sort.ascending = true;
    BuildLayout();
}

// While this destructor runs, the virtual call still resolves to this class's SaveHistoryEntry,
// and the members it reads are still alive.
GameLineupScreen::~GameLineupScreen()
{
    SaveHistoryEntry();
}

void GameLineupScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iTeamId, int(m_iTableContent), m_iHighlightedPlayerId, m_iFilter,
                                   int(m_iSplit), m_Sort.column, m_Sort.ascending});
    // Dropped only after the entry has been pushed, as the entry carries the highlighted player.
    m_iHighlightedPlayerId = -1;
}

// Copes with a missing simulation, game or manager: the pointers stay null, the id may end as -1,
// and the page is then not editable.
void GameLineupScreen::ReadGame()
{
    const CGameInPlay* g = g_pSim ? &g_pSim->Play() : nullptr;
    m_pGame = g ? g->game : nullptr;
    const CTeam* home = g ? g->homeTeam : nullptr;
    const CTeam* away = g ? g->awayTeam : nullptr;
    const CPersonnel* manager = ActingManager();
    const int own = manager ? manager->GetTeamId() : -1;
    // The side is the manager's club in this game (or the farm club of his
    // that plays it), whichever club happens to be selected elsewhere.
    const auto plays = [own](const CTeam* club)
    { return club && (club->GetId() == own || club->IsAffiliate(own)); };
    // Home is tested first, so if both clubs are the manager's, say his farm club at home against
    // his own, the home one is shown. With own id 7, home 3 unaffiliated and away 7, the away club
    // is shown and m_bHomeSide is false. If neither is his, the home club is shown.
    const CTeam* shown = plays(home) ? home : plays(away) ? away : home;
    m_iTeamId = shown ? shown->GetId() : own;
    m_bHomeSide = shown && shown == home;
    m_pTeam = DATABASE::GetTeam(m_iTeamId);
    m_pLeague = m_pTeam ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : nullptr;
    m_pRules = m_pLeague ? DATABASE::GetRules(m_pLeague->GetRulesId()) : nullptr;
    // True for the home fallback as well, so for a club that is not the manager's the decision
    // rests with CanEdit.
    const bool inGame = m_pTeam && (m_pTeam == home || m_pTeam == away);
    m_bEditable = inGame && g_pSim && LineupScreen::CanEdit(m_pTeam, manager);
}

void GameLineupScreen::BuildLayout()
{
    setObjectName(g_pHelper ? g_pHelper->GetGameScreenObjectName() : QStringLiteral("GameScreen"));
    setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    const int W = width();
    const int H = height();
    ReadGame();

    m_Tabs = GameDayTabBar::Build(this,
                                  {{tr("GAME"), 78, false, false},
                                   {tr("LINEUP"), 100, true, true},
                                   {tr("TACTICS"), 100, false, false},
                                   {tr("STATS"), 90, false, false},
                                   {tr("BOX SCORE"), 90, false, false}},
                                  GameDayTabBar::ChooseColourTeam().team);
    // Tab 1 is this page and gets no connection. Tabs 0, 2 and 3 go through slots that ask
    // MayLeave, while tab 4 is wired straight to its signal and leaves without that check.
    connect(m_Tabs[0], &QPushButton::clicked, this, &GameLineupScreen::openGameScreenSlot);
    connect(m_Tabs[2], &QPushButton::clicked, this, &GameLineupScreen::openGameTacticSlot);
    connect(m_Tabs[3], &QPushButton::clicked, this, &GameLineupScreen::openGameStatsSlot);
    connect(m_Tabs[4], &QPushButton::clicked, this, &GameLineupScreen::openGameReportScreen);

    // The rows stack with gaps of 5. For a height of 1000, hT is 250 and hU 158, so y1 is 293, y2
    // 456, y3 619 and y4 782, and the bottom panels take the remaining 213.
    const int wD = int(W / 3.3);
    const int xL = 10 + wD;
    const int wL = int(W / 1.8);
    const int xR = xL + wL + 5;
    const int hT = H / 4;
    const int hU = int(H / 6.3);
    const int y1 = 43 + hT;
    const int y2 = y1 + hU + 5;
    const int y3 = y2 + hU + 5;
    const int y4 = y3 + hU + 5;
    const int wK = int(W / 2.6);
    // The dressed list must stay the first entry, since the table is put into m_lPanels.first().
    // Titles are only marked for translation here and translated in the loop.
    const struct
    {
        const char* title;
        QRect rect;
    } panels[] = {
        {QT_TR_NOOP("DRESSED LIST"), QRect(5, 38, wD, H - 43)},
        {QT_TR_NOOP("EVEN STRENGTH"), QRect(xL, 38, wL, hT)},
        {QT_TR_NOOP("GOALIES"), QRect(xR, 38, W - xR - 5, hT)},
        {QT_TR_NOOP("POWER PLAY 5 ON 4"), QRect(xL, y1, wL, hU)},
        {QT_TR_NOOP("EXTRA ATTACKERS"), QRect(xR, y1, W - xR - 7, hU)},
        {QT_TR_NOOP("POWER PLAY 5 ON 3"), QRect(xL, y2, wL, hU)},
        {QT_TR_NOOP("SHOOTOUT SPOTS"), QRect(xR, y2, W - xR - 5, 2 * hU + 5)},
        {QT_TR_NOOP("4 ON 4"), QRect(xL, y3, wL, hU)},
        {QT_TR_NOOP("PENALTY KILL 4 ON 5"), QRect(xL, y4, wK, H - y4 - 5)},
        {QT_TR_NOOP("PENALTY KILL 3 ON 5"), QRect(xL + wK + 5, y4, W - (xL + wK + 5) - 5, H - y4 - 5)},
    };
    for (const auto& panel : panels)
    {
        auto* label = new BackgroundLabel(this, tr(panel.title));
        label->setGeometry(panel.rect);
        m_lPanels << label;
    }

    BackgroundLabel* dressed = m_lPanels.first();
    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pDressedTable = new PlayerTable(dressed);
    m_pDressedTable->setObjectName(QStringLiteral("alternate_row_color"));
    m_pDressedTable->setHeader(header);
    m_pDressedTable->EnableCustomSort();
    m_pDressedTable->m_iStatsSplit = m_iSplit;
    m_pDressedTable->setGeometry(0, 35, dressed->width(), dressed->height() - 40);
    m_pDressedTable->setIconSize(QSize(70, 16));
    connect(header, &Header::changeEnter, m_pDressedTable, &PlayerTable::prepareTooltip);

    m_pContentCombo = new QComboBox(dressed);
    // Placed from the table's width, so the table's geometry has to be set first. The 155 is the
    // box's 150 plus a margin of 5.
    m_pContentCombo->setGeometry(m_pDressedTable->width() - 155, 5, 150, 25);
    m_pContentCombo->view()->setMinimumHeight(60);
    m_pContentCombo->addItems({tr("Info"), tr("Offense Stats"), tr("Defense Stats"), tr("Goalie Stats")});
    // Qt sends activated only for a choice by the user, so filling the box in code does not
    // trigger a refill.
    connect(m_pContentCombo, &QComboBox::activated, this, &GameLineupScreen::TableContentSlot);

    m_iHighlightedPlayerId = kNoHighlight;
    SetLineupLabel();
    updateScreen();
}

void GameLineupScreen::updateScreen()
{
    // Read again on every refresh, before the flag is handed to the table and the slots, so they
    // never keep an outdated permission.
    ReadGame();
    m_pDressedTable->setDragEnabled(m_bEditable);
    for (const QList<LineupLabel*>& unit : m_aSlots)
        for (LineupLabel* slot : unit)
        {
            slot->setAcceptDrops(m_bEditable);
            slot->m_bDragEnabled = m_bEditable;
            slot->m_bClearEnabled = m_bEditable;
        }
    ShowLineupTable();
    ShowPlayer();
}

void GameLineupScreen::TableContentSlot(int number)
{
    // Maps the box's index to a content code in steps of two: 0 gives 30, 2 gives 34, 3 gives 36.
    // An index outside 0 to 3 keeps the current content, but the table is still refilled.
    if (number >= 0 && number <= 3)
        m_iTableContent = static_cast<uint16_t>(kInfoColumns + 2 * number);
    m_Sort.column = 1;
    ShowLineupTable();
}

// The table is hidden while it is emptied and refilled. Without a game or a club the list stays
// empty, and otherwise only dressed players whose team id is the shown club's are taken.
void GameLineupScreen::ShowLineupTable()
{
    m_pDressedTable->hide();
    m_pDressedTable->clear();
    QList<CPlayer*> dressed;
    if (m_pGame && m_pTeam)
        for (CPlayer* p : m_pGame->m_lDressedPlayers)
            if (p && p->GetTeamId() == m_iTeamId)
                dressed << p;
    // "Info" has a view of its own here; the statistics sets share the pre-game lineup's.
    const int view = m_iTableContent == kInfoColumns ? 38 : m_iTableContent;
    // Set before the fill, so that the statistics rows are built with the shown club's league.
    if (m_iTableContent != kInfoColumns && m_pLeague)
        m_pDressedTable->m_iStatsLeagueId = m_pLeague->GetId();
    m_Sort.column = 1;
    m_Sort.ascending = true;
    PlayerListContent::FillSorted(m_pDressedTable, dressed,
                                  PlayerTable::LineupViewCode(view, g_usWindowWidth), kIdColumn);
    m_pDressedTable->header()->setSortIndicatorShown(true);
    m_pDressedTable->show();
}

// Leaving is refused only when the page is editable, the clock is above -1 and the shown side has
// open spots. A clock of 0 therefore still holds the manager here. The message is emitted only on
// refusal.
bool GameLineupScreen::MayLeave()
{
    const CGameInPlay* g = g_pSim ? &g_pSim->Play() : nullptr;
    if (!m_bEditable || !g || g->gameClock <= -1 || !g_pSim->HasOpenLineupSpots(m_bHomeSide))
        return true;
    emit openMessageDialog(tr("Invalid Lineup!"),
                           tr("Your lineup has open spots. Please review your lineup."), tr("Ok"), QString(),
                           QString());
    return false;
}

void GameLineupScreen::openGameScreenSlot()
{
    if (MayLeave())
        emit openGameScreen();
}

void GameLineupScreen::openGameTacticSlot()
{
    if (MayLeave())
        emit openGameTacticScreen();
}

void GameLineupScreen::openGameStatsSlot()
{
    if (MayLeave())
        emit openGameStatsScreen();
}
