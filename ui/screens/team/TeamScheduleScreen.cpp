/*
 * Lists a club's games in rows that carry, in two hidden columns, the numbers needed to find each
 * game again. Both constructors run BuildPage, which makes the tabs and the table and then calls
 * updateScreen to fill it from CollectGames. A click turns the hidden numbers back into a GameRef,
 * so no row holds a game pointer. The club's id and the last clicked row go into the history when
 * the screen is destroyed, and the history constructor takes them back so that the list scrolls to
 * the same row.
 */
#include "ui/screens/team/TeamScheduleScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/ClubMarkColour.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace TeamScheduleScreenLocal
{
// A club run by a human manager stands out in the list.
const QColor kHumanClubColour = ClubMarkOnDark();

// A missing club or a null logo image adds no picture, so the row is still built and its logo cell
// simply shows no club.
QIcon ScheduleLogo(const CTeam* club)
{
    QIcon icon(QStringLiteral(" "));
    if (club && !club->GetLogo().isNull())
        icon.addPixmap(QPixmap::fromImage(club->GetLogo()), QIcon::Normal, QIcon::Off);
    return icon;
}
} // namespace TeamScheduleScreenLocal

using namespace TeamScheduleScreenLocal;

TeamScheduleScreen::TeamScheduleScreen(QWidget* parent, ClubRef club)
    : ScreenBase(parent, kScreenType), m_iTeamId(club.club)
{
    BuildPage();
}

// Reads the values by position, so their order must match the list that SaveHistoryEntry pushes:
// club first, row second.
TeamScheduleScreen::TeamScheduleScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iTeamId(entry.GetValue(0).toInt()), m_iRow(entry.GetValue(1).toInt())
{
    BuildPage();
}

TeamScheduleScreen::~TeamScheduleScreen()
{
    // In a destructor the virtual call stays with this class's own version, and the members it
    // reads are still alive.
    SaveHistoryEntry();
}

void TeamScheduleScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iTeamId, m_iRow});
}

void TeamScheduleScreen::BuildPage()
{
    LeagueScreenFrame::SetUpScreen(this, true);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 0, W, 28));
    auto* home = new QPushButton(tr("TEAM HOME"), this);
    home->setObjectName(QStringLiteral("tab_first"));
    home->setGeometry(0, 0, 100, 28);
    connect(home, &QPushButton::clicked, this, [this] { emit openTeamHomeScreen(false); });
    auto* schedule = new QPushButton(tr("SCHEDULE"), this);
    schedule->setObjectName(QStringLiteral("tab_first_selected"));
    schedule->setGeometry(100, 0, 95, 28);
    schedule->setEnabled(false);
    LeagueScreenFrame::BuildSubBar(this);
    LeagueScreenFrame::BuildBottomBar(this);
    // The list starts at 55 and stops 28 above the bottom edge: with H = 700 it is 617 high and
    // ends at 672.
    m_pTable = LeagueScreenFrame::BuildList(this, QRect(2, 55, W - 4, H - 28 - 55),
                                            QStringLiteral("alternate_row_color"), QSize(70, 25), true);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &TeamScheduleScreen::OpenReportSlot);
    // Has to come last, as it uses m_pTable without a check.
    updateScreen();
}

QList<TeamScheduleScreen::ScheduledGame> TeamScheduleScreen::CollectGames(const CTeam* club)
{
    QList<ScheduledGame> games;
    if (!club)
        return games;
    const int id = club->GetId();
    const CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
    if (!league)
        return games;
    // The index kept is the game's place in the league's own schedule, not in the returned list,
    // so sorting does not disturb it.
    for (int j = 0; j < league->GetGameCount(); ++j)
        if (const CGame* game = league->GetGame(j); game && game->Involves(id))
            games << ScheduledGame{game, j, -1};
    // The competitions of the club's own league: a club outside the selected
    // league keeps its playoff games.
    for (int t = 0; t < g_Tournaments.size(); ++t)
    {
        const CTournament* competition = g_Tournaments.at(t);
        // Skipped entries still count in t, which stays the competition's position in
        // g_Tournaments.
        if (!competition || competition->GetLeagueId() != club->GetLeagueId())
            continue;
        for (uint16_t j = 0; j < competition->GetGameCount(); ++j)
            if (const CGame* game = competition->GetGame(j); game && game->Involves(id))
                games << ScheduledGame{game, j, t};
    }
    // The stable sort keeps the collecting order within a date: a league game comes before a
    // competition game of the same day, and games of one list stay in index order.
    std::stable_sort(games.begin(), games.end(),
                     [](const ScheduledGame& a, const ScheduledGame& b)
                     { return a.game->GetDate() < b.game->GetDate(); });
    return games;
}

