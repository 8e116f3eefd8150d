#pragma once

#include "core/database/CInjuryType.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/NavigationSupport.h"
#include "support/TestWorld.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ShellState.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

// The small world of the player page tests: the "Major League" (ML) with three
// clubs, the manager's club "Alpha" (ALP) at index 0, and a "Farm League" (FL)
// with two clubs that can be made Alpha's affiliates; the active manager is a
// GM and head coach of Alpha who handles his transactions himself; today is
// 15 October 2014 and the screen area 1280 x 768.
class PlayerScreenWorld : public ::testing::Test
{
public:
    PlayerScreenWorld()
        : m_Date(QDate(2014, 10, 15)), m_OldHelper(g_pHelper), m_OldStore(g_pDatabase),
          m_OldSettings(g_pSettings)
    {
        if (!g_pHelper)
            g_pHelper = &m_Helper;
        g_pSettings = &m_Settings;
        g_pDatabase = &m_Store;
        Nav().Reset();
        SetScreen(1280, 768);
        g_bDebugMode = false;

        major = world.AddLeague();
        major->SetName(QStringLiteral("Major League"));
        major->SetAbbreviation(QStringLiteral("ML"));
        major->m_dSeasonEnd = QDate(2015, 6, 30);
        majorRules = world.AddRules(major);
        farm = world.AddLeague();
        farm->SetName(QStringLiteral("Farm League"));
        farm->SetAbbreviation(QStringLiteral("FL"));
        farmRules = world.AddRules(farm);
        alpha = AddClub(major, "Alpha", "ALP");
        beta = AddClub(major, "Beta", "BET");
        gamma = AddClub(major, "Gamma", "GAM");
        farmOne = AddClub(farm, "Farm One", "FO1");
        farmTwo = AddClub(farm, "Farm Two", "FO2");
        alpha->m_bHumanManaged = true;
        manager = world.AddActiveManager(alpha);
        manager->m_iRole = 0;
        world.SetName(manager, QStringLiteral("Manny"), QStringLiteral("Ager"));
    }

    ~PlayerScreenWorld() override
    {
        g_pHelper = m_OldHelper;
        g_pDatabase = m_OldStore;
        g_pSettings = m_OldSettings;
        g_iScreenWidth = m_iOldWidth;
        g_iScreenHeight = m_iOldHeight;
        g_bDebugMode = false;
        Nav().Reset();
    }

    static void SetScreen(int width, int height)
    {
        g_iScreenLeft = 0;
        g_iScreenTop = 0;
        g_iScreenWidth = width;
        g_iScreenHeight = height;
    }

    CTeam* AddClub(CLeague* league, const char* name, const char* abbreviation)
    {
        CTeam* club = world.AddTeam(league);
        club->m_sName = QString::fromLatin1(name);
        club->m_sAbbreviation = QString::fromLatin1(abbreviation);
        return club;
    }

    // Farm One and (when both) Farm Two become Alpha's affiliates.
    void GiveAlphaAffiliates(bool both)
    {
        farmOne->m_aiAffiliates[0] = alpha->GetId();
        if (both)
            farmTwo->m_aiAffiliates[0] = alpha->GetId();
    }

    // A skater of 25 who plays for the club and is under contract with it
    // (three years left), or a free agent without a club.
    CPlayer* AddSkater(CTeam* club, const char* last = "Skater", int position = CPlayer::PosCentre)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Sam"), QString::fromLatin1(last));
        p->m_iPosition = position;
        p->m_dBirthDate = QDate(1989, 5, 1);
        p->m_vPositionTable.fill(0);
        p->m_iTeamRole = CPlayer::RoleNormalPlayer;
        if (club)
        {
            p->m_iTeamId = club->GetId();
            p->m_iFranchiseTeamId = club->GetId();
            AddContract(p, club, 3);
        }
        return p;
    }

    // A player of Beta with 10 in every attribute and position, whom every
    // club sees one point low (his scouting error is -50 percent), with an
    // ability of 3 and a potential of 4.
    CPlayer* AddRated(int position, const char* last = "Rated")
    {
        CPlayer* p = AddSkater(beta, last, position);
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p->SetAttribute(a, 10);
        for (int pos = 0; pos < CPlayer::kPositions; ++pos)
            p->SetPositionValue(pos, 0, 10);
        p->m_iScoutingError = -50;
        p->m_dAbility = 3.0;
        p->m_dPotential = 4.0;
        return p;
    }

    static CContract* AddContract(CPlayer* p, const CTeam* club, int years,
                                  int kind = CContract::KindStandard, int status = CContract::StatusCurrent)
    {
        CContract* c = p->AppendContract();
        c->m_iContractTeamId = club->GetId();
        c->m_iStatus = static_cast<uint16_t>(status);
        c->m_iKind = static_cast<uint16_t>(kind);
        c->m_iCurrentYear = 0;
        for (int y = 0; y < years; ++y)
            c->SetYearSalary(y, 0, 500000);
        return c;
    }

    static void AddReport(CPlayer* p, const CTeam* club, int level)
    {
        auto* report = new CScoutReport();
        report->m_iTeamId = club->GetId();
        report->m_usLevel = static_cast<uint16_t>(level);
        report->m_iPlayerId = p->GetId();
        p->m_lScoutReports.append(report);
    }

    template <class Label = QLabel> static QString Text(const QWidget& screen, const char* name)
    {
        const auto* label = screen.findChild<Label*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }
    static QRect Geometry(const QWidget& screen, const char* name)
    {
        const auto* widget = screen.findChild<QWidget*>(QLatin1String(name));
        return widget ? widget->geometry() : QRect();
    }
    static bool Visible(const QWidget& screen, const char* name)
    {
        const auto* widget = screen.findChild<QWidget*>(QLatin1String(name));
        return widget && !widget->isHidden();
    }

    TestWorld world;
    GameDate m_Date;
    CHelper m_Helper;
    CSettings m_Settings;
    DATABASE m_Store{QStringLiteral("test")};
    CLeague* major = nullptr;
    CLeague* farm = nullptr;
    CRules* majorRules = nullptr;
    CRules* farmRules = nullptr;
    CTeam* alpha = nullptr;
    CTeam* beta = nullptr;
    CTeam* gamma = nullptr;
    CTeam* farmOne = nullptr;
    CTeam* farmTwo = nullptr;
    CPersonnel* manager = nullptr;

private:
    CHelper* m_OldHelper;
    DATABASE* m_OldStore;
    CSettings* m_OldSettings;
    int m_iOldWidth = g_iScreenWidth;
    int m_iOldHeight = g_iScreenHeight;
};

// The action menu of a player page as a list: an entry by its text and code,
// a submenu by its title and "[sub]".
inline QStringList MenuEntries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries.append(action->menu() ? action->text() + QStringLiteral(" [sub]")
                                      : action->text() + QStringLiteral(" [%1]").arg(action->data().toInt()));
    return entries;
}

// A row of a table of action menus: the player a case makes and the entries
// his page offers.
struct PlayerMenuCase
{
    const char* name;
    std::function<CPlayer*(PlayerScreenWorld&)> make;
    QStringList entries;
};
inline void PrintTo(const PlayerMenuCase& c, std::ostream* os)
{
    *os << c.name;
}
