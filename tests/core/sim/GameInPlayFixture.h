#pragma once

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// Two computer-run clubs of one league with a dressed roster each (two goalies,
// twelve forwards, six defencemen) and a regular-season game between them,
// handed to the simulation as the game in play. Every player is steadier than
// any rating allows (consistency 21: never an off day) and knows every
// position, so the set-up draws only what a test is about.
class GameInPlayFixture : public ::testing::Test
{
protected:
    void TearDown() override { g_Random.ClearScript(); }

    CPlayer* AddPlayer(CTeam* team, int position, const QString& lastName = QString())
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_iPosition = position;
        p->SetTeamId(team ? team->m_iId : -1);
        p->m_bDressed = true;
        p->m_aAttributes[CPlayer::AttrConsistency] = 21;
        p->m_vPositionTable.fill(20);
        m_World.SetName(p, QStringLiteral("First"),
                        lastName.isEmpty() ? QStringLiteral("P%1").arg(p->m_iId) : lastName);
        return p;
    }

    // A full dressed roster, entered in the club's lines.
    void FillRoster(CTeam* team)
    {
        for (int i = 0; i < 2; ++i)
            team->m_aLines[CTeam::LinesGoalies][i] = AddPlayer(team, CPlayer::PosGoalie)->m_iId;
        for (int i = 0; i < 12; ++i)
            team->m_aLines[CTeam::LinesForwards][i] = AddPlayer(team, CPlayer::PosLeftWing + i % 3)->m_iId;
        for (int i = 0; i < 6; ++i)
            team->m_aLines[CTeam::LinesDefence][i] =
                AddPlayer(team, i % 2 == 0 ? CPlayer::PosLeftDefence : CPlayer::PosRightDefence)->m_iId;
    }

    CPlayer* Goalie(CTeam* team, int slot) { return DATABASE::GetPlayer(team->GetGoaliePlayer(slot)); }
    CPlayer* Forward(CTeam* team, int slot) { return DATABASE::GetPlayer(team->GetOffenceLineSlot(slot)); }

    void SetUpGame(uint16_t type = CGame::TypeRegularSeason)
    {
        m_Game.m_iType = type;
        CGameInPlay& g = Sim().Play();
        g.game = &m_Game;
        g.league = nullptr; // the players keep their ratings as set
        g.rules = m_pRules;
        g.commentary = false;
    }

    // Both rosters, their players rated 8-14 with each attribute a little
    // apart, for a game the players play by the league: a whole game played
    // from the opening faceoff.
    void SetUpWholeGame()
    {
        FillRoster(m_pHome);
        FillRoster(m_pAway);
        for (CTeam* team : {m_pHome, m_pAway})
            for (int id : team->m_vPlayingIds)
                if (CPlayer* p = DATABASE::GetPlayer(id))
                    for (int a = 0; a < CPlayer::AttrConsistency; ++a)
                        p->m_aAttributes[a] = static_cast<uint16_t>(8 + (id + a) % 7);
        SetUpGame();
        Sim().Play().league = m_pLeague;
    }

    // The league's penalty types: 0 a minor that a goal against ends, 1 a major.
    void UseMinorAndMajor()
    {
        CPenaltyType minor;
        minor.m_iClass = 1;
        minor.m_iMinutes = 2;
        minor.m_abFlags[2] = true;
        CPenaltyType major = minor;
        major.m_iMinutes = 5;
        major.m_abFlags[2] = false;
        m_pLeague->m_vPenaltyTypes = {minor, major};
    }

    // The side without the puck takes a penalty of the type, with the
    // follower's misconduct to come after it (-1 for none): its centre, else
    // its left defenceman, unless he is in the box already. Play stops for
    // it. The man called, or none.
    CPlayer* CallPenaltyOnDefence(int type, int followerId = -1)
    {
        CGameInPlay& g = Play();
        const int side = 1 - g.puckSide;
        CPlayer* p = g.onIce[side][1] ? g.onIce[side][1] : g.onIce[side][3];
        if (!p || p->m_Game.m_iPenaltyTimeLeft >= 0)
            return nullptr;
        g.penaltyQueues[side].append(std::array<int, 5>{0, p->m_iId, 0, type, followerId});
        g.phase = CGameInPlay::PhaseFaceoff;
        g.penaltyStoppage = true;
        g.puckCarrier = nullptr;
        g.loosePuck = false;
        return p;
    }

    // The game set up anew from the opening faceoff, its draws from the seed.
    void StartSeededGame(uint32_t seed)
    {
        m_Game.m_iHomeGoals = m_Game.m_iAwayGoals = 0;
        m_Game.m_vEvents.clear();
        g_Random.InitGenrand(seed);
        Sim().InitGame();
    }

    // Both clubs' rosters and their regular-season game, set up.
    void StartFullGame()
    {
        FillRoster(m_pHome);
        FillRoster(m_pAway);
        SetUpGame();
        Sim().InitGame();
    }

    // One engine step as the day's games make it: the line change, the step,
    // then the clock unless the game just ended. The lines of the first two.
    QStringList PlayStep()
    {
        QStringList lines = Sim().ChangeLines();
        lines += Sim().SimStep();
        if (Play().gameClock != -1)
            Sim().AdvanceClock();
        return lines;
    }

    CSim& Sim() { return *g_pSim; }
    CGameInPlay& Play() { return Sim().Play(); }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 10, 15)};
    CLeague* m_pLeague = m_World.AddLeague();
    CRules* m_pRules = m_World.AddRules(m_pLeague);
    CTeam* m_pHome = m_World.AddTeam(m_pLeague);
    CTeam* m_pAway = m_World.AddTeam(m_pLeague);
    CGame m_Game = [this]
    {
        CGame game;
        game.m_iHomeTeam = m_pHome->m_iId;
        game.m_iAwayTeam = m_pAway->m_iId;
        game.m_iLeagueId = m_pLeague->m_iId;
        return game;
    }();
};
