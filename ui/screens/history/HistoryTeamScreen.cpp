/*
 * Shows the history of a league's clubs in steps: the clubs, one club's seasons, then the skaters
 * or goalies of one season with a totals row and a leaders box. View, club and season are the
 * whole state; the slots change them and call updateScreen, which deletes the content and builds
 * the view they describe. Each table carries a key column that the click slots read to go one step
 * deeper. The player views work through the totals stored in the player objects, so the order
 * inside BuildPlayers matters: the list and its totals row come first, the leaders overwrite those
 * totals, and the club's lines are put back at the end.
 */
#include "ui/screens/history/HistoryTeamScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/CStatLine.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <utility>

namespace HistoryTeamScreenLocal
{
using HistoryFrame::AlignHeader;
using HistoryFrame::MakeTable;

// Used to collect a player's lines and also given to the list as its m_iStatsSplit, so that both
// speak of the same lines.
constexpr int kTeamSeasonKind = 1;
constexpr int kSkaterSeasonView = 23;
constexpr int kGoalieSeasonView = 24;
constexpr int kSkaterLeadersCode = 520;
constexpr int kGoalieLeadersCode = 611;
// The goalie list's columns that hold texts.
constexpr int kGoalieMinutesColumn = 3;
constexpr int kGoalieAverageColumn = 12;

// A leader box row: its statistic's order, who may lead it, what it shows.
struct TeamLeader
{
    // Only marked for translation here; BuildLeaders passes it through tr() when it makes the row,
    // so the context in the tables below has to stay the class name.
    const char* label;
    // Has to put the best player first, since BuildLeaders takes the first one in this order who
    // fits.
    PlayerComparator order;
    int minimumGames; // a goalie's rate needs a full share of games
    QVariant (*value)(const CPlayer&);
};

// The rows appear in this order. BuildLeaders gives the box a fixed height for ten rows and a
// header, so a row added here needs a new height there.
const TeamLeader kSkaterLeaders[] = {
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Games Played"), ComparePlayerGamesPlayedDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.SkaterTotals().m_iGamesPlayed); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Goals"), ComparePlayerGoalsDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.SkaterTotals().m_iGoals); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Assists"), ComparePlayerAssistsDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.SkaterTotals().m_iAssists); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Points"), ComparePlayerPointsDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.SkaterTotals().m_iPoints); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Plus/Minus"), ComparePlayerPlusMinusDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.SkaterTotals().m_iPlusMinus); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Faceoffs Won"), ComparePlayerFaceoffsWonDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.SkaterTotals().m_iFaceoffsWon); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Hits"), ComparePlayerHitsDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.SkaterTotals().m_iHits); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Penalty Minutes"), ComparePlayerPenaltyMinutesDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.SkaterTotals().m_iPenaltyMinutes); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Powerplay Goals"), ComparePlayerPowerPlayGoalsDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.SkaterTotals().m_iPowerPlayGoals); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Shorthanded Goals"), ComparePlayerShortHandedGoalsDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.SkaterTotals().m_iShortHandedGoals); }},
};

// Counts come back as numbers and the two rates as formatted text. The average is ordered upwards
// because a lower one is better. By the minimums, a goalie with exactly 25 games can lead in save
// percentage but not in goals against average.
const TeamLeader kGoalieLeaders[] = {
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Games Played"), ComparePlayerGoalieGamesPlayedDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.GoalieTotals().m_iGamesPlayed); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Wins"), ComparePlayerWinsDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.GoalieTotals().m_iWins); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Losses"), ComparePlayerLossesDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.GoalieTotals().m_iLosses); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Save Percentage"), ComparePlayerSavePercentageDesc, 25,
     [](const CPlayer& p) -> QVariant
     { return HistoryFrame::Helper().GetDecimalText(p.GoalieTotals().m_dSavePercentage, 3); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Shutouts"), ComparePlayerShutoutsDesc, 0,
     [](const CPlayer& p) -> QVariant { return int(p.GoalieTotals().m_iShutouts); }},
    {QT_TRANSLATE_NOOP("HistoryTeamScreen", "Goals Against Average"), ComparePlayerGoalsAgainstAverageAsc, 26,
     [](const CPlayer& p) -> QVariant
     { return HistoryFrame::Helper().GetSavePercentageText(p.GoalieTotals().m_dGoalsAgainstAverage); }},
};

