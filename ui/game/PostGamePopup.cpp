/*
 * Gives the game report pages their common popup: it finds the game, draws the ground, boxes and
 * header line, and handles the tabs and closing. The constructor runs FindGame first, because the
 * header is written from the game and clubs found there. BuildTabStrip comes later, as it moves
 * the finished header aside. Each navigation slot closes the popup, and those leading to another
 * page then emit a signal, the report pages with the same GameRef.
 */
#include "ui/game/PostGamePopup.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "ui/screens/ShellState.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>

// The second box is optional: a width of zero or less leaves it out, and secondBoxX is then not
// used.
PostGamePopup::PostGamePopup(QWidget* parent, GameRef game, int firstBoxWidth, int secondBoxX,
                             int secondBoxWidth)
    : QWidget(parent), m_Game(game)
{
    FindGame();
    setObjectName(QStringLiteral("StandingsScreen"));
    // The ground begins 3 pixels down, so its height is limited to the screen's less 3: a screen
    // 600 high gives 597, and from 623 on it has its full 620.
    setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    // The ground ends with the window on the smallest screens.
    AddLabel("popupBG",
             QRect(0, 3, std::min(1017, int(g_iScreenWidth)), std::min(620, int(g_iScreenHeight) - 3)));
    AddLabel("boxBlue", QRect(25, 55, firstBoxWidth, 515));
    if (secondBoxWidth > 0)
        AddLabel("boxBlue", QRect(secondBoxX, 55, secondBoxWidth, 515));
    m_pHeader = AddLabel("header", QRect(33, 63, 600, 20), HeaderText(m_pAway, m_pHome, m_pGame));

    // Every report page can be left where it stands, back to the screen beneath.
    m_pClose = new QPushButton(QStringLiteral("X"), this);
    m_pClose->setObjectName(QLatin1String(kCloseButton));
    m_pClose->setGeometry(981, 13, 26, 26);
    m_pClose->setToolTip(tr("Close"));
    connect(m_pClose, &QPushButton::clicked, this, &PostGamePopup::openGameSlot);
    // Lets a click on the popup or the Tab key bring the keyboard focus back to it.
    setFocusPolicy(Qt::StrongFocus);
}

// Takes the focus as soon as the popup appears, so that Escape and Enter reach keyPressEvent
// without a click first.
void PostGamePopup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFocus(Qt::PopupFocusReason);
}

void PostGamePopup::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        openGameSlot();
        return;
    // Other keys go to the base class, which lets them travel on to the parent.
    default:
        QWidget::keyPressEvent(event);
    }
}

void PostGamePopup::FindGame()
{
    // The popups read league schedules only: a competition's game index
    // means nothing in a league's list.
    if (m_Game.competition >= 0)
    {
        // Returns before any lookup, so the game and club pointers keep their initial values,
        // which must be null for the header's checks to work.
        LogLine(QStringLiteral("PostGamePopup - a competition game is asked for"));
        return;
    }
    m_pLeague = DATABASE::GetLeague(m_Game.league);
    m_pGame = m_pLeague ? m_pLeague->GetGame(m_Game.game) : nullptr;
    if (!m_pGame)
    {
        LogLine(QStringLiteral("PostGamePopup - Game -> NULL "));
        return;
    }
    m_pHome = DATABASE::GetTeam(m_pGame->GetHomeTeamId());
    m_pAway = DATABASE::GetTeam(m_pGame->GetAwayTeamId());
    // A missing club is only logged and the game is kept, so code using the clubs has to test them
    // separately from m_pGame.
    if (!m_pHome || !m_pAway)
        LogLine(QStringLiteral("PostGamePopup - Team -> NULL "));
}

// Needs both clubs and the game, otherwise the header is a dash. The away side comes first in
// names and score alike: 2 away goals and 3 home goals read "2 : 3".
QString PostGamePopup::HeaderText(const CTeam* away, const CTeam* home, const CGame* game)
{
    if (!away || !home || !game)
        return QStringLiteral("-");
    return QStringLiteral("%1 - %2  %3 : %4")
        .arg(away->GetFullName(), home->GetFullName())
        .arg(game->GetAwayScore())
        .arg(game->GetHomeScore());
}

