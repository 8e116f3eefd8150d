#pragma once

#include "ui/screens/GameRef.h"

#include "core/database/CArena.h"
#include "core/database/CRules.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"
#include "ui/game/BoxscorePage.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"

#include <QLabel>
#include <algorithm>
#include <gtest/gtest.h>

// A played game of a league between an away club (AWY) and a home club
// (HOM) in a 1280 x 768 window: players are made with their line of the
// game, events are added one by one, and the built page is read back by
// object name and place.
class BoxscoreFixture : public ::testing::Test
{
public:
    static constexpr int kGameIndex = 2;

    void SetUp() override
    {
        m_pOldHelper = g_pHelper;
        g_pHelper = &m_Helper;
        g_usWindowWidth = 1280;
        g_usWindowHeight = 768;
        g_iScreenLeft = 0;
        g_iScreenTop = 154;
        g_iScreenWidth = 1280;
        g_iScreenHeight = 614;
        m_pRules = m_World.AddRules(m_pLeague);
        m_pLeague->m_vPenaltyTypes.resize(2);
        m_pLeague->m_vPenaltyTypes[1].m_sName = QStringLiteral("Hooking");
        m_pLeague->m_vPenaltyTypes[1].m_iMinutes = 2;
        for (CTeam* club : {m_pAway, m_pHome})
        {
            club->m_bActive = true;
            club->m_iLeagueId = m_pLeague->m_iId;
        }
        m_pAway->m_sName = QStringLiteral("Away <b>Town</b>");
        m_pAway->m_sAbbreviation = QStringLiteral("AWY");
        m_pHome->m_sName = QStringLiteral("Home City");
        m_pHome->m_sAbbreviation = QStringLiteral("HOM");
        CGame& g = Game();
        g.m_iGameNumber = kGameIndex;
        g.m_iLeagueId = m_pLeague->m_iId;
        g.m_iHomeTeam = m_pHome->m_iId;
        g.m_iAwayTeam = m_pAway->m_iId;
        g.m_bPlayed = true;
        ViewLeague(static_cast<uint16_t>(m_pLeague->m_iId));
    }
    void TearDown() override { g_pHelper = m_pOldHelper; }

    CGame& Game() { return m_pLeague->m_vSchedule[kGameIndex]; }
    // The played game as its pages are opened for it.
    GameRef Played() const { return {m_pLeague->m_iId, -1, kGameIndex}; }

