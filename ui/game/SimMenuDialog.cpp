/*
 * Fills the play menu and turns its clicks into signals that ask for a run of days or open a game.
 * The constructor builds the fixed widgets once through createDialog, which ends in updateDialog;
 * that refresh looks up the acting manager's club, league, rules and today's game, moves the rows
 * and rebuilds the event entries. The slots work on the league, game and competition stored by the
 * last refresh, so updateDialog has to follow a change of day or manager. Runs of several days go
 * through RunUntil, while startGame checks the lineup and hands the game to the sim.
 */
#include "ui/game/SimMenuDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/sim/RunControl.h"
#include "core/sortkeys/RecordSortKeys.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/world/CWorld.h"
#include "ui/game/ComplexMenuPanel.h"
#include "ui/screens/RunType.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/FitCaption.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

namespace MenuPanel = ComplexMenuPanel;

namespace SimMenuDialogLocal
{
// The width is 20 pixels of left margin, 265 of entry and 15 left over on the right. The height is
// the least the panel takes: updateDialog lets it grow with the events.
constexpr int kPlayMenuWidth = 300;
constexpr int kPlayMenuHeight = 420;
constexpr int kEntryWidth = 265;

// The season events with a run of their own, and the menu's slot for each.
struct EventRun
{
    // Compared with a league event's m_iType, and equal to the number the slot passes to RunUntil.
    int kind;
    void (SimMenuDialog::*slot)();
};
// The kind numbers stand here and again in the slots, with nothing to tie the two together: 14
// leads to simOpeningDaySlot, which runs with code 14. A new kind needs a row here and a slot with
// the same number; without the row HasRunCode denies it and its entry gets no click handler.
const EventRun kEventRuns[] = {
    {2, &SimMenuDialog::simDraftSlot},
    {5, &SimMenuDialog::simTradingDeadlineSlot},
    {6, &SimMenuDialog::simTransferDeadlineSlot},
    {12, &SimMenuDialog::simPreSeasonSlot},
    {14, &SimMenuDialog::simOpeningDaySlot},
    {17, &SimMenuDialog::simPlayoffsSlot},
    {18, &SimMenuDialog::simPrePlayoffsSlot},
    {19, &SimMenuDialog::simRelegationSlot},
    {20, &SimMenuDialog::simRelegationUpSlot},
    {21, &SimMenuDialog::simPreRelegationSlot},
    {22, &SimMenuDialog::simInterleagueTournamentSlot},
    {23, &SimMenuDialog::simDraftTwoSlot},
    {25, &SimMenuDialog::simFaFileSlot},
};

// Without a sim the date is invalid, and NewSeasonDay answers an invalid today with an invalid
// day, so the run to the new season is not offered then.
QDate PlayMenuToday()
{
    return g_pSim ? g_pSim->World().GetDate() : QDate();
}

QString DateText(const QDate& date)
{
    return g_pHelper ? g_pHelper->GetDateTextShort(date) : date.toString(Qt::ISODate);
}
// An event's name in the player's language: a world keeps the names in the
// language it was made in, and the shipped worlds were made in English.
QString EventName(const CLeagueEvent& event)
{
    // The UTF-8 copy is a named variable so that its buffer outlives the calls that use constData.
    // translate hands back the source text when a context has no translation, so a differing text
    // counts as found and the first such context wins; a name without a translation is shown as
    // stored.
    const QByteArray source = event.m_sText.toUtf8();
    for (const char* context : {"CLeague", "CSim", "StartHistoricalDialog", "HistoricalGameSteps"})
        if (const QString shown = QCoreApplication::translate(context, source.constData());
            shown != event.m_sText)
            return shown;
    return event.m_sText;
}

// An event's entry keeps its whole line: a long name ("Apr. 13th, 1973:
// Association Trophy Playoffs") first takes a smaller type; what still runs
// past the menu's edge ends in an ellipsis, with the whole line in its tip.
void FitEventEntry(QPushButton* entry)
{
    // Reads the entry's width, so the geometry must be set before this call. Polishing applies the
    // style sheet's font first; otherwise the text would be measured in the wrong type.
    FitCaption(entry);
    entry->ensurePolished();
    const QString whole = entry->text();
    const QFontMetrics metrics(entry->font());
    // The button's frame and margins are what its size hint has beyond the text. With a text of
    // 250 pixels and a hint of 270 the padding is 20, the room 265 - 20 = 245, and the text is cut
    // to fit 245.
    const int padding = std::max(0, entry->sizeHint().width() - metrics.horizontalAdvance(whole));
    const int room = entry->width() - padding;
    if (metrics.horizontalAdvance(whole) <= room)
        return;
    entry->setText(metrics.elidedText(whole, Qt::ElideRight, room));
    entry->setToolTip(whole);
}
} // namespace SimMenuDialogLocal

