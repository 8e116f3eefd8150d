/*
 * Draws one game as a card of labels and lets the user open its report or start it. The container
 * sets the league, game and competition numbers and then calls BuildLabel, which looks the game up
 * and lays out either the played or the unplayed card. No pointer to the game is kept: the slots
 * behind the buttons look it up again or pass the three numbers on, so these must still name the
 * same game when a button is clicked. Starting a game mends the lines of both clubs, tests the
 * manager's own club, prepares the game in g_pSim and then asks for the preview.
 */
#include "ui/screens/league/GameLabel.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CGame.h"
#include "core/league/CGameEvent.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/world/CWorld.h"
#include "ui/screens/ShellState.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace GameLabelLocal
{
// The rows are 35 high but start 34 apart: the away row fills 19 to 53 and the home row begins at
// 53, so they share one pixel line.
constexpr int kAwayRowY = 19;
constexpr int kHomeRowY = 53;
constexpr int kRowHeight = 35;

const Qt::Alignment kCentre = Qt::AlignCenter;
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Goals per period (1 to 5) of both sides, counted from the game's events,
// and whether overtime or a shootout was played.
struct PeriodGoals
{
    // Indexed by the period number itself, so slot 0 stays unused, 4 is overtime and 5 the
    // shootout.
    int away[6] = {};
    int home[6] = {};
    bool overtime = false;
    bool shootout = false;
};

// Goals of a team other than awayTeam are booked for the home side, so awayTeam must be the game's
// own away team.
PeriodGoals CountPeriodGoals(const CGame& game, int awayTeam)
{
    PeriodGoals goals;
    for (const CGameEvent& event : game.m_vEvents)
    {
        // An event of any kind marks the extra period as played, so this comes before the goal
        // filter: an overtime with events but no goal shows 0, not a blank cell.
        if (event.m_iPeriod == 4)
            goals.overtime = true;
        else if (event.m_iPeriod == 5)
            goals.shootout = true;
        // The range test also protects the arrays, whose last index is 5.
        if (event.m_iKind != CGameEvent::Goal || event.m_iPeriod < 1 || event.m_iPeriod > 5)
            continue;
        if (event.m_iTeam == awayTeam)
            ++goals.away[event.m_iPeriod];
        else
            ++goals.home[event.m_iPeriod];
    }
    // A shootout counts as one goal for its winner, whatever the shots made.
    if (goals.away[5] > goals.home[5])
        goals.away[5] = 1, goals.home[5] = 0;
    else if (goals.home[5] > goals.away[5])
        goals.home[5] = 1, goals.away[5] = 0;
    return goals;
}

// The manager whose turn it is; null with several human managers and none chosen.
const CPersonnel* ActiveManager()
{
    return ActingManager();
}

// Tells "nobody has been chosen yet" apart from "there is no manager to choose"; without a running
// g_pSim the answer is false.
bool SeveralManagersNoneActive()
{
    return !ActiveManager() && g_pSim && g_pSim->World().m_bSeveralHumanManagers;
}
} // namespace GameLabelLocal

using namespace GameLabelLocal;

GameLabel::GameLabel(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    // The skin draws the card behind the label.
    setAttribute(Qt::WA_StyledBackground);
    // Created first, so the labels BuildLabel adds later are stacked above the picture.
    m_pBackground = new QLabel(this);
    m_pBackground->setObjectName(QLatin1String(kBackground));
    m_pBackground->setGeometry(28, 0, 93, 77);
    m_pBackground->setScaledContents(true);
}

void GameLabel::SetBackgroundPic(QPixmap& pic)
{
    m_pBackground->setPixmap(pic);
}

// Gives null for an unknown competition or a negative index. The index is tested before the cast,
// since -1 would turn into 65535 as an unsigned 16-bit number.
CGame* GameLabel::FindGame() const
{
    if (m_iCompetition == -1)
        return DATABASE::GetGame(m_iLeague, -1, m_iGame);
    CTournament* competition = DATABASE::GetTournament(m_iCompetition);
    return competition && m_iGame >= 0 ? competition->GetGame(static_cast<uint16_t>(m_iGame)) : nullptr;
}

