/*
 * Draws the history pages of one league: a list of past seasons with their champions, one season's
 * standings, team statistics and leaders, and the picks of one draft year. A click on a year
 * stores that season and switches to its page; the page buttons then change the view while the
 * stored season stays. Each change goes through updateScreen to Rebuild, which looks the league up
 * again, deletes the old content and builds the current view from scratch. League id, view and
 * season are the shared state, so they must be set before a rebuild, and the history entry saves
 * them with two scroll rows. Champions, standings and team statistics come from the clubs'
 * archived entries, leaders and picks from the players.
 */
#include "ui/screens/history/HistoryLeagueScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

namespace HistoryLeagueScreenLocal
{
// Marks a conference slot of an archived league structure that holds no conference; BuildSeason
// skips such slots.
constexpr uint16_t kEmptySlot = 9999;
// The index tries each year from this one up to the season before the running one, so anything
// archived earlier gets no row.
constexpr int kFirstIndexSeason = 1901;

using HistoryFrame::AlignHeader;
using HistoryFrame::MakeTable;

// A leader box of the season page: which list, which order, how the value reads.
struct LeaderBox
{
    // Only marked for translation in the table below; tr() turns it into the shown language each
    // time a box is built.
    const char* title;
    // Picks the player list for the box and also which totals its club is read from.
    bool goalie;
    // Used twice, by the comparator that ranks the list and by BoxValue for the number shown, so
    // both stay on the same statistic.
    int code; // the leaderboard code of the order
    // Applies the kRateGames limit, so that a goalie with a handful of games can't lead a box of
    // averages.
    bool qualifiedGoaliesOnly;
};

// The order here is the order on the page: even positions stand on the left, odd ones on the
// right. With 13 boxes the last one has a line to itself.
const LeaderBox kBoxes[] = {
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER GOALS"), false, 518, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER ASSISTS"), false, 519, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER POINTS"), false, 521, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER PLUS/MINUS"), false, 510, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER FACEOFFS WON"), false, 502, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER HITS"), false, 512, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER PP GOALS"), false, 528, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER SH GOALS"), false, 529, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER WINS"), true, 601, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER LOSSES"), true, 602, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER SAVE PCT."), true, 606, true},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER SHUTOUTS"), true, 607, false},
    {QT_TRANSLATE_NOOP("HistoryLeagueScreen", "LEADER GOALS AGAINST AVG."), true, 605, true},
};

// A goalie needs more games than this for the two rate boxes.
constexpr int kRateGames = 25;

// Takes no season: it reads whatever totals the player carries at the moment, so the list must
// have come from GetLeaders for the wanted season first.
QVariant BoxValue(const CPlayer* p, int code)
{
    const CSkaterTotals& s = p->SkaterTotals();
    const CGoalieTotals& g = p->GoalieTotals();
    const CHelper& helper = HistoryFrame::Helper();
    switch (code)
    {
    case 518:
        return s.m_iGoals;
    case 519:
        return s.m_iAssists;
    case 521:
        return s.m_iPoints;
    case 510:
        return int(s.m_iPlusMinus);
    case 502:
        return s.m_iFaceoffsWon;
    case 512:
        return s.m_iHits;
    case 528:
        return s.m_iPowerPlayGoals;
    case 529:
        return s.m_iShortHandedGoals;
    case 601:
        return g.m_iWins;
    case 602:
        return g.m_iLosses;
    case 606:
        // The rates leave as finished text, not as numbers. That does no harm to the ranking,
        // because SortPlayers has ordered the list before the rows are made and the box isn't
        // sorted by this column.
        return helper.GetDecimalText(g.m_dSavePercentage, 3);
    case 607:
        return g.m_iShutouts;
    case 605:
        return helper.GetSavePercentageText(g.m_dGoalsAgainstAverage);
    default:
        // An unlisted code gives an empty cell, so a new entry in kBoxes needs a case here too.
        return QVariant();
    }
}

QString TeamName(int team)
{
    const CTeam* club = DATABASE::GetTeam(team);
    // A club id that finds no team shows as a dash instead of failing.
    return club ? club->GetFullName(-1) : QStringLiteral("-");
}

