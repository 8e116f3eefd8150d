#include "ui/screens/history/MilestoneWatchScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/SubHeaderLabel.h"

#include <QDate>
#include <QPushButton>
#include <map>
#include <vector>

namespace MilestoneWatchScreenLocal
{
constexpr int kMilestoneLineKind = 1;

// One section: a career total, the step between milestones, the total a
// player must pass before he is watched and how close he must be.
struct Section
{
    const char* title;
    int (*total)(const CPlayer&);
    int step;
    int floor;
    int window;
    const char* valueText;
    PlayerComparator order;
};

const Section kSkaterSections[] = {
    {QT_TRANSLATE_NOOP("MilestoneWatchScreen", "MILESTONE GAMES PLAYED"),
     [](const CPlayer& p) { return int(p.SkaterTotals().m_iGamesPlayed); }, 250, 500, 30, "%1 GP",
     ComparePlayerGamesPlayedDesc},
    {QT_TRANSLATE_NOOP("MilestoneWatchScreen", "MILESTONE GOALS"),
     [](const CPlayer& p) { return int(p.SkaterTotals().m_iGoals); }, 100, 200, 30, "%1 Goals",
     ComparePlayerGoalsDesc},
    {QT_TRANSLATE_NOOP("MilestoneWatchScreen", "MILESTONE ASSISTS"),
     [](const CPlayer& p) { return int(p.SkaterTotals().m_iAssists); }, 250, 250, 50, "%1 Assists",
     ComparePlayerAssistsDesc},
    {QT_TRANSLATE_NOOP("MilestoneWatchScreen", "MILESTONE POINTS"),
     [](const CPlayer& p) { return int(p.SkaterTotals().m_iGoals) + p.SkaterTotals().m_iAssists; }, 300, 400,
     75, "%1 Points", ComparePlayerPointsDesc},
};

const Section kGoalieSections[] = {
    {QT_TRANSLATE_NOOP("MilestoneWatchScreen", "MILESTONE GAMES PLAYED"),
     [](const CPlayer& p) { return int(p.GoalieTotals().m_iGamesPlayed); }, 200, 300, 50, "%1 GP",
     ComparePlayerGoalieGamesPlayedDesc},
    {QT_TRANSLATE_NOOP("MilestoneWatchScreen", "MILESTONE WINS"),
     [](const CPlayer& p) { return int(p.GoalieTotals().m_iWins); }, 200, 0, 50, "%1 Wins",
     ComparePlayerWinsDesc},
    {QT_TRANSLATE_NOOP("MilestoneWatchScreen", "MILESTONE SHUTOUTS"),
     [](const CPlayer& p) { return int(p.GoalieTotals().m_iShutouts); }, 25, 25, 10, "%1 Shutouts",
     ComparePlayerShutoutsDesc},
    {QT_TRANSLATE_NOOP("MilestoneWatchScreen", "MILESTONE SAVES"),
     [](const CPlayer& p) { return int(p.GoalieTotals().m_iSaves); }, 5000, 5000, 500, "%1 Saves",
     ComparePlayerSavesDesc},
};

// A player's career in the league as the sections read it.
struct Career
{
    CPlayer* player = nullptr;
    int index = -1;
    CSkaterTotals skater;
    CGoalieTotals goalie;
};

// What decides whether kept careers still hold: the day, the league's played
// games, and the players with their season lines.
struct Stamp
{
    QDate today;
    int playedGames = 0;
    int players = 0;
    qint64 lines = 0;
    bool operator==(const Stamp&) const = default;
};

struct Kept
{
    Stamp stamp;
    std::vector<Career> careers;
};

std::map<std::pair<int, bool>, Kept>& TheCache()
{
    static std::map<std::pair<int, bool>, Kept> cache;
    return cache;
}

int g_iSumCount = 0;

Stamp StampOf(const CLeague* league, bool goalies)
{
    Stamp stamp;
    stamp.today = CPerson::Today();
    if (league)
        for (const CGame& game : league->m_vSchedule)
            stamp.playedGames += game.IsPlayed() ? 1 : 0;
    stamp.players = g_Players.size();
    for (int i = 0; i < g_Players.size(); ++i)
        if (const CPlayer* p = g_Players.at(i))
            stamp.lines += qint64(goalies ? p->m_lGoalieSeasonLines.size() : p->m_lSkaterSeasonLines.size());
    return stamp;
}

// Every kept player still stands at his place and has not retired since.
bool StillInPlace(const std::vector<Career>& careers)
{
    for (const Career& c : careers)
        if (g_Players.at(c.index) != c.player || c.player->m_bRetired)
            return false;
    return true;
}

// The watched players of the view with their careers in the league: skaters
// who play for a club of the league, goalies wherever they are now; only those
// with lines of the league, retired players never.
std::vector<Career> SumCareers(int leagueId, bool goalies)
{
    ++g_iSumCount;
    std::vector<Career> careers;
    for (int i = 0; i < g_Players.size(); ++i)
    {
        CPlayer* p = g_Players.at(i);
        if (!p || p->m_bRetired)
            continue;
        if (goalies)
            p->SumGoalieCareer(leagueId, kMilestoneLineKind, 0);
        else
        {
            const CTeam* team = DATABASE::GetTeam(p->GetTeamId());
            if (!team || team->GetLeagueId() != leagueId)
                continue;
            p->SumSkaterCareer(leagueId, kMilestoneLineKind, 0);
        }
        // No line of the league: every total is 0, under every floor.
        if (p->m_iCareerFirstSeason == 0)
            continue;
        careers.push_back({p, i, p->SkaterTotals(), p->GoalieTotals()});
    }
    return careers;
}

// The careers of the league for the day, kept while the screen is open; summed again when a game was played,
// a line or a player came or a kept player moved or retired.
QList<CPlayer*> WatchedPlayers(int leagueId, bool goalies)
{
    const CLeague* league = DATABASE::GetLeague(leagueId);
    Kept& kept = TheCache()[{leagueId, goalies}];
    const Stamp stamp = StampOf(league, goalies);
    if (!(kept.stamp == stamp) || !StillInPlace(kept.careers))
    {
        kept.careers = SumCareers(leagueId, goalies);
        kept.stamp = stamp;
    }
    QList<CPlayer*> players;
    for (const Career& c : kept.careers)
    {
        // The sections read the totals the career left in the player.
        if (goalies)
            c.player->GoalieTotals() = c.goalie;
        else
            c.player->SkaterTotals() = c.skater;
        players << c.player;
    }
    return players;
}

QString TeamText(const CPlayer& p)
{
    const CTeam* team = DATABASE::GetTeam(p.GetTeamId());
    return team ? team->GetFullName(-1) : QStringLiteral("-");
}
} // namespace MilestoneWatchScreenLocal