using namespace SimMenuDialogLocal;

SimMenuDialog::SimMenuDialog(QWidget* parent) : QWidget(parent)
{
    MenuPanel::SetUpPanel(this, kPlayMenuWidth, kPlayMenuWidth, kPlayMenuHeight);
    createDialog();
}

// Looks the kind up in the table of event runs: 14 is found there, 3 is not.
bool SimMenuDialog::HasRunCode(int kind)
{
    return std::any_of(std::begin(kEventRuns), std::end(kEventRuns),
                       [kind](const EventRun& run) { return run.kind == kind; });
}

QList<CLeagueEvent*> SimMenuDialog::UpcomingEvents(const CLeague& league, const CRules* rules,
                                                   const QDate& today)
{
    QList<CLeagueEvent*> events;
    if (!g_pDatabase)
        return events;
    // The filters run over the events of the whole database, so the owner check comes first. What
    // is returned are the database's own event pointers, not copies.
    for (CLeagueEvent* event : g_pDatabase->LeagueEvents())
    {
        if (!event || event->m_iOwnerId != league.GetId() || event->m_bDisabled)
            continue;
        // Today is excluded and the season's last day included: with today April 10 and a season
        // end of June 30, events from April 11 to June 30 pass.
        if (!(today < event->m_Date) || league.GetSeasonEndDate() < event->m_Date)
            continue;
        const int kind = event->m_iType;
        if (kind == CLeagueEvent::TypeOfferSheets)
            continue;
        // Missing rules count as a ban: with a null pointer both deadlines drop out of the list.
        if (kind == CLeagueEvent::TypeTradingDeadline &&
            !(rules && (rules->m_bTrading || rules->m_bTransferPlayers)))
            continue;
        if (kind == CLeagueEvent::TypeTransferDeadline && !(rules && rules->HasTransferDeadline()))
            continue;
        events.append(event);
    }
    // A stable sort leaves events that compare equal in the order the database lists them, so the
    // entries don't swap places between refreshes.
    std::stable_sort(events.begin(), events.end(), CompareLeagueEventDate);
    return events;
}

// Meant to run once, from the constructor: a second call would put another set of widgets over the
// first. Positions given here for the rows below the game entry are provisional, as the closing
// updateDialog moves them.
void SimMenuDialog::createDialog()
{
    MenuPanel::AddTitle(this, tr("PLAY MENU"), 275);
    MenuPanel::AddRule(this, 20, 45, 220, 1);
    MenuPanel::Column today(this, 20, kEntryWidth, 55);
    today.Header(MenuPanel::kIconBasic, tr("TODAY"));
    m_pFinishToday = today.Entry(tr("Finish Today"), this, &SimMenuDialog::simDay);

    if (!ActingManager())
        LogLine(QStringLiteral("Sim Menu - no manager set!"));
    m_pNoManager = new QLabel(tr("Choose the human GM who plays in the game menu first."), this);
    m_pNoManager->setObjectName(QStringLiteral("complex_menu_note"));
    m_pNoManager->setWordWrap(true);
    m_pNoManager->setGeometry(20, 75, kEntryWidth, 40);
    m_pNoManager->hide();

    m_pGameEntry = new QPushButton(this);
    m_pGameEntry->setObjectName(QStringLiteral("complex_menu_button"));
    m_pGameEntry->setGeometry(20, firstVariableRow, kEntryWidth, MenuPanel::kRow);
    m_pGameEntry->hide();
    connect(m_pGameEntry, &QPushButton::clicked, this, &SimMenuDialog::startGame);

    // The rows below the game entry are placed by the refresh.
    MenuPanel::Column until(this, 20, kEntryWidth, firstVariableRow);
    m_pUntilHeader = until.Header(MenuPanel::kIconBasic, tr("AUTO-PLAY UNTIL..."));
    m_pUntilIcon = until.LastIcon();
    m_pNextGame = until.Entry(tr("Next Game"), this, &SimMenuDialog::simToGameSlot, false);
    // A braced list is evaluated from left to right, which makes the buttons in the order in which
    // the refresh stacks them.
    m_lHorizon = {until.Entry(tr("Specific Date"), this, &SimMenuDialog::simToDateSlot),
                  until.Entry(tr("Next Week"), this, &SimMenuDialog::simWeekSlot),
                  until.Entry(tr("Next Month"), this, &SimMenuDialog::simMonthSlot),
                  until.Entry(tr("Next Year"), this, &SimMenuDialog::simYearSlot)};
    m_pEventHeader = until.Header(MenuPanel::kIconBasic, tr("AUTO-PLAY TO EVENT..."));
    m_pEventIcon = until.LastIcon();

    m_pEventArea = new QScrollArea(this);
    m_pEventArea->setObjectName(QStringLiteral("complex_menu_events"));
    m_pEventArea->setFrameShape(QFrame::NoFrame);
    m_pEventArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the list. setWidget also switches the list's background
    // filling on, so it has to come before the calls that switch it off.
    m_pEventArea->setWidget(new QWidget);
    m_pEventArea->widget()->setObjectName(QStringLiteral("complex_menu_events_list"));
    // The events sit on the menu's own dark panel: the scroll area fills its
    // list and viewport with the light window colour unless told not to.
    m_pEventArea->widget()->setAutoFillBackground(false);
    m_pEventArea->viewport()->setAutoFillBackground(false);

    updateDialog();
}

