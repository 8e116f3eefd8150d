/*
 * Builds and refreshes the filter, message list and reading pane of a news screen, which supplies
 * the messages and the slots. Build() must run first, since Show() uses the widgets it creates.
 * The screen then fills Messages() and calls Show(), which settles the selection, rebuilds the
 * first rows and fills the pane; scrolling adds later rows through FetchMore(). User actions
 * change the selection, saved row, filter or messages and end in Refresh(), which runs the
 * screen's updateScreen(). The rows hold plain pointers, so the messages must outlive any fetch
 * still to come.
 */
#include "ui/screens/news/NewsInbox.h"

#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/transactions/NewsAnswers.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ElidedName.h"
#include "ui/widgets/ReadableColour.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace NewsInboxLocal
{

// Gives this file tr() in the "NewsInbox" context, the same one the QT_TRANSLATE_NOOP texts are
// marked with; a different context would leave them untranslated.
struct NewsInboxText
{
    Q_DECLARE_TR_FUNCTIONS(NewsInbox)
};

// The order must match kFilterCodes, because the combo's index is the only tie between a text and
// its code: entry 6 is "Awards" and code 2018.
const char* const kFilterTexts[8] = {
    QT_TRANSLATE_NOOP("NewsInbox", "All Messages"),  QT_TRANSLATE_NOOP("NewsInbox", "Unread Messages"),
    QT_TRANSLATE_NOOP("NewsInbox", "Transactions"),  QT_TRANSLATE_NOOP("NewsInbox", "General Messages"),
    QT_TRANSLATE_NOOP("NewsInbox", "Contract News"), QT_TRANSLATE_NOOP("NewsInbox", "Hockey News Network"),
    QT_TRANSLATE_NOOP("NewsInbox", "Awards"),        QT_TRANSLATE_NOOP("NewsInbox", "Injury News"),
};

// The player panel's caption and value labels, left to right.
const char* const kPanelNames[14] = {"_infoOne", "_infoTwo",   "_infoThree", "_infoFour", "_infoFive",
                                     "_infoSix", "_infoSeven", "_team",      "_games",    "_goals",
                                     "_assists", "_points",    "_plusminus", "_faceoffs"};

// Null without a manager, without a database or when he has no link to the message; callers take
// null as "no read state to show or change".
CMessageLink* LinkOf(const CMessage& message, const CPersonnel* manager)
{
    return manager && g_pDatabase ? g_pDatabase->FindMessageLink(message.m_iNumber, manager->m_iId) : nullptr;
}

QColor Rgb(const int (&rgb)[3])
{
    return QColor(rgb[0], rgb[1], rgb[2]);
}
} // namespace NewsInboxLocal

QLabel* NewsInbox::MakeLabel(QWidget* parent, const char* name, const QRect& rect, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    return label;
}

// Entry 7 gives 2020; an index outside 0 to 7, such as -1, falls back to all messages.
int NewsInbox::FilterCodeOfEntry(int entry)
{
    return entry >= 0 && entry < 8 ? kFilterCodes[entry] : kAllMessages;
}

int NewsInbox::EntryOfFilterCode(int code)
{
    for (int i = 0; i < 8; ++i)
        if (kFilterCodes[i] == code)
            return i;
    return code - kAllMessages;
}

NewsInbox::NewsInbox(QWidget* screen, Kind kind) : m_pScreen(screen), m_eKind(kind) {}

// Finds a label by the object name given in Build(). Callers use the result unchecked, so a name
// changed there must be changed here too.
QLabel* NewsInbox::Value(const char* name) const
{
    return m_pScreen->findChild<QLabel*>(QLatin1String(name));
}