// The clubs whose archived season names this league, in team-list order.
QList<const CTeam*> Members(int league, int season)
{
    QList<const CTeam*> members;
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        const CTeam* team = g_Teams.at(i);
        // A null team and a club without an entry for the season both drop out here. Callers rely
        // on it: they use FindHistoryEntry(season) on the returned clubs without testing for null.
        const CTeamHistoryEntry* e = team ? team->FindHistoryEntry(season) : nullptr;
        if (e && e->m_iLeagueId == league)
            members << team;
    }
    return members;
}

// A standings row as the standings showed it on the season's last day: GP
// counts every result, W the wins of every kind, OT the losses after overtime
// or the shootout.
void AddStandingsRow(Table* table, const CTeamHistoryEntry& e)
{
    auto* item = new TableItem(table);
    item->setText(0, e.m_sName);
    const StandingsLine line = e.GetStandingsLine();
    // Must stay in the order of the headings GP, W, L, OT, P. Column 0 holds the name, so value c
    // goes to column c + 1 and the points land in column 5, the one the standings are sorted by.
    const int values[] = {line.games, line.wins, line.losses, line.overtimeLosses, line.points};
    for (int c = 0; c < 5; ++c)
    {
        item->setData(c + 1, Qt::DisplayRole, values[c]);
        item->setTextAlignment(c + 1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The archived team statistics in the order of the statistics table's columns.
const CStandingRecord::Counter kStatColumns[] = {
    CStandingRecord::GoalsFor,
    CStandingRecord::GoalsAgainst,
    CStandingRecord::PenaltyMinutes,
    CStandingRecord::PowerPlayGoalsFor,
    CStandingRecord::PowerPlayGoalsAgainst,
    CStandingRecord::PowerPlayChances,
    CStandingRecord::ShorthandedGoalsFor,
    CStandingRecord::ShorthandedGoalsAgainst,
    CStandingRecord::ShorthandedChances,
};

// Is the one archived season better than the other, for a league without playoffs?
bool BetterSeason(const CTeamHistoryEntry& a, const CTeamHistoryEntry& b)
{
    // Points decide first, then wins, then goal difference. With 100 points and 45 wins on both
    // sides, a difference of +30 beats +20; if that is equal too, the answer is false both ways
    // round and the club found first stays ahead.
    if (a.m_iPoints != b.m_iPoints)
        return a.m_iPoints > b.m_iPoints;
    if (a.GetStandingsLine().wins != b.GetStandingsLine().wins)
        return a.GetStandingsLine().wins > b.GetStandingsLine().wins;
    // The difference can be negative: 180 scored and 200 conceded gives -20.
    const int da = int(a.m_Record.m_iCount[CStandingRecord::GoalsFor]) -
                   a.m_Record.m_iCount[CStandingRecord::GoalsAgainst];
    const int db = int(b.m_Record.m_iCount[CStandingRecord::GoalsFor]) -
                   b.m_Record.m_iCount[CStandingRecord::GoalsAgainst];
    return da > db;
}
} // namespace HistoryLeagueScreenLocal

using namespace HistoryLeagueScreenLocal;

HistoryLeagueScreen::HistoryLeagueScreen(QWidget* parent, LeagueRef league) : ScreenBase(parent, kScreenType)
{
    // The id has to be in place before BuildForm, which draws the first page at once.
    m_iLeagueId = league.league;
    BuildForm();
}

HistoryLeagueScreen::HistoryLeagueScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType)
{
    // The positions must match the list written by SaveHistoryEntry: league, view, season, then
    // the two draft rows.
    m_iLeagueId = entry.GetValue(0).toInt();
    m_usView = static_cast<uint16_t>(entry.GetValue(1).toInt());
    m_usSeason = static_cast<uint16_t>(entry.GetValue(2).toInt());
    m_iDraftOneRow = entry.GetValue(3).toInt();
    m_iDraftTwoRow = entry.GetValue(4).toInt();
    BuildForm();
}

HistoryLeagueScreen::~HistoryLeagueScreen()
{
    // Leaving the screen in any way that destroys it records the page. Inside a destructor the
    // call reaches this class's own version, even if a subclass overrides it.
    SaveHistoryEntry();
}

void HistoryLeagueScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType,
                     {m_iLeagueId, int(m_usView), int(m_usSeason), m_iDraftOneRow, m_iDraftTwoRow});
}

