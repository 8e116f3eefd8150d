#pragma once

#include "core/people/CContract.h"
#include "ui/screens/BrowseList.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/office/OfficeScreenWorld.h"

#include <QMenu>
#include <QStringList>

// The roster pages' small world: the front office's league of four clubs, the
// human manager's Club A with two farm clubs in a farm league, and players
// that each test places where it needs them.
class RosterWorld : public OfficeScreenWorld
{
public:
    RosterWorld()
    {
        farmLeague = world.AddLeague();
        farmLeague->SetName(QStringLiteral("Farm League"));
        farmLeague->SetAbbreviation(QStringLiteral("FL"));
        farmRules = world.AddRules(farmLeague);
        farmRules->m_iActiveRoster = 25;
        for (const char* name : {"Farm E", "Farm F"})
        {
            CTeam* farm = world.AddTeam(farmLeague);
            farm->m_sName = QString::fromLatin1(name);
            farm->m_aiAffiliates[0] = clubs[0]->m_iId;
            farms.push_back(farm);
        }
        league->m_dSeasonEnd = QDate(2015, 6, 30);
        rules->m_iActiveRoster = 23;
        rules->m_iContractMaximum = 50;
        rules->m_iPlayerProtectedList = 90;
        ViewClub(clubs[0]->m_iId);
        ViewLeague(static_cast<uint16_t>(league->m_iId));
    }
    ~RosterWorld() override { ViewNoClub(); }

    // A player of the club with a standard contract of the years given, a
    // position and every rating of that position at 10.
    CPlayer* AddPlayer(const QString& last, int position, const CTeam* club, int years = 3,
                       int kind = CContract::KindStandard)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Ann"), last);
        p->m_iPosition = position;
        p->m_vPositionTable.fill(0);
        p->SetPositionValue(position, 0, 10);
        p->SetBirthDate(1990, 3, 1);
        p->m_dAbility = 50;
        p->m_dPotential = 60;
        p->m_iTeamRole = CPlayer::RoleNormalPlayer;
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
        if (!menu)
            return texts;
        for (const QAction* action : menu->actions())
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

    CLeague* farmLeague = nullptr;
    CRules* farmRules = nullptr;
    std::vector<CTeam*> farms;
};