// The club's seasons in the league, oldest first.
QList<const CTeamHistoryEntry*> SeasonsInLeague(const CTeam& club, int league)
{
    // The pointers refer to entries inside the club's own m_vHistory and hold only as long as that
    // list is not changed. Nothing is sorted here: the order is the one in which the seasons were
    // archived, and the callers rely on it for the first and last year.
    QList<const CTeamHistoryEntry*> seasons;
    for (const CTeamHistoryEntry& e : club.m_vHistory)
        if (e.m_iLeagueId == league)
            seasons << &e;
    return seasons;
}

// The names the club went by before, without the one it bears now.
QString FormerNames(const CTeam& club)
{
    const QString current = club.GetFullName(-1);
    QStringList names;
    // Each name takes two parts, so the stored count is capped by half the number of parts. A
    // count of 3 with only 4 parts present gives 2 names.
    const int count = std::min<int>(club.m_iFormerNameCount, int(club.m_lFormerNames.size() / 2));
    for (int i = 0; i < count; ++i)
    {
        const QString name = club.GetFormerNamePart(i, 0) + QLatin1Char(' ') + club.GetFormerNamePart(i, 1);
        // The comparison uses the plain name; escaping comes after it, because the result goes
        // into a label that shows HTML.
        if (name != current)
            names << name.toHtmlEscaped();
    }
    return names.join(QStringLiteral(", "));
}

// The player's first line of the season for the club, in season and sequence
// order, alone in the totals.
template <class Line, class Totals, class Accumulate>
bool TakeLine(QList<Line> lines, Totals& totals, Accumulate accumulate, int club, int season)
{
    // The list is taken by value, so sorting it leaves the caller's order alone.
    HistoryFrame::SortLinesBySeason(lines);
    for (const Line& line : lines)
    {
        if (line.m_iTeamId != club || line.m_iSeason != season)
            continue;
        // Clearing first makes the totals hold this one line and nothing from an earlier sum. Two
        // lines for the club in one season, of 20 and 15 games, give 20 and not 35. When no line
        // fits, the totals stay as they were and the result is false.
        totals.Clear();
        accumulate(totals, line);
        return true;
    }
    return false;
}
} // namespace HistoryTeamScreenLocal

using namespace HistoryTeamScreenLocal;

HistoryTeamScreen::HistoryTeamScreen(QWidget* parent, LeagueClubRef at) : ScreenBase(parent, kScreenType)
{
    // The given league stands unless the club is known and its own league exists, in which case
    // the club's league replaces it below.
    m_iLeagueId = at.league;
    // A club's own history opens on its seasons in the league it plays in.
    if (const CTeam* club = DATABASE::GetTeam(at.club))
    {
        m_iClubId = at.club;
        m_usView = ViewTeamIndex;
        if (DATABASE::GetLeague(club->m_iLeagueId))
            m_iLeagueId = club->m_iLeagueId;
    }
    BuildForm();
}

HistoryTeamScreen::HistoryTeamScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType)
{
    m_iLeagueId = entry.GetValue(0).toInt();
    const int view = entry.GetValue(1).toInt();
    // A stored view outside the known range falls back to the league index, so the switch in
    // Rebuild meets a view it can build. The check relies on the league index being the lowest
    // value and the goalies the highest.
    m_usView = static_cast<uint16_t>(view >= ViewLeagueIndex && view <= ViewGoalies ? view : ViewLeagueIndex);
    m_iClubId = entry.GetValue(2).toInt();
    m_usSeason = static_cast<uint16_t>(entry.GetValue(3).toInt());
    // Comes after all four values are restored, because it builds the page from them at once.
    BuildForm();
}

HistoryTeamScreen::~HistoryTeamScreen()
{
    SaveHistoryEntry();
}

void HistoryTeamScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iLeagueId, int(m_usView), m_iClubId, int(m_usSeason)});
}

QVariant HistoryTeamScreen::ShownRef() const
{
    // The league index reports -1 for the club even though m_iClubId may still hold the one
    // visited last.
    return QVariant::fromValue(LeagueClubRef{m_iLeagueId, m_usView == ViewLeagueIndex ? -1 : m_iClubId});
}

void HistoryTeamScreen::BuildForm()
{
    // Rebuild addresses the buttons by position, 1 for the club and 2 and 3 for its skaters and
    // goalies, so their order here is fixed. The slots are given by name as text.
    m_PageButtons =
        HistoryFrame::Build(this, HistoryFrame::Tab::Teams,
                            {{QT_TRANSLATE_NOOP("HistoryFrame", "LEAGUE INDEX"), 150, "setIndex"},
                             {QT_TRANSLATE_NOOP("HistoryFrame", "TEAM INDEX"), 175, "setTeamIndex"},
                             {QT_TRANSLATE_NOOP("HistoryFrame", "SKATER INDEX"), 175, "setSkaterIndex"},
                             {QT_TRANSLATE_NOOP("HistoryFrame", "GOALIE INDEX"), 175, "setGoalieIndex"}},
                            false);
    updateScreen();
}

void HistoryTeamScreen::setIndex()
{
    // The club and the season are left as they are; only the view changes.
    m_usView = ViewLeagueIndex;
    updateScreen();
}

void HistoryTeamScreen::setTeamIndex()
{
    m_usView = ViewTeamIndex;
    updateScreen();
}

void HistoryTeamScreen::setSkaterIndex()
{
    // The season is the one OpenYearSlot chose last or the history entry brought back.
    m_usView = ViewSkaters;
    updateScreen();
}

void HistoryTeamScreen::setGoalieIndex()
{
    m_usView = ViewGoalies;
    updateScreen();
}

void HistoryTeamScreen::updateScreen()
{
    m_Guard.Run([this]() { Rebuild(); });
}

void HistoryTeamScreen::Rebuild()
{
    // League and club are looked up again on each rebuild from the stored ids, so the pointers are
    // not carried over from an earlier build.
    m_pLeague = DATABASE::GetLeague(m_iLeagueId);
    m_pClub = DATABASE::GetTeam(m_iClubId);
    delete m_pContent;
    // These widgets lived in the content just deleted. The pointers are cleared because a view
    // fills only its own, and the others would otherwise point at destroyed tables.
    m_pIndexTable = m_pSeasonsTable = m_pLeadersTable = nullptr;
    m_pPlayerList = nullptr;
    m_TotalsLabels.clear();

    const bool clubView = m_usView != ViewLeagueIndex;
    m_PageButtons[1]->setVisible(clubView);
    // Relies on the two player views having the highest values of the view enumeration.
    m_PageButtons[2]->setVisible(m_usView >= ViewSkaters);
    m_PageButtons[3]->setVisible(m_usView >= ViewSkaters);
    if (m_usView == ViewTeamIndex && m_pClub)
        m_PageButtons[1]->setText(m_pClub->GetDisplayName());

    m_pContent = HistoryFrame::MakeContent(this);
    // A league or club that is not in the game shows an empty page.
    if (m_pLeague && (!clubView || m_pClub))
    {
        switch (m_usView)
        {
        case ViewLeagueIndex:
            BuildLeagueIndex();
            break;
        case ViewTeamIndex:
            BuildTeamIndex();
            break;
        case ViewSkaters:
            BuildPlayers(false);
            break;
        case ViewGoalies:
            BuildPlayers(true);
            break;
        default:
            break;
        }
    }
    m_pContent->show();
}

