#pragma once

#include "core/database/ActingManager.h"
#include "core/people/CContract.h"
#include "core/sim/CSim.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenWorld.h"

#include <QMenu>
#include <QStringList>

// The league-screen world with players who pass the player filter, contracts
// and the reading of a player menu: what the league statistics and market
// list tests share.
class LeagueMarketWorld : public LeagueScreenWorld
{
public:
    // The table cases set the world up through these.
    using LeagueScreenWorld::clubs;
    using LeagueScreenWorld::major;
    using LeagueScreenWorld::majorRules;
    using LeagueScreenWorld::manager;
    using LeagueScreenWorld::minor;
    using LeagueScreenWorld::world;

    LeagueMarketWorld()
    {
        SetActingManager(static_cast<uint16_t>(manager->GetId()));
        manager->m_bOwnTransactions = true;
    }
    // A centre of 24 of the club (none: without an organisation) with a
    // standard contract of the years given.
    CPlayer* Person(const char* last, CTeam* club, int years = 3, int kind = CContract::KindStandard,
                    int position = CPlayer::PosCentre)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Ann"), QString::fromLatin1(last));
        p->m_iPosition = position;
        p->m_vPositionTable.fill(0);
        p->SetPositionValue(position, 0, 10);
        p->SetBirthDate(1990, 3, 1);
        p->m_dAbility = 50;
        p->m_dPotential = 60;
        if (club)
        {
            p->SetTeamId(club->m_iId);
            p->SetFranchiseTeamId(club->m_iId);
            CContract* c = p->AppendContract();
            c->m_iContractTeamId = club->m_iId;
            c->m_iStatus = CContract::StatusCurrent;
            c->m_iKind = static_cast<uint16_t>(kind);
            c->m_iCurrentYear = 0;
            for (int y = 0; y < years; ++y)
                c->SetYearSalary(y, 0, 500000);
        }
        return p;
    }

    // The menu's entries, submenus by their titles.
    static QStringList Entries(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu ? menu->actions() : QList<QAction*>())
            if (!action->isSeparator())
                texts << (action->menu() ? action->menu()->title() : action->text());
        return texts;
    }
    static QAction* Entry(const QMenu* menu, const QString& text)
    {
        for (QAction* action : menu ? menu->actions() : QList<QAction*>())
            if ((action->menu() ? action->menu()->title() : action->text()) == text)
                return action;
        return nullptr;
    }
    static QStringList LastNames(const QList<CPlayer*>& players)
    {
        QStringList names;
        for (const CPlayer* p : players)
            names << p->GetLastName();
        return names;
    }
};
