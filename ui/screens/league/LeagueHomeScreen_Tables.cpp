// The league home screen's left half: the news with the selected message, and
// the information panel's standings, events, transactions and injuries.
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CContract.h"
#include "core/people/CPerson.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/team/CTeam.h"
#include "core/transactions/NewsAnswers.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueEventsScreen.h"
#include "ui/screens/league/LeagueHomeScreen.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ReadableColour.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace LeagueHomeTablesLocal
{
// Transaction kinds the list shows.
constexpr int kSigning = 0;
// These numbers are compared with the kind stored in each log entry, so they have to match what
// the log holds. A kind that is not named here gets no row in the list.
constexpr int kTrade = 1;
constexpr int kRetirement = 6;
constexpr int kRelease = 7;
constexpr int kFreeAgency = 8;
constexpr int kExtension = 9;
constexpr int kRetiredRecord = 14;
constexpr int kTryout = 15;
// The walk through the log stops after the first entry older than this.
constexpr int kTransactionDays = 90;

// An id that names no club gives "-", so a transaction row can be built without checking its teams
// first.
QString Abbreviation(int team)
{
    const CTeam* club = DATABASE::GetTeam(team);
    return club ? club->GetAbbreviation() : QStringLiteral("-");
}

// The sub-tab look: the chosen tab drawn pressed and bold.
QString SubTabStyle(bool selected)
{
    // Without the helper the skin path is empty and the image names become relative. In the second
    // style below, %1 stands twice, and the one arg call fills both places.
    const QString skin = g_pHelper ? g_pHelper->GetSkinPath() : QString();
    if (selected)
        return QStringLiteral(
                   "QPushButton { \tcolor: #000000; border-image: url(%1buttons/tab_first_selected.png) "
                   "stretch 1 1; border-right: 1px transparent; border-left: 1px transparent; "
                   "font-family: Ubuntu; font-size: 14px; font-weight: bold; }")
            .arg(skin);
    return QStringLiteral(
               "QPushButton { \tcolor: #000000; border-image: url(%1buttons/tab_first_up.png) stretch 1 "
               "1; border-right: 1px transparent; border-left: 1px transparent; font-family: Ubuntu; "
               "font-size: 14px; }    QPushButton::hover { \tcolor: #000000; border-image: "
               "url(%1buttons/tab_first_over.png) stretch 1 1; border-right: 1px transparent; "
               "border-left: 1px transparent; font-family: Ubuntu; font-size: 14px; }")
        .arg(skin);
}

// Both ends are included: 2 to 8 aligns seven header cells. Only the header is touched; the rows
// set their own alignment.
void AlignHeader(QTreeWidget* list, int from, int to, Qt::Alignment alignment)
{
    for (int column = from; column <= to; ++column)
        list->headerItem()->setTextAlignment(column, alignment | Qt::AlignVCenter);
}
} // namespace LeagueHomeTablesLocal

// Each list of the panel starts from here, since two tables and the division choice share the same
// place. The team list gets its full rectangle back because ShowStandings shrinks it; without
// that, events and injuries would keep the gap above them. Nothing is shown again here, so each
// caller ends by showing the table it filled.
void LeagueHomeScreen::ResetInfoLists()
{
    using namespace LeagueHomeTablesLocal;
    m_pTeamList->hide();
    m_pTeamList->clear();
    m_pPlayerList->hide();
    m_pPlayerList->clear();
    m_pTeamList->setGeometry(m_ListRect);
    m_pContentChoice->hide();
}

// The panel is redrawn from m_iInfoTableKind alone, so a refresh, a sub-tab and the division
// choice all come through here. The null test covers the Show methods, which use m_pLeague without
// testing it.
void LeagueHomeScreen::ShowInfoTable()
{
    using namespace LeagueHomeTablesLocal;
    if (!m_pLeague)
        return;
    switch (m_iInfoTableKind)
    {
    case InfoStandings:
        ShowStandings();
        break;
    case InfoEvents:
        ShowEvents();
        break;
    case InfoTransactions:
        ShowTransactions();
        break;
    case InfoInjuries:
        ShowInjuries();
        break;
    case InfoMilestones:
        ShowMilestones();
        break;
    default:
        break;
    }
}

