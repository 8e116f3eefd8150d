// The fill of the home page: every box from the records, in the page's order.
#include "ui/screens/manager/HomeScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CArena.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/ClubMoney.h"
#include "core/transactions/NewsAnswers.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/manager/JobOffersScreen.h"
#include "ui/screens/office/ClubMoneyTips.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ClubMarkColour.h"
#include "ui/widgets/ReadableColour.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace HomeScreenFillLocal
{
// Text colours for the tables. kRead and kGrey are passed through ReadableColour::OnRows before
// use, while kMarked is set as it stands.
const QColor kMarked(147, 15, 15);
const QColor kRead(150, 150, 150);
const QColor kGrey(95, 95, 95);

// Without the helper the bare digits are shown, so 1250 becomes "1250".
QString Money(int amount)
{
    return g_pHelper ? g_pHelper->GetMoneyText(amount) : QString::number(amount);
}

QString ShortDate(const QDate& date)
{
    return HelperOrDefault().GetDateTextShort(date);
}

// A missing team or an empty image gives an empty icon, so rows can be filled without a check of
// their own.
QIcon Logo(const CTeam* team)
{
    return team && !team->GetLogo().isNull() ? QIcon(QPixmap::fromImage(team->GetLogo())) : QIcon();
}

// Clears the table and sets its columns; the hidden cells lie beyond them.
void StartTable(Table* table, const QList<int>& widths, const QStringList& labels)
{
    // Painting stays off from here until SortAndShow turns it on again. Every path that leaves a
    // fill after StartTable must therefore end in SortAndShow, or the table would stop being
    // redrawn.
    table->setUpdatesEnabled(false);
    table->clear();
    // An item keeps text set for a column past this count, though the view does not draw it. That
    // is how rows carry their ids to the click handlers.
    table->setColumnCount(widths.size());
    table->SetColumns(widths, labels);
}

void AlignHeader(Table* table, int column, Qt::Alignment alignment)
{
    if (QTreeWidgetItem* header = table->headerItem())
        header->setTextAlignment(column, alignment);
}

void SortAndShow(Table* table, bool sort, int column = 0)
{
    // Without sorting the rows stay in the order in which they were added, which FillNews relies
    // on.
    if (sort)
        table->sortItems(column, Qt::AscendingOrder);
    table->setUpdatesEnabled(true);
}

QLabel* Find(const QWidget* parent, const char* name)
{
    // The search goes through all levels below the parent. A null parent or an unknown name gives
    // null, which SetText and SetMoney pass over in silence.
    return parent ? parent->findChild<QLabel*>(QLatin1String(name)) : nullptr;
}

void SetText(const QWidget* parent, const char* name, const QString& text)
{
    if (QLabel* label = Find(parent, name))
        label->setText(text);
}

// Money above 0 is green and below 0 red; at 0 the label keeps its colour.
void SetMoney(const QWidget* parent, const char* name, int amount)
{
    QLabel* label = Find(parent, name);
    if (!label)
        return;
    if (amount > 0)
        label->setStyleSheet(QStringLiteral("QLabel { color : #6fdc6f; }"));
    else if (amount < 0)
        label->setStyleSheet(QStringLiteral("QLabel { color : #ff7a7a; }"));
    label->setText(Money(amount));
}

// A retired player counts as missing, so callers need only one null test.
CPlayer* PlayerAt(int id)
{
    CPlayer* player = DATABASE::GetPlayer(id);
    return player && !player->m_bRetired ? player : nullptr;
}
} // namespace HomeScreenFillLocal

// Gathers the records that the fills share, each found through the one before: manager, club,
// league, rules. A missing link leaves the following ones null, except that the league has a
// fallback. The fills must test what they use.
HomeScreen::Context HomeScreen::MakeContext() const
{
    Context c;
    c.manager = ActingManager();
    c.club = c.manager ? DATABASE::GetTeam(c.manager->m_iTeamId) : nullptr;
    // A manager without a club gets the league with id 0, so the standings and waivers can still
    // be filled for him.
    c.league = DATABASE::GetLeague(c.club ? c.club->m_iLeagueId : 0);
    c.rules = c.league ? DATABASE::GetRules(c.league->m_iRulesId) : nullptr;
    // A cap of 0 counts as no cap at all. This flag switches the finance labels and the money
    // column of the waiver table.
    c.capped = c.rules && c.rules->GetSalaryCap() >= 1;
    if (c.club)
        for (int id : c.club->m_vPlayingIds)
            if (CPlayer* player = HomeScreenFillLocal::PlayerAt(id);
                player && player->GetTeamId() == c.club->m_iId)
                c.clubPlayers.append(player);
    return c;
}