// A QWidget subclass does not paint a style sheet background by itself; drawing PE_Widget with
// this widget's option does it.
void PostGamePopup::paintEvent(QPaintEvent*)
{
    // The skin's style sheet may give the popup itself a background.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

QLabel* PostGamePopup::AddLabel(const char* name, const QRect& geometry, const QString& text,
                                Qt::Alignment alignment)
{
    auto* label = new QLabel(this);
    // Without a name the label cannot be reached by style rules that select by object name.
    if (name)
        label->setObjectName(QLatin1String(name));
    // Keeps a club name or other text with markup characters from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setText(text);
    // A zero alignment leaves QLabel's default in place.
    if (alignment)
        label->setAlignment(alignment);
    return label;
}

// The page's own tab is drawn pressed, disabled and left unconnected, so a page cannot reopen
// itself. With NoOwnTab every tab leads somewhere.
void PostGamePopup::BuildTabStrip(Tab own)
{
    struct TabRow
    {
        const char* text;
        void (PostGamePopup::*slot)();
    };
    // The rows must follow the order of the Tab values, because the row index is compared with
    // own. The texts are only marked for translation here; tr() runs when the button is made.
    const TabRow rows[TabCount] = {
        {QT_TR_NOOP("Game Report"), &PostGamePopup::openGameReportSlot},
        {QT_TR_NOOP("Player Stats"), &PostGamePopup::openReportPlayerstatsSlot},
        {QT_TR_NOOP("Game Stats"),
         own == NoOwnTab ? &PostGamePopup::openGameStatsSlot : &PostGamePopup::openReportGamestatsSlot},
        {QT_TR_NOOP("Play by Play"), &PostGamePopup::openReportPbPSlot},
    };
    for (int i = 0; i < TabCount; ++i)
    {
        auto* button = new QPushButton(tr(rows[i].text), this);
        button->setGeometry(25 + 100 * i, 65, 100, 30);
        if (i == own)
        {
            button->setObjectName(QLatin1String(kTabDown));
            button->setEnabled(false);
        }
        else
        {
            button->setObjectName(QLatin1String(kTab));
            connect(button, &QPushButton::clicked, this, rows[i].slot);
        }
        m_Tabs << button;
    }
    // Has to wait until the last button stands, since the header is placed by that button's right
    // edge.
    PlaceHeaderBesideTabs();
}

void PostGamePopup::PlaceHeaderBesideTabs()
{
    // The strip stands where the header line begins: the line moves to the
    // strip's right, and where the clubs' names do not fit there it names them
    // by their abbreviations, with the whole line as its tooltip.
    if (!m_pHeader || m_Tabs.isEmpty())
        return;
    const QRect was = m_pHeader->geometry();
    // QRect::right() is the last pixel inside, so the fourth tab, 100 wide at 325, gives 424 and
    // the header starts at 437.
    const int left = m_Tabs.last()->geometry().right() + 13;
    // The right edge stays where it was: a header 600 wide at 33 ends before 633, which leaves 633
    // - 437 = 196 pixels.
    m_pHeader->setGeometry(left, 70, was.right() + 1 - left, was.height());
    if (!m_pAway || !m_pHome || !m_pGame)
        return;
    const QString full = m_pHeader->text();
    // Applies the style sheet's font before the text is measured; otherwise the width could be
    // that of another font.
    m_pHeader->ensurePolished();
    if (m_pHeader->fontMetrics().horizontalAdvance(full) <= m_pHeader->width())
        return;
    m_pHeader->setText(QStringLiteral("%1 - %2  %3 : %4")
                           .arg(m_pAway->GetAbbreviation(), m_pHome->GetAbbreviation())
                           .arg(m_pGame->GetAwayScore())
                           .arg(m_pGame->GetHomeScore()));
    m_pHeader->setToolTip(full);
}

// Every tab closes its popup first (the popup is deleted once control is
// back in the event loop) and then asks for the next page.

void PostGamePopup::openReportPlayerstatsSlot()
{
    close();
    emit openGameReportPlayerstatsScreen(m_Game);
}

void PostGamePopup::openGameReportSlot()
{
    close();
    emit openGameReportScreen(m_Game);
}

void PostGamePopup::openReportPbPSlot()
{
    close();
    emit openGameReportPbPScreen(m_Game);
}

void PostGamePopup::openReportGamestatsSlot()
{
    close();
    emit openGameReportGamestatsScreen(m_Game);
}

// Ends in the same close and signal as openReportGamestatsSlot; BuildTabStrip connects it for a
// page with no tab of its own.
void PostGamePopup::openGameStatsSlot()
{
    openReportGamestatsSlot();
}

// Emits nothing, so closing by button or key simply uncovers the screen beneath.
void PostGamePopup::openGameSlot()
{
    close();
}

// This signal and the lineup's carry no GameRef, unlike those of the report pages.
void PostGamePopup::openGameTacticSlot()
{
    close();
    emit openGameTacticScreen();
}

void PostGamePopup::openGameLineupSlot()
{
    close();
    emit openGameLineupScreen();
}

void PostGamePopup::openGameFinalSlot()
{
    close();
    emit openGameFinalScreen(m_Game);
}
