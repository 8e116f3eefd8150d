/*
 * Gives the player list tests a league with rules, two clubs and an acting manager at the first of
 * them. AddPlayers makes the players, Scout gives one of them a report of the manager's club, and
 * Show fills a table with them. The screen's scope names that club and no league. The acting
 * manager and the place in the history outlive a test, so they are saved at the start and put back
 * at the end.
 */
#pragma once

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "support/NavigationSupport.h"
#include "support/TestWorld.h"
#include "ui/tables/ListOwnerScreen.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QTreeWidgetItem>

// A league with a club, the human manager at it, and a list of players. The
// club holds a report on every even-numbered player.
class PlayerTableFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read before the world is built, because setting up a manager below may replace the
        // acting one.
        m_iSavedManager = ActingManagerId();
        m_iSavedHistoryCurrent = Nav().m_iCurrent;
        m_iSavedHistoryCount = Nav().m_iCount;

        m_pLeague = m_World.AddLeague();
        m_pRules = m_World.AddRules(m_pLeague);
        m_pClub = m_World.AddTeam(m_pLeague);
        m_pOther = m_World.AddTeam(m_pLeague);
        m_pManager = m_World.AddActiveManager(m_pClub);
        m_Screen.scope = {m_pClub->GetId(), -1};
    }
    void TearDown() override
    {
        // Clearing comes first, so whatever it does to the acting manager or the history is
        // overwritten by the saved values.
        TestWorld::Clear();
        SetActingManager(m_iSavedManager);
        Nav().m_iCurrent = m_iSavedHistoryCurrent;
        Nav().m_iCount = m_iSavedHistoryCount;
    }

    // Players named "P<index>" in the club, scouted by it when even.
    QList<CPlayer*> AddPlayers(int count)
    {
        QList<CPlayer*> players;
        for (int i = 0; i < count; ++i)
        {
            CPlayer* p = m_World.AddPlayer();
            // Padded to three digits, so that names sort like numbers: P002 comes before P010.
            m_World.SetName(p, "First", QString("P%1").arg(i, 3, 10, QChar('0')));
            p->SetTeamId(m_pClub->GetId());
            p->m_iPosition = CPlayer::PosCentre;
            // Player 0 has a detailed report and player 1 has none; the colour tests rely on this.
            if (i % 2 == 0)
                Scout(p, true);
            players << p;
        }
        return players;
    }
    void Scout(CPlayer* player, bool detailed)
    {
        auto* report = new CScoutReport();
        report->m_iTeamId = m_pClub->GetId();
        report->m_bComplete = detailed;
        player->m_lScoutReports << report;
    }

    // FillTable works from the list, the view and the page held by the table, so these are set
    // before the call. Page -1 shows all rows at once.
    static void Show(PlayerTable& table, const QList<CPlayer*>& players, int view, int page, int mode = 1)
    {
        table.m_PlayerList = players;
        table.m_iViewType = view;
        table.m_iPage = page;
        table.FillTable(-1, uint16_t(mode), 0);
    }
    static QColor Colour(const QTreeWidgetItem* item, int column) { return item->foreground(column).color(); }

    TestWorld m_World;
    CLeague* m_pLeague = nullptr;
    CRules* m_pRules = nullptr;
    CTeam* m_pClub = nullptr;
    CTeam* m_pOther = nullptr;
    CPersonnel* m_pManager = nullptr;

    // The page the lists stand on, of the manager's club.
    ListOwnerScreen m_Screen;

private:
    uint16_t m_iSavedManager = 0;
    int m_iSavedHistoryCurrent = 0;
    int m_iSavedHistoryCount = 0;
};
