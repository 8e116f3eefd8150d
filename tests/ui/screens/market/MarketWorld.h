/*
 * Stocks the office fixture with players, contracts and league rights for the market tests, and
 * turns menus into plain text lists for comparison.
 */
#pragma once

#include "core/database/SearchResults.h"
#include "core/people/CContract.h"
#include "core/transactions/CTradeOffer.h"
#include "ui/screens/BrowseList.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/office/OfficeScreenWorld.h"

#include <QMenu>
#include <QStringList>

// The front-office world with players to deal in: free agents, players of
// the other clubs and the manager's own.
class MarketWorld : public OfficeScreenWorld
{
protected:
    MarketWorld() { ViewClub(clubs[0]->m_iId); }
    ~MarketWorld() override
    {
        ViewNoClub();
        // The results are global and point to this world's players, so they must not outlive it.
        g_SearchResultList.clear();
    }

    CPlayer* AddPlayer(const QString& last, const CTeam* club)
    {
        CPlayer* player = world.AddPlayer();
        world.SetName(player, QStringLiteral("Ann"), last);
        player->m_iPosition = 1;
        player->SetTeamId(club ? club->m_iId : -1);
        player->SetFranchiseTeamId(club ? club->m_iId : -1);
        player->SetBirthDate(1990, 3, 1);
        player->m_dAbility = 50;
        player->m_dPotential = 60;
        if (club)
        {
            // Only a player with a club is signed; passing null gives a free agent without a
            // contract.
            CContract contract;
            contract.m_iContractTeamId = club->m_iId;
            contract.SetYearSalary(0, 0, 500000);
            player->m_vContracts.append(contract);
        }
        return player;
    }
    void SetRights(CPlayer* player, int holder)
    {
        // Rights are indexed by league id, so missing entries are filled with -1 first; for league
        // 2 the list grows to three entries.
        while (player->m_vLeagueRights.size() <= league->GetId())
            player->m_vLeagueRights.append(-1);
        player->m_vLeagueRights[league->GetId()] = holder;
    }
    static QStringList MenuTexts(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    }
};
