// The league's schedule by position, today's game of a club, and the league's
// kind as the players name it.
#include "core/league/CLeague.h"

#include "core/world/WorldDate.h"

#include <QCoreApplication>

// A position without a game gives an invalid date. The other getters by position answer a null
// game in the same way, with 0, -1, false or an empty list.
QDate CLeague::GetGameDate(int i) const
{
    const CGame* game = GetGame(i);
    return game ? game->m_dDate : QDate();
}

// 0 can mean a side without goals or a position without a game.
uint16_t CLeague::GetGameHomeScore(int i) const
{
    const CGame* game = GetGame(i);
    return game ? game->m_iHomeGoals : 0;
}

uint16_t CLeague::GetGameAwayScore(int i) const
{
    const CGame* game = GetGame(i);
    return game ? game->m_iAwayGoals : 0;
}

void CLeague::SetGameNumber(int i, int number)
{
    if (CGame* game = GetGame(i))
        game->m_iGameNumber = number;
}

uint16_t CLeague::GetGameAttendance(int i) const
{
    const CGame* game = GetGame(i);
    return game ? static_cast<uint16_t>(game->m_iAttendance) : 0;
}

int CLeague::CountGameGoalRows(int i, bool home) const
{
    const CGame* game = GetGame(i);
    return game ? game->CountGoalRows(home) : 0;
}

int CLeague::GetGameGoalTableValue(int i, int row, int column) const
{
    const CGame* game = GetGame(i);
    return game ? game->GetTableValue(CGame::GoalTable, row, column, CGame::kGoalRowWidth) : 0;
}

int CLeague::GetGameFirstTableValue(int i, int row, int column) const
{
    const CGame* game = GetGame(i);
    return game ? game->GetTableValue(CGame::FirstTable, row, column, CGame::kFirstTableRowWidth) : 0;
}

uint16_t CLeague::GetGameFirstTableRows(int i) const
{
    const CGame* game = GetGame(i);
    return game ? game->m_aTables[CGame::FirstTable].rows : 0;
}

QStringList CLeague::GetGameTexts(int i) const
{
    const CGame* game = GetGame(i);
    return game ? game->m_lTexts : QStringList();
}

CGame* CLeague::FindGameTodayOfTeam(int team)
{
    return CGame::FindUnplayedToday(m_vSchedule, team);
}

namespace CLeagueScheduleLocal
{
// Number of ScheduleDatesHeld objects alive, nested ones included. Above 0 the date getters use
// each league's held dates, at 0 they search the schedule on every call. The counters are plain
// integers, so holds on several threads would need a lock.
int g_iHoldDepth = 0;
// Numbers the holds, so that dates found in one are not read in the next.
quint64 g_iHold = 0;

// An empty schedule, or one with only invalid dates, gives the starting value 1 January 2999, so
// isValid() does not reveal that there are no games.
QDate FirstGameDate(const QVector<CGame>& schedule)
{
    QDate first(2999, 1, 1);
    for (const CGame& game : schedule)
        if (game.m_dDate.isValid() && game.m_dDate < first)
            first = game.m_dDate;
    return first;
}

// Without a valid date the result is 1 January 1900.
QDate LastGameDate(const QVector<CGame>& schedule)
{
    QDate last(1900, 1, 1);
    for (const CGame& game : schedule)
        if (game.m_dDate.isValid() && game.m_dDate > last)
            last = game.m_dDate;
    return last;
}
} // namespace CLeagueScheduleLocal

using namespace CLeagueScheduleLocal;

// Only the outermost hold takes a new number. If it moves from 7 to 8, a hold nested inside stays
// at 8 and reuses the dates already found.
CLeague::ScheduleDatesHeld::ScheduleDatesHeld()
{
    if (g_iHoldDepth++ == 0)
        ++g_iHold;
}

CLeague::ScheduleDatesHeld::~ScheduleDatesHeld()
{
    --g_iHoldDepth;
}

// Makes the held dates of every league out of date, not just those of the changed one. Code that
// alters game dates during a hold has to call this, or the getters go on returning the old dates.
void CLeague::ScheduleDatesHeld::Changed()
{
    ++g_iHold;
}

// Searches for both dates at once and marks them with the hold's number, so later calls in the
// same hold return at the first test.
void CLeague::FindHeldGameDates() const
{
    if (m_iHeldDatesAt == g_iHold)
        return;
    m_dHeldFirstGame = FirstGameDate(m_vSchedule);
    m_dHeldLastGame = LastGameDate(m_vSchedule);
    m_iHeldDatesAt = g_iHold;
}