using namespace MilestoneWatchScreenLocal;

int MilestoneWatchScreen::SumCount()
{
    return g_iSumCount;
}

MilestoneWatchScreen::MilestoneWatchScreen(QWidget* parent, LeagueRef league) : ScreenBase(parent, kScreenType)
{
    m_iLeagueId = league.league;
    // Careers are kept while the screen is open: another game may stand in the
    // lists since it was last shown.
    TheCache().clear();
    BuildForm();
}

MilestoneWatchScreen::MilestoneWatchScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType)
{
    TheCache().clear();
    m_iLeagueId = entry.GetValue(0).toInt();
    m_usView = entry.GetValue(1).toInt() == ViewGoalies ? ViewGoalies : ViewSkaters;
    BuildForm();
}

MilestoneWatchScreen::~MilestoneWatchScreen()
{
    SaveHistoryEntry();
}

void MilestoneWatchScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iLeagueId, int(m_usView)});
}

void MilestoneWatchScreen::BuildForm()
{
    m_PageButtons = HistoryFrame::BuildOwnTab(
        this, QT_TRANSLATE_NOOP("HistoryFrame", "MILESTONE WATCH"), 140, "tab_first_selected",
        {{QT_TRANSLATE_NOOP("HistoryFrame", "SKATER MILESTONES"), 200, "setSkater"},
         {QT_TRANSLATE_NOOP("HistoryFrame", "GOALIE MILESTONES"), 200, "setGoalies"}});
    m_pList = HistoryFrame::MakeTable(this, this, false);
    m_pList->setObjectName(QStringLiteral("alternate_row_color"));
    m_pList->setGeometry(2, HistoryFrame::kContentTop, g_iScreenWidth - 4, g_iScreenHeight - 81);
    connect(m_pList, &QTreeWidget::itemClicked, this, &MilestoneWatchScreen::OpenPlayerSlot);
}