// Fills the division choice and the standings for the division in m_iTableContent, or for the
// whole league when it has no divisions. There -1 stands for the whole league, both in the field
// and in the call to GetStandings.
void LeagueHomeScreen::ShowStandings()
{
    using namespace LeagueHomeTablesLocal;
    m_pContentChoice->clear();
    QString group;
    QList<CTeam*> teams;
    if (m_pLeague->GetDivisionCount() > 0)
    {
        // Each name is kept with its division index, because sorting by name breaks the link
        // between position and index. If index 0 is "West" and index 1 is "East", the choice lists
        // East first with data 1 and West second with data 0.
        QList<QPair<QString, int>> divisions;
        for (int i = 0; i < 16; ++i)
            if (!m_pLeague->GetDivisionName(i).isEmpty())
                divisions.append({m_pLeague->GetDivisionName(i), i});
        std::stable_sort(divisions.begin(), divisions.end(), CompareDivisionName);
        for (const auto& division : divisions)
            m_pContentChoice->addItem(division.first, division.second);
        // A -1 is left over from a time when the league had no divisions. It is turned back into
        // the first index, or the standings of the whole league would appear under a division
        // choice.
        if (m_iTableContent == -1)
            m_iTableContent = 0;
        group = m_pLeague->GetDivisionName(m_iTableContent);
        m_pLeague->GetStandings(teams, -1, m_iTableContent);
    }
    else
    {
        m_iTableContent = -1;
        group = m_pLeague->GetName();
        m_pLeague->GetStandings(teams, -1, -1);
    }

    // This has to come before the choice is shown and the list is resized, because it hides the
    // one and resets the other.
    ResetInfoLists();
    if (m_iTableContent >= 0)
        m_pContentChoice->show();
    // Room for the division choice above the list.
    m_pTeamList->setGeometry(m_ListRect.adjusted(0, 18, 0, -5));
    // The entry is found by its stored division index and not by its row. In a league without
    // divisions the choice is empty, findData gives -1 and nothing is selected.
    m_pContentChoice->setCurrentIndex(m_pContentChoice->findData(m_iTableContent));

    m_pTeamList->setColumnCount(9);
    m_pTeamList->SetColumns(
        {35, 0, 35, 35, 35, 35, 35, 35, 35},
        {tr("POS"), group.toUpper(), tr("GP"), tr("W"), tr("L"), tr("OTL"), tr("P"), tr("GF"), tr("GA")});
    AlignHeader(m_pTeamList, 0, 1, Qt::AlignLeft);
    AlignHeader(m_pTeamList, 2, 8, Qt::AlignRight);
    for (const CTeam* team : teams)
    {
        const CStandingRecord& r = team->m_currentSeason;
        // The order follows the columns set above. Slot 1 is only a filler, as that column takes
        // the team's name. The OTL figure adds up overtime losses, shootout losses and ties: 3, 2
        // and 1 give 6.
        const int numbers[9] = {r.m_iStandingPosition,
                                0,
                                team->GetGamesPlayed(),
                                r.GetStandingsLine().wins,
                                r.m_iRegulationLosses,
                                r.m_iOvertimeLosses + r.m_iShootoutLosses + r.m_iTies,
                                r.m_iPoints,
                                r.m_iCount[CStandingRecord::GoalsFor],
                                r.m_iCount[CStandingRecord::GoalsAgainst]};
        auto* row = new TableItem(m_pTeamList);
        for (int column = 0; column < 9; ++column)
        {
            if (column == 1)
                row->setText(1, team->GetFullName());
            else
                row->setData(column, Qt::DisplayRole, numbers[column]);
            if (column >= 2)
                row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        // The table has nine columns, 0 to 8, so text in column 9 is kept in the row but not
        // drawn. OpenTeamSlot reads it back to learn which team was clicked.
        row->setText(kTeamIdColumn, QString::number(team->m_iId));
    }
    m_pTeamList->show();
}

// Event rows carry no id, so the item version of OpenTeamSlot, which answers to the standings
// only, does nothing for them.
void LeagueHomeScreen::ShowEvents()
{
    using namespace LeagueHomeTablesLocal;
    ResetInfoLists();
    m_pTeamList->setColumnCount(2);
    m_pTeamList->SetColumns({100, 0}, {tr("Date"), tr("Event")});
    AlignHeader(m_pTeamList, 0, 1, Qt::AlignLeft);
    // Withdrawn events are left out here as on the league events screen.
    for (const CLeagueEvent* event : LeagueEventsScreen::LeagueCalendar(m_pLeague->GetId()))
    {
        auto* row = new TableItem(m_pTeamList);
        row->setText(0, g_pHelper ? g_pHelper->GetDateTextShort(event->m_Date) : event->m_Date.toString());
        row->setText(1, event->m_sText);
    }
    m_pTeamList->show();
}

// Walks the log from its end to its start, so the entries added last come first, and puts a
// heading row wherever the date changes. This relies on entries of one day standing together in
// the log; a day split in two would get two headings.
void LeagueHomeScreen::ShowTransactions()
{
    using namespace LeagueHomeTablesLocal;
    ResetInfoLists();
    m_pPlayerList->setGeometry(m_ListRect);
    m_pPlayerList->setColumnCount(3);
    m_pPlayerList->SetColumns({50, 0, 250}, {});

    const QDate today = CPerson::Today();
    // Tomorrow's date is a starting value that a past or present entry does not match, so the
    // first entry gets its heading too.
    QDate headerDate = today.addDays(1);
    // The rows are the list's own cells, in its colours on its light ground: a
    // date heads its entries in bold.
    const auto addRow = [this](const QString& first, const QString& second, const QString& third, bool head,
                               int player, int retired)
    {
        auto* row = new TableItem(m_pPlayerList);
        row->setText(0, first);
        row->setText(1, second);
        row->setText(2, third);
        // Columns 3 and 4 lie past the three drawn ones and hold the ids for OpenPlayerTableSlot.
        // At most one of them is a real id; a heading has -1 in both, so a click on it opens
        // nothing.
        row->setText(kPlayerIdColumn, QString::number(player));
        row->setText(kRetiredIdColumn, QString::number(retired));
        for (int column = 0; column < 3; ++column)
        {
            // In an entry the team and the player are bold and the description is plain, while a
            // heading is bold throughout.
            if (!head && column == 2)
                continue;
            QFont font = row->font(column);
            font.setBold(true);
            row->setFont(column, font);
        }
    };

    const QVector<CTransaction>& log = m_pLeague->m_vTransactions;
    for (int i = log.size() - 1; i >= 0; --i)
    {
        const CTransaction& entry = log[i];
        if (entry.m_dDate != headerDate)
        {
            addRow(QString(),
                   g_pHelper ? g_pHelper->GetDateTextLong(entry.m_dDate) : entry.m_dDate.toString(),
                   QString(), true, -1, -1);
            headerDate = entry.m_dDate;
        }
        const int kind = entry.m_iKind;
        const bool retiredList = kind == kRetiredRecord;
        // Kinds that are not shown skip the player lookup altogether: the pointer stays null and
        // no row is added. A retired record is looked up among the retired players, since its id
        // belongs to that list.
        const bool shown = kind == kSigning || kind == kTrade || kind == kRetirement || kind == kRelease ||
                           kind == kFreeAgency || kind == kExtension || retiredList || kind == kTryout;
        // An entry whose player is gone from his list is left out.
        CPlayer* player = !shown        ? nullptr
                          : retiredList ? DATABASE::GetRetiredPlayer(entry.m_iPlayerId)
                                        : DATABASE::GetPlayer(entry.m_iPlayerId);
        if (player)
        {
            const QString who =
                QStringLiteral("%1 %2").arg(player->GetPositionShort(), player->GetFullName());
            // These are the defaults, which a signing or a tryout keeps: the m_iTeamFrom club and
            // the entry's own text. The other kinds replace one or both of them in the switch.
            QString first = Abbreviation(entry.m_iTeamFrom);
            QString third = TransactionLog::ShownText(entry.m_sText);
            switch (kind)
            {
            case kTrade:
                third = tr("Trade (from %1)").arg(Abbreviation(entry.m_iTeamTo));
                break;
            case kRetirement:
            case kRetiredRecord:
                first = QStringLiteral("-");
                third = tr("Retired");
                break;
            case kRelease:
                first = QStringLiteral("-");
                third = tr("Released");
                break;
            case kFreeAgency:
                first = Abbreviation(entry.m_iTeamTo);
                third = tr("Becomes Free Agent");
                break;
            case kExtension:
            {
                // The entry's own text is dropped first, so a player without a next contract shows
                // an empty description. Length and cap hit are read from the contract he has now,
                // not from the log.
                third.clear();
                if (const CContract* next = player->GetContract(true))
                {
                    const int capHit = static_cast<int>(next->GetCapHit(player, true, false, false, false));
                    third = tr("Contract Ext. - %1 / %2")
                                .arg(next->GetLengthText(),
                                     g_pHelper ? g_pHelper->GetMoneyText(capHit) : QString::number(capHit));
                }
                break;
            }
            default:
                break;
            }
            addRow(first, who, third, false, retiredList ? -1 : entry.m_iPlayerId,
                   retiredList ? entry.m_iPlayerId : -1);
        }
        // The test comes after the row is added, so the entry that ends the walk is still listed.
        // At 90 days the walk goes on; the first entry of 91 days or more is shown and is the
        // last.
        if (entry.m_dDate.daysTo(today) > kTransactionDays)
            break;
    }
    m_pPlayerList->show();
}

// Ids below zero and ids that name no player are passed over. A player whose team is not found is
// still listed, with an empty team cell.
void LeagueHomeScreen::ShowInjuries()
{
    using namespace LeagueHomeTablesLocal;
    ResetInfoLists();
    m_pTeamList->setColumnCount(3);
    m_pTeamList->SetColumns({135, 0, 175}, {tr("Player"), tr("Team"), tr("Status")});
    AlignHeader(m_pTeamList, 0, 2, Qt::AlignLeft);
    for (int id : m_pLeague->GetInjuredPlayers())
    {
        const CPlayer* player = id >= 0 ? DATABASE::GetPlayer(id) : nullptr;
        if (!player)
            continue;
        const CTeam* team = DATABASE::GetTeam(player->m_iTeamId);
        auto* row = new TableItem(m_pTeamList);
        row->setText(0, player->GetFullName());
        row->setText(1, team ? team->GetFullName() : QString());
        row->setText(2, player->GetInjuryStatusText());
        // Column 3 is just past the three drawn columns, the same hidden place the transaction
        // rows use for their player.
        row->setText(kPlayerIdColumn, QString::number(id));
    }
    m_pTeamList->show();
}

void LeagueHomeScreen::ShowMilestones()
{
    using namespace LeagueHomeTablesLocal;
    ResetInfoLists();
    m_pTeamList->setColumnCount(5);
    m_pTeamList->SetColumns({0, 35, 35, 75, 75},
                            {tr("Player"), tr("Age"), tr("Team"), tr("Milestone"), tr("Needs")});
    m_pTeamList->show();
}

// Rebuilds the whole news list on every call, then marks the selected message as read and shows
// its text. A click comes back through here as well, which is how the colours of the old and the
// new selection change.
void LeagueHomeScreen::ShowNewsTable()
{
    using namespace LeagueHomeTablesLocal;
    if (!m_pLeague || !g_pDatabase)
        return;
    g_pDatabase->GetLeagueMessages(m_lNews, m_pLeague->GetId(), m_iNewsFilter);
    // Only an empty selection is filled in. A number chosen by a click is kept, so that rebuilding
    // the list does not jump back to the first message.
    if (!m_lNews.isEmpty() && m_iSelectedMessage == -1)
        m_iSelectedMessage = m_lNews.first()->m_iNumber;

    m_pNewsList->hide();
    m_pNewsList->clear();
    m_pNewsList->setColumnCount(3);
    m_pNewsList->SetColumns({20, 0, 90}, {QString(), tr("SUBJECT"), tr("DATE")});
    AlignHeader(m_pNewsList, 0, 2, Qt::AlignLeft);
    const QDate today = CPerson::Today();
    // The dates take the room the widest of them needs, the subjects the rest.
    TableWidgets::NarrowColumn(
        m_pNewsList, 2, {tr("Today"), HelperOrDefault().GetDateTextNumeric(QDate(today.year(), 12, 28))});
    for (CMessage* message : std::as_const(m_lNews))
    {
        // A subject too long for its column ends with an ellipsis and reads
        // whole in the row's tip.
        auto* row = new TableItem(m_pNewsList);
        row->setText(1, message->GetSubject());
        row->setText(2, message->m_Date == today ? tr("Today")
                                                 : HelperOrDefault().GetDateTextNumeric(message->m_Date));
        // The row keeps the message number, not its place in m_lNews, since the list is fetched
        // anew each time and places may move.
        row->setData(kMessageColumn, Qt::UserRole, message->m_iNumber);
        QColor colour;
        // The selected row is dark red whatever its read mark says. Other rows are grey once read
        // and black while unread by the acting manager; a message with no link to him leaves the
        // colour invalid, and the row keeps the table's default.
        if (message->m_iNumber == m_iSelectedMessage)
            colour = QColor(147, 15, 15, 255);
        else if (const CMessageLink* link =
                     g_pDatabase->FindMessageLink(message->m_iNumber, ActingManagerId()))
            colour = link->m_bRead ? ReadableColour::OnRows(QColor(150, 150, 150, 255), m_pNewsList)
                                   : QColor(0, 0, 0, 255);
        if (colour.isValid())
        {
            row->setForeground(1, colour);
            row->setForeground(2, colour);
        }
    }
    m_pNewsList->show();

    // Still -1 here means the league has no news to select, so nothing is marked as read and the
    // text label is left alone.
    if (m_iSelectedMessage == -1)
        return;
    // Marking comes after the rows are coloured, which does no harm because the selected row is
    // red anyway. Once another message is picked, the rebuild finds this one read and draws it
    // grey.
    NewsAnswers::MarkRead(m_iSelectedMessage, ActingManager());
    CMessage* message = g_pDatabase->GetMessage(m_iSelectedMessage);
    // A number that names no message any more leaves the text empty.
    m_pNewsText->setText(message ? message->GetBody() : QString());
    m_pNewsText->adjustSize();
}

// The number is read before the rebuild, because clearing the list deletes the clicked item. With
// a null item the list is simply drawn again with the old selection.
void LeagueHomeScreen::changeNewsItem(QTreeWidgetItem* item, int)
{
    using namespace LeagueHomeTablesLocal;
    if (item)
        m_iSelectedMessage = item->data(kMessageColumn, Qt::UserRole).toInt();
    ShowNewsTable();
}

// Takes the position in the division choice and stores the division index kept there, since the
// entries are sorted by name. An invalid position such as -1 has no data and reads as 0.
void LeagueHomeScreen::TableContentSlot(int number)
{
    using namespace LeagueHomeTablesLocal;
    m_iTableContent = m_pContentChoice->itemData(number, Qt::UserRole).toInt();
    ShowInfoTable();
}

// The chosen tab is disabled as well as restyled, so it cannot be clicked again while its list is
// up. The kind doubles as the tab's position, which holds for the values 0 to 3.
void LeagueHomeScreen::SelectInfoTable(uint16_t kind)
{
    using namespace LeagueHomeTablesLocal;
    m_iInfoTableKind = kind;
    for (int tab = 0; tab < 4; ++tab)
    {
        m_apSubTabs[tab]->setStyleSheet(SubTabStyle(tab == kind));
        m_apSubTabs[tab]->setEnabled(tab != kind);
    }
    ShowInfoTable();
}

void LeagueHomeScreen::openStandingsSlot()
{
    using namespace LeagueHomeTablesLocal;
    SelectInfoTable(InfoStandings);
}

void LeagueHomeScreen::openEventsSlot()
{
    using namespace LeagueHomeTablesLocal;
    SelectInfoTable(InfoEvents);
}

void LeagueHomeScreen::openTransactionsSlot()
{
    using namespace LeagueHomeTablesLocal;
    SelectInfoTable(InfoTransactions);
}

void LeagueHomeScreen::openInjuriesSlot()
{
    using namespace LeagueHomeTablesLocal;
    SelectInfoTable(InfoInjuries);
}

void LeagueHomeScreen::openMilestonesSlot()
{
    using namespace LeagueHomeTablesLocal;
    m_iInfoTableKind = InfoMilestones;
    ShowInfoTable();
}

// The team table also carries events and injuries, so the kind is tested before the hidden column
// is read. Only a click on the position column counts. An empty hidden cell fails to convert and
// is ignored.
void LeagueHomeScreen::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    using namespace LeagueHomeTablesLocal;
    if (m_iInfoTableKind != InfoStandings || column != 0 || !item)
        return;
    bool ok = false;
    const int team = item->text(kTeamIdColumn).toInt(&ok);
    if (!ok || team < 0)
        return;
    emit openRosterScreen(false, -1, {team});
}