void HistoryLeagueScreen::BuildForm()
{
    // The order fixes the indexes used below: 0 is the index, 1 the season page, 2 the draft page.
    // The slots are named by plain strings, so renaming one without changing it here still
    // compiles.
    m_PageButtons =
        HistoryFrame::Build(this, HistoryFrame::Tab::Leagues,
                            {{QT_TRANSLATE_NOOP("HistoryFrame", "INDEX"), 75, "setIndex"},
                             {QT_TRANSLATE_NOOP("HistoryFrame", "SEASON STATS"), 160, "setSeason"},
                             {QT_TRANSLATE_NOOP("HistoryFrame", "DRAFT"), 130, "setDraft"}},
                            false);
    updateScreen();
}

void HistoryLeagueScreen::setIndex()
{
    m_usView = ViewIndex;
    updateScreen();
}

void HistoryLeagueScreen::setSeason()
{
    // The season is left as it is, so going back and forth between this page and the draft stays
    // with the year chosen in the index.
    m_usView = ViewSeason;
    updateScreen();
}

void HistoryLeagueScreen::setDraft()
{
    m_usView = ViewDraft;
    updateScreen();
}

void HistoryLeagueScreen::OpenYearSlot(QTreeWidgetItem* item, int button)
{
    // Other mouse buttons leave the page alone; 0 is the value that opens the year.
    if (button != 0 || !item)
        return;
    // The year comes from hidden column 3, since the visible "2013/2014" isn't a number and
    // toInt() would make it 0.
    m_usSeason = static_cast<uint16_t>(item->text(3).toInt());
    m_usView = ViewSeason;
    updateScreen();
}

void HistoryLeagueScreen::updateScreen()
{
    // The slots and BuildForm come here rather than calling Rebuild themselves, which keeps the
    // guard around each rebuild they start.
    m_Guard.Run([this]() { Rebuild(); });
}

void HistoryLeagueScreen::Rebuild()
{
    // Looked up anew on each rebuild, so no league pointer is carried over from the page before.
    m_pLeague = DATABASE::GetLeague(m_iLeagueId);
    // The tables go down with the content widget they stand on. The pointers and lists to them are
    // therefore emptied right after, before the early return for a missing league can leave them
    // pointing at deleted widgets.
    delete m_pContent;
    m_pIndexTable = m_pStatsTable = m_pDraftOneTable = m_pDraftTwoTable = nullptr;
    m_StandingsTables.clear();
    m_LeaderTables.clear();
    // A league that is not in the game shows nothing.
    if (!m_pLeague)
        return;
    switch (m_usView)
    {
    case ViewIndex:
        BuildIndex();
        break;
    case ViewSeason:
        BuildSeason();
        break;
    case ViewDraft:
        BuildDraft();
        break;
    default:
        break;
    }
}

void HistoryLeagueScreen::BuildIndex()
{
    // No season is chosen on this page, so the two buttons that depend on one are hidden until a
    // click on a year leads to BuildSeason.
    m_PageButtons[1]->hide();
    m_PageButtons[2]->hide();
    m_pContent = HistoryFrame::MakeContent(this);
    Table* table = MakeTable(this, m_pContent, false);
    m_pIndexTable = table;
    table->setGeometry(0, 0, 515, m_pContent->height());
    connect(table, &QTreeWidget::itemClicked, this, &HistoryLeagueScreen::OpenYearSlot);
    table->setColumnCount(4);
    table->SetColumns({100, 0, 200, 0}, {tr("YEAR"), tr("NAME"), tr("CHAMPION"), QString()});
    table->setColumnHidden(3, true);
    AlignHeader(table, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft});

    // Decides how a champion is found: by the flag in the archived entry if the league has
    // playoffs, otherwise by the best regular season. It is asked once and holds for all the years
    // listed.
    const bool playoffs = m_pLeague->GetPlayoffs(false) != nullptr;
    const int id = m_pLeague->GetId();
    // The running season is left out, as it has no final result yet.
    for (int year = kFirstIndexSeason; year < CPerson::CurrentSeason(); ++year)
    {
        const CTeam* champion = nullptr;
        const CTeamHistoryEntry* best = nullptr;
        for (const CTeam* team : Members(id, year))
        {
            const CTeamHistoryEntry* e = team->FindHistoryEntry(year);
            if (playoffs)
            {
                // One flagged club settles the year, so the search ends there.
                if (e->m_bChampion)
                {
                    champion = team;
                    break;
                }
            }
            else if (!best || BetterSeason(*e, *best))
            {
                // A club replaces the best so far only if it is strictly better, so on a complete
                // tie the one earlier in the team list remains.
                best = e;
                champion = team;
            }
        }
        // Years in which no club played in this league, or none carries the champion flag where
        // one is needed, get no row.
        if (!champion)
            continue;
        auto* item = new TableItem(table);
        item->setData(0, Qt::DisplayRole, QStringLiteral("%1/%2").arg(year).arg(year + 1));
        item->setText(1, m_pLeague->GetName());
        item->setText(2, champion->GetFullName(-1));
        // Carries the plain start year for OpenYearSlot.
        item->setData(3, Qt::DisplayRole, year);
    }
    table->sortItems(0, Qt::AscendingOrder);
    HistoryFrame::NoteWhenEmpty(table, tr("No season of the %1 has ended yet. Its history begins when this "
                                          "season is over: champions, standings, leaders and drafts.")
                                           .arg(m_pLeague->GetName()));
    m_pContent->show();
}

