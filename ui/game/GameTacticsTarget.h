#pragma once

#include "ui/game/TacticsTarget.h"

struct CGameInPlay;

// One side's copy of its club's tactics in the game being played: the match
// engine reads it from its next step on, and nothing of it goes back to the club.
class GameTacticsTarget : public TacticsTarget
{
public:
    // side: 1 the home side, 0 the away side.
    GameTacticsTarget(CGameInPlay& game, int side) : m_Game(game), m_iSide(side) {}

    uint16_t Setting(int index) const override;
    void SetSetting(int index, uint16_t value) override;
    TacticBlock::ZoneTable& ZoneTable(int table) override;
    CPlayer* LinePlayer(CTeam::LineUnit unit, int slot) const override;

    int Side() const { return m_iSide; }

private:
    // The game's copy of a setting; none for the two spare values, which a
    // game does not keep.
    uint16_t* Value(int index) const;

    CGameInPlay& m_Game;
    int m_iSide;
};