// Tries the active player first and the retired one second. A retired player with id 512 has "-1"
// in column 3 and "512" in column 4, so the first test fails and the second opens him with the
// retired flag set. It expects rows whose column 3 is a player id; in a standings row that cell
// holds the wins.
void LeagueHomeScreen::OpenPlayerTableSlot(QTreeWidgetItem* item, int column)
{
    using namespace LeagueHomeTablesLocal;
    if (column != 0 || !item)
        return;
    bool ok = false;
    const int player = item->text(kPlayerIdColumn).toInt(&ok);
    if (ok && player >= 0)
    {
        emit openPlayerInfoScreen({player});
        return;
    }
    const int retired = item->text(kRetiredIdColumn).toInt(&ok);
    if (ok && retired >= 0)
    {
        emit openPlayerInfoScreen({retired, true});
    }
}

void LeagueHomeScreen::OpenPlayerSlot(int player)
{
    using namespace LeagueHomeTablesLocal;
    if (player < 0)
        return;
    emit openPlayerInfoScreen({player});
}

// Unlike the item version, which opens the roster, this one takes a bare team id and opens the
// team's home screen. Negative ids stand for no team and are ignored.
void LeagueHomeScreen::OpenTeamSlot(int team)
{
    using namespace LeagueHomeTablesLocal;
    if (team < 0)
        return;
    emit openTeamHomeScreen(false, {team});
}
