/*
 * Shows the news network's reports about a league as a list of subjects, with the chosen report
 * beside it. BuildLayout() creates the widgets once, and updateScreen() then refills them from the
 * database after each change of report, filter or league. The slots mostly change m_iShown,
 * m_iFilter or m_iLeague and call updateScreen(), so these three fields decide what the page
 * shows. League and report number go to the screen history when the page is destroyed.
 */
#include "ui/screens/news/LeagueZevScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/transactions/NewsAnswers.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/news/NewsInbox.h"
#include "ui/tables/Table.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>

LeagueZevScreen::LeagueZevScreen(QWidget* parent, LeagueRef league)
    : ScreenBase(parent, kScreenType), m_iLeague(league.league)
{
    BuildLayout();
}

// The report number is restored before BuildLayout() runs, so the first updateScreen() shows that
// report again. With -1 it may choose one itself.
LeagueZevScreen::LeagueZevScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iLeague(entry.GetIntValue(0, 0)), m_iShown(entry.GetIntValue(1, -1))
{
    BuildLayout();
}

LeagueZevScreen::~LeagueZevScreen()
{
    SaveHistoryEntry();
}

void LeagueZevScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iLeague, m_iShown});
}

void LeagueZevScreen::BuildLayout()
{
    LeagueScreenFrame::SetUpScreen(this, true);
    const int w = LeagueScreenFrame::ScreenWidth();
    const int h = LeagueScreenFrame::ScreenHeight();
    NewsInbox::MakeLabel(this, "background_top", QRect(0, 0, w, 28));
    auto* tab = new QPushButton(tr("HOCKEY NEWS NETWORK"), this);
    tab->setObjectName(QStringLiteral("tab_first_selected"));
    tab->setGeometry(0, 0, 190, 28);
    tab->setEnabled(false);
    LeagueScreenFrame::BuildSubBar(this);
    m_pLeagueBox = new QComboBox(this);
    m_pLeagueBox->setObjectName(QStringLiteral("LeagueCombo"));
    m_pLeagueBox->setGeometry(w - 250, 29, 250, 23);
    m_pLeagueBox->view()->setMinimumHeight(213);
    // The activated signal comes from a user's choice and not from a change made in code, so
    // refilling the box in updateScreen() does not lead back into ChangeLeagueSlot().
    connect(m_pLeagueBox, &QComboBox::activated, this, &LeagueZevScreen::ChangeLeagueSlot);
    LeagueScreenFrame::BuildBottomBar(this);
    NewsInbox::MakeLabel(this, "zev_teaser", QRect(0, 52, 348, 230));
    NewsInbox::MakeLabel(this, "info", QRect(0, 282, 348, h - 315));
    m_pTable = LeagueScreenFrame::BuildList(this, QRect(0, 282, 348, h - 315), QStringLiteral("DBTable"),
                                            QSize(26, 14), false);
    connect(m_pTable, &Table::itemClicked, this, &LeagueZevScreen::changeNewsItem);
    NewsInbox::MakeLabel(this, "info", QRect(350, 52, w - 350, h - 85));
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("zev_text_area"));
    area->setFrameShape(QFrame::NoFrame);
    // The page keeps the size it is given instead of following the area, so updateScreen() has to
    // resize it to the length of the report for the area to scroll.
    area->setWidgetResizable(false);
    area->setGeometry(355, 52, w - 360, h - 85);
    // Created without a parent, since setWidget() below hands it to the scroll area, which then
    // owns it.
    m_pPage = new QWidget();
    m_pPage->resize(w - 360, h - 85);
    NewsInbox::MakeLabel(m_pPage, "info", QRect(0, 0, w - 360, h - 85));
    m_pHeader = NewsInbox::MakeLabel(m_pPage, "zev_header", QRect(0, 0, w - 530, 75));
    m_pHeader->setWordWrap(true);
    m_pHeader->setTextFormat(Qt::PlainText);
    // The logo sits right of the text: with w = 1024 the body is 454 wide, the header ends at 494,
    // and the logo runs from 504 to 659 on a page 664 wide.
    m_pLogo = NewsInbox::MakeLabel(m_pPage, "league_logo", QRect(w - 520, 5, 155, 150));
    m_pBody = NewsInbox::MakeLabel(m_pPage, "manager_home_label", QRect(0, 75, w - 350 - 220, 20));
    m_pBody->setWordWrap(true);
    m_pBody->setTextFormat(Qt::RichText);
    m_pBody->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pBody->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Joins one signal to another: a clicked link leaves the page as openLabelLink, and whoever
    // listens opens it.
    connect(m_pBody, &QLabel::linkActivated, this, &LeagueZevScreen::openLabelLink);
    area->setWidget(m_pPage);
    updateScreen();
}