// Requires a league, which updateDialog checks before the call. The league's own schedule goes
// first; if it has a game, the loop ends at once and competition stays null, which marks a league
// game for startGame. Otherwise the first competition with a game for the club today is kept along
// with it.
void SimMenuDialog::FindTodaysGame(int club)
{
    competition = nullptr;
    game = CGame::FindUnplayedToday(league->m_vSchedule, club);
    // Then the competitions the league's clubs play in, in this order.
    for (CTournament* candidate :
         {league->GetPlayoffs(true), league->GetPlayoffs(false), league->GetInterleagueTournament(),
          league->GetOwnRelegation(), league->GetPreRelegation(), league->GetRelegationUp()})
    {
        if (game)
            break;
        if (!candidate)
            continue;
        game = candidate->GetTodaysGameOfTeam(club);
        if (game)
            competition = candidate;
    }
}

void SimMenuDialog::updateDialog()
{
    // Running top edge of the next row. It starts at 98 and moves down by 23 for the game entry or
    // the no-manager note, so the header below stands at 121 when one of them is shown and at 98
    // otherwise.
    int y = firstVariableRow;
    const CPersonnel* manager = ActingManager();
    const int clubIndex = manager ? manager->GetTeamId() : -1;
    const CTeam* club = DATABASE::GetTeam(clubIndex);
    league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
    rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    game = nullptr;
    competition = nullptr;
    if (league && club)
        FindTodaysGame(clubIndex);

    // A game already played is dropped here, so the entry disappears and "Next Game" is offered
    // again.
    if (game && !game->IsPlayed())
    {
        const bool home = game->GetHomeTeamId() == club->GetId();
        const CTeam* opponent = DATABASE::GetTeam(home ? game->GetAwayTeamId() : game->GetHomeTeamId());
        const QString lead = tr("Play Game ") + (home ? tr("vs ") : tr("at "));
        QString text = lead + (opponent ? MenuPanel::MenuText(opponent->GetFullName(-1)) : QString());
        // An opponent whose full name would run past the menu's edge is named
        // as the fans call it.
        m_pGameEntry->ensurePolished();
        // The entry is 265 wide, so a text over 220 pixels switches to the shorter name.
        if (opponent && m_pGameEntry->fontMetrics().horizontalAdvance(text) > m_pGameEntry->width() - 45)
            text = lead + MenuPanel::MenuText(opponent->GetDisplayName());
        m_pGameEntry->setText(text);
        m_pGameEntry->show();
        y += 23;
    }
    else
    {
        game = nullptr;
        m_pGameEntry->hide();
    }

    // Without an active manager nothing can run: the menu says who must be
    // chosen first.
    const bool runs = manager != nullptr;
    m_pFinishToday->setVisible(runs);
    m_pNoManager->setVisible(!runs);
    if (!runs)
        y += 23;

    m_pUntilIcon->move(20, y);
    m_pUntilHeader->move(45, y);
    // With a game still to play today there is no "Next Game" entry, and the rows below close up
    // because y moves only for entries that are shown.
    const bool nextGame = runs && clubIndex >= 0 && !game;
    if (nextGame)
    {
        y += MenuPanel::kRow;
        m_pNextGame->move(20, y);
    }
    m_pNextGame->setVisible(nextGame);
    for (QPushButton* entry : std::as_const(m_lHorizon))
    {
        if (runs)
        {
            y += MenuPanel::kRow;
            entry->move(20, y);
        }
        entry->setVisible(runs);
    }
    y += 23;
    m_pEventIcon->move(20, y);
    m_pEventHeader->move(45, y);
    y += MenuPanel::kRow;

    // The entries are rebuilt on each refresh. Clearing the list after the deletion keeps
    // EventEntries from handing out dangling pointers.
    qDeleteAll(m_lEventEntries);
    m_lEventEntries.clear();
    QWidget* list = m_pEventArea->widget();
    if (runs && league && rules)
    {
        list->resize(kEntryWidth, list->height());
        for (CLeagueEvent* event : UpcomingEvents(*league, rules, PlayMenuToday()))
        {
            auto* entry = new QPushButton(
                QStringLiteral("%1: %2").arg(DateText(event->m_Date), MenuPanel::MenuText(EventName(*event))),
                list);
            entry->setObjectName(QStringLiteral("complex_menu_button"));
            // The row comes from the number of entries appended so far: the third event sits at 2
            // * kRow. The append must therefore stay at the end of the loop body.
            entry->setGeometry(0, m_lEventEntries.size() * MenuPanel::kRow, kEntryWidth, MenuPanel::kRow);
            FitEventEntry(entry);
            for (const EventRun& run : kEventRuns)
                if (run.kind == event->m_iType)
                    connect(entry, &QPushButton::clicked, this, run.slot);
            entry->show();
            m_lEventEntries.append(entry);
        }
        // Between the season's last event and the turn of the season the
        // calendar has nothing left to run to: the turn itself is offered.
        const QDate turn = NewSeasonDay(*league, PlayMenuToday());
        if (m_lEventEntries.isEmpty() && turn.isValid())
        {
            auto* entry = new QPushButton(QStringLiteral("%1: %2").arg(DateText(turn), tr("New Season")), list);
            entry->setObjectName(QStringLiteral("complex_menu_button"));
            entry->setGeometry(0, 0, kEntryWidth, MenuPanel::kRow);
            connect(entry, &QPushButton::clicked, this, &SimMenuDialog::simNewSeasonSlot);
            entry->show();
            m_lEventEntries.append(entry);
        }
    }
    // The list is sized by hand, since no layout does it; without events it shrinks to height 0
    // and there is nothing to scroll.
    list->resize(kEntryWidth, static_cast<int>(m_lEventEntries.size()) * MenuPanel::kRow);

    // The panel grows with the events down to the window's bottom; beyond
    // that the events scroll.
    const int wanted = y + static_cast<int>(m_lEventEntries.size()) * MenuPanel::kRow + 12;
    // std::clamp needs a lower bound no greater than the upper one, so a small window still yields
    // a room of at least 420.
    const int room = std::max(kPlayMenuHeight, static_cast<int>(g_usWindowHeight) - MenuPanel::kTop - 10);
    const int height = std::clamp(wanted, kPlayMenuHeight, room);
    resize(kPlayMenuWidth, height);
    // While the panel fits, this height is exactly the rows of the events, as the 12 pixels of
    // bottom margin are in the wanted height too. The area is 280 wide, which leaves 15 pixels
    // beside the entries for a scroll bar.
    m_pEventArea->setGeometry(20, y, kPlayMenuWidth - 20, std::max(0, height - y - 12));
}