// Looked up again on every call, so a click handler sees the manager's present club and not the
// one from the last fill.
CTeam* HomeScreen::ManagersClub() const
{
    const CPersonnel* manager = ActingManager();
    return manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
}

void HomeScreen::updateScreen()
{
    // One context serves the whole refill, so all boxes describe the same club and league. Without
    // a manager nothing is touched, and the fills below may use c.manager unchecked.
    const Context c = MakeContext();
    if (!c.manager)
        return;
    FillNextGame(c);
    FillStandings(c);
    FillFinances(c);
    // Both fills write to m_pOffersTable, so exactly one of them may run.
    if (c.club)
        FillOffers(c);
    else
        FillOpenJobs(c);
    FillWaivers(c);
    FillNews(c);
    FillTasks(c);
    FillAffiliations(c);
    FillInjuries(c);
    // Only layouts with leaders run FillShortlist, and it is the one fill here that sets
    // m_BrowsePlayers.
    if (m_Layout.leaders)
    {
        FillLeaders(c);
        FillShortlist();
    }
    if (m_Layout.rankings)
    {
        FillRankings(c);
        FillNextGames(c);
    }
    // A page brought back from the history shows the rows last clicked.
    if (QTreeWidgetItem* row = m_pNewsTable->topLevelItem(m_iNewsRow))
        m_pNewsTable->scrollToItem(row);
    // topLevelItem returns null for a row number out of range, so a remembered row that no longer
    // exists after the refill just leaves the list where it is.
    if (QTreeWidgetItem* row = m_pWaiverTable->topLevelItem(m_iWaiverRow))
        m_pWaiverTable->scrollToItem(row);
    // This has to come after the scrolling, because it fetches subjects only for the rows that are
    // in view at that moment.
    FillVisibleNewsSubjects();
}

void HomeScreen::FillNextGame(const Context& c)
{
    using namespace HomeScreenFillLocal;
    QWidget* box = m_pNextGameBox;
    const CGame* game = c.club ? c.club->GetNextGame() : nullptr;
    const CTeam* home = game ? DATABASE::GetTeam(game->GetHomeTeamId()) : nullptr;
    const CTeam* away = game ? DATABASE::GetTeam(game->GetAwayTeamId()) : nullptr;
    QLabel* awayLogo = Find(box, "_logo_away");
    QLabel* homeLogo = Find(box, "_logo_home");
    QLabel* at = Find(box, "_homescreen_bold");
    // A game whose home or away team cannot be found is shown like no game at all.
    if (!game || !home || !away)
    {
        SetText(box, "title_label", tr("NEXT GAME"));
        awayLogo->hide();
        homeLogo->hide();
        at->hide();
        for (const char* name : {"_team_away", "_team_home", "_Arena"})
            SetText(box, name, tr("No Game Scheduled"));
        return;
    }
    SetText(box, "title_label", tr("NEXT GAME (%1)").arg(ShortDate(game->m_dDate)).toUpper());
    awayLogo->setPixmap(QPixmap::fromImage(away->GetLogo()));
    // An earlier fill without a game may have hidden the logos and the word between them, so they
    // must be shown again explicitly.
    awayLogo->show();
    homeLogo->setPixmap(QPixmap::fromImage(home->GetLogo()));
    homeLogo->show();
    at->setText(tr("AT"));
    at->show();
    SetText(box, "_team_away", away->GetLink(true, false));
    SetText(box, "_team_home", home->GetLink(true, false));
    // The arena stored with the game comes first, and the home team's own arena stands in when the
    // game names none that exists.
    const CArena* arena = DATABASE::GetArena(game->m_iArenaId);
    if (!arena)
        arena = DATABASE::GetArena(home->m_iArenaId);
    if (arena)
        SetText(box, "_Arena", arena->GetName());
}