void MilestoneWatchScreen::setSkater()
{
    m_usView = ViewSkaters;
    updateScreen();
}

void MilestoneWatchScreen::setGoalies()
{
    m_usView = ViewGoalies;
    updateScreen();
}

void MilestoneWatchScreen::updateScreen()
{
    // A sub-tab clicked while the progress dialog is up waits for this refresh.
    m_Guard.Run([this]() { Rebuild(); });
}

void MilestoneWatchScreen::Rebuild()
{
    const bool goalies = m_usView == ViewGoalies;
    m_PageButtons[0]->setEnabled(goalies);
    m_PageButtons[1]->setEnabled(!goalies);
    m_pList->clear();
    m_pList->hide();
    m_pList->m_SortColumns = TableSortColumns::None();
    m_pList->m_SortColumns.m_iIdColumn = kIdColumn;
    m_pList->setColumnCount(6);
    m_pList->SetColumns({0, 55, 185, 110, 110, 110},
                        {tr("PLAYER"), tr("AGE"), tr("TEAM"), tr("MILESTONE"), tr("CURRENT"), tr("NEEDS")});
    HistoryFrame::AlignHeader(m_pList, QList<Qt::Alignment>(6, Qt::AlignLeft));

    emit openProgressDialog(5);
    QList<CPlayer*> players =
        DATABASE::GetLeague(m_iLeagueId) ? WatchedPlayers(m_iLeagueId, goalies) : QList<CPlayer*>();
    const Section* sections = goalies ? kGoalieSections : kSkaterSections;
    int watched = 0;
    for (int s = 0; s < 4; ++s)
    {
        const Section& section = sections[s];
        emit updateProgressDialog(s + 1, tr("Processing"));
        SortPlayers(players, section.order, ShownContext(-1, m_iLeagueId));
        auto* head = new TableItem(m_pList);
        for (int c = 0; c < 6; ++c)
        {
            auto* label = new SubHeaderLabel();
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (c == 0)
                label->setText(tr(section.title));
            m_pList->setItemWidget(head, c, label);
        }
        for (CPlayer* p : std::as_const(players))
        {
            const int value = section.total(*p);
            const int needs = section.step - value % section.step;
            if (value <= section.floor || needs > section.window)
                continue;
            const QString text = QString::fromLatin1(section.valueText);
            auto* item = new TableItem(m_pList);
            item->setText(0, p->GetFullName());
            item->setData(1, Qt::DisplayRole, int(p->GetAge()));
            item->setText(2, TeamText(*p));
            item->setText(3, text.arg(value + needs));
            item->setText(4, text.arg(value));
            item->setText(5, text.arg(needs));
            item->setData(kIdColumn, Qt::DisplayRole, p->GetId());
            ++watched;
        }
    }
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    HistoryFrame::ShowEmptyNote(
        m_pList,
        (goalies ? tr("No goalie of the %1 is close to a milestone yet. A goalie shows here once his "
                      "wins, shutouts or games come within reach of the next milestone.")
                 : tr("No skater of the %1 is close to a milestone yet. A skater shows here once his "
                      "goals, assists, points or games come within reach of the next milestone."))
            .arg(league ? league->GetName() : tr("league")),
        watched == 0, 4);
    emit updateProgressDialog(5, tr("Processing"));
    emit closeProgressDialog();
    m_pList->show();
}

void MilestoneWatchScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    if (button != 0 || !item)
        return;
    // A section row carries no key; a key that names no player opens nothing.
    bool ok = false;
    const int id = item->text(kIdColumn).toInt(&ok);
    if (!ok || id < 0 || !DATABASE::GetPlayer(id))
        return;
    emit openPlayerInfoScreen({id});
}