// The card owns the label as its child. Many labels share an object name, which serves as a style
// class for the skin and not as a unique key.
QLabel* GameLabel::AddLabel(const char* name, const QRect& rect, const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

// A missing team or an empty logo still leaves a blank cell, so the row keeps its shape.
void GameLabel::AddLogo(const CTeam* team, const QRect& rect)
{
    QLabel* logo = AddLabel(kCell, rect, QString(), kCentre);
    logo->setScaledContents(true);
    if (team && !team->GetLogo().isNull())
        logo->setPixmap(QPixmap::fromImage(team->GetLogo()));
}

// Each call adds a new set of labels and removes none, so it is meant for a freshly made card. Qt
// does not show children added to a visible parent by itself, so build before showing. A game that
// is not found falls to the unplayed layout with null pointers.
void GameLabel::BuildLabel()
{
    const CGame* game = FindGame();
    const CTeam* away = game ? DATABASE::GetTeam(game->GetAwayTeamId()) : nullptr;
    const CTeam* home = game ? DATABASE::GetTeam(game->GetHomeTeamId()) : nullptr;
    if (game && game->IsPlayed())
        BuildPlayed(*game, away, home);
    else
        BuildUnplayed(game, away, home);
}

// Copes with null for the game and for either team: names and logos stay blank and the dashes are
// still drawn.
void GameLabel::BuildUnplayed(const CGame* game, const CTeam* away, const CTeam* home)
{
    AddLabel(kHeader, QRect(4, 3, 325, 17), QString(), kLeft);
    const char* titles[4] = {"1", "2", "3", "T"};
    for (int i = 0; i < 4; ++i)
        AddLabel(kHeader, QRect(329 + 30 * i, 3, i == 3 ? 31 : 30, 17), QLatin1String(titles[i]), kCentre);

    const CTeam* teams[2] = {away, home};
    const int rows[2] = {kAwayRowY, kHomeRowY};
    for (int side = 0; side < 2; ++side)
    {
        const int y = rows[side];
        AddLogo(teams[side], QRect(4, y, 35, kRowHeight));
        // The name cell reaches under the period columns (39 + 329 = 368, while they start at
        // 329). The period cells are created after it and so lie on top.
        AddLabel(kCell, QRect(39, y, side == 0 ? 329 : 330, kRowHeight),
                 teams[side] ? teams[side]->GetFullName(-1) : QString(), kLeft);
        for (int period = 0; period < 3; ++period)
            AddLabel(kCell, QRect(329 + 30 * period, y, 30, kRowHeight), QStringLiteral(" - "), kCentre);
        AddLabel(kTotal, QRect(419, y, 31, kRowHeight), QStringLiteral(" - "), kCentre);
    }

    // The null test must come first, as the date is read from the game. While several managers
    // share the world and none is chosen, there is no button at all.
    if (!game || game->GetDate() != CPerson::Today() || SeveralManagersNoneActive())
        return;
    const CPersonnel* manager = ActiveManager();
    // Only the caption depends on this; both captions lead to openGameSlot, which works out the
    // manager's club again.
    const bool own = manager && game->Involves(manager->GetTeamId());
    auto* button = new QPushButton(own ? tr("Play") : tr("View"), this);
    button->setObjectName(QLatin1String(kPlayButton));
    button->setGeometry(374, 88, 75, 19);
    connect(button, &QPushButton::clicked, this, &GameLabel::openGameSlot);
}

void GameLabel::BuildPlayed(const CGame& game, const CTeam* away, const CTeam* home)
{
    AddLabel(kHeader, QRect(4, 3, 235, 17), QString(), kLeft);
    const QString titles[6] = {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), tr("OT"), tr("SO"), tr("T")};
    const QRect titleRects[6] = {QRect(236, 3, 30, 17), QRect(266, 3, 30, 17), QRect(296, 3, 30, 17),
                                 QRect(326, 3, 30, 17), QRect(356, 3, 62, 17), QRect(418, 3, 33, 17)};
    for (int i = 0; i < 6; ++i)
        AddLabel(kHeader, titleRects[i], titles[i], kCentre);

    const PeriodGoals goals = CountPeriodGoals(game, game.GetAwayTeamId());
    const CTeam* teams[2] = {away, home};
    // These point into the local goals above, which must outlive the loop.
    const int* counts[2] = {goals.away, goals.home};
    // The total is the game's stored score and not the sum of the period cells.
    const int totals[2] = {game.GetAwayScore(), game.GetHomeScore()};
    const int rows[2] = {kAwayRowY, kHomeRowY};
    for (int side = 0; side < 2; ++side)
    {
        const int y = rows[side];
        AddLogo(teams[side], QRect(5, y, 35, kRowHeight));
        AddLabel(kCell, QRect(40, y, 235, kRowHeight), teams[side] ? teams[side]->GetFullName(-1) : QString(),
                 kLeft);
        // Periods count from 1, so period 3 lands at 236 + 60 = 296, under its title.
        for (int period = 1; period <= 3; ++period)
            AddLabel(kCell, QRect(236 + 30 * (period - 1), y, 30, kRowHeight),
                     QString::number(counts[side][period]), kCentre);
        // The overtime and shootout columns are always drawn; a blank cell means the period was
        // not played, a 0 that it was.
        AddLabel(kCell, QRect(326, y, 30, kRowHeight),
                 goals.overtime ? QString::number(counts[side][4]) : QString(), kCentre);
        AddLabel(kCell, QRect(356, y, 62, kRowHeight),
                 goals.shootout ? QString::number(counts[side][5]) : QString(), kCentre);
        AddLabel(kTotal, QRect(418, y, 31, kRowHeight), QString::number(totals[side]), kCentre);
    }

    auto* report = new QPushButton(tr("Report"), this);
    report->setObjectName(QLatin1String(kReportButton));
    report->setGeometry(373, 88, 75, 19);
    connect(report, &QPushButton::clicked, this, &GameLabel::openReportScreenSlot);
}

