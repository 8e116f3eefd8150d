/*
 * Lays out the home page of a league: news at the top left, an information panel with four
 * sub-tabs below it, and two columns of leader boards on the right. Both constructors end in
 * BuildLayout, which derives the geometry from the screen size, creates the widgets and calls
 * updateScreen last, when they all exist. The choices of the user, such as the sub-tab and the
 * selected message, live in members that the destructor saves as a history entry and the second
 * constructor restores.
 */
#include "ui/screens/league/LeagueHomeScreen.h"

#include "core/database/GlobalState.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueHomeBoards.h"
#include "ui/tables/Table.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

LeagueHomeScreen::LeagueHomeScreen(QWidget* parent, LeagueRef league)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(static_cast<uint16_t>(league.league))
{
    BuildLayout();
}

// The values are read by position: 0 league, 1 news filter, 2 selected message, 3 sub-tab, 4 table
// content. The initialisers stand in another order than the positions, so check each index against
// SaveHistoryEntry when adding one.
LeagueHomeScreen::LeagueHomeScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(static_cast<uint16_t>(entry.GetValue(0).toInt())),
      m_iInfoTableKind(static_cast<uint16_t>(entry.GetValue(3).toInt())),
      m_iTableContent(entry.GetValue(4).toInt()), m_iSelectedMessage(entry.GetValue(2).toInt()),
      m_iNewsFilter(entry.GetValue(1).toInt())
{
    BuildLayout();
}

LeagueHomeScreen::~LeagueHomeScreen()
{
    SaveHistoryEntry();
}

// The order of this list is the format the history constructor reads; add new values at the end so
// that the old positions hold.
void LeagueHomeScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType,
                     {QVariant(int(m_iLeague)), QVariant(m_iNewsFilter), QVariant(m_iSelectedMessage),
                      QVariant(int(m_iInfoTableKind)), QVariant(m_iTableContent)});
}

void LeagueHomeScreen::BuildLayout()
{
    using namespace LeagueScreenFrame;
    const int sw = ScreenWidth();
    const int sh = ScreenHeight();
    SetUpScreen(this, true);
    BuildLeagueTabRow(this, TabLeagueHome, m_iLeague);
    BuildSubBar(this);
    BuildBottomBar(this);

    // On a 1024 x 768 screen w is 508 and h is 388 (714 * 0.55 - 4, cut to a whole number).
    const int w = static_cast<int>(sw * 0.5 - 4);
    const int h = static_cast<int>((sh - 54) * 0.55 - 4);

    // The news: the selected message's text above the list of messages.
    BuildPanel(this, QRect(2, 54, w, h), tr("LEAGUE NEWS"));
    m_pNewsArea = new QScrollArea(this);
    m_pNewsArea->setObjectName(QStringLiteral("news_text_area"));
    m_pNewsArea->setFrameShape(QFrame::NoFrame);
    m_pNewsArea->setWidgetResizable(true);
    m_pNewsArea->setGeometry(7, 74, w - 10, 180);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    m_pNewsText = new QLabel();
    m_pNewsText->setObjectName(QStringLiteral("manager_home_label"));
    m_pNewsText->setWordWrap(true);
    m_pNewsText->setTextFormat(Qt::RichText);
    // Links go to the game's own dispatcher, never to a browser.
    m_pNewsText->setOpenExternalLinks(false);
    m_pNewsText->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_pNewsText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pNewsText->setGeometry(0, 0, w - 10, 200);
    m_pNewsText->adjustSize();
    connect(m_pNewsText, &QLabel::linkActivated, this, &LeagueHomeScreen::openLabelLink);
    m_pNewsArea->setWidget(m_pNewsText);
    // The list ends level with the news panel: 257 + h - 203 is 54 + h.
    m_pNewsList = BuildList(this, QRect(2, 257, w, h - 203), QStringLiteral("DBTable"), QSize(26, 14), false);
    connect(m_pNewsList, &Table::itemClicked, this, &LeagueHomeScreen::changeNewsItem);

    // The information panel with its four sub-tabs.
    const int y1 = 54 + h + 2;
    // The 28 pixels left free at the bottom are those of the bottom bar. With a height of 768, y1
    // is 444 and h1 is 296, so the panel ends at 740.
    const int h1 = sh - y1 - 28;
    const int q = w / 4;
    auto* info = new QLabel(this);
    info->setObjectName(QStringLiteral("info"));
    info->setGeometry(2, y1, w, h1);
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("title"));
    title->setGeometry(2, y1, w, 20);
    // The texts, the slots and the values of m_iInfoTableKind share one order, so a tab has to be
    // moved in all of them.
    const char* tabTexts[4] = {QT_TR_NOOP("STANDINGS"), QT_TR_NOOP("EVENTS"), QT_TR_NOOP("TRANS."),
                               QT_TR_NOOP("INJURIES")};
    void (LeagueHomeScreen::*tabSlots[4])() = {
        &LeagueHomeScreen::openStandingsSlot, &LeagueHomeScreen::openEventsSlot,
        &LeagueHomeScreen::openTransactionsSlot, &LeagueHomeScreen::openInjuriesSlot};
    int x = 2;
    for (int tab = 0; tab < 4; ++tab)
    {
        // The last tab runs to one pixel past the panel's right edge.
        const int width = tab < 3 ? q : w - (x - 3);
        auto* button = new QPushButton(tr(tabTexts[tab]), this);
        button->setObjectName(tab == m_iInfoTableKind ? QStringLiteral("tab_first_selected")
                                                      : QStringLiteral("tab_first"));
        // The open tab is disabled, so clicking it cannot load the same table again.
        button->setEnabled(tab != m_iInfoTableKind);
        button->setGeometry(x, y1, width, 28);
        x += width;
        connect(button, &QPushButton::clicked, this, tabSlots[tab]);
        m_apSubTabs[tab] = button;
    }
    m_pContentChoice = new QComboBox(this);
    m_pContentChoice->setGeometry(2 + w - 175, y1 + 28, 175, 18);
    m_pContentChoice->view()->setMinimumHeight(95);
    // Qt sends activated only for a choice by the user, so filling the box or setting its index
    // from code does not run the slot.
    connect(m_pContentChoice, &QComboBox::activated, this, &LeagueHomeScreen::TableContentSlot);
    m_pContentChoice->hide();
    // Starts below the 28-pixel tabs, at the same height as the hidden choice box. Kept as a
    // member so the area can be used again after the layout is built.
    m_ListRect = QRect(2, y1 + 28, w, h1 - 30);
    // The team list and the player list fill the same rectangle, so when both are visible the
    // player list, made later, covers the other.
    m_pTeamList = BuildList(this, m_ListRect, QStringLiteral("DBTable"), QSize(26, 14), false);
    connect(m_pTeamList, &Table::itemClicked, this,
            qOverload<QTreeWidgetItem*, int>(&LeagueHomeScreen::OpenTeamSlot));
    m_pPlayerList = BuildList(this, m_ListRect, QStringLiteral("DBTable"), QSize(26, 14), false);
    connect(m_pPlayerList, &Table::itemClicked, this, &LeagueHomeScreen::OpenPlayerTableSlot);

    // The leaders, two columns of two panels.
    const int x2 = w + 4;
    // On a 1024-wide screen the panels are 252 and 256 wide, at 512 and 766: the last one takes
    // what the divisions leave over and ends 2 pixels before the edge.
    const int pw = sw / 4 - 4;
    const int x4 = x2 + pw + 2;
    const int pw4 = sw - x4 - 2;
    const int ph = (sh - 84) / 2 - 2;
    const int y3 = 54 + ph + 2;
    const int ph3 = sh - y3 - 28;
    // The numbers are the first board and the count of boards in kBoards; together the four calls
    // cover 0 to 13 once each.
    BuildLeaderPanel(QRect(x2, 54, pw, ph), tr("TOP SKATERS"), 0, 3, false);
    BuildLeaderPanel(QRect(x2, y3, pw, ph3), tr("TEAM SCORING LEADERS"), 3, 4, true);
    BuildLeaderPanel(QRect(x4, 54, pw4, ph), tr("TOP GOALIES"), 7, 3, false);
    BuildLeaderPanel(QRect(x4, y3, pw4, ph3), tr("TEAM DEFENDING LEADERS"), 10, 4, true);

    // A low screen has no room for the fourth block of the team panels.
    if (sh <= LeagueHomeBoards::kLowScreenHeight)
    {
        for (int board : LeagueHomeBoards::kLowScreenBoards)
        {
            const LeagueHomeBoards::Board& b = LeagueHomeBoards::kBoards[board];
            // Captions share one object name, so the "board" property tells them apart. A label
            // without the property reads as 0, which matches neither 6 nor 13.
            for (QLabel* caption : findChildren<QLabel*>(QStringLiteral("title_label_no_bg")))
                if (caption->property("board").toInt() == board)
                    caption->hide();
            if (auto* picture = findChild<QLabel*>(QLatin1String(b.picture)))
                picture->hide();
        }
    }
    updateScreen();
}