void HomeScreen::FillStandings(const Context& c)
{
    using namespace HomeScreenFillLocal;
    Table* table = m_pStandingsTable;
    // Set up without labels first, so that a page without a league still gets a cleared table with
    // the right columns. The labels follow once the league is known.
    StartTable(table, {35, 35, 0, 35, 35}, {});
    if (!c.league)
    {
        SortAndShow(table, false);
        return;
    }
    const bool conferences = c.league->GetConferenceCount() > 0;
    // In a league with conferences this is the club's conference, or conference 0 for a manager
    // without a club. In a league without them it is -1, and the whole league is listed.
    const int conference = conferences ? (c.club ? c.club->m_iConferenceId : 0) : -1;
    // Must run before the rows are built, since they read m_iStandingPosition and are then sorted
    // by it.
    c.league->CalculateStandingPositions(conference, -1, 1, false);
    table->SetColumns({35, 35, 0, 35, 35},
                      {tr("POS"), tr(" "),
                       conferences ? tr("CONFERENCE") : c.league->GetAbbreviation().toUpper(), tr("GP"),
                       tr("P")});
    for (int column = 0; column < 5; ++column)
        AlignHeader(table, column, Qt::AlignLeft);
    for (CTeam* team : g_Teams)
    {
        // The conference is compared only if the league has any, otherwise the -1 from above would
        // be held against each team.
        if (!team || !team->m_bActive || team->m_iLeagueId != c.league->GetId() ||
            (conferences && team->m_iConferenceId != conference))
            continue;
        auto* row = new TableItem(table);
        row->setText(0, QString::number(team->m_currentSeason.m_iStandingPosition));
        row->setIcon(1, Logo(team));
        row->setText(2, team->GetDisplayName());
        row->setText(3, QString::number(team->GetGamesPlayed()));
        row->setText(4, QString::number(team->GetPoints()));
        row->setText(kTeamColumn, QString::number(team->m_iId));
        // The manager's own club stands out by the colour of its name. Without a club the pointer
        // is null and no row matches.
        if (team == c.club)
            row->setForeground(2, ClubMarkOnDark());
    }
    SortAndShow(table, true);
}

void HomeScreen::FillFinances(const Context& c)
{
    using namespace HomeScreenFillLocal;
    const QWidget* box = m_pFinanceBox;
    if (!c.club)
    {
        // Every label is reset to a dash, so no figures of a former club remain after the manager
        // has lost his job.
        for (const char* name :
             {"PayrollBudgetRnk", "PayrollBudget", "CurrentPayrollRnk", "CurrentPayroll", "AvailableMoneyFas",
              "AvailableMoneyExtensions", "PayrollActiveRoster", "SalaryCapSpare"})
            SetText(box, name, QStringLiteral("-"));
        return;
    }
    const CTeam* club = c.club;
    SetText(box, "PayrollBudgetRnk", club->GetBudgetRankText());
    const ClubMoney money = GetClubMoney(*club);
    SetText(box, "PayrollBudget", Money(money.budget));
    SetText(box, "CurrentPayrollRnk", club->GetPayrollRankText());
    SetText(box, "CurrentPayroll", Money(money.payroll));
    ClubMoneyTips::SetOnPayrollLabel(box, money);
    // The amounts that can fall below zero go through SetMoney, which colours them by their sign.
    // Budget and payroll are plain text.
    SetMoney(box, "AvailableMoneyFas", money.moneyForFreeAgents);
    SetMoney(box, "AvailableMoneyExtensions", club->GetPayrollRoomNextSeason());
    // Without a salary cap the two cap labels have no meaning and show a dash. The other figures
    // do not depend on it.
    if (c.capped)
    {
        SetText(box, "PayrollActiveRoster", Money(money.capHit));
        SetMoney(box, "SalaryCapSpare", money.capSpare);
        ClubMoneyTips::SetOnCapLabels(box, money);
    }
    else
    {
        SetText(box, "PayrollActiveRoster", QStringLiteral("-"));
        SetText(box, "SalaryCapSpare", QStringLiteral("-"));
    }
}

