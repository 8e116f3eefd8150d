#pragma once

#include "core/sim/GameInPlayFixture.h"

// A game under way with both clubs' first units on the ice and every game
// rating at 0, so that the league's weights decide a shot unchanged: the
// shooters' range is the longest, so no shot is out of reach.
class ShotFixture : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        for (CPlayer* p : m_Game.m_lDressedPlayers)
        {
            p->m_Game = CGameDayCopy();
            p->m_Game.m_bGameHome = p->GetTeamId() == m_pHome->m_iId;
            p->m_Game.m_aAttributes[CPlayer::AttrShootingRange] = 20;
        }
        for (CGameInPlay::RatingsSnapshot& entry : Play().snapshot)
            if (const CPlayer* p = DATABASE::GetPlayer(entry.player))
                for (int a = 0; a < CGameInPlay::kRatings; ++a)
                    entry.ratings[a] = p->m_Game.m_aAttributes[a];
        Play().league = m_pLeague;
        ShootFrom(CGameInPlay::Home, 20, -1);
    }

    // The side's centre has the puck in the zone, pressed by the other side's centre.
    void ShootFrom(int side, int zone, int range)
    {
        CGameInPlay& g = Play();
        g.phase = CGameInPlay::PhasePuckInPlay;
        g.puckSide = side;
        g.zone = zone;
        g.zoneBeforeStep = zone;
        g.loosePuck = false;
        g.shotKind = range;
        g.shotSequence = 0;
        g.passers = {};
        Sim().PlaceTeamOnZoneMap(CGameInPlay::Home, side == CGameInPlay::Home, zone);
        Sim().PlaceTeamOnZoneMap(CGameInPlay::Away, side == CGameInPlay::Away, zone);
        Sim().RebuildPickLists();
        g.puckCarrier = g.onIce[side][1];
        g.defender = g.onIce[1 - side][1];
        g.defenderWeight = 1.0;
    }

    // The home side has the puck in the zone at the start of a step, with no change of lines asked for.
    void PlayFrom(int zone)
    {
        ShootFrom(CGameInPlay::Home, zone, -1);
        Play().stepSeconds = 0;
        Play().changeOpportunity = {};
    }

    // Every player of both sides on the ice and his game rating.
    void SetOnIce(int attribute, int value)
    {
        for (int side : {0, 1})
            for (CPlayer* p : Play().onIce[side])
                if (p)
                    p->m_Game.m_aAttributes[attribute] = static_cast<uint16_t>(value);
    }

    // A real that makes a percentage roll come out as r.
    static double Roll(int r) { return (r - 0.5) / 100.0; }
};