void LeagueZevScreen::updateScreen()
{
    const CPersonnel* manager = ActingManager();
    const CLeague* league = DATABASE::GetLeague(m_iLeague);
    if (!league)
        LogLine(QStringLiteral("League News - League -> NULL "));
    if (g_pSettings && g_pSettings->m_bTeamColors)
        NewsInbox::TintBars(this, QColor(QLatin1String(kNetworkColour)));
    LeagueScreenFrame::FillLeagueCombo(m_pLeagueBox, m_iLeague);

    m_lMessages.clear();
    if (g_pDatabase)
        g_pDatabase->GetLeagueMessages(m_lMessages, m_iLeague, m_iFilter);
    // Chooses a report only while none is chosen, and only when the first message fetched is one
    // of the network's. An earlier choice survives the refresh.
    if (m_iShown == -1 && !m_lMessages.isEmpty() &&
        m_lMessages.first()->m_iCategory == CMessage::CategoryZevNews)
        m_iShown = m_lMessages.first()->m_iNumber;

    m_pTable->hide();
    m_pTable->clear();
    m_pTable->setColumnCount(1);
    m_pTable->SetColumns({0}, {tr("AVAILABLE REPORTS")});
    m_pTable->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (CMessage* message : std::as_const(m_lMessages))
    {
        if (message->m_bDeleted || message->m_iCategory != CMessage::CategoryZevNews)
            continue;
        auto* row = new TableItem(m_pTable);
        row->setText(0, message->GetSubject());
        // The message number travels with the row, and changeNewsItem() reads it back from there.
        row->setData(0, Qt::UserRole, message->m_iNumber);
    }
    m_pTable->show();
    // Counts the rows and not m_lMessages, which may also hold messages that the loop passed over.
    const bool noReport = m_pTable->topLevelItemCount() == 0;

    m_pBody->clear();
    m_pHeader->clear();
    m_pHeader->hide();
    m_pLogo->clear();
    CMessage* shown = m_iShown != -1 && g_pDatabase ? g_pDatabase->GetMessage(m_iShown) : nullptr;
    const int bodyWidth = LeagueScreenFrame::ScreenWidth() - 350 - 220;
    m_pBody->setFixedWidth(bodyWidth);
    if (shown)
    {
        m_pBody->setText(shown->GetBody());
        // The height depends on the text and the fixed width, so it is worked out after both are
        // set, and the page size below builds on it.
        m_pBody->setFixedHeight(m_pBody->heightForWidth(bodyWidth));
        NewsAnswers::MarkRead(shown->m_iNumber, manager);
        m_pHeader->setText(shown->GetSubject());
        m_pHeader->show();
        if (league && !league->GetLogo().isNull())
            m_pLogo->setPixmap(QPixmap::fromImage(league->GetLogo()));
        // The page is at least as high as its area. With a screen height of 768 that is 683; a
        // body 900 high needs 75 + 900 + 10 = 985, and the area scrolls.
        m_pPage->resize(m_pPage->width(),
                        std::max(LeagueScreenFrame::ScreenHeight() - 85, 75 + m_pBody->height() + 10));
    }
    else if (noReport && league)
    {
        // An empty page says when the network writes.
        m_pBody->setText(tr("The Hockey News Network has filed no report on the %1 yet. Its season preview "
                            "comes two days before the first game, its players' poll at the turn of the year "
                            "and its draft rankings before the draft.")
                             .arg(league->GetName().toHtmlEscaped()));
        m_pBody->setFixedHeight(m_pBody->heightForWidth(bodyWidth));
    }
}

// Without an item the choice stays as it was and the page is only drawn again.
void LeagueZevScreen::changeNewsItem(QTreeWidgetItem* item, int)
{
    if (item)
        m_iShown = item->data(0, Qt::UserRole).toInt();
    updateScreen();
}

void LeagueZevScreen::readAllMessages()
{
    NewsInbox::MarkRead(m_lMessages, ActingManager());
    updateScreen();
}

// Works on the messages fetched by the last updateScreen(), then fetches anew so the list matches
// the database.
void LeagueZevScreen::deleteAllMessages()
{
    NewsInbox::DeleteMessages(m_lMessages);
    updateScreen();
}

void LeagueZevScreen::deleteMessage()
{
    NewsAnswers::Discard(m_iShown);
    updateScreen();
}

// Entry 0 gives 2010, the value m_iFilter starts with, and entry 3 gives 2013.
void LeagueZevScreen::newsFilterSlot(int iNumber)
{
    m_iFilter = 2010 + iNumber;
    updateScreen();
}

void LeagueZevScreen::ChangeLeagueSlot(int iNumber)
{
    // The league chosen becomes the one in view of the window too.
    if (LeagueScreenFrame::ChooseLeague(m_pLeagueBox, iNumber))
    {
        // Set before the signal goes out, so a listener that asks ShownRef() already gets the new
        // league.
        m_iLeague = m_pLeagueBox->itemData(iNumber).toInt();
        emit showLeague({m_iLeague});
    }
    // The old report belongs to the league just left. With -1 updateScreen() is free to choose
    // from the new league's messages.
    m_iShown = -1;
    updateScreen();
}