void HomeScreen::FillOffers(const Context& c)
{
    using namespace HomeScreenFillLocal;
    Table* table = m_pOffersTable;
    StartTable(table, {40, 0, 85, 55, 50, 55},
               {tr("POS"), tr("CONTR. OFFERS"), tr("ANNUAL"), tr("YEARS"), tr("TOP"), tr("ACTIVE")});
    AlignHeader(table, 0, Qt::AlignLeft);
    AlignHeader(table, 1, Qt::AlignLeft);
    AlignHeader(table, 2, Qt::AlignRight);
    AlignHeader(table, 3, Qt::AlignRight);
    AlignHeader(table, 4, Qt::AlignHCenter);
    AlignHeader(table, 5, Qt::AlignHCenter);
    // Only players who may hold an open offer need a look.
    for (int id : CPlayer::OfferHolders())
    {
        CPlayer* player = PlayerAt(id);
        // The result is a position in the player's m_vContracts, not a contract id, and a negative
        // one means that the club has no offer with him. It is valid for the at() below only while
        // that list stays unchanged.
        const int at = player ? c.club->GetContractOffer(id) : -1;
        if (at < 0)
            continue;
        const CContract& offer = player->m_vContracts.at(at);
        // An offer without a positive average salary is not listed.
        if (offer.GetAverageSalary(false) <= 0)
            continue;
        // Names the club behind the player's first final offer. If that offer is from a team
        // abbreviated "ABC", the column reads ABC whatever this club has offered. Without a final
        // offer, or if its team is not found, the dash stays.
        QString top = QStringLiteral("-");
        for (const CContract& entry : player->m_vContracts)
        {
            if (!entry.m_bFinalOffer)
                continue;
            if (const CTeam* holder = DATABASE::GetTeam(entry.m_iContractTeamId))
                top = holder->m_sAbbreviation;
            break;
        }
        auto* row = new TableItem(table);
        row->setText(0, player->GetPositionShort());
        row->setText(1, player->GetFullName());
        row->setText(2, Money(offer.GetAverageSalary(false)));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(3, QString::number(offer.GetRemainingYears()));
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(4, top);
        row->setTextAlignment(4, Qt::AlignCenter);
        row->setText(5, offer.m_bAgreed ? tr("YES") : tr("NO"));
        row->setTextAlignment(5, Qt::AlignCenter);
        row->setText(kIdColumn, QString::number(id));
        // Offers not agreed, shown as NO in the last column, are greyed across all six visible
        // columns.
        if (!offer.m_bAgreed)
            for (int column = 0; column < 6; ++column)
                row->setForeground(column, ReadableColour::OnRows(kGrey, table));
    }
    SortAndShow(table, true);
}

void HomeScreen::FillOpenJobs(const Context& c)
{
    using namespace HomeScreenFillLocal;
    Table* table = m_pOffersTable;
    StartTable(table, {50, 0, 85}, {QString(), tr("OPEN JOBS"), tr("LEAGUE")});
    for (int column = 0; column < 3; ++column)
        AlignHeader(table, column, Qt::AlignLeft);
    for (CTeam* team : g_Teams)
    {
        // The manager is dereferenced without a test, which holds because updateScreen returns
        // early when there is none.
        if (!team || !JobOffersScreen::IsJobListed(*c.manager, *team, false))
            continue;
        const CLeague* league = DATABASE::GetLeague(team->m_iLeagueId);
        auto* row = new TableItem(table);
        row->setIcon(0, Logo(team));
        row->setText(1, team->GetFullName(-1));
        row->setText(2, league ? league->GetAbbreviation() : QString());
        // A team id goes into the column that holds player ids in FillOffers. OpenPlayerOfferSlot
        // depends on this when the manager has no club.
        row->setText(kIdColumn, QString::number(team->m_iId));
    }
    // The names compare as plain texts here, not as players' names.
    const TableSortColumns kept = table->m_SortColumns;
    table->m_SortColumns.m_iLastName = -1;
    SortAndShow(table, true, 1);
    // The table is shared with FillOffers, which needs its usual sorting by players' names, so the
    // change may last only for this one sort.
    table->m_SortColumns = kept;
}

void HomeScreen::FillWaivers(const Context& c)
{
    using namespace HomeScreenFillLocal;
    Table* table = m_pWaiverTable;
    StartTable(table, {40, 0, 85, 55, 65},
               {tr("POS"), tr("WAIVER"), c.capped ? tr("CAP HIT") : tr("SALARY"), tr("YEARS"), tr("PICKED")});
    AlignHeader(table, 0, Qt::AlignLeft);
    AlignHeader(table, 1, Qt::AlignLeft);
    AlignHeader(table, 2, Qt::AlignRight);
    AlignHeader(table, 3, Qt::AlignRight);
    AlignHeader(table, 4, Qt::AlignHCenter);
    if (c.league)
    {
        for (int i = 0; i < c.league->GetWaiverEntryCount(); ++i)
        {
            // Field 0 of a waiver entry is the player's id. A negative id, a retired player or one
            // without a contract gives no row.
            const int id = c.league->GetWaiverValue(static_cast<uint16_t>(i), 0);
            CPlayer* player = id >= 0 ? PlayerAt(id) : nullptr;
            const CContract* contract = player ? player->GetContract() : nullptr;
            if (!contract)
                continue;
            // Follows the same flag as the column's label above: the cap hit in a league with a
            // cap, the average salary otherwise. Change both together.
            const int money =
                c.capped ? static_cast<int>(contract->GetCapHit(player)) : contract->GetAverageSalary(false);
            auto* row = new TableItem(table);
            row->setText(0, player->GetPositionShort());
            row->setText(1, player->GetFullName());
            row->setText(2, Money(money));
            row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            row->setText(3, QString::number(contract->GetRemainingYears()));
            row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            // Without a club the answer is always NO, as there is nobody to hold a claim.
            row->setText(4, c.club && c.club->CheckWaiverForPlayer(id) ? tr("YES") : tr("NO"));
            row->setTextAlignment(4, Qt::AlignCenter);
            row->setText(kIdColumn, QString::number(id));
        }
    }
    SortAndShow(table, true);
}

