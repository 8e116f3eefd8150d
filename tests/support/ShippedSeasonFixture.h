#pragma once
// A new game of a shipped quick-start set, started as the start screen starts
// it, its manager leaving the draft to his assistant, seeded and without an
// autosave, and its days played headless as the run of days plays them.
#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/sim/QuickstartGame.h"
#include "support/FileCopies.h"
#include "support/NewGameFixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

class ShippedSeasonFixture : public NewGameFixture
{
protected:
    // The set ("Majors.quick") started as the game of the given name.
    void StartSet(const QString& setName, const QString& game)
    {
        const QString set = QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games/") + setName;
        ASSERT_TRUE(QFileInfo::exists(set + QStringLiteral("/continents.dat")))
            << "build the target shipped_world first";
        ASSERT_TRUE(CopyTree(set, m_Dir.path() + QStringLiteral("/user/quickstart_games/") + setName));
        // The start draws (the manager's staff, the clubs' first moves): seeded
        // from here, or every run of the process plays another season.
        g_Random.InitGenrand(2014);
        const QuickstartGame::Outcome outcome =
            QuickstartGame::Start(QuickstartGame::SetFolder(setName), game, {});
        TakeActingManagerFromWorld();
        ASSERT_TRUE(outcome.ok) << outcome.text.toStdString();
    }

    // What every such season does once the manager is in place.
    static void Settle()
    {
        ASSERT_NE(ActingManager(), nullptr);
        ActingManager()->m_bOwnDraft = false;
        g_Random.InitGenrand(2014);
        // No autosave: the season stays in memory.
        g_pSim->World().m_iAutosave = 4;
    }

    static void PlayUntil(const QDate& day)
    {
        while (CPerson::Today() < day)
        {
            g_pSim->SimDay(ActingManager());
            ASSERT_TRUE(g_pSim->AdvanceWorldDate(ActingManager()));
        }
    }
};