// Stacks the blocks for kBoards[board] up to kBoards[board + boards - 1]; the range must stay
// inside the table. Each block is 80 pixels high, one caption line and three ranks of 20, and y
// runs on through them. The teams flag only changes the place and height of the picture.
void LeagueHomeScreen::BuildLeaderPanel(const QRect& rect, const QString& title, int board, int boards,
                                        bool teams)
{
    LeagueScreenFrame::BuildPanel(this, rect, title);
    const int x = rect.x();
    const int p = rect.width();
    int y = rect.y() + 20;
    for (int i = board; i < board + boards; ++i)
    {
        const LeagueHomeBoards::Board& b = LeagueHomeBoards::kBoards[i];
        auto* picture = new QLabel(this);
        picture->setScaledContents(true);
        picture->setObjectName(QLatin1String(b.picture));
        picture->setGeometry(x + (teams ? 5 : 10), y + 20, 50, teams ? 50 : 55);
        // The captions are marked for translation under the context "LeagueHomeScreen", so tr of
        // this class finds them.
        auto* caption = new QLabel(tr(b.caption), this);
        caption->setObjectName(QStringLiteral("title_label_no_bg"));
        caption->setProperty("board", i);
        caption->setGeometry(x + 70, y, p - 95, 20);
        y += 20;
        for (const char* rank : LeagueHomeBoards::kRanks)
        {
            // Gives names such as "_GoalsOne" and "_GoalsOneNumber", by which the labels can be
            // found again; a changed prefix or rank word changes them all.
            const QString name = QLatin1String(b.prefix) + QLatin1String(rank);
            auto* leader = new StandartLabelClick(this);
            leader->setObjectName(name);
            leader->setGeometry(x + 70, y, p - 95, 20);
            connect(leader, &QLabel::linkActivated, this, &LeagueHomeScreen::openLabelLink);
            auto* value = new StandartLabel(this);
            value->setObjectName(name + QStringLiteral("Number"));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Begins where the leader's label ends (70 + p - 95 = p - 25) and stops 3 pixels
            // before the panel's edge.
            value->setGeometry(x + p - 25, y, 22, 20);
            y += 20;
        }
    }
}