void HomeScreen::FillNews(const Context& c)
{
    using namespace HomeScreenFillLocal;
    Table* table = m_pNewsTable;
    m_Messages.clear();
    QList<CMessage*> messages;
    if (g_pDatabase)
        g_pDatabase->GetInboxMessages(messages, m_iNewsFilter, false, ActingManager());
    // Takes the number of every message received, while the loop further down leaves out deleted
    // ones and one category. A row's position in the table is therefore no index into m_Messages;
    // use the number stored in the row.
    for (const CMessage* message : std::as_const(messages))
        if (message)
            m_Messages.append(message->m_iNumber);
    // -1 stands for nothing chosen yet, and the first message is then selected. A choice made by
    // changeNewsItem is kept through later fills.
    if (!m_Messages.isEmpty() && m_iSelectedMessageId == -1)
        m_iSelectedMessageId = m_Messages.first();
    if (c.club)
        NewsAnswers::NewsSeen(*c.club);

    StartTable(table, {0, 90}, {tr("NEWS"), tr("DATE")});
    AlignHeader(table, 0, Qt::AlignLeft);
    AlignHeader(table, 1, Qt::AlignLeft);
    const QDate today = CPerson::Today();
    for (const CMessage* message : std::as_const(messages))
    {
        if (!message || message->m_bDeleted || message->m_iCategory == CMessage::CategoryZevNews)
            continue;
        auto* row = new QTreeWidgetItem(table);
        // The subject waits until the row comes into view (FillVisibleNewsSubjects).
        row->setText(1, message->m_Date == today ? tr("Today")
                                                 : HelperOrDefault().GetDateTextNumeric(message->m_Date));
        // The number is the row's only tie to its message: changeNewsItem opens the message by it,
        // and FillVisibleNewsSubjects fetches the subject with it.
        row->setData(kMessageColumn, Qt::UserRole, message->m_iNumber);
        const CMessageLink* link =
            g_pDatabase ? g_pDatabase->FindMessageLink(message->m_iNumber, c.manager->m_iId) : nullptr;
        // The selection wins over the read state, so a selected message is in the marked colour
        // even when it has been read. A message without a link for this manager counts as unread
        // and is black.
        const QColor colour = message->m_iNumber == m_iSelectedMessageId ? kMarked
                              : link && link->m_bRead ? ReadableColour::OnRows(kRead, table)
                                                      : QColor(0, 0, 0);
        row->setForeground(0, colour);
        row->setForeground(1, colour);
    }
    // Not sorted, so the messages keep the order in which GetInboxMessages delivered them. The
    // subjects are still empty at this point and could not be sorted by anyway.
    SortAndShow(table, false);
}

// Fetches subjects only for the rows now in view, which spares a long inbox the lookup of every
// message. It can be called again after each scroll, because finished rows are skipped.
void HomeScreen::FillVisibleNewsSubjects()
{
    Table* table = m_pNewsTable;
    if (!table || table->topLevelItemCount() == 0 || !g_pDatabase)
        return;
    QTreeWidgetItem* first = table->itemAt(QPoint(1, 1));
    // With no row at the top left corner the count starts from the first row.
    const int from = first ? table->indexOfTopLevelItem(first) : 0;
    // Rows are at least 14 pixels high; a couple more cover a part-shown row.
    const int count = std::max(table->viewport()->height(), table->height()) / 14 + 2;
    // A list 280 pixels high gives 280 / 14 + 2 = 22 rows. Starting at row 10 of 40, rows 10 to 31
    // are visited; with only 25 rows in the table the loop ends at row 24.
    for (int i = std::max(0, from); i < std::min(table->topLevelItemCount(), from + count); ++i)
    {
        QTreeWidgetItem* row = table->topLevelItem(i);
        // Column 0 carries a done flag in its user data. It disappears with the row when the table
        // is cleared, so a refilled list fetches its subjects again.
        if (row->data(0, Qt::UserRole).toBool())
            continue;
        if (CMessage* message = g_pDatabase->GetMessage(row->data(kMessageColumn, Qt::UserRole).toInt()))
        {
            // A subject longer than the list is wide ends in an ellipsis, whole in its tip.
            row->setText(0, message->GetSubject());
            row->setToolTip(0, message->GetSubject());
        }
        // Set even if the message was not found, so that a missing one is not looked up again on
        // each call.
        row->setData(0, Qt::UserRole, true);
    }
}

