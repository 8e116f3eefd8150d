#pragma once

#include "ui/game/TacticsTarget.h"

// A club's stored tactics: what its next games start from, saved with the club.
class ClubTacticsTarget : public TacticsTarget
{
public:
    explicit ClubTacticsTarget(CTeam& team) : m_Team(team) {}

    uint16_t Setting(int index) const override;
    void SetSetting(int index, uint16_t value) override;
    TacticBlock::ZoneTable& ZoneTable(int table) override;
    CPlayer* LinePlayer(CTeam::LineUnit unit, int slot) const override;

private:
    CTeam& m_Team;
};