void TeamScheduleScreen::updateScreen()
{
    // The club is looked up anew at each refresh. If there is none, CollectGames returns no games
    // and the list shows only its headers.
    m_pTeam = DATABASE::GetTeam(m_iTeamId);
    emit UpdateUpperAreaInfo(-1, -1, m_iTeamId, -1, -1);
    OfficeScreenFrame::ApplyTeamColours(this, m_pTeam);
    // Hidden until all rows are in, so that the list is not repainted while it is being rebuilt.
    m_pTable->hide();
    m_pTable->clear();
    // Eight columns: 0 to 5 are shown, 6 and 7 hold the game's index and its competition.
    m_pTable->setColumnCount(kCompetitionColumn + 1);
    m_pTable->SetColumns({175, 50, -200, 50, -200, 75}, {tr("DATE"), QStringLiteral(" "), tr("AWAY TEAM"),
                                                         QStringLiteral(" "), tr("HOME TEAM"), tr("SCORE")});
    m_pTable->setColumnHidden(kGameColumn, true);
    m_pTable->setColumnHidden(kCompetitionColumn, true);
    for (int c = 0; c < 5; ++c)
        m_pTable->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    for (const ScheduledGame& scheduled : CollectGames(m_pTeam))
    {
        const CGame* game = scheduled.game;
        const CTeam* away = DATABASE::GetTeam(game->GetAwayTeamId());
        const CTeam* home = DATABASE::GetTeam(game->GetHomeTeamId());
        auto* item = new TableItem(m_pTable);
        item->setText(0,
                      g_pHelper ? g_pHelper->GetDateTextShort(game->GetDate()) : game->GetDate().toString());
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        item->setIcon(1, ScheduleLogo(away));
        item->setText(2, away ? away->GetFullName(-1) : QString());
        item->setIcon(3, ScheduleLogo(home));
        item->setText(4, home ? home->GetFullName(-1) : QString());
        if (away && away->m_bHumanManaged)
            item->setForeground(2, kHumanClubColour);
        if (home && home->m_bHumanManaged)
            item->setForeground(4, kHumanClubColour);
        // The away score comes first, matching the order of the team columns: a 3 to 2 away win
        // reads "3 - 2".
        item->setText(5, game->IsPlayed()
                             ? QStringLiteral("%1 - %2").arg(game->GetAwayScore()).arg(game->GetHomeScore())
                             : QStringLiteral("-"));
        item->setTextAlignment(5, Qt::AlignCenter);
        // Stored under the display role because OpenReportSlot reads both numbers back with
        // text().
        item->setData(kGameColumn, Qt::DisplayRole, scheduled.index);
        item->setData(kCompetitionColumn, Qt::DisplayRole, scheduled.competition);
    }
    m_pTable->show();
    // A remembered row past the end, for instance after the schedule has shrunk, gives no item and
    // the list is not scrolled.
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iRow))
        m_pTable->scrollToItem(item);
}

void TeamScheduleScreen::OpenReportSlot(QTreeWidgetItem* item, int column)
{
    // Remembered before the checks below, so a click in any column sets the row for the history,
    // while only the date column opens a box score.
    m_iRow = m_pTable->currentIndex().row();
    if (column != 0 || !item || !m_pTeam)
        return;
    // The club's league fits both kinds of game, because CollectGames takes competitions of that
    // league alone; -1 marks its regular schedule.
    const GameRef shown{m_pTeam->GetLeagueId(), item->text(kCompetitionColumn).toInt(),
                        item->text(kGameColumn).toInt()};
    const CGame* game = DATABASE::GetGame(shown.league, shown.competition, shown.game);
    if (game && game->IsPlayed())
        emit openBoxscoreScreen(shown);
}