void HomeScreen::FillTasks(const Context& c)
{
    const HomeTasks tasks = HomeTasks::Build(c.manager, c.club, c.league, c.rules, c.clubPlayers);
    m_pTasksLabel->setText(tasks.text);
    // Each line takes 21 pixels, but the label is never lower than the box less 23. With
    // m_iTasksHeight at 100, three lines give max(63, 77) = 77 and five lines give max(105, 77) =
    // 105.
    const int height = std::max(21 * tasks.lines, m_iTasksHeight - 23);
    m_pTasksLabel->setGeometry(10, 0, m_iSideColumnWidth - 20, height);
    m_pTasksLabel->setMinimumHeight(height);
}

void HomeScreen::FillAffiliations(const Context& c)
{
    // The club's farm clubs, then the clubs it is the farm club of: a farm
    // club's manager sees his organisation too.
    QList<const CTeam*> organisation;
    // The club is tested in the loop condition, so without one the list stays empty. Numbers
    // without a team are passed over, which leaves no gaps in the list.
    for (int n = 1; c.club && n <= 9; ++n)
        if (const CTeam* farm = DATABASE::GetTeam(c.club->GetAffiliate(n)))
            organisation.append(farm);
    QList<CTeam*> parents;
    if (c.club)
        c.club->GetAffiliateList(parents);
    // Parents take only the places the farm clubs have left, up to the nine sets of labels. A club
    // already listed, or the manager's own, is not added again.
    for (const CTeam* parent : std::as_const(parents))
        if (organisation.size() < 9 && !organisation.contains(parent) && parent != c.club)
            organisation.append(parent);
    int counted = 0;
    for (int n = 1; n <= 9; ++n)
    {
        // The labels are found by name: for n = 1 they are "_Affiliation_1_Pic",
        // "_Affiliation_1_Name" and so on. They are used without a null test, so all nine sets
        // must exist under these names.
        const QString stem = QStringLiteral("_Affiliation_%1_").arg(n);
        auto* picture = m_pAffiliationsLabel->findChild<QLabel*>(stem + QStringLiteral("Pic"));
        auto* name = m_pAffiliationsLabel->findChild<QLabel*>(stem + QStringLiteral("Name"));
        auto* stats = m_pAffiliationsLabel->findChild<QLabel*>(stem + QStringLiteral("Stats"));
        auto* league = m_pAffiliationsLabel->findChild<QLabel*>(stem + QStringLiteral("League"));
        // value() gives null past the end of the list, which marks the remaining places as empty.
        const CTeam* affiliate = organisation.value(n - 1);
        if (!affiliate)
        {
            picture->hide();
            name->setText(tr("No Affiliation"));
            name->hide();
            stats->hide();
            league->hide();
            continue;
        }
        ++counted;
        const CLeague* itsLeague = DATABASE::GetLeague(affiliate->m_iLeagueId);
        picture->setPixmap(QPixmap::fromImage(affiliate->GetLogo()));
        name->setText(affiliate->GetLink(true, false));
        stats->setText(itsLeague ? affiliate->GetStandingText() : QString());
        league->setText(itsLeague ? itsLeague->GetName() : QString());
        picture->show();
        name->show();
        stats->show();
        league->show();
    }
    // Each club shown takes 60 pixels, so three clubs make 180. This fits because the clubs fill
    // the places from the first one on without gaps, and hidden places come last.
    m_pAffiliationsLabel->setGeometry(0, 0, m_iSideColumnWidth, 60 * counted);
}

