/*
 * Builds the league, drafts, nations, regions and awards that tests of the league edit screen
 * start from. The constructor changes the base class's major league in place, so a derived test
 * finds the finished world before it opens a screen. Tests then reach the screen's widgets by
 * object name and save through a helper.
 */
#pragma once

#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include <QWidget>

// The editor's world: the major league in its off-season, edited by a
// commissioner, with two drafts, two nations, two regions and two awards.
class LeagueEditorWorld : public LeagueScreenWorld
{
protected:
    LeagueEditorWorld()
    {
        major->SetSeasonPhase(LeagueEditScreen::kOffseason);
        manager->m_bCommissionerMode = true;
        world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 9000000, 1.0);
        world.AddNation(QStringLiteral("Austria"), QStringLiteral("AUT"), 0, 8000000, 1.0);
        world.AddRegion(QStringLiteral("Scandinavia"), true);
        world.AddRegion(QStringLiteral("Alps"), true);
        draftOne = AddDraft(QStringLiteral("Entry Draft"), 4, QDate(2014, 6, 20));
        draftTwo = AddDraft(QStringLiteral("Supplemental Draft"), 2, QDate(2014, 7, 10));
        major->m_iDraftOneId = draftOne->GetId();
        major->m_iDraftTwoId = draftTwo->GetId();
        // The list must have both awards before they are written by index.
        major->m_vAwards.resize(2);
        major->m_vAwards[0].m_sName = QStringLiteral("Goalie of the Year");
        major->m_vAwards[0].m_sDescription = QStringLiteral("Best Goalie");
        major->m_vAwards[1].m_sName = QStringLiteral("Rookie of the Year");
        major->m_vAwards[1].m_sDescription = QStringLiteral("Best Rookie");
        // Taken by reference, so the loop writes into the league's own array.
        for (int& basis : major->m_aiContractBasis)
            basis = 500000;
        major->m_iAverageBudget = 5000000;
    }

    static CDraft* AddDraft(const QString& name, int rounds, const QDate& date)
    {
        auto* draft = new CDraft();
        draft->SetName(name);
        draft->SetRounds(static_cast<uint16_t>(rounds));
        draft->SetDate(date);
        // Appending to the global list gives the id, which the league's two draft fields need to
        // name this draft.
        draft->m_iId = g_Drafts.append(draft);
        return draft;
    }

    template <class W> static W* Find(const QWidget& screen, const char* name)
    {
        // Gives null when no child has both this name and type W.
        return screen.findChild<W*>(QLatin1String(name));
    }
    static void Save(LeagueEditScreen& screen) { screen.saveSlot(); }

    CDraft* draftOne = nullptr;
    CDraft* draftTwo = nullptr;
};