void HistoryLeagueScreen::BuildSeason()
{
    m_PageButtons[1]->show();
    m_PageButtons[2]->show();
    // The button of the page being shown is disabled and the other stays open; BuildDraft does the
    // reverse.
    m_PageButtons[1]->setEnabled(false);
    m_PageButtons[2]->setEnabled(true);
    m_PageButtons[1]->setText(tr("Season Stats %1").arg(m_usSeason));
    m_PageButtons[2]->setText(tr("Draft %1").arg(DraftYear()));

    m_pContent = HistoryFrame::MakeContent(this);
    auto* scroll = new QScrollArea(m_pContent);
    scroll->setGeometry(0, 0, g_iScreenWidth - 2, g_iScreenHeight - HistoryFrame::kContentTop - 30);
    scroll->setFrameShape(QFrame::NoFrame);
    // The canvas keeps the size it is given instead of fitting the window, so its full height has
    // to be worked out at the end of this method.
    scroll->setWidgetResizable(false);
    auto* canvas = new QLabel(m_pContent);
    canvas->setObjectName(QStringLiteral("clip_content_background"));

    const int W = g_iScreenWidth - 2;
    // Half the page width, used to place two standings tables side by side. With W = 1022, H is
    // 511, a table is 501 wide and the second starts at x = 506.
    const int H = W / 2;
    int x = 0, y = 0;
    const int id = m_pLeague->GetId();
    const int season = m_usSeason;
    QList<int> rows;
    // Field 0 of an archived structure row is its season. Only the rows of the shown season are
    // kept; fields 1 to 8 are read below as its conferences.
    for (int r = 0; r < HistoryFrame::ArchivedSeasons(*m_pLeague); ++r)
        if (m_pLeague->GetStructureHistory(r, 0) == season)
            rows << r;

    auto newStandings = [&](const QString& title)
    {
        Table* table = MakeTable(this, canvas, true);
        table->setColumnCount(6);
        table->SetColumns({0, 50, 50, 50, 50, 50}, {title, tr("GP"), tr("W"), tr("L"), tr("OT"), tr("P")});
        AlignHeader(table, {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight,
                            Qt::AlignRight});
        m_StandingsTables << table;
        return table;
    };

    // Conferences side by side, two a line.
    Table* alone = nullptr;
    int aloneHeight = 0;
    for (int k = 1; k <= 8; ++k)
    {
        for (int r : rows)
        {
            const uint16_t conference = m_pLeague->GetStructureHistory(r, k);
            if (conference == kEmptySlot)
                continue;
            Table* table = newStandings(m_pLeague->GetPastConferenceName(conference, 0));
            for (const CTeam* team : Members(id, season))
            {
                const CTeamHistoryEntry* e = team->FindHistoryEntry(season);
                // The club is placed by the conference in its archived entry, so a later move to
                // another conference doesn't change an old table.
                if (e->m_iConferenceId == conference)
                    AddStandingsRow(table, *e);
            }
            table->sortItems(5, Qt::DescendingOrder);
            // The variable alone holds a left-hand table still waiting for a partner. The
            // right-hand one clears it and moves y to the next line. With three conferences the
            // third stays alone, and its height is added to y after the loops.
            if (!alone)
            {
                // 22 pixels a row plus one for the heading: 16 clubs give 22 * 17 = 374.
                aloneHeight = 22 * (table->topLevelItemCount() + 1);
                table->setGeometry(x, y, H - 10, aloneHeight);
                x += H - 10 + 5;
                alone = table;
            }
            else
            {
                table->setGeometry(x, y, H - 10, aloneHeight);
                x = 0;
                y += aloneHeight + 5;
                alone = nullptr;
            }
        }
    }
    // No conference was found in the structure, so the whole league goes into one table under its
    // own name. If the season has no archived structure at all, there are no standings and the
    // statistics start at the top.
    if (m_StandingsTables.isEmpty())
    {
        for (int r : rows)
        {
            (void)r;
            Table* table = newStandings(m_pLeague->GetName().toUpper());
            for (const CTeam* team : Members(id, season))
                AddStandingsRow(table, *team->FindHistoryEntry(season));
            table->sortItems(5, Qt::DescendingOrder);
            aloneHeight = 20 * (table->topLevelItemCount() + 1);
            table->setGeometry(x, y, H - 10, aloneHeight);
            alone = table;
        }
    }
    if (alone)
        y += aloneHeight + 5;

    // The clubs' statistics with their totals.
    Table* stats = MakeTable(this, canvas, true);
    m_pStatsTable = stats;
    stats->setColumnCount(11);
    stats->SetColumns({0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50},
                      {tr("TEAM"), tr("ABB"), tr("G"), tr("GA"), tr("PIM"), tr("PPG"), tr("PPGA"), tr("PPC"),
                       tr("SHG"), tr("SHGA"), tr("SHC")});
    QList<Qt::Alignment> align = {Qt::AlignLeft, Qt::AlignLeft};
    for (int c = 2; c < 11; ++c)
        align << Qt::AlignRight;
    AlignHeader(stats, align);
    stats->setSortingEnabled(true);
    stats->sortByColumn(0, Qt::DescendingOrder);
    // Totals in a wide sum: a large league's penalty minutes overflow 16 bits.
    qint64 totals[9] = {};
    const QList<const CTeam*> members = Members(id, season);
    for (const CTeam* team : members)
    {
        const CTeamHistoryEntry* e = team->FindHistoryEntry(season);
        auto* item = new TableItem(stats);
        item->setText(0, e->m_sName);
        item->setText(1, e->m_sAbbreviation);
        for (int c = 0; c < 9; ++c)
        {
            // Position c in kStatColumns belongs to column c + 2, after name and abbreviation, and
            // to totals[c]; the three must be changed together.
            const int value = e->m_Record.m_iCount[kStatColumns[c]];
            totals[c] += value;
            item->setData(c + 2, Qt::DisplayRole, value);
            item->setTextAlignment(c + 2, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    auto* totalRow = new TableItem(stats);
    for (int c = 0; c < 11; ++c)
    {
        // The cells hold -1 as data for the sort while the labels laid over them show the text.
        // Column 1 has no total, so its label stays empty.
        totalRow->setData(c, Qt::DisplayRole, -1);
        auto* label = new HeaderLabel();
        if (c == 0)
            label->setText(tr("TOTALS"));
        else if (c >= 2)
            label->setText(QString::number(totals[c - 2]));
        label->setAlignment((c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        stats->setItemWidget(totalRow, c, label);
    }
    stats->sortItems(0, Qt::DescendingOrder);
    // Two rows more than there are clubs, for the heading and the totals: 30 clubs give 22 * 32 =
    // 704.
    const int statsHeight = 22 * (members.size() + 2);
    stats->setGeometry(0, y, W - 10, statsHeight);
    y += statsHeight + 2;

    // The season's leaders, two boxes a line.
    QList<CPlayer*> skaters, goalies;
    // One request serves all the skater boxes, each of which sorts the list its own way. The
    // season is named only here and in the goalie request; sorting, values and clubs afterwards
    // take no season, so these calls must come first.
    m_pLeague->GetLeaders(skaters, 520, false, 0, season, 0);
    bool goaliesMade = false;
    int boxWidth = W / 2 - 5;
    int lastTop = y;
    for (int b = 0; b < int(std::size(kBoxes)); ++b)
    {
        const LeaderBox& box = kBoxes[b];
        // Goalies are fetched when the first goalie box turns up and reused for the rest.
        if (box.goalie && !goaliesMade)
        {
            m_pLeague->GetLeaders(goalies, 611, false, 0, season, 0);
            goaliesMade = true;
        }
        // Sorting works on a copy, which leaves the fetched list as it was for the next box.
        QList<CPlayer*> list = box.goalie ? goalies : skaters;
        SortPlayers(list, PlayerLeaderComparator(box.code), ShownContext(-1, m_iLeagueId));
        Table* table = MakeTable(this, canvas, true);
        m_LeaderTables << table;
        table->setColumnCount(3);
        table->SetColumns({0, 200, 75}, {tr(box.title), QString(), QString()});
        AlignHeader(table, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter});
        int rowsMade = 0;
        for (CPlayer* p : list)
        {
            if (rowsMade == 5)
                break;
            // Skipped before the row is counted, so the next qualified goalie moves up and the box
            // can still fill its five places. With 25 games a goalie is left out, with 26 he is
            // in.
            if (box.qualifiedGoaliesOnly && p->GoalieTotals().m_iGamesPlayed <= kRateGames)
                continue;
            auto* item = new TableItem(table);
            item->setData(0, Qt::DisplayRole, -1);
            table->setItemWidget(item, 0,
                                 HistoryFrame::MakeLinkLabel(this,
                                                             p->GetLink(true, HistoryFrame::InRetiredList(p)),
                                                             Qt::AlignLeft | Qt::AlignVCenter));
            item->setText(1,
                          TeamName(box.goalie ? p->GoalieTotals().m_iTeamId : p->SkaterTotals().m_iTeamId));
            item->setData(2, Qt::DisplayRole, BoxValue(p, box.code));
            ++rowsMade;
        }
        const bool right = b % 2 == 1;
        // 132 pixels hold the heading and five rows at 22 each; lines follow at 134, which leaves
        // a gap of 2.
        table->setGeometry(right ? boxWidth + 2 : 0, y, boxWidth, 132);
        lastTop = y;
        if (right)
            y += 134;
    }
    // Measured from lastTop, because y moves on only after a right-hand box. The thirteenth box
    // stands on the left, so y still points at its top and not below it.
    canvas->setGeometry(0, 0, g_iScreenWidth - 12, lastTop + 132 + 17);
    scroll->setWidget(canvas);
    m_pContent->show();
}

Table* HistoryLeagueScreen::BuildDraftTable(int draftId, int x, int width, int year, int scrollRow)
{
    // An id without a draft gives no table and a null result, which BuildDraft relies on for
    // leagues with a single draft.
    const CDraft* draft = DATABASE::GetDraft(draftId);
    if (!draft)
        return nullptr;
    Table* table = MakeTable(this, m_pContent, true);
    table->setGeometry(x, 0, width, m_pContent->height());
    table->setColumnCount(5);
    table->SetColumns({0, 60, 60, 60, 150},
                      {draft->GetName().toUpper(), tr("ROUND"), tr("PICK"), tr("OVERALL"), tr("TEAM")});
    AlignHeader(table,
                {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter});

    // A pick with its overall place, kept here for the order of the list.
    struct Pick
    {
        CPlayer* player;
        int row;
        int overall;
    };
    std::vector<Pick> picks;
    m_BrowsePlayers.clear();
    auto collect = [&](CPlayer* p)
    {
        for (int row = 0; row < p->m_iDraftRecordCount; ++row)
        {
            // The records lie one after another in a flat list of ints, so record number row
            // starts at row times the record size. Within it come draft id, year, round, pick,
            // club id and overall place.
            const int at = row * CPlayer::kDraftRecordSize;
            // Stops if the count promises more records than the list holds, which would otherwise
            // read past its end.
            if (at + CPlayer::kDraftRecordSize > p->m_lDraftRecords.size())
                break;
            if (p->m_lDraftRecords.at(at) != draft->GetId() || p->m_lDraftRecords.at(at + 1) != year)
                continue;
            // The row number is kept as well, so the remaining fields can be read from the
            // player's list when the table is filled.
            picks.push_back({p, row, p->m_lDraftRecords.at(at + 5)});
        }
    };
    // The world's players (not the records left behind by retirements), then the retired.
    for (int i = 0; i < g_Players.size(); ++i)
        if (CPlayer* p = g_Players.at(i); p && !p->m_bInactive)
            collect(p);
    for (int i = 0; i < g_RetiredPlayers.size(); ++i)
        if (CPlayer* p = g_RetiredPlayers.at(i))
            collect(p);
    // By the overall pick; a player picked twice in one draft keeps his rows
    // in their order.
    std::stable_sort(picks.begin(), picks.end(),
                     [](const Pick& a, const Pick& b)
                     {
                         if (a.overall != b.overall)
                             return a.overall < b.overall;
                         // Two different players can still tie on both values; the stable sort
                         // then leaves them as collected, active players before retired ones.
                         return a.row < b.row;
                     });
    for (const Pick& pick : picks)
    {
        m_BrowsePlayers.append(pick.player);
        const int at = pick.row * CPlayer::kDraftRecordSize;
        const QList<int>& r = pick.player->m_lDraftRecords;
        auto* item = new TableItem(table);
        item->setData(0, Qt::DisplayRole, -1);
        table->setItemWidget(item, 0,
                             HistoryFrame::MakeLinkLabel(
                                 this, pick.player->GetLink(true, HistoryFrame::InRetiredList(pick.player)),
                                 Qt::AlignLeft | Qt::AlignVCenter));
        // Round, pick and overall place are stored counting from 0. The 30th pick overall is
        // stored as 29 and shown as 30.
        item->setData(1, Qt::DisplayRole, r.at(at + 2) + 1);
        item->setData(2, Qt::DisplayRole, r.at(at + 3) + 1);
        item->setData(3, Qt::DisplayRole, r.at(at + 5) + 1);
        for (int c = 1; c <= 3; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
        item->setText(4, TeamName(r.at(at + 4)));
    }
    // The clubs' names stand whole where the list has room for them (up to
    // half of it); the picks' names take the rest.
    int teamRoom = table->header()->sectionSize(4);
    const QFontMetrics metrics(table->font());
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        teamRoom = std::max(teamRoom, metrics.horizontalAdvance(table->topLevelItem(i)->text(4)) + 16);
    // Each name asks for its own width plus 16 pixels. In a table 506 wide, a name of 180 makes
    // the column 196, while one of 300 would need 316 and is held at 253.
    table->header()->resizeSection(4, std::min(teamRoom, width / 2));
    // Two drafts side by side in the narrowest window leave a long draft name
    // less room than it needs: it ends with an ellipsis and its tip holds it whole.
    TableWidgets::TipWholeHeading(table, 0);
    // topLevelItem gives null for a row that doesn't exist, so a saved row beyond a shorter or
    // empty list leaves the table at its top.
    if (QTreeWidgetItem* row = table->topLevelItem(scrollRow))
        table->scrollToItem(row);
    return table;
}

// The result names the tab and is also matched against the year in the picks' records, so both
// must follow the same rule. Season 2013 gives 2013 in a historical world and 2014 in any other.
int HistoryLeagueScreen::DraftYear() const
{
    // A historical world drafts in the year its season starts; any other world
    // holds the draft of a season the summer after it, and its news and its
    // picks' records name that year ("2014 Rimeholt Entry Draft" of the
    // 2013/2014 season): so does the page's tab.
    return IsHistoricalGame() ? m_usSeason : m_usSeason + 1;
}

void HistoryLeagueScreen::BuildDraft()
{
    m_PageButtons[1]->show();
    m_PageButtons[2]->show();
    m_PageButtons[1]->setEnabled(true);
    m_PageButtons[2]->setEnabled(false);
    m_PageButtons[1]->setText(tr("Season Stats %1").arg(m_usSeason));
    m_PageButtons[2]->setText(tr("Draft %1").arg(DraftYear()));

    // Has to exist before the tables, which are placed on it and take its height.
    m_pContent = HistoryFrame::MakeContent(this);
    const int W = g_iScreenWidth - 2;
    const int year = DraftYear();
    // A league with one draft gives its list the whole page; two share it.
    const bool two = DATABASE::GetDraft(m_pLeague->GetDraftTwoId()) != nullptr;
    // With W = 1022, two drafts get 506 each and the second starts at 508, while a single one gets
    // all 1022.
    const int width = two ? W / 2 - 5 : W;
    m_pDraftOneTable = BuildDraftTable(m_pLeague->GetDraftOneId(), 0, width, year, m_iDraftOneRow);
    if (!m_pDraftOneTable)
        return;
    // For a league with one draft this returns null and adds nothing to the page, so it needs no
    // test of its own.
    m_pDraftTwoTable = BuildDraftTable(m_pLeague->GetDraftTwoId(), width + 2, width, year, m_iDraftTwoRow);
    m_pContent->show();
}