void HomeScreen::FillInjuries(const Context& c)
{
    using namespace HomeScreenFillLocal;
    Table* table = m_pInjuryTable;
    StartTable(table, {40, 0, 180}, {tr("POS"), tr("PLAYER"), tr("INJURY")});
    for (int column = 0; column < 3; ++column)
        AlignHeader(table, column, Qt::AlignLeft);
    for (const CPlayer* player : c.clubPlayers)
    {
        // A negative injury id means that the player is not injured.
        if (player->m_iInjuryId < 0)
            continue;
        auto* row = new TableItem(table);
        row->setText(0, player->GetPositionShort());
        row->setText(1, player->GetShortName());
        row->setText(2, player->GetInjuryStatusText());
        row->setText(kIdColumn, QString::number(player->GetId()));
    }
    SortAndShow(table, true);
}

void HomeScreen::FillLeaders(const Context& c)
{
    using namespace HomeScreenFillLocal;
    // Ties a statistic's code to the labels that show it. The code chooses both the list of
    // leaders and the total printed beside each name, so a new category also needs its own case in
    // the value below.
    struct Category
    {
        int code;
        const char* picture;
        const char* names[3];
    };
    static const Category kCategories[3] = {
        {518, "_PlayerPicOne", {"_GoalsOne", "_GoalsTwo", "_GoalsThree"}},
        {519, "_PlayerPicTwo", {"_AssistsOne", "_AssistsTwo", "_AssistsThree"}},
        {521, "_PlayerPicThree", {"_PointsOne", "_PointsTwo", "_PointsThree"}},
    };
    QList<CPlayer*> leaders;
    for (const Category& category : kCategories)
    {
        leaders.clear();
        // Without a club the list stays empty, and all nine places get their dashes.
        if (c.club)
            c.club->CollectStatLeaders(leaders, category.code, 0, 0);
        for (int k = 0; k < 3; ++k)
        {
            // The label for the figure is named after the one for the player, "_GoalsOne" giving
            // "_GoalsOneNumber". The array is held in a variable because constData() points into
            // it and must stay valid for the calls below.
            const QByteArray number = QByteArray(category.names[k]) + "Number";
            if (k >= leaders.size())
            {
                SetText(m_pLeadersBox, category.names[k], QStringLiteral("-"));
                SetText(m_pLeadersBox, number.constData(), QStringLiteral("-"));
                continue;
            }
            CPlayer* player = leaders.at(k);
            const auto& totals = player->SkaterTotals();
            // Points have no total of their own here and are added up: 12 goals and 20 assists
            // show as 32.
            const int value = category.code == 518   ? totals.m_iGoals
                              : category.code == 519 ? totals.m_iAssists
                                                     : totals.m_iGoals + totals.m_iAssists;
            SetText(m_pLeadersBox, category.names[k], player->GetLink(true, false));
            SetText(m_pLeadersBox, number.constData(), QString::number(value));
        }
        // Only the first in each category has a picture.
        if (!leaders.isEmpty())
            if (QLabel* picture = Find(m_pLeadersBox, category.picture))
                picture->setPixmap(QPixmap::fromImage(leaders.first()->GetPicture()));
    }
}

void HomeScreen::FillShortlist()
{
    using namespace HomeScreenFillLocal;
    Table* table = m_pShortlistTable;
    StartTable(table, {45, 0, 60}, {tr("POS"), tr("SHORTLIST"), tr("LEAGUE")});
    for (int column = 0; column < 3; ++column)
        AlignHeader(table, column, Qt::AlignLeft);
    // The list is kept in the member because the click handlers pass it on to ClickRow. Without
    // the helper it keeps its former contents, and the table is filled from those.
    if (g_pHelper)
        m_BrowsePlayers = g_pHelper->BuildPlayerList(-15, -1, -1, &ListFilter(), ActingManager());
    for (CPlayer* player : std::as_const(m_BrowsePlayers))
    {
        if (!player)
            continue;
        // A player without a club still gets a row, with a dash for the league.
        const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
        const CLeague* league = club ? DATABASE::GetLeague(club->m_iLeagueId) : nullptr;
        auto* row = new TableItem(table);
        row->setText(0, player->GetPositionShort());
        row->setText(1, player->GetShortNameWithMarks(true));
        row->setText(2, league ? league->GetAbbreviation() : tr("-"));
        row->setText(kIdColumn, QString::number(player->GetId()));
    }
    SortAndShow(table, true);
}