QDate CLeague::GetFirstGameDate() const
{
    if (g_iHoldDepth == 0)
        return FirstGameDate(m_vSchedule);
    FindHeldGameDates();
    return m_dHeldFirstGame;
}

QDate CLeague::GetLastGameDate() const
{
    if (g_iHoldDepth == 0)
        return LastGameDate(m_vSchedule);
    FindHeldGameDates();
    return m_dHeldLastGame;
}

QString CLeague::GetKindText() const
{
    switch (m_iJuniorType)
    {
    case KindCollege:
        return QCoreApplication::translate("CLeague", "College League");
    case KindJuniorA:
        return QCoreApplication::translate("CLeague", "Junior A League");
    case KindEuropeanJunior:
        return QCoreApplication::translate("CLeague", "European Junior League");
    case KindMajorJunior:
        return QCoreApplication::translate("CLeague", "Major Junior League");
    default:
        return QCoreApplication::translate("CLeague", "Junior League");
    }
}

// Counts the steps between the two dates: 1 to 11 October gives 10. A schedule without dated games
// gives a large negative number.
int CLeague::GetSeasonLengthDays() const
{
    return static_cast<int>(GetFirstGameDate().daysTo(GetLastGameDate()));
}

// Counts the days strictly between today and the last game: from the 1st to the 11th gives 9. On
// the last game day itself the result is -1.
int CLeague::GetDaysLeftInSeason() const
{
    return static_cast<int>(WorldToday().daysTo(GetLastGameDate())) - 1;
}

QString CLeague::GetSeasonPhaseText() const
{
    // The place in the table is the phase number, so the order must stay. The macro only marks the
    // texts; they are translated at each call.
    static const char* const phases[] = {
        QT_TRANSLATE_NOOP("CLeague", "Regular Season"), QT_TRANSLATE_NOOP("CLeague", "Playoffs"),
        QT_TRANSLATE_NOOP("CLeague", "Offseason"), QT_TRANSLATE_NOOP("CLeague", "Preseason")};
    if (m_iSeasonPhase >= std::size(phases))
        return QString();
    return QCoreApplication::translate("CLeague", phases[m_iSeasonPhase]);
}

// An impossible date such as 31 April is stored as an invalid one, which the searches for the
// first and last game pass over.
void CLeague::SetGameDate(int i, int day, int month, int year)
{
    if (CGame* game = GetGame(i))
        game->m_dDate = QDate(year, month, day);
    ScheduleDatesHeld::Changed();
}

void CLeague::SetGameArena(int i, int arena)
{
    if (CGame* game = GetGame(i))
        game->m_iArenaId = arena;
}

void CLeague::SetGameHomeTeam(int i, int team)
{
    if (CGame* game = GetGame(i))
        game->m_iHomeTeam = team;
}

int CLeague::GetGameHomeTeam(int i) const
{
    const CGame* game = GetGame(i);
    return game ? game->m_iHomeTeam : -1;
}

void CLeague::SetGameAwayTeam(int i, int team)
{
    if (CGame* game = GetGame(i))
        game->m_iAwayTeam = team;
}

int CLeague::GetGameAwayTeam(int i) const
{
    const CGame* game = GetGame(i);
    return game ? game->m_iAwayTeam : -1;
}

bool CLeague::IsGameToday(int i) const
{
    const CGame* game = GetGame(i);
    return game && game->IsToday();
}

bool CLeague::IsGameOnDate(int i, const QDate& date) const
{
    const CGame* game = GetGame(i);
    return game && game->IsOnDate(date);
}

bool CLeague::IsGamePlayed(int i) const
{
    const CGame* game = GetGame(i);
    return game && game->m_bPlayed;
}

void CLeague::ComputeAverageTicketPrice()
{
    // A game's price is known only for games played since the game was loaded;
    // counting the others at 0 would lower the average at every load.
    qint64 sum = 0;
    qint64 count = 0;
    for (const CGame& game : m_vSchedule)
    {
        if (!game.m_bPlayed || game.m_iTicketPrice == 0)
            continue;
        sum += game.m_iTicketPrice;
        ++count;
    }
    // If no game qualifies, the average stays as it was, which also avoids dividing by 0. The
    // division drops the fraction: prices 45 and 46 give 45.
    if (count > 0)
        m_iAverageTicketPrice = static_cast<uint16_t>(sum / count);
}
