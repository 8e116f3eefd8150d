#pragma once

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/tournament/CCompetitionHooks.h"
#include "core/tournament/CompetitionTestSupport.h"

#include <functional>

// A competition world that plays its games by recorded results: no match
// engine, only the scores a test chooses, day by day as the game day would.
class CompetitionRun : public CompetitionWorld
{
protected:
    CompetitionRun()
    {
        m_pOldDatabase = g_pDatabase;
        g_pDatabase = &m_Store;
        ResetCompetitionHooks();
    }
    ~CompetitionRun() override
    {
        ResetCompetitionHooks();
        g_pDatabase = m_pOldDatabase;
    }

    // The goals (home, away) of a game about to be played.
    using Scorer = std::function<QPair<int, int>(const CGame&)>;

    // The better team always wins 3-1; ties by the lower id.
    static QPair<int, int> LowerIdWins(const CGame& g)
    {
        return g.m_iHomeTeam < g.m_iAwayTeam ? qMakePair(3, 1) : qMakePair(1, 3);
    }

    // Plays the competition's games of its next game day with the scorer, as
    // the game day does: the date moves to that day, the games are recorded,
    // then the round is checked. False when no game is left.
    bool PlayNextDay(CTournament& t, const Scorer& scorer)
    {
        QDate day;
        for (const CGame& g : t.m_vGames)
            if (!g.m_bPlayed && (!day.isValid() || g.m_dDate < day))
                day = g.m_dDate;
        if (!day.isValid())
            return false;
        m_Date.SetToday(day);
        for (int i = 0; i < t.m_vGames.size(); ++i)
        {
            CGame& g = t.m_vGames[i];
            if (g.m_bPlayed || g.m_dDate != day)
                continue;
            const QPair<int, int> goals = scorer(g);
            g.m_iHomeGoals = static_cast<uint16_t>(goals.first);
            g.m_iAwayGoals = static_cast<uint16_t>(goals.second);
            g.m_bPlayed = true;
            t.AddGameResult(g);
        }
        t.CheckRoundAfterGameDay();
        return true;
    }

    // Plays until the competition stops or no game is left; at most `days`.
    void PlayOut(CTournament& t, const Scorer& scorer, int days = 200)
    {
        while (t.IsRunning() && days-- > 0 && PlayNextDay(t, scorer))
        {
        }
    }

    DATABASE m_Store{QStringLiteral("test")};
    DATABASE* m_pOldDatabase = nullptr;
};