void HomeScreen::FillRankings(const Context& c)
{
    using namespace HomeScreenFillLocal;
    // The two lists run in parallel, and the position in them is also the category number given to
    // RankTeamsByStat. The order of the names must therefore match the league's numbering of the
    // categories.
    static const char* const kValues[8] = {"_TeamGoals",        "_TeamGoalsPP",        "_TeamGoalsSH",
                                           "_TeamGoalsAgainst", "_TeamGoalsAgainstPP", "_TeamGoalsAgainstSH",
                                           "_TeamPowerplayCH",  "_TeamShorthandedCH"};
    static const char* const kRanks[8] = {"_TeamGoalsRank",          "_TeamGoalsPPRank",
                                          "_TeamGoalsRankSH",        "_TeamGoalsAgainstRank",
                                          "_TeamGoalsAgainstPPRank", "_TeamGoalsAgainstSHRank",
                                          "_TeamPowerplayCHRank",    "_TeamShorthandedCHRank"};
    if (!c.club || !c.league)
    {
        SetText(m_pRankingsBox, "_HeaderLeagueRankings", tr("LEAGUE RANKINGS"));
        for (int i = 0; i < 8; ++i)
        {
            // Emptied so that no values from a former club remain.
            SetText(m_pRankingsBox, kValues[i], QString());
            SetText(m_pRankingsBox, kRanks[i], QString());
        }
        return;
    }
    if (QLabel* header = Find(m_pRankingsBox, "_HeaderLeagueRankings"))
    {
        header->setTextFormat(Qt::PlainText);
        header->setText(tr("%1 RANKINGS").arg(c.league->GetAbbreviation()).toUpper());
    }
    QList<CTeam*> ranked;
    for (uint16_t category = 0; category < 8; ++category)
    {
        // Ranking comes first in each pass: GetTeamRank needs the list it fills, and m_dStatValue
        // is read only after it, for the same category. Moving the reading out of the loop would
        // give every label one and the same value.
        c.league->RankTeamsByStat(ranked, category);
        bool tied = false;
        const uint16_t rank = c.league->GetTeamRank(ranked, c.club->m_iId, &tied);
        const QString rankText = HelperOrDefault().GetRankText(rank, tied);
        // Both ways show no decimals; without the helper 12.6 is printed as "13".
        SetText(m_pRankingsBox, kValues[category],
                g_pHelper ? g_pHelper->GetDecimalText(c.club->m_dStatValue, 0)
                          : QString::number(c.club->m_dStatValue, 'f', 0));
        SetText(m_pRankingsBox, kRanks[category], rankText);
    }
}

void HomeScreen::FillNextGames(const Context& c)
{
    Table* table = m_pNextGamesTable;
    table->clear();
    table->setColumnCount(3);
    table->SetColumns({120, 35, 0}, {tr("DATE"), tr(" "), tr("NEXT GAMES")});
    HomeScreenFillLocal::AlignHeader(table, 0, Qt::AlignLeft);
    // Leaves an empty table with its headers in place.
    if (!c.club || !c.league)
        return;
    const QDate today = CPerson::Today();
    // Counts 20 pixels to a row and keeps the fraction, so a part-shown row is filled too: at 110
    // pixels it is 5.5, and rows 0 to 5 pass the test, which makes six.
    const double fits = table->height() / 20.0;
    int rows = 0;
    // Games are taken in the league's own order and not sorted afterwards. The loop ends as soon
    // as the box is full, so the rest of the schedule is not searched.
    for (uint16_t i = 0; i < c.league->GetGameCount() && rows < fits; ++i)
    {
        const CGame* game = c.league->GetGame(i);
        // Keeps only games still to be played in which the club is either home or away.
        if (!game || game->m_bPlayed ||
            (game->GetHomeTeamId() != c.club->m_iId && game->GetAwayTeamId() != c.club->m_iId))
            continue;
        const bool home = game->GetHomeTeamId() == c.club->m_iId;
        const CTeam* opponent = DATABASE::GetTeam(home ? game->GetAwayTeamId() : game->GetHomeTeamId());
        auto* row = new TableItem(table);
        row->setText(0, game->m_dDate == today              ? tr("Today")
                        : game->m_dDate == today.addDays(1) ? tr("Tomorrow")
                                                            : HomeScreenFillLocal::ShortDate(game->m_dDate));
        row->setTextAlignment(1, Qt::AlignCenter);
        const QString code = opponent ? opponent->m_sAbbreviation : QString();
        row->setText(2, home ? QStringLiteral("vs %1").arg(code) : QStringLiteral("@ %1").arg(code));
        row->setTextAlignment(2, Qt::AlignCenter);
        // -1 marks an unknown opponent, and OpenTeamSlot ignores negative ids.
        row->setText(kTeamColumn, QString::number(opponent ? opponent->m_iId : -1));
        ++rows;
    }
}