// Makes one row for each club with at least one archived season in the league and adds those
// seasons up. The hidden key column carries the club's id for OpenTeamSlot.
void HistoryTeamScreen::BuildLeagueIndex()
{
    Table* table = MakeTable(this, m_pContent, true);
    m_pIndexTable = table;
    table->setGeometry(0, 0, m_pContent->width(), m_pContent->height());
    table->setIconSize(QSize(45, 45));
    connect(table, &QTreeWidget::itemClicked, this, &HistoryTeamScreen::OpenTeamSlot);
    table->setColumnCount(8);
    table->SetColumns({60, 0, 100, 200, 100, 100, 100, 10},
                      {QString(), tr("TEAM"), tr("YEARS"), tr("RECORD"), tr("POINTS"), tr("PLAYOFFS"),
                       tr("CHAMPION"), QString()});
    table->setColumnHidden(kClubIdColumn, true);
    AlignHeader(table, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight,
                        Qt::AlignRight, Qt::AlignRight});

    const int league = m_pLeague->GetId();
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        const CTeam* club = g_Teams.at(i);
        if (!club)
            continue;
        const QList<const CTeamHistoryEntry*> seasons = SeasonsInLeague(*club, league);
        // Leaves out clubs without a season here, and so guarantees that first() and last() below
        // have an entry to read.
        if (seasons.isEmpty())
            continue;
        // Two seasons of 40-30-12 and 45-28-9 are shown as 85-58-21. Playoff seasons and titles
        // are counted by adding 1 for each flag that is set.
        int wins = 0, losses = 0, overtime = 0, points = 0, playoffs = 0, titles = 0;
        for (const CTeamHistoryEntry* e : seasons)
        {
            const StandingsLine line = e->GetStandingsLine();
            wins += line.wins;
            losses += line.losses;
            overtime += line.overtimeLosses;
            points += e->m_iPoints;
            playoffs += e->m_bMadePlayoffs ? 1 : 0;
            titles += e->m_bChampion ? 1 : 0;
        }
        auto* item = new TableItem(table);
        if (!club->GetLogo().isNull())
            item->setIcon(0, QIcon(QPixmap::fromImage(club->GetLogo())));
        // The label placed over this cell shows the club; the item itself holds only -1, so code
        // that reads the cell's text does not get the name.
        item->setData(1, Qt::DisplayRole, -1);
        auto* label = new StandartLabelClick();
        label->setObjectName(QStringLiteral("TableClick"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setWordWrap(true);
        label->setText(club->GetLink(true, false, false) + QStringLiteral("<br>") + FormerNames(*club) +
                       QStringLiteral("<br>"));
        // The link is handled by this page's own slot, which opens the club's seasons here, and is
        // not passed on through openLabelLink.
        connect(label, &StandartLabelClick::linkActivated, this, &HistoryTeamScreen::openLabelLinkSlot);
        table->setItemWidget(item, 1, label);
        item->setText(
            2, QStringLiteral("%1 - %2").arg(seasons.first()->m_iSeason).arg(seasons.last()->m_iSeason));
        item->setText(3, QStringLiteral("%1-%2-%3").arg(wins).arg(losses).arg(overtime));
        // Stored as numbers and not as text, since as text 100 would come before 20.
        item->setData(4, Qt::DisplayRole, points);
        item->setData(5, Qt::DisplayRole, playoffs);
        item->setData(6, Qt::DisplayRole, titles);
        item->setData(kClubIdColumn, Qt::DisplayRole, club->GetId());
        for (int c = 2; c <= 6; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_iIdColumn = kClubIdColumn;
    table->m_SortColumns.m_iIdColumn = kClubIdColumn;
    // Switched on after the rows are complete: a QTreeWidget that sorts while its cells are being
    // set can move rows in the middle of the filling.
    table->setSortingEnabled(true);
    table->sortItems(0, Qt::AscendingOrder);
    HistoryFrame::NoteWhenEmpty(table, tr("No club has finished a season in the %1 yet. The clubs' records "
                                          "come in when this season is over.")
                                           .arg(m_pLeague->GetName()));
}

// Makes one row for each season of the club in this league, in the order SeasonsInLeague returns
// them. Rebuild calls it only when both league and club exist, so neither is checked again.
void HistoryTeamScreen::BuildTeamIndex()
{
    Table* table = MakeTable(this, m_pContent, false);
    m_pSeasonsTable = table;
    table->setGeometry(0, 0, m_pContent->width(), m_pContent->height());
    table->setIconSize(QSize(105, 23));
    connect(table, &QTreeWidget::itemClicked, this, &HistoryTeamScreen::OpenYearSlot);
    table->setColumnCount(10);
    table->SetColumns({75, 80, 80, 80, 80, 80, 80, 100, 100, 10},
                      {tr("YEAR"), tr("GP"), tr("W"), tr("L"), tr("OT"), tr("P"), tr("FINISH"),
                       tr("PLAYOFFS"), tr("CHAMPION"), QString()});
    table->setColumnHidden(kSeasonIdColumn, true);
    const QList<Qt::Alignment> align = {Qt::AlignLeft,  Qt::AlignRight,   Qt::AlignRight,
                                        Qt::AlignRight, Qt::AlignRight,   Qt::AlignRight,
                                        Qt::AlignRight, Qt::AlignHCenter, Qt::AlignHCenter};
    AlignHeader(table, align);
    for (const CTeamHistoryEntry* e : SeasonsInLeague(*m_pClub, m_pLeague->GetId()))
    {
        auto* item = new TableItem(table);
        // A season is stored as its first year, so 2010 reads 2010/2011.
        item->setText(0, QStringLiteral("%1/%2").arg(e->m_iSeason).arg(e->m_iSeason + 1));
        // The season as the standings showed it on its last day.
        const StandingsLine line = e->GetStandingsLine();
        // The order matches columns 1 to 6, which the loop fills with an offset of one. The last
        // value, m_iReserved2, is the one shown under FINISH.
        const int values[] = {line.games,          line.wins,   line.losses,
                              line.overtimeLosses, line.points, e->m_iReserved2};
        for (int c = 0; c < 6; ++c)
            item->setData(c + 1, Qt::DisplayRole, values[c]);
        item->setText(7, e->m_bMadePlayoffs ? QStringLiteral("X") : QStringLiteral("-"));
        item->setText(8, e->m_bChampion ? QStringLiteral("X") : QStringLiteral("-"));
        // Holds the bare year for OpenYearSlot, because the text in the first column, such as
        // 2010/2011, does not convert to a number.
        item->setData(kSeasonIdColumn, Qt::DisplayRole, e->m_iSeason);
        for (int c = 0; c < align.size(); ++c)
            item->setTextAlignment(c, align[c] | Qt::AlignVCenter);
    }
    m_iIdColumn = kSeasonIdColumn;
    table->m_SortColumns.m_iIdColumn = kSeasonIdColumn;
    HistoryFrame::NoteWhenEmpty(table, tr("The %1 have not finished a season in the %2 yet. Their first "
                                          "season comes in when this one is over.")
                                           .arg(m_pClub->GetFullName(-1), m_pLeague->GetName()));
}

// Answers whether the player has a line for the club in the chosen season and, if so, leaves that
// line in his totals. The method is const for the screen only: the player is changed. It needs
// m_pLeague and m_pClub, which Rebuild has checked.
bool HistoryTeamScreen::TakeSeasonLine(CPlayer* player, bool goalies) const
{
    const int league = m_pLeague->GetId();
    const int club = m_pClub->GetId();
    if (goalies)
    {
        QList<CGoalieSeasonLine> lines;
        // The lines are collected for the league without naming a club or season; TakeLine does
        // that selection itself.
        player->CollectGoalieStatLines(lines, 0, league, -1, kTeamSeasonKind, -1);
        return TakeLine(lines, player->GoalieTotals(), CStatLine::AccumulateGoalie, club, m_usSeason);
    }
    QList<CSkaterSeasonLine> lines;
    player->CollectSkaterStatLines(lines, 0, league, -1, kTeamSeasonKind, -1);
    return TakeLine(lines, player->SkaterTotals(), CStatLine::AccumulateSkater, club, m_usSeason);
}

// Builds the player list, the totals row and the leaders box from top to bottom on one canvas,
// each part starting where the last one ended. The scroll area moves the canvas as a whole.
void HistoryTeamScreen::BuildPlayers(bool goalies)
{
    if (m_usView == ViewSkaters)
    {
        const QString name = m_pClub->GetDisplayName();
        m_PageButtons[2]->setText(tr("%1 Skater").arg(name));
        m_PageButtons[3]->setText(tr("%1 Goalies").arg(name));
    }
    m_BrowsePlayers.clear();

    const int W = g_iScreenWidth - 2;
    auto* scroll = new QScrollArea(m_pContent);
    scroll->setGeometry(0, 0, W, g_iScreenHeight - HistoryFrame::kContentTop - 30);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    // Has no parent yet; scroll takes ownership when it receives the canvas in setWidget, after
    // its contents are built.
    auto* canvas = new QLabel();
    canvas->setObjectName(QStringLiteral("clip_content_background"));

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    auto* list = new PlayerTable(canvas);
    // Set this early because BuildTotals and BuildLeaders take widths, rows and players from this
    // member.
    m_pPlayerList = list;
    list->setHeader(header);
    list->EnableCustomSort();
    list->setIconSize(QSize(70, 15));
    connect(header, &Header::changeEnter, list, &PlayerTable::prepareTooltip);
    connect(list, &QTreeWidget::itemClicked, this, &HistoryTeamScreen::OpenPlayerSlot);
    connect(list, &PlayerTable::openLabelLink, this, &HistoryTeamScreen::openLabelLink);
    connect(list, &PlayerTable::BackSlotClicked, this, &HistoryTeamScreen::BackSlotClicked);
    connect(list, &PlayerTable::NextSlotClicked, this, &HistoryTeamScreen::NextSlotClicked);

    // Active players first, then the retired, each his first line for the club
    // that season.
    for (int i = 0; i < g_Players.size(); ++i)
        if (CPlayer* p = g_Players.at(i); p && !p->m_bInactive && TakeSeasonLine(p, goalies))
            m_BrowsePlayers.append(p);
    // The same call that tests a player also loads his season line into his totals, so the rows
    // and the totals row can read it afterwards. Unlike the loop above, this one does not look at
    // m_bInactive.
    for (int i = 0; i < g_RetiredPlayers.size(); ++i)
        if (CPlayer* p = g_RetiredPlayers.at(i); p && TakeSeasonLine(p, goalies))
            m_BrowsePlayers.append(p);

    list->m_iPage = -1;
    list->m_iViewType = goalies ? kGoalieSeasonView : kSkaterSeasonView;
    list->m_iStatsLeagueId = m_pLeague->GetId();
    list->m_iStatsSplit = kTeamSeasonKind;
    list->m_PlayerList = m_BrowsePlayers;
    list->m_SortColumns = TableSortColumns::None();
    list->m_SortColumns.m_iIdColumn = kPlayerIdColumn;
    // The rows have to be in the list before BuildTotals runs, because it adds up their cells.
    HistoryFrame::SortAsRemembered(list);
    // Allows 22 pixels for each player and for the header, so 24 players give a height of 550 and
    // an empty list still has 22.
    list->setGeometry(0, 0, W, (int(m_BrowsePlayers.size()) + 1) * 22);
    m_iIdColumn = kPlayerIdColumn;

    int y = list->height();
    // BuildTotals returns the height it used, while BuildLeaders returns its bottom edge. With 24
    // skaters the totals start at 550, the leaders at 550 + 20 + 25 = 595 and end at 837, and the
    // canvas is 852 high.
    y += BuildTotals(canvas, y, goalies);
    const int bottom = BuildLeaders(canvas, y + 25, goalies);
    canvas->setGeometry(0, 0, g_iScreenWidth - 12, bottom + 15);
    scroll->setWidget(canvas);

    // The leaders' sums took the players' totals: each listed player gets his
    // club-season line back, so a header click orders by the numbers shown.
    for (CPlayer* p : std::as_const(m_BrowsePlayers))
        TakeSeasonLine(p, goalies);
}

// Lays one label under each column of the list and fills it with the sum of that column. It has to
// run before BuildLeaders, because the goalies' time and goals are read from the player totals.
int HistoryTeamScreen::BuildTotals(QWidget* canvas, int y, bool goalies)
{
    constexpr int kHeight = 20;
    PlayerTable* list = m_pPlayerList;
    const int columns = list->columnCount();
    // Column 1 gets the width the other columns leave over. With a list 1000 wide and 700 in the
    // others it is 293 for skaters and 292 for goalies; a negative rest becomes 0.
    int others = 0;
    for (int c = 0; c < columns; ++c)
        if (c != 1)
            others += list->columnWidth(c);
    int x = 0;
    // Added up from the players and not from the cells, since the minutes and the average are
    // texts in the list.
    qint64 seconds = 0, goalsAgainst = 0;
    if (goalies)
        for (const CPlayer* p : std::as_const(list->m_PlayerList))
        {
            seconds += p->GoalieTotals().m_iTimeOnIce;
            goalsAgainst += p->GoalieTotals().m_iGoalsAgainst;
        }
    for (int c = 0; c < columns; ++c)
    {
        auto* label = new HeaderLabel(canvas);
        const int width = c == 1 ? list->width() - others - (goalies ? 8 : 7) : list->columnWidth(c);
        label->setGeometry(x, y, std::max(0, width), kHeight);
        x += std::max(0, width);
        if (c == 1)
            label->setText(tr("TOTALS %1/%2").arg(m_usSeason).arg(m_usSeason + 1));
        else if (c >= 2)
        {
            QString text;
            // The seconds are added first and divided once, so the fractions of a minute are lost
            // only at the end: 90 and 90 seconds make 3 minutes, not 2.
            if (goalies && c == kGoalieMinutesColumn)
                text = QString::number(seconds / 60);
            else if (goalies && c == kGoalieAverageColumn)
                // The goalies' goals against per sixty minutes, all together.
                text = HistoryFrame::Helper().GetDecimalText(
                    seconds > 0 ? goalsAgainst * 3600.0 / seconds : 0.0, 2);
            else
            {
                // Reads the numbers from the rows as displayed; cells of 10, 7 and 3 give 20, and
                // a list without rows gives 0.
                qint64 sum = 0;
                for (int r = 0; r < list->topLevelItemCount(); ++r)
                    sum += list->topLevelItem(r)->data(c, Qt::DisplayRole).toLongLong();
                text = QString::number(sum);
            }
            label->setText(text);
        }
        label->setAlignment((c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        // One label is stored for each column, so the position in this list is the column number.
        m_TotalsLabels << label;
    }
    return kHeight;
}

// Finds, for each statistic, the best player of the club among the league's players of the season,
// and returns the bottom edge of the box.
int HistoryTeamScreen::BuildLeaders(QWidget* canvas, int y, bool goalies)
{
    Table* table = MakeTable(this, canvas, true);
    m_pLeadersTable = table;
    // The heights are 22 pixels for a header and for each possible row: 11 x 22 = 242 for the ten
    // skater rows, 7 x 22 = 154 for the six goalie rows.
    table->setGeometry(0, y, m_pPlayerList->width() / 2 - 5, goalies ? 154 : 242);
    table->setColumnCount(3);
    table->SetColumns({0, 200, 75}, {tr("LEADERS"), QString(), QString()});
    AlignHeader(table, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter});

    // The league's players of the season with their whole regular season in the
    // league; each counts for his first club of that season.
    QList<CPlayer*> qualified;
    // This replaces totals that the list was built from, which is why the totals row is finished
    // before and BuildPlayers reloads the club's lines after.
    m_pLeague->GetLeaders(qualified, goalies ? kGoalieLeadersCode : kSkaterLeadersCode, false, 0, m_usSeason,
                          1);
    const int club = m_pClub->GetId();
    const TeamLeader* leaders = goalies ? kGoalieLeaders : kSkaterLeaders;
    const int count = goalies ? int(std::size(kGoalieLeaders)) : int(std::size(kSkaterLeaders));
    for (int i = 0; i < count; ++i)
    {
        const TeamLeader& leader = leaders[i];
        // Each statistic sorts its own copy, so the result for one row does not depend on the sort
        // done for the row before.
        QList<CPlayer*> ordered = qualified;
        SortPlayers(ordered, leader.order, ShownContext(m_pClub ? m_pClub->m_iId : -1, m_iLeagueId));
        // The whole league is ordered and the first player who fits is taken. For save percentage,
        // if the top goalie plays elsewhere, the next is the club's with 12 games and the third is
        // the club's with 30, the third leads.
        const auto found = std::find_if(ordered.cbegin(), ordered.cend(),
                                        [&](const CPlayer* p)
                                        {
                                            const int team = goalies ? p->GoalieTotals().m_iTeamId
                                                                     : p->SkaterTotals().m_iTeamId;
                                            const int games = goalies ? p->GoalieTotals().m_iGamesPlayed
                                                                      : p->SkaterTotals().m_iGamesPlayed;
                                            return team == club && games >= leader.minimumGames;
                                        });
        // A statistic without a fitting player gets no row, so the box can hold fewer rows than
        // its table of leaders.
        if (found == ordered.cend())
            continue;
        const CPlayer* p = *found;
        auto* item = new TableItem(table);
        item->setText(0, tr(leader.label));
        item->setData(1, Qt::DisplayRole, -1);
        // The name is a link label laid over the cell, whose own data is only -1. The link is told
        // whether the player is in the retired list.
        table->setItemWidget(item, 1,
                             HistoryFrame::MakeLinkLabel(this,
                                                         p->GetLink(true, HistoryFrame::InRetiredList(p)),
                                                         Qt::AlignLeft | Qt::AlignVCenter));
        item->setData(2, Qt::DisplayRole, leader.value(*p));
        item->setTextAlignment(2, Qt::AlignCenter);
    }
    return y + table->height();
}

void HistoryTeamScreen::OpenTeamSlot(QTreeWidgetItem* item, int button)
{
    if (button != 0 || !item)
        return;
    // An unreadable cell would convert to 0; ok keeps that from being taken as club 0.
    bool ok = false;
    const int club = item->text(kClubIdColumn).toInt(&ok);
    // A key that names no club opens nothing.
    if (!ok || !DATABASE::GetTeam(club))
        return;
    // Club and view are both set before updateScreen, since Rebuild reads them together.
    m_iClubId = club;
    m_usView = ViewTeamIndex;
    updateScreen();
}

void HistoryTeamScreen::OpenYearSlot(QTreeWidgetItem* item, int button)
{
    if (button != 0 || !item)
        return;
    bool ok = false;
    const int season = item->text(kSeasonIdColumn).toInt(&ok);
    // Negative years are stopped before the cast to 16 bits without sign, which would turn -1 into
    // 65535.
    if (!ok || season < 0)
        return;
    m_usSeason = static_cast<uint16_t>(season);
    // A season opens on its skaters; the goalies are reached from there by their button.
    m_usView = ViewSkaters;
    updateScreen();
}

void HistoryTeamScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    if (button != 0 || !item)
        return;
    // A key that names no player opens nothing.
    if (!RowPlayer(item))
        return;
    // Id and retired mark together name the row's player, and the page's players go along as the
    // list to browse.
    emit openPlayerInfoScreen(BrowseList::FromList({RowId(item), RowRetired(item)}, m_BrowsePlayers));
}

// Opens the club named in a link. The text has to contain "team" and end in a number after its
// first '#': "team#12" opens club 12.
void HistoryTeamScreen::openLabelLinkSlot(QString text)
{
    if (!text.contains(QLatin1String("team")))
        return;
    const int hash = text.indexOf(QLatin1Char('#'));
    // Leaves when there is no '#' or nothing follows it, as in "team#".
    if (hash < 0 || hash == text.size() - 1)
        return;
    bool ok = false;
    const int club = text.mid(hash + 1).toInt(&ok);
    // Text after the '#' that is not a whole number, or a number that names no club, leaves the
    // page as it is.
    if (!ok || !DATABASE::GetTeam(club))
        return;
    m_iClubId = club;
    m_usView = ViewTeamIndex;
    updateScreen();
}