void GameLabel::openReportScreenSlot()
{
    emit openBoxscoreScreen({m_iLeague, m_iCompetition, m_iGame});
}

// Serves both "Play" and "View". The state is checked again because the game may have been played
// since the card was built.
void GameLabel::openGameSlot()
{
    CGame* game = FindGame();
    if (!game || game->IsPlayed() || !g_pSim)
        return;
    CTournament* competition = DATABASE::GetTournament(m_iCompetition);
    // A competition's game is played by the rules of its own league, also when
    // it is watched from the partner league's schedule.
    CLeague* league = competition ? CSim::LeagueOfCompetition(competition) : nullptr;
    if (!league)
        league = DATABASE::GetLeague(m_iLeague);

    // Lines are mended as for every game of the day; the manager's own club
    // must then pass the play menu's tests.
    CTeam* home = DATABASE::GetTeam(game->GetHomeTeamId());
    CTeam* away = DATABASE::GetTeam(game->GetAwayTeamId());
    CSim::RepairLinesForGame(home, ActingManager());
    CSim::RepairLinesForGame(away, ActingManager());
    // The tests below run after the repair and so judge the mended lines. When the manager's club
    // is not in the game, own is null and both tests are skipped.
    const CPersonnel* manager = ActiveManager();
    CTeam* own =
        manager && game->Involves(manager->GetTeamId()) ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
    if (own && own->HasIncompleteLines(false))
    {
        emit openMessageDialog(tr("Attention!"), tr("Please check your lineup."), QStringLiteral("OK"),
                               QString(), QString());
        return;
    }
    if (own && !own->IsForeignerLimitKept())
    {
        emit openMessageDialog(tr("Attention!"), tr("Too many Foreigner on Active Roster."),
                               QStringLiteral("OK"), QString(), QString());
        return;
    }
    // The preview signal carries no game, so the game has to be prepared before it is emitted.
    g_pSim->PrepareGame(league, game, competition);
    emit openGamePreviewScreen();
}
