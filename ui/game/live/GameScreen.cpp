/*
 * Builds the live game screen and wires its parts together. The constructor takes the pace and
 * modes from the settings, creates the timers and the tab bar, and then places the boxes named by
 * an XML layout, from the custom folder or else the built-in one. A box may be absent, so code
 * that reaches one tests its pointer first. m_uView decides which boxes are on show: 1 is the
 * rink, 2 the player statistics and 0 the text view. Actions in the boxes and tabs come back as
 * signals, which the screen handles or passes on.
 */
#include "ui/game/live/GameScreen.h"

#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "ui/game/live/BoxScoreBox.h"
#include "ui/game/live/GameDayTabBar.h"
#include "ui/game/live/GameFieldBox.h"
#include "ui/game/live/GameMenuBox.h"
#include "ui/game/live/GameTextBox.h"
#include "ui/game/live/GameTextBoxSmall.h"
#include "ui/game/live/HighlightsBox.h"
#include "ui/game/live/LinesBox.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/game/live/PlayerInfoBox.h"
#include "ui/game/live/PlayerStatsBox.h"
#include "ui/game/live/StatsBox.h"
#include "ui/screens/ShellState.h"

#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>

namespace GameScreenLocal
{
constexpr int kMainColumn = 780;
constexpr int kSideColumn = 232;
constexpr int kGap = 5;
// Where the controls go when the layout forgets them: the side column's top.
constexpr int kControlsX = 788;
// With the menu box's width of 232 the fallback place reaches to x = 1020.
constexpr int kControlsY = 88;

// Keeps a speed from the settings inside the five-entry tables below: 9 is read as 4, -1 as 0.
int SpeedIndex(int speed)
{
    return std::clamp(speed, 0, 4);
}

// A missing or unreadable attribute counts as 0. A placement without "res" therefore fits every
// window.
int ReadInt(const QXmlStreamAttributes& attributes, const char* name)
{
    bool ok = false;
    const int value = attributes.value(QLatin1String(name)).toInt(&ok);
    return ok ? value : 0;
}
} // namespace GameScreenLocal

using namespace GameScreenLocal;

// Milliseconds between two lines of text; speed 2 gives 1500.
int GameScreen::TextInterval(int speed)
{
    static const int kTable[] = {2500, 2000, 1500, 1000, 500};
    return kTable[SpeedIndex(speed)];
}

int GameScreen::ClockIntervalAtStart(int speed)
{
    static const int kTable[] = {400, 300, 250, 200, 100};
    return kTable[SpeedIndex(speed)];
}

// The clock's interval during play, shorter at each speed than the one it starts with: 30 against
// 100 milliseconds at the fastest.
int GameScreen::ClockIntervalInPlay(int speed)
{
    static const int kTable[] = {350, 250, 150, 80, 30};
    return kTable[SpeedIndex(speed)];
}

