/*
 * Shows one date with the game the acting manager's club plays on it. SetDate does the work: it
 * finds the club and its league, words the headline relative to the simulation's date, then
 * searches the league's games and after them the tournaments of that league. The game found
 * becomes a link in the lower label, and a click on it leaves through openLabelLink.
 */
#include "ui/widgets/CalendarDay.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "ui/widgets/StandartLabelClickCalendar.h"
#include "ui/widgets/StyledBackground.h"

CalendarDay::CalendarDay(QWidget* parent) : QWidget(parent)
{
    m_pSeparator = new QLabel(this);
    m_pSeparator->setObjectName(QStringLiteral("upper_area_seperator"));
    m_pSeparator->setGeometry(0, 0, 1, kHeight);
    m_pHeadline = new QLabel(this);
    m_pHeadline->setObjectName(QStringLiteral("upper_area_calendar_headline"));
    m_pHeadline->setGeometry(4, 4, 177, 14);
    m_pDisplaySub = new StandartLabelClickCalendar(this);
    m_pDisplaySub->setObjectName(QStringLiteral("upper_area_calendar_display_sub"));
    m_pDisplaySub->setGeometry(4, 18, 177, 14);
    connect(m_pDisplaySub, &QLabel::linkActivated, this, &CalendarDay::openLabelLink);
}

void CalendarDay::paintEvent(QPaintEvent*)
{
    PaintStyledBackground(this);
}

void CalendarDay::SetDate(QDate date)
{
    const CPersonnel* manager = ActingManager();
    const int club = manager ? manager->GetTeamId() : -1;
    const CTeam* team = DATABASE::GetTeam(club);
    const uint16_t leagueId = team ? static_cast<uint16_t>(team->GetLeagueId()) : 0;

    const QDate today = g_pSim ? g_pSim->World().GetDate() : QDate();
    // Counted from the given date to today, so past days are positive: the 14th seen from the 15th
    // gives 1, tomorrow gives -1 and gets its date as headline.
    const qint64 daysAgo = date.daysTo(today);
    if (daysAgo == 1)
        m_pHeadline->setText(tr("YESTERDAY"));
    else if (daysAgo == 0)
        m_pHeadline->setText(tr("TODAY"));
    else
        // In capitals, as its neighbours YESTERDAY and TODAY and the bar's own date.
        m_pHeadline->setText(HelperOrDefault().GetDateTextLong(date).toUpper());

    CLeague* league = DATABASE::GetLeague(leagueId);
    int leagueGame = -1;
    int competitionGame = -1;
    const CTournament* competition = nullptr;
    if (league && manager)
    {
        // Without an early exit, the last matching game in the list would be the one shown.
        for (int i = 0; i < league->GetGameCount(); ++i)
        {
            if (league->IsGameOnDate(i, date) && league->GetGame(i)->Involves(club))
                leagueGame = i;
        }
        // Tournaments are searched only when the league has no game for the club that day. The
        // break below leaves just the inner loop; the competition being set is what ends this one.
        for (int t = 0; leagueGame < 0 && !competition && t < g_Tournaments.size(); ++t)
        {
            const CTournament* tournament = DATABASE::GetTournament(t);
            if (!tournament || tournament->GetLeagueId() != leagueId)
                continue;
            for (uint16_t i = 0; i < tournament->GetGameCount(); ++i)
            {
                const CGame* game = tournament->GetGame(i);
                if (game->IsOnDate(date) && game->Involves(club))
                {
                    competitionGame = i;
                    competition = tournament;
                    break;
                }
            }
        }
    }
    // An index is only meaningful in the list it was found in, so a tournament's index is passed
    // with its tournament and a league's with null. In both link branches the league is not null,
    // because the searches run only when it exists.
    if (leagueGame >= 0)
        m_pDisplaySub->setText(league->GetGameResultLink(leagueGame, nullptr, team));
    else if (competition)
        m_pDisplaySub->setText(league->GetGameResultLink(competitionGame, competition, team));
    else
        m_pDisplaySub->setText(tr("NO GAME"));
}