void NewsInbox::Build(int listTop, int listBottom)
{
    using namespace NewsInboxLocal;
    QWidget* s = m_pScreen;
    const int w = LeagueScreenFrame::ScreenWidth();
    const int h = LeagueScreenFrame::ScreenHeight();
    const int listWidth = w / 2;
    // QRect::right() is x + width - 1, so with a screen 1000 wide the list covers 2 to 501 and the
    // message pane, three further on, starts at 504.
    m_ListPane = QRect(2, listTop, listWidth, listBottom - listTop);

    // The bottom bar's buttons, right to left.
    const int buttonTop = h - 25;
    m_pRespond = new QPushButton(NewsInboxText::tr("Respond to Message"), s);
    m_pRespond->setObjectName(QStringLiteral("action_menu"));
    m_pRespond->setGeometry(w - 163, buttonTop, 160, 24);
    const char* const actions[3][2] = {{QT_TRANSLATE_NOOP("NewsInbox", "READ ALL MESSAGES"), SLOT(readAllMessages())},
                                       {QT_TRANSLATE_NOOP("NewsInbox", "DELETE ALL MESSAGES"), SLOT(deleteAllMessages())},
                                       {QT_TRANSLATE_NOOP("NewsInbox", "DELETE MESSAGE"), SLOT(deleteMessage())}};
    // Each button is 150 wide in steps of 155, which leaves 5 pixels between them: the first
    // starts at w - 318 and ends just short of the respond button at w - 163.
    for (int i = 0; i < 3; ++i)
    {
        auto* button = new QPushButton(NewsInboxText::tr(actions[i][0]), s);
        button->setObjectName(QStringLiteral("action"));
        button->setGeometry(w - 163 - 155 * (i + 1), buttonTop, 150, 24);
        // The string-based connect is checked at run time only, so a screen without one of these
        // slots still compiles but its button does nothing.
        QObject::connect(button, SIGNAL(clicked()), s, actions[i][1]);
    }

    // The list pane: the filter row, the list and the count.
    MakeLabel(s, "info", m_ListPane);
    m_pFilterBox = new QComboBox(s);
    m_pFilterBox->setObjectName(QStringLiteral("NewsTableContentBox"));
    m_pFilterBox->setGeometry(m_ListPane.right() - 203, listTop + 2, 200, 18);
    for (const char* text : kFilterTexts)
        m_pFilterBox->addItem(NewsInboxText::tr(text));
    m_pFilterBox->view()->setMinimumHeight(187);
    QObject::connect(m_pFilterBox, SIGNAL(activated(int)), s, SLOT(newsFilterSlot(int)));
    // The list gives up 22 pixels to the filter row above and 20 to the count below: a pane 500
    // high leaves 458 for rows.
    const QRect listRect(m_ListPane.x(), listTop + 22, listWidth, m_ListPane.height() - 22 - 20);
    m_pTable = LeagueScreenFrame::BuildList(s, listRect, QStringLiteral("DBTable"), QSize(26, 14), false);
    QObject::connect(m_pTable, SIGNAL(itemClicked(QTreeWidgetItem*, int)), s,
                     SLOT(changeNewsItem(QTreeWidgetItem*, int)));
    // More rows when the list is scrolled to its end, or when the rows it has
    // do not fill it yet.
    QScrollBar* bar = m_pTable->verticalScrollBar();
    // Adding rows changes the range, which calls this again, so short lists keep filling until
    // they can scroll or no rows are left. With a maximum of 100, fetching starts at 98.
    const auto fetchAtEnd = [this, bar]
    {
        if (bar->value() >= bar->maximum() - 2)
            FetchMore();
    };
    QObject::connect(bar, &QScrollBar::valueChanged, s, fetchAtEnd);
    QObject::connect(bar, &QScrollBar::rangeChanged, s, fetchAtEnd);
    const QRect footer(m_ListPane.x(), listBottom - 20, listWidth, 20);
    MakeLabel(s, "footer_label_bg", footer);
    MakeLabel(s, "footer_label", footer.adjusted(5, 0, 0, 0));

    // The message pane.
    const int px = m_ListPane.right() + 3;
    const int pw = w - 2 - px;
    const int top = 54;
    const int bottom = h - 28;
    MakeLabel(s, "white_bg", QRect(px, top, pw, bottom - top));
    MakeLabel(s, "title", QRect(px, top, pw, 20));
    MakeLabel(s, "title_label", QRect(px + 5, top, 85, 20), NewsInboxText::tr("MESSAGE ID:"));
    m_pNumber = MakeLabel(s, "title_label", QRect(px + 90, top, 75, 20));
    const int rows = top + 22;
    MakeLabel(s, "message_header_bg_label", QRect(px, rows, 130, 80));
    MakeLabel(s, "message_header_bg_label", QRect(px + 130, rows, pw - 130, 80));
    const char* const captions[4][2] = {
        {QT_TRANSLATE_NOOP("NewsInbox", "Status"), "status_label"},
        {QT_TRANSLATE_NOOP("NewsInbox", "Message Type"), "message_type_label"},
        {QT_TRANSLATE_NOOP("NewsInbox", "SUBJECT"), "subject_label"},
        {QT_TRANSLATE_NOOP("NewsInbox", "Date"), "date_label"}};
    for (int i = 0; i < 4; ++i)
    {
        MakeLabel(s, "title_label_no_bg", QRect(px + 5, rows + 20 * i, 125, 20),
                  NewsInboxText::tr(captions[i][0]));
        QLabel* value = MakeLabel(s, captions[i][1], QRect(px + 135, rows + 20 * i, pw - 140, 20));
        // A subject is shown as written, never as markup.
        value->setTextFormat(Qt::PlainText);
    }
    auto* area = new QScrollArea(s);
    area->setObjectName(QStringLiteral("news_text_area"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    const int areaTop = rows + 84;
    area->setGeometry(px + 5, areaTop, pw - 10, bottom - 5 - areaTop);
    m_pBody = new QLabel(area);
    m_pBody->setObjectName(QStringLiteral("manager_home_label"));
    // Wrapping needs a fixed width; ShowSelected() then calls adjustSize() so the height follows
    // the text and the area can scroll it.
    m_pBody->setFixedWidth(pw - 10 - 20);
    m_pBody->setWordWrap(true);
    m_pBody->setTextFormat(Qt::RichText);
    m_pBody->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pBody->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    area->setWidget(m_pBody);
    // A link click is passed on as the screen's own signal openLabelLink, so the inbox itself
    // opens nothing.
    QObject::connect(m_pBody, SIGNAL(linkActivated(QString)), s, SIGNAL(openLabelLink(QString)));

    // The player panel over the lower part of the pane; nothing shows it yet.
    auto* picture = MakeLabel(s, "player_pic", QRect(px + 5, bottom - 150, 90, 140));
    m_lPlayerPanel.append(picture);
    for (int i = 0; i < 14; ++i)
    {
        const QString name = QString::fromLatin1(kPanelNames[i]);
        // The first seven values carry the bare name, the rest a suffix: "_infoOne" but
        // "_teamValue". Entry 7 also starts the second column, at px + 300 and back on the top
        // row.
        const bool valueSuffix = i >= 7;
        const int x = px + 100 + (i / 7) * 200;
        const int y = bottom - 150 + (i % 7) * 20;
        auto* caption = new StandartLabelHead(s);
        caption->setObjectName(name + QStringLiteral("Header"));
        caption->setGeometry(x, y, 90, 20);
        auto* value = new StandartLabel(s);
        value->setObjectName(valueSuffix ? name + QStringLiteral("Value") : name);
        value->setGeometry(x + 90, y, 100, 20);
        m_lPlayerPanel << caption << value;
    }
}

bool NewsInbox::IsRowShown(const CMessage& message) const
{
    if (message.m_bDeleted && m_eKind == ManagerInbox)
        return false;
    // Only the club inbox lists the CategoryZevNews messages; Show() repeats this test when it
    // selects a message by itself.
    return m_eKind == TeamInbox || message.m_iCategory != CMessage::CategoryZevNews;
}

void NewsInbox::Show(const CPersonnel* manager)
{
    using namespace NewsInboxLocal;
    // Kept because rows fetched later by scrolling still need his links for their colours; he must
    // stay valid until the next Show().
    m_pManager = manager;
    // Setting the index from code does not emit activated(), so this cannot start another refresh
    // through newsFilterSlot().
    m_pFilterBox->setCurrentIndex(EntryOfFilterCode(m_iFilter));
    // Only an inbox with no selection yet takes the first message; a selection made earlier
    // survives the refresh.
    if (!m_lMessages.isEmpty() && m_iSelected == -1 && m_lMessages.first() &&
        (m_eKind == TeamInbox || m_lMessages.first()->m_iCategory != CMessage::CategoryZevNews))
        m_iSelected = m_lMessages.first()->m_iNumber;

    // The table stays hidden while it is emptied and refilled, so the half-built list is not
    // painted.
    m_pTable->hide();
    m_pTable->clear();
    m_pTable->setColumnCount(3);
    if (m_eKind == LeagueInbox)
        m_pTable->SetColumns({20, 0, 90},
                             {QString(), NewsInboxText::tr("Subject"), NewsInboxText::tr("Date")});
    else
        m_pTable->SetColumns({20, 0, 90},
                             {QString(), NewsInboxText::tr("SUBJECT"), NewsInboxText::tr("DATE")});
    for (int column = 0; column < 3; ++column)
        m_pTable->headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    m_lRows.clear();
    // Must go back to 0 together with the cleared table, or FetchMore() would skip the first rows
    // of the new list.
    m_iFetched = 0;
    for (CMessage* message : std::as_const(m_lMessages))
        if (message && IsRowShown(*message))
            m_lRows.append(message);
    FetchMore();
    m_pTable->show();

    // The league pane is emptied first, so it shows blanks and "-1" when nothing is selected or
    // the selected message is no longer found.
    if (m_eKind == LeagueInbox)
        BlankPane();
    if (m_iSelected != -1)
        ShowSelected(manager);
    // Counts all rows the list will have, not just those fetched so far.
    Value("footer_label")
        ->setText(
            QCoreApplication::translate("NewsInbox", "%n message(s) found", nullptr, int(m_lRows.size())));
    HidePlayerPanel();
    ScrollToRow();
}

void NewsInbox::ScrollToRow()
{
    // Fetches until the saved row exists: with batches of 40, row 45 needs two. The loop also ends
    // when no rows are left, and the check below then skips a row beyond the end.
    while (m_iRow >= m_iFetched && FetchMore())
    {
    }
    if (m_iRow >= 0 && m_iRow < m_pTable->topLevelItemCount())
        m_pTable->scrollToItem(m_pTable->topLevelItem(m_iRow));
}

void NewsInbox::TintBars(QWidget* screen, const QColor& colour)
{
    for (const char* name : {"background_sub", "bottom_bar_bg"})
        if (auto* bar = screen->findChild<QLabel*>(QLatin1String(name)))
        {
            // An effect can serve one widget only, so each bar gets its own; setGraphicsEffect()
            // takes ownership and deletes the bar's previous one.
            auto* tint = new QGraphicsColorizeEffect(bar);
            tint->setColor(colour);
            bar->setGraphicsEffect(tint);
        }
}

void NewsInbox::HidePlayerPanel()
{
    // Covers the picture and the 14 caption and value pairs, all gathered by Build().
    for (QWidget* widget : std::as_const(m_lPlayerPanel))
        widget->hide();
}

int NewsInbox::RowBatch() const
{
    // A table 600 high gives 600 / 12 + 1 = 51 rows; one 300 high gives 26, so the minimum of 40
    // applies.
    return std::max(kRowBatch, m_pTable->height() / kMinRowHeight + 1);
}

bool NewsInbox::FetchMore()
{
    using namespace NewsInboxLocal;
    if (!CanFetchMore())
        return false;
    // The last batch is cut to what is left: with 90 rows and batches of 40, the third adds 10.
    const int end = std::min<int>(m_lRows.size(), m_iFetched + RowBatch());
    for (; m_iFetched < end; ++m_iFetched)
        AddRow(m_lRows.at(m_iFetched));
    return true;
}

void NewsInbox::AddRow(CMessage* message)
{
    using namespace NewsInboxLocal;
    auto* row = new TableItem(m_pTable);
    row->setText(1, message->GetSubject());
    const QDate today = CPerson::Today();
    row->setText(2, message->m_Date == today ? NewsInboxText::tr("Today")
                                             : HelperOrDefault().GetDateTextNumeric(message->m_Date));
    // ChooseItem() reads the number back from this role to learn which message was clicked.
    row->setData(0, Qt::UserRole, message->m_iNumber);
    // Stays invalid when the message is not selected and the manager has no link to it; the row
    // then keeps the table's own text colour.
    QColor colour;
    if (message->m_iNumber == m_iSelected)
        colour = Rgb(kSelectedRgb);
    else if (const CMessageLink* link = LinkOf(*message, m_pManager))
        colour = link->m_bRead ? ReadableColour::OnRows(Rgb(kReadRgb), row->treeWidget()) : QColor(0, 0, 0);
    if (colour.isValid())
    {
        row->setForeground(1, colour);
        row->setForeground(2, colour);
    }
}

void NewsInbox::BlankPane()
{
    m_pBody->clear();
    for (const char* name : {"status_label", "message_type_label", "subject_label", "date_label"})
    {
        Value(name)->clear();
        Value(name)->setToolTip(QString());
    }
    m_pNumber->setText(QStringLiteral("-1"));
}

void NewsInbox::ShowSelected(const CPersonnel* manager)
{
    using namespace NewsInboxLocal;
    CMessage* message = g_pDatabase ? g_pDatabase->GetMessage(m_iSelected) : nullptr;
    if (!message)
        return;
    m_pBody->setText(message->GetBody());
    m_pBody->adjustSize();
    m_pNumber->setText(QString::number(message->m_iNumber));
    if (LinkOf(*message, manager))
    {
        // Showing a message is what marks it read, so a refresh with a linked message selected
        // does so too.
        NewsAnswers::MarkRead(message->m_iNumber, manager);
        Value("status_label")->setText(NewsInboxText::tr("Read"));
    }
    Value("message_type_label")->setText(GetNewsCategoryText(message->m_iCategory));
    // A subject too long for its row ends with an ellipsis, whole in the tip.
    ElidedName::Show(*Value("subject_label"), message->GetSubject());
    // Without the global helper the date is still shown, in ISO form.
    Value("date_label")
        ->setText(g_pHelper ? g_pHelper->GetDateTextLong(message->m_Date)
                            : message->m_Date.toString(Qt::ISODate));
}

void NewsInbox::Refresh()
{
    // The direct connection runs the refresh before this returns, so callers must have stored
    // their changes already.
    QMetaObject::invokeMethod(m_pScreen, "updateScreen", Qt::DirectConnection);
}

void NewsInbox::ChooseItem(QTreeWidgetItem* item)
{
    // Row and number are saved before Refresh(), because Show() clears the table and with it
    // deletes the clicked item.
    m_iRow = m_pTable->currentIndex().row();
    if (item)
        m_iSelected = item->data(0, Qt::UserRole).toInt();
    Refresh();
}

void NewsInbox::ChooseFilterEntry(int entry)
{
    m_iFilter = FilterCodeOfEntry(entry);
    Refresh();
}

void NewsInbox::ReadAll(const CPersonnel* manager)
{
    // Works on the whole query result, so messages whose rows are not fetched yet are marked as
    // well.
    MarkRead(m_lMessages, manager);
    Refresh();
}

void NewsInbox::DeleteListed()
{
    DeleteMessages(m_lMessages);
    Refresh();
}

void NewsInbox::MarkRead(const QList<CMessage*>& messages, const CPersonnel* manager)
{
    using namespace NewsInboxLocal;
    // Null entries in the list are skipped, here as in Show() and DeleteMessages().
    for (const CMessage* message : messages)
        if (message)
            NewsAnswers::MarkRead(message->m_iNumber, manager);
}

void NewsInbox::DeleteSelected()
{
    NewsAnswers::Discard(m_iSelected);
    Refresh();
}

void NewsInbox::DeleteMessages(const QList<CMessage*>& messages)
{
    for (const CMessage* message : messages)
        if (message)
            NewsAnswers::Discard(message->m_iNumber);
}