// Yields at most one placement for each core module: the first in the file whose "res" is not
// wider than the window. The file must therefore list a module's placements from wide to narrow.
// At a width of 1300, entries for 1920, 1280 and 1024 give the second; with 1024 listed first,
// that one would win. A module with no fitting entry gets no box.
QList<GameScreen::Placement> GameScreen::ReadLayout(QIODevice& device, int windowWidth)
{
    QList<Placement> placements;
    QXmlStreamReader xml(&device);
    bool inEntry = false;
    bool placed = false;
    QString name;
    // atEnd() also turns true on a parse error, so the loop ends there and the placements read up
    // to that point are kept.
    while (!xml.atEnd())
    {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
        {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (!inEntry)
            {
                // Elements around the modules, such as the root, are stepped into and not skipped,
                // or the modules inside them would be lost.
                if (xml.name() != QLatin1String("module"))
                    continue;
                if (attributes.value(QLatin1String("type")) == QLatin1String("core"))
                {
                    inEntry = true;
                    placed = false;
                    name = attributes.value(QLatin1String("name")).toString();
                }
                else
                    xml.skipCurrentElement(); // a module of another kind, with all it holds
                continue;
            }
            // Once a placement is taken, the rest of the module is passed over until its end tag
            // clears inEntry.
            if (placed || xml.name() != QLatin1String("placement"))
                continue;
            if (ReadInt(attributes, "res") <= windowWidth)
            {
                placements.append({name, ReadInt(attributes, "xaxis"), ReadInt(attributes, "yaxis")});
                placed = true;
            }
        }
        else if (token == QXmlStreamReader::EndElement && inEntry && xml.name() == QLatin1String("module"))
            inEntry = false;
    }
    if (xml.hasError())
        LogLine(
            QStringLiteral("GameScreen - layout: %1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber()));
    return placements;
}

// The built-in layout comes in only when the custom one places nothing at all. A custom file that
// names some boxes is used as it stands, without filling in the others.
QList<GameScreen::Placement> GameScreen::LoadLayout(int windowWidth)
{
    QList<Placement> placements;
    const QString folder = g_FolderList.value(DMPT_CUST);
    if (!folder.isEmpty())
    {
        QFile file(folder + QStringLiteral("/database/") + QLatin1String(kLayoutFile));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            placements = ReadLayout(file, windowWidth);
    }
    if (!placements.isEmpty())
        return placements;
    // A missing or damaged file never leaves the game without its boxes.
    LogLine(QStringLiteral("GameScreen - %1 places no box; the built-in layout is used")
                .arg(QLatin1String(kLayoutFile)));
    QFile builtIn{QString::fromLatin1(kLayoutResource)};
    if (builtIn.open(QIODevice::ReadOnly | QIODevice::Text))
        placements = ReadLayout(builtIn, windowWidth);
    return placements;
}

// Only the two boxes of the third column may be dropped for lack of room; the others are moved
// inside the screen by CreateBox. At x = 1030 such a box needs a window at least 1262 wide.
bool GameScreen::FitsWindow(const Placement& placement, int windowWidth)
{
    const bool thirdColumn =
        placement.name == QLatin1String("statsbox") || placement.name == QLatin1String("playerinfobox");
    return !thirdColumn || placement.x + kSideColumn <= windowWidth;
}

GameScreen::GameScreen(QWidget* parent) : ScreenBase(parent, kScreenType)
{
    const CSettings& settings = LiveViewStyle::Settings();
    // The view, the modes and the intervals come before the two build calls: BuildScreen creates
    // the timers from the intervals, and CreateBox reads m_uView for visibility and m_bUserAdvance
    // for the menu.
    m_uView = 1;
    m_iWatchMode = settings.m_iWatchMode;
    m_bUserAdvance = settings.m_bTurnBased;
    m_bTextPending = false;
    m_iTextInterval = TextInterval(settings.m_iPbpSpeed);
    m_iClockInterval = ClockIntervalAtStart(settings.m_iClockSpeed);
    // Keys come here and do nothing; the keyboard is not taken from the rest of the desktop.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    // The boxes come second because CreateBox clamps them to the width and height that BuildScreen
    // gives the screen.
    BuildScreen();
    CreateBoxes();
}

// The timers and boxes are children of the screen, so Qt deletes them with it.
GameScreen::~GameScreen()
{
    m_LineMarks.clear();
}

void GameScreen::keyReleaseEvent(QKeyEvent* event)
{
    // Goes straight to QWidget's handler and past ScreenBase. QWidget ignores the key, so it
    // travels on to the parent widget.
    QWidget::keyReleaseEvent(event);
}

void GameScreen::BuildScreen()
{
    setObjectName(HelperOrDefault().GetGameScreenObjectName());
    setGeometry(0, 0, g_iScreenWidth, g_iScreenHeight);
    // Creates a timer without starting it. Precise timing matters because Qt's default timers may
    // drift by about five percent, and these intervals go down to 10 milliseconds.
    const auto timer = [this](int interval)
    {
        auto* t = new QTimer(this);
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(interval);
        return t;
    };
    m_pClockTimer = timer(m_iClockInterval);
    m_pTextTimer = timer(m_iTextInterval);
    m_pGoalTimer = timer(80);
    m_pStepTimer = timer(10);
    // One step at a time: the next is started by whatever the step leads to.
    m_pStepTimer->setSingleShot(true);
    connect(m_pClockTimer, &QTimer::timeout, this, &GameScreen::updateClock);
    connect(m_pTextTimer, &QTimer::timeout, this, &GameScreen::updatePbPText);
    connect(m_pGoalTimer, &QTimer::timeout, this, &GameScreen::updateGoalText);
    connect(m_pStepTimer, &QTimer::timeout, this, &GameScreen::simStep);
    m_bRunning = false;
    m_bBreakPending = true;
    m_iStepInterval = 10;
    if (m_iWatchMode == 0)
        m_iClockInterval = 1;
    BuildTabBar();
}

void GameScreen::BuildTabBar()
{
    const GameDayTabBar::ColourChoice colours = GameDayTabBar::ChooseColourTeam();
    // Goes to LINEUP and TACTICS alone, the two tabs that depend on whether the game is the user's
    // own.
    const bool other = !colours.ownGame;
    m_Tabs = GameDayTabBar::Build(this,
                                  {{tr("GAME"), 78, true, false},
                                   {tr("LINEUP"), 100, false, other},
                                   {tr("TACTICS"), 100, false, other},
                                   {tr("STATS"), 90, false, false},
                                   {tr("BOX SCORE"), 90, false, false},
                                   {tr("CHANGE VIEW"), 110, false, false}},
                                  colours.team);
    // The tabs are reached by their position in the list above, so a tab added or moved there
    // needs these indexes changed too. GAME, at index 0, is the current screen and has no
    // connection.
    connect(m_Tabs[1], &QPushButton::clicked, this, &GameScreen::openGameLineupScreen);
    connect(m_Tabs[2], &QPushButton::clicked, this, &GameScreen::openGameTacticScreen);
    connect(m_Tabs[3], &QPushButton::clicked, this, &GameScreen::openGameStatsScreen);
    connect(m_Tabs[4], &QPushButton::clicked, this, &GameScreen::openGameReportScreen);
    connect(m_Tabs[5], &QPushButton::clicked, this, &GameScreen::changeView);
}

void GameScreen::CreateBoxes()
{
    m_iSequenceStart = -1;
    // The boxes are created in the order of the file, and that order counts: some connections in
    // CreateBox are made only if the other box already exists.
    for (const Placement& placement : LoadLayout(g_usWindowWidth))
        if (FitsWindow(placement, g_usWindowWidth))
            CreateBox(placement);
    // Without its controls a game could never be started or ended.
    if (!m_pMenuBox)
        CreateBox({QStringLiteral("gamemenubox"), kControlsX, kControlsY});
}

// Creates the named box, stores its pointer, connects it and puts it in place. Returns null for an
// unknown name, so a layout may name boxes that this program does not have.
QWidget* GameScreen::CreateBox(const Placement& placement)
{
    const QString& name = placement.name;
    QWidget* box = nullptr;
    QSize size;
    if (name == QLatin1String("boxscorebox"))
    {
        m_pBoxScoreBox = new BoxScoreBox(this);
        box = m_pBoxScoreBox;
        size = {BoxScoreBox::kWidth, BoxScoreBox::kHeight};
    }
    else if (name == QLatin1String("gamefieldbox"))
    {
        m_pFieldBox = new GameFieldBox(this);
        box = m_pFieldBox;
        size = {GameFieldBox::kWidth, GameFieldBox::kHeight};
    }
    else if (name == QLatin1String("linesbox"))
    {
        m_pLinesBox = new LinesBox(this);
        connect(m_pLinesBox, &LinesBox::openLabelLink, this, &GameScreen::openLabelLink);
        box = m_pLinesBox;
        size = {LinesBox::kWidth, LinesBox::kHeight};
    }
    else if (name == QLatin1String("gametextboxsmall"))
    {
        m_pTextBoxSmall = new GameTextBoxSmall(this);
        box = m_pTextBoxSmall;
        size = {kMainColumn + kSideColumn + kGap, GameTextBoxSmall::kHeight};
    }
    else if (name == QLatin1String("gamemenubox"))
    {
        GameMenuBox* menu = new GameMenuBox(this);
        m_pMenuBox = menu;
        box = menu;
        size = {GameMenuBox::kWidth, GameMenuBox::kHeight};
        // openHomeScreen is overloaded in both classes, so qOverload has to pick the version with
        // the bool.
        connect(menu, qOverload<bool>(&GameMenuBox::openHomeScreen), this,
                qOverload<bool>(&GameScreen::openHomeScreen));
        connect(menu, &GameMenuBox::StartGame, this, &GameScreen::startStopSim);
        // Needs highlightsbox before gamemenubox in the layout. The slot is looked up by name at
        // run time, so renaming it still compiles and the connection then fails when the box is
        // created.
        if (m_pHighlightsBox)
            connect(menu, SIGNAL(updateHighlights()), m_pHighlightsBox.data(), SLOT(updateHighlights()));
        connect(menu, &GameMenuBox::setSpeedUp, this, &GameScreen::AddPbPSpeedSlot);
        connect(menu, &GameMenuBox::setSpeedDown, this, &GameScreen::SubPbPSpeedSlot);
        connect(menu, &GameMenuBox::finishGame, this, &GameScreen::FinishGame);
        connect(menu, &GameMenuBox::openGameTacticScreen, this, &GameScreen::openGameTacticScreen);
        connect(menu, &GameMenuBox::openGameLineupScreen, this, &GameScreen::openGameLineupScreen);
        connect(menu, &GameMenuBox::openGameStatsScreen, this, &GameScreen::openGameStatsScreen);
        connect(menu, &GameMenuBox::openGameReportScreen, this, &GameScreen::openGameReportScreen);
        connect(menu, &GameMenuBox::simToEnd, this, &GameScreen::simToEnd);
        connect(menu, &GameMenuBox::simToPeriodEnd, this, &GameScreen::simToPeriodEnd);
        connect(menu, &GameMenuBox::changeView, this, &GameScreen::changeView);
        connect(menu, &GameMenuBox::updatePbpText, this, &GameScreen::updatePbPText);
        connect(menu, &GameMenuBox::SetTurnBasedMode, this, &GameScreen::SetTurnBasedMode);
        connect(menu, &GameMenuBox::SetWatchMode, this, &GameScreen::SetWatchMode);
        connect(menu, &GameMenuBox::SetPbpSpeed, this, &GameScreen::SetPbpSpeedSlot);
        connect(menu, &GameMenuBox::SetClockSpeed, this, &GameScreen::SetClockSpeedSlot);
        connect(menu, &GameMenuBox::openQuestionDialog, this, &GameScreen::openQuestionDialog);
        // Comes after the connections because the call emits SetTurnBasedMode, which brings the
        // stored mode back to this screen as well as to the check box.
        menu->SetTurnBased(m_bUserAdvance);
    }
    else if (name == QLatin1String("highlightsbox"))
    {
        auto* highlights = new HighlightsBox(this);
        m_pHighlightsBox = highlights;
        box = highlights;
        size = {HighlightsBox::kWidth, HighlightsBox::kHeight};
        // The filter reaches the rink's markers through this connection, so gamefieldbox has to
        // stand before highlightsbox in the layout.
        if (m_pFieldBox)
            connect(highlights, &HighlightsBox::showRinkFlags, m_pFieldBox, &GameFieldBox::show_flags);
        connect(highlights, &HighlightsBox::openLabelLink, this, &GameScreen::openLabelLink);
    }
    else if (name == QLatin1String("statsbox"))
    {
        m_pStatsBox = new StatsBox(this);
        box = m_pStatsBox;
        size = {StatsBox::kWidth, StatsBox::kHeight};
    }
    else if (name == QLatin1String("playerstatsbox"))
    {
        auto* players = new PlayerStatsBox(this);
        m_pPlayerStatsBox = players;
        box = players;
        size = {PlayerStatsBox::kWidth, PlayerStatsBox::kHeight};
        // A player chosen in the statistics goes to the card; ShowOnCardSlot creates the card if
        // the layout placed none.
        connect(players, &PlayerStatsBox::openPlayerInfoGameScreen, this, &GameScreen::ShowOnCardSlot);
    }
    else if (name == QLatin1String("playerinfobox"))
    {
        auto* card = new PlayerInfoBox(this);
        m_pPlayerInfoBox = card;
        box = card;
        size = {PlayerInfoBox::kWidth, PlayerInfoBox::kHeight};
        connect(card, &PlayerInfoBox::openLabelLink, this, &GameScreen::openLabelLink);
    }
    else if (name == QLatin1String("gametextbox"))
    {
        m_pTextBox = new GameTextBox(this);
        box = m_pTextBox;
        size = {GameTextBox::kWidth, GameTextBox::kHeight};
    }
    else
    {
        LogLine(QStringLiteral("GameScreen - no box \"%1\" in this version").arg(name));
        return nullptr;
    }
    // A placement off the screen is brought back inside it.
    const int x = std::clamp(placement.x, 0, std::max(0, width() - size.width()));
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
    // box larger than the screen starts at 0. On a screen 1280 wide, a box of 232 placed at 1100
    // moves to 1048.
    const int y = std::clamp(placement.y, 0, std::max(0, height() - size.height()));
    box->setGeometry(x, y, size.width(), size.height());
    // The player statistics wait for their view, the text view for view 0.
    const bool otherView = (box == m_pPlayerStatsBox && m_uView != 2) || (box == m_pTextBox && m_uView != 0);
    box->setVisible(!otherView);
    return box;
}

// Switches between the rink and the player statistics. From the text view, 0, it leads to the
// rink, and it never returns to 0.
void GameScreen::changeView()
{
    m_uView = m_uView == 1 ? 2 : 1;
    ApplyView();
}

// When no card was placed, as in a window too narrow for the third column, the first chosen player
// creates one on the spot of the highlights box. From then on the two share that place: ApplyView
// shows the card in view 2 and the highlights in the others. Later calls reuse the card.
void GameScreen::ShowOnCardSlot(int playerId)
{
    if (!m_pPlayerInfoBox && m_pHighlightsBox)
    {
        CreateBox({QStringLiteral("playerinfobox"), m_pHighlightsBox->x(), m_pHighlightsBox->y()});
        m_bCardInHighlightsPlace = !m_pPlayerInfoBox.isNull();
        ApplyView();
    }
    if (auto* card = qobject_cast<PlayerInfoBox*>(m_pPlayerInfoBox.data()))
        card->ShowPlayer(playerId);
}

// Brings every box into line with m_uView, so call it after each change of the view. Boxes that
// were not created are passed over.
void GameScreen::ApplyView()
{
    const auto show = [](QWidget* box, bool visible)
    {
        if (box)
            box->setVisible(visible);
    };
    show(m_pTextBox, m_uView == 0);
    show(m_pLinesBox, m_uView != 0);
    // Without the player statistics the rink keeps its place in the second view.
    show(m_pFieldBox, m_uView == 1 || (m_uView == 2 && !m_pPlayerStatsBox));
    show(m_pPlayerStatsBox, m_uView == 2);
    if (m_bCardInHighlightsPlace)
    {
        show(m_pPlayerInfoBox, m_uView == 2);
        show(m_pHighlightsBox, m_uView != 2);
    }
    show(m_pTextBoxSmall, m_uView != 0);
    // Content is refreshed for the view that has just come up, since the boxes may have changed
    // while they were hidden.
    if (m_uView == 0)
        CallBox(m_pTextBox, "updatePlayerLabel");
    else if (m_pLinesBox)
        m_pLinesBox->updateLines();
    // Passing true skips the time limit, or a quick switch of views could show old figures.
    if (m_uView == 2)
        RefreshPlayerStats(true);
}

// Skipped calls are not made up for later; the next tick brings the newer figures. With ticks
// every 50 milliseconds after a refresh at 0, those at 50, 100 and 150 are dropped and the one at
// 200 goes through. Pass true when no further tick can be counted on.
void GameScreen::RefreshPlayerStats(bool now)
{
    // The clock and the text timers may tick twenty times a second; the list
    // is rewritten about five times a second at most.
    constexpr int kMinInterval = 200;
    if (!m_pPlayerStatsBox || m_uView != 2)
        return;
    // The timer is not valid before its first start, so the first call always refreshes.
    if (!now && m_PlayerStatsRefresh.isValid() && m_PlayerStatsRefresh.elapsed() < kMinInterval)
        return;
    m_PlayerStatsRefresh.start();
    CallBox(m_pPlayerStatsBox, "updateBox");
}

// Calls a slot by its name, which lets the screen use a box through a plain QWidget pointer. The
// method must be a slot or invokable and take no arguments. The direct connection runs it before
// this returns; a wrong name shows up only at run time.
void GameScreen::CallBox(QWidget* box, const char* slot)
{
    if (box)
        QMetaObject::invokeMethod(box, slot, Qt::DirectConnection);
}

void GameScreen::openGameLineupSlot()
{
    emit openGameLineupScreen();
}

void GameScreen::openGameTacticSlot()
{
    emit openGameTacticScreen();
}

void GameScreen::openGameStatsSlot()
{
    // Opens the game statistics of the report, a different signal from openGameStatsScreen, which
    // the STATS tab sends.
    emit openGameReportGamestatsScreen();
}

void GameScreen::openGameScoringSlot()
{
    // The same signal as the BOX SCORE tab, so scoring and box score lead to one screen.
    emit openGameReportScreen();
}

void GameScreen::openGamePlayerStatsSlot()
{
    emit openGameReportPlayerstatsScreen();
}

void GameScreen::openGamePlayByPlaySlot()
{
    emit openGameReportPbPScreen();
}

void GameScreen::openGameFinalSlot()
{
    emit openGameFinalScreen();
}

void GameScreen::closePopup()
{
    // Sent before close(), so directly connected receivers run while the screen is still open.
    emit closeGameScreen();
    close();
}
