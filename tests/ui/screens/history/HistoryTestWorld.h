#pragma once

#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/NavigationSupport.h"
#include "support/TestWorld.h"

#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace history_test
{
// A league with a few archived seasons, clubs, players active and retired, on
// 15 September 2014 (season 2014), shown in a 1280 x 870 screen area.
class HistoryScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_iSaved[0] = g_iScreenLeft;
        m_iSaved[1] = g_iScreenTop;
        m_iSaved[2] = g_iScreenWidth;
        m_iSaved[3] = g_iScreenHeight;
        g_iScreenLeft = 0;
        g_iScreenTop = 154;
        g_iScreenWidth = 1280;
        g_iScreenHeight = 870;
        Nav().Reset();
        m_pLeague->m_sName = QStringLiteral("Northern League");
        ViewLeague(static_cast<uint16_t>(m_pLeague->GetId()));
    }
    void TearDown() override
    {
        g_iScreenLeft = m_iSaved[0];
        g_iScreenTop = m_iSaved[1];
        g_iScreenWidth = m_iSaved[2];
        g_iScreenHeight = m_iSaved[3];
        Nav().m_vEntries.clear();
        Navigator::ClearView();
    }

    CPlayer* AddPlayer(const QString& last, bool goalie = false)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, QStringLiteral("Test"), last);
        p->m_iPosition = goalie ? CPlayer::PosGoalie : CPlayer::PosCentre;
        return p;
    }
    // A player whose record stands in the retired list.
    CPlayer* AddRetired(const QString& last, bool goalie = false)
    {
        auto* p = new CPlayer();
        p->m_iId = g_RetiredPlayers.append(p);
        p->m_bRetired = true;
        m_World.SetName(p, QStringLiteral("Old"), last);
        p->m_iPosition = goalie ? CPlayer::PosGoalie : CPlayer::PosCentre;
        return p;
    }
    CSkaterSeasonLine& AddSkaterLine(CPlayer* p, int season, int games, int goals, int assists = 0,
                                     int plusMinus = 0, int kind = 1, int competition = -1)
    {
        CSkaterSeasonLine& l = p->m_lSkaterSeasonLines.emplace_back();
        l.m_iSeason = static_cast<uint16_t>(season);
        l.m_iLeagueId = static_cast<uint16_t>(kind == 1 ? m_pLeague->GetId() : 9999);
        l.m_iCompetitionId = competition;
        l.m_iKind = static_cast<uint16_t>(kind);
        l.m_iGamesPlayed = static_cast<uint16_t>(games);
        l.m_iGoals = static_cast<uint16_t>(goals);
        l.m_iAssists = static_cast<uint16_t>(assists);
        l.m_iPlusMinus = static_cast<int16_t>(plusMinus);
        return l;
    }
    // A goalie's line: shots and goals against give the save percentage, the
    // minutes the average.
    CGoalieSeasonLine& AddGoalieLine(CPlayer* p, int season, int games, int shots, int against, int wins = 0,
                                     int kind = 1, int competition = -1)
    {
        CGoalieSeasonLine& l = p->m_lGoalieSeasonLines.emplace_back();
        l.m_iSeason = static_cast<uint16_t>(season);
        l.m_iLeagueId = static_cast<uint16_t>(kind == 1 ? m_pLeague->GetId() : 9999);
        l.m_iCompetitionId = competition;
        l.m_iKind = static_cast<uint16_t>(kind);
        l.m_iGamesPlayed = static_cast<uint16_t>(games);
        l.m_iShotsAgainst = static_cast<uint16_t>(shots);
        l.m_iGoalsAgainst = static_cast<uint16_t>(against);
        l.m_iWins = static_cast<uint16_t>(wins);
        l.m_iTimeOnIce = games * 3600;
        return l;
    }
    // A row of the league's structure history: the season and its conferences
    // (entries of the past conference names).
    void ArchiveStructure(int season, const QList<int>& conferences = {})
    {
        QVector<uint16_t> row(CLeague::kStructureColumns, 9999);
        row[0] = static_cast<uint16_t>(season);
        for (int i = 0; i < conferences.size(); ++i)
            row[1 + i] = static_cast<uint16_t>(conferences[i]);
        m_pLeague->m_viStructureHistory += row;
        ++m_pLeague->m_iArchivedSeasons;
    }
    CTeam* AddClub(const QString& name)
    {
        CTeam* t = m_World.AddTeam(m_pLeague);
        t->m_sName = name;
        return t;
    }
    CTeamHistoryEntry& AddSeason(CTeam* team, int season, int points = 0, int conference = -1)
    {
        CTeamHistoryEntry& e = team->m_vHistory.emplace_back(team->m_iId);
        e.m_iSeason = season;
        e.m_iLeagueId = m_pLeague->GetId();
        e.m_iConferenceId = conference;
        e.m_iPoints = static_cast<uint16_t>(points);
        e.m_sName = team->m_sName;
        return e;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2014, 9, 15)};
    CLeague* m_pLeague = m_World.AddLeague();
    int m_iSaved[4] = {};
};

// The text a cell shows: its label's text where the page put a label there.
inline QString CellText(Table* table, int row, int column)
{
    QTreeWidgetItem* item = table ? table->topLevelItem(row) : nullptr;
    if (!item)
        return QStringLiteral("<no row>");
    if (auto* label = qobject_cast<QLabel*>(table->itemWidget(item, column)))
        return label->text();
    return item->text(column);
}

// The entry the screen closed last recorded in the history.
inline const HistoryEntry& LastEntry()
{
    return Nav().m_vEntries.at(static_cast<size_t>(std::max(0, Nav().m_iCurrent - 1)));
}

// Every child of the screen grabs to a picture of its own size: nothing the
// page built is left without a parent or a size.
inline void ExpectRenders(QWidget& screen)
{
    const QPixmap picture = screen.grab();
    EXPECT_EQ(picture.size(), screen.size());
}
} // namespace history_test
