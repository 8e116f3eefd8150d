/*
 * Answers questions about one game from its events, its stored tables and the world's current
 * date. The counts walk their lists on each call and keep no result, so they follow whatever has
 * been added so far.
 */
#include "core/league/CGame.h"

#include "core/world/WorldDate.h"

void CGame::AddEvent(const CGameEvent& event)
{
    m_vEvents.append(event);
}

bool CGame::IsToday() const
{
    return m_dDate == WorldToday();
}

QString CGame::GetGameTypeName() const
{
    if (m_iType == TypePreSeason)
        return QStringLiteral("Pre-Season");
    if (m_iType == TypeRegularSeason)
        return QStringLiteral("Regular-Season");
    return QString();
}

int CGame::CountShots(bool home) const
{
    const int team = home ? m_iHomeTeam : m_iAwayTeam;
    int shots = 0;
    for (const CGameEvent& e : m_vEvents)
        if ((e.m_iKind == CGameEvent::ShotOnGoal || e.m_iKind == CGameEvent::Goal) && e.m_iTeam == team &&
            e.m_iPeriod >= 1 && e.m_iPeriod <= 4)
            ++shots;
    return shots;
}

int CGame::CountGoalRows(bool home) const
{
    const Table& goals = m_aTables[GoalTable];
    const int side = home ? 0 : 1;
    int count = 0;
    for (int row = 0; row < goals.rows; ++row)
    {
        // Row 3 starts at value 30. The row count is stored apart from the values and may promise
        // more than they hold, so the walk ends where they do.
        const qsizetype at = static_cast<qsizetype>(row) * kGoalRowWidth;
        if (at >= goals.values.size())
            break;
        if (goals.values.at(at) == side)
            ++count;
    }
    return count;
}

bool CGame::HasOvertimeEvent() const
{
    for (const CGameEvent& e : m_vEvents)
        if (e.m_iPeriod >= 4)
            return true;
    return false;
}

int CGame::GetTableValue(StoredTable table, int row, int column, int rowWidth) const
{
    if (table < 0 || table >= StoredTableCount || row < 0 || column < 0 || column >= rowWidth)
        return 0;
    const Table& t = m_aTables[table];
    // With rows of 27 values, row 2 and column 5 give position 59.
    const qsizetype at = static_cast<qsizetype>(row) * rowWidth + column;
    return row < t.rows && at < t.values.size() ? t.values.at(at) : 0;
}

CGame* CGame::FindUnplayedToday(QVector<CGame>& games, int team)
{
    const QDate today = WorldToday();
    // The result points into the caller's list, so it is good only until that list reallocates or
    // detaches.
    for (CGame& game : games)
        if (!game.m_bPlayed && game.m_dDate == today && game.Involves(team))
            return &game;
    return nullptr;
}