// The menu must still exist after the first signal, because the second one is sent from it too; a
// receiver may delete it with deleteLater, but not directly.
void SimMenuDialog::RunUntil(int code)
{
    emit closeComplexMenu();
    emit progressWorld(code);
}

void SimMenuDialog::simDay()
{
    // One day shows only a progress dialog: the menu stays and follows the new day.
    emit progressWorld(RunOneDay);
}

void SimMenuDialog::simToDateSlot()
{
    // No run code is sent here: the date has to be picked in the dialog first.
    emit closeComplexMenu();
    emit openSimToDateDialog();
}

void SimMenuDialog::simToGameSlot()
{
    RunUntil(RunToNextGame);
}

void SimMenuDialog::simWeekSlot()
{
    RunUntil(RunToNextWeek);
}

void SimMenuDialog::simMonthSlot()
{
    RunUntil(RunToNextMonth);
}

void SimMenuDialog::simYearSlot()
{
    RunUntil(RunToNextYear);
}

// With a season end of June 30 the answer is July 1, from any off-season day up to and including
// June 30. From July 1 on the end lies behind today and the result is invalid.
QDate SimMenuDialog::NewSeasonDay(const CLeague& league, const QDate& today)
{
    const QDate end = league.GetSeasonEndDate();
    if (league.GetSeasonPhase() != CLeague::PhaseOffSeason || !end.isValid() || !today.isValid() || end < today)
        return QDate();
    return end.addDays(1);
}

