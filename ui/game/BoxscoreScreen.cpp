/*
 * Shows one game's box score in a scroll area set inside the screen's frame. Both constructors
 * keep the league, competition and game index and build the frame, which ends by building the
 * page. Each later update throws that page away and builds another from the same three numbers.
 * The destructor stores them with the scroll position as a history entry, from which the second
 * constructor brings the screen back.
 */
#include "ui/game/BoxscoreScreen.h"

#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "ui/game/ScrollBoxLabel.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

BoxscoreScreen::BoxscoreScreen(QWidget* parent, GameRef game)
    : ScreenBase(parent, kScreenType), m_iLeagueId(game.league), m_iCompetitionId(game.competition),
      m_iGameIndex(game.game)
{
    BuildLayout();
}

// Reads the values in the order SaveHistoryEntry writes them, so the two must change together. A
// missing index becomes -1, and a negative scroll position becomes 0.
BoxscoreScreen::BoxscoreScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iLeagueId(entry.GetIntValue(0, -1)),
      m_iCompetitionId(entry.GetIntValue(1, -1)), m_iGameIndex(entry.GetIntValue(2, -1)),
      m_iScrollPosition(std::max(0, entry.GetIntValue(3, 0)))
{
    BuildLayout();
}

BoxscoreScreen::~BoxscoreScreen()
{
    // Read while the scroll area still exists; as a child widget it is deleted only after this
    // body has run.
    if (m_pScrollArea)
        m_iScrollPosition = m_pScrollArea->verticalScrollBar()->value();
    SaveHistoryEntry();
}

void BoxscoreScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iLeagueId, m_iCompetitionId, m_iGameIndex, m_iScrollPosition});
}

void BoxscoreScreen::BuildLayout()
{
    setObjectName(ScreenObjectName());
    setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    const int W = g_iScreenWidth;
    const int H = g_iScreenHeight;
    const struct
    {
        const char* name;
        QRect geometry;
    } frame[] = {{"background_top", QRect(0, 0, W, 28)},
                 {"background_sub", QRect(0, 28, W, 25)},
                 {"background_sub_shadow", QRect(0, 28, W, 25)},
                 {"bottom_bar_bg", QRect(0, H - 26, W, 26)}};
    for (const auto& part : frame)
    {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(part.name));
        label->setGeometry(part.geometry);
    }
    m_iBodyHeight = H - 30;
    updateBoxscoreScreen();
}

void BoxscoreScreen::updateScreen()
{
    updateBoxscoreScreen();
}

void BoxscoreScreen::updateBoxscoreScreen()
{
    const int W = g_iScreenWidth;
    m_iBodyHeight = g_iScreenHeight - 30;
    delete m_pScrollArea; // the page goes with it
    m_pScrollArea = nullptr;
    m_pPage = nullptr;

    auto* page = new ScrollBoxLabel(this);
    connect(page, &BoxscorePage::openPlayerInfoScreen, this, &BoxscoreScreen::openPlayerInfoScreen);
    connect(page, &BoxscorePage::openLabelLink, this, &BoxscoreScreen::openLabelLink);
    // The page must know its game before SetBoxscore runs, and its height is asked for only
    // afterwards.
    page->m_iLeagueId = m_iLeagueId;
    page->m_iGameIndex = m_iGameIndex;
    page->m_iCompetitionId = m_iCompetitionId;
    page->SetBoxscore();
    m_pPage = page;

    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setGeometry(0, 53, W, m_iBodyHeight - 57);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setWidget(page);
    page->resize(W - 13, page->PageHeight());
    page->show();
    m_pScrollArea->show();
    ScrollToKeptPosition();
}

void BoxscoreScreen::showEvent(QShowEvent* event)
{
    ScreenBase::showEvent(event);
    // A restored screen is scrolled once its page has its size.
    ScrollToKeptPosition();
}

// Does nothing until the screen is visible, so the call made during construction has no effect and
// showEvent makes the one that counts.
void BoxscoreScreen::ScrollToKeptPosition()
{
    if (m_pScrollArea && isVisible())
        m_pScrollArea->ensureVisible(0, m_iScrollPosition, 50, 50);
}