    // A dressed player of the club with his line of this game; position is
    // his position code, and his best position is the same unless given.
    CPlayer* AddSkater(CTeam* club, int position, const char* last, int bestPosition = -2)
    {
        CPlayer* p = AddPlayer(club, position, last, bestPosition);
        CSkaterGameEntry line;
        line.m_iTeamId = static_cast<uint16_t>(club->m_iId);
        line.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
        line.m_iGameId = kGameIndex;
        line.m_iCompetitionId = -1;
        line.m_iKind = 1;
        p->m_lSkaterGameEntries.push_back(line);
        return p;
    }
    CPlayer* AddGoalie(CTeam* club, const char* last, int played, int shots, int goals, int seconds)
    {
        CPlayer* p = AddPlayer(club, CPlayer::PosGoalie, last, -2);
        CGoalieGameEntry line;
        line.m_iTeamId = static_cast<uint16_t>(club->m_iId);
        line.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
        line.m_iGameId = kGameIndex;
        line.m_iCompetitionId = -1;
        line.m_iKind = 1;
        line.m_iGamesPlayed = static_cast<uint16_t>(played);
        line.m_iShotsAgainst = static_cast<uint16_t>(shots);
        line.m_iGoalsAgainst = static_cast<uint16_t>(goals);
        line.m_iTimeOnIce = seconds;
        p->m_lGoalieGameEntries.push_back(line);
        return p;
    }
    CPlayer* AddPlayer(CTeam* club, int position, const char* last, int bestPosition)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, QStringLiteral("Jon"), QString::fromUtf8(last));
        p->m_iTeamId = club->m_iId;
        p->m_iPosition = position;
        const int best = bestPosition == -2 ? position : bestPosition;
        if (best >= 0)
            p->SetPositionValue(best, 0, 60);
        Game().m_lDressedPlayers.append(p);
        return p;
    }
    void AddEvent(int kind, int period, const CTeam* club, const CPlayer* player, int time = 60,
                  int detail = 1, int overtime = 0)
    {
        CGameEvent e;
        e.m_iKind = static_cast<uint16_t>(kind);
        e.m_iPeriod = static_cast<uint16_t>(period);
        e.m_iTeam = static_cast<uint16_t>(club->m_iId);
        e.m_iPlayer1 = player ? player->m_iId : -1;
        e.m_iPlayer2 = -1;
        e.m_iPlayer3 = -1;
        e.m_iTime = static_cast<uint16_t>(time);
        e.m_iDetail = static_cast<uint16_t>(detail);
        e.m_iOvertimeNumber = static_cast<uint16_t>(overtime);
        // Straight into the list: a loaded game may carry the overtime number.
        Game().m_vEvents.append(e);
    }

    // --- Reading the page ---
    static QList<QLabel*> Labels(const QWidget* page, const char* name)
    {
        QList<QLabel*> found;
        for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->objectName() == QLatin1String(name))
                found << label;
        return found;
    }
    // Texts of the labels of that name on the row y from x on (up to toX),
    // left to right.
    static QStringList RowTexts(const QWidget* page, const char* name, int y, int fromX, int toX = 1 << 20)
    {
        QList<QLabel*> row;
        for (QLabel* label : Labels(page, name))
            if (label->y() == y && label->x() >= fromX && label->x() < toX && !label->text().isEmpty())
                row << label;
        std::stable_sort(row.begin(), row.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        QStringList texts;
        for (QLabel* label : row)
            texts << label->text();
        return texts;
    }
    // Titles of the period, overtime and shootout summaries shown, top to bottom.
    static QStringList SummaryTitles(const QWidget* page)
    {
        QList<QLabel*> titles;
        for (QLabel* label : Labels(page, BoxscorePage::kTitle))
            if ((label->text().startsWith(QLatin1String("PERIOD")) ||
                 label->text().startsWith(QLatin1String("OT ")) ||
                 label->text().startsWith(QLatin1String("SHOOTOUT"))) &&
                label->isVisibleTo(page))
                titles << label;
        std::stable_sort(titles.begin(), titles.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        QStringList texts;
        for (QLabel* label : titles)
            texts << label->text();
        return texts;
    }
    // The tables of the page, top to bottom and left to right.
    static QList<Table*> Tables(const QWidget* page)
    {
        QList<Table*> tables = page->findChildren<Table*>(Qt::FindDirectChildrenOnly);
        std::stable_sort(tables.begin(), tables.end(),
                         [](Table* a, Table* b)
                         { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
        return tables;
    }
    // The table whose header's column 2 reads the caption.
    static QList<Table*> TablesWithCaption(const QWidget* page, int column, const QString& caption)
    {
        QList<Table*> found;
        for (Table* table : Tables(page))
            if (table->headerItem() && table->headerItem()->text(column) == caption)
                found << table;
        return found;
    }
    static QStringList Column(const Table* table, int column)
    {
        QStringList texts;
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            texts << table->topLevelItem(i)->data(column, Qt::DisplayRole).toString();
        return texts;
    }
    static QLabel* Named(const QWidget* page, const char* name)
    {
        return page->findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    // x where the line score's first period column begins at W = 1280.
    static constexpr int kScoringX = 958;

    CHelper m_Helper;
    CHelper* m_pOldHelper = nullptr;
    TestWorld m_World;
    CLeague* m_pLeague = m_World.AddLeague(5);
    CRules* m_pRules = nullptr;
    CTeam* m_pAway = m_World.AddTeam();
    CTeam* m_pHome = m_World.AddTeam();
};