void SimMenuDialog::simNewSeasonSlot()
{
    // The day is worked out again at the click, not kept from the refresh, so an entry that has
    // gone stale does nothing.
    const QDate turn = league && g_pSim ? NewSeasonDay(*league, PlayMenuToday()) : QDate();
    if (!turn.isValid())
        return;
    // The signal carries just a run code, so the target date must be in the world before RunUntil
    // sends RunToDate.
    RunControl::SetTarget(g_pSim->World(), turn);
    RunUntil(RunToDate);
}

// This slot and the event slots below pass the kind number of their row in kEventRuns; change both
// together.
void SimMenuDialog::simPreSeasonSlot()
{
    RunUntil(12);
}

void SimMenuDialog::simOpeningDaySlot()
{
    RunUntil(14);
}

void SimMenuDialog::simTradingDeadlineSlot()
{
    RunUntil(5);
}

void SimMenuDialog::simTransferDeadlineSlot()
{
    RunUntil(6);
}

void SimMenuDialog::simPlayoffsSlot()
{
    RunUntil(17);
}

void SimMenuDialog::simRelegationSlot()
{
    RunUntil(19);
}

void SimMenuDialog::simPreRelegationSlot()
{
    RunUntil(21);
}

void SimMenuDialog::simRelegationUpSlot()
{
    RunUntil(20);
}

void SimMenuDialog::simPrePlayoffsSlot()
{
    RunUntil(18);
}

void SimMenuDialog::simDraftSlot()
{
    RunUntil(2);
}

void SimMenuDialog::simDraftTwoSlot()
{
    RunUntil(23);
}

void SimMenuDialog::simFaFileSlot()
{
    RunUntil(25);
}

void SimMenuDialog::simInterleagueTournamentSlot()
{
    RunUntil(22);
}

// Checks the stored game again, as it may have been played since the last refresh. The lineup
// checks apply when the manager's club is one of the two sides, compared by pointer. The first
// problem found is the one reported, and it ends the start: the message is sent, the menu closes
// and the sim is left untouched.
void SimMenuDialog::startGame()
{
    if (!game || game->IsPlayed())
        return;
    const CPersonnel* manager = ActingManager();
    CTeam* club = manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
    const CTeam* home = DATABASE::GetTeam(game->GetHomeTeamId());
    const CTeam* away = DATABASE::GetTeam(game->GetAwayTeamId());
    if (club && (club == home || club == away))
    {
        QString problem;
        if (club->HasIncompleteLines(false))
            problem = tr("Please check your lineup.");
        else if (!club->IsForeignerLimitKept())
            problem = tr("Too many Foreigner on Active Roster.");
        if (!problem.isEmpty())
        {
            emit openMessageDialog(tr("Attention!"), problem, QStringLiteral("OK"), QString(), QString());
            emit closeComplexMenu();
            return;
        }
    }
    // The game is handed over before the preview is opened; a null competition goes along for a
    // league game.
    if (g_pSim)
        g_pSim->PrepareGame(league, game, competition);
    // The preview covers the screen: the menu goes with the screen it stood on.
    emit closeComplexMenu();
    emit openGamePreviewScreen();
}
